// The wait dialog's object: opening, stepping, closing at the maximum, the
// values that mean "unchanged" and the members that load the window
// without opening the dialog.
#include "engine/shell/windows/odotustestit.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/testhelpers.h"

#include <vector>

namespace {

using namespace Qt::StringLiterals;

const QString Ennallaan = u"-1"_s;

// The getters read fields only, so checking all the defaults leaves the window unloaded, as the
// last line shows. SuljeLopuksi is still false here because it is the loading of the window that
// switches it on.
TEST_F(OdotusTesti, AlussaSuljettuJaOletusarvot) {
  clOdotusDlg& d = Dialogi();
  EXPECT_FALSE(d.Auki());
  EXPECT_FALSE(d.Näkyvissä());
  EXPECT_FALSE(d.TopMost());
  EXPECT_EQ(d.Kehote(), QString());
  EXPECT_EQ(d.Selite(), QString());
  EXPECT_EQ(d.arvo(), 0);
  EXPECT_EQ(d.Tyyli(), 1);
  EXPECT_EQ(d.Käyttäjä(), u"Class_Initialize"_s);
  EXPECT_EQ(d.Min(), 0);
  EXPECT_EQ(d.Max(), 100);
  EXPECT_FALSE(d.SuljeLopuksi());
  EXPECT_TRUE(d.NollaaLopuksi());
  EXPECT_EQ(Ikkuna(), nullptr);
}

TEST_F(OdotusTesti, AvaaNäyttääKehotteenKeskelläNäyttöä) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Siirrytään päävalikkoon"_s, Ennallaan, -1, -1, Ennallaan));
  EXPECT_TRUE(d.Auki());
  EXPECT_TRUE(d.Näkyvissä());
  EXPECT_TRUE(d.SuljeLopuksi());  // every load of the window sets it
  EXPECT_EQ(d.Kehote(), u"Siirrytään päävalikkoon"_s);
  EXPECT_EQ(d.Käyttäjä(), u"Class_Initialize"_s);
  fOdotusProgress* ikkuna = Ikkuna();
  ASSERT_NE(ikkuna, nullptr);
  EXPECT_TRUE(ikkuna->Visible());
  EXPECT_FALSE(ikkuna->isModalRunning());
  EXPECT_EQ(ikkuna->Caption(), u"Odota hetki..."_s);
  EXPECT_EQ(ikkuna->lbKehoite.Caption(), u"Siirrytään päävalikkoon"_s);
  EXPECT_EQ(ikkuna->lbSelite.Caption(), QString());
  EXPECT_EQ(ikkuna->pbAika.Value(), 0.0f);
  EXPECT_EQ(ikkuna->pbAika.Scrolling(), 1);  // the design's look matches Tyyli's 1
  // Centred means that twice the left edge plus the width equals the screen's width; the tolerance
  // of 30 leaves room for rounding.
  EXPECT_NEAR(ikkuna->Left() * 2 + ikkuna->Width(), platform::Screen::Width(), 30);
  EXPECT_NEAR(ikkuna->Top() * 2 + ikkuna->Height(), platform::Screen::Height(), 30);
}

TEST_F(OdotusTesti, AvaaAsettaaAnnetut) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Avataan harjoitus..."_s, u"Odota hetki..."_s, 30, 1, u"frmAukko"_s));
  EXPECT_EQ(d.Selite(), u"Odota hetki..."_s);
  EXPECT_EQ(d.arvo(), 30);
  EXPECT_EQ(d.Käyttäjä(), u"frmAukko"_s);
  EXPECT_EQ(Ikkuna()->lbSelite.Caption(), u"Odota hetki..."_s);
  EXPECT_EQ(Ikkuna()->pbAika.Value(), 30.0f);
  EXPECT_EQ(Ikkuna()->pbAika.Scrolling(), 1);
}

