/*
 * Builds the textbook's files from an index text and a folder of RTF sections, and dumps them
 * readably. The index drives everything: it is parsed first, its order becomes the order of the
 * entries in both the text package and the search package, and its keys name the section files.
 * The packages are written by the engine's container writer and then adjusted in place. The public
 * functions that take an `error` accept null; the helpers inside do not.
 */
#include "tools/content/formats/textbook_package.h"

#include "engine/shell/mFileHandle.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/rtfreader.h"
#include "platform/text/cp1252.h"
#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/basTiedot_kirja.h"
#include "tools/content/formats/lines_file.h"
#include "tools/content/formats/local_files.h"
#include "tools/content/formats/text_encoding.h"

#include <QDir>

namespace content {

namespace {

// Reads four bytes, lowest first, starting from the highest one: 2C 01 00 00 gives 300. The step
// through uint8_t keeps a byte above 0x7F from being sign-extended into the others. The caller
// must make sure that four bytes are there.
std::int32_t int32At(const QByteArray& bytes, qsizetype at) {
  std::uint32_t u = 0;
  for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
  return static_cast<std::int32_t>(u);
}

// The inverse of int32At; it overwrites four existing bytes and does not lengthen the array.
void setInt32At(QByteArray& bytes, qsizetype at, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((u >> (8 * i)) & 0xff);
}

std::optional<basTiedot::Kirjahakemisto> parseIndex(const QString& indexText, QString* error) {
  auto index = basTiedot::Jäsennä_koppiteksti(indexText);
  if (!index) {
    *error = QStringLiteral("the index has more than %1 lines or a chapter with more than %2 sections")
                 .arg(basTiedot::Rivejä_enintään)
                 .arg(basTiedot::Luvun_pykäliä_enintään);
    return std::nullopt;
  }
  // Element 0 is not an entry of the book, so an index with something in it has at least two
  // elements. The loops over the entries therefore start from 1.
  if (index->Pykälät.size() < 2) {
    *error = QStringLiteral("the index names no chapter");
    return std::nullopt;
  }
  return index;
}

}  // namespace

// The engine's container with the one difference of the textbook: the table
// of contents goes under the character shift instead of the text cipher.
std::optional<QByteArray> writeKirjapaketti(const std::vector<PackageEntry>& entries, bool withDirectory,
                                            QString* error) {
  // A null `error` is pointed at a local string, because the functions called below write through
  // the pointer unchecked.
  QString ignored;
  if (!error) error = &ignored;
  std::optional<QByteArray> out = writeKuvapaketti(entries, error);
  if (!out) return std::nullopt;
  // The header's first two numbers are positions counted from 1: where the directory begins and
  // where it ends, the end not included. With h1 = 101 and h2 = 141 it is 40 bytes at offset 100.
  const std::int32_t h1 = int32At(*out, 0);
  const std::int32_t h2 = int32At(*out, 4);
  QByteArray directory = out->mid(h1 - 1, h2 - h1);
  platform::decipherInPlace(directory);
  if (!withDirectory) {
    out->remove(h1 - 1, h2 - h1);
    // With the directory cut out, its end is set equal to its start, so a reader finds a length of
    // zero there.
    setInt32At(*out, 4, h1);
    return out;
  }
  const QString shifted = mFileHandle::Sekoita_merkit(mFileHandle::Tavut_tekstiksi(directory), 0);
  // The header is not touched here, so the shifted directory has to be exactly as long as the one
  // it replaces.
  out->replace(h1 - 1, h2 - h1, platform::toCp1252(shifted));
  return out;
}

// Converts the .ini entries in place and leaves the others alone. On failure the entries before
// the faulty one are already converted, so the list should not be used further.
bool storeSettingsTexts(std::vector<PackageEntry>& entries, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  for (PackageEntry& entry : entries) {
    if (!entry.storedPath.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive)) continue;
    QString why;
    std::optional<QString> text = decodeUtf8Source(entry.bytes, &why);
    // `why` holds the reason of whichever step failed, as the second runs only when the first gave
    // a text.
    std::optional<QByteArray> stored = text ? toStoredText(*text, &why) : std::nullopt;
    if (!stored) {
      *error = QStringLiteral("%1: %2").arg(entry.storedPath, why);
      return false;
    }
    entry.bytes = *stored;
  }
  return true;
}

