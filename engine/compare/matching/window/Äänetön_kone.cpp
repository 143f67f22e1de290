/*
 * Shows the no-sound notice only when mSounds has flagged a missing playback device, and returns
 * whether it was shown, so a caller can tell if the pupil has been told.
 */
#include "engine/compare/matching/window/Äänetön_kone.h"

#include "engine/shell/mSounds.h"
#include "platform/runtime/messagebox.h"

namespace Äänetön_kone {

const QString Ilmoitus = QStringLiteral(
    "Tämä tietokone ei soita ääniä, joten kuuntelutehtävien sanoja ja lauseita ei kuulu.\r\n\r\n"
    "Oikean vastauksen näet harjoituksen apunäytöltä: paina lamppua (Apua harjoitukseen).");

bool Kerro() {
  if (mSounds::Ei_toistolaitetta == 0) return false;
  platform::MsgBox(Ilmoitus, platform::msgbox::OkOnly | platform::msgbox::Information, QStringLiteral("Ilmoitus"));
  return true;
}

}  // namespace Äänetön_kone
