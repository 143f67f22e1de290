// Lindro's speed game window: design, layout, the tiles and their picture,
// the turn's timer, presses and keys, the continuation attempt's word rows,
// the best results and leaving.
#include "lindro/games/window/frmNopeuspeli.h"

#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/Kurssitiedostot.h"
#include "lindro/pictureword/mKuvasana.h"
#include "platform/drawing/widgetregion.h"
#include "platform/forms/forms.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QPainter>
#include <cmath>

namespace lindro {

namespace np = mNopeuspeli;
namespace vb = platform::vb;

namespace {

// Edge of a tile in pixels. The picture's cells, the round region, the control size and the source
// rectangles all depend on it, so they change together.
constexpr int Ruutu = 86;
// The screen's twips a pixel.
double Twipsiä_pikselissä() { return platform::Screen::TwipsPerPixelX(); }

// The tiles' picture: a row per tile (green, red, purple, yellow, blue), a
// column per look (lit, normal, pressed), each a round button on red.
QImage Pallukkakuva() {
  // The sheet is 258 by 430 pixels. Tile 3 in its pressed look has its cell at x 172 and y 258.
  QImage kuva(3 * Ruutu, 5 * Ruutu, QImage::Format_RGB32);
  kuva.fill(QColor(150, 20, 20));
  const QColor värit[] = {QColor(0, 150, 0), QColor(200, 0, 0), QColor(130, 0, 150), QColor(210, 190, 0),
                          QColor(0, 60, 200)};
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  for (int t = 0; t < 5; ++t)
    for (int c = 0; c < 3; ++c) {
      // The factors are percentages: 170 brightens the colour 1.7 times, 130 divides its
      // brightness by 1.3.
      const QColor väri = c == 0 ? värit[t].lighter(170) : c == 2 ? värit[t].darker(130) : värit[t];
      // The circle spans pixels 3 to 84 of its 86-pixel cell, so the two-pixel outline stays
      // inside and no neighbour shows when a cell is copied.
      const QRectF ala(Ruutu * c + 3, Ruutu * t + 3, Ruutu - 5, Ruutu - 5);
      p.setPen(QPen(c == 2 ? Qt::black : Qt::white, 2));
      p.setBrush(väri);
      p.drawEllipse(ala);
    }
  return kuva;
}

// The tile a letter key presses (its character or its key code).
int Näppäimen_pallukka(int merkki) {
  // The result is both the tile's index in PicNappi and its row in the sheet. Both cases are
  // listed because key codes equal the capital letters while typed characters may be small ones;
  // -1 means no tile.
  switch (merkki) {
    case 'h': case 'H': return 0;
    case 't': case 'T': return 1;
    case 'r': case 'R': return 2;
    case 'd': case 'D': return 3;
    case 'v': case 'V': return 4;
    default: return -1;
  }
}

}  // namespace

// The controls are nested: the tiles, the labels and the records box sit on the picture, and the
// word rows sit on the records box, so hiding that box hides the rows too. The view is built
// before the events are connected.
frmNopeuspeli::frmNopeuspeli()
    : Paluulomake(QStringLiteral("frmNopeuspeli")),
      tmrViive(*this),
      picTausta(*this),
      PicNappi(picTausta),
      picEnnätykset(static_cast<platform::Visual&>(picTausta)),
      lblFinSana(picEnnätykset),
      tbEngSana(picEnnätykset),
      lblOhje(picTausta),
      lblOtsikko(picTausta),
      lblPisteet(picTausta),
      btnAloita(std::make_unique<Näppäin>(picTausta)),
      PicNapit(Pallukkakuva()) {
  Rakenna_näkymä();
  Kytke_tapahtumat();
}

frmNopeuspeli::~frmNopeuspeli() = default;

// Creates only element 0 of the tiles and the word rows; Form_Load adds the others. Positions
// given here are provisional, as Form_Resize lays the window out from its real size.
void frmNopeuspeli::Rakenna_näkymä() {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  setKeyPreview(true);
  // Return checks the words; while the game runs a tile's letter presses
  // the tile. Held down, each does so once.
  setAnswerKeys([this](int KeyCode, int) {
    return KeyCode == platform::vk::Return || (Peli.Peli_käynnissä && Näppäimen_pallukka(KeyCode) >= 0);
  });
  setAutoRedraw(true);
  setCaption(QStringLiteral(" Nopeuspeli"));
  // Whenever the window is active again, or a click fell on a bar, the
  // keys go into the first open answer box, or else to the tiles.
  setKeyboardHolder([this]() -> platform::Control* {
    platform::TextBox* avoin = Avoin_vastaus();
    return avoin ? static_cast<platform::Control*>(avoin) : &picTausta;
  });
  tmrViive.setEnabled(false);
  picTausta.setBackColor(0xE0E0E0);
  picTausta.setAutoRedraw(true);
  picTausta.setBorderStyle(0);
  platform::PictureBox& nappi = PicNappi.Add(0);
  nappi.Move(0, 0, 1335, 1335);
  nappi.setBackColor(0xFF);
  nappi.setAutoRedraw(true);
  nappi.setBorderStyle(0);
  picEnnätykset.setBackColor(0xC0FFFF);
  picEnnätykset.setAutoRedraw(true);
  picEnnätykset.setBorderStyle(0);
  platform::Label& sana = lblFinSana.Add(0);
  sana.setBackStyle(0);
  sana.setAutoSize(true);
  sana.setVisible(false);
  platform::TextBox& vastaus = tbEngSana.Add(0);
  vastaus.setBackColor(0xFFFFFF);
  vastaus.setForeColor(0);
  vastaus.setFontBold(true);
  vastaus.setVisible(false);
  lblOhje.setVisible(false);
  lblOhje.setBorderStyle(1);
  lblOtsikko.setBorderStyle(1);
  // Label 0 keeps its fixed text, while label 1 is the one that Näytä_pisteet overwrites with the
  // sum.
  for (int i = 0; i <= 1; ++i) {
    platform::Label& l = lblPisteet.Add(i);
    l.setBackStyle(0);
    l.setFont({QStringLiteral("MS Sans Serif"), 13.5, true});
    l.setCaption(i == 0 ? QStringLiteral("Pisteet:") : QStringLiteral("Pisteet"));
  }
}

void frmNopeuspeli::Kytke_tapahtumat() {
  tmrViive.Timer = [this] { tmrViive_Timer(); };
  PicNappi.MouseDown = [this](int i, int, int, float x, float y) { PicNappi_MouseDown(i, x, y); };
  PicNappi.MouseUp = [this](int i, int, int, float, float) { PicNappi_MouseUp(i); };
  PicNappi.MouseMove = [this](int, int, int, float, float) {
    mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi(99, 0) + mViestit::Hae_viesti(461), *this);
  };
  PicNappi.KeyPress = [this](int, int& k) { Paina_pallukkaa(k); };
  tbEngSana.KeyPress = [this](int i, int& k) { tbEngSana_KeyPress(i, k); };
  // White text marks an answer already accepted. A click on such a box passes the focus to the
  // next open one.
  tbEngSana.GotFocus = [this](int i) {
    if (tbEngSana(i).ForeColor() == 0xFFFFFF) Anna_kohdistus();
  };
  // The records box passes the focus on to the first open answer box; so
  // do the tiles and the picture while the words are asked, when they take
  // no key: a click on them leaves the keyboard with the answer.
  PicNappi.GotFocus = [this](int) { Vastaukseen(); };
  picTausta.GotFocus = [this] { Vastaukseen(); };
  picEnnätykset.GotFocus = [this] { Vastaukseen(); };
  tbEngSana.MouseMove = [this](int, int, int, float, float) {
    mVxPalkkiKoodi::Näytä_infoteksti(mYleinen::Muotoilukoodi(99, 0) + mViestit::Hae_viesti(463), *this);
  };
  // These two can hold the keyboard during a turn, so both translate letter keys into tile presses
  // and releases.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picTausta, &picEnnätykset}) {
    c->KeyPress = [this](int& k) { Paina_pallukkaa(k); };
    c->KeyUp = [this](int& k, int) { Vapauta_pallukka(k); };
  }
  btnAloita->Click = [this] { btnAloita_Click(); };
}

