// The help pages: the template operations, the pages of each exercise type
// filled from the help data, the gap-fill page and the screen-help texts.
#include "engine/help/pages/Apusivutesti.h"
#include "engine/help/pages/Sivupohja.h"
#include "engine/help/pages/mApu.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "platform/cipher/textcipher.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace ht = Harjoitustyyppi;

using apusivutesti::Lähde;

// One link of a page as its visible text, kind and data. The defaulted comparison lets a test
// check a whole page's links as one vector.
struct Linkki {
  QString teksti;
  int laji;
  QString tieto;
  bool operator==(const Linkki&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints a readable link when a comparison
// fails.
void PrintTo(const Linkki& l, std::ostream* o) {
  *o << l.teksti.toStdString() << "|" << l.laji << "|" << l.tieto.toStdString();
}

// Gives each test its own folder, form and text control, and clears the namespaces' shared state
// on both sides of the test.
class Sivut : public testing::Test {
protected:
  void SetUp() override {
    platform::formtesting::reset();
    // Points the data folder at the temporary one, so that Sivupohja::Lataa finds the templates
    // written by Pohja.
    mAsetukset::Kansiot.Data = kansio.programPath();
    // The first entry is empty and two topics follow. "9.9" is not among them, and the tests of an
    // unknown key depend on that.
    mYleisetTolp::Aihehakemisto = {{}, {u"3.1"_s, u"Verbin preesens"_s}, {u"4.2"_s, u"Monikko"_s}};
    mHarjoitukset::Nollaa();
    mApu::Nollaa();
  }
  // Also clears settings and messages, since tests change Kansiot.Data and Viestitaulu, which
  // outlive the fixture.
  void TearDown() override {
    mYleisetTolp::Nollaa();
    mHarjoitukset::Nollaa();
    mAsetukset::Nollaa();
    mViestit::Nollaa();
    mApu::Nollaa();
    platform::formtesting::reset();
  }
  // Templates are written enciphered because Lataa deciphers what it reads.
  void Pohja(const QString& nimi, const QStringList& rivit) {
    kansio.write(nimi, platform::encipherText(Lähde(rivit)));
  }
  QStringList Rivit() const { return tx.document().Text().split(u'\n'); }
  // A field's start and length index the document's plain text, so the text is taken from the same
  // state of the document as the fields.
  std::vector<Linkki> Linkit() const {
    std::vector<Linkki> l;
    const QString t = tx.document().Text();
    for (const auto& k : tx.document().fields()) l.push_back({t.mid(k.start, k.length), k.kind, k.data});
    return l;
  }

  testsupport::TempFolder kansio;
  // Has to be declared before tx, which is built on it; members are destroyed in reverse order, so
  // the control goes first.
  platform::Form lomake{u"frmKoe"_s};
  platform::RichTextControl tx{lomake};
};

// Lataa returns the deciphered markup, while the control shows its plain text. The second load
// checks that a missing template also clears the page left by the first.
TEST_F(Sivut, pohja_luetaan_salattuna_ja_puuttuva_antaa_tyhjän_sivun) {
  Pohja(u"TXpohjaOSUMA.TX"_s, {u"Ratkaisu: <OIKEA RATKAISU>"_s});
  const QString pohja = Sivupohja::Lataa(tx, u"TXpohjaOSUMA.TX"_s);
  EXPECT_TRUE(pohja.startsWith(u"<orvitext"_s));
  EXPECT_EQ(tx.document().Text(), u"Ratkaisu: <OIKEA RATKAISU>"_s);
  EXPECT_TRUE(Sivupohja::Lataa(tx, u"TXpohjaEI.TX"_s).isEmpty());
  EXPECT_EQ(tx.document().Text(), QString());
}

// The count is the total number of rows, not the number of extra copies: 3 turns one tag row into
// three, and 1 changes nothing. The cases also cover a tag on the last row, which must go without
// leaving an empty line, and a text without the tag, which stays whole.
TEST_F(Sivut, rivi_toistetaan_ja_poistetaan) {
  struct Tapaus {
    QStringList rivit;
    int toisto;
    bool poista;
    QStringList odotettu;
  } tapaukset[] = {
      {{u"A"_s, u"- <T> x"_s, u"B"_s}, 3, false, {u"A"_s, u"- <T> x"_s, u"- <T> x"_s, u"- <T> x"_s, u"B"_s}},
      {{u"A"_s, u"- <T> x"_s, u"B"_s}, 1, false, {u"A"_s, u"- <T> x"_s, u"B"_s}},
      {{u"A"_s, u"- <T> x"_s, u"B"_s}, 0, true, {u"A"_s, u"B"_s}},
      {{u"A"_s, u"B <T>"_s}, 0, true, {u"A"_s}},
      {{u"A"_s, u"<T>"_s}, 2, false, {u"A"_s, u"<T>"_s, u"<T>"_s}},
      {{u"A"_s, u"B"_s}, 2, true, {u"A"_s, u"B"_s}},
  };
  for (const Tapaus& t : tapaukset) {
    tx.document().load(Lähde(t.rivit), platform::TextFormat::Rich);
    Sivupohja::Toista_rivi(tx, u"<T>"_s, t.toisto);
    if (t.poista) Sivupohja::Poista_rivi(tx, u"<T>"_s);
    EXPECT_EQ(Rivit(), t.odotettu) << t.rivit.join(u'|').toStdString();
  }
}

// Copied rows must keep the indent of 284 from their own paragraph and must not pick up the
// heading's space of 160.
TEST_F(Sivut, toistetut_rivit_pitävät_kappaleen_muodon) {
  tx.document().load(u"<orvitext version=\"1\"><p space-before=\"160\">Otsikko</p>"
                     "<p indent-left=\"284\">&lt;T&gt;</p><p>Loppu</p></orvitext>"_s,
                     platform::TextFormat::Rich);
  Sivupohja::Toista_rivi(tx, u"<T>"_s, 3);
  EXPECT_EQ(Rivit(), (QStringList{u"Otsikko"_s, u"<T>"_s, u"<T>"_s, u"<T>"_s, u"Loppu"_s}));
  for (int rivi = 1; rivi <= 3; ++rivi) {
    // Each "<T>" and its line break take four characters. "Otsikko" and its break take eight, so
    // the rows start at 8, 12 and 16.
    const int alku = static_cast<int>(tx.document().Text().indexOf(u"<T>"_s)) + 4 * (rivi - 1);
    const platform::ParagraphFormat muoto = tx.document().paragraphFormat(alku, 0);
    EXPECT_EQ(muoto.leftIndent.value_or(0), 284) << rivi;
    EXPECT_EQ(muoto.spaceBefore.value_or(0), 0) << rivi;
  }
}

// The "#" of the extra text is shown as an arrow. An unknown key still gives a row, with an empty
// name and the number -1.
TEST_F(Sivut, pykälärivi_nimestä_numerosta_ja_lisätekstistä) {
  EXPECT_EQ(Sivupohja::Pykälärivi(u"4.2"_s, u"#epäsäännölliset"_s), u"Monikko § 2 --> epäsäännölliset"_s);
  EXPECT_EQ(Sivupohja::Pykälärivi(u"3.1"_s, QString()), u"Verbin preesens § 1"_s);
  EXPECT_EQ(Sivupohja::Pykälärivi(u"9.9"_s, QString()), u" § -1"_s);
}

// Shared by the tests of three exercise types, each writing it under its own template name.
const QStringList Osumapohja = {
    u"Lisävihje"_s,       u"<LISÄVIHJE>"_s,       u"Ratkaisu: <OIKEA RATKAISU>"_s, u"Suomeksi: <SUOMENNOS>"_s,
    u"Vaihtoehtoiset ratkaisut"_s, u"<SYNONYYMIT>"_s, u"Kielioppi: <TARMELOPYKÄLÄ>"_s,
    u"Harjoitus: <TARMELOPYKÄLÄTEHTÄVÄ>"_s};

TEST_F(Sivut, ristikon_luettelomuoto_tyhjä_suomennos_poistaa_rivinsä) {
  Pohja(u"TXpohjaRISTIKKO.TX"_s, Osumapohja);
  Sivupohja::Lataa(tx, u"TXpohjaRISTIKKO.TX"_s);
  // Oikea_ratkaisu stays empty, which sends Täytä_apusivu to the solution lists.
  ApusivuTietue t;
  t.Oikeat_ratkaisut = {u"huset"_s};
  t.Ratkaisujen_äänitunnukset = {41};
  t.Suomennokset = {u"talo"_s, QString()};
  t.Lisävihje = u"Määräinen muoto"_s;
  // A single entry counts as no synonyms, so the heading and the tag row both vanish from the
  // expected page.
  t.Synonyymit = {QString()};
  t.Pykäläviitteet = {u"4.2#epäsäännölliset"_s};
  // The list itself is not empty, so the row is removed by the loop over the references and not by
  // the check before it.
  t.Tehtäväviitteet = {QString()};
  mApu::Täytä_apusivu(tx, ht::Ristikko, t);
  EXPECT_EQ(Rivit(), (QStringList{u"Lisävihje"_s, u"Määräinen muoto"_s, u"Ratkaisu: huset"_s, u"Suomeksi: talo"_s,
                                  u"Kielioppi: Monikko § 2 --> epäsäännölliset"_s}));
  // Kind 2 is the sound link with its number as text; kind 1 is the textbook link, whose data
  // keeps the part after "#".
  EXPECT_EQ(Linkit(), (std::vector<Linkki>{{u"huset"_s, 2, u"41"_s},
                                            {u"Monikko § 2 --> epäsäännölliset"_s, 1, u"4.2#epäsäännölliset"_s}}));
}

// Runs the four combinations of the two hints. With both present Lisävihje wins, and with neither
// the heading goes as well.
TEST_F(Sivut, osuman_yksi_ratkaisu_ja_vihjeen_tila) {
  struct Tapaus {
    QString vihje, lisävihje;
    QStringList alku;
  } tapaukset[] = {
      {u"V"_s, QString(), {u"Lisävihje"_s, u"V"_s}},
      {QString(), u"L"_s, {u"Lisävihje"_s, u"L"_s}},
      {u"V"_s, u"L"_s, {u"Lisävihje"_s, u"L"_s}},
      {QString(), QString(), {}},
  };
  for (const Tapaus& c : tapaukset) {
    Pohja(u"TXpohjaOSUMA.TX"_s, Osumapohja);
    Sivupohja::Lataa(tx, u"TXpohjaOSUMA.TX"_s);
    ApusivuTietue t;
    t.Oikea_ratkaisu = u"en katt"_s;
    t.Äänitunnus = 7;
    t.Suomennos = u"kissa"_s;
    t.Vihje = c.vihje;
    t.Lisävihje = c.lisävihje;
    t.Pykäläviitteet = {u"3.1"_s, u"9.9"_s};
    t.Tehtäväviitteet = {u"4.2"_s};
    mApu::Täytä_apusivu(tx, ht::Osuma, t);
    QStringList odotettu = c.alku;
    // Osuma does not fill synonyms, so the template's heading and tag row stay on the expected
    // page. The unknown "9.9" leaves two spaces before its sign.
    odotettu << u"Ratkaisu: en katt"_s << u"Suomeksi: kissa"_s << u"Vaihtoehtoiset ratkaisut"_s << u"<SYNONYYMIT>"_s
             << u"Kielioppi: Verbin preesens § 1"_s << u"Kielioppi:  § -1"_s << u"Harjoitus: Monikko § 2"_s;
    EXPECT_EQ(Rivit(), odotettu) << c.vihje.toStdString() << "/" << c.lisävihje.toStdString();
  }
  // Looks at the page of the last round; the solution's link comes before those of the references.
  EXPECT_EQ(Linkit().front(), (Linkki{u"en katt"_s, 2, u"7"_s}));
}

TEST_F(Sivut, sanelun_synonyymit_rivi_kullekin) {
  Pohja(u"TXpohjaSANELU.TX"_s, Osumapohja);
  Sivupohja::Lataa(tx, u"TXpohjaSANELU.TX"_s);
  ApusivuTietue t;
  t.Oikea_ratkaisu = u"Jag heter Eva."_s;
  t.Äänitunnus = 3;
  t.Vihje = u"Esittäydy."_s;
  // Entry 0 is skipped and entry 2 is empty, so three rows are made and one is removed. The last
  // synonym must still get sound 13 and not 12.
  t.Synonyymit = {QString(), u"Mitt namn är Eva."_s, QString(), u"Jag är Eva."_s};
  t.Synonyymien_äänitunnukset = {0, 11, 12, 13};
  mApu::Täytä_apusivu(tx, ht::Kuuntelu, t);
  const QStringList r = Rivit();
  // Suomennos is empty here, and for this type the tag is replaced by empty text, so the label's
  // row stays.
  EXPECT_EQ(r.mid(0, 6), (QStringList{u"Lisävihje"_s, u"Esittäydy."_s, u"Ratkaisu: Jag heter Eva."_s, u"Suomeksi: "_s,
                                      u"Vaihtoehtoiset ratkaisut"_s, u"Mitt namn är Eva."_s}));
  EXPECT_EQ(r[6], u"Jag är Eva."_s);
  const auto l = Linkit();
  // The solution and two synonyms; both reference lists are empty and add no links.
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1], (Linkki{u"Mitt namn är Eva."_s, 2, u"11"_s}));
  EXPECT_EQ(l[2], (Linkki{u"Jag är Eva."_s, 2, u"13"_s}));
}

