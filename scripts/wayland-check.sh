#!/usr/bin/env bash
# The programs on a Wayland desktop, natively and on its X server (Xwayland):
# a headless sway, one 1024x768 output, watched through its window tree.
#
#   scripts/wayland-check.sh DIST [PROGRAM...]    (DIST: build/dist)
#   scripts/wayland-check.sh DIST PROGRAM native|xwayland
#
# The programs are tried side by side, each way on a desktop of its own
# (they mostly wait on the desktop and on themselves).
# For each program, both ways: the first window covers the screen (natively
# as the desktop's full screen) and keeps it when the desktop asks to resize
# or move it; a desktop close asks its question in a box that stands over
# the window (natively shown over the full-screen one, on the X server also
# focused, named transient for it and drawn over it); a second start, given
# the desktop's leave (an activation token, a startup id), brings the
# running copy's workspace and window forward. Pelvio3's help book, end
# feedback and progress report, and Lindro's screen help, stand over their
# windows the same way, the feedback and the report again after a click on
# the window beside them; natively the main menus are full screen again
# after an exercise. On a desktop that only marks a window asking for the
# keys (sway's default), Lindro's letters typed as an exercise opens stand
# in its box once its screen help (and the no-sound notice before it) is
# closed, and later typing shows in the box without a click. Without sway
# and Xwayland it says so and skips (exit 77). sway refuses root: as root
# the desktop and the programs run as the user `nobody`.
set -uo pipefail
dist=$(cd "${1:?dist folder}" && pwd); shift
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 2 ] || ! [[ $2 =~ ^(native|xwayland)$ ]]; then
  # Each program each way on a desktop of its own, side by side.
  programs=("$@"); [ ${#programs[@]} -gt 0 ] || programs=(pelvio3 lindro tarmelo4 sorvanta3)
  logs=$(mktemp -d)
  runs=(); names=()
  for program in "${programs[@]}"; do
    for way in native xwayland; do
      bash "$0" "$dist" "$program" "$way" >"$logs/$program-$way" 2>&1 &
      runs+=($!); names+=("$program-$way")
    done
  done
  codes=()
  for run in "${runs[@]}"; do wait "$run"; codes+=($?); done
  for name in "${names[@]}"; do cat "$logs/$name"; done
  rm -rf "$logs"
  for c in "${codes[@]}"; do [ "$c" = 77 ] && exit 77; done
  for c in "${codes[@]}"; do [ "$c" = 0 ] || exit 1; done
  exit 0
fi
programs=("$1"); ways=("$2")

for tool in sway swaymsg Xwayland python3 grim; do
  command -v "$tool" >/dev/null || { echo "wayland-check: skipped, $tool is not installed (scripts/setup.sh)"; exit 77; }
done
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] || ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "wayland-check: skipped, Qt's Wayland plugin is not installed (qt6-wayland)"; exit 77; }

work=$(mktemp -d /tmp/orvi-wayland.XXXXXX)
user=$(id -un)
as_user() { "$@"; }
if [ "$(id -u)" = 0 ]; then
  user=nobody
  as_user() { runuser -u nobody -- "$@"; }
fi
mkdir -p "$work/rt" "$work/home"; chmod 700 "$work/rt"
# The program's own folder (and the textbook beside the workbooks, which
# start it).
mkdir -p "$work/dist"
for folder in "${programs[0]}" tarmelo4; do [ -d "$dist/$folder" ] && cp -r "$dist/$folder" "$work/dist/"; done
printf 'output HEADLESS-1 resolution 1024x768\nxwayland force\nfocus_on_window_activation focus\n' >"$work/sway.conf"
chown -R "$user" "$work" 2>/dev/null || true
chmod 755 "$work"

