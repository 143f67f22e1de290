// Sorvanta3's files: the settings file, the vocabulary, the topic table (a
// shifted text file), the pupil and results files and the picture packages,
// each through the start-up's own loader.
#include "engine/login/mKirjautuminen.h"
#include "fuzz/fuzzsupport.h"
#include "platform/runtime/programend.h"
#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Kuvapakkaus.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"

namespace {
// Product constants and program name are set once per process, but paths and pupil are set again
// for each input, so a pupil read by one run is not the current one in the next.
void vocabularyFolders() {
  static bool done = false;
  if (!done) {
    done = true;
    Startti::Aseta_tuotevakiot();
    Startti::Aseta_ohjelman_nimi();
  }
  auto& p = GLOBAL::Polut;
  p.Ohjelmakansio = p.Kuvasto = p.Tehtävät = p.Äänet = p.Oppilastiedot = fuzzsupport::folder();
  p.Asetustiedosto = fuzzsupport::folder() + QStringLiteral("Orviqor.ini");
  p.CD_asema = 0;
  MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
}

// Ends the run quietly when the loader ends the program, which the handler from setUp turns into
// this exception. Other exceptions pass through and count as a finding.
template <typename F>
void endsAllowed(F&& run) {
  try {
    run();
  } catch (const platform::ProgramEnded&) {
  }
}
}  // namespace

ORVI_FUZZ_TARGET(vocsettings) {
  vocabularyFolders();
  fuzzsupport::writeFile(QStringLiteral("Orviqor.ini"), input);
  endsAllowed([] {
    Startti::Lue_kieliasetukset();
    Startti::Lue_yhteiset_asetukset();
  });
}

ORVI_FUZZ_TARGET(vocabulary) {
  vocabularyFolders();
  fuzzsupport::writeFile(MODULE1::Sanastotiedoston_nimi(), input);
  endsAllowed([] { MODULE1::Lataa_sanasto(); });
  // Runs even after a program end, since endsAllowed has swallowed it, and leaves one blank record
  // so that no words reach the next input.
  MODULE1::Sanasto.assign(1, SanaTietue{});
}

ORVI_FUZZ_TARGET(topics) {
  vocabularyFolders();
  fuzzsupport::writeFile(QStringLiteral("Aihepiir.qor"), input);
  endsAllowed([] { MODULE1::Lue_aihepiirit(); });
}

ORVI_FUZZ_TARGET(vocpupil) {
  vocabularyFolders();
  const QList<QByteArray> part = fuzzsupport::parts(input, 2);
  const QString pupil = MODULE1::Oppilastiedoston_polku(QStringLiteral("Oppilas"));
  // writeFile puts the folder in front again, so it is cut off here; this relies on Oppilastiedot
  // being the run's folder.
  fuzzsupport::writeFile(pupil.mid(fuzzsupport::folder().size()), part[0]);
  endsAllowed([&] {
    MODULE1::Lue_oppilas(pupil);
    mKirjautuminen::Salasana_täsmää(MODULE1::Nykyinen_oppilas.Salasana, QStringLiteral("KISSA"));
    const QString results = MODULE1::Tulostiedoston_polku(MODULE1::Nykyinen_oppilas.Nimi);
    // The name comes from the record just read, so the path can lead elsewhere. Without the prefix
    // test, mid would cut off the wrong characters; on a mismatch the results part goes unused.
    if (results.startsWith(fuzzsupport::folder())) {
      fuzzsupport::writeFile(results.mid(fuzzsupport::folder().size()), part[1]);
      MODULE1::Lue_tulokset();
    }
  });
}

ORVI_FUZZ_TARGET(vocpictures) {
  vocabularyFolders();
  const QList<QByteArray> part = fuzzsupport::parts(input, 2);
  // The package code chooses both file names, so it is asked before writing. Without a separator
  // in the input, the whole of it becomes the index and the data file is empty.
  const PAKKAUS::Pakkauksen_tiedostot files = PAKKAUS::Valitse_pakkaus(QStringLiteral("W"), QStringLiteral("S"), 1, false);
  fuzzsupport::writeFile(files.Indeksi.mid(fuzzsupport::folder().size()), part[0]);
  fuzzsupport::writeFile(files.Data.mid(fuzzsupport::folder().size()), part[1]);
  endsAllowed([] {
    for (const std::int16_t n : {1, 2, 3, 40}) {
      Pakkauskuva picture;
      if (PAKKAUS::Lue_pakkauskuva(QStringLiteral("W"), QStringLiteral("S"), n, picture) == PAKKAUS::tulos::Valmis)
        picture.Kuvana(QSize(64, 48));
    }
  });
}
