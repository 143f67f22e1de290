#pragma once
// The book's chapters and sections from the edition's index file.
//
// The index file is enciphered whole; its plain text is lines of a key and
// a title separated by the first blank. A key with a dot ("4.2") is a
// section of the chapter above it, any other key a chapter; empty lines,
// lines beginning with ";" and lines without a blank are skipped, and so are
// sections before the first chapter.
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct PykäläTietue {
  QString Avain;  // the number as the index writes it, "4" or "4.2"
  QString Otsikko;

  bool operator==(const PykäläTietue&) const = default;
};

struct PykäläRivi {
  QString Otsikko;
  QString Numero;
};

struct LukuTietue {
  QString Otsikko;
  QString Numero;
  // Slots 1, 2, ... hold the chapter's sections in file order; slot 0 and
  // the slots after the last section are empty.
  std::array<PykäläRivi, 301> Pykälärivit;
};

namespace basTiedot {

// The most lines an index file may have, and sections a chapter.
constexpr int Rivejä_enintään = 10001;
constexpr int Luvun_pykäliä_enintään = 300;

// Every chapter and section line in file order, from element 1; an entry's
// position is its number in the book. Element 0 stays empty.
inline std::vector<PykäläTietue> Pykälät{1};
// The chapters from element 1; element 0 stays empty.
inline std::vector<LukuTietue> Luvut{1};

struct Kirjahakemisto {
  std::vector<PykäläTietue> Pykälät{1};
  std::vector<LukuTietue> Luvut{1};
};
// The plain text of an index file; nothing when it has more than
// Rivejä_enintään lines or a chapter more than Luvun_pykäliä_enintään
// sections.
std::optional<Kirjahakemisto> Jäsennä_koppiteksti(const QString& teksti);

// Replaces Pykälät and Luvut with the file's contents. False, with both
// lists unchanged, when the file cannot be read or deciphered, has more than
// Rivejä_enintään lines or a chapter has more than Luvun_pykäliä_enintään
// sections.
bool Lue_koppitiedosto(const QString& polku);

}  // namespace basTiedot

namespace basTiedot {
// The module's program-wide state (book lists, sound links) back to its
// start values (tests).
void Nollaa();
}  // namespace basTiedot
