#include "lindro/dialogue/Dialogimalli.h"
#include "lindro/dialogue/Dialogitesti.h"

#include "engine/scoring/mPisteytys.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mSounds.h"
#include "engine/dictation/Sanelun_tarkistus.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;
using dialogitesti::Harjoitus;
using dialogitesti::Kohta;
namespace V = Dialogivärit;

namespace {

class Malli : public ::testing::Test {
protected:
  // The exercise, the score slots and the dialogue lines are globals shared by the tests, so each
  // test starts by clearing them. The fixed seed makes the shuffle of the alternatives repeatable.
  void SetUp() override {
    mHarjoitukset::Nollaa();
    mPisteytys::Pistepaikat.clear();
    mDialogi::Nollaa();
    platform::vb::Randomize(7);
  }

  // The recorders capture the fixture, so a model holding them must not outlive it. The four
  // services for the gauge, the pictures and the side panel stay empty, and calling an empty
  // std::function throws.
  Dialogin_palvelut Palvelut() {
    Dialogin_palvelut p;
    // A stop is logged as -1 in the same list as the clips, so a test can check that the stop
    // comes before the next clip.
    p.Lopeta_äänet = [this] { äänet.push_back(-1); };
    p.Soita_ääni = [this](std::int16_t leike) { äänet.push_back(leike); };
    p.Leikkeen_kesto = [this] { return kesto; };
    p.Pisteytä = [this](std::int16_t kohta, std::int16_t tapahtuma) { tapahtumat.emplace_back(kohta, tapahtuma); };
    p.Kirjaa_maksutta = [this](std::int16_t kohta, std::int16_t tapahtuma) { maksutta.emplace_back(kohta, tapahtuma); };
    p.Käynnistä_lopetuskello = [this] { lopetuskello = true; };
    p.Lopetuskello_käy = [this] { return lopetuskello; };
    p.AsetaINFO = [this] { ++tilarivit; };
    return p;
  }

  // Anna speaks line 1, Pekka has task line 2 with two alternatives, Anna
  // ends with a plain line.
  static void Valintadialogi(std::int16_t alityyppi) {
    // Five items make three lines: the two items of kind 2 join the task item before them as its
    // wrong alternatives. With the right answer the list holds three labels.
    Harjoitus(u"Anna:3 Pekka:7"_s,
              {{u"Anna: Hej!"_s, 1, {}, u"1"_s, {}},
               {u"Pekka: Hur mår du?"_s, 1, u"Kysy vointia"_s, u"2"_s, {}},
               {u"Pekka: Bra"_s, 2, {}, u"3"_s, {}},
               {u"Pekka: Hur mår han?"_s, 2, {}, u"4"_s, {}},
               {u"Anna: Bra"_s, 1, {}, u"5"_s, {}}},
              alityyppi);
  }

  // The shuffle decides where an alternative lands, so tests look it up by text. List 2 belongs to
  // Pekka, the second speaker; -1 means no label has the text.
  int Indeksi(const Dialogimalli& m, const QString& teksti) const {
    for (int i = 0; i < 3; ++i)
      if (m.Listat[2].Nimiöt[static_cast<std::size_t>(i)].Kuvateksti == teksti) return i;
    return -1;
  }

