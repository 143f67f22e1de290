/*
 * Runs the exercise from button events and two one-shot timers. Aloita builds the pairs and sets
 * Timer2_käy; Timer2_tikki plays the word and opens the answer buttons; a press and release on one
 * of them judges the answer and, while a task is open, sets Timer1_käy; Timer1_tikki then shows
 * the next task or allows another try. The model only sets the timer flags, so its owner must call
 * the ticks. Tilat and Numeronapit are indexed by task number from 1, with slot 0 unused.
 */
#include "lindro/listening/Kummankuulet_malli.h"

#include "lindro/dialogue/Lindron_pisteet.h"
#include "engine/shell/mSounds.h"
#include "platform/text/random.h"

namespace V = Kummankuulet_värit;

Kummankuulet_palvelut Kummankuulet_oletuspalvelut() {
  Kummankuulet_palvelut p;
  p.Lopeta_äänet = [] { mSounds::Lopeta_äänet(); };
  p.Soita_ääni = [](std::int16_t leike) { mSounds::Soita_ääni(1, leike, 1); };
  p.Pisteytä = Lindron_pisteet::Pisteytä;
  p.Kirjaa_maksutta = mPisteytys::Kirjaa_maksutta;
  p.Käynnistä_lopetuskello = [] { mSounds::Lopetuskello().Aseta_Enabled(true); };
  return p;
}

// Lopeta_äänet, Soita_ääni and Pisteytä must be filled, as they are called without a check and an
// empty std::function throws. AsetaINFO, Kirjaa_maksutta and Käynnistä_lopetuskello may stay
// empty.
Kummankuulet_malli::Kummankuulet_malli(Kummankuulet_palvelut palvelut) : p_(std::move(palvelut)) {}

bool Kummankuulet_malli::Aloita() {
  Nykyinen = 1;
  Edellinen = 0;
  Timer1_käy = Timer2_käy = false;
  Viimeksi_oikein = true;
  Painallus_alkanut = Kaikki_ratkaistu = false;
  mKummankuulet::Oikeita = mKummankuulet::Vääriä = 0;
  std::int16_t harjoitus = 0, lisä = 0;
  mKummankuulet::Muodosta_sanaparit(harjoitus, lisä);
  const int n = Pareja();
  // Without a pair the method leaves here, both timer flags false and the vectors below untouched.
  if (n < 1) return false;
  Tilat.assign(static_cast<std::size_t>(n + 1), 0);
  Lindron_pisteet::Mitoita_pistepaikat(n, n);
  Numeronapit.assign(static_cast<std::size_t>(n + 1), Numeronapin_ulkoasu{});
  Numeronapit_käytössä = true;
  Timer2_käy = true;
  Aseta_vastausnapit(false);
  Näytä_tehtävä(1, false, true);
  return true;
}

void Kummankuulet_malli::Mittari(int kohta) { Lindron_pisteet::Päivitä_mittari(p_.Päivitä_pistemittari, kohta); }

void Kummankuulet_malli::Soita_tehtävä() {
  p_.Lopeta_äänet();
  p_.Soita_ääni(Pari().Ääni1);
}

// Rnd gives a value from 0 up to but not including 1, so 0.3 becomes order 1 and 0.7 becomes order
// 2. Each call draws again and blackens both captions.
void Kummankuulet_malli::Aseta_sanat() {
  // The program's generator, seeded once at start-up, so tests can pin it.
  Järjestys = static_cast<int>(platform::vb::Rnd() * 2) + 1;
  const SanapariTietue& pari = Pari();
  Vastausnapit[1].Kuvateksti = Järjestys == 2 ? pari.Sana1 : pari.Sana2;
  Vastausnapit[2].Kuvateksti = Järjestys == 2 ? pari.Sana2 : pari.Sana1;
  Vastausnapit[1].Tekstiväri = Vastausnapit[2].Tekstiväri = V::Musta;
}

void Kummankuulet_malli::Näytä_tehtävä(int tehtävä, bool uudelleen, bool ensimmäinen) {
  Nykyinen = tehtävä;
  Aseta_sanat();
  Korosta_numeronappi(tehtävä, ensimmäinen);
  if (uudelleen) {
    Aseta_vastausnapit(false);
    Timer2_käy = true;
    Painallus_alkanut = false;
  }
  Mittari(Nykyinen);
}

void Kummankuulet_malli::Korosta_numeronappi(int tehtävä, bool ensimmäinen) {
  Numeronapin_ulkoasu& nappi = Numeronapit[static_cast<std::size_t>(tehtävä)];
  if (ensimmäinen) {
    nappi = {V::Valkoinen, V::Sininen};
    return;
  }
  // The highlight is a swap of face and number colours, so it must happen once on entering a task
  // and once on leaving it. Going from open task 1 to 3 turns 3 white and 1 blue again.
  nappi.Vaihda();
  if (Edellinen > 0 && Edellinen != tehtävä) {
    Numeronapin_ulkoasu& edellinen = Numeronapit[static_cast<std::size_t>(Edellinen)];
    // A solved button is set outright: it is already green after a right answer but swapped after
    // a review, and a swap would suit only the second case.
    if (Tilat[static_cast<std::size_t>(Edellinen)] == 1)
      edellinen = {V::Vihreä, V::Valkoinen};
    else
      edellinen.Vaihda();
  }
}

void Kummankuulet_malli::Timer2_tikki() {
  Timer2_käy = false;
  Soita_tehtävä();
  Aseta_vastausnapit(true);
  Kuuntelu_käytössä = true;
  Numeronapit_käytössä = true;
}

