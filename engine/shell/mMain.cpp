/*
 * Runs the registered exit steps before the process ends and builds the paths of the picture
 * packages from the settings. Steps run in the order they were registered, and each is handed the
 * name of the window that asked to end. The package paths are put together from the picture folder
 * and the language code, so the settings have to be loaded first.
 */
#include "engine/shell/mMain.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds_laitteet.h"
#include "engine/shell/tuote.h"

#include "platform/runtime/programend.h"

#include <vector>

namespace mMain {

namespace {

// A local static is built at the first call, so a step can be registered whatever the order of
// static initialisation.
std::vector<std::function<void(const QString&)>>& Lopetusvaiheet() {
  static std::vector<std::function<void(const QString&)>> vaiheet;
  return vaiheet;
}

// Set while the exit steps run: a step that fails fatally (a reader ending
// the program) must not start the exit again.
bool lopettamassa = false;

}  // namespace

void Lopeta_ohjelma(const QString& lomake) {
  if (lopettamassa) platform::endProgram(0);
  lopettamassa = true;
  // Only reached again when the end handler throws (tests).
  struct Palautus {
    ~Palautus() { lopettamassa = false; }
  } palautus;
  for (const auto& vaihe : Lopetusvaiheet()) {
    try {
      vaihe(lomake);
    } catch (const platform::ProgramEnded&) {
      // This has to pass the catch-all below, or a step that ends the program would be swallowed
      // and the later steps would run.
      throw;
    } catch (...) {
      // The exit goes on whatever one step did.
    }
  }
  if (mTuote::On_lindro()) {
    try {
      mSounds::MCISoitin().Komento(QStringLiteral("Close"));
    } catch (const platform::ProgramEnded&) {
      throw;
    } catch (...) {
    }
  }
  platform::endProgram(0);
}

void Lisää_lopetusvaihe(std::function<void(const QString& lomake)> vaihe) {
  Lopetusvaiheet().push_back(std::move(vaihe));
}

void Muodosta_paketit() {
  const QString& kuvat = mAsetukset::Kansiot.Kuvat;
  const QString& kieli = mAsetukset::Tuotevakiot.Kielitunnus;
  // Nothing is put between folder and name, so `Kuvat` must end with its separator.
  const auto kiz = [&](const QString& nimi) { return kuvat + nimi + QStringLiteral(".KIZ"); };
  PaketitTietue& p = Paketit;
  p.S = kiz(QStringLiteral("S") + kieli);
  p.L = kiz(QStringLiteral("L") + kieli);
  p.VJ = kiz(QStringLiteral("VJ") + kieli);
  p.PW = kiz(QStringLiteral("PW"));
  p.Sovellus = kiz(QStringLiteral("Sovellus"));
  p.Tietoja = kiz(QStringLiteral("Tietoja"));
  p.osuma = kiz(QStringLiteral("osuma"));
  p.AukPin = kiz(QStringLiteral("AukPin"));
  p.PalPin = kiz(QStringLiteral("PalPin"));
  p.Sääntö = kiz(QStringLiteral("Sääntö"));
  p.Optt = kiz(QStringLiteral("Optt"));
  // Without On_lindro() the fields below keep what they held before.
  if (!mTuote::On_lindro()) return;
  p.TJ = kiz(QStringLiteral("TJ") + kieli);
  p.PIILO = kiz(QStringLiteral("PIILO") + kieli);
  p.bliukusin = kuvat + QStringLiteral("bliukusin.ppz");
  p.dialogi = kuvat + QStringLiteral("dialogi.kiz");
  p.pin = kuvat + QStringLiteral("pin.kiz");
  p.lkuv = kuvat + QStringLiteral("lkuv.kiz");
}

void Nollaa() {
  Paketit = {};
  Tasokirjaimet.clear();
  Tasokoodit.clear();
  Tekijänoikeusrivi.clear();
  Lopetusvaiheet().clear();
  lopettamassa = false;
}

}  // namespace mMain
