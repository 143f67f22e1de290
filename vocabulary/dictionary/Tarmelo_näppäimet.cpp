// The book view's keys (row and page moves, the special letters, the
// function keys, the type-ahead search), row clicks, the eyes and small
// toggles, and its toolbar actions.
#include "vocabulary/dictionary/Sanakirjasana.h"

#include "vocabulary/dictionary/Sanan_tietue.h"
#include "vocabulary/dictionary/Tarmelo.h"

#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/mSounds.h"
#include "platform/forms/forms.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

namespace vb = platform::vb;

namespace {

using Tarmelon_värit::Raita1;
using Tarmelon_värit::Raita2;
using Tarmelon_värit::Korostus;

// The special letter of Ctrl+S, Ctrl+C or Ctrl+O for the next key press.
std::int16_t Erikoiskirjain = 0;
// Form_KeyDown sets this and the next Form_KeyPress clears it, so a special letter is entered
// once.
bool Erikoiskirjain_odottaa = false;

using Sanakirja::Tietue;

}  // namespace

// Puts a special letter aside for the coming key press, then gives the function keys their turn,
// then handles the book's own keys. An arrow moves the highlight inside the page and scrolls only
// at its edge; the page keys just set the scroll bar.
void Tarmelo::Form_KeyDown(int& KeyCode, int Shift) {
  // Caps Lock and Shift cancel each other, so iso holds when exactly one of them is on: Ctrl+C
  // gives 231 with neither and 199 with Caps Lock alone. Ctrl+S has a single form and wants Ctrl
  // without Shift.
  const bool iso = mYleisetTolp::Onko_näppäin_päällä(20) != ((Shift & 1) != 0);
  if (KeyCode == 'S' && Shift == 2) {
    Erikoiskirjain = 223;
    Erikoiskirjain_odottaa = true;
  } else if (KeyCode == 'C' && (Shift & 2) != 0) {
    Erikoiskirjain = iso ? 199 : 231;
    Erikoiskirjain_odottaa = true;
  } else if (KeyCode == 'O' && (Shift & 2) != 0) {
    Erikoiskirjain = iso ? 140 : 156;
    Erikoiskirjain_odottaa = true;
  }
  MODULE1::Käsittele_toimintonäppäin(*this, KeyCode);
  if (!Visible() && KeyCode == 27) return;
  const int arvo = Vierityspalkki.Value();
  switch (KeyCode) {
  case 38:
  case 40: {
    const bool ylös = KeyCode == 38;
    // At the edge row the highlight stays and the list scrolls by one, kept between 1 and Max.
    // With 20 rows, Down on row 18 moves to row 19; Down on row 19 raises the bar from 1 to 2.
    if (ylös ? Valittu_rivi == 0 : Valittu_rivi + 1 >= Rivimäärä) {
      if (ylös && arvo > 1) Vierityspalkki.setValue(arvo - 1);
      if (!ylös && arvo < Vierityspalkki.Max()) Vierityspalkki.setValue(arvo + 1);
    } else {
      const int uusi = Valittu_rivi + (ylös ? -1 : 1);
      // The old row number is still needed here, so Valittu_rivi changes afterwards. The move
      // rewrites the old row's words but not the new row's, which is why Kirjoita_sanat has to
      // follow it.
      Siirrä_rivikorostus(Valittu_rivi, uusi);
      Valittu_rivi = uusi;
      Kirjoita_sanat(uusi);
      Aseta_lauseet(Nykyinen_sana());
    }
    Koti.Refresh();
    Vieras.Refresh();
    break;
  }
  case 33:
    // Held at Min: from value 5 with a page of 20, max(-15, 1) gives 1.
    Vierityspalkki.setValue(std::max(arvo - Vierityspalkki.LargeChange(), Vierityspalkki.Min()));
    break;
  case 34:
    Vierityspalkki.setValue(std::min(arvo + Vierityspalkki.LargeChange(), Vierityspalkki.Max()));
    break;
  case 8: Hakuteksti.clear(); break;
  // Enter takes the path of a left click on the Finnish page, so it reveals and speaks like one
  // and leaves Avaustapa at 1.
  case 13: Koti_MouseDown(1, static_cast<float>(static_cast<int>(Valittu_rivi * Rivikorkeus()))); break;
  default: break;
  }
}

