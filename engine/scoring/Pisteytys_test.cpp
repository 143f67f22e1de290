/*
 * Tests how events on exercise items change the item shares, the run total and the pupil's
 * counters, and how the table of penalty percentages is read. The Pisteytys fixture starts a run
 * of four items worth 25 points each, feeds event lists through Aja and reads the slots: slot 0
 * holds the run total, slot k item k. This state is program-wide and the base fixture resets it
 * around each test, so a test makes its own settings after SetUp. The table tests write an
 * enciphered file into the temporary folder and load it with Lue_pisteytystaulu.
 */
#include "engine/scoring/Pisteytystesti.h"

#include "engine/scoring/Tekstitaulut.h"
#include "engine/shell/mSounds.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/scriptedboxes.h"

namespace {

// One call of Päivitä_pisteet: the item number, the event code (3 wrong, 4 help, 5 dictionary, 6
// listening, 7 solved), whether it is penalised, and a weight in percent.
struct Tapahtuma {
  std::int16_t kohta;
  std::int16_t koodi;
  bool sakotetaan = true;
  float paino = 100;
};

class Pisteytys : public Pisteytystesti {
protected:
  void SetUp() override {
    // Has to come first: the base resets the table, the exercise and the results that the lines
    // below fill in.
    Pisteytystesti::SetUp();
    // Type, subtype and level together pick the row {6, 1, 1, ...} of the table below; its second
    // row has the same key, so a search that took the last match would give 90 %.
    mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Aukko;
    mHarjoitukset::Nykyinen_alityyppi = 1;
    mHarjoitukset::Nykyinen_taso = 1;
    mHarjoitukset::Nykyinen_ryhmä = 2;
    // Wrong 20 %, help 10 %, dictionary 5 %, listening 70 %.
    mPisteytys::Pisteytystaulu = {{0, 0, 0, 0, 0, 0, 0}, {6, 1, 1, 20, 10, 5, 70}, {6, 1, 1, 90, 90, 90, 90}};
    // A topic's number is its position here, so the empty element 0 makes "3" topic 1 and "3.2"
    // topic 2.
    mYleisetTolp::Aihehakemisto = {{}, {QStringLiteral("3"), QStringLiteral("Verbit")},
                                   {QStringLiteral("3.2"), QStringLiteral("Preteritum")}};
    mPisteytys::Mitoita_aiheosaaminen();
    mYleisetTolp::Oppilastulokset.Aiheen_virheet.assign(10, 0);
    mYleisetTolp::Oppilastulokset.Aiheen_tapahtumat.assign(10, 0);
    // Titles are indexed by item number, so element 0 belongs to no item. The part before "#" is
    // the topic key that links item 1 to topic 2. A failed assertion here keeps the test body from
    // running.
    ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(
        4, {QString(), QStringLiteral("3.2#Preteritum"), QStringLiteral("3"), QString(), QString()}));
  }

  static void Aja(const std::vector<Tapahtuma>& tapahtumat) {
    for (Tapahtuma t : tapahtumat) mPisteytys::Päivitä_pisteet(t.kohta, t.koodi, t.sakotetaan, t.paino);
  }
  // at() makes a wrong slot number throw instead of reading outside the list; a negative k turns
  // into a huge index and throws too.
  static const PistePaikkaTietue& Paikka(int k) { return mPisteytys::Pistepaikat.at(static_cast<std::size_t>(k)); }
};

struct Esimerkki {
  const char* kuvaus;
  float tiukkuus;
  std::vector<Tapahtuma> tapahtumat;
  float jäljellä;       // item 1
  float ansaittu;       // item 1
  float kokonais;       // slot 0
};

class Pisteytysesimerkki : public Pisteytys, public testing::WithParamInterface<Esimerkki> {};

TEST_P(Pisteytysesimerkki, GivesTheExpectedShares) {
  const Esimerkki& e = GetParam();
  // Set before the first event, because strictness scales the table penalty: 20 % of 25 is 5
  // points at 1, 10 points at 2 and none at 0.
  mAsetukset::IniAsetukset.Arvostelutiukkuus = e.tiukkuus;
  Aja(e.tapahtumat);
  EXPECT_FLOAT_EQ(Paikka(1).Jäljellä, e.jäljellä) << e.kuvaus;
  EXPECT_FLOAT_EQ(Paikka(1).Ansaitut, e.ansaittu) << e.kuvaus;
  EXPECT_FLOAT_EQ(Paikka(0).Ansaitut, e.kokonais) << e.kuvaus;
}

