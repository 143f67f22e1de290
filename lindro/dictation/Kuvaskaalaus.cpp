/*
 * Places the pictures in a top and a bottom row, with any that are left over in pairs down the
 * sides. SkaalaaKuvat refuses a bad count, takes the split from Muoto, derives one common side and
 * the gaps, and fills in the rectangles. The free rectangle is read off the finished pictures by
 * index, so it depends on the order in which they were placed.
 */
#include "lindro/dictation/Kuvaskaalaus.h"

#include "platform/runtime/messagebox.h"

#include <QString>
#include <cmath>

namespace lindro::mSanelu {

namespace {

// Halves to the even neighbour, as the runtime rounds.
std::int32_t Pyöristä(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// Pictures in the top row, in the bottom row and at the sides.
struct Rengas {
  int A = 0, B = 0, C = 0;
};

// From 13 pictures on, the rows are chosen so that an even number is left for the sides: 13 splits
// into 6, 5 and 2, and 21 into 8, 7 and 6. The top row has as many as the bottom one or one more.
Rengas Muoto(int n) {
  if (n <= 12) return n % 2 == 0 ? Rengas{n / 2, n / 2, 0} : Rengas{(n + 1) / 2, (n - 1) / 2, 0};
  Rengas r;
  if (n <= 16) {
    r.A = 6;
    r.B = n % 2 == 0 ? 6 : 5;
  } else if (n <= 20) {
    r.A = 7;
    r.B = n % 2 == 0 ? 7 : 6;
  } else if (n == 21) {
    r.A = 8;
    r.B = 7;
  } else if (n == 22) {
    r.A = 8;
    r.B = 8;
  } else {
    r.A = 9;
    r.B = n % 2 == 0 ? 9 : 8;
  }
  r.C = n - r.A - r.B;
  return r;
}

}  // namespace

bool SkaalaaKuvat(std::vector<KuvaSuorakulmio>& kuvat, KuvaSuorakulmio& vapaa, std::int16_t n, std::int32_t W,
                  std::int32_t H) {
  // Done before the count is checked, so a refused call also leaves zero rectangles and nothing
  // from earlier.
  kuvat.assign(n >= 0 ? static_cast<std::size_t>(n) + 1 : 1u, KuvaSuorakulmio{});
  vapaa = {};
  if (n < 1 || n > 26) {
    platform::MsgBox(QStringLiteral("Skaalattavien uvien määrä ") + QString::number(n) +
                         QStringLiteral(". Funktio 'SkaalaaKuvat' voi skaalata vain 1-26 kuvaa. Skaalausta ei suoriteta"),
                     platform::msgbox::OkOnly);
    return false;
  }
  const std::int32_t m = Pyöristä(W / 40.0);
  const std::int32_t h = Pyöristä(H / 4.0);
  const Rengas r = Muoto(n);
  const int k = r.C / 2;
  // Each picture gets its column's width divided by 1.4, but at most a quarter of the height.
  // Eight pictures on 6000 by 2000 would get 1071 and are cut to 500.
  std::int32_t s = Pyöristä(double(W) / r.A / 1.4);
  if (s > h) s = h;
  const std::int32_t gA = Pyöristä(double(W - r.A * s) / (r.A + 1));
  const std::int32_t gB = Pyöristä(double(W - r.B * s) / (r.B + 1));
  const std::int32_t gV = Pyöristä(double(H - 2 * s - 2 * m - k * s) / (k + 1));

  int ylä = 0, ala = 0;
  for (int i = 0; i < r.A + r.B; ++i) {
    KuvaSuorakulmio& q = kuvat[static_cast<std::size_t>(i)];
    q.Width = q.Height = s;
    // Even indices go to the top and odd ones to the bottom, which fills both rows exactly because
    // A is B or B + 1.
    if (i % 2 == 0) {
      q.Left = gA + ylä++ * (s + gA);
      q.Top = m;
    } else {
      q.Left = gB + ala++ * (s + gB);
      q.Top = H - s - m;
    }
  }
  for (int i = r.A + r.B; i < n; ++i) {
    const int pari = (i - r.A - r.B) / 2;
    KuvaSuorakulmio& q = kuvat[static_cast<std::size_t>(i)];
    q.Width = q.Height = s;
    q.Left = (i - r.A - r.B) % 2 == 0 ? gA : W - gA - s;
    q.Top = m + s + gV + pari * (s + gV);
  }

  const auto oikea = [&](int i) { return kuvat[static_cast<std::size_t>(i)].Left + kuvat[static_cast<std::size_t>(i)].Width; };
  if (r.C == 0) {
    vapaa.Left = kuvat[0].Left;
    vapaa.Top = kuvat[0].Top + s + m;
    vapaa.Width = oikea(n - 1) - vapaa.Left;
    vapaa.Height = kuvat[1].Top - m - vapaa.Top;
  } else if (r.C == 2) {
    vapaa.Left = kuvat[2].Left;
    vapaa.Top = kuvat[0].Top + s + m;
    // Index A + B - 3 is the next to last picture of a row, so the area stays clear of the outer
    // columns, where the side pictures are.
    vapaa.Width = oikea(r.A + r.B - 3) - vapaa.Left;
    vapaa.Height = kuvat[1].Top - m - vapaa.Top;
  } else {
    vapaa.Left = kuvat[2].Left;
    vapaa.Top = kuvat[static_cast<std::size_t>(r.A + r.B)].Top;
    vapaa.Width = oikea(r.A + r.B - 3) - 1 - vapaa.Left;
    const KuvaSuorakulmio& viimeinen = kuvat[static_cast<std::size_t>(n - 1)];
    vapaa.Height = viimeinen.Top + viimeinen.Height - vapaa.Top;
  }
  return true;
}

}  // namespace lindro::mSanelu
