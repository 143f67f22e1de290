// Template tags, repeated rows, the text fitting and the "#" split.
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/tuote.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/richtext/richtextcontrol.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the template functions of mYleisetTolp against a live text control and reads the result
// back from its document. A test sets the text through d, calls a function with tx, then compares
// the text and, where it matters, character formats, link fields and the selection. GoogleTest
// builds a new fixture for each test, so documents do not carry over; the product in
// mTuote::Nykyinen is global and does.
class Tagit : public testing::Test {
protected:
  // Runs after a failed assertion too, so a test that switches the product cannot leak it into the
  // next one.
  void TearDown() override { mTuote::Nykyinen = Tuote::Pelvio3; }
  // Declaration order matters: tx is built on lomake, and d refers to the document inside tx.
  platform::Form lomake{u"frmTagit"_s};
  platform::RichTextControl tx{lomake};
  platform::RichDocument& d = tx.document();
};

// In these calls the fifth argument picks the scope: -1 replaces both <Pvm> tags, 0 a single one.
// The last argument, -1, makes the value bold, and 0xFF is its colour.
TEST_F(Tagit, tekstinä_ensimmäinen_ja_kaikki) {
  d.setText(u"<Pvm> ja <Pvm> ja <Oppilas>"_s);
  mYleisetTolp::Korvaa_tagi(tx, u"<Pvm>"_s, u"1.2.2024"_s, 0, -1, 0, 0, 0, QString(), 0, 0);
  EXPECT_EQ(d.Text(), u"1.2.2024 ja 1.2.2024 ja <Oppilas>"_s);
  mYleisetTolp::Korvaa_tagi(tx, u"<Oppilas>"_s, u"Maija"_s, 0, 0, 0, 0xFF, 0, QString(), 0, -1);
  EXPECT_EQ(d.Text(), u"1.2.2024 ja 1.2.2024 ja Maija"_s);
  const auto muoto = d.charFormat(d.Text().indexOf(u"Maija"_s), 5);
  EXPECT_EQ(muoto.color, 0xFF);
  EXPECT_EQ(muoto.bold, true);
  // The replacement must not leave its text selected.
  EXPECT_EQ(d.selLength(), 0);
  // A tag the text lacks changes nothing, in both modes.
  mYleisetTolp::Korvaa_tagi(tx, u"<Puuttuu>"_s, u"x"_s, 0, 0, 0, 0, 0, QString(), 0, 0);
  mYleisetTolp::Korvaa_tagi(tx, u"<Puuttuu>"_s, u"x"_s, 0, -1, 0, 0, 0, QString(), 0, 0);
  mYleisetTolp::Korvaa_tagi(tx, u"<Puuttuu>"_s, u"x"_s, -1, 0, 0, 0, 0, QString(), 0, 0);
  EXPECT_EQ(d.Text(), u"1.2.2024 ja 1.2.2024 ja Maija"_s);
  // A replacement that holds its tag still ends.
  d.setText(u"<A> <A>"_s);
  mYleisetTolp::Korvaa_tagi(tx, u"<A>"_s, u"<A><A>"_s, 0, -1, 0, 0, 0, QString(), 0, 0);
  // Two tags become four and no more, so text just written is not searched again.
  EXPECT_EQ(d.Text(), u"<A><A> <A><A>"_s);
}

// With -1 as the fourth argument the value becomes a link field that carries the given data, here
// "3.1". Only the first <Aihe1> is replaced, because the scope is 0.
TEST_F(Tagit, linkkikenttänä) {
  d.setText(u"Katso <Aihe1> ja <Aihe1>"_s);
  mYleisetTolp::Korvaa_tagi(tx, u"<Aihe1>"_s, u"Verbit"_s, -1, 0, 0, 0xFF0000, -1, u"3.1"_s, 0, 0);
  EXPECT_EQ(d.Text(), u"Katso Verbit ja <Aihe1>"_s);
  const auto kentät = d.fields();
  ASSERT_EQ(kentät.size(), 1u);
  EXPECT_EQ(kentät[0].kind, 1);
  EXPECT_EQ(kentät[0].data, u"3.1"_s);
  // "Katso " takes positions 0 to 5, so the field starts at 6 and spans the six letters of
  // "Verbit".
  EXPECT_EQ(kentät[0].start, 6);
  EXPECT_EQ(kentät[0].length, 6);
  const auto muoto = d.charFormat(6, 6);
  EXPECT_EQ(muoto.color, 0xFF0000);
  EXPECT_EQ(muoto.underline, true);
  // A sound link, every occurrence.
  mYleisetTolp::Korvaa_tagi(tx, u"<Aihe1>"_s, u"soita"_s, -1, -1, -1, 0, 0, u"12"_s, 0, 0);
  ASSERT_EQ(d.fields().size(), 2u);
  EXPECT_EQ(d.fields()[1].kind, 2);
  EXPECT_EQ(d.fields()[1].data, u"12"_s);
}

