#!/usr/bin/env bash
# Runs check_mido.py with a Python that has mido; installs it when missing
# (PyPI, else Debian's python3-mido). Exit 77 (skipped) when none can be had.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

find_python() {
  for py in python3 /usr/bin/python3; do
    if command -v "$py" >/dev/null 2>&1 && "$py" -c 'import mido' 2>/dev/null; then
      echo "$py"
      return 0
    fi
  done
  return 1
}

py=$(find_python) || {
  python3 -m pip install --quiet mido >/dev/null 2>&1 \
    || { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends python3-mido >/dev/null 2>&1; }
  py=$(find_python) || { echo "mido is not available: skipped"; exit 77; }
}
exec "$py" "$(dirname "$0")/check_mido.py" "$tool" "$work"