// The second Avaa returns at its auki_ check, before any setter runs. Its arguments differ from
// the first call's in each item, so a single one that slipped through would show in the fields or
// in the window.
TEST_F(OdotusTesti, AvaaAukiPalauttaaEpätodenEikäMuutaTekstejä) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Ensimmäinen"_s, u"Selite"_s, 10, -1, u"eka"_s));
  EXPECT_FALSE(d.Avaa(u"Toinen"_s, u"Muu"_s, 50, 0, u"toka"_s));
  EXPECT_EQ(d.Kehote(), u"Ensimmäinen"_s);
  EXPECT_EQ(d.Selite(), u"Selite"_s);
  EXPECT_EQ(d.arvo(), 10);
  EXPECT_EQ(d.Tyyli(), 1);
  EXPECT_EQ(d.Käyttäjä(), u"eka"_s);
  EXPECT_EQ(Ikkuna()->lbKehoite.Caption(), u"Ensimmäinen"_s);
  EXPECT_EQ(Ikkuna()->pbAika.Value(), 10.0f);
}

// The steps after a log-in: each adds to the value, shows its text and
// moves the animation one frame.
TEST_F(OdotusTesti, PäävalikkoonSiirtymisenAskeleet) {
  struct Askel {
    std::int16_t lisäys;
    QString selite;
    std::int16_t arvo;
    int solu;
  };
  // The third column is the running sum of the first: 5, 15, 25, 45, 50, 60, which stays below
  // 100, so no step closes the dialog. The last column is one less than the step's number, because
  // the first step sets the frame counter to 1 and that shows cell 0.
  const std::vector<Askel> askeleet = {
      {5, u"Alustetaan tarmelo"_s, 5, 0},
      {10, u"Ladataan tasotiedot"_s, 15, 1},
      {10, u"Ladataan painikepalkki"_s, 25, 2},
      {20, u"Ladataan harjoitustyyppitiedot"_s, 45, 3},
      {5, u"Suljetaan kirjautusmisnäyttö"_s, 50, 4},
      {10, u"Näytetään päävalikko"_s, 60, 5},
  };
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Siirrytään päävalikkoon"_s, Ennallaan, -1, -1, Ennallaan));
  EXPECT_TRUE(Näyttää_solun(1));  // the frame the window loads with
  for (const Askel& a : askeleet) {
    SCOPED_TRACE(a.selite.toStdString());
    d.Lisää(a.lisäys, a.selite);
    EXPECT_EQ(d.arvo(), a.arvo);
    EXPECT_EQ(Ikkuna()->pbAika.Value(), static_cast<float>(a.arvo));
    EXPECT_EQ(d.Selite(), a.selite);
    EXPECT_EQ(Ikkuna()->lbSelite.Caption(), a.selite);
    EXPECT_EQ(Ikkuna()->lbKehoite.Caption(), u"Siirrytään päävalikkoon"_s);
    EXPECT_TRUE(Näyttää_solun(a.solu));
    EXPECT_TRUE(d.Auki());
  }
  // The main menu closes it.
  EXPECT_TRUE(d.Sulje(1));
  EXPECT_FALSE(d.Auki());
  EXPECT_EQ(Ikkuna(), nullptr);
  EXPECT_EQ(d.Kehote(), QString());
  EXPECT_EQ(d.Selite(), QString());
  EXPECT_EQ(d.arvo(), 0);
  // Sulje writes this text whatever was chosen for the other items, so the name given to Avaa does
  // not outlive the dialog.
  EXPECT_EQ(d.Käyttäjä(), u"Ei käyttäjää"_s);
  EXPECT_TRUE(d.Näkyvissä());  // closing leaves it as it was
  EXPECT_FALSE(d.Sulje(1));
}

