"""What the text front ends' tests share: a fresh profile, the game's command line, and the
first day's shape as the shipped content plays it (cards with two timed choices, results
with change rows, the day summary)."""

import atexit
import re
import shutil
import tempfile

# A change row as the result and the day summary show it: name, old → new.
CHANGE_ROW = re.compile(r"(体力|精力|健康|金钱)\s+\d+ → \d+")
DAY_SUMMARY = "第 1 天结束"
# Words of the menu and the start of a run, as a player would type or look for them.
NEW_GAME, SKIP_INTRO, START_WORK = "开始新游戏", "跳过", "开工"


def game_command(exe, content, mode):
    profile = tempfile.mkdtemp(prefix="rd-text-")
    atexit.register(shutil.rmtree, profile, ignore_errors=True)
    return [exe, mode, "--seed", "7", "--content", content, "--profile", profile]


def play_to_day_summary(screen, answer, is_card, check=lambda: None):
    """Answers "1" from `screen` on until the day summary shows; asserts that a card (as
    `is_card` tells it) and a change row came on the way. Returns the summary's screen."""
    saw_card = saw_change = False
    for _ in range(300):
        check()
        saw_card = saw_card or is_card(screen)
        saw_change = saw_change or bool(CHANGE_ROW.search(screen))
        if DAY_SUMMARY in screen:
            break
        screen = answer("1")
    else:
        raise AssertionError("no day summary after 300 answers; last screen:\n" + screen)
    assert saw_card, "no card with two timed choices came"
    assert saw_change, "no result with a change row (体力  50 → 48) came"
    return screen
