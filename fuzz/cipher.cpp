// The text cipher: any bytes decipher, and enciphering the text read back
// gives the same bytes (the cipher keeps lengths).
#include "fuzz/fuzzsupport.h"
#include "platform/cipher/textcipher.h"

#include <cstdlib>

ORVI_FUZZ_TARGET(cipher) {
  QByteArray bytes = input;
  platform::decipherInPlace(bytes);
  QByteArray back = bytes;
  platform::encipherInPlace(back);
  if (back != input) std::abort();
  const QString text = platform::decipherText(input);
  if (platform::encipherText(text).size() != input.size()) std::abort();
  platform::decipherFile(fuzzsupport::writeFile(QStringLiteral("cipher.dat"), input));
}
