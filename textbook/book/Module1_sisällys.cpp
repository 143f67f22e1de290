/*
 * Builds the contents tree from the chapter table in basTiedot::Luvut and opens what its nodes
 * stand for in the current tab. The node key carries the meaning: two fixed keys for the cover and
 * the contents page, "key" plus a number for a chapter or section, and "#" plus a name for a
 * target inside one. Täytä_sisällysluettelo loads the table, and Näytä_kohteet later rebuilds the
 * tree from it without reading the file again, so the filling comes first. Stepping to the next or
 * previous section ends in Siirry_solmuun, which also serves the other navigation trees. Nodes
 * count from 1, and a selection of 0 means none.
 */
#include "textbook/book/Module1_sisällys.h"

#include "platform/richtext/richtextcontrol.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/vbnumbers.h"
#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_kirja.h"
#include "textbook/services/basTiedot_tekstit.h"
#include "textbook/services/basYleiset.h"

#include <vector>

namespace Module1 {

namespace {

const QString Kuva_avain = QStringLiteral("kuva");
const QString Sisällys_avain = QStringLiteral("sisällysluettelo");
constexpr std::int32_t Sininen = 0xFF0000;  // RGB 0, 0, 255

bool Kiinteä(const QString& avain) { return avain == Kuva_avain || avain == Sisällys_avain; }
bool Numerointi() { return Module2::LukijaTiedot.Näytä_numerointi != 0; }
void Tiimalasi(bool päällä) { platform::setMousePointer(päällä ? 11 : 0); }

// Joins number, title, separator and running index. Key "1.2" with title "Monikko", index 3 and
// separator "  § " gives "1.2 Monikko  § 3". The separator is a parameter because the rebuilt
// target view spaces its sections differently.
QString Numeroitu(const QString& avain, const QString& erotin) {
  return avain + u' ' + Anna_pykälän_otsikko(avain) + erotin + QString::number(Anna_pykälän_indeksi(avain));
}

// A title without the number a section title may begin with ("5 sääntöä"
// shows "sääntöä").
QString Ilman_numeroa(const QString& otsikko) {
  // Both a leading digit 1 to 9 and a space are required, so a title that is just "1984" stays
  // whole instead of becoming empty.
  if (!otsikko.isEmpty() && otsikko[0] >= u'1' && otsikko[0] <= u'9' && otsikko.contains(u' '))
    return otsikko.mid(otsikko.indexOf(u' ')).trimmed();
  return otsikko;
}

void Lisää_kiinteät(Kirjapuu& puu) {
  puu.Lisää(QString(), Kuva_avain, basRES::Hae_teksti(529), QStringLiteral("kuva"));
  puu.Lisää(QString(), Sisällys_avain, basRES::Hae_teksti(528), QStringLiteral("sisällys"));
}

// Every chapter and its sections in book order.
template <class F>
void Käy_luvut(F&& lisää) {
  // Slot 0 of the table is not a chapter; the walk starts at 1, and a table with no chapters calls
  // nothing.
  for (std::size_t l = 1; l < basTiedot::Luvut.size(); ++l) {
    const LukuTietue& luku = basTiedot::Luvut[l];
    lisää(luku.Numero, luku.Otsikko, true);
    for (int p = 1; p <= basTiedot::Luvun_pykäliä_enintään; ++p) {
      const PykäläRivi& rivi = luku.Pykälärivit[static_cast<std::size_t>(p)];
      // The first blank title ends the chapter, so rows after a gap are not visited.
      if (rivi.Otsikko.trimmed().isEmpty()) break;
      lisää(rivi.Numero, rivi.Otsikko, false);
    }
  }
}

// A chapter gets an empty parent key and so stands at the top level. For a section the part after
// the dot is cut off like a file extension: "1.2" gives "key1". The chapter must therefore be
// added before its sections.
QString Yläsolmu(const QString& numero, bool luku) {
  return luku ? QString() : QStringLiteral("key") + basTiedot::Poista_tiedostopääte(numero);
}

// Cleans the name for display only. The node key keeps the raw name, because Siirry_solmuun takes
// the target to scroll to from the key: the name "a", tab, "b" is shown as "a b" but still looked
// up with its tab.
QString Kohteen_teksti(QString nimi) {
  nimi.replace(u'\t', u' ');
  nimi.remove(u'\n');
  nimi.replace(QChar(0x2013), u'-');  // code 150 of the Western code page
  nimi.replace(QChar(0x0096), u'-');
  return nimi;
}

// Drops a target that merely repeats its section's number. Under "1.2" the names "1.2 Verbit" and
// "1.2. Verbit" are skipped, while "Verbit 1.2" stays because the text before its first space is
// not the number. An empty name is skipped under a section but not under a chapter.
bool Ohitetaan(const KohdeTietue& kohde, const QString& avain, bool luku) {
  const QString& nimi = kohde.Kohde;
  const qsizetype väli = nimi.indexOf(u' ');
  if (väli >= 0 && platform::vb::Val(avain) > 0) {
    const QString alku = nimi.left(väli);
    if (alku == avain || alku == avain + u'.') return true;
  }
  return !luku && nimi.isEmpty();
}

void Avaa_solmu(int i) { Siirry_solmuun(Kirjan_puut::Nykyiset.Sisällys, i, false, false); }

// Next or previous section with nothing selected: the first node after the
// two fixed ones.
void Avaa_ensimmäinen(Kirjapuu& puu) {
  int i = 1;
  while (i <= puu.Solmuja() && Kiinteä(puu.Avain(i))) ++i;
  // A tree with nothing but the fixed nodes gets its last node selected and opens nothing; an
  // empty tree is left alone.
  if (i > puu.Solmuja()) {
    if (puu.Solmuja() > 0) puu.Valitse(puu.Solmuja());
    return;
  }
  puu.Valitse(i);
  Avaa_solmu(i);
}

}  // namespace

platform::RichTextControl* Nykyinen_teksti() {
  return Lukijaikkuna::Palvelut.Teksti(static_cast<int>(Nykyinen_välilehti));
}


std::optional<bool> Täytä_sisällysluettelo(const QString& polku, Kirjapuu& puu) {
  if (polku.isEmpty()) return std::nullopt;
  QString tiedosto = polku;
  // Checked before anything is cleared, so a missing file leaves both the loaded table and the
  // tree as they were.
  if (!basYleiset::Onko_olemassa(tiedosto, 1)) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(502),
                               basRES::Hae_teksti(500, polku) + QStringLiteral("\r\n\r\n") +
                                   basRES::Hae_teksti(501, Asetustiedosto),
                               1, 4);
    return false;
  }
  // Has to come before Käy_luvut, which reads the table and not the file.
  basTiedot::Lue_koppitiedosto(tiedosto);
  puu.Tyhjennä();
  Lukijaikkuna::Navigointi.Merkitse_numerointi(Numerointi());
  Lisää_kiinteät(puu);
  const bool kohteet = Module2::LukijaTiedot.Näytä_kohteet != 0;
  Käy_luvut([&](const QString& numero, const QString& otsikko, bool luku) {
    // The fill writes the plain number and title, "1.2 Monikko"; the "§" index appears when
    // Aseta_numerointi or Näytä_kohteet writes the texts.
    const QString teksti = Numerointi() ? numero + u' ' + otsikko : otsikko;
    const QString kuva = luku ? QStringLiteral("kiinni") : kohteet ? QStringLiteral("salama") : QStringLiteral("auki");
    puu.Lisää(Yläsolmu(numero, luku), QStringLiteral("key") + numero, teksti, kuva);
  });
  return true;
}

