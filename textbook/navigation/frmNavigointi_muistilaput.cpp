// The sticky-note page: the tree of the book's notes, its hover tips, going
// to a note, the expanded sections kept across refills, and the popups of
// the note tree, of a note on the page and of the eraser.
#include "platform/richtext/richtextcontrol.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/navigation/Module2_muistilaput.h"
#include "textbook/navigation/Lukijan_valikot.h"
#include "textbook/navigation/Muistilappupuu.h"
#include "textbook/reader/Lukijan_tila.h"
#include "platform/forms/menu.h"
#include "textbook/navigation/Lukijan_toimet.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Navigointipuut.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basTiedot_kirja.h"

// Runs the note tree and the menus that act on notes and highlights. Expand and Collapse record
// the open sections in Navigointipuut, outside the window, so that a refill can open them again.
// Hovering moves the selection, and the double click and the delete commands then work on the
// selected node. A node's key leads to a position in basTiedot::Pykälät, and the same position
// picks the section's notes in Merkinnät. The menu of a note on the page goes by
// Navigointi::Muistilapun_indeksi instead.
void frmNavigointi::Lisää_ML_expanded_listalle(const QString& avain) {
  Navigointipuut::Lisää_ML_expanded_listalle(avain);
}
void frmNavigointi::Poista_ML_Expanded_listalta(const QString& avain) {
  Navigointipuut::Poista_ML_Expanded_listalta(avain);
}

void frmNavigointi::Kytke_muistilaput() {
  TV_muistilaput.BeforeLabelEdit = [](int& Cancel) { Cancel = 1; };
  TV_muistilaput.Expand = [this](platform::Node& n) {
    // Keys with a colon stay off the list, which is for section nodes such as key2. The Expanded
    // test keeps the picture and the list in step with the node's real state; Collapse mirrors it.
    if (n.Key().contains(u':') || !n.Expanded()) return;
    n.setImage(QStringLiteral("auki"));
    Lisää_ML_expanded_listalle(n.Key());
  };
  TV_muistilaput.Collapse = [this](platform::Node& n) {
    if (n.Key().contains(u':') || n.Expanded()) return;
    n.setImage(QStringLiteral("kiinni"));
    Poista_ML_Expanded_listalta(n.Key());
  };
  TV_muistilaput.MouseDown = [this](int Button, int, float, float) {
    if (Button == 2) Avaa_muistilappuvalikko();
  };
  TV_muistilaput.MouseMove = [this](int, int, float X, float Y) { Lappujen_vihje(X, Y); };
  TV_muistilaput.DblClick = [this] { TV_muistilaput_DblClick(); };
}

void frmNavigointi::Lappujen_vihje(float X, float Y) {
  TV_muistilaput.SetFocus();
  TV_muistilaput.setHideSelection(true);
  platform::Node* alla = TV_muistilaput.HitTest(X, Y);
  if (!alla) {
    Tyhjennä_puuvihje(TV_muistilaput);
    return;
  }
  if (TV_muistilaput.Count() > 0 && !TV_muistilaput.SelectedItem())
    TV_muistilaput.setSelectedItem(&TV_muistilaput.node(1));
  // While the pointer stays on one node its tip is left as it is.
  if (TV_muistilaput.SelectedItem() == alla) return;
  TV_muistilaput.setSelectedItem(alla);
  // There may be no tip for this node; the one from the node before must then be cleared, or it
  // would stay up beside the wrong line.
  const auto vihje = Muistilappupuu::Vihjeteksti(Muistilaput, alla->Index());
  if (vihje)
    Näytä_puuvihje(TV_muistilaput, *vihje);
  else
    Tyhjennä_puuvihje(TV_muistilaput);
}

// A section node opens its section. A note opens its section if needed and then scrolls the text
// to just above the note.
void frmNavigointi::TV_muistilaput_DblClick() {
  platform::Node* valittu = TV_muistilaput.SelectedItem();
  if (!valittu) return;
  valittu->setExpanded(true);
  const QString avain = valittu->Key();
  const int n = Muistilappupuu::Pykälän_paikka(avain);
  // Positions count from 1, so 0 is refused along with those past the end of the book.
  if (n < 1 || n >= static_cast<int>(basTiedot::Pykälät.size())) return;
  const QString pykälä = basTiedot::Pykälät[static_cast<std::size_t>(n)].Avain;
  // The note tree names a section by its position and the contents tree by its number: key2 leads
  // to Pykälät[2], whose Avain 1.1 gives key1.1. The result is null when the contents tree lacks
  // the section, hence the tests before each use.
  platform::Node* sisällys = TV_sisällys.find(QStringLiteral("key") + pykälä);
  const auto lappu = Muistilappupuu::Lue_lapun_avain(avain);
  if (!lappu) {
    if (sisällys) TV_sisällys_NodeClick(*sisällys);
    return;
  }
  const auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  // Both Onko tests must come before the indexing below, since the key may name a section or note
  // that the data does not hold. Element 0 of a note list is no note.
  if (!merkinnät.Onko(n) || !merkinnät[n].Muistilaput.Onko(lappu->Lappu) || lappu->Lappu < 1) return;
  const std::int32_t ylä = merkinnät[n].Muistilaput[lappu->Lappu].Ylä;
  const VälilehtiTietue& tab = Module1::Välilehdet[static_cast<std::size_t>(Module1::Nykyinen_välilehti)];
  // When the tab already shows the section it is not opened again, and just the scrolling remains.
  if (tab.Avain != pykälä && sisällys) TV_sisällys_NodeClick(*sisällys);
  platform::RichTextControl* tx = Lukijaikkuna::Palvelut.Teksti(static_cast<int>(Module1::Nykyinen_välilehti));
  if (!tx) return;
  // The view starts 500 above the note's top edge but never before the start of the text: a note
  // at 2000 gives 1500, one at 300 gives 0.
  tx->setScrollPosition(std::max(0, ylä - 500));
  Lukijan_toimet::Vieritä(static_cast<int>(Module1::Nykyinen_välilehti));
}

