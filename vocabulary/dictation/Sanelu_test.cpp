/*
 * Checks the dictation at two levels. The first tests call the sentence functions directly for
 * clean-up, alternatives, scores and alignment; the rest open a real Sanelu window on a made-up
 * vocabulary, type keys, click pictures and fire the timer by hand, then read the score, row
 * states and drawn pixels. Score, vocabulary and settings are shared globals, so the fixture sets
 * up the vocabulary and deductions before each window test, and Avaa starts the exercise state
 * before loading the form. Expected scores are running sums, so their order follows the actions.
 */
#include "vocabulary/dictation/Sanelu.h"

#include "vocabulary/dictation/Sanelun_lauseet.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Vastineet.h"

#include "platform/testsupport/modalwindows.h"

#include <QImage>
#include <set>

using namespace Qt::StringLiterals;

namespace {

TEST(Sanelun_lauseet, hipsut_ja_vaihtoehdot) {
  EXPECT_EQ(Sanelun_lauseet::Korjaa_hipsut(u"Han\u00B4s bil`"_s), u"Han's bil'"_s);
  // The typographic apostrophe is left as it is; only the two accent characters become a plain
  // one.
  EXPECT_EQ(Sanelun_lauseet::Korjaa_hipsut(u"\u2019"_s), u"\u2019"_s);
  DISKFILE::Vastineryhmät = {u";bil;auto;"_s, u";Jag är här.;Här är jag.;Jag finns här.;"_s};
  DISKFILE::Vastineraja = 1;
  // The model comes first and then its whole group, so the model appears twice. A group of single
  // words, such as the one with "bil", adds nothing.
  EXPECT_EQ(Sanelun_lauseet::Tarkista_synonyymilauseet(u"Här är jag."_s),
            (QStringList{u"Här är jag."_s, u"Jag är här."_s, u"Här är jag."_s, u"Jag finns här."_s}));
  EXPECT_EQ(Sanelun_lauseet::Tarkista_synonyymilauseet(u"bil"_s), QStringList{u"bil"_s});
  // With an empty group table the list is just the model, which is also the state left for later
  // tests.
  DISKFILE::Vastineryhmät = {QString()};
  DISKFILE::Vastineraja = 0;
  EXPECT_EQ(Sanelun_lauseet::Tarkista_synonyymilauseet(u"Här är jag."_s), QStringList{u"Här är jag."_s});
}

struct Pistetapaus {
  QString malli, vastaus;
  int pisteet;
};

TEST(Sanelun_lauseet, pisteet) {
  // A word right in its place gives 100 and the end mark doesn't count. So 253 is 100 + 53 + 100,
  // the cut "bo" giving 53, and 260 is 60 + 100 + 100, the wrong capital giving 60.
  const std::vector<Pistetapaus> tapaukset{
      {u"Han bor här."_s, u"Han bor här."_s, 300},
      {u"Han bor här."_s, u"Han bo här."_s, 253},   // bo*: V V P
      {u"Han bor här."_s, u"han bor här"_s, 260},   // hAN: P V V = 60
      {u"Han bor här."_s, u"bor Han här"_s, 200},   // two words elsewhere: 50 each
      {u"Han bor."_s, u"Han bor här"_s, 180},       // an extra word: -20
      {u"Han bor här nu."_s, u"Han bor"_s, 200},    // missing words cost nothing
      {u"Han bor."_s, QString(), -40},              // one empty word, "*"
  };
  for (const auto& t : tapaukset)
    EXPECT_EQ(Sanelun_lauseet::Pisteytä_Lauseet(t.malli, t.vastaus), t.pisteet) << t.vastaus.toStdString();
}

TEST(Sanelun_lauseet, näytön_kohdistus) {
  // Extra spaces on both sides disappear in the alignment, and "nu." has no counterpart, so it is
  // counted as missing rather than given a place among the words.
  const auto k = Sanelun_lauseet::Kohdista(u"Han  bor här, nu."_s, u"  Han bo   här,"_s, false);
  EXPECT_EQ(k.Vastaus, u"Han bo här,"_s);
  ASSERT_EQ(k.Sanat.size(), 3u);
  EXPECT_EQ(k.Sanat[1].Teksti, u"bo*"_s);
  EXPECT_EQ(k.Sanat[1].Merkit, u"VVP"_s);
  EXPECT_EQ(k.Sanat[2].Merkit, u"VVVV"_s);  // compared without its comma
  EXPECT_EQ(k.Puuttuvia, 1);
}

class Saneluikkuna : public Kehystesti {
protected:
  void SetUp() override {
    Kehystesti::SetUp();
    Oletusvähennykset();
    Sanasto_lausein(12, 12);
  }
  static void Sanasto_lausein(int n, int kuvallisia) { Harjoitussanat(n, kuvallisia); }
  // The type picks the kind of dictation: 15 gives words (Tila 1), 16 sentences (Tila 2) and 2
  // pictures (Tila 3). The returned form belongs to the form registry, not to the test.
  static Sanelu& Avaa(std::int16_t tyyppi) {
    GLOBAL::Aloita_harjoitustila(tyyppi);
    auto& w = platform::forms::Load<Sanelu>();
    w.Show();
    return w;
  }
  // Empties the box and then sends real key events, so the key and change handlers run as they do
  // for a pupil. Setting the whole text at once would skip the key handlers.
  static void Kirjoita(Sanelu& w, int i, const QString& teksti) {
    w.Teksti(i).setText(QString());
    for (QChar c : teksti) platform::formtesting::typeKey(w.Teksti(i).widget(), 0, QString(c));
  }
  static void Enter(Sanelu& w, int i) { platform::formtesting::typeKey(w.Teksti(i).widget(), Qt::Key_Return, u"\r"_s); }
  // Pixels of the feedback box in the colour of the letters marked right:
  // they are drawn.
  static int Merkkipisteitä(Sanelu& w, int i) {
    const QImage kuva = w.Palaute(i).Image();
    int n = 0;
    for (int y = 0; y < kuva.height(); ++y)
      for (int x = 0; x < kuva.width(); ++x) n += (kuva.pixel(x, y) | 0xFF000000u) == qRgb(0, 0x80, 0);
    return n;
  }
};

TEST_F(Saneluikkuna, sanasanelu_kaksi_saraketta) {
  Sanelu& w = Avaa(15);
  EXPECT_TRUE(MODULE1::Tehtävä_auki[2] && MODULE1::Tehtävä_auki[15] && MODULE1::Tehtävä_auki[16]);
  EXPECT_EQ(w.Tila, 1);
  EXPECT_EQ(w.Viimeinen_kohta, 7);
  // The 10 000 points are divided evenly: eight words give 1250 each.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 1250);
  std::set<int> sanat;
  for (int i = 0; i < 8; ++i) {
    sanat.insert(w.Sanelusanat[std::size_t(i)].Sananumero);
    EXPECT_TRUE(w.Teksti(i).Visible()) << i;
    EXPECT_FALSE(w.Palaute(i).Visible()) << i;
  }
  EXPECT_EQ(sanat.size(), 8u);
  EXPECT_DOUBLE_EQ(w.Kaiutin(0).Left(), 300);
  // Rows 0 to 3 form the left column and row 4 begins the right one, level with row 0.
  EXPECT_GT(w.Kaiutin(4).Left(), w.Kaiutin(3).Left());
  EXPECT_DOUBLE_EQ(w.Kaiutin(4).Top(), w.Kaiutin(0).Top());
  EXPECT_FALSE(w.Kuuntelu_pohja.Visible());
  EXPECT_TRUE(w.LK_Vieras_Nappi.Enabled());
  int peru = 0;
  w.Form_Unload(peru);
  EXPECT_FALSE(MODULE1::Tehtävä_auki[15]);
}

// No two items of one exercise share a picture number, also in word and
// sentence dictation, where a word without a picture (number 0) is one of
// them: of 12 words with 4 pictures, at most 5 items (the four pictures
// and one word without) are found.
TEST_F(Saneluikkuna, kohteilla_eri_kuvanumerot_myös_ilman_kuvaa) {
  for (std::int16_t tyyppi : {15, 16}) {
    SCOPED_TRACE(tyyppi);
    Sanasto_lausein(12, 4);
    Sanelu& w = Avaa(tyyppi);
    // The multiset keeps repeated picture numbers, so comparing its size with that of a plain set
    // reveals a shared one.
    std::multiset<int> kuvat;
    for (int i = 0; i <= w.Viimeinen_kohta; ++i)
      if (w.Sanelusanat[std::size_t(i)].Sananumero != 0) kuvat.insert(w.Sanelusanat[std::size_t(i)].Kuvanumero);
    // Five is the most the vocabulary allows, but sentence dictation has only four rows, so the
    // smaller number applies.
    EXPECT_EQ(kuvat.size(), std::min<std::size_t>(5, std::size_t(w.Viimeinen_kohta) + 1));
    EXPECT_EQ(std::set<int>(kuvat.begin(), kuvat.end()).size(), kuvat.size());
    platform::forms::Unload<Sanelu>();
  }
}

TEST_F(Saneluikkuna, sana_väärin_ja_oikein) {
  Sanelu& w = Avaa(15);
  const QString malli = w.Sanelusanat[0].Malliteksti;
  Kirjoita(w, 0, u"Ord"_s);
  Enter(w, 0);
  // 1250 * 0.33 is 412.5, and CInt rounds a half to the even number, hence 412 and not 413.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -412);
  EXPECT_TRUE(w.Palaute(0).Visible());
  EXPECT_GT(Merkkipisteitä(w, 0), 0) << "the marked letters show";
  EXPECT_TRUE(w.Teksti(0).Enabled());
  EXPECT_FALSE(w.Ratkaistu(0));
  // Enter without a change evaluates nothing.
  Enter(w, 0);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -412);
  // A key in the box takes the marks away; two changed rows, one Enter.
  Kirjoita(w, 0, malli);
  EXPECT_FALSE(w.Palaute(0).Visible());
  Kirjoita(w, 1, w.Sanelusanat[1].Malliteksti);
  Enter(w, 1);
  EXPECT_TRUE(w.Ratkaistu(0));
  EXPECT_TRUE(w.Ratkaistu(1));
  EXPECT_FALSE(w.Teksti(0).Enabled());
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -412 + 2500);
  EXPECT_EQ(w.Ratkaistuja, 2);
  // The keyboard was in row 1, so the search for an unsolved row passes it and stops at 2.
  EXPECT_EQ(w.Nykyinen_rivi, 2);
  // The status follows the first check of a row.
  EXPECT_EQ(MODULE1::Sanasto[std::size_t(w.Sanelusanat[0].Sananumero)].Virheitä, -1);
  EXPECT_EQ(MODULE1::Sanasto[std::size_t(w.Sanelusanat[0].Sananumero)].Ratkaistu, 0);
}

