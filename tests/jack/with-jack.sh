#!/usr/bin/env bash
# Runs one command against a JACK server of its own (dummy driver, no sound card needed)
# and returns the command's exit status. The server gets a unique name, so tests run in
# parallel under ctest -j; clients find it through JACK_DEFAULT_SERVER.
#   with-jack.sh [--period FRAMES] command args...
set -u

period=128
if [ "${1:-}" = "--period" ]; then
  period=$2
  shift 2
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--period FRAMES] command args..." >&2
  exit 2
fi
if ! command -v jackd >/dev/null || ! command -v jack_lsp >/dev/null; then
  echo "with-jack: jackd and jack_lsp are needed (Debian package jackd2)" >&2
  exit 1
fi

# JACK server names longer than 23 characters crash the client library.
name="cv$$-$RANDOM"
export JACK_NO_AUDIO_RESERVATION=1
export JACK_NO_START_SERVER=1
export JACK_DEFAULT_SERVER="$name"

log=$(mktemp "${TMPDIR:-/tmp}/with-jack.XXXXXX")
jackd -S -n "$name" -d dummy -r 48000 -p "$period" >"$log" 2>&1 &
jack_pid=$!

stop_server() {
  if kill -0 "$jack_pid" 2>/dev/null; then
    kill -TERM "$jack_pid" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$jack_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$jack_pid" 2>/dev/null
  fi
  wait "$jack_pid" 2>/dev/null
  rm -f "$log"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

ready=0
for _ in $(seq 100); do
  if ! kill -0 "$jack_pid" 2>/dev/null; then
    break
  fi
  if jack_lsp -s "$name" >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ "$ready" -ne 1 ]; then
  echo "with-jack: the JACK server '$name' did not start:" >&2
  cat "$log" >&2
  exit 1
fi

# Not exec: the trap must stop the server after the command ends.
"$@" &
cmd_pid=$!
trap 'kill -TERM "$cmd_pid" 2>/dev/null; exit 143' TERM
trap 'kill -INT "$cmd_pid" 2>/dev/null; exit 130' INT
trap 'kill -HUP "$cmd_pid" 2>/dev/null; exit 129' HUP
wait "$cmd_pid"
status=$?
exit "$status"
