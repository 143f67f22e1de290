#include "engine/toolbar/mRegion.h"

#include "engine/shell/mYleinen.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"

namespace mRegion {

namespace {

constexpr int Pikselit = 3;

// A line's two numbers; nothing when it does not split into exactly two
// parts at "A" or a number does not fit 32 bits.
std::optional<QPoint> Pistepari(const QString& rivi) {
  QStringList osat;
  mYleinen::Jaa_osiin(rivi, osat, QStringLiteral("A"));
  if (osat.size() != 2) return std::nullopt;
  try {
    return QPoint(platform::vb::CLng(platform::vb::Val(osat.at(0))), platform::vb::CLng(platform::vb::Val(osat.at(1))));
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

// Puts the scale mode back however the call ends.
class Mittakaavan_palautus {
public:
  explicit Mittakaavan_palautus(Muotoiltava_ikkuna& ikkuna) : ikkuna_(ikkuna), alkuperäinen_(ikkuna.ScaleMode()) {
    ikkuna_.setScaleMode(Pikselit);
  }
  ~Mittakaavan_palautus() { ikkuna_.setScaleMode(alkuperäinen_); }

private:
  Muotoiltava_ikkuna& ikkuna_;
  int alkuperäinen_;
};

}  // namespace

std::optional<QPolygon> Skaalaa_kulmat(const QStringList& rivit, double leveys, double korkeus) {
  if (rivit.size() < 2) return std::nullopt;
  const auto viite = Pistepari(rivit.at(0));
  // A reference size of 0 would divide by zero: such a file shapes nothing.
  if (!viite || viite->x() == 0 || viite->y() == 0) return std::nullopt;
  QPolygon kulmat;
  for (qsizetype i = 1; i < rivit.size(); ++i) {
    const auto piste = Pistepari(rivit.at(i));
    if (!piste) continue;
    try {
      kulmat << QPoint(platform::vb::CLng(leveys * piste->x() / viite->x()),
                       platform::vb::CLng(korkeus * piste->y() / viite->y()));
    } catch (const platform::RuntimeError&) {
      // Beyond 32 bits after scaling: not a corner of any window.
    }
  }
  // A shape's corners lie on or near its window. One farther out than the
  // window's own size is a damaged file, and the region of such a polygon
  // costs time with the square of its height (minutes for a few corners).
  const QRect lähellä(QPoint(qRound(-leveys), qRound(-korkeus)), QPoint(qRound(2 * leveys), qRound(2 * korkeus)));
  for (const QPoint& kulma : kulmat)
    if (!lähellä.contains(kulma)) return std::nullopt;
  return kulmat;
}

std::optional<platform::Region> Aseta_ikkunan_muoto(Muotoiltava_ikkuna& ikkuna, const QString& nimi,
                                                    const QString& pistetiedosto) {
  Mittakaavan_palautus palautus(ikkuna);
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 0, pistetiedosto, QString());
  const double leveys = ikkuna.Width() / ikkuna.TwipsPerPixelX();
  const double korkeus = ikkuna.Height() / ikkuna.TwipsPerPixelY();
  const auto kulmat = Skaalaa_kulmat(rivit, leveys, korkeus);
  if (!kulmat || pistetiedosto.endsWith(QStringLiteral(".inv"))) return std::nullopt;
  const platform::Region alue = platform::Region::polygon(*kulmat, Qt::WindingFill);
  ikkuna.Aseta_alue(alue);
  return alue;
}

}  // namespace mRegion
