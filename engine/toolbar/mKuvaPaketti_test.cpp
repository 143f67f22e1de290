/*
 * Checks loading from picture packages end to end: each test writes a small package into a
 * temporary folder, loads from it into a memory picture, picture box or image control, and
 * compares size and colour. The fixture resets the module, the product and the package table
 * around each test, because all of these are global. Message boxes are scripted, so a test
 * announces the box it expects before the call that shows it. Random slots are checked by drawing
 * many times and collecting the slots seen. The last tests cover the JPEG buffer and the cached
 * directories.
 */
#include "engine/toolbar/mKuvaPaketti.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/toolbar/Pakettihakemisto.h"
#include "platform/files/paths.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/cMemoryPic.h"
#include "engine/toolbar/mKuvaPaketti_lukijat.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"
#include "platform/text/random.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Qt::StringLiterals;
using namespace testipaketit;
namespace msgbox = platform::msgbox;
using mKuvaPaketti::Lataa_kuva_paketista;
namespace tila = mKuvaPaketti::tila;

// JPEG is lossy, so loaded pictures are compared through Lähellä; the yellow of untouched surfaces
// is compared exactly.
const QColor Punainen(220, 20, 20), Sininen(20, 20, 220), Vihreä(20, 200, 40);

// Shared ground for all tests here: polku names a package of seven entries, and tests that need
// package rules enter their own packages in mMain::Paketit.
class Kuvapaketit : public testing::Test {
protected:
  void SetUp() override {
    mTuote::Nykyinen = Tuote::Pelvio3;
    // Drops directories cached by an earlier test before new packages are written;
    // Alusta_kuvapaketit then registers the end-of-program step that
    // ohjelman_loppu_vapauttaa_hakemistot relies on.
    mKuvaPaketti::Nollaa();
    mMain::Paketit = {};
    mKuvaPaketti::Alusta_kuvapaketit();
    // A fixed seed for the tests that draw random slots.
    platform::vb::Randomize(7);
    // Three kinds, a JPEG behind a two-component name, a last entry.
    polku = Kirjoita(kansio, u"kuvat.kiz"_s,
                     Paketti({{u"kuvat\\palkki.jpg"_s, Jpeg(64, 32, Punainen)},
                              {u"kuvat\\vektori.wmf"_s, Svg(Sininen)},
                              {u"kuvat\\nappi.bmp"_s, Bittikartta(6, 4, Vihreä)},
                              {u"kuvat\\paletti.bmp"_s, Bittikartta(5, 3, Sininen, 8)},
                              {u"aihe\\kissa.jpg"_s, Jpeg(16, 8, Sininen)},
                              {u"muu\\kissa.jpg"_s, Jpeg(24, 8, Vihreä)},
                              {u"kuvat\\viimeinen.jpg"_s, Jpeg(40, 10, Vihreä)}}));
  }
  // Puts the globals back even after a Lindro test, so that the order of tests does not matter.
  void TearDown() override {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mKuvaPaketti::Nollaa();
    mMain::Paketit = {};
  }

  // Slot k holds a JPEG k × 4 pixels wide, so a memory picture's width names the slot.
  QString Numeroitu_paketti(const QString& nimi, int kohtia) {
    // The slot is read back as Width() / 4: slot 12 holds a picture 48 pixels wide.
    std::vector<content::PackageEntry> kohdat;
    for (int k = 1; k <= kohtia; ++k) kohdat.push_back({u"t\\%1.jpg"_s.arg(k), Jpeg(4 * k, 4, Punainen)});
    return Kirjoita(kansio, nimi, Paketti(kohdat));
  }

  testsupport::TempFolder kansio;
  QString polku;
};

// ---------------------------------------------------------------- memory pictures

struct Muistikuvatapaus {
  // Used only for the name of the test case, through asciiTestName; kuva is the name looked up in
  // the package.
  const char* nimi;
  QString kuva;
  std::int16_t tila;
  int leveys, korkeus;
  QColor väri;
};

class Muistikuvaan : public Kuvapaketit, public testing::WithParamInterface<Muistikuvatapaus> {};

