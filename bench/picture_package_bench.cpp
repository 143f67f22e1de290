// One window's pictures: 40 JPEG pictures loaded by name into memory
// pictures from a package of 5,000 entries. Cold: the package's directory
// is read once for the window; warm: it is already cached; every load
// reading it again shows what the cache saves.
#include "engine/toolbar/cMemoryPic.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/files/filereads.h"
#include "tools/content/formats/picture_package.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int entryCount = 5000;
constexpr int picturesPerWindow = 40;

QString pictureName(int k) { return QStringLiteral("kuva %1.jpg").arg(k, 4, 10, QLatin1Char('0')); }

QByteArray jpeg(int k) {
  QImage image(32 + k % 32, 24, QImage::Format_RGB32);
  image.fill(QColor::fromHsv(k % 360, 200, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 80);
  return bytes;
}

class Package {
public:
  Package() {
    std::vector<content::PackageEntry> entries;
    entries.reserve(entryCount);
    for (int k = 1; k <= entryCount; ++k)
      entries.push_back({QStringLiteral("kuvat\\aihe%1\\").arg(k % 40) + pictureName(k), jpeg(k)});
    path_ = QDir(dir_.path()).filePath(QStringLiteral("ISO.KIZ"));
    platform::saveFileAtomically(path_, *content::writeKuvapaketti(entries, nullptr));
  }
  const QString& path() const { return path_; }

private:
  QTemporaryDir dir_;
  QString path_;
};

const Package& package() {
  static const auto instance = std::make_unique<Package>();
  return *instance;
}

// Pictures spread over the whole directory, upper case as callers write them.
void loadWindow(bool dropEachTime) {
  for (int i = 0; i < picturesPerWindow; ++i) {
    if (dropEachTime) mKuvaPaketti::Vapauta_paketit();
    cMemoryPic picture;
    mKuvaPaketti::Lataa_kuva_paketista(picture, package().path(), 0, pictureName(1 + i * 125).toUpper(),
                                       mKuvaPaketti::tila::Jpeg);
    benchmark::DoNotOptimize(picture.Width());
  }
}

void BM_Load40Cold(benchmark::State& state) {
  package();
  for (auto _ : state) {
    mKuvaPaketti::Vapauta_paketit();
    loadWindow(false);
  }
}
BENCHMARK(BM_Load40Cold)->Unit(benchmark::kMillisecond);

void BM_Load40Warm(benchmark::State& state) {
  mKuvaPaketti::Vapauta_paketit();
  loadWindow(false);
  for (auto _ : state) loadWindow(false);
}
BENCHMARK(BM_Load40Warm)->Unit(benchmark::kMillisecond);

void BM_Load40DirectoryEveryTime(benchmark::State& state) {
  package();
  for (auto _ : state) loadWindow(true);
}
BENCHMARK(BM_Load40DirectoryEveryTime)->Unit(benchmark::kMillisecond);

}  // namespace
