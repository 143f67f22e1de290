// One window's pictures: 40 JPEG pictures loaded by name into memory
// pictures from a package of 5,000 entries. Cold: the package's directory
// is read once for the window; warm: it is already cached; every load
// reading it again shows what the cache saves.
#include "engine/toolbar/cMemoryPic.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/files/filereads.h"
#include "bench/benchpackage.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int picturesPerWindow = 40;

QByteArray jpeg(int k) {
  QImage image(32 + k % 32, 24, QImage::Format_RGB32);
  image.fill(QColor::fromHsv(k % 360, 200, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 80);
  return bytes;
}

const QString& packagePath() { return bench::packagePath(jpeg); }

// Pictures spread over the whole directory, upper case as callers write them.
void loadWindow(bool dropEachTime) {
  for (int i = 0; i < picturesPerWindow; ++i) {
    if (dropEachTime) mKuvaPaketti::Vapauta_paketit();
    cMemoryPic picture;
    mKuvaPaketti::Lataa_kuva_paketista(picture, packagePath(), 0, bench::pictureName(1 + i * 125).toUpper(),
                                       mKuvaPaketti::tila::Jpeg);
    benchmark::DoNotOptimize(picture.Width());
  }
}

void BM_Load40Cold(benchmark::State& state) {
  packagePath();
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
  packagePath();
  for (auto _ : state) loadWindow(true);
}
BENCHMARK(BM_Load40DirectoryEveryTime)->Unit(benchmark::kMillisecond);

}  // namespace
