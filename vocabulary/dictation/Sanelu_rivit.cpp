// The dictation's rows: speaker (or picture) clicks, the listening picture,
// the feedback and answer boxes' keys, clicks and focus, and the hints.
#include "vocabulary/dictation/Sanelu.h"

#include "vocabulary/frame/Erikoismerkit.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "platform/text/vbnumbers.h"

namespace {

using platform::vb::CInt;

}  // namespace

// Connects each control's events to this form's handlers. Control arrays pass the row number to
// one shared handler, so the eight rows differ only by index; the hint handlers are written inline
// because they only choose a message number from the state of the row.
void Sanelu::Kytke_tapahtumat() {
  Lausunta_tauko.Timer = [this] { Lausunta_tauko_Timer(); };
  Kaiutin.Click = [this](int i) { Kaiutin_Click(i); };
  Kaiutin.MouseDown = [this](int i, int, int, float, float) { Kaiutin_MouseDown(i); };
  Im_kuuntele.Click = [this] { Im_kuuntele_Click(); };
  Palaute.KeyDown = [this](int i, int&, int) { Palaute_KeyDown(i); };
  Palaute.MouseDown = [this](int i, int, int, float, float) { Palaute_MouseDown(i); };
  // The marks of a wrong answer pass the keyboard on to the answer under them.
  Palaute.GotFocus = [this](int i) {
    if (!Merkityt[std::size_t(i)].Näkyy()) return;
    Nykyinen_rivi = std::int16_t(i);
    Merkityt[std::size_t(i)].Valitse();
  };
  Teksti.GotFocus = [this](int i) { Teksti_GotFocus(i); };
  Teksti.KeyDown = [this](int i, int& KeyCode, int Shift) { Teksti_KeyDown(i, KeyCode, Shift); };
  Teksti.KeyPress = [this](int i, int& KeyAscii) { Teksti_KeyPress(i, KeyAscii); };
  Teksti.MouseDown = [this](int i, int, int, float, float) { Teksti_MouseDown(i); };
  // Change carries no row number, so each box gets its own handler with the index captured by
  // value.
  for (int i = 0; i < 8; ++i) Teksti(i).Change = [this, i] { Teksti_Change(i); };

  const auto vihje = [](platform::Control& c, float X, float Y, std::int16_t viesti, std::int16_t näytä) {
    VELMARO::Aseta_vihjeteksti(c, X, Y, viesti, näytä);
  };
  Im_kuuntele.MouseMove = [this, vihje](int, int, float X, float Y) {
    Piilota_kehys();
    vihje(Im_kuuntele, X, Y, 205, -1);
  };
  Kuuntelu_pohja.MouseMove = [this, vihje](int, int, float X, float Y) {
    Piilota_kehys();
    vihje(Kuuntelu_pohja, X, Y, 205, -1);
  };
  // The order of the tests decides the hint. The listening panel is tested before the row's own
  // boxes, so while it is up no picture gives a hint. The last branch catches what remains, such
  // as a row without boxes while another row's word is still to be typed.
  Kaiutin.MouseMove = [this, vihje](int i, int, int, float X, float Y) {
    const std::int16_t H = MODULE1::Kohdevihjeet;
    if (Tila == 1) {
      vihje(Kaiutin(i), X, Y, 205, H);
    } else if (Tila == 2) {
      vihje(Kaiutin(i), X, Y, 206, H);
    } else if (Kuuntelu_pohja.Visible()) {
      vihje(Kaiutin(i), X, Y, 0, 0);
    } else if (!Sana_kirjoitettavana && !Palaute(i).Visible() && !Teksti(i).Visible()) {
      vihje(Kaiutin(i), X, Y, 112, H);
    } else if (Teksti(i).Visible() && !Ratkaistu(i) && !Palaute(i).Visible()) {
      vihje(Kaiutin(i), X, Y, 113, H);
    } else if (Palaute(i).Visible()) {
      vihje(Kaiutin(i), X, Y, Teksti(i).Enabled() ? 116 : 115, H);
    } else {
      vihje(Kaiutin(i), X, Y, 0, 0);
    }
    Piilota_kehys();
  };
  Palaute.MouseMove = [this, vihje](int i, int, int, float X, float Y) {
    if (Kuuntelu_pohja.Visible())
      vihje(Palaute(i), X, Y, 0, 0);
    else
      vihje(Palaute(i), X, Y, Ratkaistu(i) ? 207 : 208, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  Teksti.MouseMove = [this, vihje](int i, int, int, float X, float Y) {
    const std::int16_t H = MODULE1::Kohdevihjeet;
    if (Tila == 3) {
      vihje(Teksti(i), X, Y, Kuuntelu_pohja.Visible() ? 0 : 113, Kuuntelu_pohja.Visible() ? 0 : H);
    } else {
      // A control without a numeric Tag counts as row 0.
      const platform::Control* aktiivinen = ActiveControl();
      // Only the box that has the keyboard explains what to type; the other boxes show message 0.
      const int rivi = aktiivinen ? aktiivinen->Tag().toInt() : 0;
      if (rivi != i)
        vihje(Teksti(i), X, Y, 0, H);
      else
        vihje(Teksti(i), X, Y, Tila == 1 ? 203 : 204, H);
    }
    Piilota_kehys();
  };
  for (platform::Control* c : {static_cast<platform::Control*>(&Taustakuva), static_cast<platform::Control*>(&Tausta_korva)})
    c->MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
}

void Sanelu::Näytä_rivin_lauseet(int i) {
  const std::int16_t w = Rivin_sana(i);
  // A word number outside the vocabulary falls back to entry 0, so Sanasto must never be empty
  // when this runs.
  const SanaTietue& s = w >= 1 && std::size_t(w) < MODULE1::Sanasto.size() ? MODULE1::Sanasto[std::size_t(w)]
                                                                              : MODULE1::Sanasto[0];
  LK_koti_lause.setCaption(s.Suomilause.trimmed());
  LK_Vieras_lause.setCaption(MODULE1::Käsittele_tähtimerkit(s.Vieraslause.trimmed(), 0));
}

// Word dictation shows both sentences while typing; the other kinds keep
// the foreign sentence, which would give the answer away, off.
void Sanelu::Aseta_lausepalkki_kirjoittaessa() {
  if (Tila == 1)
    MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
  else
    MODULE1::Aseta_LK_painikkeet(*this, 0, -1, -1);
}

// In picture dictation the click is itself an answer to the word just spoken, so it is scored
// before the part shared by all kinds, which plays the item and moves the keyboard.
// Lausuttava_rivi is the row of that word, and -1 means that no word is waiting and nothing is
// scored.
void Sanelu::Kaiutin_Click(int i) {
  auto& tila = GLOBAL::Harjoitustila;
  if (Tila == 3) {
    if (Ratkaistu(i)) {
      MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
      MODULE1::Estä_apu(*this);
    } else {
      MODULE1::Aseta_LK_painikkeet(*this, 0, -1, -1);
      MODULE1::Salli_apu(*this);
    }
    Lausunta_tauko.setEnabled(false);
    if (i == Lausuttava_rivi) {
      Sana_kirjoitettavana = GLOBAL::Tuotetaso != QStringLiteral("1");
      MODULE1::Kirjaa_vastaus(Rivin_sana(i), CInt(tila.Tehtäväpisteet), -1);
      // A beginner doesn't type: the word is put in the box, which marks the row as changed, and a
      // made-up Enter sends it through the ordinary check. With 10 000 / 24 points a share, the
      // click gives 417 and this check 833 more.
      if (Aloittelija()) {
        const std::int16_t w = Rivin_sana(i);
        Teksti(i).setText(MODULE1::Sanasto[std::size_t(w)].Vierassana.trimmed());
        int enter = 13;
        Teksti_KeyPress(i, enter);
      }
      Teksti(i).setVisible(true);
      // Without this reset, a second click on the same picture would score the same word again.
      Lausuttava_rivi = -1;
    } else if (Lausuttava_rivi != -1) {
      const float kerroin = Aloittelija() ? 3.0f : 1.0f;
      // The loss is recorded for the word that was heard, not for the picture clicked, and the
      // word stays waiting, so another wrong picture costs again. For a beginner with shares of
      // 416.67 and a deduction of 0.33 it is 416.67 * 3 * 0.33 = 412.5, which CInt rounds to the
      // even 412.
      MODULE1::Kirjaa_vastaus(Rivin_sana(Lausuttava_rivi),
                              CInt(-(tila.Tehtäväpisteet * kerroin * GLOBAL::Perusasetukset.Virhevähennys)), 0);
      if (Aloittelija()) IMAGES::Aloita_palauteanimaatio(*this, 0);
    }
    Näytä_rivin_lauseet(i);
    Nykyinen_rivi = std::int16_t(i);
  }
  if (Tarkistus_käynnissä) return;
  Soita_kohdan_ääni(i, 1, Tila != 3);
  // Outside picture dictation, a click on a solved row plays it but leaves the current row, and
  // with it the typing, where it was.
  if (!Ratkaistu(i)) {
    Nykyinen_rivi = std::int16_t(i);
    if (Teksti(i).Visible()) Teksti(i).SetFocus();
  }
}

void Sanelu::Kaiutin_MouseDown(int i) {
  if (Tila != 3) return;
  Soita_kohdan_ääni(i, 1, Teksti(i).Visible() && Teksti(i).Enabled());
}

void Sanelu::Im_kuuntele_Click() {
  // Clicking the listening picture runs the same handler as the OL_Lausu button, so both ways of
  // starting a word share one path.
  OL_Lausu_MouseUp(1, 0, 1, 1);
  Kuuntelu_pohja.setVisible(false);
}

// Sends the keyboard from a feedback box to where typing can go on. On an unsolved row that is the
// answer in the same row; on a solved one it is the current row, or that row's feedback box if it
// is solved too.
void Sanelu::Palaute_KeyDown(int i) {
  if (!Ratkaistu(i)) {
    // The marks stay over the answer, which the keyboard goes back to.
    Nykyinen_rivi = std::int16_t(i);
    if (Merkityt[std::size_t(i)].Näkyy()) {
      Merkityt[std::size_t(i)].Valitse();
      return;
    }
    Palaute(i).setVisible(false);
    if (Teksti(i).Visible()) Teksti(i).SetFocus();
    return;
  }
  const int r = Nykyinen_rivi;
  if (!Ratkaistu(r)) {
    if (Teksti(r).Visible()) Teksti(r).SetFocus();
  } else if (Palaute(r).Visible()) {
    Palaute(r).SetFocus();
  }
}

void Sanelu::Palaute_MouseDown(int i) {
  if (!Ratkaistu(i)) {
    if (Tila == 3) MODULE1::Salli_apu(*this);
    Palaute_KeyDown(i);
    return;
  }
  Näytä_rivin_lauseet(i);
  MODULE1::Aseta_LK_painikkeet(*this, -1, -1, -1);
  Soita_kohdan_ääni(i, 1, true);
  Nykyinen_rivi = std::int16_t(i);
  if (Tila == 3) MODULE1::Estä_apu(*this);
}

// Muutettu selects the rows that the next Enter checks. While a check runs, the marks are left
// alone, because the sentence check writes its cleaned text into the box and would otherwise wipe
// out what it has just drawn.
void Sanelu::Teksti_Change(int i) {
  if (i >= 0 && std::size_t(i) < Muutettu.size()) Muutettu[std::size_t(i)] = true;
  if (!Tarkistus_käynnissä && i >= 0 && std::size_t(i) < Merkityt.size()) Merkityt[std::size_t(i)].Muuttui();
}

void Sanelu::Teksti_GotFocus(int i) {
  // Viimeinen_kohta is the last index, so the number of rows is one more. Once all are solved, an
  // answer box passes the focus on to the current row's feedback box.
  if (Ratkaistuja < Viimeinen_kohta + 1) {
    if (!Ratkaistu(i)) {
      Nykyinen_rivi = std::int16_t(i);
      Aseta_lausepalkki_kirjoittaessa();
      if (Tila == 3) MODULE1::Salli_apu(*this);
      Merkityt[std::size_t(i)].Valitse();
    }
    Näytä_rivin_lauseet(i);
  } else if (Palaute(Nykyinen_rivi).Visible()) {
    Palaute(Nykyinen_rivi).SetFocus();
  }
}

void Sanelu::Teksti_KeyDown(int i, int& KeyCode, int Shift) {
  if (!Visible() || Ratkaistu(i)) return;
  Nykyinen_rivi = std::int16_t(i);
  // A wrong answer's marks stay until the pupil edits the answer (its box's
  // change) or moves the caret in it.
  Merkityt[std::size_t(i)].Näppäin(KeyCode);
  if (Teksti(i).Visible()) Teksti(i).SetFocus();
  Erikoismerkit::Valitse(KeyCode, Shift);
}

void Sanelu::Teksti_MouseDown(int i) {
  if (Tila == 2) MODULE1::Aseta_LK_painikkeet(*this, 0, -1, -1);
  if (Tila == 3) MODULE1::Salli_apu(*this);
  // A click within the current row, for instance to move the caret, doesn't repeat the word.
  if (i != Nykyinen_rivi) Soita_kohdan_ääni(i, 1, false);
}
