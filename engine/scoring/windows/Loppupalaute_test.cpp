// The end-of-exercise feedback: the sentence, points and grade, the topic
// part, and the page in the feedback window with its links.
#include "engine/menu/mValikkoMain.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/windows/Palauteikkuna.h"
#include "engine/scoring/windows/mPisteytys_loppupalaute.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/mSounds.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/text/random.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using mMain::Rivinvaihto;

// A feedback window that records what it showed and closes at once.
class frmPalaute : public platform::Form, public Palauteikkuna {
public:
  frmPalaute() : Form(u"frmPalaute"_s), TXpalaute_(*this), TXohje_(*this), IM_TAUSTA_(*this) {
    IM_TAUSTA_.setStretch(true);
    IM_TAUSTA_.Move(0, 0, 9000, 5000);
    TXpalaute_.Move(250, 200, 8000, 4000);
  }
  // The accessors hand out the window's own form and controls by reference, so whatever the
  // feedback code writes through Palauteikkuna lands in the very objects that Form_Activate reads.
  platform::Form& Lomake() override { return *this; }
  platform::RichTextControl& TXpalaute() override { return TXpalaute_; }
  platform::Visual& TXohje() override { return TXohje_; }
  platform::Image& IM_TAUSTA() override { return IM_TAUSTA_; }
  // The copies are taken at the moment of showing, because the tests look only after the call that
  // showed the window has returned. By then Apuikkuna_auki is false again, so its value during the
  // showing can be checked only from this copy.
  void Form_Activate() override {
    ++Näytetty;
    Teksti = TXpalaute_.document().Text();
    Kentät = TXpalaute_.document().fields();
    Apuikkuna_auki_näytettäessä = mYleisetTolp::Apuikkuna_auki;
    // A zero timer fires only when control is back in the event loop, so the activation finishes
    // before the window closes. Hide leaves the form loaded, and Loaded<frmPalaute>() can still
    // find it and its records afterwards.
    QTimer::singleShot(0, [this] { Hide(); });
  }
  // A count rather than a flag, so that a second showing of the same window would be seen as 2.
  int Näytetty = 0;
  QString Teksti;
  std::vector<platform::FieldInfo> Kentät;
  bool Apuikkuna_auki_näytettäessä = false;

private:
  platform::RichTextControl TXpalaute_;
  platform::Label TXohje_;
  platform::Image IM_TAUSTA_;
};

