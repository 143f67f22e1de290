/*
 * Checks how a pupil's record and results travel between memory and disk: settings string, file
 * name, password form, record bytes, saving, merging and damaged files. The cases share
 * Nykyinen_oppilas and Istunnon_tulokset, so some overwrite them between a save and a read to show
 * that the values came from the file. Cases that expect a save to be tried first set
 * PisteidenTallennus to a non-zero value. Some files are written directly through kansio, past the
 * saving functions, to stand for another program's save or a broken file.
 */
#include "vocabulary/startup/Oppilas.h"

#include "vocabulary/startup/Sorvantatesti.h"

#include "engine/login/mKirjautuminen.h"
#include "platform/files/records.h"

#include <QDir>

namespace {

using namespace Qt::StringLiterals;

class Oppilas : public Sorvantatesti {
protected:
  static OppilasTietue Maija() {
    OppilasTietue o = MODULE1::Oletusoppilas();
    o.Nimi = MODULE1::Kiinteä(u"Maija Meikäläinen"_s, 50);
    // Salaa_salasana gives a different form at each call; keeping one in a static lets two Maija()
    // records compare equal, which the checks after reading back depend on.
    static const QString salasana = MODULE1::Salaa_salasana(u"KISSA"_s);
    o.Salasana = salasana;
    // A status on the fifth word makes the status field differ from the all-blank default, so
    // losing it would show.
    o.Sanatilajono[4] = QChar(38);
    return o;
  }
  // QDir sorts by name unless told otherwise, so ".qor" comes before ".rap" in the list compared
  // below.
  QStringList Oppilastiedostot() const { return QDir(kansio.file(u"Oppilaat"_s)).entryList(QDir::Files); }
};

TEST_F(Oppilas, oletusasetusjono) {
  GLOBAL::Perusasetukset.ProLook_Napit = 2;
  GLOBAL::Perusasetukset.ProLook_Tausta = 7;
  GLOBAL::Perusasetukset.ProLook_Tehtävät = 300;  // no character: the default look
  const QString jono = MODULE1::Oletusasetusjono();
  ASSERT_EQ(jono.size(), 51);
  EXPECT_EQ(jono.left(8), u"11110001"_s);
  EXPECT_EQ(jono.mid(8, 35), QString(35, u'0'));
  // Three level digits, five fixed characters and 35 topics fill indexes 0 to 42, so the button
  // look is at 43; "1111k" takes 44 to 48 and the last two looks 49 and 50.
  EXPECT_EQ(jono.at(43), QChar(2));
  EXPECT_EQ(jono.mid(44, 5), u"1111k"_s);
  EXPECT_EQ(jono.at(49), QChar(7));
  EXPECT_EQ(jono.at(50), QChar(0));
  EXPECT_EQ(MODULE1::Oletusasetusjono(u"100"_s).left(8), u"10010001"_s);
}

TEST_F(Oppilas, asetusmerkit_paikoittain) {
  // Positions count from 1, so 47 is index 46. The setter ignores positions beyond the string, so
  // the pupil must already hold a full settings string here.
  MODULE1::Aseta_asetusmerkki(47, -1);
  MODULE1::Aseta_asetusmerkki(9, 0);
  MODULE1::Aseta_asetusmerkki(46, 3);
  const QString& jono = MODULE1::Nykyinen_oppilas.Asetusjono;
  EXPECT_EQ(jono.size(), 51);
  EXPECT_EQ(jono.at(46), u'1');
  EXPECT_EQ(MODULE1::Lue_asetusmerkki(47), -1);
  EXPECT_EQ(MODULE1::Lue_asetusmerkki(9), 0);
  EXPECT_EQ(MODULE1::Lue_asetusmerkki(46), 3);
  EXPECT_EQ(MODULE1::Lue_asetusmerkki(49), 0);  // "k" is no digit
  EXPECT_EQ(jono.at(48).unicode(), 107);
  // 0 and 52 lie just outside positions 1 to 51; the range check answers 0 before the string is
  // indexed.
  EXPECT_EQ(MODULE1::Lue_asetusmerkki(0), 0);
  EXPECT_EQ(MODULE1::Lue_asetusmerkki(52), 0);
}

TEST_F(Oppilas, tiedostonimi_kirjainkoosta_ja_välilyönneistä_riippumatta) {
  const QString nimi = MODULE1::Muodosta_tiedostonimi(u"Maija Meikäläinen"_s);
  EXPECT_EQ(nimi.size(), 51);
  // The last character is Tuotetaso, appended to the 50 mapped ones, which gives the 51.
  EXPECT_TRUE(nimi.endsWith(u'3'));
  EXPECT_EQ(nimi, nimi.toLower());
  EXPECT_EQ(MODULE1::Muodosta_tiedostonimi(u"  MAIJA meikäläinen "_s), nimi);
  EXPECT_NE(MODULE1::Muodosta_tiedostonimi(u"Maija Meikäläine"_s), nimi);
  EXPECT_EQ(MODULE1::Muodosta_tiedostonimi(QString()).size(), 51);
  EXPECT_EQ(MODULE1::Muodosta_tiedostonimi(QString(50, u'Ö')).size(), 51);
  EXPECT_THROW(MODULE1::Muodosta_tiedostonimi(QString(51, u'A')), platform::RuntimeError);
}

// A form of its own every time; it fills the fixed field exactly and comes
// back from the file as it was.
TEST_F(Oppilas, salasanasta_tallennetaan_vain_yksisuuntainen_muoto) {
  const QString muoto = MODULE1::Salaa_salasana(u"kissa"_s);
  EXPECT_EQ(muoto.size(), MODULE1::Salasanan_pituus);
  // The salt differs between the two calls, so forms cannot be compared with each other; a typed
  // password has to go through Salasana_täsmää.
  EXPECT_NE(MODULE1::Salaa_salasana(u"kissa"_s), muoto);
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(muoto, u" KISSA "_s));
  EXPECT_FALSE(mKirjautuminen::Salasana_täsmää(muoto, u"KISSAT"_s));
  EXPECT_FALSE(muoto.contains(u"KISSA"_s, Qt::CaseInsensitive));
  OppilasTietue o = Maija();
  o.Salasana = muoto;
  EXPECT_EQ(MODULE1::Lue_oppilastietue(MODULE1::Oppilastietueen_tavut(o)).Salasana, muoto);
}

