// orvimonkey: the X side of scripts/monkey.sh. It lists the windows on its
// display, sends mouse and key input through XTest, closes windows the way a
// desktop does, pings windows (_NET_WM_PING, which a Qt program answers from
// its event loop) and runs the random-input phase:
//
//   orvimonkey keymap                      give å ä ö key codes (before the programs start)
//   orvimonkey windows                     id pid x y w h title, one mapped client window a line
//   orvimonkey click X Y [BUTTON [COUNT]]
//   orvimonkey key NAME...                 keysym names; "shift+Tab" holds Shift
//   orvimonkey type TEXT                   UTF-8, å ä ö included
//   orvimonkey close WINDOW                a desktop close (_NET_CLOSE_WINDOW)
//   orvimonkey ping WINDOW [MS]            exit 0 when answered within MS
//   orvimonkey shot FILE                   the screen as a PNG
//   orvimonkey run --seed S --seconds N --log FILE --pid PID [--watch FILE] [--shot FILE]
//                                          [--offset T]: the log's times start at T
//
// "run" exits 0 when the time is up, 10 when the process PID has ended, 11 on
// a hang (no screen change and a window that answered no ping for 10 s), 12
// when the watched file grew, 13 when the process has had no window for 10 s;
// on those it writes the last screen it saw to the --shot file.
// Its last line on stdout is "actions N closes M seconds T".
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each start of the tool opens one display connection, carries out one command and closes it; the
// connection, the root window and the atoms are globals that main fills before anything else uses
// them. Windows are read afresh into snapshots, and input goes out as fake events followed by a
// sync. The random run repeats one cycle: check the process and the watched file, list the
// windows, collect ping answers, grab the screen, do one random action on what was seen, and pause
// while still collecting answers.
Display* dpy = nullptr;
Window root = 0;
Atom aClientList, aWmName, aUtf8, aPid, aProtocols, aPing, aClose, aActive, aWmState;

// A snapshot taken by describe(); the window may have moved or gone by the time it is used. The
// position is that of the client area in root coordinates, without the frame, and pid is 0 when
// the window names no process.
struct Win {
  Window id = 0;
  Window frame = 0;  // its ancestor just below the root
  int x = 0, y = 0, w = 0, h = 0;
  long pid = 0;
  bool pings = false;
  bool popup = false;
  std::string title;
};

// Seconds on a clock that setting the system time does not move. Its zero point is arbitrary, so
// only differences mean anything.
double now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Windows come and go between a listing and the next request about them: a
// request on a window that has gone fails, and the run goes on.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Reads at most 4096 units of 32 bits, or 16 KB; a longer property is cut there. An absent
// property, or one of another type, gives an empty result.
std::vector<unsigned char> property(Window w, Atom name, Atom type, int* format = nullptr, unsigned long* count = nullptr) {
  Atom actual = 0;
  int fmt = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned char> out;
  if (XGetWindowProperty(dpy, w, name, 0, 4096, False, type, &actual, &fmt, &n, &after, &data) == Success && data) {
    // Xlib hands over 32-bit items as C longs, which take 8 bytes each on 64-bit Linux: three
    // window ids there come as 24 bytes, not 12.
    const size_t unit = fmt == 32 ? sizeof(long) : fmt == 16 ? sizeof(short) : 1;
    out.assign(data, data + n * unit);
    XFree(data);
  }
  if (format) *format = fmt;
  if (count) *count = n;
  return out;
}

// For properties of format 32 only, whose items property() returns at the size of a long.
std::vector<long> longs(Window w, Atom name, Atom type) {
  unsigned long n = 0;
  auto bytes = property(w, name, type, nullptr, &n);
  std::vector<long> out(n);
  if (n) std::memcpy(out.data(), bytes.data(), n * sizeof(long));
  return out;
}

// Prefers the UTF-8 title and falls back to the older WM_NAME in whatever type it has. Line feeds
// and tabs become spaces because the window list and the log hold one entry a line.
std::string titleOf(Window w) {
  auto bytes = property(w, aWmName, aUtf8);
  if (bytes.empty()) bytes = property(w, XA_WM_NAME, AnyPropertyType);
  std::string s(bytes.begin(), bytes.end());
  for (char& c : s)
    if (c == '\n' || c == '\t') c = ' ';
  return s;
}

