// Test main for tests that drive windows (offscreen unless told otherwise).
#include "platform/forms/form.h"
#include "platform/testsupport/testprinters.h"
#include "platform/testsupport/testservices.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testsupport::installTestServices();
  // No test reaches a real printer or the user's documents.
  testsupport::installTestPrinters();
  // Synthetic events come at once after a show; the hold has its own tests.
  platform::setNewWindowInputHold(0);
  return RUN_ALL_TESTS();
}
