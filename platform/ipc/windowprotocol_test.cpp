/*
 * Pins down the byte layout that frame() writes and readHeader() reads, and the payload limits of
 * each request kind, without any socket.
 */
#include "platform/ipc/windowprotocol.h"

#include <gtest/gtest.h>

namespace wp = platform::windowprotocol;

TEST(WindowProtocol, FrameCarriesCodeLengthAndPayload) {
  // The explicit size 4 keeps the zero byte in the payload.
  const QByteArray f = wp::frame(wp::Command, QByteArray("abc\0", 4));
  ASSERT_EQ(f.size(), wp::HeaderSize + 4);
  // The literal is split because \x00 would otherwise take the following a, b and c as hex digits.
  EXPECT_EQ(f, QByteArray("C\x04\x00\x00\x00" "abc\0", 9));
  const auto h = wp::readHeader(f);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->code, wp::Command);
  EXPECT_EQ(h->length, 4u);
}

TEST(WindowProtocol, LengthIsLittleEndianOverAllFourBytes) {
  const auto h = wp::readHeader(QByteArray("F\x01\x02\x03\x84", 5));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->length, 0x84030201u);
}

TEST(WindowProtocol, NoHeaderBeforeFiveBytes) {
  EXPECT_FALSE(wp::readHeader(QByteArray("C\x01\x00\x00", 4)));
}

TEST(WindowProtocol, PayloadLimitsPerKind) {
  struct Case {
    char kind;
    int most;
    int least;
  };
  // 'X' stands for a kind the protocol does not know.
  for (const Case& c : {Case{wp::Probe, 0, 0}, Case{wp::Title, 0, 0}, Case{wp::Command, 255, 1},
                        Case{wp::Front, wp::MaxTitleBytes, 0}, Case{'X', -1, 0}}) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(wp::maxRequestPayload(c.kind), c.most);
    EXPECT_EQ(wp::minRequestPayload(c.kind), c.least);
  }
}
