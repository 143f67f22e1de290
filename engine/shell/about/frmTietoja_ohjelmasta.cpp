/*
 * Shows the about box on two backgrounds of equal size: button faces at rest are cut from
 * PicTausta, the pressed close button and the chosen tab from PicTausta2. Loading fetches both
 * pictures, then reads and deciphers the page texts, and only after that draws the buttons and
 * picks the first tab. If a text cannot be read, the load unloads the window itself, so a caller
 * must check that it is still loaded before showing it. The window and its backgrounds are placed
 * in twips, while everything lying on a background is placed in pixels.
 */
#include "engine/shell/about/frmTietoja_ohjelmasta.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/Pakettihakemisto.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/cipher/textcipher.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace {

// The tab buttons' places in twips, and the close button's.
constexpr double Napit[4][4] = {{90, 360, 1800, 495}, {1920, 360, 1815, 495}, {3795, 360, 1200, 495}, {5040, 360, 1020, 495}};

// The background counts in pixels: a control on it is placed by its twips.
template <typename Ohjain>
void Sijoita(Ohjain& ohjain, double vasen, double ylä, double leveys, double korkeus) {
  ohjain.Move(platform::pixelsFromTwipsX(vasen), platform::pixelsFromTwipsY(ylä), platform::pixelsFromTwipsX(leveys),
              platform::pixelsFromTwipsY(korkeus));
}

// Without a border the drawing area covers the whole control, and the pixel scale gives Piirrä the
// button's size in the same unit as the background bitmap it cuts from.
void Kuvaruutu(platform::PictureBox& ruutu) {
  ruutu.setBorderStyle(0);
  ruutu.setScaleMode(platform::scale::Pixels);
  ruutu.setAutoRedraw(true);
  ruutu.setTabStop(false);
}

}  // namespace

frmTietoja_ohjelmasta::frmTietoja_ohjelmasta()
    : Form(QStringLiteral("frmTietoja_ohjelmasta")),
      PicTausta(*this),
      PicTausta2(*this),
      PicNappi(PicTausta),
      PicExit(static_cast<platform::Visual&>(PicTausta)),
      TX(PicTausta),
      PicTX(static_cast<platform::Visual&>(PicTausta)) {
  setCaption(QStringLiteral("Tietoja ohjelmasta"));
  setBorderStyle(platform::border::None);
  setKeyPreview(true);
  setShowInTaskbar(false);
  setBackColor(0x00FFC0C0);
  Move(0, 0, 7200, 5385);
  centreOnScreen();
  for (platform::PictureBox* ruutu : {&PicTausta, &PicTausta2, &PicExit, &PicTX}) Kuvaruutu(*ruutu);
  PicTausta.setName(QStringLiteral("PicTausta"));
  PicTausta.Move(0, 0, 7200, 5400);
  PicTausta2.setName(QStringLiteral("PicTausta2"));
  PicTausta2.Move(0, 0, 7200, 5400);
  // Stays hidden: it only serves as the source that Piirrä copies highlighted faces from.
  PicTausta2.setVisible(false);
  for (int i = 0; i < 4; ++i) {
    platform::PictureBox& nappi = PicNappi.Add(i);
    Kuvaruutu(nappi);
    nappi.setName(QStringLiteral("PicNappi"));
    Sijoita(nappi, Napit[i][0], Napit[i][1], Napit[i][2], Napit[i][3]);
  }
  PicExit.setName(QStringLiteral("PicExit"));
  Sijoita(PicExit, 6765, 0, 375, 330);
  // Only page 0 exists from the start; Hae_tekstit adds pages 1 to 3 during the load. The place
  // given here is provisional, as Form_Resize lays out every page.
  platform::RichTextControl& sivu = TX.Add(0);
  sivu.setName(QStringLiteral("TX"));
  Sijoita(sivu, 120, 960, 1455, 975);
  sivu.setEditMode(2);
  PicTX.setName(QStringLiteral("PicTX"));
  Sijoita(PicTX, 5400, 960, 1695, 1215);
  PicTX.setVisible(false);

  PicNappi.MouseDown = [this](int i, int, int, float, float) { Valitse(i); };
  // Pressing only changes the face. The decision to close falls at the release, where Sulje checks
  // whether the pointer is still on the button.
  PicExit.MouseDown = [this](int, int, float, float) { Piirrä(PicExit, PicTausta2); };
  PicExit.MouseUp = [this](int, int, float X, float Y) { Sulje(X, Y); };
  PicTausta.MouseDown = [this](int Button, int, float X, float Y) {
    if (Button == 1) tartunta_ = QPoint(static_cast<int>(std::lround(X)), static_cast<int>(std::lround(Y)));
  };
  PicTausta.MouseMove = [this](int Button, int, float X, float Y) {
    // A grab point below 1 in either direction means no drag: that covers the initial (0, 0), the
    // (-1, -1) set at the release, and a press on the topmost row or leftmost column. The grab
    // point stays fixed during the drag, because the background moves along with the window and X
    // and Y are measured from it again each time.
    if (Button == 1 && tartunta_.x() >= 1 && tartunta_.y() >= 1)
      Tutki_formin_sijainti(*this, X, Y, static_cast<float>(tartunta_.x()), static_cast<float>(tartunta_.y()));
  };
  PicTausta.MouseUp = [this](int, int, float, float) { tartunta_ = QPoint(-1, -1); };
}

