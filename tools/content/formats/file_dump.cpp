/*
 * Chooses how a content file is shown as text and produces that text. kindForName maps a kind
 * given by name and kindForPath guesses it from the file name; neither opens the file. dumpFile
 * then hands the path to dumpers that open files themselves, or reads the whole file and passes
 * its bytes to the dumper for the kind. Dumpers of packages and profiles that are laid out here
 * come first, in the unnamed namespace.
 */
#include "tools/content/formats/file_dump.h"

#include "platform/files/filereads.h"
#include "platform/files/profile.h"
#include "tools/content/formats/clip_files.h"
#include "tools/content/formats/dictionary_files.h"
#include "tools/content/formats/exercise_files.h"
#include "tools/content/formats/lindro_files.h"
#include "tools/content/formats/lines_file.h"
#include "tools/content/formats/picture_package.h"
#include "tools/content/formats/pupil_dump.h"
#include "tools/content/formats/rich_texts.h"
#include "tools/content/formats/text_encoding.h"
#include "tools/content/formats/textbook_package.h"
#include "tools/content/formats/vocabulary_build.h"

#include <QFileInfo>
#include <QSet>
#include <map>

namespace content {

namespace {

// Prints the header values, the directory text and then the slots. The caller must supply one
// extent per slot, as both lists are read with the same index.
QString dumpPackage(const QString& path, const PackageContents& c) {
  QString out;
  out += QStringLiteral("P1 = %1\nP2 = %2\nfile size = %3\nslots = %4\n")
             .arg(c.p1)
             .arg(c.p2)
             .arg(c.fileSize)
             .arg(c.slotTable.size());
  // Several directory lines may point to one slot, so names are collected per slot and later
  // printed together, separated by commas.
  std::map<std::int32_t, QStringList> namesBySlot;
  for (const DirectoryLine& line : c.lines) namesBySlot[line.slot] << line.storedPath;
  out += QStringLiteral("directory:\n");
  for (const QString& line : c.directory.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    out += QStringLiteral("  ") + line + QLatin1Char('\n');
  out += QStringLiteral("entries:\n");
  // Slots are numbered from 1 in the directory, while the vectors start at 0, hence k - 1 for
  // both.
  for (std::size_t k = 1; k <= c.slotTable.size(); ++k) {
    const auto& extent = c.extents[k - 1];
    const std::int32_t value = c.slotTable[k - 1];
    const QString names = namesBySlot[static_cast<std::int32_t>(k)].join(QStringLiteral(", "));
    // Zero marks an unused slot, so its extent is not printed. A name may still refer to it and is
    // shown.
    if (value == 0)
      out += QStringLiteral("  slot %1 = 0 (empty) %2\n").arg(k).arg(names);
    else
      out += QStringLiteral("  slot %1 = %2, %3 bytes at offset %4: %5\n")
                 .arg(k)
                 .arg(value)
                 .arg(extent.length)
                 .arg(extent.offset)
                 .arg(names);
  }
  return out;
}

// Section names in file order, each once (the profile reader finds sections
// regardless of letter case).
QStringList sectionNames(const QString& text) {
  QStringList names;
  QSet<QString> seen;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (!line.startsWith(QLatin1Char('[')) || !line.contains(QLatin1Char(']'))) continue;
    // Text after the closing bracket is ignored: in "[Main] x" the bracket is at 5, so four
    // characters from position 1 give "Main".
    const QString name = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed();
    // A repeated "[MAIN]" after "[Main]" would print the same keys twice, as the reader treats
    // both as one section. The first spelling is kept.
    if (seen.contains(name.toLower())) continue;
    seen.insert(name.toLower());
    names << name;
  }
  return names;
}

QString dumpIni(const QString& path, const QByteArray& bytes) {
  QString out;
  // The bytes supply only the section names; keys and values are read again from the path by the
  // profile reader. The dump thus shows what that reader finds, and leaves out comments and lines
  // before the first section.
  for (const QString& section : sectionNames(fromStoredText(bytes))) {
    out += QLatin1Char('[') + section + QStringLiteral("]\n");
    for (const QString& key : platform::readProfileKeys(path, section))
      out += key + QStringLiteral(" = ") + platform::readProfileString(path, section, key) + QLatin1Char('\n');
  }
  return out;
}

// The foreign table of the same dictionary, whose words the index dump
// shows; empty when there is none.
QByteArray foreignTableBeside(const QString& indexPath) {
  QString path = indexPath;
  // Cuts by length alone, so the path must end in the index suffix, though its letter case does
  // not matter. A table that cannot be read gives empty bytes, not an error.
  path.chop(finnishIndexSuffix.size());
  return platform::readWholeFile(path + foreignTableSuffix).value_or(QByteArray());
}

}  // namespace

// Turns a kind's name, in any letter case, into the kind. Names not listed here are offered to the
// vocabulary lookup, and an unknown name gives nullopt.
std::optional<DumpKind> kindForName(const QString& name) {
  const QString n = name.toLower();
  if (n == QLatin1String("plain")) return DumpKind::Plain;
  if (n == QLatin1String("richtext")) return DumpKind::RichText;
  if (n == QLatin1String("lines")) return DumpKind::Lines;
  if (n == QLatin1String("ini")) return DumpKind::Ini;
  if (n == QLatin1String("package")) return DumpKind::Package;
  if (n == QLatin1String("usr")) return DumpKind::Usr;
  if (n == QLatin1String("results")) return DumpKind::Results;
  if (n == QLatin1String("look")) return DumpKind::Look;
  if (n == QLatin1String("reader")) return DumpKind::Reader;
  if (n == QLatin1String("course")) return DumpKind::Course;
  if (n == QLatin1String("coursecells")) return DumpKind::CourseCells;
  if (n == QLatin1String("bigpicture")) return DumpKind::BigPicture;
  if (n == QLatin1String("exercise")) return DumpKind::Exercise;
  if (n == QLatin1String("gapfill")) return DumpKind::GapFill;
  if (n == QLatin1String("alphabet")) return DumpKind::Alphabet;
  if (n == QLatin1String("exclusion")) return DumpKind::Exclusion;
  if (n == QLatin1String("words")) return DumpKind::Words;
  if (n == QLatin1String("index")) return DumpKind::WordIndex;
  if (n == QLatin1String("sounds")) return DumpKind::SoundPackage;
  if (n == QLatin1String("clipindex")) return DumpKind::ClipIndex;
  if (auto vocabulary = vocabularyKindForName(n)) return vocabulary;
  if (n == QLatin1String("bookpackage")) return DumpKind::BookPackage;
  if (n == QLatin1String("booktexts")) return DumpKind::BookTexts;
  if (n == QLatin1String("bookindex")) return DumpKind::BookIndex;
  return std::nullopt;
}

// Guesses the kind from the file name, ignoring letter case in the tests made here. The first
// match wins, so narrow tests must stay ahead of broad ones. A name that matches nothing gives
// nullopt.
std::optional<DumpKind> kindForPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  static const QSet<QString> packages{QStringLiteral("kiz"), QStringLiteral("ptz"), QStringLiteral("ppz"),
                                      QStringLiteral("ttz")};
  static const QSet<QString> editionEndings{QStringLiteral("swe"), QStringLiteral("eng"), QStringLiteral("fra"),
                                            QStringLiteral("ger"), QStringLiteral("fin"), QStringLiteral("fik")};
  static const QSet<QString> bookPackages{QStringLiteral("bjv"),    QStringLiteral("bwp"),    QStringLiteral("bsound"),
                                          QStringLiteral("blogin"), QStringLiteral("search"), QStringLiteral("info")};
  static const QSet<QString> lineFiles{QStringLiteral("qvd"), QStringLiteral("pak"), QStringLiteral("asr"),
                                       QStringLiteral("mtk"), QStringLiteral("ht"),  QStringLiteral("fll")};
  const QString name = QFileInfo(path).fileName().toLower();
  if (suffix == QLatin1String("ini")) return DumpKind::Ini;
  if (suffix == QLatin1String("tx")) return DumpKind::RichText;
  if (suffix == QLatin1String("hlp")) return DumpKind::Plain;
  if (suffix == QLatin1String("azz") || suffix == QLatin1String("azp")) return DumpKind::BookPackage;
  // These endings are shared by several kinds, so the base name decides: "text.swe" holds book
  // texts and "target.swe" is a lines file. Other base names fall through to the tests below.
  if (editionEndings.contains(suffix)) {
    const QString base = QFileInfo(path).completeBaseName().toLower();
    if (bookPackages.contains(base)) return DumpKind::BookPackage;
    if (base == QLatin1String("text")) return DumpKind::BookTexts;
    if (base == QLatin1String("target")) return DumpKind::Lines;
  }
  // The ending does not tell the two course table forms apart; the dump for Course tries both.
  if (suffix == QLatin1String("kt")) return DumpKind::Course;
  if (suffix == QLatin1String("ikd")) return DumpKind::BigPicture;
  if (suffix == QLatin1String("eat")) return DumpKind::Exercise;
  if (suffix == QLatin1String("tht")) return DumpKind::GapFill;
  if (auto vocabulary = vocabularyKindForPath(path)) return vocabulary;
  if (suffix == QLatin1String("qor")) return DumpKind::Alphabet;
  // Must come before the lineFiles test, which would take "excl1.qvd" for a plain lines file by
  // its ending.
  if (suffix == QLatin1String("qvd") && name.startsWith(QLatin1String("excl"))) return DumpKind::Exclusion;
  if (name.endsWith(foreignTableSuffix.toLower())) return DumpKind::Words;
  if (name.endsWith(finnishIndexSuffix.toLower())) return DumpKind::WordIndex;
  // Reached by names such as "index.swe", whose ending was looked at above but whose base name is
  // not a book one.
  if (name.startsWith(QLatin1String("index."))) return DumpKind::Lines;
  if (suffix == QLatin1String("usr")) return DumpKind::Usr;
  if (suffix == QLatin1String("snd") || suffix == QLatin1String("ind")) return DumpKind::SoundPackage;
  if (suffix == QLatin1String("in2")) return DumpKind::ClipIndex;
  if (packages.contains(suffix)) return DumpKind::Package;
  if (lineFiles.contains(suffix)) return DumpKind::Lines;
  return std::nullopt;
}