TEST_P(Muistikuvaan, kuvan_koko_ja_väri) {
  const Muistikuvatapaus& t = GetParam();
  cMemoryPic kuva;
  // Slot 0 with a name, so the name alone finds the entry. False is right for every memory
  // picture, drawn or not.
  EXPECT_FALSE(Lataa_kuva_paketista(kuva, polku, 0, t.kuva, t.tila));
  EXPECT_EQ(kuva.Width(), t.leveys);
  EXPECT_EQ(kuva.Height(), t.korkeus);
  ASSERT_FALSE(kuva.hdc().isEmpty());
  // Opposite corners together show that the picture covers the whole surface.
  EXPECT_TRUE(Lähellä(kuva.hdc().pixel(0, 0), t.väri));
  EXPECT_TRUE(Lähellä(kuva.hdc().pixel(t.leveys - 1, t.korkeus - 1), t.väri));
}

// Letter case differs on purpose in several names. Two entries end in kissa.jpg: the bare name
// gives the first, 16 pixels wide in slot 5, and "MUU\Kissa.jpg" reaches the second, 24 wide in
// slot 6. viimeinen.jpg has no following entry to mark its end, so it must be read to the end of
// the file.
INSTANTIATE_TEST_SUITE_P(
    Kolme_lajia, Muistikuvaan,
    testing::Values(Muistikuvatapaus{"jpeg_omaan_kokoonsa", u"PALKKI.JPG"_s, tila::Jpeg, 64, 32, Punainen},
                    Muistikuvatapaus{"vektori_300_kertaa_300", u"Vektori.WMF"_s, tila::Metatiedosto, 300, 300, Sininen},
                    Muistikuvatapaus{"bittikartta_omaan_kokoonsa", u"nappi.bmp"_s, tila::Bittikartta, 6, 4, Vihreä},
                    Muistikuvatapaus{"paletillinen_bittikartta", u"paletti.bmp"_s, tila::Bittikartta, 5, 3, Sininen},
                    Muistikuvatapaus{"viimeinen_tiedoston_loppuun", u"viimeinen.jpg"_s, tila::Jpeg, 40, 10, Vihreä},
                    Muistikuvatapaus{"kaksi_osaa_nimessä", u"MUU\\Kissa.jpg"_s, tila::Jpeg, 24, 8, Vihreä},
                    Muistikuvatapaus{"ensimmäinen_samanniminen", u"kissa.jpg"_s, tila::Jpeg, 16, 8, Sininen}),
    [](const testing::TestParamInfo<Muistikuvatapaus>& i) { return testsupport::asciiTestName(i.param.nimi); });

// With an empty name these two kinds take the slot as given: slot 2 is the vector picture, drawn
// at the default 300, and slot 3 the 6 pixel wide bitmap.
TEST_F(Kuvapaketit, vektori_ja_bittikartta_paikan_numerolla) {
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, polku, 2, QString(), tila::Metatiedosto);
  EXPECT_EQ(kuva.Width(), 300);
  Lataa_kuva_paketista(kuva, polku, 3, QString(), tila::Bittikartta);
  EXPECT_EQ(kuva.Width(), 6);
}

// Nothing drawn, no box: names the directory lacks, names with a path the
// vector and bitmap readers do not compare, the wrong kind, a missing package.
struct Epäonnistuminen {
  const char* nimi;
  QString paketti;  // relative to the folder; "" = the test package
  QString kuva;
  std::int16_t paikka;
  std::int16_t tila;
};

// Each case runs against both a memory picture and a picture box, since the two reach the readers
// with different sizes.
class Hiljainen_epäonnistuminen : public Kuvapaketit, public testing::WithParamInterface<Epäonnistuminen> {};

TEST_P(Hiljainen_epäonnistuminen, ei_piirrä_eikä_ilmoita) {
  const Epäonnistuminen& t = GetParam();
  const QString paketti = t.paketti.isEmpty() ? polku : kansio.programPath() + t.paketti;
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, paketti, t.paikka, t.kuva, t.tila);
  // The readers resize the target only once they have a picture, so a fresh memory picture stays 0
  // x 0.
  EXPECT_EQ(kuva.Width(), 0);
  EXPECT_EQ(kuva.Height(), 0);
  Testiruutu ruutu(3, 20, 10);
  // Filled first so that an untouched surface can be told from one drawn on.
  ruutu.pinta.fill(Qt::yellow);
  Lataa_kuva_paketista(ruutu, paketti, t.paikka, t.kuva, t.tila);
  EXPECT_EQ(ruutu.pinta.pixel(5, 5), QColor(Qt::yellow).rgb());
  EXPECT_TRUE(testsupport::boxes().shown().empty());
}

