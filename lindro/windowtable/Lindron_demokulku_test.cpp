// Lindro on its demo data with its real exercise windows and its own
// wiring, as a new pupil uses it: one exercise of every type opens from its
// button on the section board in the window of its type, with its data and
// clips found (an unexpected message box fails the test); a wrong and a
// right answer are given, its help page opens with text, and the back
// button stores the result, which the board then shows on the button.
#include "lindro/windowtable/Lindron_harjoitusikkunat.h"
#include "lindro/windowtable/Lindron_demokulkutesti.h"
#include "lindro/windowtable/Lindron_vastaukset.h"

#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/compare/matching/window/frmYhdistely.h"
#include "engine/crossword/Piilosanan_sijoittelu.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/frmIsoristikko.h"
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/run/basAukko_tilat.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/help/windows/frmApu.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/scoring/windows/mPisteytys_loppupalaute.h"
#include "engine/shell/mSounds_alusta.h"
#include "lindro/course/Kurssivalikko.h"
#include "lindro/course/Lindrokulkutesti.h"
#include "lindro/dialogue/mDialogi.h"
#include "lindro/dialogue/window/frmDialogi.h"
#include "lindro/dictation/mSanelu.h"
#include "lindro/dictation/window/frmSanelu.h"
#include "lindro/games/mNopeuspeli.h"
#include "lindro/games/mPiilosana.h"
#include "lindro/games/window/frmIsokuva.h"
#include "lindro/games/window/frmNopeuspeli.h"
#include "lindro/games/window/frmPiilosana.h"
#include "lindro/listening/mKummankuulet.h"
#include "lindro/listening/window/FrmYmmärtäminen.h"
#include "lindro/listening/window/Frmkummankuulet.h"
#include "lindro/pictureword/mKuvasana.h"
#include "lindro/pictureword/window/frmKuvasana.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/qttextmeasurer.h"
#include "platform/forms/twips.h"
#include "platform/sound/recordingoutput.h"
#include "platform/testsupport/modalwindows.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace {

using namespace Qt::StringLiterals;
using namespace lindron_vastaukset;

class Lindron_harjoitukset : public Lindron_demokulku, public testing::WithParamInterface<Lindron_harjoitus> {
protected:
  // How the pupil leaves the exercise: its back button.
  virtual void Poistu(platform::Form& lomake) { dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa(); }
  void Vastaukset_tallentuvat_ja_näkyvät_jaksossa();
};

// A close from the desktop (the title bar's X, Alt+F4) leaves an exercise
// as its back button does: the run ends and is stored.
class Lindron_harjoitukset_työpöydältä : public Lindron_harjoitukset {
protected:
  void Poistu(platform::Form& lomake) override { lomake.widget()->close(); }
};

TEST_P(Lindron_harjoitukset, vastaukset_tallentuvat_ja_näkyvät_jaksossa) { Vastaukset_tallentuvat_ja_näkyvät_jaksossa(); }
TEST_P(Lindron_harjoitukset_työpöydältä, vastaukset_tallentuvat_ja_näkyvät_jaksossa) {
  Vastaukset_tallentuvat_ja_näkyvät_jaksossa();
}

