/*
 * Plays short runs of the game rules against the shared slot table, with no window. Each test
 * builds its run through the fixture's Peli, which fills the slots and then calls the set-up
 * methods in the order Alusta needs. The checks then read the run's labels and pictures together
 * with the slots' Tila, because a hit changes both sides. The slots and Ohjetila are globals, so
 * the fixture clears them before and after each test.
 */
#include "engine/wordhit/Osumapeli.h"

#include "engine/wordhit/mOsuma.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class OsumapeliTesti : public ::testing::Test {
protected:
  void SetUp() override {
    mOsuma::Nollaa();
    platform::vb::Randomize(3);
  }
  void TearDown() override { mOsuma::Nollaa(); }
  // n filled slots "s0".., pictures 1.., a run with `kuvia` pictures and
  // `laatikoita` labels.
  Osumapeli Peli(int n, int kuvia, int laatikoita) {
    // Kohta runs from 1, as the loader sets it; Apukohde passes over slots whose Kohta is 0 in the
    // text state.
    for (int i = 0; i < n; ++i) {
      OsumakohdeTietue& s = mOsuma::Osumakohteet[std::size_t(i)];
      s.Teksti = u"s%1"_s.arg(i);
      s.Kuvanumero = static_cast<std::int16_t>(i + 1);
      s.Kohta = static_cast<std::int16_t>(i + 1);
    }
    // Peli_päättynyt compares the hits with this count, so it has to equal the number of filled
    // slots.
    mOsuma::Osumakohteita = static_cast<std::int16_t>(n);
    Osumapeli p;
    p.Kohdekuvia = kuvia;
    p.Aseta_kuvat(1000);
    p.Aseta_tekstit(laatikoita);
    p.Alusta();
    return p;
  }
  static int Tila(int s) { return mOsuma::Osumakohteet[std::size_t(s)].Tila; }
};

TEST_F(OsumapeliTesti, StartPutsSlotsOnPicturesAndLabels) {
  Osumapeli p = Peli(12, 5, 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.Kuvat[std::size_t(i)].Kohde, i);
  EXPECT_EQ(p.Kuvat[5].Kohde, -1);
  EXPECT_FALSE(p.Kuvat[5].Näkyy);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.Tekstit[std::size_t(i)].Kohde, i);
  EXPECT_EQ(p.Tekstit[6].Kohde, -1);
  // Slots 0..4 are on a picture and in a label, slot 5 is in label 5 only, and 6..11 are not
  // placed yet.
  const std::vector<int> tilat = {3, 3, 3, 3, 3, 2, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Tila(i), tilat[std::size_t(i)]) << i;
  EXPECT_EQ(p.Etummainen, 4);
  EXPECT_EQ(p.Nykyinen, 0);
  EXPECT_EQ(p.Tekstit[0].Väri, Osumapeli::Nykyisen_väri);
  EXPECT_EQ(p.Kuvat[0].Vasen, -1100);
  EXPECT_EQ(p.Kuvat[2].Vasen, 1100);
}

TEST_F(OsumapeliTesti, LeaderWrapsOnlyBeyondTheField) {
  Osumapeli p = Peli(5, 3, 6);
  p.Nopeus = 31;
  // Pictures at -1100, 0, 1100; the leader (2) passes 2000 after 29 ticks.
  const double kenttä = 2000;
  int tikit = 0;
  Osumapeli::Siirto s;
  while ((s = p.Siirrä(kenttä)).Kääntynyt < 0) ++tikit;
  // After 29 steps the leader is at 1100 + 29 * 31 = 1999, still within 2000. The 30th step takes
  // it to 2030 and wraps it, and the loop does not count that one.
  EXPECT_EQ(tikit, 29);
  EXPECT_EQ(s.Kääntynyt, 2);
  EXPECT_DOUBLE_EQ(p.Kuvat[2].Vasen, p.Kuvat[0].Vasen - 1000 - 100);
  EXPECT_EQ(p.Etummainen, 1);
}

