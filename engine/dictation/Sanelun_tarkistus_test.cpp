// The dictation's clean-up and marking routines.
#include "engine/dictation/Sanelun_tarkistus.h"

#include "engine/compare/mLausetarkastus.h"
#include "platform/testsupport/testhelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace Sanelun_tarkistus;
using testsupport::asciiTestName;

constexpr std::int32_t G = Väri_oikein, Y = Väri_lähes, R = Väri_väärin;

// Lays the texts out as the marking code expects them: bounds 0 to n, element 0 left empty and the
// texts from 1 on. An empty list leaves just element 0, which counts as no alternatives.
Vaihtoehtolista Vaihtoehdot(const QStringList& tekstit) {
  Vaihtoehtolista v;
  v.Mitoita(0, static_cast<int>(tekstit.size()));
  for (int i = 0; i < tekstit.size(); ++i) v[i + 1].Teksti = tekstit[i];
  return v;
}

TEST(Korjaa_loppumerkki, mallin_loppumerkki) {
  // Each case is model, answer and expected result. A lone mark is swapped for the model's, an
  // empty answer stays empty instead of becoming "!", and an empty model adds nothing.
  const std::vector<std::tuple<QString, QString, QString>> tapaukset{
      {u"Hej!"_s, u"Hej..."_s, u"Hej!"_s}, {u"Hej!"_s, u"?"_s, u"!"_s},      {u"Hej!"_s, u"!"_s, u"!"_s},
      {u"Hej!"_s, QString(), QString()},   {u"Hej."_s, u"Hej"_s, u"Hej."_s}, {u"Hej!"_s, u"Hej?!"_s, u"Hej!"_s},
      {QString(), u"Hej"_s, u"Hej"_s}};
  for (const auto& [malli, vastaus, odotettu] : tapaukset)
    EXPECT_EQ(Korjaa_loppumerkki(malli, vastaus), odotettu) << vastaus.toStdString();
}

TEST(Korjaa_tuplavälit, välijonot_yhdeksi) {
  // Outer runs shrink to one space too; nothing is trimmed.
  EXPECT_EQ(Korjaa_tuplavälit(u"  a   b "_s), u" a b "_s);
  EXPECT_EQ(Korjaa_tuplavälit(u"a b"_s), u"a b"_s);
}

TEST(Korjaa_hipsut, heittomerkit_tavallisiksi) {
  EXPECT_EQ(Korjaa_hipsut(u"it\u00B4s `a` \u2018b\u2019"_s), u"it's 'a' 'b'"_s);
}

TEST(poista_välimerkit, kuusi_merkkiä) { EXPECT_EQ(poista_välimerkit(u"Ja, nej. Va?! x:y;"_s), u"Ja nej Va xy"_s); }

TEST(Vaihtoehdot, hyväksytyt_lauseet) {
  EXPECT_EQ(Tarkista_synonyymilauseet({}, u"Malli"_s), QStringList{u"Malli"_s});
  // An empty first alternative hides the filled second one, so the model stands alone.
  EXPECT_EQ(Tarkista_synonyymilauseet(Vaihtoehdot({QString(), u"toinen"_s}), u"Malli"_s), QStringList{u"Malli"_s});
  // The alternatives come back untrimmed, here with the spaces around "kaksi".
  EXPECT_EQ(Tarkista_synonyymilauseet(Vaihtoehdot({u"yksi"_s, u" kaksi "_s}), u"Malli"_s),
            (QStringList{u"Malli"_s, u"yksi"_s, u" kaksi "_s}));
  EXPECT_FALSE(Vaihtoehtolauseet({}, u"Malli"_s).has_value());
}

TEST(Sana_Kelpaa_Muuten, trimmattu_vaihtoehto_tarkasti) {
  const Vaihtoehtolista v = Vaihtoehdot({u" hus "_s});
  EXPECT_TRUE(Sana_Kelpaa_Muuten(v, u"hus"_s));
  EXPECT_FALSE(Sana_Kelpaa_Muuten(v, u"Hus"_s));
  // Just the stored alternative is trimmed, so a space typed before the word makes it fail.
  EXPECT_FALSE(Sana_Kelpaa_Muuten(v, u" hus"_s));
  EXPECT_FALSE(Sana_Kelpaa_Muuten({}, u"hus"_s));
  EXPECT_FALSE(Sana_Kelpaa_Muuten(Vaihtoehdot({QString(), u"hus"_s}), u"hus"_s));
}

