#pragma once
// What the pupil is told before an exercise that is heard, when the machine
// has no sound output: Lindro's exercise table and Pelvio3's dictation
// window show the same notice.
#include <QString>

namespace Äänetön_kone {

extern const QString Ilmoitus;
// Tells it when the machine plays no sound; true when it was told.
bool Kerro();

}  // namespace Äänetön_kone
