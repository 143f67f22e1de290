/*
 * Turns a tab-separated clip list and its MP3 files into a packed clip file, and prints existing
 * sound packages and clip indexes as text. Packing parses the whole list, picks one package's
 * rows, reads their MP3s, and lets the package name's ending decide how each number becomes a
 * clip's row, id and exercise. The dumps work the other way, from stored bytes to readable lines.
 * Failures come back as an empty optional with the reason in the caller's error string, which may
 * be null.
 */
#include "tools/content/formats/clip_files.h"

#include "engine/shell/basAukko_leikehakemisto.h"
#include "engine/shell/mSounds_paketti.h"
#include "platform/files/filereads.h"
#include "platform/sound/mp3frames.h"
#include "platform/sound/mp3timeline.h"
#include "tools/content/formats/lines_file.h"
#include "tools/content/formats/text_encoding.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace content {

// Stops at the first bad line, so the caller gets either all rows, in list order, or none. The
// error string is written only on failure.
std::optional<std::vector<ClipRow>> parseClipList(const QString& text, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  std::vector<ClipRow> rows;
  QHash<QString, int> lineOf;  // package + number -> the line naming it
  for (const auto& [number, line] : sourceLines(text)) {
    // A copy of the line number: clang 14 cannot capture a structured binding.
    const auto fail = [&, number = number](const QString& why) {
      *error = QStringLiteral("line %1: %2").arg(number).arg(why);
      // Returning std::nullopt itself lets each caller write "return fail(...)" and have it
      // convert to the empty optional.
      return std::nullopt;
    };
    // Empty fields are kept by the split, so a row with an empty text still has four fields, while
    // a tab inside the text makes five and is refused.
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != 4) return fail(QStringLiteral("%1 fields, expected package, number, language and text").arg(f.size()));
    ClipRow row{f[0].trimmed(), 0, f[2].trimmed(), f[3].trimmed(), number};
    bool ok = false;
    // A number too large for an int also leaves ok false, so it is refused rather than wrapped.
    row.number = f[1].trimmed().toInt(&ok);
    if (!ok || row.number < 1) return fail(QStringLiteral("number \"%1\" is not a positive whole number").arg(f[1]));
    // The package becomes a file name beside the others.
    if (row.package.isEmpty() || row.package.contains(QLatin1Char('/')) || row.package.contains(QLatin1Char('\\')) ||
        row.package.startsWith(QLatin1Char('.')))
      return fail(QStringLiteral("package \"%1\" is not a file name").arg(row.package));
    // Lower case makes "Abc" 7 and "ABC" 7 the same clip, as compileClipFile compares packages
    // without regard to case. The fields were split at tabs, so the tab cannot occur in the
    // package and the key is unambiguous.
    const QString key = row.package.toLower() + QLatin1Char('\t') + QString::number(row.number);
    if (lineOf.contains(key))
      return fail(QStringLiteral("%1 number %2 is also on line %3").arg(row.package).arg(row.number).arg(lineOf.value(key)));
    lineOf.insert(key, row.line);
    rows.push_back(row);
  }
  return rows;
}

// Lindro's texts ("_TXT": record and sentence) and gaps ("_AU") are numbered
// as the workbook's texts and gaps.
int gapFillIdDigitsAfterExercise(const QString& package) {
  const auto endsWith = [&package](const char* ending) {
    return package.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
  };
  if (endsWith("_tekstit") || endsWith("_TXT")) return 4;
  if (endsWith("_aukot") || endsWith("_bg") || endsWith("_AU")) return 6;
  // Zero means the number is not split into exercise and remainder.
  return 0;
}

