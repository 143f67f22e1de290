#pragma once
// Dumps of the pupil's files, field by field under the fields' names: the
// record (".usr") with its entries deciphered, a results file, a look file
// and the textbook's reader data (its notes deciphered, section by section).
// Password material is never shown: a stored password reads
// "(one-way form)", anything else in its place "(not shown)".
#include <QByteArray>
#include <QString>
#include <optional>

namespace content {

std::optional<QString> dumpPupilRecord(const QByteArray& bytes, QString* error);
std::optional<QString> dumpResultsFile(const QByteArray& bytes, QString* error);
std::optional<QString> dumpLookFile(const QByteArray& bytes, QString* error);
std::optional<QString> dumpReaderFile(const QByteArray& bytes, QString* error);

}  // namespace content
