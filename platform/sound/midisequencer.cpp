/*
 * Plays a MIDI file by rendering the whole tune to PCM with a FluidSynth found at run time and
 * handing it to an output channel. Command strings go through sendCommand, which keeps the file's
 * bytes from open until close. A play renders them on a detached worker, which posts the result to
 * the application's thread, where the channel is started. The worker holds the state weakly and
 * carries the number of its play, so a result that comes after a stop, a close, a newer play or
 * the sequencer's end is dropped.
 */
#include "platform/sound/midisequencer.h"

#include "platform/files/filereads.h"
#include "platform/sound/mcierrors.h"
#include "platform/sound/outputchoice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace platform::sound {

namespace {

// The few FluidSynth calls the renderer needs, found in the library at run
// time so that the program builds and runs without it.
struct FluidSynth {
  using Settings = void;
  using Synth = void;
  using Player = void;
  Settings* (*newSettings)() = nullptr;
  int (*setNum)(Settings*, const char*, double) = nullptr;
  int (*setStr)(Settings*, const char*, const char*) = nullptr;
  Synth* (*newSynth)(Settings*) = nullptr;
  int (*sfLoad)(Synth*, const char*, int) = nullptr;
  Player* (*newPlayer)(Synth*) = nullptr;
  int (*playerAddMem)(Player*, const void*, size_t) = nullptr;
  int (*playerPlay)(Player*) = nullptr;
  int (*playerStatus)(Player*) = nullptr;
  int (*writeS16)(Synth*, int, void*, int, int, void*, int, int) = nullptr;
  void (*deletePlayer)(Player*) = nullptr;
  void (*deleteSynth)(Synth*) = nullptr;
  void (*deleteSettings)(Settings*) = nullptr;
  using LogFunction = void (*)(int, const char*, void*);
  LogFunction (*setLogFunction)(int, LogFunction, void*) = nullptr;
  bool loaded = false;
};

constexpr int playerPlaying = 1;  // FLUID_PLAYER_PLAYING
constexpr int sampleRate = 44100;

// Built on the first call and kept; the library is never closed, so the pointers stay valid for
// the run.
const FluidSynth& fluidSynth() {
  static const FluidSynth fs = [] {
    FluidSynth f;
    void* lib = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return f;
    const auto find = [lib](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      return fn != nullptr;
    };
    // The chain stops at the first name not found, which leaves loaded false and the later
    // pointers null, so loaded must be tested before any of them is called.
    f.loaded = find(f.newSettings, "new_fluid_settings") && find(f.setNum, "fluid_settings_setnum") &&
               find(f.setStr, "fluid_settings_setstr") && find(f.newSynth, "new_fluid_synth") &&
               find(f.sfLoad, "fluid_synth_sfload") && find(f.newPlayer, "new_fluid_player") &&
               find(f.playerAddMem, "fluid_player_add_mem") && find(f.playerPlay, "fluid_player_play") &&
               find(f.playerStatus, "fluid_player_get_status") && find(f.writeS16, "fluid_synth_write_s16") &&
               find(f.deletePlayer, "delete_fluid_player") && find(f.deleteSynth, "delete_fluid_synth") &&
               find(f.deleteSettings, "delete_fluid_settings");
    find(f.setLogFunction, "fluid_set_log_function");
    if (f.loaded && f.setLogFunction) {
      // Its warnings (a missing driver, say) are no business of the pupils'.
      for (int level = 0; level <= 4; ++level) f.setLogFunction(level, nullptr, nullptr);
    }
    return f;
  }();
  return fs;
}

// A standard MIDI file opens with a header chunk of at least 14 bytes: four of name, four of
// length and six of data.
bool isMidi(const QByteArray& bytes) { return bytes.size() >= 14 && bytes.startsWith("MThd"); }

}  // namespace

