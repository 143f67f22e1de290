/*
 * Checks the merging of pen strokes at two levels. A table of cases runs strokes through
 * Yhdistä_väritys on a hand-built list and compares the whole result, order included. The fixture
 * tests then go through Tallenna_väritys with a short section list, to see the section found by
 * its key and the marks resized to that list.
 */
#include "textbook/services/Module2_väritys.h"

#include "textbook/services/Tarmelo4testi.h"

namespace {

using tarmelo4testi::Testi;
using V = VäritysTietue;

constexpr std::int32_t Keltainen = 0x00C0FFFF, Punainen = 0x000000FF;

std::vector<V> Värit(const Tietuetaulukko<VäritysTietue>& t) {
  std::vector<V> v;
  for (int i = 1; i <= t.Yläraja(); ++i) v.push_back(t[i]);
  return v;
}

// Mitoita makes the empty element 0 first, so the given records start at index 1; with no records
// the upper bound stays 0.
Tietuetaulukko<VäritysTietue> Lista(const std::vector<V>& värit) {
  Tietuetaulukko<VäritysTietue> t;
  t.Mitoita(0, 0);
  t.Alkiot.insert(t.Alkiot.end(), värit.begin(), värit.end());
  return t;
}

TEST(Väritys, StrokesMergeIntoTheStoredColourings) {
  struct Veto {
    std::int32_t alku, loppu, väri;
  };
  struct Tapaus {
    const char* nimi;
    std::vector<V> ennen;
    // Applied in turn to the same list, so a later stroke meets what the earlier ones left.
    std::vector<Veto> vedot;
    std::vector<V> jälkeen;
  };
  const std::vector<Tapaus> tapaukset{
      // The tail of the cut record follows the stored ones, the stroke last.
      {"red inside yellow",
       {{0, 30, Keltainen}},
       {{10, 20, Punainen}},
       {{0, 10, Keltainen}, {20, 30, Keltainen}, {10, 20, Punainen}}},
      {"yellow inside yellow", {{0, 30, Keltainen}}, {{10, 20, Keltainen}}, {{0, 30, Keltainen}}},
      {"yellow over the start of yellow", {{10, 30, Keltainen}}, {{5, 15, Keltainen}}, {{5, 30, Keltainen}}},
      {"red over the start of yellow",
       {{10, 30, Keltainen}},
       {{5, 15, Punainen}},
       {{15, 30, Keltainen}, {5, 15, Punainen}}},
      {"a stroke over two", {{10, 20, Keltainen}, {25, 30, Punainen}}, {{0, 40, Keltainen}}, {{0, 40, Keltainen}}},
      {"touching stays apart", {{0, 10, Keltainen}}, {{10, 20, Keltainen}}, {{0, 10, Keltainen}, {10, 20, Keltainen}}},
      {"the eraser cuts", {{0, 30, Keltainen}}, {{10, 20, Module2::Kumi}}, {{0, 10, Keltainen}, {20, 30, Keltainen}}},
      {"the eraser on nothing", {}, {{10, 20, Module2::Kumi}}, {}},
      {"a growing drag", {}, {{0, 5, Punainen}, {0, 8, Punainen}, {0, 12, Punainen}}, {{0, 12, Punainen}}},
      {"a shrinking drag", {}, {{0, 12, Punainen}, {0, 6, Punainen}}, {{0, 12, Punainen}}},
      {"an empty stroke in another colour",
       {{0, 30, Keltainen}},
       {{10, 10, Punainen}},
       {{0, 10, Keltainen}, {10, 30, Keltainen}, {10, 10, Punainen}}},
      {"an empty stroke in the same colour", {{0, 30, Keltainen}}, {{10, 10, Keltainen}}, {{0, 30, Keltainen}}},
  };
  for (const Tapaus& t : tapaukset) {
    Tietuetaulukko<VäritysTietue> lista = Lista(t.ennen);
    // In the growing drag 0 to 8 covers the stored 0 to 5, which is dropped and replaced; in the
    // shrinking one 0 to 6 lies within the stored 0 to 12 of its own colour, which stays as it is.
    for (const Veto& v : t.vedot) Module2::Yhdistä_väritys(lista, v.alku, v.loppu, v.väri);
    EXPECT_EQ(Värit(lista), t.jälkeen) << t.nimi;
    // The merge rebuilds the list, so element 0 must come out empty again.
    EXPECT_EQ(lista[0], V{}) << t.nimi;
  }
}

class Värityksen_tallennus : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    // Element 0 is a filler, so "1" is section 1, "1.1" section 2 and "2" section 3.
    basTiedot::Pykälät = {{}, {QStringLiteral("1"), {}}, {QStringLiteral("1.1"), {}}, {QStringLiteral("2"), {}}};
  }
};

TEST_F(Värityksen_tallennus, TheFirstColouringOfASectionMakesItsList) {
  Module2::Tallenna_väritys(QStringLiteral("1.1"), 4, 6, Punainen);
  const auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  ASSERT_EQ(merkinnät.Yläraja(), 3);
  ASSERT_EQ(merkinnät[2].Väritykset.Yläraja(), 1);
  // Start 4 and length 6 are stored as start 4 and end 10.
  EXPECT_EQ(merkinnät[2].Väritykset[1], (V{4, 10, Punainen}));
  EXPECT_FALSE(merkinnät[1].Väritykset.Mitoitettu);
}

TEST_F(Värityksen_tallennus, TheMarksFollowTheLengthOfTheSectionList) {
  Module2::LukijaTiedot.Merkinnät.Mitoita(0, 1);
  Module2::LukijaTiedot.Merkinnät[1].Väritykset = Lista({{0, 1, Punainen}});
  Module2::Tallenna_väritys(QStringLiteral("2"), 0, 1, Punainen);
  EXPECT_EQ(Module2::LukijaTiedot.Merkinnät.Yläraja(), 3);
  EXPECT_EQ(Värit(Module2::LukijaTiedot.Merkinnät[1].Väritykset), (std::vector<V>{{0, 1, Punainen}}));
  // The filler and one section remain, so the next stroke shrinks Merkinnät from 3 to 1.
  basTiedot::Pykälät.resize(2);
  Module2::Tallenna_väritys(QStringLiteral("1"), 5, 1, Punainen);
  EXPECT_EQ(Module2::LukijaTiedot.Merkinnät.Yläraja(), 1);
}

TEST_F(Värityksen_tallennus, ATabWithoutASectionRecordsNothing) {
  Module2::Tallenna_väritys(QString(), 0, 5, Punainen);
  Module2::Tallenna_väritys(QStringLiteral("9"), 0, 5, Punainen);
  EXPECT_FALSE(Module2::LukijaTiedot.Merkinnät.Mitoitettu);
}

}  // namespace
