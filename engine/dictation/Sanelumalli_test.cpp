// The dictation run: unchecked text, Enter checks with their marks, scores,
// sounds and focus moves, the special-letter keys and Tab.
#include "engine/dictation/Sanelumalli.h"
#include "engine/dictation/Sanelutesti.h"

#include "platform/text/random.h"

#include <map>
#include <set>

namespace {

using namespace Qt::StringLiterals;
using namespace sanelutesti;

// A window that keeps each field's text and reports what the run asks of it;
// a focus change calls the focus handler at once, as the real one does.
struct Kirjaava_ikkuna : Saneluikkuna {
  // Filled in by SetUp, since the window has to exist before the run that refers to it. It must be
  // set before a field is written or focused.
  Sanelumalli* malli = nullptr;
  std::map<int, Värillinen_teksti> kentät;
  std::set<int> laatikossa;
  // The log that tests compare, in call order. Text writes, selections, the score meter and the
  // info display leave no entry, so an exact match of the list says nothing about them.
  QStringList tapahtumat;
  int fokus = -1;

  QString Kentän_teksti(int k) const override { return kentät.count(k) ? kentät.at(k).Teksti : QString(); }
  // The text is stored first and then reported back, so the writes of a check reach Teksti_muuttui
  // in the middle of that check.
  void Kirjoita_kenttä(int k, const Värillinen_teksti& t) override {
    kentät[k] = t;
    malli->Teksti_muuttui(k, t.Teksti);
  }
  void Lukitse_kenttä(int k) override { tapahtumat << u"lukitse %1"_s.arg(k); }
  void Siirrä_palautelaatikkoon(int k) override {
    laatikossa.insert(k);
    tapahtumat << u"laatikkoon %1"_s.arg(k);
  }
  bool Palautelaatikko_näkyvissä(int k) const override { return laatikossa.count(k) > 0; }
  void Fokus_palautelaatikolle(int k) override { tapahtumat << u"fokus laatikolle %1"_s.arg(k); }
  void Näytä_kuva(int k, std::int16_t kuva, bool valinta) override {
    tapahtumat << u"kuva %1 %2%3"_s.arg(k).arg(kuva).arg(valinta ? u" valinta"_s : QString());
  }
  void Piilota_kaiutinkehys() override { tapahtumat << u"piilota kaiutinkehys"_s; }
  void Anna_fokus(int k) override {
    fokus = k;
    // Logged before the handler runs, so "fokus k" stands ahead of the sounds and frames that the
    // focus brings about.
    tapahtumat << u"fokus %1"_s.arg(k);
    malli->Kenttä_sai_fokuksen(k);
  }
  void Valitse_vastaus(int k) override { valittu = k; }
  int valittu = -1;
  void Fokus_paneelille() override {
    fokus = -1;
    tapahtumat << u"fokus paneelille"_s;
  }
  void Sijoita_valintakehykset(int k) override { tapahtumat << u"kehykset %1"_s.arg(k); }
  // With the frames reported as elsewhere, a newly focused open field plays its sound and gets its
  // frames, and Jatka places them once more after moving on.
  bool Kehykset_kentällä(int) const override { return false; }
  void Piilota_valintakehykset() override { tapahtumat << u"piilota kehykset"_s; }
  void Lopeta_äänet() override { tapahtumat << u"hiljaa"_s; }
  void Soita_ääni(std::int16_t leike, std::int32_t lippu) override {
    tapahtumat << u"ääni %1/%2"_s.arg(leike).arg(lippu);
  }
  void Päivitä_pistemittari(float, float) override {}
  void Näytä_INFO(int) override {}
  void Harjoitus_valmis() override { tapahtumat << u"valmis"_s; }
};

// Equality compares the weight exactly, so an expected weight must be the very float that the run
// computes.
struct Piste {
  int kohta, tapahtuma;
  float paino;
  bool operator==(const Piste&) const = default;
};

class Sanelu_ajo : public Saneluympäristö {
protected:
  void SetUp() override {
    Saneluympäristö::SetUp();
    ikkuna.malli = &malli;
    // Replaces the default scoring function, so score events are collected here and do not reach
    // the scoring module.
    malli.Pisteytä = [this](std::int16_t k, std::int16_t t, float p) { pisteet.push_back({k, t, p}); };
    // Switched on because the run plays some sounds after an answer only when this setting is 1.
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet = 1;
    platform::vb::Randomize(3);
  }

