#pragma once
// The login window: a full-screen background, the information panel with
// the name and password fields, the level buttons (Lindro: hidden class
// buttons) and the picture buttons OK, Cancel/Exit, New, Change and Skin,
// and the hidden skin panel. Every load starts from the same state.
//
// The handlers are spread over files by their job: frmKirjautuminen.cpp
// (design, load, layout, timers, Esc), _nimi (typing a name), _salasana
// (the password field), _toiminnot (the buttons' actions and the log-in),
// _tasot (levels and Lindro's classes), _olemus (the skin panel).
#include "engine/login/mKirjautuminen_olemukset.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/forms/treeview.h"
#include "platform/runtime/servicepoint.h"

#include <cstdint>
#include <functional>

class frmKirjautuminen : public platform::Form, private Olemuspuiden_näkymä {
 public:
  frmKirjautuminen();
  ~frmKirjautuminen() override;

  // What a successful log-in hands over to; the main menu step by default
  // (tests watch it).
  static inline platform::ServicePoint<void()> Päävalikkoon{
      "frmKirjautuminen::Päävalikkoon", platform::Optional{"tests; unset: mMain::Siirry_päävalikkoon"}};

  // --- Controls ----------------------------------------------------------
  platform::Image ImageTausta;
  platform::PictureBox PictureTiedot;
  platform::Label lblOtsikko;
  platform::Label lblNimi;
  platform::TextBox txtNimi;
  platform::Label lblSalasana;
  platform::TextBox txtSalasana;
  platform::ControlArray<platform::LineControl> Line1;
  platform::Label lblViimeksiKäytetty_Otsikko;
  platform::Label lblViimeksiKäytetty;
  platform::ControlArray<platform::PictureBox> btnTaso;
  platform::Label lblTaso;
  platform::PictureBox btnOK;
  platform::PictureBox btnPeruuta;
  platform::PictureBox btnLopeta;
  platform::PictureBox btnUusi;
  platform::PictureBox btnMuuta;
  platform::PictureBox btnSkini;
  // Lindro's class buttons 3..6 and their caption, hidden.
  platform::ControlArray<platform::Label> nLuokka;
  platform::Label lblLuokka;

  platform::PictureBox PictureSkini;
  platform::Label lblOlemus;
  platform::ControlArray<platform::PictureBox> btnOlemusValinta;
  platform::Label lblSkinit;
  platform::ControlArray<platform::TreeView> TV_Skinit;
  platform::PictureBox picPreview;
  platform::Label lblEsikatselu;
  platform::CheckBox chkVaalennetut_taustat;
  platform::Label lblVaalennetut_taustat;
  platform::CheckBox chkRandomSkini;
  platform::Label lblSatunnainen;
  platform::ControlArray<platform::PictureBox> btnOKP;

  platform::Image ImageKirTausta;
  platform::ControlArray<platform::LineControl> LineReunaviiva;
  platform::Label lblOdota;
  platform::TimerControl timerOhitaKirjautuminen;
  platform::TimerControl timerOtsikko;
  platform::PictureBox picOrig;
  platform::PictureBox PicTMP;
  platform::PictureBox picMaski;
  platform::ImageList ImageListSkini;

  // --- Window state ------------------------------------------------------
  // 1 an existing pupil is typed, 2 the pupil's data are being changed,
  // 3 no existing pupil is typed.
  std::int32_t Tila = 3;
  bool Käyttäjähaku = true;
  std::int16_t Salasanavaihe = 0;
  QString Salasana1, Salasana2;
  bool Nimi_muuttunut = false;
  bool Salasana_aktiivinen = false;
  std::int16_t Pituus_ennen = 0, Kohdistin_ennen = 0, Kohdistimen_korjaus = 0;
  std::int16_t Valittu_olemuslaji = 0;
  QString Vanha_nimi, Vanha_salasana;
  bool Salasana_muuttunut = false;
  bool Olemukset_muutettu = false;
  OlemusvalintaTietue Tallennetut_olemukset;
  // The name whose record was found unreadable and told about.
  QString Vioittunut_kerrottu;

