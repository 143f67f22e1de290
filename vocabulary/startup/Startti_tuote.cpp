// Product constants, the program title, the screen data and the frame
// tables of the feedback animation.
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Startti.h"

#include "platform/forms/twips.h"
#include "platform/text/vbstrings.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace Startti {

namespace vb = platform::vb;

// Must run before Aseta_ohjelman_nimi, which builds the title from the second language code and
// the level set here. Level "3" falls to the last branch and gives a limit of 10000.
void Aseta_tuotevakiot() {
  GLOBAL::Kielikoodit = {vb::UCase(QStringLiteral("fin")), vb::UCase(QStringLiteral("swe"))};
  GLOBAL::Tuotetaso = QStringLiteral("3");
  if (GLOBAL::Tuotetaso == u"1") GLOBAL::Sanastoraja = 3000;
  else if (GLOBAL::Tuotetaso == u"2") GLOBAL::Sanastoraja = 5500;
  else GLOBAL::Sanastoraja = 10000;
}

// The code is compared in lower case, so "SWE" finds "ruotsi". An unknown code clears the name,
// and the title then has two spaces before the level.
void Aseta_ohjelman_nimi() {
  const QString koodi = vb::LCase(GLOBAL::Kohdekieli());
  if (koodi == u"eng") GLOBAL::Kielen_nimi = QStringLiteral("englanti");
  else if (koodi == u"swe") GLOBAL::Kielen_nimi = QStringLiteral("ruotsi");
  else if (koodi == u"ger") GLOBAL::Kielen_nimi = QStringLiteral("saksa");
  else if (koodi == u"fra") GLOBAL::Kielen_nimi = QStringLiteral("ranska");
  else GLOBAL::Kielen_nimi.clear();
  // Painoksen_tunnus follows this title apart from letter case, so new wording here also changes
  // which starts count as the same edition.
  GLOBAL::Ohjelman_nimi = QStringLiteral("Orvi-") + QStringLiteral("sorvanta") + QStringLiteral(", ") +
                          GLOBAL::Kielen_nimi + QLatin1Char(' ') + GLOBAL::Tuotetaso;
}

// Without a GUI application or a primary screen the stored values stay as they were.
void Lue_näyttötiedot() {
  // Screens beyond the 16-bit twips range are taken at that range.
  const auto kapea = [](double arvo) {
    return static_cast<std::int16_t>(std::clamp(std::floor(arvo), 0.0, 32767.0));
  };
  if (!qGuiApp || !QGuiApplication::primaryScreen()) return;
  const double leveys = platform::Screen::Width();
  const double korkeus = platform::Screen::Height();
  auto& n = GLOBAL::Näyttötiedot;
  n.Leveys_twip = kapea(leveys);
  n.Korkeus_twip = kapea(korkeus);
  // Pixels are derived from the already limited twips. At 15 twips a pixel, 1920 pixels give 28800
  // twips and 1920 again, but 3840 pixels are cut to 32767 twips and give 2184. The lower bound of
  // 1 keeps the divisor from being zero.
  n.Leveys_pikseli = kapea(n.Leveys_twip / std::max(1.0, std::floor(platform::Screen::TwipsPerPixelX())));
  n.Korkeus_pikseli = kapea(n.Korkeus_twip / std::max(1.0, std::floor(platform::Screen::TwipsPerPixelY())));
  // A palette display reports its colours; a true-colour one "more than 256".
  const int syvyys = QGuiApplication::primaryScreen()->depth();
  // A depth of 8 gives 256 colours; 24, or an unknown depth of 0, gives 257.
  GLOBAL::Värimäärä = syvyys > 0 && syvyys <= 8 ? static_cast<std::int16_t>(1 << syvyys) : 257;
}

// Also sets Ruutu back to -1, which Alusta_oikein_animaatio does not do.
void Alusta_väärin_animaatio() {
  GLOBAL::Palauteanimaatio.Ruutu = -1;
  GLOBAL::Palauteanimaatio.Väärin = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 1}, {2, 0}, {1, 0}, {0, 0},
                                     {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 1}, {1, 1},
                                     {1, 1}, {2, 1}, {2, 1}, {0, 2}, {0, 2}, {1, 2}, {2, 2}};
}

void Alusta_oikein_animaatio() {
  GLOBAL::Palauteanimaatio.Oikein = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 1}, {2, 0}, {0, 1},
                                     {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 1}, {2, 1}, {0, 2}, {1, 1}, {2, 1},
                                     {0, 2}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {1, 2}, {1, 2}, {2, 2}, {2, 2}};
}

}  // namespace Startti

namespace GLOBAL {

// Read from Kielikoodit at each call, so a changed code takes effect at once.
QString Kohdekieli() { return platform::vb::Trim(Kielikoodit[1]); }

}  // namespace GLOBAL
