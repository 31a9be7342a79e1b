#!/usr/bin/env bash
# End to end, on the real executable: the editor under Xvfb and a "TRX8" mixer emulated
# on the ports of a private JACK server.
#   1. the TRX8 tile appears; "Connect" on it opens the mixer editor ("PavMixer");
#   2. opening read the preset byte (area 4, 1 byte) and both presets (area 5), and wrote
#      nothing;
#   3. the selector of the global button PLAY shows that button; its LED value typed
#      into the editor is written live at its address;
#   4. the device switches itself to "DAW Mode": the editor follows without writing the
#      preset byte back.
# Screenshots go to the artifact folder: e2e_pavmixer_dialog.png (the open editor),
# e2e_pavmixer_globe.png, e2e_pavmixer_daw.png.
#   e2e_pavmixer.sh CORVANE EMULATOR FACTORY_IMAGE ARTIFACT_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
corvane=$1
emu=$2
image=$3
artifacts=$4

source "$here/../e2e/e2e-lib.sh"
e2e_enter od -- "$@"
e2e_work pavmixer
# Device addresses by name (mem_*), from the records the editor is built on.
layout=$("$(dirname "$emu")/corvane-memory-map" pavmixer) || { echo "FAIL: no memory map"; exit 1; }
eval "$layout"

shot() { import -window "$2" "$artifacts/e2e_pavmixer_$1.png" 2>/dev/null; }

# 1. The device: "CC Mode" and the factory presets.
emu_start --log "$work/requests.log" TRX8_5
check "factory image of both presets" test "$(stat -c %s "$image")" -eq "$mem_presets_size"
emu_cmd poke 4 0 01 >/dev/null
chunk=$((mem_presets_size / 6))
for part in 0 1 2 3 4 5; do
  bytes=$(od -An -v -tx1 -j $((part * chunk)) -N $chunk "$image" | tr -s ' \n' ' ')
  emu_cmd "poke 5 $((part * chunk)) $bytes" >/dev/null
done
last=$((mem_presets_size - 1))
check "device memory loaded" test "$(emu_cmd dump 5 $last 1)" = "$(od -An -v -tx1 -j $last -N 1 "$image" | tr -d ' \n' | tr a-f A-F)"

editor_start "$work/corvane.log" 100 60

# 2. "Connect" on the tile.
wait_tile TRX8 "$work/corvane.log"
connect_tile "PavMixer"
dlg=$dialog
check "Connect opens the mixer editor" test -n "$dlg"
[ -n "$dlg" ] || { cat "$work/corvane.log"; exit 1; }
xdotool windowmove --sync "$dlg" 40 40 2>/dev/null || xdotool windowmove "$dlg" 40 40
# The pointer off the dialog: hovering frames a selector.
xdotool mousemove 1900 1070
# The device plays: a fader, a button, a note. The editor's monitor shows them (JACK on a
# busy machine may drop one: the view shows what came).
for message in "B0 1E 40" "B0 2A 7F" "90 3C 64" "80 3C 00"; do
  emu_cmd send $message >/dev/null
done
codes_shown() { shot dialog "$dlg"; above "$(spread "$artifacts/e2e_pavmixer_dialog.png" 160x48+994+52)" 0.03; }
wait_for 20 codes_shown
wait_still 10 "$dlg" "$artifacts/e2e_pavmixer_dialog.png"
check "screenshot of the editor" test -s "$artifacts/e2e_pavmixer_dialog.png"

geometry=$(xdotool getwindowgeometry "$dlg" | awk '/Geometry/ {print $2}')
check "editor window 1400x816 (got $geometry)" test "$geometry" = "1400x816"
check "main window hidden while the editor runs" test -z "$(xdotool search --onlyvisible --name '^Corvane 1.4.8$' 2>/dev/null)"

emu_cmd sync >/dev/null
check "opening read the preset byte" grep -q "packet 23 type=4 addr=0 len=1 " "$work/requests.log"
check "opening read the presets from address 0" grep -q "packet 23 type=5 addr=0 " "$work/requests.log"
check "opening wrote nothing" bash -c "! grep -q '^packet 22' '$work/requests.log'"
# The picture (m_body at 10,10, 956x468): drawn, with the selectors over it.
check "device picture drawn" above "$(spread "$artifacts/e2e_pavmixer_dialog.png" 900x440+20+20)" 0.08
# The MIDI code view (990,47 401x421) lists what the device sent: its first lines are
# no longer the flat background.
check "MIDI code view shows the device's messages" above "$(spread "$artifacts/e2e_pavmixer_dialog.png" 160x48+994+52)" 0.03
# The editor groups along the bottom are filled panels, not empty.
check "editor groups drawn" above "$(spread "$artifacts/e2e_pavmixer_dialog.png" 1150x300+10+490)" 0.03

# 3. Global button 8 (PLAY): its selector lies in the bottom strip (body 56,384) at
# 10 + 77.8 * 7 = 554, 10; then its LED value (group at 880,480, spin box at 70,240).
click_at "$dlg" $((10 + 56 + 554 + 25)) $((10 + 384 + 10 + 12)) globe
xdotool mousemove --window "$dlg" $((880 + 70 + 60)) $((480 + 240 + 15)) click 1
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 50 "200"
xdotool key Tab
xdotool mousemove 1900 1070
at=$((mem_preset_size + mem_globe + 7 * mem_button_size + mem_button_led))
led=""
led_written() { led=$(emu_cmd dump 5 $at 1); [ "$led" = "C8" ]; }
wait_for 20 led_written
wait_still 10 "$dlg" "$work/globe.png"
cp "$work/globe.png" "$artifacts/e2e_pavmixer_globe.png"
emu_cmd sync >/dev/null
check "LED 200 of global button 8 (preset 1) written at $at" test "$led" = "C8"
check "written as one byte at $at" grep -q "^packet 22 type=5 addr=$at len=1 " "$work/requests.log"

# 4. The device goes to "DAW Mode" by itself.
mark_requests
emu_cmd poke 4 0 00 >/dev/null
# The second poll since the poke has seen "DAW Mode"; the preset list shows it.
wait_requests 20 "packet 23 type=4 addr=0 len=1 " 2
wait_still 10 "$dlg" "$work/daw.png"
cp "$work/daw.png" "$artifacts/e2e_pavmixer_daw.png"
emu_cmd sync >/dev/null
check "the preset byte is not written back" bash -c "! grep -q '^packet 22 type=4' '$work/requests.log'"
check "device stays in DAW Mode" test "$(emu_cmd dump 4 0 1)" = "00"
check "the poll read the preset byte again" test "$(grep -c 'packet 23 type=4 addr=0 len=1 ' "$work/requests.log")" -ge 3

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
