// Keys: virtual-key numbers (Finnish layout), cp1252 key-press codes, the
// form's preview that rewrites or swallows them, and input-method text
// through the same key-press handlers.
#include "platform/forms/commandbutton.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/typeahead.h"
#include "platform/testsupport/desktopinput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace platform {
namespace {

using formtesting::log;

class frmNäppäimet : public Form {
public:
  frmNäppäimet() : Form(QStringLiteral("frmNäppäimet")), txtNimi(*this), picKenttä(*this) {
    Move(0, 0, 6000, 3000);
    txtNimi.Move(120, 120, 3000, 300);
    picKenttä.Move(120, 600, 3000, 1500);
    txtNimi.KeyDown = [](int& KeyCode, int Shift) { log() << QStringLiteral("txt.KeyDown %1 %2").arg(KeyCode).arg(Shift); };
    txtNimi.KeyPress = [](int& KeyAscii) { log() << QStringLiteral("txt.KeyPress %1").arg(KeyAscii); };
    picKenttä.KeyPress = [](int& KeyAscii) { log() << QStringLiteral("pic.KeyPress %1").arg(KeyAscii); };
  }
  void Form_KeyDown(int& KeyCode, int Shift) override {
    log() << QStringLiteral("form.KeyDown %1").arg(KeyCode);
    if (KeyCode == vk::Delete) KeyCode = 0;
  }
  void Form_KeyPress(int& KeyAscii) override {
    log() << QStringLiteral("form.KeyPress %1").arg(KeyAscii);
    if (KeyAscii == 27) KeyAscii = 0;                           // Esc swallowed
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;     // typed as capitals
  }
  TextBox txtNimi;
  PictureBox picKenttä;
};

class KeyboardTest : public testing::Test {
protected:
  void SetUp() override {
    formtesting::reset();
    form = &forms::Load<frmNäppäimet>();
    form->setKeyPreview(true);
    form->Show();
    log().clear();
  }
  void TearDown() override { formtesting::reset(); }
  QLineEdit* edit() const { return static_cast<QLineEdit*>(form->txtNimi.widget()); }
  frmNäppäimet* form = nullptr;
};

TEST_F(KeyboardTest, ThePreviewingFormSeesKeysFirstAndRewritesThem) {
  formtesting::typeKey(edit(), Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(log(), (QStringList{QStringLiteral("form.KeyDown 65"), QStringLiteral("txt.KeyDown 65 0"),
                                QStringLiteral("form.KeyPress 97"), QStringLiteral("txt.KeyPress 65")}));
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("A"));
}

TEST_F(KeyboardTest, ASwallowedKeyReachesNeitherTheControlNorItsText) {
  formtesting::typeKey(edit(), Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_EQ(log(), (QStringList{QStringLiteral("form.KeyDown 27"), QStringLiteral("txt.KeyDown 27 0"),
                                QStringLiteral("form.KeyPress 27")}));
  form->txtNimi.setText(QStringLiteral("abc"));
  form->txtNimi.setSelStart(1);
  log().clear();
  formtesting::typeKey(edit(), Qt::Key_Delete);
  EXPECT_EQ(log(), QStringList{QStringLiteral("form.KeyDown 46")});
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("abc"));
}

TEST_F(KeyboardTest, WithoutPreviewTheFormSeesNothing) {
  form->setKeyPreview(false);
  formtesting::typeKey(edit(), Qt::Key_B, QStringLiteral("b"));
  EXPECT_EQ(log(), (QStringList{QStringLiteral("txt.KeyDown 66 0"), QStringLiteral("txt.KeyPress 98")}));
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("b"));
}

