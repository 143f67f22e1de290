/*
 * Checks the way of a picture from index bytes to the pixels on a control, together with the
 * message boxes on failure, the backgrounds, the feedback start and the stretching. The fixture
 * writes small packages into the test's picture folder, and one-colour pictures show by their
 * centre pixel which package and number was read. Expected message boxes are queued before the
 * load that raises them, in the order they appear. Package choice depends on global theme numbers,
 * so the tests set these before loading.
 */
#include "vocabulary/startup/IMAGES.h"

#include "vocabulary/startup/Sorvantatesti.h"

#include "engine/shell/mSounds_paketti.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/drawing/picturedecode.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/text/random.h"


namespace {

using namespace Qt::StringLiterals;

using testipaketit::Svg;

// One plain colour, so that the centre pixel identifies the picture after lossy compression.
QByteArray Jpeg(QColor väri) { return testipaketit::Jpeg(32, 24, väri); }

// One control for each way of showing a picture: a stretching image control, a picture box as
// source and a second box as the destination of the stretching. The sizes are in twips.
class frmKuvat : public platform::Form {
public:
  frmKuvat() : Form(u"frmKuvat"_s), kuva(*this), ruutu(*this), kohde(*this) {
    Move(0, 0, 9000, 6000);
    kuva.Move(0, 0, 3000, 1500);
    kuva.setStretch(true);
    ruutu.Move(3000, 0, 600, 450);
    kohde.Move(4500, 0, 1200, 900);
  }
  platform::Image kuva;
  platform::PictureBox ruutu;
  platform::PictureBox kohde;
};

// The form state is reset on both sides of a test, inside the base fixture's own set-up and
// tear-down, so that no loaded form reaches the next test.
class Kuvat : public Sorvantatesti {
protected:
  void SetUp() override {
    Sorvantatesti::SetUp();
    platform::formtesting::reset();
  }
  void TearDown() override {
    platform::formtesting::reset();
    Sorvantatesti::TearDown();
  }
  // The writer of the sound packages serves here because the index has the same form. An empty
  // entry stands for a number without a picture.
  void Kirjoita_pakkaus(const QString& runko, const std::vector<QByteArray>& kuvat) const {
    const auto tavut = mSounds::Muodosta_äänipaketti(kuvat);
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(tavut);
    kansio.write(u"Kuvat/"_s + runko + u".IND"_s, tavut->ind);
    kansio.write(u"Kuvat/"_s + runko + u".PIC"_s, tavut->snd);
  }
  // The alpha byte is masked off, so that pictures with and without alpha compare alike.
  static QRgb Keskeltä(const QImage& kuva) { return kuva.pixel(kuva.width() / 2, kuva.height() / 2) & 0xFFFFFF; }
  // A difference of up to 11 per colour channel is accepted, because JPEG does not keep colours
  // exactly.
  static bool Lähellä(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) < 12 && std::abs(qGreen(a) - b.green()) < 12 && std::abs(qBlue(a) - b.blue()) < 12;
  }
};

