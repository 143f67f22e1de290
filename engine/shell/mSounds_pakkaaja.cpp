// Packing single clips into a clip file with its two indexes.
#include "engine/shell/mSounds_pakkaaja.h"

#include "engine/shell/mSounds_paketti.h"
#include "platform/files/filereads.h"
#include "platform/sound/mp3timeline.h"

#include <algorithm>
#include <limits>
#include <map>

namespace mSounds {

namespace {

// Sorts its own copy by number. Equal numbers end up side by side, so comparing neighbours finds
// every duplicate.
std::optional<std::vector<Pakattava_leike>> Järjestä(std::vector<Pakattava_leike> leikkeet) {
  std::sort(leikkeet.begin(), leikkeet.end(), [](const auto& a, const auto& b) { return a.Numero < b.Numero; });
  for (std::size_t i = 0; i < leikkeet.size(); ++i) {
    if (leikkeet[i].Numero < 1 || leikkeet[i].Mp3.isEmpty()) return std::nullopt;
    if (i > 0 && leikkeet[i].Numero == leikkeet[i - 1].Numero) return std::nullopt;
  }
  return leikkeet;
}

}  // namespace

std::optional<Leikehakemisto> Laske_leikehakemisto(const std::vector<Pakattava_leike>& leikkeet_) {
  std::optional<std::vector<Pakattava_leike>> leikkeet = Järjestä(leikkeet_);
  // An empty list has no largest number, and back() below needs at least one clip.
  if (!leikkeet || leikkeet->empty()) return std::nullopt;
  QByteArray kaikki;
  for (const Pakattava_leike& l : *leikkeet) kaikki.append(l.Mp3);
  const std::optional<platform::sound::Mp3Timeline> aikajana = platform::sound::Mp3Timeline::fromBytes(kaikki);
  // Clip i of the time line is taken to be clip i of the sorted list, which needs equal counts.
  // Bytes that are no MP3, or that hold several streams, upset the count.
  if (!aikajana || aikajana->clips().size() != leikkeet->size()) return std::nullopt;
  const int taajuus = aikajana->format().sampleRate;

  Leikehakemisto h;
  h.Leikkeet.Mitoita(1, leikkeet->back().Numero);
  std::map<std::int32_t, LeikeväliTietue> välit;
  for (std::size_t i = 0; i < leikkeet->size(); ++i) {
    const Pakattava_leike& l = (*leikkeet)[i];
    const auto& c = aikajana->clips()[i];
    const qint64 alku = platform::sound::framesToMs(c.firstFrame, taajuus);
    const qint64 loppu = platform::sound::framesToMs(c.firstFrame + c.frames, taajuus);
    // Checking the end is enough, as the start is never later.
    if (loppu > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    h.Leikkeet[l.Numero] = {l.Tunnus, std::int32_t(alku), std::int32_t(loppu), l.Numero};
    if (l.Harjoitus > 0) {
      // The first clip of an exercise sets both ends and later ones move only the last. The
      // numbers rise, so clips 2, 3 and 5 of one exercise give the range (2, 5), row 4 included.
      auto [kohta, uusi] = välit.try_emplace(l.Harjoitus, LeikeväliTietue{l.Numero, l.Numero});
      if (!uusi) kohta->second.Viimeinen = l.Numero;
    }
  }
  // Exercises without clips keep the range (0, 0), from which nothing plays.
  h.Harjoitusvälit.Mitoita(1, välit.empty() ? 0 : välit.rbegin()->first);
  for (const auto& [k, v] : välit) h.Harjoitusvälit[k] = v;
  return h;
}

std::optional<Leiketiedoston_tavut> Muodosta_leiketiedosto(std::vector<Pakattava_leike> leikkeet) {
  const std::optional<Leikehakemisto> hakemisto = Laske_leikehakemisto(leikkeet);
  if (!hakemisto) return std::nullopt;
  // One slot per number up to the largest; a number without a clip stays empty and gets index
  // entry 0.
  std::vector<QByteArray> paketti(std::size_t(hakemisto->Leikkeet.Yläraja()));
  // The list is still in the caller's order, so each clip is placed by number. The index
  // calculation has already refused numbers below 1 and duplicates, and it must run first because
  // the bytes are moved away here.
  for (Pakattava_leike& l : leikkeet) paketti[std::size_t(l.Numero) - 1] = std::move(l.Mp3);
  std::optional<Äänipaketin_tavut> tavut = Muodosta_äänipaketti(paketti);
  if (!tavut) return std::nullopt;
  return Leiketiedoston_tavut{std::move(tavut->snd), std::move(tavut->ind), basAukko::Muodosta_leikehakemisto(*hakemisto)};
}

bool Kirjoita_leiketiedosto(const QString& polku, std::vector<Pakattava_leike> leikkeet) {
  // All three files are built in memory before the first save, so a bad clip leaves the disk
  // untouched.
  const std::optional<Leiketiedoston_tavut> tavut = Muodosta_leiketiedosto(std::move(leikkeet));
  const QString snd = polku + QStringLiteral(".snd");
  return tavut && platform::saveFileAtomically(snd, tavut->Snd) &&
         platform::saveFileAtomically(Äänipaketin_indeksi(snd), tavut->Ind) &&
         platform::saveFileAtomically(polku + QStringLiteral(".in2"), tavut->In2);
}

}  // namespace mSounds
