// Presses on the word cover's two columns: a solved row shows its
// sentences and says its word; an open row gets the answer box (writing),
// the list (choice) or is the pupil's answer to the word the cassette said
// (listening), a wrong one flashing red for two seconds.
#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "platform/text/vbnumbers.h"

#include <cmath>

namespace {

using platform::vb::CInt;

// Words count from 1. A number outside the list gives entry 0 instead of reading past the end, so
// the list must hold at least that entry.
const SanaTietue& Sarakkeen_sana(std::int16_t w) {
  const auto& s = MODULE1::Sanasto;
  return w >= 1 && std::size_t(w) < s.size() ? s[std::size_t(w)] : s[0];
}

}  // namespace

// Rows count from 0, and a press outside them goes to the nearest one. With rows of 300 and 20
// words, Y = 650 gives row 2 and Y = 7000 gives 19. Without rows the result is 0, which also
// spares std::clamp an upper bound below the lower.
int Sananpeitto::Rivi_kohdassa(float Y) const {
  if (Rivin_korkeus <= 0 || Sanamäärä <= 0) return 0;
  return std::clamp(int(std::floor(Y / double(Rivin_korkeus))), 0, Sanamäärä - 1);
}

// Writing is handed over to Vieras_MouseDown, which in turn hands listening and choice back here.
// The two sets of modes must stay separate, or the handlers would call each other without end.
void Sananpeitto::Koti_MouseDown(int Button, int Shift, float X, float Y) {
  const int r = Rivi_kohdassa(Y);
  // Nykyinen_sana counts from 1 while rows count from 0.
  Nykyinen_sana = std::int16_t(r + 1);
  if (Tehtävätapa == Kirjoittaminen) {
    Vieras_MouseDown(Button, Shift, X, Y);
    return;
  }
  if (Rivi_ratkaistu[std::size_t(r)] != 0) {
    MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
    Piilota_vaihtoehtolista();
    Näytä_rivin_lauseet(r);
    SOUNDS::Soita_ääni(false, Sarakkeen_sana(Rivin_sanan_numero(r)).Sanaääni, 1);
    return;
  }
  MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
  if (Tehtävätapa == Kuuntelu) {
    Kuunteluvastaus(r);
  } else if (Tehtävätapa == Monivalinta) {
    Näytä_puhekupla(0);
    Koti.setEnabled(true);
    MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
    Avaa_vaihtoehtolista(std::int16_t(r));
  }
}

void Sananpeitto::Vieras_MouseDown(int Button, int Shift, float X, float Y) {
  // The row marker goes away on any press and comes back further down just for a solved row in
  // writing mode.
  Kursori.setVisible(false);
  if (Tehtävätapa == Kuuntelu || Tehtävätapa == Monivalinta) {
    Koti_MouseDown(Button, Shift, X, Y);
    return;
  }
  const int r = Rivi_kohdassa(Y);
  if (Rivi_ratkaistu[std::size_t(r)] == 0) {
    Nykyinen_rivi = std::int16_t(r);
    Avaa_vastauskenttä(std::int16_t(r));
    return;
  }
  Piilota_vastauskenttä();
  Pic_Kuva.setVisible(false);
  if (Tehtävätapa == Kirjoittaminen) {
    Kursori.Move(0, double(r) * Rivin_korkeus, Koti.Width(), Rivin_korkeus);
    Kursori.setVisible(true);
  }
  Nykyinen_rivi = std::int16_t(r);
  MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
  Nykyinen_sana = std::int16_t(r + 1);
  Näytä_rivin_lauseet(r);
  SOUNDS::Soita_ääni(false, Sarakkeen_sana(Rivin_sanan_numero(r)).Sanaääni, 1);
}

