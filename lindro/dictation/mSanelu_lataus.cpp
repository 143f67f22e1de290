// Loading the dictation items and picking the entries of a round.
#include "lindro/dictation/mSanelu.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/scoring/mHarjoitukset.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace lindro::mSanelu {

namespace {

namespace vb = platform::vb;

bool Kuvalaji(int laji) { return laji == 3 || laji == 4; }

// Kind 2 reads its word, sound and sentence from the task text, the others from row 0. The picture
// kinds and kind 1 keep the qualifier and its source in different texts of that row: 2 and 3
// against 5 and 2.
KuvasanelukohtaTietue Kohta(const TehtäväTietue& t, int laji) {
  KuvasanelukohtaTietue k;
  // A task without row 0 gives empty texts instead of a read out of range.
  const TehtäväriviTietue rivi = t.Rivit.Onko(0) ? t.Rivit[0] : TehtäväriviTietue{};
  k.Selite = t.Teksti;
  if (laji == 2) {
    k.Sana = t.Tehtäväteksti.Teksti1;
    k.Ääninumero = mYhdistely::Numero_tekstistä(t.Tehtäväteksti.Teksti4);
    k.Lause = t.Tehtäväteksti.Teksti3;
  } else {
    k.Sana = rivi.Teksti1;
    k.Ääninumero = mYhdistely::Numero_tekstistä(rivi.Teksti4);
    if (Kuvalaji(laji)) {
      k.Lähdesana = vb::Trim(rivi.Teksti3);
      k.Tarkenne = vb::Trim(rivi.Teksti2);
    } else {
      k.Tarkenne = vb::Trim(rivi.Teksti5);
      k.Lähdesana = vb::Trim(rivi.Teksti2);
      if (k.Tarkenne.isEmpty()) k.Tarkenne = Numeroliite(k.Lähdesana);
    }
  }
  k.Vaihtoehdot = t.Tekstikoodit;
  k.Pisteetön = t.Pisteytysmerkki;
  k.Kuvanumero = t.Luku1;
  k.Testikohta = t.Luku3;
  return k;
}

KierroskohtaTietue Kierroskohta(std::int16_t j, const KuvasanelukohtaTietue& k) {
  return {j, vb::Trim(k.Sana), vb::Trim(k.Selite), vb::Trim(k.Lause), k.Kuvanumero, k.Ääninumero};
}

// Words compare by exact letters, so "hus" and "Hus" are both kept. The empty element 0 is
// compared too before the first pick; its picture number 0 matches no item of the picture kinds,
// as Lataa_sanelu has dropped those without a picture.
bool Kaksoiskappale(const KuvasanelukohtaTietue& k, int laji) {
  for (const KierroskohtaTietue& e : Kierroskohdat) {
    if (k.Sana == e.Sana) return true;
    if (Kuvalaji(laji) && k.Kuvanumero == e.Kuvanumero) return true;
  }
  return false;
}

}  // namespace

void Alusta_sanelu() { Sanelukohdat.assign(1, KuvasanelukohtaTietue{}); }

QString Numeroliite(const QString& l) {
  const QChar viimeinen = l.isEmpty() ? QChar() : l.back();
  const bool numero = viimeinen >= u'1' && viimeinen <= u'9';
  // "sakIV" gives "IV", "sak12" gives "12" and "sak V" gives "V" after Trim; a final 0 or a "VI"
  // matches no branch.
  if (l.endsWith(QStringLiteral(" I")) || numero || viimeinen == u'V') return vb::Trim(l.right(2));
  if (l.endsWith(QStringLiteral(" II"))) return QStringLiteral("II");
  if (l.endsWith(QStringLiteral(" III"))) return QStringLiteral("III");
  return {};
}