TEST_F(Saneluikkuna, viiva_ja_kaikki_oikein) {
  Sanelu& w = Avaa(15);
  // The model is replaced after loading, so that one row is sure to end in a hyphen whatever words
  // were drawn. Its answer is typed without the hyphen and must still earn full points: 8 * 1250 =
  // 10 000.
  w.Sanelusanat[3].Malliteksti = u"för-"_s;
  for (int i = 0; i < 8; ++i) {
    const QString m = w.Sanelusanat[std::size_t(i)].Malliteksti;
    Kirjoita(w, i, i == 3 ? u"för"_s : m);
    Enter(w, i);
  }
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 10000);
  EXPECT_TRUE(w.Lopetuskello.Enabled());
  EXPECT_FALSE(w.OL_Apua.Enabled());
  EXPECT_EQ(MODULE1::Kohdevihjeet, 0);
}

TEST_F(Saneluikkuna, lausesanelu_siivous_ja_merkinnät) {
  Sanelu& w = Avaa(16);
  EXPECT_EQ(w.Viimeinen_kohta, 3);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 2500);
  EXPECT_FALSE(w.LK_Vieras_Nappi.Enabled());
  const QString malli = w.Sanelusanat[0].Malliteksti;
  EXPECT_TRUE(malli.startsWith(u"Jag ser ord"_s));
  // Spaces, the end mark and the comma differ: accepted, shown as the model.
  QString vastaus = malli;
  // Removes commas, doubles the spaces and cuts off the end mark, for which a "!" is typed below.
  // The clean-up has to undo all of this for the box to equal the model.
  vastaus.replace(u","_s, QString()).replace(u" "_s, u"  "_s).chop(1);
  Kirjoita(w, 0, vastaus + u"!"_s);
  Enter(w, 0);
  EXPECT_TRUE(w.Ratkaistu(0));
  EXPECT_EQ(w.Teksti(0).Text(), malli);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 2500);
  // Letter case counts: wrong, 825 off, the box keeps the cleaned answer.
  QString pieni = w.Sanelusanat[1].Malliteksti;
  // Only the first letter differs, a small j for the capital. Four sentences make 2500 points
  // each, and 2500 * 0.33 = 825.
  pieni[0] = u'j';
  Kirjoita(w, 1, pieni);
  Enter(w, 1);
  EXPECT_FALSE(w.Ratkaistu(1));
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 2500 - 825);
  EXPECT_TRUE(w.Palaute(1).Visible());
  EXPECT_GT(Merkkipisteitä(w, 1), 0) << "the marked letters show";
}

