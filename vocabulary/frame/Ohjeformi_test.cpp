/*
 * Tests the speech bubble's scoring, phrase choice, text fitting and answers, and then the parts
 * of the frame around it: the end of an exercise, the visited cells and the feedback animation.
 * The fixture fills small message and phrase tables, and the phrase groups stay empty until a test
 * sets them. A modal bubble blocks its caller, so a test queues its actions with Kun_auki before
 * the call that opens the bubble.
 */
#include "vocabulary/frame/Ohjeformi.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/VIESTIT.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class Puhekuplatesti : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    // The table must reach past 59, the message shown below, and 241 and 242, the form's tooltips.
    VIESTIT::Viestit.assign(250, {});
    VIESTIT::Viestit[59].Teksti = u"Valitse harjoitus napsauttamalla sen kuvaa."_s;
    GLOBAL::Kielen_nimi = u"ruotsi"_s;
    // The name is stored at a fixed width of 50, and the form trims it before adding the
    // exclamation mark.
    MODULE1::Nykyinen_oppilas.Nimi = MODULE1::Kiinteä(u"Anna"_s, 50);
    // Entry 0 is the empty phrase, so the real ones start at 1.
    GLOBAL::Palautelauseet = {{}, {0, u"Bra"_s, u"Hyvä"_s}, {0, u"jobbat"_s, u"tehty"_s}, {0, u"idag"_s, u"tänään"_s},
                              {0, u"Mycket"_s, u"Tosi"_s}};
    GLOBAL::Palauteryhmät = {};
  }
  // The bubble once it is up: `toimi` runs inside its modal show.
  static void Kun_auki(std::function<void(Ohjeformi&)> toimi) {
    // The zero timer fires inside the event loop of the modal show. `toimi` is captured by value
    // because Kun_auki has returned by then, and it has to close the bubble or the show would not
    // end.
    QTimer::singleShot(0, [toimi] {
      auto* kupla = platform::forms::Loaded<Ohjeformi>();
      ASSERT_NE(kupla, nullptr);
      toimi(*kupla);
    });
  }
};

TEST_F(Puhekuplatesti, kehutaso_rajoista) {
  // The values lie on and just beside the limits: 9000 is exactly 90 % and falls to tier 2, while
  // 9001 reaches tier 1. The negative score counts as 0.
  const std::vector<std::pair<float, int>> tapaukset{{10000, 1}, {9001, 1}, {9000, 2}, {8000, 3}, {7001, 3},
                                                     {7000, 4}, {-500, 4}};
  for (const auto& [pisteet, taso] : tapaukset) EXPECT_EQ(Ohjeformi::Kehutaso(pisteet), taso) << pisteet;
}

TEST_F(Puhekuplatesti, ryhmän_osa) {
  GLOBAL::Palauteryhmät[1] = {1, 3};
  // A group whose first and last phrase are the same gives 0, not that phrase.
  GLOBAL::Palauteryhmät[2] = {4, 4};
  GLOBAL::Palauteryhmät[3] = {0, -1};
  EXPECT_EQ(Ohjeformi::Valitse_osa(1, 0.0), 1);
  EXPECT_EQ(Ohjeformi::Valitse_osa(1, 0.999), 3);
  EXPECT_EQ(Ohjeformi::Valitse_osa(2, 0.5), 0);
  EXPECT_EQ(Ohjeformi::Valitse_osa(3, 0.5), 0);
}

TEST_F(Puhekuplatesti, kehusanat_kielittäin) {
  EXPECT_EQ(Ohjeformi::Vieras_kehusana(u"englanti"_s), u"Great ");
  EXPECT_EQ(Ohjeformi::Vieras_kehusana(u"ruotsi"_s), u"Fint ");
  EXPECT_EQ(Ohjeformi::Vieras_kehusana(u"saksa"_s), u"Klasse ");
  EXPECT_EQ(Ohjeformi::Vieras_kehusana(u"ranska"_s), u"Génial ");
  EXPECT_EQ(Ohjeformi::Vieras_kehusana(u"Ruotsi"_s), QString());
}

