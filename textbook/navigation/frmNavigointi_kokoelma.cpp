// The own-collection page: headings and filed sections, renaming, hover
// tips, opening an entry, the drop of a section from the reader's text and
// the page's popup menu.
#include "platform/forms/mousepointers.h"
#include "textbook/book/Module1_kokoelma.h"
#include "textbook/navigation/Kokoelmapuu.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Module2_puut.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"

namespace {
namespace kuvake = basOrviMB_IB::kuvake;
namespace painikkeet = basOrviMB_IB::painikkeet;
// Wires the collection tree and carries changes of its labels over into the node keys. A heading's
// key is this prefix followed by its name, and the entries under it carry the same name, so a
// rename has to rewrite the whole group. Muokataan, Muokattava and Näppäimiä carry the state of a
// label edit from one event to the next. The mouse handlers settle the selection first, because
// opening, dropping and the menu commands work on the selected node. Item states are set just
// before the popup is shown.
const QString Otsikkoavain = QStringLiteral("otsikko:");
}  // namespace

void frmNavigointi::Kytke_kokoelma() {
  TV_omakokoelma.BeforeLabelEdit = [this](int&) {
    Muokataan = true;
    // The index is kept because hovering selects nodes, so the selection may be elsewhere by the
    // time the edit ends.
    Muokattava = Kokoelma.Valittu();
  };
  TV_omakokoelma.AfterLabelEdit = [this](int& Cancel, QString& NewString) {
    TV_omakokoelma_AfterLabelEdit(Cancel, NewString);
  };
  TV_omakokoelma.KeyPress = [this](int& KeyAscii) {
    if (!Muokataan) {
      Näppäimiä = 0;
      return;
    }
    // This counts key presses during an edit and drops those past the limit. Text that arrives in
    // another way, such as by pasting, is measured in AfterLabelEdit.
    if (++Näppäimiä > Module1::Otsikon_pituus) KeyAscii = 0;
  };
  TV_omakokoelma.MouseDown = [this](int Button, int, float X, float Y) {
    if (Button != 2) return;
    // A right click on blank space keeps the earlier selection, and the menu then applies to that
    // node.
    if (platform::Node* n = TV_omakokoelma.HitTest(X, Y)) TV_omakokoelma.setSelectedItem(n);
    Avaa_kokoelmavalikko();
  };
  TV_omakokoelma.MouseMove = [this](int, int, float X, float Y) { Kokoelman_vihje(X, Y); };
  TV_omakokoelma.DblClick = [this] { TV_omakokoelma_DblClick(true); };
  TV_omakokoelma.DragDrop = [this](platform::Control& Source, float X, float Y) {
    TV_omakokoelma_DragDrop(Source, X, Y);
  };
  TV_omakokoelma.Expand = [](platform::Node& n) { n.setImage(QStringLiteral("auki")); };
  TV_omakokoelma.Collapse = [](platform::Node& n) { n.setImage(QStringLiteral("kiinni")); };
}

void frmNavigointi::TV_omakokoelma_AfterLabelEdit(int& Cancel, QString& NewString) {
  Muokataan = false;
  if (NewString.trimmed().isEmpty()) {
    Cancel = 1;
    return;
  }
  Näppäimiä = 0;
  // The new key goes to the selected node below, so the selection must first return to the node
  // that was edited. The range test rules out -1 and an index past the end of the tree.
  if (Muokattava >= 1 && Muokattava <= Kokoelma.Solmuja() && Kokoelma.Valittu() != Muokattava)
    Kokoelma.Valitse(Muokattava);
  Muokattava = -1;
  platform::Node* solmu = TV_omakokoelma.SelectedItem();
  if (!solmu) return;
  if (NewString.size() > Module1::Otsikon_pituus) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(522), basRES::Hae_teksti(523, QStringLiteral("50")), kuvake::Tieto, painikkeet::Ok);
    // NewString is a reference, so the label receives the shortened name too. The 50 in the
    // message is a literal and has to change together with Otsikon_pituus.
    NewString.truncate(Module1::Otsikon_pituus);
  }
  // Renaming a filed section changes its label alone; its key must go on naming the section and
  // the heading.
  if (!solmu->Key().contains(Otsikkoavain)) return;
  const QString uusi = Otsikkoavain + NewString;
  // An unchanged name has to leave here, or the search below would find the heading itself and
  // report it as taken.
  if (uusi == solmu->Key()) return;
  if (TV_omakokoelma.find(uusi)) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(524), basRES::Hae_teksti(510), kuvake::Huomio, painikkeet::Ok);
    Cancel = 1;
    return;
  }
  try {
    // Renaming "Otsikko 1" to "Verbit" turns otsikko:Otsikko 1 into otsikko:Verbit and its entry
    // key1.1|Otsikko 1 into key1.1|Verbit.
    solmu->setKey(uusi);
    for (platform::Node* lapsi = solmu->Child(); lapsi; lapsi = lapsi->Next())
      lapsi->setKey(Kokoelmapuu::Uusi_entryn_avain(lapsi->Key(), NewString));
  } catch (...) {
    Cancel = 1;  // the old name goes back on the label
  }
}

