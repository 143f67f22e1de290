// The sentence comparison: rows, marks, the aligned answer, missing words
// and the score, with the model's self-score where callers judge by it.
#include "engine/compare/mLausetarkastus.h"

#include "platform/testsupport/testhelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using testsupport::asciiTestName;

struct Lausetapaus {
  const char* nimi;
  QString malli;
  QString vastaus;
  // The marks and the aligned text end in a space because each row, the last one included, is
  // followed by one.
  QString merkit;
  QString kohdistettu;
  int pisteet;
  // Counted, not matched: "b b" against "a b" gives 0 although no answer word equals a, since both
  // sides have two words.
  int puuttuvia;
};

class Vertaa_lauseita_taulu : public testing::TestWithParam<Lausetapaus> {
protected:
  // Letter comparisons leave their word and colours in module-wide variables, so each case clears
  // them before the next one runs.
  void TearDown() override { mLausetarkastus::Nollaa(); }
};

TEST_P(Vertaa_lauseita_taulu, merkitsee_ja_pisteyttää) {
  const Lausetapaus& t = GetParam();
  // Filled beforehand so that a case fails if the comparison appends to the outputs or leaves them
  // alone instead of replacing them. The -1 below serves the same end, as a count from max(0, ...)
  // can't be negative.
  QString merkit = u"vanha"_s, kohdistettu = u"vanha"_s;
  std::int16_t puuttuvia = -1;
  EXPECT_EQ(mLausetarkastus::Vertaa_lauseita(t.malli, t.vastaus, merkit, kohdistettu, puuttuvia), t.pisteet);
  EXPECT_EQ(merkit, t.merkit);
  EXPECT_EQ(kohdistettu, t.kohdistettu);
  EXPECT_EQ(puuttuvia, t.puuttuvia);
  // The mark at index x belongs to the character at index x, which holds only if both texts grow
  // together, stars and separating spaces included.
  EXPECT_EQ(merkit.size(), kohdistettu.size());
}

