// The login form's name and password fields: the tidy name and its caret,
// the live lookup of the user's record, the password check and platform::vk::Return.
#include "platform/forms/keycodes.h"
#include "textbook/startup/frmKirjautuminen.h"

#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basYleiset.h"

#include "engine/login/Näppäinjono.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "platform/forms/forms.h"
#include "platform/text/vbnumbers.h"

#include <QDate>

namespace tarmelo {

bool frmKirjautuminen::Tietue_olemassa() const {
  QString polku = mKirjautuminen::Käyttäjätiedoston_polku(txtNimi.Text());
  return basYleiset::Onko_olemassa(polku, 1);
}

// The login then goes on as for a password that does not match, and
// nothing is written because of the record.
bool frmKirjautuminen::Lue_tietue(const QString& nimi) {
  if (Module2::Lue_käyttäjä(nimi)) return true;
  // The password field reads the record again as it changes, so the name already told is kept;
  // otherwise a broken record would bring up the message at each key. One name is remembered, and
  // another broken name replaces it.
  if (vioittunut_kerrottu_ != nimi && mKirjautuminen::Käyttäjä_olemassa(nimi)) {
    vioittunut_kerrottu_ = nimi;
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(700), mKirjautuminen::Vioittuneen_tietueen_viesti(nimi), 1, 4);
  }
  return false;
}

// Compares with whatever record was read last into mKirjautuminen::Käyttäjä, so the answer depends
// on Lue_tietue having run for this name.
bool frmKirjautuminen::Tunnukset_täsmäävät() const {
  return mKirjautuminen::Tunnukset_täsmäävät(txtNimi.Text(), txtSalasana.Text(), mKirjautuminen::Käyttäjä);
}

// Notes the caret and the length before the key takes effect; txtNimi_Change works out the new
// caret from them. A selection adds one: replacing "bc" in "abcd" starts at 1 and gives 2, just
// after the new letter. Backspace takes that one off again.
void frmKirjautuminen::txtNimi_KeyDown(int& KeyCode, int) {
  KursorinSiirto = 0;
  KursorinPaikka = static_cast<std::int16_t>(txtNimi.SelStart() + (txtNimi.SelLength() > 0 ? 1 : 0));
  NimenPituus = static_cast<std::int16_t>(txtNimi.Text().size());
  if (KeyCode == platform::vk::Back) KursorinSiirto = -1;
  if (KeyCode == platform::vk::Delete) KursorinSiirto = 0;
  const QString t = txtNimi.Text();
  if (t.size() > 1 && (KeyCode == platform::vk::Right || KeyCode == platform::vk::End) && txtNimi.SelStart() == 0)
    txtNimi.setText(t.left(1).toUpper() + t.mid(1));
}

