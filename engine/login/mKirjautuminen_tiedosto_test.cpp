/*
 * Checks the pupil record file from first save to renaming, against real files in a temporary
 * Users folder. A test fills the global Käyttäjä, saves or changes it through the module's
 * functions, then compares the bytes on disk, the record read back and what is left in memory.
 * Saving leaves the record in its stored form in memory, while reading leaves its file pairs
 * plain, so many comparisons first decipher a copy. The later tests change the file behind the
 * module's back between its read and its write, to see which side the merge keeps.
 */
#include "engine/login/mKirjautuminen.h"

#include "engine/shell/mAsetukset.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using namespace mKirjautuminen;

class Käyttäjätiedosto : public ::testing::Test {
protected:
  // The settings and the login state are globals, so they are cleared before a test as well as
  // after it. The fixed seed makes the random draws start from the same point each time.
  void SetUp() override {
    mAsetukset::Nollaa();
    mKirjautuminen::Nollaa();
    QDir().mkpath(kansio.file(QStringLiteral("Users")));
    // The closing backslash is needed: the record's path is made by joining this folder and the
    // file name with nothing between them.
    mAsetukset::Kansiot.Users = kansio.programPath() + QStringLiteral("Users\\");
    mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("ruotsi");
    mAsetukset::Tuotevakiot.Kirjanumero = QStringLiteral("3");
    mAsetukset::Tuotevakiot.Kieli_indeksi = 1;
    platform::vb::Randomize(7u);
  }
  void TearDown() override {
    mAsetukset::Nollaa();
    mKirjautuminen::Nollaa();
  }

  // The native path of the file that the module reaches through Kansiot.Users, built from the same
  // code of the name, so that a test can look at the disk without the functions it checks.
  QString Tiedosto(const QString& nimi) const {
    return kansio.file(QStringLiteral("Users/") + Laske_Tunnusluku(nimi) + QStringLiteral(".usr"));
  }
  QByteArray Tavut(const QString& nimi) const {
    return kansio.read(QStringLiteral("Users/") + Laske_Tunnusluku(nimi) + QStringLiteral(".usr"));
  }
  // Keeps the order of a real first save: start the record, give it its data file entries, then
  // write it. Afterwards Käyttäjä is in stored form. A failed ASSERT here leaves only this helper,
  // and the calling test runs on.
  void Luo(const QString& nimi, const QString& salasana) {
    ASSERT_TRUE(Alusta_käyttäjä(nimi, salasana));
    Muodosta_käyttäjäindeksi();
    ASSERT_TRUE(Tallenna_käyttäjä(nimi));
  }

  // GoogleTest builds a new fixture object for each test, so no test sees files left by another.
  testsupport::TempFolder kansio;
};

TEST_F(Käyttäjätiedosto, NewPupilsFirstSave) {
  Luo(QStringLiteral("Maija Liisa"), QStringLiteral("kissa"));
  const KäyttäjäTietue levyllä = Lue_käyttäjätietue(Tavut(QStringLiteral("Maija Liisa")));
  EXPECT_EQ(levyllä.Tiedostoparit_salattu, -1);
  EXPECT_EQ(levyllä.Tunnukset_sotkettu, -1);
  EXPECT_EQ(levyllä.Käyttäjänimi, Sala_salasana(QStringLiteral("Maija Liisa")));
  EXPECT_TRUE(Salasana_täsmää(levyllä.Salasana, QStringLiteral("kissa")));
  EXPECT_FALSE(On_vanha_salasanan_muoto(levyllä.Salasana));
  // Both spellings are looked for because passwords match whatever their case, so a plain copy
  // could stand in the file in either form.
  EXPECT_FALSE(Tavut(QStringLiteral("Maija Liisa")).contains("KISSA"));
  EXPECT_FALSE(Tavut(QStringLiteral("Maija Liisa")).contains("kissa"));
  // Tallenna_käyttäjä puts the record it wrote back into Käyttäjä, so memory and file agree,
  // enciphered pairs included.
  EXPECT_EQ(Käyttäjä, levyllä);

  KäyttäjäTietue selvä = levyllä;
  Pura_tiedostoparit(selvä);
  // 25 capitals, a dot and 3 capitals: the shape of a drawn data file name.
  const QRegularExpression nimimuoto(QStringLiteral("^[A-Z]{25}\\.[A-Z]{3}$"));
  int täytettyjä = 0;
  for (int b = 0; b < 4; ++b)
    for (int c = 0; c < 4; ++c) {
      const Tiedostopari& pari = selvä.Vihkotiedosto(c, b);
      // The settings name Swedish and book 3, so only that language's column is filled, in row 3
      // and in row 0. The other 14 of the 16 pairs must stay empty.
      const bool odotetaan = c == Kielisarake::Ruotsi && (b == 3 || b == 0);
      EXPECT_EQ(!pari.Tiedosto.isEmpty(), odotetaan) << c << "," << b;
      if (!odotetaan) {
        EXPECT_TRUE(pari.Kansio.isEmpty());
        continue;
      }
      ++täytettyjä;
      EXPECT_TRUE(nimimuoto.match(pari.Tiedosto).hasMatch()) << pari.Tiedosto.toStdString();
      EXPECT_EQ(pari.Kansio, b == 3 ? QStringLiteral("Ruotsi3\\") : QStringLiteral("Ruotsi0\\"));
    }
  EXPECT_EQ(täytettyjä, 2);
  for (const Tiedostopari& pari : selvä.Kirjatiedostot) EXPECT_EQ(pari, Tiedostopari{});
}

