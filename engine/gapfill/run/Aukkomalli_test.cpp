// Gap-fill runs driven by the text's events without a window: the gap
// records and their fillers, typing, the Enter check with its score events
// and marks, the choice groups, the word bank and the options.
#include "engine/gapfill/run/Aukkotesti.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"

#include "platform/testsupport/scriptedboxes.h"
#include "platform/text/cp1252.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace aukkotesti;

// Loads small Swedish exercises through the fixture and checks what the model malli leaves behind.
// Aloita takes the gap entries and a text with the gaps in brackets; Napsauta_aukkoon, Kirjoita
// and Enter then play the pupil, while other tests call the model's own handlers directly. The
// results are read from the gap records, from the text in ikkuna and from two logs: pisteet holds
// score events as "place:event:percent", soitot holds sounds as "tag kind end". Several tests also
// set program-wide state such as settings, product or colour set before Aloita, so the order of
// those lines matters.
const QString nbsp = QString(QChar(0xA0));

// The colour set is static state that outlives a test, and one test below switches it. It is put
// back to its default before the base class tears down the rest, so a later test does not inherit
// the wrong colours.
class Aukkomalli_testi : public Aukkoympäristö {
protected:
  void TearDown() override {
    mAsetukset::Värisarja = {};
    Aukkoympäristö::TearDown();
  }
};

// Of the four entries, 1 and 4 become gaps, while 2 and 3 are listed for another mode and turn
// into text. They keep their record numbers all the same, so the numbering of records has holes
// from the gaps' point of view.
TEST_F(Aukkomalli_testi, GapsOfTheModeBecomeRecordsAndOthersPlainText) {
  Kohta ei{u"i"_s};
  ei.tilat = {2};
  Aloita(6, 1, {{u"bor"_s}, ei, {u"-"_s, {2}}, {u"talar"_s}}, u"Jag [bor] [i] Helsingfors[-]. Vi [talar] svenska."_s);
  EXPECT_EQ(malli->Tila, 0);
  EXPECT_EQ(malli->Aukkojen_määrä, 2);
  // Flags in the records follow the Basic convention: -1 is true and 0 is false. Comparing with 1
  // would fail.
  EXPECT_EQ(Aukko(2).Ei_aukko, -1);
  EXPECT_EQ(Aukko(3).Ei_aukko, -1);
  EXPECT_TRUE(ikkuna.teksti.fields().empty());
  // The "-" field went with its text; the gaps show fillers between no-break spaces.
  EXPECT_TRUE(Teksti().contains(u"Helsingfors."_s));
  EXPECT_TRUE(Aukon_teksti(1).startsWith(nbsp));
  EXPECT_TRUE(Aukon_teksti(1).endsWith(nbsp));
  EXPECT_EQ(Aukon_teksti(1).trimmed(), QString());
  // Tyhjä_teksti keeps the untouched fillers, which is what a gap is put back to when a wrong word
  // is taken out again.
  EXPECT_EQ(Aukko(1).Tyhjä_teksti, Aukon_teksti(1));
  EXPECT_EQ(malli->Aktiivinen_aukko, 1);
  // Järjestys maps a gap's place in the text to its record number. Slot 0 is a placeholder; the
  // second gap in the text is record 4, because records 2 and 3 are not gaps.
  EXPECT_EQ(malli->Järjestys, (std::vector<std::int16_t>{0, 1, 4}));
}

// With nothing to fill in, the brackets still have to go and the answer stands in the text as
// ordinary words; Tila is -1 instead of a gap mode.
TEST_F(Aukkomalli_testi, NoGapInTheModeLoadsWithoutGaps) {
  Aloita(7, 1, {{u"bor"_s}}, u"Jag [bor] här."_s);
  EXPECT_EQ(malli->Aukkojen_määrä, 0);
  EXPECT_EQ(malli->Tila, -1);
  EXPECT_EQ(Teksti(), u"Jag bor här."_s);
}

TEST_F(Aukkomalli_testi, NumberedGapsCarryLabelsInTextOrder) {
  // The setting has to be on before Aloita, since the labels are laid into the text while the
  // exercise loads.
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Aukkojen_numerointi = 1;
  Aloita(6, 1, {{u"bor"_s}, {u"talar"_s}}, u"Jag [bor] här. Vi [talar] svenska."_s);
  const QString teksti = Teksti();
  // The label is " (1)", four characters, plus two no-break spaces, six in all. It ends where the
  // gap begins, so its start lies at -6 from Alku.
  EXPECT_EQ(Aukko(1).Numeron_siirtymä, -6);
  EXPECT_EQ(teksti.mid(Aukko(1).Alku - 6, 6), u" (1)"_s + nbsp + nbsp);
  EXPECT_EQ(teksti.mid(Aukko(2).Alku - 6, 6), u" (2)"_s + nbsp + nbsp);
}

