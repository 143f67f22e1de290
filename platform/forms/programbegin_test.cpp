// What every program does first: large blocks in mappings of their own.
#include "platform/forms/programbegin.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

#ifdef __GLIBC__
TEST(ProgramBegin, LargeBlocksGoBackToTheSystemHoweverLargeTheBlocksFreedBefore) {
  keepLargeBlocksApart();
  // Left to itself the allocator raises its threshold to the largest block
  // freed so far, and the pictures after it stay in the heap.
  for (const std::size_t size : {std::size_t{8} << 20, std::size_t{4} << 20}) {
    void* volatile big = std::malloc(size);
    ASSERT_NE(big, nullptr);
    std::memset(big, 1, size);
    std::free(big);
  }
  // Room that earlier cases left free in the heap could take the picture
  // whatever the threshold: the heap's top goes back first, and the picture
  // (512 x 512 pixels at least) is larger than what stays free, yet below
  // the 8 MB the allocator would have raised its threshold to.
  malloc_trim(0);
  const std::size_t size = std::max(std::size_t{1} << 20, mallinfo2().fordblks + (std::size_t{64} << 10));
  ASSERT_LT(size, std::size_t{8} << 20);
  const std::size_t before = mallinfo2().hblks;
  void* volatile picture = std::malloc(size);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(mallinfo2().hblks, before + 1);
  std::free(picture);
  EXPECT_EQ(mallinfo2().hblks, before);
}
#endif

}  // namespace
}  // namespace platform

namespace {

// The time locale the application reads at its start: Finnish, unless a
// locale is set for everything.
TEST(ProgramBegin, DatesAreFinnishUnlessTheWholeLocaleIsSet) {
  const QByteArray kaikki = qgetenv("LC_ALL"), aika = qgetenv("LC_TIME");
  qunsetenv("LC_ALL");
  qunsetenv("LC_TIME");
  platform::useFinnishDates();
  EXPECT_EQ(qgetenv("LC_TIME"), QByteArray("fi_FI.UTF-8"));
  qunsetenv("LC_TIME");
  qputenv("LC_ALL", "sv_SE.UTF-8");
  platform::useFinnishDates();
  EXPECT_TRUE(qgetenv("LC_TIME").isEmpty());
  const auto palauta = [](const char* nimi, const QByteArray& arvo) {
    if (arvo.isNull()) qunsetenv(nimi);
    else qputenv(nimi, arvo);
  };
  palauta("LC_ALL", kaikki);
  palauta("LC_TIME", aika);
}

// On a Wayland desktop the programs run on its X server when it has one and
// the user chose nothing; a choice of the user's stands.
TEST(ProgramBegin, AWaylandDesktopWithItsXServerRunsTheProgramsThere) {
  const char* nimet[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE"};
  QList<QByteArray> ennen;
  for (const char* nimi : nimet) ennen << (qEnvironmentVariableIsSet(nimi) ? qgetenv(nimi) : QByteArray());
  struct Rivi {
    const char *alusta, *wayland, *x, *istunto, *valinta;
  };
  const Rivi rivit[] = {
      {nullptr, "wayland-0", ":0", nullptr, "xcb;wayland"},   // a Wayland desktop with Xwayland
      {nullptr, nullptr, ":0", "wayland", "xcb;wayland"},     // told by the session type
      {nullptr, "wayland-0", nullptr, nullptr, nullptr},       // no X server: Wayland
      {nullptr, nullptr, ":0", nullptr, nullptr},              // an X desktop: Qt's own choice
      {"wayland", "wayland-0", ":0", nullptr, "wayland"},      // the user's choice
  };
  for (const Rivi& r : rivit) {
    const char* arvot[] = {r.alusta, r.wayland, r.x, r.istunto};
    for (int i = 0; i < 4; ++i) {
      if (arvot[i]) qputenv(nimet[i], arvot[i]);
      else qunsetenv(nimet[i]);
    }
    platform::chooseDesktopPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(r.valinta ? r.valinta : "")) << r.wayland << " " << r.x;
  }
  for (int i = 0; i < 4; ++i) {
    if (ennen[i].isNull()) qunsetenv(nimet[i]);
    else qputenv(nimet[i], ennen[i]);
  }
}

}  // namespace
