#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the programs need.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config lld
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libqt6svg6 libqt6multimedia6
  libmpg123-dev libasound2-dev libsodium-dev libpulse-dev
  pulseaudio pulseaudio-utils sox
  libfluidsynth3 timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 xvfb xauth qt6-translations-l10n
  desktop-file-utils
  clang libclang-rt-14-dev
  openbox libx11-dev libxtst-dev gdb
  # a Wayland desktop for scripts/wayland-check.sh: a headless compositor
  # with its X server, Qt's Wayland platform, keys, the clients that click
  # and hand out activation tokens, and the screen's pixels
  sway xwayland qt6-wayland wtype libwayland-dev wayland-protocols grim
  # Qt's hook on the window system's events (platform/forms/blockedkeys.cpp)
  qt6-base-private-dev
  # the register share that drops mid-session (concurrency/; skipped
  # where the machine has no FUSE)
  sshfs openssh-server
  # the print server's answer to a job (platform/forms), and a print
  # server with a PDF queue for the print tests (printserver/)
  libcups2-dev cups cups-client cups-bsd cups-filters poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
