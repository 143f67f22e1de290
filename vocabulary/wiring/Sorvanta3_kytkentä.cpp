#include "vocabulary/wiring/Sorvanta3_kytkentä.h"

#include "vocabulary/bigpicture/FIK.h"
#include "vocabulary/choice/Monivalinta.h"
#include "vocabulary/cover/Sananpeitto.h"
#include "vocabulary/crossword/windows/FIR.h"
#include "vocabulary/crossword/windows/FMR.h"
#include "vocabulary/crossword/windows/FPS.h"
#include "vocabulary/crossword/windows/Pulmasanasto.h"
#include "vocabulary/dictation/Sanelu.h"
#include "vocabulary/dictionary/Tarmelo.h"
#include "vocabulary/dictionary/skirja.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/gapfill/FAU.h"
#include "vocabulary/gapfill/FKT.h"
#include "vocabulary/hunt/Osuma.h"
#include "vocabulary/login/FA.h"
#include "vocabulary/matching/Yhdistely.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Startti.h"

#include "engine/shell/mSounds_alusta.h"
#include "platform/files/sharedfiles.h"
#include "platform/forms/desktopend.h"
#include "platform/forms/forms.h"
#include "platform/runtime/servicepoint.h"
#include "platform/sound/midisequencer.h"

#include <QDateTime>

namespace Sorvanta3_kytkentä {

namespace {

// The exercise window on show (the book view's too), with whatever is up
// over it; none once its close has hidden it.
Kehysikkuna* Avoin_tehtävä() {
  for (platform::Form* lomake : platform::forms::all())
    if (auto* ikkuna = dynamic_cast<Kehysikkuna*>(lomake); ikkuna && ikkuna->Visible()) return ikkuna;
  return nullptr;
}

// The desktop's end (a log-out's or shut-down's signal, the display gone)
// keeps what the close of the window on show keeps once its question is
// answered so as to end. At the login (its topic window too) nothing is
// saved. Elsewhere an exercise still open is left as its exit button
// leaves it (whatever window or question is up over it), its points so
// far recorded, and then the main menu's quit saves the session; a save
// that fails says so whatever was said before.
void Lopeta_työpöydän_mukana() {
  if (FA* kirjautuminen = platform::forms::Loaded<FA>()) kirjautuminen->Lopeta_tallentamatta();
  MODULE1::Kerro_seuraavasta_tallennusvirheestä();
  if (Kehysikkuna* tehtävä = Avoin_tehtävä()) tehtävä->Poistu_tehtävästä();
  Startti::Lopeta_tallentaen();
}

}  // namespace

void Kytke() {
  platform::setServiceProgram("sorvanta3");

  // The exercise windows by type; 19 is the book view.
  Päävalikon_tehtävät::Rekisteröi<FKT>({1});
  Päävalikon_tehtävät::Rekisteröi<Sanelu>({2, 15, 16});
  Päävalikon_tehtävät::Rekisteröi<Osuma>({3, 4});
  Päävalikon_tehtävät::Rekisteröi<FPS>({5, 6});
  Päävalikon_tehtävät::Rekisteröi<FIR>({7, 8});
  Päävalikon_tehtävät::Rekisteröi<FMR>({9});
  Päävalikon_tehtävät::Rekisteröi<Sananpeitto>({10});
  Päävalikon_tehtävät::Rekisteröi<FAU>({11});
  Päävalikon_tehtävät::Rekisteröi<Monivalinta>({12, 13, 14});
  Päävalikon_tehtävät::Rekisteröi<Yhdistely>({17});
  Päävalikon_tehtävät::Rekisteröi<FIK>({18});
  Päävalikon_tehtävät::Rekisteröi<Tarmelo>({19});

  // The frame opens the dictionary above it.
  Päävalikko::Näytä_sanakirja = Sanakirja::Avaa_valikosta;

  // The start music on the platform's MIDI sequencer.
  SOUNDS::Sekvensseri = [](const QString& komento) { platform::sound::midiSequencer().sendCommand(komento); };

  // The puzzles read the vocabulary and record their answers through the
  // start-up's data.
  static Pulmasanasto sanasto;
  Pulmat::Aseta_sanastoyhteys(&sanasto);

  // The platform's sound devices for the whole run (once).
  static const bool äänet = [] {
    mSounds::Ota_äänilaitteet_käyttöön();
    return true;
  }();
  (void)äänet;

  // A log-out or shut-down of the desktop ends the program as the close of
  // the window on show does once answered.
  platform::endWithDesktop(Lopeta_työpöydän_mukana);
}

QString Virhelokin_polku() {
  const QString kansio =
      GLOBAL::Polut.Oppilastiedot.isEmpty() ? GLOBAL::Polut.Ohjelmakansio : GLOBAL::Polut.Oppilastiedot;
  return kansio + QStringLiteral("virheet.log");
}

void Kirjaa_puuttuva_palvelu(const char* nimi) {
  const QString rivi = QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy\thh:mm:ss")) + u'\t' +
                       GLOBAL::Ohjelman_nimi + QStringLiteral("\tpuuttuva palvelu\t") + QString::fromUtf8(nimi) +
                       QStringLiteral("\r\n");
  platform::appendToSharedFile(Virhelokin_polku(), rivi.toUtf8());
}

}  // namespace Sorvanta3_kytkentä
