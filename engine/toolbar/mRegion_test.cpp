#include "engine/toolbar/mRegion.h"

#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class Testi_ikkuna : public mRegion::Muotoiltava_ikkuna {
public:
  Testi_ikkuna(double leveys, double korkeus) : leveys_(leveys), korkeus_(korkeus) {}
  int ScaleMode() const override { return mittakaava; }
  void setScaleMode(int mode) override {
    mittakaava = mode;
    mittakaavat.push_back(mode);
  }
  // Measuring before the switch to pixels fails the test here, so the scale mode must be changed
  // before the size is asked.
  double Width() const override {
    EXPECT_EQ(mittakaava, 3);  // measured while in pixels
    return leveys_;
  }
  double Height() const override { return korkeus_; }
  void Aseta_alue(const platform::Region& uusi) override {
    alue = uusi;
    asetuksia++;
  }

  // Starts at a value other than 3, so that a mode left unrestored shows.
  int mittakaava = 1;
  std::vector<int> mittakaavat;
  std::optional<platform::Region> alue;
  int asetuksia = 0;

private:
  double leveys_, korkeus_;
};

struct Muototapaus {
  const char* nimi;
  QString tiedosto;
  QString sisältö;
  double leveys, korkeus;  // twips
  // Nothing here means that no region may be set; an empty polygon means that one must be set and
  // be empty.
  std::optional<QPolygon> kulmat;
};

class Ikkunan_muoto : public testing::TestWithParam<Muototapaus> {};

TEST_P(Ikkunan_muoto, skaalaa_ja_asettaa) {
  const Muototapaus& t = GetParam();
  testsupport::TempFolder kansio;
  kansio.write(t.tiedosto, t.sisältö.toLatin1());
  Testi_ikkuna ikkuna(t.leveys, t.korkeus);
  const auto alue = mRegion::Aseta_ikkunan_muoto(ikkuna, u"form"_s, kansio.programPath() + t.tiedosto);
  EXPECT_EQ(ikkuna.mittakaava, 1);
  // Exactly one switch to pixels and one back, also in the cases that return early without a
  // shape.
  EXPECT_EQ(ikkuna.mittakaavat, (std::vector<int>{3, 1}));
  if (!t.kulmat) {
    EXPECT_FALSE(alue);
    EXPECT_EQ(ikkuna.asetuksia, 0);
    return;
  }
  ASSERT_TRUE(alue);
  EXPECT_EQ(ikkuna.asetuksia, 1);
  EXPECT_EQ(*alue, platform::Region::polygon(*t.kulmat, Qt::WindingFill));
  EXPECT_EQ(ikkuna.alue, alue);
}

// The corners 0A0, 100A0 and 50A50 drawn for 100 x 50 and scaled to 200 x 50 pixels: the last
// becomes 200 × 50 / 100 = 100 across and 50 down.
const QPolygon Kolmio{QVector<QPoint>{{0, 0}, {200, 0}, {100, 50}}};

