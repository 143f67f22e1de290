// Clip indexes on disk.
#include "engine/shell/basAukko_leikehakemisto.h"

#include "platform/files/records.h"

#include <gtest/gtest.h>

namespace {

// The ranges start at index 1 but the segments at 0. Segment 0 keeps its default zeros and still
// takes its 16 bytes, hence 64 bytes for three filled segments.
Leikehakemisto Esimerkki() {
  Leikehakemisto h;
  h.Harjoitusvälit.Mitoita(1, 2);
  h.Harjoitusvälit[1] = {1, 2};
  h.Harjoitusvälit[2] = {3, 3};
  h.Leikkeet.Mitoita(0, 3);
  h.Leikkeet[1] = {10, 0, 1200, 1};
  h.Leikkeet[2] = {20, 1200, 2500, 2};
  h.Leikkeet[3] = {30, 2500, 4000, 3};
  return h;
}

TEST(Leikehakemisto, KirjoitusJaLukuTuottavatSamanTietueen) {
  const QByteArray tavut = basAukko::Muodosta_leikehakemisto(Esimerkki());
  // Two array headers of 10 bytes, 2 ranges of 8 bytes, 4 segments of 16.
  EXPECT_EQ(tavut.size(), 10 + 16 + 10 + 64);
  // A header holds the number of dimensions, then the element count and the lower bound: 1, 2 and
  // 1 for the ranges.
  platform::RecordReader r(tavut);
  EXPECT_EQ(r.readInt16(), 1);
  EXPECT_EQ(r.readInt32(), 2);
  EXPECT_EQ(r.readInt32(), 1);
  EXPECT_EQ(basAukko::Pura_leikehakemisto(tavut), Esimerkki());
}

TEST(Leikehakemisto, VajaaTaiLiianPitkaTiedostoEiOleTietue) {
  const QByteArray tavut = basAukko::Muodosta_leikehakemisto(Esimerkki());
  // The cuts fall in an empty file, inside the first header, right after it, inside the second
  // header (bytes 26 to 35) and one byte before the end.
  for (int pituus : {0, 5, 10, 30, int(tavut.size()) - 1})
    EXPECT_EQ(basAukko::Pura_leikehakemisto(tavut.left(pituus)), std::nullopt) << pituus;
  EXPECT_EQ(basAukko::Pura_leikehakemisto(tavut + QByteArray(1, '\0')), std::nullopt);
}

// An array never dimensioned is a valid record, unlike a damaged one, but does not count as
// loaded.
TEST(Leikehakemisto, MitoittamatonTaulukkoSailyy) {
  Leikehakemisto h;
  const auto luettu = basAukko::Pura_leikehakemisto(basAukko::Muodosta_leikehakemisto(h));
  ASSERT_TRUE(luettu);
  EXPECT_FALSE(luettu->Leikkeet.Mitoitettu);
  EXPECT_FALSE(luettu->Ladattu());
}

TEST(Leikehakemisto, LiianSuuriLukumaaraHylataanEnnenVarausta) {
  platform::RecordWriter w;
  // The header promises 0x7fffffff elements and no data follows.
  w.writeArrayHeader({{0x7fffffff, 1}});
  EXPECT_EQ(basAukko::Pura_leikehakemisto(w.bytes()), std::nullopt);
}

}  // namespace
