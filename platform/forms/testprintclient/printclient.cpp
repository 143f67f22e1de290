// A stand-in for the newer print server client (libcups.so.3), which names
// its last answer cupsGetError only: the tests load it as Qt's print plugin
// would load that client and set the answer the server gave.
extern "C" {

namespace {
int answer = 0;
}

__attribute__((visibility("default"))) int cupsGetError() { return answer; }
__attribute__((visibility("default"))) void testSetAnswer(int status) { answer = status; }
}
