/*
 * Tests the topic and level window through its public controls, mostly without showing it. The
 * fixture supplies 35 topics, each test loads the window, sets boxes as a pupil would, and checks
 * the other boxes, the settings string or the word filters. The tests lean on setValue running the
 * Click handlers at once.
 */
#include "vocabulary/frame/Asetus2.h"

#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Sanavalinta.h"

using namespace Qt::StringLiterals;

namespace {

// Each topic's order number equals its index, so box n, topic n and mark 8 + n belong together
// throughout these tests.
class Aihevalintatesti : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    // 36 entries, because topics count from 1 and entry 0 stays empty.
    MODULE1::Aihepiirit.assign(36, {});
    for (int k = 1; k <= 35; ++k) MODULE1::Aihepiirit[k] = {static_cast<std::int16_t>(k), u"Aihe %1"_s.arg(k)};
    // Keeps Ch_taso_Click from mirroring the levels into a login window.
    MODULE1::Kirjautuminen_ohi = true;
  }
  Asetus2& Avaa() { return platform::forms::Load<Asetus2>(); }
  static QString Jono() { return MODULE1::Nykyinen_oppilas.Asetusjono; }
};

// The default string has no single topic marked, so "all topics" must be on and locked.
TEST_F(Aihevalintatesti, oletusjono_avautuu_kaikki_aiheet_lukittuna) {
  auto& w = Avaa();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Ch_taso(i).Value(), 1);
  EXPECT_EQ(w.Ch_taso(0).ForeColor(), 0x008000);
  EXPECT_TRUE(w.Sanasto_Optio_Kaikki.Value());
  EXPECT_EQ(w.San_Chk_Ratkaisemattomat.Value(), 0);
  EXPECT_EQ(w.AP_Chk(0).Value(), 1);
  EXPECT_FALSE(w.AP_Chk(0).Enabled());
  EXPECT_EQ(w.AP_Chk(3).Caption(), u"3 Aihe 3");
  EXPECT_EQ(w.AP_Valinta_Otsikko.Caption(), u"Aihepiirien valinta - Sanasto: kaikki tasot");
}

// The header bar is navy, RGB(0, 0, 128), under the white title text.
TEST_F(Aihevalintatesti, otsikkopalkki_on_tummansininen) {
  auto& w = Avaa();
  w.Show();
  const QImage kuva = w.Shape1.widget()->grab().toImage();
  ASSERT_FALSE(kuva.isNull());
  // Sampled near the right end, clear of the title's letters.
  EXPECT_EQ(QColor(kuva.pixel(kuva.width() - 5, kuva.height() / 2)), QColor(0, 0, 128));
  EXPECT_EQ(QColor(kuva.pixel(2, 2)), QColor(0, 0, 128));
  int valkoisia = 0;
  // The title is a sibling of the bar, not its child, so only a picture of the whole panel shows
  // the letters over it.
  const QImage paneeli = w.AP_Paneeli.widget()->grab().toImage();
  const QRect palkki = w.Shape1.widget()->geometry();
  for (int x = palkki.left(); x < palkki.center().x(); ++x)
    valkoisia += QColor(paneeli.pixel(x, palkki.center().y())) == QColor(Qt::white);
  EXPECT_GT(valkoisia, 0) << "the title's letters over the bar";
}

// The focused button is framed from the start ("Aloita =>") and wherever
// the focus goes; a check box with the focus has the desktop's own mark.
TEST_F(Aihevalintatesti, kohdistettu_painike_kehystetään) {
  auto& w = Avaa();
  w.Show();
  w.Form_Activate();
  // True only if the visible frame extends past the button on all four sides.
  const auto ympäröi = [&](const platform::CommandButton& b) {
    const platform::Shape& k = w.Kohdistuskehys;
    return k.Visible() && k.Left() < b.Left() && k.Top() < b.Top() && k.Left() + k.Width() > b.Left() + b.Width() &&
           k.Top() + k.Height() > b.Top() + b.Height();
  };
  EXPECT_TRUE(ympäröi(w.Btn_Aloita));
  // The focus handlers are called directly, so the test needs no real focus change from the
  // desktop.
  w.Btn_Aloita.LostFocus();
  EXPECT_FALSE(w.Kohdistuskehys.Visible());
  w.Btn_Takaisin.GotFocus();
  EXPECT_TRUE(ympäröi(w.Btn_Takaisin));
  EXPECT_FALSE(ympäröi(w.Btn_Aloita));
}

// Checking a topic releases box 0; clearing the only one locks it again.
TEST_F(Aihevalintatesti, aihe_vapauttaa_kaikki_aiheet) {
  auto& w = Avaa();
  w.AP_Chk(4).setValue(1);
  EXPECT_EQ(w.AP_Chk(0).Value(), 0);
  EXPECT_TRUE(w.AP_Chk(0).Enabled());
  w.AP_Chk(4).setValue(0);
  EXPECT_EQ(w.AP_Chk(0).Value(), 1);
  EXPECT_FALSE(w.AP_Chk(0).Enabled());
}

TEST_F(Aihevalintatesti, viimeinen_taso_ei_jää_pois) {
  auto& w = Avaa();
  w.Ch_taso(1).setValue(0);
  w.Ch_taso(2).setValue(0);
  EXPECT_EQ(w.AP_Valinta_Otsikko.Caption(), u"Aihepiirien valinta - Sanasto: alkeet");
  // Clearing the last level turns all three back on, as the full edition bars none.
  w.Ch_taso(0).setValue(0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Ch_taso(i).Value(), 1);
}

