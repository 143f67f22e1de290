#pragma once
// Binary records as the programs store them, field after field with no gaps:
// a text as a 16-bit byte count and its cp1252 bytes; numbers little-endian;
// a fixed-length text as exactly its length in bytes (blank-padded);
// fixed arrays element by element; a dynamic array as a 16-bit dimension
// count, then per dimension a 32-bit element count and a 32-bit lower bound,
// then its elements.
//
// The reader never trusts the file: every length and count is checked against
// the bytes that remain before anything is allocated, and any fault throws
// RecordFormatError. Readers parse into a local value and assign it only
// when the whole record was read, so no half-read state is left behind.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace platform {

class RecordFormatError : public std::runtime_error {
public:
  explicit RecordFormatError(const QString& what);
};

struct ArrayDimension {
  std::int32_t count = 0;
  std::int32_t lowerBound = 0;
};

class RecordReader {
public:
  explicit RecordReader(QByteArray bytes);

  std::uint8_t readByte();
  std::int16_t readInt16();
  std::uint16_t readUInt16();
  std::int32_t readInt32();
  float readSingle();
  double readDouble();
  // 16-bit length + cp1252 bytes.
  QString readString();
  // Exactly `length` bytes, cp1252 (padding kept; callers trim as they need).
  QString readFixedString(int length);
  QByteArray readBytes(int count);
  // Header of a dynamic array. A dimension count of 0 is an array that was
  // never dimensioned: nothing follows and the result is empty. Otherwise the
  // count must equal expectedDimensions, each element count must be >= 0,
  // the upper bound (lower bound + count - 1) must fit 32 bits, and each count
  // and the product of counts times minElementSize (taken as at least 1) must
  // fit in the bytes after the header.
  std::vector<ArrayDimension> readArrayHeader(int expectedDimensions, int minElementSize);

  int position() const { return pos_; }
  int remaining() const { return static_cast<int>(bytes_.size()) - pos_; }
  bool atEnd() const { return remaining() == 0; }
  // Throws unless every byte was consumed (a record with trailing bytes is
  // not the record it claims to be).
  void expectEnd() const;

private:
  void need(std::int64_t count, const char* what) const;
  QByteArray bytes_;
  int pos_ = 0;
};

class RecordWriter {
public:
  void writeByte(std::uint8_t v);
  void writeInt16(std::int16_t v);
  void writeUInt16(std::uint16_t v);
  void writeInt32(std::int32_t v);
  void writeSingle(float v);
  void writeDouble(double v);
  // Throws RecordFormatError when the cp1252 text is longer than 65535 bytes.
  void writeString(const QString& s);
  // Cut or blank-padded to exactly `length` bytes (a negative length throws).
  void writeFixedString(const QString& s, int length);
  void writeBytes(const QByteArray& b);
  // An empty vector writes the never-dimensioned array (dimension count 0).
  void writeArrayHeader(const std::vector<ArrayDimension>& dims);

  const QByteArray& bytes() const { return bytes_; }
  // Atomic save (write beside, rename).
  bool saveTo(const QString& programPath) const;

private:
  QByteArray bytes_;
};

}  // namespace platform
