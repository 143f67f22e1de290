// Balloon tooltips: one tooltip window per object, one tool per control,
// texts read back through the longest-text buffer, the settings that do
// nothing without a window, and the tip showing and hiding as the pointer
// rests on a control, moves on or presses.
#include "engine/shell/windows/cTooltip.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/tooltips.h"
#include "platform/testsupport/gallery.h"
#include "platform/testsupport/picturechecks.h"

#include <QApplication>
#include <QPixmap>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// A form with a text box, a check box, a picture box, a second picture box inside the first, and a
// label, so that nested controls and controls without a window can both be tried.
class frmHarjoitus : public platform::Form {
public:
  // picKuva is declared before picNappi and so already exists when it is passed on as its
  // container. The cast to Visual& matters: a plain PictureBox argument would match the copy
  // constructor better.
  frmHarjoitus()
      : Form(u"frmHarjoitus"_s), txtVastaus(*this), chkÄäni(*this), picKuva(*this), picNappi(static_cast<platform::Visual&>(picKuva)),
        lblOhje(*this) {
    Move(0, 0, 6000, 4500);
    txtVastaus.Move(120, 120, 2400, 360);
    chkÄäni.Move(120, 600, 2400, 360);
    picKuva.Move(120, 1200, 3000, 2000);
    picNappi.Move(120, 120, 600, 400);
    lblOhje.Move(3300, 120, 2400, 360);
  }
  platform::TextBox txtVastaus;
  platform::CheckBox chkÄäni;
  platform::PictureBox picKuva;
  platform::PictureBox picNappi;
  platform::Label lblOhje;
};

// Gives each test a freshly loaded, shown form and no visible tip. QToolTip is shared by the whole
// application, so a tip left over from one test could otherwise be read by the next.
class TooltipTesti : public testing::Test {
protected:
  void SetUp() override {
    platform::formtesting::reset();
    lomake = &platform::forms::Load<frmHarjoitus>();
    lomake->Show();
    Sulje_vihje();
  }
  void TearDown() override {
    // The press is sent to the form's widget, so it has to come before the reset, while lomake can
    // still be used.
    Sulje_vihje();
    platform::formtesting::reset();
  }

