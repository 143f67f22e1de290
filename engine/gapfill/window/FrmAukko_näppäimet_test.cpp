// The keyboard of the gap-fill text, driven by real key, mouse, drop and
// input-method events through the window's own wiring: what a gap shows is
// what its check takes, editing keys keep to the gap, no key leaves the
// text unable to take typing, and nothing is pasted into a gap.
#include "engine/gapfill/window/Aukkoikkunatesti.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>

namespace {

using namespace aukkotesti;
using aukkoikkunatesti::Aukkoikkuna_testi;

class Aukkonäppäimet : public Aukkoikkuna_testi {
protected:
  void SetUp() override {
    Aukkoikkuna_testi::SetUp();
    Kirjoita_tehtävä(12, Tehtävä({Kohta{u"bor"_s}, Kohta{u"talar"_s}, Kohta{u"arbetar"_s}}),
                     Tallennettu(u"Jag [bor] i Åbo. Vi [talar] svenska. Han [arbetar] här."_s));
  }

  FrmAukko& Avaa_aukot() {
    FrmAukko& f = Avaa(6, 1);
    EXPECT_EQ(f.Malli().Aukkojen_määrä, 3);
    return f;
  }

  static void Paina(FrmAukko& f, int näppäin, const QString& teksti = {}, Qt::KeyboardModifiers vaihto = {},
                    bool toisto = false) {
    QKeyEvent alas(QEvent::KeyPress, näppäin, vaihto, teksti, toisto);
    QCoreApplication::sendEvent(f.TXa.widget(), &alas);
    QKeyEvent ylös(QEvent::KeyRelease, näppäin, vaihto, teksti, toisto);
    QCoreApplication::sendEvent(f.TXa.widget(), &ylös);
  }
  static void Kirjoita(FrmAukko& f, const QString& teksti) {
    for (QChar c : teksti) Paina(f, Qt::Key_unknown, QString(c));
  }
  // The gap's answer as shown: its text without the fillers at its ends.
  static QString Näkyy(FrmAukko& f, int g) {
    const AukkokenttäTietue& k = f.Malli().Kentät[std::size_t(g)];
    QString t = f.TXa.document().Text().mid(k.Alku, k.Loppu - k.Alku);
    while (t.startsWith(QChar(0xA0))) t.remove(0, 1);
    while (t.endsWith(QChar(0xA0))) t.chop(1);
    return t;
  }
  static void Hiiri(FrmAukko& f, QEvent::Type laji, QPointF kohta, Qt::MouseButton painike = Qt::LeftButton) {
    const Qt::MouseButtons painetut = laji == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(painike);
    QMouseEvent e(laji, kohta, f.TXa.widget()->mapToGlobal(kohta), painike, painetut, Qt::NoModifier);
    QCoreApplication::sendEvent(f.TXa.widget(), &e);
  }
  static QPointF Pikseli(FrmAukko& f, int kohta) {
    const QRectF paikka = f.TXa.PlaceOf(kohta);
    return {platform::pixelsFromTwipsX(paikka.left()) + 2.0, platform::pixelsFromTwipsY(paikka.center().y()) * 1.0};
  }
};

TEST_F(Aukkonäppäimet, DeleteTakesTheCharacterAfterTheCaret) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[1].Alku + 1);
  Kirjoita(f, u"bxor"_s);
  Paina(f, Qt::Key_Home);
  Paina(f, Qt::Key_Right);
  // The keyboard sends the DEL character with the key.
  Paina(f, Qt::Key_Delete, QString(QChar(0x7F)));
  EXPECT_EQ(Näkyy(f, 1), u"bor"_s);
  EXPECT_FALSE(f.TXa.document().Text().contains(QChar(0x7F)));
  Enter(f);
  EXPECT_EQ(m.Kentät[1].Ratkaistu, -1);
}

TEST_F(Aukkonäppäimet, AHeldKeyAndDeadKeysTypeWhatTheGapShows) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[1].Alku + 1);
  Paina(f, Qt::Key_B, u"b"_s);
  for (int i = 0; i < 9; ++i) Paina(f, Qt::Key_B, u"b"_s, {}, true);
  platform::formtesting::commitText(f.TXa.widget(), u"é"_s);
  EXPECT_EQ(Näkyy(f, 1), QString(10, u'b') + u"é"_s);
  Enter(f);
  // The check took what was shown: all ten letters, marked wrong.
  EXPECT_EQ(m.Kentät[1].Ratkaistu, 0);
  EXPECT_EQ(Näkyy(f, 1).count(u'b'), 10);
}

TEST_F(Aukkonäppäimet, CtrlASelectsTheGapsAnswerAndALetterReplacesIt) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[2].Alku + 1);
  Kirjoita(f, u"xyz"_s);
  Paina(f, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
  EXPECT_EQ(f.TXa.document().selText(), u"xyz"_s);
  Kirjoita(f, u"talar"_s);
  EXPECT_EQ(Näkyy(f, 2), u"talar"_s);
  Enter(f);
  EXPECT_EQ(m.Kentät[2].Ratkaistu, -1);
}