TEST_F(OsumapeliTesti, WrongHitsMarkTheLabelAndRightHitsMoveOn) {
  Osumapeli p = Peli(6, 5, 6);
  // Label 0 asks slot 0 while picture 1 shows slot 1.
  EXPECT_EQ(p.Tarkista(1), Osumapeli::Tarkistus::Väärin);
  p.Merkitse_väärä();
  EXPECT_EQ(p.Tekstit[0].Väri, Osumapeli::Väärän_väri);
  // The wrong hit changed only the colour, so the same question can still be answered.
  ASSERT_EQ(p.Tarkista(0), Osumapeli::Tarkistus::Oikein);
  EXPECT_FALSE(p.Kirjaa_osuma(0));
  EXPECT_EQ(Tila(0), 4);
  EXPECT_EQ(p.Osumia, 1);
  EXPECT_FALSE(p.Kuvat[0].Käytössä);
  // Slot 5 was in a label only: the hit picture takes it.
  EXPECT_EQ(p.Kuvat[0].Kohde, 5);
  EXPECT_EQ(Tila(5), 3);
  EXPECT_EQ(mOsuma::Osumakohteet[5].Vaihda_kuva, 1);
  // No slot left below state 2: label 0 has no question and hides.
  EXPECT_EQ(p.Tekstit[0].Kohde, -1);
  EXPECT_FALSE(p.Tekstit[0].Näkyy);
  EXPECT_EQ(p.Nykyinen, 1);
  EXPECT_EQ(p.Tekstit[1].Väri, Osumapeli::Nykyisen_väri);
}

TEST_F(OsumapeliTesti, TheLastHitEndsTheGameAndLaterClicksOnlyPlay) {
  // All four slots start both on a picture and in a label, so no hit finds a replacement and the
  // game runs down to the last question.
  Osumapeli p = Peli(4, 4, 6);
  for (int n = 0; n < 4; ++n) {
    // The current label moves after each hit, so the matching picture is looked up afresh every
    // round.
    const int kysytty = p.Tekstit[std::size_t(p.Nykyinen)].Kohde;
    int kuva = -1;
    for (int i = 0; i < 4; ++i)
      if (p.Kuvat[std::size_t(i)].Kohde == kysytty) kuva = i;
    ASSERT_GE(kuva, 0);
    ASSERT_EQ(p.Tarkista(kuva), Osumapeli::Tarkistus::Oikein);
    // Only the fourth hit reports the end.
    EXPECT_EQ(p.Kirjaa_osuma(kuva), n == 3);
  }
  EXPECT_EQ(p.Tarkista(0), Osumapeli::Tarkistus::Peli_ohi);
  for (const Osumapeli::Kuva& k : p.Kuvat) EXPECT_TRUE(k.Käytössä);
}

TEST_F(OsumapeliTesti, ListeningIgnoresClicksUntilHeard) {
  // Must come before Peli, because Aseta_tekstit reads Ohjetila when it decides which labels show.
  mOsuma::Ohjetila = mOsuma::Kuuntelutila;
  Osumapeli p = Peli(6, 5, 6);
  EXPECT_FALSE(p.Tekstit[0].Näkyy);
  p.Kuuntelu_odottaa = true;
  EXPECT_EQ(p.Tarkista(1), Osumapeli::Tarkistus::Ohitettu);
  p.Kuuntelu_odottaa = false;
  EXPECT_EQ(p.Tarkista(1), Osumapeli::Tarkistus::Väärin);
  // Label 0 is hidden but still has its question, and picture 0 shows it.
  EXPECT_EQ(p.Lausuttava(0), 0);
  // Label 5's question is on no picture.
  EXPECT_EQ(p.Lausuttava(5), 0);
}

TEST_F(OsumapeliTesti, HelpFindsTheNextLabelWithAQuestion) {
  Osumapeli p = Peli(6, 5, 6);
  // With its question removed, label 0 is passed over although it is current.
  p.Tekstit[0].Kohde = -1;
  EXPECT_EQ(p.Apukohde(), 1);
  EXPECT_EQ(p.Nykyinen, 1);
}

}  // namespace
