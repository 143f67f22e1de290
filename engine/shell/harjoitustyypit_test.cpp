/*
 * Checks the exercise types of the two products and the look-ups around them: from a name to its
 * number, from a name to its row in the menu grid, and from a number to the name of its window.
 * The type table is a shared vector indexed by the type number, and its contents depend on the
 * current product. The product therefore has to be set before the table is filled, and the table
 * filled again whenever the product changes. Look-ups that find nothing answer -1 or an empty
 * window name.
 */
#include "engine/menu/mValikkoMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class Harjoitustyypit : public testing::Test {
protected:
  void Alusta(Tuote tuote) {
    mTuote::Nykyinen = tuote;
    mSounds::Alusta_harjoitustyypit();
  }
  // The product, the table and the menu grid outlive a test, so they are all put back here.
  void TearDown() override {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mSounds::Harjoitustyypit.clear();
    mValikkoMain::Nollaa();
  }
};

struct Tyyppirivi {
  std::int16_t koodi;
  QString nimi;
  QString kirjain;
};

// Code 3 is left out because its name differs: "Kuuntelu" in Pelvio3 and "Sanelu" in Lindro, both
// with the letter K.
const std::vector<Tyyppirivi> Yhteiset = {
    {1, u"Osuma"_s, u"O"_s},     {2, u"Ristikko"_s, u"R"_s}, {4, u"Järjestys"_s, u"J"_s},
    {5, u"Yhdistely"_s, u"Y"_s}, {6, u"Aukko"_s, u"A"_s},    {7, u"Cloze"_s, u"C"_s},
    {8, u"Valinta"_s, u"V"_s},   {9, u"Muunnos"_s, u"M"_s},  {10, u"Sääntö"_s, u"S"_s},
    {11, u"Tripla"_s, u"T"_s},
};

const std::vector<Tyyppirivi> Lindron_omat = {
    {12, u"Kuvasana"_s, u"U"_s},     {13, u"Piilosana"_s, u"P"_s}, {14, u"Kumman kuulet"_s, u"X"_s},
    {15, u"Tutustuminen"_s, u"Q"_s}, {16, u"Isokuva"_s, u"G"_s},   {17, u"Dialogi"_s, u"D"_s},
    {18, u"L/K ymmärtäminen"_s, u"W"_s},
};

void Tarkista(const std::vector<Tyyppirivi>& rivit) {
  for (const Tyyppirivi& r : rivit) {
    // Guards the indexing below. A failure leaves only this helper, and the calling test goes on.
    ASSERT_LT(std::size_t(r.koodi), mSounds::Harjoitustyypit.size());
    EXPECT_EQ(mSounds::Harjoitustyypit[r.koodi].Nimi, r.nimi) << r.koodi;
    EXPECT_EQ(mSounds::Harjoitustyypit[r.koodi].Kirjain, r.kirjain) << r.koodi;
  }
}

TEST_F(Harjoitustyypit, pelvion_taulu) {
  Alusta(Tuote::Pelvio3);
  // Codes 1 to 11 and the unused entry 0, which keeps each code equal to its index.
  ASSERT_EQ(mSounds::Harjoitustyypit.size(), 12u);
  EXPECT_TRUE(mSounds::Harjoitustyypit[0].Nimi.isEmpty());
  Tarkista(Yhteiset);
  Tarkista({{3, u"Kuuntelu"_s, u"K"_s}});
}

TEST_F(Harjoitustyypit, lindron_taulu) {
  Alusta(Tuote::Lindro);
  ASSERT_EQ(mSounds::Harjoitustyypit.size(), 19u);
  Tarkista(Yhteiset);
  Tarkista(Lindron_omat);
  Tarkista({{3, u"Sanelu"_s, u"K"_s}});
}

TEST_F(Harjoitustyypit, tyypin_numero) {
  struct Tapaus {
    Tuote tuote;
    QString nimi;
    std::int16_t odotettu;
  } tapaukset[] = {
      {Tuote::Pelvio3, u"Osuma"_s, 1},          {Tuote::Pelvio3, u"osuma"_s, -1},
      {Tuote::Pelvio3, u"Tripla"_s, 11},        {Tuote::Pelvio3, u"Kuuntelu"_s, 3},
      {Tuote::Pelvio3, u"Sanelu"_s, -1},        {Tuote::Pelvio3, u"Kuvasana"_s, -1},
      {Tuote::Pelvio3, QString(), -1},          {Tuote::Pelvio3, u"Osuma "_s, -1},
      {Tuote::Lindro, u"osuma"_s, 1},           {Tuote::Lindro, u"SÄÄNTÖ"_s, 10},
      {Tuote::Lindro, u"kuvasana"_s, 12},       {Tuote::Lindro, u"l/k YMMÄRTÄMINEN"_s, 18},
      {Tuote::Lindro, u"Sanelu"_s, 3},          {Tuote::Lindro, u"Kuuntelu"_s, -1},
      {Tuote::Lindro, QString(), -1},
  };
  for (const Tapaus& t : tapaukset) {
    Alusta(t.tuote);
    EXPECT_EQ(mYleinen::Harjoitustyypin_numero(t.nimi), t.odotettu) << t.nimi.toStdString();
  }
}

