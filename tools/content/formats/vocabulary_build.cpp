/*
 * Joins the manifest and the dump command to the vocabulary formats in vocabulary_files.h. When
 * building, the entry's kind chooses the compiler, and the result is one file, or two for pictures
 * and sounds. When dumping, a kind is first found from a name or a path, and dumpVocabularyFile
 * then reads the file and hands its bytes to the matching decoder. Decoders that see only text or
 * bytes report a bare reason, and the path is put before it here.
 */
#include "tools/content/formats/vocabulary_build.h"

#include "platform/files/filereads.h"
#include "tools/content/formats/local_files.h"
#include "tools/content/formats/vocabulary_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace content {

namespace {

// Builds the kinds that give a single file. The entry needs at least one source, and error must
// not be null, which compileVocabularyOutputs sees to.
std::optional<QByteArray> compileOne(const QString& sourceDir, const ManifestEntry& entry, QString* error) {
  const QDir base(sourceDir);
  const QString first = base.filePath(entry.sources.first());
  auto source = readSourceText(first, error);
  if (!source) return std::nullopt;
  QString why;
  std::optional<QByteArray> out;
  switch (entry.kind) {
    case OutputKind::Vocabulary: out = compileVocabulary(*source, &why); break;
    case OutputKind::ShiftedText: out = compileShiftedText(*source, &why); break;
    case OutputKind::FinnishOrder:
    case OutputKind::ForeignOrder: {
      QString alphabet, exclusions;
      // Source 1 is the alphabet and source 2 the exclusions; both may be left out, but exclusions
      // cannot be given without an alphabet. With two sources the loop stops at i = 2 and the
      // exclusions stay empty.
      for (int i : {1, 2}) {
        if (entry.sources.size() <= i) break;
        // A failed read returns at once with its own reason, because the message at the end would
        // name the first source instead.
        auto text = readSourceText(base.filePath(entry.sources[i]), error);
        if (!text) return std::nullopt;
        (i == 1 ? alphabet : exclusions) = *text;
      }
      out = compileWordOrder(*source, alphabet, entry.kind == OutputKind::FinnishOrder, &why, exclusions);
      break;
    }
    default: break;
  }
  if (!out) *error = QStringLiteral("%1: %2").arg(first, why);
  return out;
}

}  // namespace

// Must agree with what compileVocabularyOutputs handles: a kind missing there falls through to
// compileOne and ends as an error.
bool isVocabularyKind(OutputKind kind) {
  return kind == OutputKind::Vocabulary || kind == OutputKind::ShiftedText || kind == OutputKind::FinnishOrder ||
         kind == OutputKind::ForeignOrder || kind == OutputKind::VocabularyPictures ||
         kind == OutputKind::VocabularySounds;
}

std::optional<std::vector<CompiledFile>> compileVocabularyOutputs(const QString& sourceDir, const ManifestEntry& entry,
                                                                  QString* error) {
  QString ignored;
  // The code below and compileOne write to *error without asking, so a caller's null is replaced
  // by a local text.
  if (!error) error = &ignored;
  const QString source = QDir(sourceDir).filePath(entry.sources.first());
  if (entry.kind == OutputKind::VocabularyPictures) {
    auto files = compileVocabularyPictures(source, error);
    if (!files) return std::nullopt;
    // The manifest names the pair without an ending, and each file gets its own ending here.
    return std::vector<CompiledFile>{{entry.output + pictureIndexSuffix, std::move(files->ind)},
                                     {entry.output + pictureDataSuffix, std::move(files->pic)}};
  }
  if (entry.kind == OutputKind::VocabularySounds) {
    // The part after the last "/" picks the clips: "Aanet/qorSWE3" takes the rows of package
    // "qorSWE3". A name without "/" is used whole.
    auto files = compileVocabularySounds(source, entry.output.section(QLatin1Char('/'), -1), error);
    if (!files) return std::nullopt;
    return std::vector<CompiledFile>{{entry.output + QStringLiteral(".snd"), std::move(files->snd)},
                                     {entry.output + QStringLiteral(".ind"), std::move(files->ind)}};
  }
  auto bytes = compileOne(sourceDir, entry, error);
  if (!bytes) return std::nullopt;
  return std::vector<CompiledFile>{{entry.output, std::move(*bytes)}};
}

