// Random names for the pupil's files and for the write test.
#include "engine/login/mKirjautuminen.h"

#include "platform/files/paths.h"
#include "platform/files/sharedfiles.h"
#include "platform/text/vbnumbers.h"

#include <QRandomGenerator>

namespace mKirjautuminen {

namespace {

const QString Aakkoset = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// k = r * 26 rounded half to even, kept within 1..26: A comes up one and a
// half times and Z half as often as the others, as in the files already out
// there. The
// draw is the system's own: the exercises' generator repeats its sequence in
// every run that is not seeded, and a clock seed repeats within one tick.
QChar Arvo_kirjain() {
  const double r = QRandomGenerator::system()->generateDouble();
  int k = platform::vb::CInt(r * 26.0);
  if (k < 1) k = 1;
  if (k > 26) k = 26;
  return Aakkoset.at(k - 1);
}

QString Arvo_kirjaimet(int määrä) {
  QString tulos;
  for (int i = 0; i < määrä; ++i) tulos += Arvo_kirjain();
  return tulos;
}

enum class Varaus { Tehty, Varattu, Virhe };

// Created only when no file of the name is there: another program that drew
// the same name at the same moment gets Varattu, never our file.
Varaus Varaa(const QString& polku) {
  switch (platform::createFileExclusively(polku, {})) {
    case platform::CreateResult::Created: return Varaus::Tehty;
    case platform::CreateResult::AlreadyExists: return Varaus::Varattu;
    case platform::CreateResult::Failed: break;
  }
  return platform::folderExists(polku) ? Varaus::Varattu : Varaus::Virhe;
}

}  // namespace

QString Arvo_tiedostonimi(const QString& kansio, std::int16_t kirjaimet, std::int16_t tarkenne, std::int16_t yritykset) {
  int uusintoja = 0;
  for (;;) {
    QString nimi = Arvo_kirjaimet(kirjaimet) + QLatin1Char('.');
    nimi += tarkenne <= 0 ? QStringLiteral("USR") : Arvo_kirjaimet(tarkenne);
    switch (Varaa(kansio + nimi)) {
      case Varaus::Tehty: return nimi;
      case Varaus::Virhe: return {};
      case Varaus::Varattu: break;
    }
    if (yritykset > 0) {
      if (uusintoja >= yritykset) return {};
      ++uusintoja;
    }
  }
}

}  // namespace mKirjautuminen
