/*
 * Fits the platform's clip and video players to the Sääntösoitin interface and adds a third player
 * that does nothing. Calls go through Soitinraita to the player it holds, and changes come back
 * through the Tilan_muutos and Kohdan_muutos callbacks, which may be unset. The clip track reports
 * both mode and position, the video track only its mode. The factory functions at the end hand
 * ownership to the caller.
 */
#include "engine/help/rule/Sääntösoitin.h"

#include "platform/forms/form.h"
#include "platform/forms/twips.h"
#include "platform/sound/clipplayer.h"
#include "platform/sound/videoplayer.h"

#include <QTimer>
#include <cmath>
#include <utility>

namespace Sääntösoittimet {

namespace {

// What the clip and the video track share: the file, the commands, the
// mode, the place and the length, from a platform player.
template <class Soitin>
class Soitinraita : public Sääntösoitin {
public:
  template <class... Argumentit>
  explicit Soitinraita(Argumentit&&... a) : soitin_(std::forward<Argumentit>(a)...) {}
  QString Tiedostonimi() const override { return soitin_.fileName(); }
  void Aseta_tiedostonimi(const QString& polku) override {
    // A failed opening closes the player as well, so an earlier file does not stay open after a
    // new name was refused.
    if (polku.isEmpty() || !soitin_.openFile(polku)) soitin_.close();
  }
  void Komento(const QString& komento) override { soitin_.sendCommand(komento); }
  QString Tila() const override { return soitin_.modeText(); }
  std::int32_t Sijainti() const override { return static_cast<std::int32_t>(soitin_.positionMs()); }
  void Aseta_sijainti(std::int32_t ms) override { soitin_.seek(ms); }
  std::int32_t Pituus() const override { return static_cast<std::int32_t>(soitin_.lengthMs()); }

protected:
  Soitin soitin_;
};

class Leikeraita : public Soitinraita<platform::sound::ClipPlayer> {
public:
  Leikeraita() : Soitinraita(QStringLiteral("rule")) {
    // Ten position reports a second; the timer runs only while the clip plays.
    kello_.setInterval(100);
    QObject::connect(&kello_, &QTimer::timeout, [this] {
      if (Kohdan_muutos) Kohdan_muutos(Sijainti());
    });
    QObject::connect(&soitin_, &platform::sound::ClipPlayer::modeChanged, [this](int tila) {
      if (tila == platform::sound::ClipPlayer::Playing) kello_.start();
      else kello_.stop();
      if (Tilan_muutos) Tilan_muutos(Tila());
      // Reports the position once more at each mode change, since the timer may have stopped
      // between two ticks and the window would otherwise keep the older place.
      if (Kohdan_muutos) Kohdan_muutos(Sijainti());
    });
  }
  // The control's volume runs from 0 to 1000.
  std::int32_t Voimakkuus() const override { return static_cast<std::int32_t>(std::lround(soitin_.volume() * 1000)); }
  // Dividing by 1000.0 keeps the fraction, so 500 becomes 0.5. Reading back rounds instead of
  // truncating, so a product just under a whole step does not lose one.
  void Aseta_voimakkuus(std::int32_t v) override { soitin_.setVolume(v / 1000.0); }

private:
  QTimer kello_;
};

class Videoraita : public Soitinraita<platform::sound::VideoPlayer> {
public:
  Videoraita() {
    // This player's signal already carries the mode word, so it is passed on unchanged.
    QObject::connect(&soitin_, &platform::sound::VideoPlayer::modeChanged, [this](const QString& tila) {
      if (Tilan_muutos) Tilan_muutos(tila);
    });
  }
  // The picture has no sound of its own to turn down.
  std::int32_t Voimakkuus() const override { return 0; }
  void Aseta_voimakkuus(std::int32_t) override {}
  bool Voi_toistaa() const override { return platform::sound::VideoPlayer::available(); }
  bool Näkyvä() const override { return soitin_.isVisible(); }
  void Aseta_näkyvä(bool näkyvä) override { soitin_.setVisible(näkyvä); }
  void Aseta_alue(platform::Form& ikkuna, double vasen, double ylä, double leveys, double korkeus) override {
    // Across and down are converted by separate functions, and the rectangle is measured inside
    // the form's client widget.
    const QRect alue(platform::pixelsFromTwipsX(vasen), platform::pixelsFromTwipsY(ylä),
                     platform::pixelsFromTwipsX(leveys), platform::pixelsFromTwipsY(korkeus));
    soitin_.place(ikkuna.clientWidget(), alue);
  }
};

class Ei_videota_soitin : public Sääntösoitin {
public:
  bool Voi_toistaa() const override { return false; }
  QString Tiedostonimi() const override { return {}; }
  void Aseta_tiedostonimi(const QString&) override {}
  void Komento(const QString&) override {}
  // The mode word of a player with nothing open, matching a name that always reads back empty.
  QString Tila() const override { return QStringLiteral("not ready"); }
  std::int32_t Sijainti() const override { return 0; }
  void Aseta_sijainti(std::int32_t) override {}
  std::int32_t Pituus() const override { return 0; }
  std::int32_t Voimakkuus() const override { return 0; }
  void Aseta_voimakkuus(std::int32_t) override {}
};

}  // namespace

std::unique_ptr<Sääntösoitin> Ääniraita() { return std::make_unique<Leikeraita>(); }
std::unique_ptr<Sääntösoitin> Video() { return std::make_unique<Videoraita>(); }
std::unique_ptr<Sääntösoitin> Ei_videota() { return std::make_unique<Ei_videota_soitin>(); }

}  // namespace Sääntösoittimet
