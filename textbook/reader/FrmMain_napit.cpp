// The command buttons and the navigation arrows: tool palette, printing,
// help, previous and next section, back and forward in the page history,
// the navigation window and leaving the program.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/Vieritys.h"
#include "textbook/reader/basTiedot_omistaja.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/book/Module1_tulostus.h"
#include "textbook/services/LukijaTiedot.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basYleiset.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/fKäynnistys.h"
#include "textbook/skin/SkinModule1_paneelit.h"
#include "textbook/skin/SkinModule1_sovitus.h"

#include "engine/shell/about/frmTietoja_ohjelmasta.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "platform/runtime/runtimeerror.h"

#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/forms/helpviewer.h"

#include <cmath>

namespace tarmelo {

namespace {

// The common release: drawn normal, and true when it came on the button.
bool Vapautettu(FrmMain& f, const platform::Label& nappi, int Button, float X, float Y) {
  // A release of another mouse button leaves here, before the redraw, so the button keeps the look
  // it had.
  if (Button != 1) return false;
  return f.Aseta_napin_tila(nappi.Name(), 2, std::lround(X), std::lround(Y));
}

// The key of a history node: after "key", up to a "|".
QString Historian_avain(const QString& avain) { return avain.mid(3).section(u'|', 0, 0); }

// Gives a tree the focus. A null or hidden tree is passed over, so the arrow handlers can name one
// without testing it first.
void Kohdista(Kirjapuu* puu) {
  if (puu && puu->Näkyvissä()) puu->Kohdista();
}

// Opens a history node in two steps: first as a node of the history tree, then by its key in the
// contents. Nothing is checked here. Both arrow handlers have already made sure that the tree
// exists and that kohde lies between 1 and the number of nodes.
void Avaa_historiasta(int kohde) {
  Kirjapuu* historia = Kirjan_puut::Nykyiset.Historia;
  Module1::Siirry_solmuun(historia, kohde, true, false);
  // A key such as "key12|3" loses its first three characters and all from the bar on, which leaves
  // "12" to be looked up in the contents.
  Module1::Valitse_sisällyksestä(Historian_avain(historia->Avain(kohde)));
}

}  // namespace

// Rolls the tool palette in or out, depending on whether it is visible. The release is tested
// before Näyttää_pykälää, so the button is drawn normal again even where no section is shown and
// nothing else happens.
void FrmMain::Pic_Nappi1_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_Nappi1, Button, X, Y) || !Näyttää_pykälää()) return;
  Piilota_muistilaput();
  Pic_Muistilappu.forEach([](int, platform::PictureBox& lappu) { lappu.setVisible(false); });
  Pic_Tussin_Väri.forEach([](int, platform::PictureBox& kynä) {
    kynä.setVisible(false);
    kynä.setBorderStyle(0);
  });
  // The place is read before anything moves: the placing before the roll and the one after it both
  // work from this same point.
  const std::int32_t vasen = static_cast<std::int32_t>(std::lround(Pic_Työkalut.Left()));
  const std::int32_t ylä = static_cast<std::int32_t>(std::lround(Pic_Työkalut.Top()));
  // Disabled until the roll has ended, so that another click cannot start a second roll over the
  // first.
  Pic_Nappi1.setEnabled(false);
  Pic_Työkalut.ZOrder(0);
  const SkinModule1::Ominaisuuden_lukija lukija = SkinModule1::Ikkunoiden_lukija(this, Lukija::Navigointilomake());
  SkinModule1::Siirrä_paneeli(Pic_Työkalut, 1, vasen, ylä, lukija);
  std::int32_t suunta = -1;
  SkinModule1::Näytä_paneeli(Pic_Työkalut, suunta, 50);
  if (Pic_Työkalut.Visible()) SkinModule1::Siirrä_paneeli(Pic_Työkalut, 2, vasen, ylä, lukija);
  Pic_Nappi1.setEnabled(true);
  // Btn_HaeIni_Click hides the palette during a skin reload and shows it again by this flag, so it
  // has to follow each roll.
  Lukijan_tila::Työkalut_näkyvissä = Pic_Työkalut.Visible();
  // The page chosen last comes back.
  if (Pic_Työkalut.Visible()) Näytä_työkalut();
  Piirrä_työkalunapit();
  Näytä_muistilaput();
}

