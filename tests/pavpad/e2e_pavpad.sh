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

source "$here/../e2e/e2e-lib.sh"
e2e_enter -- "$@"
e2e_work pavpad
# Device addresses by name (mem_*), from the records the editor is built on.
layout=$("$(dirname "$emu")/corvane-memory-map" pavpad) || { echo "FAIL: no memory map"; exit 1; }
eval "$layout"
# The factory presets the device starts with; the run ends here without them.
factory_image "$(dirname "$corvane")/../Resources/bin/PVB.bin" "$mem_presets_size"

shot() { import -window "$2" "$work/$1.png" 2>/dev/null; }
keep() { cp "$work/$1.png" "$artifacts/e2e_pavpad_$1.png" 2>/dev/null; }

# 1. The device, with its factory presets and a global block of its own.
emu_start --log "$work/requests.log" TRP16_3

# Tempo 128, swing 56, 1/16, sync on, latch off, page 3, transpose +2, pad curve 2,
# aftertouch on, preset 2, pad bank off.
emu_cmd "poke 4 0 80 00 38 04 01 00 02 02 01 01 01 00" >/dev/null
chunk=1000
for ((offset = 0; offset < mem_presets_size; offset += chunk)); do
  bytes=$(od -An -v -tx1 -j $offset -N $chunk "$factory" | tr -s ' \n' ' ')
  emu_cmd "poke 5 $offset $bytes" >/dev/null
done
check "factory presets loaded (area 5, $mem_presets_size bytes)" \
  test "$(emu_cmd dump 5 0 $mem_presets_size)" = "$(hex_of "$factory")"
# Pad 1 of preset 2 on page 3 with transpose +2 is record 34: note 50 (0x32), custom text.
record=$((mem_preset_size + mem_pad + mem_pad_size * 34))
emu_cmd "poke 5 $record 00 05 32 01 7F FF 40 00 64 03 F0 33 F7" >/dev/null
check "device memory loaded" test "$(emu_cmd dump 4 $mem_global_tempo 2)" = "80 00"

# 2. The editor finds it. The device is plugged in after the editor is up.
emu_cmd unplug >/dev/null
editor_start "$work/corvane.log" 200 100
emu_cmd plug >/dev/null
wait_tile TRP16 "$work/corvane.log"
# A white card with the picture on it.
tile_shown() {
  shot tile "$main"
  above "$(mean "$work/tile.png" 700x60+100+180)" 0.6 && above "$(spread "$work/tile.png" 760x200+70+180)" 0.08
}
wait_for 20 tile_shown
keep tile
check "the TRP16 tile appears" tile_shown

# 3. "Connect": the pointer over the tile shows the button in its middle.
mark_requests
connect_tile "TRP16"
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
# Drawn once the opening reads are done and the picture stands still.
wait_requests 30 "type=5 addr=0 "
wait_still 10 "$dialog" "$work/dialog.png"
keep dialog
import -window root "$artifacts/e2e_pavpad_screen.png" 2>/dev/null

geometry=$(xdotool getwindowgeometry "$dialog" | awk '/Geometry/ {print $2}')
check "editor window 1236x722 (got $geometry)" test "$geometry" = "1236x722"
check "main window hidden while the editor runs" test -z "$(xdotool search --onlyvisible --name '^Corvane 1.4.8$' 2>/dev/null)"

emu_cmd sync >/dev/null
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
click_at "$dialog" $pad_x $pad_y pad
keep pad

mark_requests
# The pad's LED spin box: g_pad (470,510) + (250,160); select its text and type.
xdotool mousemove --window "$dialog" $((470 + 250 + 20)) $((510 + 160 + 15))
xdotool click 1
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 50 "77"
xdotool key Tab
led=$((mem_preset_size + mem_pad + mem_pad_size * 39 + mem_pad_led))
wait_requests 20 "^packet 22 type=5 addr=$led len=1"
check "pad 6 LED 77 written at $led (area 5)" grep -q "^packet 22 type=5 addr=$led len=1" <(new_requests)
check "device holds LED 77" test "$(emu_cmd dump 5 $led 1)" = "4D"

# 5. The device switches to its pad bank by itself: the editor follows within a second,
# writing nothing back.
mark_requests
emu_cmd "poke 4 $mem_global_pad_bank 01" >/dev/null
# The second poll since the poke has seen the bank.
wait_requests 20 "type=4 addr=0 len=$mem_global_size" 2
# The pad selectors turn from green to red for the bank page (middle of pad 13).
redness() { convert "$1" -crop 20x20+274+80 +repage -format '%[fx:mean.r-mean.g]' info:; }
bank_shown() { shot bank "$dialog"; above "$(redness "$work/bank.png")" 0.05; }
wait_for 10 bank_shown
emu_cmd sync >/dev/null
keep bank
check "the poll read the global block" grep -q "type=4 addr=0 len=$mem_global_size" <(new_requests)
check "nothing written back" test -z "$(new_requests | grep '^packet 22')"
check "pad selectors green on the strip" above 0 "$(redness "$work/dialog.png")"
check "pad selectors red on the bank page" above "$(redness "$work/bank.png")" 0.05

editor_quit "$work/corvane.log"
emu_quit
if [ "$failures" -ne 0 ]; then
  echo "--- editor log"; cat "$work/corvane.log"
  echo "--- emulator"; cat "$work/emu.out" "$work/emu.err"
  echo "--- requests"; cut -c1-80 "$work/requests.log" | tail -40
  echo "$failures check(s) failed; screenshots in $artifacts"
  exit 1
fi
echo "all checks passed; screenshots in $artifacts"
exit 0
