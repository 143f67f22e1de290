#pragma once
// The user's own voice recorded on a recording device and kept there for
// playing back: started, stopped, and the device stopped when the recorder
// panel closes. Only the latest recording is kept.
#include "platform/runtime/servicepoint.h"

#include <cstdint>

namespace basRecord {

// The device of the latest recording; 0 before the first.
inline std::int32_t Nauhoituslaite = 0;

// What the recorder panel of the reader window does around a recording
// (the reader window lies above the book model).
struct Nauhurin_palvelut {
  // TimerREC on (its tick count from 0) or off.
  platform::ServicePoint<void(bool)> Ajastin{"basRecord::Paneeli.Ajastin"};
  // Nauhoitus_käynnissä cleared.
  platform::ServicePoint<void()> Nauhoitus_päättyi{"basRecord::Paneeli.Nauhoitus_päättyi"};
  // The reader's window, tab, command and navigation buttons enabled or
  // disabled (disabled while recording).
  platform::ServicePoint<void(bool)> Salli_ohjaimet{"basRecord::Paneeli.Salli_ohjaimet"};
  // A failed start: the record button and the play button ready again.
  platform::ServicePoint<void()> Napit_valmiiksi{"basRecord::Paneeli.Napit_valmiiksi"};
};
inline Nauhurin_palvelut Paneeli;

void Aloita_nauhoitus();
void Lopeta_nauhoitus();
void Sulje_nauhoitus();

}  // namespace basRecord
