// Typing a name: the field keeps a tidy name, the caret where the pupil
// expects it, and the buttons follow whether the name is an existing
// pupil's.
#include "engine/login/Näppäinjono.h"
#include "engine/login/windows/frmKirjautuminen.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/windows/Kirjautumiskuvat.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbstrings.h"

namespace {


// Letter keys that type a character of the name alphabet (A-Z, Ö, Å, Ä).
bool Kirjoittaa_kirjaimen(int näppäin) {
  return (näppäin >= 65 && näppäin <= 90) || näppäin == 192 || näppäin == 221 || näppäin == 222;
}

}  // namespace

void frmKirjautuminen::Lue_nimetty_käyttäjä(const QString& nimi, const QString& salasana) {
  if (mKirjautuminen::Lue_käyttäjä(nimi, salasana) || Vioittunut_kerrottu == nimi) return;
  Vioittunut_kerrottu = nimi;
  platform::MsgBox(mKirjautuminen::Vioittuneen_tietueen_viesti(nimi), platform::msgbox::OkOnly | platform::msgbox::Exclamation,
                   QStringLiteral("Virhe!"));
}

void frmKirjautuminen::Kytke_nimikenttä() {
  txtNimi.Change = [this] { txtNimi_Change(); };
  txtNimi.GotFocus = [this] { Salasana_aktiivinen = false; };
  txtNimi.KeyDown = [this](int& KeyCode, int Shift) { txtNimi_KeyDown(KeyCode, Shift); };
  txtNimi.KeyPress = [this](int& KeyAscii) {
    if (KeyAscii == platform::vk::Return || KeyAscii == platform::vk::Escape) {
      KeyAscii = 0;
      return;
    }
    // Text from an input method comes without a key-down of its own.
    if (!nimi_näppäin_alhaalla_) {
      Muista_kohdistin(0);
      nimi_näppäin_alhaalla_ = true;
    }
  };
  txtNimi.KeyUp = [this](int& KeyCode, int Shift) { txtNimi_KeyUp(KeyCode, Shift); };
}

void frmKirjautuminen::Muista_kohdistin(int KeyCode) {
  Kohdistimen_korjaus = 0;
  Kohdistin_ennen = static_cast<std::int16_t>(txtNimi.SelStart());
  if (txtNimi.SelLength() > 0) ++Kohdistin_ennen;
  Pituus_ennen = static_cast<std::int16_t>(txtNimi.Text().size());
  if (KeyCode == platform::vk::Back) Kohdistimen_korjaus = -1;
  if (KeyCode == platform::vk::Delete) Kohdistimen_korjaus = 0;
}

void frmKirjautuminen::txtNimi_KeyDown(int& KeyCode, int Shift) {
  // A letter typed over the whole name starts a new name: the password
  // typed for the old one goes too.
  const QString teksti = txtNimi.Text();
  if (Kirjoittaa_kirjaimen(KeyCode) && !teksti.isEmpty() && txtNimi.SelLength() == teksti.size() && (Shift & 6) == 0) {
    txtNimi.setText(QString());
    txtSalasana.setText(QString());
  }
  nimi_näppäin_alhaalla_ = true;
  Muista_kohdistin(KeyCode);
  if (txtNimi.Text().size() > 1 && (KeyCode == platform::vk::Right || KeyCode == platform::vk::End) && txtNimi.SelStart() == 0) {
    const QString t = txtNimi.Text();
    txtNimi.setText(platform::vb::UCase(t.left(1)) + t.mid(1));
  }
}

void frmKirjautuminen::txtNimi_KeyUp(int& KeyCode, int Shift) {
  nimi_näppäin_alhaalla_ = false;
  if (KeyCode != platform::vk::Return) return;
  KeyCode = 0;
  const bool nimi = !txtNimi.Text().isEmpty(), salasana = !txtSalasana.Text().isEmpty();
  if (nimi && !salasana)
    Kohdista(txtSalasana);
  else if (!nimi && !salasana)
    btnOK_MouseUp(1, 0, 0, 0);
  else if (nimi && btnOK.Enabled() && !btnUusi.Enabled())
    btnOK_MouseUp(1, 0, 0, 0);
  else if (nimi && btnUusi.Enabled())
    btnUusi_MouseUp(1, 0, 0, 0);
  else if (nimi)
    Kohdista(txtSalasana);
}

