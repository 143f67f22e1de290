// The running program as the holder of its claim: a newcomer's question is
// answered by what the pupil sees, and a copy that shows nothing ends
// through the program's own end.
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/shell/mMain.h"
#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "engine/shell/startup/kulkutesti.h"
#include "platform/ipc/instancechannel.h"
#include "platform/ipc/testing/instancestandins.h"

namespace {

using namespace Qt::StringLiterals;
using ipctesting::StandInHolder;
using ipctesting::StandInNewcomer;

class Ilmentymä : public Kulkutesti {
protected:
  void SetUp() override {
    Kulkutesti::SetUp();
    // Past its start at once; a newcomer gives up on a silent holder soon.
    platform::setInstanceBounds({300, 2000, 0});
  }
  void TearDown() override {
    platform::setInstanceBounds({});
    Kulkutesti::TearDown();
  }
};

TEST_F(Ilmentymä, Näkyvä_kirjautuminen_lähettää_tulijan_pois) {
  mMain::Main();
  ASSERT_NE(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
  const ipctesting::Questioned k = ipctesting::askThisProcess(u"Pelvio3"_s);
  EXPECT_EQ(k.answer, StandInNewcomer::Serving);
  EXPECT_FALSE(k.exitCode);
  EXPECT_TRUE(platform::holdsInstance());
}

// A second start while the pupil has minimised the program brings its
// window back.
TEST_F(Ilmentymä, Toinen_käynnistys_tuo_pienennetyn_ikkunan_esiin) {
  mMain::Main();
  frmKirjautuminen* ikkuna = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(ikkuna, nullptr);
  QWidget* w = ikkuna->widget()->window();
  w->showMinimized();
  ASSERT_TRUE(w->windowState() & Qt::WindowMinimized);
  const ipctesting::Questioned k = ipctesting::askThisProcess(u"Pelvio3"_s);
  EXPECT_EQ(k.answer, StandInNewcomer::Serving);
  EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(Ilmentymä, Piiloon_jäänyt_ohjelma_lopettaa_lopetusvaiheineen) {
  mMain::Main();
  QStringList lopetus;
  mMain::Lisää_lopetusvaihe([&](const QString& lomake) { lopetus << u"viimeinen "_s + lomake; });
  // What a desktop close of the last window left: nothing on the screen.
  for (platform::Form* f : platform::forms::all()) f->widget()->hide();
  const ipctesting::Questioned k = ipctesting::askThisProcess(u"Pelvio3"_s);
  EXPECT_EQ(k.answer, StandInNewcomer::NotServing);
  EXPECT_EQ(k.exitCode, 0);
  EXPECT_EQ(lopetus, QStringList{u"viimeinen "_s});
}

TEST_F(Ilmentymä, Vastaamaton_ilmentymä_ei_estä_käynnistystä) {
  for (const auto tapa : {StandInHolder::Manner::Silent, StandInHolder::Manner::NotServing}) {
    StandInHolder toinen(u"Pelvio3"_s, tapa);
    ASSERT_TRUE(toinen.ready());
    mMain::Main();
    EXPECT_NE(platform::forms::Loaded<frmKirjautuminen>(), nullptr);
    EXPECT_TRUE(platform::holdsInstance());
    Nollaa_kaikki();
    Pelvio3_kytkentä::Kytke();
  }
}

}  // namespace