// The gap keeps its width as long as fillers are left to overwrite: two letters do not change it.
// With ten more, twelve letters stand in a gap made for the seven of "arbetar", and it has to
// grow, still keeping a no-break space at its end.
TEST_F(Aukkomalli_testi, TypingReplacesFillersThenInserts) {
  Aloita(6, 1, {{u"arbetar"_s}}, u"Hon [arbetar] nu."_s);
  const int leveys = Aukon_teksti(1).size();
  Napsauta_aukkoon(1);
  // Clicking into a gap puts the window into editing state 0; the tests below meet state 2 where
  // the text is not being edited.
  EXPECT_EQ(ikkuna.muokkaustila, 0);
  Kirjoita(u"ab"_s);
  EXPECT_EQ(Aukon_teksti(1).size(), leveys);
  EXPECT_TRUE(Aukon_teksti(1).startsWith(nbsp + u"ab"_s));
  Kirjoita(u"cdefghijkl"_s);
  EXPECT_GT(Aukon_teksti(1).size(), leveys);
  EXPECT_TRUE(Aukon_teksti(1).endsWith(nbsp));
  EXPECT_EQ(Aukko(1).Kirjoitettu, -1);
}

// A right answer does several things in one Enter: it scores event 7 in full, replaces the fillers
// by the bare word, colours it, plays the answer and moves the active gap on. An empty gap must
// not cost anything.
TEST_F(Aukkomalli_testi, EnterChecksScoresAndMovesOn) {
  Aloita(6, 1, {{u"bor"_s}, {u"talar"_s}}, u"Jag [bor] här. Vi [talar] svenska."_s);
  Napsauta_aukkoon(1);
  Enter();  // nothing typed: nothing happens
  EXPECT_TRUE(pisteet.isEmpty());
  Kirjoita(u"bor"_s);
  Enter();
  EXPECT_EQ(pisteet, QStringList{u"1:7:100"_s});
  EXPECT_EQ(Aukko(1).Ratkaistu, -1);
  EXPECT_EQ(Aukon_teksti(1), u"bor"_s);
  EXPECT_TRUE(Teksti().startsWith(u"Jag bor här."_s));
  EXPECT_EQ(malli->Ratkaistut_aukot, 1);
  EXPECT_EQ(malli->Aktiivinen_aukko, 2);
  // After solving, Alku points at the first letter itself, as the leading no-break space is gone;
  // three characters cover "bor".
  const auto muoto = ikkuna.teksti.charFormat(Aukko(1).Alku, 3);
  EXPECT_EQ(muoto.color, 0x8000);
  EXPECT_EQ(muoto.underline, false);
  EXPECT_TRUE(soitot.contains(u"012001001 2 -2"_s));
}

// "arbetr" lacks one letter of "arbetar". The exact share is left unpinned here, only event 3 is
// required, and the gap must stay open with the typed text still in it.
TEST_F(Aukkomalli_testi, AWrongAnswerIsMarkedLetterByLetterAndScored) {
  Aloita(6, 1, {{u"arbetar"_s}}, u"Hon [arbetar] nu."_s);
  Napsauta_aukkoon(1);
  Kirjoita(u"arbetr"_s);
  Enter();
  ASSERT_EQ(pisteet.size(), 1);
  EXPECT_TRUE(pisteet[0].startsWith(u"1:3:"_s));
  EXPECT_EQ(Aukko(1).Ratkaistu, 0);
  const QString gap = Aukon_teksti(1);
  EXPECT_TRUE(gap.contains(u"arbetr"_s));
  // An open gap still begins with its no-break space, so the first typed letter is at Alku + 1. It
  // is right and therefore green although the answer as a whole is wrong.
  const auto eka = ikkuna.teksti.charFormat(Aukko(1).Alku + 1, 1);
  EXPECT_EQ(eka.color, 0x8000);
}

