// The crossword window's keys: cursor moves, word jumps, the special
// letters of the Ctrl keys, typing and Enter.
#include "engine/crossword/Ristikkonäkymä.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbstrings.h"

namespace mIsoristikko {
namespace {

namespace vb = platform::vb;

constexpr std::int16_t Askelpalautin = 8, Sarkain = 9, Enter = 13, Esc = 27, Välilyönti = 32, End = 35, Home = 36,
                       Vasen = 37, Ylös = 38, Oikea = 39, Alas = 40, Delete = 46, Ctrl_näppäin = 17;
constexpr std::int16_t Vaihto_Shift = 1, Vaihto_Ctrl = 2;

bool On_oikein(const RuutuTietue& c) { return c.Väri == Oikein_väri; }

void Tyhjennä(RuutuTietue& c) {
  if (On_oikein(c)) return;
  c.Näkyvä = QStringLiteral(" ");
  c.Väri = Kirjoitusväri;
}

void Siirrä_kursori(int sarake, int rivi) {
  Kursori_sarake = static_cast<std::int16_t>(sarake);
  Kursori_rivi = static_cast<std::int16_t>(rivi);
}

// The next letter cell from the cursor in a direction, up to the grid's edge.
bool Hyppää(int dx, int dy) {
  for (int x = Kursori_sarake + dx, y = Kursori_rivi + dy; x >= 0 && x < Sarakkeita && y >= 0 && y < Rivejä;
       x += dx, y += dy) {
    if (On_kirjain(x, y)) {
      Siirrä_kursori(x, y);
      return true;
    }
  }
  return false;
}

// Tab: the next (or previous) word, then on over words that are all right.
void Seuraava_avoin_sana(std::int16_t suunta, Ristikkonäkymä& näkymä) {
  Kursori_näkyvissä = false;
  näkymä.Poista_kursori();
  Siirry_sanaan(suunta, näkymä);
  bool löytyi = false;
  for (int passi = 0; passi <= 100 && !löytyi && Annettuja != Ruutuja; ++passi) {
    for (const auto& [x, y] : Sanan_ruudut(Kursorin_sana())) löytyi = löytyi || !On_oikein(Ruudukko[x][y]);
    if (!löytyi) Siirry_sanaan(suunta, näkymä);
  }
  Kursori_näkyvissä = true;
  näkymä.Näytä_valittu_sana();
  näkymä.Piirrä_kursori();
}

}  // namespace

void Näppäin_alas(std::int16_t näppäin, std::int16_t vaihto, bool caps_lock, Ristikkonäkymä& näkymä) {
  Erikoismerkki_odottaa = false;
  const bool ctrl = (vaihto & Vaihto_Ctrl) != 0;
  const bool vain_ctrl = vaihto == Vaihto_Ctrl;
  const bool shift = (vaihto & Vaihto_Shift) != 0;
  // The key code compared as a character: "o" also matches code 111.
  const QChar merkki(static_cast<char16_t>(näppäin));
  // Ctrl+I and Ctrl+M pass their character on (Ctrl+M arrives as Enter).
  if (ctrl && QStringLiteral("iImM").contains(merkki)) return;
  if (ctrl) {
    const bool pieni = shift == caps_lock;
    bool erikoinen = true;
    if (merkki == u'S') {
      Erikoismerkki = 223;
    } else if (merkki == u'C') {
      Erikoismerkki = pieni ? 231 : 199;
    } else if (merkki == u'O' || merkki == u'o') {
      Erikoismerkki = pieni ? 156 : 140;
    } else {
      erikoinen = false;
    }
    if (erikoinen) {
      Erikoismerkki_odottaa = true;
    } else if (näppäin != Ctrl_näppäin) {
      // Any other Ctrl key types nothing.
      Erikoismerkki = 0;
      Erikoismerkki_odottaa = true;
    }
  }
  const bool liike = näppäin == Askelpalautin || (näppäin >= Vasen && näppäin <= Alas) || näppäin == Delete;
  const std::int16_t muistettu_suunta = Suunta;
  if (liike) näkymä.Poista_kursori();
  const int x = Kursori_sarake, y = Kursori_rivi;
  if (näppäin == Delete) Tyhjennä(Kursorin_ruutu());
  if (näppäin == Askelpalautin) {
    // Back first, then the cell it lands on is cleared.
    if (Suunta == 0 && y > 0 && On_kirjain(x, y - 1)) {
      Siirrä_kursori(x, y - 1);
      Tyhjennä(Kursorin_ruutu());
    } else if (Suunta == 1 && x > 0 && On_kirjain(x - 1, y)) {
      Siirrä_kursori(x - 1, y);
      Tyhjennä(Kursorin_ruutu());
    }
  }
  if (näppäin >= Vasen && näppäin <= Alas) {
    const int dx = näppäin == Vasen ? -1 : näppäin == Oikea ? 1 : 0;
    const int dy = näppäin == Ylös ? -1 : näppäin == Alas ? 1 : 0;
    // Single steps stop short of row 24 and column 26; Ctrl jumps reach them.
    const bool sallittu = (dy > 0 && y < 23) || (dy < 0 && y > 0) || (dx < 0 && x > 0) || (dx > 0 && x < 25);
    if (!vain_ctrl && sallittu && On_kirjain(x + dx, y + dy)) {
      Suunta = dx != 0 ? 1 : 0;
      Siirrä_kursori(x + dx, y + dy);
      näkymä.Päivitä_pistemittari(Suunta == 1 ? Kursorin_ruutu().Vaakapistepaikka : Kursorin_ruutu().Pystypistepaikka);
    } else if (vain_ctrl && sallittu && Hyppää(dx, dy)) {
      Valitse_suunta(0, näkymä);
      if (mTuote::On_lindro()) näkymä.Päivitä_pistemittari(Kursorin_ruutu().Vaakapistepaikka);
    }
  }
  if (Suunta != muistettu_suunta) näkymä.Näytä_valittu_sana();
  if (liike) näkymä.Piirrä_kursori();
  if (näppäin == Home || näppäin == End) {
    const auto ruudut = Sanan_ruudut(Kursorin_sana());
    if (!ruudut.empty()) {
      Kursori_näkyvissä = false;
      näkymä.Poista_kursori();
      const auto& [hx, hy] = näppäin == Home ? ruudut.front() : ruudut.back();
      Siirrä_kursori(hx, hy);
      näkymä.Piirrä_kursori();
      Kursori_näkyvissä = true;
    }
  }
  if (näppäin == Sarkain) Seuraava_avoin_sana(vaihto == Vaihto_Shift ? -1 : 1, näkymä);
}

void Näppäin_painettu(std::int16_t merkki, Ristikkonäkymä& näkymä) {
  if (merkki == Sarkain) return;
  if (Erikoismerkki_odottaa) merkki = Erikoismerkki;
  if (merkki == 0) return;
  Erikoismerkki_odottaa = false;
  if (merkki == Enter) {
    if (Tarkistamatta) {
      Tarkista_ratkaistut_sanat();
      Tarkista_kirjaimet(näkymä);
      näkymä.AsetaINFO();
    }
    return;
  }
  if (merkki == Esc || merkki == Askelpalautin) return;
  // Codes are cp1252; anything else types nothing.
  if (merkki < 0 || merkki > 255 || !On_kirjain(Kursori_sarake, Kursori_rivi)) return;
  RuutuTietue& c = Kursorin_ruutu();
  if (merkki != Välilyönti && !On_oikein(c)) Tarkistamatta = true;
  QString näytettävä = vb::UCase(vb::Chr(merkki));
  std::int32_t väri = Kirjoitusväri;
  if (On_oikein(c)) {
    // A right cell is locked: its letter is drawn again as it is.
    väri = Oikein_väri;
    näytettävä = c.Ratkaisu;
  } else {
    Lisää_käyty_ruutu();
    c.Väri = Kirjoitusväri;
    c.Näkyvä = näytettävä;
  }
  näkymä.Piirrä_kirjoitettu_merkki(näytettävä, väri);
  näkymä.Poista_kursori();
  if (Suunta == 1 && Kursori_sarake < 25 && On_kirjain(Kursori_sarake + 1, Kursori_rivi)) {
    ++Kursori_sarake;
  } else if (Suunta == 0 && Kursori_rivi < 23 && On_kirjain(Kursori_sarake, Kursori_rivi + 1)) {
    ++Kursori_rivi;
  }
  näkymä.Piirrä_kursori();
}

}  // namespace mIsoristikko
