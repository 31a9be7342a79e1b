# Shared by the end-to-end scripts, sourced first thing. Every wait here waits for a
# condition (a window, a line in a log, a picture) up to a generous deadline.
#
#   e2e_enter [--period FRAMES] TOOL... -- "$@"   run again under Xvfb and a JACK server
#   e2e_enter_x TOOL... -- "$@"                  run again under Xvfb only
#   e2e_sessions VALUE... -- "$@"                one JACK server per CORVANE_E2E_SESSION
#   e2e_work NAME                                $work, the environment, cleanup at exit;
#                                                $corvane becomes a copy in $work
#   emu_start [--log FILE] NAME [WHAT]           the emulator on fd 7; emu_cmd talks to it
#   editor_start LOG X Y                         the editor; $app, $main
#   wait_tile MODEL LOG [SECONDS]                until the scan lists MODEL (replugging)
#   connect_tile TITLE [SECONDS]                 "Connect" on the tile; $dialog
#   editor_quit LOG                              close the windows; the editor exits by itself
#   click_at WINDOW X Y SHOT                     a click, and its effect drawn
#   factory_image PATH SIZE                      a copy of a factory image; $factory
#   hex_of FILE                                  its bytes as emu_cmd dump prints them
#   check, wait_for, wait_window, wait_changed, wait_requests, mark_requests,
#   new_requests, mean, spread, above
# Scripts set $corvane, $emu and $artifacts before calling these.

e2e_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# No reset when the last client goes: a script's sessions run one editor after another
# on the one server, and the next editor must not meet the server regenerating.
e2e_screen="-screen 0 1920x1080x24 -noreset"
# xvfb-run -a takes the first free display from -n on; scripts that start at the same
# moment would race for the same one, so each starts its search somewhere else.
e2e_display=$((100 + RANDOM % 800))

e2e_tools() {  # exits 77 (skipped) when a tool is missing
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing (scripts/install-deps.sh --test installs it)"
      exit 77
    fi
  done
}

# What the X server says goes to the artifact folder; a failed start of the editor shows it.
e2e_xvfb_log() {
  mkdir -p "$artifacts"
  export CORVANE_XVFB_LOG=$artifacts/$(basename "$0" .sh).xvfb.log
  : >"$CORVANE_XVFB_LOG"
}

e2e_enter() {
  [ -n "${CORVANE_E2E_INSIDE:-}" ] && return 0
  local jack=()
  if [ "$1" = "--period" ]; then
    jack=(--period "$2")
    shift 2
  fi
  local tools=()
  while [ "$1" != "--" ]; do tools+=("$1"); shift; done
  shift
  e2e_tools xvfb-run Xvfb jackd xdotool import convert "${tools[@]}"
  export CORVANE_E2E_INSIDE=1
  e2e_xvfb_log
  exec xvfb-run -a -n "$e2e_display" -s "$e2e_screen" -e "$CORVANE_XVFB_LOG" \
    "$e2e_lib/../jack/with-jack.sh" "${jack[@]}" "$0" "$@"
}

e2e_enter_x() {
  [ -n "${CORVANE_E2E_X:-}" ] && return 0
  local tools=()
  while [ "$1" != "--" ]; do tools+=("$1"); shift; done
  shift
  e2e_tools xvfb-run Xvfb jackd xdotool import convert "${tools[@]}"
  export CORVANE_E2E_X=1
  e2e_xvfb_log
  exec xvfb-run -a -n "$e2e_display" -s "$e2e_screen" -e "$CORVANE_XVFB_LOG" "$0" "$@"
}

# Each session a JACK server of its own (a server that has seen a client killed answers
# the next clients slowly); exits with the sessions' verdict.
e2e_sessions() {
  [ -n "${CORVANE_E2E_SESSION:-}" ] && return 0
  local sessions=()
  while [ "$1" != "--" ]; do sessions+=("$1"); shift; done
  shift
  local status=0 session rc
  for session in "${sessions[@]}"; do
    CORVANE_E2E_SESSION=$session "$e2e_lib/../jack/with-jack.sh" "$0" "$@"
    rc=$?
    [ "$rc" -eq 77 ] && exit 77
    [ "$rc" -ne 0 ] && status=1
  done
  exit $status
}

pids=()
cleanup() {
  exec 7>&- 2>/dev/null
  for pid in "${pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  [ -n "${work:-}" ] && rm -rf "$work"
}

e2e_work() {
  mkdir -p "$artifacts"
  work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-$1.XXXXXX")
  trap cleanup EXIT
  # Qt names the single-instance segment after a file in the temporary folder: a folder
  # of our own keeps this run apart from any editor a user has open.
  export TMPDIR=$work
  export QT_QPA_PLATFORM=xcb
  export CORVANE_MIDI_API=jack
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  editor_copy
}