// Climbs from parent to parent until the next one is the root. A window that no window manager has
// wrapped is its own frame, and if a window vanishes on the way the last one reached is returned.
Window frameOf(Window w) {
  for (;;) {
    Window r = 0, parent = 0, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &r, &parent, &kids, &n)) return w;
    if (kids) XFree(kids);
    if (parent == root || parent == 0) return w;
    w = parent;
  }
}

// Returns false for a window that has gone or is not visible, and out is then not to be used.
bool describe(Window id, Win& out) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, id, &a) || a.map_state != IsViewable) return false;
  Window child = 0;
  int x = 0, y = 0;
  // The attributes give a position relative to the parent, which is usually the frame, so the
  // corner is translated to root coordinates.
  XTranslateCoordinates(dpy, id, root, 0, 0, &x, &y, &child);
  out.id = id;
  out.x = x;
  out.y = y;
  out.w = a.width;
  out.h = a.height;
  out.title = titleOf(id);
  auto pid = longs(id, aPid, XA_CARDINAL);
  out.pid = pid.empty() ? 0 : pid[0];
  out.pings = false;
  for (long p : longs(id, aProtocols, XA_ATOM))
    if (static_cast<Atom>(p) == aPing) out.pings = true;
  out.frame = frameOf(id);
  return true;
}

// Mapped client windows (the window manager's list), then the program's
// popups (override-redirect windows that carry a process id: Qt menus).
std::vector<Win> windows() {
  std::vector<Win> out;
  for (long id : longs(root, aClientList, XA_WINDOW)) {
    Win w;
    if (describe(static_cast<Window>(id), w)) out.push_back(w);
  }
  Window r = 0, parent = 0, *kids = nullptr;
  unsigned n = 0;
  // Override-redirect windows bypass the window manager, so they are missing from its list and
  // have to be sought among the root's own children.
  if (XQueryTree(dpy, root, &r, &parent, &kids, &n)) {
    for (unsigned i = 0; i < n; ++i) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(dpy, kids[i], &a) || !a.override_redirect || a.map_state != IsViewable) continue;
      if (a.width < 16 || a.height < 12) continue;
      Win w;
      // Without a process id a popup cannot be told from one that belongs to the desktop.
      if (!describe(kids[i], w) || w.pid == 0) continue;
      w.popup = true;
      // Keeps menus out of the ping round and so out of the hang check.
      w.pings = false;
      out.push_back(w);
    }
    if (kids) XFree(kids);
  }
  return out;
}

// Client windows the desktop holds minimised (WM_STATE iconic): a pupil
// brings them back from the taskbar.
std::vector<Window> minimised() {
  std::vector<Window> out;
  for (long id : longs(root, aClientList, XA_WINDOW)) {
    // The property's type is the WM_STATE atom itself, and its first item is the state.
    const auto state = longs(static_cast<Window>(id), aWmState, aWmState);
    if (!state.empty() && state[0] == IconicState) out.push_back(static_cast<Window>(id));
  }
  return out;
}

// True when a click at (x, y) lands inside a program window's own area, not
// on a window-manager frame or the desktop.
bool reachesProgram(const std::vector<Win>& wins, int x, int y) {
  Window r = 0, parent = 0, *kids = nullptr;
  unsigned n = 0;
  if (!XQueryTree(dpy, root, &r, &parent, &kids, &n)) return false;
  bool ok = false;
  // XQueryTree lists children from bottom to top, so the search starts at the end, and the first
  // visible window under the point decides.
  for (unsigned i = n; i-- > 0;) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, kids[i], &a) || a.map_state != IsViewable || a.c_class != InputOutput) continue;
    // The position is the outer corner and the width leaves the border out, so the border counts
    // twice: x 10, width 100 and border 1 cover 10 to 111.
    if (x < a.x || y < a.y || x >= a.x + a.width + 2 * a.border_width || y >= a.y + a.height + 2 * a.border_width)
      continue;
    // The topmost window must be the frame of a listed window and the point must lie in its client
    // area, so a title bar gives false.
    for (const Win& w : wins)
      if (w.frame == kids[i] && x >= w.x && y >= w.y && x < w.x + w.w && y < w.y + w.h) ok = true;
    break;
  }
  if (kids) XFree(kids);
  return ok;
}

// ---- input ----------------------------------------------------------------

void sync() { XSync(dpy, False); }

// Screen -1 means the one the pointer is on. The sync makes the server take the motion before a
// button press follows.
void moveTo(int x, int y) {
  XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
  sync();
}

