/*
 * Checks the message box and the input box through the same blocking calls the program uses. Each
 * test first queues a step with Kun_näkyy and then makes the call; the step runs inside the modal
 * loop, looks at the box and closes it, and only then does the call return the answer to compare.
 * A step that left its box open would leave the test waiting. The fixture supplies a background
 * picture and resets the forms after each test.
 */
#include "textbook/startup/frmMessageBOX.h"
#include "textbook/startup/frmInputBOX.h"

#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/forms/qttextmeasurer.h"
#include "platform/forms/twips.h"
#include "platform/forms/vbfont.h"
#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Värit.h"
#include "textbook/services/Module2_dialogikuvat.h"

#include <QTimer>
#include <functional>

namespace {

class Olemusviesti : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    // The answer is a global that outlives the boxes, so one test's answer would otherwise be
    // there when the next begins.
    basOrviMB_IB::DialoginVastaus.clear();
    // No pictures in the test: the box does not try to load them.
    frmMessageBOX::DialogikuvatYritetty = true;
    // A background that is not empty is enough to make Aseta_kuvat skip loading; its 30 pixels are
    // also too few to cover the box, so Form_Paint has to fill the part below.
    Module2::Nappikuvat.PicTausta.Kuva = platform::Bitmap(40, 30, Qt::gray);
  }
  void TearDown() override {
    platform::formtesting::reset();
    Testi::TearDown();
  }
  // Runs the step while the box is shown modally.
  template <class Box>
  static void Kun_näkyy(std::function<void(Box&)> askel) {
    // The timer is queued before the box exists and fires once the modal loop handles events. The
    // step is captured by value because Kun_näkyy has returned by then.
    QTimer::singleShot(0, [askel] {
      Box* box = platform::forms::Loaded<Box>();
      ASSERT_NE(box, nullptr);
      askel(*box);
    });
  }
  static void Näppäin(platform::PictureBox& nappi, int koodi) {
    int k = koodi;
    nappi.KeyDown(k, 0);
    // The code is set afresh, so whatever KeyDown leaves in k does not reach KeyPress.
    k = koodi;
    nappi.KeyPress(k);
  }
};

TEST_F(Olemusviesti, TyyppiNeljäYksiOkOikealla) {
  Kun_näkyy<frmMessageBOX>([](frmMessageBOX& box) {
    EXPECT_EQ(box.PicNappi1.Tag(), u"ok");
    EXPECT_FALSE(box.PicNappi2.Visible());
    EXPECT_FALSE(box.PicNappi3.Visible());
    // The place is 3700, reckoned from the width of the middle button, although that one is hidden
    // here.
    EXPECT_DOUBLE_EQ(box.PicNappi1.Left(), 4995 - 1095 - 200);
    // The desktop lists the box by the title it draws.
    EXPECT_EQ(box.widget()->windowTitle(), QStringLiteral("Ilmoitus"));
    Näppäin(box.PicNappi1, 13);
  });
  EXPECT_EQ(basOrviMB_IB::Näytä_olemusviesti(QStringLiteral("Ilmoitus"), QStringLiteral("Valmis."), 3, 4), 1);
}