// An exercise window's load: values set directly, the explanation kept,
// then 100 closes.
TEST_F(OdotusTesti, HarjoituksenAvaus) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Avataan harjoitus..."_s, u"Odota hetki..."_s, -1, -1, Ennallaan));
  // 99 is the last value that leaves the dialog open, since the bar's maximum is 100 and loading
  // the window switched SuljeLopuksi on.
  for (std::int16_t arvo : {5, 20, 40, 99}) {
    d.Vaihda(arvo, Ennallaan);
    EXPECT_EQ(d.arvo(), arvo);
    EXPECT_EQ(Ikkuna()->lbSelite.Caption(), u"Odota hetki..."_s);
  }
  d.Vaihda(100, Ennallaan);
  EXPECT_FALSE(d.Auki());
  EXPECT_EQ(Ikkuna(), nullptr);
  // The value is 0 and not 99 because NollaaLopuksi is on from the start, so the automatic close
  // clears it.
  EXPECT_EQ(d.arvo(), 0);
  // The dialog has closed itself already, so the explicit close finds auki_ false and reports that
  // it did nothing.
  EXPECT_FALSE(d.Sulje(1));
}

// 60 + 40 is exactly the maximum, so the second step closes. It runs once with the text that keeps
// the explanation and once with a real one; the real text is the case that would load the window
// again if Askella went on after the close.
TEST_F(OdotusTesti, Askeleet60Ja40SulkevatSadassa) {
  for (const QString& viimeinen : {Ennallaan, u"Valmis"_s}) {
    SCOPED_TRACE(viimeinen.toStdString());
    clOdotusDlg& d = Dialogi();
    ASSERT_TRUE(d.Avaa(u"Odota hetki..."_s, u"Luetaan tiedot"_s, 0, -1, Ennallaan));
    d.Lisää(60, u"Puolivälissä"_s);
    EXPECT_TRUE(d.Auki());
    EXPECT_EQ(d.arvo(), 60);
    d.Lisää(40, viimeinen);
    EXPECT_FALSE(d.Auki());
    EXPECT_EQ(d.Kehote(), QString());
    EXPECT_EQ(d.Selite(), QString());
    EXPECT_EQ(d.arvo(), 0);
    EXPECT_EQ(d.Käyttäjä(), u"Ei käyttäjää"_s);
    // The closing step does not bring the window back.
    EXPECT_EQ(Ikkuna(), nullptr);
    // And the dialog opens again afresh.
    ASSERT_TRUE(d.Avaa(u"Uudestaan"_s, Ennallaan, -1, -1, Ennallaan));
    // The bar's position and the frame counter belong to the window, so a newly loaded one starts
    // from 0 and cell 1 with nothing left of the earlier run.
    EXPECT_EQ(Ikkuna()->pbAika.Value(), 0.0f);
    EXPECT_TRUE(Näyttää_solun(1));
    d.Sulje(1);
    Puhdista();
  }
}

// One value given to a dialog that was opened at 40, with the result and the state expected
// afterwards. palkki_jälkeen is compared only while the dialog stays open, because closing unloads
// the window and its bar.
struct ArvoTapaus {
  const char* nimi;
  bool sulje_lopuksi;
  std::int16_t arvo;
  bool tulos;
  bool auki_jälkeen;
  std::int16_t arvo_jälkeen;  // the field
  float palkki_jälkeen;
};

class VaihdaArvoTesti : public OdotusTesti, public testing::WithParamInterface<ArvoTapaus> {};

TEST_P(VaihdaArvoTesti, Rajat) {
  const ArvoTapaus& t = GetParam();
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Kehote"_s, u"Selite"_s, 40, -1, Ennallaan));
  // Set after Avaa, since the load inside it switches SuljeLopuksi on and would undo an earlier
  // false.
  d.setSuljeLopuksi(t.sulje_lopuksi);
  EXPECT_EQ(d.VaihdaArvo(t.arvo), t.tulos);
  EXPECT_EQ(d.Auki(), t.auki_jälkeen);
  EXPECT_EQ(d.arvo(), t.arvo_jälkeen);
  if (t.auki_jälkeen) {
    ASSERT_NE(Ikkuna(), nullptr);
    EXPECT_EQ(Ikkuna()->pbAika.Value(), t.palkki_jälkeen);
  } else {
    EXPECT_EQ(Ikkuna(), nullptr);
    EXPECT_EQ(d.Selite(), QString());
  }
}