TEST(Kuvapakkaus, kuvan_alue_indeksistä) {
  const auto indeksi = [](std::vector<std::int32_t> alut) {
    QByteArray t;
    // Copies the number in the machine's own byte order, which matches the reader on a
    // little-endian machine.
    for (std::int32_t a : alut) t.append(reinterpret_cast<const char*>(&a), 4);
    return t;
  };
  PAKKAUS::Kuvan_alue alue;
  // 1: bytes 1-9, 2: none, 3: 10 to the end (only 0 entries after it).
  const QByteArray ind = indeksi({1, 0, 10, 0, 0});
  EXPECT_EQ(PAKKAUS::Etsi_kuva(ind, 30, 1, alue), 0);
  // Start 1 is offset 0, and the next non-zero start, 10, gives 10 - 1 = 9 bytes; the 0 between
  // them is passed over.
  EXPECT_EQ(std::tie(alue.Alku, alue.Pituus), std::tuple(0, 9));
  EXPECT_EQ(PAKKAUS::Etsi_kuva(ind, 30, 2, alue), PAKKAUS::tulos::Ei_kuvaa);
  EXPECT_EQ(PAKKAUS::Etsi_kuva(ind, 30, 3, alue), 0);
  EXPECT_EQ(std::tie(alue.Alku, alue.Pituus), std::tuple(9, 21));
  // Five entries, so number 6 lies beyond the index and counts as missing, while 0 is an invalid
  // request.
  EXPECT_EQ(PAKKAUS::Etsi_kuva(ind, 30, 6, alue), PAKKAUS::tulos::Ei_kuvaa);
  EXPECT_EQ(PAKKAUS::Etsi_kuva(ind, 30, 0, alue), PAKKAUS::tulos::Muu_virhe);
  // Two equal starts leave 5 - 5 = 0 bytes between them.
  EXPECT_EQ(PAKKAUS::Etsi_kuva(indeksi({5, 5}), 30, 1, alue), PAKKAUS::tulos::Ei_tavuja);
  // A broken index that points backwards.
  EXPECT_EQ(PAKKAUS::Etsi_kuva(indeksi({9, 3}), 30, 1, alue), PAKKAUS::tulos::Ei_tavuja);
}

TEST_F(Kuvat, pakkauksen_nimet_lajin_mukaan) {
  GLOBAL::Painiketeema = 3;
  // Strips the folder, so that the expectations show the bare file name of the first pass.
  const auto nimi = [](const QString& muoto, const QString& laji, std::int16_t n) {
    return PAKKAUS::Valitse_pakkaus(muoto, laji, n, false).Data.mid(GLOBAL::Polut.Kuvasto.size());
  };
  EXPECT_EQ(nimi(u"W"_s, u"S"_s, 4), u"QorWS.PIC"_s);  // the set's package is missing
  Kirjoita_pakkaus(u"QorWS3"_s, {Svg(Qt::red)});
  // The same request as before the package was written: the choice looks at the disk on every
  // call.
  EXPECT_EQ(nimi(u"W"_s, u"S"_s, 4), u"QorWS3.PIC"_s);
  EXPECT_EQ(nimi(u"J"_s, u"V"_s, 4), u"QorSWEJV.PIC"_s);
  // Without an additional package a negative number already falls to the base package in the first
  // pass.
  EXPECT_EQ(nimi(u"W"_s, u"P"_s, -4), u"QorWP.PIC"_s);
  Kirjoita_pakkaus(u"QorWPu"_s, {Svg(Qt::red)});
  EXPECT_EQ(nimi(u"W"_s, u"P"_s, -4), u"QorWPu.PIC"_s);
  // The sign chooses the package; the lookup itself uses 4.
  EXPECT_EQ(PAKKAUS::Valitse_pakkaus(u"W"_s, u"P"_s, -4, false).Numero, 4);
}

TEST_F(Kuvat, kuva_kuvakontrolliin_ja_kuvaruutuun) {
  // Number 2 is empty, so number 3 is reached past a 0 in the index.
  Kirjoita_pakkaus(u"QorWP"_s, {Svg(Qt::blue), {}, Svg(Qt::green)});
  Kirjoita_pakkaus(u"QorJKT"_s, {Jpeg(Qt::red)});
  auto& lomake = platform::forms::Load<frmKuvat>();
  EXPECT_TRUE(IMAGES::Lataa_kuva(lomake.kuva, u"W"_s, u"P"_s, 3));
  // Drawn at the stretching control's own size.
  EXPECT_EQ(lomake.kuva.Picture().size(), lomake.kuva.pixelGeometry().size());
  EXPECT_TRUE(Lähellä(Keskeltä(lomake.kuva.Picture()), Qt::green));
  // A JPEG goes into the picture box at its own size, 32 by 24.
  EXPECT_TRUE(IMAGES::Lataa_kuva(lomake.ruutu, u"J"_s, u"KT"_s, 1));
  EXPECT_TRUE(Lähellä(Keskeltä(lomake.ruutu.Picture()), Qt::red));
  // Number 0 returns false and empties the control without a message box.
  EXPECT_FALSE(IMAGES::Lataa_kuva(lomake.kuva, u"W"_s, u"P"_s, 0));
  EXPECT_TRUE(lomake.kuva.Picture().isNull());
  // A stretching control not laid out yet gets the picture at the
  // picture's size, and its later size stretches it.
  lomake.kuva.Move(0, 0, 0, 0);
  EXPECT_TRUE(IMAGES::Lataa_kuva(lomake.kuva, u"W"_s, u"P"_s, 1));
  EXPECT_FALSE(lomake.kuva.Picture().isNull());
  EXPECT_TRUE(Lähellä(Keskeltä(lomake.kuva.Picture()), Qt::blue));
}

