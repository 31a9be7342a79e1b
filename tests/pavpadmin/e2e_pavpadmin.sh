#!/usr/bin/env bash
# End to end, on the real executable: the editor under Xvfb, a device emulator answering
# as a pocket or mini pad controller on the ports of a private JACK server. One session
# per model ("PAV-PAD Pocket", "NIVOPAD MINI", "RO-STAGEPAD-MINI"):
#   1. the tile appears; "Connect" on it opens the pad editor titled with the model;
#   2. the editor read the global block and the whole preset area, and wrote nothing;
#   3. the device picture is drawn; the editor shows preset 2, bank 3 of the device;
#   4. pad button 5 on the picture, then its LED value typed in, writes one byte at
#      its place in record 4 + 16 * 2 of preset 2.
# Screenshots of each editor go to the artifact folder (e2e_pavpadmin_<model>.png).
#   e2e_pavpadmin.sh CORVANE EMULATOR FACTORY_IMAGE ARTIFACT_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
corvane=$1
emu=$2
image=$3
artifacts=$4

source "$here/../e2e/e2e-lib.sh"
# Under a private X server, each session on a JACK server of its own.
e2e_enter_x od -- "$@"
e2e_sessions "PAV-PAD Pocket" "NIVOPAD MINI" "RO-STAGEPAD-MINI" -- "$@"
e2e_work e2e-padmin

model=$CORVANE_E2E_SESSION
tag=$(echo "$model" | tr ' ' '_')
# Device addresses by name (mem_*), from the records the editor is built on.
family=pavpadmin
[ "$model" = "NIVOPAD MINI" ] && family=nivopadmin
layout=$("$(dirname "$emu")/corvane-memory-map" $family) || { echo "FAIL: no memory map"; exit 1; }
eval "$layout"
global=$mem_global_size preset=$mem_preset_size pad=$mem_pad_size

emu_start --log "$work/requests.log" "${model}_3" "emulator ready ($model)"

# The pocket pad holds its factory presets; the mini pad plays notes 36.. on every record.
if [ "$model" = "NIVOPAD MINI" ]; then
  for r in $(seq 0 111); do
    emu_cmd poke 5 $((preset * 2 + mem_pad + r * pad)) 00 09 $(printf '%02x' $(((36 + r) % 128))) 00 7f \
      $(printf '%02x' $((r * 2))) 40 c0 7f >/dev/null
  done
else
  check "factory image present" test -s "$image"
  for at in $(seq 0 977 $((4 * preset - 1))); do
    bytes=$(od -An -v -tx1 -j "$at" -N 977 "$image" | tr -s ' \n' ' ')
    emu_cmd poke 5 "$at" $bytes >/dev/null
  done
fi
# Tempo 120, swing 55, 1/16, sync on, latch off, preset index 2; bank index 2 for it.
emu_cmd poke 4 0 78 00 37 04 01 00 00 02 >/dev/null
if [ "$model" = "NIVOPAD MINI" ]; then
  emu_cmd poke 4 $mem_global_pad_bank 00 00 02 00 >/dev/null
else
  emu_cmd poke 5 $((preset * 2 + mem_preset_pad_bank)) 02 >/dev/null
fi
check "device memory set ($model)" test "$(emu_cmd dump 4 $mem_global_preset 1)" = "02"

editor_start "$work/corvane.log" 100 60

# "Connect" shows in the middle of the tile while the pointer rests on it.
wait_tile "$model" "$work/corvane.log"
connect_tile "$model"
dlg=$dialog
check "Connect opens the pad editor titled \"$model\"" test -n "$dlg"
[ -n "$dlg" ] || { import -window root "$artifacts/e2e_pavpadmin_${tag}_failed.png"; cat "$work/corvane.log"; exit 1; }
xdotool windowmove --sync "$dlg" 40 40 2>/dev/null || xdotool windowmove "$dlg" 40 40
xdotool mousemove 1900 1070
shot="$artifacts/e2e_pavpadmin_${tag}.png"
wait_still 10 "$dlg" "$shot"
check "screenshot of the editor ($model)" test -s "$shot"

geometry=$(xdotool getwindowgeometry "$dlg" | awk '/Geometry/ {print $2}')
check "editor window 1010x650 (got $geometry)" test "$geometry" = "1010x650"
check "main window hidden while the editor runs" test -z "$(xdotool search --onlyvisible --name '^Corvane 1.4.8$' 2>/dev/null)"
# The picture (10,10 450x450) is drawn, the monitor (470,40 521x211) is black.
check "device picture drawn ($model)" above "$(spread "$shot" 430x430+20+20)" 0.08
check "MIDI monitor pane black ($model)" above 0.05 "$(mean "$shot" 500x190+480+50)"

emu_cmd sync >/dev/null
check "read the global block ($global bytes)" grep -q "packet 23 type=4 addr=0 len=$global " "$work/requests.log"
read_total=$(grep -o "packet 23 type=5 addr=[0-9]* len=[0-9]*" "$work/requests.log" | awk -F'len=' '{s += $2} END {print s}')
check "read the preset area (4 x $preset bytes, got $read_total)" test "$read_total" = $((4 * preset))
check "opening wrote nothing" bash -c "! grep -q 'packet 22' '$work/requests.log'"

# Pad button 5 (bottom row is 1..4): its hot spot over the picture, at 43,245 in the body.
click_at "$dlg" $((10 + 25 + 8 + 42)) $((10 + 25 + 210 + 42)) pad5
# The LED value of the pad editor (pad_led at 60,120 in g_pad at 470,470).
xdotool mousemove --window "$dlg" $((470 + 60 + 20)) $((470 + 120 + 15)) click 1
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 50 "77"
xdotool key Tab
xdotool mousemove 1900 1070
led=$((preset * 2 + mem_pad + (4 + 16 * 2) * pad + mem_pad_led))
value=""
led_written() { value=$(emu_cmd dump 5 "$led" 1); [ "$value" = "4D" ]; }
wait_for 20 led_written
check "pad 5 LED 77 in record 36 of preset 2 (area 5, address $led)" test "$value" = "4D"
emu_cmd sync >/dev/null
check "only LED bytes written" test -z "$(grep 'packet 22' "$work/requests.log" | grep -v "type=5 addr=$led len=1 ")"
wait_still 10 "$dlg" "$artifacts/e2e_pavpadmin_${tag}_pad5.png"

editor_quit "$work/corvane.log"
emu_quit

if [ "$failures" -ne 0 ]; then
  echo "--- editor log"; cat "$work"/corvane*.log
  echo "--- requests"; cut -c1-100 "$work"/requests*.log | tail -40
  echo "$failures check(s) failed; screenshots in $artifacts"
  exit 1
fi
echo "all checks passed ($model); screenshots in $artifacts"
exit 0
