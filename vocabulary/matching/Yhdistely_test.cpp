/*
 * Tests the matching exercise from the making of a single pair to the end of a round. The window
 * tests load the real form over a small made-up vocabulary and call its mouse handlers directly,
 * then read the score, colours and captions. Sentence rows are shuffled at load, so a test finds a
 * pair's row through Rivi instead of assuming one. Expected scores rest on six pairs sharing 10000
 * points, rounded to whole points at each entry.
 */
#include "vocabulary/matching/Yhdistely.h"

#include "vocabulary/gapfill/Korttitesti.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "platform/forms/mousepointers.h"

#include <QWidget>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// One case for Muodosta; an empty `alkuosa` means that no pair can be made.
struct Paritapaus {
  QString vieras, lause, alkuosa, aukkolause;
};

class Yhdistelyikkuna : public Kehystesti {
protected:
  // Opens the form on seven words, one more than there are rows. Their first halves all differ
  // (bo, st, la, so, ma, hy, sp), so none is dropped as a repeat. Vocabulary, exercise state and
  // settings come before Load, because the form builds its pairs while loading.
  Yhdistely& Avaa() {
    const QStringList sanat{u"bord"_s, u"stol"_s, u"lampa"_s, u"soffa"_s, u"matta"_s, u"hylla"_s, u"spis"_s};
    std::vector<SanaTietue> tietueet;
    for (const QString& v : sanat) {
      SanaTietue s = Sana(v, u"fi_"_s + v);
      // The stars mark the target word, and the padding to 120 characters makes the code under
      // test trim the field.
      s.Vieraslause = (u"Här står en *"_s + v + u"* nu."_s).leftJustified(120);
      s.Suomilause = (u"Tässä on "_s + v + u"."_s).leftJustified(120);
      s.Lauseääni = 50;
      s.On_kuva = -1;
      s.Kuvanumero = std::int16_t(tietueet.size() + 1);
      tietueet.push_back(s);
    }
    Aseta_sanasto(tietueet);
    GLOBAL::Aloita_harjoitustila(17);
    GLOBAL::Perusasetukset.Virhevähennys = 0.33;
    GLOBAL::Perusasetukset.Apuvähennys = 0.40;
    GLOBAL::Perusasetukset.Apunäyttö = -1;
    return platform::forms::Load<Yhdistely>();
  }
  // Pair 0 matched, `raahattava` the word dragged, then help: it costs
  // once, and its card's word is kept in `sana`.
  void Apu_ensimmäisen_jälkeen(Yhdistely& w, int raahattava, QString& sana) {
    w.Sana_MouseDown(0);
    w.Lause_DragDrop(Rivi(w, 0));
    w.Raahattava = std::int16_t(raahattava);
    // Has to come before the release below, since that call is what opens the card.
    Sulje_kortti_auettua(sana);
    const float ennen = GLOBAL::Harjoitustila.Pisteet;
    w.OL_Apua_MouseUp(1, 0, 1, 1);
    // 10000 / 6 * 0.40 is 666.67, rounded to 667. `ennen` was taken after the match, so only the
    // help shows in the difference.
    EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, ennen - 667);
  }
  // The sentence row showing pair i.
  static int Rivi(const Yhdistely& w, int i) {
    for (int k = 0; k < 6; ++k)
      if (w.Lausejärjestys[std::size_t(k)] == i) return k;
    return -1;
  }
};

