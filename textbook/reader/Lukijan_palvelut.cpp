/*
 * Connects the loaded reader window to the layers that call it. Installing fills callback tables
 * of the book model, the skin engine and the recorder, and registers one command object for the
 * remote commands. The callbacks that need the window hold it by reference, so a call runs from a
 * lower layer through its table into FrmMain, and for navigation onward through the points of
 * Navigointi. Install while the window exists and remove before it is destroyed, since no callback
 * checks that its reference still holds.
 */
#include "textbook/reader/Lukijan_palvelut.h"

#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"

#include "textbook/book/Kirjan_asennus.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/basRecord.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/startup/basMessage.h"

#include "platform/forms/forms.h"

#include <memory>

namespace Lukija {

namespace {

using tarmelo::FrmMain;

// The remote commands carried out on the reader window.
class Komennot : public Kirjaikkuna {
public:
  // Keeps a reference, so the object must not outlive the window.
  explicit Komennot(FrmMain& f) : f_(f) {}
  void Näytä_sisällysluettelo() override { f_.Näytä_sisällysluettelo(Module1::Nykyinen_välilehti); }
  void Näytä_kuva() override { f_.Näytä_kuva(); }
  void Hae_ini() override { f_.Btn_HaeIni_Click(2); }
  void Aseta_tila(int tila) override {
    f_.setWindowState(tila);
    // The resize handler is called directly, so the layout is redone for the new state before the
    // command returns.
    f_.Form_Resize();
  }
  // Unloading the reader ends the program and can throw platform::ProgramEnded, so no step may be
  // placed after it.
  void Lopeta() override { platform::forms::Unload(f_); }
  void Näytä() override { f_.Show(); }
  void Aseta_näkyvyys(bool näkyvissä) override { f_.setVisible(näkyvissä); }
  bool Navigointi_näkyvissä() const override { return Lukijaikkuna::Kutsu(Navigointi.Näkyvissä); }
  void Aseta_navigoinnin_näkyvyys(bool näkyvissä) override {
    Lukijaikkuna::Kutsu(Navigointi.Aseta_näkyvyys, näkyvissä);
  }
  void Aseta_äänitinnapit(bool päällä) override { f_.Aseta_äänitinnapit(päällä); }
  void Aseta_päällimmäiseksi(bool päällä) override { f_.setTopMost(päällä); }
  void Aseta_mittayksikkö(int yksikkö) override { f_.setScaleMode(yksikkö); }
  // The name is compared as written, in lower case: "top" moves the window, while "Top" or an
  // unknown name changes nothing.
  void Aseta_mitta(const QString& mitta, double arvo) override {
    if (mitta == u"top") f_.setTop(arvo);
    else if (mitta == u"left") f_.setLeft(arvo);
    else if (mitta == u"width") f_.setWidth(arvo);
    else if (mitta == u"height") f_.setHeight(arvo);
  }
  // The number is ignored; the page to open must already be in Navigointisivu.
  void Avaa_navigointisivu(int) override { Lukijaikkuna::Kutsu(Navigointi.Avaa_navigointisivu); }
  // The current tab is used as an index unchecked, so it must name an existing tab.
  QString Nykyinen_avain() const override { return Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain; }
  bool Näyttää_sisällysluetteloa() const override {
    return Module1::Välilehdet[Module1::Nykyinen_välilehti].Sisällys != 0;
  }
  void Avaa_pykälä(const QString& nimi, bool ilman_historiaa) override {
    Module1::Avaa_pykälä(nimi, f_.Nykyinen_TX(), ilman_historiaa, false, false, false);
  }
  void Lisää_sivuhistoriaan(const QString& avain) override { Module1::Lisää_sivuhistoriaan(QString(), avain); }
  void Siirry_kohteeseen(const QString& kohde) override { f_.Nykyinen_TX().ScrollToTarget(kohde); }
  void Siirrä_alkuun() override {
    std::int32_t a = 0;
    f_.Siirrä_TX(a);
  }

private:
  FrmMain& f_;
};

// Owns the command object; basMessage receives only a plain pointer to it.
std::unique_ptr<Komennot> komennot;

}  // namespace

void Asenna_palvelut(FrmMain& f) {
  Kirja::Asenna_kirjan_palvelut();
  Lukijan_palvelut& L = Lukijaikkuna::Palvelut;
  // The three text controls have indices 0 to 2; any other index answers nullptr, which callers
  // must expect.
  L.Teksti = [&f](int i) -> platform::RichTextControl* { return i >= 0 && i < 3 ? &f.TX(i) : nullptr; };
  L.Salli_ikkunat = [&f](bool päällä) {
    f.setEnabled(päällä);
    // Two checks are needed: the point may be unfilled, and a filled one answers nullptr while
    // there is no navigation window.
    if (Navigointi.Ikkuna)
      if (platform::Form* n = Navigointi.Ikkuna()) n->setEnabled(päällä);
  };
  L.Salli_välilehdet = [&f](bool päällä) {
    for (platform::Label* v : {&f.Pic_Tab1, &f.Pic_Tab2, &f.Pic_Tab3}) v->setEnabled(päällä);
  };
  // Ending the wait does not bring the page back: it hides the waiting picture and the contents
  // picture, and Picture1 stays hidden until Näytä_sivu is called.
  L.Näytä_odotus = [&f](bool odota) {
    if (odota) {
      f.Picture1.setVisible(false);
      f.Piilota_vierityspalkki();
      f.ImageOdotus.setVisible(true);
    } else {
      f.ImageOdotus.setVisible(false);
      f.PicSisällysluettelo.setVisible(false);
    }
  };
  L.Näytä_sivu = [&f] { f.Picture1.setVisible(true); };
  L.Salli_napit = [&f] { f.Salli_napit(); };
  L.Näytä_sisällysluettelo = [&f](int t) { f.Näytä_sisällysluettelo(static_cast<std::int16_t>(t)); };
  L.Näytä_kuva = [&f](int) { f.Näytä_kuva(); };
  L.Tallenna_vieritys = [&f] { f.Tallenna_vieritys(); };
  L.Palauta_vieritys = [&f] { f.Palauta_vieritys(); };
  L.Asettele_vierityspalkki = [&f](std::int32_t alue) { f.Asettele_vierityspalkki(alue); };
  L.Siirrä_TX = [&f](double a) {
    // The cast drops the fraction, so 12.9 becomes 12; the value must fit in 32 bits.
    std::int32_t paikka = static_cast<std::int32_t>(a);
    f.Siirrä_TX(paikka);
  };
  L.Sovita_tekstikentän_korkeus = [&f](int i) { f.Sovita_tekstikentän_korkeus(i); };
  L.Avaa_navigointisivu = [] { Lukijaikkuna::Kutsu(Navigointi.Avaa_navigointisivu); };
  L.Käynnistä_salliva_ajastin = [&f] { f.TimerEnable.setEnabled(true); };
  // The panels follow the flags in Lukijan_tila, so a caller sets those first and then calls this.
  L.Näytä_paneelit = [&f] {
    f.Pic_Rec.setVisible(Lukijan_tila::Nauhuri_näkyvissä);
    f.Pic_Työkalut.setVisible(Lukijan_tila::Työkalut_näkyvissä);
  };
  L.Väritä_teksti = [&f](bool) {
    FrmMain::Näytä_väritykset(f.Nykyinen_TX().document(), Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain);
  };
  // Printing names its tab, so the markings come from tab t and not from the current one as in
  // Väritä_teksti; outside 0 to 2 the document is left alone.
  L.Väritä_tuloste = [](platform::RichDocument& teksti, int t) {
    if (t >= 0 && t < 3) FrmMain::Näytä_väritykset(teksti, Module1::Välilehdet[t].Avain);
  };
  L.Välilehden_tagi = [](int t) { return t >= 0 && t < 3 ? Module1::Välilehdet[t].Avain : QString(); };

  SkinModule1::Palvelut.Tee_alue = [&f](platform::Form& ikkuna, const QString& kontrolli, const QString& tiedosto) {
    f.TeeRegion(ikkuna, kontrolli, tiedosto);
  };
  SkinModule1::Palvelut.Tee_ikkunan_alue = [&f](platform::Form& ikkuna, const QString& tiedosto) {
    f.TeeRegion_FORM(ikkuna, tiedosto);
  };
  basRecord::Paneeli.Ajastin = [&f](bool päällä) {
    // The counter is cleared on stopping as well as on starting, and before the timer is enabled,
    // so ticks count from 0.
    f.Ajastinlaskuri = 0;
    f.TimerREC.setEnabled(päällä);
  };
  basRecord::Paneeli.Nauhoitus_päättyi = [&f] { f.Nauhoitus_käynnissä = false; };
  basRecord::Paneeli.Salli_ohjaimet = [&f](bool päällä) {
    // The window itself is enabled whatever the argument; only the listed tabs and buttons follow
    // it. The recorder's own buttons are not in the list and keep their state.
    f.setEnabled(true);
    for (platform::Label* n : {&f.Pic_Tab1, &f.Pic_Tab2, &f.Pic_Tab3, &f.Pic_Nappi1, &f.Pic_Nappi2, &f.Pic_Nappi5,
                               &f.Pic_NaviB_Ylös, &f.Pic_NaviB_Alas, &f.Pic_NaviB_Vasen, &f.Pic_NaviB_Oikea,
                               &f.Pic_NaviB_Keski, &f.Pic_Poistu})
      n->setEnabled(päällä);
  };
  basRecord::Paneeli.Napit_valmiiksi = [&f] {
    f.Nauhoitus_käynnissä = false;
    f.Aseta_napin_tila(f.Pic_Rec_Rec.Name(), 2, 0, 0);
    f.Aseta_napin_tila(f.Pic_Rec_Play.Name(), 2, 0, 0);
    f.Pic_Rec_Play.setEnabled(true);
  };
  // A repeated install destroys the former command object here, so the new pointer must be handed
  // over at once.
  komennot = std::make_unique<Komennot>(f);
  basMessage::Aseta_kirjaikkuna(komennot.get());
}

void Poista_palvelut() {
  // The pointer is withdrawn before the object is destroyed, so basMessage does not keep a
  // dangling one. Emptying the tables then drops the callbacks that refer to the window.
  basMessage::Aseta_kirjaikkuna(nullptr);
  komennot.reset();
  SkinModule1::Palvelut = {};
  basRecord::Paneeli = {};
  Lukijaikkuna::Palvelut = {};
}

}  // namespace Lukija
