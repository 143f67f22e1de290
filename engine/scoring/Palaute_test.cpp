/*
 * Tests the path from enciphered text files to the topic-knowledge lines shown to a pupil: reading
 * the topic index and the feedback texts, counting cumulative sentences by group, and choosing a
 * sentence from a topic's percentage. Results land in namespace-level tables, so each test fills
 * or reads those tables directly. Order matters there: the topic counters are sized after the
 * index is in place, and the groups are counted after the sentences are set. Bad input is expected
 * to show a message box and then throw ProgramEnded.
 */
#include "engine/scoring/Pisteytystesti.h"

#include "engine/scoring/Tekstitaulut.h"
#include "platform/cipher/textcipher.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/random.h"

namespace {

class Aihehakemisto : public Pisteytystesti {
protected:
  // The name is appended without a separator, so Kansiot.Data has to end with one; it must also
  // lead to the same file that Kirjoita writes as Data/index.SWE.
  QString Polku() const { return mAsetukset::Kansiot.Data + QStringLiteral("index.SWE"); }
  void Kirjoita_hakemisto(const QString& teksti) const {
    Kirjoita(QStringLiteral("Data/index.SWE"), platform::encipherText(teksti));
  }
};

// Comment and blank lines, a sub-topic before the first topic and lines without a space leave no
// entry. A point in the key makes a sub-topic, even in "3." with nothing after it. Both line
// endings are mixed on purpose, and outer and repeated spaces must vanish from key and text.
TEST_F(Aihehakemisto, TopicAndSubTopicLinesAreNumberedInFileOrder) {
  Kirjoita_hakemisto(QStringLiteral("; kielioppiaiheet\r\n\r\n3.1 Ennen ensimmäistä aihetta\r\n3 Verbit\r\n"
                                    "3.1 Preesens\n3. Pisteellinen\r\nIlmanväliä\r\n  4 Substantiivit  \r\n"
                                    "4.1   Suku \r\n5.x.y\r\n"));
  mYleisetTolp::Lue_aihehakemisto(Polku());
  const std::vector<std::pair<QString, QString>> odotettu = {
      {QString(), QString()},
      {QStringLiteral("3"), QStringLiteral("Verbit")},
      {QStringLiteral("3.1"), QStringLiteral("Preesens")},
      {QStringLiteral("3."), QStringLiteral("Pisteellinen")},
      {QStringLiteral("4"), QStringLiteral("Substantiivit")},
      {QStringLiteral("4.1"), QStringLiteral("Suku")}};
  ASSERT_EQ(mHarjoitukset::Aiheavaimet.size(), odotettu.size());
  for (std::size_t i = 0; i < odotettu.size(); ++i) {
    EXPECT_EQ(mHarjoitukset::Aiheavaimet[i].Avain, odotettu[i].first) << i;
    EXPECT_EQ(mHarjoitukset::Aiheavaimet[i].Teksti, odotettu[i].second) << i;
  }
  // Slot 0 is an empty placeholder, so two topics give size 3 and the first is at 1; the
  // sub-topics inside a topic count from 0.
  ASSERT_EQ(mHarjoitukset::Aiheet.size(), 3u);
  EXPECT_EQ(mHarjoitukset::Aiheet[1].Nimi, QStringLiteral("Verbit"));
  ASSERT_EQ(mHarjoitukset::Aiheet[1].Alaaiheet.size(), 2u);
  EXPECT_EQ(mHarjoitukset::Aiheet[1].Alaaiheet[1].Teksti2, QStringLiteral("3."));
  EXPECT_EQ(mHarjoitukset::Aiheet[2].Alaaiheet[0].Teksti1, QStringLiteral("Suku"));
}

TEST_F(Aihehakemisto, WriterGivesWhatTheReaderReads) {
  std::vector<AiheTietue> aiheet(3);
  // A sub-topic record holds its text first and its key second, the reverse of their order in the
  // file's line.
  aiheet[1] = {QStringLiteral("Verbit"), QStringLiteral("3"), {{QStringLiteral("Preteritum"), QStringLiteral("3.2")}}};
  aiheet[2] = {QStringLiteral("Adjektiv"), QStringLiteral("7"), {}};
  Kirjoita(QStringLiteral("Data/index.SWE"), Tekstitaulut::Kirjoita_aihehakemisto(aiheet));
  mYleisetTolp::Lue_aihehakemisto(Polku());
  ASSERT_EQ(mHarjoitukset::Aiheet.size(), 3u);
  EXPECT_EQ(mHarjoitukset::Aiheet[1].Alaaiheet[0].Teksti1, QStringLiteral("Preteritum"));
  // Four keys: the empty slot 0, then 3, 3.2 and 7. The counters sized from them below must match
  // in number, as both are addressed by the same position.
  EXPECT_EQ(mHarjoitukset::Aiheavaimet.size(), 4u);
  mPisteytys::Mitoita_aiheosaaminen();
  EXPECT_EQ(mPisteytys::Aiheosaaminen.size(), 4u);
}

// The 501st sub-topic is one past the limit. The index set by hand beforehand has two entries, and
// finding two afterwards shows that the failed read did not replace or clear it.
TEST_F(Aihehakemisto, TooManySubTopicsEndsTheStartAndKeepsTheOldIndex) {
  QString teksti = QStringLiteral("1 Aihe\r\n");
  for (int i = 1; i <= 501; ++i) teksti += QStringLiteral("1.%1 Ala\r\n").arg(i);
  Kirjoita_hakemisto(teksti);
  mYleisetTolp::Aihehakemisto = {{}, {QStringLiteral("vanha"), QStringLiteral("x")}};
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe"));
  EXPECT_THROW(mYleisetTolp::Lue_aihehakemisto(Polku()), platform::ProgramEnded);
  EXPECT_EQ(mYleisetTolp::Aihehakemisto.size(), 2u);
}

TEST_F(Aihehakemisto, FiveHundredSubTopicsAreAllowed) {
  QString teksti = QStringLiteral("1 Aihe\r\n");
  for (int i = 1; i <= 500; ++i) teksti += QStringLiteral("1.%1 Ala\r\n").arg(i);
  Kirjoita_hakemisto(teksti);
  mYleisetTolp::Lue_aihehakemisto(Polku());
  EXPECT_EQ(mHarjoitukset::Aiheet[1].Alaaiheet.size(), 500u);
}

// No index is written here, so the path leads to no file and the reader must name it in the box
// before ending.
TEST_F(Aihehakemisto, MissingIndexEndsTheStart) {
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("index.SWE puuttuu."));
  EXPECT_THROW(mYleisetTolp::Lue_aihehakemisto(Polku()), platform::ProgramEnded);
}

