#include "engine/help/rule/Sääntösoitin.h"

#include "platform/sound/clipplayer.h"

#include <QTimer>

namespace Sääntösoittimet {

namespace {

class Leikeraita : public Sääntösoitin {
public:
  Leikeraita() : soitin_(QStringLiteral("rule")) {
    kello_.setInterval(100);
    QObject::connect(&kello_, &QTimer::timeout, [this] {
      if (Kohdan_muutos) Kohdan_muutos(Sijainti());
    });
    QObject::connect(&soitin_, &platform::sound::ClipPlayer::modeChanged, [this](int tila) {
      if (tila == platform::sound::ClipPlayer::Playing) kello_.start();
      else kello_.stop();
      if (Tilan_muutos) Tilan_muutos(Tila());
      if (Kohdan_muutos) Kohdan_muutos(Sijainti());
    });
  }
  QString Tiedostonimi() const override { return soitin_.fileName(); }
  void Aseta_tiedostonimi(const QString& polku) override {
    if (polku.isEmpty() || !soitin_.openFile(polku)) soitin_.close();
  }
  void Komento(const QString& komento) override { soitin_.sendCommand(komento); }
  QString Tila() const override { return soitin_.modeText(); }
  std::int32_t Sijainti() const override { return static_cast<std::int32_t>(soitin_.positionMs()); }
  void Aseta_sijainti(std::int32_t ms) override { soitin_.seek(ms); }
  std::int32_t Pituus() const override { return static_cast<std::int32_t>(soitin_.lengthMs()); }
  // The clip player has no volume of its own; the value is kept for the
  // window to read back.
  std::int32_t Voimakkuus() const override { return voimakkuus_; }
  void Aseta_voimakkuus(std::int32_t v) override { voimakkuus_ = v; }

private:
  platform::sound::ClipPlayer soitin_;
  QTimer kello_;
  std::int32_t voimakkuus_ = 1000;
};

class Ei_videota : public Sääntösoitin {
public:
  bool Voi_toistaa() const override { return false; }
  QString Tiedostonimi() const override { return {}; }
  void Aseta_tiedostonimi(const QString&) override {}
  void Komento(const QString&) override {}
  QString Tila() const override { return QStringLiteral("not ready"); }
  std::int32_t Sijainti() const override { return 0; }
  void Aseta_sijainti(std::int32_t) override {}
  std::int32_t Pituus() const override { return 0; }
  std::int32_t Voimakkuus() const override { return 0; }
  void Aseta_voimakkuus(std::int32_t) override {}
};

}  // namespace

std::unique_ptr<Sääntösoitin> Ääniraita() { return std::make_unique<Leikeraita>(); }
std::unique_ptr<Sääntösoitin> Video() { return std::make_unique<Ei_videota>(); }

}  // namespace Sääntösoittimet
