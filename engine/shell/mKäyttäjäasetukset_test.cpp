/*
 * Checks the preferences from their defaults through storage and the settings window's apply to
 * the push into the menu. The preferences, the registered menu and the background step are
 * program-wide, so the fixture resets them around each test. Storage is compared byte by byte and
 * read back. The push is observed through a recording menu that turns each call into a line of
 * text, so tests can compare the calls, their values and their order. A test that wants to see the
 * push must register such a menu first.
 */
#include "engine/shell/mKäyttäjäasetukset.h"

#include "engine/shell/mAsetukset.h"
#include "platform/files/records.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using mKäyttäjäasetukset::Käyttäjäasetukset;

class Käyttäjäasetukset_testi : public ::testing::Test {
protected:
  // Resetting before as well as after keeps a test independent of state left by code outside this
  // fixture.
  void SetUp() override { Nollaa(); }
  void TearDown() override { Nollaa(); }
  // Besides clearing the preferences, this drops the menu pointer and the background step. Both
  // may refer to locals of a test body that has already ended, so neither may stay registered.
  static void Nollaa() {
    mKäyttäjäasetukset::Nollaa();
    mKäyttäjäasetukset::Aseta_valikko(nullptr);
    mAsetukset::Aseta_taustakuvan_valinta(nullptr);
    mAsetukset::Nollaa();
  }
};

TEST_F(Käyttäjäasetukset_testi, DefaultsAreTheTable) {
  // A marker in the look part, which the restore must not touch.
  Käyttäjäasetukset.Olemus.Teema = QStringLiteral("Meri");
  // Starts away from the default 4, so the test fails if the restore does nothing to this field.
  Käyttäjäasetukset.Asetukset.Tuloksen_esitystapa = 1;
  mAsetukset::Palauta_oletusasetukset();
  const Asetuslohko& a = Käyttäjäasetukset.Asetukset;
  // Integers only, in block order with the names left out, so index 12 is Tuloksen_esitystapa and
  // index 13 is already Valikon_fonttikoko. Both arrays must keep the same order and length, since
  // the loop runs over the expected one and indexes this one.
  const std::int16_t luvut[] = {a.Painikevihjeet,     a.Vaalennetut_taustat, a.Tekstisarake_vasemmalla,
                                a.Aukkojen_numerointi, a.Vihje_keskellä,      a.Äänet_käytössä,
                                a.Palauteäänet,        a.Kuuntele_vastaus,    a.Kuuntele_konteksti,
                                a.Valikon_sijoitus,    a.Valikon_sulkeutuminen, a.Tilarivi,
                                a.Tuloksen_esitystapa, a.Valikon_fonttikoko,  a.Rivien_numerointi,
                                a.Rivien_liukuvärjäys};
  const std::int16_t odotetut[] = {1, 1, 1, 2, 1, 1, 1, 1, 1, 0, 0, 1, 4, 0, 1, 1};
  for (std::size_t i = 0; i < std::size(odotetut); ++i) EXPECT_EQ(luvut[i], odotetut[i]) << i;
  EXPECT_EQ(a.Arvosteluasteikon_nimi, QStringLiteral("Oletus"));
  EXPECT_EQ(a.Valikkotyylin_nimi, QStringLiteral("Oletus"));
  EXPECT_EQ(a.Valikkotausta, QStringLiteral("Oletus"));
  EXPECT_EQ(Käyttäjäasetukset.Olemus.Teema, QStringLiteral("Meri"));  // the look part stays
}

TEST_F(Käyttäjäasetukset_testi, BlockLayoutAndRoundTrip) {
  platform::RecordWriter w;
  mKäyttäjäasetukset::Kirjoita_asetuslohko(w, mKäyttäjäasetukset::Oletusasetukset());
  // Thirteen 16-bit integers, low byte first: the fourth pair 0200 is the numbering value 2 and
  // the last pair 0400 is the result display 4.
  QByteArray odotettu = QByteArray::fromHex("0100010001000200010001000100010001000000000001000400");
  // The length 16 must be given because the text holds zero bytes; without it QByteArray would
  // stop at the first one. Each name is 2 length bytes plus 6 letters.
  odotettu += QByteArray("\x06\x00Oletus\x06\x00Oletus", 16);
  odotettu += QByteArray::fromHex("000001000100");
  odotettu += QByteArray("\x06\x00Oletus", 8);
  EXPECT_EQ(w.bytes(), odotettu);

  platform::RecordReader r(odotettu);
  EXPECT_EQ(mKäyttäjäasetukset::Lue_asetuslohko(r), mKäyttäjäasetukset::Oletusasetukset());
  EXPECT_TRUE(r.atEnd());
  // Cuts the 56-byte block at each length from 0 to 55, so the end falls inside integers, length
  // fields and texts alike, and each cut must throw.
  for (int n = 0; n < odotettu.size(); ++n) {
    platform::RecordReader lyhyt(odotettu.left(n));
    EXPECT_THROW(mKäyttäjäasetukset::Lue_asetuslohko(lyhyt), platform::RecordFormatError) << n;
  }
}

