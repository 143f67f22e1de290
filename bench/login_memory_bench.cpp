// Each program's memory at its login window beside a bare full-screen Qt
// window (bare_window.cpp), in one run on one X server that the bench starts
// for itself (Xvfb, 1024 x 768), as a pupil's desktop would show them: the
// resident set (VmRSS) and the proportional set (Pss) of the process, and
// the resident set as a ratio to the bare window's. The time of a case is
// the time the program took to reach its login window. It reports; it
// asserts nothing.
//
// A program is at its login window when a window of its process covers the
// screen and the process has used next to no processor time for a second:
// the splash windows are smaller than the screen, and loading keeps the
// process busy. Each program runs from a private copy of its install tree
// (build/dist/<name>), so its pupil files go there, with a runtime folder of
// its own.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <memory>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int ScreenWidth = 1024, ScreenHeight = 768;
const fs::path XvfbPath = "/usr/bin/Xvfb";  // Debian's xvfb, which scripts/setup.sh installs

// A child process with the given environment changes (an empty value
// removes the variable), its output dropped; ended, and waited for, when the
// object goes.
class Child {
public:
  Child(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& folder,
        const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      bool changed = false;
      for (const auto& change : changes) changed = changed || change.first == name;
      if (!changed) environment.push_back(entry);
    }
    for (const auto& [name, value] : changes)
      if (!value.empty()) environment.push_back(name + "=" + value);
    std::vector<char*> args, envp;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ != 0) return;
    // Ends with the bench, however the bench ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { stop(); }

  pid_t pid() const { return pid_; }
  bool running() {
    if (pid_ <= 0 || exited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) exited_ = true;
    return !exited_;
  }
  void stop() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 50 && running(); ++i) std::this_thread::sleep_for(100ms);
    if (running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    exited_ = true;
  }

private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

// The displays the bench may take: ORVI_BENCH_DISPLAYS ("161-169"), else
// :120 to :159.
std::pair<int, int> displayRange() {
  int first = 120, last = 159;
  if (const char* range = std::getenv("ORVI_BENCH_DISPLAYS")) {
    int from = 0, to = 0;
    if (std::sscanf(range, "%d-%d", &from, &to) == 2 && from >= 0 && from <= to) {
      first = from;
      last = to;
    }
  }
  return {first, last};
}

// The bench's own X server on the first free display of its range.
class XServer {
public:
  XServer() {
    if (!fs::exists(XvfbPath)) return;
    const auto [first, last] = displayRange();
    for (int display = first; display <= last && !connection_; ++display) {
      const std::string name = ":" + std::to_string(display);
      auto server = std::make_unique<Child>(
          XvfbPath,
          std::vector<std::string>{name, "-screen", "0",
                                   std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24",
                                   "-nolisten", "tcp", "-noreset"},
          fs::path(), std::vector<std::pair<std::string, std::string>>{});
      for (int i = 0; i < 100 && server->running(); ++i) {
        std::this_thread::sleep_for(50ms);
        xcb_connection_t* c = xcb_connect(name.c_str(), nullptr);
        if (!xcb_connection_has_error(c)) {
          connection_ = c;
          break;
        }
        xcb_disconnect(c);
      }
      if (connection_) {
        name_ = name;
        server_ = std::move(server);
      }
    }
    if (!connection_) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const char atom[] = "_NET_WM_PID";
    if (xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof atom - 1, atom), nullptr)) {
      pidAtom_ = r->atom;
      std::free(r);
    }
  }
  ~XServer() {
    if (connection_) xcb_disconnect(connection_);
  }

  bool up() const { return connection_ != nullptr; }
  const std::string& display() const { return name_; }

  // Viewable top-level windows of the process that cover the screen.
  int screenWindowsOf(pid_t pid) const {
    int count = 0;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
    if (!tree) return 0;
    const xcb_window_t* windows = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      if (windowPid(windows[i]) == pid && viewable(windows[i]) && coversScreen(windows[i])) ++count;
    }
    std::free(tree);
    return count;
  }

private:
  pid_t windowPid(xcb_window_t w) const {
    pid_t pid = 0;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (r && xcb_get_property_value_length(r) >= 4)
      pid = static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(r)));
    std::free(r);
    return pid;
  }
  bool viewable(xcb_window_t w) const {
    xcb_get_window_attributes_reply_t* r =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, w), nullptr);
    const bool yes = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return yes;
  }
  bool coversScreen(xcb_window_t w) const {
    xcb_get_geometry_reply_t* r = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, w), nullptr);
    const bool yes = r && r->width >= ScreenWidth && r->height >= ScreenHeight;
    std::free(r);
    return yes;
  }

  std::unique_ptr<Child> server_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
  std::string name_;
};

XServer& xServer() {
  static XServer server;
  return server;
}

