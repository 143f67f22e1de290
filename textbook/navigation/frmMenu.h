#pragma once
// The reader's popup menus: the navigation pages' own (contents, search,
// own collection, sticky notes), a note's popup, the eraser's, the end
// mark's and the multilink's. They live for the run; the windows that own
// their actions set the items' Click handlers.
#include "platform/forms/menu.h"

class frmMenu {
 public:
  frmMenu();

  platform::Menu mnuPOPUP_Pykälät{QStringLiteral("Pykälät")};
  platform::Menu* mnuPOPUP_Pykälät_Näytä_numerointi;
  platform::Menu* mnuPOPUP_Pykälät_Näytä_kohteet;
  platform::Menu* mnuPOPUP_Pykälät_Viiva;
  platform::Menu* mnuPOPUP_Pykälät_pienennäkaikki;
  platform::Menu* mnuPOPUP_Pykälät_laajennakaikki;

  platform::Menu mnuPOPUP_Etsi{QStringLiteral("Etsi")};
  platform::Menu* mnuPOPUP_Etsi_Etsi;
  platform::Menu* mnuViiva11;
  platform::Menu* mnuPOPUP_Etsi_Näytä_numerointi;
  platform::Menu* mnuPOPUP_Etsi_Pienennä_kaikki;
  platform::Menu* mnuPOPUP_Etsi_Laajenna_kaikki;

  platform::Menu mnuPOPUP_Omakokoelma{QStringLiteral("Oma kokoelma")};
  platform::Menu* mnuPOPUP_Omakokoelma_Luo_väliotsikko;
  platform::Menu* mnuPOPUP_Omakokoelma_Poista_väliotsikko;
  platform::Menu* mnuPOPUP_Omakokoelma_Lisääkappale;
  platform::Menu* mnuPOPUP_Omakokoelma_Poistakappale;
  platform::Menu* mnuPOPUP_Omakokoelma_Siirry;
  platform::Menu* mnuPOPUP_Omakokoelma_Nimeä_uudelleen;
  platform::Menu* mnuPOPUP_Omakokoelma_Pienennä_kaikki;
  platform::Menu* mnuPOPUP_Omakokoelma_Laajenna_kaikki;

  platform::Menu mnuPOPUP_Muistilaput{QStringLiteral("Muistilaput")};
  platform::Menu* mnuPOPUP_Muistilaput_Poista;
  platform::Menu* mnuPOPUP_Muistilaput_Poista_tästä;
  platform::Menu* mnuPOPUP_Muistilaput_Poista_kaikki;
  platform::Menu* mnuPOPUP_Muistilaput_Näytä_numerointi;
  platform::Menu* mnuPOPUP_Muistilaput_Pienennä_kaikki;
  platform::Menu* mnuPOPUP_Muistilaput_Laajenna;

  platform::Menu mnuPOPUP_Muistilappu{QStringLiteral("Muistilappu")};
  platform::Menu* mnuPOPUP_Muistilappu_Otsikko;
  platform::Menu* mnuPOPUP_Muistilappu_Pienennä;
  platform::Menu* mnuPOPUP_Muistilappu_Siirrä;
  platform::Menu* mnuPOPUP_Muistilappu_Muuta_kokoa;
  platform::Menu* mnuPOPUP_Muistilappu_Poista;

  platform::Menu mnuPOPUP_Kumi{QStringLiteral("Kumi")};
  platform::Menu* mnuPOPUP_Kumi_Poista_väritykset;

  platform::Menu mnuPOPUP_Loppumerkki{QStringLiteral("Loppumerkki")};
  platform::Menu* mnuPOPUP_Loppumerkki_Taaksepäin;
  platform::Menu* mnuPOPUP_Loppumerkki_Eteenpäin;
  platform::Menu* mnuPOPUP_Loppumerkki_Edellinen;
  platform::Menu* mnuPOPUP_Loppumerkki_Seuraava;
  platform::Menu* mnuPOPUP_Loppumerkki_Alkuun;
  platform::Menu* mnuPOPUP_Loppumerkki_Sisällysluettelo;

  platform::Menu mnuPOPUP_Multilink{QStringLiteral("Multilink")};
  // The item array mnuPOPUP_Multilink_Kohde: element i is item i.
  platform::Menu& mnuPOPUP_Multilink_Kohde(int i) { return mnuPOPUP_Multilink.item(i); }
  int Multilink_kohteita() const { return static_cast<int>(mnuPOPUP_Multilink.items().size()); }
};

namespace Valikot {

// The program's menus, made at first use.
frmMenu& frm();
// Made afresh (tests).
void Nollaa();

}  // namespace Valikot
