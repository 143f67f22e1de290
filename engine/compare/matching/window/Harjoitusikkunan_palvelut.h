#pragma once
// What the matching and dictation windows use of subsystems that come with
// other modules: the exercise-window helpers of the toolbar side (status
// line, hover texts, tooltips, the grammar-topic captions, the word under a
// click), the dictionary window and the help page. Each is set by the
// module (or program main) that offers it; while one is unset its step is
// left out, so the windows run without them.
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {
class Control;
class Form;
class Label;
class PictureBox;
}  // namespace platform

// The help page's inputs, as a window's help command fills them just before
// the page is shown.
struct Apusivun_tiedot {
  QString Ratkaisu;
  std::int16_t Ratkaisun_ääni = 0;
  QStringList Ratkaisut;
  std::vector<std::int16_t> Ratkaisujen_äänet;
  QString Suomennos;
  QStringList Suomennokset;
  std::int16_t Kuvanumero = 0;
  QString Lisävihje;
  QString Lisävihje2;
  std::pair<QString, QString> Vihjeet;
  // Each element a topic code, or the code, "#" and the sub-code.
  QStringList Kohdan_aihelista;
  QStringList Tehtävän_aihelista;
  QStringList Vaihtoehdot;
  std::vector<std::int16_t> Vaihtoehtojen_liput;
  bool operator==(const Apusivun_tiedot&) const = default;
};

namespace Harjoitusikkunan_palvelut {

// Flags as the helpers take them: True is -1.
constexpr std::int16_t Tosi = -1;
inline std::int16_t Lippu(bool arvo) { return arvo ? Tosi : 0; }

// The buttons of the bar whose state the popups follow.
namespace Painike {
constexpr int Tarmelo = 3, Sanakirja = 4, Apunäyttö = 5, Kuuntelu = 6;
}
// False while the toolbar shows the button disabled.
inline bool Painike_käytössä(int numero) {
  return mVxPalkkiKoodi::Painiketaulu.Painikkeet[numero].Tila != Painiketila::Pois;
}

// The status line of the window's info field: result, best result, right
// and wrong counts, topic.
inline std::function<void(Palkki_ikkuna& ikkuna, const QString& tulos, const QString& paras, const QString& oikein,
                          const QString& väärin, const QString& aihe)>
    Muodosta_tilarivi;
// The hover text of a word: the word, its base form and hint, placed flag.
inline std::function<void(Palkki_ikkuna& ikkuna, const QString& sana, const QString& perusmuoto, const QString& vihje,
                          std::int16_t ratkaistu)>
    Näytä_sanavihje;
// The hover text of an item: its hint, solved flag and two state flags.
inline std::function<void(Palkki_ikkuna& ikkuna, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                          std::int16_t b)>
    Näytä_kohtavihje;
// The tooltip of a hovered control: hint, solved flag, three state flags.
inline std::function<void(platform::Control& ohjain, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                          std::int16_t b, std::int16_t c)>
    Näytä_ohjeteksti;
// The balloon tooltips of the window's controls.
inline std::function<void(platform::Form& ikkuna)> Luo_työkaluvihjeet;
// Caption and textbook topic of grammar-topic entry j of item `kohta` of the
// current exercise (kohta below 0: the exercise's own list).
inline std::function<QString(std::int16_t kohta, std::int16_t j)> Muodosta_aihevalikko;
inline std::function<QString(std::int16_t kohta, std::int16_t j)> Hae_valittu_aihe;
// The word of the label's caption under the point (the label's twips).
inline std::function<QString(std::int32_t x, std::int32_t y, platform::Label& label)> Hae_sana_sanakirjasta;
// The dictionary window, modal, for a word with the two look-up hints.
inline std::function<void(const QString& sana, std::int16_t tila, std::int16_t lippu, const QString& vihje1,
                          const QString& vihje2)>
    Avaa_sanakirja;
// The help and solution page of the current exercise type, modal.
inline std::function<void(const Apusivun_tiedot& tiedot)> Näytä_apusivu;

// The picture effects on the last decoded background picture: a vertical
// band lightened (strength above 0) or darkened, the picture drawn back
// stretched over a box, and Lindro's patterned panels.
inline std::function<void(float alku, float leveys, float voimakkuus, std::int16_t pehmeät_reunat)> Sävytä_alue;
inline std::function<void(platform::PictureBox& kohde)> Piirrä_kuva;
inline std::function<void(platform::PictureBox& laatikko, std::int16_t numero, const QString& nimi)> Laatoita_tausta;

inline void Nollaa() {
  Muodosta_tilarivi = nullptr;
  Näytä_sanavihje = nullptr;
  Näytä_kohtavihje = nullptr;
  Näytä_ohjeteksti = nullptr;
  Luo_työkaluvihjeet = nullptr;
  Muodosta_aihevalikko = nullptr;
  Hae_valittu_aihe = nullptr;
  Hae_sana_sanakirjasta = nullptr;
  Avaa_sanakirja = nullptr;
  Näytä_apusivu = nullptr;
  Sävytä_alue = nullptr;
  Piirrä_kuva = nullptr;
  Laatoita_tausta = nullptr;
}

}  // namespace Harjoitusikkunan_palvelut
