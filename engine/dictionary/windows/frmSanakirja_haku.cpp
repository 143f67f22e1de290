// The dictionary window's search boxes and keys: typing searches, a text
// that no word begins with loses its last character, entering a box makes
// its side the searched one, the arrows scroll the list beyond its rows,
// F3 switches side, F5 plays, Esc closes, Ctrl letters type ß, ç and œ.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/windows/frmSanakirja.h"

#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"

#include <QCursor>

namespace {

// Turns edits, clicks and keys into searches and row choices. A Change handler asks Kirjoitettu
// whether the text is to be searched, and the search method then fills its list from the rows
// mSanakirja has found. The white background of a box is the record of which side is searched, and
// the other handlers read it from there. The Ohita flags are 1 while the code itself sets a text,
// so that this is not taken for typing. The arrows step within the list and at its ends run the
// same search methods with Nuolihaku set, choosing the row themselves afterwards.
constexpr int Enter = 13, Esc = 27, Ylös = 38, Alas = 40, F3 = 114, F5 = 116;

}  // namespace

void frmSanakirja::Kytke_tapahtumat() {
  Suomalainen_teksti.Change = [this] { Suomalainen_teksti_Change(); };
  Englantilainen_teksti.Change = [this] { Englantilainen_teksti_Change(); };
  Suomalainen_teksti.GotFocus = [this] { Suomalainen_teksti_GotFocus(); };
  Englantilainen_teksti.GotFocus = [this] { Englantilainen_teksti_GotFocus(); };
  // Enter empties the box; nothing else is swallowed.
  for (platform::TextBox* laatikko : {&Suomalainen_teksti, &Englantilainen_teksti}) {
    // The pointer is captured by value, so each box keeps its own handler target after the loop
    // ends.
    laatikko->KeyPress = [laatikko](int& KeyAscii) {
      if (KeyAscii != Enter) return;
      KeyAscii = 0;
      laatikko->setText({});
    };
  }
  // A click on the other side's list picks a translation row, whether or
  // not the window system moved the focus first.
  Lista_suomi.Click = [this] {
    if (Lista_suomi.ListIndex() == -1) return;
    // When the foreign side is searched, this list holds translations, so the click goes to the
    // translation row handling instead of showing a new entry.
    if (!Suomi_haettavana()) return Lista_suomi_GotFocus();
    Käynnistä_näyttö();
    Näytä_suomenkielinen_sana();
    Lopeta_näyttö();
  };
  Lista_englanti.Click = [this] {
    if (Lista_englanti.ListIndex() == -1) return;
    if (!Vieras_haettavana()) return Lista_englanti_GotFocus();
    Käynnistä_näyttö();
    Näytä_vieras_sana();
    Lopeta_näyttö();
  };
  Lista_suomi.GotFocus = [this] { Lista_suomi_GotFocus(); };
  Lista_englanti.GotFocus = [this] { Lista_englanti_GotFocus(); };
  Lista_suomi.DblClick = [this] {
    // With the Finnish side searched, 0 plays every clip of the entry's sound list.
    if (Englantilainen_teksti.BackColor() != Valkoinen) Soita_sanan_äänet(0);
  };
  Lista_englanti.DblClick = [this] {
    // Only the clip at index 1 is played on the foreign side, hence the test for more than one
    // element.
    if (Suomalainen_teksti.BackColor() != Valkoinen && Näytetty.Äänilista.size() > 1)
      Soita_sanan_äänet(Näytetty.Äänilista[1]);
  };
  NappiKello.Timer = [this] { NappiKello_Timer(); };
  Kuvakello.Timer = [this] { Kuvakello_Timer(); };
  SKinfo.LinkClick = [this](int, int, const QString& Data) { Perusmuotoon(Data); };
  // FieldHover and MouseMove share the last pointer position. Repeated events at one spot are
  // dropped, and when the hover comes first, a move at the same spot does not wipe the link's tip.
  SKinfo.FieldHover = [this](int, int&) {
    const QPoint paikka = QCursor::pos();
    if (Viimeisin_osoitinpaikka == paikka) return;
    Viimeisin_osoitinpaikka = paikka;
    Työkaluvihje_inforiville(Inforivin_vihje);
  };
  SKinfo.MouseMove = [this](int, int, float, float) {
    const QPoint paikka = QCursor::pos();
    if (Viimeisin_osoitinpaikka == paikka) return;
    Viimeisin_osoitinpaikka = paikka;
    Työkaluvihje_inforiville({});
  };
  // Keys are zeroed so that the info line cannot be edited.
  SKinfo.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
  SKinfo.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
  Kytke_painikkeet();
}

