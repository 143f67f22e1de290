// The exercise windows' helpers: topic popups, status line, hover hints,
// instruction tooltips, balloon tooltips, the word under a click.
#include "engine/compare/matching/mYhdistely.h"
#include "engine/dictation/mSanelu.h"
#include "engine/menu/mOsuma_apu.h"
#include "engine/menu/mYhdistely_vihjeet.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "engine/toolbar/bars/Työkaluvihje.h"
#include "engine/windowtable/Pelvio3_kytkentä.h"
#include "engine/wordhit/mOsuma.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/label.h"

using namespace Qt::StringLiterals;
using palkkitesti::Viesti;

namespace {

// Expected strings take their formatting codes from the same function the helpers' texts are
// compared with, so a test fixes only the letter and style number of each piece, not how a code is
// spelled.
QString K(char16_t kirjain, int tyyli) { return mYleinen::Muotoilukoodi(kirjain, tyyli); }

// The helpers read module globals rather than parameters for the exercise type, topic lists and
// modes. SetUp therefore fills those globals after the base fixture is up, each test changes just
// what it is about, and TearDown empties them again so that nothing leaks into the next test.
class Apupalvelut : public palkkitesti::Palkkitesti {
protected:
  void SetUp() override {
    Palkkitesti::SetUp();
    // The exercise modules' data reach the helpers through Pelvio3's wiring.
    Pelvio3_kytkentä::Kytke();
    // Lindro's messages go up to 409.
    for (int n = 100; n < 500; ++n) mViestit::Viestitaulu << Viesti(n);
    // Entry 0 is blank, so the position of a key is also its "§" number: "3.1" gives §1 and "4"
    // gives §2. The key "9.9" used below is left out on purpose for the lookup that must fail.
    mYleisetTolp::Aihehakemisto = {{}, {u"3.1"_s, u"Verbin preesens"_s}, {u"4"_s, u"Substantiivit"_s}};
    // Matching: the whole exercise's references and those of item 2.
    mYhdistely::Aiheet = Taulukko({{u"3.1"_s, u"#en bil"_s}, {u"9.9"_s, u"x"_s}, {u""_s, u""_s}});
    mYhdistely::Yhdistelykohdat.resize(3);
    // The spaces around the key make the lookup and the textbook text depend on trimming:
    // untrimmed, " 4 " would match no index entry.
    mYhdistely::Yhdistelykohdat[2].Kohdan_aiheet = Taulukko({{u" 4 "_s, u"bilar#bil"_s}});
    mHarjoitukset::Nykyinen_tyyppi = 5;
    // A word dictation; the hit game in its text mode.
    mSanelu::Sanelutapa = 1;
    mOsuma::Ohjetila = mOsuma::Tekstitila;
  }
  void TearDown() override {
    // The modules are reset before the base fixture is torn down. Ohjetila is put back by hand as
    // well, since one test switches it to the listening mode.
    mYhdistely::Nollaa();
    mSanelu::Nollaa();
    mOsuma::Ohjetila = mOsuma::Tekstitila;
    mYleisetTolp::Nollaa();
    Palkkitesti::TearDown();
  }
  // The elements are assigned directly instead of through Mitoita, so the table has to be marked
  // as dimensioned here.
  static Tietuetaulukko<TekstipariTietue> Taulukko(std::vector<TekstipariTietue> alkiot) {
    Tietuetaulukko<TekstipariTietue> t;
    t.Mitoitettu = true;
    t.Alkiot = std::move(alkiot);
    return t;
  }
};

// Item -1 reads the exercise's own list and item 2 its Kohdan_aiheet. For {"3.1", "#en bil"} the
// key is found at position 1, which gives the title and "§1", and "#" turns into " --> ". The
// textbook text keeps "#" and puts the key straight before it: "3.1#en bil". No space is added
// after the number, hence "§2bilar".
TEST_F(Apupalvelut, aihevalikon_teksti_ja_tieto) {
  EXPECT_EQ(mYhdistely::Muodosta_aihevalikko(-1, 0), u" Verbin preesens §1 --> en bil"_s);
  EXPECT_EQ(mYhdistely::Hae_valittu_aihe(-1, 0), u"3.1#en bil"_s);
  EXPECT_EQ(mYhdistely::Muodosta_aihevalikko(2, 0), u" Substantiivit §2bilar --> bil"_s);
  EXPECT_EQ(mYhdistely::Hae_valittu_aihe(2, 0), u"4bilar#bil"_s);
  // A key the index lacks, an empty key, a missing entry.
  EXPECT_EQ(mYhdistely::Muodosta_aihevalikko(-1, 1), QString());
  EXPECT_EQ(mYhdistely::Muodosta_aihevalikko(-1, 2), QString());
  // The list ends at element 2, so 7 checks that a reference past the end gives an empty text in
  // both functions.
  EXPECT_EQ(mYhdistely::Muodosta_aihevalikko(-1, 7), QString());
  EXPECT_EQ(mYhdistely::Hae_valittu_aihe(-1, 7), QString());
  // Types without topic lists.
  mHarjoitukset::Nykyinen_tyyppi = 6;
  EXPECT_EQ(mYhdistely::Muodosta_aihevalikko(-1, 0), QString());
  mHarjoitukset::Nykyinen_tyyppi = 2;  // a crossword without topics
  EXPECT_EQ(mYhdistely::Hae_valittu_aihe(-1, 0), QString());
}

TEST_F(Apupalvelut, tilarivi_piirretään_vain_muuttuessa) {
  auto& ikkuna = Ikkuna();
  mYhdistely::Muodosta_tilarivi(ikkuna, u"12,5"_s, u"80,0"_s, u"3"_s, u"1"_s, u"Verbit"_s);
  // Labels carry the code n, while each value has its own letter in style 4. The second attempt
  // counter follows the first after three spaces without a label, and a pair of "¤" encloses the
  // topic part.
  const QString odotettu = K(u'n', 0) + u"Tulos: "_s + K(u'v', 4) + u"12,5"_s + K(u'n', 0) + u"   Paras tulos: "_s +
                           K(u'V', 4) + u"80,0"_s + K(u'n', 0) + u"   Yritykset: "_s + K(u'v', 4) + u"3   "_s +
                           K(u'P', 4) + u"1"_s + K(u'n', 0) + u"   ¤Aihe: "_s + K(u'K', 4) + u"Verbit¤"_s;
  // The field shows the line fitted; the helper keeps it as built.
  EXPECT_EQ(mVxPalkkiKoodi::Viimeisin_tilarivi, odotettu);
  EXPECT_TRUE(mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti.contains(u"Aihe: "_s));
  EXPECT_TRUE(mVxPalkkiKoodi::Tilarivi_näkyy);

  // A marker text written over the field shows whether the next call paints: it survives if the
  // call is skipped and is lost if the line is set again.
  mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti = u"merkki"_s;
  mYhdistely::Muodosta_tilarivi(ikkuna, u"12,5"_s, u"80,0"_s, u"3"_s, u"1"_s, u"Verbit"_s);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti, u"merkki"_s);
  // Another kind of text shown in between: the same line is given again.
  mVxPalkkiKoodi::Tilarivi_näkyy = false;
  mYhdistely::Muodosta_tilarivi(ikkuna, u"12,5"_s, u"80,0"_s, u"3"_s, u"1"_s, u"Verbit"_s);
  EXPECT_NE(mVxPalkkiKoodi::Painiketaulu.Pysyvä_infoteksti, u"merkki"_s);
}

