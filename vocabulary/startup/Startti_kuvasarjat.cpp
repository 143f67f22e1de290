// The picture sets of the display themes: one descriptor file per set in
// the pictures folder, "*.ckl" for theme pictures and "*.ckn" for button
// pictures; line 1 the name, line 2 the scale, the set number the three
// characters before the extension.
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include "platform/files/paths.h"
#include "platform/runtime/programend.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace Startti {

namespace {

namespace vb = platform::vb;

void Lue_sarjat(const QString& pääte, std::vector<KuvasarjaTietue>& sarjat) {
  QStringList nimet;
  try {
    nimet = platform::listFolder(GLOBAL::Polut.Kuvasto, QStringLiteral("*.") + pääte);
  } catch (...) {
    return;
  }
  for (const QString& nimi : nimet) {
    KuvasarjaTietue& sarja = sarjat.emplace_back();
    try {
      GLOBAL::Aseta_teksti({});
      GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Kuvasto, nimi);
      GLOBAL::Indeksoi_rivit();
      sarja.Nimi = vb::Trim(GLOBAL::Hae_rivi(1));
      sarja.Skaala = vb::CDbl(vb::Trim(GLOBAL::Hae_rivi(2)));
    } catch (const platform::ProgramEnded&) {
      throw;
    } catch (...) {
      // A field that cannot be read stays empty.
    }
    try {
      const qsizetype piste = vb::LCase(nimi).lastIndexOf(QStringLiteral(".") + pääte);
      if (piste >= 3) sarja.Numero = vb::CInt(vb::Val(nimi.mid(piste - 3, 3)));
    } catch (...) {
    }
  }
}

}  // namespace

void hae_Käyttöliittymä() {
  GLOBAL::Teemasarjat = {GLOBAL::Oletussarja};
  GLOBAL::Painikesarjat = {GLOBAL::Oletussarja};
  GLOBAL::Ohjelmateema = GLOBAL::Teemasarjat[0].Numero;
  GLOBAL::Painiketeema = GLOBAL::Painikesarjat[0].Numero;
  GLOBAL::Painikeskaala = GLOBAL::Painikesarjat[0].Skaala;
  Lue_sarjat(QStringLiteral("ckl"), GLOBAL::Teemasarjat);
  Lue_sarjat(QStringLiteral("ckn"), GLOBAL::Painikesarjat);
}

}  // namespace Startti
