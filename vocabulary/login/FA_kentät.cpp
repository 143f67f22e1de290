// The login box's fields: the name kept tidy with the caret where the
// pupil expects it, the password checked against the pupil file as it is
// typed, the level boxes and the platform::vk::Return key in both fields.
#include "platform/forms/keycodes.h"
#include "vocabulary/login/FA.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "platform/runtime/messagebox.h"

namespace {

using Kirjautumisen_värit::Vihreä;
using Kirjautumisen_värit::Harmaa;

}  // namespace

// Wires each box's events to its handler. Setting a text or a level value from code runs the same
// Change or Click handler as the pupil's own typing, so these handlers re-enter themselves and
// each other.
void FA::Kytke_kentät() {
  Nimi.Change = [this] { Nimi_Change(); };
  Nimi.GotFocus = [this] {
    // Back in the name box, the next password typed counts as a first entry again, not as the
    // repeat.
    Salasanavaihe = 1;
    salasanassa_ = false;
  };
  Nimi.LostFocus = [this] { Nimi_LostFocus(); };
  Nimi.KeyDown = [this](int& KeyCode, int) {
    // The state before the key acts, for Nimi_Change to place the caret by. A selection adds one
    // because the text does not grow when a letter replaces it: with "nn" selected at 1 in "Anna",
    // a typed letter gives 2, and Backspace gives 1 + 1 - 1 = 1.
    kohdistin_ennen_ = Nimi.SelStart() + (Nimi.SelLength() > 0 ? 1 : 0);
    pituus_ennen_ = static_cast<int>(Nimi.Text().size());
    korjaus_ = KeyCode == platform::vk::Back ? -1 : 0;
  };
  Nimi.MouseUp = [this](int, int, float, float) {
    if (Nimi.SelLength() > 0) ++kohdistin_ennen_;
  };
  Nimi.KeyPress = [this](int& KeyAscii) {
    if (KeyAscii != platform::vk::Return) return;
    // Return is swallowed here, so the box does not handle it as a character too.
    KeyAscii = 0;
    Nimi_Enter();
  };
  Salasana.Change = [this] { Salasana_Change(); };
  Salasana.GotFocus = [this] { salasanassa_ = true; };
  Salasana.LostFocus = [this] {
    if (Kirjautumistila != 1) Otsikko(Tilan_otsikko());
  };
  Salasana.KeyPress = [this](int& KeyAscii) {
    if (KeyAscii != platform::vk::Return) return;
    KeyAscii = 0;
    Salasana_Enter();
  };
  // A click beside the boxes (the picture, the box's panel) leaves the
  // keyboard in the box the pupil was typing in.
  setKeyboardHolder([this]() -> platform::Control* { return salasanassa_ ? &Salasana : &Nimi; });
  for (int i = 0; i < 3; ++i) Ch_taso(i).Click = [this, i] { Ch_taso_Click(i); };
}

// A path that cannot be formed or looked up counts as no file, so an odd name never throws out of
// a Change handler.
bool FA::Oppilastiedosto_olemassa(const QString& nimi) const {
  try {
    return YLEISET::Tiedosto_olemassa(MODULE1::Oppilastiedoston_polku(nimi));
  } catch (...) {
    return false;
  }
}

