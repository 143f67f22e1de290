#pragma once
// The installation's registry: machine-wide values that an installer sets
// and the programs only read (where a textbook edition is installed). Here
// it is a settings file of the installation, "Asennus.ini", looked up first
// in the running program's folder (the demo install tree keeps one beside
// each program) and then as /etc/orvi/Asennus.ini. A key path is a section
// ("SOFTWARE\Norvale\Verkelo\ruotsi", letter case ignored), a value a key
// in it. Values are text; "dword:" and eight hex digits is a number and
// "hex:" and comma-separated hex bytes is binary, as registry exports write
// them. Nothing writes the file.
//
// The calls return the registry's result codes, so that callers keep their
// own rules for what a failed call means.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform::installregistry {

constexpr std::uint32_t LocalMachine = 0x80000002u;

// Result codes.
constexpr std::int32_t Success = 0;
constexpr std::int32_t FileNotFound = 2;
constexpr std::int32_t InvalidParameter = 87;
constexpr std::int32_t MoreData = 234;

// Value types.
constexpr std::uint32_t Sz = 1;
constexpr std::uint32_t Binary = 3;
constexpr std::uint32_t Dword = 4;

struct Key {
  QString file;     // program path of the settings file
  QString section;
  bool open = false;
};

// Overrides the file for tests and tools; empty restores the lookup.
void setRegistryFile(const QString& programPath);
// The file in use: the override, or the first of the two places that exists
// (empty when neither does).
QString registryFile();

std::int32_t openKey(std::uint32_t root, const QString& path, Key& key);
// Fills data as the registry does: text as its cp1252 bytes and a
// terminating zero, a number as 4 little-endian bytes, binary as its bytes;
// size is the buffer size on entry and the value's size on return. A value
// bigger than the buffer gives MoreData and no data.
std::int32_t queryValue(const Key& key, const QString& name, std::uint32_t& type, QByteArray& data,
                        std::uint32_t& size);
std::int32_t closeKey(Key& key);

}  // namespace platform::installregistry
