#include "textbook/services/Module2_puut.h"

#include "textbook/services/Tarmelo4testi.h"
#include "textbook/services/Välilehdet.h"

namespace {

using tarmelo4testi::Puu;
using tarmelo4testi::Testi;

class Puiden_tila : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    // The pointers lead to members of the fixture and are good only while the test runs.
    Navigointipuut::Nykyiset = {&sisällys, &kokoelma, &laput};
    basTiedot::Pykälät = {{}, {QStringLiteral("1"), {}}, {QStringLiteral("1.1"), {}}};
  }
  // One string for each node, in tree order, as parent>key: "otsikko:Verbit>key2.1" for a child,
  // ">key1" for a top node. Comparing the lists checks order and parents at once.
  static QStringList Avaimet(const Puu& puu) {
    QStringList a;
    for (const Puu::Solmu& s : puu.solmut) a << s.yläavain + u'>' + s.avain;
    return a;
  }
  Puu sisällys, kokoelma, laput;
};

TEST_F(Puiden_tila, AHeadingWithSectionsPacksAndRebuilds) {
  kokoelma.Lisää({}, QStringLiteral("otsikko:Verbit"), QStringLiteral("Verbit"), {});
  kokoelma.Lisää(QStringLiteral("otsikko:Verbit"), QStringLiteral("key2.1"), QStringLiteral("2.1 Preesens"), {});
  kokoelma.Lisää(QStringLiteral("otsikko:Verbit"), QStringLiteral("key2.2"), QStringLiteral("2.2 Imperfekti"), {});
  kokoelma.Lisää({}, QStringLiteral("otsikko:Sanat"), QStringLiteral("Sanat"), {});
  Module2::Tallenna_omakokoelma();
  const auto& k = Module2::LukijaTiedot.Kokoelma;
  ASSERT_EQ(k.Yläraja(), 4);
  EXPECT_EQ(k[1].Alisolmu, 0);
  EXPECT_EQ(k[2].Alisolmu, -1);
  EXPECT_EQ(k[2].Yläavain, QStringLiteral("otsikko:Verbit"));
  EXPECT_EQ(k[4].Yläavain, QString());
  const QStringList ennen = Avaimet(kokoelma);

  kokoelma.Tyhjennä();
  // A node that was never saved: it would show up in the comparison if rebuilding did not clear
  // the tree first.
  kokoelma.Lisää({}, QStringLiteral("vanha"), QStringLiteral("vanha"), {});
  Module2::Täytä_omakokoelma();
  EXPECT_EQ(Avaimet(kokoelma), ennen);
  // solmut counts from zero, so this is the second node, key2.1. It was added with an empty
  // picture name; "kiinni" comes from the rebuilding.
  EXPECT_EQ(kokoelma.solmut[1].kuva, QStringLiteral("kiinni"));
}

TEST_F(Puiden_tila, AnEmptyCollectionPacksAsOneEntryAndLeavesTheTreeOnRebuilding) {
  Module2::Tallenna_omakokoelma();
  // No nodes leave element 0 alone, which rebuilding takes as nothing to restore.
  EXPECT_EQ(Module2::LukijaTiedot.Kokoelma.Yläraja(), 0);
  kokoelma.Lisää({}, QStringLiteral("jää"), QStringLiteral("jää"), {});
  Module2::Täytä_omakokoelma();
  EXPECT_EQ(kokoelma.Solmuja(), 1);
}

// A node whose parent the collection lacks goes to the top rather than out
// of it; a key the tree already holds is left out.
TEST_F(Puiden_tila, AnOrphanGoesToTheTopAndARepeatedKeyIsLeftOut) {
  auto& k = Module2::LukijaTiedot.Kokoelma;
  k.Mitoita(0, 3);
  // The fields are text, child flag, key and parent key. The flag says child, but no node has the
  // parent's key.
  k[1] = {QStringLiteral("orpo"), -1, QStringLiteral("key1"), QStringLiteral("otsikko:ei ole")};
  k[2] = {QStringLiteral("A"), 0, QStringLiteral("otsikko:A"), {}};
  k[3] = {QStringLiteral("A taas"), 0, QStringLiteral("otsikko:A"), {}};
  Module2::Täytä_omakokoelma();
  EXPECT_EQ(Avaimet(kokoelma), (QStringList{QStringLiteral(">key1"), QStringLiteral(">otsikko:A")}));
}

