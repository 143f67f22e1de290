#pragma once
// The gap-sentence window (exercise type 11): example sentences with their
// target words as gaps, drawn over a faded topic picture; the pupil types
// each missing word into a borderless box laid over the gap. The text and
// its check are AUKKO's; the window draws, scrolls, takes the keys and
// books the answers.
#include "vocabulary/gapfill/AUKKO.h"

#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Merkitty_vastaus.h"

#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/textbox.h"

#include <cstdint>
#include <vector>

class FAU : public Kehysikkuna {
public:
  FAU();

  platform::PictureBox Pohja;
  platform::TextBox Kursori;
  platform::PictureBox Palaute;
  platform::ScrollBar Pysty_Scrolli;
  platform::PictureBox Pohja2;
  platform::PictureBox pohja3;
  platform::Label Size;
  platform::Label SK_Apu;
  // A wrong answer's marks in the feedback box over the typing box, which
  // holds the answer selected until the pupil replaces or edits it.
  Merkitty_vastaus Merkitty{Kursori, Palaute};

  std::int16_t Näkyvät_rivit = 0;
  QString Kirjoitettu_teksti;
  std::int16_t Piirto_käynnissä = 0;
  std::int16_t Loppu_aloitettu = 0;
  std::int32_t Kursorin_leveys = 0;
  std::int16_t Vasen_reunus = 0;
  std::int16_t Piilotettava = 0;
  std::vector<std::int16_t> Sanatila_kirjattu;
  std::int16_t Ratkaistut_aukot = 0;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

  void Pohja_MouseDown(float X, float Y);
  void Kursori_Change();
  void Sovita_kursori_kirjoitukseen();
  void Kursori_DblClick();
  void Kursori_GotFocus();
  void Pohja_GotFocus();
  void Pysty_Scrolli_Change();
  void Palaute_KeyDown(int KeyCode);

  void Asettele_ikkuna();
  void Piirrä_teksti();
  void Piirrä_rivi(int rivi);
  void Sijoita_kursori();
  void Valitse_aukko(int aukko);
  void Edellinen_aukko();
  void Seuraava_aukko();

  std::int16_t Tarkista_vastaus();
  std::int16_t Tarkasta_Lause_kokonaan();
  void Kirjoita_vastaus_tekstiin();
  void Vieritä_rivi_alas();
  void Vieritä_rivi_ylös();
  void Vieritä_sivu_alas();
  void Vieritä_sivu_ylös();

  // The gap's x in the text area and the y of a row from the top row.
  double Aukon_x(int aukko);
  double Rivin_y(int rivi);
  double Rivin_korkeus(int rivi);

  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) override;
  void Poistu_tehtävästä() override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override { return 181; }

private:
  class Mittari;
  void Kytke_tapahtumat();
  // The current gap changed from `edellinen`: scrolled into view or its
  // row redrawn, and its Finnish sentence shown.
  void Siirry_aukkoon(int edellinen);
  void Näytä_suomilause();
  // Topic picture p faded (or whole) over the text area.
  void Piirrä_tausta(std::int16_t kuva, bool haalistettu);
  std::int16_t Seuraavan_rivin_kuva() const;
  void Näytä_palaute(const QString& kirjoitettu, const QString& lähin);
  void Loppu();
  void Kohdista_kirjoitus();
  // Printed at (x, y); x moves on by the text's width, so pieces in
  // different colours stand side by side.
  static void Tulosta_jatkaen(platform::Surface& pinta, double& x, double y, const QString& teksti,
                              const platform::Font& fontti, std::int32_t väri);
};

namespace AUKKO {

// Picture `lähde` OR-ed onto a grey of level `taso` (0 the picture, 255
// white).
QImage Haalista_kuva(const QImage& lähde, int taso);

}  // namespace AUKKO
