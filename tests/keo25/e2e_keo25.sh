#!/usr/bin/env bash
# End to end, on the real executable: the editor under Xvfb and a "KEO25" emulated on the
# ports of a private JACK server (named as the ALSA-to-JACK bridge names a USB device).
#   1. the KEO25 tile appears; "Connect" (clicked with xdotool) opens the 25-key editor;
#   2. opening reads the global block and the presets, and writes nothing;
#   3. the editor shows the device picture and the values of the device;
#   4. a click on a pad of the picture shows the pad page; an edit is written live.
# Screenshots go to the artifact folder:
#   e2e_keo25_dialog.png (the open editor), e2e_keo25_pads.png, e2e_keo25_keybed.png.
#   e2e_keo25.sh CORVANE EMULATOR ARTIFACT_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
corvane=$1
emu=$2
artifacts=$3

source "$here/../e2e/e2e-lib.sh"
e2e_enter -- "$@"
e2e_work keo25
# Device addresses by name (mem_*), from the records the editor is built on.
layout=$("$(dirname "$emu")/corvane-memory-map" keo25) || { echo "FAIL: no memory map"; exit 1; }
eval "$layout"
# The factory presets the device starts with; the run ends here without them.
factory_image "$(dirname "$corvane")/../Resources/bin/KEB.bin" "$mem_presets_size"

shot() { import -window "$2" "$work/$1.png" 2>/dev/null; }
keep() { cp "$work/$1.png" "$artifacts/e2e_keo25_$1.png" 2>/dev/null; }

# 1. The device, with its factory presets and a global block of its own.
emu_start --log "$work/requests.log" KEO25_12

# Preset 0, pad curve 2, key curve 2, pitch step 48, aftertouch on, Major, scale C,
# chord Triad, Up, 1 octave, gate 50, swing 50, latch off, 1/8, sync off, tempo 120, pedal.
emu_cmd "poke 4 0 00 01 01 30 01 00 00 00 00 00 32 32 00 02 00 00 78 00 00 00" >/dev/null
for preset in 0 1 2 3 4 5 6 7; do
  bytes=$(od -An -v -tx1 -j $((preset * mem_preset_size)) -N $mem_preset_size "$factory" | tr -s ' \n' ' ')
  emu_cmd "poke 5 $((preset * mem_preset_size)) $bytes" >/dev/null
done
check "factory presets loaded (area 5, $mem_presets_size bytes)" \
  test "$(emu_cmd dump 5 0 $mem_presets_size)" = "$(hex_of "$factory")"
check "device memory loaded" test "$(emu_cmd dump 4 $mem_global_tempo 2)" = "78 00"

# 2. The editor finds it. The device is plugged in after the editor is up.
emu_cmd unplug >/dev/null
editor_start "$work/corvane.log" 200 100
emu_cmd plug >/dev/null
wait_tile KEO25 "$work/corvane.log"
# A white card with the picture on it.
tile_shown() {
  shot tile "$main"
  above "$(mean "$work/tile.png" 700x60+100+180)" 0.6 && above "$(spread "$work/tile.png" 760x200+70+180)" 0.08
}
wait_for 20 tile_shown
keep tile
check "the KEO25 tile appears" tile_shown

# 3. "Connect": the pointer over the tile shows the button in its middle.
mark_requests
connect_tile "25KEY"
check "Connect opens the 25-key editor" test -n "$dialog"
if [ -z "$dialog" ]; then
  shot failed "$main"
  keep failed
  cat "$work/corvane.log"
  exit 1
fi
xdotool windowmove --sync "$dialog" 40 40 2>/dev/null || xdotool windowmove "$dialog" 40 40
# Park the pointer outside the dialog: hovering would frame picture buttons.
xdotool mousemove 1900 1060
# Drawn once the opening reads are done and the picture stands still.
wait_requests 30 "type=5 addr=0 "
wait_still 10 "$dialog" "$work/dialog.png"
keep dialog
import -window root "$artifacts/e2e_keo25_screen.png" 2>/dev/null

geometry=$(xdotool getwindowgeometry "$dialog" | awk '/Geometry/ {print $2}')
check "editor window 1370x780 (got $geometry)" test "$geometry" = "1370x780"
check "main window hidden while the editor runs" test -z "$(xdotool search --onlyvisible --name '^Corvane 1.4.8$' 2>/dev/null)"

emu_cmd sync >/dev/null
check "opening read the global block (area 4, $mem_global_size bytes)" grep -q "type=4 addr=0 len=$mem_global_size" <(new_requests)
check "opening read all presets (area 5)" grep -q "type=5 addr=0 " <(new_requests)
check "opening wrote nothing" test -z "$(new_requests | grep '^packet 22')"

# The picture area (357,40 620x358 in the dialog): white keys bright, body dark, pads drawn.
check "device picture shown" above "$(spread "$work/dialog.png" 600x340+367+50)" 0.2
check "keyboard keys drawn" above "$(mean "$work/dialog.png" 540x100+390+280)" 0.45
# The monitor pane (990,47 351x341) is black.
check "MIDI monitor pane black" above 0.05 "$(mean "$work/dialog.png" 330x300+1000+70)"

# 4. A pad of the picture shows the pad page; the pad's note is written live.
click_at "$dialog" $((357 + 330 + 8 + 28)) $((40 + 20 + 10 + 28)) pads
keep pads

mark_requests
# Pad 1's note spin box: tab page origin is m_tabAlone (20,420) plus its tab bar.
# Click into the spin box text, select it and type a note.
xdotool mousemove --window "$dialog" $((20 + 90 + 40)) $((420 + 130 + 15 + 32))
xdotool click 1
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 50 "61"
xdotool key Tab
note=$((mem_pad + mem_pad_data1))
wait_requests 20 "^packet 22 type=5 addr=$note len=1"
check "pad 1 note 61 written at $note (area 5)" grep -q "^packet 22 type=5 addr=$note len=1" <(new_requests)
check "device holds note 61" test "$(emu_cmd dump 5 $note 1)" = "3D"

click_at "$dialog" $((357 + 300)) $((40 + 270)) keybed
keep keybed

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
