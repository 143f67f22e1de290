#pragma once
// For the tests that go through the login: the login window's OK with empty
// fields; the pupil register goes off and the default settings take the
// pupil in.
#include "engine/login/windows/frmKirjautuminen.h"
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

namespace Oletuskirjautuminen {

inline void Kirjaudu() {
  frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(kirjautuminen, nullptr);
  kirjautuminen->btnOK.MouseDown(1, 0, 10, 10);
  kirjautuminen->btnOK.MouseUp(1, 0, 10, 10);
  platform::forms::collectUnloaded();
}

}  // namespace Oletuskirjautuminen