TEST_F(Käyttäjätiedosto, SavingAgainNeitherEnciphersNorScramblesTwice) {
  Luo(QStringLiteral("Anna"), QStringLiteral("kissa"));
  const QByteArray ensin = Tavut(QStringLiteral("Anna"));
  // Käyttäjä is already in stored form here. Tunnukset_sotkettu is -1, so Tallennettava_tietue
  // leaves name and password alone; scrambling them again would change the bytes.
  ASSERT_TRUE(Tallenna_käyttäjä(QStringLiteral("Anna")));
  EXPECT_EQ(Tavut(QStringLiteral("Anna")), ensin);
  // Reading deciphers the pairs but not name and password, so this save starts from a half plain
  // record and must still give the same bytes. The three spellings of the name lead to one file.
  ASSERT_TRUE(Lue_käyttäjä(QStringLiteral("anna")));
  ASSERT_TRUE(Tallenna_käyttäjä(QStringLiteral("ANNA")));
  EXPECT_EQ(Tavut(QStringLiteral("Anna")), ensin);
}

TEST_F(Käyttäjätiedosto, ReadingGivesPlainPairsAndKeepsTextbookEntries) {
  ASSERT_TRUE(Alusta_käyttäjä(QStringLiteral("Anna"), QStringLiteral("kissa")));
  Käyttäjä.Kirjatiedostot[2] = {QStringLiteral("LUKIJA.DAT"), QStringLiteral("Ruotsi\\")};
  ASSERT_TRUE(Tallenna_käyttäjä(QStringLiteral("Anna")));
  // Clears both Käyttäjä and the remembered copy of the file, so that what follows can only come
  // from the disk.
  mKirjautuminen::Nollaa();

  ASSERT_TRUE(Lue_käyttäjä(QStringLiteral("Anna")));
  // Zero because Lue_käyttäjä deciphers the pairs before it hands the record over.
  EXPECT_EQ(Käyttäjä.Tiedostoparit_salattu, 0);
  EXPECT_EQ(Käyttäjä.Kirjatiedostot[2], (Tiedostopari{QStringLiteral("LUKIJA.DAT"), QStringLiteral("Ruotsi\\")}));
  EXPECT_TRUE(Tunnukset_täsmäävät(QStringLiteral("anna"), QStringLiteral("Kissa"), Käyttäjä));

  // Adds the missing exercise book entries to a record that already has a textbook entry, which
  // has to come through the second save unchanged.
  Muodosta_käyttäjäindeksi();
  ASSERT_TRUE(Tallenna_käyttäjä(QStringLiteral("Anna")));
  ASSERT_TRUE(Lue_käyttäjä(QStringLiteral("Anna")));
  EXPECT_EQ(Käyttäjä.Kirjatiedostot[2], (Tiedostopari{QStringLiteral("LUKIJA.DAT"), QStringLiteral("Ruotsi\\")}));
}

