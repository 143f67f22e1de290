#include "platform/testsupport/testservices.h"

#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/servicepoint.h"
#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {

class BetweenCases : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { boxes().reset(); }
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_TRUE(boxes().allAnswered()) << "scripted message box answers left unused";
    // The next case of the same process starts, as in a process of its own,
    // with no program named and every service point as it was at start.
    platform::ServicePointBase::resetAllToStart();
    platform::setServiceProgram({});
  }
};

}  // namespace

void installTestServices() {
  platform::setMessageBoxService(&boxes());
  platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
  platform::setMissingServiceHandler(
      [](const char* name) { ADD_FAILURE() << "service point " << name << " called while empty"; });
  platform::ServicePointBase::keepAllAsStart();
  testing::UnitTest::GetInstance()->listeners().Append(new BetweenCases);
}

}  // namespace testsupport
