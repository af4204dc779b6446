#!/usr/bin/env bash
# Builds the browser version into WEB_BUILD from the content pack of DESKTOP_BUILD (which must be
# built: artgen and pellowin-data run there).
# usage: scripts/build-web.sh DESKTOP_BUILD WEB_BUILD
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
desktop="$(cd "$1" && pwd)" web="$2"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
if [ ! -f "$web/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  emcmake cmake -S "$root/web" --preset web -B "$web" "${launcher[@]}" \
    -DPELLOWIN_DATA_DIR="$desktop/data" -DPELLOWIN_DATA_TOOL="$desktop/pellowin-data" >/dev/null
fi
jobs=$(nproc)
((jobs > 8)) && jobs=8
ninja -C "$web" -j "$jobs" --quiet
