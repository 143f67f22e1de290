// Test main for tests without windows.
#include "platform/testsupport/testservices.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testsupport::installTestServices();
  return RUN_ALL_TESTS();
}
