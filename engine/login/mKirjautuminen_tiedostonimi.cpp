// Random names for the pupil's files and for the write test.
#include "engine/login/mKirjautuminen.h"

#include "engine/shell/mAsetukset.h"
#include "platform/files/paths.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

namespace mKirjautuminen {

namespace {

const QString Aakkoset = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// k = Rnd * 26 rounded half to even, kept within 1..26: the end letters come
// up half as often as the others, as in the files already out there.
QChar Arvo_kirjain() {
  int k = platform::vb::CInt(platform::vb::Rnd() * 26.0);
  if (k < 1) k = 1;
  if (k > 26) k = 26;
  return Aakkoset.at(k - 1);
}

QString Arvo_kirjaimet(int määrä) {
  QString tulos;
  for (int i = 0; i < määrä; ++i) tulos += Arvo_kirjain();
  return tulos;
}

}  // namespace

// The generator is seeded from the clock once when the program starts; seeding
// it again for every name would repeat names drawn within one clock tick.
QString Arvo_tiedostonimi(std::int16_t kirjaimet, std::int16_t tarkenne, std::int16_t yritykset) {
  int uusintoja = 0;
  for (;;) {
    // Name letters first, then the extension's: two statements fix the order.
    QString nimi = Arvo_kirjaimet(kirjaimet) + QLatin1Char('.');
    nimi += tarkenne <= 0 ? QStringLiteral("USR") : Arvo_kirjaimet(tarkenne);
    // Always the users folder itself, also for names meant for its sub-folders.
    if (!platform::fileExists(mAsetukset::Kansiot.Users + nimi)) return nimi;
    if (yritykset > 0) {
      if (uusintoja >= yritykset) return {};
      ++uusintoja;
    }
  }
}

}  // namespace mKirjautuminen
