// The dictionary window offscreen, driven by its events: typing in the
// boxes, choosing rows, the keys, the buttons and the opening.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/Sanakirjatesti.h"
#include "engine/dictionary/windows/Sanakirjan_avaus.h"
#include "engine/dictionary/windows/frmSanakirja.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/cipher/textcipher.h"
#include "engine/shell/mViestit.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/keycodes.h"
#include "platform/forms/twips.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

namespace ft = platform::formtesting;

// A record for an inflected form: it names its base form and gives no Finnish translation. The
// search then has to go through Perusmuoto, as with "hunden", which leads to "hund".
VierassanaTietue Muoto(const QString& sana, const QString& perusmuoto, const QString& ääni = {}) {
  VierassanaTietue s;
  s.Sana = sana;
  s.Perusmuoto = perusmuoto;
  s.Äänenumero = ääni;
  s.Lippu = 0;
  return s;
}

// Fixture for the window tests: a temporary content folder, a small Swedish dictionary and the
// services the window calls, all set up afresh for each test. Much of this is shared module state,
// so whatever SetUp fills in has to be put back in TearDown, or it leaks into the next test.
class Sanakirjaikkuna : public Sanakirjatesti {
protected:
  // The base class comes first because it provides kansio, which the files below are written to.
  // The dictionary is installed last, when the language and the settings are already in place.
  void SetUp() override {
    Sanakirjatesti::SetUp();
    ft::reset();
    // The window's balloon tooltips are the frame's; not looked at here.
    Sanakirjan_palvelut::Luo_työkaluvihjeet = [](platform::Form&) {};
    mAsetukset::Tuotevakiot.Kohdekieli = u"ruotsi"_s;
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 1;
    // 230 empty texts make each index from 0 to 229 valid, so a message lookup during a test finds
    // an entry. Only 224 is given words.
    mViestit::Viestitaulu = QStringList(230, QString());
    mViestit::Viestitaulu[224] = u"Siirry perusmuotoon napsauttamalla"_s;
    // The aid windows' background, and the clip-file list the sound stop reads.
    mMain::Paketit.PalPin = testipaketit::Kirjoita(
        kansio, u"PalPin.KIZ"_s, testipaketit::Paketti({{u"tausta.jpg"_s, testipaketit::Jpeg(60, 20, Qt::gray)}}));
    kansio.write(u"Data/SWESNDF.FLL"_s, platform::encipherText(u"SWE_sk"_s));
    // The words are chosen for the tests: three begin with "hu", "auto" has two Swedish
    // translations, and "hunden" is a form without a translation of its own.
    Asenna_ja_lataa({Sana(u"hund"_s, u"koira"_s, u"1"_s), Sana(u"hus"_s, u"talo"_s, u"2"_s),
                     Sana(u"huvud"_s, u"pää"_s, u"3"_s), Muoto(u"hunden"_s, u"hund"_s),
                     Sana(u"bil"_s, u"auto"_s, u"4"_s), Sana(u"vagn"_s, u"auto"_s, u"5"_s),
                     Sana(u"katt"_s, u"kissa"_s, u"6"_s)},
                    Ruotsin_aakkostus());
  }
  // The forms go first, while the services and settings they use still exist, and the base class
  // goes last, mirroring SetUp.
  void TearDown() override {
    ft::reset();
    Sanakirjan_palvelut::Nollaa();
    mVxPalkkiKutsut::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mViestit::Nollaa();
    mMain::Paketit = {};
    mKuvaPaketti::Nollaa();
    Sanakirjatesti::TearDown();
  }

  // Loaded and shown on a side with a start text, as the opening does.
  frmSanakirja& Avaa(std::int16_t puoli, const QString& sana = {}) {
    // Side and start word are module state rather than arguments of the form, so they are set
    // before Load and Show run the form's own code.
    mSanakirja::Sanakirjan_puoli = puoli;
    mSanakirja::Sanakirjan_hakusana = sana;
    frmSanakirja& f = platform::forms::Load<frmSanakirja>();
    f.Show();
    return f;
  }
  static void Kirjoita(platform::TextBox& laatikko, const QString& teksti) {
    // One key event per character, so the box's search runs after every letter as it does for a
    // user. The letter travels as the event's text, which is why the key code can stay unknown.
    for (const QChar c : teksti) ft::typeKey(laatikko.widget(), Qt::Key_unknown, QString(c));
  }
  static QStringList Rivit(const platform::ListBox& lista) {
    QStringList rivit;
    for (int i = 0; i < lista.ListCount(); ++i) rivit << lista.List(i);
    return rivit;
  }
};

