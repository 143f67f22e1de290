/*
 * Turns a source folder and its manifest into the files of an output folder. buildProgram has each
 * manifest entry compiled to bytes in memory, checks the output names against each other, and only
 * then touches the output folder, so a faulty source changes nothing there. compileOutputs picks
 * the way for each kind: those that can give several files have their own functions, the others go
 * through compileEntry and give one. The first failure ends the build, and its text gains the
 * manifest line on the way out.
 */
#include "tools/content/formats/program_build.h"

#include "platform/files/filereads.h"
#include "tools/content/formats/clip_files.h"
#include "tools/content/formats/dictionary_files.h"
#include "tools/content/formats/exercise_files.h"
#include "tools/content/formats/lindro_files.h"
#include "tools/content/formats/lines_file.h"
#include "tools/content/formats/local_files.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/pupil_files.h"
#include "tools/content/formats/rich_texts.h"
#include "tools/content/formats/svg_pictures.h"
#include "tools/content/formats/textbook_package.h"
#include "tools/content/formats/vocabulary_build.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <utility>

namespace content {

namespace {

// Each source is one pupil and can give several files, all placed below the folder named by
// entry.output. sourceOf covers this manifest entry only; clashes with other entries are found in
// buildProgram.
std::optional<std::vector<CompiledFile>> compilePupils(const QString& sourceDir, const ManifestEntry& entry,
                                                       QString* error) {
  std::vector<CompiledFile> out;
  QHash<QString, QString> sourceOf;  // lower-case output -> the source that gave it
  for (const QString& source : entry.sources) {
    const QString path = QDir(sourceDir).filePath(source);
    auto text = readSourceText(path, error);
    if (!text) return std::nullopt;
    QString why;
    auto pupil = parsePupilSource(*text, &why);
    // When parsing fails the writer is not run, so why still holds the parser's reason and one
    // branch can report both failures.
    auto files = pupil ? writePupilFiles(*pupil, &why) : std::nullopt;
    if (!files) {
      *error = QStringLiteral("%1: %2").arg(path, why);
      return std::nullopt;
    }
    for (PupilFile& file : *files) {
      const QString output = entry.output + QLatin1Char('/') + file.path;
      // The programs find a pupil by the name code, regardless of case.
      if (sourceOf.contains(output.toLower())) {
        *error = QStringLiteral("%1: the same name code as %2").arg(path, sourceOf.value(output.toLower()));
        return std::nullopt;
      }
      sourceOf.insert(output.toLower(), path);
      out.push_back({output, std::move(file.bytes)});
    }
  }
  return out;
}

// The word list, and the alphabet table and exclusion list when given.
std::optional<std::vector<CompiledFile>> compileDictionaryFiles(const QString& sourceDir, const ManifestEntry& entry,
                                                                QString* error) {
  // The order of the sources decides their role. The list is filled up with empty texts to three,
  // so that texts[1] and texts[2] exist when only the word list is given. At least one source is
  // needed, as the error below names the first.
  QStringList texts;
  for (const QString& source : entry.sources) {
    auto text = readSourceText(QDir(sourceDir).filePath(source), error);
    if (!text) return std::nullopt;
    texts << *text;
  }
  while (texts.size() < 3) texts << QString();
  QString why;
  auto files = compileDictionary(texts[0], texts[1], texts[2], &why);
  if (!files) {
    *error = QStringLiteral("%1: %2").arg(QDir(sourceDir).filePath(entry.sources.first()), why);
    return std::nullopt;
  }
  return std::vector<CompiledFile>{{entry.output + foreignTableSuffix, std::move(files->foreignTable)},
                                   {entry.output + finnishIndexSuffix, std::move(files->finnishIndex)}};
}

// The clip file named by the output's last component, from the list.
std::optional<std::vector<CompiledFile>> compileClipFiles(const QString& sourceDir, const ManifestEntry& entry,
                                                          QString* error) {
  // "aanet/osa1" gives "osa1"; an output without "/" is taken whole.
  const QString package = entry.output.section(QLatin1Char('/'), -1);
  auto files = compileClipFile(QDir(sourceDir).filePath(entry.sources.first()), package, error);
  if (!files) return std::nullopt;
  // The three files share the output's name and differ only in the suffix.
  return std::vector<CompiledFile>{{entry.output + soundPackageSuffix, std::move(files->Snd)},
                                   {entry.output + soundIndexSuffix, std::move(files->Ind)},
                                   {entry.output + clipIndexSuffix, std::move(files->In2)}};
}

// A file where another output needs a folder would fail only half-way
// through the saving; the reason, or empty when there is none.
QString fileWhereAFolderGoes(const std::vector<CompiledFile>& files, const QStringList& folders,
                             const QHash<QString, int>& lineOf) {
  // Tries the folders above a path from the top down: for "a/b/c.txt" first "a", then "a/b". The
  // path itself is not tried. The part is returned in the spelling of path, while the lookup is in
  // lower case, as the keys of lineOf are.
  const auto fileAbove = [&](const QString& path) -> QString {
    for (qsizetype at = path.indexOf(QLatin1Char('/')); at >= 0; at = path.indexOf(QLatin1Char('/'), at + 1))
      if (lineOf.contains(path.left(at).toLower())) return path.left(at);
    return {};
  };
  const auto lineOfFile = [&](const QString& path) { return lineOf.value(path.toLower()); };
  for (const CompiledFile& file : files) {
    const QString above = fileAbove(file.output);
    if (!above.isEmpty())
      return QStringLiteral("%1 is a file of manifest line %2 and the folder of %3")
          .arg(above)
          .arg(lineOfFile(above))
          .arg(file.output);
  }
  for (const QString& folder : folders) {
    // A folder also clashes with a file of exactly its own name, which fileAbove does not test.
    // For files that test is not needed, because buildProgram has already refused equal names.
    const QString above = lineOf.contains(folder.toLower()) ? folder : fileAbove(folder);
    if (!above.isEmpty())
      return QStringLiteral("%1 is a file of manifest line %2 and a folder").arg(above).arg(lineOfFile(above));
  }
  return {};
}

}  // namespace

// Handles the kinds that give exactly one file. The helpers report in two ways: some write a full
// message to error, others only a reason to why, which still needs a path put before it.
std::optional<QByteArray> compileEntry(const QString& sourceDir, const ManifestEntry& entry, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  const QDir base(sourceDir);
  const QString first = entry.sources.isEmpty() ? QString() : base.filePath(entry.sources.first());
  QString why;
  // Passes the result through and, on failure, puts the source's path before the reason. It holds
  // why by reference; the compile call is its argument and so has filled why before the body runs.
  const auto withSource = [&](std::optional<QByteArray> out) {
    if (!out) *error = QStringLiteral("%1: %2").arg(first, why);
    return out;
  };
  switch (entry.kind) {
    case OutputKind::Plain:
      // Reports straight to error, so it does not go through withSource.
      return readEntrySource(first, entry.output, error);
    case OutputKind::Lines: {
      auto text = readSourceText(first, error);
      if (!text) return std::nullopt;
      return withSource(encodeLinesFile(*text, &why));
    }
    case OutputKind::Ini: {
      auto text = readSourceText(first, error);
      if (!text) return std::nullopt;
      return withSource(encodeIniFile(*text, &why));
    }
    case OutputKind::Package:
    case OutputKind::BookPackage: {
      // The entries of all sources are joined in manifest order, and for Package that order gives
      // the slots: sources with 3 and 2 entries fill slots 1 to 3 and 4 to 5. Changing the order
      // of the sources therefore renumbers the pictures. A stored path that occurs in two sources
      // is refused by writeKuvapaketti.
      std::vector<PackageEntry> entries;
      for (const QString& source : entry.sources) {
        auto more = collectPackageEntries(base.filePath(source), error);
        if (!more) return std::nullopt;
        entries.insert(entries.end(), more->begin(), more->end());
      }
      // The first half of the condition keeps plain picture packages from going through
      // storeSettingsTexts.
      if (entry.kind == OutputKind::BookPackage && !storeSettingsTexts(entries, &why)) {
        *error = QStringLiteral("%1: %2").arg(entry.output, why);
        return std::nullopt;
      }
      auto out = entry.kind == OutputKind::Package ? writeKuvapaketti(entries, &why)
                                                   : writeKirjapaketti(entries, true, &why);
      // Names the output, since the entries may come from several sources.
      if (!out) *error = QStringLiteral("%1: %2").arg(entry.output, why);
      return out;
    }
    case OutputKind::BookIndex:
    case OutputKind::BookTexts:
    case OutputKind::BookSearch: {
      auto text = readSourceText(first, error);
      if (!text) return std::nullopt;
      // The index needs one source. The other two kinds also take sources.at(1), as a path and not
      // as text, so their manifest entries must have a second source.
      if (entry.kind == OutputKind::BookIndex) return withSource(compileBookIndex(*text, &why));
      auto out = entry.kind == OutputKind::BookTexts ? compileBookTexts(*text, base.filePath(entry.sources.at(1)), &why)
                                                     : compileBookSearch(*text, base.filePath(entry.sources.at(1)), &why);
      if (!out) *error = QStringLiteral("%1: %2").arg(entry.output, why);
      return out;
    }
    case OutputKind::Course:
    case OutputKind::CourseCells:
    case OutputKind::BigPicture:
    case OutputKind::Exercise:
    case OutputKind::GapFill:
    case OutputKind::Alphabet:
    case OutputKind::Exclusion: {
      auto text = readSourceText(first, error);
      if (!text) return std::nullopt;
      using Compile = std::optional<QByteArray> (*)(const QString&, QString*);
      // These compilers share one signature, text in and bytes or a reason out, so a pointer can
      // stand for the chosen one. The last arm has no test of its own: a kind added to the case
      // labels above but not here would be compiled as exclusions.
      const Compile compile = entry.kind == OutputKind::Course        ? compileCourseTable
                              : entry.kind == OutputKind::CourseCells ? compileCourseCells
                              : entry.kind == OutputKind::BigPicture  ? compileBigPicturePlaces
                              : entry.kind == OutputKind::Exercise ? compileExerciseSet
                              : entry.kind == OutputKind::GapFill  ? compileGapFill
                              : entry.kind == OutputKind::Alphabet ? compileAlphabet
                                                                   : compileExclusions;
      return withSource(compile(*text, &why));
    }
    // Kinds that compileOutputs or buildProgram deal with earlier; they end in the error below.
    // They are listed in place of a default so that a compiler can warn when a new kind is left
    // out.
    case OutputKind::Folder:
    case OutputKind::Pupil:
    case OutputKind::Dictionary:
    case OutputKind::Clips:
    case OutputKind::Vocabulary:
    case OutputKind::ShiftedText:
    case OutputKind::FinnishOrder:
    case OutputKind::ForeignOrder:
    case OutputKind::VocabularyPictures:
    case OutputKind::VocabularySounds:
      break;
  }
  *error = QStringLiteral("%1: nothing to compile").arg(entry.output);
  return std::nullopt;
}

// The kinds with their own functions must be taken out before compileEntry, which refuses them. A
// Folder entry has no bytes and would be refused as well; buildProgram does not pass one on.
std::optional<std::vector<CompiledFile>> compileOutputs(const QString& sourceDir, const ManifestEntry& entry,
                                                        QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  if (entry.kind == OutputKind::Pupil) return compilePupils(sourceDir, entry, error);
  if (entry.kind == OutputKind::Dictionary) return compileDictionaryFiles(sourceDir, entry, error);
  if (entry.kind == OutputKind::Clips) return compileClipFiles(sourceDir, entry, error);
  if (isVocabularyKind(entry.kind)) return compileVocabularyOutputs(sourceDir, entry, error);
  auto bytes = compileEntry(sourceDir, entry, error);
  if (!bytes) return std::nullopt;
  return std::vector<CompiledFile>{{entry.output, std::move(*bytes)}};
}

// The report lists paths relative to outDir. If a save fails, the files before it are already in
// place, and a repeated run finds them unchanged and goes on from there.
std::optional<BuildReport> buildProgram(const QString& sourceDir, const QString& outDir, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  auto manifestText = readSourceText(QDir(sourceDir).filePath(manifestName), error);
  if (!manifestText) return std::nullopt;
  auto manifest = parseManifest(*manifestText, error);
  if (!manifest) return std::nullopt;

  std::vector<CompiledFile> files;
  QHash<QString, int> lineOf;  // lower-case output -> the manifest line that gave it
  QStringList folders;
  for (const ManifestEntry& entry : *manifest) {
    // Only noted here; the folders are made once everything has compiled.
    if (entry.kind == OutputKind::Folder) {
      folders << entry.output;
      continue;
    }
    auto compiled = compileOutputs(sourceDir, entry, error);
    // The new message is put together from the old text of *error before the assignment replaces
    // it.
    if (!compiled) {
      *error = QStringLiteral("manifest line %1: %2").arg(entry.line).arg(*error);
      return std::nullopt;
    }
    for (CompiledFile& file : *compiled) {
      // A pupil's file can meet an output named by another line.
      const QString key = file.output.toLower();
      // Names that differ only in case count as one file, so "Kuvat/A.jpg" on one line and
      // "kuvat/a.jpg" on another stop the build.
      if (lineOf.contains(key)) {
        *error = QStringLiteral("manifest line %1: %2 is also written by line %3")
                     .arg(entry.line)
                     .arg(file.output)
                     .arg(lineOf.value(key));
        return std::nullopt;
      }
      // Files from the same entry share its line number, which the clash messages quote.
      lineOf.insert(key, entry.line);
      files.push_back(std::move(file));
    }
  }

  // Has to wait for the whole manifest, since a file can clash with a folder named on a later
  // line, and has to come before the first mkpath.
  if (const QString clash = fileWhereAFolderGoes(files, folders, lineOf); !clash.isEmpty()) {
    *error = clash;
    return std::nullopt;
  }

  BuildReport report;
  const QDir out(outDir);
  // Made even when no file goes into them.
  for (const QString& folder : folders) {
    if (!out.mkpath(folder)) {
      *error = QStringLiteral("%1: cannot create the folder").arg(out.filePath(folder));
      return std::nullopt;
    }
    report.folders << folder;
  }
  for (const auto& [relative, bytes] : files) {
    const QString target = out.filePath(relative);
    QFile existing(target);
    // The sizes are compared first, so that a file of another length is not read in full. One that
    // cannot be opened is treated as missing and goes on to be saved. An equal file is left alone
    // and keeps its modification time.
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes) {
      report.unchanged << relative;
      continue;
    }
    // Windows may refuse to replace a file that is still open, so the handle is closed before the
    // save.
    existing.close();
    // The target's own folder may be named by no manifest line; mkpath makes all missing levels
    // and also succeeds when they exist.
    if (!QDir().mkpath(QFileInfo(target).path()) || !platform::saveFileAtomically(target, bytes)) {
      *error = QStringLiteral("%1: cannot save").arg(target);
      return std::nullopt;
    }
    report.written << relative;
  }
  return report;
}

}  // namespace content
