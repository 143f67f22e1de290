/*
 * Builds the choice window, loads an exercise into it and runs its small timers. The constructor
 * creates the controls, sets their fixed properties and then attaches the handlers, which mostly
 * pass on to methods of the same name. Form_Load picks the mode from the exercise type or from a
 * waiting text, has the questions put into the shared list Monivalintatehtävä::Kysymykset, derives
 * the points of one item from their number and builds the layout last. Tila, set there, steers the
 * later methods, and Nykyinen gives them the question at hand.
 */
#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/SOUNDS.h"

#include "platform/forms/forms.h"
#include "engine/shell/mYleinen.h"
#include "platform/runtime/messagebox.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

// Members are built in the order the header declares them, whatever the order here. OSanan_Tausta
// must therefore stay declared before VKursori, OSana and OKi, and Tekstipohja before Sana2, Apu2
// and Apulabel, because they are created inside these boxes.
Monivalinta::Monivalinta()
    : Kehysikkuna(QStringLiteral("Monivalinta"), QStringLiteral("monivalinta")),
      Väripohja(platform::asContainer(Paneeli)),
      Taustakuva(platform::asContainer(Paneeli)),
      Kysymys(platform::asContainer(Paneeli)),
      Apu(platform::asContainer(Paneeli)),
      Vihjekuva(platform::asContainer(Paneeli)),
      Sana(platform::asContainer(Paneeli)),
      Kursorit(platform::asContainer(Paneeli)),
      Edellinen(platform::asContainer(Paneeli)),
      Seuraava(platform::asContainer(Paneeli)),
      Info(platform::asContainer(Paneeli)),
      OSanan_Tausta(platform::asContainer(Paneeli)),
      VKursori(platform::asContainer(OSanan_Tausta)),
      OSana(platform::asContainer(OSanan_Tausta)),
      OKi(platform::asContainer(OSanan_Tausta)),
      Kello(*this),
      Fonttikello(*this),
      OSana_kello(*this),
      Tekstipohja(platform::asContainer(Paneeli)),
      Hissi(platform::asContainer(Paneeli)),
      Vihjevalokuva(platform::asContainer(Paneeli)),
      Numeropohja(platform::asContainer(Paneeli)),
      Btn_EdNumero(platform::asContainer(Paneeli)),
      Btn_SeurNumero(platform::asContainer(Paneeli)),
      Kysymysnumero(platform::asContainer(Paneeli)),
      Btn_Siirry_Kysymyksiin(platform::asContainer(Paneeli)),
      Kursori(platform::asContainer(Paneeli)),
      Lbl_Tehty(platform::asContainer(Paneeli)),
      Sana2(platform::asContainer(Tekstipohja)),
      Apu2(platform::asContainer(Tekstipohja)),
      Apulabel(platform::asContainer(Tekstipohja)) {
  Suunnittele();
  // The handlers come last, so setting the range of Hissi in the design cannot run Hissi_Change.
  Kytke_tapahtumat();
}

void Monivalinta::Suunnittele() {
  setKeyPreview(true);
  // The window's keys build the word: letters typed as it opens go into
  // the word box once its moment ends.
  setTakesTypingItself([this] { return Tila == 1 && Kysymykset_valmiina; });
  Paneeli.setBackColor(0xC0C0C0);
  Väripohja.setBackStyle(1);
  Taustakuva.setStretch(true);
  Taustakuva.setBorderStyle(1);
  Kysymys.setFontName(QStringLiteral("Arial"));
  Kysymys.setFontSize(18);
  Kysymys.setFontBold(true);
  // Colours carry red in the lowest byte, as Nuolikuva unpacks them, so 0xFF0000 is blue.
  Kysymys.setForeColor(0xFF0000);
  Kysymys.setAlignment(2);
  Kysymys.setWordWrap(true);
  Kysymys.setBackStyle(0);
  for (platform::Label* l : {&Apu, &Info, &OSana}) {
    l->setAutoSize(true);
    l->setBackStyle(0);
    l->setFontBold(true);
  }
  Apu.setVisible(false);
  Info.setAlignment(2);
  // Each of the six option cells gets a picture and a word under the same index; the layout shows
  // what the mode needs.
  for (int k = 0; k < 6; ++k) {
    platform::Image& kuva = Vihjekuva.Add(k);
    kuva.setStretch(true);
    kuva.setVisible(false);
    platform::Label& l = Sana.Add(k);
    l.setAutoSize(true);
    l.setBackStyle(0);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontBold(true);
    l.setVisible(false);
  }
  // Four filled bars make up the selection frame, which leaves the middle of the cell uncovered.
  for (int k = 0; k < 4; ++k) {
    platform::Shape& s = Kursorit.Add(k);
    s.setBackStyle(1);
    s.setBackColor(0x80FF80);
    s.setFillColor(0x80FF80);
    s.setFillStyle(0);
    s.setBorderStyle(0);
    s.setVisible(false);
  }
  // A word as wide as its cell reaches under the frame's side bars: the words stay on top.
  for (int k = 0; k < 6; ++k) Sana(k).ZOrder(0);
  Edellinen.setCaption(QStringLiteral("Edellinen"));
  Seuraava.setCaption(QStringLiteral("Seuraava"));
  for (platform::CommandButton* b : {&Edellinen, &Seuraava}) {
    b->Move(0, 0, 1575, 975);
    b->setVisible(false);
  }
  OSanan_Tausta.setBackColor(0xFFFFFF);
  OSanan_Tausta.setVisible(false);
  VKursori.setBorderWidth(2);
  OSana.setVisible(false);
  // One label per letter, so the word box holds 25 letters at most. Form_KeyDown and
  // Jaa_sana_kirjaimiin count to the same 25 and must change along with it.
  for (int i = 0; i < 25; ++i) {
    platform::Label& l = OKi.Add(i);
    l.setAutoSize(true);
    l.setBackStyle(0);
    l.setFontBold(true);
    l.setVisible(false);
  }
  Suunnittele_tekstinäyttö();
  Kello.setInterval(500);
  Fonttikello.setInterval(10);
  // OSana_kello_Timer waits for 30 of these ticks: 30 * 100 ms is three seconds.
  OSana_kello.setInterval(100);
  for (platform::TimerControl* t : {&Kello, &Fonttikello, &OSana_kello, &Lopetuskello}) t->setEnabled(false);
  Lopetuskello.setInterval(100);
}