// Filters the tasks into Sanelukohdat, puts them in order, then copies up to a round's worth into
// Kierroskohdat. Sanelutila must be set before the call, since it picks the target of 12 or 18.
bool Lataa_sanelu(std::int16_t&, std::int16_t& testi, const std::function<std::int32_t(const QString&)>& leveys) {
  Alusta_sanelu();
  const int laji = mHarjoitukset::Nykyinen_alityyppi;
  const auto& tehtävät = mHarjoitukset::Ladattu_harjoitus.Tehtävät;
  for (int i = std::max(1, tehtävät.Alaraja); i <= tehtävät.Yläraja(); ++i) {
    const TehtäväTietue& t = tehtävät[i];
    if (testi == -1 && t.Luku3 == 0) continue;
    if (testi == 0 && t.Luku3 == 1) continue;
    if (Kuvalaji(laji) && t.Luku1 == 0) continue;
    Sanelukohdat.push_back(Kohta(t, laji));
  }
  // Sentence rounds keep the file's order.
  if (!(mHarjoitukset::Nykyinen_tyyppi == 3 && laji == 2)) Sekoita_kohdat();

  const int tavoite = Sanelutila == 2 ? Lauseita_kierroksessa : Sanoja_kierroksessa;
  Kierroksen_koko = static_cast<std::int16_t>(tavoite);
  Kierroskohdat.assign(1, KierroskohtaTietue{});
  Levein_sana.clear();
  const int n = static_cast<int>(Sanelukohdat.size()) - 1;
  // The round is then the single empty record, which the window's Ladattu takes as not loaded.
  if (n == 0) return false;

  const std::int16_t haettu = testi != 0 ? 1 : 0;
  for (int j = 1; j <= n && static_cast<int>(Kierroskohdat.size()) < tavoite; ++j) {
    const KuvasanelukohtaTietue& k = Sanelukohdat[static_cast<std::size_t>(j)];
    if (k.Testikohta != haettu || Kaksoiskappale(k, laji)) continue;
    // The first pick takes the empty element 0.
    if (!Kierroskohdat[0].Sana.isEmpty()) Kierroskohdat.emplace_back();
    // j is the place after the shuffle, so Sanelukohdat must not be reordered while the round is
    // in use.
    Kierroskohdat.back() = Kierroskohta(static_cast<std::int16_t>(j), k);
  }

  // The first of equally wide words wins.
  std::int32_t suurin = 0;
  for (std::size_t i = 0; i < Kierroskohdat.size(); ++i) {
    const QString& sana = Kierroskohdat[i].Sana;
    const std::int32_t l = leveys ? leveys(sana) : static_cast<std::int32_t>(sana.size());
    // Entry 0 is taken whatever its width, so Levein_sana is set even when the measure gives 0.
    if (i == 0 || l > suurin) {
      suurin = l;
      Levein_sana = sana;
    }
  }
  Vastatut.assign(Kierroskohdat.size(), 0);
  Kierroksen_koko = static_cast<std::int16_t>(Kierroskohdat.size());
  return true;
}

void Sekoita_kohdat() {
  // Drawn from the program's one generator, seeded at start-up, so that
  // tests can pin the order.
  const int n = static_cast<int>(Sanelukohdat.size()) - 1;
  std::vector<int> p(static_cast<std::size_t>(n) + 1, 0);
  for (int a = 2; a <= n; ++a) {
    int r = 0;
    do {
      // CInt gives 0 to n + 1. The 0 is refused because p[0] already holds it, 1 because it is
      // kept for the first item, n + 1 by the range test. With n = 3 a draw of 0.4 gives 1.6, so
      // item 2.
      r = vb::CInt(static_cast<double>(static_cast<float>(n + 1) * vb::Rnd()));
    } while (r == 1 || r > n || std::find(p.begin(), p.begin() + a, r) != p.begin() + a);
    p[static_cast<std::size_t>(a)] = r;
  }
  if (n >= 1) p[1] = 1;
  std::vector<KuvasanelukohtaTietue> uusi;
  uusi.reserve(p.size());
  for (int i : p) uusi.push_back(Sanelukohdat[static_cast<std::size_t>(i)]);
  Sanelukohdat = std::move(uusi);
}

// The pointer leads into Sanelukohdat and is no longer valid after the next load or shuffle. An
// empty round entry has Kohta 0 and gives nullptr.
const KuvasanelukohtaTietue* Kierroksen_kohta(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= Kierroskohdat.size()) return nullptr;
  const auto k = static_cast<std::size_t>(Kierroskohdat[static_cast<std::size_t>(i)].Kohta);
  return k >= 1 && k < Sanelukohdat.size() ? &Sanelukohdat[k] : nullptr;
}

}  // namespace lindro::mSanelu
