// The placement items and rows from the loaded exercise set.
#include "engine/placement/mSijoittelu.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mHarjoitukset_otsikot.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QElapsedTimer>
#include <cmath>

namespace mSijoittelu {

namespace {

namespace vb = platform::vb;

// Karsi_loppumerkki cuts a final character that is not in this set, which covers digits and
// closing brackets as well as punctuation.
const QString Kirjaimet =
    QStringLiteral("abcçdefghijklmnopqrsßtuvwxyüzåäöABCÇDEFGHIJKLMNOPQRSßTUVWXYÜZÅÄÖ");

// The value is clamped before the cast, so a number too large for 16 bits ends at the limit
// instead of wrapping. Text without a leading number gives 0.
std::int16_t Luvuksi(const QString& teksti) {
  const double arvo = std::clamp(vb::Val(teksti), -32768.0, 32767.0);
  return static_cast<std::int16_t>(std::nearbyint(arvo));
}

KohtariviTietue Paikkarivi(const TehtäväriviTietue& rivi) {
  KohtariviTietue p;
  p.Teksti = rivi.Teksti1;
  p.Sanavihje = rivi.Teksti2;
  p.Äänitunnus = Luvuksi(rivi.Teksti4);
  p.Lisäteksti = rivi.Teksti5;
  p.Kiinteä = rivi.Luku;
  return p;
}

// An alternative keeps only when every fixed part stands at its position.
void Suodata_vaihtoehdot(SijoittelukohtaTietue& k) {
  for (std::size_t p = 0; p < k.Paikkarivit.size(); ++p) {
    if (k.Paikkarivit[p].Kiinteä != -1) continue;
    std::size_t a = 1;
    // Erasing moves the next alternative into position a, so a advances only on a match. Element 0
    // is skipped as the unused one.
    while (a < k.Vaihtoehdot.size()) {
      QStringList sanat;
      mYleinen::Jaa_osiin(Karsi_loppumerkki(k.Vaihtoehdot[a].Teksti), sanat, QStringLiteral(" "));
      // Positions count words from 0. With a fixed "har" at p = 1, "Nu har jag." stays and "Jag nu
      // har." is dropped; a sentence too short to have word p is dropped too.
      const bool sama = static_cast<qsizetype>(p) < sanat.size() && sanat[qsizetype(p)] == k.Paikkarivit[p].Teksti;
      if (sama) {
        ++a;
      } else {
        k.Vaihtoehdot.erase(k.Vaihtoehdot.begin() + static_cast<std::ptrdiff_t>(a));
      }
    }
  }
}

SijoittelukohtaTietue Kohta(const TehtäväTietue& t, bool lausesijoittelu) {
  SijoittelukohtaTietue k;
  k.Malli = t.Tehtäväteksti.Teksti1;
  k.Lausepohja = t.Tehtäväteksti.Teksti2;
  k.Vihje = t.Tehtäväteksti.Teksti3;
  k.Äänitunnus = Luvuksi(t.Tehtäväteksti.Teksti4);
  k.Suomennos = t.Teksti;
  for (const TehtäväriviTietue& rivi : t.Rivit.Alkiot) k.Paikkarivit.push_back(Paikkarivi(rivi));
  // Element 0 of the alternatives is never used; an item without any keeps it.
  for (const TekstikoodiTietue& v : t.Tekstikoodit.Alkiot) k.Vaihtoehdot.push_back({v.Teksti, {}, {}, {}, v.Koodi, 0});
  if (k.Vaihtoehdot.empty()) k.Vaihtoehdot.emplace_back();
  // Filtering comes before Lausesijoittelun_sanat marks punctuation as fixed, so only parts fixed
  // in the set itself restrict the alternatives.
  if (lausesijoittelu) Suodata_vaihtoehdot(k);
  k.Aiheet = t.Parit;
  if (k.Aiheet.Alkiot.empty()) k.Aiheet.Mitoita(0, 0);
  k.Lippu = t.Pisteytysmerkki;
  k.Kohdelaji = t.Luku3;
  k.Kuvanumero = t.Luku1;
  k.Alkukirjain = t.Luku2;
  return k;
}

// This is a substring test, not a single-character one: "?" and ".!" pass, "..." does not, and an
// empty text does.
bool On_välimerkki(const QString& teksti) { return QStringLiteral(",.!?").contains(teksti); }

// The word entries of a word-placement row from the item's template; false
// when a slot names no position of the item.
bool Sanasijoittelun_sanat(SijoittelukohtaTietue& k, std::vector<RivisanaTietue>& sanat) {
  // The template needs a mark after a closing slot: "(1) (2)." is cut to "(1) (2)", but without
  // the full stop the bracket itself would go and the slot number be misread. The space added at
  // the end, and again after each cut, lets the last word be found like the others.
  QString s = Karsi_loppumerkki(k.Lausepohja);
  if (!s.isEmpty()) s += u' ';
  while (s.contains(u' ')) {
    const int q = vb::InStr(s, QStringLiteral(" "));
    const QString sana = vb::Trim(s.left(q));
    s = vb::Trim(s.mid(q));
    if (!s.isEmpty()) s += u' ';
    RivisanaTietue e;
    // The list already holds its empty element 0, so its size is the number of the entry about to
    // be added, starting from 1.
    e.Oikea_paikka = static_cast<std::int16_t>(sanat.size());
    if (!sana.startsWith(u'(')) {
      e.Teksti = sana;
      e.Kiinteä = -1;
    } else {
      // "(2)" loses its brackets, reads as 2 and becomes index 1, since slots count from 1 and
      // Paikkarivit from 0. A slot without a number gives -1 and is refused.
      const int p = Luvuksi(sana.mid(1, sana.size() - 2)) - 1;
      if (p < 0 || p >= static_cast<int>(k.Paikkarivit.size())) return false;
      const KohtariviTietue& rivi = k.Paikkarivit[std::size_t(p)];
      e.Teksti = rivi.Teksti;
      e.Sanavihje = rivi.Sanavihje;
      e.Äänitunnus = rivi.Äänitunnus;
      e.Kiinteä = rivi.Kiinteä != 0 ? -1 : 0;
    }
    sanat.push_back(e);
  }
  return true;
}

// Entries follow the order of the parts. The item is changed too: punctuation is marked fixed in k
// itself, so the item and its row agree.
void Lausesijoittelun_sanat(SijoittelukohtaTietue& k, std::vector<RivisanaTietue>& sanat) {
  for (KohtariviTietue& rivi : k.Paikkarivit) {
    RivisanaTietue e;
    e.Oikea_paikka = static_cast<std::int16_t>(sanat.size());
    e.Teksti = rivi.Teksti;
    e.Sanavihje = rivi.Sanavihje;
    e.Äänitunnus = rivi.Äänitunnus;
    // Punctuation stays where it stands.
    if (On_välimerkki(rivi.Teksti)) rivi.Kiinteä = -1;
    e.Kiinteä = rivi.Kiinteä != 0 ? -1 : 0;
    sanat.push_back(e);
  }
}

// Returns false so that the loader can record the reason, empty the page rows and leave in one
// statement.
bool Hylkää(const QString& syy) {
  Latausvirhe = syy;
  Rivit.assign(1, {});
  Rivimäärä = 0;
  return false;
}

}  // namespace

bool Sanasijoittelu() {
  return vb::LCase(mHarjoitukset::Ladattu_harjoitus.Otsikko.Tyyppiteksti) == QStringLiteral("sanasijoittelu");
}

void Tyhjennä_tiedot() {
  Harjoituksen_aiheet = {};
  Harjoituksen_aiheet.Mitoita(0, 0);
  Kohdat.assign(1, {});
  Aihe.clear();
  Ohjeteksti.clear();
}

// Items are filtered first, then rows are made from them, and the score slots are replaced only
// once every row has succeeded. A refused set therefore leaves the earlier slots untouched. The
// first argument is not used.
bool Lue_sijoittelutehtävä(std::int16_t&, std::int16_t& testitila) {
  Tyhjennä_tiedot();
  Latausvirhe.clear();
  const HarjoitusTiedostoTietue& h = mHarjoitukset::Ladattu_harjoitus;
  // A set of another kind leaves the rows alone and gives no reason in Latausvirhe, but the items
  // and topic have already been cleared.
  if (vb::LCase(h.Otsikko.Tyyppinimi) != QStringLiteral("sijoittelu")) return false;
  Harjoituksen_aiheet = h.Otsikko.Aiheet;
  if (Harjoituksen_aiheet.Alkiot.empty()) Harjoituksen_aiheet.Mitoita(0, 0);
  Aihe = h.Otsikko.Teksti2;
  Ohjeteksti = h.Otsikko.Teksti11;
  const QString alityyppi = vb::LCase(h.Otsikko.Tyyppiteksti);
  const bool sanasijoittelu = alityyppi == QStringLiteral("sanasijoittelu");

  const auto& tehtävät = h.Tehtävät;
  // Slot j scores kept item j, so it carries that item's topic.
  QStringList otsikot{QString()};
  for (int i = std::max(1, tehtävät.Alaraja); i <= tehtävät.Yläraja(); ++i) {
    const TehtäväTietue& t = tehtävät[i];
    if ((testitila == -1 && t.Luku3 == 0) || (testitila == 0 && t.Luku3 == 1)) continue;
    Kohdat.push_back(Kohta(t, alityyppi == QStringLiteral("lausesijoittelu")));
    otsikot.append(mHarjoitukset::Pistepaikan_otsikko(t));
  }
  const int n = static_cast<int>(Kohdat.size()) - 1;
  if (n < 1) return Hylkää(QStringLiteral("Harjoituksessa ei ole tehtäviä."));

  Rivit.assign(1, {});
  Rivimäärä = 0;
  const std::int16_t m = testitila != 0 ? 1 : 0;
  for (int j = 1; j <= n && Rivimäärä < Rivien_enimmäismäärä; ++j) {
    SijoittelukohtaTietue& k = Kohdat[std::size_t(j)];
    if (k.Kohdelaji != m) continue;
    SijoitteluriviTietue r;
    r.Kohta = static_cast<std::int16_t>(j);
    r.Suomennos = k.Suomennos;
    r.Vihje = k.Vihje;
    r.Kuvanumero = k.Kuvanumero;
    r.Äänitunnus = k.Äänitunnus;
    r.Sanat.assign(1, {});
    if (sanasijoittelu) {
      if (!Sanasijoittelun_sanat(k, r.Sanat))
        return Hylkää(QStringLiteral("Tehtävän %1 lausepohja viittaa puuttuvaan sanaan.").arg(j));
    } else {
      Lausesijoittelun_sanat(k, r.Sanat);
    }
    const int c = static_cast<int>(r.Sanat.size()) - 1;
    if (c < 1) return Hylkää(QStringLiteral("Tehtävässä %1 ei ole sanoja.").arg(j));
    if (c > Sanojen_enimmäismäärä) return Hylkää(QStringLiteral("Tehtävässä %1 on liian monta sanaa.").arg(j));
    // The count check above guarantees that entry 1 exists. Only the row's copy changes; the item
    // keeps its spelling.
    if (k.Alkukirjain == 0) r.Sanat[1].Teksti = vb::LCase(r.Sanat[1].Teksti);
    // The empty closing entry makes the list run 0..n+1, so the word count has to be taken before
    // it is added.
    r.Sanat.emplace_back();
    r.Sanamäärä = static_cast<std::int16_t>(c);
    Rivit.push_back(std::move(r));
    ++Rivimäärä;
  }

  // The slots are sized anew for the kept items, each with its item's title,
  // so the line's topic is counted.
  std::vector<PistePaikkaTietue> paikat(std::size_t(n) + 1);
  for (std::size_t i = 0; i < paikat.size(); ++i) paikat[i].Otsikko = otsikot[qsizetype(i)];
  // The full score is shared evenly over the kept items: four items give 25 each.
  const float osuus = 100.0f / static_cast<float>(n);
  for (PistePaikkaTietue& paikka : paikat) paikka.Jäljellä = osuus;
  mPisteytys::Pistepaikat = std::move(paikat);
  // Called last, so that the refresh sees the new items, rows and slots.
  if (Päivitä_tilarivi) Päivitä_tilarivi();
  return true;
}

// Removes one character at most: "bil." and "bil !" both give "bil", but "bil!!" gives "bil!". The
// second trim takes away the space that stood before the mark.
QString Karsi_loppumerkki(const QString& teksti) {
  QString t = vb::Trim(teksti);
  if (t.isEmpty()) return t;
  if (!Kirjaimet.contains(t.back())) t.chop(1);
  return vb::Trim(t);
}

// The listener hears of zero and negative waits too, before they return at once.
void Odota(std::int32_t ms) {
  if (Odotuksen_kuuntelija) Odotuksen_kuuntelija(ms);
  if (ms <= 0) return;
  static QElapsedTimer kello;
  if (!kello.isValid()) kello.start();
  const auto tikit = [] {
    return Tikkilaskuri ? Tikkilaskuri() : static_cast<std::uint32_t>(kello.elapsed());
  };
  // Unsigned differences stay right when the counter wraps.
  const std::uint32_t alku = tikit();
  // The loop blocks the thread and ends only when the count moves on, so a counter set by a test
  // has to advance from call to call. Across a wrap, a start of 4294967290 and a count of 4 give
  // 10 ms.
  while (tikit() - alku < static_cast<std::uint32_t>(ms)) {
  }
}

// Restores the starting values and detaches the three callbacks. The score slots belong to
// mPisteytys and are not reset here.
void Nollaa() {
  Harjoitusnumero = 0;
  Vaihto_käynnissä = 0;
  Tyhjennä_tiedot();
  Rivit.assign(1, {});
  Rivimäärä = 0;
  Lomake = nullptr;
  Tyhjä_paikka = QStringLiteral("         ");
  Paikkaväli = 0;
  Oikeat_sanat.clear();
  Latausvirhe.clear();
  Tikkilaskuri = nullptr;
  Odotuksen_kuuntelija = nullptr;
  Päivitä_tilarivi = nullptr;
}

}  // namespace mSijoittelu
