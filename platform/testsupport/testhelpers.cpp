/*
 * Turns the exceptions by which a program ends or fails into numbers a test can compare, and
 * reduces a UTF-8 name to ASCII letters, digits and underscores.
 */
#include "platform/testsupport/testhelpers.h"

#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"

#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

int exitCodeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::ProgramEnded& e) {
    return e.exitCode;
  }
  ADD_FAILURE() << "the program did not end";
  return -999;
}

int runtimeErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::RuntimeError& e) {
    return e.number();
  }
  return 0;
}

std::string asciiTestName(const char* utf8Name) {
  // Decomposing splits 'ä' into 'a' and a combining mark, which the filter then drops: "Päivä 1"
  // becomes "Paiva1".
  const QString decomposed = QString::fromUtf8(utf8Name).normalized(QString::NormalizationForm_D);
  std::string name;
  for (const QChar c : decomposed)
    if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_')) name += static_cast<char>(c.unicode());
  return name;
}

}  // namespace testsupport
