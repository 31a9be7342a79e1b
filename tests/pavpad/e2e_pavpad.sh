#!/usr/bin/env bash
# End to end, on the real executable: the editor under Xvfb and a "TRP16" emulated on the
# ports of a private JACK server (named as the ALSA-to-JACK bridge names a USB device).
#   1. the TRP16 tile appears; "Connect" (clicked with xdotool) opens the 16-pad editor;
#   2. opening reads the global block (12 bytes) and the presets (28,312 bytes), writes nothing;
#   3. the editor shows the device picture, its selectors and the values of the device;
#   4. a click on a pad of the picture selects it; an edit is written live at its address;
#   5. a change made on the device (pad bank) shows within about a second.
# Screenshots go to the artifact folder:
#   e2e_pavpad_dialog.png (the open editor), e2e_pavpad_pad.png, e2e_pavpad_bank.png.
#   e2e_pavpad.sh CORVANE EMULATOR ARTIFACT_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
corvane=$1
emu=$2
artifacts=$3

if [ -z "${CORVANE_E2E_INSIDE:-}" ]; then
  for tool in xvfb-run Xvfb jackd xdotool import convert; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing (scripts/install-deps.sh --test installs it)"
      exit 77
    fi
  done
  export CORVANE_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$here/../jack/with-jack.sh" "$0" "$@"
fi

mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-pavpad.XXXXXX")
export TMPDIR=$work
export QT_QPA_PLATFORM=xcb
export CORVANE_MIDI_API=jack
export LANG=C.UTF-8 LC_ALL=C.UTF-8

source "$here/../e2e/e2e-lib.sh"
# Device addresses by name (mem_*), from the records the editor is built on.
layout=$("$(dirname "$emu")/corvane-memory-map" pavpad) || { echo "FAIL: no memory map"; exit 1; }
eval "$layout"

shot() { import -window "$2" "$work/$1.png" 2>/dev/null; }
keep() { cp "$work/$1.png" "$artifacts/e2e_pavpad_$1.png" 2>/dev/null; }

# 1. The device, with its factory presets and a global block of its own.
mkfifo "$work/emu.in"
"$emu" --name TRP16_3 --alsa-client 24 --log "$work/requests.log" <"$work/emu.in" >"$work/emu.out" 2>"$work/emu.err" &
pids+=("$!")
exec 7>"$work/emu.in"
for _ in $(seq 100); do
  grep -q '^ready' "$work/emu.out" && break
  sleep 0.1
done
check "emulator ready" grep -q '^ready' "$work/emu.out"

image="$(dirname "$corvane")/../Resources/bin/PVB.bin"
check "factory image present" test -s "$image"
# Tempo 128, swing 56, 1/16, sync on, latch off, page 3, transpose +2, pad curve 2,
# aftertouch on, preset 2, pad bank off.
emu_cmd "poke 4 0 80 00 38 04 01 00 02 02 01 01 01 00" >/dev/null
chunk=1000
for ((offset = 0; offset < mem_presets_size; offset += chunk)); do
  bytes=$(od -An -v -tx1 -j $offset -N $chunk "$image" | tr -s ' \n' ' ')
  emu_cmd "poke 5 $offset $bytes" >/dev/null
done
# Pad 1 of preset 2 on page 3 with transpose +2 is record 34: note 50 (0x32), custom text.
record=$((mem_preset_size + mem_pad + mem_pad_size * 34))
emu_cmd "poke 5 $record 00 05 32 01 7F FF 40 00 64 03 F0 33 F7" >/dev/null
check "device memory loaded" test "$(emu_cmd dump 4 $mem_global_tempo 2)" = "80 00"

# 2. The editor finds it. The device is plugged in after the editor is up, and again
# if the first identification got lost (JACK connects ports a moment after they open).
emu_cmd unplug >/dev/null
"$corvane" >"$work/corvane.log" 2>&1 &
pids+=("$!")
main=$(wait_window "Corvane 1.4.8" 30) || { echo "FAIL: the main window did not appear"; cat "$work/corvane.log"; exit 1; }
xdotool windowmove --sync "$main" 200 100 2>/dev/null || xdotool windowmove "$main" 200 100
# The pointer stays off the window: over a tile it covers the card with "Connect".
xdotool mousemove 1900 1060
sleep 1
found=0
for attempt in 1 2 3; do
  emu_cmd plug >/dev/null
  for _ in $(seq 40); do
    sleep 0.25
    shot tile "$main"
    # A white card with the picture on it.
    if above "$(mean "$work/tile.png" 700x60+100+180)" 0.6 && above "$(spread "$work/tile.png" 760x200+70+180)" 0.08; then
      found=1
      break 2
    fi
  done
  echo "note: no tile after plugging in (attempt $attempt)"
  emu_cmd unplug >/dev/null
  sleep 1.5
done
keep tile
check "the TRP16 tile appears" test "$found" -eq 1

