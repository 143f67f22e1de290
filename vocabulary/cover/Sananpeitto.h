#pragma once
// The word cover (exercise type 10 "Sananpeitto"): up to 20 words in two
// striped columns, foreign on the left, Finnish on the right, shown whole.
// The pupil picks one way of working once: typing each covered foreign
// word from its start hint, picking each Finnish word from a list, or
// clicking the Finnish word that the cassette says. A small character with
// a speech bubble stands above the columns.
//
// Files: Sananpeitto.cpp (design, load, words, mode switch, answer box,
// keys, toolbar), Sananpeitto_asettelu.cpp (layout), Sananpeitto_piirto.cpp
// (stripes, row texts, bubble font, cassette), Sananpeitto_hahmo.cpp (the
// character and the bubble), Sananpeitto_kirjoitus.cpp (writing mode),
// Sananpeitto_valinta.cpp (choice mode), Sananpeitto_kuuntelu.cpp
// (listening mode), Sananpeitto_sarakkeet.cpp (clicks on the columns).
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Merkitty_vastaus.h"
#include "vocabulary/startup/Kuvapakkaus.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class Sananpeitto : public Kehysikkuna {
public:
  Sananpeitto();

  platform::Shape väriPohja;
  platform::Image Taustakuva;
  platform::Image Valokuva;
  platform::PictureBox Vieras;
  platform::PictureBox Koti;
  platform::Shape Kursori;  // in Vieras
  platform::PictureBox Pic_Kuva;
  platform::TextBox Anna_vastaus;
  // Over the answer box opened on a row answered wrong: that answer with
  // its marks, as the row shows them, while the box holds it selected.
  platform::PictureBox Vastauksen_merkit;
  platform::PictureBox Monivalinta_vaihtoehdot;
  platform::ControlArray<platform::LineControl> Viiva1;  // in Koti
  platform::PictureBox Einari_tausta;
  platform::ControlArray<platform::LineControl> Viiva2;  // 0 in Einari_tausta, 1 in Paneeli
  platform::PictureBox Kasetti;
  platform::VScrollBar Vierityspalkki;
  platform::ControlArray<platform::Image> Tehtävän_valitsin;
  platform::Image Kupla;
  platform::Label LBL_Ohjeteksti;
  platform::Label Testi_sana;
  platform::Label Apu;
  platform::ControlArray<platform::PictureBox> einari;  // on the window, hidden
  platform::ControlArray<platform::Image> Apu_einari;   // hidden
  platform::TimerControl räpsäytä;
  platform::TimerControl Kasetin_rulla;
  platform::TimerControl Lausunta_tauko;
  platform::TimerControl Vaihda_väri;
  Merkitty_vastaus Merkitty{Anna_vastaus, Vastauksen_merkit};

  static constexpr std::int32_t Parillinen_raita = 0xFFFFC0, Pariton_raita = 0xE0FFFF, Oikein = 0x8000,
                                Väärin = 0xC0;
  static inline const QString Kirjoittaminen = QStringLiteral("Kirjoittaminen"),
                              Monivalinta = QStringLiteral("Monivalinta"), Kuuntelu = QStringLiteral("Kuuntelu");
  static inline const QString Askeltaen = QStringLiteral(">|>|"), Jatkuvasti = QStringLiteral(">>>>");

  // Rows 0..N-1; Rivin_sana, Vastausteksti and Väärät_vaihtoehdot by row + 1,
  // Rivi_ratkaistu, Sana_kirjattu and Rivi_lausuttu by row.
  std::int16_t Sanamäärä = 0;
  std::int32_t Rivin_korkeus = 0;
  std::vector<std::int16_t> Rivin_sana{0};
  std::vector<std::array<std::int16_t, 6>> Väärät_vaihtoehdot{{}};
  QStringList Vastausteksti{QString()};
  // By row + 1: the text last judged wrong on the row.
  QStringList Väärä_vastaus{QString()};
  std::vector<std::int16_t> Rivi_ratkaistu{0};
  std::vector<std::int16_t> Sana_kirjattu{0};
  std::vector<std::int16_t> Rivi_lausuttu{0};
  std::int16_t Ratkaistuja = 0;
  std::int16_t Nykyinen_rivi = 0;
  std::int16_t Nykyinen_sana = 1;
  QStringList Tehtävätavat;
  QString Tehtävätapa;
  std::int16_t Vaihtoehtoja = 3;
  std::int16_t Muutoslaskuri = 0;
  QString Alkuvihje;
  std::int32_t Osoitin_x = 0, Osoitin_y = 0;
  QString Pisin_sana, Pisin_lause;
  std::int16_t Kasettitekstin_siirto = 0;
  QStringList Vaihtoehtotekstit;  // from 1
  // The listening mode.
  std::int16_t Kuunneltava_rivi = 0;
  std::int16_t Lausuttuja = 0;
  std::int16_t Soittokerta = 0;
  bool Nauhan_kelaus = false;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

  // The start and its parts (Sananpeitto.cpp).
  bool Valitse_sanat();
  void Tehtävän_valitsin_MouseUp(int Index, int Button);
  void Avaa_vastauskenttä(std::int16_t rivi);
  void Siirry_seuraavaan_riviin(int suunta);
  std::int16_t Rivin_sanan_numero(int rivi) const;  // Sanasto index of row r's word

  // Layout and painting.
  bool Asettele_ikkuna();
  void Piirrä_raidat(platform::PictureBox& sarake, std::int16_t rivejä);
  void Kirjoita_riville(platform::PictureBox& sarake, std::int16_t rivi, const QString& teksti, std::int32_t väri);
  void Sovita_tekstin_koko(platform::Label& teksti);
  void Vierityspalkki_Change();
  std::int32_t Raidan_väri(int rivi) const { return rivi % 2 == 0 ? Parillinen_raita : Pariton_raita; }

  // The character and its bubble.
  void räpsäytä_Timer();
  void Näytä_puhekupla(std::int16_t viesti);
  void Ota_hahmon_tausta();
  void Piirrä_hahmo();
  void Lataa_hahmokuva(int i, std::int16_t numero);
  int Hahmon_kuva = 0;  // the character picture on the stage: 0, 1 or 2
  // The mode's three character pictures as they came from the package: a
  // vector picture paints only the figure, over whatever lies under it.
  std::array<Pakkauskuva, 3> Hahmokuvat{};

  // Writing mode.
  QString Muodosta_alkuvihje(const QString& vierassana, const QString& suomisana, bool täysi) const;
  void Anna_vastaus_Change();
  void Anna_vastaus_KeyDown(int& KeyCode, int Shift);
  void Anna_vastaus_KeyPress(int& KeyAscii);

  // Choice mode.
  void Muodosta_vaihtoehdot();
  bool Tarkista_vaihtoehto(int rivi, int paikka) const;
  void Avaa_vaihtoehtolista(std::int16_t rivi);
  void Monivalinta_vaihtoehdot_MouseDown(float Y);
  void Monivalinta_vaihtoehdot_MouseMove(float X, float Y);

  // Listening mode.
  void Kasetin_rulla_Timer();
  void Kasetti_MouseDown(float X, float Y);
  void Kasetti_MouseMove(float X, float Y);
  void Lausunta_tauko_Timer();

  // Column clicks.
  void Koti_MouseDown(int Button, int Shift, float X, float Y);
  void Vieras_MouseDown(int Button, int Shift, float X, float Y);
  void Koti_MouseMove(float X, float Y);
  void Vieras_MouseMove(float X, float Y);
  void Vaihda_väri_Timer();

  void Poistu_tehtävästä() override;
  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override;

