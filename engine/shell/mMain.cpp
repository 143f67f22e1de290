#include "engine/shell/mMain.h"

#include "engine/shell/Paketit.h"

#include "platform/runtime/programend.h"

#include <vector>

namespace mMain {

namespace {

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
      throw;
    } catch (...) {
      // The exit goes on whatever one step did.
    }
  }
  platform::endProgram(0);
}

void Lisää_lopetusvaihe(std::function<void(const QString& lomake)> vaihe) {
  Lopetusvaiheet().push_back(std::move(vaihe));
}

// The flow between the windows comes with the start-up module.
void Näytä_kirjautuminen() {}
void Siirry_päävalikkoon() {}
void Kirjaudu_ulos() {}
void Muodosta_paketit() {}

void Nollaa() {
  Lopetusvaiheet().clear();
  lopettamassa = false;
}

}  // namespace mMain