// Dumps one file as the given kind, without checking that the kind suits its name. On failure it
// returns nullopt, and error, if given, receives the reason.
std::optional<QString> dumpFile(const QString& path, DumpKind kind, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  if (kind == DumpKind::Package) {
    auto contents = readKuvapaketti(path, error);
    if (!contents) return std::nullopt;
    return dumpPackage(path, *contents);
  }
  // Like the package above, these kinds are handed the path and the error pointer, so their
  // dumpers word their own messages. They must return before the general read below.
  if (kind == DumpKind::SoundPackage) return dumpSoundPackage(path, error);
  if (isVocabularyDump(kind)) return dumpVocabularyFile(path, kind, error);
  if (kind == DumpKind::BookPackage) return dumpKirjapaketti(path, error);
  if (kind == DumpKind::BookTexts) return dumpBookTexts(path, error);
  if (kind == DumpKind::BookIndex) return dumpBookIndex(path, error);
  // From here on the dumpers work on bytes and do not know the file, so the path is put in front
  // of their reasons.
  auto bytes = platform::readWholeFile(path);
  if (!bytes) {
    *error = QStringLiteral("%1: cannot read").arg(path);
    return std::nullopt;
  }
  switch (kind) {
    case DumpKind::RichText: {
      QString why;
      auto text = dumpRichText(*bytes, &why);
      if (!text) *error = QStringLiteral("%1: %2").arg(path, why);
      return text;
    }
    case DumpKind::Lines:
      return decodeLinesFile(*bytes);
    case DumpKind::Ini:
      return dumpIni(path, *bytes);
    case DumpKind::Usr:
    case DumpKind::Results:
    case DumpKind::Look:
    case DumpKind::Reader: {
      QString why;
      auto text = kind == DumpKind::Usr       ? dumpPupilRecord(*bytes, &why)
                  : kind == DumpKind::Results ? dumpResultsFile(*bytes, &why)
                  : kind == DumpKind::Look    ? dumpLookFile(*bytes, &why)
                                              : dumpReaderFile(*bytes, &why);
      if (!text) *error = QStringLiteral("%1: %2").arg(path, why);
      return text;
    }
    case DumpKind::Course:
    case DumpKind::CourseCells:
    case DumpKind::BigPicture:
    case DumpKind::Exercise:
    case DumpKind::GapFill:
    case DumpKind::Alphabet:
    case DumpKind::Exclusion:
    case DumpKind::Words:
    case DumpKind::WordIndex:
    case DumpKind::ClipIndex: {
      QString why;
      std::optional<QString> text;
      // Exactly one of these tests applies. A kind added to the case labels without a line here
      // would leave text empty and be reported as a failure with no reason.
      if (kind == DumpKind::Course) text = dumpAnyCourseTable(*bytes, &why);
      if (kind == DumpKind::CourseCells) text = dumpCourseCells(*bytes, &why);
      if (kind == DumpKind::BigPicture) text = dumpBigPicturePlaces(*bytes, &why);
      if (kind == DumpKind::Exercise) text = dumpExerciseSet(*bytes, &why);
      if (kind == DumpKind::GapFill) text = dumpGapFill(*bytes, &why);
      if (kind == DumpKind::Alphabet) text = dumpAlphabet(*bytes, &why);
      if (kind == DumpKind::Exclusion) text = dumpExclusions(*bytes, &why);
      if (kind == DumpKind::Words) text = dumpForeignTable(*bytes, &why);
      // The index needs a second file for its words, which is why the path is used here besides
      // the bytes.
      if (kind == DumpKind::WordIndex) text = dumpFinnishIndex(*bytes, foreignTableBeside(path), &why);
      if (kind == DumpKind::ClipIndex) text = dumpClipIndex(*bytes, &why);
      if (!text) *error = QStringLiteral("%1: %2").arg(path, why);
      return text;
    }
    // Apart from Plain, these kinds are dealt with before the read. Listing them instead of using
    // a default lets the compiler warn when a new kind is not handled.
    case DumpKind::Plain:
    case DumpKind::Package:
    case DumpKind::SoundPackage:
    case DumpKind::VocabularyWords:
    case DumpKind::ShiftedText:
    case DumpKind::WordOrder:
    case DumpKind::VocabularyPictures:
    case DumpKind::VocabularyPupil:
    case DumpKind::VocabularyResults:
    case DumpKind::BookPackage:
    case DumpKind::BookTexts:
    case DumpKind::BookIndex:
      break;
  }
  // A plain file's content is not shown, only its size.
  return QStringLiteral("plain file, %1 bytes\n").arg(bytes->size());
}

}  // namespace content
