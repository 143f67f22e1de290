#pragma once
// What the wait-dialog tests share: a clean dialog before and after each
// test, and a look at the window.
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/fOdotusProgress.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

class OdotusTesti : public testing::Test {
protected:
  void SetUp() override { Puhdista(); }
  void TearDown() override { Puhdista(); }
  static void Puhdista() {
    mOdotusProgress::Nollaa();
    platform::formtesting::reset();
  }

  static clOdotusDlg& Dialogi() { return mOdotusProgress::Odotus(); }
  static fOdotusProgress* Ikkuna() { return platform::forms::Loaded<fOdotusProgress>(); }
  // The frame box shows this cell of the strip.
  static bool Näyttää_solun(int solu) {
    fOdotusProgress* ikkuna = Ikkuna();
    if (!ikkuna) return false;
    return ikkuna->pbAni.Picture().convertToFormat(QImage::Format_RGB32) ==
           ikkuna->Solu(solu).convertToFormat(QImage::Format_RGB32);
  }
};
