/*
 * Builds the reader's popup menus item by item and keeps pointers to the items whose state or
 * action other code needs. The constructor ends by handing the finished object to
 * Lukijan_valikot::Kytke. Valikot::frm gives out one shared object, made on demand, and
 * Valikot::Nollaa destroys it, after which references and item pointers taken from it are no
 * longer valid.
 */
#include "textbook/navigation/frmMenu.h"

#include <memory>

#include "textbook/navigation/Lukijan_valikot.h"

// The menus own their items; the pointers stored here are borrowed and live as long as this
// object. The header gives them no initial value, so each must be assigned before anything reads
// it.
frmMenu::frmMenu() {
  auto& p = mnuPOPUP_Pykälät;
  mnuPOPUP_Pykälät_Näytä_numerointi = &p.Add(QStringLiteral("Näytä &numerointi"));
  mnuPOPUP_Pykälät_Näytä_kohteet = &p.Add(QStringLiteral("Näytä &kohteet"));
  // This separator is kept by pointer, so it can be shown or hidden like an item; those added
  // without a pointer stay as they are built.
  mnuPOPUP_Pykälät_Viiva = &p.Add(QStringLiteral("-"));
  mnuPOPUP_Pykälät_pienennäkaikki = &p.Add(QStringLiteral("&Pienennä kaikki"));
  mnuPOPUP_Pykälät_laajennakaikki = &p.Add(QStringLiteral("&Laajenna kaikki"));

  auto& e = mnuPOPUP_Etsi;
  mnuPOPUP_Etsi_Etsi = &e.Add(QStringLiteral("&Etsi"));
  mnuViiva11 = &e.Add(QStringLiteral("-"));
  mnuPOPUP_Etsi_Näytä_numerointi = &e.Add(QStringLiteral("Näytä &numerointi"));
  mnuPOPUP_Etsi_Pienennä_kaikki = &e.Add(QStringLiteral("&Pienennä kaikki"));
  mnuPOPUP_Etsi_Laajenna_kaikki = &e.Add(QStringLiteral("&Laajenna kaikki"));

  auto& o = mnuPOPUP_Omakokoelma;
  // The ampersand marks the access key. The letters of this menu are all different (o, t, L, P, S,
  // u, k, a), which is why some stand in the middle of a word; a new item needs a free one.
  mnuPOPUP_Omakokoelma_Luo_väliotsikko = &o.Add(QStringLiteral("Luo &otsikko"));
  mnuPOPUP_Omakokoelma_Poista_väliotsikko = &o.Add(QStringLiteral("Poista o&tsikko"));
  o.Add(QStringLiteral("-"));
  mnuPOPUP_Omakokoelma_Lisääkappale = &o.Add(QStringLiteral("&Lisää kokoelmaan"));
  mnuPOPUP_Omakokoelma_Poistakappale = &o.Add(QStringLiteral("&Poista kokoelmasta"));
  o.Add(QStringLiteral("-"));
  mnuPOPUP_Omakokoelma_Siirry = &o.Add(QStringLiteral("&Siirry pykälään"));
  mnuPOPUP_Omakokoelma_Nimeä_uudelleen = &o.Add(QStringLiteral("Nimeä &uudelleen"));
  o.Add(QStringLiteral("-"));
  mnuPOPUP_Omakokoelma_Pienennä_kaikki = &o.Add(QStringLiteral("Pienennä &kaikki"));
  mnuPOPUP_Omakokoelma_Laajenna_kaikki = &o.Add(QStringLiteral("Laajenna k&aikki"));

  auto& m = mnuPOPUP_Muistilaput;
  mnuPOPUP_Muistilaput_Poista = &m.Add(QStringLiteral("Poista muistilappu"));
  mnuPOPUP_Muistilaput_Poista_tästä = &m.Add(QStringLiteral("Poista muistilaput tästä pykälästä"));
  mnuPOPUP_Muistilaput_Poista_kaikki = &m.Add(QStringLiteral("Poista KAIKKI muistilaput"));
  m.Add(QStringLiteral("-"));
  mnuPOPUP_Muistilaput_Näytä_numerointi = &m.Add(QStringLiteral("Näytä &numerointi"));
  m.Add(QStringLiteral("-"));
  mnuPOPUP_Muistilaput_Pienennä_kaikki = &m.Add(QStringLiteral("Pienennä &kaikki"));
  mnuPOPUP_Muistilaput_Laajenna = &m.Add(QStringLiteral("Laajenna k&aikki"));

  auto& l = mnuPOPUP_Muistilappu;
  // The heading and the separators around it start hidden, so the popup opens with Pienennä as its
  // first visible item. They still count as items when the menu is indexed.
  l.Add(QStringLiteral("-")).setVisible(false);
  mnuPOPUP_Muistilappu_Otsikko = &l.Add(QStringLiteral("MUISTILAPPU"));
  mnuPOPUP_Muistilappu_Otsikko->setVisible(false);
  mnuPOPUP_Muistilappu_Otsikko->setEnabled(false);
  l.Add(QStringLiteral("-")).setVisible(false);
  mnuPOPUP_Muistilappu_Pienennä = &l.Add(QStringLiteral("Pienennä"));
  mnuPOPUP_Muistilappu_Siirrä = &l.Add(QStringLiteral("Siirrä"));
  mnuPOPUP_Muistilappu_Muuta_kokoa = &l.Add(QStringLiteral("Muuta kokoa"));
  l.Add(QStringLiteral("-"));
  mnuPOPUP_Muistilappu_Poista = &l.Add(QStringLiteral("Poista"));

  mnuPOPUP_Kumi_Poista_väritykset = &mnuPOPUP_Kumi.Add(QStringLiteral("&Poista väritykset"));

  auto& k = mnuPOPUP_Loppumerkki;
  mnuPOPUP_Loppumerkki_Taaksepäin = &k.Add(QStringLiteral("&Taaksepäin"));
  mnuPOPUP_Loppumerkki_Eteenpäin = &k.Add(QStringLiteral("&Eteenpäin"));
  k.Add(QStringLiteral("-"));
  mnuPOPUP_Loppumerkki_Edellinen = &k.Add(QStringLiteral("&Edellinen pykälä"));
  mnuPOPUP_Loppumerkki_Seuraava = &k.Add(QStringLiteral("&Seuraava pykälä"));
  k.Add(QStringLiteral("-"));
  mnuPOPUP_Loppumerkki_Alkuun = &k.Add(QStringLiteral("Siirry pykälän &alkuun"));
  mnuPOPUP_Loppumerkki_Sisällysluettelo = &k.Add(QStringLiteral("Sisällys&luettelo"));

  // Gives the item array its element 0, so mnuPOPUP_Multilink_Kohde(0) is valid and
  // Multilink_kohteita() answers 1 from the start.
  mnuPOPUP_Multilink.Add(QStringLiteral("we"));
  // This comes last because the item pointers are indeterminate until the lines above have run.
  Lukijan_valikot::Kytke(*this);
}

namespace Valikot {

namespace {
// The static inside the function is made at the first call, so use during another file's static
// initialisation finds it ready.
std::unique_ptr<frmMenu>& Olio() {
  static std::unique_ptr<frmMenu> olio;
  return olio;
}
}  // namespace

frmMenu& frm() {
  // The holder is still empty while the constructor runs. Code called from there must use the
  // reference it is given, since calling frm() would begin building a second object.
  if (!Olio()) Olio() = std::make_unique<frmMenu>();
  return *Olio();
}

// Click handlers set by a window vanish with the old items. A navigation window ties itself to the
// menus in its constructor, so reset them before it is loaded or after it is unloaded.
void Nollaa() { Olio().reset(); }

}  // namespace Valikot
