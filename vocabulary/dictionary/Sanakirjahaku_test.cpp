/*
 * Checks the dictionary search on eight word pairs, from finding a word to listing the rows and
 * choosing one. Each test starts from the fixture, which builds both sort orders; one test then
 * loads its own vocabulary and another cuts the order's length to 0. The searches are judged by
 * the word found, and some row tests also by the positions left in Listapaikat.
 */
#include "vocabulary/dictionary/Sanakirjahaku.h"

#include "vocabulary/dictionary/Sanakirjatesti.h"

using namespace Qt::StringLiterals;

namespace {

class Sanakirjahakutesti : public Sanakirjatesti {
protected:
  void SetUp() override {
    Sanakirjatesti::SetUp();
    // The row positions are globals that outlive a test, so they are cleared here. The base SetUp
    // must run before the pairs are loaded, as it sets the excluded words the foreign order is
    // sorted by.
    Sanakirjahaku::Nollaa();
    Sanakirja({{u"hund"_s, u"koira"_s},
               {u"katt"_s, u"kissa"_s},
               {u"en bil"_s, u"auto"_s},
               {u"ett hus"_s, u"talo"_s},
               {u"huset"_s, u"talo"_s},
               {u"kastrull"_s, u"kattila"_s},
               {u"bok"_s, u"kirja"_s},
               {u"häst"_s, u"hevonen"_s}});
  }
  static QString Suomi(std::int16_t p) { return Sanakirjahaku::Hakusana(Sanakirjahaku::Suomi, p); }
  static QString Vieras(std::int16_t p) { return Sanakirjahaku::Hakusana(Sanakirjahaku::Vieras, p); }
};

struct Hakutapaus {
  QString teksti;
  QString löytyy;  // empty: nothing begins with the text
};

TEST_F(Sanakirjahakutesti, suomen_haku_löytää_ensimmäisen_alkavan) {
  // Capitals ("KI") and blanks ("kis ") must not matter, and "kirjat" finds nothing although
  // "kirja" is its beginning.
  const std::vector<Hakutapaus> tapaukset{{u"k"_s, u"kattila"_s}, {u"KI"_s, u"kirja"_s}, {u"kis "_s, u"kissa"_s},
                                          {u"ta"_s, u"talo"_s},    {u"a"_s, u"auto"_s},   {u"x"_s, {}},
                                          {u"kirjat"_s, {}},       {u"hevonen"_s, u"hevonen"_s}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.teksti.toStdString());
    const std::int16_t p = Sanakirjahaku::Hae(Sanakirjahaku::Suomi, t.teksti);
    EXPECT_EQ(p == 0 ? QString() : Suomi(p), t.löytyy);
  }
}

TEST_F(Sanakirjahakutesti, vieras_haku_ohittaa_artikkelin) {
  // "en bil" and "ett hus" are sorted under bil and hus, so "b" finds the first of them before
  // "bok", and "hu" finds "hund" before "ett hus".
  const std::vector<Hakutapaus> tapaukset{{u"b"_s, u"en bil"_s},  {u"bo"_s, u"bok"_s},   {u"hus"_s, u"ett hus"_s},
                                          {u"hun"_s, u"hund"_s},  {u"KAS"_s, u"kastrull"_s}, {u"hä"_s, u"häst"_s},
                                          {u"q"_s, {}},           {u"hu"_s, u"hund"_s}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.teksti.toStdString());
    const std::int16_t p = Sanakirjahaku::Hae(Sanakirjahaku::Vieras, t.teksti);
    EXPECT_EQ(p == 0 ? QString() : Vieras(p), t.löytyy);
  }
}

TEST_F(Sanakirjahakutesti, samat_sanat_yhdellä_rivillä_ja_kaikki_käännökset) {
  const std::int16_t m = Sanakirjahaku::Hae(Sanakirjahaku::Suomi, u"talo"_s);
  const QStringList rivit = Sanakirjahaku::Muodosta_rivit(Sanakirjahaku::Suomi, m);
  ASSERT_FALSE(rivit.isEmpty());
  EXPECT_EQ(rivit.first(), u"talo");
  EXPECT_EQ(Sanakirjahaku::Listan_alku, m);
  EXPECT_EQ(Sanakirjahaku::Listapaikat[1], m + 1);  // the last of the two "talo"
  Sanakirjahaku::ValintaTietue v;
  Sanakirjahaku::Valitse(Sanakirjahaku::Suomi, 0, rivit.first(), false, v);
  EXPECT_EQ(v.Käännökset, (QStringList{u"ett hus"_s, u"huset"_s}));
  // Slot 0 is a filler, so the two words make three entries.
  EXPECT_EQ(v.Lauseet.size(), 3u);
  EXPECT_EQ(v.Valinnan_alku, m - 1);
}

TEST_F(Sanakirjahakutesti, lista_enintään_13_riviä) {
  std::vector<std::pair<QString, QString>> parit;
  // Two digits with a leading zero keep the text order equal to the number order, so row 13 is
  // sana12.
  for (int i = 0; i < 20; ++i) parit.push_back({u"ord%1"_s.arg(i, 2, 10, QChar(u'0')), u"sana%1"_s.arg(i, 2, 10, QChar(u'0'))});
  Sanakirja(parit);
  const QStringList rivit = Sanakirjahaku::Muodosta_rivit(Sanakirjahaku::Suomi, Sanakirjahaku::Hae(Sanakirjahaku::Suomi, u"s"_s));
  EXPECT_EQ(rivit.size(), 13);
  EXPECT_EQ(rivit.first(), u"sana00");
  EXPECT_EQ(rivit.last(), u"sana12");
  EXPECT_EQ(Sanakirjahaku::Listapaikat[14], 0);
}

TEST_F(Sanakirjahakutesti, vieras_valinta_antaa_suomisanan) {
  const std::int16_t m = Sanakirjahaku::Hae(Sanakirjahaku::Vieras, u"katt"_s);
  const QStringList rivit = Sanakirjahaku::Muodosta_rivit(Sanakirjahaku::Vieras, m);
  Sanakirjahaku::ValintaTietue v;
  Sanakirjahaku::Valitse(Sanakirjahaku::Vieras, 0, rivit.first(), false, v);
  EXPECT_EQ(rivit.first(), u"katt");
  EXPECT_EQ(v.Käännökset, QStringList{u"kissa"_s});
  EXPECT_EQ(v.Äänet.size(), 2u);
  EXPECT_EQ(v.Äänet.back(), v.Sana);
}

TEST_F(Sanakirjahakutesti, ilman_järjestyksiä_ei_löydy_mitään) {
  // The order tables stay filled; the length alone makes Pituus 0, and Hae returns before it
  // searches.
  GLOBAL::Järjestyksen_pituus = 0;
  EXPECT_EQ(Sanakirjahaku::Hae(Sanakirjahaku::Suomi, u"k"_s), 0);
  EXPECT_EQ(Sanakirjahaku::Hae(Sanakirjahaku::Vieras, u"k"_s), 0);
}

}  // namespace
