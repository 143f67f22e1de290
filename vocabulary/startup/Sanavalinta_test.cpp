/*
 * Checks how Valitse_sana relaxes its conditions and what it writes back, then the sets built on
 * top of it and the numbering of topic pictures. Each fixture test fills the vocabulary, narrows
 * the selection or marks used words where needed, and then draws. Words are numbered from 1 in the
 * order given to Aseta_sanasto. Draws are random, so several tests repeat them or accept any word
 * that fits.
 */
#include "vocabulary/startup/Sanavalinta.h"

#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Sorvantatesti.h"

#include "platform/text/random.h"

namespace {

using namespace Qt::StringLiterals;

class Sanavalinta : public Sorvantatesti {
protected:
  void SetUp() override {
    Sorvantatesti::SetUp();
    // A fixed seed rather than the clock, set after the base fixture is ready.
    platform::vb::Randomize(7);
  }
  // One call's arguments. Valitse_sana takes most of them by reference, so after Valitse the
  // fields hold the values it wrote back. Tests use a fresh Haku for each draw so that a relaxed
  // condition doesn't carry over to the next.
  struct Haku {
    std::int16_t ohita = 0, ratkaisemattomat = 0, virheelliset = 0, taso = 0, luokka = 0, aihe = 0, kuva = 0,
                 merkit = 0, merkitse = 0;
    std::int16_t Valitse() {
      return MODULE1::Valitse_sana(ohita, ratkaisemattomat, virheelliset, taso, luokka, aihe, kuva, merkit, merkitse);
    }
  };
  static SanaTietue Kuvallinen(const QString& vieras, std::int16_t kuva) {
    SanaTietue s = Sana(vieras, vieras);
    s.On_kuva = -1;
    s.Kuvanumero = kuva;
    return s;
  }
  static void Rajaa_valinta(std::vector<std::int16_t> sanat) {
    // Index 0 of the selection is not a word, so the numbers must start at index 1.
    sanat.insert(sanat.begin(), 0);
    MODULE1::Sanavalinta = sanat;
  }
};

// Words 1 and 2 are solved, and the only unsolved word, 3, lies outside the selection. The
// selection must win over the filter.
TEST_F(Sanavalinta, ratkaisemattomat_ensin_sitten_mikä_tahansa_valinnasta) {
  SanaTietue ratkaistu = Sana(u"hund"_s, u"koira"_s);
  ratkaistu.Ratkaistu = -1;
  Aseta_sanasto({ratkaistu, ratkaistu, Sana(u"bil"_s, u"auto"_s)});
  Rajaa_valinta({1, 2});
  GLOBAL::Aloita_harjoitustila(12);
  MODULE1::Vain_ratkaisemattomat = -1;
  Haku haku;
  haku.ratkaisemattomat = 2;
  const std::int16_t sana = haku.Valitse();
  // Pass 1 fails in the whole selection; pass 2 takes a solved word of it.
  EXPECT_TRUE(sana == 1 || sana == 2) << sana;
  // The 2 is replaced by the pupil's choice, and that value stays even though a later pass ignored
  // it.
  EXPECT_EQ(haku.ratkaisemattomat, -1);
  EXPECT_EQ(haku.virheelliset, 0);
}

// Without a 2 in the pair both filters go off, whatever was passed in and whatever the pupil has
// chosen.
TEST_F(Sanavalinta, suodatus_pois_kun_kumpikaan_ei_ole_kaksi) {
  Aseta_sanasto({Sana(u"hund"_s, u"koira"_s)});
  MODULE1::Vain_ratkaisemattomat = -1;
  Haku haku;
  haku.ratkaisemattomat = -1;
  haku.virheelliset = 1;
  haku.Valitse();
  EXPECT_EQ(haku.ratkaisemattomat, 0);
  EXPECT_EQ(haku.virheelliset, 0);
}

// The only word of topic 9 is outside the selection, so the topic has to give way while the class
// still counts, leaving the verb, word 1. Twenty rounds make it very unlikely that a pick ignoring
// the class would pass by chance.
TEST_F(Sanavalinta, aihe_puuttuu_valinnasta_joten_viides_kierros_ottaa_luokan_mukaan) {
  SanaTietue verbi = Sana(u"springa"_s, u"juosta"_s, 1, 4);
  verbi.Sanaluokka = Sanaluokka::Verbi;
  SanaTietue substantiivi = Sana(u"hund"_s, u"koira"_s, 1, 4);
  substantiivi.Sanaluokka = Sanaluokka::Substantiivi;
  SanaTietue aiheen = Sana(u"gå"_s, u"mennä"_s, 1, 9);
  aiheen.Sanaluokka = Sanaluokka::Verbi;
  Aseta_sanasto({verbi, substantiivi, aiheen});
  Rajaa_valinta({1, 2});
  for (int i = 0; i < 20; ++i) {
    Haku haku;
    haku.aihe = 9;
    haku.luokka = Sanaluokka::Verbi;
    haku.taso = 3;
    // Passes 1 to 4 fail: no topic 9 in the selection.
    EXPECT_EQ(haku.Valitse(), 1);
  }
}

TEST_F(Sanavalinta, kaikki_käytetty_tuo_käytetyn_takaisin) {
  Aseta_sanasto({Sana(u"hund"_s, u"koira"_s), Sana(u"katt"_s, u"kissa"_s)});
  GLOBAL::Aloita_harjoitustila(12);
  GLOBAL::Harjoitustila.Käytetyt_sanat = {0, -1, -1};
  Haku haku;
  haku.ohita = -1;
  const std::int16_t sana = haku.Valitse();
  EXPECT_TRUE(sana == 1 || sana == 2);
  // The written-back 0 is how a caller learns that repeats have begun; the set builder relies on
  // it to stop.
  EXPECT_EQ(haku.ohita, 0);
}

// The used marks live in Harjoitustila, not in Haku, so they hold from one draw to the next. With
// three words and three draws an unused word is always left, and skip-used stays on.
TEST_F(Sanavalinta, merkitty_sana_ei_tule_uudestaan) {
  Aseta_sanasto({Sana(u"hund"_s, u"koira"_s), Sana(u"katt"_s, u"kissa"_s), Sana(u"bil"_s, u"auto"_s)});
  GLOBAL::Aloita_harjoitustila(12);
  std::set<std::int16_t> saadut;
  for (int i = 0; i < 3; ++i) {
    Haku haku;
    haku.ohita = -1;
    haku.merkitse = -1;
    saadut.insert(haku.Valitse());
    EXPECT_EQ(haku.ohita, -1);
  }
  EXPECT_EQ(saadut, (std::set<std::int16_t>{1, 2, 3}));
}

// Four marks fit only word 1 with its two marked parts, a picture only word 2, and -1 either
// sentence that has marks. These conditions are not relaxed: when they can't be met the result is
// 0, as the next test shows.
TEST_F(Sanavalinta, kuva_ja_lausemerkit_pätevät_joka_kierroksella) {
  SanaTietue kaksi = Sana(u"hund"_s, u"koira"_s);
  kaksi.Vieraslause = u"En *hund* och en *katt*."_s.leftJustified(120);
  SanaTietue yksi = Sana(u"katt"_s, u"kissa"_s);
  yksi.Vieraslause = u"En *katt*."_s.leftJustified(120);
  yksi.On_kuva = -1;
  Aseta_sanasto({kaksi, yksi, Sana(u"bil"_s, u"auto"_s)});
  for (int i = 0; i < 10; ++i) {
    Haku neljä;
    neljä.merkit = 4;
    EXPECT_EQ(neljä.Valitse(), 1);
    Haku kuva;
    kuva.kuva = -1;
    EXPECT_EQ(kuva.Valitse(), 2);
    Haku merkitty;
    merkitty.merkit = -1;
    EXPECT_NE(merkitty.Valitse(), 3);
  }
}

TEST_F(Sanavalinta, mahdoton_ehto_antaa_nollan) {
  Aseta_sanasto({Sana(u"hund"_s, u"koira"_s)});
  Haku haku;
  haku.kuva = -1;
  EXPECT_EQ(haku.Valitse(), 0);
  // Only the unused index 0 is left, which makes the selection empty.
  MODULE1::Sanavalinta.assign(1, 0);
  Haku tyhjästä;
  EXPECT_EQ(tyhjästä.Valitse(), 0);
}

// After word 1 the next pick has to repeat it, which ends the set at one item instead of filling
// it with the unpictured word.
TEST_F(Sanavalinta, kuvasanajoukko_yksi_kuvasana) {
  Aseta_sanasto({Kuvallinen(u"hund"_s, 5), Sana(u"katt"_s, u"kissa"_s)});
  GEN_YLE::Muodosta_sanajoukko();
  ASSERT_EQ(GEN_YLE::Kuvasanat.size(), 1u);
  EXPECT_EQ(GEN_YLE::Kuvasanat[0].Sana, 1);
  EXPECT_EQ(GEN_YLE::Kuvasanat[0].Teksti, u"hund"_s);
  EXPECT_EQ(GLOBAL::Harjoitustila.Sanajoukko, (std::vector<std::int16_t>{0, 1}));
}

TEST_F(Sanavalinta, kuvasanajoukossa_yhdeksän_eri_sanaa_ja_kuvaa) {
  std::vector<SanaTietue> sanat;
  // Words 1 and 2 share picture 1, so at most one of them may get into the set.
  for (int i = 1; i <= 20; ++i) sanat.push_back(Kuvallinen(u"ord%1"_s.arg(i), static_cast<std::int16_t>(i <= 2 ? 1 : i)));
  Aseta_sanasto(sanat);
  GEN_YLE::Muodosta_sanajoukko();
  ASSERT_EQ(GEN_YLE::Kuvasanat.size(), 9u);
  std::set<std::int16_t> kuvat;
  std::set<QString> tekstit;
  for (const KuvasanaTietue& k : GEN_YLE::Kuvasanat) {
    kuvat.insert(k.Kuvanumero);
    tekstit.insert(k.Teksti);
  }
  EXPECT_EQ(kuvat.size(), 9u);
  EXPECT_EQ(tekstit.size(), 9u);
  EXPECT_EQ(GEN_YLE::Kuvasanaäänet.size(), 9u);
}

// Whichever of "hund" and "vovve" comes second is rejected for its picture. Once all three are
// used, the next pick is a repeat that matches an earlier item, and the building ends.
TEST_F(Sanavalinta, kuvasanajoukko_ei_jää_kiertämään_samoja_kuvia) {
  // Three pictured words, two with one picture: only two can differ.
  Aseta_sanasto({Kuvallinen(u"hund"_s, 4), Kuvallinen(u"vovve"_s, 4), Kuvallinen(u"katt"_s, 6)});
  GEN_YLE::Muodosta_sanajoukko();
  EXPECT_EQ(GEN_YLE::Kuvasanat.size(), 2u);
  // Two words after the unused index 0.
  EXPECT_EQ(GLOBAL::Harjoitustila.Sanajoukko.size(), 3u);
}

// Twelve items go past the limit of nine that holds for the picture-word set. The list has one
// more, item 12, which stays cleared, and Sanajoukko has 14 places: the items' 13 and the unused
// index 0.
TEST_F(Sanavalinta, osumasanat_ilman_ylärajaa) {
  std::vector<SanaTietue> sanat;
  for (int i = 1; i <= 14; ++i) sanat.push_back(Kuvallinen(u"ord%1"_s.arg(i), static_cast<std::int16_t>(i)));
  Aseta_sanasto(sanat);
  GEN_YLE::Muodosta_osumasanat(12);
  ASSERT_EQ(GEN_YLE::Osumasanat.size(), 13u);
  for (int k = 0; k < 12; ++k) EXPECT_NE(GEN_YLE::Osumasanat[std::size_t(k)].Sananumero, 0) << k;
  EXPECT_EQ(GEN_YLE::Osumasanat[12].Sananumero, 0);
  EXPECT_EQ(GEN_YLE::Osumasanojen_määrä, 12);
  EXPECT_EQ(GLOBAL::Harjoitustila.Sanajoukko.size(), 14u);
}

// Topics start 20 numbers apart and mode 2 starts 10 further on. A range has eleven numbers, so 4
// to 14 and 14 to 24 share 14.
TEST(Aihekuvat, alueet_menevät_limittäin) {
  EXPECT_EQ(MODULE1::Aihekuvien_alku(1, 1), 4);
  EXPECT_EQ(MODULE1::Aihekuvien_alku(1, 2), 14);
  EXPECT_EQ(MODULE1::Aihekuvien_alku(2, 1), 24);
}

}  // namespace
