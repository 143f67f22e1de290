// Sticky notes on the page: a note is a picture button and a small text box
// inside the current tab's pane. They are made by dropping a note swatch of
// the tool palette on the text, moved by their button, minimised by a double
// click, moved or resized through the note menu, edited in place, put on
// the page from the section's stored notes and recorded back into them.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_lappuvärit.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_kirja.h"
#include "textbook/skin/SkinModule1_kuvat.h"

#include "platform/forms/keycodes.h"
#include "platform/forms/twips.h"
#include "platform/runtime/mousepointer.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace tarmelo {

namespace {

// Notes added by hand get the numbers 1 to 10. Element 0 of the control arrays is a pattern and
// does not count.
constexpr int Lappuja_enintään = 10;
constexpr double Lapun_reunus = 113.4;  // 0.2 cm
// How far a note's button reaches out over the corner of its box, as a share of the button's size.
// A button 300 by 300 lies 210 outside the corner and 90 over the box.
constexpr double Napin_suhde = 0.7;
// Compared for equality, so Ctrl held together with Shift or Alt does not match.
constexpr int Ctrl_yksin = 2;
// Tag of the button of an opened note. Pienennä_muistilappu tests whether the tag is empty, not
// what it says.
const QString Pois = QStringLiteral("pois");

// Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
// The result must fit in 32 bits.
std::int32_t Pyöristä(double luku) { return static_cast<std::int32_t>(std::nearbyint(luku)); }

// A box carries its note's kind as text in its tag. An empty or non-numeric tag reads as 0.
std::int16_t Laji_tagista(const platform::Control& laatikko) {
  return static_cast<std::int16_t>(std::nearbyint(laatikko.Tag().toDouble()));
}

// The note list of the section a tab shows; nullptr for a tab without one.
Tietuetaulukko<MuistilappuTietue>* Pykälän_laput(bool luo) {
  // The section comes from the current tab's key, and an index below 1 means the tab shows none.
  // The returned pointer leads into LukijaTiedot.Merkinnät, so take it anew after anything that
  // may resize that array.
  const QString avain = Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain;
  const int p = Module1::Anna_pykälän_indeksi(avain);
  if (p < 1) return nullptr;
  auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  // A section without a record yet gives nullptr when luo is false. When it is true the array is
  // grown to the last index of Pykälät with its contents kept, and checked again in case the
  // section lies beyond that.
  if (!merkinnät.Onko(p)) {
    if (!luo) return nullptr;
    Mitoita_säilyttäen(merkinnät, static_cast<int>(basTiedot::Pykälät.size()) - 1);
    if (!merkinnät.Onko(p)) return nullptr;
  }
  return &merkinnät[p].Muistilaput;
}

// The first line up to its line feed (at most 50 characters), or the first
// 50 characters and "..." for a longer text.
QString Lapun_otsikko(const QString& teksti) {
  // indexOf gives -1 when there is no line feed, so p is then 0; otherwise it is the length of the
  // first line with its feed. "Osta\nmaitoa" gives 5 and the title keeps the feed, while a feed at
  // place 60 gives 50 characters and the dots.
  const int p = static_cast<int>(teksti.indexOf(QChar(10))) + 1;
  if (p > 50) return teksti.left(50) + QStringLiteral("...");
  if (p >= 1) return teksti.left(p);
  return teksti.size() > 50 ? teksti.left(50) + QStringLiteral("...") : teksti;
}

// The note menu may delete the note whose button or box was pressed for it:
// it opens once that press has been handled, when nothing uses the control.
// It leaves the note's box in view, so the pupil sees which note it is about.
void Näytä_lapun_valikko_painalluksen_jälkeen(platform::Form& lukija, bool näkyvissä, const QWidget* laatikko) {
  // The box may be gone by the time the timer fires; QPointer then yields null instead of a
  // dangling address. With the reader's widget as context, the call is dropped if the window is
  // destroyed first.
  QTimer::singleShot(0, lukija.widget(), [näkyvissä, laatikko = QPointer<const QWidget>(laatikko)] {
    Lukija::Navigointi.Näytä_muistilappuvalikko(näkyvissä, laatikko.data());
  });
}

// The page width is in unzoomed measure, so the box's width is divided by the zoom: 3000 at zoom
// 150 wraps at 2000. The page is never narrower than 600. Call this after the box has its size and
// zoom, and again when either changes.
void Aseta_lapun_asu(platform::RichTextControl& laatikko, std::int16_t laji, double zoomi) {
  platform::PageLayout sivu = laatikko.document().pageLayout();
  // The text wraps at the box's width.
  sivu.width = std::max(600.0, laatikko.Width() * 100.0 / std::max(1.0, zoomi));
  sivu.left = sivu.right = Lapun_reunus;
  sivu.top = sivu.bottom = 0;
  laatikko.document().setPageLayout(sivu);
  laatikko.setBackColor(Module2::Anna_lapun_taustaväri(laji));
}

}  // namespace

