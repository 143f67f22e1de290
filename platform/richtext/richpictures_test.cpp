// Pictures in the text and at fixed places: from bytes, images and files,
// their numbers, scales and sizes, and what happens to bytes that are no
// picture.
#include "platform/files/paths.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/richtext_testdata.h"
#include "platform/testsupport/tempfolder.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace platform {
namespace {

using richtest::pictureBytes;

TEST(RichPictures, APictureIsOneCharacterAtItsPosition) {
  RichDocument doc;
  doc.setText(QStringLiteral("ab"));
  const int id = doc.insertPicture(pictureBytes(20, 10, Qt::red), 1);
  ASSERT_EQ(id, 1);
  EXPECT_EQ(doc.length(), 3);
  // The picture stands in the text as the object replacement character, so "ab" grows to three
  // characters and the b moves to position 2.
  EXPECT_EQ(doc.characterAt(1), QChar(0xFFFC));
  EXPECT_EQ(doc.pictureAt(1), id);
  EXPECT_EQ(doc.pictureAt(0), 0);
  const auto info = doc.picture(id);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->position, 1);
  EXPECT_FALSE(info->fixed);
  EXPECT_EQ(info->naturalSize, QSizeF(300, 150));  // 15 twips a pixel
  EXPECT_EQ(doc.currentPicture(), id);
}

TEST(RichPictures, ScalesChangeTheRoomAPictureTakes) {
  RichDocument doc;
  doc.setText(QStringLiteral("ab"));
  const int id = doc.insertPicture(pictureBytes(100, 40, Qt::blue), 1);
  // The carets before and after the picture's character are as far apart as the picture is wide:
  // 100 pixels * 15 = 1500 twips, and 750 at 50 %.
  const double full = doc.caretRect(2).left() - doc.caretRect(1).left();
  EXPECT_NEAR(full, 1500, 1);
  doc.setPictureScale(id, 50, 200);
  EXPECT_NEAR(doc.caretRect(2).left() - doc.caretRect(1).left(), 750, 1);
  // 40 pixels * 15 at 200 % are 1200 twips. The line may be higher than its picture, so only the
  // lower bound is tested.
  EXPECT_GE(doc.lineRect(1).height(), 1200);
  EXPECT_EQ(doc.picture(id)->scaleX, 50);
  EXPECT_EQ(doc.picture(id)->scaleY, 200);
}

// The second picture goes in front of the first in the text, so only the order of insertion can
// explain a < b. The fixed picture then takes the next number from the same count.
TEST(RichPictures, NumbersGrowInTheOrderPicturesCome) {
  RichDocument doc;
  doc.setText(QStringLiteral("abc"));
  const int a = doc.insertPicture(pictureBytes(4, 4, Qt::red), 3);
  const int b = doc.insertPicture(pictureBytes(4, 4, Qt::green), 0);
  const double none[4] = {0, 0, 0, 0};
  const int c = doc.insertFixedPicture(pictureBytes(4, 4, Qt::blue), QPointF(100, 100), 100, 100, none);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_EQ(doc.nextPicture(0), a);
  EXPECT_EQ(doc.nextPicture(a), b);
  EXPECT_EQ(doc.nextPicture(b), c);
  EXPECT_EQ(doc.nextPicture(c), 0);
  doc.deletePicture(b);
  // With the picture at the start gone, the first one's character is back behind the three
  // letters.
  EXPECT_EQ(doc.Text(), QStringLiteral("abc\uFFFC"));
  EXPECT_EQ(doc.nextPicture(a), c);
  doc.deletePicture(c);
  EXPECT_EQ(doc.pictures().size(), 1u);
}

// Two ways to fail, bytes of no known format and a file that is not there, each give 0, tell the
// reason once and leave the text empty.
TEST(RichPictures, BytesThatAreNoPictureAreRefusedAndTold) {
  RichDocument doc;
  QStringList told;
  doc.pictureError = [&](const QString& why) { told << why; };
  EXPECT_EQ(doc.insertPicture(QByteArray("ei kuva"), 0), 0);
  EXPECT_EQ(doc.insertPictureFile(QStringLiteral("C:\\ei\\ole.jpg"), 0), 0);
  EXPECT_EQ(told.size(), 2);
  EXPECT_EQ(doc.length(), 0);
}

