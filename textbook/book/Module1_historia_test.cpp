/*
 * Checks the page histories, the texts of the history tree and the switching of navigation pages
 * and text tabs. The fixture fills a small section table, the tests call the Module1 functions,
 * and the results are read both from the history of tab 0 and from the test trees. Slots and nodes
 * are compared separately, because a slot without a title has no node.
 */
#include "textbook/book/Module1_historia.h"

#include "textbook/book/Kirjatesti.h"

namespace {

class Sivuhistoria : public kirjatesti::Testi {
protected:
  void SetUp() override {
    kirjatesti::Testi::SetUp();
    // Row 0 is left empty so that sections count from 1. That is why ruki001.sal gives "1",
    // ruki002.sal gives "1.1", and "3.1" shows as § 3.
    basTiedot::Pykälät = {{},
                          {QStringLiteral("1"), QStringLiteral("Substantiivit")},
                          {QStringLiteral("1.1"), QStringLiteral("Suku")},
                          {QStringLiteral("3.1"), QStringLiteral("Adjektiivit")}};
  }
  // The helpers read tab 0 only, so the tests that use them need it to be the current tab.
  static const SivuhistoriaTietue& H() { return Module1::Sivuhistoriat[0]; }
  static QStringList Merkinnät() {
    QStringList m;
    for (int i = 0; i <= H().Avaimet.Yläraja(); ++i) m << H().Avaimet[i];
    return m;
  }
};

TEST_F(Sivuhistoria, TheFirstPageGoesToSlotOne) {
  Module1::Lisää_sivuhistoriaan(QStringLiteral("ruki002.sal"), QString());
  EXPECT_EQ(Merkinnät(), (QStringList{QString(), QStringLiteral("1.1")}));
  EXPECT_EQ(H().Kohta, 1);
  // The node key ends in the slot number, here 1, because slot 0 is empty.
  EXPECT_EQ(historia.Avaimet(), QStringList{QStringLiteral("key1.1|1")});
  EXPECT_EQ(historia.Valittu(), 1);
}

// The rebuild hides the tree while clearing it and shows it again only when Navigointisivu is not
// 2.
TEST_F(Sivuhistoria, OnTheSearchPageTheRebuiltTreeStaysHidden) {
  Module1::Navigointisivu = 2;
  Module1::Lisää_sivuhistoriaan(QStringLiteral("ruki002.sal"), QString());
  EXPECT_FALSE(historia.näkyvissä);
  Module1::Navigointisivu = 5;
  Module1::Päivitä_sivuhistoria();
  EXPECT_TRUE(historia.näkyvissä);
}

TEST_F(Sivuhistoria, EntriesWithoutATitleKeepTheirSlot) {
  Module1::Lisää_sivuhistoriaan(QString(), QStringLiteral("9.9"));
  Module1::Lisää_sivuhistoriaan(QStringLiteral("ruki001.sal"), QString());
  EXPECT_EQ(Merkinnät(), (QStringList{QString(), QStringLiteral("9.9"), QStringLiteral("1")}));
  // "9.9" is not in the section table, so it fills slot 1 without a node; the only node points to
  // slot 2.
  EXPECT_EQ(historia.Avaimet(), QStringList{QStringLiteral("key1|2")});
}

TEST_F(Sivuhistoria, TheLastPageAgainIsNotAdded) {
  Module1::Lisää_sivuhistoriaan(QStringLiteral("ruki002.sal"), QString());
  Module1::Lisää_sivuhistoriaan(QStringLiteral("C:\\x\\ruki002.sal"), QString());
  // The path names the same section as the bare file name, so nothing is stored and Kohta moves
  // from 1 to 2. The tree still has one node, which stays selected.
  EXPECT_EQ(H().Kohta, 2);
  EXPECT_EQ(historia.Valittu(), 1);
  // The next page leaves an empty slot before it, which gives no node.
  Module1::Lisää_sivuhistoriaan(QStringLiteral("ruki001.sal"), QString());
  EXPECT_EQ(Merkinnät(), (QStringList{QString(), QStringLiteral("1.1"), QString(), QStringLiteral("1")}));
  EXPECT_EQ(historia.Avaimet(), (QStringList{QStringLiteral("key1.1|1"), QStringLiteral("key1|3")}));
}

// A repeated key takes another branch than a repeated file name: it selects the last node itself
// and sets Kohta to the node count plus one, here 2, without a rebuild.
TEST_F(Sivuhistoria, ATargetInTheLastSectionSelectsTheLastNode) {
  Module1::Lisää_sivuhistoriaan(QString(), QStringLiteral("1.1#kohta"));
  Module1::Lisää_sivuhistoriaan(QString(), QStringLiteral("1.1#kohta"));
  EXPECT_EQ(H().Kohta, 2);
  EXPECT_EQ(historia.Valittu(), 1);
}

TEST_F(Sivuhistoria, AfterStepsBackTheNewPageFollowsTheOneShown) {
  for (const char* nimi : {"ruki001.sal", "ruki002.sal", "ruki003.sal"})
    Module1::Lisää_sivuhistoriaan(QString::fromUtf8(nimi), QString());
  Module1::Sivuhistoriat[0].Kohta = 2;  // back to the second node
  Module1::Lisää_sivuhistoriaan(QString(), QStringLiteral("1#x"));
  // The new entry goes to slot 3, after the page shown, and replaces "3.1", which had been there.
  EXPECT_EQ(Merkinnät(), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("1.1"), QStringLiteral("1#x")}));
}

