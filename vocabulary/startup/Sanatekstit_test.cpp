/*
 * Checks the text functions on short Swedish samples. The pure functions are called directly,
 * while the tests that need a vocabulary, settings or an exclusion list run on the Sorvantatesti
 * fixture, which they fill before the call.
 */
#include "vocabulary/startup/Sanatekstit.h"

#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Sorvantatesti.h"

namespace {

using namespace Qt::StringLiterals;

// A sentence, then the text expected with merkityt 0 and the text expected with -1.
struct Tähtitapaus {
  QString lause, ilman, merkityt;
};

class Tähtimerkit : public ::testing::TestWithParam<Tähtitapaus> {};

TEST_P(Tähtimerkit, poistaa_merkit_tai_poimii_merkityt) {
  EXPECT_EQ(MODULE1::Käsittele_tähtimerkit(GetParam().lause, 0), GetParam().ilman);
  EXPECT_EQ(MODULE1::Käsittele_tähtimerkit(GetParam().lause, -1), GetParam().merkityt);
}

// Two marked parts show the "..." joint, and one or three marks must empty both results. A
// sentence without marks stays whole in the first form and is empty in the second. Cases are named
// by index because a test name can't hold spaces or asterisks.
INSTANTIATE_TEST_SUITE_P(
    Lauseet, Tähtimerkit,
    ::testing::Values(Tähtitapaus{u"Jag har en *hund*."_s, u"Jag har en hund."_s, u"hund"_s},
                      Tähtitapaus{u"*Jag* har en *hund*."_s, u"Jag har en hund."_s, u"Jag...hund"_s},
                      Tähtitapaus{u"Jag har *en hund."_s, QString(), QString()},
                      Tähtitapaus{u"*Jag* har *en hund."_s, QString(), QString()},
                      Tähtitapaus{u"Jag har en hund."_s, u"Jag har en hund."_s, QString()}),
    [](const auto& info) { return "tapaus" + std::to_string(info.index); });

TEST(Sanatekstit, esiintymät_lasketaan_päällekkäisinäkin) {
  EXPECT_EQ(MODULE1::Etsi_esiintymät(u"Jag har en *hund*."_s, u"*"_s), 2);
  EXPECT_EQ(MODULE1::Etsi_esiintymät(u"aaa"_s, u"aa"_s), 2);
  EXPECT_EQ(MODULE1::Etsi_esiintymät(u"talo"_s, u"x"_s), 0);
}

TEST(Sanatekstit, merkin_poisto) {
  // The doubled comma leaves an empty part in the split, which adds nothing when joined.
  EXPECT_EQ(MODULE1::Poista_merkki(u"a,b,,c"_s, u","_s), u"abc"_s);
  EXPECT_EQ(MODULE1::Poista_merkki(u"abc"_s, u","_s), u"abc"_s);
}

TEST(Sanatekstit, fonttikoko_pienenee_portaittain) {
  // The sizes sit on both sides of each limit: 31 drops by 4 but 30 by 2, and 21 by 2 but 20 by 1.
  const std::pair<int, int> tapaukset[] = {{40, 36}, {31, 27}, {30, 28}, {25, 23}, {21, 19}, {20, 19}, {12, 11}};
  for (auto [koko, pienempi] : tapaukset) EXPECT_EQ(YLEISET::Pienennä_fonttikokoa(koko), pienempi) << koko;
}

TEST(Sanatekstit, jako_osiin) {
  QStringList osat;
  MODULE1::Jaa_osiin(u"a;b;;c"_s, osat, QString());
  EXPECT_EQ(osat, (QStringList{u"a"_s, u"b"_s, QString(), u"c"_s}));
  MODULE1::Jaa_osiin(u"   "_s, osat, u";"_s);
  EXPECT_EQ(osat, QStringList{QString()});
  // A two-character separator leaves its second character in the next part.
  MODULE1::Jaa_osiin(u"a\r\nb"_s, osat, u"\r\n"_s);
  EXPECT_EQ(osat, (QStringList{u"a"_s, u"\nb"_s}));
  // 20000 separators would give 20001 parts, so the list must stop at its limit.
  MODULE1::Jaa_osiin(QString(20000, u';'), osat, u";"_s);
  EXPECT_EQ(osat.size(), 10001);
}

class Sanateksti : public Sorvantatesti {};

TEST_F(Sanateksti, taivutusmuoto_pilkun_jälkeen_kun_asetus_on_päällä) {
  SanaTietue hund = Sana(u"hund"_s, u"koira"_s);
  // Padded with blanks, so the expected "hund, hunden" also shows that the form is trimmed.
  hund.Taivutus = u"hunden"_s.leftJustified(55);
  Aseta_sanasto({hund, Sana(u"katt"_s, u"kissa"_s)});
  EXPECT_EQ(MODULE1::Muodosta_sanateksti(1), u"hund"_s);
  GLOBAL::Perusasetukset.Taivutus = -1;
  EXPECT_EQ(MODULE1::Muodosta_sanateksti(1), u"hund, hunden"_s);
  // The setting is on, but this word has no inflected form, so no comma may follow it.
  EXPECT_EQ(MODULE1::Muodosta_sanateksti(2), u"katt"_s);
}

TEST_F(Sanateksti, alkusana_poistetaan_poikkeuslistan_mukaan) {
  Kirjoita_tekstitiedosto(u"Tehtavat/exclSWE.qor"_s, u"en\nett\n"_s);
  Startti::Lue_poikkeuslista();
  // The loaded list has a line break before its first line as well; without it "en" could not
  // match as a whole line.
  EXPECT_EQ(MODULE1::Poikkeuslista, u"\r\nen\r\nett\r\n"_s);
  EXPECT_EQ(MODULE1::Poista_alkusana(u"en hund"_s, 50), u"hund"_s);
  EXPECT_EQ(MODULE1::Poista_alkusana(u"En hund"_s, 50), u"hund"_s);
  // A listed word standing alone is kept, since removing it would leave nothing to show.
  EXPECT_EQ(MODULE1::Poista_alkusana(u"en"_s, 50), u"en"_s);
  // "ettan" only begins like the listed "ett", so it stays.
  EXPECT_EQ(MODULE1::Poista_alkusana(u"ettan hund"_s, 50), u"ettan hund"_s);
  EXPECT_EQ(MODULE1::Poista_alkusana(u"hundarna"_s, 4), u"hund"_s);
}

// No list file is written here; the load must leave the list empty, and leading words then stay.
TEST_F(Sanateksti, puuttuva_poikkeuslista_on_tyhjä) {
  Startti::Lue_poikkeuslista();
  EXPECT_TRUE(MODULE1::Poikkeuslista.isEmpty());
  EXPECT_EQ(MODULE1::Poista_alkusana(u"en hund"_s, 50), u"en hund"_s);
}

}  // namespace
