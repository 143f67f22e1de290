// The reader's own scroll bar: the page moved to a thumb position, the thumb
// following the text, the arrows, the track and the thumb drag, and each
// tab's bar kept while another tab is shown.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Regionimitat.h"
#include "textbook/reader/Vieritys.h"

#include "textbook/book/Module1_avaus.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/skin/SkinModule1_vierityspalkki.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace tarmelo {

namespace {

constexpr int Askel = 200;        // scroll units an arrow step moves
constexpr int Raiteen_askel = 400;  // twips a track step moves the thumb

void Päästä_tapahtumat() { QCoreApplication::processEvents(); }

}  // namespace

double FrmMain::Sivualueen_korkeus() const {
  const RegionimitatTietue& r = Regionimitat::Mitat;
  return r.y != 0 && r.Korkeus != 0 ? Height() * r.Korkeus / r.y : 0;
}

void FrmMain::Sovita_tekstikentän_korkeus(int i) {
  if (!TX.exists(i)) return;
  platform::RichTextControl& tx = TX(i);
  // The pane scrolls its text itself. The text starts lowered by the top
  // margin and scrolls up over it; the pane ends that margin above the page
  // area's lower edge at every scroll position, so the line it cuts never
  // meets the frame. Before the skin is read it takes its pages' height.
  if (const double alue = Sivualueen_korkeus(); alue > 0) {
    const double reunus = Vieritys::Tekstin_ylä(0);
    tx.setHeight(std::max(0.0, alue - reunus - Vieritys::Tekstin_ylä(tx.ScrollPosition())));
  } else {
    tx.setHeight(static_cast<double>(tx.document().pageCount()) * tx.document().pageLayout().height);
  }
}

void FrmMain::Sijoita_sivu() {
  const platform::RichTextControl& tx = Nykyinen_TX();
  if (Regionimitat::Mitat.y == 0) Regionimitat::Lue_regionit();
  const double ylä = Regionimitat::Mitat.y != 0 ? Height() * Regionimitat::Mitat.Ylä / Regionimitat::Mitat.y : 0;
  const double alue = Sivualueen_korkeus();
  Picture1.Move(0, ylä, tx.Width() * 1.5, alue > 0 ? alue : tx.Height() + Vieritys::Tekstin_ylä(0));
}

void FrmMain::Siirrä_TX(std::int32_t& a) {
  a = Vieritys::Tekstin_paikka(a);
  Module2::LukijaTiedot.Versio = 2;
  platform::RichTextControl& tx = Nykyinen_TX();
  Sijoita_sivu();
  tx.setScrollPosition(a);
  Picture1.setBackColor(tx.BackColor());
  Laske_vierityksen_tila();
  lblVäritys.Move(tx.Left(), 0, tx.Width(), 0);
  Korjaa_vierityspainike();
}

void FrmMain::TX_VScroll(int i) {
  if (Vieritys::Vierityksen_mittaus || !TX.exists(i)) return;
  platform::RichTextControl& tx = TX(i);
  tx.setTop(Vieritys::Tekstin_ylä(tx.ScrollPosition()));
  Sovita_tekstikentän_korkeus(i);
  if (i == Module1::Nykyinen_välilehti) Sijoita_muistilaput();
  Piirrä_vierityspalkki();
  if (Module1::Pykälää_avataan || Vieritys::Ohita_palkin_siirto) return;
  if (i != Module1::Nykyinen_välilehti) return;
  Pic_Scrolli_Palkki.setTop(Vieritys::Palkin_ylä(tx.ScrollPosition()));
  Korjaa_vierityspainike();
}

void FrmMain::Laske_vierityksen_tila() {
  Vieritys::Vieritys_lopussa = Pic_Scrolli_Palkki.Top() >= Pic_Scrolli.Height() - Pic_Scrolli_Palkki.Height();
}

void FrmMain::Korjaa_vierityspainike() {
  static bool korjataan = false;
  if (korjataan) return;
  if (Pic_Scrolli_Palkki.Height() + Pic_Scrolli_Palkki.Top() > Pic_Scrolli.Height()) {
    korjataan = true;
    Pic_Scrolli_Palkki.setTop(Pic_Scrolli.Height() - Pic_Scrolli_Palkki.Height());
    std::int32_t a = Vieritys::Kokonainen(Pic_Scrolli_Palkki.Top());
    Siirrä_TX(a);
    korjataan = false;
  }
  // Above the track the thumb comes back; the text stays.
  if (Pic_Scrolli_Palkki.Top() < 0) Pic_Scrolli_Palkki.setTop(0);
}

