// The wait dialog's window: its design, the animation's frame cycle, the
// textbook reader's timer-driven animation and pictures, and what the
// window shows after three steps (wait_dialog.png in the gallery).
#include "engine/shell/windows/odotustestit.h"
#include "platform/forms/ostimer.h"
#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"

#include <QPainter>
#include <QPixmap>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

const QString Pysyy = u"-1"_s;

TEST_F(OdotusTesti, IkkunanRakenne) {
  fOdotusProgress& ikkuna = platform::forms::Load<fOdotusProgress>();
  EXPECT_EQ(ikkuna.BorderStyle(), platform::border::None);
  EXPECT_FALSE(ikkuna.ShowInTaskbar());
  EXPECT_FALSE(ikkuna.ControlBox());
  EXPECT_EQ(ikkuna.Width(), 4980);
  EXPECT_EQ(ikkuna.Height(), 1995);
  EXPECT_TRUE(ikkuna.lbKehoite.Font().Bold);
  EXPECT_EQ(ikkuna.lbKehoite.Font().Size, 9.75);
  EXPECT_EQ(ikkuna.lbKehoite.BackStyle(), 0);
  EXPECT_EQ(ikkuna.lbSelite.BackStyle(), 0);
  EXPECT_FALSE(ikkuna.Picture().isNull());
  // Solu divides the width as integers, so a strip that did not split evenly into its cells would
  // fail here.
  EXPECT_EQ(ikkuna.pcFrames().width(), ikkuna.Solu(0).width() * mOdotusProgress::Kehysten_määrä);
  EXPECT_EQ(ikkuna.Kehyslaskuri(), 0);
  EXPECT_FALSE(ikkuna.Timer1.Enabled());
  // Every cell is a frame of its own.
  for (int i = 1; i < mOdotusProgress::Kehysten_määrä; ++i) EXPECT_NE(ikkuna.Solu(i), ikkuna.Solu(i - 1)) << i;
}

TEST_F(OdotusTesti, YhdeksäsAskelNäyttääTaasSolunNolla) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Kehote"_s, Pysyy, 0, -1, Pysyy));
  struct Askel {
    int laskuri;
    int solu;
  };
  // The counter reaches 8 on the eighth step and starts again from 1, so the ninth step shows cell
  // 0 and the tenth cell 1. Ten steps of 1 bring the value only to 10, well short of the closing
  // maximum.
  const std::vector<Askel> odotetut = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {1, 0}, {2, 1}};
  for (std::size_t i = 0; i < odotetut.size(); ++i) {
    d.Lisää(1, Pysyy);
    EXPECT_EQ(Ikkuna()->Kehyslaskuri(), odotetut[i].laskuri) << "askel " << i + 1;
    EXPECT_TRUE(Näyttää_solun(odotetut[i].solu)) << "askel " << i + 1;
  }
}

// Loading the window directly leaves Auki false, so KuvaTimer returns before it touches the
// counter and the cell set by Form_Load stays.
TEST_F(OdotusTesti, KehysEiLiikuSuljettuna) {
  fOdotusProgress& ikkuna = platform::forms::Load<fOdotusProgress>();
  ikkuna.KuvaTimer();
  EXPECT_EQ(ikkuna.Kehyslaskuri(), 0);
  EXPECT_TRUE(Näyttää_solun(1));
}

// The textbook reader: pictures from its packages, a 50 ms timer while
// shown, the frame box visible from the first frame on.
class TarmeloOdotusTesti : public OdotusTesti {
protected:
  // The variant and the picture source must be in place before the window is loaded, because
  // Form_Load reads them then. The source also records each name it is asked for, so a test can
  // check what was requested and in which order.
  void SetUp() override {
    OdotusTesti::SetUp();
    mOdotusProgress::Muunnelma = Odotusmuunnelma::Tarmelo4;
    mOdotusProgress::Kuvalähde = [this](const QString& nimi) {
      pyydetyt << nimi;
      if (nimi == u"OdotusTausta.bmp"_s) return platform::Bitmap(332, 133, QColor(200, 220, 200));
      if (nimi == u"OdotusKuva.bmp"_s) {
        // Eight cells of 10 by 6 pixels, each with its own red of i * 30, so one pixel tells which
        // cell it came from: cell 3 is 90.
        platform::Bitmap nauha(8 * 10, 6, Qt::white);
        for (int i = 0; i < 8; ++i) nauha.fillRect(QRect(i * 10, 0, 10, 6), QColor(i * 30, 0, 0));
        return nauha;
      }
      return platform::Bitmap();
    };
  }
  QStringList pyydetyt;
};

