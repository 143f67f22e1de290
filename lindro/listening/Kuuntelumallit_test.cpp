/*
 * Drives the two listening models without a window and checks the button grid's arithmetic. Each
 * model test builds an exercise in memory, starts a model with services that write to the
 * fixture's logs, and then plays the pupil by calling the event methods. No real timer runs: a
 * test calls the tick methods itself, so the state before and after each pause can be checked. The
 * expected event lists therefore also prove what was ignored.
 */
#include "lindro/listening/Kummankuulet_asettelu.h"
#include "lindro/listening/Kummankuulet_malli.h"
#include "lindro/listening/Kuuntelutesti.h"
#include "lindro/listening/Ymmärtämismalli.h"

#include "engine/scoring/mPisteytys.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Tapahtumat = std::vector<std::pair<std::int16_t, std::int16_t>>;

class Kuuntelu : public ::testing::Test {
protected:
  // The exercise, the pairs and the score slots are module-level state that outlives a test, so
  // each is cleared first. The fixed seed makes the random orders repeat from run to run.
  void SetUp() override {
    mHarjoitukset::Nollaa();
    mKummankuulet::Nollaa();
    mPisteytys::Pistepaikat.clear();
    platform::vb::Randomize(3);
  }
  Tapahtumat tapahtumat;
  std::vector<std::int16_t> äänet;
  bool lopetuskello = false;
};

class Ymmärtäminen : public Kuuntelu {
protected:
  Ymmärtämisen_palvelut Palvelut() {
    Ymmärtämisen_palvelut p;
    p.Pisteytä = [this](std::int16_t k, std::int16_t t) { tapahtumat.emplace_back(k, t); };
    p.Käynnistä_lopetuskello = [this] { lopetuskello = true; };
    return p;
  }
  // A row with a third text opens a question and its first text is the right choice; the rows
  // after it are the wrong ones. That gives Q1 three choices and Q2 two.
  static void Kaksi_kysymystä() {
    kuuntelutesti::Harjoitus({{u"oikea1"_s, {}, u"Q1"_s, u"1"_s}, {u"väärä1"_s, {}, {}, u"2"_s},
                              {u"Väärä1"_s, {}, {}, u"3"_s}, {u"oikea2"_s, {}, u"Q2"_s, u"4"_s},
                              {u"väärä2"_s, {}, {}, u"5"_s}});
  }
  // The choices are shown in a drawn order, so tests find a field by its caption. The comparison
  // is case-sensitive, which keeps "väärä1" and "Väärä1" apart. Returns -1 when no visible field
  // matches.
  static int Kenttä(const Ymmärtämismalli& m, const QString& teksti) {
    for (int i = 0; i < static_cast<int>(m.Kentät.size()); ++i)
      if (m.Kentät[static_cast<std::size_t>(i)].Näkyvä && m.Kentät[static_cast<std::size_t>(i)].Kuvateksti == teksti)
        return i;
    return -1;
  }
};

