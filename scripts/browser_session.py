"""Headless Chromium driven over its DevTools pipe (standard library only): open a page, evaluate
JavaScript in it, click, reload, take screenshots. Used by the web test and the web benchmark."""
import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


class BrowserSession:
    def __init__(self, profile=None, width=480, height=852):
        self._own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="pellowin-browser-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def pipes_at_3_and_4():
            # Through spare numbers first: either end may already sit at 3 or 4.
            reading, writing = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
            os.set_inheritable(3, True)
            os.set_inheritable(4, True)

        args = ["chromium", "--headless=new", "--remote-debugging-pipe", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic",
                "--autoplay-policy=no-user-gesture-required",
                "--disable-dev-shm-usage",  # containers often have a tiny /dev/shm
                f"--window-size={width},{height}", f"--user-data-dir={self.profile}"]
        if os.getuid() == 0:
            args.append("--no-sandbox")
        self._process = subprocess.Popen(args + ["about:blank"], preexec_fn=pipes_at_3_and_4,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         close_fds=False)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self._kept = set()  # events the caller listens to
        self.events = []
        targets = self._call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self._session = self._call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")

    def close(self):
        try:
            self._call("Browser.close")
        except (OSError, RuntimeError):
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
        os.close(self._to_browser)
        os.close(self._from_browser)
        if self._own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- protocol ----
    def _send(self, message):
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")

    def _receive(self, timeout):
        deadline = time.monotonic() + timeout
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline or self._process.poll() is not None:
                raise RuntimeError("the browser did not answer")
            ready, _, _ = select.select([self._from_browser], [], [], 0.5)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise RuntimeError("the browser closed its pipe")
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _call(self, method, session=None, timeout=60, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._send(message)
        while True:
            answer = self._receive(timeout)
            if answer.get("method") in self._kept:
                self.events.append(answer)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})

    def call(self, method, timeout=60, **params):
        return self._call(method, session=self._session, timeout=timeout, **params)

    def browser_call(self, method, **params):
        """A command to the browser itself rather than the page (Browser.*)."""
        return self._call(method, **params)

    def keep_events(self, *methods):
        """From now on the page's events of these methods are kept in self.events (as they arrive
        while calls wait for their answers)."""
        self._kept.update(methods)

    # ---- page ----
    def open(self, url):
        self.call("Page.navigate", url=url)

    def open_tab(self, url):
        """Opens url in a second page of the same browser (the same storage) and speaks to that page
        from then on; returns what close_tab needs to go back to the first."""
        first = self._session
        target = self._call("Target.createTarget", url=url)["targetId"]
        self._session = self._call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Runtime.enable")
        return first, target

    def close_tab(self, tab):
        """Closes the page open_tab opened and speaks to the first page again."""
        first, target = tab
        self._call("Target.closeTarget", targetId=target)
        self._session = first

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        """Polls until the expression is truthy; its value, or RuntimeError after timeout seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None
            if value:
                return value
            time.sleep(0.05)
        raise RuntimeError(f"waited {timeout} s for {what or expression}")

    def until(self, act, expression, tries=4, each=3, what=None):
        """Repeats act() until the expression is truthy, giving it each seconds after every try: for a
        tap that a scene still fading in (its pictures streamed in late) lets pass."""
        for _ in range(tries):
            act()
            try:
                return self.wait_for(expression, each, what)
            except RuntimeError:
                pass
        raise RuntimeError(f"tried {tries} times for {what or expression}")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def canvas_point(self, design_x, design_y, design_width=640, design_height=1136):
        """Where a design point of the game (origin bottom left) lies on the page."""
        box = self.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                            " return [r.left, r.top, r.width, r.height]; })()")
        return (box[0] + design_x * box[2] / design_width,
                box[1] + (design_height - design_y) * box[3] / design_height)

    def click_canvas(self, design_x, design_y):
        """A mouse click at a design point of the game on the page's canvas."""
        x, y = self.canvas_point(design_x, design_y)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def tap_canvas(self, design_x, design_y):
        """A finger's tap at a design point of the game (touch emulation must be on)."""
        x, y = self.canvas_point(design_x, design_y)
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