// Side 2 is the foreign side. Its box is named Englantilainen_teksti whatever the language; here
// the language is Swedish, and the caption and flag must follow Kohdekieli instead of the control
// names.
TEST_F(Sanakirjaikkuna, OpeningOnTheForeignSideColoursTheBoxes) {
  frmSanakirja& f = Avaa(2);
  EXPECT_EQ(f.Caption(), u"suomi - ruotsi / ruotsi - suomi   sanakirja"_s);
  EXPECT_EQ(f.Englantilainen_teksti.BackColor(), frmSanakirja::Valkoinen);
  EXPECT_EQ(f.Suomalainen_teksti.BackColor(), frmSanakirja::Harmaa);
  EXPECT_TRUE(f.Englantilainen_teksti.Text().isEmpty());
  EXPECT_FALSE(f.Englanninlippu.Picture().isNull()) << "the Swedish flag";
  EXPECT_EQ(f.Englanninlippu.Picture(), f.SWE_lippu.Picture());
}

TEST_F(Sanakirjaikkuna, TypingInTheForeignBoxListsAndShowsTheFirstRow) {
  frmSanakirja& f = Avaa(2);
  Kirjoita(f.Englantilainen_teksti, u"hu"_s);
  // The list starts at the first match and runs on to the end of the alphabet, so "katt" and
  // "vagn" follow the "hu" words. "bil" sorts before the match and "hunden" is left out, being
  // only a form.
  EXPECT_EQ(Rivit(f.Lista_englanti), (QStringList{u"hund"_s, u"hus"_s, u"huvud"_s, u"katt"_s, u"vagn"_s}));
  EXPECT_EQ(f.Lista_englanti.ListIndex(), 0);
  EXPECT_EQ(Rivit(f.Lista_suomi), QStringList{u"koira"_s});
  EXPECT_TRUE(f.SKinfo.document().Text().isEmpty()) << "the info line waits for the timer";
  ASSERT_TRUE(f.NappiKello.Enabled());
  EXPECT_EQ(f.NappiKello.Interval(), 100);
  // Firing by hand replaces the 100 ms wait. NappiKello_Timer sets Inforivin_vuoro, so the same
  // row is shown a second time, now with the info line, and Lopeta_näyttö stops the timer.
  f.NappiKello.fire();
  EXPECT_EQ(f.SKinfo.document().Text(), u"Sana: hund = koira"_s);
  EXPECT_FALSE(f.NappiKello.Enabled());
  // A third letter no word has is taken back.
  Kirjoita(f.Englantilainen_teksti, u"x"_s);
  EXPECT_EQ(f.Englantilainen_teksti.Text(), u"hu"_s);
  EXPECT_EQ(f.Englantilainen_teksti.SelStart(), 2);
}

// Covers both directions of the base-form link: LinkClick jumps to the base form and turns
// Paluu_käytössä on, and the return button goes to the entry whose number is in its tag and turns
// it off.
TEST_F(Sanakirjaikkuna, AFormOnlyShowsItsBaseFormAndTheLinkLeadsThereAndBack) {
  frmSanakirja& f = Avaa(2);
  Kirjoita(f.Englantilainen_teksti, u"hunden"_s);
  EXPECT_EQ(f.Lista_englanti.List(0), u"hund"_s);

  // The base-form link of a shown form: its entry number, then the jump.
  QString haku = u"hunden"_s;
  const std::int16_t hunden = mSanakirja::Etsi_vieras_numero(haku);
  // The number is used as a link target below, so it is first confirmed to be the form's own entry
  // and not that of "hund".
  ASSERT_EQ(mSanakirja::Vierassanat[hunden].Sana, u"hunden"_s);
  f.SKinfo.LinkClick(1, 1, QString::number(hunden));
  EXPECT_TRUE(f.Paluu_käytössä);
  EXPECT_EQ(f.Lista_englanti.List(0), u"hund"_s);
  // The tag is overwritten so that the return has a target different from the jump's starting
  // point. The expected word is read from Vierassanat[2], which keeps the check independent of how
  // the entries are sorted.
  f.IM_PALAA.setTag(u"2"_s);
  f.IM_PALAA.MouseUp(1, 0, 1, 1);
  EXPECT_FALSE(f.Paluu_käytössä);
  EXPECT_EQ(f.Lista_englanti.List(0), mSanakirja::Vierassanat[2].Sana);
}