// Makes element 0 of both arrays, a hidden pattern that is never a note. Loops over the notes
// start at 1 or skip index 0, and counts subtract it. Its place also serves
// Pic_Muistilappu_MouseUp as the spot for a new note.
void FrmMain::Suunnittele_muistilaput() {
  platform::PictureBox& nappi = btnMuistilappu.Add(0, TX(0));
  nappi.setName(QStringLiteral("btnMuistilappu"));
  nappi.Move(120, 360, 300, 330);
  nappi.setBackColor(0xC0E0FF);
  nappi.setAutoRedraw(true);
  nappi.setBorderStyle(0);
  nappi.setVisible(false);
  platform::RichTextControl& laatikko = TXMuistilappu.Add(0, TX(0));
  laatikko.setName(QStringLiteral("TXMuistilappu"));
  laatikko.Move(240, 480, 915, 615);
  // A note's text is written in the look that every note keeps.
  platform::CharFormat kirjasin = laatikko.document().defaultFormat();
  kirjasin.fontName = QStringLiteral("Arial");
  kirjasin.fontSize = 12;
  laatikko.document().setDefaultFormat(kirjasin);
  laatikko.setEditMode(0);
  laatikko.setVisible(false);
}

// The handlers sit on the control arrays and receive the element's index, so notes made later need
// no wiring of their own here, apart from the two events set in Wire.
void FrmMain::Kytke_muistilaput() {
  btnMuistilappu.DblClick = [this](int i) { btnMuistilappu_DblClick(i); };
  btnMuistilappu.MouseDown = [this](int i, int B, int S, float X, float Y) { btnMuistilappu_MouseDown(i, B, S, X, Y); };
  btnMuistilappu.MouseMove = [this](int i, int B, int S, float X, float Y) { btnMuistilappu_MouseMove(i, B, S, X, Y); };
  btnMuistilappu.MouseUp = [this](int i, int B, int S, float X, float Y) { btnMuistilappu_MouseUp(i, B, S, X, Y); };
  btnMuistilappu.DragDrop = [this](int i, platform::Control& S, float X, float Y) { btnMuistilappu_DragDrop(i, S, X, Y); };
  Pic_Muistilappu.MouseDown = [this](int i, int B, int S, float X, float Y) { Pic_Muistilappu_MouseDown(i, B, S, X, Y); };
  Pic_Muistilappu.MouseMove = [this](int i, int B, int S, float X, float Y) { Pic_Muistilappu_MouseMove(i, B, S, X, Y); };
  Pic_Muistilappu.MouseUp = [this](int i, int B, int S, float X, float Y) { Pic_Muistilappu_MouseUp(i, B, S, X, Y); };
  TXMuistilappu.MouseDown = [this](int i, int B, int S, float X, float Y) { TXMuistilappu_MouseDown(i, B, S, X, Y); };
  TXMuistilappu.MouseMove = [this](int i, int B, int S, float X, float Y) { TXMuistilappu_MouseMove(i, B, S, X, Y); };
  TXMuistilappu.MouseUp = [this](int i, int B, int S, float X, float Y) { TXMuistilappu_MouseUp(i, B, S, X, Y); };
  TXMuistilappu.DragDrop = [this](int i, platform::Control& S, float X, float Y) { TXMuistilappu_DragDrop(i, S, X, Y); };
  // The box is raised after its button, so the note being written lies above everything and its
  // button just beneath it.
  TXMuistilappu.GotFocus = [this](int i) {
    if (btnMuistilappu.exists(i)) btnMuistilappu(i).ZOrder(0);
    TXMuistilappu(i).ZOrder(0);
  };
  TXMuistilappu.LostFocus = [this](int i) { TXMuistilappu_LostFocus(i); };
  TXMuistilappu.KeyDown = [this](int i, int& KeyCode, int Shift) { TXMuistilappu_KeyDown(i, KeyCode, Shift); };
  // Change and FrameChanged arrive without an index, so the frame handler captures the box's
  // number by value.
  TXMuistilappu.Wire = [this](int i, platform::RichTextControl& laatikko) {
    // Typing only raises the flag. The text reaches the section's list later, when the box loses
    // focus, the notes are hidden or the program ends.
    laatikko.Change = [] { Lukijan_tila::Muistilappuja_muutettu = true; };
    laatikko.FrameChanged = [this, i] { TXMuistilappu_FrameChanged(i); };
  };
}

