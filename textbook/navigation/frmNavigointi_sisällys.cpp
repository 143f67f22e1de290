// The contents page and the contents popup, whose expand and collapse items
// act on the tree that the popup's tag names.
#include "platform/forms/mousepointers.h"
#include "platform/runtime/mousepointer.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

// Wires the contents tree and binds the popup items to what they do. The Tag of mnuPOPUP_Pykälät
// is the shared state: Valikon_puu turns it into a tree, and Aseta_kaikki expands or collapses
// that tree. Commands from other popups therefore write the tag before they call Aseta_kaikki.
// Kytke_valikot also binds the collection and note menus, and Irrota_valikot undoes the bindings.
void frmNavigointi::Kytke_sisällys() {
  TV_sisällys.BeforeLabelEdit = [](int& Cancel) { Cancel = 1; };
  TV_sisällys.Collapse = [](platform::Node& n) { n.setImage(QStringLiteral("kiinni")); };
  TV_sisällys.Expand = [](platform::Node& n) { n.setImage(QStringLiteral("auki")); };
  TV_sisällys.MouseDown = [](int Button, int, float, float) {
    if (Button == 2) platform::PopupMenu(Valikot::frm().mnuPOPUP_Pykälät);
  };
  TV_sisällys.NodeClick = [this](platform::Node& n) { TV_sisällys_NodeClick(n); };
}

void frmNavigointi::TV_sisällys_NodeClick(platform::Node& solmu) {
  Module1::Siirry_solmuun(&Sisällys, Sisällys.Paikka(&solmu), false, false);
}

// An empty or unknown tag means the contents tree. The cast is there because the method is const
// while its callers change the tree they get.
platform::TreeView& frmNavigointi::Valikon_puu() const {
  const QString tagi = Valikot::frm().mnuPOPUP_Pykälät.Tag;
  auto* self = const_cast<frmNavigointi*>(this);
  if (tagi == u"historia") return self->TV_historia;
  if (tagi == u"muistilaput") return self->TV_muistilaput;
  if (tagi == u"etsi") return self->TV_etsi;
  return self->TV_sisällys;
}

void frmNavigointi::Aseta_kaikki(bool avattu) {
  platform::setMousePointer(platform::pointer::Hourglass);
  platform::TreeView& puu = Valikon_puu();
  // The tree is hidden during the loop so that it need not be redrawn for each node. It must be
  // shown again on the way out.
  puu.setVisible(false);
  for (int i = 1; i <= puu.Count(); ++i) puu.node(i).setExpanded(avattu);
  // Opening or closing nodes shifts the rows, so the selected node is brought back into view; with
  // none selected, an expanded tree goes to its first node.
  if (platform::Node* valittu = puu.SelectedItem())
    valittu->EnsureVisible();
  else if (avattu && puu.Count() > 0)
    puu.node(1).EnsureVisible();
  puu.setVisible(true);
  platform::setMousePointer(platform::pointer::Default);
}

void frmNavigointi::Pienennä_kaikki() { Aseta_kaikki(false); }
void frmNavigointi::Laajenna_kaikki() { Aseta_kaikki(true); }

namespace {
void Vaihda_numerointi(Kirjapuu& sisällys) {
  // Passes the opposite of the present setting: 0 gives true and -1 gives false.
  Module1::Aseta_numerointi(Module2::LukijaTiedot.Näytä_numerointi == 0, sisällys);
}
}  // namespace

void frmNavigointi::Kytke_valikot(frmMenu& m) {
  m.mnuPOPUP_Pykälät_Näytä_numerointi->Click = [this] { Vaihda_numerointi(Sisällys); };
  m.mnuPOPUP_Pykälät_Näytä_kohteet->Click = [this, &m] {
    // The check mark is read before the call and stands for the old state. A checked item thus
    // stores 0, an unchecked one -1.
    const bool c = m.mnuPOPUP_Pykälät_Näytä_kohteet->Checked();
    Module1::Näytä_kohteet(!c, Sisällys);
    Module2::LukijaTiedot.Näytä_kohteet = c ? 0 : -1;
  };
  m.mnuPOPUP_Pykälät_pienennäkaikki->Click = [this] { Pienennä_kaikki(); };
  m.mnuPOPUP_Pykälät_laajennakaikki->Click = [this] { Laajenna_kaikki(); };

  m.mnuPOPUP_Etsi_Etsi->Click = [&m] {
    // The caption doubles as the search's state: "Etsi", with or without its access key mark,
    // means idle and starts a search. Another caption means that one is running, and the click
    // stops it. A change of the caption text must be made here too.
    const QString otsikko = m.mnuPOPUP_Etsi_Etsi->Caption();
    if (otsikko != u"&Etsi" && otsikko != u"Etsi") {
      Navigointi::Hakupyyntö = false;
      Navigointi::Escape_tila = -127;  // the running search's cancel signal
    } else {
      Navigointi::Hakupyyntö = true;
    }
  };
  m.mnuPOPUP_Etsi_Näytä_numerointi->Click = [this] {
    Vaihda_numerointi(Sisällys);
    Module1::Vaihda_navigointisivu(1);
  };
  // The search and note popups' own items name their tree for the contents popup's.
  const auto kaikki = [this, &m](const QString& tagi, bool avattu) {
    return [this, &m, tagi, avattu] {
      m.mnuPOPUP_Pykälät.Tag = tagi;
      Aseta_kaikki(avattu);
    };
  };
  m.mnuPOPUP_Etsi_Pienennä_kaikki->Click = kaikki(QStringLiteral("etsi"), false);
  m.mnuPOPUP_Etsi_Laajenna_kaikki->Click = kaikki(QStringLiteral("etsi"), true);

  m.mnuPOPUP_Muistilaput_Näytä_numerointi->Click = [this] { Vaihda_numerointi(Sisällys); };
  m.mnuPOPUP_Muistilaput_Pienennä_kaikki->Click = kaikki(QStringLiteral("muistilaput"), false);
  m.mnuPOPUP_Muistilaput_Laajenna->Click = kaikki(QStringLiteral("muistilaput"), true);
  Kytke_kokoelmavalikko(m);
  Kytke_muistilappuvalikot(m);
}

// Many of the handlers capture this window, while the menus belong to frmMenu. Left in place, a
// click after the window is gone would call into a destroyed object.
void frmNavigointi::Irrota_valikot() {
  frmMenu& m = Valikot::frm();
  for (platform::Menu* valikko : {&m.mnuPOPUP_Pykälät, &m.mnuPOPUP_Etsi, &m.mnuPOPUP_Omakokoelma,
                                  &m.mnuPOPUP_Muistilaput, &m.mnuPOPUP_Muistilappu, &m.mnuPOPUP_Kumi})
    for (const auto& kohta : valikko->items()) kohta->Click = nullptr;
}