TEST_F(Käyttäjätiedosto, FailedReadsLeaveTheCurrentRecord) {
  Luo(QStringLiteral("Anna"), QStringLiteral("kissa"));
  const KäyttäjäTietue ennen = Käyttäjä;
  EXPECT_FALSE(Lue_käyttäjä(QStringLiteral("Ei Ole")));
  EXPECT_EQ(Käyttäjä, ennen);

  const QByteArray tavut = Tavut(QStringLiteral("Anna"));
  // One byte short is no whole record: Tiedoston_tietue then gives nothing, and Lue_käyttäjä
  // returns before it assigns Käyttäjä.
  kansio.write(QStringLiteral("Users/") + Laske_Tunnusluku(QStringLiteral("Lyhyt")) + QStringLiteral(".usr"),
               tavut.left(tavut.size() - 1));
  EXPECT_FALSE(Lue_käyttäjä(QStringLiteral("Lyhyt")));
  EXPECT_EQ(Käyttäjä, ennen);
  EXPECT_FALSE(Lue_käyttäjä(QString(60, u'A')));  // no code for such a name
  EXPECT_EQ(Käyttäjä, ennen);
}

TEST_F(Käyttäjätiedosto, FailedSaveLeavesRecordAndFileAlone) {
  ASSERT_TRUE(Alusta_käyttäjä(QStringLiteral("Anna"), QStringLiteral("kissa")));
  const KäyttäjäTietue ennen = Käyttäjä;
  // Points at a folder that does not exist, so the write has to fail. Käyttäjä is replaced only
  // after a successful write and so keeps its plain, unsaved form. The folder must not appear as a
  // side effect.
  mAsetukset::Kansiot.Users = kansio.programPath() + QStringLiteral("EiKansiota\\");
  EXPECT_FALSE(Tallenna_käyttäjä(QStringLiteral("Anna")));
  EXPECT_EQ(Käyttäjä, ennen);
  EXPECT_FALSE(Tallenna_käyttäjä(QString(51, u'B')));
  EXPECT_FALSE(kansio.exists(QStringLiteral("EiKansiota")));
}

TEST_F(Käyttäjätiedosto, ChangingTheNameWritesTheNewRecordBeforeRemovingTheOld) {
  Luo(QStringLiteral("Maija"), QStringLiteral("kissa"));
  // Taken after the save, so its pairs are enciphered; they are deciphered in a copy below before
  // being compared with the record read back.
  const KäyttäjäTietue vanha = Käyttäjä;

  EXPECT_EQ(Muuta_käyttäjätiedot(QStringLiteral("Maija"), QStringLiteral("Maija Liisa"), QStringLiteral("kissa")),
            Muutoksen_tulos::Tehty);
  // The two names have different codes, so a second file was created and the first one removed
  // after it.
  EXPECT_FALSE(QFile::exists(Tiedosto(QStringLiteral("Maija"))));
  ASSERT_TRUE(Lue_käyttäjä(QStringLiteral("Maija Liisa")));
  EXPECT_TRUE(Tunnukset_täsmäävät(QStringLiteral("Maija Liisa"), QStringLiteral("kissa"), Käyttäjä));
  KäyttäjäTietue vanha_selvä = vanha;
  Pura_tiedostoparit(vanha_selvä);
  EXPECT_EQ(Käyttäjä.Vihkotiedostot, vanha_selvä.Vihkotiedostot);

  // Same code: only the password changes, in the one file.
  EXPECT_EQ(Muuta_käyttäjätiedot(QStringLiteral("Maija Liisa"), QStringLiteral("MAIJA LIISA"), QStringLiteral("koira")),
            Muutoksen_tulos::Tehty);
  ASSERT_TRUE(Lue_käyttäjä(QStringLiteral("Maija Liisa")));
  EXPECT_TRUE(Tunnukset_täsmäävät(QStringLiteral("Maija Liisa"), QStringLiteral("koira"), Käyttäjä));
}

