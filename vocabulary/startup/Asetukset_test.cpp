/*
 * Checks how the settings file becomes the global folders, basic settings, sound mode and
 * picture-set lists. Most tests write an Orviqor.ini into a temporary install tree, run
 * Lue_asetukset through Lue and compare the globals. Expected message boxes are registered before
 * the read, and reads that end the program go through exitCodeOf. The current folder, command
 * line, storage faults and drive roots are shared by the whole process, so SetUp and TearDown have
 * to bracket every test that changes them.
 */
#include "vocabulary/startup/Asetukset.h"

#include "vocabulary/startup/Sorvantatesti.h"

#include "engine/shell/basAukko_media.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/storagefaults.h"
#include "platform/runtime/commandline.h"
#include "platform/testsupport/crashsafety.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/vbnumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace Qt::StringLiterals;

// An install tree with a settings file of two sections, the theme-picture
// index, the sound package and a writable pupil folder.
class Asetukset : public Sorvantatesti {
protected:
  void SetUp() override {
    Sorvantatesti::SetUp();
    // The settings name their folders relative to the program's folder,
    // which the program makes the current folder.
    aiempi_kansio = QDir::currentPath();
    QDir::setCurrent(kansio.path());
    GLOBAL::Polut = {};
    GLOBAL::Polut.Ohjelmakansio = kansio.programPath();
    // The theme count comes out as the number of 4-byte records less one: 24 bytes give 24 / 4 - 1
    // = 5, and the 12 bytes of the disc test give 2.
    kansio.write(u"Kuvat/Qorjt.ind"_s, QByteArray(4 * 6, '\0'));
    // The sound package is named from the target language and the level. Without it a read that
    // asks for sounds warns and turns them off.
    kansio.write(u"Aanet/qorSWE3.snd"_s, "x");
    kansio.write(u"Aanet/qorSWE3.ind"_s, QByteArray(4, '\0'));
    QDir().mkpath(kansio.file(u"Oppilaat/ruotsi"_s));
  }
  // The faults, command line, drive roots and media state live outside the fixture object, so a
  // value left here would reach the next test.
  void TearDown() override {
    platform::clearStorageFaults();
    platform::setCommandLine(QString());
    platform::clearDriveRoots();
    basAukko::Nollaa_media();
    QDir::setCurrent(aiempi_kansio);
    Sorvantatesti::TearDown();
  }
  QString aiempi_kansio;
  // Puts `kieli` in the [ruotsi3] section after the three folder lines and `yhteiset` in
  // [yhteiset]. Line ends are converted after joining, so callers pass plain "\n". The text is
  // stored as Windows-1252, where ä and Ä are one byte each.
  void Kirjoita(const QString& kieli, const QString& yhteiset = {}) const {
    const QString kansiot = u"Kuvasto=Kuvat\nTehtävät=Tehtavat\nÄänet=Aanet\n"_s;
    QString teksti = u"[ruotsi3]\n"_s + kansiot + kieli + u"\n[yhteiset]\n"_s + yhteiset;
    kansio.write(u"Orviqor.ini"_s, platform::toCp1252(teksti.replace(u"\n"_s, u"\r\n"_s)));
  }
  // Static, so that its name can be handed to exitCodeOf as a plain function.
  static void Lue() { Startti::Lue_asetukset(); }
};

