/*
 * Checks the reading and writing of settings values against files in a temporary folder. The
 * lookup and key-list tests share one sample file, which the fixture writes afresh before each
 * test, and their expected values depend on its odd lines. The cut and write tests build small
 * files of their own. Write tests compare the bytes left on disk as well as the value read back,
 * so layout and meaning are both pinned.
 */
#include "platform/files/profile.h"

#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Longer than the 254 characters a read returns, so the lookup of its key shows the cut.
const QString LongValue = QString(300, QLatin1Char('x'));

// Mixes CR LF, LF and a lone CR as line ends, and repeats both a key and a section name. Changing
// a line here can shift the expected values of the lookup table and the key list.
QByteArray sampleFile() {
  const QString text = QStringLiteral(
                           "; kommentti\r\n"
                           "[Asetukset]\r\n"
                           "  Kieli = suomi  \r\n"
                           "Tyhjä=\n"
                           "Lainattu = \"  välilyönnit  \"\r\n"
                           "Puolilainaus = \"alku\r\n"
                           "Kaksi=\"a\"b\"\r\n"
                           "Inline = arvo ; ei kommentti\r\n"
                           "   ;Kommentoitu=ei\r\n"
                           "Kieli=toinen\r\n"
                           "Tyhjät lainaukset=\"\"\r\n"
                           "Pitkä=") +
                       LongValue +
                       QStringLiteral(
                           "\r\n"
                           "\r\n"
                           "[ asetukset ]\r\n"
                           "Toka=ei löydy\r\n"
                           "[Muut]\r"
                           "Ä-avain=Öljy €\r\n");
  // Encoded as one byte per character, so the non-ASCII names and the euro sign pass through the
  // cp1252 decoding when read.
  return toCp1252(text);
}

class ProfileTest : public testing::Test {
protected:
  void SetUp() override { tmp.write(QStringLiteral("Asetukset.ini"), sampleFile()); }
  // Spelled in other case than the name SetUp writes, so each test using it also relies on file
  // names being matched regardless of case.
  QString ini() const { return tmp.programPath() + QStringLiteral("ASETUKSET.INI"); }
  testsupport::TempFolder tmp;
};

// The names are UTF-8 literals and are converted with fromUtf8 in the test body.
struct LookupCase {
  const char* section;
  const char* key;
  QString expected;
};

class ProfileLookup : public ProfileTest, public testing::WithParamInterface<LookupCase> {};

TEST_P(ProfileLookup, ReadsAsTheProgramsExpect) {
  // A null and an empty QString compare equal, so an expected QString() covers a key without a
  // value as well as a missing key or section.
  EXPECT_EQ(readProfileString(ini(), QString::fromUtf8(GetParam().section), QString::fromUtf8(GetParam().key)),
            GetParam().expected);
}

// Quotes go only as an enclosing pair: "alku keeps its single mark, while "a"b" loses the outer
// two and gives a"b. A semicolon starts a comment only at the start of a line, after blanks, so it
// stays inside the Inline value, and the commented key is found neither with nor without its
// semicolon.
INSTANTIATE_TEST_SUITE_P(
    Semantics, ProfileLookup,
    testing::Values(LookupCase{"Asetukset", "Kieli", QStringLiteral("suomi")},
                    LookupCase{"ASETUKSET", "kieli", QStringLiteral("suomi")},  // first occurrence wins
                    LookupCase{"  asetukset ", " KIELI ", QStringLiteral("suomi")},
                    LookupCase{"Asetukset", "Tyhjä", QString()},
                    LookupCase{"Asetukset", "TYHJÄ", QString()},
                    LookupCase{"Asetukset", "Lainattu", QStringLiteral("  välilyönnit  ")},
                    LookupCase{"Asetukset", "Puolilainaus", QStringLiteral("\"alku")},
                    LookupCase{"Asetukset", "Kaksi", QStringLiteral("a\"b")},
                    LookupCase{"Asetukset", "Tyhjät lainaukset", QString()},
                    LookupCase{"Asetukset", "Inline", QStringLiteral("arvo ; ei kommentti")},
                    LookupCase{"Asetukset", "Kommentoitu", QString()},
                    LookupCase{"Asetukset", ";Kommentoitu", QString()},
                    LookupCase{"Asetukset", "Toka", QString()},  // only the first section counts
                    LookupCase{"muut", "ä-AVAIN", QStringLiteral("Öljy €")},
                    LookupCase{"Asetukset", "Pitkä", QString(254, QLatin1Char('x'))},
                    LookupCase{"Puuttuu", "Kieli", QString()},
                    LookupCase{"Asetukset", "Puuttuu", QString()}));

