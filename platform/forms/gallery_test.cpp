// Writes a picture of a window with every kind of control into the build
// folder (gallery/controls.png), for a reader to look at.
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

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace platform {
namespace {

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

TEST(Gallery, WritesAPictureOfEveryControlKind) {
  formtesting::reset();
  auto& form = forms::Load<frmGalleria>();
  form.Show();
  const QPixmap shot = form.widget()->grab();
  EXPECT_EQ(shot.size(), QSize(640, 480));
  const QString folder = QStringLiteral(ORVI_GALLERY_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/controls.png")));
  // The form's and the picture box's persistent drawings show.
  const QImage image = shot.toImage();
  EXPECT_EQ(image.pixelColor(20, 380), QColor(255, 255, 255));
  EXPECT_EQ(form.picPiirros.Image().pixelColor(20, 20), QColor(200, 0, 0));
  formtesting::reset();
}

}  // namespace
}  // namespace platform
