/*
 * Checks the shared random generator through its public calls: repeatable sequences per seed, the
 * range of the values, their spread and seeding from the clock. The generator is global state, so
 * the tests seed it before they draw.
 */
#include "platform/text/random.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace platform::vb;

namespace {

std::vector<float> draws(int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(Rnd());
  }
  return values;
}

}  // namespace

TEST(Random, SameSeedGivesTheSameSequence) {
  // Seed 0 is included because a zero state would make xorshift return 0 for ever.
  for (std::uint32_t seed : {0u, 1u, 42u, 0xFFFFFFFFu}) {
    Randomize(seed);
    const auto first = draws(100);
    Randomize(seed);
    EXPECT_EQ(draws(100), first) << seed;
  }
}

TEST(Random, NeighbouringSeedsGiveDifferentSequences) {
  Randomize(1);
  const auto one = draws(10);
  Randomize(2);
  EXPECT_NE(draws(10), one);
}

TEST(Random, ValuesStayInTheHalfOpenUnitRange) {
  Randomize(7);
  for (float value : draws(100000)) {
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
  }
}

TEST(Random, DrawsOfTenCoverEveryValue) {
  // Int(Rnd * 10), as the shuffles use it.
  Randomize(12345);
  // The average is 1000 per value, and the fixed seed makes the counts the same on every run.
  std::vector<int> counts(10);
  for (int i = 0; i < 10000; ++i) {
    ++counts[static_cast<int>(Rnd() * 10)];
  }
  for (int count : counts) {
    EXPECT_GT(count, 800);
    EXPECT_LT(count, 1200);
  }
}

TEST(Random, ClockSeedingStartsANewSequence) {
  std::set<std::vector<float>> sequences;
  Randomize(3);
  sequences.insert(draws(5));
  Randomize();
  sequences.insert(draws(5));
  // The set drops duplicates, so a size of 2 means that the sequences differ.
  EXPECT_EQ(sequences.size(), 2u);
}