// Takes x and y as the wished centre of the button in the pane, and makes the button, the box and
// its default text. The record in the section's list is not made here; the raised flag leaves that
// to the next Tallenna_muistilaput.
void FrmMain::Lisää_muistilappu(std::int32_t x, std::int32_t y, std::int16_t laji) {
  // The lowest free number is used: with notes 1 and 3 on the page the new one is 2. When 1 to 10
  // are all taken the search stops at 11, and the user gets a message instead of a note.
  int n = 1;
  while (btnMuistilappu.exists(n)) ++n;
  if (n > Lappuja_enintään) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(702), basRES::Hae_teksti(701, QString::number(Lappuja_enintään)), 1,
                               4);
    return;
  }
  platform::RichTextControl& tx = Nykyinen_TX();
  const int z = std::max(1, tx.Zoom());
  // A small shift that grows as the zoom shrinks: 1 at zoom 100 and 2 at zoom 50. The lower limit
  // of 1 on z keeps the division defined.
  x -= Pyöristä(100.0 / z);
  y -= Pyöristä(100.0 / z);

  platform::PictureBox& nappi = Lataa_jäsen(btnMuistilappu, n);
  nappi.setContainer(tx);
  Lukijan_tila::Valittu_muistilappu = static_cast<std::int16_t>(n);
  // With a swatch for this kind the button takes its size, picture and colour; without one it
  // keeps the size it was loaded with. Half the size is subtracted because x and y mean the
  // centre.
  if (Pic_Muistilappu.exists(laji)) {
    platform::PictureBox& malli = Pic_Muistilappu(laji);
    nappi.Move(x - malli.Width() / 2, y - malli.Height() / 2, malli.Width(), malli.Height());
    SkinModule1::Lataa_kuva_kontrolliin(nappi, malli, QString(), true, malli.Picture());
    nappi.setBackColor(malli.BackColor());
  } else {
    nappi.Move(x - nappi.Width() / 2, y - nappi.Height() / 2);
  }
  nappi.setVisible(true);

  platform::RichTextControl& laatikko = Lataa_jäsen(TXMuistilappu, n);
  const double leveys_px = ScaleWidth() / platform::TwipsPerPixelX(), korkeus_px = ScaleHeight() / platform::TwipsPerPixelY();
  // A new note grows with the reader window: 3000 by 2000 in a window of 800 by 600 pixels, and
  // 4500 wide when the window is 1200 pixels wide.
  Module2::LukijaTiedot.Lapun_leveys = Pyöristä(leveys_px / 800 * 3000);
  Module2::LukijaTiedot.Lapun_korkeus = Pyöristä(korkeus_px / 600 * 2000);
  laatikko.setContainer(tx);
  laatikko.Move(x + 100, y + 100, Module2::LukijaTiedot.Lapun_leveys, Module2::LukijaTiedot.Lapun_korkeus);
  laatikko.setEditMode(0);
  laatikko.setZoom(z);
  laatikko.setTag(QString::number(laji));
  Aseta_lapun_asu(laatikko, laji, z);
  laatikko.document().setText(QStringLiteral("Muistilappu") + QString::number(n));
  laatikko.setVisible(true);
  laatikko.SetFocus();
  nappi.ZOrder(0);
  nappi.Refresh();
  laatikko.ZOrder(0);
  // All of the default text selected: the first typing replaces it.
  laatikko.document().select(0, laatikko.document().length());
  platform::CharFormat väri;
  väri.color = Module2::Anna_lapun_tekstiväri(laji);
  laatikko.document().formatSelection(väri);
  laatikko.document().select(0, laatikko.document().length());
  // Remembers the height first and then hangs the button on the box's corner, which replaces the
  // centred place the button was given above.
  Muista_lapun_paikka(n);
  Asettele_muistilappu(n);
  Lukijan_tila::Muistilappuja_muutettu = true;
}

// Returns the whole text to the one look of notes and fits the page to the box's present width.
// The selection is read first and put back last, because this also runs in the middle of writing,
// after a paste.
void FrmMain::Muotoile_muistilappu(int n) {
  if (!TXMuistilappu.exists(n)) return;
  platform::RichTextControl& laatikko = TXMuistilappu(n);
  platform::RichDocument& d = laatikko.document();
  const int alku = d.selStart(), pituus = d.selLength();
  const std::int16_t laji = Laji_tagista(laatikko);
  Aseta_lapun_asu(laatikko, laji, laatikko.Zoom());
  platform::CharFormat muoto;
  muoto.color = Module2::Anna_lapun_tekstiväri(laji);
  muoto.fontName = QStringLiteral("Arial");
  muoto.fontSize = 12;
  muoto.bold = muoto.italic = muoto.underline = muoto.strikethrough = false;
  d.formatText(0, d.length(), muoto);
  d.select(alku, pituus);
}

// Here the box leads and its button follows. In TX_DragDrop it is the other way round.
void FrmMain::Asettele_muistilappu(int n) {
  if (!btnMuistilappu.exists(n) || !TXMuistilappu.exists(n)) return;
  platform::PictureBox& nappi = btnMuistilappu(n);
  const platform::RichTextControl& laatikko = TXMuistilappu(n);
  nappi.Move(laatikko.Left() - Napin_suhde * nappi.Height(), laatikko.Top() - Napin_suhde * nappi.Width());
  Piirrä_työkalunapit();
}

