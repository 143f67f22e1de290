// The help windows as the rest of the program reaches them: the exercise
// windows' help data turned into the page, the page shown modally over the
// exercise with the flag set, the data cleared afterwards; the screen help;
// the end feedback's window.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/gapfill/run/Aukon_palvelut.h"
#include "engine/help/Kytkentä.h"
#include "engine/help/windows/frmApu.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/Palauteikkuna.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "platform/cipher/textcipher.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

namespace ht = Harjoitustyyppi;

// Drives the help windows through the same service points the exercise windows and the toolbar
// call. SetUp writes a small picture package and wires the services. Showing a window blocks the
// caller, so a test first queues its checks with Sulje_näytettäessä, then makes the call; the
// queued step reads the window while it is open and unloads it, which lets the call return. Values
// are therefore copied out in the callback and compared afterwards, together with the flag
// Apuikkuna_auki, which must be down again.
class Kytkentä : public palkkitesti::Palkkitesti {
protected:
  void SetUp() override {
    Palkkitesti::SetUp();
    mAsetukset::Kansiot.Data = kansio.programPath();
    mYleisetTolp::Aihehakemisto = {{}, {u"3.1"_s, u"Verbin preesens"_s}};
    std::vector<content::PackageEntry> kuvat;
    for (int i = 1; i <= 5; ++i) kuvat.push_back({u"p\\%1.jpg"_s.arg(i), testipaketit::Jpeg(8, 8, Qt::white)});
    mMain::Paketit.PalPin = testipaketit::Kirjoita(kansio, u"PalPin.KIZ"_s, testipaketit::Paketti(kuvat));
    mApu::Kytke_palvelut();
  }
  void TearDown() override {
    // The service points and the help state are global, so what SetUp filled would otherwise carry
    // over into later tests.
    Harjoitusikkunan_palvelut::Nollaa();
    Aukon_palvelut::Nollaa();
    mPisteytys::Lataa_palauteikkuna = nullptr;
    mYleisetTolp::Nollaa();
    mApu::Nollaa();
    Palkkitesti::TearDown();
  }
  // What the window showed, read while it is open; then it closes as the
  // close button closes it.
  template <class F>
  void Sulje_näytettäessä(std::function<void(F&)> lue) {
    // Steps before the show may let events through; the window is read once
    // its modal show runs.
    QTimer::singleShot(0, [this, lue] {
      F* ikkuna = platform::forms::Loaded<F>();
      if (!ikkuna || !ikkuna->isModalRunning()) {
        // Not open yet: the step queues itself again, and lue is captured by value because this
        // function has long returned by the time the timer fires.
        Sulje_näytettäessä<F>(lue);
        return;
      }
      EXPECT_TRUE(mYleisetTolp::Apuikkuna_auki);
      lue(*ikkuna);
      // Ends the modal show; without it the call under test would not return.
      platform::forms::Unload(*ikkuna);
    });
  }
};

TEST_F(Kytkentä, yhdistelyn_apusivu_näytetään_ja_tiedot_tyhjennetään) {
  kansio.write(u"TXpohjaYHDISTELY.TX"_s,
               platform::encipherText(u"<orvitext version=\"1\"><p>&lt;OIKEA RATKAISU&gt;</p>"
                                      "<p>&lt;SUOMENNOS&gt;</p><p>&lt;TARMELOPYKÄLÄ&gt;</p></orvitext>"_s));
  mHarjoitukset::Nykyinen_tyyppi = ht::Yhdistely;
  Apusivun_tiedot tiedot;
  tiedot.Ratkaisu = u"Han äter."_s;
  tiedot.Ratkaisun_ääni = 5;
  tiedot.Suomennos = u"Hän syö."_s;
  tiedot.Kohdan_aihelista = {u"3.1"_s};
  // The list already begins with the empty entry 0, so Aseta_synonyymit takes it as it is and adds
  // nothing in front.
  tiedot.Vaihtoehdot = {QString()};
  QString näytetty;
  Sulje_näytettäessä<frmApu>([&](frmApu& ikkuna) { näytetty = ikkuna.TXapunäyttö.document().Text(); });
  Harjoitusikkunan_palvelut::Näytä_apusivu(tiedot);
  // The reference 3.1 is shown by its title from Aihehakemisto, followed by § 1.
  EXPECT_EQ(näytetty, u"Han äter.\nHän syö.\nVerbin preesens § 1"_s);
  EXPECT_FALSE(mYleisetTolp::Apuikkuna_auki);
  // Closing must leave a record equal to a fresh one, so that no data reaches the next page.
  EXPECT_EQ(mApu::Apusivutiedot, ApusivuTietue{});
}

