// A text control showing a formatted page with links, a picture and a
// selection (richtext.png in the gallery), and where its looks must show:
// the centred title, the tab stop, the colours of links and highlight, the
// selection and the picture at its scaled size.
#include "platform/forms/formtesting.h"
#include "platform/richtext/richtext_testdata.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/richtext/storedtext.h"

#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace platform {
namespace {

class frmSivu : public Form {
public:
  frmSivu() : Form(QStringLiteral("frmSivu")), TX(*this) {
    setCaption(QStringLiteral("Apunäyttö"));
    Move(0, 0, 7800, 5400);
    TX.Move(0, 0, 7800, 5400);
    TX.setFont({QStringLiteral("Liberation Sans"), 11});
  }
  RichTextControl TX;
};

using testsupport::boundsOf;

testsupport::PixelTest near(QColor wanted, int tolerance = 12) { return testsupport::nearColour(wanted, tolerance); }

TEST(RichTextGallery, FormattedPageWithFieldsAndAPicture) {
  formtesting::reset();
  auto& form = forms::Load<frmSivu>();
  RichDocument& doc = form.TX.document();
  doc.setPageLayout({.width = 7800, .height = 0, .left = 360, .top = 240, .right = 360, .bottom = 240});
  const QString source = QStringLiteral(
      "<orvitext version=\"1\" font=\"Liberation Sans\" size=\"11\">"
      "<p align=\"center\" space-after=\"120\"><t size=\"16\" b=\"1\" color=\"#000080\">Apunäyttö</t></p>"
      "<p tabs=\"2268\">Oikea ratkaisu:\t<field id=\"1\" kind=\"2\" data=\"12\"><t u=\"1\" color=\"#008000\">Jag bor"
      "</t></field> i Helsingfors.</p>"
      "<p tabs=\"2268\">Suomennos:\t<t i=\"1\">Asun Helsingissä.</t></p>"
      "<p tabs=\"2268\">Lisävihje:\t<t back=\"#FFFF80\">bo = asua</t></p>"
      "<p space-before=\"120\"><t b=\"1\">Kielioppiaiheet</t></p>"
      "<p><field id=\"2\" kind=\"1\" data=\"4.1\"><t u=\"1\" color=\"#0000FF\">Preesens § 12</t></field>"
      " <t s=\"1\">väärin</t></p>"
      "<p align=\"center\"></p>"
      "</orvitext>");
  QString error;
  ASSERT_TRUE(doc.load(source, TextFormat::Rich, &error)) << error.toStdString();
  ASSERT_EQ(doc.pictures().size(), 0u);
  doc.setSelStart(doc.length() - 1);
  ASSERT_NE(doc.insertPicture(richtest::pictureBytes(96, 64, QColor(250, 220, 80), "JPEG"), doc.length(), 150, 150), 0);
  const int hint = static_cast<int>(doc.Text().indexOf(QStringLiteral("Helsingissä")));
  doc.select(hint, 11);
  form.Show();
  const QImage shot = form.widget()->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  testsupport::toGallery(shot, QStringLiteral("richtext.png"));

  // The page is 7800 twips (520 pixels) wide with margins of 360 twips
  // (24 pixels): its middle lies at x 260, the tab stop at 24 + 2268 / 15.
  const QRect page = shot.rect();
  const int middle = 260, tab = 24 + 2268 / 15;
  const QRect title = boundsOf(shot, page, near(QColor(0x00, 0x00, 0x80)));
  ASSERT_FALSE(title.isEmpty());
  EXPECT_NEAR(title.center().x(), middle, 3) << "the title is centred";
  const QRect solution = boundsOf(shot, page, near(QColor(0x00, 0x80, 0x00)));
  ASSERT_FALSE(solution.isEmpty());
  EXPECT_GT(solution.top(), title.bottom()) << "the solution line comes under the title";
  EXPECT_NEAR(solution.left(), tab, 3) << "the solution starts at the tab stop";
  // The solution is underlined: one row of it is green from end to end.
  int longestRow = 0;
  for (int y = solution.top(); y <= solution.bottom(); ++y)
    longestRow = std::max(longestRow, boundsOf(shot, QRect(solution.left(), y, solution.width(), 1), near(QColor(0x00, 0x80, 0x00))).width());
  EXPECT_GE(longestRow, solution.width() - 2);
  const QRect extraHint = boundsOf(shot, page, near(QColor(0xFF, 0xFF, 0x80), 2));
  ASSERT_FALSE(extraHint.isEmpty());
  EXPECT_GT(extraHint.top(), solution.bottom()) << "the extra hint is the fourth line";
  EXPECT_NEAR(extraHint.left(), tab, 3) << "its highlight starts at the tab stop";
  const QRect link = boundsOf(shot, page, near(QColor(0x00, 0x00, 0xFF)));
  ASSERT_FALSE(link.isEmpty());
  EXPECT_GT(link.top(), extraHint.bottom()) << "the topic link comes under the headline of the topics";
  EXPECT_NEAR(link.left(), 24, 3) << "the link starts at the left margin";
  // The selected word shows on the system's highlight colour, after the tab stop.
  const QRect selected = boundsOf(shot, page, near(QColor(0x33, 0x99, 0xFF), 2));
  ASSERT_FALSE(selected.isEmpty());
  EXPECT_GT(selected.left(), tab);
  EXPECT_GT(selected.top(), solution.bottom());
  EXPECT_LT(selected.bottom(), extraHint.top());
  // The picture of 96 x 64 at 150 %: 144 x 96 pixels with its frame, centred
  // on the page's last line, yellow inside.
  const QRect below(0, link.bottom() + 2, page.width(), page.height() - link.bottom() - 2);
  const QRect picture = boundsOf(shot, below, [](QColor c) { return c != Qt::white; });
  ASSERT_FALSE(picture.isEmpty());
  EXPECT_NEAR(picture.width(), 144, 1);
  EXPECT_NEAR(picture.height(), 96, 1);
  EXPECT_NEAR(picture.center().x(), middle, 2);
  EXPECT_TRUE(near(QColor(250, 220, 80), 16)(shot.pixelColor(picture.center())));
  formtesting::reset();
}

}  // namespace
}  // namespace platform
