// Pelvio3's and Lindro's pupil files: the pupil record the login reads, the
// results file and the look file, each read by both products.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/shell/tuote.h"
#include "fuzz/enginesupport.h"
#include "platform/runtime/programend.h"

namespace {
template <typename F>
void inBothProducts(F&& read) {
  for (const Tuote t : {Tuote::Pelvio3, Tuote::Lindro}) {
    mTuote::Nykyinen = t;
    try {
      read();
    } catch (const platform::ProgramEnded&) {
    }
  }
  mTuote::Nykyinen = Tuote::Pelvio3;
}
}  // namespace

ORVI_FUZZ_TARGET(pupil) {
  fuzzsupport::engineFolders();
  const QString path = mKirjautuminen::Käyttäjätiedoston_polku(QStringLiteral("Oppilas"));
  fuzzsupport::writeFile(path.mid(fuzzsupport::folder().size()), input);
  inBothProducts([] {
    // The login's check of the stored form, whatever the file holds there.
    if (mKirjautuminen::Lue_käyttäjä(QStringLiteral("Oppilas")))
      mKirjautuminen::Tunnukset_täsmäävät(QStringLiteral("Oppilas"), QStringLiteral("KISSA"), mKirjautuminen::Käyttäjä);
  });
}

ORVI_FUZZ_TARGET(results) {
  fuzzsupport::engineFolders();
  const QString path = fuzzsupport::writeFile(QStringLiteral("tulokset.dat"), input);
  inBothProducts([&] { mOppilastiedot::Lue_tulostiedosto(path); });
}

ORVI_FUZZ_TARGET(look) {
  fuzzsupport::engineFolders();
  const QString path = fuzzsupport::writeFile(QStringLiteral("olemus.dat"), input);
  inBothProducts([&] { mOppilastiedot::Lue_olemustiedosto(path); });
}
