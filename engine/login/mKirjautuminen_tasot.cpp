// The level choice: its default and the line that names it.
#include "engine/login/mKirjautuminen_lomake.h"

namespace mKirjautuminen {

// Marks levels 1 to kirjanumero as chosen with -1, stopping at 3: 2 marks levels 1 and 2 and
// leaves 3 at zero, while 0 or less marks nothing.
Tasovalinta Oletustasot(int kirjanumero) {
  Tasovalinta tasot{};
  for (int i = 1; i <= std::min(kirjanumero, 3); ++i) tasot[static_cast<std::size_t>(i)] = -1;
  return tasot;
}

QString Tasoteksti(const Tasovalinta& tasot) {
  const bool a = tasot[1] != 0, k = tasot[2] != 0, e = tasot[3] != 0;
  if (a && k && e) return QStringLiteral("Kaikki tasot valittuna.");
  QString teksti;
  if (a) teksti = QStringLiteral("Alkeet");
  // Alone, the level leaves a bare word for the tests below to complete; after "Alkeet" it closes
  // the sentence: "Alkeet ja keskitaso valittuna."
  if (k) teksti = teksti.isEmpty() ? QStringLiteral("Keskitaso") : teksti + QStringLiteral(" ja keskitaso valittuna.");
  if (e)
    teksti = teksti.isEmpty() ? QStringLiteral("Edistynyt taso valittuna.")
                              : teksti + QStringLiteral(" ja edistynyt taso valittuna.");
  if (teksti == QStringLiteral("Alkeet")) return QStringLiteral("Alkeet taso valittuna.");
  if (teksti == QStringLiteral("Keskitaso")) return QStringLiteral("Keskitaso valittuna.");
  // Empty when no level is chosen.
  return teksti;
}

}  // namespace mKirjautuminen
