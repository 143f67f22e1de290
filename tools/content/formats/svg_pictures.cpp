/*
 * Turns picture sources into the bytes to be stored. The name decides first: a source that is no
 * SVG, or whose stored name has no known raster extension, passes through unchanged, and the rest
 * is rendered in memory and encoded. The naming and reading functions share the same extension
 * test, so a name that loses its ".svg" is also one whose bytes get rendered. `error` must not be
 * null.
 */
#include "tools/content/formats/svg_pictures.h"

#include "tools/content/formats/local_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace content {

namespace {

// An empty result means no raster format; the callers then leave the name or the bytes as they
// are.
QString rasterFormat(const QString& name) {
  const QString lower = name.toLower();
  if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))) return QStringLiteral("jpg");
  if (lower.endsWith(QLatin1String(".bmp"))) return QStringLiteral("bmp");
  if (lower.endsWith(QLatin1String(".png"))) return QStringLiteral("png");
  return {};
}

bool isSvg(const QString& name) { return name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

}  // namespace

QString storedPictureName(const QString& fileName) {
  if (!isSvg(fileName)) return fileName;
  // Four is the length of ".svg". "nappi.jpg.svg" gives "nappi.jpg", but "kuva.svg" would leave
  // "kuva" without a raster extension and so keeps its full name.
  const QString inner = fileName.left(fileName.size() - 4);
  return rasterFormat(inner).isEmpty() ? fileName : inner;
}

std::optional<QByteArray> renderSvg(const QByteArray& svg, const QString& format, QString* error) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    *error = QStringLiteral("not a valid SVG picture");
    return std::nullopt;
  }
  const QSize size = renderer.defaultSize();
  if (size.isEmpty() || size.width() > 8000 || size.height() > 8000) {
    *error = QStringLiteral("the SVG picture needs a width and height of 1 to 8000");
    return std::nullopt;
  }
  // Opaque: JPEG and the programs' bitmaps have no transparency; white shows
  // where the drawing leaves the background open.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved, so that all drawing is finished
    // by then.
    QPainter painter(&image);
    renderer.render(&painter);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QByteArray qtFormat = format.toLatin1().toUpper();
  // JPEG is saved at quality 92; -1 leaves the other formats at Qt's default.
  if (!image.save(&buffer, qtFormat.constData(), format == QLatin1String("jpg") ? 92 : -1)) {
    *error = QStringLiteral("cannot encode the picture as %1").arg(format);
    return std::nullopt;
  }
  return bytes;
}

std::optional<QByteArray> readPictureSource(const QString& sourcePath, const QString& storedName, QString* error) {
  auto bytes = readLocalFile(sourcePath, error);
  if (!bytes || !isSvg(sourcePath)) return bytes;
  const QString format = rasterFormat(storedName);
  if (format.isEmpty()) return bytes;
  QString why;
  auto out = renderSvg(*bytes, format, &why);
  if (!out) *error = QStringLiteral("%1: %2").arg(sourcePath, why);
  return out;
}

}  // namespace content