// Compared by name, and false when no window is active. Piirrä_pallukka relies on it, so while
// another window is in front, tiles are neither drawn nor recorded as lit or pressed.
bool frmNopeuspeli::Aktiivinen() const {
  const platform::Form* f = platform::forms::activeForm();
  return f && f->Name() == QStringLiteral("frmNopeuspeli");
}

// --- Load, layout, unload ------------------------------------------------------

namespace {

// The caption bar's about and minimise items, hidden while the game runs.
void Näytä_otsikon_valinnaiset(bool näkyvissä) {
  for (int n = 1; n <= 2; ++n)
    mVxPalkkiKoodi::Painiketaulu.Otsikkokohdat[n].Tila = näkyvissä ? Painiketila::Normaali : Painiketila::Pois;
}

}  // namespace

// Prepares the whole game, not one turn: the sum starts at zero and the continuation attempts at
// one word. The title and the bar items changed here are put back by Form_Unload, so the old title
// is saved before it is overwritten.
void frmNopeuspeli::Form_Load() {
  PalkkiTila().Sanakirja_Disable();
  Näytä_otsikon_valinnaiset(false);
  // The caption bar names the game, not the menu it was opened from.
  edellinen_otsikko_ = mVxPalkkiKoodi::Otsikkoteksti;
  mVxPalkkiKoodi::Otsikkoteksti = QStringLiteral("Nopeuspeli");
  Valitse_harjoitus();
  Peli.Alusta_kierros();
  Peli.Sanamäärä = 1;
  Peli.Pistesumma = 0;
  Vastatut_sanat = 0;
  // With element 0 from the constructor this makes ten rows, the most words that one attempt can
  // show.
  for (int i = 1; i <= 9; ++i) {
    lblFinSana.Load(i);
    tbEngSana.Load(i);
  }
  for (int i = 1; i <= 4; ++i) PicNappi.Load(i);
  // Comes after the loading because Form_Resize places all ten rows and five tiles and needs them
  // to exist.
  makeFullScreen();
  Näytä_pisteet();
}