// Adds the letter to Hakuteksti and scans the list from position 1 in its present order, so a
// shuffled list gives the first match of the shuffle. Without a match the highlight stays and the
// letters are kept for the next key. A list without a visible scroll bar is not searched.
void Tarmelo::Form_KeyPress(int& KeyAscii) {
  // Backspace has cleared the search on its key-down; it adds nothing.
  if (KeyAscii == 8 && !Erikoiskirjain_odottaa) return;
  // The waiting letter replaces whatever character arrives, which is why a backspace code is let
  // through above while one waits.
  if (Erikoiskirjain_odottaa) KeyAscii = Erikoiskirjain;
  Erikoiskirjain_odottaa = false;
  // Switched off here and on again at the end, so the time-out counts from the latest letter and
  // cannot clear the text during the search.
  Lopetuskello.setEnabled(false);
  Hakuteksti += QString(platform::cp1252ToChar(static_cast<std::uint8_t>(KeyAscii & 0xFF)));
  if (Hakuteksti.size() > 55) Hakuteksti.clear();
  if (!Vierityspalkki.Visible()) return;
  // A covered page is not searched: the right eye shut forces the foreign words (1), the left eye
  // shut the Finnish ones (0). With both open, the page the mouse last moved over decides.
  if (Oikea_silmä.Tag() != u"Auki") Hakusivu = 1;
  if (Vasen_silmä.Tag() != u"Auki") Hakusivu = 0;
  const int n = static_cast<int>(Sivujärjestys.size()) - 1;
  const int L = static_cast<int>(Hakuteksti.size());
  const QString haku = vb::LCase(Hakuteksti);
  int osuma = 0;
  for (int p = 1; p <= n && osuma == 0; ++p) {
    const SanaTietue& s = Tietue(Sivujärjestys[std::size_t(p)]);
    const QString ehdokas = Hakusivu == 0 ? vb::Left(s.Suomisana, L)
                                          : vb::Left(MODULE1::Poista_alkusana(s.Vierassana, static_cast<std::int16_t>(L)), L);
    if (vb::LCase(ehdokas) == haku) osuma = p;
  }
  if (osuma != 0) {
    // The last scroll value that still fills the page. With 200 words and 20 rows it is 181: a hit
    // at 150 scrolls to 150 and takes row 0, a hit at 199 scrolls to 181 and takes row 18.
    const int max = n - Rivimäärä + 1;
    int r = 0;
    if (osuma <= n - Rivimäärä) {
      Vierityspalkki.setValue(osuma);
    } else {
      Vierityspalkki.setValue(max);
      r = osuma - max;
    }
    // Must follow the scrolling, because the old row is rewritten with the word that the new
    // scroll value puts there.
    Siirrä_rivikorostus(Valittu_rivi, r);
    Valittu_rivi = r;
    Kirjoita_sanat(r);
    Koti.Refresh();
    Vieras.Refresh();
  }
  Lopetuskello.setEnabled(true);
}

