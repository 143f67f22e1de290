// Modes, their settings file and the numbering rule.
#include "engine/gapfill/run/basAukko_tilat.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "platform/text/vbnumbers.h"

namespace basAukko {

// Turns an exercise's type and sub-kind into a mode number, and answers from that number which
// settings section applies and whether the gaps are numbered. The section name ties a mode to its
// switches in the settings file. Numeroidaanko_aukot does not read that file itself: its caller
// has to hand in the default.
std::int16_t Aukkotila(std::int16_t tyyppi, std::int16_t alityyppi) {
  switch (tyyppi) {
    // Before "::" C++ looks up namespaces and types only, so Aukkotila here is the namespace of
    // constants and not the function of that name.
    case Harjoitustyyppi::Aukko: return alityyppi == 2 ? Aukkotila::Aukko2 : Aukkotila::Aukko1;
    case Harjoitustyyppi::Cloze:
      if (alityyppi == 2) return Aukkotila::Cloze2;
      if (alityyppi == 3) return Aukkotila::Cloze3;
      return Aukkotila::Cloze1;
    case Harjoitustyyppi::Valinta: return alityyppi == 1 ? Aukkotila::Valinta1 : Aukkotila::Valinta2;
    case Harjoitustyyppi::Muunnos: return Aukkotila::Muunnos;
    default: return Aukkotila::Aukko1;
  }
}

std::int16_t Aukkotila() { return Aukkotila(mHarjoitukset::Nykyinen_tyyppi, mHarjoitukset::Nykyinen_alityyppi); }

QString Aukkotilan_nimi(std::int16_t tila) {
  switch (tila) {
    case Aukkotila::Aukko1: return QStringLiteral("Aukko1");
    case Aukkotila::Aukko2: return QStringLiteral("Aukko2");
    case Aukkotila::Cloze1: return QStringLiteral("Cloze1");
    case Aukkotila::Cloze2: return QStringLiteral("Cloze2");
    case Aukkotila::Cloze3: return QStringLiteral("Cloze3");
    case Aukkotila::Valinta1: return QStringLiteral("Valinta1");
    case Aukkotila::Valinta2: return QStringLiteral("Valinta2");
    case Aukkotila::Muunnos: return QStringLiteral("Muunnos");
    default: return {};
  }
}

bool Lue_aukkoasetus(std::int16_t tila, const QString& avain) {
  // Joined without a separator, so the folder path has to end in one.
  const QString tiedosto = mAsetukset::Kansiot.Data + QStringLiteral("Aukkocfg.ini");
  const QString arvo = mAsetukset::Lue_ini_arvo(Aukkotilan_nimi(tila), avain, tiedosto);
  // Val reads the leading number: "-1" and "2" switch on, while "0", an empty value or a word
  // switches off.
  return platform::vb::Val(arvo) != 0;
}

bool Numeroidaanko_aukot(std::int16_t tila, bool numerointi_oletus) {
  const std::int16_t oppilas = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Aukkojen_numerointi;
  if (oppilas == 1) return true;
  if (oppilas == 0) return false;
  // Entry 1 holds the settings of the Aukko modes, 2 those of Cloze and 3 those of Valinta; the
  // field's number is that of the mode within its type.
  const auto& asetukset = mHarjoitukset::Aukkotehtävä.Tiedot.Tyyppiasetukset;
  std::int16_t arvo = 0;
  switch (tila) {
    case Aukkotila::Aukko1: arvo = asetukset[1].Numerointi_1; break;
    case Aukkotila::Aukko2: arvo = asetukset[1].Numerointi_2; break;
    case Aukkotila::Cloze1: arvo = asetukset[2].Numerointi_1; break;
    case Aukkotila::Cloze2: arvo = asetukset[2].Numerointi_2; break;
    case Aukkotila::Cloze3: arvo = asetukset[2].Numerointi_3; break;
    case Aukkotila::Valinta1: arvo = asetukset[3].Numerointi_1; break;
    case Aukkotila::Valinta2: arvo = asetukset[3].Numerointi_2; break;
    // Muunnos ends here too, so without the pupil's 1 it is never numbered.
    default: return false;
  }
  // 2 leaves the choice to the default passed in; other values than 1 and 2, such as 3, mean no
  // numbers.
  if (arvo == 2) return numerointi_oletus;
  return arvo == 1;
}

}  // namespace basAukko
