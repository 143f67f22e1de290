// The word search's check of a selection and what a find or a miss does:
// hints, score, gauge, sound, the cursor and the end of the exercise.
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mSounds.h"
#include "lindro/games/mPiilosana.h"

#include <exception>

namespace mPiilosana {

// An exception from the scoring stops here, so the rest of a find or a miss is still carried out.
void Anna_pisteet(std::int16_t kohta, std::int16_t tapahtuma) {
  try {
    bool sakotetaan = true;
    float paino = 100.0f;
    mPisteytys::Päivitä_pisteet(kohta, tapahtuma, sakotetaan, paino);
  } catch (const std::exception&) {
  }
}

namespace {

// Runs after the grid has set the word's flag in Löydetyt, which the search for the next unfound
// word relies on. The index i counts from 0, the score slots from 1.
void Sana_löytyi(int i, Piilosananäkymä& näkymä) {
  // The start cell is redrawn while Alkuruutu still holds it; further down it is set to -1.
  const auto [x0, y0] = Piiloruudun_koordinaatit(Alkuruutu);
  näkymä.Piirrä_ruutu(x0, y0);
  for (std::size_t k = 0; k < Löydetyt.size(); ++k) {
    if (!Löydetyt[k]) {
      Ensimmäinen_löytämätön = static_cast<std::int16_t>(k + 1);
      break;
    }
  }
  Nykyinen_sana = Ensimmäinen_löytämätön;
  const std::size_t nykyinen = static_cast<std::size_t>(Nykyinen_sana - 1);
  // After the last word the loop finds nothing and Nykyinen_sana keeps its old value, which is a
  // found word, so the underline stays put.
  if (nykyinen < Löydetyt.size() && !Löydetyt[nykyinen]) {
    näkymä.Siirrä_alleviivaus(Alleviivattu, Nykyinen_sana - 1);
    Alleviivattu = static_cast<std::int16_t>(Nykyinen_sana - 1);
  }
  ++Löydettyjä;
  Anna_pisteet(static_cast<std::int16_t>(i + 1), Pistetapahtuma::Ratkaistu);
  näkymä.AsetaINFO();
  näkymä.Päivitä_pistemittari(static_cast<std::int16_t>(i + 1));
  Alkuruutu = -1;
  const PiilosanaTietue& s = Sanat[static_cast<std::size_t>(i)];
  näkymä.Merkitse_löydetyksi(i, QStringLiteral("\n  ") + s.Teksti + QStringLiteral(" ") + s.Lisätieto1);
  mSounds::Lopeta_äänet();
  näkymä.Soita_sanan_ääni(s.Sanan_ääni);
  // The end cell has just been revealed, so the cursor moves on to a cell that still shows a
  // letter.
  const auto [x, y] = Ruudukko.Seuraava_näkyvä(Kohdistin_sarake, Kohdistin_rivi);
  Kohdistin_sarake = static_cast<std::int16_t>(x);
  Kohdistin_rivi = static_cast<std::int16_t>(y);
  näkymä.Piirrä_kohdistin();
  if (Löydettyjä == Sanamäärä) {
    näkymä.Näytä_koko_kuva();
    mSounds::Lopetuskello().Aseta_Enabled(true);
  }
}

}  // namespace

// The places are copied out for the grid's check, which may change the place of the found word;
// that place is then written back to Sanat.
void Tarkista_valinta(Piilosananäkymä& näkymä) {
  std::vector<Piilosanan_paikka> paikat;
  for (const PiilosanaTietue& s : Sanat) paikat.push_back({s.Sana, s.Sarake, s.Rivi, s.Suunta});
  const auto tulos = Ruudukko.Tarkista_valinta(Alkuruutu, Loppuruutu, paikat, Löydetyt);
  using T = Piilosanaruudukko::Tulos;
  if (tulos.Laji == T::Väärä) {
    ++Virheitä;
    // A miss names no word, so it is charged to the current one. Alkuruutu is kept, and the pupil
    // can try another end from the same start.
    Anna_pisteet(Nykyinen_sana, Pistetapahtuma::Virhe);
    näkymä.AsetaINFO();
    näkymä.Päivitä_pistemittari(Nykyinen_sana);
    return;
  }
  // Choosing a found word again brings a message but neither points nor an error.
  if (tulos.Laji == T::Jo_löydetty) {
    Kerro_valinnasta(tulos.Laji);
    return;
  }
  PiilosanaTietue& s = Sanat[static_cast<std::size_t>(tulos.Sana)];
  const Piilosanan_paikka& uusi = paikat[static_cast<std::size_t>(tulos.Sana)];
  s.Sarake = uusi.Sarake;
  s.Rivi = uusi.Rivi;
  s.Suunta = uusi.Suunta;
  näkymä.Näytä_paljastetut();
  Kerro_valinnasta(tulos.Laji);
  Sana_löytyi(tulos.Sana, näkymä);
}

}  // namespace mPiilosana