// Most values differ from the defaults, so a field the apply forgets shows up as a wrong value.
// Neighbouring sound switches alternate 1, 0, 1, 0 to expose a swapped pair.
mKäyttäjäasetukset::Asetusikkunan_valinnat Valinnat() {
  mKäyttäjäasetukset::Asetusikkunan_valinnat v;
  v.ChkToolTip = 0;
  v.ChkKuvavaalennus = 0;
  v.ChkTXAB = 0;
  v.ChkNumeroiAukko = 1;
  v.ChkAukkoVihje = 0;
  v.ChkÄänetKäytössä = 1;
  v.ChkPalauteÄänet = 0;
  v.ChkKuunteleVastaus = 1;
  v.ChkKuunteleKonteksti = 0;
  v.OptValikonSijoitus = 1;
  v.ChkValikonSulkeminen = 1;
  v.ChkValikonTilarivi = 0;
  v.OptTulos = 5;
  v.ListTuloksenEsitystapa = QStringLiteral("Kouluarvosana");
  v.ComboValikkotyyli = QStringLiteral("Sininen");
  v.OptFonttikoko = 2;
  v.ChkValikonNumerointi = 0;
  v.ChkValikonLiukuvärjäys = 1;
  v.ComboValikkoTausta = QStringLiteral("Ranta");
  return v;
}

TEST_F(Käyttäjäasetukset_testi, ApplyCopiesTheWindowIntoBothParts) {
  QStringList valitut;
  // The lambda holds a reference to the local list, so it may be called only while this test body
  // runs; TearDown removes it.
  mAsetukset::Aseta_taustakuvan_valinta([&](const QString& nimi) { valitut << nimi; });
  mAsetukset::Palauta_oletusasetukset();
  mAsetukset::Käytä_asetuksia(Valinnat());

  // A reference to the program-wide block, so the checks after the second apply see the new values
  // without fetching it again.
  const Asetuslohko& a = Käyttäjäasetukset.Asetukset;
  EXPECT_EQ(a.Painikevihjeet, 0);
  EXPECT_EQ(a.Vaalennetut_taustat, 0);
  EXPECT_EQ(Käyttäjäasetukset.Olemus.Vaalennus, 0);
  EXPECT_EQ(a.Aukkojen_numerointi, 1);
  EXPECT_EQ(a.Äänet_käytössä, 1);
  EXPECT_EQ(a.Palauteäänet, 0);
  EXPECT_EQ(a.Kuuntele_vastaus, 1);
  EXPECT_EQ(a.Kuuntele_konteksti, 0);
  EXPECT_EQ(a.Valikon_sijoitus, 1);
  EXPECT_EQ(a.Valikon_sulkeutuminen, 1);
  EXPECT_EQ(a.Tilarivi, 0);
  EXPECT_EQ(a.Tuloksen_esitystapa, 5);
  EXPECT_EQ(a.Arvosteluasteikon_nimi, QStringLiteral("Kouluarvosana"));
  EXPECT_EQ(a.Valikkotyylin_nimi, QStringLiteral("Sininen"));
  EXPECT_EQ(a.Valikon_fonttikoko, 2);
  EXPECT_EQ(a.Rivien_numerointi, 0);
  EXPECT_EQ(a.Rivien_liukuvärjäys, 1);
  EXPECT_EQ(a.Valikkotausta, QStringLiteral("Ranta"));
  EXPECT_EQ(Käyttäjäasetukset.Olemus.Valikkotausta, QStringLiteral("Ranta"));
  // Exactly one call is expected at this point. The second apply below runs the step again and
  // would add another Ranta.
  EXPECT_EQ(valitut, QStringList{QStringLiteral("Ranta")});

  // Option groups with no button selected keep their fields.
  mKäyttäjäasetukset::Asetusikkunan_valinnat tyhjät = Valinnat();
  tyhjät.OptValikonSijoitus.reset();
  tyhjät.OptTulos.reset();
  tyhjät.OptFonttikoko.reset();
  // These three values differ from the 1, 5 and 2 of the first apply, so a group that is wrongly
  // written again would be noticed.
  Käyttäjäasetukset.Asetukset.Valikon_sijoitus = 0;
  Käyttäjäasetukset.Asetukset.Tuloksen_esitystapa = 3;
  Käyttäjäasetukset.Asetukset.Valikon_fonttikoko = 1;
  mAsetukset::Käytä_asetuksia(tyhjät);
  EXPECT_EQ(a.Valikon_sijoitus, 0);
  EXPECT_EQ(a.Tuloksen_esitystapa, 3);
  EXPECT_EQ(a.Valikon_fonttikoko, 1);
}