// The book series' own exercise is tried first. If that cannot be read, the numbered file is used,
// padded to three digits: exercise 7 is read from 007.eat. The word list is built last, from
// whichever was read.
void frmNopeuspeli::Valitse_harjoitus() {
  mHarjoitukset::Nykyinen_harjoitus =
      np::Harjoituksen_numero(mYleinen::Nykyinen_luokka, mYleinen::Nykyinen_jakso, vb::Rnd());
  if (!mHarjoitukset::Lue_kirjasarjan_harjoitus(mAsetukset::IniAsetukset.Kirjasarja))
    mHarjoitukset::Lue_harjoitustiedosto(QStringLiteral("%1.eat").arg(mHarjoitukset::Nykyinen_harjoitus, 3, 10,
                                                                       QLatin1Char('0')));
  Sanalista = np::Pelin_sanalista();
}

void frmNopeuspeli::Form_Resize() {
  // State 1 is minimised, when the window has no useful size to lay out.
  if (WindowState() == 1) return;
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  const double W = Width(), H = Height();
  const double ylä = picCaptionBar.Top() + picCaptionBar.Height();
  // The picture fills the space between the caption bar and the toolbar. The limit of zero keeps
  // its height from turning negative in a very low window.
  picTausta.Move(0, ylä, W, std::max(0.0, picPalkki.Top() - ylä));
  const double TW = picTausta.Width(), TH = picTausta.Height();
  mKuvaPaketti::Lataa_kuva_paketista(picTausta, mAsetukset::Kansiot.Kuvat + QStringLiteral("peli.kiz"), 1, QString(),
                                     1);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  mVxPalkkiKoodi::Piirrä_otsikkopalkki(*this);
  Sijoita_pallukat();
  // Splits the width left over by two blocks of 40 percent each into three equal gaps. At a width
  // of 12000 for both window and picture, that is (12000 - 9600) / 3 = 800.
  const double vasen = std::round((W - picTausta.ScaleWidth() * 2 * 0.4) / 3);
  picEnnätykset.Move(vasen, std::round(H * 0.19), std::round(W * 0.35), std::round(H * 0.45));
  // Done at the first layout only, so a later resize does not put the opening heading back over
  // that of a continuation attempt.
  if (!asetettu_) {
    asetettu_ = true;
    lblOtsikko.Move(std::round(W * 0.08), std::round(H * 0.052), std::round(W * 0.33), std::round(H * 0.048));
    lblOtsikko.setCaption(QStringLiteral("Parhaat tulokset"));
    lblOtsikko.setAlignment(2);
    lblOtsikko.setBackStyle(0);
    lblOtsikko.setBorderStyle(0);
    lblOtsikko.setFontName(QStringLiteral("Arial"));
    // The sample has dots above and a tail below, so a size that fits it leaves room for the full
    // height of a line.
    lblOtsikko.setFontSize(mYleinen::Sovita_fonttikoko(QStringLiteral("Äy"), QStringLiteral("Arial"),
                                                       std::int32_t(lblOtsikko.Width()),
                                                       std::int32_t(lblOtsikko.Height()), 10, 50));
    lblOhje.Move(std::round(W * 0.08), std::round(H * 0.65), std::round(W * 0.33), std::round(H * 0.048));
    lblOhje.setFontName(QStringLiteral("Arial"));
    lblOhje.setBackStyle(0);
    lblOhje.setBorderStyle(0);
    lblOhje.setCaption(QStringLiteral("Kirjoita ruotsiksi ja tarkasta enter-näppäimellä."));
    lblOhje.setFontSize(mYleinen::Sovita_fonttikoko(lblOhje.Caption(), QStringLiteral("Arial"),
                                                    std::int32_t(lblOhje.Width()), std::int32_t(lblOhje.Height()), 8,
                                                    40));
    lblOhje.setAlignment(2);
    Luo_sanarivit();
  }
  // Follows the loading of the picture and the placing of the box, because the background copied
  // into the box depends on both.
  Piirrä_ennätykset();
  Muotoile_aloitusnappi();
  const float koko = mYleinen::Sovita_fonttikoko(QStringLiteral("Pisteet: "), QStringLiteral("Arial"),
                                                 std::int32_t(TW * 0.091), std::int32_t(H * 0.05), 8, 64);
  lblPisteet(0).Move(std::round(W * 0.644), std::round(H * 0.073), std::round(TW * 0.091), std::round(H * 0.047));
  lblPisteet(1).Move(std::round(W * 0.734), std::round(H * 0.073), std::round(TW * 0.069), std::round(H * 0.047));
  for (int i = 0; i <= 1; ++i) {
    lblPisteet(i).setFont({QStringLiteral("Arial"), koko, true});
    lblPisteet(i).setBorderStyle(0);
  }
  (void)TH;
}

