#pragma once
// The run of a dialogue: which line is current, what each line label,
// alternative label, the answer box, the pictures and the scroll bar show,
// the pacing timer's steps, choices, typed answers and their score events.
// The dialogue window paints this state and forwards its events; the truth
// of "solved" lives here, not in a label's colour.
#include "engine/dictation/Sanelun_tarkistus.h"
#include "lindro/dialogue/mDialogi.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Dialogivärit {
constexpr std::int32_t Avoin = 0x80FFFF, Oikea = 0x8000, Väärä = 0xC0, Harmaa = 0xC0C0C0, Valkoinen = 0xFFFFFF,
                       Musta = 0;
}

// Message numbers of the window's tooltips and hover texts.
namespace Dialogiviestit {
constexpr std::int32_t Kuuntele1 = 533, Kuuntele1_info = 534, Vastauskenttä = 535, Vastauskenttä_info = 536,
                       Kuuntele3 = 539, Kuuntele3_info = 540, Tavallinen_rivi = 541, Rivin_info = 542,
                       Vaihtoehto3 = 543, Vaihtoehto3_info = 544;
}

// What one line label shows.
struct Rivinimiö {
  bool Näkyvä = false;
  QString Kuvateksti;
  std::int32_t Tausta = Dialogivärit::Avoin;
  bool Läpinäkyvä = false;  // a presented plain line
  bool Reunus = false;
  std::int32_t Tekstiväri = Dialogivärit::Musta;
  std::int32_t Työkaluvihje = 0;  // message number, 0 none
  int Paikka = -1;                 // visible slot, -1 parked out of sight
};

// One alternative label of a speaker's list.
struct Vaihtoehtonimiö {
  QString Kuvateksti;
  std::int16_t Ääni = 0;  // the label's tag
  bool Näkyvä = false;
  bool Korostettu = false;  // BackStyle 1
  std::int32_t Tausta = Dialogivärit::Avoin;
  std::int32_t Tekstiväri = Dialogivärit::Musta;
};

struct Vaihtoehtolista_näkymä {
  std::array<Vaihtoehtonimiö, 3> Nimiöt{};
  bool Kehys_näkyvä = false;
  int Kehyksen_rivi = 0;
  std::int32_t Kehyksen_väri = Dialogivärit::Avoin;
};

struct Vastauskenttä {
  Värillinen_teksti Teksti;
  bool Näkyvä = false;
  bool Lukittu = false;
  std::int32_t Tausta = Dialogivärit::Valkoinen;
  std::int32_t Kirjoitusväri = Dialogivärit::Musta;  // SelColor of new typing
  // The label index the box lies on.
  int Rivillä = 0;
};

// What the model asks of its surroundings; each has a default that uses the
// engine (sounds, end clock); tests replace them.
struct Dialogin_palvelut {
  std::function<void()> Lopeta_äänet;
  std::function<void(std::int16_t leike)> Soita_ääni;
  // Length in ms of the clip started last.
  std::function<std::int32_t()> Leikkeen_kesto;
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Pisteytä;
  // An event counted without a penalty.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Kirjaa_maksutta;
  std::function<void()> Käynnistä_lopetuskello;
  std::function<bool()> Lopetuskello_käy;
  // The status line and the score gauge of the window's button bar.
  std::function<void()> AsetaINFO;
  std::function<void(float arvo, float täysi)> Päivitä_pistemittari;
  // A picture painted at full colour again (the window reloads it).
  std::function<void(int puhuja)> Lataa_kuva;
  // A picture lightened (the window lightens its box).
  std::function<void(int puhuja)> Vaalenna_kuva;
  // The own side panel prepared for a task line (cleared and tiled; in
  // sub-kind 3 the hint drawn and the alternative box tiled).
  std::function<void(int puhuja)> Valmistele_sivupaneeli;
};
Dialogin_palvelut Dialogin_oletuspalvelut();

class Dialogimalli {
public:
  explicit Dialogimalli(Dialogin_palvelut palvelut = Dialogin_oletuspalvelut());

  // The window's load: the lines read, the state reset, the score slots
  // sized. False when the dialogue has no task line.
  bool Avaa();
  // The layout's visible slot count (Rivien_paikat), needed for scrolling.
  void Aseta_paikkoja(int paikkoja) { paikkoja_ = paikkoja; }
  void Ensimmäinen_aktivointi();
  void Näytä_repliikki();

