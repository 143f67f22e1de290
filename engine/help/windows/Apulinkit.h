#pragma once
// What a click on a link of the help and feedback pages does: a textbook
// section (or its contents) opened in the textbook program, or a recorded
// sound played. The choices are plain functions; the windows carry them out.
#include <QString>
#include <cstdint>
#include <optional>

namespace Apulinkit {

// Link kinds of the pages.
constexpr int Oppikirja = 1, Ääni = 2;

// The data as the click reports it, without NUL characters.
QString Puhdista(const QString& tieto);
// The data read as a 16-bit number; none when it is no number or too big.
std::optional<std::int16_t> Numero(const QString& tieto);

struct Kirjakomento {
  std::int16_t Komento = 0;
  QString Argumentti;
  bool operator==(const Kirjakomento&) const = default;
};
// The help window: "SIS" opens the contents (16), anything else that
// section (6).
Kirjakomento Apusivun_kirjakomento(const QString& tieto);
// The feedback page: the section key before the first space; none when it
// is empty.
std::optional<Kirjakomento> Palautteen_kirjakomento(const QString& tieto);

// A sound to play: a word sound by number (Sana), or a clip id of a clip kind.
struct Äänitoimi {
  enum Laji { Sana, Leike } Tapa = Sana;
  std::int16_t Numero = 0;
  QString Tunnus;
  std::int32_t Leikelaji = 0;
  bool operator==(const Äänitoimi&) const = default;
};
// The help window: outside the gap-fill family (types 6 to 11) a word sound
// by number (none for 0 or no number); in the family the gap's clip, or with
// "BG" in front the sentence's.
std::optional<Äänitoimi> Apusivun_ääni(const QString& tieto, std::int16_t tyyppi);
// The feedback page: a clip of its kind when the data is a non-zero number.
std::optional<Äänitoimi> Palautteen_ääni(const QString& tieto, std::int32_t laji);

void Lähetä(const Kirjakomento& komento, const QString& lomake);
// Every sound stopped, then the chosen one (if any) played.
void Soita(const std::optional<Äänitoimi>& toimi);

}  // namespace Apulinkit
