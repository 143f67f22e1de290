/*
 * Writes small packages into temporary folders and checks them from two sides: with the engine's
 * primitives directly, and with readKuvapaketti and readPackageEntry. The same table of valid
 * packages feeds the round trips, and its second case is also the base for the repeatability test
 * and for the damaged files. The refusal tests run over tables of faulty input and look for an
 * error text as well as a failed result.
 */
#include "tools/content/formats/picture_package.h"

#include "engine/shell/mFileHandle.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// The bytes depend on both position and seed, so a read that is off by one or takes a neighbour's
// entry shows up. Seed 1 starts 7, 38, 69.
QByteArray pattern(int length, int seed) {
  QByteArray bytes(length, '\0');
  for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 31 + seed * 7) & 0xff);
  return bytes;
}

std::vector<content::PackageEntry> entriesOf(const std::vector<std::pair<QString, int>>& sizes) {
  std::vector<content::PackageEntry> entries;
  int seed = 0;
  // The seed goes up with each entry, so that entries of equal length still differ.
  for (const auto& [name, length] : sizes) entries.push_back({name, pattern(length, ++seed)});
  return entries;
}

struct PackageCase {
  const char* name;
  std::vector<content::PackageEntry> entries;
};

// Later tests take case 1 by its index and rely on its three entries, so keep its place and its
// number of entries when adding cases.
std::vector<PackageCase> packageCases() {
  std::vector<std::pair<QString, int>> many;
  // The added 1 keeps every length above zero, since the writer refuses empty entries. The lengths
  // run unevenly: 38 bytes for the first picture, 281 for the fortieth.
  for (int k = 1; k <= 40; ++k) many.emplace_back(QStringLiteral("kuvat\\kuva%1.jpg").arg(k), 1 + (k * 37) % 300);
  return {
      {"one picture", entriesOf({{QStringLiteral("käyn SWE 3.jpg"), 1500}})},
      {"three kinds", entriesOf({{QStringLiteral("palkki.jpg"), 10},
                                 {QStringLiteral("ikonit\\ikonit maski.bmp"), 1},
                                 {QStringLiteral("WS00001.WMF"), 257}})},
      // Enough slotTable for the shift start 4(n - 1) to pass the modulus many times.
      {"forty pictures", entriesOf(many)},
  };
}

// The package as the engine reads it: P2 - 1 from the directory end, the
// slot count from the first directory's length, the names from the second
// directory and the entries from the un-shifted slotTable.
TEST(PicturePackage, ReadsBackThroughTheEnginesPrimitives) {
  for (const PackageCase& c : packageCases()) {
    testsupport::TempFolder folder;
    QString error;
    auto bytes = content::writeKuvapaketti(c.entries, &error);
    // An assertion that stops the test, because the next lines dereference bytes.
    ASSERT_TRUE(bytes) << c.name << ": " << error.toStdString();
    folder.write(QStringLiteral("P.KIZ"), *bytes);
    const QString path = folder.file(QStringLiteral("P.KIZ"));

    const auto n = static_cast<int>(c.entries.size());
    EXPECT_EQ(mFileHandle::Lue_alkuhakemisto(path).size() / 4, n) << c.name;
    const std::int32_t dataStart = mFileHandle::Hakemiston_loppu(path);  // P2 - 1

    const QStringList lines = mFileHandle::Lue_loppuhakemisto(path).split(QLatin1Char('\n'));
    // Splitting text whose n lines each end in LF gives n + 1 parts, the last one empty.
    ASSERT_EQ(lines.size(), n + 1) << c.name << ": LF-ended lines";
    EXPECT_TRUE(lines.last().isEmpty()) << c.name;

    // Adds up the lengths independently of the writer, counting from 1 as the slots do.
    std::int32_t expectedStart = 1;
    for (int k = 1; k <= n; ++k) {
      const auto& entry = c.entries[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(lines[k - 1], entry.storedPath + QLatin1Char(';') + QString::number(k)) << c.name;
      const std::int32_t slot = mFileHandle::Lue_paketin_osoite(path, k);
      EXPECT_EQ(slot, expectedStart) << c.name << " slot " << k;
      EXPECT_EQ(bytes->mid(slot + dataStart - 1, entry.bytes.size()), entry.bytes) << c.name << " slot " << k;
      expectedStart += static_cast<std::int32_t>(entry.bytes.size());
    }
    // After the loop expectedStart is one past the last data byte, counted from 1. For the three
    // kinds it is 1 + 10 + 1 + 257 = 269, so the data takes 268 bytes and nothing may follow it.
    EXPECT_EQ(dataStart + expectedStart - 1, bytes->size()) << c.name << ": the last entry ends the file";
  }
}

TEST(PicturePackage, ReaderGivesSlotsNamesAndEntries) {
  for (const PackageCase& c : packageCases()) {
    testsupport::TempFolder folder;
    // Dereferenced without a check: the cases are valid ones, and the test above reports it with a
    // reason if the writer refuses one.
    folder.write(QStringLiteral("P.KIZ"), *content::writeKuvapaketti(c.entries, nullptr));
    const QString path = folder.file(QStringLiteral("P.KIZ"));
    QString error;
    auto read = content::readKuvapaketti(path, &error);
    ASSERT_TRUE(read) << c.name << ": " << error.toStdString();
    ASSERT_EQ(read->slotTable.size(), c.entries.size());
    ASSERT_EQ(read->lines.size(), c.entries.size());
    EXPECT_EQ(read->p1, 9 + 4 * static_cast<int>(c.entries.size()));
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(read->lines[i].storedPath, c.entries[i].storedPath);
      EXPECT_EQ(read->lines[i].slot, static_cast<int>(i + 1));
      auto entry = content::readPackageEntry(path, *read, static_cast<int>(i + 1), &error);
      ASSERT_TRUE(entry) << error.toStdString();
      EXPECT_EQ(*entry, c.entries[i].bytes);
    }
  }
}

