#pragma once
// The textbook's packages as the tool builds and dumps them, through the
// textbook's own package readers (textbook/services/Kirjapaketti.h): the
// picture-package container with its start table and table of contents
// under the program's character shift.
// - `bookpackage`: entries from folders or list files as for `package`
//   (package_source.h), numbered in that order; pictures, the sound
//   package's MP3 clips (taken by number), the search and info entries.
// - `booktexts`: the edition's text package "text" + ending: entry n is the
//   enciphered RTF text of entry n of the book's index (a chapter or a
//   section), taken from <folder>/<key>.rtf; it has no table of contents.
// - `bookindex`: the index file, enciphered whole like a line file, after
//   the textbook's index reader accepted it.
// - `booksearch`: the edition's search file: "search.ind", where each index
//   entry's plain text begins in the whole book's text (and where the text
//   ends), then "text.sal", that text enciphered.
#include "tools/content/formats/picture_package.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace content {

// Refuses what the textbook could not read back: no entry, an empty entry,
// a stored path that is empty, given twice (any case) or holds ";" or a line
// break, a package beyond 2 GB. withDirectory false leaves the table of
// contents empty.
std::optional<QByteArray> writeKirjapaketti(const std::vector<PackageEntry>& entries, bool withDirectory,
                                            QString* error);

// The settings texts of a textbook package (".ini" entries: a skin's
// description and region, the contents page's hot spots) in the stored form
// the textbook reads them in, cp1252 with CR LF line ends, from their UTF-8
// sources; false (and the reason) for a text cp1252 cannot hold.
bool storeSettingsTexts(std::vector<PackageEntry>& entries, QString* error);

std::optional<QByteArray> compileBookIndex(const QString& indexText, QString* error);
// sectionFolder: the local folder of the "<key>.rtf" sources; every index
// entry needs one, and each must begin with "{\rtf".
std::optional<QByteArray> compileBookTexts(const QString& indexText, const QString& sectionFolder, QString* error);
// The same sources as the text package: every entry's text as the reader
// shows it (no hidden mark-up), in index order; a section's text after a
// line break of its own.
std::optional<QByteArray> compileBookSearch(const QString& indexText, const QString& sectionFolder, QString* error);
// The whole-book text and the positions of its search file: a section's
// first character, a chapter's first character plus one (the first entry's
// is 0), then the text's end.
struct BookSearch {
  QString text;
  std::vector<std::int32_t> starts;  // one per index entry, then the text's end
};
BookSearch bookSearchOf(const std::vector<QString>& entryTexts, const std::vector<bool>& sections);

// A package as the textbook reads it: its entries, sizes and table of
// contents, or, for a text package, every entry's deciphered text.
std::optional<QString> dumpKirjapaketti(const QString& path, QString* error);
std::optional<QString> dumpBookTexts(const QString& path, QString* error);
// The index file's chapters and numbered entries as the textbook reads them.
std::optional<QString> dumpBookIndex(const QString& path, QString* error);

}  // namespace content
