// A pupil record that cannot be read (empty, or cut short): the pupil is
// told in Finnish, and nothing new is written because of it; nor by an
// emptied name.
#include "engine/login/windows/kirjautumistesti.h"
#include "platform/files/paths.h"
#include "platform/testsupport/foldertree.h"

using namespace Qt::StringLiterals;

namespace {

// The bytes left of the record: 0 is an empty file.
class Vioittunut_tietue : public Kirjautumistesti, public ::testing::WithParamInterface<int> {};

TEST_P(Vioittunut_tietue, AnUnreadableRecordIsToldOnceAndWritesNothing) {
  {
    Luo_oppilas(u"Aino Aalto"_s, u"kissa"_s);
    Luo_oppilas(u"Lauri Lind"_s, u"kissa"_s);
    const QString tietue = mKirjautuminen::Käyttäjätiedoston_polku(u"Aino Aalto"_s);
    QFile f(platform::resolvePath(tietue));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(GetParam()));
    f.close();
    const testsupport::FolderTree ennen = testsupport::readFolderTree(kansio.file(u"Users"_s));

    frmKirjautuminen& w = Avaa();
    testsupport::boxes().expect(platform::msgbox::Ok, u"Virhe käyttäjärekisterissä."_s);
    Kirjoita(w.txtNimi, u"Aino Aalto"_s);
    Kirjoita(w.txtSalasana, u"kissa"_s);
    EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
    if (!testsupport::boxes().shown().empty())
      EXPECT_TRUE(testsupport::boxes().lastPrompt().contains(u"\"Aino Aalto\""_s))
          << testsupport::boxes().lastPrompt().toStdString();
    EXPECT_FALSE(w.btnOK.Enabled());

    // Another pupil's name next: nothing new in the register.
    w.txtNimi.setText(QString());
    Kirjoita(w.txtNimi, u"Lauri Lind"_s);
    EXPECT_EQ(testsupport::treeDifferences(ennen, testsupport::readFolderTree(kansio.file(u"Users"_s))), QString());
    EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Tyhjä_ja_katkaistu, Vioittunut_tietue, ::testing::Values(0, 40),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 0 ? "ZeroLength" : "CutShort");
                         });

}  // namespace

namespace {

// A name and password typed and the name then emptied: an empty name is no
// pupil, whatever record the window holds.
TEST_F(Kirjautumistesti, AnEmptiedNameMakesNoPupil) {
  Luo_oppilas(u"Lauri Lind"_s, u"kissa"_s);
  const testsupport::FolderTree ennen = testsupport::readFolderTree(kansio.file(u"Users"_s));
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"Uusi Nimi"_s);
  Kirjoita(w.txtSalasana, u"koira"_s);
  w.txtNimi.setText(QString());
  EXPECT_EQ(testsupport::treeDifferences(ennen, testsupport::readFolderTree(kansio.file(u"Users"_s))), QString());
  EXPECT_EQ(w.Tila, 3);
}

}  // namespace