std::vector<Tapahtuma> Sanakirja_ja_apuja(int avut) {
  std::vector<Tapahtuma> t{Tapahtuma{1, 5}};
  t.insert(t.end(), std::size_t(avut), Tapahtuma{1, 4});
  return t;
}
const std::vector<Tapahtuma> Sanakirja_ja_kaksitoista_apua = Sanakirja_ja_apuja(12);

INSTANTIATE_TEST_SUITE_P(
    Esimerkit, Pisteytysesimerkki,
    testing::Values(
        Esimerkki{"solving items 1 and 2 banks 50", 1, {{1, 7}, {2, 7}}, 25, 25, 50},
        Esimerkki{"first help takes the table's help percentage", 1, {{1, 4}}, 22.5f, 0, 0},
        Esimerkki{"second help takes a tenth of the full share", 1, {{1, 4}, {1, 4}}, 20, 0, 0},
        // The dictionary 5 % of 25 leaves 23.75, the first help 10 % 21.25,
        // then a tenth of 25 a help: nine more end at -1.25, and the last
        // two find nothing left to take.
        Esimerkki{"further helps go below 0", 1, Sanakirja_ja_kaksitoista_apua, -1.25f, 0, 0},
        Esimerkki{"wrong attempt on a solved item changes no share", 1, {{1, 7}, {1, 3}}, 25, 25, 25},
        Esimerkki{"penalty flag off changes no share", 1, {{1, 3, false}, {1, 6, false}}, 25, 0, 0},
        Esimerkki{"a table penalty past 0 leaves exactly 0", 1, {{1, 6}, {1, 6}}, 0, 0, 0},
        Esimerkki{"weight 50 halves the table penalty", 1, {{1, 3, true, 50}}, 22.5f, 0, 0},
        Esimerkki{"strictness 0 turns table penalties off", 0, {{1, 3}, {1, 5}}, 25, 0, 0},
        Esimerkki{"strictness 2 doubles them", 2, {{1, 3}}, 15, 0, 0},
        Esimerkki{"a negative weight adds no points", 1, {{1, 3, true, -100}}, 25, 0, 0},
        Esimerkki{"solving after a penalty banks what is left", 1, {{1, 3}, {1, 7}}, 20, 20, 20},
        Esimerkki{"an event for an item outside the run changes nothing", 1, {{9, 7}, {-1, 3}}, 25, 0, 0}),
    [](const testing::TestParamInfo<Esimerkki>& info) { return "case" + std::to_string(info.index); });

TEST_F(Pisteytys, FourItemsShareTheHundredPoints) {
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 5u);
  // Slot 0 starts with an item's share of 25 as well, not with the whole 100.
  for (const PistePaikkaTietue& p : mPisteytys::Pistepaikat) EXPECT_FLOAT_EQ(p.Jäljellä, 25);
  EXPECT_EQ(Paikka(1).Otsikko, QStringLiteral("3.2#Preteritum"));
  EXPECT_FALSE(mYleisetTolp::Harjoitusta_yritettiin());
}

TEST_F(Pisteytys, PenaltyComesFromTheFirstMatchingRow) {
  EXPECT_FLOAT_EQ(mPisteytys::Hae_sakkoprosentti(3), 0.20f);
  EXPECT_FLOAT_EQ(mPisteytys::Hae_sakkoprosentti(6), 0.70f);
  EXPECT_FLOAT_EQ(mPisteytys::Hae_sakkoprosentti(7), 0.0f);
  EXPECT_FLOAT_EQ(mPisteytys::Hae_sakkoprosentti(2), 0.0f);
  // No row has level 3, so the search finds nothing and the penalty is 0, as with an empty table.
  mHarjoitukset::Nykyinen_taso = 3;
  EXPECT_FLOAT_EQ(mPisteytys::Hae_sakkoprosentti(3), 0.0f);
  mPisteytys::Pisteytystaulu.clear();
  EXPECT_FLOAT_EQ(mPisteytys::Hae_sakkoprosentti(3), 0.0f);
}

