/*
 * Finds out whether a data file can be opened and, when it can't, decides between asking for the
 * disc and reporting the file. A path is split into folder, name and root; the root compared with
 * CDpolku, or AjetaanCDltä, settles which of the two happens. Asking goes round a loop that
 * identifies the disc, picks the matching prompt and looks again. Prompts go through the skinned
 * box when DialogikuvatLadattu is set, otherwise through the plain one.
 */
#include "textbook/services/Module1_tarkistus.h"

#include "platform/files/paths.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Levyasemat.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basYleiset.h"
#include "textbook/services/Painokset.h"

namespace Module2 {

std::int16_t Tarkista_levy() {
  namespace vb = platform::vb;
  const QString nimi = vb::LCase(vb::Trim(Levyasemat::Levyn_nimi(Module1::CDpolku)));
  if (nimi.contains(QStringLiteral("orvi"))) {
    // The name is joined on directly, so CDpolku has to end in a backslash, as "D:\" does.
    QString merkki = Module1::CDpolku + QStringLiteral("tarmelo.cab");
    return basYleiset::Onko_olemassa(merkki, 1) ? 1 : 2;
  }
  return vb::Trim(Levyasemat::Levyn_nimi(Module1::CDpolku)).isEmpty() ? 0 : 2;
}

}  // namespace Module2

namespace Module1 {

namespace {

namespace mb = platform::msgbox;
using platform::vb::vbCrLf;

// The drive or server part of a path: "D:\", or "\\server\" for a network path.
QString Juuri(const QString& polku) {
  if (polku.startsWith(QStringLiteral("\\\\"))) {
    // The search starts after the two leading backslashes: "\\palvelin\jako\index.swe" gives
    // "\\palvelin\", which can't equal a drive root.
    const qsizetype kenoviiva = polku.indexOf(u'\\', 2);
    return kenoviiva < 0 ? polku : polku.left(kenoviiva + 1);
  }
  return polku.left(3);
}

// The disc prompt text of the edition.
QString Levykehotus() {
  static const std::int16_t Tekstit[] = {450, 451, 453, 452, 460, 461};  // in the order of Painokset
  const int painos = Painokset::Nykyinen();
  // A negative edition asks for text 0; any other must index the table, so edition 2 gives 453.
  const std::int16_t numero = painos < 0 ? 0 : Tekstit[painos];
  return basRES::Hae_teksti(numero, platform::vb::UCase(CDpolku));
}

// True: look again.
bool Kysy_levyä(std::int16_t levy) {
  const bool skinattu = Module2::DialogikuvatLadattu;
  if (levy == 1) {
    const QString otsikko = basRES::Hae_teksti(454);
    const QString teksti = basRES::Hae_teksti(455);
    // The skinned box answers 1 for the accepting button, whichever pair of buttons is shown.
    if (skinattu) return basOrviMB_IB::Näytä_viesti(otsikko, teksti, 4, 1) == 1;
    return platform::MsgBox(teksti, mb::YesNo | mb::Critical, otsikko) == mb::Yes;
  }
  const QString otsikko = basRES::Hae_teksti(457);
  if (skinattu) return basOrviMB_IB::Näytä_viesti(otsikko, Levykehotus(), 4, 1) == 1;
  return platform::MsgBox(Levykehotus(), mb::OkCancel | mb::Critical, otsikko) == mb::Ok;
}

void Ilmoita_puuttuvasta(const QString& kansio, const QString& nimi) {
  const QString teksti =
      basRES::Hae_teksti(458, nimi) + vbCrLf + vbCrLf + QStringLiteral("Polku: ") + vbCrLf + kansio;
  const QString otsikko = basRES::Hae_teksti(459);
  if (Module2::DialogikuvatLadattu)
    basOrviMB_IB::Näytä_viesti(otsikko, teksti, 1, 4);
  else
    platform::MsgBox(teksti, mb::OkOnly | mb::Exclamation, otsikko);
}

}  // namespace

bool Tarkista_tiedosto(const QString& polku) {
  if (CDpolku.isEmpty()) CDpolku = basYleiset::Etsi_cd_asema();
  QString kansio, nimi, juuri;
  const qsizetype kenoviiva = polku.lastIndexOf(u'\\');
  if (kenoviiva >= 0) {
    kansio = polku.left(kenoviiva + 1);
    nimi = polku.mid(kenoviiva + 1);
    juuri = Juuri(polku);
  } else {
    nimi = polku;
    // A bare name gets a folder here, so the root test below works for it too.
    kansio = Ohjelmapolku.isEmpty() ? platform::programFolder() : Ohjelmapolku;
    if (!kansio.isEmpty() && !kansio.endsWith(u'\\')) kansio += u'\\';
    juuri = Juuri(kansio);
  }
  for (;;) {
    QString tiedosto = kansio + nimi;
    if (basYleiset::Onko_olemassa(tiedosto, 1)) return true;
    if (juuri != CDpolku && !AjetaanCDltä) break;
    // The disc is identified anew each round, so the prompt follows a change of disc. Giving up
    // returns without the missing-file report.
    if (!Kysy_levyä(Module2::Tarkista_levy())) return false;
  }
  Ilmoita_puuttuvasta(kansio, nimi);
  return false;
}

}  // namespace Module1
