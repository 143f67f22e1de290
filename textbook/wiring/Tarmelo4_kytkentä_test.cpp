#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include "engine/shell/mSounds_alusta.h"
#include "platform/runtime/servicepoint.h"

#include <gtest/gtest.h>

namespace {

TEST(Tarmelo4_kytkentä, NoRequiredPointIsEmptyAfterTheWiring) {
  Tarmelo4_kytkentä::Kytke();
  EXPECT_EQ(platform::serviceProgram(), "tarmelo4");
  EXPECT_EQ(platform::emptyRequiredPoints("tarmelo4"), std::vector<std::string>{});
}

// The recorder panel ends a recording at its 302nd tick of 100 ms: the
// recorder itself keeps at least that much.
TEST(Tarmelo4_kytkentä, TheRecorderKeepsTheWholeThirtySecondsOfThePanel) {
  Tarmelo4_kytkentä::Kytke();
  EXPECT_GT(mSounds::Äänityksen_raja_ms(), 302 * 100);
}

}  // namespace