class Loppupalaute : public palkkitesti::Palkkitesti {
protected:
  // Nollaa comes before the values are filled in, since it would wipe them. The tables below have
  // an entry 0 ahead of the numbered ones: exercise 1 and topics 1 and 2 are at their own indexes,
  // which is why two topics need three elements.
  void SetUp() override {
    Palkkitesti::SetUp();
    Nollaa();
    mHarjoitukset::Nykyinen_harjoitus = 1;
    auto& t = mYleisetTolp::Oppilastulokset;
    t.Suorituskerrat.assign(3, 0);
    t.Harjoitustulokset.assign(3, 0.0);
    mPisteytys::Pistepaikat.assign(2, {});
    // The numbers after the clip are the lowest and highest score of the entry: 30 falls in 0..50
    // and brings clip 11, 80 falls in 51..100 and brings clip 12.
    mPisteytys::Palautetekstit = {
        {u"Försök igen!"_s, u"Harjoittele vielä."_s, 11, 0, 50, 0},
        {u"Bra!"_s, u"Hienoa työtä."_s, 12, 51, 100, 0},
    };
    // A topic's position here is also its index in Aiheosaaminen and in the per-topic counters, so
    // those vectors must be sized to match. The key, such as 3.1, is what an exercise's places and
    // the page's links use.
    mYleisetTolp::Aihehakemisto = {{}, {u"3.1"_s, u"Verbin preesens"_s}, {u"4.2"_s, u"Substantiivin monikko"_s}};
    mPisteytys::Aiheosaaminen.assign(3, {});
    // The leading digit is not part of the sentence shown: the entry "4Hyvä alku." appears on the
    // page as "Hyvä alku."
    mPisteytys::Kumupalaute = {u"1Kertaa vielä."_s, u"2Vähän osaat."_s, u"3Puolet osaat."_s,
                               u"4Hyvä alku."_s,    u"5Hyvin osaat."_s, u"6Osaat tämän."_s};
    mPisteytys::Laske_palauteryhmät();
    mMain::Paketit.PalPin = testipaketit::Kirjoita(
        kansio, u"PalPin.KIZ"_s,
        testipaketit::Paketti({{u"p\\1.jpg"_s, testipaketit::Jpeg(8, 8, Qt::red)},
                               {u"p\\2.jpg"_s, testipaketit::Jpeg(8, 8, Qt::red)},
                               {u"p\\3.jpg"_s, testipaketit::Jpeg(8, 8, Qt::red)},
                               {u"p\\4.jpg"_s, testipaketit::Jpeg(8, 8, Qt::red)},
                               {u"p\\5.jpg"_s, testipaketit::Jpeg(8, 8, Qt::red)}}));
    // The feedback code reaches its window through this service point, so filling it here makes
    // the recording form the one that is shown. Load registers the form, and that is how the tests
    // get hold of it later.
    mPisteytys::Lataa_palauteikkuna = [] () -> Palauteikkuna& { return platform::forms::Load<frmPalaute>(); };
  }
  void TearDown() override {
    Nollaa();
    Palkkitesti::TearDown();
  }
  // All of this is global state shared by every test in the program. Running the reset both before
  // and after a test keeps old values out of this one and this one's values, including the loader
  // of the local form class, out of the next.
  static void Nollaa() {
    mPisteytys::Nollaa();
    Pisteytyksen_palvelut::Nollaa();
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mValikkoMain::Nollaa();
    mPisteytys::Lataa_palauteikkuna = nullptr;
  }
  // Place 0 holds the total of the run, the same field that Harjoitus_päättyi stores as the
  // result; the single items start from place 1.
  static void Tulos(float pisteet) { mPisteytys::Pistepaikat[0].Ansaitut = pisteet; }
};

// Halves go to the even neighbour, so 62.5 gives 62 but 63.5 gives 64. A total over the maximum,
// such as 102, is cut to 100.
TEST_F(Loppupalaute, pisteet_pyöristetään_ja_rajataan) {
  struct Tapaus {
    float kokonais;
    std::int16_t odotettu;
  } tapaukset[] = {{100.4f, 100}, {102.0f, 100}, {62.5f, 62}, {63.5f, 64}, {0.0f, 0}};
  for (const Tapaus& t : tapaukset) {
    Tulos(t.kokonais);
    EXPECT_EQ(mPisteytys::Loppupisteet(), t.odotettu) << t.kokonais;
  }
}

