/*
 * Tests the frame shared by the exercise windows: which key reaches which release handler, when an
 * action block or a button's state silences it, and how stopping an exercise resets the record
 * button. Kokeiluikkuna replaces most handlers with ones that log a name, so the key tests compare
 * lists of calls. Vapautusikkuna keeps the real release test and is clicked through window events
 * instead of direct calls.
 */
#include "vocabulary/frame/Kehysikkuna.h"

#include "vocabulary/frame/Kehystesti.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "engine/shell/mSounds.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// A frame window that logs the handlers the keys reach.
class Kokeiluikkuna : public Kehysikkuna {
public:
  // The keys release at point (1, 1), which has to lie inside the button wherever the frame's own
  // handler and its release test run, as they do for F7.
  Kokeiluikkuna() : Kehysikkuna(QStringLiteral("Kokeiluikkuna"), QStringLiteral("Kokeilu")) {
    for (platform::Image* k : {&OL_Poistu, &OL_Apua, &OL_Ohje, &OL_Sanakirja, &OL_Lausu, &Play, &Rec_Stop,
                               &LK_Kaiutin, &LK_Vieras_Nappi, &LK_Koti_Nappi})
      k->Move(0, 0, 500, 500);
  }
  QStringList kutsut;
  // The two sentence buttons are missing from these overrides, so F7 and F8 run the frame's real
  // handlers and leave nothing in the log.
  void OL_Poistu_MouseUp(int, int, float, float) override { kutsut << QStringLiteral("Poistu"); }
  void OL_Ohje_MouseUp(int, int, float, float) override { kutsut << QStringLiteral("Ohje"); }
  void OL_Apua_MouseUp(int, int, float, float) override { kutsut << QStringLiteral("Apua"); }
  void OL_Sanakirja_MouseUp(int, int, float, float) override { kutsut << QStringLiteral("Sanakirja"); }
  void OL_Lausu_MouseUp(int, int, float, float) override { kutsut << QStringLiteral("Lausu"); }
  void LK_Kaiutin_MouseUp(int, int, float, float) override { kutsut << QStringLiteral("Kaiutin"); }
  void Play_MouseUp(int, int, float, float) override { kutsut << QStringLiteral("Play"); }
  void Rec_Stop_MouseUp(int, int, float, float) override { kutsut << QStringLiteral("Rec"); }
};

class Toimintonäppäimet : public Kehystesti {};

struct Näppäintapaus {
  int näppäin;
  QString kutsu;  // empty: nothing
};

TEST_F(Toimintonäppäimet, näppäimet_kutsuvat_käsittelijöitään) {
  auto& w = platform::forms::Load<Kokeiluikkuna>();
  // The frame hides Play when it is built, and F11 works only while Play is visible.
  w.Play.setVisible(true);
  // The last three, F4 (115), F9 (120) and the letter A (65), have no handler and must log
  // nothing.
  const std::vector<Näppäintapaus> tapaukset{{27, u"Poistu"_s}, {112, u"Ohje"_s}, {113, u"Apua"_s},
                                             {114, u"Sanakirja"_s}, {116, u"Lausu"_s}, {117, u"Kaiutin"_s},
                                             {122, u"Play"_s}, {123, u"Rec"_s}, {115, {}}, {120, {}}, {65, {}}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.näppäin);
    w.kutsut.clear();
    MODULE1::Käsittele_toimintonäppäin(w, t.näppäin);
    EXPECT_EQ(w.kutsut, t.kutsu.isEmpty() ? QStringList() : QStringList{t.kutsu});
  }
}

