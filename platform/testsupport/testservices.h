#pragma once
// What every test executable sets up before its tests run: scripted message
// boxes checked after each test, program ends turned into an exception, a
// failure for every call of an empty required service point, and after each
// test the service points and the program's name as they were at start.

namespace testsupport {

void installTestServices();

}  // namespace testsupport