// Tidies the name, puts the caret back, then sets the buttons and Kirjautumistila by whether the
// name has a record. In state 2 the record lookup is skipped, so typing a new name does not turn
// the change of details into another user's login.
void frmKirjautuminen::txtNimi_Change() {
  if (muutetaan_) return;
  lblOtsikko.setCaption(basRES::Hae_teksti(800));
  const QString siisti = mKirjautuminen::Siistitty_nimi(txtNimi.Text());
  if (siisti != txtNimi.Text()) {
    muutetaan_ = true;
    txtNimi.setText(siisti);
    muutetaan_ = false;
  }
  // One letter more than at key-down moves the caret past it: "Anna" with the caret at 4 grows to
  // five letters, so KursorinPaikka becomes 5. For other lengths KursorinSiirto alone corrects it.
  if (siisti.size() == NimenPituus + 1) {
    ++KursorinPaikka;
    ++NimenPituus;
  }
  const int kohdistin = KursorinPaikka + KursorinSiirto;
  txtNimi.setSelStart(std::clamp(kohdistin, 0, static_cast<int>(siisti.size())));

  const bool tallennus_mahdoton = !Module1::TallennusSallittu || Module1::AjetaanCDltä;
  if (Kirjautumistila != 2) {
    const bool olemassa = Tietue_olemassa();
    // This setting can last just for a stored name: without a record OK goes off right below, and
    // the empty form switches it back on at the end.
    if (tallennus_mahdoton || (siisti.isEmpty() && !olemassa))
      Normaali(btnOK);
    else
      Pois(btnOK);
    if (!olemassa) {
      Pois(btnOK);
      Normaali(btnUusi);
      Normaali(btnLopeta);
      Näytä_lopetus();
      Pois(btnPeruuta);
      Kirjautumistila = 3;
    } else if (Salasanavaihe == 1) {
      Normaali(btnOK);
      Pois(btnUusi);
      Pois(btnLopeta);
      btnLopeta.setVisible(false);
      Normaali(btnPeruuta);
      Kirjautumistila = 1;
    } else if (Salasanavaihe == 0) {
      // A password typed for the previous name must not count for this one. The change is not
      // under muutetaan_, so txtSalasana_Change does not skip it and can drop the previous user
      // and set SalasanaVäärin again before the test below.
      if (!txtSalasana.Text().isEmpty()) txtSalasana.setText(QString());
      if (SalasanaVäärin) {
        Lue_tietue(siisti);
        Pois(btnUusi);
      }
      // A user stored with an empty password can log in at once.
      if (Tunnukset_täsmäävät()) {
        Normaali(btnOK);
        Normaali(btnMuuta);
      }
      mKirjautuminen::Piirrä_kesken();
      Pois(btnUusi);
      Pois(btnLopeta);
      btnLopeta.setVisible(false);
      Normaali(btnPeruuta);
      Kirjautumistila = 1;
    }
  }
  if (Kirjautumistila == 3) {
    Salasana1.clear();
    Salasana2.clear();
    Salasanavaihe = 0;
    if (!txtSalasana.Text().isEmpty()) txtSalasana.setText(QString());
    Pois(btnMuuta);
  }
  if (Kirjautumistila == 2) TiedotMuutettu = true;
  if (txtNimi.Text().isEmpty() && txtSalasana.Text().isEmpty()) {
    // The empty form goes back to its starting state, also out of state 2. OK is on here because
    // Return with both fields empty presses it.
    lblViimeksiKäytetty.setCaption(QString());
    Salasana1.clear();
    Salasana2.clear();
    Salasanavaihe = 0;
    Pois(btnPeruuta);
    Normaali(btnLopeta);
    Näytä_lopetus();
    Normaali(btnOK);
    Pois(btnUusi);
    Pois(btnMuuta);
    Kirjautumistila = 3;
  } else if (!txtNimi.Text().isEmpty() && txtSalasana.Text().isEmpty()) {
    lblViimeksiKäytetty.setCaption(QString());
    Pois(btnLopeta);
    btnLopeta.setVisible(false);
    Normaali(btnPeruuta);
    btnPeruuta.setVisible(true);
  }
}

void frmKirjautuminen::Aseta_painoksen_pari() {
  const int paikka = Module2::Käyttäjän_paikka(Module1::Kieli);
  if (paikka < 0) return;
  const Tiedostopari& pari = mKirjautuminen::Käyttäjä.Kirjatiedostot[static_cast<std::size_t>(paikka)];
  // Folder and file are joined as they are, so Kansio must bring its own separator. An empty file
  // name gives an empty path, not the bare folder.
  Module2::Käyttäjätiedosto = pari.Tiedosto.isEmpty() ? QString() : pari.Kansio + pari.Tiedosto;
}

void frmKirjautuminen::Näytä_viimeksi_käytetty() {
  const double päivä = Module2::LukijaTiedot.Tallennusaika;
  if (päivä == 0) return;
  const QDate tallennettu = Module2::Päiväysarvosta(päivä).date();
  const QString alku = basRES::Hae_teksti(823);
  lblViimeksiKäytetty.setCaption(tallennettu == QDate::currentDate()
                                     ? alku + QStringLiteral(" tänään.")
                                     : alku + u' ' + QLocale().toString(tallennettu, QLocale::ShortFormat));
  lblViimeksiKäytetty.setVisible(true);
}

