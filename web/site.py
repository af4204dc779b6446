#!/usr/bin/env python3
"""Lays out the browser version as the static folder a web server serves: the page, its service
worker and web app manifest, the code, and the content pack as the page fetches it.

Every file but index.html and sw.js is named by a hash of its content, so a new release is a new
set of names that replaces the old one whole, and an unchanged file keeps its name (and its place
in the players' caches). The pack's pictures go out as lossless WebP where that is smaller; a loose
picture that is also a frame of an atlas is cut from the atlas by the browser instead of being
shipped twice. The small files (tables, property lists, scripts) and the pictures the title shows
travel in one boot file with the pack's index; every other picture and sound is a file of its own,
streamed behind the title in the order the scenes need them. Build bookkeeping stays out; the
flows (for ?flow=NAME) are a file of their own that only a flow's page fetches.

usage: site.py --data DIR --scene-files FILE --code DIR --page DIR --out DIR --version V
               [--flows DIR --stores DIR] [--cache DIR]
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import threading

PICTURES = (".png", ".jpg")
SOUNDS = (".mp3",)
# The page's own pictures, drawn by artgen beside the game's: they go into the manifest, not the pack.
ICONS = {"web_icon_192.png": ("192x192", "any"), "web_icon_512.png": ("512x512", "any"),
         "web_icon_maskable_192.png": ("192x192", "maskable"),
         "web_icon_maskable_512.png": ("512x512", "maskable")}
THEME_COLOUR = "#ff8fb8"      # the icon's pink
BACKGROUND_COLOUR = "#000000"  # the page's, around the letter-boxed canvas
BOOT_MAGIC = b"PWB1"


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def picture_size(data):
    """(width, height) from a PNG's or JPEG's header."""
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", data[16:24])
    if data[:2] == b"\xff\xd8":
        at = 2
        while at + 9 < len(data):
            if data[at] != 0xFF:
                at += 1
                continue
            marker = data[at + 1]
            length = struct.unpack(">H", data[at + 2:at + 4])[0]
            if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
                height, width = struct.unpack(">HH", data[at + 5:at + 9])
                return width, height
            at += 2 + length
    raise SystemExit(f"site.py: cannot read the size of a picture ({len(data)} bytes)")


class Site:
    def __init__(self, args):
        self.args = args
        self.out = args.out
        self.urls = []  # every hashed file written, in the site

    def write(self, folder, data, extension):
        name = f"{folder}/{digest(data)}{extension}"
        path = os.path.join(self.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(data)
        self.urls.append(name)
        return name

    # ---- the pack ----
    def pack_files(self):
        """Relative paths of the pack's files, build bookkeeping and notes left out."""
        found = []
        for folder, dirs, files in os.walk(self.args.data):
            dirs[:] = [d for d in dirs if not d.startswith(".")]
            for name in files:
                if name.startswith(".") or name.endswith(".md") or name in ICONS:
                    continue
                found.append(os.path.relpath(os.path.join(folder, name), self.args.data))
        return sorted(found)

    def atlas_frames(self, files):
        """{loose picture: (atlas picture, x, y)} for the loose pictures that are also atlas frames
        drawn whole (artgen neither trims nor turns them)."""
        frames = {}
        for rel in files:
            if not rel.endswith(".plist") or os.path.dirname(rel):
                continue
            with open(os.path.join(self.args.data, rel), "rb") as f:
                try:
                    plist = plistlib.load(f)
                except Exception:
                    continue
            if not isinstance(plist, dict) or "frames" not in plist:
                continue
            texture = plist.get("metadata", {}).get("textureFileName", rel[:-6] + ".png")
            for name, frame in plist["frames"].items():
                numbers = [int(n) for n in frame.get("frame", "").replace("{", " ").replace("}", " ")
                           .replace(",", " ").split()]
                untouched = not frame.get("rotated", False) and frame.get("offset", "{0,0}") == "{0,0}"
                if len(numbers) == 4 and untouched and name in files and name != texture:
                    frames[name] = (texture, numbers[0], numbers[1], numbers[2], numbers[3])
        return frames

    def smallest_picture(self, rel, data):
        """The picture as shipped: lossless WebP when that is smaller than the PNG."""
        if not rel.endswith(".png"):
            return data, os.path.splitext(rel)[1]
        cached = os.path.join(self.args.cache, digest(data) + ".webp")
        if not os.path.exists(cached):
            source = os.path.join(self.args.data, rel)
            temporary = f"{cached}.{os.getpid()}.{threading.get_ident()}"
            subprocess.run(["cwebp", "-quiet", "-lossless", "-z", "6", "-exact", "-metadata", "none",
                            source, "-o", temporary], check=True)
            os.replace(temporary, cached)
        with open(cached, "rb") as f:
            webp = f.read()
        return (webp, ".webp") if len(webp) < len(data) else (data, ".png")

    def stream_order(self, files):
        """Scene by scene as the game meets them (the data tool's scene-files list), music first
        among the sounds, then whatever no scene read, by name."""
        order, scenes = [], {}
        with open(self.args.scene_files, encoding="utf-8") as f:
            for line in f:
                scene, _, rel = line.rstrip("\n").partition("\t")
                if rel in files:
                    order.append(rel)
                    scenes[rel] = scene
        listed = set(order)
        sounds = sorted((rel for rel in files if rel.endswith(SOUNDS)),
                        key=lambda rel: (not rel.startswith("music_"), rel))
        title = [rel for rel in order if scenes[rel] == "title"]
        rest = [rel for rel in order if scenes[rel] != "title"]
        unlisted = [rel for rel in files if rel not in listed and not rel.endswith(SOUNDS)]
        return title, sounds + rest + unlisted

    def build_pack(self):
        files = self.pack_files()
        frames = self.atlas_frames(set(files))
        title, stream = self.stream_order(set(files))
        media = [rel for rel in files if rel.endswith(PICTURES + SOUNDS)]
        small = [rel for rel in files if rel not in set(media)]

        def prepare(rel):
            with open(os.path.join(self.args.data, rel), "rb") as f:
                data = f.read()
            if rel in frames:
                return rel, None, None, picture_size(data)
            shipped, extension = self.smallest_picture(rel, data) if rel.endswith(PICTURES) else (data, ".mp3")
            return rel, shipped, extension, picture_size(data) if rel.endswith(PICTURES) else (0, 0)

        os.makedirs(self.args.cache, exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(max(1, min(8, os.cpu_count() or 1))) as pool:
            prepared = {rel: (shipped, ext, size) for rel, shipped, ext, size in pool.map(prepare, media)}

        index, boot_files = {}, []
        in_boot = set(title)
        # A frame cut from an atlas needs the atlas there first.
        in_boot |= {frames[rel][0] for rel in title if rel in frames}
        for rel in media:
            shipped, extension, (width, height) = prepared[rel]
            entry = {"w": width, "h": height}
            if rel in frames:
                atlas, x, y, w, h = frames[rel]
                entry["frame"] = ["/data/" + atlas, x, y]
            elif rel in in_boot:
                entry["type"] = extension[1:]
                boot_files.append(("/data/" + rel, shipped))
            else:
                entry["url"] = self.write("pack", shipped, extension)
                entry["bytes"] = len(shipped)
            index["/data/" + rel] = entry
        for rel in small:
            with open(os.path.join(self.args.data, rel), "rb") as f:
                boot_files.append(("/data/" + rel, f.read()))
        header = {"index": index, "stream": ["/data/" + rel for rel in stream if "url" in index.get("/data/" + rel, {})],
                  "local": [path for path, _ in boot_files if path not in index]}
        return self.write("pack", bundle(header, boot_files), ".bin")

    def build_flows(self):
        if not self.args.flows:
            return None
        files = []
        for name in sorted(os.listdir(self.args.flows)):
            if name.endswith(".flow"):
                with open(os.path.join(self.args.flows, name), "rb") as f:
                    files.append(("/flows/" + name, f.read()))
        for name in sorted(n for n in os.listdir(self.args.stores) if n.endswith(".bin")) if self.args.stores else []:
            with open(os.path.join(self.args.stores, name), "rb") as f:
                files.append(("/flows/stores/" + name, f.read()))
        return self.write("flows", bundle({"local": [p for p, _ in files]}, files), ".bin")

    # ---- the page ----
    def build_manifest(self):
        """The manifest, in app/ beside the icons: its addresses are relative to it."""
        icons, files = [], []
        for name, (size, purpose) in ICONS.items():
            with open(os.path.join(self.args.data, name), "rb") as f:
                files.append(self.write("app", f.read(), ".png"))
            icons.append({"src": os.path.basename(files[-1]), "sizes": size, "type": "image/png", "purpose": purpose})
        manifest = {"name": "Pellowin", "short_name": "Pellowin", "lang": "zh-CN", "id": "../", "start_url": "../",
                    "scope": "../", "display": "standalone", "orientation": "portrait",
                    "theme_color": THEME_COLOUR, "background_color": BACKGROUND_COLOUR, "icons": icons}
        return self.write("app", json.dumps(manifest, ensure_ascii=False, indent=1).encode(), ".webmanifest"), files

    def read(self, *parts):
        with open(os.path.join(*parts), "rb") as f:
            return f.read()

    def build(self):
        if os.path.isdir(self.out):
            shutil.rmtree(self.out)
        os.makedirs(self.out)
        boot = self.build_pack()
        flows = self.build_flows()
        code = self.write("app", self.read(self.args.code, "pellowin.js"), ".js")
        wasm = self.write("app", self.read(self.args.code, "pellowin.wasm"), ".wasm")
        loader = self.write("app", self.read(self.args.page, "boot.js"), ".js")
        manifest, icons = self.build_manifest()
        shell = [code, wasm, loader, boot, manifest] + icons
        build = digest("\n".join(sorted(self.urls) + [self.args.version]).encode() +
                       self.read(self.args.page, "index.html") + self.read(self.args.page, "sw.js"))
        config = {"version": self.args.version, "build": build, "code": code, "wasm": wasm, "boot": boot,
                  "bootBytes": os.path.getsize(os.path.join(self.out, boot)), "flows": flows}
        page = self.read(self.args.page, "index.html").decode()
        page = page.replace("<!--PELLOWIN-CONFIG-->", f"<script>var PELLOWIN = {json.dumps(config)};</script>")
        page = page.replace("PELLOWIN-MANIFEST", manifest).replace("PELLOWIN-BOOT", loader)
        page = page.replace("PELLOWIN-ICON", icons[0])
        with open(os.path.join(self.out, "index.html"), "w", encoding="utf-8") as f:
            f.write(page)
        worker = self.read(self.args.page, "sw.js").decode()
        files = {"build": build, "shell": shell, "pack": sorted({u for u in self.urls if u.startswith("pack/")})}
        worker = worker.replace("/*PELLOWIN-CONFIG*/", f"const SITE = {json.dumps(files)};")
        with open(os.path.join(self.out, "sw.js"), "w", encoding="utf-8") as f:
            f.write(worker)


def bundle(header, files):
    """The boot file: magic, header length, the header (JSON) with every file's place, the files."""
    places, offset = [], 0
    for path, data in files:
        places.append([path, offset, len(data)])
        offset += len(data)
    header = dict(header, files=places)
    text = json.dumps(header, ensure_ascii=False, separators=(",", ":")).encode()
    return BOOT_MAGIC + struct.pack("<I", len(text)) + text + b"".join(data for _, data in files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", required=True)
    parser.add_argument("--scene-files", required=True)
    parser.add_argument("--code", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--flows")
    parser.add_argument("--stores")
    parser.add_argument("--cache")
    args = parser.parse_args()
    args.cache = args.cache or os.path.join(os.path.dirname(os.path.abspath(args.out)), "webp-cache")
    if shutil.which("cwebp") is None:
        sys.exit("site.py: cwebp is missing (package webp)")
    Site(args).build()


if __name__ == "__main__":
    main()