void button(int b, bool down) {
  XTestFakeButtonEvent(dpy, b, down ? True : False, CurrentTime);
  sync();
}

// With a count of 2 the presses start 90 ms apart (20 held, 70 between), close enough to be taken
// as a double click.
void click(int x, int y, int b, int count) {
  moveTo(x, y);
  sleepMs(15);
  for (int i = 0; i < count; ++i) {
    if (i) sleepMs(70);
    button(b, true);
    sleepMs(20);
    button(b, false);
  }
}

// A key code for the keysym; å ä ö get a free code of their own.
KeyCode codeFor(KeySym sym, bool* shifted) {
  *shifted = false;
  KeyCode code = XKeysymToKeycode(dpy, sym);
  if (code == 0) return 0;
  // The key code lookup finds a keysym at any level of a key. When it is not on the plain level
  // but on the second one, Shift is needed: "A" sits on the key of "a".
  if (XkbKeycodeToKeysym(dpy, code, 0, 0) != sym && XkbKeycodeToKeysym(dpy, code, 0, 1) == sym) *shifted = true;
  return code;
}

void keySym(KeySym sym, bool shift) {
  bool needShift = false;
  KeyCode code = codeFor(sym, &needShift);
  if (!code) {
    KeySym lower = 0, upper = 0;
    XConvertCase(sym, &lower, &upper);
    // A capital without a key code of its own is typed as its small letter with Shift.
    if (lower != sym) {
      code = codeFor(lower, &needShift);
      needShift = true;
    }
  }
  // A keysym that no key carries is dropped without a sign to the caller.
  if (!code) return;
  const KeyCode shiftCode = XKeysymToKeycode(dpy, XK_Shift_L);
  const bool withShift = shift || needShift;
  // Shift goes down before the key and up after it; left down, it would change all later input.
  if (withShift) XTestFakeKeyEvent(dpy, shiftCode, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, True, CurrentTime);
  XTestFakeKeyEvent(dpy, code, False, CurrentTime);
  if (withShift) XTestFakeKeyEvent(dpy, shiftCode, False, CurrentTime);
  sync();
}

// False means only that X does not know the name; a known keysym without a key still gives true.
bool keyByName(const std::string& spec) {
  bool shift = false;
  std::string name = spec;
  if (name.rfind("shift+", 0) == 0) {
    shift = true;
    name = name.substr(6);
  }
  const KeySym sym = XStringToKeysym(name.c_str());
  if (sym == NoSymbol) return false;
  keySym(sym, shift);
  return true;
}

// Code points of a UTF-8 text; Latin-1 characters are their own keysyms.
std::vector<unsigned> codePoints(const std::string& s) {
  std::vector<unsigned> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(c);
      ++i;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      // å is C3 A5: 3 shifted by 6 is C0, and with 25 added it is E5, the keysym of å.
      out.push_back(((c & 0x1F) << 6) | (s[i + 1] & 0x3F));
      i += 2;
    } else {
      // Only the first byte is passed here; the bytes that follow it match neither branch above
      // and are passed one by one.
      ++i;  // longer sequences are not typed
    }
  }
  return out;
}

void typeText(const std::string& text) {
  for (unsigned cp : codePoints(text)) {
    KeySym sym = cp == ' ' ? XK_space : cp == '\n' ? XK_Return : static_cast<KeySym>(cp);
    keySym(sym, false);
    sleepMs(30);
  }
}

void setKeymap() {
  int minCode = 0, maxCode = 0, per = 0;
  XDisplayKeycodes(dpy, &minCode, &maxCode);
  KeySym* map = XGetKeyboardMapping(dpy, minCode, maxCode - minCode + 1, &per);
  const KeySym wanted[][2] = {{XK_aring, XK_Aring}, {XK_adiaeresis, XK_Adiaeresis}, {XK_odiaeresis, XK_Odiaeresis}};
  // Free codes are sought from the top down, and the position is kept from one letter to the next.
  int next = maxCode;
  for (const auto& pair : wanted) {
    // A layout that already has the letter keeps its own key.
    if (XKeysymToKeycode(dpy, pair[0])) continue;
    for (; next >= minCode; --next) {
      bool free = true;
      // A code is free only when all its levels are empty.
      for (int i = 0; i < per; ++i) free = free && map[(next - minCode) * per + i] == NoSymbol;
      if (free) break;
    }
    if (next < minCode) break;
    std::vector<KeySym> syms(per, NoSymbol);
    // Small letter on even positions, capital on odd ones, so Shift gives the capital.
    for (int i = 0; i < per; ++i) syms[i] = pair[i % 2];
    XChangeKeyboardMapping(dpy, next, per, syms.data(), 1);
    // The mapping in hand was fetched before the change and still shows this code as empty, so it
    // has to be stepped over.
    --next;
  }
  XFree(map);
  sync();
}