TEST_F(ProfileTest, MissingFileReadsEmpty) {
  EXPECT_EQ(readProfileString(tmp.programPath() + QStringLiteral("eiole.ini"), QStringLiteral("A"), QStringLiteral("b")),
            QString());
  EXPECT_TRUE(readProfileKeys(tmp.programPath() + QStringLiteral("eiole.ini"), QStringLiteral("A")).isEmpty());
  // A full path on a drive letter must also read as empty instead of failing.
  EXPECT_EQ(readProfileString(QStringLiteral("R:\\x.ini"), QStringLiteral("A"), QStringLiteral("b")), QString());
}

TEST_F(ProfileTest, KeysOfASectionInFileOrder) {
  // Kieli stands twice in the section but is listed once, at its first place. The comment line is
  // left out, and so is Toka, which belongs to the second section of the same name.
  EXPECT_EQ(readProfileKeys(ini(), QStringLiteral("ASETUKSET")),
            (QStringList{QStringLiteral("Kieli"), QStringLiteral("Tyhjä"), QStringLiteral("Lainattu"),
                         QStringLiteral("Puolilainaus"), QStringLiteral("Kaksi"), QStringLiteral("Inline"),
                         QStringLiteral("Tyhjät lainaukset"), QStringLiteral("Pitkä")}));
  // The key comes back as spelled in the file, although the section was asked for in lower case.
  EXPECT_EQ(readProfileKeys(ini(), QStringLiteral("muut")), QStringList{QStringLiteral("Ä-avain")});
  EXPECT_TRUE(readProfileKeys(ini(), QStringLiteral("puuttuu")).isEmpty());
}

// Length of the value written, and how much of it a read gives back.
struct CutCase {
  int length;
  int expected;
};

class ProfileCut : public testing::TestWithParam<CutCase> {};

TEST_P(ProfileCut, ValueFitsTheBuffer) {
  testsupport::TempFolder tmp;
  tmp.write(QStringLiteral("a.ini"), "[A]\r\nk=" + QByteArray(GetParam().length, 'y') + "\r\n");
  EXPECT_EQ(readProfileString(tmp.programPath() + QStringLiteral("a.ini"), QStringLiteral("A"), QStringLiteral("k")),
            QString(GetParam().expected, QLatin1Char('y')));
}

// Both sides of the limit: 254 characters come back whole, 255 lose one.
INSTANTIATE_TEST_SUITE_P(Lengths, ProfileCut,
                         testing::Values(CutCase{253, 253}, CutCase{254, 254}, CutCase{255, 254}, CutCase{1000, 254}));

TEST(ProfileWrite, CreatesTheFileInCp1252WithCrLf) {
  testsupport::TempFolder tmp;
  ASSERT_TRUE(writeProfileString(tmp.programPath() + QStringLiteral("uusi.ini"), QStringLiteral("Ääni"),
                                 QStringLiteral("Tila"), QStringLiteral("päällä €")));
  // In cp1252 Ä is C4, ä is E4 and the euro sign is 80. Each hex escape ends because the next
  // character is no hex digit; a letter from a to f there would be taken into the escape. No blank
  // line precedes the header in a new file.
  EXPECT_EQ(tmp.read(QStringLiteral("uusi.ini")), QByteArray("[\xC4\xE4ni]\r\nTila=p\xE4\xE4ll\xE4 \x80\r\n"));
}

// The name becomes part of the test name, so it must be unique and hold no blanks or punctuation.
struct WriteCase {
  const char* name;
  const char* section;
  const char* key;
  const char* value;
  QByteArray expected;
};

