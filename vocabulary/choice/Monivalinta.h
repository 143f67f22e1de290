#pragma once
// The choice window of exercise types 12 "Sanavalinta" (mode 1: the pupil
// builds the foreign word for a Finnish word letter by letter), 13
// "Lausevalinta" (mode 2: the word that fills the gap of a sentence) and 14
// "Kuvavalinta" (mode 3: the picture of a heard word), over six items.
// Enter or a double click judges the answer; a wrong one costs points and
// leaves the question open; three seconds after the sixth right answer the
// frame asks whether to leave, and the finished exercise can be paged.
//
// Files: Monivalinta.cpp (design, load, timers), Monivalinta_näyttö.cpp
// (layout, question, options, selection, paging), Monivalinta_tarkistus.cpp
// (answer check and scoring), Monivalinta_kirjoitus.cpp (keys and the word
// box), Monivalinta_palkit.cpp (toolbar and sentence bar).
#include "vocabulary/choice/Valintakysymykset.h"
#include "vocabulary/frame/Kehysikkuna.h"

#include "platform/forms/commandbutton.h"
#include "platform/forms/picturebox.h"

#include <array>
#include <vector>

class Monivalinta : public Kehysikkuna {
public:
  Monivalinta();

  platform::Shape Väripohja;
  platform::Image Taustakuva;
  platform::Label Kysymys;
  platform::Label Apu;
  platform::ControlArray<platform::Image> Vihjekuva;
  platform::ControlArray<platform::Label> Sana;
  platform::ControlArray<platform::Shape> Kursorit;
  platform::CommandButton Edellinen;
  platform::CommandButton Seuraava;
  platform::Label Info;
  platform::PictureBox OSanan_Tausta;
  platform::LineControl VKursori;
  platform::Label OSana;
  platform::ControlArray<platform::Label> OKi;
  platform::TimerControl Kello;
  platform::TimerControl Fonttikello;
  platform::TimerControl OSana_kello;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  void OL_Poistu_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override;

  void Näytä_kysymys(int N);
  void Tarkista_vastaus();
  void Siirrä_kursori();
  void Siirrä_kirjainkursori();
  void Jaa_sana_kirjaimiin();
  static std::int16_t Luokittele_kirjain(const QString& kirjain);
  void Vihjekuva_MouseDown(int Index);
  void Sana_MouseDown(int Index);
  void Kysymys_MouseDown();
  void Seuraava_Click();
  void Edellinen_Click();
  void OKi_MouseDown(int Index, float X);
  void OSanan_Tausta_MouseDown(float X);
  void OSana_kello_Timer();
  void Kello_Timer();
  void Fonttikello_Timer();
  void Lopetuskello_Timer() override;

  // The window's state (public for the tests).
  std::int16_t Tila = 1;
  int Nykyinen_kysymys = 0;
  int Valittu = 0;
  int Oikein_vastattuja = 0;
  std::int16_t Tehtävä_valmis = 0;
  std::int16_t Tarkistus_käynnissä = 0;
  std::array<std::int16_t, 6> Tila_kirjattu{};
  int Kirjainpaikka = 0;
  std::int16_t Palauta_sana = 0;
  int Odotuslaskuri = 0;
  int Vaihtoehtoraja = 0;
  std::vector<int> Vaihtoehtojärjestys{0};
  bool Kysymykset_valmiina = false;

  static constexpr std::int32_t Valmiin_väri = 0x8000;
  static constexpr std::int32_t Oikean_kirjaimen_väri = 0x8000;

private:
  void Suunnittele();
  void Kytke_tapahtumat();
  void Rakenna_näyttö();
  void Asettele_tehtäväalue();
  void Sovita_kysymysteksti(const QString& teksti);
  void Asettele_painikkeet();
  void Näytä_laskuri();
  void Arvo_vaihtoehdot();
  void Asettele_vaihtoehdot();
  void Asettele_kursori();
  void Aseta_lausepalkki();
  void Soita_vaihtoehto(int k);
  void Vastaa();
  const KysymysTietue& Nykyinen() const;
  std::int16_t Nykyinen_sana() const;

  int Reunus = 0;
  int Sanan_vasen = 0;
  int Sanalaatikon_leveys = 0;
  int Aukkosiirtymä = 0;
  int Sanan_fonttikoko = 0;
  double Ruutukoko = 0;
  double Fonttikoko = 48;
};