void FrmMain::Pic_Info_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_Info, Button, X, Y)) return;
  Pic_Scrolli.setVisible(false);
  Lukijan_tila::Tallennettu_näkymäTietue& t = Lukijan_tila::Tallennettu_näkymä;
  const VälilehtiTietue& v = Module1::Välilehdet[Module1::Nykyinen_välilehti];
  // The state is copied before the page, the navigation window and the two panels are hidden
  // below; copied later, it would record them all as closed.
  t = {v.Avain, v.Tyhjä, v.Sisällys, Picture1.Visible(), Lukija::Navigointi.Näkyvissä(), Pic_Rec.Visible(),
       Pic_Työkalut.Visible()};
  Tallenna_vieritys();
  Näytä_kuva();
  Picture1.setVisible(false);
  Lukija::Navigointi.Aseta_näkyvyys(false);
  Pic_Rec.setVisible(false);
  Pic_Työkalut.setVisible(false);
  setEnabled(false);
  // The about box's pictures and pages are in the book's information file.
  if (const std::optional<QString> tietoja = Module1::Anna_kirjan_tiedosto(QStringLiteral("Tietoja")))
    mMain::Paketit.Tietoja = *tietoja;
  // Its makers' page is the one of the book's language.
  mAsetukset::Tuotevakiot.Kohdekieli = Module1::Kieli;
  try {
    platform::forms::Load<frmTietoja_ohjelmasta>().Show(1);
  } catch (const platform::RuntimeError&) {
    // The about box could not be shown: the reader comes back as it was.
  }
  // The about box closed: the tab, the windows and the buttons as they were.
  setEnabled(true);
  VälilehtiTietue& w = Module1::Välilehdet[Module1::Nykyinen_välilehti];
  // The tab's record takes its fields in another order than the saved copy: Sisällys first and
  // Avain last, where the copy has Avain first.
  w = {t.Sisällys, t.Tyhjä, t.Avain};
  Picture1.setVisible(t.Sivu);
  Lukija::Navigointi.Aseta_näkyvyys(t.Navigointi);
  Pic_Rec.setVisible(t.Nauhuri);
  Pic_Työkalut.setVisible(t.Työkalut);
  // A tab with a key shows a section, so the key wins over both page flags. Without a key, the
  // contents page is tried before the cover.
  if (!t.Avain.isEmpty()) {
    w.Sisällys = w.Tyhjä = 0;
    ImageOdotus.setVisible(false);
  } else if (t.Sisällys != 0) {
    Näytä_sisällysluettelo(Module1::Nykyinen_välilehti);
  } else if (t.Tyhjä != 0) {
    Näytä_kuva();
  }
  // The contents page and the cover are left without a scroll bar, so they return before the bar
  // is laid out and the position restored.
  if (t.Sisällys != 0 || t.Tyhjä != 0) {
    Piilota_vierityspalkki();
    return;
  }
  Salli_napit();
  Asettele_vierityspalkki(Vieritys::VieritysTila[Module1::Nykyinen_välilehti].Alue);
  Palauta_vieritys();
  Pic_Scrolli.Refresh();
}

void FrmMain::Pic_Nappi2_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_Nappi2, Button, X, Y)) return;
  // Only a section prints; on the contents page and the cover the button
  // does nothing, as the palette's does.
  if (!Näyttää_pykälää()) return;
  // In an autostart, printing needs TulostusSallittu as well; in an ordinary start that flag is
  // not looked at.
  if (!basMessage::Automaattikäynnistys || basMessage::TulostusSallittu) Module1::Tulosta_pykälä();
}

void FrmMain::Pic_Nappi5_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_Nappi5, Button, X, Y)) return;
  QString polku = Lukijan_tila::Ohjetiedosto;
  // The viewer is asked only when the file exists. A missing file and a viewer that reports
  // failure both fall through to the message below.
  if (basYleiset::Onko_olemassa(polku, 1) && platform::showHelpFile(platform::resolvePath(polku))) return;
  // The path as this desktop writes paths, not half in the settings' form.
  const QString näytettävä = QString(Lukijan_tila::Ohjetiedosto).replace(u'\\', u'/');
  basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(100),
                             basRES::Hae_teksti(110, näytettävä) + QStringLiteral("\r\n") + basRES::Hae_teksti(111), 4, 4);
}

void FrmMain::Pic_NaviB_Ylös_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_NaviB_Ylös, Button, X, Y)) return;
  Module1::Edellinen_pykälä();
  Kohdista(Kirjan_puut::Nykyiset.Sisällys);
}

void FrmMain::Pic_NaviB_Alas_MouseUp(int Button, int, float X, float Y) {
  if (Vapautettu(*this, Pic_NaviB_Alas, Button, X, Y)) Module1::Seuraava_pykälä();
}

