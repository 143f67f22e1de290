// The placement loader: the kind and filters, the word entries of both
// sub-kinds, the score slots, the refusal of sets that cannot make a page,
// and the final-character rule and the wait.
#include "engine/placement/Sijoittelutesti.h"
#include "engine/placement/mSijoittelu.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using sijoittelutesti::Harjoitus;
using sijoittelutesti::Kohta;
using sijoittelutesti::Osa;

// Loader and scorer keep their results in state shared across tests, so both are cleared before
// each test; otherwise rows or score slots from one case would leak into the next.
class Sijoittelu_lataus : public ::testing::Test {
protected:
  void SetUp() override {
    mSijoittelu::Nollaa();
    mPisteytys::Nollaa();
  }
  void TearDown() override { mSijoittelu::Nollaa(); }
  // The set reaches the loader through the shared Ladattu_harjoitus, not as an argument, so it
  // must be assigned before the call; the return value is the loader's own verdict.
  static bool Lataa(const HarjoitusTiedostoTietue& h, std::int16_t tila = 0) {
    mHarjoitukset::Ladattu_harjoitus = h;
    std::int16_t numero = 1;
    return mSijoittelu::Lue_sijoittelutehtävä(numero, tila);
  }
  // Four parts, the last a lone full stop. With the default tila of 0, kind 1 is left out, while
  // kinds 0 and 2 are kept.
  static Kohta Lause(std::int16_t laji = 0) { return {u"Jag har en hund."_s, {{u"Jag"_s}, {u"har"_s}, {u"en hund"_s}, {u"."_s}}, {}, {}, laji}; }
};

TEST_F(Sijoittelu_lataus, vain_sijoittelu_kelpaa_kirjainkoosta_riippumatta) {
  EXPECT_TRUE(Lataa(Harjoitus({Lause()}, u"lausesijoittelu"_s, u"Ohje"_s, u"Sijoittelu"_s)));
  EXPECT_EQ(mSijoittelu::Aihe, u"Sanajärjestys"_s);
  EXPECT_EQ(mSijoittelu::Ohjeteksti, u"Ohje"_s);
  EXPECT_EQ(mSijoittelu::Rivimäärä, 1);
  EXPECT_FALSE(Lataa(Harjoitus({Lause()}, u"x"_s, u"Ohje"_s, u"yhdistely"_s)));
  // Items count from 1 and entry 0 is unused, so a size of 1 means that no item is left after the
  // refusal.
  EXPECT_EQ(mSijoittelu::Kohdat.size(), 1u);
  EXPECT_TRUE(mSijoittelu::Aihe.isEmpty());
  // The rows of the exercise shown before stay.
  EXPECT_EQ(mSijoittelu::Rivimäärä, 1);
}

TEST_F(Sijoittelu_lataus, harjoitustila_pitää_kohteet_ja_rivittää_harjoituskohdat) {
  // Of the kinds 0, 1, 0, 2 the second item is dropped. The two of kind 0 become rows; the last is
  // kept and scored but gets no row.
  ASSERT_TRUE(Lataa(Harjoitus({Lause(0), Lause(1), Lause(0), Lause(2)})));
  ASSERT_EQ(mSijoittelu::Kohdat.size(), 4u);  // items 1, 3 and 4
  ASSERT_EQ(mSijoittelu::Rivimäärä, 2);
  EXPECT_EQ(mSijoittelu::Rivit[1].Kohta, 1);
  EXPECT_EQ(mSijoittelu::Rivit[2].Kohta, 2);
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 4u);
  // The hundred points are split over the three kept items, not over the two rows.
  for (const auto& p : mPisteytys::Pistepaikat) EXPECT_FLOAT_EQ(p.Jäljellä, 100.0f / 3);
}

