// Sound packages: the writer's layout and the reader's clip boundaries.
#include "engine/shell/mSounds_paketti.h"

#include "platform/testsupport/tempfolder.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Builds the index bytes by hand in little-endian order, independently of the writer under test,
// so that a mistake in the writer cannot hide itself.
QByteArray Indeksi(const std::vector<std::int32_t>& alut) {
  QByteArray b;
  for (std::int32_t a : alut) {
    char t[4];
    qToLittleEndian(a, t);
    b.append(t, 4);
  }
  return b;
}

// One index tried against the same ".snd" file; an odotettu of nullopt means that no clip may be
// returned.
struct Leiketapaus {
  const char* nimi;
  std::vector<std::int32_t> indeksi;
  std::int32_t numero;
  std::optional<QByteArray> odotettu;
};

void PrintTo(const Leiketapaus& t, std::ostream* os) { *os << t.nimi; }

class Aanipaketti : public ::testing::TestWithParam<Leiketapaus> {};

// The .snd holds "AAAABBBCC" (9 bytes).
TEST_P(Aanipaketti, LeikkeenRajat) {
  testsupport::TempFolder f;
  f.write(QStringLiteral("p.snd"), "AAAABBBCC");
  f.write(QStringLiteral("p.IND"), Indeksi(GetParam().indeksi));
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(f.programPath() + QStringLiteral("p.snd"), GetParam().numero),
            GetParam().odotettu);
}

// With 9 bytes the end of the last clip is position 10. In "loppupaan_nollat" clip 2 starts at 5,
// passes both zeros and gets 10 - 5 = 5 bytes. {5, 2} gives length -3, {20} gives -10, and {1, 50}
// gives 49, more than the file holds. {-3, 5} has the believable length 8 and ends inside the
// file, so only the check on the start refuses it.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Aanipaketti,
    ::testing::Values(
        Leiketapaus{"ensimmainen", {1, 5, 8}, 1, QByteArray("AAAA")},
        Leiketapaus{"viimeinen_tiedoston_loppuun", {1, 5, 8}, 3, QByteArray("CC")},
        Leiketapaus{"loppupaan_nollat", {1, 5, 0, 0}, 2, QByteArray("BBBCC")},
        Leiketapaus{"nolla_valissa", {1, 0, 8}, 1, QByteArray("AAAABBB")},
        Leiketapaus{"tyhja_merkinta", {1, 0, 8}, 2, std::nullopt},
        Leiketapaus{"numero_nolla", {1, 5, 8}, 0, std::nullopt},
        Leiketapaus{"indeksin_ohi", {1, 5, 8}, 4, std::nullopt},
        Leiketapaus{"pituus_nolla", {5, 5}, 1, std::nullopt},
        Leiketapaus{"taaksepain", {5, 2}, 1, std::nullopt},
        Leiketapaus{"tiedoston_ohi", {1, 50}, 1, std::nullopt},
        Leiketapaus{"alku_tiedoston_ohi", {20}, 1, std::nullopt},
        Leiketapaus{"negatiivinen_alku", {-3, 5}, 1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nimi); });

TEST(Aanipaketti_kirjoitus, KirjoittaaAlutJaNollatJaLukeeLeikkeetTakaisin) {
  testsupport::TempFolder f;
  const QString snd = f.programPath() + QStringLiteral("sanat.snd");
  // The second clip is empty: it adds no bytes and gets entry 0, but keeps its number. The others
  // start at 1, 1 + 3 = 4 and 4 + 2 = 6.
  ASSERT_TRUE(mSounds::Kirjoita_äänipaketti(snd, {"xyz", {}, "ab", "q"}));
  EXPECT_EQ(f.read(QStringLiteral("sanat.snd")), QByteArray("xyzabq"));
  EXPECT_EQ(f.read(QStringLiteral("sanat.IND")), Indeksi({1, 0, 4, 6}));
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(snd, 1), QByteArray("xyz"));
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(snd, 2), std::nullopt);
  // Clip 3 is still found by its own number after the gap, and its end comes from entry 4.
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(snd, 3), QByteArray("ab"));
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(snd, 4), QByteArray("q"));
}

TEST(Aanipaketti_kirjoitus, IndeksinNimiKorvaaViimeisenPisteenJalkeisen) {
  // Only the last dot counts, so the one in the folder name stays.
  EXPECT_EQ(mSounds::Äänipaketin_indeksi(QStringLiteral("C:\\a.b\\SWE_easy.snd")), QStringLiteral("C:\\a.b\\SWE_easy.IND"));
  EXPECT_EQ(mSounds::Äänipaketin_indeksi(QStringLiteral("x.y.z")), QStringLiteral("x.y.IND"));
  EXPECT_EQ(mSounds::Äänipaketin_indeksi(QStringLiteral("ilman")), QString());
}

TEST(Aanipaketti_kirjoitus, PuuttuvaIndeksiEiSoitaMitaan) {
  testsupport::TempFolder f;
  f.write(QStringLiteral("p.snd"), "AAAA");
  // The ".snd" file exists here, but without an index there is no way to tell where a clip starts.
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(f.programPath() + QStringLiteral("p.snd"), 1), std::nullopt);
  // An index shorter than one entry holds no entries.
  f.write(QStringLiteral("p.IND"), QByteArray("\x01\x00", 2));
  EXPECT_EQ(mSounds::Lue_äänipaketin_leike(f.programPath() + QStringLiteral("p.snd"), 1), std::nullopt);
}

}  // namespace
