/*
 * Checks the loading of answer-variant groups and the two lookups over them. The fixture writes a
 * small group file and loads it through Startti::Lue_vastinesanat into globals that the tests then
 * read; a test needing other groups loads its own text over them. The crossword tests also clear
 * the shared group, since it outlives a load.
 */
#include "vocabulary/startup/Vastineet.h"

#include "vocabulary/startup/Sorvantatesti.h"

namespace {

using namespace Qt::StringLiterals;

class Vastineet : public Sorvantatesti {
protected:
  void Lue(const QString& teksti) {
    Kirjoita_tekstitiedosto(u"Tehtavat/diffSWE.qor"_s, teksti);
    Startti::Lue_vastinesanat();
  }
  void SetUp() override {
    Sorvantatesti::SetUp();
    // Three word groups, the separator, one sentence group, and an empty group from the final line
    // end.
    Lue(u"grey;gray\nxbc;ayc;abc\n;färg;färj;\n::\nI don't know;I do not know\n"_s);
  }
  // Takes copies because the check rewrites its arguments in sentence mode.
  static bool Sopii(QString vastaus, QString malli, std::int16_t tila) {
    return DISKFILE::Tarkista_vastinesanat(vastaus, malli, tila) == -1;
  }
};

TEST_F(Vastineet, ryhmät_saavat_erottimet_ja_raja_jää_erottimen_kohdalle) {
  EXPECT_EQ(DISKFILE::Vastineraja, 3);
  ASSERT_EQ(DISKFILE::Vastineryhmät.size(), 5);
  EXPECT_EQ(DISKFILE::Vastineryhmät[0], u";grey;gray;"_s);
  EXPECT_EQ(DISKFILE::Vastineryhmät[2], u";färg;färj;"_s);
  // The empty line after the final line end is an empty group.
  EXPECT_EQ(DISKFILE::Vastineryhmät[4], u";;"_s);
}

TEST_F(Vastineet, sanat_ja_lauseet_haetaan_omista_ryhmistään) {
  EXPECT_TRUE(Sopii(u"gray"_s, u"grey"_s, 1));
  EXPECT_FALSE(Sopii(u"Gray"_s, u"grey"_s, 1));
  EXPECT_FALSE(Sopii(u"gray"_s, u"grey"_s, 2));
  EXPECT_TRUE(Sopii(u"I do not know"_s, u"I don't know"_s, 2));
  EXPECT_FALSE(Sopii(u"I do not know"_s, u"I don't know"_s, 1));
}

TEST_F(Vastineet, lauseesta_poistetaan_pilkut_myös_kutsujan_muuttujasta) {
  QString vastaus = u" I do not, know "_s;
  QString malli = u"I don't know"_s;
  EXPECT_EQ(DISKFILE::Tarkista_vastinesanat(vastaus, malli, 2), -1);
  EXPECT_EQ(vastaus, u"I do not know"_s);
}

TEST_F(Vastineet, välilyönti_erottimen_jälkeen_estää_osuman) {
  // Without "::" this is a sentence group, so mode 2 does search it; it holds "; gray;" and not
  // ";gray;".
  Lue(u"grey; gray\n"_s);
  EXPECT_FALSE(Sopii(u"gray"_s, u"grey"_s, 2));
}

TEST_F(Vastineet, ilman_erotinta_kaikki_ryhmät_ovat_lauseryhmiä) {
  Lue(u"grey;gray\n"_s);
  EXPECT_EQ(DISKFILE::Vastineraja, 0);
  EXPECT_FALSE(Sopii(u"gray"_s, u"grey"_s, 1));
  EXPECT_TRUE(Sopii(u"gray"_s, u"grey"_s, 2));
  EXPECT_EQ(MODULE1::Merkitse_vaihtelevat_kirjaimet(u"grey"_s), QString());
}

TEST_F(Vastineet, puuttuva_tiedosto_lopettaa_ohjelman) {
  QFile::remove(kansio.file(u"Tehtavat/diffSWE.qor"_s));
  testsupport::boxes().expect(platform::msgbox::Ok, u"puuttuu tiedosto: diffSWE.qor"_s);
  EXPECT_EQ(testsupport::exitCodeOf([] { Startti::Lue_vastinesanat(); }), 1);
}

struct Ristikkotapaus {
  QString sana, kuvio;
};

class Ristikkomerkintä : public Vastineet, public ::testing::WithParamInterface<Ristikkotapaus> {};

TEST_P(Ristikkomerkintä, tähti_kirjaimiin_joissa_muodot_eroavat) {
  // A group left by grey would be used for abc too; its four-letter forms are no variants of a
  // three-letter word, and the result would be empty.
  MODULE1::Ristikon_vastineryhmä.clear();
  EXPECT_EQ(MODULE1::Merkitse_vaihtelevat_kirjaimet(GetParam().sana), GetParam().kuvio);
}

// Grey keeps its capital because the first pass stars the word as written. In färg only the last
// letter differs from färj.
INSTANTIATE_TEST_SUITE_P(Sanat, Ristikkomerkintä,
                         ::testing::Values(Ristikkotapaus{u"grey"_s, u"gr*y"_s}, Ristikkotapaus{u"Grey"_s, u"Gr*y"_s},
                                           // every letter occurs in some variant: the second pass
                                           Ristikkotapaus{u"abc"_s, u"**c"_s},
                                           Ristikkotapaus{u"färg"_s, u"fär*"_s},
                                           // in no group
                                           Ristikkotapaus{u"talo"_s, QString()}),
                         [](const auto& info) { return "tapaus" + std::to_string(info.index); });

TEST_F(Vastineet, ristikon_oma_ryhmä_ohittaa_haun) {
  Lue(u"grey;gray\n;talo;tala;\n::\n"_s);
  MODULE1::Ristikon_vastineryhmä = u";talo;tala;"_s;
  EXPECT_EQ(MODULE1::Merkitse_vaihtelevat_kirjaimet(u"talo"_s), u"tal*"_s);
  // Left in place, ;talo;tala; would be used for grey as well, and the g, first in neither form,
  // would give *rey.
  MODULE1::Ristikon_vastineryhmä.clear();
  EXPECT_EQ(MODULE1::Merkitse_vaihtelevat_kirjaimet(u"grey"_s), u"gr*y"_s);
  EXPECT_EQ(MODULE1::Ristikon_vastineryhmä, u";grey;gray;"_s);
}

TEST_F(Vastineet, eri_pituinen_muoto_ei_ole_muunnelma) {
  // The form taloa has five letters against four, so no variant is left and nothing is starred.
  Lue(u"talo;taloa\n::\n"_s);
  EXPECT_EQ(MODULE1::Merkitse_vaihtelevat_kirjaimet(u"talo"_s), QString());
}

}  // namespace
