// The word-hit run's rules: the start's assignment of slots, the ring of
// moving pictures, the hit check and what follows a right hit.
#include "engine/wordhit/Osumapeli.h"

#include "engine/wordhit/mOsuma.h"
#include "platform/text/random.h"

namespace {

// Slot numbers index the shared mOsuma::Osumakohteet directly, without a range check, so callers
// pass 0..15 and test for Ei_kohdetta first.
OsumakohdeTietue& Paikka(int s) { return mOsuma::Osumakohteet[std::size_t(s)]; }

// A random start among the first 15 slots; the walk then visits all 16.
int Satunnainen_alku() {
  // The cast drops the fraction: 0.5 gives 7.5 and so slot 7. The clamp keeps the result within
  // 0..14 at the edges.
  const int r = static_cast<int>(platform::vb::Rnd() * 15.0f);
  return r < 0 ? 0 : (r > 14 ? 14 : r);
}

bool Tekstitila() { return mOsuma::Ohjetila == mOsuma::Tekstitila; }

}  // namespace

// Picture 0 starts outside the left edge. With a side of 1000 the places are -1100, 0, 1100 and so
// on.
void Osumapeli::Aseta_kuvat(double kuvakoko) {
  Kuvakoko = kuvakoko;
  for (int i = 0; i < Kuvia; ++i) Kuvat[std::size_t(i)].Vasen = (kuvakoko + Kuvaväli) * (i - 1);
}

// Must run before Alusta, which reads Käytössä to decide which labels get a slot. Outside the text
// state a label can be in use and have a question while staying hidden.
void Osumapeli::Aseta_tekstit(int laatikoita) {
  for (int i = 0; i < Tekstejä; ++i) {
    Teksti& t = Tekstit[std::size_t(i)];
    t.Käytössä = i < laatikoita;
    t.Näkyy = t.Käytössä && Tekstitila();
    t.Väri = Muiden_väri;
  }
}

// Needs Kohdekuvia, the labels' Käytössä flags and filled slots beforehand. Slots from 10 up are
// not handed out here; they keep their state and wait for Uusi_kysymys or Uusi_kuvapaikka.
void Osumapeli::Alusta() {
  using namespace mOsuma;
  for (int i = 0; i < Tekstejä; ++i) Tekstit[std::size_t(i)].Kohde = Ei_kohdetta;
  for (int i = 0; i < Kuvia; ++i) {
    Kuva& k = Kuvat[std::size_t(i)];
    k.Kohde = Ei_kohdetta;
    k.Käytössä = true;
    k.Näkyy = i < Kohdekuvia;
  }
  for (int i = 0; i < Kuvia; ++i) {
    OsumakohdeTietue& s = Paikka(i);
    if (s.Teksti.isEmpty()) continue;
    Teksti& t = Tekstit[std::size_t(i)];
    if (i < Kohdekuvia) {
      Kuvat[std::size_t(i)].Kohde = i;
      s.Tila = Tila::Kuvassa;
    }
    // Overwrites the picture-only state set just above when the label takes the slot too. With 5
    // pictures and 6 labels, slots 0..4 end as Molemmissa and slot 5 as Tekstissä.
    if (t.Käytössä) {
      t.Kohde = i;
      s.Tila = i < Kohdekuvia ? Tila::Molemmissa : Tila::Tekstissä;
    }
  }
  // A label in use without a question (fewer slots than labels) stays
  // hidden instead of offering an empty text.
  for (Teksti& t : Tekstit)
    if (t.Kohde == Ei_kohdetta) t.Näkyy = false;
  // The highest index stands furthest right, so it is the first to leave the field.
  Etummainen = Kohdekuvia - 1;
  Nykyinen = 0;
  Tekstit[0].Väri = Nykyisen_väri;
}