// A key that gives an answer gives one however long it is held: its key
// repeats reach neither the handlers nor the box, while letters, Backspace
// and the other keys repeat as ever, and so does every key of a window
// that names no answering key.
TEST_F(KeyboardTest, AHeldKeyThatAnswersAnswersOnceWhileTypingRepeats) {
  struct Tapaus {
    const char* nimi;
    bool vastaa_enterillä;
    int näppäin;
    QString teksti;
    Qt::KeyboardModifiers muuntimet;
    QString alussa, lopussa;
    int enterit;  // the handlers' Return key-downs
  };
  const Tapaus tapaukset[] = {
      {"Return", true, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, {}, {}, 1},
      {"the keypad's Enter", true, Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier, {}, {}, 1},
      {"Return where no key answers", false, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, {}, {}, 4},
      {"a letter", true, Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, {}, QStringLiteral("AAAA"), 0},
      {"Backspace", true, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, QStringLiteral("abcdef"),
       QStringLiteral("ab"), 0},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    form->setAnswerKeys(t.vastaa_enterillä ? std::function<bool(int, int)>([](int KeyCode, int) {
      return KeyCode == vk::Return;
    })
                                           : nullptr);
    form->txtNimi.setText(t.alussa);
    form->txtNimi.setSelStart(int(t.alussa.size()));
    log().clear();
    formtesting::holdKey(edit(), t.näppäin, 3, t.teksti, t.muuntimet);
    EXPECT_EQ(log().count(QStringLiteral("form.KeyDown 13")), t.enterit);
    EXPECT_EQ(log().count(QStringLiteral("txt.KeyPress 13")), t.enterit);
    EXPECT_EQ(form->txtNimi.Text(), t.lopussa);
  }
}

// A key that a picture box inside a picture box leaves unused goes on to
// its parents in Qt; the form's preview sees it once all the same, and
// without the preview not at all.
class frmSisäkkäin : public Form {
public:
  frmSisäkkäin() : Form(QStringLiteral("frmSisäkkäin")), picUlko(*this), picSisä(asContainer(picUlko)) {
    Move(0, 0, 6000, 3000);
    picUlko.Move(120, 120, 4000, 2000);
    picSisä.Move(120, 120, 2000, 1000);
  }
  void Form_KeyDown(int& KeyCode, int) override { log() << QStringLiteral("form.KeyDown %1").arg(KeyCode); }
  PictureBox picUlko;
  PictureBox picSisä;
};

TEST_F(KeyboardTest, AKeyThatTravelsToTheParentsReachesTheFormOnce) {
  auto& sisäkkäin = forms::Load<frmSisäkkäin>();
  sisäkkäin.setKeyPreview(true);
  sisäkkäin.Show();
  log().clear();
  formtesting::typeKey(sisäkkäin.picSisä.widget(), Qt::Key_F2);
  EXPECT_EQ(log(), QStringList{QStringLiteral("form.KeyDown 113")});
  sisäkkäin.setKeyPreview(false);
  log().clear();
  formtesting::typeKey(sisäkkäin.picSisä.widget(), Qt::Key_F2);
  EXPECT_TRUE(log().isEmpty());
}

TEST_F(KeyboardTest, InputMethodTextReachesKeyPressOneCharacterAtATime) {
  formtesting::commitText(edit(), QStringLiteral("äö"));
  EXPECT_EQ(log(), (QStringList{QStringLiteral("form.KeyPress 228"), QStringLiteral("txt.KeyPress 228"),
                                QStringLiteral("form.KeyPress 246"), QStringLiteral("txt.KeyPress 246")}));
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("äö"));
  log().clear();
  // Rewritten on the way: the preview makes capitals of a-z.
  formtesting::commitText(edit(), QStringLiteral("é"));
  formtesting::commitText(edit(), QStringLiteral("x"));
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("äöéX"));
}

