// The message table loader.
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace mYleinen {

namespace {

using mMain::Rivinvaihto;
namespace vb = platform::vb;

const QString Viestitiedosto = QStringLiteral("viestit") + QStringLiteral(".qvd");

// Carries no data: its type alone lets Lataa_viestit choose the box text for a malformed header.
struct Muotovirhe {};

// The line at i, or the run-time error of reading past the last line.
const QString& Rivi(const Rivit& rivit, qsizetype i) {
  // Met when a header is the last line, or when the last line still ends with "_".
  if (i >= rivit.size()) throw platform::RuntimeError(platform::SubscriptOutOfRange, QStringLiteral("viestit"));
  return rivit.at(i);
}

// The number is what stands before the first space: for "12 = x" InStr gives 3 and Left takes
// "12". The caller has trimmed the line and found a space in it. A negative number is refused
// because it becomes an index.
std::int16_t Viestin_numero(const QString& otsake) {
  const std::int16_t numero = vb::CInt(vb::Val(vb::Left(otsake, vb::InStr(otsake, QStringLiteral(" ")) - 1)));
  if (numero < 0) throw platform::RuntimeError(platform::SubscriptOutOfRange, QStringLiteral("viestit"));
  return numero;
}

// Scans the lines into a table; throws Muotovirhe on a line that is neither
// a comment nor a header, a run-time error on any other fault.
QStringList Jäsennä_viestit(const Rivit& rivit) {
  QStringList taulu{QString()};
  const QString välilyönti = QStringLiteral(" ");
  const QString yhtäsuuri = QStringLiteral("=");
  qsizetype i = 0;
  while (i < rivit.size()) {
    const QString rivi = vb::Trim(rivit.at(i));
    if (rivi.isEmpty() || rivi.startsWith(u';') || rivi.startsWith(u':')) {
      ++i;
      continue;
    }
    if (!rivi.contains(välilyönti) || !rivi.contains(yhtäsuuri)) throw Muotovirhe{};
    const std::int16_t numero = Viestin_numero(rivi);

    // The text: continued while a line ends with "_".
    qsizetype j = i + 1;
    // The line after a header is its text whatever it holds: an empty line gives an empty text,
    // and a leading ";" or ":" does not make it a comment here.
    QString osa = vb::Trim(Rivi(rivit, j));
    QString teksti;
    // The trim comes before the chop, so a space in front of "_" survives: "abc _" and "def" join
    // as "abc def", "abc_" and "def" as "abcdef".
    while (osa.endsWith(u'_')) {
      osa.chop(1);
      teksti += osa;
      osa = vb::Trim(Rivi(rivit, ++j));
    }
    teksti += osa;
    // The form with both spaces goes first. Were the bare word replaced first, "a vbCrLf b" would
    // keep a space on each side of the break.
    teksti.replace(QStringLiteral(" vbCrLf "), Rivinvaihto);
    teksti.replace(QStringLiteral(" vbCrLf"), Rivinvaihto);
    teksti.replace(QStringLiteral("vbCrLf "), Rivinvaihto);
    teksti.replace(QStringLiteral("vbCrLf"), Rivinvaihto);

    while (taulu.size() <= numero) taulu.append(QString());
    // The table has just been padded with empty texts up to this number, so gaps in the numbering
    // read as empty. A number met twice keeps its later text.
    taulu[numero] = teksti;
    i = j + 1;
  }
  return taulu;
}

void Ilmoita_ja_lopeta(const QString& teksti) {
  platform::MsgBox(teksti, platform::msgbox::OkOnly | platform::msgbox::Critical, QStringLiteral("Virhe"));
  Siivoa();
  mMain::Lopeta_ohjelma(QStringLiteral("frmKäynnistys"));
}

}  // namespace

void Lataa_viestit() {
  const QString& data = mAsetukset::Kansiot.Data;
  Rivit rivit;
  // A missing or unreadable file ends the program inside the reader.
  Lue_aloitustiedoston_rivit(rivit, 1, data, Viestitiedosto);
  try {
    // Parsed into a local table and swapped in whole, so a fault halfway leaves Viestitaulu as it
    // was.
    QStringList taulu = Jäsennä_viestit(rivit);
    mViestit::Viestitaulu.swap(taulu);
  } catch (const Muotovirhe&) {
    Ilmoita_ja_lopeta(QStringLiteral("Virhe luettaessa ääniviestejä. Kopioi CD:ltä tiedosto: ") + Viestitiedosto +
                      QStringLiteral(" paikkaan ") + data + QStringLiteral(" tai asenna ohjelma uudestaan.") +
                      Rivinvaihto + Rivinvaihto + QStringLiteral("Ohjelman suoritus lopetetaan!"));
  } catch (...) {
    // Reached by the other faults of the parse, such as a header without a text line or a negative
    // number.
    Ilmoita_ja_lopeta(QStringLiteral("Virhe luettaessa ääniviestejä tiedostosta: ") + data + Viestitiedosto +
                      QStringLiteral(".") + Rivinvaihto +
                      QStringLiteral("Tiedostoa ei voi avata tai se voi olla vioittunut tai toisen sovelluksen "
                                     "käytössä. Jos tiedosto on vioittunut, kopioi CD:ltä tiedosto: ") +
                      Viestitiedosto + QStringLiteral(" paikkaan ") + data +
                      QStringLiteral(" tai asenna ohjelma uudestaan.") + Rivinvaihto + Rivinvaihto +
                      QStringLiteral("Ohjelman suoritus lopetetaan!"));
  }
}

}  // namespace mYleinen
