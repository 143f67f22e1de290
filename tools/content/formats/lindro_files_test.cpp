/*
 * Checks the placement files in both directions: a good source is built, read with the game's
 * reader at a real picture size and dumped back to the same text, and bad sources and damaged
 * files are refused with a telling message.
 */
#include "tools/content/formats/lindro_files.h"

#include "lindro/games/mIsokuva.h"

#include <gtest/gtest.h>

namespace {

// Starts with the dump's own header and uses its spacing and shortest number form, since the dump
// is compared with this text as a whole.
const QString placesSource = QStringLiteral(
    "# X | Y | Koko | Vastaus_X | Vastaus_Y\n"
    "0.25 | 0.5 | 0.1 | 0.25 | 0.62\n"
    "0.8 | 0.15 | 0.075 | 0.7 | 0.3\n");

TEST(BigPicturePlaces, BuildsTheSpotsTheWindowReadsAndDumpsBackToTheSource) {
  QString error;
  auto bytes = content::compileBigPicturePlaces(placesSource, &error);
  ASSERT_TRUE(bytes) << error.toStdString();
  EXPECT_EQ(bytes->size(), 2 * mIsokuva::Tietueen_koko);
  mIsokuva::Kuvakohdat spots{};
  ASSERT_TRUE(mIsokuva::Lue_sijainnit(*bytes, 2, 8000, 6000, spots));
  // X scales with the width, Y and the size with the height: 0.25 * 8000 = 2000, 0.5 * 6000 =
  // 3000, 0.1 * 6000 = 600 and 0.62 * 6000 = 3720.
  EXPECT_EQ(spots[1], (KuvakohtaTietue{2000, 3000, 600, 2000, 3720}));
  EXPECT_EQ(content::dumpBigPicturePlaces(*bytes, &error), placesSource);
}

TEST(BigPicturePlaces, RefusesBadSourcesAndFiles) {
  struct Case {
    const char* name;
    const char* source;
    const char* reason;
  };
  const Case cases[] = {
      {"four fields", "0.1 | 0.2 | 0.1 | 0.3\n", "line 1: 4 fields"},
      {"not a number", "0.1 | puoli | 0.1 | 0.3 | 0.3\n", "field 2 \"puoli\""},
      {"off the picture", "1.5 | 0.2 | 0.1 | 0.3 | 0.3\n", "field 1 \"1.5\""},
      {"no size", "0.1 | 0.2 | 0 | 0.3 | 0.3\n", "size 0"},
      {"no spot", "# vain otsikko\n", "0 spots"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(content::compileBigPicturePlaces(QString::fromUtf8(c.source), &error)) << c.name;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.name << ": " << error.toStdString();
  }
  QString source;
  // Each line is valid by itself, so only the count can refuse the source.
  for (int i = 0; i < 21; ++i) source += QStringLiteral("0.1 | 0.1 | 0.1 | 0.1 | 0.1\n");
  QString error;
  EXPECT_FALSE(content::compileBigPicturePlaces(source, &error));
  EXPECT_TRUE(error.contains(QLatin1String("21 spots"))) << error.toStdString();
  auto bytes = content::compileBigPicturePlaces(placesSource, &error);
  ASSERT_TRUE(bytes);
  // One byte short leaves the last record incomplete.
  EXPECT_FALSE(content::dumpBigPicturePlaces(bytes->left(bytes->size() - 1), &error));
  EXPECT_FALSE(content::dumpBigPicturePlaces(QByteArray(), &error));
}

}  // namespace
