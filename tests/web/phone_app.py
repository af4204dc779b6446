"""The browser version as an app on a phone: headless Chromium emulating a 390 x 844 phone at DPR 3
with touch and a mobile user agent. It checks that the page is installable, asks to keep its
storage, raises the keyboard from the tap itself, takes the save out as the store file, refuses a
damaged one and changes nothing, brings in a desktop store, opens with no network and reaches the
hub, and that a new release reaches an open game only at its next start.
usage: phone_app.py SITE NEXT_SITE DESKTOP_STORE
  SITE: the site as built; NEXT_SITE: the same built as a later release; DESKTOP_STORE: a store
  file as the desktop writes it (WUD_Default.bin of a player past the opening)."""
import base64
import os
import shutil
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from browser_session import BrowserSession  # noqa: E402
from serve_web import listen  # noqa: E402

PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/120.0.0.0 Mobile Safari/537.36")
OUTPUT = "document.getElementById('output').textContent"
STORE = "/save/WUD_Default.bin"
TITLE = (320, 568)
NAME_BOX = (320, 777)
CONFIRM = (320, 343)
STARTED = "window.Module && !window.sameSession && Module.pellowinFirstFrameAt"
STREAMED = "(p => p.streaming && !p.queue.length && !p.running && !Object.keys(p.loading).length)(Module.pellowinPack)"


def check(condition, problem):
    if not condition:
        raise RuntimeError(problem)


def as_phone(page):
    page.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3, mobile=True)
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    page.call("Emulation.setUserAgentOverride", userAgent=PHONE_AGENT, platform="Android")


def pause(page, seconds):
    page.evaluate(f"new Promise(r => setTimeout(r, {int(seconds * 1000)}))")


def logged(page, text, timeout=20):
    page.wait_for(f"{OUTPUT}.includes({text!r})", timeout, what=f"the log line {text!r}")


def store_bytes(page):
    return base64.b64decode(page.evaluate(
        f"(b => {{ let s = ''; b.forEach(c => s += String.fromCharCode(c)); return btoa(s); }})(FS.readFile({STORE!r}))"))


def restart(page, offline=False):
    """The game's next start: the page opened again (from the cache when offline)."""
    page.call("Network.emulateNetworkConditions", offline=offline, latency=0, downloadThroughput=-1,
              uploadThroughput=-1)
    page.evaluate("window.sameSession = true")
    page.reload()
    page.wait_for(STARTED, 60, what="the title after the game started again")


def choose_file(page, path):
    page.evaluate("Module.pellowinSaves.ask()")
    root = page.call("DOM.getDocument")["root"]["nodeId"]
    field = page.call("DOM.querySelector", nodeId=root, selector="#import input")["nodeId"]
    page.call("DOM.setFileInputFiles", files=[os.path.abspath(path)], nodeId=field)


def open_and_install(page, url):
    page.open(url)
    page.wait_for(STARTED, 60, what="the title's first frame")
    page.wait_for("navigator.serviceWorker.controller !== null", 30, what="the service worker in control")
    errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
    check(errors == [], f"Chromium finds the page not installable: {errors}")
    kept = page.wait_for("Module.pellowinSaves.asked && Module.pellowinSaves.kept !== null && "
                         "[Module.pellowinSaves.kept]", 20, what="the answer to keeping the storage")
    return kept[0]


def new_player(page):
    page.evaluate("(() => { const focus = HTMLElement.prototype.focus; window.focusedIn = [];"
                  " HTMLElement.prototype.focus = function(o) { window.focusedIn.push(window.event ? window.event.type"
                  " : 'a frame'); return focus.call(this, o); }; })()")
    pause(page, 1)  # the title takes taps once it has faded in
    page.tap_canvas(*TITLE)
    pause(page, 3)
    page.tap_canvas(*TITLE)  # past the introduction
    pause(page, 3)
    # The introduction may still be fading in after the pause: a tap it lets pass is tried again.
    page.until(lambda: page.tap_canvas(*NAME_BOX), "document.activeElement === Module.pellowinTextField",
               what="the text field's focus")
    focused_in = page.evaluate("window.focusedIn[0]")
    check(focused_in == "pointerup", f"the text field was focused in {focused_in}, not in the tap's handler")
    check(page.evaluate("Module.pellowinTextField.getAttribute('enterkeyhint')") == "done", "no enterkeyhint=done")
    page.call("Input.insertText", text="星野莉莉")
    page.call("Input.dispatchKeyEvent", type="keyDown", key="Enter", code="Enter", windowsVirtualKeyCode=13)
    pause(page, 0.5)
    page.tap_canvas(*CONFIRM)
    logged(page, "已进入MainLayer")


