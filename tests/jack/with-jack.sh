#!/usr/bin/env bash
# Runs one command against a JACK server of its own (dummy driver, no sound card needed)
# and returns the command's exit status. Clients find the server through
# JACK_DEFAULT_SERVER, so tests run side by side under ctest -j.
#   with-jack.sh [--period FRAMES] [--rate HZ] command args...
# Exit status 77 (CTest's skip code for these tests) when jackd is not installed.
#
# JACK keeps at most 8 servers per machine in one registry (/dev/shm/jack-shm-registry),
# and the entry of a server that dies without shutting down stays taken until a server
# of the same name starts again. So the servers take their names from a small pool,
# one flock per name: a name left behind by a killed run is reclaimed by the next run
# that uses it, at most CORVANE_JACK_SLOTS servers run at once (others wait), and a
# watchdog stops the server cleanly if this script is killed.
# Two servers at once by default (ctest runs the JACK tests in two lanes), one on a
# machine with fewer than 4 cores.
#
# JACK names a client's notification socket after the client alone (/dev/shm/jack_NAME_UID_0),
# whatever its server. Clients of two servers that share a name (every test, editor and
# lister has an "RtMidi Input Client", every emulator an "a2j") and open at the same moment
# take each other's socket, and a server refuses its new client ("Cannot notify add
# client"). So each server and everything run against it get a /dev/shm of their own, in
# a mount namespace of their own; where no namespace can be made, one server runs at a time.
set -u

if [ -z "${CORVANE_JACK_SHM:-}" ]; then
  mount_shm='mount -t tmpfs -o mode=1777 corvane-jack /dev/shm'
  for ns in "--mount" "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086
    if unshare $ns --propagation private sh -c "$mount_shm" 2>/dev/null; then
      export CORVANE_JACK_SHM=private
      # shellcheck disable=SC2086
      exec unshare $ns --propagation private sh -c "$mount_shm"' && exec "$0" "$@"' "$0" "$@"
    fi
  done
  export CORVANE_JACK_SHM=shared
fi

period=128
rate=48000
while [ $# -ge 2 ]; do
  case "$1" in
    --period) period=$2 ;;
    --rate) rate=$2 ;;
    *) break ;;
  esac
  shift 2
done
if [ $# -eq 0 ]; then
  echo "usage: $0 [--period FRAMES] [--rate HZ] command args..." >&2
  exit 2
fi
if ! command -v jackd >/dev/null || ! command -v jack_lsp >/dev/null; then
  echo "with-jack: jackd and jack_lsp are needed (Debian package jackd2)" >&2
  exit 77
fi

cores=$(nproc 2>/dev/null || echo 1)
slots=${CORVANE_JACK_SLOTS:-$([ "$cores" -ge 4 ] && echo 2 || echo 1)}
if [ "$CORVANE_JACK_SHM" != private ]; then
  slots=1   # one /dev/shm for all: servers side by side could refuse each other's clients
fi
lock_dir=/tmp   # machine-wide, like JACK's registry
export JACK_NO_AUDIO_RESERVATION=1
export JACK_NO_START_SERVER=1

log=$(mktemp "${TMPDIR:-/tmp}/with-jack.XXXXXX")
jack_pid=""
watchdog_pid=""

stop_server() {
  [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
  if [ -n "$jack_pid" ] && kill -0 "$jack_pid" 2>/dev/null; then
    # A clean stop gives the server's registry entry back.
    kill -TERM "$jack_pid" 2>/dev/null
    for _ in $(seq 100); do
      kill -0 "$jack_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$jack_pid" 2>/dev/null
  fi
  [ -n "$jack_pid" ] && wait "$jack_pid" 2>/dev/null
  rm -f "$log"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Starts jackd under $name; true once it answers.
start_server() {
  : >"$log"
  # The lock descriptor stays with this script: if the script dies, the name is free.
  jackd -S -r -t 2000 -n "$name" -d dummy -r "$rate" -p "$period" >"$log" 2>&1 9>&- &
  jack_pid=$!
  for _ in $(seq 100); do
    kill -0 "$jack_pid" 2>/dev/null || break
    if jack_lsp -s "$name" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  kill -TERM "$jack_pid" 2>/dev/null
  wait "$jack_pid" 2>/dev/null
  jack_pid=""
  return 1
}

# Take a free name of the pool; wait while all are busy (up to 10 minutes).
name=""
for attempt in $(seq 3000); do
  for slot in $(seq "$slots"); do
    # Made readable by all and opened for reading, which is all a lock takes: any user of
    # the machine takes a free slot, whoever made its file.
    lock="$lock_dir/corvane-jack-$slot.lock"
    [ -e "$lock" ] || (umask 022 && : >>"$lock") 2>/dev/null
    { exec 9<"$lock"; } 2>/dev/null || continue
    if flock -n 9; then
      # JACK server names longer than 23 characters crash the client library.
      name="corvane-jack-$slot"
      if start_server; then
        break 2
      fi
      name=""
      flock -u 9
    fi
    exec 9>&-
  done
  if [ "$attempt" -eq 1 ]; then
    echo "with-jack: waiting for a free JACK server slot" >&2
  fi
  sleep 0.2
done
if [ -z "$name" ]; then
  echo "with-jack: no JACK server could be started:" >&2
  cat "$log" >&2
  exit 1
fi
export JACK_DEFAULT_SERVER="$name"

# Stops the server cleanly should this script be killed without running its traps.
(
  while kill -0 $$ 2>/dev/null; do sleep 1; done
  kill -TERM "$jack_pid" 2>/dev/null
) 9>&- >/dev/null 2>&1 &
watchdog_pid=$!

"$@" 9>&- &
cmd_pid=$!
trap 'kill -TERM "$cmd_pid" 2>/dev/null; exit 143' TERM
trap 'kill -INT "$cmd_pid" 2>/dev/null; exit 130' INT
trap 'kill -HUP "$cmd_pid" 2>/dev/null; exit 129' HUP
wait "$cmd_pid"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
  echo "with-jack: last words of the JACK server '$name':" >&2
  grep -v "XRun" "$log" | tail -n 20 >&2
fi
exit "$status"
