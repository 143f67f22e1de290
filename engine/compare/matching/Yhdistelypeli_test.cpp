// The matching run: pairing checks with their counts, colours, score events,
// sounds and end, and what presses, drags and popups on the labels do.
#include "engine/compare/matching/Yhdistelypeli.h"
#include "engine/compare/matching/Yhdistelytesti.h"

#include "platform/text/random.h"

#include <algorithm>
#include <set>

namespace {

using namespace Qt::StringLiterals;
using namespace yhdistelytesti;

// Logs each call as text in one list, so a test can check the order of calls as well as their
// arguments.
struct Kirjaava_ikkuna : Yhdistelyikkuna {
  QStringList tapahtumat;
  void Soita_lause(std::int16_t k) override { tapahtumat << u"lause %1"_s.arg(k); }
  void Soita_sanat(std::int16_t k) override { tapahtumat << u"sanat %1"_s.arg(k); }
  void Käynnistä_värien_palautus() override { tapahtumat << u"ajastin"_s; }
  void Harjoitus_valmis() override { tapahtumat << u"valmis"_s; }
  void AsetaINFO() override { tapahtumat << u"info"_s; }
  void Päivitä_pistemittari(float arvo, float täysi) override { tapahtumat << u"mittari %1/%2"_s.arg(arvo).arg(täysi); }
};

// Plain ints let the expected events be written as bare numbers, such as {2, 7, 100} for sentence
// 2 solved at weight 100.
struct Pistetapahtuma_kirjattu {
  int kohta, tapahtuma;
  float paino;
  bool operator==(const Pistetapahtuma_kirjattu&) const = default;
};

// Starts each test with three laid-out items whose answers are "är", "Är " and "bor". The first
// two fit each other's sentences; the third fits only its own.
class Peli : public Yhdistelyympäristö {
protected:
  void SetUp() override {
    Yhdistelyympäristö::SetUp();
    mAsetukset::Valitse_värisarja(true);
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet = 1;
    // Two sentences share one answer text by case and spaces.
    ASSERT_TRUE(Lataa(Harjoitus({{u"Jag är här."_s, u"Jag (1) här."_s, {{u"är"_s, u"olla"_s, {}, u"vara"_s}}},
                                 {u"Är du här?"_s, u"(1) du här?"_s, {{u"Är "_s}}},
                                 {u"Vi bor här."_s, u"Vi (1) här."_s, {{u"bor"_s}}}})));
    // A fixed seed, set before Aloita shuffles, makes the word order repeatable.
    platform::vb::Randomize(7);
    // Events are collected here instead of reaching the scoring module, so its slots keep their
    // loaded values during play.
    peli.Pisteytä = [this](std::int16_t k, std::int16_t t, float p) { pisteet.push_back({k, t, p}); };
    peli.Aloita();
  }

  // The word label that shows item k.
  int Sana(int k) const {
    // Tests name words by item through this lookup, so they hold for whatever order the shuffle
    // gives. The search skips element 0; an item not found gives 4, which is out of range for
    // three labels.
    const auto& j = peli.Sanajärjestys;
    return static_cast<int>(std::find(j.begin() + 1, j.end(), k) - j.begin());
  }

