// Lindro's course index ("LX.ppd", enciphered lines of courses, sections
// and exercise numbers) and its count-less course table.
#include "engine/scoring/Harjoitustiedostot.h"
#include "engine/shell/tuote.h"
#include "fuzz/enginesupport.h"
#include "lindro/course/Kurssihakemisto.h"
#include "platform/files/records.h"
#include "platform/runtime/programend.h"

ORVI_FUZZ_TARGET(lindroindex) {
  fuzzsupport::engineFolders();
  mTuote::Nykyinen = Tuote::Lindro;
  fuzzsupport::writeFile(QStringLiteral("LX.ppd"), input);
  try {
    mValikkoMain::Lue_kurssihakemisto();
  } catch (const platform::ProgramEnded&) {
  }
  mTuote::Nykyinen = Tuote::Pelvio3;
}

ORVI_FUZZ_TARGET(lindrocourse) {
  mTuote::Nykyinen = Tuote::Lindro;
  try {
    modEAAspecial::Täytä_kurssitaulukko(Kurssitaulutiedosto::Lue_lindron(input));
  } catch (const platform::RecordFormatError&) {
  }
  mTuote::Nykyinen = Tuote::Pelvio3;
}
