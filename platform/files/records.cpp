/*
 * Reads and writes binary records one field at a time over a byte buffer. The reader keeps a
 * position that each read moves forward after a bounds check, so fields must be read in the order
 * they were written; the writer only appends. Numbers pass through little-endian conversion and
 * texts through cp1252, and both directions must keep the same layout. Format faults surface as
 * exceptions, while a failed save is returned as false.
 */
#include "platform/files/records.h"

#include "platform/files/filereads.h"
#include "platform/text/cp1252.h"

#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstring>

namespace platform {

RecordFormatError::RecordFormatError(const QString& what) : std::runtime_error(what.toStdString()) {}

// ---- reading -------------------------------------------------------------

RecordReader::RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {
  // Positions and remaining() are int, so a larger buffer would make their arithmetic wrong.
  if (bytes_.size() > INT_MAX) throw RecordFormatError(QStringLiteral("record larger than 2 GiB"));
}

// Called before the position moves or bytes are copied, so a failed check leaves the position
// where it was. The count is 64 bits wide so that callers can pass a computed size without
// overflow.
void RecordReader::need(std::int64_t count, const char* what) const {
  if (count < 0)
    throw RecordFormatError(QStringLiteral("negative length for %1 at byte %2").arg(QLatin1String(what)).arg(pos_));
  if (count > remaining())
    throw RecordFormatError(QStringLiteral("record ends inside %1 at byte %2 (%3 needed, %4 left)")
                                .arg(QLatin1String(what))
                                .arg(pos_)
                                .arg(count)
                                .arg(remaining()));
}

std::uint8_t RecordReader::readByte() {
  need(1, "a byte");
  return std::uint8_t(bytes_[pos_++]);
}

std::int16_t RecordReader::readInt16() {
  need(2, "a 16-bit integer");
  const auto v = qFromLittleEndian<std::int16_t>(bytes_.constData() + pos_);
  pos_ += 2;
  return v;
}

std::uint16_t RecordReader::readUInt16() {
  need(2, "a 16-bit integer");
  const auto v = qFromLittleEndian<std::uint16_t>(bytes_.constData() + pos_);
  pos_ += 2;
  return v;
}

std::int32_t RecordReader::readInt32() {
  need(4, "a 32-bit integer");
  const auto v = qFromLittleEndian<std::int32_t>(bytes_.constData() + pos_);
  pos_ += 4;
  return v;
}

float RecordReader::readSingle() {
  need(4, "a Single");
  // Read as an integer first, so the byte order is settled before memcpy carries the bits over
  // unchanged, the sign of zero and NaN included.
  const auto bits = qFromLittleEndian<std::uint32_t>(bytes_.constData() + pos_);
  pos_ += 4;
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

double RecordReader::readDouble() {
  need(8, "a Double");
  const auto bits = qFromLittleEndian<std::uint64_t>(bytes_.constData() + pos_);
  pos_ += 8;
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

QString RecordReader::readString() {
  // Counts bytes, not characters. The prefix is already consumed if the text check below throws.
  const std::uint16_t length = readUInt16();
  need(length, "a text");
  const QString text = fromCp1252(bytes_.mid(pos_, length));
  pos_ += length;
  return text;
}

QString RecordReader::readFixedString(int length) {
  need(length, "a fixed-length text");
  const QString text = fromCp1252(bytes_.mid(pos_, length));
  pos_ += length;
  return text;
}

QByteArray RecordReader::readBytes(int count) {
  need(count, "a byte block");
  QByteArray b = bytes_.mid(pos_, count);
  pos_ += count;
  return b;
}

std::vector<ArrayDimension> RecordReader::readArrayHeader(int expectedDimensions, int minElementSize) {
  // Kept for the messages, as the position moves on while the header is read.
  const int start = pos_;
  // Signed, so the bytes FF FF give -1 and fail the comparison with the expected number.
  const std::int16_t dimensions = readInt16();
  if (dimensions == 0) return {};  // never dimensioned: nothing follows
  if (dimensions != expectedDimensions) {
    throw RecordFormatError(QStringLiteral("array at byte %1 has %2 dimensions, %3 expected")
                                .arg(start)
                                .arg(dimensions)
                                .arg(expectedDimensions));
  }
  // Checked before the vector is sized: each dimension takes 8 bytes, a count and a lower bound.
  need(std::int64_t(dimensions) * 8, "an array header");
  std::vector<ArrayDimension> dims(static_cast<std::size_t>(dimensions));
  for (ArrayDimension& d : dims) {
    d.count = readInt32();
    d.lowerBound = readInt32();
  }

  // Every element takes at least one byte, so no count may promise more
  // elements than there are bytes left. Kept below `left`, the running
  // product never overflows 64 bits.
  const std::int64_t left = remaining();
  // An element size of 0 would make each product 0 and let any count pass.
  const std::int64_t elementSize = std::max(minElementSize, 1);
  std::int64_t elements = 1;
  for (const ArrayDimension& d : dims) {
    if (d.count < 0)
      throw RecordFormatError(QStringLiteral("array at byte %1 has a negative element count").arg(start));
    // The upper bound, one below the lower for an empty dimension, must fit
    // in 32 bits as the readers count it.
    if (std::int64_t(d.lowerBound) + d.count - 1 > INT32_MAX || std::int64_t(d.lowerBound) + d.count - 1 < INT32_MIN)
      throw RecordFormatError(QStringLiteral("array at byte %1 has an upper bound beyond 32 bits").arg(start));
    // Tested for each count by itself, because a later count of 0 makes the product 0 and would
    // hide a huge one before it.
    if (std::int64_t(d.count) * elementSize > left)
      throw RecordFormatError(QStringLiteral("array at byte %1 claims %2 elements with %3 bytes left")
                                  .arg(start)
                                  .arg(d.count)
                                  .arg(left));
    elements *= d.count;
    // With counts 3 and 3, element size 1 and 8 bytes left, each count fits, but the product 9 is
    // refused here.
    if (elements * elementSize > left)
      throw RecordFormatError(QStringLiteral("array at byte %1 claims more elements than %2 bytes hold")
                                  .arg(start)
                                  .arg(left));
  }
  return dims;
}

void RecordReader::expectEnd() const {
  if (!atEnd())
    throw RecordFormatError(QStringLiteral("%1 bytes after the end of the record at byte %2").arg(remaining()).arg(pos_));
}

// ---- writing -------------------------------------------------------------

namespace {

// The size of T decides how many bytes are appended, so callers must pass the exact field type; a
// plain int would take four.
template <typename T>
void appendLittleEndian(QByteArray& bytes, T v) {
  char buf[sizeof(T)];
  qToLittleEndian(v, buf);
  bytes.append(buf, sizeof(T));
}

}  // namespace

void RecordWriter::writeByte(std::uint8_t v) { bytes_.append(char(v)); }
void RecordWriter::writeInt16(std::int16_t v) { appendLittleEndian(bytes_, v); }
void RecordWriter::writeUInt16(std::uint16_t v) { appendLittleEndian(bytes_, v); }
void RecordWriter::writeInt32(std::int32_t v) { appendLittleEndian(bytes_, v); }

void RecordWriter::writeSingle(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  appendLittleEndian(bytes_, bits);
}

void RecordWriter::writeDouble(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  appendLittleEndian(bytes_, bits);
}

void RecordWriter::writeString(const QString& s) {
  const QByteArray b = toCp1252(s);
  // Checked after the conversion, since the limit is on bytes, and before the prefix is written,
  // so a refused text leaves the buffer as it was.
  if (b.size() > 0xFFFF)
    throw RecordFormatError(QStringLiteral("a text of %1 bytes does not fit a record (65535 at most)").arg(b.size()));
  writeUInt16(std::uint16_t(b.size()));
  bytes_.append(b);
}

void RecordWriter::writeFixedString(const QString& s, int length) {
  if (length < 0) throw RecordFormatError(QStringLiteral("negative fixed text length %1").arg(length));
  // Cut first, so the padding count below cannot be negative. With length 4 "ab" gets two blanks;
  // with length 3 "abcdef" becomes "abc" and gets none.
  QByteArray b = toCp1252(s).left(length);
  b.append(length - b.size(), ' ');
  bytes_.append(b);
}

void RecordWriter::writeBytes(const QByteArray& b) { bytes_.append(b); }

// Writes the header alone; the caller must append the elements next, as many as the product of the
// counts.
void RecordWriter::writeArrayHeader(const std::vector<ArrayDimension>& dims) {
  if (dims.size() > std::size_t(INT16_MAX))
    throw RecordFormatError(QStringLiteral("an array of %1 dimensions").arg(dims.size()));
  writeInt16(std::int16_t(dims.size()));
  for (const ArrayDimension& d : dims) {
    if (d.count < 0) throw RecordFormatError(QStringLiteral("negative array element count %1").arg(d.count));
    writeInt32(d.count);
    writeInt32(d.lowerBound);
  }
}

// The buffer is not changed, so a save that returned false can be tried again.
bool RecordWriter::saveTo(const QString& programPath) const { return saveFileAtomically(programPath, bytes_); }

}  // namespace platform
