#pragma once
// The choice window of exercise types 12 "Sanavalinta" (mode 1: the pupil
// builds the foreign word for a Finnish word letter by letter), 13
// "Lausevalinta" (mode 2: the word that fills the gap of a sentence) and 14
// "Kuvavalinta" (mode 3: the picture of a heard word), over six items.
// Enter or a double click judges the answer; a wrong one costs points and
// leaves the question open; three seconds after the sixth right answer the
// frame asks whether to leave, and the finished exercise can be paged.
// A fourth mode shows a marked-up reading text with numbered questions
// (Monivalinta_teksti.cpp, Monivalinta_sivutus.cpp); no tile opens it: a
// caller sets Monivalintatehtävä::Odottava_teksti before the show.
//
// Files: Monivalinta.cpp (design, load, timers), Monivalinta_näyttö.cpp
// (layout, question, options, selection, paging), Monivalinta_tarkistus.cpp
// (answer check and scoring), Monivalinta_kirjoitus.cpp (keys and the word
// box), Monivalinta_palkit.cpp (toolbar and sentence bar).
#include "vocabulary/choice/Valintakysymykset.h"
#include "vocabulary/frame/Kehysikkuna.h"

#include "platform/forms/commandbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"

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
  // Mode 4: the text page with its scroll bar, the photo and the
  // "Kysymykset" button in the right-hand column, the question numbers
  // between their arrow boxes, the selection image and the done count.
  platform::PictureBox Tekstipohja;
  platform::VScrollBar Hissi;
  platform::Image Vihjevalokuva;
  platform::Shape Numeropohja;
  platform::PictureBox Btn_EdNumero;
  platform::PictureBox Btn_SeurNumero;
  platform::ControlArray<platform::Label> Kysymysnumero;
  platform::CommandButton Btn_Siirry_Kysymyksiin;
  platform::Image Kursori;
  platform::Label Lbl_Tehty;
  platform::ControlArray<platform::Label> Sana2;
  platform::Label Apu2;
  platform::Label Apulabel;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  void Poistu_tehtävästä() override;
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

  // Mode 4 (Monivalinta_teksti.cpp, Monivalinta_sivutus.cpp).
  void Rakenna_tekstinäyttö();
  void Asettele_kysymysnumerot();
  void Aseta_tekstiväri(const QString& nimi);
  void Jäsennä_teksti();
  void Vieritä_kysymykseen(int P);
  void Merkitse_kysymysmerkki();
  void Hissi_Change();
  void Piirrä_tekstisivu();
  void Vieritä_teksti_alas();
  void Vieritä_teksti_ylös();
  void Siirrä_sanarivit(int suunta);
  void Liitä_sana_edelliseen(int i);
  void Sana2_Click(int Index);
  void Kysymysnumero_Click(int Index);
  void Btn_EdNumero_Click();
  void Btn_SeurNumero_Click();
  void Btn_Siirry_Kysymyksiin_Click();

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
  static constexpr std::int32_t Korostusväri = 0x80FFFF;
  static constexpr std::int32_t Virheväri = 0xFF;
  static constexpr std::int32_t Oikein_väri = 0x80FF80;
  static constexpr std::int32_t Avoimen_merkin_väri = 0xC0;

  // The parsed text of mode 4 and its paging over the ring of 100 labels.
  QString Merkkiteksti;
  std::int32_t Tekstiväri = 0;
  QStringList Tekstisanat;
  std::vector<std::int32_t> Sanavärit;
  int Sanamäärä = -1;
  std::vector<int> Kappalealut{0};
  std::vector<std::array<int, 2>> Merkkitaulu{{0, 0}};  // (word index, picture number)
  int Merkkirivejä = 0;
  int Merkintäluku = 0;
  std::array<int, 100> Näytetyt_sanat{};
  std::vector<int> Rivialut{-1};
  int Rivialkuja = 0;
  int Sanaväli = 0;
  double Teksti_x = 0;
  int Teksti_y = 0;
  int Ensimmäinen_näkyvä = 0;
  int Viimeinen_näkyvä = 0;
  int Edellinen_hissi = 0;
  int Kuvanumero = 0;
  std::vector<std::int32_t> Kysymysvärit;
  int Numerolaatikko = 0;
  int Info_leveys = 0;
  QString Sivun_värinimi;
  // The font size the last layout chose.
  double Valittu_fonttikoko() const { return Fonttikoko; }

private:
  void Suunnittele();
  void Suunnittele_tekstinäyttö();
  void Kytke_tapahtumat();
  void Aloita_rakennus();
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
  void Tyhjennä_tehtäväalue();
  void Asettele_hissi();
  void Asettele_tekstipohja();
  void Päivitä_numerot(int a, int b, bool koko_matka);
  int Merkin_numero(int sana) const;
  int Sanan_rivi(int sana, int alku) const;
  int Kappaleen_alku(int sana) const;
  bool Aloittaa_kappaleen(int sana) const;
  void Näytä_valokuva();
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
