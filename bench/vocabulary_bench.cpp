// Sorvanta3's vocabulary of 10,000 words, the most a level holds: loading the
// enciphered file with the pupil's selection and word statuses, as the
// login does once per run.
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"

#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int wordCount = 10000;

class VocabularyFolder {
 public:
  VocabularyFolder() {
    Startti::Nollaa();
    Startti::Aseta_tuotevakiot();
    Startti::Aseta_ohjelman_nimi();
    QString plain;
    for (int i = 1; i <= wordCount; ++i) {
      SanaTietue s;
      s.Vierassana = QStringLiteral("ord%1").arg(i);
      s.Taivutus = QStringLiteral("ordet%1").arg(i);
      s.Suomisana = QStringLiteral("sana%1").arg(i);
      s.Taso = static_cast<std::int16_t>(i % 3 + 1);
      s.Aihepiiri = static_cast<std::int16_t>(i % 35 + 1);
      s.Vieraslause = QStringLiteral("Det här är *ord%1* i en mening.").arg(i);
      s.Suomilause = QStringLiteral("Tämä on sana %1 lauseessa.").arg(i);
      s.On_kuva = i % 4 == 0 ? -1 : 0;
      s.Kuvanumero = static_cast<std::int16_t>(i % 1000);
      s.Sanaääni = static_cast<std::int16_t>(i);
      plain += MODULE1::Sanatietueen_teksti(s);
    }
    platform::saveFileAtomically(dir_.path() + QStringLiteral("/SWE3.qor"), platform::encipherText(plain));
    GLOBAL::Polut.Tehtävät = dir_.path() + QLatin1Char('\\');
    MODULE1::Nykyinen_oppilas = MODULE1::Oletusoppilas();
    // Levels 1 and 2 and seven topics: the selection rule is exercised.
    MODULE1::Nykyinen_oppilas.Asetusjono = MODULE1::Oletusasetusjono(QStringLiteral("110"));
    MODULE1::Aseta_asetusmerkki(8, 0);
    for (std::int16_t t = 1; t <= 7; ++t) MODULE1::Aseta_asetusmerkki(static_cast<std::int16_t>(8 + t), -1);
  }

 private:
  QTemporaryDir dir_;
};

void BM_Lataa_sanasto(benchmark::State& state) {
  VocabularyFolder folder;
  int progress = 0;
  for (auto _ : state) {
    MODULE1::Lataa_sanasto([&](double) { ++progress; });
    benchmark::DoNotOptimize(MODULE1::Sanavalinta.data());
  }
  state.counters["words"] = static_cast<double>(MODULE1::Sanasto.size() - 1);
  state.counters["selected"] = static_cast<double>(MODULE1::Sanavalinta.size() - 1);
}
BENCHMARK(BM_Lataa_sanasto)->Unit(benchmark::kMillisecond);

}  // namespace