// The run counter holds the earlier runs only, because Harjoitus_päättyi shows the feedback before
// it adds the current one. With a counter of 2 the named pupil therefore reads "3. kerran", while
// the sentences without a name say how many times it was done before. The name OLETUS is treated
// like an empty one. A best result of 40.5 is written as 40.
TEST_F(Loppupalaute, vertailulause_tavallisessa_harjoituksessa) {
  struct Tapaus {
    QString nimi;
    std::int32_t kerrat;
    double paras;
    std::int16_t pisteet;
    QString lause;
  } tapaukset[] = {
      {u"Maija"_s, 0, 0, 50, u"Teit tämän harjoituksen ensimmäisen kerran."_s},
      {u"Maija"_s, 2, 40, 50,
       u"Hyvä Maija, teit harjoituksen 3. kerran ja onnistuit parantamaan tulostasi tässä harjoituksessa!"_s},
      {u"Maija"_s, 2, 50, 50, u"Sait saman tuloksen kuin harjoituksen paras tulos."_s},
      {u"Maija"_s, 2, 40.5, 30, u"Et yltänyt tällä kertaa parhaan suorituksesi tasolle, joka on 40."_s},
      {u"OLETUS"_s, 0, 0, 20, u"Tämä harjoitus tehtiin ensimmäisen kerran."_s},
      {QString(), 3, 0, 0, u"Tämä harjoitus on tehty aikaisemmin 3 kertaa, mutta et ole saanut vielä yhtään pistettä!"_s},
      {QString(), 3, 40, 60,
       u"Hyvä, tämä harjoitus on tehty aikaisemmin 3 kertaa ja onnistuit saamaan parhaan tuloksen tässä harjoituksessa!"_s},
      {QString(), 3, 40, 40,
       u"Hyvä, tämä harjoitus on tehty aikaisemmin 3 kertaa ja sait saman tuloksen kuin harjoituksen paras tulos."_s},
      {QString(), 1, 80, 30, u"Tämä harjoitus on tehty aikaisemmin 1 kertaa ja paras tulos on tähän mennessä 80."_s},
  };
  // Every field the sentence depends on is set again on each pass, so no case inherits a value
  // from the one before it.
  for (const Tapaus& t : tapaukset) {
    mYleisetTolp::Oppilastulokset.Nimi = t.nimi;
    mYleisetTolp::Oppilastulokset.Suorituskerrat[1] = t.kerrat;
    mYleisetTolp::Oppilastulokset.Harjoitustulokset[1] = t.paras;
    EXPECT_EQ(mPisteytys::Vertailulause(t.pisteet), t.lause) << t.lause.toStdString();
  }
}

TEST_F(Loppupalaute, vertailulause_osan_harjoituksessa) {
  // With a part selected, the stored number is read as a packed result. In 65.0006500001 the
  // digits after the point are 000, 650, 000 and the closing 1: parts 1 and 3 have nothing and
  // part 2 has 65.0.
  mHarjoitukset::Tripla_osa = 2;
  auto& t = mYleisetTolp::Oppilastulokset;
  // No part has a result yet.
  EXPECT_EQ(mPisteytys::Vertailulause(0), u"Sait saman tuloksen kuin harjoituksen paras tulos."_s);
  // Part 2 at 65.0.
  t.Harjoitustulokset[1] = u"65.0006500001"_s.toDouble();
  // The run counter is still 0, so the first-time sentence wins although part 2 already holds 65.
  // Once the counter is 1, the score is compared with the part's own 65.
  EXPECT_EQ(mPisteytys::Vertailulause(70), u"Teit tämän harjoituksen ensimmäisen kerran."_s);
  t.Suorituskerrat[1] = 1;
  t.Nimi = u"Maija"_s;
  // The counter belongs to the whole entry and grows with a run of any part, and the sentences for
  // a part give no number of runs.
  EXPECT_EQ(mPisteytys::Vertailulause(70), u"Hyvä Maija, onnistuit parantamaan tulostasi tässä harjoituksessa!"_s);
  t.Nimi.clear();
  EXPECT_EQ(mPisteytys::Vertailulause(60), u"Paras tulos on tähän mennessä 65."_s);
}

// Two earlier runs, a best of 0 and a score of 0 give the same-result sentence here. In the
// ordinary product an unnamed pupil with such figures is told that no points have been earned yet.
TEST_F(Loppupalaute, lindron_lauseet) {
  mTuote::Nykyinen = Tuote::Lindro;
  auto& t = mYleisetTolp::Oppilastulokset;
  t.Suorituskerrat[1] = 2;
  t.Harjoitustulokset[1] = 0;
  EXPECT_EQ(mPisteytys::Vertailulause(0),
            u"Tämä harjoitus on tehty aikaisemmin 2 kertaa ja sait saman tuloksen kuin harjoituksen paras tulos."_s);
  // With grades shown, a lower score names the best by its grade.
  mValikkoMain::Tulosnäyttötapa = 10;
  // Each limit is the upper end of the grade at the same index: the best result 80 is over 50 and
  // within 100, so it takes grade 2, "Loistavaa".
  mValikkoMain::Arvosanarajat = {0, 50, 100};
  mValikkoMain::Arvosanat = {QString(), u"Hyvä yritys"_s, u"Loistavaa"_s};
  t.Harjoitustulokset[1] = 80;
  EXPECT_EQ(mPisteytys::Vertailulause(30),
            u"Tämä harjoitus on tehty aikaisemmin 2 kertaa ja paras tulos on tähän mennessä Loistavaa."_s);
}