// Processor time of the process so far, in clock ticks.
long cpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold blanks: fields count from its end.
  const auto end = text.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(text.substr(end + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

// A "Name: value kB" line of a /proc file, in kB.
long procKilobytes(pid_t pid, const std::string& file, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

struct AtLogin {
  double rssMiB = 0;
  double pssMiB = 0;
  double seconds = 0;
};

// Starts the program in its folder and waits for its login window.
std::optional<AtLogin> measure(const fs::path& program, const fs::path& folder, std::string& error) {
  XServer& x = xServer();
  if (!x.up()) {
    error = "no X server could be started (" + XvfbPath.string() + ")";
    return std::nullopt;
  }
  char runtimeTemplate[] = "/tmp/orvi-login-memory-XXXXXX";
  const char* runtime = mkdtemp(runtimeTemplate);  // mode 0700, as the programs want it
  if (!runtime) {
    error = "no runtime folder";
    return std::nullopt;
  }
  const auto start = std::chrono::steady_clock::now();
  std::optional<AtLogin> result;
  {
    Child child(program, {}, folder,
                {{"DISPLAY", x.display()}, {"QT_QPA_PLATFORM", "xcb"}, {"XDG_RUNTIME_DIR", runtime},
                 {"WAYLAND_DISPLAY", ""}});
    std::deque<long> ticks;
    while (std::chrono::steady_clock::now() - start < 60s) {
      std::this_thread::sleep_for(100ms);
      if (!child.running()) {
        error = program.filename().string() + " ended before its login window";
        break;
      }
      if (x.screenWindowsOf(child.pid()) == 0) {
        ticks.clear();
        continue;
      }
      ticks.push_back(cpuTicks(child.pid()));
      if (ticks.size() > 11) ticks.pop_front();
      // A second with at most two ticks (the caret's blink) of work.
      if (ticks.size() == 11 && ticks.back() - ticks.front() <= 2) {
        const auto reached = std::chrono::steady_clock::now() - 1s;
        result = AtLogin{procKilobytes(child.pid(), "status", "VmRSS") / 1024.0,
                         procKilobytes(child.pid(), "smaps_rollup", "Pss") / 1024.0,
                         std::chrono::duration<double>(reached - start).count()};
        break;
      }
    }
    if (!result && error.empty()) error = program.filename().string() + " showed no login window within a minute";
  }
  fs::remove_all(runtime);
  return result;
}

// Measured once, by the first case that needs it.
std::string bareError;
const std::optional<AtLogin>& bareWindow() {
  static const std::optional<AtLogin> bare =
      measure(ORVI_BARE_WINDOW, fs::path(ORVI_BARE_WINDOW).parent_path(), bareError);
  return bare;
}

void LoginMemory(benchmark::State& state, const std::string& name, const std::string& executable) {
  const std::optional<AtLogin>& bare = bareWindow();
  std::optional<AtLogin> measured;
  std::string error;
  for (auto _ : state) {
    if (!bare) {
      state.SkipWithError(("the bare window: " + bareError).c_str());
      return;
    }
    if (name.empty()) {
      measured = bare;
    } else {
      // A private copy of the install tree: the pupils' files go there.
      char copyTemplate[] = "/tmp/orvi-login-copy-XXXXXX";
      const char* copy = mkdtemp(copyTemplate);
      if (!copy) {
        state.SkipWithError("no folder for the copy");
        return;
      }
      const fs::path folder = fs::path(copy) / name;
      std::error_code copied;
      fs::copy(fs::path(ORVI_DIST_DIR) / name, folder, fs::copy_options::recursive, copied);
      if (!copied) measured = measure(folder / executable, folder, error);
      else error = "no install tree " + (fs::path(ORVI_DIST_DIR) / name).string();
      fs::remove_all(copy);
    }
    if (!measured) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(measured->seconds);
  }
  state.counters["rss_MiB"] = measured->rssMiB;
  state.counters["pss_MiB"] = measured->pssMiB;
  state.counters["bare_rss_MiB"] = bare->rssMiB;
  state.counters["rss_ratio"] = measured->rssMiB / bare->rssMiB;
}

#define ORVI_LOGIN_MEMORY(label, name, executable)                                                      \
  BENCHMARK_CAPTURE(LoginMemory, label, std::string(name), std::string(executable))                     \
      ->Iterations(1)                                                                                    \
      ->UseManualTime()                                                                                  \
      ->Unit(benchmark::kMillisecond)

ORVI_LOGIN_MEMORY(bare_window, "", "");
ORVI_LOGIN_MEMORY(pelvio3, "pelvio3", "pelvio3");
ORVI_LOGIN_MEMORY(lindro, "lindro", "lindro");
ORVI_LOGIN_MEMORY(tarmelo4, "tarmelo4", "tarmelosh");
ORVI_LOGIN_MEMORY(sorvanta3, "sorvanta3", "sorvanta3");

}  // namespace
