// The letter-by-letter marking of a typed answer against its model. Two
// methods: the first marks letters right in place and then runs of at
// least two letters found further on in the model; the second marks the
// longest common runs first, wherever they stand, then letters right in
// place. Positions below count from 1.
#include "vocabulary/startup/Vastineet.h"

#include <algorithm>

namespace GENERAL {

namespace {

using Merkit = std::vector<std::int32_t>;  // index 0 unused

// `alku` counts from 1; a stretch that runs past the end comes back shorter.
QString Kirjaimet(const QString& teksti, int alku, int määrä) { return teksti.mid(alku - 1, määrä); }

// 100 for a letter in place, 50 for a moved one, -10 for a wrong one: three right and one wrong
// give 290. The clamp at every step keeps the sum within 16 bits.
std::int16_t Pisteet(const Merkit& merkit) {
  int summa = 0;
  for (std::size_t k = 1; k < merkit.size(); ++k) {
    summa += merkit[k] == merkki::Oikein ? 100 : merkit[k] == merkki::Siirtynyt ? 50 : -10;
    summa = std::clamp(summa, -32000, 32000);
  }
  return static_cast<std::int16_t>(summa);
}

// M is the model and A the answer; the result has one mark per answer letter.
Merkit Ensimmäinen_tapa(const QString& M, const QString& A) {
  const int n = static_cast<int>(A.size()), m = static_cast<int>(M.size());
  Merkit P(std::size_t(n) + 1, merkki::Väärin);
  for (int k = 1; k <= std::min(n, m); ++k)
    if (A.at(k - 1) == M.at(k - 1)) P[k] = merkki::Oikein;
  int o = 1;
  for (;;) {
    if (o >= m || o >= n) break;
    while (o < n && o < m && P[o] == merkki::Oikein) ++o;
    int t = o;
    while (t < n && P[t] == merkki::Väärin) ++t;
    // A stretch of wrong letters stops before the next right one. At the answer's last position
    // the step back is not taken, so that letter belongs to the stretch even when it was right.
    if (t < n && P[t] == merkki::Oikein && t > o) --t;
    // A single wrong letter cannot hold a run of two.
    if (t <= o) {
      o = t + 1;
      continue;
    }
    // S collects the model's letters from the same position on, up to the first place where the
    // answer is already right.
    QString S;
    for (int i = o; i <= m; ++i) {
      if (i <= n && P[i] != merkki::Väärin) break;
      S += M.at(i - 1);
    }
    int a = o, w = 2;
    QString c = Kirjaimet(A, a, 2);
    while (a < t) {
      // The run grows letter by letter while S still contains it and it stays inside the stretch.
      while (S.contains(c) && w + 1 <= t - a + 1) {
        const QString pidempi = Kirjaimet(A, a, w + 1);
        if (!S.contains(pidempi)) break;
        ++w;
        c = pidempi;
      }
      const qsizetype p = S.indexOf(c);
      if (p >= 0) {
        for (int k = a; k <= a + w - 1; ++k) P[k] = merkki::Siirtynyt;
        // Dropping everything up to the end of the match keeps later runs in model order and uses
        // no model letter twice. With "abb" and "xab", S is "ab" and letters 2 and 3 become moved:
        // -10 + 50 + 50 = 90.
        S.remove(0, p + w);
        a += w;
      } else {
        ++a;
      }
      if (a < t) {
        w = 2;
        c = Kirjaimet(A, a, 2);
      }
    }
    o = t + 1;
  }
  return P;
}

// Q marks the answer and R the model, so a letter taken on either side is not matched again.
Merkit Toinen_tapa(const QString& M, const QString& A) {
  const int n = static_cast<int>(A.size()), m = static_cast<int>(M.size());
  Merkit Q(std::size_t(n) + 1, merkki::Väärin), R(std::size_t(m) + 1, merkki::Väärin);
  const auto punaiset = [](const Merkit& merkit, int alku, int määrä) {
    for (int k = alku; k < alku + määrä; ++k)
      if (merkit[std::size_t(k)] != merkki::Väärin) return false;
    return true;
  };
  for (int L = std::min(n, m); L >= 2; --L) {
    for (int i = 1; i <= n - L + 1; ++i) {
      const QString c = Kirjaimet(A, i, L);
      // When an occurrence is partly taken, the search goes on one letter later, which also finds
      // overlapping ones.
      for (qsizetype löytö = M.indexOf(c); löytö >= 0; löytö = M.indexOf(c, löytö + 1)) {
        const int p = static_cast<int>(löytö) + 1;
        if (!punaiset(R, p, L) || !punaiset(Q, i, L)) continue;
        // "talo" in "xtalo" starts at 2 in the answer but at 1 in the model, so its four letters
        // count as moved.
        const std::int32_t merkki = i == p ? merkki::Oikein : merkki::Siirtynyt;
        for (int k = 0; k < L; ++k) Q[std::size_t(i + k)] = R[std::size_t(p + k)] = merkki;
        break;
      }
    }
  }
  for (int i = 1; i <= n && i <= m; ++i)
    if (A.at(i - 1) == M.at(i - 1) && Q[i] == merkki::Väärin && R[i] == merkki::Väärin)
      Q[i] = R[i] = merkki::Oikein;
  return Q;
}

}  // namespace

std::int16_t Vertaa_kirjaimittain(const QString& malli, const QString& vastaus, std::int16_t tila) {
  // An empty answer leaves Kirjainmerkit and Merkitty_vastaus from the previous comparison.
  if (vastaus.isEmpty()) return 0;
  Merkit valittu = Ensimmäinen_tapa(malli, vastaus);
  std::int16_t pisteet = Pisteet(valittu);
  if (tila != 1) {
    Merkit toinen = Toinen_tapa(malli, vastaus);
    const std::int16_t toiset_pisteet = Pisteet(toinen);
    // A tie goes to the second method.
    if (!(pisteet > toiset_pisteet)) {
      valittu = std::move(toinen);
      pisteet = toiset_pisteet;
    }
  }
  // Drops the unused index 0: from here on mark k belongs to the answer's letter k counted from 0.
  Kirjainmerkit.assign(valittu.begin() + 1, valittu.end());
  Merkitty_vastaus = vastaus;
  // Moved letters are masked as well as wrong ones.
  for (qsizetype k = 0; k < vastaus.size(); ++k)
    if (Kirjainmerkit[std::size_t(k)] != merkki::Oikein) Merkitty_vastaus[k] = u'_';
  return pisteet;
}

}  // namespace GENERAL