// Places the five tiles on a regular pentagon with its point downwards, in the order right, upper
// right, upper left, left, bottom. The centres are 72 degrees apart at the distance rho from cx,
// cy.
void frmNopeuspeli::Sijoita_pallukat() {
  const double W = Width(), TH = picTausta.Height();
  // Half a tile in twips, taken from each centre to get the top left corner. At 15 twips a pixel
  // it is 15 * 86 / 2 = 645.
  const double r = std::floor(Twipsiä_pikselissä() * Ruutu / 2);
  const double cx = std::round(W * 0.72), cy = std::round(TH * 0.514), R = std::round(W * 0.11);
  const auto rad = [](double asteet) { return static_cast<float>(asteet * 3.1415 / 180); };
  // R is only the sideways distance of the outer tiles; t is how far they lie below the centre. At
  // W = 12000, R is 1320, t 429 and rho 1388, which gives the upper tiles a = 816 sideways and b =
  // 1123 upwards.
  const double t = std::round(R * std::tan(rad(18)));
  const double rho = std::round(std::sqrt(R * R + t * t));
  const double a = std::round(rho * std::cos(rad(54))), b = std::round(rho * std::sin(rad(54)));
  const double paikat[5][2] = {{cx + R - r, cy + t - r}, {cx + a - r, cy - b - r}, {cx - a - r, cy - b - r},
                               {cx - R - r, cy + t - r}, {cx - r, cy + rho - r}};
  for (int i = 0; i < np::Pallukoita; ++i) {
    platform::PictureBox& p = PicNappi(i);
    p.Move(paikat[i][0], paikat[i][1], Ruutu * Twipsiä_pikselissä(), Ruutu * Twipsiä_pikselissä());
    p.setVisible(true);
    TeePallukka(p);
    // Draws nothing while the window is not yet active; Form_Activate makes up for it.
    Piirrä_pallukka(i, 1);
  }
}

// The region is given in pixels, not twips. A control without a widget is left uncut, and the
// region is returned either way.
platform::Region frmNopeuspeli::TeePallukka(platform::PictureBox& pallukka) {
  const platform::Region alue = platform::Region::ellipse(0, 0, Ruutu, Ruutu);
  if (QWidget* w = pallukka.widget()) platform::setWidgetRegion(*w, &alue);
  return alue;
}

void frmNopeuspeli::Luo_sanarivit() {
  const double SW = picEnnätykset.ScaleWidth(), SH = picEnnätykset.ScaleHeight();
  const double m = std::round(SW * 0.02);
  // Ten rows and eleven gaps fill the height. With a box 4000 by 5000, m is 80 and h is (5000 -
  // 880) / 10 = 412, so row 3 starts at 80 * 4 + 412 * 3 = 1556.
  const double h = std::floor((SH - 11 * m) / 10);
  for (int k = 0; k <= 9; ++k) {
    const double ylä = m * (k + 1) + h * k;
    lblFinSana(k).setAutoSize(false);
    lblFinSana(k).Move(m, ylä, SW * 0.5 - 2 * m, h);
    tbEngSana(k).Move(SW / 2 + m, ylä, SW * 0.5 - 2 * m, h);
    tbEngSana(k).setToolTipText(mViestit::Hae_viesti(462));
  }
}