TEST_F(Toimintonäppäimet, piilotettu_tai_estetty_nappi_ei_saa_ehdollista_näppäintä) {
  auto& w = platform::forms::Load<Kokeiluikkuna>();
  w.OL_Apua.setEnabled(false);
  w.LK_Kaiutin.setVisible(false);
  w.Play.setVisible(false);
  w.Rec_Stop.setVisible(false);
  w.OL_Sanakirja.setVisible(false);
  // One key for each condition: F2 with its button disabled, F6 and F11 with theirs hidden.
  for (int n : {113, 117, 122}) MODULE1::Käsittele_toimintonäppäin(w, n);
  EXPECT_TRUE(w.kutsut.isEmpty());
  // F3 and F12 do not look at their buttons.
  for (int n : {114, 123}) MODULE1::Käsittele_toimintonäppäin(w, n);
  EXPECT_EQ(w.kutsut, (QStringList{u"Sanakirja"_s, u"Rec"_s}));
}

TEST_F(Toimintonäppäimet, toimintaesto_hiljentää_kaikki) {
  auto& w = platform::forms::Load<Kokeiluikkuna>();
  for (int jäsen = 0; jäsen < 3; ++jäsen) {
    // Cleared in each round so that exactly one member is set, which shows that any of the three
    // blocks the keys on its own.
    MODULE1::Toimintaesto = {};
    MODULE1::Toimintaesto[jäsen] = -1;
    for (int n : {27, 112, 113, 114, 116, 117, 118, 119, 122, 123}) MODULE1::Käsittele_toimintonäppäin(w, n);
  }
  EXPECT_TRUE(w.kutsut.isEmpty());
}

TEST_F(Toimintonäppäimet, F7_vaihtaa_vieraan_lauseen_kuten_napsautus) {
  auto& w = platform::forms::Load<Kokeiluikkuna>();
  w.Show();
  // Flag and label are set by hand to the same state, so the first F7 must hide the sentence and
  // the second bring it back.
  GLOBAL::Vieraslause_näkyy = -1;
  w.LK_Vieras_lause.setVisible(true);
  MODULE1::Käsittele_toimintonäppäin(w, 118);
  EXPECT_EQ(GLOBAL::Vieraslause_näkyy, 0);
  EXPECT_FALSE(w.LK_Vieras_lause.Visible());
  MODULE1::Käsittele_toimintonäppäin(w, 118);
  EXPECT_EQ(GLOBAL::Vieraslause_näkyy, -1);
  EXPECT_TRUE(w.LK_Vieras_lause.Visible());
  // Disabled, the key does nothing.
  MODULE1::Aseta_LK_painikkeet(w, 0, -2, -2);
  EXPECT_FALSE(w.LK_Vieras_Nappi.Enabled());
  EXPECT_FALSE(w.LK_Vieras_lause.Visible());
  MODULE1::Käsittele_toimintonäppäin(w, 118);
  // The flag is still -1 although the label is hidden: disabling the button does not touch the
  // pupil's choice. That is why the sentence returns once the button is enabled below.
  EXPECT_EQ(GLOBAL::Vieraslause_näkyy, -1);
  MODULE1::Aseta_LK_painikkeet(w, -1, -2, -2);
  EXPECT_TRUE(w.LK_Vieras_Nappi.Enabled());
  EXPECT_TRUE(w.LK_Vieras_lause.Visible());
}

TEST_F(Toimintonäppäimet, apu_sallitaan_vain_kun_asetus_sallii) {
  auto& w = platform::forms::Load<Kokeiluikkuna>();
  // Starts from a disabled button, so that the first Salli_apu can be seen to change nothing and
  // the second to enable it.
  MODULE1::Estä_apu(w);
  EXPECT_FALSE(w.OL_Apua.Enabled());
  GLOBAL::Perusasetukset.Apunäyttö = 0;
  MODULE1::Salli_apu(w);
  EXPECT_FALSE(w.OL_Apua.Enabled());
  GLOBAL::Perusasetukset.Apunäyttö = -1;
  MODULE1::Salli_apu(w);
  EXPECT_TRUE(w.OL_Apua.Enabled());
}

