/*
 * Fills the Kuva_Tagit tables and Kuvatila by hand, places a small red image in a fresh document
 * and checks the result. Tables and mode are globals that outlive a test, so each test empties the
 * tables and sets the mode before it places anything. The fixed placements run from a table of
 * cases; the failure and the caret placement have tests of their own.
 */
#include "textbook/book/TX_IC.h"

#include "platform/runtime/runtimeerror.h"
#include "textbook/book/Kuva_Tagit.h"

#include <gtest/gtest.h>

namespace {

QImage Kuva() {
  QImage kuva(20, 10, QImage::Format_RGB32);
  kuva.fill(Qt::red);
  return kuva;
}

// The first four fields go in as mark-up; the rest are the values expected, ala being the fourth
// distance.
struct Sivukuva {
  int index;
  const char* koordinaatit;
  const char* skaalat;
  const char* reunat;
  QPointF paikka;
  int skaala_x, skaala_y;
  double ala;
};

class Sivukuvat : public ::testing::TestWithParam<Sivukuva> {
protected:
  void SetUp() override { Kuva_Tagit::Nollaa(); }
  void TearDown() override {
    Kuva_Tagit::Nollaa();
    TX_IC::Kuvatila = 0;
  }
};

TEST_P(Sivukuvat, ArePlacedAsTheMarkUpSays) {
  const Sivukuva& t = GetParam();
  // The same text fills entries 0 to index, so entry index exists: index 1 needs a list of two.
  Kuva_Tagit::Kuvakoordinaatit = QStringList(t.index + 1, QString::fromUtf8(t.koordinaatit));
  Kuva_Tagit::Kuvaskaalaukset = QStringList(t.index + 1, QString::fromUtf8(t.skaalat));
  Kuva_Tagit::Kuvareunat = QStringList(t.index + 1, QString::fromUtf8(t.reunat));
  TX_IC::Kuvatila = 1;
  platform::RichDocument teksti;
  teksti.setText(QStringLiteral("teksti"));
  const int id = TX_IC::Sijoita_kuva(static_cast<std::int16_t>(t.index), teksti, Kuva());
  ASSERT_NE(id, 0);
  const auto kuva = teksti.picture(id);
  ASSERT_TRUE(kuva);
  EXPECT_TRUE(kuva->fixed);
  EXPECT_EQ(kuva->place, t.paikka);
  EXPECT_EQ(kuva->scaleX, t.skaala_x);
  EXPECT_EQ(kuva->scaleY, t.skaala_y);
  EXPECT_EQ(kuva->margins[3], t.ala);
  EXPECT_EQ(teksti.currentPicture(), id);
}

// Entry 0 moves 0 0 to 2500 2500 and reads scale 0 as 100, entry 1 keeps its corner, and distances
// given as letters come out as 0.
INSTANTIATE_TEST_SUITE_P(Cases, Sivukuvat,
                         ::testing::Values(Sivukuva{0, "0 0", "0 0", "1 2 3 4", {2500, 2500}, 100, 100, 4},
                                           Sivukuva{1, "0 0", "50 60", "1 2 3 12345", {0, 0}, 50, 60, 12345},
                                           Sivukuva{0, "100 200", "100 100", "a b c d", {100, 200}, 100, 100, 0}));

TEST(Sivukuva, AScaleThatIsNoNumberFailsThePlacement) {
  Kuva_Tagit::Nollaa();
  Kuva_Tagit::Kuvakoordinaatit = {QStringLiteral("1 1")};
  // The coordinates are valid, so only the scale can cause the throw.
  Kuva_Tagit::Kuvaskaalaukset = {QStringLiteral("iso")};
  Kuva_Tagit::Kuvareunat = {QString()};
  TX_IC::Kuvatila = 1;
  platform::RichDocument teksti;
  EXPECT_THROW(TX_IC::Sijoita_kuva(0, teksti, Kuva()), platform::RuntimeError);
  Kuva_Tagit::Nollaa();
}

TEST(Merkkikuva, WithoutAPlaceStandsAtTheCaretAtFullSize) {
  Kuva_Tagit::Nollaa();
  TX_IC::Kuvatila = 2;
  platform::RichDocument teksti;
  teksti.setText(QStringLiteral("abcdef"));
  teksti.setSelStart(2);
  const auto kuva = teksti.picture(TX_IC::Sijoita_kuva(0, teksti, Kuva()));
  ASSERT_TRUE(kuva);
  EXPECT_FALSE(kuva->fixed);
  EXPECT_EQ(kuva->position, 2);
  EXPECT_EQ(kuva->scaleX, 100);
  TX_IC::Kuvatila = 0;
}

}  // namespace