void Lindron_harjoitukset::Vastaukset_tallentuvat_ja_näkyvät_jaksossa() {
  const Lindron_harjoitus h = GetParam();
  Lindro::frmPäävalikko* valikko = Avaa_jakso(h.jakso);
  ASSERT_NE(valikko, nullptr);
  const std::int16_t numero = Kurssivalikko::Harjoitusnumero(1, h.jakso, h.nappi);
  ASSERT_GT(numero, 0);
  EXPECT_NE(valikko->Nappi(h.nappi).FrameColor(), 0xC000);

  // The end feedback is read and closed; the help page's text is noted.
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  QString ohje;
  testsupport::ModalAnswerer apu([] { return platform::forms::Loaded<frmApu>(); }, [&ohje](platform::Form& f) {
    ohje = dynamic_cast<frmApu&>(f).TXapunäyttö.document().Text();
    platform::forms::Unload(f);
  });
  QString avautui;
  std::int16_t käynnissä = 0;
  Kun_ikkuna_on_auki([&](platform::Form& lomake) {
    avautui = lomake.Name();
    käynnissä = mHarjoitukset::Nykyinen_harjoitus;
    // A desktop that shrinks the window is refused: its bars stay whole.
    const QSize koko = lomake.widget()->size();
    lomake.widget()->resize(koko / 2);
    EXPECT_EQ(lomake.widget()->size(), koko) << h.ikkuna;
    // The board's button gave up the mouse when it opened the window: the
    // pupil's clicks reach the exercise.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    if (avautui == QString::fromUtf8(h.ikkuna)) h.vastaa(lomake);
    // The clips queued meanwhile play, and the toolbar's listening (the
    // gap-fill's is a menu of its own).
    äänet.kello.advance(2000);
    if (!dynamic_cast<FrmAukko*>(&lomake)) dynamic_cast<Palkki_ikkuna&>(lomake).ppKuuntelu();
    äänet.kello.advance(2000);
    dynamic_cast<Palkki_ikkuna&>(lomake).ppApunäyttö();
    platform::DoEvents();
    Poistu(lomake);
  });
  Vapauta(valikko->Nappi(h.nappi));
  platform::forms::collectUnloaded();

  EXPECT_EQ(avautui, QString::fromUtf8(h.ikkuna));
  EXPECT_EQ(käynnissä, numero);
  EXPECT_FALSE(mVxPalkkiKutsut::Harjoitus_käynnissä);
  EXPECT_EQ(mValikkoMain::Valikkotila, 2);
  // Its clips come from the demo's clip files.
  bool leike = false;
  for (const auto& soitettu : äänet.nielu.started()) leike |= soitettu.source.contains(u"Aanet"_s, Qt::CaseInsensitive);
  EXPECT_TRUE(leike);
  // Help with text, not markup.
  if (h.apusivu) {
    EXPECT_EQ(apu.answered(), 1);
    EXPECT_FALSE(ohje.trimmed().isEmpty());
    EXPECT_FALSE(ohje.contains(u'<')) << ohje.toStdString();
  }
  // The result is stored and the board shows it on the button.
  EXPECT_GE(palaute.answered(), 1);
  const auto& tulokset = mYleisetTolp::Oppilastulokset;
  ASSERT_LT(std::size_t(numero), tulokset.Harjoitustulokset.size());
  EXPECT_EQ(tulokset.Suorituskerrat[std::size_t(numero)], 1);
  EXPECT_GT(tulokset.Harjoitustulokset[std::size_t(numero)], 0);
  EXPECT_EQ(valikko->Nappi(h.nappi).FrameColor(), 0xC000);
  EXPECT_TRUE(valikko->Nappi(h.nappi).ProgressBarVisible());
  EXPECT_GT(valikko->Nappi(h.nappi).ProgressBarValue(), 0);
}

const Lindron_harjoitus Lindron_demoharjoitukset[] = {
    {1, 1, "frmSanelu", Sanelu},           {1, 2, "FrmAukko", Aukot},       {1, 3, "FrmAukko", Aukot},
    {1, 14, "FrmAukko", Aukot},            {1, 5, "frmYhdistely", Yhdistely}, {1, 6, "FrmYmmärtäminen", Ymmärtäminen},
    {1, 7, "FrmAukko", Aukot},             {1, 9, "frmIsoristikko", Ristikko}, {1, 10, "frmSanelu", Sanelu},
    {1, 11, "frmKuvasana", Kuvasana},      {1, 17, "FrmAukko", Aukot},      {2, 2, "frmDialogi", Dialogi},
    {2, 5, "Frmkummankuulet", Kumpi},      {2, 6, "frmIsokuva", Isokuva},   {2, 11, "frmPiilosana", Piilosana}};
std::string Harjoituksen_nimi(const testing::TestParamInfo<Lindron_harjoitus>& i) { return Harjoituksen_tunnus(i.param); }

INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_harjoitukset, testing::ValuesIn(Lindron_demoharjoitukset), Harjoituksen_nimi);
INSTANTIATE_TEST_SUITE_P(Lindro, Lindron_harjoitukset_työpöydältä, testing::ValuesIn(Lindron_ikkunoiden_harjoitukset),
                         Harjoituksen_nimi);

// What the screen help showed: its text, the text's size and height and
// the pane's room (its height less its top, as the fit measures it).
struct Näytetty_ohje {
  QString teksti;
  double koko = 0, korkeus = 0, tila = 0;
  int tummia = 0;  // dark pixels of the pane as drawn
  QString katkennut;  // a word the lines split, if any
  // Notes the first screen help shown and closes every feedback window.
  testsupport::ModalAnswerer vastaaja{[] { return platform::forms::Loaded<frmPalaute>(); },
                                      [this](platform::Form& lomake) {
                                        auto& ohje = dynamic_cast<platform::RichTextControl&>(
                                            dynamic_cast<frmPalaute&>(lomake).TXohje());
                                        if (ohje.Visible() && teksti.isEmpty()) {
                                          const platform::RichDocument& d = ohje.document();
                                          teksti = d.Text();
                                          koko = d.charFormat(0, d.length()).fontSize.value_or(ohje.Font().Size);
                                          korkeus = d.textHeight();
                                          tila = ohje.Height() - ohje.Top();
                                          for (int i = 1; i < teksti.size(); ++i)
                                            if (teksti[i - 1].isLetter() && teksti[i].isLetter() &&
                                                d.lineOf(i) != d.lineOf(i - 1) && katkennut.isEmpty())
                                              katkennut = teksti.mid(std::max(0, i - 12), 24);
                                          platform::DoEvents();
                                          const QImage kuva = ohje.widget()->grab().toImage();
                                          for (int y = 0; y < kuva.height(); ++y)
                                            for (int x = 0; x < kuva.width(); ++x)
                                              tummia += qGray(kuva.pixel(x, y)) < 128;
                                        }
                                        platform::forms::Unload(lomake);
                                      }};
  void Tarkista(const QString& alku) const {
    EXPECT_TRUE(teksti.startsWith(alku)) << teksti.toStdString();
    EXPECT_GE(koko, 12) << korkeus << " / " << tila;
    EXPECT_LE(korkeus, tila);
    EXPECT_GT(tummia, 100);
    EXPECT_EQ(katkennut, QString()) << "a word split over two lines";
  }
};

