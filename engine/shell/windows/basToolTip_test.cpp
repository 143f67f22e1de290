// The tooltip helpers: low word, larger value, text up to a zero.
#include "engine/shell/windows/basToolTip.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

TEST(basToolTip, Alempi_sana) {
  struct Tapaus {
    std::int32_t arvo;
    std::int16_t odotettu;
  };
  // The rows straddle the sign bit of the low word: 0x7FFF stays 32767 while 0x8000 becomes
  // -32768. The last two show that the high word has no influence, even when all its bits are set.
  for (const Tapaus& t : std::vector<Tapaus>{{300, 300},
                                             {-1, -1},
                                             {0xFFFF, -1},
                                             {0x8000, -32768},
                                             {0x7FFF, 32767},
                                             {0x12340064, 100},
                                             {static_cast<std::int32_t>(0xFFFF0000u), 0}})
    EXPECT_EQ(basToolTip::Alempi_sana(t.arvo), t.odotettu) << t.arvo;
}

TEST(basToolTip, Suurempi) {
  EXPECT_EQ(basToolTip::Suurempi(5, 41), 41);
  EXPECT_EQ(basToolTip::Suurempi(41, 5), 41);
  // Two negative numbers need a signed comparison, where -3 is the larger one.
  EXPECT_EQ(basToolTip::Suurempi(-3, -7), -3);
  EXPECT_EQ(basToolTip::Suurempi(0, 0), 0);
}

TEST(basToolTip, Katkaise_nollaan) {
  struct Tapaus {
    QString teksti;
    QString odotettu;
  };
  const QChar nolla(u'\0');
  // A zero in first place leaves an empty text, and a run of five zeros is cut at the first. The
  // null QString has no zero, so it comes back as it was; null and empty strings compare equal in
  // Qt.
  for (const Tapaus& t : std::vector<Tapaus>{{u"Ääni"_s, u"Ääni"_s},
                                             {QString(), QString()},
                                             {u"alku"_s + nolla + u"loppu"_s, u"alku"_s},
                                             {QString(nolla) + u"x"_s, QString()},
                                             {u"abc"_s + QString(5, nolla), u"abc"_s}})
    EXPECT_EQ(basToolTip::Katkaise_nollaan(t.teksti), t.odotettu) << t.teksti.toStdString();
}

}  // namespace
