// Picture packages (".kiz", ".ptz", ".ppz", ".ttz"): the directory and a
// picture of each stored kind by slot and by name, drawn into a memory
// picture as the bars and menus load them.
#include "engine/toolbar/cMemoryPic.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "fuzz/enginesupport.h"
#include "platform/runtime/programend.h"

ORVI_FUZZ_TARGET(picturepackage) {
  fuzzsupport::engineFolders();
  const QString path = fuzzsupport::writeFile(QStringLiteral("kuvat.kiz"), input);
  try {
    for (const std::int16_t kind : {mKuvaPaketti::tila::Jpeg, mKuvaPaketti::tila::Metatiedosto,
                                    mKuvaPaketti::tila::Bittikartta}) {
      for (const std::int16_t slot : {0, 1, 2, 7}) {
        cMemoryPic picture;
        mKuvaPaketti::Lataa_kuva_paketista(picture, path, slot, slot ? QString() : QStringLiteral("kuva.jpg"), kind);
      }
    }
  } catch (const platform::ProgramEnded&) {
  }
  mKuvaPaketti::Vapauta_paketit();
}
