// Pelvio3's main menu from the program's wiring: the info line names the
// exercise that the selection stands on, also when a key moves the
// selection away from a row the pointer marked.
#include "engine/menu/Valikkokulkutesti.h"

#include "engine/menu/frmPäävalikko.h"
#include "engine/menu/mValikkoMain_navigointi.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/testsupport/desktopinput.h"

#include <QCoreApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;

// The middle of row `rivi` (from 1) of a menu box, in the box's pixels.
QPoint Rivi(int rivi) {
  const int korkeus = mValikkoMain::Tyyli().Rivikorkeus;
  return {20, (rivi - 1) * korkeus + korkeus / 2};
}

// The pointer moved onto a point of a box, no button down.
void Osoita(platform::PictureBox& laatikko, QPoint kohta) {
  QWidget* w = laatikko.widget();
  QMouseEvent liike(QEvent::MouseMove, QPointF(kohta), QPointF(w->mapToGlobal(kohta)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &liike);
}

class Valikon_inforivi : public Valikkokulkutesti {};

// The pupil opens "Verbit" with a click, points at "3 Oikea verbimuoto"
// and presses Enter: the selection goes to row 1, "1 Preesens", and so do
// the number field and the info line.
TEST_F(Valikon_inforivi, enter_osoitetun_rivin_jälkeen_kertoo_valitusta_harjoituksesta) {
  mMain::Main();
  Kirjaudu();
  frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  työpöytä::activate(valikko->widget());
  työpöytä::click(valikko->vata(0).widget(), Rivi(1));
  ASSERT_EQ(mValikkoMain::Taso, 1);
  ASSERT_TRUE(valikko->vata(1).Visible());
  Osoita(valikko->vata(1), Rivi(3));
  const auto& taulu = mVxPalkkiKoodi::Painiketaulu;
  ASSERT_TRUE(taulu.Pysyvä_infoteksti.contains(u"3 Oikea verbimuoto"_s)) << taulu.Pysyvä_infoteksti.toStdString();

  työpöytä::key(Qt::Key_Return, Qt::NoModifier, u"\r"_s);

  EXPECT_EQ(mValikkoMain::Valittu_rivi, 1);
  EXPECT_EQ(taulu.Harjoitusnumeroteksti, u"1"_s);
  EXPECT_TRUE(taulu.Pysyvä_infoteksti.contains(u"1 Preesens"_s)) << taulu.Pysyvä_infoteksti.toStdString();
  EXPECT_FALSE(taulu.Pysyvä_infoteksti.contains(u"Oikea verbimuoto"_s));
}

}  // namespace
