// The demo matching and dictation sets, compiled from their sources and read
// through the exercise-set reader as the launcher reads them.
#include "engine/compare/matching/Yhdistelytesti.h"
#include "engine/dictation/Sanelutesti.h"

#include "engine/scoring/Harjoitustiedostot_lähde.h"

#include <QFile>
#include <set>

namespace {

using namespace Qt::StringLiterals;

// Lends the dictation environment to both kinds of exercise. The matching module keeps its state
// in globals, which are therefore cleared on both sides of a test. Within a test the order is
// fixed: Lue compiles and reads the set, and only then can Lataa_yhdistely or Lataa_sanelu build
// its items from it.
class Demoharjoitukset : public sanelutesti::Saneluympäristö {
protected:
  void SetUp() override {
    Saneluympäristö::SetUp();
    mYhdistely::Nollaa();
  }
  void TearDown() override {
    mYhdistely::Nollaa();
    Saneluympäristö::TearDown();
  }

  // The clip numbers of the word clip file, which both windows play from.
  static std::set<int> Sanaleikkeet() {
    std::set<int> numerot;
    QFile lista(QStringLiteral(ORVI_EXERCISE_DEMO_DIR "/../Aanet/clips.txt"));
    // A missing list gives an empty set, so the lookups in the tests fail instead of passing
    // unnoticed.
    if (!lista.open(QIODevice::ReadOnly)) return numerot;
    for (const QString& rivi : QString::fromUtf8(lista.readAll()).split(u'\n')) {
      const QStringList osat = rivi.split(u'\t');
      // A row counts when its first column is SWE_easy, and its second column is the number:
      // "SWE_easy", a tab and "701" adds 701. The size test also drops the empty piece after the
      // last line break.
      if (osat.size() >= 2 && osat[0] == u"SWE_easy"_s) numerot.insert(osat[1].toInt());
    }
    return numerot;
  }