// Rewrites node texts in place, so the contents tree keeps its nodes, selection and expansion. The
// tree is hidden during the loop and shown again at the end, and the wait pointer is reset with
// it; an early return added between would leave both changed.
void Aseta_numerointi(bool näytä, Kirjapuu& puu) {
  Tiimalasi(true);
  // Stored as -1 or 0; Numerointi() accepts any nonzero value as on.
  Module2::LukijaTiedot.Näytä_numerointi = näytä ? -1 : 0;
  puu.Aseta_näkyvyys(false);
  for (int i = 1; i <= puu.Solmuja(); ++i) {
    const QString avain = puu.Avain(i);
    if (avain == Sisällys_avain) {
      puu.Aseta_teksti(i, basRES::Hae_teksti(528));
    } else if (avain == Kuva_avain) {
      puu.Aseta_teksti(i, basRES::Hae_teksti(529));
    } else if (!avain.contains(u'#')) {
      // Cuts the "key" prefix, "key1.2" to "1.2", since the lookups here take the bare number.
      // Target nodes never reach this branch and keep their text.
      const QString k = avain.mid(3);
      puu.Aseta_teksti(i, näytä ? Numeroitu(k, QStringLiteral("  § ")) : Ilman_numeroa(Anna_pykälän_otsikko(k)));
    }
  }
  Päivitä_sivuhistoria();
  if (Kirjapuu* laput = Kirjan_puut::Nykyiset.Muistilaput) {
    // The note tree is refilled, so its expansion is saved by position and put back by position.
    // Nodes count from 1 and the vector from 0; the loop stops at the shorter of the two if the
    // refill gives another number of nodes.
    std::vector<bool> auki;
    for (int i = 1; i <= laput->Solmuja(); ++i) auki.push_back(laput->Avattu(i));
    Lukijaikkuna::Navigointi.Täytä_muistilappupuu(Navigointisivu == 2);
    for (int i = 1; i <= laput->Solmuja() && i <= static_cast<int>(auki.size()); ++i)
      laput->Aseta_avattu(i, auki[static_cast<std::size_t>(i - 1)]);
  }
  if (Kirjapuu* etsi = Kirjan_puut::Nykyiset.Etsi) {
    for (int i = 1; i <= etsi->Solmuja(); ++i) {
      const QString k = etsi->Avain(i).mid(3);
      // Search nodes with "|" in the key keep their text; the rest have a bare section number
      // after the prefix.
      if (k.contains(u'|')) continue;
      etsi->Aseta_teksti(i, näytä ? Numeroitu(k, QStringLiteral("  § ")) : Anna_pykälän_otsikko(k));
    }
  }
  puu.Aseta_näkyvyys(true);
  Tiimalasi(false);
  Lukijaikkuna::Navigointi.Merkitse_numerointi(näytä);
}

