/*
 * Checks the motion and geometry tables and the animation series by direct calls, without windows
 * or controls. The tables are global and outlive a test, so the two tests that use them empty
 * their table first: OlemusMitat with clear, PaneeliLiikkeet with Tyhjennä_paneeliliikkeet. The
 * other tests need no setup.
 */
#include "textbook/skin/SkinModule1_mitat.h"

#include <gtest/gtest.h>

namespace {

TEST(Näyttöluokka, KorkeudenMukaan) {
  // The heights sit on both sides of the class limits. The width is the height times 4/3, rounded:
  // 825 gives 1100, still the middle class, and 826 gives 1101.
  const std::pair<int, const char*> rivit[] = {{600, "800x600"},   {637, "800x600"},   {638, "1024x768"},
                                               {768, "1024x768"},  {825, "1024x768"},  {826, "1280x1024"},
                                               {1024, "1280x1024"}, {0, "800x600"}};
  for (const auto& [h, luokka] : rivit) EXPECT_EQ(SkinModule1::Näyttöluokka(h), QString::fromUtf8(luokka)) << h;
}

TEST(Olemusmitat, ViisiSäiliötäJäävätKirjaamatta) {
  for (const char16_t* nimi : {u"Pic_TabLoota", u"Tausta", u"Pic_Rec", u"Pic_Työkalut", u"ImageSisällys"}) {
    QString n = QString::fromUtf16(nimi);
    EXPECT_FALSE(SkinModule1::Tallennetaanko_mitat(n));
  }
  QString n = QStringLiteral("Pic_Tab1");
  EXPECT_TRUE(SkinModule1::Tallennetaanko_mitat(n));
  EXPECT_EQ(n, u"pic_tab1");

  Module2::OlemusMitat.clear();
  Module2::Tallenna_mitat(QStringLiteral("Pic_Tab1"), 150, -1, -1, -1);
  // The left of 150 from the first call survives the -1 here, so right becomes 150 + 1000 and
  // bottom 40 + 200 in the same entry.
  Module2::Tallenna_mitat(QStringLiteral("Pic_Tab1"), -1, 40, 1000, 200);
  ASSERT_EQ(Module2::OlemusMitat.size(), 1u);
  EXPECT_EQ(Module2::OlemusMitat[0].Vasen, 150);
  EXPECT_EQ(Module2::OlemusMitat[0].Oikea, 1150);
  EXPECT_EQ(Module2::OlemusMitat[0].Ala, 240);
}

TEST(Paneeliliikkeet, SuuntaJaSiirrot) {
  Module2::Tyhjennä_paneeliliikkeet();
  EXPECT_EQ(Module2::Anna_liikesuunta(QStringLiteral("Pic_Rec")), -1);
  EXPECT_EQ(Module2::Anna_siirto(QStringLiteral("Pic_Rec"), true), u"0");
  // One setter creates the whole entry: the direction and the moveleft expression keep their -1
  // defaults, where the missing entry above answered "0" for a slide.
  Module2::Aseta_siirto(QStringLiteral("Pic_Rec"), QStringLiteral("$(Tausta).height - 40"), true);
  EXPECT_EQ(Module2::Anna_liikesuunta(QStringLiteral("Pic_Rec")), -1);
  EXPECT_EQ(Module2::Anna_siirto(QStringLiteral("Pic_Rec"), true), u"$(Tausta).height - 40");
  EXPECT_EQ(Module2::Anna_siirto(QStringLiteral("Pic_Rec"), false), u"-1");
  Module2::Aseta_liikesuunta(QStringLiteral("Pic_Rec"), 2);
  EXPECT_EQ(Module2::Anna_liikesuunta(QStringLiteral("Pic_Rec")), 2);
  EXPECT_EQ(Module2::Anna_liikesuunta(QStringLiteral("pic_rec")), -1);  // names compared exactly
}

TEST(Paneelit, RullauksenKoot) {
  // 1000 / 50 is a step of 20, and both ends count, which makes 51 sizes.
  const auto koot = SkinModule1::Rullauksen_koot(1000, 50, false);
  ASSERT_EQ(koot.size(), 51u);
  EXPECT_EQ(koot[1], 20);
  EXPECT_EQ(koot.back(), 1000);
  const auto rec = SkinModule1::Rullauksen_koot(1005, 100, false);
  EXPECT_EQ(rec.back(), 1000);  // the roll ends at 1000; the panel then takes its full 1005
  const auto sisään = SkinModule1::Rullauksen_koot(1000, 50, true);
  EXPECT_EQ(sisään.front(), 1000);
  EXPECT_EQ(sisään.back(), 0);
  EXPECT_TRUE(SkinModule1::Rullauksen_koot(1000, 0, false).empty());
  // 10 / 50 rounds down to a step of 0.
  EXPECT_TRUE(SkinModule1::Rullauksen_koot(10, 50, false).empty());
}

TEST(Paneelit, LiukuKaksiYksikköäAskeleessa) {
  const auto alas = SkinModule1::Liu_un_paikat(1000, 200);
  EXPECT_EQ(alas.front(), 1000);
  EXPECT_EQ(alas[1], 1002);
  EXPECT_EQ(alas.back(), 1200);
  const auto takaisin = SkinModule1::Liu_un_paikat(200, 300);  // mode 2 with dx = -300 from base 500
  EXPECT_EQ(takaisin.front(), 200);
  EXPECT_EQ(takaisin.back(), 500);
  EXPECT_EQ(SkinModule1::Liu_un_paikat(0, 5).back(), 4);  // an odd offset stops one short
  EXPECT_TRUE(SkinModule1::Liu_un_paikat(10, 0).empty());
}

}  // namespace
