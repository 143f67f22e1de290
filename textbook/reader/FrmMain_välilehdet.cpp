// The three text tabs: the tooltip that names what a tab shows, and the
// switch that keeps what belongs to the tab left and puts back what belongs
// to the tab entered.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/Vieritys.h"

#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basRES.h"
#include "textbook/startup/basMessage.h"

namespace tarmelo {

namespace {

QString Välilehden_nimi(int n) { return QStringLiteral("Pic_Tab") + QString::number(n); }

}  // namespace

// The tab number n counts from 1 while Välilehdet counts from 0. The opening text is the resource
// 1010 + 2 * (n - 1), so tabs 1, 2 and 3 use 1010, 1012 and 1014. Tyhjä is tested before Sisällys,
// and both before the key, so a title is looked up only when neither flag is set.
QString FrmMain::Välilehden_vihje(int n) const {
  const VälilehtiTietue& v = Module1::Välilehdet[n - 1];
  const QString alku = basRES::Hae_teksti(static_cast<std::int16_t>(1010 + 2 * (n - 1)));
  if (v.Tyhjä != 0) return alku + QStringLiteral("  [kuva]");
  if (v.Sisällys != 0) return alku + QStringLiteral("  [sisällysluettelo]");
  const QString otsikko = Module1::Anna_pykälän_otsikko(v.Avain);
  if (Module2::LukijaTiedot.Näytä_numerointi != 0)
    return alku + QStringLiteral("  [") + v.Avain + u' ' + otsikko + QStringLiteral("  § ") +
           QString::number(Module1::Anna_pykälän_indeksi(v.Avain)) + u']';
  return alku + QStringLiteral("  [") + otsikko + u']';
}

// The text is built anew at each move, so a tab whose section has changed needs no separate update
// of its tooltip.
void FrmMain::Pic_Tab_MouseMove(int n) {
  platform::Label* välilehdet[] = {&Pic_Tab1, &Pic_Tab2, &Pic_Tab3};
  välilehdet[n - 1]->setToolTipText(Välilehden_vihje(n));
}

void FrmMain::Pic_Tab_MouseUp(int n, int Button, float X, float Y) {
  if (Button != 1) return;
  platform::Label* välilehdet[] = {&Pic_Tab1, &Pic_Tab2, &Pic_Tab3};
  platform::Label& nappi = *välilehdet[n - 1];
  const QString nimi = Välilehden_nimi(n);
  // Releasing on the tab already active does nothing, so its scroll state is neither stored nor
  // laid out again.
  if (nimi == Aktiivinen_välilehtinappi) return;
  if (X < 0 || X > nappi.Width() || Y < 0 || Y > nappi.Height()) {
    // A cancelled click shows the tab chosen last again.
    std::int16_t m = Lukijan_tila::Viimeksi_valittu_välilehti;
    // Zero means no tab has been chosen yet; the current index 0 then becomes tab number 1.
    if (m == 0) m = static_cast<std::int16_t>(Module1::Nykyinen_välilehti + 1);
    Lukijan_tila::Viimeksi_valittu_välilehti = m;
    Module1::Näytä_välilehti(static_cast<std::int16_t>(m - 1));
    Module1::Päivitä_sivuhistoria();
    Module1::Valitse_sisällyksestä(Module1::Välilehdet[m - 1].Avain);
    return;
  }
  const auto i = static_cast<std::int16_t>(n - 1);
  Aseta_napin_tila(nimi, 2, X, Y);
  // The scroll state is stored under Nykyinen_välilehti, so this must run while that still names
  // the tab being left.
  Tallenna_vieritys();
  Lukijaikkuna::Palvelut.Vaihda_sivu(false, true);
  Module1::Näytä_välilehti(i);
  Module1::Päivitä_sivuhistoria();
  Module1::Valitse_sisällyksestä(Module1::Välilehdet[i].Avain);
  Aseta_napin_tila(nimi, 1, 0, 0);
  // Aktiivinen_välilehtinappi still names the previous button here and takes the new name only
  // afterwards.
  if (!Aktiivinen_välilehtinappi.isEmpty()) Aseta_napin_tila(Aktiivinen_välilehtinappi, 2, 0, 0);
  Aktiivinen_välilehtinappi = nimi;
  Lukijan_tila::Viimeksi_valittu_välilehti = static_cast<std::int16_t>(n);
  for (int muu = 1; muu <= 3; ++muu)
    if (muu != n) Aseta_napin_tila(Välilehden_nimi(muu), 2, 0, 0);

  const VälilehtiTietue& v = Module1::Välilehdet[i];
  // Without a key there is no text to scroll: the tab shows its contents list or the picture, and
  // the text steps below are skipped.
  if (v.Avain.isEmpty()) {
    if (v.Sisällys != 0) {
      if (!PicSisällysluettelo.Visible()) Näytä_sisällysluettelo(i);
    } else if (!ImageOdotus.Visible()) {
      Näytä_kuva();
    }
    Piilota_vierityspalkki();
    return;
  }
  PicSisällysluettelo.setVisible(false);
  ImageOdotus.setVisible(false);
  Pic_Rec.setVisible(Lukijan_tila::Nauhuri_näkyvissä);
  Pic_Työkalut.setVisible(Lukijan_tila::Työkalut_näkyvissä);
  Lukija::Navigointi.Aseta_näkyvyys(basMessage::NavigointiNäkyvissä);
  Picture1.setVisible(true);
  TX(i).document().setSelLength(0);
  Salli_napit();
  // A stored range of 0 makes the layout measure the text; another value is used as it is.
  Asettele_vierityspalkki(Vieritys::VieritysTila[i].Alue);
  Piirrä_vierityspalkki();
  Palauta_vieritys();
  Päivitä_merkinnät();
  // The position is set again after the markings, and the notes are placed against it.
  TX(i).setScrollPosition(Vieritys::VieritysTila[i].Tekstin_paikka);
  Sijoita_muistilaput();
  // The single overlay is shared by the tabs, so in highlighter mode it must move into the text
  // control entered.
  if (Lukijan_tila::Työkalutila == 2) {
    lblVäritys.setContainer(TX(i));
    lblVäritys.ZOrder(0);
    lblVäritys.Move(0, 0, TX(i).Width(), TX(i).Height());
    lblVäritys.setVisible(true);
    Piilota_muistilaput();
  }
}

}  // namespace tarmelo