TEST_F(Oppilas, tietue_tavuina_ja_takaisin) {
  const OppilasTietue o = Maija();
  const QByteArray tavut = MODULE1::Oppilastietueen_tavut(o);
  // 50 + 20 + 51 + 10000 = 10121 at one byte a character, which puts the settings string at byte
  // 70.
  ASSERT_EQ(tavut.size(), 10121);
  EXPECT_EQ(tavut.mid(0, 5), "Maija");
  EXPECT_EQ(tavut.mid(70, 8), "11110001");
  EXPECT_EQ(MODULE1::Lue_oppilastietue(tavut), o);
  // One byte short leaves the last field incomplete, and the reader throws instead of padding it.
  EXPECT_THROW(MODULE1::Lue_oppilastietue(tavut.left(10120)), platform::RecordFormatError);
}

TEST_F(Oppilas, tallennus_vain_asetuksen_ollessa_päällä) {
  QDir().mkpath(kansio.file(u"Oppilaat"_s));
  MODULE1::Nykyinen_oppilas = Maija();
  // With PisteidenTallennus at 0 the save returns before it even builds a path, so the existing
  // folder must stay empty.
  MODULE1::Tallenna_oppilas();
  MODULE1::Tallenna_tulokset();
  EXPECT_TRUE(Oppilastiedostot().isEmpty());

  GLOBAL::Perusasetukset.PisteidenTallennus = -1;
  MODULE1::Istunnon_tulokset.Keskiarvo = 74;
  MODULE1::Tallenna_oppilas();
  MODULE1::Tallenna_tulokset();
  const QString runko = MODULE1::Muodosta_tiedostonimi(u"Maija Meikäläinen"_s);
  EXPECT_EQ(Oppilastiedostot(), (QStringList{runko + u".qor"_s, runko + u".rap"_s}));
  EXPECT_EQ(kansio.read(u"Oppilaat/"_s + runko + u".qor"_s).size(), 10121);
  EXPECT_EQ(kansio.read(u"Oppilaat/"_s + runko + u".rap"_s).size(), 11750);

  // Memory is reset first so that the match can only come from the file; the upper-case name must
  // lead to the same path.
  MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
  MODULE1::Lue_oppilas(MODULE1::Oppilastiedoston_polku(u"MAIJA MEIKÄLÄINEN"_s));
  EXPECT_EQ(MODULE1::Nykyinen_oppilas, Maija());
  MODULE1::Istunnon_tulokset = {};
  MODULE1::Lue_tulokset();
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 74);
}