// A client message about window w, with its first three data words.
XEvent message(Window w, Atom type, long a, long b, long c = 0) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = type;
  // Format 32 means the data is read as longs, the l array.
  e.xclient.format = 32;
  e.xclient.data.l[0] = a;
  e.xclient.data.l[1] = b;
  e.xclient.data.l[2] = c;
  return e;
}

// A request to the window manager, as pagers and wmctrl send them.
void askWindowManager(XEvent e) {
  // The window manager is the client that selected these masks on the root, so this is how the
  // request reaches it.
  XSendEvent(dpy, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
  sync();
}

// The 2 says the request comes from a pager or taskbar, that is, from the user. The window manager
// then asks the window to close, so the program can still react with a question of its own.
void desktopClose(Window w) { askWindowManager(message(w, aClose, CurrentTime, 2)); }

// What a taskbar button does: the window manager shows and raises it.
void restore(Window w) { askWindowManager(message(w, aActive, 2, CurrentTime)); }

// The program sends the message back to the root unchanged, so the window id in the third word
// tells pingAnswers() who answered. With no event mask the message goes to the client that created
// the window.
void sendPing(Window w, long stamp) {
  XEvent e = message(w, aProtocols, static_cast<long>(aPing), stamp, static_cast<long>(w));
  XSendEvent(dpy, w, False, NoEventMask, &e);
  XFlush(dpy);
}

// Ping answers that have arrived: the windows that answered. Qt sends them
// to the root with StructureNotifyMask.
std::vector<Window> pingAnswers() {
  std::vector<Window> out;
  // Empties the whole event queue and throws other events away. Answers arrive only after
  // StructureNotifyMask has been selected on the root.
  while (XPending(dpy)) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == ClientMessage && e.xclient.message_type == aProtocols &&
        static_cast<Atom>(e.xclient.data.l[0]) == aPing)
      out.push_back(static_cast<Window>(e.xclient.data.l[2]));
  }
  return out;
}

// ---- the screen -----------------------------------------------------------

struct Screen {
  int w = 0, h = 0;
  // One 0xRRGGBB value a pixel, row by row from the top.
  std::vector<uint32_t> px;
  uint64_t hash = 0;
  // Brightness from 0 to 2550, with red, green and blue weighted 3, 6 and 1. Points off the screen
  // take the nearest edge pixel, so neighbours can be asked for without a check; the screen must
  // not be empty.
  int lum(int x, int y) const {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    const uint32_t p = px[static_cast<size_t>(y) * w + x];
    return static_cast<int>(((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255));
  }
};

// When the server gives no image the result has no pixels, which busyness() and writePng() both
// accept.
Screen grab() {
  Screen s;
  XWindowAttributes a;
  XGetWindowAttributes(dpy, root, &a);
  XImage* img = XGetImage(dpy, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!img) return s;
  s.w = a.width;
  s.h = a.height;
  s.px.resize(static_cast<size_t>(s.w) * s.h);
  uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      // With 32 bits a pixel the memory is read directly, since a call for each pixel of the
      // screen is slow. The mask drops the unused top byte so that it cannot alter the hash.
      const uint32_t p = img->bits_per_pixel == 32
                             ? *reinterpret_cast<uint32_t*>(img->data + y * img->bytes_per_line + x * 4) & 0xFFFFFF
                             : static_cast<uint32_t>(XGetPixel(img, x, y));
      s.px[static_cast<size_t>(y) * s.w + x] = p;
      // The hash depends on the order of the pixels as well as their values. It serves only to
      // tell whether two grabs differ.
      hash = (hash ^ p) * 1099511628211ull;
    }
  s.hash = hash;
  XDestroyImage(img);
  return s;
}

