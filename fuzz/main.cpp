// One fuzzing executable for every reader: the link is made once, each
// target is a link to it named fuzz_<target> (scripts/fuzz.sh), and the name
// it is started by picks the reader.
#include "fuzz/fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzzsupport {
std::vector<Target>& targets() {
  static std::vector<Target> all;
  return all;
}
}  // namespace fuzzsupport

namespace {
fuzzsupport::TargetFunction chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* self = (*argv)[0];
  const char* base = std::strrchr(self, '/');
  base = base ? base + 1 : self;
  const char* name = std::strncmp(base, "fuzz_", 5) == 0 ? base + 5 : std::getenv("ORVI_FUZZ_TARGET");
  if (name && std::strcmp(name, "list") == 0) {
    for (const auto& t : fuzzsupport::targets()) std::printf("%s\n", t.name);
    std::exit(0);
  }
  for (const auto& t : fuzzsupport::targets())
    if (name && std::strcmp(t.name, name) == 0) chosen = t.run;
  if (!chosen) {
    std::fprintf(stderr, "Start as fuzz_<target> (or set ORVI_FUZZ_TARGET). Targets:\n");
    for (const auto& t : fuzzsupport::targets()) std::fprintf(stderr, "  %s\n", t.name);
    std::exit(2);
  }
  fuzzsupport::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen(fuzzsupport::bytes(data, size));
  return 0;
}
