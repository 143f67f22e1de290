#pragma once
// The reader data tests: saving allowed, the Swedish slot of the current user
// naming the reader data file "users\Ruotsi\ABCDE.FGH", and a fixed clock.
#include "engine/login/mOppilastiedot.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QDir>

namespace tarmelo4testi {

class Lukijatietotesti : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    Module1::TallennusSallittu = true;
    // Made at the start, before any save.
    QDir().mkpath(kansio.file(QStringLiteral("users")));
    mKirjautuminen::Käyttäjä.Kirjatiedostot[2] = {QStringLiteral("ABCDE.FGH"), QStringLiteral("Ruotsi\\")};
    mOppilastiedot::Aseta_kello([] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0)); });
  }
  void TearDown() override {
    mOppilastiedot::Aseta_kello(nullptr);
    Testi::TearDown();
  }
  QString Tiedosto() const { return kansio.file(QStringLiteral("users/Ruotsi/ABCDE.FGH")); }
};

}  // namespace tarmelo4testi
