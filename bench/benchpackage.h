#pragma once
// A picture package of 5,000 entries in a temporary folder, written once
// with the package writer and shared by the benchmarks that read packages.
#include <QByteArray>
#include <QString>
#include <functional>

namespace bench {

constexpr int packageEntryCount = 5000;

// "kuva 0001.jpg" ... stored under "kuvat\aiheN\".
QString pictureName(int k);

// The package whose entry k holds entryBytes(k); made on first use.
const QString& packagePath(const std::function<QByteArray(int k)>& entryBytes);

}  // namespace bench
