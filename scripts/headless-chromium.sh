#!/usr/bin/env bash
# Chromium headless as the web test and benchmark run it: software WebGL, no network, no
# sandbox when root, a fresh profile ($PELLOWIN_BROWSER_PROFILE, else a temporary one), bounded time.
# usage: scripts/headless-chromium.sh CHROMIUM_OPTION... URL
set -euo pipefail
profile="${PELLOWIN_BROWSER_PROFILE:-}"
own=""
if [ -z "$profile" ]; then
  profile="$(mktemp -d)"
  own=1
fi
trap '[ -n "$own" ] && rm -rf "$profile"' EXIT
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
timeout --kill-after=10 "${PELLOWIN_BROWSER_TIMEOUT:-300}" chromium --headless=new "${sandbox[@]}" \
  --use-angle=swiftshader --enable-unsafe-swiftshader --disable-background-networking \
  --disable-component-update --disable-sync --no-first-run --disable-quic --disable-gpu-vsync \
  --user-data-dir="$profile" "$@"
