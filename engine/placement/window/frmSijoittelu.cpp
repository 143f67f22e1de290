// The placement window's frame: design, load, scaling and backgrounds, the
// band lines, Enter, the row pictures and the popup items.
#include "engine/placement/window/frmSijoittelu.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/Sijoittelusivu.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/toolbar/forms/mKuvaKäsittely.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <QPainter>
#include <cmath>


namespace {

constexpr int Enter = 13;
constexpr std::int32_t Sivun_väri = 0xC0E0FF;

// Must round like the page builder's function of the same name, or redrawn band lines would miss
// the first ones by a twip.
double Pyöristä(double x) { return std::nearbyint(x); }

// The pointer picture at a drop target: a small upward arrow.
QImage Osoitinkuva() {
  QImage kuva(32, 32, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared before painting; the area around the arrow
  // then stays see-through.
  kuva.fill(Qt::transparent);
  QPainter p(&kuva);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(200, 0, 0));
  p.setPen(Qt::NoPen);
  const QPointF kärki[] = {{16, 2}, {30, 18}, {21, 18}, {21, 30}, {11, 30}, {11, 18}, {2, 18}};
  p.drawPolygon(kärki, 7);
  return kuva;
}

}  // namespace

// The page controls are children of picPohja and move with it, so picPohja has to be declared
// before them. The menu members are references to the items that Add returns, so mnuPOPUP_Sana
// must likewise come first.
frmSijoittelu::frmSijoittelu()
    : Palkkilomake(QStringLiteral("frmSijoittelu")),
      picTausta1(*this),
      PicTausta2(*this),
      vslSijainti(*this),
      picPohja(*this),
      picPikkuPohja(picPohja),
      picPikku(picPohja),
      lbl_Ohje(picPohja),
      lblSana(picPohja),
      kohtaosoitin(picPohja),
      Osoitin(picPohja),
      mnuPOPUP_Sana(QStringLiteral("Sana")),
      mnuPOPUP_Sana_Kuuntele(mnuPOPUP_Sana.Add(QStringLiteral("&Kuuntele sana(t)"))),
      mnuPOPUP_Lause_Kuuntele(mnuPOPUP_Sana.Add(QStringLiteral("Kuuntele &lause"))),
      mnuPOPUP_Sana_Sanakirja(mnuPOPUP_Sana.Add(QStringLiteral("&Sanakirja"))),
      mnuPOPUP_Sana_Koppiaiheet(mnuPOPUP_Sana.Add(QStringLiteral("Kieli&oppiaiheet"))),
      mnuPOPUP_Sana_Apunäyttö(mnuPOPUP_Sana.Add(QStringLiteral("&Apunäyttö"))) {
  Rakenna_näkymä();
  Kytke_tapahtumat();
  Kytke_valikot();
  // This default passes every event on with penalties switched on; it is a plain member, so it can
  // be replaced once the window has been constructed.
  Pisteytä = [](std::int16_t kohta, std::int16_t tapahtuma, float paino) {
    bool sakotetaan = true;
    mPisteytys::Päivitä_pisteet(kohta, tapahtuma, sakotetaan, paino);
  };
}

frmSijoittelu::~frmSijoittelu() {
  // Cleared only when it still points here, so that destroying an old window does not detach a
  // newer one.
  if (mSijoittelu::Lomake == this) mSijoittelu::Lomake = nullptr;
}