// The same pupil on another machine saved between this program's read and
// its save: each program's own answers stay, the words and settings this one
// did not touch keep the file's, and memory then holds what was written.
TEST_F(Oppilas, toisen_koneen_vastaukset_säilyvät_tallennuksessa) {
  QDir().mkpath(kansio.file(u"Oppilaat"_s));
  GLOBAL::Perusasetukset.PisteidenTallennus = -1;
  MODULE1::Nykyinen_oppilas = Maija();
  ASSERT_TRUE(MODULE1::Tallenna_oppilas());
  const QString polku = MODULE1::Oppilastiedoston_polku(u"Maija Meikäläinen"_s);
  // The record read becomes the base for the next merge, remembered with its path; a save merges
  // only when that path is the one it writes.
  MODULE1::Lue_oppilas(polku);

  OppilasTietue toinen = Maija();
  toinen.Sanatilajono[100] = u'7';
  toinen.Sanatilajono[5] = u'2';
  toinen.Asetusjono[10] = u'1';
  toinen.Salasana = MODULE1::Salaa_salasana(u"KOIRA"_s);
  // Writing the bytes directly leaves the remembered base untouched, as a save by another program
  // would.
  kansio.write(u"Oppilaat/"_s + MODULE1::Muodosta_tiedostonimi(u"Maija Meikäläinen"_s) + u".qor"_s,
               MODULE1::Oppilastietueen_tavut(toinen));

  // Index 200 differs from the base only here and stays '3'. Index 5 changed on both sides, '2' in
  // the file and '4' here, and this program's '4' wins. Index 100 still equals the base here, so
  // the file's '7' is taken.
  MODULE1::Nykyinen_oppilas.Sanatilajono[200] = u'3';
  MODULE1::Nykyinen_oppilas.Sanatilajono[5] = u'4';
  ASSERT_TRUE(MODULE1::Tallenna_oppilas());
  const OppilasTietue kirjoitettu = MODULE1::Nykyinen_oppilas;
  EXPECT_EQ(kirjoitettu.Sanatilajono.at(100), u'7');
  EXPECT_EQ(kirjoitettu.Sanatilajono.at(200), u'3');
  EXPECT_EQ(kirjoitettu.Sanatilajono.at(5), u'4');
  EXPECT_EQ(kirjoitettu.Sanatilajono.at(4), QChar(38));
  EXPECT_EQ(kirjoitettu.Asetusjono.at(10), u'1');
  // The password merges as a whole: this program left its form unchanged, so the file's new one is
  // kept.
  EXPECT_TRUE(mKirjautuminen::Salasana_täsmää(kirjoitettu.Salasana, u"KOIRA"_s));
  MODULE1::Lue_oppilas(polku);
  EXPECT_EQ(MODULE1::Nykyinen_oppilas, kirjoitettu);
}

// A failed save creates nothing, and the pupil hears of it once for the two
// files; the program goes on.
TEST_F(Oppilas, tallennusvirheestä_varoitetaan_kerran) {
  GLOBAL::Perusasetukset.PisteidenTallennus = -1;
  // The file name is appended straight to this text, so the closing backslash is needed.
  GLOBAL::Polut.Oppilastiedot = GLOBAL::Polut.Ohjelmakansio + u"puuttuu\\"_s;
  MODULE1::Nykyinen_oppilas = Maija();
  testsupport::boxes().expect(platform::msgbox::Ok, u"Oppilastietojen tallentaminen ei onnistu."_s);
  EXPECT_FALSE(MODULE1::Tallenna_oppilas());
  // The first failure set Tallennusvirhe_kerrottu, so this one returns false without a second box.
  EXPECT_FALSE(MODULE1::Tallenna_tulokset());
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
  EXPECT_EQ(testsupport::boxes().shown()[0].request.title, u"Varoitus"_s);
  EXPECT_FALSE(kansio.exists(u"puuttuu"_s));
  EXPECT_NE(GLOBAL::Perusasetukset.PisteidenTallennus, 0);
}