# The editor keeps its settings in the AppConfig.ini beside it and reads factory images
# and preset banks from bin/../Resources/: it runs from a copy of that layout in $work,
# with a settings file as the build starts it (empty), so a run never writes the build's.
editor_copy() {
  local from dir
  from=$(dirname "$corvane")
  mkdir -p "$work/editor/bin" "$work/editor/Resources"
  cp "$corvane" "$work/editor/bin/" || { echo "FAIL: cannot copy $corvane"; exit 1; }
  : >"$work/editor/bin/AppConfig.ini"
  for dir in bin rom1b; do
    if [ -d "$from/../Resources/$dir" ]; then
      cp -R "$from/../Resources/$dir" "$work/editor/Resources/" || { echo "FAIL: cannot copy Resources/$dir"; exit 1; }
    fi
  done
  corvane=$work/editor/bin/$(basename "$corvane")
}

# The factory image a script loads into the device, copied whole into $work (its path in
# $factory), or the run fails here: a missing, short or unreadable image would load no
# presets, and od on a FIFO waits for a writer for ever. The copy is bounded in time too,
# in case the file is swapped after the look.
factory_image() {  # factory_image PATH SIZE
  local size
  if [ ! -e "$1" ]; then
    echo "FAIL: factory image $1 is missing"
    exit 1
  fi
  if [ ! -f "$1" ] || [ ! -r "$1" ]; then
    echo "FAIL: factory image $1 is not a readable regular file ($(stat -L -c %F "$1"))"
    exit 1
  fi
  size=$(stat -L -c %s "$1")
  if [ "$size" != "$2" ]; then
    echo "FAIL: factory image $1 holds $size bytes, not $2"
    exit 1
  fi
  factory=$work/factory.bin
  if ! timeout 10 cat "$1" >"$factory" || [ "$(stat -c %s "$factory")" != "$2" ]; then
    echo "FAIL: factory image $1 could not be read whole"
    exit 1
  fi
}
hex_of() { od -An -v -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//' | tr a-f A-F; }

failures=0
check() {  # check "what" command...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what (${SECONDS}s)"
  else
    echo "FAIL: $what (${SECONDS}s)"
    failures=$((failures + 1))
  fi
}

wait_for() {  # wait_for SECONDS command...: true once the command is
  local end=$((SECONDS + $1))
  shift
  while true; do
    "$@" && return 0
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

wait_window() {  # wait_window TITLE SECONDS: prints the id of the visible window titled exactly so
  local title=$1 end=$((SECONDS + $2)) id
  while true; do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

# Control of the emulator on fd 7, its output in $work/emu.out: one line in, "ok" (or
# "error") out; prints what came before "ok".
emu_cmd() {
  local before
  before=$(wc -l <"$work/emu.out")
  echo "$*" >&7
  for _ in $(seq 600); do
    if tail -n +$((before + 1)) "$work/emu.out" | grep -q '^\(ok\|error\)'; then
      tail -n +$((before + 1)) "$work/emu.out" | grep -v '^ok$'
      return 0
    fi
    sleep 0.05
  done
  return 1
}

emu_start() {  # emu_start [--log FILE] NAME [WHAT]: sets $emu_pid
  local log=()
  if [ "$1" = "--log" ]; then
    log=(--log "$2")
    shift 2
  fi
  rm -f "$work/emu.in"
  mkfifo "$work/emu.in"
  : >"$work/emu.out"
  "$emu" --name "$1" --alsa-client 24 "${log[@]}" <"$work/emu.in" >"$work/emu.out" 2>"$work/emu.err" &
  emu_pid=$!
  pids+=("$emu_pid")
  exec 7>"$work/emu.in"
  wait_for 30 grep -q '^ready' "$work/emu.out"
  check "${2:-emulator ready}" grep -q '^ready' "$work/emu.out"
}

# The emulator first: a JACK client that quits after a killed one waits long on the
# server's notifications to the dead client.
emu_quit() {
  echo quit >&7
  exec 7>&-
  wait "$emu_pid" 2>/dev/null
}

editor_start() {  # editor_start LOG X Y: the editor and its main window at X,Y; sets $app, $main
  "$corvane" >"$1" 2>&1 &
  app=$!
  pids+=("$app")
  main=$(wait_window "Corvane 1.4.8" 60) || {
    echo "FAIL: the main window did not appear"
    cat "$1"
    [ -s "${CORVANE_XVFB_LOG:-}" ] && { echo "X server log:"; tail -n 20 "$CORVANE_XVFB_LOG"; }
    exit 1
  }
  xdotool windowmove --sync "$main" "$2" "$3" 2>/dev/null || xdotool windowmove "$main" "$2" "$3"
  # The pointer stays off the window: over a tile it covers the card with "Connect".
  xdotool mousemove 1900 1070
}

# Until the editor's scan lists MODEL in its log. JACK connects ports a moment after
# they open and now and then loses the first message on a new connection: then no scan
# finds the device, and unplugging and plugging the emulator makes the editor scan again,
# as a user would replug the keyboard.
wait_tile() {  # wait_tile MODEL LOG [SECONDS]
  local model=$1 log=$2 end=$((SECONDS + ${3:-120})) replug=$((SECONDS + 15)) seen
  until grep -q "^found $model on ports" "$log"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    if [ "$SECONDS" -ge "$replug" ]; then
      echo "note: no $model listed yet: replugging the emulator"
      seen=$(changes_seen "$log")
      emu_cmd unplug >/dev/null
      # Plugged again once the port watcher has seen the ports go.
      wait_for 10 changes_since "$log" "$seen"
      emu_cmd plug >/dev/null
      replug=$((SECONDS + 15))
    fi
    sleep 0.1
  done
}
changes_seen() { grep -c "Thread detect MIDI out dev changed" "$1"; }
changes_since() { [ "$(changes_seen "$1")" -gt "$2" ]; }

# "Connect" shows in the middle of the tile while the pointer rests on it. A click that
# came while a rescan rebuilt the tiles is lost: clicked again until the editor reads
# the device (a read in the emulator's log) or its window shows.
connect_tile() {  # connect_tile TITLE [SECONDS]: sets $dialog
  local title=$1 end=$((SECONDS + ${2:-120})) reads
  dialog=""
  while [ "$SECONDS" -lt "$end" ]; do
    reads=$(request_count)
    xdotool mousemove --window "$main" 300 300 2>/dev/null
    sleep 0.2
    xdotool mousemove --window "$main" 450 330 2>/dev/null
    sleep 0.3
    xdotool click 1
    if wait_for 5 reading_since "$reads" || [ -n "$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null)" ]; then
      dialog=$(wait_window "$title" $((end - SECONDS))) && break
    fi
  done
  xdotool mousemove 1900 1070
  [ -n "$dialog" ]
}
reads_logged() {
  local n
  n=$(grep -c '^packet 23 ' "$work/requests.log" 2>/dev/null)
  echo "${n:-0}"
}
request_count() { emu_cmd sync >/dev/null; reads_logged; }
reading_since() { [ "$(reads_logged)" -gt "$1" ]; }

# The request log since the last mark.
mark_requests() { emu_cmd sync >/dev/null; cp "$work/requests.log" "$work/requests.before"; }
new_requests() { diff "$work/requests.before" "$work/requests.log" | sed -n 's/^> //p'; }
wait_requests() {  # wait_requests SECONDS PATTERN [COUNT]: until COUNT requests since the mark match
  local end=$((SECONDS + $1))
  while true; do
    emu_cmd sync >/dev/null
    [ "$(new_requests | grep -c "$2")" -ge "${3:-1}" ] && return 0
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}

# Until the window's picture differs from FILE (what a click changes has been drawn);
# leaves the new picture in FILE.
wait_changed() {  # wait_changed SECONDS WINDOW FILE
  local end=$((SECONDS + $1)) diff_px
  while true; do
    import -window "$2" "$work/changed.png" 2>/dev/null
    diff_px=$(compare -metric AE "$3" "$work/changed.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
    if [ -n "$diff_px" ] && [ "${diff_px%%.*}" != 0 ] 2>/dev/null; then
      cp "$work/changed.png" "$3"
      return 0
    fi
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.2
  done
}

# Until two shots of the window in a row are the same: what it shows has been drawn.
wait_still() {  # wait_still SECONDS WINDOW FILE
  local end=$((SECONDS + $1)) diff_px
  import -window "$2" "$3" 2>/dev/null
  while true; do
    sleep 0.2
    import -window "$2" "$work/still.png" 2>/dev/null
    diff_px=$(compare -metric AE "$3" "$work/still.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
    cp "$work/still.png" "$3"
    [ "${diff_px%%.*}" = 0 ] && return 0
    [ "$SECONDS" -ge "$end" ] && return 1
  done
}

# Clicks at X,Y in the window, parks the pointer and waits until what the click shows
# has been drawn; the picture is left in $work/SHOT.png.
click_at() {  # click_at WINDOW X Y SHOT
  import -window "$1" "$work/$4.png" 2>/dev/null
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.3
  xdotool mousedown 1
  xdotool mouseup 1
  xdotool mousemove 1900 1070
  wait_changed 10 "$1" "$work/$4.png" && wait_still 10 "$1" "$work/$4.png"
}

# Closes the editor as a user does: Escape on its dialog, then on the main window. It
# then leaves by itself, running its exit path (and a sanitizer's leak check).
editor_quit() {  # editor_quit LOG
  local id status=124
  if [ -n "${dialog:-}" ] && xdotool search --onlyvisible --name "." 2>/dev/null | grep -qx "$dialog"; then
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    xdotool key --clearmodifiers Escape
  fi
  if id=$(wait_window "Corvane 1.4.8" 30); then
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool key --clearmodifiers Escape
  fi
  if wait_for 60 not kill -0 "$app" 2>/dev/null; then
    wait "$app"
    status=$?
  fi
  check "the editor closes and exits with 0 (got $status)" test "$status" -eq 0
  [ "$status" -eq 0 ] || tail -n 40 "$1"
}
not() { ! "$@"; }

# Mean brightness (0..1) and its spread in a region of a picture: WxH+X+Y.
mean() { convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:; }
spread() { convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:standard_deviation]" info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