// The package has seven entries, so slot 99 lies outside it. Slot 1 does hold a JPEG, yet under
// Pelvio3 an ordinary package gives none without a name. Kind 4 matches no branch, so no reader is
// called at all.
INSTANTIATE_TEST_SUITE_P(
    Kuvapaketit, Hiljainen_epäonnistuminen,
    testing::Values(Epäonnistuminen{"nimeä_ei_ole", {}, u"puuttuu.jpg"_s, 0, tila::Jpeg},
                    Epäonnistuminen{"tyhjä_nimi_tavallisessa_paketissa", {}, {}, 1, tila::Jpeg},
                    Epäonnistuminen{"vektori_vertaa_vain_viimeistä_osaa", {}, u"kuvat\\vektori.wmf"_s, 0, tila::Metatiedosto},
                    Epäonnistuminen{"bittikartta_vertaa_vain_viimeistä_osaa", {}, u"kuvat\\nappi.bmp"_s, 0, tila::Bittikartta},
                    Epäonnistuminen{"vektori_nollapaikalla_ilman_nimeä", {}, {}, 0, tila::Metatiedosto},
                    Epäonnistuminen{"jpeg_bittikarttana", {}, u"palkki.jpg"_s, 0, tila::Bittikartta},
                    Epäonnistuminen{"bittikartta_vektorina", {}, u"nappi.bmp"_s, 0, tila::Metatiedosto},
                    Epäonnistuminen{"paikka_taulun_ulkopuolella", {}, {}, 99, tila::Bittikartta},
                    Epäonnistuminen{"puuttuva_paketti", u"puuttuu.kiz"_s, u"palkki.jpg"_s, 0, tila::Jpeg},
                    Epäonnistuminen{"tuntematon_laji", {}, u"palkki.jpg"_s, 0, 4}),
    [](const testing::TestParamInfo<Epäonnistuminen>& i) { return testsupport::asciiTestName(i.param.nimi); });

TEST_F(Kuvapaketit, tiedoston_ohi_ulottuva_kohta_epäonnistuu_hiljaa) {
  QByteArray tavut = Paketti({{u"a.jpg"_s, Jpeg(8, 8, Punainen)}, {u"b.jpg"_s, Jpeg(8, 8, Sininen)}});
  // An entry ends where the next one begins, so moving the second start past the file spoils both:
  // b.jpg has no bytes there, and a.jpg would have to run up to 100000.
  Aseta_paikka(tavut, 2, 100000);
  const QString rikki = Kirjoita(kansio, u"rikki.kiz"_s, tavut);
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, rikki, 0, u"b.jpg"_s, tila::Jpeg);
  Lataa_kuva_paketista(kuva, rikki, 0, u"a.jpg"_s, tila::Jpeg);
  EXPECT_EQ(kuva.Width(), 0);
  EXPECT_TRUE(testsupport::boxes().shown().empty());
}

