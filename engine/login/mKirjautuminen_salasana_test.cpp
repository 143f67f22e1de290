// The password's one-way form: salted, slow, 20 printable characters; the
// older form still verifies and is rewritten at the next login.
#include "engine/login/Vanhan_muodon_oppilas.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"

#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/shell/mAsetukset.h"
#include "platform/files/records.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace {

using namespace mKirjautuminen;
using namespace Qt::StringLiterals;

class Salasanat : public ::testing::Test {
protected:
  void SetUp() override { Unohda_salasanan_tarkistus(); }
  void TearDown() override { Unohda_salasanan_tarkistus(); }
};

TEST_F(Salasanat, TheSamePasswordTwiceGivesTwoFormsThatBothVerify) {
  const QString eka = Salasanan_muoto(u"kissa"_s), toka = Salasanan_muoto(u"kissa"_s);
  EXPECT_NE(eka, toka);
  // The salts differ, not only the hashes.
  EXPECT_NE(eka.mid(1, 8), toka.mid(1, 8));
  EXPECT_TRUE(Salasana_täsmää(eka, u"kissa"_s));
  EXPECT_TRUE(Salasana_täsmää(toka, u"kissa"_s));
}

TEST_F(Salasanat, TheFormFitsTheSmallestFieldAndIsRecognised) {
  const QRegularExpression tulostettava(u"^\\$[A-Za-z0-9+/]{19}$"_s);
  for (const QString& salasana : {QString(), u"kissa"_s, u"ÅÄÖ åäö"_s, QString(20, u'Z')}) {
    const QString muoto = Salasanan_muoto(salasana);
    EXPECT_EQ(muoto.size(), 20);
    EXPECT_TRUE(tulostettava.match(muoto).hasMatch()) << muoto.toStdString();
    EXPECT_TRUE(On_salasanan_muoto(muoto));
    EXPECT_FALSE(On_vanha_salasanan_muoto(muoto));
    EXPECT_TRUE(Salasana_täsmää(muoto, salasana));
  }
}

// Compared in capitals and trimmed, as the fields write and the older form
// compared.
TEST_F(Salasanat, CaseAndSurroundingBlanksDoNotCountInnerOnesDo) {
  const QString muoto = Salasanan_muoto(u"Kissa"_s);
  struct Tapaus {
    const char16_t* kirjoitettu;
    bool täsmää;
  };
  for (const Tapaus& t : {Tapaus{u"kissa", true}, {u"KISSA", true}, {u"  kIsSa ", true}, {u"kissat", false},
                          {u"kis sa", false}, {u"kiss", false}, {u"", false}, {u"koira", false}}) {
    EXPECT_EQ(Salasana_täsmää(muoto, QString::fromUtf16(t.kirjoitettu)), t.täsmää)
        << QString::fromUtf16(t.kirjoitettu).toStdString();
    EXPECT_EQ(Salasana_täsmää(vanha_muoto::Kissa, QString::fromUtf16(t.kirjoitettu)), t.täsmää)
        << QString::fromUtf16(t.kirjoitettu).toStdString();
  }
}

// The format and the work factor are those of every record already stored:
// a change of either would lock every pupil out.
TEST_F(Salasanat, FormatAndWorkFactorArePinned) {
  EXPECT_EQ(Salasanan_kierrokset, 2u);
  EXPECT_EQ(Salasanan_muisti, std::size_t{19} * 1024 * 1024);
  const QByteArray suola = QByteArray::fromHex("0102030405ff");
  const QString muoto = Salasanan_muoto_suolalla(u"kissa"_s, suola);
  EXPECT_EQ(muoto, u"$AQIDBAX/EV94E8yCYPY"_s);
  EXPECT_EQ(muoto, Salasanan_muoto_suolalla(u" KISSA "_s, suola));
  EXPECT_TRUE(Salasana_täsmää(u"$AQIDBAX/EV94E8yCYPY"_s, u"kissa"_s));
  EXPECT_THROW(Salasanan_muoto_suolalla(u"kissa"_s, suola.left(5)), platform::RuntimeError);
}

// Damaged stored forms fail cleanly for every password, the right one too.
TEST_F(Salasanat, DamagedFormsNeverVerify) {
  const QString hyvä = Salasanan_muoto(u"kissa"_s);
  QString väärä_tiiviste = hyvä;
  väärä_tiiviste[12] = väärä_tiiviste[12] == u'A' ? u'B' : u'A';
  QString väärä_suola = hyvä;
  väärä_suola[3] = väärä_suola[3] == u'A' ? u'B' : u'A';
  QString ylimääräiset_bitit = hyvä;  // the last character carries 4 bits and 2 zero bits
  ylimääräiset_bitit[19] = u'B';
  QString vanha_vieras = vanha_muoto::Kissa;
  vanha_vieras[5] = u'!';
  const QString tapaukset[] = {
      QString(),
      u"$"_s,
      hyvä.left(19),
      hyvä + u'A',
      u" "_s + hyvä.mid(1),
      u"%"_s + hyvä.mid(1),
      hyvä.left(10) + u'!' + hyvä.mid(11),
      hyvä.left(10) + u'ä' + hyvä.mid(11),
      hyvä.left(10) + u'=' + hyvä.mid(11),
      väärä_tiiviste,
      väärä_suola,
      ylimääräiset_bitit,
      QString(20, u' '),
      vanha_muoto::Kissa.left(19),
      vanha_muoto::Kissa + u'A',
      vanha_vieras,
      u"KISSA"_s,
  };
  for (const QString& muoto : tapaukset) {
    EXPECT_FALSE(Salasana_täsmää(muoto, u"kissa"_s)) << muoto.toStdString();
    EXPECT_FALSE(Salasana_täsmää(muoto, muoto)) << muoto.toStdString();
  }
  for (const QString& muoto : {hyvä.left(19), u"%"_s + hyvä.mid(1), ylimääräiset_bitit, vanha_vieras})
    EXPECT_FALSE(On_salasanan_muoto(muoto)) << muoto.toStdString();
}

