#pragma once
// What every test executable sets up before its tests run: scripted message
// boxes checked after each test, and program ends turned into an exception.

namespace testsupport {

void installTestServices();

}  // namespace testsupport