TEST_F(Saneluikkuna, lauseiden_kelpoisuus) {
  std::vector<SanaTietue> sanat;
  // Each sentence after the first has one trait that rules it out: three dots, a double end mark,
  // no end mark, a digit, quotation marks or an apostrophe. The stars around a word don't matter
  // and are gone from the model text.
  const QStringList lauseet{u"Jag ser *bil*!"_s,  u"Vad *är* det..."_s, u"Är *det* du?!"_s, u"Ingen *punkt*"_s,
                            u"Han har *2* bilar."_s, u"Det är *\"fint\"*."_s, u"Jag *kan*'t, don't."_s};
  for (int i = 0; i < lauseet.size(); ++i) {
    SanaTietue s = Sana(u"o%1"_s.arg(i), u"s%1"_s.arg(i));
    // Padded with spaces to a fixed width, so the form must trim the sentence before using it.
    s.Vieraslause = lauseet[i].leftJustified(120);
    sanat.push_back(s);
  }
  Aseta_sanasto(sanat);
  Sanelu& w = Avaa(16);
  // Only the first sentence qualifies: the exercise has that one item.
  EXPECT_EQ(w.Viimeinen_kohta, 0);
  EXPECT_EQ(w.Sanelusanat[0].Malliteksti, u"Jag ser bil!"_s);
}

