// The exercise-type table and its look-ups.
#include "engine/menu/mValikkoMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace mSounds {

// Builds the whole table in a local and then moves it in, so a second call replaces the rows
// instead of adding to them. A row's position is its type number: the empty row holds 0, so Osuma
// is 1 and Tripla 11, and moving a row renumbers the types.
void Alusta_harjoitustyypit() {
  const bool lindro = mTuote::On_lindro();
  std::vector<HarjoitustyyppiTietue> taulu = {
      {},
      {QStringLiteral("Osuma"), QStringLiteral("O")},
      {QStringLiteral("Ristikko"), QStringLiteral("R")},
      {lindro ? QStringLiteral("Sanelu") : QStringLiteral("Kuuntelu"), QStringLiteral("K")},
      {QStringLiteral("Järjestys"), QStringLiteral("J")},
      {QStringLiteral("Yhdistely"), QStringLiteral("Y")},
      {QStringLiteral("Aukko"), QStringLiteral("A")},
      {QStringLiteral("Cloze"), QStringLiteral("C")},
      {QStringLiteral("Valinta"), QStringLiteral("V")},
      {QStringLiteral("Muunnos"), QStringLiteral("M")},
      {QStringLiteral("Sääntö"), QStringLiteral("S")},
      {QStringLiteral("Tripla"), QStringLiteral("T")},
  };
  if (lindro) {
    // Appended after Tripla, these rows take 12 to 18 and leave the shared numbers 1 to 11 as they
    // are.
    taulu.insert(taulu.end(), {
                                  {QStringLiteral("Kuvasana"), QStringLiteral("U")},
                                  {QStringLiteral("Piilosana"), QStringLiteral("P")},
                                  {QStringLiteral("Kumman kuulet"), QStringLiteral("X")},
                                  {QStringLiteral("Tutustuminen"), QStringLiteral("Q")},
                                  {QStringLiteral("Isokuva"), QStringLiteral("G")},
                                  {QStringLiteral("Dialogi"), QStringLiteral("D")},
                                  {QStringLiteral("L/K ymmärtäminen"), QStringLiteral("W")},
                              });
  }
  Harjoitustyypit = std::move(taulu);
}

}  // namespace mSounds

namespace mYleinen {

// Returns the matching row's position, or -1 for no match. Row 0 is not compared. Case is ignored
// only under lindro.
std::int16_t Harjoitustyypin_numero(const QString& nimi) {
  const auto& taulu = mSounds::Harjoitustyypit;
  const bool lindro = mTuote::On_lindro();
  // The upper limit is cut to the table's real size. An empty table gives 0, so the loop does not
  // run; without that test size() - 1 would wrap round to a huge unsigned value.
  const std::size_t viimeinen = std::min<std::size_t>(lindro ? 18 : 11, taulu.empty() ? 0 : taulu.size() - 1);
  const QString haettava = lindro ? platform::vb::LCase(nimi) : nimi;
  for (std::size_t koodi = 1; koodi <= viimeinen; ++koodi) {
    const QString& tyyppi = taulu[koodi].Nimi;
    if (lindro ? platform::vb::LCase(tyyppi) == haettava : tyyppi == haettava)
      return static_cast<std::int16_t>(koodi);
  }
  return -1;
}

// Gives a grid row, not a type number, and compares exactly even under lindro.
std::int16_t Harjoitustyyppitiedon_rivi(const QString& nimi) {
  // The names are the topics of the menu grid's first column, rows 1..count.
  const std::int16_t määrä = mValikkoMain::Solumäärä(0);
  for (std::int16_t rivi = 1; rivi <= määrä; ++rivi) {
    const ValikkosoluTietue* solu = mValikkoMain::Solu(0, rivi);
    if (!solu) break;
    if (solu->Teksti == nimi) return rivi;
  }
  return -1;
}

QString Harjoitustyypin_ikkuna(std::int16_t tyyppi) {
  using namespace Harjoitustyyppi;
  switch (tyyppi) {
    case Ei_harjoitusta: return {};
    case Osuma: return QStringLiteral("frmOsuma");
    case Ristikko: return QStringLiteral("frmIsoristikko");
    case Kuuntelu: return QStringLiteral("frmSanelu");
    case Järjestys: return QStringLiteral("frmSijoittelu");
    case Yhdistely: return QStringLiteral("frmYhdistely");
    default: break;
  }
  // This must come before the FrmAukko test: the -1 of Harjoitustyypin_numero is also below Tripla
  // and would get that window.
  if (tyyppi < 0) return {};
  // Numbers without a case above share one window. Without lindro this also takes every number
  // past Tripla.
  if (!mTuote::On_lindro() || tyyppi <= Tripla) return QStringLiteral("FrmAukko");
  switch (tyyppi) {
    case Kuvasana: return QStringLiteral("frmKuvasana");
    case Piilosana: return QStringLiteral("frmPiilosana");
    case Kumman_kuulet: return QStringLiteral("Frmkummankuulet");
    case Isokuva: return QStringLiteral("frmIsokuva");
    case Dialogi: return QStringLiteral("frmDialogi");
    default: return {};
  }
}

}  // namespace mYleinen
