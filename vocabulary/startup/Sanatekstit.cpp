/*
 * Prepares word and sentence texts for display: builds a word's text from the vocabulary, handles
 * "*" marks, drops listed leading words, splits and counts, and steps font sizes down. The
 * functions keep no state of their own, but Muodosta_sanateksti reads the loaded vocabulary and
 * settings, and the short Poista_alkusana the loaded exclusion list, so those must be in place
 * before the calls.
 */
#include "vocabulary/startup/Sanatekstit.h"

#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbstrings.h"

namespace MODULE1 {

namespace vb = platform::vb;

QString Muodosta_sanateksti(std::int16_t sana) {
  if (sana < 0 || std::size_t(sana) >= Sanasto.size()) throw platform::RuntimeError(platform::SubscriptOutOfRange);
  const SanaTietue& s = Sanasto[std::size_t(sana)];
  QString teksti = vb::Trim(s.Vierassana);
  const QString taivutus = vb::Trim(s.Taivutus);
  if (GLOBAL::Perusasetukset.Taivutus && !taivutus.isEmpty()) teksti += QStringLiteral(", ") + taivutus;
  return teksti;
}

QString Käsittele_tähtimerkit(const QString& teksti, std::int16_t merkityt) {
  if (!teksti.contains(u'*')) return merkityt ? QString() : teksti;
  const QStringList osat = teksti.split(u'*');
  // n marks give n + 1 parts; an odd number of marks pairs nothing.
  if ((osat.size() - 1) % 2 != 0) return {};
  if (!merkityt) return osat.join(QString());
  QStringList merkityt_osat;
  // Marked parts have odd indexes: "*Jag* har en *hund*." splits into "", "Jag", " har en ",
  // "hund" and ".", so 1 and 3 are taken.
  for (qsizetype i = 1; i < osat.size(); i += 2) merkityt_osat << osat[i];
  return merkityt_osat.join(QStringLiteral("..."));
}

QString Poista_merkki(const QString& teksti, const QString& merkki) {
  if (merkki.isEmpty() || !teksti.contains(merkki)) return teksti;
  return teksti.split(merkki).join(QString());
}

QString Poista_alkusana(const QString& teksti, std::int16_t pituus) {
  return Poista_alkusana(teksti, pituus, Poikkeuslista);
}

QString Poista_alkusana(const QString& teksti, std::int16_t pituus, const QString& poikkeuslista) {
  QString s = vb::Trim(teksti);
  const qsizetype väli = s.indexOf(u' ');
  if (väli >= 0) {
    const QString sana = s.left(väli);
    const QString loput = s.mid(väli + 1);
    // The line breaks on both sides make the match a whole line, so "ett" in the list doesn't
    // remove "ettan". The list must therefore begin and end with a line break too.
    const QString rivi = GLOBAL::Rivinvaihto + vb::LCase(sana) + GLOBAL::Rivinvaihto;
    if (vb::LCase(poikkeuslista).contains(rivi) && !loput.isEmpty()) s = loput;
  }
  return vb::Left(s, pituus);
}

void Jaa_osiin(const QString& teksti, QStringList& osat, const QString& erotin) {
  constexpr int Enintään = 10001;
  const QString e = erotin.isEmpty() ? QStringLiteral(";") : erotin;
  osat = QStringList{QString()};
  if (vb::Trim(teksti).isEmpty()) return;
  osat.clear();
  qsizetype alku = 0;
  for (qsizetype kohta = teksti.indexOf(e); kohta >= 0; kohta = teksti.indexOf(e, alku)) {
    osat << teksti.mid(alku, kohta - alku);
    alku = kohta + 1;
    if (osat.size() == Enintään) return;  // the parts beyond the list's room are dropped
  }
  // The rest after the last separator is a part even when empty: "a;" gives "a" and "".
  osat << teksti.mid(alku);
}

std::int16_t Etsi_esiintymät(const QString& teksti, const QString& etsittävä) {
  if (etsittävä.isEmpty()) return 0;
  std::int16_t määrä = 0;
  // The search moves on by one character, not by the length of the match, so "aaa" holds "aa" at 0
  // and at 1.
  for (qsizetype kohta = teksti.indexOf(etsittävä); kohta >= 0; kohta = teksti.indexOf(etsittävä, kohta + 1))
    ++määrä;
  return määrä;
}

}  // namespace MODULE1

namespace YLEISET {

// There is no lower limit: 1 gives 0, so a caller that shrinks in a loop needs its own stop.
std::int16_t Pienennä_fonttikokoa(std::int16_t koko) {
  if (koko > 30) return static_cast<std::int16_t>(koko - 4);
  if (koko > 20) return static_cast<std::int16_t>(koko - 2);
  return static_cast<std::int16_t>(koko - 1);
}

}  // namespace YLEISET