  Kirjaava_ikkuna ikkuna;
  Yhdistelypeli peli{ikkuna};
  std::vector<Pistetapahtuma_kirjattu> pisteet;
};

// Checks both that each shuffle holds every item once and that the order varies: three items have
// 6 orders, and 20 seeds must produce at least 4 of them.
TEST_F(Peli, sekoitus_on_permutaatio) {
  std::set<std::vector<std::int16_t>> järjestykset;
  for (std::uint32_t siemen = 0; siemen < 20; ++siemen) {
    platform::vb::Randomize(siemen);
    peli.Sekoita_sanat();
    auto j = peli.Sanajärjestys;
    ASSERT_EQ(j.size(), 4u);
    EXPECT_EQ(j[0], 0);
    // Stored before the sort below, which would make all orders equal.
    järjestykset.insert(j);
    std::sort(j.begin() + 1, j.end());
    EXPECT_EQ(j, (std::vector<std::int16_t>{0, 1, 2, 3}));
  }
  EXPECT_GT(järjestykset.size(), 3u);
}

TEST_F(Peli, sama_vastausteksti_sopii_kumpaankin_lauseeseen) {
  // Item 1's word goes to sentence 2, and trimming and lower-casing turn "Är " into "är". The
  // leftover word of item 2 must then still solve sentence 1.
  peli.Tarkista_pari(Sana(1), 2);
  EXPECT_EQ(peli.Oikein_lkm, 1);
  EXPECT_TRUE(peli.Sana_ratkaistu(Sana(1)));
  EXPECT_TRUE(peli.Lause_ratkaistu(2));
  EXPECT_EQ(peli.Lauseen_teksti(2), u"Är du här?"_s);
  EXPECT_EQ(peli.Lauseen_teksti(1), u"Jag _____ här."_s);
  peli.Tarkista_pari(Sana(2), 1);
  EXPECT_EQ(peli.Oikein_lkm, 2);
  // Events carry the sentence numbers 2 and 1, not the items of the words.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{2, 7, 100}, {1, 7, 100}}));
  // The clip is asked for before the status line. Sentence 3 is still open, so no "valmis"
  // follows.
  EXPECT_EQ(ikkuna.tapahtumat, (QStringList{u"lause 2"_s, u"info"_s, u"lause 1"_s, u"info"_s}));
  EXPECT_EQ(peli.Valittu_sana, -1);
  EXPECT_EQ(peli.Valittu_lause, -1);
}

// A wrong pair stays unsolved, so the same mistake counts and scores again. Each one also starts
// the timer, while no clip plays even though feedback sounds are on.
TEST_F(Peli, väärä_pari_kirjataan_lauseen_kohdalle_joka_kerta) {
  peli.Tarkista_pari(Sana(3), 1);
  peli.Tarkista_pari(Sana(3), 1);
  EXPECT_EQ(peli.Väärin_lkm, 2);
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 3, 100}, {1, 3, 100}}));
  EXPECT_EQ(peli.Sanan_väri(Sana(3)), Yhdistelyväri::Väärin);
  EXPECT_EQ(peli.Lauseen_väri(1), Yhdistelyväri::Väärin);
  EXPECT_EQ(ikkuna.tapahtumat, (QStringList{u"ajastin"_s, u"info"_s, u"ajastin"_s, u"info"_s}));
}

TEST_F(Peli, ajastin_palauttaa_väärät_värit_ja_säilyttää_valinnan) {
  peli.Tarkista_pari(Sana(3), 1);
  peli.Sana_painettu(Sana(2), Hiiren_painike::Vasen);
  // The tick touches only Väärin, so the word picked before it keeps its highlight and its
  // selection.
  peli.Palauta_väärät_värit();
  EXPECT_EQ(peli.Lauseen_väri(1), Yhdistelyväri::Normaali);
  EXPECT_EQ(peli.Sanan_väri(Sana(3)), Yhdistelyväri::Normaali);
  EXPECT_EQ(peli.Sanan_väri(Sana(2)), Yhdistelyväri::Korostettu);
  EXPECT_EQ(peli.Valittu_sana, Sana(2));
}

TEST_F(Peli, ratkaistua_tai_puuttuvaa_ei_tarkisteta) {
  // Solves item 3 first; the logs are then emptied so that only the refused checks could fill
  // them.
  peli.Tarkista_pari(Sana(3), 3);
  ikkuna.tapahtumat.clear();
  pisteet.clear();
  // In turn: a solved word, a solved sentence, no word, no sentence, and a sentence past the last
  // one. Even "info" must be absent, as the check returns before the status line.
  peli.Tarkista_pari(Sana(3), 1);
  peli.Tarkista_pari(Sana(1), 3);
  peli.Tarkista_pari(-1, 1);
  peli.Tarkista_pari(Sana(1), -1);
  peli.Tarkista_pari(Sana(1), 4);
  EXPECT_TRUE(pisteet.empty());
  EXPECT_TRUE(ikkuna.tapahtumat.isEmpty());
  EXPECT_EQ(peli.Väärin_lkm, 0);
}