TEST_F(Sijoittelu_lataus, pistepaikat_saavat_pidettyjen_kohtien_otsikot) {
  // A test item among practice items: slot j scores kept item j and carries
  // that item's own topic, or the set's when it has none. The set's loader
  // titled the slots of all four items, and a run before left counts.
  Kohta a = Lause(0), b = Lause(1), c = Lause(0), d = Lause(0);
  a.aiheet = {u"5.2"_s};
  b.aiheet = {u"5.3"_s};
  c.aiheet = {u"5.4"_s};
  const QStringList ennen{QString(), u"5.2"_s, u"5.3"_s, u"5.4"_s, u"5.1"_s};
  // Five old slots stand for entry 0 and four items, so the load has to shrink the list to four as
  // well as clear the counts.
  mPisteytys::Pistepaikat.assign(5, {});
  for (int i = 0; i < 5; ++i) {
    mPisteytys::Pistepaikat[std::size_t(i)].Otsikko = ennen[i];
    mPisteytys::Pistepaikat[std::size_t(i)].Ansaitut = 10;
    mPisteytys::Pistepaikat[std::size_t(i)].Virheet = 2;
  }
  ASSERT_TRUE(Lataa(Harjoitus({a, b, c, d})));
  // With b dropped, c moves from slot 3 to 2 and d from 4 to 3; d has no topic of its own and
  // shows the set's 5.1.
  const QStringList otsikot{QString(), u"5.2"_s, u"5.4"_s, u"5.1"_s};
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const auto& p = mPisteytys::Pistepaikat[std::size_t(i)];
    EXPECT_EQ(p.Otsikko, otsikot[i]) << i;
    EXPECT_FLOAT_EQ(p.Jäljellä, 100.0f / 3);
    EXPECT_FLOAT_EQ(p.Ansaitut, 0);
    EXPECT_EQ(p.Virheet, 0);
  }
  EXPECT_EQ(mSijoittelu::Rivit[2].Kohta, 2);
}

TEST_F(Sijoittelu_lataus, kolmestakymmenestä_kohdasta_kaksikymmentä_riviä) {
  ASSERT_TRUE(Lataa(Harjoitus(std::vector<Kohta>(30, Lause()))));
  EXPECT_EQ(mSijoittelu::Kohdat.size(), 31u);
  // The page stops at twenty rows, yet all thirty items keep a score slot, so each is worth
  // 100/30, about 3.33.
  EXPECT_EQ(mSijoittelu::Rivimäärä, 20);
  EXPECT_EQ(mPisteytys::Pistepaikat.size(), 31u);
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat[30].Jäljellä, 100.0f / 30);
}

TEST_F(Sijoittelu_lataus, sanasijoittelun_pohja) {
  // The numbers in the template point at the parts: (1) is Jag with sound 12 and its hint, (2) is
  // hund. The plain words har and en become given words, marked -1.
  Kohta k{u"Jag har en hund."_s, {{u"Jag"_s, 0, u"12"_s, u"minä"_s}, {u"hund"_s}}, u"(1) har en (2)."_s};
  k.alkukirjain = 0;
  ASSERT_TRUE(Lataa(Harjoitus({k}, u"Sanasijoittelu"_s)));
  const SijoitteluriviTietue& r = mSijoittelu::Rivit[1];
  ASSERT_EQ(r.Sanamäärä, 4);
  // Four words take six entries: the unused entry 0 and an empty one after the last word.
  ASSERT_EQ(r.Sanat.size(), 6u);
  const std::vector<std::pair<QString, std::int16_t>> odotus{{u"jag"_s, 0}, {u"har"_s, -1}, {u"en"_s, -1}, {u"hund"_s, 0}};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(r.Sanat[j].Teksti, odotus[j - 1].first) << j;
    EXPECT_EQ(r.Sanat[j].Kiinteä, odotus[j - 1].second) << j;
    EXPECT_EQ(r.Sanat[j].Oikea_paikka, j);
  }
  EXPECT_EQ(r.Sanat[1].Äänitunnus, 12);
  EXPECT_EQ(r.Sanat[1].Sanavihje, u"minä"_s);
  EXPECT_TRUE(r.Sanat[5].Teksti.isEmpty());
}

TEST_F(Sijoittelu_lataus, lausesijoittelu_kiinnittää_välimerkit) {
  ASSERT_TRUE(Lataa(Harjoitus({Lause()}, u"muu"_s)));
  const SijoitteluriviTietue& r = mSijoittelu::Rivit[1];
  ASSERT_EQ(r.Sanamäärä, 4);
  EXPECT_EQ(r.Sanat[4].Kiinteä, -1);
  // Paikkarivit counts from 0 and Sanat from 1, so entry 3 here is the same full stop as word 4 of
  // the row.
  EXPECT_EQ(mSijoittelu::Kohdat[1].Paikkarivit[3].Kiinteä, -1);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.Sanat[j].Kiinteä, 0) << j;
}