// Stores the box's height from the start of the text instead of from the pane's upper edge. The
// scroll position is unzoomed and Top is not, so the scroll is multiplied first: Top 500, scroll
// 2000 and zoom 150 give 3500.
void FrmMain::Muista_lapun_paikka(int n) {
  if (!TXMuistilappu.exists(n)) return;
  const platform::RichTextControl& tx = Nykyinen_TX();
  lapun_ylä_[n] = TXMuistilappu(n).Top() + tx.ScrollPosition() * tx.Zoom() / 100.0;
}

// The reverse of Muista_lapun_paikka: a stored 3500 with scroll 1000 at zoom 150 gives Top 2000.
// The stored heights belong to the zoom at which they were taken, so after a change of zoom they
// must be made anew before this is called.
void FrmMain::Sijoita_muistilaput() {
  const platform::RichTextControl& tx = Nykyinen_TX();
  const double vieritys = tx.ScrollPosition() * tx.Zoom() / 100.0;
  TXMuistilappu.forEach([&](int n, platform::RichTextControl& laatikko) {
    if (n < 1 || !lapun_ylä_.count(n)) return;
    laatikko.setTop(lapun_ylä_[n] - vieritys);
    if (btnMuistilappu.exists(n)) {
      platform::PictureBox& nappi = btnMuistilappu(n);
      nappi.Move(laatikko.Left() - Napin_suhde * nappi.Height(), laatikko.Top() - Napin_suhde * nappi.Width());
    }
  });
}

void FrmMain::Piilota_muistilaput() {
  // Must come before the hiding. Tallenna_muistilaput records whether a box is in view, so hiding
  // first would store the notes as minimised.
  if (Lukijan_tila::Muistilappuja_muutettu) Tallenna_muistilaput(true);
  TXMuistilappu.forEach([](int n, platform::RichTextControl& laatikko) {
    if (n >= 1) laatikko.setVisible(false);
  });
}

void FrmMain::Näytä_muistilaput() {
  if (Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain.isEmpty()) return;
  const Tietuetaulukko<MuistilappuTietue>* laput = Pykälän_laput(false);
  if (!laput) return;
  int k = 0;
  TXMuistilappu.forEach([&](int n, platform::RichTextControl& laatikko) {
    if (n < 1) return;
    // A record is matched by the box's rank among the notes, not by its number: boxes 1 and 3
    // belong to records 1 and 2. This rests on forEach going in the same order here as in
    // Tallenna_muistilaput.
    ++k;
    if (laput->Onko(k)) laatikko.setVisible((*laput)[k].Näkyvissä != 0);
  });
}

// A box in view or a tagged button means the note is open and the call closes it; otherwise it is
// opened and its button tagged. A button with a drag mode set is left alone. Storing the new state
// is the caller's task.
void FrmMain::Pienennä_muistilappu(int n) {
  if (!btnMuistilappu.exists(n) || !TXMuistilappu.exists(n)) return;
  platform::PictureBox& nappi = btnMuistilappu(n);
  platform::RichTextControl& laatikko = TXMuistilappu(n);
  if (nappi.DragMode() != 0) return;
  if (laatikko.Visible() || !nappi.Tag().isEmpty()) {
    nappi.setTag(QString());
    laatikko.setVisible(false);
  } else {
    nappi.setTag(Pois);
    laatikko.setVisible(true);
    nappi.ZOrder(0);
    laatikko.ZOrder(0);
  }
}

void FrmMain::Poista_muistilappu(int n) {
  // Any answer other than 1 leaves the note as it is.
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(101), basRES::Hae_teksti(104), 2, 2) != 1) return;
  if (!TXMuistilappu.exists(n)) return;
  // The note's place among the notes on the page is its place in the list.
  int k = 0;
  // Counted before the box is unloaded, while it still has a rank: with boxes 1, 3 and 4 on the
  // page, deleting 4 gives 3.
  for (int i = 1; i <= n; ++i)
    if (TXMuistilappu.exists(i)) ++k;
  TXMuistilappu.Unload(n);
  if (btnMuistilappu.exists(n)) btnMuistilappu.Unload(n);
  lapun_ylä_.erase(n);
  // The list counts from Alaraja but its storage from 0, so with a lower bound of 0 record 3 is at
  // offset 3, and with 1 at offset 2. The record has to be erased here because the save below
  // refills the list without shortening it.
  if (Tietuetaulukko<MuistilappuTietue>* laput = Pykälän_laput(true); laput && k >= 1 && laput->Onko(k))
    laput->Alkiot.erase(laput->Alkiot.begin() + (k - laput->Alaraja));
  Tallenna_muistilaput(true);
  Lukijaikkuna::Navigointi.Täytä_muistilappupuu(false);
}

// Leaves the patterns at index 0. The remembered heights go with the controls, since the numbers
// are used again and an old height would move a new note.
void FrmMain::Poista_muistilappukontrollit() {
  for (int n = TXMuistilappu.UBound(); n >= 1; --n) {
    if (TXMuistilappu.exists(n)) TXMuistilappu.Unload(n);
    if (btnMuistilappu.exists(n)) btnMuistilappu.Unload(n);
  }
  lapun_ylä_.clear();
}