class Palautetekstit : public Pisteytystesti {};

TEST_F(Palautetekstit, FieldsGoToTheirPlacesAndTheLastLineIsNotRead) {
  std::vector<PalauteTietue> tekstit(2);
  tekstit[0] = {QStringLiteral("Hyvä"), QStringLiteral("selitys"), 5, 3, 4, 0};
  tekstit[1] = {QStringLiteral("Toinen"), QString(), -1, 0, 100, 0};
  Kirjoita(QStringLiteral("Data/palSWE.qvd"), Tekstitaulut::Kirjoita_palautetekstit(tekstit));
  mPisteytys::Lue_palautetekstit();
  ASSERT_EQ(mPisteytys::Palautetekstit.size(), 2u);
  EXPECT_EQ(mPisteytys::Palautetekstit[0], tekstit[0]);
  EXPECT_EQ(mPisteytys::Palautetekstit[1], tekstit[1]);
  // Line fields 3, 4 and 5 of "a;b;3;4;5".
  Kirjoita(QStringLiteral("Data/palSWE.qvd"), Tekstitaulut::Salattu_teksti({QStringLiteral(" a;b;3;4;5 ")}));
  mPisteytys::Lue_palautetekstit();
  // The line's last number is stored first: 3, 4, 5 become 5, 3, 4. The record's final 0 has no
  // field in the line, and the spaces around the whole line do not reach "a".
  EXPECT_EQ(mPisteytys::Palautetekstit.at(0), (PalauteTietue{QStringLiteral("a"), QStringLiteral("b"), 5, 3, 4, 0}));
}

