/*
 * Checks the path from a word to its entry: the order key, the bisection to a run of equal keys,
 * the scan for the exact word and the field picked from the entry found. The look-up tests share
 * global tables, filled either through the fixture's Asenna_ja_lataa or by direct assignment, and
 * slot 0 is a placeholder that must not be found. Sound numbers mostly serve as the mark of which
 * entry was hit. The Inforivi tests stand apart: they pass plain strings to the info line builder
 * and compare the coloured runs.
 */
#include "engine/dictionary/Sanakirjatesti.h"

#include "engine/dictionary/mSanakirja_inforivi.h"

using namespace Qt::StringLiterals;

namespace {

using mSanakirja::Etsi_vieras_sana;
using mSanakirja::Hae_sanan_tieto;

class Sanakirjan_haku : public Sanakirjatesti {};

// The link fields keep their defaults, so comparing whole runs also checks that a run is not a
// link.
mSanakirja::Inforivin_osa Osa(const QString& teksti, std::uint32_t väri) {
  mSanakirja::Inforivin_osa osa;
  osa.Teksti = teksti;
  osa.Väri = väri;
  return osa;
}

// Each entry has its own sound number, 11 to 22, so a look-up's result tells which entry it hit.
// "bil" and "en bil" share a key once "en" is stripped. The list is not in key order ("café"
// stands last), so tests must not take a position here for one in the loaded table.
std::vector<VierassanaTietue> Ruotsalaiset_sanat() {
  return {Sana(u"bil"_s, u"auto"_s, u"11"_s),      Sana(u"en bil"_s, u"auto"_s, u"12"_s),
          Sana(u"bilen"_s, u"auto"_s, u"13"_s),    Sana(u"bok"_s, u"kirja"_s, u"14"_s),
          Sana(u"att gå"_s, u"mennä"_s, u"15"_s),  Sana(u"gata"_s, u"katu"_s, u"16"_s),
          Sana(u"zon"_s, u"vyöhyke"_s, u"17"_s),   Sana(u"år"_s, u"vuosi"_s, u"18"_s),
          Sana(u"äpple"_s, u"omena"_s, u"19"_s),   Sana(u"ö"_s, u"saari"_s, u"20"_s),
          Sana(u"Örebro"_s, u"Örebro"_s, u"21"_s), Sana(u"café"_s, u"kahvila"_s, u"22"_s)};
}

// Entries with equal keys, such as "bil" (11) and "en bil" (12), must each return their own
// number, which only the exact comparison in the scan can ensure.
TEST_F(Sanakirjan_haku, EveryEntryIsFoundByItsWord) {
  Asenna_ja_lataa(Ruotsalaiset_sanat(), Ruotsin_aakkostus(), {u"en"_s, u"att"_s});
  for (const VierassanaTietue& s : Ruotsalaiset_sanat())
    EXPECT_EQ(QString::number(Etsi_vieras_sana(s.Sana)), s.Äänenumero) << s.Sana.toStdString();
}

// The key only leads to the run; the trimmed, lower-cased word decides. "gå" gets the key of "att
// gå" but is not that word, so the result is 0. An empty word lands on the first entry, whose key
// differs, and the scan stops at once.
TEST_F(Sanakirjan_haku, BlanksAndCaseMakeNoDifference) {
  Asenna_ja_lataa(Ruotsalaiset_sanat(), Ruotsin_aakkostus(), {u"en"_s, u"att"_s});
  struct Tapaus {
    QString haku;
    std::int16_t ääni;
  } tapaukset[] = {
      {u"  BIL "_s, 11}, {u"En Bil"_s, 12}, {u"ÅR"_s, 18},
      {u"örebro"_s, 21}, {u"ATT GÅ"_s, 15}, {u"gå"_s, 0},  // only the whole word counts
      {u"bi"_s, 0},                                        // shares a key prefix with a run, but is missing
      {u"bilar"_s, 0},   {u"cafe"_s, 0},                   // equal keys, another spelling
      {u"ett hus"_s, 0}, {QString(), 0},    {u"å"_s, 0},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(Etsi_vieras_sana(t.haku), t.ääni) << t.haku.toStdString();
}

// Kind 3 returns the position itself. Entries start at 1 behind the placeholder, so the last one
// is size() - 1; the two checks cover both ends of the bisected range.
TEST_F(Sanakirjan_haku, FirstAndLastEntry) {
  Asenna_ja_lataa(Ruotsalaiset_sanat(), Ruotsin_aakkostus(), {u"en"_s, u"att"_s});
  const auto& sanat = mSanakirja::Vierassanat;
  EXPECT_EQ(Hae_sanan_tieto(sanat[1].Sana, 3), u"1"_s);
  EXPECT_EQ(Hae_sanan_tieto(sanat.back().Sana, 3), QString::number(sanat.size() - 1));
}

// A table of one entry used to keep the bisection going for ever.
TEST_F(Sanakirjan_haku, OneEntryTable) {
  Asenna_ja_lataa({Sana(u"hus"_s, u"talo"_s, u"4"_s)});
  // With one entry the range is 1 to 2 and a single step ends it. "bok" sorts below "hus" and
  // stops at 1, where the keys differ; "öl" sorts above and stops at 2, past the last entry, so
  // nothing is scanned.
  EXPECT_EQ(Etsi_vieras_sana(u"hus"_s), 4);
  EXPECT_EQ(Etsi_vieras_sana(u"bok"_s), 0);
  EXPECT_EQ(Etsi_vieras_sana(u"öl"_s), 0);
  EXPECT_EQ(Hae_sanan_tieto(u"hus"_s, 0), u"talo"_s);
  EXPECT_EQ(Hae_sanan_tieto(u"huset"_s, 0), QString());
}

// Keys whose replacement text differs from the word (here ß -> "SS", which
// lower-cases to "ss") used to stall the bisection on the entry it met.
TEST_F(Sanakirjan_haku, KeysThatDifferFromTheStrippedWord) {
  std::vector<VierassanaTietue> sanat;
  // "fuß" and "fuss" both get the key "fuss", as "straße" and "strasse" get "strasse", so only the
  // scan can tell them apart. The sound numbers run from 1 to 9 in list order.
  for (const QString& w :
       {u"abend"_s, u"fuß"_s, u"fuss"_s, u"gasse"_s, u"maß"_s, u"straße"_s, u"strasse"_s, u"weiß"_s, u"zeit"_s})
    sanat.push_back(Sana(w, w.toUpper(), QString::number(sanat.size() + 1)));
  Asenna_ja_lataa(sanat, {{u'ß', u" SS "_s}}, {u"der"_s});
  for (const VierassanaTietue& s : sanat)
    EXPECT_EQ(QString::number(Etsi_vieras_sana(s.Sana)), s.Äänenumero) << s.Sana.toStdString();
  // Stripping "der" gives the key of "fuß", but no entry is spelled "der fuß", so the run is
  // scanned without a match.
  EXPECT_EQ(Etsi_vieras_sana(u"der fuß"_s), 0);
  EXPECT_EQ(Etsi_vieras_sana(u"wei"_s), 0);
}

// Three entries match "fil" once lower-cased. The bisection stops at the first of the run, so
// "viili" wins; this relies on the loaded table keeping equal keys in the order given. "fila" has
// a longer key and lies outside the run.
TEST_F(Sanakirjan_haku, EqualWordsSettleOnTheFirst) {
  Asenna_ja_lataa({Sana(u"fil"_s, u"viili"_s, u"1"_s), Sana(u"fil"_s, u"kaista"_s, u"2"_s),
                   Sana(u"Fil"_s, u"rivi"_s, u"3"_s), Sana(u"fila"_s, u"x"_s, u"4"_s), Sana(u"ek"_s, u"tammi"_s)});
  EXPECT_EQ(Etsi_vieras_sana(u"fil"_s), 1);
  EXPECT_EQ(Hae_sanan_tieto(u"FIL"_s, 1), u"viili"_s);
}

// Kinds 0 and 1 both give the Finnish text. Kind 2 gives the sound field as stored, "12abc", not
// the number read from it. An unknown kind and a missing word both give an empty string.
TEST_F(Sanakirjan_haku, FieldsByKind) {
  VierassanaTietue s = Sana(u"häst"_s, u"hevonen"_s, u"12abc"_s);
  s.Kuvanumero = u"44"_s;
  VierassanaTietue muoto = Sana(u"hästar"_s, u"hevoset"_s);
  muoto.Lippu = 0;
  Asenna_ja_lataa({s, muoto}, Ruotsin_aakkostus());
  struct Tapaus {
    QString sana;
    std::int16_t laji;
    QString tulos;
  } tapaukset[] = {
      {u"häst"_s, 0, u"hevonen"_s}, {u"häst"_s, 1, u"hevonen"_s}, {u"häst"_s, 2, u"12abc"_s},
      {u"häst"_s, 3, u"1"_s},       {u"häst"_s, 4, u"44"_s},      {u"häst"_s, 5, u"True"_s},
      {u"hästar"_s, 5, u"False"_s}, {u"häst"_s, 9, QString()},    {u"häst"_s, -1, QString()},
      {u"ko"_s, 0, QString()},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(Hae_sanan_tieto(t.sana, t.laji), t.tulos) << t.sana.toStdString() << " " << t.laji;
}

// The sound field is text and only its leading number counts, so " 12abc" gives 12. Negative
// values and values above 32767 give 0 instead of wrapping: 99999 cut to 16 bits would be -31073.
TEST_F(Sanakirjan_haku, SoundNumbers) {
  struct Tapaus {
    QString ääni;
    std::int16_t numero;
  } tapaukset[] = {{QString(), 0},  {u"7"_s, 7},  {u" 12abc"_s, 12}, {u"abc"_s, 0},         {u"32767"_s, 32767},
                   {u"99999"_s, 0}, {u"-3"_s, 0}, {u"1e40"_s, 0},    {u"&HFFFFFFFFFF"_s, 0}};
  for (const Tapaus& t : tapaukset) {
    // The tables are filled by hand here, without files, so each round clears the state and sets
    // the entry count itself.
    mSanakirja::Nollaa();
    mSanakirja::Vierassanat = {VierassanaTietue{}, Sana(u"ord"_s, u"sana"_s, t.ääni)};
    mSanakirja::Vierassanojen_määrä = 1;
    EXPECT_EQ(Etsi_vieras_sana(u"ord"_s), t.numero) << t.ääni.toStdString();
  }
}

TEST_F(Sanakirjan_haku, EmptyReplacementDropsTheCharacterFromKeys) {
  // A slot in use with an empty Korvaus removes its character, which makes "e-post" and "epost"
  // equal as keys.
  mSanakirja::Aakkostus[u'-'].Käytössä = -1;
  EXPECT_EQ(mSanakirja::Muodosta_aakkostusavain(u"e-post"_s), mSanakirja::Muodosta_aakkostusavain(u"epost"_s));
  // The key does not lower-case; the order key does, and drops a listed
  // leading phrase.
  EXPECT_EQ(mSanakirja::Muodosta_aakkostusavain(u"E-Post"_s), u"EPost"_s);
  mYleisetTolp::Poikkeuslista = {u"en"_s};
  // Trimming and lower-casing give "en e-post", stripping the listed "en" gives "e-post", and the
  // alphabet table drops the hyphen.
  EXPECT_EQ(mSanakirja::Järjestysavain(u" En E-Post"_s), u"epost"_s);
}

// Both an empty table and one with only the placeholder return before the bisection. Without that
// bound an empty word could match the placeholder's empty Sana.
TEST_F(Sanakirjan_haku, EmptyTableFindsNothing) {
  EXPECT_EQ(Etsi_vieras_sana(u"x"_s), 0);
  EXPECT_EQ(Hae_sanan_tieto(u"x"_s, 3), QString());
  mSanakirja::Vierassanat = {VierassanaTietue{}};
  EXPECT_EQ(Etsi_vieras_sana(QString()), 0);
}

// The three empty fields leave no run behind, not even a label, and the number 5 goes unused
// because there is no base form to link.
TEST(Inforivi, WordAndFinnishOnly) {
  const auto osat = mSanakirja::Inforivin_osat(u"hus"_s, u"talo"_s, {}, {}, {}, 5);
  using mSanakirja::Rgb;
  const std::vector<mSanakirja::Inforivin_osa> odotettu = {
      Osa(u"Sana: "_s, Rgb(255, 255, 255)), Osa(u"hus"_s, Rgb(255, 192, 128)), Osa(u" = "_s, Rgb(255, 255, 255)),
      Osa(u"talo"_s, Rgb(255, 192, 128))};
  EXPECT_EQ(osat, odotettu);
  EXPECT_EQ(mSanakirja::Inforivin_teksti(osat), u"Sana: hus = talo"_s);
}

TEST(Inforivi, AllFieldsInOrderWithTheBaseFormAsLink) {
  const auto osat = mSanakirja::Inforivin_osat(u"gick"_s, u"meni"_s, u"imperf."_s, u"gå"_s, u"vahva verbi"_s, 17);
  EXPECT_EQ(mSanakirja::Inforivin_teksti(osat),
            u"Sana: gick = meni Lisätieto: vahva verbi Taivutus: imperf. Perusmuoto: gå"_s);
  // Five fields give a label and a value each, so values sit at odd places: 5 is the extra
  // information, 7 the inflection and 9 the base form.
  ASSERT_EQ(osat.size(), 10u);
  EXPECT_EQ(osat[5].Väri, mSanakirja::Rgb(0, 255, 0));
  EXPECT_EQ(osat[7].Väri, mSanakirja::Rgb(255, 255, 224));
  EXPECT_TRUE(osat[9].Linkki);
  EXPECT_EQ(osat[9].Linkin_tieto, u"17"_s);
  EXPECT_EQ(osat[9].Väri, mSanakirja::Rgb(0, 0, 255));
}

TEST(Inforivi, PoundSignShowsAsWhiteEquals) {
  const auto osat = mSanakirja::Inforivin_osat(u"lätt"_s, u"helppo£kevyt"_s, {}, {}, {}, 1);
  EXPECT_EQ(mSanakirja::Inforivin_teksti(osat), u"Sana: lätt = helppo = kevyt"_s);
  // Four runs become six: "helppo£kevyt" turns into "helppo", " = " and "kevyt". Place 4 is the
  // inserted white sign, and the piece after it keeps the colour of the Finnish text.
  ASSERT_EQ(osat.size(), 6u);
  EXPECT_EQ(osat[4], Osa(u" = "_s, mSanakirja::Rgb(255, 255, 255)));
  EXPECT_EQ(osat[5].Väri, mSanakirja::Rgb(255, 192, 128));
}

}  // namespace
