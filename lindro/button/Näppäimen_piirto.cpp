/*
 * Paints a button's shaded frame and its progress bar straight into a bitmap, in whole pixels. The
 * frame goes to straight lines for angles on an axis and otherwise to a walk of small squares, row
 * after row, from a dark starting corner. Both lighten one set of colour components as they go, so
 * the drawing order makes the shading. The bar first turns fractions of the picture into pixel
 * measures and then paints its parts over each other in a fixed order.
 */
#include "lindro/button/Näppäimen_piirto.h"

#include "platform/text/vbnumbers.h"

#include <QPainter>
#include <cmath>

namespace Näppäimen_piirto {

namespace vb = platform::vb;

namespace {

struct Komponentit {
  std::int32_t r, g, b;
};

// Splits &H00BBGGRR into numbers that the shading can raise step by step. 0x00C000 gives 0, 192,
// 0. Masking the low byte makes the division by 256 exact, so rounding cannot lift green. A
// negative value can give negative red and green, which Väriksi clamps.
Komponentit Osat(std::int32_t väri) {
  return {väri % 256, vb::CLng(static_cast<double>(väri & ~0xFF) / 256) % 256, (väri >> 16) & 0xFF};
}

QColor Väriksi(const Komponentit& k) {
  return QColor(std::clamp(k.r, 0, 255), std::clamp(k.g, 0, 255), std::clamp(k.b, 0, 255));
}

// A rectangle as the system fills it with a pen and brush of one colour:
// right and bottom edges outside.
void Suorakulmio(QPainter& p, double l, double t, double r, double b, const QColor& väri) {
  // Sorting the corners lets a caller give them in either order. A QRect made of two points
  // includes both, hence the -1: x from 3 to 8 fills 3 to 7, and equal edges fill nothing.
  const int x1 = vb::CLng(l), y1 = vb::CLng(t), x2 = vb::CLng(r), y2 = vb::CLng(b);
  p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)),
             väri);
}

void Viiva(QPainter& p, double x1, double y1, double x2, double y2) {
  p.drawLine(QPointF(vb::CLng(x1), vb::CLng(y1)), QPointF(vb::CLng(x2), vb::CLng(y2)));
}

}  // namespace

QColor Väri(std::int32_t arvo) { return QColor(arvo & 0xFF, (arvo >> 8) & 0xFF, (arvo >> 16) & 0xFF); }

// An angle in 0..359 stays there: 45 becomes 225 and 200 becomes 20.
std::int32_t Näytettävä_kulma(std::int32_t kulma, bool käännetty) {
  if (!käännetty) return kulma;
  return kulma > 179 ? kulma - 180 : kulma + 180;
}

double Neliön_koko(std::int32_t A) {
  if (A <= 0 || A >= 360 || A % 90 == 0) return 0;
  // Degrees to the nearer of 0 and 180, so squares grow towards the horizontal: 45 and 135 both
  // give 250 / 45 + 1, about 6.6, while 1 gives 251. The test above keeps this divisor from being
  // zero.
  const double ap = A < 90 ? A : A < 180 ? 180 - A : A < 270 ? A - 180 : 360 - A;
  return 250.0 / ap + 1;
}

void Piirrä_suora_varjostus(platform::Bitmap& kuva, std::int16_t suunta, std::int32_t väri, double tx, double ty) {
  if (kuva.isEmpty()) return;
  const double W = kuva.width(), H = kuva.height();
  // The step is a 2000th of the side in twips, so the number of lines depends on the twips per
  // pixel and not on the picture: at 15, about 134 lines. A height of 100 then gives 0.75 pixels,
  // and the pen is wider than the step to leave no gaps. A zero step would loop forever.
  const double askel = (suunta == 1 || suunta == 3) ? H * ty / 2000 : W * tx / 2000;
  if (askel <= 0) return;
  Komponentit k = Osat(väri);
  QPainter p(&kuva.image());
  auto viiva = [&](double x1, double y1, double x2, double y2) {
    p.setPen(QPen(Väriksi(k), vb::CLng(askel + 1), Qt::SolidLine, Qt::FlatCap));
    Viiva(p, x1, y1, x2, y2);
    // Each line moves the colour a 60th of the way to 255: 0 becomes 4, then 8. Rounding stops the
    // rise at 226, so a dark component never reaches full white.
    for (std::int32_t* c : {&k.r, &k.g, &k.b}) *c = vb::CLng((255.0 - *c) / 60 + *c);
  };
  switch (suunta) {
    case 1: for (double y = 0; y <= H; y += askel) viiva(0, y, W, y); break;
    case 2: for (double x = W; x >= -1; x -= askel) viiva(x, 0, x, H); break;
    case 3: for (double y = H; y >= -1; y -= askel) viiva(-1, y, W, y); break;
    case 4: for (double x = -1; x <= W + 1; x += askel) viiva(x, 0, x, H); break;
    default: break;
  }
}