// --- Side switch ------------------------------------------------------------

void frmSanakirja::Pudota_näytetty(bool suomi) {
  if (suomi) SKinfo.document().clear();
  Kuva.setPicture(QImage());
  Picture1.setVisible(false);
  Kuvakello.setEnabled(false);
  NappiKello.setEnabled(false);
  if (!suomi) SKinfo.document().clear();
  // Both flags are up while the boxes are emptied, so their Change handlers start no search.
  Ohita_koti_muutos = 1;
  Ohita_vieras_muutos = 1;
  Suomalainen_teksti.setText({});
  if (suomi) Englantilainen_teksti.setText({});
  Ohita_koti_muutos = 0;
  Ohita_vieras_muutos = 0;
  Lista_suomi.Clear();
  Lista_englanti.Clear();
}

// Box X becomes the searched side; when it was the other side until now,
// the shown entry goes.
void frmSanakirja::Vaihda_puolta(platform::TextBox& x, platform::TextBox& y, std::int16_t& ohita_y, bool suomi) {
  // Until something has been shown, focus events must not switch sides, or they would empty the
  // boxes while the window is being opened.
  if (!Tieto_näytetty) return;
  // The old colour tells a real switch from focus returning to the same side: grey before means
  // the entry is dropped, white before means it stays.
  Edellinen_taustaväri = x.BackColor();
  x.setBackColor(Valkoinen);
  y.setBackColor(Harmaa);
  ohita_y = 1;
  y.setText({});
  ohita_y = 0;
  if (x.BackColor() != Edellinen_taustaväri) Pudota_näytetty(suomi);
}

void frmSanakirja::Suomalainen_teksti_GotFocus() {
  Vaihda_puolta(Suomalainen_teksti, Englantilainen_teksti, Ohita_vieras_muutos, true);
}

void frmSanakirja::Englantilainen_teksti_GotFocus() {
  Vaihda_puolta(Englantilainen_teksti, Suomalainen_teksti, Ohita_koti_muutos, false);
}

// --- Typing -------------------------------------------------------------------

// Typing in a box makes its side the searched one and searches; an emptied
// box keeps the lists, a single space searches nothing.
bool frmSanakirja::Kirjoitettu(platform::TextBox& oma, platform::TextBox& toinen, std::int16_t ohita) {
  // Tested before the flag, so a text emptied by the code also sets Tieto_näytetty.
  if (oma.Text().isEmpty()) {
    Tieto_näytetty = true;
    return false;
  }
  // A text set by the code returns here, before the colours are touched.
  if (ohita == 1) return false;
  oma.setBackColor(Valkoinen);
  toinen.setBackColor(Harmaa);
  return oma.Text() != u" ";
}

void frmSanakirja::Suomalainen_teksti_Change() {
  const bool haetaan = Kirjoitettu(Suomalainen_teksti, Englantilainen_teksti, Ohita_koti_muutos);
  // Tested again because a false from Kirjoitettu also covers the single space, which still
  // empties the foreign box below.
  if (Suomalainen_teksti.Text().isEmpty() || Ohita_koti_muutos == 1) return;
  Ohita_vieras_muutos = 1;
  Englantilainen_teksti.setText({});
  Ohita_vieras_muutos = 0;
  if (!haetaan) return;
  QString haku = Suomalainen_teksti.Text();
  hae_koti_sanastosta(haku);
}

void frmSanakirja::Englantilainen_teksti_Change() {
  if (!Kirjoitettu(Englantilainen_teksti, Suomalainen_teksti, Ohita_vieras_muutos)) return;
  QString haku = Englantilainen_teksti.Text();
  hae_vieras_sanastosta(haku, true);
}

