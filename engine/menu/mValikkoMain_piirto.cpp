// Painting of the menu boxes.
#include "engine/menu/mValikkoMain_piirto.h"

#include "engine/menu/Valikkoikkuna.h"
#include "engine/menu/mGrafiikka.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Rajattu_alkio.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "platform/drawing/canvas.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbcolor.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QPolygon>
#include <cmath>

namespace mValikkoMain {

namespace {

namespace vb = platform::vb;
using mGrafiikka::Sävy;

std::int32_t RGB(int r, int g, int b) { return mGrafiikka::Muodosta_väri(r, g, b); }
// Style colours are stored as decimal text. One that does not parse becomes 0, which is black.
std::int32_t Väri(const QString& teksti) { return teksti.toInt(); }
int Pyöristä(double arvo) { return static_cast<int>(vb::CLng(arvo)); }

// Rectangles from one corner up to, not including, the other, as the
// system fills them.
struct Pinta {
  platform::PictureBox& laatikko;
  void Täytä(double x1, double y1, double x2, double y2, std::int32_t väri) {
    // The corners are rounded before the test, so an area that shrinks to nothing draws nothing.
    // Line includes both of its corners, hence the - 1: from 0 to 2 fills pixels 0 and 1, and
    // adjoining areas do not overlap.
    const int a = Pyöristä(x1), b = Pyöristä(y1), c = Pyöristä(x2), d = Pyöristä(y2);
    if (c <= a || d <= b) return;
    laatikko.Line(a, b, c - 1, d - 1, väri, 2);
  }
  void Teksti(double x, double y, const QString& teksti, std::int32_t väri) {
    laatikko.setForeColor(väri);
    laatikko.setCurrentX(x);
    laatikko.setCurrentY(y);
    laatikko.Print(teksti);
  }
  void Keskitetty(double x, double y, const QString& teksti, std::int32_t väri) {
    // Here x is the middle of the text, not its left edge; the font must already be set, as the
    // width is measured with it.
    Teksti(x - std::round(laatikko.TextWidth(teksti)) / 2.0, y, teksti, väri);
  }
  void Kolmio(const QPolygon& kulmat, std::int32_t väri) {
    const QColor c = platform::colorFromRgbValue(väri);
    // Draws straight into the box's bitmap and not through the box's own methods, so the Refresh
    // after it is needed to bring the triangle to the screen.
    platform::Canvas(laatikko.drawingBitmap(), laatikko.surface().state()).polygon(kulmat, c, c);
    laatikko.Refresh();
  }
};

// One exercise is enough: Mitoita_sarake then reserves room for the type label in every row of the
// column.
bool Harjoituksia(int sarake) {
  for (int r = 1; r <= Solumäärä(sarake); ++r)
    if (const ValikkosoluTietue* s = Solu(sarake, r); s && s->On_harjoitus) return true;
  return false;
}

const HarjoitusKohtaTietue* Kurssirivi(const ValikkosoluTietue& solu) {
  const auto& indeksi = mHarjoitukset::Harjoitusindeksi;
  if (solu.Numero < 0 || static_cast<std::size_t>(solu.Numero) >= indeksi.size()) return nullptr;
  const std::int16_t rivi = indeksi[static_cast<std::size_t>(solu.Numero)];
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  return rivi >= 0 && static_cast<std::size_t>(rivi) < kohdat.size() ? &kohdat[static_cast<std::size_t>(rivi)] : nullptr;
}

QString Tyyppimerkki(const QString& tyyppinimi) {
  // A type name missing from the table gives an empty label, and the cell is then painted without
  // a letter.
  for (const TyyppitietoTietue& t : Harjoitustyyppitiedot)
    if (t.Tyyppinimi == tyyppinimi) return t.Valikkomerkki;
  return {};
}

bool Osatulos(const QString& tyyppinimi) {
  return tyyppinimi == QStringLiteral("Tarina") || tyyppinimi == QStringLiteral("Tripla") ||
         tyyppinimi == QStringLiteral("Dialogi");
}

// The pupil's result of the cell: a part's for the types made of parts.
double Tulos(const ValikkosoluTietue& solu, const HarjoitusKohtaTietue* kohta, int rivi) {
  // For these types the row in the box is passed as the part to look up.
  if (kohta && Osatulos(kohta->Tyyppinimi)) return mYleisetTolp::Hae_harjoituksen_tulos(solu.Numero, rivi);
  // An exercise number outside the table gives a null pointer, which counts as a result of 0.
  const double* tulos = Rajattu_alkio(mYleisetTolp::Oppilastulokset.Harjoitustulokset, solu.Numero);
  return tulos ? *tulos : 0.0;
}

// The label's top colour: white, or yellow for a second kind.
std::int32_t Merkin_väri(const HarjoitusKohtaTietue* kohta, int rivi, const QString& merkki) {
  const std::int32_t valkoinen = RGB(255, 255, 255), keltainen = RGB(255, 255, 0);
  if (!kohta) return merkki == QStringLiteral("A") ? valkoinen : keltainen;
  // Cloze takes its colour from the subtype, not from the label.
  if (kohta->Tyyppinimi == QStringLiteral("Cloze")) return kohta->Alityyppi == 2 ? keltainen : valkoinen;
  // The rows of a Tripla are its parts: the first is white, the second follows the cloze subtype,
  // and any later one is yellow.
  if (kohta->Tyyppinimi == QStringLiteral("Tripla")) {
    if (rivi == 1) return valkoinen;
    if (rivi == 2) return kohta->Alityyppi_cloze == 2 ? keltainen : valkoinen;
    return keltainen;
  }
  return merkki == QStringLiteral("A") ? valkoinen : keltainen;
}

struct Maalaus {
  const Valikkotyyli& tyyli;  // copied when the paint began
  Pinta pinta;
  int sarake;
  // The highlighted row, counted from 1; 0 means that none is.
  int korostettu;
  bool aktiivinen;
  // In pixels: the left edge of the text, the cell width, the row height and the width of the
  // result strip at the right.
  int x_t, w, h, t;
  // Carried from row to row, because Tasoryhmä keeps the previous group for a level code it does
  // not know. A full paint must therefore go through the rows in order. It matters for the colour
  // of exercise cells that are not highlighted.
  std::int16_t ryhmä = 0;

