#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include "platform/runtime/servicepoint.h"

#include <gtest/gtest.h>

namespace {

TEST(Tarmelo4_kytkentä, NoRequiredPointIsEmptyAfterTheWiring) {
  Tarmelo4_kytkentä::Kytke();
  EXPECT_EQ(platform::serviceProgram(), "tarmelo4");
  EXPECT_EQ(platform::emptyRequiredPoints("tarmelo4"), std::vector<std::string>{});
}

}  // namespace