TEST_F(Asetukset, oletukset_kun_avaimet_puuttuvat) {
  Kirjoita({});
  Lue();
  const auto& a = GLOBAL::Perusasetukset;
  EXPECT_EQ(GLOBAL::Polut.Asetustiedosto, kansio.programPath() + u"Orviqor.ini"_s);
  // A relative folder stays relative and only gains the closing "\", while the settings and help
  // files get the full program path.
  EXPECT_EQ(GLOBAL::Polut.Kuvasto, u"Kuvat\\"_s);
  EXPECT_EQ(GLOBAL::Polut.Ohjetiedosto, kansio.programPath() + u"Orviqor.hlp"_s);
  EXPECT_EQ(GLOBAL::Polut.Oppilastiedot, QString());
  EXPECT_EQ(GLOBAL::Teemakuvamäärä, 5);
  EXPECT_EQ(GLOBAL::Äänitila, 2);
  EXPECT_EQ(a.Palauterajat, (std::array<std::int16_t, 3>{70, 80, 90}));
  EXPECT_DOUBLE_EQ(a.Virhevähennys, 0.33);
  EXPECT_DOUBLE_EQ(a.Apuvähennys, 0.40);
  EXPECT_EQ(a.Apunäyttö, -1);
  EXPECT_EQ(a.Raportti, 2);
  EXPECT_EQ(a.PisteidenTallennus, 0);
  EXPECT_EQ(GLOBAL::Polut.CD_asema, 0);
}

// A key found in both sections takes its value from [yhteiset]: the sound mode becomes -1, not 0.
// Raportti stands in the language section alone and still counts. The pupils' folder gets the
// language name appended.
TEST_F(Asetukset, yhteinen_osio_ohittaa_kieliosion) {
  Kirjoita(u"Ääni=0\nRaportti=kyllä\nOppilastiedot=Muualla"_s, u"Ääni=Kaikki äänet\nOppilastiedot=Oppilaat"_s);
  Lue();
  EXPECT_EQ(GLOBAL::Äänitila, -1);
  EXPECT_EQ(GLOBAL::Perusasetukset.Raportti, -1);
  EXPECT_EQ(GLOBAL::Polut.Oppilastiedot, u"Oppilaat\\ruotsi\\"_s);
}

TEST_F(Asetukset, arvojen_säännöt) {
  struct Tapaus {
    QString rivi;
    std::function<void()> tarkista;
  };
  // The loop below resets the settings by assigning to the same object, so this reference stays
  // valid for the checks.
  const auto& a = GLOBAL::Perusasetukset;
  // Palauterajat needs exactly three rising numbers, spaces allowed: "60 , 75 ,85" is taken, while
  // two numbers, four, a falling row or 50,60,99 give 70, 80, 90. Deductions are written as
  // percentages, so 12.5 becomes 0.125, and 0 or 99 falls back to 0.33. ProLook_Napit is rounded,
  // 4.6 to 5, and 300 gives 0. "kyllä", "Päällä" and "yes" switch a flag on, but "on" does not.
  const std::vector<Tapaus> tapaukset{
      {u"Ääni=satunnainen"_s, [] { EXPECT_EQ(GLOBAL::Äänitila, 2); }},
      {u"Ääni=Pyydetyt"_s, [] { EXPECT_EQ(GLOBAL::Äänitila, 3); }},
      {u"Ääni=unknown"_s, [] { EXPECT_EQ(GLOBAL::Äänitila, 2); }},
      {u"Palauterajat=70,80,"_s, [&] { EXPECT_EQ(a.Palauterajat, (std::array<std::int16_t, 3>{70, 80, 90})); }},
      {u"Palauterajat=10,20,30,40"_s, [&] { EXPECT_EQ(a.Palauterajat, (std::array<std::int16_t, 3>{70, 80, 90})); }},
      {u"Palauterajat=90,80,70"_s, [&] { EXPECT_EQ(a.Palauterajat, (std::array<std::int16_t, 3>{70, 80, 90})); }},
      {u"Palauterajat=60 , 75 ,85"_s, [&] { EXPECT_EQ(a.Palauterajat, (std::array<std::int16_t, 3>{60, 75, 85})); }},
      {u"Palauterajat=50,60,99"_s, [&] { EXPECT_EQ(a.Palauterajat, (std::array<std::int16_t, 3>{70, 80, 90})); }},
      {u"Virhevähennys=99"_s, [&] { EXPECT_DOUBLE_EQ(a.Virhevähennys, 0.33); }},
      {u"Virhevähennys=0"_s, [&] { EXPECT_DOUBLE_EQ(a.Virhevähennys, 0.33); }},
      {u"Virhevähennys=12.5"_s, [&] { EXPECT_DOUBLE_EQ(a.Virhevähennys, 0.125); }},
      {u"Apuvähennys=25"_s, [&] { EXPECT_DOUBLE_EQ(a.Apuvähennys, 0.25); }},
      {u"ProLook_Napit=300"_s, [&] { EXPECT_EQ(a.ProLook_Napit, 0); }},
      {u"ProLook_Napit=4.6"_s, [&] { EXPECT_EQ(a.ProLook_Napit, 5); }},
      {u"Apunäyttö=ei sallittu"_s, [&] { EXPECT_EQ(a.Apunäyttö, 0); }},
      {u"Taivutus=kyllä"_s, [&] { EXPECT_EQ(a.Taivutus, -1); }},
      {u"Taivutus=on"_s, [&] { EXPECT_EQ(a.Taivutus, 0); }},
      {u"Pikalataus=Päällä"_s, [&] { EXPECT_EQ(a.Pikalataus, -1); }},
      {u"PopUp-ohjeet=yes"_s, [&] { EXPECT_EQ(a.PopUp_ohjeet, -1); }},
      {u"Raportti=ehkä"_s, [&] { EXPECT_EQ(a.Raportti, 2); }},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.rivi.toStdString());
    // Both globals return to their defaults before each case, so a value left by the case before
    // cannot make this one pass.
    GLOBAL::Perusasetukset = {};
    GLOBAL::Äänitila = 2;
    Kirjoita(t.rivi);
    Lue();
    t.tarkista();
  }
}

