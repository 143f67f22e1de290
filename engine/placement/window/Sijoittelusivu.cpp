// The placement page: the instruction words, then for each row its band
// lines, picture, shuffled word bank and sentence line, fitted to the
// screen's width.
#include "engine/placement/window/Sijoittelusivu.h"

#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/frmSijoittelu.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/Paketit.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/text/random.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace mSijoittelu {

namespace {

namespace vb = platform::vb;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Pyöristä(double x) { return std::nearbyint(x); }

std::int32_t Väri(int i) { return static_cast<std::int32_t>(mAsetukset::Värisarja[std::size_t(i)]); }

// The layout units of a page W x H twips.
struct Mitat {
  // Members initialise in this declared order, so P must stay before D, R and X0, Ml and X0 before
  // X1, and R before U. For W = 10000: P 1000, Ml 200, D 200, R 1400, X0 1400, X1 9900, U 140, G
  // 60.
  double Mt, P, Ml, D, R, X0, X1, U, G;
  explicit Mitat(double W, double H)
      : Mt(Pyöristä(0.01 * H)),
        P(Pyöristä(0.1 * W)),
        Ml(Pyöristä(0.02 * W)),
        D(Pyöristä(0.2 * P)),
        R(Pyöristä(1.4 * P)),
        X0(P + Ml + Pyöristä(0.02 * W)),
        X1(Pyöristä(0.85 * W) + X0),
        U(Pyöristä(0.1 * R)),
        G(Pyöristä(0.006 * W)) {}
};

// Uniform over 1..n-1 (1 when n is 1): the last entry is never drawn.
int Arvo(int n) { return static_cast<int>(std::floor(vb::Rnd() * (n - 1))) + 1; }

// Makes up to 2n swaps between randomly drawn movable words; a round that finds no pair is
// skipped, so a row with one movable word ends normally. Arvo never draws n, which leaves the last
// entry in place. Oikea_paikka travels with the text, so a word's proper position stays known
// after the shuffle.
void Sekoita(SijoitteluriviTietue& r) {
  const int n = r.Sanamäärä;
  auto& s = r.Sanat;
  for (int kierros = 0; kierros < 2 * n; ++kierros) {
    int i = 0;
    bool löytyi = false;
    for (int arvonta = 0; arvonta < 10; ++arvonta) {
      i = Arvo(n);
      if (s[std::size_t(i)].Kiinteä == 0) {
        löytyi = true;
        break;
      }
    }
    if (!löytyi) continue;
    int j = 0;
    löytyi = false;
    for (int arvonta = 0; arvonta < 10; ++arvonta) {
      j = Arvo(n);
      // The tenth draw is never accepted, so the partner gets nine real tries where the first word
      // gets ten.
      if (arvonta < 9 && j != i && s[std::size_t(j)].Kiinteä == 0) {
        löytyi = true;
        break;
      }
    }
    if (!löytyi) continue;
    std::swap(s[std::size_t(i)].Teksti, s[std::size_t(j)].Teksti);
    std::swap(s[std::size_t(i)].Oikea_paikka, s[std::size_t(j)].Oikea_paikka);
  }
}

// Word placement: the given words first, in their order, then the movable.
void Ryhmittele(SijoitteluriviTietue& r) {
  const int n = r.Sanamäärä;
  auto& s = r.Sanat;
  int siirrettäviä = 0;
  for (int k = 1; k <= n; ++k)
    if (s[std::size_t(k)].Kiinteä == 0) ++siirrettäviä;
  int k = 1;
  int siirretty = 0;
  // A movable word at k goes to the end and the rest close up; k then stays, because a new word
  // has arrived there. With jag and hund movable, "jag har en hund" becomes "har en hund jag", and
  // the loop stops after the two given words. The siirretty limit bounds the loop.
  while (k <= n - siirrettäviä && siirretty <= n) {
    if (s[std::size_t(k)].Kiinteä != 0) {
      ++k;
      continue;
    }
    RivisanaTietue otettu = s[std::size_t(k)];
    for (int m = k; m < n; ++m) {
      s[std::size_t(m)].Teksti = s[std::size_t(m) + 1].Teksti;
      s[std::size_t(m)].Oikea_paikka = s[std::size_t(m) + 1].Oikea_paikka;
      s[std::size_t(m)].Kiinteä = s[std::size_t(m) + 1].Kiinteä;
    }
    s[std::size_t(n)].Teksti = otettu.Teksti;
    s[std::size_t(n)].Oikea_paikka = otettu.Oikea_paikka;
    s[std::size_t(n)].Kiinteä = otettu.Kiinteä;
    ++siirretty;
  }
  // From here Siirrettävä alone tells movable from given. Clearing Kiinteä also makes the page
  // builder set every bank label of the row side by side.
  for (int m = 1; m <= n; ++m) {
    RivisanaTietue& e = s[std::size_t(m)];
    e.Siirrettävä = e.Kiinteä == 0 ? -1 : 0;
    e.Kiinteä = 0;
    // The given words stand in their own slots; placing a word before one
    // pushes it on along the line.
    e.Paikan_sana = e.Siirrettävä == 0 ? static_cast<std::int16_t>(m) : std::int16_t(0);
  }
}

QString Välein(const QString& teksti) { return u' ' + vb::Trim(teksti) + u' '; }

// The slot's top from the picture's bottom, measured with its border on.
void Aseta_paikan_ylä(platform::Label& paikka, const platform::PictureBox& kuva, const platform::Image& osoitin) {
  paikka.setBorderStyle(1);
  paikka.setTop(kuva.Top() + kuva.Height() - paikka.Height() - osoitin.Height() / 2);
  // The border is left off, so Muotoile_paikka has to run afterwards to give a movable slot its
  // border back.
  paikka.setBorderStyle(0);
}

void Muotoile_paikka(platform::Label& paikka, const RivisanaTietue& e, bool sanasijoittelu) {
  if (e.Siirrettävä != 0) {
    paikka.setBorderStyle(sanasijoittelu ? 0 : 1);
  } else {
    paikka.setForeColor(Väri(1));
  }
}

// siirto picks the label run: 0 for the bank, the word count for the slots. Label 1 is the anchor
// and is not moved; each next one reads its neighbour's new right edge, so the order must be left
// to right.
void Riviksi(platform::ControlArray<platform::Label>& l, const SijoitteluriviTietue& r, int siirto, double G) {
  const int n = r.Sanamäärä;
  for (int k = 2; k <= n; ++k) {
    platform::Label& a = l(r.Sanat[std::size_t(k) - 1].Sanalappu + siirto);
    l(r.Sanat[std::size_t(k)].Sanalappu + siirto).setLeft(a.Left() + a.Width() + G);
  }
}

// The last entry stands for the whole run, which holds only while the labels lie in entry order;
// the row needs at least one word.
double Oikea_reuna(platform::ControlArray<platform::Label>& l, const SijoitteluriviTietue& r, int siirto) {
  platform::Label& v = l(r.Sanat[std::size_t(r.Sanamäärä)].Sanalappu + siirto);
  return v.Left() + v.Width();
}

}  // namespace

