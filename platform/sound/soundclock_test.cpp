/*
 * Steps a manual clock and checks the order and time of its calls, including one made from within
 * another and one cancelled beforehand.
 */
#include "platform/sound/soundclock.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace platform::sound;

TEST(ManualSoundClock, CallsFallDueInTimeOrderAsTimeMovesOn) {
  ManualSoundClock clock;
  QStringList calls;
  clock.callAfter(300, [&] { calls << QStringLiteral("c@%1").arg(clock.nowMs()); });
  clock.callAfter(100, [&] {
    calls << QStringLiteral("a@%1").arg(clock.nowMs());
    // A call made from a call falls due in the same advance when its time comes.
    clock.callAfter(50, [&] { calls << QStringLiteral("b@%1").arg(clock.nowMs()); });
  });
  const int cancelled = clock.callAfter(200, [&] { calls << QStringLiteral("never"); });
  clock.cancel(cancelled);
  clock.advance(99);
  EXPECT_TRUE(calls.isEmpty());
  // Moves from 99 to 300: b, added at 100, is due at 150 and overtakes c, which runs exactly on
  // the end.
  clock.advance(201);
  EXPECT_EQ(calls, (QStringList{QStringLiteral("a@100"), QStringLiteral("b@150"), QStringLiteral("c@300")}));
  EXPECT_EQ(clock.nowMs(), 300);
  EXPECT_EQ(clock.pendingCalls(), 0);
}