// Covers both ends of 0..100, a value between them and one on each side. With closing on, 100 and
// 150 both close and return false. With it off, 100 is stored like any other value, while 150 is
// refused and the old 40 stays.
INSTANTIATE_TEST_SUITE_P(
    Taulukko, VaihdaArvoTesti,
    testing::Values(ArvoTapaus{"alle_minimin", true, -5, false, true, 40, 40},
                    ArvoTapaus{"minimi", true, 0, true, true, 0, 0},
                    ArvoTapaus{"välillä", true, 70, true, true, 70, 70},
                    ArvoTapaus{"maksimi_sulkee", true, 100, false, false, 0, 0},
                    ArvoTapaus{"maksimi_ilman_sulkemista", false, 100, true, true, 100, 100},
                    ArvoTapaus{"yli_sulkee", true, 150, false, false, 0, 0},
                    ArvoTapaus{"yli_ilman_sulkemista", false, 150, false, true, 40, 40}),
    [](const auto& info) { return testsupport::asciiTestName(info.param.nimi); });

TEST_F(OdotusTesti, TyyliOttaaVainNollanJaYkkösen) {
  struct Tapaus {
    std::int16_t tyyli;
    std::int16_t odotettu;
  };
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Kehote"_s, Ennallaan, -1, -1, Ennallaan));
  // The rows run in order on one dialog, so a refused style must leave the one before it: 2 keeps
  // the initial 1, 0 is taken, -1 and 7 keep that 0, and 1 is taken again. The -1 is refused here
  // as out of range; it is Avaa that reads it as unchanged.
  for (const Tapaus& t : std::vector<Tapaus>{{2, 1}, {0, 0}, {-1, 0}, {7, 0}, {1, 1}}) {
    d.VaihdaTyyli(t.tyyli);
    EXPECT_EQ(d.Tyyli(), t.odotettu) << t.tyyli;
    EXPECT_EQ(Ikkuna()->pbAika.Scrolling(), t.odotettu) << t.tyyli;
  }
}

TEST_F(OdotusTesti, MiinusYksiSelitteenäPitääVanhan) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Kehote"_s, u"Vanha selite"_s, -1, -1, Ennallaan));
  d.Lisää(10, Ennallaan);
  EXPECT_EQ(d.Selite(), u"Vanha selite"_s);
  EXPECT_EQ(Ikkuna()->lbSelite.Caption(), u"Vanha selite"_s);
  // Vaihda sets the value where Lisää adds to it: after 0 + 10 the result is 20, not 30.
  d.Vaihda(20, Ennallaan);
  EXPECT_EQ(d.Selite(), u"Vanha selite"_s);
  EXPECT_EQ(d.arvo(), 20);
}

TEST_F(OdotusTesti, SuljeNollausvalinnat) {
  struct Tapaus {
    const char* nimi;
    std::int16_t nollaa;
    bool nollaa_lopuksi;
    bool tyhjenee;
  };
  // Only nollaa 1 looks at NollaaLopuksi. The rows for 0 and -1 therefore set the switch to the
  // opposite of their outcome, which shows that it has no say there.
  const std::vector<Tapaus> tapaukset = {
      {"0 pitää", 0, true, false},
      {"1 ja NollaaLopuksi tyhjentää", 1, true, true},
      {"1 ilman NollaaLopuksi pitää", 1, false, false},
      {"-1 tyhjentää", -1, false, true},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    clOdotusDlg& d = Dialogi();
    // May be set before Avaa, unlike SuljeLopuksi, because loading the window does not touch it.
    d.setNollaaLopuksi(t.nollaa_lopuksi);
    ASSERT_TRUE(d.Avaa(u"Kehote"_s, u"Selite"_s, 30, -1, u"testi"_s));
    EXPECT_TRUE(d.Sulje(t.nollaa));
    EXPECT_FALSE(d.Auki());
    EXPECT_EQ(Ikkuna(), nullptr);
    EXPECT_EQ(d.Käyttäjä(), u"Ei käyttäjää"_s);
    EXPECT_EQ(d.Kehote(), t.tyhjenee ? QString() : u"Kehote"_s);
    EXPECT_EQ(d.Selite(), t.tyhjenee ? QString() : u"Selite"_s);
    // The opening value 30 is below the maximum, so it is the Sulje above that closes and decides
    // whether 30 is kept.
    EXPECT_EQ(d.arvo(), t.tyhjenee ? 0 : 30);
    Puhdista();
  }
}