TEST_F(KeyboardTest, ACharacterPutInPlaceOfACtrlKeysIsTyped) {
  // Ctrl+S gives character 19; the handler puts ß in its place.
  form->txtNimi.KeyPress = [](int& KeyAscii) {
    if (KeyAscii == 19) KeyAscii = 223;
  };
  formtesting::typeKey(edit(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("ß"));
}

TEST_F(KeyboardTest, InputMethodTextReachesAPictureBox) {
  formtesting::commitText(form->picKenttä.widget(), QStringLiteral("å"));
  EXPECT_EQ(log(), (QStringList{QStringLiteral("form.KeyPress 229"), QStringLiteral("pic.KeyPress 229")}));
}

// The new window's moment ends (everywhere), and what waited for it is
// delivered.
void Päästä_odottaneet() {
  setNewWindowInputHold(0);
  QDeadlineTimer raja(5000);
  while (typeahead::pending() && !raja.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  QCoreApplication::processEvents();
  EXPECT_FALSE(typeahead::pending());
}

// What is typed into a text box while a new window holds its input waits
// for that moment and then arrives whole and in order, through the
// handlers; keys that act (Return, Escape) and keys for a control that is
// no text box are held as before.
TEST_F(KeyboardTest, TypingIntoATextBoxWaitsOutTheNewWindowsHold) {
  struct Tapaus {
    const char* nimi;
    bool laatikkoon;
    QString näppäimet;  // '\b' Backspace, '\r' Return, '\x1b' Escape
    QString teksti;
    QString loki;  // the control's key presses, joined
  };
  const Tapaus tapaukset[] = {
      {"letters and a space", true, QStringLiteral("aino k"), QStringLiteral("AINO K"), QStringLiteral("65 73 78 79 32 75")},
      {"backspace edits", true, QStringLiteral("ab\bc"), QStringLiteral("AC"), QStringLiteral("65 66 8 67")},
      {"return and escape are held", true, QStringLiteral("a\r\x1b" "b"), QStringLiteral("AB"), QStringLiteral("65 66")},
      {"no text box", false, QStringLiteral("ab"), QString(), QString()},
  };
  const auto näppäin = [](QChar c) {
    if (c == u'\b') return int(Qt::Key_Backspace);
    if (c == u'\r') return int(Qt::Key_Return);
    if (c == u'\x1b') return int(Qt::Key_Escape);
    return c == u' ' ? int(Qt::Key_Space) : Qt::Key_A + (c.unicode() - u'a');
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    form->Hide();
    form->txtNimi.setText(QString());
    QStringList painallukset;
    form->txtNimi.KeyPress = [&painallukset](int& KeyAscii) { painallukset << QString::number(KeyAscii); };
    setNewWindowInputHold(60000);
    form->Show();
    Control& kohde = t.laatikkoon ? static_cast<Control&>(form->txtNimi) : form->picKenttä;
    kohde.SetFocus();
    for (QChar c : t.näppäimet) formtesting::typeKey(kohde.widget(), näppäin(c), QString(c));
    EXPECT_TRUE(form->holdsInput());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->txtNimi.Text(), QString()) << "before the moment has passed";
    Päästä_odottaneet();
    EXPECT_EQ(form->txtNimi.Text(), t.teksti);
    EXPECT_EQ(painallukset.join(u' '), t.loki);
  }
}

// A window whose own key handlers take the letters gets what was typed
// while it held its input also where its keyboard rests on no text box. On
// its text control the keys go as if typed there (a choice's letters are
// the keys of its read-only text control); on any other control they go to
// the form's handlers, so that a held Space never presses a button unseen.
class frmOmaKirjoitus : public Form {
public:
  frmOmaKirjoitus() : Form(QStringLiteral("frmOmaKirjoitus")), txtLukittu(*this), picKenttä(*this), cmdNappi(*this) {
    Move(0, 0, 6000, 3000);
    txtLukittu.Move(120, 120, 3000, 300);
    txtLukittu.setLocked(true);
    picKenttä.Move(120, 600, 3000, 900);
    cmdNappi.Move(120, 1700, 1500, 400);
    for (Control* c : std::initializer_list<Control*>{&txtLukittu, &picKenttä, &cmdNappi}) {
      c->KeyDown = [c](int& KeyCode, int) { log() << QStringLiteral("%1.KeyDown %2").arg(c->Name()).arg(KeyCode); };
      c->KeyPress = [c](int& KeyAscii) { log() << QStringLiteral("%1.KeyPress %2").arg(c->Name()).arg(KeyAscii); };
    }
    txtLukittu.setName(QStringLiteral("txt"));
    picKenttä.setName(QStringLiteral("pic"));
    cmdNappi.setName(QStringLiteral("cmd"));
    cmdNappi.Click = [] { log() << QStringLiteral("cmd.Click"); };
    setKeyPreview(true);
    setTakesTypingItself([] { return true; });
  }
  void Form_KeyDown(int& KeyCode, int) override { log() << QStringLiteral("form.KeyDown %1").arg(KeyCode); }
  void Form_KeyPress(int& KeyAscii) override { log() << QStringLiteral("form.KeyPress %1").arg(KeyAscii); }
  TextBox txtLukittu;
  PictureBox picKenttä;
  CommandButton cmdNappi;
};

TEST_F(KeyboardTest, AWindowThatTakesTypingItselfGetsWhatWaitedWhereNoBoxHasTheKeyboard) {
  const QStringList lomakkeelle{QStringLiteral("form.KeyDown 65"), QStringLiteral("form.KeyPress 97"),
                                QStringLiteral("form.KeyDown 32"), QStringLiteral("form.KeyPress 32")};
  struct Tapaus {
    const char* nimi;
    Control& (*kohde)(frmOmaKirjoitus&);
    QStringList loki;
  };
  const Tapaus tapaukset[] = {
      {"its text control, read-only",
       [](frmOmaKirjoitus& f) -> Control& { return f.txtLukittu; },
       {QStringLiteral("form.KeyDown 65"), QStringLiteral("txt.KeyDown 65"), QStringLiteral("form.KeyPress 97"),
        QStringLiteral("txt.KeyPress 97"), QStringLiteral("form.KeyDown 32"), QStringLiteral("txt.KeyDown 32"),
        QStringLiteral("form.KeyPress 32"), QStringLiteral("txt.KeyPress 32")}},
      {"a picture box", [](frmOmaKirjoitus& f) -> Control& { return f.picKenttä; }, lomakkeelle},
      {"a button holding the keyboard", [](frmOmaKirjoitus& f) -> Control& { return f.cmdNappi; }, lomakkeelle},
  };
  form->Hide();
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    auto& oma = forms::Load<frmOmaKirjoitus>();
    setNewWindowInputHold(60000);
    oma.Show();
    Control& kohde = t.kohde(oma);
    kohde.SetFocus();
    formtesting::typeKey(kohde.widget(), Qt::Key_A, QStringLiteral("a"));
    formtesting::typeKey(kohde.widget(), Qt::Key_Space, QStringLiteral(" "));
    log().clear();
    Päästä_odottaneet();
    EXPECT_EQ(log(), t.loki);
    forms::Unload(oma);
    forms::collectUnloaded();
  }
}

