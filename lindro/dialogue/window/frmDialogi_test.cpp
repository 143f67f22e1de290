// The dialogue window offscreen, driven by its events and timer ticks: the
// layout, plain lines paced one by one, choosing by double-click and by
// dragging onto the gap, typing with Enter, the toolbar, the failed load.
#include "lindro/dialogue/window/frmDialogi.h"

#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "lindro/button/Näppäintesti.h"
#include "lindro/dialogue/Dialogitesti.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using dialogitesti::Harjoitus;
using platform::formtesting::log;
namespace V = Dialogivärit;

// Runs the real window through its events against small dialogues written in the tests. SetUp
// clears the shared mDialogi state and writes a picture package, Avaa loads and shows the window,
// and each test then calls taimeri.Timer() itself instead of waiting for time to pass. Results are
// read from the controls, the model's counters, the recorded scores and the log. TearDown clears
// mDialogi again, so that no dialogue is carried into the next test.
class Dialogi_ikkuna : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mDialogi::Nollaa();
    mHarjoitukset::Nykyinen_otsikko = u"4. Tervehdys"_s;
    mMain::Paketit.dialogi = testipaketit::Kirjoita(
        kansio, u"dialogi.kiz"_s,
        testipaketit::Paketti({{u"3.jpg"_s, Kuva(Qt::red)}, {u"7.jpg"_s, Kuva(QColor(20, 200, 120))}}));
  }
  void TearDown() override {
    platform::formtesting::reset();
    mDialogi::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }
  frmDialogi& Avaa() {
    Aloita_harjoitus(Harjoitustyyppi::Dialogi);
    frmDialogi& f = platform::forms::Load<frmDialogi>();
    // Set between Load and Show, so scoring goes to the list from the first shown line on; the 100
    // is filled in here and does not come from the model.
    f.Peli.Palvelut().Pisteytä = [this](std::int16_t k, std::int16_t t) { pisteet.push_back({k, t, 100}); };
    f.Show();
    // Lets queued events run before a test looks at the window.
    platform::DoEvents();
    return f;
  }
  // Four entries make three lines: the one marked 2, "Bra", becomes a wrong alternative to "Hur
  // mår du?" and not a line of its own.
  static void Valintadialogi(std::int16_t alityyppi) {
    Harjoitus(u"Anna:3 Pekka:7"_s,
              {{u"Anna: Hej!"_s, 1, {}, u"1"_s, {}},
               {u"Pekka: Hur mår du?"_s, 1, u"Kysy"_s, u"2"_s, {}},
               {u"Pekka: Bra"_s, 2, {}, u"3"_s, {}},
               {u"Anna: Tack"_s, 1, {}, u"5"_s, {}}},
              alityyppi);
  }
  // Finds an alternative by its caption, so the tests do not depend on its place in the list; -1
  // when it is not there.
  static int Vaihtoehto(frmDialogi& f, const QString& teksti) {
    for (int i = 0; i < 3; ++i)
      if (f.lblVaihtoehto2.exists(i) && f.lblVaihtoehto2(i).Caption() == teksti) return i;
    return -1;
  }
};

TEST_F(Dialogi_ikkuna, AsetteluNäytönMukaan) {
  Valintadialogi(2);
  frmDialogi& f = Avaa();
  const double SH = platform::Screen::Height();
  // Rounded as the layout rounds it, so the positions can be compared exactly.
  const double m = std::nearbyint(SH * 0.02);
  EXPECT_DOUBLE_EQ(f.picReunus1.Left(), m);
  EXPECT_DOUBLE_EQ(f.KuunteluNäppäin1.Top(), m);
  EXPECT_DOUBLE_EQ(f.picKeski.Left(), f.picReunus1.Left() + f.picReunus1.Width() + m);
  ASSERT_EQ(f.Rivien_paikat.size(), 3u);  // three lines, three slots
  // Both speakers pale while the first, plain line runs.
  const QColor vaalea = f.picKuva2.Image().pixelColor(2, 2);
  // The file's colour is 20, 200, 120. Adding 150 to each channel and stopping at 255 gives 170,
  // 255, 255.
  EXPECT_EQ(vaalea, QColor(170, 255, 255));
  // Label 0 and one for each of the three lines.
  EXPECT_EQ(f.lblSource.Count(), 4);
  EXPECT_EQ(f.lblVaihtoehto2.Count(), 3);
}