void FA::Nimi_Change() {
  const QString teksti = Nimi.Text();
  const QString siisti = mKirjautuminen::Siistitty_nimi(teksti);
  if (siisti != teksti) {
    // The caret where the edit left it: one on when the text grew by one,
    // one back after Backspace.
    int kohta = kohdistin_ennen_ + korjaus_;
    if (teksti.size() == pituus_ennen_ + 1) ++kohta;
    kohta = std::clamp(kohta, 0, static_cast<int>(siisti.size()));
    Nimi.setText(siisti);
    Nimi.setSelStart(kohta);
    // The nested call has already set the buttons for the tidied name.
    return;
  }
  const bool olemassa = !teksti.isEmpty() && Oppilastiedosto_olemassa(teksti);
  // In mode 1 a typed name alone does not open OK; the password must match first, unless the
  // window takes a name only. In modes 2 and 3 OK needs a name that has no pupil file yet.
  Oppilas_OK.setEnabled(((teksti.isEmpty() || Kirjautumistila != 1) && !olemassa) || Vain_nimi());
  Uusi.setEnabled(!olemassa);
  if (Kirjautumistila == 1) {
    // Clearing a filled password box runs Salasana_Change, which also sets OK.
    Salasana.setText(QString());
    Muuta.setEnabled(false);
    // Without a password no pupil's own levels stand (also where the
    // window takes a name only, and the box was empty already).
    Palauta_tasot();
  } else if (Kirjautumistila == 2) {
    Tiedot_muuttuneet = true;
  }
  if (Nimi.Text().isEmpty() && Salasana.Text().isEmpty()) Oppilas_OK.setEnabled(true);
  pituus_ennen_ = static_cast<int>(Nimi.Text().size());
  kohdistin_ennen_ = Nimi.SelStart();
  korjaus_ = 0;
}

void FA::Nimi_LostFocus() {
  if (Kirjautumistila != 1 || Nimi.Text().isEmpty() || !Oppilastiedosto_olemassa(Nimi.Text())) return;
  // Loads the record that Salasana_Change compares with, so a password can match only after the
  // name box has been left. Modes 2 and 3 return above and keep the record being edited.
  MODULE1::Lue_oppilas(MODULE1::Oppilastiedoston_polku(Nimi.Text()));
  if (MODULE1::Nykyinen_oppilas.Nimi.trimmed() != Nimi.Text().trimmed() && vioittunut_kerrottu_ != Nimi.Text()) {
    // Marked before the message opens, so another loss of focus meanwhile does not repeat it.
    vioittunut_kerrottu_ = Nimi.Text();
    const QString rv = GLOBAL::Rivinvaihto;
    platform::MsgBox(QStringLiteral("Virhe käyttäjärekisterissä.") + rv + rv + QStringLiteral("Käyttäjätunnuksen \"") +
                         Nimi.Text().left(25) + QStringLiteral("\" tiedoissa on virhe.") + rv + rv +
                         QStringLiteral("Ota yhteys tukihenkilöön!"),
                     platform::msgbox::OkOnly);
  }
}

void FA::Salasana_Change() {
  const QString teksti = Salasana.Text();
  // Passwords are handled in capitals. The nested call does the checking, and this one only puts
  // the caret at the end.
  if (!Nimi.Text().isEmpty() && teksti != teksti.toUpper()) {
    Salasana.setText(teksti.toUpper());
    Salasana.setSelStart(static_cast<int>(teksti.size()));
    return;
  }
  if (Kirjautumistila == 1) {
    Muuta.setEnabled(false);
    const auto& o = MODULE1::Nykyinen_oppilas;
    // The name is compared as well, because the record in memory may still be another pupil's.
    const bool oikea = MODULE1::Kiinteä(o.Nimi, MODULE1::Nimen_pituus) ==
                           MODULE1::Kiinteä(Nimi.Text(), MODULE1::Nimen_pituus) &&
                       !Nimi.Text().isEmpty() && mKirjautuminen::Salasana_täsmää(o.Salasana, teksti);
    if (oikea) {
      Muuta.setEnabled(true);
      Oppilas_OK.setEnabled(true);
      // Kept at the first match only; a later match would otherwise store the pupil's own levels
      // as the ones to bring back.
      if (!tasot_ennen_) tasot_ennen_ = Tasot();
      for (int i = 0; i < 3; ++i)
        Ch_taso(i).setValue(MODULE1::Lue_asetusmerkki(static_cast<std::int16_t>(i + 1)) != 0 ? 1 : 0);
    } else {
      Oppilas_OK.setEnabled(false);
      Palauta_tasot();
    }
  } else {
    Salasana_muuttunut = true;
    Tiedot_muuttuneet = true;
  }
  if (Nimi.Text().isEmpty()) {
    // A password cannot stand without a name.
    if (!teksti.isEmpty()) Salasana.setText(QString());
    Salasana_muuttunut = false;
  } else {
    Salasana.setSelStart(static_cast<int>(Salasana.Text().size()));
  }
  // A new first entry voids any earlier repeat, so the two texts compared later belong together.
  if (Salasanavaihe == 1) {
    Annettu_salasana = Salasana.Text();
    Toistettu_salasana.clear();
  } else {
    Toistettu_salasana = Salasana.Text();
  }
  if (Nimi.Text().isEmpty() && Salasana.Text().isEmpty()) Oppilas_OK.setEnabled(true);
}

