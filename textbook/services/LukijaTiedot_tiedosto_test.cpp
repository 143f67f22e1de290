/*
 * Checks the reader data file byte by byte and the merging of two sessions' data. The file tests
 * build a record, turn it into bytes with Tavut and compare these with a hand-written layout, read
 * them back with Lue, or damage them and expect a RecordFormatError. The merge tests start from
 * one common record, change one copy as this program's and another as the file's, and look at what
 * Yhdistetyt_lukijatiedot makes of the three. Täysi_tietue supplies the filled record to both
 * groups.
 */
#include "textbook/services/LukijaTiedot_tiedosto.h"

#include "platform/files/records.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

namespace tiedosto = LukijaTiedot_tiedosto;

// A record with something in every field and list.
LukijaTiedotTietue Täysi_tietue() {
  // Starts from the reset record, so the flags not set below keep their reset values.
  LukijaTiedotTietue t = Module2::Nollattu_lukijatieto();
  t.Varattu1 = 7;
  t.Olemus = QStringLiteral("Suomi kirjallisuus");
  t.Olemustiedosto = QStringLiteral("bsuomikir.azp");
  t.Ikkunaväri = 0x00C0FFEE;
  t.Palauta_tila = -1;
  t.Varattu2 = -5;
  t.Tallennusaika = 45123.5;
  // Sections 1 to 3 differ on purpose: 1 has lists never dimensioned, 2 has real marks, and 3 has
  // a colouring list with only element 0. RecordReadBackIsTheRecord relies on this.
  t.Merkinnät.Mitoita(0, 3);
  t.Merkinnät[2].Muistilaput.Mitoita(0, 1);
  // The values follow the struct's order, so height 600 comes before width 900. The letters
  // outside ASCII also put the cp1252 conversion to use.
  t.Merkinnät[2].Muistilaput[1] = {
      2, QStringLiteral("Muista\n"), QStringLiteral("Muista\nävrebärare"), -1, 10, 20, 600, 900, 0};
  t.Merkinnät[2].Väritykset.Mitoita(0, 2);
  // The end is exclusive: this colours positions 0 to 9, and the next one 12 to 29.
  t.Merkinnät[2].Väritykset[1] = {0, 10, 0x00C0FFFF};
  t.Merkinnät[2].Väritykset[2] = {12, 30, 0x000000FF};
  t.Merkinnät[3].Väritykset.Mitoita(0, 0);
  t.Kokoelma.Mitoita(0, 2);
  t.Kokoelma[1] = {QStringLiteral("Verbit"), 0, QStringLiteral("otsikko:Verbit"), QString()};
  t.Kokoelma[2] = {QStringLiteral("2.1 Preesens"), -1, QStringLiteral("key2.1"), QStringLiteral("otsikko:Verbit")};
  t.Varattu3 = 3;
  t.Lapun_leveys = 3840;
  t.Lapun_korkeus = 2560;
  t.Sisällyspuun_tila.Mitoita(0, 2);
  // Entry 0 carries the selected node's index, here node 2, and not a state of its own.
  t.Sisällyspuun_tila[0].Valittu = 2;
  t.Sisällyspuun_tila[1].Avattu = -1;
  t.Kokoelmapuun_tila.Mitoita(0, 0);
  // Only the middle history is filled; the other two stay undimensioned, so a mix-up of the tabs
  // would show in the comparison.
  t.Historiat[1].Avaimet.Mitoita(0, 1);
  t.Historiat[1].Avaimet[0] = QStringLiteral("1.1");
  t.Historiat[1].Avaimet[1] = QStringLiteral("2#kohta");
  t.Historiat[1].Kohta = 1;
  return t;
}

TEST(Lukijatiedosto, ResetRecordIsItsSixtySixBytes) {
  // The pieces below follow the order of writes in Tavut, and their sizes add up as 6 + 4 + 2 + 6
  // + 4 + 12 + 4 + 10 + 6 + 12 = 66.
  const QByteArray tavut = tiedosto::Tavut(Module2::Nollattu_lukijatieto());
  QByteArray odotettu;
  odotettu += QByteArray("\xFF\xFF\xFF\xFF\x00\x00", 6);  // numbering, targets, Varattu1
  odotettu += QByteArray(4, '\0');                        // skin name and file: empty texts
  odotettu += QByteArray("\x01\x00", 2);                  // Versio
  odotettu += QByteArray(4 + 2, '\0');                    // window colour, Palauta_tila
  odotettu += QByteArray("\xFF\xFF\xFF\xFF", 4);          // Vihjelippu, Alkulippu
  odotettu += QByteArray(4 + 8, '\0');                    // Varattu2, the date
  odotettu += QByteArray(2 + 2, '\0');                    // marks and own collection never dimensioned
  odotettu += QByteArray(2 + 4 + 4, '\0');                // Varattu3, the new note's size
  odotettu += QByteArray(3 * 2, '\0');                    // three tree states
  odotettu += QByteArray(3 * (2 + 2), '\0');              // three histories
  EXPECT_EQ(tavut, odotettu);
  EXPECT_EQ(tavut.size(), 66);
}