// The default mode 0 hides the exit button, so Esc acts as the return button and answers 2.
TEST_F(Puhekuplatesti, ohjeviesti_ja_esc_palaa) {
  Kun_auki([](Ohjeformi& k) {
    EXPECT_EQ(k.Kupla_teksti.Caption(), u"Valitse harjoitus napsauttamalla sen kuvaa.");
    EXPECT_EQ(k.Heppu.Caption(), u"Tsemppiä Anna!");
    EXPECT_FALSE(k.Kupla_Poistu.Visible());
    EXPECT_EQ(MODULE1::Toimintaesto[MODULE1::Puhekupla_auki], -1);
    int esc = 27;
    k.Form_KeyDown(esc, 0);
  });
  Puhekupla::Näytä(59);
  EXPECT_EQ(MODULE1::Ohjevastaus, 2);
  EXPECT_EQ(MODULE1::Toimintaesto[MODULE1::Puhekupla_auki], 0);
}

TEST_F(Puhekuplatesti, kehu_kahdella_kielellä) {
  GLOBAL::Palauteryhmät[1] = {1, 2};  // two phrases: one of them
  // A full score is tier 1, which draws from groups 1 to 3. Only group 1 has phrases, so the other
  // two parts are empty and the text ends in two spaces.
  GLOBAL::Harjoitustila.Pisteet = 10000;
  Kun_auki([](Ohjeformi& k) {
    EXPECT_EQ(k.Heppu.Caption(), u"Fint Anna!");
    EXPECT_TRUE(k.Kupla_Poistu.Visible());
    const QString teksti = k.Kupla_teksti.Caption();
    // The draw is random, so either phrase of the group is accepted.
    EXPECT_TRUE(teksti == u"Bra  " || teksti == u"jobbat  ") << teksti.toStdString();
    k.Kupla_teksti.Click();
    EXPECT_FALSE(k.Kupla_teksti.Visible());
    EXPECT_EQ(k.Heppu.Caption(), u"Hyvä Anna!");
    int esc = 27;
    k.Form_KeyDown(esc, 0);
  });
  Puhekupla::Näytä(Ohjeformi::Kehuviesti, 1);
  // Esc is the exit button: the answer stays 1.
  EXPECT_EQ(MODULE1::Ohjevastaus, 1);
}

TEST_F(Puhekuplatesti, rivitys_pienentää_kunnes_neljä_riviä_riittää) {
  auto& k = platform::forms::Load<Ohjeformi>();
  const QString lyhyt = u"Hyvä"_s;
  // Sixty words cannot stay at the starting size of 48 within four lines, while the single short
  // word can.
  const QString pitkä = QString(u"sana "_s).repeated(60).trimmed();
  const auto iso = Puhekupla::Sovita_rivitys(lyhyt, 6000, 3000, k.Apu);
  const auto pieni = Puhekupla::Sovita_rivitys(pitkä, 6000, 3000, k.Apu);
  EXPECT_EQ(iso, 48);
  EXPECT_LT(pieni, iso);
  EXPECT_GE(pieni, 4);
}

// An exercise window at its end.
class Loppuikkuna : public Kehysikkuna {
public:
  Loppuikkuna() : Kehysikkuna(QStringLiteral("Loppuikkuna"), QStringLiteral("Loppu")) {}
};

