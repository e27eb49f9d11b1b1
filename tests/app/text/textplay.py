"""What the text front ends' tests share: a fresh profile, the game's command line, and the
first day's shape as the shipped content plays it (cards with two timed choices, results
with change rows, the day summary)."""

import re
import tempfile

# A change row as the result and the day summary show it: name, old → new.
CHANGE_ROW = re.compile(r"(体力|精力|健康|金钱)\s+\d+ → \d+")
DAY_SUMMARY = "第 1 天结束"
# Words of the menu and the start of a run, as a player would type or look for them.
NEW_GAME, SKIP_INTRO, START_WORK = "开始新游戏", "跳过", "开工"


def game_command(exe, content, mode):
    profile = tempfile.mkdtemp(prefix="rd-text-")
    return [exe, mode, "--seed", "7", "--content", content, "--profile", profile]
