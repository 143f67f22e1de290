// The word search's letter grid and the play state of a fresh run.
#include "lindro/games/mPiilosana.h"
#include "lindro/games/mPS_Gen.h"

namespace mPiilosana {

// Sanat must already carry start cells and directions, and Leveys and Korkeus must match the size
// the generator used. Löydetyt gets one flag per word in the same order as Sanat. The cursor stays
// where it was.
void Muodosta_ruudukko() {
  Sanamäärä = static_cast<std::int16_t>(Sanat.size());
  std::vector<Piilosanan_paikka> paikat;
  for (const PiilosanaTietue& s : Sanat) paikat.push_back({s.Sana, s.Sarake, s.Rivi, s.Suunta});
  Ruudukko = Piilosanaruudukko(Leveys, Korkeus);
  Ruudukko.Rakenna(paikat);
  Löydetyt.assign(Sanat.size(), false);
  Löydettyjä = 0;
  Virheitä = 0;
  Alkuruutu = -1;
  Loppuruutu = -1;
  Ensimmäinen_löytämätön = 1;
  Nykyinen_sana = 1;
  Alleviivattu = 0;
}

// The shift stops at 30, since 2 to the power 31 does not fit in an int32_t; larger exponents also
// give 1073741824.
std::int32_t Laske_kahden_potenssi(std::int32_t n) { return n <= 0 ? 1 : std::int32_t{1} << std::min(n, 30); }

void Siirry_suuntaan(std::int16_t& sarake, std::int16_t& rivi, std::int16_t suunta) {
  const auto a = Piilosuunta::Askeleen_muutos(suunta);
  sarake = static_cast<std::int16_t>(sarake + a.dx);
  rivi = static_cast<std::int16_t>(rivi + a.dy);
}

// The generator's size is reset together with the grid's so that the two agree. Sanat keeps one
// empty record while Sanamäärä is 0 until Muodosta_ruudukko counts the list.
void Nollaa() {
  Harjoitusindeksi = 0;
  Sanat.assign(1, PiilosanaTietue{});
  Leveys = Korkeus = 11;
  mPS_Gen::Leveys = mPS_Gen::Korkeus = 11;
  Ruudukko = Piilosanaruudukko(Leveys, Korkeus);
  Löydetyt.clear();
  Sanamäärä = 0;
  Alkuruutu = Loppuruutu = -1;
  Löydettyjä = Virheitä = 0;
  Nykyinen_sana = Ensimmäinen_löytämätön = 1;
  Alleviivattu = 0;
  Kohdistin_sarake = Kohdistin_rivi = 0;
}

}  // namespace mPiilosana