QString midiSoundFont() {
  const QString own = qEnvironmentVariable("ORVI_SOUNDFONT");
  if (!own.isEmpty() && QFileInfo(own).isFile()) return own;
  for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                           "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"})
    if (QFileInfo(QString::fromLatin1(path)).isFile()) return QString::fromLatin1(path);
  return {};
}

// The first answer holds for the run: a font installed afterwards does not change it, though
// midiSoundFont() itself looks anew at each call.
bool midiSynthesizerAvailable() {
  static const bool available = fluidSynth().loaded && !midiSoundFont().isEmpty();
  return available;
}

std::shared_ptr<const PcmAudio> renderMidi(const QByteArray& midi, qint64 limitMs) {
  if (!midiSynthesizerAvailable() || !isMidi(midi)) return nullptr;
  const FluidSynth& fs = fluidSynth();
  void* settings = fs.newSettings();
  if (!settings) return nullptr;
  fs.setNum(settings, "synth.sample-rate", sampleRate);
  // The player's time advances with the samples drawn from the synth, not with the system clock,
  // so a tune can be rendered faster than it sounds.
  fs.setStr(settings, "player.timing-source", "sample");
  fs.setStr(settings, "synth.lock-memory", "0");
  void* synth = fs.newSynth(settings);
  void* player = nullptr;
  auto pcm = std::make_shared<PcmAudio>();
  pcm->format = {sampleRate, 2};
  const QByteArray font = midiSoundFont().toLocal8Bit();
  // Each step needs the one before, and the first failure skips the rendering; the samples then
  // stay empty and the silence test at the end returns null.
  if (synth && fs.sfLoad(synth, font.constData(), 1) >= 0 && (player = fs.newPlayer(synth)) &&
      fs.playerAddMem(player, midi.constData(), static_cast<size_t>(midi.size())) == 0 && fs.playerPlay(player) == 0) {
    constexpr int block = 1024;
    const qint64 limitFrames = msToFrames(limitMs, sampleRate);
    std::vector<std::int16_t> buffer(block * 2);
    while (fs.playerStatus(player) == playerPlaying && pcm->frames() < limitFrames) {
      // Both channels go into one buffer, left from index 0 and right from index 1 with a step of
      // 2, which gives interleaved stereo.
      if (fs.writeS16(synth, block, buffer.data(), 0, 2, buffer.data(), 1, 2) != 0) break;
      pcm->samples.insert(pcm->samples.end(), buffer.begin(), buffer.end());
    }
    // The notes' release after the last event.
    for (int i = 0; i < sampleRate / block / 2 && pcm->frames() < limitFrames; ++i) {
      // Runs at most 21 times (44100 / 1024 / 2 in whole numbers), which is 21504 frames or about
      // 488 ms.
      if (fs.writeS16(synth, block, buffer.data(), 0, 2, buffer.data(), 1, 2) != 0) break;
      pcm->samples.insert(pcm->samples.end(), buffer.begin(), buffer.end());
    }
  }
  // The player refers to the synth and the synth to the settings, so they go in the reverse order
  // of their making.
  if (player) fs.deletePlayer(player);
  if (synth) fs.deleteSynth(synth);
  fs.deleteSettings(settings);
  // Bytes that are no tune render silence only (the synthesizer's dither
  // is a sample value or two).
  if (std::none_of(pcm->samples.begin(), pcm->samples.end(), [](std::int16_t s) { return s > 256 || s < -256; }))
    return nullptr;
  return pcm;
}

struct MidiSequencer::State {
  explicit State(OutputBackend& output) : channel(output.openChannel(QStringLiteral("midi"))) {}
  std::unique_ptr<OutputChannel> channel;
  QString alias;
  QString file;
  QByteArray bytes;
  bool playing = false;
  // Each play or close counts up; a render that finds another number has
  // been overtaken and is dropped.
  std::atomic<int> generation{0};
};

