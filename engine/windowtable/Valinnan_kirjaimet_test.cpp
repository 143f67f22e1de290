// Pelvio3's choice among lettered options (exercise 13) from its own
// wiring: the window opens with the first group's first option shown
// picked, and each letter the pupil types shows its own option picked, the
// first option's "a" as well as the "a" after a "b".
#include "engine/windowtable/Demokulkutesti.h"
#include "engine/windowtable/Valinnan_näkymä.h"

#include "platform/testsupport/desktopinput.h"

using namespace Qt::StringLiterals;

namespace {

using Valinnan_kirjaimet = Demokulku;

TEST_F(Valinnan_kirjaimet, jokainen_kirjain_näkyy_valintana) {
  QStringList näkyi;
  Harjoituksessa(13, [&näkyi](platform::Form& lomake) {
    auto& f = dynamic_cast<FrmAukko&>(lomake);
    näkyi << valinnan_näkymä::Näkyvä_valinta(f);
    for (const QString& kirjain : {u"a"_s, u"b"_s, u"a"_s}) {
      testsupport::desktop::type(kirjain);
      näkyi << valinnan_näkymä::Näkyvä_valinta(f);
    }
  });
  EXPECT_EQ(näkyi, (QStringList{u"1. a)"_s, u"1. a)"_s, u"1. b)"_s, u"1. a)"_s}));
}

}  // namespace
