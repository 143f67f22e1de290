#include "vocabulary/login/Startti_ikkuna.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Odotusformi.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/login/FA.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Startti.h"

#include "platform/forms/forms.h"
#include "platform/runtime/mousepointer.h"

#include <QTimer>

namespace Startti {

Ikkuna::Ikkuna()
    : Form(QStringLiteral("Startti")),
      Reunus(*this),
      Paneeli(*this),
      Väripohja(Paneeli),
      Taustakuva(Paneeli),
      Startti_kuva(Paneeli),
      Label2(Paneeli) {
  setBorderStyle(platform::border::None);
  setShowInTaskbar(false);
  setKeyPreview(true);
  // A pupil types her name as soon as the program shows anything.
  passTypingOn();
  setBackColor(0xFFFFFF);
  setFontName(QStringLiteral("Arial"));
  setFontSize(8.25);
  setFontBold(true);
  Move(0, 0, 6090, 2610);
  Reunus.Move(0, 0, 6090, 2610);
  Reunus.setBorderColor(0xFFFFFF);
  Paneeli.Move(15, 15, 6060, 2580);
  Paneeli.setBorderStyle(0);
  Paneeli.setBackColor(0xC0C0C0);
  Väripohja.Move(60, 60, 5900, 2425);
  Väripohja.setBackStyle(1);
  Väripohja.setFillStyle(0);
  Väripohja.setFillColor(0xE0E0E0);
  Väripohja.setBorderStyle(0);
  Taustakuva.Move(60, 60, 5900, 2425);
  Taustakuva.setStretch(true);
  Taustakuva.setBorderStyle(1);
  Startti_kuva.Move(360, 120, 5310, 2280);
  Startti_kuva.setStretch(true);
  Label2.Move(5040, 120, 900, 255);
  Label2.setAlignment(1);
  Label2.setBackStyle(0);
  Label2.setAutoSize(true);
}

void Ikkuna::Form_Load() {
  // Steps 1 to 13: constants and title (the window's caption too), the
  // single-instance guard, screen, settings, sound devices, picture sets.
  Valmistele_käynnistys();
  setCaption(GLOBAL::Ohjelman_nimi);
  Label2.setCaption(GLOBAL::Versioteksti);
  // Right-aligned at its design place whatever the text's width.
  Label2.setLeft(5040 + 900 - Label2.Width());
  centreOnScreen();
  Apuformi::Apu();
  IMAGES::Lataa_kuva(Startti_kuva, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, 704);
  {
    IMAGES::Kuvakontrolli tausta(Taustakuva);
    std::int16_t numero = -22;
    IMAGES::Lataa_taustakuva(tausta, numero);
  }
  Show();
  Refresh();
  platform::setMousePointer(11);
  platform::DoEvents();
  platform::DoEvents();
  Soita_aloitussävel();
  Lataa_aloitustaulut();
  platform::setMousePointer(0);
  // The window that takes over unloads this one, which a load handler
  // cannot do to its own form: the hand-over runs as soon as it returns.
  QTimer::singleShot(0, [] {
    if (auto* w = platform::forms::Loaded<Ikkuna>()) w->Luovuta();
  });
}

void Ikkuna::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) KeyAscii = 0;
}

void Ikkuna::Luovuta() {
  if (GLOBAL::Perusasetukset.Pikalataus == 0) {
    platform::forms::Load<FA>().Show();
    return;
  }
  Hide();
  Odotus::Odota_latausta([](const std::function<void(double)>& edistyminen) { Pikakäynnistys(edistyminen); });
  platform::forms::Load<Päävalikko>();
}

}  // namespace Startti
