// The typed answer of the active gap against its accepted answers.
#include "vocabulary/gapfill/AUKKO.h"

#include "vocabulary/startup/Vastineet.h"

#include "platform/text/vbnumbers.h"

#include <QRegularExpression>

namespace AUKKO {

// Gives 1 for an accepted answer. Otherwise it gives 0, and lähin stays empty unless something was
// typed for a valid gap. kirjoitettu comes back trimmed, with runs of blanks made into one.
std::int16_t Tarkista_aukon_vastaus(QString& kirjoitettu, QString& äänitagi, QString& lähin) {
  lähin.clear();
  if (Aktiivinen_aukko < 1 || Aktiivinen_aukko > Aukkomäärä) return 0;
  LauseaukkoTietue& aukko = Lauseaukot[std::size_t(Aktiivinen_aukko)];
  static const QRegularExpression välit(QStringLiteral(" {2,}"));
  kirjoitettu = kirjoitettu.trimmed().replace(välit, QStringLiteral(" "));
  if (kirjoitettu.isEmpty()) return 0;
  QStringList vastaukset = aukko.Vastaukset.split(u';');
  // The lists end with a separator, so the split leaves an empty item last; "talo;hus;" holds two
  // answers.
  vastaukset.removeLast();
  QStringList äänet = aukko.Äänet.split(u',');
  äänet.removeLast();
  bool osui = false;
  for (int m = 0; m < vastaukset.size(); ++m) {
    QString vastaus = kirjoitettu, malli = vastaukset[m];
    if (DISKFILE::Tarkista_vastinesanat(vastaus, malli, 1) == 0 && vastaukset[m] != kirjoitettu) continue;
    osui = true;
    if (m >= äänet.size()) {
      äänitagi.clear();
      aukko.Äänet.clear();
    } else {
      const std::int32_t numero = platform::vb::CLng(platform::vb::Val(äänet[m]));
      äänitagi = numero == 0 ? QString() : QString::number(numero);
      aukko.Äänet = äänet[m] + u',';
    }
  }
  if (osui) return 1;
  int paras = 0;
  int pisteet = -32768;
  for (int m = 0; m < vastaukset.size(); ++m) {
    const int p = GENERAL::Vertaa_kirjaimittain(vastaukset[m].trimmed(), kirjoitettu, 0);
    // Strictly greater: of equally near answers the first one stays.
    if (p > pisteet) {
      pisteet = p;
      paras = m;
    }
  }
  if (vastaukset.isEmpty()) return 0;
  lähin = vastaukset[paras].trimmed();
  // The loop ended on the last answer; comparing the nearest once more makes
  // GENERAL::Kirjainmerkit hold the marks for that one.
  GENERAL::Vertaa_kirjaimittain(lähin, kirjoitettu, 0);
  return 0;
}

}  // namespace AUKKO
