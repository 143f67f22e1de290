/*
 * Parses a build manifest into a list of outputs with their kinds and sources. Each line is split
 * into fields, its kind looked up in a table, its paths brought to one relative form, and its
 * number of sources checked against what the kind takes. The first line that breaks a rule ends
 * the parse with its number in the message, so a caller gets either the whole manifest or nothing.
 * Files are not looked for here.
 */
#include "tools/content/formats/manifest.h"
#include "tools/content/formats/lines_file.h"

#include <QSet>

namespace content {

namespace {

// Ties the word in a line's first field to its kind; a kind without a row in the table below
// cannot be named in a manifest.
struct KindName {
  const char* name;
  OutputKind kind;
};
constexpr KindName kindNames[] = {{"plain", OutputKind::Plain},
                                  {"lines", OutputKind::Lines},
                                  {"ini", OutputKind::Ini},
                                  {"package", OutputKind::Package},
                                  {"folder", OutputKind::Folder},
                                  {"pupil", OutputKind::Pupil},
                                  {"course", OutputKind::Course},
                                  {"coursecells", OutputKind::CourseCells},
                                  {"bigpicture", OutputKind::BigPicture},
                                  {"exercise", OutputKind::Exercise},
                                  {"gapfill", OutputKind::GapFill},
                                  {"alphabet", OutputKind::Alphabet},
                                  {"exclusion", OutputKind::Exclusion},
                                  {"dictionary", OutputKind::Dictionary},
                                  {"clips", OutputKind::Clips},
                                  {"vocabulary", OutputKind::Vocabulary},
                                  {"shifted", OutputKind::ShiftedText},
                                  {"finnishorder", OutputKind::FinnishOrder},
                                  {"foreignorder", OutputKind::ForeignOrder},
                                  {"vocpictures", OutputKind::VocabularyPictures},
                                  {"vocsounds", OutputKind::VocabularySounds},
                                  {"bookpackage", OutputKind::BookPackage},
                                  {"booktexts", OutputKind::BookTexts},
                                  {"bookindex", OutputKind::BookIndex},
                                  {"booksearch", OutputKind::BookSearch}};

// A relative path inside the tree: no root, no drive, no "." or ".." parts.
std::optional<QString> relativePath(QString path) {
  // Separators are unified first, so the checks below need to know only "/". For example
  // "Data\kuvat\" becomes "Data/kuvat".
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (path.endsWith(QLatin1Char('/'))) path.chop(1);
  // A path of slashes alone has become empty by now. Refusing every colon keeps out drives, both
  // "C:/x" and "C:x".
  if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':'))) return std::nullopt;
  for (const QString& part : path.split(QLatin1Char('/'))) {
    // An empty part comes from a doubled slash, as in "a//b". Refusing ".." anywhere, even in
    // "a/../b", means that no path has to be resolved to know that it stays inside the tree.
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return std::nullopt;
  }
  return path;
}

}  // namespace

std::optional<std::vector<ManifestEntry>> parseManifest(const QString& text, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  std::vector<ManifestEntry> entries;
  QSet<QString> outputs;
  for (const SourceLine& sourceLine : trimmedSourceLines(text)) {
    const QString& line = sourceLine.text;
    // Fills in the message and gives the empty result, so that each check below can leave the
    // parse in one statement.
    const auto fail = [&](const QString& why) {
      *error = QStringLiteral("manifest line %1: %2").arg(sourceLine.number).arg(why);
      return std::nullopt;
    };
    // The split gives at least one field, so fields[0] exists even in a line without "|". For
    // example "lines | Data\a.qvd | a.txt" gives the kind, the output "Data/a.qvd" and one source.
    QStringList fields = line.split(QLatin1Char('|'));
    for (QString& f : fields) f = f.trimmed();
    ManifestEntry entry;
    entry.line = sourceLine.number;
    bool known = false;
    for (const auto& k : kindNames) {
      // The comparison is exact, so "Lines" is an unknown kind.
      if (fields[0] == QLatin1String(k.name)) {
        entry.kind = k.kind;
        known = true;
      }
    }
    if (!known) return fail(QStringLiteral("unknown kind \"%1\"").arg(fields[0]));
    if (fields.size() < 2) return fail(QStringLiteral("no output path"));
    auto output = relativePath(fields[1]);
    if (!output) return fail(QStringLiteral("output \"%1\" is not a relative path inside the tree").arg(fields[1]));
    entry.output = *output;
    // The install tree is read regardless of letter case, so outputs that
    // differ only in case would overwrite each other.
    if (outputs.contains(output->toLower())) return fail(QStringLiteral("output \"%1\" is named twice").arg(*output));
    // Only the key is put in lower case; the entry keeps the output as it was written.
    outputs.insert(output->toLower());
    // A "|" at the end of a line makes an empty last field, which relativePath refuses; it is not
    // taken as a missing source.
    for (int f = 2; f < fields.size(); ++f) {
      auto source = relativePath(fields[f]);
      if (!source) return fail(QStringLiteral("source \"%1\" is not a relative path inside the sources").arg(fields[f]));
      entry.sources << *source;
    }
    // The checks from here on hold the number of sources to what each kind takes. A new kind that
    // takes other than exactly one source needs its own check here and an exemption in the last
    // one.
    const qsizetype count = entry.sources.size();
    if (entry.kind == OutputKind::Folder && count != 0) return fail(QStringLiteral("a folder takes no source"));
    if ((entry.kind == OutputKind::Package || entry.kind == OutputKind::BookPackage) && count == 0)
      return fail(QStringLiteral("a package needs a source"));
    if ((entry.kind == OutputKind::BookTexts || entry.kind == OutputKind::BookSearch) && count != 2)
      return fail(QStringLiteral("a text package takes the index source and the folder of section texts"));
    if (entry.kind == OutputKind::Pupil && count == 0) return fail(QStringLiteral("a pupil entry needs a source"));
    // The word list must be there; the alphabet table and the exclusion list may follow, which
    // makes three at most.
    if (entry.kind == OutputKind::Dictionary && (count < 1 || count > 3))
      return fail(QStringLiteral("a dictionary takes its word list and at most an alphabet table and an exclusion list"));
    // Every kind not exempted here takes one source. The last two terms let finnishorder take two
    // as well and refuse a foreignorder line with more than three.
    if (entry.kind != OutputKind::Folder && entry.kind != OutputKind::Package && entry.kind != OutputKind::Pupil &&
        entry.kind != OutputKind::Dictionary && entry.kind != OutputKind::BookPackage &&
        entry.kind != OutputKind::BookTexts && entry.kind != OutputKind::BookSearch && count != 1 &&
        !(entry.kind == OutputKind::FinnishOrder && count == 2) && !(entry.kind == OutputKind::ForeignOrder && count <= 3))
      return fail(QStringLiteral("this kind takes exactly one source"));
    // Entries keep the order of the manifest's lines.
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace content
