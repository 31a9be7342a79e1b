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

# Under a private X server, each session on a JACK server of its own (a server that has
# seen a client killed answers the next clients slowly).
if [ -z "${CORVANE_E2E_X:-}" ]; then
  for tool in xvfb-run Xvfb jackd xdotool import convert od; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing"
      exit 77
    fi
  done
  export CORVANE_E2E_X=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
if [ -z "${CORVANE_E2E_SESSION:-}" ]; then
  status=0
  for session in "C.UTF-8:" "de_DE.UTF-8:_de"; do
    CORVANE_E2E_SESSION=$session "$here/../jack/with-jack.sh" "$0" "$@"
    rc=$?
    [ "$rc" -eq 77 ] && exit 77
    [ "$rc" -ne 0 ] && status=1
  done
  exit $status
fi

mkdir -p "$artifacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-e2e-mini.XXXXXX")
# The single-instance segment is named after a file in the temporary folder.
export TMPDIR=$work
export QT_QPA_PLATFORM=xcb
export CORVANE_MIDI_API=jack

source "$here/../e2e/e2e-lib.sh"
# Device addresses by name (mem_*), from the records the editor is built on.
layout=$("$(dirname "$emu")/corvane-memory-map" keo25mini) || { echo "FAIL: no memory map"; exit 1; }
eval "$layout"

# run LANGUAGE SUFFIX: one editor session against a fresh emulator.
run() {
  local language=$1 suffix=$2
  export LANG=$language LC_ALL=$language

  rm -f "$work/emu.in"
  mkfifo "$work/emu.in"
  : >"$work/emu.out"
  "$emu" --name KEO25Mini_12 --alsa-client 24 --log "$work/requests$suffix.log" \
    <"$work/emu.in" >"$work/emu.out" 2>"$work/emu.err" &
  local emu_pid=$!
  pids+=("$emu_pid")
  exec 7>"$work/emu.in"
  for _ in $(seq 100); do
    grep -q '^ready' "$work/emu.out" && break
    sleep 0.1
  done
  check "emulator ready$suffix" grep -q '^ready' "$work/emu.out"

  # The device holds the factory image, with pedal settings other than the defaults.
  local glob user
  glob=$(od -An -v -tx1 -N$mem_global_size "$image" | tr -s ' \n' ' ')
  user=$(od -An -v -tx1 -j$mem_global_size -N$mem_user_size "$image" | tr -s ' \n' ' ')
  check "device memory set$suffix" emu_cmd poke 4 0 $glob
  emu_cmd poke 5 0 $user >/dev/null
  emu_cmd poke 5 $mem_pedal 01 02 42 03 7C >/dev/null

  "$corvane" >"$work/corvane$suffix.log" 2>&1 &
  local app=$!
  pids+=("$app")
  local main
  main=$(wait_window "Corvane 1.4.8" 30) || { echo "FAIL: no main window"; cat "$work/corvane$suffix.log"; return 1; }
  xdotool windowmove --sync "$main" 100 60 2>/dev/null || xdotool windowmove "$main" 100 60

  # The tile fills the device list (window y 170..490); its "Connect" button shows in
  # its middle while the pointer rests on it.
  # JACK now and then loses the first message on a new connection, and then the scan
  # finds no device: unplugging and plugging the emulator makes the editor scan again,
  # as a user would replug the keyboard.
  local dlg="" attempt
  for attempt in $(seq 24); do
    if [ $((attempt % 8)) -eq 0 ]; then
      echo "no editor yet: replugging the emulator"
      emu_cmd unplug >/dev/null
      sleep 1.5
      emu_cmd plug >/dev/null
    fi
    sleep 0.5
    xdotool mousemove --window "$main" 450 250 2>/dev/null
    sleep 0.2
    xdotool mousemove --window "$main" 450 330 click 1 2>/dev/null
    dlg=$(wait_window "MidiKeyboard" 2) && break
  done
  check "Connect opens the small 25-key editor$suffix" test -n "$dlg"
  [ -n "$dlg" ] || { cat "$work/corvane$suffix.log"; return 1; }
  xdotool windowmove --sync "$dlg" 40 40 2>/dev/null || xdotool windowmove "$dlg" 40 40
  xdotool mousemove 1900 1070
  sleep 1.5
  import -window "$dlg" "$artifacts/e2e_keo25mini$suffix.png" 2>/dev/null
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
    xdotool mousemove --window "$dlg" "${xy%,*}" "${xy#*,}" click 1
    xdotool mousemove 1900 1070
    sleep 0.5
    import -window "$dlg" "$artifacts/e2e_keo25mini_${page%%:*}$suffix.png" 2>/dev/null
  done

  # Page button "Glob" on the picture, then "Sustain Pedal Mode" on that page.
  xdotool mousemove --window "$dlg" 53 124 click 1
  sleep 0.5
  xdotool mousemove --window "$dlg" 810 357 click 1
  local pedal=""
  for _ in $(seq 30); do
    pedal=$(emu_cmd dump 5 $mem_pedal $mem_pedal_size)
    [ "$pedal" = "00 00 40 00 7F" ] && break
    sleep 0.1
  done
  check "Sustain Pedal Mode wrote the pedal defaults$suffix" test "$pedal" = "00 00 40 00 7F"
  xdotool mousemove 1900 1070
  sleep 0.5
  import -window "$dlg" "$artifacts/e2e_keo25mini_glob$suffix.png" 2>/dev/null
  emu_cmd sync >/dev/null
  check "one write, $mem_pedal_size bytes at user address $mem_pedal$suffix" \
    test "$(grep -c 'packet 22' "$work/requests$suffix.log")" = 1
  check "the write is the pedal$suffix" grep -q "packet 22 type=5 addr=$mem_pedal len=$mem_pedal_size " "$work/requests$suffix.log"

  # The emulator first: a JACK client that quits after a killed one waits long on the
  # server's notifications to the dead client.
  echo quit >&7
  exec 7>&-
  wait "$emu_pid" 2>/dev/null
  kill -TERM "$app" 2>/dev/null
  wait "$app" 2>/dev/null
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
