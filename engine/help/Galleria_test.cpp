// The help window with the demo gap-fill page and the rule window with the
// demo face (apusivu_aukko.png and sääntöikkuna.png in the gallery), and
// what each must show: the page's texts and links, its size, scroll bar and
// bottom bar; the face, its controls at their shares of the window, the
// subtitles and the ticks.
#include "engine/help/Kytkentä.h"
#include "engine/help/pages/Sivupohja.h"
#include "engine/help/rule/frmSääntö.h"
#include "engine/help/rule/basSääntö.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/rich_texts.h"

#include "platform/forms/twips.h"
#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class Galleria : public palkkitesti::Palkkitesti {
protected:
  void TearDown() override {
    mHarjoitukset::Nollaa();
    mYleisetTolp::Nollaa();
    basSääntö::Nollaa();
    mSääntö::Nollaa();
    Palkkitesti::TearDown();
  }
  QString Paketti(const QString& lähde, const QString& nimi) {
    const auto kohdat = content::collectPackageEntries(QStringLiteral(ORVI_PELVIO3_CONTENT "/") + lähde, nullptr);
    EXPECT_TRUE(kohdat.has_value()) << lähde.toStdString();
    return testipaketit::Kirjoita(kansio, nimi, testipaketit::Paketti(kohdat.value_or(std::vector<content::PackageEntry>{})));
  }
  // Pixels of the colour (within a tolerance) in the rectangle.
  static int Värisiä(const QImage& kuva, const QRect& alue, QColor väri, int toleranssi = 0) {
    return testsupport::countPixels(kuva, alue, testsupport::nearColour(väri, toleranssi));
  }
};