# 3. "Connect": the pointer over the tile shows the button in its middle.
emu_cmd sync >/dev/null
: >"$work/requests.before"
cp "$work/requests.log" "$work/requests.before" 2>/dev/null
xdotool mousemove --window "$main" 300 300
sleep 0.3
xdotool mousemove --window "$main" 450 330
sleep 0.5
xdotool click 1
dialog=$(wait_window "TRP16" 30)
check "Connect opens the 16-pad editor" test -n "$dialog"
if [ -z "$dialog" ]; then
  shot failed "$main"
  keep failed
  cat "$work/corvane.log"
  exit 1
fi
xdotool windowmove --sync "$dialog" 40 40 2>/dev/null || xdotool windowmove "$dialog" 40 40
# Park the pointer outside the dialog: hovering would light a selector.
xdotool mousemove 1900 1060
sleep 3
shot dialog "$dialog"
keep dialog
import -window root "$artifacts/e2e_pavpad_screen.png" 2>/dev/null

geometry=$(xdotool getwindowgeometry "$dialog" | awk '/Geometry/ {print $2}')
check "editor window 1236x722 (got $geometry)" test "$geometry" = "1236x722"
check "main window hidden while the editor runs" test -z "$(xdotool search --onlyvisible --name '^Corvane 1.4.8$' 2>/dev/null)"

emu_cmd sync >/dev/null
new_requests() { diff "$work/requests.before" "$work/requests.log" | sed -n 's/^> //p'; }
check "opening read the global block (area 4, $mem_global_size bytes)" grep -q "type=4 addr=0 len=$mem_global_size" <(new_requests)
check "opening read all presets (area 5)" grep -q "type=5 addr=0 " <(new_requests)
check "opening wrote nothing" test -z "$(new_requests | grep '^packet 22')"

# The body (10,10 768x491): the picture with its pads and knobs, not a flat panel; its
# red record button and green play button show through their selectors.
check "device picture shown" above "$(spread "$work/dialog.png" 740x470+24+20)" 0.06
check "record button red" above "$(convert "$work/dialog.png" -crop 10x10+714+362 +repage -format '%[fx:mean.r-mean.g]' info:)" 0.2
check "play button green" above "$(convert "$work/dialog.png" -crop 10x10+714+317 +repage -format '%[fx:mean.g-mean.r]' info:)" 0.1
# The monitor pane (850,60 371x211) is black.
check "MIDI monitor pane black" above 0.05 "$(mean "$work/dialog.png" 330x180+870+80)"

# 4. Pad 6 of the picture (second row, second column): the pad editor shows record 39.
pad_x=$((10 + 225 + 1 + 111 + 48))
pad_y=$((10 + 31 + 334 - 111 + 48))
xdotool mousemove --window "$dialog" $pad_x $pad_y
sleep 0.3
xdotool mousedown 1
xdotool mouseup 1
xdotool mousemove 1900 1060
sleep 1
shot pad "$dialog"
keep pad

: >"$work/requests.before"
emu_cmd sync >/dev/null
cp "$work/requests.log" "$work/requests.before"
# The pad's LED spin box: g_pad (470,510) + (250,160); select its text and type.
xdotool mousemove --window "$dialog" $((470 + 250 + 20)) $((510 + 160 + 15))
xdotool click 1
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 50 "77"
xdotool key Tab
sleep 1.5
emu_cmd sync >/dev/null
led=$((mem_preset_size + mem_pad + mem_pad_size * 39 + mem_pad_led))
check "pad 6 LED 77 written at $led (area 5)" grep -q "^packet 22 type=5 addr=$led len=1" <(new_requests)
check "device holds LED 77" test "$(emu_cmd dump 5 $led 1)" = "4D"

# 5. The device switches to its pad bank by itself: the editor follows within a second,
# writing nothing back.
: >"$work/requests.before"
emu_cmd sync >/dev/null
cp "$work/requests.log" "$work/requests.before"
emu_cmd "poke 4 $mem_global_pad_bank 01" >/dev/null
sleep 2.5
emu_cmd sync >/dev/null
shot bank "$dialog"
keep bank
check "the poll read the global block" grep -q "type=4 addr=0 len=$mem_global_size" <(new_requests)
check "nothing written back" test -z "$(new_requests | grep '^packet 22')"
# The pad selectors turn from green to red for the bank page (middle of pad 13).
redness() { convert "$1" -crop 20x20+274+80 +repage -format '%[fx:mean.r-mean.g]' info:; }
check "pad selectors green on the strip" above 0 "$(redness "$work/dialog.png")"
check "pad selectors red on the bank page" above "$(redness "$work/bank.png")" 0.05

echo quit >&7
if [ "$failures" -ne 0 ]; then
  echo "--- editor log"; cat "$work/corvane.log"
  echo "--- emulator"; cat "$work/emu.out" "$work/emu.err"
  echo "--- requests"; cut -c1-80 "$work/requests.log" | tail -40
  echo "$failures check(s) failed; screenshots in $artifacts"
  exit 1
fi
echo "all checks passed; screenshots in $artifacts"
exit 0
