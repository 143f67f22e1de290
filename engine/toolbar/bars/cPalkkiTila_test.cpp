/*
 * Checks the presets and the conditional enables by reading the shared table after each call; no
 * bar is painted. A parameterised test compares a snapshot of the states with one row per product,
 * mode and preset, and the single tests each vary one setting, device flag or active window. Every
 * test first fills the table with start values, in which the bar buttons are Normaali. A Tyhjä
 * before the preset is what lets a refused enable show up as Pois.
 */
#include "engine/toolbar/bars/cPalkkiTila.h"

#include "engine/toolbar/bars/Palkkitesti.h"
#include "platform/testsupport/testhelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
using mVxPalkkiKoodi::Painiketaulu;

// Stands in for the speed game's window: the menu preset recognises it by the name passed here,
// not by its C++ type.
class frmNopeuspeli : public frmTestipalkki {
public:
  frmNopeuspeli() : frmTestipalkki(u"frmNopeuspeli"_s) {}
};

constexpr std::int16_t P = Painiketila::Pois, N = Painiketila::Normaali;

// The states a preset leaves: bar buttons 1..12, info-bar buttons 1..4,
// caption items 1 and 2, the gauge.
struct Tilat {
  // Rows of the table below fill these members by position, so their order must match the rows.
  std::array<std::int16_t, 12> painikkeet;
  std::array<std::int16_t, 4> infopainikkeet;
  std::array<std::int16_t, 2> otsikko;
  std::int16_t mittari;
  bool operator==(const Tilat&) const = default;
};

// Copies the table's items, numbered from 1, into arrays counted from 0: button 12 lands in
// painikkeet[11]. Caption item 3 is left out because the presets change its texts but not its
// state.
Tilat Nykyiset() {
  Tilat t{};
  for (int n = 1; n <= 12; ++n) t.painikkeet[n - 1] = Painiketaulu.Painikkeet[n].Tila;
  for (int n = 1; n <= 4; ++n) t.infopainikkeet[n - 1] = Painiketaulu.Infopainikkeet[n].Tila;
  t.otsikko = {Painiketaulu.Otsikkokohdat[1].Tila, Painiketaulu.Otsikkokohdat[2].Tila};
  t.mittari = Painiketaulu.Infokohteet[Infokohde::Pistemittari].Tila;
  return t;
}

// GoogleTest finds this by name and uses it for failure messages, which then show the states as
// numbers, with bars between the groups.
void PrintTo(const Tilat& t, std::ostream* out) {
  for (auto v : t.painikkeet) *out << v << ' ';
  *out << "| ";
  for (auto v : t.infopainikkeet) *out << v << ' ';
  *out << "| " << t.otsikko[0] << ' ' << t.otsikko[1] << " | " << t.mittari;
}

// The preset is held as a member function pointer, so one test body can run each of them.
struct Esiasetus {
  const char* nimi;
  Tuote tuote;
  std::int16_t testitila;
  void (cPalkkiTila::*asetus)();
  Tilat odotettu;
};

class Esiasetukset : public Palkkitesti, public testing::WithParamInterface<Esiasetus> {};

// Every setting allows its button, the exercise is of the gap-fill family,
// and the preset follows the empty preset as the program applies it.
TEST_P(Esiasetukset, asettavat_taulukon_tilat) {
  const Esiasetus& e = GetParam();
  // The product is set before the table is filled, since the set-up already picks faces and texts
  // by product.
  mTuote::Nykyinen = e.tuote;
  mAsetukset::Tuotevakiot.Testitila = e.testitila;
  // Printing is enabled only for source 1; another value would turn button 9 to P in the exercise
  // rows that expect N.
  mHarjoitukset::Harjoituksen_lähde = 1;
  mVxPalkkiKoodi::Alusta_painikepalkki();
  PalkkiTila().Tyhjä();
  (PalkkiTila().*e.asetus)();
  EXPECT_EQ(Nykyiset(), e.odotettu);
}

