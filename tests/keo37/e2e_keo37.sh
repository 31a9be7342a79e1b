#!/usr/bin/env bash
# End to end, on the real executable: the editor under Xvfb and a "KEO-37 Pro" emulated
# on the ports of a private JACK server (named as the ALSA-to-JACK bridge names a USB device).
#   1. the tile appears; "Connect" (clicked with xdotool) opens the 37-key editor;
#   2. while it reads the 151,320 bytes of presets the main window still repaints;
#   3. opening reads the global block and every preset, and writes nothing; the editor
#      shows the device picture and the device's values;
#   4. a pad of the picture shows the pad editor; an edit is written live;
#   5. a SysEx file is sent as it is; one longer than JACK carries is refused with a
#      message and nothing reaches the device.
# Screenshots go to the artifact folder:
#   e2e_keo37_dialog.png (the open editor), e2e_keo37_pad.png, e2e_keo37_refused.png.
#   e2e_keo37.sh CORVANE EMULATOR ARTIFACT_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
corvane=$1
emu=$2
artifacts=$3

source "$here/../e2e/e2e-lib.sh"
# A long JACK period makes the 150 reads of the presets take a few seconds.
e2e_enter --period 4096 xmessage -- "$@"
e2e_work keo37

shot() { import -window "$2" "$work/$1.png" 2>/dev/null; }
keep() { cp "$work/$1.png" "$artifacts/e2e_keo37_$1.png" 2>/dev/null; }
# Sum of the lengths of the area-5 reads in the log.
preset_bytes_read() { sed -n 's/^packet 23 type=5 addr=[0-9]* len=\([0-9]*\).*/\1/p' "$work/requests.log" | awk '{s += $1} END {print s + 0}'; }

# 1. The device: preset 2 current, and values of its own in the global block and record 1.
emu_start --log "$work/requests.log" "KEO-37 Pro_12"

# Preset 2, pad curve 2, key curve 3, aftertouch on, pitch step 12, banks 0,
# arpeggiator sync, Incl, 2 octaves, gate 50, swing 60, 1/8, tempo 120.
emu_cmd "poke 4 0 01 01 02 01 0C 00 00 00 01 02 01 32 3C 02 78 00" >/dev/null
# Note repeat gate 40, swing 50, tempo 96, 1/16; Minor, D; chord Min, 7th.
emu_cmd "poke 4 18 28 32 60 00 04 00 01 02 01 01" >/dev/null
# Pedal: Switch, channel 1, CC 64, up 0, down 127.
emu_cmd "poke 4 86 00 00 40 00 7F" >/dev/null
# Record 1: channel 3, octave -1, transpose 2, velocities 5..120.
emu_cmd "poke 5 18915 02 FF 02 05 78" >/dev/null
# Record 1, pad 1: Note, channel 10, note 38, velocities 1..127, orange, LED 100.
emu_cmd "poke 5 $((18915 + 278)) 00 09 26 01 7F FF 80 00 64" >/dev/null
# Record 1, knob 1: CC, Normal, channel 1, CC 74, 0..127.
emu_cmd "poke 5 $((18915 + 182)) 00 02 00 4A 00 7F" >/dev/null
check "device memory loaded" test "$(emu_cmd dump 5 $((18915 + 278 + 2)) 1)" = "26"

# 2. The editor finds it. The device is plugged in after the editor is up.
emu_cmd unplug >/dev/null
editor_start "$work/corvane.log" 200 100
emu_cmd plug >/dev/null
wait_tile "KEO-37 Pro" "$work/corvane.log"
# A white card (its left margin) with the picture on it.
tile_shown() {
  shot tile "$main"
  above "$(mean "$work/tile.png" 120x280+40+185)" 0.8 && above "$(spread "$work/tile.png" 760x200+70+180)" 0.08
}
wait_for 20 tile_shown
keep tile
check "the KEO-37 Pro tile appears" tile_shown

# "Connect": the pointer over the tile shows the button in its middle.
mark_requests
xdotool mousemove --window "$main" 300 300
sleep 0.3
xdotool mousemove --window "$main" 450 330
sleep 0.5
xdotool click 1
xdotool mousemove 1900 1060

# While the presets are read, a window laid over the main window and taken away again
# leaves the main window repainted: the editor lets events run between the reads.
for _ in $(seq 100); do
  [ "$(preset_bytes_read)" -gt 0 ] && break
  emu_cmd sync >/dev/null
  sleep 0.05
done
import -window root -crop 300x150+250+400 +repage "$work/before.png" 2>/dev/null
xmessage -geometry 300x150+250+400 -bg white -fg white "covering" &
cover=$!
sleep 0.3
import -window root -crop 300x150+250+400 +repage "$work/covered.png" 2>/dev/null
kill "$cover" 2>/dev/null
wait "$cover" 2>/dev/null
sleep 0.3
import -window root -crop 300x150+250+400 +repage "$work/after.png" 2>/dev/null
emu_cmd sync >/dev/null
during=$(preset_bytes_read)
check "the presets were being read meanwhile ($during of 151320 bytes)" test "$during" -gt 0 -a "$during" -lt 151320
check "the cover was on screen" above "$(mean "$work/covered.png" 300x150+0+0)" 0.9
check "the main window repainted during the read" \
  above 0.1 "$(awk -v a="$(mean "$work/after.png" 300x150+0+0)" -v b="$(mean "$work/before.png" 300x150+0+0)" 'BEGIN { d = a - b; print (d < 0 ? -d : d) }')"