  // The pointer rests on the control.
  static void Lepää(platform::Control& ohjain) {
    QWidget* w = ohjain.widget();
    const QPoint kohta(4, 4);
    QHelpEvent tapahtuma(QEvent::ToolTip, kohta, w->mapToGlobal(kohta));
    QApplication::sendEvent(w, &tapahtuma);
  }
  static void Painaa(platform::Control& ohjain) { Painaa(ohjain.widget()); }
  // Works on a plain widget so that both a control and the form itself can be pressed; the
  // position 4, 4 is near the widget's top left corner.
  static void Painaa(QWidget* w) {
    const QPointF kohta(4, 4);
    QMouseEvent tapahtuma(QEvent::MouseButtonPress, kohta, w->mapToGlobal(kohta), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(w, &tapahtuma);
  }
  // A press anywhere takes a tip away at once (hiding by text fades it later).
  void Sulje_vihje() { Painaa(lomake->widget()); }
  // No visible tip reads as an empty text, which is why the tests compare with QString() to check
  // that nothing is shown.
  static QString Näkyvä_vihje() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

  frmHarjoitus* lomake = nullptr;
};

TEST_F(TooltipTesti, CreateKahdestiYksiIkkuna) {
  cTooltip vihjeet;
  EXPECT_EQ(vihjeet.hwnd(), 0);
  ASSERT_TRUE(vihjeet.Create(*lomake));
  // Handle and window pointer are both remembered: an unchanged handle alone would not show that
  // the window object is still the same one.
  const std::int32_t kahva = vihjeet.hwnd();
  const platform::Tooltips* ikkuna = vihjeet.ikkuna();
  EXPECT_NE(kahva, 0);
  EXPECT_TRUE(vihjeet.Create(*lomake));
  EXPECT_EQ(vihjeet.hwnd(), kahva);
  EXPECT_EQ(vihjeet.ikkuna(), ikkuna);
  // Lindro's variant owned by a picture box makes none either once one exists.
  EXPECT_TRUE(vihjeet.Create1(lomake->picKuva));
  EXPECT_EQ(vihjeet.hwnd(), kahva);
}

TEST_F(TooltipTesti, Create1KuvaruudulleOmaIkkuna) {
  cTooltip vihjeet;
  // Here Create1 comes first and has to make the window itself, unlike in the test above where one
  // already existed. The tool then goes to a control inside that picture box, whose container is
  // not the form.
  ASSERT_TRUE(vihjeet.Create1(lomake->picKuva));
  EXPECT_NE(vihjeet.hwnd(), 0);
  EXPECT_TRUE(vihjeet.AddTool(lomake->picNappi, u"Kuuntele"_s));
  Lepää(lomake->picNappi);
  EXPECT_EQ(Näkyvä_vihje(), u"Kuuntele"_s);
}

// The setters run before the getters, so the zeros below also show that the values given without a
// window were dropped.
TEST_F(TooltipTesti, IlmanIkkunaaMikäänEiTeeMitään) {
  cTooltip vihjeet;
  EXPECT_FALSE(vihjeet.AddTool(lomake->txtVastaus, u"Kirjoita vastaus"_s));
  EXPECT_FALSE(vihjeet.RemoveTool(lomake->txtVastaus));
  vihjeet.setBackColor(0x00FF00);
  vihjeet.setMaxTipWidth(300);
  vihjeet.setMargin(0, 5);
  vihjeet.setDelayTime(cTooltip::Näyttöaika, 5000);
  vihjeet.setToolText(lomake->txtVastaus, u"x"_s);
  EXPECT_EQ(vihjeet.BackColor(), 0);
  EXPECT_EQ(vihjeet.ForeColor(), 0);
  EXPECT_EQ(vihjeet.MaxTipWidth(), 0);
  EXPECT_EQ(vihjeet.Margin(0), 0);
  // Without a window the result is 0, neither the 5000 just given nor a default time.
  EXPECT_EQ(vihjeet.DelayTime(cTooltip::Näyttöaika), 0);
  EXPECT_EQ(vihjeet.ToolCount(), 0);
  EXPECT_EQ(vihjeet.ToolText(lomake->txtVastaus), QString());
  Lepää(lomake->txtVastaus);
  EXPECT_EQ(Näkyvä_vihje(), QString());
}

TEST_F(TooltipTesti, YksiTyökaluOhjaintaKohden) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  EXPECT_TRUE(vihjeet.AddTool(lomake->txtVastaus, u"Kirjoita vastaus"_s));
  // The refused second call must leave both the count and the first text alone, which the next two
  // lines check.
  EXPECT_FALSE(vihjeet.AddTool(lomake->txtVastaus, u"Toinen"_s));
  EXPECT_EQ(vihjeet.ToolCount(), 1);
  EXPECT_EQ(vihjeet.ToolText(lomake->txtVastaus), u"Kirjoita vastaus"_s);
}

TEST_F(TooltipTesti, KelpaavatOhjaimet) {
  struct Tapaus {
    const char* nimi;
    platform::Control* ohjain;
    bool lisätään;
  };
  // The label is the only one turned down, since Onko_ikkunallinen rejects it by type. The nested
  // picture box shows that a container other than the form will do.
  const std::vector<Tapaus> tapaukset = {
      {"tekstikenttä", &lomake->txtVastaus, true},
      {"valintaruutu", &lomake->chkÄäni, true},
      {"kuvaruutu", &lomake->picKuva, true},
      {"kuvaruudun sisällä", &lomake->picNappi, true},
      {"selite ilman omaa ikkunaa", &lomake->lblOhje, false},
  };
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  // The expected count is kept alongside and compared after each control, so a refused control
  // that was still counted would show up in its own row.
  int määrä = 0;
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(vihjeet.AddTool(*t.ohjain, u"vihje"_s), t.lisätään) << t.nimi;
    if (t.lisätään) ++määrä;
    EXPECT_EQ(vihjeet.ToolCount(), määrä) << t.nimi;
  }
}

// An empty text still takes up the control's one tool. It raises the longest length to 1, so the
// read limit is 0 characters and the text comes back empty.
TEST_F(TooltipTesti, TyhjäTekstiOnTyökaluIlmanVihjettä) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  EXPECT_TRUE(vihjeet.AddTool(lomake->chkÄäni, QString()));
  EXPECT_EQ(vihjeet.ToolCount(), 1);
  EXPECT_EQ(vihjeet.ToolText(lomake->chkÄäni), QString());
  Lepää(lomake->chkÄäni);
  EXPECT_EQ(Näkyvä_vihje(), QString());
}