// The pattern is counted too, so one element means a page without notes.
bool FrmMain::Muistilappuja_sivulla() const { return TXMuistilappu.Count() > 1; }

// Makes controls for the section's stored notes and then shows the text's colourings. It adds
// controls and removes none, so a page that already has its notes must have them unloaded first,
// as Päivitä_merkinnät does, or they would appear twice.
void FrmMain::Väritä_teksti(bool piilota_puu) {
  platform::RichTextControl& tx = Nykyinen_TX();
  const double vieritys = tx.ScrollPosition();
  // Stored places are measured from the start of the text. With the pane at the top they can be
  // used as they are, and the old scroll position is put back at the end.
  tx.setScrollPosition(0);
  tx.setHold(true);
  const QString avain = Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain;
  Tietuetaulukko<MuistilappuTietue>* laput = Pykälän_laput(true);
  if (laput && (!laput->Mitoitettu || laput->Yläraja() < 1)) Vain_alkio_nolla(*laput);
  // Note records start at 1, so an upper bound below that means there are none.
  const bool lappuja = laput && laput->Yläraja() >= 1;
  if (lappuja) {
    const int zoomi = std::max(1, tx.Zoom());
    for (int k = std::max(1, laput->Alaraja); k <= laput->Yläraja(); ++k) {
      const MuistilappuTietue& lappu = (*laput)[k];
      int n = 1;
      while (TXMuistilappu.exists(n)) ++n;
      platform::RichTextControl& laatikko = Lataa_jäsen(TXMuistilappu, n);
      platform::PictureBox& nappi = btnMuistilappu.exists(n) ? btnMuistilappu(n) : Lataa_jäsen(btnMuistilappu, n);
      laatikko.setContainer(tx);
      nappi.setContainer(tx);
      nappi.setVisible(true);
      if (Pic_Muistilappu.exists(lappu.Laji)) {
        platform::PictureBox& malli = Pic_Muistilappu(lappu.Laji);
        nappi.setPicture(malli.Picture());
        nappi.setBackColor(malli.BackColor());
        nappi.Move(nappi.Left(), nappi.Top(), malli.Width(), malli.Height());
      }
      nappi.ZOrder(0);
      laatikko.ZOrder(0);
      // Records hold measures at zoom 100: a width of 3000 becomes 4500 at zoom 150.
      // Tallenna_muistilaput turns this back with its own factor.
      laatikko.Move(lappu.Vasen * zoomi / 100.0, lappu.Ylä * zoomi / 100.0, lappu.Leveys * zoomi / 100.0,
                    lappu.Korkeus * zoomi / 100.0);
      laatikko.setTag(QString::number(lappu.Laji));
      laatikko.setEditMode(0);
      laatikko.setZoom(zoomi);
      Aseta_lapun_asu(laatikko, lappu.Laji, zoomi);
      laatikko.document().setText(lappu.Teksti);
      platform::CharFormat väri;
      väri.color = Module2::Anna_lapun_tekstiväri(lappu.Laji);
      laatikko.document().formatText(0, laatikko.document().length(), väri);
      laatikko.setVisible(lappu.Näkyvissä != 0);
      laatikko.ZOrder(0);
      // With the scroll at 0, Top already is the height from the start of the text.
      lapun_ylä_[n] = laatikko.Top();
      nappi.Move(laatikko.Left() - Napin_suhde * nappi.Height(), laatikko.Top() - Napin_suhde * nappi.Width());
    }
    Piirrä_työkalunapit();
  }
  tx.setHold(false);
  // A section without notes keeps its pane as the text came.
  Näytä_väritykset(tx.document(), avain, lappuja);
  Lukijaikkuna::Navigointi.Täytä_muistilappupuu(piilota_puu);
  // Scrolled back before Sijoita_muistilaput, which reads the scroll position to shift the boxes.
  tx.setScrollPosition(vieritys);
  Sijoita_muistilaput();
  // The reading pane's own (cleared) changes are not the notes'.
  Lukijan_tila::Muistilappuja_muutettu = false;
}

// Rebuilds the notes from their records, so changes that exist only in the boxes must be saved
// before this is called.
void FrmMain::Päivitä_merkinnät() {
  Poista_muistilappukontrollit();
  Väritä_teksti(!Lukijaikkuna::Navigointi.Muistilappupuu_näkyvissä());
}

