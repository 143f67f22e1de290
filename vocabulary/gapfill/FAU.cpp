// The gap-sentence window: design, load, drawing the text, the typing box,
// moving between gaps, clicks and keys.
#include "vocabulary/gapfill/FAU.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"

#include "platform/forms/keycodes.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>

namespace a = AUKKO;
using platform::vb::CInt;
using platform::vb::CLng;

namespace {

// The value doubles as the mark of a solved gap: the hint text over the box is chosen by comparing
// the box's colour with this.
constexpr std::int32_t Vihreä = 0x8000;

// A special letter of a Ctrl combination, waiting for its key press.
std::int16_t Erikoismerkki = 0;
// Set in Form_KeyDown and used up by the next Form_KeyPress; a further key down drops it.
bool Erikoismerkki_odottaa = false;

const platform::Font Tekstifontti(double koko) { return {QStringLiteral("Times New Roman"), koko, true}; }

// Kohta counts from 1, the string from 0.
QString Aukon_teksti(int g) {
  const auto& aukko = a::Lauseaukot[std::size_t(g)];
  return a::Rivin_teksti(aukko.Rivi).mid(aukko.Kohta - 1, aukko.Pituus);
}

}  // namespace

// Measures on the hidden label Size.
class FAU::Mittari : public a::Tekstimittari {
public:
  // Each measuring overwrites the label's caption and font and reads its size back, which works
  // because the constructor turns on AutoSize for Size.
  explicit Mittari(platform::Label& l) : l_(l) {}
  double Leveys(const QString& t, double koko) override {
    if (t.isEmpty()) return 0;
    l_.setFontSize(koko);
    l_.setCaption(t);
    return l_.Width();
  }
  double Korkeus(const QString& t, double koko) override {
    l_.setFontSize(koko);
    l_.setCaption(t.isEmpty() ? QStringLiteral(" ") : t);
    return l_.Height();
  }

private:
  platform::Label& l_;
};

FAU::FAU()
    : Kehysikkuna(QStringLiteral("FAU"), QStringLiteral("Aukko")),
      Pohja(static_cast<platform::Visual&>(Paneeli)),
      Kursori(static_cast<platform::Visual&>(Pohja)),
      Palaute(static_cast<platform::Visual&>(Pohja)),
      Pysty_Scrolli(static_cast<platform::Visual&>(Paneeli), Qt::Vertical),
      Pohja2(static_cast<platform::Visual&>(Paneeli)),
      pohja3(static_cast<platform::Visual&>(Paneeli)),
      Size(*this),
      SK_Apu(*this) {
  setCaption(QStringLiteral("NORVALE - "));
  setBackColor(0x808000);
  Paneeli.setBackColor(0xC0C0C0);
  Pohja.setBackColor(0xFFFFFF);
  Pohja.setForeColor(0xFF);
  Pohja.setFont(Tekstifontti(12));
  Kursori.setBorderStyle(0);
  Kursori.setFont(Tekstifontti(12));
  // Whenever the window is active again (after the help card, the bubble,
  // the dictionary) or a click fell on a bar, an answer being typed goes on
  // in its box; before the first letter the window's own keys start it.
  setKeyboardHolder([this]() -> platform::Control* { return a::Kirjoitus_käynnissä == 1 ? &Kursori : nullptr; });
  // The window's own keys start the answer: letters typed as it opens,
  // while the keyboard is on the text area, start it once its moment ends.
  setTakesTypingItself([] { return MODULE1::Tehtävä_auki[11]; });
  Palaute.setVisible(false);
  Palaute.setAutoRedraw(true);
  Palaute.setBorderStyle(0);
  Palaute.setBackColor(0xFFFFFF);
  Palaute.setFont(Tekstifontti(12));
  Palaute.setTabStop(false);
  Pysty_Scrolli.setMin(1);
  Pysty_Scrolli.setMax(1);
  Pysty_Scrolli.setValue(1);
  // Pictures are drawn into these while they are hidden; with AutoRedraw they keep what was drawn,
  // and pohja3 is read back through Image.
  for (platform::PictureBox* p : {&Pohja2, &pohja3}) {
    p->setVisible(false);
    p->setAutoRedraw(true);
  }
  Size.setAutoSize(true);
  Size.setBackStyle(0);
  Size.setFont(Tekstifontti(12));
  Size.setVisible(false);
  SK_Apu.setAutoSize(true);
  SK_Apu.setVisible(false);
  Kytke_tapahtumat();
}

