// Lindro on its demo install tree: from the login window to the course
// menu, into a section, an exercise started from its button and back.
#include "lindro/course/Lindrokulkutesti.h"

#include "lindro/course/frmRaportti.h"

#include "platform/cipher/textcipher.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/twips.h"
#include "platform/text/vbnumbers.h"
#include "platform/testsupport/gallery.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/picturechecks.h"
#include "platform/testsupport/testprinters.h"

#include <cmath>

namespace {

using Lindron_kulku = Lindrokulkutesti;

TEST_F(Lindron_kulku, LoginLeadsToTheCourseMenuAndAnExerciseBackToTheSection) {
  std::int16_t käynnistetty = 0;
  mValikkoMain::Rekisteröi_harjoitusikkuna(5, [&käynnistetty](const HarjoitusKohtaTietue& kohta) {
    käynnistetty = kohta.Numero;
    // The exercise is done with 80 points, as its end would store them.
    auto& tulokset = mYleisetTolp::Oppilastulokset.Harjoitustulokset;
    if (tulokset.size() <= static_cast<std::size_t>(kohta.Numero)) tulokset.resize(kohta.Numero + 1u);
    tulokset[static_cast<std::size_t>(kohta.Numero)] = 80;
  });
  Lindro::Ilmoita_puuttuvat_ikkunat();
  mMain::Main();
  EXPECT_EQ(mValikkoMain::Kurssit[1].Nimi, QStringLiteral("Hei, Ruotsi!"));
  EXPECT_EQ(mValikkoMain::Kurssit[1].Jaksoja, 3);
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  EXPECT_TRUE(valikko->Visible());
  EXPECT_EQ(mValikkoMain::Valikkotila, 1);
  EXPECT_TRUE(valikko->Nappi(5).Visible());
  EXPECT_TRUE(valikko->Nappi(6).Visible());
  EXPECT_TRUE(valikko->Nappi(7).Visible());
  EXPECT_FALSE(valikko->Nappi(8).Visible());
  EXPECT_EQ(valikko->Nappi(6).BallText(), QStringLiteral("2"));
  EXPECT_FALSE(mOdotusProgress::Odotus().Auki());

  // Section 1 of course 1: twenty exercise buttons in the ring.
  Vapauta(valikko->Nappi(5));
  EXPECT_EQ(mValikkoMain::Valikkotila, 2);
  EXPECT_EQ(valikko->Valittu_jakso(), 1);
  for (int e = 1; e <= 20; ++e) EXPECT_TRUE(valikko->Nappi(e).Visible()) << e;
  EXPECT_EQ(valikko->Nappi(5).FrameColor(), 0xFF);
  EXPECT_FALSE(valikko->Nappi(5).ProgressBarVisible());

  // Exercise 5 runs through the launcher; afterwards it shows as done.
  Vapauta(valikko->Nappi(5));
  EXPECT_EQ(käynnistetty, 5);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mHarjoitukset::Nykyinen_otsikko, QStringLiteral("5. Sanat lauseisiin"));
  EXPECT_EQ(valikko->Nappi(5).FrameColor(), 0xC000);
  EXPECT_TRUE(valikko->Nappi(5).ProgressBarVisible());
  EXPECT_EQ(valikko->Nappi(5).ProgressBarValue(), 80);
  const QString jaksoinfo = valikko->rtTietoisku.document().Text();
  EXPECT_TRUE(jaksoinfo.contains(QStringLiteral("Minä ja perhe"))) << jaksoinfo.toStdString();
  testsupport::toGallery(valikko->widget()->grab().toImage(), QStringLiteral("lindro_section_menu.png"));

  // Five results of 55 open the info burst on the board, not yet the game.
  EXPECT_FALSE(valikko->Esine_auki(1));
  EXPECT_TRUE(valikko->imPuupohja.Visible());
  EXPECT_TRUE(valikko->imPuuEsine[4]->Visible());
  mYleisetTolp::Oppilastulokset.Harjoitustulokset.assign(21, 0);
  for (int n = 1; n <= 5; ++n) mYleisetTolp::Oppilastulokset.Harjoitustulokset[static_cast<std::size_t>(n)] = 55;
  Vapauta(valikko->Nappi(5));
  EXPECT_TRUE(valikko->Esine_auki(1));
  EXPECT_FALSE(valikko->Esine_auki(2));
  EXPECT_TRUE(valikko->nBox[1]->Visible());
  EXPECT_FALSE(valikko->nBox[2]->Visible());
  testsupport::toGallery(valikko->widget()->grab().toImage(), QStringLiteral("lindro_section_board.png"));