TEST_F(Puiden_tila, ExpandedNodesAndSelectionsComeBack) {
  for (Puu* puu : {&sisällys, &laput})
    for (const char* avain : {"key1", "key2", "key3"}) puu->Lisää({}, QString::fromUtf8(avain), {}, {});
  sisällys.Aseta_avattu(2, true);
  sisällys.Valitse(3);
  laput.Aseta_avattu(1, true);
  Module1::Sivuhistoriat[2].Avaimet.Mitoita(0, 0);
  Module1::Sivuhistoriat[2].Avaimet[0] = QStringLiteral("1.1");
  Module2::Tallenna_puiden_tila();
  EXPECT_EQ(Module2::LukijaTiedot.Sisällyspuun_tila[0].Valittu, 3);
  // The collection tree has no nodes here, so its state is element 0 only.
  EXPECT_EQ(Module2::LukijaTiedot.Kokoelmapuun_tila.Yläraja(), 0);
  EXPECT_EQ(Module2::LukijaTiedot.Historiat[2], Module1::Sivuhistoriat[2]);

  for (Puu* puu : {&sisällys, &laput}) {
    for (int i = 1; i <= 3; ++i) puu->Aseta_avattu(i, false);
    puu->Valitse(0);
  }
  // Any value but 0 restores without opening the selected section.
  Module2::Palauta_puiden_tila(-1);
  EXPECT_TRUE(sisällys.Avattu(2));
  EXPECT_FALSE(sisällys.Avattu(1));
  EXPECT_EQ(sisällys.Valittu(), 3);
  EXPECT_TRUE(laput.Avattu(1));
  // Only the notes tree lists its open nodes; key2, open in the contents tree, must not appear.
  EXPECT_EQ(Navigointipuut::ML_expanded, QStringList{QStringLiteral("key1")});
}

// The state covers one node of three and selects node 7. Node 1 opens, node 3 stays open for want
// of an entry, and the selection stays at 1, since 7 is past the last node.
TEST_F(Puiden_tila, AShortStateLeavesTheOtherNodesAndABadSelectionSelectsNothing) {
  for (const char* avain : {"key1", "key2", "key3"}) sisällys.Lisää({}, QString::fromUtf8(avain), {}, {});
  sisällys.Aseta_avattu(3, true);
  sisällys.Valitse(1);
  auto& tila = Module2::LukijaTiedot.Sisällyspuun_tila;
  tila.Mitoita(0, 1);
  tila[0].Valittu = 7;
  tila[1].Avattu = -1;
  Module2::Palauta_puiden_tila(-1);
  EXPECT_TRUE(sisällys.Avattu(1));
  EXPECT_TRUE(sisällys.Avattu(3));
  EXPECT_EQ(sisällys.Valittu(), 1);
}

TEST_F(Puiden_tila, RestoringWithZeroOpensTheSelectedSection) {
  sisällys.Lisää({}, QStringLiteral("key1"), {}, {});
  sisällys.Lisää({}, QStringLiteral("key1.1"), {}, {});
  auto& tila = Module2::LukijaTiedot.Sisällyspuun_tila;
  tila.Mitoita(0, 2);
  tila[0].Valittu = 2;
  Module1::Nykyinen_välilehti = 1;
  QString avattu;
  // Starts at a value that is not the current tab, so the 1 below must come from the call.
  std::int16_t välilehti = -1;
  Module1::Pykälän_avaus = ([&](const QString& nimi, std::int16_t v) {
    avattu = nimi;
    välilehti = v;
  });
  Module2::Palauta_puiden_tila(0);
  // Node 2 has the key key1.1, the section at index 2 of Pykälät, whose file name comes out as
  // Ruki002.sal.
  EXPECT_EQ(avattu, QStringLiteral("Ruki002.sal"));
  EXPECT_EQ(välilehti, 1);
  // The handler refers to local variables of this test and must be gone before they are.
  Module1::Pykälän_avaus = nullptr;
}

TEST_F(Puiden_tila, EmptiedStatesHaveOneEntry) {
  Module2::Tyhjennä_puiden_tila();
  EXPECT_EQ(Module2::LukijaTiedot.Sisällyspuun_tila.Yläraja(), 0);
  EXPECT_EQ(Module2::LukijaTiedot.Kokoelmapuun_tila.Yläraja(), 0);
  EXPECT_EQ(Module2::LukijaTiedot.Lappupuun_tila.Yläraja(), 0);
}

TEST_F(Puiden_tila, FifteenHeadingsAreTheMost) {
  for (int i = 1; i <= 14; ++i) kokoelma.Lisää({}, QStringLiteral("otsikko:%1").arg(i), {}, {});
  // The capital O keeps this key out of the count: 14 headings and this one are still below the
  // limit, and the next real heading makes 15.
  kokoelma.Lisää({}, QStringLiteral("Otsikko:iso"), {}, {});
  EXPECT_FALSE(Module2::Laske_otsikot());
  kokoelma.Lisää({}, QStringLiteral("otsikko:15"), {}, {});
  EXPECT_TRUE(Module2::Laske_otsikot());
}

// With all three pointers null, saving must neither empty the stored collection nor give the tree
// states a size.
TEST_F(Puiden_tila, WithoutTheNavigationWindowTheStoredStateStays) {
  Navigointipuut::Nykyiset = {};
  auto& k = Module2::LukijaTiedot.Kokoelma;
  k.Mitoita(0, 1);
  k[1].Avain = QStringLiteral("otsikko:A");
  Module2::Tallenna_omakokoelma();
  Module2::Tallenna_puiden_tila();
  EXPECT_EQ(k.Yläraja(), 1);
  EXPECT_FALSE(Module2::LukijaTiedot.Sisällyspuun_tila.Mitoitettu);
}

}  // namespace