TEST_F(Salasanat, TheOlderFormVerifiesAndIsRenewedOnlyWithItsPassword) {
  EXPECT_TRUE(On_salasanan_muoto(vanha_muoto::Kissa));
  EXPECT_TRUE(On_vanha_salasanan_muoto(vanha_muoto::Kissa));
  EXPECT_FALSE(Uudistettu_salasanan_muoto(vanha_muoto::Kissa, u"koira"_s));
  const std::optional<QString> uusi = Uudistettu_salasanan_muoto(vanha_muoto::Kissa, u" Kissa"_s);
  ASSERT_TRUE(uusi);
  EXPECT_FALSE(On_vanha_salasanan_muoto(*uusi));
  EXPECT_TRUE(Salasana_täsmää(*uusi, u"KISSA"_s));
  // The current form is not renewed again.
  EXPECT_FALSE(Uudistettu_salasanan_muoto(*uusi, u"kissa"_s));
}

// Typing checks the field at every change, and again when the field writes
// itself in capitals: one hash per typed text, whatever the order of checks.
TEST_F(Salasanat, ARepeatedCheckIsRememberedAndNeverConfused) {
  const QString a = Salasanan_muoto(u"kissa"_s), b = Salasanan_muoto(u"koira"_s);
  const std::int64_t alussa = Salasanan_tiivistyksiä();
  EXPECT_TRUE(Salasana_täsmää(a, u"kissa"_s));
  EXPECT_TRUE(Salasana_täsmää(a, u"KISSA"_s));
  EXPECT_TRUE(Salasana_täsmää(a, u" kissa"_s));
  EXPECT_EQ(Salasanan_tiivistyksiä() - alussa, 1);
  EXPECT_FALSE(Salasana_täsmää(a, u"koira"_s));
  EXPECT_FALSE(Salasana_täsmää(b, u"kissa"_s));
  EXPECT_TRUE(Salasana_täsmää(b, u"koira"_s));
  EXPECT_TRUE(Salasana_täsmää(a, u"kissa"_s));
  EXPECT_EQ(Salasanan_tiivistyksiä() - alussa, 5);
}

TEST_F(Salasanat, TheLoginCheckTakesSavedAndUnsavedRecords) {
  KäyttäjäTietue t;
  t.Käyttäjänimi = Sala_salasana(u"Anna"_s);
  t.Salasana = Salasanan_muoto(u"kissa"_s);
  t.Tunnukset_sotkettu = -1;
  EXPECT_TRUE(Tunnukset_täsmäävät(u"anna"_s, u"KISSA"_s, t));
  EXPECT_FALSE(Tunnukset_täsmäävät(u"Anna"_s, u"koira"_s, t));
  EXPECT_FALSE(Tunnukset_täsmäävät(u"Anni"_s, u"kissa"_s, t));
  t.Salasana = vanha_muoto::Kissa;
  EXPECT_TRUE(Tunnukset_täsmäävät(u"Anna"_s, u" kissa "_s, t));
  EXPECT_FALSE(Tunnukset_täsmäävät(u"Anna"_s, u"koira"_s, t));
  // A saved record whose field holds no form lets nobody in.
  t.Salasana = u"KISSA"_s;
  EXPECT_FALSE(Tunnukset_täsmäävät(u"Anna"_s, u"kissa"_s, t));
  // A record set up but never saved holds both plain.
  KäyttäjäTietue uusi;
  uusi.Käyttäjänimi = u"Anna"_s;
  uusi.Salasana = u"kissa"_s;
  EXPECT_TRUE(Tunnukset_täsmäävät(u"ANNA"_s, u" Kissa"_s, uusi));
  EXPECT_FALSE(Tunnukset_täsmäävät(u"ANNA"_s, u"Koira"_s, uusi));
}

