/*
 * Runs the report window: it fits the text to the window, scrolls it, passes link clicks on as
 * commands and prints a copy of the document. The constructor wires the controls' events to
 * lambdas, and Form_Resize does the layout, from zoom to scroll range. The text is hidden during a
 * resize and NappiKello brings it back. Button states are drawn through Piirrä_kehys, whose print
 * state depends on the print setting.
 */
#include "engine/scoring/windows/frmRaportti.h"

#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/windows/Tulostusdialogi.h"
#include "platform/forms/commondialog.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/forms/printing.h"
#include "platform/forms/twips.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"

#include <cmath>

namespace {

namespace vb = platform::vb;
using mYleisetTolp::Ohita_virhe;

// Tells whether the mouse was released on the button, edges included. Dragging off before letting
// go thus cancels the click. The point and the Scale sizes must share a unit, which the
// constructor sets to pixels.
bool Painikkeella(const platform::PictureBox& painike, float x, float y) {
  return x >= 0 && x <= painike.ScaleWidth() && y >= 0 && y <= painike.ScaleHeight();
}

}  // namespace

frmRaportti::frmRaportti()
    : Form(QStringLiteral("frmRaportti")),
      TXraportti(*this),
      VScroll1(*this),
      NappiKello(*this),
      im_poistu(*this),
      Im_Tulosta(*this),
      IM_TAUSTA(*this) {
  setCaption(QStringLiteral("Tilanneraportti"));
  Move(0, 0, 9000, 9000);
  TXraportti.setName(QStringLiteral("TXraportti"));
  TXraportti.Move(300, 0, 8100, 8500);
  TXraportti.setEditMode(2);
  VScroll1.setName(QStringLiteral("VScroll1"));
  VScroll1.Move(8600, 0, 255, 8500);
  NappiKello.setInterval(300);
  NappiKello.setEnabled(false);
  // Sets up both buttons alike, 57 by 43 pixels. Move takes twips, so the pixel values are
  // converted.
  const auto painike = [](platform::PictureBox& p, const QString& nimi, int x) {
    p.setName(nimi);
    p.setBorderStyle(0);
    p.setScaleMode(platform::scale::Pixels);
    p.setAutoRedraw(true);
    p.Move(platform::twipsFromPixelsX(x), 0, platform::twipsFromPixelsX(57), platform::twipsFromPixelsY(43));
  };
  painike(im_poistu, QStringLiteral("im_poistu"), 15);
  painike(Im_Tulosta, QStringLiteral("Im_Tulosta"), 72);
  IM_TAUSTA.setName(QStringLiteral("IM_TAUSTA"));
  IM_TAUSTA.setStretch(true);
  IM_TAUSTA.Move(0, 0, 9000, 8500);
  // The background covers the area of the text and the buttons, so it has to lie behind them.
  IM_TAUSTA.ZOrder(1);

  // Fires once per resize: it shows the text again and switches itself off.
  NappiKello.Timer = [this] {
    TXraportti.setVisible(true);
    NappiKello.setEnabled(false);
  };
  VScroll1.Change = [this] {
    TXraportti.setScrollPosition(VScroll1.Value());
    Ohita_virhe([this] { im_poistu.SetFocus(); });
  };
  // The report is read, not edited: no key moves or changes it.
  TXraportti.KeyDown = [](int& KeyCode, int) { KeyCode = 0; };
  TXraportti.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
  TXraportti.LinkClick = [this](int, int, const QString& Data) {
    QString aihe = Data;
    // Null characters in the link data would otherwise travel along with the topic.
    aihe.remove(QChar(u'\0'));
    mSendMessage::Lähetä_komento(6, Name(), aihe);
  };
  im_poistu.MouseDown = [this](int, int, float, float) { Piirrä_kehys(1, Tulostuksen_lepotila()); };
  im_poistu.MouseUp = [this](int, int, float X, float Y) {
    Piirrä_kehys(0, Tulostuksen_lepotila());
    // Unloading comes last, so the handler does not touch the form afterwards.
    if (Painikkeella(im_poistu, X, Y)) platform::forms::Unload(*this);
  };
  Im_Tulosta.MouseDown = [this](int, int, float, float) {
    if (TulostusPainike()) Piirrä_kehys(0, 1);
  };
  Im_Tulosta.MouseUp = [this](int, int, float X, float Y) {
    if (!TulostusPainike()) return;
    Piirrä_kehys(0, 0);
    if (Painikkeella(Im_Tulosta, X, Y)) Tulosta();
  };
}

bool frmRaportti::TulostusPainike() const { return mAsetukset::IniAsetukset.Tulostus == 1; }

// A print state of 0 or 1 shows the print button and 2 hides it. With printing not allowed the
// resting state is 2, so each redraw keeps the button hidden.
void frmRaportti::Piirrä_kehys(std::int16_t poistu, std::int16_t tulosta) {
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(poistu, 2, 2, false, *this, tulosta);
  Im_Tulosta.setVisible(tulosta == 0 || tulosta == 1);
}

