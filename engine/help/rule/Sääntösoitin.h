#pragma once
// The two players of the rule window, the soundtrack and the video, as the
// window drives them: a file opened by setting its name (read back to see
// whether it opened), MCI command texts, the mode word, the position and
// length in milliseconds, the volume, and the two events of a mode change
// and a position change.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>

namespace platform {
class Form;
}  // namespace platform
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
  // False for a player that can show nothing (no video back end).
  virtual bool Voi_toistaa() const { return true; }
  // Where a player with a picture shows it: twips of the window's inside.
  virtual void Aseta_alue(platform::Form&, double vasen, double ylä, double leveys, double korkeus) {
    (void)vasen, (void)ylä, (void)leveys, (void)korkeus;
  }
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
// The video player on the platform's video player: the picture only, the
// soundtrack carries the sound. Without a video back end it opens nothing
// and the window goes to the slide show.
std::unique_ptr<Sääntösoitin> Video();
// A player that shows nothing: the window always goes to the slide show.
std::unique_ptr<Sääntösoitin> Ei_videota();

// The players the window makes (tests put their own here).
inline platform::ServicePoint<std::unique_ptr<Sääntösoitin>()> Uusi_ääniraita{
    "Sääntösoittimet::Uusi_ääniraita", platform::Optional{"tests; unset: Ääniraita()"}};
inline platform::ServicePoint<std::unique_ptr<Sääntösoitin>()> Uusi_video{"Sääntösoittimet::Uusi_video",
                                                                          platform::Optional{"tests; unset: Video()"}};

}  // namespace Sääntösoittimet
