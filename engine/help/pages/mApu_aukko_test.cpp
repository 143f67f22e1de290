// The gap-fill help page: the right answer in its sentence, the further
// answers in the same sentence with their clip ids, hints by type and the
// topics as textbook links.
#include "engine/help/pages/Apusivutesti.h"
#include "engine/help/pages/Sivupohja.h"
#include "engine/help/pages/mApu.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mSounds.h"
#include "platform/forms/form.h"
#include "platform/forms/formtesting.h"
#include "platform/richtext/richtextcontrol.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace ht = Harjoitustyyppi;

// The right answer occurs twice, first inside the sentence and then alone, so that both of its
// clip links can be told apart. The line of the right answer stands above that of the further
// answers, as the filling order requires.
const QStringList Aukkopohja = {
    u"Vihje"_s, u"<VIHJE>"_s, u"Lisävihje"_s, u"<LISÄVIHJE>"_s, u"Suomeksi: <SUOMENNOS>"_s,
    u"Ratkaisu: <BGALKU><OIKEA RATKAISU><BGLOPPU>"_s, u"Vastaus: <OIKEA RATKAISU>"_s, u"Vaihtoehtoiset ratkaisut"_s,
    u"<BGALKU><VRATKAISU><BGLOPPU>"_s, u"Harjoituskohdan kielioppiaiheet"_s, u"<TARMELOPYKÄLÄ>"_s,
    u"Aiheet: <TARMELOPYKÄLÄTEHTÄVÄ>"_s};

using apusivutesti::Lähde;

struct Vastaus {
  QString teksti;
  std::int16_t tila = 0;
};

// Each test starts with an empty item 1 of exercise 12 and a freshly loaded template. The exercise
// data and the topic index are globals, so they are cleared again afterwards.
class Aukon_sivu : public testing::Test {
protected:
  void SetUp() override {
    mHarjoitukset::Nollaa();
    // The entry at 0 is empty, which makes "3.1" number 1 and "4.2" number 2 in the expected rows.
    mYleisetTolp::Aihehakemisto = {{}, {u"3.1"_s, u"Verbin preesens"_s}, {u"4.2"_s, u"Monikko"_s}};
    mHarjoitukset::Nykyinen_tyyppi = ht::Aukko;
    mHarjoitukset::Nykyinen_alityyppi = 1;
    auto& t = mHarjoitukset::Aukkotehtävä;
    t.Tiedot.Numero = 12;
    t.Kohdat.Mitoita(0, 1);
    tx.document().load(Lähde(Aukkopohja), platform::TextFormat::Rich);
  }
  void TearDown() override {
    mHarjoitukset::Nollaa();
    mYleisetTolp::Nollaa();
    platform::formtesting::reset();
  }
  // The first answer given lands at index 0 and is thus the right one. Only the answers and the
  // translation are written; hints and topics are set through the returned reference.
  AukkokohtaTietue& Kohta(const std::vector<Vastaus>& vastaukset) {
    AukkokohtaTietue& k = mHarjoitukset::Aukkotehtävä.Kohdat[1];
    k.Vastaukset.Mitoita(0, int(vastaukset.size()) - 1);
    for (std::size_t i = 0; i < vastaukset.size(); ++i) {
      k.Vastaukset[int(i)].Teksti = vastaukset[i].teksti;
      k.Vastaukset[int(i)].Tila = vastaukset[i].tila;
    }
    k.Suomennokset.Mitoita(0, 0);
    k.Suomennokset[0] = u"olen"_s;
    return k;
  }
  QStringList Rivit() const { return tx.document().Text().split(u'\n'); }
  // One text per link, as shown text, kind and data with "|" between them. Kind 1 is a textbook
  // link and kind 2 a sound link.
  QStringList Linkit() const {
    QStringList l;
    const QString t = tx.document().Text();
    for (const auto& k : tx.document().fields())
      l << t.mid(k.start, k.length) + u"|"_s + QString::number(k.kind) + u"|"_s + k.data;
    return l;
  }

  // The form must be declared before the control, which is constructed with it.
  platform::Form lomake{u"frmKoe"_s};
  platform::RichTextControl tx{lomake};
};

TEST_F(Aukon_sivu, lauseen_sisällä_vastaukset_ja_aiheet) {
  // The empty entry and the repeated "är" are skipped but still counted, so "var" and "blir" have
  // the clip numbers 4 and 5.
  AukkokohtaTietue& k = Kohta({{u"är"_s}, {QString()}, {u"är"_s}, {u"var"_s, -1}, {u"blir"_s}});
  k.Vihje = u"olla-verbi"_s;
  k.Aukkopykälät.Mitoita(0, 1);
  // The row shows "olla" without the marks, while the link data keeps "3.1#olla#".
  k.Aukkopykälät[1] = {u"3.1"_s, u"#olla#"_s};
  mApu::Täytä_aukon_apusivu(tx, 1, u"Jag "_s, u" hemma."_s);
  EXPECT_EQ(Rivit(), (QStringList{u"Vihje"_s, u"olla-verbi"_s, u"Suomeksi: olen"_s, u"Ratkaisu: Jag är hemma."_s,
                                  u"Vastaus: är"_s, u"Vaihtoehtoiset ratkaisut"_s, u"(Jag var hemma.)"_s,
                                  u"Jag blir hemma."_s, u"Harjoituskohdan kielioppiaiheet"_s,
                                  u"Verbin preesens § 1 --> olla"_s, u"Aiheet: Sisällysluettelo"_s}));
  EXPECT_EQ(Linkit(), (QStringList{u"är|2|012001001"_s, u"är|2|BG012001001"_s, u"var|2|BG012001004"_s,
                                   u"blir|2|BG012001005"_s, u"Verbin preesens § 1 --> olla|1|3.1#olla#"_s,
                                   u"Sisällysluettelo|1|SIS"_s}));
}