// An entry whose following slots are empty runs to the next non-empty slot,
// in all three readers; the bytes in between are ignored by the decoders.
TEST_F(Kuvapaketit, seuraavat_tyhjät_paikat_eivät_estä_lukemista) {
  QByteArray tavut = Paketti({{u"a.jpg"_s, Jpeg(8, 6, Punainen)},
                              {u"väli1"_s, "<!-- ohitettu -->"},
                              {u"b.wmf"_s, Svg(Sininen)},
                              {u"väli2"_s, "<!-- ohitettu -->"},
                              {u"väli3"_s, "<!-- ohitettu -->"},
                              {u"c.bmp"_s, Bittikartta(3, 2, Vihreä)},
                              {u"väli4"_s, "xxxx"}});
  // With these slots emptied, a.jpg runs up to slot 3, b.wmf skips two empty slots and runs to
  // slot 6, and c.bmp runs to the end of the file.
  for (int k : {2, 4, 5, 7}) Aseta_paikka(tavut, k, 0);
  const QString p = Kirjoita(kansio, u"välit.kiz"_s, tavut);
  struct Tapaus {
    QString nimi;
    std::int16_t tila;
    int leveys;
  };
  for (const Tapaus& t : {Tapaus{u"a.jpg"_s, tila::Jpeg, 8}, Tapaus{u"b.wmf"_s, tila::Metatiedosto, 300},
                          Tapaus{u"c.bmp"_s, tila::Bittikartta, 3}}) {
    cMemoryPic kuva;
    Lataa_kuva_paketista(kuva, p, 0, t.nimi, t.tila);
    EXPECT_EQ(kuva.Width(), t.leveys) << t.nimi.toStdString();
  }
}

// ---------------------------------------------------------------- picture boxes and images

TEST_F(Kuvapaketit, twips_kuvaruutu_saa_venytetyn_kuvan_pikseleinä) {
  // Scale mode 1 gives the size in twips: 3000 x 1500 at 15 to the pixel make 200 x 100 pixels.
  Testiruutu ruutu(1, 3000, 1500);
  Lataa_kuva_paketista(ruutu, polku, 0, u"palkki.jpg"_s, tila::Jpeg);
  EXPECT_EQ(ruutu.kiinnityksiä, 1);
  ASSERT_EQ(ruutu.kuva.size(), QSize(200, 100));
  EXPECT_TRUE(Lähellä(ruutu.kuva.pixel(199, 99), Punainen));
  // The box has a size to stretch to, so the picture must not resize it.
  EXPECT_EQ(ruutu.koon_muutoksia, 0);
}

TEST_F(Kuvapaketit, kuvaruutu_saa_kaikki_kolme_lajia_koko_alalleen) {
  struct Tapaus {
    QString nimi;
    std::int16_t tila;
    QColor väri;
  };
  for (const Tapaus& t : {Tapaus{u"palkki.jpg"_s, tila::Jpeg, Punainen}, Tapaus{u"vektori.wmf"_s, tila::Metatiedosto, Sininen},
                          Tapaus{u"nappi.bmp"_s, tila::Bittikartta, Vihreä}}) {
    // Scale mode 3 is already in pixels, so (29, 19) is the last corner of the box and shows that
    // each kind was stretched over all of it.
    Testiruutu ruutu(3, 30, 20);
    Lataa_kuva_paketista(ruutu, polku, 0, t.nimi, t.tila);
    EXPECT_TRUE(Lähellä(ruutu.kuva.pixel(0, 0), t.väri)) << t.nimi.toStdString();
    EXPECT_TRUE(Lähellä(ruutu.kuva.pixel(29, 19), t.väri)) << t.nimi.toStdString();
  }
}

TEST_F(Kuvapaketit, väärä_mittakaava_ja_tyhjä_paketti_ilmoittavat) {
  // Scale mode 0 is neither twips nor pixels: the load stops before any reader, returns true and
  // fixes no drawing.
  Testiruutu ruutu(0, 30, 20);
  testsupport::boxes().expect(msgbox::Ok, u"Kuvan lataaminen epäonnistui."_s);
  EXPECT_TRUE(Lataa_kuva_paketista(ruutu, polku, 0, u"palkki.jpg"_s, tila::Jpeg));
  EXPECT_EQ(ruutu.kiinnityksiä, 0);
  const auto& laatikko = testsupport::boxes().shown().at(0).request;
  EXPECT_EQ(laatikko.title, u"Virhe"_s);
  EXPECT_EQ(laatikko.style, msgbox::OkOnly | msgbox::Critical);

  cMemoryPic kuva;
  // Each reader refuses an empty package name itself, with the same box but a result of false. PW
  // is also empty here, and the vector request must still not count as a PW request.
  for (std::int16_t t : {tila::Jpeg, tila::Metatiedosto, tila::Bittikartta}) {
    testsupport::boxes().expect(msgbox::Ok, u"Kuvan lataaminen epäonnistui."_s);
    EXPECT_FALSE(Lataa_kuva_paketista(kuva, QString(), 1, u"palkki.jpg"_s, t));
  }
  EXPECT_EQ(kuva.Width(), 0);
}

