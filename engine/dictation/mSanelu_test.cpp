// The dictation items and the rows of a run.
#include "engine/dictation/Sanelutesti.h"

#include "platform/text/random.h"

#include <set>

namespace {

using namespace Qt::StringLiterals;
using namespace sanelutesti;

class Lataus : public Saneluympäristö {};

// The texts ord1 to ordn all differ, so a test can tell the items apart by their rows.
std::vector<Kohta> Sanat(int n) {
  std::vector<Kohta> kohdat;
  for (int i = 1; i <= n; ++i) kohdat.push_back({u"ord%1"_s.arg(i), QString::number(i)});
  return kohdat;
}

QStringList Rivien_tekstit() {
  QStringList tekstit;
  for (const SaneluRiviTietue& r : mSanelu::Sanelurivit) tekstit << r.Teksti;
  return tekstit;
}

TEST_F(Lataus, tyyppinimi_pienillä_kirjaimilla) {
  EXPECT_TRUE(Lataa(Sanelu(Sanat(2), {}, u"SANELU"_s)));
  EXPECT_TRUE(Lataa(Sanelu(Sanat(2), {}, u"Sanelu"_s)));
  const QStringList ennen = Rivien_tekstit();
  EXPECT_FALSE(Lataa(Sanelu(Sanat(3), {}, u"sanelu "_s)));
  EXPECT_FALSE(Lataa(Sanelu(Sanat(3), {}, u"yhdistely"_s)));
  // The rows of the last dictation stay; the items go.
  EXPECT_EQ(Rivien_tekstit(), ennen);
  // The one left is the empty element 0.
  EXPECT_EQ(mSanelu::Sanelukohdat.size(), 1u);
  EXPECT_TRUE(mSanelu::Harjoituksen_aihe.isEmpty());
}

TEST_F(Lataus, sanasanelussa_enintään_18_riviä_satunnaisesti) {
  std::set<QStringList> valinnat;
  for (std::uint32_t siemen = 1; siemen <= 5; ++siemen) {
    platform::vb::Randomize(siemen);
    ASSERT_TRUE(Lataa(Sanelu(Sanat(25))));
    EXPECT_EQ(mSanelu::Sanelutapa, 1);
    EXPECT_EQ(mSanelu::Rivimäärä, 18);
    const QStringList tekstit = Rivien_tekstit();
    // Eighteen different texts show that no item was drawn twice.
    EXPECT_EQ(QSet<QString>(tekstit.begin(), tekstit.end()).size(), 18);
    // Kohta must point into the shuffled list, not to the item's place in the exercise.
    for (const SaneluRiviTietue& r : mSanelu::Sanelurivit)
      EXPECT_EQ(mSanelu::Sanelukohdat.at(static_cast<std::size_t>(r.Kohta)).Teksti, r.Teksti);
    valinnat.insert(tekstit);
  }
  // The lists are compared with their order, so one different draw among the five seeds is enough.
  EXPECT_GT(valinnat.size(), 1u);
}

TEST_F(Lataus, lausesanelu_isolla_alkukirjaimella) {
  // Halves go to the even number: 3.5 becomes clip 4 and 2.5 becomes clip 2.
  ASSERT_TRUE(Lataa(Sanelu({{u"Bilen är ny."_s, u"3.5"_s}, {u"Hunden sover."_s, u"2.5"_s}}, u"Lausesanelu"_s)));
  EXPECT_EQ(mSanelu::Sanelutapa, 2);
  ASSERT_EQ(mSanelu::Rivimäärä, 2);
  std::map<QString, std::int16_t> äänet;
  // The row order is random, so the clips are looked up by sentence.
  for (const SaneluRiviTietue& r : mSanelu::Sanelurivit) äänet[r.Teksti] = r.Ääninumero;
  EXPECT_EQ(äänet[u"Bilen är ny."_s], 4);
  EXPECT_EQ(äänet[u"Hunden sover."_s], 2);
  // The builder gives all items the same hint and translation, so row 0 will do whichever sentence
  // it holds.
  EXPECT_EQ(mSanelu::Sanelurivit[0].Vihje, u"vihje"_s);
  EXPECT_EQ(mSanelu::Sanelurivit[0].Suomennos, u"suomeksi"_s);
  EXPECT_EQ(mSanelu::Harjoituksen_aihe, u"Kuuntele ja kirjoita"_s);
}

TEST_F(Lataus, lauseita_enintään_9) {
  std::vector<Kohta> kohdat;
  for (int i = 0; i < 12; ++i) kohdat.push_back({u"Lause %1."_s.arg(i)});
  ASSERT_TRUE(Lataa(Sanelu(kohdat, u"lausesanelu"_s)));
  EXPECT_EQ(mSanelu::Rivimäärä, 9);
}

TEST_F(Lataus, sarjaliput_ja_äänen_numerot) {
  // Flag 1 drops "två" from the items, while "tre" with flag 2 stays an item but gets no row. That
  // leaves three elements: the blank one, "ett" and "tre". The clip number comes from the leading
  // digits of "12abc".
  ASSERT_TRUE(Lataa(Sanelu({{u"ett"_s, u"12abc"_s}, {u"två"_s, {}, {}, 1}, {u"tre"_s, u"x"_s, {}, 2}})));
  EXPECT_EQ(mSanelu::Sanelukohdat.size(), 3u);
  ASSERT_EQ(mSanelu::Rivimäärä, 1);
  EXPECT_EQ(mSanelu::Sanelurivit[0].Teksti, u"ett"_s);
  EXPECT_EQ(mSanelu::Sanelurivit[0].Ääninumero, 12);
  EXPECT_EQ(mSanelu::Sanelurivit[0].Vihje, u"vihje"_s);
}

TEST_F(Lataus, tyhjä_ensimmäinen_korvataan_myöhempi_jää) {
  // With two items the order is one of two; both are checked.
  for (std::uint32_t siemen = 1; siemen <= 6; ++siemen) {
    platform::vb::Randomize(siemen);
    ASSERT_TRUE(Lataa(Sanelu({{u"  "_s}, {u"ord"_s}})));
    // When the blank item comes first, "ord" takes over its row and one row is left. When it comes
    // second, it stays as an empty row.
    EXPECT_EQ(Rivien_tekstit(), mSanelu::Sanelukohdat[1].Teksti.trimmed().isEmpty()
                                    ? QStringList{u"ord"_s}
                                    : (QStringList{u"ord"_s, QString()}));
  }
}

TEST_F(Lataus, ilman_kohtia_yksi_tyhjä_rivi) {
  // The single item is flagged 1 and left out, yet the load succeeds with just the starting row,
  // whose Kohta 0 names no item.
  ASSERT_TRUE(Lataa(Sanelu({{u"två"_s, {}, {}, 1}})));
  EXPECT_EQ(mSanelu::Rivimäärä, 1);
  EXPECT_EQ(mSanelu::Sanelurivit[0].Kohta, 0);
  EXPECT_TRUE(mSanelu::Sanelurivit[0].Teksti.isEmpty());
  EXPECT_EQ(mSanelu::Rivin_kohta(0), nullptr);
}

TEST_F(Lataus, levein_teksti_ensimmäinen_leveimmistä) {
  ASSERT_TRUE(Lataa(Sanelu({{u"ab"_s}, {u"abcd"_s}, {u"wxyz"_s}})));
  const QString levein = mSanelu::Levein_teksti([](const QString& t) { return std::int32_t(t.size() * 100); });
  EXPECT_EQ(levein.size(), 4);
  // Both four-letter words measure 400 and the shuffle decides which comes first, so the expected
  // text is worked out from the row order.
  EXPECT_EQ(levein, Rivien_tekstit().at(Rivien_tekstit().indexOf(u"abcd"_s) < Rivien_tekstit().indexOf(u"wxyz"_s)
                                             ? Rivien_tekstit().indexOf(u"abcd"_s)
                                             : Rivien_tekstit().indexOf(u"wxyz"_s)));
}

}  // namespace