  // Loads the items and opens the run with one field per row, field 0
  // focused as the focus timer leaves it; the log starts empty.
  void Avaa(const std::vector<Kohta>& kohdat, const QString& alityyppi = {}) {
    // A failed ASSERT leaves Avaa but not the test that called it.
    ASSERT_TRUE(Lataa(Sanelu(kohdat, alityyppi)));
    malli.Aloita(mSanelu::Rivimäärä);
    malli.Ensimmäinen_fokus();
    ikkuna.tapahtumat.clear();
  }
  // The field whose model text is `teksti`.
  int Kenttä(const QString& teksti) const {
    // Tests look a row up by its text, or read the text from the row, so that they do not depend
    // on the order in which the items were loaded.
    for (int i = 0; i < int(mSanelu::Sanelurivit.size()); ++i)
      if (mSanelu::Sanelurivit[std::size_t(i)].Teksti == teksti) return i;
    ADD_FAILURE() << teksti.toStdString();
    return -1;
  }
  std::int16_t Kohta(int kenttä) const { return mSanelu::Sanelurivit[std::size_t(kenttä)].Kohta; }
  void Kirjoita(int k, const QString& teksti) { ikkuna.Kirjoita_kenttä(k, Värillinen_teksti::Yhtä_väriä(teksti, 0)); }
  // Goes the way of a real key press, through Merkki_painettu with code 13, and also expects the
  // key to be cancelled.
  void Enter(int k) {
    int merkki = 13;
    malli.Merkki_painettu(k, merkki);
    EXPECT_EQ(merkki, 0);
  }

