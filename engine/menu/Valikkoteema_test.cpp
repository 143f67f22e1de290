// Menu themes: defaults, keys, derived colours, and the fitted menu font.
#include "engine/menu/mGrafiikka.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/shell/tuote.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Theme colours are stored as the decimal text of the packed colour number, so an expected value
// has to be built the same way before it can be compared as a string.
QString V(int r, int g, int b) { return QString::number(mGrafiikka::Muodosta_väri(r, g, b)); }

// The themes and the current product are globals that outlive a test, so each case must leave both
// as the next one expects them.
class Valikkoteema : public testing::Test {
protected:
  // Puts Pelvio3 back because the font test switches to Lindro, which caps the fitted size
  // differently.
  void TearDown() override {
    mValikkoMain::Nollaa();
    mTuote::Nykyinen = Tuote::Pelvio3;
  }
  // Reads the lines into theme slot 0 and returns a reference to that slot, not a copy. The next
  // call overwrites what an earlier reference shows, so check one result before reading another.
  static const Valikkotyyli& Lue(const mYleinen::Rivit& rivit) {
    mValikkoMain::Lue_valikkotyyli_riveistä(rivit, 0);
    return mValikkoMain::Valikkotyylit[0];
  }
};

// A comment line and a blank line set no key, so each value checked here is a default or is
// derived from one.
TEST_F(Valikkoteema, tyhjä_teema_täydentyy) {
  const Valikkotyyli& t = Lue({u"; vain kommentti"_s, u"   "_s});
  EXPECT_EQ(t.Nimi, u"Default"_s);
  EXPECT_EQ(t.Valikkoväri, V(220, 220, 220));
  EXPECT_EQ(t.Passiivinen_valikkoväri, V(210, 210, 210));
  EXPECT_EQ(t.Aktiivinen_valikkoväri, V(55, 55, 55));
  EXPECT_EQ(t.Passiivinen_aktiivinen_valikkoväri, V(132, 132, 132));
  // The three exercise levels darken step by step from the first colour; the TASOSÄVYERO case in
  // the key test changes the size of that step.
  EXPECT_EQ(t.Harjoitusvärit, (std::array<QString, 3>{V(234, 234, 234), V(204, 204, 204), V(177, 177, 177)}));
  EXPECT_EQ(t.Passiiviset_harjoitusvärit, (std::array<QString, 3>{V(214, 214, 214), V(186, 186, 186), V(162, 162, 162)}));
  EXPECT_EQ(t.Aktiivinen_harjoitusväri, V(55, 55, 55));
  EXPECT_EQ(t.Valikkoteksti.Väri, V(0, 0, 0));
  EXPECT_EQ(t.Aktiivinen_valikkoteksti.Väri, V(255, 255, 255));
  EXPECT_EQ(t.Passiivinen_valikkoteksti.Väri, V(158, 158, 158));
  EXPECT_EQ(t.Harjoitusteksti.Väri, V(248, 248, 248));
  EXPECT_EQ(t.Aktiivinen_harjoitusteksti.Väri, V(255, 255, 255));
  EXPECT_EQ(t.Passiivinen_harjoitusteksti.Väri, V(250, 250, 250));
  // All six fonts share one name and size by default; only weight and colour tell them apart, and
  // only the two active ones are bold.
  for (const Valikkofontti* f : {&t.Valikkoteksti, &t.Harjoitusteksti, &t.Passiivinen_valikkoteksti,
                                 &t.Passiivinen_harjoitusteksti, &t.Aktiivinen_harjoitusteksti,
                                 &t.Aktiivinen_valikkoteksti}) {
    EXPECT_EQ(f->Nimi, u"Arial"_s);
    EXPECT_EQ(f->Koko, 8);
  }
  EXPECT_FALSE(t.Valikkoteksti.Lihavoitu);
  EXPECT_FALSE(t.Harjoitusteksti.Lihavoitu);
  EXPECT_TRUE(t.Aktiivinen_valikkoteksti.Lihavoitu);
  EXPECT_TRUE(t.Aktiivinen_harjoitusteksti.Lihavoitu);
  EXPECT_EQ(t.Tulosleveys, 32);
  EXPECT_EQ(t.Marginaali_ala, 6);
  EXPECT_EQ(t.Vasen, 64);
}