void frmRaportti::Form_Load() {
  IM_TAUSTA.setWidth(Width());
  Piirrä_kehys(0, Tulostuksen_lepotila());
  Refresh();
}

void frmRaportti::Form_Resize() {
  // The flag covers one resize: it is cleared here, and the text stays visible with its old
  // layout.
  if (mPisteytys::Ohita_koonmuutos) {
    mPisteytys::Ohita_koonmuutos = false;
    return;
  }
  TXraportti.setVisible(false);
  // Off and on again restarts the wait, so during a run of resizes the text stays hidden until
  // they pause.
  NappiKello.setEnabled(false);
  NappiKello.setEnabled(true);
  VScroll1.setLeft(Width() - 400);
  int zoom = TXraportti.Zoom();
  // The first guess for the zoom follows the window's height: 9000 gives 90 * 1.1 = 99. Above
  // about 13333 the last condition fails and the current zoom is the starting point.
  const double korkeus = Height();
  if (korkeus > 502 && zoom >= 11 && zoom <= 400 && static_cast<float>(korkeus / 100 * 3) <= 400)
    zoom = static_cast<int>(vb::CLng(korkeus / 100 * 1.1));
  IM_TAUSTA.setWidth(Width());
  const double sivu = TXraportti.document().pageLayout().width;
  // Page width at zoom z. The loop below lowers the zoom until the page is narrower than the
  // control, stopping at 10. With a control of 8100 and a page of 9000, 90 still gives 8100, so it
  // ends at 89.
  const auto näkyvä = [sivu](int z) { return std::round(z / 100.0 * sivu); };
  while (TXraportti.Width() <= näkyvä(zoom) && zoom > 10) --zoom;
  TXraportti.setZoom(zoom);
  Piirrä_kehys(0, Tulostuksen_lepotila());
  Refresh();
  TXraportti.setHeight(std::max(0.0, IM_TAUSTA.Height() - TXraportti.Top()));
  VScroll1.Move(VScroll1.Left(), TXraportti.Top(), VScroll1.Width(), std::max(0.0, IM_TAUSTA.Height() - TXraportti.Top()));
  Ohita_virhe([this] { im_poistu.SetFocus(); });
  Ohita_virhe([this] { TXraportti.document().setSelStart(0); });
  Ohita_virhe([this, zoom] {
    const double t = mYleisetTolp::Tekstin_korkeus(TXraportti);
    // The visible height is brought to the unzoomed scale of the text height. At 8500 and zoom 89
    // about 9551 shows, so a text of 12000 gives a scroll range of 2449.
    const double näkyy = TXraportti.Height() / (zoom / 100.0);
    VScroll1.setMax(std::max(0, static_cast<int>(vb::CLng(std::clamp(t - näkyy, 0.0, 32767.0)))));
    const double palkki = platform::twipsFromPixelsY(53);
    if (TXraportti.Height() - palkki >= t) {
      VScroll1.setVisible(false);
    } else {
      // The steps are at least 1, since the range can be 0 while the bar is shown: the 53 pixels
      // held back count only in the visibility test.
      VScroll1.setSmallChange(std::max(1, static_cast<int>(vb::CLng(VScroll1.Max() / 10.0))));
      VScroll1.setLargeChange(std::max(1, static_cast<int>(vb::CLng(TXraportti.Height() / 2))));
      VScroll1.setVisible(true);
    }
  });
}

// Works on a copy, so the text on screen keeps its hint line. Each removal shifts the text, so the
// search starts again from 0 until nothing is found.
void frmRaportti::Tulostettava(platform::RichDocument& paperi) const {
  const platform::RichDocument& näytöllä = TXraportti.document();
  paperi.setPageLayout(näytöllä.pageLayout());
  paperi.setDefaultFormat(näytöllä.defaultFormat());
  paperi.load(näytöllä.save(), platform::TextFormat::Rich);
  // The line that tells how to use the links belongs to the screen only.
  for (int kohta = paperi.find(Näytön_ohje, 0); kohta >= 0; kohta = paperi.find(Näytön_ohje, 0))
    paperi.removeParagraph(kohta);
}

void frmRaportti::Tulosta() {
  Ohita_virhe([this] {
    platform::RichDocument paperi;
    Tulostettava(paperi);
    // Pages are counted from the paper copy, after the hint line is gone, so the dialog's range
    // matches what is printed.
    platform::CommonDialog& cmd = Tulostusdialogi(paperi.pageCount());
    platform::PrintRun tuloste(cmd);
    if (!tuloste.choose()) return;
    // Read only after choose has returned true, so the values are those the user accepted. A copy
    // count below 1 becomes 1.
    const int ensimmäinen = cmd.FromPage, viimeinen = cmd.ToPage, kopiot = std::max(1, cmd.Copies);
    if (tuloste.beginJob()) {
      paperi.print(tuloste, ensimmäinen, viimeinen, kopiot);
      tuloste.endJob();
    }
    // Runs even when the job did not begin; only a cancelled dialog returns before it.
    tuloste.finish();
  });
}