TEST(Lukijatiedosto, ListsAreStoredWithCountAndLowerBound) {
  LukijaTiedotTietue t;
  t.Kokoelma.Mitoita(0, 1);
  t.Kokoelma[1].Yläavain = QStringLiteral("ä");
  const QByteArray tavut = tiedosto::Tavut(t);
  // With empty skin texts the date ends at byte 34: 6 for three flags, 4 for two texts, 2 + 4 + 2
  // + 2 + 2 + 4 for the numbers and 8 for the date. The undimensioned marks add 2, so the
  // collection starts at 36.
  const QByteArray lista = tavut.mid(34 + 2);  // after the date and the marks' dimension count
  // One dimension, two elements, lower bound 0.
  EXPECT_EQ(lista.left(2 + 4 + 4), QByteArray("\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00", 10));
  // Element 0: three empty texts and a false flag; element 1 ends with "ä" in cp1252.
  EXPECT_EQ(lista.mid(10, 8), QByteArray(8, '\0'));
  // Element 1 starts at 10 + 8 = 18. Empty text, flag and empty key take 6 bytes, then the parent
  // key has count 1 and the byte E4.
  EXPECT_EQ(lista.mid(18, 9), QByteArray("\x00\x00\x00\x00\x00\x00\x01\x00\xE4", 9));
}

TEST(Lukijatiedosto, RecordReadBackIsTheRecord) {
  const LukijaTiedotTietue t = Täysi_tietue();
  const LukijaTiedotTietue luettu = tiedosto::Lue(tiedosto::Tavut(t));
  EXPECT_EQ(luettu, t);
  // Lists never dimensioned come back never dimensioned, an empty one empty.
  EXPECT_FALSE(luettu.Merkinnät[1].Muistilaput.Mitoitettu);
  // The list 0..0 counts as dimensioned although it holds no colouring.
  EXPECT_TRUE(luettu.Merkinnät[3].Väritykset.Mitoitettu);
  EXPECT_FALSE(luettu.Lappupuun_tila.Mitoitettu);
}

TEST(Lukijatiedosto, EveryShortFileIsRefusedAndATailIsIgnored) {
  const QByteArray tavut = tiedosto::Tavut(Täysi_tietue());
  // Even the cut that loses only the last byte must throw, because the record ends with the 16-bit
  // position of the third history.
  for (int n = 0; n < tavut.size(); ++n) EXPECT_THROW(tiedosto::Lue(tavut.left(n)), platform::RecordFormatError) << n;
  EXPECT_EQ(tiedosto::Lue(tavut + QByteArray("vanha häntä")), Täysi_tietue());
}

TEST(Lukijatiedosto, ListDescriptorsThatDoNotFitAreRefused) {
  // An all-default record, whose marks' dimension count is at byte 34 because both skin texts are
  // empty.
  const QByteArray hyvä = tiedosto::Tavut(LukijaTiedotTietue{});
  struct Tapaus {
    const char* nimi;
    QByteArray lista;  // in place of the marks' dimension count
  };
  const auto luku = [](std::int32_t n) {
    QByteArray b(4, '\0');
    qToLittleEndian(n, b.data());
    return b;
  };
  // The last case is not caught by the byte count: two sections need at least 8 bytes and 30
  // follow the descriptor. It is the upper bound, 0x7FFFFFFF + 2 - 1, that does not fit.
  const std::vector<Tapaus> tapaukset{
      {"two dimensions", QByteArray("\x02\x00", 2) + luku(1) + luku(0) + luku(1) + luku(0)},
      {"a count beyond the bytes", QByteArray("\x01\x00", 2) + luku(1000000) + luku(0)},
      {"a negative count", QByteArray("\x01\x00", 2) + luku(-1) + luku(0)},
      {"an upper bound beyond 32 bits", QByteArray("\x01\x00", 2) + luku(2) + luku(0x7FFFFFFF)},
  };
  for (const Tapaus& c : tapaukset) {
    QByteArray tavut = hyvä;
    // The two bytes of the old count give way to the whole descriptor, and the rest of the record
    // follows as before.
    tavut.replace(34, 2, c.lista);
    EXPECT_THROW(tiedosto::Lue(tavut), platform::RecordFormatError) << c.nimi;
  }
}

