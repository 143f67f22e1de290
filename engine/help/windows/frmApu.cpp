/*
 * Shows a read-only page with a separate scroll bar and fits text, bar, background and zoom to the
 * window's size. The constructor places the controls and connects their events, Form_Load fits
 * them to the screen, and Form_Resize fits them again after a size change; Lindro keeps the layout
 * made at load and only redraws its frame. Outside Lindro both routines hold koonmuutos_ while
 * they change the size, so that Form_Resize does not run inside itself. Link clicks are decided
 * and carried out by Apulinkit.
 */
#include "engine/help/windows/frmApu.h"

#include "engine/help/windows/Apulinkit.h"
#include "engine/help/windows/Sulkupainike.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/mMain.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"

#include <algorithm>
#include <cmath>

namespace {

using mYleisetTolp::Ohita_virhe;


constexpr double Palkin_leveys = 255;

}  // namespace

frmApu::frmApu()
    : Form(QStringLiteral("frmApu")),
      TXapunäyttö(*this),
      VScroll1(*this),
      NappiKello(*this),
      im_poistu(*this),
      IM_TAUSTA(*this),
      PicKuva(*this) {
  setCaption(mTuote::On_lindro() ? QStringLiteral(" Apunäyttö") : QStringLiteral("Apunäyttö"));
  // Lindro lays its window out once, at its load: the pupil cannot size it.
  setBorderStyle(mTuote::On_lindro() ? platform::border::FixedToolWindow : platform::border::SizableToolWindow);
  setShowInTaskbar(false);
  Move(0, 0, 9000, 6000);
  TXapunäyttö.setName(QStringLiteral("TXapunäyttö"));
  TXapunäyttö.Move(0, 0, 8700, 5000);
  TXapunäyttö.setEditMode(2);
  VScroll1.setName(QStringLiteral("VScroll1"));
  VScroll1.Move(8700, 0, Palkin_leveys, 5000);
  NappiKello.setInterval(50);
  NappiKello.setEnabled(false);
  Sulkupainike::Aseta(im_poistu);
  IM_TAUSTA.setName(QStringLiteral("IM_TAUSTA"));
  IM_TAUSTA.setStretch(true);
  IM_TAUSTA.Move(0, 0, 9000, 5000);
  IM_TAUSTA.ZOrder(1);
  PicKuva.setName(QStringLiteral("PicKuva"));
  PicKuva.setBorderStyle(0);
  PicKuva.setVisible(mTuote::On_lindro());

  // Works as a single shot: Form_Resize hides the text and starts the timer, and this shows the
  // text and stops the timer until the next resize.
  NappiKello.Timer = [this] {
    TXapunäyttö.setVisible(true);
    NappiKello.setEnabled(false);
  };
  // The bar's value is used directly as the text's scroll position, so its Max must be in the same
  // unit; Form_Resize sets it from the text's height.
  VScroll1.Change = [this] {
    TXapunäyttö.setScrollPosition(VScroll1.Value());
    Ohita_virhe([this] { im_poistu.SetFocus(); });
  };
  // The page is read, not edited: no key changes or moves it.
  TXapunäyttö.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
  TXapunäyttö.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
  TXapunäyttö.LinkClick = [this](int, int Kind, const QString& Data) {
    const QString tieto = Apulinkit::Puhdista(Data);
    if (Kind == Apulinkit::Oppikirja) Apulinkit::Lähetä(Apulinkit::Apusivun_kirjakomento(tieto), Name());
    else if (Kind == Apulinkit::Ääni) Apulinkit::Soita(Apulinkit::Apusivun_ääni(tieto, mHarjoitukset::Nykyinen_tyyppi));
  };
  TXapunäyttö.Error = [this](int Number, const QString& Description, int& CancelDisplay) {
    Tekstin_virhe(Number, Description, CancelDisplay);
  };
  im_poistu.MouseDown = [this](int, int, float, float) { Piirrä_kehys(1); };
  im_poistu.MouseUp = [this](int, int, float X, float Y) {
    Piirrä_kehys(0);
    // X and Y are compared with the button's scale size, which is in pixels. A release outside
    // only draws the button back to normal, so a press can be cancelled by moving away.
    if (Sulkupainike::Painikkeella(im_poistu, X, Y)) platform::forms::Unload(*this);
  };
}

// On a screen 20000 wide, a width of 0 gives 8000 by about 5333 and a width of 20000 gives 14000
// by about 9333. Form_Load uses these two extremes as the window's size limits.
QSizeF frmApu::Koko(double leveys) {
  const double näyttö = platform::Screen::Width();
  if (leveys >= 0.7 * näyttö) leveys = 0.7 * näyttö;
  if (leveys < 0.4 * näyttö) leveys = 0.4 * näyttö;
  return QSizeF(leveys, leveys / 1.5);
}