void Näytä_kohteet(bool näytä, Kirjapuu& puu) {
  // With no targets loaded, neither showing nor hiding touches the tree or the mark in the
  // navigation window.
  if (Kohteet.empty()) return;
  Tiimalasi(true);
  puu.Aseta_näkyvyys(false);
  if (näytä) {
    const int valittu = puu.Valittu();
    // Expansion is remembered by key because the target nodes added below shift the positions.
    // Cutting three characters from the fixed keys too does no harm, as the comparison cuts them
    // the same way.
    std::vector<std::pair<QString, bool>> tila;
    for (int i = 1; i <= puu.Solmuja(); ++i) tila.emplace_back(puu.Avain(i).mid(3), puu.Avattu(i));
    puu.Tyhjennä();
    Lukijaikkuna::Navigointi.Merkitse_kohteet(true);
    Lisää_kiinteät(puu);
    std::size_t kursori = 0;
    Käy_luvut([&](const QString& numero, const QString& otsikko, bool luku) {
      const QString avain = QStringLiteral("key") + numero;
      const QString teksti = !Numerointi() ? otsikko : Numeroitu(numero, luku ? QStringLiteral("  § ") : QStringLiteral("   §"));
      puu.Lisää(Yläsolmu(numero, luku), avain, teksti, QStringLiteral("kiinni"));
      // One cursor runs through the targets alongside the book, so they must be in book order. It
      // moves only on a match: a target whose section has already gone by holds back those after
      // it. For 2.1, 1.2, 2.2 only the first is shown.
      while (kursori < Kohteet.size() && Kohteet[kursori].Avain == numero) {
        const KohdeTietue& kohde = Kohteet[kursori++];
        const QString kohdeavain = avain + u'#' + kohde.Kohde;
        // The cursor has already moved on, so a skipped target does not block the next. The key
        // lookup drops a second target of the same name in the section.
        if (Ohitetaan(kohde, numero, luku) || Kirjan_puut::Etsi_avain(puu, kohdeavain) != 0) continue;
        // The colour goes to the last node, which is the one just added because nodes are added in
        // book order. It is set only when the adding succeeded.
        if (puu.Lisää(avain, kohdeavain, Kohteen_teksti(kohde.Kohde), QStringLiteral("salama")))
          puu.Aseta_väri(puu.Solmuja(), Sininen);
      }
    });
    std::size_t t = 0;
    // The saved states are in tree order, so one index is enough: a new target node does not match
    // the waiting key and is passed over.
    for (int i = 1; i <= puu.Solmuja() && t < tila.size(); ++i)
      if (puu.Avain(i).mid(3) == tila[t].first) puu.Aseta_avattu(i, tila[t++].second);
    if (valittu > 0) {
      // Finds the old position again by counting nodes without "#". With one new target under 1.1,
      // section 1.2 moves from node 5 to node 6, where the counter reaches 5.
      int laskuri = 0;
      for (int i = 1; i <= puu.Solmuja(); ++i)
        if (!puu.Avain(i).contains(u'#') && ++laskuri == valittu) {
          puu.Näytä_solmu(i);
          break;
        }
    }
  } else {
    Lukijaikkuna::Navigointi.Merkitse_kohteet(false);
    // Goes from the end, since removing a node shifts the numbers of those after it.
    for (int i = puu.Solmuja(); i >= 1; --i)
      if (puu.Avain(i).contains(u'#')) puu.Poista(i);
  }
  puu.Aseta_näkyvyys(true);
  Tiimalasi(false);
}

