// The login window's load, layout, pictures, timers, Esc and unload, and
// what the window and its skin panel show (login_window.png and
// login_skin_panel.png in the gallery).
#include "engine/login/windows/kirjautumistesti.h"

#include "platform/forms/formtesting.h"
#include "platform/forms/qtmessageboxes.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
namespace kuva = Kirjautumiskuva;

using Ikkunatesti = Kirjautumistesti;

TEST_F(Ikkunatesti, LoadStartsFromTheSameState) {
  for (int kerta = 0; kerta < 2; ++kerta) {
    frmKirjautuminen& w = Avaa();
    EXPECT_EQ(w.Tila, 3);
    EXPECT_TRUE(w.Käyttäjähaku);
    EXPECT_EQ(w.lblOtsikko.Caption(), u"Käyttäjätiedot"_s);
    EXPECT_EQ(w.lblNimi.Caption(), u"Nimi:"_s);
    EXPECT_EQ(w.btnOK.Tag(), u"ok"_s);
    EXPECT_EQ(w.btnSkini.Tag(), u"skini"_s);
    EXPECT_EQ(w.btnOKP(1).Tag(), u"peruuta"_s);
    EXPECT_EQ(w.btnOlemusValinta(2).Tag(), u"valinta3"_s);
    EXPECT_EQ(w.btnTaso(3).ToolTipText(), u"Edistynyt"_s);
    EXPECT_EQ(w.TV_Skinit(0).ToolTipText(), u"Valitse valikon taustakuva"_s);
    EXPECT_TRUE(w.btnLopeta.ToolTipText().isEmpty());
    // OK and Exit enabled; Cancel (under Exit), New and Change disabled.
    EXPECT_TRUE(w.btnOK.Enabled());
    EXPECT_TRUE(Näyttää(w.btnOK, kuva::OK, 0));
    EXPECT_TRUE(w.btnLopeta.Enabled());
    EXPECT_TRUE(w.btnLopeta.Visible());
    EXPECT_FALSE(w.btnPeruuta.Enabled());
    EXPECT_TRUE(Näyttää(w.btnPeruuta, kuva::Peruuta, 2));
    EXPECT_FALSE(w.btnUusi.Enabled());
    EXPECT_FALSE(w.btnMuuta.Enabled());
    EXPECT_TRUE(Näyttää(w.btnMuuta, kuva::Muuta, 2));
    EXPECT_TRUE(w.btnSkini.Enabled());
    // Book 3: every level chosen, drawn with its b picture.
    for (int i = 1; i <= 3; ++i) {
      EXPECT_TRUE(w.btnTaso(i).Enabled()) << i;
      EXPECT_EQ(mKirjautuminen::Valitut_tasot[static_cast<std::size_t>(i)], -1) << i;
    }
    EXPECT_TRUE(Näyttää(w.btnTaso(2), kuva::TasoK, 1));
    EXPECT_EQ(w.lblTaso.Caption(), u"Kaikki tasot valittuna."_s);
    EXPECT_TRUE(w.lblTaso.Visible());
    EXPECT_FALSE(w.PictureSkini.Visible());
    EXPECT_FALSE(w.lblOdota.Visible());
    EXPECT_EQ(w.TV_Skinit(0).Count(), 3);
    // Full screen, the panel centred across, its bottom 0.3 panel heights up.
    EXPECT_EQ(w.Width(), platform::Screen::Width());
    EXPECT_EQ(w.Height(), platform::Screen::Height());
    EXPECT_NEAR(w.PictureTiedot.Left(), w.Width() / 2 - w.PictureTiedot.Width() / 2, 1);
    EXPECT_NEAR(w.PictureTiedot.Top(), w.Height() - 1.3 * w.PictureTiedot.Height(), 1);
    // The border: four lines around the panel, 3 wide and black.
    EXPECT_EQ(w.LineReunaviiva.Count(), 5);
    const platform::LineControl& yläreuna = w.LineReunaviiva(1);
    EXPECT_TRUE(yläreuna.Visible());
    EXPECT_EQ(yläreuna.BorderWidth(), 3);
    EXPECT_EQ(yläreuna.X1(), w.PictureTiedot.Left());
    EXPECT_EQ(yläreuna.X2(), w.PictureTiedot.Left() + w.PictureTiedot.Width());
    EXPECT_EQ(w.LineReunaviiva(4).Y2(), w.PictureTiedot.Top() + w.PictureTiedot.Height());
    EXPECT_TRUE(w.txtNimi.widget()->hasFocus());
    platform::forms::Unload(w);
    platform::forms::collectUnloaded();
    // The unload empties the stores; the Tags stay.
    EXPECT_TRUE(Varastokuva(kuva::OK, 0).isNull());
    EXPECT_EQ(mKirjautuminen::Kirjautumiskuvan_ruutu(kuva::OK, 0).Tag(), u"ok_a.jpg"_s);
  }
}