// The first line has four fields where five are needed; the second has five, but a letter in place
// of a number. The box is announced anew for each line, since each read ends separately.
TEST_F(Palautetekstit, BadLinesEndTheStart) {
  for (const QString& rivi : {QStringLiteral("a;b;1;2"), QStringLiteral("a;b;1;x;3")}) {
    Kirjoita(QStringLiteral("Data/palSWE.qvd"), Tekstitaulut::Salattu_teksti({rivi}));
    testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("Virhe"));
    EXPECT_THROW(mPisteytys::Lue_palautetekstit(), platform::ProgramEnded) << rivi.toStdString();
  }
}

// The leading digit is the group. Määrät counts each group at its own index, and Loput holds the
// running total up to that group: 2, then 2+1=3, still 3 for the empty group 3, then 4. Group 6
// has no entry in Loput; its end is Yhteensä, 5. The comment, the empty line and "xmuu" add
// nothing.
TEST_F(Palautetekstit, CumulativeLinesAreCountedByGroup) {
  mPisteytys::Kumupalaute = {QStringLiteral("1a"), QStringLiteral("1b"), QStringLiteral("2c"), QStringLiteral("4d"),
                             QStringLiteral("6e"), QStringLiteral(";kommentti"), QString(), QStringLiteral("xmuu")};
  mPisteytys::Laske_palauteryhmät();
  const PalauteryhmätTietue& r = mPisteytys::Palauteryhmät;
  EXPECT_EQ(r.Määrät, (std::array<std::int16_t, 7>{0, 2, 1, 0, 1, 0, 1}));
  EXPECT_EQ(r.Loput, (std::array<std::int16_t, 6>{0, 2, 3, 3, 4, 4}));
  EXPECT_EQ(r.Yhteensä, 5);
}

// ---- topic-knowledge lines ----------------------------------------------

struct Osaaminen {
  const char* kuvaus;
  std::int16_t oikein;
  std::int16_t väärin;
  const char* lause;  // nullptr: no line
};

class Aiheosaaminen : public Pisteytystesti, public testing::WithParamInterface<Osaaminen> {
protected:
  // The index must be set before the counters are sized, and the sentences before the groups are
  // counted. Each group has exactly one sentence, so the expected text does not depend on the
  // random draw; the fixed seed keeps runs repeatable as well.
  void SetUp() override {
    Pisteytystesti::SetUp();
    mYleisetTolp::Aihehakemisto = {{}, {QStringLiteral("3"), QStringLiteral("Verbit")},
                                   {QStringLiteral("3.2"), QStringLiteral("Preteritum")}};
    mPisteytys::Mitoita_aiheosaaminen();
    mPisteytys::Kumupalaute = {QStringLiteral("1heikko"),    QStringLiteral("2vähän"),
                               QStringLiteral("3puolet"),    QStringLiteral("4hyvä"),
                               QStringLiteral("5hienosti"),  QStringLiteral("6loistava"),
                               QString()};
    mPisteytys::Laske_palauteryhmät();
    platform::vb::Randomize(7u);
  }
};

TEST_P(Aiheosaaminen, PicksASentenceOfThePercentagesGroup) {
  const Osaaminen& o = GetParam();
  // Only topic 2 gets events, which leaves topic 1 as the check for an empty line.
  PalauteTietue& aihe = mPisteytys::Aiheosaaminen[2];
  aihe.Luku3 = o.oikein;
  aihe.Luku4 = o.väärin;
  bool vain_nykyinen = true;
  mPisteytys::Muodosta_aiheosaaminen(vain_nykyinen);
  ASSERT_EQ(mPisteytys::Aiherivit.size(), 3);
  EXPECT_EQ(mPisteytys::Aiherivit[1], QString()) << "a topic without events has no line";
  if (o.lause == nullptr) {
    EXPECT_EQ(mPisteytys::Aiherivit[2], QString()) << o.kuvaus;
  } else {
    // The head is key, title and a § mark carrying the topic's position in the table, here 2; the
    // sentence follows on a new line without its group digit.
    EXPECT_EQ(mPisteytys::Aiherivit[2], QStringLiteral("3.2 Preteritum §2%%%\r\n") + QString::fromUtf8(o.lause))
        << o.kuvaus;
  }
}