// The screen help of the section board from the toolbar, and the one that
// shows over an exercise at its first activation, hold their whole text at a
// readable size that fits the pane, no word split over two lines (also run
// on a screen wide enough that the pane is wider than its page).
TEST_F(Lindron_demokulku, näytön_ohje_sovittuu_ruutuun) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  {
    Näytetty_ohje ohje;
    // The board is the active window when the pupil presses the toolbar.
    platform::forms::setActiveForm(valikko);
    mVxPalkkiKutsut::Näytä_näytön_ohje();
    ohje.Tarkista(u"Jakson 20 harjoitusta"_s);
  }
  Näytetty_ohje ohje;
  Kun_ikkuna_on_auki([](platform::Form& lomake) { dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa(); });
  Vapauta(valikko->Nappi(1));
  platform::forms::collectUnloaded();
  ohje.Tarkista(u"Kuuntele sana"_s);
}

// A short help whose long word decides the size: the word stays whole.
// Measured with the fonts the pane lays its lines out with, as the program
// measures.
TEST_F(Lindron_demokulku, näytön_ohje_pitää_pitkän_sanan_kokonaisena) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  const platform::QtTextMeasurer fontit;
  platform::setTextMeasurer(&fontit);
  struct Palautus {
    ~Palautus() { platform::setTextMeasurer(nullptr); }
  } palautus;
  const QString ennen = mViestit::Viestitaulu.value(80);
  mViestit::Viestitaulu[80] = u"Paina kuuntelupainikkeesta."_s;
  Näytetty_ohje ohje;
  platform::forms::setActiveForm(valikko);
  mVxPalkkiKutsut::Näytä_näytön_ohje();
  mViestit::Viestitaulu[80] = ennen;
  ohje.Tarkista(u"Paina"_s);
}

// The crossword opens between its caption bar at the top and its button bar
// at the bottom, its grid and clue frames below the caption.
TEST_F(Lindron_demokulku, ristikko_avautuu_palkkien_väliin) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  bool avautui = false;
  Kun_ikkuna_on_auki([&avautui](platform::Form& lomake) {
    auto* f = dynamic_cast<frmIsoristikko*>(&lomake);
    if (f) {
      avautui = true;
      const int W = platform::Screen::WidthPixels(), H = platform::Screen::HeightPixels();
      const QRect otsikko = f->picCaptionBar.widget()->geometry(), palkki = f->picPalkki.widget()->geometry();
      EXPECT_TRUE(f->picCaptionBar.widget()->isVisible());
      EXPECT_TRUE(f->picPalkki.widget()->isVisible());
      EXPECT_EQ(otsikko.top(), 0);
      EXPECT_GT(otsikko.height(), 10);
      EXPECT_EQ(otsikko.width(), W);
      EXPECT_GT(palkki.height(), 10);
      EXPECT_EQ(palkki.bottom(), H - 1);
      for (QWidget* osa : {f->pohja.widget(), f->Kuvakehyspohja(0).widget(), f->Kuvakehyspohja(1).widget()}) {
        EXPECT_GT(osa->geometry().top(), otsikko.bottom()) << osa->objectName().toStdString();
        EXPECT_LT(osa->geometry().top(), palkki.top());
      }
    }
    dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
  });
  Vapauta(valikko->Nappi(9));
  platform::forms::collectUnloaded();
  EXPECT_TRUE(avautui);
}

// A transformation shows each sentence in front of its empty gap.
TEST_F(Lindron_demokulku, muunnos_näyttää_lauseet_aukkojen_edessä) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  testsupport::ModalAnswerer palaute([] { return platform::forms::Loaded<frmPalaute>(); },
                                     [](platform::Form& f) { platform::forms::Unload(f); });
  QString teksti;
  Kun_ikkuna_on_auki([&teksti](platform::Form& lomake) {
    if (auto* f = dynamic_cast<FrmAukko*>(&lomake)) teksti = f->TXa.document().Text();
    dynamic_cast<Palkki_ikkuna&>(lomake).ppPalaa();
  });
  Vapauta(valikko->Nappi(7));
  platform::forms::collectUnloaded();
  for (const QString& lause : {u"Jag har läst boken."_s, u"Vi har ätit när de kom."_s, u"Hon har skrivit ett brev."_s})
    EXPECT_TRUE(teksti.contains(lause)) << teksti.toStdString();
}