MidiSequencer::MidiSequencer(OutputBackend& output) : state_(std::make_shared<State>(output)) {
  // Weak, because the state owns the channel that holds this callback: a shared pointer here would
  // keep the state alive for ever.
  state_->channel->setFinishedCallback([weak = std::weak_ptr<State>(state_)] {
    if (auto s = weak.lock()) s->playing = false;
  });
}

MidiSequencer::~MidiSequencer() {
  ++state_->generation;
  state_->channel->stop();
}

int MidiSequencer::sendCommand(const QString& command) {
  State& s = *state_;
  const QStringList words = command.simplified().split(u' ');
  if (words.isEmpty() || words[0].isEmpty()) return mci::UnrecognizedCommand;
  const QString verb = words[0].toLower();
  if (verb == u"open") {
    // The path may hold spaces: the first group is greedy and gives back only what the words after
    // it need.
    static const QRegularExpression form(QStringLiteral("^open\\s+(.+)\\s+type\\s+sequencer\\s+alias\\s+(\\S+)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(command.simplified());
    if (!m.hasMatch()) return mci::UnrecognizedKeyword;
    if (!s.alias.isEmpty()) return mci::InvalidDeviceId;  // the alias is taken until it is closed
    const std::optional<QByteArray> bytes = readWholeFile(m.captured(1));
    if (!bytes || !isMidi(*bytes)) return mci::FileNotFound;
    // Set only after all the checks, so a failed open leaves the sequencer as it was. The alias is
    // kept in lower case because later commands are compared that way.
    s.alias = m.captured(2).toLower();
    s.file = m.captured(1);
    s.bytes = *bytes;
    return mci::Ok;
  }
  // Tested before the verb, so an unknown verb with a wrong alias answers InvalidDeviceId. An
  // empty alias means that nothing is open.
  if (words.size() < 2 || words[1].toLower() != s.alias || s.alias.isEmpty()) return mci::InvalidDeviceId;
  if (verb == u"play") {
    // Two plays in a row take, say, 1 and 2; the render of the first then finds 2 and is dropped.
    const int generation = ++s.generation;
    s.playing = true;
    s.channel->stop();
    if (!midiSynthesizerAvailable()) return mci::Ok;  // no output: nothing heard
    std::thread([weak = std::weak_ptr<State>(state_), bytes = s.bytes, file = s.file, generation] {
      std::shared_ptr<const PcmAudio> pcm = renderMidi(bytes);
      QCoreApplication* app = QCoreApplication::instance();
      if (!app) return;
      // Queued to the application object's thread, so the state's fields and the channel are used
      // there and not on the worker.
      QMetaObject::invokeMethod(app, [weak, pcm, file, generation] {
        auto s = weak.lock();
        if (!s || s->generation != generation || !s->playing) return;
        if (!pcm) {
          s->playing = false;
          return;
        }
        PlayItem item;
        item.source = file;
        item.toMs = pcm->durationMs();
        item.pcm = pcm;
        s->channel->start(std::move(item));
      }, Qt::QueuedConnection);
    }).detach();
    return mci::Ok;
  }
  if (verb == u"stop" || verb == u"close") {
    // A stop keeps the file's bytes, so the alias can be played again; a close also frees the
    // alias for another open.
    ++s.generation;
    s.playing = false;
    s.channel->stop();
    if (verb == u"close") {
      s.alias.clear();
      s.file.clear();
      s.bytes.clear();
    }
    return mci::Ok;
  }
  return mci::UnrecognizedCommand;
}

QString MidiSequencer::openAlias() const { return state_->alias; }
QString MidiSequencer::openFile() const { return state_->file; }
bool MidiSequencer::isPlaying() const { return state_->playing; }

MidiSequencer& midiSequencer() {
  // Lives for the run, like the players of the helper window.
  static MidiSequencer* sequencer = new MidiSequencer(defaultOutput());
  return *sequencer;
}

}  // namespace platform::sound