// The whole message stays in the box, measured with the real fonts: the
// damaged-data box's long path wraps inside the text's width, the box grows
// down so that its button lies below the text, and it opens in the middle
// of the screen. A short message keeps the box as it was designed.
TEST_F(Olemusviesti, PitkäPolkuJaTekstiPysyvätLaatikossa) {
  const platform::QtTextMeasurer kirjasimet;
  platform::setTextMeasurer(&kirjasimet);
  // Takes the measurer out of use however the test ends. It is declared after kirjasimet and so
  // destroyed before it, which leaves no moment when the platform points at a dead measurer.
  struct Palautus {
    ~Palautus() { platform::setTextMeasurer(nullptr); }
  } palautus;
  const QString polku =
      QStringLiteral("/home/koulu/oppilaskone-042/Ohjelmat/Orvi-ohjelmat/asennus-2026/pelvio3/Users/Ruotsi/"
                     "WNYGTAAKFMEORSHGWOWCAFTEAWNYGTAAKFMEORSHGWOWCAFTEA.XUZ");
  const QString teksti = QStringLiteral("Käyttäjätietojen lukeminen epäonnistui!\r\n\r\nTiedosto on vioittunut, eikä "
                                        "muistilappuja ja värityksiä voitu hakea.\r\nTiedosto: ") +
                         polku;
  for (const QString& viesti : {teksti, QStringLiteral("Valmis.")}) {
    Kun_näkyy<frmMessageBOX>([viesti](frmMessageBOX& box) {
      const platform::Label& t = box.lblTXT;
      // Wrapping a long word may put zero-width spaces (U+200B) into the caption as places to
      // break. With those removed the text must be exactly what the caller gave.
      EXPECT_EQ(QString(t.Caption()).remove(QChar(0x200B)), viesti) << "the text as given";
      const platform::TextExtent koko =
          platform::textMeasurer().measure(platform::toTextFont(t.Font()), t.Caption(), static_cast<int>(t.Width()));
      EXPECT_LE(koko.width, t.Width()) << "no line runs past the text's width";
      EXPECT_GE(t.Height(), koko.height);
      EXPECT_LE(t.Top() + t.Height(), box.PicNappi1.Top()) << "the text above the button";
      EXPECT_LE(box.PicNappi1.Top() + box.PicNappi1.Height(), box.Height()) << "the button inside the box";
      // Tells the two messages apart: "Valmis." has 7 characters and must leave the designed sizes
      // alone, while the long one must make the box grow.
      if (viesti.size() < 10) {
        EXPECT_DOUBLE_EQ(box.Height(), 2055);
        EXPECT_DOUBLE_EQ(box.PicNappi1.Top(), 1560);
      } else {
        EXPECT_GT(box.Height(), 2055);
      }
      EXPECT_NEAR(box.Top(), (platform::Screen::Height() - box.Height()) / 2, 1) << "in the middle of the screen";
      EXPECT_NEAR(box.LineReuna(2).Y1(), box.Height() - 10, 1) << "the frame along the bottom";
      box.PicNappi1.MouseUp(1, 0, 1, 1);
    });
    EXPECT_EQ(basOrviMB_IB::Näytä_olemusviesti(QStringLiteral("Virhe!"), viesti, 1, 4), 1);
  }
}

TEST_F(Olemusviesti, PainikkeidenVastauksetTyypeittäin) {
  struct Rivi {
    int tyyppi, nappi;
    std::int16_t tulos;
  };
  // Each row is type, button counted from 1, and expected answer. {1, 2, 3} presses the second
  // button of ok/peruuta, whose tag "peruuta" gives 3, while {2, 2, 2} presses the same button as
  // "ei" and gives 2. Type 7 is unknown, so its button has no tag and gives 0.
  const Rivi rivit[] = {{2, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 2, 3}, {7, 2, 0}};
  for (const Rivi& r : rivit) {
    Kun_näkyy<frmMessageBOX>([r](frmMessageBOX& box) {
      platform::PictureBox* napit[] = {&box.PicNappi1, &box.PicNappi2, &box.PicNappi3};
      platform::PictureBox& b = *napit[r.nappi - 1];
      // A release outside the button leaves the box open.
      b.MouseDown(1, 0, 5, 5);
      // The release is 50 twips past the right edge, so it must not count as a press.
      b.MouseUp(1, 0, static_cast<float>(b.Width() + 50), 5);
      EXPECT_TRUE(box.isModalRunning());
      b.MouseDown(1, 0, 5, 5);
      b.MouseUp(1, 0, 5, 5);
    });
    EXPECT_EQ(basOrviMB_IB::Näytä_olemusviesti(QStringLiteral("Kysymys"), QStringLiteral("?"), 2, r.tyyppi), r.tulos)
        << r.tyyppi << " " << r.nappi;
  }
}