// A sentence without its full stop is a near miss of what it lacks: 260 of
// 300 is 13 percent of a wrong answer. A sentence of cut-short words costs
// a whole one. Both gaps stay open.
TEST_F(Aukkomalli_testi, AMissingFullStopIsANearMissAndCutShortWordsAreWrong) {
  Aloita(9, 0, {{u"Jag heter Anna."_s, {9}}, {u"Kaffet är varmt."_s, {9}}}, u"[Jag heter Anna.] [Kaffet är varmt.]"_s);
  Napsauta_aukkoon(1);
  // The j is lower-case here although the answer has a capital, and the score is still only that
  // of the full stop: 40 of 300 missing is 13.3 percent, recorded as 13.
  Kirjoita(u"jag heter Anna"_s);
  Enter();
  Napsauta_aukkoon(2);
  Kirjoita(u"Kaff är varm"_s);
  Enter();
  EXPECT_EQ(pisteet, (QStringList{u"1:3:13"_s, u"2:3:100"_s}));
  EXPECT_EQ(Aukko(1).Ratkaistu, 0);
  EXPECT_EQ(Aukko(2).Ratkaistu, 0);
  // An asterisk stands where a word breaks off: "Kaff" for "Kaffet" and "varm" for "varmt" get one
  // each, the complete "är" none.
  EXPECT_TRUE(Aukon_teksti(2).contains(u"Kaff* är varm*"_s));
}

// "lever" is listed among the answers that are right in principle. It neither scores nor solves:
// the pupil is told so and can go on trying in the same gap.
TEST_F(Aukkomalli_testi, AnAnswerRightInPrincipleOnlyShowsTheMessage) {
  Kohta k{u"bor"_s};
  k.periaatteessa = {u"lever"_s};
  Aloita(6, 1, {k}, u"Jag [bor] här."_s);
  Napsauta_aukkoon(1);
  Kirjoita(u"lever"_s);
  // The box opens inside Enter, so the expected button and text must be queued before the key is
  // sent.
  testsupport::boxes().expect(platform::msgbox::Ok, u"periaatteessa"_s);
  Enter();
  EXPECT_TRUE(pisteet.isEmpty());
  EXPECT_EQ(Aukko(1).Ratkaistu, 0);
}

TEST_F(Aukkomalli_testi, SolvingTheLastGapStartsTheEndTimer) {
  // The right answer comes from the entry, not from the brackets: the text has "Jag läser boken."
  // there, but "Jag har läst boken." is what solves the gap.
  Kohta k{u"Jag har läst boken."_s, {9}};
  Aloita(9, 0, {k}, u"[Jag läser boken.]"_s);
  EXPECT_EQ(malli->Tila, 9);
  Napsauta_aukkoon(1);
  Kirjoita(u"Jag har l"_s);
  int ä = platform::charToCp1252(QChar(0xE4));
  // Characters reach the model as Windows-1252 codes, so ä goes in as 0xE4, the way a key press
  // delivers it.
  malli->Merkki_painettu(ä);
  Kirjoita(u"st boken."_s);
  Enter();
  // Once no gap is open the counter jumps to -1 instead of standing at 1. The info line turns that
  // back into the number of gaps and shows "1 / 1".
  EXPECT_EQ(malli->Ratkaistut_aukot, -1);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_TRUE(ikkuna.pysyvä.contains(u"1 / 1"_s));
}

TEST_F(Aukkomalli_testi, APartOfAThreePartEntryShowsThatPartsBest) {
  Aloita(6, 1, {{u"bor"_s}}, u"Jag [bor] här."_s);
  // The first of the three done with 85.3, the third with 100: mean 93, codes 853 000 100.
  auto& tulokset = mYleisetTolp::Oppilastulokset.Harjoitustulokset;
  // Thirteen slots make index 12 exist; Tulosrivi shows 0 for an exercise number beyond the end of
  // the list.
  tulokset.assign(13, 0.0);
  // The whole part is the mean of the parts done, (85.3 + 100) / 2 = 92.65, rounded to 93. The
  // decimals then hold three digits for each part: 853 is 85.3, 000 is a part not done, 100 is
  // full marks.
  tulokset[12] = 93.8530001001;
  mHarjoitukset::Nykyinen_harjoitus = 12;
  // Cuts the best result out of the info line. The searched label is 18 characters long, 13 for
  // "Paras tulos: " and 5 for its format code, and the value runs up to the code that opens the
  // next part. Changing a label in Tulosrivi breaks this search.
  const auto paras = [&] {
    const QString rivi = malli->Tulosrivi();
    // The value stands after its format code "#V100".
    const qsizetype alku = rivi.indexOf(u"Paras tulos: #V100"_s) + 18;
    const qsizetype loppu = rivi.indexOf(u"#n000   Ratkaistu"_s);
    return rivi.mid(alku, loppu - alku);
  };
  // The number is formatted with the decimal sign of the machine's locale, so the expected text
  // has to be built with the same sign.
  const QString pilkku = QLocale().decimalPoint();
  mHarjoitukset::Tripla_osa = 1;
  EXPECT_EQ(paras(), u"85"_s + pilkku + u"3"_s);
  mHarjoitukset::Tripla_osa = 2;
  EXPECT_EQ(paras(), u"0"_s + pilkku + u"0"_s);
  // Part 0 means the exercise is not one of a set of three. It must be cleared before the last
  // check, or 72.5 would be unpacked as if it held parts.
  mHarjoitukset::Tripla_osa = 0;
  // An ordinary exercise shows its stored best as it is.
  tulokset[12] = 72.5;
  EXPECT_EQ(paras(), u"72"_s + pilkku + u"5"_s);
}