TEST_F(TooltipTesti, TekstiLuetaanPisimmänMittaisestaPuskurista) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  const QString viisi = u"Ääni!"_s;
  const QString neljäkymmentä = QString(40, u'x');
  // The 5 character text sets the buffer length to 6 and the 40 character one raises it to 41, so
  // both fit when read back afterwards.
  ASSERT_TRUE(vihjeet.AddTool(lomake->txtVastaus, viisi));
  ASSERT_TRUE(vihjeet.AddTool(lomake->chkÄäni, neljäkymmentä));
  EXPECT_EQ(vihjeet.ToolText(lomake->txtVastaus), viisi);
  EXPECT_EQ(vihjeet.ToolText(lomake->chkÄäni), neljäkymmentä);
  // A longer text given later is read back whole too.
  const QString pitkä = QString(60, u'y');
  // 60 characters raise the length to 61; if setToolText did not do so, only the first 40 would
  // come back.
  vihjeet.setToolText(lomake->txtVastaus, pitkä);
  EXPECT_EQ(vihjeet.ToolText(lomake->txtVastaus), pitkä);
  // The text ends at a zero character, as the system's buffer does.
  vihjeet.setToolText(lomake->chkÄäni, u"alku"_s + QChar(u'\0') + u"loppu"_s);
  EXPECT_EQ(vihjeet.ToolText(lomake->chkÄäni), u"alku"_s);
}

TEST_F(TooltipTesti, PoistoJaTekstinVaihto) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  EXPECT_FALSE(vihjeet.RemoveTool(lomake->txtVastaus));
  // Setting a text for a control without a tool must not create one, so the count stays 0 and the
  // text empty.
  vihjeet.setToolText(lomake->txtVastaus, u"ei työkalua"_s);
  EXPECT_EQ(vihjeet.ToolCount(), 0);
  EXPECT_EQ(vihjeet.ToolText(lomake->txtVastaus), QString());
  ASSERT_TRUE(vihjeet.AddTool(lomake->txtVastaus, u"Vanha"_s));
  vihjeet.setToolText(lomake->txtVastaus, u"Uusi"_s);
  EXPECT_EQ(vihjeet.ToolText(lomake->txtVastaus), u"Uusi"_s);
  EXPECT_TRUE(vihjeet.RemoveTool(lomake->txtVastaus));
  EXPECT_EQ(vihjeet.ToolCount(), 0);
  // The second removal fails because the tool is looked up first and is already gone.
  EXPECT_FALSE(vihjeet.RemoveTool(lomake->txtVastaus));
  // A removed tool can be added again.
  EXPECT_TRUE(vihjeet.AddTool(lomake->txtVastaus, u"Taas"_s));
}

TEST_F(TooltipTesti, EnimmäisleveysNollaTaiAlleOnRajaton) {
  struct Tapaus {
    std::int16_t annettu;
    std::int16_t luettu;
  };
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  // A new window has no width limit before anything is set.
  EXPECT_EQ(vihjeet.MaxTipWidth(), -1);
  // The rows share one object, so 0 after 300 also shows that a limit already set is lifted again.
  // 32767 is the largest width the parameter can hold and must come back without changing sign.
  for (const Tapaus& t : std::vector<Tapaus>{{300, 300}, {0, -1}, {1, 1}, {-20, -1}, {32767, 32767}}) {
    vihjeet.setMaxTipWidth(t.annettu);
    EXPECT_EQ(vihjeet.MaxTipWidth(), t.luettu) << t.annettu;
    // The window itself must hold the same value, not just the getter's answer.
    EXPECT_EQ(vihjeet.ikkuna()->maxTipWidth, t.luettu) << t.annettu;
  }
}

TEST_F(TooltipTesti, Marginaalit) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  // Each side gets a different value, 10 to 13, so that mixed up sides would be noticed.
  for (std::int32_t reuna = 0; reuna < 4; ++reuna) vihjeet.setMargin(reuna, 10 + reuna);
  // Side 7 does not exist. The value is ignored, and the loop at the end runs after this call to
  // show that the four real sides kept theirs.
  vihjeet.setMargin(7, 99);
  EXPECT_EQ(vihjeet.Margin(7), 0);
  EXPECT_EQ(vihjeet.Margin(-1), 0);
  for (std::int32_t reuna = 0; reuna < 4; ++reuna) EXPECT_EQ(vihjeet.Margin(reuna), 10 + reuna) << reuna;
}