  // The info burst opens from its panel button and goes back to the section.
  int b = 1, sh = 0;
  float x = 10, y = 10;
  // With sound off the view opens without its slider.
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 0;
  valikko->nBox[1]->MouseReleased(b, sh, x, y);
  EXPECT_FALSE(valikko->slKohta.Visible());
  EXPECT_EQ(mValikkoMain::Valikkotila, 3);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Otsikkokohdat[3].Vihjeteksti, QStringLiteral("Poistu tietoiskusta"));
  EXPECT_TRUE(valikko->txTietoisku.Visible());
  EXPECT_TRUE(valikko->tiKuva.Visible());
  EXPECT_TRUE(valikko->txTietoisku.document().Text().contains(QStringLiteral("Hej"))) << valikko->txTietoisku.document().Text().toStdString();
  // The page area shows the book picture under it.
  {
    const QImage sivu = valikko->picKehys.Image(), kirja = valikko->aluePic.Image();
    const QPoint keski(static_cast<int>(valikko->picKehys.Left() + 5), static_cast<int>(valikko->picKehys.Top() + 5));
    ASSERT_FALSE(sivu.isNull());
    EXPECT_EQ(sivu.pixelColor(5, 5), kirja.pixelColor(keski));
  }
  valikko->btn_kuvanäyttö.raiseClick();
  EXPECT_TRUE(valikko->txEnglish.Visible());
  EXPECT_EQ(valikko->btn_kuvanäyttö.Caption(), QStringLiteral("Näytä valokuva"));
  testsupport::toGallery(valikko->widget()->grab().toImage(), QStringLiteral("lindro_info_burst.png"));
  valikko->ppPalaa();
  EXPECT_EQ(mValikkoMain::Valikkotila, 2);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Otsikkokohdat[3].Vihjeteksti, QStringLiteral("Palaa päävalikkoon"));
  EXPECT_FALSE(valikko->txTietoisku.Visible());
  EXPECT_TRUE(valikko->Nappi(1).Visible());

  // The program contents list the course's sections and exercises.
  frmOhjelmaInfo& sisältö = platform::forms::Load<frmOhjelmaInfo>();
  const QString lista = sisältö.TxInfo.document().Text();
  EXPECT_TRUE(lista.contains(QStringLiteral("Kurssi: Hei, Ruotsi!"))) << lista.toStdString();
  EXPECT_TRUE(lista.contains(QStringLiteral("Jakso 2: Kaverit ja piha")));
  EXPECT_TRUE(lista.contains(QStringLiteral("Jakso 3: Eläimet ja ruoka"))) << lista.toStdString();
  EXPECT_TRUE(lista.contains(QStringLiteral(" 5. (  5)\tSanat lauseisiin (Yhdistely)")));
  EXPECT_TRUE(lista.contains(QStringLiteral("20. ( 40)\tKirjoita kuvan sana (Kuvasana)"))) << lista.toStdString();
  platform::forms::Unload(sisältö);
  platform::forms::collectUnloaded();
  EXPECT_EQ(mYleinen::Nykyinen_jakso, 1);

  // Back to the course menu.
  valikko->ppPalaa();
  EXPECT_EQ(mValikkoMain::Valikkotila, 1);
  EXPECT_FALSE(valikko->Nappi(1).Visible());
  EXPECT_FALSE(valikko->imPuupohja.Visible());
  EXPECT_TRUE(valikko->Nappi(5).Visible());
  testsupport::toGallery(valikko->widget()->grab().toImage(), QStringLiteral("lindro_course_menu.png"));
}

}  // namespace

