// Lindro on its demo install tree: from the login window to the course
// menu, into a section, an exercise started from its button and back.
#include "lindro/course/Lindrokulkutesti.h"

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
  // With sound off the view opens without its slider.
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
  EXPECT_TRUE(lista.contains(QStringLiteral("Jakso 2: Kaverit ja piha")));
  EXPECT_TRUE(lista.contains(QStringLiteral("Jakso 3: Eläimet ja ruoka")));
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
  if (const QByteArray hakemisto = qgetenv("ORVI_GALLERY"); !hakemisto.isEmpty())
    valikko->widget()->grab().toImage().save(QString::fromLocal8Bit(hakemisto) + QStringLiteral("/lindro_course_menu.png"));
}

}  // namespace