class ProfileWriteKeepsTheRest : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriteKeepsTheRest, ChangesOneLine) {
  testsupport::TempFolder tmp;
  // Bare LF line ends and none after the last line, so the expected bytes also show that a write
  // turns all line ends into CR LF and adds the final one.
  tmp.write(QStringLiteral("a.ini"), "; huom\n[A]\nx = 1\n  Y=2\n\n[B]\nz=3");
  const QString path = tmp.programPath() + QStringLiteral("A.INI");
  const QString section = QString::fromUtf8(GetParam().section);
  const QString key = QString::fromUtf8(GetParam().key);
  const QString value = QString::fromUtf8(GetParam().value);
  ASSERT_TRUE(writeProfileString(path, section, key, value));
  // Read under the original name: the write through A.INI must have changed the existing file.
  EXPECT_EQ(tmp.read(QStringLiteral("a.ini")), GetParam().expected);
  EXPECT_EQ(readProfileString(path, section, key), value);
}

// A replaced line keeps the key's spelling from the file but loses its indent: "  Y=2" becomes
// "Y=uusi" for key y. A new key goes after the last key line, before the blank line that parts the
// sections. An empty value still writes "w=", and a new section gets a blank line before its
// header.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProfileWriteKeepsTheRest,
    testing::Values(WriteCase{"ReplacesIgnoringCase", "a", "y", "uusi",
                              "; huom\r\n[A]\r\nx = 1\r\nY=uusi\r\n\r\n[B]\r\nz=3\r\n"},
                    WriteCase{"AddsAfterTheLastKey", "A", "w", "4",
                              "; huom\r\n[A]\r\nx = 1\r\n  Y=2\r\nw=4\r\n\r\n[B]\r\nz=3\r\n"},
                    WriteCase{"AddsToTheLastSection", "b", "w", "",
                              "; huom\r\n[A]\r\nx = 1\r\n  Y=2\r\n\r\n[B]\r\nz=3\r\nw=\r\n"},
                    WriteCase{"AddsASection", "C", "k", "v",
                              "; huom\r\n[A]\r\nx = 1\r\n  Y=2\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nk=v\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileWrite, ReadsBackAtOnceAndAfterAnOutsideChange) {
  testsupport::TempFolder tmp;
  const QString path = tmp.programPath() + QStringLiteral("a.ini");
  ASSERT_TRUE(writeProfileString(path, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1")));
  EXPECT_EQ(readProfileString(path, QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("1"));
  // Same length as the first write, so a remembered copy checked by size alone would still give 1.
  ASSERT_TRUE(writeProfileString(path, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
  EXPECT_EQ(readProfileString(path, QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("2"));
  // Rewritten outside with the same size: read again, not served from memory.
  tmp.write(QStringLiteral("a.ini"), "[A]\r\nk=3\r\n");
  EXPECT_EQ(readProfileString(path, QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("3"));
}

TEST(ProfileWrite, RefusesWhatWouldBreakOtherLines) {
  testsupport::TempFolder tmp;
  tmp.write(QStringLiteral("a.ini"), "[A]\r\nk=1\r\n");
  const QString path = tmp.programPath() + QStringLiteral("a.ini");
  // Written as it stands, this value would end its line and open a section B.
  EXPECT_FALSE(writeProfileString(path, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2\r\n[B]")));
  // A line "k=j=2" would read back as key k with the value "j=2", since the first equals sign
  // splits it.
  EXPECT_FALSE(writeProfileString(path, QStringLiteral("A"), QStringLiteral("k=j"), QStringLiteral("2")));
  EXPECT_FALSE(writeProfileString(path, QStringLiteral("A"), QString(), QStringLiteral("2")));
  EXPECT_FALSE(writeProfileString(path, QStringLiteral("A]"), QStringLiteral("k"), QStringLiteral("2")));
  // The refused writes must leave the file byte for byte as it was.
  EXPECT_EQ(tmp.read(QStringLiteral("a.ini")), "[A]\r\nk=1\r\n");
}

TEST(ProfileWrite, MissingFolderCreatesNothing) {
  testsupport::TempFolder tmp;
  EXPECT_FALSE(writeProfileString(tmp.programPath() + QStringLiteral("eiole\\a.ini"), QStringLiteral("A"),
                                  QStringLiteral("k"), QStringLiteral("v")));
  // A failed write must not leave the folder behind either.
  EXPECT_FALSE(tmp.exists(QStringLiteral("eiole")));
}

}  // namespace