TEST_F(TarmeloOdotusTesti, KuvatPaketeistaJaKehysPiilossaAluksi) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Odota hetki..."_s, Pysyy, -1, -1, Pysyy));
  // The background is asked for first and the strip second, each once in a load.
  EXPECT_EQ(pyydetyt, (QStringList{u"OdotusTausta.bmp"_s, u"OdotusKuva.bmp"_s}));
  EXPECT_EQ(Ikkuna()->Picture().pixelColor(5, 5), QColor(200, 220, 200));
  EXPECT_EQ(Ikkuna()->Solu(3).pixelColor(0, 0), QColor(90, 0, 0));
  EXPECT_FALSE(Ikkuna()->pbAni.Visible());
  EXPECT_TRUE(Ikkuna()->pbAni.Picture().isNull());
  ASSERT_NE(mOdotusProgress::Odotusajastin, 0);
  // Runs one tick by hand instead of waiting for the interval. That first tick both makes the
  // frame box visible and gives it its first picture, cell 0.
  platform::fireTimer(mOdotusProgress::Odotusajastin);
  EXPECT_TRUE(Ikkuna()->pbAni.Visible());
  EXPECT_TRUE(Näyttää_solun(0));
}

TEST_F(TarmeloOdotusTesti, AjastinKulkeeNäkyvissäJaPysähtyyPiilottaessa) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Odota hetki..."_s, Pysyy, -1, -1, Pysyy));
  const int ajastin = mOdotusProgress::Odotusajastin;
  ASSERT_NE(ajastin, 0);
  EXPECT_TRUE(platform::timerRunning(ajastin));
  d.Näytä();  // one timer only
  EXPECT_EQ(mOdotusProgress::Odotusajastin, ajastin);
  // Ten ticks count 1 to 8 and then 1 and 2, which leaves the counter at 2 and cell 1 in the box.
  for (int i = 0; i < 10; ++i) platform::fireTimer(ajastin);
  EXPECT_EQ(Ikkuna()->Kehyslaskuri(), 2);
  EXPECT_TRUE(Näyttää_solun(1));

  d.Piilota();
  EXPECT_EQ(mOdotusProgress::Odotusajastin, 0);
  EXPECT_FALSE(platform::timerRunning(ajastin));
  EXPECT_FALSE(Ikkuna()->Visible());
  EXPECT_TRUE(d.Auki());
  // Steps while hidden do not move the reader's animation.
  d.Lisää(10, Pysyy);
  EXPECT_EQ(Ikkuna()->Kehyslaskuri(), 2);

  d.Näytä();
  // Hiding set the handle back to 0, so this Näytä had to start a timer again.
  const int toinen = mOdotusProgress::Odotusajastin;
  ASSERT_NE(toinen, 0);
  EXPECT_TRUE(d.Sulje(1));  // unloading stops it
  EXPECT_EQ(mOdotusProgress::Odotusajastin, 0);
  EXPECT_FALSE(platform::timerRunning(toinen));
  // With the handle at 0 there is nothing left to stop, and the call says so by returning false.
  EXPECT_FALSE(mOdotusProgress::Pysäytä_animaatio(mOdotusProgress::Odotusajastin));
}

TEST_F(TarmeloOdotusTesti, PäällimmäisenäPyydettäessä) {
  clOdotusDlg& d = Dialogi();
  d.setTopMost(true);
  // Loading the window early gives its centred position while the dialog is still closed. Avaa
  // then shows this same window, so an equal left edge means that raising it did not move it.
  const double vasen_ennen = platform::forms::Load<fOdotusProgress>().Left();
  ASSERT_TRUE(d.Avaa(u"Odota hetki..."_s, Pysyy, -1, -1, Pysyy));
  EXPECT_TRUE(Ikkuna()->TopMost());
  EXPECT_TRUE(Ikkuna()->Visible());
  EXPECT_EQ(Ikkuna()->Left(), vasen_ennen);
}

TEST_F(TarmeloOdotusTesti, PuuttuvatKuvatEivätKaada) {
  // Replaces the fixture's source before anything is loaded; the strip is then empty and Solu
  // returns a null image.
  mOdotusProgress::Kuvalähde = [](const QString&) { return platform::Bitmap(); };
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Odota hetki..."_s, Pysyy, -1, -1, Pysyy));
  platform::fireTimer(mOdotusProgress::Odotusajastin);
  // The counter moves even though there is no picture to show.
  EXPECT_EQ(Ikkuna()->Kehyslaskuri(), 1);
  EXPECT_TRUE(Ikkuna()->pbAni.Picture().isNull());
}

TEST_F(OdotusTesti, TarmeloIlmanKuvavarastoaKäyttääOmaaKuvitusta) {
  // Only the variant is changed and no picture source is given, so Form_Load draws its own
  // artwork. The frame box still starts hidden, because that depends on the variant alone.
  mOdotusProgress::Muunnelma = Odotusmuunnelma::Tarmelo4;
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Odota hetki..."_s, Pysyy, -1, -1, Pysyy));
  EXPECT_FALSE(Ikkuna()->Picture().isNull());
  EXPECT_FALSE(Ikkuna()->pcFrames().isEmpty());
  EXPECT_FALSE(Ikkuna()->pbAni.Visible());
  platform::fireTimer(mOdotusProgress::Odotusajastin);
  EXPECT_TRUE(Näyttää_solun(0));
}

