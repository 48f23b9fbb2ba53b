#!/usr/bin/env python3
"""The web build in a real browser: headless Chromium loads the page from a local server,
waits until the game draws its main menu, takes a screenshot, then taps the Play button
with a touch and waits for the game to leave the menu and write its save back to the
page's IndexedDB, and opens the page again to see the user folder kept; then it hides the
page during level 1-2 and waits for the pause; last, a browser
without WebGL must get the page's message about it. It fails when the menu never shows,
when the page reports a problem, when the picture is blank, when the tap does nothing, when
the saved files are lost, when hiding the page does not pause or when the page without
WebGL says nothing; it prints the time to
the first frame.

Skips (exit 77, said plainly) when there is no web build (scripts/web.sh --build-only) or
no chromium (scripts/web/install-chromium.sh).

The DevTools protocol is spoken over a small WebSocket client written here, so the test
needs only Python's standard library."""
import argparse
import base64
import functools
import http.server
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

SKIP = 77
MAIN_MENU = 1


class WebSocket:
    """Just enough of RFC 6455 for the DevTools protocol: text frames, client-masked."""

    def __init__(self, url):
        assert url.startswith("ws://")
        host_port, _, path = url[len("ws://"):].partition("/")
        host, _, port = host_port.partition(":")
        self.sock = socket.create_connection((host, int(port)), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET /{path} HTTP/1.1\r\nHost: {host_port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(1)
            if not chunk:
                raise RuntimeError("the browser closed the DevTools connection")
            head += chunk
        if b" 101 " not in head.split(b"\r\n", 1)[0]:
            raise RuntimeError("DevTools refused the WebSocket: " + head.decode(errors="replace"))

    def send(self, text):
        data = text.encode()
        header = bytes([0x81])
        n = len(data)
        if n < 126:
            header += bytes([0x80 | n])
        elif n < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack(">H", n)
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", n)
        mask = os.urandom(4)
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _exact(self, n):
        out = bytearray()
        while len(out) < n:
            chunk = self.sock.recv(n - len(out))
            if not chunk:
                raise RuntimeError("the browser closed the DevTools connection")
            out += chunk
        return bytes(out)

    def receive(self):
        message = b""
        while True:
            b0, b1 = self._exact(2)
            n = b1 & 0x7F
            if n == 126:
                n = struct.unpack(">H", self._exact(2))[0]
            elif n == 127:
                n = struct.unpack(">Q", self._exact(8))[0]
            payload = self._exact(n)
            opcode = b0 & 0x0F
            if opcode == 0x8:
                raise RuntimeError("the browser closed the DevTools connection")
            if opcode in (0x9, 0xA):  # ping, pong
                continue
            message += payload
            if b0 & 0x80:
                return message.decode()


class DevTools:
    def __init__(self, ws):
        self.ws = ws
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        ask = self.next_id
        self.ws.send(json.dumps({"id": ask, "method": method, "params": params}))
        while True:
            reply = json.loads(self.ws.receive())
            if reply.get("method") == "Runtime.consoleAPICalled":
                args = reply["params"].get("args", [])
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            elif reply.get("method") == "Runtime.exceptionThrown":
                details = reply["params"]["exceptionDetails"]
                frames = details.get("stackTrace", {}).get("callFrames", [])
                where = " < ".join(f["functionName"][:120] for f in frames[:12])
                self.console.append(f"exception: {details.get('exception', {}).get('description', details.get('text'))[:300]}"
                                    f" at {where}")
            if reply.get("id") == ask:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result.get("result", {}).get("value")


def png_pixels(data):
    """(width, height, rows of RGB(A) bytes) of an 8-bit RGB or RGBA PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if depth != 8 or color not in (2, 6):
                raise ValueError(f"unexpected PNG format (depth {depth}, colour type {color})")
            bpp = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows


def picture_problem(png):
    """Why the screenshot is not a real picture of the game, or None."""
    width, height, bpp, rows = png_pixels(png)
    colours = set()
    for y in range(0, height, 4):
        row = rows[y]
        for x in range(0, width, 4):
            colours.add(row[x * bpp:x * bpp + 3])
    if len(colours) < 32:
        return f"the screenshot has only {len(colours)} colours: blank or a flat panel"
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    Quiet.extensions_map = dict(Quiet.extensions_map, **{".wasm": "application/wasm"})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(profile, extra=()):
    chromium = shutil.which("chromium")
    port = free_port()
    args = [chromium, "--headless=new", f"--remote-debugging-port={port}", "--remote-debugging-address=127.0.0.1",
            f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check", "--mute-audio",
            "--window-size=1280,720", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
            "--ignore-gpu-blocklist", "--autoplay-policy=no-user-gesture-required", *extra, "about:blank"]
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    browser = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 60
    while time.time() < deadline:
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as r:
                pages = [t for t in json.load(r) if t.get("type") == "page"]
            if pages:
                return browser, pages[0]["webSocketDebuggerUrl"]
        except OSError:
            pass
        if browser.poll() is not None:
            raise RuntimeError("chromium exited at start")
        time.sleep(0.3)
    raise RuntimeError("chromium did not open its DevTools port")


def state(tools):
    return tools.evaluate("JSON.stringify(window.dreamhop || {})")


def wait_for(tools, test, what, seconds):
    deadline = time.time() + seconds
    last = {}
    while time.time() < deadline:
        last = json.loads(state(tools) or "{}")
        if last.get("problem"):
            raise AssertionError("the page reports: " + last["problem"])
        if test(last):
            return last
        time.sleep(0.25)
    raise AssertionError(f"{what} did not happen within {seconds} s; the page's state: {last}")


def tap(tools, x, y):
    for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
        tools.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        time.sleep(0.15)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the web build's folder (build/web)")
    parser.add_argument("--screenshot", required=True, help="where to write the screenshot (PNG)")
    parser.add_argument("--timeout", type=float, default=150, help="seconds for the menu to show")
    options = parser.parse_args()

    missing = [f for f in ("index.html", "dreamhop.js", "dreamhop.wasm", "dreamhop.data")
               if not os.path.isfile(os.path.join(options.build, f))]
    if missing:
        print(f"SKIPPED: no web build in {options.build} (missing {', '.join(missing)}); "
              "scripts/web.sh --build-only makes one")
        return SKIP
    if shutil.which("chromium") is None:
        print("SKIPPED: no chromium to run the web build in; scripts/web/install-chromium.sh installs it")
        return SKIP

    server = serve(options.build)
    profile = tempfile.mkdtemp(prefix="dreamhop-chromium-")
    browser = None
    try:
        browser, ws_url = start_browser(profile)
        tools = DevTools(WebSocket(ws_url))
        tools.call("Runtime.enable")
        tools.call("Page.enable")
        tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
        tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        started = time.time()
        tools.call("Page.navigate", url=url)
        menu = wait_for(tools, lambda s: s.get("scene") == MAIN_MENU and s.get("frames", 0) >= 30,
                        "the main menu", options.timeout)
        print(f"main menu reached in {time.time() - started:.1f} s; first frame at "
              f"{menu.get('firstFrameMs', 0):.0f} ms of the page's clock")

        shot = base64.b64decode(tools.call("Page.captureScreenshot", format="png")["data"])
        with open(options.screenshot, "wb") as f:
            f.write(shot)
        problem = picture_problem(shot)
        if problem:
            raise AssertionError(problem + f" ({options.screenshot})")
        print(f"screenshot: {options.screenshot}")

        # A touch on the Play button, which covers the middle of the menu's screen, leaves
        # the menu: touches reach the game through the browser's touch events. The game
        # saves on the way, and each save is written back to the page's IndexedDB.
        written = menu.get("persisted", 0)
        tap(tools, 640, 390)
        after = wait_for(tools, lambda s: s.get("scene") not in (None, MAIN_MENU), "leaving the menu by a tap", 30)
        print(f"the tap on Play led to scene {after['scene']}")
        after = wait_for(tools, lambda s: s.get("persisted", 0) > written, "a save written back to IndexedDB", 20)

        # What was written back is there when the page is opened again.
        folder = "/libsdl/Dreamhop/dreamhop"
        store = tools.evaluate(f"new TextDecoder().decode(Module.FS.readFile('{folder}/progress.store'))")
        if not store or "crc32" not in store:
            raise AssertionError(f"no progress store in the browser's user folder: {store!r}")
        tools.evaluate(f"Module.FS.writeFile('{folder}/reload-check', 'kept'); Module.dreamhopPersist(); 1")
        wait_for(tools, lambda s: s.get("persisted", 0) > after["persisted"], "the check file written back", 20)
        tools.evaluate("window.dreamhop.beforeReload = true")
        tools.call("Page.reload")
        wait_for(tools, lambda s: not s.get("beforeReload") and s.get("frames", 0) >= 1,
                 "the first frame after a reload", options.timeout)
        kept = tools.evaluate(f"new TextDecoder().decode(Module.FS.readFile('{folder}/reload-check'))")
        reread = tools.evaluate(f"new TextDecoder().decode(Module.FS.readFile('{folder}/progress.store'))")
        if kept != "kept" or reread != store:
            raise AssertionError(f"the user folder did not survive a reload (check file {kept!r}; store "
                                 f"{'the same' if reread == store else 'changed: ' + repr(reread)[:200]})")
        print("the progress store and the user folder survived a reload")

        # Hiding the page in a level (another tab, the phone's home screen) pauses the game.
        tools.evaluate("window.dreamhop.beforeLevel = true")
        tools.call("Page.navigate", url=url + "?scene=6")
        wait_for(tools, lambda s: not s.get("beforeLevel") and s.get("scene") == 6 and s.get("frames", 0) >= 30,
                 "level 1-2 running", options.timeout)
        if json.loads(state(tools))["paused"]:
            raise AssertionError("level 1-2 is paused before the page was hidden")
        for hidden in ("true", "false"):
            tools.evaluate(f"""Object.defineProperty(document, 'hidden', {{value: {hidden}, configurable: true}});
                Object.defineProperty(document, 'visibilityState',
                                      {{value: {hidden} ? 'hidden' : 'visible', configurable: true}});
                document.dispatchEvent(new Event('visibilitychange')); 1""")
            time.sleep(0.3)
        wait_for(tools, lambda s: s.get("paused"), "the pause after the page was hidden", 10)
        print("hiding the page paused the level")
        browser.terminate()
        browser.wait(timeout=10)

        # A browser without WebGL gets a plain message instead of a dead page.
        browser, ws_url = start_browser(profile + "-nogl", ["--disable-3d-apis"])
        tools = DevTools(WebSocket(ws_url))
        tools.call("Runtime.enable")
        tools.call("Page.navigate", url=url)
        told = None
        deadline = time.time() + 30
        while time.time() < deadline and told is None:
            told = json.loads(state(tools) or "{}").get("problem")
            time.sleep(0.25)
        if not told or "WebGL" not in told:
            raise AssertionError(f"without WebGL the page says {told!r}")
        print(f"without WebGL: {told[:60]}...")
        print("1 passed, 0 failed")
        return 0
    except (AssertionError, RuntimeError, OSError, ValueError) as e:
        print(f"FAILED: {e}")
        if browser is not None:
            print("console:\n  " + "\n  ".join(tools.console[-40:]) if 'tools' in locals() else "")
        return 1
    finally:
        if browser is not None:
            browser.terminate()
            try:
                browser.wait(timeout=10)
            except subprocess.TimeoutExpired:
                browser.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(profile + "-nogl", ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