void frmSijoittelu::Rakenna_näkymä() {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  // Lets the form see Enter before the control that has the focus.
  setKeyPreview(true);
  setShowInTaskbar(false);
  for (platform::PictureBox* p : {&picTausta1, &PicTausta2, &picPohja}) {
    p->setBackColor(Sivun_väri);
    p->setBorderStyle(0);
    p->setScaleMode(platform::scale::Twips);
  }
  picTausta1.setName(QStringLiteral("picTausta1"));
  PicTausta2.setName(QStringLiteral("PicTausta2"));
  // The two backgrounds are never shown themselves; they are drawn and kept as picture sources.
  picTausta1.setVisible(false);
  PicTausta2.setVisible(false);
  picTausta1.setAutoRedraw(true);
  PicTausta2.setAutoRedraw(true);
  picPohja.setName(QStringLiteral("picPohja"));
  vslSijainti.setName(QStringLiteral("vslSijainti"));
  vslSijainti.setMin(0);
  vslSijainti.setMax(100);
  vslSijainti.setSmallChange(2);
  vslSijainti.setLargeChange(10);

  // Element 0 of each array is a hidden model. The page builder loads the real controls from index
  // 1, and Poista_kontrollit leaves the models alone.
  platform::PictureBox& kehys = picPikkuPohja.Add(0);
  kehys.setBackColor(0xFFFFFF);
  kehys.setBorderStyle(0);
  kehys.setVisible(false);
  platform::PictureBox& kuva = picPikku.Add(0);
  kuva.setBackColor(0xFFFFFF);
  kuva.setBorderStyle(0);
  kuva.setScaleMode(platform::scale::Twips);
  kuva.setVisible(false);
  platform::Label& ohje = lbl_Ohje.Add(0);
  ohje.setCaption(QStringLiteral("Ohje"));
  ohje.setAutoSize(true);
  ohje.setBackStyle(0);
  ohje.setForeColor(0xFF0000);
  ohje.setFont({QStringLiteral("Arial"), 12, true, false, false, false});
  ohje.setVisible(false);
  platform::Label& sana = lblSana.Add(0);
  sana.setCaption(QStringLiteral("Label1"));
  sana.setAutoSize(true);
  sana.setBackStyle(0);
  sana.setFont({QStringLiteral("Arial"), 16});
  sana.setVisible(false);
  kohtaosoitin.setName(QStringLiteral("kohtaosoitin"));
  kohtaosoitin.setVisible(false);
  Osoitin.setName(QStringLiteral("Osoitin"));
  // The drawing is 32 pixels square, while the page builder sizes this control from the row
  // height, so it has to stretch.
  Osoitin.setStretch(true);
  Osoitin.setPicture(Osoitinkuva());
  Osoitin.setVisible(false);
}

// An array handler receives the label's index, so these connections made once also serve labels
// loaded later. The lambdas hold this, and the controls are members, so neither outlives the
// other.
void frmSijoittelu::Kytke_tapahtumat() {
  lblSana.MouseDown = [this](int i, int b, int s, float x, float y) { lblSana_MouseDown(i, b, s, x, y); };
  lblSana.MouseMove = [this](int i, int b, int s, float x, float y) { lblSana_MouseMove(i, b, s, x, y); };
  lblSana.MouseUp = [this](int i, int b, int s, float x, float y) { lblSana_MouseUp(i, b, s, x, y); };
  lblSana.DragOver = [this](int i, platform::Control& c, float x, float y, int t) { lblSana_DragOver(i, c, x, y, t); };
  lblSana.DragDrop = [this](int i, platform::Control& c, float x, float y) { lblSana_DragDrop(i, c, x, y); };
  picPikku.MouseDown = [this](int i, int b, int s, float x, float y) { picPikku_MouseDown(i, b, s, x, y); };
  picPohja.DragDrop = [this](platform::Control& c, float x, float y) { picPohja_DragDrop(c, x, y); };
  picPohja.DragOver = [this](platform::Control& c, float x, float y, int t) { picPohja_DragOver(c, x, y, t); };
  picPohja.MouseDown = [this](int b, int s, float x, float y) { picPohja_MouseDown(b, s, x, y); };
  picPohja.MouseMove = [this](int b, int s, float x, float y) { picPohja_MouseMove(b, s, x, y); };
  vslSijainti.Change = [this] { vslSijainti_Change(); };
}

