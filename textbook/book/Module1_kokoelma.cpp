/*
 * Builds and edits the user's own collection, a two-level tree of headings with book sections
 * under them, and opens sections from it. Lisää_kokoelmaan takes the current tab's section from
 * the contents tree and calls Luo_otsikko first when no node is selected. Node keys carry the
 * structure: they tell headings from sections, hold the section to open and reveal duplicates.
 * Päivitä_kokoelmavalikko derives the allowed menu commands from the selection and the tab.
 */
#include "textbook/book/Module1_kokoelma.h"

#include "textbook/book/Module1_sisällys.h"

#include "platform/richtext/richtextcontrol.h"
#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_puut.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"

namespace Module1 {

namespace {

namespace kuvake = basOrviMB_IB::kuvake;
namespace painikkeet = basOrviMB_IB::painikkeet;
const QString Otsikkoavain = QStringLiteral("otsikko:");

QString Kysy(const QString& otsikko, const QString& kehote, const QString& oletus) {
  return Syöttöikkuna(otsikko, kehote, oletus, kuvake::Huomio, 1);
}

// Cuts at the first bar, so "key1.1|Omat" gives "key1.1". A key without a bar comes back whole,
// because left() with -1 returns the full string.
QString Avain_pystyviivaan(const QString& avain) { return avain.left(avain.indexOf(u'|')); }

}  // namespace

int Otsikko_solmulle(const Navigointipuu& kokoelma, int i) {
  // Climbs from parent to parent until a node has none. The step limit ends the walk even if
  // parent keys formed a loop, and a parent key not found makes i 0.
  for (int askel = 0; i != 0 && askel <= kokoelma.Solmuja(); ++askel) {
    const QString ylä = kokoelma.Yläavain(i);
    if (ylä.isEmpty()) return i;
    i = Kirjan_puut::Etsi_avain(kokoelma, ylä);
  }
  return 0;
}

bool Luo_otsikko(Kirjapuu& kokoelma, Kirjapuu&) {
  QString ehdotus;
  // Takes the first free number: with "Otsikko 1" and "Otsikko 3" present it suggests "Otsikko 2".
  // If all are taken the last one stays as the suggestion, and the check below rejects it.
  for (int n = 1; n <= Module2::Otsikoita_enintään; ++n) {
    ehdotus = QStringLiteral("Otsikko %1").arg(n);
    if (Kirjan_puut::Etsi_avain(kokoelma, Otsikkoavain + ehdotus) == 0) break;
  }
  for (;;) {
    const QString nimi = Kysy(QStringLiteral("Nimeä otsikko"),
                              QStringLiteral("Anna otsikolle haluamasi nimi tai hyväksy ehdotus painamalla OK."), ehdotus);
    // A name of 50 characters passes, 51 is asked again. The suggestion stays the same in each
    // round, and only an empty answer leaves the loop without a heading.
    if (nimi.size() > Otsikon_pituus) {
      basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(522), basRES::Hae_teksti(523, QString::number(Otsikon_pituus)), kuvake::Tieto,
                                 painikkeet::Ok);
      continue;
    }
    if (nimi.isEmpty()) return false;
    if (Kirjan_puut::Etsi_avain(kokoelma, Otsikkoavain + nimi) != 0) {
      basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(502),
                                 basRES::Hae_teksti(510) + QStringLiteral("\r\n\r\n") + basRES::Hae_teksti(511), kuvake::Huomio,
                                 painikkeet::Ok);
      continue;
    }
    kokoelma.Lisää(QString(), Otsikkoavain + nimi, nimi, QStringLiteral("kiinni"));
    return true;
  }
}

void Poista_otsikko(Kirjapuu& kokoelma) {
  const int valittu = kokoelma.Valittu();
  if (valittu == 0) return;
  // An empty heading goes without a question. One section and several have different texts, and
  // only the several-sections text takes the count.
  const int lapsia = Kirjan_puut::Lapsia(kokoelma, valittu);
  if (lapsia > 0) {
    const QString kysymys =
        lapsia >= 2 ? basRES::Hae_teksti(512, QString::number(lapsia)) : basRES::Hae_teksti(514);
    if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(519), kysymys, kuvake::Huomio, painikkeet::Kyllä_ei) != 1) return;
  }
  kokoelma.Poista(valittu);
}

