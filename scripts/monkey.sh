#!/usr/bin/env bash
# Random but plausible input into one program, as a careless pupil gives it:
#   scripts/monkey.sh [--san] PROGRAM SECONDS [SEED]
# PROGRAM is pelvio3, lindro, tarmelo4 or sorvanta3. The program runs from a
# private copy of the build's demo trees (dist/) on an Xvfb display of its
# own with openbox, with its own home and runtime folders. A new pupil logs
# in, then for SECONDS the helper tools/monkey (orvimonkey) clicks, double
# clicks, drags, types (å ä ö too), presses Enter, Esc, Tab, arrows, F-keys
# and Backspace, and closes windows through the desktop. When the program
# ends by itself it starts again, and the same pupil or a new one logs in.
#
# The run fails (exit 1, with the seed, the last 50 actions, the program's
# log and a screenshot) on a crash (a signal, "terminate called"), a
# sanitizer report, a hang (no screen change and a window that answers no
# ping for 10 s), a process left with no window for 10 s or left running
# after its program ended, a message box with a raw run-time error, or a
# pupil file that the content tool's readers refuse afterwards.
#
# The same SEED makes the same choices; the programs' timing can still take
# a run another way. --san runs the sanitizer build's programs and makes them
# first (scripts/sanitizer-build.sh with ORVI_SANITIZE_PROGRAMS=ON);
# ORVI_MONKEY_BUILD=build-san runs them as they are. ORVI_MONKEY_GDB=1 runs
# the program under gdb, which prints a crash's backtrace into its log.
# ORVI_MONKEY_KEEP=1 keeps the run folder of a passing run too.
set -uo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/monkey.sh [--san] pelvio3|lindro|tarmelo4|sorvanta3 SECONDS [SEED]" >&2
  exit 2
}

build=${ORVI_MONKEY_BUILD:-build}
make_san=0
while [ "${1:-}" != "${1#--}" ]; do
  case $1 in
    --san) build=build-san make_san=1 ;;
    *) usage ;;
  esac
  shift
done
program=${1:-}
seconds=${2:-}
seed=${3:-$((RANDOM * 32768 + RANDOM))}
case $program in
  pelvio3 | lindro | sorvanta3) exe=$program ;;
  tarmelo4) exe=tarmelosh ;;
  *) usage ;;
esac
[[ $seconds =~ ^[0-9]+$ && $seed =~ ^[0-9]+$ ]] || usage

if [ "$make_san" = 1 ]; then
  # What this run needs: the program (the workbook starts the textbook), the
  # demo trees, the content tool and the helper.
  san_targets=("$program" contenttool orvimonkey demo_content lindro_demo_content tarmelo4_demo_content
    sorvanta3_demo_content)
  [ "$program" = pelvio3 ] && san_targets+=(tarmelo4)
  ORVI_JOBS=${ORVI_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))} ORVI_SANITIZE_PROGRAMS=ON \
    bash scripts/sanitizer-build.sh "${san_targets[@]}" >&2 || exit 2
fi
tool=$build/tools/monkey/orvimonkey
[ -x "$tool" ] || tool=build/tools/monkey/orvimonkey
contenttool=$build/tools/content/contenttool
for needed in "$tool" "$contenttool" "$build/dist/$program/$exe"; do
  if [ ! -x "$needed" ]; then
    echo "monkey: $needed is missing; build first (cmake --build $build)" >&2
    exit 2
  fi
done
for command in Xvfb openbox; do
  command -v "$command" >/dev/null || { echo "monkey: $command is missing (scripts/setup.sh)" >&2; exit 2; }
done
tool=$(realpath "$tool")
contenttool=$(realpath "$contenttool")

# Waits are longer for the sanitizer build's slower programs.
slow=1
[ "$build" = build-san ] && slow=3

work=$(mktemp -d "${TMPDIR:-/tmp}/orvi-monkey-$program.XXXXXX")
mkdir -p "$work/home/.config" "$work/home/.cache" "$work/home/.local/share" "$work/runtime" "$work/logs" "$work/bin"
chmod 700 "$work/runtime"
cp -a "$build/dist/." "$work/dist/"
actions=$work/logs/actions.log
boxes=$work/logs/boxes.log
: >"$actions"
: >"$boxes"
# A link the program opens goes to this log, not to a browser of the user's.
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
echo "xdg-open \$*" >>"$work/logs/opened.log"
EOF
chmod +x "$work/bin/xdg-open"

