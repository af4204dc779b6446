#!/usr/bin/env bash
# Builds the browser version, serves it on 127.0.0.1 and plays flows in it with headless Chromium,
# then the page itself with real input and a reload (screenshots in WEB_BUILD/page-screenshots), then
# the page as an app on an emulated phone (installing, offline, saves, updates).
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
python3 -u "$root/scripts/serve_web.py" "$web/site" --port 0 --quiet >"$log/server" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
  port="$(sed -n 's|^serving .* on http://127.0.0.1:\([0-9]*\)/$|\1|p' "$log/server")"
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "the local server did not start:"
  cat "$log/server"
  exit 1
fi

failed=0
python3 "$root/tests/web/run_flows.py" "http://127.0.0.1:$port/index.html" "$@" || failed=1
# The game itself, through real mouse and keyboard events, and a reload that must find its saves.
if ! python3 "$root/tests/web/play_in_page.py" "http://127.0.0.1:$port/index.html" "$web/page-screenshots"; then
  failed=1
fi
# As an app on a phone, against a later release of the same site that must wait for the next start.
python3 "$root/web/site.py" --data "$desktop/data" --scene-files "$web/scene-files.txt" --code "$web" \
  --page "$root/web" --out "$log/next-site" --version next --cache "$web/webp-cache"
if ! python3 "$root/tests/web/phone_app.py" "$web/site" "$log/next-site" "$web/flow-stores/opening-returning.bin"; then
  failed=1
fi
exit "$failed"
