#pragma once
// The login window: the program title over the level's background picture
// and, in the lower middle, the login box where a pupil types a name and a
// password, chooses the levels, creates a new pupil or changes a pupil's
// name or password. Its OK opens the topic window, loads the vocabulary
// under the wait bar, opens the main menu and unloads the window.
//
// Files: FA.cpp (design, load, layout, timers, tooltips, keys), FA_kentät.cpp
// (the name and password boxes and the level boxes), FA_toiminnot.cpp (the
// buttons and the log-in).
#include "platform/forms/checkbox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <optional>
#include "platform/forms/timer.h"

#include <cstdint>
#include <functional>

// The login's field captions: ready and not yet.
namespace Kirjautumisen_värit {
constexpr std::int32_t Vihreä = 0x8000, Harmaa = 0x808080;
}

class FA : public platform::Form {
public:
  FA();
  ~FA() override;

  platform::Label Otsikkorivi;
  platform::Shape Lisuke;
  platform::Label Versio_numero;
  platform::Image Im0;
  platform::ControlArray<platform::Label> Lb_otsikko;
  platform::ControlArray<platform::Label> Kieli_otsikko;
  platform::PictureBox Oppilaslaatikko;
  platform::Image Im_kirj_tausta;
  platform::Label Oppilaslaatikko_teksti;
  platform::Label NimiLbl;
  platform::Label TunnusLbl;
  platform::TextBox Nimi;
  platform::TextBox Salasana;
  platform::ControlArray<platform::LineControl> Line1;
  platform::PictureBox Panel_tasovalinta;
  platform::ControlArray<platform::CheckBox> Ch_taso;
  platform::CommandButton Oppilas_OK;
  platform::CommandButton Peru;
  platform::CommandButton Lopeta;
  platform::CommandButton Muuta;
  platform::CommandButton Uusi;
  platform::PictureBox Odota;
  platform::TimerControl Puhekello;

  // 1 login, 2 change the pupil's data, 3 new pupil.
  std::int16_t Kirjautumistila = 1;
  // In modes 2 and 3: 1 the first entry of a new password, 2 its repeat.
  std::int16_t Salasanavaihe = 1;
  QString Annettu_salasana, Toistettu_salasana;
  bool Salasana_muuttunut = false;
  bool Tiedot_muuttuneet = false;

  void Oppilas_OK_Click();
  void Uusi_Click();
  void Muuta_Click();
  void Peru_Click();
  void Lopeta_Click();
  // Lopeta past its question answered Yes: the sounds stopped and the
  // program ended, nothing saved.
  [[noreturn]] void Lopeta_tallentamatta();
  bool Luo_uusi_oppilas();
  void Asettele_oppilaslaatikko();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  // A close from the desktop is "Lopeta": the quit question.
  void closeFromDesktop() override { Lopeta_Click(); }

private:
  void Kytke_kentät();
  void Nimi_Change();
  void Nimi_LostFocus();
  void Salasana_Change();
  void Ch_taso_Click(int Index);
  void Nimi_Enter();
  void Salasana_Enter();
  void Kirjaudu();
  // Back from the topic window with "<= Edellinen".
  void Palaa_aiheista();
  void Palaa_kirjautumiseen();
  // Mode 2 or 3 begun: the boxes' texts kept for Peru, its buttons shown.
  void Aloita_muokkaus(std::int16_t tila);
  void Otsikko(const QString& teksti);
  QString Tilan_otsikko() const;
  QString Tasot() const;
  // A level beyond the edition's (1 Keskitaso, 2 Edistynyt): never offered.
  static bool Ohi_painoksen(int taso);
  // The levels a fresh start's login offers: every one of the edition.
  static QString Aloituksen_tasot();
  void Aseta_tasot(const QString& tasot);
  // The levels shown were a pupil's own: the ones before her come back.
  void Palauta_tasot();
  bool Vain_nimi() const;
  bool Oppilastiedosto_olemassa(const QString& nimi) const;
  void Piirrä_kehykset();

  bool aktivoitu_ = false;
  // The box the pupil types in: the password's, else the name's.
  bool salasanassa_ = false;
  int puhekellon_tikit_ = 0;
  QString vanha_nimi_, vanha_salasana_;
  int kohdistin_ennen_ = 0, pituus_ennen_ = 0, korjaus_ = 0;
  // The level boxes as they were before they showed a pupil's own (a
  // matching password, or a pupil back from the topic window); they come
  // back when her name or password leaves the boxes.
  std::optional<QString> tasot_ennen_;
  bool muutos_käynnissä_ = false;
  // The name whose faulty pupil file was told: once a name, not at every
  // move out of the name box.
  QString vioittunut_kerrottu_;
};
