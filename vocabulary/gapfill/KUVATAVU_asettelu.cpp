// The picture-word set-up: the word set, the window's bands, the two font
// sizes, the picture grid and the shuffled word column.
#include "vocabulary/gapfill/FKT.h"
#include "vocabulary/gapfill/KUVATAVU.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/forms/forms.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace KUVATAVU {

namespace {

using platform::vb::CLng;

// The set-up fills the nine item slots, then derives the divider, the font sizes, the picture grid
// and the word column from one another. Each step reads what an earlier one left: the labels'
// visibility decides the row count, the divider's X1 bounds both pictures and words, and the
// caption size gives the answer-box height. LB0 is the ruler they share, so a step sets its font
// size before measuring with it.
double lattia(double x) { return std::floor(x); }

// The width of a text on the measuring label at a size.
double Leveys(FKT& w, const QString& teksti) {
  w.LB0.setCaption(teksti);
  return w.LB0.Width();
}

// The first size from `suurin` down to 6 at which every word text fits
// the width; 5 when none does.
float Sopiva_koko(FKT& w, int suurin, double raja, const std::function<QString(int)>& teksti) {
  // Sizes are tried from the largest down, and one text that is too wide rejects a size. LB0 keeps
  // the last size tried, which is 6 when the result is 5, so callers must set its size again
  // before they measure.
  for (int koko = suurin; koko >= 6; --koko) {
    w.LB0.setFontSize(koko);
    bool sopii = true;
    for (int i = 0; i < 9 && sopii; ++i) sopii = Leveys(w, teksti(i)) <= raja;
    if (sopii) return float(koko);
  }
  return 5;
}

}  // namespace

// The rows of each case add up to n. A count outside 1..9 gives no rows, and the grid then has no
// positions.
std::vector<int> Kuvarivit(int n) {
  switch (n) {
    case 1: return {1};
    case 2: return {2};
    case 3: return {2, 1};
    case 4: return {2, 2};
    case 5: return {2, 1, 2};
    case 6: return {3, 3};
    case 7: return {2, 3, 2};
    case 8: return {3, 2, 3};
    case 9: return {3, 3, 3};
    default: return {};
  }
}

Kuvaruudukko Laske_kuvaruudukko(double W, double H, double h, int n) {
  Kuvaruudukko r;
  // The side is the smaller of what three rows and three columns allow, whatever n is, so pictures
  // do not grow when there are few. With W and H 6000 and h 300, the height gives 4610 / 3 = 1537
  // and the width 1867, so K is 1537.
  double K = CLng((H - 100 - 3 * (h + 130)) / 3);
  if ((W - 400) / 3 < K) K = CLng((W - 400) / 3);
  r.Kuvakoko = static_cast<std::int16_t>(K);
  const double R = K + h + 30;
  // R is a picture with its box and S the step between three rows. In the same example R is 1867
  // and S is 99 + 1867 = 1966, which puts the rows at 99, 2065 and 4031.
  const double S = lattia((H - 3 * R) / 4) + R;
  const double C = lattia((W - 400) / 3);
  r.Sarakeväli = static_cast<std::int32_t>(C);
  const std::vector<int> rivit = Kuvarivit(n);
  std::vector<double> y;
  if (rivit.size() == 1) y = {lattia((H - R) / 2)};
  if (rivit.size() == 2) {
    // Two rows leave three equal gaps, so the second row starts after two gaps and one R: 755 and
    // 3377 in the example.
    const double y1 = lattia((H - 2 * R) / 3);
    y = {y1, 2 * y1 + R};
  }
  if (rivit.size() == 3) {
    const double y1 = lattia((H - 3 * R) / 4);
    y = {y1, y1 + S, y1 + 2 * S};
  }
  for (std::size_t rivi = 0; rivi < rivit.size(); ++rivi) {
    std::vector<double> x;
    if (rivit[rivi] == 1) x = {lattia((W - K) / 2)};
    if (rivit[rivi] == 2) {
      const double x1 = lattia((W - 2 * K) / 3);
      x = {x1, 2 * x1 + K};
    }
    if (rivit[rivi] == 3) {
      // A row of three advances by C, not by K plus the margin, because the answer boxes are sized
      // from C. With K 1537 and C 1866 the lefts are 347, 2213 and 4079.
      const double x1 = lattia((W - 3 * K) / 4);
      x = {x1, x1 + C, x1 + 2 * C};
    }
    for (double xp : x) r.Paikat.push_back({static_cast<std::int32_t>(xp), static_cast<std::int32_t>(y[rivi])});
  }
  return r;
}

