// The login form's buttons: OK (login, new user, saved changes, or the
// reader without a user), new user, change, cancel and quit.
#include "platform/forms/keycodes.h"
#include "textbook/startup/frmKirjautuminen.h"

#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basYleiset.h"
#include "textbook/skin/SkinModule2_olemukset.h"
#include "textbook/startup/Lukijaikkunaan.h"
#include "textbook/startup/Painoksen_pari.h"

#include "engine/login/Näppäinjono.h"
#include "engine/login/mKirjautuminen.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/runtime/programend.h"

#include <QFile>

namespace tarmelo {

namespace {

// Both edges count as inside: on a button 1200 wide an X of 1200 is a hit and 1201 a miss. The
// handlers below act only on a hit, so dragging off a button before letting go cancels the press.
bool Osuu(const platform::PictureBox& b, float x, float y) {
  return x >= 0 && y >= 0 && x <= b.Width() && y <= b.Height();
}

}  // namespace

// Kirjautumistila chooses what OK does: 3 creates a user or opens the reader without one, 2 saves
// changes, 1 logs in, and other values do nothing. The picture changes before the hit test, so a
// release outside changes it too.
void frmKirjautuminen::btnOK_MouseUp(int Button, int, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  Module2::Vaihda_kirjautumisen_nappikuva(btnOK, 2);
  if (!Osuu(btnOK, X, Y)) return;
  // A reader without a user saves nothing: none starts while the name the
  // pupil typed has yet to reach its box.
  if (mKirjautuminen::Nimi_vielä_tulossa(txtNimi.Text())) return;
  // State 3 alone does not mean a new user. With SalasanaVäärin false it becomes 1 and this press
  // logs in; btnPeruuta_MouseUp leaves 3 and true, which sends the next OK to
  // Uusi_käyttäjä_tai_ilman.
  if (!SalasanaVäärin && Kirjautumistila == 3) Kirjautumistila = 1;
  switch (Kirjautumistila) {
    case 3: Uusi_käyttäjä_tai_ilman(); break;
    case 2: Muuta_tiedot(); break;
    case 1: Kirjaudu(); break;
    default: break;
  }
}

// The order is fixed: opening without a user, comparing the typings, then the index, then the
// record. Each failure ends in state 3. Success does not open the reader but leaves state 1, so
// the next OK logs the new user in.
void frmKirjautuminen::Uusi_käyttäjä_tai_ilman() {
  Pois(btnOK);
  if (txtNimi.Text().isEmpty() || Module1::AjetaanCDltä) {
    Ilman_käyttäjää();
    return;
  }
  if (Salasana2 != Salasana1) {
    Näytä_otsikko(818);
    Salasana1.clear();
    Salasana2.clear();
    txtSalasana.setText(QString());
    Salasanavaihe = 0;
    txtSalasana.SetFocus();
    Normaali(btnUusi);
    Kirjautumistila = 3;
    return;
  }
  Tyhjennä_käyttäjätiedot();
  if (!mKirjautuminen::Alusta_käyttäjä(txtNimi.Text(), txtSalasana.Text())) {
    basOrviMB_IB::Näytä_viesti(QStringLiteral("VIRHE!"), QStringLiteral("Indeksitiedoston luominen epäonnistui!"), 4, 4);
    Epäonnistunut_uusi();
    return;
  }
  switch (Painoksen_pari::Luo_käyttäjä(txtNimi.Text())) {
    case mKirjautuminen::Luonnin_tulos::Luotu: break;
    case mKirjautuminen::Luonnin_tulos::Nimi_varattu:
      // Another reader or workbook made the name a moment ago.
      basOrviMB_IB::Näytä_viesti(QStringLiteral("TUNNUS OLEMASSA"), QStringLiteral("Antamasi tunnus on jo olemassa."),
                                 1, 4);
      Epäonnistunut_uusi();
      return;
    case mKirjautuminen::Luonnin_tulos::Epäonnistui:
      Epäonnistunut_uusi();
      return;
  }
  Näytä_otsikko(826, true);
  Normaali(btnMuuta);
  // A true value would make Kirjaudu refuse the new user if the password box is empty.
  SalasanaVäärin = false;
  Kirjautumistila = 1;
  Ratkaise_olemus();
  Normaali(btnOK);
  Kirjautumistila = 1;
}

void frmKirjautuminen::Epäonnistunut_uusi() {
  Salasana1.clear();
  Salasana2.clear();
  Kirjautumistila = 3;
  Näytä_otsikko(800);
  txtSalasana.setText(QString());
  txtSalasana.SetFocus();
}

// Changing takes several presses, counted by Salasanavaihe: in 1 the box gives Salasana1, in 2
// that is compared with Salasana2, and a match runs on into the saving. For example, OK with "abc"
// in phase 1 stores it, moves to 2 and empties the box; the next OK with Salasana2 also "abc" sets
// TiedotMuutettu and saves in that same press, provided the box holds text.
void frmKirjautuminen::Muuta_tiedot() {
  if (Salasanavaihe == 0 && SalasanaKirjoitettu) Salasanavaihe = 1;
  if (!txtSalasana.Text().isEmpty() && Salasanavaihe == 1) {
    Salasana1 = txtSalasana.Text();
    Salasanavaihe = 2;
    txtSalasana.setText(QString());
    txtSalasana.SetFocus();
    Näytä_otsikko(821);
    return;
  }
  if (!Salasana1.isEmpty() && Salasanavaihe == 2) {
    lblOtsikko.setCaption(QString());
    Salasanavaihe = 1;
    if (Salasana1 != Salasana2) {
      Näytä_otsikko(818);
      txtSalasana.setText(QString());
      txtSalasana.SetFocus();
      return;
    }
    TiedotMuutettu = true;
  }
  if (!txtSalasana.Text().isEmpty() && TiedotMuutettu) {
    // TiedotMuutettu is not cleared in this method, so a press can get here without passing the
    // comparison above; the typings are compared again before anything is written.
    if (Salasana1 != Salasana2) {
      Näytä_otsikko(821);
      Salasanavaihe = 2;
      return;
    }
    // An unchanged name skips the search for an existing record, since the one found would be the
    // pupil's own.
    if (MuutettavaNimi.trimmed() != txtNimi.Text() && Tietue_olemassa()) {
      basOrviMB_IB::Näytä_viesti(QStringLiteral("TUNNUS OLEMASSA"),
                                 QStringLiteral("Antamasi tunnus on jo olemassa, muutosta ei voida tehdä."), 1, 4);
      return;
    }
    // The record is written under the new name first and the old file goes
    // only after that; when the old one cannot go, the new one is taken
    // back, so a failure never leaves two records or none.
    if (mKirjautuminen::Muuta_käyttäjätiedot(MuutettavaNimi, txtNimi.Text(), txtSalasana.Text()) !=
        mKirjautuminen::Muutoksen_tulos::Tehty) {
      basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(819), QStringLiteral("Käyttäjätietojen muuttaminen ei onnistunut!"),
                                 1, 4);
      Normaali(btnOK);
      Normaali(btnLopeta);
      Pois(btnUusi);
      return;
    }
    Kirjautumistila = 1;
    Näytä_otsikko(822, true);
    Normaali(btnMuuta);
    Normaali(btnSkini);
    return;
  }
  if (txtSalasana.Text().isEmpty()) {
    Salasanavaihe = 1;
    txtSalasana.SetFocus();
  }
}

