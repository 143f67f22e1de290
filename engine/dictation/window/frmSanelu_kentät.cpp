// The dictation window's events: typing, focus and the mouse in the answer
// fields, the speaker buttons, the feedback boxes and the enlarged speaker
// picture, and the word popup of a field.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/dictation/window/frmSanelu.h"

#include "engine/dictation/mSanelu.h"
#include "engine/shell/mSendMessage.h"
#include "platform/forms/keycodes.h"

#include <cmath>

namespace palvelut = Harjoitusikkunan_palvelut;

void frmSanelu::Kytke_tapahtumat() {
  Teksti.Wire = [this](int k, platform::RichTextControl& kenttä) { Kytke_kenttä(k, kenttä); };
  Kytke_kenttä(0, Teksti(0));
  Teksti.GotFocus = [this](int k) { Teksti_GotFocus(k); };
  Teksti.KeyDown = [this](int k, int& koodi, int tila) { Teksti_KeyDown(k, koodi, tila); };
  Teksti.KeyPress = [this](int k, int& merkki) { Teksti_KeyPress(k, merkki); };
  Teksti.MouseDown = [this](int k, int b, int s, float x, float y) { Teksti_MouseDown(k, b, s, x, y); };
  Teksti.MouseUp = [this](int k, int b, int s, float x, float y) { Teksti_MouseUp(k, b, s, x, y); };
  Teksti.MouseMove = [this](int k, int, int, float, float) { Näytä_INFO(k); };
  Kaiutin.Click = [this](int k) { Kaiutin_Click(k); };
  Kaiutin.MouseMove = [this](int k, int, int, float, float) { Näytä_INFO(k); };
  Palaute.MouseDown = [this](int k, int b, int s, float x, float y) { Palaute_MouseDown(k, b, s, x, y); };
  Valintakuva.MouseDown = [this](int b, int s, float x, float y) { Valintakuva_MouseDown(b, s, x, y); };
  Valintakuva.MouseMove = [this](int b, int s, float x, float y) { Valintakuva_MouseMove(b, s, x, y); };
  Paneeli.MouseMove = [this](int b, int s, float x, float y) { Paneeli_MouseMove(b, s, x, y); };
  TimerFocus.Timer = [this] { TimerFocus_Timer(); };
}

void frmSanelu::Kytke_kenttä(int k, platform::RichTextControl& kenttä) {
  kenttä.Change = [this, k] { Teksti_Change(k); };
}

void frmSanelu::Kytke_valikot() {
  mnuPOPUP_Sana_Koppiaiheet.Add(QStringLiteral("koppi1"));
  mnuPOPUP_Sana_Kuuntele.Click = [this] { ppKuuntelu(); };
  mnuPOPUP_Sana_Sanakirja.Click = [this] { ppSanakirja(); };
  mnuPOPUP_Sana_Apunäyttö.Click = [this] { ppApunäyttö(); };
  mnuPOPUP_Sana_Koppiaiheet.ItemClick = [this](int i) {
    mSendMessage::Lähetä_komento(6, QStringLiteral("frmSanelu"), mnuPOPUP_Sana_Koppiaiheet.item(i).Tag);
  };
  // Unlike the matching window's, the exercise's topics do not show the
  // textbook again.
  Kielioppiaiheet.Tehtävän_aihe_valittu = [this](const QString& aihe) { mSendMessage::Lähetä_komento(6, Name(), aihe); };
  Kielioppiaiheet.Kohdan_aihe_valittu = [this](const QString& aihe) { mSendMessage::Lähetä_komento(6, Name(), aihe); };
  Kielioppiaiheet.Sisällysluettelo_valittu = [this] { mSendMessage::Lähetä_komento(16, Name(), QString()); };
}

void frmSanelu::Teksti_Change(int Index) {
  if (Teksti.exists(Index)) Peli.Teksti_muuttui(Index, Teksti(Index).document().Text());
}

void frmSanelu::Teksti_GotFocus(int Index) {
  Fokuksen_saanut = Index;
  Napsautus.Fokus(Index);
  Valinta(0).Refresh();
  Valinta(1).Refresh();
  Valinta(0).Container().Refresh();
  Valinta(1).Container().Refresh();
  Peli.Kenttä_sai_fokuksen(Index);
}

void frmSanelu::Teksti_KeyDown(int Index, int& KeyCode, int Shift) {
  if (!Visible() || !Teksti.exists(Index)) return;
  // Typing after a coloured result is black. An old answer shown selected
  // keeps its marks until a letter replaces it (below).
  platform::RichTextControl& kenttä = Teksti(Index);
  if (kenttä.EditMode() == 0 && kenttä.document().selLength() == 0) kenttä.document().formatSelection({.color = 0});
  Peli.Näppäin_alas(Index, KeyCode, Shift, platform::capsLockOn());
}