  void Solu(int r) {
    // The qualified name is needed: inside this struct plain Solu means this method.
    const ValikkosoluTietue* solu = mValikkoMain::Solu(sarake, r);
    if (!solu) return;
    const bool harjoitus = solu->On_harjoitus;
    const HarjoitusKohtaTietue* kohta = harjoitus ? Kurssirivi(*solu) : nullptr;
    if (kohta) ryhmä = Tasoryhmä(kohta->Tasokoodi, ryhmä);
    const bool korostus = r == korostettu;
    // With h = 20, row 1 fills pixels 1 to 19 and row 2 fills 21 to 39. Pixel 20 stays free as the
    // line between them.
    const double y0 = (r - 1) * h + 1, y1 = r * h;
    pinta.laatikko.setFontBold(korostus ? tyyli.Aktiivinen_valikkoteksti.Lihavoitu : tyyli.Valikkoteksti.Lihavoitu);

    QString teksti, tausta;
    const auto g = static_cast<std::size_t>(ryhmä);
    // A highlighted exercise looks the same in active and passive boxes; a highlighted topic
    // changes its background. Cells without highlight have separate active and passive colours,
    // and exercises also vary by group.
    if (korostus && harjoitus) {
      teksti = tyyli.Aktiivinen_harjoitusteksti.Väri;
      tausta = tyyli.Aktiivinen_harjoitusväri;
    } else if (korostus) {
      teksti = tyyli.Aktiivinen_valikkoteksti.Väri;
      tausta = aktiivinen ? tyyli.Aktiivinen_valikkoväri : tyyli.Passiivinen_aktiivinen_valikkoväri;
    } else if (harjoitus) {
      teksti = aktiivinen ? tyyli.Harjoitusteksti.Väri : tyyli.Passiivinen_harjoitusteksti.Väri;
      tausta = aktiivinen ? tyyli.Harjoitusvärit[g] : tyyli.Passiiviset_harjoitusvärit[g];
    } else {
      teksti = aktiivinen ? tyyli.Valikkoteksti.Väri : tyyli.Passiivinen_valikkoteksti.Väri;
      tausta = aktiivinen ? tyyli.Valikkoväri : tyyli.Passiivinen_valikkoväri;
    }
    // Every edge and shade of the cell is derived from its background, so a new style colour needs
    // no matching shadow colours.
    const Sävy x = Sävy::Väristä(Väri(tausta));
    pinta.Täytä(0, y0, w, y1, x.Väri());
    if (Liukuväri) {
      const std::int32_t tumma = x.Tummempi(0.05).Väri(), vaalea = x.Vaaleampi(0.1).Väri();
      // The top and bottom quarters are shaded over the plain fill. Normally the light band is at
      // the top, which makes the cell look raised; with Passiivimerkit a passive box has them
      // swapped and looks pressed in.
      if (!aktiivinen && Passiivimerkit) {
        pinta.Täytä(0, y0, w, y1 - 3.0 * h / 4, tumma);
        pinta.Täytä(0, y1 - h / 4.0, w, y1, vaalea);
      } else {
        pinta.Täytä(0, y1 - h / 4.0, w, y1, tumma);
        pinta.Täytä(0, y0, w, y1 - 3.0 * h / 4, vaalea);
      }
    }
    if (harjoitus) pinta.Täytä(w - 2 - t, y0 + 2, w - 2, y1 - 2, x.Tummempi(0.1).Väri());
    // Dark edges at the bottom and right, with light ones at the top and left further down, give
    // the cell its raised border.
    const std::int32_t varjo = x.Tummempi(0.5).Väri();
    pinta.Täytä(2, y1 - 2, w, y1, varjo);
    pinta.Täytä(w - 2, y0 + 2, w, y1, varjo);
    // Only these two modes draw a result bar, so only they get a frame for it.
    const bool palkki = Tulosnäyttötapa == 0 || Tulosnäyttötapa == 8;
    if (harjoitus) {
      // Frames for the type label and the bar: dark at the top and left here, light at the bottom
      // and right later on. This is the reverse of the cell's own border, so they look sunken.
      pinta.Täytä(4, y0 + 4, h - 3, y0 + 5, varjo);
      pinta.Täytä(4, y0 + 4, 6, y0 + h - 7, varjo);
      if (palkki) {
        pinta.Täytä(w - t + 2, y0 + 4, w - 6, y0 + 5, varjo);
        pinta.Täytä(w - t + 1, y0 + 4, w - t + 2, y0 + h - 6, varjo);
      }
    }
    const std::int32_t valo = x.Vaaleampi(0.5).Väri();
    pinta.Täytä(2, y0, w - 2, y0 + 1, valo);
    pinta.Täytä(2, y0, 4, y1 - 2, valo);
    pinta.Teksti(x_t, y0 + tyyli.Marginaali_ylä, Solun_teksti(solu->Teksti), Väri(teksti));

    if (harjoitus) {
      const QString merkki = kohta ? Tyyppimerkki(kohta->Tyyppinimi) : QString();
      pinta.Täytä(6, y0 + h - 6, h - 1, y0 + h - 5, valo);
      pinta.Täytä(h - 2, y0 + 6, h - 1, y0 + h - 5, valo);
      if (palkki) {
        pinta.Täytä(w - t + 3, y0 + h - 6, w - 5, y0 + h - 5, valo);
        pinta.Täytä(w - 6, y0 + 6, w - 5, y0 + h - 5, valo);
      }
      const QString kirjain = merkki.left(1);
      if (!kirjain.isEmpty()) {
        // The letter is painted three times, each copy one pixel further left and up: black, grey,
        // then the colour. The order matters, because the coloured copy must end on top for the
        // letter to stand out in relief.
        pinta.laatikko.setFontBold(true);
        const double xm = h / 2.0, ym = y0 + tyyli.Marginaali_ylä;
        pinta.Keskitetty(Pyöristä(xm + 3), ym + 1, kirjain, RGB(0, 0, 0));
        pinta.Keskitetty(Pyöristä(xm + 2), ym, kirjain, RGB(128, 128, 128));
        pinta.Keskitetty(Pyöristä(xm + 1), ym - 1, kirjain, Merkin_väri(kohta, r, merkki));
      }
      Tulosalue(*solu, kohta, r, y0);
    } else {
      const std::int32_t nuoli = korostus ? RGB(255, 255, 255) : RGB(0, 0, 0);
      QPolygon kulmat;
      // A triangle pointing right, towards the box the topic opens. With h = 24 its tip is 6
      // pixels from the right edge at half height, and its base 8 pixels from the edge, from y0 +
      // 8 to y0 + 16.
      kulmat << QPoint(Pyöristä(w - 6), Pyöristä(y0 + h / 2.0)) << QPoint(Pyöristä(w - h / 3.0), Pyöristä(y0 + h / 6.0 + 4))
             << QPoint(Pyöristä(w - h / 3.0), Pyöristä(y0 + h - h / 6.0 - 4));
      pinta.Kolmio(kulmat, nuoli);
    }
  }

