#pragma once
// The dictation window: speaker buttons in the side panels, an answer field
// per dictated word or sentence in the middle panel, over a theme picture.
// The run's rules and state are Sanelumalli's; the window builds and lays
// out the fields, shows what the model writes into them, moves the two
// selection frames, and offers the hints, the word popup and the toolbar
// methods.
//
// The code is spread over files by job: frmSanelu.cpp (design, load, the
// focus timer, what the model asks of the window, hints and status line),
// _asettelu (panels, background, the fields and speakers, the frames),
// _kentät (typing, focus, mouse, speakers, the word popup), _komennot
// (toolbar methods, the grammar-topic popup, previous and next).
#include "engine/compare/matching/window/Kielioppiaihevalikko.h"
#include "engine/dictation/Sanelumalli.h"
#include "engine/dictation/Vastauskentän_napsautus.h"
#include "engine/dictation/mSanelu.h"
#include "engine/toolbar/bars/Palkkilomake.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <cstdint>

class frmSanelu : public Palkkilomake, private Saneluikkuna {
public:
  frmSanelu();
  ~frmSanelu() override;

  // --- Controls ----------------------------------------------------------
  platform::ControlArray<platform::PictureBox> Kuvapaneeli;  // 0 left, 1 right (word dictation)
  platform::PictureBox Paneeli;
  platform::PictureBox PicTMP;
  platform::ControlArray<platform::PictureBox> Valinta;  // 0 field frame, 1 speaker frame
  platform::ControlArray<platform::PictureBox> picKuvatausta;
  platform::ControlArray<platform::PictureBox> Kaiutin;
  platform::ControlArray<platform::RichTextControl> Teksti;
  platform::ControlArray<platform::PictureBox> Palaute;
  platform::Image Valintakuva;
  platform::Label Apu;
  platform::Label lblAPU;
  platform::TimerControl TimerFocus;

  Kielioppiaihevalikko Kielioppiaiheet;
  platform::Menu mnuPOPUP_Sana;
  platform::Menu& mnuPOPUP_Sana_Kuuntele;
  platform::Menu& mnuPOPUP_Sana_Sanakirja;
  platform::Menu& mnuPOPUP_Sana_Koppiaiheet;  // holds mnuPOPUP_Sana_Koppiaihe
  platform::Menu& mnuPOPUP_Sana_Apunäyttö;

  // --- Run state ---------------------------------------------------------
  // The counts, the current field, "finished" and the unchecked text live
  // in the model.
  Sanelumalli Peli;
  QString Hakusana;
  QString Hakusana2;
  std::int32_t Hiiri_X = 0;
  std::int32_t Hiiri_Y = 0;

  // --- Layout (frmSanelu_asettelu.cpp) -----------------------------------
  // ensimmäinen 1 at load (the window covers the screen), 0 after previous
  // or next.
  void Aseta_paneelit(int ensimmäinen);
  void Rakenna_näyttö();
  void vapauta_kontrollit();
  void Sijoita_valintakehykset(int k) override;
  void Lukitse_tekstit();

  // --- Hints (frmSanelu.cpp) ---------------------------------------------
  void AsetaINFO();
  void Näytä_INFO(int Index) override;

  // --- Events (frmSanelu_kentät.cpp) --------------------------------------
  void Teksti_Change(int Index);
  void Teksti_GotFocus(int Index);
  void Teksti_KeyDown(int Index, int& KeyCode, int Shift);
  void Teksti_KeyPress(int Index, int& KeyAscii);
  void Teksti_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Teksti_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void Kaiutin_Click(int Index);
  void Palaute_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Valintakuva_MouseDown(int Button, int Shift, float X, float Y);
  void Valintakuva_MouseMove(int Button, int Shift, float X, float Y);
  void Paneeli_MouseMove(int Button, int Shift, float X, float Y);
  void TimerFocus_Timer();

  // --- Commands (frmSanelu_komennot.cpp) ---------------------------------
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

  void Form_Load() override;
  void Form_Resize() override;

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Kytke_valikot();
  void Kytke_kenttä(int k, platform::RichTextControl& kenttä);
  void Näytä_sanavalikko(int k, bool varalla_tehtävän_aiheet);
  void Vaihda_harjoitus(int suunta);
  // The answer fields usable, as the focus timer makes them.
  void Avaa_kentät();
  bool Kentät_käytössä() const;
  // The row's item, or nullptr.
  const SanelukohtaTietue* Kohta(int k) const;

  // What the model asks of the window.
  QString Kentän_teksti(int k) const override;
  void Kirjoita_kenttä(int k, const Värillinen_teksti& teksti) override;
  void Lukitse_kenttä(int k) override;
  void Siirrä_palautelaatikkoon(int k) override;
  bool Palautelaatikko_näkyvissä(int k) const override;
  void Fokus_palautelaatikolle(int k) override;
  void Näytä_kuva(int k, std::int16_t kuvanumero, bool valintakuvaan) override;
  void Piilota_kaiutinkehys() override;
  void Anna_fokus(int k) override;
  void Valitse_vastaus(int k) override;
  void Fokus_paneelille() override;
  bool Kehykset_kentällä(int k) const override;
  void Piilota_valintakehykset() override;
  void Lopeta_äänet() override;
  void Soita_ääni(std::int16_t leike, std::int32_t lippu) override;
  void Päivitä_pistemittari(float arvo, float täysi) override;
  void Harjoitus_valmis() override;

  // The field whose focus event ran last (the focus of a window that is
  // not active arrives later; the model must see it at once).
  int Fokuksen_saanut = -1;
  Vastauskentän_napsautus Napsautus;
};
