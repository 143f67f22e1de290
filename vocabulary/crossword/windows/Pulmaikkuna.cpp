/*
 * Carries out the button handling, key translation and cell drawing that the puzzle windows have
 * in common. The member functions ask the concrete window for its box and current word, then hand
 * the work to the frame, dictionary and sound code. Ctrl letters pass through two shared
 * variables: Käsittele_ctrl_kirjain stores one at key down and Ota_erikoismerkki takes it at the
 * following key press, so the calls must come in that order. A cell is drawn before its letter,
 * since its fill would cover the letter.
 */
#include "vocabulary/crossword/windows/Pulmaikkuna.h"
#include "vocabulary/dictionary/Sanakirjan_avaus.h"

#include "vocabulary/crossword/windows/Pulmasanasto.h"

#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "platform/forms/keycodes.h"
#include "platform/text/vbnumbers.h"

void Pulmaikkuna::Poistu_tehtävästä() {
  // A disabled window cannot take the focus, so enabling comes first.
  setEnabled(true);
  Pulmaikkunat::Anna_kohdistus(Pulmaruutu());
  Kehysikkuna::Poistu_tehtävästä();
}

void Pulmaikkuna::OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) {
  Kehysikkuna::OL_Ohje_MouseUp(Button, Shift, X, Y);
  Pulmaikkunat::Anna_kohdistus(Pulmaruutu());
}

void Pulmaikkuna::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) return;
  Pulmaikkunat::Avaa_sanakirja(*this, Nykyinen_sanastosana(), Sanakirjan_tapa());
}

void Pulmaikkuna::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  const std::int16_t v = Nykyinen_sanastosana();
  // Index 0 stands for no word, and the upper bound keeps a stale index from reading past the
  // vocabulary.
  if (v > 0 && v < static_cast<int>(MODULE1::Sanasto.size()))
    SOUNDS::Soita_ääni(true, MODULE1::Sanasto[static_cast<std::size_t>(v)].Lauseääni, 1);
}

void Pulmaikkuna::Asettele_kehys(platform::Visual& alue) {
  Asettele_kaistat();
  alue.Move(75, 75, Paneeli.Width() - 200, Paneeli.Height() - 200);
  Sovita_lausefontti();
}

void Pulmaikkuna::Näytä_palaute(bool oikein) { IMAGES::Aloita_palauteanimaatio(*this, oikein ? -1 : 0); }

void Pulmaikkuna::Soita_pyytämättä(std::int16_t äänenumero, std::int16_t tila) {
  SOUNDS::Soita_ääni(false, äänenumero, tila);
}