// Copies the boxes into the section's list, provided the contents tree has a selected row and the
// tab a section; otherwise no record is written. With pidä_kontrollit false the boxes are unloaded
// once they have been copied. The user's data are not written to disk here.
void FrmMain::Tallenna_muistilaput(bool pidä_kontrollit) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Pic_Scrolli_Palkki, &Pic_Scrolli_alas,
                                                                        &Pic_Scrolli_ylös, &Pic_Scrolli})
    c->setEnabled(false);
  const Kirjapuu* sisällys = Kirjan_puut::Nykyiset.Sisällys;
  Tietuetaulukko<MuistilappuTietue>* laput = sisällys && sisällys->Valittu() >= 1 ? Pykälän_laput(true) : nullptr;
  const int N = TXMuistilappu.Count() - 1;
  if (laput) {
    // The list is grown to the number of boxes but never cut, so whoever removes a note must erase
    // its record as well.
    if (!laput->Mitoitettu || laput->Yläraja() < N) Mitoita_säilyttäen(*laput, N);
    const platform::RichTextControl& tx = Nykyinen_TX();
    int k = 0;
    TXMuistilappu.forEach([&](int c, platform::RichTextControl& laatikko) {
      // Boxes without a kind in their tag are passed over. The record number advances only for a
      // box that is stored, so the records stay without gaps even when the box numbers have them.
      if (c < 1 || laatikko.Tag().isEmpty() || !laput->Onko(k + 1)) return;
      MuistilappuTietue& lappu = (*laput)[++k];
      // Brings measures back to zoom 100: at zoom 150 the factor is two thirds and a box 4500 wide
      // is stored as 3000.
      const double kerroin = 100.0 / std::max<std::int16_t>(1, static_cast<std::int16_t>(laatikko.Zoom()));
      // The places are those at the text's top.
      const double ylä = lapun_ylä_.count(c) ? lapun_ylä_[c] : laatikko.Top() + tx.ScrollPosition() * tx.Zoom() / 100.0;
      const QString teksti = laatikko.document().Text();
      lappu.Otsikko = Lapun_otsikko(teksti);
      lappu.Vasen = Pyöristä(kerroin * laatikko.Left());
      lappu.Ylä = Pyöristä(kerroin * ylä);
      lappu.Leveys = Pyöristä(kerroin * laatikko.Width());
      lappu.Korkeus = Pyöristä(kerroin * laatikko.Height());
      lappu.Teksti = teksti;
      lappu.Laji = Laji_tagista(laatikko);
      // Visibility is kept as -1 or 0, and the code that reads it back tests for anything other
      // than 0.
      lappu.Näkyvissä = laatikko.Visible() ? -1 : 0;
    });
    if (!pidä_kontrollit) Poista_muistilappukontrollit();
  }
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Pic_Scrolli_Palkki, &Pic_Scrolli_alas,
                                                                        &Pic_Scrolli_ylös, &Pic_Scrolli})
    c->setEnabled(true);
  Lukijan_tila::Muistilappuja_muutettu = false;
}

// Starts a move or a resize from the note menu. Just one of the two flags is up afterwards, and
// until it is lowered TXMuistilappu_MouseMove leaves the frame mode alone; otherwise the next
// movement of the pointer would replace the mode chosen here.
void FrmMain::Siirrä_muistilappua(int n, bool siirto) {
  if (!TXMuistilappu.exists(n)) return;
  TXMuistilappu(n).setFrameMode(siirto ? 2 : 0);
  Lukijan_tila::Muistilapun_siirto = siirto;
  Lukijan_tila::Muistilapun_koon_muutos = !siirto;
}

void FrmMain::btnMuistilappu_DblClick(int Index) {
  if (Lukijan_tila::Työkalutila != 1) return;
  Pienennä_muistilappu(Index);
  // Saved after the toggle, so the record gets the note's new visibility.
  Tallenna_muistilaput(true);
}

void FrmMain::btnMuistilappu_MouseDown(int Index, int Button, int, float X, float Y) {
  if (Lukijan_tila::Työkalutila != 1) return;
  Lukijan_tila::Valittu_muistilappu = static_cast<std::int16_t>(Index);
  if (Button == 1) {
    // The point within the button where it was gripped. TX_DragDrop subtracts it, so the button
    // does not jump to the pointer when it is dropped.
    Lukijan_tila::Tartuntakohta_x = Pyöristä(X);
    Lukijan_tila::Tartuntakohta_y = Pyöristä(Y);
  } else if (Button == 2) {
    const bool näkyvissä = TXMuistilappu.exists(Index) && TXMuistilappu(Index).Visible();
    Näytä_lapun_valikko_painalluksen_jälkeen(*this, näkyvissä, näkyvissä ? TXMuistilappu(Index).widget() : nullptr);
  }
}

