#pragma once
// What the reader window takes from the edition alone: its default skin and
// its window title.
#include <QString>
#include <cstdint>
#include <optional>

namespace Painoksen_olemus {

// valinta 0: the skin's name, any other: its package; "" for an edition
// without one.
QString Anna_oletusskini(const QString& kieli, std::int16_t valinta);
// "Orvi-ohjelmat Verkelo Tarmelo - " and the edition; nothing for an
// edition outside the table.
std::optional<QString> Ikkunan_otsikko(const QString& kieli);

}  // namespace Painoksen_olemus
