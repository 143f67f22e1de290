/*
 * Keeps a word search's cells and tracks which words are still to be found. Bit i of a cell's
 * Sanat stands for word i covering it, and finding the word takes the bit away; 0 means revealed,
 * and Täyteruutu marks a filler letter. Rakenna has to run first, and Tarkista_valinta needs the
 * same word list in the same order, because a word's index is its bit. A selection that spells a
 * word elsewhere may move that word, which changes the caller's list.
 */
#include "engine/crossword/Piilosanaruudukko.h"

#include "engine/crossword/Satunnaisluku.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/vbstrings.h"

#include <cstdlib>

namespace {

namespace vb = platform::vb;

// A cell shared by words 0 and 3 holds 1 + 8 = 9.
std::int32_t Bitti(int i) { return std::int32_t{1} << i; }

// v lies in a..b, the ends taken as they are: a range whose first end is
// above its last holds nothing.
bool Välillä(int v, int a, int b) { return a <= v && v <= b; }

}  // namespace

Piilosanaruudukko::Piilosanaruudukko(int leveys, int korkeus)
    : leveys(leveys), korkeus(korkeus), ruudut(static_cast<std::size_t>(leveys + 1) * (korkeus + 1)) {}

void Piilosanaruudukko::Rakenna(const std::vector<Piilosanan_paikka>& sanat) {
  ruudut.assign(ruudut.size(), PiiloruutuTietue{});
  const int sanoja = std::min<int>(sanat.size(), Piilosanoja_enintään);
  for (int i = 0; i < sanoja; ++i) {
    const Piilosanan_paikka& p = sanat[static_cast<std::size_t>(i)];
    const auto a = Piilosuunta::Askeleen_muutos(p.Suunta);
    const int L = static_cast<int>(p.Sana.size());
    int x = p.Sarake - 1, y = p.Rivi - 1;
    // Stops at the grid's edge, so a place that runs outside is cut short instead of writing past
    // the cells.
    for (int k = 1; k <= L && Sisällä(x, y); ++k, x += a.dx, y += a.dy) {
      PiiloruutuTietue& c = Ruutu(x, y);
      c.Kirjain = vb::UCase(p.Sana.mid(k - 1, 1));
      // Adding sets the bit correctly because a word passes each of its cells only once.
      c.Sanat += Bitti(i);
      if (k == 1) c.Alkavat += Bitti(i);
      if (k == L) c.Päättyvät += Bitti(i);
    }
  }
  std::vector<QString> alut;
  // The words are compared as given while the cells are upper-cased, so the list has to be in
  // capitals already. The same holds for matching a selection.
  for (const Piilosanan_paikka& p : sanat) alut.push_back(p.Sana.left(2));
  auto muodostaa_alun = [&](int x, int y, const QString& kirjain) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !Sisällä(x + dx, y + dy)) continue;
        const QString& naapuri = Ruutu(x + dx, y + dy).Kirjain;
        for (const QString& alku : alut) {
          // Both orders are tried because words can be selected in any direction: beside an O, a K
          // is refused when KOIRA is in the list, and so is an O beside a K. A neighbour not
          // filled yet is empty, and the pair is tested when its turn comes.
          if (kirjain + naapuri == alku || naapuri + kirjain == alku) return true;
        }
      }
    }
    return false;
  };
  for (int y = 0; y < korkeus; ++y) {
    for (int x = 0; x < leveys; ++x) {
      PiiloruutuTietue& c = Ruutu(x, y);
      if (!c.Kirjain.isEmpty()) continue;
      // At most 16 words bar two letters each next to a cell, so some
      // letter always passes.
      do {
        c.Kirjain = QString(QChar(u'A' + mGEN_IR::Arvo_alle(26)));
      } while (muodostaa_alun(x, y, c.Kirjain));
    }
  }
  for (int y = 0; y < korkeus; ++y) {
    for (int x = 0; x < leveys; ++x) {
      // Unused cells cannot stay at 0, since that would show them as revealed from the start.
      if (Ruutu(x, y).Sanat == 0) Ruutu(x, y).Sanat = Täyteruutu;
    }
  }
}