TEST_F(Yhdistelyikkuna, parin_muodostus) {
  // The cases cover an even and an odd length, a single letter, an unmarked sentence and a word
  // that is absent. Half of five letters is two, so "lampa" gives "la"; the single letter "ö" is
  // replaced whole, at its first place in the sentence.
  const std::vector<Paritapaus> tapaukset{
      {u"bord"_s, u"Ett *bord* här."_s, u"bo"_s, u"Ett _rd här."_s},
      {u"lampa"_s, u"En *lampa*."_s, u"la"_s, u"En _mpa."_s},
      {u"ö"_s, u"Bröd och *ö*."_s, u"ö"_s, u"Br_d och ö."_s},
      {u"bil"_s, u"Min bil är röd."_s, u"b"_s, u"Min _il är röd."_s},
      {u"hus"_s, u"Inget här."_s, QString(), QString()},
  };
  for (const auto& t : tapaukset) {
    SanaTietue s = Sana(t.vieras, u"x"_s);
    s.Vieraslause = t.lause.leftJustified(120);
    YhdistelysanaTietue pari;
    const bool ok = Yhdistelypari::Muodosta(1, s, pari);
    EXPECT_EQ(ok, !t.alkuosa.isEmpty()) << t.lause.toStdString();
    if (!ok) continue;
    EXPECT_EQ(pari.Alkuosa, t.alkuosa);
    EXPECT_EQ(pari.Aukkolause, t.aukkolause);
  }
}

TEST_F(Yhdistelyikkuna, lataus_tekee_kuusi_eri_paria) {
  Yhdistely& w = Avaa();
  EXPECT_TRUE(MODULE1::Tehtävä_auki[17]);
  EXPECT_EQ(w.Parien_määrä, 6);
  QStringList alut;
  for (int i = 0; i < 6; ++i) {
    alut << w.Yhdistelysanat[std::size_t(i)].Alkuosa;
    EXPECT_EQ(w.Sana(i).Caption(), alut.back());
    EXPECT_EQ(w.Lause(i).ForeColor(), Yhdistely::Avoin);
    EXPECT_TRUE(w.Lause(i).Visible());
  }
  alut.removeDuplicates();
  EXPECT_EQ(alut.size(), 6);
  std::array<std::int16_t, 6> järjestys = w.Lausejärjestys;
  std::sort(järjestys.begin(), järjestys.end());
  // Sorted, the order must be exactly 0 to 5, which proves that no sentence is missing or doubled.
  EXPECT_EQ(järjestys, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Tehtäväpisteet, 10000.0f / 6);
  int peru = 0;
  w.Form_Unload(peru);
  EXPECT_FALSE(MODULE1::Tehtävä_auki[17]);
}

TEST_F(Yhdistelyikkuna, oikea_ja_väärä_pudotus) {
  Yhdistely& w = Avaa();
  const int k0 = Rivi(w, 0), k1 = Rivi(w, 1);
  // The same wrong drop is made twice: the sentence stays open after the first, and each costs
  // 550.
  w.Sana_MouseDown(1);
  w.Lause_DragDrop(k0);
  w.Sana_MouseDown(1);
  w.Lause_DragDrop(k0);
  EXPECT_EQ(w.Lause(k0).ForeColor(), Yhdistely::Väärin_yritetty);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -1100);
  w.Vihjekuva_MouseDown(0);
  EXPECT_EQ(w.Raahauslähde, 1);
  w.Lause_DragDrop(k0);
  EXPECT_EQ(w.Lause(k0).ForeColor(), Yhdistely::Yhdistetty);
  // The gap sign is gone because the match puts the whole sentence in place of the one with the
  // gap.
  EXPECT_FALSE(w.Lause(k0).Caption().contains(u'_'));
  EXPECT_FALSE(w.Sana(0).Enabled());
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -1100 + 1667);
  // A matched sentence takes nothing more.
  w.Sana_MouseDown(1);
  w.Lause_DragDrop(k0);
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, -1100 + 1667);
  // A drop beside a row counts for that row's sentence.
  w.Sana_MouseDown(1);
  const auto& kuva = w.Vihjekuva(k1);
  // The point lies right of the sentences' left edge and within the height of row k1's picture,
  // the two things Taustakuva_DragDrop checks.
  w.Taustakuva_DragDrop(float(w.Lause(0).Left() + 10), float(kuva.Top() + 10));
  EXPECT_EQ(w.Lause(k1).ForeColor(), Yhdistely::Yhdistetty);
}