// A plain value takes the colour of the tag it replaces, not that of a link
// written before it (the report's second best share came out in the
// topic link's blue above it).
TEST_F(Tagit, teksti_saa_tagin_värin_eikä_edellisen_linkin) {
  d.setText(u"<P1>\t<A1>\n<P2>\t<A2>"_s);
  d.formatText(0, static_cast<int>(d.Text().size()), {.color = 0x123456});
  mYleisetTolp::Korvaa_tagi(tx, u"<P1>"_s, u"80"_s, 0, 0, 0, 0, 0, QString(), 0, 0);
  mYleisetTolp::Korvaa_tagi(tx, u"<A1>"_s, u"Verbit"_s, -1, 0, 0, 0xFF0000, -1, u"3"_s, 0, 0);
  // This call passes colour 0, yet the value is expected in 0x123456: for a plain value 0 means
  // keeping the tag's colour, not painting it black.
  mYleisetTolp::Korvaa_tagi(tx, u"<P2>"_s, u"60"_s, 0, 0, 0, 0, 0, QString(), 0, 0);
  const QString teksti = d.Text();
  EXPECT_EQ(d.charFormat(teksti.indexOf(u"80"_s), 2).color, 0x123456);
  EXPECT_EQ(d.charFormat(teksti.indexOf(u"Verbit"_s), 6).color, 0xFF0000);
  EXPECT_EQ(d.charFormat(teksti.indexOf(u"60"_s), 2).color, 0x123456);
  // A template in the text's own colour: the value stays in it too.
  d.setText(u"<A1>\n<P2>"_s);
  mYleisetTolp::Korvaa_tagi(tx, u"<A1>"_s, u"Verbit"_s, -1, 0, 0, 0xFF0000, -1, u"3"_s, 0, 0);
  mYleisetTolp::Korvaa_tagi(tx, u"<P2>"_s, u"60"_s, 0, 0, 0, 0, 0, QString(), 0, 0);
  // A range without a colour of its own reads as 0 here, so both an unset colour and an explicit 0
  // pass; the link's 0xFF0000 does not.
  EXPECT_EQ(d.charFormat(d.Text().indexOf(u"60"_s), 2).color.value_or(0), 0);
}

// An empty value with a nonzero row argument removes the whole paragraph, break included, so no
// blank line stays between "Alku" and "Loppu". The expected text has \n where the input had \r\n.
TEST_F(Tagit, tyhjä_korvaus_rivitilassa_poistaa_rivin) {
  d.setText(u"Alku\r\n<LISÄVIHJE>\r\nLoppu"_s);
  mYleisetTolp::Korvaa_tagi(tx, u"<LISÄVIHJE>"_s, QString(), 0, 0, 0, 0, 0, QString(), 1, 0);
  EXPECT_EQ(d.Text(), u"Alku\nLoppu"_s);
  // Tabs after the tag go with it.
  d.setText(u"Alku\r\n<SUOMENNOS>\t\t\r\nLoppu"_s);
  mYleisetTolp::Korvaa_tagi(tx, u"<SUOMENNOS>"_s, QString(), 0, -1, 0, 0, 0, QString(), 2, 0);
  EXPECT_EQ(d.Text(), u"Alku\nLoppu"_s);
}

TEST_F(Tagit, pitkä_tagi_löytyy_alustaan) {
  // The tag is 122 characters long with its brackets. All of it must go, with no tail of x left
  // before " b".
  const QString pitkä = u"<"_s + QString(120, u'x') + u">"_s;
  d.setText(u"a "_s + pitkä + u" b"_s);
  mYleisetTolp::Korvaa_tagi(tx, pitkä, u"Y"_s, 0, 0, 0, 0, 0, QString(), 0, 0);
  EXPECT_EQ(d.Text(), u"a Y b"_s);
}