// A close from the desktop answers as the box's last button: the cautious
// answer, or "ok" when that is the only one; the input box as its cancel.
TEST_F(Olemusviesti, TyöpöydänSulkeminenVastaaViimeisenPainikkeenTavoin) {
  struct Rivi {
    int tyyppi;
    std::int16_t tulos;
  };
  for (const Rivi r : {Rivi{4, 1}, Rivi{1, 3}, Rivi{2, 2}, Rivi{3, 3}, Rivi{7, 0}}) {
    // An old "kyllä" is planted on purpose: type 7 closes without a tag, and if the old answer
    // were not cleared, the call would return 1 and not 0.
    basOrviMB_IB::DialoginVastaus = QStringLiteral("kyllä");
    Kun_näkyy<frmMessageBOX>([](frmMessageBOX& box) { box.widget()->close(); });
    EXPECT_EQ(basOrviMB_IB::Näytä_olemusviesti(QStringLiteral("Kysymys"), QStringLiteral("?"), 2, r.tyyppi), r.tulos)
        << r.tyyppi;
    EXPECT_EQ(platform::forms::Loaded<frmMessageBOX>(), nullptr) << r.tyyppi;
  }
  Kun_näkyy<frmInputBOX>([](frmInputBOX& box) {
    // The text is changed first to show that closing drops it and returns an empty string, not the
    // typed words or the suggestion.
    box.txtVastaus.setText(QStringLiteral("Omat verbit"));
    box.widget()->close();
  });
  EXPECT_EQ(basOrviMB_IB::Näytä_syöttöikkuna(QStringLiteral("Nimeä otsikko"), QStringLiteral("?"),
                                             QStringLiteral("Verbit"), 1, 1),
            u"");
  EXPECT_EQ(platform::forms::Loaded<frmInputBOX>(), nullptr);
}

TEST_F(Olemusviesti, SyöttöikkunaPalauttaaKentänTaiTyhjän) {
  Kun_näkyy<frmInputBOX>([](frmInputBOX& box) {
    // The suggestion comes up selected, and Enter (13) accepts it as it stands.
    EXPECT_EQ(box.txtVastaus.SelText(), u"Verbit");
    int k = 13;
    box.txtVastaus.KeyPress(k);
  });
  EXPECT_EQ(basOrviMB_IB::Näytä_syöttöikkuna(QStringLiteral("Nimeä otsikko"),
                                             QStringLiteral("Anna otsikolle haluamasi nimi tai hyväksy ehdotus painamalla OK."),
                                             QStringLiteral("Verbit"), 1, 1),
            u"Verbit");

  Kun_näkyy<frmInputBOX>([](frmInputBOX& box) {
    box.txtVastaus.setText(QStringLiteral("Omat verbit"));
    box.PicOK.MouseUp(1, 0, 1, 1);
  });
  EXPECT_EQ(basOrviMB_IB::Näytä_syöttöikkuna(QStringLiteral("Nimeä otsikko"), QStringLiteral("?"),
                                             QStringLiteral("Verbit"), 1, 1),
            u"Omat verbit");

  Kun_näkyy<frmInputBOX>([](frmInputBOX& box) {
    // Escape (27) answers like cancel: the suggestion in the field is not returned.
    int k = 27;
    box.txtVastaus.KeyPress(k);
  });
  EXPECT_EQ(basOrviMB_IB::Näytä_syöttöikkuna(QStringLiteral("Nimeä otsikko"), QStringLiteral("?"),
                                             QStringLiteral("Verbit"), 1, 1),
            u"");
}

TEST_F(Olemusviesti, SyöttöikkunanKenttäSeuraaKehotetta) {
  Kun_näkyy<frmInputBOX>([](frmInputBOX& box) {
    // The field is placed from the real height of the prompt, 300 twips below its end, so a longer
    // prompt pushes it down.
    EXPECT_DOUBLE_EQ(box.txtVastaus.Top(), box.lblTXT.Top() + box.lblTXT.Height() + 300);
    EXPECT_EQ(box.lblOtsikko.BackColor(), Värit::Väriarvo(QStringLiteral("punainen1")));
    box.PicPeruuta.MouseUp(1, 0, 1, 1);
  });
  EXPECT_EQ(basOrviMB_IB::Näytä_syöttöikkuna(QStringLiteral("Otsikko"), QStringLiteral("Kehote"),
                                             QStringLiteral("x"), 9, 2),
            u"");
}

}  // namespace
