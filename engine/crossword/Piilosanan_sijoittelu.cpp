/*
 * Packs words into a letter grid. Sijoita_sana chooses directions and starts and hands each to
 * Yritä_sijoittaa, which checks the whole word against the letters and the placed words before
 * writing anything, so a refused try leaves both unchanged. The letter grid counts from 0, while
 * the stored places count from 1. Aloita empties both together; they must never be cleared
 * separately.
 */
#include "engine/crossword/Piilosanan_sijoittelu.h"

#include "engine/crossword/Satunnaisluku.h"

namespace Piilosuunta {

Askel Askeleen_muutos(std::int16_t suunta) {
  // Indexed by the direction code itself, so entry 0 is only a filler. Rows grow downwards, which
  // makes dy = -1 a step up.
  static constexpr Askel askeleet[] = {{0, 0}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
  return suunta >= 1 && suunta <= 8 ? askeleet[suunta] : Askel{};
}

}  // namespace Piilosuunta

namespace {

struct Ruutu {
  int x;
  int y;
  bool operator==(const Ruutu&) const = default;
};

Ruutu Alku(const Piilosanan_paikka& p) { return {p.Sarake - 1, p.Rivi - 1}; }

Ruutu Loppu(const Piilosanan_paikka& p) {
  const auto a = Piilosuunta::Askeleen_muutos(p.Suunta);
  // The last letter is one step fewer than the length: four letters from Sarake 3, Rivi 2 to the
  // right run from (2, 1) to (5, 1).
  const int n = static_cast<int>(p.Sana.size()) - 1;
  return {p.Sarake - 1 + a.dx * n, p.Rivi - 1 + a.dy * n};
}

bool Kulkee_kautta(const Piilosanan_paikka& p, Ruutu r) {
  const auto a = Piilosuunta::Askeleen_muutos(p.Suunta);
  Ruutu c = Alku(p);
  for (int i = 0; i < p.Sana.size(); ++i, c.x += a.dx, c.y += a.dy) {
    if (c == r) return true;
  }
  return false;
}

}  // namespace

Piilosanan_sijoittelu::Piilosanan_sijoittelu(int leveys, int korkeus) : leveys(leveys), korkeus(korkeus) { Aloita(); }

void Piilosanan_sijoittelu::Aloita() {
  kirjaimet.assign(static_cast<std::size_t>(leveys) * korkeus, QString());
  sijoitetut.clear();
}

bool Piilosanan_sijoittelu::Yritä_sijoittaa(const QString& sana, std::int16_t suunta, int x, int y) {
  const Ruutu alku{x, y};
  // A word never begins where another ends, nor ends where another begins.
  for (const Piilosanan_paikka& p : sijoitetut) {
    if (Loppu(p) == alku) return false;
  }
  const auto a = Piilosuunta::Askeleen_muutos(suunta);
  const int L = static_cast<int>(sana.size());
  const Ruutu loppu{x + a.dx * (L - 1), y + a.dy * (L - 1)};
  if (loppu.x < 0 || loppu.x >= leveys || loppu.y < 0 || loppu.y >= korkeus) return false;
  for (const Piilosanan_paikka& p : sijoitetut) {
    if (Alku(p) == loppu) return false;
  }
  Ruutu c = alku;
  for (int m = 0; m < L; ++m, c.x += a.dx, c.y += a.dy) {
    const QString& k = kirjain(c.x, c.y);
    // An equal letter may be shared, which is how an across word and a down word cross.
    if (!k.isEmpty() && k != sana.mid(m, 1)) return false;
    // Words of one direction never share a cell, not even an equal letter.
    for (const Piilosanan_paikka& p : sijoitetut) {
      if (p.Suunta == suunta && Kulkee_kautta(p, c)) return false;
    }
  }
  c = alku;
  for (int m = 0; m < L; ++m, c.x += a.dx, c.y += a.dy) kirjain(c.x, c.y) = sana.mid(m, 1);
  sijoitetut.push_back({sana, static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(y + 1), suunta});
  return true;
}

std::optional<Piilosanan_paikka> Piilosanan_sijoittelu::Sijoita_sana(const QString& sana) {
  const int L = static_cast<int>(sana.size());
  const std::int16_t ensin = mGEN_IR::Arvo_alle(2) == 0 ? Piilosuunta::Oikealle : Piilosuunta::Alas;
  for (const std::int16_t suunta : {ensin, ensin == Piilosuunta::Oikealle ? Piilosuunta::Alas : Piilosuunta::Oikealle}) {
    // The last start column (across) or row (down) is never used.
    const int xraja = suunta == Piilosuunta::Oikealle ? leveys - L : leveys;
    // With height 10 and four letters the limit is 6: starts 0 to 5, so the lowest letter is in
    // row 5 + 3 = 8 and row 9 stays free.
    const int yraja = suunta == Piilosuunta::Oikealle ? korkeus : korkeus - L;
    // A word as long as the grid gives a limit of 0. The direction is skipped, so no number is
    // drawn from an empty range.
    if (xraja < 1 || yraja < 1) continue;
    const int x0 = mGEN_IR::Arvo_alle(xraja);
    const int y0 = mGEN_IR::Arvo_alle(yraja);
    int x = x0, y = y0;
    do {
      if (Yritä_sijoittaa(sana, suunta, x, y)) return sijoitetut.back();
      // Goes along the row, then to the next, and wraps to the top. With limits 6 and 10 a scan
      // from (4, 9) continues at (5, 9) and (0, 0) and ends on coming back to (4, 9).
      if (++x >= xraja) {
        x = 0;
        if (++y >= yraja) y = 0;
      }
    } while (x != x0 || y != y0);
  }
  return std::nullopt;
}