TEST_F(OdotusTesti, MuualtaPurettuIkkunaPysäyttääAjastimen) {
  mOdotusProgress::Muunnelma = Odotusmuunnelma::Tarmelo4;
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Odota hetki..."_s, Pysyy, -1, -1, Pysyy));
  const int ajastin = mOdotusProgress::Odotusajastin;
  // Goes past Sulje, so it is the window's own Form_Unload that has to stop the timer and clear
  // the handle.
  platform::forms::unloadAll();
  EXPECT_EQ(mOdotusProgress::Odotusajastin, 0);
  EXPECT_FALSE(platform::timerRunning(ajastin));
  // A tick with no window moves nothing and loads nothing.
  mOdotusProgress::Ajastimen_kutsu(ajastin);
  EXPECT_EQ(Ikkuna(), nullptr);
}

TEST_F(OdotusTesti, KuvaOdotusikkunasta) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Siirrytään päävalikkoon"_s, Pysyy, -1, -1, Pysyy));
  d.Lisää(5, u"Alustetaan tarmelo"_s);
  d.Lisää(10, u"Ladataan tasotiedot"_s);
  d.Lisää(20, u"Ladataan harjoitustyyppitiedot"_s);
  // Lets pending events, painting among them, run before the window is grabbed.
  platform::DoEvents();
  fOdotusProgress& ikkuna = *Ikkuna();
  const QImage kuva = ikkuna.widget()->grab().toImage();
  ASSERT_FALSE(kuva.isNull());
  testsupport::toGallery(kuva, u"wait_dialog.png"_s);
  EXPECT_EQ(kuva.width(), platform::pixelsFromTwipsX(4980));
  EXPECT_EQ(kuva.height(), platform::pixelsFromTwipsY(1995));
  // The prompt and the last explanation, each written in its place.
  EXPECT_EQ(ikkuna.lbKehoite.Caption(), u"Siirrytään päävalikkoon"_s);
  EXPECT_EQ(ikkuna.lbSelite.Caption(), u"Ladataan harjoitustyyppitiedot"_s);
  const auto tummia = [&](const QRect& alue) { return testsupport::countPixels(kuva, alue, testsupport::isDark); };
  // Counts dark pixels in the label's area, which shows that the text was painted and not merely
  // stored as a caption.
  EXPECT_GT(tummia(ikkuna.lbKehoite.pixelGeometry()), 40);
  EXPECT_GT(tummia(ikkuna.lbSelite.pixelGeometry()), 40);
  // The bar at 35 of 100: its colour up to a third of its width, not at 40 %.
  const QRect palkki = ikkuna.pbAika.pixelGeometry();
  ASSERT_EQ(palkki, QRect(platform::pixelsFromTwipsX(2070), platform::pixelsFromTwipsY(750),
                          platform::pixelsFromTwipsX(2565), platform::pixelsFromTwipsY(465)));
  const int y = palkki.center().y();
  // Sampled 4 pixels inside each end to stay off the bar's edge; the left one lies in the filled
  // part and the right one in the empty part.
  const QColor täysi = kuva.pixelColor(palkki.left() + 4, y), tyhjä = kuva.pixelColor(palkki.right() - 4, y);
  EXPECT_NE(täysi, tyhjä);
  EXPECT_EQ(kuva.pixelColor(palkki.left() + palkki.width() * 30 / 100, y), täysi);
  EXPECT_EQ(kuva.pixelColor(palkki.left() + palkki.width() * 40 / 100, y), tyhjä);
  // Three steps moved the animation to its third frame (cell 2), which the
  // frame box shows where it differs from the second.
  ASSERT_TRUE(Näyttää_solun(2));
  // Only pixels that differ between the two cells can tell which one is on the screen. eroja
  // counts those, and näkyviä counts the ones among them where the grabbed picture matches the
  // newer cell.
  const QImage solu = ikkuna.Solu(2), edellinen = ikkuna.Solu(1);
  const QPoint laatikko = ikkuna.pbAni.pixelGeometry().topLeft();
  int eroja = 0, näkyviä = 0;
  for (int sy = 0; sy < solu.height(); ++sy)
    for (int sx = 0; sx < solu.width(); ++sx)
      if (solu.pixel(sx, sy) != edellinen.pixel(sx, sy)) {
        ++eroja;
        näkyviä += kuva.pixel(laatikko + QPoint(sx, sy)) == solu.pixel(sx, sy);
      }
  // Without this, two identical cells would pass the next check as 0 equal to 0.
  EXPECT_GT(eroja, 0);
  EXPECT_EQ(näkyviä, eroja);
}

}  // namespace