void frmSanelu::Teksti_KeyPress(int Index, int& KeyAscii) {
  if (!Visible()) return;
  Peli.Merkki_painettu(Index, KeyAscii);
  // A letter over a selection (an old answer) replaces it in black.
  if (KeyAscii == 0 || !Teksti.exists(Index)) return;
  platform::RichTextControl& kenttä = Teksti(Index);
  if (kenttä.EditMode() == 0 && kenttä.document().selLength() > 0) kenttä.document().formatSelection({.color = 0});
}

void frmSanelu::Teksti_MouseDown(int Index, int Button, int, float X, float Y) {
  Napsautus.Painettu(Index, Button,
                     Peli.Vanha_vastaus(Index) && Teksti.exists(Index) && Teksti(Index).document().selLength() > 0);
  Hiiri_X = static_cast<std::int32_t>(std::nearbyint(X));
  Hiiri_Y = static_cast<std::int32_t>(std::nearbyint(Y));
  Hakusana.clear();
  Hakusana2.clear();
  if (Button == 1) {
    // The focus that follows plays the new field's sound.
    if (Index != Peli.Nykyinen_kohta) Lopeta_äänet();
    return;
  }
  if (Button != 2 || !Kentät_käytössä()) return;
  Anna_fokus(Index);
  if (Peli.Valmis(Index) && static_cast<std::size_t>(Index) < mSanelu::Sanelurivit.size()) {
    Hakusana = mSanelu::Sanelurivit[static_cast<std::size_t>(Index)].Suomennos;
    Hakusana2.clear();
  }
  Näytä_sanavalikko(Index, true);
}

// The click that brought the focus into a field with an old answer, or
// that came on it shown selected, shows that answer selected, as the other
// ways into the field do.
void frmSanelu::Teksti_MouseUp(int Index, int Button, int, float, float) {
  if (Napsautus.Vapautettu(Index, Button) && Peli.Vanha_vastaus(Index) && Teksti.exists(Index) &&
      Teksti(Index).document().selLength() == 0)
    Valitse_vastaus(Index);
}

void frmSanelu::Kaiutin_Click(int Index) {
  // Nothing while Enter is checked, or before the fields can take the
  // focus.
  if (Peli.Tarkistus_käynnissä || !Kentät_käytössä() || !Teksti.exists(Index)) return;
  const bool oli_nykyinen = Index == Peli.Nykyinen_kohta;
  Peli.Nykyinen_kohta = Index;
  if (!Kehykset_kentällä(Index)) {
    Anna_fokus(Index);
    Sijoita_valintakehykset(Index);
    if (oli_nykyinen) {
      Lopeta_äänet();
      ppKuuntelu();
    }
  }
  Näytä_INFO(Index);
}

void frmSanelu::Palaute_MouseDown(int Index, int, int, float, float) {
  if (Peli.Valmis(Index)) Peli.Soita_kohdan_ääni(Index, 1);
}

void frmSanelu::Valintakuva_MouseDown(int Button, int, float, float) {
  if (Button == 1) {
    Kaiutin_Click(Peli.Nykyinen_kohta);
    return;
  }
  if (!Kentät_käytössä()) return;
  const int k = Peli.Nykyinen_kohta;
  Anna_fokus(k);
  if (Peli.Valmis(k) && static_cast<std::size_t>(k) < mSanelu::Sanelurivit.size()) {
    Hakusana = mSanelu::Sanelurivit[static_cast<std::size_t>(k)].Suomennos;
    Hakusana2.clear();
  }
  Näytä_sanavalikko(k, false);
}

void frmSanelu::Valintakuva_MouseMove(int, int, float, float) { Näytä_INFO(Valintakuva.Tag().toInt()); }

void frmSanelu::Paneeli_MouseMove(int, int, float, float) { AsetaINFO(); }

void frmSanelu::Näytä_sanavalikko(int k, bool varalla_tehtävän_aiheet) {
  Kielioppiaihevalikko::Tyhjennä(mnuPOPUP_Sana_Koppiaiheet);
  if (const SanelukohtaTietue* kohta = Kohta(k)) {
    const auto& omat = kohta->Aiheet;
    const bool ei_omia = omat.Alkiot.empty() || omat.Alkiot.front().Teksti1.isEmpty();
    // An item without topics of its own lists the exercise's.
    if (varalla_tehtävän_aiheet && ei_omia)
      Kielioppiaihevalikko::Täytä(mnuPOPUP_Sana_Koppiaiheet, mSanelu::Harjoituksen_aiheet, -1);
    else
      Kielioppiaihevalikko::Täytä(mnuPOPUP_Sana_Koppiaiheet, omat, mSanelu::Sanelurivit[std::size_t(k)].Kohta);
  }
  using namespace palvelut::Painike;
  mnuPOPUP_Sana_Kuuntele.setVisible(palvelut::Painike_käytössä(Kuuntelu));
  mnuPOPUP_Sana_Koppiaiheet.setVisible(palvelut::Painike_käytössä(Tarmelo));
  mnuPOPUP_Sana_Sanakirja.setVisible(palvelut::Painike_käytössä(Sanakirja));
  mnuPOPUP_Sana_Apunäyttö.setVisible(palvelut::Painike_käytössä(Apunäyttö));
  platform::PopupMenu(mnuPOPUP_Sana);
}
