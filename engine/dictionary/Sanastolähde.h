#pragma once
// The editable source of a dictionary, for the content tool: UTF-8 text, one
// entry a line, the fields separated by tabs in the file's order (Sana,
// Perusmuoto, Taivutus, Suomennos, Lisätieto, Kuvanumero, Äänenumero,
// Lippu). Trailing empty fields may be left out; Lippu is "1" for a listed
// word and "0" for a form the lists leave out (missing: "1"). Empty lines and
// lines starting with "#" are skipped.
#include "engine/dictionary/mSanakirja.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace Sanastolähde {

// Throws platform::RecordFormatError naming the line of a bad entry.
std::vector<VierassanaTietue> Lue(const QString& teksti);
// The entries (element 0 of a loaded table left out when ilman_paikkaa is
// set) back in source form, each line ending in "\n".
QString Kirjoita(const std::vector<VierassanaTietue>& sanat, bool ilman_paikkaa = false);

// The alphabet table's source: lines "character=replacement" (the plain
// table); empty lines and lines starting with "#" are skipped, as is a line
// that does not split at "=" into exactly two parts with a character first.
std::vector<std::pair<QChar, QString>> Lue_aakkostus(const QString& teksti);
QString Kirjoita_aakkostus(const std::vector<std::pair<QChar, QString>>& korvaukset);

// The exclusion list's source: one entry a line, "#" lines and empty lines
// skipped.
QStringList Lue_poikkeukset(const QString& teksti);
QString Kirjoita_poikkeukset(const QStringList& rivit);

}  // namespace Sanastolähde
