#pragma once
// The book view (type 19): the pupil's selected words as an open book,
// foreign words on the left page, their Finnish words on the right, one
// word per striped row with the current row highlighted, a scroll bar
// between the pages and the current word's sentences in the sentence bar.
// Two eyes cover a page for self-testing (a row click reveals its word),
// the order button shuffles the list or restores it, and typing jumps to
// the first word that begins with the letters. Nothing is scored or saved.
//
// Files: Tarmelo.cpp (design, load, pages, rows, scrolling, order),
// Tarmelo_näppäimet.cpp (keys, search, row clicks, eyes, toolbar).
#include "vocabulary/frame/Kehysikkuna.h"

#include "platform/forms/scrollbar.h"

#include <QString>
#include <array>
#include <vector>

// The book view's row stripes and the highlight.
namespace Tarmelon_värit {
constexpr std::int32_t Raita1 = 0xFFFFC0, Raita2 = 0xE0FFFF, Korostus = 0xC0C0FF;
}

class Tarmelo : public Kehysikkuna {
public:
  Tarmelo();

  platform::Image Pohja;
  platform::PictureBox Vieras;
  platform::PictureBox Koti;
  platform::VScrollBar Vierityspalkki;
  platform::Label Testi_sana;
  platform::Image Vasen_silmä;
  platform::Image Oikea_silmä;
  platform::Image Pieni_vasen1;
  platform::Image Pieni_vasen2;
  platform::Image Pieni_vasen3;
  // Marks on the page edges, without an action of their own.
  platform::Image Pieni_vasen4;
  platform::Image Pieni_oikea1;
  platform::Image Pieni_oikea2;
  platform::Image Pieni_oikea3;
  platform::Image Pieni_oikea4;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;
  void Lopetuskello_Timer() override;

  void Poistu_tehtävästä() override;
  void OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override { return 231; }

  bool Muodosta_sivut();
  void Kirjoita_rivi(platform::PictureBox& sivu, int rivi, const QString& teksti);
  void Piirrä_raidat(platform::PictureBox& sivu, int rivejä);
  void Aseta_sarakkeen_näkyvyys(int puoli, bool arvo);
  void Näytä_pikkunapit(bool näkyvissä);
  void Siirrä_rivikorostus(int vanha, int uusi);
  void Vierityspalkki_Change();
  void Järjestä();
  void Koti_MouseDown(int Button, float Y);
  void Vieras_MouseDown(int Button, float Y);
  void Silmä_Click(int puoli);
  void Pikkunappi_Click(platform::Image& nappi, std::int16_t pois, std::int16_t päällä);

  // The current word: the list position under the highlighted row.
  std::int16_t Nykyinen_sana() const;
  // The text of the row: the trimmed stored text without double spaces.
  static QString Rivin_teksti(const QString& teksti);

  std::vector<std::int16_t> Sivujärjestys{0};
  std::vector<std::int16_t> Alkujärjestys{0};
  std::vector<std::array<bool, 3>> Näkyvyys;  // per word, sides 1 and 2
  int Rivimäärä = 0;
  int Valittu_rivi = 0;
  int Järjestystila = 2;
  QString Hakuteksti;
  int Hakusivu = 1;
  bool Pikkunapit_näkyvissä = false;
  bool Ei_sanoja = false;

private:
  void Piirrä_sivut();
  void Kirjoita_sanat(int r);
  void Aseta_lauseet(std::int16_t sana);
  void Kytke_tapahtumat();
  std::array<platform::Image*, 5> Reunamerkit() {
    return {&Pieni_vasen4, &Pieni_oikea1, &Pieni_oikea2, &Pieni_oikea3, &Pieni_oikea4};
  }
  double Rivikorkeus() const { return Testi_sana.Height(); }
};