def saves_round_trip(page, downloads, desktop_store):
    page.browser_call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
    before = store_bytes(page)
    page.evaluate("Module._pellowinExportSave()")
    exported = os.path.join(downloads, "WUD_Default.bin")
    page.wait_for(f"new Promise(r => setTimeout(() => r(true), 100))", 5)
    for _ in range(100):
        if os.path.exists(exported) and os.path.getsize(exported) == len(before):
            break
        pause(page, 0.1)
    with open(exported, "rb") as f:
        check(f.read() == before, "the exported file is not the store")

    damaged = os.path.join(downloads, "damaged.bin")
    with open(damaged, "wb") as f:
        f.write(before[:len(before) // 2] + bytes([before[len(before) // 2] ^ 0x15]) + before[len(before) // 2 + 1:])
    choose_file(page, damaged)
    page.wait_for("document.querySelector('#import .result').dataset.outcome === 'refused'", 10,
                  what="the damaged save refused")
    check("没有导入" in page.evaluate("document.querySelector('#import .result').textContent"),
          "the refusal does not say in Chinese that nothing was imported")
    check(store_bytes(page) == before, "a refused import changed the store")
    page.evaluate("Module.pellowinSaves.close()")

    with open(desktop_store, "rb") as f:
        desktop = f.read()
    page.evaluate("window.sameSession = true")
    choose_file(page, desktop_store)
    page.wait_for(STARTED, 60, what="the game started again from the imported save")
    check(store_bytes(page) == desktop, "after the import the store is not the imported file")
    check("load file" in page.evaluate(OUTPUT), "the game did not load the imported store")
    page.evaluate("Module._pellowinExportSave()")
    page.wait_for("Module.pellowinSaves.lastExport !== null", 5)
    again = base64.b64decode(page.evaluate(
        "(b => { let s = ''; b.forEach(c => s += String.fromCharCode(c)); return btoa(s); })"
        "(Module.pellowinSaves.lastExport)"))
    check(again == desktop, "the save taken out again is not the one brought in")


def main(site, next_site, desktop_store):
    work = tempfile.mkdtemp(prefix="pellowin-phone-")
    served = os.path.join(work, "served")
    shutil.copytree(site, served)
    server = listen(served, 0, "127.0.0.1")
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    try:
        with BrowserSession(width=390, height=844) as page:
            try:
                kept = play(page, url, next_site, desktop_store, served, work)
            except RuntimeError as problem:
                raise RuntimeError(f"{problem}; the page printed last:\n" +
                                   "\n".join(page.evaluate(f"window.Module ? {OUTPUT} : ''").splitlines()[-15:]))
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    print(f"web phone: installable, storage kept: {kept}, keyboard from the tap, save out and in (a damaged "
          "one refused), offline start reached the hub, the new release taken at the next start")


def play(page, url, next_site, desktop_store, served, work):
    as_phone(page)
    page.call("Network.enable")
    kept = open_and_install(page, url)
    new_player(page)
    page.wait_for(STREAMED, 120, what="the whole pack streamed in")
    saves_round_trip(page, work, desktop_store)

    restart(page, offline=True)
    pause(page, 1)  # the title takes taps once it has faded in
    page.tap_canvas(*TITLE)
    logged(page, "已进入MainLayer")

    first = page.evaluate("PELLOWIN.build")
    page.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
              uploadThroughput=-1)
    shutil.copytree(next_site, served, dirs_exist_ok=True)
    page.evaluate("window.sameSession = true; Module.pellowinCheckForUpdate()")
    page.wait_for("Module.pellowinUpdateReady", 30, what="the open game hearing of the new release")
    check(page.evaluate("window.sameSession && PELLOWIN.build") == first, "the new release took over mid-session")
    restart(page)
    second = page.evaluate("PELLOWIN.build")
    check(second != first, "the next start still runs the old release")
    with open(os.path.join(next_site, "index.html"), encoding="utf-8") as f:
        check(second in f.read(), "the next start runs neither release")
    return kept


if __name__ == "__main__":
    try:
        main(*sys.argv[1:4])
    except RuntimeError as problem:
        print(f"web phone FAILED: {problem}")
        sys.exit(1)
