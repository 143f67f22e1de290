// One pupil of a class on the shared register folder: the login (record
// and results read) and the save after an exercise (record, results and
// look, each merged under its lock), alone and with other machines saving
// the same pupil all the while. The arg is the number of those machines;
// the time per login or save is what the pupil waits.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QString Nimi = QStringLiteral("Aino Virtanen");
const QString Salasana = QStringLiteral("KISSA");

// A Pelvio3 of the class: Swedish book 3, the register on, 40 exercises.
void Asetukset(const QString& kansio) {
  mAsetukset::Nollaa();
  mKirjautuminen::Nollaa();
  mOppilastiedot::Nollaa();
  mKäyttäjäasetukset::Nollaa();
  mYleisetTolp::Nollaa();
  mHarjoitukset::Nollaa();
  for (std::int16_t n = 1; n <= 40; ++n) {
    HarjoitusKohtaTietue k;
    k.Numero = n;
    mHarjoitukset::Harjoituskohdat.push_back(k);
  }
  mKirjautuminen::Kytke_palvelut();
  mKirjautuminen::Kirjautumiskentät = [] { return std::pair{Nimi, Salasana}; };
  QDir().mkpath(kansio + QStringLiteral("/Users"));
  mAsetukset::Kansiot.Users = kansio + QStringLiteral("/Users/");
  auto& t = mAsetukset::Tuotevakiot;
  t.Kohdekieli = QStringLiteral("ruotsi");
  t.Kirjanumero = QStringLiteral("3");
  t.Kieli_indeksi = 1;
  mAsetukset::IniAsetukset.Rekisteri = 1;
}

void Kirjaudu() {
  mKirjautuminen::Lue_käyttäjä(Nimi);
  mKirjautuminen::Valitse_käyttäjätiedosto();
  mYleisetTolp::Korjaa_oppilastiedosto();
  mOppilastiedot::Istunto_laskematta = -1;
}

void Tee_harjoitus(int n) {
  auto& t = mYleisetTolp::Oppilastulokset;
  const auto i = static_cast<std::size_t>(1 + n % 40);
  if (i < t.Harjoitustulokset.size()) t.Harjoitustulokset[i] = 50 + n % 50;
  mYleisetTolp::Lisää_arvoon(t.Apukerrat, 1);
  mOppilastiedot::Tallenna_oppilastiedot();
}

// Other machines logging the pupil in and saving, until they are ended.
class Muut_koneet {
public:
  explicit Muut_koneet(int määrä) {
    for (int i = 0; i < määrä; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        Kirjaudu();
        for (int n = i;; n += 7) Tee_harjoitus(n);
      }
      if (pid > 0) lapset_.push_back(pid);
    }
  }
  ~Muut_koneet() {
    for (const pid_t pid : lapset_) kill(pid, SIGKILL);
    for (const pid_t pid : lapset_) waitpid(pid, nullptr, 0);
  }

private:
  std::vector<pid_t> lapset_;
};

void Kirjautuminen(benchmark::State& state) {
  QTemporaryDir kansio;
  Asetukset(kansio.path());
  mKirjautuminen::Luo_oppilas(Nimi, Salasana);
  Muut_koneet muut(static_cast<int>(state.range(0)));
  for (auto _ : state) Kirjaudu();
}
BENCHMARK(Kirjautuminen)->Arg(0)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

void Tallennus(benchmark::State& state) {
  QTemporaryDir kansio;
  Asetukset(kansio.path());
  mKirjautuminen::Luo_oppilas(Nimi, Salasana);
  Muut_koneet muut(static_cast<int>(state.range(0)));
  Kirjaudu();
  int n = 0;
  for (auto _ : state) Tee_harjoitus(n++);
}
BENCHMARK(Tallennus)->Arg(0)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
