// The actions of OK, New, Change, Cancel and Exit, and the log-in.
#include "engine/login/windows/frmKirjautuminen.h"

#include "engine/login/Näppäinjono.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/Kirjautumiskuvat.h"
#include "engine/login/windows/mKirjautuminen_käyttäjän_olemus.h"
#include "engine/login/windows/Kuvanappi.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/tuote.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbstrings.h"

namespace {


// One place for the plain warning box with a single OK button, used in this unit for failed or
// refused creations and changes.
void Ilmoita(const QString& teksti, const QString& otsikko) {
  platform::MsgBox(teksti, platform::msgbox::OkOnly | platform::msgbox::Exclamation, otsikko);
}

void Ilmoita_luonnin_virhe() {
  Ilmoita(QStringLiteral("Indeksitiedoston luominen epäonnistui!"), QStringLiteral("Virhe!"));
}

// A non-zero setting counts as on here, while Kirjaudu, Tallenna_muutos and Uudista_salasana ask
// for exactly 1.
bool Rekisteri_käytössä() { return mAsetukset::IniAsetukset.Rekisteri != 0; }

}  // namespace

// --- OK ----------------------------------------------------------------------

void frmKirjautuminen::btnOK_MouseUp(int Button, int Shift, float X, float Y) {
  // What OK does depends on Tila: 3 creates a pupil or starts a session without a name, 2 takes
  // the entries of a change, and otherwise the pupil logs in or is told the password is wrong.
  if (Button != platform::mousebit::Left) return;
  // The released picture is drawn before the hit test, so a press dragged off the button still
  // gets its normal look back although nothing else happens.
  mKirjautuminen::Piirrä_kuvanappi(btnOK, Napin_tila::Normaali);
  if (!Osuu_nappiin(btnOK, X, Y)) return;
  // No log-in without a name (the default pupil's, or none at all) while
  // the name the pupil typed has yet to reach its box: nothing of hers
  // would be kept.
  if (mKirjautuminen::Nimi_vielä_tulossa(txtNimi.Text())) return;

  // These are copies. Clearing a box further down leaves them as they were at the click, so the
  // branches that need the box's present text read it again.
  const QString nimi = txtNimi.Text(), salasana = txtSalasana.Text();
  // Käyttäjähaku is false once a pupil has been found or made. Without this step such a pupil
  // would go through the creation branch again.
  if (!Käyttäjähaku && Tila == 3) Tila = 1;

  if (Tila == 3) {
    Estä(btnOK);
    if (nimi.isEmpty()) {
      // The argument false drops the pupil's record but keeps the class and the skins chosen in
      // the window for the session about to start.
      Unohda_oppilas(false);
      const std::optional<QString> oletussalasana = mKirjautuminen::Oletussalasana();
      // The default pupil is used when both boxes are empty, the setting is 1, the register is on
      // and a default password is configured. A password typed without a name therefore leads to
      // the branch that switches the register off.
      if (salasana.isEmpty() && mAsetukset::IniAsetukset.Oletustietojentallennus == 1 && Rekisteri_käytössä() &&
          oletussalasana) {
        // The existence test comes first so that creation is tried just for a missing record. Both
        // the test and a creation that finds the name taken give Nimi_varattu, so they share the
        // log-in below.
        const auto luonti = mKirjautuminen::Käyttäjä_olemassa(mKirjautuminen::Oletusoppilas)
                                ? mKirjautuminen::Luonnin_tulos::Nimi_varattu
                                : mKirjautuminen::Luo_oppilas(mKirjautuminen::Oletusoppilas, *oletussalasana);
        if (luonti == mKirjautuminen::Luonnin_tulos::Nimi_varattu) {
          // There already, or made a moment ago on another machine.
          Kirjaudu_oletusoppilaana();
        } else if (luonti == mKirjautuminen::Luonnin_tulos::Epäonnistui) {
          Ilmoita_luonnin_virhe();
          // OK was disabled at the start of this branch. It must come back here, because Tila is
          // still 3 and pressing it again is how the creation is retried.
          Salli(btnOK);
          return;
        } else {
          // The new default pupil counts as found. The name is still empty, so control passes the
          // named pupil's return below and reaches Kirjaudu in the same click.
          Käyttäjähaku = false;
          Tila = 1;
        }
      } else {
        // No name: the pupil register is off for her session; the login
        // after her log-out has it back (mKirjautuminen::Päätä_istunto).
        mAsetukset::IniAsetukset.Rekisteri = 0;
      }
    } else {
      if (Salasana1 != Salasana2) {
        Otsikko(QStringLiteral("Salasanat eivät täsmää!"));
        // The whole double entry starts over. With both entries empty, stage 0, New enabled and OK
        // disabled, the next password typed is a first entry again and nothing of the failed pair
        // is compared with it.
        Salasana1.clear();
        Salasana2.clear();
        txtSalasana.setText(QString());
        Salasanavaihe = 0;
        Kohdista(txtSalasana);
        Estä(btnOK);
        Salli(btnUusi);
        Tila = 3;
        return;
      }
      // An existing pupil's record is never replaced by a new one.
      switch (mKirjautuminen::Luo_oppilas(nimi, salasana)) {
        case mKirjautuminen::Luonnin_tulos::Luotu: break;
        case mKirjautuminen::Luonnin_tulos::Nimi_varattu:
          Ilmoita(QStringLiteral("Antamasi tunnus on jo olemassa."), QStringLiteral("TUNNUS OLEMASSA"));
          Palauta_luonti();
          return;
        case mKirjautuminen::Luonnin_tulos::Epäonnistui:
          Ilmoita_luonnin_virhe();
          Palauta_luonti();
          return;
      }
      // Creating a named pupil does not log her in. Tila becomes 1 and Käyttäjähaku false, so the
      // next click on OK goes to the log-in at the end of this method.
      Otsikko(QStringLiteral("Uusi käyttäjätunnus luotu."));
      Salli(btnMuuta);
      timerOtsikko.setEnabled(true);
      Käyttäjähaku = false;
      Tila = 1;
    }
    // The look parts that are still empty get the kind's default.
    auto& olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
    // The array is indexed by laji, so its order has to follow the numbers of Olemuslaji, and it
    // needs an element for each number below Lajeja.
    const QString* osat[] = {&olemus.Valikkotausta, &olemus.Painikepalkin_olemus, &olemus.Teema};
    for (std::int16_t laji = 0; laji < Olemuslaji::Lajeja; ++laji)
      if (osat[laji]->isEmpty()) mKirjautuminen::Valitse_olemus(laji, QString());
    if (!nimi.isEmpty()) {
      Tila = 1;
      Salli(btnOK);
      return;
    }
    Kirjaudu();
    return;
  }

  if (Tila == 2) {
    // In change mode Salasanavaihe is 0 while the password is untouched, 1 when a first entry is
    // awaited and 2 when its repetition is. Typing "eka" and pressing OK goes from 0 through 1 to
    // 2 in this one click, and the box is emptied for the repetition.
    if (Salasanavaihe == 0 && Salasana_muuttunut) Salasanavaihe = 1;
    if (!salasana.isEmpty() && Salasanavaihe == 1) {
      Otsikko(QStringLiteral("Anna salasana uudestaan."));
      Salasana1 = salasana;
      Salasanavaihe = 2;
      txtSalasana.setText(QString());
      Kohdista(txtSalasana);
      return;
    }
    if (!Salasana1.isEmpty() && Salasanavaihe == 2) {
      Otsikko(QString());
      // The stage goes back to 1 before the comparison, so after "eka" and "toka" the next
      // password typed is taken as a new first entry.
      Salasanavaihe = 1;
      if (Salasana2 != Salasana1 || Salasana1.isEmpty()) {
        Otsikko(QStringLiteral("Salasanat eivät täsmää!"));
        txtSalasana.setText(QString());
        Kohdista(txtSalasana);
        return;
      }
      // A password confirmed twice is a change to save even when the name is the same, and the
      // save below is reached through this flag.
      Nimi_muuttunut = true;
    }
    // When just the name changes, Salasana1 and Salasana2 are both still empty from
    // btnMuuta_MouseUp. They match, and the old password in the box is saved with the new name
    // without being asked for again.
    if (!txtSalasana.Text().isEmpty() && Nimi_muuttunut) {
      if (Salasana1 != Salasana2) {
        Otsikko(QStringLiteral("Anna salasana uudestaan!"));
        Salasanavaihe = 2;
        return;
      }
      Tallenna_muutos();
      return;
    }
    if (txtSalasana.Text().isEmpty()) {
      // An empty password is not saved in a change. The caret goes to the box and the next text
      // there is treated as a first entry.
      Salasanavaihe = 1;
      Kohdista(txtSalasana);
    }
    return;
  }

  // Tila 1: a known pupil.
  if (!Käyttäjähaku || nimi.isEmpty()) {
    Kirjaudu();
    return;
  }
  // Reached with a name typed and Käyttäjähaku still true, which means that the password has not
  // been accepted for that name.
  Otsikko(QStringLiteral("Väärä salasana!"));
  Kohdista(txtSalasana);
}

