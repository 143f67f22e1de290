// The textbook's packages, text package and index as the tool writes them,
// read back through the textbook's own readers; and the Tarmelo4 demo tree.
#include "tools/content/formats/textbook_package.h"

#include "platform/cipher/textcipher.h"
#include "platform/testsupport/tempfolder.h"
#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/basTiedot_kirja.h"
#include "tools/content/formats/file_dump.h"
#include "tools/content/formats/program_build.h"

#include <QDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using content::PackageEntry;

// The demo sources of Tarmelo4 lie beside those of Pelvio3.
const QString tarmelo4Source = QDir(QStringLiteral(ORVI_DEMO_SOURCE "/../tarmelo4")).absolutePath();

// Gives each test a temporary folder of its own, because the textbook's readers take a path and
// not bytes: Write puts the made package there and returns the full path for them.
class Kirjapaketit : public ::testing::Test {
protected:
  QString Write(const QString& name, const QByteArray& bytes) {
    folder.write(name, bytes);
    return folder.file(name);
  }
  testsupport::TempFolder folder;
};

TEST(Kirjapaketin_asetustekstit, SettingsTextsAreStoredAsTheTextbookReadsThem) {
  // The sources are UTF-8, so the ö is two bytes here. The second entry holds a line feed after
  // bytes that are no text, to show that the conversion goes by the ".ini" ending.
  std::vector<PackageEntry> entries{{QStringLiteral("skin.ini"), QByteArray("[Pic_Työkalut]\nLeft = 1\n")},
                                    {QStringLiteral("tausta.jpg"), QByteArray("\xff\xd8\n")}};
  QString error;
  ASSERT_TRUE(content::storeSettingsTexts(entries, &error)) << error.toStdString();
  // The ö has become the one byte F6, and each LF has become CR LF.
  EXPECT_EQ(entries[0].bytes, QByteArray("[Pic_Ty\xf6kalut]\r\nLeft = 1\r\n"));
  EXPECT_EQ(entries[1].bytes, QByteArray("\xff\xd8\n")) << "pictures untouched";
  // The text holds a euro sign and then an arrow. cp1252 has the euro sign, so it is the arrow
  // that makes the text fail.
  std::vector<PackageEntry> wrong{{QStringLiteral("region.ini"), QByteArray("x = \xe2\x82\xac\xe2\x86\x92\n")}};
  EXPECT_FALSE(content::storeSettingsTexts(wrong, &error));
  // The reason must name the entry, as one call converts many of them.
  EXPECT_TRUE(error.contains(QStringLiteral("region.ini")));
}

TEST_F(Kirjapaketit, EntriesAndTheShiftedTableComeBackThroughTheTextbooksReaders) {
  QString error;
  // One path has a folder part and one a letter outside ASCII, so the table's character shift is
  // tried on both.
  auto bytes = content::writeKirjapaketti(
      {{QStringLiteral("kuvat\\ok_a.jpg"), "eka"}, {QStringLiteral("kyllä.jpg"), "toinen"}}, true, &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  const QString path = Write(QStringLiteral("BCommon.azz"), *bytes);
  EXPECT_EQ(Kirjapaketti::Kohtia(path), 2);
  // The table gives one "path;number" line for each entry, numbered from 1 in the order they were
  // given.
  EXPECT_EQ(Kirjapaketti::Lue_loppuhakemisto(path), QStringLiteral("kuvat\\ok_a.jpg;1\nkyllä.jpg;2\n"));
  // The table is not stored plain.
  EXPECT_FALSE(bytes->contains("ok_a.jpg"));
  EXPECT_EQ(Kirjapaketti::Lue_kohta(path, 1), QByteArray("ekat"));
  EXPECT_EQ(Kirjapaketti::Lue_kohta(path, 2), QByteArray("toinen"));
  // A number past the last entry gives no value, which differs from an entry with empty contents.
  EXPECT_EQ(Kirjapaketti::Lue_kohta(path, 3), std::nullopt);
}

TEST_F(Kirjapaketit, APackageWithoutATableStartsItsDataAfterTheStartTable) {
  // A null error pointer is allowed; the result alone then tells of success.
  auto bytes = content::writeKirjapaketti({{QStringLiteral("a"), "x"}}, false, nullptr);
  ASSERT_TRUE(bytes);
  // The numbers are taken from the raw bytes, little-endian, so that the layout itself is held
  // fast. A round trip alone would still pass if writer and reader changed together.
  EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes->constData()), 13);
  EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes->constData() + 4), 13);
  const QString path = Write(QStringLiteral("text.swe"), *bytes);
  // Without a table of contents the reader gives an empty text, and the entry can still be fetched
  // by its number.
  EXPECT_EQ(Kirjapaketti::Lue_loppuhakemisto(path), QString());
  EXPECT_EQ(Kirjapaketti::Lue_kohta(path, 1), QByteArray("x"));
}

