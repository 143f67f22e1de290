// The check on Enter: typed letters marked right or wrong, a score event per
// letter and word, the cursor on to what is still open, the solved word's
// sound and the end of the crossword.
#include "engine/crossword/Ristikkonäkymä.h"
#include "engine/crossword/mGEN_IR.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbstrings.h"

#include <exception>

namespace mIsoristikko {
namespace {

namespace vb = platform::vb;

// Errors while an event is reported are ignored; false skips the cell's
// second event.
bool Ilmoita(std::int16_t paikka, std::int16_t tapahtuma) {
  try {
    bool sakotetaan = true;
    float paino = 100.0f;
    mPisteytys::Päivitä_pisteet(paikka, tapahtuma, sakotetaan, paino);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Tarkista_kirjaimet reads each entry back as 100 times the column plus the row, then empties the
// list.
void Lisää_käyty_ruutu() { Käydyt_ruudut.Lisää(Kursori_sarake, Kursori_rivi); }

// Gathers the visible letters of each word from the grid and compares them with the solution. A
// match sets the word's flag; nothing here takes a flag back, even when a letter has changed
// since.
void Tarkista_ratkaistut_sanat() {
  // Display words count from 0, so the extra last element belongs to no word and the comparison
  // stops before it.
  std::vector<QString> tekstit(static_cast<std::size_t>(std::max<int>(mGEN_IR::Sijoitettuja, 0)) + 1);
  auto lisää = [&tekstit](std::int16_t w, const QString& merkki) {
    if (w >= 0 && w < static_cast<int>(tekstit.size())) tekstit[static_cast<std::size_t>(w)] += merkki;
  };
  for (int y = 0; y <= 23; ++y) {
    for (int x = 0; x <= 25; ++x) {
      const RuutuTietue& c = Ruudukko[x][y];
      if (c.Vaakasana != Ei_sanaa) lisää(c.Vaakasana, c.Näkyvä);
      if (c.Pystysana != Ei_sanaa) lisää(c.Pystysana, c.Näkyvä);
    }
  }
  if (Ratkaistut_sanat.size() < tekstit.size()) Ratkaistut_sanat.resize(tekstit.size(), false);
  for (int i = 0; i + 1 < static_cast<int>(tekstit.size()) && i < Ristikkosanoja; ++i) {
    const QString& sana = Ristikkosanat[static_cast<std::size_t>(i)].Sana;
    const QString& teksti = tekstit[static_cast<std::size_t>(i)];
    // An empty cell adds nothing to the text. The lengths are compared untrimmed, so for "AUTO "
    // with its trailing blank four letters are not enough, although the trimmed texts agree.
    if (teksti.size() == sana.size() && vb::LCase(vb::Trim(teksti)) == vb::LCase(vb::Trim(sana))) {
      Ratkaistut_sanat[static_cast<std::size_t>(i)] = true;
    }
  }
}

void Tarkista_kirjaimet(Ristikkonäkymä& näkymä) {
  // The search for an open cell below can move the cursor, but the sound at the end belongs to the
  // word that was typed in.
  const std::int16_t muistettu_sarake = Kursori_sarake, muistettu_rivi = Kursori_rivi, muistettu_suunta = Suunta;
  if (Annettuja == Ruutuja) return;
  Tarkistamatta = false;
  bool yksi_rivi = true;
  int ensimmäinen = -1;
  for (int i = 0; Käydyt_ruudut.Käytössä(i); ++i) {
    // 312 is column 3, row 12. Typing down compares columns and typing across compares rows, so
    // one differing cell means that the letters did not lie along one line.
    const int x = Käydyt_ruudut[i] / 100;
    const int y = Käydyt_ruudut[i] - 100 * x;
    const int linja = Suunta == 0 ? x : y;
    if (i == 0) {
      ensimmäinen = linja;
    } else if (linja != ensimmäinen) {
      yksi_rivi = false;
    }
    if (!On_kirjain(x, y)) continue;
    RuutuTietue& c = Ruudukko[x][y];
    // The slot in the typing direction is reported first; if that fails, the crossing word's slot
    // is skipped.
    const std::int16_t a = Suunta == 1 ? c.Vaakapistepaikka : c.Pystypistepaikka;
    const std::int16_t b = Suunta == 1 ? c.Pystypistepaikka : c.Vaakapistepaikka;
    const bool oikein = c.Näkyvä == c.Ratkaisu;
    // A match is tested first, so a blank that is the solution counts as right. Any other blank or
    // empty cell stays open and is not reported.
    if (oikein || (!c.Näkyvä.isEmpty() && c.Näkyvä != QStringLiteral(" "))) {
      c.Väri = oikein ? Oikein_väri : Väärin_väri;
      const std::int16_t tapahtuma = oikein ? Pistetapahtuma::Ratkaistu : Pistetapahtuma::Virhe;
      std::int16_t& laskuri = oikein ? Oikeita_kirjaimia : Vääriä_kirjaimia;
      bool virheetön = true;
      if (a > 0) {
        virheetön = Ilmoita(a, tapahtuma);
        ++laskuri;
      }
      if (virheetön && b > 0) {
        Ilmoita(b, tapahtuma);
        ++laskuri;
      }
      // This counts cells, while the letter counters count slots: a right letter in a crossing
      // with two slots adds 2 there and 1 here.
      if (oikein) ++Annettuja;
    }
    if (!c.Näkyvä.isEmpty()) {
      const bool korostettu = c.Vaakasana == Valittu_sana || c.Pystysana == Valittu_sana;
      näkymä.Piirrä_ruutu(x, y, korostettu ? Korostusväri : Ruutuväri);
    }
  }
  Käydyt_ruudut.Tyhjennä();

  // On to what is still open: the current word when it is not complete,
  // else the next word that is not (at most 101 words looked at).
  bool nykyinen_kesken = false;
  int avoin_kohta = 0;
  for (int passi = 0; passi <= 100; ++passi) {
    const std::int16_t w = Kursorin_sana();
    const int kohta = w == Ei_sanaa ? 0 : Ensimmäinen_avoin_kohta(Ristikkosanat[static_cast<std::size_t>(w)], Ruutu, Sarakkeita, Rivejä);
    if (passi == 0) {
      nykyinen_kesken = kohta > 0;
      avoin_kohta = kohta;
    }
    if (kohta > 0) break;
    // With all cells right there is no open word to look for, so the cursor stays where it is.
    if (Annettuja != Ruutuja) Siirry_sanaan(1, näkymä);
  }
  if (nykyinen_kesken) {
    Kursori_näkyvissä = false;
    näkymä.Poista_kursori();
    const auto ruudut = Sanan_ruudut(Kursorin_sana());
    // The open position counts from 1 and 0 means none, so the subtraction is valid only under
    // nykyinen_kesken.
    const auto& [x, y] = ruudut[static_cast<std::size_t>(avoin_kohta - 1)];
    Kursori_sarake = static_cast<std::int16_t>(x);
    Kursori_rivi = static_cast<std::int16_t>(y);
  }
  näkymä.Piirrä_kursori();
  Kursori_näkyvissä = true;

  // The word heard only when the letters typed lay along one word.
  if (!nykyinen_kesken && yksi_rivi && !Ääni_käynnissä && On_kirjain(muistettu_sarake, muistettu_rivi)) {
    const RuutuTietue& c = Ruudukko[muistettu_sarake][muistettu_rivi];
    const std::int16_t w = muistettu_suunta == 1 ? c.Vaakasana : c.Pystysana;
    if (w >= 0 && w < Ristikkosanoja) {
      // The flag is up while the sound is started, so a check that runs meanwhile does not start a
      // second one.
      Ääni_käynnissä = true;
      if (mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet == 1) {
        if (mTuote::On_lindro()) mSounds::Lopeta_äänet();
        näkymä.Soita_sanan_ääni(Ristikkosanat[static_cast<std::size_t>(w)].Äänenumero);
      }
      Ääni_käynnissä = false;
    }
  }
  // A crossword that was already full returned at the top, so this runs on the check that makes
  // the last cell right.
  if (Annettuja == Ruutuja) {
    näkymä.Poista_kursori();
    mSounds::Lopetuskello().Aseta_Enabled(true);
    näkymä.Ristikko_valmis();
  }
}

}  // namespace mIsoristikko