TEST_F(TooltipTesti, Viiveet) {
  struct Tapaus {
    const char* nimi;
    std::int32_t laji;
    std::int32_t ms;
    std::int32_t alku, uudelleen, näyttö;
  };
  // Each row starts from the defaults: initial 500, reshow 100, shown 5000.
  const std::vector<Tapaus> tapaukset = {
      {"automaattinen asettaa kaikki", cTooltip::Automaattinen, 400, 400, 80, 4000},
      {"näyttöaika", cTooltip::Näyttöaika, 5000, 500, 100, 5000},
      {"alkuviive", cTooltip::Alkuviive, 250, 250, 100, 5000},
      {"uudelleen", cTooltip::Uudelleen, 30, 500, 30, 5000},
      {"vain kaksi alinta bittiä", 4 + cTooltip::Näyttöaika, 8000, 500, 100, 8000},
      {"negatiivinen palauttaa oletuksen", cTooltip::Näyttöaika, -1, 500, 100, 5000},
  };
  // A new object for each row keeps the times of one row out of the next. In the first row 400
  // gives 400 / 5 = 80 and 400 * 10 = 4000; in the row with 4 added, 6 & 3 is 2, the display time.
  // The row with -1 gives 500 * 10 = 5000.
  for (const Tapaus& t : tapaukset) {
    cTooltip vihjeet;
    ASSERT_TRUE(vihjeet.Create(*lomake));
    vihjeet.setDelayTime(t.laji, t.ms);
    EXPECT_EQ(vihjeet.DelayTime(cTooltip::Alkuviive), t.alku) << t.nimi;
    // The automatic kind has no time of its own and reads as the initial delay.
    EXPECT_EQ(vihjeet.DelayTime(cTooltip::Automaattinen), t.alku) << t.nimi;
    EXPECT_EQ(vihjeet.DelayTime(cTooltip::Uudelleen), t.uudelleen) << t.nimi;
    EXPECT_EQ(vihjeet.DelayTime(cTooltip::Näyttöaika), t.näyttö) << t.nimi;
    EXPECT_EQ(vihjeet.ikkuna()->displayTime, t.näyttö) << t.nimi;
  }
}

TEST_F(TooltipTesti, Värit) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  const std::int32_t tekstiväri = vihjeet.ForeColor();
  EXPECT_EQ(vihjeet.ForeColor(), tekstiväri);  // reading changes nothing
  EXPECT_EQ(tekstiväri, 0x000000);
  // The number holds blue in the high byte and red in the low one, so 0xE1FFFF is full red and
  // green with blue 0xE1.
  EXPECT_EQ(vihjeet.BackColor(), 0xE1FFFF);  // the system's pale yellow
  vihjeet.setBackColor(0xC0FFC0);
  // This value shows the byte order: 0x800000 has to arrive as blue 0x80 in the QColor below. The
  // background 0xC0FFC0 reads the same in either order and could not tell.
  vihjeet.setForeColor(0x800000);
  EXPECT_EQ(vihjeet.BackColor(), 0xC0FFC0);
  EXPECT_EQ(vihjeet.ForeColor(), 0x800000);
  EXPECT_EQ(vihjeet.ikkuna()->backColor, QColor(0xC0, 0xFF, 0xC0));
  EXPECT_EQ(vihjeet.ikkuna()->foreColor, QColor(0x00, 0x00, 0x80));
}

// Callers set up every window the same way: 300 pixels wide, five seconds.
TEST_F(TooltipTesti, VihjeNäkyyLevätessäJaKatoaaPainettaessa) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  vihjeet.setMaxTipWidth(300);
  vihjeet.setDelayTime(cTooltip::Näyttöaika, 5000);
  ASSERT_TRUE(vihjeet.AddTool(lomake->txtVastaus, u"Kirjoita vastaus tähän"_s));
  ASSERT_TRUE(vihjeet.AddTool(lomake->chkÄäni, u"Ääni päälle tai pois"_s));

  // The pointer goes from one control straight to the next without a press, so the second tip has
  // to replace the first.
  Lepää(lomake->txtVastaus);
  EXPECT_EQ(Näkyvä_vihje(), u"Kirjoita vastaus tähän"_s);
  Lepää(lomake->chkÄäni);
  EXPECT_EQ(Näkyvä_vihje(), u"Ääni päälle tai pois"_s);
  Painaa(lomake->chkÄäni);
  EXPECT_EQ(Näkyvä_vihje(), QString());

  // The text is changed while no tip is showing; the next rest on the control has to show the new
  // one.
  vihjeet.setToolText(lomake->chkÄäni, u"Ääni on pois"_s);
  Lepää(lomake->chkÄäni);
  EXPECT_EQ(Näkyvä_vihje(), u"Ääni on pois"_s);

  // A control without a tool shows nothing of ours.
  Sulje_vihje();
  // The tip was pressed away just before, so an empty result here cannot be confused with the
  // previous control's text.
  Lepää(lomake->picKuva);
  EXPECT_EQ(Näkyvä_vihje(), QString());
  // After the removal the control still exists and gets the same event, but must no longer show a
  // tip.
  EXPECT_TRUE(vihjeet.RemoveTool(lomake->txtVastaus));
  Lepää(lomake->txtVastaus);
  EXPECT_EQ(Näkyvä_vihje(), QString());
}

