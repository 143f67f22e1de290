// The help and feedback windows: what their links choose, the help window's
// size and zoom rules, the feedback window's clip kind, its text that stays
// at the top, the close button and the picture-filter warning.
#include "engine/help/windows/Apulinkit.h"
#include "engine/help/windows/frmApu.h"
#include "engine/help/windows/frmPalaute.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/random.h"

using namespace Qt::StringLiterals;

namespace {

namespace ht = Harjoitustyyppi;
using Apulinkit::Kirjakomento;
using Apulinkit::Äänitoimi;

// These cases use no window, because the choices are plain functions. Kirjakomento compares member
// by member, so the command number and the argument must both match.
TEST(Apulinkit, oppikirjalinkit) {
  EXPECT_EQ(Apulinkit::Apusivun_kirjakomento(u"SIS"_s), (Kirjakomento{16, QString()}));
  EXPECT_EQ(Apulinkit::Apusivun_kirjakomento(u"3.1#x"_s), (Kirjakomento{6, u"3.1#x"_s}));
  EXPECT_EQ(Apulinkit::Palautteen_kirjakomento(u"3.1 Verbin preesens"_s), (Kirjakomento{6, u"3.1"_s}));
  EXPECT_EQ(Apulinkit::Palautteen_kirjakomento(u"4.2"_s), (Kirjakomento{6, u"4.2"_s}));
  // The space at index 0 leaves an empty key before it, so there is no command. "3.1 Verbin
  // preesens" is cut at index 3 and keeps "3.1".
  EXPECT_EQ(Apulinkit::Palautteen_kirjakomento(u" jotain"_s), std::nullopt);
  EXPECT_EQ(Apulinkit::Puhdista(u"3.1"_s + QChar(u'\0')), u"3.1"_s);
}

// Each row pairs link data and an exercise type with the sound expected. "99999" does not fit in
// 16 bits and "huset" is no number, so neither gives a word sound. The two "77" rows mark the
// upper edge of the clip family: Tripla still plays a clip by its id, while Kuvasana plays word
// number 77.
TEST(Apulinkit, äänilinkit) {
  struct Tapaus {
    QString tieto;
    std::int16_t tyyppi;
    std::optional<Äänitoimi> toimi;
  } tapaukset[] = {
      {u"41"_s, ht::Yhdistely, Äänitoimi{Äänitoimi::Sana, 41, QString(), 1}},
      {u"0"_s, ht::Osuma, std::nullopt},
      {u"huset"_s, ht::Kuuntelu, std::nullopt},
      {u"99999"_s, ht::Ristikko, std::nullopt},
      {u"012001001"_s, ht::Aukko, Äänitoimi{Äänitoimi::Leike, 0, u"012001001"_s, 2}},
      {u"BG012001004"_s, ht::Cloze, Äänitoimi{Äänitoimi::Leike, 0, u"012001004"_s, 3}},
      {u"77"_s, ht::Tripla, Äänitoimi{Äänitoimi::Leike, 0, u"77"_s, 2}},
      {u"77"_s, ht::Kuvasana, Äänitoimi{Äänitoimi::Sana, 77, QString(), 1}},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(Apulinkit::Apusivun_ääni(t.tieto, t.tyyppi), t.toimi) << t.tieto.toStdString();
  // The number is only a check here: the clip keeps the text "12" as its id, and the kind 8 passes
  // through unchanged.
  EXPECT_EQ(Apulinkit::Palautteen_ääni(u"12"_s, 8), (Äänitoimi{Äänitoimi::Leike, 0, u"12"_s, 8}));
  EXPECT_EQ(Apulinkit::Palautteen_ääni(u"x"_s, 7), std::nullopt);
}

// 6000 gives 60 * 2.2 = 132. 13333 still passes the limit, as 133.33 * 3 is just under 400, and
// gives 293 after truncation. 14000 reaches 420, so the zoom stays at 100. The zooms 10 and 401
// lie just outside the accepted 11 to 400 and come back unchanged.
TEST(frmApu_zoomi, korkeudesta) {
  struct Tapaus {
    double korkeus;
    int zoom, odotettu;
  } tapaukset[] = {{6000, 100, 132}, {14000, 100, 100}, {13333, 100, 293}, {6000, 10, 10}, {6000, 401, 401}};
  for (const Tapaus& t : tapaukset) EXPECT_EQ(frmApu::Zoomi_korkeudesta(t.korkeus, t.zoom), t.odotettu) << t.korkeus;
}

class Apuikkunat : public palkkitesti::Palkkitesti {
protected:
  // The warning flag is static and outlives the window. Without this reset, a test that raised the
  // warning would silence it for the tests after it.
  void TearDown() override {
    frmApu::Kuvafiltterivaroitus_näytetty = false;
    Palkkitesti::TearDown();
  }
};

TEST_F(Apuikkunat, apuikkunan_leveys_pysyy_rajoissa_ja_korkeus_seuraa) {
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  const double näyttö = platform::Screen::Width();
  // The full screen width is cut to 70 %, a fifth of it is raised to 40 %, and half of it lies
  // between the limits and stays.
  struct Tapaus {
    double leveys, odotettu;
  } tapaukset[] = {{näyttö, 0.7 * näyttö}, {näyttö * 0.2, 0.4 * näyttö}, {näyttö * 0.5, 0.5 * näyttö}};
  for (const Tapaus& t : tapaukset) {
    ikkuna.setWidth(t.leveys);
    ikkuna.Form_Resize();
    EXPECT_NEAR(ikkuna.Width(), t.odotettu, 1) << t.leveys;
    EXPECT_NEAR(ikkuna.Height(), ikkuna.Width() / 1.5, 1);
    // A resize hides the text and starts the timer. The text comes back only when the timer fires,
    // which is done by hand after the loop.
    EXPECT_FALSE(ikkuna.TXapunäyttö.Visible());
    EXPECT_TRUE(ikkuna.NappiKello.Enabled());
  }
  ikkuna.NappiKello.Timer();
  EXPECT_TRUE(ikkuna.TXapunäyttö.Visible());
  EXPECT_FALSE(ikkuna.NappiKello.Enabled());
}

// The bar shows only when the text's height at the present zoom exceeds the visible height, so one
// short line must hide it.
TEST_F(Apuikkunat, lyhyt_sivu_piilottaa_vierityspalkin) {
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  ikkuna.TXapunäyttö.document().setText(u"Lyhyt."_s);
  ikkuna.setWidth(platform::Screen::Width() * 0.6);
  ikkuna.Form_Resize();
  EXPECT_FALSE(ikkuna.VScroll1.Visible());
}

// The first release is at x = -5, left of the button, so the press is cancelled and the window
// stays. The second is inside and unloads it.
TEST_F(Apuikkunat, sulkupainike_sulkee_vain_sisällä_vapautettuna) {
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  ikkuna.im_poistu.MouseDown(1, 0, 5, 5);
  ikkuna.im_poistu.MouseUp(1, 0, -5, 5);
  EXPECT_NE(platform::forms::Loaded<frmApu>(), nullptr);
  ikkuna.im_poistu.MouseDown(1, 0, 5, 5);
  ikkuna.im_poistu.MouseUp(1, 0, 5, 5);
  EXPECT_EQ(platform::forms::Loaded<frmApu>(), nullptr);
}

TEST_F(Apuikkunat, kuvafiltterin_varoitus_kerran_ajossa) {
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  testsupport::boxes().expect(platform::msgbox::Ok, u"Tarvittava kuvafiltteri puuttuu!"_s);
  int peru = 0;
  ikkuna.TXapunäyttö.Error(platform::richerror::PictureNotShown, u"jpeg"_s, peru);
  EXPECT_EQ(peru, 1);
  // Cleared so that the second error must set it again. Error 53 takes the same path as the
  // missing filter and is still cancelled, but the flag set by the first box keeps a second one
  // from opening.
  peru = 0;
  ikkuna.TXapunäyttö.Error(53, u"jpeg"_s, peru);
  EXPECT_EQ(peru, 1);
  EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
  EXPECT_TRUE(testsupport::boxes().lastPrompt().startsWith(u"Kuvia ei voi näyttää.\r\n\r\nVirhe: jpeg"_s));
}

TEST_F(Apuikkunat, palautteen_äänilaji_sattumalta_seitsemän_tai_kahdeksan) {
  std::set<int> lajit;
  // The fixed seed makes the draws repeatable, so 40 loads give the same kinds in each run.
  platform::vb::Randomize(7u);
  for (int i = 0; i < 40; ++i) {
    lajit.insert(platform::forms::Load<frmPalaute>().Palauteäänilaji);
    // The kind is drawn in Form_Load, so the window has to go before the next round can draw a new
    // one.
    platform::forms::unloadAll();
    platform::forms::collectUnloaded();
  }
  EXPECT_EQ(lajit, (std::set<int>{7, 8}));
  mTuote::Nykyinen = Tuote::Lindro;
  EXPECT_EQ(platform::forms::Load<frmPalaute>().Palauteäänilaji, 6);
}

TEST_F(Apuikkunat, palautteen_teksti_pysyy_ylhäällä_eikä_näppäin_muuta_sitä) {
  frmPalaute& ikkuna = platform::forms::Load<frmPalaute>();
  QString pitkä;
  for (int i = 0; i < 200; ++i) pitkä += u"Rivi %1\n"_s.arg(i);
  ikkuna.TXpalaute_.document().setText(pitkä);
  // Scrolling raises the control's scroll event, whose handler puts the position back to 0 before
  // the check below.
  ikkuna.TXpalaute_.setScrollPosition(2000);
  EXPECT_EQ(ikkuna.TXpalaute_.ScrollPosition(), 0);
  int näppäin = 'A';
  // A key code set to 0 is how the handler swallows a key, so the page cannot be changed or moved
  // from the keyboard.
  ikkuna.TXohje_.KeyDown(näppäin, 0);
  EXPECT_EQ(näppäin, 0);
}

// The help window is a sizable tool window, the screen-help and feedback
// window a fixed one: neither is in the taskbar, and the desktop gives
// neither a minimise or a maximise button, only the close. Lindro's help
// window, laid out once at its load, is a fixed one too.
TEST_F(Apuikkunat, apuikkunat_ovat_työkaluikkunoita_ilman_pienennystä_ja_suurennusta) {
  // The load is kept as a function so that each window is made in its turn inside the loop, under
  // the product set at that moment.
  struct Tapaus {
    const char* nimi;
    std::function<platform::Form&()> lataa;
    int reunus;
    bool kiinteä;
  } const tapaukset[] = {
      {"frmApu", []() -> platform::Form& { return platform::forms::Load<frmApu>(); }, platform::border::SizableToolWindow,
       false},
      {"frmPalaute", []() -> platform::Form& { return platform::forms::Load<frmPalaute>(); },
       platform::border::FixedToolWindow, true},
      {"Lindron frmApu",
       []() -> platform::Form& {
         // This row needs the help window left loaded by the first row, so the order of the table
         // matters. The old window goes and the product changes before the new load, because the
         // constructor picks the border style from the product.
         platform::forms::Unload(*platform::forms::Loaded<frmApu>());
         platform::forms::collectUnloaded();
         mTuote::Nykyinen = Tuote::Lindro;
         return platform::forms::Load<frmApu>();
       },
       platform::border::FixedToolWindow, true},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    platform::Form& ikkuna = t.lataa();
    const QWidget* w = ikkuna.widget();
    EXPECT_EQ(ikkuna.BorderStyle(), t.reunus);
    EXPECT_FALSE(ikkuna.ShowInTaskbar());
    EXPECT_EQ(w->windowType(), Qt::Tool);
    EXPECT_FALSE(w->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes mean that the desktop cannot resize the window.
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), t.kiinteä);
  }
}

// The handler is called directly, so this covers its own choice and not the key's way to it
// through the form's key preview.
TEST_F(Apuikkunat, lindron_palaute_sulkeutuu_escillä) {
  mTuote::Nykyinen = Tuote::Lindro;
  frmPalaute& ikkuna = platform::forms::Load<frmPalaute>();
  int näppäin = platform::vk::Escape;
  ikkuna.Form_KeyDown(näppäin, 0);
  EXPECT_EQ(platform::forms::Loaded<frmPalaute>(), nullptr);
}

}  // namespace