// The percentage is solved / (solved + wrong), so 11 and 9 give 55 and 14 and 11 give 56. The
// cases sit on both sides of the borders 20/21, 55/56 and 90/91, where a changed comparison or
// rounding would move a topic to another group.
INSTANTIATE_TEST_SUITE_P(
    Esimerkit, Aiheosaaminen,
    testing::Values(Osaaminen{"3 solved, 1 wrong: 75 %", 3, 1, "hyvä"},
                    Osaaminen{"1 solved, 1 wrong: 50 %", 1, 1, "puolet"},
                    Osaaminen{"no event: no line", 0, 0, nullptr},
                    Osaaminen{"20 % is the lowest group", 1, 4, "heikko"},
                    Osaaminen{"21 %", 21, 79, "vähän"},
                    Osaaminen{"40 %", 2, 3, "vähän"},
                    Osaaminen{"55 %", 11, 9, "puolet"},
                    Osaaminen{"56 %", 14, 11, "hyvä"},
                    Osaaminen{"90 %", 9, 1, "hienosti"},
                    Osaaminen{"91 %", 91, 9, "loistava"},
                    Osaaminen{"no wrong attempt: 100 %", 4, 0, "loistava"},
                    // The two counters together pass 16 bits.
                    Osaaminen{"30000 and 30000: 50 %", 30000, 30000, "puolet"}),
    [](const testing::TestParamInfo<Osaaminen>& info) { return "case" + std::to_string(info.index); });

// With false the whole-run pair Luku1 and Luku2 is read instead of Luku3 and Luku4: 1 of 5 is 20
// %, group 1. Only the first pair is set, so the sentence cannot come from the other.
TEST_F(Aiheosaaminen, WholeRunCountersAreUsedWhenAsked) {
  mPisteytys::Aiheosaaminen[1].Luku1 = 1;
  mPisteytys::Aiheosaaminen[1].Luku2 = 4;
  bool vain_nykyinen = false;
  mPisteytys::Muodosta_aiheosaaminen(vain_nykyinen);
  EXPECT_EQ(mPisteytys::Aiherivit[1], QStringLiteral("3 Verbit §1%%%\r\nheikko"));
}

TEST_F(Aiheosaaminen, GroupWithoutSentencesGivesTheHeadAlone) {
  mPisteytys::Kumupalaute = {QStringLiteral("1heikko"), QStringLiteral("6loistava")};
  // The fixture counted the old sentences, so the groups must be counted again after the list is
  // replaced. 3 of 4 is 75 %, which falls in group 4, now empty; the line then ends after the
  // head's line break.
  mPisteytys::Laske_palauteryhmät();
  mPisteytys::Aiheosaaminen[1].Luku3 = 3;
  mPisteytys::Aiheosaaminen[1].Luku4 = 1;
  bool vain_nykyinen = true;
  mPisteytys::Muodosta_aiheosaaminen(vain_nykyinen);
  EXPECT_EQ(mPisteytys::Aiherivit[1], QStringLiteral("3 Verbit §1%%%\r\n"));
}

// 1 solved and none wrong is 100 % for both topics, and group 6 has a single sentence. Both must
// receive it, so using a sentence for one topic may not remove it for the next.
TEST_F(Aiheosaaminen, EveryTopicOfABandGetsItsOnlySentence) {
  for (PalauteTietue& a : mPisteytys::Aiheosaaminen) a.Luku3 = 1;
  bool vain_nykyinen = true;
  mPisteytys::Muodosta_aiheosaaminen(vain_nykyinen);
  EXPECT_TRUE(mPisteytys::Aiherivit[1].endsWith(QStringLiteral("loistava")));
  EXPECT_TRUE(mPisteytys::Aiherivit[2].endsWith(QStringLiteral("loistava")));
}

}  // namespace
