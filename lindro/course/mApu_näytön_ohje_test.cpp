// The screen help's message by screen, type and kind, its longest word and
// its text.
#include "lindro/course/mApu_näytön_ohje.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "lindro/course/frmPäävalikko.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

using namespace Lindro;

namespace {

using mApu::Ohjeen_ikkuna;

TEST(Näytön_ohje, MessageByScreenTypeAndKind) {
  struct Tapaus {
    Ohjeen_ikkuna ikkuna;
    std::int16_t tila, tyyppi, laji;
    std::int32_t viesti;
  };
  const Tapaus tapaukset[] = {
      {Ohjeen_ikkuna::Päävalikko, 1, 5, 1, 75}, {Ohjeen_ikkuna::Päävalikko, 2, 0, 0, 80},
      {Ohjeen_ikkuna::Päävalikko, 3, 0, 0, 470}, {Ohjeen_ikkuna::Päävalikko, 4, 0, 0, 0},
      {Ohjeen_ikkuna::Nopeuspeli, 1, 3, 2, 460}, {Ohjeen_ikkuna::Harjoitus, 1, 3, 2, 240},
      {Ohjeen_ikkuna::Harjoitus, 1, 3, 5, 0},    {Ohjeen_ikkuna::Harjoitus, 1, 12, 2, 0},
      {Ohjeen_ikkuna::Harjoitus, 1, 12, 4, 320}, {Ohjeen_ikkuna::Harjoitus, 1, 15, 9, 320},
      {Ohjeen_ikkuna::Harjoitus, 1, 7, 1, 0},    {Ohjeen_ikkuna::Harjoitus, 1, 7, 2, 164},
      {Ohjeen_ikkuna::Harjoitus, 1, 1, 1, 0},    {Ohjeen_ikkuna::Harjoitus, 1, 18, 2, 370},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(mApu::Näytön_ohjeen_viesti(t.ikkuna, t.tila, t.tyyppi, t.laji), t.viesti) << t.tyyppi << "/" << t.laji;
}

TEST(Näytön_ohje, LongestWordSkipsTheFirstWord) {
  EXPECT_EQ(mApu::Pisin_sana(QStringLiteral("Pitkäänsanaan on kaksi")), QStringLiteral("kaksi"));
  EXPECT_EQ(mApu::Pisin_sana(QStringLiteral("Yksinään")), QStringLiteral("Yksinään"));
  EXPECT_EQ(mApu::Pisin_sana(QStringLiteral("a bbb ccc")), QStringLiteral("bbb"));
}

TEST(Näytön_ohje, MenuTextIsTheMessageWithBlanksForHashes) {
  mViestit::Viestitaulu = QStringList(100);
  mViestit::Viestitaulu[80] = QStringLiteral("Valitse#harjoitus.");
  mValikkoMain::Valikkotila = 2;
  EXPECT_EQ(mApu::Näytön_ohjeen_teksti(Ohjeen_ikkuna::Päävalikko), QStringLiteral("Valitse harjoitus."));
  // An exercise without an instruction file shows its message alone.
  testsupport::TempFolder kansio;
  mAsetukset::Kansiot.Tehtavat = kansio.programPath();
  mHarjoitukset::Nykyinen_tyyppi = 5;
  mHarjoitukset::Nykyinen_harjoitus = 7;
  mViestit::Viestitaulu[99] = QString();
  EXPECT_EQ(mApu::Näytön_ohjeen_teksti(Ohjeen_ikkuna::Harjoitus), QString());
  mViestit::Nollaa();
  mHarjoitukset::Nollaa();
  mValikkoMain::Valikkotila = 1;
}

}  // namespace
