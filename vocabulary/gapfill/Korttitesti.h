#pragma once
// What the exercise windows' tests share: the help card closed as soon as
// its modal show is up, its foreign word noted.
#include "vocabulary/frame/FHelp.h"

#include "platform/forms/forms.h"

#include <QTimer>
#include <gtest/gtest.h>

inline void Sulje_kortti_auettua(QString& vierassana) {
  QTimer::singleShot(0, [&vierassana] {
    auto* kortti = platform::forms::Loaded<FHelp>();
    ASSERT_NE(kortti, nullptr);
    vierassana = MODULE1::Apukortti.Vierassana;
    kortti->Hide();
  });
}