private:
  void Kytke_tapahtumat();
  void Kytke_hahmo();
  void Päivitä_hahmo_rivin_yllä(const platform::PictureBox& sarake, int rivi);
  void Näytä_rivin_lauseet(int rivi);
  void Piilota_vaihtoehtolista();
  void Aloita_lopetuskello();
  void Lataa_aihekuva_välillä(int rivi);
  void Merkitse_vastaus(int rivi, const QString& teksti);
  // The marks of a row's text, its letters from (x, y) in `pinta`, the "*"
  // of a word left short lower; from its character `valittu_alkaen` on (the
  // pupil's part, behind the start hint) on a selection's background.
  void Piirrä_merkit(platform::PictureBox& pinta, double x, double y, int rivi, const QString& teksti,
                     int valittu_alkaen = -1);
  // The box opened by a key pressed while it was hidden: the key acts in it.
  void Avaavan_näppäimen_jälkeen(int& KeyCode, int Shift);
  void Piilota_vastauskenttä();
  bool Avattu_näppäimellä = false;
  void Oikea_kirjoitus(int rivi, const QString& teksti);
  void Väärä_kirjoitus(int rivi);
  void Kirjaa_rivin_tila(int rivi, bool oikein);
  void Kuunteluvastaus(int rivi);
  void Sarakkeen_vihje(platform::PictureBox& sarake, float X, float Y);
  void Aloita_seuraava_sana();
  QString Rivin_teksti(int rivi, bool suomeksi) const;
  int Rivi_kohdassa(float Y) const;
};
