#!/usr/bin/env python3
"""Taps named buttons in the game's window on the X display, one after the other.

Where a button is comes from the game itself: the same scene, seed and window size played
through the driver (--drive), which reads each button before tapping it there too. The window
opens centred on the screen at 9:16 and 90 % of its height (the game's own first size), so the
driver's pixel is the window's. Taps go through XTest, as a player's mouse would.

Usage: bench/tap_window.py GAME SCREEN_WIDTH SCREEN_HEIGHT BUTTON...   (DISPLAY set)
"""

import ctypes
import json
import subprocess
import sys
import tempfile
import time


def window_size(screen_h):
    h = min(1280, int(screen_h * 0.9))
    return h * 720 // 1280, h


def positions(game, w, h, buttons):
    with tempfile.TemporaryDirectory() as profile:
        driver = subprocess.Popen([game, "--drive", "--seed", "1", "--profile", profile], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

        def ask(**command):
            driver.stdin.write(json.dumps(command) + "\n")
            driver.stdin.flush()
            return json.loads(driver.stdout.readline())

        ask(cmd="resize", width=w, height=h)
        found = []
        for name in buttons:
            ask(cmd="seconds", s=1)
            rect = ask(cmd="read", name=name).get("rect")
            if not rect:
                sys.exit(f"tap_window: the driver shows no {name}")
            found.append((rect[0] + rect[2] // 2, rect[1] + rect[3] // 2))
            ask(cmd="tap", name=name)
        ask(cmd="quit")
        driver.wait()
        return found


def main():
    if len(sys.argv) < 5 or sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(sys.argv) > 1 else 2
    game, screen_w, screen_h, buttons = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
    w, h = window_size(screen_h)
    left, top = (screen_w - w) // 2, (screen_h - h) // 2
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    if not display.value:
        sys.exit("tap_window: no X display")
    for x, y in positions(game, w, h, buttons):
        time.sleep(1)  # the screen before has faded in
        xtest.XTestFakeMotionEvent(display, -1, left + x, top + y, 0)
        xtest.XTestFakeButtonEvent(display, 1, True, 0)
        xtest.XTestFakeButtonEvent(display, 1, False, 0)
        x11.XFlush(display)
    return 0


if __name__ == "__main__":
    sys.exit(main())