TEST(Tulosta_Palaute_Näytölle, merkkien_värit) {
  // The closing space is dropped, leaving ten characters. The space at index 3 stays green after
  // "Jag" and the one at index 5 stays red after the star, since a space in the marks changes no
  // colour.
  EXPECT_EQ(Tulosta_Palaute_Näytölle(u"Jag * Anna "_s, u"VVV P KKKK "_s),
            (Värillinen_teksti{u"Jag * Anna"_s, {G, G, G, G, R, R, Y, Y, Y, Y}}));
  // A comma is black, and so is the space after it.
  EXPECT_EQ(Tulosta_Palaute_Näytölle(u"a, b "_s, u"VV V "_s), (Värillinen_teksti{u"a, b"_s, {G, 0, 0, G}}));
  // The third argument replaces green for "V"; "P" keeps its own red.
  EXPECT_EQ(Tulosta_Palaute_Näytölle(u"ja "_s, u"VP "_s, 0xFFFFFF), (Värillinen_teksti{u"ja"_s, {0xFFFFFF, R}}));
  EXPECT_EQ(Tulosta_Palaute_Näytölle(QString(), QString()), Värillinen_teksti{});
}

// The box holds the pupil's words without the space the comparison puts
// after the last one: End, or a letter typed behind the marked answer,
// goes on with that word.
TEST(Tulosta_Palaute_Näytölle, viimeisen_sanan_perään_ei_jää_väliä) {
  QString merkit, kohdistettu;
  std::int16_t puuttuvia = 0;
  // The comparison writes its marks and the aligned text into the arguments, and both go straight
  // on to the display, so this checks the two routines together.
  mLausetarkastus::Vertaa_lauseita(u"Flickan läser boken"_s, u"Flickan läser bok"_s, merkit, kohdistettu, puuttuvia);
  const Värillinen_teksti näyttö = Tulosta_Palaute_Näytölle(kohdistettu, merkit);
  EXPECT_EQ(näyttö.Teksti, u"Flickan läser bok*"_s);
  EXPECT_EQ(näyttö.Värit.size(), std::size_t(näyttö.Teksti.size()));
  EXPECT_EQ(näyttö.Värit.back(), Väri_väärin);
  mLausetarkastus::Nollaa();
}

struct Sanatapaus {
  const char* nimi;
  QString malli;
  QString vastaus;
  QStringList vaihtoehdot;
  bool oikein;
  Värillinen_teksti näyttö;
};

class Tarkista_sana_taulu : public testing::TestWithParam<Sanatapaus> {
protected:
  // Tarkista_sana leaves letter colours in the shared state of mLausetarkastus, so it is reset
  // after each case.
  void TearDown() override { mLausetarkastus::Nollaa(); }
};

TEST_P(Tarkista_sana_taulu, ratkaisee_ja_värittää) {
  const Sanatapaus& t = GetParam();
  // Colours of an earlier comparison must not leak into this one.
  mLausetarkastus::Vertaa_sanoja(u"xy"_s, u"xy"_s, 2);
  const Sanan_tarkistus tulos = Tarkista_sana(t.malli, t.vastaus, Vaihtoehdot(t.vaihtoehdot));
  EXPECT_EQ(tulos.Oikein, t.oikein);
  EXPECT_EQ(tulos.Näyttö, t.näyttö);
}

// In "kat ten" the wrong space is red and becomes "_", and the right letters that follow one place
// late get Väri_lähes. "auto" is accepted as an alternative, so the field shows the model "bil" in
// green. With the empty model the three reds show that colours left by the comparison of "xy" are
// not used. GoogleTest takes just ASCII letters, digits and underscores in case names, hence the
// conversion of the Finnish ones.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Tarkista_sana_taulu,
    testing::Values(
        Sanatapaus{"pieni_alkukirjain_ei_ratkaise", u"hus"_s, u"Hus"_s, {}, true, {u"hus"_s, {G, G, G}}},
        Sanatapaus{"iso_alkukirjain_ratkaisee", u"Anna"_s, u"anna"_s, {}, false, {u"anna"_s, {R, G, G, G}}},
        Sanatapaus{"väärä_väli_alaviivaksi", u"katten"_s, u"kat ten"_s, {}, false,
                   {u"kat_ten"_s, {G, G, G, R, Y, Y, Y}}},
        Sanatapaus{"lyhyt_vastaus_saa_tähden", u"katten"_s, u"katt"_s, {}, false, {u"katt*"_s, {G, G, G, G, R}}},
        Sanatapaus{"vaihtoehto_kelpaa", u"bil"_s, u"auto"_s, {u" auto "_s}, true, {u"bil"_s, {G, G, G}}},
        Sanatapaus{"tyhjä_malli_kaikki_väärin", QString(), u"abc"_s, {}, false, {u"abc"_s, {R, R, R}}}),
    [](const testing::TestParamInfo<Sanatapaus>& i) { return asciiTestName(i.param.nimi); });

}  // namespace