QString frmTietoja_ohjelmasta::Sivun_tiedosto(int sivu) {
  switch (sivu) {
    case 0: return QStringLiteral("yhtiedot.sal");
    case 1: return QStringLiteral("lisehdot.sal");
    default: break;
  }
  // Lower case makes the choice independent of how the setting is written: "Ruotsi" gives
  // tekswer.sal, or teklinr.sal in Lindro. Only Swedish and English differ by product.
  const QString kieli = platform::vb::LCase(mAsetukset::Tuotevakiot.Kohdekieli);
  const bool lindro = mTuote::On_lindro();
  if (sivu == 3) {
    if (kieli == QStringLiteral("ranska")) return QStringLiteral("tekfrar.sal");
    if (kieli == QStringLiteral("ruotsi")) return lindro ? QStringLiteral("teklinr.sal") : QStringLiteral("tekswer.sal");
    if (kieli == QStringLiteral("englanti")) return lindro ? QStringLiteral("tekqovr.sal") : QStringLiteral("tekengr.sal");
    if (kieli == QStringLiteral("saksa")) return QStringLiteral("tekgerr.sal");
  }
  // Another language repeats page 2's entry.
  return QStringLiteral("kuvasto.sal");
}

// Has to run before any button is drawn, since the buttons have no pictures of their own.
void frmTietoja_ohjelmasta::Hae_kuvat() {
  const QString& paketti = mMain::Paketit.Tietoja;
  mKuvaPaketti::Lataa_kuva_paketista(PicTausta, paketti, 0, QStringLiteral("tietoja_a.jpg"), mKuvaPaketti::tila::Jpeg);
  mKuvaPaketti::Lataa_kuva_paketista(PicTausta2, paketti, 0, QStringLiteral("tietoja_b.jpg"), mKuvaPaketti::tila::Jpeg);
}

QString frmTietoja_ohjelmasta::Lue_tiedosto_paketista(std::int16_t numero, const QString& nimi, const QString& paketti,
                                                      bool) {
  QString polku = paketti.isEmpty() ? mMain::Paketit.Tietoja : paketti;
  if (polku.isEmpty() || !mYleinen::Onko_olemassa(polku, 1)) return {};
  const auto hakemisto = mKuvaPaketti::Hae_hakemisto(polku);
  if (!hakemisto) return {};
  // The name takes precedence; numero is used when no name is given or the directory does not hold
  // it.
  int paikka = numero;
  if (!nimi.isEmpty()) {
    const std::int32_t löytö = mKuvaPaketti::Etsi_nimellä(*hakemisto, nimi, false);
    if (löytö >= 0) paikka = löytö;
  }
  // The entry exactly: a byte of the next entry would spoil the text.
  const auto tavut = mKuvaPaketti::Lue_kohta(*hakemisto, paikka);
  return tavut ? platform::fromCp1252(*tavut) : QString();
}

