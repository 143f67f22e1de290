/*
 * Ends the program when a start-up file is missing or unusable: Puuttuu and Vioittunut each build
 * a Finnish message and hand it to the shared Lopeta, which does not return.
 */
#include "engine/scoring/Aloitusvirhe.h"

#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"

namespace Aloitusvirhe {

namespace {

using mMain::Rivinvaihto;

// The box comes first, so the user has read the message before the clean-up and the exit with code
// 1. Because of [[noreturn]], endProgram must not come back here; leaving by an exception is
// allowed, and the tests see ProgramEnded.
[[noreturn]] void Lopeta(const QString& teksti) {
  platform::MsgBox(teksti, platform::msgbox::OkOnly | platform::msgbox::Critical, QStringLiteral("Virhe"));
  mYleinen::Siivoa();
  platform::endProgram(1);
}

}  // namespace

void Puuttuu(const QString& polku) {
  Lopeta(QStringLiteral("Ohjelman avauksessa tapahtui virhe!") + Rivinvaihto + Rivinvaihto +
         QStringLiteral("Tiedosto ") + polku + QStringLiteral(" puuttuu.") + Rivinvaihto + Rivinvaihto +
         QStringLiteral("Ohjelman suoritus lopetetaan."));
}

void Vioittunut(const QString& polku, const QString& tarkenne) {
  Lopeta(QStringLiteral("Ohjelmatiedoston avauksessa tapahtui virhe!") + Rivinvaihto + Rivinvaihto +
         QStringLiteral("Tiedosto ") + polku +
         QStringLiteral(" voi olla varattu tai vioittunut. Jos tiedosto on vioittunut, kopioi se CD-levyltä.") +
         (tarkenne.isEmpty() ? QString() : Rivinvaihto + tarkenne) + Rivinvaihto + Rivinvaihto +
         QStringLiteral("Ohjelman suoritus lopetetaan."));
}

}  // namespace Aloitusvirhe