// With valinnat false the record alone is forgotten. With true the class, the three looks and the
// settings return to their defaults too, as Cancel needs for the next pupil.
void frmKirjautuminen::Unohda_oppilas(bool valinnat) {
  mKirjautuminen::Unohda_oppilas();
  if (!valinnat) return;
  mKirjautuminen::Valittu_luokka = 1;
  if (mTuote::On_lindro()) Väritä_luokat();
  for (std::int16_t laji = 0; laji < Olemuslaji::Lajeja; ++laji) mKirjautuminen::Valitse_olemus(laji, QString());
  mAsetukset::Palauta_oletusasetukset();
}

// Takes a refused creation back to its beginning with the name left in its box. Both entries are
// cleared so that the old password cannot match a new one.
void frmKirjautuminen::Palauta_luonti() {
  Salasana1.clear();
  Salasana2.clear();
  Tila = 3;
  Otsikko(Perusotsikko());
  txtSalasana.setText(QString());
  Kohdista(txtSalasana);
}

// Loads the default pupil in a fixed order: the record first, then the results file that belongs
// to it, then the look. Opening the main menu is left to btnOK_MouseUp, which goes on to Kirjaudu.
void frmKirjautuminen::Kirjaudu_oletusoppilaana() {
  mKirjautuminen::Lue_käyttäjä(mKirjautuminen::Oletusoppilas, mKirjautuminen::Oletussalasana().value_or(QString()));
  mKirjautuminen::Valitse_käyttäjätiedosto();
  Aseta_olemus_valinnat_pitäen();
  if (Olemukset_muutettu) mOppilastiedot::Tallenna_oppilastiedot();
}

