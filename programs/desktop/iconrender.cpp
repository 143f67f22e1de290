// The icon renderer of the build: a program's SVG icon drawn into PNG files
// of the icon theme's fixed sizes, for desktops that take no SVG.
//   iconrender SVG OUTDIR NAME SIZE...  writes OUTDIR/<size>x<size>/apps/NAME.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: iconrender SVG OUTDIR NAME SIZE...\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "iconrender: %s is not a valid SVG\n", argv[1]);
    return 1;
  }
  const QString outdir = QString::fromLocal8Bit(argv[2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    if (size < 1 || size > 1024) {
      std::fprintf(stderr, "iconrender: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      svg.render(&painter);
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outdir).arg(size);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
      std::fprintf(stderr, "iconrender: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