TEST_F(Ymmärtäminen, TehtävätRatkaistaanJaLoppukelloKäynnistyy) {
  Kaksi_kysymystä();
  Ymmärtämismalli m(Palvelut());
  ASSERT_TRUE(m.Aloita());
  EXPECT_EQ(m.Vaihtoehtokenttiä, 2);
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat.at(2).Jäljellä, 50.0F);
  EXPECT_EQ(m.Napit[0].Pinta, Ymmärtämisvärit::Keltainen);
  EXPECT_EQ(m.Napit[1].Pinta, Ymmärtämisvärit::Valkoinen);

  // A choice that differs only in letter case is wrong; checking it twice
  // counts twice.
  m.Valitse(Kenttä(m, u"Väärä1"_s));
  EXPECT_EQ(m.Valinnan_tila, 2);
  m.Tarkista_valinta();
  EXPECT_TRUE(m.Ajastin_käy);
  m.Tarkista_valinta();  // ignored during the pause
  m.Ajastimen_tikki();
  // The wrong choice is still selected after the tick, so this check counts again without a new
  // selection.
  m.Tarkista_valinta();
  m.Ajastimen_tikki();
  EXPECT_EQ(m.Väärät_vastaukset, 2);

  m.Valitse(Kenttä(m, u"oikea1"_s));
  m.Tarkista_valinta();
  EXPECT_EQ(m.Napit[0].Pinta, Ymmärtämisvärit::Vihreä);
  // The button is green before the tick, but only the tick moves on to the next task.
  m.Ajastimen_tikki();
  EXPECT_EQ(m.Nykyinen_tehtävä, 1);
  EXPECT_FALSE(m.Kentät[2].Näkyvä);  // two choices after three

  // Back to the solved task: its right choice green, nothing selectable.
  m.Käsittele_näppäin(Näppäinkoodi::Vasen);
  EXPECT_EQ(m.Nykyinen_tehtävä, 0);
  EXPECT_EQ(m.Kentät[static_cast<std::size_t>(Kenttä(m, u"oikea1"_s))].Tausta, Ymmärtämisvärit::Vihreä);
  m.Kaksoisnapsautus(0);
  EXPECT_FALSE(m.Ajastin_käy);

  // Numeronappi counts tasks from 1 while Nykyinen_tehtävä counts from 0, so this opens index 1.
  m.Numeronappi(2);
  m.Käsittele_näppäin(Näppäinkoodi::Ylös);  // nothing selected: the last choice
  EXPECT_EQ(m.Valittu_vaihtoehto, 1);
  m.Kaksoisnapsautus(Kenttä(m, u"oikea2"_s));
  m.Ajastimen_tikki();
  EXPECT_TRUE(lopetuskello);
  // Each entry is a task and an event, 3 for a wrong answer and 7 for a solved task. The check
  // made during the pause and the double click on the solved task left no entry.
  EXPECT_EQ(tapahtumat, (Tapahtumat{{1, 3}, {1, 3}, {1, 7}, {2, 7}}));
  EXPECT_EQ(m.Oikeat_vastaukset, 2);
}

// A task opened from its button during the pause after a check shows no
// choice selected, and Enter there checks nothing until the pupil selects.
TEST_F(Ymmärtäminen, TauollaAvattuTehtäväEiPeriValintaa) {
  Kaksi_kysymystä();
  Ymmärtämismalli m(Palvelut());
  ASSERT_TRUE(m.Aloita());
  m.Valitse(Kenttä(m, u"väärä1"_s));
  m.Tarkista_valinta();
  ASSERT_TRUE(m.Ajastin_käy);
  m.Numeronappi(2);
  // The pause of task 1 ends while task 2 is open; the tick must neither change the task nor
  // select a choice in it.
  m.Ajastimen_tikki();
  EXPECT_EQ(m.Nykyinen_tehtävä, 1);
  for (const Vaihtoehtokenttä& k : m.Kentät)
    if (k.Näkyvä) EXPECT_NE(k.Tausta, Ymmärtämisvärit::Valittu) << k.Kuvateksti.toStdString();
  m.Tarkista_valinta();
  EXPECT_FALSE(m.Ajastin_käy);
  EXPECT_EQ(tapahtumat, (Tapahtumat{{1, 3}}));
  // The judged task itself keeps its choice selected after the pause.
  m.Numeronappi(1);
  m.Valitse(Kenttä(m, u"väärä1"_s));
  m.Tarkista_valinta();
  m.Ajastimen_tikki();
  EXPECT_EQ(m.Kentät[static_cast<std::size_t>(Kenttä(m, u"väärä1"_s))].Tausta, Ymmärtämisvärit::Valittu);
}