TEST_F(Kirjapaketit, WhatTheTextbookCouldNotReadIsRefused) {
  // "a.jpg" and "A.JPG" count as one path, because case is ignored. A ";" inside a path would be
  // taken for the mark between path and number in the table's lines.
  const std::vector<std::pair<const char*, std::vector<PackageEntry>>> cases{
      {"no entry", {}},
      {"an empty entry", {{QStringLiteral("a"), QByteArray()}}},
      {"a name twice", {{QStringLiteral("a.jpg"), "1"}, {QStringLiteral("A.JPG"), "2"}}},
      {"a semicolon", {{QStringLiteral("a;1"), "1"}}},
  };
  for (const auto& [name, entries] : cases) EXPECT_FALSE(content::writeKirjapaketti(entries, true, nullptr)) << name;
}

TEST_F(Kirjapaketit, SectionTextsFollowTheIndex) {
  folder.write(QStringLiteral("pykalat/1.rtf"), "{\\rtf1 Luku}");
  folder.write(QStringLiteral("pykalat/1.1.rtf"), "{\\rtf1 Pykälä}");
  QString error;
  // The index has three lines but the package two entries: the line that begins with ";" makes
  // none. The sources are found by key, "1.1" giving "1.1.rtf".
  auto bytes = content::compileBookTexts(QStringLiteral("; sisällys\n1 Luku\n1.1 Pykälä\n"),
                                         folder.file(QStringLiteral("pykalat")), &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  // The file name matters here, since kindForPath below knows a text package by it.
  const QString path = Write(QStringLiteral("text.swe"), *bytes);
  ASSERT_EQ(Kirjapaketti::Kohtia(path), 2);
  // Lue_kohta gives the entry still enciphered, so the test deciphers it before comparing. The ä
  // of the UTF-8 source is then the single byte E4.
  QByteArray second = *Kirjapaketti::Lue_kohta(path, 2);
  platform::decipherInPlace(second);
  EXPECT_EQ(second, QByteArray("{\\rtf1 Pyk\xE4l\xE4}"));
  auto dump = content::dumpFile(path, *content::kindForPath(path), &error);
  ASSERT_TRUE(dump) << error.toStdString();
  // The dump turns cp1252 back into Unicode, so the ä is looked for as a letter and not as a byte.
  EXPECT_TRUE(dump->contains(QStringLiteral("entry 2:\n{\\rtf1 Pykälä}\n")));
}

TEST_F(Kirjapaketit, ABookWithoutItsTextsOrChaptersIsRefused) {
  // This file exists but holds no RTF, so index "1 A" fails on the contents, while "2 B" fails
  // because its file is missing.
  folder.write(QStringLiteral("pykalat/1.rtf"), "ei rtf");
  // One chapter with sections 1.1 to 1.301, one more than the limit of 300.
  QString liikaa = QStringLiteral("1 A\n");
  for (int i = 1; i <= 301; ++i) liikaa += QStringLiteral("1.%1 B\n").arg(i);
  struct Case {
    const char* name;
    QString index;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"a text that is no RTF", QStringLiteral("1 A"), "does not begin with {\\rtf"},
      {"a missing text", QStringLiteral("2 B"), "2.rtf"},
      {"no chapter", QStringLiteral("; tyhjä"), "names no chapter"},
      {"301 sections", liikaa, "more than 300 sections"},
  };
  // The reason is checked as well as the refusal. The index of 301 sections also points to the bad
  // 1.rtf, yet must be refused for its length, so the index has to be checked before the source
  // texts.
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(content::compileBookTexts(c.index, folder.file(QStringLiteral("pykalat")), &error)) << c.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.name << ": " << error.toStdString();
  }
  // The limit belongs to the index and holds when the index file is made alone, without section
  // texts.
  EXPECT_FALSE(content::compileBookIndex(liikaa, nullptr));
}

TEST_F(Kirjapaketit, TheIndexIsReadByTheTextbook) {
  auto bytes = content::compileBookIndex(QStringLiteral("1 Substantiivit\n1.1 Suku\n"), nullptr);
  ASSERT_TRUE(bytes);
  const QString path = Write(QStringLiteral("index.swe"), *bytes);
  ASSERT_TRUE(basTiedot::Lue_koppitiedosto(path));
  // Two index lines give three elements: numbering starts at 1 and element 0 is no entry, so
  // "Suku", the second line, is element 2.
  ASSERT_EQ(basTiedot::Pykälät.size(), 3u);
  EXPECT_EQ(basTiedot::Pykälät[2].Otsikko, QStringLiteral("Suku"));
  // The index was read into state shared by the whole program; clearing it keeps it from later
  // tests.
  basTiedot::Nollaa();
}