// At 15 twips to the pixel, 1500 x 750 is a window of 100 x 50, where corners from (-100, -50) to
// (200, 100) are accepted, limits included; kulma_ikkunan_koon_päässä_kelpaa touches them. In
// kaukainen_kulma_ei_muotoa the window is 400 pixels high and 460 of a reference height of 4 lands
// at 46000, far past the limit of 800. In luvut_alkunumeroista the 5.4 becomes 5 and "x" reads as
// 0, so in a window of 20 x 20 drawn for 10 x 10 the corners are (10, 10) and (0, 20).
INSTANTIATE_TEST_SUITE_P(
    Pistetiedosto, Ikkunan_muoto,
    testing::Values(
        // 100 x 50 drawn; a window of 200 x 50 pixels: every x doubles, y stays.
        Muototapaus{"kaksi_kertaa_leveämpi", u"muoto.fpd"_s, u"100A50\r\n0A0\r\n100A0\r\n50A50"_s, 3000, 750, Kolmio},
        Muototapaus{"kolmiosainen_rivi_ohitetaan", u"muoto.fpd"_s, u"100A50\r\n0A0\r\n1A2A3\r\n100A0\r\n50A50"_s, 3000,
                    750, Kolmio},
        Muototapaus{"rivi_ilman_a_ohitetaan", u"muoto.fpd"_s, u"100A50\r\n0A0\r\n\r\n100A0\r\n50A50\r\n"_s, 3000, 750,
                    Kolmio},
        Muototapaus{"inv_luetaan_mutta_ei_muotoa", u"muoto.inv"_s, u"100A50\r\n0A0\r\n100A0\r\n50A50"_s, 3000, 750,
                    std::nullopt},
        Muototapaus{"inv_vain_pienillä_kirjaimilla", u"muoto.INV"_s, u"100A50\r\n0A0\r\n100A0\r\n50A50"_s, 3000, 750,
                    Kolmio},
        // A damaged file: one corner a hundred windows below; its region took a minute.
        Muototapaus{"kaukainen_kulma_ei_muotoa", u"muoto.fpd"_s, u"1A4\r\n1A5\r\n0A460\r\n155A8"_s, 9000, 6000,
                    std::nullopt},
        Muototapaus{"kulma_ikkunan_koon_päässä_kelpaa", u"muoto.fpd"_s, u"100A50\r\n-100A-50\r\n200A0\r\n0A100"_s,
                    1500, 750, QPolygon(QVector<QPoint>{{-100, -50}, {200, 0}, {0, 100}})},
        Muototapaus{"yksi_rivi_ei_muotoa", u"muoto.fpd"_s, u"100A50"_s, 3000, 750, std::nullopt},
        Muototapaus{"ei_kulmia_tyhjä_alue", u"muoto.fpd"_s, u"100A50\r\n"_s, 3000, 750, QPolygon()},
        Muototapaus{"viitekoko_nolla_ei_muotoa", u"muoto.fpd"_s, u"0A50\r\n1A1\r\n2A2\r\n1A2"_s, 3000, 750,
                    std::nullopt},
        // 4 x 4 drawn, 6 x 6 pixels: 1.5 and 4.5 round to the even 2 and 4.
        Muototapaus{"puolikkaat_parilliseen", u"muoto.fpd"_s, u"4A4\r\n1A1\r\n3A1\r\n3A3\r\n1A3"_s, 90, 90,
                    QPolygon(QVector<QPoint>{{2, 2}, {4, 2}, {4, 4}, {2, 4}})},
        // 1000 twips is 66.67 pixels, not rounded before scaling: 66.67 × 3 / 4 = 50.
        Muototapaus{"ikkunan_koko_pyöristämättä", u"muoto.fpd"_s, u"4A4\r\n0A0\r\n3A0\r\n3A3"_s, 1000, 60,
                    QPolygon(QVector<QPoint>{{0, 0}, {50, 0}, {50, 3}})},
        Muototapaus{"luvut_alkunumeroista", u"muoto.fpd"_s, u"10x A 10\r\n5.4A5\r\nxA10\r\n10A0"_s, 300, 300,
                    QPolygon(QVector<QPoint>{{10, 10}, {0, 20}, {20, 0}})}),
    [](const testing::TestParamInfo<Muototapaus>& i) { return testsupport::asciiTestName(i.param.nimi); });

TEST(Ikkunan_muoto, puuttuva_tiedosto_lopettaa_ohjelman) {
  testsupport::TempFolder kansio;
  Testi_ikkuna ikkuna(3000, 750);
  testsupport::boxes().expect(platform::msgbox::Ok, u"puuttuu"_s);
  testsupport::exitCodeOf(
      [&] { mRegion::Aseta_ikkunan_muoto(ikkuna, u"form"_s, kansio.programPath() + u"vdrg.fpd"_s); });
  EXPECT_EQ(ikkuna.asetuksia, 0);
  // The mode was already 3 when the file was read, so the value 1 shows that the destructor of
  // Mittakaavan_palautus ran while the program was ending.
  EXPECT_EQ(ikkuna.mittakaava, 1);
}

}  // namespace