void frmSijoittelu::Kytke_valikot() {
  mnuPOPUP_Sana_Koppiaiheet.Add(QStringLiteral("koppi1"));
  mnuPOPUP_Lause_Kuuntele.Click = [this] { ppKuuntelu(); };
  mnuPOPUP_Sana_Kuuntele.Click = [this] { kuuntele_ekakerran_tehtäväkohdan_sanat(true); };
  mnuPOPUP_Sana_Sanakirja.Click = [this] { ppSanakirja(); };
  mnuPOPUP_Sana_Apunäyttö.Click = [this] { ppApunäyttö(); };
  mnuPOPUP_Sana_Koppiaiheet.ItemClick = [this](int i) {
    // The item's Tag is sent, not its caption, so whoever fills this submenu must put the topic in
    // the Tag.
    mSendMessage::Lähetä_komento(6, Name(), mnuPOPUP_Sana_Koppiaiheet.item(i).Tag);
  };
  Kielioppiaiheet.Tehtävän_aihe_valittu = [this](const QString& aihe) { mSendMessage::Lähetä_komento(6, Name(), aihe); };
  Kielioppiaiheet.Kohdan_aihe_valittu = [this](const QString& aihe) { mSendMessage::Lähetä_komento(6, Name(), aihe); };
  Kielioppiaiheet.Sisällysluettelo_valittu = [this] { mSendMessage::Lähetä_komento(16, Name(), QString()); };
}

// The order matters: scaling gives picPohja its width, from which the page builder takes all its
// measures, and Randomize comes before the shuffle. The first row is made current only after the
// rows exist.
void frmSijoittelu::Form_Load() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  Oikeita = 0;
  Vääriä = 0;
  Vedettävä_lappu = 0;
  Raahaus_käynnissä = 0;
  mSijoittelu::Vaihto_käynnissä = 0;
  platform::vb::Randomize();
  odotus.Vaihda(33, QStringLiteral("-1"));
  Skaalaa_näyttö();
  odotus.Vaihda(66, QStringLiteral("-1"));
  mSijoittelu::Alusta_sijoittelu();
  odotus.Vaihda(99, QStringLiteral("-1"));
  odotus.Vaihda(100, QStringLiteral("-1"));
  odotus.Sulje(1);
  // A set that cannot make a page says why instead of showing an empty one.
  if (!mSijoittelu::Latausvirhe.isEmpty())
    platform::MsgBox(QStringLiteral("Harjoitusta ei voitu avata.\n") + mSijoittelu::Latausvirhe,
                     platform::msgbox::Exclamation, QStringLiteral("Ilmoitus"));
  Nykyinen_kohta = 1;
  Pakota_kohtaosoitin = true;
  Siirrä_kohtaosoitin(false);
  AsetaINFO();
}

void frmSijoittelu::Skaalaa_näyttö() {
  makeFullScreen();
  Move(0, 0, platform::Screen::Width(), platform::Screen::Height());
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  const double yläraja = picCaptionBar.Top() + picCaptionBar.Height();
  const double palkki = picPalkki.Height();
  // A scroll bar that has no width yet is given 17 pixels.
  const double leveys = vslSijainti.Width() > 0 ? vslSijainti.Width() : 17 * platform::TwipsPerPixelX();
  // With a 15000-twip window and a 255-twip bar, the page is 14645 wide and the bar runs from
  // 14695 to 14950. The height of 32000 is provisional: the page builder sets it anew for each
  // row.
  picPohja.Move(0, yläraja, Width() - leveys - 100, 32000);
  vslSijainti.Move(picPohja.Width() + 50, yläraja, leveys, Height() - yläraja - palkki);
  for (platform::PictureBox* p : {&picTausta1, &PicTausta2})
    p->Move(picPohja.Left(), picPohja.Top(), picPohja.Width(), vslSijainti.Height() + 100);
  // Keeps what is drawn on the page, so the band lines survive being covered.
  picPohja.setAutoRedraw(true);
  picPohja.setPicture(QImage());
  picPohja.Cls();
  Lataa_taustat();
  // The palette is remembered here and put back in Form_Unload, so colour changes made while the
  // window is open end with it.
  Tallennetut_värit = mAsetukset::Värisarja;
}