TEST(RichPictures, AFilePictureKeepsItsFileNameAndCanShowAnotherFile) {
  testsupport::TempFolder folder;
  // The file holds a JPEG under another ending; the decoder is given only the bytes, so the name
  // plays no part.
  folder.write(QStringLiteral("L.tmp"), pictureBytes(10, 10, Qt::black, "JPEG"));
  folder.write(QStringLiteral("ylös.jpg"), pictureBytes(30, 10, Qt::white, "JPEG"));
  RichDocument doc;
  const QString end = folder.programPath() + QStringLiteral("L.tmp");
  const int id = doc.insertPictureFile(end, 0);
  ASSERT_NE(id, 0);
  EXPECT_TRUE(doc.picture(id)->fileName.toLower().endsWith(QStringLiteral("l.tmp")));
  ASSERT_TRUE(doc.setPictureFile(id, folder.programPath() + QStringLiteral("ylös.jpg")));
  EXPECT_EQ(doc.picture(id)->pixelSize, QSize(30, 10));
  EXPECT_EQ(doc.length(), 1);
  // A missing file gives false from setPictureFile.
  EXPECT_FALSE(doc.setPictureFile(id, folder.programPath() + QStringLiteral("puuttuu.jpg")));
}

TEST(RichPictures, AFieldMayHoldAPicture) {
  // The textbook's end mark: a line break and a picture made one field.
  RichDocument doc;
  doc.setText(QStringLiteral("teksti\n"));
  const int picture = doc.insertPicture(pictureBytes(8, 8, Qt::green), doc.length());
  // The text is now eight characters long, so the field begins at 6 and covers the line break and
  // the picture at 7.
  const int field = doc.makeField(doc.length() - 2, 2);
  doc.setFieldKind(field, 1);
  doc.setFieldData(field, QStringLiteral("Loppumerkki"));
  EXPECT_EQ(doc.fieldAt(doc.picture(picture)->position), field);
  RichDocument back;
  ASSERT_TRUE(back.load(doc.save(), TextFormat::Rich));
  EXPECT_EQ(back.field(field)->data, QStringLiteral("Loppumerkki"));
  // After loading, the field is found by its old number but the picture only by its place at the
  // end, as its number is not compared.
  EXPECT_EQ(back.fieldAt(back.length() - 1), field);
  EXPECT_NE(back.pictureAt(back.length() - 1), 0);
}

TEST(RichPictures, SvgPicturesShowAtTheirOwnSize) {
  RichDocument doc;
  const int id = doc.insertPicture(richtest::squareSvg(), 0);
  ASSERT_NE(id, 0);
  // The size comes from the width and height written in the SVG, one pixel for each unit.
  EXPECT_EQ(doc.picture(id)->pixelSize, QSize(40, 20));
}

TEST(RichPictures, FixedPicturesAreDrawnAtTheirPlace) {
  RichDocument doc;
  doc.setText(QStringLiteral("teksti"));
  const double margins[4] = {1, 2, 3, 12345};
  const int id = doc.insertFixedPicture(pictureBytes(10, 10, Qt::red), QPointF(3000, 1500), 200, 100, margins);
  const auto info = doc.picture(id);
  ASSERT_TRUE(info && info->fixed);
  EXPECT_EQ(info->position, -1);
  EXPECT_EQ(info->margins[3], 12345);
  QImage page(800, 400, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  // One pixel stands for 15 twips, so the 800 by 400 image shows exactly the 12000 by 6000 twips
  // that are drawn.
  painter.scale(1 / 15.0, 1 / 15.0);
  doc.draw(painter, QRectF(0, 0, 12000, 6000), {}, -1);
  painter.end();
  // 3000, 1500 twips is pixel 200, 100; 200 % of 10 pixels wide.
  EXPECT_EQ(page.pixelColor(210, 105), QColor(Qt::red));
  // At 100 % the picture would end before pixel 210, so red here shows that the width scale is
  // applied. At 200 % it ends before 220, and 225 is paper again.
  EXPECT_EQ(page.pixelColor(215, 105), QColor(Qt::red));
  EXPECT_EQ(page.pixelColor(225, 105), QColor(Qt::white));
}

}  // namespace
}  // namespace platform
