/*
 * Takes the placed words from GEN_PS into a play list, builds the letter grid from them and judges
 * the pupil's selections. Muodosta_piilosanat has to run before Muodosta_ruudukko, which counts
 * the words and clears the finds; Tarkista_valinta then works on that state. The grid decides what
 * a selection means, while the code here records points, moves the cursor and the current word on,
 * and tells the window what to show. The state lives in PIILO's globals, and list positions match
 * across the words, their places and the found flags.
 */
#include "vocabulary/crossword/PIILO.h"

#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

namespace PIILO {
namespace {

// Empty entries are passed on too, so that place k belongs to word k and to found flag k.
std::vector<Piilosanan_paikka> Paikat() {
  std::vector<Piilosanan_paikka> paikat;
  for (const auto& s : Piilosanat) paikat.push_back({s.Sana, s.Sarake, s.Rivi, s.Suunta});
  return paikat;
}

void Ota_sanat() {
  Piilosanat.fill(GEN_PS::PiilosanaTietue{});
  int n = GEN_PS::Piilosanoja_sijoitettu;
  if (Muoto == GEN_PS::Kuvavihjeet) n = std::min(n, 8);
  // The generator's list starts at 1, so its size less one is the number of usable entries. The
  // size is made an int before the subtraction, which keeps an empty list from wrapping round to a
  // huge count.
  n = std::min<int>({n, static_cast<int>(Piilosanat.size()), static_cast<int>(GEN_PS::Sijoitetut_piilosanat.size()) - 1});
  std::vector<std::int16_t> sanajoukko(static_cast<std::size_t>(n) + 1, 0);
  // Entry i goes to play slot i - 1, while the word set keeps the numbering from 1 with a 0 in
  // front: 12 placed picture words give 8 slots and a set of 9.
  for (int i = 1; i <= n; ++i) {
    GEN_PS::PiilosanaTietue s = GEN_PS::Sijoitetut_piilosanat[static_cast<std::size_t>(i)];
    s.Sana = platform::vb::UCase(s.Sana);
    Piilosanat[static_cast<std::size_t>(i - 1)] = s;
    sanajoukko[static_cast<std::size_t>(i)] = s.Sanaindeksi;
  }
  Pulmat::Sanastot().Aseta_sanajoukko(std::move(sanajoukko));
}

}  // namespace

void Muodosta_piilosanat(std::int16_t tyyppi, const std::function<void(double)>& edistyminen) {
  // Cleared before the type is tested, so another type leaves no words in play but keeps the old
  // Muoto and word set.
  Piilosanat.fill(GEN_PS::PiilosanaTietue{});
  if (tyyppi != 5 && tyyppi != 6) return;
  // Muoto must be set before Ota_sanat, which reads it for the limit of 8.
  Muoto = tyyppi == 6 ? GEN_PS::Kuvavihjeet : GEN_PS::Sanavihjeet;
  GEN_PS::Muodosta_sanapiilo(Muoto, edistyminen);
  Ota_sanat();
  // No pictured word could be placed: word clues instead.
  if (Muoto == GEN_PS::Kuvavihjeet && Piilosanat[0].Sana.isEmpty()) {
    Muoto = GEN_PS::Sanavihjeet;
    GEN_PS::Muodosta_sanapiilo(Muoto, edistyminen);
    Ota_sanat();
  }
}

void Muodosta_ruudukko() {
  Piiloruudukko = Piilosanaruudukko(GEN_PS::Leveys, GEN_PS::Korkeus);
  Piiloruudukko.Rakenna(Paikat());
  Löydetyt_sanat.assign(Piilosanat.size(), false);
  Etsittävien_määrä = 0;
  // The bound is tested first, because a full list of 16 has no empty entry to stop at.
  while (Etsittävien_määrä < static_cast<int>(Piilosanat.size()) &&
         !Piilosanat[static_cast<std::size_t>(Etsittävien_määrä)].Sana.isEmpty()) {
    ++Etsittävien_määrä;
  }
  Löydettyjen_määrä = 0;
  Valinnan_alku = Valinnan_loppu = -1;
  Nykyinen_piilosana = 1;
}

// Both values are changed in place and are not held to the grid, so the caller has to mind the
// edges.
void Siirrä_suuntaan(std::int16_t& sarake, std::int16_t& rivi, std::int16_t suunta) {
  const auto a = Piilosuunta::Askeleen_muutos(suunta);
  sarake = static_cast<std::int16_t>(sarake + a.dx);
  rivi = static_cast<std::int16_t>(rivi + a.dy);
}

void Tarkista_valinta(Sanapiilonäkymä& näkymä) {
  Sanastoyhteys& yhteys = Pulmat::Sanastot();
  // A working copy that the check may change; the found word's place is copied back from it below.
  std::vector<Piilosanan_paikka> paikat = Paikat();
  const auto tulos = Piiloruudukko.Tarkista_valinta(Valinnan_alku, Valinnan_loppu, paikat, Löydetyt_sanat);
  using T = Piilosanaruudukko::Tulos;
  if (tulos.Laji == T::Väärä) {
    // Only the penalty; the selection stays started.
    yhteys.Kirjaa_vastaus(0, platform::vb::CInt(-(yhteys.Kohdan_pisteet() * yhteys.Virhevähennys())), false);
    näkymä.Palauteanimaatio(false);
    return;
  }
  // No points, no animation, and the selection stays started.
  if (tulos.Laji == T::Jo_löydetty) {
    Kerro_valinnasta(tulos.Laji);
    return;
  }
  const int r = tulos.Sana;
  GEN_PS::PiilosanaTietue& s = Piilosanat[static_cast<std::size_t>(r)];
  s.Sarake = paikat[static_cast<std::size_t>(r)].Sarake;
  s.Rivi = paikat[static_cast<std::size_t>(r)].Rivi;
  s.Suunta = paikat[static_cast<std::size_t>(r)].Suunta;
  näkymä.Näytä_paljastetut();
  Kerro_valinnasta(tulos.Laji);
  // The start cell is decoded from x * 100 + y (302 is column 3, row 2), so this must come before
  // Valinnan_alku is set to -1.
  const auto [x1, y1] = Piiloruudun_koordinaatit(Valinnan_alku);
  näkymä.Palauta_ruutu(x1, y1);
  const auto& sanasto = yhteys.Sanasto();
  // An index outside the vocabulary only skips the sentences; the find still counts.
  if (s.Sanaindeksi >= 0 && s.Sanaindeksi < static_cast<int>(sanasto.size())) {
    const Pulmasana& p = sanasto[static_cast<std::size_t>(s.Sanaindeksi)];
    näkymä.Näytä_lauseet(p.Suomilause, yhteys.Käsittele_tähtimerkit(p.Vieraslause, 0), static_cast<std::int16_t>(r + 1));
  }
  // Entries after the last word count as not found.
  Nykyinen_piilosana = static_cast<std::int16_t>(Löydetyt_sanat.size() + 1);
  // The first gap wins: with words 1 and 3 found, 2 becomes current. The preset 17 remains only
  // when all 16 flags are set.
  for (std::size_t k = 0; k < Löydetyt_sanat.size(); ++k) {
    if (!Löydetyt_sanat[k]) {
      Nykyinen_piilosana = static_cast<std::int16_t>(k + 1);
      break;
    }
  }
  näkymä.Palauteanimaatio(true);
  ++Löydettyjen_määrä;
  yhteys.Kirjaa_vastaus(s.Sanaindeksi, platform::vb::CInt(yhteys.Kohdan_pisteet()), true);
  Valinnan_alku = -1;
  näkymä.Merkitse_löydetyksi(r, QStringLiteral(" - ") + s.Kokosana);
  näkymä.Soita_ääni(s.Äänenumero, 1);
  // The find may have revealed the cell under the cursor, so the cursor goes to a cell that still
  // shows a letter.
  const auto [x, y] = Piiloruudukko.Seuraava_näkyvä(Pulmatila::Kohdistin_sarake, Pulmatila::Kohdistin_rivi);
  Pulmatila::Kohdistin_sarake = static_cast<std::int16_t>(x);
  Pulmatila::Kohdistin_rivi = static_cast<std::int16_t>(y);
  näkymä.Korosta_kohdistin();
  if (Löydettyjen_määrä == Etsittävien_määrä) {
    näkymä.Paljasta_kuva();
    näkymä.Pulma_ratkaistu();
  }
}

void Nollaa() {
  Muoto = 1;
  Piilosanat.fill(GEN_PS::PiilosanaTietue{});
  Piiloruudukko = Piilosanaruudukko(GEN_PS::Leveys, GEN_PS::Korkeus);
  Löydetyt_sanat.assign(16, false);
  Etsittävien_määrä = Löydettyjen_määrä = 0;
  Valinnan_alku = Valinnan_loppu = -1;
  Nykyinen_piilosana = 1;
}

}  // namespace PIILO