TEST_F(Harjoitustyypit, numero_ennen_alustusta) {
  // An empty table must give -1 too, not a read past its end.
  mSounds::Harjoitustyypit.clear();
  EXPECT_EQ(mYleinen::Harjoitustyypin_numero(u"Osuma"_s), -1);
}

TEST_F(Harjoitustyypit, tyyppitiedon_rivi) {
  // Column 0 of the menu grid: rows 1..3 hold cells, row 4 lies beyond the
  // column's count.
  mValikkoMain::Valikkosolut = {{{}, {u"Aukko"_s}, {u"Osuma"_s}, {u"Aukko"_s}, {u"Ristikko"_s}}};
  // The count is the last row searched, so "Ristikko" in row 4 stays out of reach until the count
  // is raised.
  mValikkoMain::Solumäärät = {3};
  mValikkoMain::Valikkosolut[0][0].Teksti = u"Nolla"_s;
  struct Tapaus {
    QString nimi;
    std::int16_t odotettu;
  } tapaukset[] = {
      {u"Aukko"_s, 1},     // the first equal row
      {u"Osuma"_s, 2},
      {u"Nolla"_s, -1},    // row 0 is not searched
      {u"Ristikko"_s, -1}, // beyond the count
      {u"aukko"_s, -1},    // exact comparison
      {QString(), -1},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(mYleinen::Harjoitustyyppitiedon_rivi(t.nimi), t.odotettu) << t.nimi.toStdString();

  // A count larger than the rows read stops at the last row.
  mValikkoMain::Solumäärät = {30000};
  // The search ends at the smaller of the count and the last existing row, here 4 instead of
  // 30000.
  EXPECT_EQ(mYleinen::Harjoitustyyppitiedon_rivi(u"Ristikko"_s), 4);
  EXPECT_EQ(mYleinen::Harjoitustyyppitiedon_rivi(u"Puuttuu"_s), -1);
  mValikkoMain::Nollaa();
  EXPECT_EQ(mYleinen::Harjoitustyyppitiedon_rivi(u"Aukko"_s), -1);
}

TEST_F(Harjoitustyypit, tyypin_ikkuna) {
  struct Tapaus {
    Tuote tuote;
    std::int16_t tyyppi;
    QString ikkuna;
  } tapaukset[] = {
      {Tuote::Pelvio3, 0, {}},
      {Tuote::Pelvio3, 1, u"frmOsuma"_s},
      {Tuote::Pelvio3, 2, u"frmIsoristikko"_s},
      {Tuote::Pelvio3, 3, u"frmSanelu"_s},
      {Tuote::Pelvio3, 4, u"frmSijoittelu"_s},
      {Tuote::Pelvio3, 5, u"frmYhdistely"_s},
      {Tuote::Pelvio3, 6, u"FrmAukko"_s},
      {Tuote::Pelvio3, 11, u"FrmAukko"_s},
      {Tuote::Pelvio3, 14, u"FrmAukko"_s},
      {Tuote::Pelvio3, -1, {}},
      {Tuote::Lindro, 9, u"FrmAukko"_s},
      {Tuote::Lindro, 12, u"frmKuvasana"_s},
      {Tuote::Lindro, 13, u"frmPiilosana"_s},
      {Tuote::Lindro, 14, u"Frmkummankuulet"_s},
      {Tuote::Lindro, 15, {}},
      {Tuote::Lindro, 16, u"frmIsokuva"_s},
      {Tuote::Lindro, 17, u"frmDialogi"_s},
      {Tuote::Lindro, 18, {}},
  };
  for (const Tapaus& t : tapaukset) {
    // Only the product is set; the type table stays empty, so the window name must not depend on
    // it. Number 14 shows the product's part: "FrmAukko" in Pelvio3, a window of its own in
    // Lindro.
    mTuote::Nykyinen = t.tuote;
    EXPECT_EQ(mYleinen::Harjoitustyypin_ikkuna(t.tyyppi), t.ikkuna) << t.tyyppi;
  }
}

}  // namespace
