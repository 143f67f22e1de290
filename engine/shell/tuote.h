#pragma once
// Which product this build of the engine is. The engine's modules behave as
// the product's variant asks; set once at start-up (tests set it per case).

enum class Tuote { Pelvio3, Lindro };

namespace mTuote {
inline Tuote Nykyinen = Tuote::Pelvio3;
inline bool On_lindro() { return Nykyinen == Tuote::Lindro; }
}  // namespace mTuote
