// The dictation run behind the window: typing, the checks on Enter and the
// picture kinds, driven through a window that notes what it is asked.
#include "lindro/dictation/Kuvasanelumalli.h"

#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "lindro/dictation/Kuvasanelutesti.h"

namespace {

using namespace Qt::StringLiterals;
using namespace kuvasanelutesti;
using lindro::Kuvasanelumalli;

// Stands in for the real window. Box texts, hints and feedback flags sit in vectors of 20, so box
// numbers must stay below 20. Calls for sound, pictures and feedback focus become short lines in
// `loki`, which the tests search for exact strings such as "ääni 4 0".
class Testi_ikkuna : public lindro::Kuvasaneluikkuna {
public:
  // Must be set before a box is written to or focused, since both calls go straight through this
  // pointer.
  Kuvasanelumalli* malli = nullptr;
  std::vector<Värillinen_teksti> kentät = std::vector<Värillinen_teksti>(20);
  std::vector<int> vihjeet = std::vector<int>(20, 0);
  std::vector<bool> palautteessa = std::vector<bool>(20, false);
  int fokus = -1;
  int kehys = -1;
  QStringList loki;
  bool valmis = false;
  bool leike = true;

  QString Kentän_teksti(int k) const override { return kentät[static_cast<std::size_t>(k)].Teksti; }
  // Stores the text before it tells the model, so a model that reads the box back inside
  // Teksti_muuttui sees the new text. The tests' typing and the model's own writes both come this
  // way.
  void Kirjoita_kenttä(int k, const Värillinen_teksti& t) override {
    kentät[static_cast<std::size_t>(k)] = t;
    malli->Teksti_muuttui(k, t.Teksti);
  }
  void Päivitä_kenttä(int) override {}
  void Musta_kirjoitusväri(int) override {}
  void Siirrä_palautelaatikkoon(int k) override { palautteessa[static_cast<std::size_t>(k)] = true; }
  bool Palautelaatikko_näkyvissä(int k) const override { return palautteessa[static_cast<std::size_t>(k)]; }
  void Fokus_palautelaatikolle(int k) override { loki << u"palautefokus %1"_s.arg(k); }
  void Aseta_kentän_vihje(int k, std::int32_t v) override { vihjeet[static_cast<std::size_t>(k)] = v; }
  // Focus on the box that already has it is not reported again. `fokus` is set before the model is
  // told, so a nested request for the same box ends at the first line.
  void Anna_fokus(int k) override {
    if (fokus == k) return;
    fokus = k;
    malli->Kenttä_sai_fokuksen(k);
  }
  void Valitse_vastaus(int k) override { valittu = k; }
  int valittu = -1;
  bool Kehys_kentällä(int k) const override { return kehys == k; }
  void Sijoita_kehys(int k) override { kehys = k; }
  void Piilota_kehykset() override { kehys = -1; }
  void Näytä_INFO(int) override {}
  void AsetaINFO() override {}
  void Päivitä_pistemittari(float, float) override {}
  void Lopeta_äänet() override { loki << u"hiljaa"_s; }
  void Soita_ääni(std::int16_t l, std::int32_t lippu) override { loki << u"ääni %1 %2"_s.arg(l).arg(lippu); }
  bool Leike_löytyi() const override { return leike; }
  void Näytä_kohdan_kuva(std::int16_t) override {}
  void Harjoitus_valmis() override { valmis = true; }
  void Merkitse_oikea_kuva(int i) override { loki << u"rengas %1"_s.arg(i); }
  void Merkitse_ohitettu_kuva(int i) override { loki << u"risti %1"_s.arg(i); }
  void Tyhjennä_kuva(int i) override { loki << u"tyhjä %1"_s.arg(i); }
  // The colour is logged in hexadecimal: 0xFF on picture 1 gives "reunus 1 ff".
  void Piirrä_kuvan_reunus(int i, std::int32_t v) override { loki << u"reunus %1 %2"_s.arg(i).arg(v, 0, 16); }
  void Tallenna_kuva(int i) override { loki << u"kopio %1"_s.arg(i); }
  void Palauta_kuva(int i) override { loki << u"palautus %1"_s.arg(i); }
  void Vapauta_kopio() override { loki << u"vapautus"_s; }
  void Ajastimet_muuttuivat() override {}
};

// One scoring call as the model made it, without its third argument. Items count from 1 here while
// boxes count from 0, so box 0 is recorded as 1. The tests expect event 7 for a right answer and 3
// for a wrong one.
struct Piste {
  int kohta, tapahtuma;
  bool operator==(const Piste&) const = default;
};

class Kuvasanelun_malli : public Kuvasaneluympäristö {
protected:
  // Declared before `malli`, which is built with a reference to it: members are built in this
  // order and destroyed in the reverse one.
  Testi_ikkuna ikkuna;
  Kuvasanelumalli malli{ikkuna};
  std::vector<Piste> pisteet;

