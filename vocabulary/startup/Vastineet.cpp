/*
 * Reads groups of interchangeable answer forms into one list, with word groups before Vastineraja
 * and sentence groups from it on. Lue_vastinesanat brackets each line with ";", and both lookups
 * rely on that to match whole forms. Tarkista_vastinesanat seeks one group holding both answer and
 * model; Merkitse_vaihtelevat_kirjaimet stars a word's varying letters and keeps the group it
 * found in Ristikon_vastineryhmä for later calls.
 */
#include "vocabulary/startup/Vastineet.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include "platform/text/vbstrings.h"

#include <algorithm>

namespace DISKFILE {

namespace vb = platform::vb;

std::int16_t Tarkista_vastinesanat(QString& vastaus, QString& malli, std::int16_t tila) {
  if (Vastineryhmät.isEmpty() || Vastineryhmät.front().isEmpty()) return 0;
  const QString pilkku = QStringLiteral(",");
  qsizetype ensimmäinen = 0, viimeinen = std::min<qsizetype>(Vastineraja, Vastineryhmät.size());
  if (tila != 1) {
    vastaus = MODULE1::Poista_merkki(vb::Trim(vastaus), pilkku);
    malli = MODULE1::Poista_merkki(vb::Trim(malli), pilkku);
    ensimmäinen = Vastineraja;
    viimeinen = Vastineryhmät.size();
  }
  // The added ";" keeps gray from matching inside grayish. Case counts here, unlike in the
  // crossword lookup.
  const QString etsitty_malli = QLatin1Char(';') + malli + QLatin1Char(';');
  const QString etsitty_vastaus = QLatin1Char(';') + vastaus + QLatin1Char(';');
  for (qsizetype i = ensimmäinen; i < viimeinen; ++i) {
    const QString ryhmä = MODULE1::Poista_merkki(Vastineryhmät[i], pilkku);
    if (ryhmä.contains(etsitty_malli) && ryhmä.contains(etsitty_vastaus)) return -1;
  }
  return 0;
}

}  // namespace DISKFILE

namespace MODULE1 {

namespace vb = platform::vb;

QString Merkitse_vaihtelevat_kirjaimet(const QString& sana) {
  const QStringList& ryhmät = DISKFILE::Vastineryhmät;
  if (ryhmät.isEmpty() || ryhmät.front().isEmpty()) return {};
  const QString w = vb::Trim(sana);
  const QString pieni = vb::LCase(w);
  QString ryhmä;
  for (qsizetype i = 0; i < DISKFILE::Vastineraja && i < ryhmät.size(); ++i) {
    // A group kept from an earlier call wins without a search, even if this word is not in it,
    // until someone clears it.
    if (!Ristikon_vastineryhmä.isEmpty()) {
      ryhmä = Ristikon_vastineryhmä;
      break;
    }
    if (vb::LCase(ryhmät[i]).contains(QLatin1Char(';') + pieni + QLatin1Char(';'))) {
      ryhmä = ryhmät[i];
      Ristikon_vastineryhmä = ryhmä;
      break;
    }
  }
  if (ryhmä.isEmpty()) return {};

  // Forms of the same length that differ from the word (as written), at
  // most 100; a larger group's further variants are not looked at.
  QStringList muunnelmat;
  const QStringList muodot = ryhmä.split(u';');
  // The bracketing ";" leaves an empty piece at each end of the split, so the loop skips the first
  // and the last.
  for (qsizetype i = 1; i + 1 < muodot.size() && muunnelmat.size() < 100; ++i) {
    const QString v = vb::Trim(muodot[i]);
    if (v.size() == w.size() && vb::LCase(v) != pieni) muunnelmat << muodot[i];
  }
  if (muunnelmat.isEmpty()) return {};

  const auto kirjain = [](const QString& teksti, qsizetype k) { return k < teksti.size() ? teksti.at(k) : QChar(); };
  // The first letter that no variant has in that place is starred alone: for grey against gray the
  // e fails, giving gr*y.
  for (qsizetype k = 0; k < w.size(); ++k) {
    const QChar c = pieni.at(k);
    const bool jollakin = std::any_of(muunnelmat.begin(), muunnelmat.end(),
                                      [&](const QString& v) { return kirjain(v, k) == c; });
    if (!jollakin) {
      QString tulos = w;
      tulos[k] = u'*';
      return tulos;
    }
  }
  // Here each letter is shared by some variant, so one star may not cover them all. A star settles
  // one variant, which the word then replaces: abc with xbc and ayc stars a for xbc, b for ayc,
  // and gives **c. Letters come out in lower case.
  QString tulos;
  for (qsizetype k = 0; k < w.size(); ++k) {
    const QChar c = pieni.at(k);
    qsizetype eroava = -1;
    for (qsizetype j = 0; j < muunnelmat.size(); ++j)
      if (kirjain(muunnelmat[j], k) != c) eroava = j;
    if (eroava < 0) {
      tulos += c;
    } else {
      tulos += u'*';
      muunnelmat[eroava] = pieni;
    }
  }
  return tulos;
}

}  // namespace MODULE1

namespace Startti {

void Lue_vastinesanat() {
  namespace vb = platform::vb;
  GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Tehtävät, QStringLiteral("diff") + GLOBAL::Kohdekieli() + QStringLiteral(".qor"));
  GLOBAL::Indeksoi_rivit();
  QStringList ryhmät;
  std::int16_t raja = 0;
  // The empty line after the final line end is a group too (it matches
  // nothing).
  for (const QString& raaka : GLOBAL::Rivit()) {
    QString s = vb::Trim(raaka);
    if (s.startsWith(QStringLiteral("::"))) {
      raja = static_cast<std::int16_t>(std::min<qsizetype>(ryhmät.size(), INT16_MAX));
      continue;
    }
    // Both ends are tested before either is added, so an empty line becomes ";;" and not a single
    // ";".
    const bool alussa = s.startsWith(u';'), lopussa = s.endsWith(u';');
    if (!alussa) s.prepend(u';');
    if (!lopussa) s.append(u';');
    ryhmät << s;
  }
  if (ryhmät.isEmpty()) ryhmät << QString();
  DISKFILE::Vastineryhmät = ryhmät;
  DISKFILE::Vastineraja = raja;
}

}  // namespace Startti