// The three texts are passed by reference and come back marked up, so the info field's expected
// content can be put together from the changed variables. The flags must change together: the word
// hint is now showing and the status line is not, which is what makes a later identical status
// line repaint.
TEST_F(Apupalvelut, sanavihje) {
  auto& ikkuna = Ikkuna();
  QString sana = u"bilen"_s, perusmuoto = u"bil"_s, vihje = u"auto"_s;
  mYhdistely::Näytä_sanavihje(ikkuna, sana, perusmuoto, vihje, 0);
  EXPECT_EQ(sana, K(u'n', 0) + u"Sana: "_s + K(u'o', 4) + u"bilen"_s);
  EXPECT_EQ(perusmuoto, K(u'n', 0) + u"  Perusmuoto: "_s + K(u'O', 4) + u"bil"_s);
  EXPECT_EQ(vihje, K(u'n', 0) + u"  Vihje: "_s + K(u'v', 4) + u"auto"_s);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Infoteksti, K(u'@', 0) + sana + perusmuoto + vihje);
  EXPECT_TRUE(mVxPalkkiKoodi::Sanavihje_näkyy);
  EXPECT_FALSE(mVxPalkkiKoodi::Tilarivi_näkyy);

  // Without a hint, or once placed, the matching window's messages.
  QString s = u"x"_s, p, tyhjä;
  // An empty hint selects message 113 for an unplaced word. With a hint but placed = -1, message
  // 119 is shown and the caller's text must stay unmarked.
  mYhdistely::Näytä_sanavihje(ikkuna, s, p, tyhjä, 0);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Infoteksti, Viesti(113));
  QString v = u"vihje"_s;
  mYhdistely::Näytä_sanavihje(ikkuna, s, p, v, -1);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Infoteksti, Viesti(119));
  EXPECT_EQ(v, u"vihje"_s);
}

