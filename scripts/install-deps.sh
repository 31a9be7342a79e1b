#!/usr/bin/env bash
# Installs whatever Debian packages the build (and, with --test, the tests) still need;
# --sanitize adds clang and its sanitizer run-time for scripts/sanitize.sh.
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config qtbase5-dev qttools5-dev qttools5-dev-tools
            librtmidi-dev libjack-jackd2-dev
            fonts-roboto fonts-wqy-microhei)   # Roboto for the forms, a CJK face for ja, ko, zh
test_pkgs=(jackd2 xvfb xauth x11-utils xdotool imagemagick python3-mido)
sanitize_pkgs=(clang libclang-rt-14-dev)

pkgs=("${build_pkgs[@]}")
for arg in "$@"; do
  case $arg in
  --test) pkgs+=("${test_pkgs[@]}") ;;
  --sanitize) pkgs+=("${sanitize_pkgs[@]}") ;;
  esac
done

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
# As root apt-get runs directly; otherwise through sudo, which drops the caller's
# environment, so the non-interactive front end (jackd2 asks a debconf question) is
# handed over through env.
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -ne 0 ] && as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
