#!/usr/bin/env bash
# Shared by ./play and ./test: install what is missing (Debian 12), configure and build the
# targets given as arguments (everything when none are). --web first also installs what the
# browser version and its test need.
# usage: scripts/setup.sh [--web] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PELLOWIN_BUILD:-$root/build}"

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev
  fontconfig fonts-wqy-microhei nlohmann-json3-dev libpugixml-dev
  libcairo2-dev libpango1.0-dev lame libgtest-dev libbenchmark-dev)
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten libstb-dev chromium webp)
  shift
fi
# what a caller needs beyond the game's own build (./test --sanitize: clang and its runtimes)
read -r -a extra <<< "${PELLOWIN_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING
fi
targets=()
(($#)) && targets=(--target "$@")
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
