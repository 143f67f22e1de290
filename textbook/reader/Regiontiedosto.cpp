/*
 * Turns the text of a region file into a window region: Lue parses it into a reference size and
 * points, Skaalaa stretches the points to the target, and Alue builds the polygon or cuts it from
 * a rectangle.
 */
#include "textbook/reader/Regiontiedosto.h"

#include "platform/text/vbnumbers.h"

#include <QStringList>
#include <cmath>

namespace Regiontiedosto {

namespace {

// Halves go to the even neighbour in the default rounding mode: 12.5 gives 12, 13.5 gives 14.
int Kokonainen(double luku) { return static_cast<int>(std::nearbyint(luku)); }

}  // namespace

std::optional<Muoto> Lue(const QString& teksti) {
  if (teksti.isEmpty()) return std::nullopt;
  const QStringList rivit = teksti.split(QChar(10));
  const QStringList koko = rivit.first().split(u',');
  if (koko.size() < 2) return std::nullopt;
  Muoto m;
  m.Leveys = platform::vb::Val(koko[0]);
  m.Korkeus = Kokonainen(platform::vb::Val(koko[1]));
  // A shape drawn on nothing cannot be stretched.
  if (!(Kokonainen(m.Leveys) > 0) || m.Korkeus <= 0) return std::nullopt;
  for (int i = 1; i < rivit.size() && m.Pisteet.size() < Pisteitä_enintään; ++i) {
    const QStringList kentät = rivit[i].split(u',');
    // Blank lines and lines like "1,2,3" are skipped without failing the file.
    if (kentät.size() != 2) continue;
    m.Pisteet << QPoint(Kokonainen(platform::vb::Val(kentät[0])), Kokonainen(platform::vb::Val(kentät[1])));
  }
  return m;
}

QPolygon Skaalaa(const Muoto& muoto, double w, double h) {
  QPolygon tulos;
  // Lue has checked that the rounded width is above 0, so the division below holds.
  const double rw = std::nearbyint(muoto.Leveys);
  for (const QPoint& p : muoto.Pisteet)
    tulos << QPoint(Kokonainen(p.x() * w / rw), Kokonainen(p.y() * h / muoto.Korkeus));
  return tulos;
}

bool On_käänteinen(const QString& tiedostonimi) { return tiedostonimi.endsWith(u".inv"); }

platform::Region Alue(const Muoto& muoto, const QString& tiedostonimi, double w, double h, int sisä_w, int sisä_h) {
  const QPolygon pisteet = Skaalaa(muoto, w, h);
  if (!On_käänteinen(tiedostonimi)) return platform::Region::polygon(pisteet, Qt::WindingFill);
  // The rectangle uses the inner size, while the polygon was stretched to w x h.
  platform::Region alue = platform::Region::rectangle(0, 0, sisä_w, sisä_h);
  return platform::Region::combine(alue, platform::Region::polygon(pisteet, Qt::OddEvenFill), platform::RegionCombine::Diff);
}

}  // namespace Regiontiedosto