// Each case reads a theme of a single line, so everything that line does not set stays at its
// default. That is how an ignored line shows: "LEFT 70" leaves 64, and PASSIIVICOLOR leaves the
// active colour at 55. Key case does not matter, and a colour part above 255 is cut to 255, as 300
// is.
TEST_F(Valikkoteema, avaimet) {
  struct Tapaus {
    QString rivi;
    std::function<bool(const Valikkotyyli&)> tarkistus;
  } tapaukset[] = {
      {u"valikkocolor = 0 0 255"_s, [](const Valikkotyyli& t) { return t.Valikkoväri == V(0, 0, 255); }},
      {u"LEFT 64"_s, [](const Valikkotyyli& t) { return t.Vasen == 64; }},
      {u"LEFT : 70"_s, [](const Valikkotyyli& t) { return t.Vasen == 70; }},
      {u"LEFT 70"_s, [](const Valikkotyyli& t) { return t.Vasen == 64; }},  // two tokens: ignored
      {u"FONT = Times New Roman"_s,
       [](const Valikkotyyli& t) {
         // One general key reaches several fonts, and its value keeps its inner spaces.
         return t.Valikkoteksti.Nimi == u"Times New Roman"_s && t.Harjoitusteksti.Nimi == u"Times New Roman"_s &&
                t.Aktiivinen_valikkoteksti.Nimi == u"Times New Roman"_s;
       }},
      {u"PASSIIVI = 200 200 200"_s,
       [](const Valikkotyyli& t) {
         // PASSIIVI gives all three levels the same colour, with no darkening between them.
         return t.Passiivinen_valikkoväri == V(200, 200, 200) &&
                t.Passiiviset_harjoitusvärit == std::array<QString, 3>{V(200, 200, 200), V(200, 200, 200), V(200, 200, 200)};
       }},
      {u"VALINTA = 255 0 0"_s,
       [](const Valikkotyyli& t) { return t.Aktiivinen_valikkoväri == V(255, 0, 0) && t.Aktiivinen_harjoitusväri == V(255, 0, 0); }},
      {u"PASSIIVICOLOR = 100 100 100"_s, [](const Valikkotyyli& t) { return t.Aktiivinen_valikkoväri == V(55, 55, 55); }},
      {u"TASOSÄVYERO = 0.5"_s,
       [](const Valikkotyyli& t) { return t.Harjoitusvärit[1] == V(117, 117, 117) && t.Harjoitusvärit[2] == V(58, 58, 58); }},
      {u"HARJOITUSCOLOR(1) = 1 2 300"_s, [](const Valikkotyyli& t) { return t.Harjoitusvärit[1] == V(1, 2, 255); }},
      {u"AKTIIVIBOLD = False"_s,
       [](const Valikkotyyli& t) { return !t.Aktiivinen_valikkoteksti.Lihavoitu && !t.Aktiivinen_harjoitusteksti.Lihavoitu; }},
      {u"VALIKKOTXT.FONTBOLD = 1"_s,
       [](const Valikkotyyli& t) { return t.Valikkoteksti.Lihavoitu && t.Passiivinen_valikkoteksti.Lihavoitu; }},
      {u"MARGINAALI = 3"_s, [](const Valikkotyyli& t) { return t.Marginaali_vasen == 3 && t.Marginaali_ala == 3; }},
      {u"TULOSLEVEYS = 44"_s, [](const Valikkotyyli& t) { return t.Tulosleveys == 44; }},
      {u"NIMI = Meri ja taivas"_s, [](const Valikkotyyli& t) { return t.Nimi == u"Meri ja taivas"_s; }},
  };
  // The check runs on slot 0 before the next round reads over it; a failure prints the theme line
  // that caused it.
  for (const Tapaus& t : tapaukset) EXPECT_TRUE(t.tarkistus(Lue({t.rivi}))) << t.rivi.toStdString();
  // The later of two lines wins; a reset forgets the theme before.
  EXPECT_EQ(Lue({u"TOP = 5"_s, u"TOP = 9"_s}).Ylä, 9);
  // With no lines the top is back at the default 32, so the 9 read just before has not survived.
  EXPECT_EQ(Lue({}).Ylä, 32);
}