TEST_F(Käyttäjätiedosto, ChangeThatCannotBeMadeChangesNothing) {
  Luo(QStringLiteral("Toinen"), QStringLiteral("x"));
  const QByteArray toinen = Tavut(QStringLiteral("Toinen"));
  // Created last so that Käyttäjä holds Maija, the pupil whose change is tried below.
  Luo(QStringLiteral("Maija"), QStringLiteral("kissa"));
  const QByteArray maija = Tavut(QStringLiteral("Maija"));
  const KäyttäjäTietue ennen = Käyttäjä;

  EXPECT_EQ(Muuta_käyttäjätiedot(QStringLiteral("Ei Ole"), QStringLiteral("Uusi"), QStringLiteral("a")),
            Muutoksen_tulos::Vanha_puuttuu);
  EXPECT_EQ(Muuta_käyttäjätiedot(QStringLiteral("Maija"), QStringLiteral("Toinen"), QStringLiteral("a")),
            Muutoksen_tulos::Nimi_varattu);
  // The new name's file cannot be written (a folder stands in its place).
  QDir().mkpath(Tiedosto(QStringLiteral("Estetty")));
  // This result also needs the folder not to count as an existing file; otherwise the earlier test
  // for a taken name would answer Nimi_varattu.
  EXPECT_EQ(Muuta_käyttäjätiedot(QStringLiteral("Maija"), QStringLiteral("Estetty"), QStringLiteral("a")),
            Muutoksen_tulos::Tallennus_epäonnistui);
  EXPECT_EQ(Tavut(QStringLiteral("Maija")), maija);
  EXPECT_EQ(Tavut(QStringLiteral("Toinen")), toinen);
  // Muuta_käyttäjätiedot works on a copy and assigns Käyttäjä only as its last step, so none of
  // the three refusals shows in memory.
  EXPECT_EQ(Käyttäjä, ennen);
}

TEST_F(Käyttäjätiedosto, EntriesAreMadeOnlyForTheFourLanguagesAndOnlyWhenMissing) {
  ASSERT_TRUE(Alusta_käyttäjä(QStringLiteral("Anna"), QString()));
  mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("espanja");
  Muodosta_käyttäjäindeksi();
  // A language without a column adds no entries, and the record is still as Alusta_käyttäjä made
  // it: plain name, both flags 0.
  EXPECT_EQ(Käyttäjä, (KäyttäjäTietue{QStringLiteral("Anna"), QString(), {}, {}, 0, 0}));
  // A marker value: it shows that Valitse_käyttäjätiedosto leaves the path alone for an unknown
  // language, whereas for a known language with no entry yet it empties it.
  Oppilastiedosto = QStringLiteral("ennallaan");
  Valitse_käyttäjätiedosto();
  EXPECT_EQ(Oppilastiedosto, QStringLiteral("ennallaan"));

  mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("RUOTSI");
  Valitse_käyttäjätiedosto();
  EXPECT_EQ(Oppilastiedosto, QString());
  Muodosta_käyttäjäindeksi();
  const KäyttäjäTietue ensin = Käyttäjä;
  // The second call finds the entries filled and must not draw new names, which would cut the
  // pupil off from the data files already assigned.
  Muodosta_käyttäjäindeksi();
  EXPECT_EQ(Käyttäjä, ensin);
  Valitse_käyttäjätiedosto();
  EXPECT_EQ(Oppilastiedosto, QStringLiteral("Ruotsi3\\") + Käyttäjä.Vihkotiedosto(1, 3).Tiedosto);

  struct Kieli {
    const char* sana;
    int sarake;
  };
  for (const Kieli& k : {Kieli{"englanti", 0}, Kieli{"Ruotsi", 1}, Kieli{"saksa", 2}, Kieli{"RANSKA", 3},
                         Kieli{"suomi", -1}, Kieli{"", -1}})
    EXPECT_EQ(Kielen_sarake(QString::fromLatin1(k.sana)), k.sarake) << k.sana;
}

TEST(Merkintä_kelpaa, OnlyPlainNamesUnderTheUsersFolder) {
  struct Rivi {
    const char* tiedosto;
    const char* kansio;
    bool kelpaa;
  };
  // Vapauta asks this check before it removes the file at Users + folder + name, so a pair leading
  // out of Users must fail. A folder also needs its closing backslash: "Ruotsi3" with "A.B" would
  // join to "Ruotsi3A.B". The wholly empty pair is an unused entry and passes.
  const Rivi rivit[] = {{"ABCDEFGHIJKLMNOPQRSTUVWXY.ABC", "Ruotsi3\\", true},
                        {"", "", true},
                        {"A.B", "", true},
                        {"A.B", "..\\", false},
                        {"A.B", "Ruotsi3\\..\\", false},
                        {"..\\..\\x.usr", "Ruotsi3\\", false},
                        {"..", "Ruotsi3\\", false},
                        {"A.B", "C:\\", false},
                        {"A.B", "\\", false},
                        {"A.B", "Ruotsi3", false},
                        {"x/y", "Ruotsi3\\", false}};
  for (const Rivi& r : rivit)
    EXPECT_EQ(Merkintä_kelpaa({QString::fromLatin1(r.tiedosto), QString::fromLatin1(r.kansio)}), r.kelpaa)
        << r.tiedosto << " in " << r.kansio;
}