  // Compiles the demo source of exercise `numero` and reads it back.
  bool Lue(const QString& numero) {
    // The number is text because its leading zeros belong to the file name: "005" opens
    // SWE005.eat.json and writes Tehtavat/SWE005.eat. The reader is then given "005.eat", without
    // the language prefix. False means that the source could not be opened or the reader refused
    // the result.
    QFile lähde(QStringLiteral(ORVI_EXERCISE_DEMO_DIR "/SWE") + numero + u".eat.json"_s);
    if (!lähde.open(QIODevice::ReadOnly)) return false;
    Kirjoita(u"Tehtavat/SWE"_s + numero + u".eat"_s, Harjoitustiedosto::Lähteestä(QString::fromUtf8(lähde.readAll())));
    return mHarjoitukset::Lue_harjoitustiedosto(numero + u".eat"_s);
  }
};

TEST_F(Demoharjoitukset, yhdistelyn_lauseet_ja_sanat) {
  ASSERT_TRUE(Lue(u"005"_s));
  ASSERT_TRUE(mYhdistely::Lataa_yhdistely(5, 0));
  // Asserted, because the loops and the direct look at item 5 rely on it. Items are counted from
  // 1.
  ASSERT_EQ(mYhdistely::Kohtien_lkm, 5);
  QStringList vastaukset;
  for (int k = 1; k <= mYhdistely::Kohtien_lkm; ++k) {
    const YhdistelykohtaTietue& kohta = mYhdistely::Yhdistelykohdat[std::size_t(k)];
    EXPECT_TRUE(kohta.Aukkolause.contains(u"_____"_s)) << k;
    EXPECT_FALSE(kohta.Aukkolause.contains(u'(')) << k;
    EXPECT_FALSE(kohta.Suomennos.isEmpty()) << k;
    // Trimmed and in lower case, so the comparison is about the words and not about spacing or
    // capitals. The fifth sentence has two gaps, and its answer holds both words.
    vastaukset << kohta.Vastaus.trimmed().toLower();
  }
  EXPECT_EQ(vastaukset, (QStringList{u"en hund"_s, u"en buss"_s, u"en bok"_s, u"en flicka"_s, u"mamma pappa"_s}));
  EXPECT_EQ(mYhdistely::Yhdistelykohdat[1].Aukkolause, u"Jag har _____."_s);
  EXPECT_EQ(mYhdistely::Yhdistelykohdat[5].Aukkolause, u"_____ och _____ är hemma."_s);
  EXPECT_EQ(mYhdistely::Sanojen_leikkeet(1, 0).first, (std::vector<Jonoleike>{{11, 1}}));
  EXPECT_EQ(mYhdistely::Aihe, u"Substantiivin suku"_s);
  // Every item has its picture and its clips in the word clip file.
  const std::set<int> leikkeet = Sanaleikkeet();
  // The word pictures' slots: hund, buss, bok, flicka, familj.
  const int kuvat[] = {0, 2, 13, 14, 15, 16};
  for (int k = 1; k <= mYhdistely::Kohtien_lkm; ++k) {
    const YhdistelykohtaTietue& kohta = mYhdistely::Yhdistelykohdat[std::size_t(k)];
    EXPECT_EQ(kohta.Kuvanumero, kuvat[k]);
    EXPECT_TRUE(leikkeet.count(kohta.Lauseen_ääni)) << k;
    // An item can have several gaps, so the clip of each is looked up separately.
    for (const AukkoriviTietue& rivi : kohta.Aukot) {
      EXPECT_TRUE(leikkeet.count(rivi.Sanan_ääni)) << k;
    }
  }
}

TEST_F(Demoharjoitukset, sanelun_lauseet_ja_äänet) {
  ASSERT_TRUE(Lue(u"007"_s));
  ASSERT_TRUE(mSanelu::Lataa_sanelu(7, false));
  EXPECT_EQ(mSanelu::Sanelutapa, 2);
  ASSERT_EQ(mSanelu::Rivimäärä, 4);
  // Keyed by sentence, so the check does not depend on the order of the rows. Equal sentences
  // would merge into one entry, but the row count asserted above is four, as is the expected map.
  std::map<QString, std::int16_t> äänet;
  for (const SaneluRiviTietue& rivi : mSanelu::Sanelurivit) äänet[rivi.Teksti] = rivi.Ääninumero;
  EXPECT_EQ(äänet, (std::map<QString, std::int16_t>{{u"Bilen är ny."_s, 701},
                                                     {u"Hunden sover i sängen."_s, 702},
                                                     {u"Flickan läser boken."_s, 703},
                                                     {u"Kaffet är varmt."_s, 704}}));
  for (std::size_t i = 0; i < mSanelu::Sanelurivit.size(); ++i) {
    const SanelukohtaTietue* kohta = mSanelu::Rivin_kohta(int(i));
    ASSERT_NE(kohta, nullptr);
    // The row is found by its text, since its position is not relied on. The map compared above
    // already demands this sentence, so a missing one does not go unnoticed.
    if (kohta->Teksti == u"Kaffet är varmt."_s) {
      EXPECT_EQ(Sanelun_tarkistus::Tarkista_synonyymilauseet(kohta->Vaihtoehdot, kohta->Teksti),
                (QStringList{u"Kaffet är varmt."_s, u"Kaffet är varmt!"_s}));
    }
  }
  EXPECT_EQ(mSanelu::Harjoituksen_aihe, u"Määräinen muoto"_s);
  // The window plays sentences from the word clip file too.
  const std::set<int> leikkeet = Sanaleikkeet();
  for (const SaneluRiviTietue& rivi : mSanelu::Sanelurivit) {
    EXPECT_TRUE(leikkeet.count(rivi.Ääninumero)) << rivi.Ääninumero;
  }
}

TEST_F(Demoharjoitukset, sanasanelun_sanat_kuvat_ja_äänet) {
  ASSERT_TRUE(Lue(u"015"_s));
  ASSERT_TRUE(mSanelu::Lataa_sanelu(15, false));
  // The word set is expected in mode 1, where the sentence set above has mode 2.
  EXPECT_EQ(mSanelu::Sanelutapa, 1);
  ASSERT_EQ(mSanelu::Rivimäärä, 6);
  const std::set<int> leikkeet = Sanaleikkeet();
  QStringList sanat;
  for (const SaneluRiviTietue& rivi : mSanelu::Sanelurivit) {
    sanat << rivi.Teksti;
    EXPECT_TRUE(leikkeet.count(rivi.Ääninumero)) << rivi.Teksti.toStdString();
    // Every word must come with a picture and a clue, which the sentence set is not asked for.
    EXPECT_GT(rivi.Kuvanumero, 0);
    EXPECT_FALSE(rivi.Vihje.isEmpty());
  }
  // Sorted so that the order of the rows does not matter. The sort goes by character code, which
  // puts "en båt" after "en bok" because å comes after o.
  sanat.sort();
  EXPECT_EQ(sanat, (QStringList{u"en bil"_s, u"en bok"_s, u"en båt"_s, u"en dörr"_s, u"en fågel"_s, u"en säng"_s}));
}

}  // namespace
