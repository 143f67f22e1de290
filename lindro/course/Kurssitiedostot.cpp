/*
 * Loads a book-series exercise into the engine's shared Ladattu_harjoitus, reads enciphered
 * exercise texts and looks up an exercise's background picture name. The series load parses the
 * raw bytes into a local record, replaces the shared one only when that succeeded, then deciphers
 * its texts in place and puts the menu's values into the header. Nykyinen_harjoitus chooses the
 * file and the picture, so it must be set before these calls, and Nykyinen_otsikko before a series
 * load.
 */
#include "lindro/course/Kurssitiedostot.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/files/records.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

namespace mHarjoitukset {

namespace {

namespace vb = platform::vb;

// The cipher works on bytes, so the text goes to Windows-1252 and back around it.
void Pura(QString& s) {
  if (s.isEmpty()) return;
  QByteArray b = platform::toCp1252(s);
  platform::decipherInPlace(b);
  s = platform::fromCp1252(b);
}

// Pads to at least three digits: 7 gives "007", while 1234 keeps all four.
QString Numero(std::int16_t n) { return vb::Format(n, QStringLiteral("000")); }

}  // namespace

QString Kirjasarjan_tiedostonimi(std::int16_t sarja, std::int16_t harjoitus) {
  const char* etuliite = sarja == 0 ? "DT" : sarja == 1 ? "FF" : sarja == 2 ? "KL" : "KM";
  return QString::fromLatin1(etuliite) + Numero(harjoitus) + QStringLiteral(".EAT");
}

// Meant to run once per freshly parsed record: a second pass would put already plain text through
// the cipher.
void Pura_kirjasarjan_harjoitus() {
  HarjoitusOtsikkoTietue& o = Ladattu_harjoitus.Otsikko;
  for (QString* s : {&o.Teksti2, &o.Teksti3, &o.Tyyppinimi, &o.Tyyppiteksti, &o.Teksti10, &o.Teksti11}) Pura(*s);
  auto& tehtävät = Ladattu_harjoitus.Tehtävät;
  // Items count from 1, so with bounds 0..2 element 0 stays as stored and items 1 and 2 are
  // deciphered.
  for (int j = std::max(1, tehtävät.Alaraja); j <= tehtävät.Yläraja(); ++j) {
    TehtäväTietue& t = tehtävät[j];
    for (TehtäväriviTietue& r : t.Rivit.Alkiot)
      for (QString* s : {&r.Teksti1, &r.Teksti2, &r.Teksti3, &r.Teksti4, &r.Teksti5}) Pura(*s);
    TehtävätekstiTietue& x = t.Tehtäväteksti;
    for (QString* s : {&x.Teksti1, &x.Teksti2, &x.Teksti3, &x.Teksti4, &t.Teksti}) Pura(*s);
    for (TekstikoodiTietue& k : t.Tekstikoodit.Alkiot) Pura(k.Teksti);
    // The item's text pairs stay as stored in this file kind.
  }
}

bool Lue_kirjasarjan_harjoitus(std::int16_t sarja) {
  // Set before the file checks, so it stays 2 when the load fails; Kirjasarjan_harjoitus is set
  // only on success.
  Harjoituksen_lähde = 2;
  const QString& kansio = mAsetukset::Kansiot.Tehtavat;
  QString polku = kansio + Kirjasarjan_tiedostonimi(sarja, Nykyinen_harjoitus);
  if (!platform::fileExists(polku)) polku = kansio + Kirjasarjan_tiedostonimi(3, Nykyinen_harjoitus);
  if (!platform::fileExists(polku)) return false;
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut) return false;
  HarjoitusTiedostoTietue luettu;
  try {
    luettu = Harjoitustiedosto::Lue(*tavut);
  } catch (const platform::RecordFormatError&) {
    // A damaged file loads nothing; the launcher tries the general file.
    return false;
  }
  // Nothing of the loaded exercise is replaced until Lue has returned without throwing.
  Ladattu_harjoitus = std::move(luettu);
  Pura_kirjasarjan_harjoitus();
  HarjoitusOtsikkoTietue& o = Ladattu_harjoitus.Otsikko;
  o.Luku4 = 0;
  o.Luku5 = 0;
  // Must follow the deciphering, which also treats Teksti2 and would garble the menu's plain
  // title.
  o.Teksti2 = Nykyinen_otsikko;
  o.Varalla1 = Nykyinen_harjoitus;
  const int yläraja = Ladattu_harjoitus.Tehtävät.Yläraja();
  mYleisetTolp::Alusta_pistepaikat(static_cast<std::int16_t>(std::max(0, yläraja)));
  Kirjasarjan_harjoitus = true;
  return true;
}

}  // namespace mHarjoitukset

namespace mYleinen {

bool Lue_harjoitusteksti(std::int16_t n, QString& teksti, const QString& pääte) {
  const QString polku = mAsetukset::Kansiot.Tehtavat + mAsetukset::Tuotevakiot.Kielitunnus +
                        platform::vb::Format(n, QStringLiteral("000")) + pääte;
  if (!platform::fileExists(polku)) return false;
  std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  if (!tavut) return false;
  platform::decipherInPlace(*tavut);
  // First write to teksti, after both failure returns, so the caller's text survives a failed
  // read.
  teksti = platform::fromCp1252(*tavut);
  return true;
}

}  // namespace mYleinen

namespace mKuvaPaketti {

QString Hae_harjoituksen_kuvanimi() {
  // Stored order decides when an exercise has several names.
  for (const KuvaNimiTietue& k : mKuvaKäsittely::Kuvanimet)
    if (k.Harjoitusnumero == mHarjoitukset::Nykyinen_harjoitus) return k.Kuvanimi;
  return {};
}

}  // namespace mKuvaPaketti
