#pragma once
// The matching window: a column of item pictures, the sentences with their
// gaps beside them and the shuffled words at the right, over a theme
// picture. The run's rules and state are Yhdistelypeli's; the window lays
// the labels out, paints them from the model after every event it forwards,
// and offers the toolbar methods and popups.
//
// The code is spread over files by job: frmYhdistely.cpp (design, load,
// unload, keys, the model's requests), _asettelu (layout and background),
// _tapahtumat (label events, hover texts, the word and sentence popups),
// _komennot (toolbar methods, the grammar-topic popup, previous and next),
// _sanahaku (the word under the mouse).
#include "engine/compare/matching/Yhdistelypeli.h"
#include "engine/compare/matching/window/Kielioppiaihevalikko.h"
#include "engine/toolbar/bars/Palkkilomake.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

#include <cstdint>

class frmYhdistely : public Palkkilomake, private Yhdistelyikkuna {
public:
  frmYhdistely();
  ~frmYhdistely() override;

  // --- Controls ----------------------------------------------------------
  platform::PictureBox PicTausta;
  platform::ControlArray<platform::PictureBox> picPKtausta;
  platform::ControlArray<platform::Image> imgKuva;
  platform::ControlArray<platform::Label> lblLauseVarjo;
  platform::ControlArray<platform::Label> lblLause;
  platform::ControlArray<platform::Label> lblSanaVarjo;
  platform::ControlArray<platform::Label> lblSana;
  platform::Label lblAPU;
  platform::Image imgTaustakuva;
  platform::TimerControl timerPalauta_värit;

  // The grammar-topic popup and the popups of the word and sentence labels.
  Kielioppiaihevalikko Kielioppiaiheet;
  platform::Menu mnuPOPUP_Lause;
  platform::Menu& mnuPOPUP_Lause_Kuuntele;
  platform::Menu& mnuPOPUP_Lause_Sanakirja;  // holds mnuPOPUP_Lause_Sanat
  platform::Menu& mnuPOPUP_Lause_Koppiaiheet;  // holds mnuPOPUP_Lause_Koppiaihe
  platform::Menu& mnuPOPUP_Lause_Apunäyttö;
  platform::Menu mnuPOPUP_Sana;
  platform::Menu& mnuPOPUP_Sana_Kuuntele;
  platform::Menu& mnuPOPUP_Sana_Sanakirjaan;
  platform::Menu& mnuPOPUP_Sana_Sanakirja;  // holds mnuPOPUP_Sana_Sanat
  platform::Menu& mnuPOPUP_Sana_Koppiaiheet;  // holds mnuPOPUP_Sana_Koppiaihe
  platform::Menu& mnuPOPUP_Sana_Apunäyttö;

  // --- Run state ---------------------------------------------------------
  // The selection, counts, word order and "solved" live in the model.
  Yhdistelypeli Peli;
  std::int32_t Hiiri_X = 0;
  std::int32_t Hiiri_Y = 0;
  std::int16_t Sanan_paikka = 0;
  bool Valikko_auki = false;

  // Layout values, twips.
  std::int16_t Marginaali = 0;
  std::int16_t Kuvan_koko = 0;
  std::int16_t Kuvaväli = 0;
  std::int16_t Pisimmän_sanan_leveys = 0;
  std::int16_t Pisimmän_lauseen_leveys = 0;
  bool Asettelu_valmis = false;

  // --- Layout (frmYhdistely_asettelu.cpp) --------------------------------
  void Skaalaa_kuvat();
  void Skaalaa_lauseet();
  void Skaalaa_sanat();
  std::int16_t Anna_pisin_sana();
  void Näytä_kontrollit();
  // The label arrays for n items: every element above 0 unloaded, then 1..n
  // loaded (pictures and their frames only with a picture mode).
  void Alusta_kontrollit(int n);

  // --- Play (frmYhdistely_tapahtumat.cpp) --------------------------------
  void Tarkista_pari(int sana, int lause);
  void AsetaINFO() override;
  // Every label's colour and caption from the model.
  void Näytä_tila();

  void lblSana_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void lblSana_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void lblSana_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void lblSana_DblClick(int Index);
  void lblLause_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void lblLause_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void lblLause_DragDrop(int Index, platform::Control& Source, float X, float Y);
  void lblLause_DblClick(int Index);
  void imgTaustakuva_Click();
  void imgTaustakuva_MouseMove(int Button, int Shift, float X, float Y);
  void PicTausta_MouseMove(int Button, int Shift, float X, float Y);
  void timerPalauta_värit_Timer();

  // --- Commands (frmYhdistely_komennot.cpp) ------------------------------
  void ppPalaa() override;
  void ppPoistu() override;
  void ppTarmelo() override;
  void ppSanakirja() override { ppSanakirja(QString()); }
  void ppSanakirja(const QString& HakuSana);
  void ppApunäyttö() override;
  void ppKuuntelu() override;
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override;
  void ppSeuraavaharjoitus() override;
  void ppExit() override;
  void ppMinimize() override;
  // The word under the last press on a label (frmYhdistely_sanahaku.cpp).
  QString Anna_Sana();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyPress(int& KeyAscii) override;

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Kytke_valikot();
  void Skaalaa_näyttö();
  void Lataa_tausta();
  void Vaihda_harjoitus(int suunta);

  void Näytä_sanavalikko(int k);
  void Näytä_lausevalikko(int s);
  // The dictionary entries of a popup from a label's caption.
  void Täytä_sanalista(platform::Menu& lista, const QString& kuvateksti);
  // The grammar-topic entries of a popup from an item's topics.
  void Täytä_kohdan_aiheet(platform::Menu& lista, int kohta);
  // The item the commands act on: the selected word's, or the selected
  // sentence; 0 when none.
  std::int16_t Nykyinen_kohta() const;

  // What the model asks of the window.
  void Soita_lause(std::int16_t kohta) override;
  void Soita_sanat(std::int16_t kohta) override;
  void Käynnistä_värien_palautus() override;
  void Harjoitus_valmis() override;
  void Päivitä_pistemittari(float arvo, float täysi) override;

  // Lindro shows its screen help at the first activation after a load, and
  // leaves at once when the load gave no items.
  bool Näytön_ohje_näytetty = false;
  bool Lataus_epäonnistui = false;
};
