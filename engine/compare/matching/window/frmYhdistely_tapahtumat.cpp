// The matching window's labels: presses, drags, drops and double-clicks
// forwarded to the model, the labels painted from it, the hover texts and
// the popups of the word and sentence labels.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/frmYhdistely.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"

#include <cmath>

namespace palvelut = Harjoitusikkunan_palvelut;

namespace {

// Turns mouse events on the word and sentence labels into calls on Peli and repaints the labels
// from its state with Näytä_tila. A press stores the mouse position, lets the model decide, and
// then plays a sound or opens a popup if the model asks for it; the popup finds the pressed word
// from the stored position through Anna_Sana. A drag starts on a word label and ends in a drop on
// a sentence. Kytke_valikot has to run before the popups are used, because it adds the first
// submenu entries that are reused at each filling.
std::int32_t Kokonaisluvuksi(float arvo) { return static_cast<std::int32_t>(std::nearbyint(arvo)); }

std::int32_t Väri(Yhdistelyväri väri) { return static_cast<std::int32_t>(Värisarjan_väri(väri)); }

}  // namespace

void frmYhdistely::Kytke_valikot() {
  // Gives each submenu its entry 0. Täytä_sanalista writes over that one and loads further entries
  // only from the second word on.
  mnuPOPUP_Lause_Sanakirja.Add(QStringLiteral("sana1"));
  mnuPOPUP_Lause_Koppiaiheet.Add(QStringLiteral("koppi1"));
  mnuPOPUP_Sana_Sanakirja.Add(QStringLiteral("sana1"));
  mnuPOPUP_Sana_Koppiaiheet.Add(QStringLiteral("koppi1"));

  mnuPOPUP_Lause_Kuuntele.Click = [this] { ppKuuntelu(); };
  mnuPOPUP_Sana_Kuuntele.Click = [this] { ppKuuntelu(); };
  mnuPOPUP_Lause_Apunäyttö.Click = [this] { ppApunäyttö(); };
  mnuPOPUP_Sana_Apunäyttö.Click = [this] { ppApunäyttö(); };
  // The empty search word makes ppSanakirja look up the word under the last press.
  mnuPOPUP_Sana_Sanakirjaan.Click = [this] { ppSanakirja(QString()); };
  // The entry's caption is itself the search word, so whatever Täytä_sanalista writes there is
  // what gets looked up.
  mnuPOPUP_Lause_Sanakirja.ItemClick = [this](int i) { ppSanakirja(mnuPOPUP_Lause_Sanakirja.item(i).Caption()); };
  mnuPOPUP_Sana_Sanakirja.ItemClick = [this](int i) { ppSanakirja(mnuPOPUP_Sana_Sanakirja.item(i).Caption()); };
  // The labels' topic entries open the section without showing the
  // textbook again.
  const auto avaa = [](const QString& aihe) {
    mSendMessage::Lähetä_komento(6, QStringLiteral("frmYhdistely"), aihe);
  };
  // The topic is read from the entry's Tag, not from its caption.
  mnuPOPUP_Lause_Koppiaiheet.ItemClick = [this, avaa](int i) { avaa(mnuPOPUP_Lause_Koppiaiheet.item(i).Tag); };
  mnuPOPUP_Sana_Koppiaiheet.ItemClick = [this, avaa](int i) { avaa(mnuPOPUP_Sana_Koppiaiheet.item(i).Tag); };

  // A topic of the whole exercise sends a second command after the topic itself; a topic of a
  // single item sends only the first.
  Kielioppiaiheet.Tehtävän_aihe_valittu = [this](const QString& aihe) {
    mSendMessage::Lähetä_komento(6, Name(), aihe);
    mSendMessage::Lähetä_komento(10, Name(), QStringLiteral("true"));
  };
  Kielioppiaiheet.Kohdan_aihe_valittu = [this](const QString& aihe) { mSendMessage::Lähetä_komento(6, Name(), aihe); };
  Kielioppiaiheet.Sisällysluettelo_valittu = [this] { mSendMessage::Lähetä_komento(16, Name(), QString()); };
}

