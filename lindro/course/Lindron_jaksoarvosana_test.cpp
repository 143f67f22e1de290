// The course menu's line for a section ball gives the grade the section's
// own page gives: the grade of the section under the pointer, from the
// first move over its ball.
#include "lindro/course/Kurssivalikko.h"
#include "lindro/course/Lindrokulkutesti.h"

#include "engine/toolbar/bars/mVxPalkkiKoodi.h"

using namespace Qt::StringLiterals;

namespace {

using Lindron_jaksoarvosana = Lindrokulkutesti;

// Section 1 of course 1 done with 100 in every exercise, as the exercise
// ends would have stored it.
void Tee_ensimmäinen_jakso() {
  auto& tulokset = mYleisetTolp::Oppilastulokset;
  for (int e = 1; e <= 20; ++e) {
    const std::size_t n = std::size_t(Kurssivalikko::Harjoitusnumero(1, 1, e));
    if (tulokset.Harjoitustulokset.size() <= n) tulokset.Harjoitustulokset.resize(n + 1);
    tulokset.Harjoitustulokset[n] = 100;
  }
  tulokset.Jakson_tehdyt[std::size_t(mValikkoMain::Jakson_numero(1))] = 20;
}

QString Pallon_rivi(Näppäin& pallo) {
  pallo.Kuva().MouseMove(0, 0, 12, 12);
  return mVxPalkkiKoodi::Poista_muotoilukoodit(mVxPalkkiKoodi::Painiketaulu.Infoteksti);
}

TEST_F(Lindron_jaksoarvosana, pallon_rivi_antaa_jakson_oman_arvosanan) {
  mMain::Main();
  Kirjaudu();
  Lindro::frmPäävalikko* valikko = platform::forms::Loaded<Lindro::frmPäävalikko>();
  ASSERT_NE(valikko, nullptr);
  Tee_ensimmäinen_jakso();
  // Into the section and back: the menu is built again.
  Vapauta(valikko->Nappi(5));
  ASSERT_EQ(mValikkoMain::Valikkotila, 2);
  EXPECT_EQ(Kurssivalikko::Tilasto(1, 1).Arvosana, u"Täydellinen"_s);
  valikko->ppPalaa();
  ASSERT_EQ(mValikkoMain::Valikkotila, 1);
  const QString rivi = Pallon_rivi(valikko->Nappi(5));
  EXPECT_TRUE(rivi.contains(u"Arvosana: Täydellinen"_s)) << rivi.toStdString();
  EXPECT_TRUE(rivi.contains(u"Tehty: 20 / 20"_s)) << rivi.toStdString();
}

}  // namespace
