/*
 * Dresses a dialog box and wires its input by installing handlers on controls that the caller
 * owns. The drawing helpers keep no state and take their sizes from the form or label at the
 * moment of the call, so the size, and for word breaking also the font, must be set first. Drag
 * state lives in a Raahaus object: a press on the title records the grab point, and each move
 * passes it through the screen clamp, which moves the form. Picture buttons send mouse and
 * keyboard through one release handler, which runs the action.
 */
#include "textbook/startup/Dialogin_osat.h"

#include "platform/forms/keycodes.h"
#include "textbook/services/Module2_dialogikuvat.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/mousepointers.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbfont.h"
#include "platform/runtime/textmeasurer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <cmath>

namespace Dialogin_osat {

QImage Kuvake(std::int32_t koodi) {
  QStyle::StandardPixmap laji;
  switch (koodi) {
    case 1: laji = QStyle::SP_MessageBoxWarning; break;
    case 2: laji = QStyle::SP_MessageBoxQuestion; break;
    case 3: laji = QStyle::SP_MessageBoxInformation; break;
    case 4: laji = QStyle::SP_MessageBoxCritical; break;
    default: return {};
  }
  return QApplication::style()->standardIcon(laji).pixmap(32, 32).toImage();
}

void Piirrä_kehys(platform::Form& lomake, platform::ControlArray<platform::LineControl>& viivat) {
  const double w = lomake.Width(), h = lomake.Height();
  // The bottom and right lines are drawn 10 twips inside, since a line at h or w itself would lie
  // on the form's outer limit.
  const double pisteet[4][4] = {{0, 0, w, 0}, {0, 0, 0, h}, {0, h - 10, w, h - 10}, {w - 10, 0, w - 10, h}};
  for (int i = 0; i < 4; ++i) {
    // Element 0 is used as it stands; only 1 to 3 are loaded.
    platform::LineControl& v = i == 0 ? viivat(0) : viivat.Load(i);
    v.setPoints(pisteet[i][0], pisteet[i][1], pisteet[i][2], pisteet[i][3]);
    v.setBorderColor(0);
    v.setBorderWidth(2);
    v.setVisible(true);
    v.ZOrder(0);
  }
}

void Laatoita(platform::Form& lomake, const QImage& kuva) {
  if (kuva.isNull()) return;
  const double w = std::round(platform::twipsFromPixelsX(kuva.width()));
  const double h = std::round(platform::twipsFromPixelsY(kuva.height()));
  // A zero step would keep the loops below from ever ending.
  if (w <= 0 || h <= 0) return;
  for (double x = 0; x <= lomake.Width(); x += w)
    for (double y = 0; y <= lomake.Height(); y += h) lomake.PaintPicture(kuva, x, y);
}

void Aseta_fontti(platform::Label& kohde, double koko, bool lihavoitu, bool kursivoitu) {
  const bool tahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
  kohde.setFont(platform::Font{tahoma ? QStringLiteral("Tahoma") : QStringLiteral("Arial"), koko, lihavoitu, kursivoitu});
}

namespace {
constexpr char16_t Rivinvaihtokohta = u'\u200B';  // zero width: a break, nothing drawn
}  // namespace

// Measures with the label's current font and width, so a later change of either calls for a new
// run. For a too wide "C:\kansio\tiedosto", breaks go in after "C:\" and "kansio\"; a piece that
// is itself too wide also gets one between its characters.
void Rivitä_pitkät_sanat(platform::Label& kohde) {
  const platform::TextFont fontti = platform::toTextFont(kohde.Font());
  const double leveys = kohde.Width();
  const auto liian_leveä = [&](const QString& sana) {
    return platform::textMeasurer().measure(fontti, sana, 0).width > leveys;
  };
  const auto joka_merkin_jälkeen = [](const QString& osa) {
    QString tulos;
    for (qsizetype i = 0; i < osa.size(); ++i) {
      tulos += osa.at(i);
      // A break between the two halves of a surrogate pair would destroy the character.
      const bool pari = osa.at(i).isHighSurrogate() && i + 1 < osa.size();
      if (!pari && i + 1 < osa.size()) tulos += Rivinvaihtokohta;
    }
    return tulos;
  };
  QString tulos;
  QString sana;
  const auto sana_valmis = [&] {
    if (!liian_leveä(sana)) {
      tulos += sana;
    } else {
      QString osa;
      for (const QChar c : std::as_const(sana)) {
        osa += c;
        if (c != u'/' && c != u'\\') continue;
        tulos += (liian_leveä(osa) ? joka_merkin_jälkeen(osa) : osa) + Rivinvaihtokohta;
        osa.clear();
      }
      tulos += liian_leveä(osa) ? joka_merkin_jälkeen(osa) : osa;
    }
    sana.clear();
  };
  for (const QChar c : kohde.Caption()) {
    // Breaks from an earlier run are dropped, so running again does not pile them up.
    if (c == Rivinvaihtokohta) continue;
    if (c.isSpace()) {
      sana_valmis();
      tulos += c;
    } else {
      sana += c;
    }
  }
  // The last word has no space after it to finish it.
  sana_valmis();
  kohde.setCaption(tulos);
}

void Pidä_näytöllä(platform::Form& lomake, double& x, double& y, std::int32_t& x0, std::int32_t& y0) {
  const double leveys = platform::Screen::Width();
  const double korkeus = platform::Screen::Height();
  double ylä = lomake.Top(), vasen = lomake.Left();
  if (ylä + y - y0 + lomake.Height() > korkeus) {
    ylä = korkeus - lomake.Height();
    // With both positions zeroed the offset is 0, so the checks and the Move below use the clamped
    // value alone.
    y = y0 = 0;
  }
  // Tested after the bottom edge, so a form taller than the screen ends with its top at 0. The
  // left edge follows the right one likewise.
  if (ylä + y - y0 < 0) {
    ylä = 0;
    y = y0 = 0;
  }
  if (vasen + x - x0 + lomake.Width() > leveys) {
    vasen = leveys - lomake.Width();
    x = x0 = 0;
  }
  if (vasen + x - x0 < 0) {
    vasen = 0;
    x = x0 = 0;
  }
  lomake.Move(vasen + x - x0, ylä + y - y0);
}

void Raahaus::Kytke(platform::Form& lomake, platform::Label& otsikko) {
  // The handlers hold this object's address, so it must outlive their use.
  otsikko.MouseDown = [this](int Button, int, float X, float Y) {
    if (Button != platform::mousebit::Left) return;
    AlkuX = static_cast<std::int32_t>(std::nearbyint(X));
    AlkuY = static_cast<std::int32_t>(std::nearbyint(Y));
  };
  otsikko.MouseMove = [this, &lomake, &otsikko](int Button, int, float X, float Y) {
    otsikko.setMousePointer(platform::pointer::SizeAll);
    // A coordinate of 0 counts as no press, so a grab that rounds to 0 on either axis does not
    // drag.
    if (Button != platform::mousebit::Left || AlkuX == 0 || AlkuY == 0) return;
    const std::int32_t x0 = AlkuX, y0 = AlkuY;
    double x = X, y = Y;
    Pidä_näytöllä(lomake, x, y, AlkuX, AlkuY);
    // The clamp may have zeroed the grab point, which would end the drag. With a grab at 500 and
    // the form stopped at left 0, a move to 800 then gives left 300.
    AlkuX = x0;
    AlkuY = y0;
    lomake.Refresh();
  };
}

// The action must not be empty, as it is called unchecked.
void Kytke_kuvanappi(platform::PictureBox& nappi, std::function<void()> toiminto) {
  platform::PictureBox* b = &nappi;
  nappi.GotFocus = [b] { b->setBorderStyle(1); };
  nappi.LostFocus = [b] {
    b->setBorderStyle(0);
    Module2::Vaihda_dialogin_nappikuva(*b, false);
  };
  nappi.MouseDown = [b](int Button, int, float, float) {
    if (Button == platform::mousebit::Left) Module2::Vaihda_dialogin_nappikuva(*b, true);
  };
  nappi.MouseUp = [b, toiminto](int Button, int, float X, float Y) {
    if (Button != platform::mousebit::Left) return;
    Module2::Vaihda_dialogin_nappikuva(*b, false);
    // A release outside the button cancels: the picture is already back, but the action is not
    // run.
    if (X >= 0 && Y >= 0 && X <= b->Width() && Y <= b->Height()) toiminto();
  };
  nappi.KeyDown = [b](int& KeyCode, int) {
    if (KeyCode == platform::vk::Return || KeyCode == platform::vk::Space) Module2::Vaihda_dialogin_nappikuva(*b, true);
  };
  nappi.KeyPress = [b](int& KeyAscii) {
    if (KeyAscii != platform::vk::Return && KeyAscii != platform::vk::Space) return;
    // Position (0, 0) passes the bounds test, so the key restores the picture and runs the action
    // just as a click does.
    if (b->MouseUp) b->MouseUp(platform::mousebit::Left, 0, 0, 0);
  };
}

}  // namespace Dialogin_osat