sway_pid=
# The programs started from this folder's copy (Pelvio3 starts its
# Tarmelo4 too).
own_programs() {
  for e in /proc/[0-9]*/exe; do
    case $(readlink "$e" 2>/dev/null) in "$work/dist/"*) p=${e#/proc/}; echo "${p%/exe}" ;; esac
  done
}
cleanup() {
  for f in "$work"/*.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null; done
  kill $(own_programs) 2>/dev/null
  # The compositor of this folder's configuration (as root it runs under
  # runuser); its X server ends with it.
  compositor=$(pgrep -f "^sway -c $work/sway.conf\$")
  kill ${compositor:-} ${sway_pid:-} 2>/dev/null
  sleep 0.5
  [ -f "$work/xserver.pid" ] && kill "$(cat "$work/xserver.pid")" 2>/dev/null
  sleep 0.5; rm -rf "$work"
}
trap cleanup EXIT

as_user env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/rt" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 100); do [ -S "$work/rt/wayland-1" ] && ls "$work"/rt/sway-ipc.*.sock >/dev/null 2>&1 && break; sleep 0.1; done
if ! [ -S "$work/rt/wayland-1" ]; then
  echo "wayland-check: skipped, the headless compositor did not start:"; tail -5 "$work/sway.log"; exit 77
fi
sock=$(ls "$work"/rt/sway-ipc.*.sock | head -1)
# This desktop's X server: the Xwayland that its sway started.
display=""
for _ in $(seq 50); do
  for xserver in $(pgrep -x Xwayland); do
    { tr '\0' '\n' <"/proc/$xserver/environ"; } 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$work/rt" || continue
    display=$({ tr '\0' '\n' <"/proc/$xserver/cmdline"; } 2>/dev/null | grep -m1 '^:[0-9]*$')
    echo "$xserver" >"$work/xserver.pid"
  done
  [ -n "$display" ] && [ -S "/tmp/.X11-unix/X${display#:}" ] && break; display=""; sleep 0.1
done
[ -n "$display" ] || { echo "wayland-check: skipped, Xwayland did not start"; exit 77; }

session() { as_user env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/rt" WAYLAND_DISPLAY=wayland-1 \
  SWAYSOCK="$sock" DISPLAY="$display" LANG=C.UTF-8 "$@"; }
msg() { session swaymsg "$@" >/dev/null; }

# The activation tokens a launcher hands to what it starts.
tokens=""
if command -v wayland-scanner >/dev/null && [ -f /usr/share/wayland-protocols/staging/xdg-activation/xdg-activation-v1.xml ] &&
  command -v cc >/dev/null; then
  x=/usr/share/wayland-protocols/staging/xdg-activation/xdg-activation-v1.xml
  wayland-scanner client-header "$x" "$work/xdg-activation-v1.h" && wayland-scanner private-code "$x" "$work/xdg-activation-v1.c" &&
    cc -O1 -I"$work" -o "$work/token" "$here/wayland/activation-token.c" "$work/xdg-activation-v1.c" -lwayland-client 2>"$work/cc.log" &&
    tokens=yes
fi

# Clicks, where the compositor takes a virtual pointer, and keys (wtype).
clicks=""
if command -v wayland-scanner >/dev/null && command -v cc >/dev/null && command -v wtype >/dev/null; then
  x="$here/wayland/virtual-pointer.xml"
  wayland-scanner client-header "$x" "$work/virtual-pointer.h" && wayland-scanner private-code "$x" "$work/virtual-pointer.c" &&
    cc -O1 -I"$work" -o "$work/pointer" "$here/wayland/pointer.c" "$work/virtual-pointer.c" -lwayland-client 2>>"$work/cc.log" &&
    clicks=yes
fi
click() { session "$work/pointer" "$@"; }
# A keyboard and a mouse resting on the seat, as on any machine: wtype's
# own keyboards and the clicks' pointers come and go with each call, a seat
# left without a keyboard gives no window the keys, and a pointer that goes
# away after each click hid a box that showed none of its typing.
if [ -n "$clicks" ]; then
  session wtype -s 3600000 >/dev/null 2>&1 & echo $! >"$work/keyboard.pid"
  session "$work/pointer" rest >/dev/null 2>&1 & echo $! >"$work/mouse.pid"
fi
# wtype's first key of a call is lost: a Shift goes first.
type_text() { session wtype -k Shift_L "$1"; sleep 0.4; }
press() { session wtype -k Shift_L -k "$1"; sleep 0.4; }

# What the tree says of one program's windows: "con_id name x y w h fullscreen focused visible transient_for window".
windows() {
  session swaymsg -t get_tree | python3 -c '
import json, sys
app = sys.argv[1]
def walk(n, ws):
    if n.get("type") == "workspace": ws = n.get("name")
    p = n.get("window_properties") or {}
    if n.get("type") in ("con", "floating_con") and (n.get("app_id") == app or p.get("class") == app):
        r = n["rect"]
        print(n["id"], ws, r["x"], r["y"], r["width"], r["height"], n.get("fullscreen_mode"), int(bool(n.get("focused"))),
              int(bool(n.get("visible"))), p.get("transient_for") or 0, n.get("window") or 0, n.get("pid") or 0,
              n.get("shell"), n.get("name"), sep="\t")
    for c in n.get("nodes", []) + n.get("floating_nodes", []): walk(c, ws)
walk(json.load(sys.stdin), None)' "$1"
}
focused_ws() { session swaymsg -t get_workspaces | python3 -c 'import json,sys; print([w["name"] for w in json.load(sys.stdin) if w["focused"]][0])'; }

failures=0; checks=0
check() {  # check WHAT CONDITION-RESULT(0/1)
  checks=$((checks + 1))
  if [ "$2" = 0 ]; then echo "  ok   $1"; else echo "  FAIL $1"; failures=$((failures + 1)); windows "$app" | sed 's/^/       /'; fi
}
wait_windows() {  # wait_windows APP COUNT
  for _ in $(seq 150); do [ "$(windows "$1" | wc -l)" -ge "$2" ] && return 0; sleep 0.1; done; return 1
}

# Pelvio3: a new pupil opens the help book over the first exercise, solves
# the exercise and clicks on it beside its end feedback, goes back to the
# menu and does the same with the progress report over the menu. Each
# window stands over the one it belongs to, and is over it again after the
# click (sway raises and focuses the window clicked on); natively the menu
# is full screen again after the exercise.
windows_over_owners() {
  if [ -z "$clicks" ]; then echo "  skip the windows over their owners: no virtual pointer or wtype"; return; fi
  start_anew "Käyttäjätiedot"
  type_text Ville; click 373 598 486 609; type_text abc; press Return; sleep 0.5; type_text abc; press Return; sleep 1
  click 373 534; sleep 3
  click 60 58; sleep 1; click 230 58; sleep 3
  local exercise exercise_win menu menu_win
  read -r exercise exercise_win < <(windows "$app" | awk -F'\t' '$3 == 0 && $4 == 0 && $5 == 1024 {c = $1; w = $11} END {print c, w}')
  # The help book (its button at the bottom right); after a click on the
  # exercise, which sway brings over it, its button brings it back.
  click 978 740
  read_over_then_close "the help book" "ohjekirja" "$exercise_win" "$exercise" 978 740
  for word in bor arbetar talar läser; do type_text "$word"; press Return; sleep 0.6; done
  if wait_named "Loppupalaute"; then
    over_owner "the end feedback" "$exercise_win"
    over_again "the end feedback" "Loppupalaute" "$exercise"
    # Its back button, after a first press in it (the first press after the
    # pointer's jump into another window is the X server's to lose).
    click 600 548 248 548
    for _ in $(seq 30); do windows "$app" | grep -q "Loppupalaute" || break; sleep 0.1; done
  else
    check "the end feedback opens" 1
  fi
  # Back to the menu.
  click 44 740
  for _ in $(seq 30); do windows "$app" | grep -q "Päävalikko" && break; sleep 0.1; done
  read -r menu menu_win < <(windows "$app" | awk -F'\t' '$14 ~ /Päävalikko/ {print $1, $11}')
  menu_full_screen_again
  # The textbook (its button beside the back button's neighbour) comes
  # over the menu and takes the keys, asked for again after the pupil hid
  # it (its minimize button) too.
  for time in first again; do
    click 234 740
    reader_over "the textbook, asked for $time," "$menu"
    click 942 20
    for _ in $(seq 30); do windows tarmelosh | awk -F'\t' '$9 == 1 {f = 1} END {exit f}' && break; sleep 0.1; done
  done
  # The progress report (its button beside the settings).
  click 865 740
  if wait_named "Tilanneraportti"; then
    over_owner "the report" "$menu_win"
    over_again "the report" "Tilanneraportti" "$menu"
  else
    check "the report opens" 1
  fi
  stop_program
}

# Lindro: a new pupil opens exercise 13 of the first section; its screen
# help opens over it as it comes up. Back in the menu, natively the menu is
# full screen again.
screen_help_over_exercise() {
  if [ -z "$clicks" ]; then echo "  skip the screen help: no virtual pointer or wtype"; return; fi
  start_anew "Käyttäjätietosi"
  type_text Eetu; click 527 516 640 511; type_text abc; press Return; sleep 0.5; type_text abc; press Return; sleep 1
  click 527 452; sleep 3
  click 358 230; sleep 2; click 600 615
  local exercise_win
  for _ in $(seq 50); do windows "$app" | grep -q "Täydennä teksti" && break; sleep 0.1; done
  exercise_win=$(windows "$app" | awk -F'\t' '$14 ~ /Täydennä teksti/ {print $11}')
  read_over_then_close "the screen help" "Näytön ohje" "$exercise_win"
  click 44 740; sleep 2
  menu_full_screen_again
  typed_as_exercises_open
  stop_program
}

# Lindro, from its section menu, on a desktop that only marks a window that
# asks for the keys (sway's default): natively the keys stay with the
# full-screen exercise under its screen help and its no-sound notice.
# Exercise 13 with "bil" typed as it opens: once the help is closed its gap
# holds it, and the other three answers bring the end feedback. Exercise
# 10 with "hej" typed as it opens: after the notice and the help the first
# box shows it, and bursts typed later show without a click.
typed_as_exercises_open() {
  msg focus_on_window_activation urgent
  click 600 615; type_text bil
  if wait_named "Näytön ohje"; then
    click 500 400 248 586; sleep 1
    press Return
    for word in Bilen hundar Hundarna; do type_text "$word"; press Return; done
    for _ in $(seq 60); do windows "$app" | grep -q "Loppupalaute" && break; sleep 0.1; done
    windows "$app" | grep -q "Loppupalaute"
    check "exercise 13: 'bil' typed as it opened under its screen help stands in its gap (the end feedback came)" $?
  else
    check "exercise 13's screen help opens" 1
  fi
  # The exercise's back button brings the end feedback too; the feedback's
  # own back button ends the exercise.
  if ! windows "$app" | grep -q "Loppupalaute"; then
    click 44 740
    for _ in $(seq 30); do windows "$app" | grep -q "Loppupalaute" && break; sleep 0.1; done
  fi
  windows "$app" | grep -q "Loppupalaute" && click 600 400 248 548
  sleep 2
  click 967 513; type_text hej
  if wait_named "Ilmoitus"; then click 500 380 710 424; else check "exercise 10's no-sound notice opens" 1; fi
  if wait_named "Näytön ohje"; then
    click 500 400 248 586; sleep 2
    local before after burst
    before=$(letters_in_first_box)
    check "exercise 10: 'hej' typed as it opened stands in its first box after the notice and the help ($before)" \
      "$([ "$before" -gt 150 ]; echo $?)"
    for burst in abc def; do
      sleep 2; type_text " $burst"; sleep 1
      after=$(letters_in_first_box)
      check "exercise 10: ' $burst' typed 2 s later shows in the box without a click ($before -> $after)" \
        "$([ "$after" -gt $((before + 150)) ]; echo $?)"
      before=$after
    done
  else
    check "exercise 10's screen help opens" 1
  fi
  click 44 740; sleep 2
  msg focus_on_window_activation focus
}

# The dark pixels in the first answer box of Lindro's dictation, as the
# desktop shows it: the letters in it.
letters_in_first_box() {
  session grim -t ppm -g "380,52 620x36" - | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace(): at += 1
    end = at
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[at:end]); at = end
pixels = data[at + 1:]
print(sum(1 for i in range(0, len(pixels) - 2, 3) if pixels[i] + pixels[i + 1] + pixels[i + 2] < 200))'
}

# Starts the program anew, for a new pupil, and waits for its window named NAME.
start_anew() {  # start_anew NAME
  rm -rf "$work/dist/$program/Users"/* "$work/home/.local"
  session env "${platform[@]}" "$bin" >"$work/$program-$way-anew.log" 2>&1 & echo $! >"$work/run.pid"
  for _ in $(seq 100); do windows "$app" | grep -q "$1" && break; sleep 0.1; done
  sleep 2
  read -r id ws x y w h fs foc vis tf win pid shell name < <(windows "$app" | head -1); echo "$pid" >"$work/program.pid"
}

# Natively the main menu is the desktop's full screen again after an
# exercise (the exercise had it meanwhile).
menu_full_screen_again() {
  [ "$way" = native ] || return 0
  for _ in $(seq 30); do windows "$app" | awk -F'\t' '$14 ~ /Päävalikko/ && $7 == 1 {f = 1} END {exit !f}' && break; sleep 0.1; done
  windows "$app" | awk -F'\t' '$14 ~ /Päävalikko/ && $7 == 1 {f = 1} END {exit !f}'
  check "the menu is the desktop's full screen again after the exercise" $?
}

# The window named NAME stands over its owner; given the owner's container
# and a button, it is over it again after a click on the owner and one on
# that button. Esc closes it (natively after a click into it, as sway gives
# it no keys over a full-screen one).
read_over_then_close() {  # read_over_then_close WHAT NAME OWNER_X_WINDOW [OWNER_CON BUTTON_X BUTTON_Y]
  if wait_named "$2"; then
    over_owner "$1" "$3"
    if [ $# -ge 6 ]; then
      click 900 400; click "$5" "$6"
      asked_again "$1" "$2" "$4"
    fi
    [ "$way" = native ] && click 500 400
    press Escape
  else
    check "$1 opens" 1
  fi
}

# Waits for the window named NAME, then reads it (x y w h foc vis tf ...).
wait_named() {
  for _ in $(seq 50); do windows "$app" | grep -qF "$1" && break; sleep 0.1; done
  sleep 1
  id=; name=
  read -r id ws x y w h fs foc vis tf win pid2 shell name < <(windows "$app" | grep -F "$1" | tail -1)
  [ -n "${id:-}" ] && [[ $name == *"$1"* ]]
}

# A click on the window that the one named NAME belongs to, beside it: the
# window is over its owner again and takes the keys; on the X server sway
# draws it over the owner (after it among the floating windows).
over_again() {  # over_again WHAT NAME OWNER_CON
  click 900 120
  local over=1
  for _ in $(seq 30); do
    id=0; foc=0; vis=0
    read -r id ws x y w h fs foc vis tf win pid2 shell name < <(windows "$app" | grep -F "$2" | tail -1)
    over=0; [ "$way" = xwayland ] && { drawn_over "$id" "$3"; over=$?; }
    [ "$foc" = 1 ] && [ "$over" = 0 ] && break; sleep 0.1
  done
  check "$1 is over its window again after a click on that window (focused $foc, drawn over it $((1 - over)))" \
    "$([ "$foc" = 1 ] && [ "$vis" = 1 ] && [ "$over" = 0 ]; echo $?)"
}

# The window named NAME, asked for again while under its owner (container
# OWNER_CON), is shown over it; on the X server it also takes the keys and
# is drawn over it.
asked_again() {  # asked_again WHAT NAME OWNER_CON
  local over=1
  for _ in $(seq 30); do
    id=0; foc=0; vis=0
    read -r id ws x y w h fs foc vis tf win pid2 shell name < <(windows "$app" | grep -F "$2" | tail -1)
    over=0; [ "$way" = xwayland ] && { drawn_over "$id" "$3"; over=$?; }
    [ "$vis" = 1 ] && [ "$over" = 0 ] && { [ "$way" = native ] || [ "$foc" = 1 ]; } && break; sleep 0.1
  done
  check "$1 is over its window again when asked for after a click on that window (shown $vis, focused $foc, drawn over it $((1 - over)))" \
    "$([ "$vis" = 1 ] && [ "$over" = 0 ] && { [ "$way" = native ] || [ "$foc" = 1 ]; }; echo $?)"
}

# The workbook's textbook (another program) comes over the workbook's
# window (container OWNER_CON) and takes the keys: natively as the
# desktop's full screen, on the X server drawn over it.
reader_over() {  # reader_over WHAT OWNER_CON
  local over=1 rid=0 rfs=0 rfoc=0 rvis=0 r
  for _ in $(seq 80); do
    read -r rid ws x y w h rfs rfoc rvis r < <(windows tarmelosh | awk -F'\t' '$9 == 1' | tail -1)
    over=0
    if [ "$way" = xwayland ]; then drawn_over "${rid:-0}" "$2"; over=$?; else [ "$rfs" = 1 ]; over=$?; fi
    [ "$rvis" = 1 ] && [ "$rfoc" = 1 ] && [ "$over" = 0 ] && break; sleep 0.1
  done
  check "$1 is over the workbook and takes the keys (shown $rvis, focused $rfoc, over it $((1 - over)))" \
    "$([ "$rvis" = 1 ] && [ "$rfoc" = 1 ] && [ "$over" = 0 ]; echo $?)"
}

# 0 when container A is drawn over container B: after it among the floating
# windows of their workspace.
drawn_over() {  # drawn_over A B
  session swaymsg -t get_tree | python3 -c '
import json, sys
a, b = int(sys.argv[1]), int(sys.argv[2])
def walk(n):
    f = [c["id"] for c in n.get("floating_nodes", [])]
    if a in f and b in f: sys.exit(0 if f.index(a) > f.index(b) else 1)
    for c in n.get("nodes", []) + n.get("floating_nodes", []): walk(c)
walk(json.load(sys.stdin)); sys.exit(1)' "$1" "$2"
}

stop_program() {
  kill "$(cat "$work/program.pid")" $(own_programs) 2>/dev/null; wait "$(cat "$work/run.pid")" 2>/dev/null
  rm -f "$work/run.pid" "$work/program.pid"
  for _ in $(seq 30); do [ -z "$(windows "$app")" ] && break; sleep 0.1; done
}

# The window just read (id x y w h foc vis tf) stands over its owner, shown
# (a window a full-screen one hides is not); on the X server it also has the
# focus, names the owner as its transient parent and is drawn over it.
over_owner() {  # over_owner WHAT OWNER_X_WINDOW
  local inside
  inside=$([ "$x" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ "$y" -ge 0 ] && [ $((y + h)) -le 768 ] && [ "$w" -lt 1024 ]; echo $?)
  check "$1 stands over its window, shown ($vis)" "$([ "$inside" = 0 ] && [ "$vis" = 1 ]; echo $?)"
  if [ "$way" = xwayland ]; then
    local owner over
    owner=$(windows "$app" | awk -F'\t' -v w="$2" '$11 == w {print $1}')
    drawn_over "$id" "${owner:-0}"; over=$?
    check "and takes the keys (focused $foc), transient for its window ($tf = $2), drawn over it ($((1 - over)))" \
      "$([ "$foc" = 1 ] && [ "$tf" = "$2" ] && [ "$over" = 0 ]; echo $?)"
  fi
  return 0
}

binary_of() { case $1 in tarmelo4) echo tarmelo4/tarmelosh ;; *) echo "$1/$1" ;; esac; }
app_of() { case $1 in tarmelo4) echo tarmelosh ;; *) echo "$1" ;; esac; }

for program in "${programs[@]}"; do
  for way in "${ways[@]}"; do
    app=$(app_of "$program"); bin="$work/dist/$(binary_of "$program")"
    echo "$program, $way:"
    platform=(); [ "$way" = native ] && platform=(QT_QPA_PLATFORM=wayland)
    rm -rf "$work/home/.local" "$work/home/.config"
    started=$(date +%s)
    session env "${platform[@]}" "$bin" >"$work/$program-$way.log" 2>&1 & echo $! >"$work/run.pid"
    if ! wait_windows "$app" 1; then check "the first window appears" 1; kill "$(cat "$work/run.pid")" 2>/dev/null; continue; fi
    # past the splash: the login
    for _ in $(seq 100); do
      read -r id ws x y w h fs foc vis tf win pid shell name < <(windows "$app" | head -1)
      [ -n "$name" ] && [ "$name" != "$app" ] && break; sleep 0.1
    done
    sleep 2
    echo "$pid" >"$work/program.pid"
    read -r id ws x y w h fs foc vis tf win pid shell name < <(windows "$app" | head -1)
    [ "$way" = native ] && check "natively on Wayland ($shell)" "$([ "$shell" = xdg_shell ]; echo $?)"
    [ "$way" = xwayland ] && check "by default on the X server ($shell)" "$([ "$shell" = xwayland ]; echo $?)"
    # Natively the desktop's full screen; sway 1.7 still keeps the geometry a
    # resize or move asks for beside it (and draws there), which is its own.
    covers() {
      for _ in $(seq 30); do
        read -r id ws x y w h fs foc vis tf win pid shell name < <(windows "$app" | head -1)
        if [ "$way" = native ]; then [ "$fs" = 1 ] && { [ "${1:-}" = after ] || [ "$x $y $w $h" = "0 0 1024 768" ]; } && return 0
        else [ "$x $y $w $h" = "0 0 1024 768" ] && return 0; fi
        sleep 0.1
      done
      return 1
    }
    covers; r=$?; how=""; [ "$way" = native ] && how=" as the desktop's full screen"
    check "'$name' covers the screen$how" $r
    msg "[con_id=$id] resize set 800 600"; sleep 0.5; msg "[con_id=$id] move position 150 120"; sleep 1
    covers after; check "and keeps it when the desktop resizes and moves it" $?

    # A second start, with the desktop's leave, while the copy is on another
    # workspace; past the first seconds, in which a copy still starting
    # sends a newcomer away unasked.
    while [ $(( $(date +%s) - started )) -lt 11 ]; do sleep 0.5; done
    msg "[con_id=$id] move container to workspace 2"; msg "workspace 1"; sleep 0.5
    start=(); [ "$way" = native ] && [ -n "$tokens" ] && start=(XDG_ACTIVATION_TOKEN="$(session "$work/token")")
    [ "$way" = xwayland ] && start=(DESKTOP_STARTUP_ID="wayland-check_TIME$(date +%s)")
    if [ "$way" = xwayland ] || [ -n "$tokens" ]; then
      session env "${platform[@]}" "${start[@]}" "$bin" >"$work/$program-$way-2.log" 2>&1; rc=$?
      sleep 1.5
      read -r id ws x y w h fs foc vis tf win pid shell name < <(windows "$app" | head -1)
      check "a second start ends quietly ($rc) and brings the copy forward (workspace $(focused_ws), focused $foc)" \
        "$([ "$rc" = 0 ] && [ "$(focused_ws)" = 2 ] && [ "$foc" = 1 ]; echo $?)"
    else
      echo "  skip a second start: no activation token maker (wayland-scanner, wayland-protocols, cc)"
    fi
    msg "[con_id=$id] move container to workspace 1"; msg "workspace 1"; msg "[con_id=$id] focus"; sleep 0.5

    # The desktop's close asks in a box over the window.
    msg "[con_id=$id] kill"
    if wait_windows "$app" 2; then
      sleep 1
      owner_id=$id; owner_win=$win
      read -r id ws x y w h fs foc vis tf win pid shell name < <(windows "$app" | tail -1)
      over_owner "the box '$name'" "$owner_win"
    else
      check "a desktop close asks in a box" 1
    fi
    stop_program
    [ "$program" = pelvio3 ] && windows_over_owners
    [ "$program" = lindro ] && screen_help_over_exercise
  done
done
echo "wayland-check ${programs[0]} ${ways[0]}: $((checks - failures)) passed, $failures failed"
[ "$failures" = 0 ]