void Alusta_sijoittelu() {
  frmSijoittelu& f = mSijoittelu::Lomake ? *mSijoittelu::Lomake : platform::forms::Load<frmSijoittelu>();
  Lomake = &f;
  // The lambda looks up Lomake when it is called instead of capturing the window, so a late call
  // after closing does nothing.
  Päivitä_tilarivi = [] {
    if (Lomake) Lomake->AsetaINFO();
  };
  Tyhjä_paikka = QStringLiteral("         ");
  Paikkaväli = static_cast<std::int16_t>(Pyöristä(f.picPohja.Width() * 0.006));
  std::int16_t numero = Harjoitusnumero, tila = 0;
  // The result is not needed here: a set that cannot make a page leaves Rivimäärä at 0, no rows
  // are built, and Form_Load shows Latausvirhe.
  Lue_sijoittelutehtävä(numero, tila);
  Rakenna_sivu();
}

// Works in three stages: instruction words, rows, then a fit to the width. New controls are added
// after the highest index in use, so the run-time controls of an earlier exercise must be gone
// first; otherwise picture L would no longer belong to row L.
void Rakenna_sivu() {
  if (!Lomake) return;
  frmSijoittelu& f = *Lomake;
  auto& l = f.lblSana;
  const bool sanasijoittelu = Sanasijoittelu();
  const Mitat m(f.picPohja.Width(), f.picPohja.Height());
  const double W = f.picPohja.Width();

  const int leveys = platform::Screen::WidthPixels();
  // Set on element 0 before the rows are built, since the word labels get no size of their own
  // when they are loaded.
  l(0).setFontSize(leveys < 1024 ? 16 : leveys == 1024 ? 22 : 30);

  // The instruction, word by word.
  double y = m.Mt;
  const QStringList ohje = vb::Trim(Ohjeteksti).split(u' ', Qt::SkipEmptyParts);
  for (int i = 0; i < ohje.size(); ++i) {
    const int e = f.lbl_Ohje.UBound() + 1;
    platform::Label& sana = f.lbl_Ohje.Load(e);
    sana.setForeColor(Väri(4));
    sana.setCaption(ohje[i]);
    if (i == 0) {
      sana.Move(m.Ml, m.Mt);
    } else {
      const platform::Label& ed = f.lbl_Ohje(e - 1);
      sana.Move(ed.Left() + ed.Width() + 100, ed.Top());
      if (sana.Left() + sana.Width() > f.picPohja.ScaleWidth() - m.Ml) sana.Move(m.Ml, ed.Top() + ed.Height() + 100);
    }
    sana.setVisible(true);
    // Only the last word decides where the rows start; with an empty instruction y keeps the top
    // margin.
    if (i == ohje.size() - 1) y = Pyöristä(sana.Top() + sana.Height() + m.Mt);
  }

  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  for (int L = 1; L <= Rivimäärä; ++L) {
    SijoitteluriviTietue& r = Rivit[std::size_t(L)];
    const int n = r.Sanamäärä;
    // The shuffle must come first: it tells given words by Kiinteä, which Ryhmittele clears.
    Sekoita(r);
    if (sanasijoittelu) {
      Ryhmittele(r);
    } else {
      for (int k = 1; k <= n; ++k) r.Sanat[std::size_t(k)].Siirrettävä = r.Sanat[std::size_t(k)].Kiinteä == 0 ? -1 : 0;
    }

    f.picPohja.setHeight(y + m.R + m.Mt);
    platform::DoEvents();
    const auto viiva = [&](double yy) {
      f.picPohja.Line(m.Ml, yy, m.X1, yy, 0);
      f.picPohja.Line(m.Ml + tx, yy + ty, m.X1 + tx, yy + ty, 0xC0C0C0);
    };
    viiva(y + m.R);
    f.Osoitin.setWidth(1.2 * m.U);
    f.Osoitin.setHeight(f.Osoitin.Width());
    // Each row draws its lower line, which serves as the upper line of the next; only the first
    // row needs its own.
    if (L == 1) viiva(y);

    const int p = f.picPikku.Count();
    platform::PictureBox& kuva = f.picPikku.Load(p);
    platform::PictureBox& kehys = f.picPikkuPohja.Load(p);
    // R is 1.4 P and D is 0.2 P, so the picture has equal space above and below it in the band.
    kuva.Move(m.Ml, y + m.D, m.P, m.P);
    kehys.Move(m.Ml - 50, y + m.D - 50, m.P + 100, m.P + 100);
    kuva.Cls();
    if (r.Kuvanumero != 0)
      mKuvaPaketti::Lataa_kuva_paketista(kuva, mMain::Paketit.PW, static_cast<std::int16_t>(r.Kuvanumero), QString(), 2);
    kehys.setVisible(true);
    kuva.setVisible(true);
    kuva.ZOrder(0);

    // All bank labels of the row are loaded before any slot, so the slot of entry k is always
    // Sanalappu + n. In a first row of four words the bank takes 1 to 4 and the slots 5 to 8.
    // Mixing the two loops would break every lookup built on that offset.
    for (int k = 1; k <= n; ++k) {
      RivisanaTietue& e = r.Sanat[std::size_t(k)];
      const int b = l.UBound() + 1;
      platform::Label& sana = l.Load(b);
      e.Sanalappu = static_cast<std::int16_t>(b);
      sana.setTag(QStringLiteral("1"));
      sana.setCaption(e.Siirrettävä != 0 ? Välein(e.Teksti) : QString());
      if (sanasijoittelu) sana.setBorderStyle(1);
      sana.setForeColor(Väri(4));
      if (k == 1) {
        sana.setLeft(m.X0);
      } else {
        const platform::Label& ed = l(b - 1);
        // A given word in sentence placement has a hidden bank label; ending it at its neighbour's
        // right edge keeps it from leaving a hole in the bank.
        sana.setLeft(e.Kiinteä != 0 ? ed.Left() + ed.Width() - sana.Width() : ed.Left() + ed.Width() + m.G);
      }
      sana.setVisible(e.Siirrettävä != 0);
      sana.setTop(kuva.Top());
    }
    for (int k = 1; k <= n; ++k) {
      const RivisanaTietue& e = r.Sanat[std::size_t(k)];
      const int s = l.UBound() + 1;
      platform::Label& paikka = l.Load(s);
      paikka.setTag(QStringLiteral("1"));
      if (e.Siirrettävä != 0) {
        paikka.setCaption(Tyhjä_paikka);
      } else {
        paikka.setCaption(Välein(e.Teksti));
        l(e.Sanalappu).setVisible(false);
      }
      Aseta_paikan_ylä(paikka, kuva, f.Osoitin);
      Muotoile_paikka(paikka, e, sanasijoittelu);
      if (k == 1) {
        paikka.setLeft(l(e.Sanalappu).Left());
      } else {
        const platform::Label& ed = l(s - 1);
        paikka.setLeft(ed.Left() + ed.Width() + m.G);
      }
      paikka.setVisible(true);
      paikka.setTag(QStringLiteral("0"));
    }
    y = y + m.R + 1;
  }

  // A row too wide for the screen shrinks every row's words alike.
  const double käytettävissä = platform::Screen::Width() - f.vslSijainti.Width();
  double yli = 0;
  int merkitty = 0;
  for (int L = 1; L <= Rivimäärä; ++L) {
    const SijoitteluriviTietue& r = Rivit[std::size_t(L)];
    for (int siirto : {0, int(r.Sanamäärä)}) {
      // Bank and slots are both measured, and the row that sticks out furthest sets the size for
      // the page.
      const double o = Oikea_reuna(l, r, siirto) - käytettävissä;
      if (o > yli) {
        yli = o;
        merkitty = L;
      }
    }
  }
  if (yli <= 0) return;
  const SijoitteluriviTietue& mr = Rivit[std::size_t(merkitty)];
  double koko = l(mr.Sanat[1].Sanalappu).Font().Size;
  // Shrinks one point at a time on the widest row only. Once shrinking has begun, the row must
  // also leave 5% of the screen width free; size 7 ends the loop even if it still does not fit.
  while (koko > 7 && yli > 0) {
    koko -= 1;
    for (int siirto : {0, int(mr.Sanamäärä)}) {
      for (int k = 1; k <= mr.Sanamäärä; ++k) l(mr.Sanat[std::size_t(k)].Sanalappu + siirto).setFontSize(koko);
      Riviksi(l, mr, siirto, m.G);
    }
    yli = std::max(Oikea_reuna(l, mr, 0), Oikea_reuna(l, mr, mr.Sanamäärä)) + 0.05 * platform::Screen::Width() -
          käytettävissä;
  }
  for (int L = 1; L <= Rivimäärä; ++L) {
    const SijoitteluriviTietue& r = Rivit[std::size_t(L)];
    const int n = r.Sanamäärä;
    for (int k = 1; k <= n; ++k) l(r.Sanat[std::size_t(k)].Sanalappu).setFontSize(koko);
    Riviksi(l, r, 0, m.G);
    for (int k = 1; k <= n; ++k) {
      platform::Label& paikka = l(r.Sanat[std::size_t(k)].Sanalappu + n);
      // The size changes the label's height, so the top is worked out after it; the slots are
      // chained again last, when their widths are final.
      paikka.setFontSize(koko);
      Aseta_paikan_ylä(paikka, f.picPikku(L), f.Osoitin);
      Muotoile_paikka(paikka, r.Sanat[std::size_t(k)], sanasijoittelu);
    }
    Riviksi(l, r, n, m.G);
  }
  (void)W;
}