void frmTietoja_ohjelmasta::TX_asetukset() {
  TX.forEach([](int, platform::RichTextControl& sivu) {
    sivu.document().setPageLayout({.width = 6804, .height = 16839.9, .left = 283.5, .top = 283.5, .right = 283.5, .bottom = 850.5});
    sivu.setEditMode(2);
  });
}

// Reads every page or reports false at the first entry that cannot be read. Both outcomes pass
// through the end of the function, so the wait window is always hidden again.
bool frmTietoja_ohjelmasta::Hae_tekstit() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.setMin(0);
  odotus.setMax(100);
  odotus.setArvo(0);
  odotus.setKehote(QStringLiteral("Odota hetki..."));
  odotus.setSelite(QStringLiteral("Luetaan tiedot"));
  odotus.Näytä();
  platform::DoEvents();
  // Pages stay loaded with the window, so they are added only once. The bar gains 10 for each of
  // the three new pages and 10 for each of the four read, reaching 70 before it is set to 100.
  if (TX.Count() <= 2) {
    for (int i = 1; i <= 3; ++i) {
      odotus.setArvo(static_cast<std::int16_t>(odotus.arvo() + 10));
      if (!TX.exists(i)) TX.Load(i);
    }
  }
  // Must follow the loading of the pages, so that the new ones get the page layout and edit mode
  // too.
  TX_asetukset();
  bool kaikki = true;
  for (int i = 1; i <= TX.Count(); ++i) {
    odotus.setArvo(static_cast<std::int16_t>(odotus.arvo() + 10));
    const QString nimi = Sivun_tiedosto(i - 1);
    QString teksti;
    for (int kerta = 0; kerta < 50 && teksti.isEmpty(); ++kerta) {
      const QString sisältö = Lue_tiedosto_paketista(0, nimi, QString());
      if (sisältö.isEmpty()) {
        kaikki = false;
        break;
      }
      // The entry came back as cp1252 text; it is turned into bytes again because the deciphering
      // works on those.
      teksti = platform::decipherText(platform::toCp1252(sisältö));
    }
    if (!kaikki) break;
    // An entry that was read but deciphers to nothing leaves its page untouched and does not count
    // as a failure.
    if (teksti.isEmpty()) continue;
    platform::RichTextControl& sivu = TX(i - 1);
    sivu.document().load(teksti, platform::TextFormat::Rich);
    sivu.setVisible(false);
  }
  odotus.setArvo(100);
  TX(0).setVisible(true);
  TX(0).ZOrder(0);
  odotus.setNäkyvissä(false);
  return kaikki;
}

void frmTietoja_ohjelmasta::Piirrä(platform::PictureBox& painike, const platform::PictureBox& tausta) {
  // The button's place on the background is also the place of its face in the picture. At 15 twips
  // to the pixel the close button, at 6765 twips and 375 by 330 in size, takes the 25 by 22 pixels
  // starting at (451, 0).
  const QRect alue(static_cast<int>(painike.Left()), static_cast<int>(painike.Top()),
                   static_cast<int>(painike.ScaleWidth()), static_cast<int>(painike.ScaleHeight()));
  painike.setPicture(const_cast<platform::PictureBox&>(tausta).bitmap().copy(alue));
  painike.Refresh();
}

void frmTietoja_ohjelmasta::Piirrä_painikkeet() {
  for (int i = 0; i < 4; ++i) Piirrä(PicNappi(i), PicTausta);
  Piirrä(PicExit, PicTausta);
}

