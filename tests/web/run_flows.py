"""Plays flows in the browser version, one fresh profile each, and prints their verdicts. A flow's
restart reloads the page; the verdict comes from the last launch.
usage: run_flows.py URL FLOW..."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from browser_session import BrowserSession  # noqa: E402

VERDICT = "(b => b && b.dataset.status ? [b.dataset.status, b.textContent] : null)(document.getElementById('flow'))"
LOG = "(o => o ? o.textContent : '')(document.getElementById('output'))"
LIMIT = 300  # seconds a flow may take


def play(url, flow):
    start = time.monotonic()
    with BrowserSession() as page:
        page.open(f"{url}?flow={flow}")
        try:
            status, text = page.wait_for(VERDICT, LIMIT, what=f"the verdict of {flow}")
        except RuntimeError as problem:
            status, text = "failed", f"{problem}; the page printed:\n{page.evaluate(LOG)}"
    seconds = time.monotonic() - start
    if status == "passed":
        print(f"web flow {flow} passed in {seconds:.1f} s")
        return True
    print(f"web flow {flow} FAILED ({seconds:.1f} s); what the page printed:")
    print("\n".join(text.splitlines()[-40:]))
    return False


def main(url, flows):
    results = []
    for flow in flows:
        try:
            results.append(play(url, flow))
        except (RuntimeError, OSError) as problem:
            print(f"web flow {flow} FAILED: {problem}")
            results.append(False)
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
