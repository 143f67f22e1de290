// Writes a picture of a text control showing a formatted page with links,
// a picture and a selection into the build folder (gallery/richtext.png),
// for a reader to look at.
#include "platform/forms/formtesting.h"
#include "platform/richtext/richtext_testdata.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/richtext/storedtext.h"

#include <QDir>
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
  const QPixmap shot = form.widget()->grab();
  EXPECT_FALSE(shot.isNull());
  const QString folder = QStringLiteral(ORVI_RICHTEXT_GALLERY_DIR);
  QDir().mkpath(folder);
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/richtext.png")));
  formtesting::reset();
}

}  // namespace
}  // namespace platform