namespace {

TEST_F(Lindron_kulku, SectionInfoIsARichTextWithThePlainDescription) {
  asennus.write(QStringLiteral("Data/jksoinfo.poh"),
                platform::encipherText(QStringLiteral(
                    "<orvitext version=\"1\"><p><t b=\"1\">Jakso: &lt;jakso&gt;</t></p>"
                    "<p><t b=\"1\" color=\"#C00000\">&lt;jaksoinfo&gt;</t></p></orvitext>")));
  asennus.write(QStringLiteral("Data/11.jku"),
                platform::encipherText(QStringLiteral("Tässä jaksossa opit kertomaan itsestäsi, perheestäsi, kodistasi, "
                                                      "ystävistäsi, harrastuksistasi ja koulustasi.")));
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  Vapauta(valikko->Nappi(5));
  platform::RichDocument& d = valikko->rtTietoisku.document();
  const QString teksti = d.Text();
  ASSERT_TRUE(teksti.startsWith(QStringLiteral("Jakso: ") + mValikkoMain::Kurssit[1].Jaksot[1])) << teksti.toStdString();
  EXPECT_EQ(d.charFormat(0, 5).bold, true);
  const int kuvaus = d.find(QStringLiteral("Tässä jaksossa"), 0, platform::findflag::MatchCase);
  ASSERT_GT(kuvaus, 0) << teksti.toStdString();
  EXPECT_EQ(d.charFormat(kuvaus, 10).bold, false);
  EXPECT_EQ(d.charFormat(kuvaus, 10).color, 0x0000C0);  // &H00BBGGRR
  // The lines wrap inside the box: the long description takes more lines.
  EXPECT_LE(d.pageLayout().width, valikko->rtTietoisku.pixelGeometry().width() * platform::TwipsPerPixelX());
  const int loppu = static_cast<int>(teksti.trimmed().size()) - 1;
  EXPECT_GT(valikko->rtTietoisku.PlaceOf(loppu).top(), valikko->rtTietoisku.PlaceOf(kuvaus).top());
  // Moving over the text hands the focus to the menu's surface.
  valikko->rtTietoisku.MouseMove(0, 0, 10, 10);
}

// A course index may give a course more sections than the course table
// holds (three a course): section 4 opens with empty exercise names and
// info lines, and nothing of the next course's part of the table shows.
TEST_F(Lindron_kulku, SectionBeyondTheCourseTableShowsNoExercises) {
  asennus.write(QStringLiteral("Data/14.jku"), platform::encipherText(QStringLiteral("Neljäs jakso.")));
  mMain::Main();
  KurssiTietue& kurssi = mValikkoMain::Kurssit[1];
  kurssi.Jaksoja = 4;
  kurssi.Jaksot[3] = QStringLiteral("Kolmas");
  kurssi.Jaksot[4] = QStringLiteral("Neljäs");
  // What lies right after course 1's sections in memory.
  for (auto& jakso : modEAAspecial::Kurssitaulukko[2])
    for (HarjoitusKohtaTietue& kohta : jakso) kohta.Otsikko = QStringLiteral("Väärä kurssi");
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  ASSERT_TRUE(valikko->Nappi(8).Visible());
  Vapauta(valikko->Nappi(8));
  ASSERT_EQ(mValikkoMain::Valikkotila, 2);
  EXPECT_EQ(valikko->Valittu_jakso(), 4);
  EXPECT_FALSE(valikko->rtTietoisku.document().Text().contains(QStringLiteral("Väärä kurssi")));
  for (int e = 1; e <= 20; ++e) {
    valikko->Nappi(e).Kuva().MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(mVxPalkkiKoodi::Painiketaulu.Infoteksti.contains(QStringLiteral("Väärä kurssi"))) << e;
  }
}

// The diploma (the report button) and the program contents (the settings
// button) print from the course menu. A cancelled dialog, whose cancel
// raises its error, leaves the window open and the program running; then
// without a printer the print goes to a PDF file that a box names.
TEST_F(Lindron_kulku, DiplomaAndContentsPrintToAPdfAndACancelKeepsThemOpen) {
  struct Tapaus {
    const char* nimi;
    void (*avaa)();
    platform::Form* (*ikkuna)();
    platform::PictureBox& (*tulosta)(platform::Form&);
  };
  const Tapaus tapaukset[] = {
      {"diplomi", mVxPalkkiKutsut::Näytä_raportti,
       [] { return static_cast<platform::Form*>(platform::forms::Loaded<Lindro::frmRaportti>()); },
       [](platform::Form& f) -> platform::PictureBox& { return static_cast<Lindro::frmRaportti&>(f).Im_Tulosta; }},
      {"ohjelmainfo", mVxPalkkiKutsut::Avaa_asetukset,
       [] { return static_cast<platform::Form*>(platform::forms::Loaded<frmOhjelmaInfo>()); },
       [](platform::Form& f) -> platform::PictureBox& { return static_cast<frmOhjelmaInfo&>(f).Im_Tulosta; }},
  };
  mMain::Main();
  Kirjaudu();
  ASSERT_NE(platform::forms::Loaded<Lindro::frmPäävalikko>(), nullptr);
  ASSERT_EQ(mAsetukset::IniAsetukset.Tulostus, 1) << "the demo allows printing";
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    bool auki_perumisen_jälkeen = false;
    int sivuja = -1;
    testsupport::whenModalOpen(t.ikkuna, [&](platform::Form& f) {
      platform::CommonDialog::setPrinterDialog([](platform::CommonDialog& d) {
        EXPECT_TRUE(d.CancelError);
        return false;
      });
      platform::PictureBox& tulosta = t.tulosta(f);
      tulosta.MouseDown(1, 0, 1, 1);
      EXPECT_NO_THROW(tulosta.MouseUp(1, 0, 1, 1));
      auki_perumisen_jälkeen = t.ikkuna() == &f && f.isModalRunning();
      platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return true; });
      testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Tuloste tallennettiin tiedostoon"));
      tulosta.MouseDown(1, 0, 1, 1);
      tulosta.MouseUp(1, 0, 1, 1);
      sivuja = testsupport::pdfPages(testsupport::printedFile(testsupport::boxes().lastPrompt()));
      platform::CommonDialog::setPrinterDialog(nullptr);
      platform::forms::Unload(f);
    });
    t.avaa();
    platform::forms::collectUnloaded();
    EXPECT_TRUE(auki_perumisen_jälkeen);
    EXPECT_GE(sivuja, 1);
    EXPECT_EQ(t.ikkuna(), nullptr);
  }
}

