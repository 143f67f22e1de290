// The page: a word dropped at a point of its line, the placing rule that
// shifts the words beside the target, the insertion pointer, a click beside
// a row and scrolling.
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/Sijoittelusivu.h"
#include "engine/placement/window/frmSijoittelu.h"
#include "engine/shell/mAsetukset.h"
#include "platform/forms/twips.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace vb = platform::vb;

namespace {

using mSijoittelu::Rivi;

}  // namespace

namespace {

// The line whose first slot spans Y (0: none), and the position under X in
// it: the first slot whose left edge lies right of X, n + 1 after the last.
int Rivi_kohdassa(const frmSijoittelu& f, double Y) {
  for (int i = 1; i <= mSijoittelu::Rivimäärä; ++i) {
    const SijoitteluriviTietue& r = Rivi(i);
    if (r.Sanamäärä < 1) continue;
    const platform::Label& L = f.Paikka(r, 1);
    // Both edges belong to the line, so where two lines touch, the one with the lower number is
    // taken.
    if (L.Top() <= Y && L.Top() + L.Height() >= Y) return i;
  }
  return 0;
}

int Paikka_kohdassa(const frmSijoittelu& f, int rivi, double X) {
  const SijoitteluriviTietue& r = Rivi(rivi);
  // With three slots starting at 100, 500 and 900, X 600 gives 3 and X 950 gives 4. The result is
  // therefore a place to insert at and can be one past the last slot.
  for (int k = 1; k <= r.Sanamäärä; ++k)
    if (X < f.Paikka(r, k).Left()) return k;
  return r.Sanamäärä + 1;
}

}  // namespace

// Drops a word at a point of the page. Inside its own line the word is inserted between the others
// through Sijoita_sana; anywhere else a placed word leaves its slot and its tile returns.
// lblSana_DragDrop also calls this with points it has worked out itself.
void frmSijoittelu::picPohja_DragDrop(platform::Control& Source, float X, float Y) {
  if (!lblSana.exists(Source.Index()) || &lblSana(Source.Index()) != &Source) return;
  Raahaus_käynnissä = 0;
  int a = 0, koodi = 0;
  Etsi_lappu(Source.Index(), a, koodi);
  if (a == 0 || koodi == 0) return;
  SijoitteluriviTietue& R = Rivi(a);
  const int n = R.Sanamäärä;
  const int s = koodi > 100 ? koodi - 100 : 0;
  // s is the slot the word comes from, 0 for a tile, and w is the word's number: a tile's code is
  // that number, while a slot must be asked what it holds.
  const int w = s > 0 ? R.Sanat[std::size_t(s)].Paikan_sana : koodi;
  if (w < 1 || w > n || R.Sanat[std::size_t(w)].Siirrettävä == 0) return;
  const int b = Rivi_kohdassa(*this, Y);
  int q = b > 0 ? Paikka_kohdassa(*this, b, X) : 0;
  const bool sanasijoittelu = mSijoittelu::Sanasijoittelu();
  const auto& P = R.Sanat;
  // Positions past the last slot count as empty, so the search for the end of the run can start
  // from n + 1.
  const auto ei_sanaa = [&](int k) { return k > n || P[std::size_t(k)].Paikan_sana == 0; };
  if (b == a) {
    // The placed words of word placement stay in one run from the first slot.
    if (sanasijoittelu && ei_sanaa(q))
      while (q > 1 && ei_sanaa(q - 1)) --q;
    // The place right behind the word is where it already stands.
    if (s > 0 && q == s + 1) return;
  }
  Nykyinen_kohta = static_cast<std::int16_t>(a);
  Siirrä_kohtaosoitin(false);
  R.Muuttunut = -1;

  if (b == a) {
    if (q > n && s == n) return;
    int suunta = 1;
    // A word moving right leaves a free slot behind it, so the words between shift left and it
    // lands in q - 1. From slot 2 to position 5, words 3 and 4 move to slots 2 and 3 and the word
    // goes to slot 4.
    if (s > 0 && s < q) suunta = -1;
    else if (s > 0 && s == q) return;
    const auto kiinteä = [&](int k) { return P[std::size_t(k)].Kiinteä != 0; };
    const auto reuna = [&](int k) { return k < 1 || k > n; };
    int kohde = q;
    if (suunta == -1) {
      kohde = q - 1;
      if (kohde >= 1 && kiinteä(kohde)) {
        // The slot before the point is fixed, so the one after it is tried, pushing the other way.
        // If that is fixed or missing, nothing moves.
        if (q <= n && !kiinteä(q)) {
          kohde = q;
          suunta = 1;
        } else {
          return;
        }
      }
    } else if (q > n) {
      // Behind the last slot there is no slot: the end of the line takes no
      // word, and nothing is pushed out of it.
      return;
    } else if (kiinteä(q)) {
      // The mirror case: position q is fixed, so the slot before it is tried with a push to the
      // left.
      if (q - 1 >= 1 && !kiinteä(q - 1)) {
        kohde = q - 1;
        suunta = -1;
      } else {
        return;
      }
    }
    if (reuna(kohde)) return;
    Sijoita_sana(a, kohde, w, suunta);
    return;
  }
  // A tile dropped outside its line has no slot to leave.
  if (s == 0) return;
  // Out of the line.
  int e = s;
  if (sanasijoittelu) {
    const platform::Label& L = Paikka(R, n);
    // The word is first moved to the end of its line by a call with a point behind the last slot.
    // Emptying its slot after that leaves no hole among the placed words.
    picPohja_DragDrop(Source, float(L.Left() + L.Width()), float(L.Top() + platform::TwipsPerPixelY()));
    // The word now ends the run of placed words; a line with given words
    // breaks that run, so the slot holding the word is the one emptied.
    e = 0;
    for (int k = 1; k <= n; ++k)
      if (P[std::size_t(k)].Paikan_sana == w) e = k;
    if (e == 0) return;
  }
  platform::Label& slot = Paikka(R, e);
  Sanalappu(R, w).setVisible(true);
  slot.setCaption(mSijoittelu::Tyhjä_paikka);
  slot.setTag(QStringLiteral("0"));
  if (sanasijoittelu) slot.setBorderStyle(0);
  R.Sanat[std::size_t(e)].Paikan_sana = 0;
  mSijoittelu::Asettele_paikat(static_cast<std::int16_t>(a));
}

