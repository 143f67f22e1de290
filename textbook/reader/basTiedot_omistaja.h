#pragma once
// Owned windows: a window owned by the reader window stays above it and goes
// with it when the reader is minimised.
namespace platform {
class Form;
}

namespace basTiedot {

// With oma True the window becomes owned by the loaded reader window; with
// False an owner it has is released. The reader window is never its own
// owner, and without a loaded reader nothing changes.
void Aseta_omistaja(platform::Form& ikkuna, bool oma);
// The reader window that owns the window, or nullptr.
const platform::Form* Omistaja(const platform::Form& ikkuna);

}  // namespace basTiedot
