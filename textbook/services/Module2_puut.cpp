/*
 * Moves the state of the navigation trees and the nodes of the own collection between the live
 * trees in Navigointipuut::Nykyiset and LukijaTiedot. In the stored states element 0 carries the
 * selection and element i belongs to node i, so a state fits only a tree with the same node order.
 * After a load, Täytä_omakokoelma therefore has to run before Palauta_puiden_tila: it clears the
 * collection tree and would undo what was restored. A tree that is null is passed over, and its
 * stored data stay as they were.
 */
#include "textbook/services/Module2_puut.h"

#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Navigointipuut.h"
#include "textbook/services/Välilehdet.h"

#include <algorithm>

namespace Module2 {

namespace {

// Heading keys are told from section keys by this prefix alone, and the comparison minds letter
// case.
const QString Otsikon_alku = QStringLiteral("otsikko:");

std::int16_t Totuus(bool arvo) { return arvo ? -1 : 0; }

void Tallenna_tila(const Navigointipuu* puu, Tietuetaulukko<Puutila>& tila, bool valinta_vain_solmuista) {
  if (!puu) return;
  const int n = puu->Solmuja();
  tila.Mitoita(0, n);
  for (int i = 1; i <= n; ++i) tila[i].Avattu = Totuus(puu->Avattu(i));
  // For a tree without nodes the flag leaves the selection unwritten; the list has still been cut
  // to element 0.
  if (valinta_vain_solmuista && n < 1) return;
  tila[0].Valittu = static_cast<std::int16_t>(puu->Valittu());
}

// Entries beyond the stored list leave their nodes as they are; a selection
// of 0 or beyond the last node selects nothing.
void Palauta_tila(Navigointipuu* puu, const Tietuetaulukko<Puutila>& tila, bool kirjaa_avatut) {
  if (!puu) return;
  const int n = puu->Solmuja();
  for (int i = 1; i <= n; ++i) {
    if (tila.Onko(i)) puu->Aseta_avattu(i, tila[i].Avattu != 0);
    // Asked of the tree after the stored state is applied, so nodes that were already open and
    // have no stored entry are listed too.
    if (kirjaa_avatut && puu->Avattu(i)) Navigointipuut::Lisää_ML_expanded_listalle(puu->Avain(i));
  }
  if (n < 1 || !tila.Onko(0)) return;
  const int valittu = tila[0].Valittu;
  if (valittu >= 1 && valittu <= n) puu->Valitse(valittu);
}

}  // namespace

void Tallenna_omakokoelma() {
  const Navigointipuu* puu = Navigointipuut::Nykyiset.Kokoelma;
  if (!puu) return;
  auto& kokoelma = LukijaTiedot.Kokoelma;
  const int n = puu->Solmuja();
  kokoelma.Mitoita(0, n);
  for (int i = 1; i <= n; ++i) {
    KokoelmaSolmu& s = kokoelma[i];
    s.Teksti = puu->Teksti(i);
    s.Avain = puu->Avain(i);
    s.Yläavain = puu->Yläavain(i);
    // -1 only for a node with a parent other than itself: key2.1 under otsikko:Verbit gets -1, a
    // heading with an empty parent key gets 0.
    s.Alisolmu = Totuus(s.Avain != s.Yläavain && !s.Yläavain.isEmpty());
  }
}

// A node that cannot be added (its parent is not in the tree, its key is
// taken) is left out; the others follow in the stored order.
void Täytä_omakokoelma() {
  Navigointipuu* puu = Navigointipuut::Nykyiset.Kokoelma;
  const auto& kokoelma = LukijaTiedot.Kokoelma;
  if (!puu || !kokoelma.Mitoitettu || kokoelma.Yläraja() <= 0) return;
  // Old nodes would hold their keys and make the stored nodes with the same keys fail.
  puu->Tyhjennä();
  // The stored order must have parents before their children, since a child is added under a node
  // already in the tree.
  for (int i = std::max(1, kokoelma.Alaraja); i <= kokoelma.Yläraja(); ++i) {
    const KokoelmaSolmu& s = kokoelma[i];
    // A node whose parent the tree does not hold goes to the top rather
    // than out of the collection.
    if (!puu->Lisää(s.Alisolmu != 0 ? s.Yläavain : QString(), s.Avain, s.Teksti, QStringLiteral("kiinni")) &&
        s.Alisolmu != 0)
      puu->Lisää(QString(), s.Avain, s.Teksti, QStringLiteral("kiinni"));
  }
}

void Tallenna_puiden_tila() {
  const Navigointipuut::Puut& puut = Navigointipuut::Nykyiset;
  Tallenna_tila(puut.Sisällys, LukijaTiedot.Sisällyspuun_tila, false);
  Tallenna_tila(puut.Kokoelma, LukijaTiedot.Kokoelmapuun_tila, false);
  Tallenna_tila(puut.Muistilaput, LukijaTiedot.Lappupuun_tila, true);
  // The histories do not depend on the trees and are copied even when all three are null.
  LukijaTiedot.Historiat = Module1::Sivuhistoriat;
}

void Tyhjennä_puiden_tila() {
  LukijaTiedot.Sisällyspuun_tila.Mitoita(0, 0);
  LukijaTiedot.Kokoelmapuun_tila.Mitoita(0, 0);
  LukijaTiedot.Lappupuun_tila.Mitoita(0, 0);
}

void Palauta_puiden_tila(std::int16_t avaa) {
  const Navigointipuut::Puut& puut = Navigointipuut::Nykyiset;
  Palauta_tila(puut.Sisällys, LukijaTiedot.Sisällyspuun_tila, false);
  Palauta_tila(puut.Kokoelma, LukijaTiedot.Kokoelmapuun_tila, false);
  Palauta_tila(puut.Muistilaput, LukijaTiedot.Lappupuun_tila, true);
  if (avaa != 0 || !puut.Sisällys) return;
  // Read from the tree and not from the stored state, so a selection out of range opens whatever
  // the tree still has selected.
  const int valittu = puut.Sisällys->Valittu();
  if (valittu < 1) return;
  const QString nimi = Module1::Anna_pykälän_tiedostonimi(puut.Sisällys->Avain(valittu), false);
  Module1::Avaa_pykälä(nimi, Module1::Nykyinen_välilehti);
}

// Tells whether the limit is reached, not how many there are: 14 headings give false, 15 give
// true, and so does any larger number. Without a collection tree the answer is false.
bool Laske_otsikot() {
  const Navigointipuu* puu = Navigointipuut::Nykyiset.Kokoelma;
  if (!puu) return false;
  int otsikoita = 0;
  for (int i = 1; i <= puu->Solmuja(); ++i)
    if (puu->Avain(i).startsWith(Otsikon_alku)) ++otsikoita;
  return otsikoita >= Otsikoita_enintään;
}

}  // namespace Module2
