/*
 * Checks the page file's mark-up, the colour names and the about window's scrolling. The first
 * tests call the parser and the colour look-up directly, without a window. The last one writes a
 * page file, loads the window and reads the state of its controls.
 */
#include "vocabulary/frame/Tietoja.h"

#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/frame/Värinimet.h"

using namespace Qt::StringLiterals;

namespace {

class Tietojatesti : public Kehystesti {};

TEST_F(Tietojatesti, merkinnät_ja_osiot) {
  const QStringList rivit{u"; kommentti"_s, u"<TAUSTA keltainen_1>"_s, u"[Yhteystiedot]"_s, u"<fontti Times New Roman>"_s,
                          u"<koko 14.5>"_s, u"<väri punainen_3>"_s, u"<lihavointi +>"_s, u"Rivi yksi"_s, u""_s,
                          u"<tab 4>"_s, u"<outo tagi>"_s, u"[muu]"_s, u"Rivi kaksi"_s, u"[Tekijät]"_s,
                          u"<tausta vihreä_1>"_s, u"<väri  punainen_3>"_s, u"<kursivointi+>"_s, u"Tekijä"_s};
  const auto s = Tietosivut::Lue(rivit);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Taustat[0], 0xE0FFFF);
  // The three rows are the two texts and the blank line between them. The unknown tag adds no row,
  // and the unknown header leaves the section as it was.
  ASSERT_EQ(s->Rivit[1].size(), 3u);
  const auto& r = s->Rivit[1][0];
  EXPECT_EQ(r.Teksti, u"Rivi yksi");
  EXPECT_EQ(r.Fontti, u"Times New Roman");
  EXPECT_FLOAT_EQ(r.Koko, 14.5f);
  EXPECT_EQ(r.Väri, 0x0000FF);
  EXPECT_TRUE(r.Lihavoitu);
  EXPECT_EQ(s->Rivit[1][1].Teksti, QString());
  EXPECT_EQ(s->Rivit[1][2].Sisennys, 4);
  // An extra space before the name gives black; the formatting carries on.
  const auto& t = s->Rivit[4][0];
  EXPECT_EQ(t.Väri, 0);
  EXPECT_TRUE(t.Kursivoitu);
  EXPECT_TRUE(t.Lihavoitu);
  EXPECT_EQ(t.Sisennys, 4);
  EXPECT_EQ(s->Taustat[4], 0xC0FFC0);
}

TEST_F(Tietojatesti, teksti_ennen_otsikkoa_on_virhe) {
  EXPECT_FALSE(Tietosivut::Lue({u"<koko 12>"_s, u"irrallinen"_s}));
}

TEST_F(Tietojatesti, värinimet) {
  EXPECT_EQ(MODULE1::Värin_arvo(u"Violetti_6"_s), 0x400040);
  EXPECT_EQ(MODULE1::Värin_arvo(u"ruskea_2"_s), 0x0040C0);
  EXPECT_EQ(MODULE1::Värin_arvo(u"oranssi"_s), 0);
}

TEST_F(Tietojatesti, ikkuna_ja_vieritys) {
  QString teksti = u"[Yhteystiedot]\n"_s;
  for (int i = 0; i < 20; ++i) teksti += u"rivi %1\n"_s.arg(i);
  teksti += u"[Kuvasto]\nkuva\n"_s;
  // The file must exist before the load, because Form_Load reads it.
  Kirjoita_tekstitiedosto(u"Tehtavat/lisenssi.qor"_s, teksti);
  auto& w = platform::forms::Load<Tietoja>();
  EXPECT_EQ(w.TabS1.TabCount(), 4);
  EXPECT_EQ(w.Osio, 1);
  // Twenty rows have last index 19, less 5.
  EXPECT_EQ(w.Hissi.Max(), 14);
  // Setting the index is enough here: the test relies on it running TabS1_Click.
  w.TabS1.setSelectedIndex(3);
  EXPECT_EQ(w.Osio, 3);
  EXPECT_EQ(w.Hissi.Max(), 0);
  EXPECT_EQ(w.Teksti(0).Caption(), GLOBAL::Ohjelman_nimi);
}

}  // namespace