TEST_F(Kuvapaketit, kuvake_saa_jpegin_omassa_koossaan_ja_muut_omassa_koossaan) {
  Testikuva kuvake(600, 450);  // 40 x 30 pixels
  Lataa_kuva_paketista(kuvake, polku, 0, u"palkki.jpg"_s, tila::Jpeg);
  // The JPEG arrives at 64 x 32 although the control is 40 x 30; the bitmap below is stretched to
  // the control.
  EXPECT_EQ(kuvake.kuva.size(), QSize(64, 32));
  Lataa_kuva_paketista(kuvake, polku, 0, u"nappi.bmp"_s, tila::Bittikartta);
  EXPECT_EQ(kuvake.kuva.size(), QSize(40, 30));
  EXPECT_TRUE(Lähellä(kuvake.kuva.pixel(39, 29), Vihreä));

  // A vector picture lies over what is behind the control.
  const QString läpinäkyvä = Kirjoita(
      kansio, u"v.kiz"_s,
      Paketti({{u"puoli.wmf"_s, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"1\" viewBox=\"0 0 2 1\">"
                                "<rect width=\"1\" height=\"1\" fill=\"#1414dc\"/></svg>"}}));
  // The background has exactly the control's size, which it must have to be used. The picture
  // fills only its left half, so after stretching to 40 pixels x = 5 is blue and x = 35 still
  // shows the yellow.
  kuvake.tausta = platform::Bitmap(40, 30, Qt::yellow);
  Lataa_kuva_paketista(kuvake, läpinäkyvä, 0, u"puoli.wmf"_s, tila::Metatiedosto);
  ASSERT_EQ(kuvake.kuva.size(), QSize(40, 30));
  EXPECT_TRUE(Lähellä(kuvake.kuva.pixel(5, 15), Sininen));
  EXPECT_EQ(kuvake.kuva.pixel(35, 15), QColor(Qt::yellow).rgb());
  // One handover for each of the three loads so far; the failed load below must not add a fourth.
  EXPECT_EQ(kuvake.asetuksia, 3);

  // A failed load leaves the control's picture.
  Lataa_kuva_paketista(kuvake, polku, 0, u"puuttuu.jpg"_s, tila::Jpeg);
  EXPECT_EQ(kuvake.asetuksia, 3);
}

// ---------------------------------------------------------------- slot choice


TEST_F(Kuvapaketit, teemapaketti_arpoo_paikan_1_10_ja_ohittaa_annetun) {
  // Twelve slots, two more than the rule may draw, so a draw beyond 10 would show up as a wider
  // picture.
  mMain::Paketit.Teemapaketti = Numeroitu_paketti(u"teema.ttz"_s, 12);
  std::set<int> paikat;
  for (int i = 0; i < 300; ++i) {
    cMemoryPic kuva;
    Lataa_kuva_paketista(kuva, mMain::Paketit.Teemapaketti, 12, QString(), tila::Jpeg);
    paikat.insert(kuva.Width() / 4);
  }
  // With ten equally likely slots, 300 draws leave practically no chance of missing one, so the
  // exact set can be demanded.
  EXPECT_EQ(paikat, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Kuvapaketit, kuviopaketit_arpovat_paikan_1_5) {
  mAsetukset::Kansiot.Kuvat = kansio.programPath();
  // Builds the package paths from the folder set above. The rule applies only if the path
  // Numeroitu_paketti returns is the same text, so the folder has to be set first.
  mMain::Muodosta_paketit();
  for (const QString& nimi : {u"PalPin.KIZ"_s, u"AukPin.KIZ"_s}) {
    // Eight slots, so that a draw from 6 to 8 would be noticed.
    const QString p = Numeroitu_paketti(nimi, 8);
    std::set<int> paikat;
    for (int i = 0; i < 200; ++i) {
      cMemoryPic kuva;
      Lataa_kuva_paketista(kuva, p, 0, QString(), tila::Jpeg);
      paikat.insert(kuva.Width() / 4);
    }
    EXPECT_EQ(paikat, (std::set<int>{1, 2, 3, 4, 5})) << nimi.toStdString();
  }
  // Paths are compared exactly: another spelling has no rule.
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, kansio.programPath() + u"PALPIN.KIZ"_s, 0, QString(), tila::Jpeg);
  EXPECT_EQ(kuva.Width(), 0);
  // TearDown does not put the folders back, so this test does it itself.
  mAsetukset::Kansiot = {};
}