void frmKirjautuminen::Aseta_olemus_valinnat_pitäen() {
  if (!Olemukset_muutettu) {
    mKirjautuminen::Aseta_käyttäjän_olemus();
    return;
  }
  // The skins chosen in the skin panel replace the pupil's stored look.
  const OlemusvalintaTietue valitut = mKirjautuminen::Valitut_olemukset;
  // Both values are copied before Aseta_käyttäjän_olemus puts the stored look in their place. With
  // a reference instead of a copy, the pupil's new choices would be lost.
  const OlemusTietue olemus = mKäyttäjäasetukset::Käyttäjäasetukset.Olemus;
  mKirjautuminen::Aseta_käyttäjän_olemus();
  mKirjautuminen::Valitut_olemukset = valitut;
  mKäyttäjäasetukset::Käyttäjäasetukset.Olemus = olemus;
  mKirjautuminen::Valitse_olemus(Olemuslaji::Valikkotausta, olemus.Valikkotausta);
  mKirjautuminen::Valitse_olemus(Olemuslaji::Painikepalkki, olemus.Painikepalkin_olemus);
  mKirjautuminen::Valitse_olemus(Olemuslaji::Teema, olemus.Teema);
}

void frmKirjautuminen::Tallenna_muutos() {
  using mKirjautuminen::Muutoksen_tulos;
  const QString nimi = txtNimi.Text();
  // Vanha_nimi is the name the record had when Change was pressed, so the record is looked up by
  // it and not by the text now in the box.
  switch (mKirjautuminen::Muuta_käyttäjätiedot(Vanha_nimi, nimi, txtSalasana.Text())) {
    case Muutoksen_tulos::Tehty: break;
    case Muutoksen_tulos::Nimi_varattu:
      Ilmoita(QStringLiteral("Antamasi tunnus on jo olemassa, muutosta ei voida tehdä."),
              QStringLiteral("TUNNUS OLEMASSA"));
      // Tila stays 2, so another name can be typed and OK pressed again. The same holds after the
      // failure below.
      return;
    default:
      Ilmoita(QStringLiteral("Käyttäjätietojen muuttaminen ei onnistunut!"), QStringLiteral("Virhe!"));
      Salli(btnOK);
      Salli(btnLopeta);
      Estä(btnUusi);
      return;
  }
  // The pupil's data, loaded when the password was accepted, take the new
  // name and password too, so the report and the feedback name the pupil
  // as the pupil is now called.
  if (mAsetukset::IniAsetukset.Rekisteri == 1 && !mYleisetTolp::Oppilastulokset.Nimi.isEmpty()) {
    // This runs just when results are loaded, which a non-empty name in them shows; otherwise a
    // change would save results that belong to nobody.
    mYleisetTolp::Oppilastulokset.Nimi = nimi;
    mYleisetTolp::Oppilastulokset.Salasana = txtSalasana.Text();
    mYleisetTolp::Oppilaan_nimi = nimi;
    mYleisetTolp::Oppilaan_salasana = txtSalasana.Text();
    mOppilastiedot::Tallenna_oppilastiedot();
  }
  Tila = 1;
  Otsikko(QStringLiteral("Tiedot muutettu."));
  Salli(btnMuuta);
  Salli(btnSkini);
  timerOtsikko.setEnabled(true);
}

