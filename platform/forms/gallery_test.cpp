// A window with every kind of control (controls.png in the gallery), and
// what each must show at its place: back colours, stretched picture, the
// password's marks, shapes and their borders, the line, the progress bar's
// filled part, the expanded tree and the window's own drawing.
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/listbox.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/slider.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/treeview.h"
#include "platform/forms/vbcolor.h"

#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Places and sizes are in twips, 15 to a pixel here.
QRect pixelsOf(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

using testsupport::countPixels;
using testsupport::isDark;
using testsupport::runsOf;

QImage sampleImage() {
  QImage image(64, 48, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 64, 48);
  gradient.setColorAt(0, QColor(40, 120, 200));
  gradient.setColorAt(1, QColor(250, 220, 80));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(Qt::white);
  painter.drawEllipse(QRect(16, 8, 32, 32));
  return image;
}

class frmGalleria : public Form {
public:
  frmGalleria()
      : Form(QStringLiteral("frmGalleria")),
        lblOtsikko(*this), lblRivitetty(*this), picPiirros(*this), imgKuva(*this), txtNimi(*this),
        txtSalasana(*this), chkValittu(*this), chkHarmaa(*this), fraTaso(*this), optAlkeet(fraTaso),
        optKeski(fraTaso), lstSanat(*this), cboTaso(*this, 2), shpSoikio(*this), shpLaatikko(*this),
        linViiva(*this), hsbVaaka(*this), vsbPysty(*this), sldÄäni(*this), pbAika(*this), tabSivut(*this),
        tvSisältö(*this) {
    setCaption(QStringLiteral("Ohjaimet"));
    setBorderStyle(border::FixedSingle);
    setBackColor(RGB(236, 233, 216));
    Move(0, 0, 9600, 7200);

    lblOtsikko.Move(240, 120, 4200, 420);
    lblOtsikko.setFont({QStringLiteral("Tahoma"), 15.75, true});
    lblOtsikko.setBackStyle(0);
    lblOtsikko.setForeColor(RGB(0, 0, 128));
    lblOtsikko.setCaption(QStringLiteral("Käyttäjätiedot"));
    lblRivitetty.Move(240, 600, 2400, 600);
    lblRivitetty.setBorderStyle(1);
    lblRivitetty.setBackColor(RGB(255, 255, 192));
    lblRivitetty.setCaption(QStringLiteral("Rivitetty selite, joka ei mahdu yhdelle riville."));

    picPiirros.Move(240, 1320, 2400, 1500);
    picPiirros.setAutoRedraw(true);
    picPiirros.setBackColor(vbcolor::White);
    picPiirros.Line(120, 120, 1200, 900, RGB(200, 0, 0), 2);
    picPiirros.Line(120, 1300, 2200, 120, RGB(0, 0, 200));
    picPiirros.setCurrentX(1300);
    picPiirros.setCurrentY(1000);
    picPiirros.Print(QStringLiteral("Print ÄÖ"));
    imgKuva.Move(2760, 1320, 1440, 1080);
    imgKuva.setStretch(true);
    imgKuva.setPicture(sampleImage());

    txtNimi.Move(2760, 600, 1800, 300);
    txtNimi.setText(QStringLiteral("Maija Meikäläinen"));
    txtSalasana.Move(2760, 960, 1800, 300);
    txtSalasana.setPasswordChar(QStringLiteral("*"));
    txtSalasana.setText(QStringLiteral("salasana"));

    chkValittu.Move(240, 3000, 2000, 300);
    chkValittu.setCaption(QStringLiteral("Satunnainen"));
    chkValittu.setValue(1);
    chkHarmaa.Move(240, 3300, 2000, 300);
    chkHarmaa.setCaption(QStringLiteral("Vaalennetut taustat"));
    chkHarmaa.setValue(2);

    fraTaso.Move(240, 3720, 2400, 1080);
    fraTaso.setCaption(QStringLiteral("Taso"));
    optAlkeet.Move(120, 300, 2000, 300);
    optAlkeet.setCaption(QStringLiteral("Alkeet"));
    optAlkeet.setValue(true);
    optKeski.Move(120, 600, 2000, 300);
    optKeski.setCaption(QStringLiteral("Keskitaso"));

    lstSanat.Move(4680, 600, 1800, 1200);
    for (const char* word : {"talo", "koira", "kissa", "äiti", "öljy"}) lstSanat.AddItem(QString::fromUtf8(word));
    lstSanat.setListIndex(1);
    cboTaso.Move(4680, 1920, 1800, 315);
    cboTaso.AddItem(QStringLiteral("Alkeet"));
    cboTaso.AddItem(QStringLiteral("Edistynyt"));
    cboTaso.setListIndex(0);

    shpSoikio.Move(2760, 2520, 1200, 720);
    shpSoikio.setShape(shapekind::Oval);
    shpSoikio.setFillStyle(0);
    shpSoikio.setFillColor(RGB(255, 192, 192));
    shpSoikio.setBorderWidth(2);
    shpLaatikko.Move(4080, 2520, 1200, 720);
    shpLaatikko.setShape(shapekind::RoundedRectangle);
    shpLaatikko.setBorderColor(RGB(0, 128, 0));
    shpLaatikko.setBorderWidth(3);
    linViiva.setPoints(2760, 3420, 5280, 3420);
    linViiva.setBorderWidth(3);
    linViiva.setBorderColor(RGB(64, 64, 64));

    hsbVaaka.Move(2760, 3600, 2520, 255);
    hsbVaaka.setMax(100);
    hsbVaaka.setValue(30);
    vsbPysty.Move(6600, 600, 255, 1635);
    vsbPysty.setMax(10);
    vsbPysty.setValue(3);
    sldÄäni.Move(2760, 3960, 2520, 450);
    sldÄäni.setValue(6);
    pbAika.Move(2760, 4560, 2565, 345);
    pbAika.setValue(60);

    tabSivut.Move(240, 5040, 4800, 360);
    tabSivut.AddTab(QStringLiteral("Valikon tausta"));
    tabSivut.AddTab(QStringLiteral("Painikepalkki"));
    tabSivut.AddTab(QStringLiteral("Harjoitusten teema"));
    tabSivut.setSelectedIndex(2);

    tvSisältö.Move(6960, 600, 2400, 2600);
    tvSisältö.Add(QStringLiteral("k1"), QStringLiteral("1 Substantiivit"));
    tvSisältö.Add(QStringLiteral("k1"), relation::Child, QStringLiteral("k11"), QStringLiteral("1.1 Suku"));
    tvSisältö.Add(QStringLiteral("k1"), relation::Child, QStringLiteral("k12"), QStringLiteral("1.2 Monikko"));
    tvSisältö.Add(QStringLiteral("k2"), QStringLiteral("2 Verbit"));
    tvSisältö.node(QStringLiteral("k1")).setExpanded(true);

    // Controls keep the designer's default colour unless the design gives one.
    for (Visual* v : std::initializer_list<Visual*>{&chkValittu, &chkHarmaa, &fraTaso, &optAlkeet, &optKeski})
      v->setBackColor(BackColor());
    // The form's own drawing: a framed strip along the bottom.
    setAutoRedraw(true);
  }
  void Form_Load() override {
    Line(240, 5640, 9240, 6840, RGB(255, 255, 255), 2);
    Line(240, 5640, 9240, 6840, RGB(0, 0, 128), 1);
    setCurrentX(480);
    setCurrentY(5880);
    setFont({QStringLiteral("Arial"), 12, true});
    Print(QStringLiteral("Lomakkeen oma piirros: Line ja Print"));
  }

  Label lblOtsikko, lblRivitetty;
  PictureBox picPiirros;
  platform::Image imgKuva;
  TextBox txtNimi, txtSalasana;
  CheckBox chkValittu, chkHarmaa;
  Frame fraTaso;
  OptionButton optAlkeet, optKeski;
  ListBox lstSanat;
  ComboBox cboTaso;
  Shape shpSoikio, shpLaatikko;
  LineControl linViiva;
  HScrollBar hsbVaaka;
  VScrollBar vsbPysty;
  Slider sldÄäni;
  ProgressBar pbAika;
  TabStrip tabSivut;
  TreeView tvSisältö;
};

TEST(Gallery, EveryControlKindShowsAtItsPlace) {
  formtesting::reset();
  auto& form = forms::Load<frmGalleria>();
  form.Show();
  const QImage image = form.widget()->grab().toImage();
  testsupport::toGallery(image, QStringLiteral("controls.png"));
  ASSERT_EQ(image.size(), QSize(640, 480));
  const QColor back(236, 233, 216);
  const auto at = [&](int x, int y) { return image.pixelColor(x, y); };

  // Where no control lies, the form's back colour.
  EXPECT_EQ(at(540, 300), back);
  // The title is navy on the form's own colour (the label is transparent).
  const QRect title = pixelsOf(240, 120, 4200, 420);
  EXPECT_GT(countPixels(image, title, testsupport::nearColour(QColor(0, 0, 128), 8)), 50);
  EXPECT_EQ(at(title.left(), title.top()), back);
  // The framed label: its yellow back, and its text wrapped on two lines.
  const QRect note = pixelsOf(240, 600, 2400, 600);
  EXPECT_EQ(at(note.right() - 3, note.bottom() - 3), QColor(255, 255, 192));
  EXPECT_EQ(runsOf(image, note.adjusted(2, 2, -2, -2), Qt::Vertical, isDark), 2);
  // The picture box keeps its drawing: the filled box, the line, the text.
  const QRect drawing = pixelsOf(240, 1320, 2400, 1500);
  EXPECT_EQ(at(drawing.left() + 40, drawing.top() + 30), QColor(200, 0, 0));
  EXPECT_EQ(at(drawing.right() - 4, drawing.bottom() - 4), QColor(Qt::white));
  EXPECT_GT(countPixels(image, QRect(drawing.left() + 1300 / 15, drawing.top() + 1000 / 15, 60, 16), isDark), 20);
  // The stretched image fills its whole 96 x 72: the gradient's far end
  // lies at its bottom right corner.
  const QRect picture = pixelsOf(2760, 1320, 1440, 1080);
  EXPECT_TRUE(testsupport::nearColour(QColor(40, 120, 200), 30)(at(picture.left() + 1, picture.top() + 1)));
  EXPECT_TRUE(testsupport::nearColour(QColor(250, 220, 80), 30)(at(picture.right() - 1, picture.bottom() - 1)));
  // The password box shows a mark for each of the 8 letters.
  EXPECT_EQ(runsOf(image, pixelsOf(2760, 960, 1800, 300).adjusted(3, 3, -3, -3), Qt::Horizontal, isDark), 8);
  // The oval: pink inside, its 2-pixel black border at the left, the form's
  // colour in the corners of its rectangle.
  const QRect oval = pixelsOf(2760, 2520, 1200, 720);
  EXPECT_EQ(at(oval.center().x(), oval.center().y()), QColor(255, 192, 192));
  EXPECT_TRUE(isDark(at(oval.left() + 1, oval.center().y())));
  EXPECT_EQ(at(oval.left() + 2, oval.top() + 2), back);
  // The rounded box: a green border 3 wide, round corners, not filled.
  const QRect box = pixelsOf(4080, 2520, 1200, 720);
  EXPECT_EQ(at(box.center().x(), box.top() + 1), QColor(0, 128, 0));
  EXPECT_EQ(at(box.left() + 1, box.top() + 1), back);
  EXPECT_EQ(at(box.center().x(), box.center().y()), back);
  // The line across at y 3420 twips, 3 pixels wide in dark grey.
  EXPECT_EQ(countPixels(image, QRect(260, 3420 / 15 - 4, 1, 9), testsupport::nearColour(QColor(64, 64, 64))), 3);
  // The progress bar at 60 of 100: filled on its left, not on its right.
  const QRect bar = pixelsOf(2760, 4560, 2565, 345).adjusted(3, 3, -3, -3);
  const auto filled = [&](const QRect& part) {
    return countPixels(image, part, [&](QColor c) { return c != at(bar.right(), bar.center().y()); });
  };
  EXPECT_GT(filled(QRect(bar.left(), bar.top(), bar.width() / 2, bar.height())), bar.width() * bar.height() / 4);
  EXPECT_EQ(filled(QRect(bar.left() + bar.width() * 65 / 100, bar.top(), bar.width() * 35 / 100, bar.height())), 0);
  // The tree's first node is open: its two children show under it.
  EXPECT_EQ(runsOf(image, pixelsOf(6960, 600, 2400, 2600).adjusted(2, 2, -2, -2), Qt::Vertical, isDark), 4);
  // The form's and the picture box's persistent drawings show: the white
  // strip with its navy frame and the bold text in it.
  const QRect strip = pixelsOf(240, 5640, 9000, 1200);
  EXPECT_EQ(at(20, 380), QColor(255, 255, 255));
  EXPECT_EQ(at(strip.left(), strip.center().y()), QColor(0, 0, 128));
  EXPECT_GT(countPixels(image, QRect(480 / 15, 5880 / 15, 300, 20), isDark), 100);
  EXPECT_EQ(form.picPiirros.Image().pixelColor(20, 20), QColor(200, 0, 0));
  formtesting::reset();
}

}  // namespace
}  // namespace platform