TEST_F(Kuvapaketit, vj_paketti_käyttää_paikkaa_ja_torjuu_nollan) {
  mMain::Paketit.VJ = Numeroitu_paketti(u"VJSWE.KIZ"_s, 3);
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, mMain::Paketit.VJ, 2, QString(), tila::Jpeg);
  // Slot 2 gives 2 * 4 = 8 pixels: the slot is used without a name, unlike in an ordinary package.
  EXPECT_EQ(kuva.Width(), 8);
  testsupport::boxes().expect(msgbox::Ok, u"Kuvan lataaminen epäonnistui."_s);
  cMemoryPic toinen;
  Lataa_kuva_paketista(toinen, mMain::Paketit.VJ, 0, QString(), tila::Jpeg);
  EXPECT_EQ(toinen.Width(), 0);
}

TEST_F(Kuvapaketit, pw_paketin_vektoripyyntö_luetaan_jpegina) {
  mMain::Paketit.PW = Numeroitu_paketti(u"PW.KIZ"_s, 4);
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, mMain::Paketit.PW, 3, QString(), tila::Metatiedosto);
  // 12 x 4 is the JPEG of slot 3 at its own size; a vector picture would have come out at 300 x
  // 300.
  EXPECT_EQ(kuva.Width(), 12);
  EXPECT_EQ(kuva.Height(), 4);
  // The control measures 20 x 20 pixels, yet gets the 8 x 4 JPEG unstretched, because the request
  // changes kind before the target is handled.
  Testikuva kuvake(300, 300);
  Lataa_kuva_paketista(kuvake, mMain::Paketit.PW, 2, QString(), tila::Metatiedosto);
  EXPECT_EQ(kuvake.kuva.size(), QSize(8, 4));
}

TEST_F(Kuvapaketit, valikkotausta_nimestä_ja_sovelluksen_vektorit_numerosta) {
  mMain::Paketit.Valikkotaustapaketti = polku;
  // The rule adds ".jpg", and "Palkki.jpg" finds palkki.jpg in any letter case, hence the width of
  // 64.
  mKuvaPaketti::Valikkotaustan_nimi = u"Palkki"_s;
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, polku, 0, QString(), tila::Jpeg);
  EXPECT_EQ(kuva.Width(), 64);

  // Slot 0 becomes the name WS00000.WMF. The entry is found despite its folder and small letters,
  // since the vector reader compares only the last component.
  mMain::Paketit.Sovellus =
      Kirjoita(kansio, u"Sovellus.KIZ"_s, Paketti({{u"x\\ws00000.wmf"_s, Svg(Vihreä)}}));
  cMemoryPic vektori;
  Lataa_kuva_paketista(vektori, mMain::Paketit.Sovellus, 0, QString(), tila::Metatiedosto);
  EXPECT_EQ(vektori.Width(), 300);
}

// ---------------------------------------------------------------- Lindro