// Records what the settings push into the menu.
class Kirjaava_valikko : public mKäyttäjäasetukset::Valikon_asetukset {
public:
  // One line per call in the order received; comparing the whole list therefore checks the order
  // as well.
  QStringList kutsut;
  void Aseta_sijoitus(std::int32_t s) override { kutsut << QStringLiteral("sijoitus %1").arg(s); }
  // The bool is formatted as a number, which is why the expected lines end in 0 or 1.
  void Aseta_sulkeutuminen(bool s) override { kutsut << QStringLiteral("sulkeutuu %1").arg(s); }
  void Aseta_tulosmerkintä(std::int32_t t) override { kutsut << QStringLiteral("tulos %1").arg(t); }
  void Lue_arvosteluasteikko(const QString& p) override { kutsut << QStringLiteral("asteikko ") + p; }
  void Lue_valikkotyyli(const QString& p) override { kutsut << QStringLiteral("tyyli ") + p; }
  void Aseta_rivien_numerointi(bool n) override { kutsut << QStringLiteral("numerointi %1").arg(n); }
  void Aseta_liukuvärjäys(bool l) override { kutsut << QStringLiteral("liukuvärjäys %1").arg(l); }
  void Aseta_valikkofontti(std::optional<std::int16_t> a) override {
    // An empty step gets its own wording, so it cannot be mistaken for step 0.
    kutsut << (a ? QStringLiteral("fontti %1").arg(*a) : QStringLiteral("fontti ennallaan"));
  }
  void Piirrä_näkyvät_sarakkeet() override { kutsut << QStringLiteral("sarakkeet"); }
  void Piirrä_valikkotausta(const QString& n) override { kutsut << QStringLiteral("tausta ") + n; }
};

TEST_F(Käyttäjäasetukset_testi, MenuPushOfTheDefaults) {
  Kirjaava_valikko valikko;
  mKäyttäjäasetukset::Aseta_valikko(&valikko);
  mAsetukset::Palauta_oletusasetukset();
  // The block's own Valikkotausta is Oletus here, so the expected "tausta Ranta" proves that the
  // name comes from the look part.
  Käyttäjäasetukset.Olemus.Valikkotausta = QStringLiteral("Ranta");
  // The empty first entry is needed because the look-up starts at position 1.
  mAsetukset::Tyylitiedostot = {{}, {QStringLiteral("Oletus"), QStringLiteral("Data\\oletus.mtk")}};
  mAsetukset::Aseta_valikkoasetukset();
  // No "asteikko" line is expected: the default display 4 never reaches the scale look-up,
  // although a scale name is set.
  const char* odotetut[] = {"sijoitus 1", "sulkeutuu 0", "tulos 0", "tyyli Data\\oletus.mtk", "numerointi 1",
                            "liukuvärjäys 1", "fontti 0", "sarakkeet", "tausta Ranta"};
  QStringList odotettu;
  // The expected lines contain ä, so they are decoded as UTF-8 before the comparison.
  for (const char* k : odotetut) odotettu << QString::fromUtf8(k);
  EXPECT_EQ(valikko.kutsut, odotettu);
}