void Piirrä_varjostettu_kehys(platform::Bitmap& kuva, std::int32_t A, std::int32_t väri, double tx, double ty) {
  if (kuva.isEmpty() || A < 0 || A > 359) return;
  if (A % 90 == 0) {
    Piirrä_suora_varjostus(kuva, static_cast<std::int16_t>(A / 90 + 1), väri, tx, ty);
    return;
  }
  const double W = kuva.width(), H = kuva.height();
  const double s = Neliön_koko(A);
  // The angle within its quadrant, 1 to 89, which keeps t above zero for the divisions by it
  // below.
  const double B = A < 90 ? A : A < 180 ? A - 90 : A < 270 ? A - 180 : A - 270;
  const double t = std::tan(B * 3.14 / 180);
  double x0, y0;
  // The dark corner by quadrant: top right, bottom right, bottom left, top left.
  if (A < 90) x0 = W - s, y0 = 0;
  else if (A < 180) x0 = W - s, y0 = H - s;
  else if (A < 270) x0 = 0, y0 = H - s;
  else x0 = 0, y0 = 0;
  x0 = vb::CLng(x0);
  y0 = vb::CLng(y0);
  double x = x0, y = y0;
  Komponentit k = Osat(väri);
  QPainter p(&kuva.image());
  // One axis moves by a whole square and the other by at most that, so squares in a row touch or
  // overlap. At 30 degrees s is 9.33 and t about 0.577: 9.33 right and 5.4 down.
  auto askel = [&](double px, double py, double& nx, double& ny) {
    if (A <= 45) nx = px + s, ny = py + t * s;
    else if (A < 90) nx = px + s / t, ny = py + s;
    else if (A <= 135) nx = px + t * s, ny = py - s;
    else if (A < 180) nx = px + s, ny = py - s / t;
    else if (A <= 225) nx = px - s, ny = py - t * s;
    else if (A < 270) nx = px - s / t, ny = py - s;
    else if (A <= 315) nx = px - t * s, ny = py + s;
    else nx = px - s, ny = py + s / t;
  };
  auto poistuu = [&](double nx, double ny) {
    if (A <= 45) return nx > W - 4 || ny > H;
    if (A < 90) return nx > W || ny > H;
    if (A <= 135) return nx > W || ny + s < 0;
    if (A < 180) return nx + s > W || ny + s < 0;
    if (A < 270) return nx + s < 0 || ny + s < 0;
    return nx + s < 0 || ny > H;
  };
  // The walk ends by the stop test; the bound only guards a degenerate
  // picture against looping.
  for (long kierros = 0; kierros < 4'000'000; ++kierros) {
    if (A < 90 ? (y >= H && x <= 0) : A < 270 ? y <= -s : y >= H + s) break;
    Suorakulmio(p, x, y, x + s, y + s, Väriksi(k));
    double nx, ny;
    askel(x, y, nx, ny);
    if (poistuu(nx, ny)) {
      // The next row starts one square further along the edge. Once that lies outside the picture,
      // it is stepped along the angle instead, which moves the row starts up or down the side.
      const double rx = A < 180 ? x0 - s : x0 + s, ry = y0;
      if (A < 180 ? rx + s < 0 : rx > W) askel(rx, ry, nx, ny);
      else nx = rx, ny = ry;
      x0 = vb::CLng(nx);
      y0 = vb::CLng(ny);
      // Changes once per row, so a row has one colour. Larger pictures have more rows and lighten
      // more slowly: a 0 becomes 17 when H + W is 250, but 4 when it is 1000. In very small
      // pictures this can pass 255, which Väriksi clamps.
      for (std::int32_t* c : {&k.r, &k.g, &k.b}) *c = vb::CLng((255.0 - *c) / 30 / ((H + W) / 500) + *c);
    }
    x = vb::CLng(nx);
    y = vb::CLng(ny);
  }
}

Palkin_mitat Palkin_mitat_laske(const Palkin_asetukset& a, double Iw, double Ih, double tx, double ty) {
  Palkin_mitat m;
  // Thickness comes from the height and length from the width, in both directions. A 3000 by 3000
  // twip picture at 15 twips per pixel gives, by default, L 22, T 150, a 30, b 170, c 3 and n 161,
  // which is b - 2c - 2.8 rounded.
  m.L = vb::CLng(Iw * a.Vasen / tx);
  m.T = vb::CLng(Ih * a.Ylä / ty);
  m.a = vb::CLng(Ih * a.Paksuus / ty);
  m.b = vb::CLng(Iw * a.Pituus / tx);
  m.c = vb::CLng(m.a / 9.0);
  if (a.Suunta == 1) m.n = vb::CLng((m.L + m.b - m.c - 1.4) - (m.L + m.c + 1.4));
  else m.n = vb::CLng((m.T + m.b - m.c - 1.4) - (m.T + m.c + 1.4));
  return m;
}