  // The pacing timer's step; `aktiivinen` false while another window is in
  // front (the step then waits for a later tick).
  void Ajastimen_tikki(bool aktiivinen);
  // Which line labels are shown after a change of the scroll bar: label j
  // in slot (j - value).
  void Vieritetty(int arvo);

  // Choosing (sub-kinds 2 and 3).
  void Vaihtoehto_painettu(int lista, int i);
  void Vaihtoehto_kaksoisnapsautettu(int lista, int i);
  void Pudotettu_riville(int j);
  void Pudotettu_paneeliin();
  void Enter();
  // A click on line label j.
  void Rivi_napsautettu(int j);

  // Typing (sub-kind 1).
  void Vastaus_muuttui(const QString& teksti);
  // Enter in the answer box; true when a check ran.
  bool Vastauksen_enter();
  // The box holds the line a check found wrong, untouched since.
  bool Vanha_vastaus() const {
    return Vastaus.Näkyvä && !Vastaus.Lukittu && !Vastaus.Teksti.Teksti.trimmed().isEmpty() &&
           Vastaus.Teksti.Teksti.trimmed() == Viimeksi_tarkistettu.trimmed();
  }

  // Toolbar and listen buttons.
  void ppKuuntelu();
  void Kuuntelunäppäin();
  // The help-page fields of the current line.
  struct Apusivu {
    QString Ratkaisu;
    std::int16_t Ääni = 0;
    QString Kysymys;
    QString Suomennos;
  };
  Apusivu ppApunäyttö_tiedot() const;
  void Apusivu_näytetty();
  void Sanakirja_näytetty();
  // Back, exit and quit: the timers stopped.
  void Lopeta();

  // State.
  std::int16_t Alityyppi = 1;
  std::int16_t Tehtävärivejä = 0;
  std::int16_t Nykyinen_rivi = 1;
  std::int16_t Kuuntelukohde = 1;
  std::int16_t Valittu_vaihtoehto = -1;
  std::int16_t Valittu_lista = 0;
  std::int16_t Oikeat = 0, Väärät = 0;
  std::int16_t Rivi_ratkaistu = 0;
  QString Viimeksi_tarkistettu;
  std::array<bool, 3> Kuva_vaalennettu{};
  std::int16_t Vaihtoehtoja = 0;
  std::vector<std::int16_t> Sekoitusjärjestys;
  double Seuraava_viive = 0;
  bool Siirrä_vastauskenttä = false;

  bool Ajastin_käy = false;
  std::int32_t Ajastimen_väli = 1000;

  std::vector<Rivinimiö> Rivinimiöt;          // label k - 1 shows line k
  std::array<Vaihtoehtolista_näkymä, 3> Listat{};  // 1 and 2
  Vastauskenttä Vastaus;
  std::int16_t Korostettu_puoli = 0;
  std::array<bool, 3> Kuuntelunäppäin_näkyvä{};
  std::array<bool, 3> Sivupaneeli_näkyvä{};
  std::array<bool, 3> Vaihtoehtolaatikko_näkyvä{};
  bool Vieritys_näkyvä = false;
  bool Vieritys_käytössä = true;
  int Vierityksen_max = 0;
  int Vierityksen_arvo = 0;

  // The text a solved line shows: "name: answer".
  QString Ratkaistu_teksti(const DialogiriviTietue& rivi) const;
  const DialogiriviTietue& Rivi() const { return mDialogi::Rivit[static_cast<std::size_t>(Nykyinen_rivi)]; }

  // What the model uses of its surroundings (tests log them).
  Dialogin_palvelut& Palvelut() { return p_; }

private:
  DialogiriviTietue& rivi_() { return mDialogi::Rivit[static_cast<std::size_t>(Nykyinen_rivi)]; }
  bool Viimeinen() const { return Nykyinen_rivi >= mDialogi::Rivejä(); }
  bool Valinta_estetty(int lista, int i) const;
  void Valitse(int lista, int i, bool valitun_teksti_musta);
  void Tarkista_valinta();
  void Merkitse_oikea_vastaus();
  void Merkitse_väärä_vastaus(int i);
  void Täytä_vaihtoehdot(int puhuja);
  void Sekoita_vaihtoehdot(int lista, int n);
  void Korosta_puhuja(int puhuja) { Korostettu_puoli = static_cast<std::int16_t>(puhuja); }
  void Mittari();
  void Käynnistä(std::int32_t väli);
  void Näytä_ratkaistuna(int nimiö);
  Rivinimiö& Nimiö(int k) { return Rivinimiöt[static_cast<std::size_t>(k)]; }

  Dialogin_palvelut p_;
  int paikkoja_ = 5;
};