int frmApu::Zoomi_korkeudesta(double korkeus, int zoom) {
  // The limit is tested with factor 3 but the zoom uses 2.2, so the largest result is 293. A
  // height of 6000 gives 132; 14000 fails the test, as 140 * 3 is 420, and keeps the old zoom.
  if (zoom >= 11 && zoom <= 400 && korkeus / 100 * 3 <= 400) return static_cast<int>(korkeus / 100 * 2.2);
  return zoom;
}

void frmApu::Piirrä_kehys(std::int16_t tila) { mVxPalkkiKoodi::Aseta_formin_ulkoasu(tila, 2, 2, false, *this); }

void frmApu::Sovita_sivun_leveys() {
  IM_TAUSTA.setWidth(Width());
  platform::PageLayout sivu = TXapunäyttö.document().pageLayout();
  // The control's width is turned into page units: 8000 at zoom 200 shows 4000 of the page, and
  // the margins are added to that. The lower bound of 1 keeps a zoom of 0 from dividing by zero. A
  // result under 3100 leaves the page width as it was.
  const double ehdokas = TXapunäyttö.Width() * 100.0 / std::max(1, TXapunäyttö.Zoom()) + sivu.left + sivu.right;
  if (ehdokas - 100 >= 3000) {
    sivu.width = ehdokas;
    TXapunäyttö.document().setPageLayout(sivu);
  }
}

// A range below 1001 keeps the steps it has. With a range of 3000, a text area higher than 5000
// gets steps of 600 and 1500, a lower one 1000 and 1500.
void frmApu::Aseta_vierityksen_askeleet() {
  const int suurin = VScroll1.Max();
  if (suurin < 1001) return;
  const double korkeus = TXapunäyttö.Height();
  if (korkeus > 5000) {
    VScroll1.setSmallChange(suurin / 5);
    VScroll1.setLargeChange(suurin / 2);
  } else if (korkeus < 5000) {
    VScroll1.setSmallChange(suurin / 3);
    VScroll1.setLargeChange(suurin / 2);
  }
}

void frmApu::Form_Load() {
  const double näytön_leveys = platform::Screen::Width(), näytön_korkeus = platform::Screen::Height();
  if (mTuote::On_lindro()) {
    // Lindro lays the window out once: the picture square at the top left,
    // the text to its right.
    Move(Left(), Top(), näytön_leveys * 0.6, näytön_leveys * 0.6 / 1.5);
    // With an inner width of 10000 the picture runs from 200 to 2500 and the text starts at 2700.
    // The text then takes what is left beside the scroll bar, never less than 0.
    const double sisä = ScaleWidth();
    PicKuva.Move(sisä * 0.02, sisä * 0.02, sisä * 0.23, sisä * 0.23);
    const double vasen = PicKuva.Left() + PicKuva.Width() + sisä * 0.02;
    TXapunäyttö.Move(vasen, 0, std::max(0.0, sisä - vasen - VScroll1.Width()), TXapunäyttö.Height());
    VScroll1.Move(sisä - VScroll1.Width(), 0, VScroll1.Width(), VScroll1.Height());
    // Drawn before the heights are set, because the drawing gives the background the height that
    // the text and the bar take.
    Piirrä_kehys(0);
    TXapunäyttö.setHeight(std::max(0.0, IM_TAUSTA.Height() - TXapunäyttö.Top()));
    VScroll1.setHeight(std::max(0.0, IM_TAUSTA.Height()));
    Sovita_sivun_leveys();
    return;
  }
  // The desktop lets the pupil size the window only as the resize below
  // would, so that it never resizes itself behind the desktop's frame.
  setSizeLimits(Koko(0), Koko(näytön_leveys), QSize(3, 2));
  // Setting the height and width below raises the resize event; the flag makes Form_Resize return
  // at once until this layout is done.
  koonmuutos_ = true;
  Sovita_sivun_leveys();
  TXapunäyttö.setTop(0);
  setHeight(Width() / 1.5);
  if (Height() > 0.1 * näytön_korkeus) TXapunäyttö.setHeight(std::max(0.0, IM_TAUSTA.Height() - TXapunäyttö.Top()));
  if (Width() < 0.4 * näytön_leveys) setWidth(0.4 * näytön_leveys);
  VScroll1.setLeft(ScaleWidth() - VScroll1.Width());
  TXapunäyttö.setWidth(std::max(0.0, ScaleWidth() - VScroll1.Width()));
  if (Height() > 0.1 * näytön_korkeus) TXapunäyttö.setZoom(frmApu::Zoomi_korkeudesta(Height(), TXapunäyttö.Zoom()));
  VScroll1.Move(VScroll1.Left(), TXapunäyttö.Top(), VScroll1.Width(),
                std::max(0.0, IM_TAUSTA.Height() - TXapunäyttö.Top()));
  Ohita_virhe([this] { Aseta_vierityksen_askeleet(); });
  koonmuutos_ = false;
}

