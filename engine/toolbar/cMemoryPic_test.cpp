/*
 * Checks the size and surface of a memory picture when new, after resizing, and after loading a
 * file that exists or is missing.
 */
#include "engine/toolbar/cMemoryPic.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The 24 is there from the start because the constructor already calls Recreate(0, 0).
TEST(cMemoryPic, uusi_on_tyhjä_muistikuva) {
  cMemoryPic kuva;
  EXPECT_EQ(kuva.Width(), 0);
  EXPECT_EQ(kuva.Height(), 0);
  EXPECT_EQ(kuva.ScaleMode(), -100);
  EXPECT_EQ(kuva.hBitmap(), 24);
  EXPECT_TRUE(kuva.hdc().isEmpty());
}

TEST(cMemoryPic, EraseToSize_antaa_koon_tarkalleen) {
  struct Koko {
    int w, h;
  };
  // One object goes through all the sizes, so shrinking and returning from an empty surface are
  // covered too.
  cMemoryPic kuva;
  for (const Koko k : {Koko{0, 0}, Koko{64, 32}, Koko{1, 300}, Koko{0, 5}, Koko{800, 600}, Koko{3, 3}}) {
    kuva.EraseToSize(k.w, k.h);
    EXPECT_EQ(kuva.Width(), k.w);
    EXPECT_EQ(kuva.Height(), k.h);
    EXPECT_EQ(kuva.hdc().width(), k.w > 0 && k.h > 0 ? k.w : 0);
    EXPECT_EQ(kuva.hdc().height(), k.w > 0 && k.h > 0 ? k.h : 0);
  }
}

TEST(cMemoryPic, LoadPicture_lukee_bittikarttatiedoston) {
  testsupport::TempFolder kansio;
  const QString polku =
      testipaketit::Kirjoita(kansio, u"nappi.bmp"_s, testipaketit::Bittikartta(5, 3, QColor(10, 200, 30)));
  cMemoryPic kuva;
  kuva.LoadPicture(polku, 0);
  EXPECT_EQ(kuva.Width(), 5);
  EXPECT_EQ(kuva.Height(), 3);
  // The last pixel of a 5 x 3 picture, which shows that the copy reaches the far corner.
  EXPECT_EQ(kuva.hdc().pixel(4, 2), qRgb(10, 200, 30));
}

TEST(cMemoryPic, LoadPicture_puuttuvasta_jättää_nollakoon_eikä_ilmoita) {
  testsupport::TempFolder kansio;
  cMemoryPic kuva;
  // A real size first, so the zeros below prove that the failed load reset it.
  kuva.EraseToSize(10, 10);
  kuva.LoadPicture(kansio.programPath() + u"puuttuu.bmp"_s, -1);
  EXPECT_EQ(kuva.Width(), 0);
  EXPECT_EQ(kuva.Height(), 0);
  EXPECT_TRUE(testsupport::boxes().shown().empty());
}

}  // namespace
