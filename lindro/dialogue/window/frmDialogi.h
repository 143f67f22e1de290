#pragma once
// The dialogue window: the two speakers' pictures, side panels and listen
// buttons at the sides, the dialogue's lines in the middle panel with the
// answer box or the alternatives of the current task line. The run is
// Dialogimalli's; the window lays itself out, paints the model's state
// after every event and tick it forwards, draws the pictures, bands and
// names, and offers the toolbar methods.
//
// Files: frmDialogi.cpp (design, load, activation, keys, painting),
// _asettelu (layout and fonts), _komennot (toolbar and listen buttons).
#include "lindro/dialogue/window/Lindron_harjoitusikkuna.h"
#include "lindro/button/Näppäin.h"
#include "lindro/dialogue/Dialogimalli.h"

#include "engine/dictation/Vastauskentän_napsautus.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <array>
#include <vector>

class frmDialogi : public Lindron_harjoitusikkuna {
public:
  frmDialogi();
  ~frmDialogi() override;

  platform::TimerControl taimeri;
  platform::PictureBox picTausta;
  platform::PictureBox picReunus1, picReunus2;
  platform::PictureBox picKuva1, picKuva2;
  Näppäin KuunteluNäppäin1, KuunteluNäppäin2;
  platform::PictureBox picOhje1, picOhje2;
  platform::PictureBox picVaihtoehdot1, picVaihtoehdot2;
  platform::ControlArray<platform::Label> lblVaihtoehto1, lblVaihtoehto2;
  platform::Shape Reunus1, Reunus2;
  platform::PictureBox picKeski;
  platform::VScrollBar Scrolli;
  platform::RichTextControl rtfVastaus;
  platform::ControlArray<platform::Label> lblSource;
  platform::Label Apu;

  Dialogimalli Peli;
  std::vector<AlueTietue> Rivien_paikat;
  std::array<AlueTietue, 3> Vaihtoehtoalueet{};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_Unload(int& Cancel) override;

  // Layout (frmDialogi_asettelu.cpp).
  void Aseta_näkymä();
  void Asettele_repliikit();
  void Alusta_kuuntelunäppäimet();
  void Nollaa_vierityspalkki();
  double Laske_rivien_fonttikoko();
  double Laske_vaihtoehtojen_fonttikoko(const DialogiriviTietue& rivi);

  // Toolbar and listen buttons (frmDialogi_komennot.cpp).
  void AsetaINFO();
  void ppPalaa() override;
  void ppMinimize() override {}
  void ppSanakirja() override;
  void ppApunäyttö() override;
  void ppKuuntelu() override;
  void KuunteluNäppäin_Click();
  void KuunteluNäppäin_MouseMove();

  // Every control from the model; the timer follows it.
  void Näytä_tila();

private:
  void Kytke_tapahtumat();
  Dialogin_palvelut Palvelut();
  void Lataa_kuva(int puhuja);
  void Vaalenna_kuva(int puhuja);
  void Valmistele_sivupaneeli(int puhuja);
  void Korosta_puhuja(int puhuja);
  void Kirjoita_nimet(int ensin);
  void Piirrä_erottimet();
  void Näytä_vastauskenttä();
  void Focus_vastaukseen();
  // The line a check found wrong shown selected: the first key replaces it.
  void Valitse_vanha_vastaus();
  platform::PictureBox& Kuva(int s) { return s == 1 ? picKuva1 : picKuva2; }
  platform::PictureBox& Ohje(int s) { return s == 1 ? picOhje1 : picOhje2; }
  platform::PictureBox& Vaihtoehdot(int s) { return s == 1 ? picVaihtoehdot1 : picVaihtoehdot2; }
  platform::ControlArray<platform::Label>& Lista(int s) { return s == 1 ? lblVaihtoehto1 : lblVaihtoehto2; }
  platform::Shape& Kehys(int s) { return s == 1 ? Reunus1 : Reunus2; }

  bool Näytön_ohje_näytetty = false;
  bool Kirjoitetaan = false;      // the window itself changes the answer box or the scroll bar
  int Esitetty_rivi = 0;          // the line whose separators were drawn last
  std::int16_t Korostettu = -1;   // the side whose bands were drawn last
  Vastauskentän_napsautus napsautus_;
};
