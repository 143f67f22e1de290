/*
 * Checks the gap text from both ends: tagged text goes through the text store into the parser, and
 * a small vocabulary goes through the builder and then the same parser. Rows, gaps, the active gap
 * and the text store are global, so the fixture empties them before and after each of its tests. A
 * measurer with fixed letter widths takes the place of real fonts, which makes font sizes and gap
 * growth countable by hand. The last tests judge typed answers against parsed gaps.
 */
#include "vocabulary/gapfill/AUKKO.h"

#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Sorvantatesti.h"
#include "vocabulary/startup/Tekstitiedosto.h"
#include "vocabulary/startup/Vastineet.h"

using namespace Qt::StringLiterals;

namespace {

// Every character 10 twips per point wide, a row 20 twips per point high.
class Merkkimittari : public AUKKO::Tekstimittari {
public:
  double Leveys(const QString& t, double koko) override { return t.size() * koko * 10; }
  double Korkeus(const QString&, double koko) override { return koko * 20; }
};

class Aukkoteksti : public Sorvantatesti {
protected:
  // The base sets up first and tears down last, so the gap state is emptied while the base fixture
  // is still in place.
  void SetUp() override {
    Sorvantatesti::SetUp();
    AUKKO::Nollaa();
    GLOBAL::Nollaa_tekstivarasto();
  }
  void TearDown() override {
    AUKKO::Nollaa();
    GLOBAL::Nollaa_tekstivarasto();
    Sorvantatesti::TearDown();
  }
  // The lines (LF-separated here) into the text store and parsed on an
  // area wide enough for every row.
  void Jäsennä(const QString& teksti, double leveys = 1e6) {
    QString t = teksti;
    // The builder writes its lines with CR LF, so the shorter LF of the tests is turned into that
    // form.
    t.replace(u"\n"_s, u"\r\n"_s);
    GLOBAL::Aseta_teksti(t);
    GLOBAL::Indeksoi_rivit();
    // Measurer, width of the text area, font size and screen width in pixels: the same four that
    // FAU takes from its controls and the screen.
    AUKKO::Jäsennysalue alue{&mittari, leveys, 12, 640};
    AUKKO::Jäsennä_teksti(alue);
  }
  Merkkimittari mittari;
};

// Colour values have blue in the high byte and red in the low one, so SININEN_4 is 0xC00000. A
// background name like "tausta cyan_1" gives 0, just as "musta" does.
TEST(Värinimet, nimet_arvoiksi) {
  const std::vector<std::pair<QString, std::int32_t>> tapaukset{
      {u"cyan_1"_s, 0xFFFFC0},      {u" Keltainen_1 "_s, 0xE0FFFF}, {u"tausta cyan_1"_s, 0},
      {u"musta"_s, 0},              {u"violetti_6"_s, 0x400040},    {u"SININEN_4"_s, 0xC00000},
      {u"ruskea_1"_s, 0x0080FF},    {u"vihreä_5"_s, 0x008000}};
  for (auto [nimi, arvo] : tapaukset) {
    QString n = nimi;
    EXPECT_EQ(AUKKO::Hae_väri(n), arvo) << nimi.toStdString();
    // Hae_väri also trims and lowers its argument in place.
    EXPECT_EQ(n, nimi.trimmed().toLower());
  }
}

// Tag lines take no row of their own; they change the size, colour or picture of the rows after
// them. So Ensimmäinen is row 1 with size 10, and {kuva 7} shows first on row 2.
TEST_F(Aukkoteksti, tagit_rivit_ja_aukot) {
  Jäsennä(u"-otsikko\n{koko 10}\n{Punainen_5}\nEnsimmäinen\n{KOKO 20}\n{kuva 7}\n__ ja ___ tässä\n\n"
          u"{tausta cyan_1}\n_alussa\n;12,vihje teksti@auto talo=bil hus|bilen,3,44#;|a#\n;|b,1#:\n"_s);
  // Rows: Ensimmäinen, the gap row, the empty row, _alussa, the answer rows, ":".
  ASSERT_GE(AUKKO::Tekstirivit.size(), 5u);
  EXPECT_EQ(AUKKO::Rivin_teksti(1), u"Ensimmäinen"_s);
  EXPECT_EQ(AUKKO::Tekstirivit[1].Koko, 10);
  EXPECT_EQ(AUKKO::Tekstirivit[1].Väri, 0x000080);
  EXPECT_EQ(AUKKO::Tekstirivit[1].Kuva, 0);
  EXPECT_EQ(AUKKO::Tekstirivit[2].Kuva, 7);
  // The first gap's hint has a row of its own under the gap row.
  EXPECT_EQ(AUKKO::Rivin_teksti(3).trimmed(), u"vihje teksti"_s);
  EXPECT_EQ(AUKKO::Tekstirivit[3].Väri, AUKKO::Vihjerivin_väri);
  EXPECT_EQ(AUKKO::Rivin_teksti(4), QString());
  EXPECT_EQ(AUKKO::Tekstirivit[5].Väri, 0);
  ASSERT_EQ(AUKKO::Aukkomäärä, 3);
  EXPECT_EQ(AUKKO::Lauseaukot[1].Rivi, 2);
  EXPECT_EQ(AUKKO::Lauseaukot[1].Kohta, 1);
  // "bilen " is wider than the two "_": the gap grows to 6 and the next moves.
  EXPECT_EQ(AUKKO::Lauseaukot[1].Pituus, 6);
  // Kohta counts from 1: the second gap stood at 7 and moves right by the 4 characters that the
  // first one gained.
  EXPECT_EQ(AUKKO::Lauseaukot[2].Kohta, 11);
  EXPECT_EQ(AUKKO::Lauseaukot[2].Pituus, 3);
  EXPECT_EQ(AUKKO::Lauseaukot[3].Kohta, 1);
  const auto& a = AUKKO::Lauseaukot[1];
  // No word 12 in the vocabulary: the number is kept only when it names one.
  EXPECT_EQ(a.Vihje, u"vihje teksti"_s);
  EXPECT_EQ(a.Suomeksi, u"autotalo"_s);
  EXPECT_EQ(a.Vieraskielinen, u"bilhus"_s);
  // An accepted answer adds one item with its separator to each of the three lists, so the same
  // index fits them all.
  EXPECT_EQ(a.Vastaukset, u"bilen;"_s);
  EXPECT_EQ(a.Kuvat, u"3,"_s);
  EXPECT_EQ(a.Äänet, u"44,"_s);
  EXPECT_EQ(a.Lisälista, u";"_s);
  // An empty head: no word, no sentence sound; an item without "," is all answer.
  EXPECT_EQ(AUKKO::Lauseaukot[2].Sana, -1);
  EXPECT_EQ(AUKKO::Lauseaukot[2].Lauseääni, 0);
  EXPECT_EQ(AUKKO::Lauseaukot[2].Vastaukset, u"a;"_s);
  EXPECT_EQ(AUKKO::Lauseaukot[2].Kuvat, u","_s);
  EXPECT_EQ(AUKKO::Lauseaukot[3].Vastaukset, u"b;"_s);
  EXPECT_EQ(AUKKO::Aktiivinen_aukko, 1);
}

// Both entries name word 1, so the two gaps share one sentence answer, joined in gap order as "en
// ... bil". The sentence sound 321 comes from the vocabulary, not from the text.
TEST_F(Aukkoteksti, sanan_numero_ja_lauseen_vastaus) {
  SanaTietue s = Sana(u"bil"_s, u"auto"_s);
  s.Lauseääni = 321;
  Aseta_sanasto({s});
  Jäsennä(u"{koko 10}\nx\n___ och ___\n;1,auto (b ...)@auto=bil|en,0,5#\n;1,@auto=bil|bil,0,6#\n:\n"_s);
  ASSERT_EQ(AUKKO::Aukkomäärä, 2);
  EXPECT_EQ(AUKKO::Lauseaukot[1].Sana, 1);
  EXPECT_EQ(AUKKO::Lauseaukot[1].Lauseääni, 321);
  EXPECT_EQ(AUKKO::Lauseaukot[1].Vihje, u"auto (b ...)"_s);
  EXPECT_EQ(AUKKO::Lauseaukot[2].Vihje, QString());
  EXPECT_EQ(AUKKO::Lauseaukot[1].Lauseen_vastaus, u"en ... bil"_s);
  EXPECT_EQ(AUKKO::Lauseaukot[2].Lauseen_vastaus, u"en ... bil"_s);
  // One hint row, in dark blue, under the gap row; the answer row moved down.
  EXPECT_EQ(AUKKO::Tekstirivit[3].Väri, AUKKO::Vihjerivin_väri);
  EXPECT_TRUE(AUKKO::Rivin_teksti(3).trimmed().startsWith(u"auto (b ...)"_s));
  EXPECT_EQ(AUKKO::Lauseaukot[2].Rivi, 2);
  EXPECT_TRUE(AUKKO::Rivin_teksti(AUKKO::Rivimäärä).startsWith(u';'));
}

// Two entries serve three gaps, so the third has none. Row 4 being y shows that only one hint row
// was put in.
TEST_F(Aukkoteksti, kaksi_vihjettä_samalla_rivillä_jakavat_vihjerivin) {
  Jäsennä(u"{koko 10}\nx\n__ __________ __\ny\n;0,AA|aa#\n;0,BB|bb#\n:\n"_s);
  ASSERT_EQ(AUKKO::Aukkomäärä, 3);
  const QString vihjerivi = AUKKO::Rivin_teksti(3);
  EXPECT_EQ(AUKKO::Tekstirivit[3].Väri, AUKKO::Vihjerivin_väri);
  EXPECT_TRUE(vihjerivi.contains(u"AA"_s));
  EXPECT_TRUE(vihjerivi.contains(u"BB"_s));
  EXPECT_EQ(AUKKO::Rivin_teksti(4), u"y"_s);
}

TEST_F(Aukkoteksti, leveä_vastaus_leventää_aukon_ja_siirtää_seuraavaa) {
  Jäsennä(u"{koko 10}\nx\n__ ja __\n;|pitkä,0,0#;|a,0,0#\n:\n"_s);
  // "pitkä " is six characters: the first gap grows to 6, the second moves 4 right.
  EXPECT_EQ(AUKKO::Lauseaukot[1].Pituus, 6);
  EXPECT_EQ(AUKKO::Lauseaukot[2].Kohta, 11);
  EXPECT_EQ(AUKKO::Lauseaukot[2].Pituus, 2);
  // The row text itself gets the added underscores, so Kohta and Pituus still point at them.
  EXPECT_EQ(AUKKO::Rivin_teksti(2), u"______ ja __"_s);
}

// The 30-point row measures 7 x 30 x 10 = 2100, over the limit of 1000 too, yet keeps its size;
// the 10-point rows shrink together, the short one with the long one.
TEST_F(Aukkoteksti, fontti_sovitetaan_leveimpään_riviin) {
  // 640 pixels: the limit is width - 128; 20 characters at 10 points are 2000.
  Jäsennä(u"{koko 30}\notsikko\n{koko 10}\n12345678901234567890\nlyhyt\n;|a#\n:\n"_s, 1128);
  EXPECT_EQ(AUKKO::Tekstirivit[1].Koko, 30);
  EXPECT_EQ(AUKKO::Tekstirivit[1].Korkeus, 0);
  EXPECT_EQ(AUKKO::Tekstirivit[2].Koko, 7);
  EXPECT_EQ(AUKKO::Tekstirivit[3].Koko, AUKKO::Tekstirivit[2].Koko);
  EXPECT_EQ(AUKKO::Tekstirivit[3].Korkeus, AUKKO::Tekstirivit[2].Koko * 20);
}

// An empty aukotettu stands for a sentence that must be refused.
struct Lausetapaus {
  QString lause, sana, aukotettu;
  QStringList kohteet;
};

TEST_F(Aukkoteksti, lauseen_aukotus) {
  // The stars win over the word: x occurs nowhere in its sentence. The last case is refused
  // because the search minds capitals.
  const std::vector<Lausetapaus> tapaukset{
      {u"Jag *har* en *bil*."_s, u"bil"_s, u"Jag ___ en ___."_s, {u"har"_s, u"bil"_s}},
      {u"Det *är en* bil."_s, u"x"_s, u"Det _____ bil."_s, {u"är en"_s}},
      {u"Min bil är röd."_s, u"bil"_s, u"Min ___ är röd."_s, {u"bil"_s}},
      {u"Min Bil är röd."_s, u"bil"_s, QString(), {}},
  };
  for (const auto& t : tapaukset) {
    QString g;
    QStringList k;
    const bool ok = AUKKO::Aukota_lause(t.lause, t.sana, g, k);
    EXPECT_EQ(ok, !t.aukotettu.isEmpty()) << t.lause.toStdString();
    if (!ok) continue;
    EXPECT_EQ(g, t.aukotettu);
    EXPECT_EQ(k, t.kohteet);
  }
}

TEST_F(Aukkoteksti, pitkä_lause_katkaistaan_kerran) {
  const QString viisikymmentä(50, u'a');
  EXPECT_EQ(AUKKO::Katkaise_lause(viisikymmentä), QStringList{viisikymmentä});
  // 51 characters with the blank at index 19: the first part takes 20 of them.
  const QString pitkä = QString(19, u'a') + u' ' + QString(31, u'b');
  EXPECT_EQ(AUKKO::Katkaise_lause(pitkä), (QStringList{QString(19, u'a') + u' ', QString(31, u'b')}));
  const QString välitön(51, u'c');
  EXPECT_EQ(AUKKO::Katkaise_lause(välitön), (QStringList{QString(), välitön}));
}

TEST_F(Aukkoteksti, vihjemuodot) {
  Aseta_sanasto({Sana(u"bil"_s, u"auto"_s), Sana(u"bilen"_s, u"auto"_s), Sana(u"hus"_s, u"talo"_s)});
  // The hint compares Suomisana with its padding, so the test hands it over 55 characters wide.
  const QString auto_ = u"auto"_s.leftJustified(55);
  const QString talo = u"talo"_s.leftJustified(55);
  EXPECT_EQ(AUKKO::Muodosta_vihjemuoto(u"bilen"_s, auto_), u"b _ _ e ..."_s);
  // No other word means talo, so nothing is added after the first letter. The one-letter target
  // below has nothing left to hide and gets no dots.
  EXPECT_EQ(AUKKO::Muodosta_vihjemuoto(u"hus"_s, talo), u"h ..."_s);
  EXPECT_EQ(AUKKO::Muodosta_vihjemuoto(u"x"_s, talo), u"x"_s);
}

TEST_F(Aukkoteksti, rakennettu_teksti_jäsentyy) {
  std::vector<SanaTietue> sanat;
  // Three usable words have to fill 21 sentences, so words come again.
  for (int i = 0; i < 3; ++i) {
    SanaTietue s = Sana(u"ord%1"_s.arg(i), u"sana%1"_s.arg(i), 1, 2);
    s.Vieraslause = u"Här är *ord%1* nu."_s.arg(i).leftJustified(120);
    s.Suomilause = u"Tässä on sana%1."_s.arg(i).leftJustified(120);
    s.Sanaääni = std::int16_t(10 + i);
    s.Kuvanumero = std::int16_t(i + 1);
    sanat.push_back(s);
  }
  // A word without a usable sentence is passed over.
  SanaTietue tyhjä = Sana(u"ingen"_s, u"ei"_s);
  tyhjä.Vieraslause = u"Inget här."_s.leftJustified(120);
  sanat.push_back(tyhjä);
  Aseta_sanasto(sanat);
  GLOBAL::Aloita_harjoitustila(11);
  AUKKO::Muodosta_aukkoteksti();
  const QStringList rivit = GLOBAL::Rivit();
  ASSERT_GT(rivit.size(), 12);
  EXPECT_EQ(rivit[0], u"-7/1/Aukkotehtävä #1"_s);
  EXPECT_EQ(rivit[6], u"Täydennä sanat lauseisiin oikeassa muodossaan."_s);
  // Eleven heading lines, 0 to 10, come before the first picture tag. Topic 2 allows the pictures
  // 34 to 44.
  EXPECT_TRUE(rivit[11].startsWith(u"{kuva "_s));
  const int kuva = rivit[11].mid(6).chopped(1).toInt();
  EXPECT_GE(kuva, 34);
  EXPECT_LE(kuva, 44);
  // 21 sentences after the filler entry 0.
  EXPECT_EQ(GLOBAL::Harjoitustila.Sanajoukko.size(), 22u);
  const int kuvarivejä = int(rivit.filter(u"{kuva "_s).size());
  EXPECT_EQ(kuvarivejä, 5);
  AUKKO::Jäsennysalue alue{nullptr, 1e6, 12, 640};
  Merkkimittari m;
  alue.Mittari = &m;
  AUKKO::Jäsennä_teksti(alue);
  EXPECT_EQ(AUKKO::Aukkomäärä, 21);
  for (int g = 1; g <= AUKKO::Aukkomäärä; ++g) {
    const auto& a = AUKKO::Lauseaukot[std::size_t(g)];
    ASSERT_GE(a.Sana, 1);
    EXPECT_EQ(a.Vastaukset, MODULE1::Sanasto[std::size_t(a.Sana)].Vierassana.trimmed() + u';');
    EXPECT_EQ(a.Äänet, QString::number(MODULE1::Sanasto[std::size_t(a.Sana)].Sanaääni) + u',');
    EXPECT_FALSE(a.Vihje.isEmpty());
  }
}

TEST_F(Aukkoteksti, vastauksen_tarkistus) {
  Jäsennä(u"{koko 10}\nx\n_____\n;|talo,0,12#|hus,0,0#\n:\n"_s);
  // The lists are set by hand, so the check rests on their form alone: a separator after each item
  // and the same order in both.
  AUKKO::Lauseaukot[1].Vastaukset = u"talo;hus;"_s;
  AUKKO::Lauseaukot[1].Äänet = u"12,0,"_s;
  QString tagi, lähin;
  QString kirjoitettu = u"   "_s;
  EXPECT_EQ(AUKKO::Tarkista_aukon_vastaus(kirjoitettu, tagi, lähin), 0);
  EXPECT_TRUE(lähin.isEmpty());
  kirjoitettu = u"  Talo  "_s;
  // The capital makes it wrong; the text comes back trimmed, with talo as the nearest answer and
  // one mark for each of the four letters.
  EXPECT_EQ(AUKKO::Tarkista_aukon_vastaus(kirjoitettu, tagi, lähin), 0);
  EXPECT_EQ(kirjoitettu, u"Talo"_s);
  EXPECT_EQ(lähin, u"talo"_s);
  EXPECT_EQ(GENERAL::Kirjainmerkit.size(), 4u);
  kirjoitettu = u" talo "_s;
  EXPECT_EQ(AUKKO::Tarkista_aukon_vastaus(kirjoitettu, tagi, lähin), 1);
  EXPECT_EQ(tagi, u"12"_s);
  // After the hit only the sound of the matching answer stays.
  EXPECT_EQ(AUKKO::Lauseaukot[1].Äänet, u"12,"_s);
}

// Sound 0 means none: the tag is emptied although it came in as x.
TEST_F(Aukkoteksti, välit_yhdeksi_ja_äänetön_vastaus) {
  Jäsennä(u"{koko 10}\nx\n_____\n;|a b,0,0#\n:\n"_s);
  QString tagi = u"x"_s, lähin, kirjoitettu = u"a    b"_s;
  EXPECT_EQ(AUKKO::Tarkista_aukon_vastaus(kirjoitettu, tagi, lähin), 1);
  EXPECT_EQ(kirjoitettu, u"a b"_s);
  EXPECT_EQ(tagi, QString());
}

}  // namespace