// A note both machines moved is there in both places; the one only the
// other machine moved is the other's; nothing changed here leaves the file's.
TEST(Lukijatietojen_yhdistys, ANoteBothChangedIsKeptInBothForms) {
  const LukijaTiedotTietue yhteiset = Täysi_tietue();
  LukijaTiedotTietue omat = yhteiset, levyllä = yhteiset;
  // Both sides move the note away from its common place at 10. The merge sees the old note as
  // removed and each moved one as added.
  omat.Merkinnät[2].Muistilaput[1].Vasen = 100;
  levyllä.Merkinnät[2].Muistilaput[1].Vasen = 200;
  levyllä.Merkinnät[2].Väritykset[2].Väri = 0x0000FF00;
  const LukijaTiedotTietue t = Yhdistetyt_lukijatiedot(omat, levyllä, yhteiset);
  const auto& laput = t.Merkinnät[2].Muistilaput;
  ASSERT_EQ(laput.Yläraja(), 2);
  // The file's form comes first and this program's is added after it.
  EXPECT_EQ(laput[1].Vasen, 200);
  EXPECT_EQ(laput[2].Vasen, 100);
  // Only the file's side recoloured, so its list is taken whole.
  EXPECT_EQ(t.Merkinnät[2].Väritykset, levyllä.Merkinnät[2].Väritykset);
  // Whole records can be compared here because all three copies have the same save time; the merge
  // would otherwise take this program's.
  EXPECT_EQ(Yhdistetyt_lukijatiedot(yhteiset, levyllä, yhteiset), levyllä);
  EXPECT_EQ(Yhdistetyt_lukijatiedot(omat, yhteiset, yhteiset), omat);
}

}  // namespace

namespace {

using Solmut = std::vector<KokoelmaSolmu>;

KokoelmaSolmu Ylin(const QString& avain) { return {avain, 0, avain, QString()}; }
// The merge treats a node as a child when Alisolmu is not 0, so 1 serves here as well as the -1 in
// Täysi_tietue.
KokoelmaSolmu Lapsi(const QString& avain, const QString& ylä) { return {avain, 1, avain, ylä}; }

// Nodes go in from index 1 and element 0 stays empty, as the merge passes over element 0 when it
// gathers nodes.
Tietuetaulukko<KokoelmaSolmu> Kokoelma(const Solmut& solmut) {
  Tietuetaulukko<KokoelmaSolmu> t;
  t.Mitoita(0, static_cast<int>(solmut.size()));
  for (std::size_t i = 0; i < solmut.size(); ++i) t[static_cast<int>(i) + 1] = solmut[i];
  return t;
}

// Two sessions edited the own collection at once: every node whose parent
// one side still has stays, with that parent, parents before children; a
// node whose parent neither has goes to the top.
TEST(Lukijatietojen_yhdistys, TheCollectionKeepsEveryNodeWithAParentOnEitherSide) {
  struct Tapaus {
    const char* mikä;
    Solmut yhteiset, omat, levyllä, odotettu;
  };
  const KokoelmaSolmu verbit = Ylin(QStringLiteral("Verbit")), sanat = Ylin(QStringLiteral("Sanat"));
  const KokoelmaSolmu preteriti = Lapsi(QStringLiteral("Preteriti"), QStringLiteral("Verbit"));
  const KokoelmaSolmu perfekti = Lapsi(QStringLiteral("Perfekti"), QStringLiteral("Verbit"));
  // In each case both sides differ from the common list, so no shortcut returns one side whole. In
  // the first, the file's {Sanat} gains Preteriti, whose parent Verbit is then fetched from this
  // program's list and placed before it. In the fourth, Verbit is on neither side, so Preteriti
  // loses its parent key. In the fifth, Verbit arrives twice and the first is kept.
  const Tapaus tapaukset[] = {
      {"here a child added, there its parent removed", {verbit, sanat}, {verbit, sanat, preteriti}, {sanat},
       {sanat, verbit, preteriti}},
      {"here the parent removed, there a child added", {verbit, sanat}, {sanat}, {verbit, sanat, perfekti},
       {sanat, verbit, perfekti}},
      {"both added under one parent", {verbit}, {verbit, preteriti}, {verbit, perfekti}, {verbit, perfekti, preteriti}},
      {"a parent neither side has", {sanat}, {sanat, Ylin(QStringLiteral("Uusi"))}, {sanat, preteriti},
       {sanat, Ylin(QStringLiteral("Preteriti")), Ylin(QStringLiteral("Uusi"))}},
      {"one key added on both sides", {sanat}, {sanat, verbit}, {sanat, verbit, preteriti}, {sanat, verbit, preteriti}},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.mikä);
    // The copies are taken before the collections are replaced, so the three records differ in
    // nothing else.
    LukijaTiedotTietue yhteiset = Täysi_tietue(), omat = yhteiset, levyllä = yhteiset;
    yhteiset.Kokoelma = Kokoelma(tapaus.yhteiset);
    omat.Kokoelma = Kokoelma(tapaus.omat);
    levyllä.Kokoelma = Kokoelma(tapaus.levyllä);
    const Tietuetaulukko<KokoelmaSolmu> t = Yhdistetyt_lukijatiedot(omat, levyllä, yhteiset).Kokoelma;
    Solmut saatu;
    for (int i = 1; i <= t.Yläraja(); ++i) saatu.push_back(t[i]);
    EXPECT_EQ(saatu.size(), tapaus.odotettu.size());
    // A wrong size does not stop the test, so the loop ends at the shorter list and still shows
    // which nodes differ.
    for (std::size_t i = 0; i < std::min(saatu.size(), tapaus.odotettu.size()); ++i) {
      EXPECT_EQ(saatu[i].Avain, tapaus.odotettu[i].Avain) << i;
      EXPECT_EQ(saatu[i].Yläavain, tapaus.odotettu[i].Yläavain) << i;
    }
  }
}

}  // namespace
