// Test main shared by every test executable: a QCoreApplication, scripted
// message boxes checked after each test, and program ends turned into an
// exception the test can expect.
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class BoxCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { testsupport::boxes().reset(); }
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_TRUE(testsupport::boxes().allAnswered()) << "scripted message box answers left unused";
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  platform::setMessageBoxService(&testsupport::boxes());
  platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
  testing::UnitTest::GetInstance()->listeners().Append(new BoxCheck);
  return RUN_ALL_TESTS();
}
