// The stored form of rich texts (help and report pages, the about box), as
// the programs decipher and load it; a picture it names is the second part.
#include "fuzz/fuzzsupport.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/storedtext.h"
#include "platform/cipher/textcipher.h"

ORVI_FUZZ_TARGET(storedtext) {
  const QList<QByteArray> part = fuzzsupport::parts(input, 2);
  const QString text = platform::decipherText(part[0]);
  platform::RichDocument document;
  QString error;
  const auto picture = [&](const QString&, QString*) -> std::optional<QByteArray> { return part[1]; };
  if (platform::storedtext::load(document, text, picture, &error)) {
    document.textHeight();
    platform::storedtext::write(document, 0, 1 << 20);
  }
}
