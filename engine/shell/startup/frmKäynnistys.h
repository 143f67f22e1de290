#pragma once
// The splash window: the product's start picture with the version, the
// copyright notice and the status lines of the loading steps. Its load runs
// every loading step of the program and loads the login window.
#include "platform/forms/form.h"
#include "platform/forms/label.h"

class frmKäynnistys : public platform::Form {
public:
  frmKäynnistys();

  platform::Label lbWWW;
  platform::Label lbVersio;
  platform::Label lbCopyrights;
  platform::Label lbInfo;

  // Appends one status line; the oldest line goes when the text no longer
  // fits the label (one line a call).
  void Näytä_tila(const QString& teksti);

  void Form_Load() override;

private:
  // The status line, the pending events through (so the line is painted),
  // then the step's work.
  void Vaihe(const QString& tila, const std::function<void()>& työ);
  void Lataa_pelvion_tiedot();
  void Lataa_lindron_tiedot();
};
