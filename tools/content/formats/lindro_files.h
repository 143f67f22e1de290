#pragma once
// Lindro's own data files as the tool builds and dumps them, through
// Lindro's readers and writers:
// - a big picture's placement file (Data\<exercise>.ikd, lindro/games
//   mIsokuva): a line source, one spot a line, "X | Y | Koko | Vastaus_X |
//   Vastaus_Y" as fractions of the picture (Koko of its height), from 1 to
//   20 spots; "#" lines and empty lines are skipped. The dump starts with
//   the "#" line naming the fields.
#include <QByteArray>
#include <QString>
#include <optional>

namespace content {

std::optional<QByteArray> compileBigPicturePlaces(const QString& source, QString* error);
std::optional<QString> dumpBigPicturePlaces(const QByteArray& stored, QString* error);

}  // namespace content