TEST_F(Kuvat, sarjapakkauksen_tyhjä_kohta_haetaan_peruspakkauksesta) {
  GLOBAL::Painiketeema = 3;
  // The set has number 2 in its index but no picture there, and the base package has the opposite
  // gap. Blue therefore proves that the second pass was taken.
  Kirjoita_pakkaus(u"QorWS3"_s, {Svg(Qt::red), {}});
  Kirjoita_pakkaus(u"QorWS"_s, {{}, Svg(Qt::blue)});
  Pakkauskuva kuva;
  EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"W"_s, u"S"_s, 2, kuva), 0);
  EXPECT_TRUE(Lähellä(Keskeltä(kuva.Kuvana({40, 20})), Qt::blue));
  // Number 7 is beyond both indexes, so the second pass ends in Ei_kuvaa as well.
  EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"W"_s, u"S"_s, 7, kuva), PAKKAUS::tulos::Ei_kuvaa);

  auto& lomake = platform::forms::Load<frmKuvat>();
  // The message carries format, kind, the number padded to five digits and the code of the last
  // pass.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Kuvanlatausvirhe kuvalla: WS00007 virhe 21"_s);
  EXPECT_FALSE(IMAGES::Lataa_kuva(lomake.kuva, u"W"_s, u"S"_s, 7));
}

TEST_F(Kuvat, aihekuvaa_ei_haeta_toisesta_pakkauksesta) {
  GLOBAL::Ohjelmateema = 2;
  Kirjoita_pakkaus(u"QorSWEJV"_s, {Jpeg(Qt::red), {}});
  Pakkauskuva kuva;
  // Entry 2 is empty and 9 is beyond the index; both stay missing, because kind "V" has no second
  // pass.
  EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"J"_s, u"V"_s, 2, kuva), PAKKAUS::tulos::Ei_kuvaa);
  EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"J"_s, u"V"_s, 9, kuva), PAKKAUS::tulos::Ei_kuvaa);
  // No package exists for kind "X", so its index cannot be read, and that is a different code from
  // a missing picture.
  EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"J"_s, u"X"_s, 1, kuva), PAKKAUS::tulos::Muu_virhe);
}

TEST_F(Kuvat, lisäpakkauksen_puuttuva_kuva_peruspakkauksesta) {
  Kirjoita_pakkaus(u"QorWPu"_s, {{}, {}});
  Kirjoita_pakkaus(u"QorWP"_s, {{}, Svg(Qt::blue)});
  Pakkauskuva kuva;
  // -2 looks first at number 2 of the additional package, which is empty, and then at number 2 of
  // the base package.
  EXPECT_EQ(PAKKAUS::Lue_pakkauskuva(u"W"_s, u"P"_s, -2, kuva), 0);
}