namespace Pulmaikkunat {

void Päivitä_sanasto() {
  // A vocabulary source of another type is left as it is.
  if (auto* p = dynamic_cast<Pulmasanasto*>(&Pulmat::Sanastot())) p->Päivitä();
}

void Aseta_auki(std::initializer_list<std::int16_t> tyypit, bool auki) {
  for (std::int16_t t : tyypit) MODULE1::Tehtävä_auki[static_cast<std::size_t>(t)] = auki;
}

// One cleared flag is enough for false; an empty list gives true.
bool Auki(std::initializer_list<std::int16_t> tyypit) {
  for (std::int16_t t : tyypit)
    if (!MODULE1::Tehtävä_auki[static_cast<std::size_t>(t)]) return false;
  return true;
}

bool Käsittele_ctrl_kirjain(int KeyCode, int Shift) {
  // Dropping a letter that no key press took keeps it from replacing a later key's character.
  Erikoismerkki_odottaa = false;
  if ((Shift & 2) == 0) return false;
  if (KeyCode == 77 || KeyCode == 109 || KeyCode == 73 || KeyCode == 105) return true;
  const bool shift = (Shift & 1) != 0;
  // Shift and Caps Lock cancel each other: both or neither give the small letter, just one gives
  // the capital.
  const bool pieni = shift == platform::capsLockOn();
  if (KeyCode == 83) {
    Erikoismerkki = 223;
  } else if (KeyCode == 67) {
    Erikoismerkki = pieni ? 231 : 199;
  } else if (KeyCode == 79 || KeyCode == 111) {
    Erikoismerkki = pieni ? 156 : 140;
  } else {
    return false;
  }
  Erikoismerkki_odottaa = true;
  // False although a letter now waits, so the caller goes on with the key as usual.
  return false;
}

int Ota_erikoismerkki(int KeyAscii) {
  if (Erikoismerkki_odottaa) KeyAscii = Erikoismerkki;
  Erikoismerkki_odottaa = false;
  return KeyAscii;
}

void Avaa_sanakirja(Kehysikkuna& ikkuna, std::int16_t sana, std::int16_t tapa) {
  Sanakirjan_avaus::Avaa(ikkuna, sana, tapa);
}

ApukorttiTietue Sanan_kortti(std::int16_t sana, std::int16_t kuvanumero, std::int16_t äänenumero) {
  ApukorttiTietue kortti = Apukortti::Sanasta(sana);
  kortti.Kuvanumero = kuvanumero;
  kortti.Sanaääni = äänenumero;
  return kortti;
}

void Näytä_apukortti(const ApukorttiTietue& kortti, std::int16_t kohta) {
  const auto& h = GLOBAL::Harjoitustila;
  // With 625 points for the item and a deduction of 0.4, the charge is -250.
  if (kohta >= 0) MODULE1::Vähennä_avusta(platform::vb::CInt(-(h.Tehtäväpisteet * GLOBAL::Perusasetukset.Apuvähennys)), kohta);
  MODULE1::Apukortti = kortti;
  Apukortti::Näytä(kortti);
}

void Piirrä_solu(platform::PictureBox& pohja, double x, double y, double koko, std::int32_t täyttö, bool varjo) {
  pohja.setFillStyle(0);
  // The shadow goes first, so the cell covers all of it but a 20 twip strip at the right and
  // bottom.
  if (varjo) {
    pohja.setFillColor(0xC00000);
    pohja.Line(x + 20, y + 20, x + 20 + koko, y + 20 + koko, 0, 1);
  }
  pohja.setFillColor(täyttö);
  pohja.Line(x, y, x + koko, y + koko, 0, 1);
}

void Piirrä_kirjain(platform::PictureBox& pohja, double x, double y, double koko, const QString& kirjain,
                    std::int32_t väri, bool aksentit) {
  if (kirjain.isEmpty()) return;
  pohja.setFontTransparent(true);
  pohja.setForeColor(väri);
  if (aksentit && mYleinen::Onko_aksenttikirjain(kirjain)) {
    const double koko0 = pohja.Font().Size;
    // The size changes before the width is measured, so the centring fits the smaller letter. It
    // is restored afterwards because later letters use the same box.
    pohja.setFontSize(koko0 - 1);
    pohja.setCurrentX(platform::vb::Int((koko - pohja.TextWidth(kirjain)) / 2 + x));
    pohja.setCurrentY(y + 30);
    pohja.Print(kirjain);
    pohja.setFontSize(koko0);
    return;
  }
  // A letter 120 wide in a 300 cell at x 600 starts at 690.
  pohja.setCurrentX(platform::vb::Int((koko - pohja.TextWidth(kirjain)) / 2 + x));
  pohja.setCurrentY(y);
  pohja.Print(kirjain);
}

void Soita_sanaääni(std::int16_t äänenumero) {
  if (GLOBAL::Äänitila != 0) SOUNDS::Soita_ääni(true, äänenumero, 1);
}

void Anna_kohdistus(platform::PictureBox& pohja) {
  // With a hidden box the focus stays where it was, so callers need not check first.
  if (pohja.Visible()) pohja.SetFocus();
}

}  // namespace Pulmaikkunat
