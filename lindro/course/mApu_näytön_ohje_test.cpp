// The screen help's message by screen, type and kind, its longest word and
// its text.
#include "lindro/course/mApu_näytön_ohje.h"

#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "lindro/course/frmPäävalikko.h"
#include "platform/cipher/textcipher.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/forms/label.h"
#include "platform/runtime/textmeasurer.h"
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
  mViestit::Viestitaulu = QStringList(200);
  mViestit::Viestitaulu[80] = QStringLiteral("Valitse#harjoitus.");
  mViestit::Viestitaulu[111] = QStringLiteral("Yhdistä#parit.");
  mValikkoMain::Valikkotila = 2;
  EXPECT_EQ(mApu::Näytön_ohjeen_teksti(Ohjeen_ikkuna::Päävalikko), QStringLiteral("Valitse harjoitus."));
  // An exercise: its own instruction first, then line feed, carriage
  // return and the message of its type; without the instruction file the
  // message alone, without a message the instruction and the two line ends.
  testsupport::TempFolder kansio;
  mAsetukset::Kansiot.Tehtavat = kansio.programPath();
  const QString kieli = mAsetukset::Tuotevakiot.Kielitunnus;
  mAsetukset::Tuotevakiot.Kielitunnus = QStringLiteral("lin");
  kansio.write(QStringLiteral("lin007.sa2"),
               platform::encipherText(QStringLiteral("<orvitext version=\"1\"><p>Kuuntele#ja valitse</p></orvitext>")));
  struct Tapaus {
    std::int16_t harjoitus, tyyppi, laji;
    QString teksti;
  };
  const Tapaus tapaukset[] = {
      {8, 5, 1, QStringLiteral("Yhdistä parit.")},
      {7, 5, 1, QStringLiteral("Kuuntele ja valitse\n\rYhdistä parit.")},
      {7, 1, 1, QStringLiteral("Kuuntele ja valitse\n\r")},
  };
  for (const Tapaus& t : tapaukset) {
    mHarjoitukset::Nykyinen_harjoitus = t.harjoitus;
    mHarjoitukset::Nykyinen_tyyppi = t.tyyppi;
    mHarjoitukset::Nykyinen_alityyppi = t.laji;
    EXPECT_EQ(mApu::Näytön_ohjeen_teksti(Ohjeen_ikkuna::Harjoitus), t.teksti) << t.harjoitus << " " << t.tyyppi;
  }
  mViestit::Nollaa();
  mHarjoitukset::Nollaa();
  mAsetukset::Tuotevakiot.Kielitunnus = kieli;
  mValikkoMain::Valikkotila = 1;
}

// Each character is one em wide, twice that in the font "Leveä".
class Ohjeen_mittari : public platform::TextMeasurer {
public:
  platform::TextExtent measure(const platform::TextFont& font, const QString& text, int = 0) const override {
    const double em = font.size * 20 * (font.name == QStringLiteral("Leveä") ? 2 : 1);
    return {static_cast<int>(text.size() * em), static_cast<int>(em)};
  }
};

// A ten-letter word in a pane 3050 twips wide: at size s it is 200 s twips
// wide and fits while 200 s + 50 <= 3050, so from 40 the size comes down to
// 15; in a font twice as wide, to 7.
TEST(Näytön_ohje, LongestWordIsMeasuredInThePanesFont) {
  Ohjeen_mittari mittari;
  platform::setTextMeasurer(&mittari);
  const QString sana = QStringLiteral("kymmenenkk");
  EXPECT_EQ(mApu::Pisimmän_sanan_koko(sana, QStringLiteral("Arial"), 40, 3050), 15);
  EXPECT_EQ(mApu::Pisimmän_sanan_koko(sana, QStringLiteral("Leveä"), 40, 3050), 7);
  // "on" is 80 s wide there (37); a word that fits keeps the size; one that
  // fits at no size stops at 1.
  EXPECT_EQ(mApu::Pisimmän_sanan_koko(QStringLiteral("on"), QStringLiteral("Leveä"), 40, 3050), 37);
  EXPECT_EQ(mApu::Pisimmän_sanan_koko(QStringLiteral("a"), QStringLiteral("Arial"), 40, 3050), 40);
  EXPECT_EQ(mApu::Pisimmän_sanan_koko(sana, QStringLiteral("Arial"), 40, 100), 1);
  platform::setTextMeasurer(nullptr);
}

class frmOhjaimeton : public platform::Form {
public:
  frmOhjaimeton() : Form(QStringLiteral("frmOhjaimeton")), Label1(*this) { Move(0, 0, 4000, 3000); }
  platform::Label Label1;
};

class frmOhjaimellinen : public platform::Form {
public:
  frmOhjaimellinen() : Form(QStringLiteral("frmOhjaimellinen")), Command1(*this) { Move(0, 0, 4000, 3000); }
  platform::CommandButton Command1;
};

// The screen has an active control only when its active window holds one
// that can take the focus; a window of labels, or no window, has none.
TEST(Näytön_ohje, ActiveControlComesFromTheActiveWindow) {
  platform::formtesting::reset();
  platform::forms::setActiveForm(nullptr);
  EXPECT_FALSE(mApu::Aktiivinen_ohjain_on());
  auto& tyhjä = platform::forms::Load<frmOhjaimeton>();
  tyhjä.Show();
  platform::forms::setActiveForm(&tyhjä);
  EXPECT_FALSE(mApu::Aktiivinen_ohjain_on());
  auto& täysi = platform::forms::Load<frmOhjaimellinen>();
  täysi.Show();
  platform::forms::setActiveForm(&täysi);
  EXPECT_TRUE(mApu::Aktiivinen_ohjain_on());
  täysi.Command1.setEnabled(false);
  EXPECT_FALSE(mApu::Aktiivinen_ohjain_on());
  platform::forms::setActiveForm(nullptr);
  platform::formtesting::reset();
}

}  // namespace
