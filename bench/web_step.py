#!/usr/bin/env python3
"""The frame step in the browser against the native program: the same headless run
(`--headless --stats --frames N --scene 6`, level 1-2 with no input) in the web build
under headless Chromium (index.html?bench=N) and in a native build, interleaved, medians
of the per-step cost that --stats prints (physics + contacts + behaviours), and their ratio.

  bench/web_step.py build/release/dreamhop        # after scripts/web.sh --build-only
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
import browser_test  # noqa: E402  (its server, browser and DevTools client)

STATS = re.compile(r"frame steps (\d+): physics ([\d.]+) ms, contacts ([\d.]+) ms, behaviours ([\d.]+) ms")


def step_ms(line):
    m = STATS.search(line)
    return None if m is None else sum(float(m.group(i)) for i in (2, 3, 4))


def native(binary, frames, scene):
    out = subprocess.run([binary, "--headless", "--stats", "--frames", str(frames), "--scene", str(scene)],
                         capture_output=True, text=True, env=dict(os.environ, SDL_VIDEODRIVER="dummy"), check=True)
    value = step_ms(out.stdout)
    if value is None:
        raise RuntimeError("the native run printed no stats: " + out.stdout + out.stderr)
    return value


def web(tools, port, frames, scene):
    tools.console.clear()
    tools.call("Page.navigate", url=f"http://127.0.0.1:{port}/index.html?bench={frames}&scene={scene}")
    deadline = time.time() + 300
    while time.time() < deadline:
        tools.evaluate("1")  # collects the console lines that arrived
        for line in tools.console:
            value = step_ms(line)
            if value is not None:
                return value
        time.sleep(0.5)
    raise RuntimeError("the web run printed no stats; console: " + "\n".join(tools.console[-20:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("native", help="the native dreamhop (a release build)")
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build", "web"), help="the web build's folder")
    parser.add_argument("--frames", type=int, default=1800)
    parser.add_argument("--scene", type=int, default=6)
    parser.add_argument("--runs", type=int, default=3)
    options = parser.parse_args()

    server = browser_test.serve(options.build)
    profile = tempfile.mkdtemp(prefix="dreamhop-chromium-")
    browser, ws_url = browser_test.start_browser(profile)
    try:
        tools = browser_test.DevTools(browser_test.WebSocket(ws_url))
        tools.call("Runtime.enable")
        tools.call("Page.enable")
        webs, natives = [], []
        for _ in range(options.runs):
            webs.append(web(tools, server.server_address[1], options.frames, options.scene))
            natives.append(native(options.native, options.frames, options.scene))
        w, n = statistics.median(webs), statistics.median(natives)
        print(f"frame step, scene {options.scene}, {options.frames} steps, median of {options.runs}: "
              f"web {w:.3f} ms, native {n:.3f} ms, web/native {w / n:.2f}")
    finally:
        browser.terminate()
        browser.wait(timeout=10)
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
