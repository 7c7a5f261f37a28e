#!/usr/bin/env bash
# Draws levels of the built pack as the game shows them at their start, and lays them out on one
# sheet: tools/levels/contact_sheet.sh OUT.png SIZE LEVEL...
# SIZE is the window, as in 540x960. Each level is played from the encrypted file of the build,
# the boosters' introductions already seen and a feature's announcement closed, so that the board
# is in full view. With PLAIN set to a folder of plain level files, those are shown instead.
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
# The levels that announce a feature.
debuts='8 13 18 24 32 40 51 60'

shoot() {
  local level=$1
  local save="$work/save$level"
  local served=()
  if [[ -n ${PLAIN:-} ]]; then
    local name="LevelsJson/Level$level"
    ((level <= 300)) || name="LevelBackUp/Level$((level - 113))"
    served=(--level-file "$PLAIN/$name.json")
  fi
  {
    printf 'set FirstTimePlayGame 1\nset CurrentLevel %d\n' "$level"
    printf 'set IntroduceBooster%d 1\n' 0 1 2
    printf 'wait 4\npress Play\nwait 2\nsettle\n'
    # A feature's announcement is closed, as a player would.
    [[ " $debuts " != *" $level "* ]] || printf 'press FeatureClose\nwait 1\n'
    printf 'shot %s\n' "$work/level$level.png"
  } | "$playtest" --data-dir "$save" --size "$size" "${served[@]}" >"$work/level$level.log"
  if grep -q '"error"' "$work/level$level.log"; then
    echo "level $level: $(grep '"error"' "$work/level$level.log" | head -1)" >&2
    return 1
  fi
}

jobs=0
for level in "$@"; do
  shoot "$level" &
  if ((++jobs % 2 == 0)); then wait; fi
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
    # Beside the sheet, not inside it: the reader of the sheet takes only so much text.
    printf '<image x="%d" y="%d" width="%d" height="%d" xlink:href="level%d.png"/>\n' \
      "$x" $((y + label)) "$thumb_w" "$thumb_h" "$level"
    i=$((i + 1))
  done
  printf '</svg>\n'
} >"$svg"
rsvg-convert "$svg" -o "$out"
echo "$out: $count levels at $size"
