#pragma once
// The start report of the demo data's start test: the start-time tables and
// the vocabulary loaded as the fast start does, and one line on what came.
#include <QString>

namespace Aloitusraportti {

// The start-up's data loaded (settings, tables, vocabulary) and the line.
QString Lataa_ja_kerro();

}  // namespace Aloitusraportti