void frmKirjautuminen::Kirjaudu() {
  mOppilastiedot::Istunto_laskematta = -1;
  // The password is renewed before the saves below. The two flags keep the results from being
  // saved twice: a save made for changed skins already carries the new form.
  const bool uudistettu = Uudista_salasana();
  bool tallennettu = false;
  // The default pupil is left out because Kirjaudu_oletusoppilaana has already set the look and
  // saved changed skins. LCase makes the stored "Oletus" match.
  if (platform::vb::LCase(mYleisetTolp::Oppilaan_nimi) != QStringLiteral("oletus")) {
    const bool ei_tietoja = mYleisetTolp::Oppilaan_nimi.isEmpty() && mYleisetTolp::Oppilaan_salasana.isEmpty();
    // Unchanged skins mean that the stored look is applied and nothing is saved. Changed skins are
    // saved, except in a session without name and password when default data are not kept (setting
    // 0).
    if ((ei_tietoja && mAsetukset::IniAsetukset.Oletustietojentallennus == 0) || !Olemukset_muutettu) {
      mKirjautuminen::Aseta_käyttäjän_olemus();
    } else {
      mOppilastiedot::Tallenna_oppilastiedot();
      tallennettu = true;
    }
  }
  // The results file takes the record's new form now, not at the next save.
  if (uudistettu && !tallennettu) mOppilastiedot::Tallenna_oppilastiedot();
  LineReunaviiva.forEach([](int, platform::LineControl& v) { v.setVisible(false); });
  PictureTiedot.setVisible(false);
  lblOdota.Move((Width() - lblOdota.Width()) / 2, (Height() - lblOdota.Height()) / 2);
  // With the register on, a session needs a results file. If none has been chosen, the index is
  // built, the record is saved with it, and the file is then picked from that record.
  if (mAsetukset::IniAsetukset.Rekisteri == 1 && mKirjautuminen::Oppilastiedosto.isEmpty()) {
    mKirjautuminen::Muodosta_käyttäjäindeksi();
    mKirjautuminen::Tallenna_käyttäjä(txtNimi.Text());
    mKirjautuminen::Valitse_käyttäjätiedosto();
  }
  Refresh();
  // Cleared before the menu opens, so that the skins chosen for this session do not count as
  // changed at the next log-in.
  Olemukset_muutettu = false;
  Päävalikkoon();
}

// The record of the pupil logging in, when it still holds the older form of
// the password, is written in the current form; the default pupil logs in
// with the name field empty.
bool frmKirjautuminen::Uudista_salasana() {
  if (mAsetukset::IniAsetukset.Rekisteri != 1) return false;
  const QString nimi = txtNimi.Text();
  if (!nimi.isEmpty()) return mKirjautuminen::Uudista_käyttäjän_salasana(nimi, txtSalasana.Text());
  const std::optional<QString> oletussalasana = mKirjautuminen::Oletussalasana();
  // A missing default password gives false before the value is read, and then no record is
  // rewritten.
  return oletussalasana && mKirjautuminen::Uudista_käyttäjän_salasana(mKirjautuminen::Oletusoppilas, *oletussalasana);
}

// --- New, Change, Cancel, Exit ------------------------------------------------

