// Lindro's dictation items and the entries of a round.
#include "lindro/dictation/Kuvasanelutesti.h"

#include <set>

namespace {

using namespace Qt::StringLiterals;
using namespace kuvasanelutesti;

class Kuvasanelun_lataus : public Kuvasaneluympäristö {};

TEST_F(Kuvasanelun_lataus, numeroliite_lähdesanan_lopusta) {
  struct Tapaus {
    QString lähde, tarkenne;
  };
  // A final numeral needs a blank before I, II or III, but not before V or a digit; "sak10" fails
  // on its 0, "sak ii" on its case.
  for (const Tapaus& t : {Tapaus{u"sak II"_s, u"II"_s}, {u"sak III"_s, u"III"_s}, {u"sak I"_s, u"I"_s},
                          {u"sakIV"_s, u"IV"_s}, {u"sak V"_s, u"V"_s}, {u"sak12"_s, u"12"_s}, {u"sak10"_s, {}},
                          {u"sakVI"_s, {}}, {u"sak ii"_s, {}}, {QString(), {}}})
    EXPECT_EQ(ls::Numeroliite(t.lähde), t.tarkenne) << t.lähde.toStdString();
}

TEST_F(Kuvasanelun_lataus, sanasanelun_tarkenne) {
  // Both sources end in " II", but only the second word has a written qualifier; that one wins and
  // is trimmed to "en".
  ASSERT_TRUE(Lataa({{u"ett"_s, u"1"_s, 1, 0, {}, u"ord II"_s}, {u"två"_s, u"2"_s, 1, 0, {}, u"ord II"_s, {}, u" en "_s}},
                    1));
  EXPECT_EQ(ls::Sanelukohdat[1].Tarkenne, u"II"_s);
  EXPECT_EQ(ls::Sanelukohdat[1].Lähdesana, u"ord II"_s);
  EXPECT_EQ(ls::Sanelukohdat[2].Tarkenne, u"en"_s);
}

TEST_F(Kuvasanelun_lataus, kentät_lajin_mukaan) {
  // The blanks around two of the texts show that Kohta trims them, and the sound text "7.6" comes
  // out rounded as 8.
  const std::vector<Kohta> kohdat{{u"sana"_s, u"7.6"_s, 3, 0, {u"ord"_s}, u" taivutus "_s, u" lähde "_s, u"x"_s}};
  ASSERT_TRUE(Lataa(kohdat, 4));
  const auto& k = ls::Sanelukohdat[1];
  EXPECT_EQ(k.Sana, u"sana"_s);
  EXPECT_EQ(k.Ääninumero, 8);
  EXPECT_EQ(k.Tarkenne, u"taivutus"_s);
  EXPECT_EQ(k.Lähdesana, u"lähde"_s);
  EXPECT_EQ(k.Kuvanumero, 3);
  EXPECT_EQ(k.Vaihtoehdot[1].Teksti, u"ord"_s);
  EXPECT_EQ(ls::Kierroskohdat[0].Selite, u"selite"_s);
  // The same item loaded as a sentence: Kohta fills no qualifier in kind 2, and Lause is filled in
  // that kind only.
  ASSERT_TRUE(Lataa(kohdat, 2));
  EXPECT_TRUE(ls::Sanelukohdat[1].Tarkenne.isEmpty());
  EXPECT_EQ(ls::Sanelukohdat[1].Lause, u"vihje"_s);
}

// Sentences skip Sekoita_kohdat, so the first 12 of the 15 come in file order.
TEST_F(Kuvasanelun_lataus, lausesanelu_pitää_järjestyksen_ja_12) {
  ASSERT_TRUE(Lataa(Sanat(15, u"Mening "_s), 2));
  QStringList odotetut;
  for (int i = 1; i <= 12; ++i) odotetut << u"Mening %1"_s.arg(i);
  EXPECT_EQ(Kierroksen_sanat(), odotetut);
  EXPECT_EQ(ls::Kierroksen_koko, 12);
  EXPECT_EQ(ls::Vastatut.size(), 12u);
}

// Fifteen words fit under the limit of 18, so each load has them all and only the order can
// differ. Fourteen are free to move, so six equal orders by chance are practically ruled out.
TEST_F(Kuvasanelun_lataus, sanasanelu_sekoittaa_ensimmäinen_pysyy) {
  std::set<QStringList> järjestykset;
  for (int kerta = 0; kerta < 6; ++kerta) {
    ASSERT_TRUE(Lataa(Sanat(15), 1));
    const QStringList sanat = Kierroksen_sanat();
    ASSERT_EQ(sanat.size(), 15);
    EXPECT_EQ(sanat.front(), u"ord1"_s);
    EXPECT_EQ(std::set<QString>(sanat.begin(), sanat.end()).size(), 15u);
    järjestykset.insert(sanat);
  }
  EXPECT_GT(järjestykset.size(), 1u);
}

TEST_F(Kuvasanelun_lataus, kuvalajissa_sama_kuva_vain_kerran_ja_enintään_18) {
  auto kohdat = Sanat(20);
  // Items 4 and 5 share a picture and item 8 has none: 20 - 1 - 1 leaves exactly 18. Which of the
  // pair stays depends on the shuffle.
  kohdat[4].kuva = kohdat[3].kuva;
  kohdat[7].kuva = 0;
  ASSERT_TRUE(Lataa(kohdat, 3));
  EXPECT_EQ(ls::Kierroskohdat.size(), 18u);
  std::set<int> kuvat;
  for (const auto& e : ls::Kierroskohdat) kuvat.insert(e.Kuvanumero);
  EXPECT_EQ(kuvat.size(), 18u);
  EXPECT_FALSE(Kierroksen_sanat().contains(u"ord8"_s));
}

TEST_F(Kuvasanelun_lataus, sama_sana_kerran_kirjainkoko_erottaa) {
  // Kind 1 compares words alone, so its different picture does not save the second "hus".
  ASSERT_TRUE(Lataa({{u"hus"_s, u"1"_s, 1}, {u"hus"_s, u"2"_s, 2}, {u"Hus"_s, u"3"_s, 3}}, 1));
  EXPECT_EQ(Kierroksen_sanat().size(), 2);
  EXPECT_TRUE(Kierroksen_sanat().contains(u"Hus"_s));
}

TEST_F(Kuvasanelun_lataus, harjoitus_ja_testikohdat) {
  auto kohdat = Sanat(4);
  kohdat[1].testi = 1;
  kohdat[2].testi = 1;
  ASSERT_TRUE(Lataa(kohdat, 1, 0));
  EXPECT_EQ(Kierroksen_sanat().size(), 2);
  EXPECT_FALSE(Kierroksen_sanat().contains(u"ord2"_s));
  // testi -1 turns the choice round: the two marked items are asked and the practice items left
  // out.
  ASSERT_TRUE(Lataa(kohdat, 1, -1));
  const QStringList sanat = Kierroksen_sanat();
  EXPECT_EQ(std::set<QString>(sanat.begin(), sanat.end()), (std::set<QString>{u"ord2"_s, u"ord3"_s}));
}

TEST_F(Kuvasanelun_lataus, ei_kelvollisia_kohtia) {
  auto kohdat = Sanat(3);
  for (auto& k : kohdat) k.kuva = 0;
  EXPECT_FALSE(Lataa(kohdat, 4));
  // An empty round and a round of one entry have the same size, so the size alone cannot tell them
  // apart.
  EXPECT_EQ(ls::Kierroskohdat.size(), 1u);
  EXPECT_TRUE(ls::Kierroskohdat[0].Sana.isEmpty());
  // A single usable item makes a round of one entry, which the window refuses.
  EXPECT_TRUE(Lataa(Sanat(1), 4));
  EXPECT_EQ(ls::Kierroskohdat.size(), 1u);
}

TEST_F(Kuvasanelun_lataus, levein_sana_ensimmäinen_tasatilanteessa) {
  // Set up by hand instead of through Lataa, to pass a measure of its own. Type 3 with kind 2
  // keeps the order, so "bbbb" comes before the equally wide "cccc".
  mHarjoitukset::Ladattu_harjoitus = Harjoitus({{u"aa"_s, {}, 1}, {u"bbbb"_s, {}, 2}, {u"cccc"_s, {}, 3}});
  mHarjoitukset::Nykyinen_tyyppi = 3;
  mHarjoitukset::Nykyinen_alityyppi = 2;
  ls::Sanelutila = 2;
  std::int16_t testi = 0;
  ASSERT_TRUE(ls::Lataa_sanelu(ls::Harjoituksen_numero, testi, [](const QString& s) { return 10 * s.size(); }));
  EXPECT_EQ(ls::Levein_sana, u"bbbb"_s);
}

}  // namespace
