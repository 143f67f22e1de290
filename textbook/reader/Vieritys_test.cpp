/*
 * Checks the scroll arithmetic and the zoom with worked figures, then the skin names and window
 * titles of editions. The scroll factor is a global that Palkin_korkeus changes, so the tests that
 * depend on it call Nollaa first, and again at the end to leave the next test a factor of 1.
 */
#include "textbook/reader/Vieritys.h"

#include "textbook/reader/Painoksen_olemus.h"

#include <gtest/gtest.h>

namespace {

TEST(Vieritys, TekstiAlkaa200TwipinMarginaalinAlta) {
  struct {
    double paikka, ylä;
  } const tapaukset[] = {{0, 200}, {150, 50}, {200, 0}, {5000, 0}};
  for (const auto& t : tapaukset) EXPECT_EQ(Vieritys::Tekstin_ylä(t.paikka), t.ylä) << t.paikka;
}

TEST(Vieritys, KerroinNollaLuetaanYkkösenä) {
  Vieritys::Nollaa();
  Vieritys::Vierityskerroin = 0;
  EXPECT_EQ(Vieritys::Tekstin_paikka(300), 300);
  // 6000 / 12000 replaces the zeroed factor with 0.5, so thumb top 1001 below maps to 1001 / 0.5 =
  // 2002.
  EXPECT_EQ(Vieritys::Palkin_korkeus(6000, 12000), 3000);
  EXPECT_FLOAT_EQ(Vieritys::Vierityskerroin, 0.5f);
  EXPECT_EQ(Vieritys::Tekstin_paikka(1001), 2002);
  // A text that does not scroll gets a thumb the track's height.
  EXPECT_EQ(Vieritys::Palkin_korkeus(6000, 0), 6000);
  Vieritys::Nollaa();
}

TEST(Vieritys, AlueKorjataanZoominMukaan) {
  // Below 100 the correction is subtracted, here 25 * 50 = 1250; at 150 it is added, 25 * 150 =
  // 3750.
  EXPECT_EQ(Vieritys::Korjattu_alue(20000, 50), 18750);
  EXPECT_EQ(Vieritys::Korjattu_alue(20000, 150), 23750);
  EXPECT_EQ(Vieritys::Korjattu_alue(20000, 75), 19062);
  EXPECT_EQ(Vieritys::Korjattu_alue(20000, 100), 20000);
}

TEST(Vieritys, PainikeOnKiskonOsuusAlueesta) {
  Vieritys::Nollaa();
  EXPECT_EQ(Vieritys::Palkin_korkeus(6000, 24000), 1500);
  EXPECT_FLOAT_EQ(Vieritys::Vierityskerroin, 0.25f);
  // Relies on the 0.25 stored by the Palkin_korkeus call above, so it must come before the next
  // one: 4000 * 0.25 = 1000.
  EXPECT_EQ(Vieritys::Palkin_ylä(4000), 1000);
  // No lower limit.
  EXPECT_EQ(Vieritys::Palkin_korkeus(6000, 600000), 60);
  // A range below the track: a thumb as high as the track.
  EXPECT_EQ(Vieritys::Palkin_korkeus(6000, 3000), 6000);
  // A range below 0: a negative factor, the thumb its absolute share.
  EXPECT_EQ(Vieritys::Palkin_korkeus(6000, -12000), 3000);
  EXPECT_FLOAT_EQ(Vieritys::Vierityskerroin, -0.5f);
  Vieritys::Nollaa();
}

TEST(Vieritys, ZoomiOnKokonainenProsenttiJaViisi) {
  // 9000 / 11906 is 75.6 percent, cut to 75, plus 5.
  EXPECT_EQ(Vieritys::Zoomi(9000, 11906), 80);
  EXPECT_EQ(Vieritys::Zoomi(11906, 11906), 105);
  // The reader's page: 11850.3 twips, its text column to 11283.3.
  EXPECT_EQ(Vieritys::Zoomi(9000, 11850.3, 11283.3), 79) << "80 would run 26 twips past the pane";
  // 109 + 5 gives 114, and the text column's limit of 114.99 is cut to 114 as well.
  EXPECT_EQ(Vieritys::Zoomi(12975, 11850.3, 11283.3), 114) << "wide enough for the 5";
}

TEST(Painoksen_olemus, OletusolemusJaOtsikkoPainoksittain) {
  EXPECT_EQ(Painoksen_olemus::Anna_oletusskini(QStringLiteral("Saksa"), 0), QStringLiteral("Saksa"));
  EXPECT_EQ(Painoksen_olemus::Anna_oletusskini(QStringLiteral("saksa"), 1), QStringLiteral("bsaksa.azp"));
  EXPECT_EQ(Painoksen_olemus::Anna_oletusskini(QStringLiteral("italia"), 0), QString());
  EXPECT_EQ(Painoksen_olemus::Anna_oletusskini(QStringLiteral("italia"), 1), QString());
  EXPECT_EQ(Painoksen_olemus::Ikkunan_otsikko(QStringLiteral("SuomiKir")),
            QStringLiteral("Orvi-ohjelmat Verkelo Tarmelo - suomi kirjallisuus"));
  EXPECT_FALSE(Painoksen_olemus::Ikkunan_otsikko(QStringLiteral("italia")));
}

}  // namespace