void frmKirjautuminen::txtNimi_Change() {
  lblOtsikko.setCaption(Perusotsikko());
  // Writing the tidied text runs this again on it, and that run does the
  // rest; the end state is that of one run on the tidy name.
  const QString siisti = mKirjautuminen::Siistitty_nimi(txtNimi.Text());
  if (siisti != txtNimi.Text()) {
    txtNimi.setText(siisti);
    return;
  }

  // The caret follows the pupil's keys; a text set by the window itself
  // leaves it at the end.
  if (nimi_näppäin_alhaalla_) {
    if (siisti.size() == Pituus_ennen + 1) {
      ++Kohdistin_ennen;
      ++Pituus_ennen;
    }
    txtNimi.setSelStart(std::max(0, Kohdistin_ennen + Kohdistimen_korjaus));
  }

  const bool olemassa = mKirjautuminen::Käyttäjä_olemassa(siisti);
  if (Tila != 2) {
    if (siisti.isEmpty() && !olemassa)
      Salli(btnOK);
    else
      Estä(btnOK);
    if (olemassa) {
      if (Salasanavaihe == 1) {
        Salli(btnOK);
        Estä(btnUusi);
        Estä(btnLopeta);
        btnLopeta.setVisible(false);
        Salli(btnPeruuta);
        Tila = 1;
      } else if (Salasanavaihe == 0) {
        if (!txtSalasana.Text().isEmpty()) txtSalasana.setText(QString());
        if (Käyttäjähaku) {
          Lue_nimetty_käyttäjä(siisti, txtSalasana.Text());
          Estä(btnUusi);
        }
        // A pupil without a password can go on at once.
        if (mKirjautuminen::Tunnukset_täsmäävät(siisti, txtSalasana.Text(), mKirjautuminen::Käyttäjä)) {
          Salli(btnOK);
          Salli(btnMuuta);
        }
        mKirjautuminen::Piirrä_kesken();
        Estä(btnUusi);
        Estä(btnLopeta);
        btnLopeta.setVisible(false);
        Salli(btnPeruuta);
        Tila = 1;
      }
    } else {
      Estä(btnOK);
      Salli(btnUusi);
      Salli(btnLopeta);
      btnLopeta.setVisible(true);
      Estä(btnPeruuta);
      Tila = 3;
    }
  }
  if (Tila == 3) {
    Salasana1.clear();
    Salasana2.clear();
    Salasanavaihe = 0;
    txtSalasana.setText(QString());
    Estä(btnMuuta);
  }
  if (Tila == 2) Nimi_muuttunut = true;

  const bool nimi_tyhjä = txtNimi.Text().isEmpty(), salasana_tyhjä = txtSalasana.Text().isEmpty();
  if (nimi_tyhjä && salasana_tyhjä) {
    lblViimeksiKäytetty.setCaption(QString());
    Salasana1.clear();
    Salasana2.clear();
    Salasanavaihe = 0;
    Estä(btnPeruuta);
    Salli(btnLopeta);
    btnLopeta.setVisible(true);
    Salli(btnOK);
    Estä(btnUusi);
    Estä(btnMuuta);
    Tila = 3;
    for (std::int16_t laji = 0; laji < Olemuslaji::Lajeja; ++laji) mKirjautuminen::Valitse_olemus(laji, QString());
    mAsetukset::Palauta_oletusasetukset();
  }
  if (salasana_tyhjä && !nimi_tyhjä) {
    lblViimeksiKäytetty.setCaption(QString());
    Estä(btnLopeta);
    btnLopeta.setVisible(false);
    btnPeruuta.setVisible(true);
    Salli(btnPeruuta);
  }
  nimi_näppäin_alhaalla_ = false;
}