TEST_F(Loppupalaute, pisterivi_arvosanalla) {
  EXPECT_EQ(mPisteytys::Pisterivi(60), u"Pisteet: 60"_s);
  mValikkoMain::Tulosnäyttötapa = 10;
  // 60 is over 50 and within 75, which makes it index 2, "Hyvä". The empty grade at index 0 pairs
  // with the limit 0 and keeps the two lists aligned.
  mValikkoMain::Arvosanarajat = {0, 50, 75, 90};
  mValikkoMain::Arvosanat = {QString(), u"Välttävä"_s, u"Hyvä"_s, u"Kiitettävä"_s};
  EXPECT_EQ(mPisteytys::Pisterivi(60), u"Arvosana: Hyvä  Pisteet: 60"_s);
  // The last limit is 90: 95 has no grade.
  EXPECT_EQ(mPisteytys::Pisterivi(95), u"Pisteet: 95"_s);
}

TEST_F(Loppupalaute, sivun_teksti_ja_aiheosa) {
  Tulos(30);
  mYleisetTolp::Oppilastulokset.Nimi = u"Maija"_s;
  // A fixed seed makes any random choice come out the same on every run.
  platform::vb::Randomize(7);
  auto sisältö = mPisteytys::Muodosta_loppupalaute();
  EXPECT_EQ(sisältö.Palauteteksti, u"Försök igen!"_s);
  EXPECT_EQ(sisältö.Leike, 11);
  // The first-time sentence is followed directly by the points line; a run
  // that practised no topic ends with the topic heading and nothing under it.
  EXPECT_EQ(sisältö.Teksti, u"Teit tämän harjoituksen ensimmäisen kerran."_s + Rivinvaihto + u"Pisteet: 30"_s +
                                Rivinvaihto + Rivinvaihto + u"Försök igen!"_s + Rivinvaihto + u"Harjoittele vielä."_s +
                                Rivinvaihto + Rivinvaihto + u"Osaamisesi kielioppiasioittain:"_s + Rivinvaihto);
  EXPECT_TRUE(sisältö.Aiheotsikot.empty());

  // Two topics of equal total and share: only the first one's line.
  mPisteytys::Aiheosaaminen[1].Luku3 = 3;
  // The counts 3 and 1 lead to the fourth sentence, "Hyvä alku."; the counts 1 and 1 further down
  // lead to the third, "Puolet osaat."
  mPisteytys::Aiheosaaminen[1].Luku4 = 1;
  mPisteytys::Aiheosaaminen[2].Luku3 = 3;
  mPisteytys::Aiheosaaminen[2].Luku4 = 1;
  sisältö = mPisteytys::Muodosta_loppupalaute();
  // The number after § is the topic's index. The %%% that follows the title is a marker in the
  // composed text, and it is gone by the time the window shows the page.
  const QString otsikko1 = u"3.1 Verbin preesens §1"_s;
  EXPECT_TRUE(sisältö.Teksti.endsWith(u"Harjoittele vielä."_s + Rivinvaihto + Rivinvaihto +
                                     u"Osaamisesi kielioppiasioittain:"_s + Rivinvaihto + Rivinvaihto + otsikko1 +
                                     u"%%%"_s + Rivinvaihto + u"Hyvä alku."_s));
  EXPECT_FALSE(sisältö.Teksti.contains(u"4.2 "_s));
  // Both topics stay in the title list although only the first got a line in the text, so the size
  // of this list does not tell how many topic lines the page has.
  ASSERT_EQ(sisältö.Aiheotsikot.size(), 2u);
  EXPECT_EQ(sisältö.Aiheotsikot[0].Otsikko, otsikko1);
  EXPECT_EQ(sisältö.Aiheotsikot[1].Avain, u"4.2"_s);

  // A topic with a smaller total follows after an empty line.
  mPisteytys::Aiheosaaminen[2].Luku3 = 1;
  mPisteytys::Aiheosaaminen[2].Luku4 = 1;
  sisältö = mPisteytys::Muodosta_loppupalaute();
  EXPECT_TRUE(sisältö.Teksti.endsWith(u"Hyvä alku."_s + Rivinvaihto + Rivinvaihto +
                                      u"4.2 Substantiivin monikko §2%%%"_s + Rivinvaihto + u"Puolet osaat."_s));
}