// The screen as a PNG with stored (uncompressed) deflate blocks: no image
// library needed, and a 1024 x 768 shot is about 3 MB.
void writePng(const Screen& s, const std::string& path) {
  if (s.px.empty() || path.empty()) return;
  auto crcTable = [] {
    std::vector<uint32_t> t(256);
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::string out = "\x89PNG\r\n\x1a\n";
  auto be32 = [](std::string& o, uint32_t v) {
    for (int i = 3; i >= 0; --i) o += static_cast<char>((v >> (8 * i)) & 255);
  };
  // The length counts the data alone, while the checksum covers the type and the data.
  auto chunk = [&](const char* type, const std::string& data) {
    be32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : body) c = crcTable[(c ^ ch) & 255] ^ (c >> 8);
    out += body;
    be32(out, c ^ 0xFFFFFFFFu);
  };
  std::string header;
  be32(header, static_cast<uint32_t>(s.w));
  be32(header, static_cast<uint32_t>(s.h));
  // The length 5 is given because the text contains zero bytes, at which a plain C string would
  // end.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
  chunk("IHDR", header);
  std::string raw;
  raw.reserve(static_cast<size_t>(s.h) * (s.w * 3 + 1));
  for (int y = 0; y < s.h; ++y) {
    // Each row starts with its filter byte, 0 for none, so a row of 1024 pixels takes 3073 bytes.
    raw += '\0';
    for (int x = 0; x < s.w; ++x) {
      const uint32_t p = s.px[static_cast<size_t>(y) * s.w + x];
      raw += static_cast<char>((p >> 16) & 255);
      raw += static_cast<char>((p >> 8) & 255);
      raw += static_cast<char>(p & 255);
    }
  }
  std::string z = "\x78\x01";
  // The Adler-32 checksum that closes a zlib stream, taken over the unpacked bytes.
  uint32_t a = 1, b = 0;
  for (unsigned char ch : raw) {
    a = (a + ch) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block holds at most 65535 bytes, as its length has 16 bits. Each begins with a
  // last-block flag, the length and the length's complement, low byte first: 70000 bytes become
  // blocks of 65535 and 4465, the second flagged 1.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    z += static_cast<char>(at + n >= raw.size() ? 1 : 0);
    z += static_cast<char>(n & 255);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 255);
    z += static_cast<char>((~n >> 8) & 255);
    z.append(raw, at, n);
    if (at + n >= raw.size()) break;
  }
  be32(z, (b << 16) | a);
  chunk("IDAT", z);
  chunk("IEND", "");
  std::ofstream(path, std::ios::binary) << out;
}

// How much the picture changes round a point: edges of buttons and text
// score high, plain backgrounds low.
int busyness(const Screen& s, int x, int y) {
  if (s.px.empty()) return 0;
  const int c = s.lum(x, y);
  int score = 0;
  // Compares the point with its four neighbours at 2 and at 5 pixels, so both thin strokes and
  // edges a little way off count; a flat area scores 0.
  for (int d : {2, 5})
    score += std::abs(s.lum(x + d, y) - c) + std::abs(s.lum(x - d, y) - c) + std::abs(s.lum(x, y + d) - c) +
             std::abs(s.lum(x, y - d) - c);
  return score;
}

// ---- the random run -------------------------------------------------------

bool processGone(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The program name stands in brackets and may itself hold spaces or brackets, so the last ")" is
  // sought; the state letter is two places on, as in "12 (my app) S". A zombie (Z) counts as
  // ended.
  const size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}

// A missing file gives -1, so a file that first appears during the run also counts as a change.
long fileSize(const std::string& path) {
  struct stat st;
  return path.empty() || stat(path.c_str(), &st) != 0 ? -1 : static_cast<long>(st.st_size);
}

// The state of one random run. One generator makes every choice, so a seed repeats a run as long
// as the same windows and pictures turn up; they decide how many numbers are drawn.
struct Run {
  std::mt19937_64 rng;
  FILE* log = nullptr;
  double start = 0;
  long actions = 0, closes = 0;

