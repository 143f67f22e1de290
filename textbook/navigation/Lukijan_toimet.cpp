/*
 * Passes commands on to the reader window, which is fetched anew for each call, so no pointer to
 * it is kept here. Most functions hand a lambda to Lukijalla, which drops it when there is no
 * reader. Aloita_skaalaus and Lopeta_skaalaus belong together: the first stores the panels'
 * visibility in Lukijan_tila and the second restores it.
 */
#include "textbook/navigation/Lukijan_toimet.h"

#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/Vieritys.h"
#include "textbook/reader/frmSkaalaus.h"

#include "textbook/skin/frmApu.h"

#include "platform/forms/forms.h"

#include <QWidget>

namespace Lukijan_toimet {

namespace {

using tarmelo::FrmMain;

// Runs f on the reader window at once, or not at all without one, so the lambdas need no null
// test.
template <class F>
void Lukijalla(F&& f) {
  if (FrmMain* lukija = Lukija::Lukuikkuna()) f(*lukija);
}

}  // namespace

void Piilota_muistilaput() {
  Lukijalla([](FrmMain& f) { f.Piilota_muistilaput(); });
}
void Näytä_muistilaput() {
  Lukijalla([](FrmMain& f) { f.Näytä_muistilaput(); });
}
void Vapauta_nasta() {
  Lukijalla([](FrmMain& f) { f.Vapauta_nasta(); });
}
void Pienennä_muistilappu(int lappu) {
  Lukijalla([lappu](FrmMain& f) { f.Pienennä_muistilappu(lappu); });
}
void Siirrä_muistilappua(int lappu, bool siirto) {
  Lukijalla([=](FrmMain& f) { f.Siirrä_muistilappua(lappu, siirto); });
}
void Poista_muistilappu(int lappu) {
  Lukijalla([lappu](FrmMain& f) { f.Poista_muistilappu(lappu); });
}

void Päivitä_lukija() {
  Lukijalla([](FrmMain& f) {
    f.Nykyinen_TX().Refresh();
    f.Pic_Scrolli.Refresh();
    f.Pic_Scrolli_Palkki.Refresh();
    // The focus goes back to the reader window's pane, the window with it.
    if (QWidget* w = f.widget(); w && w->isVisible()) w->activateWindow();
    f.Nykyinen_TX().SetFocus();
  });
}

void Takaisin() {
  Lukijalla([](FrmMain& f) { f.Pic_NaviB_Vasen_MouseUp(1, 0, 0, 0); });
}
void Eteenpäin() {
  Lukijalla([](FrmMain& f) { f.Pic_NaviB_Oikea_MouseUp(1, 0, 0, 0); });
}

void Vieritä(int välilehti) {
  Lukijalla([välilehti](FrmMain& f) {
    Vieritys::Ohita_palkin_siirto = false;
    f.TX_VScroll(välilehti);
  });
}

void Palkki_alkuun() {
  Lukijalla([](FrmMain& f) { f.Pic_Scrolli_Palkki.setTop(0); });
}

void Aloita_skaalaus() {
  Lukijalla([](FrmMain& f) {
    // Must be read before the panels are hidden. A second start without an end between them would
    // store false for both, and the panels would stay hidden.
    Lukijan_tila::Nauhuri_näkyvissä = f.Pic_Rec.Visible();
    Lukijan_tila::Työkalut_näkyvissä = f.Pic_Työkalut.Visible();
    f.Pic_Rec.setVisible(false);
    f.Pic_Työkalut.setVisible(false);
    platform::forms::Load<tarmelo::Form1>().Show();
    f.PicSisällysluettelo.setVisible(false);
    f.setVisible(false);
  });
}

void Lopeta_skaalaus() {
  Lukijalla([](FrmMain& f) {
    f.Picture1.setVisible(false);
    platform::DoEvents();
    // The reader is shown before Form1 is unloaded, so one of them is there throughout.
    f.setVisible(true);
    platform::forms::Unload<tarmelo::Form1>();
    f.ImageOdotus.setVisible(true);
    f.Refresh();
    // The skin again, for the navigation window alone.
    Lukijan_tila::Navigointia_skaalataan = true;
    f.Btn_HaeIni_Click(2);
    Lukijan_tila::Navigointia_skaalataan = false;
    f.Pic_Rec.setVisible(Lukijan_tila::Nauhuri_näkyvissä);
    f.Pic_Työkalut.setVisible(Lukijan_tila::Työkalut_näkyvissä);
  });
}

cTooltip* Vihjeet() {
  // The object is a member of the reader window, so the pointer must not be kept beyond that
  // window's life.
  FrmMain* f = Lukija::Lukuikkuna();
  return f ? &f->Työkaluvihje : nullptr;
}

QImage Valintakuva(bool valittu) {
  return (valittu ? frmApu::Kuvat.PicCHK2 : frmApu::Kuvat.PicCHK1).Kuva.image();
}

}  // namespace Lukijan_toimet
