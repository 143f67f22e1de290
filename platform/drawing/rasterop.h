#pragma once
// Raster operations of block copies (ternary: pattern, source, destination)
// and the pen modes of drawing (binary: pen, destination), evaluated bit by
// bit on 0xRRGGBB pixels from their truth tables, so that every code works,
// not only the named ones.
#include <QRgb>
#include <cstdint>

namespace platform {

namespace rop {
constexpr std::uint32_t SrcCopy = 0x00CC0020;     // S
constexpr std::uint32_t SrcPaint = 0x00EE0086;    // S OR D
constexpr std::uint32_t SrcAnd = 0x008800C6;      // S AND D
constexpr std::uint32_t SrcInvert = 0x00660046;   // S XOR D
constexpr std::uint32_t SrcErase = 0x00440328;    // S AND NOT D
constexpr std::uint32_t NotSrcCopy = 0x00330008;  // NOT S
constexpr std::uint32_t NotSrcErase = 0x001100A6; // NOT (S OR D)
constexpr std::uint32_t MergePaint = 0x00BB0226;  // NOT S OR D
constexpr std::uint32_t MergeCopy = 0x00C000CA;   // P AND S
constexpr std::uint32_t PatCopy = 0x00F00021;     // P
constexpr std::uint32_t DstInvert = 0x00550009;   // NOT D
constexpr std::uint32_t Blackness = 0x00000042;
constexpr std::uint32_t Whiteness = 0x00FF0062;
// NOT (S XOR D): no named code of its own in the system headers.
constexpr std::uint32_t SrcNotXor = 0x00990066;
}  // namespace rop

// The runtime's DrawMode values (pen modes 1..16).
namespace penmode {
constexpr int Blackness = 1, NotMergePen = 2, MaskNotPen = 3, NotCopyPen = 4, MaskPenNot = 5,
              Invert = 6, XorPen = 7, NotMaskPen = 8, MaskPen = 9, NotXorPen = 10, Nop = 11,
              MergeNotPen = 12, CopyPen = 13, MergePenNot = 14, MergePen = 15, Whiteness = 16;
}  // namespace penmode

// Result of a ternary raster operation on 24-bit colours; the alpha byte is
// set opaque. Only bits 16..23 of the code (its truth table) matter.
QRgb applyRasterOp(std::uint32_t rasterOp, QRgb source, QRgb destination, QRgb pattern = 0);
// Result of a pen mode (1..16; others act as CopyPen).
QRgb applyPenMode(int mode, QRgb pen, QRgb destination);
// True when the operation reads the destination (everything but plain copies).
bool rasterOpReadsDestination(std::uint32_t rasterOp);

}  // namespace platform