TEST_F(Peli, viimeinen_pari_päättää_harjoituksen) {
  // With feedback sounds off no clip is logged, which leaves the end of the run easy to see:
  // "valmis" comes before the last "info".
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet = 0;
  peli.Tarkista_pari(Sana(1), 1);
  peli.Tarkista_pari(Sana(2), 2);
  peli.Tarkista_pari(Sana(3), 3);
  EXPECT_EQ(ikkuna.tapahtumat, (QStringList{u"info"_s, u"info"_s, u"valmis"_s, u"info"_s}));
  // A solved word can still be pressed; it is selected and asks to be heard.
  EXPECT_EQ(peli.Sana_painettu(Sana(2), Hiiren_painike::Vasen), Painalluksen_seuraus::Kuuntele);
  EXPECT_EQ(peli.Valittu_sana, Sana(2));
  EXPECT_EQ(peli.Ensimmäinen_ratkaisematon_sana(), 0);
}

// The word "är" fails against "är." because the full stop counts, yet matches " ÄR" once space and
// case are set aside.
TEST_F(Peli, välimerkit_ratkaisevat_kirjainkoko_ei) {
  ASSERT_TRUE(Lataa(Harjoitus({{u"Jag är."_s, u"Jag (1)"_s, {{u"är."_s}}},
                               {u"ÄR"_s, u"(1)"_s, {{u" ÄR"_s}}},
                               {u"x"_s, u"(1)"_s, {{u"är"_s}}}})));
  // A fresh start is needed after the load, since labels and word order still belong to the
  // earlier items.
  peli.Aloita();
  peli.Tarkista_pari(Sana(3), 1);
  EXPECT_EQ(peli.Väärin_lkm, 1);
  peli.Tarkista_pari(Sana(3), 2);
  EXPECT_EQ(peli.Oikein_lkm, 1);
}

// The press keeps sentence 2 selected and highlighted; the drag of the same word then clears it
// and leaves only the word.
TEST_F(Peli, sanan_painallus_säilyttää_lauseen_valinnan_ja_raahaus_poistaa) {
  peli.Lause_painettu(2, Hiiren_painike::Vasen);
  EXPECT_EQ(peli.Sana_painettu(Sana(1), Hiiren_painike::Vasen), Painalluksen_seuraus::Ei_muuta);
  EXPECT_EQ(peli.Valittu_lause, 2);
  EXPECT_EQ(peli.Lauseen_väri(2), Yhdistelyväri::Korostettu);
  // Item 1 has one gap, so its base form becomes the lookup word.
  EXPECT_EQ(peli.Hakusana2, u"vara"_s);
  EXPECT_TRUE(peli.Sana_klikattu);
  EXPECT_TRUE(peli.Sana_liikkuu_painettuna(Sana(1)));
  EXPECT_EQ(peli.Valittu_lause, -1);
  EXPECT_EQ(peli.Lauseen_väri(2), Yhdistelyväri::Normaali);
  EXPECT_EQ(peli.Valittu_sana, Sana(1));
}

// Covers both directions: sentence picked and word double-clicked, then word picked and sentence
// double-clicked.
TEST_F(Peli, kaksoisnapsautus_käyttää_painettua_paria) {
  peli.Lause_painettu(3, Hiiren_painike::Vasen);
  peli.Sana_kaksoisnapsautettu(Sana(3));
  EXPECT_TRUE(peli.Lause_ratkaistu(3));
  peli.Sana_painettu(Sana(1), Hiiren_painike::Vasen);
  peli.Lause_kaksoisnapsautettu(1);
  EXPECT_TRUE(peli.Lause_ratkaistu(1));
  EXPECT_EQ(peli.Oikein_lkm, 2);
}

