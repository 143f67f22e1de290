#pragma once
// The whole book's plain text for the whole-book search, and where each
// chapter and section lies in it: the entries "text.sal" and "search.ind"
// of the edition's search file.
#include <QString>
#include <cstdint>
#include <vector>

struct Hakukohta {
  std::int32_t Alku = 0;
  std::int32_t Loppu = 0;
  QString Otsikko;
  QString Numero;

  bool operator==(const Hakukohta&) const = default;
};

namespace basYleiset {

inline QString Kirjateksti;
// Element 0 is empty; then each chapter followed by its sections.
inline std::vector<Hakukohta> Hakuindeksi;

// At most this many entries.
constexpr int Hakukohtia_enintään = 1000;

// True when the text and the index are ready. The text is read, deciphered
// and tidied; the index is built from the book's chapters (basTiedot::Luvut).
bool Lue_koko_teksti();
// False when the book has more entries than the positions or the room allow.
bool Rakenna_hakuindeksi();
bool Rakenna_hakuindeksi(const std::vector<std::int32_t>& paikat);
// The positions of "search.ind" in elements 1, 2, ... (element 0 unused):
// a group of four bytes is taken while one byte more follows it.
std::vector<std::int32_t> Lue_hakuindeksi();
std::vector<std::int32_t> Hakuindeksin_paikat(const QByteArray& tavut);

}  // namespace basYleiset
