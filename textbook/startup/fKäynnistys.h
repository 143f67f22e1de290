#pragma once
// The textbook's start: refuses a second instance, reads the settings, the
// extra settings and the command line, prepares the named user's records,
// shows the start picture with its progress texts and hands over to the
// login form or, in an automatic start, to the reader window.
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"
#include "platform/runtime/servicepoint.h"

#include <cstdint>

class fKäynnistys : public platform::Form {
public:
  fKäynnistys();

  platform::TimerControl Timer1;
  platform::TimerControl TimerQUIT;
  platform::Label lbWWW;
  platform::Label lbVersio;
  platform::Label lbIlmoitus;
  platform::Label lbInfo;

  std::int16_t Vaihe = 0;

  // Whether another copy of this program file serves the user (the shell's
  // instance claim, held for the process); tests that run side by side
  // replace it.
  static inline platform::ServicePoint<bool(const QString& ohjelma)> Jo_käynnissä{
      "fKäynnistys::Jo_käynnissä", platform::Optional{"the shell's instance lock stands in"}};
  // The command-line text the start reads (the program sets it).
  static inline QString Komentorivi;

  void Form_Load() override;
  // The start has no way out of its own: it goes on to the login, where the
  // pupil can quit (unloaded, it would leave the program without a window).
  void closeFromDesktop() override {}
  void Timer1_Timer();
  void TimerQUIT_Timer();
  void Onko_käynnistetty_CDltä();

private:
  void Lisää_info(const QString& teksti);
  void Valmistele_nimetty_käyttäjä();
};

namespace fKäynnistys_tila {
// The start without a command line and with the login switched off.
inline bool NimetönKäynnistys = false;
}  // namespace fKäynnistys_tila
