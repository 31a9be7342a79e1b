#!/usr/bin/env bash
# End to end, on the real executable: the editor under Xvfb and a "KEO25II" emulated on
# the ports of a private JACK server (named as the ALSA-to-JACK bridge names a USB device).
#   1. the KEO25II tile appears; "Connect" (clicked with xdotool) opens the Keo25II editor;
#   2. opening reads the global block (20 bytes) and the presets (20,032), writes nothing;
#   3. the editor shows the device picture with its selector buttons and a black monitor;
#   4. the poll reads the global block and 30 bytes of the current preset, and follows a
#      tempo set on the device without writing anything back;
#   5. a pad selector shows the pad editor; its note is written live at its address;
#   6. a key selector shows the key's MCP editor.
# Screenshots go to the artifact folder:
#   e2e_keo25ii_dialog.png (the open editor), e2e_keo25ii_pad.png, e2e_keo25ii_key.png.
#   e2e_keo25ii.sh CORVANE EMULATOR FACTORY_IMAGE ARTIFACT_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
corvane=$1
emu=$2
image=$3
artifacts=$4

source "$here/../e2e/e2e-lib.sh"
e2e_enter od -- "$@"
e2e_work keo25ii
# Device addresses by name (mem_*), from the records the editor is built on.
layout=$("$(dirname "$emu")/corvane-memory-map" keo25ii) || { echo "FAIL: no memory map"; exit 1; }
eval "$layout"

shot() { import -window "$2" "$work/$1.png" 2>/dev/null; }
keep() { cp "$work/$1.png" "$artifacts/e2e_keo25ii_$1.png" 2>/dev/null; }

# 1. The device, with its factory presets and a global block of its own.
emu_start --log "$work/requests.log" KEO25II_12

check "factory image present" test "$(stat -c %s "$image")" = "$mem_presets_size"
# Preset 1, pad curve 2, key curve 2, pitch step 48, aftertouch on, Major, scale C,
# chord Triad, Up, 1 octave, gate 50, swing 50, latch off, 1/8, sync off, tempo 120, pedal.
emu_cmd "poke 4 0 00 01 01 30 01 00 00 00 00 00 32 32 00 02 00 00 78 00 00 00" >/dev/null
for offset in $(seq 0 1000 $((mem_presets_size - 1))); do
  bytes=$(od -An -v -tx1 -j "$offset" -N 1000 "$image" | tr -s ' \n' ' ')
  emu_cmd "poke 5 $offset $bytes" >/dev/null
done
last=$((mem_presets_size - 1))
check "device memory loaded" test "$(emu_cmd dump 4 $mem_global_tempo 2)" = "78 00"
check "presets loaded" test "$(emu_cmd dump 5 $last 1)" = "$(od -An -tx1 -j $last -N 1 "$image" | tr -d ' ' | tr a-f A-F)"

# 2. The editor finds it. The device is plugged in after the editor is up.
emu_cmd unplug >/dev/null
editor_start "$work/corvane.log" 200 100
emu_cmd plug >/dev/null
wait_tile KEO25II "$work/corvane.log"
# A white card with the picture on it.
tile_shown() {
  shot tile "$main"
  above "$(mean "$work/tile.png" 700x60+100+180)" 0.6 && above "$(spread "$work/tile.png" 760x200+70+180)" 0.08
}
wait_for 20 tile_shown
keep tile
check "the KEO25II tile appears" tile_shown

# 3. "Connect": the pointer over the tile shows the button in its middle.
mark_requests
connect_tile "Keo25II"
check "Connect opens the Keo25II editor" test -n "$dialog"
if [ -z "$dialog" ]; then
  shot failed "$main"
  keep failed
  cat "$work/corvane.log"
  exit 1
