#pragma once
// The run of Lindro's dictation behind its window: which answer boxes hold
// unchecked text and which are solved, the current entry, the typing keys
// and Tab, the word and sentence checks on Enter with their scoring, and in
// the picture kinds the targets, the picture states and the two timers'
// states. The window shows the boxes, pictures and bars and forwards their
// events; "solved" lives here, not in a box's Tag.
#include "engine/dictation/Sanelun_tarkistus.h"
#include "engine/scoring/mPisteytys.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace lindro {

// What the run asks of its window. Anna_fokus gives a box the focus, and
// the window's focus handler calls Kenttä_sai_fokuksen at once, inside the
// call, as the window system would.
class Kuvasaneluikkuna {
public:
  virtual ~Kuvasaneluikkuna() = default;
  virtual QString Kentän_teksti(int k) const = 0;
  // The whole text replaced; the box's change handler runs as usual.
  virtual void Kirjoita_kenttä(int k, const Värillinen_teksti& teksti) = 0;
  // Mirrors Lukittu and Käytössä of box k, and its back colour: green when
  // `vihreä_tausta`.
  virtual void Päivitä_kenttä(int k) = 0;
  // Typing from now on in black.
  virtual void Musta_kirjoitusväri(int k) = 0;
  virtual void Siirrä_palautelaatikkoon(int k) = 0;
  virtual bool Palautelaatikko_näkyvissä(int k) const = 0;
  virtual void Fokus_palautelaatikolle(int k) = 0;
  // The tooltip of box k: message `viesti` of the message table.
  virtual void Aseta_kentän_vihje(int k, std::int32_t viesti) = 0;
  virtual void Anna_fokus(int k) = 0;
  // The whole text of box k selected.
  virtual void Valitse_vastaus(int k) = 0;
  virtual bool Kehys_kentällä(int k) const = 0;
  virtual void Sijoita_kehys(int k) = 0;
  virtual void Piilota_kehykset() = 0;
  virtual void Näytä_INFO(int k) = 0;
  virtual void AsetaINFO() = 0;
  virtual void Päivitä_pistemittari(float arvo, float täysi) = 0;
  virtual void Lopeta_äänet() = 0;
  // A word clip (kind 1 of the sound service) and its flag.
  virtual void Soita_ääni(std::int16_t leike, std::int32_t lippu) = 0;
  // The clip player found the last clip's sound file.
  virtual bool Leike_löytyi() const = 0;
  // Book-series exercises show the entry's picture in the exercise picture.
  virtual void Näytä_kohdan_kuva(std::int16_t kuvanumero) = 0;
  // The end timer on, the toolbar in its feedback preset, the bars redrawn.
  virtual void Harjoitus_valmis() = 0;
  // Pictures of the picture kinds, by entry.
  virtual void Merkitse_oikea_kuva(int i) = 0;
  virtual void Merkitse_ohitettu_kuva(int i) = 0;
  virtual void Tyhjennä_kuva(int i) = 0;
  virtual void Piirrä_kuvan_reunus(int i, std::int32_t väri) = 0;
  // The unmarked copy of a picked picture: made, drawn back, released.
  virtual void Tallenna_kuva(int i) = 0;
  virtual void Palauta_kuva(int i) = 0;
  virtual void Vapauta_kopio() = 0;
  // NelosTaimeri and oldLopetuskello follow Kuvasanelumalli::Ajastimet.
  virtual void Ajastimet_muuttuivat() = 0;
};

struct Kuvasanelun_ajastin {
  bool Päällä = false;
  int Väli = 0;
  bool operator==(const Kuvasanelun_ajastin&) const = default;
};

class Kuvasanelumalli {
public:
  explicit Kuvasanelumalli(Kuvasaneluikkuna& ikkuna);

  // Score events (slot, event, weight); the scoring module by default.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma, float paino)> Pisteytä;
  // An event counted without a penalty (slot, event); the scoring module by
  // default.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Kirjaa_maksutta = mPisteytys::Kirjaa_maksutta;

  // The window's load, for kind `laji` (1..4) of the loaded round.
  void Aloita(int laji);
  int Laji() const { return laji_; }
  int Kenttien_lkm() const { return static_cast<int>(ratkaistu_.size()); }

