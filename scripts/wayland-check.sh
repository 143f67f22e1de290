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
# focused, and named transient for it); a second start, given the desktop's
# leave (an activation token, a startup id), brings the running copy's
# workspace and window forward. Without sway and Xwayland it says so and
# skips (exit 77). sway refuses root: as root the desktop and the programs
# run as the user `nobody`.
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

for tool in sway swaymsg Xwayland python3; do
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

# Pelvio3: a new pupil solves the first exercise; its end feedback opens
# over the full-screen exercise.
feedback_over_exercise() {
  if [ -z "$clicks" ]; then echo "  skip the end feedback: no virtual pointer or wtype"; return; fi
  rm -rf "$work/dist/pelvio3/Users"/* "$work/home/.local"
  session env "${platform[@]}" "$bin" >"$work/$program-$way-feedback.log" 2>&1 & echo $! >"$work/run.pid"
  for _ in $(seq 100); do windows "$app" | grep -q "Käyttäjätiedot" && break; sleep 0.1; done
  sleep 2
  read -r id ws x y w h fs foc vis tf win pid shell name < <(windows "$app" | head -1); echo "$pid" >"$work/program.pid"
  type_text Ville; click 373 598 486 609; type_text abc; press Return; sleep 0.5; type_text abc; press Return; sleep 1
  click 373 534; sleep 3
  click 60 58; sleep 1; click 230 58; sleep 3
  for word in bor arbetar talar läser; do type_text "$word"; press Return; sleep 0.6; done
  for _ in $(seq 50); do windows "$app" | grep -q "Loppupalaute" && break; sleep 0.1; done
  sleep 1
  local exercise_win
  exercise_win=$(windows "$app" | awk -F'\t' '$7 == 1 || ($3 == 0 && $4 == 0 && $5 == 1024) {w = $11} END {print w}')
  if read -r id ws x y w h fs foc vis tf win pid2 shell name < <(windows "$app" | grep "Loppupalaute"); then
    over_owner "the end feedback" "$exercise_win"
  else
    check "the end feedback opens" 1
  fi
  stop_program
}

stop_program() {
  kill "$(cat "$work/program.pid")" $(own_programs) 2>/dev/null; wait "$(cat "$work/run.pid")" 2>/dev/null
  rm -f "$work/run.pid" "$work/program.pid"
  for _ in $(seq 30); do [ -z "$(windows "$app")" ] && break; sleep 0.1; done
}

# The window just read (x y w h foc vis tf) stands over its owner, shown (a
# window a full-screen one hides is not); on the X server it also has the
# focus and names the owner as its transient parent.
over_owner() {  # over_owner WHAT OWNER_X_WINDOW
  local inside
  inside=$([ "$x" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ "$y" -ge 0 ] && [ $((y + h)) -le 768 ] && [ "$w" -lt 1024 ]; echo $?)
  check "$1 stands over its window, shown ($vis)" "$([ "$inside" = 0 ] && [ "$vis" = 1 ]; echo $?)"
  [ "$way" = xwayland ] && check "and takes the keys (focused $foc), transient for its window ($tf = $2)" \
    "$([ "$foc" = 1 ] && [ "$tf" = "$2" ]; echo $?)"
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
    [ "$program" = pelvio3 ] && feedback_over_exercise
  done
done
echo "wayland-check ${programs[0]} ${ways[0]}: $((checks - failures)) passed, $failures failed"
[ "$failures" = 0 ]