  // --- Methods -----------------------------------------------------------
  void Aseta_tagit();
  void Lataa_kuvat();
  void Hae_tekstit();
  void Tutki_tasonapit();
  void Valitse_taso();
  void Näytä_lista(int laji);
  void Näytä_esikatselu(int laji, const QString& nimi);
  void Vaalenna_esikatselu(bool päälle);
  void Olemukset_talteen();
  void Palauta_olemukset();
  // Lindro: the class buttons coloured for the chosen class.
  void Väritä_luokat();

  // The actions, each as a release of that mouse button at (x, y).
  void btnOK_MouseUp(int Button, int Shift, float X, float Y);
  void btnUusi_MouseUp(int Button, int Shift, float X, float Y);
  void btnMuuta_MouseUp(int Button, int Shift, float X, float Y);
  void btnPeruuta_MouseUp(int Button, int Shift, float X, float Y);
  void btnLopeta_MouseUp(int Button, int Shift, float X, float Y);
  // Exit past its question answered Yes: the program ends saving nothing
  // (what the pupil who left had was saved at her log-out).
  [[noreturn]] void Lopeta_tallentamatta();
  void btnSkini_MouseUp(int Button, int Shift, float X, float Y);
  void btnOKP_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void btnOlemusValinta_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void btnTaso_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void btnTaso_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void TV_Skinit_NodeClick(int Index, platform::Node& Node);

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyPress(int& KeyAscii) override;
  // A close from the desktop is Lopeta: the question, then the exit.
  void closeFromDesktop() override;

 private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Kytke_nimikenttä();
  void Kytke_salasanakenttä();
  void Kytke_olemuspaneeli();
  void Kytke_tasonapit();
  void PictureTiedot_Paint();
  void Piirrä_reunaviivat(const platform::Visual& paneeli);
  void Lue_olemuspaketit_näkyviin();

  // The name field (Change, KeyDown, KeyUp).
  void txtNimi_Change();
  void txtNimi_KeyDown(int& KeyCode, int Shift);
  void txtNimi_KeyUp(int& KeyCode, int Shift);
  void Muista_kohdistin(int KeyCode);
  // The password field.
  void txtSalasana_Change();
  // The typed pupil's record read into Käyttäjä. One that is there but
  // cannot be read (empty, cut short) is told once per name, and Käyttäjä
  // is left as it was.
  void Lue_nimetty_käyttäjä(const QString& nimi, const QString& salasana);
  void txtSalasana_KeyUp(int& KeyCode, int Shift);
  void Näytä_viimeinen_käyttö();
  // The line under the fields: a caption and the text after it.
  void Näytä_käyttörivi(const QString& otsikko, const QString& teksti);

  // The log-in at the end of OK, and the steps OK shares.
  void Kirjaudu();
  bool Uudista_salasana();
  void Palauta_luonti();
  void Kirjaudu_oletusoppilaana();
  // Loads the pupil's data and look; skins chosen in the skin panel before
  // (OK there) stay the pupil's look.
  void Aseta_olemus_valinnat_pitäen();
  void Tallenna_muutos();
  // Nothing of a pupil the lookup read or whose password matched: record,
  // results and name. With `valinnat` also her class and look, which a
  // pupil's own choice in the window made after that would otherwise set.
  void Unohda_oppilas(bool valinnat);

  // Enable or disable a picture button with its picture.
  void Salli(platform::PictureBox& nappi);
  void Estä(platform::PictureBox& nappi);
  void Otsikko(const QString& teksti);
  QString Perusotsikko() const;
  void Kohdista(platform::Control& kenttä);

  // Olemuspuiden_näkymä
  void Puu_rakennettu(int laji) override;
  void Solmu_valittu(int laji, int solmu) override;

  bool nimi_näppäin_alhaalla_ = false;
};