TEST_F(Asetukset, tervetuloa_annetaan_kerran) {
  Kirjoita(u"Tervetuloa=kyllä"_s);
  Lue();
  EXPECT_EQ(GLOBAL::Perusasetukset.Tervetuloa, -1);
  // The first read writes "0" back into the settings file. The second read below must therefore
  // use the same file, without another Kirjoita between them.
  EXPECT_EQ(platform::readProfileString(GLOBAL::Polut.Asetustiedosto, u"ruotsi3"_s, u"Tervetuloa"_s), u"0"_s);
  Lue();
  EXPECT_EQ(GLOBAL::Perusasetukset.Tervetuloa, 0);
}

TEST_F(Asetukset, tyhjä_kansioasetus_lopettaa_ohjelman) {
  // Written byte by byte because Kirjoita would supply a filled Kuvasto line. \xe4 is ä and \xc4
  // is Ä in Windows-1252. An empty value counts as a missing setting, and the box names both
  // section and key.
  kansio.write(u"Orviqor.ini"_s, "[ruotsi3]\r\nKuvasto=\r\nTeht\xe4v\xe4t=Tehtavat\r\n\xc4\xe4net=Aanet\r\n");
  testsupport::boxes().expect(platform::msgbox::Ok, u"Osiosta [ruotsi3] puuttuu määrittely: Kuvasto="_s);
  EXPECT_EQ(testsupport::exitCodeOf(Lue), 1);
}

// No settings file is written here, and the message must also name the folder where it was looked
// for.
TEST_F(Asetukset, puuttuva_asetustiedosto_lopettaa_ohjelman) {
  testsupport::boxes().expect(platform::msgbox::Ok, u"puuttuu tiedosto: Orviqor.ini"_s);
  EXPECT_EQ(testsupport::exitCodeOf(Lue), 1);
  EXPECT_TRUE(testsupport::boxes().lastPrompt().contains(u"Tietokoneesi hakemistosta "_s + kansio.programPath()));
}

TEST_F(Asetukset, puuttuva_teemahakemisto_lopettaa_ohjelman) {
  Kirjoita({});
  QFile::remove(kansio.file(u"Kuvat/Qorjt.ind"_s));
  // The message shows the folder as the settings give it, relative and with its closing "\".
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tietokoneesi hakemistosta Kuvat\\ puuttuu tiedosto: Qorjt.ind"_s);
  EXPECT_EQ(testsupport::exitCodeOf(Lue), 1);
}

