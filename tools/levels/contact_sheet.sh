#!/usr/bin/env bash
# Draws levels of the built pack as the game shows them at their start, and lays them out on one
# sheet: tools/levels/contact_sheet.sh OUT.png SIZE LEVEL...
# SIZE is the window, as in 540x960. Each level is played from the encrypted file of the build,
# with the announcements already seen, so that the board is in full view.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=$1
size=$2
shift 2
playtest=build/quendrix-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

columns=10
thumb_w=180
width=${size%x*}
height=${size#*x}
thumb_h=$((thumb_w * height / width))
label=24

shoot() {
  local level=$1
  local save="$work/save$level"
  {
    printf 'set FirstTimePlayGame 1\nset CurrentLevel %d\n' "$level"
    for key in IntroduceBooster0 IntroduceBooster1 IntroduceBooster2 "OpenFeature_Hidden Fruit" \
      OpenFeature_Tunnel "OpenFeature_Frozen Fruit" "OpenFeature_Closed Blender" \
      "OpenFeature_Lock and Key" "OpenFeature_Layered Blender" OpenFeature_Bomb \
      "OpenFeature_Frozen Blender"; do
      printf 'set %s 1\n' "$key"
    done
    printf 'wait 4\npress Play\nwait 2\nsettle\nshot %s\n' "$work/level$level.png"
  } | "$playtest" --data-dir "$save" --size "$size" >"$work/level$level.log"
  if grep -q '"error"' "$work/level$level.log"; then
    echo "level $level: $(grep '"error"' "$work/level$level.log" | head -1)" >&2
    return 1
  fi
}

jobs=0
for level in "$@"; do
  shoot "$level" &
  if ((++jobs % 3 == 0)); then wait; fi
done
wait

count=$#
rows=$(((count + columns - 1) / columns))
sheet_w=$((columns * thumb_w))
sheet_h=$((rows * (thumb_h + label)))
svg="$work/sheet.svg"
{
  printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
  printf 'width="%d" height="%d">\n<rect width="100%%" height="100%%" fill="#fff8ee"/>\n' \
    "$sheet_w" "$sheet_h"
  i=0
  for level in "$@"; do
    x=$((i % columns * thumb_w))
    y=$((i / columns * (thumb_h + label)))
    printf '<text x="%d" y="%d" font-family="sans-serif" font-size="18" fill="#4a3020" ' \
      $((x + thumb_w / 2)) $((y + 19))
    printf 'text-anchor="middle">%d</text>\n' "$level"
    printf '<image x="%d" y="%d" width="%d" height="%d" xlink:href="data:image/png;base64,' \
      "$x" $((y + label)) "$thumb_w" "$thumb_h"
    base64 -w0 "$work/level$level.png"
    printf '"/>\n'
    i=$((i + 1))
  done
  printf '</svg>\n'
} >"$svg"
rsvg-convert "$svg" -o "$out"
echo "$out: $count levels at $size"
