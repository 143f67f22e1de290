#pragma once
// What the crossword window uses of the exercise frame, the help pages and
// the picture effects. Each is filled by its owner (or the program's main);
// while one is unset its step is left out.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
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
inline std::function<void(platform::Form&)> Luo_työkaluvihjeet;
inline std::function<void(Palkki_ikkuna&, const QString& tulos, const QString& paras, const QString& oikeat,
                          const QString& väärät, const QString& aihe)>
    Muodosta_tilarivi;
// A hovered control's tooltip: the hint, or the exercise type's message
// for a solved word (ratkaistu -1) or a word without a hint.
inline std::function<void(platform::Control&, const QString& vihje, std::int16_t ratkaistu)> Näytä_ohjeteksti;
// A grammar topic's popup caption and its textbook section (kohta -1: the
// exercise's own topics).
inline std::function<QString(std::int16_t kohta, std::int16_t aihe)> Muodosta_aihevalikko;
inline std::function<QString(std::int16_t kohta, std::int16_t aihe)> Hae_valittu_aihe;
// The blank background of the pupil's theme into a picture box.
inline std::function<void(platform::PictureBox&)> Lataa_tyhjä_kuva;
// The help page of the crossword, modal.
inline std::function<void(const Apusivun_tiedot&)> Näytä_apusivu;
// Lindro: the screen help of the window, at its first activation.
inline std::function<void()> Näytä_näytön_ohje;
// Picture effects on the last decoded JPEG: a lightened vertical band
// (start and width as fractions of the width), and the result drawn over a box.
inline std::function<void(float alku, float leveys, float voimakkuus, bool pehmeät_reunat)> Sävytä_alue;
inline std::function<void(platform::PictureBox&)> Piirrä_kuva;
// Lindro: a pattern of the pattern package tiled over a box.
inline std::function<void(platform::PictureBox&, std::int16_t kuvio)> Laatoita_tausta;

inline void Nollaa() {
  Luo_työkaluvihjeet = nullptr;
  Muodosta_tilarivi = nullptr;
  Näytä_ohjeteksti = nullptr;
  Muodosta_aihevalikko = nullptr;
  Hae_valittu_aihe = nullptr;
  Lataa_tyhjä_kuva = nullptr;
  Näytä_apusivu = nullptr;
  Näytä_näytön_ohje = nullptr;
  Sävytä_alue = nullptr;
  Piirrä_kuva = nullptr;
  Laatoita_tausta = nullptr;
}

}  // namespace Ristikon_palvelut
