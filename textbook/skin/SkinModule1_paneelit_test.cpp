/*
 * Runs the roll and the slide on a form with one picture box named as the tool palette, since
 * directions, offsets and the roll flag are looked up by that name. Those settings and the
 * callback live outside the fixture, so they are handled before and after each test.
 */
#include "textbook/skin/SkinModule1_paneelit.h"

#include "textbook/skin/SkinModule1_mitat.h"

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"

#include <gtest/gtest.h>

namespace {

class Paneelien_ikkuna : public platform::Form {
public:
  Paneelien_ikkuna() : Form(QStringLiteral("FrmMain")), Pic_Työkalut(*this) {
    setScaleMode(3);  // pixels, so the steps are whole
    Pic_Työkalut.setName(QStringLiteral("Pic_Työkalut"));
    Pic_Työkalut.Move(500, 1000, 300, 1000);
  }
  platform::PictureBox Pic_Työkalut;
};

class Paneeli : public ::testing::Test {
protected:
  void SetUp() override {
    Module2::Tyhjennä_paneeliliikkeet();
    ikkuna.Show();
  }
  void TearDown() override {
    // The handler refers to locals of a test that has ended, so it must not stay attached for a
    // later roll.
    SkinModule1::Paneelin_rullaus = nullptr;
    ikkuna.Hide();
  }
  Paneelien_ikkuna ikkuna;
};

TEST_F(Paneeli, RullausYlösPitääAlareunan) {
  Module2::Aseta_liikesuunta(QStringLiteral("Pic_Työkalut"), 1);
  ikkuna.Pic_Työkalut.setVisible(false);
  std::vector<bool> merkit;
  std::vector<double> ylät;
  SkinModule1::Paneelin_rullaus = [&](const QString&, bool rullaa) {
    merkit.push_back(rullaa);
    // Checks the order inside the roll: the flag has already changed when the handler is called,
    // at the start and at the end.
    EXPECT_EQ(SkinModule1::PaneeliLiikkuu[0], rullaa);
  };
  std::int32_t suunta = 0;
  SkinModule1::Näytä_paneeli(ikkuna.Pic_Työkalut, suunta, 50);
  EXPECT_EQ(suunta, 1);
  EXPECT_TRUE(ikkuna.Pic_Työkalut.Visible());
  EXPECT_DOUBLE_EQ(ikkuna.Pic_Työkalut.Height(), 1000);
  EXPECT_DOUBLE_EQ(ikkuna.Pic_Työkalut.Top(), 1000);
  EXPECT_EQ(merkit, (std::vector<bool>{true, false}));
  SkinModule1::Näytä_paneeli(ikkuna.Pic_Työkalut, suunta, 0);  // no steps: at once
  EXPECT_FALSE(ikkuna.Pic_Työkalut.Visible());
  EXPECT_FALSE(SkinModule1::PaneeliLiikkuu[0]);
}

TEST_F(Paneeli, LiukuSiirtymienVerran) {
  Module2::Aseta_siirto(QStringLiteral("Pic_Työkalut"), QStringLiteral("200"), true);
  // An expression, not a plain number: it gives -300, which takes the left edge from 500 to 200.
  Module2::Aseta_siirto(QStringLiteral("Pic_Työkalut"), QStringLiteral("0 - 300"), false);
  SkinModule1::Siirrä_paneeli(ikkuna.Pic_Työkalut, 1, 500, 1000);
  EXPECT_DOUBLE_EQ(ikkuna.Pic_Työkalut.Top(), 1200);
  EXPECT_DOUBLE_EQ(ikkuna.Pic_Työkalut.Left(), 200);
  // Any mode but 1 goes back to the base.
  SkinModule1::Siirrä_paneeli(ikkuna.Pic_Työkalut, 2, 500, 1000);
  EXPECT_DOUBLE_EQ(ikkuna.Pic_Työkalut.Left(), 500);
  EXPECT_DOUBLE_EQ(ikkuna.Pic_Työkalut.Top(), 1000);
  // A hidden panel jumps.
  ikkuna.Pic_Työkalut.setVisible(false);
  SkinModule1::Siirrä_paneeli(ikkuna.Pic_Työkalut, 1, 500, 1000);
  EXPECT_DOUBLE_EQ(ikkuna.Pic_Työkalut.Top(), 1200);
}

}  // namespace