void frmTietoja_ohjelmasta::Valitse(int indeksi) {
  if (!PicNappi.exists(indeksi)) return;
  // The old tab goes back to rest before the new one is highlighted; in the other order, choosing
  // the current tab again would leave it unlit.
  Piirrä(PicNappi(valittu_), PicTausta);
  Piirrä(PicNappi(indeksi), PicTausta2);
  valittu_ = indeksi;
  if (TX.exists(indeksi)) {
    TX(indeksi).setVisible(true);
    // Earlier pages are not hidden, so the chosen one has to be raised above them.
    TX(indeksi).ZOrder(0);
  }
  PicTX.setVisible(false);
  PicTX.ZOrder(0);
}

// The point is in the close button's own pixels. A release outside it only restores the face; the
// keys and a close from the desktop pass (0, 0), which always lies inside.
void frmTietoja_ohjelmasta::Sulje(float x, float y) {
  Piirrä(PicExit, PicTausta);
  if (x >= 0 && x <= PicExit.ScaleWidth() && y >= 0 && y <= PicExit.ScaleHeight()) Hide();
}

void frmTietoja_ohjelmasta::Form_Load() {
  mYleinen::Aseta_osoitin(11);
  Hae_kuvat();
  if (!Hae_tekstit()) {
    Sulje(0, 0);
    mYleinen::Aseta_osoitin(0);
    // Hiding alone would leave a window without texts loaded, and a later showing would find it
    // that way.
    platform::forms::Unload(*this);
    return;
  }
  Piirrä_painikkeet();
  Valitse(0);
  mYleinen::Aseta_osoitin(0);
}

void frmTietoja_ohjelmasta::Form_Activate() { mYleinen::Aseta_osoitin(0); }

void frmTietoja_ohjelmasta::Form_Resize() {
  PicTX.setVisible(false);
  // On the background, in pixels.
  const double vasen = 10;
  // At 15 twips to the pixel the tabs end at 24 + 33 = 57. A window of 7200 by 5385 twips is 480
  // by 359 pixels, so the page gets 460 by 289: a margin of 10 on both sides and 13 below.
  const double ylä = PicNappi(0).Top() + PicNappi(0).Height();
  const double leveys = std::max(0.0, platform::pixelsFromTwipsX(Width()) - 20.0);
  const double korkeus = std::max(0.0, platform::pixelsFromTwipsY(Height()) - 70.0);
  TX.forEach([&](int, platform::RichTextControl& sivu) {
    sivu.Move(vasen, ylä, leveys, korkeus);
    sivu.setZoom(100);
  });
  PicTausta.Move(0, 0, Width(), Height());
  PicTausta2.Move(0, 0, Width(), Height());
}

void frmTietoja_ohjelmasta::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13 || KeyAscii == 32 || KeyAscii == 27) Sulje(0, 0);
}

// Moves the window by the pointer's distance from the grab point and stops it at the screen's
// edges. At an edge the position is set outright and the offset zeroed, so that the final sum does
// not add it again. On a screen 15000 wide, a window 7200 wide at 1000 with an offset of 7000
// would end at 15200, so it is put at 7800. The top and left checks come last: a window larger
// than the screen keeps its top left corner visible.
void frmTietoja_ohjelmasta::Tutki_formin_sijainti(platform::Form& ikkuna, float x, float y, float tartunta_x,
                                                  float tartunta_y) {
  // The offsets are pixels of the background; the window moves in twips.
  double dx = platform::twipsFromPixelsX(x - tartunta_x), dy = platform::twipsFromPixelsY(y - tartunta_y);
  double vasen = ikkuna.Left(), ylä = ikkuna.Top();
  const double leveys = ikkuna.Width(), korkeus = ikkuna.Height();
  const double näyttö_l = platform::Screen::Width(), näyttö_k = platform::Screen::Height();
  if (dy + ylä + korkeus > näyttö_k) {
    ylä = näyttö_k - korkeus;
    dy = 0;
  }
  if (dy + ylä < 0) {
    ylä = 0;
    dy = 0;
  }
  if (dx + vasen + leveys > näyttö_l) {
    vasen = näyttö_l - leveys;
    dx = 0;
  }
  if (dx + vasen < 0) {
    vasen = 0;
    dx = 0;
  }
  ikkuna.Move(vasen + dx, ylä + dy);
}
