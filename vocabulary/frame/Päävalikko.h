#pragma once
// Sorvanta3's main menu: the title bar with its four small buttons, the
// eighteen exercise-type pictures in three rows of six over a background
// picture, and the toolbar with its seven command buttons and the two
// labels that step the toolbar's background picture. Loaded once after the
// login and never unloaded but by the end of the program.
//
// Files: Päävalikko.cpp (design, load, layout, pictures, hints, keys),
// Päävalikko_komennot.cpp (the commands), Päävalikko_tehtävät.cpp (the
// dispatch of an exercise or the book view).
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/runtime/servicepoint.h"

#include <array>
#include <cstdint>
#include <functional>

// Per exercise type 1..18: it needs speech, it needs pictures.
struct TehtävävaatimusTietue {
  bool Puhe = false;
  bool Kuvat = false;
};

class Päävalikko : public platform::Form {
public:
  Päävalikko();

  platform::PictureBox Otsikkorivi;
  platform::Image OL_info;
  platform::Image OL_ohjekirja;
  platform::Image OL_erikoismerkit;
  platform::Image Avaa_käyttikset;
  platform::PictureBox Paneeli;
  platform::Shape Väripohja;
  platform::Image Taustakuva;
  platform::ControlArray<platform::Image> Kuva;
  platform::PictureBox Odota;
  platform::PictureBox Apukuva;
  platform::PictureBox OL_Panel;
  platform::Shape OL;
  platform::Image OL_Tausta;
  platform::Image OL_Lopeta;
  platform::Image OL_Ohje;
  platform::Image OL_Kaiutin;
  platform::Image OL_Sanakirja;
  platform::Image OL_Tarmelo;
  platform::Image OL_Asetukset;
  platform::Image OL_raportti;
  platform::Label Plus;
  platform::Label Miinus;
  platform::ControlArray<platform::LineControl> Viiva;

  void Lataa_päävalikon_kuvat();
  void Päävalikonkuvien_asetukset();
  void Lataa_Kuvat();
  void OL_Ohje_MouseUp(int Button, int Shift, float X, float Y);
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y);
  void OL_Lopeta_MouseUp(int Button, int Shift, float X, float Y);
  void OL_Kaiutin_MouseUp(int Button, int Shift, float X, float Y);
  void OL_Tarmelo_MouseUp(int Button, int Shift, float X, float Y);
  void OL_Asetukset_MouseUp(int Button, int Shift, float X, float Y);
  void OL_raportti_MouseUp(int Button, int Shift, float X, float Y);
  void OL_ohjekirja_Click();
  void Kuva_Click(int Index);

  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  // A close from the desktop is the quit button's: the question, then the
  // pupil's and the results' saving.
  void closeFromDesktop() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

  // The dictionary (modal), opened in the mode given (0: without a word);
  // it lives above the frame, so the program's wiring sets it.
  static inline platform::ServicePoint<void(std::int16_t avaustapa)> Näytä_sanakirja{"Päävalikko::Näytä_sanakirja"};

  static inline std::array<TehtävävaatimusTietue, 19> Tehtävävaatimukset{};

  // The grid's cell, left and top of picture i for the base's size.
  struct Solu {
    double Vasen = 0, Ylä = 0, Leveys = 0, Korkeus = 0;
  };
  static Solu Ruudukon_solu(double pohjan_leveys, double pohjan_korkeus, int i);

  // The toolbar laid out again (after a change of the button set).
  void Asettele_ohjauspalkki();

private:
  void Asettele_päävalikko();
  void Kytke_komentopainike(platform::Image& painike, std::int16_t viesti,
                            void (Päävalikko::*vapautus)(int, int, float, float));
  void Kytke_askel(platform::Label& nimiö, std::int16_t viesti, int näppäin);
  void Näytä_kaiutin();
  void Aseta_taustakuva();
  void Aloita_tehtävä(std::int16_t tyyppi);
  bool Painallus(platform::Control& painike, int Button, float X, float Y, int vaihe);
  void Aseta_kaiutinkuva(int kuva);
};
