#pragma once
// What the exercise windows of the engine (and Lindro's) use of the exercise
// frame's helpers in modules they do not link: status line, hover texts, tooltips, the
// grammar-topic captions, the word under a click, the dictionary window and
// the help page. The program's wiring fills them; the window tests watch
// them by putting their own after it.
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/Palkki_ikkuna.h"
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
class Control;
class Form;
class Label;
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
  // A question the page shows as such, and an item's extra text that it
  // does not show (the comprehension window).
  QString Kysymys;
  QString Lisäteksti;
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
inline platform::ServicePoint<void(Palkki_ikkuna& ikkuna, const QString& tulos, const QString& paras,
                                   const QString& oikein, const QString& väärin, const QString& aihe)>
    Muodosta_tilarivi{"Harjoitusikkunan_palvelut::Muodosta_tilarivi", platform::RequiredIn{"pelvio3", "lindro"}};
// The hover text of a word: the word, its base form and hint, placed flag.
inline platform::ServicePoint<void(Palkki_ikkuna& ikkuna, const QString& sana, const QString& perusmuoto,
                                   const QString& vihje, std::int16_t ratkaistu)>
    Näytä_sanavihje{"Harjoitusikkunan_palvelut::Näytä_sanavihje", platform::RequiredIn{"pelvio3", "lindro"}};
// The hover text of an item: its hint, solved flag and two state flags.
inline platform::ServicePoint<void(Palkki_ikkuna& ikkuna, const QString& vihje, std::int16_t ratkaistu,
                                   std::int16_t a, std::int16_t b)>
    Näytä_kohtavihje{"Harjoitusikkunan_palvelut::Näytä_kohtavihje", platform::RequiredIn{"pelvio3", "lindro"}};
// The tooltip of a hovered control: hint, solved flag, three state flags.
inline platform::ServicePoint<void(platform::Control& ohjain, const QString& vihje, std::int16_t ratkaistu,
                                   std::int16_t a, std::int16_t b, std::int16_t c)>
    Näytä_ohjeteksti{"Harjoitusikkunan_palvelut::Näytä_ohjeteksti", platform::RequiredIn{"pelvio3", "lindro"}};
// The balloon tooltips of the window's controls.
inline platform::ServicePoint<void(platform::Form& ikkuna)> Luo_työkaluvihjeet{
    "Harjoitusikkunan_palvelut::Luo_työkaluvihjeet", platform::RequiredIn{"pelvio3", "lindro"}};
// Caption and textbook topic of grammar-topic entry j of item `kohta` of the
// current exercise (kohta below 0: the exercise's own list).
inline platform::ServicePoint<QString(std::int16_t kohta, std::int16_t j)> Muodosta_aihevalikko{
    "Harjoitusikkunan_palvelut::Muodosta_aihevalikko", platform::RequiredIn{"pelvio3", "lindro"}};
inline platform::ServicePoint<QString(std::int16_t kohta, std::int16_t j)> Hae_valittu_aihe{
    "Harjoitusikkunan_palvelut::Hae_valittu_aihe", platform::RequiredIn{"pelvio3", "lindro"}};
// The word of the label's caption under the point (the label's twips).
inline platform::ServicePoint<QString(std::int32_t x, std::int32_t y, platform::Label& label)>
    Hae_sana_sanakirjasta{
        "Harjoitusikkunan_palvelut::Hae_sana_sanakirjasta", platform::RequiredIn{"pelvio3", "lindro"}};
// The dictionary window, modal, for a word with the two look-up hints.
inline platform::ServicePoint<void(const QString& sana, std::int16_t tila, std::int16_t lippu,
                                   const QString& vihje1, const QString& vihje2)>
    Avaa_sanakirja{"Harjoitusikkunan_palvelut::Avaa_sanakirja", platform::RequiredIn{"pelvio3", "lindro"}};
// The help and solution page of the current exercise type, modal.
inline platform::ServicePoint<void(const Apusivun_tiedot& tiedot)> Näytä_apusivu{
    "Harjoitusikkunan_palvelut::Näytä_apusivu", platform::RequiredIn{"pelvio3", "lindro"}};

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
}

}  // namespace Harjoitusikkunan_palvelut