void frmApu::Form_Resize() {
  // The size set below raises this again; one pass does the work.
  if (koonmuutos_) return;
  TXapunäyttö.setVisible(false);
  // Turning the timer off and on starts its wait again, so during a drag the text stays hidden
  // until the resizing pauses.
  NappiKello.setEnabled(false);
  NappiKello.setEnabled(true);
  if (mTuote::On_lindro()) {
    Piirrä_kehys(0);
    return;
  }
  koonmuutos_ = true;
  // Clears the flag however the function ends, also by an exception. A flag left set would make
  // every later resize return at once.
  struct Vapautus {
    bool& lippu;
    ~Vapautus() { lippu = false; }
  } vapautus{koonmuutos_};

  const QSizeF koko = Koko(Width());
  // A size the desktop gave is within the limits and at the proportion, up
  // to its rounding to whole pixels: it stays, so that frame and window agree.
  if (std::abs(koko.width() - Width()) >= platform::Screen::TwipsPerPixelX() ||
      std::abs(koko.height() - Height()) >= platform::Screen::TwipsPerPixelY())
    Move(Left(), Top(), koko.width(), koko.height());
  // The bar drawn at the new bottom gives the background its height, which
  // the text and the scroll bar then fill.
  Ohita_virhe([this] { Piirrä_kehys(0); });
  if (Height() > 1999) TXapunäyttö.setHeight(std::max(0.0, IM_TAUSTA.Height() - TXapunäyttö.Top()));
  VScroll1.setLeft(ScaleWidth() - VScroll1.Width());
  TXapunäyttö.setWidth(std::max(0.0, ScaleWidth() - VScroll1.Width()));
  if (Height() > 502) TXapunäyttö.setZoom(frmApu::Zoomi_korkeudesta(Height(), TXapunäyttö.Zoom()));
  Sovita_sivun_leveys();

  Ohita_virhe([this] {
    VScroll1.Move(VScroll1.Left(), TXapunäyttö.Top(), VScroll1.Width(),
                  std::max(0.0, IM_TAUSTA.Height() - TXapunäyttö.Top()));
  });
  Ohita_virhe([this] { Aseta_vierityksen_askeleet(); });
  Ohita_virhe([this] {
    // The text's height is scaled by the zoom: 4000 at zoom 150 shows as 6000. With 4500 visible,
    // the bar appears and its range becomes 1500.
    const double näytetty = mYleisetTolp::Tekstin_korkeus(TXapunäyttö) * TXapunäyttö.Zoom() / 100.0;
    const double näkyvä = TXapunäyttö.Height() - TXapunäyttö.Top();
    VScroll1.setVisible(näkyvä < näytetty);
    const double suurin = std::round(näytetty - näkyvä);
    // A range the bar cannot hold leaves its values as they were.
    if (suurin >= 0 && suurin <= 32767) VScroll1.setMax(static_cast<int>(suurin));
  });
  Ohita_virhe([this] {
    platform::RichDocument& d = TXapunäyttö.document();
    d.setSelStart(0);
    d.setSelLength(0);
  });
  Ohita_virhe([this] { im_poistu.SetFocus(); });
}

void frmApu::Tekstin_virhe(int numero, const QString& kuvaus, int& peru) {
  // This error shows no message; it cancels the control's own one and switches the shared picture
  // setting to files.
  if (numero == 57) {
    peru = 1;
    mKuvaPaketti::Kuvat_tiedostoina = true;
    return;
  }
  if (numero == platform::richerror::PictureNotShown || numero == 53) {
    // Set before the early return, so the control's own message is held back also when the warning
    // has already been shown.
    peru = 1;
    if (Kuvafiltterivaroitus_näytetty) return;
    const QString& rv = mMain::Rivinvaihto;
    platform::MsgBox(QStringLiteral("Kuvia ei voi näyttää.") + rv + rv + QStringLiteral("Virhe: ") + kuvaus + rv + rv +
                         QStringLiteral("Tätä virheilmoitusta EI näytetä uudestaan."),
                     platform::msgbox::Exclamation, QStringLiteral("Tarvittava kuvafiltteri puuttuu!"));
    Kuvafiltterivaroitus_näytetty = true;
  }
}

void frmApu::Form_Activate() {
  // A window is activated each time it comes to the front. Centring only once leaves it where the
  // pupil has moved it.
  if (keskitetty_) return;
  keskitetty_ = true;
  centreOnScreen();
}
