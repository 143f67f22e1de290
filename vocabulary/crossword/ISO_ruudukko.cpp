// The big crossword's words in play and its display grid.
#include "engine/crossword/Ruudun_fontti.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "vocabulary/crossword/GEN_IR.h"
#include "vocabulary/crossword/ISO.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

#include <algorithm>

namespace ISO {
namespace {

namespace vb = platform::vb;

// These characters are given from the start; they still count in both the letter total and the
// right letters.
bool On_erotin(const QString& m) { return m == QStringLiteral(" ") || m == QStringLiteral("-") || m == QStringLiteral("/"); }

// Entries of the vocabulary that share the word's clue and length but are
// spelt otherwise, as ";" word ";" word ";".
QString Muut_kirjoitusasut(const RistikkosanaTietue& sana, std::int16_t tyyppi) {
  const auto& sanasto = Pulmat::Sanastot().Sanasto();
  const bool koti = tyyppi == GEN_IR::Kotiristikko;
  // The exercise type decides which language is the answer and which the clue; the two lambdas are
  // always opposite sides of one entry.
  auto vastaus = [&](const Pulmasana& s) { return vb::Trim(koti ? s.Suomisana : s.Vierassana); };
  auto vihje = [&](const Pulmasana& s) { return vb::Trim(koti ? s.Vierassana : s.Suomisana); };
  if (sana.Lähdeindeksi < 0 || sana.Lähdeindeksi >= static_cast<int>(sanasto.size())) return {};
  const Pulmasana& oma = sanasto[static_cast<std::size_t>(sana.Lähdeindeksi)];
  const QString oma_vastaus = vastaus(oma), oma_vihje = vihje(oma);
  QString muut;
  for (int j = 1; j < static_cast<int>(sanasto.size()); ++j) {
    const Pulmasana& s = sanasto[static_cast<std::size_t>(j)];
    const QString v = vastaus(s);
    // Both the laid word and the entry's own answer must have the candidate's length, so a word
    // laid in a shorter form than its entry gets no alternatives. For ståt with stål under the
    // same clue the result is ";stål;".
    if (v.size() == sana.Sana.size() && j != sana.Lähdeindeksi && vihje(s) == oma_vihje && v.size() == oma_vastaus.size() &&
        v != oma_vastaus) {
      muut += u';' + v;
    }
  }
  if (!muut.isEmpty() && !muut.endsWith(u';')) muut += u';';
  return muut;
}

}  // namespace

// Must run before Rakenna_ruudukko, which reads this list. The generator's entries 1..n move to
// slots 0..n-1, but the status flags and the word set keep the numbering from 1.
void Rakenna_sanalista() {
  Ristikkosanat.fill(RistikkosanaTietue{});
  // At most Ristikkosanoja - 1 words are taken, so the last slot stays empty.
  const int n = std::clamp<int>(GEN_IR::Sijoitettujen_määrä, 0,
                                std::min<int>(Ristikkosanoja - 1, static_cast<int>(GEN_IR::Sijoitetut_sanat.size()) - 1));
  Pulmatila::Sanatila_päivitetty.assign(static_cast<std::size_t>(n) + 1, 0);
  std::vector<std::int16_t> sanajoukko(static_cast<std::size_t>(n) + 1, 0);
  int pienin = 100;
  for (int i = 1; i <= n; ++i) {
    const SijoitettuSanaTietue& s = GEN_IR::Sijoitetut_sanat[static_cast<std::size_t>(i)];
    RistikkosanaTietue& r = Ristikkosanat[static_cast<std::size_t>(i - 1)];
    r.Sana = vb::UCase(mGEN_IR::Kirjaimista(s));
    r.Lähdeindeksi = s.Lähdeindeksi;
    r.Vihje = s.Vihje;
    r.Kuvanumero = s.Kuvanumero;
    r.Äänenumero = s.Äänenumero;
    r.Sarake = s.Sarake;
    r.Rivi = s.Rivi;
    r.Pysty = s.Suuntakoodi == mGEN_IR::Vaakaan ? 0 : 1;
    sanajoukko[static_cast<std::size_t>(i)] = s.Lähdeindeksi;
    pienin = std::min<int>(pienin, r.Sarake);
  }
  // With words in columns 5 and 3, pienin is 3 and both move left by 2, to columns 3 and 1.
  if (pienin >= 2) {
    for (RistikkosanaTietue& r : Ristikkosanat) r.Sarake = static_cast<std::int16_t>(r.Sarake - (pienin - 1));
  }
  Pulmat::Sanastot().Aseta_sanajoukko(std::move(sanajoukko));
}

// Lays the words one after another over a cleared grid. Each cell remembers one across and one
// down word, so crossing words share the letter, its colour and its place in the counters.
void Rakenna_ruudukko(std::int16_t tyyppi) {
  for (auto& sarake : Ristikkoruudukko) sarake.fill(RuutuTietue{QString(), QString(), Ei_sanaa, Ei_sanaa, Ristikon_kirjainväri});
  Pulmatila::Käydyt_ruudut.Tyhjennä();
  Kirjaimia_yhteensä = 0;
  Oikeita_kirjaimia = 0;
  for (int i = 0; i < Ristikkosanoja - 1 && !Ristikkosanat[static_cast<std::size_t>(i)].Sana.isEmpty(); ++i) {
    const RistikkosanaTietue& sana = Ristikkosanat[static_cast<std::size_t>(i)];
    // The list counts columns and rows from 1, the grid from 0.
    int x = sana.Sarake - 1, y = sana.Rivi - 1;
    Pulmatila::Vaihtoehtosanat = Muut_kirjoitusasut(sana, tyyppi);
    // Only the marked form says which letters to give; other spellings that
    // it cannot tell apart leave the word as it is.
    const QString merkitty = Pulmat::Sanastot().Merkitse_vaihtelevat_kirjaimet(sana.Sana, Pulmatila::Vaihtoehtosanat);
    // A blank marked form means there is nothing to give away; without this test every letter
    // would differ from it and be shown.
    const bool annettavia = !vb::Trim(merkitty).isEmpty();
    for (int p = 1; p <= sana.Sana.size(); ++p) {
      if (x >= 0 && x < Sarakkeita && y >= 0 && y < Rivejä) {
        RuutuTietue& c = Ristikkoruudukko[x][y];
        const QString ch = sana.Sana.mid(p - 1, 1);
        // A cell counts once in each total, where words cross on it too.
        if (c.Ratkaisu.isEmpty()) ++Kirjaimia_yhteensä;
        c.Ratkaisu = vb::UCase(ch);
        // A letter is given where the marked form differs from the word at the same position.
        const bool anna = On_erotin(c.Ratkaisu) || (annettavia && vb::UCase(vb::Mid(merkitty, p, 1)) != vb::UCase(ch));
        if (anna) {
          // The colour tells whether the cell was already given by a crossing word, so it is
          // counted as right once.
          if (c.Väri != Ristikon_oikea_väri) ++Oikeita_kirjaimia;
          c.Näkyvä = c.Ratkaisu;
          c.Väri = Ristikon_oikea_väri;
        }
        (sana.Pysty == 1 ? c.Pystysana : c.Vaakasana) = static_cast<std::int16_t>(i);
      }
      (sana.Pysty == 1 ? y : x) += 1;
    }
    // This is one cell past the word's end, so the cursor must be placed anew before play.
    Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(x);
    Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(y);
  }
}

// Needs the finished grid, since it measures the filled cells. It takes the largest cell that
// fits, then shrinks the font until no letter lies over the clue picture.
void Sovita_ruudukko(int vihjeen_vasen, int vihjeen_ylä, int vihjekuvan_ylä, int pohjan_leveys) {
  int W = 0, H = 0;
  auto on_kirjain = [](int x, int y) { return !Ristikkoruudukko[x][y].Ratkaisu.isEmpty(); };
  for (int x = 0; x < Sarakkeita; ++x) {
    for (int y = 0; y < Rivejä; ++y) {
      if (on_kirjain(x, y)) W = std::max(W, x + 1), H = std::max(H, y + 1);
    }
  }
  // An empty grid counts as one cell, which keeps the divisions below from dividing by zero.
  W = std::max(W, 1);
  H = std::max(H, 1);
  const int AH = vb::CLng(vihjeen_ylä - 50 - Ristikon_ylä);
  const int AW = vb::CLng(pohjan_leveys - 2 * Ristikon_ylä);
  // A grid of 25 by 12 cells with 25800 by 7850 twips of room allows 1032 across and 654 down, so
  // S is 654.
  const int S = std::min(static_cast<int>(vb::Int(static_cast<double>(AW) / W)),
                         static_cast<int>(vb::Int(static_cast<double>(AH) / H)));
  Ruudun_fontti fontti = Sovita_ruudun_fontti(S);
  auto vasen = [&] { return static_cast<std::int16_t>(vb::CLng((AW - static_cast<double>(fontti.Korkeus) * W) / 2)); };
  Ristikon_vasen = vasen();
  // The bottom-left cells must not lie over the clue picture.
  while (vihjeen_vasen > Ristikon_vasen && fontti.Koko > 1) {
    const int Tk = fontti.Korkeus;
    // C is the last column that can reach the clue's left edge, R the number of bottom rows
    // reaching below the picture's top. The margin stays that of the starting size throughout the
    // loop. With 12 rows, top 100 and picture top 7000, cells of 648 give R = 2; cells of 552 end
    // at 6774 with the 50 spare, Int rounds down to -1 and R is 0.
    const int C = static_cast<int>(vb::Int(static_cast<double>(vihjeen_vasen - Ristikon_vasen) / Tk));
    const int R = static_cast<int>(vb::Int(static_cast<double>(H * Tk + Ristikon_ylä + 50 - vihjekuvan_ylä) / Tk)) + 1;
    bool vapaa = true;
    for (int x = 0; x <= std::min(C, Sarakkeita - 1) && vapaa; ++x) {
      for (int y = std::max(H - R, 0); y <= std::min(H, Rivejä - 1) && R >= 0 && vapaa; ++y) vapaa = !on_kirjain(x, y);
    }
    if (vapaa) break;
    fontti.Koko -= 1;
    fontti.Korkeus = Ruudun_mallin_korkeus(fontti.Koko);
  }
  // Centred again, since the cells may have shrunk: 25 columns of 552 in 25800 leave a margin of
  // 6000.
  Ristikon_vasen = vasen();
  Pulmatila::Fonttikoko = fontti.Koko;
  Pulmatila::Tekstin_korkeus = static_cast<std::int16_t>(fontti.Korkeus);
  Pulmatila::Ruudun_koko = Pulmatila::Tekstin_korkeus;
}

// Resets this namespace only; the cursor, visited cells and font in Pulmatila keep their values.
void Nollaa() {
  Ristikkosanat.fill(RistikkosanaTietue{});
  for (auto& sarake : Ristikkoruudukko) sarake.fill(RuutuTietue{});
  Kirjoitussuunta = 0;
  Nykyinen_sana = 0;
  Kirjaimia_yhteensä = 0;
  Oikeita_kirjaimia = 0;
  Piirrä_heti = true;
  Vaakakuva = Pystykuva = 0;
  Ristikon_vasen = 0;
  Ristikon_ylä = 100;
}

}  // namespace ISO