TEST_F(Dialogi_ikkuna, ValintaKaksoisnapsautuksellaJaRaahaamalla) {
  Valintadialogi(2);
  frmDialogi& f = Avaa();
  // The first line is plain: heard, shown, and the pacing runs.
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni 1 1"_s});
  EXPECT_EQ(f.lblSource(0).Caption(), u"Anna: Hej!"_s);
  ASSERT_TRUE(f.taimeri.Enabled());
  EXPECT_EQ(f.taimeri.Interval(), 500);
  // This tick ends the pause after the plain line and opens the task line, which waits for an
  // answer with the timer off.
  f.taimeri.Timer();
  EXPECT_FALSE(f.taimeri.Enabled());
  EXPECT_TRUE(f.picOhje2.Visible());
  EXPECT_TRUE(f.KuunteluNäppäin2.Visible());
  EXPECT_EQ(f.lblSource(1).BackColor(), V::Avoin);

  // A wrong choice is coloured and starts the timer; the next tick takes the colour away and the
  // line can be tried again.
  Kaksoisnapsauta(f.lblVaihtoehto2(Vaihtoehto(f, u"Bra"_s)));
  EXPECT_EQ(f.lblVaihtoehto2(Vaihtoehto(f, u"Bra"_s)).BackColor(), V::Väärä);
  EXPECT_TRUE(f.taimeri.Enabled());
  f.taimeri.Timer();
  EXPECT_EQ(f.lblVaihtoehto2(Vaihtoehto(f, u"Bra"_s)).BackColor(), V::Avoin);

  // The gap turns to the right colour while its caption is still the prompt "Kysy".
  Vedä(f.lblVaihtoehto2(Vaihtoehto(f, u"Hur mår du?"_s)), f.lblSource(1));
  EXPECT_EQ(f.lblSource(1).BackColor(), V::Oikea);
  EXPECT_EQ(f.lblSource(1).Caption(), u"Kysy"_s);
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{2, 3, 100}, {2, 7, 100}}));
  // The last line is plain, so this one tick both shows it and brings the dialogue to its end,
  // where the bell is enabled.
  f.taimeri.Timer();
  EXPECT_EQ(f.lblSource(2).Caption(), u"Anna: Tack"_s);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_TRUE(Rivit(u"tilarivi"_s).last().endsWith(u" 1 1 4. Tervehdys"_s));
  platform::forms::Unload<frmDialogi>();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<frmDialogi>(), nullptr);
}

TEST_F(Dialogi_ikkuna, ErotinViivaJokaisenTäytetynRivinAlla) {
  Valintadialogi(2);
  frmDialogi& f = Avaa();
  // The first alternative of the task line is empty, the second is not.
  auto& vaihtoehdot = mDialogi::Rivit[2].Vaihtoehdot;
  vaihtoehdot[1].Teksti.clear();
  vaihtoehdot[2].Teksti = u"Bra"_s;
  f.taimeri.Timer();
  ASSERT_EQ(f.Peli.Nykyinen_rivi, 2);
  const int s = mDialogi::Rivit[2].Puhuja;
  platform::PictureBox& paneeli = s == 1 ? f.picOhje1 : f.picOhje2;
  const QImage kuva = paneeli.Image();
  // In sub-kind 2 the hidden alternatives' panel is as high as the visible one, so a third of it
  // is one row here.
  const double h = f.picVaihtoehdot1.ScaleHeight() / 3;
  // Turns a height in the panel's units into a pixel row: with a panel 3000 high and an image of
  // 200 rows, 1000 gives row 66, and rows 65 to 67 are searched.
  const auto rivi = [&](double y) { return static_cast<int>(y * kuva.height() / paneeli.ScaleHeight()); };
  // A black pixel on the row or one beside it (rounding to pixels).
  const auto musta = [&](double y) {
    for (int r = rivi(y) - 1; r <= rivi(y) + 1; ++r)
      if (kuva.pixelColor(kuva.width() / 2, r) == QColor(Qt::black)) return true;
    return false;
  };
  // Under the answer, and none at the empty first alternative's row (the
  // second's lies on the panel's lower edge).
  EXPECT_TRUE(musta(h));
  EXPECT_FALSE(musta(2 * h));
}