TEST_F(Pisteytys, EventsRaiseTheItemRunTopicAndGroupCounters) {
  Aja({{1, 3}, {1, 3}, {1, 7}, {2, 4}, {2, 5}, {2, 6}, {2, 3}});
  EXPECT_EQ(Paikka(1).Virheet, 2);
  EXPECT_EQ(Paikka(0).Virheet, 3);
  EXPECT_EQ(Paikka(2).Apukerrat, 1);
  EXPECT_EQ(Paikka(2).Sanakirjakerrat, 1);
  EXPECT_EQ(Paikka(2).Kuuntelukerrat, 1);
  EXPECT_TRUE(mYleisetTolp::Harjoitusta_yritettiin());
  const OppilastuloksetTietue& t = mYleisetTolp::Oppilastulokset;
  EXPECT_EQ(t.Apukerrat, 1);
  EXPECT_EQ(t.Sanakirjakerrat, 1);
  // Item 1 is topic 2 ("3.2"), item 2 topic 1 ("3").
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku1, 1);
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku2, 2);
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku3, 1);
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku4, 2);
  EXPECT_EQ(mPisteytys::Aiheosaaminen[1].Luku2, 1);
  EXPECT_EQ(t.Aiheen_virheet[2], 2);
  // Two wrong attempts and one solving make 3.
  EXPECT_EQ(t.Aiheen_tapahtumat[2], 3);
  EXPECT_EQ(t.Aiheen_virheet[1], 1);
  EXPECT_EQ(t.Ryhmän_virheet[2], 3);
  // Three wrong attempts and one solving make 4: help, dictionary and listening events do not
  // count as group events.
  EXPECT_EQ(t.Ryhmän_tapahtumat[2], 4);
}

TEST_F(Pisteytys, EveryEventMovesTheGauge) {
  std::vector<std::pair<float, float>> mittari;
  // The callback refers to the local list, so it must not be called once this test body has ended.
  Pisteytyksen_palvelut::Päivitä_pistemittari = [&](float arvo, float täysi) { mittari.emplace_back(arvo, täysi); };
  Aja({{1, 3}, {1, 3, false}, {1, 7}});
  ASSERT_EQ(mittari.size(), 3u);
  EXPECT_FLOAT_EQ(mittari[0].first, 20);
  // The unpenalised event still reports, with the share unchanged at 20.
  EXPECT_FLOAT_EQ(mittari[1].first, 20);
  EXPECT_FLOAT_EQ(mittari[2].second, 25);
}

TEST_F(Pisteytys, NewRunClearsOnlyTheCurrentRunTopicCounters) {
  Aja({{1, 3}, {1, 7}});
  // An empty title list is accepted, and two items share the hundred points as 50 each.
  ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(2, {}));
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku1, 1);
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku2, 1);
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku3, 0);
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku4, 0);
  EXPECT_FLOAT_EQ(Paikka(1).Jäljellä, 50);
}

TEST_F(Pisteytys, RunOfNoItemsIsNotSetUpAndDividesByNothing) {
  // SetUp has already started a run, so both flags are given known values here to show that the
  // refused set-up leaves them alone.
  mYleisetTolp::Harjoitus_aloitettu = false;
  mYleisetTolp::Loppupalaute_näytetty = true;
  EXPECT_FALSE(mYleisetTolp::Alusta_pistepaikat(0, {}));
  ASSERT_EQ(mPisteytys::Pistepaikat.size(), 1u);
  EXPECT_FLOAT_EQ(Paikka(0).Jäljellä, 0);
  EXPECT_FALSE(mYleisetTolp::Harjoitus_aloitettu);
  EXPECT_TRUE(mYleisetTolp::Loppupalaute_näytetty);
}

TEST_F(Pisteytys, LindroCountsNoTopicsOrGroupsAndPenalisesSolvedItemsOnRequest) {
  mTuote::Nykyinen = Tuote::Lindro;
  Aja({{1, 3}, {1, 7}, {2, 4}});
  EXPECT_EQ(mPisteytys::Aiheosaaminen[2].Luku2, 0);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Ryhmän_tapahtumat[2], 0);
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Apukerrat, 1);
  // Item 1 was solved with 20 left. With this flag on, another wrong attempt takes 5 more and
  // leaves 15; without it a solved item keeps its share.
  mPisteytys::Ratkaistukin_sakotetaan = true;
  Aja({{1, 3}});
  EXPECT_FLOAT_EQ(Paikka(1).Jäljellä, 15);
}