// Outside the gaps Ctrl+A selects the whole text; the letter after it goes
// into the active gap the caret comes back to, and typing goes on there and
// in the next one Tab moves to.
TEST_F(Aukkonäppäimet, AfterCtrlAAndALetterTypingWorksAgain) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[2].Alku + 1);
  Kirjoita(f, u"ta"_s);
  Napsauta(f, m.Kentät[1].Loppu + 3);
  ASSERT_EQ(basAukkoField::Aukko_kohdassa(m.Kentät, f.TXa.document().selStart(), m.Tila), 0);
  Paina(f, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
  Paina(f, Qt::Key_Q, u"q"_s);
  EXPECT_EQ(Näkyy(f, 2), u"qta"_s);
  Paina(f, Qt::Key_Tab, u"\t"_s);
  ASSERT_EQ(m.Aktiivinen_aukko, 3);
  Kirjoita(f, u"arbetar"_s);
  EXPECT_EQ(Näkyy(f, 3), u"arbetar"_s);
  Paina(f, Qt::Key_Backtab, {}, Qt::ShiftModifier);
  ASSERT_EQ(m.Aktiivinen_aukko, 2);
  Kirjoita(f, u"y"_s);
  EXPECT_TRUE(Näkyy(f, 2).contains(u'y')) << Näkyy(f, 2).toStdString();
}

TEST_F(Aukkonäppäimet, AfterTheExtraInstructionsLinkTypingReachesTheActiveGap) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[1].Alku + 1);
  Kirjoita(f, u"bor"_s);
  Enter(f);
  ASSERT_EQ(m.Aktiivinen_aukko, 2);
  const auto linkki = f.TXa.document().field(f.Lisätietolinkki);
  ASSERT_TRUE(linkki);
  Napsauta(f, linkki->start + 1);
  ASSERT_EQ(basAukkoField::Aukko_kohdassa(m.Kentät, f.TXa.document().selStart(), m.Tila), 0);
  // The first key brings the caret back into the gap and is typed there.
  Kirjoita(f, u"talar"_s);
  EXPECT_EQ(Näkyy(f, 2), u"talar"_s);
  Enter(f);
  EXPECT_EQ(m.Kentät[2].Ratkaistu, -1);
}

TEST_F(Aukkonäppäimet, RetypingAfterAWrongAnswerStartsANewAnswer) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[3].Alku + 1);
  Kirjoita(f, u"arbeta"_s);
  Enter(f);
  ASSERT_EQ(m.Kentät[3].Ratkaistu, 0);
  EXPECT_EQ(m.Aktiivinen_aukko, 3);
  // The caret stands behind the marked answer.
  EXPECT_EQ(f.TXa.document().selStart(), m.Vastauksen_loppu(3));
  Kirjoita(f, u"arbetar"_s);
  EXPECT_EQ(Näkyy(f, 3), u"arbetar"_s);
  Enter(f);
  EXPECT_EQ(m.Kentät[3].Ratkaistu, -1);
}

// The star a check writes after a word too long is no part of the answer:
// the first edit of the old answer takes it out.
TEST_F(Aukkonäppäimet, EditingAWrongAnswerTakesItsStarOut) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[3].Alku + 1);
  Kirjoita(f, u"arbetarx"_s);
  Enter(f);
  ASSERT_EQ(m.Kentät[3].Ratkaistu, 0);
  ASSERT_TRUE(Näkyy(f, 3).contains(u'*')) << "[" << Näkyy(f, 3).toStdString() << "]";
  Paina(f, Qt::Key_End);
  Kirjoita(f, u"y"_s);
  EXPECT_EQ(Näkyy(f, 3), u"arbetarxy"_s);
  Paina(f, Qt::Key_Backspace, u"\b"_s);
  Paina(f, Qt::Key_Backspace, u"\b"_s);
  EXPECT_EQ(Näkyy(f, 3), u"arbetar"_s);
  Enter(f);
  EXPECT_EQ(m.Kentät[3].Ratkaistu, -1);
}

TEST_F(Aukkonäppäimet, ADoubleClickSelectsTheWordInTheGap) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[1].Alku + 1);
  Kirjoita(f, u"box"_s);
  const QPointF kohta = Pikseli(f, m.Kentät[1].Alku + 2);
  Hiiri(f, QEvent::MouseButtonPress, kohta);
  Hiiri(f, QEvent::MouseButtonRelease, kohta);
  Hiiri(f, QEvent::MouseButtonDblClick, kohta);
  Hiiri(f, QEvent::MouseButtonRelease, kohta);
  EXPECT_EQ(f.TXa.document().selText(), u"box"_s);
  Kirjoita(f, u"bor"_s);
  EXPECT_EQ(Näkyy(f, 1), u"bor"_s);
}