TEST_F(Saneluikkuna, kuvasanelu_kuvat_ja_kuuntelu) {
  MODULE1::Nykyinen_oppilas.Asetusjono[1] = u'0';
  MODULE1::Nykyinen_oppilas.Asetusjono[2] = u'0';  // a beginner
  Sanelu& w = Avaa(2);
  EXPECT_EQ(w.Tila, 3);
  EXPECT_EQ(w.Viimeinen_kohta, 7);
  // Three shares for each of eight pictures: one for finding the picture and two for the word.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / 24);
  EXPECT_TRUE(w.Kuuntelu_pohja.Visible());
  EXPECT_FALSE(w.OL_Apua.Enabled());
  std::set<int> kuvat;
  for (int i = 0; i < 8; ++i) {
    kuvat.insert(w.Sanelusanat[std::size_t(i)].Kuvanumero);
    EXPECT_FALSE(w.Teksti(i).Visible()) << i;
  }
  EXPECT_EQ(kuvat.size(), 8u);
  // A picture clicked before any word is announced counts nothing.
  w.Kaiutin_Click(0);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 0);
  // Enter on the listening panel starts a word.
  platform::formtesting::typeKey(w.widget(), Qt::Key_Return, u"\r"_s);
  EXPECT_FALSE(w.Kuuntelu_pohja.Visible());
  EXPECT_TRUE(w.Lausunta_tauko.Enabled());
  EXPECT_TRUE(w.OL_Apua.Enabled());
  // Firing the timer by hand announces the word without waiting. Which row it is varies, so the
  // test reads it back and derives a wrong picture from it; the remainder takes row 7 round to 0.
  w.Lausunta_tauko.fire();
  const int kuultu = w.Lausuttava_rivi;
  ASSERT_GE(kuultu, 0);
  EXPECT_EQ(w.Lausumatta, 7);
  EXPECT_EQ(w.Lausunta_tauko.Interval(), 3000);
  // A wrong picture costs a beginner three shares of the heard word.
  const int väärä = (kuultu + 1) % 8;
  w.Kaiutin_Click(väärä);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -412);
  EXPECT_FALSE(w.Lausunta_tauko.Enabled());
  // The right picture: one share, and a beginner's word is filled in and
  // marked at once for two more.
  w.Kaiutin_Click(kuultu);
  EXPECT_TRUE(w.Ratkaistu(kuultu));
  EXPECT_TRUE(w.Teksti(kuultu).Visible());
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -412 + 417 + 833);
  EXPECT_EQ(w.Lausuttava_rivi, -1);
  EXPECT_TRUE(w.Kuuntelu_aloittamatta);
  EXPECT_FALSE(w.OL_Apua.Enabled());
}

