/*
 * Serves tree operations that name a node by number, or on adding by key, by finding the platform
 * node and calling it. No copy of the tree is kept: each call reads or changes the control
 * directly, so changes made elsewhere in the control are seen at once. Node lookups by number go
 * through solmu, and Paikka turns a node back into its number.
 */
#include "textbook/navigation/Puunäkymä.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "platform/forms/form.h"
#include "platform/forms/treeview.h"
#include "platform/runtime/runtimeerror.h"

int Puunäkymä::Solmuja() const { return puu_.Count(); }

platform::Node& Puunäkymä::solmu(int i) const { return puu_.node(i); }

// Null becomes 0, so Valittu answers 0 when nothing is selected, and passing that 0 back to
// Valitse clears the selection again.
int Puunäkymä::Paikka(const platform::Node* s) const { return s ? s->Index() : 0; }

QString Puunäkymä::Avain(int i) const { return solmu(i).Key(); }
QString Puunäkymä::Teksti(int i) const { return solmu(i).Text(); }
QString Puunäkymä::Yläavain(int i) const {
  const platform::Node* ylä = solmu(i).Parent();
  return ylä ? ylä->Key() : QString();
}
bool Puunäkymä::Avattu(int i) const { return solmu(i).Expanded(); }
void Puunäkymä::Aseta_avattu(int i, bool avattu) { solmu(i).setExpanded(avattu); }
int Puunäkymä::Valittu() const { return Paikka(puu_.SelectedItem()); }
// The range is checked before solmu is called; 0, a negative number or one past the last node
// clears the selection instead of raising an error.
void Puunäkymä::Valitse(int i) { puu_.setSelectedItem(i >= 1 && i <= Solmuja() ? &solmu(i) : nullptr); }
void Puunäkymä::Tyhjennä() { puu_.Clear(); }

// An empty parent key makes a root node. A RuntimeError from the control, such as for a key it
// refuses, is turned into false, so callers need no handler of their own.
bool Puunäkymä::Lisää(const QString& yläavain, const QString& avain, const QString& teksti, const QString& kuva) {
  try {
    platform::Node& s =
        yläavain.isEmpty() ? puu_.Add(avain, teksti) : puu_.Add(yläavain, platform::relation::Child, avain, teksti);
    if (!kuva.isEmpty()) s.setImage(kuva);
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

void Puunäkymä::Aseta_teksti(int i, const QString& teksti) { solmu(i).setText(teksti); }
QString Puunäkymä::Kuva(int i) const { return solmu(i).Image(); }
void Puunäkymä::Aseta_kuva(int i, const QString& kuva) { solmu(i).setImage(kuva); }
void Puunäkymä::Poista(int i) { puu_.Remove(solmu(i).Key()); }
// The colour holds red in its lowest byte: 0x00204080 gives red 0x80, green 0x40 and blue 0x20.
void Puunäkymä::Aseta_väri(int i, std::int32_t väri) {
  const QColor c(väri & 0xFF, (väri >> 8) & 0xFF, (väri >> 16) & 0xFF);
  // The colour is set on the Qt item, so the widget's items are walked until one maps back to this
  // node; the cost grows with the size of the tree.
  for (QTreeWidgetItemIterator it(puu_.treeWidget()); *it; ++it)
    if (puu_.nodeOf(*it) == &solmu(i)) (*it)->setForeground(0, c);
}
void Puunäkymä::Näytä_solmu(int i) { solmu(i).EnsureVisible(); }
bool Puunäkymä::Näkyvissä() const { return puu_.Visible(); }
void Puunäkymä::Aseta_näkyvyys(bool näkyvissä) { puu_.setVisible(näkyvissä); }
void Puunäkymä::Tuo_eteen() { puu_.ZOrder(0); }
// Focus is asked for when both the tree and its form are visible; otherwise false tells the caller
// that the keyboard stayed where it was.
bool Puunäkymä::Kohdista() {
  if (!puu_.Visible() || !puu_.form() || !puu_.form()->Visible()) return false;
  puu_.SetFocus();
  return true;
}
