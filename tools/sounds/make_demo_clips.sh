#!/usr/bin/env bash
# Speaks the demo clips listed in a clips.txt into small MP3s beside it
# (clips/<paketti>_<numero>.mp3): content/pelvio3/Aanet/clips.txt, or the
# folder given (tools/sounds/make_demo_clips.sh content/tarmelo4/aanet). Only
# the clips that are missing are spoken (--kaikki speaks them all again), and
# clips the list no longer names are removed, so the committed MP3s change
# only where the list did. Needs espeak-ng and lame, which the build does
# not: the MP3s it made are kept in the tree.
#
# Mono, 16 kHz, about 20 kbit/s average: small, and still with the encoder's
# info tag in the first frame, which carries the delay and padding that
# gapless decoding removes (constant low bitrates leave the tag out).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
kaikki=0
if [[ "${1:-}" == --kaikki ]]; then
  kaikki=1
  shift
fi
aanet=$(cd "${1:-$root/content/pelvio3/Aanet}" && pwd)
list="$aanet/clips.txt"
out="$aanet/clips"
for tool in espeak-ng lame; do
  command -v "$tool" >/dev/null || { echo "$tool puuttuu (apt-get install $tool)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
if ((kaikki)); then rm -f "$out"/*.mp3; fi
count=0
declare -A listassa=()
while IFS=$'\t' read -r paketti numero kieli teksti; do
  [[ -z "$paketti" || "$paketti" == \#* ]] && continue
  name=$(printf '%s_%03d.mp3' "$paketti" "$numero")
  listassa[$name]=1
  if [[ -f "$out/$name" ]]; then continue; fi
  case "$kieli" in
    sv) voice=sv; speed=135 ;;
    fi) voice=fi; speed=145 ;;
    *) echo "tuntematon kieli: $kieli" >&2; exit 1 ;;
  esac
  espeak-ng -v "$voice" -s "$speed" -w "$tmp/clip.wav" "$teksti"
  lame --quiet -m m --resample 16 --abr 20 --lowpass 6 "$tmp/clip.wav" "$out/$name"
  count=$((count + 1))
done <"$list"
for clip in "$out"/*.mp3; do
  if [[ -e "$clip" && -z "${listassa[$(basename "$clip")]:-}" ]]; then rm -f "$clip"; fi
done
echo "$count clips spoken, $(du -cb "$out"/*.mp3 | tail -1 | cut -f1) bytes in $out"
