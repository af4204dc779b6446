"""Plays the browser version the way a person does, through real mouse and keyboard events: the
title, the name typed through the input method, the hub; a second tab, which must not start a game
on the same saves; then a reload that must find the saves kept in the browser's storage.
Screenshots of the title and the hub go to SHOT_DIR.
usage: play_in_page.py URL SHOT_DIR"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from browser_session import BrowserSession  # noqa: E402

OUTPUT = "document.getElementById('output').textContent"
TITLE = (320, 568)           # anywhere on the title
NAME_BOX = (320, 777)        # the setup's name field
CONFIRM = (320, 343)         # the setup's confirmation button


def logged(session, text, timeout=20):
    session.wait_for(f"{OUTPUT}.includes({text!r})", timeout, what=f"the log line {text!r}")


def pause(session, seconds):
    """Real time in the page: the game's frames follow the browser's clock."""
    session.evaluate(f"new Promise(r => setTimeout(r, {int(seconds * 1000)}))")


def main(url, shots):
    os.makedirs(shots, exist_ok=True)
    with BrowserSession(width=640, height=1136) as page:
        page.open(url)
        page.wait_for("Module.pellowinFirstFrameAt", 60, what="the title's first frame")
        logged(page, "dosen't exist, create file")  # a fresh profile: a new store
        pause(page, 2)
        page.screenshot(os.path.join(shots, "title.png"))
        music = page.wait_for("(v => v && v.source && v.loop && v.path)(Module.pellowinSound.voices[0])", 20,
                              what="the title's music playing in a loop")
        if not music.endswith("/music_1.mp3"):
            raise RuntimeError(f"the title plays {music}, not music_1.mp3")

        page.click_canvas(*TITLE)
        pause(page, 3)
        page.click_canvas(*TITLE)  # past the introduction
        pause(page, 3)
        # The introduction may still be fading in after the pause: a tap it lets pass is tried again.
        page.until(lambda: page.click_canvas(*NAME_BOX), "document.activeElement === Module.pellowinTextField",
                   what="the text field's focus")
        for _ in range(2):
            page.call("Input.dispatchKeyEvent", type="keyDown", key="Backspace", code="Backspace",
                      windowsVirtualKeyCode=8)
        page.call("Input.insertText", text="星野莉莉")  # what an input method commits
        page.call("Input.dispatchKeyEvent", type="keyDown", key="Enter", code="Enter", windowsVirtualKeyCode=13)
        pause(page, 0.5)
        page.screenshot(os.path.join(shots, "setup.png"))
        page.click_canvas(*CONFIRM)
        logged(page, "已进入MainLayer")
        pause(page, 2)
        page.screenshot(os.path.join(shots, "hub.png"))

        # A second tab on the same saves is told so and starts no game; the first plays on.
        tab = page.open_tab(url)
        page.wait_for("(b => b && b.style.display === 'block' && b.textContent.includes('另一个标签页'))"
                      "(document.getElementById('problem'))", 60, what="the second tab's notice")
        if page.evaluate("typeof Module !== 'undefined' && !!Module.pellowinFirstFrameAt"):
            raise RuntimeError("a second tab started the game on the same saves")
        page.close_tab(tab)
        logged(page, "已进入MainLayer")

        page.reload()
        page.wait_for("typeof Module !== 'undefined' && Module.pellowinFirstFrameAt", 60,
                      what="the title's first frame after the reload")
        text = page.evaluate(OUTPUT)
        if "dosen't exist" in text or "load file" not in text:
            raise RuntimeError("after the reload the store was not found in the browser's storage:\n" + text)
    print("web page: title, name typed, hub, a second tab refused, reload found the saves; screenshots in " + shots)


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except RuntimeError as problem:
        print(f"web page FAILED: {problem}")
        sys.exit(1)