TEST_F(Sanakirjaikkuna, AFinnishRowListsItsTranslationsAndARowOfTheOtherListIsHeard) {
  frmSanakirja& f = Avaa(1);
  Kirjoita(f.Suomalainen_teksti, u"au"_s);
  EXPECT_EQ(f.Suomalainen_teksti.BackColor(), frmSanakirja::Valkoinen);
  EXPECT_EQ(Rivit(f.Lista_suomi).front(), u"auto"_s);
  EXPECT_EQ(Rivit(f.Lista_englanti), (QStringList{u"bil"_s, u"vagn"_s}));
  f.NappiKello.fire();
  // The double spaces belong to the expected text; the comparison is exact.
  EXPECT_EQ(f.SKinfo.document().Text(), u"Sana:  auto = bil =  vagn"_s);
  // A click on the translation list plays it and leaves no selection.
  f.Lista_englanti.setListIndex(1);
  EXPECT_EQ(f.Lista_englanti.ListIndex(), -1);
  EXPECT_EQ(f.Suomalainen_teksti.BackColor(), frmSanakirja::Valkoinen);
}

TEST_F(Sanakirjaikkuna, EnteringTheOtherBoxSwitchesSideAndDropsTheEntry) {
  frmSanakirja& f = Avaa(2);
  Kirjoita(f.Englantilainen_teksti, u"ka"_s);
  // Fills the info line first; otherwise the check that switching sides empties it would pass
  // without proving anything.
  f.NappiKello.fire();
  int koodi = 114;  // F3
  f.Form_KeyDown(koodi, 0);
  EXPECT_EQ(f.Suomalainen_teksti.BackColor(), frmSanakirja::Valkoinen);
  EXPECT_EQ(f.Englantilainen_teksti.BackColor(), frmSanakirja::Harmaa);
  EXPECT_EQ(f.Lista_englanti.ListCount(), 0);
  EXPECT_EQ(f.Lista_suomi.ListCount(), 0);
  EXPECT_TRUE(f.SKinfo.document().Text().isEmpty());
  EXPECT_TRUE(f.Englantilainen_teksti.Text().isEmpty());
}

TEST_F(Sanakirjaikkuna, CtrlLettersTypeTheLettersTheFinnishKeyboardLacks) {
  frmSanakirja& f = Avaa(2);
  // Caps Lock is pinned so that the result does not depend on the keyboard of the machine running
  // the test.
  platform::setCapsLockForTests(0);
  // In vaihto, 2 is Ctrl and 3 is Ctrl with Shift. The characters are Windows-1252 codes: 223 is
  // ß, 231 ç, 199 Ç, 156 œ and 140 Œ.
  struct Tapaus {
    int koodi;
    int vaihto;
    int merkki;
  } tapaukset[] = {{'S', 2, 223}, {'C', 2, 231}, {'C', 3, 199}, {'O', 2, 156}, {'O', 3, 140}};
  for (const Tapaus& t : tapaukset) {
    int koodi = t.koodi;
    f.Form_KeyDown(koodi, t.vaihto);
    // 19 is what Ctrl+S produces, yet it is passed for C and O as well: the letter is decided in
    // Form_KeyDown, and Form_KeyPress only puts it in place of the incoming character.
    int merkki = 19;
    f.Form_KeyPress(merkki);
    EXPECT_EQ(merkki, t.merkki) << t.koodi;
  }
  platform::setCapsLockForTests(1);
  int koodi = 'C';
  // Ctrl+Shift+C gave 199 (Ç) in the table above; with Caps Lock on it must give the small 231
  // (ç).
  f.Form_KeyDown(koodi, 3);
  int merkki = 3;
  f.Form_KeyPress(merkki);
  EXPECT_EQ(merkki, 231) << "Caps Lock turns Shift round";
  platform::setCapsLockForTests(-1);
}