std::optional<QByteArray> compileBookIndex(const QString& indexText, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  // Parsed just for the check; what is stored is the index text itself, encoded line by line.
  if (!parseIndex(indexText, error)) return std::nullopt;
  return encodeLinesFile(indexText, error);
}

namespace {

// The path is kept beside the text so that later steps can name the file in their errors.
struct SectionSource {
  QString key;
  QString path;
  QString rtf;
};

// Every section of the index with its rich text, <folder>/<key>.rtf, in
// the index's order.
std::optional<std::vector<SectionSource>> readSectionSources(const QString& indexText, const QString& sectionFolder,
                                                             QString* error) {
  auto index = parseIndex(indexText, error);
  if (!index) return std::nullopt;
  std::vector<SectionSource> out;
  for (std::size_t n = 1; n < index->Pykälät.size(); ++n) {
    SectionSource s;
    s.key = index->Pykälät[n].Avain;
    s.path = QDir(sectionFolder).filePath(s.key + QStringLiteral(".rtf"));
    auto text = readSourceText(s.path, error);
    if (!text) return std::nullopt;
    // Catches a file of another kind here, where its path can be named, before it is packed or
    // loaded.
    if (!text->startsWith(QStringLiteral("{\\rtf"))) {
      *error = QStringLiteral("%1: the text does not begin with {\\rtf").arg(s.path);
      return std::nullopt;
    }
    s.rtf = *text;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace

// Each section is enciphered on its own before packing. The package gets no directory, so an entry
// is found by its number, which is its place in the index; changing the order here would make the
// two disagree.
std::optional<QByteArray> compileBookTexts(const QString& indexText, const QString& sectionFolder, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  auto sources = readSectionSources(indexText, sectionFolder, error);
  if (!sources) return std::nullopt;
  std::vector<PackageEntry> entries;
  for (const SectionSource& source : *sources) {
    QString why;
    auto stored = toStoredText(source.rtf, &why);
    if (!stored) {
      *error = QStringLiteral("%1: %2").arg(source.path, why);
      return std::nullopt;
    }
    platform::encipherInPlace(*stored);
    entries.push_back({source.key + QStringLiteral(".rtf"), *stored});
  }
  return writeKirjapaketti(entries, false, error);
}

// Joins the entries into one text to search and notes where each begins. An entry without a flag
// in `sections` counts as a chapter.
BookSearch bookSearchOf(const std::vector<QString>& entryTexts, const std::vector<bool>& sections) {
  BookSearch out;
  for (std::size_t e = 0; e < entryTexts.size(); ++e) {
    // The reader takes a hit's place in its entry as the hit's position
    // less the entry's start plus one, where a section starts one after
    // its position and a chapter at it. So a section's position is that of
    // its first character (its line break comes before it) and a chapter's
    // one more, and the place is then where the hit stands in the text the
    // pupil sees.
    const bool pykälä = e < sections.size() && sections[e];
    if (pykälä) out.text += QLatin1Char('\n');
    // Example: chapter "AB", section "CD", chapter "EF" give the text "AB\nCDEF". The first
    // chapter gets 0, the section 3 (after its line break), the second chapter 5 + 1 = 6, and the
    // end mark added after the loop is 7.
    out.starts.push_back(static_cast<std::int32_t>(out.text.size()) + (pykälä || e == 0 ? 0 : 1));
    out.text += entryTexts[e];
  }
  // One number more than there are entries, so the last entry has an end as well.
  out.starts.push_back(static_cast<std::int32_t>(out.text.size()));
  return out;
}

std::optional<QByteArray> compileBookSearch(const QString& indexText, const QString& sectionFolder, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  auto sources = readSectionSources(indexText, sectionFolder, error);
  if (!sources) return std::nullopt;
  std::vector<QString> texts;
  std::vector<bool> sections;
  for (const SectionSource& source : *sources) {
    platform::RichDocument document;
    if (!platform::loadRtf(document, source.rtf)) {
      *error = QStringLiteral("%1: the text does not load").arg(source.path);
      return std::nullopt;
    }
    QString plain = document.Text();
    // Removal and trimming must come before the positions are counted, as both change the length
    // of the text.
    plain.replace(QChar(0xFFFC), QString());  // pictures
    texts.push_back(plain.trimmed());
    // A key with a dot, such as "4.1", is a section; one without, such as "4", is a chapter.
    sections.push_back(source.key.contains(QLatin1Char('.')));
  }
  const BookSearch search = bookSearchOf(texts, sections);
  QByteArray positions;
  for (const std::int32_t start : search.starts) {
    const auto u = static_cast<std::uint32_t>(start);
    // Four bytes for each position, lowest first, as in the container's header: 300 becomes 2C 01
    // 00 00.
    for (int i = 0; i < 4; ++i) positions.append(static_cast<char>((u >> (8 * i)) & 0xff));
  }
  // cp1252 takes one byte for a character, so positions counted in characters also hold in the
  // stored bytes.
  QByteArray text = platform::toCp1252(search.text);
  platform::encipherInPlace(text);
  // The reader takes every entry but the last with the first byte of the
  // next: the positions come first, so their last value is read too.
  return writeKirjapaketti({{QStringLiteral("search.ind"), positions}, {QStringLiteral("text.sal"), text}}, true, error);
}

std::optional<QString> dumpKirjapaketti(const QString& path, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  if (!platform::fileExists(path)) {
    *error = QStringLiteral("%1: no such file").arg(path);
    return std::nullopt;
  }
  const int count = Kirjapaketti::Kohtia(path);
  if (count == 0) {
    *error = QStringLiteral("%1: the header does not fit the file").arg(path);
    return std::nullopt;
  }
  QString out = QStringLiteral("file size = %1\nentries = %2\ndirectory:\n").arg(platform::fileSize(path)).arg(count);
  for (const QString& line : Kirjapaketti::Lue_loppuhakemisto(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    out += QStringLiteral("  ") + line + QLatin1Char('\n');
  out += QStringLiteral("entries (each but the last read with the next one's first byte):\n");
  for (int n = 1; n <= count; ++n) {
    // An entry whose area cannot be found gets a line of its own and the listing goes on, so a
    // damaged package can still be looked into.
    const auto area = Kirjapaketti::Kohdan_alue(path, n);
    if (area)
      out += QStringLiteral("  entry %1: %2 bytes at offset %3\n").arg(n).arg(area->Pituus).arg(area->Siirtymä);
    else
      out += QStringLiteral("  entry %1: cannot be read\n").arg(n);
  }
  return out;
}

std::optional<QString> dumpBookTexts(const QString& path, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  // A missing file and a header that yields no entries end in the same error.
  const int count = platform::fileExists(path) ? Kirjapaketti::Kohtia(path) : 0;
  if (count == 0) {
    *error = QStringLiteral("%1: no text package").arg(path);
    return std::nullopt;
  }
  QString out;
  for (int n = 1; n <= count; ++n) {
    auto bytes = Kirjapaketti::Lue_kohta(path, n);
    if (!bytes) {
      out += QStringLiteral("entry %1: cannot be read\n").arg(n);
      continue;
    }
    // Has to come before the search for the closing brace, which does not show in enciphered
    // bytes. If there is no brace at all, lastIndexOf gives -1 and the entry is shown empty.
    platform::decipherInPlace(*bytes);
    // What follows the document's closing brace is the next entry's byte.
    const QString text = platform::fromCp1252(bytes->left(bytes->lastIndexOf('}') + 1));
    out += QStringLiteral("entry %1:\n%2\n")
               .arg(n)
               .arg(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
  return out;
}

std::optional<QString> dumpBookIndex(const QString& path, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  const auto text = platform::decipherFile(path);
  if (!text) {
    *error = QStringLiteral("%1: cannot read").arg(path);
    return std::nullopt;
  }
  auto index = parseIndex(*text, error);
  // parseIndex has left its reason in `error`; the path is put in front of it. The new message is
  // complete before it is assigned, so reading the old text in the same statement is fine.
  if (!index) {
    *error = QStringLiteral("%1: %2").arg(path, *error);
    return std::nullopt;
  }
  // One is taken off both counts for the unused element 0, which keeps the numbers printed below
  // equal to the entry numbers in the text package.
  QString out =
      QStringLiteral("chapters = %1\nentries = %2\n").arg(index->Luvut.size() - 1).arg(index->Pykälät.size() - 1);
  for (std::size_t n = 1; n < index->Pykälät.size(); ++n)
    out += QStringLiteral("§%1 %2 %3\n").arg(n).arg(index->Pykälät[n].Avain, index->Pykälät[n].Otsikko);
  return out;
}

}  // namespace content
