/*
 * Checks what the help card shows and how a vocabulary word becomes its fields. The card tests
 * fill the shared MODULE1::Apukortti before they load FHelp, since the labels are compared with
 * that record as soon as the load returns. The last test opens no form and reads a one-word
 * vocabulary through Apukortti::Sanasta.
 */
#include "vocabulary/frame/FHelp.h"

#include "vocabulary/frame/Kehystesti.h"

using namespace Qt::StringLiterals;

namespace {

class Apukorttitesti : public Kehystesti {};

TEST_F(Apukorttitesti, kortti_näyttää_sanan_ja_lauseet) {
  // The blanks after "hund" are deliberate: the label must show the word without them.
  MODULE1::Apukortti = {u"hund   "_s, u"Min hund heter Bobby."_s, 0, 0, u"koira"_s, u"Koirani nimi on Bobby."_s, 0};
  auto& k = platform::forms::Load<FHelp>();
  EXPECT_EQ(MODULE1::Toimintaesto[MODULE1::Apukortti_auki], -1);
  EXPECT_EQ(k.Vieras_Sana.Caption(), u"hund");
  EXPECT_EQ(k.Suom_lause.Caption(), u"Koirani nimi on Bobby.");
  // One size for both words and one for both sentences.
  EXPECT_EQ(k.Vieras_Sana.Font().Size, k.Suom_Sana.Font().Size);
  EXPECT_EQ(k.Vieras_lause.Font().Size, k.Suom_lause.Font().Size);
  // 1395 / 2.0 keeps the half, so the expected top is 877.5; an integer division would give 877.
  EXPECT_EQ(k.Suom_Sana.Top(), 180 + 1395 / 2.0);
  EXPECT_EQ(k.Left(), (12000 - 5790) / 2);
  int esc = 27;
  k.Form_KeyDown(esc, 0);
  platform::forms::collectUnloaded();
  EXPECT_EQ(MODULE1::Toimintaesto[MODULE1::Apukortti_auki], 0);
}

TEST_F(Apukorttitesti, tyhjät_lauseet_saavat_suurimman_koon) {
  MODULE1::Apukortti = {u"katt"_s, QString(), 0, 0, u"kissa"_s, QString(), 0};
  auto& k = platform::forms::Load<FHelp>();
  EXPECT_EQ(k.Vieras_lause.Font().Size, 48);
  EXPECT_EQ(k.Suom_lause.Font().Size, 48);
}

TEST_F(Apukorttitesti, lauseet_pienemmän_koon_mukaan) {
  // 30 times 5 characters makes a 150-character sentence, and the short "Kissa." must shrink with
  // it.
  MODULE1::Apukortti = {u"katt"_s, QString(u"lång "_s).repeated(30), 0, 0, u"kissa"_s, u"Kissa."_s, 0};
  auto& k = platform::forms::Load<FHelp>();
  EXPECT_LT(k.Suom_lause.Font().Size, 48);
  EXPECT_EQ(k.Vieras_lause.Font().Size, k.Suom_lause.Font().Size);
}

TEST_F(Apukorttitesti, kortti_sanastosta) {
  SanaTietue s = Sana(u"hund"_s, u"koira"_s);
  s.Vieraslause = u"Min *hund* skäller."_s.leftJustified(120);
  s.On_kuva = -1;
  s.Kuvanumero = 7;
  s.Sanaääni = 11;
  Aseta_sanasto({s});
  const ApukorttiTietue k = Apukortti::Sanasta(1);
  EXPECT_EQ(k.Vierassana, u"hund");
  EXPECT_EQ(k.Vieraslause, u"Min hund skäller.");
  EXPECT_EQ(k.Kuvanumero, 7);
  EXPECT_EQ(k.Sanaääni, 11);
  // Word 5 lies past the only word set, and its field comes back empty.
  EXPECT_EQ(Apukortti::Sanasta(5).Vierassana, QString());
}

}  // namespace