TEST_F(Galleria, aukon_apusivu) {
  mAsetukset::Kansiot.Data = kansio.programPath();
  const auto pohja = content::compileRichText(QStringLiteral(ORVI_PELVIO3_CONTENT "/Data/TXpohjaAUKKO.TX.rtx"), nullptr);
  ASSERT_TRUE(pohja.has_value());
  kansio.write(u"TXpohjaAUKKO.TX"_s, *pohja);
  mMain::Paketit.PalPin = Paketti(u"Kuvat/PalPin"_s, u"PalPin.KIZ"_s);
  mYleisetTolp::Aihehakemisto = {{}, {u"3.1"_s, u"Verbin preesens"_s}};
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Aukko;
  mHarjoitukset::Nykyinen_alityyppi = 1;
  auto& t = mHarjoitukset::Aukkotehtävä;
  t.Tiedot.Numero = 1;
  t.Kohdat.Mitoita(0, 1);
  AukkokohtaTietue& k = t.Kohdat[1];
  k.Vastaukset.Mitoita(0, 2);
  k.Vastaukset[0].Teksti = u"är"_s;
  k.Vastaukset[1].Teksti = u"var"_s;
  k.Vastaukset[2] = {u"blir"_s, -1};
  k.Suomennokset.Mitoita(0, 0);
  k.Suomennokset[0] = u"olla"_s;
  k.Vihje = u"olla-verbin preesens"_s;
  k.Aukkopykälät.Mitoita(0, 1);
  k.Aukkopykälät[1] = {u"3.1"_s, QString()};
  mVxPalkkiKoodi::Alusta_painikepalkki();
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  Sivupohja::Lataa(ikkuna.TXapunäyttö, u"TXpohjaAUKKO.TX"_s);
  mApu::Täytä_aukon_apusivu(ikkuna.TXapunäyttö, 1, u"Jag "_s, u" hemma."_s);
  ikkuna.setWidth(platform::Screen::Width() * 0.6);
  mKuvaPaketti::Lataa_kuva_paketista(ikkuna.IM_TAUSTA, mMain::Paketit.PalPin, 2, QString(), mKuvaPaketti::tila::Jpeg);
  ikkuna.Show();
  platform::DoEvents();
  ikkuna.Form_Resize();
  ikkuna.NappiKello.Timer();
  platform::DoEvents();
  const QImage kuva = ikkuna.widget()->grab().toImage();
  testsupport::toGallery(kuva, u"apusivu_aukko.png"_s);

  // The page: the hint and translation, the right answer in its sentence as
  // a sound link of the sentence's clip, the further answers in the same
  // sentence (the one correct in principle in brackets), no extra hint.
  const platform::RichDocument& sivu = ikkuna.TXapunäyttö.document();
  const QString teksti = sivu.Text();
  for (const QString& rivi : {u"olla-verbin preesens"_s, u"Suomeksi: olla"_s, u"Jag är hemma."_s, u"Jag var hemma."_s,
                              u"(Jag blir hemma.)"_s})
    EXPECT_TRUE(teksti.contains(rivi)) << rivi.toStdString() << "\n" << teksti.toStdString();
  EXPECT_FALSE(teksti.contains(u"Lisävihje"_s));
  int vastauslinkit = 0;
  for (const platform::FieldInfo& kenttä : sivu.fields())
    vastauslinkit += kenttä.kind == 2 && teksti.mid(kenttä.start, kenttä.length) == u"är"_s;
  EXPECT_GE(vastauslinkit, 1);
  // The window: 0.6 of the screen's width, as high as width / 1.5, the zoom
  // 2.2 % per 100 twips of height.
  EXPECT_EQ(ikkuna.Caption(), u"Apunäyttö"_s);
  EXPECT_NEAR(ikkuna.Width(), 0.6 * platform::Screen::Width(), 15);
  EXPECT_NEAR(ikkuna.Height(), ikkuna.Width() / 1.5, 15);
  EXPECT_NEAR(ikkuna.TXapunäyttö.Zoom(), ikkuna.Height() / 100 * 2.2, 1);
  // The page longer than the window: the scroll bar at the right edge, the
  // text beside it, both above the bottom bar.
  const int leveys = kuva.width(), palkki = kuva.height() - 53;
  EXPECT_TRUE(ikkuna.VScroll1.Visible());
  const QRect vieritin = ikkuna.VScroll1.pixelGeometry(), sivualue = ikkuna.TXapunäyttö.pixelGeometry();
  EXPECT_EQ(vieritin.right(), leveys - 1);
  EXPECT_EQ(sivualue.right() + 1, vieritin.left());
  EXPECT_LE(sivualue.bottom(), palkki);
  EXPECT_GT(Värisiä(kuva, sivualue, Qt::black, 100), 200);
  // The background picture over the whole window above the bar.
  EXPECT_EQ(ikkuna.IM_TAUSTA.pixelGeometry(), QRect(0, 0, leveys, palkki));
  // The bar of the test skin: its ends, the close button's face at x 15,
  // 5 pixels below the bar's top, the background tiles after it.
  using palkkitesti::Väri;
  using palkkitesti::Palkkikuva;
  EXPECT_EQ(kuva.pixelColor(5, palkki + 26), Väri(Palkkikuva, Palkin_alueet::Vasen_pää));
  EXPECT_EQ(ikkuna.im_poistu.pixelGeometry().topLeft(), QPoint(15, palkki + 5));
  EXPECT_EQ(kuva.pixelColor(15 + 2, palkki + 26), Väri(Palkkikuva, Palkin_alueet::Painike));
  EXPECT_EQ(kuva.pixelColor(15 + 57 + 2, palkki + 26), Väri(Palkkikuva, Palkin_alueet::Tausta));
  EXPECT_EQ(kuva.pixelColor(leveys - 15 + 5, palkki + 26), Väri(Palkkikuva, Palkin_alueet::Oikea_pää));
}

