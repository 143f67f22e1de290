#pragma once
// The workbook's crossword window: the grid between two frames of up to 24
// clue pictures, the clue line, the toolbar. It draws the crossword model
// (mIsoristikko) and forwards its events; the model decides.
#include "engine/crossword/Ristikkonäkymä.h"
#include "engine/toolbar/bars/Palkkilomake.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

#include <cstdint>
#include <vector>

class frmIsoristikko : public Palkkilomake, public Ristikkonäkymä {
public:
  frmIsoristikko();

  static constexpr int Kuvapaikkoja = 24;

  platform::ControlArray<platform::PictureBox> Kuvakehyspohja;
  platform::PictureBox pohja;
  platform::Label LB_vihje;
  platform::Label lblVarjo;
  platform::Label LBApu;
  platform::PictureBox PicTMP;
  platform::ControlArray<platform::PictureBox> Kuvapohja_A;
  platform::ControlArray<platform::PictureBox> Kuvapohja_B;
  platform::ControlArray<platform::Image> Vihjekuva;
  platform::ControlArray<platform::PictureBox> Valinta;
  platform::ControlArray<platform::Image> valinta2;
  platform::TimerControl TimerLisävihje;

  // The word popup and the textbook popup.
  platform::Menu mnuPOPUP_Sana{QStringLiteral("Sana")};
  platform::Menu mnuPOPUP_Kielioppiaiheet{QStringLiteral("Kielioppiaiheet")};
  platform::Menu& mnuPOPUP_Sana_Kuuntele;
  platform::Menu& mnuPOPUP_Sana_Sanakirja;
  platform::Menu& mnuPOPUP_Sana_Koppiaiheet;
  platform::Menu& mnuPOPUP_Sana_Apunäyttö;
  platform::Menu& mnuPOPUP_Tehtävän_kielioppiaiheet;
  platform::Menu& mnuPOPUP_Tehtäväkohdan_kielioppiaiheet;
  platform::Menu& mnuPOPUP_Tehtävän_sisällysluettelo;

  // One flag per placed word (the model's Ratkaistut_sanat) and the right
  // press that replays the picture handler for the word popup.
  bool Valikko_ruudukosta = false;
  // Lindro: the screen help has been shown since the start.
  bool Näytön_ohje_näytetty = false;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  // Toolbar methods.
  void ppPalaa() override;
  void ppPoistu() override { ppPalaa(); }
  void ppTarmelo() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;
  void ppKuuntelu() override;
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override { Vaihda_harjoitus(-1); }
  void ppSeuraavaharjoitus() override { Vaihda_harjoitus(1); }
  void ppExit() override;
  void ppMinimize() override {}

  // The model's view.
  void Näytä_valittu_sana() override;
  void Piirrä_kursori() override;
  void Poista_kursori() override;
  void Piirrä_ruutu(int sarake, int rivi, std::int32_t täyttöväri) override;
  void Piirrä_kirjoitettu_merkki(const QString& merkki, std::int32_t väri) override;
  void Päivitä_pistemittari(std::int16_t pistepaikka) override;
  void AsetaINFO() override;
  void Soita_sanan_ääni(std::int16_t äänenumero) override;
  void Ristikko_valmis() override;

  // The scored steps of a new run: one slot per letter and word.
  void Alusta_harjoitus_uudestaan();
  void Näytä_lisävihje(QString& teksti);
  void Tutki_Kuvat();
  // Every cell of the grid, with the words' shadows.
  void Piirrä_ristikko();

  // The handlers of the grid and the pictures.
  void pohja_MouseDown(int Button, int Shift, float X, float Y);
  void pohja_MouseMove(int Button, int Shift, float X, float Y);
  void pohja_Click();
  void pohja_DblClick();
  void Vihjekuva_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Vihjekuva_MouseMove(int Index, int Button, int Shift, float X, float Y);

private:
  void Kytke_tapahtumat();
  bool Aloita();
  bool Hanki_ristikko();
  void Rakenna_näyttö();
  void Skaalaa_RistikkoNäyttö();
  void Sovita_ruudut();
  void Vaihda_harjoitus(int suunta);
  void Tausta_paneeleihin();
  // The cell rule: box in the fill, the letter centred in its colour
  // (accented capitals a point smaller and 30 twips lower).
  void Piirrä_solu(int sarake, int rivi, std::int32_t täyttöväri, bool viiva_mittarilla = true);
  void Tulosta_keskelle(const QString& teksti, double x, double y, std::int32_t väri, bool aksentit);
  void Piirrä_sana(std::int16_t w, std::int32_t täyttöväri);
  void Valitse_kuvapaikka(std::int16_t sana, std::int16_t kuvanumero);
  void Lataa_vihjekuva(int paikka, std::int16_t sana);
  void Kehystä(std::int16_t sana);
  bool Paikka_näkyy(int paikka) const;
  int Paikan_sana(int paikka) const;
  void Näytä_sanavalikko();
  void Lähetä_aihe(const platform::Menu& kohta);
  void Veloita(std::int16_t tapahtuma);
};
