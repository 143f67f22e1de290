// Paging the marked-up text of the fourth mode: the scroll bar moves the
// text a line at a time over a ring of 100 word labels, or lays a page out
// afresh for a longer jump; the question marks in the text, the number
// row and its arrow boxes move between the questions, and the text
// follows the current question's mark.
#include "vocabulary/choice/Monivalinta.h"

#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cmath>

namespace vb = platform::vb;

namespace {

// A changed scroll value enters Hissi_Change, which compares it with Edellinen_hissi and either
// shifts the shown words by one line or rebuilds the page from the line table Rivialut. The shown
// words occupy a circular run of labels from Ensimmäinen_näkyvä to Viimeinen_näkyvä, and
// Näytetyt_sanat gives the word index a label holds; scrolling drops labels at one end of the run
// and fills free ones at the other. Clicks on words or number boxes become a zero-based question
// index for Näytä_kysymys. The text must be parsed and its lines tabled before a scroll is
// handled.
constexpr int Rengas = 100;
int Seuraaja(int i) { return (i + 1) % Rengas; }
// Adding Rengas before the modulo keeps the result from going negative: label 0 gives (0 + 99) %
// 100 = 99.
int Edeltäjä(int i) { return (i + Rengas - 1) % Rengas; }
int Sivun_lähin(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

bool Monivalinta::Aloittaa_kappaleen(int sana) const {
  return std::find(Kappalealut.begin(), Kappalealut.end(), sana) != Kappalealut.end();
}

// A word that starts a paragraph is its own answer; otherwise the largest start below it wins, so
// the list need not be sorted.
int Monivalinta::Kappaleen_alku(int sana) const {
  if (Aloittaa_kappaleen(sana)) return sana;
  int alku = 0;
  for (int a : Kappalealut)
    if (a < sana) alku = std::max(alku, a);
  return alku;
}

// The number n of a question mark "(n)" among the words, 0 for any other word.
int Monivalinta::Merkin_numero(int sana) const {
  if (sana < 0 || sana >= Tekstisanat.size()) return 0;
  const QString& w = Tekstisanat[sana];
  const std::int32_t väri = Sanavärit[std::size_t(sana)];
  if (w.size() <= 2 || !w.startsWith(u'(') || !w.endsWith(u')')) return 0;
  // The colour test keeps a plain "(3)" in ordinary text from counting as a question mark.
  if (väri != Valmiin_väri && väri != Avoimen_merkin_väri) return 0;
  return static_cast<int>(std::nearbyint(vb::Val(vb::Trim(w.mid(1, w.size() - 2)))));
}

// The text line of a word, scanning the line table from `alku`; -1 when no
// later line starts after it.
int Monivalinta::Sanan_rivi(int sana, int alku) const {
  for (std::size_t j = std::size_t(std::max(alku, 0)); j < Rivialut.size(); ++j)
    if (Rivialut[j] > sana) return static_cast<int>(j) - 1;
  return -1;
}

// Nykyinen_kysymys counts from zero but the marks from one, so mark N belongs to the question
// before the current one and mark N + 1 to the current one. The text goes to the line of mark N,
// where the passage leading to the current question begins. When both marks share a line, a P
// below N leaves the text alone, and otherwise it goes back to mark N - 1.
void Monivalinta::Vieritä_kysymykseen(int P) {
  const int N = Nykyinen_kysymys;
  const auto aseta = [&](int arvo) {
    if (Hissi.Visible()) Hissi.setValue(std::clamp(arvo, Hissi.Min(), Hissi.Max()));
  };
  if (N == 0) {
    aseta(1);
    return;
  }
  const auto merkki = [&](int numero, int alku) {
    for (int i = std::max(alku, 0); i < Tekstisanat.size(); ++i)
      if (Merkin_numero(i) == numero) return i;
    return -1;
  };
  int b = std::max(merkki(N, 0), 0);
  int r = Sanan_rivi(b, 0);
  if (r < 0) r = 0;
  const int J = merkki(N + 1, b);
  if (J >= 0) {
    int r2 = Sanan_rivi(J, r);
    if (r2 < 0) r2 = 0;
    if (r2 == r) {
      if (P < N) return;
      if (N <= 1) {
        aseta(1);
        return;
      }
      const int ed = merkki(N - 1, 0);
      if (ed >= 0) {
        b = ed;
        const int rivi = Sanan_rivi(b, 0);
        if (rivi >= 0) r = rivi;
      }
      aseta(r);
      return;
    }
  }
  aseta(std::min(r, Hissi.Max()));
}

void Monivalinta::Päivitä_numerot(int a, int b, bool koko_matka) {
  const auto numero = [&](int k) { return static_cast<int>(vb::Val(Kysymysnumero(k).Caption())); };
  const auto tilaväri = [&](int k) {
    const std::size_t q = std::size_t(std::max(numero(k) - 1, 0));
    return q < Kysymysvärit.size() ? Kysymysvärit[q] : Virheväri;
  };
  const auto värit = [&] {
    for (int k = 0; k <= Numerolaatikko; ++k)
      if (Kysymysnumero(k).BackColor() != tilaväri(k)) Kysymysnumero(k).setBackColor(tilaväri(k));
  };
  const auto siirrä = [&](int määrä) {
    for (int k = 0; k <= Numerolaatikko; ++k) Kysymysnumero(k).setCaption(QString::number(numero(k) + määrä));
  };
  // Both ends are read before siirrä rewrites the captions they come from.
  const int viimeinen = numero(Numerolaatikko), ensimmäinen = numero(0);
  if (viimeinen - 1 < b && b > a) {
    // With boxes 1 to 5 and b = 7 the whole distance is 7 + 1 - 5 = 3, giving boxes 4 to 8 with
    // the new question last. The single step suits a move to the question just outside the row.
    siirrä(koko_matka ? b + 1 - viimeinen : 1);
    värit();
    // The highlight follows värit, which would otherwise paint the state colour over it.
    Kysymysnumero(Numerolaatikko).setBackColor(Korostusväri);
  } else if (ensimmäinen - 1 > b && b < a) {
    siirrä(koko_matka ? -(ensimmäinen - b - 1) : -1);
    värit();
    Kysymysnumero(0).setBackColor(Korostusväri);
  } else {
    for (int k = 0; k <= Numerolaatikko; ++k) {
      if (numero(k) - 1 == b)
        Kysymysnumero(k).setBackColor(Korostusväri);
      else if (Kysymysnumero(k).BackColor() != tilaväri(k))
        Kysymysnumero(k).setBackColor(tilaväri(k));
    }
  }
}

void Monivalinta::Hissi_Change() {
  // Zero means the text is still being laid out, when changes to the bar must not move any words.
  if (Edellinen_hissi == 0) return;
  const int v = Hissi.Value(), p = Edellinen_hissi;
  if (v > p) {
    if (v == p + 1)
      Vieritä_teksti_alas();
    else
      Piirrä_tekstisivu();
  } else if (p == v + 1) {
    Vieritä_teksti_ylös();
  } else {
    Piirrä_tekstisivu();
  }
  Edellinen_hissi = v;
  Tekstipohja.Cls();
  if (Btn_Siirry_Kysymyksiin.Visible() && Merkkirivejä > 0) {
    const int w = Näytetyt_sanat[std::size_t(Ensimmäinen_näkyvä)];
    // The last picture mark at or before the first shown word decides the photo. With marks at
    // words 0 and 40 and word 25 on top, the first one is taken. Entry 0 is a placeholder with
    // picture 0, used when no mark comes that early.
    int k = Merkkirivejä;
    while (k >= 1 && Merkkitaulu[std::size_t(k)][0] > w) --k;
    const int kuva = Merkkitaulu[std::size_t(std::max(k, 0))][1];
    if (kuva != Kuvanumero) {
      Kuvanumero = kuva;
      Väripohja.setVisible(false);
      Väripohja.setVisible(true);
      Näytä_valokuva();
    }
  }
}

void Monivalinta::Piirrä_tekstisivu() {
  Sana2.forEach([](int, platform::Label& l) { l.setVisible(false); });
  const int v = Hissi.Value();
  const int rivejä = static_cast<int>(Rivialut.size()) - 1;
  const int f = v == 1 ? 1 : v - 1;
  const int l = std::min(f + Rivialkuja - 1, rivejä);
  const double h = Sana2(0).Height();
  int p = 0;
  Ensimmäinen_näkyvä = 0;
  double x = 200, y = 200;
  for (int k = f; k <= l && p < Rengas; ++k) {
    const int alku = Rivialut[std::size_t(k)];
    if (alku >= 0) {
      // Sanamäärä is the index of the last word, not a count, so it closes the last line as it
      // stands. A following blank line has no start of its own, so the end is then taken from the
      // entry after it.
      int loppu = Sanamäärä;
      if (k < rivejä) {
        const int seuraava = Rivialut[std::size_t(k) + 1];
        if (seuraava >= 0)
          loppu = seuraava - 1;
        else if (k + 2 <= rivejä)
          loppu = Rivialut[std::size_t(k) + 2] - 1;
      }
      for (int j = alku; j <= loppu && p < Rengas; ++j) {
        platform::Label& s = Sana2(p);
        Näytetyt_sanat[std::size_t(p)] = j;
        s.setCaption(Tekstisanat[j]);
        s.setForeColor(Sanavärit[std::size_t(j)]);
        s.Move(x, y);
        x = s.Left() + s.Width() + Sanaväli;
        Viimeinen_näkyvä = p;
        s.setVisible(true);
        ++p;
      }
    }
    y += h;
    x = 200;
  }
  if (v != 1) Vieritä_teksti_alas();
}

// The run is walked inclusively around the ring, so it is taken to hold at least one label. A
// negative suunta lifts the text, a positive one lowers it.
void Monivalinta::Siirrä_sanarivit(int suunta) {
  for (int k = Ensimmäinen_näkyvä;; k = Seuraaja(k)) {
    platform::Label& l = Sana2(k);
    l.setVisible(false);
    l.setTop(l.Top() + suunta * l.Height());
    l.setVisible(true);
    if (k == Viimeinen_näkyvä) break;
  }
}

void Monivalinta::Liitä_sana_edelliseen(int i) {
  if (i == Ensimmäinen_näkyvä) return;
  platform::Label &l = Sana2(i), &q = Sana2(Edeltäjä(i));
  // Line starts sit at 200, so the limit of 250 leaves them alone; a word to the right of its
  // neighbour is taken to be on the same line and is drawn up to it.
  if (l.Left() > 250 && l.Left() > q.Left()) l.Move(q.Left() + q.Width() + Sanaväli, q.Top());
}

void Monivalinta::Vieritä_teksti_alas() {
  if (Sanamäärä < 0) return;
  const double h = Sana2(0).Height(), korkeus = Tekstipohja.Height(), leveys = Tekstipohja.Width();
  Siirrä_sanarivit(-1);
  if (Sana2(Ensimmäinen_näkyvä).Top() + Sana2(Ensimmäinen_näkyvä).Height() < 0) {
    // Stopping short of Viimeinen_näkyvä keeps one label in the run, whose position the filling
    // below starts from.
    for (int k = Ensimmäinen_näkyvä; k != Viimeinen_näkyvä; k = Seuraaja(k)) {
      platform::Label& l = Sana2(k);
      if (l.Top() + l.Height() > 0) break;
      l.setVisible(false);
      Ensimmäinen_näkyvä = Seuraaja(k);
    }
  }
  double x = 200, y = h + Sana2(Viimeinen_näkyvä).Top();
  int n = Seuraaja(Viimeinen_näkyvä);
  const int ensimmäinen_täytetty = n;
  bool täytetty = false;
  // Filling stops at the bottom of the area, at the last word, or when the ring has no free label
  // left.
  while (y <= korkeus && Näytetyt_sanat[std::size_t(Viimeinen_näkyvä)] + 1 <= Sanamäärä &&
         n != Ensimmäinen_näkyvä) {
    const int j = Näytetyt_sanat[std::size_t(Edeltäjä(n))] + 1;
    Näytetyt_sanat[std::size_t(n)] = j;
    // A paragraph start costs one extra line height, which leaves the blank line before it.
    if (Aloittaa_kappaleen(j)) {
      x = 200;
      y += h;
    }
    if (y > korkeus) break;
    platform::Label& l = Sana2(n);
    l.setCaption(Tekstisanat[j]);
    l.Move(x, y);
    if (x + l.Width() > leveys - 200) {
      y += h;
      x = 200;
      if (y > korkeus) break;
      l.Move(200, y);
    }
    x += l.Width() + Sanaväli;
    Viimeinen_näkyvä = n;
    täytetty = true;
    n = Seuraaja(n);
  }
  if (!täytetty) return;
  for (int k = ensimmäinen_täytetty;; k = Seuraaja(k)) {
    platform::Label& l = Sana2(k);
    if (l.Top() > korkeus) break;
    const int j = Näytetyt_sanat[std::size_t(k)];
    l.setCaption(Tekstisanat[j]);
    Liitä_sana_edelliseen(k);
    l.setForeColor(Sanavärit[std::size_t(j)]);
    l.setVisible(true);
    if (k == Viimeinen_näkyvä) break;
  }
}

void Monivalinta::Vieritä_teksti_ylös() {
  if (Sanamäärä < 0) return;
  const double h = Sana2(0).Height(), korkeus = Tekstipohja.Height(), leveys = Tekstipohja.Width();
  Siirrä_sanarivit(1);
  while (Sana2(Viimeinen_näkyvä).Top() >= korkeus && Viimeinen_näkyvä != Ensimmäinen_näkyvä) {
    Sana2(Viimeinen_näkyvä).setVisible(false);
    Viimeinen_näkyvä = Edeltäjä(Viimeinen_näkyvä);
  }
  const int ensimmäinen_sana = Näytetyt_sanat[std::size_t(Ensimmäinen_näkyvä)];
  double y = Sana2(Ensimmäinen_näkyvä).Top() - h;
  const bool tyhjä_rivi = Aloittaa_kappaleen(ensimmäinen_sana);
  if (tyhjä_rivi) {
    y -= h;
    // Just the blank line above the paragraph has come into view; its preceding text waits for the
    // next step.
    if (y + h < 0) return;
  }
  const int w = ensimmäinen_sana - 1;
  if (w < 0) return;
  // Breaking must be replayed from the paragraph's start, because where a line begins depends on
  // the words before it. The count c left at the end is that of the line ending with w.
  const int s = Kappaleen_alku(w);
  // How many words the line that ends with w holds, broken as the layout does.
  const int d = Sivun_lähin(Apu2.Width());
  Apu2.setBorderStyle(0);
  double rivi = 0;
  int c = 0;
  for (int j = s; j <= w; ++j) {
    Apu2.setCaption(Tekstisanat[j]);
    const double leveys_j = Apu2.Width();
    // The 400 is the two side margins of 200. With leveys 6400, rivi 5200 and a gap of 60, a word
    // of 700 makes 5960 and fits, while one of 740 makes 6000 and opens a new line.
    if (j == s || !(leveys - 400 > rivi + d + leveys_j)) {
      rivi = leveys_j;
      c = 1;
    } else {
      rivi += Sivun_lähin(d + leveys_j);
      ++c;
    }
  }
  Apu2.setBorderStyle(1);
  Apu2.setCaption(QStringLiteral(" "));
  // The words laid backwards from the label before the first.
  const int b = Edeltäjä(Ensimmäinen_näkyvä);
  if (b == Viimeinen_näkyvä) return;  // every label in use
  double m = 0;
  for (int laskettu = 0, l = b; laskettu < c; ++laskettu, l = Edeltäjä(l)) {
    if (l == Viimeinen_näkyvä) break;
    platform::Label& s_l = Sana2(l);
    Näytetyt_sanat[std::size_t(l)] = Näytetyt_sanat[std::size_t(Seuraaja(l))] - 1;
    if (Näytetyt_sanat[std::size_t(l)] < 0) break;
    s_l.setCaption(Tekstisanat[Näytetyt_sanat[std::size_t(l)]]);
    s_l.Move(200, y);
    if (l == b) {
      Ensimmäinen_näkyvä = l;
      m = Sivun_lähin(s_l.Width());
      continue;
    }
    m += Sivun_lähin(Sanaväli + s_l.Width());
    if (!(leveys - 400 > m)) break;  // the word stays out of the run
    // The new word took x = 200, so the words already laid move right by its width and a gap: a
    // word of 300 with a gap of 60 pushes its neighbour from 200 to 560.
    for (int k = Seuraaja(l);; k = Seuraaja(k)) {
      Sana2(k).setLeft(Sana2(k).Left() + s_l.Width() + Sanaväli);
      if (k == b) break;
    }
    Ensimmäinen_näkyvä = l;
  }
  for (int k = Ensimmäinen_näkyvä;; k = Seuraaja(k)) {
    platform::Label& l = Sana2(k);
    const int j = Näytetyt_sanat[std::size_t(k)];
    l.setCaption(Tekstisanat[j]);
    Liitä_sana_edelliseen(k);
    l.setForeColor(Sanavärit[std::size_t(j)]);
    l.setVisible(true);
    if (k == b) break;
  }
}

void Monivalinta::Sana2_Click(int Index) {
  if (Btn_Siirry_Kysymyksiin.Visible()) return;
  int numero = 0;
  // The search runs forward from the clicked word, so a click anywhere in a passage picks the next
  // mark after it. If none follows, numero stays 0 and b becomes -1, which is ignored.
  for (int i = Näytetyt_sanat[std::size_t(Index)]; i <= Sanamäärä && numero == 0; ++i) {
    const QString& w = Tekstisanat[i];
    const std::int32_t väri = Sanavärit[std::size_t(i)];
    if ((väri == Avoimen_merkin_väri || väri == Valmiin_väri) && w.size() > 2 && w.startsWith(u'(') &&
        w.endsWith(u')')) {
      numero = static_cast<int>(std::nearbyint(vb::Val(vb::Trim(w.mid(1, w.size() - 2)))));
      if (numero == 0) return;  // a mark without a number
    }
  }
  const int b = numero - 1;
  if (b < 0 || b == Nykyinen_kysymys || b >= static_cast<int>(Monivalintatehtävä::Kysymykset.size())) return;
  // The number row needs the old index to know the direction, so it is updated before
  // Nykyinen_kysymys changes.
  Päivitä_numerot(Nykyinen_kysymys, b, true);
  Nykyinen_kysymys = b;
  Näytä_kysymys(b);
}

void Monivalinta::Kysymysnumero_Click(int Index) {
  // The highlighted box already stands for the current question.
  if (Index > Numerolaatikko || Kysymysnumero(Index).BackColor() == Korostusväri) return;
  for (int k = 0; k <= Numerolaatikko; ++k) {
    if (k == Index) continue;
    const std::size_t q = std::size_t(std::max(static_cast<int>(vb::Val(Kysymysnumero(k).Caption())) - 1, 0));
    const std::int32_t väri = q < Kysymysvärit.size() ? Kysymysvärit[q] : Virheväri;
    if (Kysymysnumero(k).BackColor() != väri) Kysymysnumero(k).setBackColor(väri);
  }
  Kysymysnumero(Index).setBackColor(Korostusväri);
  Näytä_kysymys(static_cast<int>(vb::Val(Kysymysnumero(Index).Caption())) - 1);
}

void Monivalinta::Btn_EdNumero_Click() {
  Näytä_kysymys(Nykyinen_kysymys - 1);
  if (Hissi.Visible()) Hissi.SetFocus();
}

void Monivalinta::Btn_SeurNumero_Click() {
  Näytä_kysymys(Nykyinen_kysymys + 1);
  if (Hissi.Visible()) Hissi.SetFocus();
}

// The button's visibility is the switch between reading and answering: while it shows, word clicks
// are ignored and the photo follows the text. Hiding it before the bar returns to the top
// therefore leaves the photo alone during that scroll.
void Monivalinta::Btn_Siirry_Kysymyksiin_Click() {
  for (std::size_t k = 0; k < Vaihtoehtojärjestys.size() && k < 6; ++k) {
    Vihjekuva(int(k)).setVisible(true);
    Sana(int(k)).setVisible(true);
  }
  Kursori.setVisible(true);
  Info.setVisible(true);
  Lbl_Tehty.setVisible(true);
  Vihjevalokuva.setVisible(false);
  Btn_Siirry_Kysymyksiin.setVisible(false);
  Numeropohja.setVisible(true);
  Btn_EdNumero.setVisible(true);
  Btn_SeurNumero.setVisible(true);
  if (Hissi.Visible()) Hissi.setValue(1);
}
