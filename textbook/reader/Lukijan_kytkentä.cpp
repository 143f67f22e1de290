// What the layers below the reader window ask of it, filled with the loaded
// window: the book model's opening, printing, scrolling and panels, the skin
// engine's windows, regions and buttons, the start-up's hand-over and remote
// commands, and the recorder.
#include "textbook/reader/Lukijan_kytkentä.h"

#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/frmPRiNT.h"

#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/basRecord.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/skin/SkinModule1_lataus.h"
#include "textbook/skin/SkinModule1_paaikkuna.h"
#include "textbook/skin/SkinModule1_paneelit.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/startup/Lukijaikkunaan.h"
#include "textbook/startup/basMessage.h"

#include "platform/forms/forms.h"
#include "platform/forms/windowroles.h"

#include <memory>

namespace Lukija {

namespace {

using tarmelo::FrmMain;

// The remote commands carried out on the loaded reader window.
class Komennot final : public Kirjaikkuna {
public:
  // Keeps a reference to the window without owning it, so the object is of use only while that
  // window is loaded.
  explicit Komennot(FrmMain& f) : f_(f) {}
  void Näytä_sisällysluettelo() override { f_.Näytä_sisällysluettelo(Module1::Nykyinen_välilehti); }
  void Näytä_kuva() override { f_.Näytä_kuva(); }
  void Hae_ini() override { f_.Btn_HaeIni_Click(2); }
  // The layout is run explicitly right after the state is set, so it is done when the command
  // returns.
  void Aseta_tila(int tila) override {
    f_.setWindowState(tila);
    f_.Form_Resize();
  }
  // The unload keeps a note still being written, as the quit button does.
  void Lopeta() override { platform::forms::Unload(f_); }
  void Näytä() override { f_.Show(); }
  void Aseta_näkyvyys(bool näkyvissä) override { f_.setVisible(näkyvissä); }
  void Tuo_eteen() override { platform::desktop::bringToFront(f_.widget()); }
  bool Navigointi_näkyvissä() const override { return Navigointi.Näkyvissä(); }
  void Aseta_navigoinnin_näkyvyys(bool näkyvissä) override { Navigointi.Aseta_näkyvyys(näkyvissä); }
  void Aseta_äänitinnapit(bool päällä) override { f_.Äänimuutos(päällä); }
  void Aseta_päällimmäiseksi(bool päällä) override { f_.setTopMost(päällä); }
  void Aseta_mittayksikkö(int yksikkö) override { f_.setScaleMode(yksikkö); }
  // The measure is matched by its exact lower-case name; another name changes nothing.
  void Aseta_mitta(const QString& mitta, double arvo) override {
    if (mitta == u"top") f_.setTop(arvo);
    else if (mitta == u"left") f_.setLeft(arvo);
    else if (mitta == u"width") f_.setWidth(arvo);
    else if (mitta == u"height") f_.setHeight(arvo);
  }
  // The page number travels through Module1::Navigointisivu, because the opening call takes no
  // argument; it must therefore be set first.
  void Avaa_navigointisivu(int sivu) override {
    Module1::Navigointisivu = static_cast<std::int16_t>(sivu);
    Navigointi.Avaa_navigointisivu();
  }
  void Etsi(const QString& sanat, bool koko_kirjasta) override { Navigointi.Etsi(sanat, koko_kirjasta); }
  QString Nykyinen_avain() const override { return Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain; }
  bool Näyttää_sisällysluetteloa() const override {
    return Module1::Välilehdet[Module1::Nykyinen_välilehti].Sisällys != 0;
  }
  // The section opens in the text control of the tab current at the time of the command.
  void Avaa_pykälä(const QString& nimi, bool ilman_historiaa) override {
    Module1::Avaa_pykälä(nimi, f_.Nykyinen_TX(), ilman_historiaa, false, false, false);
  }
  void Lisää_sivuhistoriaan(const QString& avain) override { Module1::Lisää_sivuhistoriaan(QString(), avain); }
  void Siirry_kohteeseen(const QString& kohde) override { f_.Nykyinen_TX().ScrollToTarget(kohde); }
  // Siirrä_TX takes a thumb position by reference and overwrites it with the text position, so the
  // zero needs a variable of its own.
  void Siirrä_alkuun() override {
    std::int32_t a = 0;
    f_.Siirrä_TX(a);
  }

private:
  FrmMain& f_;
};

// Runs f on the loaded reader window; without one nothing happens.
template <class F>
void Ikkunalla(F&& f) {
  // The window is looked up at each call and not kept, so the hooks may be set before it is loaded
  // and stay usable after it is replaced.
  if (FrmMain* ikkuna = Lukuikkuna()) f(*ikkuna);
}

// Fills the book model's service table with lambdas that capture no window. Those that act go
// through Ikkunalla, while those that return a value test for the window themselves and answer
// null or false without one.
void Kytke_kirjaan() {
  Lukijan_palvelut& L = Lukijaikkuna::Palvelut;
  L.Teksti = [](int i) -> platform::RichTextControl* {
    FrmMain* f = Lukuikkuna();
    // Tabs are numbered 0 to 2 here; another index gives null, as does a missing window, so
    // callers must test the result.
    return f && i >= 0 && i < 3 ? &f->TX(i) : nullptr;
  };
  L.Tulosteteksti = []() -> platform::RichTextControl* { return &platform::forms::Load<tarmelo::frmPRiNT>().TX(0); };
  // The reader and the navigation form are handled separately, so either one is switched even when
  // the other is not loaded.
  L.Salli_ikkunat = [](bool päällä) {
    Ikkunalla([päällä](FrmMain& f) { f.setEnabled(päällä); });
    if (platform::Form* n = Navigointilomake()) n->setEnabled(päällä);
  };
  L.Salli_välilehdet = [](bool päällä) {
    Ikkunalla([päällä](FrmMain& f) {
      for (platform::Label* v : {&f.Pic_Tab1, &f.Pic_Tab2, &f.Pic_Tab3}) v->setEnabled(päällä);
    });
  };
  // The two directions are not mirror images. Ending the wait hides the picture and the contents
  // list but brings back neither the page nor the scroll bar; Näytä_sivu shows the page, and
  // Palauta_vieritys makes the bar visible.
  L.Näytä_odotus = [](bool odota) {
    Ikkunalla([odota](FrmMain& f) {
      if (odota) {
        f.Picture1.setVisible(false);
        f.Piilota_vierityspalkki();
        f.ImageOdotus.setVisible(true);
      } else {
        f.ImageOdotus.setVisible(false);
        f.PicSisällysluettelo.setVisible(false);
      }
    });
  };
  L.Näytä_sivu = [] { Ikkunalla([](FrmMain& f) { f.Picture1.setVisible(true); }); };
  L.Salli_napit = [] { Ikkunalla([](FrmMain& f) { f.Salli_napit(); }); };
  L.Näytä_sisällysluettelo = [](int t) {
    Ikkunalla([t](FrmMain& f) { f.Näytä_sisällysluettelo(static_cast<std::int16_t>(t)); });
  };
  L.Näytä_kuva = [](int) { Ikkunalla([](FrmMain& f) { f.Näytä_kuva(); }); };
  // Without a window the answer is false even if the flag is still set.
  L.Muistilappuja_muutettu = [] { return Lukuikkuna() && Lukijan_tila::Muistilappuja_muutettu; };
  // The first argument is not used; only the second reaches Tallenna_muistilaput. The tab switch
  // passes true for it.
  L.Vaihda_sivu = [](bool, bool pidä) { Ikkunalla([pidä](FrmMain& f) { f.Tallenna_muistilaput(pidä); }); };
  L.Poista_muistilappukontrollit = [] { Ikkunalla([](FrmMain& f) { f.Poista_muistilappukontrollit(); }); };
  L.Väritä_teksti = [](bool piilota_puu) { Ikkunalla([piilota_puu](FrmMain& f) { f.Väritä_teksti(piilota_puu); }); };
  L.Muistilappuja_sivulla = [] {
    FrmMain* f = Lukuikkuna();
    return f && f->Muistilappuja_sivulla();
  };
  // Colours the document handed in, so no reader window is needed. With whitening off, a section
  // without colourings leaves the document as it was.
  L.Väritä_tuloste = [](platform::RichDocument& teksti, int t) {
    if (t >= 0 && t < 3) FrmMain::Näytä_väritykset(teksti, Module1::Välilehdet[t].Avain, false);
  };
  L.Tallenna_vieritys = [] { Ikkunalla([](FrmMain& f) { f.Tallenna_vieritys(); }); };
  L.Palauta_vieritys = [] { Ikkunalla([](FrmMain& f) { f.Palauta_vieritys(); }); };
  // A range of 0 asks for the text to be measured and the result stored for the current tab.
  L.Asettele_vierityspalkki = [](std::int32_t alue) {
    Ikkunalla([alue](FrmMain& f) { f.Asettele_vierityspalkki(alue); });
  };
  // The cast drops the fraction, so 12.9 becomes 12. The text position that Siirrä_TX writes back
  // stays in the local variable and is not returned to the caller.
  L.Siirrä_TX = [](double a) {
    Ikkunalla([a](FrmMain& f) {
      std::int32_t paikka = static_cast<std::int32_t>(a);
      f.Siirrä_TX(paikka);
    });
  };
  // Sets only the thumb's top; unlike Siirrä_TX it leaves the text where it is.
  L.Aseta_palkin_ylä = [](double ylä) { Ikkunalla([ylä](FrmMain& f) { f.Pic_Scrolli_Palkki.setTop(ylä); }); };
  L.Sovita_tekstikentän_korkeus = [](int i) { Ikkunalla([i](FrmMain& f) { f.Sovita_tekstikentän_korkeus(i); }); };
  L.Käynnistä_salliva_ajastin = [] { Ikkunalla([](FrmMain& f) { f.TimerEnable.setEnabled(true); }); };
  // Visibility comes from the stored flags and not from the panels' present state, as in the tab
  // switch.
  L.Näytä_paneelit = [] {
    Ikkunalla([](FrmMain& f) {
      f.Pic_Rec.setVisible(Lukijan_tila::Nauhuri_näkyvissä);
      f.Pic_Työkalut.setVisible(Lukijan_tila::Työkalut_näkyvissä);
    });
  };
}

// Connects the skin engine. The region hooks call static methods on the form they are given, so
// they also serve forms other than the reader; the remaining actions look up the reader window.
void Kytke_olemukseen() {
  SkinModule1::Ikkunat.Lukuikkuna = []() -> platform::Form* { return Lukuikkuna(); };
  SkinModule1::Ikkunat.Navigointi = []() -> platform::Form* { return Navigointilomake(); };
  SkinModule1::Lukuikkunan_toimet.Näytä_odotuskuva = [] { Ikkunalla([](FrmMain& f) { f.Näytä_odotuskuva(); }); };
  SkinModule1::Lukuikkunan_toimet.Päivitä_odotuskuva = [] { Ikkunalla([](FrmMain& f) { f.ImageOdotus.Refresh(); }); };
  SkinModule1::Lukuikkunan_toimet.Piirrä_suurennusnappi = [] {
    Ikkunalla([](FrmMain& f) { f.Piirrä_suurennusnappi(); });
  };
  SkinModule1::Lukuikkunan_toimet.Poista_alue = [](platform::Form& ikkuna) { FrmMain::Poista_Region(ikkuna); };
  SkinModule1::Palvelut.Tee_alue = [](platform::Form& ikkuna, const QString& kontrolli, const QString& tiedosto) {
    FrmMain::TeeRegion(ikkuna, kontrolli, tiedosto);
  };
  SkinModule1::Palvelut.Tee_ikkunan_alue = [](platform::Form& ikkuna, const QString& tiedosto) {
    FrmMain::TeeRegion_FORM(ikkuna, tiedosto);
  };
  SkinModule1::Palvelut.Luo_jäsen = [](platform::Form& ikkuna, const QString& kontrolli, int jäsen) {
    // Only the reader window can create these members; for another form the cast gives null and
    // the call does nothing.
    if (auto* f = dynamic_cast<FrmMain*>(&ikkuna)) f->Luo_jäsen(kontrolli, jäsen);
  };
  SkinModule1::Paneelin_rullaus = [](const QString& paneeli, bool rullaa) {
    // Capturing by reference is sound here because Ikkunalla runs the lambda before the arguments
    // go out of scope.
    Ikkunalla([&](FrmMain& f) { f.Paneelin_rullaus(paneeli, rullaa); });
  };
  SkinModule1::Vapauta_nasta = [] { Ikkunalla([](FrmMain& f) { f.Vapauta_nasta(); }); };
  // Repaints the track and the thumb without moving either or touching the text.
  SkinModule1::Päivitä_vierityspalkki = [] {
    Ikkunalla([](FrmMain& f) {
      f.Pic_Scrolli.Refresh();
      f.Pic_Scrolli_Palkki.Refresh();
    });
  };
}

// Connects the recorder's panel to the reader window; without a loaded window these hooks do
// nothing.
void Kytke_nauhuriin() {
  basRecord::Paneeli.Ajastin = [](bool päällä) {
    Ikkunalla([päällä](FrmMain& f) {
      // The counter returns to zero both when the timer is started and when it is stopped, and
      // before the timer is switched.
      f.Ajastinlaskuri = 0;
      f.TimerREC.setEnabled(päällä);
    });
  };
  // Clears only the running flag; Napit_valmiiksi also resets both buttons and enables playback.
  basRecord::Paneeli.Nauhoitus_päättyi = [] { Ikkunalla([](FrmMain& f) { f.Nauhoitus_käynnissä = false; }); };
  basRecord::Paneeli.Salli_ohjaimet = [](bool päällä) {
    Ikkunalla([päällä](FrmMain& f) { f.Salli_nauhoituksen_ohjaimet(päällä); });
  };
  basRecord::Paneeli.Napit_valmiiksi = [] {
    Ikkunalla([](FrmMain& f) {
      f.Nauhoitus_käynnissä = false;
      f.Aseta_napin_tila(f.Pic_Rec_Rec.Name(), 2, 0, 0);
      f.Aseta_napin_tila(f.Pic_Rec_Play.Name(), 2, 0, 0);
      f.Pic_Rec_Play.setEnabled(true);
    });
  };
}

}  // namespace

// Gives null while no reader window is loaded; it does not load one, unlike Lukijaikkunaan::Avaa.
tarmelo::FrmMain* Lukuikkuna() { return platform::forms::Loaded<FrmMain>(); }

// Sets the hooks of the book, the skin, the recorder and the start-up. It only stores functions,
// so it can run before the reader window exists.
void Kytke() {
  Kytke_kirjaan();
  Kytke_olemukseen();
  Kytke_nauhuriin();
  Lukijaikkunaan::Avaa = [] { platform::forms::Load<FrmMain>(); };
  basMessage::Lukuikkuna = []() -> Kirjaikkuna* {
    // One command target per loaded window.
    static FrmMain* ikkuna = nullptr;
    // The static pointer owns the target, so callers get a borrowed pointer that they must not
    // delete or keep: a later call that finds another window replaces the object.
    static std::unique_ptr<Komennot> komennot;
    FrmMain* f = Lukuikkuna();
    // This test comes before the stored target is used, so a target left from an unloaded window
    // is not handed out.
    if (!f) return nullptr;
    if (f != ikkuna || !komennot) {
      komennot = std::make_unique<Komennot>(*f);
      ikkuna = f;
    }
    return komennot.get();
  };
}

}  // namespace Lukija
