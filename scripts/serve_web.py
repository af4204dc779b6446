#!/usr/bin/env python3
"""Serves the browser version's site folder the way it should be hosted: .wasm as application/wasm,
the content-named files (app/, pack/, flows/) cached for a year, the page and its service worker
never cached unchecked, and what compresses sent gzip-compressed.

usage: serve_web.py SITE_DIR [--port N] [--lan] [--quiet]
  --port N   the port to try first (default 8080; 0 takes any free one); a taken port is passed
             over for the next free one, and the address printed says which
  --lan      serve on every network interface, so that a phone on the same network can open it
             (default: this machine only, 127.0.0.1)
It prints "serving SITE_DIR on http://HOST:PORT/" once it listens."""
import argparse
import errno
import functools
import gzip
import http.server
import os
import socket
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".webmanifest": "application/manifest+json", ".json": "application/json", ".webp": "image/webp",
         ".png": "image/png", ".jpg": "image/jpeg", ".mp3": "audio/mpeg", ".bin": "application/octet-stream"}
COMPRESSED = {".wasm", ".js", ".html", ".webmanifest", ".json", ".bin"}
NAMED_BY_CONTENT = ("/app/", "/pack/", "/flows/")
PORTS_TRIED = 20


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)
    protocol_version = "HTTP/1.1"
    quiet = False
    sent = 0  # bytes of files sent, for a benchmark
    _gzipped = {}
    _lock = threading.Lock()

    def copyfile(self, source, outputfile):
        data = source.read()
        outputfile.write(data)
        with self._lock:
            SiteHandler.sent += len(data)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)

    def end_headers(self):
        path = self.path.split("?", 1)[0]
        if path.startswith(NAMED_BY_CONTENT):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        extension = os.path.splitext(path)[1]
        if (extension not in COMPRESSED or "gzip" not in self.headers.get("Accept-Encoding", "")
                or not os.path.isfile(path)):
            return super().send_head()
        body = self.compressed(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return _Body(body)

    def compressed(self, path):
        stamp = (path, os.path.getmtime(path))
        with self._lock:
            if stamp not in self._gzipped:
                with open(path, "rb") as f:
                    self._gzipped[stamp] = gzip.compress(f.read(), 9)
            return self._gzipped[stamp]


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that goes away mid-answer (a closed tab, a cancelled fetch) is no error here.
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            super().handle_error(request, client_address)


class _Body:
    """What send_head hands to copyfile: the compressed bytes as a file."""
    def __init__(self, data):
        self.data = data

    def read(self, *args):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def listen(site, port, host, quiet=True):
    """A server on the first free port from `port` on; None when all of them are taken."""
    SiteHandler.quiet = quiet
    handler = functools.partial(SiteHandler, directory=site)
    for candidate in ([0] if port == 0 else range(port, port + PORTS_TRIED)):
        try:
            return SiteServer((host, candidate), handler)
        except OSError as problem:
            if problem.errno not in (errno.EADDRINUSE, errno.EACCES):
                raise
    return None


def lan_addresses():
    """This machine's addresses on its networks, as a phone on one of them reaches it."""
    found = set()
    try:
        for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
            found.add(info[4][0])
    except OSError:
        pass
    try:  # the address of the interface that leads out (nothing is sent)
        probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        probe.connect(("10.255.255.255", 1))
        found.add(probe.getsockname()[0])
        probe.close()
    except OSError:
        pass
    return sorted(a for a in found if not a.startswith("127."))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--lan", action="store_true")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"no browser version in {args.site}: build it first (./play --web)")
    host = "0.0.0.0" if args.lan else "127.0.0.1"
    server = listen(args.site, args.port, host, args.quiet)
    if server is None:
        last = args.port + PORTS_TRIED - 1
        sys.exit(f"ports {args.port} to {last} are all taken: stop what uses them or choose another "
                 "port (PELLOWIN_WEB_PORT=N)")
    port = server.server_address[1]
    if args.port not in (0, port):
        print(f"port {args.port} is taken; using {port} instead")
    print(f"serving {args.site} on http://127.0.0.1:{port}/", flush=True)
    if args.lan:
        for address in lan_addresses():
            print(f"  on the local network: http://{address}:{port}/", flush=True)
        print("  (a phone opens it there; installing it and playing offline need https or localhost)")
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