TEST_F(Ymmärtäminen, SamaTehtäväNapistaPitääJärjestyksen) {
  Kaksi_kysymystä();
  Ymmärtämismalli m(Palvelut());
  ASSERT_TRUE(m.Aloita());
  const auto järjestys = m.Vaihtoehtojen_järjestys;
  // Pressing the current task's own button must not draw the choices again.
  for (int i = 0; i < 5; ++i) m.Numeronappi(1);
  EXPECT_EQ(m.Vaihtoehtojen_järjestys, järjestys);
  m.Käsittele_näppäin(Näppäinkoodi::Alas);
  EXPECT_EQ(m.Valittu_vaihtoehto, 0);
  m.Käsittele_näppäin(Näppäinkoodi::Ylös);
  EXPECT_EQ(m.Valittu_vaihtoehto, 2);  // from the first to the last
}

TEST_F(Ymmärtäminen, IlmanKysymystäEiAloiteta) {
  kuuntelutesti::Harjoitus({});
  Ymmärtämismalli m(Palvelut());
  EXPECT_FALSE(m.Aloita());
}

class Kumpi : public Kuuntelu {
protected:
  Kummankuulet_palvelut Palvelut() {
    Kummankuulet_palvelut p;
    // A stop is logged as -1, so the order of stopping and playing can be checked.
    p.Lopeta_äänet = [this] { äänet.push_back(-1); };
    p.Soita_ääni = [this](std::int16_t l) { äänet.push_back(l); };
    p.Pisteytä = [this](std::int16_t k, std::int16_t t) { tapahtumat.emplace_back(k, t); };
    p.Käynnistä_lopetuskello = [this] { lopetuskello = true; };
    return p;
  }
  // The answer button that shows the heard word, or the other one.
  static int Nappi(const Kummankuulet_malli& m, bool oikea) {
    // With order 2 the heard word is on button 1: asking for the right one gives true == true,
    // hence 1. With order 1 it gives false == true, hence 2.
    return (m.Järjestys == 2) == oikea ? 1 : 2;
  }
  static void Vastaa(Kummankuulet_malli& m, bool oikea) {
    const int n = Nappi(m, oikea);
    m.Vastaus_painettu(n);
    m.Vastaus_vapautettu(n);
  }
};

TEST_F(Kumpi, AjoKulkeeAlimpaanAvoimeenTehtävään) {
  kuuntelutesti::Parit(3);
  Kummankuulet_malli m(Palvelut());
  ASSERT_TRUE(m.Aloita());
  EXPECT_EQ(m.Numeronapit[1], (Numeronapin_ulkoasu{Kummankuulet_värit::Valkoinen, Kummankuulet_värit::Sininen}));
  EXPECT_TRUE(m.Timer2_käy);
  Vastaa(m, true);  // the answer buttons wait for the recording
  EXPECT_TRUE(tapahtumat.empty());
  m.Timer2_tikki();
  EXPECT_EQ(äänet, (std::vector<std::int16_t>{-1, 11}));

  // Task 3 first, then a wrong answer keeps the words where they were.
  m.Numeronappi_vapautettu(3);
  EXPECT_EQ(m.Nykyinen, 3);
  EXPECT_EQ(m.Numeronapit[1], (Numeronapin_ulkoasu{Kummankuulet_värit::Sininen, Kummankuulet_värit::Valkoinen}));
  m.Timer2_tikki();
  const QString vasen = m.Vastausnapit[1].Kuvateksti;
  Vastaa(m, false);
  EXPECT_EQ(m.Vastausnapit[static_cast<std::size_t>(Nappi(m, false))].Tekstiväri, Kummankuulet_värit::Punainen);
  m.Timer1_tikki();
  EXPECT_EQ(m.Vastausnapit[1].Kuvateksti, vasen);
  Vastaa(m, true);
  EXPECT_EQ(m.Numeronapit[3].Pinta, Kummankuulet_värit::Vihreä);
  EXPECT_EQ(m.Nykyinen, 1);  // the lowest open task
  // Both ticks are needed before the next answer: the first shows the task with its answer buttons
  // disabled, the second plays the word and enables them.
  m.Timer1_tikki();
  m.Timer2_tikki();
  Vastaa(m, true);
  m.Timer1_tikki();
  EXPECT_EQ(m.Nykyinen, 2);
  m.Timer2_tikki();
  Vastaa(m, true);
  EXPECT_TRUE(m.Kaikki_ratkaistu);
  EXPECT_TRUE(lopetuskello);
  EXPECT_FALSE(m.Timer1_käy);
  // Entries follow the order of play, so task 3 comes first. The answer given before the first
  // recording is absent.
  EXPECT_EQ(tapahtumat, (Tapahtumat{{3, 3}, {3, 7}, {1, 7}, {2, 7}}));
  EXPECT_EQ(mKummankuulet::Oikeita, 3);
  EXPECT_EQ(mKummankuulet::Vääriä, 1);
}

