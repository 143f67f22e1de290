#pragma once
// What the crossword window uses of the exercise frame and the help pages,
// in modules it does not link. The program's wiring fills them.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class Palkki_ikkuna;

namespace platform {
class Control;
class Form;
class PictureBox;
}  // namespace platform

namespace Ristikon_palvelut {

// The inputs of the help page of the word at the cursor (the matching and
// dictation windows fill a page of another kind under the same name).
struct Apusivun_tiedot {
  std::int16_t Apukuva = 0;
  QString Lisävihje;
  QStringList Kohdan_aiheet;    // "code" or "code#text"
  QStringList Tehtävän_aiheet;
  std::vector<std::int16_t> Ratkaisujen_äänet;
  QStringList Suomennokset;
  QStringList Vaihtoehdot;
  std::vector<std::int16_t> Vaihtoehtojen_äänet;
  QStringList Ratkaisut;

  bool operator==(const Apusivun_tiedot&) const = default;
};

// The exercise-window helpers of the frame.
inline platform::ServicePoint<void(platform::Form&)> Luo_työkaluvihjeet{
    "Ristikon_palvelut::Luo_työkaluvihjeet", platform::RequiredIn{"pelvio3", "lindro"}};
inline platform::ServicePoint<void(Palkki_ikkuna&, const QString& tulos, const QString& paras,
                                   const QString& oikeat, const QString& väärät, const QString& aihe)>
    Muodosta_tilarivi{"Ristikon_palvelut::Muodosta_tilarivi", platform::RequiredIn{"pelvio3", "lindro"}};
// A hovered control's tooltip: the hint, or the exercise type's message
// for a solved word (ratkaistu -1) or a word without a hint.
inline platform::ServicePoint<void(platform::Control&, const QString& vihje, std::int16_t ratkaistu)>
    Näytä_ohjeteksti{"Ristikon_palvelut::Näytä_ohjeteksti", platform::RequiredIn{"pelvio3", "lindro"}};
// A grammar topic's popup caption and its textbook section (kohta -1: the
// exercise's own topics).
inline platform::ServicePoint<QString(std::int16_t kohta, std::int16_t aihe)> Muodosta_aihevalikko{
    "Ristikon_palvelut::Muodosta_aihevalikko", platform::RequiredIn{"pelvio3"}};
inline platform::ServicePoint<QString(std::int16_t kohta, std::int16_t aihe)> Hae_valittu_aihe{
    "Ristikon_palvelut::Hae_valittu_aihe", platform::RequiredIn{"pelvio3"}};
// The blank background of the pupil's theme into a picture box.
inline platform::ServicePoint<void(platform::PictureBox&)> Lataa_tyhjä_kuva{"Ristikon_palvelut::Lataa_tyhjä_kuva",
                                                                             platform::RequiredIn{"pelvio3"}};
// The help page of the crossword, modal.
inline platform::ServicePoint<void(const Apusivun_tiedot&)> Näytä_apusivu{
    "Ristikon_palvelut::Näytä_apusivu", platform::RequiredIn{"pelvio3", "lindro"}};
// Lindro: the screen help of the window, at its first activation.
inline platform::ServicePoint<void()> Näytä_näytön_ohje{"Ristikon_palvelut::Näytä_näytön_ohje",
                                                         platform::RequiredIn{"lindro"}};

inline void Nollaa() {
  Luo_työkaluvihjeet = nullptr;
  Muodosta_tilarivi = nullptr;
  Näytä_ohjeteksti = nullptr;
  Muodosta_aihevalikko = nullptr;
  Hae_valittu_aihe = nullptr;
  Lataa_tyhjä_kuva = nullptr;
  Näytä_apusivu = nullptr;
  Näytä_näytön_ohje = nullptr;
}

}  // namespace Ristikon_palvelut