// A name with a password is checked against the record. A name without one is refused while
// SalasanaVäärin is true and let in otherwise, and no name goes on without a user. Whoever gets
// through still needs a skin before the reader opens.
void frmKirjautuminen::Kirjaudu() {
  if (!txtNimi.Text().isEmpty() && !txtSalasana.Text().isEmpty()) {
    // The record is read first and the match tested only if that worked. Both failures give the
    // same caption, so the pupil is not told which of the two it was.
    if (!Lue_tietue(txtNimi.Text()) || !Tunnukset_täsmäävät()) {
      Näytä_otsikko(824);
      txtSalasana.SetFocus();
      return;
    }
    Aseta_painoksen_pari();
    Module2::Lue_käyttäjätiedot();
  } else if (!txtNimi.Text().isEmpty() && SalasanaVäärin) {
    Näytä_otsikko(824);
    txtSalasana.SetFocus();
    return;
  } else if (txtNimi.Text().isEmpty()) {
    // Only a name without a user saves nothing; a stored user with an empty
    // password goes on below with saving as the settings allow.
    Unohda_käyttäjä();
    Module2::LukijaTiedot.Näytä_numerointi = -1;
    Module2::LukijaTiedot.Näytä_kohteet = -1;
    // This also turns off the two later steps that test the flag: renewing the password below and
    // the first save in Avaa_lukija.
    Module1::TallennusSallittu = false;
  } else {
    Aseta_painoksen_pari();
    Module2::Lue_käyttäjätiedot();
  }
  // A record that still holds the older form of the password is written in
  // the current form.
  if (!txtNimi.Text().isEmpty() && Module1::TallennusSallittu)
    mKirjautuminen::Uudista_käyttäjän_salasana(txtNimi.Text(), txtSalasana.Text());
  // The skin is looked for in order: the pupil's choice, the one in the user's data, then a random
  // or default one. If all give nothing, the form stays open with a message.
  if (Valittu_skini.isEmpty()) Valittu_skini = Module2::LukijaTiedot.Olemus;
  if (Valittu_skini.isEmpty()) Arvo_tai_oletus();
  if (Valittu_skini.isEmpty()) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(100), basRES::Hae_teksti(820), 1, 4);
    Normaali(btnOK);
    return;
  }
  Module2::LukijaTiedot.Olemus = Valittu_skini;
  if (!Valittu_skinipaketti.isEmpty()) Module2::LukijaTiedot.Olemustiedosto = Valittu_skinipaketti;
  Avaa_lukija();
}