// Walks the cells exactly as Rakenna did, so p must still be the place where the word's bits lie.
// It may run only once for each word, because a second subtraction would corrupt the other bits;
// the löydetyt flags see to that.
void Piilosanaruudukko::Poista_sana(const Piilosanan_paikka& p, int i, bool täytteeksi) {
  const auto a = Piilosuunta::Askeleen_muutos(p.Suunta);
  const int L = static_cast<int>(p.Sana.size());
  int x = p.Sarake - 1, y = p.Rivi - 1;
  for (int k = 1; k <= L && Sisällä(x, y); ++k, x += a.dx, y += a.dy) {
    PiiloruutuTietue& c = Ruutu(x, y);
    c.Sanat -= Bitti(i);
    // A cell that no word still to be found covers is revealed, or, where
    // a word only moves away, left as a filler letter.
    if (c.Sanat == 0 && täytteeksi) c.Sanat = Täyteruutu;
    if (k == 1) c.Alkavat -= Bitti(i);
    if (k == L) c.Päättyvät -= Bitti(i);
  }
}

Piilosanaruudukko::Tarkistus Piilosanaruudukko::Tarkista_valinta(std::int16_t alku, std::int16_t loppu,
                                                              std::vector<Piilosanan_paikka>& sanat,
                                                              std::vector<bool>& löydetyt) {
  const auto [x1, y1] = Piiloruudun_koordinaatit(alku);
  const auto [x2, y2] = Piiloruudun_koordinaatit(loppu);
  const int dx = x2 - x1, dy = y2 - y1;
  // Only straight lines of the eight directions count: (1, 1) to (4, 4) passes, (1, 1) to (3, 4)
  // gives the empty result.
  if (!(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) || !Sisällä(x1, y1) || !Sisällä(x2, y2)) return {};
  // Code 8 remains for a line straight up and also for a single cell, where both differences are
  // 0. From (2, 5) to (5, 2) the differences are 3 and -3, which gives code 1.
  std::int16_t d = 8;
  if (dx > 0) d = dy < 0 ? 1 : dy == 0 ? 2 : 3;
  if (dx == 0 && dy > 0) d = 4;
  if (dx < 0) d = dy > 0 ? 5 : dy == 0 ? 6 : 7;
  const auto a = Piilosuunta::Askeleen_muutos(d);
  QString teksti;
  for (int k = 0, x = x1, y = y1; k <= std::max(std::abs(dx), std::abs(dy)); ++k, x += a.dx, y += a.dy) {
    teksti += Ruutu(x, y).Kirjain;
  }
  const int sanoja = std::min<int>(sanat.size(), Piilosanoja_enintään);
  if (static_cast<int>(löydetyt.size()) < sanoja) löydetyt.resize(static_cast<std::size_t>(sanoja), false);
  int m = -1;
  for (int i = 0; i < sanoja; ++i) {
    // The loop does not stop at a match, so of two equal words the later one is taken.
    if (!teksti.isEmpty() && sanat[static_cast<std::size_t>(i)].Sana == teksti) m = i;
  }
  if (m < 0) return {};
  if (löydetyt[static_cast<std::size_t>(m)]) return {Tulos::Jo_löydetty, m};
  löydetyt[static_cast<std::size_t>(m)] = true;
  Piilosanan_paikka& oma = sanat[static_cast<std::size_t>(m)];
  // The direction has to agree too, since a word spelt the same both ways could otherwise be
  // mistaken for its own place.
  if (oma.Sarake == x1 + 1 && oma.Rivi == y1 + 1 && oma.Suunta == d) {
    Poista_sana(oma, m, false);
    return {Tulos::Omalla_paikalla, m};
  }
  // Only words parallel to the selection count, found ones too.
  bool päällekkäin = false;
  for (int j = 0; j < sanoja && !päällekkäin; ++j) {
    const Piilosanan_paikka& p = sanat[static_cast<std::size_t>(j)];
    if (j == m || p.Sana.isEmpty() || (p.Suunta != d && p.Suunta != d - 4 && p.Suunta != d + 4)) continue;
    const auto b = Piilosuunta::Askeleen_muutos(p.Suunta);
    const int xs = p.Sarake - 1, ys = p.Rivi - 1;
    const int n = static_cast<int>(p.Sana.size()) - 1;
    const int xe = xs + b.dx * n, ye = ys + b.dy * n;
    bool linjalla = false;
    if (d == 2 || d == 6) linjalla = y1 == ys;
    if (d == 4 || d == 8) linjalla = x1 == xs;
    // Cells on a falling diagonal share y - x, as (1, 2) and (4, 5) both give 1; on a rising one
    // they share x + y.
    if (d == 3 || d == 7) linjalla = y1 - x1 == ys - xs;
    if (d == 1 || d == 5) linjalla = x1 + y1 == xs + ys;
    if (!linjalla) continue;
    // Columns order the cells on every line except a vertical one, where they are all equal and
    // rows must serve.
    const bool riveittäin = d == 4 || d == 8;
    const int s = riveittäin ? y1 : x1, e = riveittäin ? y2 : x2;
    const int alkuun = riveittäin ? ys : xs, loppuun = riveittäin ? ye : xe;
    // With the selection in columns 2 to 5 and a word in 4 to 8, end 5 lies in 4..8, so they
    // overlap. The last two tests catch a word lying wholly inside the selection.
    päällekkäin = Välillä(s, alkuun, loppuun) || Välillä(e, alkuun, loppuun) || Välillä(alkuun, s, e) ||
                  Välillä(loppuun, s, e);
  }
  if (päällekkäin) {
    // The word counts as found, but it is revealed where it was placed, and its entry in the list
    // stays as it was.
    Poista_sana(oma, m, false);
    return {Tulos::Päällekkäin, m};
  }
  // Has to come before the new place is stored, because the old cells are found through oma. It
  // also has to come before the revealing below: ANNA selected backwards covers its own old cells,
  // which become fillers here and are then revealed.
  Poista_sana(oma, m, true);
  oma.Sarake = static_cast<std::int16_t>(x1 + 1);
  oma.Rivi = static_cast<std::int16_t>(y1 + 1);
  oma.Suunta = d;
  for (int k = 0, x = x1, y = y1; k < oma.Sana.size() && Sisällä(x, y); ++k, x += a.dx, y += a.dy) {
    // Only fillers are revealed. A cell that a word still to be found also covers keeps its bits,
    // so it stays hidden until that word is found.
    if (Ruutu(x, y).Sanat == Täyteruutu) Ruutu(x, y).Sanat = 0;
  }
  return {Tulos::Siirretty, m};
}