TEST_F(Dialogi_ikkuna, KirjoitettuRiviEnterillä) {
  Harjoitus(u"Anna:3 Pekka:7"_s,
            {{u"Pekka: God dag."_s, 1, u"Tervehdi"_s, u"4"_s, {}}, {u"Anna: Hej då"_s, 0, {}, u"6"_s, {}}}, 1);
  // The first line is already a task, so the box is open and no pacing runs.
  frmDialogi& f = Avaa();
  ASSERT_TRUE(f.rtfVastaus.Visible());
  EXPECT_FALSE(f.taimeri.Enabled());
  // Wrong only because of the small g: the next try also lacks the full stop and even has a double
  // space, yet it is accepted.
  f.rtfVastaus.document().setText(u"god dag"_s);
  int enter = 13;
  f.rtfVastaus.KeyPress(enter);
  // The handler takes the key by reference and sets it to 0, which is why the second press assigns
  // 13 again.
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(f.Peli.Väärät, 1);
  f.rtfVastaus.document().setText(u"God  dag"_s);
  f.rtfVastaus.KeyPress(enter = 13);
  EXPECT_EQ(f.Peli.Oikeat, 1);
  // Once solved, the box shows the model line with speaker and full stop, not what was typed.
  EXPECT_EQ(f.rtfVastaus.document().Text(), u"Pekka: God dag."_s);
  EXPECT_EQ(f.rtfVastaus.EditMode(), 1);
  EXPECT_EQ(f.rtfVastaus.BackColor(), V::Oikea);
  // On the tick the label takes over the solved line and the plain last line follows at once.
  f.taimeri.Timer();
  EXPECT_EQ(f.lblSource(0).Caption(), u"Pekka: God dag."_s);
  EXPECT_TRUE(f.lblSource(0).Visible());
  EXPECT_EQ(f.lblSource(1).Caption(), u"Anna: Hej då"_s);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  // The help page still works after the end and shows the last line reached.
  f.ppApunäyttö();
  EXPECT_EQ(apusivu.Ratkaisu, u"Anna: Hej då"_s);
}

// A solved line longer than its slot is wide shows whole in the green box,
// wrapped as its label then shows it: no letter lies outside the box.
TEST_F(Dialogi_ikkuna, RatkaistuPitkäRiviNäkyyKokonaanVastauskentässä) {
  Harjoitus(u"Anna:3 Olle:7"_s,
            {{u"Anna: Hej! Jag heter Anna."_s, 0, {}, u"1"_s, {}},
             {u"Olle: Hej, jag heter Olle och jag bor i ett gult hus."_s, 1, u"Esittäydy"_s, u"2"_s, {}},
             {u"Anna: Hur gammal är du?"_s, 0, {}, u"3"_s, {}}},
            1);
  frmDialogi& f = Avaa();
  // Passes the plain first line, so that the long one becomes the current line.
  f.taimeri.Timer();
  ASSERT_EQ(f.Peli.Nykyinen_rivi, 2);
  ASSERT_TRUE(f.rtfVastaus.Visible());
  // Typed without the speaker's name; the name added on solving makes the text longer still.
  f.rtfVastaus.document().setText(u"Hej, jag heter Olle och jag bor i ett gult hus."_s);
  int enter = 13;
  f.rtfVastaus.KeyPress(enter);
  ASSERT_EQ(f.Peli.Oikeat, 1);
  const QString teksti = f.rtfVastaus.document().Text();
  ASSERT_EQ(teksti, u"Olle: Hej, jag heter Olle och jag bor i ett gult hus."_s);
  QRectF alue;
  // Joins the places of all character positions, the one after the last letter included, into one
  // rectangle to hold against the box.
  for (int i = 0; i <= teksti.size(); ++i) alue |= f.rtfVastaus.PlaceOf(i);
  EXPECT_GE(alue.left(), 0);
  EXPECT_LE(alue.right(), f.rtfVastaus.Width());
  EXPECT_LE(alue.bottom(), f.rtfVastaus.Height());
  // Wrapped: the end stands on a line below the start.
  EXPECT_GT(f.rtfVastaus.PlaceOf(static_cast<int>(teksti.size())).top(), f.rtfVastaus.PlaceOf(0).top());
}

