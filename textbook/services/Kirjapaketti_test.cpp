#include "textbook/services/Kirjapaketti.h"

#include "platform/files/filereads.h"

#include <gtest/gtest.h>

namespace {

// Damaged packages: every entry the reader gives lies inside the file, and
// what it cannot read it refuses at once, without allocating what a broken
// table claims.
TEST(Kirjapaketti, EntriesOfADamagedPackageStayInsideTheFile) {
  struct Tapaus {
    const char* mikä;
    QString polku;
  };
  const Tapaus tapaukset[] = {
      // Found by fuzzing: a table entry gave an entry of about a gigabyte.
      {"entry far past the end", QStringLiteral(TEXTBOOK_TESTDATA "/vaurioitunut_kohta.azp")},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    const std::int64_t koko = platform::fileSize(t.polku);
    ASSERT_GT(koko, 0);
    const int kohtia = Kirjapaketti::Kohtia(t.polku);
    for (int n = 0; n <= kohtia + 1; ++n) {
      const auto alue = Kirjapaketti::Kohdan_alue(t.polku, n);
      if (alue) {
        EXPECT_LE(alue->Siirtymä + alue->Pituus, koko) << n;
      }
      const auto tavut = Kirjapaketti::Lue_kohta(t.polku, n);
      EXPECT_EQ(tavut.has_value(), alue.has_value()) << n;
    }
  }
}

}  // namespace