TEST_F(Galleria, sääntöikkuna) {
  mAsetukset::Kansiot.Kuvat = kansio.programPath();
  QFile::copy(QStringLiteral(ORVI_PELVIO3_CONTENT "/Kuvat/vdrg.fpd"), kansio.file(u"vdrg.fpd"_s));
  mMain::Paketit.Sääntö = Paketti(u"Kuvat/Saanto"_s, u"Sääntö.KIZ"_s);
  // No rule media here: the load asks for the disc and the pupil cancels.
  testsupport::boxes().expect(platform::msgbox::Cancel, u"Aseta CD-levy asemaan."_s);
  frmSääntö& ikkuna = platform::forms::Load<frmSääntö>();
  ikkuna.HaeVideolaitekuvat();
  ikkuna.Lbl_Vieras.setCaption(u"I dag är jag hemma."_s);
  ikkuna.Lbl_VierasVarjo.setCaption(u"I dag är jag hemma."_s);
  ikkuna.Lbl_Suomennos.setCaption(u"Tänään olen kotona."_s);
  ikkuna.Lbl_SuomennosVarjo.setCaption(u"Tänään olen kotona."_s);
  ikkuna.Show();
  platform::DoEvents();
  const QImage kuva = ikkuna.widget()->grab().toImage();
  testsupport::toGallery(kuva, u"sääntöikkuna.png"_s);

  // On a screen at most 600 pixels high the window is 0.8 of its height
  // with the design's proportions (8700 x 9600) and smaller subtitles;
  // on a taller one it keeps its design size and subtitles of 11 points.
  const bool matala = platform::Screen::HeightPixels() <= 600;
  const double korkeus = matala ? 0.8 * platform::Screen::Height() : 9600;
  EXPECT_NEAR(ikkuna.ScaleHeight(), korkeus, 15);
  EXPECT_NEAR(ikkuna.ScaleWidth(), korkeus * 8700 / 9600, 15);
  EXPECT_DOUBLE_EQ(ikkuna.Lbl_Vieras.Font().Size, matala ? 11.25 * 0.6 : 11);
  // The controls at their shares of the window; each shadow 12 twips right
  // of and below its label.
  const double SW = ikkuna.ScaleWidth(), SH = ikkuna.ScaleHeight();
  struct Paikka {
    const platform::Visual* ohjain;
    double vasen, ylä;
    const char* nimi;
  };
  for (const Paikka& p : {Paikka{&ikkuna.Lbl_Play, 0.0551, 0.48, "Lbl_Play"}, Paikka{&ikkuna.Lbl_Sulje, 0.888, 0.135, "Lbl_Sulje"},
                          Paikka{&ikkuna.Lbl_ScrollPohja, 0.21, 0.503, "Lbl_ScrollPohja"},
                          Paikka{&ikkuna.Lbl_Vieras, 0.26, 0.575, "Lbl_Vieras"},
                          Paikka{&ikkuna.Lbl_Suomennos, 0.26, 0.7, "Lbl_Suomennos"},
                          Paikka{&ikkuna.Lbl_TaustameluRasti, 0.468, 0.85, "Lbl_TaustameluRasti"}}) {
    const QRect r = p.ohjain->pixelGeometry();
    EXPECT_NEAR(r.left(), platform::pixelsFromTwipsX(p.vasen * SW), 1) << p.nimi;
    EXPECT_NEAR(r.top(), platform::pixelsFromTwipsY(p.ylä * SH), 1) << p.nimi;
  }
  EXPECT_EQ(ikkuna.Lbl_VierasVarjo.Left(), ikkuna.Lbl_Vieras.Left() + 12);
  EXPECT_EQ(ikkuna.Lbl_VierasVarjo.Top(), ikkuna.Lbl_Vieras.Top() + 12);
  // The visible face is the normal face picture, where no control covers it.
  const QImage kasvot = ikkuna.Pic_VideoLaite(0).Image();
  ASSERT_FALSE(kasvot.isNull());
  for (const QPoint kohta : {QPoint(kuva.width() / 20, kuva.height() * 3 / 10), QPoint(kuva.width() / 2, kuva.height() * 97 / 100)})
    EXPECT_EQ(kuva.pixelColor(kohta), kasvot.pixelColor(kohta)) << kohta.x() << ", " << kohta.y();
  // The subtitle lines in yellow over their black shadows.
  for (const platform::Label* rivi : {&ikkuna.Lbl_Vieras, &ikkuna.Lbl_Suomennos}) {
    const QRect r = rivi->pixelGeometry().adjusted(0, 0, 2, 2);
    EXPECT_GT(Värisiä(kuva, r, QColor(255, 255, 0), 40), 20);
    EXPECT_GT(Värisiä(kuva, r, Qt::black, 40), 20);
  }
  // The first opening in a run: both subtitle ticks (green 0, 192, 0) and
  // both sound ticks (green 0, 255, 0) show their "X".
  for (const platform::Label* rasti : {&ikkuna.Lbl_VierasNäkyy, &ikkuna.Lbl_SuomennosNäkyy})
    EXPECT_GT(Värisiä(kuva, rasti->pixelGeometry(), QColor(0, 192, 0), 40), 5);
  for (const platform::Label* rasti : {&ikkuna.Lbl_TaustameluRasti, &ikkuna.Lbl_ÄäniraitaRasti})
    EXPECT_GT(Värisiä(kuva, rasti->pixelGeometry(), QColor(0, 255, 0), 40), 5);
}

}  // namespace