// Edition "2" has the first two levels: the third is cleared at the load and again as soon as it
// is checked.
TEST_F(Aihevalintatesti, alemmassa_painoksessa_ylempi_taso_ei_pysy) {
  GLOBAL::Tuotetaso = u"2"_s;
  auto& w = Avaa();
  EXPECT_EQ(w.Ch_taso(2).Value(), 0);
  EXPECT_EQ(w.Ch_taso(2).ForeColor(), 0x808080);
  w.Ch_taso(2).setValue(1);
  EXPECT_EQ(w.Ch_taso(2).Value(), 0);
}

TEST_F(Aihevalintatesti, rajaus_valitsee_rajatut_ja_pitää_yhden) {
  auto& w = Avaa();
  w.San_Chk_Ratkaisemattomat.setValue(1);
  EXPECT_TRUE(w.Sanasto_Optio_Osa.Value());
  // Clearing the only limiting box brings back both, not just the one cleared.
  w.San_Chk_Ratkaisemattomat.setValue(0);
  EXPECT_EQ(w.San_Chk_Ratkaisemattomat.Value(), 1);
  EXPECT_EQ(w.San_Chk_Virheelliset.Value(), 1);
}

TEST_F(Aihevalintatesti, hyväksyntä_kirjoittaa_jonon) {
  auto& w = Avaa();
  w.AP_Chk(2).setValue(1);
  w.AP_Chk(5).setValue(1);
  // Checking "all topics" afterwards leaves topics 2 and 5 checked, so marks 8, 10 and 13 are all
  // on.
  w.AP_Chk(0).setValue(1);
  w.Ch_taso(1).setValue(0);
  w.San_Chk_Ratkaisemattomat.setValue(1);
  w.San_Chk_Virheelliset.setValue(1);
  // Comes after the limiting boxes, whose clicks select the limited words. Marks 6 and 7 stay on,
  // yet both filters are expected to be 0.
  w.Sanasto_Optio_Kaikki.setValue(true);
  GLOBAL::Käytetyt_tasot = {};
  w.Btn_Aloita_Click();
  // In order: levels 101, all words 1, limited 0, the two limits 11, all topics 1, topics 1 to 5
  // as 01001.
  EXPECT_EQ(Jono().left(13), u"1011011101001");
  EXPECT_EQ(Jono().size(), 51);
  EXPECT_TRUE(MODULE1::Asetukset_hyväksytty);
  EXPECT_EQ(MODULE1::Vain_ratkaisemattomat, 0);
  EXPECT_EQ(MODULE1::Vain_virheelliset, 0);
  EXPECT_EQ(GLOBAL::Käytetyt_tasot, (std::array<std::int16_t, 3>{-1, 0, -1}));
  // Without a name nothing is saved.
  EXPECT_TRUE(QDir(kansio.file(u"Oppilaat"_s)).entryList(QDir::Files).isEmpty());
}

TEST_F(Aihevalintatesti, rajatut_asettavat_suodattimet) {
  auto& w = Avaa();
  w.San_Chk_Virheelliset.setValue(1);
  w.Btn_Aloita_Click();
  // Positions from zero, so these are marks 4 to 7: limited words, and only the words with
  // mistakes.
  EXPECT_EQ(Jono().mid(3, 4), u"0101");
  EXPECT_EQ(MODULE1::Vain_ratkaisemattomat, 0);
  EXPECT_EQ(MODULE1::Vain_virheelliset, -1);
}

// The topic checked before cancelling must not reach the string.
TEST_F(Aihevalintatesti, takaisin_ei_kirjoita) {
  const QString ennen = Jono();
  auto& w = Avaa();
  w.AP_Chk(7).setValue(1);
  w.Btn_Takaisin_Click();
  EXPECT_EQ(Jono(), ennen);
  EXPECT_FALSE(MODULE1::Asetukset_hyväksytty);
}

TEST_F(Aihevalintatesti, tasonimet_taulukon_mukaan) {
  EXPECT_EQ(Asetus2::Tasojen_nimi(true, false, true), u"alkeet ja edistynyt");
  EXPECT_EQ(Asetus2::Tasojen_nimi(false, true, true), u"keskitaso ja edistynyt");
  EXPECT_EQ(Asetus2::Tasojen_nimi(false, true, false), u"keskitaso");
}

// Enter is "Aloita =>" (or the button with the focus), Esc "<= Edellinen".
TEST_F(Aihevalintatesti, enter_aloittaa_ja_esc_palaa) {
  {
    auto& w = Avaa();
    int enter = 13;
    w.Form_KeyDown(enter, 0);
    // A key the window has used is set to 0.
    EXPECT_EQ(enter, 0);
    EXPECT_TRUE(MODULE1::Asetukset_hyväksytty);
  }
  platform::forms::collectUnloaded();
  MODULE1::Asetukset_hyväksytty = false;
  const QString ennen = Jono();
  auto& w = Avaa();
  w.AP_Chk(7).setValue(1);
  int esc = 27;
  w.Form_KeyDown(esc, 0);
  EXPECT_EQ(esc, 0);
  EXPECT_FALSE(MODULE1::Asetukset_hyväksytty);
  EXPECT_EQ(Jono(), ennen);
  int a = 'A';
  w.Form_KeyDown(a, 0);
  EXPECT_EQ(a, 'A') << "other keys go on";
}

}  // namespace