TEST_F(Peli, ratkaistun_lauseen_kaksoisnapsautus_ei_tee_mitään) {
  peli.Tarkista_pari(Sana(1), 1);
  // Item 2's word would fit sentence 1 by its text, so only the solved state keeps these two calls
  // from making a pair.
  peli.Sana_painettu(Sana(2), Hiiren_painike::Vasen);
  pisteet.clear();
  peli.Lause_kaksoisnapsautettu(1);
  peli.Sana_pudotettu_lauseelle(1);
  EXPECT_TRUE(pisteet.empty());
  EXPECT_FALSE(peli.Sana_ratkaistu(Sana(2)));
}

TEST_F(Peli, enter_tarkistaa_valitut) {
  peli.Sana_painettu(Sana(3), Hiiren_painike::Vasen);
  peli.Lause_painettu(3, Hiiren_painike::Vasen);
  peli.Enter();
  EXPECT_TRUE(peli.Lause_ratkaistu(3));
  // The right pair cleared both selections, so a second Enter checks -1 against -1 and changes no
  // count.
  peli.Enter();
  EXPECT_EQ(peli.Oikein_lkm, 1);
  EXPECT_EQ(peli.Väärin_lkm, 0);
}

TEST_F(Peli, oikea_painike_avaa_valikon) {
  EXPECT_EQ(peli.Sana_painettu(Sana(1), Hiiren_painike::Oikea), Painalluksen_seuraus::Sanavalikko);
  EXPECT_EQ(peli.Sanan_väri(Sana(1)), Yhdistelyväri::Korostettu);
  peli.Tarkista_pari(Sana(2), 2);
  peli.Lause_painettu(3, Hiiren_painike::Vasen);
  // The menu on a solved word selects it without touching sentence 3, which was picked just
  // before.
  EXPECT_EQ(peli.Sana_painettu(Sana(2), Hiiren_painike::Oikea), Painalluksen_seuraus::Sanavalikko);
  EXPECT_EQ(peli.Lauseen_väri(3), Yhdistelyväri::Korostettu);
  EXPECT_EQ(peli.Valittu_sana, Sana(2));
}

TEST_F(Peli, lauseen_painallus_näyttää_mittarin_ja_soittaa_ratkaistun) {
  peli.Tarkista_pari(Sana(1), 1);
  // Drops the clip and status entries of the pairing, so the gauge call is the first one logged.
  ikkuna.tapahtumat.clear();
  EXPECT_EQ(peli.Lause_painettu(1, Hiiren_painike::Vasen), Painalluksen_seuraus::Kuuntele);
  EXPECT_EQ(peli.Lause_painettu(1, Hiiren_painike::Oikea), Painalluksen_seuraus::Lausevalikko);
  EXPECT_EQ(peli.Lause_painettu(2, Hiiren_painike::Oikea), Painalluksen_seuraus::Lausevalikko);
  EXPECT_EQ(peli.Lauseen_väri(2), Yhdistelyväri::Korostettu);
  EXPECT_FALSE(peli.Sana_klikattu);
  // Both values are still the loaded share, 100 divided among 3 items, because the fixture keeps
  // score events away from the slots.
  EXPECT_EQ(ikkuna.tapahtumat.first(), u"mittari %1/%2"_s.arg(100.0f / 3).arg(100.0f / 3));
}

TEST_F(Peli, vapautus_soittaa_sanat_paitsi_testitilassa) {
  // Only this release plays; the others fail on the button, the listening permission and the test
  // mode. The logged 1 is the item number, whichever label shows it.
  peli.Sana_vapautettu(Sana(1), Hiiren_painike::Vasen, true);
  peli.Sana_vapautettu(Sana(1), Hiiren_painike::Oikea, true);
  peli.Sana_vapautettu(Sana(1), Hiiren_painike::Vasen, false);
  mAsetukset::Tuotevakiot.Testitila = -1;
  peli.Sana_vapautettu(Sana(1), Hiiren_painike::Vasen, true);
  EXPECT_EQ(ikkuna.tapahtumat, QStringList{u"sanat 1"_s});
}

