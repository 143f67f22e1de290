#include "platform/drawing/rasterop.h"

namespace platform {

QRgb applyRasterOp(std::uint32_t rasterOp, QRgb source, QRgb destination, QRgb pattern) {
  const std::uint32_t table = (rasterOp >> 16) & 0xFF;
  const std::uint32_t p = pattern & 0xFFFFFF, s = source & 0xFFFFFF, d = destination & 0xFFFFFF;
  std::uint32_t result = 0;
  // Bit i of the table is the result for P = bit 2, S = bit 1, D = bit 0 of i.
  for (int i = 0; i < 8; ++i) {
    if (!(table & (1u << i))) continue;
    result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return 0xFF000000u | (result & 0xFFFFFF);
}

QRgb applyPenMode(int mode, QRgb pen, QRgb destination) {
  if (mode < 1 || mode > 16) mode = penmode::CopyPen;
  const std::uint32_t table = std::uint32_t(mode - 1);
  const std::uint32_t p = pen & 0xFFFFFF, d = destination & 0xFFFFFF;
  std::uint32_t result = 0;
  // Bit i of (mode - 1) is the result for P = bit 1, D = bit 0 of i.
  for (int i = 0; i < 4; ++i) {
    if (!(table & (1u << i))) continue;
    result |= ((i & 2) ? p : ~p) & ((i & 1) ? d : ~d);
  }
  return 0xFF000000u | (result & 0xFFFFFF);
}

bool rasterOpReadsDestination(std::uint32_t rasterOp) {
  const std::uint32_t table = (rasterOp >> 16) & 0xFF;
  // Independent of D when the odd and even bits of the table agree.
  return ((table >> 1) & 0x55) != (table & 0x55);
}

}  // namespace platform