TEST_F(Kumpi, RatkaistunKertausSoittaaHeti) {
  kuuntelutesti::Parit(2);
  Kummankuulet_malli m(Palvelut());
  ASSERT_TRUE(m.Aloita());
  m.Timer2_tikki();
  Vastaa(m, true);
  m.Timer1_tikki();
  // This tick also unlocks the task buttons; without it the release on button 1 below would be
  // ignored.
  m.Timer2_tikki();
  äänet.clear();
  m.Numeronappi_vapautettu(1);
  EXPECT_EQ(äänet, (std::vector<std::int16_t>{-1, 11}));
  EXPECT_EQ(m.Vastausnapit[static_cast<std::size_t>(Nappi(m, true))].Tekstiväri, Kummankuulet_värit::Vihreä);
  Vastaa(m, true);  // no answer in a review
  EXPECT_EQ(tapahtumat.size(), 1u);
  m.Kuuntele();
  m.Kuuntele();
  EXPECT_EQ(tapahtumat.size(), 1u);  // listening is never scored
}

TEST_F(Kumpi, IlmanPariaEiAloiteta) {
  kuuntelutesti::Harjoitus({{u"yksin"_s}});
  Kummankuulet_malli m(Palvelut());
  EXPECT_FALSE(m.Aloita());
}

TEST(Numeroruudukko, RivitTäyttyvätJaKeskittyvät) {
  Numeroruudukon_mitat mitat{7, 15360, 11520, 15360, 9600, 1410, 5500};
  const Numeroruudukko r = Laske_numeroruudukko(mitat);
  ASSERT_EQ(r.Paikat.size(), 7u);
  EXPECT_GT(r.Koko, 0);
  // One row: the same top, equal steps, margins within 10 twips.
  for (const QPoint& p : r.Paikat) EXPECT_EQ(p.y(), r.Paikat[0].y());
  // Here the buttons are 1024 wide and step by 1312 from 3228, so the seventh ends at 12124. That
  // leaves 3236 on the right, 8 more than on the left.
  const int oikea = static_cast<int>(mitat.Alueen_leveys) - (r.Paikat.back().x() + r.Koko);
  EXPECT_LT(std::abs(oikea - r.Paikat[0].x()), 12);
  const Numeroruudukko yksi = Laske_numeroruudukko({1, 15360, 11520, 15360, 9600, 1410, 5500});
  ASSERT_EQ(yksi.Paikat.size(), 1u);
  EXPECT_LT(std::abs(15360 - (yksi.Paikat[0].x() + yksi.Koko) - yksi.Paikat[0].x()), 12);
  // Thirty buttons come out 693 wide, fourteen to a row, so the last two stand in a third row. The
  // bound exceeds the area's height because the first row's top is multiplied by 1.2 after the
  // balancing.
  const Numeroruudukko monta = Laske_numeroruudukko({30, 15360, 11520, 15360, 9600, 1410, 5500});
  EXPECT_GT(monta.Paikat.back().y(), monta.Paikat.front().y());
  EXPECT_LT(monta.Paikat.back().y() + monta.Koko, 9600 * 1.3);
}

}  // namespace