  std::vector<std::int16_t> äänet;
  // Pairs of line number and event number, in the order the model reported them.
  std::vector<std::pair<std::int16_t, std::int16_t>> tapahtumat;
  std::vector<std::pair<std::int16_t, std::int16_t>> maksutta;  // events counted without a penalty
  std::int32_t kesto = 1200;
  // Set by the start service and read back by the query service, so the model sees the clock it
  // started.
  bool lopetuskello = false;
  int tilarivit = 0;
};

TEST_F(Malli, ValintaKulkeeTavallisestaRivistäTehtävänKauttaLoppuun) {
  Valintadialogi(2);
  Dialogimalli m(Palvelut());
  ASSERT_TRUE(m.Avaa());
  EXPECT_EQ(m.Tehtävärivejä, 1);
  // With one task line a slot holds 100 / 1 = 100. Slots follow line numbers, so at(3) also checks
  // that the last line has one.
  EXPECT_FLOAT_EQ(mPisteytys::Pistepaikat.at(3).Jäljellä, 100.0F);
  m.Ensimmäinen_aktivointi();
  // The plain line: its clip, then the pacing timer at clip + 500 ms.
  EXPECT_EQ(äänet, (std::vector<std::int16_t>{-1, 1}));
  EXPECT_TRUE(m.Ajastin_käy);
  EXPECT_EQ(m.Ajastimen_väli, 1700);
  EXPECT_TRUE(m.Rivinimiöt[0].Näkyvä);
  EXPECT_TRUE(m.Rivinimiöt[0].Läpinäkyvä);
  EXPECT_EQ(m.Rivinimiöt[0].Kuvateksti, u"Anna: Hej!"_s);
  // Element 0 is unused. Both pictures are light during a plain line; Pekka's gets its colour back
  // when his task line comes.
  EXPECT_EQ(m.Kuva_vaalennettu, (std::array<bool, 3>{false, true, true}));
  // While another window is in front nothing moves.
  m.Ajastimen_tikki(false);
  EXPECT_EQ(m.Nykyinen_rivi, 1);
  m.Ajastimen_tikki(true);
  ASSERT_EQ(m.Nykyinen_rivi, 2);
  EXPECT_FALSE(m.Ajastin_käy);
  EXPECT_EQ(m.Vaihtoehtoja, 3);
  EXPECT_EQ(m.Valittu_lista, 2);
  EXPECT_EQ(m.Rivinimiöt[1].Tausta, V::Avoin);
  EXPECT_TRUE(m.Kuuntelunäppäin_näkyvä[2]);
  EXPECT_FALSE(m.Kuuntelunäppäin_näkyvä[1]);
  EXPECT_TRUE(m.Sivupaneeli_näkyvä[2]);
  EXPECT_EQ(m.Korostettu_puoli, 2);
  EXPECT_FALSE(m.Kuva_vaalennettu[2]);

  // A wrong choice: red for one second, counted once; the tick makes it
  // selectable again and the timer waits.
  const int väärä = Indeksi(m, u"Bra"_s);
  // A double click selects and checks in one step, while a single press needs Enter or a drop
  // afterwards.
  m.Vaihtoehto_kaksoisnapsautettu(2, väärä);
  EXPECT_EQ(m.Listat[2].Nimiöt[static_cast<std::size_t>(väärä)].Tausta, V::Väärä);
  EXPECT_EQ(m.Väärät, 1);
  EXPECT_EQ(m.Ajastimen_väli, 1000);
  m.Vaihtoehto_kaksoisnapsautettu(2, väärä);  // ignored while the timer runs
  EXPECT_EQ(m.Väärät, 1);
  m.Ajastimen_tikki(true);
  EXPECT_EQ(m.Listat[2].Nimiöt[static_cast<std::size_t>(väärä)].Tausta, V::Avoin);
  EXPECT_FALSE(m.Ajastin_käy);
  // The interval is set although the timer stands still: Seuraava_viive is 1200 + 500 = 1700, and
  // 500 more gives 2200.
  EXPECT_EQ(m.Ajastimen_väli, 2200);  // Seuraava_viive + 500

  // The right one by selecting and Enter.
  m.Vaihtoehto_painettu(2, Indeksi(m, u"Hur mår du?"_s));
  EXPECT_EQ(m.Kuuntelukohde, 2);
  m.Enter();
  EXPECT_EQ(m.Oikeat, 1);
  EXPECT_EQ(m.Rivinimiöt[1].Tausta, V::Oikea);
  EXPECT_EQ(m.Rivinimiöt[1].Kuvateksti, u"Kysy vointia"_s);  // sub-kind 2 shows the hint
  EXPECT_EQ(tapahtumat, (std::vector<std::pair<std::int16_t, std::int16_t>>{{2, 3}, {2, 7}}));
  EXPECT_TRUE(m.Ajastin_käy);
  m.Enter();  // a second Enter while the timer runs does nothing
  EXPECT_EQ(m.Oikeat, 1);

  // The last line is plain: the end clock, not the timer.
  m.Ajastimen_tikki(true);
  EXPECT_EQ(m.Nykyinen_rivi, 3);
  EXPECT_TRUE(lopetuskello);
  EXPECT_EQ(m.Rivinimiöt[2].Kuvateksti, u"Anna: Bra"_s);
}

TEST_F(Malli, PudotusVainAvoimeenAukkoonTaiPaneeliin) {
  Valintadialogi(3);
  Dialogimalli m(Palvelut());
  ASSERT_TRUE(m.Avaa());
  m.Ensimmäinen_aktivointi();
  m.Ajastimen_tikki(true);
  ASSERT_EQ(m.Nykyinen_rivi, 2);
  EXPECT_TRUE(m.Vaihtoehtolaatikko_näkyvä[2]);
  // Sub-kind 3 does not play a task line when it is presented.
  EXPECT_EQ(äänet, (std::vector<std::int16_t>{-1, 1}));
  // Valittu_vaihtoehto is still -1, so the drop has nothing to check.
  m.Pudotettu_paneeliin();  // nothing chosen yet
  EXPECT_TRUE(tapahtumat.empty());
  m.Vaihtoehto_painettu(2, Indeksi(m, u"Hur mår du?"_s));
  m.Pudotettu_riville(0);  // a plain line
  EXPECT_TRUE(tapahtumat.empty());
  m.Pudotettu_riville(1);
  EXPECT_EQ(m.Oikeat, 1);
  // Sub-kind 3 shows the speaker's name and the answer in the solved line, where sub-kind 2 shows
  // the hint.
  EXPECT_EQ(m.Rivinimiöt[1].Kuvateksti, u"Pekka: Hur mår du?"_s);
  EXPECT_EQ(m.Rivinimiöt[1].Työkaluvihje, Dialogiviestit::Tavallinen_rivi);
  EXPECT_EQ(m.Ajastimen_väli, 1700);
  m.Pudotettu_riville(1);  // solved: nothing more
  EXPECT_EQ(m.Oikeat, 1);
}

TEST_F(Malli, KirjoitettuVastausMerkitäänJaHyväksytytKelpaavat) {
  Harjoitus(u"Anna:3 Pekka:7"_s,
            {{u"Anna: Hej!"_s, 0, {}, u"1"_s, {}},
             {u"Pekka: Jag heter Pekka."_s, 1, u"Kerro nimesi"_s, u"2"_s, {{u"Pekka: Jag är Pekka"_s, 9}}},
             {u"Anna: Trevligt"_s, 0, {}, u"3"_s, {}}},
            1);
  Dialogimalli m(Palvelut());
  ASSERT_TRUE(m.Avaa());
  m.Ensimmäinen_aktivointi();
  m.Ajastimen_tikki(true);
  ASSERT_EQ(m.Nykyinen_rivi, 2);
  EXPECT_TRUE(m.Vastaus.Näkyvä);
  EXPECT_EQ(m.Vastaus.Rivillä, 1);

  m.Vastaus_muuttui(u"jag heter pekka"_s);  // letter case counts
  EXPECT_TRUE(m.Vastauksen_enter());
  EXPECT_EQ(m.Väärät, 1);
  // The box still holds the text that was just checked, so Enter runs no check and a repeated key
  // press is not counted as a second mistake.
  EXPECT_FALSE(m.Vastauksen_enter());  // no edit since the check
  EXPECT_EQ(m.Väärät, 1);
  EXPECT_EQ(m.Vastaus.Teksti.Teksti.trimmed(), u"jag heter pekka"_s);
  ASSERT_FALSE(m.Vastaus.Teksti.Värit.empty());
  // Colours go by character: index 1 is the "a" of "jag", marked right although the small "j"
  // before it is wrong.
  EXPECT_EQ(m.Vastaus.Teksti.Värit[1], Sanelun_tarkistus::Väri_oikein);

  // The accepted answer, typed with its prefix, spaces and quotes.
  m.Vastaus_muuttui(u"pekka:  Jag   är Pekka!"_s);
  EXPECT_TRUE(m.Vastauksen_enter());
  EXPECT_EQ(m.Oikeat, 1);
  EXPECT_TRUE(m.Vastaus.Lukittu);
  EXPECT_EQ(m.Vastaus.Tausta, V::Oikea);
  // The box takes the stored wording of the accepted answer, not the user's spacing, letter case
  // and end mark.
  EXPECT_EQ(m.Vastaus.Teksti.Teksti, u"Pekka: Jag är Pekka"_s);
  EXPECT_EQ(äänet.back(), 9);  // the accepted answer's clip
  EXPECT_EQ(tapahtumat, (std::vector<std::pair<std::int16_t, std::int16_t>>{{2, 3}, {2, 7}}));
  EXPECT_TRUE(m.Ajastin_käy);

  m.Ajastimen_tikki(true);
  EXPECT_EQ(m.Rivinimiöt[1].Kuvateksti, u"Pekka: Jag är Pekka"_s);
  EXPECT_EQ(m.Rivinimiöt[1].Tausta, V::Oikea);
  EXPECT_EQ(m.Nykyinen_rivi, 3);
  EXPECT_TRUE(lopetuskello);  // the last line is plain
}

// A typed word cut short is wrong, as any word that differs, and its
// marks say something is missing.
TEST_F(Malli, KeskenJäänytSanaMerkitäänTähdellä) {
  Harjoitus(u"Anna:3 Pekka:7"_s,
            {{u"Anna: Hej!"_s, 0, {}, u"1"_s, {}}, {u"Pekka: Jag heter Pekka."_s, 1, u"Kerro nimesi"_s, u"2"_s, {}}},
            1);
  Dialogimalli m(Palvelut());
  ASSERT_TRUE(m.Avaa());
  m.Ensimmäinen_aktivointi();
  m.Ajastimen_tikki(true);
  m.Vastaus_muuttui(u"Jag het Pekka."_s);
  EXPECT_TRUE(m.Vastauksen_enter());
  EXPECT_EQ(tapahtumat, (std::vector<std::pair<std::int16_t, std::int16_t>>{{2, 3}}));
  // The star stands where "heter" was cut short. Counting from 0, it is character 7 of "Jag het*
  // Pekka", the one whose colour is checked next.
  EXPECT_EQ(m.Vastaus.Teksti.Teksti.trimmed(), u"Jag het* Pekka"_s);
  EXPECT_EQ(m.Vastaus.Teksti.Värit[7], Sanelun_tarkistus::Väri_väärin);
}

// Without sound a typed line is found only through its help page, which is
// then free but still a help; the alternatives of the other kinds are read,
// and their help costs as before.
TEST_F(Malli, ApusivuIlmanÄäntäMaksaaVainValinnoissa) {
  // One case: the sub-kind, the sound setting (-1 for no playback device, 0 for one present) and
  // whether the help page should cost points.
  struct Tapaus {
    std::int16_t alityyppi;
    std::int16_t ei_toistolaitetta;
    bool maksaa;
  };
  for (const Tapaus& t : {Tapaus{1, -1, false}, Tapaus{1, 0, true}, Tapaus{2, -1, true}, Tapaus{3, -1, true},
                          Tapaus{3, 0, true}}) {
    mSounds::Ei_toistolaitetta = t.ei_toistolaitetta;
    // The fixture lives through the whole loop, so events of the previous case must be cleared
    // here.
    tapahtumat.clear();
    maksutta.clear();
    Valintadialogi(t.alityyppi);
    Dialogimalli m(Palvelut());
    ASSERT_TRUE(m.Avaa());
    m.Ensimmäinen_aktivointi();
    m.Ajastimen_tikki(true);
    ASSERT_EQ(m.Nykyinen_rivi, 2);
    m.Apusivu_näytetty();
    using Tapahtumat = std::vector<std::pair<std::int16_t, std::int16_t>>;
    const Tapahtumat apu{{2, 4}};
    // Event 4 must land in exactly one of the two lists, the penalised or the free one.
    EXPECT_EQ(tapahtumat, t.maksaa ? apu : Tapahtumat{}) << t.alityyppi << " " << t.ei_toistolaitetta;
    EXPECT_EQ(maksutta, t.maksaa ? Tapahtumat{} : apu) << t.alityyppi << " " << t.ei_toistolaitetta;
  }
  // SetUp does not reset this global, so without this line later tests would run as if there were
  // no sound.
  mSounds::Ei_toistolaitetta = 0;
}

// Nobody calls Aseta_paikkoja here, so the model's default of five visible slots applies.
TEST_F(Malli, PitkäDialogiVierittääRivinKerrallaan) {
  std::vector<Kohta> kohdat;
  for (int i = 1; i <= 8; ++i) kohdat.push_back({u"Anna: rivi %1"_s.arg(i), 0, {}, QString::number(i), {}});
  kohdat.push_back({u"Pekka: loppu"_s, 1, {}, u"9"_s, {}});
  Harjoitus(u"Anna:3 Pekka:7"_s, kohdat, 1);
  Dialogimalli m(Palvelut());
  ASSERT_TRUE(m.Avaa());
  EXPECT_EQ(m.Rivinimiöt[5].Paikka, -1);
  m.Ensimmäinen_aktivointi();
  for (int i = 1; i < 6; ++i) m.Ajastimen_tikki(true);
  ASSERT_EQ(m.Nykyinen_rivi, 6);
  EXPECT_TRUE(m.Vieritys_näkyvä);
  EXPECT_EQ(m.Vierityksen_max, 1);
  EXPECT_EQ(m.Vierityksen_arvo, 1);
  EXPECT_FALSE(m.Rivinimiöt[0].Näkyvä);
  EXPECT_EQ(m.Rivinimiöt[5].Paikka, 4);
  for (int i = 6; i < 9; ++i) m.Ajastimen_tikki(true);
  EXPECT_EQ(m.Vierityksen_max, 4);
  EXPECT_TRUE(m.Vastaus.Näkyvä);
  EXPECT_EQ(m.Vastaus.Rivillä, 8);
  // At value 0 label 8 would need slot 8, beyond the last slot 4; at value 4 it is back in slot 8
  // - 4 = 4.
  m.Vieritetty(0);  // scrolled back: the answer box hides
  EXPECT_FALSE(m.Vastaus.Näkyvä);
  EXPECT_TRUE(m.Rivinimiöt[0].Näkyvä);
  m.Vieritetty(4);
  EXPECT_TRUE(m.Vastaus.Näkyvä);
}

TEST_F(Malli, KuunteluJaApusivu) {
  Valintadialogi(3);
  Dialogimalli m(Palvelut());
  ASSERT_TRUE(m.Avaa());
  m.Ensimmäinen_aktivointi();
  m.Ajastimen_tikki(true);
  m.ppKuuntelu();
  m.Kuuntelunäppäin();
  // Both listening ways log event 6 while the line is unsolved and no alternative is chosen.
  EXPECT_EQ(tapahtumat, (std::vector<std::pair<std::int16_t, std::int16_t>>{{2, 6}, {2, 6}}));
  const int valittu = Indeksi(m, u"Bra"_s);
  m.Vaihtoehto_painettu(2, valittu);
  äänet.clear();
  m.ppKuuntelu();  // the pressed alternative, no event
  EXPECT_EQ(äänet, (std::vector<std::int16_t>{-1, 3}));
  EXPECT_EQ(tapahtumat.size(), 2u);
  const Dialogimalli::Apusivu a = m.ppApunäyttö_tiedot();
  // The help page gives the right answer of the line, although "Bra" is the chosen alternative.
  EXPECT_EQ(a.Ratkaisu, u"Hur mår du?"_s);
  EXPECT_EQ(a.Ääni, 2);
  EXPECT_TRUE(a.Kysymys.isEmpty());
  EXPECT_EQ(a.Suomennos, u"Kysy vointia"_s);
  m.Apusivu_näytetty();
  m.Sanakirja_näytetty();
  EXPECT_EQ(tapahtumat.back(), (std::pair<std::int16_t, std::int16_t>{2, 5}));
  // A solved line replays through the toolbar without an event.
  m.Vaihtoehto_painettu(2, Indeksi(m, u"Hur mår du?"_s));
  m.Enter();
  // Pressing an alternative set the target to 2; 1 points listening back at the line itself.
  m.Kuuntelukohde = 1;
  const std::size_t ennen = tapahtumat.size();
  m.ppKuuntelu();
  EXPECT_EQ(tapahtumat.size(), ennen);
}

TEST_F(Malli, SekoitusTuottaaKaikkiJärjestykset) {
  Valintadialogi(2);
  std::set<QStringList> järjestykset;
  // Three labels have 3! = 6 orders, and the set drops repeats. The seed must be set before the
  // task line is presented, since the labels are filled then.
  for (std::uint32_t siemen = 1; siemen < 200; ++siemen) {
    platform::vb::Randomize(siemen);
    Dialogimalli m(Palvelut());
    ASSERT_TRUE(m.Avaa());
    m.Ensimmäinen_aktivointi();
    m.Ajastimen_tikki(true);
    QStringList j;
    for (const Vaihtoehtonimiö& n : m.Listat[2].Nimiöt) j << n.Kuvateksti;
    järjestykset.insert(j);
  }
  EXPECT_EQ(järjestykset.size(), 6u);
}

// After a failed Avaa both activation and ticks must do nothing; the empty list shows that not
// even a stop was asked for.
TEST_F(Malli, DialogiIlmanTehtäviäEiKäynnisty) {
  Harjoitus(u"Anna:3 Pekka:7"_s, {{u"Anna: Hej"_s, 0, {}, u"1"_s, {}}}, 1);
  Dialogimalli m(Palvelut());
  EXPECT_FALSE(m.Avaa());
  m.Ensimmäinen_aktivointi();
  m.Ajastimen_tikki(true);
  EXPECT_TRUE(äänet.empty());
}

}  // namespace

namespace {

// Uses the default services, not the recorders. The player's start and end times are texts in
// milliseconds, and 2500 - 1000 = 1500; they are global, so they are cleared afterwards.
TEST(Leikkeen_kesto, SoittimenViimeisestäVälistä) {
  basAukko::Soiton_alku = QStringLiteral("1000");
  basAukko::Soiton_loppu = QStringLiteral("2500");
  EXPECT_EQ(Dialogin_oletuspalvelut().Leikkeen_kesto(), 1500);
  basAukko::Soiton_alku.clear();
  basAukko::Soiton_loppu.clear();
}

}  // namespace