// Follows the pattern of the handlers below: the model changes first, then the labels are painted
// from it.
void frmYhdistely::Tarkista_pari(int sana, int lause) {
  Peli.Tarkista_pari(sana, lause);
  Näytä_tila();
}

// Can be called after any event, as it reads everything from Peli and changes a caption only when
// a solved sentence does not show its full text yet. Both loops stop at the first missing label.
// Unsolved sentences get only a colour here; their gapped text comes from Skaalaa_lauseet.
void frmYhdistely::Näytä_tila() {
  for (int k = 1; k <= Peli.Kohtien_lkm() && lblSana.exists(k); ++k) lblSana(k).setForeColor(Väri(Peli.Sanan_väri(k)));
  for (int s = 1; s <= Peli.Kohtien_lkm() && lblLause.exists(s); ++s) {
    platform::Label& lause = lblLause(s);
    const QString teksti = Peli.Lauseen_teksti(s);
    if (Peli.Lause_ratkaistu(s) && lause.Caption() != teksti) {
      // A solved sentence shows its whole text, its shadow too.
      lause.setVisible(false);
      lause.setCaption(teksti);
      if (lblLauseVarjo.exists(s)) {
        platform::Label& varjo = lblLauseVarjo(s);
        varjo.setCaption(teksti);
        varjo.setWordWrap(true);
        // The shadow keeps the sentence's width, so the longer text has the same room to wrap in.
        varjo.setWidth(lause.Width());
      }
      lause.setForeColor(Väri(Peli.Lauseen_väri(s)));
      lause.setVisible(true);
      continue;
    }
    lause.setForeColor(Väri(Peli.Lauseen_väri(s)));
  }
}

void frmYhdistely::lblSana_MouseDown(int Index, int Button, int, float X, float Y) {
  // Stored before anything else, because the popup opened further down calls Anna_Sana, which
  // compares these values with measured text widths.
  Hiiri_X = Kokonaisluvuksi(X);
  Hiiri_Y = Kokonaisluvuksi(Y);
  const Painalluksen_seuraus seuraus = Peli.Sana_painettu(Index, Button);
  // Painted before the sound or the popup, so the new selection is already visible when the menu
  // opens.
  Näytä_tila();
  if (seuraus == Painalluksen_seuraus::Kuuntele) ppKuuntelu();
  else if (seuraus == Painalluksen_seuraus::Sanavalikko) Näytä_sanavalikko(Index);
}

void frmYhdistely::lblSana_MouseMove(int Index, int Button, int, float, float) {
  // With no button down this is hovering and only hints are shown; with one down the move may
  // start a drag.
  if (Button == 0) {
    const Vihjetiedot v = Peli.Sanan_vihjeet(Index);
    const std::int16_t ratkaistu = palvelut::Lippu(v.Ratkaistu);
    if (lblSana.exists(Index))
      palvelut::Näytä_ohjeteksti(lblSana(Index), v.Vihje, ratkaistu, palvelut::Tosi, 0, 0);
    palvelut::Näytä_sanavihje(*this, v.Vastaus, v.Perusmuoto, v.Vihje, ratkaistu);
    return;
  }
  // The model decides whether the pressed word may move, so a solved or otherwise refused word
  // never reaches Drag. Drag(1) begins the drag, which ends in lblLause_DragDrop.
  if (!Peli.Sana_liikkuu_painettuna(Index)) return;
  Näytä_tila();
  lblSana(Index).Drag(1);
}

void frmYhdistely::lblSana_MouseUp(int Index, int Button, int, float, float) {
  // The word is voiced unless listening is switched off on the toolbar.
  Peli.Sana_vapautettu(Index, Button, palvelut::Painike_käytössä(palvelut::Painike::Kuuntelu));
}

void frmYhdistely::lblSana_DblClick(int Index) {
  Peli.Sana_kaksoisnapsautettu(Index);
  Näytä_tila();
}