// A text that starts no word loses its last character; the box's change
// then searches again with the shorter text.
namespace {
// The flag keeps setText from searching through the event; the caller then runs the Change handler
// itself, once. If neither "taxx" nor "tax" is found, the text becomes "tax" and then "ta". The
// repetition ends at a match or at an empty box, which is not searched.
void Lyhennä(platform::TextBox& laatikko, std::int16_t& ohita) {
  ohita = 1;
  QString teksti = laatikko.Text();
  if (!teksti.isEmpty()) teksti.chop(1);
  laatikko.setText(teksti);
  laatikko.setSelStart(static_cast<int>(teksti.size()));
  ohita = 0;
}
}  // namespace

void frmSanakirja::hae_koti_sanastosta(QString& HakuSana) {
  if (!mSanakirja::Hae_koti_sanastosta(HakuSana)) {
    Lyhennä(Suomalainen_teksti, Ohita_koti_muutos);
    Suomalainen_teksti_Change();
    Suomalainen_teksti.Refresh();
    return;
  }
  Lista_suomi.Clear();
  for (const QString& rivi : mSanakirja::Kotilistan_rivit()) Lista_suomi.AddItem(rivi);
  // After an arrow search the row is chosen by Form_KeyDown, since it may be the last one and not
  // the first.
  if (!Nuolihaku && Lista_suomi.ListCount() > 0) Lista_suomi.setListIndex(0);
}

void frmSanakirja::hae_vieras_sanastosta(QString& HakuSana, bool hypätäänkö_taivutetuissa) {
  // Each foreign search withdraws the return button, so a caller that wants it must turn it on
  // after the search.
  if (Paluu_käytössä) {
    Paluu_käytössä = false;
    Piirrä_painikkeet();
  }
  if (!mSanakirja::Hae_vieras_sanastosta(HakuSana, {hypätäänkö_taivutetuissa, Nuolihaku, Alaspäin})) {
    Lyhennä(Englantilainen_teksti, Ohita_vieras_muutos);
    Englantilainen_teksti_Change();
    Englantilainen_teksti.Refresh();
    return;
  }
  Lista_englanti.Clear();
  for (const QString& rivi : mSanakirja::Vieraslistan_rivit()) Lista_englanti.AddItem(rivi);
  if (!Nuolihaku && Lista_englanti.ListCount() > 0) Lista_englanti.setListIndex(0);
}

// --- Keys ---------------------------------------------------------------------