void frmNavigointi::Avaa_muistilappuvalikko() {
  frmMenu& m = Valikot::frm();
  // The states are worked out anew at each opening, because they depend on the selection and on
  // the notes left in the tree.
  const Muistilappupuu::Valikkotila t = Muistilappupuu::Valikon_tila(Muistilaput);
  m.mnuPOPUP_Muistilaput_Poista->setEnabled(t.Poista);
  m.mnuPOPUP_Muistilaput_Poista_tästä->setEnabled(t.Poista_tästä);
  m.mnuPOPUP_Muistilaput_Poista_kaikki->setEnabled(t.Poista_kaikki);
  m.mnuPOPUP_Muistilaput_Pienennä_kaikki->setEnabled(t.Pienennä);
  m.mnuPOPUP_Muistilaput_Laajenna->setEnabled(t.Laajenna);
  m.mnuPOPUP_Muistilaput_Näytä_numerointi->setChecked(t.Numerointi);
  platform::PopupMenu(m.mnuPOPUP_Muistilaput);
}

// Clears the highlights in two places: the background colour in the open text, and the record kept
// for the current tab's section. Any reply but 1 leaves both untouched.
void frmNavigointi::Poista_väritykset() {
  if (basOrviMB_IB::Näytä_viesti(QStringLiteral("Poista väritykset"),
                                 QStringLiteral("Haluatko varmasti poistaa KAIKKI väritykset?"), 1, 2) != 1)
    return;
  const int t = Module1::Nykyinen_välilehti;
  if (platform::RichTextControl* tx = Lukijaikkuna::Palvelut.Teksti(t)) {
    platform::RichDocument& d = tx->document();
    platform::CharFormat valkoinen;
    valkoinen.backColor = 0xFFFFFF;
    // White over the full length covers the highlights without looking each one up.
    d.formatText(0, d.length(), valkoinen);
    d.select(0, 0);
    tx->Refresh();
  }
  // Without this part the highlights would be gone from the screen but still be in the reader's
  // data. A tab without a known section has no record to clear.
  const std::int16_t n = Module1::Anna_pykälän_indeksi(Module1::Välilehdet[static_cast<std::size_t>(t)].Avain);
  auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  if (n < 1 || !merkinnät.Onko(n)) return;
  Vain_alkio_nolla(merkinnät[n].Väritykset);
}

void frmNavigointi::Kytke_muistilappuvalikot(frmMenu& m) {
  // The tree's commands are given the tree and work on its selection. Those for a note on the page
  // read Muistilapun_indeksi when clicked, so it must name the right note by then.
  m.mnuPOPUP_Muistilaput_Poista->Click = [this] { Module2::Poista_valittu_muistilappu(Muistilaput); };
  m.mnuPOPUP_Muistilaput_Poista_tästä->Click = [this] { Module2::Poista_pykälän_muistilaput(Muistilaput); };
  m.mnuPOPUP_Muistilaput_Poista_kaikki->Click = [this] { Module2::Poista_kaikki_muistilaput(Muistilaput); };
  m.mnuPOPUP_Muistilappu_Pienennä->Click = [] {
    Lukijan_toimet::Pienennä_muistilappu(Navigointi::Muistilapun_indeksi);
    Lukijaikkuna::Palvelut.Vaihda_sivu(false, true);
  };
  m.mnuPOPUP_Muistilappu_Siirrä->Click = [] { Lukijan_toimet::Siirrä_muistilappua(Navigointi::Muistilapun_indeksi, true); };
  m.mnuPOPUP_Muistilappu_Muuta_kokoa->Click = [] {
    Lukijan_toimet::Siirrä_muistilappua(Navigointi::Muistilapun_indeksi, false);
  };
  m.mnuPOPUP_Muistilappu_Poista->Click = [] { Lukijan_toimet::Poista_muistilappu(Navigointi::Muistilapun_indeksi); };
  m.mnuPOPUP_Kumi_Poista_väritykset->Click = [this] { Poista_väritykset(); };
}

void frmNavigointi::Näytä_muistilappuvalikko(bool näkyvissä, const QWidget* laatikko) {
  // The items have to be prepared before the popup is shown.
  Lukijan_valikot::Valmistele_muistilappu(Lukijan_tila::Valittu_muistilappu, näkyvissä);
  platform::PopupMenu(Valikot::frm().mnuPOPUP_Muistilappu, laatikko);
}

void frmNavigointi::Näytä_kumivalikko() { platform::PopupMenu(Valikot::frm().mnuPOPUP_Kumi); }