TEST_F(Käyttäjätiedosto, FolderPathIsCreatedLevelByLevel) {
  const QString polku = kansio.programPath() + QStringLiteral("a\\b\\c\\");
  EXPECT_TRUE(Luo_kansiopolku(polku));
  EXPECT_TRUE(QFileInfo(kansio.path() + QStringLiteral("/a/b/c")).isDir());
  EXPECT_TRUE(Luo_kansiopolku(polku));  // all there already

  // Through a drive of the drive table.
  platform::setDriveRoot(u'Q', kansio.path());
  // Without a closing backslash the last level must be created too: with Q set to the temporary
  // folder, this makes x and then y inside it.
  EXPECT_TRUE(Luo_kansiopolku(QStringLiteral("Q:\\x\\y")));
  EXPECT_TRUE(QFileInfo(kansio.path() + QStringLiteral("/x/y")).isDir());
  // The drive table is not part of what TearDown resets, so the test clears it itself.
  platform::clearDriveRoots();

  // A level that is a regular file cannot become a folder.
  kansio.write(QStringLiteral("tiedosto"), "x");
  EXPECT_FALSE(Luo_kansiopolku(kansio.programPath() + QStringLiteral("tiedosto\\alla\\")));
}

}  // namespace

// What another program on another machine does to the record file while
// this one holds the record in memory: its own read, change and write.
class Toisen_koneen_tietue : public Käyttäjätiedosto {
protected:
  // Goes straight to the file and leaves Käyttäjä and the module's remembered copy as they were,
  // which is what makes the next save find a difference. The change gets plain pairs, but name and
  // password in stored form.
  void Toinen_kone(const QString& nimi, const std::function<void(KäyttäjäTietue&)>& muutos) {
    KäyttäjäTietue t = Lue_käyttäjätietue(Tavut(nimi));
    Pura_tiedostoparit(t);
    muutos(t);
    ASSERT_TRUE(platform::saveFileAtomically(mAsetukset::Kansiot.Users + Laske_Tunnusluku(nimi) + QStringLiteral(".usr"),
                                             Käyttäjätietueen_tavut(Tallennettava_tietue(t))));
  }
  static KäyttäjäTietue Selvä(KäyttäjäTietue t) {
    Pura_tiedostoparit(t);
    return t;
  }
  KäyttäjäTietue Levyllä(const QString& nimi) const { return Selvä(Lue_käyttäjätietue(Tavut(nimi))); }
  QString Datatiedosto(const Tiedostopari& pari) const {
    return kansio.file(QStringLiteral("Users/") + QString(pari.Kansio).replace(u'\\', u'/') + pari.Tiedosto);
  }
};

TEST_F(Toisen_koneen_tietue, AnEntryAnotherMachineAddedStaysWhenThisOneWritesItsOwn) {
  const QString nimi = QStringLiteral("Aino");
  Luo(nimi, QStringLiteral("kissa"));
  ASSERT_TRUE(Lue_käyttäjä(nimi));
  const Tiedostopari toisen{QStringLiteral("TOISENKONEENTIEDOSTOAAAAA.AAA"), QStringLiteral("Ruotsi2\\")};
  // Column 1, row 2 is filled in the file only. At the save this program's pair still equals the
  // one it read, so the merge takes the file's.
  Toinen_kone(nimi, [&](KäyttäjäTietue& t) { t.Vihkotiedosto(1, 2) = toisen; });

  // Book 1 makes this program fill row 1, which the other machine left alone: there the file
  // equals the remembered copy and our pair wins.
  mAsetukset::Tuotevakiot.Kirjanumero = QStringLiteral("1");
  Muodosta_käyttäjäindeksi();
  const Tiedostopari oma = Käyttäjä.Vihkotiedosto(1, 1);
  ASSERT_FALSE(oma.Tiedosto.isEmpty());
  ASSERT_TRUE(Tallenna_käyttäjä(nimi));

  const KäyttäjäTietue levyllä = Levyllä(nimi);
  EXPECT_EQ(levyllä.Vihkotiedosto(1, 2), toisen);
  EXPECT_EQ(levyllä.Vihkotiedosto(1, 1), oma);
  EXPECT_EQ(Selvä(Käyttäjä), levyllä);
}