// A letter typed outside the gaps brings the caret back into the active gap
// and is typed there; a deleting key there only brings the caret back.
TEST_F(Aukkomalli_testi, ALetterOutsideTheGapsGoesIntoTheActiveGap) {
  Aloita(6, 1, {{u"bor"_s}}, u"Jag [bor] här."_s);
  ASSERT_EQ(malli->Aktiivinen_aukko, 1);
  ikkuna.teksti.setSelStart(1);
  int x = 'x';
  malli->Merkki_painettu(x);
  // The key is taken by reference and set to 0 once the model has typed the letter itself, so the
  // text box does not insert it a second time at the old caret.
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(Aukon_teksti(1).startsWith(nbsp + u"x"_s)) << Aukon_teksti(1).replace(nbsp, u"_"_s).toStdString();
  const QString ennen = Aukon_teksti(1);
  // The caret was moved into the gap by the letter above, so it has to be put outside again before
  // the deleting key is tried.
  ikkuna.teksti.setSelStart(1);
  int poisto = -1;
  malli->Merkki_painettu(poisto);
  EXPECT_EQ(Aukon_teksti(1), ennen);
  EXPECT_EQ(ikkuna.muokkaustila, 2);
}

TEST_F(Aukkomalli_testi, DeletingKeepsTheGapsEdges) {
  Aloita(6, 1, {{u"bor"_s}}, u"Jag [bor] här."_s);
  Napsauta_aukkoon(1);
  Kirjoita(u"bo"_s);
  int bs = 8, alas = 8;
  // A real Backspace arrives first as a key and then as a character. Both handlers take their
  // argument by reference, hence two variables.
  malli->Näppäin_alas(alas, 0, false);
  malli->Merkki_painettu(bs);
  EXPECT_TRUE(Aukon_teksti(1).startsWith(nbsp + u"b"_s + nbsp)) << Aukon_teksti(1).replace(nbsp, u"_"_s).toStdString();
  // The caret now stands between the leading no-break space and the "b". A Backspace there would
  // eat the edge of the gap, so it must change nothing.
  ikkuna.teksti.setSelStart(Aukko(1).Alku + 1);
  bs = 8;
  malli->Merkki_painettu(bs);
  EXPECT_TRUE(Aukon_teksti(1).startsWith(nbsp + u"b"_s));
}

// Ctrl+C types ç on the key itself. For Ctrl+S the character 19 that Windows sends afterwards is
// passed on too before ß is looked for. Ctrl+V is set to 0, which keeps the text box from pasting.
TEST_F(Aukkomalli_testi, CtrlKeysTypeSpecialLetters) {
  Aloita(6, 1, {{u"ça"_s}}, u"Det är [ça] bra."_s);
  Napsauta_aukkoon(1);
  int c = 67;
  malli->Näppäin_alas(c, 2, false);
  EXPECT_TRUE(Aukon_teksti(1).contains(QChar(0xE7)));
  int s = 83;
  malli->Näppäin_alas(s, 2, false);
  int k = 19;
  malli->Merkki_painettu(k);
  EXPECT_TRUE(Aukon_teksti(1).contains(QChar(0xDF)));
  int v = 86;
  malli->Näppäin_alas(v, 2, false);
  EXPECT_EQ(v, 0);
}