// Puts word w in slot q, pushing the words there right when suunta is 1 and otherwise left, up to
// the nearest empty slot or fixed one. Then it redraws the slots and tiles of the row.
void frmSijoittelu::Sijoita_sana(int rivi, int q, int w, int suunta) {
  SijoitteluriviTietue& R = Rivi(rivi);
  const int n = R.Sanamäärä;
  if (q < 1 || q > n) return;
  // The shift is worked out on a copy; the row gets the new word numbers in one go afterwards.
  std::vector<RivisanaTietue> t(R.Sanat.begin(), R.Sanat.end());
  for (int k = 1; k <= n; ++k) {
    if (t[std::size_t(k)].Paikan_sana != w) continue;
    // The old slot is freed before the search for an empty one, so it can take up the push.
    t[std::size_t(k)].Paikan_sana = 0;
    Paikka(R, k).setCaption(mSijoittelu::Tyhjä_paikka);
  }
  const auto este = [&](int k) { return k < 1 || k > n || t[std::size_t(k)].Kiinteä != 0; };
  if (suunta == 1) {
    // d is where the push ends: the first empty slot, or the last one before a fixed slot or the
    // line's end. If none is empty, the word in d is pushed out and its tile reappears below.
    int d = n;
    for (int k = q + 1; k <= n; ++k) {
      if (este(k)) {
        d = k - 1;
        break;
      }
      if (t[std::size_t(k)].Paikan_sana == 0) {
        d = k;
        break;
      }
    }
    for (int k = d; k >= q + 1; --k) t[std::size_t(k)].Paikan_sana = t[std::size_t(k) - 1].Paikan_sana;
  } else {
    int e = 1;
    for (int k = q - 1; k >= 1; --k) {
      if (este(k)) {
        e = k + 1;
        break;
      }
      if (t[std::size_t(k)].Paikan_sana == 0) {
        e = k;
        break;
      }
    }
    for (int k = e; k <= q - 1; ++k) t[std::size_t(k)].Paikan_sana = t[std::size_t(k) + 1].Paikan_sana;
  }
  t[std::size_t(q)].Paikan_sana = static_cast<std::int16_t>(w);
  for (int k = 1; k <= n; ++k) R.Sanat[std::size_t(k)].Paikan_sana = t[std::size_t(k)].Paikan_sana;

  const bool sanasijoittelu = mSijoittelu::Sanasijoittelu();
  for (int k = 1; k <= n; ++k) {
    platform::Label& S = Paikka(R, k);
    const int p = R.Sanat[std::size_t(k)].Paikan_sana;
    if (p != 0) {
      S.setCaption(u' ' + vb::Trim(R.Sanat[std::size_t(p)].Teksti) + u' ');
      if (!sanasijoittelu) {
        S.setTag(QStringLiteral("1"));
        S.setBorderStyle(1);
        S.setForeColor(static_cast<std::int32_t>(mAsetukset::Värisarja[4]));
      }
    } else if (R.Sanat[std::size_t(k)].Kiinteä == 0) {
      S.setTag(QStringLiteral("0"));
      S.setCaption(mSijoittelu::Tyhjä_paikka);
    }
    bool sijoitettu = false;
    // Asks whether word k stands in some slot j, because the tile belongs to the word and not to
    // slot k.
    for (int j = 1; j <= n; ++j) sijoitettu = sijoitettu || R.Sanat[std::size_t(j)].Paikan_sana == k;
    // Given words have no tile to show.
    Sanalappu(R, k).setVisible(!sijoitettu && R.Sanat[std::size_t(k)].Siirrettävä != 0);
    if (sanasijoittelu) {
      const bool siirrettävä = p != 0 && R.Sanat[std::size_t(p)].Siirrettävä != 0;
      // In word placement just the movable words get a frame and can be dragged; given words and
      // empty slots get neither.
      S.setBorderStyle(siirrettävä ? 1 : 0);
      S.setTag(siirrettävä ? QStringLiteral("1") : QStringLiteral("0"));
    }
  }
  // Runs after the loop, when the captions of the whole row are final.
  mSijoittelu::Asettele_paikat(static_cast<std::int16_t>(rivi));
}

