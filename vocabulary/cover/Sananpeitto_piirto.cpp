// The word cover's drawing: the striped columns, a text on a row, the
// speech bubble's font, and the cassette from its tape counter.
#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/startup/Sanatekstit.h"

#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"
#include "platform/text/vbnumbers.h"

#include <QPainter>

namespace {

// A half disc of the cassette's reels, outlined in `reuna` and filled.
void Piirrä_puolikiekko(platform::PictureBox& kasetti, double x, double y, double säde, bool oikea_puoli,
                        std::int32_t reuna, std::int32_t täyttö) {
  QImage& kuva = kasetti.drawingBitmap().image();
  // QPainter cannot paint on a null image, so a box with no bitmap yet is left as it is.
  if (kuva.isNull()) return;
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(platform::colorFromRgbValue(reuna));
  p.setBrush(platform::colorFromRgbValue(täyttö));
  const double px = platform::pixelsFromTwipsX(x), py = platform::pixelsFromTwipsY(y);
  const double rx = platform::pixelsFromTwipsX(säde), ry = platform::pixelsFromTwipsY(säde);
  // Angles anticlockwise from three o'clock: the right half runs from six
  // o'clock up to twelve, the left half from twelve down to six.
  p.drawPie(QRectF(px - rx, py - ry, 2 * rx, 2 * ry), (oikea_puoli ? 270 : 90) * 16, 180 * 16);
}

// Fill style and fill colour stay set on the box after the call, so a caller that goes on drawing
// unfilled shapes must set the style back itself.
void Piirrä_ympyrä(platform::PictureBox& kasetti, double x, double y, double säde, std::int32_t täyttö) {
  kasetti.setFillStyle(0);
  kasetti.setFillColor(täyttö);
  kasetti.Circle(x, y, säde, 0);
}

}  // namespace

// Painting the stripes covers whatever the column showed, so texts have to be written with
// Kirjoita_riville after this call.
void Sananpeitto::Piirrä_raidat(platform::PictureBox& sarake, std::int16_t rivejä) {
  sarake.setAutoRedraw(true);
  for (int i = 0; i < rivejä; ++i) {
    sarake.setForeColor(Raidan_väri(i));
    const double ylä = double(i) * Rivin_korkeus;
    // Each box is a full column height tall, and the next row paints over the part below its own
    // top. With three rows, row 0 colours everything, row 1 everything from one row height down,
    // and row 2 the rest, so no gap can open between stripes.
    sarake.Line(0, ylä, sarake.Width(), ylä + sarake.Height(), sarake.ForeColor(), 2);
  }
  Päivitä_hahmo_rivin_yllä(sarake, 0);
}

// The text goes on top of what the row already shows, without clearing it. Writing the same text
// again in another colour therefore recolours it in place, which is how a wrong row turns red and
// back.
void Sananpeitto::Kirjoita_riville(platform::PictureBox& sarake, std::int16_t rivi, const QString& teksti,
                                   std::int32_t väri) {
  sarake.setForeColor(väri);
  // A letter with dots above and one with a tail below measure the full line height, so the
  // baseline stays the same whatever letters the text has. With rows of 300 and a height of 200,
  // row 2 starts at 600 + 50 = 650.
  Testi_sana.setCaption(QStringLiteral("Äj"));
  Testi_sana.setFontName(sarake.Font().Name);
  Testi_sana.setFontSize(sarake.Font().Size);
  const double h = Testi_sana.Height();
  sarake.setCurrentX(0.03 * sarake.Width());
  sarake.setCurrentY(double(rivi) * Rivin_korkeus + (Rivin_korkeus - h) / 2);
  // Double spaces are cut out as pairs, not narrowed to one: three spaces leave one, four leave
  // none. The search goes on from the same place, because the rest of a longer run has moved
  // there.
  QString t = teksti;
  for (qsizetype kohta = t.indexOf(QStringLiteral("  ")); kohta >= 0; kohta = t.indexOf(QStringLiteral("  "), kohta))
    t.remove(kohta, 2);
  sarake.Print(t);
  Päivitä_hahmo_rivin_yllä(sarake, rivi);
}