TEST_F(Kuvapaketit, lindro_pin_arpoo_1_70_ja_käyttää_annettua) {
  mTuote::Nykyinen = Tuote::Lindro;
  // 75 slots, five beyond the random range, so that both the upper limit of 70 and a given slot
  // above it can be checked.
  mMain::Paketit.pin = Numeroitu_paketti(u"pin.kiz"_s, 75);
  std::set<int> paikat;
  for (int i = 0; i < 2000; ++i) {
    cMemoryPic kuva;
    Lataa_kuva_paketista(kuva, mMain::Paketit.pin, 0, QString(), tila::Jpeg);
    paikat.insert(kuva.Width() / 4);
  }
  EXPECT_EQ(*paikat.begin(), 1);
  EXPECT_EQ(*paikat.rbegin(), 70);
  // Smallest 1, largest 70 and 70 different values together mean that every slot of the range came
  // up; 2000 draws make a miss very unlikely.
  EXPECT_EQ(paikat.size(), 70u);
  cMemoryPic kuva;
  // Only slot 0 is replaced by a draw; slot 73 is taken as given even though a draw never reaches
  // it.
  Lataa_kuva_paketista(kuva, mMain::Paketit.pin, 73, QString(), tila::Jpeg);
  EXPECT_EQ(kuva.Width(), 73 * 4);
  // Without a rule of its own a package gives the slot asked for.
  const QString muu = Numeroitu_paketti(u"muu.kiz"_s, 5);
  // The same kind of call under Pelvio3 draws nothing (tyhjä_nimi_tavallisessa_paketissa); under
  // Lindro slot 5 gives 5 * 4 = 20 pixels.
  Lataa_kuva_paketista(kuva, muu, 5, QString(), tila::Jpeg);
  EXPECT_EQ(kuva.Width(), 20);
}

TEST_F(Kuvapaketit, lindro_venyttämättä_omaan_kokoon_vasempaan_yläkulmaan) {
  mTuote::Nykyinen = Tuote::Lindro;
  Testiruutu ruutu(3, 100, 50);
  ruutu.pinta.fill(Qt::yellow);
  Lataa_kuva_paketista(ruutu, polku, 0, u"kissa.jpg"_s, tila::Jpeg, false);
  EXPECT_EQ(mKuvaPaketti::Viimeisin_kuvakoko, (mKuvaPaketti::Kuvakoko{16, 8}));
  // (15, 7) is the last pixel of the 16 x 8 picture and (16, 8) the first beyond it, so the pair
  // pins down both the place and the size.
  EXPECT_TRUE(Lähellä(ruutu.kuva.pixel(15, 7), Sininen));
  EXPECT_EQ(ruutu.kuva.pixel(16, 8), QColor(Qt::yellow).rgb());

  Lataa_kuva_paketista(ruutu, polku, 0, u"palkki.jpg"_s, tila::Jpeg, true);
  EXPECT_TRUE(Lähellä(ruutu.kuva.pixel(99, 49), Punainen));
  // The stretched load drew a 64 x 32 picture, but the tile size still tells of the last
  // unstretched one.
  EXPECT_EQ(mKuvaPaketti::Viimeisin_kuvakoko, (mKuvaPaketti::Kuvakoko{16, 8}));

  // Pelvio3 stretches whatever the flag says.
  mTuote::Nykyinen = Tuote::Pelvio3;
  // Cleared again so that the blue in the far corner can only come from the load below.
  ruutu.pinta.fill(Qt::yellow);
  Lataa_kuva_paketista(ruutu, polku, 0, u"kissa.jpg"_s, tila::Jpeg, false);
  EXPECT_TRUE(Lähellä(ruutu.kuva.pixel(99, 49), Sininen));
}

// ---------------------------------------------------------------- Kuvapuskuri

TEST_F(Kuvapaketit, kuvapuskuri_on_24_bittinen_alhaalta_ylös) {
  // Three pixels take 9 bytes, so each row carries 3 bytes of padding, which a width divisible by
  // four would not show.
  platform::Bitmap kuva(3, 2, Qt::black);
  kuva.setPixel(0, 0, QColor(1, 2, 3));     // top left
  kuva.setPixel(2, 1, QColor(10, 20, 30));  // bottom right
  mKuvaPaketti::sisäinen::Täytä_kuvapuskuri(kuva);
  const auto& p = mKuvaPaketti::Kuvapuskuri;
  ASSERT_EQ(p.Tiedot.size(), 1064);
  EXPECT_EQ(p.Leveys(), 3);
  EXPECT_EQ(p.Korkeus(), 2);
  // Byte 14 holds the bits per pixel and byte 20 the size of the pixel data, 2 rows * 12 bytes =
  // 24.
  EXPECT_EQ(qFromLittleEndian<std::uint16_t>(p.Tiedot.constData() + 14), 24);
  EXPECT_EQ(qFromLittleEndian<std::int32_t>(p.Tiedot.constData() + 20), 24);  // 12-byte rows
  EXPECT_EQ(p.Tiedot.mid(40), QByteArray(1024, '\0'));
  ASSERT_EQ(p.Pikselit.size(), 24);
  // Byte 12 starts the second stored row, which is the top row of the picture.
  EXPECT_EQ(p.Pikselit.mid(12, 3), QByteArray("\3\2\1", 3));  // top row last, blue first
  // The bottom row is stored first and its third pixel starts at byte 3 * 2 = 6. The octal escapes
  // are 30, 20 and 10: blue, green, red.
  EXPECT_EQ(p.Pikselit.mid(6, 3), QByteArray("\36\24\12", 3));
}