// X11 gives a key's repeats as a release and a press of one moment, and Qt
// does not always mark them: a press of the moment its key came up is a
// repeat all the same, a press of a later moment a new press.
TEST_F(KeyboardTest, APressOfTheMomentItsKeyCameUpIsARepeat) {
  form->setAnswerKeys([](int KeyCode, int) { return KeyCode == vk::Return; });
  const auto lähetä = [this](QEvent::Type tyyppi, quint64 hetki) {
    QKeyEvent e(tyyppi, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"));
    e.setTimestamp(hetki);
    QCoreApplication::sendEvent(edit(), &e);
  };
  lähetä(QEvent::KeyPress, 1000);
  for (quint64 hetki : {1500, 1533, 1566}) {
    lähetä(QEvent::KeyRelease, hetki);
    lähetä(QEvent::KeyPress, hetki);
  }
  lähetä(QEvent::KeyRelease, 1600);
  EXPECT_EQ(log().count(QStringLiteral("form.KeyDown 13")), 1) << "held";
  lähetä(QEvent::KeyPress, 1700);
  lähetä(QEvent::KeyRelease, 1750);
  EXPECT_EQ(log().count(QStringLiteral("form.KeyDown 13")), 2) << "pressed again";
}

// The repeats of a held key that went in behind typing still waiting for
// the window are key repeats still when their turn comes.
TEST_F(KeyboardTest, AHeldKeyWaitingBehindTypingKeepsItsRepeats) {
  form->setAnswerKeys([](int KeyCode, int) { return KeyCode == vk::Return; });
  form->Hide();
  form->txtNimi.setText(QString());
  setNewWindowInputHold(60000);
  form->Show();
  form->txtNimi.SetFocus();
  formtesting::typeKey(edit(), Qt::Key_A, QStringLiteral("a"));
  setNewWindowInputHold(0);
  formtesting::holdKey(edit(), Qt::Key_Return, 3, QStringLiteral("\r"));
  ASSERT_TRUE(typeahead::pendingFor(form->widget())) << "the keys wait behind the letter";
  log().clear();
  Päästä_odottaneet();
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("A"));
  EXPECT_EQ(log().count(QStringLiteral("form.KeyDown 13")), 1);
}

// A key the window system delivers while the handling of a delivered key
// lets events through goes in behind the keys still waiting, not before
// them.
TEST_F(KeyboardTest, AKeyThatComesWhileADeliveredKeyIsHandledGoesInBehindTheWaitingOnes) {
  form->Hide();
  form->txtNimi.setText(QString());
  bool ensimmäinen = true;
  form->txtNimi.Change = [this, &ensimmäinen] {
    if (!ensimmäinen) return;
    ensimmäinen = false;
    QMetaObject::invokeMethod(
        qApp, [this] { formtesting::typeKey(form->txtNimi.widget(), Qt::Key_C, QStringLiteral("c")); },
        Qt::QueuedConnection);
    QCoreApplication::processEvents();
  };
  setNewWindowInputHold(60000);
  form->Show();
  form->txtNimi.SetFocus();
  for (const QChar c : QStringLiteral("ab")) formtesting::typeKey(edit(), Qt::Key_A + (c.unicode() - u'a'), QString(c));
  Päästä_odottaneet();
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("ABC"));
}