// The contents print with wider margins than the screen shows: a listing
// whose printout runs a page longer than its screen pages prints that page
// too when the pupil keeps the dialog's whole range.
TEST_F(Lindron_kulku, ContentsPrintKeepsThePageItsWiderMarginsAdd) {
  mMain::Main();
  Kirjaudu();
  int näytön_sivuja = 0, tulosteen_sivuja = 0, tulostettu = -1, tarjottu = 0;
  testsupport::whenModalOpen([] { return static_cast<platform::Form*>(platform::forms::Loaded<frmOhjelmaInfo>()); },
                             [&](platform::Form& f) {
                               auto& sisältö = static_cast<frmOhjelmaInfo&>(f);
                               platform::RichDocument& teksti = sisältö.TxInfo.document();
                               const platform::PageLayout näyttö = teksti.pageLayout();
                               platform::PageLayout tuloste = näyttö;
                               tuloste.left = tuloste.top = tuloste.right = tuloste.bottom = 864;
                               for (int rivi = 0; rivi < 400 && tulosteen_sivuja <= näytön_sivuja; ++rivi) {
                                 teksti.replace(teksti.Text().size(), 0, QStringLiteral("\nLisärivi"));
                                 näytön_sivuja = teksti.pageCount();
                                 teksti.setPageLayout(tuloste);
                                 tulosteen_sivuja = teksti.pageCount();
                                 teksti.setPageLayout(näyttö);
                               }
                               platform::CommonDialog::setPrinterDialog([&](platform::CommonDialog& d) {
                                 tarjottu = d.Max;
                                 return true;
                               });
                               testsupport::boxes().expect(platform::msgbox::Ok,
                                                           QStringLiteral("Tuloste tallennettiin tiedostoon"));
                               sisältö.Im_Tulosta.MouseDown(1, 0, 1, 1);
                               sisältö.Im_Tulosta.MouseUp(1, 0, 1, 1);
                               tulostettu = testsupport::pdfPages(testsupport::printedFile(testsupport::boxes().lastPrompt()));
                               platform::CommonDialog::setPrinterDialog(nullptr);
                               platform::forms::Unload(f);
                             });
  mVxPalkkiKutsut::Avaa_asetukset();
  platform::forms::collectUnloaded();
  ASSERT_GT(tulosteen_sivuja, näytön_sivuja) << "a listing whose printout is a page longer";
  EXPECT_EQ(tarjottu, tulosteen_sivuja);
  EXPECT_EQ(tulostettu, tulosteen_sivuja);
}

}  // namespace

