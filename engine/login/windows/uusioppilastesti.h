#pragma once
// For the tests that go through the program's own login: a new pupil as the
// pupil makes one, with the keys and clicks the window system delivers.
#include "engine/login/windows/frmKirjautuminen.h"
#include "platform/forms/formtesting.h"

#include <gtest/gtest.h>

namespace uusioppilastesti {

inline void Kirjoita_näppäimin(QWidget* w, const QString& teksti) {
  for (const QChar c : teksti) {
    const char16_t u = c.toLower().unicode();
    const int näppäin = u >= u'a' && u <= u'z' ? Qt::Key_A + (u - u'a') : Qt::Key_unknown;
    platform::formtesting::typeKey(w, näppäin, QString(c));
  }
}

// "Uusi" with a name and a password twice, then OK: the new pupil's record
// and results are on disk and the menu opens.
inline void Kirjaudu_uutena(const QString& nimi, const QString& salasana) {
  frmKirjautuminen* k = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(k, nullptr);
  Kirjoita_näppäimin(k->txtNimi.widget(), nimi);
  Kirjoita_näppäimin(k->txtSalasana.widget(), salasana);
  platform::formtesting::click(k->btnUusi.widget(), {2, 2});
  Kirjoita_näppäimin(k->txtSalasana.widget(), salasana);
  platform::formtesting::click(k->btnOK.widget(), {2, 2});
  ASSERT_EQ(k->lblOtsikko.Caption(), QStringLiteral("Uusi käyttäjätunnus luotu."));
  platform::formtesting::click(k->btnOK.widget(), {2, 2});
  platform::forms::collectUnloaded();
}

}  // namespace uusioppilastesti
