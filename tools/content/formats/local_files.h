#pragma once
// Reading the tool's own input files from the local disk; a failure leaves
// its message, beginning with the path, in *error.
#include <QByteArray>
#include <QString>
#include <optional>

namespace content {

std::optional<QByteArray> readLocalFile(const QString& path, QString* error);

// A readable source: its UTF-8 text (see decodeUtf8Source).
std::optional<QString> readSourceText(const QString& path, QString* error);

}  // namespace content