// Steps one node back in the current tab's history. Nodes count from 1, and Kohta is kept one past
// the node being opened: from node 5 the target is 4 and Kohta becomes 5.
void FrmMain::Pic_NaviB_Vasen_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_NaviB_Vasen, Button, X, Y)) return;
  Kirjapuu* historia = Kirjan_puut::Nykyiset.Historia;
  if (!historia) return;
  SivuhistoriaTietue& h = Module1::Sivuhistoriat[Module1::Nykyinen_välilehti];
  int kohde = historia->Valittu() - 1;
  // With node 1 selected the target would be 0. If Kohta is 2 from the step before, node 2 is
  // selected again and the target becomes 1, so the first page opens once more instead of the
  // arrow running off the list.
  if (kohde < 1) {
    // From the first node: from the stored position once more.
    if (h.Kohta < 1 || h.Kohta > historia->Solmuja()) return;
    historia->Valitse(h.Kohta);
    kohde = historia->Valittu() - 1;
    if (kohde < 1) return;
  }
  historia->Valitse(kohde);
  h.Kohta = static_cast<std::int16_t>(kohde + 1);
  Avaa_historiasta(kohde);
  Kohdista(Kirjan_puut::Nykyiset.Sisällys);
  // The history takes the focus last, so it keeps it when visible; when it is hidden, the focus
  // stays with the contents.
  Kohdista(historia);
}

void FrmMain::Pic_NaviB_Oikea_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_NaviB_Oikea, Button, X, Y)) return;
  Kirjapuu* historia = Kirjan_puut::Nykyiset.Historia;
  if (!historia) return;
  const int kohde = historia->Valittu() + 1;
  if (historia->Valittu() < 1 || kohde > historia->Solmuja()) return;
  // The same rule as for the back arrow, one past the target: with node 3 selected, node 4 opens
  // and Kohta becomes 5. It is worked out before the opening, while Valittu still gives the old
  // node.
  Module1::Sivuhistoriat[Module1::Nykyinen_välilehti].Kohta = static_cast<std::int16_t>(historia->Valittu() + 2);
  Avaa_historiasta(kohde);
  if (historia->Näkyvissä()) historia->Kohdista();
  else Kohdista(Kirjan_puut::Nykyiset.Sisällys);
}

// Toggles the navigation window and records the result in NavigointiNäkyvissä, from which a skin
// reload decides whether to show the window again.
void FrmMain::Pic_NaviB_Keski_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_NaviB_Keski, Button, X, Y)) return;
  Pic_NaviB_Keski.setEnabled(false);
  if (Lukija::Navigointi.Näkyvissä()) {
    Lukija::Navigointi.Aseta_näkyvyys(false);
    basMessage::NavigointiNäkyvissä = false;
  } else {
    Lukija::Navigointi.Aseta_näkyvyys(true);
    if (platform::Form* navigointi = Lukija::Navigointi.Ikkuna()) basTiedot::Aseta_omistaja(*navigointi, true);
    basMessage::NavigointiNäkyvissä = true;
    Lukija::Navigointi.Avaa_navigointisivu();
    Lukija::Navigointi.Palauta_hakualue();
  }
  Pic_Scrolli.Refresh();
  Pic_NaviB_Keski.setEnabled(true);
}

void FrmMain::Pic_Poistu_MouseUp(int, int, float X, float Y) {
  if (!Aseta_napin_tila(Pic_Poistu.Name(), 2, std::lround(X), std::lround(Y))) return;
  Poistu();
}

// Closing from the desktop takes the same path as the exit button, with the same question and the
// same saving of notes.
void FrmMain::closeFromDesktop() { Poistu(); }

// Leaves in one of two ways. An autostarted reader with a named start is merely hidden and stays
// loaded; otherwise the user is asked, and any answer but 1 keeps the program open.
void FrmMain::Poistu() {
  if (basMessage::Automaattikäynnistys && !fKäynnistys_tila::NimetönKäynnistys) {
    setVisible(false);
    // Read before the next line hides the window, or it would be false each time.
    Lukijan_tila::Navigointi_oli_näkyvissä = Lukija::Navigointi.Näkyvissä();
    Lukija::Navigointi.Aseta_näkyvyys(false);
    return;
  }
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(109), basRES::Hae_teksti(108), 2, 2) != 1) return;
  // Changed notes are saved after the user has agreed to leave and before the form that holds them
  // is unloaded.
  if (Lukijan_tila::Muistilappuja_muutettu) Tallenna_muistilaput(true);
  platform::forms::Unload(*this);
}

}  // namespace tarmelo
