/*
 * Edits the shared decoded picture, mKuvaPaketti::Kuvapuskuri, in place and draws it into a
 * target. The effects build on each other in call order, because each one reads the bytes the
 * previous one left; Piirrä_kuva then copies the result out. Every pass opens the buffer anew
 * through Avaa and does nothing when the header and pixels do not fit together. The picture-name
 * list and the tiling are separate jobs that do not use these passes.
 */
#include "engine/toolbar/forms/mKuvaKäsittely.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QtEndian>
#include <cmath>

namespace mKuvaKäsittely {

namespace vb = platform::vb;

namespace {

// A view into Kuvapuskuri, not a copy: pikselit is valid only while that array is neither replaced
// nor resized. rivi is the length of a stored row in bytes, fill bytes included.
struct Puskuri {
  std::int32_t W = 0, H = 0, rivi = 0;
  unsigned char* pikselit = nullptr;
  std::int64_t koko = 0;
};

std::int32_t Kenttä(const QByteArray& tiedot, int paikka) {
  // A header that is too short reads as 0, which Avaa then rejects as a width or height.
  if (tiedot.size() < paikka + 4) return 0;
  return qFromLittleEndian<std::int32_t>(tiedot.constData() + paikka);
}

// The buffer as the passes see it; W = 0 when nothing usable is held.
Puskuri Avaa() {
  auto& k = mKuvaPaketti::Kuvapuskuri;
  Puskuri p;
  const std::int32_t W = Kenttä(k.Tiedot, 4), H = Kenttä(k.Tiedot, 8), S = Kenttä(k.Tiedot, 20);
  // Zero and negative dimensions are refused, and so is a pixel array shorter than the header
  // claims; the passes index without further checks and rely on this.
  if (W <= 0 || H <= 0 || S < static_cast<std::int64_t>(3) * W * H || k.Pikselit.size() < S) return p;
  p.W = W;
  p.H = H;
  // The fill bytes per row are worked out from the total size. For 101 x 3 pixels in 912 bytes,
  // 912 - 909 leaves 3 spare bytes, one per row, so a row is 304 bytes.
  p.rivi = 3 * W + static_cast<std::int32_t>((S - static_cast<std::int64_t>(3) * W * H) / H);
  p.pikselit = reinterpret_cast<unsigned char*>(k.Pikselit.data());
  p.koko = S;
  return p;
}

// Clamping after the conversion makes a result outside the byte range stop at 0 or 255 instead of
// wrapping round.
unsigned char Tavu(float arvo) { return static_cast<unsigned char>(std::clamp(vb::CLng(arvo), 0, 255)); }

// Calls muunna(c, x, y) for every channel of the rectangle.
template <class F>
void Käy_läpi(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, F muunna) {
  Puskuri p = Avaa();
  if (p.W == 0) return;
  if (x0 == -1) x0 = 0;
  if (y0 == -1) y0 = 0;
  if (x1 == -1) x1 = p.W - 1;
  // A bottom edge equal to the height is also taken as the last row.
  if (y1 == -1 || y1 == p.H) y1 = p.H - 1;
  // A rectangle that reaches outside the picture is cut to it, and one whose edges are reversed
  // runs no rounds at all.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, p.W - 1);
  y1 = std::min(y1, p.H - 1);
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x) {
      // Rows are stored bottom first, so row 0 of the caller is the last one in memory. Since x
      // stays below the width, the fill bytes are never touched.
      unsigned char* px = p.pikselit + static_cast<std::int64_t>(p.H - 1 - y) * p.rivi + 3 * x;
      for (int c = 0; c < 3; ++c) px[c] = muunna(px[c], x, y);
    }
}

// 20 becomes 0.2, while exactly 1 stays 1 and means full strength, not one percent.
float Vahvuus(float s) { return s > 1 ? s / 100 : s; }
// Strengths outside 0.001 to 100 make the plain passes do nothing; that includes zero and negative
// values.
bool Kelpaa(float s) { return s <= 100 && s >= 0.001f; }

// The share of d at one pixel, falling linearly to 0 at the opposite edge. With direction 1, d =
// 0.6 and columns 0 to 100 it gives 0.6 at column 0, 0.3 at 50 and 0 at 100. The two edges must
// differ, which Liukuvasti checks first; an unknown direction gives 0 and so no change.
float Liukuma(float d, std::int16_t suunta, std::int32_t x, std::int32_t y, std::int32_t x0, std::int32_t y0,
              std::int32_t x1, std::int32_t y1) {
  switch (suunta) {
    case 1: return d * static_cast<float>(x1 - x) / static_cast<float>(x1 - x0);
    case 2: return d * static_cast<float>(x - x0) / static_cast<float>(x1 - x0);
    case 3: return d * static_cast<float>(y1 - y) / static_cast<float>(y1 - y0);
    case 4: return d * static_cast<float>(y - y0) / static_cast<float>(y1 - y0);
    default: return 0;
  }
}

template <bool Vaalenna>
void Liukuvasti(float alku, float loppu, std::int16_t suunta, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                std::int32_t y1) {
  Puskuri p = Avaa();
  if (p.W == 0) return;
  // The -1 edges are resolved here as well as in Käy_läpi, because the slope needs the real span.
  // An edge beyond the picture is kept for the slope and cut only when the pixels are visited.
  const std::int32_t ex0 = x0 == -1 ? 0 : x0, ey0 = y0 == -1 ? 0 : y0;
  const std::int32_t ex1 = x1 == -1 ? p.W - 1 : x1, ey1 = (y1 == -1 || y1 == p.H) ? p.H - 1 : y1;
  // A fade across a single column or row would divide by zero.
  if ((suunta == 1 || suunta == 2) && ex1 == ex0) return;
  if ((suunta == 3 || suunta == 4) && ey1 == ey0) return;
  const float d = loppu - alku;
  Käy_läpi(ex0, ey0, ex1, ey1, [&](unsigned char c, std::int32_t x, std::int32_t y) {
    const float s = Liukuma(d, suunta, x, y, ex0, ey0, ex1, ey1);
    // Lightening moves a channel towards 255 by the share s of the remaining distance, darkening
    // towards 0: with s = 0.6, 100 becomes 193 or 40.
    return Vaalenna ? Tavu(c + s * (255.0f - c)) : Tavu(c - s * c);
  });
}

}  // namespace