void frmSanakirja::Form_KeyDown(int& KeyCode, int Shift) {
  using mSanakirja::Näkyvät_rivit;
  using mSanakirja::Vierassanat;
  // Cleared at every key, so that typing after an arrow search chooses the first row again.
  Nuolihaku = false;
  const bool suomi = Suomi_haettavana(), vieras = Vieras_haettavana();
  // Gives 0 for a place outside the table, so callers can ask for any row. List row i is read at
  // place i + 1, and place 0 is the entry above the first row.
  auto R = [](int k) { return k >= 0 && k < mSanakirja::Näkyviä_paikkoja ? Näkyvät_rivit[std::size_t(k)] : std::int16_t(0); };
  auto Sana = [](int e) -> const VierassanaTietue& { return mSanakirja::Vierassana(e > 0 ? e : -1); };
  platform::TextBox& oma = suomi ? Suomalainen_teksti : Englantilainen_teksti;

  if (KeyCode == Alas || KeyCode == Ylös) {
    // From a list or another control, the first arrow press only returns to the searched box, with
    // the caret at the end.
    if (!dynamic_cast<platform::TextBox*>(ActiveControl())) {
      oma.SetFocus();
      oma.setSelStart(static_cast<int>(oma.Text().size()));
      return;
    }
    oma.setSelStart(static_cast<int>(oma.Text().size()));
  }
  if (KeyCode == Alas) {
    Alaspäin = true;
    Nuolihaku = true;
    if (suomi && Lista_suomi.ListCount() > 0 && Lista_suomi.ListIndex() < Lista_suomi.ListCount() - 1) {
      Lista_suomi.setListIndex(Lista_suomi.ListIndex() + 1);
    } else if (suomi && Lista_suomi.ListCount() > 0) {
      if (mSanakirja::Onko_viimeinen(R(Lista_suomi.ListIndex() + 1))) return;
      // At the bottom the search starts from the second visible row's word, which moves the list
      // on by one; the last row is then chosen.
      QString haku = Sana(R(2)).Suomennos.trimmed();
      hae_koti_sanastosta(haku);
      Lista_suomi.setListIndex(Lista_suomi.ListCount() - 1);
    } else if (vieras && Lista_englanti.ListCount() > 0 &&
               Lista_englanti.ListIndex() < Lista_englanti.ListCount() - 1) {
      Lista_englanti.setListIndex(Lista_englanti.ListIndex() + 1);
    } else if (vieras && Lista_englanti.ListCount() > 0) {
      // Nothing to scroll to when place 13 is empty, or when the last row is near the end of the
      // table: with 100 entries, the list stops at entry 98.
      if (R(13) == 0 || R(Lista_englanti.ListCount()) >= static_cast<int>(Vierassanat.size()) - 2) return;
      QString haku = Sana(R(2)).Sana.trimmed();
      hae_vieras_sanastosta(haku, false);
      Lista_englanti.setListIndex(Lista_englanti.ListCount() - 1);
    }
  }
  if (KeyCode == Ylös) {
    Alaspäin = false;
    if (suomi && Lista_suomi.ListIndex() > 0) {
      Lista_suomi.setListIndex(Lista_suomi.ListIndex() - 1);
      // Zeroed when the key has been used, so the text box does not also act on it.
      KeyCode = 0;
    } else if (suomi && Lista_suomi.ListIndex() == 0 && !mSanakirja::Onko_ensimmäinen(mSanakirja::Ensimmäinen_osuma)) {
      Nuolihaku = true;
      // Place 0 lies just above the list, so searching from it brings one earlier row into view.
      QString haku = Sana(R(0)).Suomennos.trimmed();
      hae_koti_sanastosta(haku);
      Lista_suomi.setListIndex(0);
      KeyCode = 0;
    } else if (vieras && Lista_englanti.ListIndex() > 0) {
      Lista_englanti.setListIndex(Lista_englanti.ListIndex() - 1);
      KeyCode = 0;
    } else if (vieras && Lista_englanti.ListIndex() == 0 && mSanakirja::Ensimmäinen_osuma > 1) {
      Nuolihaku = true;
      QString haku = Sana(R(0)).Sana.trimmed();
      hae_vieras_sanastosta(haku, false);
      Lista_englanti.setListIndex(0);
      KeyCode = 0;
    }
  }
  if (KeyCode == F3) {
    if (vieras) Suomalainen_teksti.SetFocus();
    else Englantilainen_teksti.SetFocus();
    // The focus handler switches the side even where the window system
    // delivers no focus event (an inactive window).
    if (vieras) Suomalainen_teksti_GotFocus();
    else Englantilainen_teksti_GotFocus();
  }
  if (KeyCode == Esc) {
    platform::forms::Unload(*this);
    // The window has been unloaded, so nothing below may use its controls.
    return;
  }
  if (KeyCode == F5 && (Lista_suomi.ListCount() > 0 || Lista_englanti.ListCount() > 0)) {
    if (Vieras_haettavana() && !Suomi_haettavana()) {
      if (Näytetty.Äänilista.size() > 1) Soita_sanan_äänet(Näytetty.Äänilista[1]);
    } else if (Suomi_haettavana() && !Vieras_haettavana()) {
      Soita_sanan_äänet(0);
    }
  }
  // A letter left waiting by an earlier key is dropped here, so it cannot replace a later
  // character.
  Merkki_odottaa = false;
  if ((Shift & platform::shiftbit::Ctrl) != 0) {
    const bool shift = (Shift & platform::shiftbit::Shift) != 0;
    const bool caps = platform::capsLockOn();
    // With Caps Lock on, Shift gives the small letter.
    const bool pieni = caps ? shift : !shift;
    // The codes are those of Windows-1252. Ctrl+C gives 231 (ç) and Ctrl+Shift+C gives 199 (Ç),
    // the other way round with Caps Lock on; ß has one code for both.
    if (KeyCode == 'S') Odottava_merkki = 223, Merkki_odottaa = true;
    else if (KeyCode == 'C') Odottava_merkki = pieni ? 231 : 199, Merkki_odottaa = true;
    else if (KeyCode == 'O') Odottava_merkki = pieni ? 156 : 140, Merkki_odottaa = true;
  }
}

// Puts the letter chosen in Form_KeyDown in place of the character the key produced, once.
void frmSanakirja::Form_KeyPress(int& KeyAscii) {
  if (Merkki_odottaa) KeyAscii = Odottava_merkki;
  Merkki_odottaa = false;
}
