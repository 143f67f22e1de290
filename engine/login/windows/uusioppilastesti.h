#pragma once
// For the tests that go through the program's own login: a new pupil as the
// pupil makes one, with the keys and clicks the window system delivers.
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/toolbar/bars/Palkkikuvat.h"
#include "platform/forms/formtesting.h"
#include "platform/testsupport/testhelpers.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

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

// A pupil who has a record types her name and password and presses OK.
inline void Kirjaudu_palaavana(const QString& nimi, const QString& salasana) {
  frmKirjautuminen* k = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(k, nullptr);
  Kirjoita_näppäimin(k->txtNimi.widget(), nimi);
  Kirjoita_näppäimin(k->txtSalasana.widget(), salasana);
  ASSERT_TRUE(k->btnOK.Enabled()) << k->lblOtsikko.Caption().toStdString();
  platform::formtesting::click(k->btnOK.widget(), {2, 2});
  platform::forms::collectUnloaded();
}

// The pictures the caption bar, the info strip and the button row are cut
// from, as the login made them.
inline std::vector<QImage> Palkkien_kuvat() {
  PalkkikuvatTietue& k = mVxPalkkiKoodi::Palkkikuvat();
  std::vector<QImage> kuvat;
  for (cMemoryPic* kuva : {&k.Otsikkopalkki, &k.Infopalkki, &k.Palkki, &k.Ikonit, &k.Ikonimaski})
    kuvat.push_back(kuva->hdc().image());
  return kuvat;
}

// A new pupil ends the program from its main menu (`valikko`), the program
// starts again from the same folder (`uusi_ajo` sets the next run up, `alku`
// starts it up to its login window) and she logs in again: her bars are cut
// from the same pictures.
inline void Palaa_samoihin_palkkeihin(const std::function<platform::Form*()>& valikko,
                                      const std::function<void()>& uusi_ajo, const std::function<void()>& alku) {
  alku();
  Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa"));
  platform::Form* ensimmäinen = valikko();
  ASSERT_NE(ensimmäinen, nullptr);
  const std::vector<QImage> uutena = Palkkien_kuvat();
  for (const QImage& kuva : uutena) EXPECT_FALSE(kuva.isNull());
  EXPECT_EQ(testsupport::exitCodeOf([&] { ensimmäinen->widget()->close(); }), 0);

  uusi_ajo();
  alku();
  Kirjaudu_palaavana(QStringLiteral("aino"), QStringLiteral("kissa"));
  ASSERT_NE(valikko(), nullptr);
  const std::vector<QImage> palaavana = Palkkien_kuvat();
  ASSERT_EQ(palaavana.size(), uutena.size());
  for (std::size_t i = 0; i < uutena.size(); ++i) EXPECT_TRUE(palaavana[i] == uutena[i]) << "picture " << i;
}

}  // namespace uusioppilastesti