// After a right answer Nykyinen already names the next task. After a wrong one the words are not
// drawn again, so they keep their sides for the retry.
void Kummankuulet_malli::Timer1_tikki() {
  Timer1_käy = false;
  if (Viimeksi_oikein)
    Näytä_tehtävä(Nykyinen, true, false);
  else
    Aseta_vastausnapit(true);
  Vastausnapit[1].Tekstiväri = Vastausnapit[2].Tekstiväri = V::Musta;
}

void Kummankuulet_malli::Vastaus_painettu(int nappi) {
  if ((nappi == 1 || nappi == 2) && Vastausnapit[static_cast<std::size_t>(nappi)].Käytössä) Painallus_alkanut = true;
}

// Judges only a release whose press came while the button was enabled; a solved task is never
// judged again.
void Kummankuulet_malli::Vastaus_vapautettu(int nappi) {
  if (nappi != 1 && nappi != 2) return;
  Vastausnappi& valittu = Vastausnapit[static_cast<std::size_t>(nappi)];
  if (!valittu.Käytössä || Nykyinen > Pareja() || Tilat[static_cast<std::size_t>(Nykyinen)] == 1 ||
      !Painallus_alkanut)
    return;
  const bool oikein = (nappi == 1 && Järjestys == 2) || (nappi == 2 && Järjestys == 1);
  const std::int16_t kohta = static_cast<std::int16_t>(Nykyinen);
  if (oikein) {
    Viimeksi_oikein = true;
    Numeronapit[static_cast<std::size_t>(Nykyinen)] = {V::Vihreä, V::Valkoinen};
    ++mKummankuulet::Oikeita;
    p_.Pisteytä(kohta, Pistetapahtuma::Ratkaistu);
    if (p_.AsetaINFO) p_.AsetaINFO();
    Mittari(Nykyinen);
    // Must be stored before Nykyinen moves on, because Korosta_numeronappi later restores the look
    // of the task left behind.
    Edellinen = Nykyinen;
    Tilat[static_cast<std::size_t>(Nykyinen)] = 1;
    // The lowest button that is not green comes next: with only 3 of three tasks solved, that is
    // 1.
    int seuraava = 0;
    for (int k = 1; k <= Pareja() && seuraava == 0; ++k)
      if (Numeronapit[static_cast<std::size_t>(k)].Pinta != V::Vihreä) seuraava = k;
    if (seuraava == 0)
      Kaikki_ratkaistu = true;
    else
      Nykyinen = seuraava;
    valittu.Tekstiväri = V::Vihreä;
    Kuuntelu_käytössä = false;
    Numeronapit_käytössä = false;
  } else {
    Viimeksi_oikein = false;
    valittu.Tekstiväri = V::Punainen;
    ++mKummankuulet::Vääriä;
    p_.Pisteytä(kohta, Pistetapahtuma::Virhe);
    if (p_.AsetaINFO) p_.AsetaINFO();
    Mittari(Nykyinen);
  }
  if (Kaikki_ratkaistu) {
    Timer1_käy = Timer2_käy = false;
    if (p_.Käynnistä_lopetuskello) p_.Käynnistä_lopetuskello();
  } else {
    Timer1_käy = true;
  }
  Aseta_vastausnapit(false);
  Painallus_alkanut = false;
}

void Kummankuulet_malli::Numeronappi_painettu(int k) {
  if (Numeronapit_käytössä) Mittari(k);
}

void Kummankuulet_malli::Numeronappi_vapautettu(int k) {
  if (!Numeronapit_käytössä || k < 1 || k > Pareja() || k == Nykyinen) return;
  Vastausnapit[1].Tekstiväri = Vastausnapit[2].Tekstiväri = V::Musta;
  Edellinen = Nykyinen;
  Nykyinen = k;
  if (Tilat[static_cast<std::size_t>(k)] == 0) {
    Näytä_tehtävä(k, true, false);
    // Locked until Timer2_tikki, so the task cannot be changed while its recording is due.
    Numeronapit_käytössä = false;
    Aseta_vastausnapit(false);
    Kuuntelu_käytössä = false;
    return;
  }
  // A solved task is reviewed: heard at once, the heard word green, no answer.
  Numeronapit[static_cast<std::size_t>(k)].Vaihda();
  if (Edellinen > 0) Numeronapit[static_cast<std::size_t>(Edellinen)].Vaihda();
  p_.Lopeta_äänet();
  Aseta_sanat();
  // Sana1, the heard word, is on the left in order 2. This must follow Aseta_sanat, which draws
  // the order and resets both colours.
  Vastausnapit[Järjestys == 2 ? 1 : 2].Tekstiväri = V::Vihreä;
  p_.Soita_ääni(Pari().Ääni1);
  Aseta_vastausnapit(false);
}

void Kummankuulet_malli::Kuuntele() { Soita_tehtävä(); }

void Kummankuulet_malli::Sanakirja_näytetty() {
  p_.Pisteytä(static_cast<std::int16_t>(Nykyinen), Pistetapahtuma::Sanakirja);
  Mittari(Nykyinen);
}

void Kummankuulet_malli::Apusivu_näytetty() {
  // The word can only be heard: on a machine that plays nothing the help
  // page is the pupil's only way to it, counted as a help but free.
  const auto kohta = static_cast<std::int16_t>(Nykyinen);
  if (mSounds::Ei_toistolaitetta == 0) p_.Pisteytä(kohta, Pistetapahtuma::Apu);
  else if (p_.Kirjaa_maksutta) p_.Kirjaa_maksutta(kohta, Pistetapahtuma::Apu);
}