// The flag has to be false before Avaa_lukija runs: in a run from CD the name box may hold text,
// and Avaa_lukija could otherwise save it as a user.
void frmKirjautuminen::Ilman_käyttäjää() {
  Unohda_käyttäjä();
  Ratkaise_olemus();
  Module1::TallennusSallittu = false;
  Avaa_lukija();
}

void frmKirjautuminen::Ratkaise_olemus() {
  if (Valittu_skini.isEmpty()) Valittu_skini = Anna_valittu_skini(false);
  if (Module2::LukijaTiedot.Olemus.isEmpty()) {
    Module2::LukijaTiedot.Olemus = Valittu_skini;
    Module2::LukijaTiedot.Olemustiedosto = Valittu_skinipaketti;
  }
  if (Valittu_skini.isEmpty()) Arvo_tai_oletus();
}

void frmKirjautuminen::Arvo_tai_oletus() {
  if (chkRandomSkini.Value() != 0) {
    Valittu_skini = Anna_valittu_skini(true);
  } else {
    Valittu_skini = SkinModule2::Anna_oletusolemus();
    // Read only after the call above, because Anna_oletusolemus also fills in the package in
    // LukijaTiedot; Avaa_lukija calls it for that alone.
    Valittu_skinipaketti = Module2::LukijaTiedot.Olemustiedosto;
  }
}

// The form is unloaded at the end, so a caller must not touch its members after this returns.
void frmKirjautuminen::Avaa_lukija() {
  if (Module2::LukijaTiedot.Olemustiedosto.isEmpty()) SkinModule2::Anna_oletusolemus();
  Valittu_skini = Module2::LukijaTiedot.Olemus;
  Valittu_skinipaketti = Module2::LukijaTiedot.Olemustiedosto;
  for (int i = 0; i <= 4; ++i)
    if (LineReunaviiva.exists(i)) LineReunaviiva(i).setVisible(false);
  PictureTiedot.setVisible(false);
  if (Module1::TallennusSallittu && Module2::Käyttäjätiedosto.isEmpty()) {
    Painoksen_pari::Täytä();
    Aseta_painoksen_pari();
    Module2::Tallenna_käyttäjä(txtNimi.Text());
    Module2::LukijaTiedot.Näytä_numerointi = -1;
    Module2::LukijaTiedot.Näytä_kohteet = -1;
  }
  Refresh();
  Lukijaikkunaan::Avaa();
  platform::forms::Unload(*this);
}