TEST_F(Käyttäjäasetukset_testi, ResultDisplayMapsToTheMenusModes) {
  struct Rivi {
    std::int16_t esitystapa;
    const char* kutsu;  // nullptr: the mode is left as it was
  };
  // The values 6 and -1 lie just outside the known range on either side and must cause no call.
  const Rivi rivit[] = {{0, "tulos 1"}, {1, "tulos 5"}, {2, "tulos 6"}, {3, "tulos 8"},
                        {4, "tulos 0"}, {5, "tulos 10"}, {6, nullptr}, {-1, nullptr}};
  for (const Rivi& r : rivit) {
    Kirjaava_valikko valikko;
    // Registered afresh each turn, because the recorder of the previous turn has been destroyed.
    mKäyttäjäasetukset::Aseta_valikko(&valikko);
    Käyttäjäasetukset.Asetukset.Tuloksen_esitystapa = r.esitystapa;
    mAsetukset::Aseta_valikkoasetukset();
    const QStringList tulokset = valikko.kutsut.filter(QStringLiteral("tulos "));
    if (r.kutsu)
      EXPECT_EQ(tulokset, QStringList{QString::fromUtf8(r.kutsu)}) << r.esitystapa;
    else
      EXPECT_TRUE(tulokset.isEmpty()) << r.esitystapa;
  }
}

TEST_F(Käyttäjäasetukset_testi, GradeScaleAndStyleAreLookedUpByExactName) {
  // The first real entry differs only in case and must be skipped. The next two share the exact
  // name, so b.asr has to win over c.asr.
  mAsetukset::Asteikkotiedostot = {{}, {QStringLiteral("kouluarvosana"), QStringLiteral("a.asr")},
                                   {QStringLiteral("Kouluarvosana"), QStringLiteral("b.asr")},
                                   {QStringLiteral("Kouluarvosana"), QStringLiteral("c.asr")}};
  Käyttäjäasetukset.Asetukset.Tuloksen_esitystapa = 5;
  Käyttäjäasetukset.Asetukset.Arvosteluasteikon_nimi = QStringLiteral("Kouluarvosana");
  Käyttäjäasetukset.Asetukset.Valikkotyylin_nimi = QStringLiteral("Poistettu");
  Kirjaava_valikko valikko;
  mKäyttäjäasetukset::Aseta_valikko(&valikko);
  mAsetukset::Aseta_valikkoasetukset();
  EXPECT_TRUE(valikko.kutsut.contains(QStringLiteral("asteikko b.asr")));
  EXPECT_TRUE(valikko.kutsut.filter(QStringLiteral("tyyli")).isEmpty());

  // A scale whose file has gone: mode 10, the grade table stays.
  Käyttäjäasetukset.Asetukset.Arvosteluasteikon_nimi = QStringLiteral("Poistettu");
  // Without clearing, the "asteikko" line of the first push would still be found and the last
  // check would fail.
  valikko.kutsut.clear();
  mAsetukset::Aseta_valikkoasetukset();
  EXPECT_TRUE(valikko.kutsut.contains(QStringLiteral("tulos 10")));
  EXPECT_TRUE(valikko.kutsut.filter(QStringLiteral("asteikko")).isEmpty());
}

TEST_F(Käyttäjäasetukset_testi, FontSizeSteps) {
  struct Rivi {
    std::int16_t koko;
    const char* kutsu;
  };
  // The size 7 stands for any unknown stored value and must reach the menu as an empty step.
  for (const Rivi& r : {Rivi{0, "fontti 0"}, Rivi{1, "fontti -1"}, Rivi{2, "fontti 1"}, Rivi{7, "fontti ennallaan"}}) {
    Kirjaava_valikko valikko;
    mKäyttäjäasetukset::Aseta_valikko(&valikko);
    Käyttäjäasetukset.Asetukset.Valikon_fonttikoko = r.koko;
    mAsetukset::Aseta_valikkoasetukset();
    EXPECT_EQ(valikko.kutsut.filter(QStringLiteral("fontti")), QStringList{QString::fromUtf8(r.kutsu)}) << r.koko;
  }
}

TEST_F(Käyttäjäasetukset_testi, WithoutAMenuThePushDoesNothing) {
  // With the defaults in place there are values to push, so the call gets through only by
  // returning early on the null menu.
  mAsetukset::Palauta_oletusasetukset();
  EXPECT_NO_THROW(mAsetukset::Aseta_valikkoasetukset());
}

}  // namespace