namespace {

// The arrow of a number box, in its fore colour.
QImage Nuolikuva(bool oikealle, std::int32_t väri) {
  QImage kuva(32, 32, QImage::Format_ARGB32);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Red is the low byte, green the middle one and blue the high one: 0xFF0000 gives (0, 0, 255).
  p.setBrush(QColor(väri & 0xFF, (väri >> 8) & 0xFF, (väri >> 16) & 0xFF));
  // The left arrow mirrors the right one in the 32 wide image: x becomes 32 - x, so 9 turns into
  // 23 and 25 into 7.
  const QPolygonF nuoli = oikealle ? QPolygonF{{9, 6}, {25, 16}, {9, 26}} : QPolygonF{{23, 6}, {7, 16}, {23, 26}};
  p.drawPolygon(nuoli);
  return kuva;
}

// The selection image of mode 4: a green frame, open inside.
QImage Kehyskuva() {
  QImage kuva(64, 64, QImage::Format_ARGB32);
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setPen(QPen(QColor(0x80, 0xFF, 0x80), 6));
  p.setBrush(Qt::NoBrush);
  // The pen is 6 wide and centred on the line, so a rectangle from 3 to 61 paints from 0 to 64 and
  // nothing is cut off at the edges.
  p.drawRect(3, 3, 58, 58);
  return kuva;
}

}  // namespace

void Monivalinta::Suunnittele_tekstinäyttö() {
  Tekstipohja.setBackColor(0xFFFFFF);
  Tekstipohja.setVisible(false);
  Hissi.setMin(1);
  Hissi.setMax(1);
  Hissi.setWidth(255);
  Hissi.setVisible(false);
  Vihjevalokuva.setStretch(true);
  Vihjevalokuva.setVisible(false);
  Btn_Siirry_Kysymyksiin.setCaption(QStringLiteral("Kysymykset"));
  Btn_Siirry_Kysymyksiin.setVisible(false);
  Numeropohja.Move(0, 0, 675, 675);
  Numeropohja.setBackStyle(1);
  Numeropohja.setBackColor(0xE0FFFF);
  Numeropohja.setFillColor(0xE0FFFF);
  Numeropohja.setFillStyle(0);
  Numeropohja.setVisible(false);
  for (auto [b, oikealle] : {std::pair{&Btn_EdNumero, false}, std::pair{&Btn_SeurNumero, true}}) {
    b->setForeColor(0xFF0000);
    b->setBackColor(0xE0FFFF);
    b->setBorderStyle(0);
    // The picture is drawn once with its own colour value; a change of the fore colour above has
    // to be repeated here.
    b->setPicture(Nuolikuva(oikealle, 0xFF0000));
    b->setVisible(false);
  }
  for (int k = 0; k < 10; ++k) {
    platform::Label& l = Kysymysnumero.Add(k);
    l.setBorderStyle(1);
    l.setAlignment(2);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(18);
    l.setFontBold(true);
    l.setVisible(false);
  }
  Kursori.setStretch(true);
  Kursori.setPicture(Kehyskuva());
  Kursori.setVisible(false);
  Lbl_Tehty.setAutoSize(true);
  Lbl_Tehty.setBackStyle(0);
  Lbl_Tehty.setFontBold(true);
  Lbl_Tehty.setVisible(false);
  // As many labels as Näytetyt_sanat has places; the two numbers must change together.
  for (int k = 0; k < 100; ++k) {
    platform::Label& l = Sana2.Add(k);
    l.setAutoSize(true);
    l.setBackStyle(0);
    l.setFontBold(true);
    l.setVisible(false);
  }
  for (platform::Label* l : {&Apu2, &Apulabel}) {
    l->setAutoSize(true);
    l->setBackStyle(0);
    l->setFontBold(true);
    l->setVisible(false);
  }
  Apu2.setBorderStyle(1);
}

