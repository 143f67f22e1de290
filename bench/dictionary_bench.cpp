// The dictionary of 30,000 generated entries: loading its files at start-up,
// and one foreign-word look-up per typed letter.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/Sanakirjan_koeaineisto.h"
#include "engine/dictionary/Sanakirjatiedostot.h"
#include "engine/dictionary/mSanakirja.h"
#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "platform/files/filereads.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Also the count that the load benchmark checks against, so the generated amount and the check
// change together.
constexpr int entryCount = 30000;

// Generates the entries and writes four files, one for each loader that loadDictionary calls; the
// temporary folder goes when the object does.
class DictionaryFolder {
 public:
  DictionaryFolder() {
    namespace aineisto = Sanakirjan_koeaineisto;
    Aakkostustaulukko alphabet{};
    // Each pair is turned into a "character=replacement" line and parsed, so the table used for
    // building follows the same rules as the alphabet file saved below.
    for (const auto& [character, replacement] : aineisto::Ruotsin_aakkostus())
      Sanakirjatiedostot::Lue_aakkostusrivit(QString(character) + u'=' + replacement, alphabet);
    aineisto::Generaattori generator;
    entries_ = generator.Sanat(entryCount);
    // The index and the word file both come from this one build and belong together; saving one of
    // them from another build could mismatch them.
    const Sanakirjatiedostot::Sanakirja dictionary =
        Sanakirjatiedostot::Rakenna(entries_, alphabet, aineisto::Ruotsin_poikkeukset());
    save(QStringLiteral("chrSWE.qor"), Sanakirjatiedostot::Kirjoita_aakkostustaulu(aineisto::Ruotsin_aakkostus()));
    save(QStringLiteral("exclSWE.qvd"), mYleisetTolp::Kirjoita_poikkeuslista(aineisto::Ruotsin_poikkeukset()));
    save(QStringLiteral("SWEsanastoINDEX.tolp"), Sanakirjatiedostot::Kirjoita_sanastoindeksi(dictionary.Sanaindeksi));
    save(QStringLiteral("SWEsanastoVieras.tolp"), Sanakirjatiedostot::Kirjoita_vieras_sanasto(dictionary.Vierassanat));
  }
  // The data folder in the programs' form, ending with "\".
  QString programPath() const { return dir_.path() + QLatin1Char('\\'); }
  const std::vector<VierassanaTietue>& entries() const { return entries_; }

 private:
  void save(const QString& name, const QByteArray& bytes) const {
    platform::saveFileAtomically(QDir(dir_.path()).filePath(name), bytes);
  }
  QTemporaryDir dir_;
  std::vector<VierassanaTietue> entries_;
};

// Points the global settings at the generated folder on every call. The loaders take no arguments,
// so this must run before loadDictionary.
const DictionaryFolder& folder() {
  static const auto instance = std::make_unique<DictionaryFolder>();
  mAsetukset::Kansiot.Data = instance->programPath();
  mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("SWE");
  return *instance;
}

void loadDictionary() {
  mYleisetTolp::Lue_poikkeuslista();
  mSanakirja::Lataa_aakkostustaulu();
  mSanakirja::Lataa_sanastoindeksi();
  mSanakirja::Lataa_vieras_sanasto();
}

void BM_LoadDictionary(benchmark::State& state) {
  folder();
  for (auto _ : state) {
    loadDictionary();
    benchmark::DoNotOptimize(mSanakirja::Vierassanat);
  }
  // A short or failed load would look fast, so a count other than 30000 turns the result into an
  // error.
  if (mSanakirja::Vierassanojen_määrä != entryCount) state.SkipWithError("the dictionary was not loaded whole");
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

// A pupil typing a word letter by letter: each prefix is looked up.
void BM_LookUpPerTypedLetter(benchmark::State& state) {
  // This comes first because it sets the folder and language that loadDictionary relies on.
  const DictionaryFolder& data = folder();
  loadDictionary();
  std::vector<QString> prefixes;
  // Taking every 97th entry, 310 of the 30000, samples the whole dictionary; a three-letter word
  // adds its prefixes of one, two and three letters.
  for (std::size_t i = 0; i < data.entries().size(); i += 97) {
    const QString& word = data.entries()[i].Sana;
    for (qsizetype n = 1; n <= word.size(); ++n) prefixes.push_back(word.left(n));
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mSanakirja::Etsi_vieras_sana(prefixes[next]));
    // Wraps to the first prefix, so the iteration count may exceed the list, which must not be
    // empty.
    next = (next + 1) % prefixes.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookUpPerTypedLetter)->Unit(benchmark::kMicrosecond);

// The dictionary window's searches as the pupil types: every prefix of a
// word, on the foreign side (collecting the matches, as typing does) and on
// the Finnish side.
std::vector<QString> typedPrefixes(bool finnish) {
  // Calling folder() here also sets the data path, so the benchmarks below can call loadDictionary
  // straight after.
  const DictionaryFolder& data = folder();
  std::vector<QString> prefixes;
  for (std::size_t i = 0; i < data.entries().size(); i += 97) {
    const QString& word = finnish ? data.entries()[i].Suomennos : data.entries()[i].Sana;
    for (qsizetype n = 1; n <= word.size(); ++n) prefixes.push_back(word.left(n));
  }
  return prefixes;
}

void BM_ForeignSearchPerTypedLetter(benchmark::State& state) {
  const std::vector<QString> prefixes = typedPrefixes(false);
  loadDictionary();
  std::size_t next = 0;
  for (auto _ : state) {
    // A separate copy is passed, so the prefix list stays unchanged whatever the search does to
    // its argument.
    QString typed = prefixes[next];
    benchmark::DoNotOptimize(mSanakirja::Hae_vieras_sanastosta(typed, {true, false, false}));
    next = (next + 1) % prefixes.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ForeignSearchPerTypedLetter)->Unit(benchmark::kMicrosecond);

void BM_FinnishSearchPerTypedLetter(benchmark::State& state) {
  // These are prefixes of the Finnish translations of the same sampled entries, so both searches
  // cover the same words from either side.
  const std::vector<QString> prefixes = typedPrefixes(true);
  loadDictionary();
  std::size_t next = 0;
  for (auto _ : state) {
    QString typed = prefixes[next];
    benchmark::DoNotOptimize(mSanakirja::Hae_koti_sanastosta(typed));
    next = (next + 1) % prefixes.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FinnishSearchPerTypedLetter)->Unit(benchmark::kMicrosecond);

}  // namespace
