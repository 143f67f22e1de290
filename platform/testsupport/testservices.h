#pragma once
// What every test executable sets up before its tests run: scripted message
// boxes checked after each test, program ends turned into an exception, and
// a failure for every call of an empty required service point.

namespace testsupport {

void installTestServices();

}  // namespace testsupport
