/*
 * Shows one of three text tabs at a time, swaps the trees of the navigation window and keeps a
 * page history for each tab. Lisää_sivuhistoriaan stores a section key in the current tab's slots
 * and moves Kohta, its position there. Päivitä_sivuhistoria then rebuilds the history tree from
 * those slots, with Historiateksti making the text of each node. Both pick the history by
 * Nykyinen_välilehti, so that must be a valid index before either is called.
 */
#include "textbook/book/Module1_historia.h"

#include "platform/richtext/richtextcontrol.h"
#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"

#include <exception>

namespace Module1 {

namespace {

void Tyhjennä_valinta() {
  if (auto* tx = Lukijaikkuna::Palvelut.Teksti(static_cast<int>(Nykyinen_välilehti)))
    tx->document().setSelLength(0);
}

QString Ilman_nollia(QString teksti) { return teksti.remove(QChar(u'\0')); }

}  // namespace

// All three texts are hidden before the range check, so -1 leaves none visible while
// Nykyinen_välilehti keeps the last tab shown. The check also guards the index into Välilehdet.
void Näytä_välilehti(std::int16_t t) {
  for (int i = 0; i < 3; ++i)
    if (auto* tx = Lukijaikkuna::Palvelut.Teksti(i)) tx->setVisible(false);
  if (t < 0 || t > 2) return;
  if (auto* tx = Lukijaikkuna::Palvelut.Teksti(static_cast<int>(t))) tx->setVisible(true);
  Nykyinen_välilehti = t;
  // The tab's label carries the key of the section it shows.
  const QString tagi = Välilehdet[static_cast<std::size_t>(t)].Avain;
  if (!tagi.isEmpty()) Valitse_sisällyksestä(tagi);
}

// The argument is a position in the table below, not the number stored: 0 to 4 become 1, 2, 4, 5
// and 3 in Navigointisivu. Everything is hidden first, so a value out of range leaves the stored
// number as it was.
void Vaihda_navigointisivu(std::int32_t sivu) {
  Raahaus_kokoelmaan = false;
  const Kirjan_puut::Puut& puut = Kirjan_puut::Nykyiset;
  for (Kirjapuu* puu : {puut.Historia, puut.Muistilaput, puut.Sisällys, puut.Etsi, puut.Kokoelma})
    if (puu) puu->Aseta_näkyvyys(false);
  Lukijaikkuna::Navigointi.Näytä_hakukentät(false);
  struct Sivu {
    std::int16_t numero;
    const char16_t* valikko;
    const char16_t* tagi;
    Kirjapuu* puu;
  };
  const Sivu sivut[] = {{1, u"sisällys", u"sisällysluettelo", puut.Sisällys},
                        {2, u"sisällys", u"etsi", puut.Etsi},
                        {4, u"muistilaput", u"muistilaput", puut.Muistilaput},
                        {5, u"historia", u"historia", puut.Historia},
                        {3, u"oma kokoelma", u"oma kokoelma", puut.Kokoelma}};
  if (sivu < 0 || sivu > 4) return;
  const Sivu& s = sivut[sivu];
  Navigointisivu = s.numero;
  Lukijaikkuna::Navigointi.Aseta_sivun_tagit(QString::fromUtf16(s.valikko), QString::fromUtf16(s.tagi));
  if (sivu == 2) Lukijaikkuna::Navigointi.Täytä_muistilappupuu(false);
  if (s.puu) {
    s.puu->Aseta_näkyvyys(true);
    // The history tree, rebuilt behind it after each opening, stays behind.
    s.puu->Tuo_eteen();
  }
  if (sivu == 1)
    Lukijaikkuna::Navigointi.Näytä_hakukentät(true);
  else
    Tyhjennä_valinta();
}

void Lisää_sivuhistoriaan(const QString& tiedostonimi, const QString& avain) {
  SivuhistoriaTietue& h = Sivuhistoriat[static_cast<std::size_t>(Nykyinen_välilehti)];
  // A new history starts with an empty slot 0, so the first page lands in slot 1, just as the
  // tree's nodes count from 1.
  if (!h.Avaimet.Mitoitettu) h.Avaimet.Mitoita(0, 0);
  int U = h.Avaimet.Yläraja();
  // Room is made before adding. With U at 30, pois is 1: slots 1 to 30 move to 0 to 29, Kohta goes
  // from 30 to 29, and the new entry then takes slot 30.
  if (U >= Historian_pituus) {
    const int pois = U + 1 - Historian_pituus;
    Tietuetaulukko<QString> uusi;
    uusi.Mitoita(0, Historian_pituus - 1);
    for (int i = 0; i < Historian_pituus; ++i) uusi[i] = h.Avaimet[i + pois];
    h.Avaimet = std::move(uusi);
    h.Kohta = static_cast<std::int16_t>(std::max(0, h.Kohta - pois));
    U = h.Avaimet.Yläraja();
  }
  QString merkintä;
  if (avain.isEmpty() || !tiedostonimi.isEmpty()) {
    merkintä = Anna_avain_tiedostonimestä(tiedostonimi);
    // The last page again adds no entry but puts Kohta one past the end, so the next page goes to
    // U + 2 and leaves an empty slot between.
    if (merkintä == h.Avaimet[U]) {
      h.Kohta = static_cast<std::int16_t>(U + 1);
      Päivitä_sivuhistoria();
      return;
    }
  } else {
    merkintä = avain;
    if (merkintä == h.Avaimet[U]) {
      Kirjapuu* puu = Kirjan_puut::Nykyiset.Historia;
      const int solmuja = puu ? puu->Solmuja() : 0;
      if (puu && solmuja > 0) puu->Valitse(solmuja);
      h.Kohta = static_cast<std::int16_t>(solmuja + 1);
      return;
    }
  }
  // After steps back Kohta is below the last slot, and this resize cuts off the entries after the
  // new one. With Kohta 2 and slots 0 to 3, slot 3 is overwritten.
  Mitoita_säilyttäen(h.Avaimet, h.Kohta + 1);
  h.Avaimet[h.Kohta + 1] = merkintä;
  h.Kohta = static_cast<std::int16_t>(h.Kohta + 1);
  Päivitä_sivuhistoria();
}

// The title is looked up with the whole entry, the index with the part before "#". With numbering
// on, "3.1#verbit" gives "3.1 Adjektiivit  § 3  --> verbit"; with it off, "Adjektiivit -->
// verbit".
QString Historiateksti(const QString& merkintä) {
  const QString otsikko = Ilman_nollia(Anna_pykälän_otsikko(merkintä));
  if (otsikko.isEmpty()) return {};
  const qsizetype risuaita = merkintä.indexOf(u'#');
  const bool kohteella = risuaita >= 0;
  const QString avain = kohteella ? merkintä.left(risuaita) : merkintä;
  const QString kohde = kohteella ? Ilman_nollia(merkintä.mid(risuaita + 1)) : QString();
  if (Module2::LukijaTiedot.Näytä_numerointi == 0)
    return kohteella ? otsikko + QStringLiteral(" --> ") + kohde : otsikko;
  const QString n = QString::number(Anna_pykälän_indeksi(avain));
  if (!kohteella) return Anna_pykälän_avain(merkintä) + u' ' + otsikko + QStringLiteral("  § ") + n;
  return avain + u' ' + otsikko + QStringLiteral("  § ") + n + QStringLiteral("  --> ") + kohde;
}

void Päivitä_sivuhistoria() {
  Kirjapuu* puu = Kirjan_puut::Nykyiset.Historia;
  SivuhistoriaTietue& h = Sivuhistoriat[static_cast<std::size_t>(Nykyinen_välilehti)];
  if (!puu) return;
  if (!h.Avaimet.Mitoitettu) {
    puu->Tyhjennä();
    return;
  }
  auto ilmoita = [](const std::exception& e) {
    basOrviMB_IB::Näytä_viesti(QString(), QString::fromUtf8(e.what()), 1, 4);
  };
  try {
    puu->Aseta_näkyvyys(false);
    puu->Tyhjennä();
    if (Navigointisivu != 2) puu->Aseta_näkyvyys(true);
  } catch (const std::exception& e) {
    ilmoita(e);
  }
  try {
    for (int i = 0; i <= h.Avaimet.Yläraja(); ++i) {
      const QString merkintä = h.Avaimet[i];
      const QString teksti = merkintä.isEmpty() ? QString() : Historiateksti(merkintä);
      if (teksti.isEmpty()) continue;
      // The slot number after the bar keeps keys apart when a section occurs twice in the history.
      puu->Lisää(QString(), QStringLiteral("key") + merkintä + u'|' + QString::number(i), teksti,
                 QStringLiteral("kiinni"));
    }
  } catch (const std::exception& e) {
    ilmoita(e);
  }
  if (h.Kohta == 0) h.Kohta = 1;
  const int solmuja = puu->Solmuja();
  if (solmuja == 0) return;
  // Slots without a title give no node, so Kohta can exceed the node count; the last node is then
  // selected.
  const int valittu = solmuja < h.Kohta ? solmuja : h.Kohta;
  puu->Valitse(valittu);
  puu->Näytä_solmu(valittu);
}

}  // namespace Module1