void Lataa_sanat_ja_kuvat(FKT& w) {
  // Empty slots matter later: an empty Teksti marks a slot as having nothing to solve, so
  // leftovers of an earlier exercise must go first.
  Kuvasanat.fill({});
  Kuvasanaäänet.fill(0);
  Kuvasanamäärä = 0;
  Ratkaistut = 0;
  auto* valikko = platform::forms::Loaded<Päävalikko>();
  GEN_YLE::Muodosta_sanajoukko([valikko](double osuus) {
    if (valikko) MODULE1::Näytä_edistyminen(valikko->Odota, osuus);
  });
  const std::size_t n = std::min<std::size_t>(GEN_YLE::Kuvasanat.size(), 9);
  for (std::size_t k = 0; k < n; ++k) {
    const KuvasanaTietue& t = GEN_YLE::Kuvasanat[k];
    Kuvasanat[k] = {t.Sana, t.Teksti, t.Suomisana, t.Kuvanumero, 0};
    // The sound list may be shorter than the word list; a word without an entry keeps the 0 filled
    // in above.
    if (k < GEN_YLE::Kuvasanaäänet.size()) Kuvasanaäänet[k] = GEN_YLE::Kuvasanaäänet[k];
  }
  Kuvasanamäärä = static_cast<std::int16_t>(n);
  for (int i = 0; i < 9; ++i) w.LB_sana(i).setCaption(QString());
  Ratkaistavat = 0;
  for (int i = 0; i < 9; ++i) {
    // An item without text gets no picture or label and is not counted as solvable, but it still
    // counts in Kuvasanamäärä and so keeps its place in the grid.
    if (Kuvasanat[i].Teksti.isEmpty()) continue;
    ++Ratkaistavat;
    w.LB_sana(i).setCaption(Kuvasanat[i].Teksti);
    w.LB_sana(i).setVisible(true);
    IMAGES::Lataa_kuva(w.Im_kuva(i), QStringLiteral("W"), QStringLiteral("P"), Kuvasanat[i].Kuvanumero);
    w.Im_kuva(i).setVisible(true);
  }
}

void Asettele_ikkuna(FKT& w) {
  w.Move(0, 0, GLOBAL::Näyttötiedot.Leveys_twip, GLOBAL::Näyttötiedot.Korkeus_twip);
  SCREENS::Asettele_paneelit(w);
  SCREENS::Asettele_ohjauspalkki(w);
  SCREENS::Piirrä_otsikkorivi(w, QString());
  // The panel takes the space between the title row and the lower bar, so both must have been
  // placed by the calls above.
  w.Paneeli.Move(0, w.Otsikkorivi.Height(), w.Width(), w.LK_Panel.Top() - w.Otsikkorivi.Height());
  w.Pohja.Move(75, 75, w.Paneeli.Width() - 200, w.Paneeli.Height() - 200);
  // The line is hidden here, yet its X1 remains the boundary that the later steps read.
  w.pohjan_erotinviiva.setVisible(false);
}

void Sovita_fontit(FKT& w) {
  Ratkaistavat = 0;
  // The count is taken from the labels themselves, so it relies on Lataa_sanat_ja_kuvat having
  // made the used ones visible.
  for (int i = 0; i < 9; ++i)
    if (w.LB_sana(i).Visible() && w.LB_sana(i).ForeColor() != Ratkaistun_väri) ++Ratkaistavat;
  // The pictures get three fifths of the width. The division is between integers: a width of 10004
  // gives 2000 * 3 = 6000.
  const double X1 = (CLng(w.Pohja.Width()) / 5) * 3;
  w.pohjan_erotinviiva.setX1(X1);
  // This is the answer box's width as Sijoita_kuvat will draw it, the column step less 100. For X1
  // 6000 it is 1766, so a caption that fits here also fits its box.
  const double b = lattia((X1 - 700) / 3);
  const auto sanateksti = [](int i) { return Kuvasanat[std::size_t(i)].Teksti; };
  Kuvatekstin_fonttikoko = Sopiva_koko(w, 30, b, sanateksti);
  Sanasarakkeet = 1;
  Sanarivit = Ratkaistavat;
  const double f = CLng((w.Pohja.Width() - X1 - (100.0 * Sanasarakkeet + 100)) / Sanasarakkeet);
  const float leveyskoko = Sopiva_koko(w, 50, f, sanateksti);
  w.LB0.setCaption(QStringLiteral("yÄ"));
  Sanafonttikoko = 5;
  // The search starts at the size that fits the width, since going down can only help there, and
  // now tests the height. Nine rows in a base 5000 high may be at most 4800 / 9 = 533 each.
  for (int koko = int(leveyskoko); koko >= 6; --koko) {
    w.LB0.setFontSize(koko);
    if (Sanarivit * w.LB0.Height() <= w.Pohja.Height() - 200) {
      Sanafonttikoko = float(koko);
      break;
    }
  }
  w.LB0.setFontSize(Sanafonttikoko);
  for (int i = 0; i < 9; ++i) {
    auto& l = w.LB_sana(i);
    l.setFontName(w.LB0.Font().Name);
    l.setFontBold(w.LB0.Font().Bold);
    l.setFontSize(Sanafonttikoko);
  }
}

