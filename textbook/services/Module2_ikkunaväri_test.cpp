/*
 * Sets a known colour, whitens the windows and puts the stored colour back.
 */
#include "textbook/services/Module2_ikkunaväri.h"

#include "textbook/services/Module2_käyttäjätiedot.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Whitening keeps the colour found; setting it back leaves the windows as
// they were.
TEST(Ikkunaväri, ValkaisuJaPalautusJättävätVärinEnnalleen) {
  const QPalette ennen = QGuiApplication::palette();
  Module2::Aseta_ikkunaväri(0x123456);
  // Red is the lowest byte, so 0x123456 reads as red 0x56, green 0x34, blue 0x12.
  EXPECT_EQ(QGuiApplication::palette().color(QPalette::Base), QColor(0x56, 0x34, 0x12));
  Module2::Valkaise_ikkunaväri();
  EXPECT_EQ(Module2::LukijaTiedot.Ikkunaväri, 0x123456);
  EXPECT_EQ(Module2::Anna_ikkunaväri(), 0xFFFFFF);
  Module2::Aseta_ikkunaväri(Module2::LukijaTiedot.Ikkunaväri);
  EXPECT_EQ(Module2::Anna_ikkunaväri(), 0x123456);
  // Palette and reader data are program-wide, so both are reset for later tests.
  QGuiApplication::setPalette(ennen);
  Module2::LukijaTiedot = Module2::Nollattu_lukijatieto();
}

}  // namespace
