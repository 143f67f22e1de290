#pragma once
// Lindro's main menu: between the caption bar and the button bar one
// drawing area shows the course menu (the course picture with a button per
// section, the course buttons and the list of section names) or the
// section menu (the 20 exercise buttons in a ring round the section panel,
// joined by lines that turn red at the first exercise not yet done). An
// exercise button starts the exercise through the engine's launcher; when
// its window closes the section is drawn again from the new results.
//
// The class lives in the namespace Lindro: the engine's own main menu has
// the same name.
#include "engine/toolbar/bars/Palkkilomake.h"
#include "lindro/button/Näppäin.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/image.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/slider.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/drawing/bitmap.h"
#include "platform/forms/picturebox.h"
#include "platform/runtime/servicepoint.h"

#include <QPointF>
#include <array>
#include <memory>
#include <optional>

namespace mValikkoMain {
// 1 course menu, 2 section menu, 3 info burst.
inline std::int16_t Valikkotila = 1;
// Left by Näppäin_MouseEnter over a section button of the course menu.
inline std::int32_t Valitun_jakson_keskiarvo = 0;
inline std::int16_t Valitun_jakson_tehdyt = 0;
inline QString Valitun_jakson_arvosana;
}  // namespace mValikkoMain

namespace Lindro {

// The speed game of the shown section, modal. The game's window lies above
// the course menu, so the program's wiring fills it.
inline platform::ServicePoint<void()> Näytä_nopeuspeli{"Lindro::Näytä_nopeuspeli", platform::RequiredIn{"lindro"}};

struct KuvapisteTietue {
  double X = 0, Y = 0, Z = 0;
};

// The ground a vector picture of l x k pixels is drawn on: what the board
// shows behind it, brought to that size (a screen scaled by a fraction
// grabs it at its own pixel count), or white when nothing was grabbed.
platform::Bitmap Vektorikuvan_pohja(const std::optional<platform::Bitmap>& tausta, int l, int k);

class frmPäävalikko : public Palkkilomake {
public:
  frmPäävalikko();
  ~frmPäävalikko() override;

  platform::PictureBox aluePic;
  std::array<std::unique_ptr<platform::PictureBox>, 7> btnLuokka;  // 1..6
  platform::PictureBox picSelite;
  std::array<std::unique_ptr<Näppäin>, 21> Näppäimet;  // 1..20
  std::array<std::unique_ptr<Näppäin>, 6> nBox;        // 1..5
  platform::PictureBox picKehys;
  platform::RichTextControl rtTietoisku;  // the section info, read only
  platform::Image imPuupohja;
  // The info burst.
  platform::RichTextControl txTietoisku;
  platform::RichTextControl txEnglish;
  platform::PictureBox tiKuva;
  platform::CommandButton btn_kuvanäyttö;
  platform::VScrollBar TX_Scrolli;
  platform::CommandButton frameSoitinNapit;
  platform::Slider slKohta;
  platform::TimerControl timerMCI;
  std::array<std::unique_ptr<platform::Image>, 5> imPuuEsine;  // 1..4
  platform::Menu popUpValikko;
  platform::Menu& PalaaPopUp;
  platform::Menu& popUpValikkoVäli;
  platform::Menu& PoistuPopUp;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_KeyDown(int&, int) override {}

  void ppPalaa() override;
  void ppPoistu() override;
  void ppTarmelo() override {}
  void ppSanakirja() override;
  void ppApunäyttö() override {}
  void ppKuuntelu() override {}
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override {}
  void ppSeuraavaharjoitus() override {}
  void ppMinimize() override {}
  void ppExit() override;

  void btnLuokka_Click(int i);
  void Näppäin_MouseEnter(int n);
  void Näppäin_MouseMove(int n);
  void Näppäin_MouseReleased(int n);

  int Valittu_luokka() const { return valittu_luokka_; }
  int Valittu_jakso() const { return valittu_jakso_; }
  Näppäin& Nappi(int n) { return *Näppäimet[static_cast<std::size_t>(n)]; }
  bool Esine_auki(int i) const { return esineet_auki_[static_cast<std::size_t>(i)]; }
  void imPuuEsine_MouseDown(int i) { painettu_esine_ = i; }
  void imPuuEsine_MouseUp(int i);
  void nBox_MouseReleased(int i);
  void Näytä_tietoisku();
  void btn_kuvanäyttö_Click();

  // The point list of the shown course (Data + "L" + course + ".ppd"):
  // nine records of three doubles, fractions of the menu area.
  static std::array<KuvapisteTietue, 10> Lue_pistelista(const QByteArray& tavut);

private:
  void Avaa_kurssivalikko();
  void Asettele_luokkanäppäimet();
  void Piirrä_jaksoluettelo();
  void Avaa_jaksovalikko();
  void Päivitä_jaksovalikko();
  void Piirrä_yhdysviivat();
  void Lataa_jaksopaneeli();
  void Näytä_jaksoinfo();
  void Luo_Jännänapit();
  void Lataa_luokkapisteet();
  void Lataa_puu();
  void Päivitä_puu();
  void Piilota_puu();
  void Näytä_jaksopaneelin_napit();
  void Avaa_nopeuspeli();
  void Lataa_tietoiskuteksti(platform::RichTextControl& ruutu, const QString& polku);
  void Piilota_tietoisku();
  void TX_Scrolli_Change();
  void timerMCI_Timer();
  void Soita_tietoisku();
  void Aseta_harjoitusnappi(int e, std::int32_t tulos, int& kuva);
  double Tx() const;
  double Ty() const;

  int valittu_luokka_ = 1;
  int valittu_jakso_ = 1;
  // The button whose section the statistics left by Näppäin_MouseEnter are
  // of (0: none yet).
  int tilaston_nappi_ = 0;
  std::array<KuvapisteTietue, 10> luokkapisteet_{};
  std::array<KuvapisteTietue, 10> puupisteet_{};
  std::array<bool, 4> esineet_auki_{};
  int painettu_esine_ = 0;
  std::int32_t Soiton_askel = 180;
  int Liukusäätimen_alku = 0;
  bool Vieritys_käynnissä = false;
  std::int32_t Suomennoksen_korkeus = 0, Tietoiskun_korkeus = 0;
};

}  // namespace Lindro