// The figure on the section picture is drawn at the size it is shown at,
// not as a few pixels stretched into a blur.
TEST_F(Lindron_demokulku, jakson_hahmo_piirretään_näytettävään_kokoonsa) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  platform::Image& hahmo = *valikko->imPuuEsine[4];
  ASSERT_TRUE(hahmo.Visible());
  const QImage kuva = hahmo.Picture();
  const int leveys = int(std::lround(platform::toPixels(hahmo.Width(), hahmo.Container().childScaleMode(), true)));
  ASSERT_GT(leveys, 10);
  EXPECT_NEAR(kuva.width(), leveys, 1);
}

// The speed game opens from the board once the section's exercises are
// done: the lit tiles pressed back in order score, a word translated wrong
// ends the game, and the score enters the best list.
TEST_F(Lindron_demokulku, nopeuspeli_avautuu_tehdyn_jakson_taululta) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  const std::int16_t jakso = Tee_jakso(*valikko, 1, 3);
  ASSERT_GE(jakso, 1);
  ASSERT_TRUE(valikko->nBox[2]->Visible());

  int pisteet = -1, sanoja = 0;
  testsupport::whenModalOpen([] { return platform::forms::Loaded<lindro::frmNopeuspeli>(); },
                             [&](platform::Form& lomake) {
                               auto& f = dynamic_cast<lindro::frmNopeuspeli&>(lomake);
                               sanoja = int(f.Sanalista.size());
                               // The caption bar shows only its back item.
                               const auto& otsikko = mVxPalkkiKoodi::Painiketaulu.Otsikkokohdat;
                               EXPECT_EQ(otsikko[1].Tila, Painiketila::Pois);
                               EXPECT_EQ(otsikko[2].Tila, Painiketila::Pois);
                               // The game stands on its background picture.
                               const QImage tausta = f.picTausta.Image();
                               ASSERT_FALSE(tausta.isNull());
                               EXPECT_NE(QColor(tausta.pixel(2, 2)), QColor(0xE0, 0xE0, 0xE0));
                               Pelaa_kierros(f);
                               pisteet = f.Peli.Pistesumma;
                               // A press ahead of the lit tiles: a word to translate.
                               f.PicNappi_MouseDown(0);
                               f.tbEngSana(0).setText(u"fel"_s);
                               testsupport::boxes().expect(platform::msgbox::Ok, u"Game Over"_s);
                               int enter = 13;
                               // The game's end closes the window.
                               f.tbEngSana_KeyPress(0, enter);
                             });
  int b = 1, s = 0;
  float x = 10, y = 10;
  valikko->nBox[2]->MouseReleased(b, s, x, y);
  platform::forms::collectUnloaded();

  EXPECT_GT(sanoja, 0);
  EXPECT_EQ(pisteet, 3);
  EXPECT_EQ(mNopeuspeli::Nopeuspelin_parhaat[1].Pisteet, 3);
  EXPECT_EQ(mYleisetTolp::Pelikerrat[std::size_t(jakso)], 2);
  EXPECT_EQ(mValikkoMain::Valikkotila, 2);
}

}  // namespace

namespace {

// With the info burst and speed game buttons under it, the section's info
// still shows all twenty exercises in its box.
TEST_F(Lindron_demokulku, jaksoinfo_mahtuu_painikkeiden_yläpuolelle) {
  Lindro::frmPäävalikko* valikko = Avaa_jakso(1);
  ASSERT_NE(valikko, nullptr);
  Tee_jakso(*valikko, 1, 1);
  ASSERT_TRUE(valikko->nBox[1]->Visible());
  platform::RichTextControl& laatikko = valikko->rtTietoisku;
  const QString teksti = laatikko.document().Text();
  const QString viimeinen = Kurssivalikko::Kurssin_kohta(1, 1, 20).Otsikko;
  const int kohta = int(teksti.lastIndexOf(viimeinen));
  ASSERT_GT(kohta, 0) << teksti.toStdString();
  const QRectF paikka = laatikko.PlaceOf(kohta + int(viimeinen.size()) - 1);
  EXPECT_LE(paikka.bottom(), laatikko.pixelGeometry().height() * platform::TwipsPerPixelY())
      << laatikko.pixelGeometry().height();
  EXPECT_LT(laatikko.Top() + laatikko.Height(), valikko->nBox[1]->Top());
}

}  // namespace