TEST_F(Kuvat, vioittunut_kuva_kysyy_ja_ohitus_vaientaa_jatkossa) {
  // Neither text decodes as a JPEG, so loading 1 or 2 ends in Kuva_ei_tullut and its three-way
  // question.
  Kirjoita_pakkaus(u"QorJT"_s, {QByteArray("ei kuva"), QByteArray("ei tämäkään")});
  auto& lomake = platform::forms::Load<frmKuvat>();
  // Retry reads the same bytes and fails again, which brings the second box; Ignore then leads to
  // the question about later errors.
  testsupport::boxes().expect(platform::msgbox::Retry, u"leikepöytä oli toisen sovelluksen käytössä"_s);
  testsupport::boxes().expect(platform::msgbox::Ignore, u"leikepöytä"_s);
  testsupport::boxes().expect(platform::msgbox::Yes, u"Ohitetaanko myös jatkossa"_s);
  EXPECT_FALSE(IMAGES::Lataa_kuva(lomake.kuva, u"J"_s, u"T"_s, 1));
  EXPECT_EQ(IMAGES::Kuvavirhetila, -1);
  // Later failures of any code are silent.
  EXPECT_FALSE(IMAGES::Lataa_kuva(lomake.kuva, u"J"_s, u"T"_s, 2));
  // Number 9 fails with Ei_kuvaa, whose plain message is skipped too once the state is -1.
  EXPECT_FALSE(IMAGES::Lataa_kuva(lomake.kuva, u"J"_s, u"T"_s, 9));
}

TEST_F(Kuvat, kieltäytyminen_ei_kysy_uudestaan_mutta_ilmoittaa) {
  Kirjoita_pakkaus(u"QorJT"_s, {QByteArray("ei kuva")});
  auto& lomake = platform::forms::Load<frmKuvat>();
  testsupport::boxes().expect(platform::msgbox::Ignore, u"leikepöytä"_s);
  testsupport::boxes().expect(platform::msgbox::No, u"Ohitetaanko"_s);
  IMAGES::Lataa_kuva(lomake.kuva, u"J"_s, u"T"_s, 1);
  // One box for the second failure: the error is reported again, but the question about later
  // errors is not repeated.
  testsupport::boxes().expect(platform::msgbox::Ignore, u"leikepöytä"_s);
  IMAGES::Lataa_kuva(lomake.kuva, u"J"_s, u"T"_s, 1);
  EXPECT_EQ(IMAGES::Kuvavirhetila, 0);
}

TEST_F(Kuvat, keskeytys_lopettaa_ohjelman) {
  Kirjoita_pakkaus(u"QorJT"_s, {QByteArray("ei kuva")});
  auto& lomake = platform::forms::Load<frmKuvat>();
  testsupport::boxes().expect(platform::msgbox::Abort, u"leikepöytä"_s);
  // Abort ends the program with code 1, which the test helper catches and returns.
  EXPECT_EQ(testsupport::exitCodeOf([&] { IMAGES::Lataa_kuva(lomake.kuva, u"J"_s, u"T"_s, 1); }), 1);
}

TEST_F(Kuvat, taustakuvat) {
  // Four theme pictures are written although the count below is 3: the draw goes by
  // Teemakuvamäärä, not by the package.
  Kirjoita_pakkaus(u"QorJT"_s, {Jpeg(Qt::red), Jpeg(Qt::red), Jpeg(Qt::red), Jpeg(Qt::red)});
  Kirjoita_pakkaus(u"QorJKT"_s, std::vector<QByteArray>(22, Jpeg(Qt::blue)));
  auto& lomake = platform::forms::Load<frmKuvat>();
  IMAGES::Kuvakontrolli kohde(lomake.kuva);
  // Red in "T" and blue in "KT" tell the kinds apart; the negative number has to reach the blue
  // one and come back as 22.
  std::int16_t numero = -22;
  IMAGES::Lataa_taustakuva(kohde, numero);
  EXPECT_EQ(numero, 22);
  EXPECT_TRUE(Lähellä(Keskeltä(lomake.kuva.Picture()), Qt::blue));
  GLOBAL::Teemakuvamäärä = 3;
  platform::vb::Randomize(3);
  for (int i = 0; i < 20; ++i) {
    // Back to 0 in each round, because the previous draw left its number here and a positive
    // number would be loaded as it is.
    numero = 0;
    IMAGES::Lataa_taustakuva(kohde, numero);
    EXPECT_GE(numero, 1);
    EXPECT_LE(numero, 3);
  }
  // 256 is the highest colour count that still empties the target.
  GLOBAL::Värimäärä = 256;
  numero = 1;
  IMAGES::Lataa_taustakuva(kohde, numero);
  EXPECT_TRUE(lomake.kuva.Picture().isNull());
}

