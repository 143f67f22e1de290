// Loading the matching items from the exercise set and building each item's
// sentence with blanks and its answer text.
#include "engine/compare/matching/mYhdistely.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace mYhdistely {

namespace {

namespace vb = platform::vb;

QString Merkki(int i) { return u'(' + vb::CStr(i) + u')'; }

AukkoriviTietue Aukkorivi(const TehtäväriviTietue& rivi) {
  AukkoriviTietue a;
  a.Sana = rivi.Teksti1;
  a.Vihje = rivi.Teksti2;
  a.Sanan_ääni = Numero_tekstistä(rivi.Teksti4);
  a.Perusmuoto = rivi.Teksti5;
  return a;
}

YhdistelykohtaTietue Kohta(const TehtäväTietue& t, bool lindro) {
  YhdistelykohtaTietue k;
  // Lindro's items carry no grammar topics.
  if (!lindro) k.Kohdan_aiheet = t.Parit;
  k.Testilippu = t.Pisteytysmerkki;
  k.Sarjalippu = t.Luku3;
  k.Kuvanumero = t.Luku1;
  k.Kokonainen_lause = t.Tehtäväteksti.Teksti1;
  k.Merkitty_lause = t.Tehtäväteksti.Teksti2;
  k.Vihje = t.Tehtäväteksti.Teksti3;
  k.Lauseen_ääni = Numero_tekstistä(t.Tehtäväteksti.Teksti4);
  k.Suomennos = t.Teksti;
  for (const TehtäväriviTietue& rivi : t.Rivit.Alkiot) k.Aukot.push_back(Aukkorivi(rivi));
  k.Aukkojen_lkm = static_cast<std::int16_t>(k.Aukot.size());
  return k;
}

}  // namespace

void Alusta_yhdistely() {
  Yhdistelykohdat.assign(1, YhdistelykohtaTietue{});
  Aiheet = {};
  Aiheet.Mitoita(0, 0);
  Aihe.clear();
}

bool Lataa_yhdistely(std::int16_t, std::int16_t tila) {
  Alusta_yhdistely();
  const HarjoitusTiedostoTietue& h = mHarjoitukset::Ladattu_harjoitus;
  if (vb::LCase(h.Otsikko.Tyyppinimi) != QStringLiteral("yhdistely")) return false;
  const bool lindro = mTuote::On_lindro();
  if (!lindro) Aiheet = h.Otsikko.Aiheet;
  Aihe = h.Otsikko.Teksti2;

  const auto& tehtävät = h.Tehtävät;
  for (int j = std::max(1, tehtävät.Alaraja); j <= tehtävät.Yläraja(); ++j) {
    const TehtäväTietue& t = tehtävät[j];
    if (tila != 0 ? t.Pisteytysmerkki == 1 : t.Luku3 == 1) continue;
    Yhdistelykohdat.push_back(Kohta(t, lindro));
    const auto k = static_cast<std::int16_t>(Yhdistelykohdat.size() - 1);
    Yhdistelykohdat.back().Vastaus = Muodosta_vastaus(k);
    Yhdistelykohdat.back().Aukkolause = Muodosta_aukkolause(k);
  }

  Kohtien_lkm = static_cast<std::int16_t>(Yhdistelykohdat.size() - 1);
  // No share can be given without items; the window then has nothing to match.
  if (Kohtien_lkm > 0) {
    const float osuus = 100.0f / static_cast<float>(Kohtien_lkm);
    for (PistePaikkaTietue& paikka : mPisteytys::Pistepaikat) paikka.Jäljellä = osuus;
  }
  return true;
}

QString Muodosta_aukkolause(std::int16_t k) {
  const YhdistelykohtaTietue& kohta = Yhdistelykohdat.at(static_cast<std::size_t>(k));
  QString s = kohta.Merkitty_lause;
  for (int i = 1; i <= kohta.Aukkojen_lkm; ++i) {
    const QString merkki = Merkki(i);
    const int p = vb::InStr(s, merkki);
    // A marker right after a blank, or one or two characters after it,
    // joins that blank.
    QString korvaus = QStringLiteral("_____");
    if (p > merkki.size() + 1 && s[p - 4] == u'_') korvaus.clear();
    s = vb::Replace(s, merkki, korvaus);
    while (s.contains(QStringLiteral("  "))) s = vb::Replace(s, QStringLiteral("  "), QStringLiteral(" "));
  }
  return s;
}

QString Muodosta_vastaus(std::int16_t k) {
  const YhdistelykohtaTietue& kohta = Yhdistelykohdat.at(static_cast<std::size_t>(k));
  if (kohta.Aukot.size() == 1) return kohta.Aukot[0].Sana;
  QString tulos;
  int alku = 1;
  for (int i = 1; i <= static_cast<int>(kohta.Aukot.size()); ++i) {
    const int p = vb::InStr(alku, kohta.Merkitty_lause, Merkki(i));
    alku = p > 0 ? p : 1;
    const QString& sana = kohta.Aukot[static_cast<std::size_t>(i - 1)].Sana;
    // A marker at the very start, or one that is missing, starts the answer
    // again from its word.
    tulos = p <= 4 ? sana : tulos + u' ' + sana;
  }
  return tulos;
}

}  // namespace mYhdistely