  void Tulosalue(const ValikkosoluTietue& solu, const HarjoitusKohtaTietue* kohta, int r, double y0) {
    pinta.laatikko.setFontBold(false);
    // Limited before rounding so that an extreme result cannot leave the integer range.
    double v = vb::CLng(std::clamp(Tulos(solu, kohta, r), -1.0e6, 1.0e6));
    const int tapa = Tulosnäyttötapa;
    if (tapa == 0 || tapa == 8) {
      if (v < 1) return;
      // Mode 0 shows fifths: a result above Tulosraja counts as full, and the rest are rounded
      // down to a multiple of 20, so 79 becomes 60 when it is not above the limit. Mode 8 keeps
      // the exact value.
      if (tapa == 0) {
        if (v > Tulosraja) v = 100;
        v = 20 * std::floor(v / 20);
      }
      // The bar's length in pixels, where t - 11 is a full bar: with t = 51 a result of 60 gives
      // 24.
      const double L = (t - 11) * v / 100;
      // Green starts at 90. In mode 0 that means a full bar only, since the step below it is 80.
      // Passive boxes use one quiet colour for both.
      const std::int32_t täyte = aktiivinen ? (v < 90 ? RGB(255, 255, 0) : RGB(0, 255, 0)) : Väri(tyyli.Passiivinen_valikkoväri);
      const double x0 = w - t + 3;
      // The layers build on each other: a light grey base, the fill one pixel inside it, then the
      // darker lower and right edges. The near-white edges come last so that the division lines do
      // not cover them.
      pinta.Täytä(x0, y0 + 6, w - t + 4 + L, y0 + h - 6, RGB(210, 210, 210));
      pinta.Täytä(x0 + 1, y0 + 7, w - t + 3 + L, y0 + h - 7, täyte);
      const std::int32_t harmaa = RGB(150, 150, 150);
      pinta.Täytä(w - t + 5, y0 + h - 8, w - t + 3 + L, y0 + h - 7, harmaa);
      pinta.Täytä(w - t + 3 + L, y0 + 8, w - t + 3 + L + 1, y0 + h - 7, harmaa);
      if (tapa == 0) {
        // One line closes each fifth reached. With t = 51 the step is 8 pixels, and a result of 60
        // gets lines at 8, 16 and 24.
        const int s = static_cast<int>(std::floor((t - 11) / 5.0));
        for (int k = 1; k <= static_cast<int>(v / 20); ++k)
          pinta.Täytä(k * s + w - t + 3, y0 + 8, k * s + w - t + 4, y0 + h - 7, harmaa);
      }
      const std::int32_t vaalea = RGB(240, 240, 240);
      pinta.Täytä(x0, y0 + 6, w - t + 4, y0 + h - 9, vaalea);
      pinta.Täytä(x0, y0 + 6, w - t + 2 + L, y0 + 7, vaalea);
      return;
    }
    QString teksti;
    // Modes 5 and 6 leave the strip blank for a result of 0, and a mode not named here prints
    // nothing.
    if (tapa == 5 && v != 0) teksti = QString::number(v) + u'%';
    else if (tapa == 6 && v != 0) teksti = QString::number(v);
    else if (tapa == 10) {
      // The first limit, from index 1 on, that is not below the result picks the text. With limits
      // 20 and 40 at 1 and 2, a result of 30 takes entry 2. The loop is bounded by both lists, and
      // a result above every limit leaves the strip blank.
      for (std::size_t k = 1; k < Arvosanarajat.size() && k < static_cast<std::size_t>(Arvosanat.size()); ++k)
        if (Arvosanarajat[k] >= v) {
          teksti = Arvosanat[static_cast<qsizetype>(k)];
          break;
        }
    }
    if (!teksti.isEmpty())
      pinta.Keskitetty(Pyöristä(w - t / 2.0 - 2), y0 + tyyli.Marginaali_ylä, teksti, RGB(255, 255, 255));
  }
};

}  // namespace

QString Solun_teksti(const QString& teksti) {
  // With numbering off, a leading number is cut away together with the first space: "3 Verbit"
  // becomes "Verbit". A text that does not start with a positive number, or has no space, comes
  // back whole.
  if (Rivien_numerointi || vb::Val(teksti) <= 0) return teksti;
  const int väli = vb::InStr(teksti, QStringLiteral(" "));
  return väli > 0 ? vb::Mid(teksti, väli + 1) : teksti;
}

std::int16_t Tasoryhmä(const QString& tasokoodi, std::int16_t edellinen) {
  std::int16_t ryhmä = edellinen;
  // The lists overlap and the last match wins, so the order of the tests matters: AK is in the
  // first two and gives 1, KE is in the last two and gives 2. A code in none of them keeps the
  // group passed in.
  if (Onko_listassa(tasokoodi, QStringLiteral("A AK KA"))) ryhmä = 0;
  if (Onko_listassa(tasokoodi, QStringLiteral("AK KA K EK KE"))) ryhmä = 1;
  if (Onko_listassa(tasokoodi, QStringLiteral("KE EK E"))) ryhmä = 2;
  return ryhmä;
}

Sarakkeen_mitat Mitoita_sarake(std::int16_t sarake, Valikkotyyli& tyyli, platform::PictureBox& laatikko) {
  // Measured in bold if any of these styles is bold, so that a row does not outgrow the column
  // when it becomes highlighted.
  laatikko.setFontBold(tyyli.Valikkoteksti.Lihavoitu || tyyli.Aktiivinen_valikkoteksti.Lihavoitu ||
                       tyyli.Aktiivinen_harjoitusteksti.Lihavoitu);
  Sarakkeen_mitat m;
  const std::int16_t k = Solumäärä(sarake);
  for (int r = 1; r <= k; ++r) {
    const ValikkosoluTietue* solu = Solu(sarake, r);
    if (!solu) continue;
    const QString teksti = Solun_teksti(solu->Teksti);
    m.Leveimmän = std::max<std::int16_t>(m.Leveimmän, static_cast<std::int16_t>(Pyöristä(laatikko.TextWidth(teksti))));
    m.Korkeimman =
        std::max<std::int16_t>(m.Korkeimman, static_cast<std::int16_t>(Pyöristä(laatikko.TextHeight(solu->Teksti))));
  }
  // The result strip is as wide as the longest ordinary percentage. This, the column width and the
  // row height are written into the caller's style, where Rivi_kohdassa reads the row height.
  tyyli.Tulosleveys = static_cast<std::int16_t>(Pyöristä(laatikko.TextWidth(QStringLiteral("100%"))));
  m.Rivikorkeus = static_cast<std::int16_t>(tyyli.Marginaali_ylä + m.Korkeimman + tyyli.Marginaali_ala);
  // The row height is part of the width because the type label takes a square of that size. With
  // margins of 4 and 4, text of 100, a strip of 30 and a row height of 20 this makes 160.
  int w = tyyli.Marginaali_vasen + m.Leveimmän + tyyli.Marginaali_oikea + tyyli.Tulosleveys + m.Rivikorkeus + 2;
  if (Harjoituksia(sarake)) {
    m.Tekstin_x = static_cast<std::int16_t>(tyyli.Marginaali_vasen + m.Rivikorkeus - 2);
  } else {
    m.Tekstin_x = static_cast<std::int16_t>(tyyli.Marginaali_vasen + 2);
    // Without exercises there is no label, so its square and the 2 pixels go: the 160 above
    // becomes 138, and the text starts at the left margin plus 2.
    w -= m.Rivikorkeus + 2;
  }
  m.Leveys = static_cast<std::int16_t>(w);
  tyyli.Sarakeleveys = m.Leveys;
  tyyli.Rivikorkeus = m.Rivikorkeus;
  // Two pixels more than the cells each way, for the border; the box itself is sized in twips.
  laatikko.setWidth(platform::twipsFromPixelsX(m.Leveys + 2));
  laatikko.setHeight(platform::twipsFromPixelsY(k * m.Rivikorkeus + 2));
  return m;
}

void Sijoita_sarake(std::int16_t sarake, std::int16_t numero, std::int16_t rivikorkeus, std::int16_t,
                    platform::PictureBox& laatikko) {
  if (!Valikon_ikkuna) return;
  platform::PictureBox& alue = Valikon_ikkuna->Valikkoalue();
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  // The first box has no predecessor to follow and sits 4 pixels inside the corner of the menu
  // area.
  if (numero == 0) {
    laatikko.Move(alue.Left() + 4 * tx, alue.Top() + 4 * ty);
    return;
  }
  platform::PictureBox& edellinen = Valikon_ikkuna->Laatikko(numero - 1);
  // The new box starts at the right edge of the previous one, or at its middle when Sijoitusaskel
  // is 20 or more, so that it overlaps. The previous box must already have its final size and
  // place.
  double vasen = edellinen.Left() + (Sijoitusaskel >= 20 ? edellinen.Width() / 2 : edellinen.Width());
  const int avattu = Tasojen_rivit[static_cast<std::size_t>(numero - 1)];
  // Level with the row that was opened: row 3 at a height of 20 puts the box 40 pixels below the
  // previous one's top. Positions are in twips, row heights in pixels, hence the factor ty.
  double ylä = edellinen.Top() + (avattu - 1) * rivikorkeus * ty;
  // Inside the menu area: a box whose bottom, counted from the window's top,
  // passes the area's inner height is raised to end at the area's height;
  // one that passes its right edge moves left to end there.
  const double ala = ylä / ty + Solumäärä(sarake) * rivikorkeus;
  if (ala > alue.ScaleHeight()) ylä -= ala * ty - alue.Height();
  // Comes after the raising, so a box taller than the area begins at the area's top and runs over
  // at the bottom.
  if (ylä < alue.Top()) ylä = alue.Top();
  const double oikea = alue.Left() + alue.Width();
  if (vasen + laatikko.Width() > oikea) vasen -= vasen + laatikko.Width() - oikea;
  laatikko.Move(vasen, ylä);
}

void Piirrä_valikkokohta(std::int16_t sarake, std::int16_t laatikko_nro, std::int16_t korostettu, std::int16_t merkki,
                         std::int16_t rivi) {
  if (!Valikon_ikkuna || laatikko_nro < 0 || laatikko_nro >= Laatikoita) return;
  // A copy, because Mitoita_sarake writes its measurements into the shared style during this
  // paint.
  const Valikkotyyli tyyli = Tyyli();
  platform::PictureBox& laatikko = Valikon_ikkuna->Laatikko(laatikko_nro);
  laatikko.setFontSize(tyyli.Valikkoteksti.Koko);
  // The size is read back from the box after being set, and set again after each change of font
  // name, so measuring and painting use the same size.
  const double koko = laatikko.Font().Size;
  laatikko.setFontName(tyyli.Valikkoteksti.Nimi);
  laatikko.setFontSize(koko);
  laatikko.setFontBold(tyyli.Valikkoteksti.Lihavoitu);
  laatikko.setFontItalic(tyyli.Valikkoteksti.Kursivoitu);
  laatikko.setForeColor(Väri(tyyli.Valikkoteksti.Väri));
  // Measuring comes before placing: it sets the box's width and gives the row height, and
  // Sijoita_sarake needs both to keep the box inside the area.
  const Sarakkeen_mitat m = Mitoita_sarake(sarake, Tyyli(), laatikko);
  Sijoita_sarake(sarake, laatikko_nro, m.Rivikorkeus, m.Leveys, laatikko);
  laatikko.setFontName(tyyli.Valikkoteksti.Nimi);
  laatikko.setFontSize(koko);

  Maalaus maalaus{tyyli, Pinta{laatikko}, sarake, korostettu, merkki == -1, m.Tekstin_x, m.Leveys, m.Rivikorkeus,
                  tyyli.Tulosleveys};
  const int k = Solumäärä(sarake);
  if (rivi == -1) {
    // The line between two cells is no cell's: cleared, it shows the box's
    // own colour, not what a paint at another row height left there.
    laatikko.Cls();
    // In ascending order, since each row may inherit its group from the one before.
    for (int r = 1; r <= k; ++r) maalaus.Solu(r);
  } else if (rivi >= 1 && rivi <= k) {
    // A single row is painted over what is there. The box is not cleared, as that would wipe out
    // the other rows.
    maalaus.Solu(rivi);
  }
  const int W = m.Leveys + 2, H = k * m.Rivikorkeus + 2;
  Pinta& p = maalaus.pinta;
  // The active box gets light edges at the top and left and dark ones opposite; a passive box has
  // them the other way round and looks sunken.
  const std::int32_t valo = merkki == -1 ? RGB(240, 240, 240) : RGB(150, 150, 150);
  const std::int32_t varjo = merkki == -1 ? RGB(150, 150, 150) : RGB(235, 235, 235);
  // The border comes after the cells, because they are filled from x = 0 and would cover its left
  // side.
  p.Täytä(0, 0, W, 2, valo);
  p.Täytä(0, 0, 2, H, valo);
  p.Täytä(0, H - 2, m.Leveys + 2, H, varjo);
  p.Täytä(W - 2, 0, W, H, varjo);
  laatikko.Refresh();
}

}  // namespace mValikkoMain
