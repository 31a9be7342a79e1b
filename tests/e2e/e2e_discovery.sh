#!/usr/bin/env bash
# End to end, on the real executable: the editor under Xvfb, a device emulator on the
# ports of a private JACK server (named as the ALSA-to-JACK bridge names a USB device).
#   1. the editor starts and shows "Waiting for a device to connect"; without an ALSA
#      sequencer it is left to pick its MIDI API, and does so with one line on stderr;
#   2. the emulator appears, answering "KEO25II": one tile with its picture and name;
#   3. the emulator's ports go: the waiting text again;
#   4. a second copy shows the "Error" box and exits 0, the first keeps running;
#   5. in each language of the catalogues (LANG=de_DE.UTF-8, ...) the waiting text is its
#      own, the title unchanged (screenshots e2e_lang_<language>.png);
#   6. in Dutch, which has no catalogue, the English one.
# Screenshots of every state go to the artifact folder (first argument after the programs).
#   e2e_discovery.sh CORVANE EMULATOR ARTIFACT_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
corvane=$1
emu=$2
artifacts=$3

source "$here/e2e-lib.sh"
# Run again under a private X server and JACK server unless already there.
e2e_enter compare -- "$@"
e2e_work e2e

shot() {  # shot NAME WINDOW: the window, for the checks
  import -window "$2" "$work/$1.png" 2>/dev/null
}
keep() {  # keep NAME: the checked window shot and the whole screen, as artifacts
  cp "$work/$1.png" "$artifacts/e2e_$1_window.png" 2>/dev/null
  import -window root "$artifacts/e2e_$1.png" 2>/dev/null
}

# The window is 900 x 600. Tiles fill x 30..870, y 170..490 (white cards); the waiting
# text is white on the dark theme in the band y 260..330.
card_region=700x60+100+180      # inside a tile's picture area, outside the waiting text
picture_region=760x200+70+180
text_region=600x40+150+275

shows_waiting() {  # dark where a tile would be, light strokes of text in the band
  local f=$1
  above 0.25 "$(mean "$f" $card_region)" && above "$(spread "$f" $text_region)" 0.15
}
shows_waiting_now() { wait_still 10 "$main" "$work/waiting.png" && shows_waiting "$work/waiting.png"; }
shows_tile() {  # a white card, with a picture on it that is not plain white
  local f=$1
  above "$(mean "$f" $card_region)" 0.6 && above "$(spread "$f" $picture_region)" 0.08
}

# 1. The editor alone. Where the ALSA sequencer cannot be opened, it picks its MIDI API
# itself, as on a user's machine: it falls back to JACK.
no_sequencer() { [ ! -r /dev/snd/seq ] || [ ! -w /dev/snd/seq ]; }
first_env=()
if no_sequencer; then
  first_env=(-u CORVANE_MIDI_API)
fi
env "${first_env[@]}" "$corvane" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
main=$(wait_window "Corvane 1.4.8" 60) || { echo "FAIL: the main window did not appear"; cat "$work/first.log"; exit 1; }
# Keep the tiles away from the pointer, which Xvfb leaves in the middle of the screen
# (and XTEST does not move): hovering covers a tile with its "Connect" overlay.
xdotool windowmove --sync "$main" 1000 60 2>/dev/null || xdotool windowmove "$main" 1000 60
wait_for 20 shows_waiting_now
keep waiting
check "waiting text shown at start" shows_waiting "$work/waiting.png"

# 2. A KEO25II appears.
emu_start KEO25II_12

tile_now() { shot tile "$main"; shows_tile "$work/tile.png"; }
found=0
wait_for 30 tile_now && found=1
keep tile
check "one KEO25II tile after the emulator appears" test "$found" -eq 1
# The scan logs what it lists: the tile is the KEO25II, not some other model's.
check "the listed device is the KEO25II" grep -q '^found KEO25II on ports' "$work/first.log"
# Neither the ALSA library nor RtMidi printed; the fallback to JACK is one line.
check "no ALSA library lines on stderr" not grep -q 'ALSA lib' "$work/first.log"
check "no RtMidi error lines on stderr" not grep -Eq 'Midi(In|Out)[A-Za-z]*::' "$work/first.log"
if no_sequencer; then
  check "the fallback to JACK is one line" \
    test "$(grep -c '^MIDI: no ALSA sequencer, using JACK$' "$work/first.log")" -eq 1