TEST_F(OdotusTesti, LisäysYli16BitinOnYlivuoto) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Kehote"_s, Ennallaan, 10, -1, Ennallaan));
  try {
    // 10 + 32767 is 32777, above the 16-bit limit. Without the range check the sum would be cut to
    // a negative number on the way to Askella.
    d.Lisää(32767, u"x"_s);
    FAIL() << "no overflow";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number(), platform::Overflow);
  }
  // Lisää throws before it calls Askella, so neither the value nor the open state has been
  // touched.
  EXPECT_EQ(d.arvo(), 10);
  EXPECT_TRUE(d.Auki());
}

// Members that touch the window load it, but only Avaa opens the dialog:
// the maximum then clears the stored texts and closes nothing.
TEST_F(OdotusTesti, IkkunaLatautuuAvaamattaDialogia) {
  clOdotusDlg& d = Dialogi();
  d.VaihdaKehote(u"Ladataan"_s);
  ASSERT_NE(Ikkuna(), nullptr);
  EXPECT_FALSE(Ikkuna()->Visible());
  EXPECT_FALSE(d.Auki());
  EXPECT_TRUE(d.SuljeLopuksi());
  EXPECT_TRUE(Näyttää_solun(1));
  // The value and the explanation reach the fields and the window even though the dialog is not
  // open; only the animation asks for Auki.
  d.Vaihda(50, u"Puolet"_s);
  EXPECT_EQ(d.arvo(), 50);
  EXPECT_TRUE(Näyttää_solun(1));  // the frame moves only while open
  // VaihdaArvo goes to Sulje_lopuksi, where Sulje returns false because the dialog is not open,
  // and the clearing after it empties the stored items.
  d.Vaihda(100, Ennallaan);
  EXPECT_FALSE(d.Auki());
  ASSERT_NE(Ikkuna(), nullptr);
  EXPECT_EQ(d.Kehote(), QString());
  EXPECT_EQ(d.Selite(), QString());
  EXPECT_EQ(d.arvo(), 0);
  // The captions live in the window and the clearing reaches only the fields. The bar stays at 50
  // because the closing branch returns before it would set 100.
  EXPECT_EQ(Ikkuna()->lbKehoite.Caption(), u"Ladataan"_s);
  EXPECT_EQ(Ikkuna()->lbSelite.Caption(), u"Puolet"_s);
  EXPECT_EQ(Ikkuna()->pbAika.Value(), 50.0f);
  // Sulje left before the line that replaces the user's name.
  EXPECT_EQ(d.Käyttäjä(), u"Class_Initialize"_s);
}

