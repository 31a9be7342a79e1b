# Shared by the end-to-end scripts; sourced after $work is set. Gives:
#   pids (processes to stop at exit), check, wait_window, emu_cmd, mean, spread, above.

pids=()
cleanup() {
  exec 7>&- 2>/dev/null
  for pid in "${pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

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

wait_window() {  # wait_window TITLE SECONDS: prints the id of the visible window titled exactly so
  local title=$1 seconds=$2 id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Control of the emulator on fd 7, its output in $work/emu.out: one line in, "ok" (or
# "error") out; prints what came before "ok".
emu_cmd() {
  local before
  before=$(wc -l <"$work/emu.out")
  echo "$*" >&7
  for _ in $(seq 100); do
    if tail -n +$((before + 1)) "$work/emu.out" | grep -q '^\(ok\|error\)'; then
      tail -n +$((before + 1)) "$work/emu.out" | grep -v '^ok$'
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# Mean brightness (0..1) and its spread in a region of a picture: WxH+X+Y.
mean() { convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:; }
spread() { convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:standard_deviation]" info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
