/*
 * Runs Anna_kuvapolku over a table of references, each with the request or the empty answer it
 * must give.
 */
#include "textbook/services/basTiedot_kuvaviittaus.h"

#include <gtest/gtest.h>

namespace {

TEST(Kuvaviittaus, ReferencesNameTheirPicture) {
  using basTiedot::Kuvapyyntö;
  struct Tapaus {
    const char* viittaus;
    std::optional<Kuvapyyntö> pyyntö;
  };
  // In "xyz 5 kuva" the third word reads as 0 and the first is not "corel", so nothing comes back;
  // "corel" alone passes that test but leaves number 0.
  const std::vector<Tapaus> tapaukset{
      {"corel 1234 pystykuva", Kuvapyyntö{QStringLiteral("corel 1234 pystykuva"), 1234}},
      {"xyz 5 7 vaakakuva", Kuvapyyntö{QStringLiteral("xyz vaakakuva 7"), -1}},
      {"xyz 5 7 PYSTYKUVA", Kuvapyyntö{QStringLiteral("xyz pystykuva 7"), -1}},
      {"xyz 5 7", Kuvapyyntö{QString(), -1}},
      // Capital C passes the first test but is no "corel".
      {"Corel 12 pystykuva", Kuvapyyntö{QStringLiteral("Corel pystykuva 0"), -1}},
      {"xyz 5 kuva", std::nullopt},
      {"corel", std::nullopt},
      {"", std::nullopt},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(basTiedot::Anna_kuvapolku(QString::fromUtf8(t.viittaus)), t.pyyntö) << t.viittaus;
}

}  // namespace