TEST_F(Tagit, lindron_yksi_korvaus_valitaan_uudestaan) {
  mTuote::Nykyinen = Tuote::Lindro;
  d.setText(u"x <T> y"_s);
  // The control's own colour differs from the one passed, so the check below shows that the given
  // 0xFF wins.
  tx.setForeColor(0x00FF00);
  mYleisetTolp::Korvaa_tagi(tx, u"<T>"_s, u"uusi"_s, 0, 0, 0, 0xFF, 0, QString(), 0, 0);
  EXPECT_EQ(d.Text(), u"x uusi y"_s);
  EXPECT_EQ(d.charFormat(2, 4).color, 0xFF);
  EXPECT_EQ(d.selLength(), 0);
}

// The tag is written three times, each copy followed by a tab, and the line break after the
// original tag goes, which puts "loppu" on the same row. A single replacement then takes the
// leftmost copy, so repeated calls fill the row from left to right.
TEST_F(Tagit, rivin_monistus) {
  d.setText(u"Otsikko\n<Atul>\nloppu"_s);
  mYleisetTolp::Monista_tagirivi(tx, u"<Atul>"_s, 3);
  EXPECT_EQ(d.Text(), u"Otsikko\n<Atul>\t<Atul>\t<Atul>\tloppu"_s);
  mYleisetTolp::Korvaa_tagi(tx, u"<Atul>"_s, u"50"_s, 0, 0, 0, 0, 0, QString(), 0, 0);
  EXPECT_EQ(d.Text(), u"Otsikko\n50\t<Atul>\t<Atul>\tloppu"_s);
  // A tag the text lacks: nothing is written.
  mYleisetTolp::Monista_tagirivi(tx, u"<Puuttuu>"_s, 2);
  EXPECT_EQ(d.Text(), u"Otsikko\n50\t<Atul>\t<Atul>\tloppu"_s);
}

TEST_F(Tagit, teksti_sovitetaan_kenttään) {
  tx.Move(0, 0, 6000, 2000);
  platform::PageLayout sivu = d.pageLayout();
  // The page is made as wide as the control, so lines wrap at the control's width and the measured
  // height can be held against its 2000.
  sivu.width = 6000;
  d.setPageLayout(sivu);
  // The size must be set before the fitting, which starts from it and only goes down as far as
  // needed.
  tx.setFontSize(40);
  QString pitkä;
  for (int i = 0; i < 40; ++i) pitkä += u"sana "_s;
  mYleisetTolp::Sovita_teksti_kenttään(tx, u"  "_s + pitkä + u"loppu  "_s);
  // The outer spaces are trimmed, while those between the words stay.
  EXPECT_EQ(d.Text(), pitkä + u"loppu"_s);
  const double koko = d.charFormat(0, d.length()).fontSize.value_or(40);
  EXPECT_LT(koko, 40);
  EXPECT_LE(mYleisetTolp::Tekstin_korkeus(tx), 2000);
  // One point larger would not fit.
  d.formatAll({.fontSize = koko + 1});
  EXPECT_GT(mYleisetTolp::Tekstin_korkeus(tx), 2000);
  EXPECT_TRUE(d.fields().empty());
  // A short text keeps its size.
  tx.setFontSize(12);
  mYleisetTolp::Sovita_teksti_kenttään(tx, u"lyhyt"_s);
  EXPECT_EQ(d.charFormat(0, d.length()).fontSize.value_or(12), 12);
}

// With -1 the result runs from the "#" to the end, the sign included; with 0 it is the part before
// it. Both are trimmed. Without a "#", -1 gives an empty string and 0 returns the text untouched,
// outer spaces and all.
TEST_F(Tagit, erota_risuaidalla) {
  struct Tapaus {
    QString teksti;
    std::int16_t jälkeen;
    QString odotettu;
  } tapaukset[] = {
      {u" alku # loppu "_s, -1, u"# loppu"_s},
      {u" alku # loppu "_s, 0, u"alku"_s},
      {u" ei risuaitaa "_s, -1, QString()},
      {u" ei risuaitaa "_s, 0, u" ei risuaitaa "_s},
  };
  for (const Tapaus& t : tapaukset) EXPECT_EQ(mYleisetTolp::Erota_risuaidalla(t.teksti, t.jälkeen), t.odotettu);
}

}  // namespace