// DumpKind::Exclusion is not among these, although vocabularyKindForPath can return it:
// dumpVocabularyFile has no decoder for it.
bool isVocabularyDump(DumpKind kind) {
  return kind == DumpKind::VocabularyWords || kind == DumpKind::ShiftedText || kind == DumpKind::WordOrder ||
         kind == DumpKind::VocabularyPictures || kind == DumpKind::VocabularyPupil ||
         kind == DumpKind::VocabularyResults;
}

std::optional<DumpKind> vocabularyKindForName(const QString& name) {
  const QString n = name.toLower();
  if (n == QLatin1String("vocabulary")) return DumpKind::VocabularyWords;
  if (n == QLatin1String("shifted")) return DumpKind::ShiftedText;
  if (n == QLatin1String("wordorder")) return DumpKind::WordOrder;
  if (n == QLatin1String("vocpictures")) return DumpKind::VocabularyPictures;
  if (n == QLatin1String("vocpupil")) return DumpKind::VocabularyPupil;
  if (n == QLatin1String("vocresults")) return DumpKind::VocabularyResults;
  return std::nullopt;
}

// Goes by the name, except for ".ind", where the disk is asked too. The endings are tried first,
// and the name patterns apply to ".qor" files alone.
std::optional<DumpKind> vocabularyKindForPath(const QString& path) {
  const QFileInfo info(path);
  const QString suffix = info.suffix().toLower();
  const QString base = info.completeBaseName().toLower();
  if (suffix == QLatin1String("pic")) return DumpKind::VocabularyPictures;
  // Sound packages have an ".ind" as well, so it counts as pictures only with the picture data
  // beside it. Cutting 4 characters takes off ".ind"; without the data file the path ends with no
  // kind.
  if (suffix == QLatin1String("ind") && platform::fileSize(path.left(path.size() - 4) + pictureDataSuffix) >= 0)
    return DumpKind::VocabularyPictures;
  if (suffix == QLatin1String("rap")) return DumpKind::VocabularyResults;
  if (suffix == QLatin1String("ckl") || suffix == QLatin1String("ckn")) return DumpKind::ShiftedText;
  if (suffix != QLatin1String("qor")) return std::nullopt;
  // The name is already in lower case and each pattern must match all of it, so length tells them
  // apart: "swe3" is a vocabulary, "finswe3" a word order, and a pupil file has 50 characters
  // before its digit.
  static const QRegularExpression texts(QStringLiteral("^(aihepiir|viestit|em[a-z]{3}|pal[a-z]{3}|diff[a-z]{3})$"));
  static const QRegularExpression words(QStringLiteral("^[a-z]{3}[0-9]$"));
  static const QRegularExpression orders(QStringLiteral("^[a-z]{6}[0-9]$"));
  static const QRegularExpression pupil(QStringLiteral("^[^.]{50}[0-9]$"));
  if (texts.match(base).hasMatch()) return DumpKind::ShiftedText;
  if (words.match(base).hasMatch()) return DumpKind::VocabularyWords;
  if (orders.match(base).hasMatch()) return DumpKind::WordOrder;
  if (pupil.match(base).hasMatch()) return DumpKind::VocabularyPupil;
  if (base.startsWith(QLatin1String("excl"))) return DumpKind::Exclusion;
  return std::nullopt;
}

std::optional<QString> dumpVocabularyFile(const QString& path, DumpKind kind, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  // Pictures lie in two files, so their dump gets the path and reads both itself.
  if (kind == DumpKind::VocabularyPictures) return dumpVocabularyPictures(path, error);
  auto bytes = platform::readWholeFile(path);
  if (!bytes) {
    *error = QStringLiteral("%1: cannot read").arg(path);
    return std::nullopt;
  }
  QString why;
  std::optional<QString> text;
  if (kind == DumpKind::VocabularyWords) text = dumpVocabulary(*bytes, &why);
  if (kind == DumpKind::ShiftedText) text = dumpShiftedText(*bytes);
  if (kind == DumpKind::WordOrder) text = dumpWordOrder(*bytes, &why);
  if (kind == DumpKind::VocabularyPupil) text = dumpVocabularyPupil(*bytes, &why);
  if (kind == DumpKind::VocabularyResults) text = dumpVocabularyResults(*bytes, &why);
  // Also reached by a kind that none of the lines above takes; the reason after the path is then
  // empty.
  if (!text) *error = QStringLiteral("%1: %2").arg(path, why);
  return text;
}

}  // namespace content
