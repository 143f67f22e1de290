#pragma once
// The textbook's login form: a full-screen background and, near the bottom,
// the details panel with the name and password fields, the last-use line
// and the picture buttons OK, quit or cancel, new user, change and skin.
// The handlers are spread by their job: frmKirjautuminen.cpp (design, load,
// layout, pictures, texts, title timer, Escape), _kentät (the two fields),
// _toiminnot (the buttons' actions and the hand-over to the reader).
#include "platform/forms/checkbox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/forms/treeview.h"

#include <cstdint>

namespace tarmelo {

class frmKirjautuminen : public platform::Form {
public:
  frmKirjautuminen();

  platform::Image ImageTausta;
  platform::PictureBox PictureTiedot;
  platform::Label lblOtsikko;
  platform::Label lblNimi;
  platform::TextBox txtNimi;
  platform::Label lblSalasana;
  platform::TextBox txtSalasana;
  platform::Label lblViimeksiKäytetty;
  platform::ControlArray<platform::LineControl> Line1;
  platform::PictureBox btnOK;
  platform::PictureBox btnLopeta;
  platform::PictureBox btnPeruuta;
  platform::PictureBox btnUusi;
  platform::PictureBox btnMuuta;
  platform::PictureBox btnSkini;
  platform::Label lblOdota;
  platform::Label lblOhjelma;
  platform::ControlArray<platform::LineControl> LineReunaviiva;
  platform::Image ImageKirTausta;
  platform::TimerControl timerOtsikko;

  // The skin panel.
  platform::PictureBox PictureSkini;
  platform::Label lblOlemus;
  platform::ControlArray<platform::PictureBox> btnOKP;
  platform::CheckBox chkRandomSkini;
  platform::Label lblSatunnainen;
  platform::TreeView TV_Skinit;
  platform::Label lblSkinit;
  platform::PictureBox PicPreview;
  platform::Label lblEsikatselu;
  platform::PictureBox PicTMP;

  // 1 a stored user's name is typed, 2 change of details, 3 new user or
  // nothing recognised.
  std::int32_t Kirjautumistila = 3;
  bool SalasanaVäärin = true;
  std::int16_t Salasanavaihe = 0;
  QString Salasana1, Salasana2;
  bool SalasanaKirjoitettu = false;
  bool TiedotMuutettu = false;
  bool Salasana_aktiivinen = false;
  QString Valittu_skini, Valittu_skinipaketti;
  std::int16_t NimenPituus = 0, KursorinPaikka = 0, KursorinSiirto = 0;
  QString VanhaNimi, VanhaSalasana, MuutettavaNimi;
  QString Edellinen_skini, Edellinen_skinipaketti;

  void Hae_tekstit();
  void Aseta_tagit();
  void Lataa_kuvat();
  void Aseta_tekstit();
  // The reader data a user without data starts from.
  void Tyhjennä_käyttäjätiedot();
  // Nothing of a stored user stays once the login is cancelled, the
  // password no longer matches or the reader starts without a user: the
  // lookup read her record, and the match her reader data and skin.
  void Unohda_käyttäjä();
  // The cancel back to the empty form ends the turn of whoever was at the
  // login: the skin she chose or previewed, and the random box, are not
  // the next pupil's.
  void Unohda_olemusvalinta();

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyPress(int& KeyAscii) override;

  void txtNimi_KeyDown(int& KeyCode, int Shift);
  void txtNimi_Change();
  void txtNimi_KeyUp(int& KeyCode, int Shift);
  void txtSalasana_Change();
  void txtSalasana_KeyUp(int& KeyCode, int Shift);

  void btnOK_MouseUp(int Button, int Shift, float X, float Y);
  void btnUusi_MouseUp(int Button, int Shift, float X, float Y);
  void btnMuuta_MouseUp(int Button, int Shift, float X, float Y);
  void btnPeruuta_MouseUp(int Button, int Shift, float X, float Y);
  void btnLopeta_MouseUp(int Button, int Shift, float X, float Y);
  // The quit button's way: the quit question, and the end on "kyllä".
  void Lopeta();
  void closeFromDesktop() override { Lopeta(); }

  // The skin panel: the tree from the skin list, the skin to use (a random
  // one when allowed), the preview of the selected skin.
  void Täytä_olemuspuu();
  QString Anna_valittu_skini(bool Salli_arvonta);
  // The first skin of the tree as "group\name" (the name alone outside a
  // group); empty when the tree holds none.
  QString Anna_ensimmäinen_skini();
  void Näytä_esikatselu();
  void btnSkini_MouseUp(int Button, int Shift, float X, float Y);
  void btnOKP_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void TV_Skinit_NodeClick(platform::Node& Node);

  // Normal: enabled in state 2; disabled: state 3; pressed: state 1.
  static void Normaali(platform::PictureBox& nappi);
  static void Pois(platform::PictureBox& nappi);
  void Näytä_lopetus();

private:
  void Kytke_nappi(platform::PictureBox& nappi, void (frmKirjautuminen::*toiminto)(int, int, float, float));
  void PictureTiedot_Paint();
  void Näytä_otsikko(std::int16_t teksti, bool ajastettu = false);
  // The record file of the name field exists.
  bool Tietue_olemassa() const;
  // The user's record read into mKirjautuminen::Käyttäjä; a record there
  // that cannot be read (empty, cut short) is told once a name.
  bool Lue_tietue(const QString& nimi);
  bool Tunnukset_täsmäävät() const;
  void Aseta_painoksen_pari();
  void Näytä_viimeksi_käytetty();

  void Uusi_käyttäjä_tai_ilman();
  void Muuta_tiedot();
  void Kirjaudu();
  void Ilman_käyttäjää();
  void Ratkaise_olemus();
  void Arvo_tai_oletus();
  void Avaa_lukija();
  void Epäonnistunut_uusi();
  // The password box takes the keyboard, or the name box while no name is typed.
  void Kohdista_salasanaan();
  void Rakenna_olemuspaneeli();
  void Kehystä(const platform::Visual& paneeli);
  bool muutetaan_ = false;  // a field's text set by the form itself
  QString tietueen_skini_;  // the skin the matched user's data gave
  QString vioittunut_kerrottu_;  // the name whose unreadable record was told
};

}  // namespace tarmelo