void Vaalenna_alue(float voimakkuus, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  if (!Kelpaa(voimakkuus)) return;
  const float s = Vahvuus(voimakkuus);
  Käy_läpi(x0, y0, x1, y1, [s](unsigned char c, auto, auto) { return Tavu(c + s * (255.0f - c)); });
}

void Tummenna_alue(float voimakkuus, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  if (!Kelpaa(voimakkuus)) return;
  const float s = Vahvuus(voimakkuus);
  Käy_läpi(x0, y0, x1, y1, [s](unsigned char c, auto, auto) { return Tavu(c - s * c); });
}

void Vaalenna_liukuvasti(float alku, float loppu, std::int16_t suunta, std::int32_t x0, std::int32_t y0,
                         std::int32_t x1, std::int32_t y1) {
  Liukuvasti<true>(alku, loppu, suunta, x0, y0, x1, y1);
}

void Tummenna_liukuvasti(float alku, float loppu, std::int16_t suunta, std::int32_t x0, std::int32_t y0,
                         std::int32_t x1, std::int32_t y1) {
  Liukuvasti<false>(alku, loppu, suunta, x0, y0, x1, y1);
}

void Sävytä_alue(float alku, float leveys, float voimakkuus, std::int16_t pehmeät_reunat) {
  const Puskuri p = Avaa();
  if (p.W == 0) return;
  const double W = p.W;
  // Edges are inclusive, hence the - 1: for width 400, alku 0.25 and leveys 0.5 the band runs from
  // column 100 to 299.
  const double xs = alku * W, xe = alku * W + leveys * W - 1, w = xe - xs;
  auto r = [](double v) { return vb::CLng(v); };
  if (voimakkuus < 0) Tummenna_alue(-voimakkuus, r(xs), 0, r(xe), p.H - 1);
  else Vaalenna_alue(voimakkuus, r(xs), 0, r(xe), p.H - 1);
  if (pehmeät_reunat == 0) return;
  const std::int32_t H1 = p.H - 1;
  // Each fade works on the result of the one before, so their order affects the outcome. In the
  // 400-wide example w is 199: the lightening covers columns 100 to 150, the right-hand darkening
  // 259 to 299 and the left-hand one 100 to 120.
  Vaalenna_liukuvasti(0, 1, 1, r(xs), 0, r(xs + w / 4), H1);
  Tummenna_liukuvasti(0, 0.6f, 2, r(xs + 4 * w / 5), 0, r(xe), H1);
  Tummenna_liukuvasti(0, 0.6f, 1, r(xs), 0, r(xs + w / 10), H1);
  // The shadows beside the band are drawn only where their whole width, an eighth of w, fits
  // inside the picture; a band over the full width gets none.
  if (xs - w / 8 > 0) Tummenna_liukuvasti(0, 0.3f, 2, r(xs - w / 8), 0, r(xs), H1);
  if (xe + w / 8 < W) Tummenna_liukuvasti(0, 0.3f, 1, r(xe + 1), 0, r(xe + w / 8), H1);
}

