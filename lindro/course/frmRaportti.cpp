/*
 * Builds and shows the certificate of the current course and prints it on request. The pupil's
 * stored results are first reduced to a name, an average, a grade and six text lines. When the
 * window loads, it sizes itself to the screen, loads the background picture and draws the texts on
 * it, shrinking the fonts until they fit. Printing sends that same drawn picture to the page, so
 * paper and screen share one layout and loading must come first.
 */
#include "lindro/course/frmRaportti.h"

#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/Kurssivalikko.h"
#include "lindro/course/Tulostusvalinta.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/forms.h"
#include "platform/forms/printing.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"

#include <QPainter>
#include <QPrinter>

namespace vb = platform::vb;

namespace Lindro {

DiplomiTietue Diplomin_tiedot() {
  DiplomiTietue d;
  const OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  // Only the default pupil's exact name leaves the name line out.
  if (t.Nimi != mYleisetTolp::Oletusoppilas) d.Nimi = t.Nimi;
  d.Kurssi = mYleinen::Nykyinen_luokka;
  double summa = 0;
  for (int s = 1; s <= 3; ++s)
    for (int e = 1; e <= 20; ++e) {
      const std::int16_t n = Kurssivalikko::Harjoitusnumero(d.Kurssi, s, e);
      // The range test comes before the indexing, so a negative or too large exercise number is
      // passed over. An exercise never run counts neither in the number of exercises nor in the
      // average.
      if (n < 0 || static_cast<std::size_t>(n) >= t.Suorituskerrat.size() || t.Suorituskerrat[static_cast<std::size_t>(n)] == 0)
        continue;
      ++d.Harjoituksia;
      if (static_cast<std::size_t>(n) < t.Harjoitustulokset.size()) summa += t.Harjoitustulokset[static_cast<std::size_t>(n)];
    }
  // Only exercises that were run divide the sum: results 80, 90 and 100 give 270 / 3 = 90, however
  // many of the 60 are left. With none run the average is 0, which avoids dividing by zero.
  d.Keskiarvo = d.Harjoituksia > 0 ? vb::CLng(summa / d.Harjoituksia) : 0;
  d.Arvosana = Kurssivalikko::Arvosana(d.Keskiarvo);
  // The order matters to Piirrä_tekstirivit: index 1 is printed in bold and the height of index 5
  // is used in the fitting test.
  d.Rivit = {QStringLiteral("on suorittanut"), QStringLiteral("Orvi-Lindro"),
             QStringLiteral("ohjelmasta ") + QString::number(d.Kurssi) + QStringLiteral(". kurssista"),
             QString::number(d.Harjoituksia) + QStringLiteral(" harjoitusta ja saanut "), QStringLiteral("arvosanan"),
             d.Arvosana};
  return d;
}

frmRaportti::frmRaportti()
    : Form(QStringLiteral("frmRaportti")), picTausta(*this), IM_poistu(*this), Im_Tulosta(*this) {
  setCaption(QStringLiteral(" Diplomi"));
  setBorderStyle(platform::border::FixedToolWindow);
  setShowInTaskbar(false);
  setAutoRedraw(true);
  for (platform::PictureBox* p : {&picTausta, &IM_poistu, &Im_Tulosta}) {
    p->setBorderStyle(0);
    p->setAutoRedraw(true);
  }
  // Twips, the unit of the control's own Height, so Piirrä_nimi can mix Height with the scale
  // sizes.
  picTausta.setScaleMode(1);
  IM_poistu.setName(QStringLiteral("IM_poistu"));
  Im_Tulosta.setName(QStringLiteral("Im_Tulosta"));
  Sijoita_palkin_painikkeet(IM_poistu, Im_Tulosta);
  IM_poistu.MouseDown = [this](int, int, float, float) { Piirrä_painikkeet(1, TulostusPainike() ? 0 : 2); };
  IM_poistu.MouseUp = [this](int, int, float X, float Y) {
    Piirrä_painikkeet(0, TulostusPainike() ? 0 : 2);
    // Letting go outside the button cancels the closing.
    if (X >= 0 && X <= IM_poistu.Width() && Y >= 0 && Y <= IM_poistu.Height()) platform::forms::Unload(*this);
  };
  Im_Tulosta.MouseDown = [this](int, int, float, float) {
    if (TulostusPainike()) Piirrä_painikkeet(0, 1);
  };
  Im_Tulosta.MouseUp = [this](int, int, float, float) {
    if (!TulostusPainike()) return;
    Piirrä_painikkeet(0, 0);
    Tulosta_kuva();
  };
}

bool frmRaportti::TulostusPainike() const { return mAsetukset::IniAsetukset.Tulostus == 1; }

// For either button 0 is up and 1 is pressed; 2 for tulosta hides the print button.
void frmRaportti::Piirrä_painikkeet(std::int16_t poistu, std::int16_t tulosta) {
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(poistu, 2, 2, false, *this, tulosta);
  Im_Tulosta.setVisible(tulosta == 0 || tulosta == 1);
}

void frmRaportti::Form_Load() {
  const std::int16_t tulosta = TulostusPainike() ? 0 : 2;
  Piirrä_painikkeet(0, tulosta);
  // The window takes 90 % of the screen height and keeps the proportions of an A4 page: a screen
  // 1000 high gives 900 by about 636.
  const double korkeus = 0.9 * platform::Screen::Height();
  Move((platform::Screen::Width() - 0.707 * korkeus) / 2, (platform::Screen::Height() - korkeus) / 2, 0.707 * korkeus,
       korkeus);
  Piirrä_painikkeet(0, tulosta);
  const double palkki = platform::twipsFromPixelsY(53);
  picTausta.setBackColor(0xFF);
  picTausta.Move(0, 0, Width(), std::max(0.0, ScaleHeight() - palkki));
  mKuvaPaketti::Lataa_kuva_paketista(picTausta, mAsetukset::Kansiot.Kuvat + QStringLiteral("muu.kiz"), 0,
                                     QStringLiteral("Diplomi1.jpg"), 1);
  picTausta.setForeColor(0);
  picTausta.setFontName(QStringLiteral("Arial"));
  picTausta.setFontTransparent(true);
  const DiplomiTietue d = Diplomin_tiedot();
  if (!d.Nimi.isEmpty()) Piirrä_nimi(d.Nimi);
  Piirrä_tekstirivit(d.Rivit);
  picTausta.Refresh();
}

double frmRaportti::Piirrä_nimi(const QString& nimi) {
  const double SW = picTausta.ScaleWidth(), SH = picTausta.ScaleHeight(), H = picTausta.Height();
  double koko = 100;
  picTausta.setFontSize(koko);
  // A name that fits at no size stops at 10 points, where it can still be
  // read: the longest name a pupil can have stays on the certificate then,
  // reaching past the frame's lines.
  for (;;) {
    // The text is centred, so the left limit decides the width: with SW 3900 the name must start
    // at 1000 or later and can be at most 1900 wide.
    const double x = vb::CLng((SW - picTausta.TextWidth(nimi)) / 2);
    const bool mahtuu = x >= SW / 3.9 && x + picTausta.TextWidth(nimi) <= SW / 1.33 && picTausta.TextHeight(nimi) < 0.09 * SH;
    if (mahtuu || koko <= 10) break;
    koko -= 2;
    picTausta.setFontSize(koko);
  }
  picTausta.setCurrentX(vb::CLng((SW - picTausta.TextWidth(nimi)) / 2));
  picTausta.setCurrentY(vb::CLng(0.46 * SH - picTausta.TextHeight(nimi) - 0.005 * H));
  picTausta.Print(nimi);
  return koko;
}

void frmRaportti::Piirrä_tekstirivit(const QStringList& rivit) {
  if (rivit.isEmpty()) return;
  const double SW = picTausta.ScaleWidth(), SH = picTausta.ScaleHeight();
  double koko = 36;
  picTausta.setFontSize(koko);
  // The index stops at the last line, so asking for the height after the last one stays within the
  // list.
  auto korkeus = [this, &rivit](int i) { return picTausta.TextHeight(rivit[std::min<int>(i, rivit.size() - 1)]); };
  bool kaikki = false;
  while (!kaikki && koko > 8) {
    kaikki = true;
    double ylä = vb::CLng(0.46 * SH + korkeus(0));
    for (int i = 0; i < rivit.size(); ++i) {
      const double x = vb::CLng((SW - picTausta.TextWidth(rivit[i])) / 2);
      if (x > 0.2 * SW && x + picTausta.TextWidth(rivit[i]) < 0.8 * SW && ylä + korkeus(5) < 0.72 * SH) {
        ylä += korkeus(i + 1);
      } else {
        kaikki = false;
        // The pass goes on at the smaller size, so one pass can shrink several times; a new pass
        // then measures all lines from the top.
        koko -= 2;
        picTausta.setFontSize(koko);
      }
    }
  }
  double ylä = 0.46 * SH + korkeus(0);
  for (int i = 0; i < rivit.size(); ++i) {
    picTausta.setFontBold(i == 1);
    picTausta.setCurrentX(vb::CLng((SW - picTausta.TextWidth(rivit[i])) / 2));
    picTausta.setCurrentY(vb::CLng(ylä));
    picTausta.Print(rivit[i]);
    ylä += korkeus(i + 1);
  }
  picTausta.setFontBold(false);
}

void frmRaportti::Tulosta_kuva() {
  platform::CommonDialog& cmd = Tulostusdialogi(1);
  // The certificate is a portrait page, also on a printer set to landscape.
  cmd.Orientation = platform::CommonDialog::Portrait;
  platform::PrintRun tuloste(cmd);
  if (!tuloste.choose()) return;
  QPrinter& tulostin = *tuloste.printer();
  // Set again because the dialog may have changed the orientation.
  tulostin.setPageOrientation(QPageLayout::Portrait);
  try {
    if (QPainter* maalari = tuloste.beginJob()) {
      tuloste.sheet();
      maalari->drawImage(QRect(0, 0, tulostin.width(), tulostin.height()), picTausta.Image());
      tuloste.endJob();
    }
    // Kept inside the try so that an error raised here also reaches the message box.
    tuloste.finishRaising();
  } catch (const platform::RuntimeError& virhe) {
    platform::MsgBox(virhe.description(), platform::msgbox::OkOnly, QStringLiteral("Printer Error!"));
  }
}

}  // namespace Lindro

namespace mHarjoitukset {

// Shown modally: the call returns once the certificate is closed.
void Näytä_diplomi() { platform::forms::Load<Lindro::frmRaportti>().Show(1); }

}  // namespace mHarjoitukset