TEST_F(Sivut, yhdistelyn_ratkaisurivit) {
  // The first tag takes the whole solution and the second row is repeated for the pieces, so "* "
  // must appear only before "han" and "äter".
  Pohja(u"TXpohjaYHDISTELY.TX"_s, {u"<OIKEA RATKAISU>"_s, u"* <OIKEA RATKAISU>"_s, u"<SUOMENNOS>"_s});
  Sivupohja::Lataa(tx, u"TXpohjaYHDISTELY.TX"_s);
  ApusivuTietue t;
  t.Oikea_ratkaisu = u"Han äter."_s;
  t.Äänitunnus = 5;
  t.Oikeat_ratkaisut = {u"han"_s, u"äter"_s};
  t.Ratkaisujen_äänitunnukset = {51, 52};
  t.Suomennos = u"Hän syö."_s;
  mApu::Täytä_apusivu(tx, ht::Yhdistely, t);
  EXPECT_EQ(Rivit(), (QStringList{u"Han äter."_s, u"* han"_s, u"* äter"_s, u"Hän syö."_s}));
  EXPECT_EQ(Linkit()[2], (Linkki{u"äter"_s, 2, u"52"_s}));
}

TEST_F(Sivut, näytön_ohjeen_viestit) {
  mViestit::Viestitaulu.clear();
  // Each message names its own number, so the joined text shows which messages were read and in
  // what order. The spaces come from the messages.
  for (int i = 0; i <= 170; ++i) mViestit::Viestitaulu << u"v%1 "_s.arg(i);
  mViestit::Viestitaulu[131] = u"Kirjoita#kuulemasi."_s;
  struct Tapaus {
    std::int16_t tyyppi, alityyppi;
    QString teksti;
  } tapaukset[] = {
      {0, 5, u"v69 "_s},        {ht::Kuuntelu, 1, u"Kirjoita kuulemasi."_s},
      {ht::Cloze, 3, u"v161 v162 v168 "_s}, {ht::Cloze, 2, u"v161 v164 v168 "_s},
      {ht::Aukko, 2, u"v161 v163 v168 "_s}, {ht::Valinta, 2, u"v161 v166 v168 "_s},
      {ht::Muunnos, 9, u"v161 v167 v168 "_s}, {ht::Sääntö, 0, u"v169 "_s},
      {ht::Aukko, 3, QString()},  {ht::Tripla, 1, QString()},
  };
  // Types 0 and Muunnos ignore the subtype, while Aukko with subtype 3 and Tripla give no text.
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(mApu::Näytön_ohjeen_teksti(t.tyyppi, t.alityyppi), t.teksti) << t.tyyppi << "/" << t.alityyppi;
}

TEST_F(Sivut, pisin_sana_ensimmäistä_sanaa_mittaamatta) {
  EXPECT_EQ(mApu::Pisin_sana(u"Harjoitusikkunassa on apu"_s), u"apu"_s);
  EXPECT_EQ(mApu::Pisin_sana(u"Yksisana"_s), u"Yksisana"_s);
  // "ddd" and "eee" are equally long, and the earlier one is kept.
  EXPECT_EQ(mApu::Pisin_sana(u"a bb cc ddd eee"_s), u"ddd"_s);
}

}  // namespace