void FrmMain::btnMuistilappu_MouseMove(int Index, int Button, int, float X, float Y) {
  platform::PictureBox& nappi = btnMuistilappu(Index);
  nappi.setMousePointer(platform::pointer::Arrow);
  if (Button == 1) {
    // A grip of -1 means none is held. Dragging begins once the pointer has left the gripped
    // point, so a plain click or a double click with a still hand does not start it.
    if (Lukijan_tila::Tartuntakohta_x != -1 &&
        (Pyöristä(X) != Lukijan_tila::Tartuntakohta_x || Pyöristä(Y) != Lukijan_tila::Tartuntakohta_y))
      nappi.Drag(1);
    return;
  }
  if (Button != 0 || !TXMuistilappu.exists(Index)) return;
  // A minimised note shows its text, as written, in the note's colours.
  const platform::RichTextControl& laatikko = TXMuistilappu(Index);
  nappi.setToolTipText(QString());
  if (laatikko.Visible()) {
    if (!Työkaluvihje.ToolText(nappi).isEmpty()) Työkaluvihje.setToolText(nappi, QString());
    return;
  }
  const std::int16_t laji = static_cast<std::int16_t>(laatikko.Tag().toInt());
  // One tooltip object serves the notes and the reading panes, so its colours are set anew for the
  // note under the pointer.
  Työkaluvihje.setBackColor(Module2::Anna_lapun_taustaväri(laji));
  Työkaluvihje.setForeColor(Module2::Anna_lapun_tekstiväri(laji));
  Työkaluvihje.AddTool(nappi, QString());
  const QString teksti = laatikko.document().Text();
  // Set only when the beginnings differ, so the tip is not given the same text again at each
  // movement of the pointer.
  if (Työkaluvihje.ToolText(nappi).left(80) != teksti.left(80)) Työkaluvihje.setToolText(nappi, teksti);
}

void FrmMain::btnMuistilappu_MouseUp(int, int Button, int, float, float) {
  if (Button == 1) Lukijan_tila::Tartuntakohta_x = Lukijan_tila::Tartuntakohta_y = -1;
  Tallenna_muistilaput(true);
}

namespace {

// Where a dropped note button or swatch lands, from the drop point in the
// pane (a drop on a note's button or box is offset by that control's place).
struct Pudotus {
  double x, y;
};

}  // namespace

// Handles two sources: the button of an existing note, which moves and takes its box along, and a
// palette swatch, which makes a new note. Drops on a note's button or box come here too, with
// their points turned into the pane's.
void FrmMain::TX_DragDrop(int, platform::Control& Source, float X, float Y) {
  if (Lukijan_tila::Työkalutila != 1) return;
  const Pudotus p{X, Y};
  if (Source.Name() == u"btnMuistilappu") {
    const int n = Source.Index();
    Source.setVisible(false);
    // The drop point less the grip gives the button's corner: dropped at 1000 and gripped at 80,
    // its left edge is at 920.
    Source.Move(p.x - Lukijan_tila::Tartuntakohta_x, p.y - Lukijan_tila::Tartuntakohta_y);
    Source.setVisible(true);
    if (TXMuistilappu.exists(n)) {
      platform::RichTextControl& laatikko = TXMuistilappu(n);
      laatikko.Move(Source.Left() + Napin_suhde * Source.Width(), Source.Top() + Napin_suhde * Source.Height());
      Muista_lapun_paikka(n);
    }
    Lukijan_tila::Tartuntakohta_x = Lukijan_tila::Tartuntakohta_y = -1;
    Piirrä_työkalunapit();
    Lukijan_tila::Muistilappuja_muutettu = true;
  } else if (Source.Name().toLower() == u"pic_muistilappu") {
    // Lisää_muistilappu wants the centre, so half the swatch is added: 300 wide, dropped at 1000
    // and gripped at 80 gives 1070. The swatch's index is the kind of the note.
    Lisää_muistilappu(Pyöristä(p.x + Source.Width() / 2 - Lukijan_tila::Tartuntakohta_x),
                      Pyöristä(p.y + Source.Height() / 2 - Lukijan_tila::Tartuntakohta_y),
                      static_cast<std::int16_t>(Source.Index()));
  }
}

void FrmMain::btnMuistilappu_DragDrop(int Index, platform::Control& Source, float X, float Y) {
  const platform::PictureBox& kohde = btnMuistilappu(Index);
  TX_DragDrop(Module1::Nykyinen_välilehti, Source, static_cast<float>(kohde.Left() + X),
              static_cast<float>(kohde.Top() + Y));
}

void FrmMain::TXMuistilappu_DragDrop(int Index, platform::Control& Source, float X, float Y) {
  const platform::RichTextControl& kohde = TXMuistilappu(Index);
  TX_DragDrop(Module1::Nykyinen_välilehti, Source, static_cast<float>(kohde.Left() + X),
              static_cast<float>(kohde.Top() + Y));
  // A note dropped on another note's box is raised above it, the button first and then its box.
  if (Source.Name() == u"btnMuistilappu") {
    Source.ZOrder(0);
    if (TXMuistilappu.exists(Source.Index())) TXMuistilappu(Source.Index()).ZOrder(0);
  }
}

void FrmMain::Pic_Muistilappu_MouseDown(int, int Button, int, float X, float Y) {
  if (Button != 1) return;
  Lukijan_tila::Tartuntakohta_x = Pyöristä(X);
  Lukijan_tila::Tartuntakohta_y = Pyöristä(Y);
}