  // --- Box state ----------------------------------------------------------
  bool Ratkaistu(int k) const;
  bool Lukittu(int k) const;
  bool Käytössä(int k) const;
  // Kinds 1 and 2 show a solved box on green.
  bool Vihreä_tausta(int k) const { return laji_ != 4 && Ratkaistu(k); }
  bool Muokattu(int k) const;
  // Box k holds an answer the check found wrong, untouched since: the way
  // back into the box (right after the check, Tab, Shift+Tab, a click)
  // shows it selected, so that the first letter replaces it and the pupil
  // sees that it will; an arrow key, Home or End drops the selection.
  bool Vanha_vastaus(int k) const;

  // --- Typing ---------------------------------------------------------------
  // The focus timer: every box usable and box 0 focused (not in kind 4).
  void TimerFocus_Timer();
  void Teksti_muuttui(int k, const QString& teksti);
  // Shift: bit 1 Shift, 2 Ctrl, 4 Alt; the code may be set 0 to swallow it.
  void Näppäin_alas(int k, int& näppäin, int tila, bool caps_lock);
  // A cp1252 code; `täynnä` when the box already holds its most characters.
  void Merkki_painettu(int k, int& merkki, bool täynnä);
  void Kenttä_sai_fokuksen(int k);
  void Kenttää_painettiin(int k, int painike, std::int32_t x, std::int32_t y);
  // The info text of a box under the mouse: a message number.
  std::int32_t Kentän_ohjeviesti(int k) const;
  void Palaute_sai_fokuksen(int k);
  void Palautetta_painettiin(int k);

  // --- Checking ---------------------------------------------------------------
  void Tarkista(int k);
  void Soita_kohdan_ääni(int p, std::int32_t tila);

  // --- Picture kinds ----------------------------------------------------------
  void Ensimmäinen_aktivointi();
  int arvoSeuraavaTehtava();
  int onkoKaikkiaKuviaKlikattu() const;
  void Tyhjennä_ohitetut_kuvat();
  void kuva_Click(int i);
  void NelosTaimeri_Timer();
  void oldLopetuskello_Timer();
  void Kuuntelu_Click();
  // The copy released and no timer left running: the window is closing.
  void Pysäytä();

  // --- Toolbar help ----------------------------------------------------------
  // The word a dictionary look-up starts from in an open box: the one
  // around the caret (caret = characters before it).
  static QString Sana_kohdistimen_kohdalta(const QString& teksti, int kohdistin);
  // The help page of round entry t has been shown: it costs the entry its
  // share, except on a machine that plays no sound. Every kind is heard
  // (kinds 3 and 4 name their target picture only by its word), so there
  // the page stands in for what the pupil cannot hear.
  void Apusivu_näytetty(int t);

  int Nykyinen_kohta = 0;
  int Fokuskenttä = 0;
  bool Sarkain_painettu = false;
  bool Apuikkuna_auki = false;
  std::int32_t HiiriX = 0, HiiriY = 0;
  int Täytetyt = 0;
  int Tarkistetut = 0;
  int Korvaava_merkki = 0;
  bool Korvaa_merkki = false;
  std::vector<std::int16_t> Kuvan_tila;  // 0 open, 1 found, 2 missed
  bool Viimeksi_oikein = false;
  int Ajastimen_tila = 2;  // 1 next target, 2 repeat the word
  int Toistokerrat = 0;
  bool Kuva_klikattu = false;
  int Merkitty_kuva = -1;
  bool Kopio_tallessa = false;
  QStringList Vaihtoehtolauseet{QString()};
  Kuvasanelun_ajastin NelosTaimeri{false, 5000};
  Kuvasanelun_ajastin oldLopetuskello{false, 2500};

private:
  void Tarkista_sana(const QString& malli, const QString& vastaus);
  void Tarkista_lause(int i);
  void Hyväksy(int k, const Värillinen_teksti& teksti, bool siirrä);
  void Valmis_kuvasana();
  void Seuraava_kenttä();
  void Sarkain(int k, bool taaksepäin, int& näppäin);
  bool Käytettävä(int k) const { return Käytössä(k) && !Lukittu(k); }
  void Pisteet(int kohta, std::int16_t tapahtuma);
  void Pistemittari(int kohta);
  void Aseta_NelosTaimeri(bool päällä, int väli);
  int Uusi_väli() const;
  void Vapauta();
  void Uusi_kohde_soimaan();

  Kuvasaneluikkuna& ikkuna_;
  int laji_ = 1;
  std::vector<bool> ratkaistu_, lukittu_, käytössä_;
  std::vector<bool> muokattu_;
  std::vector<bool> väärät_;
  bool tarkistaa_ = false;  // the check writes into the boxes
};

}  // namespace lindro
