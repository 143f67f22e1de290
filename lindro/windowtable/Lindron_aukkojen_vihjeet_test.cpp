// The demo's gap-fill hints as the pupil sees them, in the fonts the program
// draws with: a hint word beside the text keeps inside the side panel with
// its margins and shows all its text (also run on the screen where a one-line
// hint of section 1 ends at the panel's edge), and a hint under a gap of the
// large demo text leaves the gap's line uncovered; the result line names
// the exercise.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/gapfill/window/FrmAukko.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/qttextmeasurer.h"
#include "platform/testsupport/modalwindows.h"

namespace {

class Lindron_aukkojen_vihjeet : public Lindron_demokulku {
protected:
  void SetUp() override {
    Lindron_demokulku::SetUp();
    platform::setTextMeasurer(&fontit);
  }
  void TearDown() override {
    platform::setTextMeasurer(nullptr);
    Lindron_demokulku::TearDown();
  }
  // Runs `katso` in exercise `nappi` of section 1 once it is open.
  static void Katso(int nappi, const std::function<void(FrmAukko&)>& katso) {
    Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
    ASSERT_NE(valikko, nullptr);
    testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                       [](platform::Form& f) { platform::forms::Unload(f); });
    bool katsottu = false;
    Kun_ikkuna_on_auki([&](platform::Form& lomake) {
      katso(dynamic_cast<FrmAukko&>(lomake));
      katsottu = true;
      platform::forms::Unload(lomake);
    });
    Vapauta(valikko->Nappi(nappi));
    platform::forms::collectUnloaded();
    EXPECT_TRUE(katsottu);
  }
  const platform::QtTextMeasurer fontit{};
};

TEST_F(Lindron_aukkojen_vihjeet, sivun_vihjesanat_pysyvät_paneelissa) {
  int näkyviä = 0;
  Katso(12, [&näkyviä](FrmAukko& f) {
    const double P = f.fC.Width();
    for (int i = 1; f.SANA.exists(i); ++i) {
      const platform::Label& l = f.SANA(i);
      if (!l.Visible()) continue;
      ++näkyviä;
      SCOPED_TRACE(l.Caption().toStdString());
      EXPECT_GT(l.Left(), 0);
      EXPECT_LE(l.Left() + l.Width(), P - l.Left());
      const platform::TextFont fontti{l.Font().Name, l.Font().Size, l.Font().Bold, l.Font().Italic};
      // Room for every line the text takes at the label's width.
      const double rivi = platform::textMeasurer().measure(fontti, l.Caption()).height;
      const double teksti = platform::textMeasurer().measure(fontti, l.Caption(), int(l.Width())).height;
      EXPECT_LE(std::lround(teksti / rivi), std::lround(l.Height() / rivi));
    }
  });
  EXPECT_EQ(näkyviä, 4);
}

// The result line names the exercise after "Aihe:", as Lindro's other
// windows do, instead of leaving the label empty.
TEST_F(Lindron_aukkojen_vihjeet, tulosrivi_nimeää_aiheen) {
  QString info;
  Katso(12, [&info](FrmAukko& f) { info = mVxPalkkiKoodi::Poista_muotoilukoodit(f.Malli().Tulosrivi()); });
  const qsizetype aihe = info.indexOf(QStringLiteral("Aihe: "));
  ASSERT_GE(aihe, 0) << info.toStdString();
  EXPECT_EQ(info.mid(aihe + 6).trimmed(), mHarjoitukset::Nykyinen_otsikko) << info.toStdString();
  EXPECT_FALSE(mHarjoitukset::Nykyinen_otsikko.isEmpty());
}

TEST_F(Lindron_aukkojen_vihjeet, vihje_ei_peitä_aukon_riviä) {
  int näkyviä = 0;
  Katso(13, [&näkyviä](FrmAukko& f) {
    const Aukkomalli& m = f.Malli();
    for (int i = 1; f.lbl_Sana.exists(i); ++i) {
      const platform::Label& l = f.lbl_Sana(i);
      if (!l.Visible()) continue;
      ++näkyviä;
      SCOPED_TRACE(l.Caption().toStdString());
      const int g = l.Tag().toInt();
      ASSERT_TRUE(g > 0 && std::size_t(g) < m.Kentät.size());
      const QRectF rivi = f.TXa.PlaceOf(m.Kentät[std::size_t(g)].Alku + 1);
      EXPECT_GE(l.Top(), rivi.bottom());
      EXPECT_LT(l.Top(), rivi.bottom() + rivi.height());
    }
  });
  EXPECT_EQ(näkyviä, 4);
}

}  // namespace