  // From 0 to n - 1; for n of 1 or less it is 0 and no number is drawn.
  int pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng() % static_cast<uint64_t>(n)); }
  int between(int lo, int hi) { return lo + pick(hi - lo + 1); }
  bool chance(int percent) { return pick(100) < percent; }

  // The format may use up to four whole numbers. Window titles go in through where, not the
  // format, so a percent sign in a title does no harm. Each line is flushed at once to survive a
  // sudden end, and each call counts as one action.
  void note(const char* fmt, const std::string& where, int a = 0, int b = 0, int c = 0, int d = 0) {
    char text[256];
    std::snprintf(text, sizeof text, fmt, a, b, c, d);
    std::fprintf(log, "%8.2f %s%s\n", now() - start, text, where.c_str());
    std::fflush(log);
    ++actions;
  }

  static std::string in(const Win& w) {
    char id[32];
    std::snprintf(id, sizeof id, " in 0x%lx", w.id);
    return std::string(id) + (w.popup ? " popup" : "") + " '" + w.title + "'";
  }

  // A point in the window, more often where the picture is busy.
  std::optional<std::pair<int, int>> point(const Win& w, const std::vector<Win>& wins, const Screen& s) {
    std::optional<std::pair<int, int>> best;
    int bestScore = -1;
    // Three times in four the busiest of ten points is taken, otherwise the first that will do, so
    // plain areas get clicks as well.
    const int tries = chance(75) ? 10 : 1;
    // The limit of 40 draws ends the search in a window that is mostly covered; with no usable
    // point the result is empty.
    for (int i = 0, found = 0; i < 40 && found < tries; ++i) {
      const int x = w.x + pick(std::max(1, w.w)), y = w.y + pick(std::max(1, w.h));
      if (!reachesProgram(wins, x, y) && !w.popup) continue;
      ++found;
      const int score = busyness(s, x, y);
      if (score > bestScore) {
        bestScore = score;
        best = std::make_pair(x, y);
      }
    }
    return best;
  }

  // Does at most one action; wins must not be empty. Of 1000 rolls 20 close a window, 540 click,
  // 60 drag, 240 type letters and 140 press a named key.
  void act(const std::vector<Win>& wins, const Screen& s) {
    std::vector<Win> clients;
    for (const Win& w : wins)
      if (!w.popup) clients.push_back(w);
    // Popups first when there are any: a pupil answers the menu that opened.
    std::vector<Win> targets = wins;
    // Popups are listed from bottom to top and a later one replaces an earlier choice, so of
    // nested menus the upper one has the last word.
    for (const Win& w : wins)
      if (w.popup && chance(60)) targets = {w};
    const Win& w = targets[pick(static_cast<int>(targets.size()))];
    const int roll = pick(1000);
    // With a single client window the roll falls through to a click, so the only window is not
    // closed from the desktop.
    if (roll < 20 && clients.size() >= 2) {
      const Win& c = clients[pick(static_cast<int>(clients.size()))];
      desktopClose(c.id);
      ++closes;
      note("desktop close", in(c));
      return;
    }
    if (roll < 560) {
      auto p = point(w, wins, s);
      if (!p) return;
      const int r = pick(100);
      // 88 in 100 clicks use the left button, 9 the right and 3 the middle one.
      const int b = r < 88 ? 1 : r < 97 ? 3 : 2;
      const int count = b == 1 && chance(15) ? 2 : 1;
      click(p->first, p->second, b, count);
      note(count == 2 ? "double click %d at %d,%d" : "click %d at %d,%d", in(w), b, p->first, p->second);
      return;
    }
    if (roll < 620) {
      auto from = point(w, wins, s);
      const Win& w2 = chance(70) ? w : targets[pick(static_cast<int>(targets.size()))];
      auto to = point(w2, wins, s);
      if (!from || !to) return;
      moveTo(from->first, from->second);
      sleepMs(20);
      button(1, true);
      const int steps = between(3, 12);
      for (int i = 1; i <= steps; ++i) {
        sleepMs(between(10, 40));
        // Multiplying before dividing makes the last step land exactly on the target: from 100 to
        // 160 in 3 steps gives 120, 140, 160.
        moveTo(from->first + (to->first - from->first) * i / steps, from->second + (to->second - from->second) * i / steps);
      }
      sleepMs(between(10, 80));
      button(1, false);
      note("drag %d,%d to %d,%d", in(w2), from->first, from->second, to->first, to->second);
      return;
    }
    if (roll < 860) {
      // The letters å ä ö reach a program only when the keyboard has codes for them, which the
      // keymap command provides.
      static const KeySym letters[] = {XK_a, XK_b, XK_d, XK_e, XK_g, XK_h, XK_i, XK_j, XK_k, XK_l, XK_m,
                                       XK_n, XK_o, XK_p, XK_r, XK_s, XK_t, XK_u, XK_v, XK_y, XK_f, XK_c,
                                       XK_w, XK_x, XK_q, XK_z, XK_aring, XK_adiaeresis, XK_odiaeresis, XK_space};
      const int n = chance(30) ? between(2, 8) : 1;
      std::string typed;
      for (int i = 0; i < n; ++i) {
        const KeySym sym = letters[pick(sizeof letters / sizeof letters[0])];
        const bool shift = chance(10);
        keySym(sym, shift);
        const char* name = XKeysymToString(sym);
        typed += std::string(shift ? "shift+" : "") + (name ? name : "?") + " ";
        sleepMs(between(20, 90));
      }
      note("keys ", typed);
      return;
    }
    // Repeated names raise the odds: Return has 3 of the 28 places.
    static const char* keys[] = {"Return", "Return", "Return", "Escape", "Escape", "Tab", "shift+Tab", "Left",
                                 "Right", "Up", "Down", "BackSpace", "BackSpace", "Home", "End", "Delete",
                                 "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    const char* k = keys[pick(sizeof keys / sizeof keys[0])];
    keyByName(k);
    note("key ", k);
  }
};