void Monivalinta::Kytke_tapahtumat() {
  Vihjekuva.MouseDown = [this](int i, int, int, float, float) { Vihjekuva_MouseDown(i); };
  Sana.MouseDown = [this](int i, int, int, float, float) { Sana_MouseDown(i); };
  // In mode 1 the answer is typed into the word box, so a double click on a picture or word does
  // not judge it there.
  const auto vastaa = [this](int) {
    if (Tila != 1) Vastaa();
  };
  Vihjekuva.DblClick = vastaa;
  Sana.DblClick = vastaa;
  // The frame lies over the selected cell and would swallow the mouse, so its bars pass a press on
  // to the option they surround. Kursori does the same in mode 4.
  for (auto* k : {&Kursorit}) {
    k->MouseDown = [this](int, int, int, float, float) { Vihjekuva_MouseDown(Valittu); };
    k->DblClick = [this](int) { Vastaa(); };
  }
  Kysymys.MouseDown = [this](int, int, float, float) { Kysymys_MouseDown(); };
  Seuraava.Click = [this] { Seuraava_Click(); };
  Edellinen.Click = [this] { Edellinen_Click(); };
  OKi.MouseDown = [this](int i, int, int, float X, float) { OKi_MouseDown(i, X); };
  OSanan_Tausta.MouseDown = [this](int, int, float X, float) { OSanan_Tausta_MouseDown(X); };
  // A press on the whole word does not choose a letter; it just draws the caret again at its
  // present place.
  OSana.MouseDown = [this](int, int, float, float) { Siirrä_kirjainkursori(); };
  // The type is copied into the handlers here, so Harjoitustila.Tyyppi must be set before the
  // window is constructed. It decides which hint the mouse brings up.
  const std::int16_t tyyppi = GLOBAL::Harjoitustila.Tyyppi;
  Sana.MouseMove = [this, tyyppi](int i, int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(Sana(i), X, Y, tyyppi == 12 ? 197 : 196, MODULE1::Kohdevihjeet);
  };
  Vihjekuva.MouseMove = [this, tyyppi](int i, int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(Vihjekuva(i), X, Y, tyyppi == 12 ? 194 : 196, MODULE1::Kohdevihjeet);
  };
  Kysymys.MouseMove = [this](int, int, float X, float Y) {
    Piilota_kehys();
    VELMARO::Aseta_vihjeteksti(Kysymys, X, Y, 194, MODULE1::Kohdevihjeet);
  };
  OSanan_Tausta.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(OSanan_Tausta, X, Y, 195, MODULE1::Kohdevihjeet);
  };
  OKi.MouseMove = [this](int, int, int, float, float) { Piilota_kehys(); };
  Taustakuva.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  Kursori.MouseDown = [this](int, int, float, float) { Vihjekuva_MouseDown(Valittu); };
  Kursori.DblClick = [this] { Vastaa(); };
  Kursori.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  Vihjevalokuva.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  Tekstipohja.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  Btn_Siirry_Kysymyksiin.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  Btn_EdNumero.MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  Kysymysnumero.MouseMove = [this](int, int, int, float, float) { Piilota_kehys(); };
  Sana2.MouseMove = [this](int, int, int, float, float) { Piilota_kehys(); };
  Sana2.Click = [this](int i) { Sana2_Click(i); };
  Kysymysnumero.Click = [this](int i) { Kysymysnumero_Click(i); };
  Btn_EdNumero.Click = [this] { Btn_EdNumero_Click(); };
  Btn_SeurNumero.Click = [this] { Btn_SeurNumero_Click(); };
  Btn_Siirry_Kysymyksiin.Click = [this] { Btn_Siirry_Kysymyksiin_Click(); };
  Hissi.Change = [this] { Hissi_Change(); };
  Kello.Timer = [this] { Kello_Timer(); };
  Fonttikello.Timer = [this] { Fonttikello_Timer(); };
  OSana_kello.Timer = [this] { OSana_kello_Timer(); };
}

