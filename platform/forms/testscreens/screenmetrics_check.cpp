// Twips and screen metrics on the screen that QT_QPA_PLATFORM's offscreen
// configuration file describes (one run per test screen, see CMakeLists).
#include "platform/forms/twips.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Reads the size from the configuration file's name: one ending in screen800x600.json gives 800 x
// 600. Without a match the size is empty, and the tests skip.
QSize configuredScreen() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  const auto match = QRegularExpression(QStringLiteral("screen(\\d+)x(\\d+)\\.json")).match(platform);
  if (!match.hasMatch()) return {};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

TEST(ScreenMetrics, ScreenSizeInPixelsAndTwips) {
  const QSize expected = configuredScreen();
  if (expected.isEmpty()) GTEST_SKIP() << "no test screen configured";
  EXPECT_EQ(platform::Screen::WidthPixels(), expected.width());
  EXPECT_EQ(platform::Screen::HeightPixels(), expected.height());
  // At 15 twips a pixel, a screen 800 pixels wide is 12000 twips.
  EXPECT_DOUBLE_EQ(platform::Screen::Width(), expected.width() * 15.0);
  EXPECT_DOUBLE_EQ(platform::Screen::Height(), expected.height() * 15.0);
}

TEST(ScreenMetrics, FifteenTwipsAPixelAt96Dpi) {
  if (configuredScreen().isEmpty()) GTEST_SKIP() << "no test screen configured";
  EXPECT_DOUBLE_EQ(platform::TwipsPerPixelX(), 15.0);
  EXPECT_DOUBLE_EQ(platform::TwipsPerPixelY(), 15.0);
  struct Row {
    double twips;
    int pixels;
  };
  // The last two rows fix the rounding to the nearest pixel: 7 / 15 is 0.47 and gives 0, 8 / 15 is
  // 0.53 and gives 1.
  for (const Row& row : {Row{0, 0}, Row{15, 1}, Row{4980, 332}, Row{1995, 133}, Row{7, 0}, Row{8, 1}}) {
    EXPECT_EQ(platform::pixelsFromTwipsX(row.twips), row.pixels) << row.twips;
    EXPECT_EQ(platform::pixelsFromTwipsY(row.twips), row.pixels) << row.twips;
  }
}

TEST(ScreenMetrics, CentredWindowOfTheWaitDialogsSize) {
  const QSize screen = configuredScreen();
  if (screen.isEmpty()) GTEST_SKIP() << "no test screen configured";
  // (screen width - window width) / 2, as a centred 4980 x 1995 window.
  const double left = (platform::Screen::Width() - 4980) / 2;
  const double top = (platform::Screen::Height() - 1995) / 2;
  EXPECT_DOUBLE_EQ(left, (screen.width() * 15.0 - 4980) / 2);
  // Dividing by 30 halves the free width and turns twips into pixels in one step: at 1024 pixels,
  // (15360 - 4980) / 30 is 346.
  EXPECT_EQ(platform::pixelsFromTwipsX(left), static_cast<int>(std::lround((screen.width() * 15.0 - 4980) / 30)));
  EXPECT_GT(top, 0);
}

}  // namespace

#include "platform/forms/forms.h"
#include "platform/forms/label.h"

namespace {

class frmKoko : public platform::Form {
public:
  frmKoko() : Form(QStringLiteral("frmKoko")), lblKeskellä(*this) {
    lblKeskellä.Move(0, 0, 2865, 465);
  }
  void Form_Load() override {
    // As the login window: as large as the screen, then centred.
    setBorderStyle(platform::border::None);
    // The size comes before centring, which depends on it, and before the label is placed, which
    // reads Width() and Height().
    setWidth(platform::Screen::Width());
    setHeight(platform::Screen::Height());
    centreOnScreen();
    lblKeskellä.Move(Width() / 2 - lblKeskellä.Width() / 2, Height() - 1.3 * lblKeskellä.Height());
  }
  platform::Label lblKeskellä;
};

TEST(ScreenMetrics, AFullScreenFormCoversTheTestScreen) {
  const QSize screen = configuredScreen();
  if (screen.isEmpty()) GTEST_SKIP() << "no test screen configured";
  auto& form = platform::forms::Load<frmKoko>();
  form.Show();
  EXPECT_EQ(form.widget()->geometry(), QRect(QPoint(0, 0), screen));
  EXPECT_DOUBLE_EQ(form.ScaleWidth(), screen.width() * 15.0);
  // A form as wide as the screen has no free width to share out, so centring must leave it at 0.
  EXPECT_DOUBLE_EQ(form.Left(), 0);
  const QRect label = form.lblKeskellä.widget()->geometry();
  // 2865 / 15 is 191 and 465 / 15 is 31; moving the label in Form_Load passes no size and must
  // keep this one.
  EXPECT_EQ(label.size(), QSize(191, 31));
  // At 800 pixels this is (6000 - 1432.5) / 15 = 304.5, which lround takes to 305.
  EXPECT_EQ(label.x(), static_cast<int>(std::lround((screen.width() * 15.0 / 2 - 2865 / 2.0) / 15)));
  platform::forms::unloadAll();
  platform::forms::collectUnloaded();
}

}  // namespace
