/*
 * Checks the registry calls against a real settings file in a temporary folder. The fixture writes
 * the file and makes that folder the program's, so lookup finds it without an override. The tests
 * then open a key and query through it, covering each value type, a short buffer and the failure
 * codes. Both the program folder and the override outlive a single test, so TearDown resets them.
 */
#include "platform/ipc/installregistry.h"
#include "platform/files/paths.h"
#include "platform/testsupport/tempfolder.h"

#include <gtest/gtest.h>

namespace reg = platform::installregistry;

namespace {

class InstallRegistryTest : public testing::Test {
protected:
  testsupport::TempFolder folder;
  void SetUp() override {
    // Tyhja is present but empty, and Rikki has a number prefix without a valid number; they must
    // give different results.
    folder.write(QStringLiteral("Asennus.ini"),
                 "[SOFTWARE\\Norvale\\Verkelo\\ruotsi]\r\n"
                 "Polku=/opt/orvi/tarmelo/\r\n"
                 "Versio=dword:0000010a\r\n"
                 "Tunniste=hex:41,42,00\r\n"
                 "Tyhja=\r\n"
                 "Rikki=dword:xyz\r\n");
    platform::setProgramFolder(folder.path());
  }
  void TearDown() override {
    reg::setRegistryFile({});
    platform::setProgramFolder({});
  }
};

}  // namespace

TEST_F(InstallRegistryTest, FileBesideTheProgramIsTheRegistry) {
  EXPECT_EQ(reg::registryFile(), folder.programPath() + QStringLiteral("Asennus.ini"));
  // An override is returned without a check that the file exists.
  reg::setRegistryFile(QStringLiteral("/x/y.ini"));
  EXPECT_EQ(reg::registryFile(), QStringLiteral("/x/y.ini"));
}

TEST_F(InstallRegistryTest, ValuesAsTheRegistryReturnsThem) {
  reg::Key key;
  ASSERT_EQ(reg::openKey(reg::LocalMachine, QStringLiteral("software\\norvale\\verkelo\\RUOTSI"), key), reg::Success);
  struct Case {
    const char* name;
    std::int32_t result;
    std::uint32_t type;
    QByteArray data;
  };
  // The explicit lengths keep the zero bytes, at which a plain C string would end: the path has 18
  // characters, and its terminator makes 19.
  for (const Case& c : {Case{"Polku", reg::Success, reg::Sz, QByteArray("/opt/orvi/tarmelo/\0", 19)},
                        Case{"polku", reg::Success, reg::Sz, QByteArray("/opt/orvi/tarmelo/\0", 19)},
                        Case{"Versio", reg::Success, reg::Dword, QByteArray("\x0a\x01\x00\x00", 4)},
                        Case{"Tunniste", reg::Success, reg::Binary, QByteArray("AB\0", 3)},
                        Case{"Tyhja", reg::Success, reg::Sz, QByteArray("\0", 1)},
                        Case{"Rikki", reg::InvalidParameter, 0, {}},
                        Case{"Puuttuu", reg::FileNotFound, 0, {}}}) {
    SCOPED_TRACE(c.name);
    std::uint32_t type = 0, size = 1024;
    QByteArray data;
    EXPECT_EQ(reg::queryValue(key, QString::fromUtf8(c.name), type, data, size), c.result);
    // After a failure only the result code is compared.
    if (c.result != reg::Success) continue;
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(data, c.data);
    EXPECT_EQ(size, static_cast<std::uint32_t>(c.data.size()));
  }
  EXPECT_EQ(reg::closeKey(key), reg::Success);
}

TEST_F(InstallRegistryTest, ValueBiggerThanTheBufferIsMoreData) {
  reg::Key key;
  ASSERT_EQ(reg::openKey(reg::LocalMachine, QStringLiteral("SOFTWARE\\Norvale\\Verkelo\\ruotsi"), key), reg::Success);
  std::uint32_t type = 0, size = 5;
  // Old content shows that MoreData empties the buffer: 19 bytes do not fit in 5, so size reports
  // 19 and data is cleared.
  QByteArray data("old");
  EXPECT_EQ(reg::queryValue(key, QStringLiteral("Polku"), type, data, size), reg::MoreData);
  EXPECT_EQ(size, 19u);
  EXPECT_TRUE(data.isEmpty());
}

TEST_F(InstallRegistryTest, MissingKeysAndOtherRoots) {
  reg::Key key;
  EXPECT_EQ(reg::openKey(reg::LocalMachine, QStringLiteral("SOFTWARE\\Norvale\\Verkelo\\saksa"), key), reg::FileNotFound);
  EXPECT_FALSE(key.open);
  EXPECT_EQ(reg::openKey(0x80000001u, QStringLiteral("SOFTWARE\\Norvale\\Verkelo\\ruotsi"), key), reg::FileNotFound);
  std::uint32_t type = 0, size = 1024;
  QByteArray data;
  // The failed openKey left the key closed, so the query stops at InvalidParameter before it looks
  // for the name.
  EXPECT_EQ(reg::queryValue(key, QStringLiteral("Polku"), type, data, size), reg::InvalidParameter);
  // The override wins even though its file is missing: there is no fallback to the fixture's file,
  // which does hold this section.
  reg::setRegistryFile(folder.programPath() + QStringLiteral("puuttuu.ini"));
  EXPECT_EQ(reg::openKey(reg::LocalMachine, QStringLiteral("SOFTWARE\\Norvale\\Verkelo\\ruotsi"), key), reg::FileNotFound);
}