// Paints the highlight on the new row, then gives the old row its stripe and words back on both
// pages. The caller updates Valittu_rivi and writes the new row's words.
void Tarmelo::Siirrä_rivikorostus(int vanha, int uusi) {
  if (vanha == uusi) return;
  const double h = Rivikorkeus();
  for (platform::PictureBox* s : {&Koti, &Vieras}) {
    s->setForeColor(Korostus);
    s->Line(0, uusi * h, s->Width(), (uusi + 1) * h, Korostus, 2);
  }
  // Stripes go by screen row, not by word: rows 0, 2, 4 get Raita1 and rows 1, 3, 5 get Raita2.
  const std::int32_t raita = vanha % 2 == 1 ? Raita2 : Raita1;
  for (platform::PictureBox* s : {&Koti, &Vieras}) {
    s->setForeColor(raita);
    s->Line(0, vanha * h, s->Width(), (vanha + 1) * h, raita, 2);
  }
  // Position 0 of the list is a filler, and the bar starts at 1, so row 0 then shows position 1. A
  // row past the end of the list keeps its bare stripe.
  const std::size_t p = std::size_t(Vierityspalkki.Value() + vanha);
  if (p >= Sivujärjestys.size()) return;
  const std::int16_t u = Sivujärjestys[p];
  // Näkyvyys is indexed by word number, not list position, so a revealed word stays revealed after
  // a shuffle. A side still hidden is left blank.
  if (Näkyvyys[std::size_t(u)][1]) Kirjoita_rivi(Vieras, vanha, MODULE1::Muodosta_sanateksti(u));
  if (Näkyvyys[std::size_t(u)][2]) Kirjoita_rivi(Koti, vanha, Tietue(u).Suomisana);
}

void Tarmelo::Koti_MouseDown(int Button, float Y) {
  MODULE1::Sanakirjasana.Avaustapa = 1;
  const double h = Rivikorkeus();
  // With rows 300 high, Y 601 gives row 2. A click below the last row counts as the last row, and
  // the inner max keeps the upper bound from falling below 0 when there are no rows.
  const int r = std::clamp(h > 0 ? static_cast<int>(Y / h) : 0, 0, std::max(Rivimäärä - 1, 0));
  Siirrä_rivikorostus(Valittu_rivi, r);
  Valittu_rivi = r;
  const std::int16_t w = Nykyinen_sana();
  if (w <= 0) return;
  // Both sides are marked visible, so the word stays readable when the highlight moves on and its
  // row is repainted.
  Näkyvyys[std::size_t(w)][2] = true;
  Näkyvyys[std::size_t(w)][1] = true;
  Kirjoita_rivi(Koti, r, Tietue(w).Suomisana);
  Kirjoita_rivi(Vieras, r, MODULE1::Muodosta_sanateksti(w));
  Aseta_lauseet(w);
  Koti.Refresh();
  Vieras.Refresh();
  // Lets the revealed word reach the screen before the sound starts.
  platform::DoEvents();
  const SanaTietue& s = Tietue(w);
  // While a page is covered the two toggles choose the sound and the mouse button does not matter;
  // with both off the row is silent. Otherwise the left button speaks the word and another button
  // the sentence.
  if (Pikkunapit_näkyvissä) {
    const bool sana = Pieni_vasen1.Tag() == u"Auki", lause = Pieni_vasen2.Tag() == u"Auki";
    if (sana && lause) {
      SOUNDS::Soita_ääni(true, s.Sanaääni, 0);
      SOUNDS::Soita_ääni(true, s.Lauseääni, 1);
    } else if (sana) {
      SOUNDS::Soita_ääni(true, s.Sanaääni, 1);
    } else if (lause) {
      SOUNDS::Soita_ääni(true, s.Lauseääni, 1);
    }
  } else {
    SOUNDS::Soita_ääni(true, Button == 1 ? s.Sanaääni : s.Lauseääni, 1);
  }
}

void Tarmelo::Vieras_MouseDown(int Button, float Y) {
  Koti_MouseDown(Button, Y);
  // Set after the shared handler, which has just put 1 here.
  MODULE1::Sanakirjasana.Avaustapa = 2;
}