// The about box only shows the dialog: reaching 100 clears the stored
// texts and value but closes nothing, and the box hides it itself.
TEST_F(OdotusTesti, TietojaIkkunanLuku) {
  clOdotusDlg& d = Dialogi();
  d.setMin(0);
  d.setMax(100);
  d.setArvo(0);
  d.setKehote(u"Odota hetki..."_s);
  d.setSelite(u"Luetaan tiedot"_s);
  d.setNäkyvissä(true);
  ASSERT_NE(Ikkuna(), nullptr);
  EXPECT_TRUE(Ikkuna()->Visible());
  EXPECT_FALSE(d.Auki());
  // Each round reads the stored value back and adds 10, so the loop arrives at 70 only if every
  // step was kept.
  for (int i = 0; i < 7; ++i) d.setArvo(static_cast<std::int16_t>(d.arvo() + 10));
  EXPECT_EQ(d.arvo(), 70);
  EXPECT_EQ(Ikkuna()->pbAika.Value(), 70.0f);
  d.setArvo(100);
  EXPECT_EQ(d.arvo(), 0);
  EXPECT_EQ(d.Kehote(), QString());
  EXPECT_EQ(d.Selite(), QString());
  ASSERT_NE(Ikkuna(), nullptr);
  EXPECT_TRUE(Ikkuna()->Visible());
  EXPECT_EQ(Ikkuna()->lbSelite.Caption(), u"Luetaan tiedot"_s);
  d.setNäkyvissä(false);
  EXPECT_FALSE(Ikkuna()->Visible());
  EXPECT_FALSE(d.Näkyvissä());
  // The dialog was shown without Avaa, so there is nothing for Sulje to close, and the window
  // stays loaded but hidden.
  EXPECT_FALSE(d.Sulje(1));
}

TEST_F(OdotusTesti, AukiJaNäkyvissäOminaisuuksina) {
  clOdotusDlg& d = Dialogi();
  d.setKehote(u"Kehote"_s);
  // Calls Avaa with each item marked as unchanged, so the prompt set on the line above survives
  // the opening.
  d.setAuki(true);
  EXPECT_TRUE(d.Auki());
  EXPECT_EQ(Ikkuna()->lbKehoite.Caption(), u"Kehote"_s);
  // Hiding neither closes nor unloads: Auki stays true and the same window can be shown again.
  d.setNäkyvissä(false);
  EXPECT_FALSE(d.Näkyvissä());
  EXPECT_TRUE(d.Auki());
  EXPECT_FALSE(Ikkuna()->Visible());
  d.setNäkyvissä(true);
  EXPECT_TRUE(Ikkuna()->Visible());
  // Works as Sulje(1), so the prompt is cleared because NollaaLopuksi is on by default.
  d.setAuki(false);
  EXPECT_FALSE(d.Auki());
  EXPECT_EQ(Ikkuna(), nullptr);
  EXPECT_EQ(d.Kehote(), QString());
}

TEST_F(OdotusTesti, RajatPalkkiin) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Kehote"_s, Ennallaan, -1, -1, Ennallaan));
  // Lowering the maximum moves the closing point with it: 49 leaves the dialog open and 50 closes
  // it.
  d.setMax(50);
  EXPECT_EQ(d.Max(), 50);
  EXPECT_EQ(Ikkuna()->pbAika.Max(), 50.0f);
  d.Vaihda(49, Ennallaan);
  EXPECT_TRUE(d.Auki());
  // A minimum at the maximum is refused by the bar; nothing changes.
  try {
    d.setMin(50);
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number(), platform::InvalidCall);
  }
  // VaihdaMin gives the limit to the bar before it stores it, so the error leaves the field at 0
  // as well.
  EXPECT_EQ(d.Min(), 0);
  EXPECT_EQ(Ikkuna()->pbAika.Min(), 0.0f);
  d.Vaihda(50, Ennallaan);
  EXPECT_FALSE(d.Auki());
}

// Outside the reader variant Näytä starts no timer and Avaa does not raise the window, even with
// TopMost asked for.
TEST_F(OdotusTesti, MoottoriEiKäynnistäAjastinta) {
  clOdotusDlg& d = Dialogi();
  ASSERT_TRUE(d.Avaa(u"Kehote"_s, Ennallaan, -1, -1, Ennallaan));
  d.Näytä();
  EXPECT_EQ(mOdotusProgress::Odotusajastin, 0);
  // The flag is read only while Avaa runs, so the dialog is closed and opened again to give it a
  // chance to act.
  d.setTopMost(true);
  d.Sulje(1);
  ASSERT_TRUE(d.Avaa(u"Kehote"_s, Ennallaan, -1, -1, Ennallaan));
  EXPECT_FALSE(Ikkuna()->TopMost());
}

}  // namespace