TEST_F(Ikkunatesti, TabGoesFromTheNameToThePasswordAndOn) {
  frmKirjautuminen& w = Avaa();
  ASSERT_TRUE(w.txtNimi.widget()->hasFocus());
  platform::formtesting::typeKey(w.txtNimi.widget(), Qt::Key_Tab, u"\t"_s);
  EXPECT_TRUE(w.txtSalasana.widget()->hasFocus());
  EXPECT_TRUE(w.txtNimi.Text().isEmpty());
  EXPECT_TRUE(w.txtSalasana.Text().isEmpty());
  // Then OK, the first button.
  platform::formtesting::typeKey(w.txtSalasana.widget(), Qt::Key_Tab, u"\t"_s);
  EXPECT_TRUE(w.btnOK.widget()->hasFocus());
  platform::forms::Unload(w);
  platform::forms::collectUnloaded();
}

TEST_F(Ikkunatesti, LevelButtonsFollowTheBook) {
  struct Rivi {
    const char* kirja;
    bool taso2, taso3;
  };
  for (const Rivi& r : {Rivi{"3", false, true}, Rivi{"2", true, false}, Rivi{"1", false, false}}) {
    mAsetukset::Tuotevakiot.Kirjanumero = QString::fromLatin1(r.kirja);
    frmKirjautuminen& w = Avaa();
    // Levels up to the book are chosen (b), the others disabled.
    EXPECT_TRUE(w.btnTaso(1).Enabled()) << r.kirja;
    EXPECT_EQ(w.btnTaso(2).Enabled(), std::string(r.kirja) >= "2") << r.kirja;
    EXPECT_EQ(w.btnTaso(3).Enabled(), std::string(r.kirja) == "3") << r.kirja;
    if (std::string(r.kirja) == "1") {
      EXPECT_TRUE(Näyttää(w.btnTaso(2), kuva::TasoK, 2));
      EXPECT_EQ(w.lblTaso.Caption(), u"Alkeet taso valittuna."_s);
    }
    platform::formtesting::reset();
  }
}

TEST_F(Ikkunatesti, SkinKeysOfTheSettingsFileLockTheirTabs) {
  mAsetukset::IniAsetukset.Valikkokuva = u"talvi"_s;
  mAsetukset::IniAsetukset.Painikepalkki = u"meri - sininen"_s;
  mAsetukset::IniAsetukset.Taustamalli = u"OLETUS"_s;  // any case counts as "oletus"
  {
    frmKirjautuminen& w = Avaa();
    EXPECT_FALSE(w.btnOlemusValinta(0).Enabled());
    EXPECT_TRUE(Näyttää(w.btnOlemusValinta(0), kuva::TabValikkokuva, 2));
    EXPECT_FALSE(w.btnOlemusValinta(1).Enabled());
    EXPECT_TRUE(w.btnOlemusValinta(2).Enabled());
    EXPECT_TRUE(w.btnSkini.Enabled());
    EXPECT_TRUE(Näyttää(w.btnSkini, kuva::Olemus, 0));
    EXPECT_EQ(mKirjautuminen::Valitut_olemukset.Taustakuva.Nimi, u"talvi"_s);
    EXPECT_EQ(mKirjautuminen::Valitut_olemukset.Painikepalkki.Nimi, u"meri - sininen"_s);
    // The first enabled tab is the active one.
    EXPECT_EQ(w.Valittu_olemuslaji, 2);
  }
  platform::formtesting::reset();
  mAsetukset::IniAsetukset.Taustamalli = u"pohjoinen_luonto"_s;
  frmKirjautuminen& w = Avaa();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.btnOlemusValinta(i).Enabled()) << i;
  EXPECT_FALSE(w.btnSkini.Enabled());
  EXPECT_TRUE(Näyttää(w.btnSkini, kuva::Olemus, 2));
}

