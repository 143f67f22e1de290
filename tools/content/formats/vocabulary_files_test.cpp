// Sorvanta3's files in the content tool: each kind built and dumped back,
// its faults refused, and the demo sources built into an install tree that
// the program's own loaders read.
#include "tools/content/formats/vocabulary_files.h"

#include "platform/files/filereads.h"
#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/file_dump.h"
#include "tools/content/formats/program_build.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanavalinta.h"
#include "vocabulary/startup/Tekstitiedosto.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/VIESTIT.h"
#include "vocabulary/startup/Vastineet.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The tests build each data format from text or pictures held in the test, then read the bytes
// back through the tool's dump or the program's own loaders, so writer and reader check each
// other. The later tests share a fixture that builds the whole demo source into a temporary tree
// and points the program's global paths at it. Because the loaders fill global tables, the fixture
// resets that state before and after its tests.
const QString demoSource = QStringLiteral(ORVI_SORVANTA3_DEMO_SOURCE);

// Both rows are spaced just as the dump writes them, so they can be compared character by
// character. This one fills the word class and picture columns; the next leaves both empty, which
// the dump shows as two spaces between bars.
const QString hund = u"en hund | hunden | koira | 1 | S | 2 | Min *hund* heter Max. | Koirani nimi on Max. | 1 | K | 7 | 0 | 0\n"_s;
const QString katt = u"en katt | katten | kissa | 2 |  | 2 | *Katten* sover. | Kissa nukkuu. | 0 |  | 0 | 0 | 3\n"_s;

TEST(Sanastotiedosto, rakennetaan_ja_puretaan_takaisin) {
  QString error;
  auto stored = content::compileVocabulary(u"# sanat\n"_s + hund + katt, &error);
  ASSERT_TRUE(stored) << error.toStdString();
  // 862 bytes: the "#" line adds no record.
  EXPECT_EQ(stored->size(), 2 * 431);
  auto dump = content::dumpVocabulary(*stored, &error);
  ASSERT_TRUE(dump) << error.toStdString();
  // Field 0 is the dump's heading line; everything after the first line feed must equal the source
  // rows.
  EXPECT_EQ(dump->section(u'\n', 1), hund + katt);
}

TEST(Sanastotiedosto, virheelliset_rivit_torjutaan) {
  // One fault a row: three columns instead of 13, a level that is no number, an unknown word class
  // letter, a picture mark other than "K" or empty, a word of 56 letters, and a level of 100.
  const QString virheet[] = {
      u"en hund | hunden | koira\n"_s,
      u"en hund | hunden | koira | x | S | 2 | a | b | 1 | K | 7 | 0 | 0\n"_s,
      u"en hund | hunden | koira | 1 | Q | 2 | a | b | 1 | K | 7 | 0 | 0\n"_s,
      u"en hund | hunden | koira | 1 | S | 2 | a | b | 1 | kyllä | 7 | 0 | 0\n"_s,
      QString(56, u'a') + u" | | koira | 1 | S | 2 | a | b | 1 | K | 7 | 0 | 0\n"_s,
      u"en hund | hunden | koira | 100 | S | 2 | a | b | 1 | K | 7 | 0 | 0\n"_s,
  };
  for (const QString& rivi : virheet) {
    QString error;
    EXPECT_FALSE(content::compileVocabulary(rivi, &error)) << rivi.toStdString();
    // The message has to begin with the source line, which is how a bad row is found in a long
    // vocabulary.
    EXPECT_TRUE(error.startsWith(u"line 1: "_s)) << error.toStdString();
  }
  QString error;
  // One byte short of a record: a length that is not whole records is refused, not dumped in part.
  EXPECT_FALSE(content::dumpVocabulary(QByteArray(430, 'x'), &error));
}

TEST(Siirretty_teksti, lähde_palautuu_sellaisenaan) {
  const QString lähde = u"; aiheet\n1 Koti ja perhe\n2 Eläimet\n"_s;
  QString error;
  auto stored = content::compileShiftedText(lähde, &error);
  ASSERT_TRUE(stored);
  // Three line feeds each gain a carriage return. The ä adds nothing, as it is one UTF-16 unit in
  // the source and one byte in cp1252.
  EXPECT_EQ(stored->size(), lähde.size() + 3);  // CR LF line ends
  EXPECT_EQ(content::dumpShiftedText(*stored), lähde);
  // The snowman has no cp1252 code, so the text is refused rather than stored with a replacement
  // character.
  EXPECT_FALSE(content::compileShiftedText(u"ei ☃ merkkiä\n"_s, &error));
}

