// Line readers, the splitter under them and the package list.
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

namespace mYleinen {

namespace {

using mMain::Rivinvaihto;

// An empty text counts as blank too, since the loop finds nothing to reject. Only U+0020 passes: a
// text of tabs or line breaks is not blank and goes on to be split.
bool Vain_välilyöntejä(const QString& teksti) {
  for (const QChar c : teksti)
    if (c != u' ') return false;
  return true;
}

// A missing file and a failed read are kept apart because each gets its own text in the box.
enum class Lukutulos { Luettu, Puuttuu, Lukuvirhe };

// Reads and splits the whole file into `rivit`, which is touched only when
// everything succeeded. Any failure on the way is a read error.
Lukutulos Lue_rivit(Rivit& rivit, std::int16_t salattu, QString polku) {
  try {
    if (!Onko_olemassa(polku, 1)) return Lukutulos::Puuttuu;
    QString sisältö;
    if (salattu != 0) {
      std::optional<QString> purettu = platform::decipherFile(polku);
      // Caught at the end of this same function: the number and the path go no further, and the
      // caller sees just Lukuvirhe.
      if (!purettu) throw platform::RuntimeError(platform::PathFileAccess, polku);
      sisältö = std::move(*purettu);
    } else {
      std::optional<QByteArray> tavut = platform::readWholeFile(polku);
      if (!tavut) throw platform::RuntimeError(platform::PathFileAccess, polku);
      sisältö = platform::fromCp1252(*tavut);
    }
    // Jaa_osiin resets its output first and may throw later on too many parts, so it works on a
    // local list. Splitting straight into `rivit` would lose the caller's lines on a failure.
    Rivit luetut;
    Jaa_osiin(sisältö, luetut, Rivinvaihto);
    rivit.swap(luetut);
    return Lukutulos::Luettu;
  } catch (...) {
    return Lukutulos::Lukuvirhe;
  }
}

// An empty `nimi` means that `kansio` holds the whole path, and the wording follows that.
QString Puuttuu_teksti(const QString& kansio, const QString& nimi) {
  const QString alku = QStringLiteral("Ohjelman avauksessa tapahtui virhe!") + Rivinvaihto + Rivinvaihto;
  const QString loppu = Rivinvaihto + Rivinvaihto + QStringLiteral("Ohjelman suoritus lopetetaan.");
  if (nimi.isEmpty()) return alku + QStringLiteral("Tiedosto: ") + kansio + QStringLiteral(" puuttuu.") + loppu;
  return alku + QStringLiteral("Tietokoneesi kansiosta ") + kansio + QStringLiteral(" puuttuu tiedosto: ") + nimi +
         QStringLiteral(".") + loppu;
}

// A caller that passes the whole path as the folder still gets the file
// named in the box.
QString Lukuvirhe_teksti(const QString& kansio, const QString& nimi, const QString& neuvottu_kansio) {
  const QString tiedosto = nimi.isEmpty() ? kansio : nimi;
  return QStringLiteral("Ohjelmatiedoston avauksessa tapahtui virhe!") + Rivinvaihto + Rivinvaihto +
         QStringLiteral("Tiedosto ") + tiedosto +
         QStringLiteral(" voi olla varattu tai vioittunut. Jos tiedosto on vioittunut, kopioi se CD-levyltä kansioon: ") +
         neuvottu_kansio + QStringLiteral(".") + Rivinvaihto + Rivinvaihto +
         QStringLiteral("Ohjelman suoritus lopetetaan.");
}

// Shows the box of a failed read; false when the lines were read.
bool Ilmoita_epäonnistuminen(Lukutulos tulos, const QString& kansio, const QString& nimi,
                             const QString& neuvottu_kansio) {
  if (tulos == Lukutulos::Luettu) return false;
  const QString teksti =
      tulos == Lukutulos::Puuttuu ? Puuttuu_teksti(kansio, nimi) : Lukuvirhe_teksti(kansio, nimi, neuvottu_kansio);
  platform::MsgBox(teksti, platform::msgbox::OkOnly | platform::msgbox::Critical, QStringLiteral("Virhe"));
  return true;
}

}  // namespace

// A text with n separators gives n + 1 parts, empty ones included: "a;;b;" gives "a", "", "b", "".
// A blank text gives one empty part, whatever the separator.
void Jaa_osiin(const QString& teksti, QStringList& osat, const QString& erotin) {
  osat = QStringList{QString()};
  if (Vain_välilyöntejä(teksti)) return;
  // An empty separator would match at `alku` every time without moving it on, and the loop would
  // run until the part limit threw.
  if (erotin.isEmpty()) {
    osat[0] = teksti;
    return;
  }
  QStringList tulos;
  qsizetype alku = 0;
  for (;;) {
    // Tested before each append, so the limit counts the last part as well. On the throw `osat`
    // holds the single empty part set at the top.
    if (tulos.size() >= Osien_enimmäismäärä)
      throw platform::RuntimeError(platform::SubscriptOutOfRange, QStringLiteral("Jaa_osiin"));
    const qsizetype kohta = teksti.indexOf(erotin, alku, Qt::CaseSensitive);
    if (kohta < 0) {
      tulos.append(teksti.mid(alku));
      break;
    }
    tulos.append(teksti.mid(alku, kohta - alku));
    alku = kohta + erotin.size();
  }
  osat.swap(tulos);
}

// The folder and the name are joined as they are, so `kansio` must end in its separator, or be the
// whole path with an empty `nimi`.
void Lue_tiedoston_rivit(Rivit& rivit, std::int16_t salattu, const QString& kansio, const QString& nimi) {
  const Lukutulos tulos = Lue_rivit(rivit, salattu, kansio + nimi);
  if (!Ilmoita_epäonnistuminen(tulos, kansio, nimi, mAsetukset::Kansiot.Data)) return;
  Siivoa();
  mMain::Lopeta_ohjelma(Harjoitustyypin_ikkuna(mHarjoitukset::Nykyinen_tyyppi));
}

// Differs from Lue_tiedoston_rivit in the folder the box advises and in the ending, which goes
// straight to endProgram with code 1.
void Lue_aloitustiedoston_rivit(Rivit& rivit, std::int16_t salattu, const QString& kansio, const QString& nimi) {
  const Lukutulos tulos = Lue_rivit(rivit, salattu, kansio + nimi);
  if (!Ilmoita_epäonnistuminen(tulos, kansio, nimi, mAsetukset::Tuotevakiot.Ohjelmakansio)) return;
  Siivoa();
  // Nothing is saved: no pupil data exists while the splash loads.
  platform::endProgram(1);
}

void Lue_pakettilista() {
  // Kielitunnus "SWE" and Kirjanumero "3" give SWE3.Pak, so both must be set before this call.
  const QString nimi =
      mAsetukset::Tuotevakiot.Kielitunnus + mAsetukset::Tuotevakiot.Kirjanumero + QStringLiteral(".Pak");
  Lue_aloitustiedoston_rivit(Pakettilista, 1, mAsetukset::Kansiot.Data, nimi);
}

}  // namespace mYleinen