TEST_F(Kytkentä, toinen_apuikkuna_ei_aukea_ensimmäisen_ollessa_auki) {
  // The flag alone stands for an open window. No closing step is queued, so a window opened by
  // mistake would stay modal and hold up the test.
  mYleisetTolp::Apuikkuna_auki = true;
  Harjoitusikkunan_palvelut::Näytä_apusivu(Apusivun_tiedot{});
  Palkin_palvelut::Näytä_näytön_ohje();
  Aukon_palvelut::Näytä_aukon_apusivu(1, QString(), QString(), QString());
  EXPECT_EQ(platform::forms::Loaded<frmApu>(), nullptr);
  EXPECT_EQ(platform::forms::Loaded<frmPalaute>(), nullptr);
}

TEST_F(Kytkentä, näytön_ohje_palautteen_ikkunassa) {
  mViestit::Viestitaulu.clear();
  // Fills indexes 0 to 140, so that the message at 131 can be set by its index.
  for (int i = 0; i <= 140; ++i) mViestit::Viestitaulu << QString();
  // Each # in the message comes out as a space in the text shown.
  mViestit::Viestitaulu[131] = u"Kuuntele#ja#kirjoita."_s;
  mHarjoitukset::Nykyinen_tyyppi = ht::Kuuntelu;
  QString otsikko, teksti;
  // Starts as true, so the last check fails if the callback never ran.
  bool palaute_näkyy = true;
  Sulje_näytettäessä<frmPalaute>([&](frmPalaute& ikkuna) {
    otsikko = ikkuna.Caption();
    teksti = ikkuna.TXohje_.document().Text();
    palaute_näkyy = ikkuna.TXpalaute_.Visible();
  });
  Palkin_palvelut::Näytä_näytön_ohje();
  EXPECT_EQ(otsikko, u"Näytön ohje"_s);
  EXPECT_EQ(teksti, u"Kuuntele ja kirjoita."_s);
  EXPECT_FALSE(palaute_näkyy);
  EXPECT_FALSE(mYleisetTolp::Apuikkuna_auki);
}

TEST_F(Kytkentä, näytön_ohjeen_pitkä_sana_pienentää_fonttia) {
  mViestit::Viestitaulu.clear();
  for (int i = 0; i <= 70; ++i) mViestit::Viestitaulu << QString();
  mViestit::Viestitaulu[69] = u"Valitse harjoitus Harjoitusvalikkoharjoitusvalikkoharjoitusvalikko alta."_s;
  // With type 0 the screen help is taken from message 69 instead of the listening exercise's 131.
  mHarjoitukset::Nykyinen_tyyppi = 0;
  double koko = 0;
  Sulje_näytettäessä<frmPalaute>([&](frmPalaute& ikkuna) {
    koko = ikkuna.TXohje_.document().charFormat(0, 1).fontSize.value_or(0);
    // Label1 serves as the ruler: its caption is left as the window set it, and its width is
    // measured at the font size the page really uses, with 50 twips to spare.
    ikkuna.Label1.setFontSize(koko);
    EXPECT_LE(ikkuna.Label1.Width() + 50, ikkuna.TXohje_.Width());
  });
  Palkin_palvelut::Näytä_näytön_ohje();
  EXPECT_GT(koko, 0);
  // The long word must have brought the size below 40; the check above it catches a size that was
  // never read.
  EXPECT_LT(koko, 40);
}