  // Must be declared before malli, which is constructed with a reference to it.
  Kirjaava_ikkuna ikkuna;
  Sanelumalli malli{ikkuna};
  std::vector<Piste> pisteet;
};

// Does the steps of Avaa by hand, because Avaa empties the log that is examined here. No "hiljaa"
// appears, since the focus did not come from Tab.
TEST_F(Sanelu_ajo, ensimmäinen_fokus_soittaa_kentän_0) {
  ASSERT_TRUE(Lataa(Sanelu({{u"hus"_s, u"5"_s}})));
  malli.Aloita(1);
  malli.Ensimmäinen_fokus();
  EXPECT_EQ(ikkuna.tapahtumat, (QStringList{u"fokus 0"_s, u"ääni 5/1"_s, u"kehykset 0"_s}));
}

TEST_F(Sanelu_ajo, tyhjä_enter_ei_tarkista_mitään) {
  Avaa({{u"hus"_s}, {u"bil"_s}});
  Enter(0);
  EXPECT_TRUE(pisteet.empty());
  EXPECT_EQ(ikkuna.fokus, 0);
  // The single entry is the focus given back to field 0 at the end of the check. It had the focus
  // already, so no sound follows.
  EXPECT_EQ(ikkuna.tapahtumat, QStringList{u"fokus 0"_s});
}

TEST_F(Sanelu_ajo, tähdet_ja_välit_eivät_ole_vastaus) {
  Avaa({{u"hus"_s}});
  Kirjoita(0, u" * *"_s);
  EXPECT_FALSE(malli.Täytetty(0));
  Kirjoita(0, u"a*"_s);
  EXPECT_TRUE(malli.Täytetty(0));
}

// Three answers sent at once make Lähetetyt_lkm 3, and the repeat of a wrong item's sound needs it
// to be 1. Field 0 is still open and keeps the focus, so no focus sound comes either.
TEST_F(Sanelu_ajo, kolme_kenttää_tarkistetaan_järjestyksessä_ilman_ääntä) {
  Avaa({{u"hus"_s, u"1"_s}, {u"bil"_s, u"2"_s}, {u"båt"_s, u"3"_s}});
  Kirjoita(0, u"x"_s);
  Kirjoita(1, u"y"_s);
  Kirjoita(2, u"z"_s);
  Enter(0);
  ASSERT_EQ(pisteet.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(pisteet[std::size_t(k)], (Piste{Kohta(k), 3, 100}));
  EXPECT_FALSE(ikkuna.tapahtumat.join(u' ').contains(u"ääni"_s));
  EXPECT_EQ(malli.Väärin_lkm, 3);
  EXPECT_FALSE(malli.Täytetty(0));
}

TEST_F(Sanelu_ajo, oikea_sana_lukitaan_ja_fokus_siirtyy) {
  Avaa({{u"hus"_s, u"1"_s, {}, 0, 7}, {u"bil"_s, u"2"_s}});
  const int k = Kenttä(u"hus"_s);
  // Outer spaces and the capital letter are both forgiven in a word, and the field then shows the
  // model's own spelling.
  Kirjoita(k, u" Hus "_s);
  Enter(k);
  EXPECT_EQ(pisteet, (std::vector<Piste>{{Kohta(k), 7, 100}}));
  EXPECT_TRUE(malli.Valmis(k));
  EXPECT_EQ(ikkuna.kentät[k], Värillinen_teksti::Yhtä_väriä(u"hus"_s, 0x8000));
  EXPECT_TRUE(ikkuna.laatikossa.count(k));
  // With two fields, 1 - k is the other one, whichever place the item was loaded into.
  EXPECT_EQ(ikkuna.fokus, 1 - k);
  // The entry with "valinta" comes from Tarkista_sana; Jatka then shows the picture again without
  // it and hides the speaker frame.
  EXPECT_TRUE(ikkuna.tapahtumat.contains(u"kuva %1 7 valinta"_s.arg(k)));
  EXPECT_TRUE(ikkuna.tapahtumat.contains(u"piilota kaiutinkehys"_s));
  EXPECT_EQ(malli.Oikein_lkm, 1);
  EXPECT_EQ(malli.Valmiit_lkm, 1);
}

TEST_F(Sanelu_ajo, väärä_sana_näytetään_väreittäin_ja_kuullaan_uudelleen) {
  Avaa({{u"katten"_s, u"4"_s}});
  Kirjoita(0, u"katt"_s);
  Enter(0);
  EXPECT_EQ(ikkuna.kentät[0].Teksti, u"katt*"_s);
  EXPECT_EQ(pisteet, (std::vector<Piste>{{Kohta(0), 3, 100}}));
  EXPECT_TRUE(ikkuna.tapahtumat.contains(u"ääni 4/0"_s));
  // The marked answer counts as checked until the pupil types again.
  EXPECT_FALSE(malli.Täytetty(0));
  // The star is removed before the comparison, so "katte" is what gets checked. It is still wrong,
  // and the count goes from 1 to 2.
  Kirjoita(0, u"katte*"_s);
  Enter(0);
  EXPECT_EQ(malli.Väärin_lkm, 2);
}

TEST_F(Sanelu_ajo, tavuviiva_lisätään_vastaukseen) {
  Avaa({{u"sjuk-"_s}});
  Kirjoita(0, u"sjuk"_s);
  Enter(0);
  EXPECT_TRUE(malli.Valmis(0));
}

// The result must follow the field index and not the first row with the same text: field 1 is
// solved and charged to its own item, while field 0 stays open.
TEST_F(Sanelu_ajo, sama_sana_kahdessa_kentässä_ratkaisee_kirjoitetun) {
  Avaa({{u"hus"_s}, {u"hus"_s}});
  Kirjoita(1, u"hus"_s);
  Enter(1);
  EXPECT_TRUE(malli.Valmis(1));
  EXPECT_FALSE(malli.Valmis(0));
  EXPECT_EQ(pisteet, (std::vector<Piste>{{Kohta(1), 7, 100}}));
}

// One Enter checks both fields. The first right answer moves the focus to field 1; the second
// leaves nothing open, so the focus goes to the panel, recorded as -1, and the end is reported
// once.
TEST_F(Sanelu_ajo, viimeinen_oikea_päättää_harjoituksen) {
  Avaa({{u"hus"_s, u"1"_s}, {u"bil"_s, u"2"_s}});
  Kirjoita(0, mSanelu::Sanelurivit[0].Teksti);
  Kirjoita(1, mSanelu::Sanelurivit[1].Teksti);
  Enter(0);
  EXPECT_EQ(malli.Oikein_lkm, 2);
  EXPECT_EQ(ikkuna.tapahtumat.count(u"valmis"_s), 1);
  EXPECT_TRUE(ikkuna.tapahtumat.contains(u"piilota kehykset"_s));
  EXPECT_EQ(ikkuna.fokus, -1);
  // Enter in a finished field replays its sound and changes no count.
  ikkuna.tapahtumat.clear();
  // The replay takes the sound of Nykyinen_kohta, so it is set to the field where Enter is
  // pressed.
  malli.Nykyinen_kohta = 1;
  Enter(1);
  EXPECT_EQ(ikkuna.tapahtumat, (QStringList{u"hiljaa"_s, u"ääni %1/1"_s.arg(mSanelu::Sanelurivit[1].Ääninumero)}));
  EXPECT_EQ(malli.Oikein_lkm, 2);
  EXPECT_EQ(pisteet.size(), 2u);
}

TEST_F(Sanelu_ajo, lause_joka_eroaa_vain_merkeissä_hyväksytään) {
  Avaa({{u"Bilen är ny, tror jag."_s, u"6"_s}}, u"lausesanelu"_s);
  // Differs from the model in double and outer spaces, the comma and the full stop. None of these
  // counts, and the field ends up showing the model with its marks.
  Kirjoita(0, u"  Bilen  är ny tror jag  "_s);
  Enter(0);
  EXPECT_EQ(pisteet, (std::vector<Piste>{{Kohta(0), 7, 100}}));
  EXPECT_TRUE(ikkuna.laatikossa.count(0));
  EXPECT_EQ(ikkuna.kentät[0], Värillinen_teksti::Yhtä_väriä(u"Bilen är ny, tror jag."_s, 0x8000));
  EXPECT_TRUE(ikkuna.tapahtumat.contains(u"ääni 6/0"_s));
}

// Unlike in a single word, a capital letter matters in a sentence. The field keeps the pupil's
// "bilen", and the answer is scored as event 3, an error.
TEST_F(Sanelu_ajo, kirjainkoko_menee_vertailuun) {
  Avaa({{u"Bilen är ny."_s}}, u"lausesanelu"_s);
  Kirjoita(0, u"bilen är ny"_s);
  Enter(0);
  EXPECT_FALSE(malli.Valmis(0));
  EXPECT_EQ(ikkuna.kentät[0].Teksti, u"bilen är ny"_s);
  ASSERT_EQ(pisteet.size(), 1u);
  EXPECT_EQ(pisteet[0].tapahtuma, 3);
}

struct Painotapaus {
  QString malli;
  QString vastaus;
  float paino;
};

TEST_F(Sanelu_ajo, läheltä_piti_painottaa_virheen) {
  // The weight is the missing share of the full score. 340 of 400 lacks exactly 15 percent, the
  // highest weight that is kept; 300 of 400 lacks 25 and is charged as 100. An empty model has a
  // full score of 0, so the weight stays at its starting value of 100.
  const std::vector<Painotapaus> tapaukset{
      {u"a b c d e f g h"_s, u"a b c d e f h g"_s, 12.5f},  // 700 of 800
      {u"aa bb cc dd"_s, u"aa bb cc dx"_s, 15.0f},          // 340 of 400
      {u"a b c d"_s, u"a b d c"_s, 100.0f},                  // 300 of 400
      {QString(), u"abc def"_s, 100.0f},                     // no words to measure
  };
  for (const Painotapaus& t : tapaukset) {
    // Avaa empties the window's log but not the collected points, so they are cleared by hand for
    // each case.
    pisteet.clear();
    Avaa({{t.malli}}, u"lausesanelu"_s);
    Kirjoita(0, t.vastaus);
    Enter(0);
    ASSERT_EQ(pisteet.size(), 1u) << t.vastaus.toStdString();
    EXPECT_EQ(pisteet[0], (Piste{Kohta(0), 3, t.paino})) << t.vastaus.toStdString();
  }
}

struct Lausetapaus {
  QString malli;
  QString vastaus;
  Piste piste;  // the item's slot is filled in
  QString näkyy;
};

// A sentence whose words are only their right beginnings ("Kaff" for
// "Kaffet") is not right; what was right or a near miss before keeps its
// event and weight.
TEST_F(Sanelu_ajo, kesken_jäänyt_sana_ei_ole_oikein) {
  // 252 of 300 lacks 16 percent and is charged as 100, while 270 of 300 lacks 10 and keeps that
  // weight. The case with 40 points missing is written as the same double calculation the run
  // makes, because the floats are compared exactly.
  const std::vector<Lausetapaus> tapaukset{
      {u"Kaffet är varmt."_s, u"Kaff är varm."_s, {0, 3, 100.0f}, u"Kaff* är varm*"_s},  // 252 of 300
      {u"Flickan läser boken."_s, u"Flickan läser bok."_s, {0, 3, 10.0f}, u"Flickan läser bok*"_s},  // 270
      {u"Flickan läser boken."_s, u"Flickan läser boken"_s, {0, 7, 100.0f}, u"Flickan läser boken."_s},
      {u"Kaffet är varmt."_s, u"  Kaffet  är varmt "_s, {0, 7, 100.0f}, u"Kaffet är varmt."_s},
      {u"Jag heter Anna."_s, u"Jag heter Ana"_s, {0, 3, float(40.0 / 300.0 * 100.0)}, u"Jag heter Ana"_s},
      {u"aa bb cc dd"_s, u"aa bb cc dx"_s, {0, 3, 15.0f}, u"aa bb cc dx"_s},
  };
  for (const Lausetapaus& t : tapaukset) {
    pisteet.clear();
    Avaa({{t.malli}}, u"lausesanelu"_s);
    Kirjoita(0, t.vastaus);
    Enter(0);
    // The item's slot is known only after loading, so it is taken from the row and not from the
    // table.
    const Piste odotettu{Kohta(0), t.piste.tapahtuma, t.piste.paino};
    EXPECT_EQ(pisteet, std::vector<Piste>{odotettu}) << t.vastaus.toStdString();
    // Event 7 means solved, so the field must be finished in exactly those cases.
    EXPECT_EQ(malli.Valmis(0), t.piste.tapahtuma == 7) << t.vastaus.toStdString();
    EXPECT_EQ(ikkuna.kentät[0].Teksti, t.näkyy) << t.vastaus.toStdString();
  }
}

// Typed just as the alternative is written, the sentence is accepted at once and goes to the
// feedback box. The field then shows the model, not the sentence that was typed.
TEST_F(Sanelu_ajo, vaihtoehtolause_hyväksytään_suoraan) {
  Avaa({{u"Jag heter Anna."_s, {}, {u"Mitt namn är Anna."_s}}}, u"lausesanelu"_s);
  Kirjoita(0, u"Mitt namn är Anna."_s);
  Enter(0);
  EXPECT_TRUE(malli.Valmis(0));
  EXPECT_TRUE(ikkuna.laatikossa.count(0));
  EXPECT_EQ(ikkuna.kentät[0].Teksti, u"Jag heter Anna."_s);
}

// Without the full stop the alternative is not accepted at once, but with marks stripped it
// reaches the full score. The field is finished and scored as right, yet stays out of the feedback
// box.
TEST_F(Sanelu_ajo, vaihtoehto_ilman_merkkejä_vertailun_kautta_paikallaan) {
  Avaa({{u"Jag heter Anna."_s, {}, {u"Mitt namn är Anna."_s}}}, u"lausesanelu"_s);
  Kirjoita(0, u"Mitt namn är Anna"_s);
  Enter(0);
  EXPECT_TRUE(malli.Valmis(0));
  EXPECT_FALSE(ikkuna.laatikossa.count(0));
  EXPECT_EQ(ikkuna.kentät[0], Värillinen_teksti::Yhtä_väriä(u"Jag heter Anna."_s, 0x8000));
  EXPECT_EQ(pisteet, (std::vector<Piste>{{Kohta(0), 7, 100}}));
}

// The list of accepted sentences is rebuilt for each sentence checked. The second item has no
// alternatives, so its list holds just the model, and the sentence that was right for the first
// item is wrong here.
TEST_F(Sanelu_ajo, vaihtoehtoja_ei_peritä_edelliseltä) {
  Avaa({{u"Jag heter Anna."_s, {}, {u"Mitt namn är Anna."_s}}, {u"Vi bor här."_s}}, u"lausesanelu"_s);
  const int k = Kenttä(u"Vi bor här."_s);
  Kirjoita(1 - k, u"Mitt namn är Anna."_s);
  Enter(1 - k);
  Kirjoita(k, u"Mitt namn är Anna."_s);
  Enter(k);
  EXPECT_EQ(malli.Kelpaavat_lauseet, QStringList{u"Vi bor här."_s});
  EXPECT_FALSE(malli.Valmis(k));
}

// The model has a curly apostrophe and the answer a backtick; both become a straight one before
// comparing. The last line shows that the loaded row itself is changed.
TEST_F(Sanelu_ajo, hipsut_yhtenäistetään_mallissa_ja_vastauksessa) {
  Avaa({{u"Det är Anna\u2019s bil."_s}}, u"lausesanelu"_s);
  Kirjoita(0, u"Det är Anna`s bil"_s);
  Enter(0);
  EXPECT_TRUE(malli.Valmis(0));
  EXPECT_EQ(mSanelu::Sanelurivit[0].Teksti, u"Det är Anna's bil."_s);
}

// Takes the key by value and returns what the run made of it, so 0 means the key was cancelled.
int Paina(Sanelumalli& malli, int k, int näppäin, int tila, bool caps = false) {
  malli.Näppäin_alas(k, näppäin, tila, caps);
  return näppäin;
}

int Merkki(Sanelumalli& malli, int k, int merkki) {
  malli.Merkki_painettu(k, merkki);
  return merkki;
}

TEST_F(Sanelu_ajo, erikoiskirjaimet) {
  Avaa({{u"hus"_s}, {u"bil"_s}});
  using namespace Näppäintila;
  struct Tapaus {
    int näppäin, tila;
    bool caps;
    int merkki;
  };
  // Shift and Caps Lock together give the small letter again. Ctrl+Shift+S has no special letter,
  // so its control character 19 is swallowed and 0 comes out.
  const std::vector<Tapaus> tapaukset{
      {'S', Ctrl, false, 223},          {'S', Ctrl | Vaihto, false, 0},  {'C', Ctrl, false, 231},
      {'C', Ctrl | Vaihto, false, 199}, {'C', Ctrl, true, 199},          {'C', Ctrl | Vaihto, true, 231},
      {'C', Ctrl | Alt, false, 231},    {'O', Ctrl, false, 156},         {'O', Ctrl | Vaihto, false, 140},
      {'O', Ctrl, true, 140},           {'O', Ctrl | Vaihto, true, 156},
  };
  for (const Tapaus& t : tapaukset) {
    // The key-down itself passes through unchanged; the letter is put in at the character event.
    // For 'S' that character is 'S' - 'A' + 1 = 19.
    EXPECT_EQ(Paina(malli, 0, t.näppäin, t.tila, t.caps), t.näppäin);
    // The control character the key makes is what gets replaced.
    EXPECT_EQ(Merkki(malli, 0, t.näppäin - 'A' + 1), t.merkki) << t.näppäin << " " << t.tila;
    EXPECT_FALSE(malli.Merkki_odottaa);
  }
}

// In a finished field the key-down notes no special letter, so character 19 arrives as it is and
// must be cancelled.
TEST_F(Sanelu_ajo, valmiissa_kentässä_ctrl_s_niellään) {
  Avaa({{u"hus"_s}, {u"bil"_s}});
  Kirjoita(0, mSanelu::Sanelurivit[0].Teksti);
  Enter(0);
  ASSERT_TRUE(malli.Valmis(0));
  Paina(malli, 0, 'S', Näppäintila::Ctrl);
  EXPECT_EQ(Merkki(malli, 0, 19), 0);
}

TEST_F(Sanelu_ajo, tasaus_ja_valitse_kaikki_pikanäppäimet_peruttu) {
  Avaa({{u"hus"_s}});
  for (int näppäin : {'R', 'E', 'L', 'A'}) EXPECT_EQ(Paina(malli, 0, näppäin, Näppäintila::Ctrl), 0);
  // The shortcuts are cancelled for Ctrl alone; with Shift added, the key passes through.
  EXPECT_EQ(Paina(malli, 0, 'A', Näppäintila::Ctrl | Näppäintila::Vaihto), 'A');
  EXPECT_EQ(Paina(malli, 0, 'x', 0), 'x');
}

TEST_F(Sanelu_ajo, sarkain_avoimien_kenttien_välillä) {
  Avaa({{u"a"_s}, {u"b"_s}, {u"c"_s}, {u"d"_s}});
  // Field 3 finished.
  const int k3 = 3;
  Kirjoita(k3, mSanelu::Sanelurivit[k3].Teksti);
  Enter(k3);
  ASSERT_TRUE(malli.Valmis(k3));

  // Nothing open follows field 2, because field 3 is finished, so the search starts again from
  // field 0.
  EXPECT_EQ(Paina(malli, 2, 9, 0), 0);
  EXPECT_EQ(ikkuna.fokus, 0) << "past the finished last field to the first open";
  EXPECT_EQ(Paina(malli, 0, 9, 0), 0);
  EXPECT_EQ(ikkuna.fokus, 1);
  EXPECT_EQ(Paina(malli, 1, 9, Näppäintila::Vaihto), 0);
  EXPECT_EQ(ikkuna.fokus, 0);
  EXPECT_EQ(Paina(malli, 0, 9, Näppäintila::Vaihto), 9) << "left to the window";
  EXPECT_EQ(Paina(malli, 2, 9, Näppäintila::Vaihto), 0);
  EXPECT_EQ(ikkuna.fokus, 1);
}

TEST_F(Sanelu_ajo, vaihto_sarkain_kentästä_1_lopusta_kun_0_valmis) {
  Avaa({{u"a"_s}, {u"b"_s}, {u"c"_s}});
  Kirjoita(0, mSanelu::Sanelurivit[0].Teksti);
  Enter(0);
  ASSERT_TRUE(malli.Valmis(0));
  // Field 0, the one before, is finished, so the search goes on from the end and finds field 2.
  EXPECT_EQ(Paina(malli, 1, 9, Näppäintila::Vaihto), 0);
  EXPECT_EQ(ikkuna.fokus, 2);
}

TEST_F(Sanelu_ajo, sarkain_ilman_avoimia_vain_perutaan) {
  Avaa({{u"a"_s}});
  Kirjoita(0, mSanelu::Sanelurivit[0].Teksti);
  Enter(0);
  ikkuna.tapahtumat.clear();
  // The key is cancelled though there is nowhere to go. The log stays empty because the key-down
  // in a finished field does not focus it.
  EXPECT_EQ(Paina(malli, 0, 9, 0), 0);
  EXPECT_TRUE(ikkuna.tapahtumat.isEmpty());
}

TEST_F(Sanelu_ajo, fokus_soittaa_kerran_ja_sarkain_hiljentää_ensin) {
  Avaa({{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
  // Field 0 already has the focus from Avaa, so only the call itself is logged.
  ikkuna.Anna_fokus(0);
  EXPECT_EQ(ikkuna.tapahtumat, QStringList{u"fokus 0"_s});
  ikkuna.tapahtumat.clear();
  Paina(malli, 0, 9, 0);
  // The first entry is the key-down focusing its own field, the second the move made by Tab.
  // "hiljaa" comes before the new sound because the Tab mark was still set, and that focus uses it
  // up.
  EXPECT_EQ(ikkuna.tapahtumat, (QStringList{u"fokus 0"_s, u"fokus 1"_s, u"hiljaa"_s,
                                           u"ääni %1/1"_s.arg(mSanelu::Sanelurivit[1].Ääninumero), u"kehykset 1"_s}));
  EXPECT_FALSE(malli.Sarkain_painettu);
}

TEST_F(Sanelu_ajo, valmiin_kentän_fokus_hiljentää_ja_soittaa) {
  Avaa({{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}});
  Kirjoita(0, mSanelu::Sanelurivit[0].Teksti);
  Enter(0);
  ikkuna.tapahtumat.clear();
  // The right answer had moved the focus to field 1, so this is a real change. A finished field
  // silences the running sound even without Tab.
  ikkuna.Anna_fokus(0);
  EXPECT_EQ(ikkuna.tapahtumat,
            (QStringList{u"fokus 0"_s, u"hiljaa"_s, u"ääni %1/1"_s.arg(mSanelu::Sanelurivit[0].Ääninumero),
                         u"kehykset 0"_s}));
}

TEST_F(Sanelu_ajo, uusi_harjoitus_säilyttää_väärät) {
  Avaa({{u"a"_s}, {u"b"_s}});
  Kirjoita(0, u"x"_s);
  Enter(0);
  Kirjoita(1, mSanelu::Sanelurivit[1].Teksti);
  Enter(1);
  // Starts the next exercise with one wrong and one right answer behind it; only the wrong count
  // may survive, and the finished mark of field 1 must be gone.
  malli.Vaihda_harjoitus(2);
  EXPECT_EQ(malli.Väärin_lkm, 1);
  EXPECT_EQ(malli.Oikein_lkm, 0);
  EXPECT_EQ(malli.Valmiit_lkm, 0);
  EXPECT_FALSE(malli.Valmis(1));
}

}  // namespace