void FA::Ch_taso_Click(int Index) {
  auto& c = Ch_taso(Index);
  c.setForeColor(c.Value() == 1 ? Vihreä : 0);
  // With no level ticked, all are ticked, and the loop below then clears those beyond the edition.
  // In edition "1", unticking box 0 therefore leaves just box 0 ticked.
  if (Ch_taso(0).Value() == 0 && Ch_taso(1).Value() == 0 && Ch_taso(2).Value() == 0)
    for (int i = 0; i < 3; ++i) Ch_taso(i).setValue(1);
  for (int i = 1; i < 3; ++i) {
    if (!Ohi_painoksen(i)) continue;
    if (Ch_taso(i).Value() != 0) Ch_taso(i).setValue(0);
    // Set after the value, since the nested click has coloured the box as an ordinary one.
    Ch_taso(i).setForeColor(Harmaa);
  }
}

// Edition "1" rules out levels 1 and 2, "3" rules out none, and any other value rules out level 2
// only.
bool FA::Ohi_painoksen(int taso) {
  return (taso == 1 && GLOBAL::Tuotetaso == u"1") || (taso == 2 && GLOBAL::Tuotetaso != u"3");
}

// Gives "100" for edition "1", "110" for "2" and "111" for "3".
QString FA::Aloituksen_tasot() {
  QString t;
  for (int i = 0; i < 3; ++i) t += Ohi_painoksen(i) ? u'0' : u'1';
  return t;
}

// Needs at least three characters, one for each box in order; anything but '1' unticks.
void FA::Aseta_tasot(const QString& tasot) {
  for (int i = 0; i < 3; ++i) Ch_taso(i).setValue(tasot.at(i) == u'1' ? 1 : 0);
}

void FA::Palauta_tasot() {
  if (!tasot_ennen_) return;
  const QString tasot = *tasot_ennen_;
  // Forgotten once used, so a second call changes nothing and the next match stores the levels
  // afresh.
  tasot_ennen_.reset();
  Aseta_tasot(tasot);
}

// Return does what the button states allow: log in without a name, log in, start a new pupil, or
// go on to the password box when the name has a file but OK is still closed.
void FA::Nimi_Enter() {
  const bool nimi = !Nimi.Text().isEmpty();
  if (!nimi && Salasana.Text().isEmpty()) {
    Oppilas_OK_Click();
  } else if ((nimi && Oppilas_OK.Enabled() && !Uusi.Enabled()) || Vain_nimi()) {
    Oppilas_OK_Click();
  } else if (nimi && Uusi.Visible() && Uusi.Enabled()) {
    Uusi_Click();
  } else if (nimi && Uusi.Visible()) {
    Salasana.SetFocus();
  }
}

// With both boxes filled, a wrong password for an existing pupil leaves OK and Uusi disabled, so
// Return does nothing. With either box empty it only moves to OK, and logging in takes one more
// key.
void FA::Salasana_Enter() {
  if (!Nimi.Text().isEmpty() && !Salasana.Text().isEmpty()) {
    if (Oppilas_OK.Enabled())
      Oppilas_OK_Click();
    else if (Uusi.Enabled() && Uusi.Visible())
      Uusi_Click();
  } else if (Oppilas_OK.Enabled()) {
    Oppilas_OK.SetFocus();
  }
}