TEST_F(Kuvapaketit, jpeg_jää_kuvapuskuriin_muut_eivät_muuta_sitä) {
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, polku, 0, u"palkki.jpg"_s, tila::Jpeg);
  EXPECT_EQ(mKuvaPaketti::Kuvapuskuri.Leveys(), 64);
  EXPECT_EQ(mKuvaPaketti::Kuvapuskuri.Korkeus(), 32);
  // 64 * 3 = 192 is already a multiple of four, so these rows have no padding.
  EXPECT_EQ(mKuvaPaketti::Kuvapuskuri.Pikselit.size(), 64 * 3 * 32);
  Lataa_kuva_paketista(kuva, polku, 0, u"nappi.bmp"_s, tila::Bittikartta);
  // Still the JPEG's 64, not the bitmap's 6: only the JPEG reader fills the buffer.
  EXPECT_EQ(mKuvaPaketti::Kuvapuskuri.Leveys(), 64);
}

}  // namespace

namespace {

TEST_F(Kuvapaketit, hakemisto_luetaan_kerran_ikkunan_kaikille_kuville) {
  // The counter runs on from earlier reads, so only differences from this starting value are
  // compared.
  const int alussa = mKuvaPaketti::Hakemistolukuja();
  for (const QString& nimi : {u"palkki.jpg"_s, u"nappi.bmp"_s, u"vektori.wmf"_s, u"kissa.jpg"_s, u"puuttuu.jpg"_s}) {
    cMemoryPic kuva;
    Lataa_kuva_paketista(kuva, polku, 0, nimi, nimi.endsWith(u".bmp"_s) ? tila::Bittikartta
                                                : nimi.endsWith(u".wmf"_s) ? tila::Metatiedosto
                                                                            : tila::Jpeg);
  }
  // Five loads in three kinds, one of them for a name that is not there, share a single reading of
  // the directory.
  EXPECT_EQ(mKuvaPaketti::Hakemistolukuja() - alussa, 1);

  // A package written anew (saves go beside and are renamed) is read again.
  kansio.write(u"kuvat.kiz"_s, Paketti({{u"palkki.jpg"_s, Jpeg(10, 10, Sininen)}}));
  QFile tiedosto(platform::resolvePath(polku));
  ASSERT_TRUE(tiedosto.open(QIODevice::ReadWrite));
  // Moves the modification time a minute ahead, so that the change is visible even if both writes
  // fall within the same tick of the file clock.
  tiedosto.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  tiedosto.close();
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, polku, 0, u"palkki.jpg"_s, tila::Jpeg);
  EXPECT_EQ(kuva.Width(), 10);
  EXPECT_EQ(mKuvaPaketti::Hakemistolukuja() - alussa, 2);
}

TEST_F(Kuvapaketit, ohjelman_loppu_vapauttaa_hakemistot) {
  cMemoryPic kuva;
  Lataa_kuva_paketista(kuva, polku, 0, u"palkki.jpg"_s, tila::Jpeg);
  const int ennen = mKuvaPaketti::Hakemistolukuja();
  // The end of the program runs the step registered in SetUp, which drops the cached directories,
  // so the same load afterwards has to read the directory once more.
  testsupport::exitCodeOf([] { mMain::Lopeta_ohjelma(); });
  Lataa_kuva_paketista(kuva, polku, 0, u"palkki.jpg"_s, tila::Jpeg);
  EXPECT_EQ(mKuvaPaketti::Hakemistolukuja() - ennen, 1);
}

}  // namespace
