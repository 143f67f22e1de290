#pragma once
// What the navigation window's tests share: the book model's fixture with
// the demo book, the navigation window loaded and shown with its contents
// tree filled, the popups chosen by script and the skin's paints recorded.
#include <QStringList>

#include "platform/forms/forms.h"
#include "platform/forms/menu.h"
#include "platform/forms/twips.h"
#include "textbook/book/Kirjatesti.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/skin/frmApu.h"
#include "textbook/navigation/frmMenu.h"
#include "textbook/navigation/frmNavigointi.h"

namespace navigointitesti {

class Testi : public kirjatesti::Testi {
 protected:
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    Navigointi::Nollaa();
    Valikot::Nollaa();
    Kirjoita_kirja(kirjatesti::Kirja);
    // The skin's face of the window: the a picture (buttons up) in one
    // colour, the b picture (buttons down) in another.
    frmApu::Kuvat.PictureNavi.Kuva = platform::Bitmap(300, 400, Ylös);
    frmApu::Kuvat.PictureNavi.Tag = QStringLiteral("haku_a_1280x1024.jpg");
    frmApu::Kuvat.PictureNavi2.Kuva = platform::Bitmap(300, 400, Alas);
    frmApu::Kuvat.PictureNavi2.Tag = QStringLiteral("haku_b_1280x1024.jpg");
    n = &platform::forms::Load<frmNavigointi>();
    n->Show();
    n->Pic_TabLoota.setAutoRedraw(true);
    n->Pic_TabLoota.PaintPicture(frmApu::Kuvat.PictureNavi.Kuva.image(), 0, 0, n->Pic_TabLoota.ScaleWidth(),
                                 n->Pic_TabLoota.ScaleHeight());
    ASSERT_EQ(Module1::Täytä_sisällysluettelo(Polku(QStringLiteral("tekstit\\index.swe")), n->Sisällys), true);
    platform::setPopupMenuChooser([this](platform::Menu& valikko) -> platform::Menu* {
      avatut << valikko.Caption();
      QStringList näkyvät;
      for (const auto& kohta : valikko.items())
        if (kohta->Visible()) näkyvät << kohta->Caption() + (kohta->Enabled() ? QString() : QStringLiteral(" (ei)"));
      näkyvät_kohdat << näkyvät.join(u'/');
      if (valinnat.isEmpty()) return nullptr;
      const QString valinta = valinnat.takeFirst();
      for (const auto& kohta : valikko.items())
        if (kohta->Caption() == valinta) return kohta.get();
      ADD_FAILURE() << "no item " << valinta.toStdString();
      return nullptr;
    });
  }
  void TearDown() override {
    platform::setPopupMenuChooser(nullptr);
    if (n) platform::forms::Unload(*n);
    platform::DoEvents();
    frmApu::Nollaa();
    Valikot::Nollaa();
    Navigointi::Nollaa();
    kirjatesti::Testi::TearDown();
  }
  // The section shown in tab 0, with a plain text in its pane.
  void Näytä_pykälä(const QString& avain, const QString& teksti) {
    Module1::Välilehdet[0] = {0, 0, avain};
    lukija->TX(0).document().setText(teksti);
  }

  // How a button of the window looks now: up, down or unknown.
  QChar Ilme(const platform::Control& nappi) const {
    const QImage kuva = n->Pic_TabLoota.Image();
    const int x = platform::pixelsFromTwipsX(nappi.Left() + nappi.Width() / 2);
    const int y = platform::pixelsFromTwipsY(nappi.Top() + nappi.Height() / 2);
    if (!kuva.valid(x, y)) return u'?';
    const QColor c = kuva.pixelColor(x, y);
    return c == Ylös ? u'a' : c == Alas ? u'b' : u'?';
  }
  static inline const QColor Ylös{40, 90, 200}, Alas{200, 90, 40};

  frmNavigointi* n = nullptr;
  QStringList avatut;
  QStringList näkyvät_kohdat;
  QStringList valinnat;
};

}  // namespace navigointitesti
