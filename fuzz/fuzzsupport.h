#pragma once
// What every fuzz target shares: a quiet program environment (message boxes
// answered with their default button, a program end turned into an
// exception, a missing service point ignored) and the input as a file in a
// private folder, for the readers that, as in the programs, open a path.
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/servicepoint.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace fuzzsupport {

class QuietBoxes : public platform::MessageBoxService {
public:
  int showMessage(const platform::MessageBoxRequest& request) override {
    const int which = (request.style & 512) ? 2 : (request.style & 256) ? 1 : 0;
    static const int first[] = {1, 1, 3, 6, 6, 4};
    static const int second[] = {1, 2, 4, 7, 7, 2};
    static const int third[] = {1, 2, 5, 2, 7, 2};
    const int b = request.buttons() < 6 ? request.buttons() : 0;
    return which == 0 ? first[b] : which == 1 ? second[b] : third[b];
  }
  QString showInput(const platform::InputBoxRequest& request) override { return request.defaultText; }
};

// Once per process: the Qt application object the picture and text readers
// need (offscreen), the quiet boxes and the program-end trap.
inline void setUp() {
  static bool done = false;
  if (done) return;
  done = true;
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  static QuietBoxes boxes;
  platform::setMessageBoxService(&boxes);
  platform::setProgramEndHandler([](int code) { throw platform::ProgramEnded(code); });
  platform::setMissingServiceHandler([](const char*) {});
}

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A private folder of the run, with the trailing "/".
inline const QString& folder() {
  static std::unique_ptr<QTemporaryDir> dir = [] {
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return std::make_unique<QTemporaryDir>(base + QStringLiteral("/orvifuzz-XXXXXX"));
  }();
  static const QString path = dir->path() + QLatin1Char('/');
  return path;
}

// Writes bytes as folder()/name and returns the path. A new name each time
// would defeat caches keyed by path; the readers' caches look at the file's
// stamp, which a fresh write changes.
inline QString writeFile(const QString& name, const QByteArray& content) {
  const QString path = folder() + name;
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(content);
  return path;
}

}  // namespace fuzzsupport

namespace fuzzsupport {

// A target: the name it is run by (fuzz_<name>) and what one input does.
using TargetFunction = void (*)(const QByteArray& input);
struct Target {
  const char* name;
  TargetFunction run;
};
std::vector<Target>& targets();
struct Registered {
  Registered(const char* name, TargetFunction run) { targets().push_back({name, run}); }
};

// Inputs made of several files: the parts between separator lines, as
// scripts/fuzz.sh joins the demo files into seeds.
inline QList<QByteArray> parts(const QByteArray& input, int count) {
  static const QByteArray separator("\n--8<--\n");
  QList<QByteArray> out;
  qsizetype from = 0;
  while (out.size() + 1 < count) {
    const qsizetype at = input.indexOf(separator, from);
    if (at < 0) break;
    out << input.mid(from, at - from);
    from = at + separator.size();
  }
  out << input.mid(from);
  while (out.size() < count) out << QByteArray();
  return out;
}

}  // namespace fuzzsupport

// Defines a fuzz target run as fuzz_<name>: its body gets `input`.
#define ORVI_FUZZ_TARGET(name)                                                      \
  static void orvi_fuzz_##name(const QByteArray& input);                            \
  static const fuzzsupport::Registered orvi_fuzz_registered_##name{#name, orvi_fuzz_##name}; \
  static void orvi_fuzz_##name(const QByteArray& input)