// Two runs over equal input must agree byte for byte, so the writer may put in nothing that
// varies, such as a time or a hash order.
TEST(PicturePackage, SameEntriesGiveTheSameBytes) {
  const auto entries = packageCases()[1].entries;
  EXPECT_EQ(content::writeKuvapaketti(entries, nullptr), content::writeKuvapaketti(entries, nullptr));
}

// Each row breaks one rule and is otherwise valid, so the expected words in the error show that
// the intended check refused it. The row with an empty path has a byte of data for that reason.
TEST(PicturePackage, WriterRefusesWhatTheReadersCannotUse) {
  struct Case {
    const char* name;
    std::vector<content::PackageEntry> entries;
    const char* reason;
  };
  const Case cases[] = {
      {"no entries", {}, "at least one"},
      {"empty entry", {{QStringLiteral("a.jpg"), QByteArray()}}, "empty"},
      {"empty path", {{QString(), QByteArray("x")}}, "empty stored path"},
      {"semicolon in path", {{QStringLiteral("a;1.jpg"), QByteArray("x")}}, "\";\""},
      {"line feed in path", {{QStringLiteral("a\n.jpg"), QByteArray("x")}}, "line break"},
      {"same path in another case",
       {{QStringLiteral("Kuvat\\A.jpg"), QByteArray("x")}, {QStringLiteral("kuvat\\a.JPG"), QByteArray("y")}},
       "twice"},
      {"no cp1252 form", {{QStringLiteral("☺.jpg"), QByteArray("x")}}, "cp1252"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(content::writeKuvapaketti(c.entries, &error)) << c.name;
    EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
  }
}

TEST(PicturePackage, ReaderRefusesDamagedFiles) {
  // Three slots, so the right P1 is 21. The data takes 268 bytes; cutting 300 off the end
  // therefore reaches into the directory as well and leaves P2 beyond the file.
  const QByteArray good = *content::writeKuvapaketti(packageCases()[1].entries, nullptr);
  // Replaces only the two header numbers, lowest byte first, and leaves the rest as written. The
  // rows that test P2 keep P1 at 21 so that P2 alone is at fault.
  const auto withHeader = [&](std::int32_t p1, std::int32_t p2) {
    QByteArray b = good;
    for (int i = 0; i < 4; ++i) {
      b[i] = static_cast<char>((p1 >> (8 * i)) & 0xff);
      b[4 + i] = static_cast<char>((p2 >> (8 * i)) & 0xff);
    }
    return b;
  };
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"shorter than the header", good.left(5)},
      {"P1 below 9", withHeader(5, 30)},
      {"P1 not on a slot boundary", withHeader(11, 30)},
      {"P2 before P1", withHeader(21, 20)},
      {"P2 beyond the end", withHeader(21, static_cast<std::int32_t>(good.size()) + 5)},
      {"cut inside the entries", good.left(good.size() - 300)},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder folder;
    folder.write(QStringLiteral("P.KIZ"), c.bytes);
    QString error;
    EXPECT_FALSE(content::readKuvapaketti(folder.file(QStringLiteral("P.KIZ")), &error)) << c.name;
    // A refusal without a reason counts as a failure too.
    EXPECT_FALSE(error.isEmpty()) << c.name;
  }
}

// The name is never written to the folder, so the reader has to stop at the file size, before it
// reads a header.
TEST(PicturePackage, MissingFileIsAnError) {
  testsupport::TempFolder folder;
  QString error;
  EXPECT_FALSE(content::readKuvapaketti(folder.file(QStringLiteral("puuttuu.KIZ")), &error));
  EXPECT_TRUE(error.contains(QLatin1String("no such file")));
}

}  // namespace