// The last hint text and its visible flag together decide on repainting: equal text with the flag
// set is skipped, equal text with the flag cleared is written again. Comparing the text alone
// would leave the field without the hint after something else had been shown there.
TEST_F(Apupalvelut, sama_kohtavihje_piirretään_kerran) {
  auto& ikkuna = Ikkuna();
  mYhdistely::Näytä_kohtavihje(ikkuna, u"katso verbiä"_s, 0, 0, 0);
  const QString odotettu = K(u'@', 0) + K(u'n', 0) + u"¤Vihje: "_s + K(u's', 4) + u"katso verbiä¤"_s;
  EXPECT_EQ(mVxPalkkiKoodi::Viimeisin_kohtavihje, odotettu);
  EXPECT_TRUE(mVxPalkkiKoodi::Kohtavihje_näkyy);
  mVxPalkkiKoodi::Painiketaulu.Infoteksti = u"merkki"_s;
  mYhdistely::Näytä_kohtavihje(ikkuna, u"katso verbiä"_s, 0, 0, 0);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Infoteksti, u"merkki"_s);
  // The pointer over a bar clears the flags: the next hover repaints.
  Liiku(ikkuna, mVxPalkkiKoodi::Palkin_nimi, 5, palkkitesti::Rivin_y);
  EXPECT_FALSE(mVxPalkkiKoodi::Kohtavihje_näkyy);
  mVxPalkkiKoodi::Painiketaulu.Infoteksti = u"merkki"_s;
  mYhdistely::Näytä_kohtavihje(ikkuna, u"katso verbiä"_s, 0, 0, 0);
  EXPECT_NE(mVxPalkkiKoodi::Painiketaulu.Infoteksti, u"merkki"_s);
}

