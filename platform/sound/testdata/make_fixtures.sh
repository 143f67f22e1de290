#!/usr/bin/env bash
# Makes the three short speech clips the sound tests decode. Needs espeak-ng
# and lame; the build does not, because the MP3s are kept beside this script.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
words=(yksi kaksi kolme)
for i in 0 1 2; do
  n=$((i + 1))
  espeak-ng -v fi -s 150 -w "$tmp/$n.wav" "${words[$i]}"
  # Mono 22050 Hz at 64 kbit/s: small, yet frames large enough for the
  # encoder's info tag, which carries the delay and padding that gapless
  # decoding removes (lame leaves the tag out of smaller frames).
  lame --quiet -m m --resample 22.05 -b 64 "$tmp/$n.wav" "clip$n.mp3"
done
ls -l clip*.mp3