// Ääni=1 asks for all sounds, but the missing package overrides it: one warning, sound mode 0, and
// the program goes on.
TEST_F(Asetukset, puuttuva_äänipaketti_vaientaa_äänet) {
  Kirjoita(u"Ääni=1"_s);
  QFile::remove(kansio.file(u"Aanet/qorSWE3.snd"_s));
  testsupport::boxes().expect(platform::msgbox::Ok, u"ei sisällä äänitiedostoa qorSWE3.snd."_s);
  Lue();
  EXPECT_EQ(GLOBAL::Äänitila, 0);
}

TEST_F(Asetukset, kirjoitussuojattu_oppilaskansio_estää_tallennuksen) {
  // Ei_ole does not exist, so saving is switched off after a warning although the settings ask for
  // it.
  Kirjoita(u"PisteidenTallennus=1\nOppilastiedot=Ei_ole"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"'Oppilastiedot=' -kansio puuttuu"_s);
  Lue();
  EXPECT_EQ(GLOBAL::Perusasetukset.PisteidenTallennus, 0);

  // Oppilaat/ruotsi was made in SetUp and can be written, so the same request now holds and no box
  // is expected.
  Kirjoita(u"PisteidenTallennus=1\nOppilastiedot=Oppilaat"_s);
  Lue();
  EXPECT_EQ(GLOBAL::Perusasetukset.PisteidenTallennus, -1);
  // The probe leaves nothing behind.
  EXPECT_TRUE(QDir(kansio.file(u"Oppilaat/ruotsi"_s)).entryList(QDir::Files).isEmpty());
}