TEST_F(Sivuhistoria, AtMostThirtySlotsAreKept) {
  // The two keys alternate so that no entry equals the one before it and each call adds a slot.
  // From the 31st call on, one old slot is dropped for each new one, and the last index stays at
  // 30.
  for (int i = 0; i < 40; ++i)
    Module1::Lisää_sivuhistoriaan(QString(), i % 2 ? QStringLiteral("1#a") : QStringLiteral("1.1#b"));
  EXPECT_LE(H().Avaimet.Yläraja(), Module1::Historian_pituus);
  EXPECT_EQ(H().Avaimet[H().Avaimet.Yläraja()], QStringLiteral("1#a"));
  EXPECT_EQ(H().Kohta, H().Avaimet.Yläraja());
}

struct Tekstitapaus {
  // 0 turns the section numbers off; the cases use -1 for on.
  std::int16_t numerointi;
  const char* merkintä;
  const char* teksti;
};

class Historiatekstit : public Sivuhistoria, public ::testing::WithParamInterface<Tekstitapaus> {};

TEST_P(Historiatekstit, ShowTitlesNumbersAndTargets) {
  Module2::LukijaTiedot.Näytä_numerointi = GetParam().numerointi;
  EXPECT_EQ(Module1::Historiateksti(QString::fromUtf8(GetParam().merkintä)), QString::fromUtf8(GetParam().teksti));
}

// The same two entries are tried with numbering off and on. The last case has no title, which
// gives an empty text even with numbering on.
INSTANTIATE_TEST_SUITE_P(Cases, Historiatekstit,
                         ::testing::Values(Tekstitapaus{0, "3.1", "Adjektiivit"},
                                           Tekstitapaus{0, "3.1#verbit", "Adjektiivit --> verbit"},
                                           Tekstitapaus{-1, "3.1", "3.1 Adjektiivit  § 3"},
                                           Tekstitapaus{-1, "3.1#verbit", "3.1 Adjektiivit  § 3  --> verbit"},
                                           Tekstitapaus{-1, "9.9", ""}));

TEST_F(Sivuhistoria, PagesShowTheirTree) {
  // All trees start visible, so a hidden one proves that the switch hid it.
  for (kirjatesti::Puu* puu : {&sisällys, &etsi, &historia, &kokoelma, &laput}) puu->näkyvissä = true;
  QStringList tagit;
  Lukijaikkuna::Navigointi.Aseta_sivun_tagit = [&](const QString& v, const QString& s) { tagit << v + u'/' + s; };
  bool haku = false;
  Lukijaikkuna::Navigointi.Näytä_hakukentät = [&](bool n) { haku = n; };
  Module1::Vaihda_navigointisivu(1);
  EXPECT_EQ(Module1::Navigointisivu, 2);
  EXPECT_TRUE(etsi.näkyvissä);
  EXPECT_FALSE(sisällys.näkyvissä);
  EXPECT_TRUE(haku);
  Module1::Vaihda_navigointisivu(4);
  EXPECT_EQ(Module1::Navigointisivu, 3);
  EXPECT_TRUE(kokoelma.näkyvissä);
  EXPECT_FALSE(haku);
  EXPECT_EQ(tagit, (QStringList{QStringLiteral("sisällys/etsi"), QStringLiteral("oma kokoelma/oma kokoelma")}));
  // 7 is outside the table: the trees are hidden, but the page number stays 3 from the call
  // before.
  Module1::Vaihda_navigointisivu(7);
  EXPECT_EQ(Module1::Navigointisivu, 3);
  EXPECT_FALSE(kokoelma.näkyvissä);
}

TEST_F(Sivuhistoria, OneTabShownAtATime) {
  Module1::Välilehdet[1].Avain = QStringLiteral("1.1");
  // The tab's key "1.1" has to match a node here, "key1.1", for the selection in the contents tree
  // to reach node 2.
  sisällys.Lisää({}, QStringLiteral("key1"), {}, {});
  sisällys.Lisää(QStringLiteral("key1"), QStringLiteral("key1.1"), {}, {});
  Module1::Näytä_välilehti(1);
  EXPECT_EQ(Module1::Nykyinen_välilehti, 1);
  EXPECT_TRUE(lukija->TX(1).Visible());
  EXPECT_FALSE(lukija->TX(0).Visible());
  EXPECT_EQ(sisällys.Valittu(), 2);
  Module1::Näytä_välilehti(-1);
  EXPECT_FALSE(lukija->TX(1).Visible());
  // Hiding all texts does not change which tab is current.
  EXPECT_EQ(Module1::Nykyinen_välilehti, 1);
}

}  // namespace
