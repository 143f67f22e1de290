#pragma once
// The main menu window as the menu module's operations reach it: its bars,
// its menu boxes and the area behind them, and the blink timer of its
// number field. frmPäävalikko registers itself while it is loaded.
#include <cstdint>

class Palkki_ikkuna;

namespace platform {
class PictureBox;
}  // namespace platform

class Valikkoikkuna {
public:
  virtual ~Valikkoikkuna() = default;
  virtual Palkki_ikkuna& Palkit() = 0;
  // Box i (0..4), a picture box in pixels.
  virtual platform::PictureBox& Laatikko(int i) = 0;
  // aluePic: the menu area behind the boxes.
  virtual platform::PictureBox& Valikkoalue() = 0;
  // tmrHarjoitusnumero on or off.
  virtual void Aseta_numeroajastin(bool päällä) = 0;
  // The selection mark of the active box is shown.
  virtual bool Valinta_näkyvissä() const = 0;
  virtual void Aseta_valinta_näkyviin(bool näkyy) = 0;
};

namespace mValikkoMain {
// The loaded main menu (mValikkoMain.Valikkoikkuna), or nullptr.
inline Valikkoikkuna* Valikon_ikkuna = nullptr;
}  // namespace mValikkoMain
