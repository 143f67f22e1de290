// The toolbar's paints from the skin's memory pictures: the whole button
// bar (as a window's resize and every press repaint it), the info field
// alone (as every pointer move over a bar repaints it) and the caption bar.
// Nothing is read from disk while painting.
#include "engine/shell/Paketit.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/toolbar/bars/Palkkilomake.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/picture_package.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class frmPalkki : public Palkkilomake {
public:
  frmPalkki() : Palkkilomake(QStringLiteral("frmPalkki")) {
    setBorderStyle(platform::border::None);
    Move(0, 0, platform::twipsFromPixelsX(1024), platform::twipsFromPixelsY(768));
  }
  void ppPalaa() override {}
  void ppPoistu() override {}
  void ppTarmelo() override {}
  void ppSanakirja() override {}
  void ppApunäyttö() override {}
  void ppKuuntelu() override {}
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override {}
  void ppSeuraavaharjoitus() override {}
  void ppExit() override {}
  void ppMinimize() override {}
};

// The demo grey skin in a temporary pictures folder, decoded once.
frmPalkki& Ikkuna() {
  static QTemporaryDir kansio;
  static frmPalkki* ikkuna = [] {
    QString virhe;
    const auto kohdat = content::collectPackageEntries(QStringLiteral(ORVI_SKIN_DIR), &virhe);
    const auto paketti = content::writeKuvapaketti(kohdat.value_or(std::vector<content::PackageEntry>{}), &virhe);
    QFile tiedosto(kansio.filePath(QStringLiteral("perus.ppz")));
    if (!paketti || !tiedosto.open(QIODevice::WriteOnly) || tiedosto.write(*paketti) != paketti->size()) std::abort();
    tiedosto.close();
    mMain::Paketit.Painikepalkkipaketti = tiedosto.fileName();
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Tilarivi = 1;
    mVxPalkkiKoodi::Alusta_painikepalkki();
    frmPalkki& lomake = platform::forms::Load<frmPalkki>();
    mVxPalkkiKoodi::Aseta_palkkien_paikat(lomake);
    mVxPalkkiKoodi::Piirrä_painikepalkki(lomake);
    mVxPalkkiKoodi::Aseta_pysyvä_infoteksti(
        QStringLiteral("#@000Valitse harjoitus: #v100Substantiivit#n000 ¤ (12 harjoitusta)"), lomake);
    return &lomake;
  }();
  return *ikkuna;
}

void BM_ButtonBar(benchmark::State& state) {
  frmPalkki& ikkuna = Ikkuna();
  for (auto _ : state) mVxPalkkiKoodi::Piirrä_painikepalkki(ikkuna);
}
BENCHMARK(BM_ButtonBar)->Unit(benchmark::kMicrosecond);

void BM_InfoFieldOnly(benchmark::State& state) {
  frmPalkki& ikkuna = Ikkuna();
  for (auto _ : state) mVxPalkkiKoodi::Piirrä_infokenttä(ikkuna);
}
BENCHMARK(BM_InfoFieldOnly)->Unit(benchmark::kMicrosecond);

void BM_CaptionBar(benchmark::State& state) {
  frmPalkki& ikkuna = Ikkuna();
  for (auto _ : state) mVxPalkkiKoodi::Piirrä_otsikkopalkki(ikkuna);
}
BENCHMARK(BM_CaptionBar)->Unit(benchmark::kMicrosecond);

}  // namespace