// Reading example: in harjoitus_testissä the bar keeps buttons 1, 2, 9, 10 and 12, which are back,
// screen help, printing, report and manual. On the strip only special characters remain, both
// caption items are off and the gauge is on.
const Esiasetus Esiasetustaulu[] = {
    {"valikko", Tuote::Pelvio3, 0, &cPalkkiTila::Päävalikko,
     {{N, N, N, N, P, P, P, P, P, N, N, N}, {N, Painiketila::Harjoitus, N, N}, {N, N}, P}},
    {"valikko_testissä", Tuote::Pelvio3, -1, &cPalkkiTila::Päävalikko,
     {{N, N, N, N, P, P, P, P, P, N, N, N}, {N, Painiketila::Testi, N, N}, {N, N}, P}},
    {"harjoitus", Tuote::Pelvio3, 0, &cPalkkiTila::Harjoitus,
     {{N, N, N, N, N, N, N, N, N, N, N, N}, {N, P, P, P}, {P, P}, N}},
    {"harjoitus_testissä", Tuote::Pelvio3, -1, &cPalkkiTila::Harjoitus,
     {{N, N, P, P, P, P, P, P, N, N, P, N}, {N, P, P, P}, {P, P}, N}},
    {"palaute", Tuote::Pelvio3, 0, &cPalkkiTila::Palaute,
     {{N, P, P, P, P, P, P, P, P, P, P, P}, {P, P, P, P}, {N, N}, P}},
    {"tyhjä", Tuote::Pelvio3, 0, &cPalkkiTila::Tyhjä, {{P, P, P, P, P, P, P, P, P, P, P, P}, {P, P, P, P}, {N, N}, P}},
    // Lindro: no textbook, practice toggle, special characters or number
    // group on its menu; no print, report or settings in an exercise.
    {"lindro_valikko", Tuote::Lindro, 0, &cPalkkiTila::Päävalikko,
     {{N, N, P, N, P, P, P, P, P, N, N, N}, {P, P, P, P}, {N, N}, P}},
    {"lindro_harjoitus", Tuote::Lindro, 0, &cPalkkiTila::Harjoitus,
     {{N, N, P, N, N, N, N, N, P, P, P, N}, {N, P, P, P}, {P, P}, N}},
    {"lindro_harjoitus_testissä", Tuote::Lindro, -1, &cPalkkiTila::Harjoitus,
     {{N, N, P, P, P, P, P, P, N, N, P, N}, {N, P, P, P}, {P, P}, N}},
    // Lindro's feedback preset leaves button 3 alone (its menu and
    // exercise presets switch it off).
    {"lindro_palaute", Tuote::Lindro, 0, &cPalkkiTila::Palaute,
     {{N, P, N, P, P, P, P, P, P, P, P, P}, {P, P, P, P}, {N, N}, P}},
};

// GoogleTest accepts only ASCII letters, digits and underscores in parameter names, so names such
// as tyhjä are converted.
INSTANTIATE_TEST_SUITE_P(Taulukko, Esiasetukset, testing::ValuesIn(Esiasetustaulu),
                         [](const auto& info) { return testsupport::asciiTestName(info.param.nimi); });

// The first checks need log-in to be on, as button 1 is expected to lead back; the last part
// switches it off.
TEST_F(Palkkitesti, valikon_ja_harjoituksen_tekstit_ja_paluupainikkeen_kasvo) {
  mVxPalkkiKoodi::Alusta_painikepalkki();
  PalkkiTila().Päävalikko();
  EXPECT_EQ(Painiketaulu.Otsikkokohdat[3].Vihjeteksti, Viesti(67));
  EXPECT_EQ(Painiketaulu.Otsikkokohdat[3].Infoteksti, Viesti(68));
  EXPECT_EQ(Painiketaulu.Painikkeet[1].Kasvo, Kasvo::Takaisin);
  EXPECT_EQ(Painiketaulu.Painikkeet[1].Vihjeteksti, Viesti(35));
  PalkkiTila().Harjoitus();
  EXPECT_EQ(Painiketaulu.Otsikkokohdat[3].Vihjeteksti, Viesti(35));
  EXPECT_EQ(Painiketaulu.Otsikkokohdat[3].Infoteksti, Viesti(36));
  // Without log-in the menu's button 1 quits, with the caption item's texts.
  mAsetukset::IniAsetukset.Kirjautuminen = 0;
  // Log-in is read at each call of the preset, so the new value works without filling the table
  // again.
  PalkkiTila().Päävalikko();
  EXPECT_EQ(Painiketaulu.Painikkeet[1].Kasvo, Kasvo::Lopetus);
  EXPECT_EQ(Painiketaulu.Painikkeet[1].Vihjeteksti, Viesti(67));
  EXPECT_EQ(Painiketaulu.Painikkeet[1].Infoteksti, Viesti(68));
}