void FrmMain::Tallenna_vieritys() {
  VieritysTilaTietue& v = Vieritys::VieritysTila[Module1::Nykyinen_välilehti];
  v.Palkin_korkeus = Vieritys::Kokonainen(Pic_Scrolli_Palkki.Height());
  v.Palkin_ylä = Vieritys::Kokonainen(Pic_Scrolli_Palkki.Top());
  v.Tekstin_paikka = Vieritys::Kokonainen(Nykyinen_TX().ScrollPosition());
}

void FrmMain::Palauta_vieritys() {
  // The thumb keeps the height of the last layout.
  const VieritysTilaTietue& v = Vieritys::VieritysTila[Module1::Nykyinen_välilehti];
  Nykyinen_TX().setScrollPosition(v.Tekstin_paikka);
  Pic_Scrolli_Palkki.setTop(v.Palkin_ylä);
  Pic_Scrolli_Palkki.setVisible(true);
  Pic_Scrolli.setVisible(true);
  Pic_Scrolli_Palkki.Refresh();
  Pic_Scrolli.Refresh();
}

void FrmMain::Asettele_vierityspalkki(std::int32_t alue) {
  platform::RichTextControl& tx = Nykyinen_TX();
  Pic_Scrolli_Palkki.setPicture(QImage());
  Vieritys::Vierityksen_mittaus = true;
  if (alue == 0) {
    // The thumb is the track's share of the range and its top the range's
    // share of the scroll position, so the range reaches one track beyond
    // the text's last position: the thumb meets the track's end with the
    // text's end instead of pulling the text back from it. The last
    // position is the one of the pane grown by the lowering its text leaves.
    const double kasvu = Vieritys::Tekstin_ylä(tx.ScrollPosition()) * 100.0 / std::max(1, tx.Zoom());
    alue = Vieritys::Kokonainen(std::max(0.0, tx.maxScrollPosition() - kasvu) + Pic_Scrolli.Height());
    Vieritys::VieritysTila[Module1::Nykyinen_välilehti].Alue = alue;
  }
  Vieritys::Vierityksen_mittaus = false;
  const double korjattu = Vieritys::Korjattu_alue(alue, tx.Zoom());
  Pic_Scrolli_Palkki.setHeight(Vieritys::Palkin_korkeus(Pic_Scrolli.Height(), korjattu));
  Piirrä_vierityspalkki();
  Palauta_vieritys();
}

void FrmMain::Piilota_vierityspalkki() { Pic_Scrolli.setVisible(false); }

void FrmMain::Piirrä_vierityspalkki() {
  if (Pic_Scrolli.Height() <= 0 || Pic_Scrolli_Palkki.Height() <= 0) return;
  SkinModule1::Piirrä_vierityspalkki(Tausta, Pic_Scrolli, Pic_Scrolli_Palkki);
}

void FrmMain::Pic_Scrolli_alas_MouseDown(int Button, int, float, float) {
  if (Button != 1) return;
  Vieritys::Ohita_palkin_siirto = false;
  Aseta_napin_tila(Pic_Scrolli_alas.Name(), 1, 0, 0);
  if (!Näyttää_pykälää()) return;
  platform::RichTextControl& tx = Nykyinen_TX();
  do {
    Laske_vierityksen_tila();
    Painike_vapautettu = false;
    if (Vieritys::Vieritys_lopussa) {
      Painike_vapautettu = true;
      break;
    }
    const double ennen = tx.ScrollPosition();
    tx.setScrollPosition(ennen + Askel);
    Pic_Scrolli.setVisible(true);
    Päästä_tapahtumat();
    // The end of the text also ends the press.
    if (Painike_vapautettu || tx.ScrollPosition() == ennen) break;
    if (Pic_Scrolli_Palkki.Top() < 0) {
      Pic_Scrolli_Palkki.setTop(0);
      break;
    }
    if (Pic_Scrolli_Palkki.Top() > Pic_Scrolli.Height())
      Pic_Scrolli_Palkki.setTop(Pic_Scrolli.Height() - Pic_Scrolli_Palkki.Height());
    Päästä_tapahtumat();
  } while (!Painike_vapautettu);
  Pic_Scrolli.Refresh();
}

void FrmMain::Pic_Scrolli_alas_MouseUp(int, int, float, float) {
  Painike_vapautettu = true;
  Aseta_napin_tila(Pic_Scrolli_alas.Name(), 2, 0, 0);
  Pic_Scrolli.Refresh();
}