TEST_F(Peli, vihjeet) {
  EXPECT_EQ(peli.Sanan_vihjeet(Sana(1)), (Vihjetiedot{u"olla"_s, u"är"_s, u"vara"_s, false}));
  EXPECT_EQ(peli.Lauseen_vihjeet(1), (Vihjetiedot{u"vihje: Jag är här."_s, {}, {}, false}));
  // For this product the sentence hint stays empty. The "vihje: " prefix seen above comes from the
  // helper that builds the set.
  mTuote::Nykyinen = Tuote::Lindro;
  EXPECT_EQ(peli.Lauseen_vihjeet(1), (Vihjetiedot{}));
}

TEST_F(Peli, uusi_harjoitus_nollaa_oikeat_mutta_ei_vääriä) {
  peli.Tarkista_pari(Sana(1), 1);
  // Ignored, because the word was solved on the line before. The single wrong count comes from the
  // next pair, "bor" against "Är ".
  peli.Tarkista_pari(Sana(1), 3);
  peli.Tarkista_pari(Sana(3), 2);
  peli.Sana_painettu(Sana(2), Hiiren_painike::Vasen);
  peli.Vaihda_harjoitus();
  EXPECT_EQ(peli.Oikein_lkm, 0);
  EXPECT_EQ(peli.Väärin_lkm, 1);
  EXPECT_EQ(peli.Valittu_sana, -1);
  EXPECT_FALSE(peli.Lause_ratkaistu(1));
}

// The values belong to the colour set that SetUp chose with Valitse_värisarja(true).
TEST_F(Peli, värit_värisarjasta) {
  EXPECT_EQ(Värisarjan_väri(Yhdistelyväri::Oikein), 0x008000u);
  EXPECT_EQ(Värisarjan_väri(Yhdistelyväri::Väärin), 0x0000C0u);
  EXPECT_EQ(Värisarjan_väri(Yhdistelyväri::Normaali), 0xC00000u);
  EXPECT_EQ(Värisarjan_väri(Yhdistelyväri::Korostettu), 0xFF0000u);
}

// The mark is stripped before the comparison, so "kotona." matches "kotona". In the last case
// place 1 is the dash, so "en" at place 0 gets no check mark even though the text is equal.
TEST(Valikon_sanat, sanat_ilman_aukkoja_ja_loppumerkkiä) {
  EXPECT_EQ(Yhdistelypeli::Valikon_sanat(u"kävi kotona."_s, u"kotona"_s, 1),
            (std::vector<Valikon_sana>{{u"kävi"_s, false}, {u"kotona"_s, true}}));
  EXPECT_EQ(Yhdistelypeli::Valikon_sanat(u"Hän _____ kotona."_s, u"Hän"_s, 0),
            (std::vector<Valikon_sana>{{u"Hän"_s, true}, {u"kotona"_s, false}}));
  EXPECT_EQ(Yhdistelypeli::Valikon_sanat(u"en - _bil_"_s, u"en"_s, 1),
            (std::vector<Valikon_sana>{{u"en"_s, false}, {u"bil"_s, false}}));
}

TEST(Pienennä_fonttikokoa, askeleet_koon_mukaan) {
  // Sizes on both sides of the limits 20 and 30: 20 loses 1, 21 and 30 lose 2, 31 loses 4. So 20
  // and 21 both lead to 19, and 31 drops below the result for 30.
  const std::vector<std::pair<int, int>> tapaukset{{9, 8}, {20, 19}, {21, 19}, {30, 28}, {31, 27}, {48, 44}};
  for (const auto& [koko, odotettu] : tapaukset)
    EXPECT_EQ(Yhdistelypeli::Pienennä_fonttikokoa(static_cast<std::int16_t>(koko)), odotettu) << koko;
}

}  // namespace
