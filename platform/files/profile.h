#pragma once
// Profile-string settings files (INI) with the semantics the programs rely on:
//  - sections and keys are found regardless of letter case;
//  - blanks around keys and values are dropped, and one pair of enclosing
//    double quotes around a value is removed;
//  - lines starting with ';' are comments; there are no inline comments;
//  - CR LF, LF and a lone CR end a line; a line without '=' is a key with an
//    empty value; the first section of a name, and in it the first key of a
//    name, is the one read;
//  - a value is cut to 254 characters, as a 255-character buffer holds;
//  - the file is cp1252; a missing file reads as empty.
// readProfileString returns an empty text when the key is missing or empty:
// the caller turns that into its "unknown".
// Parsed files are cached by path, size and change times, since the programs
// read many keys from the same file at start-up; a file changed in the last
// two seconds is parsed again at each read, so that no change goes unseen.
#include <QString>
#include <QStringList>

namespace platform {

constexpr int ProfileBufferSize = 255;

QString readProfileString(const QString& programPath, const QString& section, const QString& key);
// Key names of a section, in file order.
QStringList readProfileKeys(const QString& programPath, const QString& section);
// Writes or replaces one value (creating the section or file), atomically.
// The other lines keep their bytes; lines end with CR LF. Refuses (false) a
// line break in any argument, an empty key, a key containing '=' or starting
// with ';' or '[', and a section containing ']', since each would change
// other entries of the file.
bool writeProfileString(const QString& programPath, const QString& section, const QString& key,
                        const QString& value);

}  // namespace platform