// Wider than the endings above by "_ohje": such a clip has no digits after the exercise, its
// number is the exercise.
bool isPerExerciseClipFile(const QString& package) {
  for (const char* ending : {"_ohje", "_tekstit", "_aukot", "_bg", "_TXT", "_AU"})
    if (package.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return true;
  return false;
}

// An unreadable MP3 or one bad row fails the whole file, so no partial clip file is returned.
std::optional<mSounds::Leiketiedoston_tavut> compileClipFile(const QString& listPath, const QString& package,
                                                            QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  auto bytes = platform::readWholeFile(listPath);
  if (!bytes) {
    *error = QStringLiteral("%1: cannot read").arg(listPath);
    return std::nullopt;
  }
  QString why;
  auto text = decodeUtf8Source(*bytes, &why);
  // The list is checked in full before rows are picked, so a bad line of another package stops
  // this one too.
  auto rows = text ? parseClipList(*text, &why) : std::nullopt;
  if (!rows) {
    *error = QStringLiteral("%1: %2").arg(listPath, why);
    return std::nullopt;
  }
  // Looked for beside the list file, whatever the working directory is.
  const QDir clips(QFileInfo(listPath).dir().filePath(QStringLiteral("clips")));
  const bool perExercise = isPerExerciseClipFile(package);
  const int idDigits = gapFillIdDigitsAfterExercise(package);
  std::vector<mSounds::Pakattava_leike> packed;
  for (const ClipRow& row : *rows) {
    // Names are told apart as the install tree tells them, regardless of case.
    if (row.package.compare(package, Qt::CaseInsensitive) != 0) continue;
    // Number 7 gives "_007.mp3"; longer numbers are not cut. The row's own spelling of the package
    // is used, which matters where file names are case-sensitive.
    const QString mp3Path =
        clips.filePath(QStringLiteral("%1_%2.mp3").arg(row.package).arg(row.number, 3, 10, QLatin1Char('0')));
    auto mp3 = platform::readWholeFile(mp3Path);
    if (!mp3 || mp3->isEmpty()) {
      *error = QStringLiteral("%1 line %2: %3: cannot read").arg(listPath).arg(row.line).arg(mp3Path);
      return std::nullopt;
    }
    // The packer takes a run of clips apart again; a file of two clips (or
    // none) would shift every later segment.
    if (platform::sound::findMp3Streams(*mp3).size() != 1) {
      *error = QStringLiteral("%1: not one MP3 clip").arg(mp3Path);
      return std::nullopt;
    }
    if (idDigits > 0) {
      // A gap-fill clip's number is its id: the exercise's three digits, then
      // the paragraph, or the gap and the answer. Its row is its place in id
      // order, so that an exercise's clips stand together.
      int divisor = 1;
      for (int i = 0; i < idDigits; ++i) divisor *= 10;
      // With four digits, 120003 / 10000 gives exercise 12; with six, 12010203 / 1000000 gives 12
      // as well. The row number 0 is a placeholder until the sort below.
      packed.push_back({0, row.number, row.number / divisor, std::move(*mp3)});
    } else {
      // Here the list's number serves as both row and id; exercise 0 marks a clip tied to no
      // exercise.
      packed.push_back({row.number, row.number, perExercise ? row.number : 0, std::move(*mp3)});
    }
  }
  if (idDigits > 0) {
    // Ids are unique within the package because parseClipList refuses duplicates, so the order
    // does not depend on the sort being stable.
    std::sort(packed.begin(), packed.end(), [](const auto& a, const auto& b) { return a.Tunnus < b.Tunnus; });
    // Rows count from 1: ids 120001, 120002 and 130001 become rows 1, 2 and 3.
    for (std::size_t i = 0; i < packed.size(); ++i) packed[i].Numero = static_cast<std::int32_t>(i + 1);
  }
  if (packed.empty()) {
    *error = QStringLiteral("%1: no clips of %2").arg(listPath, package);
    return std::nullopt;
  }
  auto files = mSounds::Muodosta_leiketiedosto(std::move(packed));
  if (!files) *error = QStringLiteral("%1: the clips of %2 do not decode into a clip file").arg(listPath, package);
  return files;
}

std::optional<QString> dumpSoundPackage(const QString& path, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  const QFileInfo info(path);
  QString snd = path;
  // Either file of the pair may be given; from an index, the package is sought beside it, first
  // with the suffix as defined, then in upper case.
  if (info.suffix().compare(QLatin1String("ind"), Qt::CaseInsensitive) == 0) {
    snd = info.dir().filePath(info.completeBaseName() + soundPackageSuffix);
    if (!QFileInfo::exists(snd)) snd = info.dir().filePath(info.completeBaseName() + soundPackageSuffix.toUpper());
  }
  // Derived from the package even when the caller named the index, so both dumps read the same
  // pair.
  const QString indexPath = mSounds::Äänipaketin_indeksi(snd);
  const std::int64_t indexSize = platform::fileSize(indexPath);
  const std::int64_t sndSize = platform::fileSize(snd);
  if (indexSize < 0 || sndSize < 0) {
    *error = QStringLiteral("%1: cannot read").arg(indexSize < 0 ? indexPath : snd);
    return std::nullopt;
  }
  if (indexSize % 4 != 0) {
    *error = QStringLiteral("%1: %2 bytes, not whole 32-bit entries").arg(indexPath).arg(indexSize);
    return std::nullopt;
  }
  // Each entry takes four bytes, so a 400-byte index has 100 entries.
  const std::int64_t entries = indexSize / 4;
  QString body;
  int clips = 0;
  for (std::int64_t n = 1; n <= entries; ++n) {
    const auto place = mSounds::Etsi_äänipaketin_leike(snd, std::int32_t(n));
    if (!place) continue;  // entry 0, or nothing readable there
    ++clips;
    const auto bytes = mSounds::Lue_äänipaketin_leike(snd, std::int32_t(n));
    // A clip that cannot be read is listed like one that does not decode, and the dump goes on.
    const auto timeline = bytes ? platform::sound::Mp3Timeline::fromBytes(*bytes) : std::nullopt;
    body += QStringLiteral("  clip %1: %2 bytes at offset %3, ").arg(n).arg(place->Pituus).arg(place->Alku);
    body += timeline ? QStringLiteral("%1 ms\n").arg(timeline->durationMs()) : QStringLiteral("does not decode\n");
  }
  return QStringLiteral("package size = %1\nentries = %2\nclips = %3\n").arg(sndSize).arg(entries).arg(clips) + body;
}

std::optional<QString> dumpClipIndex(const QByteArray& stored, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  const auto index = basAukko::Pura_leikehakemisto(stored);
  if (!index) {
    *error = QStringLiteral("not one clip index record");
    return std::nullopt;
  }
  QString out;
  const auto& ranges = index->Harjoitusvälit;
  const auto& rows = index->Leikkeet;
  QString rangeLines, rowLines;
  int usedRanges = 0, usedRows = 0;
  if (ranges.Mitoitettu) {
    for (int k = ranges.Alaraja; k <= ranges.Yläraja(); ++k) {
      const LeikeväliTietue& v = ranges[k];
      // A range equal to a default-made one counts as unused and is left out, so the printed
      // exercise numbers may have gaps.
      if (v == LeikeväliTietue{}) continue;
      ++usedRanges;
      rangeLines += QStringLiteral("  exercise %1: rows %2 to %3\n").arg(k).arg(v.Ensimmäinen).arg(v.Viimeinen);
    }
  }
  if (rows.Mitoitettu) {
    for (int r = rows.Alaraja; r <= rows.Yläraja(); ++r) {
      const LeikeTietue& s = rows[r];
      if (s == LeikeTietue{}) continue;
      ++usedRows;
      rowLines += QStringLiteral("  row %1: id %2, %3 to %4 ms, clip %5\n")
                      .arg(r)
                      .arg(s.Tunnus)
                      .arg(s.Alku)
                      .arg(s.Loppu)
                      .arg(s.Leikenumero);
    }
  }
  // Tells an array never dimensioned from one dimensioned with no elements, whose upper bound lies
  // below its lower.
  const auto bounds = [](const auto& t) {
    if (!t.Mitoitettu) return QStringLiteral("not dimensioned");
    if (t.Yläraja() < t.Alaraja) return QStringLiteral("empty");
    return QStringLiteral("%1 to %2").arg(t.Alaraja).arg(t.Yläraja());
  };
  out += QStringLiteral("exercise ranges: %1, %2 used\n").arg(bounds(ranges)).arg(usedRanges) + rangeLines;
  out += QStringLiteral("segment rows: %1, %2 used\n").arg(bounds(rows)).arg(usedRows) + rowLines;
  return out;
}

}  // namespace content
