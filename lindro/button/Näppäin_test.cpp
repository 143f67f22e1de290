// The button's pointer states and events, its property rules, its saved
// properties and its drawings, driven offscreen through the boxes' events.
#include "lindro/button/Näppäin.h"

#include "lindro/button/Näppäimen_piirto.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Testilomake : public platform::Form {
public:
  Testilomake() : platform::Form(QStringLiteral("Testilomake")) { Move(0, 0, 6000, 6000); }
};

// Holds one button on a form. Its handlers append their names to a list, so a test can compare
// which events came and in what order.
struct Näppäintesti : ::testing::Test {
  Testilomake lomake;
  // Declared after the form, so it is built on a finished form and destroyed before it.
  Näppäin n{lomake};
  QStringList tapahtumat;
  void SetUp() override {
    n.Move(0, 0, 1500, 1500);
    n.Click = [this] { tapahtumat << QStringLiteral("Click"); };
    n.MouseEnter = [this] { tapahtumat << QStringLiteral("Enter"); };
    n.MouseLeave = [this] { tapahtumat << QStringLiteral("Leave"); };
    n.MousePressed = [this](int&, int&, float&, float&) { tapahtumat << QStringLiteral("Pressed"); };
    n.MouseReleased = [this](int&, int&, float&, float&) { tapahtumat << QStringLiteral("Released"); };
    n.KeyDown = [this](int&, int&) { tapahtumat << QStringLiteral("KeyDown"); };
  }
  // The form library's test state is shared between tests, so it is reset after each one.
  void TearDown() override { platform::formtesting::reset(); }
  // Calls the box's handler directly, with no button held and no window system involved.
  void liike(platform::PictureBox& osa, float x, float y) { osa.MouseMove(0, 0, x, y); }
  void alas(platform::PictureBox& osa) { osa.MouseDown(1, 0, 10, 10); }
  void ylös(platform::PictureBox& osa) { osa.MouseUp(1, 0, 10, 10); }
};

// Moves, presses and clicks on a disabled button must leave the list empty; the key alone gets
// through.
TEST_F(Näppäintesti, DisabledButtonRaisesOnlyKeys) {
  n.setEnabled(false);
  liike(n.Kuva(), 50, 50);
  alas(n.Kuva());
  ylös(n.Kuva());
  n.Kuva().raiseClick();
  int k = 13;
  n.Kuva().KeyDown(k, 0);
  EXPECT_EQ(tapahtumat, QStringList{QStringLiteral("KeyDown")});
}