TEST_F(Ikkunatesti, WithoutTheRegisterTheFieldsCannotBeUsed) {
  mAsetukset::IniAsetukset.Rekisteri = 0;
  frmKirjautuminen& w = Avaa();
  EXPECT_FALSE(w.txtNimi.Enabled());
  EXPECT_FALSE(w.txtSalasana.Enabled());
  EXPECT_FALSE(w.btnUusi.Visible());
  EXPECT_FALSE(w.btnMuuta.Visible());
  // They look so: grey instead of the light yellow &H00C0FFFF, and the
  // line under them says why.
  EXPECT_NE(w.txtNimi.BackColor(), 0xC0FFFF);
  EXPECT_NE(w.txtSalasana.BackColor(), 0xC0FFFF);
  EXPECT_EQ(w.txtNimi.BackColor(), w.txtSalasana.BackColor());
  EXPECT_TRUE(w.lblViimeksiKäytetty_Otsikko.Visible());
  EXPECT_EQ(w.lblViimeksiKäytetty_Otsikko.Caption(), u"Oppilasrekisteri:"_s);
  EXPECT_TRUE(w.lblViimeksiKäytetty.Visible());
  EXPECT_EQ(w.lblViimeksiKäytetty.Caption(), u"Ei käytettävissä"_s);
  EXPECT_GT(w.lblViimeksiKäytetty.Left(), w.lblViimeksiKäytetty_Otsikko.Left() + w.lblViimeksiKäytetty_Otsikko.Width());
  // The whole text on one line, inside the panel.
  EXPECT_GT(w.lblViimeksiKäytetty.Width(), 1305);
  EXPECT_LE(w.lblViimeksiKäytetty.Height(), 300);
  EXPECT_LE(w.lblViimeksiKäytetty.Left() + w.lblViimeksiKäytetty.Width(), w.PictureTiedot.Width());
}

TEST_F(Ikkunatesti, WithTheRegisterTheFieldsAreLightYellowAndNoNoteIsShown) {
  frmKirjautuminen& w = Avaa();
  EXPECT_EQ(w.txtNimi.BackColor(), 0xC0FFFF);
  EXPECT_EQ(w.txtSalasana.BackColor(), 0xC0FFFF);
  EXPECT_FALSE(w.lblViimeksiKäytetty_Otsikko.Visible());
  EXPECT_FALSE(w.lblViimeksiKäytetty.Visible());
}

TEST_F(Ikkunatesti, WithoutLoginTheWindowStaysHiddenAndOkIsPressedByTheTimer) {
  mAsetukset::IniAsetukset.Kirjautuminen = 0;
  frmKirjautuminen& w = Avaa();
  EXPECT_FALSE(w.Visible());
  ASSERT_TRUE(w.timerOhitaKirjautuminen.Enabled());
  EXPECT_EQ(w.timerOhitaKirjautuminen.Interval(), 500);
  w.timerOhitaKirjautuminen.fire();
  // Empty fields without the default pupil: the register goes off, the
  // log-in goes on without a pupil.
  EXPECT_EQ(päävalikkoon, 1);
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
  w.timerOhitaKirjautuminen.fire();
  EXPECT_EQ(päävalikkoon, 2);
}

TEST_F(Ikkunatesti, TheTitleComesBackAfterTwoSeconds) {
  frmKirjautuminen& w = Avaa();
  w.lblOtsikko.setCaption(u"Tiedot muutettu."_s);
  w.timerOtsikko.setEnabled(true);
  EXPECT_EQ(w.timerOtsikko.Interval(), 2000);
  w.timerOtsikko.fire();
  EXPECT_EQ(w.lblOtsikko.Caption(), u"Käyttäjätiedot"_s);
  EXPECT_FALSE(w.timerOtsikko.Enabled());
}

TEST_F(Ikkunatesti, EscClosesTheSkinPanelThenCancelsThenAsksToExit) {
  frmKirjautuminen& w = Avaa();
  Napsauta(w.btnSkini);
  ASSERT_TRUE(w.PictureSkini.Visible());
  Näppäin(w.txtNimi, Qt::Key_Escape, u"\x1b"_s);
  EXPECT_FALSE(w.PictureSkini.Visible());
  EXPECT_TRUE(w.PictureTiedot.Visible());

  // Cancel disabled: Exit asks.
  testsupport::boxes().expect(platform::msgbox::No, u"Haluatko varmasti lopettaa?"_s);
  Näppäin(w.txtNimi, Qt::Key_Escape, u"\x1b"_s);
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, u"Lopeta"_s);
  EXPECT_TRUE(w.Visible());

  // With a name typed Cancel is enabled and empties the window.
  Kirjoita(w.txtNimi, u"uusi"_s);
  ASSERT_TRUE(w.btnPeruuta.Enabled());
  Näppäin(w.txtNimi, Qt::Key_Escape, u"\x1b"_s);
  EXPECT_TRUE(w.txtNimi.Text().isEmpty());
  EXPECT_EQ(w.Tila, 3);
}