void Poista_kontrollit() {
  if (!Lomake) return;
  frmSijoittelu& f = *Lomake;
  const auto pura = [](auto& taulukko) {
    // The bound is read once, before unloading can change it. Element 0 is the design-time model
    // for later loads and must stay.
    const int määrä = taulukko.UBound() + 1;
    for (int i = 1; i < määrä; ++i)
      if (taulukko.exists(i)) taulukko.Unload(i);
  };
  pura(f.lblSana);
  pura(f.picPikku);
  pura(f.picPikkuPohja);
  pura(f.lbl_Ohje);
}

void Asettele_paikat(std::int16_t rivi) {
  if (!Lomake || rivi < 1 || rivi > Rivimäärä) return;
  frmSijoittelu& f = *Lomake;
  const SijoitteluriviTietue& r = Rivit[std::size_t(rivi)];
  Riviksi(f.lblSana, r, r.Sanamäärä, Paikkaväli);
  if (!Sanasijoittelu()) return;
  for (int k = 1; k <= r.Sanamäärä; ++k) {
    const int w = r.Sanat[std::size_t(k)].Paikan_sana;
    // The range test comes before the read. Sanat has a spare entry after the last word, which is
    // why an index of n + 1 is still allowed.
    const bool siirrettävä = w >= 0 && w <= r.Sanamäärä + 1 && r.Sanat[std::size_t(w)].Siirrettävä != 0;
    f.Paikka(r, k).setForeColor(Väri(siirrettävä ? 4 : 1));
  }
}

}  // namespace mSijoittelu
