/*
 * Builds the tree of sticky notes from the reader data and answers questions about its nodes. A
 * node's key carries the section's place and, for a note, the note's place too, so tooltips and
 * menu states find their data from the key alone. The tree keeps places and not the notes
 * themselves, so it must be refilled after notes are added or removed. Until then a key may point
 * to a note that is gone, or to its successor.
 */
#include "textbook/navigation/Muistilappupuu.h"

#include "textbook/services/Module2_lappuvärit.h"

#include <QRegularExpression>
#include <vector>

#include "textbook/book/Kirjan_puut.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Navigointipuut.h"
#include "textbook/services/Värit.h"
#include "textbook/services/basTiedot_kirja.h"

namespace Muistilappupuu {

namespace {

bool Numeroitu() { return Module2::LukijaTiedot.Näytä_numerointi != 0; }

// Section places start at 1, so 0 gives null just as a place past the end does.
const PykäläTietue* Pykälä(int n) {
  if (n < 1 || n >= static_cast<int>(basTiedot::Pykälät.size())) return nullptr;
  return &basTiedot::Pykälät[static_cast<std::size_t>(n)];
}

const MuistilappuTietue* Lappu_paikassa(int n, int m) {
  const auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  // The order counts: the section's index is checked before it is used to reach the notes.
  if (!merkinnät.Onko(n) || m < 1 || !merkinnät[n].Muistilaput.Onko(m)) return nullptr;
  return &merkinnät[n].Muistilaput[m];
}

// Indexed by the note's Laji, 0 to 3; the caller must bring other values into that range first.
const char16_t* const Lajien_kuvat[] = {u"question", u"info", u"exclamation", u"critical"};

// A key without a dot gets one at its end, so "1" becomes "1." while "1.1" stays as it is.
QString Pisteellä(QString avain) {
  if (!avain.contains(u'.')) avain += u'.';
  return avain;
}

}  // namespace

QString Lapun_avain(int n, int m) { return QStringLiteral("Pykälä:%1|ML:%2").arg(n).arg(m); }

std::optional<Lappu> Lue_lapun_avain(const QString& avain) {
  // The pattern is tied to both ends, so "Pykälä:2|ML:1" gives 2 and 1, while "key2" or a key with
  // trailing text gives nothing.
  static const QRegularExpression muoto(QStringLiteral("^Pykälä:(\\d+)\\|ML:(\\d+)$"));
  const auto osuma = muoto.match(avain);
  if (!osuma.hasMatch()) return std::nullopt;
  return Lappu{osuma.captured(1).toInt(), osuma.captured(2).toInt()};
}

int Pykälän_paikka(const QString& avain) {
  if (const auto lappu = Lue_lapun_avain(avain)) return lappu->Pykälä;
  if (!avain.startsWith(QStringLiteral("key"))) return 0;
  // "key5" gives 5. Text that is no number gives 0, which is not a section's place.
  return avain.mid(3).toInt();
}

void Täytä(Kirjapuu& puu, bool piilota) {
  const auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  // This return comes before the tree is cleared, so its old nodes stay.
  if (!merkinnät.Mitoitettu) return;
  // The open nodes have to be noted before Tyhjennä removes them. Nodes without children are left
  // out.
  std::vector<int> avatut;
  for (int i = 1; i <= puu.Solmuja(); ++i)
    if (puu.Avattu(i) && Kirjan_puut::Lapsia(puu, i) > 0) avatut.push_back(i);
  puu.Tyhjennä();
  puu.Aseta_näkyvyys(false);
  for (int n = std::max(1, merkinnät.Alaraja); n <= merkinnät.Yläraja(); ++n) {
    const PykäläTietue* pykälä = Pykälä(n);
    const auto& laput = merkinnät[n].Muistilaput;
    // An upper bound below 1 means that at most element 0 exists, so the section has no notes and
    // gets no node.
    if (!pykälä || laput.Yläraja() < 1) continue;
    const QString avain = QStringLiteral("key%1").arg(n);
    const QString teksti = Numeroitu() ? pykälä->Avain + QStringLiteral("  ") + pykälä->Otsikko +
                                             QStringLiteral("  § ") + QString::number(n)
                                       : pykälä->Otsikko;
    puu.Lisää({}, avain, teksti, QStringLiteral("kiinni"));
    for (int m = std::max(1, laput.Alaraja); m <= laput.Yläraja(); ++m) {
      const MuistilappuTietue& lappu = laput[m];
      const int laji = lappu.Laji >= 0 && lappu.Laji <= 3 ? lappu.Laji : 0;
      QString otsikko = lappu.Otsikko;
      // A line break in the title becomes a space to keep the node on one line. Only the local
      // copy changes, not the note.
      puu.Lisää(avain, Lapun_avain(n, m), otsikko.replace(u'\n', u' '), QString::fromUtf16(Lajien_kuvat[laji]));
    }
  }
  // The list may be shorter than before, so indexes past its end are skipped.
  for (int i : avatut)
    if (i <= puu.Solmuja()) puu.Aseta_avattu(i, true);
  if (!piilota) puu.Aseta_näkyvyys(true);
  // This pass goes by key and so also finds sections that have moved: key3 is opened whether it is
  // now node 3 or node 1.
  for (int i = 1; i <= puu.Solmuja(); ++i)
    if (Navigointipuut::ML_expanded.contains(puu.Avain(i), Qt::CaseInsensitive)) puu.Aseta_avattu(i, true);
}

std::optional<Puuvihje> Vihjeteksti(const Kirjapuu& puu, int i) {
  if (i < 1 || i > puu.Solmuja()) return std::nullopt;
  const QString avain = puu.Avain(i);
  if (const auto paikka = Lue_lapun_avain(avain)) {
    const MuistilappuTietue* lappu = Lappu_paikassa(paikka->Pykälä, paikka->Lappu);
    if (!lappu) return std::nullopt;  // the tree is out of date
    const auto laji = static_cast<std::int16_t>(lappu->Laji >= 0 && lappu->Laji <= 3 ? lappu->Laji : 0);
    QString teksti = lappu->Teksti;
    // Reducing every break to a single line feed first keeps text that already has "\r\n" from
    // ending up with "\r\r\n".
    teksti.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return Puuvihje{teksti, Module2::Anna_lapun_taustaväri(laji), Module2::Anna_lapun_tekstiväri(laji)};
  }
  const int n = Pykälän_paikka(avain);
  const PykäläTietue* pykälä = Pykälä(n);
  if (!pykälä) return std::nullopt;
  const QString otsikko = pykälä->Otsikko.toUpper();
  const QString kohde =
      Numeroitu() ? Pisteellä(pykälä->Avain) + u' ' + otsikko + QStringLiteral("  § ") + QString::number(n) : otsikko;
  return Puuvihje{QStringLiteral("Siirry pykälään '") + kohde + QStringLiteral("' kaksoisnapsauttamalla tästä."),
                  Värit::Väriarvo(QStringLiteral("keltainen1")), Värit::Väriarvo(QStringLiteral("musta"))};
}

Valikkotila Valikon_tila(const Kirjapuu& puu) {
  Valikkotila tila;
  tila.Numerointi = Numeroitu();
  const int i = puu.Valittu();
  if (i < 1) return tila;
  // A colon occurs in note keys but not in "key" plus a number, so deleting a single note is
  // offered only on a note.
  tila.Poista = puu.Avain(i).contains(u':');
  tila.Poista_tästä = tila.Poista_kaikki = tila.Pienennä = tila.Laajenna = true;
  return tila;
}

}  // namespace Muistilappupuu