void frmYhdistely::lblLause_MouseDown(int Index, int Button, int, float X, float Y) {
  Hiiri_X = Kokonaisluvuksi(X);
  Hiiri_Y = Kokonaisluvuksi(Y);
  const Painalluksen_seuraus seuraus = Peli.Lause_painettu(Index, Button);
  Näytä_tila();
  // Valikko_auki is up while the sentence popup is open, so a press arriving in that time does not
  // start the sound.
  if (seuraus == Painalluksen_seuraus::Kuuntele && !Valikko_auki) ppKuuntelu();
  else if (seuraus == Painalluksen_seuraus::Lausevalikko) Näytä_lausevalikko(Index);
}

void frmYhdistely::lblLause_MouseMove(int Index, int, int, float, float) {
  const Vihjetiedot v = Peli.Lauseen_vihjeet(Index);
  const std::int16_t ratkaistu = palvelut::Lippu(v.Ratkaistu);
  if (lblLause.exists(Index))
    palvelut::Näytä_ohjeteksti(lblLause(Index), v.Vihje, ratkaistu, 0, 0, 0);
  palvelut::Näytä_kohtavihje(*this, v.Vihje, ratkaistu, 0, 0);
}

// The dragged control is ignored: the model gets only the sentence and pairs it with the word it
// already holds.
void frmYhdistely::lblLause_DragDrop(int Index, platform::Control&, float, float) {
  Peli.Sana_pudotettu_lauseelle(Index);
  Näytä_tila();
}

void frmYhdistely::lblLause_DblClick(int Index) {
  Peli.Lause_kaksoisnapsautettu(Index);
  Näytä_tila();
}

void frmYhdistely::imgTaustakuva_Click() {
  Peli.Taustaa_napsautettu();
  Näytä_tila();
}

void frmYhdistely::imgTaustakuva_MouseMove(int Button, int Shift, float X, float Y) {
  // Leaving the bars for the panel ends a button's hover state.
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
  mVxPalkkiKoodi::Palkki_MouseMove(mVxPalkkiKoodi::Palkin_nimi, *this, Button, Shift, X, Y);
}

void frmYhdistely::PicTausta_MouseMove(int, int, float, float) { AsetaINFO(); }

void frmYhdistely::Täytä_sanalista(platform::Menu& lista, const QString& kuvateksti) {
  // Has to come before the loop, since Anna_Sana also updates Sanan_paikka, which is passed to
  // Valikon_sanat. It reads the selection in Peli, so the callers set that first.
  const QString sana = Anna_Sana();
  Kielioppiaihevalikko::Tyhjennä(lista);
  int j = 0;
  for (const Valikon_sana& kohta : Yhdistelypeli::Valikon_sanat(kuvateksti, sana, Sanan_paikka)) {
    // Entry 0 already exists and is reused, later ones are loaded: three words use item(0),
    // Load(1) and Load(2).
    platform::Menu& alkio = j > 0 ? lista.Load(j) : lista.item(0);
    alkio.setCaption(kohta.Teksti);
    alkio.setChecked(kohta.Valittu);
    alkio.setVisible(true);
    ++j;
  }
}

void frmYhdistely::Täytä_kohdan_aiheet(platform::Menu& lista, int kohta) {
  Kielioppiaihevalikko::Tyhjennä(lista);
  // The list is emptied before this check, so a number out of range leaves no topics from the
  // previous popup.
  if (kohta < 1 || static_cast<std::size_t>(kohta) >= mYhdistely::Yhdistelykohdat.size()) return;
  Kielioppiaihevalikko::Täytä(lista, mYhdistely::Yhdistelykohdat[static_cast<std::size_t>(kohta)].Kohdan_aiheet,
                              static_cast<std::int16_t>(kohta));
}