// Two rows are in play: r is the pressed one and K the one whose word was said. Points and row
// status go to K in both outcomes, so a wrong press costs the heard word, not the pressed one.
void Sananpeitto::Kuunteluvastaus(int r) {
  const bool askeltaen = Kasetti.Tag() == Askeltaen;
  if (askeltaen) Lausunta_tauko.setEnabled(false);
  // Equal counts mean that no spoken word is waiting for an answer. In step play the press then
  // ends here without a deduction, for instance after the first word has been said and solved,
  // when both are 1.
  if (Lausuttuja == Ratkaistuja) {
    if (askeltaen) return;
  } else {
    Soittokerta = 3;
  }
  const int K = Kuunneltava_rivi;
  const std::int16_t w = Rivin_sanan_numero(K);
  auto& tila = GLOBAL::Harjoitustila;
  if (r == K) {
    IMAGES::Aloita_palauteanimaatio(*this, -1);
    MODULE1::Kirjaa_vastaus(w, CInt(tila.Tehtäväpisteet), -1);
    Kirjaa_rivin_tila(K, true);
    ++Ratkaistuja;
    Lataa_aihekuva_välillä(r);
    Nauhan_kelaus = true;
    // Each solved word is worth ten steps of tape: the first right answer sets 1, the second 11.
    // The count must already be raised, or the first would give -9.
    Vierityspalkki.setValue((Ratkaistuja - 1) * 10 + 1);
    Näytä_rivin_lauseet(r);
    const SanaTietue& s = Sarakkeen_sana(w);
    Kirjoita_riville(Koti, std::int16_t(r), s.Suomisana, Oikein);
    Kirjoita_riville(Vieras, std::int16_t(r), MODULE1::Muodosta_sanateksti(w), Oikein);
    Koti.Refresh();
    Vieras.Refresh();
    SOUNDS::Soita_ääni(false, s.Sanaääni, 0);
    if (Ratkaistuja >= Sanamäärä) {
      Kasetin_rulla.setEnabled(false);
      Kasetti.setVisible(false);
      // One past the word count matches no row, so no press can count as the answer any more.
      Kuunneltava_rivi = std::int16_t(Sanamäärä + 1);
      Aloita_lopetuskello();
      Tehtävätapa.clear();
      Näytä_puhekupla(0);
    } else if (Kasetti.Tag() == Jatkuvasti) {
      // Continuous play lets the pause clock bring the next word after three seconds; in step play
      // the clock is left off.
      Soittokerta = 0;
      Lausunta_tauko.setInterval(3000);
      Lausunta_tauko.setEnabled(true);
    } else {
      Lausunta_tauko.setEnabled(false);
    }
    Rivi_ratkaistu[std::size_t(r)] = -1;
    MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
    return;
  }
  IMAGES::Aloita_palauteanimaatio(*this, 0);
  MODULE1::Kirjaa_vastaus(w, CInt(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
  Nykyinen_sana = std::int16_t(K + 1);
  Kirjaa_rivin_tila(K, false);
  // The timer's tag remembers one red row. If another wrong row is pressed within the two seconds,
  // the earlier one is written back in black first, or it would stay red. An empty tag reads as
  // row 0.
  const int q = std::clamp(Vaihda_väri.Tag().toInt(), 0, std::max(Sanamäärä - 1, 0));
  if (Rivi_ratkaistu[std::size_t(q)] == 0)
    Kirjoita_riville(Koti, std::int16_t(q), Sarakkeen_sana(Rivin_sanan_numero(q)).Suomisana, 0);
  Kirjoita_riville(Koti, std::int16_t(r), Sarakkeen_sana(Rivin_sanan_numero(r)).Suomisana, Väärin);
  // Switching the timer off and on starts the full two seconds anew for the latest wrong row.
  Vaihda_väri.setEnabled(false);
  Vaihda_väri.setInterval(2000);
  Vaihda_väri.setEnabled(true);
  MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
  Vaihda_väri.setTag(QString::number(r));
}

// Fires once per wrong answer, since it switches itself off. A row solved in the meantime is
// skipped, so its green text is not overwritten in black.
void Sananpeitto::Vaihda_väri_Timer() {
  const int q = std::clamp(Vaihda_väri.Tag().toInt(), 0, std::max(Sanamäärä - 1, 0));
  if (Sanamäärä > 0 && Rivi_ratkaistu[std::size_t(q)] == 0)
    Kirjoita_riville(Koti, std::int16_t(q), Sarakkeen_sana(Rivin_sanan_numero(q)).Suomisana, 0);
  Vaihda_väri.setEnabled(false);
}

// The same hints on both columns but for the writing mode, where only the
// foreign column has one while the answer box is open.
void Sananpeitto::Sarakkeen_vihje(platform::PictureBox& sarake, float X, float Y) {
  Piilota_kehys();
  // While listening, the bubble shows message 176 if step play has no word waiting, and 171 while
  // a word waits or the tape plays continuously.
  if (Tehtävätapa == Kuuntelu)
    Näytä_puhekupla(Kasetti.Tag() != Jatkuvasti && Lausuttuja == Ratkaistuja ? 176 : 171);
  else if (Tehtävätapa == Monivalinta)
    VELMARO::Aseta_vihjeteksti(sarake, X, Y, 169, MODULE1::Kohdevihjeet);
  else if (Tehtävätapa == Kirjoittaminen && &sarake == &Vieras)
    VELMARO::Aseta_vihjeteksti(sarake, X, Y, 178, Anna_vastaus.Visible() ? MODULE1::Kohdevihjeet : std::int16_t(0));
}

void Sananpeitto::Koti_MouseMove(float X, float Y) { Sarakkeen_vihje(Koti, X, Y); }
void Sananpeitto::Vieras_MouseMove(float X, float Y) { Sarakkeen_vihje(Vieras, X, Y); }
