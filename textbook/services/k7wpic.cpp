#include "textbook/services/k7wpic.h"

#include "platform/drawing/picturedecode.h"
#include "platform/drawing/svgpicture.h"
#include "textbook/services/Leikepöytä.h"

namespace k7wpic {

namespace {

constexpr std::int32_t Onnistui = 0, Epäonnistui = 1;

std::int32_t Anna(const std::optional<platform::Bitmap>& kuva) {
  if (!kuva || kuva->isEmpty()) return Epäonnistui;
  Module2::Anna_luettu_kuva(*kuva);
  return Onnistui;
}

// A package entry ends with the first byte of the next one; an XML reader
// would refuse it after the root element, so the text ends at its last ">".
std::optional<platform::Bitmap> Piirrä_svg(const QByteArray& tavut) {
  const QByteArray svg = tavut.left(tavut.lastIndexOf('>') + 1);
  const QSize koko = platform::svgNaturalSize(svg);
  if (koko.isEmpty()) return std::nullopt;
  platform::Bitmap kuva(koko.width(), koko.height(), Qt::white);
  if (!platform::renderSvg(kuva, svg, QRectF(QPointF(0, 0), QSizeF(koko)))) return std::nullopt;
  return kuva;
}

bool On_jpeg(const QByteArray& tavut) { return tavut.startsWith("\xFF\xD8"); }

}  // namespace

std::int32_t hae_kuva(const QByteArray& tavut) {
  if (std::optional<platform::Bitmap> kuva = platform::decodePicture(tavut)) return Anna(kuva);
  return Anna(Piirrä_svg(tavut));
}

std::int32_t JPG2BMP(const QByteArray& tavut) {
  if (!On_jpeg(tavut)) return Epäonnistui;
  return Anna(platform::decodePicture(tavut));
}

}  // namespace k7wpic
