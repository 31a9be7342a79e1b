#!/usr/bin/env bash
# End to end, on the real executable: the editor under Xvfb, a device emulator answering
# "KEO25Mini" on the ports of a private JACK server.
#   1. the tile appears; "Connect" on it opens the small 25-key editor ("MidiKeyboard");
#   2. the editor read the global block (16 bytes) and the user configuration (93 bytes);
#   3. its page button "Glob" and "Sustain Pedal Mode" write the pedal defaults into the
#      device (00 00 40 00 7F at user address 88), and nothing else is written;
#   4. the same again with LANG=de_DE.UTF-8, for the German screenshots.
# Screenshots of the editor go to the artifact folder.
#   e2e_keo25mini.sh CORVANE EMULATOR FACTORY_IMAGE ARTIFACT_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
corvane=$1
emu=$2
image=$3
artifacts=$4

source "$here/../e2e/e2e-lib.sh"
# Under a private X server, each session on a JACK server of its own.
e2e_enter_x od -- "$@"
e2e_sessions "C.UTF-8:" "de_DE.UTF-8:_de" -- "$@"
e2e_work e2e-mini
# Device addresses by name (mem_*), from the records the editor is built on.
layout=$("$(dirname "$emu")/corvane-memory-map" keo25mini) || { echo "FAIL: no memory map"; exit 1; }
eval "$layout"

# run LANGUAGE SUFFIX: one editor session against a fresh emulator.
run() {
  local language=$1 suffix=$2
  export LANG=$language LC_ALL=$language

  emu_start --log "$work/requests$suffix.log" KEO25Mini_12 "emulator ready$suffix"
  [ -n "$suffix" ] && ln -sf "requests$suffix.log" "$work/requests.log"

  # The device holds the factory image, with pedal settings other than the defaults.
  local glob user
  glob=$(od -An -v -tx1 -N$mem_global_size "$image" | tr -s ' \n' ' ')
  user=$(od -An -v -tx1 -j$mem_global_size -N$mem_user_size "$image" | tr -s ' \n' ' ')
  check "device memory set$suffix" emu_cmd poke 4 0 $glob
  emu_cmd poke 5 0 $user >/dev/null
  emu_cmd poke 5 $mem_pedal 01 02 42 03 7C >/dev/null

  editor_start "$work/corvane$suffix.log" 100 60

  # The tile fills the device list (window y 170..490); its "Connect" button shows in
  # its middle while the pointer rests on it.
  wait_tile KEO25Mini "$work/corvane$suffix.log"
  connect_tile "MidiKeyboard"
  local dlg=$dialog
  check "Connect opens the small 25-key editor$suffix" test -n "$dlg"
  [ -n "$dlg" ] || { cat "$work/corvane$suffix.log"; return 1; }
  xdotool windowmove --sync "$dlg" 40 40 2>/dev/null || xdotool windowmove "$dlg" 40 40
  xdotool mousemove 1900 1070
  wait_still 10 "$dlg" "$artifacts/e2e_keo25mini$suffix.png"
  check "screenshot of the editor$suffix" test -s "$artifacts/e2e_keo25mini$suffix.png"
  # The device picture and the Keybed page: drawn, not blank.
  check "device picture drawn$suffix" above "$(spread "$artifacts/e2e_keo25mini$suffix.png" 660x190+20+20)" 0.05

  emu_cmd sync >/dev/null
  check "read the global block$suffix" grep -q "packet 23 type=4 addr=0 len=$mem_global_size " "$work/requests$suffix.log"
  check "read the user configuration$suffix" grep -q "packet 23 type=5 addr=0 len=$mem_user_size " "$work/requests$suffix.log"
  check "opening wrote nothing$suffix" bash -c "! grep -q 'packet 22' '$work/requests$suffix.log'"

  # The other pages through their buttons on the picture (window coordinates).
  local page
  for page in knob:45,38 arp:40,163 scch:66,163; do
    local xy=${page#*:}
    click_at "$dlg" "${xy%,*}" "${xy#*,}" "page"
    cp "$work/page.png" "$artifacts/e2e_keo25mini_${page%%:*}$suffix.png"
  done

  # Page button "Glob" on the picture, then "Sustain Pedal Mode" on that page.
  click_at "$dlg" 53 124 "page"
  xdotool mousemove --window "$dlg" 810 357 click 1
  local pedal=""
  pedal_written() { pedal=$(emu_cmd dump 5 $mem_pedal $mem_pedal_size); [ "$pedal" = "00 00 40 00 7F" ]; }
  wait_for 20 pedal_written
  check "Sustain Pedal Mode wrote the pedal defaults$suffix" test "$pedal" = "00 00 40 00 7F"
  xdotool mousemove 1900 1070
  wait_still 10 "$dlg" "$artifacts/e2e_keo25mini_glob$suffix.png"
  emu_cmd sync >/dev/null
  check "one write, $mem_pedal_size bytes at user address $mem_pedal$suffix" \
    test "$(grep -c 'packet 22' "$work/requests$suffix.log")" = 1
  check "the write is the pedal$suffix" grep -q "packet 22 type=5 addr=$mem_pedal len=$mem_pedal_size " "$work/requests$suffix.log"

  editor_quit "$work/corvane$suffix.log"
  emu_quit
}

run "${CORVANE_E2E_SESSION%%:*}" "${CORVANE_E2E_SESSION#*:}"

if [ "$failures" -ne 0 ]; then
  echo "--- editor log"; cat "$work"/corvane*.log
  echo "--- requests"; cat "$work"/requests*.log
  echo "$failures check(s) failed; screenshots in $artifacts"
  exit 1
fi
echo "all checks passed; screenshots in $artifacts"
exit 0