namespace {

// Every course of the menu shows its own picture, with its own title: none
// keeps the picture of the course shown before it.
TEST_F(Lindron_kulku, EveryCourseShowsItsOwnPicture) {
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  std::vector<QImage> kuvat;
  for (int kurssi = 1; kurssi <= 6; ++kurssi) {
    valikko->btnLuokka_Click(kurssi);
    kuvat.push_back(valikko->aluePic.Picture());
    EXPECT_FALSE(kuvat.back().isNull()) << kurssi;
    for (int aiempi = 1; aiempi < kurssi; ++aiempi)
      EXPECT_NE(kuvat.back(), kuvat[std::size_t(aiempi - 1)]) << kurssi << " " << aiempi;
  }
}

// Each numbered section ball is BallWidth = s x 0.7 wide (s the button's
// side, a tenth of the course picture's height) and centred on the top
// picture it stands on, not on the frame round it.
TEST_F(Lindron_kulku, SectionBallsAreCentredOnTheirTopPictures) {
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const double tx = platform::Screen::TwipsPerPixelX(), ty = platform::Screen::TwipsPerPixelY();
  const double s = platform::vb::CLng(platform::vb::CLng(valikko->aluePic.ScaleHeight()) / 10.0);
  for (int i = 5; i <= 7; ++i) {
    Näppäin& b = valikko->Nappi(i);
    EXPECT_EQ(b.BallWidth(), platform::vb::CLng(s * 0.7 * tx)) << i;
    EXPECT_EQ(b.BallLeft(), platform::vb::CLng(b.GetTopPictureWidth() / 2.0 - b.BallWidth() / 2.0)) << i;
    EXPECT_EQ(b.BallTop(), platform::vb::CLng(b.GetTopPictureHeight() / 2.0 - b.BallWidth() / 2.0)) << i;
    const platform::PictureBox &pallo = b.Pallo(), &kuva = b.Kuva();
    EXPECT_NEAR(pallo.Left() + pallo.Width() / 2, kuva.Left() + kuva.Width() / 2, tx) << i;
    EXPECT_NEAR(pallo.Top() + pallo.Height() / 2, kuva.Top() + kuva.Height() / 2, ty) << i;
  }
}

// On a scaled screen (ctest runs this case also at 150 % and 200 %) the
// numbers of the course menu's balls are drawn in the screen's pixels, not
// stretched up to them. (At 150 % the ball shows its work picture moved by
// one pixel, whose blocks of 2 and 1 screen pixels do not meet: that copy
// goes block by block.)
TEST_F(Lindron_kulku, BallNumbersAreDrawnInTheScreensPixels) {
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  const double r = platform::screenPixelRatio();
  for (int i = 5; i <= 7; ++i) {
    const platform::PictureBox& pallo = valikko->Nappi(i).Pallo();
    const QImage kuva = pallo.Image();
    EXPECT_EQ(kuva.devicePixelRatio(), r) << i;
    if (r > 1 && r == std::floor(r))
      EXPECT_GT(testsupport::mixedBlocks(kuva, QRect(QPoint(), pallo.widget()->size())), 10) << i;
  }
}

// On a screen scaled by 1.5 the board behind the pupil's figure is grabbed
// at one and a half times the figure's pixels; the figure is still drawn on
// that board, not on white, and at the grab's resolution.
TEST_F(Lindron_kulku, FigureGroundGrabbedAtAFractionalScaleIsTheBoard) {
  const QColor nurmi(40, 140, 60);
  QImage kaappaus(45, 60, QImage::Format_RGB32);
  kaappaus.fill(nurmi);
  kaappaus.setDevicePixelRatio(1.5);
  const platform::Bitmap pohja = Lindro::Vektorikuvan_pohja(platform::Bitmap(kaappaus), 30, 40);
  ASSERT_EQ(pohja.width(), 30);
  ASSERT_EQ(pohja.height(), 40);
  EXPECT_EQ(pohja.devicePixelRatio(), 1.5);
  for (const QPoint p : {QPoint(0, 0), QPoint(15, 20), QPoint(29, 39)})
    EXPECT_EQ(pohja.pixel(p.x(), p.y()), nurmi.rgb()) << p.x();
  EXPECT_EQ(Lindro::Vektorikuvan_pohja(std::nullopt, 30, 40).image().pixelColor(15, 20), QColor(Qt::white));
}

}  // namespace
