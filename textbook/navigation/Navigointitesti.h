#pragma once
// What the navigation window's tests share: the book model's fixture with
// the demo book, the navigation window loaded and shown with its contents
// tree filled, the popups chosen by script and the skin's paints recorded.
#include <QStringList>

#include "platform/forms/forms.h"
#include "platform/forms/menu.h"
#include "textbook/book/Kirjatesti.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/navigation/Navigoinnin_lukija.h"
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
    Navigoinnin_lukija::Palvelut.Piirrä_napin_tila = [this](const QString& nimi, int tila) {
      piirrot << QStringLiteral("%1 %2").arg(nimi).arg(tila);
    };
    n = &platform::forms::Load<frmNavigointi>();
    n->Show();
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
    Navigoinnin_lukija::Palvelut = {};
    Valikot::Nollaa();
    Navigointi::Nollaa();
    kirjatesti::Testi::TearDown();
  }
  // The section shown in tab 0, with a plain text in its pane.
  void Näytä_pykälä(const QString& avain, const QString& teksti) {
    Module1::Välilehdet[0] = {0, 0, avain};
    lukija->TX(0).document().setText(teksti);
  }

  frmNavigointi* n = nullptr;
  QStringList piirrot;
  QStringList avatut;
  QStringList näkyvät_kohdat;
  QStringList valinnat;
};

}  // namespace navigointitesti
