#pragma once
// The tasks of the comprehension exercise: one per question, the order of
// its choices, what the task buttons and choice labels show, selecting and
// checking, the pause before the next task and the end. The window paints
// this state and forwards its events.
#include "lindro/listening/mKummankuulet.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace Ymmärtämisvärit {
constexpr std::int32_t Valkoinen = 0xFFFFFF, Harmaa = 0xC0C0C0, Keltainen = 0xFFFF, Tummansininen = 0xC00000,
                       Vihreä = 0x8000, Punainen = 0xC0, Musta = 0, Ei_valittu = 0xE0FFFF, Valittu = 0x80FFFF;
}

struct Tehtävänappi {
  std::int32_t Pinta = Ymmärtämisvärit::Valkoinen;    // TopColor
  std::int32_t Teksti = Ymmärtämisvärit::Harmaa;      // TopTextColor
  bool Ratkaistu() const { return Pinta == Ymmärtämisvärit::Vihreä || Teksti == Ymmärtämisvärit::Vihreä; }
};

struct Vaihtoehtokenttä {
  QString Kuvateksti;
  std::int32_t Tausta = Ymmärtämisvärit::Ei_valittu;
  std::int32_t Tekstiväri = Ymmärtämisvärit::Musta;
  bool Näkyvä = false;
};

struct Ymmärtämisen_palvelut {
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Pisteytä;
  // An event counted without a penalty.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Kirjaa_maksutta;
  std::function<void()> Käynnistä_lopetuskello;
  std::function<void()> AsetaINFO;
  std::function<void(float arvo, float täysi)> Päivitä_pistemittari;
};
Ymmärtämisen_palvelut Ymmärtämisen_oletuspalvelut();

namespace Näppäinkoodi {
constexpr int Vasen = 37, Ylös = 38, Oikea = 39, Alas = 40;
}

class Ymmärtämismalli {
public:
  explicit Ymmärtämismalli(Ymmärtämisen_palvelut palvelut = Ymmärtämisen_oletuspalvelut());

  // The load: the questions built, the score slots sized, question 0 shown.
  // False when the exercise yields no question.
  bool Aloita();
  void Näytä_tehtävä(bool ensimmäinen, bool sama);
  void Valitse(int i);
  void Käsittele_näppäin(int koodi);
  void Tarkista_valinta();
  void Kaksoisnapsautus(int i);
  // Task button k (1-based) released.
  void Numeronappi(int k);
  // The next-task timer's tick.
  void Ajastimen_tikki();
  int Etsi_ratkaisematon_tehtävä() const;

  const KysymysTietue& Kysymys() const { return mKummankuulet::Kysymykset[static_cast<std::size_t>(Nykyinen_tehtävä)]; }
  int Tehtäviä() const { return static_cast<int>(mKummankuulet::Kysymykset.size()); }
  // The longest question or choice, for the font fitting.
  QString Pisin_teksti() const;

  std::int16_t Nykyinen_tehtävä = 0;
  std::int16_t Valinnan_tila = 0;  // 0 none, 1 right, 2 wrong
  std::int16_t Valittu_vaihtoehto = 0;
  std::vector<std::int16_t> Vaihtoehtojen_järjestys;
  std::int16_t Vaihtoehtokenttiä = 0;
  std::int16_t Oikeat_vastaukset = 0, Väärät_vastaukset = 0;
  bool Ajastin_käy = false;
  // The task whose choice the running pause follows.
  std::int16_t Tarkistettu_tehtävä = -1;
  std::vector<Tehtävänappi> Napit;
  std::vector<Vaihtoehtokenttä> Kentät;

  // What the model uses of its surroundings (tests log them).
  Ymmärtämisen_palvelut& Palvelut() { return p_; }

private:
  int Viimeinen_vaihtoehto() const { return static_cast<int>(Kysymys().Vaihtoehdot.size()) - 1; }
  bool Ratkaistu() const { return Kysymys().Tila == -1; }
  void Sekoita_vaihtoehdot();
  void Korosta_valinta(int i);
  void Arvioi(int i);
  void Merkitse();
  void Mittari();
  Tehtävänappi& Nappi() { return Napit[static_cast<std::size_t>(Nykyinen_tehtävä)]; }
  Vaihtoehtokenttä& Kenttä(int i) { return Kentät[static_cast<std::size_t>(i)]; }

  Ymmärtämisen_palvelut p_;
};
