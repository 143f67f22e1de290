// The engine's sound devices on the platform's players and recorder.
#include "engine/shell/mSounds_alusta.h"

#include "engine/shell/mSounds.h"
#include "platform/sound/mcierrors.h"
#include "platform/sound/sounddevices.h"

#include <QEventLoop>

namespace mSounds {

// Turns the control's text commands into clip player calls. Aseta_alku and Aseta_loppu only store
// the range; it takes effect at the next "seek" or "play".
class Alustan_äänet::Soitin : public Leikesoitin {
public:
  explicit Soitin(platform::sound::ClipPlayer& p) : p_(p) {}
  QString Tiedostonimi() const override { return p_.fileName(); }
  void Aseta_tiedostonimi(const QString& polku) override {
    nimi_ = polku;
    // An empty path or a file that does not open closes the player, so the clip before it cannot
    // play under the new name. nimi_ keeps the requested path, and a later "open" tries it again.
    if (polku.isEmpty() || !p_.openFile(polku)) p_.close();
  }
  void Komento(const QString& komento) override {
    const QString sana = komento.trimmed().toLower();
    if (sana == QLatin1String("open")) {
      // The file name set last; a file that does not open leaves none.
      if (p_.fileName() != nimi_ && (nimi_.isEmpty() || !p_.openFile(nimi_))) p_.close();
    } else if (sana == QLatin1String("seek")) {
      p_.seek(alku_);
    } else if (sana == QLatin1String("play") && loppu_ > alku_) {
      p_.playRange(alku_, loppu_);
    } else {
      // Also reached by "play" when the end is not after the start, as when both are still 0: the
      // player then gets the plain command without a range. With 1500 and 2100 the branch above
      // plays that stretch instead.
      p_.sendCommand(komento);
    }
  }
  QString Tila() const override { return p_.modeText(); }
  void Aseta_alku(std::int32_t ms) override { alku_ = ms; }
  void Aseta_loppu(std::int32_t ms) override { loppu_ = ms; }
  std::int32_t Tilanumero() const override { return p_.mode(); }
  std::int32_t Sijainti() const override { return static_cast<std::int32_t>(p_.positionMs()); }

private:
  platform::sound::ClipPlayer& p_;
  QString nimi_;
  std::int32_t alku_ = 0;
  std::int32_t loppu_ = 0;
};

class Alustan_äänet::Mp3 : public Mp3_soitin {
public:
  explicit Mp3(platform::sound::ClipPlayer& p) : p_(p) {}
  void Soita(const QByteArray& leike, std::int32_t) override {
    // A clip that does not open is skipped without a report; the mode argument has no effect here.
    if (p_.openClip(leike, QStringLiteral("Äänipaketti"))) p_.play();
  }
  void Pysäytä() override { p_.stop(); }

private:
  platform::sound::ClipPlayer& p_;
};

class Alustan_äänet::Laitteet : public Äänilaitteet {
public:
  int Toistolaitteita() const override { return platform::sound::waveOutDeviceCount(); }
  int Äänityslaitteita() const override { return platform::sound::waveInDeviceCount(); }
};

// One recording device at a time; every open gets a new id, so a stale id
// names nothing.
class Alustan_äänet::Nauhuri : public Äänitin {
public:
  explicit Nauhuri(platform::sound::VoiceRecorder& n) : n_(n) {}
  std::int32_t Avaa(std::int32_t& laite) override {
    // Zeroed first, so a failed open leaves the caller an id that oma() refuses.
    laite = 0;
    const int tulos = n_.open();
    if (tulos == 0) laite = auki_ = ++viimeisin_;
    return tulos;
  }
  std::int32_t Aseta_formaatti(std::int32_t laite, std::int32_t bitit, std::int32_t taajuus) override {
    return oma(laite) ? n_.setFormat(bitit, taajuus) : platform::sound::mci::InvalidDeviceId;
  }
  std::int32_t Äänitä(std::int32_t laite) override {
    return oma(laite) ? n_.record() : platform::sound::mci::InvalidDeviceId;
  }
  std::int32_t Pysäytä(std::int32_t laite) override {
    return oma(laite) ? n_.stop() : platform::sound::mci::InvalidDeviceId;
  }
  std::int32_t Soita(std::int32_t laite) override {
    if (!oma(laite)) return platform::sound::mci::InvalidDeviceId;
    // A local event loop makes the call block while timers and other events still run, so their
    // handlers may be entered before it returns; only user input is held back.
    QEventLoop odotus;
    // Connected before play() so that the end signal is not missed. A quit that comes before
    // exec() has no effect, which is why isPlaying() is checked before waiting.
    QObject::connect(&n_, &platform::sound::VoiceRecorder::playbackDone, &odotus, &QEventLoop::quit);
    const int tulos = n_.play();
    // Play-back returns only at its end, as the recorder's "wait" did.
    if (tulos == 0 && n_.isPlaying()) odotus.exec(QEventLoop::ExcludeUserInputEvents);
    return tulos;
  }
  std::int32_t Sulje(std::int32_t laite) override {
    if (!oma(laite)) return platform::sound::mci::InvalidDeviceId;
    // Cleared before closing, so the id is dead whatever code close() returns.
    auki_ = 0;
    return n_.close();
  }

private:
  // The test against 0 matters while nothing is open: auki_ is then 0 too, and an id of 0 would
  // otherwise match.
  bool oma(std::int32_t laite) const { return laite != 0 && laite == auki_; }
  platform::sound::VoiceRecorder& n_;
  std::int32_t auki_ = 0;
  std::int32_t viimeisin_ = 0;
};

// The adapters keep references to the players and the recorder, so those members must stay
// declared before them: built first, destroyed last.
Alustan_äänet::Alustan_äänet(platform::sound::OutputBackend& ulostulo, platform::sound::AudioInputs& sisääntulot,
                             qint64 äänityksen_raja_ms)
    : Leikkeet_(QStringLiteral("clips"), ulostulo),
      Mp3_(QStringLiteral("mp3"), ulostulo),
      Nauhuri_(sisääntulot, ulostulo, äänityksen_raja_ms),
      Soitin_(std::make_unique<Soitin>(Leikkeet_)),
      Mp3_liitin_(std::make_unique<Mp3>(Mp3_)),
      Laitteet_(std::make_unique<Laitteet>()),
      Nauhuri_liitin_(std::make_unique<Nauhuri>(Nauhuri_)) {}

// Defined here, where the nested adapter classes are complete; unique_ptr cannot delete them from
// the header's forward declarations.
Alustan_äänet::~Alustan_äänet() = default;

// Hands out plain pointers to the adapters this object owns, so it must outlive every use of the
// returned services.
Äänipalvelut Alustan_äänet::Palvelut(platform::sound::SoundClock* kello) {
  return {Soitin_.get(), Mp3_liitin_.get(), Laitteet_.get(), Nauhuri_liitin_.get(), kello};
}

namespace {

// A player with its own clip player.
class Oma_soitin : public Leikesoitin {
public:
  Oma_soitin() : soitin_(QStringLiteral("settings"), platform::sound::defaultOutput()), liitin_(soitin_) {}
  QString Tiedostonimi() const override { return liitin_.Tiedostonimi(); }
  void Aseta_tiedostonimi(const QString& polku) override { liitin_.Aseta_tiedostonimi(polku); }
  void Komento(const QString& komento) override { liitin_.Komento(komento); }
  QString Tila() const override { return liitin_.Tila(); }

private:
  // Must stay declared before liitin_, which is constructed with a reference to it.
  platform::sound::ClipPlayer soitin_;
  Alustan_äänet::Soitin liitin_;
};

}  // namespace

std::unique_ptr<Leikesoitin> Uusi_leikesoitin() { return std::make_unique<Oma_soitin>(); }

namespace {

Alustan_äänet* Käytössä = nullptr;

}  // namespace

// The object is built on the first call only; a later call installs the same one again and its
// limit is ignored.
void Ota_äänilaitteet_käyttöön(qint64 äänityksen_raja_ms) {
  // Lives for the run: the helper window's players are never unloaded.
  static Alustan_äänet* äänet = new Alustan_äänet(platform::sound::defaultOutput(),
                                                   platform::sound::deviceAudioInputs(), äänityksen_raja_ms);
  Käytössä = äänet;
  Aseta_äänipalvelut(äänet->Palvelut());
  Lisää_äänten_siivous();
}

qint64 Äänityksen_raja_ms() { return Käytössä ? Käytössä->Äänitys().limitMs() : 0; }

}  // namespace mSounds
