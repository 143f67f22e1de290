// After the program's wiring no required point is empty, and every built
// exercise window is in the main menu's dispatch.
#include "vocabulary/wiring/Sorvanta3_kytkentä.h"
#include "vocabulary/wiring/Sorvanta3n_tyypit.h"

#include "vocabulary/crossword/Sanastoyhteys.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/startup/Sorvantatesti.h"

#include "platform/files/paths.h"
#include "platform/runtime/servicepoint.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Each test calls Kytke itself, and the main menu's dispatch it fills is reset before the base
// fixture's own teardown.
class Sorvanta3n_kytkentä : public Sorvantatesti {
protected:
  void TearDown() override {
    Päävalikon_tehtävät::Nollaa();
    Sorvantatesti::TearDown();
  }
};

TEST_F(Sorvanta3n_kytkentä, yksikään_pakollinen_palvelu_ei_jää_tyhjäksi) {
  Sorvanta3_kytkentä::Kytke();
  EXPECT_EQ(platform::serviceProgram(), "sorvanta3");
  const std::vector<std::string> tyhjät = platform::emptyRequiredPoints("sorvanta3");
  // On failure the message lists the points still empty.
  EXPECT_TRUE(tyhjät.empty()) << ::testing::PrintToString(tyhjät);
  EXPECT_NO_THROW(Pulmat::Sanastot());
}

TEST_F(Sorvanta3n_kytkentä, jokainen_rakennettu_tyyppi_saa_ikkunansa) {
  Sorvanta3_kytkentä::Kytke();
  // The range covers the types Kytke registers, 1 to 19. The equality works both ways: a type
  // marked unbuilt must be absent from the dispatch, too.
  for (std::int16_t t = 1; t <= 19; ++t) {
    EXPECT_EQ(Päävalikon_tehtävät::On_käytettävissä(t), !On_rakentamaton(t)) << t;
  }
}

TEST_F(Sorvanta3n_kytkentä, puuttuva_palvelu_kirjataan_virhelokiin) {
  QDir().mkpath(kansio.file(u"Oppilaat"_s));
  Sorvanta3_kytkentä::Kirjaa_puuttuva_palvelu("X::Palvelu");
  Sorvanta3_kytkentä::Kirjaa_puuttuva_palvelu("Y::Toinen");
  QFile loki(platform::resolvePath(Sorvanta3_kytkentä::Virhelokin_polku()));
  ASSERT_TRUE(loki.open(QIODevice::ReadOnly));
  // Each entry ends in "\r\n", so two entries split into three parts, the last one empty; skipping
  // it leaves the two counted below.
  const QStringList rivit = QString::fromUtf8(loki.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
  // Stops the test here on a wrong count, before rivit[0] is read.
  ASSERT_EQ(rivit.size(), 2);
  // Only the end is compared, since the line opens with the current date and time.
  EXPECT_TRUE(rivit[0].endsWith(u"\tpuuttuva palvelu\tX::Palvelu"_s)) << rivit[0].toStdString();
  EXPECT_TRUE(rivit[0].contains(GLOBAL::Ohjelman_nimi));
  EXPECT_TRUE(Sorvanta3_kytkentä::Virhelokin_polku().startsWith(GLOBAL::Polut.Oppilastiedot));
}

}  // namespace