// Only the leading picture is tested, so at most one picture wraps in a step. Kääntynyt stays -1
// when none did.
Osumapeli::Siirto Osumapeli::Siirrä(double kentän_leveys) {
  Siirto tulos;
  if (Kohdekuvia < 1) return tulos;
  for (int i = 0; i < Kohdekuvia; ++i) Kuvat[std::size_t(i)].Vasen += Nopeus;
  const int e = Etummainen;
  Kuva& johtava = Kuvat[std::size_t(e)];
  if (johtava.Vasen <= kentän_leveys) return tulos;
  tulos.Kääntynyt = e;
  // A hit picture stays disabled until it wraps here with a new slot waiting. Clearing the flag
  // makes the load request come once for each assignment.
  if (johtava.Kohde >= 0 && Paikka(johtava.Kohde).Vaihda_kuva == 1) {
    Paikka(johtava.Kohde).Vaihda_kuva = 0;
    johtava.Käytössä = true;
    tulos.Lataa_kuva = true;
  }
  // The pictures follow each other cyclically by index, so the one after the leader is the last in
  // the row. The leader goes one picture and one gap to its left, and the index before it leads
  // next: with three pictures and leader 2, it lands behind picture 0 and picture 1 leads.
  const int n = e + 1 > Kohdekuvia - 1 ? 0 : e + 1;
  johtava.Vasen = Kuvat[std::size_t(n)].Vasen - Kuvakoko - Kuvaväli;
  Etummainen = e == 0 ? Kohdekuvia - 1 : e - 1;
  return tulos;
}

bool Osumapeli::Peli_päättynyt() const { return Osumia >= mOsuma::Osumakohteita; }

// The end is tested first, so a finished game answers Peli_ohi even while a hit is being handled.
// Changes nothing; the caller follows up with Merkitse_väärä or Kirjaa_osuma.
Osumapeli::Tarkistus Osumapeli::Tarkista(int kuva) const {
  if (Peli_päättynyt()) return Tarkistus::Peli_ohi;
  if (Käsittelyssä || (mOsuma::Ohjetila == mOsuma::Kuuntelutila && Kuuntelu_odottaa)) return Tarkistus::Ohitettu;
  const int kysytty = Tekstit[std::size_t(Nykyinen)].Kohde;
  // Without the first test, a label with no question would match a picture with no slot, both
  // being -1.
  return kysytty != Ei_kohdetta && kysytty == Kuvat[std::size_t(kuva)].Kohde ? Tarkistus::Oikein : Tarkistus::Väärin;
}

void Osumapeli::Merkitse_väärä() { Tekstit[std::size_t(Nykyinen)].Väri = Väärän_väri; }

// The order matters. The slot becomes Osuttu before the searches so that neither can choose it
// again, and the question is drawn before the picture's slot so that the picture can take that
// very question.
bool Osumapeli::Kirjaa_osuma(int kuva) {
  Kuva& k = Kuvat[std::size_t(kuva)];
  k.Käytössä = false;
  Tekstit[std::size_t(Nykyinen)].Näkyy = false;
  if (k.Kohde >= 0) Paikka(k.Kohde).Tila = mOsuma::Tila::Osuttu;
  ++Osumia;
  if (Peli_päättynyt()) {
    // After the end a click on any picture plays its sound.
    for (Kuva& p : Kuvat) p.Käytössä = true;
    return true;
  }
  Uusi_kysymys(Nykyinen);
  Uusi_kuvapaikka(kuva, Tekstit[std::size_t(Nykyinen)].Kohde != Ei_kohdetta);
  Seuraava_nykyinen();
  return false;
}

void Osumapeli::Uusi_kysymys(int teksti) {
  Teksti& t = Tekstit[std::size_t(teksti)];
  const int alku = Satunnainen_alku();
  for (int askel = 0; askel < mOsuma::Kohdepaikkoja; ++askel) {
    const int r = (alku + askel) % mOsuma::Kohdepaikkoja;
    OsumakohdeTietue& s = Paikka(r);
    // Skips slots already in a label or hit; what remains is in state 0 or 1.
    if (s.Teksti.isEmpty() || s.Tila >= mOsuma::Tila::Tekstissä) continue;
    // A slot already on a picture becomes Molemmissa, so both places are recorded.
    s.Tila = s.Tila == mOsuma::Tila::Ei_näkyvissä ? mOsuma::Tila::Tekstissä : mOsuma::Tila::Molemmissa;
    t.Kohde = r;
    t.Väri = Muiden_väri;
    t.Näkyy = Tekstitila();
    return;
  }
  t.Kohde = Ei_kohdetta;
  t.Näkyy = false;
}