// The button gets its size before its text, since the largest font that fits depends on it.
void frmNopeuspeli::Muotoile_aloitusnappi() {
  const double TW = picTausta.Width(), TH = picTausta.Height();
  Näppäin& b = *btnAloita;
  b.Move(std::round(TW * 0.675), std::round(TH * 0.884), std::round(TW * 0.091), std::round(TH * 0.063));
  b.setFrameStyle(1);
  b.HaeTopKuva(mAsetukset::Kansiot.Kuvat + QStringLiteral("pin.kiz"), 2, QString(), 1);
  b.setTopPicture(true);
  b.setTopText(QStringLiteral("Aloita"));
  b.setTopTextFontSize(b.TopTextFontMax(QStringLiteral("Aloita"), 8, 60));
  b.settoptextToCenter();
  b.RefreshTopPicture();
}

// Tiles cannot be drawn before the window is active, so the first picture of them comes from here.
// During a turn this is skipped, or it would wipe out the lit tile.
void frmNopeuspeli::Form_Activate() {
  if (!Peli.Peli_käynnissä) Piirrä_pallukat(1);
}

// The timer is stopped before anything else, so no turn goes on in a closing window. The rest
// undoes the changes that Form_Load made outside this window.
void frmNopeuspeli::Form_Unload(int&) {
  tmrViive.setEnabled(false);
  PalkkiTila().Sanakirja_Enable();
  Näytä_otsikon_valinnaiset(true);
  mVxPalkkiKoodi::Otsikkoteksti = edellinen_otsikko_;
}

// --- Tiles and turns -----------------------------------------------------------

void frmNopeuspeli::Piirrä_pallukka(int pallukka, int ulkoasu) {
  // More than drawing depends on this test: look 0 also records the tile as lit and look 2 records
  // a press. Code that wants only the picture must use Piirrä_pallukat.
  if (!Aktiivinen() || !PicNappi.exists(pallukka)) return;
  platform::PictureBox& p = PicNappi(pallukka);
  // Each cell is copied without its first row and column. Tile 2 in its normal look comes from x
  // 87, y 173, 85 pixels each way.
  p.PaintPicture(PicNapit, 0, 0, p.ScaleWidth(), p.ScaleHeight(),
                 QRect(Ruutu * ulkoasu + 1, Ruutu * pallukka + 1, Ruutu - 1, Ruutu - 1));
  if (ulkoasu == 0) Peli.Sytytä(static_cast<std::int16_t>(pallukka));
  if (ulkoasu == 2) {
    // A refused press ends the turn. The method returns at once, because Kierros_päättyi has
    // redrawn the tiles and may have unloaded the window.
    if (!Peli.Paina(static_cast<std::int16_t>(pallukka))) {
      Kierros_päättyi(false);
      return;
    }
    Näytä_pisteet();
  }
  p.Refresh();
}

void frmNopeuspeli::Piirrä_pallukat(int ulkoasu) {
  for (int i = 0; i < np::Pallukoita; ++i) {
    if (!PicNappi.exists(i) || !Aktiivinen()) continue;
    // Drawn all lit at the end of a turn: a look only, nothing recorded.
    platform::PictureBox& p = PicNappi(i);
    p.PaintPicture(PicNapit, 0, 0, p.ScaleWidth(), p.ScaleHeight(),
                   QRect(Ruutu * ulkoasu + 1, Ruutu * i + 1, Ruutu - 1, Ruutu - 1));
  }
}

void frmNopeuspeli::Näytä_pisteet() { lblPisteet(1).setCaption(vb::Str(Peli.Pistesumma)); }

// Starts the first turn and, under the caption "Jatka", each later one. The sum and the number of
// words are not set here, so they carry over between turns. The turn is reset before its delay is
// read for the timer.
void frmNopeuspeli::btnAloita_Click() {
  if (Peli.Peli_käynnissä) return;
  lblOtsikko.setCaption(QStringLiteral("Parhaat tulokset"));
  lblOhje.setVisible(false);
  picEnnätykset.setVisible(true);
  Peli.Alusta_kierros();
  tmrViive.setInterval(Peli.Viive);
  // Takes away the lit look that the end of the previous turn left on the tiles. Look 1 records
  // neither a lighting nor a press.
  for (int i = 0; i < np::Pallukoita; ++i) Piirrä_pallukka(i, 1);
  tmrViive.setEnabled(true);
  Peli.Peli_käynnissä = true;
  btnAloita->setVisible(false);
  // Also hides the word rows of the previous attempt, which share the box with the results.
  Piirrä_ennätykset();
}

