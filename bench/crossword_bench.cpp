// The crossword and word-search generators on their largest inputs: the
// workbook's crossword over an exercise of 60 words, and the vocabulary
// program's puzzles over a selection of 400 words from a vocabulary of
// 10000, where the big crossword's grid build also compares every word in
// play with the whole vocabulary.
#include "engine/crossword/mGEN_IR.h"
#include "engine/crossword/mIsoristikko.h"
#include "lindro/games/mPS_Gen.h"
#include "lindro/games/mPiilosana.h"
#include "platform/text/random.h"
#include "vocabulary/crossword/GEN_IR.h"
#include "vocabulary/crossword/GEN_MR.h"
#include "vocabulary/crossword/GEN_PS.h"
#include "vocabulary/crossword/ISO.h"
#include "vocabulary/crossword/MATO.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

#include <benchmark/benchmark.h>

namespace {

// Gives the same word for the same n, so runs stay comparable: two to four syllables from the
// table, then n % 7 as a digit. For n = 13 there are three syllables, at indexes 13, 11 and 0,
// giving "drigelka6".
QString Keksitty_sana(int n) {
  static const char* tavut[] = {"ka", "lo", "sti", "ver", "mu", "nå", "sä", "pe", "rin", "ta", "bo", "gel", "än", "dri"};
  QString s;
  for (int k = 0; k < 2 + n % 3; ++k) s += QString::fromUtf8(tavut[(n / (k + 1) + k * 5) % 14]);
  return s + QString::number(n % 7);
}

// Plays the vocabulary program's part towards the puzzles: the words are generated, the settings
// are constants, and the calls that take a word group or an answer do nothing.
class Vertailusanasto : public Sanastoyhteys {
public:
  // Selects words at a step of sanoja / valittuja: 10000 and 400 give 25, so words 25, 50 and on
  // up to 10000. valittuja must lie between 1 and sanoja, or the step cannot be computed or is
  // zero; word numbers are stored in 16 bits, so sanoja must stay within 32767.
  explicit Vertailusanasto(int sanoja, int valittuja) {
    for (int i = 1; i <= sanoja; ++i) {
      Pulmasana s;
      s.Vierassana = Keksitty_sana(i);
      s.Suomisana = QStringLiteral("fi") + QString::number(i / 2);  // pairs share a clue
      s.Kuvanumero = static_cast<std::int16_t>(i % 300);
      sanasto.push_back(s);
      if (i % (sanoja / valittuja) == 0) valinta.push_back(static_cast<std::int16_t>(i));
    }
  }
  const std::vector<Pulmasana>& Sanasto() const override { return sanasto; }
  const std::vector<std::int16_t>& Sanavalinta() const override { return valinta; }
  bool Ratkaisemattomat_valittu() const override { return false; }
  bool Virheelliset_valittu() const override { return false; }
  bool Taivutus() const override { return false; }
  std::int16_t Äänitila() const override { return 1; }
  double Virhevähennys() const override { return 0.5; }
  QString Vieras_kieli() const override { return QStringLiteral("SWE"); }
  float Kohdan_pisteet() const override { return 833; }
  std::vector<std::int16_t>& Käytetyt_sanat() override { return käytetyt; }
  void Aseta_sanajoukko(std::vector<std::int16_t>) override {}
  std::int16_t Valitse_sana(std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t, std::int16_t, std::int16_t,
                            std::int16_t&, std::int16_t&, std::int16_t&) override {
    // Index 0 is skipped: with Rnd below 1 and 400 selected words the index runs from 1 to 400,
    // and a draw of 0.5 gives valinta[201], word 5025. The reference parameters are left as they
    // came.
    return valinta[static_cast<std::size_t>(1 + static_cast<int>(platform::vb::Rnd() * (valinta.size() - 1)))];
  }
  QString Poista_alkusana(const QString& teksti, std::int16_t pituus) const override { return teksti.trimmed().left(pituus); }
  QString Merkitse_vaihtelevat_kirjaimet(const QString&, const QString&) const override { return {}; }
  QString Käsittele_tähtimerkit(const QString& teksti, std::int16_t) const override { return teksti; }
  void Kirjaa_vastaus(std::int16_t, std::int16_t, bool) override {}

private:
  // One blank record fills index 0, so word number i is sanasto[i].
  std::vector<Pulmasana> sanasto{1};
  // Here the braces hold a value, a single 0, which makes the selection count from 1 as well.
  std::vector<std::int16_t> valinta{0};
  std::vector<std::int16_t> käytetyt;
};

// Built once on first use, but registered with Pulmat on every call, so call it before a
// generator. Being static, it outlives the benchmarks that leave the pointer set.
Vertailusanasto& Sanasto() {
  static Vertailusanasto sanasto(10000, 400);
  Pulmat::Aseta_sanastoyhteys(&sanasto);
  return sanasto;
}

void BM_Tyokirjan_ristikko(benchmark::State& state) {
  mIsoristikko::Sanaluettelo.assign(1, RistikonSanaTietue{});
  for (int i = 1; i <= 60; ++i) {
    RistikonSanaTietue s;
    s.Sana = Keksitty_sana(i * 13);
    s.Vihje = QStringLiteral("vihje");
    mIsoristikko::Sanaluettelo.push_back(s);
  }
  platform::vb::Randomize(1);
  for (auto _ : state) benchmark::DoNotOptimize(mGEN_IR::Luo_ristikko());
}
BENCHMARK(BM_Tyokirjan_ristikko)->Unit(benchmark::kMillisecond);

void BM_Iso_ristikko(benchmark::State& state) {
  Sanasto();
  platform::vb::Randomize(1);
  for (auto _ : state) GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
}
BENCHMARK(BM_Iso_ristikko)->Unit(benchmark::kMillisecond);

void BM_Iso_ristikko_ruudukko(benchmark::State& state) {
  Sanasto();
  platform::vb::Randomize(1);
  // Generated once, untimed: the loop rebuilds the word list and the grid from this same puzzle.
  GEN_IR::Muodosta_ristikko(GEN_IR::Isoristikko);
  for (auto _ : state) {
    ISO::Rakenna_sanalista();
    ISO::Rakenna_ruudukko(GEN_IR::Isoristikko);
  }
}
BENCHMARK(BM_Iso_ristikko_ruudukko)->Unit(benchmark::kMillisecond);

void BM_Sanapiilo(benchmark::State& state) {
  Sanasto();
  platform::vb::Randomize(1);
  for (auto _ : state) GEN_PS::Muodosta_sanapiilo(GEN_PS::Sanavihjeet);
}
BENCHMARK(BM_Sanapiilo)->Unit(benchmark::kMillisecond);

void BM_Matoristikko(benchmark::State& state) {
  Sanasto();
  platform::vb::Randomize(1);
  for (auto _ : state) {
    GEN_MR::Muodosta_matoristikko();
    MATO::Muodosta_sanat();
    // With fewer than three rows the grid step is skipped, so such an iteration times only the two
    // calls above.
    if (MATO::Matorivien_määrä >= 3) MATO::Muodosta_ruudukko();
  }
}
BENCHMARK(BM_Matoristikko)->Unit(benchmark::kMillisecond);

void BM_Lindron_piilosana(benchmark::State& state) {
  platform::vb::Randomize(1);
  for (auto _ : state) {
    // The list is refilled inside the timed loop, and its words start at index 0, unlike the
    // workbook's list.
    mPiilosana::Sanat.clear();
    for (int i = 1; i <= 16; ++i) {
      PiilosanaTietue s;
      s.Sana = Keksitty_sana(i * 31);
      mPiilosana::Sanat.push_back(s);
    }
    mPS_Gen::Leveys = mPS_Gen::Korkeus = mPiilosana::Leveys = mPiilosana::Korkeus = 11;
    mPS_Gen::Luo_piilosana();
    mPiilosana::Muodosta_ruudukko();
  }
}
BENCHMARK(BM_Lindron_piilosana)->Unit(benchmark::kMillisecond);

}  // namespace