// The alternatives are fields of their own beside the gap, which is record 1. Activating one is
// the answer: a distractor costs, and the right word makes the whole bracket collapse into plain
// text.
TEST_F(Aukkomalli_testi, ChoiceGroupsReadAsBracketedAlternatives) {
  Kohta k{u"bodde"_s, {5}};
  k.harhat = {u"bor"_s, u"bott"_s};
  Aloita(8, 1, {k}, u"Hon [bodde] i Åbo."_s);
  EXPECT_EQ(malli->Tila, 5);
  const QString teksti = Teksti();
  EXPECT_TRUE(teksti.contains(u"("_s + nbsp)) << teksti.toStdString();
  EXPECT_TRUE(teksti.contains(u" / "_s));
  EXPECT_TRUE(teksti.contains(nbsp + u")  i Åbo."_s)) << QString(teksti).replace(nbsp, u"_"_s).toStdString();
  EXPECT_EQ(ikkuna.muokkaustila, 2);
  // A choice word: a wrong answer.
  int väärä = 0;
  // Distractors have codes beginning with V. The order of the alternatives is not assumed; the
  // last one found will do, as either is wrong.
  for (std::size_t i = 2; i < malli->Kentät.size(); ++i)
    if (malli->Kentät[i].Koodi.startsWith(u'V')) väärä = int(i);
  ASSERT_NE(väärä, 0);
  malli->Aktivoi_aukko(static_cast<std::int16_t>(väärä));
  EXPECT_EQ(pisteet.value(0).left(4), u"1:3:"_s);
  malli->Aktivoi_aukko(1);
  EXPECT_EQ(Teksti(), u"Hon bodde i Åbo."_s);
  EXPECT_EQ(pisteet.value(1), u"1:7:100"_s);
  EXPECT_EQ(malli->Ratkaistut_aukot, -1);
}

TEST_F(Aukkomalli_testi, DroppingTheRightWordSolvesAndAWrongOneIsScored) {
  Kohta a{u"arbetade"_s, {3}}, b{u"lyssnade"_s, {3}};
  Aloita(7, 2, {a, b}, u"Jag [arbetade] och [lyssnade]."_s);
  EXPECT_EQ(malli->Tila, 3);
  ASSERT_GE(malli->Sanat.size(), 3u);
  int väärä = 0, oikea = 0;
  // The bank's words count from 1 and are found by their text, as their order is not relied on.
  // The wrong word for gap 1 is simply the right word of gap 2.
  for (std::size_t i = 1; i < malli->Sanat.size(); ++i) {
    if (malli->Sanat[i].Teksti == u"lyssnade"_s) väärä = int(i);
    if (malli->Sanat[i].Teksti == u"arbetade"_s) oikea = int(i);
  }
  ASSERT_TRUE(väärä && oikea);
  // The drop needs Valittu_kohta to name the dragged word beforehand, as picking it up in the bank
  // would have done.
  malli->Valittu_kohta = static_cast<std::int16_t>(väärä);
  malli->Pudotus_tekstiin(false, väärä, u"lyssnade"_s, Aukko(1).Alku + 1);
  EXPECT_EQ(pisteet, QStringList{u"1:3:100"_s});
  // A wrong word stays visible for a moment. Päivitettävä_kohta remembers the gap to clear, and
  // Päivitä puts its fillers back; only then is the gap ready for the next word.
  EXPECT_EQ(malli->Päivitettävä_kohta, 1);
  malli->Päivitä();  // Timer1: the wrong word comes out again
  EXPECT_EQ(Aukon_teksti(1), Aukko(1).Tyhjä_teksti);
  malli->Valittu_kohta = static_cast<std::int16_t>(oikea);
  malli->Pudotus_tekstiin(false, oikea, u"arbetade"_s, Aukko(1).Alku + 1);
  EXPECT_EQ(Aukko(1).Ratkaistu, -1);
  EXPECT_EQ(pisteet.last(), u"1:7:100"_s);
  EXPECT_EQ(malli->Ratkaistut_aukot, 1);
}

