// The user's files in the users folder: the slot of the reader data, random
// names, folders, and the shared pupil record.
#include "textbook/services/Module2_käyttäjätiedot.h"

#include "engine/login/mKirjautuminen.h"
#include "platform/files/paths.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Module1_asetukset.h"

#include <algorithm>
#include <cmath>

namespace Module2 {

namespace {
const QDate Päiväysten_alku(1899, 12, 30);
constexpr double Millisekunteja_päivässä = 86400000.0;
}  // namespace

int Käyttäjän_paikka(const QString& kieli) {
  const QString k = platform::vb::LCase(kieli);
  if (k == u"englanti" || k == u"suomi") return 0;
  if (k == u"ranska" || k == u"suomikir") return 1;
  if (k == u"ruotsi") return 2;
  if (k == u"saksa") return 3;
  return -1;
}

QString Anna_käyttäjätiedosto() {
  const int paikka = Käyttäjän_paikka(Module1::Kieli);
  if (paikka < 0) return {};
  // The slots may still be in their stored form after the record was written.
  KäyttäjäTietue käyttäjä = mKirjautuminen::Käyttäjä;
  mKirjautuminen::Pura_tiedostoparit(käyttäjä);
  const Tiedostopari& pari = käyttäjä.Kirjatiedostot[static_cast<std::size_t>(paikka)];
  // The record comes from the users folder, which any user may write: a
  // slot may name only a plain file in one folder directly under it.
  if (pari.Tiedosto.isEmpty() || !mKirjautuminen::Merkintä_kelpaa(pari)) return {};
  return pari.Kansio + pari.Tiedosto;
}

QString Arvo_tiedostonimi(const QString& kansio, std::int16_t n, std::int16_t m, std::int16_t t) {
  return mKirjautuminen::Arvo_tiedostonimi(kansio, n, m, t);
}

bool Luo_kansio(const QString& polku) { return mKirjautuminen::Luo_kansiopolku(polku); }

bool Lue_käyttäjä(const QString& nimi) { return mKirjautuminen::Lue_käyttäjä(nimi); }

namespace {
// The start made the users folder (the settings, or the data store); one
// that has gone since (a share that dropped, a stick pulled out) is not
// made again here, so no record goes where the school will not find it.
bool Käyttäjäkansio_olemassa() { return platform::folderExists(Module1::Käyttäjäpolku); }
}  // namespace

bool Tallenna_käyttäjä(const QString& nimi) { return Käyttäjäkansio_olemassa() && mKirjautuminen::Tallenna_käyttäjä(nimi); }

mKirjautuminen::Luonnin_tulos Luo_käyttäjä(const QString& nimi) {
  if (!Käyttäjäkansio_olemassa()) return mKirjautuminen::Luonnin_tulos::Epäonnistui;
  return mKirjautuminen::Tallenna_uusi_käyttäjä(nimi);
}

// Wall-clock date and time, as the record keeps them: no time zone.
double Päiväysarvo(const QDateTime& hetki) {
  return static_cast<double>(Päiväysten_alku.daysTo(hetki.date())) +
         hetki.time().msecsSinceStartOfDay() / Millisekunteja_päivässä;
}

QDateTime Päiväysarvosta(double arvo) {
  if (!std::isfinite(arvo) || std::fabs(arvo) > 3e6) return {};
  const double päivät = std::floor(arvo);
  const auto ms = std::min(static_cast<int>(std::llround((arvo - päivät) * Millisekunteja_päivässä)), 86399999);
  return QDateTime(Päiväysten_alku.addDays(static_cast<qint64>(päivät)), QTime::fromMSecsSinceStartOfDay(ms));
}

}  // namespace Module2
