// The password field: capitals, the check of a typed password against the
// pupil's record, and the two entries of a new password.
#include "engine/login/windows/frmKirjautuminen.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/windows/Kirjautumiskuvat.h"
#include "engine/login/windows/mKirjautuminen_käyttäjän_olemus.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "platform/forms/keycodes.h"
#include "platform/text/vbstrings.h"

#include <QDate>

void frmKirjautuminen::Kytke_salasanakenttä() {
  txtSalasana.Change = [this] { txtSalasana_Change(); };
  txtSalasana.GotFocus = [this] { Salasana_aktiivinen = true; };
  txtSalasana.KeyPress = [](int& KeyAscii) {
    if (KeyAscii == platform::vk::Return || KeyAscii == platform::vk::Escape) KeyAscii = 0;
  };
  txtSalasana.KeyUp = [this](int& KeyCode, int Shift) { txtSalasana_KeyUp(KeyCode, Shift); };
}

void frmKirjautuminen::txtSalasana_KeyUp(int& KeyCode, int Shift) {
  if (KeyCode != platform::vk::Return) return;
  KeyCode = 0;
  const QString salasana = txtSalasana.Text();
  if (txtNimi.Text().isEmpty() || salasana.isEmpty()) return;
  if (Käyttäjähaku && Salasanavaihe == 0 && Tila != 3) {
    Otsikko(QStringLiteral("Väärä salasana!"));
    return;
  }
  if (Salasana1.isEmpty()) {
    Salasana1 = salasana;
    Salasana2.clear();
    Salasanavaihe = 1;
    if (Tila == 3 && btnUusi.Enabled())
      btnUusi_MouseUp(1, 0, 0, 0);
    else
      btnOK_MouseUp(1, 0, 0, 0);
    return;
  }
  Salasana2 = salasana;
  if (Tila == 3 && btnUusi.Enabled() && btnUusi.Visible())
    btnUusi_MouseUp(1, 0, 0, 0);
  else
    btnOK_MouseUp(1, 0, 0, 0);
}

void frmKirjautuminen::txtSalasana_Change() {
  const QString nimi = txtNimi.Text();
  // Writing the password in capitals (or emptying it while no name is
  // typed) runs this again on the new text, and that run does the rest.
  const QString kirjoitettu = txtSalasana.Text();
  if (!nimi.isEmpty() && kirjoitettu != platform::vb::UCase(kirjoitettu)) {
    txtSalasana.setText(platform::vb::UCase(kirjoitettu));
    return;
  }
  if (nimi.isEmpty() && !kirjoitettu.isEmpty()) {
    txtSalasana.setText(QString());
    Salasana_muuttunut = false;
    return;
  }

  lblViimeksiKäytetty_Otsikko.setVisible(false);
  lblViimeksiKäytetty.setVisible(false);
  const QString salasana = txtSalasana.Text();
  if (Tila == 3 || Tila == 1) {
    Estä(btnMuuta);
    if (mKirjautuminen::Käyttäjä_olemassa(nimi)) Lue_nimetty_käyttäjä(nimi, salasana);
    if (Salasanavaihe == 0) {
      // No name is no pupil: a record never read (all empty) must not be
      // taken for one.
      if (!nimi.isEmpty() && mKirjautuminen::Tunnukset_täsmäävät(nimi, salasana, mKirjautuminen::Käyttäjä)) {
        Salli(btnMuuta);
        Salli(btnSkini);
        Käyttäjähaku = false;
        Otsikko(Perusotsikko());
        Salli(btnOK);
        // A skin the pupil chose before typing stays chosen: the log-in
        // then saves it with the pupil's data.
        Aseta_olemus_valinnat_pitäen();
        Näytä_viimeinen_käyttö();
        const OlemusTietue& olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
        mKirjautuminen::Valitut_olemukset.Taustakuva.Nimi = olemus.Valikkotausta;
        mKirjautuminen::Valitut_olemukset.Painikepalkki.Nimi = olemus.Painikepalkin_olemus;
        mKirjautuminen::Valitut_olemukset.Teema.Nimi = olemus.Teema;
      } else {
        Estä(btnOK);
        // The password matched a moment ago: her data go with it.
        if (!Käyttäjähaku) Unohda_oppilas(!Olemukset_muutettu);
        Käyttäjähaku = true;
      }
    }
    if (Salasanavaihe == 2 && platform::vb::UCase(salasana) == platform::vb::UCase(Salasana1) && !Käyttäjähaku)
      Salli(btnMuuta);
  }
  if (Tila == 2 || Tila == 1) {
    Salasana_muuttunut = true;
    Nimi_muuttunut = true;
  }
  if (nimi.isEmpty())
    Salasana_muuttunut = false;
  else
    txtSalasana.setSelStart(static_cast<int>(salasana.size()));
  if (Salasanavaihe == 1) {
    Salasana1 = salasana;
    Salasana2.clear();
  } else if (Salasanavaihe == 2) {
    Salasana2 = salasana;
  }
  if (nimi.isEmpty() && salasana.isEmpty()) {
    Salli(btnOK);
    Otsikko(Perusotsikko());
    lblViimeksiKäytetty.setCaption(QString());
    Salasana1.clear();
    Salasana2.clear();
    Salasanavaihe = 0;
  }
}

void frmKirjautuminen::Näytä_viimeinen_käyttö() {
  const std::optional<mKirjautuminen::Viimeinen_käyttö> käyttö =
      mKirjautuminen::Viimeksi_käytetty(mYleisetTolp::Oppilastulokset.Tallennuspäivä, QDate::currentDate());
  if (!käyttö) return;
  Näytä_käyttörivi(käyttö->Otsikko, käyttö->Päivä);
}

void frmKirjautuminen::Näytä_käyttörivi(const QString& otsikko, const QString& teksti) {
  lblViimeksiKäytetty_Otsikko.setCaption(otsikko);
  lblViimeksiKäytetty.setCaption(teksti);
  // The text stands after the caption, however wide the font draws it.
  const platform::Label& o = lblViimeksiKäytetty_Otsikko;
  lblViimeksiKäytetty.setLeft(std::max(3840.0, o.Left() + o.Width() + 60));
  lblViimeksiKäytetty_Otsikko.setVisible(true);
  lblViimeksiKäytetty.setVisible(true);
}