TEST_F(Aukkomalli_testi, OptionsAreLetteredAndADoubleClickAnswers) {
  Kohta k{u"bodde"_s, {6}};
  k.harhat = {u"bor"_s, u"bott"_s};
  Aloita(8, 2, {k}, u"Hon [bodde] i Åbo."_s);
  EXPECT_EQ(malli->Tila, 6);
  ASSERT_EQ(malli->Vaihtoehdot.size(), 3u);
  QStringList kirjaimet;
  int oikea = -1;
  for (std::size_t i = 0; i < 3; ++i) {
    kirjaimet << malli->Vaihtoehdot[i].Teksti.left(3);
    if (malli->Vaihtoehdot[i].Teksti.mid(3) == u"bodde"_s) oikea = int(i);
  }
  EXPECT_EQ(kirjaimet, (QStringList{u"a) "_s, u"b) "_s, u"c) "_s}));
  // Picks some wrong option without knowing the order: 1 if the right one is first, otherwise 0.
  const int väärä = oikea == 0 ? 1 : 0;
  malli->Vaihtoehto_kaksoisnapsautettu(väärä);
  EXPECT_EQ(pisteet, QStringList{u"1:3:100"_s});
  EXPECT_EQ(malli->Vaihtoehdot[std::size_t(väärä)].Väri, malli->Värit.Väärin);
  malli->Vaihtoehto_kaksoisnapsautettu(oikea);
  EXPECT_EQ(pisteet.last(), u"1:7:100"_s);
  EXPECT_EQ(Aukon_teksti(1), u"bodde"_s);
  // The right option disappears once it has moved into the text, whereas a wrong one stays in the
  // list in the colour for wrong answers.
  EXPECT_FALSE(malli->Vaihtoehdot[std::size_t(oikea)].Näkyvä);
  EXPECT_EQ(malli->Ratkaistut_aukot, -1);
}

// Distractors "bor", blank, "bott": two are not blank, so three options; the
// texts go by place, so the blank one shows and "bott" does not.
TEST_F(Aukkomalli_testi, ABlankDistractorShowsEmptyAndTheLastIsLeftOut) {
  Kohta k{u"bodde"_s, {6}};
  k.harhat = {u"bor"_s, u" "_s, u"bott"_s};
  // Six loads and a sort before comparing make the check hold in whatever order the options come
  // out. The first three characters are the letter, so mid(3) leaves the bare text.
  for (int kerta = 0; kerta < 6; ++kerta) {
    Aloita(8, 2, {k}, u"Hon [bodde] i Åbo."_s);
    ASSERT_EQ(malli->Vaihtoehdot.size(), 3u);
    QStringList tekstit;
    for (const auto& o : malli->Vaihtoehdot) tekstit << o.Teksti.mid(3);
    tekstit.sort();
    EXPECT_EQ(tekstit, (QStringList{QString(), u"bodde"_s, u"bor"_s}));
  }
}

// Lindro's popup for a gap: "Apua" only while the bar's help button is on,
// the dictionary entry off the gaps only while its button is on, and
// "Ratkaisu" only when the gap clips of the level are there.
TEST_F(Aukkomalli_testi, LindrosPopupFollowsTheBarButtonsAndTheGapClips) {
  mTuote::Nykyinen = Tuote::Lindro;
  mHarjoitukset::Harjoitusryhmä = 1;
  mAsetukset::Kansiot.Aanet = kansio.programPath() + u"Aanet\\"_s;
  Aloita(6, 1, {{u"bor"_s}, {u"talar"_s}}, u"Jag [bor] här. Vi [talar] svenska."_s);
  struct Tapaus {
    bool sanakirja_pois, apu_pois, leikkeet;
  };
  // The two cases without clips must come first: the index written in the third stays on disk for
  // the rest of the loop.
  for (const Tapaus t : {Tapaus{false, false, false}, Tapaus{true, true, false}, Tapaus{false, true, true},
                         Tapaus{true, false, true}}) {
    if (t.leikkeet) {
      Leikehakemisto h;
      // Slot 0 is empty because the table counts from 1. Clip 12001001 is the answer sound of the
      // first gap, tagged "012001001" elsewhere in these tests.
      h.Leikkeet = Taulukko<LeikeTietue>(0, {{}, {12001001, 0, 500, 1}});
      kansio.write(u"Aanet/SWE_AU.in2"_s, basAukko::Muodosta_leikehakemisto(h));
    }
    ikkuna.sanakirja_pois = t.sanakirja_pois;
    ikkuna.apu_pois = t.apu_pois;
    std::int32_t g = 1;
    malli->Tutki_kuuntelu(g, true);
    EXPECT_EQ(malli->Valikko.Apua.Näkyvä, !t.apu_pois);
    EXPECT_EQ(malli->Valikko.SoitaAukko.Näkyvä, t.leikkeet);
    // Gap number 0 means a click outside the gaps. The number goes by reference, so it needs a
    // variable of its own.
    std::int32_t ei_aukkoa = 0;
    malli->Tutki_kuuntelu(ei_aukkoa, true);
    EXPECT_EQ(malli->Valikko.Sanakirja.Näkyvä, !t.sanakirja_pois);
  }
  // The clip index is kept outside the model. Without this the next test would still see the clips
  // of this one's folder.
  basAukko::Nollaa_leikkeet();
}

