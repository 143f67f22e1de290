/*
 * Checks raster operations against their truth tables. Black and white inputs set all 24 colour
 * bits alike, so one pixel shows one row of a table. The block copy codes run through
 * Bitmap::bitBlt on 2 x 2 pictures, while the pen modes call applyPenMode directly and reuse the
 * same source colours as pens. Mixed colours then show that bits are combined independently.
 */
#include "platform/drawing/bitmap.h"
#include "platform/drawing/rasterop.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace platform {
namespace {

// Alpha is set because results are compared as whole values and come back opaque.
constexpr QRgb K = 0xFF000000, W = 0xFFFFFFFF;

// The four source/destination combinations, laid out as the pixels of a
// 2 x 2 picture: (S, D) = (K, K), (K, W), (W, K), (W, W).
const std::array<QRgb, 4> sources = {K, K, W, W};
// Index i equals 2 * S + D, the bit order of the truth tables, so expected[i] is bit i of the
// code's table. SrcCopy has 0xCC, whose low four bits from bit 0 up are 0, 0, 1, 1: K, K, W, W.
const std::array<QRgb, 4> destinations = {K, W, K, W};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct RopCase {
  std::string name;
  std::uint32_t code;
  std::array<QRgb, 4> expected;
};

class BlockCopyRasterOps : public testing::TestWithParam<RopCase> {};

TEST_P(BlockCopyRasterOps, CombineEachPixelByTheTruthTable) {
  const RopCase& c = GetParam();
  Bitmap source(2, 2), target(2, 2);
  for (int i = 0; i < 4; ++i) {
    source.setPixel(i % 2, i / 2, QColor::fromRgb(sources[i]));
    target.setPixel(i % 2, i / 2, QColor::fromRgb(destinations[i]));
  }
  target.bitBlt(0, 0, 2, 2, source, 0, 0, c.code);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(target.pixel(i % 2, i / 2), c.expected[i]) << "combination " << i;
}

// These codes ignore the pattern: both halves of their table byte agree, as in 0x66. MergeCopy and
// PatCopy need a pattern and are checked through applyRasterOp below.
INSTANTIATE_TEST_SUITE_P(
    Named, BlockCopyRasterOps,
    testing::Values(RopCase{"SRCCOPY", rop::SrcCopy, {K, K, W, W}},
                    RopCase{"SRCPAINT", rop::SrcPaint, {K, W, W, W}},
                    RopCase{"SRCAND", rop::SrcAnd, {K, K, K, W}},
                    RopCase{"SRCINVERT", rop::SrcInvert, {K, W, W, K}},
                    RopCase{"SRCERASE", rop::SrcErase, {K, K, W, K}},
                    RopCase{"NOTSRCCOPY", rop::NotSrcCopy, {W, W, K, K}},
                    RopCase{"NOTSRCERASE", rop::NotSrcErase, {W, K, K, K}},
                    RopCase{"MERGEPAINT", rop::MergePaint, {W, W, K, W}},
                    RopCase{"DSTINVERT", rop::DstInvert, {W, K, W, K}},
                    RopCase{"NOTXOR", rop::SrcNotXor, {W, K, K, W}},
                    RopCase{"BLACKNESS", rop::Blackness, {K, K, K, K}},
                    RopCase{"WHITENESS", rop::Whiteness, {W, W, W, W}}),
    [](const testing::TestParamInfo<RopCase>& info) { return info.param.name; });

TEST(RasterOps, WorkBitByBitOnColours) {
  EXPECT_EQ(applyRasterOp(rop::SrcPaint, 0x102030, 0x010203), 0xFF112233u);
  EXPECT_EQ(applyRasterOp(rop::SrcAnd, 0xF0F0F0, 0x3C3C3C), 0xFF303030u);
  EXPECT_EQ(applyRasterOp(rop::SrcInvert, 0xFF00FF, 0xFFFFFF), 0xFF00FF00u);
  // The pattern takes part in the codes that name it.
  EXPECT_EQ(applyRasterOp(rop::PatCopy, 0x123456, 0x654321, 0x0000FF), 0xFF0000FFu);
  // A white source lets the pattern through unchanged.
  EXPECT_EQ(applyRasterOp(rop::MergeCopy, 0xFFFFFF, 0, 0x00FF00), 0xFF00FF00u);
}

// A code ignores the destination when neighbouring table bits agree. In 0xCC they do; in 0x88 bit
// 3 is set and bit 2 is clear.
TEST(RasterOps, KnowWhichReadTheDestination) {
  EXPECT_FALSE(rasterOpReadsDestination(rop::SrcCopy));
  EXPECT_FALSE(rasterOpReadsDestination(rop::NotSrcCopy));
  EXPECT_TRUE(rasterOpReadsDestination(rop::SrcAnd));
  EXPECT_TRUE(rasterOpReadsDestination(rop::DstInvert));
}

struct PenCase {
  int mode;
  std::array<QRgb, 4> expected;  // for (P, D) as the sources/destinations above
};

TEST(PenModes, FollowTheirTruthTables) {
  const std::vector<PenCase> cases = {
      {penmode::Blackness, {K, K, K, K}}, {penmode::Invert, {W, K, W, K}},
      {penmode::XorPen, {K, W, W, K}},    {penmode::NotXorPen, {W, K, K, W}},
      {penmode::CopyPen, {K, K, W, W}},   {penmode::MergePen, {K, W, W, W}},
      {penmode::MaskPen, {K, K, K, W}},   {penmode::Nop, {K, W, K, W}},
      {penmode::NotCopyPen, {W, W, K, K}}, {penmode::Whiteness, {W, W, W, W}},
      {0, {K, K, W, W}},  // out of range: copy
  };
  // The table is mode - 1: XorPen is 7, and 6 is binary 0110, giving K, W, W, K.
  for (const PenCase& c : cases)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(applyPenMode(c.mode, sources[i], destinations[i]), c.expected[i])
          << "mode " << c.mode << " combination " << i;
}

TEST(PenModes, NotXorOfBlueOnWhiteIsBlueAndOnBlueIsWhite) {
  // The progress bar's trick: a blue bar over white ground with blue text.
  EXPECT_EQ(applyPenMode(penmode::NotXorPen, 0x0000FF, 0xFFFFFF), 0xFF0000FFu);
  // Equal colours XOR to zero, and the inversion makes that white.
  EXPECT_EQ(applyPenMode(penmode::NotXorPen, 0x0000FF, 0x0000FF), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace platform