TEST(Sanakirjajärjestys, ruotsin_kirjaimet_z_jälkeen) {
  // The foreign words ö, a, z are words 1, 2, 3. The alphabet line gives ö the key }, whose code
  // 125 follows z's 122, so the foreign order is 2, 3, 1. By the Finnish words aa, saari, öljy it
  // is 2, 1, 3.
  const QString sanat = u"ö | | saari | 1 | S | 1 | a | b | 0 |  | 0 | 0 | 0\n"_s
                        u"a | | aa | 1 | S | 1 | a | b | 0 |  | 0 | 0 | 0\n"_s
                        u"z | | öljy | 1 | S | 1 | a | b | 0 |  | 0 | 0 | 0\n"_s;
  QString error;
  auto vieras = content::compileWordOrder(sanat, u"ö=}\n"_s, false, &error);
  ASSERT_TRUE(vieras) << error.toStdString();
  EXPECT_EQ(GLOBAL::Lue_järjestystiedosto(*vieras), (std::vector<std::int16_t>{2, 3, 1}));
  auto koti = content::compileWordOrder(sanat, u"ö=}\n"_s, true, &error);
  EXPECT_EQ(GLOBAL::Lue_järjestystiedosto(*koti), (std::vector<std::int16_t>{2, 1, 3}));
  // A dump line is the position, a tab and the word number: position 1 holds word 2.
  EXPECT_EQ(*content::dumpWordOrder(*koti, &error), u"1\t2\n2\t1\n3\t3\n"_s);
}

TEST(Sanakirjajärjestys, vieras_järjestys_ohittaa_artikkelin) {
  const QString sanat = u"ett hus | | talo | 1 | S | 1 | a | b | 0 |  | 0 | 0 | 0\n"_s
                        u"bok | | kirja | 1 | S | 1 | a | b | 0 |  | 0 | 0 | 0\n"_s
                        u"en bil | | auto | 1 | S | 1 | a | b | 0 |  | 0 | 0 | 0\n"_s
                        u"en | | yksi | 1 | S | 1 | a | b | 0 |  | 0 | 0 | 0\n"_s;
  QString error;
  // "Ett" in the list must also match "ett" in the vocabulary, so "ett hus" sorts under hus, and
  // the "#" line of the list is no word.
  auto vieras = content::compileWordOrder(sanat, {}, false, &error, u"# ohitettavat\nen\nEtt\n"_s);
  ASSERT_TRUE(vieras) << error.toStdString();
  // bil, bok, en (a word of the list alone stays itself), hus
  EXPECT_EQ(GLOBAL::Lue_järjestystiedosto(*vieras), (std::vector<std::int16_t>{3, 2, 4, 1}));
}

TEST(Kuvapakkaus, kuvat_numeroittain) {
  testsupport::TempFolder kansio;
  const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\"/></svg>";
  kansio.write(u"kuvat/0003 kolmas.svg"_s, svg);
  // The same SVG bytes as picture 3: the name alone decides that this one is stored as JPEG.
  kansio.write(u"kuvat/0001 eka.jpg.svg"_s, svg);
  QString error;
  auto files = content::compileVocabularyPictures(kansio.file(u"kuvat"_s), &error);
  ASSERT_TRUE(files) << error.toStdString();
  // The index has four bytes for every number up to the highest, so the absent picture 2 takes an
  // entry too, and the dump below passes over it.
  EXPECT_EQ(files->ind.size(), 3 * 4);
  kansio.write(u"out/QorWS.IND"_s, files->ind);
  kansio.write(u"out/QorWS.PIC"_s, files->pic);
  EXPECT_EQ(content::kindForPath(kansio.file(u"out/QorWS.IND"_s)), content::DumpKind::VocabularyPictures);
  auto dump = content::dumpFile(kansio.file(u"out/QorWS.PIC"_s), content::DumpKind::VocabularyPictures, &error);
  ASSERT_TRUE(dump) << error.toStdString();
  EXPECT_TRUE(dump->contains(u"picture 1: "_s) && dump->contains(u"JPEG"_s)) << dump->toStdString();
  EXPECT_TRUE(dump->contains(u"picture 3: "_s) && dump->contains(u"SVG"_s));
  EXPECT_FALSE(dump->contains(u"picture 2:"_s));

  // Added last because one name without a number makes the whole folder fail.
  kansio.write(u"kuvat/kuva ilman numeroa.svg"_s, svg);
  EXPECT_FALSE(content::compileVocabularyPictures(kansio.file(u"kuvat"_s), &error));
}