// Sizes are tried from 48 points down on the helper label Apu until the text wraps into the
// label's box. The label is hidden here and not shown again, so showing it is up to the caller.
void Sananpeitto::Sovita_tekstin_koko(platform::Label& teksti) {
  teksti.setVisible(false);
  const QString T = teksti.Caption();
  const double W = teksti.Width();
  const std::int32_t H = platform::vb::CLng(teksti.Height());
  Apu.setFontName(teksti.Font().Name);
  // Apu holds the line being filled. A word that makes it too wide starts a new line, and the
  // height allowed per line shrinks to match. An empty text skips the loop and fits at 48.
  const auto mahtuu = [&](std::int16_t koko) {
    Apu.setFontSize(koko);
    Apu.setCaption(QString());
    int rivi = 1;
    std::int32_t raja = H;
    for (qsizetype kohta = 0; kohta < T.size();) {
      if (Apu.Height() > H) return false;
      const qsizetype väli = T.indexOf(u' ', kohta);
      // The word keeps its trailing space, so adding its length moves straight to the next word:
      // in "kissa ja", the first word is six characters and the next starts at 6.
      const QString sana = väli < 0 ? T.mid(kohta) : T.mid(kohta, väli - kohta + 1);
      Apu.setCaption(Apu.Caption() + sana);
      if (Apu.Height() > raja && Apu.Width() > W) return false;
      if (Apu.Width() > W) {
        if (rivi >= 4) return false;
        // The box is shared out equally among the lines: a height of 1200 allows 1200, 600, 400
        // and then 300 per line. A fifth line is refused.
        raja = H / (rivi + 1);
        if (Apu.Height() > raja) return false;
        ++rivi;
        Apu.setCaption(sana);
      }
      kohta += sana.size();
    }
    return true;
  };
  // The step-down has no floor of its own; a text that fits nowhere keeps
  // 1 point.
  std::int16_t koko = 48;
  while (koko > 1 && !mahtuu(koko)) koko = std::max<std::int16_t>(YLEISET::Pienennä_fonttikokoa(koko), 1);
  teksti.setFontSize(koko);
}

// The scroll bar's value is the tape position, and the whole cassette is repainted from it, back
// to front. Each later shape covers part of the earlier ones, so the order of the calls matters.
void Sananpeitto::Vierityspalkki_Change() {
  auto& k = Kasetti;
  const bool näkyi = k.Visible();
  k.setVisible(false);
  const double W = k.Width(), H = k.Height();
  // A maximum of at least 1 keeps the reel sizes below from dividing by zero.
  const double M = std::max(Vierityspalkki.Max(), 1), V = Vierityspalkki.Value();
  k.setDrawWidth(1);
  k.Line(0.2 * W, 0.3 * H, 0.8 * W, 0.7 * H, 0xC0C0C0, 2);
  // What leaves the left reel lands on the right one. With M at 200, the left radius is 0.30 H at
  // V = 1 and about 0.05 H at V = 200, while the right one grows the other way.
  Piirrä_puolikiekko(k, 0.3 * W, 0.5 * H, H * (M + 1 - V) / M / 4 + 0.05 * H, true, 0, 0);
  Piirrä_puolikiekko(k, 0.7 * W, 0.5 * H, H * V / M / 4 + 0.05 * H, false, 0, 0);
  Piirrä_puolikiekko(k, 0.3 * W, 0.5 * H, 0.05 * H, true, 0xFFFFFF, 0xC0C0C0);
  Piirrä_puolikiekko(k, 0.7 * W, 0.5 * H, 0.05 * H, false, 0xFFFFFF, 0xC0C0C0);
  // Four grey boxes leave a window from 0.3 to 0.7 of the width and 0.4 to 0.6 of the height. They
  // hide the reels outside it, so they must come after them.
  k.Line(0, 0, W, 0.4 * H, 0x808080, 2);
  k.Line(0, 0, 0.3 * W, H, 0x808080, 2);
  k.Line(0, 0.6 * H, W, H, 0x808080, 2);
  k.Line(0.7 * W, 0, W, H, 0x808080, 2);
  k.setDrawWidth(2);
  k.Line(0.1 * W, 0, 0.2 * W, 0.2 * H, 0);
  k.Line(0.2 * W, 0.2 * H, 0.8 * W, 0.2 * H, 0);
  k.Line(0.8 * W, 0.2 * H, 0.9 * W, 0, 0);
  k.setDrawWidth(1);
  for (double x : {0.40, 0.45, 0.50, 0.55, 0.60}) k.Line(x * W, 0.46 * H, x * W, 0.54 * H, 0xE0FFFF);
  Piirrä_ympyrä(k, 0.2 * W, 0.05 * H, 0.03 * H, 0xC0C0C0);
  Piirrä_ympyrä(k, 0.8 * W, 0.05 * H, 0.03 * H, 0xC0C0C0);
  for (const auto& [x, y] : {std::pair{0.02, 0.05}, {0.96, 0.05}, {0.02, 0.95}, {0.96, 0.95}})
    Piirrä_ympyrä(k, x * W, y * H, 0.02 * H, 0);
  // Undoes the solid fill that Piirrä_ympyrä left on the box.
  k.setFillStyle(1);
  k.Line(0.1 * W, 0.7 * H, 0.9 * W, 0.9 * H, 0xFFFFFF, 2);
  k.setCurrentX(0.12 * W);
  k.setCurrentY(0.7 * H + Kasettitekstin_siirto);
  // The tag is both the text on the label and the play mode that Kuunteluvastaus compares, so
  // changing its wording changes the logic too.
  k.Print(k.Tag());
  // Shown again if it was visible before or if listening is on. Once the mode has been cleared at
  // the end, a hidden cassette stays hidden.
  k.setVisible(näkyi || Tehtävätapa == Kuuntelu);
  k.Refresh();
}