// Each row gives the type, the solved flag and the label states, then the expected message of the
// item hint and of the tooltip. The state c goes only to the tooltip. For type 5 unsolved, a = -1
// changes the tooltip from 114 to 112 while the item hint stays 115. The type 2 row passes 1 as
// solved and still gets 122, the number a 0 gives in the tooltip test below.
TEST_F(Apupalvelut, viestinumerot_tyypeittäin) {
  struct Tapaus {
    std::int16_t tyyppi, ratkaistu, a, b, c;
    int kohta, ohje;  // message numbers, 0 none
  } tapaukset[] = {
      {1, -1, 0, 0, 0, 107, 106}, {1, 0, 0, 0, 0, 103, 104},     {2, -1, 0, 0, 0, 127, 126},
      {2, 1, 0, 0, 0, 123, 122},  {3, -1, 0, 0, 0, 139, 138},    {3, 0, 0, 0, 0, 135, 134},
      {4, -1, 0, 0, 0, 149, 150}, {4, 0, 0, 0, 0, 143, 142},     {4, 0, -1, -1, 0, 147, 146},
      {4, 0, 0, -1, -1, 145, 146}, {4, 0, 0, 0, -1, 143, 144},   {5, -1, -1, 0, 0, 117, 118},
      {5, -1, 0, 0, 0, 117, 116}, {5, 0, -1, 0, 0, 115, 112},    {5, 0, 0, 0, 0, 115, 114},
      {6, 0, 0, 0, 0, 0, 0},
  };
  for (const Tapaus& t : tapaukset) {
    // The type is a global the helpers look up at each call, so it has to be set before either
    // text is asked for.
    mHarjoitukset::Nykyinen_tyyppi = t.tyyppi;
    const QString kohta = mYhdistely::Kohtavihjeen_teksti(QString(), t.ratkaistu, t.a, t.b);
    // The hint text keeps its enclosing "¤" pair even when there is no message, so the empty case
    // is "¤¤" and not an empty string. The tooltip text has no frame.
    EXPECT_EQ(kohta, t.kohta ? u"¤"_s + K(u'c', 0) + Viesti(t.kohta) + u"¤"_s : u"¤¤"_s) << t.tyyppi;
    EXPECT_EQ(mYhdistely::Ohjetekstin_teksti(QString(), t.ratkaistu, t.a, t.b, t.c),
              t.ohje ? Viesti(t.ohje) : QString())
        << t.tyyppi;
  }
  // The hit game's mode and the dictation's kind.
  mOsuma::Ohjetila = mOsuma::Kuuntelutila;
  // With these modes the same unsolved arguments give other numbers than in the table: type 1 gets
  // tooltip 106 instead of 104, and type 3 gets 137 and 136 instead of 135 and 134.
  mSanelu::Sanelutapa = 2;
  mHarjoitukset::Nykyinen_tyyppi = 1;
  EXPECT_EQ(mYhdistely::Ohjetekstin_teksti(QString(), 0, 0, 0, 0), Viesti(106));
  mHarjoitukset::Nykyinen_tyyppi = 3;
  EXPECT_EQ(mYhdistely::Kohtavihjeen_teksti(QString(), 0, 0, 0), u"¤"_s + K(u'c', 0) + Viesti(137) + u"¤"_s);
  EXPECT_EQ(mYhdistely::Ohjetekstin_teksti(QString(), 0, 0, 0, 0), Viesti(136));
  // A hint of an unsolved item wins.
  EXPECT_EQ(mYhdistely::Ohjetekstin_teksti(u"bil"_s, 0, 0, 0, 0), u"Vihje: bil"_s);
}

// In this product the subtype takes part in the choice. Type 3 has messages for subtype 2 but none
// for subtype 3, type 15 has an item hint without a tooltip, and type 1 of subtype 1 has neither,
// although the previous test finds both for type 1.
TEST_F(Apupalvelut, lindron_viestit_alityypeittäin) {
  mTuote::Nykyinen = Tuote::Lindro;
  struct Tapaus {
    std::int16_t tyyppi, ali, ratkaistu;
    int kohta, ohje;
  } tapaukset[] = {
      {3, 2, 0, 244, 243}, {3, 2, -1, 246, 245}, {3, 3, 0, 0, 0},     {12, 3, -1, 423, 422},
      {13, 1, -1, 283, 282}, {15, 1, 0, 321, 0},  {18, 2, -1, 373, 376}, {1, 1, 0, 0, 0},
  };
  for (const Tapaus& t : tapaukset) {
    mHarjoitukset::Nykyinen_tyyppi = t.tyyppi;
    mHarjoitukset::Nykyinen_alityyppi = t.ali;
    EXPECT_EQ(mYhdistely::Kohtavihjeen_teksti(QString(), t.ratkaistu, 0, 0),
              t.kohta ? u"¤"_s + K(u'c', 0) + Viesti(t.kohta) + u"¤"_s : u"¤¤"_s)
        << t.tyyppi;
    EXPECT_EQ(mYhdistely::Ohjetekstin_teksti(QString(), t.ratkaistu, 0, 0, 0), t.ohje ? Viesti(t.ohje) : QString());
  }
  // Type 5 words the hint as an inflection here. The topic caption stays empty although the
  // fixture's list is filled, and the base form "x" given below must not appear in the word hint.
  mHarjoitukset::Nykyinen_tyyppi = 5;
  EXPECT_EQ(mYhdistely::Ohjetekstin_teksti(u"-en"_s, 0, 0, 0, 0), u"Taivutus: -en"_s);
  EXPECT_EQ(mYhdistely::Muodosta_aihevalikko(-1, 0), QString());
  auto& ikkuna = Ikkuna();
  QString sana = u"bil"_s, perus = u"x"_s, vihje = u"-en"_s;
  mYhdistely::Näytä_sanavihje(ikkuna, sana, perus, vihje, 0);
  EXPECT_EQ(mVxPalkkiKoodi::Painiketaulu.Infoteksti, K(u'@', 0) + K(u'n', 0) + u"Sana: "_s + K(u'o', 4) + u"bil"_s +
                                                         K(u'n', 0) + u"  Sanan taivutus: "_s + K(u'v', 4) + u"-en"_s);
}