class Vanha_tietue : public ::testing::Test {
protected:
  void SetUp() override {
    Nollaa_kaikki();
    QDir().mkpath(kansio.file(u"Users"_s));
    mAsetukset::Kansiot.Users = kansio.programPath() + u"Users\\"_s;
    mAsetukset::Tuotevakiot.Kohdekieli = u"ruotsi"_s;
    mAsetukset::Tuotevakiot.Kirjanumero = u"3"_s;
    mAsetukset::Tuotevakiot.Kieli_indeksi = Kielisarake::Ruotsi;
    mAsetukset::IniAsetukset.Rekisteri = 1;
    Kytke_palvelut();
    vanha_muoto::Luo_oppilas(u"Anna"_s);
  }
  void TearDown() override { Nollaa_kaikki(); }
  static void Nollaa_kaikki() {
    mAsetukset::Nollaa();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    Pisteytyksen_palvelut::Nollaa();
  }
  testsupport::TempFolder kansio;
};

TEST_F(Vanha_tietue, ALoginRewritesTheRecordInTheCurrentFormAndKeepsTheRestInMemory) {
  ASSERT_TRUE(Lue_käyttäjä(u"Anna"_s));
  const KäyttäjäTietue luettu = Käyttäjä;
  EXPECT_TRUE(Uudista_käyttäjän_salasana(u"anna"_s, u"Kissa"_s));
  const QString muoto = vanha_muoto::Tietueen_muoto(u"Anna"_s);
  EXPECT_FALSE(On_vanha_salasanan_muoto(muoto));
  EXPECT_TRUE(Salasana_täsmää(muoto, u"kissa"_s));
  EXPECT_EQ(Käyttäjä.Salasana, muoto);
  KäyttäjäTietue muu = Käyttäjä;
  muu.Salasana = luettu.Salasana;
  EXPECT_EQ(muu, luettu);  // the pairs stay plain, the name scrambled
  // The rest of the file is the record as it was.
  ASSERT_TRUE(Lue_käyttäjä(u"Anna"_s));
  EXPECT_EQ(Käyttäjä.Vihkotiedostot, luettu.Vihkotiedostot);
  // Done once: the next login finds the current form.
  EXPECT_FALSE(Uudista_käyttäjän_salasana(u"Anna"_s, u"kissa"_s));
  EXPECT_EQ(vanha_muoto::Tietueen_muoto(u"Anna"_s), muoto);
}

TEST_F(Vanha_tietue, OnlyTheRightPupilAndPasswordRewriteIt) {
  ASSERT_TRUE(Lue_käyttäjä(u"Anna"_s));
  EXPECT_FALSE(Uudista_käyttäjän_salasana(u"Anna"_s, u"koira"_s));
  EXPECT_FALSE(Uudista_käyttäjän_salasana(u"Anni"_s, u"kissa"_s));
  EXPECT_EQ(vanha_muoto::Tietueen_muoto(u"Anna"_s), vanha_muoto::Kissa);
  EXPECT_EQ(Käyttäjä.Salasana, vanha_muoto::Kissa);
  // A record set up but never saved is not a stored record.
  ASSERT_TRUE(Alusta_käyttäjä(u"Anna"_s, u"kissa"_s));
  EXPECT_FALSE(Uudista_käyttäjän_salasana(u"Anna"_s, u"kissa"_s));
  EXPECT_EQ(vanha_muoto::Tietueen_muoto(u"Anna"_s), vanha_muoto::Kissa);
}

TEST_F(Vanha_tietue, AFailedWriteKeepsTheOlderFormEverywhere) {
  ASSERT_TRUE(Lue_käyttäjä(u"Anna"_s));
  const QString users = mAsetukset::Kansiot.Users;
  mAsetukset::Kansiot.Users = kansio.programPath() + u"EiKansiota\\"_s;
  EXPECT_FALSE(Uudista_käyttäjän_salasana(u"Anna"_s, u"kissa"_s));
  EXPECT_EQ(Käyttäjä.Salasana, vanha_muoto::Kissa);
  mAsetukset::Kansiot.Users = users;
  EXPECT_EQ(vanha_muoto::Tietueen_muoto(u"Anna"_s), vanha_muoto::Kissa);
}

// The results file takes the record's form at its next save, so both files
// hold the same one.
TEST_F(Vanha_tietue, TheResultsFileTakesTheRecordsForm) {
  ASSERT_TRUE(Lue_käyttäjä(u"Anna"_s));
  ASSERT_TRUE(Uudista_käyttäjän_salasana(u"Anna"_s, u"kissa"_s));
  const mOppilastiedot::Luettu_tulostiedosto luettu = mOppilastiedot::Lue_tulostiedosto(mOppilastiedot::Tulostiedoston_polku());
  ASSERT_EQ(luettu.Tila, mOppilastiedot::Tulostiedoston_tila::Luettu);
  mYleisetTolp::Oppilastulokset = luettu.Tulokset;
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Salasana, vanha_muoto::Kissa);
  mOppilastiedot::Tallenna_oppilastiedot();
  EXPECT_EQ(vanha_muoto::Tulosten_muoto(u"Anna"_s), vanha_muoto::Tietueen_muoto(u"Anna"_s));
  EXPECT_TRUE(Salasana_täsmää(vanha_muoto::Tulosten_muoto(u"Anna"_s), u"kissa"_s));
}

}  // namespace