TEST_F(Toisen_koneen_tietue, OfAnEntryBothFilledAtOnceTheFilesIsKeptAndOursGivenBack) {
  const QString nimi = QStringLiteral("Aino");
  Luo(nimi, QStringLiteral("kissa"));
  ASSERT_TRUE(Lue_käyttäjä(nimi));
  mAsetukset::Tuotevakiot.Kirjanumero = QStringLiteral("2");
  Muodosta_käyttäjäindeksi();
  const Tiedostopari oma = Käyttäjä.Vihkotiedosto(1, 2);
  // Drawing a name also creates the data file, and nothing has been written into it yet.
  ASSERT_TRUE(QFile::exists(Datatiedosto(oma)));
  const Tiedostopari toisen{QStringLiteral("TOISENKONEENTIEDOSTOAAAAA.AAA"), QStringLiteral("Ruotsi2\\")};
  Toinen_kone(nimi, [&](KäyttäjäTietue& t) { t.Vihkotiedosto(1, 2) = toisen; });

  // Row 2 was empty when read and now differs on both sides, so the merge keeps the file's pair
  // and Vapauta removes our data file because its size is 0.
  ASSERT_TRUE(Tallenna_käyttäjä(nimi));
  EXPECT_EQ(Levyllä(nimi).Vihkotiedosto(1, 2), toisen);
  EXPECT_EQ(Selvä(Käyttäjä).Vihkotiedosto(1, 2), toisen);
  EXPECT_FALSE(QFile::exists(Datatiedosto(oma)));
}

TEST_F(Toisen_koneen_tietue, APasswordChangedElsewhereStaysUnlessThisProgramChangedItToo) {
  const QString nimi = QStringLiteral("Aino");
  Luo(nimi, QStringLiteral("kissa"));
  ASSERT_TRUE(Lue_käyttäjä(nimi));
  // The password is set in stored form, because the record is already marked as scrambled and
  // Tallennettava_tietue would write a plain one unchanged.
  Toinen_kone(nimi, [](KäyttäjäTietue& t) { t.Salasana = Salasanan_muoto(QStringLiteral("koira")); });

  mAsetukset::Tuotevakiot.Kirjanumero = QStringLiteral("1");
  Muodosta_käyttäjäindeksi();
  // Name and password in memory still equal those last read, so the merge takes both from the file
  // and "koira" survives.
  ASSERT_TRUE(Tallenna_käyttäjä(nimi));
  EXPECT_TRUE(Salasana_täsmää(Levyllä(nimi).Salasana, QStringLiteral("koira")));

  // Old and new name are the same, so the one file is rewritten. The password now differs from the
  // remembered one, so ours wins over the file's.
  ASSERT_EQ(Muuta_käyttäjätiedot(nimi, nimi, QStringLiteral("hiiri")), Muutoksen_tulos::Tehty);
  EXPECT_TRUE(Salasana_täsmää(Levyllä(nimi).Salasana, QStringLiteral("hiiri")));
  EXPECT_FALSE(Levyllä(nimi).Vihkotiedosto(1, 1).Tiedosto.isEmpty());
}

TEST_F(Toisen_koneen_tietue, ANameMadeElsewhereAMomentAgoIsNotReplacedByANewPupil) {
  const QString nimi = QStringLiteral("Aino");
  Luo(nimi, QStringLiteral("kissa"));
  const QByteArray ensimmäinen = Tavut(nimi);

  // Starts a second pupil under the same name in memory only; the first one's file is not touched
  // until the save.
  ASSERT_TRUE(Alusta_käyttäjä(nimi, QStringLiteral("koira")));
  Muodosta_käyttäjäindeksi();
  const Tiedostopari varattu = Käyttäjä.Vihkotiedosto(1, 3);
  ASSERT_TRUE(QFile::exists(Datatiedosto(varattu)));
  // The file is created only if none is there. On refusal the entries of the unsaved record are
  // given back, which removes the empty data file drawn above.
  EXPECT_EQ(Tallenna_uusi_käyttäjä(nimi), Luonnin_tulos::Nimi_varattu);
  EXPECT_EQ(Tavut(nimi), ensimmäinen);
  EXPECT_FALSE(QFile::exists(Datatiedosto(varattu)));

  ASSERT_TRUE(Alusta_käyttäjä(QStringLiteral("Uusi"), QStringLiteral("koira")));
  EXPECT_EQ(Tallenna_uusi_käyttäjä(QStringLiteral("Uusi")), Luonnin_tulos::Luotu);
  EXPECT_EQ(Käyttäjä, Lue_käyttäjätietue(Tavut(QStringLiteral("Uusi"))));
}