TEST_F(Yhdistelyikkuna, kuusi_oikein_käynnistää_lopetuksen) {
  Yhdistely& w = Avaa();
  for (int i = 0; i < 6; ++i) {
    w.Sana_MouseDown(i);
    w.Lause_DragDrop(Rivi(w, i));
  }
  // Six times 1667: the rounding is done per answer, hence 10002 and not 10000.
  EXPECT_FLOAT_EQ(GLOBAL::Harjoitustila.Pisteet, 10002);
  EXPECT_TRUE(w.Lopetuskello.Enabled());
  EXPECT_FALSE(w.OL_Apua.Enabled());
  EXPECT_EQ(MODULE1::Kohdevihjeet, 0);
}

TEST_F(Yhdistelyikkuna, apu_seuraavasta_avoimesta_parista) {
  Yhdistely& w = Avaa();
  QString sana;
  Apu_ensimmäisen_jälkeen(w, 0, sana);
  // Help moves on to pair 1 but leaves the dragged index untouched.
  EXPECT_EQ(w.Raahattava, 0);
  EXPECT_EQ(sana, MODULE1::Sanasto[std::size_t(w.Yhdistelysanat[1].Sananumero)].Vierassana.trimmed());
}

// Fewer than six usable pairs: help skips the rows without a pair, and
// the pairs there are end the exercise.
TEST_F(Yhdistelyikkuna, vajaa_parimäärä_apu_ja_loppu) {
  Yhdistely& w = Avaa();
  // Two pairs only, as a small selection leaves them.
  for (int i = 2; i < 6; ++i) w.Yhdistelysanat[std::size_t(i)] = {};
  // The count must be lowered too, as the exercise ends when the matches reach it.
  w.Parien_määrä = 2;
  QString sana;
  // Starting from the empty row 2, help passes 3, 4 and 5, then the matched 0, and stops at 1.
  Apu_ensimmäisen_jälkeen(w, 2, sana);
  EXPECT_EQ(sana, MODULE1::Sanasto[std::size_t(w.Yhdistelysanat[1].Sananumero)].Vierassana.trimmed());
  w.Sana_MouseDown(1);
  w.Lause_DragDrop(Rivi(w, 1));
  EXPECT_TRUE(w.Lopetuskello.Enabled());
}

// Not one usable pair: the pupil is told so and the show ends.
TEST_F(Yhdistelyikkuna, ilman_paria_ilmoitus) {
  std::vector<SanaTietue> sanat;
  for (const QString& v : {u"bord"_s, u"stol"_s}) {
    SanaTietue s = Sana(v, u"fi_"_s + v);
    // Neither word occurs in this sentence and nothing is starred, so Muodosta refuses both.
    s.Vieraslause = u"Ingen markering här."_s.leftJustified(120);
    sanat.push_back(s);
  }
  Aseta_sanasto(sanat);
  GLOBAL::Aloita_harjoitustila(17);
  // The message comes during Load, so the expected box must be registered before it.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Valitsemastasi sanastosta ei voida luoda tätä tehtävää."_s);
  Yhdistely& w = platform::forms::Load<Yhdistely>();
  EXPECT_TRUE(testsupport::boxes().allAnswered());
  EXPECT_TRUE(w.Tehtävä_puuttuu);
}

// A word or picture picked up brings the pointer to its middle.
TEST_F(Yhdistelyikkuna, poiminta_vie_osoittimen_keskelle) {
  Yhdistely& w = Avaa();
  w.Show();
  w.Sana_MouseDown(3);
  QWidget* sana = w.Sana(3).widget();
  // The pointer is compared in screen coordinates, at the middle of the pressed control.
  EXPECT_EQ(platform::lastPointerMove(), sana->mapToGlobal(sana->rect().center()));
  w.Vihjekuva_MouseDown(2);
  QWidget* kuva = w.Vihjekuva(2).widget();
  EXPECT_EQ(platform::lastPointerMove(), kuva->mapToGlobal(kuva->rect().center()));
}

}  // namespace