// A press that waited and found no box (a button had the focus) goes with
// its release, wherever that comes; the same key typed later keeps its own
// release.
TEST_F(KeyboardTest, TheReleaseOfAPressDroppedAfterTheHoldTakesNoLaterRelease) {
  QStringList nostot;
  form->txtNimi.KeyUp = [&nostot](int& KeyCode, int) { nostot << QString::number(KeyCode); };
  form->picKenttä.KeyUp = [&nostot](int& KeyCode, int) { nostot << QStringLiteral("pic %1").arg(KeyCode); };
  form->Hide();
  setNewWindowInputHold(60000);
  form->Show();
  form->picKenttä.SetFocus();
  QKeyEvent painallus(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QCoreApplication::sendEvent(form->picKenttä.widget(), &painallus);
  Päästä_odottaneet();
  QKeyEvent nosto(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QCoreApplication::sendEvent(form->picKenttä.widget(), &nosto);
  EXPECT_EQ(nostot, QStringList{}) << "the dropped press's release";

  form->Hide();
  setNewWindowInputHold(60000);
  form->Show();
  form->txtNimi.SetFocus();
  formtesting::typeKey(edit(), Qt::Key_X, QStringLiteral("x"));
  Päästä_odottaneet();
  EXPECT_EQ(form->txtNimi.Text(), QStringLiteral("X"));
  EXPECT_EQ(nostot, QStringList{QStringLiteral("88")});
}

// A start window passes what is typed into it on: it goes, after the next
// window's moment, into that window's box, ahead of what is typed there,
// whether the start window closes before the next one shows or after (a
// key the desktop still sent it), held or not; every key with its release.
class frmAlkukuva : public Form {
public:
  frmAlkukuva() : Form(QStringLiteral("frmAlkukuva")) {
    Move(0, 0, 3000, 2000);
    passTypingOn();
  }
  void Form_KeyPress(int& KeyAscii) override { log() << QStringLiteral("alku.KeyPress %1").arg(KeyAscii); }
};

class frmSeuraava : public Form {
public:
  frmSeuraava() : Form(QStringLiteral("frmSeuraava")), txtNimi(*this) {
    Move(0, 0, 6000, 3000);
    txtNimi.Move(120, 120, 3000, 300);
    txtNimi.KeyPress = [](int& KeyAscii) { log() << QStringLiteral("KeyPress %1").arg(KeyAscii); };
    txtNimi.KeyUp = [](int& KeyCode, int) { log() << QStringLiteral("KeyUp %1").arg(KeyCode); };
  }
  TextBox txtNimi;
};

TEST(StartWindow, WhatIsTypedIntoItGoesIntoTheNextWindowsBoxInOrder) {
  struct Tapaus {
    const char* nimi;
    int pidätys;
    bool sulkeutuu_ensin;
  };
  const Tapaus tapaukset[] = {
      {"closes first, held", 60000, true},
      {"closes after, held", 60000, false},
      {"closes first, no hold", 0, true},
      {"closes after, no hold", 0, false},
  };
  const auto kirjoita = [](QWidget* w, const QString& kirjaimet) {
    for (const QChar c : kirjaimet) formtesting::typeKey(w, Qt::Key_A + (c.unicode() - u'a'), QString(c));
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    formtesting::reset();
    setNewWindowInputHold(t.pidätys);
    Form& alku = forms::Load<frmAlkukuva>();
    alku.Show();
    QWidget* alkuikkuna = alku.widget();
    kirjoita(alkuikkuna, QStringLiteral("ai"));
    frmSeuraava* seuraava = nullptr;
    if (t.sulkeutuu_ensin) {
      forms::Unload(alku);
      seuraava = &forms::Load<frmSeuraava>();
      seuraava->Show();
    } else {
      seuraava = &forms::Load<frmSeuraava>();
      seuraava->Show();
      kirjoita(alkuikkuna, QStringLiteral("n"));
      forms::Unload(alku);
    }
    seuraava->txtNimi.SetFocus();
    kirjoita(seuraava->txtNimi.widget(), t.sulkeutuu_ensin ? QStringLiteral("no") : QStringLiteral("o"));
    Päästä_odottaneet();
    EXPECT_EQ(seuraava->txtNimi.Text(), QStringLiteral("aino"));
    EXPECT_EQ(log(), (QStringList{QStringLiteral("KeyPress 97"), QStringLiteral("KeyUp 65"),
                                  QStringLiteral("KeyPress 105"), QStringLiteral("KeyUp 73"),
                                  QStringLiteral("KeyPress 110"), QStringLiteral("KeyUp 78"),
                                  QStringLiteral("KeyPress 111"), QStringLiteral("KeyUp 79")}));
  }
  setNewWindowInputHold(0);
  formtesting::reset();
}

// A delivered key that opens a window and waits for it (a modal dialog
// with a box) leaves that window its own typing, delivered once its moment
// has passed.
class frmKysely : public Form {
public:
  frmKysely() : Form(QStringLiteral("frmKysely")), txtVastaus(*this) {
    Move(600, 600, 4000, 2000);
    txtVastaus.Move(120, 120, 3000, 300);
  }
  TextBox txtVastaus;
};

TEST(TypeAhead, AWindowThatADeliveredKeyOpensGetsItsOwnTyping) {
  formtesting::reset();
  auto& ikkuna = forms::Load<frmSeuraava>();
  QString vastaus;
  ikkuna.txtNimi.KeyPress = [&vastaus](int& KeyAscii) {
    if (KeyAscii != 'x') return;
    KeyAscii = 0;
    setNewWindowInputHold(60000);
    auto& kysely = forms::Load<frmKysely>();
    QTimer::singleShot(0, [&kysely, &vastaus] {
      kysely.txtVastaus.SetFocus();
      for (const QChar c : QStringLiteral("ab"))
        formtesting::typeKey(kysely.txtVastaus.widget(), Qt::Key_A + (c.unicode() - u'a'), QString(c));
      setNewWindowInputHold(0);
      QDeadlineTimer raja(3000);
      while (kysely.txtVastaus.Text().size() < 2 && !raja.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
      vastaus = kysely.txtVastaus.Text();
      forms::Unload(kysely);
    });
    kysely.Show(1);
  };
  setNewWindowInputHold(60000);
  ikkuna.Show();
  ikkuna.txtNimi.SetFocus();
  formtesting::typeKey(ikkuna.txtNimi.widget(), Qt::Key_X, QStringLiteral("x"));
  Päästä_odottaneet();
  EXPECT_EQ(vastaus, QStringLiteral("ab"));
  formtesting::reset();
}

// A window with no box that comes up by itself as another comes up (the
// instruction a window shows as it first activates) takes none of the
// letters typed into it in its first moment: they were typed for the
// window under it and go into its box, once that one's moment has passed.
// Once its own moment is over, what is typed into it is its own.
class frmOhjeikkuna : public Form {
public:
  frmOhjeikkuna() : Form(QStringLiteral("frmOhjeikkuna")), picOhje(*this) {
    Move(600, 600, 4000, 2000);
    picOhje.Move(120, 120, 3000, 1500);
  }
  PictureBox picOhje;
};

class frmAvautuva : public Form {
public:
  frmAvautuva() : Form(QStringLiteral("frmAvautuva")), txtVastaus(*this) {
    Move(0, 0, 6000, 3000);
    txtVastaus.Move(120, 120, 3000, 300);
  }
  void Form_Activate() override {
    if (std::exchange(ohje_näytetty, true)) return;
    auto& ohje = forms::Load<frmOhjeikkuna>();
    QTimer::singleShot(0, [this, &ohje] { ohjeessa(ohje); });
    ohje.Show(1);
    txtVastaus.SetFocus();
  }
  std::function<void(frmOhjeikkuna&)> ohjeessa;
  bool ohje_näytetty = false;
  TextBox txtVastaus;
};

// Natively on Wayland the desktop may leave the keyboard with the window
// under the instruction, which that one blocks: the letters typed in the
// instruction's first moment go into that window's box all the same.
TEST(TypeAhead, WhatAWindowOpeningByItselfHoldsForLackOfABoxGoesToTheWindowUnderIt) {
  using Kirjoitus = std::function<void(frmAvautuva&, frmOhjeikkuna&, const QString&)>;
  struct Näppäimistö {
    const char* missä;
    Kirjoitus kirjoita;
  };
  const Näppäimistö rivit[] = {
      {"with the instruction",
       [](frmAvautuva&, frmOhjeikkuna& ohje, const QString& kirjaimet) {
         ohje.picOhje.SetFocus();
         for (const QChar c : kirjaimet)
           formtesting::typeKey(ohje.picOhje.widget(), Qt::Key_A + (c.unicode() - u'a'), QString(c));
       }},
      {"left with the window under it",
       [](frmAvautuva& ikkuna, frmOhjeikkuna&, const QString& kirjaimet) {
         testsupport::desktop::typeInto(ikkuna.widget(), kirjaimet);
       }},
  };
  for (const Näppäimistö& rivi : rivit) {
    SCOPED_TRACE(rivi.missä);
    formtesting::reset();
    auto& ikkuna = forms::Load<frmAvautuva>();
    ikkuna.ohjeessa = [&rivi, &ikkuna](frmOhjeikkuna& ohje) {
      rivi.kirjoita(ikkuna, ohje, QStringLiteral("ab"));
      // The instruction's moment passes; the window under it is still coming up.
      setNewWindowInputHold(0);
      QDeadlineTimer raja(3000);
      while (typeahead::pendingFor(ohje.widget()) && !raja.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
      rivi.kirjoita(ikkuna, ohje, QStringLiteral("x"));
      forms::Unload(ohje);
    };
    setNewWindowInputHold(60000);
    ikkuna.Show();
    Päästä_odottaneet();
    EXPECT_EQ(ikkuna.txtVastaus.Text(), QStringLiteral("ab"));
  }
  formtesting::reset();
}

// A window shown while another is being loaded (the progress window of an
// exercise whose load takes a while) comes up over that one: what is typed
// into it in its first moment goes into the loaded window's box once that
// one is up, also when the progress window is gone by then.
class frmHitaastiAvautuva : public Form {
public:
  frmHitaastiAvautuva() : Form(QStringLiteral("frmHitaastiAvautuva")), txtVastaus(*this) {
    Move(0, 0, 6000, 3000);
    txtVastaus.Move(120, 120, 3000, 300);
  }
  void Form_Load() override {
    auto& odotus = forms::Load<frmOhjeikkuna>();
    odotus.Show();
    odotus.picOhje.SetFocus();
    for (const QChar c : QStringLiteral("ab"))
      formtesting::typeKey(odotus.picOhje.widget(), Qt::Key_A + (c.unicode() - u'a'), QString(c));
    forms::Unload(odotus);
  }
  void Form_Activate() override { txtVastaus.SetFocus(); }
  TextBox txtVastaus;
};

TEST(TypeAhead, WhatIsTypedIntoAWindowShownWhileAnotherLoadsGoesToTheLoadedOne) {
  formtesting::reset();
  setNewWindowInputHold(60000);
  auto& ikkuna = forms::Load<frmHitaastiAvautuva>();
  ikkuna.Show();
  ikkuna.txtVastaus.SetFocus();
  Päästä_odottaneet();
  EXPECT_EQ(ikkuna.txtVastaus.Text(), QStringLiteral("ab"));
  formtesting::reset();
}

struct KeyRow {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  int virtualKey;
};

TEST(KeyCodes, FinnishLayoutKeysGiveTheirWindowsNumbers) {
  const KeyRow rows[] = {
      {Qt::Key_Odiaeresis, Qt::NoModifier, 192}, {Qt::Key_Adiaeresis, Qt::NoModifier, 222},
      {Qt::Key_Aring, Qt::NoModifier, 221},      {Qt::Key_Dead_Diaeresis, Qt::NoModifier, 186},
      {Qt::Key_Dead_Circumflex, Qt::ShiftModifier, 186}, {Qt::Key_Dead_Acute, Qt::NoModifier, 219},
      {Qt::Key_Dead_Grave, Qt::ShiftModifier, 219}, {Qt::Key_Comma, Qt::NoModifier, 188},
      {Qt::Key_Minus, Qt::NoModifier, 189},      {Qt::Key_Period, Qt::NoModifier, 190},
      {Qt::Key_Apostrophe, Qt::NoModifier, 191}, {Qt::Key_Slash, Qt::ShiftModifier, 55},
      {Qt::Key_Slash, Qt::KeypadModifier, 111},  {Qt::Key_5, Qt::KeypadModifier, 101},
      {Qt::Key_F1, Qt::NoModifier, 112},         {Qt::Key_F12, Qt::NoModifier, 123},
      {Qt::Key_S, Qt::ControlModifier, 83},      {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_CapsLock, Qt::NoModifier, 20},    {Qt::Key_Left, Qt::NoModifier, 37},
  };
  for (const KeyRow& row : rows) {
    QKeyEvent event(QEvent::KeyPress, row.qtKey, row.modifiers);
    EXPECT_EQ(virtualKeyOf(event), row.virtualKey) << "Qt key " << row.qtKey;
  }
  EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::ControlModifier), 3);
  EXPECT_EQ(shiftStateOf(Qt::AltModifier), 4);
  EXPECT_EQ(shiftStateOf(Qt::GroupSwitchModifier), 6);
}

TEST(KeyCodes, CapsLockStateCanBeSetForTests) {
  setCapsLockForTests(1);
  EXPECT_TRUE(capsLockOn());
  setCapsLockForTests(0);
  EXPECT_FALSE(capsLockOn());
  setCapsLockForTests(-1);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class frmNäppäimistön_pitäjä : public Form {
public:
  frmNäppäimistön_pitäjä() : Form(QStringLiteral("frmNäppäimistön_pitäjä")), txtVastaus(*this), txtMuu(*this), picPaneeli(*this) {
    Move(0, 0, 6000, 4000);
    txtVastaus.Move(120, 120, 3000, 300);
    txtMuu.Move(120, 600, 3000, 300);
    picPaneeli.Move(120, 1200, 3000, 1500);
    setKeyboardHolder([this] { return &txtVastaus; });
  }
  TextBox txtVastaus, txtMuu;
  PictureBox picPaneeli;
};

class frmYläikkuna : public Form {
public:
  frmYläikkuna() : Form(QStringLiteral("frmYläikkuna")) { Move(1000, 1000, 3000, 2000); }
};

// The keyboard holder has the keys whenever they would rest where none is
// taken: after a click on a panel without key handlers, after a modal
// window over it went, after the window was enabled again, at each
// activation; a control that takes keys keeps what a click gave it.
TEST(KeyboardHolder, TakesTheKeysWhereverTheyWouldRestUntaken) {
  formtesting::reset();
  auto& f = forms::Load<frmNäppäimistön_pitäjä>();
  f.Show();
  testsupport::desktop::activate(f.widget());
  QWidget* vastaus = f.txtVastaus.widget();
  EXPECT_EQ(testsupport::desktop::keyboardWidget(), vastaus) << "shown";
  testsupport::desktop::click(f.txtMuu.widget(), {3, 3});
  EXPECT_EQ(testsupport::desktop::keyboardWidget(), f.txtMuu.widget()) << "a box that takes keys keeps them";
  testsupport::desktop::click(f.picPaneeli.widget(), {3, 3});
  EXPECT_EQ(testsupport::desktop::keyboardWidget(), vastaus) << "a click on a panel";
  f.picPaneeli.KeyDown = [](int&, int) {};
  testsupport::desktop::click(f.picPaneeli.widget(), {3, 3});
  EXPECT_EQ(testsupport::desktop::keyboardWidget(), f.picPaneeli.widget()) << "a panel that takes keys keeps them";
  // The window's controls locked while a modal window shows over it, as a
  // help window locks the exercise.
  auto& päällä = forms::Load<frmYläikkuna>();
  QTimer::singleShot(0, [&] {
    f.txtVastaus.setEnabled(false);
    f.picPaneeli.setEnabled(false);
    f.txtVastaus.setEnabled(true);
    f.picPaneeli.setEnabled(true);
    forms::Unload(päällä);
  });
  f.widget()->setFocus();
  päällä.Show(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.widget()->focusWidget(), vastaus) << "after the modal window";
  // The window locked itself for a piece of work that hid the holder.
  f.setEnabled(false);
  f.txtVastaus.setVisible(false);
  f.txtVastaus.setVisible(true);
  f.setEnabled(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.widget()->focusWidget(), vastaus) << "enabled again";
  f.widget()->setFocus();
  auto& toinen = forms::Load<frmYläikkuna>();
  toinen.Show();
  testsupport::desktop::activate(toinen.widget());
  testsupport::desktop::activate(f.widget());
  EXPECT_EQ(testsupport::desktop::keyboardWidget(), vastaus) << "activated again";
  formtesting::reset();
}

}  // namespace
}  // namespace platform
