/*
 * Turns dictionary sources into stored bytes and back, leaving the formats themselves to the
 * engine's dictionary classes. The compile functions first refuse text that toStoredText rejects,
 * then hand the parsed source to an engine writer. compileDictionary builds on the other two: it
 * compiles the alphabet and exclusions, reads those bytes back and sorts the words by the result.
 * A failed compile returns an empty optional with the reason in `error`, and no state is kept
 * between calls.
 */
#include "tools/content/formats/dictionary_files.h"

#include "engine/dictionary/Sanakirjan_purku.h"
#include "engine/dictionary/Sanakirjatiedostot.h"
#include "engine/dictionary/Sanastolähde.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/records.h"
#include "tools/content/formats/text_encoding.h"

#include <QStringList>
#include <exception>

namespace content {

namespace {

bool isContent(const QString& line) { return !line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')); }

// The programs skip a malformed alphabet line without a word; a source
// line that would be skipped is a mistake, so it is refused.
std::optional<QString> checkAlphabet(const QString& source) {
  const QStringList lines = source.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (!isContent(line)) continue;
    const QStringList parts = line.split(QLatin1Char('='));
    if (parts.size() != 2 || parts[0].size() != 1)
      return QStringLiteral("line %1: not \"character=replacement\"").arg(i + 1);
  }
  return std::nullopt;
}

Aakkostustaulukko alphabetTable(const QByteArray& stored) {
  Aakkostustaulukko table{};
  Sanakirjatiedostot::Lue_aakkostusrivit(platform::decipherText(stored), table);
  return table;
}

}  // namespace

std::optional<QByteArray> compileAlphabet(const QString& source, QString* error) {
  QString ignored;
  // A null `error` is redirected to a local string, so the code below can write messages without
  // testing the pointer.
  if (!error) error = &ignored;
  // Called for its verdict alone; the converted text is dropped. Running it before checkAlphabet
  // means an unstorable character is reported ahead of a malformed line.
  if (!toStoredText(source, error)) return std::nullopt;
  if (auto why = checkAlphabet(source)) {
    *error = *why;
    return std::nullopt;
  }
  return Sanakirjatiedostot::Kirjoita_aakkostustaulu(Sanastolähde::Lue_aakkostus(source));
}

std::optional<QString> dumpAlphabet(const QByteArray& stored, QString*) {
  return Sanakirjan_purku::Aakkostustaulu(stored);
}

std::optional<QByteArray> compileExclusions(const QString& source, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  if (!toStoredText(source, error)) return std::nullopt;
  return mYleisetTolp::Kirjoita_poikkeuslista(Sanastolähde::Lue_poikkeukset(source));
}

std::optional<QString> dumpExclusions(const QByteArray& stored, QString*) {
  return Sanakirjan_purku::Poikkeuslista(stored);
}

std::optional<DictionaryFiles> compileDictionary(const QString& words, const QString& alphabet,
                                                 const QString& exclusions, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  if (!toStoredText(words, error)) return std::nullopt;
  auto alphabetBytes = compileAlphabet(alphabet, error);
  if (!alphabetBytes) return std::nullopt;
  auto exclusionBytes = compileExclusions(exclusions, error);
  if (!exclusionBytes) return std::nullopt;
  try {
    // Sorted by the tables as the programs will load them.
    const auto built =
        Sanakirjatiedostot::Rakenna(Sanastolähde::Lue(words), alphabetTable(*alphabetBytes),
                                    mYleisetTolp::Pura_poikkeuslista(*exclusionBytes));
    // Both tables must come from the same `built`: the index refers to words by their entry number
    // in this foreign table, so the two files belong together.
    return DictionaryFiles{Sanakirjatiedostot::Kirjoita_vieras_sanasto(built.Vierassanat),
                           Sanakirjatiedostot::Kirjoita_sanastoindeksi(built.Sanaindeksi)};
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

std::optional<QString> dumpForeignTable(const QByteArray& stored, QString* error) {
  try {
    return Sanakirjan_purku::Vierassanasto(stored);
  } catch (const std::exception& e) {
    if (error) *error = QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

std::optional<QString> dumpFinnishIndex(const QByteArray& stored, const QByteArray& foreignTable, QString* error) {
  try {
    const QString places = Sanakirjan_purku::Sanastoindeksi(stored);
    // Without a foreign table there is nothing to look words up in, so the bare places are
    // returned.
    if (foreignTable.isEmpty()) return places;
    const std::vector<VierassanaTietue> words = Sanakirjatiedostot::Lue_vieras_sanasto(foreignTable);
    QString out;
    for (const QString& line : places.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      // The text after the first tab is the entry number: "3\t6" gives 6. Text that is no number
      // becomes 0, and a negative one wraps to a huge value; both fail the range test below.
      const std::size_t entry = static_cast<std::size_t>(line.section(QLatin1Char('\t'), 1).toInt());
      // Entries count from 1 and slot 0 holds no word, so six words make a size of 7 and 6 is the
      // last valid entry.
      const bool inside = entry >= 1 && entry < words.size();
      out += line + QLatin1Char('\t') + (inside ? words[entry].Suomennos : QStringLiteral("(no such entry)")) +
             QLatin1Char('\n');
    }
    return out;
  } catch (const std::exception& e) {
    if (error) *error = QString::fromUtf8(e.what());
  }
  return std::nullopt;
}

}  // namespace content
