#pragma once
// Test helpers for windows that hold Lindro buttons: a click as the pointer
// gives it (enter, press and release inside the top picture), and the
// colour near the face's top left corner, clear of a centred caption.
// Used by the tests only.
#include "engine/shell/mAsetukset.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/testipaketit.h"
#include "lindro/button/Näppäin.h"

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace näppäintesti {

inline void Napsauta(Näppäin& nappi) {
  const float x = static_cast<float>(nappi.Kuva().ScaleWidth() / 2), y = static_cast<float>(nappi.Kuva().ScaleHeight() / 2);
  nappi.Kuva().MouseMove(0, 0, x, y);
  nappi.Kuva().MouseDown(1, 0, x, y);
  nappi.Kuva().MouseUp(1, 0, x, y);
  if (nappi.Kuva().Click) nappi.Kuva().Click();
}

inline QColor Pinnan_väri(Näppäin& nappi) {
  const QImage kuva = nappi.Kuva().Image();
  if (kuva.width() < 3 || kuva.height() < 3) return {};
  return kuva.pixelColor(2, 2);
}

// A JPEG stand-in is near its colour, not equal to it.
inline testing::AssertionResult Lähes(QColor a, QColor b) {
  if (std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << a.name().toStdString() << " is not near " << b.name().toStdString();
}

// The pattern package "pin.kiz" of `n` pictures in the folder, which
// becomes the pictures folder: picture `numero` in `väri`, the others grey.
// The program is Lindro, whose package reader takes them by number (the
// fixtures' tear-down puts the product back).
inline void Kirjoita_kuviopaketti(const testsupport::TempFolder& kansio, int n, int numero, QColor väri) {
  std::vector<content::PackageEntry> kuvat;
  for (int i = 1; i <= n; ++i)
    kuvat.push_back({QStringLiteral("pin\\%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                     testipaketit::Jpeg(40, 30, i == numero ? väri : QColor(Qt::gray))});
  testipaketit::Kirjoita(kansio, QStringLiteral("pin.kiz"), testipaketit::Paketti(kuvat));
  mAsetukset::Kansiot.Kuvat = kansio.programPath();
  mTuote::Nykyinen = Tuote::Lindro;
}

}  // namespace näppäintesti
