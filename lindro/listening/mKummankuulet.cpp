/*
 * Builds the listening tables from the items of the loaded exercise. Word pairs take two
 * neighbouring items each, with or without the replacement of variant marks, while questions
 * gather a run of items into one entry. The results go into the header's shared tables, replacing
 * what was there. Pairs tolerate missing rows and odd numbers, but one bad item rejects the whole
 * question table.
 */
#include "lindro/listening/mKummankuulet.h"

#include "engine/scoring/mHarjoitukset.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"

using namespace Qt::StringLiterals;

namespace mKummankuulet {

namespace {

const TehtäväriviTietue* Rivi0(const TehtäväTietue& t) { return t.Rivit.Onko(0) ? &t.Rivit[0] : nullptr; }

// The leading number of a text, rounded; 0 without one or out of range.
std::int16_t Ääninumero(const QString& teksti) {
  try {
    return platform::vb::CInt(platform::vb::Val(teksti));
  } catch (const platform::RuntimeError&) {
    return 0;
  }
}

void Täytä(const TehtäväTietue& t, QString& sana, QString& numero, std::int16_t& ääni, QString& suomennos) {
  const TehtäväriviTietue* r = Rivi0(t);
  sana = r ? r->Teksti1 : QString();
  numero = QString::number(t.Luku1);
  ääni = r ? Ääninumero(r->Teksti4) : 0;
  suomennos = t.Teksti;
}

std::vector<SanapariTietue> Parit(bool muunnelmat) {
  // Element 0 is a placeholder, which is why Pareja subtracts one.
  std::vector<SanapariTietue> parit(1);
  const auto& tehtävät = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  // An item without a partner is dropped: five items give the pairs 1-2 and 3-4.
  for (int i = 1; i + 1 <= tehtävät.Yläraja(); i += 2) {
    SanapariTietue p;
    const TehtäväriviTietue* r = Rivi0(tehtävät[i]);
    p.Lisäteksti = r ? r->Teksti3 : QString();
    Täytä(tehtävät[i], p.Sana1, p.Numero1, p.Ääni1, p.Suomennos1);
    Täytä(tehtävät[i + 1], p.Sana2, p.Numero2, p.Ääni2, p.Suomennos2);
    if (muunnelmat) {
      for (QString* sana : {&p.Sana1, &p.Sana2}) {
        // The whole text is replaced, so a word with both marks becomes "riikinruotsi" and no
        // longer matches the second test.
        if (sana->contains(u"(rr)"_s, Qt::CaseInsensitive)) *sana = u"riikinruotsi"_s;
        if (sana->contains(u"(sr)"_s, Qt::CaseInsensitive)) *sana = u"suomenruotsi"_s;
      }
    }
    parit.push_back(std::move(p));
  }
  return parit;
}

bool Numero(const QString& teksti, std::int16_t& luku) {
  bool ok = false;
  // The whole text must be a number: "1a" fails here, while Ääninumero would read 1 from it.
  const int n = teksti.trimmed().toInt(&ok);
  if (!ok || n < -32768 || n > 32767) return false;
  luku = static_cast<std::int16_t>(n);
  return true;
}

}  // namespace

bool Muodosta_sanaparit(std::int16_t&, std::int16_t&) {
  Sanaparit = Parit(true);
  return true;
}

bool Muodosta_pelin_sanaparit(std::int16_t&, std::int16_t&) {
  Pelin_sanaparit = Parit(false);
  return true;
}

bool Muodosta_kysymykset(std::int16_t&, std::int16_t&) {
  Kysymykset.clear();
  // Built aside and moved over at the end, so a failure leaves the shared table empty, not half
  // filled.
  std::vector<KysymysTietue> kysymykset;
  const auto& tehtävät = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  for (int i = 1; i <= tehtävät.Yläraja(); ++i) {
    const TehtäväriviTietue* r = Rivi0(tehtävät[i]);
    std::int16_t numero = 0;
    if (!r || !Numero(r->Teksti4, numero)) return false;
    if (!r->Teksti3.isEmpty()) {
      kysymykset.push_back({r->Teksti3, {r->Teksti1}, {numero}, {}, 0});
    } else {
      if (kysymykset.empty()) return false;
      kysymykset.back().Vaihtoehdot.append(r->Teksti1);
      kysymykset.back().Vaihtoehtonumerot.push_back(numero);
    }
    // Each item overwrites this, so the question keeps the text of its last item.
    kysymykset.back().Lisäteksti = r->Teksti2;
    kysymykset.back().Tila = 0;
  }
  Kysymykset = std::move(kysymykset);
  return true;
}

void Nollaa() {
  Sanaparit.assign(1, SanapariTietue{});
  Pelin_sanaparit.assign(1, SanapariTietue{});
  Kysymykset.clear();
  Oikeita = Vääriä = 0;
}

}  // namespace mKummankuulet
