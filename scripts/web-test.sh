#!/usr/bin/env bash
# Builds the browser version, serves it on 127.0.0.1 and plays flows in it with headless Chromium,
# then the page itself with real input and a reload (screenshots in WEB_BUILD/page-screenshots).
# usage: scripts/web-test.sh DESKTOP_BUILD WEB_BUILD FLOW...
# Exits 77 (skipped) when emscripten or chromium is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
desktop="$1" web="$2"
shift 2

for tool in emcc chromium; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (./test installs the packages emscripten and chromium)"
    exit 77
  fi
done

"$root/scripts/build-web.sh" "$desktop" "$web"

log="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$log"
}
trap cleanup EXIT
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$web" >"$log/server" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
  port="$(sed -n 's/^Serving HTTP on [0-9.]* port \([0-9]*\).*/\1/p' "$log/server")"
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "the local server did not start:"
  cat "$log/server"
  exit 1
fi

failed=0
for flow in "$@"; do
  start=$(date +%s.%N)
  page="$log/$flow.html"
  code=0
  PELLOWIN_BROWSER_PROFILE="$log/profile-$flow" "$root/scripts/headless-chromium.sh" \
    --virtual-time-budget=600000 --dump-dom "http://127.0.0.1:$port/index.html?flow=$flow" \
    >"$page" 2>"$log/$flow.err" || code=$?
  seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
  if grep -q 'id="flow" data-status="passed"' "$page"; then
    printf 'web flow %s passed in %.1f s\n' "$flow" "$seconds"
    continue
  fi
  failed=1
  printf 'web flow %s FAILED (chromium exit %s, %.1f s); what the page printed:\n' "$flow" "$code" "$seconds"
  printed="$(sed -n '/<pre id="flow"/,/<\/pre>/p' "$page" | sed 's/<[^>]*>//g')"
  # Without a verdict the game stopped early: what it logged until then.
  [ -n "${printed//[[:space:]]/}" ] || printed="$(sed -n '/<pre id="output"/,/<\/pre>/p' "$page" | sed 's/<[^>]*>//g')"
  echo "$printed" | tail -40
  grep -v -e dbus -e '^$' "$log/$flow.err" | tail -10 || true
done
# The game itself, through real mouse and keyboard events, and a reload that must find its saves.
if ! python3 "$root/tests/web/play_in_page.py" "http://127.0.0.1:$port/index.html" "$web/page-screenshots"; then
  failed=1
fi
exit "$failed"