TEST_F(Valikkoteema, fontti_sovitetaan_alueeseen) {
  // The fitting writes its sizes into a theme that is already read, so slot 0 is filled first.
  mValikkoMain::Lue_valikkotyyli_riveistä({}, 0);
  // Another mode than -1, 0 or 1: 8 points.
  mValikkoMain::Valikkoalueen_korkeus = 600;
  mValikkoMain::Aseta_valikkofontti(5);
  EXPECT_EQ(mValikkoMain::Valikkotyylit[0].Valikkoteksti.Koko, 8);
  // A very tall area: at most 14.
  mValikkoMain::Valikkoalueen_korkeus = 100000;
  mValikkoMain::Aseta_valikkofontti(1);
  // Looks at a different font than the other checks, to show that the fitted size reaches the
  // active exercise text too.
  EXPECT_EQ(mValikkoMain::Valikkotyylit[0].Aktiivinen_harjoitusteksti.Koko, 14);
  // A middling area lies between, and a larger mode is not smaller.
  mValikkoMain::Valikkoalueen_korkeus = 600;
  mValikkoMain::Aseta_valikkofontti(-1);
  // The size is copied out because the next fitting overwrites it in the same theme.
  const double pieni = mValikkoMain::Valikkotyylit[0].Valikkoteksti.Koko;
  mValikkoMain::Aseta_valikkofontti(1);
  const double suuri = mValikkoMain::Valikkotyylit[0].Valikkoteksti.Koko;
  // Equality is allowed: both modes may end at the same size, for instance at the 8 or 14 point
  // limit.
  EXPECT_LE(pieni, suuri);
  EXPECT_GE(pieni, 8);
  EXPECT_LE(suuri, 14);
  // Lindro never goes above the theme's size.
  mTuote::Nykyinen = Tuote::Lindro;
  // Read after the product switch, with a theme size below the general limit of 14. The same
  // height and mode gave 14 above, so a result of 10 can only come from the theme's size.
  mValikkoMain::Lue_valikkotyyli_riveistä({u"FONTSIZE = 10"_s}, 0);
  mValikkoMain::Valikkoalueen_korkeus = 100000;
  mValikkoMain::Aseta_valikkofontti(1);
  EXPECT_EQ(mValikkoMain::Valikkotyylit[0].Valikkoteksti.Koko, 10);
}

// The same screen of 874 device pixels of menu area at 100 %, 150 % and
// 200 % (ctest runs this case also under QT_SCALE_FACTOR 1.5 and 2): the
// menu text on the screen is never smaller than at 100 % (14 points there),
// and sixteen rows still fit the area's share in device pixels.
TEST_F(Valikkoteema, fontti_ei_pienene_suurennetulla_näytöllä) {
  const double suhde = QGuiApplication::primaryScreen()->devicePixelRatio();
  mValikkoMain::Lue_valikkotyyli_riveistä({}, 0);
  // The area height is given in logical pixels, so the device pixels are divided by the ratio: 874
  // at 100 %, 583 at 150 % (582.67 rounded) and 437 at 200 %.
  mValikkoMain::Valikkoalueen_korkeus = static_cast<std::int32_t>(std::lround(874 / suhde));
  mValikkoMain::Aseta_valikkofontti(0);
  const double koko = mValikkoMain::Valikkotyylit[0].Valikkoteksti.Koko;
  // The exact size is known only for the unscaled screen; the other scales are held to the bounds
  // below.
  if (suhde == 1.0) {
    EXPECT_EQ(koko, 14);
  }
  // Multiplying by the ratio gives the size as seen on the screen: at 200 % a font of 7 points
  // would already match the 14 of the unscaled one, at 150 % it takes about 9.33.
  EXPECT_GE(koko * suhde, 14) << "laitepikselisuhde " << suhde;
  // The upper limit applies to the font size itself, before scaling.
  EXPECT_LE(koko, 14);
}

}  // namespace