// A window whose exit button says whether its release counts.
class Vapautusikkuna : public Kehysikkuna {
public:
  // The click is sent to the window and has to find the button by position, so the panel and the
  // button need real places and must be visible. The button covers 600 to 1200 in both directions,
  // well inside the 3000 wide panel.
  Vapautusikkuna() : Kehysikkuna(QStringLiteral("Vapautusikkuna"), QStringLiteral("Kokeilu")) {
    OL_Panel.Move(0, 0, 3000, 3000);
    OL_Panel.setVisible(true);
    OL_Poistu.Move(600, 600, 600, 600);
    OL_Poistu.setVisible(true);
  }
  QStringList kutsut;
  // Logs the verdict of the release test and does not leave the exercise, so the window is still
  // there for the checks after the click.
  void OL_Poistu_MouseUp(int Button, int, float X, float Y) override {
    kutsut << (Vapautus_kelpaa(OL_Poistu, Button, X, Y) ? QStringLiteral("kelpaa") : QStringLiteral("ei"));
  }
};

// A press and a release as the window system gives them: to the window,
// which finds the widget under the pointer itself.
void Napsauta_ikkunassa(QWidget* kohde, QPoint kohta) {
  QWidget* ikkuna = kohde->window();
  QWindow* w = ikkuna->windowHandle();
  // The handle is null until the window has a native one, so the window must be shown first. A
  // failed ASSERT returns from this helper only; the test itself goes on.
  ASSERT_NE(w, nullptr);
  // The event carries the point in window coordinates, not in those of the target widget.
  const QPointF paikka(kohde->mapTo(ikkuna, kohta));
  const QPointF kaikki(kohde->mapToGlobal(kohta));
  QMouseEvent painallus(QEvent::MouseButtonPress, paikka, paikka, kaikki, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
  QGuiApplication::sendEvent(w, &painallus);
  // The buttons argument is the state after the event, so a release of the only button held gives
  // NoButton, where the press gave LeftButton.
  QMouseEvent vapautus(QEvent::MouseButtonRelease, paikka, paikka, kaikki, Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
  QGuiApplication::sendEvent(w, &vapautus);
}

TEST_F(Toimintonäppäimet, napsautus_ikkunan_kautta_vapauttaa_saman_painikkeen) {
  auto& w = platform::forms::Load<Vapautusikkuna>();
  w.Move(0, 0, 6000, 6000);
  w.Show();
  QWidget* nappi = w.OL_Poistu.widget();
  Napsauta_ikkunassa(nappi, nappi->rect().center());
  EXPECT_EQ(w.kutsut, QStringList{u"kelpaa"_s});
  // Press and release must leave the button at its own width.
  EXPECT_EQ(w.OL_Poistu.Width(), 600);
}

TEST_F(Toimintonäppäimet, pysäytys_lopettaa_äänityksen_ja_palauttaa_äänityskuvan) {
  auto& w = platform::forms::Load<Kokeiluikkuna>();
  auto& apu = Apuformi::Apu();
  // Two separate images get different cache keys, and the check at the end of the test compares
  // keys, not pixels.
  QImage nauhoita(4, 4, QImage::Format_RGB32), lopeta(4, 4, QImage::Format_RGB32);
  nauhoita.fill(Qt::red);
  lopeta.fill(Qt::black);
  apu.Ääni_Ikoni(0).setPicture(nauhoita);
  apu.Ääni_Ikoni(1).setPicture(lopeta);
  // The state of a running recording is set up by hand, picture and flag, without starting the
  // recorder.
  w.Rec_Stop.setPicture(lopeta);
  mSounds::Äänitys_käynnissä = -1;
  GLOBAL::Pysäytä_tehtävä();
  EXPECT_EQ(mSounds::Äänitys_käynnissä, 0);
  EXPECT_EQ(w.Rec_Stop.Picture().cacheKey(), apu.Ääni_Ikoni(0).Picture().cacheKey());
}

}  // namespace
