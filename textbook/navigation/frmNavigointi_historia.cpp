// The page-history page: the current tab's visited sections; a click goes
// back to one, Backspace steps back, the right button shows the contents
// popup with its numbering item alone.
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/navigation/Lukijan_toimet.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Välilehdet.h"

void frmNavigointi::Kytke_historia() {
  TV_historia.BeforeLabelEdit = [](int& Cancel) { Cancel = 1; };
  TV_historia.NodeClick = [this](platform::Node& n) { TV_historia_NodeClick(n); };
  TV_historia.KeyUp = [this](int& KeyCode, int) {
    if (KeyCode == 8) {
      Lukijan_toimet::Takaisin();
      Historia.Kohdista();
    }
    KeyCode = 0;
  };
  TV_historia.MouseDown = [this](int Button, int, float, float) {
    if (Button == 2) Avaa_historiavalikko();
  };
}

void frmNavigointi::TV_historia_NodeClick(platform::Node& solmu) {
  // The node's key ends in its place in the history list; storing that
  // place makes the next rebuild select the node clicked.
  const QString avain = solmu.Key();
  bool ok = false;
  const int paikka = avain.mid(avain.lastIndexOf(u'|') + 1).toInt(&ok);
  Module1::Sivuhistoriat[static_cast<std::size_t>(Module1::Nykyinen_välilehti)].Kohta =
      static_cast<std::int16_t>(ok ? paikka : solmu.Index());
  Module1::Siirry_solmuun(&Historia, solmu.Index(), true, false);
  Module1::Valitse_sisällyksestä(Module1::Välilehdet[static_cast<std::size_t>(Module1::Nykyinen_välilehti)].Avain);
  Historia.Kohdista();
}

void frmNavigointi::Avaa_historiavalikko() {
  frmMenu& m = Valikot::frm();
  platform::Menu* piilotettavat[] = {m.mnuPOPUP_Pykälät_laajennakaikki, m.mnuPOPUP_Pykälät_pienennäkaikki,
                                     m.mnuPOPUP_Pykälät_Näytä_kohteet, m.mnuPOPUP_Pykälät_Viiva};
  m.mnuPOPUP_Pykälät.Tag = QStringLiteral("historia");
  for (platform::Menu* k : piilotettavat) k->setVisible(false);
  platform::PopupMenu(m.mnuPOPUP_Pykälät);
  for (platform::Menu* k : piilotettavat) k->setVisible(true);
  m.mnuPOPUP_Pykälät.Tag.clear();
}