TEST_F(Saneluikkuna, kuvasanelu_kirjoittaen) {
  // With the default settings the pupil isn't a beginner, so the word found has to be typed and a
  // wrong picture costs one share instead of three.
  Sanasto_lausein(12, 7);
  Sanelu& w = Avaa(2);
  EXPECT_EQ(w.Viimeinen_kohta, 5);  // seven pictured words: six pictures
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / 18);
  w.OL_Lausu_MouseUp(1, 0, 1, 1);
  w.Lausunta_tauko.fire();
  const int kuultu = w.Lausuttava_rivi;
  ASSERT_GE(kuultu, 0);
  w.Kaiutin_Click((kuultu + 1) % 6);
  // One share is 10 000 / 18 = 555.56. The wrong picture takes 0.33 of it, 183; the right one
  // gives 556 and the typed word two shares, 1111.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -183);
  w.Kaiutin_Click(kuultu);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -183 + 556);
  EXPECT_TRUE(w.Sana_kirjoitettavana);
  ASSERT_TRUE(w.Teksti(kuultu).Visible());
  EXPECT_FALSE(w.Ratkaistu(kuultu));
  Kirjoita(w, kuultu, w.Sanelusanat[std::size_t(kuultu)].Malliteksti);
  Enter(w, kuultu);
  EXPECT_TRUE(w.Ratkaistu(kuultu));
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -183 + 556 + 1111);
}

TEST_F(Saneluikkuna, päävalikosta_tulokseen) {
  Päävalikon_tehtävät::Rekisteröi<Sanelu>({2, 15, 16});
  for (std::int16_t t : {2, 15, 16}) ASSERT_TRUE(Päävalikon_tehtävät::On_käytettävissä(t)) << t;
  // The callback plays the pupil while the exercise opened from the menu is running. Escape must
  // close the form, since the result is read only after that.
  Harjoita_valikosta<Sanelu>(15, [](Sanelu& w) {
    Kirjoita(w, 0, u"x"_s);
    Enter(w, 0);
    Kirjoita(w, 0, w.Sanelusanat[0].Malliteksti);
    Enter(w, 0);
    platform::formtesting::typeKey(w.widget(), Qt::Key_Escape);
  });
  EXPECT_EQ(platform::forms::Loaded<Sanelu>(), nullptr);
  // 1250 - 412 of 10000: 8 %.
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[14].Määrä, 1);
  EXPECT_EQ(MODULE1::Istunnon_tulokset.Tyypit[14].Keskiarvo, 8);
}

}  // namespace
