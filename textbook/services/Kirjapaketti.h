#pragma once
// The textbook's packages (pictures ".azz", skins ".azp", the login package,
// the editions' picture, search, info, text and sound packages): the
// picture-package container with its start table and table of contents
// stored under the program's own character shift (mFileHandle), not the
// text cipher. The readers take each entry from its start through the first
// byte of the next entry (the last entry to the end of the file), as the
// textbook always has.
//
// Packages are untrusted: a header that does not fit the file gives empty
// tables, and an entry outside the table or the file cannot be read.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace Kirjapaketti {

// The start table as text, one character per byte, made plain; "" when the
// header does not fit the file. Throws platform::RuntimeError 53 when the
// package is missing.
QString Lue_alkuhakemisto(const QString& paketti);
// The table of contents, made plain: line-feed separated lines of an entry
// name (maybe after folder names ended by "\"), ";" and its number.
QString Lue_loppuhakemisto(const QString& paketti);
// Entries in the start table: its length divided by 4.
int Kohtia(const QString& paketti);

struct Alue {
  std::int64_t Siirtymä = 0;  // file offset
  std::int64_t Pituus = 0;
};
// Entry n (from 1): nothing when n lies outside the table, the package is
// missing, or the entry has no bytes or does not start in the data area.
std::optional<Alue> Kohdan_alue(const QString& paketti, int n);
// The entry's bytes; nothing when they cannot be read whole.
std::optional<QByteArray> Lue_kohta(const QString& paketti, int n);

}  // namespace Kirjapaketti