TEST(Tiedostolajit, nimen_mukaan) {
  // Seven of the nine names end in ".qor", so the extension alone does not settle the kind. The
  // pupil's long name ends in "3.qor" just as "SWE3.qor" does and must still give the pupil's
  // file.
  const std::pair<QString, content::DumpKind> tapaukset[] = {
      {u"Tehtavat/SWE3.qor"_s, content::DumpKind::VocabularyWords},
      {u"Tehtavat/FINSWE3.qor"_s, content::DumpKind::WordOrder},
      {u"Aihepiir.qor"_s, content::DumpKind::ShiftedText},
      {u"Tehtavat/palSWE.qor"_s, content::DumpKind::ShiftedText},
      {u"Tehtavat/exclSWE.qor"_s, content::DumpKind::Exclusion},
      {u"Tehtavat/ChrSWE.qor"_s, content::DumpKind::Alphabet},
      {u"Kuvat/syksy001.ckl"_s, content::DumpKind::ShiftedText},
      {u"Oppilaat/"_s + QString(50, u'k') + u"3.qor"_s, content::DumpKind::VocabularyPupil},
      {u"Oppilaat/x.rap"_s, content::DumpKind::VocabularyResults},
  };
  for (const auto& [polku, laji] : tapaukset) EXPECT_EQ(content::kindForPath(polku), laji) << polku.toStdString();
}

// GoogleTest makes a new fixture object for each test, so each test has its own tree and builds
// the demo again.
class Sorvanta3_demo : public ::testing::Test {
protected:
  void SetUp() override {
    QString error;
    auto report = content::buildProgram(demoSource, tree.path(), &error);
    // A failed build stops here, and GoogleTest then skips the test body, so the loaders do not
    // run on half a tree.
    ASSERT_TRUE(report) << error.toStdString();
    Startti::Nollaa();
    Startti::Aseta_tuotevakiot();
    Startti::Aseta_ohjelman_nimi();
    // The paths are set after the three calls above, so nothing those do can overwrite them. The
    // folders carry Windows separators and a closing backslash, the form the settings test also
    // expects of the pupils' folder.
    auto& p = GLOBAL::Polut;
    p.Ohjelmakansio = tree.programPath();
    p.Asetustiedosto = tree.programPath() + u"Orviqor.ini"_s;
    p.Kuvasto = tree.programPath() + u"Kuvat\\"_s;
    p.Tehtävät = tree.programPath() + u"Tehtavat\\"_s;
    p.Äänet = tree.programPath() + u"Aanet\\"_s;
  }
  void TearDown() override { Startti::Nollaa(); }
  testsupport::TempFolder tree;
};

