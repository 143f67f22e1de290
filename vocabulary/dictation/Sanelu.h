#pragma once
// Sorvanta3's dictation: word dictation (type 15 "Sanasanelu", eight words),
// sentence dictation (type 16 "Lausesanelu", four example sentences) and
// picture dictation (type 2 "Kuvasanelu", eight or six pictures: the
// window says a word, the pupil finds its picture and then types it). Each
// row has a speaker (in picture dictation the picture), an answer box and
// a feedback box that shows the marked answer over the box.
//
// Files: Sanelu.cpp (design, load, items, listening, keys, toolbar),
// Sanelu_asettelu.cpp (layout of the window and the rows), Sanelu_rivit.cpp
// (clicks, keys, focus and hints of the rows), Sanelu_tarkistus.cpp (the
// check on Enter, the marks and what follows), Sanelun_lauseet.* (the
// sentence alignment and its score).
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Merkitty_vastaus.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QStringList>
#include <cstdint>
#include <vector>

struct SanelusanaTietue {
  std::int16_t Sananumero = 0;
  QString Malliteksti;
  std::int16_t Kuvanumero = 0;
  std::int16_t Ääninumero = 0;
};

class Sanelu : public Kehysikkuna {
public:
  Sanelu();

  platform::Shape Väripohja;
  platform::Image Taustakuva;
  platform::ControlArray<platform::Image> Kaiutin;       // 0..7
  platform::ControlArray<platform::TextBox> Teksti;      // 0..7; Tag the row
  platform::ControlArray<platform::PictureBox> Palaute;  // 0..7
  platform::Label Apu;
  platform::PictureBox Kuuntelu_pohja;
  platform::Image Tausta_korva;
  platform::Image Im_kuuntele;
  platform::TimerControl Lausunta_tauko;
  // Each row's wrong answer, its marks in the feedback box over the answer
  // box, which holds it selected until the pupil replaces or edits it.
  std::vector<Merkitty_vastaus> Merkityt;

  static constexpr std::int32_t Vihreä = 0x8000, Keltainen = 0xC0C0, Punainen = 0xC0;

  std::int16_t Tila = 1;  // 1 words, 2 sentences, 3 pictures
  std::vector<SanelusanaTietue> Sanelusanat;
  std::int16_t Viimeinen_kohta = 7;
  std::int16_t Nykyinen_rivi = 0;
  std::int16_t Ratkaistuja = 0;
  QString Pisin_teksti;
  std::int16_t Pisimmän_leveys = 0;
  std::vector<bool> Muutettu = std::vector<bool>(8, false);
  bool Tarkistus_käynnissä = false;
  std::vector<std::int16_t> Sana_kirjattu;
  QStringList Vaihtoehtolauseet;
  double Fonttikoko = 48;
  std::int16_t Lausuttava_rivi = -1;
  std::int16_t Lausuntakerta = 0;
  std::int16_t Lausumatta = -1;
  bool Kuuntelu_aloittamatta = true;
  bool Sana_kirjoitettavana = false;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

  bool Valitse_sanelusanat();
  void Asettele_ikkuna();
  void Asettele_rivit();
  void Soita_kohdan_ääni(int rivi, std::int16_t tila, bool pyydetty);
  void Lausunta_tauko_Timer();
  void Kuuntele();

  // The rows.
  void Kaiutin_Click(int i);
  void Kaiutin_MouseDown(int i);
  void Im_kuuntele_Click();
  void Palaute_KeyDown(int i);
  void Palaute_MouseDown(int i);
  void Teksti_Change(int i);
  void Teksti_GotFocus(int i);
  void Teksti_KeyDown(int i, int& KeyCode, int Shift);
  void Teksti_MouseDown(int i);
  void Teksti_KeyPress(int i, int& KeyAscii);

  // The marking.
  void Arvioi_sanavastaus(const QString& malli, const QString& vastaus);
  void Merkitse_lausevastaus(QString malli, QString vastaus, int rivi);
  bool Ratkaistu(int i) const { return Teksti(i).ForeColor() == Vihreä; }
  bool Aloittelija() const;

  void Poistu_tehtävästä() override;
  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override;

private:
  void Kytke_tapahtumat();
  void Näytä_rivin_lauseet(int i);
  void Aseta_lausepalkki_kirjoittaessa();
  void Tarkista_rivi(int i);
  void Tarkista_lause(int i);
  void Näytä_oikea_lause(int i);
  void Kirjaa_rivi(int i);
  std::int16_t Rivin_sana(int i) const;
  void Piirrä_merkitty(platform::PictureBox& ruutu, const QString& teksti, const std::vector<std::int32_t>& värit);
};
