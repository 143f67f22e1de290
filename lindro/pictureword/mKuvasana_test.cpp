// The picture-word items, the choice of the items shown, the check of a
// word put to a picture, the hint and the layouts' geometry.
#include "lindro/pictureword/Kuvasanan_asettelu.h"
#include "lindro/pictureword/mKuvasana.h"

#include "engine/scoring/Pisteytystesti.h"
#include "engine/scoring/mHarjoitukset.h"
#include "platform/text/random.h"

#include <set>

namespace {

using namespace Qt::StringLiterals;
namespace ks = lindro::mKuvasana;
using lindro::KuvaSuorakulmio;

// One exercise item in short form: kuva 0 means no picture, testi 1 makes Lataa leave the item
// out, and ääni is the clip number as text.
struct Kohta {
  QString sana{};
  std::int16_t kuva = 0;
  std::int16_t testi = 0;
  QString liite{};
  QString ääni{};
};

// Builds an exercise the way the reader expects it, with a blank task at index 0 and the given
// items from 1 on. The spaces around the fixed texts let the tests tell trimmed fields from
// untrimmed ones.
HarjoitusTiedostoTietue Harjoitus(const std::vector<Kohta>& kohdat) {
  HarjoitusTiedostoTietue h;
  std::vector<TehtäväTietue> tehtävät(1);
  for (const Kohta& k : kohdat) {
    TehtäväTietue t;
    t.Rivit = Taulukko<TehtäväriviTietue>(0, {{k.sana, k.liite, u" muoto "_s, k.ääni, u"x"_s, 0}});
    t.Teksti = u" vihje "_s;
    t.Luku1 = k.kuva;
    t.Luku3 = k.testi;
    tehtävät.push_back(t);
  }
  h.Tehtävät = Taulukko(0, tehtävät);
  return h;
}

// Word, picture and clip share one running number, so none of these items is dropped as a
// duplicate. With alku 1 the first is "ord1", picture 1, clip "1".
std::vector<Kohta> Kuvalliset(int n, int alku = 1) {
  std::vector<Kohta> kohdat;
  for (int i = 0; i < n; ++i)
    kohdat.push_back({u"ord%1"_s.arg(alku + i), static_cast<std::int16_t>(alku + i), 0, {}, QString::number(alku + i)});
  return kohdat;
}
// Words without a picture, numbered from 100 and spelled differently from the pictured ones, so
// the two lists can be joined without duplicates.
std::vector<Kohta> Kuvattomat(int n, int alku = 100) {
  std::vector<Kohta> kohdat;
  for (int i = 0; i < n; ++i) kohdat.push_back({u"sana%1"_s.arg(alku + i), 0});
  return kohdat;
}

// Loads exercises through the same read, shuffle and choose steps as the window, without opening
// one.
class Kuvasana : public Pisteytystesti {
protected:
  void SetUp() override {
    Pisteytystesti::SetUp();
    ks::Nollaa();
    // The fixed seed makes each test draw the same order on every run.
    platform::vb::Randomize(5);
  }
  void TearDown() override {
    ks::Nollaa();
    Pisteytystesti::TearDown();
  }
  // The kind is set in two places because Valitse_kohteet reads it from mHarjoitukset while the
  // answer check reads ks::Laji.
  static void Lataa(const std::vector<Kohta>& kohdat, int laji) {
    mHarjoitukset::Ladattu_harjoitus = Harjoitus(kohdat);
    mHarjoitukset::Nykyinen_alityyppi = static_cast<std::int16_t>(laji);
    ks::Laji = static_cast<std::int16_t>(laji);
    std::int16_t n = 0, testi = 0;
    ASSERT_TRUE(ks::Lue_kuvasanakohdat(n, testi));
    ks::Sekoita_kuvasanakohdat();
    ks::Valitse_kohteet(0);
  }
  // Stops at Kohteita, since the slots after it are spare.
  static int Kuvallisia() {
    int n = 0;
    for (int i = 0; i < ks::Kohteita; ++i) n += ks::Kohteet[std::size_t(i)].Kuvanumero != 0 ? 1 : 0;
    return n;
  }
};

// The reader trims the ending and the extra text but keeps the word and the hint as given; the
// choice of items trims those two. Both stages are checked here.
TEST_F(Kuvasana, kohdan_kentät) {
  Lataa({{u" bil "_s, 3, 0, u" en "_s, u"17"_s}}, 1);
  const auto& k = ks::Kuvasanakohdat[1];
  EXPECT_EQ(k.Sana, u" bil "_s);
  EXPECT_EQ(k.Liite, u"en"_s);
  EXPECT_EQ(k.Lisätieto, u"muoto"_s);
  EXPECT_EQ(k.Äänenumero, 17);
  EXPECT_EQ(k.Suomennos, u" vihje "_s);
  ASSERT_EQ(ks::Kohteita, 1);
  EXPECT_EQ(ks::Kohteet[0].Sana, u"bil"_s);
  EXPECT_EQ(ks::Kohteet[0].Suomennos, u"vihje"_s);
  EXPECT_EQ(ks::Ääninumerot[0], 17);
  // One chosen item plus two spare slots.
  EXPECT_EQ(ks::Kohteet.size(), 3u);
}

// With every item marked as a test item, only the blank record at index 0 remains.
TEST_F(Kuvasana, testikohdat_pois) {
  auto kohdat = Kuvalliset(3);
  for (auto& k : kohdat) k.testi = 1;
  Lataa(kohdat, 1);
  EXPECT_EQ(ks::Kuvasanakohdat.size(), 1u);
  EXPECT_EQ(ks::Kohteita, 0);
}

// The plain items are loaded first, so the pictured ones can reach places 1 to 6 only through the
// shuffle's two passes.
TEST_F(Kuvasana, sekoitus_kuvalliset_ensin) {
  auto kohdat = Kuvattomat(5);
  for (const auto& k : Kuvalliset(6)) kohdat.push_back(k);
  Lataa(kohdat, 4);
  for (int i = 1; i <= 6; ++i) EXPECT_NE(ks::Kuvasanakohdat[std::size_t(i)].Kuvanumero, 0) << i;
  for (int i = 7; i <= 11; ++i) EXPECT_EQ(ks::Kuvasanakohdat[std::size_t(i)].Kuvanumero, 0) << i;
}

// Each row gives the kind, the pictured and plain items loaded, and then the expected total and
// how many of it are pictured.
TEST_F(Kuvasana, kohteiden_valinta_lajeittain) {
  struct Tapaus {
    int laji, kuvallisia, kuvattomia, kohteita, kuvallisina;
  };
  // Kind 1 drops all 8 plain words and keeps 12. Kind 4 adds 10 of 20 plain words to 12 pictures,
  // or stops at 35. Kind 5 stops at 24, so 20 pictures leave room for just 4 words, fewer than its
  // own limit of 8. Kind 2 stops at 16.
  for (const Tapaus& t : {Tapaus{1, 12, 8, 12, 12}, {4, 12, 20, 22, 12}, {4, 40, 0, 35, 35}, {5, 20, 20, 24, 20},
                          {5, 30, 10, 24, 24}, {2, 20, 0, 16, 16}}) {
    auto kohdat = Kuvalliset(t.kuvallisia);
    for (const auto& k : Kuvattomat(t.kuvattomia)) kohdat.push_back(k);
    Lataa(kohdat, t.laji);
    EXPECT_EQ(ks::Kohteita, t.kohteita) << t.laji << " " << t.kuvallisia;
    EXPECT_EQ(Kuvallisia(), t.kuvallisina) << t.laji << " " << t.kuvallisia;
  }
}

// The expectations hold for any shuffle. If "Bil" comes first it shuts out both " bil" by word and
// "hus" by picture 1; if "hus" or " bil" comes first, "Bil" is the one dropped. One spelling of
// the word is left either way, and both plain words fit under kind 4's limit of 10.
TEST_F(Kuvasana, kaksoiskappaleet) {
  Lataa({{u"Bil"_s, 1}, {u" bil"_s, 2}, {u"hus"_s, 1}, {u"båt"_s, 3}, {u"katt"_s, 0}, {u"hund"_s, 0}}, 4);
  std::set<QString> sanat;
  for (int i = 0; i < ks::Kohteita; ++i) sanat.insert(ks::Kohteet[std::size_t(i)].Sana.toUpper());
  EXPECT_EQ(sanat.size(), std::size_t(ks::Kohteita));
  EXPECT_EQ(sanat.count(u"BIL"_s), 1u);
  EXPECT_EQ(sanat.count(u"KATT"_s) + sanat.count(u"HUND"_s), 2u);
}

// Kind 2 takes its caption from the word, so the bracket is found there and the item stays without
// a picture. In kind 1 the caption does not come from the word, and the same item is dropped.
TEST_F(Kuvasana, hakasulkeinen_sana_vain_lajissa_2) {
  Lataa({{u"[en] bil"_s, 0}, {u"hus"_s, 1}}, 2);
  EXPECT_EQ(ks::Kohteita, 2);
  Lataa({{u"[en] bil"_s, 0}, {u"hus"_s, 1}}, 1);
  EXPECT_EQ(ks::Kohteita, 1);
}

TEST(Kuvasanan_vihje, alkukirjaimet) {
  struct Tapaus {
    QString sana, vihje;
  };
  // "stora en blå" shows that the article is found in the middle too and still takes the first
  // five letters. "en" alone has no space after it, so the plain length of 2 applies, and an empty
  // word leaves only the dots.
  for (const Tapaus& t : {Tapaus{u"en bil"_s, u" (en bi...)"_s}, {u"Ett hus"_s, u" (Ett hu...)"_s},
                          {u"i dag"_s, u" (i da...)"_s}, {u"katt"_s, u" (ka...)"_s}, {u"stora en blå"_s, u" (stora...)"_s},
                          {u"en"_s, u" (en...)"_s}, {QString(), u" (...)"_s}})
    EXPECT_EQ(ks::Muodosta_vihje(t.sana), t.vihje) << t.sana.toStdString();
}

TEST(Kuvasanan_asettelu, ruudukko_poikki_neliöinä) {
  std::vector<KuvaSuorakulmio> solut;
  // A height of 1000 less two margins of 100 gives squares of 800. Three of them leave 600 of the
  // 3000 width, shared by four gaps of 150, hence the left edges 150, 1100 and 2050.
  ks::Jaa_ruudukko(solut, 3, 3000, 1000, 100, 0, -1);
  ASSERT_EQ(solut.size(), 3u);
  EXPECT_EQ(solut[0], (KuvaSuorakulmio{150, 100, 800, 800}));
  EXPECT_EQ(solut[1].Left, 1100);
  EXPECT_EQ(solut[2].Left, 2050);
  // Here the cells lie one below the other and need not be square: the width is 1000 - 200 = 800
  // and the height (2100 - 300) / 2 = 900, so the second starts at 100 + 900 + 100 = 1100.
  ks::Jaa_ruudukko(solut, 2, 1000, 2100, 100, 1, 0);
  EXPECT_EQ(solut[1], (KuvaSuorakulmio{100, 1100, 800, 900}));
}

TEST(Kuvasanan_asettelu, kuvaruudukko) {
  struct Tapaus {
    int P, c, r;
  };
  // The expected values match the smallest column count whose square holds P, with just enough
  // rows: 5 needs 3 columns and 2 rows, 7 needs a third row, and 10 needs a fourth column.
  for (const Tapaus& t : {Tapaus{1, 1, 1}, {2, 2, 1}, {5, 3, 2}, {6, 3, 2}, {7, 3, 3}, {10, 4, 3}, {12, 4, 3}, {25, 5, 5}})
    EXPECT_EQ(ks::Kuvaruudukko(t.P), (ks::Ruudukko{t.c, t.r})) << t.P;
  EXPECT_EQ(ks::Kuvaruudukko(0), ks::Ruudukko{});
}

// The row counts include one spare label: 4 words take 5 rows in one column, and 6 words make 7
// labels, so two columns need 4 rows. The column count rises between 4 and 5 words, and is 3 at
// 11.
TEST(Kuvasanan_asettelu, sanapalstat) {
  EXPECT_EQ(ks::Sanojen_palstat(4, 3000, 900).Palstat, 1);
  EXPECT_EQ(ks::Sanojen_palstat(4, 3000, 900).Rivit, 5);
  EXPECT_EQ(ks::Sanojen_palstat(5, 3000, 900).Palstat, 2);
  EXPECT_EQ(ks::Sanojen_palstat(6, 3000, 900).Rivit, 4);
  EXPECT_EQ(ks::Sanojen_palstat(6, 3000, 900).Leveys, 1400);
  EXPECT_EQ(ks::Sanojen_palstat(11, 3000, 900).Palstat, 3);
  EXPECT_EQ(ks::Sanojen_palstat(11, 3000, 900).Leveys, 800);
}

TEST_F(Kuvasana, sanajärjestys_ja_kuvat) {
  const auto j = ks::Arvo_sanajärjestys(6);
  // Six words give the numbers 0 to 6, since the spare label takes part in the order too.
  EXPECT_EQ(std::set<std::int16_t>(j.begin(), j.end()), (std::set<std::int16_t>{0, 1, 2, 3, 4, 5, 6}));
  Lataa(Kuvalliset(8), 1);
  const auto kuvat = ks::Asettele_kuvat(6000, 2000);
  ASSERT_EQ(kuvat.size(), 8u);
  // The word area lies in the middle of the page: 800 remains on each side of its 4400 width, and
  // 800 above and below its 400 height.
  EXPECT_EQ(ks::Sana_alue, (KuvaSuorakulmio{800, 800, 4400, 400}));
  EXPECT_EQ(ks::Kuvan_leveys, 500);
  EXPECT_EQ(ks::Kuvapaikat[3], (std::array<std::int32_t, 3>{3, 2100, 1350}));
}

// Word labels and captions as the window would hold them.
class Näkymä : public lindro::Kuvasananäkymä {
public:
  std::vector<QString> tekstit = std::vector<QString>(20);
  std::vector<bool> piilossa = std::vector<bool>(20, false);
  std::vector<std::int32_t> värit = std::vector<std::int32_t>(20, 0);
  std::vector<QString> kuvatekstit = std::vector<QString>(20);
  QStringList loki;
  bool valmis = false;
  QString Sanan_teksti(int k) const override { return tekstit[std::size_t(k)]; }
  // No word is ever green here, so the check's early return for green words is not exercised by
  // this view.
  bool Sana_vihreä(int) const override { return false; }
  // A label without text counts as not visible, which makes the walk to the next word skip the
  // spare label.
  bool Sana_näkyvissä(int k) const override { return !piilossa[std::size_t(k)] && !tekstit[std::size_t(k)].isEmpty(); }
  void Piilota_sana(int k) override { piilossa[std::size_t(k)] = true; }
  void Sanan_väri(int k, std::int32_t v) override { värit[std::size_t(k)] = v; }
  void Näytä_ratkaistu_kuvateksti(int t, const QString& teksti) override { kuvatekstit[std::size_t(t)] = teksti; }
  void Lopeta_äänet() override { loki << u"hiljaa"_s; }
  void Soita_ääni(std::int16_t l) override { loki << u"ääni %1"_s.arg(l); }
  void AsetaINFO() override {}
  void Päivitä_pistemittari(int) override {}
  // Logs the picture the pointer would go to, as there is no pointer to move.
  void Siirrä_kuvaosoitin() override { loki << u"osoitin %1"_s.arg(ks::Seuraava_kohdekuva()); }
  void Harjoitus_valmis() override { valmis = true; }
};

// Takes one word through a wrong picture, its own picture and then the solved picture again,
// checking score events, colours, caption and sound on the way.
TEST_F(Kuvasana, tarkistus) {
  Lataa({{u"bil"_s, 1, 0, u"-en"_s, u"11"_s}, {u"hus"_s, 2, 0, u"-et"_s, u"12"_s}, {u"båt"_s, 3, 0, {}, u"13"_s}}, 1);
  ASSERT_EQ(ks::Kohteita, 3);
  Näkymä n;
  for (int i = 0; i < 3; ++i) {
    const auto* kohta = ks::Kohteen_kohta(i);
    // The labels carry word and ending, such as "hus -et", so a right answer depends on the check
    // removing the ending.
    n.tekstit[std::size_t(i)] = ks::Kohteet[std::size_t(i)].Sana + u' ' + kohta->Liite;
    // With the order set to the identity, a place and a word index are the same number in this
    // test.
    ks::Sanajärjestys[std::size_t(i)] = static_cast<std::int16_t>(i);
  }
  ks::Sanajärjestys[3] = 3;
  // Valitse_kohteet leaves Kuvia at 0. The check compares it with the solved count, so without
  // this line the first wrong answer would already finish the exercise.
  ks::Kuvia = 3;
  std::vector<std::pair<int, int>> pisteet;
  // The hook collects the events in place of the engine's scoring, so the item number and event
  // can be compared directly.
  ks::Pisteytä = [&](std::int16_t k, std::int16_t t) { pisteet.push_back({k, t}); };
  // The shuffle decides where "hus" lands, so its index is looked up.
  const int hus = [&] {
    for (int i = 0; i < 3; ++i)
      if (ks::Kohteet[std::size_t(i)].Sana == u"hus"_s) return i;
    return -1;
  }();
  const int muu = (hus + 1) % 3;
  // The word of picture `hus` on another picture: wrong.
  ks::Valittu_paikka = static_cast<std::int16_t>(hus);
  ks::Kohdekuva = static_cast<std::int16_t>(muu);
  EXPECT_EQ(ks::Tarkista_vastaus(n), 0);
  EXPECT_EQ(n.värit[std::size_t(hus)], ks::Virheväri);
  // The item number is the word's index plus one, and 3 is the event for a wrong answer; the right
  // answer further down gives 7.
  EXPECT_EQ(pisteet.back(), (std::pair<int, int>{hus + 1, 3}));
  EXPECT_EQ(ks::Väärin, 1);
  // On its own picture: right, the caption shows the word and its form.
  ks::Kohdekuva = static_cast<std::int16_t>(hus);
  EXPECT_EQ(ks::Tarkista_vastaus(n), 1);
  EXPECT_TRUE(n.piilossa[std::size_t(hus)]);
  EXPECT_EQ(n.kuvatekstit[std::size_t(hus)], u"hus -et"_s);
  EXPECT_TRUE(ks::Kohteet[std::size_t(hus)].Sana.isEmpty());
  EXPECT_EQ(pisteet.back(), (std::pair<int, int>{hus + 1, 7}));
  // The selection has moved on to a word that is still visible, and that word has the selection
  // colour.
  EXPECT_NE(ks::Valittu_paikka, hus);
  EXPECT_EQ(n.värit[std::size_t(ks::Valittu_paikka)], ks::Valintaväri);
  EXPECT_TRUE(n.loki.contains(u"ääni 12"_s));
  EXPECT_FALSE(n.valmis);
  // A solved picture only says its word.
  pisteet.clear();
  ks::Kohdekuva = static_cast<std::int16_t>(hus);
  EXPECT_EQ(ks::Tarkista_vastaus(n), 0);
  EXPECT_TRUE(pisteet.empty());
  // The flag is cleared on the early return for a solved picture as well.
  EXPECT_FALSE(ks::Tarkistus_käynnissä);
}

// Pictures 0 and 2 are solved, so the search from 2 has to wrap round and pass 0 before it finds
// 1.
TEST_F(Kuvasana, osoitin_kiertää_avoimeen) {
  Lataa(Kuvalliset(3), 1);
  ks::Kohteet[2].Sana.clear();
  ks::Kohteet[0].Sana.clear();
  ks::Kohdekuva = 2;
  EXPECT_EQ(ks::Seuraava_kohdekuva(), 1);
}

TEST_F(Kuvasana, sanat_palstoihin) {
  Lataa(Kuvalliset(6), 1);
  ks::Sana_alue = {1000, 2000, 3000, 900};
  // The order is reversed: place 0 holds label 6, the spare one, and place 1 holds label 5.
  for (int i = 0; i <= 6; ++i) ks::Sanajärjestys[std::size_t(i)] = static_cast<std::int16_t>(6 - i);
  ks::Levein_sana = u"ordX"_s;
  ks::Korkein_sana = u"ordX"_s;
  ks::Sanamitat mitat;
  // Simple linear measures let the sizes be worked out by hand: five characters at size 28 are 5 *
  // 28 * 10 = 1400 wide, exactly one column.
  mitat.Leveys = [](const QString& t, float s) { return std::int32_t(t.size() * s * 10); };
  mitat.Korkeus = [](const QString&, float s) { return std::int32_t(s * 20); };
  // Label 6 is the spare one; label 2 is already solved.
  mitat.Avoin = [](int k) { return k < 6 && k != 2; };
  const auto a = ks::Asettele_sanat(mitat);
  EXPECT_EQ(a.Palstat.Palstat, 2);
  EXPECT_EQ(a.Palstat.Rivit, 4);
  // The widest text "ordX " fits 1400 at 28, the rows of 150 at 7 ...: no
  // size fits the height, so 0.
  EXPECT_EQ(a.Fonttikoko, 0.0F);
  // With the lower text the height no longer rules out size 28, which needs 140, and the column
  // width sets the limit.
  mitat.Korkeus = [](const QString&, float s) { return std::int32_t(s * 5); };
  const auto b = ks::Asettele_sanat(mitat);
  EXPECT_EQ(b.Fonttikoko, 28.0F);
  // Six words less the solved label 2.
  ASSERT_EQ(b.Paikat.size(), 5u);
  // Position 0 holds the spare label and stays empty; position 1 is label 5.
  EXPECT_EQ(b.Paikat[0].Sana, 5);
  EXPECT_EQ(b.Paikat[0].Paikka, 1);
  // Place 1 is the top of the second column, which starts 100 after the first column's 1400. The
  // four letters of "ord" and its digit are 4 * 280 = 1120 wide, so centring leaves 140 on each
  // side.
  EXPECT_EQ(b.Paikat[0].Alue.Left, 1000 + 1400 + 100 + (1400 - 4 * 280) / 2);
  EXPECT_EQ(b.Paikat[0].Alue.Top, 2000);
  // The divider runs in the middle of the 100 wide gap between the columns.
  EXPECT_EQ(b.Erotinviivat, (std::vector<std::int32_t>{1000 + 1400 + 50}));
}

// A label that sizes itself to its text takes the width of what it shows:
// in kind 1 the word with its inflection.
TEST_F(Kuvasana, sana_mitoitetaan_taivutuksineen) {
  Lataa(Kuvalliset(6), 1);
  ks::Sana_alue = {1000, 2000, 3000, 900};
  for (int i = 0; i <= 6; ++i) ks::Sanajärjestys[std::size_t(i)] = static_cast<std::int16_t>(6 - i);
  ks::Levein_sana = u"ordX"_s;
  ks::Leveimmän_liite = u"-en"_s;
  ks::Korkein_sana = u"ordX"_s;
  ks::Sanamitat mitat;
  mitat.Leveys = [](const QString& t, float s) { return std::int32_t(t.size() * s * 10); };
  mitat.Korkeus = [](const QString&, float s) { return std::int32_t(s * 5); };
  mitat.Avoin = [](int k) { return k < 6; };
  // Supplies the text the label really shows. The width expected below is measured from it at the
  // chosen font size, not from the bare word.
  mitat.Teksti = [](int k) { return ks::Kohteet[std::size_t(k)].Sana + u" -en"_s; };
  const auto a = ks::Asettele_sanat(mitat);
  ASSERT_FALSE(a.Paikat.empty());
  for (const ks::Sanan_paikka& p : a.Paikat) {
    const QString teksti = ks::Kohteet[std::size_t(p.Sana)].Sana + u" -en"_s;
    EXPECT_EQ(p.Alue.Width, mitat.Leveys(teksti, a.Fonttikoko)) << teksti.toStdString();
  }
}

TEST(Kuvasanan_asettelu, sovellus45) {
  // Seven pictures and three plain words. The pictures stay left of 6000, and the words use the
  // last third with a margin of 100 on both sides, hence 6100 and 2800.
  const auto a = ks::Asettele_sovellus45(9000, 6000, 7, 3);
  EXPECT_EQ(a.Ruudut, (ks::Ruudukko{3, 3}));
  ASSERT_EQ(a.Kuvat.size(), 10u);
  EXPECT_LT(a.Kuvat[6].Left + a.Kuvat[6].Width, 6000);
  EXPECT_EQ(a.Kuvat[7].Left, 6000 + 100);
  EXPECT_EQ(a.Kuvat[7].Width, 3000 - 200);
  // Without plain words the pictures may use the full width, so the second one reaches past 6000.
  const auto b = ks::Asettele_sovellus45(9000, 6000, 4, 0);
  EXPECT_GT(b.Kuvat[1].Left + b.Kuvat[1].Width, 6000);
}

TEST_F(Kuvasana, aukkolauseet) {
  struct Tapaus {
    QString lause, sana, teksti, kuvateksti;
  };
  // The gap runs from the first mark to the last, so "a|b|c|d" hides "b|c" and keeps "a" and "d"
  // round the blank. A single mark makes no gap: word and caption keep it, and only Sanateksti
  // loses it. Two adjacent marks give an empty word.
  for (const Tapaus& t : {Tapaus{u"Jag har en |bil| hemma."_s, u"bil"_s, u"Jag har en bil hemma."_s, u"Jag har en  _  hemma."_s},
                          {u"Ett |hus"_s, u"Ett |hus"_s, u"Ett hus"_s, u"Ett |hus"_s},
                          {u"a|b|c|d"_s, u"b|c"_s, u"abcd"_s, u"a _ d"_s},
                          {u"a||b"_s, QString(), u"ab"_s, u"a _ b"_s}}) {
    ks::Kohteet = {{1, t.lause, t.lause, t.lause, {}, 1, 0}};
    ks::Muodosta_aukkolauseet();
    EXPECT_EQ(ks::Kohteet[0].Sana, t.sana) << t.lause.toStdString();
    EXPECT_EQ(ks::Kohteet[0].Sanateksti, t.teksti) << t.lause.toStdString();
    EXPECT_EQ(ks::Kohteet[0].Kuvateksti, t.kuvateksti) << t.lause.toStdString();
  }
}

TEST_F(Kuvasana, sovellus45_kuvaraja) {
  // All 30 fit under kind 4's limit of 35, but only 25 may keep their picture, so the other 5 turn
  // into plain words and item 26 has picture number 0.
  Lataa(Kuvalliset(30), 4);
  ks::Muodosta_Sovellus45_sisältö();
  EXPECT_EQ(ks::Kuvalliset, 25);
  EXPECT_EQ(ks::Kuvattomat, 5);
  EXPECT_EQ(ks::Kohteet[26].Kuvanumero, 0);
  // Kind 5 chooses 24 of the 30; 16 keep their picture and 8 become words.
  Lataa(Kuvalliset(30), 5);
  ks::Muodosta_Sovellus45_sisältö();
  EXPECT_EQ(ks::Kuvalliset, 16);
  EXPECT_EQ(ks::Kuvattomat, 8);
}

}  // namespace