void frmKirjautuminen::txtSalasana_Change() {
  if (muutetaan_) return;
  lblViimeksiKäytetty.setVisible(false);
  if (Kirjautumistila == 3 || Kirjautumistila == 1) {
    Pois(btnMuuta);
    if (Tietue_olemassa()) Lue_tietue(txtNimi.Text());
    if (Salasanavaihe == 0 && Tietue_olemassa() && Tunnukset_täsmäävät()) {
      Normaali(btnMuuta);
      Normaali(btnSkini);
      SalasanaVäärin = false;
      lblOtsikko.setCaption(basRES::Hae_teksti(800));
      Normaali(btnOK);
      Aseta_painoksen_pari();
      Module2::Lue_käyttäjätiedot();
      Valittu_skini = tietueen_skini_ = Module2::LukijaTiedot.Olemus;
      Valittu_skinipaketti = Module2::LukijaTiedot.Olemustiedosto;
      Näytä_viimeksi_käytetty();
    } else if (Salasanavaihe == 0) {
      Pois(btnOK);
      // Runs on the step from a matching to a non-matching password, not at each further wrong
      // letter, since SalasanaVäärin is then already true.
      if (!SalasanaVäärin) Unohda_käyttäjä();
      SalasanaVäärin = true;
    } else if (Salasanavaihe == 2 && !SalasanaVäärin &&
               txtSalasana.Text().compare(Salasana1, Qt::CaseInsensitive) == 0) {
      // The repeat is compared without regard to case because Salasana1 was stored in capitals
      // while the newest letter is still as typed, as in "KISSa" against "KISSA".
      Normaali(btnMuuta);
    }
  }
  if (Kirjautumistila == 2 || Kirjautumistila == 1) {
    SalasanaKirjoitettu = true;
    TiedotMuutettu = true;
  }
  // The capitals are set under the guard, so the checks above saw the text as typed and do not run
  // twice. The copies to Salasana1 and Salasana2 come afterwards and hold the capitals.
  muutetaan_ = true;
  if (!txtNimi.Text().isEmpty()) {
    txtSalasana.setText(txtSalasana.Text().toUpper());
    txtSalasana.setSelStart(static_cast<int>(txtSalasana.Text().size()));
  } else {
    txtSalasana.setText(QString());
    SalasanaKirjoitettu = false;
  }
  muutetaan_ = false;
  if (Salasanavaihe == 1) {
    Salasana1 = txtSalasana.Text();
    Salasana2.clear();
  } else if (Salasanavaihe == 2) {
    Salasana2 = txtSalasana.Text();
  }
  if (txtNimi.Text().isEmpty() && txtSalasana.Text().isEmpty()) {
    Normaali(btnOK);
    lblOtsikko.setCaption(basRES::Hae_teksti(800));
    lblViimeksiKäytetty.setCaption(QString());
    Salasana1.clear();
    Salasana2.clear();
    Salasanavaihe = 0;
  }
}

void frmKirjautuminen::txtNimi_KeyUp(int& KeyCode, int) {
  if (KeyCode != platform::vk::Return) return;
  KeyCode = 0;
  // A name without a password moves on to the password box before any button is tried; a password
  // without a name does nothing.
  const bool nimi = !txtNimi.Text().isEmpty(), salasana = !txtSalasana.Text().isEmpty();
  if (nimi && !salasana)
    txtSalasana.SetFocus();
  else if ((!nimi && !salasana) || (nimi && btnOK.Enabled() && !btnUusi.Enabled()))
    btnOK_MouseUp(platform::mousebit::Left, 0, 0, 0);
  else if (nimi && btnUusi.Enabled())
    btnUusi_MouseUp(platform::mousebit::Left, 0, 0, 0);
  else if (nimi)
    txtSalasana.SetFocus();
}

void frmKirjautuminen::txtSalasana_KeyUp(int& KeyCode, int) {
  if (KeyCode != platform::vk::Return) return;
  if (txtNimi.Text().isEmpty() || txtSalasana.Text().isEmpty()) return;
  // State 3 is left out since a new user has no record to match, and SalasanaVäärin starts as
  // true.
  if (SalasanaVäärin && Salasanavaihe == 0 && Kirjautumistila != 3) {
    lblOtsikko.setCaption(basRES::Hae_teksti(824));
    return;
  }
  if (Salasana1.isEmpty()) {
    Salasana1 = txtSalasana.Text();
    Salasana2.clear();
    Salasanavaihe = 1;
    if (Kirjautumistila == 3 && btnUusi.Enabled())
      btnUusi_MouseUp(platform::mousebit::Left, 0, 0, 0);
    else
      btnOK_MouseUp(platform::mousebit::Left, 0, 0, 0);
  } else {
    Salasana2 = txtSalasana.Text();
    if (Kirjautumistila == 3 && btnUusi.Visible() && btnUusi.Enabled())
      btnUusi_MouseUp(platform::mousebit::Left, 0, 0, 0);
    else
      btnOK_MouseUp(platform::mousebit::Left, 0, 0, 0);
  }
}

}  // namespace tarmelo
