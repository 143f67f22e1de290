/*
 * Stops and frees the MP3 clip as the program ends, and handles a fatal data fault in a fixed
 * order: message box, that clean-up, then the end with code 1.
 */
#include "vocabulary/startup/VELMARO.h"

#include "engine/shell/mSounds.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "vocabulary/startup/SOUNDS.h"

#include <QApplication>

namespace VELMARO {

void Vapauta_resurssit() {
  try {
    SOUNDS::Pysäytä_mp3();
    mSounds::Vapauta_mp3_leike();
  } catch (const platform::ProgramEnded&) {
    // An ending already under way must pass the catch-all.
    throw;
  } catch (...) {
    // The program is ending; nothing here may stop it.
  }
}

void Lopeta_virheeseen(const QString& viesti, int kuvake) {
  platform::MsgBox(viesti, kuvake, QStringLiteral("Virhe"));
  Vapauta_resurssit();
  platform::endProgram(1);
}

void Äänimerkki() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

}  // namespace VELMARO
