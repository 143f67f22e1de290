// Settings files as profile strings: every section and key the file names
// is read back, as the programs read their settings.
#include "fuzz/fuzzsupport.h"
#include "platform/files/profile.h"
#include "platform/text/cp1252.h"

ORVI_FUZZ_TARGET(settings) {
  const QString path = fuzzsupport::writeFile(QStringLiteral("Asetukset.ini"), input);
  QStringList sections{QStringLiteral("Kansiot"), QStringLiteral("Asetukset")};
  for (const QByteArray& line : input.split('\n')) {
    const qsizetype close = line.indexOf(']');
    if (line.startsWith('[') && close > 0) sections << platform::fromCp1252(line.mid(1, close - 1));
  }
  for (const QString& section : sections.mid(0, 32))
    for (const QString& key : platform::readProfileKeys(path, section))
      platform::readProfileString(path, section, key);
  platform::writeProfileString(path, QStringLiteral("Asetukset"), QStringLiteral("Avain"), QStringLiteral("arvo"));
}