// The given cell is tested first, then the rest row by row with a wrap to the top. The count
// bounds the search, so when no cell qualifies the given position comes back unchanged.
std::pair<int, int> Piilosanaruudukko::Seuraava_näkyvä(int x, int y) const {
  int cx = x, cy = y;
  for (int n = 0; n < leveys * korkeus; ++n) {
    if (Sisällä(cx, cy) && Ruutu(cx, cy).Sanat > 0) return {cx, cy};
    if (++cx >= leveys) {
      cx = 0;
      if (++cy >= korkeus) cy = 0;
    }
  }
  return {x, y};
}

// Only a repeated find and an overlap get a message; the other results return without a box.
void Kerro_valinnasta(Piilosanaruudukko::Tulos tulos) {
  const QString alku = QStringLiteral("Löysit oikean sanan, mutta löytämäsi kohta ei kuitenkaan käy, koska ");
  QString syy;
  if (tulos == Piilosanaruudukko::Tulos::Jo_löydetty) {
    syy = QStringLiteral("olet löytänyt tämän sanan jo aikaisemmin.");
  } else if (tulos == Piilosanaruudukko::Tulos::Päällekkäin) {
    syy = QStringLiteral("se menee päällekkäin toisen sanan kanssa.  Merkitsen sanan löytyneeksi toisesta kohdasta.");
  } else {
    return;
  }
  platform::MsgBox(alku + syy, platform::msgbox::Information, QStringLiteral("Löysit oikean sanan!"));
}