namespace {

// The buffer as a picture, top row first.
std::optional<platform::Bitmap> Puskurin_kuva() {
  const Puskuri p = Avaa();
  if (p.W == 0) return std::nullopt;
  QImage kuva(p.W, p.H, QImage::Format_RGB32);
  for (std::int32_t y = 0; y < p.H; ++y) {
    const unsigned char* rivi = p.pikselit + static_cast<std::int64_t>(p.H - 1 - y) * p.rivi;
    auto* kohde = reinterpret_cast<QRgb*>(kuva.scanLine(y));
    // The buffer holds blue, green, red, so the channels are turned round here.
    for (std::int32_t x = 0; x < p.W; ++x) kohde[x] = qRgb(rivi[3 * x + 2], rivi[3 * x + 1], rivi[3 * x]);
  }
  return platform::Bitmap(kuva);
}

}  // namespace

void Piirrä_kuva(Kuvakohde& kohde) {
  const std::optional<platform::Bitmap> kuva = Puskurin_kuva();
  if (!kuva) return;
  switch (kohde.Laji()) {
    case Kohdelaji::Kuva: kohde.Aseta_kuva(*kuva); break;
    case Kohdelaji::Kuvaruutu: {
      // Scale mode 1 measures in twips and the surface in pixels: 3000 twips at 15 per pixel give
      // 200.
      const int l = vb::CLng(kohde.ScaleWidth() * (kohde.ScaleMode() == 1 ? 1 / kohde.TwipsPerPixelX() : 1));
      const int k = vb::CLng(kohde.ScaleHeight() * (kohde.ScaleMode() == 1 ? 1 / kohde.TwipsPerPixelY() : 1));
      kohde.Piirtopinta().stretchBlt(QRect(0, 0, l, k), *kuva, kuva->rect());
      break;
    }
    case Kohdelaji::Muistikuva: {
      platform::Bitmap& pinta = kohde.Piirtopinta();
      pinta.stretchBlt(pinta.rect(), *kuva, kuva->rect());
      break;
    }
  }
}

void Piirrä_kuva(platform::PictureBox& kohde) {
  Kuvaruutukohde k(kohde);
  Piirrä_kuva(k);
  kohde.Refresh();
}

// Lines with fewer than two parts, or whose number is missing or does not fit 16 bits, are
// skipped. Duplicate numbers are kept in file order, and the old list is replaced only after all
// lines are read.
void Lue_kuvanimirivit(const QStringList& rivit) {
  std::vector<KuvaNimiTietue> taulu;
  for (const QString& rivi : rivit) {
    QStringList osat;
    mYleinen::Jaa_osiin(vb::Trim(rivi), osat, QStringLiteral(";"));
    if (osat.size() < 2) continue;
    bool ok = false;
    const int numero = osat[0].trimmed().toInt(&ok);
    if (!ok || numero < -32768 || numero > 32767) continue;
    taulu.push_back({static_cast<std::int16_t>(numero), osat[1]});
  }
  Kuvanimet = std::move(taulu);
}

void Lue_kuvanimet() {
  mYleinen::Rivit rivit;
  mYleinen::Lue_aloitustiedoston_rivit(rivit, 1, mAsetukset::Kansiot.Data,
                                       mAsetukset::Tuotevakiot.Kielitunnus + QStringLiteral("kuv.qvd"));
  // Text after the last line break is not a line of the list.
  if (!rivit.isEmpty()) rivit.removeLast();
  Lue_kuvanimirivit(rivit);
}

bool Laatoita_tausta(platform::PictureBox& laatikko, std::int16_t& numero, QString& nimi) {
  mKuvaPaketti::Lataa_kuva_paketista(laatikko, mAsetukset::Kansiot.Kuvat + QStringLiteral("pin.kiz"), numero, nimi,
                                     mKuvaPaketti::tila::Jpeg, false);
  const auto koko = mKuvaPaketti::Viimeisin_kuvakoko;
  // Besides reporting a missing pattern, this keeps the loops below from stepping by zero and
  // never ending.
  if (koko.Leveys <= 0 || koko.Korkeus <= 0) return false;
  platform::Bitmap& pinta = laatikko.bitmap();
  // After the load the pattern lies in the top left corner of the box's surface, and the tiles are
  // taken from there.
  const platform::Bitmap laatta = pinta;
  const double tx = laatikko.ScaleMode() == 1 ? platform::TwipsPerPixelX() : 1;
  const double ty = laatikko.ScaleMode() == 1 ? platform::TwipsPerPixelY() : 1;
  const int W = vb::CLng(laatikko.ScaleWidth() / tx), H = vb::CLng(laatikko.ScaleHeight() / ty);
  // The last tile in each direction may hang over the edge: a 200-pixel box with 64-pixel tiles
  // gets them at 0, 64, 128 and 192.
  for (int y = 0; y <= H; y += koko.Korkeus)
    for (int x = 0; x <= W; x += koko.Leveys) pinta.bitBlt(x, y, koko.Leveys, koko.Korkeus, laatta, 0, 0);
  laatikko.Refresh();
  return true;
}

bool Laatoita_tausta(platform::PictureBox& laatikko, std::int16_t numero) {
  QString nimi;
  return Laatoita_tausta(laatikko, numero, nimi);
}

}  // namespace mKuvaKäsittely
