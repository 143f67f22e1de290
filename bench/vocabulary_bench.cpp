// Sorvanta3's vocabulary of 10,000 words, the most a level holds: loading the
// enciphered file with the pupil's selection and word statuses, as the
// login does once per run, beside its floor: reading and deciphering the
// same bytes and nothing more. The load reports its time as a multiple of
// the floor measured in the same run ("x_floor"); it should stay within 3.
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"

#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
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
  QString path() const { return dir_.path() + QStringLiteral("/SWE3.qor"); }

 private:
  QTemporaryDir dir_;
};

// The floor: the file read and deciphered, best of a few runs, in ns.
double Floor_ns(const QString& path) {
  double best = 1e18;
  for (int k = 0; k < 5; ++k) {
    QElapsedTimer t;
    t.start();
    const auto text = platform::decipherFile(path);
    benchmark::DoNotOptimize(text);
    best = std::min<double>(best, double(t.nsecsElapsed()));
  }
  return best;
}

void BM_Lue_ja_pura(benchmark::State& state) {
  VocabularyFolder folder;
  for (auto _ : state) {
    auto text = platform::decipherFile(folder.path());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_Lue_ja_pura)->Unit(benchmark::kMillisecond);

void BM_Lataa_sanasto(benchmark::State& state) {
  VocabularyFolder folder;
  const double floor = Floor_ns(folder.path());
  int progress = 0;
  double best = 1e18;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    MODULE1::Lataa_sanasto([&](double) { ++progress; });
    benchmark::DoNotOptimize(MODULE1::Sanavalinta.data());
    best = std::min<double>(best, double(t.nsecsElapsed()));
  }
  state.counters["x_floor"] = floor > 0 ? best / floor : 0;
  state.counters["words"] = static_cast<double>(MODULE1::Sanasto.size() - 1);
  state.counters["selected"] = static_cast<double>(MODULE1::Sanavalinta.size() - 1);
}
BENCHMARK(BM_Lataa_sanasto)->Unit(benchmark::kMillisecond);

}  // namespace