// With the dictionary forbidden, the same preset gives two results: N stays from the start values,
// and P stays once Tyhjä has written it.
TEST_F(Palkkitesti, ehdollinen_käyttöönotto_ei_koskaan_poista_käytöstä) {
  mVxPalkkiKoodi::Alusta_painikepalkki();
  auto& sanakirja = Painiketaulu.Painikkeet[4];
  mAsetukset::IniAsetukset.Sanakirja = 0;
  // From the start values the menu preset leaves the dictionary as it was.
  PalkkiTila().Päävalikko();
  EXPECT_EQ(sanakirja.Tila, N);
  PalkkiTila().Tyhjä();
  PalkkiTila().Päävalikko();
  EXPECT_EQ(sanakirja.Tila, P);
}

TEST_F(Palkkitesti, äänet_pois_jättää_äänipainikkeet_mutta_palauttaa_kasvot) {
  mVxPalkkiKoodi::Alusta_painikepalkki();
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 0;
  PalkkiTila().Tyhjä();
  // Both faces are set to stop first, so the record and play faces expected at the end can only
  // come from the exercise preset.
  PalkkiTila().Rec_Stop();
  PalkkiTila().Play_Stop();
  PalkkiTila().Harjoitus();
  for (int n : {6, 7, 8}) EXPECT_EQ(Painiketaulu.Painikkeet[n].Tila, P) << n;
  EXPECT_EQ(Painiketaulu.Painikkeet[7].Kasvo, Kasvo::Nauhoitus);
  EXPECT_EQ(Painiketaulu.Painikkeet[8].Kasvo, Kasvo::Toisto);
}

TEST_F(Palkkitesti, äänilaitteet_ratkaisevat_kuuntelun_ja_nauhoituksen) {
  mVxPalkkiKoodi::Alusta_painikepalkki();
  // Without an output device listening is switched off even from enabled.
  mSounds::Ei_toistolaitetta = -1;
  // Set by hand to N, so that P afterwards proves that Kuuntelu_Enable itself switched the button
  // off.
  Painiketaulu.Painikkeet[6].Tila = N;
  PalkkiTila().Kuuntelu_Enable();
  EXPECT_EQ(Painiketaulu.Painikkeet[6].Tila, P);
  // Without an input device recording and playing stay as they were.
  mSounds::Ei_äänityslaitetta = -1;
  // Start from P here: a wrongly granted enable would then show as N.
  PalkkiTila().Rec_Disable();
  PalkkiTila().Play_Disable();
  PalkkiTila().Rec_Enable();
  PalkkiTila().Play_Enable();
  EXPECT_EQ(Painiketaulu.Painikkeet[7].Tila, P);
  EXPECT_EQ(Painiketaulu.Painikkeet[8].Tila, P);
}

TEST_F(Palkkitesti, tulostus_vain_aukkoperheen_harjoituksesta) {
  mVxPalkkiKoodi::Alusta_painikepalkki();
  // Test mode takes the branch in which the exercise preset asks for printing whatever the
  // product.
  mAsetukset::Tuotevakiot.Testitila = -1;
  for (const auto& [lähde, odotettu] : {std::pair<std::int16_t, std::int16_t>{1, N}, {2, P}}) {
    mHarjoitukset::Harjoituksen_lähde = lähde;
    // Needed in each round: the first leaves button 9 at N, and the refused enable for source 2
    // would otherwise keep it there.
    PalkkiTila().Tyhjä();
    PalkkiTila().Harjoitus();
    EXPECT_EQ(Painiketaulu.Painikkeet[9].Tila, odotettu) << lähde;
  }
}

TEST_F(Palkkitesti, lindron_nopeuspeli_sulkee_sanakirjan_ja_otsikkokohdat) {
  mTuote::Nykyinen = Tuote::Lindro;
  mVxPalkkiKoodi::Alusta_painikepalkki();
  auto& nopeuspeli = platform::forms::Load<frmNopeuspeli>();
  // The preset looks only at the active form, so loading the window would not be enough.
  platform::forms::setActiveForm(&nopeuspeli);
  PalkkiTila().Tyhjä();
  PalkkiTila().Päävalikko();
  EXPECT_EQ(Painiketaulu.Painikkeet[4].Tila, P);
  // Tyhjä does not touch the caption items, so P here comes from the speed-game branch of the menu
  // preset.
  EXPECT_EQ(Painiketaulu.Otsikkokohdat[1].Tila, P);
  EXPECT_EQ(Painiketaulu.Otsikkokohdat[2].Tila, P);
}

}  // namespace