void frmKirjautuminen::btnUusi_MouseUp(int Button, int Shift, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  mKirjautuminen::Piirrä_kuvanappi(btnUusi, Napin_tila::Normaali);
  if (!Osuu_nappiin(btnUusi, X, Y)) return;
  Salasana_muuttunut = true;
  const QString nimi = txtNimi.Text(), salasana = txtSalasana.Text();
  // A password of spaces counts as blank. The return comes before Salasanavaihe is set, so the
  // stage is unchanged.
  if (platform::vb::Trim(salasana).isEmpty()) {
    Otsikko(QStringLiteral("Anna salasana!"));
    // The pupil types the asked password next: the caret waits in its box.
    Kohdista(nimi.isEmpty() ? txtNimi : txtSalasana);
    return;
  }
  Salasanavaihe = 1;
  // With "maija" and "KISSA" in the boxes, "KISSA" becomes the first entry and the stage 2, so the
  // next text is its repetition. Without a name the stage stays 1 and the password is not kept.
  if (!nimi.isEmpty() && !salasana.isEmpty()) {
    Salasanavaihe = 2;
    Salasana1 = salasana;
    Salasana2.clear();
  }
  Otsikko(QStringLiteral("Anna salasana uudestaan"));
  txtSalasana.setText(QString());
  Kohdista(nimi.isEmpty() ? txtNimi : txtSalasana);
  Salli(btnPeruuta);
  mKirjautuminen::Piirrä_kesken();
  mKirjautuminen::Piirrä_kuvanappi(btnUusi, Napin_tila::Estetty);
  mKirjautuminen::Piirrä_kesken();
  btnUusi.setEnabled(false);
  // Change and Exit are off while a creation is under way; Cancel is the way out of it.
  Estä(btnMuuta);
  Estä(btnLopeta);
  btnLopeta.setVisible(false);
  Salli(btnOK);
}

void frmKirjautuminen::btnMuuta_MouseUp(int Button, int Shift, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  mKirjautuminen::Piirrä_kuvanappi(btnMuuta, Napin_tila::Normaali);
  if (!Osuu_nappiin(btnMuuta, X, Y)) return;
  // The old values serve twice: Cancel puts them back in the boxes, and Tallenna_muutos finds the
  // record by the old name.
  Vanha_nimi = txtNimi.Text();
  Vanha_salasana = txtSalasana.Text();
  Salasana_muuttunut = false;
  Tila = 2;
  Salasanavaihe = 0;
  Salasana1.clear();
  Salasana2.clear();
  Otsikko(QStringLiteral("Muuta tietoja"));
  btnMuuta.setBorderStyle(0);
  btnMuuta.setEnabled(false);
  Kohdista(txtNimi);
  mKirjautuminen::Piirrä_kesken();
  mKirjautuminen::Piirrä_kuvanappi(btnMuuta, Napin_tila::Estetty);
  Estä(btnSkini);
}

void frmKirjautuminen::btnPeruuta_MouseUp(int Button, int Shift, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  mKirjautuminen::Piirrä_kuvanappi(btnPeruuta, Napin_tila::Normaali);
  if (!Osuu_nappiin(btnPeruuta, X, Y)) return;
  // Cancelling a change returns to the pupil already accepted, while Cancel in the other states
  // empties the form for somebody else.
  if (Tila == 2) {
    btnPeruuta.setBorderStyle(0);
    Salli(btnPeruuta);
    Salli(btnMuuta);
    Estä(btnLopeta);
    Estä(btnUusi);
    Salli(btnSkini);
    Otsikko(Perusotsikko());
    txtNimi.setText(Vanha_nimi);
    txtSalasana.setText(Vanha_salasana);
    // Both entries get the old password after the boxes are filled, so they agree with each other
    // and with the box. With Tila 1 the next OK can log in at once.
    Salasana1 = Vanha_salasana;
    Salasana2 = Vanha_salasana;
    Salasanavaihe = 2;
    Salasana_muuttunut = false;
    Tila = 1;
    return;
  }
  Estä(btnPeruuta);
  Estä(btnMuuta);
  Salli(btnLopeta);
  Salli(btnUusi);
  Otsikko(Perusotsikko());
  Salasana_muuttunut = false;
  Tila = 3;
  Käyttäjähaku = true;
  txtSalasana.setText(QString());
  txtNimi.setText(QString());
  Kohdista(txtNimi);
  Salasana1.clear();
  Salasana2.clear();
  Salasanavaihe = 0;
  Unohda_oppilas(true);
}

void frmKirjautuminen::btnLopeta_MouseUp(int Button, int Shift, float X, float Y) {
  if (Button != platform::mousebit::Left) return;
  mKirjautuminen::Piirrä_kuvanappi(btnLopeta, Napin_tila::Normaali);
  if (!Osuu_nappiin(btnLopeta, X, Y)) return;
  const int vastaus =
      platform::MsgBox(QStringLiteral("Haluatko varmasti lopettaa?"),
                       platform::msgbox::YesNo | platform::msgbox::Exclamation, QStringLiteral("Lopeta"));
  if (vastaus != platform::msgbox::Yes) return;
  Lopeta_tallentamatta();
}

void frmKirjautuminen::Lopeta_tallentamatta() {
  // Set before the program is closed, so that a save attempted during the closing already finds
  // the block in place.
  mOppilastiedot::Tallennus_estetty = -1;
  mMain::Lopeta_ohjelma(Name());
}