// Pelvio3 offers them whatever the bar shows.
TEST_F(Aukkomalli_testi, PelviosPopupOffersHelpAndSolutionWhateverTheBar) {
  Aloita(6, 1, {{u"bor"_s}}, u"Jag [bor] här."_s);
  // Both buttons are off and no clip index is written, which would hide these entries in Lindro.
  ikkuna.sanakirja_pois = ikkuna.apu_pois = true;
  std::int32_t g = 1;
  malli->Tutki_kuuntelu(g, true);
  EXPECT_TRUE(malli->Valikko.Apua.Näkyvä);
  EXPECT_TRUE(malli->Valikko.SoitaAukko.Näkyvä);
  std::int32_t ei_aukkoa = 0;
  malli->Tutki_kuuntelu(ei_aukkoa, true);
  EXPECT_TRUE(malli->Valikko.Sanakirja.Näkyvä);
}

TEST_F(Aukkomalli_testi, ListeningToTheSolutionCostsOnlyWhileUnsolved) {
  Aloita(6, 1, {{u"bor"_s}}, u"Jag [bor] här."_s);
  malli->Valikko.SoitaAukko.Tag = u"012001001"_s;
  malli->Valikko_SoitaAukko();
  EXPECT_EQ(pisteet, QStringList{u"1:6:100"_s});
  EXPECT_EQ(soitot.last(), u"012001001 2 -2"_s);
  // A tag that begins with "Ääninumero:" is an instruction and not the solution. It plays with
  // kind 4 and costs nothing even though the gap is still open, so the log keeps its single event.
  malli->Valikko.SoitaAukko.Tag = u"Ääninumero:10121004"_s;
  malli->Valikko_SoitaAukko();
  EXPECT_EQ(soitot.last(), u"10121004 4 -2"_s);
  EXPECT_EQ(pisteet.size(), 1);
}

// The colours come from the program's own colour sets, as a logged-in pupil
// has them: entry 1 is the right-answer green, entry 3 the red.
TEST_F(Aukkomalli_testi, WrongAnswersTakeTheRedOfTheColourSet) {
  struct Sarja {
    bool himmennetty;
    std::int32_t punainen, keltainen;
  };
  // Colours have red in the lowest byte, as in Windows: 0xC0 is a dimmed red, 0xFF a bright one,
  // and 0xC0C0 adds green to make yellow.
  for (const Sarja& sarja : {Sarja{true, 0xC0, 0xC0C0}, Sarja{false, 0xFF, 0xFFFF}}) {
    SCOPED_TRACE(sarja.himmennetty ? "dimmed" : "bright");
    mAsetukset::Valitse_värisarja(sarja.himmennetty);
    // The log would otherwise carry the events of the first round into the second and spoil the
    // size check.
    pisteet.clear();
    Aloita(6, 1, {{u"arbetar"_s}}, u"Hon [arbetar] nu."_s);
    EXPECT_EQ(malli->Värit.Väärin, sarja.punainen);
    EXPECT_EQ(malli->Värit.Osittain, sarja.keltainen);
    EXPECT_NE(malli->Värit.Väärin, malli->Värit.Oikein);
    Napsauta_aukkoon(1);
    // Only the first letter is wrong, so the x must be red. Its place is searched in the gap's
    // text and added to Alku, since a no-break space may stand before it.
    Kirjoita(u"xrbetar"_s);
    Enter();
    ASSERT_EQ(pisteet.size(), 1);
    EXPECT_TRUE(pisteet[0].startsWith(u"1:3:"_s));
    const QString gap = Aukon_teksti(1);
    const int x = int(gap.indexOf(u'x'));
    ASSERT_GE(x, 0);
    EXPECT_EQ(ikkuna.teksti.charFormat(Aukko(1).Alku + x, 1).color, sarja.punainen);

    Kohta k{u"bodde"_s, {6}};
    k.harhat = {u"bor"_s, u"bott"_s};
    Aloita(8, 2, {k}, u"Hon [bodde] i Åbo."_s);
    int väärä = -1;
    for (std::size_t i = 0; i < malli->Vaihtoehdot.size(); ++i)
      if (malli->Vaihtoehdot[i].Teksti.mid(3) != u"bodde"_s) väärä = int(i);
    ASSERT_GE(väärä, 0);
    malli->Vaihtoehto_kaksoisnapsautettu(väärä);
    EXPECT_EQ(malli->Vaihtoehdot[std::size_t(väärä)].Väri, sarja.punainen);
  }
}