TEST_F(TooltipTesti, PitkäVihjeRivittyyEnimmäisleveyteen) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  vihjeet.setMaxTipWidth(120);
  const QString pitkä = u"Kuuntele lause ja kirjoita se kenttään, sitten paina Tarkista"_s;
  ASSERT_TRUE(vihjeet.AddTool(lomake->txtVastaus, pitkä));
  Lepää(lomake->txtVastaus);
  const QString näkyvä = Näkyvä_vihje();
  // At least one line break shows that the 120 pixel limit was applied to the tip.
  EXPECT_GT(näkyvä.count(u'\n'), 0);
  // Turning the line breaks back into spaces gives the original text only if the wrapping broke at
  // spaces and lost no character.
  EXPECT_EQ(näkyvä.split(u'\n').join(u' '), pitkä);
  // The text read back is the one given.
  EXPECT_EQ(vihjeet.ToolText(lomake->txtVastaus), pitkä);
}

TEST_F(TooltipTesti, OlionMukanaLähtevätTyökalut) {
  {
    // The inner block ends the life of vihjeet, and with it the tooltip window it owns, while the
    // form and its text box live on. Resting on the text box afterwards must then show nothing.
    cTooltip vihjeet;
    ASSERT_TRUE(vihjeet.Create(*lomake));
    ASSERT_TRUE(vihjeet.AddTool(lomake->txtVastaus, u"Kirjoita vastaus"_s));
  }
  Lepää(lomake->txtVastaus);
  EXPECT_EQ(Näkyvä_vihje(), QString());
}

TEST_F(TooltipTesti, KuvaVihjeestä) {
  cTooltip vihjeet;
  ASSERT_TRUE(vihjeet.Create(*lomake));
  vihjeet.setMaxTipWidth(300);
  const QString teksti = u"Kirjoita vastaus tähän ja paina Enter"_s;
  ASSERT_TRUE(vihjeet.AddTool(lomake->txtVastaus, teksti));
  Lepää(lomake->txtVastaus);
  QWidget* vihje = nullptr;
  // QTipLabel is Qt's internal tip widget and has no public type, so it is looked for by class
  // name among the visible top level widgets.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("QTipLabel")) vihje = w;
  // The test has to stop here if no tip was found, since the pointer is used right after.
  ASSERT_NE(vihje, nullptr);
  const QImage kuva = vihje->grab().toImage();
  testsupport::toGallery(kuva, u"tooltip.png"_s);
  // The tool's own text, on one line within the 300 pixels, written dark
  // on the tip's light back, near the control the pointer rests on.
  EXPECT_EQ(Näkyvä_vihje(), teksti);
  EXPECT_LE(vihje->width(), 300);
  // The height must stay below two text lines plus 8 pixels; with a font height of 16 the limit is
  // 40.
  EXPECT_LT(vihje->height(), 2 * vihje->fontMetrics().height() + 8);
  // More than 100 dark pixels show that the text was really painted and the tip is not just an
  // empty box.
  EXPECT_GT(testsupport::countPixels(kuva, kuva.rect(), testsupport::isDark), 100);
  // Samples the middle of the second pixel row, close to the top edge, where a grey value above
  // 160 of 255 counts as light.
  EXPECT_GT(qGray(kuva.pixel(kuva.width() / 2, 1)), 160);
  const QRect ohjain(lomake->txtVastaus.widget()->mapToGlobal(QPoint(0, 0)), lomake->txtVastaus.widget()->size());
  // The distance is the horizontal and vertical offsets of the two top left corners added
  // together: 60 across and 50 down make 110 and still pass.
  EXPECT_LT((vihje->geometry().topLeft() - ohjain.topLeft()).manhattanLength(), 120);
}

}  // namespace
