#!/usr/bin/env python3
"""Plays the first day in --tty through a pseudo-terminal at 80x24 and 120x40, reading the
drawn cells through a terminal emulator (Debian's python3-pyte): the card with its two
numbered choices, a result with a change row, the day summary; a wide character always keeps
its two cells, the card's frame stays straight, no wrapped line opens with closing
punctuation, s opens the save slots through the heads-up menu and every slot's button has its
number, and q asks before it leaves a run.

Usage: tty_play_test.py GAME_EXE CONTENT_DIR"""

import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time

import pyte

sys.path.insert(0, os.path.dirname(__file__))
import textplay  # noqa: E402

SAVE_HERE = "保存到此"
NO_LINE_START = "，。、；：？！）」』】》〉〕｝］”’…"


class Screen(pyte.Screen):
    """pyte's screen with the scrolls of a region (CSI S, CSI T) that ncurses uses and pyte
    lacks."""

    def _scroll(self, n, at_top):
        margins = self.margins or pyte.screens.Margins(0, self.lines - 1)
        y, x = self.cursor.y, self.cursor.x
        self.cursor.y = margins.top if at_top else margins.bottom
        for _ in range(n or 1):
            (self.reverse_index if at_top else self.index)()
        self.cursor.y, self.cursor.x = y, x

    def scroll_up(self, n=1, **_):
        self._scroll(n, at_top=False)

    def scroll_down(self, n=1, **_):
        self._scroll(n, at_top=True)


class Stream(pyte.ByteStream):
    csi = dict(pyte.ByteStream.csi, S="scroll_up", T="scroll_down")
    events = pyte.ByteStream.events | {"scroll_up", "scroll_down"}


class Tty:
    def __init__(self, exe, content, cols, rows):
        self.cols, self.rows = cols, rows
        self.screen = Screen(cols, rows)
        self.stream = Stream(self.screen)
        cmd = textplay.game_command(exe, content, "--tty")
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
            os.environ.update({"TERM": "xterm-256color", "LANG": "C.UTF-8"})
            os.execv(cmd[0], cmd)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))

    def pump(self, first, quiet):
        """Reads what the game draws: waits up to `first` seconds for it to start, then until
        it has been quiet for `quiet` seconds."""
        wait = first
        while select.select([self.fd], [], [], wait)[0]:
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return
            if not data:
                return
            self.stream.feed(data)
            wait = quiet

    def settled(self, timeout=60):
        """The screen once the game has drawn it."""
        self.pump(timeout, 0.15)
        return "\n".join(self.screen.display)

    def press(self, key):
        os.write(self.fd, key.encode())
        return self.settled()

    def key_for(self, label):
        m = re.search(r"\[(\d)\] " + re.escape(label), "\n".join(self.screen.display))
        assert m, "no [N] %s on screen:\n%s" % (label, "\n".join(self.screen.display))
        return m.group(1)

    def check_cells(self):
        """Wide characters whole, the frame straight, no line opening with closing punctuation."""
        import wcwidth
        text = "\n".join(self.screen.display)
        for y in range(self.rows):
            row = self.screen.buffer[y]
            for x in range(self.cols):
                ch = row[x].data
                if ch and wcwidth.wcwidth(ch) == 2:
                    assert x + 1 < self.cols and row[x + 1].data == "", \
                        "a wide character is split at %d,%d:\n%s" % (x, y, text)
            line = self.screen.display[y]
            if row[1].data == "│":
                assert row[self.cols - 2].data == "│", "the frame is bent on row %d:\n%s" % (y, text)
                inner = line[3:].lstrip()
                assert not inner or inner[0] not in NO_LINE_START, "row %d opens with %r:\n%s" % (y, inner[0], text)
        assert "\ufffd" not in text, text

    def finish(self):
        _, status = os.waitpid(self.pid, 0)
        return os.waitstatus_to_exitcode(status)


def save_in_the_second_slot(tty):
    """s opens the save slots; every slot's button has its number and names its slot, and the
    second one's saves there."""
    shown = tty.press("s")
    slots = re.findall(r"\[(\d)\] (\S+)  " + SAVE_HERE, shown)
    assert len(set(slots)) == 3, "the three slots' buttons want a number and a name each:\n" + shown
    key = slots[1][0]
    shown = tty.press(key)
    assert "[%s] 已保存" % key in shown and len(re.findall(SAVE_HERE, shown)) == 2, shown


def play_first_day(exe, content, cols, rows):
    tty = Tty(exe, content, cols, rows)
    tty.settled()
    tty.press(tty.key_for(textplay.NEW_GAME))
    tty.press(tty.key_for(textplay.SKIP_INTRO))
    tty.press(tty.key_for(textplay.START_WORK))
    save_in_the_second_slot(tty)
    screen = tty.press("\x1b")
    textplay.play_to_day_summary(
        screen, tty.press, lambda shown: bool(re.search(r"\[1\] .*⏰", shown) and re.search(r"\[2\] .*⏰", shown)),
        tty.check_cells)
    # q during a run asks first; any other key stays.
    assert "按 y 退出" in tty.press("q")
    assert textplay.DAY_SUMMARY in tty.press("n")
    tty.press("q")
    os.write(tty.fd, b"y")
    tty.pump(5, 0.5)
    code = tty.finish()
    assert code == 0, "the game left with %s" % code
    print("played the first day at %dx%d" % (cols, rows))


def main():
    exe, content = sys.argv[1:3]
    for cols, rows in ((80, 24), (120, 40)):
        play_first_day(exe, content, cols, rows)


if __name__ == "__main__":
    main()