export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share PATH=$work/bin:$PATH
export ORVI_MESSAGE_LOG=$boxes QT_QPA_PLATFORM=xcb
# No session bus of the user's: the address leads nowhere.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/runtime/no-bus
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION SESSION_MANAGER
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ulimit -c unlimited 2>/dev/null || true

xvfb=0 wm=0 pid=0
cleanup() {
  [ "$pid" -gt 0 ] && stop_program
  [ "$wm" -gt 0 ] && kill "$wm" 2>/dev/null
  [ "$xvfb" -gt 0 ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
  if [ "${failed:-0}" = 0 ] && [ "${ORVI_MONKEY_KEEP:-0}" = 0 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

note() { printf '%8s %s\n' "-" "$*" >>"$actions"; }

# ---- the display ---------------------------------------------------------

display=${ORVI_MONKEY_DISPLAY:-80}
while :; do
  if [ "$display" -gt 299 ]; then echo "monkey: no free display" >&2; exit 2; fi
  if [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; then
    display=$((display + 1))
    continue
  fi
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/logs/xvfb.log" 2>&1 &
  xvfb=$!
  # The display is ours once its lock file names our server: a run that
  # starts at the same moment may have taken the number first.
  for _ in $(seq 50); do
    [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$display-lock")" = "$xvfb" ] && [ -e "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$xvfb" 2>/dev/null && [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$display-lock")" = "$xvfb" ] && break
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=0
  display=$((display + 1))
done
export DISPLAY=:$display
openbox --sm-disable >"$work/logs/openbox.log" 2>&1 &
wm=$!
sleep 1

# ---- pupils ----------------------------------------------------------------

RANDOM=$seed
pick() { r=$((RANDOM % $1)); }
firsts=(Aino Eetu Ilona Väinö Onni Aada Elsa Leevi Siiri Veeti Pihla Eemeli Niilo Hertta Åsa Märta Jöns Ähti)
stems=(Mäki Kos Lah Vir Häk Kor Nie Hei Ket Saa Öh Pel Jär Kal Tuo Rä Väi Lind Åker)
middles=(ke ta ko ri lä nä ti vä ö "" "")
ends=(nen lä la mäki niemi salo berg ström)
letters=(a b d e g h i j k l m n o p r s t u v y ä ö)
pupil_names=()
pupil_passwords=()
new_pupil() {
  local name word
  while :; do
    pick ${#firsts[@]}
    name=${firsts[r]}
    pick ${#stems[@]}
    word=${stems[r]}
    pick ${#middles[@]}
    word+=${middles[r]}
    pick ${#ends[@]}
    word+=${ends[r]}
    name+=" $word"
    [[ " ${pupil_names[*]-} " == *" $name "* ]] || break
  done
  password=
  pick 4
  for _ in $(seq $((4 + r))); do
    pick ${#letters[@]}
    password+=${letters[r]}
  done
  pupil=$name
  pupil_names+=("$name")
  pupil_passwords+=("$password")
}

# ---- the program -----------------------------------------------------------

starts=0 restarts=0 quick=0 sent=0 closed=0 spent=0
proglog=
start_program() {
  # Key codes for å ä ö, given once the window manager has set up the
  # keyboard (it drops codes given before it starts).
  "$tool" keymap
  starts=$((starts + 1))
  proglog=$work/logs/program-$starts.log
  local launch=("./$exe")
  [ "${ORVI_MONKEY_GDB:-0}" = 1 ] && launch=(gdb -q -batch -ex run -ex bt -ex "thread apply all bt 12" --args "./$exe")
  # The mark in its environment finds it and the helpers it starts, also
  # those in a session of their own (the textbook Pelvio3 starts).
  (cd "$work/dist/$program" && exec env ORVI_MONKEY_RUN="$work" "${launch[@]}") >"$proglog" 2>&1 </dev/null &
  pid=$!
  started_at=$SECONDS
  note "start $program (pid $pid, log $proglog)"
}

# The processes this run has started that still run.
run_processes() {
  grep -lzxF "ORVI_MONKEY_RUN=$work" /proc/[0-9]*/environ 2>/dev/null | sed 's|^/proc/||; s|/environ$||' | tr '\n' ' '
}

stop_program() {
  local left
  left=$(run_processes)
  [ -n "$left" ] && kill -TERM $left 2>/dev/null
  for _ in $(seq 50); do
    left=$(run_processes)
    [ -z "$left" ] && break
    sleep 0.1
  done
  [ -n "$left" ] && kill -KILL $left 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=0
}

step() {
  note "login: $*"
  "$tool" "$@"
  sleep "$(awk "BEGIN{print 0.4 * $slow}")"
}

wait_for_login_window() {
  login_window=
  for _ in $(seq $((150 * slow))); do
    kill -0 "$pid" 2>/dev/null || return 1
    login_window=$("$tool" windows | awk '$5 == 1024 && $6 == 768 { print $1; exit }')
    if [ -n "$login_window" ]; then
      sleep "$(awk "BEGIN{print 0.8 * $slow}")"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# The small topic window Sorvanta3 shows after its login: "Aloita =>".
start_topics() {
  local line x y w h
  for _ in $(seq $((50 * slow))); do
    line=$("$tool" windows | awk '$5 < 1024 { print; exit }')
    if [ -n "$line" ]; then
      read -r _ _ x y w h _ <<<"$line"
      sleep "$(awk "BEGIN{print 0.5 * $slow}")"
      step click $((x + w * 873 / 1000)) $((y + h * 946 / 1000))
      return
    fi
    sleep 0.2
  done
}

# The login's own keys and clicks: a new pupil, or one of this run's pupils.
log_in() {
  local fresh=$1 number
  if [ "$fresh" = 1 ] || [ ${#pupil_names[@]} -eq 0 ]; then
    new_pupil
    fresh=1
  else
    pick ${#pupil_names[@]}
    number=$r
    pupil=${pupil_names[number]}
    password=${pupil_passwords[number]}
  fi
  if ! wait_for_login_window; then
    note "no login window"
    return
  fi
  note "login as $( [ "$fresh" = 1 ] && echo "new pupil" || echo "returning pupil") '$pupil' / '$password'"
  case $program in
    sorvanta3)
      step click 450 482
      step type "$pupil"
      step key Return
      step type "$password"
      step key Return
      if [ "$fresh" = 1 ]; then
        step type "$password"
        step key Return
        step key Return
      fi
      start_topics
      ;;
    *)
      local new_x=373 new_y=598
      [ "$program" = lindro ] && new_x=527 new_y=516
      step type "$pupil"
      step key Return
      step type "$password"
      if [ "$fresh" = 1 ]; then
        step click $new_x $new_y
        step type "$password"
        step key Return
      fi
      step key Return
      ;;
  esac
  for i in $(seq $((75 * slow))); do
    kill -0 "$pid" 2>/dev/null || return
    "$tool" windows | grep -q "^$login_window " || { note "logged in"; return; }
    [ "$i" = 10 ] && [ "$program" != sorvanta3 ] && step key Return
    sleep 0.2
  done
  note "the login window stayed"
}

# ---- checks ----------------------------------------------------------------

failed=0
fail() {
  failed=1
  local shot=$1
  shift
  if [ -z "$shot" ] || [ ! -s "$shot" ]; then
    shot=$work/logs/screen-at-end.png
    "$tool" shot "$shot" 2>/dev/null
  fi
  {
    echo "monkey: FAILED: $program, seed $seed: $*"
    echo "  again: scripts/monkey.sh $([ "$build" = build-san ] && echo "--san ")$program $seconds $seed"
    echo "  last 50 actions:"
    tail -n 50 "$actions" | sed 's/^/    /'
    local core
    core=$(core_files | head -n 1)
    [ -n "$core" ] && echo "  a crashed process left $core; $(backtrace_of_core "$core")"
    echo "  program log: $proglog"
    [ -s "$boxes" ] && echo "  message boxes: $boxes"
    echo "  screenshot: $shot"
    echo "  run folder: $work"
  } >&2
  exit 1
}

crash_in_log() {
  grep -m1 -E "terminate called|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer|Program received signal|Program terminated with signal" "$proglog"
}

core_files() { find "$work/dist" -maxdepth 2 -type f -name 'core*' 2>/dev/null; }

# The core lies in the crashed program's folder, beside its executable.
backtrace_of_core() {
  local core=$1 out=$work/logs/crash-backtrace.txt binary
  command -v gdb >/dev/null || return
  binary=$(find "$(dirname "$core")" -maxdepth 1 -type f -perm -u+x ! -name 'core*' | head -n 1)
  gdb -q -batch -ex bt "$binary" "$core" >"$out" 2>&1
  [ -s "$out" ] || return
  echo "backtrace: $out"
  grep -E '^#[0-9]+ ' "$out" | head -n 16 | sed 's/^/    /'
}

backtrace_of_running() {
  local out=$work/logs/hang-backtrace.txt
  command -v gdb >/dev/null || return
  [ "${ORVI_MONKEY_GDB:-0}" = 1 ] && return
  gdb -q -batch -p "$pid" -ex "thread apply all bt 25" >"$out" 2>&1
  echo "backtraces: $out"
  echo "main thread:"
  sed -n '/^Thread 1 /,/^$/p' "$out" | head -n 16 | sed 's/^/    /'

}

# A raw run-time error, an English exception text or a bare number in a
# box's text ("title<TAB>text"). Titles are the programs' own (some are
# English by design, "Printer Error!"): only a run-time error counts there.
raw_error() {
  local title=${1%%$'\t'*} text=${1#*$'\t'}
  grep -qiE 'run-?time error' <<<"$title" && return 0
  grep -qiE 'run-?time error|std::|terminate called|exception|bad_alloc|out of range|invalid argument|unexpected|\b(error|failed|failure|cannot|invalid|overflow|undefined|null)\b' <<<"$text" && return 0
  grep -qE '^[^[:alpha:]]*[0-9]+[^[:alpha:]]*$|^[[:alpha:]]+[ :]*-?[0-9]+[.!]?$' <<<"$text" && return 0
  return 1
}

boxes_seen=0
check_boxes() {
  local line
  while IFS= read -r line; do
    boxes_seen=$((boxes_seen + 1))
    note "box: ${line/$'\t'/ | }"
    raw_error "$line" && fail "$1" "a message box with a raw error: ${line/$'\t'/ | }"
  done < <(tail -n +$((boxes_seen + 1)) "$boxes")
}

# Every pupil file through the content tool's readers. Folders of the
# workbook's users: "<edition>0" holds looks, "<edition>N" results, a folder
# without a digit the textbook's reader data, which the content tool cannot
# read. An empty file is a name given out for data not written yet (the
# programs create a new pupil's file names empty and exclusively, and every
# save replaces a file whole), so it is no fault.
pupil_file_problems() {
  local file folder kind out
  while IFS= read -r -d '' file; do
    folder=$(basename "$(dirname "$file")")
    if [ ! -s "$file" ]; then
      note "empty (a name given out, nothing saved yet): ${file#"$work/dist/"}"
      continue
    fi
    kind=()
    case $folder in
      Users | Oppilaat | [[:lower:]]*) ;;
      *0) kind=(--kind look) ;;
      *[1-9]) kind=(--kind results) ;;
      *)
        note "not read (the content tool has no reader for it): ${file#"$work/dist/"}"
        continue
        ;;
    esac
    if ! out=$(QT_QPA_PLATFORM=offscreen "$contenttool" dump "${kind[@]}" "$file" 2>&1 >/dev/null); then
      echo "${file#"$work/dist/"}: $(grep -v QStandardPaths <<<"$out" | head -n 2 | tr '\n' ' ')"
    fi
  done < <(find "$work/dist/pelvio3/Users" "$work/dist/lindro/Users" "$work/dist/sorvanta3/Oppilaat" -type f -print0 2>/dev/null)
}

# The program has ended: a crash fails the run, a clean end starts it again.
program_ended() {
  local shot=$1 code found left core
  wait "$pid" 2>/dev/null
  code=$?
  note "$program ended, exit code $code"
  # The textbook a workbook started ends with it, soon after.
  for _ in $(seq $((25 * slow))); do
    left=$(run_processes)
    [ -z "$left" ] && break
    sleep 0.2
  done
  if found=$(crash_in_log); then
    core=$(core_files | head -n 1)
    fail "$shot" "crash: $found $( [ -n "$core" ] && backtrace_of_core "$core")"
  fi
  if [ "$code" -gt 128 ]; then
    core=$(core_files | head -n 1)
    local why="crash"
    # Openbox ends a program with TERM when a window that answers no ping
    # is closed; otherwise TERM and KILL came from outside the run.
    case $((code - 128)) in 9 | 15) why="killed" ;; esac
    fail "$shot" "$why: ended by signal $((code - 128)) (SIG$(kill -l $((code - 128)))) $( [ -n "$core" ] && backtrace_of_core "$core")"
  fi
  if core=$(core_files | head -n 1) && [ -n "$core" ]; then
    fail "$shot" "a crash left $core $(backtrace_of_core "$core")"
  fi
  if [ -n "$left" ]; then
    fail "$shot" "processes left running after $program ended: $(ps -o pid=,args= -p ${left// /,} | tr '\n' ';')"
  fi
  if [ $((SECONDS - started_at)) -lt $((3 * slow)) ]; then quick=$((quick + 1)); else quick=0; fi
  [ "$quick" -ge 3 ] && fail "$shot" "$program ended three times in a row right after its start"
  pid=0
  restarts=$((restarts + 1))
  start_program
  pick 2
  log_in "$r"
  check_boxes ""
}

# A helper the program started (the workbook's textbook) can crash while the
# program runs on: its core file or its lines in the program's log tell.
helper_crashed() {
  local shot=$1 core found
  if core=$(core_files | head -n 1) && [ -n "$core" ]; then
    fail "$shot" "a crash left $core $(backtrace_of_core "$core")"
  fi
  if found=$(crash_in_log); then fail "$shot" "crash: $found"; fi
}

# ---- the run ---------------------------------------------------------------

start_program
log_in 1
check_boxes ""
segment=0
while awk "BEGIN{exit !($spent < $seconds)}"; do
  segment=$((segment + 1))
  shot=$work/logs/screen-$segment.png
  remaining=$(awk "BEGIN{print $seconds - $spent}")
  result=$("$tool" run --seed "$seed/$segment" --seconds "$remaining" --log "$actions" --pid "$pid" --watch "$boxes" --shot "$shot" --offset "$spent" 2>>"$work/logs/orvimonkey.log")
  code=$?
  read -r _ a _ c _ s <<<"$(tail -n 1 <<<"$result")"
  sent=$((sent + ${a:-0}))
  closed=$((closed + ${c:-0}))
  spent=$(awk "BEGIN{print $spent + ${s:-0}}")
  case $code in
    0) break ;;
    10) program_ended "$shot" ;;
    11) fail "$shot" "hang: $(grep ' hang: ' "$actions" | tail -n 1 | sed 's/^ *[0-9.]* hang: //') $(backtrace_of_running)" ;;
    12) check_boxes "$shot" ;;
    13) fail "$shot" "the process has had no window for 10 s $(backtrace_of_running)" ;;
    *) fail "$shot" "orvimonkey failed (exit $code): $result $(tail -n 3 "$work/logs/orvimonkey.log")" ;;
  esac
  helper_crashed "$shot"
done
check_boxes ""
"$tool" shot "$work/logs/screen-at-end.png" 2>/dev/null
stop_program
helper_crashed "$work/logs/screen-at-end.png"
problems=$(pupil_file_problems)
[ -n "$problems" ] && fail "$work/logs/screen-at-end.png" "pupil files the readers refuse: $problems"
echo "monkey: $program, seed $seed: $sent actions, $restarts restarts, $closed windows closed in ${spent%.*} s ($build)"
