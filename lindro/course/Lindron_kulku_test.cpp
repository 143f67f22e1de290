// Lindro on its demo install tree: from the login window to the course
// menu, into a section, an exercise started from its button and back.
#include "lindro/course/Lindron_kulku.h"

#include "engine/dictionary/mSanakirja.h"
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/Kirjautumisen_kulku.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/menu/mValikkoMain.h"
#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/Palkin_palvelut.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "lindro/button/mKuvaKäsittely.h"
#include "lindro/course/Kurssihakemisto.h"
#include "lindro/course/frmOhjelmaInfo.h"
#include "lindro/course/frmPäävalikko.h"
#include "platform/files/paths.h"
#include "platform/forms/formtesting.h"
#include "platform/runtime/commandline.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Lindron_kulku : public testing::Test {
protected:
  void SetUp() override {
    Nollaa_kaikki();
    vanha_kansio = QDir::currentPath();
    vanha_ajokansio = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", ajokansio.path().toLocal8Bit());
    const QString demo = QStringLiteral(ORVI_LINDRO_DIST);
    ASSERT_TRUE(QFileInfo::exists(demo + QStringLiteral("/lindro.ini"))) << "build the demo content first";
    QDirIterator kaikki(demo, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (kaikki.hasNext()) {
      const QString tiedosto = kaikki.next();
      const QString suhteellinen = QDir(demo).relativeFilePath(tiedosto);
      if (suhteellinen == QStringLiteral("lindro")) continue;
      const QString uusi = asennus.path() + u'/' + suhteellinen;
      QDir().mkpath(QFileInfo(uusi).path());
      ASSERT_TRUE(QFile::copy(tiedosto, uusi));
    }
    for (const char* kansio : {"Users", "Aanet"}) QDir().mkpath(asennus.path() + u'/' + QLatin1String(kansio));
    platform::setProgramFolder(asennus.path());
    QDir::setCurrent(asennus.path());
    mTuote::Nykyinen = Tuote::Lindro;
    mKirjautuminen::Kytke_kulkuun();
    Lindro::Kytke_kulkuun();
    frmKirjautuminen::Päävalikkoon = [] { mMain::Siirry_päävalikkoon(); };
  }
  void TearDown() override {
    Nollaa_kaikki();
    platform::setProgramFolder({});
    QDir::setCurrent(vanha_kansio);
    if (vanha_ajokansio.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", vanha_ajokansio);
  }
  static void Nollaa_kaikki() {
    platform::formtesting::reset();
    mMain::Nollaa();
    mMain::Nollaa_kulku();
    platform::setCommandLine(QString());
    mAsetukset::Nollaa();
    basExtraIni::Nollaa();
    mYleinen::Nollaa();
    mViestit::Nollaa();
    mHarjoitukset::Nollaa();
    mPisteytys::Nollaa();
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mSanakirja::Nollaa();
    mSounds::Nollaa();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mSendMessage::Nollaa();
    mOdotusProgress::Nollaa();
    mKuvaPaketti::Nollaa();
    mKuvaKäsittely::Nollaa();
    mValikkoMain::Nollaa();
    mValikkoMain::Nollaa_käynnistys();
    mValikkoMain::Nollaa_kurssit();
    mVxPalkkiKoodi::Nollaa();
    mVxPalkkiKutsut::Nollaa();
    Palkin_palvelut::Nollaa();
    Pisteytyksen_palvelut::Nollaa();
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  static void Kirjaudu() {
    frmKirjautuminen* kirjautuminen = platform::forms::Loaded<frmKirjautuminen>();
    ASSERT_NE(kirjautuminen, nullptr);
    kirjautuminen->btnOK.MouseDown(1, 0, 10, 10);
    kirjautuminen->btnOK.MouseUp(1, 0, 10, 10);
    platform::forms::collectUnloaded();
  }
  static void Vapauta(Näppäin& nappi) {
    int b = 1, s = 0;
    float x = 10, y = 10;
    nappi.Kuva().MouseMove(0, 0, 10, 10);
    nappi.Kuva().MouseDown(b, s, x, y);
    nappi.Kuva().MouseUp(b, s, x, y);
  }

  testsupport::TempFolder asennus;
  testsupport::TempFolder ajokansio;
  QString vanha_kansio;
  QByteArray vanha_ajokansio;
};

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
  EXPECT_EQ(mValikkoMain::Kurssit[1].Jaksoja, 2);
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  EXPECT_TRUE(valikko->Visible());
  EXPECT_EQ(mValikkoMain::Valikkotila, 1);
  EXPECT_TRUE(valikko->Nappi(5).Visible());
  EXPECT_TRUE(valikko->Nappi(6).Visible());
  EXPECT_FALSE(valikko->Nappi(7).Visible());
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
  EXPECT_EQ(mHarjoitukset::Nykyinen_otsikko, QStringLiteral("5. Numerot"));
  EXPECT_EQ(valikko->Nappi(5).FrameColor(), 0xC000);
  EXPECT_TRUE(valikko->Nappi(5).ProgressBarVisible());
  EXPECT_EQ(valikko->Nappi(5).ProgressBarValue(), 80);
  EXPECT_TRUE(valikko->rtTietoisku.Caption().contains(QStringLiteral("Minä ja perhe"))) << valikko->rtTietoisku.Caption().toStdString();
  if (const QByteArray hakemisto = qgetenv("ORVI_GALLERY"); !hakemisto.isEmpty())
    valikko->widget()->grab().toImage().save(QString::fromLocal8Bit(hakemisto) + QStringLiteral("/lindro_section_menu.png"));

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
  if (const QByteArray hakemisto = qgetenv("ORVI_GALLERY"); !hakemisto.isEmpty())
    valikko->widget()->grab().toImage().save(QString::fromLocal8Bit(hakemisto) + QStringLiteral("/lindro_section_board.png"));

  // The info burst opens from its panel button and goes back to the section.
  int b = 1, sh = 0;
  float x = 10, y = 10;
  // The demo tree has no recording of the text; with sound off the view
  // opens without its slider.
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 0;
  valikko->nBox[1]->MouseReleased(b, sh, x, y);
  EXPECT_FALSE(valikko->slKohta.Visible());
  EXPECT_EQ(mValikkoMain::Valikkotila, 3);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Otsikkokohdat[3].Vihjeteksti, QStringLiteral("Poistu tietoiskusta"));
  EXPECT_TRUE(valikko->txTietoisku.Visible());
  EXPECT_TRUE(valikko->tiKuva.Visible());
  EXPECT_TRUE(valikko->txTietoisku.document().Text().contains(QStringLiteral("Hej"))) << valikko->txTietoisku.document().Text().toStdString();
  valikko->btn_kuvanäyttö.raiseClick();
  EXPECT_TRUE(valikko->txEnglish.Visible());
  EXPECT_EQ(valikko->btn_kuvanäyttö.Caption(), QStringLiteral("Näytä valokuva"));
  if (const QByteArray hakemisto = qgetenv("ORVI_GALLERY"); !hakemisto.isEmpty())
    valikko->widget()->grab().toImage().save(QString::fromLocal8Bit(hakemisto) + QStringLiteral("/lindro_info_burst.png"));
  valikko->ppPalaa();
  EXPECT_EQ(mValikkoMain::Valikkotila, 2);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Otsikkokohdat[3].Vihjeteksti, QStringLiteral("Palaa päävalikkoon"));
  EXPECT_FALSE(valikko->txTietoisku.Visible());
  EXPECT_TRUE(valikko->Nappi(1).Visible());

  // The program contents list the course's sections and exercises.
  frmOhjelmaInfo& sisältö = platform::forms::Load<frmOhjelmaInfo>();
  const QString lista = sisältö.TxInfo.document().Text();
  EXPECT_TRUE(lista.contains(QStringLiteral("Kurssi: Hei, Ruotsi!"))) << lista.toStdString();
  EXPECT_TRUE(lista.contains(QStringLiteral("Jakso 2: Koulu 1")));
  EXPECT_TRUE(lista.contains(QStringLiteral(" 5. (  5)\tNumerot (Yhdistely)")));
  EXPECT_TRUE(lista.contains(QStringLiteral("20. ( 40)\tKertaus"))) << lista.toStdString();
  platform::forms::Unload(sisältö);
  platform::forms::collectUnloaded();
  EXPECT_EQ(mYleinen::Nykyinen_jakso, 1);

  // Back to the course menu.
  valikko->ppPalaa();
  EXPECT_EQ(mValikkoMain::Valikkotila, 1);
  EXPECT_FALSE(valikko->Nappi(1).Visible());
  EXPECT_FALSE(valikko->imPuupohja.Visible());
  EXPECT_TRUE(valikko->Nappi(5).Visible());
  if (const QByteArray hakemisto = qgetenv("ORVI_GALLERY"); !hakemisto.isEmpty())
    valikko->widget()->grab().toImage().save(QString::fromLocal8Bit(hakemisto) + QStringLiteral("/lindro_course_menu.png"));
}

}  // namespace
