#pragma once
// Services the exercise windows of types 1 to 5 call from their event
// handlers: the grammar-topic popup's items, the status line of the info
// field, hover hints of words and items, the instruction tooltip of a
// hovered control and the balloon-tooltip set-up of a window. All of them
// work on the current exercise type (mHarjoitukset::Nykyinen_tyyppi).
// Flags are 16-bit, True = -1.
#include <QString>
#include <cstdint>

class Palkki_ikkuna;

namespace platform {
class Form;
class Visual;
}  // namespace platform

namespace mYhdistely {

// The popup caption of reference j of item kohta (of the whole exercise
// when kohta < 0): " title §number text", "#" shown as " --> "; empty when
// the key is not in the grammar index or the type has no topic lists.
QString Muodosta_aihevalikko(std::int16_t kohta, std::int16_t j);
// What the popup item sends to the textbook: the trimmed key and the
// reference's text ("#" kept).
QString Hae_valittu_aihe(std::int16_t kohta, std::int16_t j);

// The status line: result, best result, the two attempt counters and the
// topic, as the window's permanent info text; repainted only when it
// changed or another kind of text was shown since.
void Muodosta_tilarivi(Palkki_ikkuna& ikkuna, const QString& tulos, const QString& paras, const QString& laskuri1,
                       const QString& laskuri2, const QString& aihe);
// A word's hover text. With a hint and the word not placed, the caller's
// three texts receive their marked-up forms.
void Näytä_sanavihje(Palkki_ikkuna& ikkuna, QString& sana, QString& perusmuoto, QString& vihje,
                     std::int16_t sijoitettu);
// An item's hover text; a and b are the placement window's label states.
void Näytä_kohtavihje(Palkki_ikkuna& ikkuna, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                      std::int16_t b);
// The hovered control's tooltip text; emptied while button tips are off.
void Näytä_ohjeteksti(platform::Visual& ohjain, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                      std::int16_t b, std::int16_t c);
// The texts the last two give, without showing them (tests, and the
// windows that show them elsewhere).
QString Kohtavihjeen_teksti(const QString& vihje, std::int16_t ratkaistu, std::int16_t a, std::int16_t b);
QString Ohjetekstin_teksti(const QString& vihje, std::int16_t ratkaistu, std::int16_t a, std::int16_t b,
                           std::int16_t c);

// Balloon tooltips for every control of the window (the tooltip window is
// made by the first window that asks); their texts come later.
void Luo_työkaluvihjeet(platform::Form& ikkuna);

}  // namespace mYhdistely