// The first call leaves message 122 on the button, so the second one has to clear the text
// actively. A helper that merely returned while tips are off would leave the old text behind.
TEST_F(Apupalvelut, ohjeteksti_painikevihjeiden_mukaan) {
  auto& ikkuna = Ikkuna();
  platform::CommandButton nappi(ikkuna);
  mHarjoitukset::Nykyinen_tyyppi = 2;
  mYhdistely::Näytä_ohjeteksti(nappi, QString(), 0, 0, 0, 0);
  EXPECT_EQ(nappi.ToolTipText(), Viesti(122));
  mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet = 0;
  mYhdistely::Näytä_ohjeteksti(nappi, QString(), 0, 0, 0, 0);
  EXPECT_EQ(nappi.ToolTipText(), QString());
}

TEST_F(Apupalvelut, työkaluvihjeet_kaikille_ohjaimille) {
  auto& ikkuna = Ikkuna();
  platform::CommandButton nappi(ikkuna);
  mYhdistely::Luo_työkaluvihjeet(ikkuna);
  EXPECT_NE(Työkaluvihje().hwnd(), 0);
  EXPECT_EQ(Työkaluvihje().MaxTipWidth(), 300);
  EXPECT_EQ(Työkaluvihje().DelayTime(cTooltip::Näyttöaika), 5000);
  EXPECT_GE(Työkaluvihje().ToolCount(), 1);
  // A second window adds its controls to the same tooltip window.
  const auto kahva = Työkaluvihje().hwnd();
  mYhdistely::Luo_työkaluvihjeet(ikkuna);
  // An unchanged handle shows that the existing tooltip window was reused rather than made again.
  EXPECT_EQ(Työkaluvihje().hwnd(), kahva);
}

// Words are numbered from 0, so "bil" in "Jag har en bil!" is word 3. The label is sized to its
// caption first, which lets a click 5 units inside the right edge land at the end of the last
// word. A caption of a single word gives no word at all.
TEST_F(Apupalvelut, sana_napsautuksen_kohdalta) {
  auto& ikkuna = Ikkuna();
  platform::Label teksti(ikkuna);
  teksti.setFontName(u"Arial"_s);
  teksti.setFontSize(12);
  teksti.setCaption(u"Jag har en bil!"_s);
  teksti.setAutoSize(true);
  const double leveys = teksti.Width();
  // The last word, its "!" dropped.
  EXPECT_EQ(mOsuma::Hae_sana_sanakirjasta(static_cast<float>(leveys - 5), 10, teksti), u"bil"_s);
  EXPECT_EQ(mOsuma::Valittu_sananumero, 3);
  EXPECT_EQ(mOsuma::Hae_sana_sanakirjasta(5, 10, teksti), u"Jag"_s);
  EXPECT_EQ(mOsuma::Valittu_sananumero, 0);
  teksti.setCaption(u"Ensam"_s);
  EXPECT_EQ(mOsuma::Hae_sana_sanakirjasta(5, 10, teksti), QString());

  // Two lines: a click in the lower half finds a word that wrapped.
  teksti.setAutoSize(false);
  teksti.setWordWrap(true);
  teksti.setCaption(u"ett två tre fyra fem sex sju åtta nio tio"_s);
  // The width of the four-word caption is kept for ten words, so the text must wrap. Autosize goes
  // back on only after that, to let the height follow the lines. Which word starts the last line
  // depends on the font's metrics, so only an empty result and the first word are ruled out.
  teksti.Move(0, 0, leveys, teksti.Height() * 2);
  teksti.setAutoSize(true);
  const QString alempi = mOsuma::Hae_sana_sanakirjasta(5, static_cast<float>(teksti.Height() - 20), teksti);
  EXPECT_FALSE(alempi.isEmpty());
  EXPECT_NE(alempi, u"ett"_s);
}

}  // namespace
