#!/usr/bin/env bash
# Makes the demo rule video of exercise 14 (video 9) from its slides and its
# spoken soundtrack: each slide of Saanto/SWE3s1k/009 stands for the time the
# presentation's timing data gives it, and the video lasts as long as the
# narration (clip SWE3s1a_903). The picture only: the rule window plays the
# soundtrack on its own player. Writes content/pelvio3/Saanto/SWE009.mpg
# (MPEG-1, 352x240, 25 frames a second, small). Needs ffmpeg, ffprobe and
# rsvg-convert (Debian's ffmpeg and librsvg2-bin), which the build does not:
# the video it made is kept in the tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
demo="$root/content/pelvio3"
slides="$demo/Saanto/SWE3s1k/009"
speech="$demo/Aanet/clips/SWE3s1a_903.mp3"
out="$demo/Saanto/SWE009.mpg"
for tool in ffmpeg ffprobe rsvg-convert; do
  command -v "$tool" >/dev/null || { echo "$tool puuttuu" >&2; exit 1; }
done
# Where each slide begins, in seconds, as the timing data has it (slide n of
# the presentation is picture n).
starts=(0 4.75 11.05)
length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$speech")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
: > "$tmp/list.txt"
for i in "${!starts[@]}"; do
  n=$((i + 1))
  rsvg-convert -w 352 -h 240 "$slides/$n.jpg.svg" -o "$tmp/$n.png"
  if ((n < ${#starts[@]})); then end=${starts[$n]}; else end=$length; fi
  duration=$(awk -v a="${starts[$i]}" -v b="$end" 'BEGIN { d = b - a; if (d < 0.04) d = 0.04; printf "%.3f", d }')
  printf "file '%s'\nduration %s\n" "$tmp/$n.png" "$duration" >> "$tmp/list.txt"
done
# The concat reader needs the last picture once more to keep its duration.
printf "file '%s'\n" "$tmp/${#starts[@]}.png" >> "$tmp/list.txt"
ffmpeg -v error -y -f concat -safe 0 -i "$tmp/list.txt" -t "$length" -vf scale=352:240,setsar=1 -r 25 -pix_fmt yuv420p \
  -c:v mpeg1video -q:v 8 -g 50 -an -f mpeg "$out"
echo "$out: $(stat -c %s "$out") tavua, ${length} s"