// Disabled while the pointer rests on it (an exercise's end greys its
// listen button): the mouse it took on hover goes back, so the window that
// comes up next gets the clicks.
TEST_F(Näppäintesti, DisabledUnderThePointerGivesTheMouseBack) {
  // Qt grabs the mouse only for a visible widget, so the form has to be shown first.
  lomake.Show();
  liike(n.Kuva(), 50, 50);
  // Without this grab the final check would pass for the wrong reason, so the test stops here if
  // it is missing.
  ASSERT_EQ(QWidget::mouseGrabber(), n.Kuva().widget());
  n.setEnabled(false);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(Näppäintesti, PressDragOutAndReleaseOutsideEndsThePressAtTheLeave) {
  // The picture and the ball must follow the same rules, so the sequence runs on both, with the
  // ball visible only in its own round.
  for (platform::PictureBox* osa : {&n.Kuva(), &n.Pallo()}) {
    tapahtumat.clear();
    n.setBallVisible(osa == &n.Pallo());
    liike(*osa, 50, 50);
    alas(*osa);
    EXPECT_TRUE(n.Painettu());
    // A negative x lies outside the box, which ends the press and raises the leave.
    liike(*osa, -50, 50);
    EXPECT_FALSE(n.Painettu());
    // The press's grab still brings the release, with the pointer outside.
    osa->MouseUp(1, 0, -50, 50);
    EXPECT_EQ(tapahtumat, (QStringList{QStringLiteral("Enter"), QStringLiteral("Pressed"), QStringLiteral("Leave")}));
  }
}

// The same with the window system's own events: the release over another
// place raises neither the release nor the click.
TEST_F(Näppäintesti, DragOutWithRealMouseEventsRaisesNoRelease) {
  lomake.Show();
  // Enters the button through the handler, so that the press below arrives on a button already
  // hovered.
  n.Kuva().MouseMove(0, 0, 50, 50);
  QWidget* w = n.Kuva().widget();
  ASSERT_NE(w, nullptr);
  // sendEvent delivers at once, so the list can be checked right after the call.
  const auto hiiri = [w](QEvent::Type tyyppi, QPoint kohta, Qt::MouseButton painike, Qt::MouseButtons painikkeet) {
    QMouseEvent tapahtuma(tyyppi, QPointF(kohta), QPointF(w->mapToGlobal(kohta)), painike, painikkeet, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tapahtuma);
  };
  hiiri(QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  // A drag names no changed button but keeps the left one among those held, as Qt reports real
  // moves.
  hiiri(QEvent::MouseMove, {-40, 3}, Qt::NoButton, Qt::LeftButton);
  hiiri(QEvent::MouseButtonRelease, {-40, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(tapahtumat.contains(QStringLiteral("Released"))) << tapahtumat.join(u' ').toStdString();
  EXPECT_FALSE(tapahtumat.contains(QStringLiteral("Click")));
  EXPECT_TRUE(tapahtumat.contains(QStringLiteral("Pressed")));
  // A press and release inside still do both.
  tapahtumat.clear();
  // The drag ended outside, so a move without buttons enters again before the press.
  hiiri(QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
  hiiri(QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  hiiri(QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(tapahtumat.contains(QStringLiteral("Released")));
  EXPECT_TRUE(tapahtumat.contains(QStringLiteral("Click")));
}

// The release ends the hover as well as the press, so the move to 60, 60 counts as a new entry
// although the pointer never left.
TEST_F(Näppäintesti, ReleaseInsideMakesTheNextMoveAnEntryAgain) {
  n.setFrameStyle(1);
  liike(n.Kuva(), 50, 50);
  EXPECT_TRUE(n.Varjostus_käännetty());
  alas(n.Kuva());
  alas(n.Kuva());  // a second press while pressed raises nothing
  ylös(n.Kuva());
  liike(n.Kuva(), 60, 60);
  EXPECT_EQ(tapahtumat, (QStringList{QStringLiteral("Enter"), QStringLiteral("Pressed"), QStringLiteral("Released"), QStringLiteral("Enter")}));
  // Turning the shading affects only what is shown; the stored angle remains 45.
  EXPECT_EQ(n.CharacterizingAngle(), 45);
}

// The ball lies on the picture, yet each box tracks its own hover: the leave comes from the
// position outside the ball, the second entry from the picture's own move.
TEST_F(Näppäintesti, MovingFromTheBallOntoThePictureLeavesAndEnters) {
  n.setBallVisible(true);
  liike(n.Pallo(), 100, 100);
  liike(n.Pallo(), -100, 100);
  liike(n.Kuva(), 600, 600);
  EXPECT_EQ(tapahtumat, (QStringList{QStringLiteral("Enter"), QStringLiteral("Leave"), QStringLiteral("Enter")}));
}

// The bar's value is held down to 100 but has no lower limit. A frame of 200 twips is taken from
// both sides: 1500 - 2 * 200 = 1100.
TEST_F(Näppäintesti, PropertyRules) {
  n.setProgressBarValue(250);
  EXPECT_EQ(n.ProgressBarValue(), 100);
  n.setProgressBarValue(-5);
  EXPECT_EQ(n.ProgressBarValue(), -5);
  n.setFrameWidth(200);
  EXPECT_DOUBLE_EQ(n.Kuva().Left(), 200);
  EXPECT_DOUBLE_EQ(n.Kuva().Width(), 1100);
}

// Only the two changed properties are saved. Loading matches names without regard to case and
// creates the tooltip, which a new button does not have.
TEST_F(Näppäintesti, SavedPropertiesLeaveDefaultsOutAndLoadWithoutCase) {
  EXPECT_TRUE(n.Tallennettavat().isEmpty());
  n.setFrameColor(0xC000);
  n.setTopText(QStringLiteral("Tietoisku"));
  const QVariantMap tallennetut = n.Tallennettavat();
  EXPECT_EQ(tallennetut.size(), 2);
  Näppäin toinen(lomake);
  EXPECT_FALSE(toinen.Tooltip_luotu());
  toinen.Lataa_tallennetut({{QStringLiteral("framecolor"), 0xC000}, {QStringLiteral("TOPTEXT"), QStringLiteral("x")}});
  EXPECT_EQ(toinen.FrameColor(), 0xC000);
  EXPECT_EQ(toinen.TopText(), QStringLiteral("x"));
  EXPECT_TRUE(toinen.Tooltip_luotu());
  // Loading clamps nothing and leaves Kuva's persistent drawing alone.
  Näppäin kolmas(lomake);
  // Read beforehand, so that the test works with either default.
  const bool piirto = kolmas.Kuva().AutoRedraw();
  kolmas.Lataa_tallennetut({{QStringLiteral("ProgressBarValue"), 250}, {QStringLiteral("TopPictureAutoRedraw"), !piirto}});
  EXPECT_EQ(kolmas.ProgressBarValue(), 250);
  EXPECT_EQ(kolmas.Kuva().AutoRedraw(), piirto);
  // The assignment sets it.
  kolmas.setTopPictureAutoRedraw(!piirto);
  EXPECT_EQ(kolmas.Kuva().AutoRedraw(), !piirto);
}

// The search returns less than its upper bound unless both bounds are equal, and falls back to the
// lower bound for a text that is too long.
TEST_F(Näppäintesti, CaptionSizeStaysWithinItsBounds) {
  const std::int16_t koko = n.TopTextFontMax(QStringLiteral("Hei"), 8, 60);
  EXPECT_GE(koko, 8);
  EXPECT_LT(koko, 60);
  EXPECT_EQ(n.TopTextFontMax(QStringLiteral("Hei"), 12, 12), 12);
  EXPECT_EQ(n.TopTextFontMax(QStringLiteral("Pitkä pitkä pitkä pitkä teksti"), 8, 60), 8);
}

TEST(Näppäimen_piirto, ProgressBarPlaceWithTheDefaults) {
  // Inner size 100 x 100 pixels at 15 twips a pixel.
  const auto m = Näppäimen_piirto::Palkin_mitat_laske({}, 1500, 1500, 15, 15);
  EXPECT_EQ(m, (Näppäimen_piirto::Palkin_mitat{11, 75, 15, 85, 2, 78}));
}

TEST(Näppäimen_piirto, ShadingAngles) {
  struct Tapaus {
    int kulma;
    bool käännetty;
    int näytettävä;
  };
  // Turning adds half a circle and wraps round: 200 + 180 - 360 = 20.
  for (const Tapaus& t : {Tapaus{45, true, 225}, {200, true, 20}, {45, false, 45}})
    EXPECT_EQ(Näppäimen_piirto::Näytettävä_kulma(t.kulma, t.käännetty), t.näytettävä);
  EXPECT_NEAR(Näppäimen_piirto::Neliön_koko(45), 6.56, 0.01);
  EXPECT_DOUBLE_EQ(Näppäimen_piirto::Neliön_koko(1), 251);
  platform::Bitmap kuva(60, 40, Qt::white);
  // Angles outside the accepted range draw nothing, so the middle stays white.
  for (int kulma : {360, -10}) {
    Näppäimen_piirto::Piirrä_varjostettu_kehys(kuva, kulma, 0xFF0000, 15, 15);
    EXPECT_EQ(kuva.point(30, 20), 0xFFFFFF);
  }
  Näppäimen_piirto::Piirrä_varjostettu_kehys(kuva, 45, 0xFF0000, 15, 15);
  // The top right corner is the frame colour itself (blue), the far corner lighter.
  EXPECT_EQ(kuva.point(58, 1), 0xFF0000);
  EXPECT_NE(kuva.point(1, 38), 0xFF0000);
  Näppäimen_piirto::Piirrä_varjostettu_kehys(kuva, 90, 0x0000FF, 15, 15);
  // The right edge is red, lightening leftwards.
  EXPECT_EQ(kuva.point(59, 20) & 0xFF, 0xFF);
  // Lightening red towards white raises the green byte, so green is compared across the frame.
  EXPECT_GT(kuva.point(1, 20) & 0xFF00, kuva.point(59, 20) & 0xFF00);
}

// The same point is read at both ends of the scale. The second bar goes over the first on one
// bitmap, so the empty part must be painted too.
TEST(Näppäimen_piirto, ProgressBarFillsByValue) {
  platform::Bitmap kuva(100, 100, Qt::white);
  Näppäimen_piirto::Palkin_asetukset a;
  a.Arvo = 100;
  Näppäimen_piirto::Piirrä_palkki(kuva, a, 1500, 1500, 15, 15);
  EXPECT_EQ(kuva.point(50, 82), 0x00C000);
  a.Arvo = 0;
  Näppäimen_piirto::Piirrä_palkki(kuva, a, 1500, 1500, 15, 15);
  EXPECT_EQ(kuva.point(50, 82), 0xCFCFCF);
}

}  // namespace