fi
xdotool windowmove --sync "$dialog" 40 40 2>/dev/null || xdotool windowmove "$dialog" 40 40
# Park the pointer outside the dialog: hovering would light a selector button.
xdotool mousemove 1900 1060
# Drawn once the opening reads are done and the picture stands still.
wait_requests 30 "^packet 23 type=5 addr=19171 len=861 "
wait_still 10 "$dialog" "$work/dialog.png"
keep dialog
import -window root "$artifacts/e2e_keo25ii_screen.png" 2>/dev/null

geometry=$(xdotool getwindowgeometry "$dialog" | awk '/Geometry/ {print $2}')
check "editor window 1236x722 (got $geometry)" test "$geometry" = "1236x722"
check "main window hidden while the editor runs" test -z "$(xdotool search --onlyvisible --name '^Corvane 1.4.8$' 2>/dev/null)"

emu_cmd sync >/dev/null
check "opening read the global block (area 4, $mem_global_size bytes)" grep -q "^packet 23 type=4 addr=0 len=$mem_global_size " <(new_requests)
check "opening read the presets from address 0 (area 5)" grep -q "^packet 23 type=5 addr=0 len=1009 " <(new_requests)
check "opening read up to the last preset byte" grep -q "^packet 23 type=5 addr=19171 len=861 " <(new_requests)
check "opening wrote nothing" test -z "$(new_requests | grep '^packet 22')"

# The picture panel (10,10 817x460): drawn, keys bright; the monitor (850,60 371x191) black.
check "device picture shown" above "$(spread "$work/dialog.png" 800x440+20+20)" 0.2
check "keyboard keys drawn" above "$(mean "$work/dialog.png" 700x60+50+400)" 0.45
check "MIDI monitor pane black" above 0.05 "$(mean "$work/dialog.png" 350x170+860+70)"
# The selected knob button is filled orange (255, 170, 0): knob 1 at 10+238+5, 10+29+10.
knob1=$(convert "$work/dialog.png" -crop 20x20+265+51 +repage -scale 1x1 -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" info:)
check "knob 1 selected in orange (got $knob1)" test "${knob1%%,*}" -gt 200

# 4. The poll: the tempo changes on the device; the editor follows and writes nothing.
mark_requests
emu_cmd "poke 4 $mem_global_tempo 96 00" >/dev/null
# A poll ends with its read of the preset; the second since the poke has seen the tempo.
wait_requests 20 "^packet 23 type=5 addr=0 len=30 " 2
emu_cmd sync >/dev/null
check "poll read the global block" grep -q "^packet 23 type=4 addr=0 len=$mem_global_size " <(new_requests)
check "poll read $mem_poll_size bytes of preset 1" grep -q "^packet 23 type=5 addr=0 len=$mem_poll_size " <(new_requests)
check "poll wrote nothing back" test -z "$(new_requests | grep '^packet 22')"
check "device tempo kept at 150" test "$(emu_cmd dump 4 $mem_global_tempo 2)" = "96 00"

# 5. Pad 1 (10+232+5, 10+85+5, 55x44): the pad editor; its note typed into data 1.
click_at "$dialog" $((10 + 232 + 5 + 27)) $((10 + 85 + 5 + 22)) pad
keep pad
mark_requests
# Data 1 of the pad editor at 850+60, 260+80.
xdotool mousemove --window "$dialog" $((850 + 60 + 20)) $((260 + 80 + 15))
xdotool click 1
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 50 "61"
xdotool key Tab
note=$((mem_pad + mem_pad_data1))
wait_requests 20 "^packet 22 type=5 addr=$note len=1 "
check "pad 1 data 1 = 61 written at $note (area 5)" grep -q "^packet 22 type=5 addr=$note len=1 " <(new_requests)
check "device holds note 61" test "$(emu_cmd dump 5 $note 1)" = "3D"

# 6. Key 13 (a white key: 10+33+353, 10+245, 48x208): the MCP editor.
click_at "$dialog" $((10 + 33 + 353 + 24)) $((10 + 245 + 180)) key
keep key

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
