/*
 * Checks the stored form of line and settings files. A table of texts is encoded, compared byte by
 * byte after deciphering and decoded again; further tests cover the texts that are refused, the
 * line limit, and reading a stored file through the engine's own line reader.
 */
#include "tools/content/formats/lines_file.h"

#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/testsupport/tempfolder.h"
#include "tools/content/formats/text_encoding.h"

#include <gtest/gtest.h>

namespace {

// One text with the bytes it must be stored as and the text that comes back. The last can differ
// from the source: CR LF comes back as LF, and a byte-order mark is gone.
struct RoundTrip {
  const char* name;
  QString source;
  QByteArray plainBytes;  // cp1252, CR LF, before enciphering
  QString dumped;         // what the decoder gives back
};

std::vector<RoundTrip> roundTrips() {
  return {
      {"empty", QString(), QByteArray(), QString()},
      {"one line without a break", QStringLiteral("rivi"), QByteArray("rivi"), QStringLiteral("rivi")},
      {"final break kept", QStringLiteral("a\nb\n"), QByteArray("a\r\nb\r\n"), QStringLiteral("a\nb\n")},
      {"CR LF source", QStringLiteral("a\r\nb"), QByteArray("a\r\nb"), QStringLiteral("a\nb")},
      {"empty lines", QStringLiteral("\n\n"), QByteArray("\r\n\r\n"), QStringLiteral("\n\n")},
      {"Finnish and Swedish letters", QStringLiteral("Hyvä på ÖÄÅ"),
       QByteArray("Hyv\xe4 p\xe5 \xd6\xc4\xc5"), QStringLiteral("Hyvä på ÖÄÅ")},
      {"euro sign and quotes", QStringLiteral("€ ’ ”"), QByteArray("\x80 \x92 \x94"), QStringLiteral("€ ’ ”")},
      {"byte-order mark is not text", QStringLiteral("\uFEFFx"), QByteArray("x"), QStringLiteral("x")},
  };
}

TEST(LinesFile, RoundTripsAndStoresCp1252WithCrLf) {
  for (const RoundTrip& c : roundTrips()) {
    QString error;
    // Goes through UTF-8 as a source read from disk does; this step drops the byte-order mark.
    auto source = content::decodeUtf8Source(c.source.toUtf8(), &error);
    ASSERT_TRUE(source) << c.name;
    auto stored = content::encodeLinesFile(*source, &error);
    ASSERT_TRUE(stored) << c.name << ": " << error.toStdString();
    // Deciphered by hand, so a mistake made alike in encoding and decoding still shows in the
    // bytes.
    QByteArray plain = *stored;
    platform::decipherInPlace(plain);
    EXPECT_EQ(plain, c.plainBytes) << c.name;
    EXPECT_EQ(content::decodeLinesFile(*stored), c.dumped) << c.name;
    // The same plain bytes are expected, this time without deciphering.
    auto ini = content::encodeIniFile(*source, &error);
    ASSERT_TRUE(ini) << c.name;
    EXPECT_EQ(*ini, c.plainBytes) << c.name << ": settings files are stored plain";
  }
}

TEST(LinesFile, RefusesTextsThatWouldBeReadDifferently) {
  struct Case {
    const char* name;
    QString text;
    const char* reason;
  };
  // The reason is a part of the message; for the character outside cp1252 it must name the line,
  // here the second.
  const Case cases[] = {
      {"outside cp1252", QStringLiteral("a\nb ☺"), "line 2"},
      {"lone carriage return", QStringLiteral("a\rb"), "carriage return"},
      {"NUL", QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"), "NUL"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(content::encodeLinesFile(c.text, &error)) << c.name;
    EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
  }
}

TEST(LinesFile, TakesAsManyLinesAsTheProgramsRead) {
  // 10000 breaks make 10001 lines, the most allowed; the one added below makes 10002.
  const QString most = QString(content::largestLineCount - 1, QLatin1Char('\n'));
  EXPECT_TRUE(content::encodeLinesFile(most, nullptr));
  QString error;
  EXPECT_FALSE(content::encodeLinesFile(most + QLatin1Char('\n'), &error));
  EXPECT_TRUE(error.contains(QLatin1String("at most 10001"))) << error.toStdString();
}

TEST(LinesFile, RefusesInvalidUtf8) {
  QString error;
  // The byte C3 opens a two-byte sequence, and "(" cannot be its second byte.
  EXPECT_FALSE(content::decodeUtf8Source(QByteArray("\xc3("), &error));
}

TEST(LinesFile, ReadsBackThroughTheEnginesLineReader) {
  testsupport::TempFolder folder;
  auto stored = content::encodeLinesFile(QStringLiteral("ensimmäinen\ntoinen\n"), nullptr);
  ASSERT_TRUE(stored);
  folder.write(QStringLiteral("lista.qvd"), *stored);
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 1, folder.programPath(), QStringLiteral("lista.qvd"));
  // The final line break gives an empty third line, the one that the line limit counts as well.
  EXPECT_EQ(rivit, (QStringList{QStringLiteral("ensimmäinen"), QStringLiteral("toinen"), QString()}));
}

}  // namespace
