#!/usr/bin/env bash
# Builds the sanitizer build (build-san: clang, AddressSanitizer,
# UndefinedBehaviorSanitizer, libFuzzer) and runs every fuzz target of fuzz/
# for SECONDS each (default 60), seeded from the demo content in build/dist
# and the content sources. A crash, hang or sanitizer report stops the run
# with the target's output; the input that did it is kept in
# build-san/fuzz-findings/. The corpus grows in build-san/fuzz-corpus/; the
# inputs kept in fuzz/corpus/TARGET/ (each once a finding) join it every run.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# ORVI_FUZZ_JOBS targets run side by side (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${ORVI_FUZZ_JOBS:-${ORVI_JOBS:-$(nproc)}}

bash scripts/setup.sh
bash scripts/sanitizer-build.sh orvi_fuzz
# The seeds come from the demo install trees of the main build.
if [ ! -d build/dist/pelvio3/Data ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --parallel "$jobs" --target demo_content lindro_demo_content sorvanta3_demo_content \
    tarmelo4_demo_content
fi

fuzzer=build-san/fuzz/orvi_fuzz
work=build-san/fuzz-run
corpus=build-san/fuzz-corpus
findings=build-san/fuzz-findings
mkdir -p "$work" "$corpus" "$findings"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(ORVI_FUZZ_TARGET=list "$fuzzer")

dist=build/dist
# seed TARGET: files of the demo content (case-insensitive name patterns).
files() { find "$dist" content platform/sound/testdata -type f \( "$@" \) -size -2M 2>/dev/null | sort; }
seed() {
  local target=$1 dir=$corpus/$1
  mkdir -p "$dir"
  local kept=
  [ -n "$(ls -A "$dir")" ] && kept=1
  # Inputs that once found a fault (fuzz/corpus/TARGET/) are run every time.
  if [ -d "fuzz/corpus/$target" ]; then cp -n fuzz/corpus/"$target"/* "$dir"/; fi
  [ -n "$kept" ] && return 0
  local -a found=()
  case $target in
    records) mapfile -t found < <(files -iname '*.KT' -o -iname '*.eat' -o -iname '*.in2') ;;
    cipher | lines) mapfile -t found < <(files -iname '*.qvd' -o -iname '*.Pak' -o -iname '*.asr' -o -iname '*.mtk' -o -iname '*.ht' -o -iname '*.FLL') ;;
    settings | vocsettings) mapfile -t found < <(files -iname '*.ini') ;;
    rtf) mapfile -t found < <(files -iname '*.rtf') ;;
    storedtext) mapfile -t found < <(files -iname '*.TX') ;;
    mp3) mapfile -t found < <(files -iname '*.mp3' -o -iname '*.snd') ;;
    shapes) mapfile -t found < <(files -iname '*.inv' -o -iname '*.pnt') ;;
    scoringtable) mapfile -t found < <(files -iname 'Pisteet.qvd') ;;
    feedback) mapfile -t found < <(files -iname 'pal*.qvd' -o -iname 'KumuPal.qvd') ;;
    topicindex) mapfile -t found < <(files -iname 'index.swe' -path '*Data*' -o -iname 'index.lin') ;;
    coursetable | lindrocourse) mapfile -t found < <(files -iname '*.KT') ;;
    exercise) mapfile -t found < <(files -iname '*.eat') ;;
    gapfill) mapfile -t found < <(files -iname '*.tht') ;;
    clipindex) mapfile -t found < <(files -iname '*.in2') ;;
    picturepackage) mapfile -t found < <(files -iname '*.kiz' -o -iname '*.ptz' -o -iname '*.ppz' -o -iname '*.ttz') ;;
    bookpackage) mapfile -t found < <(files -iname '*.azz' -o -iname '*.azp' -o -iname 'blogin.*' -o -iname 'bwp.*' -o -iname 'search.*' -o -iname 'info.*') ;;
    skindescription | skinexpression) mapfile -t found < <(files -iname 'skin.ini') ;;
    vocabulary) mapfile -t found < <(files -path '*sorvanta3*' -iname '*.qor' -path '*Tehtavat*') ;;
    topics) mapfile -t found < <(files -iname 'Aihepiir.qor') ;;
    lindroindex) mapfile -t found < <(files -iname '*.ppd') ;;
  esac
  local n=0 f
  for f in "${found[@]}"; do cp "$f" "$dir/seed$((n++))"; done
  # Inputs of several files: the parts joined by a separator line.
  local sep=$'\n--8<--\n' stem
  case $target in
    soundpackage)
      for f in $(files -iname '*.snd'); do
        stem=${f%.*}
        [ -f "$stem.IND" ] && { cat "$stem.IND"; printf '%s' "$sep"; cat "$f"; } >"$dir/seed$((n++))"
      done ;;
    vocpictures)
      for f in $(files -iname 'Qor*.IND'); do
        stem=${f%.*}
        [ -f "$stem.PIC" ] && { cat "$f"; printf '%s' "$sep"; cat "$stem.PIC"; } >"$dir/seed$((n++))"
      done ;;
    dictionary)
      for f in $(files -iname '*sanastoINDEX.tolp'); do
        local d=${f%/*} lang=${f##*/}; lang=${lang%sanastoINDEX.tolp}
        { cat "$d/chr$lang.qor" 2>/dev/null; printf '%s' "$sep"; cat "$d/excl$lang.qvd" 2>/dev/null; printf '%s' "$sep"
          cat "$f"; printf '%s' "$sep"; cat "$d/${lang}sanastoVieras.tolp" 2>/dev/null; } >"$dir/seed$((n++))"
      done ;;
  esac
  return 0
}

run() {
  local target=$1 log=$work/$1.log
  seed "$target"
  ln -sf "$(realpath "$fuzzer")" "$work/fuzz_$target"
  # -timeout: an input that takes a second is a hang; -rss_limit_mb: what
  # a reader may allocate for one file.
  if "$work/fuzz_$target" "$corpus/$target" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -detect_leaks=0 \
    -max_len=262144 -print_final_stats=1 -artifact_prefix="$findings/$target-" >"$log" 2>&1; then
    echo "fuzz $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz $target: FINDING"
    tail -n 60 "$log"
    return 1
  fi
}
# Qt's font and picture caches live until exit: leaks are no finding here.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export -f run seed files
export corpus work fuzzer findings seconds dist

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run {}' || status=1
if [ $status -ne 0 ]; then
  echo "fuzz: findings in $findings"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets, ${seconds} s each, no finding"
