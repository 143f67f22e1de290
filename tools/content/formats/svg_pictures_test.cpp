/*
 * Checks the picture path from naming through rendering to package entries. The rendering tests
 * decode the encoded bytes again and look at size and colour instead of comparing bytes, so they
 * do not depend on the encoder's exact output.
 */
#include "tools/content/formats/svg_pictures.h"

#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/package_source.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace content {
namespace {

// Red on the left half and blue on the right, so a mirrored or blank rendering shows up in the
// pixels.
const QByteArray Svg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
    "<rect width='40' height='20' fill='#ff0000'/><rect x='20' width='20' height='20' fill='#0000ff'/></svg>";

TEST(SvgPictures, StoredNames) {
  EXPECT_EQ(storedPictureName(QStringLiteral("nappi.jpg.svg")), QStringLiteral("nappi.jpg"));
  // The extension is recognised in any case, and the stored name keeps the folder and the letters
  // as written.
  EXPECT_EQ(storedPictureName(QStringLiteral("sub/nappi.BMP.svg")), QStringLiteral("sub/nappi.BMP"));
  EXPECT_EQ(storedPictureName(QStringLiteral("kuva.svg")), QStringLiteral("kuva.svg"));
  EXPECT_EQ(storedPictureName(QStringLiteral("kuva.jpg")), QStringLiteral("kuva.jpg"));
}

TEST(SvgPictures, RenderedAtTheirOwnSizeInTheStoredFormat) {
  for (const char* format : {"bmp", "png", "jpg"}) {
    QString error;
    auto bytes = renderSvg(Svg, QString::fromLatin1(format), &error);
    ASSERT_TRUE(bytes) << qPrintable(error);
    QImage image;
    ASSERT_TRUE(image.loadFromData(*bytes, format)) << format;
    EXPECT_EQ(image.size(), QSize(40, 20));
    // The points at x 5 and 35 lie well away from the colour border at 20, and the limits are
    // loose because JPEG changes colours a little.
    const QColor left = image.pixelColor(5, 10), right = image.pixelColor(35, 10);
    EXPECT_GT(left.red(), 200) << format;
    EXPECT_GT(right.blue(), 200) << format;
  }
}

TEST(SvgPictures, BadPicturesAreRefused) {
  QString error;
  EXPECT_FALSE(renderSvg("<svg", QStringLiteral("bmp"), &error));
  EXPECT_FALSE(renderSvg("<svg xmlns='http://www.w3.org/2000/svg'/>", QStringLiteral("bmp"), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(SvgPictures, PackageFoldersStoreTheRenderedPicture) {
  testsupport::TempFolder folder;
  QFile svg(folder.path() + QStringLiteral("/nappi.bmp.svg"));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write(Svg);
  svg.close();
  QString error;
  auto entries = collectPackageEntries(folder.path(), &error);
  ASSERT_TRUE(entries) << qPrintable(error);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ(entries->front().storedPath, QStringLiteral("nappi.bmp"));
  // A BMP file begins with "BM", which proves that the picture was stored and not the SVG text.
  EXPECT_TRUE(entries->front().bytes.startsWith("BM"));
}

}  // namespace
}  // namespace content
