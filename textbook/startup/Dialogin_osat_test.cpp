// The title drag of the skinned boxes: the box moves with the pointer and
// stops at each edge of the screen, and the drag goes on from the stop.
#include "textbook/startup/Dialogin_osat.h"

#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/label.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

namespace {

class Laatikko : public platform::Form {
public:
  Laatikko() : Form(QStringLiteral("frmLaatikko")), Otsikko(*this) { setBorderStyle(0); }
  platform::Label Otsikko;
};

TEST(Dialogin_osat, TheDraggedBoxStopsAtEachEdgeOfTheScreen) {
  platform::formtesting::reset();
  const double l = platform::Screen::Width(), k = platform::Screen::Height();
  constexpr double leveys = 3000, korkeus = 2000;
  struct Tapaus {
    double dx, dy;  // the pointer from the grab point, twips
    double vasen, ylä;
    bool x_nollattu, y_nollattu;
    const char* miksi;
  } const tapaukset[] = {
      {300, 200, 1300, 1200, false, false, "inside: moved by the pointer"},
      {0, 99999, 1000, k - korkeus, false, true, "below the bottom: at the bottom"},
      {0, -99999, 1000, 0, false, true, "above the top: at the top"},
      {99999, 0, l - leveys, 1000, true, false, "past the right: at the right"},
      {-99999, 0, 0, 1000, true, false, "past the left: at the left"},
      {99999, -99999, l - leveys, 0, true, true, "a corner: both"},
  };
  for (const Tapaus& t : tapaukset) {
    Laatikko laatikko;
    laatikko.Move(1000, 1000, leveys, korkeus);
    std::int32_t x0 = 500, y0 = 400;
    double x = x0 + t.dx, y = y0 + t.dy;
    Dialogin_osat::Pidä_näytöllä(laatikko, x, y, x0, y0);
    EXPECT_DOUBLE_EQ(laatikko.Left(), t.vasen) << t.miksi;
    EXPECT_DOUBLE_EQ(laatikko.Top(), t.ylä) << t.miksi;
    EXPECT_EQ(x0 == 0 && x == 0, t.x_nollattu) << t.miksi;
    EXPECT_EQ(y0 == 0 && y == 0, t.y_nollattu) << t.miksi;
  }
}

// Through the title: the grab point outlives an edge stop, so moving back
// moves the box away from the edge again.
TEST(Dialogin_osat, TheTitleDragGoesOnFromAnEdgeStop) {
  platform::formtesting::reset();
  Laatikko laatikko;
  laatikko.Move(1000, 1000, 3000, 2000);
  Dialogin_osat::Raahaus raahaus;
  raahaus.Kytke(laatikko, laatikko.Otsikko);
  laatikko.Otsikko.MouseDown(1, 0, 500, 400);
  laatikko.Otsikko.MouseMove(1, 0, 500 - 99999, 400);
  EXPECT_DOUBLE_EQ(laatikko.Left(), 0);
  EXPECT_EQ(raahaus.AlkuX, 500) << "the grab point kept";
  laatikko.Otsikko.MouseMove(1, 0, 800, 400);
  EXPECT_DOUBLE_EQ(laatikko.Left(), 300);
  EXPECT_DOUBLE_EQ(laatikko.Top(), 1000);
  platform::formtesting::reset();
}

}  // namespace