// Installed for reading only: the pupils' folder beside the program cannot
// be written, so the pupils' files go into the user's own data store, in the
// QOR programs' sub-folder by language, and saving stays on. Run in a child
// that cannot write the program folder (as root: one that has become another
// user). A folder left writable for pupils is kept.
TEST_F(Asetukset, vain_luettava_asennus_tallentaa_käyttäjän_omaan_kansioon) {
  // Reading and entering the folder for everybody; `kaikille` adds writing for everybody.
  const auto luettavaksi = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::ExeOther;
  const auto kaikille = luettavaksi | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  for (const bool oppilaille_auki : {false, true}) {
    SCOPED_TRACE(oppilaille_auki ? "pupils' folder writable" : "all read-only");
    // Made anew in each round, so a private folder created in one round cannot satisfy the check
    // in the other.
    testsupport::UserDataHome koti;
    Kirjoita(u"PisteidenTallennus=1\nOppilastiedot=Oppilaat"_s);
    const QString oppilaat = kansio.file(u"Oppilaat/ruotsi"_s);
    QFile::setPermissions(oppilaat, oppilaille_auki ? kaikille : luettavaksi);
    const QString oma = koti.programPath() + u"orvi\\QOR\\ruotsi\\"_s;
    const QString odotettu = oppilaille_auki ? u"Oppilaat\\ruotsi\\"_s : oma;
    // Globals set in the child do not reach this process, so the comparison is made there and
    // comes back as a sum: 1 for the right folder plus 2 for saving on, 3 when both hold.
    const testsupport::ChildSave koe = testsupport::saveInChild(
        [&] {
          Lue();
          return int(GLOBAL::Polut.Oppilastiedot == odotettu) + 2 * int(GLOBAL::Perusasetukset.PisteidenTallennus == -1);
        },
        testsupport::SaveFault::ReadOnlyFolder, kansio.path());
    // Restored before the first ASSERT, which leaves the test at once on failure and would
    // otherwise leave the folder without its owner's write permission.
    QFile::setPermissions(oppilaat, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(koe.finished) << koe.setupFault.toStdString();
    EXPECT_TRUE(koe.boxes.isEmpty()) << koe.boxes.join(u" | "_s).toStdString();
    EXPECT_EQ(koe.result, 3) << "1: the pupils' folder, 2: saving on";
    // The private folder must exist exactly when the pupils' folder was closed to writing.
    EXPECT_EQ(QFileInfo(koti.path() + u"/orvi/QOR/ruotsi"_s).isDir(), !oppilaille_auki);
    EXPECT_TRUE(QDir(oppilaat).isEmpty());
  }
}

// A folder the school names elsewhere is its register: when it cannot be
// written the pupil is warned and nothing is saved; it is never left for a
// private folder, even on an install the user cannot write.
TEST_F(Asetukset, nimetty_kirjoitussuojattu_oppilaskansio_pysyy_ja_varoittaa) {
  testsupport::UserDataHome koti;
  testsupport::TempFolder koulu;
  QDir().mkpath(koulu.file(u"ruotsi"_s));
  Kirjoita(u"PisteidenTallennus=1\nOppilastiedot="_s + koulu.programPath());
  // Both the school's folder and the program's are made read-only, so a read-only install alone
  // must not move the pupils' files when the named folder lies outside it.
  platform::setStorageFault(koulu.path(), platform::StorageFault::ReadOnly);
  platform::setStorageFault(kansio.path(), platform::StorageFault::ReadOnly);
  testsupport::boxes().expect(platform::msgbox::Ok, u"'Oppilastiedot=' -kansio puuttuu"_s);
  Lue();
  platform::clearStorageFaults();
  EXPECT_EQ(GLOBAL::Polut.Oppilastiedot, koulu.programPath() + u"ruotsi\\"_s);
  EXPECT_EQ(GLOBAL::Perusasetukset.PisteidenTallennus, 0);
  EXPECT_FALSE(QFileInfo::exists(koti.path() + u"/orvi"_s));
  // The warning names the settings file and the folder it needs, as this
  // system writes them.
  const QString teksti = testsupport::boxes().lastPrompt();
  EXPECT_TRUE(teksti.contains(kansio.file(u"Orviqor.ini"_s))) << teksti.toStdString();
  EXPECT_TRUE(teksti.contains(koulu.file(u"ruotsi"_s))) << teksti.toStdString();
}

TEST_F(Asetukset, komentorivin_asetustiedosto) {
  // Differs from the default file in Tehtävät=X, so the folder "X\" shows which of the two was
  // read.
  kansio.write(u"muu/oma.ini"_s, "[ruotsi3]\r\nKuvasto=Kuvat\r\nTeht\xe4v\xe4t=X\r\n\xc4\xe4net=Aanet\r\n");
  // The switch is taken in lower case and with a path after it. "/INI" and a bare "/ini" leave the
  // default Orviqor.ini in use.
  const std::pair<QString, bool> tapaukset[] = {
      {u"/ini "_s + kansio.programPath() + u"muu\\oma.ini"_s, true},
      {u"/INI "_s + kansio.programPath() + u"muu\\oma.ini"_s, false},
      {u"/ini"_s, false}};
  Kirjoita({});
  for (const auto& [rivi, otettu] : tapaukset) {
    // Cleared so that the file chosen in the round before cannot carry over into this one.
    GLOBAL::Polut.Asetustiedosto.clear();
    platform::setCommandLine(rivi);
    Lue();
    EXPECT_EQ(GLOBAL::Polut.Tehtävät == u"X\\"_s, otettu) << rivi.toStdString();
  }
}

// A network path has no drive letter, so the drive stays empty and the disc flag off.
TEST_F(Asetukset, verkkopolku_ei_ole_cd_asema) {
  GLOBAL::Polut.Ohjelmakansio = u"\\\\palvelin\\jako\\sorvanta\\"_s;
  Startti::Tutki_asema();
  EXPECT_EQ(GLOBAL::Polut.Asema, QString());
  EXPECT_EQ(GLOBAL::Polut.CD_asema, 0);
}

TEST_F(Asetukset, cd_asemalta_kiinteät_kansiot_eikä_tallennusta) {
  const QString levy = kansio.file(u"levy"_s);
  QDir().mkpath(levy);
  // The disc's file names no folders, because on a CD they are fixed: KUVAT, TEHTAVAT and AANET
  // under the drive. It asks for saving, which must still end up off.
  kansio.write(u"levy/Orviqor.ini"_s, "[ruotsi3]\r\nPisteidenTallennus=1\r\n\xc4\xe4ni=1\r\n");
  kansio.write(u"levy/KUVAT/Qorjt.ind"_s, QByteArray(12, '\0'));
  kansio.write(u"liitokset"_s, ("levy " + levy.toUtf8() + " iso9660 ro 0 0\n"));
  // Two things make D: a CD here: the mount table lists the folder as a read-only iso9660 file
  // system, and the drive root below ties the letter to that folder.
  basAukko::Aseta_liitostaulu(kansio.file(u"liitokset"_s));
  platform::setDriveRoot(u'D', levy);
  GLOBAL::Polut.Ohjelmakansio = u"D:\\"_s;
  Lue();
  const auto& p = GLOBAL::Polut;
  EXPECT_EQ(p.CD_asema, -1);
  EXPECT_EQ(p.Asema, u"D:\\"_s);
  EXPECT_EQ(p.Asetustiedosto, u"D:\\Orviqor.ini"_s);
  EXPECT_EQ(p.Kuvasto, u"D:\\KUVAT\\"_s);
  EXPECT_EQ(p.Tehtävät, u"D:\\TEHTAVAT\\"_s);
  EXPECT_EQ(p.Äänet, u"D:\\AANET\\"_s);
  EXPECT_EQ(GLOBAL::Teemakuvamäärä, 2);
  EXPECT_EQ(GLOBAL::Perusasetukset.PisteidenTallennus, 0);
  EXPECT_EQ(GLOBAL::Äänitila, -1);  // no sound-package check on a disc
}

TEST_F(Asetukset, kuvasarjojen_kuvaustiedostot) {
  // The scale is read by the regional rules, and Finnish ones make "1,5" one and a half.
  platform::vb::setRegionalLocale(QLocale(QLocale::Finnish, QLocale::Finland));
  // A descriptor holds the name on its first line and the scale on its second. The .ckl files go
  // to the theme list and the .ckn file to the button list, both after the built-in entry 0. The
  // set number is the three digits ending the file name, 12 for kesa012 and 7 for napit007, while
  // the short name "ab" gives 0.
  Kirjoita_tekstitiedosto(u"Kuvat/kesa012.ckl"_s, u"Kesä\n1,5\n"_s);
  Kirjoita_tekstitiedosto(u"Kuvat/ab.ckl"_s, u"Lyhyt\n2\n"_s);
  Kirjoita_tekstitiedosto(u"Kuvat/napit007.ckn"_s, u"Napit\nei luku\n"_s);
  GLOBAL::Polut.Kuvasto = kansio.programPath() + u"Kuvat\\"_s;
  Startti::hae_Käyttöliittymä();
  ASSERT_EQ(GLOBAL::Teemasarjat.size(), 3u);
  EXPECT_EQ(GLOBAL::Teemasarjat[0].Nimi, u"Oletus"_s);
  // The sets come in file name order, "ab" before "kesa012", not in the order they were written.
  EXPECT_EQ(GLOBAL::Teemasarjat[1].Nimi, u"Lyhyt"_s);
  EXPECT_EQ(GLOBAL::Teemasarjat[1].Numero, 0);
  EXPECT_EQ(GLOBAL::Teemasarjat[2].Nimi, u"Kesä"_s);
  EXPECT_DOUBLE_EQ(GLOBAL::Teemasarjat[2].Skaala, 1.5);
  EXPECT_EQ(GLOBAL::Teemasarjat[2].Numero, 12);
  ASSERT_EQ(GLOBAL::Painikesarjat.size(), 2u);
  EXPECT_EQ(GLOBAL::Painikesarjat[1].Numero, 7);
  // A scale that is not a number becomes 0, but the set keeps its entry and its number.
  EXPECT_DOUBLE_EQ(GLOBAL::Painikesarjat[1].Skaala, 0);
  EXPECT_DOUBLE_EQ(GLOBAL::Painikeskaala, 1.0);
}

}  // namespace
