#pragma once
// The dictionary's files as the tool builds and dumps them, through the
// engine's dictionary sources and writers (engine/dictionary):
// - the word list: the tab-separated entry lines of Sanastolähde.h; built
//   with the alphabet table and exclusion list it is sorted by into the
//   foreign table (prefix + "Vieras.tolp") and the Finnish index (prefix +
//   "INDEX.tolp"). The foreign table dumps back to entry lines in its stored
//   (collation) order; the index to its places, one a line, "place <tab>
//   entry number <tab> Finnish word" (the word read from the foreign table
//   beside it, when there is one).
// - the alphabet table ("chr" + language + ".qor"): "character=replacement"
//   lines, enciphered; dumped in the order stored.
// - the exclusion list ("excl" + language + ".qvd"): one leading word or
//   phrase a line, stored shifted; dumped lower-cased, as the programs read
//   it.
// Comments ("#" lines) and empty lines of the sources are not stored.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace content {

struct DictionaryFiles {
  QByteArray foreignTable;
  QByteArray finnishIndex;
};
inline const QString foreignTableSuffix = QStringLiteral("Vieras.tolp");
inline const QString finnishIndexSuffix = QStringLiteral("INDEX.tolp");

// The alphabet and exclusion sources may be empty (a language without them).
std::optional<DictionaryFiles> compileDictionary(const QString& words, const QString& alphabet,
                                                 const QString& exclusions, QString* error);
std::optional<QString> dumpForeignTable(const QByteArray& stored, QString* error);
// `foreignTable` may be empty: the places are then listed without words.
std::optional<QString> dumpFinnishIndex(const QByteArray& stored, const QByteArray& foreignTable, QString* error);

std::optional<QByteArray> compileAlphabet(const QString& source, QString* error);
std::optional<QString> dumpAlphabet(const QByteArray& stored, QString* error);

std::optional<QByteArray> compileExclusions(const QString& source, QString* error);
std::optional<QString> dumpExclusions(const QByteArray& stored, QString* error);

}  // namespace content
