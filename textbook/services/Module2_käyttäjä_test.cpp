/*
 * Writes user records to a temporary users folder and reads them back through the shared record
 * mKirjautuminen::Käyttäjä. Each round trip fills that record, saves it, empties it and reads it
 * again, so that what is checked can only have come from the file.
 */
#include "engine/login/mKirjautuminen.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QDir>
#include <QFileInfo>

namespace {

using tarmelo4testi::Testi;

class Käyttäjätietue : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    // Made at the start, before any login.
    QDir().mkpath(kansio.file(QStringLiteral("users")));
  }
  // The file is named by the number computed from the user's name, with ".usr" after it.
  QString Tietueen_tiedosto(const QString& nimi) const {
    return kansio.file(QStringLiteral("users/") + mKirjautuminen::Laske_Tunnusluku(nimi) + QStringLiteral(".usr"));
  }
};

TEST_F(Käyttäjätietue, ANameWithoutARecordReadsNothing) {
  // A failed read must leave the shared record as it was, so it holds a recognisable name
  // beforehand.
  mKirjautuminen::Käyttäjä.Käyttäjänimi = QStringLiteral("entinen");
  EXPECT_FALSE(Module2::Lue_käyttäjä(QStringLiteral("Eeva Esimerkki")));
  EXPECT_EQ(mKirjautuminen::Käyttäjä.Käyttäjänimi, QStringLiteral("entinen"));
}

// A fresh install: the start makes the users folder the settings name (here
// the default beside the program), and the first user's record goes in.
TEST_F(Käyttäjätietue, OnAFreshInstallTheStartMakesTheUsersFolderAndANewUsersRecordComesBackWithItsSlots) {
  // Takes away the folder made in SetUp. Saving refuses to work without it, so the save below
  // succeeds only if reading the settings made it again.
  ASSERT_TRUE(QDir(kansio.file(QStringLiteral("users"))).removeRecursively());
  Module1::Lue_asetukset(true);
  ASSERT_TRUE(Module1::TallennusSallittu);
  const QString nimi = QStringLiteral("Eeva Esimerkki");
  mKirjautuminen::Alusta_käyttäjä(nimi, QStringLiteral("salasana"));
  // Slot 2 is the one Käyttäjän_paikka gives for "ruotsi".
  mKirjautuminen::Käyttäjä.Kirjatiedostot[2] = {QStringLiteral("ABCDE.FGH"), QStringLiteral("Ruotsi\\")};
  ASSERT_TRUE(Module2::Tallenna_käyttäjä(nimi));
  EXPECT_TRUE(QFileInfo(Tietueen_tiedosto(nimi)).isFile());
  // The record stays in its stored form: pairs enciphered, password one-way.
  EXPECT_EQ(mKirjautuminen::Käyttäjä.Tiedostoparit_salattu, -1);
  // The password must not be readable in the file's bytes.
  EXPECT_FALSE(kansio.read(QStringLiteral("users/") + mKirjautuminen::Laske_Tunnusluku(nimi) + QStringLiteral(".usr"))
                   .contains("salasana"));

  mKirjautuminen::Käyttäjä = KäyttäjäTietue{};
  ASSERT_TRUE(Module2::Lue_käyttäjä(nimi));
  // Reading gives the file name back in plain form, although saving left the pairs enciphered.
  EXPECT_EQ(mKirjautuminen::Käyttäjä.Kirjatiedostot[2].Tiedosto, QStringLiteral("ABCDE.FGH"));
  EXPECT_TRUE(mKirjautuminen::Tunnukset_täsmäävät(nimi, QStringLiteral("salasana"), mKirjautuminen::Käyttäjä));
}

TEST_F(Käyttäjätietue, WritingTwiceScramblesOnce) {
  const QString nimi = QStringLiteral("Eeva");
  mKirjautuminen::Alusta_käyttäjä(nimi, QStringLiteral("salasana"));
  ASSERT_TRUE(Module2::Tallenna_käyttäjä(nimi));
  const KäyttäjäTietue ensin = mKirjautuminen::Käyttäjä;
  // Opens only the file pairs; the password stays in its one-way form. The second save must
  // encipher the pairs again but leave the password alone, or the records would differ and the
  // login check would fail.
  mKirjautuminen::Pura_tiedostoparit();
  ASSERT_TRUE(Module2::Tallenna_käyttäjä(nimi));
  EXPECT_EQ(mKirjautuminen::Käyttäjä, ensin);
  EXPECT_TRUE(mKirjautuminen::Tunnukset_täsmäävät(nimi, QStringLiteral("salasana"), mKirjautuminen::Käyttäjä));
}

TEST_F(Käyttäjätietue, ARecordOverALongerFileReadsBackAsWritten) {
  const QString nimi = QStringLiteral("Eeva");
  QDir().mkpath(kansio.file(QStringLiteral("users")));
  // Old content of 4000 bytes, so the test covers writing over a file whose leftover bytes could
  // disturb the reading.
  kansio.write(QStringLiteral("users/") + mKirjautuminen::Laske_Tunnusluku(nimi) + QStringLiteral(".usr"),
               QByteArray(4000, '\x07'));
  mKirjautuminen::Alusta_käyttäjä(nimi, QStringLiteral("uusi"));
  ASSERT_TRUE(Module2::Tallenna_käyttäjä(nimi));
  // Emptied so that the new password can match only through the file.
  mKirjautuminen::Käyttäjä = KäyttäjäTietue{};
  ASSERT_TRUE(Module2::Lue_käyttäjä(nimi));
  EXPECT_TRUE(mKirjautuminen::Tunnukset_täsmäävät(nimi, QStringLiteral("uusi"), mKirjautuminen::Käyttäjä));
}

}  // namespace
