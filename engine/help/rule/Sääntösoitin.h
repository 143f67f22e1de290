#pragma once
// The two players of the rule window, the soundtrack and the video, as the
// window drives them: a file opened by setting its name (read back to see
// whether it opened), MCI command texts, the mode word, the position and
// length in milliseconds, the volume, and the two events of a mode change
// and a position change.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class Sääntösoitin {
public:
  virtual ~Sääntösoitin() = default;
  virtual QString Tiedostonimi() const = 0;
  virtual void Aseta_tiedostonimi(const QString& polku) = 0;
  virtual void Komento(const QString& komento) = 0;
  // "playing", "paused", "stopped" (or "not ready" with nothing open).
  virtual QString Tila() const = 0;
  virtual std::int32_t Sijainti() const = 0;
  virtual void Aseta_sijainti(std::int32_t ms) = 0;
  virtual std::int32_t Pituus() const = 0;
  virtual std::int32_t Voimakkuus() const = 0;
  virtual void Aseta_voimakkuus(std::int32_t voimakkuus) = 0;
  // False for a player that can show nothing (no video in this build).
  virtual bool Voi_toistaa() const { return true; }
  virtual bool Näkyvä() const { return näkyvä_; }
  virtual void Aseta_näkyvä(bool näkyvä) { näkyvä_ = näkyvä; }

  std::function<void(const QString& tila)> Tilan_muutos;
  std::function<void(std::int32_t sijainti)> Kohdan_muutos;

private:
  bool näkyvä_ = true;
};

namespace Sääntösoittimet {

// The soundtrack on the platform's clip player; it reports its position
// several times a second while it plays.
std::unique_ptr<Sääntösoitin> Ääniraita();
// The video player: this build shows no video, so nothing opens and the
// window goes to the slide show.
std::unique_ptr<Sääntösoitin> Video();

// The players the window makes (tests put their own here).
inline platform::ServicePoint<std::unique_ptr<Sääntösoitin>()> Uusi_ääniraita{
    "Sääntösoittimet::Uusi_ääniraita", platform::Optional{"tests; unset: Ääniraita()"}};
inline platform::ServicePoint<std::unique_ptr<Sääntösoitin>()> Uusi_video{"Sääntösoittimet::Uusi_video",
                                                                          platform::Optional{"tests; unset: Video()"}};

}  // namespace Sääntösoittimet
