// Reading the directory of a picture package of 5,000 entries, as every
// picture load does: decipher the directory, split it into lines and find a
// picture by name (the last component of the stored path, any letter case).
#include "engine/shell/mFileHandle.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "bench/benchpackage.h"

#include <benchmark/benchmark.h>

namespace {

const QString& packagePath() { return bench::packagePath([](int k) { return QByteArray(64 + k % 200, 'x'); }); }

// The slot of the first line whose last path component equals the name.
int findByName(const QStringList& lines, const QString& name) {
  for (const QString& line : lines) {
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    if (semicolon < 0) return -1;
    const QStringView path = QStringView(line).left(semicolon);
    const QStringView last = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    if (last.compare(name, Qt::CaseInsensitive) == 0) return QStringView(line).mid(semicolon + 1).toInt();
  }
  return -1;
}

void BM_DirectoryRead(benchmark::State& state) {
  const QString& path = packagePath();
  for (auto _ : state) benchmark::DoNotOptimize(mFileHandle::Lue_loppuhakemisto(path));
}
BENCHMARK(BM_DirectoryRead)->Unit(benchmark::kMicrosecond);

void BM_DirectorySplit(benchmark::State& state) {
  const QString directory = mFileHandle::Lue_loppuhakemisto(packagePath());
  QStringList lines;
  for (auto _ : state) {
    mYleinen::Jaa_osiin(directory, lines, QStringLiteral("\n"));
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_DirectorySplit)->Unit(benchmark::kMicrosecond);

void BM_DirectoryLookupLast(benchmark::State& state) {
  QStringList lines;
  mYleinen::Jaa_osiin(mFileHandle::Lue_loppuhakemisto(packagePath()), lines, QStringLiteral("\n"));
  const QString name = bench::pictureName(bench::packageEntryCount).toUpper();
  for (auto _ : state) benchmark::DoNotOptimize(findByName(lines, name));
}
BENCHMARK(BM_DirectoryLookupLast)->Unit(benchmark::kMicrosecond);

// The whole step of one picture load before its bytes are read.
void BM_DirectoryReadSplitLookup(benchmark::State& state) {
  const QString& path = packagePath();
  const QString name = bench::pictureName(bench::packageEntryCount / 2);
  QStringList lines;
  for (auto _ : state) {
    mYleinen::Jaa_osiin(mFileHandle::Lue_loppuhakemisto(path), lines, QStringLiteral("\n"));
    const int slot = findByName(lines, name);
    benchmark::DoNotOptimize(mFileHandle::Lue_paketin_osoite(path, slot));
  }
}
BENCHMARK(BM_DirectoryReadSplitLookup)->Unit(benchmark::kMicrosecond);

}  // namespace