// Moves the selection without opening anything. An unknown key leaves the selection as it is, and
// focus is taken only when the tree is visible.
void Valitse_sisällyksestä(const QString& avain) {
  Kirjapuu* puu = Kirjan_puut::Nykyiset.Sisällys;
  if (!puu) return;
  const int i = Kirjan_puut::Etsi_avain(*puu, QStringLiteral("key") + avain);
  if (i == 0) return;
  puu->Valitse(i);
  if (puu->Näkyvissä()) puu->Kohdista();
}

void Seuraava_pykälä() {
  Kirjapuu* puu = Kirjan_puut::Nykyiset.Sisällys;
  if (!puu) return;
  if (puu->Valittu() == 0) {
    Avaa_ensimmäinen(*puu);
    return;
  }
  // Fixed nodes are selected in passing but not opened: from the cover at node 1 the loop selects
  // node 2 and then opens node 3. On the last node the loop does not run.
  for (int i = puu->Valittu(); i <= puu->Solmuja() - 1; ++i) {
    const QString avain = puu->Avain(i + 1);
    if (avain.contains(u'#')) continue;
    puu->Valitse(i + 1);
    if (!Kiinteä(avain)) {
      Avaa_solmu(i + 1);
      return;
    }
  }
}

void Edellinen_pykälä() {
  Kirjapuu* puu = Kirjan_puut::Nykyiset.Sisällys;
  if (!puu) return;
  if (puu->Valittu() == 0) {
    Avaa_ensimmäinen(*puu);
    return;
  }
  for (int i = puu->Valittu(); i >= 2; --i) {
    const QString avain = puu->Avain(i - 1);
    if (avain.contains(u'#')) continue;
    puu->Valitse(i - 1);
    // There is no section before the first chapter, so the selection goes back from the fixed node
    // to where it was and nothing is opened.
    if (Kiinteä(avain)) {
      puu->Valitse(i);
      return;
    }
    Avaa_solmu(i - 1);
    return;
  }
}

