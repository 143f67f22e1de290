/*
 * Gives each puzzle window test the same start: cleared puzzle state, sixteen words that share
 * letters, and fixed score deductions. A test opens its window through Avaa, which sets up the
 * exercise state before the form loads, then drives it with Näppäin and Kirjoita. An Apukortit
 * object kept alive during the test answers the modal help cards. TearDown detaches the word link
 * and clears the same state again.
 */
#pragma once
// What the puzzle windows' tests share: the frame's test state, a small
// vocabulary of words that cross, the puzzles linked to it and their
// state reset around each test.
#include "vocabulary/crossword/GEN_IR.h"
#include "vocabulary/crossword/GEN_MR.h"
#include "vocabulary/crossword/GEN_PS.h"
#include "vocabulary/crossword/ISO.h"
#include "vocabulary/crossword/MATO.h"
#include "vocabulary/crossword/PIILO.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/Sanastoyhteys.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"
#include "vocabulary/crossword/windows/Pulmasanasto.h"
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "platform/forms/formtesting.h"
#include "platform/forms/keycodes.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/text/vbnumbers.h"

using namespace Qt::StringLiterals;

class Pulmaikkunatesti : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    Nollaa_pulmat();
    std::vector<SanaTietue> sanat;
    const QStringList vieraat{u"katt"_s, u"hund"_s, u"tak"_s,  u"dag"_s,  u"häst"_s, u"bord"_s, u"kaka"_s, u"stol"_s,
                              u"sol"_s,  u"bok"_s,  u"ost"_s,  u"kant"_s, u"mat"_s,  u"lampa"_s, u"tand"_s, u"stad"_s};
    for (int i = 0; i < vieraat.size(); ++i) {
      SanaTietue s = Sana(vieraat[i], u"sana%1"_s.arg(i));
      // Picture numbers start at 1, because the puzzles read 0 as no picture; On_kuva must also be
      // nonzero or Pulmasanasto drops the number. Word 0, katt, gets picture 1 and sound 100.
      s.Kuvanumero = static_cast<std::int16_t>(i + 1);
      s.On_kuva = -1;
      s.Sanaääni = static_cast<std::int16_t>(100 + i);
      // The asterisks mark the word inside its sentence, and the padding brings the text to 120
      // characters, so code under test has to cope with both.
      s.Vieraslause = (u"Här är en *"_s + vieraat[i] + u"*."_s).leftJustified(120);
      s.Suomilause = (u"Tässä on sana"_s + QString::number(i)).leftJustified(120);
      sanat.push_back(s);
    }
    Aseta_sanasto(sanat);
    GLOBAL::Perusasetukset.Virhevähennys = 0.5;
    GLOBAL::Perusasetukset.Apuvähennys = 0.4;
  }
  void TearDown() override {
    Pulmat::Aseta_sanastoyhteys(nullptr);
    Nollaa_pulmat();
    platform::setCapsLockForTests(-1);
    Kehystesti::TearDown();
  }
  static void Nollaa_pulmat() {
    Pulmatila::Nollaa();
    GEN_IR::Nollaa();
    GEN_PS::Nollaa();
    GEN_MR::Nollaa();
    ISO::Nollaa();
    PIILO::Nollaa();
    MATO::Nollaa();
    Pulmaikkunat::Erikoismerkki_odottaa = false;
    Pulmaikkunat::Tehtävä_kesken = true;
  }
  // The help cards as the pupil closes them (Esc), their foreign words in
  // the order shown.
  struct Apukortit {
    // Declared before sulkija, whose callback writes here through this; an Apukortit must
    // therefore stay where it was built.
    QStringList sanat;
    testsupport::ModalAnswerer sulkija{[] { return platform::forms::Loaded<FHelp>(); },
                                       [this](platform::Form& f) {
                                         sanat << MODULE1::Apukortti.Vierassana;
                                         // Form_KeyDown takes the key code by reference, so it
                                         // needs a variable.
                                         int esc = 27;
                                         f.Form_KeyDown(esc, 0);
                                       }};
  };
  template <class F>
  static F& Avaa(std::int16_t tyyppi) {
    GLOBAL::Aloita_harjoitustila(tyyppi);
    F& f = platform::forms::Load<F>();
    f.Show();
    return f;
  }
  static void Näppäin(platform::Form& f, int qt, const QString& teksti = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
    platform::formtesting::typeKey(f.widget(), qt, teksti, m);
  }
  static void Kirjoita(platform::Form& f, const QString& teksti) {
    // One key event per character, carrying just the text: "häst" sends four.
    for (const QChar c : teksti) Näppäin(f, Qt::Key_unknown, QString(c));
  }
};
