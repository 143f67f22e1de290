// Sorvanta3's report on a print server whose queue is set to landscape:
// what came out of the queue, and the word to the pupil when the queue
// refuses the job.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "printserver/Tulostustesti.h"

using namespace Qt::StringLiterals;

namespace {

using namespace tulostuspalvelin;

using Sorvanta3n_tulosteet = Sorvanta3n_demokulku;

// A long session: twelve topics, each with fifteen words that went wrong,
// so the report runs over a page break.
void Pitkä_istunto() {
  auto& tulokset = MODULE1::Istunnon_tulokset;
  for (int a = 1; a <= 12; ++a) {
    AiheTulosTietue& aihe = tulokset.Aiheet[std::size_t(a)];
    aihe.Nimi = u"Aihe%1"_s.arg(a);
    aihe.Prosentti = 50;
    aihe.Oikein = 15;
    aihe.Yrityksiä = 30;
    for (int s = 1; s <= 15; ++s) aihe.Virhesanat[std::size_t(s)] = {u"sana%1x%2"_s.arg(a).arg(s), 1};
  }
}

// The report window opened from the main menu, its print button pressed;
// the texts the report drew on the printer.
QStringList Tulosta_raportti(Päävalikko& valikko) {
  QStringList piirretyt;
  RAPORTTIbas::Kirjaa_tekstit = true;
  testsupport::ModalAnswerer raportti([] { return platform::forms::Loaded<Raportin_tulostus>(); },
                                      [&](platform::Form& f) {
                                        auto& r = static_cast<Raportin_tulostus&>(f);
                                        r.Btn_Tulosta.raiseClick();
                                        piirretyt = RAPORTTIbas::Piirretyt_tekstit;
                                        r.Btn_Peruuta_Click();
                                      });
  valikko.OL_raportti_MouseUp(1, 0, 10, 10);
  RAPORTTIbas::Kirjaa_tekstit = false;
  EXPECT_EQ(raportti.answered(), 1);
  return piirretyt;
}

// The report printed from its preview: upright whatever the queue's
// default, every line inside the margins (20, 20, 20 and 30 mm, the top as
// the report reckons it on a 300 mm page), every topic and word on some
// page; a refused job is told in Finnish, with why.
TEST_F(Sorvanta3n_tulosteet, ReportIsUprightKeepsItsMarginsAndARefusalIsTold) {
  OHITA_ILMAN_TULOSTUSPALVELINTA();
  Koneen_tulostimet tulostimet;
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer tehtävä(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
      [](platform::Form& f) {
        vastaukset::Tyypin_vastaukset[1](f);
        vastaukset::Näppäin(f, Qt::Key_Escape);
      });
  valikko->Kuva_Click(0);
  ASSERT_EQ(tehtävä.answered(), 1);
  Pitkä_istunto();
  const int ennen = Palvelin().Töitä();
  const QStringList piirretyt = Tulosta_raportti(*valikko);
  const std::vector<Sivu> sivut = Tulostetut_sivut(ennen, 1);
  EXPECT_GE(sivut.size(), 2u) << "a page break to look at";
  EXPECT_TRUE(Pystysuora_A4(sivut));
  EXPECT_TRUE(Reunusten_sisällä(sivut, QMarginsF(20, 18, 20, 30) * Pisteitä_millissä));
  EXPECT_TRUE(Kaikki_sanat(piirretyt.join(u' '), sivut));
  EXPECT_TRUE(Kaikki_sanat(u"Aihe1 Aihe12 sana1x1 sana12x15"_s, sivut));

  ASSERT_TRUE(Palvelin().Hylkää());
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tulostus ei onnistunut."_s);
  Tulosta_raportti(*valikko);
  ASSERT_TRUE(Palvelin().Hyväksy());
  EXPECT_EQ(testsupport::boxes().lastPrompt(),
            u"Tulostus ei onnistunut.\r\n\r\nTulostin Luokka ei ota nyt vastaan tulosteita."_s);
  EXPECT_EQ(Palvelin().Töitä(), ennen + 1) << "nothing more printed";
}

}  // namespace
