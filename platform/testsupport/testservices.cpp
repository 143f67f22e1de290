#include "platform/testsupport/testservices.h"

#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/servicepoint.h"
#include "platform/testsupport/scriptedboxes.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {

class BoxCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { boxes().reset(); }
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_TRUE(boxes().allAnswered()) << "scripted message box answers left unused";
  }
};

}  // namespace

void installTestServices() {
  platform::setMessageBoxService(&boxes());
  platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
  platform::setMissingServiceHandler(
      [](const char* name) { ADD_FAILURE() << "service point " << name << " called while empty"; });
  testing::UnitTest::GetInstance()->listeners().Append(new BoxCheck);
}

}  // namespace testsupport