// Takes the first typing of a new password and leaves the creating to OK. With a name present the
// text becomes Salasana1 and the phase 2; without one the text is dropped, the phase is 1 and the
// focus goes to the name.
void frmKirjautuminen::btnUusi_MouseUp(int Button, int, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  Module2::Vaihda_kirjautumisen_nappikuva(btnUusi, 2);
  if (!Osuu(btnUusi, X, Y)) return;
  SalasanaKirjoitettu = true;
  if (txtSalasana.Text().trimmed().isEmpty()) {
    lblOtsikko.setCaption(QStringLiteral("Anna salasana!"));
    // The pressed button has the keyboard: the password asked for would be
    // typed into it and lost.
    Kohdista_salasanaan();
    return;
  }
  Salasanavaihe = 1;
  if (!txtNimi.Text().isEmpty()) {
    Salasanavaihe = 2;
    Salasana1 = txtSalasana.Text();
    Salasana2.clear();
  }
  Näytä_otsikko(821);
  txtSalasana.setText(QString());
  Kohdista_salasanaan();
  Normaali(btnPeruuta);
  mKirjautuminen::Piirrä_kesken();
  Pois(btnUusi);
  Pois(btnMuuta);
  Pois(btnLopeta);
  btnLopeta.setVisible(false);
  btnPeruuta.setVisible(true);
  Normaali(btnOK);
}

void frmKirjautuminen::Kohdista_salasanaan() {
  if (!txtNimi.Text().isEmpty())
    txtSalasana.SetFocus();
  else
    txtNimi.SetFocus();
}

// VanhaNimi and VanhaSalasana are what cancel puts back, while MuutettavaNimi tells Muuta_tiedot
// which record to change. Both typings start empty, so nothing left from creating the user counts
// as one.
void frmKirjautuminen::btnMuuta_MouseUp(int Button, int, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  Module2::Vaihda_kirjautumisen_nappikuva(btnMuuta, 2);
  if (!Osuu(btnMuuta, X, Y)) return;
  VanhaNimi = MuutettavaNimi = txtNimi.Text();
  VanhaSalasana = txtSalasana.Text();
  SalasanaKirjoitettu = false;
  Kirjautumistila = 2;
  Salasanavaihe = 0;
  Salasana1.clear();
  Salasana2.clear();
  Näytä_otsikko(825);
  btnMuuta.setBorderStyle(0);
  Pois(btnMuuta);
  txtNimi.SetFocus();
  Pois(btnSkini);
}

// Cancelling a change goes back to state 1 with the old name and password; any other cancel
// empties the form and returns it to state 3.
void frmKirjautuminen::btnPeruuta_MouseUp(int Button, int, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  Module2::Vaihda_kirjautumisen_nappikuva(btnPeruuta, 2);
  if (!Osuu(btnPeruuta, X, Y)) return;
  if (Kirjautumistila == 2) {
    btnPeruuta.setBorderStyle(0);
    Normaali(btnPeruuta);
    Normaali(btnMuuta);
    Pois(btnLopeta);
    Pois(btnUusi);
    Normaali(btnSkini);
    Näytä_otsikko(800);
    txtNimi.setText(VanhaNimi);
    txtSalasana.setText(VanhaSalasana);
    Salasana1 = Salasana2 = VanhaSalasana;
    Salasanavaihe = 2;
    SalasanaKirjoitettu = false;
    Kirjautumistila = 1;
    return;
  }
  Pois(btnPeruuta);
  Pois(btnMuuta);
  Normaali(btnLopeta);
  Näytä_lopetus();
  Normaali(btnUusi);
  Näytä_otsikko(800);
  SalasanaKirjoitettu = false;
  Kirjautumistila = 3;
  // Without this btnOK_MouseUp would turn state 3 into a login.
  SalasanaVäärin = true;
  txtSalasana.setText(QString());
  txtNimi.setText(QString());
  Unohda_käyttäjä();
  Unohda_olemusvalinta();
  txtNimi.SetFocus();
  Salasana1.clear();
  Salasana2.clear();
  Salasanavaihe = 0;
}

void frmKirjautuminen::btnLopeta_MouseUp(int Button, int, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  Module2::Vaihda_kirjautumisen_nappikuva(btnLopeta, 2);
  if (!Osuu(btnLopeta, X, Y)) return;
  Lopeta();
}

void frmKirjautuminen::Lopeta() {
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(816), basRES::Hae_teksti(817), 1, 2) == 1)
    platform::endProgram(0);
}

}  // namespace tarmelo
