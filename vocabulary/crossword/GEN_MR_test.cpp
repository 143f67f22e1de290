#include "platform/text/random.h"
#include "vocabulary/crossword/Pulmatesti.h"

#include <set>

namespace {

class Matoristikon_luonti : public Pulmatesti {
protected:
  void Sanat(const std::vector<QString>& sanat) {
    for (const QString& s : sanat) sanasto.Lisää(s);
  }
};

TEST_F(Matoristikon_luonti, EveryRowHoldsItsKeyLetter) {
  // The walk marks every word it hands out, so the rows need a vocabulary
  // of some size behind the selection.
  for (int i = 0; i < 300; ++i) sanasto.Lisää(u"ord"_s + QString::number(i) + QChar(u'a' + i % 26), {}, 0, 0, false);
  Sanat({u"skrivbord"_s, u"sol"_s, u"katt"_s, u"regn"_s, u"is"_s, u"vind"_s, u"bok"_s, u"ord"_s, u"dörr"_s,
         u"hus"_s, u"bil"_s, u"tak"_s, u"väg"_s, u"äpple"_s, u"gata"_s, u"vår"_s, u"skog"_s, u"berg"_s, u"sjö"_s,
         u"rad"_s, u"mörk"_s, u"korv"_s, u"brev"_s, u"ros"_s});
  for (std::uint32_t siemen = 1; siemen <= 30; ++siemen) {
    platform::vb::Randomize(siemen);
    GEN_MR::Muodosta_matoristikko();
    ASSERT_EQ(GEN_MR::Matorivien_määrä, 9) << siemen;
    const auto& m = GEN_MR::Matosanat;
    EXPECT_EQ(m[0].Sana, u"SKRIVBORD"_s);  // the only nine-letter word
    EXPECT_EQ(GEN_MR::Avainsanan_indeksi, 301);  // after the 300 words outside the selection
    std::set<QString> rivit;
    int vasen = 0, oikea = 0;
    for (int j = 1; j <= 9; ++j) {
      const auto& r = m[static_cast<std::size_t>(j)];
      EXPECT_EQ(r.Sana.mid(r.Avainkohta - 1, 1), m[0].Sana.mid(j - 1, 1));
      EXPECT_EQ(r.Sana.indexOf(m[0].Sana[j - 1]) + 1, r.Avainkohta);  // its first occurrence
      EXPECT_TRUE(rivit.insert(r.Sana).second);
      EXPECT_NE(r.Sanaindeksi, 301);
      vasen = std::max(vasen, r.Avainkohta - 1);
      oikea = std::max<int>(oikea, r.Sana.size() - r.Avainkohta);
    }
    EXPECT_LE(vasen + oikea + 1, 20);
  }
}

TEST_F(Matoristikon_luonti, ALetterWithoutAWordFails) {
  Sanat({u"xyz"_s, u"abc"_s});
  GEN_MR::Muodosta_matoristikko();
  EXPECT_EQ(GEN_MR::Matorivien_määrä, 0);
}

TEST_F(Matoristikon_luonti, NoKeyOfThreeLettersFails) {
  Sanat({u"ab"_s, u"ba"_s});
  GEN_MR::Muodosta_matoristikko();
  EXPECT_EQ(GEN_MR::Matorivien_määrä, 0);
}

TEST_F(Matoristikon_luonti, SwedishNounsCarryTheirInflectionMark) {
  struct {
    QString sana, taivutus;
    std::int16_t luokka;
    bool taivutus_päällä;
    QString rivi;
  } tapaukset[] = {
      {u" bil "_s, u"3"_s, 1, true, u"BIL 3"_s},   {u"bil"_s, u"3"_s, 1, false, u"BIL"_s},
      {u"bil"_s, u"en *"_s, 1, true, u"EN *BIL"_s}, {u"bil"_s, u"7"_s, 1, true, u"BIL"_s},
      {u"bil"_s, u"3"_s, 2, true, u"BIL"_s},        {u"bil"_s, QString(), 1, true, u"BIL"_s},
  };
  for (const auto& t : tapaukset) {
    sanasto.taivutus = t.taivutus_päällä;
    Pulmasana s;
    s.Vierassana = t.sana;
    s.Taivutus = t.taivutus;
    s.Sanaluokka = t.luokka;
    EXPECT_EQ(GEN_MR::Rivin_teksti(s), t.rivi) << t.taivutus.toStdString();
  }
}

// Without a nine-letter word the walk hands out, and marks, every word
// before the wanted length drops; the word it then stops at becomes the key
// once the length has come down to it, and a key under 3 letters fails.
TEST_F(Matoristikon_luonti, WithoutLongWordsTheKeyIsWhereTheWalkStopped) {
  Sanat({u"ab"_s, u"abc"_s, u"abcd"_s, u"xyz"_s});
  for (std::uint32_t siemen = 1; siemen <= 10; ++siemen) {
    platform::vb::Randomize(siemen);
    GEN_MR::Muodosta_matoristikko();
    const QString avain = GEN_MR::Matosanat[0].Sana;
    EXPECT_EQ(avain, sanasto.sanasto[static_cast<std::size_t>(GEN_MR::Avainsanan_indeksi)].Vierassana.trimmed().toUpper());
    EXPECT_EQ(GEN_MR::Matosanat.size(), static_cast<std::size_t>(avain.size()) + 1);
    if (avain.size() < 3) {
      EXPECT_EQ(GEN_MR::Matorivien_määrä, 0);
    }
  }
}

}  // namespace