// Records the calls in order, since the test checks their sequence and not just that they were
// made.
struct Palautealue : IMAGES::Palauteikkuna {
  std::vector<QString> tehty;
  void Tyhjennä_palautekuva() override { tehty.push_back(u"tyhjennä"_s); }
  void Näytä_palautepohja() override { tehty.push_back(u"pohja"_s); }
  void Piilota_sanakirjapainike() override { tehty.push_back(u"sanakirja"_s); }
};

// Serves as animator and as its own strip, so the loaded picture lands in `nauha`.
struct Animaattori : IMAGES::Palauteanimaattori, Kuvan_kohde {
  QImage nauha;
  bool käynnissä = false;
  Kuvan_kohde& Kuvanauha() override { return *this; }
  void Käynnistä_kello() override { käynnissä = true; }
  // The empty size is enough because the strip is a bitmap, which ignores it; a vector picture
  // would come out null.
  void Aseta_kuva(const Pakkauskuva& kuva) override { nauha = kuva.Kuvana({}); }
  void Tyhjennä_kuva() override { nauha = {}; }
};

TEST_F(Kuvat, palauteanimaatio_alkaa_oikealla_nauhalla) {
  QImage oikein(486, 360, QImage::Format_RGB32);
  oikein.fill(Qt::green);
  // Numbers 1 to 4 are empty; 5 is the red strip for a wrong answer and 6 the green one for a
  // right answer.
  Kirjoita_pakkaus(u"QorBS"_s, {{}, {}, {}, {}, platform::encodeBmp(platform::Bitmap(486, 360, Qt::red)),
                                platform::encodeBmp(platform::Bitmap(oikein))});
  Animaattori animaattori;
  IMAGES::Aseta_palauteanimaattori(&animaattori);
  Palautealue alue;
  // -1 is non-zero and therefore counts as right, which selects picture 6.
  IMAGES::Aloita_palauteanimaatio(alue, -1);
  EXPECT_EQ(IMAGES::Palautteen_laji, -1);
  EXPECT_EQ(animaattori.nauha.size(), QSize(486, 360));
  EXPECT_TRUE(Lähellä(Keskeltä(animaattori.nauha), Qt::green));
  EXPECT_TRUE(animaattori.käynnissä);
  EXPECT_EQ(alue.tehty, (std::vector<QString>{u"tyhjennä"_s, u"pohja"_s, u"sanakirja"_s}));
  // 0 selects picture 5, and the red strip replaces the green one.
  IMAGES::Aloita_palauteanimaatio(alue, 0);
  EXPECT_TRUE(Lähellä(Keskeltä(animaattori.nauha), Qt::red));
}

TEST_F(Kuvat, venytys_täyttää_kohteen) {
  auto& lomake = platform::forms::Load<frmKuvat>();
  QImage pieni(4, 3, QImage::Format_RGB32);
  pieni.fill(Qt::magenta);
  lomake.ruutu.setPicture(pieni);
  STRETCHbas::Venytä_kuva(lomake, lomake.ruutu, lomake.kohde);
  EXPECT_FALSE(lomake.ruutu.Visible());
  // The source is left in pixels (3), while the destination is back in twips (1).
  EXPECT_EQ(lomake.ruutu.ScaleMode(), 3);
  EXPECT_EQ(lomake.kohde.ScaleMode(), 1);
  const QImage tulos = lomake.kohde.Image();
  // Points near two opposite corners show that the 4 by 3 picture covers the whole destination and
  // not just its top left.
  EXPECT_TRUE(Lähellä(tulos.pixel(1, 1) & 0xFFFFFF, Qt::magenta));
  EXPECT_TRUE(Lähellä(tulos.pixel(tulos.width() - 2, tulos.height() - 2) & 0xFFFFFF, Qt::magenta));
}

}  // namespace
