// The picture kinds: drawing the next target, its replays on the target
// timer, picking pictures, the marks and the end when all are found.
#include "lindro/dictation/Kuvasanelumalli.h"

#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mSounds.h"
#include "lindro/dictation/mSanelu.h"
#include "platform/text/random.h"

#include <cmath>

namespace lindro {

namespace vb = platform::vb;

namespace {
// Red is in the low byte, so 0xFF is full red and 0xC000 is green at 192.
constexpr std::int32_t Vihreä_reunus = 0xC000, Punainen_reunus = 0xFF;
}

// Draws at random until it meets a picture in state 0. It returns the entry and leaves
// Nykyinen_kohta to the caller.
int Kuvasanelumalli::arvoSeuraavaTehtava() {
  const int yläraja = static_cast<int>(mSanelu::Kierroskohdat.size()) - 1;
  if (yläraja < mSanelu::Ratkaistut) return 0;
  // Without an open picture the draw could never end; callers keep one.
  if (onkoKaikkiaKuviaKlikattu() != 0) return Nykyinen_kohta;
  int r = 0;
  do {
    // With five entries yläraja is 4, so a draw of 0.7 gives floor(3.5) = 3. A picture already
    // found or missed is drawn again.
    r = static_cast<int>(std::floor(static_cast<double>(vb::Rnd()) * (yläraja + 1)));
  } while (r < 0 || static_cast<std::size_t>(r) >= Kuvan_tila.size() || Kuvan_tila[static_cast<std::size_t>(r)] != 0);
  ikkuna_.AsetaINFO();
  Pistemittari(r);
  return r;
}

// Gives 0 while a picture is open, 1 when none is open but some were missed, and 2 when all are
// found: {1, 2, 0} gives 0 and {1, 2, 1} gives 1.
int Kuvasanelumalli::onkoKaikkiaKuviaKlikattu() const {
  bool ohitettuja = false;
  for (std::int16_t tila : Kuvan_tila) {
    if (tila == 0) return 0;
    ohitettuja = ohitettuja || tila == 2;
  }
  return ohitettuja ? 1 : 2;
}

// Missed pictures become open again and can be drawn as targets; found ones keep state 1.
void Kuvasanelumalli::Tyhjennä_ohitetut_kuvat() {
  for (std::size_t i = 0; i < Kuvan_tila.size(); ++i)
    if (Kuvan_tila[i] == 2) {
      ikkuna_.Tyhjennä_kuva(static_cast<int>(i));
      Kuvan_tila[i] = 0;
    }
}

// A second queued clip adds its pause: a Tauko of 800 gives 5800. Callers start the clip first,
// since the result depends on the queue.
int Kuvasanelumalli::Uusi_väli() const {
  const auto& jono = mSounds::Äänijono;
  return jono.size() >= 2 ? 5000 + jono[1].Tauko : 5000;
}

// A väli of 0 keeps the previous interval, so the pair (false, 1000) and (true, 0) restarts the
// timer at 1000.
void Kuvasanelumalli::Aseta_NelosTaimeri(bool päällä, int väli) {
  NelosTaimeri.Päällä = päällä;
  if (väli > 0) NelosTaimeri.Väli = väli;
  ikkuna_.Ajastimet_muuttuivat();
}

void Kuvasanelumalli::Vapauta() {
  if (!Kopio_tallessa) return;
  ikkuna_.Vapauta_kopio();
  Kopio_tallessa = false;
}

void Kuvasanelumalli::Ensimmäinen_aktivointi() {
  if (mSanelu::Ratkaistut >= static_cast<int>(mSanelu::Kierroskohdat.size()) - 1) return;
  if (laji_ != 3 && laji_ != 4) return;
  Nykyinen_kohta = arvoSeuraavaTehtava();
  Soita_kohdan_ääni(Nykyinen_kohta, 1);
  Aseta_NelosTaimeri(true, Uusi_väli());
}

// Clearing Kuva_klikattu lets kind 4 accept a pick again, and state 2 with a zero count starts a
// fresh set of replays.
void Kuvasanelumalli::Uusi_kohde_soimaan() {
  Nykyinen_kohta = arvoSeuraavaTehtava();
  Soita_kohdan_ääni(Nykyinen_kohta, 1);
  Aseta_NelosTaimeri(true, Uusi_väli());
  Ajastimen_tila = 2;
  Toistokerrat = 0;
  Kuva_klikattu = false;
}

void Kuvasanelumalli::NelosTaimeri_Timer() {
  if (laji_ != 3 && laji_ != 4) return;
  if (Ajastimen_tila == 1) {
    Aseta_NelosTaimeri(false, 0);
    if (Kenttien_lkm() > 0) ikkuna_.Kirjoita_kenttä(0, {});
    Uusi_kohde_soimaan();
    // The picture is not restored from the copy: its marks stay.
    Vapauta();
  } else if (Ajastimen_tila == 2 && Toistokerrat < 3) {
    Soita_kohdan_ääni(Nykyinen_kohta, 1);
    ++Toistokerrat;
    // The timer stops at the second replay, so without further action a word is heard three times:
    // once when drawn and twice from here.
    if (Toistokerrat == 2) Aseta_NelosTaimeri(false, 0);
  }
}

void Kuvasanelumalli::kuva_Click(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= Kuvan_tila.size() || Kuvan_tila[static_cast<std::size_t>(i)] != 0) return;
  // The target is kept aside because Nykyinen_kohta may change further down.
  const int t = Nykyinen_kohta;
  if (laji_ == 3) {
    ikkuna_.Lopeta_äänet();
    if (i == t) {
      ikkuna_.Merkitse_oikea_kuva(i);
      Kuvan_tila[static_cast<std::size_t>(i)] = 1;
      ++mSanelu::Ratkaistut;
      Pisteet(t + 1, Pistetapahtuma::Ratkaistu);
      ikkuna_.AsetaINFO();
    } else {
      // A wrong pick marks the target as missed, while the picture that was picked stays open.
      ikkuna_.Merkitse_ohitettu_kuva(t);
      ++mSanelu::Virheet;
      Pisteet(t + 1, Pistetapahtuma::Virhe);
      ikkuna_.AsetaINFO();
      Kuvan_tila[static_cast<std::size_t>(t)] = 2;
    }
    const int c = onkoKaikkiaKuviaKlikattu();
    if (c == 0) {
      Nykyinen_kohta = arvoSeuraavaTehtava();
      Aseta_NelosTaimeri(false, 1000);
      Aseta_NelosTaimeri(true, 0);
      // State 1 makes the next tick draw and sound a target instead of repeating a word.
      Ajastimen_tila = 1;
    } else if (c == 1) {
      // The missed pictures must be reopened before the draw, which needs a picture in state 0.
      Tyhjennä_ohitetut_kuvat();
      Nykyinen_kohta = arvoSeuraavaTehtava();
      Soita_kohdan_ääni(Nykyinen_kohta, 1);
    } else {
      ikkuna_.Harjoitus_valmis();
    }
    return;
  }
  // Kind 4 takes one pick per target; Uusi_kohde_soimaan lifts the block.
  if (laji_ != 4 || Kuva_klikattu) return;
  Kuva_klikattu = true;
  Merkitty_kuva = i;
  ikkuna_.Lopeta_äänet();
  Vapauta();
  // Copied before a border is drawn, so that the picture can later be put back unmarked.
  ikkuna_.Tallenna_kuva(i);
  Kopio_tallessa = true;
  if (i == t) {
    // Replays stop while the pupil types the word.
    Aseta_NelosTaimeri(false, 0);
    // The box opens for this target's word.
    ratkaistu_[0] = false;
    lukittu_[0] = false;
    käytössä_[0] = true;
    ikkuna_.Päivitä_kenttä(0);
    ikkuna_.Piirrä_kuvan_reunus(i, Vihreä_reunus);
    ikkuna_.Anna_fokus(0);
    return;
  }
  ikkuna_.Piirrä_kuvan_reunus(i, Punainen_reunus);
  ++mSanelu::Virheet;
  Pisteet(t + 1, Pistetapahtuma::Virhe);
  ikkuna_.AsetaINFO();
  ikkuna_.Merkitse_ohitettu_kuva(t);
  Kuvan_tila[static_cast<std::size_t>(t)] = 2;
  Viimeksi_oikein = false;
  Aseta_NelosTaimeri(false, 3000);
  Aseta_NelosTaimeri(true, 0);
  Ajastimen_tila = 1;
  // The copy is drawn back at 2000, ahead of the target timer at 3000. That tick releases the
  // copy, so in the opposite order the red border would stay.
  oldLopetuskello = {true, 2000};
  ikkuna_.Ajastimet_muuttuivat();
}