TEST_F(Kytkentä, näytön_ohje_rivittyy_ruudun_levyisenä) {
  mViestit::Viestitaulu.clear();
  for (int i = 0; i <= 70; ++i) mViestit::Viestitaulu << QString();
  mViestit::Viestitaulu[69] = u"Valitse valikosta harjoitus ja aloita se. Painikepalkin painikkeilla avaat "
                              "sanakirjan, kieliopin, edistymisraportin ja asetukset."_s;
  mHarjoitukset::Nykyinen_tyyppi = 0;
  Sulje_näytettäessä<frmPalaute>([&](frmPalaute& ikkuna) {
    const platform::PageLayout sivu = ikkuna.TXohje_.document().pageLayout();
    // The lines end inside the pane, and the longest word fits a line.
    EXPECT_LE(sivu.width, ikkuna.TXohje_.Width());
    // The longest word of the message, measured at the page's own font size against the page width
    // less both margins.
    ikkuna.Label1.setCaption(u"edistymisraportin"_s);
    ikkuna.Label1.setFontSize(ikkuna.TXohje_.document().charFormat(0, 1).fontSize.value_or(0));
    EXPECT_LE(ikkuna.Label1.Width(), sivu.width - sivu.left - sivu.right);
  });
  Palkin_palvelut::Näytä_näytön_ohje();
}

TEST_F(Kytkentä, apusivun_kuva_sivulle) {
  kansio.write(u"TXpohjaSANELU.TX"_s,
               platform::encipherText(u"<orvitext version=\"1\"><p>&lt;OIKEA RATKAISU&gt;</p></orvitext>"_s));
  // The picture is found by the number its name begins with: 0001 answers to Kuvanumero 1 below.
  mMain::Paketit.PW = testipaketit::Kirjoita(
      kansio, u"PW.KIZ"_s, testipaketit::Paketti({{u"0001 hus.jpg"_s, testipaketit::Jpeg(16, 16, Qt::green)}}));
  mHarjoitukset::Nykyinen_tyyppi = ht::Kuuntelu;
  Apusivun_tiedot tiedot;
  tiedot.Ratkaisu = u"Ett hus."_s;
  tiedot.Kuvanumero = 1;
  std::size_t kuvia = 0;
  Sulje_näytettäessä<frmApu>([&](frmApu& ikkuna) { kuvia = ikkuna.TXapunäyttö.document().pictures().size(); });
  Harjoitusikkunan_palvelut::Näytä_apusivu(tiedot);
  EXPECT_EQ(kuvia, 1u);
}

TEST_F(Kytkentä, loppupalaute_saa_palautteen_ikkunan) {
  // Checked first, since the next line calls through the service point and needs it filled.
  ASSERT_TRUE(mPisteytys::Lataa_palauteikkuna);
  Palauteikkuna& ikkuna = mPisteytys::Lataa_palauteikkuna();
  EXPECT_EQ(ikkuna.Lomake().Name(), u"frmPalaute"_s);
  EXPECT_EQ(ikkuna.TXpalaute().Name(), u"TXpalaute"_s);
}

// The handler runs the page inside Ohita_virhe, so the exercise goes on after an error; the flag
// must still come down, or later help windows would be refused.
TEST_F(Kytkentä, aukon_apusivu_virheen_jälkeenkin_palauttaa_tilan) {
  mHarjoitukset::Nykyinen_tyyppi = ht::Aukko;
  // No template and no such item: an empty page opens and closes.
  Sulje_näytettäessä<frmApu>([](frmApu&) {});
  Aukon_palvelut::Näytä_aukon_apusivu(3, QString(), u"a"_s, u"b"_s);
  EXPECT_FALSE(mYleisetTolp::Apuikkuna_auki);
}

}  // namespace