TEST_F(Sijoittelu_lataus, vaihtoehdot_suodatetaan_vain_lausesijoittelussa) {
  Kohta k{u"Jag har en hund."_s, {{u"Jag"_s, -1}, {u"har"_s}, {u"en hund"_s}}};
  // Jag is a given first word. The alternative that keeps it first survives with sound 3; the one
  // starting with Har is dropped, leaving entry 0 and one more.
  k.vaihtoehdot = {{u"Jag har en hund!"_s, 3}, {u"Har jag en hund?"_s, 4}};
  ASSERT_TRUE(Lataa(Harjoitus({k}, u"lausesijoittelu"_s)));
  ASSERT_EQ(mSijoittelu::Kohdat[1].Vaihtoehdot.size(), 2u);
  EXPECT_EQ(mSijoittelu::Kohdat[1].Vaihtoehdot[1].Äänitunnus, 3);
  ASSERT_TRUE(Lataa(Harjoitus({k}, u"muu"_s)));
  EXPECT_EQ(mSijoittelu::Kohdat[1].Vaihtoehdot.size(), 3u);
}

TEST_F(Sijoittelu_lataus, hylkää_sivuksi_kelpaamattoman_joukon) {
  struct Tapaus {
    const char* miksi;
    HarjoitusTiedostoTietue h;
  };
  // The template "a (3)" asks for a third part where the item has one, and 51 parts are one case
  // beyond what a line accepts.
  const std::vector<Tapaus> tapaukset{
      {"no item at all", Harjoitus({})},
      {"a slot that names no position", Harjoitus({Kohta{u"a b"_s, {{u"b"_s}}, u"a (3)"_s}}, u"sanasijoittelu"_s)},
      {"an empty template", Harjoitus({Kohta{u"a b"_s, {{u"b"_s}}, u""_s}}, u"sanasijoittelu"_s)},
      {"more words than a line holds", Harjoitus({Kohta{u"x"_s, std::vector<Osa>(51, Osa{u"x"_s})}})},
  };
  for (const Tapaus& t : tapaukset) {
    // A good set is loaded first so that Rivimäärä is 1; the later 0 then proves that this refusal
    // clears the rows, unlike the refusal of a wrong exercise type.
    ASSERT_TRUE(Lataa(Harjoitus({Lause()})));
    EXPECT_FALSE(Lataa(t.h)) << t.miksi;
    EXPECT_EQ(mSijoittelu::Rivimäärä, 0) << t.miksi;
    EXPECT_FALSE(mSijoittelu::Latausvirhe.isEmpty()) << t.miksi;
  }
}

TEST(Karsi_loppumerkki, taulukko) {
  // One final mark or digit goes at most, so "(2)" keeps its opening bracket and digit. Spaces are
  // trimmed before and after the cut, and a letter such as å stays.
  const std::vector<std::pair<QString, QString>> tapaukset{
      {u""_s, u""_s}, {u"a"_s, u"a"_s}, {u"1"_s, u""_s}, {u"hund,"_s, u"hund"_s}, {u"hund"_s, u"hund"_s},
      {u"  hund.  "_s, u"hund"_s}, {u"(2)"_s, u"(2"_s}, {u"!"_s, u""_s}, {u"Så"_s, u"Så"_s}, {u"hej !"_s, u"hej"_s}};
  for (const auto& [sisään, ulos] : tapaukset) EXPECT_EQ(mSijoittelu::Karsi_loppumerkki(sisään), ulos) << sisään.toStdString();
}

TEST(Odota, laskee_tikit_myös_ympäri_mentäessä) {
  // The clock starts 256 ticks below the 32-bit wrap. The first read is the start time, the third
  // wraps to 44, and the sixth is 500 past the start when subtracted unsigned.
  std::uint32_t kello = 0xFFFFFF00u;
  int lukuja = 0;
  mSijoittelu::Tikkilaskuri = [&] {
    ++lukuja;
    return kello += 100;
  };
  std::vector<std::int32_t> kuultu;
  mSijoittelu::Odotuksen_kuuntelija = [&](std::int32_t ms) { kuultu.push_back(ms); };
  mSijoittelu::Odota(0);
  EXPECT_EQ(lukuja, 0);
  mSijoittelu::Odota(500);
  // The start, then until 500 ms have passed across the wrap.
  EXPECT_EQ(lukuja, 6);
  EXPECT_EQ(kuultu, (std::vector<std::int32_t>{0, 500}));
  // Both hooks hold references to this test's locals, which would dangle if the hooks stayed
  // installed after it.
  mSijoittelu::Nollaa();
}

}  // namespace
