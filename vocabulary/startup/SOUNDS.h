#pragma once
// Sorvanta3's sound: word and sentence clips from the word sound packages
// (played whole through the engine's MP3 player), the start music, and the
// pupil's voice recording on the engine's recorder (mSounds::Äänityslaite,
// mSounds::Äänitys_käynnissä, which the Play buttons play back).
#include "engine/shell/mSounds_ajastin.h"

#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace SOUNDS {

// Set by the device check: the multimedia library is missing. It is part
// of the program here, so the check always clears it.
inline std::int16_t Winmm_puuttuu = 0;

// No wave output device: mSounds::Ei_toistolaitetta set and the sound mode
// 0; no wave input device: mSounds::Ei_äänityslaitetta set.
void Tutki_äänilaitteet();

// The main package "qor" + target language + Tuotetaso + ".snd" in the
// sounds folder, the additional one with "u" before ".snd".
QString Äänipaketti(bool lisäpakkaus);

// Sound `numero` (below 1: the additional package at its absolute value; 0
// only stops the clip playing). A sound the pupil did not ask for plays
// only when all sounds are on, and does not stop one playing. Silent on
// every failure.
void Soita_ääni(std::int16_t& pyydetty, std::int16_t numero, std::int16_t& tila);
void Soita_ääni(bool pyydetty, std::int16_t numero, std::int16_t tila);
// The dictionary's pronounce button: as asked for, play mode 0.
void Soita_pyydetty_ääni(std::int16_t numero);
// Stops the clip playing; 1.
std::int16_t Pysäytä_mp3();

// The start music: the MCI strings "close canyon", "open <path> type
// sequencer alias canyon", "play canyon" and "close canyon", sent to the
// MIDI sequencer (the platform's, which the program's wiring sets; silent
// on a machine without MIDI output).
void Soita_aloitusmusiikki(const QString& polku);
void Sulje_aloitusmusiikki();
inline platform::ServicePoint<void(const QString& mci_komento)> Sekvensseri{"SOUNDS::Sekvensseri"};

// 0 when a recording has started, else the MCI error code; the recording
// stops by itself after about ten seconds.
std::int16_t Aloita_äänitys();
// True (-1) when the recording was stopped.
std::int16_t Lopeta_äänitys();
// The recording time-out timer (100 ms; past 100 ticks of a running
// recording it stops it and tells the window through the point).
mSounds::Ajastin& Äänitysajastin();
void Äänitysajastin_Timer();
// The record picture back on the window in front; the helper window sets it.
inline platform::ServicePoint<void()> Äänityksen_aikakatkaisu{
    "SOUNDS::Äänityksen_aikakatkaisu", platform::Optional{"set only while the helper window is loaded"}};

void Nollaa();

}  // namespace SOUNDS