// The first 29 ticks leave the window waiting, and the thirtieth opens the bubble. The bubble's
// action is therefore queued just before that tick.
TEST_F(Puhekuplatesti, lopetus_kolmenkymmenen_tikin_jälkeen) {
  GLOBAL::Harjoitustila.Tyyppi = 5;
  GLOBAL::Harjoitustila.Pisteet = 8000;
  auto& w = platform::forms::Load<Loppuikkuna>();
  w.Show();
  w.Aloita_lopetus();
  EXPECT_EQ(MODULE1::Kohdevihjeet, 0);
  EXPECT_FALSE(w.OL_Apua.Enabled());
  for (int i = 0; i < 29; ++i) w.Lopetuskello_Timer();
  EXPECT_TRUE(w.Lopetuskello.Enabled());
  EXPECT_EQ(platform::forms::Loaded<Ohjeformi>(), nullptr);
  // The pupil goes back: the window stays, its end timer off.
  Kun_auki([](Ohjeformi& k) { k.Kupla_Palaa_Click(); });
  w.Lopetuskello_Timer();
  EXPECT_FALSE(w.Lopetuskello.Enabled());
  EXPECT_TRUE(w.Visible());
  // The answer 2 of the return button has been cleared again by the time the tick returns.
  EXPECT_EQ(MODULE1::Ohjevastaus, 0);
  // Next time the pupil leaves: the score is recorded for the type.
  w.Aloita_lopetus();
  for (int i = 0; i < 29; ++i) w.Lopetuskello_Timer();
  Kun_auki([](Ohjeformi& k) { k.Kupla_Poistu_Click(); });
  w.Lopetuskello_Timer();
  EXPECT_FALSE(w.Visible());
  // Type 5 is kept at index 4, and 8000 of 10000 makes an average of 80. A count of 1 shows that
  // the earlier return to the exercise recorded nothing.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[4].Määrä, 1);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[4].Keskiarvo, 80);
}

TEST_F(Puhekuplatesti, toimintaesto_ohittaa_kysymyksen) {
  auto& w = platform::forms::Load<Loppuikkuna>();
  w.Show();
  // An open dictionary blocks the leaving question, so no bubble may load and the window stays.
  MODULE1::Toimintaesto[MODULE1::Sanakirja_auki] = -1;
  YLEISET::Lopeta_tehtävä(w);
  EXPECT_EQ(platform::forms::Loaded<Ohjeformi>(), nullptr);
  EXPECT_TRUE(w.Visible());
}

TEST_F(Puhekuplatesti, käydyt_ruudut_kerran_kukin) {
  YLEISET::Tyhjennä_käydyt_ruudut();
  YLEISET::Nykyinen_ruutu = {12, 3};
  YLEISET::Lisää_käyty_ruutu();
  YLEISET::Lisää_käyty_ruutu();
  YLEISET::Nykyinen_ruutu = {1, 0};
  YLEISET::Lisää_käyty_ruutu();
  EXPECT_EQ(YLEISET::Käytyjä_ruutuja, 2);
  // A cell is stored as its first number times 100 plus the second: {12, 3} becomes 1203 and {1,
  // 0} becomes 100. The repeated visit adds nothing, and 9999 fills the unused slot.
  EXPECT_EQ(YLEISET::Käydyt_ruudut[0], 1203);
  EXPECT_EQ(YLEISET::Käydyt_ruudut[1], 100);
  EXPECT_EQ(YLEISET::Käydyt_ruudut[2], 9999);
  EXPECT_TRUE(MODULE1::Lopeta_ajastin(12345));
}

}  // namespace

namespace {

TEST_F(Puhekuplatesti, palauteanimaatio_päättyy_viimeisen_ruudun_jälkeen) {
  Startti::Alusta_väärin_animaatio();
  Startti::Alusta_oikein_animaatio();
  auto& apu = Apuformi::Apu();
  auto& w = platform::forms::Load<Loppuikkuna>();
  w.Show();
  IMAGES::Aloita_palauteanimaatio(w, -1);
  EXPECT_TRUE(apu.Anim_Kello.Enabled());
  EXPECT_TRUE(w.OL_Palaute_Pohja.Visible());
  EXPECT_FALSE(w.OL_Sanakirja.Visible());
  // Frames count from 0, so 27 ticks reach frame 26 with the clock still running. The next tick
  // stops it, sets the frame to -1 and brings the dictionary button back.
  for (int i = 0; i < 27; ++i) apu.Anim_Kello_Timer();
  EXPECT_EQ(GLOBAL::Palauteanimaatio.Ruutu, 26);
  EXPECT_TRUE(apu.Anim_Kello.Enabled());
  apu.Anim_Kello_Timer();
  EXPECT_FALSE(apu.Anim_Kello.Enabled());
  EXPECT_EQ(GLOBAL::Palauteanimaatio.Ruutu, -1);
  EXPECT_TRUE(w.OL_Sanakirja.Visible());
  EXPECT_FALSE(w.OL_Palaute_Pohja.Visible());
}

}  // namespace