void Kuvasanelumalli::oldLopetuskello_Timer() {
  if (Merkitty_kuva >= 0 && Kopio_tallessa) {
    ikkuna_.Palauta_kuva(Merkitty_kuva);
    Vapauta();
  }
  oldLopetuskello.Päällä = false;
  ikkuna_.Ajastimet_muuttuivat();
}

void Kuvasanelumalli::Kuuntelu_Click() {
  if (laji_ == 1 || laji_ == 2) {
    Soita_kohdan_ääni(Nykyinen_kohta, 1);
    if (Nykyinen_kohta < Kenttien_lkm()) ikkuna_.Anna_fokus(Nykyinen_kohta);
    return;
  }
  if (laji_ != 3 && laji_ != 4) return;
  // A solved word is about to give way to the next.
  if (Ajastimen_tila == 1 && NelosTaimeri.Päällä) return;
  if (NelosTaimeri.Päällä) {
    // State 1 with a running timer has returned above, so this tick can only be a replay, and it
    // counts towards the limit.
    NelosTaimeri_Timer();
    return;
  }
  ikkuna_.Lopeta_äänet();
  Aseta_NelosTaimeri(false, 0);
  if (Kenttien_lkm() > 0) ikkuna_.Kirjoita_kenttä(0, {});
  // With the timer stopped, the button moves on to a new target instead of repeating the old word.
  Uusi_kohde_soimaan();
  if (Merkitty_kuva >= 0 && Kopio_tallessa) {
    ikkuna_.Palauta_kuva(Merkitty_kuva);
    Vapauta();
  }
  oldLopetuskello.Päällä = false;
  if (Kenttien_lkm() > 0) {
    // The box closes again until the new target's picture is picked.
    lukittu_[0] = true;
    käytössä_[0] = false;
    ikkuna_.Päivitä_kenttä(0);
  }
  ikkuna_.Ajastimet_muuttuivat();
}

// Both timers are turned off before the copy is released, so no later tick works on it.
void Kuvasanelumalli::Pysäytä() {
  NelosTaimeri.Päällä = false;
  oldLopetuskello.Päällä = false;
  ikkuna_.Ajastimet_muuttuivat();
  Vapauta();
}

}  // namespace lindro