void Lisää_kokoelmaan(Kirjapuu& kokoelma, Kirjapuu& sisällys) {
  const QString tab_avain = QStringLiteral("key") + Välilehdet[static_cast<std::size_t>(Nykyinen_välilehti)].Avain;
  int c = Kirjan_puut::Etsi_avain(sisällys, tab_avain);
  if (c == 0) return;
  sisällys.Valitse(c);
  if (kokoelma.Valittu() == 0) {
    // True means that a name was given, not that the tree took the node, so the count is checked
    // before node 1 is selected.
    if (!Luo_otsikko(kokoelma, sisällys) || kokoelma.Solmuja() == 0) return;
    kokoelma.Valitse(1);
  }
  // The heading is found through the node's root, so that a "\" typed in a
  // heading's name does not lose it.
  const int otsikko = Otsikko_solmulle(kokoelma, kokoelma.Valittu());
  if (otsikko == 0) return;
  while (c > 1 && sisällys.Avain(c).contains(u'#')) --c;
  // The loop above has stepped back from nodes with "#" in their key to the section before them,
  // so a section is stored and not a place inside it.
  const QString avain = sisällys.Avain(c);
  const QString otsikkoteksti = kokoelma.Teksti(otsikko);
  const QString otsikon_avain = kokoelma.Avain(otsikko);
  const QString uusi_avain = avain + u'|' + otsikkoteksti;
  bool jo_on = Kirjan_puut::Etsi_avain(kokoelma, uusi_avain) != 0;
  // The second test compares only the part before the bar among the heading's children. It finds
  // the section even when the text after the bar differs from the heading's present text.
  for (int i = 1; i <= kokoelma.Solmuja(); ++i)
    if (kokoelma.Yläavain(i) == otsikon_avain && Avain_pystyviivaan(kokoelma.Avain(i)) == avain) jo_on = true;
  // The section already under the heading, or the tree refusing the node.
  if (jo_on)
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(502), basRES::Hae_teksti(515), kuvake::Huomio, painikkeet::Ok);
  else if (!kokoelma.Lisää(otsikon_avain, uusi_avain, sisällys.Teksti(c), QStringLiteral("kiinni")))
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(502), basRES::Hae_teksti(516), kuvake::Huomio, painikkeet::Ok);
  // The heading is opened after a refusal too, so the user can see what is already there.
  kokoelma.Aseta_avattu(Kirjan_puut::Etsi_avain(kokoelma, otsikon_avain), true);
}

// Removes whatever node is selected once the question is answered with 1; that the node is a
// section is for the caller to ensure, as the menu's Poista_pykälä does.
void Poista_kokoelmasta(Kirjapuu& kokoelma) {
  const int valittu = kokoelma.Valittu();
  if (kokoelma.Solmuja() == 0 || valittu == 0) return;
  const QString kysymys = basRES::Hae_teksti(517) + QStringLiteral("\r\n\r\n") +
                          basRES::Hae_teksti(518, kokoelma.Teksti(valittu));
  if (basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(513), kysymys, kuvake::Huomio, painikkeet::Kyllä_ei) == 1) kokoelma.Poista(valittu);
}

void Avaa_valittu_pykälä(Navigointipuu& puu, bool kokoelmasta) {
  if (puu.Solmuja() == 0 || puu.Valittu() == 0) return;
  QString avain = puu.Avain(puu.Valittu());
  // A heading names no section.
  if (kokoelmasta && !avain.contains(u'|')) return;
  if (kokoelmasta) avain = Avain_pystyviivaan(avain);
  // Drops "key", so "key2.1|A" has become "2.1", the form in which the tabs store their section.
  avain = avain.mid(3);
  platform::RichTextControl* tx = Nykyinen_teksti();
  if (!tx) return;
  // A section already shown is not loaded again; only the scroll position and the caret go back to
  // the start.
  if (avain != Välilehdet[static_cast<std::size_t>(Nykyinen_välilehti)].Avain) {
    Avaa_pykälä(Anna_pykälän_tiedostonimi(avain, false), *tx, false, false, false, false);
  } else {
    tx->setScrollPosition(0);
    tx->document().setSelStart(0);
  }
}

Kokoelmavalikko Päivitä_kokoelmavalikko(Kirjapuu& kokoelma) {
  Kokoelmavalikko v;
  if (!kokoelma.Näkyvissä()) return v;
  const VälilehtiTietue& tab = Välilehdet[static_cast<std::size_t>(Nykyinen_välilehti)];
  // Set before the check for an empty tree, since adding must be possible when the collection has
  // no nodes yet. It depends on the tab alone.
  v.Lisää = tab.Sisällys == 0 && tab.Tyhjä == 0;
  if (kokoelma.Solmuja() == 0) return v;
  if (kokoelma.Valittu() == 0) kokoelma.Valitse(1);
  const int valittu = kokoelma.Valittu();
  const bool otsikko = kokoelma.Yläavain(valittu).isEmpty();
  v.Poista_otsikko = otsikko;
  v.Poista_pykälä = !otsikko;
  v.Siirry = !kokoelma.Avain(valittu).startsWith(QStringLiteral("otsikko"));
  v.Nimeä = v.Pienennä_kaikki = v.Laajenna_kaikki = true;
  return v;
}

}  // namespace Module1
