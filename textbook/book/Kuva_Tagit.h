#pragma once
// The picture mark-up of a section text: the elements KUVAT (pictures at
// places on the page) and CHAR_KUVAT (pictures standing as characters),
// each a list of KUVA elements with their fields, read into tables whose
// entry i belongs to the i-th KUVA. The element is copied into a text store
// of its own and read there by positions, as the reading steps need.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace Kuva_Tagit {

// The hidden text store the element is read through.
struct Tagiteksti {
  QString Text;
  // The 0-based position of the next occurrence at or after a 0-based
  // start, letters compared exactly; -1 when none.
  int Find(const QString& etsittävä, int alku) const;
  void ResetContents() { Text.clear(); }
};
inline Tagiteksti TXTagi;

// KUVAT: the number formatted "00000" (a reference text as it is), the
// format and type letters, "X Y", "scale X scale Y", "left top right bottom".
inline QStringList Kuvanumerot{QString()};
inline QStringList Kuvaformaatit{QString()};
inline QStringList Kuvatyypit{QString()};
inline QStringList Kuvakoordinaatit{QString()};
inline QStringList Kuvaskaalaukset{QString()};
inline QStringList Kuvareunat{QString()};
// CHAR_KUVAT: the number, the character position, the two scales.
inline QStringList Merkkikuvanumerot{QString()};
inline QStringList Merkkikuvasijainnit{QString()};
inline std::vector<std::array<QString, 2>> Merkkikuvaskaalaukset{{}};

// 1-based places of the element's opening and closing tag in TXTagi.Text.
inline int Tagin_alku = 0;
inline int Tagin_loppu = 0;
// The distance from one KUVA to the next, one per KUVA.
inline std::vector<int> Kuva_askeleet;

// Copies the element named (from its opening through its closing tag) into
// the store; an element missing or not closed leaves the store empty.
void Poimi_tagi(Tagiteksti& kenttä, const QString& teksti, const QString& nimi);
// The value of the first field of that name at or after the 1-based start.
// Throws platform::RuntimeError when no such field follows.
QString Anna_kenttä(const Tagiteksti& kenttä, const QString& nimi, int alku);
void Laske_kuva_askeleet(const Tagiteksti& kenttä);
void Laske_merkkikuva_askeleet(const Tagiteksti& kenttä);
// The KUVAT and CHAR_KUVAT tables from the element in the store; an empty
// store leaves them as they were. A field missing from the first KUVA
// throws platform::RuntimeError; later failures end the reading, keeping
// the entries read.
void Lue_kuvat(Tagiteksti& kenttä);
void Lue_merkkikuvat(Tagiteksti& kenttä);

// Every table back to its single empty entry.
void Tyhjennä_taulut();
// The module's state back to its start (tests).
void Nollaa();

}  // namespace Kuva_Tagit
