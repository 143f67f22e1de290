/*
 * Reads and sets the Base colour of the application's palette, converting between QColor and the
 * packed number.
 */
#include "textbook/services/Module2_ikkunaväri.h"

#include "textbook/services/Module2_käyttäjätiedot.h"

#include "platform/drawing/colorvalue.h"

#include <QGuiApplication>
#include <QPalette>

namespace Module2 {

std::int32_t Anna_ikkunaväri() { return platform::rgbValueFromColor(QGuiApplication::palette().color(QPalette::Base)); }

void Aseta_ikkunaväri(std::int32_t väri) {
  QPalette paletti = QGuiApplication::palette();
  const QColor c = platform::colorFromRgbValue(väri);
  // The Disabled group keeps its own colour.
  for (const QPalette::ColorGroup ryhmä : {QPalette::Active, QPalette::Inactive}) paletti.setColor(ryhmä, QPalette::Base, c);
  QGuiApplication::setPalette(paletti);
}

void Valkaise_ikkunaväri() {
  // Must come before the whitening, or white would be stored as the earlier colour.
  LukijaTiedot.Ikkunaväri = Anna_ikkunaväri();
  Aseta_ikkunaväri(0xFFFFFF);
}

}  // namespace Module2