TEST_F(Sanakirjaikkuna, EscCloses) {
  frmSanakirja& f = Avaa(2);
  int koodi = 27;
  f.Form_KeyDown(koodi, 0);
  // A null result means the form has been unloaded, not just hidden, so f must not be used after
  // this point.
  EXPECT_EQ(platform::forms::Loaded<frmSanakirja>(), nullptr);
}

TEST_F(Sanakirjaikkuna, WithSoundOffThePlayButtonGoesAndTheLineWidens) {
  frmSanakirja& äänellä = Avaa(2);
  // The edges are copied as numbers before the reset below, since the second window is a fresh
  // load and has to be compared with the first.
  const double vasen = äänellä.SKinfo.Left(), oikea = vasen + äänellä.SKinfo.Width();
  EXPECT_TRUE(äänellä.IM_SOITA.Visible());
  ft::reset();
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Äänet_käytössä = 0;
  frmSanakirja& ilman = Avaa(2);
  EXPECT_FALSE(ilman.IM_SOITA.Visible());
  // Any state other than 0 makes Soita_sanan_äänet return before it touches the sounds.
  EXPECT_EQ(mSanakirja::Tietopalkin_tila, 2);
  // The left edge moves 57 pixels to the left while the right edge stays, so the line grows by the
  // same amount. At 15 twips to the pixel that is 855 twips; one twip is allowed for rounding.
  EXPECT_NEAR(vasen - ilman.SKinfo.Left(), 57 * platform::TwipsPerPixelX(), 1);
  EXPECT_NEAR(ilman.SKinfo.Left() + ilman.SKinfo.Width(), oikea, 1);
}

TEST_F(Sanakirjaikkuna, OpeningLocksTheExerciseAndRestoresTheToolbar) {
  QStringList kutsut;
  bool auki = false;
  // The service returns a reference, so the opening code can both read the flag and set it; here
  // it lands in the local auki.
  Sanakirjan_palvelut::Apuikkuna_auki = [&auki]() -> bool& { return auki; };
  Sanakirjan_palvelut::Lukitse_harjoitusformi = [&kutsut] { kutsut << u"lukitse"_s; };
  Sanakirjan_palvelut::Vapauta_harjoitusformi = [&kutsut](std::int16_t tila) { kutsut << u"vapauta %1"_s.arg(tila); };
  mVxPalkkiKutsut::Harjoitus_käynnissä = true;
  mSanakirja::Yhteyssana1 = u"koira"_s;
  QString listattu;
  bool auki_ikkunan_aikana = false;
  // Queued before the opening because Avaa_sanakirja returns only once the window is closed. The
  // lambda runs inside that wait, so the locals it captures by reference are still alive.
  QTimer::singleShot(0, [&] {
    frmSanakirja* f = platform::forms::Loaded<frmSanakirja>();
    ASSERT_NE(f, nullptr);
    auki_ikkunan_aikana = auki;
    listattu = f->Lista_englanti.List(0);
    // A second opening while one is open only replaces the start values.
    mSanakirja::Avaa_sanakirja(u"katt"_s, 1, 0);
    // Closing the window ends the wait and lets the outer Avaa_sanakirja return.
    f->im_poistu.MouseUp(1, 0, 1, 1);
  });
  mSanakirja::Avaa_sanakirja(u"Hund"_s, 2, 0);
  EXPECT_TRUE(auki_ikkunan_aikana);
  EXPECT_FALSE(auki);
  EXPECT_EQ(listattu, u"hund"_s);
  EXPECT_EQ(kutsut, (QStringList{u"lukitse"_s, u"vapauta 5"_s}));
  EXPECT_TRUE(mSanakirja::Yhteyssana1.isEmpty()) << "the word was in the dictionary";
  // The start word is the one from the second call, although the window had been opened with
  // "Hund".
  EXPECT_EQ(mSanakirja::Sanakirjan_hakusana, u"katt"_s);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Infopainikkeet[3].Tila, Painiketila::Pois) << "the exercise preset";
}

}  // namespace