TEST_F(Pisteytys, CountersStopAtTheirLargestValue) {
  std::int16_t pieni = INT16_MAX;
  mYleisetTolp::Lisää_arvoon(pieni, 1);
  EXPECT_EQ(pieni, INT16_MAX);
  // One below the limit, so adding 5 would overflow; the counter has to stop at the limit instead
  // of wrapping to a negative number.
  std::int32_t suuri = INT32_MAX - 1;
  mYleisetTolp::Lisää_arvoon(suuri, 5);
  EXPECT_EQ(suuri, INT32_MAX);
}

class Pisteytystaulu : public Pisteytystesti {};

TEST_F(Pisteytystaulu, ReadsEveryLineAsARowEmptyLinesZero) {
  Kirjoita(QStringLiteral("Data/Pisteet.qvd"),
           Tekstitaulut::Salattu_teksti({QStringLiteral("6;1;1;20;10;5;50"), QString(), QStringLiteral(" 1;2;3;4;5;6;7;8 ")}));
  mPisteytys::Lue_pisteytystaulu(mAsetukset::Kansiot.Data + QStringLiteral("Pisteet.qvd"));
  // Three lines and the empty text after the last line break.
  ASSERT_EQ(mPisteytys::Pisteytystaulu.size(), 4u);
  EXPECT_EQ(mPisteytys::Pisteytystaulu[0], (mPisteytys::Pisteytysrivi{6, 1, 1, 20, 10, 5, 50}));
  EXPECT_EQ(mPisteytys::Pisteytystaulu[1], mPisteytys::Pisteytysrivi{});
  // Blanks around a field are dropped, and the eighth field is ignored.
  EXPECT_EQ(mPisteytys::Pisteytystaulu[2], (mPisteytys::Pisteytysrivi{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Pisteytystaulu, WriterGivesWhatTheReaderReads) {
  const std::vector<mPisteytys::Pisteytysrivi> rivit = {{6, 1, 1, 20, 10, 5, 50}, {11, 2, 3, -1, 0, 0, 100}};
  Kirjoita(QStringLiteral("Data/Pisteet.qvd"), Tekstitaulut::Kirjoita_pisteytystaulu(rivit));
  mPisteytys::Lue_pisteytystaulu(mAsetukset::Kansiot.Data + QStringLiteral("Pisteet.qvd"));
  // Two written rows come back as three, since the text after the final line break is read as a
  // zero row.
  ASSERT_EQ(mPisteytys::Pisteytystaulu.size(), 3u);
  EXPECT_EQ(mPisteytys::Pisteytystaulu[1], rivit[1]);
}

struct Huono_taulu {
  const char* kuvaus;
  QStringList rivit;
};

class Huono_pisteytystaulu : public Pisteytystesti, public testing::WithParamInterface<Huono_taulu> {};

TEST_P(Huono_pisteytystaulu, EndsTheStartWithABoxAndKeepsTheOldTable) {
  // A one-row table loaded beforehand shows whether a failed read touches it: a file must be
  // checked in full before it replaces the table.
  mPisteytys::Pisteytystaulu = {{1, 1, 1, 1, 1, 1, 1}};
  Kirjoita(QStringLiteral("Data/Pisteet.qvd"), Tekstitaulut::Salattu_teksti(GetParam().rivit));
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe"));
  EXPECT_THROW(mPisteytys::Lue_pisteytystaulu(mAsetukset::Kansiot.Data + QStringLiteral("Pisteet.qvd")),
               platform::ProgramEnded);
  EXPECT_EQ(mPisteytys::Pisteytystaulu.size(), 1u);
}

// A row needs seven whole numbers, so six fields or an "x" fail. 40000 is a valid number but
// exceeds 32767, the largest 16-bit value, and must be refused rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Viat, Huono_pisteytystaulu,
    testing::Values(Huono_taulu{"too many lines", QStringList(501, QStringLiteral("1;1;1;1;1;1;1"))},
                    Huono_taulu{"six fields", {QStringLiteral("1;1;1;1;1;1")}},
                    Huono_taulu{"a field that is no number", {QStringLiteral("1;1;x;1;1;1;1")}},
                    Huono_taulu{"a field beyond 16 bits", {QStringLiteral("1;1;1;40000;1;1;1")}}),
    [](const testing::TestParamInfo<Huono_taulu>& info) { return "case" + std::to_string(info.index); });

}  // namespace
