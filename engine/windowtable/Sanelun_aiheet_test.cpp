// Pelvio3's sentence dictation opened from the menu: a wrong answer counts
// against the topic of the item the pupil answered, in the run's feedback
// and in the pupil's results, though the items were shuffled after the
// exercise's score slots were named in file order; also when the exercise
// is reached with the previous-exercise button.
#include "engine/dictation/window/frmSanelu.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mYleinen.h"
#include "engine/windowtable/Demokulkutesti.h"
#include "platform/forms/formtesting.h"
#include "platform/text/random.h"

using namespace Qt::StringLiterals;

namespace {

struct Tie {
  const char* nimi;
  int valikko;     // the menu number opened
  bool edellinen;  // then the previous exercise
};
// Exercise 7 from the menu, and from exercise 15 back over the exercises
// that are no dictation.
constexpr Tie Tiet[] = {{"valikosta", 7, false}, {"edellisella_napilla", 15, true}};
void PrintTo(const Tie& t, std::ostream* os) { *os << t.nimi; }

class Sanelun_aiheet : public Demokulku, public testing::WithParamInterface<Tie> {
protected:
  static std::int32_t Aiheen_virheet(const QString& avain) {
    const auto& v = mYleisetTolp::Oppilastulokset.Aiheen_virheet;
    const std::size_t i = static_cast<std::size_t>(mYleinen::Kielioppiaiheen_numero(avain));
    return i < v.size() ? v[i] : -1;
  }
  static std::int32_t Ajon_virheet(const QString& avain) {
    const std::size_t i = static_cast<std::size_t>(mYleinen::Kielioppiaiheen_numero(avain));
    return i < mPisteytys::Aiheosaaminen.size() ? mPisteytys::Aiheosaaminen[i].Luku4 : -1;
  }
};

TEST_P(Sanelun_aiheet, väärä_vastaus_lasketaan_vastatun_kohdan_aiheelle) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  QString palaute;
  testsupport::ModalAnswerer loppupalaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                          [&palaute](platform::Form& f) {
                                            palaute = dynamic_cast<frmPalaute&>(f).TXpalaute().document().Text();
                                            platform::forms::Unload(f);
                                          });
  // The shuffle pinned: "Kaffet är varmt.", the fourth of the exercise's
  // items and the only one of topic 2.1 (the others are the exercise's
  // 1.2), lands in another place.
  platform::vb::Randomize(5);
  std::int16_t kohta = 0;
  ASSERT_TRUE(mValikkoMain::Valitse_valikkokohta(mValikkoMain::Valikkopolku(GetParam().valikko)));
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    auto* f = dynamic_cast<frmSanelu*>(&lomake);
    if (!f) return;
    f->TimerFocus.fire();
    if (GetParam().edellinen) f->ppEdellinenharjoitus();
    for (std::size_t k = 0; k < mSanelu::Sanelurivit.size(); ++k) {
      if (mSanelu::Sanelurivit[k].Teksti != u"Kaffet är varmt."_s) continue;
      kohta = mSanelu::Sanelurivit[k].Kohta;
      QWidget* kenttä = f->Teksti(static_cast<int>(k)).widget();
      platform::formtesting::commitText(kenttä, u"Mjölken är kall."_s);
      platform::formtesting::typeKey(kenttä, Qt::Key_Return, u"\r"_s);
    }
    f->ppPalaa();
  });
  int enter = 13;
  valikko->Form_KeyDown(enter, 0);
  platform::forms::collectUnloaded();
  ASSERT_NE(kohta, 0) << "the item was not among the rows";
  ASSERT_NE(kohta, 4) << "the item stayed in its place in the file";
  EXPECT_EQ(Ajon_virheet(u"2.1"_s), 1);
  EXPECT_EQ(Ajon_virheet(u"1.2"_s), 0);
  EXPECT_EQ(Aiheen_virheet(u"2.1"_s), 1);
  EXPECT_EQ(Aiheen_virheet(u"1.2"_s), 0);
  EXPECT_TRUE(palaute.contains(u"2.1 Adjektiivin taivutus §6"_s)) << palaute.toStdString();
  EXPECT_FALSE(palaute.contains(u"1.2 Määräinen muoto"_s)) << palaute.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tiet, Sanelun_aiheet, testing::ValuesIn(Tiet),
                         [](const testing::TestParamInfo<Tie>& info) { return std::string(info.param.nimi); });

}  // namespace
