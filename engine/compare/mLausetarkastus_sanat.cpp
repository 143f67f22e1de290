// Letter comparison of two words. Positions count from 1 as the marking
// rules are written; index 0 of the working tables is unused.
#include "engine/compare/mLausetarkastus.h"

#include <algorithm>

namespace mLausetarkastus {

namespace {

using Värit = std::vector<std::int32_t>;

constexpr int Arvio_raja = 32000;

QStringView Pala(const QString& s, int alku, int pituus) { return QStringView(s).mid(alku - 1, pituus); }

// 1-based position of `pala` in `s` from `alku` on, 0 when absent.
int Etsi(const QString& s, QStringView pala, int alku) {
  const qsizetype i = s.indexOf(pala, alku - 1);
  return i < 0 ? 0 : static_cast<int>(i) + 1;
}

std::int16_t Arvioi(const Värit& värit, int lb) {
  int summa = 0;
  for (int p = 1; p <= lb; ++p) {
    summa += värit[p] == Vihreä ? 100 : värit[p] == Keltainen ? 50 : -10;
    summa = std::clamp(summa, -Arvio_raja, Arvio_raja);
  }
  return static_cast<std::int16_t>(summa);
}

// Letters stay in their places; misplaced groups are looked for only inside
// the wrong stretches, in the part of the model that lines up with them.
Värit Paikallinen_menetelmä(const QString& a, const QString& b) {
  const int la = static_cast<int>(a.size());
  const int lb = static_cast<int>(b.size());
  Värit v(lb + 1, Punainen);
  for (int p = 1; p <= std::min(la, lb); ++p)
    if (b[p - 1] == a[p - 1]) v[p] = Vihreä;

  int t = 1;
  while (t < la && t < lb) {
    while (t < lb && t < la && v[t] == Vihreä) ++t;
    int u = t;
    while (u < lb) {
      if (v[u] == Punainen) {
        ++u;
        continue;
      }
      if (u > t) --u;
      break;
    }
    if (u > t) {
      int q = t;
      while (q <= lb && v[q] == Punainen) ++q;
      QString lohko = q <= lb ? a.mid(t - 1, q - t) : a.mid(t - 1);
      int s = t;
      while (s < u) {
        int pituus = 2;
        if (!lohko.contains(Pala(b, s, pituus))) {
          ++s;
          continue;
        }
        while (pituus + 1 <= u - s + 1 && lohko.contains(Pala(b, s, pituus + 1))) ++pituus;
        for (int x = s; x < s + pituus; ++x) v[x] = Keltainen;
        const int i = Etsi(lohko, Pala(b, s, pituus), 1);
        lohko = lohko.mid(i - 1 + pituus);
        s += pituus;
      }
    }
    t = u + 1;
  }
  return v;
}

// The longest common pieces first, wherever they stand; each model letter
// serves one typed letter.
Värit Osajonomenetelmä(const QString& a, const QString& b) {
  const int la = static_cast<int>(a.size());
  const int lb = static_cast<int>(b.size());
  Värit v(lb + 1, Punainen);
  std::vector<bool> vapaa(la + 1, true);
  for (int n = std::min(la, lb); n >= 2; --n) {
    for (int p = 1; p <= lb - n + 1; ++p) {
      const QStringView pala = Pala(b, p, n);
      for (int i = Etsi(a, pala, 1); i > 0; i = Etsi(a, pala, i + 1)) {
        const bool käyttökelpoinen =
            std::all_of(vapaa.begin() + i, vapaa.begin() + i + n, [](bool f) { return f; }) &&
            std::all_of(v.begin() + p, v.begin() + p + n, [](std::int32_t c) { return c == Punainen; });
        if (!käyttökelpoinen) continue;
        const std::int32_t väri = i == p ? Vihreä : Keltainen;
        std::fill(v.begin() + p, v.begin() + p + n, väri);
        std::fill(vapaa.begin() + i, vapaa.begin() + i + n, false);
        break;
      }
    }
  }
  for (int p = 1; p <= std::min(la, lb); ++p) {
    if (a[p - 1] == b[p - 1] && vapaa[p] && v[p] == Punainen) {
      v[p] = Vihreä;
      vapaa[p] = false;
    }
  }
  return v;
}

}  // namespace

std::int16_t Vertaa_sanoja(const QString& malli, const QString& vastaus, std::int32_t tila) {
  if (malli.isEmpty() || vastaus.isEmpty()) return 0;
  const int lb = static_cast<int>(vastaus.size());
  Värit a(lb + 1, Punainen);
  std::int16_t arvio_a = 0;
  if (tila != 2) {
    a = Paikallinen_menetelmä(malli, vastaus);
    arvio_a = Arvioi(a, lb);
  }
  Värit valittu = a;
  std::int16_t arvio = arvio_a;
  if (tila != 1) {
    Värit b = Osajonomenetelmä(malli, vastaus);
    const std::int16_t arvio_b = Arvioi(b, lb);
    if (arvio_b >= arvio_a) {
      valittu = std::move(b);
      arvio = arvio_b;
    }
  }
  Verrattu_sana = vastaus;
  Kirjainvärit.assign(valittu.begin() + 1, valittu.end());
  return arvio;
}

}  // namespace mLausetarkastus
