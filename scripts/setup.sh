#!/usr/bin/env bash
# Shared by ./play and ./test: install what is missing (Debian 12), configure and build the
# targets given as arguments (everything when none are). --tests also installs what the tests
# need and configures the build with them; --web also what the browser version and its test need.
# PELLOWIN_NO_APT=1 installs nothing: what is missing is listed and the build goes on.
# usage: scripts/setup.sh [--tests] [--web] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELLOWIN_BUILD:-$root/build}"

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libpng-dev libjpeg-dev libsdl2-ttf-dev libmpg123-dev libasound2-dev
  fontconfig fonts-wqy-microhei nlohmann-json3-dev libpugixml-dev
  libcairo2-dev libpango1.0-dev libmp3lame-dev)
tests=OFF
while (($#)); do
  case "$1" in
    --tests) tests=ON
      packages+=(libgtest-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev) ;;
    --web) packages+=(emscripten libstb-dev chromium webp) ;;
    *) break ;;
  esac
  shift
done
# what a caller needs beyond the game's own build (./test --sanitize: clang and its runtimes)
read -r -a extra <<< "${PELLOWIN_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")

missing=()
if command -v dpkg-query >/dev/null; then
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
fi
if ((${#missing[@]})); then
  if [ "${PELLOWIN_NO_APT:-}" = 1 ] || ! command -v apt-get >/dev/null; then
    echo "not installing (PELLOWIN_NO_APT=1 or no apt-get), the build may miss: ${missing[*]}"
  else
    echo "installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}"
  fi
fi

# A build configured without tests (./play) gains them when ./test needs them; never the reverse.
if [ ! -f "$build/build.ninja" ]; then
  preset=play
  [ "$tests" = ON ] && preset=desktop
  cmake -S "$root" --preset "$preset" -B "$build" --log-level=WARNING >/dev/null
elif [ "$tests" = ON ] && grep -q '^BUILD_TESTING:BOOL=OFF' "$build/CMakeCache.txt"; then
  cmake -B "$build" -DBUILD_TESTING=ON --log-level=WARNING >/dev/null
fi
targets=()
(($#)) && targets=(--target "$@")
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
