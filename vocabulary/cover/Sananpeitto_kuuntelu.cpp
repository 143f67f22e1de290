// The word cover's listening mode: the cassette's clock (turning spokes,
// the tape winding on after answers), its clicks that start the tape and
// switch between step and continuous play, its hints, and the pause clock
// that says each word up to three times.
#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

namespace {

// Runs the listening round as a small state machine held in the cassette's Tag: empty before the
// start, then step or continuous play. Lausuttuja counts words begun and Ratkaistuja words
// answered, so a difference means a word is waiting for its answer. Soittokerta counts how often
// the current word was said; clicks and the pause clock both set it, and at 3 the clock stops
// itself. Word numbers outside the vocabulary stay silent.
void Sano(std::int16_t w) {
  const auto& s = MODULE1::Sanasto;
  if (w >= 1 && std::size_t(w) < s.size()) SOUNDS::Soita_ääni(true, s[std::size_t(w)].Sanaääni, 1);
}

}  // namespace

void Sananpeitto::Kasetin_rulla_Timer() {
  Vierityspalkki_Change();
  Kasetti.setDrawWidth(1);
  const int vaihe = Kasetin_rulla.Tag().toInt() >= 2 ? 0 : Kasetin_rulla.Tag().toInt() + 1;
  Kasetin_rulla.setTag(QString::number(vaihe));
  // The stop is tested before the step, so the tape does not overshoot: after 3 answers it halts
  // at 30.
  if (Vierityspalkki.Value() >= Ratkaistuja * 10) Nauhan_kelaus = false;
  if (Nauhan_kelaus) Vierityspalkki.setValue(Vierityspalkki.Value() + 1);
  const double W = Kasetti.Width(), H = Kasetti.Height();
  const auto pinna = [&](double keskus, int k) {
    const double a = k * 22.5 * (3.14 / 180);
    Kasetti.Line(keskus + 0.04 * H * std::sin(a), 0.5 * H - 0.04 * H * std::cos(a), keskus + 0.06 * H * std::sin(a),
                 0.5 * H - 0.06 * H * std::cos(a), Kasetti.ForeColor());
  };
  // Three phases take turns: 0 draws spokes 0, 3, 6 and 1 draws 1, 4, 7. Spoke 4 is 90 degrees and
  // points right, so the left hub shows its right half and the right hub its left.
  for (int k = vaihe; k <= 8; k += 3) pinna(0.3 * W, k);
  for (int k = vaihe + 9; k <= 16; k += 3) pinna(0.7 * W, k);
  Kasetti.Refresh();
}

void Sananpeitto::Aloita_seuraava_sana() {
  ++Lausuttuja;
  // A random row already said moves on to the next unsaid one, wrapping at the end: with 5 rows, a
  // start at 3 and rows 3 and 4 said, row 0 is taken. Callers make sure first that an unsaid word
  // remains.
  int r = int(platform::vb::Int(platform::vb::Rnd() * Sanamäärä));
  for (int askel = 0; askel < Sanamäärä && Rivi_lausuttu[std::size_t(r)] != 0; ++askel) r = (r + 1) % Sanamäärä;
  Kuunneltava_rivi = std::int16_t(r);
  Nykyinen_sana = std::int16_t(r + 1);
  Rivi_lausuttu[std::size_t(r)] = -1;
}

void Sananpeitto::Kasetti_MouseDown(float X, float Y) {
  const double W = Kasetti.Width(), H = Kasetti.Height();
  Nykyinen_sana = std::int16_t(Kuunneltava_rivi + 1);
  const bool odottaa = Lausuttuja != Ratkaistuja;
  // Stops the pause clock's repeats of the waiting word, since the click may say it itself.
  if (odottaa) Soittokerta = 3;
  const bool nauhalla = X >= 0.1 * W && X <= 0.9 * W && Y >= 0.7 * H && Y <= 0.9 * H;
  if (nauhalla && Kasetti.Tag() == Jatkuvasti) {
    Kasetti.setTag(Askeltaen);
    return;
  }
  if (nauhalla && Kasetti.Tag() == Askeltaen) {
    // Zero tells the pause clock to pick a new word at its next tick.
    if (!odottaa) Soittokerta = 0;
    Kasetti.setTag(Jatkuvasti);
    Koti.setEnabled(true);
    Lausunta_tauko.setInterval(3000);
    Lausunta_tauko.setEnabled(true);
    return;
  }
  MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
  if (Kasetti.Tag().isEmpty()) {
    Ratkaistuja = 0;
    Lausuttuja = 0;
    Koti.setEnabled(true);
    Vieras.setEnabled(true);
    Piirrä_raidat(Vieras, Sanamäärä);
    Vieras.Refresh();
    Aloita_seuraava_sana();
    Sano(Rivin_sanan_numero(Kuunneltava_rivi));
    Soittokerta = 1;
    Lausunta_tauko.setInterval(3000);
    Lausunta_tauko.setEnabled(true);
    Kasetti.setTag(Askeltaen);
    return;
  }
  // A new word needs the previous one answered; otherwise the click just repeats the current word.
  if (Kasetti.Tag() == Askeltaen && !odottaa && Lausuttuja < Sanamäärä) {
    Aloita_seuraava_sana();
    Soittokerta = 1;
    Lausunta_tauko.setInterval(3000);
    Lausunta_tauko.setEnabled(true);
  }
  Sano(Rivin_sanan_numero(Kuunneltava_rivi));
  Näytä_rivin_lauseet(Kuunneltava_rivi);
}

void Sananpeitto::Lausunta_tauko_Timer() {
  if (Kasetti.Tag() == Jatkuvasti && Soittokerta == 0 && Lausuttuja < Sanamäärä) Aloita_seuraava_sana();
  if (Ratkaistuja >= Sanamäärä) {
    Lausunta_tauko.setEnabled(false);
    return;
  }
  // A word started by a click stands at 1, so two ticks repeat it and the third turns the clock
  // off.
  if (Soittokerta < 3) {
    Sano(Rivin_sanan_numero(Kuunneltava_rivi));
    ++Soittokerta;
  } else {
    Lausunta_tauko.setEnabled(false);
  }
  MODULE1::Aseta_LK_painikkeet(*this, 0, 0, 0);
  Näytä_rivin_lauseet(Kuunneltava_rivi);
}

void Sananpeitto::Kasetti_MouseMove(float X, float Y) {
  Piilota_kehys();
  const double W = Kasetti.Width(), H = Kasetti.Height();
  // The same area as in the click handler; the two have to change together.
  const bool nauhalla = X >= 0.1 * W && X <= 0.9 * W && Y >= 0.7 * H && Y <= 0.9 * H;
  const QString tila = Kasetti.Tag();
  std::int16_t viesti = 171;
  if (nauhalla)
    viesti = tila == Jatkuvasti ? 173 : tila == Askeltaen ? 172 : 174;
  else if (tila.isEmpty())
    viesti = 170;
  else if (tila == Askeltaen && Lausuttuja == Ratkaistuja)
    viesti = 176;
  Näytä_puhekupla(viesti);
}
