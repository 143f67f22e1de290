// The dictionary's files (alphabet table, exclusion list, index and word
// list) loaded by the start-up's dictionary steps, then looked up. The input
// holds the four files in that order (scripts/fuzz.sh joins the demo's).
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "fuzz/enginesupport.h"
#include "platform/runtime/programend.h"

ORVI_FUZZ_TARGET(dictionary) {
  fuzzsupport::engineFolders();
  const QList<QByteArray> part = fuzzsupport::parts(input, 4);
  const auto write = [](const QString& path, const QByteArray& bytes) {
    fuzzsupport::writeFile(path.mid(fuzzsupport::folder().size()), bytes);
  };
  write(mSanakirja::Aakkostustaulun_nimi(), part[0]);
  write(mYleisetTolp::Poikkeuslistan_nimi(), part[1]);
  write(mSanakirja::Sanastoindeksin_nimi(), part[2]);
  write(mSanakirja::Vierassanaston_nimi(), part[3]);
  try {
    mSanakirja::SanakirjaKäytössä = -1;
    mSanakirja::Lataa_sanakirja([](const QString&) {});
    for (const QString& sana : {QStringLiteral("a"), QStringLiteral("house"), QStringLiteral("ÄÖ"), QString()}) {
      mSanakirja::Etsi_vieras_sana(sana);
      mSanakirja::Hae_sanan_tieto(sana, 1);
    }
  } catch (const platform::ProgramEnded&) {
  }
}