// side 1 the left eye over the foreign page, side 2 the right eye.
void Tarmelo::Silmä_Click(int puoli) {
  // The tag "Auki" marks an open eye, whose page is readable. Covering one page opens the other if
  // that was covered, so the two are never hidden together, and the small toggles show only while
  // one is.
  platform::Image& tämä = puoli == 1 ? Vasen_silmä : Oikea_silmä;
  platform::Image& toinen = puoli == 1 ? Oikea_silmä : Vasen_silmä;
  const auto avaa = [this](int p, bool maalaa) {
    platform::Image& silmä = p == 1 ? Vasen_silmä : Oikea_silmä;
    platform::PictureBox& sivu = p == 1 ? Vieras : Koti;
    IMAGES::Lataa_kuva(silmä, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, p == 1 ? 113 : 111);
    if (maalaa) Piirrä_raidat(sivu, Rivimäärä);
    Aseta_sarakkeen_näkyvyys(p, true);
    for (int r = 0; r < Rivimäärä; ++r) {
      const std::size_t i = std::size_t(Vierityspalkki.Value() + r);
      if (i >= Sivujärjestys.size()) break;
      const std::int16_t w = Sivujärjestys[i];
      Kirjoita_rivi(sivu, r, p == 1 ? MODULE1::Muodosta_sanateksti(w) : Tietue(w).Suomisana);
    }
    silmä.setTag(QStringLiteral("Auki"));
  };
  if (tämä.Tag() != u"Auki") {
    avaa(puoli, true);
    Näytä_pikkunapit(false);
    return;
  }
  IMAGES::Lataa_kuva(tämä, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, puoli == 1 ? 114 : 112);
  Piirrä_raidat(puoli == 1 ? Vieras : Koti, Rivimäärä);
  Aseta_sarakkeen_näkyvyys(puoli, false);
  // With the right eye shut, a click on the left eye covers the foreign page and brings the
  // Finnish words back here.
  if (toinen.Tag() != u"Auki") avaa(puoli == 1 ? 2 : 1, false);
  tämä.setTag(QString());
  Näytä_pikkunapit(true);
}

// Flips the picture and the tag and nothing more; Koti_MouseDown reads the tag at the next row
// click.
void Tarmelo::Pikkunappi_Click(platform::Image& nappi, std::int16_t pois, std::int16_t päällä) {
  const bool päälle = nappi.Tag() != u"Auki";
  IMAGES::Lataa_kuva(nappi, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, päälle ? päällä : pois);
  nappi.setTag(päälle ? QStringLiteral("Auki") : QString());
}

// The handlers hold this window's address, so they are good only as long as the window exists.
void Tarmelo::Kytke_tapahtumat() {
  Vierityspalkki.Change = [this] { Vierityspalkki_Change(); };
  Koti.MouseDown = [this](int b, int, float, float y) { Koti_MouseDown(b, y); };
  Vieras.MouseDown = [this](int b, int, float, float y) { Vieras_MouseDown(b, y); };
  Koti.MouseMove = [this](int, int, float, float) {
    Hakusivu = 0;
    Piilota_kehys();
  };
  Vieras.MouseMove = [this](int, int, float, float) {
    Hakusivu = 1;
    Piilota_kehys();
  };
  Vasen_silmä.Click = [this] { Silmä_Click(1); };
  Oikea_silmä.Click = [this] { Silmä_Click(2); };
  // The handler copies the pointer s, since the loop variable is gone by the time the mouse moves.
  for (platform::Image* s : {&Vasen_silmä, &Oikea_silmä})
    s->MouseMove = [s](int, int, float X, float Y) { VELMARO::Aseta_vihjeteksti(*s, X, Y, 232, -1); };
  Pieni_vasen1.Click = [this] { Pikkunappi_Click(Pieni_vasen1, 125, 126); };
  Pieni_vasen2.Click = [this] { Pikkunappi_Click(Pieni_vasen2, 127, 128); };
  Pieni_vasen1.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Pieni_vasen1, X, Y, 233, -1);
    Piilota_kehys();
  };
  Pieni_vasen2.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Pieni_vasen2, X, Y, 234, -1);
    Piilota_kehys();
  };
  // The order button: its face shows the state it switches to.
  const auto kuvat = [this](bool seuraava) -> std::pair<std::int16_t, std::int16_t> {
    // In state 2 the button shows 123 and 124. On release seuraava is true and gives 121 and 122,
    // because the pictures are picked before Järjestä changes the state.
    const bool järjestetty = (Järjestystila == 2) != seuraava;
    return järjestetty ? std::pair<std::int16_t, std::int16_t>{123, 124} : std::pair<std::int16_t, std::int16_t>{121, 122};
  };
  Pieni_vasen3.MouseDown = [this, kuvat](int b, int, float x, float y) {
    const auto [ylös, alas] = kuvat(false);
    MODULE1::Paina_kuvapainiketta(Pieni_vasen3, b, x, y, ylös, alas, MODULE1::Painettu);
  };
  Pieni_vasen3.MouseMove = [this, kuvat](int b, int, float x, float y) {
    VELMARO::Aseta_vihjeteksti(Pieni_vasen3, x, y, Järjestystila == 2 ? 235 : 236, -1);
    const auto [ylös, alas] = kuvat(false);
    MODULE1::Paina_kuvapainiketta(Pieni_vasen3, b, x, y, ylös, alas, MODULE1::Liikkuu);
  };
  Pieni_vasen3.MouseUp = [this, kuvat](int b, int, float x, float y) {
    const auto [ylös, alas] = kuvat(true);
    if (MODULE1::Paina_kuvapainiketta(Pieni_vasen3, b, x, y, ylös, alas, MODULE1::Vapautettu)) Järjestä();
  };
  for (platform::Control* c : {static_cast<platform::Control*>(&Pohja), static_cast<platform::Control*>(&Paneeli)})
    c->MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  for (platform::Image* c : Reunamerkit()) c->MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
}