void Sijoita_kuvat(FKT& w) {
  const double W = w.pohjan_erotinviiva.X1();
  const double H = w.Pohja.Height();
  w.LB0.setFontSize(Kuvatekstin_fonttikoko);
  w.LB0.setCaption(w.LB_sana(0).Caption());
  const double h = w.LB0.Height();
  const Kuvaruudukko r = Laske_kuvaruudukko(W, H, h, Kuvasanamäärä);
  Kuvakoko = r.Kuvakoko;
  const double K = Kuvakoko;
  for (int p = 0; p < 9; ++p) {
    const bool paikka = p < int(r.Paikat.size());
    // Positions past the grid are set to 0, 0, so each of the nine entries is defined even with
    // fewer pictures.
    Kuvapaikat[p] = {std::int16_t(p), std::int16_t(paikka ? r.Paikat[p][0] : 0), std::int16_t(paikka ? r.Paikat[p][1] : 0)};
    w.Im_kuva(p).Move(Kuvapaikat[p][1], Kuvapaikat[p][2], K, K);
  }
  // The box reaches m beyond the picture on both sides, making it C - 100 wide and leaving 100
  // between neighbours in a row of three. With C 1866 and K 1537, m is 114.5 and the box 1766.
  const double m = (r.Sarakeväli - K - 100) / 2;
  for (int p = 0; p < 9; ++p) {
    if (!w.Im_kuva(p).Visible()) continue;
    const double xp = Kuvapaikat[p][1], yp = Kuvapaikat[p][2];
    auto& viiva = w.Kuvaviiva(p);
    auto& laatikko = w.Kuvateksti(p);
    const double x1 = xp - m, x2 = xp + K + m;
    laatikko.Move(x1, yp + K + 30, x2 - x1, h);
    viiva.setPoints(x1, laatikko.Top() + laatikko.Height(), x2, laatikko.Top() + laatikko.Height());
    viiva.setVisible(true);
    laatikko.setVisible(true);
  }
  Valittu_kuva = 0;
  w.kuvaosoitin.Move(w.Im_kuva(0).Left() + w.Im_kuva(0).Width() - 50, w.Im_kuva(0).Top());
  w.pohjan_erotinviiva.setPoints(W, 0, W, w.Pohja.Height());
}

void Sijoita_sanat(FKT& w) {
  w.LB0.setFontSize(Sanafonttikoko);
  Sanajärjestys.fill(0);
  for (int p = 0; p <= 8; ++p) {
    bool toistuu = true;
    while (toistuu) {
      // CInt rounds, so 8 * Rnd reaches all of 0..8, with 0 and 8 about half as likely on a draw
      // as the others.
      Sanajärjestys[p] = platform::vb::CInt(8 * double(platform::vb::Rnd()));
      // Only the positions before p are searched; the zeros filled in after it would otherwise
      // count as repeats of label 0.
      toistuu = std::find(Sanajärjestys.begin(), Sanajärjestys.begin() + p, Sanajärjestys[p]) != Sanajärjestys.begin() + p;
    }
  }
  const auto avoin = [&w](int p) {
    auto& l = w.LB_sana(Sanajärjestys[p]);
    return l.Visible() && l.ForeColor() != Ratkaistun_väri;
  };
  for (int p = 0; p <= 8; ++p) {
    if (!avoin(p)) continue;
    w.LB_sana(Sanajärjestys[p]).setForeColor(Valintaväri);
    // Valittu_sana holds the display position, not the label's index, so readers must go through
    // Sanajärjestys.
    Valittu_sana = std::int16_t(p);
    break;
  }
  double leveimmän = 0;
  for (int p = 0; p <= 8; ++p)
    leveimmän = std::max<double>(leveimmän, CLng(Leveys(w, w.LB_sana(Sanajärjestys[p]).Caption())));
  const double b = CLng(w.pohjan_erotinviiva.X1());
  // The space left over is split evenly on both sides of the column. With a base 10000 wide, the
  // divider at 6000 and a widest word of 2000, g is 1000 and the words start at 7000.
  const double g = CLng((w.Pohja.Width() - b - Sanasarakkeet * leveimmän) / (Sanasarakkeet + 1));
  const double rivi_k = w.LB0.Height();
  const double t = (w.Pohja.Height() - Sanarivit * rivi_k) / 2;
  int rivi = 0, sarake = 1;
  for (int p = 0; p <= 8; ++p) {
    if (rivi == Sanarivit) {
      rivi = 0;
      ++sarake;
    }
    // A label that is not open takes no row, so the column has no holes.
    if (!avoin(p)) continue;
    w.LB_sana(Sanajärjestys[p]).Move(b + sarake * g + (sarake - 1) * leveimmän, rivi_k * rivi + t);
    ++rivi;
  }
  w.LB0.setFontSize(Kuvatekstin_fonttikoko);
}

}  // namespace KUVATAVU