void FrmMain::Pic_Scrolli_Ylös_MouseDown(int Button, int, float, float) {
  if (Button != 1) return;
  Vieritys::Ohita_palkin_siirto = false;
  Aseta_napin_tila(Pic_Scrolli_ylös.Name(), 1, 0, 0);
  if (!Näyttää_pykälää()) return;
  platform::RichTextControl& tx = Nykyinen_TX();
  do {
    Painike_vapautettu = false;
    const double ennen = tx.ScrollPosition();
    tx.setScrollPosition(ennen - Askel);
    Päästä_tapahtumat();
    // At the top of the text the press has nothing more to do.
    if (tx.ScrollPosition() == ennen) break;
  } while (!Painike_vapautettu);
  Pic_Scrolli_Palkki.Refresh();
}

void FrmMain::Pic_Scrolli_Ylös_MouseUp(int, int, float, float) {
  Painike_vapautettu = true;
  Aseta_napin_tila(Pic_Scrolli_ylös.Name(), 2, 0, 0);
}

void FrmMain::Pic_Scrolli_MouseDown(int Button, int, float, float Y) {
  if (Button != 1) return;
  Hiiren_y = Vieritys::Kokonainen(Y);
  do {
    Laske_vierityksen_tila();
    Painike_vapautettu = false;
    const double ylä = Pic_Scrolli_Palkki.Top();
    if (ylä + Pic_Scrolli_Palkki.Height() < Hiiren_y) {
      if (Vieritys::Vieritys_lopussa) break;
      Pic_Scrolli_Palkki.setTop(ylä + Raiteen_askel);
    } else if (ylä > Hiiren_y) {
      Pic_Scrolli_Palkki.setTop(ylä - Raiteen_askel > 0 ? ylä - Raiteen_askel : 0);
    }
    Päästä_tapahtumat();
    std::int32_t a = Vieritys::Kokonainen(Pic_Scrolli_Palkki.Top());
    Siirrä_TX(a);
  } while (!Painike_vapautettu);
}

void FrmMain::Pic_Scrolli_Palkki_MouseDown(int Button, int, float, float Y) {
  if (Button != 1) return;
  Raahaus_y = Vieritys::Kokonainen(Y);
  Palkkia_raahataan = true;
  if (ImageOdotus.Visible()) ImageOdotus.setVisible(false);
  if (PicSisällysluettelo.Visible()) PicSisällysluettelo.setVisible(false);
  Nykyinen_TX().setHold(true);
}

void FrmMain::Pic_Scrolli_Palkki_MouseMove(int Button, int, float, float Y) {
  if (!Palkkia_raahataan || Button != 1) return;
  Vieritys::Ohita_palkin_siirto = false;
  platform::RichTextControl& tx = Nykyinen_TX();
  const double p0 = tx.ScrollPosition();
  if (!(Y - Raahaus_y > 0 && Vieritys::Vieritys_lopussa)) {
    const std::int32_t d = Vieritys::Kokonainen(Y - Raahaus_y);
    const std::int32_t t0 = Vieritys::Kokonainen(Pic_Scrolli_Palkki.Top());
    if (Pic_Scrolli_Palkki.Top() + d <= 0) {
      tx.setHold(true);
      tx.setScrollPosition(0);
      if (tx.ScrollPosition() == p0) return;
      Pic_Scrolli_Palkki.setTop(0);
      Pic_Scrolli.Refresh();
      tx.setHold(false);
      return;
    }
    Pic_Scrolli_Palkki.setTop(Pic_Scrolli_Palkki.Top() + d);
    if (Vieritys::Kokonainen(Pic_Scrolli_Palkki.Top()) == t0) return;
    const double raja = Pic_Scrolli.Height() - Pic_Scrolli_Palkki.Height();
    if (Pic_Scrolli_Palkki.Top() > raja) Pic_Scrolli_Palkki.setTop(raja);
    Pic_Scrolli.Refresh();
    std::int32_t a = Vieritys::Kokonainen(Pic_Scrolli_Palkki.Top());
    Siirrä_TX(a);
    if (tx.ScrollPosition() != p0) {
      tx.setHold(true);
      tx.Refresh();
      tx.setHold(false);
    }
  }
  Vieritys::Ohita_palkin_siirto = false;
}

void FrmMain::Pic_Scrolli_Palkki_MouseUp(int, int, float, float) {
  std::int32_t a = Vieritys::Kokonainen(Pic_Scrolli_Palkki.Top());
  Siirrä_TX(a);
  Palkkia_raahataan = false;
}

}  // namespace tarmelo