// Each row averages its letters (V 100, K 50, P -20), rounds a half to even, and the rows are
// added. "Kaff*" is (4 * 100 - 20) / 5 = 76, likewise "varm*", and "är" 100, so 252. "abcx" as
// KKKP is 130 / 4 = 32.5, rounded to 32, less 20 for the star row: 12. "aqqq" as KPPP is -2.5,
// rounded to -2, so -22. With "hxxx hunx", hxxx first takes hund at 70, hunx rates 290 and
// displaces it, and hxxx ends as an extra word: -20 + 32 = 12.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Vertaa_lauseita_taulu,
    testing::Values(
        Lausetapaus{"sama_lause", u"Jag heter Anna"_s, u"Jag heter Anna"_s, u"VVV VVVVV VVVV "_s,
                    u"Jag heter Anna "_s, 300, 0},
        Lausetapaus{"välilyönnit_eivät_muuta_mitään", u"Jag heter Anna"_s, u"  Jag   heter Anna  "_s,
                    u"VVV VVVVV VVVV "_s, u"Jag heter Anna "_s, 300, 0},
        Lausetapaus{"mallin_loppuväli_on_puuttuva_sana", u"a b "_s, u"a b"_s, u"V V P "_s, u"a b * "_s, 180, 1},
        Lausetapaus{"pieni_alkukirjain_ja_puuttuva_kirjain", u"Jag heter Anna"_s, u"jag heter Ana"_s,
                    u"PVV VVVVV VVP "_s, u"jag heter Ana "_s, 220, 0},
        Lausetapaus{"sana_muualla_ja_puuttuva_sana", u"Jag heter Anna"_s, u"Jag Anna"_s, u"VVV P KKKK "_s,
                    u"Jag * Anna "_s, 130, 1},
        Lausetapaus{"toistettu_sana_on_ylimääräinen", u"a b"_s, u"b b"_s, u"K P "_s, u"b b "_s, 30, 0},
        Lausetapaus{"tyhjä_vastaus", u"a b c"_s, QString(), u"P P P "_s, u"* * * "_s, -60, 3},
        Lausetapaus{"tyhjä_malli_ja_vastaus", QString(), QString(), u"P "_s, u"* "_s, -20, 1},
        Lausetapaus{"kaksi_puuttuvaa_lopussa", u"a b c"_s, u"a"_s, u"V P P "_s, u"a * * "_s, 60, 2},
        Lausetapaus{"puuttuvat_rivien_väliin", u"a b c d e"_s, u"a c e"_s, u"V P K K P "_s, u"a * c e * "_s,
                    160, 2},
        Lausetapaus{"liikaa_sanoja_ei_tähtiä", u"a b"_s, u"a b c d"_s, u"V V P P "_s, u"a b c d "_s, 160, 0},
        Lausetapaus{"liian_pitkä_sana_saa_tähden", u"talo"_s, u"taloo"_s, u"VVVVPP "_s, u"taloo* "_s, 60, 0},
        Lausetapaus{"samankaltainen_sana_muualla_pyöristyy_parilliseen", u"zz abcd"_s, u"abcx"_s, u"P KKKP "_s,
                    u"* abcx "_s, 12, 1},
        Lausetapaus{"negatiivinen_puolikas_pyöristyy_parilliseen", u"zz abcd"_s, u"aqqq"_s, u"P KPPP "_s,
                    u"* aqqq "_s, -22, 1},
        Lausetapaus{"parempi_pari_vie_mallisanan", u"hund"_s, u"hxxx hunx"_s, u"PPPP KKKP "_s,
                    u"hxxx hunx "_s, 12, 0},
        // A second word that suits the model word as well leaves the pair
        // made by the first alone.
        Lausetapaus{"vain_ensimmäinen_parempi_vie_mallisanan", u"hund"_s, u"hxxx hunx hunz"_s,
                    u"PPPP KKKP PPPP "_s, u"hxxx hunx hunz "_s, -8, 0},
        // A right beginning of a word in its place is no whole word; a word
        // cut short with a wrong letter, or standing elsewhere, keeps its
        // marks and points ("Ana" above). A word that lacks only the
        // punctuation after it is whole: the gap-fill near miss, model
        // "Jag heter Anna.", typed "jag heter Anna", is 260 of 300.
        Lausetapaus{"kesken_jääneet_sanat_saavat_tähden", u"Kaffet är varmt"_s, u"Kaff är varm"_s,
                    u"VVVVP VV VVVVP "_s, u"Kaff* är varm* "_s, 252, 0},
        Lausetapaus{"vain_loppupiste_puuttuu", u"Jag heter Anna."_s, u"jag heter Anna"_s, u"PVV VVVVV VVVV "_s,
                    u"jag heter Anna "_s, 260, 0},
        Lausetapaus{"kesken_jäänyt_sana_ennen_pistettä_saa_tähden", u"Kaffet är varmt."_s, u"Kaff är varm"_s,
                    u"VVVVP VV VVVVP "_s, u"Kaff* är varm* "_s, 252, 0},
        Lausetapaus{"vain_pilkku_puuttuu", u"Ja, jag heter Anna."_s, u"Ja jag heter Anna"_s,
                    u"VV VVV VVVVV VVVV "_s, u"Ja jag heter Anna "_s, 400, 0},
        Lausetapaus{"kesken_jäänyt_pääte_saa_tähden", u"Flickan läser boken"_s, u"Flickan läser bok"_s,
                    u"VVVVVVV VVVVV VVVP "_s, u"Flickan läser bok* "_s, 270, 0},
        Lausetapaus{"kesken_jäänyt_sana_muualla_ei_saa_tähteä", u"a Kaffet"_s, u"Kaff"_s, u"P KKKK "_s,
                    u"* Kaff "_s, 30, 1},
        Lausetapaus{"välimerkit_ovat_kirjaimia", u"Hej då"_s, u"Hej då!"_s, u"VVV VVPP "_s, u"Hej då!* "_s, 140,
                    0},
        Lausetapaus{"ääkköset_eivät_taivu", u"Där är hon"_s, u"Dar ar hon"_s, u"VPV PV VVV "_s,
                    u"Dar ar hon "_s, 200, 0}),
    [](const testing::TestParamInfo<Lausetapaus>& i) { return asciiTestName(i.param.nimi); });

TEST(Vertaa_lauseita, malli_itseään_vastaan) {
  EXPECT_EQ(mLausetarkastus::Vertaa_lauseita(u"Jag heter Anna"_s, u"Jag heter Anna"_s), 300);
  EXPECT_EQ(mLausetarkastus::Vertaa_lauseita(u"Jag heter Anna."_s, u"Jag heter Anna."_s), 300);
  EXPECT_EQ(mLausetarkastus::Vertaa_lauseita(u"Ja, jag heter Anna."_s, u"Ja, jag heter Anna."_s), 400);
  // The model keeps its trailing space as an empty third word while the answer is trimmed to two,
  // so a star row costs 20: 100 + 100 - 20. A model's self-score is therefore not simply 100 per
  // visible word.
  EXPECT_EQ(mLausetarkastus::Vertaa_lauseita(u"a b "_s, u"a b "_s), 180);
  mLausetarkastus::Nollaa();
}

TEST(Vertaa_lauseita, pisteet_pysyvät_16_bitin_rajoissa) {
  QStringList sanat;
  for (int i = 0; i < 400; ++i) sanat << u"ord"_s;
  const QString pitkä = sanat.join(u' ');
  // 400 right words add up to 40000, which is held at the upper limit instead of wrapping to a
  // negative score.
  EXPECT_EQ(mLausetarkastus::Vertaa_lauseita(pitkä, pitkä), 32767);
  // Replacing each pair of x by an x and a space gives 2000 one-letter words; none resembles a, so
  // each costs 20 and the sum of -40000 is held at the lower limit.
  EXPECT_EQ(mLausetarkastus::Vertaa_lauseita(u"a"_s, QString(4000, u'x').replace(u"xx"_s, u"x "_s)), -32768);
  mLausetarkastus::Nollaa();
}

}  // namespace
