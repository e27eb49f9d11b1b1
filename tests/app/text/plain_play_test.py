#!/usr/bin/env python3
"""Plays the first day in --plain through pipes, as a shell script or a screen reader would:
each screen once, numbered actions, a number or a button's words typed back; no escape
sequence ever reaches the output.

Usage: plain_play_test.py GAME_EXE CONTENT_DIR"""

import os
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import textplay  # noqa: E402

PROMPT = "\n> "


class Plain:
    def __init__(self, exe, content):
        self.proc = subprocess.Popen(textplay.game_command(exe, content, "--plain"), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.everything = ""

    def screen(self, timeout=60):
        """The output up to the next prompt: the new screen and its actions."""
        out = b""
        end = time.monotonic() + timeout
        while not out.endswith(PROMPT.encode()):
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                raise AssertionError("no prompt within %ss; got: %r" % (timeout, out.decode(errors="replace")))
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                raise AssertionError("the game ended early: %r" % out.decode(errors="replace"))
            out += chunk
        text = out.decode("utf-8")
        self.everything += text
        return text

    def type(self, line):
        self.proc.stdin.write((line + "\n").encode())
        self.proc.stdin.flush()
        return self.screen()


def actions(screen):
    return [l.split(". ", 1)[1] for l in screen.splitlines() if l[:1].isdigit() and ". " in l]


def main():
    exe, content = sys.argv[1:3]
    game = Plain(exe, content)
    menu = game.screen()
    assert textplay.NEW_GAME in actions(menu), menu
    # Words pick an action as well as numbers do; a word that names none says so.
    nothing = game.type("没有这个按钮")
    assert "没有“没有这个按钮”这一项" in nothing, nothing
    game.type(textplay.NEW_GAME)
    game.type(textplay.SKIP_INTRO)
    screen = game.type(textplay.START_WORK)
    textplay.play_to_day_summary(screen, game.type, lambda shown: len(actions(shown)) >= 2 and all(
        "⏰" in a for a in actions(shown)[:2]))
    # Reading the screen again prints it whole.
    again = game.type("r")
    assert textplay.DAY_SUMMARY in again, again
    game.proc.stdin.write(b"q\n")
    game.proc.stdin.close()
    assert game.proc.wait(60) == 0, game.proc.stderr.read().decode(errors="replace")
    assert "\x1b" not in game.everything, "an escape sequence reached the plain output"
    print("played the first day in plain lines")


if __name__ == "__main__":
    main()