void frmNopeuspeli::tmrViive_Timer() {
  // A tick that arrives while another is still being handled is dropped.
  if (Ajastin_kesken) return;
  Ajastin_kesken = true;
  Peli.Valitse_seuraava();
  if (Peli.Kierros_täynnä()) {
    Kierros_päättyi(false);
  } else {
    // The old tile is put out before the number is replaced; afterwards there would be no telling
    // which one to restore.
    Piirrä_pallukka(Peli.Palava_pallukka, 1);
    Peli.Palava_pallukka = Peli.Seuraava_pallukka;
    Piirrä_pallukka(Peli.Palava_pallukka, 0);
    Refresh();
    // The delay is worked out anew at every tick and handed to the timer, so the pace can change
    // within a turn.
    Peli.Päivitä_viive();
    tmrViive.setInterval(Peli.Viive);
  }
  Ajastin_kesken = false;
}

// Serves the mouse and the letter keys. A key press has no point on the tile, and a negative X
// skips the circle test. On a tile 1290 wide the radius is 645, so a click at 100, 100 lies about
// 771 from the centre and is ignored.
void frmNopeuspeli::PicNappi_MouseDown(int Index, float X, float Y) {
  if (!Peli.Peli_käynnissä) return;
  // Only the round tile takes presses, not the corners of its square.
  if (X >= 0 && PicNappi.exists(Index)) {
    const double r = PicNappi(Index).ScaleWidth() / 2;
    if (std::hypot(X - r, Y - r) > r) return;
  }
  Piirrä_pallukka(Index, 2);
}

// Restores the normal look only while a turn runs. After a press that ended it, the tiles keep
// their closing look.
void frmNopeuspeli::PicNappi_MouseUp(int Index) {
  if (Peli.Peli_käynnissä) Piirrä_pallukka(Index, 1);
}

void frmNopeuspeli::Paina_pallukkaa(int KeyAscii) {
  // Lower case only: with Shift or Caps Lock nothing is pressed.
  if (!Peli.Peli_käynnissä || KeyAscii < 'a' || KeyAscii > 'z') return;
  const int i = Näppäimen_pallukka(KeyAscii);
  if (i >= 0) PicNappi_MouseDown(i);
}

// Releases carry key codes, which for letters are the capitals whatever the state of Shift. That
// is why the range differs from the one in Paina_pallukkaa.
void frmNopeuspeli::Vapauta_pallukka(int KeyCode) {
  if (!Peli.Peli_käynnissä || KeyCode < 'A' || KeyCode > 'Z') return;
  const int i = Näppäimen_pallukka(KeyCode);
  if (i >= 0) PicNappi_MouseUp(i);
}

// Takes one play from the current period, but only if points were scored. A period number outside
// the table is ignored, and the count is not taken below zero.
void frmNopeuspeli::Käytä_pelikerta() {
  const std::int16_t jakso = mValikkoMain::Jakson_numero(mYleinen::Nykyinen_jakso);
  auto& kerrat = mYleisetTolp::Pelikerrat;
  if (Peli.Pistesumma > 0 && jakso >= 1 && jakso < static_cast<int>(kerrat.size()) &&
      kerrat[std::size_t(jakso)] > 0)
    --kerrat[std::size_t(jakso)];
}

// Ends a turn in one of two ways: the game is over and the window closes, or a continuation
// attempt opens. The timer and the running flag go off first, so events handled below find no turn
// in progress.
void frmNopeuspeli::Kierros_päättyi(bool väärä_sana) {
  tmrViive.setEnabled(false);
  Peli.Peli_käynnissä = false;
  Piirrä_pallukat(0);
  // Tile keys still on their way from the turn's last presses are spent on
  // the tiles, which take none now, before a word box or the game-over box
  // can take the focus. A back or exit press among them ends the game
  // there: no box follows.
  platform::DoEvents();
  // The events just handled may have closed the window, and its controls must then not be touched.
  if (unloading() || platform::forms::Loaded<frmNopeuspeli>() != this) return;
  if (Peli.Peli_päättyy(väärä_sana)) {
    // The result is stored before the box is shown and the window unloaded.
    np::Lisää_ennätys(Peli.Pistesumma, QDate::currentDate());
    Ikkunan_äänet::Lopeta();
    Käytä_pelikerta();
    platform::MsgBox(QStringLiteral("Vastasit väärit. Parempi onni seuraavassa pelissä."), platform::msgbox::OkOnly,
                     QStringLiteral("Game Over"));
    platform::forms::Unload(*this);
    return;
  }
  Näytä_jatkoyritys();
  // Raised after the words are drawn, so the first attempt asks for one word, the second for two.
  // It is therefore one ahead while the answers are checked, and tbEngSana_KeyPress subtracts it
  // again.
  ++Peli.Sanamäärä;
}

// --- Continuation attempt ------------------------------------------------------