dialog=$(wait_window "KEO-37 Pro" 60)
check "Connect opens the 37-key editor" test -n "$dialog"
if [ -z "$dialog" ]; then
  shot failed "$main"
  keep failed
  cat "$work/corvane.log"
  exit 1
fi
xdotool windowmove --sync "$dialog" 40 40 2>/dev/null || xdotool windowmove "$dialog" 40 40
xdotool mousemove 1900 1060
wait_still 10 "$dialog" "$work/dialog.png"
keep dialog

geometry=$(xdotool getwindowgeometry "$dialog" | awk '/Geometry/ {print $2}')
check "editor window 1236x812 (got $geometry)" test "$geometry" = "1236x812"
check "main window hidden while the editor runs" test -z "$(xdotool search --onlyvisible --name '^Corvane 1.4.8$' 2>/dev/null)"

emu_cmd sync >/dev/null
check "opening read the global block (area 4, 100 bytes)" grep -q "type=4 addr=0 len=100" <(new_requests)
check "opening read all 151320 bytes of presets (got $(preset_bytes_read))" test "$(preset_bytes_read)" -eq 151320
check "opening wrote nothing" test -z "$(new_requests | grep '^packet 22')"

# 3. The picture (0,0 1236x490): keys bright, body dark, spread out.
check "device picture shown" above "$(spread "$work/dialog.png" 1200x460+10+10)" 0.15
# The monitor pane (0,620 371x181) is black.
check "MIDI monitor pane black" above 0.05 "$(mean "$work/dialog.png" 350x160+10+630)"

# 4. Pad 1 of the picture (widget_pod 300,90; pad 14,4 55x44): the pad editor, then
# its data 1 (g_pad at 390,600; spin box at 60,80) typed in.
click_at "$dialog" $((300 + 14 + 27)) $((90 + 4 + 22)) pad_page
mark_requests
xdotool mousemove --window "$dialog" $((390 + 60 + 25)) $((600 + 80 + 15))
xdotool click 1
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 50 "40"
xdotool key Tab
wait_requests 20 "^packet 22 type=5 addr=$((18915 + 278 + 2)) len=1"
xdotool mousemove 1900 1060
wait_still 10 "$dialog" "$work/pad.png"
keep pad
emu_cmd sync >/dev/null
check "pad 1 note 40 written at 18915 + 278 + 2" grep -q "^packet 22 type=5 addr=$((18915 + 278 + 2)) len=1" <(new_requests)
check "device holds note 40" test "$(emu_cmd dump 5 $((18915 + 278 + 2)) 1)" = "28"

# 5. SysEx files through "Patch" > "Import" and the file dialog.
send_syx() {  # send_syx FILE: opens the file dialog and chooses FILE
  xdotool mousemove --window "$dialog" $((450 + 40)) $((500 + 45))   # btn_patch
  xdotool click 1
  sleep 0.5
  xdotool mousemove --window "$dialog" $((390 + 10 + 40)) $((600 + 60 + 15))   # btn_import_sys
  xdotool click 1
  local chooser
  chooser=$(wait_window "Importing configuration" 15) || return 1
  sleep 0.5
  xdotool windowfocus --sync "$chooser" 2>/dev/null
  xdotool type --delay 20 "$1"
  xdotool key Return
  return 0
}
close_box() {  # close_box: closes the next "Hint" box; prints nothing, fails when none came
  local box
  box=$(wait_window "Hint" 15) || { import -window root "$artifacts/e2e_keo37_nobox$2.png" 2>/dev/null; return 1; }
  sleep 0.3
  shot "box$2" "$box"
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key Return
  sleep 0.5
  return 0
}

printf '\xF0\x7D\x01\x02\x03\xF7' >"$work/small.syx"
mark_requests
check "file dialog opens for a small SysEx file" send_syx "$work/small.syx"
check "a box reports the import" close_box small 1
emu_cmd sync >/dev/null
check "the small SysEx file reached the device as it is" grep -q "^other .*wire=F0 7D 01 02 03 F7" <(new_requests)

# 20,000 bytes: more than RtMidi's JACK output carries in one message.
{ printf '\xF0'; head -c 19998 /dev/zero | tr '\000' '\021'; printf '\xF7'; } >"$work/big.syx"
mark_requests
check "file dialog opens for a large SysEx file" send_syx "$work/big.syx"
check "a box says why the large file was refused" close_box refused 2
cp "$work/box2.png" "$work/refused.png" 2>/dev/null
keep refused
check "then the import failure box" close_box failure 3
emu_cmd sync >/dev/null
check "nothing of the large file reached the device" test -z "$(new_requests | grep '^other')"
check "the editor is still there" test -n "$(xdotool search --onlyvisible --name '^KEO-37 Pro$' 2>/dev/null)"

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
