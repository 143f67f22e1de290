#include "textbook/skin/SkinModule1_luvut.h"

#include <gtest/gtest.h>

namespace {

struct Väririvi {
  const char16_t* arvo;
  std::int32_t väri;
};

TEST(Olemusvärit, LuetaanKuvauksenMuodoista) {
  const Väririvi rivit[] = {
      {u"12", 0x0000FF},        // palette 12: red
      {u"012", 12},             // not the shortest form: the colour number 12
      {u"&h0000FF", 0x0000FF},  // red in the lowest byte
      {u"255,128,0", 0x0080FF},
      {u"300,0,0", 0x0000FF},   // a part above 255 counts as 255
      {u"0", 0},
      {u"15", 0xFFFFFF},
      {u"1", 0x800000},
      {u"&H80000005", static_cast<std::int32_t>(0x80000005u)},  // a system colour
      {u" 255,0,0", 255},       // a blank at the end: the leading number
  };
  for (const Väririvi& r : rivit)
    EXPECT_EQ(SkinModule1::Tulkitse_väri(QString::fromUtf16(r.arvo)), r.väri) << QString::fromUtf16(r.arvo).toStdString();
}

struct Lukurivi {
  const char16_t* arvo;
  double luku;
  std::int32_t kokonainen;
};

TEST(Olemusluvut, JohtavaLukuPyöristetäänParilliseen) {
  const Lukurivi rivit[] = {
      {u"1 20", 120, 120}, {u"1,5", 1, 1},       {u"2.5", 2.5, 2},    {u"3.5", 3.5, 4},
      {u"abc", 0, 0},      {u"&HFFFF", -1, -1},  {u"12;huom", 12, 12}, {u"-7.5", -7.5, -8},
      {u"true", 0, 0},     {u"1e3", 1000, 1000},
  };
  for (const Lukurivi& r : rivit) {
    const QString arvo = QString::fromUtf16(r.arvo);
    EXPECT_DOUBLE_EQ(SkinModule1::Luku(arvo), r.luku) << arvo.toStdString();
    EXPECT_EQ(SkinModule1::Kokonaisluku(arvo), r.kokonainen) << arvo.toStdString();
  }
  EXPECT_FALSE(SkinModule1::Lippu(QStringLiteral("0,5")));
  EXPECT_TRUE(SkinModule1::Lippu(QStringLiteral("0.5")));
  EXPECT_TRUE(SkinModule1::Lippu(QStringLiteral("-1")));
}

}  // namespace