void frmNopeuspeli::Kopioi_tausta_ennätyksiin() {
  // Makes the box look transparent by painting into it the piece of the picture that lies beneath.
  // The box's position is in twips and the source in pixels: at 15 twips a pixel, a left edge of
  // 810 becomes 54.
  picEnnätykset.Cls();
  const double t = Twipsiä_pikselissä();
  picEnnätykset.PaintPicture(picTausta.Image(), 0, 0, picEnnätykset.ScaleWidth(), picEnnätykset.ScaleHeight(),
                             QRect(static_cast<int>(std::lround(picEnnätykset.Left() / t)),
                                   static_cast<int>(std::lround(picEnnätykset.Top() / t)),
                                   static_cast<int>(std::lround(picEnnätykset.Width() / t)),
                                   static_cast<int>(std::lround(picEnnätykset.Height() / t))));
  picEnnätykset.Refresh();
}

// Word i of Kysytyt_sanat belongs to label i and box i throughout. The Swedish word travels in the
// box's Tag, and the label shows the Finnish one with a hint.
void frmNopeuspeli::Näytä_jatkoyritys() {
  Kopioi_tausta_ennätyksiin();
  Kysytyt_sanat = np::Arvo_sanat(Sanalista, Peli.Sanamäärä);
  const int n = static_cast<int>(Kysytyt_sanat.size());
  for (int i = 0; i < n; ++i) {
    const PelisanaTietue& s = Kysytyt_sanat[std::size_t(i)];
    platform::Label& l = lblFinSana(i);
    l.setCaption(s.Suomeksi + lindro::mKuvasana::Muodosta_vihje(s.Ruotsiksi));
    l.setFontName(QStringLiteral("Arial"));
    l.setVisible(true);
    platform::TextBox& t = tbEngSana(i);
    t.setTag(s.Ruotsiksi);
    t.setText(QString());
    // Colours carry the state of a box: a green background means accepted, white text means
    // closed. Both are reset because an earlier attempt may have left them.
    t.setBackColor(0xFFFFFF);
    t.setForeColor(0);
    t.setEnabled(true);
    t.setFontName(QStringLiteral("Arial"));
    t.setVisible(true);
  }
  // All labels share one font size, fitted to the caption with the most characters, so the rows
  // look alike and the longest still has room.
  QString pisin;
  for (int i = 0; i < n; ++i)
    if (lblFinSana(i).Caption().size() > pisin.size()) pisin = lblFinSana(i).Caption();
  const float sanakoko = mYleinen::Sovita_fonttikoko(pisin, QStringLiteral("Arial"),
                                                     std::int32_t(std::lround(lblFinSana(0).Width() * 0.95)),
                                                     std::int32_t(lblFinSana(0).Height()), 8, 60);
  const float vastauskoko = mYleinen::Sovita_fonttikoko(QString(), QStringLiteral("Arial"), 0,
                                                        std::int32_t(tbEngSana(0).Height()), 8, 60);
  for (int i = 0; i < n; ++i) {
    lblFinSana(i).setFontSize(sanakoko);
    tbEngSana(i).setFontSize(vastauskoko);
  }
  lblOtsikko.setCaption(QStringLiteral("Jatkoyritys"));
  lblOhje.setVisible(true);
  Vastatut_sanat = 0;
  // No words to ask (no exercise could be read): the next turn may start.
  if (n == 0) {
    btnAloita->setVisible(true);
    btnAloita->setTopText(QStringLiteral("Jatka"));
    btnAloita->settoptextToCenter();
    btnAloita->RefreshTopPicture();
    return;
  }
  // The boxes must be visible by now, since Avoin_vastaus passes over hidden ones.
  Anna_kohdistus();
}

// Finds the lowest row still waiting for an answer, or null when no box is visible or all are
// accepted. Focus handling and the keyboard holder both rest on it.
platform::TextBox* frmNopeuspeli::Avoin_vastaus() {
  for (int i = 0; i <= 9; ++i)
    if (tbEngSana.exists(i) && tbEngSana(i).Visible() && tbEngSana(i).ForeColor() != 0xFFFFFF) return &tbEngSana(i);
  return nullptr;
}

// Leaves the focus alone when no answer is open, so during a turn the tiles keep the keyboard.
void frmNopeuspeli::Vastaukseen() {
  if (platform::TextBox* avoin = Avoin_vastaus()) avoin->SetFocus();
}

// With no open answer the focus goes to the records box. That box calls Vastaukseen in turn, which
// then finds nothing and does nothing, so the two do not chase each other.
void frmNopeuspeli::Anna_kohdistus() {
  if (platform::TextBox* avoin = Avoin_vastaus()) avoin->SetFocus();
  else picEnnätykset.SetFocus();
}