// Every way the text control could paste leaves the gap as it was.
TEST_F(Aukkonäppäimet, NothingIsPastedIntoAGap) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  QApplication::clipboard()->setText(u"bor"_s);
  Napsauta(f, m.Kentät[1].Alku + 1);
  struct Tapaus {
    const char* nimi;
    int näppäin;
    Qt::KeyboardModifiers vaihto;
    QString teksti;
  };
  const Tapaus tapaukset[] = {
      {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, QString(QChar(22))},
      {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, {}},
      {"Ctrl+Shift+V", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(22))},
      {"Paste key", Qt::Key_Paste, {}, {}},
  };
  for (const Tapaus& t : tapaukset) {
    Paina(f, t.näppäin, t.teksti, t.vaihto);
    EXPECT_EQ(Näkyy(f, 1), QString()) << t.nimi;
  }
  for (const QKeySequence& s : QKeySequence::keyBindings(QKeySequence::Paste)) {
    const QKeyCombination k = s[0];
    Paina(f, k.key(), {}, k.keyboardModifiers());
    EXPECT_EQ(Näkyy(f, 1), QString()) << s.toString().toStdString();
  }
  const QPointF kohta = Pikseli(f, m.Kentät[1].Alku + 1);
  platform::setDesktopSelectionForTests(u"bor"_s);
  Hiiri(f, QEvent::MouseButtonPress, kohta, Qt::MiddleButton);
  Hiiri(f, QEvent::MouseButtonRelease, kohta, Qt::MiddleButton);
  platform::setDesktopSelectionForTests(std::nullopt);
  EXPECT_EQ(Näkyy(f, 1), QString()) << "middle click";
  QMimeData teksti;
  teksti.setText(u"bor"_s);
  QDragEnterEvent tulo(kohta.toPoint(), Qt::CopyAction, &teksti, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(f.TXa.widget(), &tulo);
  QDropEvent pudotus(kohta, Qt::CopyAction, &teksti, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(f.TXa.widget(), &pudotus);
  EXPECT_EQ(Näkyy(f, 1), QString()) << "dropped text";
  Kirjoita(f, u"bor"_s);
  EXPECT_EQ(Näkyy(f, 1), u"bor"_s);
}

TEST_F(Aukkonäppäimet, AfterAnOptionsDoubleClickTheKeysChooseAgain) {
  Kohta eka{u"bodde"_s, {6}};
  eka.harhat = {u"bor"_s, u"bott"_s};
  Kohta toka{u"talar"_s, {6}};
  toka.harhat = {u"talade"_s, u"talat"_s};
  Kirjoita_tehtävä(12, Tehtävä({eka, toka}), Tallennettu(u"Hon [bodde] i Åbo. Vi [talar] svenska."_s));
  FrmAukko& f = Avaa(8, 2);
  Aukkomalli& m = f.Malli();
  ASSERT_EQ(m.Tila, 6);
  int oikea = -1;
  for (int i = 0; i < f.Lbl_YOVaihtoehto.Count(); ++i)
    if (f.Lbl_YOVaihtoehto.exists(i) && f.Lbl_YOVaihtoehto(i).Caption().endsWith(u"bodde"_s)) oikea = i;
  ASSERT_GE(oikea, 0);
  QWidget* lappu = f.Lbl_YOVaihtoehto(oikea).widget();
  const QPointF keski(3, 3);
  for (QEvent::Type laji : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    // A press on a label gives the focus to its panel, as the window system
    // does with a click into a panel that takes the focus.
    if (laji != QEvent::MouseButtonRelease) f.fC.SetFocus();
    const Qt::MouseButtons painetut = laji == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(laji, keski, lappu->mapToGlobal(keski), Qt::LeftButton, painetut, Qt::NoModifier);
    QCoreApplication::sendEvent(lappu, &e);
  }
  ASSERT_EQ(m.Kentät[1].Ratkaistu, -1);
  ASSERT_EQ(m.Aktiivinen_aukko, 2);
  // The keys go where the window's keyboard focus is.
  QWidget* kohde = f.TXa.widget()->window()->focusWidget();
  ASSERT_EQ(kohde, f.TXa.widget());
  for (int i = 0; i < f.Lbl_YOVaihtoehto.Count(); ++i) {
    if (!f.Lbl_YOVaihtoehto.exists(i) || !f.Lbl_YOVaihtoehto(i).Caption().endsWith(u"talar"_s)) continue;
    const QString kirjain = f.Lbl_YOVaihtoehto(i).Caption().left(1);
    platform::formtesting::typeKey(kohde, Qt::Key_unknown, kirjain);
  }
  platform::formtesting::typeKey(kohde, Qt::Key_Return, u"\r"_s);
  EXPECT_EQ(m.Kentät[2].Ratkaistu, -1);
}

}  // namespace
