// The keyboard of the gap-fill text, driven by real key, mouse, drop and
// input-method events through the window's own wiring: what a gap shows is
// what its check takes, editing keys keep to the gap, no key leaves the
// text unable to take typing, and nothing is pasted into a gap.
#include "engine/gapfill/window/Aukkoikkunatesti.h"

#include <QClipboard>
#include <functional>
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
  // The window with "tal" in gap 2 judged wrong; the caret stays there.
  FrmAukko& Avaa_tal_väärin() {
    FrmAukko& f = Avaa_aukot();
    Napsauta(f, f.Malli().Kentät[2].Alku + 1);
    Kirjoita(f, u"tal"_s);
    Enter(f);
    EXPECT_EQ(f.Malli().Kentät[2].Ratkaistu, 0);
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
  // The gap that carries the active gap's highlight (0 none, -1 several).
  static int Korostettu(FrmAukko& f) {
    const Aukkomalli& m = f.Malli();
    int korostettu = 0;
    for (std::size_t g = 1; g < m.Kentät.size(); ++g) {
      const AukkokenttäTietue& k = m.Kentät[g];
      if (k.Loppu <= k.Alku || f.TXa.document().charFormat(k.Alku + 1, 1).backColor != m.Värit.Aktiivinen_aukko) continue;
      korostettu = korostettu == 0 ? int(g) : -1;
    }
    return korostettu;
  }
  // `tee` in Pelvio3's run of the window and in Lindro's, which opens with
  // its screen help.
  static void Kummassakin_ohjelmassa(const std::function<void()>& tee) {
    Palkin_palvelut::Näytä_näytön_ohje = [] {};
    for (const Tuote tuote : {Tuote::Pelvio3, Tuote::Lindro}) {
      SCOPED_TRACE(tuote == Tuote::Lindro ? "Lindro" : "Pelvio3");
      mTuote::Nykyinen = tuote;
      tee();
    }
    mTuote::Nykyinen = Tuote::Pelvio3;
    Palkin_palvelut::Näytä_näytön_ohje = nullptr;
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
// into the active gap the caret comes back to, after what was typed there,
// and typing goes on there and in the next one Tab moves to.
TEST_F(Aukkonäppäimet, AfterCtrlAAndALetterTypingWorksAgain) {
  FrmAukko& f = Avaa_aukot();
  Aukkomalli& m = f.Malli();
  Napsauta(f, m.Kentät[2].Alku + 1);
  Kirjoita(f, u"ta"_s);
  Napsauta(f, m.Kentät[1].Loppu + 3);
  ASSERT_EQ(basAukkoField::Aukko_kohdassa(m.Kentät, f.TXa.document().selStart(), m.Tila), 0);
  Paina(f, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
  Paina(f, Qt::Key_Q, u"q"_s);
  EXPECT_EQ(Näkyy(f, 2), u"taq"_s);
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

// A letter typed after a click outside the gaps (beside a gap, on the
// instructions' link, which opens more text above the gaps) goes into the
// active gap where the typing in it left off: behind a half-typed answer,
// or where the caret was moved to in it; over an answer a check found
// wrong it replaces that answer, shown selected. End and Home keep to what
// the gap holds, never past the filler that pads it out.
TEST_F(Aukkonäppäimet, TypingGoesOnInTheGapWhereItLeftOff) {
  const auto beside = [](FrmAukko& f) { Napsauta(f, f.Malli().Kentät[2].Loppu + 3); };
  const auto link = [](FrmAukko& f) { Napsauta(f, f.TXa.document().field(f.Lisätietolinkki)->start + 1); };
  const auto home = [](FrmAukko& f) { Paina(f, Qt::Key_Home); };
  struct Tapaus {
    const char* nimi;
    QString ennen;                          // typed into gap 2 first
    std::function<void(FrmAukko&)> siirto;  // keys in the gap (none: nullptr)
    std::function<void(FrmAukko&)> pois;    // how the caret leaves the gaps, if it does
    bool tarkista = false;                  // Enter before leaving: judged wrong
    QString kirjoitus, näkyy;
  };
  const Tapaus tapaukset[] = {
      {"half typed, a click beside the gap", u"tal"_s, nullptr, beside, false, u"ar"_s, u"talar"_s},
      {"half typed, a click on the link", u"tal"_s, nullptr, link, false, u"ar"_s, u"talar"_s},
      {"the caret moved back in it, a click beside", u"tlar"_s, [](FrmAukko& f) {
         for (int i = 0; i < 3; ++i) Paina(f, Qt::Key_Left);
       }, beside, false, u"a"_s, u"talar"_s},
      {"judged wrong, a click beside the gap", u"tal"_s, nullptr, beside, true, u"talar"_s, u"talar"_s},
      {"End, then typing", u"tal"_s, [](FrmAukko& f) {
         Paina(f, Qt::Key_Home);
         Paina(f, Qt::Key_End);
       }, nullptr, false, u"ar"_s, u"talar"_s},
      {"Home, then typing", u"alar"_s, home, nullptr, false, u"t"_s, u"talar"_s},
      {"Shift+End selects the typed rest, which a letter replaces", u"taxx"_s, [](FrmAukko& f) {
         Paina(f, Qt::Key_Home);
         Paina(f, Qt::Key_Right);
         Paina(f, Qt::Key_Right);
         Paina(f, Qt::Key_End, {}, Qt::ShiftModifier);
         EXPECT_EQ(f.TXa.document().selText(), u"xx"_s);
       }, nullptr, false, u"lar"_s, u"talar"_s},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    FrmAukko& f = Avaa_aukot();
    Aukkomalli& m = f.Malli();
    Napsauta(f, m.Kentät[2].Alku + 1);
    Kirjoita(f, t.ennen);
    if (t.tarkista) Enter(f);
    if (t.siirto) t.siirto(f);
    if (t.pois) {
      t.pois(f);
      ASSERT_EQ(basAukkoField::Aukko_kohdassa(m.Kentät, f.TXa.document().selStart(), m.Tila), 0);
    }
    Kirjoita(f, t.kirjoitus);
    EXPECT_EQ(Näkyy(f, 2), t.näkyy);
    Enter(f);
    EXPECT_EQ(m.Kentät[2].Ratkaistu, -1);
    platform::forms::Unload(f);
    platform::forms::collectUnloaded();
  }
}

// Every way back into a gap whose answer a check found wrong shows that
// answer selected, in the gap that carries the highlight, so that the first
// letter replaces it and the pupil sees that it will. Each case starts with
// "tal" in gap 2 judged wrong (the caret stays there).
TEST_F(Aukkonäppäimet, EveryWayBackIntoAWrongGapShowsItsAnswerSelected) {
  const auto tab = [](FrmAukko& f) { Paina(f, Qt::Key_Tab, u"\t"_s); };
  const auto takaisin = [](FrmAukko& f) { Paina(f, Qt::Key_Backtab, {}, Qt::ShiftModifier); };
  struct Tapaus {
    const char* nimi;
    std::function<void(FrmAukko&)> tie;
    int aukko;      // the gap the keys go to
    QString oikea;  // its answer
  };
  const Tapaus tapaukset[] = {
      {"right after its check", [](FrmAukko&) {}, 2, u"talar"_s},
      {"Tab round", [&](FrmAukko& f) { tab(f), tab(f), tab(f); }, 2, u"talar"_s},
      {"Shift+Tab back", [&](FrmAukko& f) { tab(f), takaisin(f); }, 2, u"talar"_s},
      {"Enter's move",
       [&](FrmAukko& f) {
         tab(f);
         Kirjoita(f, u"arbetar"_s);
         Enter(f);  // right: on to gap 1
         Kirjoita(f, u"bor"_s);
         Enter(f);  // right: on to gap 2
       },
       2, u"talar"_s},
      {"a click at its start",
       [&](FrmAukko& f) {
         tab(f);
         const QPointF kohta = Pikseli(f, f.Malli().Kentät[2].Alku + 1);
         Hiiri(f, QEvent::MouseButtonPress, kohta);
         Hiiri(f, QEvent::MouseButtonRelease, kohta);
       },
       2, u"talar"_s},
      // zz in gap 1, yy over gap 2's old answer, back to gap 1 and Enter,
      // which checks both: the keys stay in gap 1, highlighted.
      {"an Enter that checks two gaps",
       [&](FrmAukko& f) {
         takaisin(f);
         Kirjoita(f, u"zz"_s);
         tab(f);
         Kirjoita(f, u"yy"_s);
         takaisin(f);
         Enter(f);
       },
       1, u"bor"_s},
  };
  // The same in Lindro's run of the window.
  Kummassakin_ohjelmassa([&] {
    for (const Tapaus& t : tapaukset) {
      SCOPED_TRACE(t.nimi);
      FrmAukko& f = Avaa_tal_väärin();
      Aukkomalli& m = f.Malli();
      t.tie(f);
      const int g = t.aukko;
      ASSERT_EQ(m.Kentät[std::size_t(g)].Ratkaistu, 0);
      EXPECT_EQ(m.Aktiivinen_aukko, g);
      EXPECT_EQ(Korostettu(f), g);
      const QString vanha = Näkyy(f, g);
      EXPECT_FALSE(vanha.isEmpty());
      EXPECT_EQ(f.TXa.document().selText(), vanha);
      Kirjoita(f, t.oikea);
      EXPECT_EQ(Näkyy(f, g), t.oikea);
      EXPECT_EQ(Korostettu(f), g);
      Enter(f);
      EXPECT_EQ(m.Kentät[std::size_t(g)].Ratkaistu, -1);
      platform::forms::Unload(f);
      platform::forms::collectUnloaded();
    }
  });
}

// The empty underline behind the letters typed into a gap is the gap's
// filler, the program's drawing: a click there, with either button, puts
// the caret behind the letters, as End does, and the next ones join them.
// A click among the letters keeps its place. Each case starts with "arb"
// typed into gap 3 (model "arbetar").
TEST_F(Aukkonäppäimet, AClickOnTheEmptyUnderlineOfAGapPutsTheCaretBehindTheLetters) {
  struct Tapaus {
    const char* nimi;
    int kohta;  // from the end of the letters typed
    Qt::MouseButton painike;
    QString kirjoitus, näkyy;
  };
  const Tapaus tapaukset[] = {
      {"a click on the underline", 3, Qt::LeftButton, u"etar"_s, u"arbetar"_s},
      {"a click at the underline's end", 100, Qt::LeftButton, u"etar"_s, u"arbetar"_s},
      {"a right click on the underline, its menu left", 3, Qt::RightButton, u"etar"_s, u"arbetar"_s},
      {"a click among the letters", -1, Qt::LeftButton, u"e"_s, u"areb"_s},
  };
  platform::setPopupMenuChooser([](platform::Menu&) -> platform::Menu* { return nullptr; });
  Kummassakin_ohjelmassa([&] {
    for (const Tapaus& t : tapaukset) {
      SCOPED_TRACE(t.nimi);
      FrmAukko& f = Avaa_aukot();
      Aukkomalli& m = f.Malli();
      Napsauta(f, m.Kentät[3].Alku + 1);
      Kirjoita(f, u"arb"_s);
      const int kirjaimet = m.Kentät[3].Alku + 1 + 3;
      ASSERT_EQ(f.TXa.document().Text().at(kirjaimet), QChar(0xA0)) << "the filler follows the letters";
      const QPointF kohta = Pikseli(f, std::min(kirjaimet + t.kohta, m.Kentät[3].Loppu - 1));
      Hiiri(f, QEvent::MouseButtonPress, kohta, t.painike);
      Hiiri(f, QEvent::MouseButtonRelease, kohta, t.painike);
      Kirjoita(f, t.kirjoitus);
      EXPECT_EQ(Näkyy(f, 3), t.näkyy);
      if (t.kirjoitus.size() > 1) {
        Enter(f);
        EXPECT_EQ(m.Kentät[3].Ratkaistu, -1);
      }
      platform::forms::Unload(f);
      platform::forms::collectUnloaded();
    }
  });
}

// With a wrong answer shown selected, an arrow key, Home or End drops the
// selection and the old answer is edited where the caret goes: typed at
// its end it is finished, typed at its start it is put in front.
TEST_F(Aukkonäppäimet, AMoveInAWrongAnswerEditsItWhereTheCaretGoes) {
  struct Tapaus {
    const char* nimi;
    int näppäin;
    QString kirjoitettu, näkyy;
  };
  const Tapaus tapaukset[] = {
      {"End", Qt::Key_End, u"ar"_s, u"talar"_s},
      {"Right", Qt::Key_Right, u"ar"_s, u"talar"_s},
      {"Home", Qt::Key_Home, u"x"_s, u"xtal"_s},
      {"Left", Qt::Key_Left, u"x"_s, u"xtal"_s},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    FrmAukko& f = Avaa_tal_väärin();
    ASSERT_EQ(f.TXa.document().selText(), Näkyy(f, 2));
    Paina(f, t.näppäin);
    EXPECT_EQ(f.TXa.document().selLength(), 0);
    Kirjoita(f, t.kirjoitettu);
    EXPECT_EQ(Näkyy(f, 2), t.näkyy);
    platform::forms::Unload(f);
    platform::forms::collectUnloaded();
  }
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