void frmYhdistely::Näytä_sanavalikko(int k) {
  Peli.Sana_klikattu = true;
  const QString kuvateksti = lblSana.exists(k) ? lblSana(k).Caption() : QString();
  QStringList osat;
  mYleinen::Jaa_osiin(kuvateksti, osat, QStringLiteral(" "));
  mnuPOPUP_Sana_Kuuntele.setCaption(QStringLiteral("&Kuuntele"));
  Täytä_sanalista(mnuPOPUP_Sana_Sanakirja, kuvateksti);
  // A single word such as "apple" gets the plain dictionary command; "an apple" has two parts and
  // gets the submenu with a choice of words.
  const bool monta = osat.size() >= 2;
  mnuPOPUP_Sana_Sanakirjaan.setVisible(!monta);
  mnuPOPUP_Sana_Sanakirja.setVisible(monta);
  // A solved word came here without its hints; they are set the same way.
  Peli.Hakusana.clear();
  Peli.Hakusana2.clear();
  const int kohta = Peli.Sanan_kohta(k);
  if (kohta >= 1 && static_cast<std::size_t>(kohta) < mYhdistely::Yhdistelykohdat.size()) {
    const auto& aukot = mYhdistely::Yhdistelykohdat[static_cast<std::size_t>(kohta)].Aukot;
    // The base form is used only when the item has exactly one gap; with none or several, both
    // search hints stay empty.
    if (aukot.size() == 1) Peli.Hakusana2 = aukot[0].Perusmuoto;
  }
  Täytä_kohdan_aiheet(mnuPOPUP_Sana_Koppiaiheet, kohta);

  // Entries are first switched on and then taken away for each toolbar button that is not in use,
  // so a choice hidden last time can come back.
  mnuPOPUP_Sana_Kuuntele.setVisible(true);
  mnuPOPUP_Sana_Koppiaiheet.setVisible(!mTuote::On_lindro());
  mnuPOPUP_Sana_Apunäyttö.setVisible(true);
  using namespace palvelut::Painike;
  if (!palvelut::Painike_käytössä(Kuuntelu)) {
    mnuPOPUP_Sana_Kuuntele.setVisible(false);
    mnuPOPUP_Lause_Kuuntele.setVisible(false);
  }
  if (!palvelut::Painike_käytössä(Tarmelo)) mnuPOPUP_Sana_Koppiaiheet.setVisible(false);
  if (!palvelut::Painike_käytössä(Sanakirja)) {
    // Both dictionary forms are hidden, whichever of them was chosen by the word count above.
    mnuPOPUP_Sana_Sanakirja.setVisible(false);
    mnuPOPUP_Sana_Sanakirjaan.setVisible(false);
  }
  if (!palvelut::Painike_käytössä(Apunäyttö)) mnuPOPUP_Sana_Apunäyttö.setVisible(false);
  // Opened last, when captions, entries and visibility are all settled.
  platform::PopupMenu(mnuPOPUP_Sana);
}

void frmYhdistely::Näytä_lausevalikko(int s) {
  Valikko_auki = true;
  // The selection is set before the word list is filled, because Anna_Sana picks its label by
  // these two fields.
  Peli.Valittu_lause = s;
  Peli.Sana_klikattu = false;
  mnuPOPUP_Lause_Sanakirja.setCaption(QStringLiteral("&Sanakirja"));
  Täytä_sanalista(mnuPOPUP_Lause_Sanakirja, lblLause.exists(s) ? lblLause(s).Caption() : QString());
  Täytä_kohdan_aiheet(mnuPOPUP_Lause_Koppiaiheet, s);

  mnuPOPUP_Lause_Koppiaiheet.setVisible(!mTuote::On_lindro());
  mnuPOPUP_Lause_Sanakirja.setVisible(true);
  mnuPOPUP_Lause_Apunäyttö.setVisible(true);
  mnuPOPUP_Lause_Kuuntele.setVisible(true);
  using namespace palvelut::Painike;
  if (!palvelut::Painike_käytössä(Tarmelo)) mnuPOPUP_Lause_Koppiaiheet.setVisible(false);
  if (!palvelut::Painike_käytössä(Sanakirja)) mnuPOPUP_Lause_Sanakirja.setVisible(false);
  if (!palvelut::Painike_käytössä(Apunäyttö)) mnuPOPUP_Lause_Apunäyttö.setVisible(false);
  if (!palvelut::Painike_käytössä(Kuuntelu)) {
    mnuPOPUP_Lause_Kuuntele.setVisible(false);
    mnuPOPUP_Sana_Kuuntele.setVisible(false);
  }
  platform::PopupMenu(mnuPOPUP_Lause);
  // Lowered once PopupMenu returns, so that presses on sentences can start the sound again.
  Valikko_auki = false;
}
