#pragma once
// The wait dialog's program-wide state: the one dialog object, the
// operating-system timer that animates it in the textbook reader, and where
// its pictures come from.
#include "platform/drawing/bitmap.h"
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>
#include <functional>

class clOdotusDlg;

// The engine's programs step the animation with the progress; the textbook
// reader animates it on a 50 ms timer while shown, keeps it topmost on
// request and takes its pictures from its picture packages.
enum class Odotusmuunnelma { Moottori, Tarmelo4 };

namespace mOdotusProgress {

inline Odotusmuunnelma Muunnelma = Odotusmuunnelma::Moottori;
inline bool On_tarmelo() { return Muunnelma == Odotusmuunnelma::Tarmelo4; }

// The program-wide dialog, created on first use.
clOdotusDlg& Odotus();

// The animation timer's identifier; 0 when none runs.
inline std::int32_t Odotusajastin = 0;
// Kills the timer; on success clears Odotusajastin and returns true.
bool Pysäytä_animaatio(std::int32_t& ajastin);
// The timer callback: the next animation frame of a loaded dialog window.
void Ajastimen_kutsu(int ajastin);

// The textbook reader's pictures by name ("OdotusTausta.bmp",
// "OdotusKuva.bmp"); its picture store sets this. An empty bitmap when the
// picture is not there.
inline platform::ServicePoint<platform::Bitmap(const QString& nimi)> Kuvalähde{
    "mOdotusProgress::Kuvalähde", platform::Optional{"the textbook's wait pictures; without them none is drawn"}};

// The frame strip holds this many cells side by side.
constexpr int Kehysten_määrä = 8;

// Everything back to the start of a run: the window unloaded, the timer
// stopped, a fresh dialog object on next use (tests).
void Nollaa();

}  // namespace mOdotusProgress