int runCommand(int argc, char** argv) {
  std::string seed = "1", logPath, watch, shot;
  double seconds = 10, offset = 0;
  long pid = 0;
  // Options come in pairs of name and value; an unknown name is passed over together with its
  // value.
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string opt = argv[i], val = argv[i + 1];
    if (opt == "--seed") seed = val;
    else if (opt == "--seconds") seconds = std::atof(val.c_str());
    else if (opt == "--log") logPath = val;
    else if (opt == "--pid") pid = std::atol(val.c_str());
    else if (opt == "--watch") watch = val;
    else if (opt == "--shot") shot = val;
    else if (opt == "--offset") offset = std::atof(val.c_str());
  }
  Run run;
  // The seed is taken as text, character by character, so it need not be a number.
  std::seed_seq seq(seed.begin(), seed.end());
  run.rng.seed(seq);
  // Appending lets several runs share one log, with --offset carrying the times on.
  run.log = logPath.empty() ? stdout : std::fopen(logPath.c_str(), "a");
  if (!run.log) return 2;
  // Moving the start back makes the times begin at the offset: with offset 60 and 10 seconds the
  // loop ends at 70.
  run.start = now() - offset;
  XSelectInput(dpy, root, StructureNotifyMask);
  const long watchedSize = fileSize(watch);
  int result = 0;
  double lastChange = now(), lastPing = 0, lastWindow = now();
  uint64_t lastHash = 0;
  Screen last;
  std::map<Window, double> answered;  // last answer, or when first seen
  while (now() - run.start < offset + seconds) {
    // Checked before the windows, so a program that has ended is reported as such and not as one
    // without windows.
    if (pid && processGone(pid)) {
      result = 10;
      break;
    }
    if (!watch.empty() && fileSize(watch) != watchedSize) {
      result = 12;
      break;
    }
    const std::vector<Win> wins = windows();
    const double t = now();
    for (Window w : pingAnswers()) answered[w] = t;
    std::set<Window> present;
    for (const Win& w : wins)
      if (w.pings) {
        present.insert(w.id);
        // Adds only windows not yet known, so a new window gets its full 10 seconds before silence
        // counts against it.
        answered.emplace(w.id, t);
      }
    // A closed window can no longer answer, so its entry has to go or it would later look like a
    // hang.
    for (auto it = answered.begin(); it != answered.end();) it = present.count(it->first) ? std::next(it) : answered.erase(it);
    const std::vector<Window> hidden = minimised();
    // When nothing else is visible a minimised window is always brought back, otherwise in 3
    // passes of 100.
    if (!hidden.empty() && (wins.empty() || run.chance(3))) {
      const Window w = hidden[run.pick(static_cast<int>(hidden.size()))];
      restore(w);
      char id[64];
      std::snprintf(id, sizeof id, " 0x%lx '%s'", w, titleOf(w).c_str());
      run.note("restore from the taskbar", id);
      sleepMs(300);
      // The list is out of date after a restore, so the pass starts again. With no window visible
      // it goes on instead, so that the 10-second limit below is still tested.
      if (!wins.empty()) continue;
    }
    if (wins.empty()) {
      if (t - lastWindow >= 10) {
        std::fprintf(run.log, "%8.2f no window for 10 s\n", t - run.start);
        result = 13;
        break;
      }
      sleepMs(200);
      continue;
    }
    lastWindow = t;
    if (t - lastPing >= 1) {
      for (const Win& w : wins)
        if (w.pings) sendPing(w.id, static_cast<long>(t * 1000));
      lastPing = t;
    }
    last = grab();
    const Screen& s = last;
    if (s.hash != lastHash) {
      lastHash = s.hash;
      lastChange = t;
    }
    bool hung = false;
    for (const auto& [w, when] : answered)
      if (t - lastChange >= 10 && t - when >= 10) {
        std::fprintf(run.log, "%8.2f hang: no screen change for %.0f s, window 0x%lx answered no ping for %.0f s\n",
                     t - run.start, t - lastChange, w, t - when);
        hung = true;
      }
    if (hung) {
      result = 11;
      break;
    }
    run.act(wins, s);
    const int pause = run.between(40, 260);
    // Sleeps in slices of 20 ms so that an answer is stamped close to its arrival.
    for (int slept = 0; slept < pause; slept += 20) {
      sleepMs(20);
      for (Window w : pingAnswers()) answered[w] = now();
    }
  }
  // If the run ended before the first grab there are no pixels and no file is written.
  if (result) writePng(last, shot);
  if (run.log != stdout) std::fclose(run.log);
  std::printf("actions %ld closes %ld seconds %.1f\n", run.actions, run.closes, now() - run.start - offset);
  return result;
}

