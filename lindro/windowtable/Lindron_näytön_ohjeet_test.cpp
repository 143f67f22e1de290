// Every exercise of the demo course tells the pupil what to do on its
// screen: by the screen help's message of its type and kind, or by its own
// instruction text where the type and kind have no message.
#include "lindro/windowtable/Lindron_demokulkutesti.h"

#include "engine/menu/mValikkoMain_käynnistys.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mViestit.h"
#include "lindro/course/mApu_näytön_ohje.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

using Lindron_näytön_ohjeet = Lindron_demokulku;

TEST_F(Lindron_näytön_ohjeet, jokainen_harjoitus_kertoo_mitä_tehdään) {
  mMain::Main();
  Kirjaudu();
  ASSERT_NE(platform::forms::Loaded<Lindro::frmPäävalikko>(), nullptr);
  // In place of each window: the screen help the exercise would show, and
  // whether its instruction text took part.
  struct Ohje {
    QString teksti;
    std::int32_t viesti = 0;
  };
  std::map<int, Ohje> ohjeet;
  for (std::int16_t t = 1; t < static_cast<std::int16_t>(mValikkoMain::Harjoitusikkunat.size()); ++t)
    mValikkoMain::Harjoitusikkunat[std::size_t(t)] = [&ohjeet](const HarjoitusKohtaTietue& kohta) {
      using Lindro::mApu::Ohjeen_ikkuna;
      ohjeet[kohta.Numero] = {Lindro::mApu::Näytön_ohjeen_teksti(Ohjeen_ikkuna::Harjoitus),
                              Lindro::mApu::Näytön_ohjeen_viesti(Ohjeen_ikkuna::Harjoitus, 1,
                                                                 mHarjoitukset::Nykyinen_tyyppi,
                                                                 mHarjoitukset::Nykyinen_alityyppi)};
    };
  int harjoituksia = 0;
  for (const HarjoitusKohtaTietue& kohta : mHarjoitukset::Harjoituskohdat) {
    if (kohta.Numero <= 0) continue;
    ++harjoituksia;
    mValikkoMain::Käynnistä_harjoitus(kohta.Numero, QStringLiteral("Hip hei"));
  }
  EXPECT_EQ(harjoituksia, 60);
  EXPECT_EQ(ohjeet.size(), std::size_t(harjoituksia));
  int omalla_ohjeella = 0;
  for (const auto& [numero, ohje] : ohjeet) {
    EXPECT_FALSE(ohje.teksti.trimmed().isEmpty()) << numero;
    if (ohje.viesti == 0) ++omalla_ohjeella;
  }
  // Cloze 1 and 3, Valinta, Muunnos, Sääntö, Aukko 2 and Kuvasana 2 have no
  // message: eleven exercises of the demo.
  EXPECT_EQ(omalla_ohjeella, 11);
  // The exercise's text comes first, then a line feed and a carriage return.
  EXPECT_TRUE(ohjeet[7].teksti.startsWith(u"Muuta lause preteritumiin."_s)) << ohjeet[7].teksti.toStdString();
  EXPECT_TRUE(ohjeet[7].teksti.endsWith(u"\n\r"_s));
  EXPECT_TRUE(ohjeet[14].teksti.startsWith(u"Valitse adjektiivin oikea vertailumuoto."_s));
}

// The gap's hover texts say what holds for every gap-fill of the demo: a
// Cloze 3 hint is an ending, not the base form, and the transformation
// asks for the whole sentence.
TEST_F(Lindron_näytön_ohjeet, aukon_infotekstit_pitävät_paikkansa) {
  mMain::Main();
  const QString aukko = mViestit::Hae_viesti(174), muunnos = mViestit::Hae_viesti(188);
  EXPECT_FALSE(aukko.contains(u"perusmuoto"_s)) << aukko.toStdString();
  EXPECT_TRUE(aukko.contains(u"Enter"_s));
  EXPECT_TRUE(muunnos.contains(u"koko lause"_s)) << muunnos.toStdString();
}

}  // namespace