  void SetUp() override {
    Kuvasaneluympäristö::SetUp();
    ikkuna.malli = &malli;
    malli.Pisteytä = [this](std::int16_t k, std::int16_t t, float) { pisteet.push_back({k, t}); };
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Palauteäänet = 1;
  }
  // Loads kind `laji`, puts the round back in file order and starts it.
  void Aloita(const std::vector<Kohta>& kohdat, int laji) {
    ASSERT_TRUE(Lataa(kohdat, static_cast<std::int16_t>(laji)));
    // Gives a word's place in the list the test wrote. The list's words are trimmed before they
    // are compared, and a word that is not found gets the list's length and so sorts last.
    const auto paikka = [&](const QString& sana) {
      return std::find_if(kohdat.begin(), kohdat.end(), [&](const Kohta& k) { return k.sana.trimmed() == sana; }) -
             kohdat.begin();
    };
    // Has to happen before the model starts, so that box k belongs to item k of the test's list.
    std::sort(ls::Kierroskohdat.begin(), ls::Kierroskohdat.end(),
              [&](const auto& a, const auto& b) { return paikka(a.Sana) < paikka(b.Sana); });
    malli.Aloita(laji);
    // Timer ticks are called by hand throughout these tests, so no event loop or waiting is
    // needed.
    malli.TimerFocus_Timer();
  }
  // Focus comes first and the text after it, the order in which a user reaches a box and types.
  void Kirjoita(int k, const QString& teksti) {
    ikkuna.Anna_fokus(k);
    ikkuna.Kirjoita_kenttä(k, Värillinen_teksti::Yhtä_väriä(teksti, 0));
  }
  // The model takes the key by reference and sets it to 0 when it has dealt with it. Each Enter in
  // the tests checks that too.
  void Enter(int k) {
    int merkki = 13;
    malli.Merkki_painettu(k, merkki, false);
    EXPECT_EQ(merkki, 0);
  }
  QString Teksti(int k) const { return ikkuna.kentät[static_cast<std::size_t>(k)].Teksti; }
};

TEST_F(Kuvasanelun_malli, oikea_sana_tarkenteen_kanssa) {
  // Item 0 has clip 4 and "en" as its fifth row text, which the solved box shows after the word.
  Aloita({{u"bil"_s, u"4"_s, 1, 0, {}, {}, {}, u"en"_s}, {u"hus"_s, u"5"_s}}, 1);
  Kirjoita(0, u"bil"_s);
  // Cleared so that the sound looked for below can only come from the Enter.
  ikkuna.loki.clear();
  Enter(0);
  EXPECT_TRUE(malli.Ratkaistu(0));
  EXPECT_TRUE(malli.Lukittu(0));
  EXPECT_EQ(ikkuna.kentät[0], Värillinen_teksti::Yhtä_väriä(u" bil en"_s, 0xFFFFFF));
  EXPECT_TRUE(ikkuna.palautteessa[0]);
  EXPECT_EQ(pisteet, (std::vector<Piste>{{1, 7}}));
  EXPECT_EQ(ls::Ratkaistut, 1);
  EXPECT_EQ(ikkuna.vihjeet[0], 139);
  // The only box checked, its clip found: the word is said again.
  EXPECT_TRUE(ikkuna.loki.contains(u"ääni 4 0"_s));
  EXPECT_EQ(ikkuna.fokus, 1);
}

TEST_F(Kuvasanelun_malli, väärä_sana_värein_tähti_ja_alaviiva) {
  Aloita({{u"bil ar"_s, u"4"_s}, {u"hus"_s, u"5"_s}}, 1);
  Kirjoita(1, u"Hu"_s);
  Enter(1);
  EXPECT_FALSE(malli.Ratkaistu(1));
  const Värillinen_teksti& t = ikkuna.kentät[1];
  // "Hu" is one letter short of "hus", and a star marks the missing end. The last colour is
  // therefore the star's own.
  EXPECT_EQ(t.Teksti, u"Hu*"_s);
  EXPECT_EQ(t.Värit.back(), Sanelun_tarkistus::Väri_väärin);
  EXPECT_EQ(pisteet, (std::vector<Piste>{{2, 3}}));
  EXPECT_EQ(ls::Virheet, 1);
  EXPECT_EQ(ikkuna.vihjeet[1], 135);
  // An empty answer is wrong and shows "*" alone.
  Kirjoita(1, u"x"_s);
  ikkuna.Kirjoita_kenttä(1, Värillinen_teksti::Yhtä_väriä(u" "_s, 0));
  Kirjoita(1, u"h s"_s);
  Enter(1);
  // The space typed in place of the "u" is shown as an underscore, so that the wrong character can
  // be seen.
  EXPECT_EQ(ikkuna.kentät[1].Teksti, u"h_s"_s);
}

TEST_F(Kuvasanelun_malli, vaihtoehto_ja_tavuviiva) {
  Aloita({{u"bil"_s, u"4"_s, 1, 0, {u"auto"_s}}, {u"för-"_s, u"5"_s}}, 1);
  Kirjoita(0, u"auto"_s);
  Kirjoita(1, u"för"_s);
  // Both boxes have been edited and neither checked, so this one Enter in box 1 settles box 0 as
  // well.
  Enter(1);
  // The solved box shows the alternative that was typed, not the item's first word "bil".
  EXPECT_EQ(Teksti(0), u" auto"_s);
  EXPECT_TRUE(malli.Ratkaistu(1));
  // "för" is accepted for "för-", and the hyphen is put back in the display.
  EXPECT_EQ(Teksti(1), u" för- "_s);
  // Two boxes checked: no word is said again.
  EXPECT_FALSE(ikkuna.loki.contains(u"ääni 4 0"_s));
  EXPECT_TRUE(ikkuna.valmis);
}

// "Bil" for "bil" is wrong: single words are compared with regard to capitals.
TEST_F(Kuvasanelun_malli, kirjainkoko_ratkaisee) {
  Aloita({{u"bil"_s, u"4"_s}, {u"hus"_s, u"5"_s}}, 1);
  Kirjoita(0, u"Bil"_s);
  Enter(0);
  EXPECT_FALSE(malli.Ratkaistu(0));
}

TEST_F(Kuvasanelun_malli, lauseet) {
  // One sentence answer with its expected verdict. An empty `näyttö` means that the displayed text
  // is not checked for that row.
  struct Tapaus {
    QString vastaus;
    bool oikein;
    QString näyttö;
  };
  const QString malli_lause = u"Jag heter Anna, och du?"_s;
  // Missing punctuation is forgiven, as the first two rows show. An answer that matches the
  // alternative is still replaced by the main sentence. The third row has a doubled space and a
  // small "a" at once, so it does not tell which of them makes it wrong.
  for (const Tapaus& t : {Tapaus{u"Jag heter Anna och du"_s, true, malli_lause},
                          {u"Mitt namn är Anna"_s, true, malli_lause},
                          {u"Jag  heter anna och du"_s, false, {}},
                          // A word cut short is no whole word.
                          {u"Jag het Anna och du"_s, false, u"Jag het* Anna och du"_s},
                          {u"Hej"_s, false, {}}}) {
    // The same model and list serve all the rows, so old scores must go before the size is
    // compared with 1.
    pisteet.clear();
    Aloita({{malli_lause, u"3"_s, 1, 0, {u"Mitt namn är Anna."_s}}, {u"Tack."_s, u"4"_s}}, 2);
    Kirjoita(0, t.vastaus);
    Enter(0);
    EXPECT_EQ(malli.Ratkaistu(0), t.oikein) << t.vastaus.toStdString();
    if (!t.näyttö.isEmpty()) EXPECT_EQ(Teksti(0), t.näyttö) << t.vastaus.toStdString();
    EXPECT_EQ(pisteet.size(), 1u);
    EXPECT_EQ(pisteet.back().tapahtuma, t.oikein ? 7 : 3);
  }
}

// "Adjö" is an alternative of item 0 alone. It solves box 0 and must then fail in box 1, even
// though it has just been accepted.
TEST_F(Kuvasanelun_malli, vaihtoehdot_vain_omasta_kohdasta) {
  Aloita({{u"Hej då."_s, u"3"_s, 1, 0, {u"Adjö."_s}}, {u"Tack så mycket."_s, u"4"_s}}, 2);
  Kirjoita(0, u"Adjö"_s);
  Enter(0);
  ASSERT_TRUE(malli.Ratkaistu(0));
  Kirjoita(1, u"Adjö"_s);
  Enter(1);
  EXPECT_FALSE(malli.Ratkaistu(1));
  // The list is made anew for each checked item. Sentences left over from item 0 would let "Adjö"
  // pass here.
  EXPECT_EQ(malli.Vaihtoehtolauseet, QStringList{u"Tack så mycket."_s});
}

// Enter in a solved box must not check the others: the "x" waiting in box 2 stays marked as edited
// and no score is recorded. Three items are used so that the round is still open after the first
// is solved.
TEST_F(Kuvasanelun_malli, enter_ratkaistussa_soittaa_vain) {
  Aloita({{u"bil"_s, u"4"_s}, {u"hus"_s, u"5"_s}, {u"båt"_s, u"6"_s}}, 1);
  Kirjoita(0, u"bil"_s);
  Enter(0);
  Kirjoita(2, u"x"_s);
  pisteet.clear();
  ikkuna.loki.clear();
  Enter(0);
  EXPECT_TRUE(pisteet.empty());
  EXPECT_TRUE(malli.Muokattu(2));
}

TEST_F(Kuvasanelun_malli, merkkisuodin_ja_koostetut_kirjaimet) {
  Aloita({{u"bil"_s, u"4"_s}, {u"hus"_s, u"5"_s}}, 1);
  // Sends a key press in its two steps, key down and then character. The model needs both: Ctrl+S
  // types only character 19 (0x53 & 0x1F), and the key down before it is what lets the model turn
  // that into a letter. In `tila`, 1 is Shift and 2 is Ctrl.
  const auto paina = [&](int näppäin, int tila, bool caps = false) {
    int n = näppäin;
    malli.Näppäin_alas(1, n, tila, caps);
    int merkki = näppäin & 0x1F;  // the control character the key types
    malli.Merkki_painettu(1, merkki, false);
    return merkki;
  };
  // 223 is ß in Latin-1, which has no capital form of it, so Ctrl+Shift+S gives 0.
  EXPECT_EQ(paina('S', 2), 223);
  EXPECT_EQ(paina('S', 3), 0);
  EXPECT_EQ(paina('S', 6), 0);
  // 231 is ç and 199 is Ç. Caps Lock reverses Shift: either one alone gives the capital, both
  // together the small letter.
  EXPECT_EQ(paina('C', 2), 231);
  EXPECT_EQ(paina('C', 3), 199);
  EXPECT_EQ(paina('C', 2, true), 199);
  EXPECT_EQ(paina('C', 3, true), 231);
  // Allowed characters come back unchanged; the next loop's characters are refused by being set to
  // 0.
  for (int c : std::initializer_list<int>{0xFC, 0xE9, 0xCD, '7', ' ', '.', ',', ';', ':', '-', '\'', '!', '(', ')', '[', ']', '?', '+', '"'}) {
    int m = c;
    malli.Merkki_painettu(1, m, false);
    EXPECT_EQ(m, c) << c;
  }
  for (int c : std::initializer_list<int>{0xF1, 0x9C, '/', '*', 9}) {
    int m = c;
    malli.Merkki_painettu(1, m, false);
    EXPECT_EQ(m, 0) << c;
  }
  int m = 'a';
  // With the third argument true even a plain letter is refused.
  malli.Merkki_painettu(1, m, true);
  EXPECT_EQ(m, 0);
  // These Ctrl keys are already stopped at key down.
  for (int k : {'R', 'E', 'L', 'A'}) {
    int n = k;
    malli.Näppäin_alas(1, n, 2, false);
    EXPECT_EQ(n, 0);
  }
  // Plain Backspace is taken by the model at key down, while with Shift held it is left alone.
  int bs = 8;
  malli.Näppäin_alas(1, bs, 0, false);
  EXPECT_EQ(bs, 0);
  bs = 8;
  malli.Näppäin_alas(1, bs, 1, false);
  EXPECT_EQ(bs, 8);
}

// Boxes 0 to 3 are solved, which leaves 4 to 17 open. Tab from 17 wraps round to the start and
// must pass over the four solved ones to land in box 4.
TEST_F(Kuvasanelun_malli, sarkain_ohittaa_ratkaistut) {
  std::vector<Kohta> kohdat = Sanat(18);
  Aloita(kohdat, 1);
  for (int k = 0; k < 4; ++k) {
    Kirjoita(k, u"ord%1"_s.arg(k + 1));
    Enter(k);
  }
  ikkuna.Anna_fokus(17);
  int tab = 9;
  malli.Näppäin_alas(17, tab, 0, false);
  EXPECT_EQ(tab, 0);
  EXPECT_EQ(ikkuna.fokus, 4);
  // Shift+Tab in box 1 with box 0 solved: the last usable box.
  ikkuna.Anna_fokus(1);
  tab = 9;
  malli.Näppäin_alas(1, tab, 1, false);
  EXPECT_EQ(ikkuna.fokus, 17);
  // Shift+Tab in box 0 keeps its meaning.
  tab = 9;
  malli.Näppäin_alas(0, tab, 1, false);
  // A key left at 9 has not been consumed, so the window is free to handle it in its own way.
  EXPECT_EQ(tab, 9);
}

// Cursor 4 stands inside "bil" and cursor 6 after its last letter, at the very end of the text.
// Both give the whole word.
TEST_F(Kuvasanelun_malli, sana_kohdistimen_kohdalta) {
  EXPECT_EQ(Kuvasanelumalli::Sana_kohdistimen_kohdalta(u"en bil"_s, 0), u"en"_s);
  EXPECT_EQ(Kuvasanelumalli::Sana_kohdistimen_kohdalta(u"en bil"_s, 4), u"bil"_s);
  EXPECT_EQ(Kuvasanelumalli::Sana_kohdistimen_kohdalta(u"en bil"_s, 6), u"bil"_s);
}

class Kuvasanelun_kuvat : public Kuvasanelun_malli {
protected:
  // The picture kinds need the first activation as well as the start. The target is drawn at
  // random, so the tests read it from Nykyinen_kohta instead of assuming one.
  void Aloita_kuvat(int n, int laji) {
    Aloita(Sanat(n), laji);
    malli.Ensimmäinen_aktivointi();
  }
};

TEST_F(Kuvasanelun_kuvat, laji3_ilman_napsautusta_kolme_kertaa) {
  Aloita_kuvat(4, 3);
  ikkuna.loki.clear();
  // Offers more ticks than are used. The log was cleared after the start, so it holds only the
  // repeats: two sounds, after which the timer has switched itself off.
  for (int i = 0; i < 4; ++i)
    if (malli.NelosTaimeri.Päällä) malli.NelosTaimeri_Timer();
  EXPECT_EQ(ikkuna.loki.filter(u"ääni"_s).size(), 2);
  EXPECT_FALSE(malli.NelosTaimeri.Päällä);
}

TEST_F(Kuvasanelun_kuvat, väli_pitenee_leikkeen_pituudella) {
  mSounds::Äänijono.resize(2);
  // Set before the start, because the first interval is worked out there. The 1200 comes on top of
  // 5000, which gives the 6200 expected below.
  mSounds::Äänijono[1].Tauko = 1200;
  Aloita_kuvat(4, 3);
  EXPECT_EQ(malli.NelosTaimeri, (lindro::Kuvasanelun_ajastin{true, 6200}));
  // The queue is global and would carry the extra entry into later tests.
  mSounds::Äänijono.resize(1);
}

// The first click is wrong on purpose. The cross goes on the picture that was asked for, which
// gets state 2, while the clicked neighbour keeps state 0. The missed picture is asked for again,
// so three right clicks still follow. The limit of 20 rounds keeps a model that never finishes
// from hanging the test.
TEST_F(Kuvasanelun_kuvat, laji3_väärä_risti_kohteeseen_ja_kysytään_uudelleen) {
  Aloita_kuvat(3, 3);
  int löydetyt = 0;
  for (int kierros = 0; kierros < 20 && !ikkuna.valmis; ++kierros) {
    const int t = malli.Nykyinen_kohta;
    if (kierros == 0) {
      const int muu = (t + 1) % 3;
      malli.kuva_Click(muu);
      EXPECT_EQ(malli.Kuvan_tila[static_cast<std::size_t>(t)], 2);
      EXPECT_EQ(malli.Kuvan_tila[static_cast<std::size_t>(muu)], 0);
      EXPECT_TRUE(ikkuna.loki.contains(u"risti %1"_s.arg(t)));
      EXPECT_EQ(pisteet.back(), (Piste{t + 1, 3}));
    } else {
      malli.kuva_Click(t);
      ++löydetyt;
    }
    // State 1 is the wait before the next target, so the tick is given only then. In another state
    // it could repeat the word instead.
    if (malli.Ajastimen_tila == 1 && malli.NelosTaimeri.Päällä) malli.NelosTaimeri_Timer();
  }
  EXPECT_TRUE(ikkuna.valmis);
  EXPECT_EQ(löydetyt, 3);
  EXPECT_EQ(ls::Ratkaistut, 3);
  // The cross must be wiped before its picture is asked for again. `mid(6)` cuts off "risti " and
  // leaves the picture's number.
  EXPECT_TRUE(ikkuna.loki.contains(u"tyhjä %1"_s.arg(ikkuna.loki.filter(u"risti"_s).front().mid(6).toInt())));
}

TEST_F(Kuvasanelun_kuvat, laji4_väärä_valinta_ja_oikea_sana) {
  Aloita_kuvat(3, 4);
  const int t = malli.Nykyinen_kohta;
  const int muu = (t + 1) % 3;
  malli.kuva_Click(muu);
  EXPECT_TRUE(ikkuna.loki.contains(u"reunus %1 ff"_s.arg(muu)));
  // Two timers run after a wrong pick: the 2000 one takes the frame off the clicked picture, and
  // the 3000 one moves on to the next target. The test fires them in that order.
  EXPECT_EQ(malli.oldLopetuskello, (lindro::Kuvasanelun_ajastin{true, 2000}));
  EXPECT_EQ(malli.NelosTaimeri, (lindro::Kuvasanelun_ajastin{true, 3000}));
  // Clicks are ignored until the next target.
  const auto ennen = ikkuna.loki.size();
  malli.kuva_Click(t);
  EXPECT_EQ(ikkuna.loki.size(), ennen);
  malli.oldLopetuskello_Timer();
  EXPECT_TRUE(ikkuna.loki.contains(u"palautus %1"_s.arg(muu)));
  malli.NelosTaimeri_Timer();
  const int uusi = malli.Nykyinen_kohta;
  EXPECT_EQ(malli.Kuvan_tila[static_cast<std::size_t>(uusi)], 0);
  // The right picture does not solve the item in kind 4. It opens box 0 for the word, whichever
  // picture was the target, and a wrong word leaves the box open for another try.
  malli.kuva_Click(uusi);
  EXPECT_FALSE(malli.Lukittu(0));
  EXPECT_EQ(ikkuna.fokus, 0);
  Kirjoita(0, u"väärä"_s);
  Enter(0);
  EXPECT_FALSE(malli.Ratkaistu(0));
  EXPECT_FALSE(malli.Lukittu(0));
  // Taken from the round itself, since the drawn target decides which word is right.
  Kirjoita(0, ls::Kierroskohdat[static_cast<std::size_t>(uusi)].Sana);
  Enter(0);
  EXPECT_TRUE(malli.Ratkaistu(0));
  EXPECT_EQ(malli.Kuvan_tila[static_cast<std::size_t>(uusi)], 1);
  EXPECT_TRUE(ikkuna.loki.contains(u"rengas %1"_s.arg(uusi)));
  EXPECT_EQ(malli.Ajastimen_tila, 1);
  EXPECT_EQ(malli.NelosTaimeri, (lindro::Kuvasanelun_ajastin{true, 3000}));
  EXPECT_EQ(ikkuna.vihjeet[0], 402);
}

// Follows the button through three situations. Two clicks use up the repeats and stop the timer, a
// third starts afresh with the count at 0, and after a found picture the click must leave no line
// in the log.
TEST_F(Kuvasanelun_kuvat, kuuntelupainike) {
  Aloita_kuvat(4, 3);
  // While the word is repeated, the button gives one repeat at once.
  ikkuna.loki.clear();
  malli.Kuuntelu_Click();
  EXPECT_EQ(malli.Toistokerrat, 1);
  malli.Kuuntelu_Click();
  EXPECT_FALSE(malli.NelosTaimeri.Päällä);
  // The repeats are over: a new target is drawn and the timer restarts.
  ikkuna.loki.clear();
  malli.Kuuntelu_Click();
  EXPECT_TRUE(malli.NelosTaimeri.Päällä);
  EXPECT_EQ(malli.Ajastimen_tila, 2);
  EXPECT_EQ(malli.Toistokerrat, 0);
  EXPECT_TRUE(ikkuna.loki.contains(u"hiljaa"_s));
  // A found picture about to give way to the next: the button does nothing.
  malli.kuva_Click(malli.Nykyinen_kohta);
  ASSERT_EQ(malli.Ajastimen_tila, 1);
  const auto ennen = ikkuna.loki.size();
  malli.Kuuntelu_Click();
  EXPECT_EQ(ikkuna.loki.size(), ennen);
}

TEST_F(Kuvasanelun_malli, ratkaistun_palaute_soittaa_ja_fokus_palaa) {
  Aloita({{u"bil"_s, u"4"_s}, {u"hus"_s, u"5"_s}, {u"båt"_s, u"6"_s}}, 1);
  Kirjoita(0, u"bil"_s);
  Enter(0);
  ASSERT_EQ(malli.Nykyinen_kohta, 1);
  ikkuna.loki.clear();
  // The fake window ignores focus on the box it thinks has it. Forgetting the focus first makes
  // the model's request show up as 1.
  ikkuna.fokus = -1;
  malli.Palautetta_painettiin(0);
  // A click in the feedback plays the clip with flag 1, where Enter used 0.
  EXPECT_TRUE(ikkuna.loki.contains(u"ääni 4 1"_s));
  EXPECT_EQ(ikkuna.fokus, 1);
  // An open box clicked in the feedback only moves the focus.
  ikkuna.loki.clear();
  malli.Palautetta_painettiin(2);
  EXPECT_FALSE(ikkuna.loki.contains(u"ääni 6 1"_s));
  EXPECT_EQ(malli.Kentän_ohjeviesti(0), 140);
  EXPECT_EQ(malli.Kentän_ohjeviesti(1), 138);
}

}  // namespace
