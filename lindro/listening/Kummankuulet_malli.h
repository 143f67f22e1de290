#pragma once
// The run of "Kumman kuulet": one task per word pair, the heard word and its
// partner on the two answer buttons in random order, the two 2000 ms
// timers (recording after a task is shown, next step after an answer), the
// task buttons' looks that carry which task is current and which are
// solved, and the score events. The window paints this state.
#include "lindro/listening/mKummankuulet.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Kummankuulet_värit {
constexpr std::int32_t Sininen = 0xFF0000, Valkoinen = 0xFFFFFF, Vihreä = 0xC000, Punainen = 0xFF, Musta = 0,
                       Oranssi = 0x80FF;
}

struct Numeronapin_ulkoasu {
  std::int32_t Pinta = Kummankuulet_värit::Sininen;
  std::int32_t Numero = Kummankuulet_värit::Valkoinen;
  void Vaihda() { std::swap(Pinta, Numero); }
  bool operator==(const Numeronapin_ulkoasu&) const = default;
};

struct Vastausnappi {
  QString Kuvateksti;
  std::int32_t Tekstiväri = Kummankuulet_värit::Musta;
  bool Käytössä = true;
};

struct Kummankuulet_palvelut {
  std::function<void()> Lopeta_äänet;
  std::function<void(std::int16_t leike)> Soita_ääni;
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Pisteytä;
  // An event counted without a penalty.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Kirjaa_maksutta;
  std::function<void()> Käynnistä_lopetuskello;
  std::function<void()> AsetaINFO;
  std::function<void(float arvo, float täysi)> Päivitä_pistemittari;
};
Kummankuulet_palvelut Kummankuulet_oletuspalvelut();

class Kummankuulet_malli {
public:
  explicit Kummankuulet_malli(Kummankuulet_palvelut palvelut = Kummankuulet_oletuspalvelut());

  // The load: pairs built, counts cleared, score slots sized, task 1 shown
  // and its recording due. False for an exercise without a pair.
  bool Aloita();
  void Näytä_tehtävä(int tehtävä, bool uudelleen, bool ensimmäinen);
  void Timer1_tikki();
  void Timer2_tikki();
  // Answer button 1 (left) or 2 (right).
  void Vastaus_painettu(int nappi);
  void Vastaus_vapautettu(int nappi);
  // Task button k.
  void Numeronappi_painettu(int k);
  void Numeronappi_vapautettu(int k);
  // The listen button and the toolbar's listening.
  void Kuuntele();
  void Sanakirja_näytetty();
  void Apusivu_näytetty();

  int Pareja() const { return mKummankuulet::Pareja(); }
  const SanapariTietue& Pari() const { return mKummankuulet::Sanaparit[static_cast<std::size_t>(Nykyinen)]; }

  int Nykyinen = 1;
  int Edellinen = 0;
  int Järjestys = 1;  // 1: word 1 on the right, 2: on the left
  bool Viimeksi_oikein = true;
  bool Painallus_alkanut = false;
  bool Kaikki_ratkaistu = false;
  std::vector<std::int16_t> Tilat;  // 0..n: 0 open, 1 solved
  std::vector<Numeronapin_ulkoasu> Numeronapit;  // 1..n
  bool Numeronapit_käytössä = true;
  std::array<Vastausnappi, 3> Vastausnapit{};  // 1 left, 2 right
  bool Kuuntelu_käytössä = true;
  bool Timer1_käy = false;
  bool Timer2_käy = false;

  // What the model uses of its surroundings (tests log them).
  Kummankuulet_palvelut& Palvelut() { return p_; }

private:
  void Aseta_sanat();
  void Korosta_numeronappi(int tehtävä, bool ensimmäinen);
  void Aseta_vastausnapit(bool päällä) { Vastausnapit[1].Käytössä = Vastausnapit[2].Käytössä = päällä; }
  void Mittari(int kohta);
  void Soita_tehtävä();

  Kummankuulet_palvelut p_;
};