// The box's buttons act as Return goes down, the window's when it comes up:
// the release of the Return that answered "Ei" reaches the exit button
// under the box, which must not ask again (a keyboard could never leave
// the question).
TEST_F(Ikkunatesti, TheReturnThatAnswersNoDoesNotAskAgain) {
  frmKirjautuminen& w = Avaa();
  platform::QtMessageBoxes oikeat;
  // The real boxes for this case only, however it ends.
  const std::unique_ptr<platform::MessageBoxService, void (*)(platform::MessageBoxService*)> ennen(
      platform::messageBoxService(), [](platform::MessageBoxService* s) { platform::setMessageBoxService(s); });
  platform::setMessageBoxService(&oikeat);
  int kysytty = 0;
  QTimer vastaaja;
  QObject::connect(&vastaaja, &QTimer::timeout, [&kysytty] {
    auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!laatikko || !laatikko->isVisible()) return;
    ++kysytty;
    QAbstractButton* ei = laatikko->button(QMessageBox::No);
    ei->setFocus();
    QKeyEvent alas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QApplication::sendEvent(ei, &alas);
  });
  vastaaja.start(0);
  QWidget* nappi = w.btnLopeta.widget();
  const auto lähetä = [nappi](QEvent::Type tyyppi) {
    QKeyEvent e(tyyppi, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QApplication::sendEvent(nappi, &e);
  };
  lähetä(QEvent::KeyPress);
  lähetä(QEvent::KeyRelease);  // asks; the box is answered and gone
  ASSERT_EQ(kysytty, 1);
  lähetä(QEvent::KeyRelease);  // the answer's Return comes up in the login
  QCoreApplication::processEvents();
  vastaaja.stop();
  EXPECT_EQ(kysytty, 1);
  EXPECT_TRUE(w.Visible());
}

TEST_F(Ikkunatesti, ExitYesEndsWithoutSaving) {
  frmKirjautuminen& w = Avaa();
  testsupport::boxes().expect(platform::msgbox::Yes, u"Haluatko varmasti lopettaa?"_s);
  EXPECT_EQ(testsupport::exitCodeOf([&] { Napsauta(w.btnLopeta); }), 0);
  EXPECT_NE(mOppilastiedot::Tallennus_estetty, 0);
}