// A key pressed in a solved gap leaves it solved: the next Enter checks only
// the open gaps, so the exercise ends when the last one is solved.
TEST_F(Aukkomalli_testi, ASolvedGapIsCountedOnce) {
  Aloita(6, 1, {{u"bor"_s}, {u"talar"_s}, {u"i"_s}}, u"Jag [bor] här. Vi [talar] svenska [i] Åbo."_s);
  Napsauta_aukkoon(1);
  Kirjoita(u"bor"_s);
  Enter();
  ASSERT_EQ(malli->Ratkaistut_aukot, 1);
  Napsauta_aukkoon(1);
  Kirjoita(u"x"_s);
  EXPECT_EQ(Aukon_teksti(1), u"bor"_s);
  Napsauta_aukkoon(2);
  Kirjoita(u"talar"_s);
  Enter();
  EXPECT_EQ(malli->Ratkaistut_aukot, 2);
  EXPECT_EQ(pisteet.count(u"1:7:100"_s), 1);
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());
  Napsauta_aukkoon(3);
  Kirjoita(u"i"_s);
  Enter();
  EXPECT_EQ(malli->Ratkaistut_aukot, -1);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
}

// The info line shows a solved gap as soon as it is counted, whichever way
// the pupil answered: typed, dropped from the bank or chosen as an option.
TEST_F(Aukkomalli_testi, TheInfoLineCountsASolvedGapAtOnce) {
  {
    SCOPED_TRACE("typed");
    Aloita(6, 1, {{u"bor"_s}, {u"talar"_s}}, u"Jag [bor] här. Vi [talar] svenska."_s);
    Napsauta_aukkoon(1);
    Kirjoita(u"bor"_s);
    Enter();
    ASSERT_EQ(malli->Ratkaistut_aukot, 1);
    EXPECT_TRUE(ikkuna.pysyvä.contains(u"1 / 2"_s)) << ikkuna.pysyvä.toStdString();
  }
  {
    SCOPED_TRACE("dropped");
    Aloita(7, 2, {Kohta(u"arbetade"_s, {3}), Kohta(u"lyssnade"_s, {3})}, u"Jag [arbetade] och [lyssnade]."_s);
    int oikea = 0;
    for (std::size_t i = 1; i < malli->Sanat.size(); ++i)
      if (malli->Sanat[i].Teksti == u"arbetade"_s) oikea = int(i);
    ASSERT_NE(oikea, 0);
    malli->Valittu_kohta = static_cast<std::int16_t>(oikea);
    malli->Pudotus_tekstiin(false, oikea, u"arbetade"_s, Aukko(1).Alku + 1);
    ASSERT_EQ(malli->Ratkaistut_aukot, 1);
    EXPECT_TRUE(ikkuna.pysyvä.contains(u"1 / 2"_s)) << ikkuna.pysyvä.toStdString();
  }
  {
    SCOPED_TRACE("option");
    Kohta a{u"bodde"_s, {6}}, b{u"talar"_s, {6}};
    a.harhat = {u"bor"_s};
    b.harhat = {u"talade"_s};
    Aloita(8, 2, {a, b}, u"Hon [bodde] i Åbo. Nu [talar] hon."_s);
    int oikea = -1;
    // The options on show belong to the active gap, which is the first one after loading, so
    // "bodde" is among them.
    for (std::size_t i = 0; i < malli->Vaihtoehdot.size(); ++i)
      if (malli->Vaihtoehdot[i].Teksti.mid(3) == u"bodde"_s) oikea = int(i);
    ASSERT_GE(oikea, 0);
    malli->Vaihtoehto_kaksoisnapsautettu(oikea);
    ASSERT_EQ(malli->Ratkaistut_aukot, 1);
    EXPECT_TRUE(ikkuna.pysyvä.contains(u"1 / 2"_s)) << ikkuna.pysyvä.toStdString();
  }
}

}  // namespace
