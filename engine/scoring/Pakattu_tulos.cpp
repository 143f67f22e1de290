/*
 * Writes a stored exercise result as decimal text, takes the three part codes out of that text,
 * and builds a packed value again from codes. Averaging and choosing the better result both test
 * first whether a value is packed, by taking it apart and rebuilding it. Values that fail the test
 * are handled as plain totals.
 */
#include "engine/scoring/Pakattu_tulos.h"

#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QRegularExpression>

namespace Pakattu_tulos {

QString Teksti(double arvo) {
  if (arvo == 0) return QStringLiteral("0.0000000001");
  return platform::vb::Trim(platform::vb::CStrDouble(arvo).replace(u',', u'.'));
}

Osat Jaa(const QString& teksti) {
  Osat p;
  const int piste = platform::vb::InStr(teksti, QStringLiteral("."));
  if (piste == 0) {
    p.Alku = teksti;
    return p;
  }
  p.Alku = platform::vb::Left(teksti, piste - 1);
  for (int i = 0; i < 3; ++i) p.Koodit[static_cast<std::size_t>(i)] = platform::vb::Mid(teksti, piste + 1 + 3 * i, 3);
  return p;
}

double Koodin_arvo(const QString& koodi) {
  if (koodi == QStringLiteral("100")) return 100.0;
  return platform::vb::Val(koodi) / 10.0;
}

double Koota(const std::array<QString, 3>& koodit) {
  int tehdyt = 0;
  double summa = 0;
  for (const QString& koodi : koodit) {
    const double arvo = Koodin_arvo(koodi);
    if (arvo > 0) {
      ++tehdyt;
      summa += arvo;
    }
  }
  const std::int32_t keskiarvo = tehdyt == 0 ? 0 : platform::vb::CLng(summa / tehdyt);
  // The final 1 protects trailing zeros of the third code: 950, 950, 950 give 95.9509509501, while
  // without it the number would be written 95.95095095 and the last code read as "95".
  return (QString::number(keskiarvo) + u'.' + koodit[0] + koodit[1] + koodit[2] + u'1').toDouble();
}

namespace {

// A packed value: three whole codes and the final 1 after the point, and a
// head that is their mean; an ordinary total widened from 32 bits never
// writes so.
bool On_pakattu(double arvo) {
  static const QRegularExpression muoto(QStringLiteral("^\\d+\\.\\d{9}1$"));
  const QString teksti = Teksti(arvo);
  if (!muoto.match(teksti).hasMatch()) return false;
  // The shape alone is not enough: 96.9509509501 fits the pattern, but its codes rebuild to
  // 95.9509509501, so it stays a plain total.
  return Koota(Jaa(teksti).Koodit) == arvo;
}

}  // namespace

double Keskiarvoon(double arvo) {
  return On_pakattu(arvo) ? platform::vb::Val(Jaa(Teksti(arvo)).Alku) : arvo;
}

double Parempi(double a, double b) {
  if (b == 0 || a == b) return a;
  if (a == 0) return b;
  if (On_pakattu(a) && On_pakattu(b)) {
    Osat osat = Jaa(Teksti(a));
    const Osat toiset = Jaa(Teksti(b));
    for (std::size_t i = 0; i < osat.Koodit.size(); ++i)
      if (toiset.Koodit[i] > osat.Koodit[i]) osat.Koodit[i] = toiset.Koodit[i];
    return Koota(osat.Koodit);
  }
  // Compared at 32 bits, so totals that differ only beyond float precision tie and keep `a`.
  return static_cast<float>(a) < static_cast<float>(b) ? b : a;
}

}  // namespace Pakattu_tulos
