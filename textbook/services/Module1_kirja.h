#pragma once
// The book files of the current edition and how a section is addressed: by
// its key ("3.2"; a tree node's key adds "key" in front), by its position in
// basTiedot::Pykälät, and by the entry name of its text: the first two
// letters of Kieli as stored, "ki", the position in at least three digits,
// ".sal" ("ruki012.sal").
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// A named jump target inside a section, from the target file.
struct KohdeTietue {
  QString Tiedostonimi;  // the section's entry name as the line gives it
  QString Kohde;         // the target's name
  QString Avain;         // the key of the section the name designates
};

namespace Module1 {

inline std::vector<KohdeTietue> Kohteet;

// The path of a book file of the current edition by kind, any letter case:
// "koppitiedosto" index, "tekstipolku" texts folder, "kohdetiedosto"
// targets, "tekstitiedosto" search file, "teksti" text package, "tietoja"
// info file; "" for "teksti_indeksi", "hakuindeksi" and "tietojaindeksi"
// and for every kind when Kieli names no edition; nothing for other kinds.
std::optional<QString> Anna_kirjan_tiedosto(const QString& laji);
// poista_alku: the text is a tree node's key with three characters before
// the section key. A leading "key" is dropped. "" when no section has it.
QString Anna_pykälän_tiedostonimi(const QString& avain, bool poista_alku);
// The number an entry name (or a path ending in one) carries: the
// characters from the fifth to the first dot. Nothing for an empty text or
// a number beyond 16 bits.
std::optional<std::int16_t> Anna_numero_tiedostonimestä(const QString& nimi);
// The key of the section that number designates; "" when there is none.
QString Anna_avain_tiedostonimestä(const QString& nimi);
// The title of a section by key, node key ("key" in front) or either with
// "#" and a target; "" when no section has it.
QString Anna_pykälän_otsikko(const QString& avain);
// The position of the key exactly as given (0 for the empty key, which
// element 0 has); -1 when none.
std::int16_t Anna_pykälän_indeksi(const QString& avain);
// The key itself when a section has it, else "".
QString Anna_pykälän_avain(const QString& avain);
// The edition's picture package name: "bjv" + ending when jv, else "bwp" +
// ending; "" when Kieli names no edition.
QString Anna_kuvapaketti(bool jv);

// The deciphered RTF text of a section by entry name; "" when the text
// package is not there, the entry cannot be read or its text is no RTF.
QString Lue_pykälän_teksti(const QString& nimi);
// Reads the target file into Kohteet: true when a target was read, false
// when the file held none; nothing when Kieli names no edition or the file
// is missing (after a message).
std::optional<bool> Lue_kohdetiedosto();

}  // namespace Module1