int usage() {
  std::fprintf(stderr,
               "usage: orvimonkey keymap | windows | click X Y [BUTTON [COUNT]] | key NAME... | type TEXT |\n"
               "       close WINDOW | ping WINDOW [MS] | shot FILE |\n"
               "       run --seed S --seconds N --log FILE --pid PID [--watch FILE] [--shot FILE] [--offset T]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "orvimonkey: cannot open the display\n");
    return 2;
  }
  root = DefaultRootWindow(dpy);
  // Xlib's default handler would end the tool at the first request on a window that has gone.
  XSetErrorHandler(ignoreXError);
  aClientList = XInternAtom(dpy, "_NET_CLIENT_LIST", False);
  aWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
  aUtf8 = XInternAtom(dpy, "UTF8_STRING", False);
  aPid = XInternAtom(dpy, "_NET_WM_PID", False);
  aProtocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  aPing = XInternAtom(dpy, "_NET_WM_PING", False);
  aClose = XInternAtom(dpy, "_NET_CLOSE_WINDOW", False);
  aActive = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
  aWmState = XInternAtom(dpy, "WM_STATE", False);
  const std::string cmd = argv[1];
  int result = 0;
  if (cmd == "keymap") {
    setKeymap();
  } else if (cmd == "windows") {
    for (const Win& w : windows())
      if (!w.popup) std::printf("0x%lx %ld %d %d %d %d %s\n", w.id, w.pid, w.x, w.y, w.w, w.h, w.title.c_str());
  } else if (cmd == "click" && argc >= 4) {
    click(std::atoi(argv[2]), std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : 1, argc > 5 ? std::atoi(argv[5]) : 1);
  } else if (cmd == "key") {
    for (int i = 2; i < argc; ++i) {
      // An unknown name sets the exit code, but the remaining keys are still sent.
      if (!keyByName(argv[i])) result = 2;
      sleepMs(30);
    }
  } else if (cmd == "type" && argc >= 3) {
    typeText(argv[2]);
  } else if (cmd == "shot" && argc >= 3) {
    writePng(grab(), argv[2]);
  } else if (cmd == "close" && argc >= 3) {
    // Base 0 accepts the id in the 0x form that the windows command prints.
    desktopClose(static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
  } else if (cmd == "ping" && argc >= 3) {
    const Window w = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    const int ms = argc > 3 ? std::atoi(argv[3]) : 2000;
    // Selected before the ping goes out, or the answer could be missed.
    XSelectInput(dpy, root, StructureNotifyMask);
    sendPing(w, 1);
    result = 1;
    // Polls every 10 ms and stops at the first answer from this window, which turns the exit code
    // from 1 to 0.
    for (double end = now() + ms / 1000.0; now() < end && result; sleepMs(10))
      for (Window got : pingAnswers())
        if (got == w) result = 0;
  } else if (cmd == "run") {
    result = runCommand(argc, argv);
  } else {
    result = usage();
  }
  XCloseDisplay(dpy);
  return result;
}