TEST_F(Aukon_sivu, ilman_lausetta_jokainen_oikea_vastaus_aukon_leike) {
  Kohta({{u"är"_s}, {u"var"_s}});
  // This type has no hint and the item has no info text, so all four hint lines vanish and the
  // page starts at the translation.
  mHarjoitukset::Nykyinen_tyyppi = ht::Valinta;
  auto& aiheet = mHarjoitukset::Aukkotehtävä.Tiedot.Tehtäväpykälät;
  // Two topics in a table starting from 0 give two "Aiheet:" lines, as entry 0 is not shown.
  aiheet.Mitoita(0, 2);
  aiheet[1] = {u"3.1"_s, u"alku#loppu"_s};
  aiheet[2] = {u"4.2"_s, QString()};
  mApu::Täytä_aukon_apusivu(tx, 1, QString(), QString());
  // The empty line is the item topics' heading: it is blanked, while the tag's line below it is
  // removed.
  EXPECT_EQ(Rivit(), (QStringList{u"Suomeksi: olen"_s, u"Ratkaisu: är"_s, u"Vastaus: är"_s,
                                  u"Vaihtoehtoiset ratkaisut"_s, u"var"_s, QString(),
                                  u"Aiheet: Verbin preesens § 1 --> alku"_s, u"Aiheet: Monikko § 2"_s}));
  // Without a sentence both places of the right answer carry the same clip, and no data starts
  // with BG.
  EXPECT_EQ(Linkit(), (QStringList{u"är|2|012001001"_s, u"är|2|012001001"_s, u"var|2|012001002"_s,
                                   u"Verbin preesens § 1 --> alku|1|3.1alku#loppu"_s, u"Monikko § 2|1|4.2"_s}));
}

TEST_F(Aukon_sivu, kiinnittyvät_vastaukset_ja_välilyönnit) {
  // Each case gives the right answer, one further answer and the line expected for the latter.
  struct Tapaus {
    QString oikea, muu, rivi;
  } tapaukset[] = {
      {u"is"_s, u"n't"_s, u"Itn't."_s},   {u"is"_s, u",ja"_s, u"It,ja."_s}, {u"'s"_s, u"is"_s, u"It is."_s},
      {u"'s"_s, u"’s"_s, u"It’s."_s}, {u"is"_s, u"was"_s, u"It   was."_s},
  };
  for (const Tapaus& t : tapaukset) {
    // Filling uses up the tags, so every round needs the template anew.
    tx.document().load(Lähde(Aukkopohja), platform::TextFormat::Rich);
    Kohta({{t.oikea}, {t.muu}});
    // Three spaces before the gap tell the outcomes apart: all cut, cut to one, or left alone.
    mApu::Täytä_aukon_apusivu(tx, 1, u"It   "_s, u"."_s);
    const QStringList r = Rivit();
    const qsizetype otsikko = r.indexOf(u"Vaihtoehtoiset ratkaisut"_s);
    // Stops here if the heading is missing, as index -1 would make the check below compare the
    // page's first line.
    ASSERT_GE(otsikko, 0);
    EXPECT_EQ(r[otsikko + 1], t.rivi) << t.oikea.toStdString() << " / " << t.muu.toStdString();
  }
}

TEST_F(Aukon_sivu, vihje_tyypin_mukaan) {
  // Cloze 4 lies just outside the subtypes that have a hint of their own; the last two types have
  // none at all.
  struct Tapaus {
    std::int16_t tyyppi, alityyppi;
    QString vihje;
  } tapaukset[] = {{ht::Aukko, 2, u"A"_s},  {ht::Cloze, 1, u"C1"_s}, {ht::Cloze, 3, u"C3"_s},
                   {ht::Cloze, 4, QString()}, {ht::Valinta, 1, QString()}, {ht::Muunnos, 1, QString()}};
  for (const Tapaus& t : tapaukset) {
    tx.document().load(Lähde(Aukkopohja), platform::TextFormat::Rich);
    AukkokohtaTietue& k = Kohta({{u"x"_s}});
    k.Vihje = u"A"_s;
    k.Cloze_vihjeet = {QString(), u"C1"_s, u"C2"_s, u"C3"_s};
    // The info text is set in every case, so the extra hint must stay whether or not the hint
    // above it is removed.
    k.Aukon_infoteksti = u"L"_s;
    mHarjoitukset::Nykyinen_tyyppi = t.tyyppi;
    mHarjoitukset::Nykyinen_alityyppi = t.alityyppi;
    mApu::Täytä_aukon_apusivu(tx, 1, QString(), QString());
    const QStringList r = Rivit();
    if (t.vihje.isEmpty()) {
      EXPECT_EQ(r.mid(0, 2), (QStringList{u"Lisävihje"_s, u"L"_s})) << t.tyyppi << "/" << t.alityyppi;
    } else {
      EXPECT_EQ(r.mid(0, 4), (QStringList{u"Vihje"_s, t.vihje, u"Lisävihje"_s, u"L"_s})) << t.tyyppi;
    }
  }
}

}  // namespace