TEST_F(Sorvanta3_demo, ohjelman_lataajat_lukevat_demoaineiston) {
  Startti::Lataa_aloitustaulut();
  Startti::Pikakäynnistys();
  // Entry 0 is no word, so 41 entries are 40 words; the order's length below is one less than the
  // size for the same reason.
  EXPECT_GE(MODULE1::Sanasto.size(), 41u);
  EXPECT_GT(MODULE1::Kuvasanamäärä, 5);
  EXPECT_EQ(MODULE1::Aihepiirit[2].Nimi, u"Eläimet"_s);
  EXPECT_EQ(VIESTIT::Viestit[2].Ääni, 20);
  // Group 12 has to end on the last valid index of the phrases, so a phrase added outside the
  // groups shows up here.
  EXPECT_EQ(GLOBAL::Palauteryhmät[12].Viimeinen, static_cast<std::int16_t>(GLOBAL::Palautelauseet.size() - 1));
  EXPECT_EQ(GLOBAL::Järjestyksen_pituus, static_cast<std::int16_t>(MODULE1::Sanasto.size() - 1));
  EXPECT_EQ(GLOBAL::Erikoismerkit_puuttuu, 0);
  EXPECT_EQ(GLOBAL::Erikoismerkkiohjeet.size(), 4u);
  EXPECT_GT(DISKFILE::Vastineraja, 0);
  // The table is indexed by cp1252 code, and 0xE5 is å.
  EXPECT_EQ(MODULE1::Aakkostusmerkit[0xE5].Käytössä, -1);
  // Six characters: a line end, "en" and a line end. The leading line end frames the first word
  // like the others.
  EXPECT_EQ(MODULE1::Poikkeuslista.left(6), u"\r\nen\r\n"_s);
  // Every word picture and topic picture the vocabulary names is there.
  for (std::size_t i = 1; i < MODULE1::Sanasto.size(); ++i) {
    const SanaTietue& s = MODULE1::Sanasto[i];
    Pakkauskuva kuva;
    // The reader returns 0 on success. Only words with a picture of their own are looked up here,
    // while the topic picture below is needed for every word.
    if (s.On_kuva) EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"W"_s, u"P"_s, s.Kuvanumero, kuva), 0) << i;
    EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"J"_s, u"V"_s, MODULE1::Aihekuvien_alku(s.Aihepiiri, 1), kuva), 0) << i;
  }
  Pakkauskuva kuva;
  for (auto [muoto, laji, numero] : {std::tuple(u"W"_s, u"S"_s, 704), std::tuple(u"B"_s, u"S"_s, 5),
                                     std::tuple(u"B"_s, u"S"_s, 6), std::tuple(u"J"_s, u"KT"_s, 22),
                                     std::tuple(u"J"_s, u"KT"_s, 44), std::tuple(u"J"_s, u"V"_s, 3),
                                     std::tuple(u"J"_s, u"T"_s, 1)})
    EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(muoto, laji, static_cast<std::int16_t>(numero), kuva), 0) << numero;
  for (const ErikoismerkkiohjeTietue& ohje : GLOBAL::Erikoismerkkiohjeet)
    if (ohje.Kuvanumero) EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"W"_s, u"S"_s, ohje.Kuvanumero, kuva), 0);
}

TEST_F(Sorvanta3_demo, asetukset_ja_äänet) {
  // The working directory belongs to the whole process, so it is put back right after the settings
  // are read, before a failing check could leave the test.
  const QString vanha = QDir::currentPath();
  QDir::setCurrent(tree.path());
  Startti::Lue_asetukset();
  QDir::setCurrent(vanha);
  // A new pupil's toolbar background is theme picture 107 (settings
  // position 49 holds "k"): the demo's theme set has it.
  EXPECT_GE(GLOBAL::Teemakuvamäärä, 107);
  EXPECT_EQ(GLOBAL::Perusasetukset.PisteidenTallennus, -1);
  EXPECT_EQ(GLOBAL::Polut.Oppilastiedot, u"Oppilaat\\ruotsi\\"_s);
  QString error;
  auto dump = content::dumpFile(tree.file(u"Aanet/qorSWE3.snd"_s), content::DumpKind::SoundPackage, &error);
  ASSERT_TRUE(dump) << error.toStdString();
}

TEST_F(Sorvanta3_demo, sanasto_purkautuu_lähteekseen) {
  QString error;
  auto dump = content::dumpFile(tree.file(u"Tehtavat/SWE3.qor"_s), content::DumpKind::VocabularyWords, &error);
  ASSERT_TRUE(dump) << error.toStdString();
  QFile lähde(QDir(demoSource).filePath(u"Tehtavat/sanasto.txt"_s));
  ASSERT_TRUE(lähde.open(QIODevice::ReadOnly));
  QStringList sanat;
  // Drops the same lines the compiler skips, so that row i of the source meets row i of the dump.
  for (const QString& rivi : QString::fromUtf8(lähde.readAll()).split(u'\n'))
    if (!rivi.trimmed().isEmpty() && !rivi.startsWith(u'#')) sanat << rivi;
  QStringList puretut = dump->split(u'\n', Qt::SkipEmptyParts);
  puretut.removeFirst();
  // Fatal on purpose: the loop below indexes both lists with one counter.
  ASSERT_EQ(puretut.size(), sanat.size());
  for (qsizetype i = 0; i < sanat.size(); ++i) {
    QStringList odotettu = sanat[i].split(u'|');
    // The source may align its columns with extra spaces, so cells are compared trimmed. Comparing
    // whole lists also catches a differing number of columns.
    for (QString& kenttä : odotettu) kenttä = kenttä.trimmed();
    QStringList saatu = puretut[i].split(u'|');
    for (QString& kenttä : saatu) kenttä = kenttä.trimmed();
    EXPECT_EQ(saatu, odotettu) << i;
  }
}

}  // namespace