void Monivalinta::Form_Load() {
  // The three types share this window, so their flags are raised together, whichever type runs.
  for (std::int16_t t : {12, 13, 14}) MODULE1::Tehtävä_auki[std::size_t(t)] = true;
  auto& h = GLOBAL::Harjoitustila;
  h.Pisteet = 0;
  Tehtävä_valmis = 0;
  setWindowState(platform::windowstate::Maximized);
  // While this is nonzero Form_KeyDown ignores the keys.
  Tarkistus_käynnissä = 0;
  Odotuslaskuri = 0;
  Oikein_vastattuja = 0;
  Kirjainpaikka = 0;
  if (h.Tyyppi == 12) Tila = 1;
  if (h.Tyyppi == 13) Tila = 2;
  if (h.Tyyppi == 14) Tila = 3;
  // A waiting reading text turns the window to its fourth mode.
  std::optional<Monivalintatehtävä::Tekstitehtävä> teksti;
  // The swap empties the shared place, so a waiting text serves one load and the next one goes by
  // its type again.
  teksti.swap(Monivalintatehtävä::Odottava_teksti);
  if (teksti) {
    Tila = 4;
    Merkkiteksti = teksti->Teksti;
    Sivun_värinimi = teksti->Värinimi;
  }
  // Tila must be final by now, as the choice of questions depends on it.
  Kysymykset_valmiina = teksti ? Monivalintatehtävä::Valitse_tekstikysymykset(teksti->Vastaukset)
                               : Monivalintatehtävä::Valitse_kysymykset(Tila, h.Tyyppi);
  Tila_kirjattu = {};
  // Leaving here also keeps an empty list away from the division below. Kysymykset_valmiina stays
  // false, which makes Form_KeyDown stop before it touches a question.
  if (!Kysymykset_valmiina) {
    // Too few words fit the rules: said in the window's own words, and the
    // modal show returns at once.
    Ilmoita_puuttuva_tehtävä(QStringLiteral("Valitsemastasi sanastosta ei voida luoda tätä tehtävää."));
    return;
  }
  const int n = static_cast<int>(Monivalintatehtävä::Kysymykset.size());
  // The full score of 10000 is shared evenly: six questions give about 1666.67 each.
  h.Tehtäväpisteet = 10000.0f / float(n);
  h.Tehtävämäärä = static_cast<std::int16_t>(n);
  // One place more than there are questions, so that n itself is a valid index too.
  h.Apu_käytetty.assign(std::size_t(n) + 1, 0);
  // The bars' thickness (Reunus) is taken from the panel once the layout
  // has sized it: the builders set it after the exercise area.
  if (Tila == 4)
    Rakenna_tekstinäyttö();
  else
    Rakenna_näyttö();
  mYleinen::Aseta_osoitin(0);
  setVisible(false);
  // In mode 3 the question is a sound, so the first one is played as soon as the layout stands.
  if (Tila == 3) SOUNDS::Soita_ääni(false, Nykyinen().Äänet[0], 1);
}

void Monivalinta::Form_Activate() { Kehysikkuna::Form_Activate(); }

void Monivalinta::Form_Unload(int&) {
  for (std::int16_t t : {12, 13, 14}) MODULE1::Tehtävä_auki[std::size_t(t)] = false;
  // Form_Load has taken its own text already; this drops one that was set while the window was
  // open.
  Monivalintatehtävä::Odottava_teksti.reset();
}

const KysymysTietue& Monivalinta::Nykyinen() const {
  const auto& k = Monivalintatehtävä::Kysymykset;
  // The index is held within the list: with six questions both 5 and 6 give the last one. The list
  // must not be empty.
  return k[std::size_t(std::clamp<int>(Nykyinen_kysymys, 0, int(k.size()) - 1))];
}

// In mode 3 the word asked for is the first entry of Sanat, in the other modes the second.
std::int16_t Monivalinta::Nykyinen_sana() const { return Nykyinen().Sanat[Tila == 3 ? 0 : 1]; }

// The caret blinks by changing state at each tick of 500 ms, so one full blink takes a second.
void Monivalinta::Kello_Timer() { VKursori.setVisible(!VKursori.Visible()); }

// Shrinks the word until it vanishes: from size 48 it takes 20 ticks of 10 ms to reach 8, where
// the timer stops and the word is hidden. The floor of 1 keeps a small starting size from reaching
// zero or less.
void Monivalinta::Fonttikello_Timer() {
  Sanan_fonttikoko -= 2;
  OSana.setFontSize(std::max(Sanan_fonttikoko, 1));
  OSana.Refresh();
  if (Sanan_fonttikoko <= 8) {
    Fonttikello.setEnabled(false);
    OSana.setVisible(false);
  }
}

void Monivalinta::Lopetuskello_Timer() { Kehysikkuna::Lopetuskello_Timer(); }