fi
# The tile's name line sits below its picture: dark text on the white card.
check "tile name written on the card" above "$(spread "$work/tile.png" 400x50+250+420)" 0.1

# 3. Its ports go.
echo unplug >&7
gone_now() { shot gone "$main"; shows_waiting "$work/gone.png"; }
back=0
wait_for 30 gone_now && back=1
keep gone
check "waiting text again once the ports are gone" test "$back" -eq 1

# 4. A second copy.
"$corvane" >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
box=$(wait_window "Error" 30)
check "second copy shows the Error box" test -n "$box"
if [ -n "$box" ]; then
  wait_still 10 "$box" "$work/second.png"
  keep second
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key --window "$box" Return
fi
status=124
if wait_for 30 not kill -0 "$second" 2>/dev/null; then
  wait "$second"
  status=$?
fi
check "second copy exits with 0" test "$status" -eq 0
check "first copy still running" kill -0 "$first"
check "first window still there" test -n "$(xdotool search --name '^Corvane 1.4.8$' 2>/dev/null)"

emu_quit

# 5. The first copy ends, as a user closes it; the editor starts again in each language
# of the catalogues.
app=$first dialog=""
editor_quit "$work/first.log"
last=""
for locale in de_DE es_ES fr_FR it_IT ja_JP ko_KR pt_BR ru_RU zh_CN; do
  lang=${locale%_*}
  [ "$locale" = zh_CN ] && lang=zh_CN
  LANG=$locale.UTF-8 LC_ALL= LANGUAGE= "$corvane" >"$work/$lang.log" 2>&1 &
  copy=$!
  pids+=("$copy")
  id=$(wait_window "Corvane 1.4.8" 60)
  check "$locale start keeps the title Corvane 1.4.8" test -n "$id"
  if [ -n "$id" ]; then
    xdotool windowmove --sync "$id" 1000 60 2>/dev/null || xdotool windowmove "$id" 1000 60
    lang_now() { wait_still 10 "$id" "$work/lang_$lang.png" && shows_waiting "$work/lang_$lang.png"; }
    wait_for 20 lang_now
    keep "lang_$lang"
    check "$locale start shows the waiting text" shows_waiting "$work/lang_$lang.png"
    # Same band, other words: the text differs from the English shot pixel for pixel.
    diff_px=$(compare -metric AE "$work/waiting.png" "$work/lang_$lang.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
    check "the $locale waiting text is not the English one" above "${diff_px:-0}" 500
  fi
  app=$copy
  editor_quit "$work/$lang.log"
done

# 6. A language without a catalogue (Dutch): the English texts.
LANG=nl_NL.UTF-8 LC_ALL= LANGUAGE= "$corvane" >"$work/dutch.log" 2>&1 &
dutch=$!
pids+=("$dutch")
nl=$(wait_window "Corvane 1.4.8" 60)
check "Dutch start shows the main window" test -n "$nl"
if [ -n "$nl" ]; then
  xdotool windowmove --sync "$nl" 1000 60 2>/dev/null || xdotool windowmove "$nl" 1000 60
  dutch_now() { wait_still 10 "$nl" "$work/dutch.png" && shows_waiting "$work/dutch.png"; }
  wait_for 20 dutch_now
  keep dutch
  diff_px=$(compare -metric AE "$work/waiting.png" "$work/dutch.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
  check "without a catalogue the waiting text is the English one" test "${diff_px:-999999}" -lt 50
fi
app=$dutch
editor_quit "$work/dutch.log"

if [ "$failures" -ne 0 ]; then
  echo "--- editor log"; cat "$work/first.log"
  echo "--- second copy log"; cat "$work/second.log"
  echo "--- emulator"; cat "$work/emu.out" "$work/emu.err"
  echo "$failures check(s) failed; screenshots in $artifacts"
  exit 1
fi
echo "all checks passed; screenshots in $artifacts"
exit 0