// Nine items of one topic, every one right, one of them first a near miss
// (weight 12.5: 700 of 800 in a sentence dictation) that costs next to
// nothing: the page says 100 and "all the points", and the topic's line
// agrees instead of reading 90 %. A whole wrong answer still counts, and
// the stored counters count the near miss too.
TEST_F(Loppupalaute, läheltä_piti_sadalla_pisteellä_sopii_aiheriviin) {
  // The second range is 100 alone, so whether the pupil reads "all the points" hangs on the
  // rounded score.
  mPisteytys::Palautetekstit = {
      {u"Utmärkt!"_s, u"Erinomaista! Sait lähes kaikki pisteet."_s, 6, 91, 99, 0},
      {u"Fantastiskt!"_s, u"Täydellistä! Sait kaikki pisteet."_s, 7, 100, 100, 0},
  };
  // Type, subtype and level are set to the values that open the scoring table's only row, so the
  // row applies to this exercise.
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Kuuntelu;
  mHarjoitukset::Nykyinen_alityyppi = 1;
  mHarjoitukset::Nykyinen_taso = 1;
  mPisteytys::Pisteytystaulu = {{Harjoitustyyppi::Kuuntelu, 1, 1, 20, 15, 5, 0}};
  // The gauge belongs to the exercise window.
  Pisteytyksen_palvelut::Päivitä_pistemittari = [](float, float) {};
  auto& t = mYleisetTolp::Oppilastulokset;
  t.Aiheen_virheet.assign(3, 0);
  t.Aiheen_tapahtumat.assign(3, 0);
  // Ten keys for nine places, because entry 0 of the list belongs to no item.
  ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(9, QStringList(10, u"3.1"_s)));
  // Each event starts with sakotetaan true, whatever the events before it did.
  const auto tapahtuma = [](std::int16_t kohta, std::int16_t koodi, float paino) {
    bool sakotetaan = true;
    mPisteytys::Päivitä_pisteet(kohta, koodi, sakotetaan, paino);
  };
  tapahtuma(1, Pistetapahtuma::Virhe, 12.5f);
  for (std::int16_t k = 1; k <= 9; ++k) tapahtuma(k, Pistetapahtuma::Ratkaistu, 100);
  // The exact total stays below 100 after the near miss, so the 100 on the page comes from
  // rounding and not from a full score.
  EXPECT_LT(mPisteytys::Pistepaikat[0].Ansaitut, 100.0f);
  platform::vb::Randomize(7);
  auto sisältö = mPisteytys::Muodosta_loppupalaute();
  EXPECT_TRUE(sisältö.Teksti.contains(u"Pisteet: 100"_s)) << sisältö.Teksti.toStdString();
  EXPECT_TRUE(sisältö.Teksti.contains(u"Täydellistä! Sait kaikki pisteet."_s));
  EXPECT_TRUE(sisältö.Teksti.endsWith(u"3.1 Verbin preesens §1%%%"_s + Rivinvaihto + u"Osaat tämän."_s))
      << sisältö.Teksti.toStdString();
  // Item 1 is counted twice, first as the near miss and then as solved: one wrong answer in 1 + 9
  // = 10 events.
  EXPECT_EQ(t.Aiheen_virheet[1], 1);
  EXPECT_EQ(t.Aiheen_tapahtumat[1], 10);

  // A whole wrong answer in the next run counts against the topic.
  ASSERT_TRUE(mYleisetTolp::Alusta_pistepaikat(9, QStringList(10, u"3.1"_s)));
  tapahtuma(1, Pistetapahtuma::Virhe, 100);
  for (std::int16_t k = 1; k <= 9; ++k) tapahtuma(k, Pistetapahtuma::Ratkaistu, 100);
  sisältö = mPisteytys::Muodosta_loppupalaute();
  // 98 falls in the range 91..99, and one whole wrong answer among the ten events drops the topic
  // from the sixth sentence to the fifth.
  EXPECT_TRUE(sisältö.Teksti.contains(u"Pisteet: 98"_s)) << sisältö.Teksti.toStdString();
  EXPECT_TRUE(sisältö.Teksti.endsWith(u"Hyvin osaat."_s)) << sisältö.Teksti.toStdString();
}