TEST_F(Oppilas, lukematon_tiedosto_antaa_oletustietueen) {
  // 100 bytes cover the name, the password and 30 of the 51 settings characters, so reading fails
  // inside the third field.
  kansio.write(u"Oppilaat/lyhyt.qor"_s, QByteArray(100, 'x'));
  MODULE1::Nykyinen_oppilas = Maija();
  MODULE1::Lue_oppilas(GLOBAL::Polut.Oppilastiedot + u"lyhyt.qor"_s);
  EXPECT_EQ(MODULE1::Nykyinen_oppilas, MODULE1::Oletusoppilas());
  // Filled again so that the blank name below proves the missing file gave the default too, not
  // the earlier read.
  MODULE1::Nykyinen_oppilas = Maija();
  MODULE1::Lue_oppilas(GLOBAL::Polut.Oppilastiedot + u"ei_ole.qor"_s);
  EXPECT_EQ(MODULE1::Nykyinen_oppilas.Nimi, QString(50, u' '));
}

TEST_F(Oppilas, tulokset_tyhjin_tekstein_vievät_7898_tavua) {
  const QByteArray tavut = MODULE1::Tulostietueen_tavut(TulosTietue{});
  ASSERT_EQ(tavut.size(), 11750);
  // With two bytes for an empty text, the header takes 8, each of 36 topics 2 + 6 + 52 * 4 = 216
  // and each of 19 types 6: 8 + 7776 + 114 = 7898. Zeros fill the rest.
  EXPECT_EQ(tavut.mid(7898), QByteArray(11750 - 7898, '\0'));
  TulosTietue t;
  t.Aiheet[3].Nimi = u"Eläimet"_s;
  t.Aiheet[3].Virhesanat[1] = {u"hund"_s, 1};
  t.Tyypit[11] = {u"Sanavalinta"_s, 80, 3};
  EXPECT_EQ(MODULE1::Lue_tulostietue(MODULE1::Tulostietueen_tavut(t)), t);
}

TEST_F(Oppilas, liian_suuret_tulokset_eivät_mahdu) {
  TulosTietue t;
  // 36 names of 200 characters add at least 7200 bytes to the 7898 of an empty record, well past
  // 11750.
  for (AiheTulosTietue& aihe : t.Aiheet) aihe.Nimi = QString(200, u'x');
  EXPECT_THROW(MODULE1::Tulostietueen_tavut(t), platform::RecordFormatError);
  GLOBAL::Perusasetukset.PisteidenTallennus = -1;
  QDir().mkpath(kansio.file(u"Oppilaat"_s));
  MODULE1::Nykyinen_oppilas = Maija();
  MODULE1::Istunnon_tulokset = t;
  testsupport::boxes().expect(platform::msgbox::Ok, u"Oppilastietojen tallentaminen ei onnistu."_s);
  // The record's exception is caught inside the save and becomes false with a warning; it is
  // thrown before the atomic save is called, so no file appears.
  EXPECT_FALSE(MODULE1::Tallenna_tulokset());
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_TRUE(Oppilastiedostot().isEmpty());
}

TEST_F(Oppilas, katkennut_tulostiedosto_ei_muuta_tuloksia) {
  GLOBAL::Perusasetukset.PisteidenTallennus = -1;
  MODULE1::Nykyinen_oppilas = Maija();
  // The first number would read as 257 from two bytes of 1. The reader fills a local record and
  // Istunnon_tulokset is assigned only after a complete read, so 55 survives.
  kansio.write(u"Oppilaat/"_s + MODULE1::Muodosta_tiedostonimi(u"Maija Meikäläinen"_s) + u".rap"_s, QByteArray(100, '\1'));
  MODULE1::Istunnon_tulokset.Keskiarvo = 55;
  MODULE1::Lue_tulokset();
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Keskiarvo, 55);
}

TEST_F(Oppilas, tiedosto_olemassa_jokerimerkein) {
  kansio.write(u"Oppilaat/abc3.qor"_s, "x");
  // The file was written in lower case, so this also shows that the look-up ignores letter case.
  EXPECT_TRUE(YLEISET::Tiedosto_olemassa(GLOBAL::Polut.Oppilastiedot + u"ABC3.QOR"_s));
  EXPECT_TRUE(YLEISET::Tiedosto_olemassa(GLOBAL::Polut.Oppilastiedot + u"*.qor"_s));
  EXPECT_FALSE(YLEISET::Tiedosto_olemassa(GLOBAL::Polut.Oppilastiedot + u"*.rap"_s));
  EXPECT_FALSE(YLEISET::Tiedosto_olemassa(u"Q:\\x.qor"_s));
}

}  // namespace