void FrmMain::Pic_Muistilappu_MouseMove(int Index, int Button, int, float X, float Y) {
  if (Button != 1 || Lukijan_tila::Tartuntakohta_x == -1) return;
  if (Pyöristä(X) != Lukijan_tila::Tartuntakohta_x || Pyöristä(Y) != Lukijan_tila::Tartuntakohta_y)
    Pic_Muistilappu(Index).Drag(1);
}

// A release within the swatch makes no note and just clears the grip.
void FrmMain::Pic_Muistilappu_MouseUp(int Index, int Button, int, float X, float Y) {
  if (Button != 1) return;
  const platform::PictureBox& lappu = Pic_Muistilappu(Index);
  // Let go beside the swatch without a drag: a note where the template lies.
  if ((X < 0 || X > lappu.Width() || Y < 0 || Y > lappu.Height()) && Lukijan_tila::Tartuntakohta_x != -1 &&
      Näyttää_pykälää())
    Lisää_muistilappu(Pyöristä(btnMuistilappu(0).Left()), Pyöristä(btnMuistilappu(0).Top()),
                      static_cast<std::int16_t>(Index));
  Lukijan_tila::Tartuntakohta_x = Lukijan_tila::Tartuntakohta_y = -1;
}

void FrmMain::TXMuistilappu_MouseDown(int Index, int Button, int, float, float) {
  Lukijan_tila::Valittu_muistilappu = static_cast<std::int16_t>(Index);
  if (Button == 2) Näytä_lapun_valikko_painalluksen_jälkeen(*this, true, TXMuistilappu(Index).widget());
}

void FrmMain::TXMuistilappu_MouseMove(int Index, int, int, float, float) {
  // Mode 3 is the resting mode of a box under the pointer; a move or resize begun by
  // Siirrä_muistilappua keeps its own mode until it ends.
  if (!Lukijan_tila::Muistilapun_siirto && !Lukijan_tila::Muistilapun_koon_muutos) TXMuistilappu(Index).setFrameMode(3);
}

// Ends a move or resize begun from the menu. Only a move needs the height remembered and the
// button brought along; both raise the flag and leave the saving for later.
void FrmMain::TXMuistilappu_MouseUp(int Index, int, int, float, float) {
  if (Lukijan_tila::Muistilapun_siirto) {
    Lukijan_tila::Muistilapun_siirto = false;
    Muista_lapun_paikka(Index);
    Asettele_muistilappu(Index);
    Lukijan_tila::Muistilappuja_muutettu = true;
  }
  if (Lukijan_tila::Muistilapun_koon_muutos) {
    Lukijan_tila::Muistilapun_koon_muutos = false;
    Lukijan_tila::Muistilappuja_muutettu = true;
  }
}

void FrmMain::TXMuistilappu_FrameChanged(int Index) {
  if (!TXMuistilappu.exists(Index)) return;
  // Read before the mode is reset on the next line, which would wipe out the difference between a
  // move and a resize.
  const bool siirretty = TXMuistilappu(Index).FrameMode() == 2;
  TXMuistilappu(Index).setFrameMode(3);
  // Has to come before the save below, which takes the note's height from the remembered value.
  Muista_lapun_paikka(Index);
  Asettele_muistilappu(Index);
  Lukijan_tila::Valittu_muistilappu = static_cast<std::int16_t>(Index);
  Lukijan_tila::Muistilapun_siirto = Lukijan_tila::Muistilapun_koon_muutos = false;
  // After a resize the text must wrap at the new width; a move leaves the width as it was.
  if (!siirretty) Muotoile_muistilappu(Index);
  Tallenna_muistilaput(true);
  if (btnMuistilappu.exists(Index)) btnMuistilappu(Index).ZOrder(0);
  TXMuistilappu(Index).ZOrder(0);
}

void FrmMain::TXMuistilappu_LostFocus(int Index) {
  // Moving through unchanged notes writes nothing. Otherwise the text is formatted, copied into
  // the section's list and then, if saving is allowed, written with the user's data; the last step
  // would miss the change if it came before the copy.
  if (!Lukijan_tila::Muistilappuja_muutettu) return;
  Muotoile_muistilappu(Index);
  Tallenna_muistilaput(true);
  if (Module1::TallennusSallittu) Module2::Tallenna_käyttäjätiedot();
  // The note tree is filled again only while it can be seen.
  if (Lukija::Navigointi.Näkyvissä() && Lukijaikkuna::Navigointi.Muistilappupuu_näkyvissä())
    Lukijaikkuna::Navigointi.Täytä_muistilappupuu(false);
}

void FrmMain::TXMuistilappu_KeyDown(int Index, int& KeyCode, int Shift) {
  if (Shift != Ctrl_yksin || KeyCode != 'V') return;
  // Pasted formatting never reaches a note.
  TXMuistilappu(Index).document().setSelText(Module2::Hae_teksti_leikepöydältä());
  Muotoile_muistilappu(Index);
  Lukijan_tila::Muistilappuja_muutettu = true;
  // Clearing the key marks it as handled, so the control does not paste a second time by itself.
  KeyCode = 0;
}

}  // namespace tarmelo