// Questions that stand on no picture come first, since they could not be answered otherwise. If
// neither walk finds a slot, the picture keeps its old one and no load is requested.
void Osumapeli::Uusi_kuvapaikka(int kuva, bool kysymys_löytyi) {
  Kuva& k = Kuvat[std::size_t(kuva)];
  const int alku = Satunnainen_alku();
  for (int askel = 0; askel < mOsuma::Kohdepaikkoja; ++askel) {
    const int r = (alku + askel) % mOsuma::Kohdepaikkoja;
    OsumakohdeTietue& s = Paikka(r);
    if (s.Teksti.isEmpty() || s.Tila != mOsuma::Tila::Tekstissä) continue;
    k.Kohde = r;
    s.Vaihda_kuva = 1;
    s.Tila = mOsuma::Tila::Molemmissa;
    return;
  }
  // With no new question left to ask, the picture needs no fresh slot either.
  if (!kysymys_löytyi) return;
  for (int r = 0; r < mOsuma::Kohdepaikkoja; ++r) {
    OsumakohdeTietue& s = Paikka(r);
    if (s.Teksti.isEmpty() || (s.Tila != mOsuma::Tila::Ei_näkyvissä && s.Tila != mOsuma::Tila::Tekstissä)) continue;
    k.Kohde = r;
    s.Vaihda_kuva = 1;
    s.Tila = s.Tila == mOsuma::Tila::Ei_näkyvissä ? mOsuma::Tila::Kuvassa : mOsuma::Tila::Molemmissa;
    return;
  }
}

void Osumapeli::Seuraava_nykyinen() {
  // Starts one past the current label and tries the current one last, at step 10. When no label is
  // visible, Nykyinen stays as it was.
  for (int askel = 1; askel <= Tekstejä; ++askel) {
    const int i = (Nykyinen + askel) % Tekstejä;
    if (!Tekstit[std::size_t(i)].Näkyy) continue;
    Tekstit[std::size_t(i)].Väri = Nykyisen_väri;
    Nykyinen = i;
    return;
  }
}

void Osumapeli::Valitse(int teksti) {
  // Cleared before the new colour is set, so pressing the label that is already current leaves it
  // highlighted.
  Tekstit[std::size_t(Nykyinen)].Väri = Muiden_väri;
  Tekstit[std::size_t(teksti)].Väri = Nykyisen_väri;
  Nykyinen = teksti;
}

int Osumapeli::Apukohde() {
  if (Peli_päättynyt()) return Kuvat[std::size_t(Nykyinen)].Kohde;
  for (int askel = 0; askel < Tekstejä; ++askel) {
    const int i = (Nykyinen + askel) % Tekstejä;
    const int s = Tekstit[std::size_t(i)].Kohde;
    if (s == Ei_kohdetta) continue;
    if (Tekstitila() && Paikka(s).Kohta == 0) continue;
    Nykyinen = i;
    return s;
  }
  return Ei_kohdetta;
}

// Goes by Kohde and not by Näkyy, so it also works while listening, when the labels are hidden.
// The result is a label index, not a slot.
int Osumapeli::Lausuttava(int alku) const {
  for (int askel = 0; askel < Tekstejä; ++askel) {
    const int q = (alku + askel) % Tekstejä;
    const int s = Tekstit[std::size_t(q)].Kohde;
    if (s == Ei_kohdetta) continue;
    for (const Kuva& k : Kuvat)
      if (k.Kohde == s) return q;
  }
  return Ei_kohdetta;
}