TEST_F(Dialogi_ikkuna, TyökalurivinKuunteluJaPaluu) {
  // Written before the window loads, because the listen buttons take their picture during the
  // layout.
  näppäintesti::Kirjoita_kuviopaketti(kansio, 17, 17, Qt::magenta);
  Valintadialogi(3);
  frmDialogi& f = Avaa();
  f.taimeri.Timer();
  // The listen buttons: picture 17 under a fitted caption, a thin square
  // frame that lights blue.
  for (Näppäin* n : {&f.KuunteluNäppäin1, &f.KuunteluNäppäin2}) {
    EXPECT_EQ(n->TopText(), u"Kuuntele"_s);
    EXPECT_TRUE(n->TopPicture());
    EXPECT_DOUBLE_EQ(n->FrameWidth(), n->Height() / 10);
    EXPECT_EQ(n->FrameMouseEfectColor(), 0xFF0000);
    EXPECT_EQ(n->FrameRounding(), 0);
    EXPECT_EQ(n->ToolTipTeksti(), mViestit::Hae_viesti(Dialogiviestit::Kuuntele3));
    EXPECT_TRUE(näppäintesti::Lähes(näppäintesti::Pinnan_väri(*n), Qt::magenta));
  }
  EXPECT_EQ(f.KuunteluNäppäin2.TopTextFontSize(), f.KuunteluNäppäin1.TopTextFontSize());
  // Drops the sound of the first line, so only the two requests below are counted.
  log().clear();
  ASSERT_TRUE(f.KuunteluNäppäin2.Visible());
  näppäintesti::Napsauta(f.KuunteluNäppäin2);
  // The toolbar command and the button play the same sound of the current line, and each is
  // scored.
  f.ppKuuntelu();
  EXPECT_EQ(Rivit(u"ääni"_s), (QStringList{u"ääni 2 1"_s, u"ääni 2 1"_s}));
  f.ppSanakirja();
  // Two equal entries for the two listenings, then one for the dictionary.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{2, 6, 100}, {2, 6, 100}, {2, 5, 100}}));
  f.ppPalaa();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<frmDialogi>(), nullptr);
}

TEST_F(Dialogi_ikkuna, IlmanTehtäväriviäIlmoittaaJaJääTyhjäksi) {
  // Expected before Avaa, since the message comes while the window is being opened.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Dialogi harjoitusta ei saatu ladattua!"_s);
  // The only line is marked 0, so the dialogue has no task line and counts as not loaded.
  Harjoitus(u"Anna:3 Pekka:7"_s, {{u"Anna: Hej"_s, 0, {}, u"1"_s, {}}}, 1);
  frmDialogi& f = Avaa();
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_FALSE(f.taimeri.Enabled());
  // Leaving must work from the empty window too, and still unload it.
  f.ppPalaa();
  platform::DoEvents();
  EXPECT_EQ(platform::forms::Loaded<frmDialogi>(), nullptr);
}

}  // namespace