TEST(Kirjatiedostojen_lajit, AreKnownByTheirNames) {
  using content::DumpKind;
  // The ending does not settle the kind: bjv.swe is a package, text.swe a text package and
  // target.swe a line file. BLogin.SWE shows that case makes no difference.
  const std::vector<std::pair<const char*, DumpKind>> cases{
      {"kuvat/BCommon.azz", DumpKind::BookPackage}, {"kuvat/sininen.azp", DumpKind::BookPackage},
      {"kuvat/bjv.swe", DumpKind::BookPackage},     {"kuvat/BLogin.SWE", DumpKind::BookPackage},
      {"aanet/bsound.fik", DumpKind::BookPackage},  {"tekstit/search.eng", DumpKind::BookPackage},
      {"tekstit/text.swe", DumpKind::BookTexts},    {"tekstit/target.swe", DumpKind::Lines},
      {"tekstit/index.swe", DumpKind::Lines},
      {"TARMELO.HLP", DumpKind::Plain},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(content::kindForPath(QString::fromUtf8(path)), kind) << path;
}

TEST(Tarmelo4_demo, EveryOutputIsReadBackByTheTextbooksReaders) {
  testsupport::TempFolder tree;
  QString error;
  auto report = content::buildProgram(tarmelo4Source, tree.path(), &error);
  ASSERT_TRUE(report) << error.toStdString();
  // The list comes from the build's own report, so a new output of the demo is tested without a
  // change here. An output whose name gives no kind stops the test.
  for (const QString& written : report->written) {
    const QString path = tree.file(written);
    auto kind = content::kindForPath(path);
    ASSERT_TRUE(kind) << written.toStdString();
    EXPECT_TRUE(content::dumpFile(path, *kind, &error)) << written.toStdString() << ": " << error.toStdString();
  }
  EXPECT_EQ(Kirjapaketti::Kohtia(tree.file(QStringLiteral("aanet/bsound.swe"))), 4);
  // The dialogs' pictures and icons, the end mark, the heading picture, the
  // eraser and the check box.
  EXPECT_EQ(Kirjapaketti::Kohtia(tree.file(QStringLiteral("kuvat/BCommon.azz"))), 18);
  ASSERT_TRUE(basTiedot::Lue_koppitiedosto(tree.file(QStringLiteral("tekstit/index.swe"))));
  // Element 0 of the index is no entry, hence the minus one. The text package must have exactly
  // one text for each index entry, as the two are matched by number.
  EXPECT_EQ(static_cast<int>(basTiedot::Pykälät.size()) - 1,
            Kirjapaketti::Kohtia(tree.file(QStringLiteral("tekstit/text.swe"))));
  basTiedot::Nollaa();
}

// The reader finds a hit's place in its entry from these positions (the
// hit less the start plus one, a section starting one after its position):
// the place must be where the hit stands in the entry's own text.
TEST(Kirjahaun_paikat, AHitsPlaceInItsEntryIsItsPlaceInTheSectionText) {
  // The entry texts differ from one another, so each is found at one place in the whole text.
  // "bil" stands at 11 in the second, 7 in the third and 11 in the fourth.
  const std::vector<QString> tekstit{QStringLiteral("1 Luku yksi"), QStringLiteral("1.1 Pykälä bil"),
                                     QStringLiteral("2 Luku bil"), QStringLiteral("2.1 Toinen bil")};
  const std::vector<bool> pykälät{false, true, false, true};
  const content::BookSearch haku = content::bookSearchOf(tekstit, pykälät);
  ASSERT_EQ(haku.starts.size(), tekstit.size() + 1);
  EXPECT_EQ(haku.starts.back(), haku.text.size());
  // The first entry is passed over: its position is 0 without the chapter's plus one, and it holds
  // no "bil".
  for (std::size_t i = 1; i < tekstit.size(); ++i) {
    const std::int32_t p = static_cast<std::int32_t>(haku.text.indexOf(tekstit[i]) + tekstit[i].indexOf(u"bil"));
    // For a chapter at place P the stored start is P + 1. The hit in "2 Luku bil" is at P + 7, and
    // P + 7 - (P + 1) + 1 gives 7. A section stores P, so the one is added here and the same sum
    // holds.
    const std::int32_t alku = haku.starts[i] + (pykälät[i] ? 1 : 0);
    EXPECT_EQ(p - alku + 1, tekstit[i].indexOf(u"bil")) << i;
  }
}

}  // namespace
