/*
 * Fills two tables of functions, one for the reader and one for the book window, through which
 * they reach the navigation window and its popup menus. Kytke has to run before the tables are
 * used. Each function looks the window up when it is called, so the window may be unloaded and
 * loaded again without new wiring. Those that go through Ikkunalla do nothing while it is not
 * loaded; Lataa, Näytä_sivu and a request to show the window load it.
 */
#include "textbook/navigation/Navigoinnin_kytkentä.h"

#include "textbook/navigation/Lukijan_valikot.h"
#include "textbook/navigation/Muistilappupuu.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/navigation/frmNavigointi.h"

#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/reader/Lukijan_kytkentä.h"

#include "platform/forms/forms.h"
#include "platform/forms/menu.h"

namespace Navigointi {

namespace {

using platform::forms::Load;
using platform::forms::Loaded;

// Runs f at once, or not at all when the window is not loaded; it does not load the window itself.
template <class F>
void Ikkunalla(F&& f) {
  if (frmNavigointi* n = Loaded<frmNavigointi>()) f(*n);
}

void Kytke_lukijaan() {
  Lukija::Navigointiikkuna& n = Lukija::Navigointi;
  n.Lataa = [] { Load<frmNavigointi>(); };
  n.Ikkuna = []() -> platform::Form* { return Loaded<frmNavigointi>(); };
  n.Näkyvissä = [] {
    // Loaded is used and not Load, so that asking about visibility does not create the window.
    const frmNavigointi* f = Loaded<frmNavigointi>();
    return f && f->Visible();
  };
  // Showing loads the window when needed, while hiding one that is not loaded has nothing to do.
  n.Aseta_näkyvyys = [](bool näkyvä) {
    if (näkyvä) Load<frmNavigointi>().Näytä_navigointi();
    else Ikkunalla([](frmNavigointi& f) { f.Hide(); });
  };
  n.Avaa_navigointisivu = [] { Ikkunalla([](frmNavigointi& f) { f.Avaa_navigointisivu(); }); };
  n.Palauta_hakualue = [] { Ikkunalla([](frmNavigointi& f) { f.Palauta_hakualue(); }); };
  n.Pura = [] { platform::forms::Unload<frmNavigointi>(); };
  n.Sovita_kirjasimet = [] { Ikkunalla([](frmNavigointi& f) { f.Sovita_kirjasimet(); }); };
  n.Aseta_vihjetekstit = [] { Ikkunalla([](frmNavigointi& f) { f.Aseta_vihjetekstit(); }); };
  // Page 0 the contents, 1 the search (the window's tabs 1 and 2).
  n.Näytä_sivu = [](int sivu) {
    // Page 1 gives tab 2, and any other number gives tab 1.
    Module1::Navigointisivu = sivu == 1 ? 2 : 1;
    frmNavigointi& f = Load<frmNavigointi>();
    f.Näytä_navigointi();
    if (sivu != 1) return;
    f.TB_Etsi.SetFocus();
    // The last word stands selected: typing replaces it.
    f.TB_Etsi.setSelStart(0);
    f.TB_Etsi.setSelLength(static_cast<int>(f.TB_Etsi.Text().size()));
  };
  n.Etsi = [](const QString& sanat, bool koko_kirjasta) {
    // Capturing by reference is sound here because Ikkunalla calls the function before this one
    // returns.
    Ikkunalla([&](frmNavigointi& f) { f.Etsi_komennosta(sanat, koko_kirjasta); });
  };
  n.Näytä_loppumerkkivalikko = [](bool loppumerkistä) {
    // The items must be set before the popup opens, since it shows them as they stand.
    Lukijan_valikot::Valmistele_loppumerkki(loppumerkistä);
    platform::PopupMenu(Valikot::frm().mnuPOPUP_Loppumerkki);
  };
  n.Näytä_monilinkkivalikko = [](const QString& linkki) {
    // False tells the caller that no popup was opened, so the link can be followed as an ordinary
    // one.
    if (!Lukijan_valikot::Valmistele_multilink(linkki)) return false;
    platform::PopupMenu(Valikot::frm().mnuPOPUP_Multilink);
    return true;
  };
  n.Näytä_muistilappuvalikko = [](bool näkyvissä, const QWidget* laatikko) {
    Ikkunalla([näkyvissä, laatikko](frmNavigointi& f) { f.Näytä_muistilappuvalikko(näkyvissä, laatikko); });
  };
  n.Näytä_kumivalikko = [] { Ikkunalla([](frmNavigointi& f) { f.Näytä_kumivalikko(); }); };
}

void Kytke_kirjaan() {
  Navigoinnin_palvelut& n = Lukijaikkuna::Navigointi;
  n.Näytä_hakukentät = [](bool näytä) { Ikkunalla([näytä](frmNavigointi& f) { f.Näytä_hakukentät(näytä); }); };
  n.Aseta_sivun_tagit = [](const QString& valikko, const QString& sivu) {
    // The menu's tag is set even without the window, while the page's tag belongs to a control in
    // the window and is set only when that is loaded.
    Valikot::frm().mnuPOPUP_Pykälät.Tag = valikko;
    Ikkunalla([&sivu](frmNavigointi& f) { f.Pic_Tab_Menu.setTag(sivu); });
  };
  n.Täytä_muistilappupuu = [](bool piilota) {
    Ikkunalla([piilota](frmNavigointi& f) { Muistilappupuu::Täytä(f.Muistilaput, piilota); });
  };
  n.Merkitse_numerointi = [](bool päällä) {
    frmMenu& m = Valikot::frm();
    // One setting has a check mark in three popups; they are set together so that they agree.
    m.mnuPOPUP_Etsi_Näytä_numerointi->setChecked(päällä);
    m.mnuPOPUP_Muistilaput_Näytä_numerointi->setChecked(päällä);
    m.mnuPOPUP_Pykälät_Näytä_numerointi->setChecked(päällä);
  };
  n.Merkitse_kohteet = [](bool päällä) { Valikot::frm().mnuPOPUP_Pykälät_Näytä_kohteet->setChecked(päällä); };
  // After a section opens the window's page is opened again.
  n.Avaa_navigointisivu = [] {
    Ikkunalla([](frmNavigointi& f) {
      // A loaded but hidden window is left as it is.
      if (f.Visible()) f.Avaa_navigointisivu();
    });
  };
  n.Muistilappupuu_näkyvissä = [] {
    // Being loaded is not enough: both the window and the note tree in it have to be visible.
    const frmNavigointi* f = Loaded<frmNavigointi>();
    return f && f->Visible() && f->TV_muistilaput.Visible();
  };
}

}  // namespace

void Kytke() {
  Kytke_lukijaan();
  Kytke_kirjaan();
}

}  // namespace Navigointi