// Enter checks every filled box, not just the one with the cursor. If row 0 is right, row 1 wrong
// and row 2 empty, row 0 earns its points and the turn then ends as failed.
void frmNopeuspeli::tbEngSana_KeyPress(int, int& KeyAscii) {
  Paina_pallukkaa(KeyAscii);
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  const int n = static_cast<int>(Kysytyt_sanat.size());
  bool väärä = false;
  for (int i = 0; i < n; ++i) {
    platform::TextBox& t = tbEngSana(i);
    // Accepted answers are not scored twice, and an empty box counts as not yet answered rather
    // than wrong.
    if (t.BackColor() == 0x8000 || vb::Trim(t.Text()).isEmpty()) continue;
    if (!np::Oikea_vastaus(t.Tag(), t.Text())) {
      väärä = true;
      continue;
    }
    Ikkunan_äänet::Soita_ääni(Kysytyt_sanat[std::size_t(i)].Ääni, 1);
    // The count was raised when the words were shown, so one less is the number asked for in this
    // attempt.
    Peli.Lisää_pisteet(static_cast<std::int16_t>(Peli.Sanamäärä - 1));
    Näytä_pisteet();
    // The colours are changed before the focus moves, or Avoin_vastaus would return this same box.
    t.setBackColor(0x8000);
    t.setForeColor(0xFFFFFF);
    Anna_kohdistus();
    // Counts accepted answers over several presses of Enter. The button for the next turn returns
    // only when all words are right.
    if (++Vastatut_sanat == n) {
      Vastatut_sanat = 0;
      btnAloita->setVisible(true);
      btnAloita->setTopText(QStringLiteral("Jatka"));
      btnAloita->settoptextToCenter();
      btnAloita->setEnabled(true);
      btnAloita->RefreshTopPicture();
    }
  }
  // Waits until the loop is over, because it may close the window whose boxes the loop reads.
  if (väärä) Kierros_päättyi(true);
}

// --- Best results --------------------------------------------------------------

void frmNopeuspeli::Piirrä_ennätykset() {
  // The results and the word rows use the same box, so the rows are hidden before the list is
  // drawn.
  for (int i = 0; i <= 9; ++i) {
    lblFinSana(i).setVisible(false);
    tbEngSana(i).setVisible(false);
  }
  Kopioi_tausta_ennätyksiin();
  const double SW = picEnnätykset.ScaleWidth(), SH = picEnnätykset.ScaleHeight();
  picEnnätykset.setFont({QStringLiteral("Arial"), 10, true});
  picEnnätykset.setFontSize(mYleinen::Sovita_fonttikoko(QStringLiteral("Äy"), QStringLiteral("Arial"),
                                                        std::int32_t(SW), std::int32_t(SH * 0.1), 5, 60, 0, true));
  const QString nimi = mYleisetTolp::Oppilastulokset.Nimi;
  // The name "Oletus" is not printed; the space above the list then stays empty.
  if (nimi != QStringLiteral("Oletus")) {
    picEnnätykset.setCurrentX(std::round(SW / 20));
    picEnnätykset.setCurrentY(std::round(SH * 0.05));
    picEnnätykset.Print(nimi);
  }
  picEnnätykset.setFontSize(mYleinen::Sovita_fonttikoko(QStringLiteral("Äy"), QStringLiteral("Arial"),
                                                        std::int32_t(SW), std::int32_t(SH * 0.075), 5, 60, 0, true));
  const double m = std::round(SW * 0.05);
  // The list takes the lower 85 percent of the box. In a box 4000 by 5000, m is 200 and h is (4250
  // - 2200) / 10 = 205, so place 3 is printed at 750 + 600 + 410 = 1760.
  const double h = std::floor((SH * 0.85 - 11 * m) / 10);
  for (int p = 1; p <= 10; ++p) {
    const EnnätysTietue& e = np::Nopeuspelin_parhaat[std::size_t(p)];
    // An unused place is left blank; the position comes from p, so the others do not move up.
    if (e.Pisteet < 1) continue;
    picEnnätykset.setCurrentX(m);
    picEnnätykset.setCurrentY(std::round(SH * 0.15 + m * p + h * (p - 1)));
    picEnnätykset.Print(np::Ennätysrivi(e));
  }
  picEnnätykset.Refresh();
}

// --- Leaving -------------------------------------------------------------------

void frmNopeuspeli::ppPalaa() {
  // Stopping the timer and the turn first keeps a late tick from lighting a tile while the window
  // closes. Leaving in this way also uses up a play if points were scored.
  tmrViive.setEnabled(false);
  Peli.Peli_käynnissä = false;
  Piirrä_pallukat(0);
  Käytä_pelikerta();
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  platform::forms::Unload(*this);
}

}  // namespace lindro
