// The binary record reader: the first bytes choose a sequence of reads, the
// rest is the record they read.
#include "fuzz/fuzzsupport.h"
#include "platform/files/records.h"

ORVI_FUZZ_TARGET(records) {
  const int ops = std::min<int>(16, input.size());
  platform::RecordReader r(input.mid(ops));
  try {
    for (int i = 0; i < ops; ++i) {
      const auto op = static_cast<unsigned char>(input[i]);
      switch (op % 11) {
        case 0: r.readByte(); break;
        case 1: r.readInt16(); break;
        case 2: r.readUInt16(); break;
        case 3: r.readInt32(); break;
        case 4: r.readSingle(); break;
        case 5: r.readDouble(); break;
        case 6: r.readString(); break;
        case 7: r.readFixedString(op / 11); break;
        case 8: r.readBytes(op / 11); break;
        case 9: r.readArrayHeader(1 + op / 11 % 3, 1 + op / 33); break;
        case 10: r.expectEnd(); break;
      }
    }
  } catch (const platform::RecordFormatError&) {
  }
}
