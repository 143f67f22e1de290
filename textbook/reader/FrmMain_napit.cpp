// The command buttons and the navigation arrows: tool palette, printing,
// help, previous and next section, back and forward in the page history,
// the navigation window and leaving the program.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/book/Module1_tulostus.h"
#include "textbook/services/LukijaTiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basYleiset.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/fKäynnistys.h"

#include "platform/files/paths.h"
#include "platform/forms/forms.h"

#include <QDesktopServices>
#include <QUrl>
#include <cmath>

namespace tarmelo {

namespace {

// The common release: drawn normal, and true when it came on the button.
bool Vapautettu(FrmMain& f, const platform::Label& nappi, int Button, float X, float Y) {
  if (Button != 1) return false;
  return f.Aseta_napin_tila(nappi.Name(), 2, std::lround(X), std::lround(Y));
}

// The key of a history node: after "key", up to a "|".
QString Historian_avain(const QString& avain) { return avain.mid(3).section(u'|', 0, 0); }

void Kohdista(Kirjapuu* puu) {
  if (puu && puu->Näkyvissä()) puu->Kohdista();
}

void Avaa_historiasta(int kohde) {
  Kirjapuu* historia = Kirjan_puut::Nykyiset.Historia;
  Module1::Siirry_solmuun(historia, kohde, true, false);
  Module1::Valitse_sisällyksestä(Historian_avain(historia->Avain(kohde)));
}

}  // namespace

void FrmMain::Pic_Nappi1_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_Nappi1, Button, X, Y) || !Näyttää_pykälää()) return;
  Pic_Nappi1.setEnabled(false);
  Pic_Työkalut.ZOrder(0);
  Pic_Työkalut.setVisible(!Pic_Työkalut.Visible());
  Pic_Nappi1.setEnabled(true);
  Lukijan_tila::Työkalut_näkyvissä = Pic_Työkalut.Visible();
}

void FrmMain::Pic_Nappi2_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_Nappi2, Button, X, Y) || !Näyttää_pykälää()) return;
  if (!basMessage::Automaattikäynnistys || basMessage::TulostusSallittu) Module1::Tulosta_pykälä();
}

void FrmMain::Pic_Nappi5_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_Nappi5, Button, X, Y)) return;
  QString polku = Lukijan_tila::Ohjetiedosto;
  if (basYleiset::Onko_olemassa(polku, 1)) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(platform::resolvePath(polku)));
    return;
  }
  basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(100),
                             basRES::Hae_teksti(110, Lukijan_tila::Ohjetiedosto) + QStringLiteral("\r\n") +
                                 basRES::Hae_teksti(111),
                             4, 4);
}

void FrmMain::Pic_NaviB_Ylös_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_NaviB_Ylös, Button, X, Y)) return;
  Module1::Edellinen_pykälä();
  Kohdista(Kirjan_puut::Nykyiset.Sisällys);
}

void FrmMain::Pic_NaviB_Alas_MouseUp(int Button, int, float X, float Y) {
  if (Vapautettu(*this, Pic_NaviB_Alas, Button, X, Y)) Module1::Seuraava_pykälä();
}

void FrmMain::Pic_NaviB_Vasen_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_NaviB_Vasen, Button, X, Y)) return;
  Kirjapuu* historia = Kirjan_puut::Nykyiset.Historia;
  if (!historia) return;
  SivuhistoriaTietue& h = Module1::Sivuhistoriat[Module1::Nykyinen_välilehti];
  int kohde = historia->Valittu() - 1;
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
  Kohdista(historia);
}

void FrmMain::Pic_NaviB_Oikea_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_NaviB_Oikea, Button, X, Y)) return;
  Kirjapuu* historia = Kirjan_puut::Nykyiset.Historia;
  if (!historia) return;
  const int kohde = historia->Valittu() + 1;
  if (historia->Valittu() < 1 || kohde > historia->Solmuja()) return;
  Module1::Sivuhistoriat[Module1::Nykyinen_välilehti].Kohta = static_cast<std::int16_t>(historia->Valittu() + 2);
  Avaa_historiasta(kohde);
  if (historia->Näkyvissä()) historia->Kohdista();
  else Kohdista(Kirjan_puut::Nykyiset.Sisällys);
}

void FrmMain::Pic_NaviB_Keski_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautettu(*this, Pic_NaviB_Keski, Button, X, Y)) return;
  Pic_NaviB_Keski.setEnabled(false);
  if (Lukijaikkuna::Kutsu(Lukija::Navigointi.Näkyvissä)) {
    Lukijaikkuna::Kutsu(Lukija::Navigointi.Aseta_näkyvyys, false);
    Lukijan_tila::Navigointi_näkyvissä = false;
  } else {
    Lukijaikkuna::Kutsu(Lukija::Navigointi.Aseta_näkyvyys, true);
    Lukijan_tila::Navigointi_näkyvissä = true;
    Lukijaikkuna::Kutsu(Lukija::Navigointi.Avaa_navigointisivu);
    Lukijaikkuna::Kutsu(Lukija::Navigointi.Palauta_hakualue);
  }
  Pic_Scrolli.Refresh();
  Pic_NaviB_Keski.setEnabled(true);
}

void FrmMain::Pic_Poistu_MouseUp(int, int, float X, float Y) {
  if (!Aseta_napin_tila(Pic_Poistu.Name(), 2, std::lround(X), std::lround(Y))) return;
  if (basMessage::Automaattikäynnistys && !fKäynnistys_tila::NimetönKäynnistys) {
    setVisible(false);
    Lukijan_tila::Navigointi_oli_näkyvissä = Lukijaikkuna::Kutsu(Lukija::Navigointi.Näkyvissä);
    Lukijaikkuna::Kutsu(Lukija::Navigointi.Aseta_näkyvyys, false);
    return;
  }
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(109), basRES::Hae_teksti(108), 2, 2) != 1) return;
  if (Lukijaikkuna::Kutsu(Lukijaikkuna::Palvelut.Muistilappuja_muutettu))
    Lukijaikkuna::Kutsu(Lukijaikkuna::Palvelut.Vaihda_sivu, false, true);
  platform::forms::Unload(*this);
}

}  // namespace tarmelo
