#!/usr/bin/env bash
# Builds one program with its demo data and starts it:
#   scripts/run.sh pelvio3|lindro|tarmelo4|sorvanta3
set -euo pipefail
cd "$(dirname "$0")/.."

name=${1:-}
case "$name" in
  pelvio3|lindro|tarmelo4|sorvanta3) ;;
  *) echo "usage: scripts/run.sh pelvio3|lindro|tarmelo4|sorvanta3" >&2; exit 2 ;;
esac

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"

# The textbook's Swedish edition is the program the workbook starts.
executable=$name
[ "$name" = tarmelo4 ] && executable=tarmelosh
program="build/dist/$name/$executable"
if [ ! -x "$program" ]; then
  echo "$name is not part of this build yet." >&2
  exit 1
fi
shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