void frmSijoittelu::Lataa_taustat() {
  platform::vb::Randomize();
  // Rnd is below 1, so this gives 1 to 10: 0.05 gives 1 and 0.95 gives 10.
  Taustakuvan_numero = static_cast<std::int16_t>(std::floor(platform::vb::Rnd() * 10) + 1);
  mKuvaPaketti::Lataa_kuva_paketista(picTausta1, mMain::Paketit.Teemapaketti, Taustakuvan_numero, QString(), 1);
  PicTausta2.setPicture(picTausta1.Picture());
  // The second shading acts on the first: the band behind the pointer is a
  // shade off the page's own background.
  const bool vaalea = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vaalennetut_taustat == 1;
  // The first step is 0.7 in light mode and -0.4 otherwise; the second has the opposite sign, -0.2
  // or 0.2. Each shading must be drawn before the next one is applied.
  mKuvaKäsittely::Sävytä_alue(0, 1.0f, vaalea ? 0.7f : -0.4f, 0);
  mKuvaKäsittely::Piirrä_kuva(picTausta1);
  mKuvaKäsittely::Sävytä_alue(0, 1.0f, vaalea ? -0.2f : 0.2f, 0);
  mKuvaKäsittely::Piirrä_kuva(PicTausta2);
}

// Redraws the band lines from the pictures' positions, because the row tops are not stored. The
// builder puts a picture D below its band's top, so Top - D is the upper line and adding R gives
// the lower. For W = 10000 and a picture at 500, the lines lie at 300 and 1700, from x 200 to
// 9900. The factors must stay equal to those in Mitat.
void frmSijoittelu::piirrä_taustakuva() {
  const double W = picPohja.Width();
  const double M = Pyöristä(0.02 * W), P = Pyöristä(0.1 * W), D = Pyöristä(0.2 * P), R = Pyöristä(1.4 * P);
  const double x1 = M, x2 = P + M + Pyöristä(0.02 * W) + Pyöristä(0.85 * W);
  const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
  const auto viiva = [&](double y) {
    picPohja.Line(x1, y, x2, y, 0);
    picPohja.Line(x1 + tx, y + ty, x2 + tx, y + ty, 0xC0C0C0);
  };
  // Starts at 1 to pass over the hidden model, and skips indexes whose picture has been unloaded.
  for (int L = 1; L < picPikku.Count(); ++L) {
    if (!picPikku.exists(L)) continue;
    if (L == 1) viiva(picPikku(1).Top() - D);
    viiva(picPikku(L).Top() - D + R);
  }
}

// Only the bars follow a new size; the page keeps the layout it was built with.
void frmSijoittelu::Form_Resize() {
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
}

void frmSijoittelu::Form_Unload(int&) {
  mAsetukset::Värisarja = Tallennetut_värit;
  // Done at unload as well as in the destructor, since the object can live on until unloaded forms
  // are collected; callbacks that test Lomake stop at once.
  if (mSijoittelu::Lomake == this) mSijoittelu::Lomake = nullptr;
}

void frmSijoittelu::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode != Enter) return;
  // The sub-kind is asked at each key press, so the check follows the set that is loaded now, also
  // after a change of exercise.
  if (mSijoittelu::Sanasijoittelu())
    tarkasta_sanasijoittelu();
  else
    tarkasta_lausesijoittelu();
}

void frmSijoittelu::picPikku_MouseDown(int Index, int Button, int, float, float) {
  // Pictures are loaded one per row from 1, so the index is the row number. Any button makes the
  // row current, and this happens before button 2 opens the popup.
  Nykyinen_kohta = static_cast<std::int16_t>(Index);
  Siirrä_kohtaosoitin(false);
  if (Button != 2) return;
  Näytä_sanavalikko(Index);
}