// The book view records nothing: its timer is no end timer.
void Tarmelo::Poistu_tehtävästä() {
  // Stops a search time-out still running, so it cannot fire on the hidden window.
  Lopetuskello.setEnabled(false);
  SOUNDS::Pysäytä_mp3();
  Hide();
}

void Tarmelo::OL_Ohje_MouseUp(int Button, int Shift, float X, float Y) {
  // The frame holds the instructions back while its end timer runs; here
  // that timer is only the search's time-out, which the instructions end.
  if (Lopetuskello.Enabled()) {
    Lopetuskello.setEnabled(false);
    Hakuteksti.clear();
  }
  Kehysikkuna::OL_Ohje_MouseUp(Button, Shift, X, Y);
}

void Tarmelo::OL_Apua_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Apua, Button, X, Y)) return;
  ApukorttiTietue kortti = Apukortti::Sanasta(Nykyinen_sana());
  // The card of the book view shows the stored word fields.
  const SanaTietue& s = Tietue(Nykyinen_sana());
  kortti.Vierassana = s.Vierassana;
  kortti.Suomisana = s.Suomisana;
  kortti.Suomilause = s.Suomilause;
  Apukortti::Näytä(kortti);
}

// Speaks the current word whatever the toggles say, and without revealing a covered row.
void Tarmelo::OL_Lausu_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Lausu, Button, X, Y)) return;
  SOUNDS::Soita_ääni(true, Tietue(Nykyinen_sana()).Sanaääni, 1);
}

void Tarmelo::LK_Kaiutin_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(LK_Kaiutin, Button, X, Y)) return;
  SOUNDS::Soita_ääni(true, Tietue(Nykyinen_sana()).Lauseääni, 1);
}

void Tarmelo::OL_Sanakirja_MouseUp(int Button, int, float X, float Y) {
  if (!Vapautus_kelpaa(OL_Sanakirja, Button, X, Y)) return;
  if (mSounds::Äänitys_käynnissä != 0) SCREENS::Vaihda_äänitys(*this);
  // Avaustapa tells which page was clicked last: 1 the Finnish, 2 the foreign.
  Sanakirja::Avaa(Nykyinen_sana(), MODULE1::Sanakirjasana.Avaustapa);
  if (mSounds::Äänitys_käynnissä != 0) SCREENS::Vaihda_äänitys(*this);
}