void FAU::Kytke_tapahtumat() {
  Pohja.MouseDown = [this](int, int, float x, float y) { Pohja_MouseDown(x, y); };
  Pohja.GotFocus = [this] { Pohja_GotFocus(); };
  Kursori.Change = [this] { Kursori_Change(); };
  Kursori.DblClick = [this] { Kursori_DblClick(); };
  Kursori.GotFocus = [this] { Kursori_GotFocus(); };
  Kursori.KeyDown = [this](int& k, int) { Merkitty.Näppäin(k); };
  const auto väri = [this] { Kursori.setForeColor(a::Lauseaukot[std::size_t(a::Aktiivinen_aukko)].Ratkaistu == 1 ? Vihreä : 0); };
  Kursori.LostFocus = väri;
  // A solved gap takes no more typing, so a click on it hands the keyboard to the text area.
  Kursori.Click = [this, väri] {
    väri();
    if (a::Lauseaukot[std::size_t(a::Aktiivinen_aukko)].Ratkaistu == 1 && Pohja.Visible()) Pohja.SetFocus();
  };
  Kursori.MouseMove = [this](int, int, float x, float y) {
    VELMARO::Aseta_vihjeteksti(Kursori, x, y, Kursori.ForeColor() == Vihreä ? 184 : 182, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  Pysty_Scrolli.Change = [this] { Pysty_Scrolli_Change(); };
  // The marks pass the keyboard on to the answer under them: a click on
  // them is a way back into it.
  Palaute.GotFocus = [this] { Merkitty.Valitse(); };
  Palaute.Click = [this] { Merkitty.Valitse(); };
  Palaute.KeyDown = [this](int& k, int) { Palaute_KeyDown(k); };
  Palaute.MouseMove = [this](int, int, float x, float y) {
    VELMARO::Aseta_vihjeteksti(Palaute, x, y, 183, MODULE1::Kohdevihjeet);
    Piilota_kehys();
  };
  for (platform::Control* c : {static_cast<platform::Control*>(&Pohja), static_cast<platform::Control*>(&Pohja2),
                               static_cast<platform::Control*>(&pohja3), static_cast<platform::Control*>(&Size),
                               static_cast<platform::Control*>(&SK_Apu)})
    c->MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
}

// The order matters: the layout gives Pohja its width, the parser fits the rows to that width, and
// only then are the number of gaps, the points and the scroll range known. For another exercise
// type the window marks itself with Piilotettava, and Form_Activate hides it.
void FAU::Form_Load() {
  MODULE1::Tehtävä_auki[11] = true;
  auto& tila = GLOBAL::Harjoitustila;
  tila.Pisteet = 0;
  Piilotettava = 0;
  Vasen_reunus = CInt(GLOBAL::Näyttötiedot.Leveys_pikseli * 0.1);
  setWindowState(2);
  Kursorin_leveys = 0;
  Loppu_aloitettu = 0;
  Ratkaistut_aukot = 0;
  Pohja.setBackColor(0xFFFFC0);
  if (tila.Tyyppi != 11) {
    setVisible(false);
    Piilotettava = -1;
    return;
  }
  Asettele_ikkuna();
  a::Muodosta_aukkoteksti();
  Mittari mittari(Size);
  a::Jäsennä_teksti({&mittari, Pohja.Width(), Kursori.Font().Size, double(GLOBAL::Näyttötiedot.Leveys_pikseli)});
  const std::int16_t koko = MODULE1::Sovita_sanojen_fonttikoko(CLng(LK_tausta.Width() - LK_koti_lause.Left()),
                                                              CLng(LK_Vieras_Nappi.Height()));
  LK_koti_lause.setFontSize(koko);
  LK_Vieras_lause.setFontSize(koko);
  tila.Sanajoukko.assign(1, 0);
  MODULE1::Aseta_LK_painikkeet(*this, 0, -1, -1);
  LK_Vieras_lause.setCaption(QString());
  Näytä_suomilause();
  // At least 1, so that a text without gaps does not divide by zero. With 21 gaps each is worth
  // about 476 points.
  const std::int16_t n = std::max<std::int16_t>(a::Aukkomäärä, 1);
  tila.Tehtävämäärä = a::Aukkomäärä;
  tila.Tehtäväpisteet = 10000.0f / n;
  tila.Apu_käytetty.assign(std::size_t(n) + 1, 0);
  Sanatila_kirjattu.assign(std::size_t(n) + 1, 0);
  double summa = 0;
  // Adds row heights from the end upwards until they overfill the area; if row 30 is the one that
  // does it, Max becomes 32. Piirrä_teksti sets Max again from the rows it has drawn.
  for (int i = a::Rivimäärä - 1; i >= 1; --i) {
    summa += a::Tekstirivit[std::size_t(i)].Korkeus;
    if (summa > Pohja.Height()) {
      Pysty_Scrolli.setMax(std::max(i + 2, 1));
      break;
    }
  }
  // Rows before the first picture tag get that first picture, so the text has a background from
  // its top.
  std::int16_t p = 0;
  for (std::size_t k = 1; k < a::Tekstirivit.size() && p == 0; ++k) p = a::Tekstirivit[k].Kuva;
  for (std::size_t k = 1; k < a::Tekstirivit.size() && a::Tekstirivit[k].Kuva == 0; ++k) a::Tekstirivit[k].Kuva = p;
  Piirrä_tausta(p, true);
  Pohja.setAutoRedraw(true);
  // Piirrä_teksti picks its background by the row count of the drawing before it; 0 makes it the
  // picture of the top row.
  Näkyvät_rivit = 0;
  Piirrä_teksti();
  platform::setMousePointer(0);
  setVisible(false);
}

void FAU::Form_Activate() {
  if (Piilotettava == -1) Hide();
}

void FAU::Form_Unload(int&) { MODULE1::Tehtävä_auki[11] = false; }

void FAU::Asettele_ikkuna() {
  Size.setVisible(false);
  Move(0, 0, GLOBAL::Näyttötiedot.Leveys_twip, GLOBAL::Näyttötiedot.Korkeus_twip);
  SCREENS::Asettele_paneelit(*this);
  SCREENS::Piirrä_otsikkorivi(*this, QString());
  SCREENS::Asettele_ohjauspalkki(*this);
  // Needs the header and the control bar in place, since the panel fills the height between them.
  Paneeli.Move(0, Otsikkorivi.Height(), Width(), LK_Panel.Top() - Otsikkorivi.Height());
  // The 650 twips kept free hold the left margin of 75, the gap of 50 and the bar of 400, which
  // leaves 125 at the right edge.
  Pohja.Move(75, 75, Paneeli.Width() - 650, Paneeli.Height() - 200);
  pohja3.Move(pohja3.Left(), pohja3.Top(), Pohja.Width(), Pohja.Height());
  Pysty_Scrolli.Move(Pohja.Left() + Pohja.Width() + 50, Pohja.Top(), 400, Pohja.Height());
}

// Measures "Ay", a capital and a descender, and not the row's own text, so rows of one size are
// equally high. A row outside the table counts as 12 points.
double FAU::Rivin_korkeus(int rivi) {
  Mittari m(Size);
  const int koko = rivi >= 1 && rivi < int(a::Tekstirivit.size()) ? a::Tekstirivit[std::size_t(rivi)].Koko : 12;
  return m.Korkeus(QStringLiteral("Ay"), koko);
}

// Gives 0 for rows above the top one as well, so the callers check first that the row is shown.
double FAU::Rivin_y(int rivi) {
  double y = 0;
  for (int k = a::Ylin_rivi; k < rivi; ++k) y += Rivin_korkeus(k);
  return y;
}

double FAU::Aukon_x(int g) {
  const auto& aukko = a::Lauseaukot[std::size_t(g)];
  const QString ennen = a::Rivin_teksti(aukko.Rivi).left(aukko.Kohta - 1);
  Mittari m(Size);
  return Vasen_reunus + (ennen.isEmpty() ? 0 : m.Leveys(ennen, a::Tekstirivit[std::size_t(aukko.Rivi)].Koko));
}

std::int16_t FAU::Seuraavan_rivin_kuva() const {
  // Looks at the row just below the visible ones: top row 5 with 12 shown gives row 17. Past the
  // end the last row decides.
  const int k = std::clamp<int>(a::Ylin_rivi + Näkyvät_rivit, 1, std::max<int>(int(a::Tekstirivit.size()) - 1, 1));
  return k < int(a::Tekstirivit.size()) ? a::Tekstirivit[std::size_t(k)].Kuva : 0;
}

void FAU::Piirrä_tausta(std::int16_t kuva, bool haalistettu) {
  Pohja.Cls();
  // With 256 colours or fewer, picture 0 or a failed load, the plain background of Pohja stays.
  if (GLOBAL::Värimäärä > 256 && kuva != 0 && IMAGES::Lataa_kuva(Pohja2, QStringLiteral("J"), QStringLiteral("V"), kuva)) {
    if (haalistettu) {
      STRETCHbas::Venytä_kuva(*this, Pohja2, pohja3);
      // The stretched picture has to be taken from pohja3 before its Cls empties it.
      const QImage kuva3 = pohja3.Image();
      Pohja.Cls();
      Pohja.PaintPicture(a::Haalista_kuva(kuva3, MODULE1::Aukkopohjan_sävy), 0, 0, Pohja.Width(), Pohja.Height());
      pohja3.Cls();
    } else {
      STRETCHbas::Venytä_kuva(*this, Pohja2, Pohja);
    }
  }
  Pohja2.setPicture(QImage());
}

// Redraws everything from Ylin_rivi down. Piirto_käynnissä stays 1 while the scroll bar is
// changed, whose Change event leads to Pysty_Scrolli_Change. The box is placed last, because its
// place and visibility depend on Näkyvät_rivit and the bar's values.
void FAU::Piirrä_teksti() {
  Piirto_käynnissä = 1;
  Kursori.setVisible(false);
  Merkitty.Seuraa_laatikkoa();
  Piirrä_tausta(Seuraavan_rivin_kuva(), true);
  double y = 0;
  Näkyvät_rivit = 0;
  auto& pinta = Pohja.surface();
  while (y < Pohja.Height() && a::Ylin_rivi + Näkyvät_rivit < int(a::Tekstirivit.size())) {
    const int k = a::Ylin_rivi + Näkyvät_rivit;
    const auto& rivi = a::Tekstirivit[std::size_t(k)];
    const QString teksti = k >= a::Rivimäärä ? QString() : a::Rivin_teksti(k);
    pinta.setCurrentX(Vasen_reunus);
    pinta.setCurrentY(y);
    pinta.Print(teksti, Tekstifontti(rivi.Koko), rivi.Väri);
    // Solved gaps are printed a second time in green over the row's own colour.
    for (int g = 1; g <= a::Aukkomäärä; ++g) {
      const auto& aukko = a::Lauseaukot[std::size_t(g)];
      if (aukko.Rivi != k || aukko.Ratkaistu != 1) continue;
      pinta.setCurrentX(Aukon_x(g));
      pinta.setCurrentY(y);
      pinta.Print(Aukon_teksti(g), Tekstifontti(rivi.Koko), Vihreä);
    }
    y = CLng(y + Rivin_korkeus(k));
    ++Näkyvät_rivit;
  }
  // A page keeps two rows of the old one: 12 visible rows move by 10. With 40 rows Max is then 30,
  // but not less than the top row, so that the value set after it stays in range.
  Pysty_Scrolli.setLargeChange(std::max(Näkyvät_rivit - 2, 1));
  Pysty_Scrolli.setMax(std::max(a::Rivimäärä - Näkyvät_rivit + 2, int(a::Ylin_rivi)));
  Pysty_Scrolli.setValue(a::Ylin_rivi);
  Pohja.Refresh();
  Sijoita_kursori();
  Piirto_käynnissä = 0;
}

// Prints the row again over itself, letter by letter and without wiping the background, so that
// the letters of solved gaps turn green. Kohta counts from 1 and i from 0: a gap at 11 with length
// 3 covers i from 10 to 12.
void FAU::Piirrä_rivi(int k) {
  if (k < a::Ylin_rivi || k > a::Ylin_rivi + Näkyvät_rivit || k >= int(a::Tekstirivit.size())) return;
  const double y = Rivin_y(k);
  const auto& rivi = a::Tekstirivit[std::size_t(k)];
  const QString teksti = a::Rivin_teksti(k);
  auto& pinta = Pohja.surface();
  double x = Vasen_reunus;
  for (int i = 0; i < teksti.size(); ++i) {
    bool ratkaistussa = false;
    for (int g = 1; g <= a::Aukkomäärä && !ratkaistussa; ++g) {
      const auto& aukko = a::Lauseaukot[std::size_t(g)];
      ratkaistussa = aukko.Rivi == k && aukko.Ratkaistu == 1 && i + 1 >= aukko.Kohta && i + 1 < aukko.Kohta + aukko.Pituus;
    }
    Tulosta_jatkaen(pinta, x, y, teksti.mid(i, 1), Tekstifontti(rivi.Koko), ratkaistussa ? Vihreä : rivi.Väri);
  }
  Pohja.Refresh();
}

// Does nothing to the box when the active gap's row is out of view; Piirrä_teksti hides it before
// it comes here.
void FAU::Sijoita_kursori() {
  const int g = a::Aktiivinen_aukko;
  if (g < 1 || g > a::Aukkomäärä) return;
  const auto& aukko = a::Lauseaukot[std::size_t(g)];
  const int r = aukko.Rivi;
  if (r < a::Ylin_rivi || r >= a::Ylin_rivi + Näkyvät_rivit) return;
  const double koko = a::Tekstirivit[std::size_t(r)].Koko;
  Kursori.setFontSize(koko);
  Kursori.setForeColor(aukko.Ratkaistu == 1 ? Vihreä : 0);
  Kursori.setVisible(false);
  // During typing the box gets its unfinished answer back and keeps the gap width measured
  // earlier; otherwise it shows the gap's own text and the width is measured anew.
  if (a::Kirjoitus_käynnissä == 1) {
    Kursori.setText(Kirjoitettu_teksti);
  } else {
    Kursori.setText(Aukon_teksti(g));
    Mittari m(Size);
    Kursorin_leveys = CLng(m.Leveys(Aukon_teksti(g), koko));
  }
  Kursori.Move(Aukon_x(g), Rivin_y(r), Kursorin_leveys, Rivin_korkeus(r));
  Sovita_kursori_kirjoitukseen();
  Kursori.setVisible(Ratkaistut_aukot != a::Aukkomäärä && Pysty_Scrolli.Value() != Pysty_Scrolli.Max());
  // A wrong answer's marks go with the box when the text scrolls.
  Merkitty.Seuraa_laatikkoa();
  // The box gets the keyboard only while an answer to an unsolved gap is being typed; otherwise it
  // goes to the text area.
  if (aukko.Ratkaistu != 1 && a::Kirjoitus_käynnissä == 1 && Kursori.Visible()) Kursori.SetFocus();
  else if (Pohja.Visible()) Pohja.SetFocus();
  Merkitty.Valitse();
  // Only the first sound counts: "12,0," puts 12 into the Tag, which Kursori_DblClick plays; 0
  // leaves the Tag empty and the double click silent.
  const std::int32_t ääni = CLng(platform::vb::Val(aukko.Äänet.section(u',', 0, 0)));
  Pohja.setTag(ääni == 0 ? QString() : QString::number(ääni));
}

void FAU::Näytä_suomilause() {
  const int g = a::Aktiivinen_aukko;
  if (g < 1 || g > a::Aukkomäärä) return;
  const std::int16_t w = a::Lauseaukot[std::size_t(g)].Sana;
  if (w >= 1 && std::size_t(w) < MODULE1::Sanasto.size()) LK_koti_lause.setCaption(MODULE1::Sanasto[std::size_t(w)].Suomilause.trimmed());
}

// Keeps the new gap clear of the lower edge: with top row 1, 10 rows shown and the gap on row 9,
// the top becomes 3. Upwards it goes in steps of two: from 10 towards row 5 by way of 8 and 6 to
// 4. Only a changed top row needs a full redraw; otherwise the row left behind is enough.
void FAU::Siirry_aukkoon(int edellinen) {
  int t = a::Ylin_rivi;
  const int n = Näkyvät_rivit;
  const int r = a::Lauseaukot[std::size_t(a::Aktiivinen_aukko)].Rivi;
  if (r > t + n - 3) t = r - n + 4;
  while (r < t && t > 1) t = std::max(t - 2, 1);
  if (t == a::Ylin_rivi) {
    Sijoita_kursori();
    Piirrä_rivi(a::Lauseaukot[std::size_t(edellinen)].Rivi);
  } else {
    a::Ylin_rivi = std::int16_t(t);
    Piirrä_teksti();
  }
  Näytä_suomilause();
}

void FAU::Edellinen_aukko() {
  // While an answer is being typed the active gap stays as it is, since the typed text belongs to
  // it.
  if (a::Kirjoitus_käynnissä == 1 || a::Aktiivinen_aukko <= 1) return;
  --a::Aktiivinen_aukko;
  Siirry_aukkoon(a::Aktiivinen_aukko + 1);
}

void FAU::Seuraava_aukko() {
  // Comes before the typing check, so the end can start whatever the typing state is, as long as
  // Loppu_aloitettu is 0.
  if (Ratkaistut_aukot == a::Aukkomäärä && Loppu_aloitettu == 0) {
    Loppu();
    return;
  }
  if (a::Kirjoitus_käynnissä == 1) return;
  if (a::Aktiivinen_aukko < a::Aukkomäärä) {
    ++a::Aktiivinen_aukko;
    Siirry_aukkoon(a::Aktiivinen_aukko - 1);
  } else {
    Sijoita_kursori();
    Piirrä_rivi(a::Lauseaukot[std::size_t(a::Aktiivinen_aukko)].Rivi);
  }
}

void FAU::Valitse_aukko(int g) {
  if (a::Kirjoitus_käynnissä == 1 || g < 1 || g > a::Aukkomäärä) return;
  const int edellinen = a::Aktiivinen_aukko;
  a::Aktiivinen_aukko = std::int16_t(g);
  Sijoita_kursori();
  Piirrä_rivi(a::Lauseaukot[std::size_t(edellinen)].Rivi);
  Näytä_suomilause();
}

void FAU::Kohdista_kirjoitus() {
  if (a::Kirjoitus_käynnissä == 1 && Kursori.Visible()) Kursori.SetFocus();
}

void FAU::Pohja_MouseDown(float X, float Y) {
  // During typing a click on the text chooses no gap; it only brings the keyboard back to the box.
  if (a::Kirjoitus_käynnissä == 1) {
    Kohdista_kirjoitus();
    return;
  }
  Mittari m(Size);
  double y = 0;
  for (int k = a::Ylin_rivi; y < Pohja.Height() && k < int(a::Tekstirivit.size()); ++k) {
    const double h = Rivin_korkeus(k);
    for (int g = 1; g <= a::Aukkomäärä; ++g) {
      const auto& aukko = a::Lauseaukot[std::size_t(g)];
      if (aukko.Rivi != k) continue;
      const double koko = a::Tekstirivit[std::size_t(k)].Koko;
      const double vasen = m.Leveys(a::Rivin_teksti(k).left(aukko.Kohta - 1), koko) - Vasen_reunus + 100;
      const double oikea = vasen + m.Leveys(Aukon_teksti(g), koko);
      if (X > vasen && X < oikea && Y > y && Y < y + h) {
        Valitse_aukko(g);
        return;
      }
    }
    y += h;
  }
}

void FAU::Pohja_GotFocus() { Kohdista_kirjoitus(); }

void FAU::Kursori_GotFocus() {
  const bool ratkaistu = a::Lauseaukot[std::size_t(a::Aktiivinen_aukko)].Ratkaistu == 1;
  // The box may hold the keyboard only while an unsolved gap is being typed; in other cases it
  // passes it on.
  if ((a::Kirjoitus_käynnissä != 1 || ratkaistu) && Pohja.Visible()) Pohja.SetFocus();
  Kursori.setForeColor(ratkaistu ? Vihreä : 0);
  Merkitty.Valitse();
}

// While an answer is typed the box grows with it over the row, as far as
// the text area's right edge, so that what is judged is what shows; past
// that edge it scrolls to its caret. It is never narrower than its gap.
void FAU::Sovita_kursori_kirjoitukseen() {
  if (a::Kirjoitus_käynnissä != 1) return;
  Mittari m(Size);
  constexpr double kohdistimen_tila = 120;
  const double kirjoitettu = m.Leveys(Kursori.Text(), Kursori.Font().Size) + kohdistimen_tila;
  // Not less than the gap's width, because std::clamp needs its upper bound at or above the lower
  // one. A gap of 600 with typed text of 900 gives a box of 1020, if the row has that much room.
  const double tilaa = std::max<double>(Kursorin_leveys, Pohja.ScaleWidth() - Kursori.Left());
  Kursori.setWidth(std::clamp<double>(kirjoitettu, Kursorin_leveys, tilaa));
}

void FAU::Kursori_Change() {
  if (Kursori.Text().size() > 1000) Kursori.setText(Kursori.Text().left(1000));
  // Follows each change, so that Sijoita_kursori can put the answer back after a redraw.
  if (a::Kirjoitus_käynnissä == 1) Kirjoitettu_teksti = Kursori.Text();
  Merkitty.Muuttui();
  Sovita_kursori_kirjoitukseen();
  Kursori.setForeColor(a::Lauseaukot[std::size_t(a::Aktiivinen_aukko)].Ratkaistu == 1 ? Vihreä : 0);
}

void FAU::Kursori_DblClick() {
  if (!Pohja.Tag().isEmpty()) SOUNDS::Soita_ääni(true, CInt(platform::vb::Val(Pohja.Tag())), 1);
}

void FAU::Form_MouseMove(int, int, float, float) { Piilota_kehys(); }

void FAU::Form_KeyPress(int& KeyAscii) {
  if (!MODULE1::Tehtävä_auki[11]) return;
  if (Erikoismerkki_odottaa) KeyAscii = Erikoismerkki;
  const int c = KeyAscii;
  // Codes 34 to 90 take in digits, punctuation and capitals, 192 to 255 the accented letters; a
  // space or an exclamation mark starts no answer. 140 and 156 lie outside and come in through
  // Erikoismerkki_odottaa.
  const bool kirjain = (c >= 34 && c <= 90) || (c >= 97 && c <= 122) || (c >= 192 && c <= 255) || Erikoismerkki_odottaa;
  const int g = a::Aktiivinen_aukko;
  const bool aukko_kelpaa = g >= 1 && g <= a::Aukkomäärä;
  const int r = aukko_kelpaa ? a::Lauseaukot[std::size_t(g)].Rivi : 0;
  const bool näkyy = r >= a::Ylin_rivi && r < a::Ylin_rivi + Näkyvät_rivit;
  if (kirjain && aukko_kelpaa && näkyy && a::Lauseaukot[std::size_t(g)].Ratkaistu != 1 && a::Kirjoitus_käynnissä == 0) {
    // Has to be 1 before the box gets the keyboard and its text: otherwise Kursori_GotFocus would
    // pass the keyboard on and Kursori_Change would not keep the letter.
    a::Kirjoitus_käynnissä = 1;
    if (Kursori.Visible()) Kursori.SetFocus();
    Kursori.setText(platform::fromCp1252(QByteArray(1, char(c))));
    Kursori.setSelStart(1);
    // The box has its first letter; the key itself goes no further.
    KeyAscii = 0;
  }
  Erikoismerkki_odottaa = false;
  if (KeyAscii == 13) KeyAscii = 0;
}

void FAU::Form_KeyDown(int& KeyCode, int Shift) {
  Kehysikkuna::Form_KeyDown(KeyCode, Shift);
  if (!MODULE1::Tehtävä_auki[11]) return;
  Erikoismerkki_odottaa = false;
  if (Shift & platform::shiftbit::Ctrl) {
    // Shift and Caps Lock cancel each other. Ctrl+C then gives ç or Ç and Ctrl+O œ or Œ, as codes
    // of Windows-1252; Ctrl+S gives ß in either case.
    const bool iso = ((Shift & platform::shiftbit::Shift) != 0) != platform::capsLockOn();
    std::int16_t merkki = 0;
    if (KeyCode == 83) merkki = 223;
    if (KeyCode == 67) merkki = iso ? 199 : 231;
    if (KeyCode == 79 || KeyCode == 111) merkki = iso ? 140 : 156;
    if (merkki != 0) {
      Erikoismerkki = merkki;
      Erikoismerkki_odottaa = true;
    }
  }
  const int k = KeyCode;
  // The second code of each pair is the same key on the number pad, such as 98 for the 2 that
  // bears the down arrow.
  if (k == 40 || k == 98) Vieritä_rivi_alas();
  else if (k == 38 || k == 104) Vieritä_rivi_ylös();
  else if (k == 37 || k == 100) Edellinen_aukko();
  else if (k == 39 || k == 102) Seuraava_aukko();
  else if (k == 33 || k == 105) Vieritä_sivu_ylös();
  else if (k == 34 || k == 99) Vieritä_sivu_alas();
  const int g = a::Aktiivinen_aukko;
  if (k == 13 && g >= 1 && g <= a::Aukkomäärä && a::Lauseaukot[std::size_t(g)].Ratkaistu != 1 && Kursori.Visible() &&
      a::Kirjoitus_käynnissä == 1)
    Tarkista_vastaus();
  if ((k == 109 || k == 107) && (Shift & (platform::shiftbit::Shift | platform::shiftbit::Ctrl | platform::shiftbit::Alt))) {
    // Number pad minus raises the value and plus lowers it, by 1 with Shift, 20 with Ctrl and 5
    // with Alt; from 250 Ctrl and minus stop at 255. The shade is part of the background, so
    // everything is drawn again.
    const int askel = (Shift & platform::shiftbit::Shift) ? 1 : (Shift & platform::shiftbit::Ctrl) ? 20 : 5;
    MODULE1::Aukkopohjan_sävy = std::int16_t(std::clamp(MODULE1::Aukkopohjan_sävy + (k == 109 ? askel : -askel), 0, 255));
    KeyCode = 0;
    Piirrä_teksti();
  }
}

// The feedback box has the keyboard only for a moment of a click on it: a
// key then goes back with the keyboard to the answer under it.
void FAU::Palaute_KeyDown(int KeyCode) {
  // F5, code 116, is the one key that leaves the keyboard where it is.
  if (KeyCode != 116) Merkitty.Valitse();
}

// Moves x on by the printed width, so the next call continues where this one ended; Piirrä_rivi
// relies on that between letters.
void FAU::Tulosta_jatkaen(platform::Surface& pinta, double& x, double y, const QString& teksti,
                          const platform::Font& fontti, std::int32_t väri) {
  pinta.setCurrentX(x);
  pinta.setCurrentY(y);
  pinta.Print(teksti, fontti, väri);
  x += pinta.TextWidth(teksti, fontti);
}