TEST_F(Ikkunatesti, PanelBackgroundIsTiled) {
  frmKirjautuminen& w = Avaa();
  // A background smaller than the panel repeats across and down.
  QImage laatta(40, 30, QImage::Format_RGB32);
  laatta.fill(Qt::red);
  laatta.setPixel(0, 0, qRgb(0, 0, 255));
  w.ImageKirTausta.setStretch(false);
  w.ImageKirTausta.setPicture(laatta);
  w.PictureTiedot.setPicture(QImage());
  const QImage kuva = w.PictureTiedot.widget()->grab().toImage();
  EXPECT_EQ(kuva.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(kuva.pixelColor(40, 30), QColor(0, 0, 255));
  EXPECT_EQ(kuva.pixelColor(80, 0), QColor(0, 0, 255));
  EXPECT_EQ(kuva.pixelColor(41, 31), QColor(Qt::red));
}

// A control's pixels in the whole window.
QRect Ikkunassa(const frmKirjautuminen& w, const platform::Visual& ohjain) {
  return QRect(ohjain.widget()->mapTo(w.widget(), QPoint(0, 0)), ohjain.widget()->size());
}
int Tummia(const QImage& kuva, const QRect& alue) { return testsupport::countPixels(kuva, alue, testsupport::isDark); }

TEST_F(Ikkunatesti, PictureOfTheLoginWindow) {
  Luo_oppilas(u"Maija"_s, u"kissa"_s);
  frmKirjautuminen& w = Avaa();
  Kirjoita(w.txtNimi, u"maija"_s);
  Kirjoita(w.txtSalasana, u"kissa"_s);
  platform::DoEvents();
  const QImage kuva = w.widget()->grab().toImage();
  ASSERT_FALSE(kuva.isNull());
  testsupport::toGallery(kuva, u"login_window.png"_s);
  // The background picture fills the window to its far corner; the window's
  // own colour shows nowhere.
  EXPECT_NE(kuva.pixelColor(5, 5), QColor(0xC0, 0xC0, 0xFF));
  EXPECT_NE(kuva.pixelColor(kuva.width() - 5, kuva.height() - 5), QColor(0xC0, 0xC0, 0xFF));
  // The panel shows its own picture at its own size from its corner, framed
  // by the black border 3 pixels wide.
  const QRect paneeli = Ikkunassa(w, w.PictureTiedot);
  const QImage kehys = w.ImageKirTausta.Picture().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(kehys.isNull());
  EXPECT_EQ(kuva.pixelColor(paneeli.topLeft() + QPoint(5, 5)), kehys.pixelColor(5, 5));
  EXPECT_EQ(kuva.pixelColor(paneeli.center().x(), paneeli.top()), QColor(Qt::black));
  EXPECT_EQ(kuva.pixelColor(paneeli.left(), paneeli.center().y()), QColor(Qt::black));
  EXPECT_EQ(kuva.pixelColor(paneeli.center().x(), paneeli.bottom() + 1), QColor(Qt::black));
  // The name in black on the fields' light yellow (&H00C0FFFF), in its
  // sunken frame: dark grey just above, white just below.
  const QRect nimi = Ikkunassa(w, w.txtNimi);
  EXPECT_EQ(kuva.pixelColor(nimi.right() - 3, nimi.center().y()), QColor(0xFF, 0xFF, 0xC0));
  EXPECT_GT(Tummia(kuva, nimi), 30);
  EXPECT_EQ(kuva.pixelColor(nimi.center().x(), nimi.top() - 1), QColor(0x40, 0x40, 0x40));
  EXPECT_EQ(kuva.pixelColor(nimi.center().x(), nimi.bottom() + 1), QColor(Qt::white));
  // The password shows a mark for each of its five letters, not the letters.
  const QRect salasana = Ikkunassa(w, w.txtSalasana);
  EXPECT_EQ(kuva.pixelColor(salasana.right() - 3, salasana.center().y()), QColor(0xFF, 0xFF, 0xC0));
  EXPECT_EQ(testsupport::runsOf(kuva, salasana.adjusted(2, 2, -3, -2), Qt::Horizontal, testsupport::isDark), 5);

  // The skin panel in the place of the login-data panel, framed by the same
  // border, its first kind's list titled and previewed.
  Napsauta(w.btnSkini);
  platform::DoEvents();
  const QImage olemus = w.widget()->grab().toImage();
  testsupport::toGallery(olemus, u"login_skin_panel.png"_s);
  ASSERT_TRUE(w.PictureSkini.Visible());
  EXPECT_FALSE(w.PictureTiedot.Visible());
  const QRect skini = Ikkunassa(w, w.PictureSkini);
  EXPECT_NEAR(skini.center().x(), olemus.width() / 2, 1);
  EXPECT_EQ(skini.top(), paneeli.top());
  EXPECT_EQ(olemus.pixelColor(skini.center().x(), skini.top()), QColor(Qt::black));
  EXPECT_EQ(olemus.pixelColor(skini.right() + 1, skini.center().y()), QColor(Qt::black));
  EXPECT_EQ(w.lblSkinit.Caption(), u"Taustakuvat (%1 kpl)"_s.arg(w.TV_Skinit(0).Count()));
  EXPECT_TRUE(w.lblEsikatselu.Caption().startsWith(u"Esikatselu: "_s)) << w.lblEsikatselu.Caption().toStdString();
  ASSERT_TRUE(w.picPreview.Visible());
  const QRect esikatselu = Ikkunassa(w, w.picPreview);
  EXPECT_EQ(esikatselu.size(), QSize(161, 113));
  const QImage esikuva = w.picPreview.widget()->grab().toImage();
  EXPECT_EQ(olemus.pixelColor(esikatselu.center()), esikuva.pixelColor(esikatselu.width() / 2, esikatselu.height() / 2));
  EXPECT_NE(olemus.pixelColor(esikatselu.center()), QColor(0xC0, 0xC0, 0xFF));
}

}  // namespace
