/*
 * Prepares the reader's popup menus and carries out their choices. The Valmistele functions set
 * captions and enabled states on the one frmMenu from the book's trees, the current tab and the
 * reader's settings, and so must run before the menu is shown. Kytke attaches the click handlers.
 * For a multilink the two halves meet in the Tag of each item, which holds the section key to go
 * to.
 */
#include "textbook/navigation/Lukijan_valikot.h"

#include <QRegularExpression>

#include "platform/richtext/richtextcontrol.h"
#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/navigation/Lukijan_toimet.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_kirja.h"

namespace Lukijan_valikot {

namespace {

QString Nykyinen_avain() { return Module1::Välilehdet[static_cast<std::size_t>(Module1::Nykyinen_välilehti)].Avain; }

// The leading number of a text as the runtime's Val reads it.
double Lukuarvo(const QString& teksti) {
  // Only the start of the text counts: "1.2.3" gives 1.2, and a text that starts with a letter
  // gives 0.
  static const QRegularExpression luku(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
  const auto osuma = luku.match(teksti);
  return osuma.hasMatch() ? osuma.captured(0).trimmed().toDouble() : 0;
}

}  // namespace

void Valmistele_loppumerkki(bool loppumerkistä) {
  frmMenu& m = Valikot::frm();
  Kirjapuu* sisällys = Kirjan_puut::Nykyiset.Sisällys;
  Kirjapuu* historia = Kirjan_puut::Nykyiset.Historia;
  // Without a selection in the contents tree the current tab's section is selected first, since
  // the tests below compare the selected node.
  if (sisällys && sisällys->Valittu() < 1) Module1::Valitse_sisällyksestä(Nykyinen_avain());
  // With no history selection both items keep the state they had.
  if (historia && historia->Valittu() >= 1) {
    m.mnuPOPUP_Loppumerkki_Eteenpäin->setEnabled(historia->Valittu() != historia->Solmuja());
    m.mnuPOPUP_Loppumerkki_Taaksepäin->setEnabled(historia->Valittu() != 1);
  }
  const int valittu = sisällys ? sisällys->Valittu() : 0;
  if (loppumerkistä) {
    m.mnuPOPUP_Loppumerkki_Seuraava->setEnabled(!sisällys || valittu != sisällys->Solmuja());
  } else {
    // Away from the end mark the test goes by the section's index in the book instead of the
    // selected node.
    const int viimeinen = static_cast<int>(basTiedot::Pykälät.size()) - 1;
    m.mnuPOPUP_Loppumerkki_Seuraava->setEnabled(Module1::Anna_pykälän_indeksi(Nykyinen_avain()) != viimeinen);
  }
  // Nodes 1 to 3 are the cover, the contents page and the first chapter.
  m.mnuPOPUP_Loppumerkki_Edellinen->setEnabled(valittu >= 4);
}

// A leading "*" rules a link out even when it contains a semicolon.
bool On_multilink(const QString& linkki) { return linkki.contains(u';') && !linkki.startsWith(u'*'); }

bool Valmistele_multilink(const QString& linkki) {
  const QStringList osat = linkki.split(u';');
  // A first part without a leading non-zero number is refused before the menu is touched, so the
  // old items stay.
  if (Lukuarvo(osat.value(0)) == 0) return false;
  frmMenu& m = Valikot::frm();
  // Items of the last link are unloaded from the end down to 1; item 0, the heading, stays and is
  // reused. The indexes are then free for Load below.
  for (int i = m.Multilink_kohteita() - 1; i >= 1; --i) m.mnuPOPUP_Multilink.Unload(i);
  platform::Menu& otsikko = m.mnuPOPUP_Multilink_Kohde(0);
  otsikko.setCaption(basRES::Hae_teksti(1604));
  otsikko.Tag.clear();
  // The heading is no choice: it does not light up under the pointer.
  otsikko.setEnabled(false);
  platform::Menu& viiva = m.mnuPOPUP_Multilink.Load(1);
  viiva.setCaption(QStringLiteral("-"));
  viiva.Tag.clear();
  const bool numeroitu = Module2::LukijaTiedot.Näytä_numerointi != 0;
  for (int i = 0; i < osat.size(); ++i) {
    QString kohde = osat[i];
    // Null characters go first, as trimming does not remove them and the key would not match.
    kohde.remove(QChar(0));
    const QString avain = kohde.trimmed();
    // Items 0 and 1 are the heading and the line, so the first target is item 2.
    platform::Menu& kohta = m.mnuPOPUP_Multilink.Load(i + 2);
    kohta.setCaption(numeroitu ? kohde + u' ' + Module1::Anna_pykälän_otsikko(kohde) + QStringLiteral("   § ") +
                                     QString::number(Module1::Anna_pykälän_indeksi(avain))
                               : Module1::Anna_pykälän_otsikko(kohde));
    kohta.Tag = avain;
    kohta.setEnabled(true);
  }
  return true;
}

void Valmistele_muistilappu(int lappu, bool teksti_näkyvissä) {
  frmMenu& m = Valikot::frm();
  // Keeps which note the menu was opened for, as the menu items themselves do not carry it.
  Navigointi::Muistilapun_indeksi = lappu;
  m.mnuPOPUP_Muistilappu_Pienennä->setCaption(basRES::Hae_teksti(teksti_näkyvissä ? 1600 : 1601));
  m.mnuPOPUP_Muistilappu_Siirrä->setEnabled(teksti_näkyvissä);
  m.mnuPOPUP_Muistilappu_Muuta_kokoa->setEnabled(teksti_näkyvissä);
  m.mnuPOPUP_Muistilappu_Otsikko->setEnabled(false);
}

// The multilink handler holds m by reference, so the menu form must outlive it.
void Kytke(frmMenu& m) {
  m.mnuPOPUP_Loppumerkki_Taaksepäin->Click = [] { Lukijan_toimet::Takaisin(); };
  m.mnuPOPUP_Loppumerkki_Eteenpäin->Click = [] { Lukijan_toimet::Eteenpäin(); };
  m.mnuPOPUP_Loppumerkki_Edellinen->Click = [] { Module1::Edellinen_pykälä(); };
  m.mnuPOPUP_Loppumerkki_Seuraava->Click = [] { Module1::Seuraava_pykälä(); };
  m.mnuPOPUP_Loppumerkki_Alkuun->Click = [] {
    Lukijan_toimet::Palkki_alkuun();
    if (auto* tx = Lukijaikkuna::Palvelut.Teksti(static_cast<int>(Module1::Nykyinen_välilehti)))
      tx->setScrollPosition(0);
  };
  m.mnuPOPUP_Loppumerkki_Sisällysluettelo->Click = [] {
    Lukijaikkuna::Palvelut.Näytä_sisällysluettelo(static_cast<int>(Module1::Nykyinen_välilehti));
  };
  m.mnuPOPUP_Multilink.ItemClick = [&m](int i) {
    const QString tagi = m.mnuPOPUP_Multilink_Kohde(i).Tag;
    // The heading and the line have empty tags and lead nowhere.
    if (tagi.isEmpty()) return;
    Module1::Valitse_sisällyksestä(tagi);
    Kirjapuu* sisällys = Kirjan_puut::Nykyiset.Sisällys;
    // The selected node is read after the selection above has moved to the target, and the jump
    // goes to that node.
    if (sisällys) Module1::Siirry_solmuun(sisällys, sisällys->Valittu(), false, false);
  };
}

}  // namespace Lukijan_valikot
