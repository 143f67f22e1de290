#pragma once
// The placement window: a scrolling page of up to twenty rows, each with its
// picture, a word bank and a sentence line of slots; the pupil drags the
// words into the slots and Enter checks the changed rows.
//
// The page's labels carry the run's state as the checks read it (a hidden
// bank label: its word lies in a slot; a slot's caption, colour and Tag);
// the rows of mSijoittelu keep which word lies in which slot.
//
// Files by job: frmSijoittelu.cpp (design, load, scaling, band lines, keys,
// row pictures, popups), Sijoittelusivu.cpp (the page builder), _sanat (the
// word labels: press, drag, drop, release, hover and the word popup), _sivu
// (drops on the page, the placing rule, scrolling), _tarkistus (the two
// checks), _komennot (toolbar methods, status line, item pointer).
#include "engine/compare/matching/window/Kielioppiaihevalikko.h"
#include "engine/toolbar/bars/Palkkilomake.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"

#include <array>
#include <cstdint>
#include <functional>

struct SijoitteluriviTietue;

class frmSijoittelu : public Palkkilomake {
public:
  frmSijoittelu();
  ~frmSijoittelu() override;

  // --- Controls ----------------------------------------------------------
  platform::PictureBox picTausta1;
  platform::PictureBox PicTausta2;
  platform::VScrollBar vslSijainti;
  platform::PictureBox picPohja;
  platform::ControlArray<platform::PictureBox> picPikkuPohja;
  platform::ControlArray<platform::PictureBox> picPikku;
  platform::ControlArray<platform::Label> lbl_Ohje;
  platform::ControlArray<platform::Label> lblSana;
  platform::Shape kohtaosoitin;
  platform::Image Osoitin;

  Kielioppiaihevalikko Kielioppiaiheet;
  platform::Menu mnuPOPUP_Sana;
  platform::Menu& mnuPOPUP_Sana_Kuuntele;
  platform::Menu& mnuPOPUP_Lause_Kuuntele;
  platform::Menu& mnuPOPUP_Sana_Sanakirja;
  platform::Menu& mnuPOPUP_Sana_Koppiaiheet;  // holds mnuPOPUP_Sana_Koppiaihe
  platform::Menu& mnuPOPUP_Sana_Apunäyttö;

  // --- Run state ---------------------------------------------------------
  std::int16_t Nykyinen_kohta = 1;
  std::int16_t Oikeita = 0;
  std::int16_t Vääriä = 0;
  std::int16_t Osoitettu_lappu = 0;
  std::int16_t Painettu_lappu = 0;
  std::int16_t Vedettävä_lappu = 0;
  std::int16_t Raahaus_käynnissä = 0;
  std::int32_t Painallus_X = 0;
  std::int32_t Painallus_Y = 0;
  QString Sanakirja_suomennos;
  QString Sanakirja_lisäteksti;
  bool Pakota_kohtaosoitin = false;
  std::int16_t Tutkittu_kohta = -1;
  std::int16_t Taustakuvan_numero = 1;
  std::array<std::uint32_t, 7> Tallennetut_värit{};

  // Score events (slot, event, weight); the scoring by default, tests log.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma, float paino)> Pisteytä;

  // --- Frame (frmSijoittelu.cpp) -----------------------------------------
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Skaalaa_näyttö();
  void piirrä_taustakuva();
  void picPikku_MouseDown(int Index, int Button, int Shift, float X, float Y);

  // --- Word labels (frmSijoittelu_sanat.cpp) -----------------------------
  void lblSana_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void lblSana_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void lblSana_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void lblSana_DragOver(int Index, platform::Control& Source, float X, float Y, int State);
  void lblSana_DragDrop(int Index, platform::Control& Source, float X, float Y);
  // The row of a label and its code there (j bank label of entry j, 100 + j
  // its slot); row 0 and code 0 when the label is in no row.
  static void Etsi_lappu(int indeksi, int& rivi, int& koodi);

  // --- Page (frmSijoittelu_sivu.cpp) -------------------------------------
  void picPohja_DragDrop(platform::Control& Source, float X, float Y);
  void picPohja_DragOver(platform::Control& Source, float X, float Y, int State);
  void picPohja_MouseDown(int Button, int Shift, float X, float Y);
  void picPohja_MouseMove(int Button, int Shift, float X, float Y);
  void vslSijainti_Change();
  void Sijoita_sana(int rivi, int paikka, int sana, int suunta);

  // --- Checks (frmSijoittelu_tarkistus.cpp) ------------------------------
  void tarkasta_lausesijoittelu();
  void tarkasta_sanasijoittelu();

  // --- Commands (frmSijoittelu_komennot.cpp) -----------------------------
  void AsetaINFO();
  void Tutki_tehtäväkohta(int Index, bool bEi_soiteta);
  void kuuntele_ekakerran_tehtäväkohdan_sanat(bool aina);
  void Siirrä_kohtaosoitin(bool vieritä_ei);
  void ppPalaa() override;
  void ppPoistu() override;
  void ppTarmelo() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;
  void ppKuuntelu() override;
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override;
  void ppSeuraavaharjoitus() override;
  void ppExit() override;
  void ppMinimize() override {}

  // The slot label of entry k of a row, and its bank label.
  platform::Label& Paikka(const SijoitteluriviTietue& rivi, int k) const;
  platform::Label& Sanalappu(const SijoitteluriviTietue& rivi, int k) const;

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Kytke_valikot();
  void Lataa_taustat();
  void Vaihda_harjoitus(int suunta);
  // The hints, tooltip and pointer of a hovered word label.
  void Näytä_vihjeet(int Index, float X);
  // The word popup of a row's item; the word from label Osoitettu_lappu.
  void Näytä_sanavalikko(int rivi);
  // The insertion pointer under a gap of a row.
  void Aseta_osoitin(int rivi, double vasen, bool vain_muuttuneet);
  // The insertion pointer over the page point (hidden off the dragged
  // word's row when one is given).
  void Näytä_sivun_osoitin(float X, float Y, int lähteen_rivi, bool vain_muuttuneet);
};