// With vain_muuttuneet, properties are written only where they differ, which spares needless
// updates during mouse moves. The values are cut to whole numbers first so that the comparison can
// match.
void frmSijoittelu::Aseta_osoitin(int rivi, double vasen, bool vain_muuttuneet) {
  const platform::PictureBox& P = picPikku(rivi);
  double L = vasen, T = P.Top() + 0.95 * P.Height();
  if (vain_muuttuneet) {
    L = std::trunc(L);
    T = std::trunc(T);
    if (Osoitin.Left() != L) Osoitin.setLeft(L);
    if (Osoitin.Top() != T) Osoitin.setTop(T);
    if (!Osoitin.Visible()) Osoitin.setVisible(true);
  } else {
    Osoitin.Move(L, T);
    Osoitin.setVisible(true);
  }
  Osoitin.ZOrder(0);
}

void frmSijoittelu::Näytä_sivun_osoitin(float X, float Y, int lähteen_rivi, bool vain_muuttuneet) {
  const int i = Rivi_kohdassa(*this, Y);
  // A source row of 0 means no word is being dragged, and then any line may show the pointer. A
  // dragged word shows it in its own line only.
  if (i == 0 || (lähteen_rivi != 0 && lähteen_rivi != i)) {
    Osoitin.setVisible(false);
    return;
  }
  const SijoitteluriviTietue& R = Rivi(i);
  const int n = R.Sanamäärä;
  const int j = Paikka_kohdassa(*this, i, X);
  if (mSijoittelu::Sanasijoittelu()) {
    // Only behind the last word: the word labels place it elsewhere.
    if (j > n)
      lblSana_MouseMove(R.Sanat[std::size_t(n)].Sanalappu + n, 1, 1, float(Paikka(R, n).Width()), 1);
    else
      Osoitin.setVisible(false);
    return;
  }
  const double G = mSijoittelu::Paikkaväli;
  const platform::Label& L = Paikka(R, j > n ? n : j);
  // The pointer is centred in the gap before slot j, or half a gap behind the last slot. With Left
  // 3000, pointer width 200 and G 120 it starts at 2840, a centre of 2940, which is 60 before the
  // slot.
  Aseta_osoitin(i, j > n ? L.Left() + L.Width() - Osoitin.Width() / 2 + G / 2 : L.Left() - Osoitin.Width() / 2 - G / 2,
                vain_muuttuneet);
}

void frmSijoittelu::picPohja_DragOver(platform::Control& Source, float X, float Y, int) {
  int a = 0, koodi = 0;
  // A source that is not a word label leaves a at 0, which sets no limit on the row.
  if (lblSana.exists(Source.Index())) Etsi_lappu(Source.Index(), a, koodi);
  Näytä_sivun_osoitin(X, Y, a, false);
}

void frmSijoittelu::picPohja_MouseMove(int, int, float X, float Y) {
  AsetaINFO();
  Näytä_sivun_osoitin(X, Y, 0, true);
}

void frmSijoittelu::picPohja_MouseDown(int, int, float, float Y) {
  // A click counts this far above and below a row picture. A page 10000 wide gives 200, so a
  // picture from 3000 to 3600 reacts between 2800 and 3800.
  const double m = std::nearbyint(std::nearbyint(picPohja.Width() * 0.1) * 0.2);
  for (int i = 1; i < picPikku.Count(); ++i) {
    if (!picPikku.exists(i)) continue;
    const platform::PictureBox& P = picPikku(i);
    if (P.Top() - m < Y && Y < P.Top() + P.Height() + m) {
      Nykyinen_kohta = static_cast<std::int16_t>(i);
      Siirrä_kohtaosoitin(false);
      // The first matching row wins where the margins of two rows overlap.
      return;
    }
  }
}

void frmSijoittelu::vslSijainti_Change() {
  picPohja.setVisible(false);
  const double yläraja = picCaptionBar.Top() + picCaptionBar.Height();
  // Value 0 puts the page right under the caption bar, and each step lifts it by a hundredth of
  // the height that does not fit. With yläraja 600, page 16000, bar 6000 and value 30, Top is
  // -2400.
  picPohja.setTop(yläraja - (picPohja.Height() - vslSijainti.Height()) / 100.0 * vslSijainti.Value());
  // The row has not moved within the page, but the background must be painted at the new offset,
  // so the early return has to be bypassed.
  Pakota_kohtaosoitin = true;
  // True keeps the pointer code from scrolling, which would change the scroll value again from
  // inside its own change event.
  Siirrä_kohtaosoitin(true);
  picPohja.setVisible(true);
}