void Siirry_solmuun(Navigointipuu* puu, int i, bool ei_historiaa, bool pidä_piilossa) {
  Tiimalasi(true);
  QString avain = puu && i >= 1 && i <= puu->Solmuja() ? puu->Avain(i) : QString();
  // A null tree, an index out of range and an empty key all end here, with the pointer reset.
  if (avain.isEmpty()) {
    Tiimalasi(false);
    return;
  }
  const int välilehti = Nykyinen_välilehti;
  VälilehtiTietue& tila = Välilehdet[static_cast<std::size_t>(välilehti)];
  platform::RichTextControl* tx = Nykyinen_teksti();
  if (Kiinteä(avain)) {
    // The tab's key is emptied together with the text. If it stayed, choosing the same section
    // next would count as already open and show the emptied document.
    if (tx) tx->document().clear();
    tila.Avain.clear();
    if (avain == Sisällys_avain) Lukijaikkuna::Palvelut.Näytä_sisällysluettelo(välilehti);
    else Lukijaikkuna::Palvelut.Näytä_kuva(välilehti);
    Tiimalasi(false);
    return;
  }
  QString kohde;
  // The key is split at "#" first, then each half is cut at "|". "key1.2|3" opens 1.2, and
  // "key1.2#Kohta" opens 1.2 at the target "Kohta".
  if (const qsizetype r = avain.indexOf(u'#'); r >= 0) {
    kohde = avain.mid(r + 1);
    avain = avain.left(r);
  }
  if (const qsizetype p = avain.indexOf(u'|'); p >= 0) avain = avain.left(p);
  if (const qsizetype p = kohde.indexOf(u'|'); p >= 0) kohde = kohde.left(p);
  // The sticky-note tree keys its sections "skey".
  if (avain.startsWith(QStringLiteral("skey"))) avain.remove(0, 1);
  const QString nimi = Anna_pykälän_tiedostonimi(avain, true);
  if (tx) {
    // A section already in the tab is not loaded again, just scrolled to the top and shown; a
    // target then scrolls on from there.
    if (Anna_avain_tiedostonimestä(nimi) != tila.Avain) {
      Avaa_pykälä(nimi, *tx, true, false, pidä_piilossa, false);
    } else {
      tx->setScrollPosition(0);
      tx->setVisible(true);
    }
  }
  Kirjapuu* sisällys = Kirjan_puut::Nykyiset.Sisällys;
  if (!kohde.isEmpty()) {
    if (tx) {
      tx->ScrollToTarget(kohde);
      tx->Refresh();
      tx->Refresh();
      tx->setScrollPosition(tx->ScrollPosition() - 700);
    }
    // A target is recorded as number and name, "1.2#Kohta", with no file name; a plain section is
    // recorded below by its file name.
    if (!ei_historiaa) Lisää_sivuhistoriaan(QString(), avain.mid(3) + u'#' + kohde);
    if (sisällys && sisällys->Valittu() > 0) sisällys->Näytä_solmu(sisällys->Valittu());
    if (sisällys && sisällys->Näkyvissä()) sisällys->Kohdista();
  } else if (!ei_historiaa) {
    Lisää_sivuhistoriaan(nimi, QString());
  }
  // Comes after the opening, so the node asked for ends up selected whatever the steps above did
  // to the selection.
  puu->Valitse(i);
  if (sisällys && sisällys->Näkyvissä()) sisällys->Kohdista();
  if (tx) tx->Refresh();
  Tiimalasi(false);
}

}  // namespace Module1