void Piirrä_palkki(platform::Bitmap& kuva, const Palkin_asetukset& asetukset, double Iw, double Ih, double tx,
                   double ty) {
  if (kuva.isEmpty()) return;
  const Palkin_mitat m = Palkin_mitat_laske(asetukset, Iw, Ih, tx, ty);
  const double L = m.L, T = m.T, a = m.a, b = m.b, c = m.c;
  const double V = asetukset.Arvo;
  // Arvo is a percentage; dividing by 100 where it is used keeps the fraction: 50 with n 161 gives
  // 8050, so 80.5 pixels.
  const std::int32_t Vn = static_cast<std::int32_t>(V) * m.n;
  const QColor harmaa(207, 207, 207);
  QPainter p(&kuva.image());
  auto murtoviiva = [&](const QColor& väri, std::initializer_list<QPointF> pisteet) {
    p.setPen(QPen(väri, 1));
    const QPointF* edellinen = nullptr;
    for (const QPointF& piste : pisteet) {
      if (edellinen) Viiva(p, edellinen->x(), edellinen->y(), piste.x(), piste.y());
      edellinen = &piste;
    }
  };
  auto r = [](double v) { return static_cast<double>(vb::CLng(v)); };
  if (asetukset.Suunta == 1) {
    Suorakulmio(p, L, T, L + b, T + c, harmaa);
    Suorakulmio(p, L, T + c, L + c, T + a - c, harmaa);
    Suorakulmio(p, L, T + a - c, L + b - c, T + a, harmaa);
    Suorakulmio(p, L + b - c, T + c, L + b, T + a, harmaa);
    Suorakulmio(p, Vn / 100.0 + L + c + 1.4, T + c + 1.4, L + b - c - 1.4, T + a - c - 1.4, harmaa);
    murtoviiva(Qt::white, {{r(L - 1.4), r(T + a - 1.4)}, {r(L - 1.4), r(T - 1.4)}, {L + b, r(T - 1.4)}});
    murtoviiva(Qt::white, {{r(L + b - c - 1.4), T + c}, {r(L + b - c - 1.4), r(T + a - c - 1.4)},
                           {r(L + c - 1.4), r(T + a - c - 1.4)}});
    murtoviiva(Qt::black, {{L + b, r(T - 1.4)}, {L + b, T + a}, {r(L - 1.4), T + a}});
    murtoviiva(Qt::black, {{r(L + b - c - 2.1), T + c}, {L + c, T + c}, {L + c, r(T + a - c - 1.4)}});
    // The fill grows from the left and meets the grey rest at the same x.
    Suorakulmio(p, L + c + 1.4, T + c + 1.4, Vn / 100.0 + L + c + 1.4, T + a - c - 1.4, Väri(asetukset.Väri));
  } else {
    Suorakulmio(p, L, T, L + a, T + c, harmaa);
    Suorakulmio(p, L, T + c, L + c, T + b - c, harmaa);
    Suorakulmio(p, L + a - c, T + c, L + a, T + b - c, harmaa);
    Suorakulmio(p, L, T + b - c, L + a, T + b, harmaa);
    Suorakulmio(p, L + c + 1.4, T + c + 1.4, L + a - c - 1.4, m.n - Vn / 100.0 + T + c + 2.8, harmaa);
    murtoviiva(Qt::white, {{r(L - 1.4), T}, {r(L - 1.4), T + b}, {L + a, T + b}});
    murtoviiva(Qt::white, {{L + c, T + c}, {r(L + a - c - 1.4), T + c}, {r(L + a - c - 1.4), T + b - c}});
    murtoviiva(Qt::black, {{r(L - 1.4), r(T - 1.4)}, {L + a, r(T - 1.4)}, {L + a, r(T + b + 1.4)}});
    murtoviiva(Qt::black, {{L + c, r(T + c + 1.4)}, {L + c, r(T + b - c - 1.4)},
                           {r(L + a - c - 1.4), r(T + b - c - 1.4)}});
    // The fill grows from the bottom and must come last: the grey rest reaches about a pixel below
    // its top edge.
    Suorakulmio(p, L + c + 1.4, T + b - c - 1.4 - Vn / 100.0, L + a - c - 1.4, T + b - c - 1.4, Väri(asetukset.Väri));
  }
}

}  // namespace Näppäimen_piirto