TEST_F(Loppupalaute, sivu_näytetään_kerran_linkkeineen) {
  Tulos(80);
  mPisteytys::Aiheosaaminen[1].Luku3 = 2;
  mPisteytys::Pistepaikat[0].Ansaitut = 80;
  mPisteytys::Näytä_loppupalaute(true);
  // The call above returned only after the window had hidden itself; the form is still loaded and
  // carries what it recorded.
  auto* ikkuna = platform::forms::Loaded<frmPalaute>();
  ASSERT_NE(ikkuna, nullptr);
  EXPECT_EQ(ikkuna->Näytetty, 1);
  EXPECT_TRUE(ikkuna->Apuikkuna_auki_näytettäessä);
  EXPECT_EQ(ikkuna->Caption(), u"Loppupalaute"_s);
  EXPECT_TRUE(ikkuna->Teksti.contains(u"Pisteet: 80"_s));
  EXPECT_FALSE(ikkuna->Teksti.contains(u"%%%"_s));
  // The first field is the clip link, kind 2, with the clip number of the 51..100 entry as its
  // data. The second is the topic link, kind 1, which carries the topic's key and not its index.
  ASSERT_EQ(ikkuna->Kentät.size(), 2u);
  EXPECT_EQ(ikkuna->Kentät[0].kind, 2);
  EXPECT_EQ(ikkuna->Kentät[0].data, u"12"_s);
  EXPECT_EQ(ikkuna->Kentät[1].kind, 1);
  EXPECT_EQ(ikkuna->Kentät[1].data, u"3.1"_s);
  // Harjoitus_päättyi reads this flag as well, and does not ask for the feedback again when the
  // page has already been shown.
  EXPECT_TRUE(mYleisetTolp::Loppupalaute_näytetty);
  EXPECT_FALSE(mYleisetTolp::Apuikkuna_auki);

  // The exit button after the timer: nothing more.
  mPisteytys::Näytä_loppupalaute(true);
  EXPECT_EQ(ikkuna->Näytetty, 1);
}

TEST_F(Loppupalaute, ei_toisen_apuikkunan_päälle) {
  // The open auxiliary window stops the call before the form is even loaded. The feedback is not
  // marked as shown either, since the pupil has not seen it.
  mYleisetTolp::Apuikkuna_auki = true;
  mPisteytys::Näytä_loppupalaute(true);
  EXPECT_EQ(platform::forms::Loaded<frmPalaute>(), nullptr);
  EXPECT_FALSE(mYleisetTolp::Loppupalaute_näytetty);
}

}  // namespace
