// The dictionary window's searches and entry displays on small dictionaries.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/Sanakirjan_näyttö.h"
#include "engine/dictionary/Sanakirjatesti.h"
#include "engine/dictionary/mSanakirja_inforivi.h"

using namespace Qt::StringLiterals;

namespace {

using mSanakirja::Näkyvät_rivit;

// Runs the dictionary's searches and entry displays on small tables and compares the rows, sounds
// and info lines they give. A test installs its entries with Asenna_ja_lataa, searches through
// Koti or Vieras, and checks the row texts that come back. The searches leave their result in
// shared variables such as Näkyvät_rivit, so several display tests search first and then take the
// entry number from element 1. The exercise's wish is shared state as well, set by hand just
// before the call it should steer.
class Sanakirjan_haut : public Sanakirjatesti {
protected:
  // Searches a copy, because the search rewrites its argument to the trimmed lower-case form. The
  // text "<ei>" stands for a search that returned false.
  QStringList Koti(const QString& sana) {
    QString haku = sana;
    if (!mSanakirja::Hae_koti_sanastosta(haku)) return {u"<ei>"_s};
    return mSanakirja::Kotilistan_rivit();
  }
  // The default is a typed search; arrow searches pass their own flags. Each call counts towards
  // the ten searches a wish holds for.
  QStringList Vieras(const QString& sana, mSanakirja::Vierashaun_tapa tapa = {true, false, false}) {
    QString haku = sana;
    if (!mSanakirja::Hae_vieras_sanastosta(haku, tapa)) return {u"<ei>"_s};
    return mSanakirja::Vieraslistan_rivit();
  }
  // Returns the first exact spelling from element 1 on, or 0 when there is none.
  static std::int16_t Numero(const QString& sana) {
    for (std::size_t e = 1; e < mSanakirja::Vierassanat.size(); ++e)
      if (mSanakirja::Vierassanat[e].Sana == sana) return static_cast<std::int16_t>(e);
    return 0;
  }
};

// Leaves Suomennos empty: a form has no Finnish word of its own, and the displays then take the
// text from its base form.
VierassanaTietue Muoto(const QString& sana, const QString& perusmuoto) {
  VierassanaTietue s;
  s.Sana = sana;
  s.Perusmuoto = perusmuoto;
  s.Lippu = 0;
  return s;
}

VierassanaTietue Taivutettu(const QString& sana, const QString& suomennos, const QString& taivutus) {
  VierassanaTietue s = Sana(sana, suomennos);
  s.Taivutus = taivutus;
  return s;
}

std::vector<VierassanaTietue> Eläimet() {
  return {Sana(u"hund"_s, u"koira"_s, u"1"_s),      Sana(u"katt"_s, u"kissa"_s, u"2"_s),
          Sana(u"häst"_s, u"hevonen"_s, u"3"_s),    Sana(u"ko"_s, u"lehmä"_s, u"4"_s),
          Sana(u"kanin"_s, u"kani"_s, u"5"_s),      Sana(u"kalv"_s, u"vasikka"_s, u"6"_s),
          Sana(u"kyckling"_s, u"kananpoika"_s, u"7"_s), Sana(u"höna"_s, u"kana"_s, u"8"_s),
          Sana(u"tupp"_s, u"kukko"_s, u"9"_s)};
}

// --- Home side -------------------------------------------------------------------

TEST_F(Sanakirjan_haut, TheFinnishListStartsAtTheFirstWordWithTheTypedBeginning) {
  Asenna_ja_lataa(Eläimet(), Ruotsin_aakkostus());
  // The matches are kana, kananpoika and kani, but the typed text only fixes the start and the
  // list runs on to the last Finnish word. Of the nine words just hevonen sorts before it.
  EXPECT_EQ(Koti(u"ka"_s), (QStringList{u"kana"_s, u"kananpoika"_s, u"kani"_s, u"kissa"_s, u"koira"_s, u"kukko"_s,
                                       u"lehmä"_s, u"vasikka"_s}));
  EXPECT_EQ(Koti(u"  KUK"_s).front(), u"kukko"_s);
  EXPECT_EQ(Koti(u"kax"_s), QStringList{u"<ei>"_s});
  EXPECT_EQ(Koti(u"hevonen"_s).front(), u"hevonen"_s);
}

TEST_F(Sanakirjan_haut, AFinnishWordOfSeveralEntriesTakesOneRow) {
  Asenna_ja_lataa({Sana(u"bil"_s, u"auto"_s), Sana(u"vagn"_s, u"auto"_s), Sana(u"hus"_s, u"talo"_s)});
  EXPECT_EQ(Koti(u"a"_s), (QStringList{u"auto"_s, u"talo"_s}));
  // The row is held by the run's last entry.
  EXPECT_EQ(mSanakirja::Vierassanat[std::size_t(Näkyvät_rivit[1])].Sana, u"vagn"_s);
}

TEST_F(Sanakirjan_haut, AtMostThirteenRowsAndTheEntryBeforeIsElementZero) {
  std::vector<VierassanaTietue> sanat;
  for (char c = 'a'; c <= 't'; ++c) sanat.push_back(Sana(u"x"_s + QLatin1Char(c), u"sana"_s + QLatin1Char(c)));
  Asenna_ja_lataa(sanat);
  // From sanac on there are 18 words, cut to 13 rows; element 0 then holds sanab.
  EXPECT_EQ(Koti(u"sanac"_s).size(), 13);
  EXPECT_EQ(mSanakirja::Vierassanat[std::size_t(Näkyvät_rivit[0])].Suomennos, u"sanab"_s);
  EXPECT_EQ(Koti(u"sanaa"_s).size(), 13);
  EXPECT_EQ(Näkyvät_rivit[0], 0);
  EXPECT_TRUE(mSanakirja::Onko_ensimmäinen(mSanakirja::Ensimmäinen_osuma));
  EXPECT_EQ(Koti(u"sanat"_s), QStringList{u"sanat"_s});
  EXPECT_TRUE(mSanakirja::Onko_viimeinen(Näkyvät_rivit[1]));
}

// --- Foreign side -----------------------------------------------------------------

TEST_F(Sanakirjan_haut, TheForeignListFollowsTheCollationAndDropsAnArticleUnlessOneIsTyped) {
  Asenna_ja_lataa({Sana(u"en bil"_s, u"auto"_s), Sana(u"bok"_s, u"kirja"_s), Sana(u"äpple"_s, u"omena"_s),
                   Sana(u"zon"_s, u"vyöhyke"_s), Sana(u"en bok"_s, u"kirja"_s)},
                  Ruotsin_aakkostus(), {u"en"_s});
  // en bil and en bok are sorted as bil and bok, because en is on the exclusion list; äpple
  // follows zon, as ä sorts after z here.
  EXPECT_EQ(Vieras(u"b"_s), (QStringList{u"en bil"_s, u"bok"_s, u"en bok"_s, u"zon"_s, u"äpple"_s}));
  // With the article typed, whole entries are compared, so the search passes over bok.
  EXPECT_EQ(Vieras(u"en bo"_s).front(), u"en bok"_s);
  EXPECT_EQ(Vieras(u"z"_s), (QStringList{u"zon"_s, u"äpple"_s}));
  // A text that no entry begins with finds nothing.
  EXPECT_EQ(Vieras(u"bx"_s), QStringList{u"<ei>"_s});
}

TEST_F(Sanakirjan_haut, AnExactSpellingComesBeforeItsVariant) {
  // é collates as e, so both spellings have the same key; the typed spelling decides which comes
  // first.
  Asenna_ja_lataa({Sana(u"cafe"_s, u"kahvila"_s), Sana(u"café"_s, u"kahvila"_s), Sana(u"cykel"_s, u"pyörä"_s)},
                  Ruotsin_aakkostus());
  EXPECT_EQ(Vieras(u"café"_s).front(), u"café"_s);
  EXPECT_EQ(Vieras(u"cafe"_s).front(), u"cafe"_s);
  QString haku = u"CAFÉ"_s;
  EXPECT_TRUE(mSanakirja::LöytyyköSanastosta(haku));
  EXPECT_EQ(haku, u"café"_s);
}

TEST_F(Sanakirjan_haut, AWordStoredOnlyAsAFormShowsItsBaseForm) {
  Asenna_ja_lataa({Sana(u"hund"_s, u"koira"_s), Muoto(u"hunden"_s, u"hund"_s), Sana(u"hus"_s, u"talo"_s),
                   Muoto(u"huset"_s, u"hus"_s), Sana(u"huset"_s, u"huusi"_s), Sana(u"hyra"_s, u"vuokra"_s)});
  EXPECT_EQ(Vieras(u"hunden"_s).front(), u"hund"_s);
  // A listed headword of the same spelling keeps the list at the typed word.
  EXPECT_EQ(Vieras(u"huset"_s).front(), u"huset"_s);
}

TEST_F(Sanakirjan_haut, HomonymsTakeOneRowUnlessAFinnishWordIsWished) {
  Asenna_ja_lataa({Sana(u"fil"_s, u"viila"_s), Sana(u"fil"_s, u"kaista"_s), Sana(u"fisk"_s, u"kala"_s)});
  EXPECT_EQ(Vieras(u"fil"_s), (QStringList{u"fil"_s, u"fisk"_s}));
  mSanakirja::Yhteyssana1 = u"kaista"_s;
  EXPECT_EQ(Vieras(u"fil"_s), (QStringList{u"fil"_s, u"fisk"_s}));
  // The row texts are the same as without the wish; the entry behind row 1 shows that the search
  // was steered to kaista.
  EXPECT_EQ(mSanakirja::Vierassanat[std::size_t(Näkyvät_rivit[1])].Suomennos, u"kaista"_s);
  mSanakirja::Yhteyssana1 = u"viila"_s;
  EXPECT_EQ(Vieras(u"f"_s), (QStringList{u"fil"_s, u"fil"_s, u"fisk"_s}));
}

TEST_F(Sanakirjan_haut, AWishHoldsForTenSearches) {
  Asenna_ja_lataa({Sana(u"fil"_s, u"viila"_s), Sana(u"fil"_s, u"kaista"_s)});
  mSanakirja::Yhteyssana1 = u"kaista"_s;
  for (int i = 0; i < 10; ++i) Vieras(u"fil"_s);
  EXPECT_EQ(mSanakirja::Yhteyssana1, u"kaista"_s);
  Vieras(u"fil"_s);
  EXPECT_TRUE(mSanakirja::Yhteyssana1.isEmpty());
}

TEST_F(Sanakirjan_haut, AWishFarBeforeTheHitFallsBackToTheBaseFormOrThePlainSearch) {
  std::vector<VierassanaTietue> sanat{Sana(u"aa"_s, u"toivottu"_s)};
  // The fillers place ac 121 entries after aa, the entry with the wished translation, which is too
  // far for the search to go back.
  for (int i = 0; i < 120; ++i) sanat.push_back(Sana(u"ab"_s + QString::number(1000 + i), u"muu"_s));
  sanat.push_back(Sana(u"ac"_s, u"haettu"_s));
  sanat.push_back(Sana(u"zz"_s, u"perus"_s));
  Asenna_ja_lataa(sanat);
  mSanakirja::Yhteyssana1 = u"toivottu"_s;
  EXPECT_EQ(Vieras(u"ac"_s).front(), u"ac"_s);
  EXPECT_TRUE(mSanakirja::Yhteyssana1.isEmpty());
  mSanakirja::Yhteyssana1 = u"toivottu"_s;
  // With a base form given as well, the list starts there instead of at the typed word.
  mSanakirja::Yhteyssana2 = u"zz"_s;
  EXPECT_EQ(Vieras(u"ac"_s).front(), u"zz"_s);
  EXPECT_TRUE(mSanakirja::Yhteyssana2.isEmpty());
  // Reaching the table's first entry starts the list there.
  mSanakirja::Yhteyssana1 = u"ei ole"_s;
  // ab1050 has 51 entries before it, aa and ab1000 to ab1049, near enough for the search to reach
  // the start although no translation matches.
  EXPECT_EQ(Vieras(u"ab1050"_s).front(), u"aa"_s);
}

TEST_F(Sanakirjan_haut, ARowWithInflectionShowsIt) {
  Asenna_ja_lataa({Taivutettu(u"gå"_s, u"mennä"_s, u"gick, gått"_s), Sana(u"gata"_s, u"katu"_s)},
                  Ruotsin_aakkostus());
  EXPECT_EQ(Vieras(u"g"_s), (QStringList{u"gata"_s, u"gå, gick, gått"_s}));
}

TEST_F(Sanakirjan_haut, ArrowSearchesScrollByOneRow) {
  std::vector<VierassanaTietue> sanat;
  for (int i = 0; i < 30; ++i) sanat.push_back(Sana(u"s"_s + QString::number(100 + i), u"x"_s + QString::number(i)));
  Asenna_ja_lataa(sanat);
  QStringList alku = Vieras(u"s100"_s);
  ASSERT_EQ(alku.size(), 13);
  QString toinen = mSanakirja::Vierassanat[std::size_t(Näkyvät_rivit[2])].Sana;
  // Scrolling down searches from the second row's entry, so the list s100 to s112 becomes s101 to
  // s113.
  QStringList alas = Vieras(toinen, {false, true, true});
  EXPECT_EQ(alas.front(), u"s101"_s);
  EXPECT_EQ(alas.back(), u"s113"_s);
  QString edellinen = mSanakirja::Vierassanat[std::size_t(Näkyvät_rivit[0])].Sana;
  // Element 0 now holds s100, the entry before the first row; searching upwards from it restores
  // the first list.
  QStringList ylös = Vieras(edellinen, {false, true, false});
  EXPECT_EQ(ylös, alku);
}

// --- Entry displays -----------------------------------------------------------------

TEST_F(Sanakirjan_haut, AFinnishWordListsItsTranslationsInIndexOrder) {
  Asenna_ja_lataa({Sana(u"bil"_s, u"auto"_s, u"3"_s), Sana(u"vagn"_s, u"auto"_s, u"4"_s),
                   Taivutettu(u"car"_s, u"auto"_s, u"-en"_s), Sana(u"hus"_s, u"talo"_s)});
  Koti(u"auto"_s);
  const std::int16_t e = Näkyvät_rivit[1];
  const mSanakirja::Käännökset k = mSanakirja::Näytä_suomenkielinen_sana(e, u"auto"_s, true);
  EXPECT_EQ(k.Rivit, (QStringList{u"bil"_s, u"car, -en"_s, u"vagn"_s}));
  // Element 0 carries nothing. car has no sound number and keeps a 0 in its place, so clip n still
  // belongs to row n.
  EXPECT_EQ(k.Äänilista, (std::vector<std::int16_t>{0, 3, 0, 4}));
  ASSERT_TRUE(k.Rivi);
  EXPECT_EQ(k.Rivi->Sana, u" auto"_s);
  EXPECT_EQ(k.Rivi->Suomennos, u"bil£ car, -en£ vagn"_s);
  const auto osat = mSanakirja::Inforivin_osat(k.Rivi->Sana, k.Rivi->Suomennos, {}, {}, {}, e);
  EXPECT_EQ(mSanakirja::Inforivin_teksti(osat), u"Sana:  auto = bil =  car, -en =  vagn"_s);
  EXPECT_FALSE(mSanakirja::Näytä_suomenkielinen_sana(e, u"auto"_s, false).Rivi);
}

TEST_F(Sanakirjan_haut, AForeignWordListsItsFinnishWordsAndAFormItsBaseForm) {
  // hus closes the table because the display's forward reading stops short of the last entry;
  // without it a word under test would stand there.
  Asenna_ja_lataa({Sana(u"fil"_s, u"viila"_s, u"5"_s), Sana(u"fil"_s, u"kaista"_s, u"6"_s),
                   Sana(u"gå"_s, u"mennä"_s, u"7"_s), Muoto(u"gick"_s, u"gå"_s), Sana(u"hus"_s, u"talo"_s)},
                  Ruotsin_aakkostus());
  Vieras(u"fil"_s);
  const std::int16_t fil = Näkyvät_rivit[1];
  mSanakirja::Käännökset k = mSanakirja::Näytä_vieras_sana(fil, false, {});
  EXPECT_EQ(k.Rivit, (QStringList{u"viila"_s, u"kaista"_s}));
  EXPECT_EQ(k.Äänilista, (std::vector<std::int16_t>{0, 5, 6}));
  k = mSanakirja::Näytä_vieras_sana(fil, true, k);
  ASSERT_TRUE(k.Rivi);
  EXPECT_EQ(k.Rivi->Suomennos, u"viila, kaista"_s);

  // Looked up by spelling, since a typed search for gick would lead on to gå.
  const std::int16_t gick = Numero(u"gick"_s);
  const mSanakirja::Käännökset muoto = mSanakirja::Näytä_vieras_sana(gick, false, {});
  EXPECT_EQ(muoto.Rivit, QStringList{u"mennä (=gå)"_s});
  // Its sound is its base form's.
  EXPECT_EQ(muoto.Äänilista, (std::vector<std::int16_t>{0, 7}));
}

TEST_F(Sanakirjan_haut, AWishedTranslationComesFirstOnce) {
  Asenna_ja_lataa({Sana(u"fil"_s, u"viila"_s), Sana(u"fil"_s, u"kaista"_s), Sana(u"hus"_s, u"talo"_s)});
  Vieras(u"fil"_s);
  const std::int16_t fil = Näkyvät_rivit[1];
  // Set after the search, so that it affects only the display. The first call shows the wish in
  // its own spelling and uses it up; the second is back to table order.
  mSanakirja::Yhteyssana1 = u"Kaista"_s;
  EXPECT_EQ(mSanakirja::Näytä_vieras_sana(fil, false, {}).Rivit, (QStringList{u"Kaista"_s, u"viila"_s}));
  EXPECT_EQ(mSanakirja::Näytä_vieras_sana(fil, false, {}).Rivit, (QStringList{u"viila"_s, u"kaista"_s}));
}

TEST_F(Sanakirjan_haut, TheLastEntryLooksOnlyBackwards) {
  Asenna_ja_lataa({Sana(u"a"_s, u"yksi"_s), Sana(u"b"_s, u"kaksi"_s), Sana(u"c"_s, u"kolme"_s)});
  // With three entries this one has number 3, the table's last place. Forward reading needs a
  // later place and backward reading a number above 5, so neither runs, and the row is the entry's
  // own Suomennos, taken as the fallback.
  const std::int16_t viimeinen = static_cast<std::int16_t>(mSanakirja::Vierassanat.size() - 1);
  EXPECT_EQ(mSanakirja::Näytä_vieras_sana(viimeinen, false, {}).Rivit, QStringList{u"kolme"_s});
}

TEST_F(Sanakirjan_haut, PlayRequestsMarkTheirLastClip) {
  using S = mSanakirja::Soitto;
  EXPECT_EQ(mSanakirja::Soitettavat(9, {0, 1, 2}), (std::vector<S>{{9, 1}}));
  // The silent element 2 is skipped, and mode 1 goes with element 3, the end of the list.
  EXPECT_EQ(mSanakirja::Soitettavat(0, {0, 1, 0, 3}), (std::vector<S>{{1, 0}, {3, 1}}));
  EXPECT_EQ(mSanakirja::Soitettavat(0, {0, 4}), (std::vector<S>{{4, 1}}));
  EXPECT_TRUE(mSanakirja::Soitettavat(0, {0}).empty());
}

}  // namespace
