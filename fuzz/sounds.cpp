// Sound packages: a ".snd" clip file with its ".IND" index (the input holds
// the index, then the clip file), each clip read and decoded as the clip
// player does; and the clip indexes (".in2") of the exercises' recordings.
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mSounds_paketti.h"
#include "fuzz/enginesupport.h"
#include "platform/runtime/programend.h"
#include "platform/sound/mp3timeline.h"

ORVI_FUZZ_TARGET(soundpackage) {
  const QList<QByteArray> part = fuzzsupport::parts(input, 2);
  fuzzsupport::writeFile(QStringLiteral("Aanet.IND"), part[0]);
  const QString snd = fuzzsupport::writeFile(QStringLiteral("Aanet.snd"), part[1]);
  for (std::int32_t n : {-1, 0, 1, 2, 3, 5, 8, 1 << 20}) {
    mSounds::Etsi_äänipaketin_leike(snd, n);
    const auto clip = mSounds::Lue_äänipaketin_leike(snd, n);
    if (!clip) continue;
    if (const auto timeline = platform::sound::Mp3Timeline::fromBytes(*clip)) timeline->decodeMs(0, 30);
  }
}

ORVI_FUZZ_TARGET(clipindex) {
  fuzzsupport::engineFolders();
  basAukko::Nykyinen_äänikansio = fuzzsupport::folder();
  fuzzsupport::writeFile(QStringLiteral("leikkeet.in2"), input);
  QString name = QStringLiteral("leikkeet.in2");
  Leikehakemisto index;
  try {
    basAukko::Lue_in2_tiedosto(name, index);
  } catch (const platform::ProgramEnded&) {
  }
}