void frmNavigointi::Kokoelman_vihje(float X, float Y) {
  TV_omakokoelma.setHideSelection(true);
  platform::Node* alla = TV_omakokoelma.HitTest(X, Y);
  if (!alla) {
    Tyhjennä_puuvihje(TV_omakokoelma);
    return;
  }
  if (Kokoelma.Solmuja() > 0 && Kokoelma.Valittu() == 0) Kokoelma.Valitse(1);
  // The tip for this node is already up, so further moves over the same node do no work.
  if (TV_omakokoelma.SelectedItem() == alla) return;
  TV_omakokoelma.setSelectedItem(alla);
  Näytä_puuvihje(TV_omakokoelma, Kokoelmapuu::Vihjeteksti(alla->Key()));
}

// The double click passes true, which saves the state of the trees before the section opens and
// restores it afterwards. The menu's go-to item passes false. A heading has no section to open and
// is passed over.
void frmNavigointi::TV_omakokoelma_DblClick(bool tallenna_tilat) {
  platform::Node* valittu = TV_omakokoelma.SelectedItem();
  if (TV_omakokoelma.Count() == 0 || !valittu || valittu->Key().contains(Otsikkoavain)) return;
  if (tallenna_tilat) Module2::Tallenna_puiden_tila();
  Module1::Avaa_valittu_pykälä(Kokoelma, true);
  if (tallenna_tilat) Module2::Palauta_puiden_tila(-1);
}

void frmNavigointi::TV_omakokoelma_DragDrop(platform::Control& Source, float X, float Y) {
  if (Source.Name().toLower() != u"tx") return;
  // The selection tells Lisää_kokoelmaan where to file the section. A drop on blank space falls
  // back to the first node, and in an empty tree nothing is selected.
  if (platform::Node* alla = TV_omakokoelma.HitTest(X, Y))
    TV_omakokoelma.setSelectedItem(alla);
  else if (TV_omakokoelma.Count() > 0)
    TV_omakokoelma.setSelectedItem(&TV_omakokoelma.node(1));
  Module1::Lisää_kokoelmaan(Kokoelma, Sisällys);
}

void frmNavigointi::Luo_otsikko() {
  // Laske_otsikot gives true when no further heading fits: with 15 in the tree, the message is
  // shown and a sixteenth is not made.
  if (Module2::Laske_otsikot()) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(524), basRES::Hae_teksti(525, QStringLiteral("15")), kuvake::Tieto, painikkeet::Ok);
    return;
  }
  Module1::Luo_otsikko(Kokoelma, Sisällys);
}

void frmNavigointi::Avaa_kokoelmavalikko() {
  frmMenu& m = Valikot::frm();
  // With the page hidden, the items keep the states they had, and the menu is still shown.
  if (Kokoelma.Näkyvissä()) {
    const Module1::Kokoelmavalikko t = Module1::Päivitä_kokoelmavalikko(Kokoelma);
    m.mnuPOPUP_Omakokoelma_Luo_väliotsikko->setEnabled(true);
    m.mnuPOPUP_Omakokoelma_Lisääkappale->setEnabled(t.Lisää);
    m.mnuPOPUP_Omakokoelma_Poista_väliotsikko->setEnabled(t.Poista_otsikko);
    m.mnuPOPUP_Omakokoelma_Poistakappale->setEnabled(t.Poista_pykälä);
    m.mnuPOPUP_Omakokoelma_Siirry->setEnabled(t.Siirry);
    m.mnuPOPUP_Omakokoelma_Nimeä_uudelleen->setEnabled(t.Nimeä);
    m.mnuPOPUP_Omakokoelma_Pienennä_kaikki->setEnabled(t.Pienennä_kaikki);
    m.mnuPOPUP_Omakokoelma_Laajenna_kaikki->setEnabled(t.Laajenna_kaikki);
  }
  platform::PopupMenu(m.mnuPOPUP_Omakokoelma);
}

void frmNavigointi::Kytke_kokoelmavalikko(frmMenu& m) {
  m.mnuPOPUP_Omakokoelma_Luo_väliotsikko->Click = [this] { Luo_otsikko(); };
  m.mnuPOPUP_Omakokoelma_Poista_väliotsikko->Click = [this] { Module1::Poista_otsikko(Kokoelma); };
  m.mnuPOPUP_Omakokoelma_Lisääkappale->Click = [this] { Module1::Lisää_kokoelmaan(Kokoelma, Sisällys); };
  m.mnuPOPUP_Omakokoelma_Poistakappale->Click = [this] { Module1::Poista_kokoelmasta(Kokoelma); };
  m.mnuPOPUP_Omakokoelma_Siirry->Click = [this] { TV_omakokoelma_DblClick(false); };
  m.mnuPOPUP_Omakokoelma_Nimeä_uudelleen->Click = [this] {
    TV_omakokoelma.SetFocus();
    TV_omakokoelma.StartLabelEdit();
  };
  m.mnuPOPUP_Omakokoelma_Pienennä_kaikki->Click = [this] {
    for (int i = 1; i <= TV_omakokoelma.Count(); ++i) TV_omakokoelma.node(i).setExpanded(false);
  };
  m.mnuPOPUP_Omakokoelma_Laajenna_kaikki->Click = [this] {
    for (int i = 1; i <= TV_omakokoelma.Count(); ++i) TV_omakokoelma.node(i).setExpanded(true);
  };
}
