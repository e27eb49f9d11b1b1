"""Tear-off calendar pages, one per month and day ("CalendarImage/{month}_{day}"): a big day
numeral drawn as strokes, the header and numeral in the rest-day red on rest days, and a small
motif on festival days. Weekday, month and festival names are the widgets' text."""

import datetime
import json
import math
import os

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P

W, H = 240, 300

# The numeral strokes, in a 60×100 cell.
DIGITS = {
    "0": "M30 8 C10 8 6 30 6 50 C6 70 10 92 30 92 C50 92 54 70 54 50 C54 30 50 8 30 8 Z",
    "1": "M16 24 L34 8 V92",
    "2": "M8 28 C8 14 18 8 30 8 C44 8 52 18 52 30 C52 46 36 58 8 92 H54",
    "3": "M10 18 C16 10 22 8 30 8 C44 8 52 16 52 28 C52 40 42 48 28 48 C44 48 54 58 54 70 "
         "C54 84 44 92 30 92 C20 92 12 88 8 80",
    "4": "M40 92 V8 L6 66 H56",
    "5": "M50 8 H14 L10 46 C16 42 22 40 30 40 C44 40 54 50 54 66 C54 82 44 92 30 92 C20 92 12 88 8 82",
    "6": "M48 14 C42 10 36 8 30 8 C14 8 6 26 6 52 C6 76 14 92 30 92 C44 92 54 82 54 66 C54 52 44 42 30 42 "
         "C18 42 8 50 6 60",
    "7": "M6 8 H54 L24 92",
    "8": "M30 48 C16 48 10 40 10 28 C10 16 18 8 30 8 C42 8 50 16 50 28 C50 40 44 48 30 48 C14 48 6 58 6 70 "
         "C6 84 16 92 30 92 C44 92 54 84 54 70 C54 58 46 48 30 48 Z",
    "9": "M12 86 C18 90 24 92 30 92 C46 92 54 74 54 48 C54 24 46 8 30 8 C16 8 6 18 6 34 C6 48 16 58 30 58 "
         "C42 58 52 50 54 40",
}

def read_calendar():
    """Festivals, holidays, worked weekends and the first day, from the file the game builds its
    calendar from, so the pages and the calendar never disagree."""
    path_ = os.path.join(os.path.dirname(kit.CONTENT), "src", "core", "Calendar.json")
    with open(path_, encoding="utf-8") as f:
        calendar = json.load(f)
    festivals = {f["date"]: f["name"] for f in calendar["festivals"]}
    holidays = [(datetime.date.fromisoformat(h["first"]), h["days"]) for h in calendar["holidays"]]
    worked = {datetime.date.fromisoformat(d) for d in calendar["workedWeekends"]}
    return festivals, holidays, worked, datetime.date.fromisoformat(calendar["firstDay"])


FESTIVALS, HOLIDAYS, WORKED_WEEKENDS, GAME_START = read_calendar()


def game_date(month, day):
    """The date of that month and day within the game's year (a year from its first day)."""
    for year in (GAME_START.year, GAME_START.year + 1):
        try:
            d = datetime.date(year, month, day)
        except ValueError:
            continue
        if GAME_START <= d < GAME_START.replace(year=GAME_START.year + 1):
            return d
    return None  # 29 February: not in the game's year


def is_rest_day(d):
    if d is None:
        return False
    for first, days in HOLIDAYS:
        if first <= d < first + datetime.timedelta(days=days):
            return True
    if d in WORKED_WEEKENDS:
        return False
    return d.weekday() >= 5


# ---- festival motifs, drawn in a 48×48 cell ----------------------------------------------------------

def m_leaf():
    return [path("M8 40 C8 18 22 8 42 6 C42 28 30 40 8 40 Z", fill=P.ORANGE), path("M8 40 L30 18", stroke=P.WOOD_DARK, width=2.5)]


def m_snow():
    items = [line(24, 6, 24, 42, P.BLUE, 3), line(8, 15, 40, 33, P.BLUE, 3), line(8, 33, 40, 15, P.BLUE, 3)]
    return items + [circle(24, 24, 4, fill=P.BLUE_LIGHT)]


def m_sprout():
    return [path("M24 42 V22", stroke=P.GREEN_DARK, width=3),
            path("M24 24 C24 12 32 6 42 8 C42 18 34 24 24 24 Z", fill=P.GREEN),
            path("M24 28 C22 18 14 14 6 16 C8 26 16 30 24 28 Z", fill=P.GREEN_LIGHT)]


def m_sun():
    return [circle(24, 24, 10, fill=P.ORANGE)] + [
        line(24 + 14 * c, 24 + 14 * s, 24 + 20 * c, 24 + 20 * s, P.ORANGE, 3)
        for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]


def m_drop():
    return [path("M24 6 C30 18 38 24 38 31 C38 39 32 44 24 44 C16 44 10 39 10 31 C10 24 18 18 24 6 Z", fill=P.BLUE_LIGHT)]


def m_bolt():
    return [path("M28 4 L12 28 H22 L18 44 L36 18 H26 Z", fill=P.ORANGE)]


def m_moon():
    return [circle(24, 24, 17, fill=P.ORANGE_LIGHT), circle(18, 18, 3, fill=P.ORANGE, opacity=0.4),
            circle(30, 30, 4, fill=P.ORANGE, opacity=0.4)]


def m_lantern():
    return [line(24, 2, 24, 8, P.INK, 2.5), rect(17, 7, 14, 4, 2, fill=P.ORANGE), ellipse(24, 24, 15, 14, fill=P.RED),
            rect(17, 37, 14, 4, 2, fill=P.ORANGE), line(24, 41, 24, 47, P.ORANGE, 2.5)]


def m_stars_heart():
    return [path(kit.heart(24, 28, 12), fill=P.RED_LIGHT), poly(kit.star_points(10, 10, 7, 3), fill=P.ORANGE),
            poly(kit.star_points(39, 9, 6, 2.5), fill=P.ORANGE)]


def m_floating_lantern():
    return [path("M6 36 Q24 46 42 36 Z", fill=P.BLUE_LIGHT), path("M12 34 L16 14 H32 L36 34 Z", fill=P.ORANGE_LIGHT),
            ellipse(24, 26, 5, 7, fill=P.ORANGE)]


def m_book():
    return [path("M6 12 C14 8 20 10 24 14 C28 10 34 8 42 12 V40 C34 36 28 38 24 42 C20 38 14 36 6 40 Z", fill=P.BLUE),
            line(24, 14, 24, 42, P.BLUE_DARK, 2.5)]


def m_fireworks():
    items = []
    for cx, cy, r, c in ((18, 18, 12, P.RED), (34, 30, 10, P.ORANGE)):
        for k in range(8):
            a = k * math.pi / 4
            items.append(line(cx + r * 0.35 * math.cos(a), cy + r * 0.35 * math.sin(a), cx + r * math.cos(a),
                              cy + r * math.sin(a), c, 2.5))
    return items


def m_mountain():
    return [poly([(2, 42), (18, 14), (30, 30), (36, 22), (46, 42)], fill=P.GREEN_DARK), circle(36, 10, 5, fill=P.ORANGE)]


def m_pine():
    return [poly([(24, 6), (40, 38), (8, 38)], fill=P.GREEN_DARK), rect(21, 38, 6, 8, 2, fill=P.WOOD_DARK),
            poly(kit.star_points(24, 6, 6, 2.5), fill=P.ORANGE), circle(18, 28, 2.5, fill=P.RED), circle(30, 32, 2.5, fill=P.ORANGE)]


def m_bowl():
    return [ellipse(24, 22, 18, 5, fill=P.WOOD), path("M6 22 H42 C42 34 34 42 24 42 C14 42 6 34 6 22 Z", fill=P.BLUE),
            circle(18, 20, 2.5, fill=P.RED), circle(28, 21, 2.5, fill=P.ORANGE)]


def m_tangyuan():
    return [path("M6 22 H42 C42 34 34 42 24 42 C14 42 6 34 6 22 Z", fill=P.RED_LIGHT),
            circle(17, 19, 6, fill=P.SURFACE), circle(29, 18, 6, fill=P.SURFACE), circle(23, 13, 5, fill=P.SURFACE)]


def m_dumpling():
    return [path("M6 32 C6 18 42 18 42 32 C42 38 6 38 6 32 Z", fill=P.SURFACE, stroke=P.INK_LIGHT, width=2.5),
            path("M12 26 Q16 20 18 26 Q22 20 24 26 Q28 20 30 26 Q34 20 36 26", stroke=P.INK_LIGHT, width=2)]


def m_window_flower():
    return [rect(6, 6, 36, 36, 4, fill=P.RED)] + [circle(24 + dx, 24 + dy, 5, fill=P.SURFACE)
                                                  for dx, dy in ((0, -8), (8, 0), (0, 8), (-8, 0))] + [circle(24, 24, 4, fill=P.RED_LIGHT)]


def m_flower():
    return [path("M24 44 V26", stroke=P.GREEN_DARK, width=3)] + [circle(24 + dx, 18 + dy, 6, fill=P.RED_LIGHT)
                                                                   for dx, dy in ((0, -7), (7, -1), (4, 7), (-4, 7), (-7, -1))] + [
        circle(24, 18, 4, fill=P.ORANGE)]


def m_scissors():
    return [circle(14, 36, 6, stroke=P.INK, width=3), circle(34, 36, 6, stroke=P.INK, width=3),
            line(18, 31, 34, 6, P.INK_SOFT, 3.5), line(30, 31, 14, 6, P.INK_SOFT, 3.5)]


def m_hammer():
    return [kit.rotate(-35, 24, 24, [rect(21, 14, 6, 32, 3, fill=P.WOOD), rect(10, 6, 28, 12, 4, fill=P.INK_SOFT)])]


def m_star():
    return [poly(kit.star_points(24, 25, 19, 8), fill=P.RED)]


def m_rosette():
    return [path("M16 28 L10 46 L18 42 L22 48 L24 30 Z M32 28 L38 46 L30 42 L26 48 L24 30 Z", fill=P.RED),
            circle(24, 20, 14, fill=P.ORANGE), circle(24, 20, 8, fill=P.ORANGE_LIGHT)]


def m_youth():
    return [circle(24, 24, 18, fill=P.GREEN_LIGHT), poly(kit.star_points(24, 24, 12, 5), fill=P.GREEN_DARK)]


def m_balloon():
    return [path("M24 32 C20 38 28 42 24 46", stroke=P.INK_LIGHT, width=2), ellipse(24, 18, 12, 15, fill=P.BLUE),
            ellipse(20, 13, 2.5, 4, fill=P.SURFACE, opacity=0.6)]


def m_zongzi():
    return [poly([(24, 6), (42, 40), (6, 40)], fill=P.GREEN), line(12, 30, 36, 30, P.ORANGE_LIGHT, 3),
            line(24, 6, 24, 40, P.GREEN_DARK, 2)]


SOLAR_TERM_MOTIFS = {
    "autumn": m_leaf, "winter": m_snow, "spring": m_sprout, "summer": m_sun,
}
TERM_SEASON = {
    "立秋": "autumn", "处暑": "autumn", "白露": "autumn", "秋分": "autumn", "寒露": "autumn", "霜降": "autumn",
    "立冬": "winter", "小雪": "winter", "大雪": "winter", "冬至": "winter", "小寒": "winter", "大寒": "winter",
    "立春": "spring", "春分": "spring", "清明": "spring", "谷雨": "spring",
    "立夏": "summer", "小满": "summer", "芒种": "summer", "夏至": "summer", "小暑": "summer", "大暑": "summer",
}
FESTIVAL_MOTIFS = {
    "雨水": m_drop, "惊蛰": m_bolt, "七夕": m_stars_heart, "中元节": m_floating_lantern, "教师节": m_book,
    "中秋节": m_moon, "国庆节": m_fireworks, "重阳节": m_mountain, "圣诞节": m_pine, "元旦": m_fireworks,
    "腊八节": m_bowl, "小年": m_window_flower, "除夕": m_dumpling, "春节": m_lantern, "元宵节": m_tangyuan,
    "妇女节": m_flower, "龙抬头": m_scissors, "劳动节": m_hammer, "青年节": m_youth, "儿童节": m_balloon,
    "端午节": m_zongzi, "建党节": m_rosette, "建军节": m_star,
}


def motif(festival):
    if festival in FESTIVAL_MOTIFS:
        return FESTIVAL_MOTIFS[festival]()
    return SOLAR_TERM_MOTIFS[TERM_SEASON[festival]]()


def numeral(day, colour):
    text = str(day)
    scale = 1.05
    cell, gap = 60 * scale, 10
    total = len(text) * cell + (len(text) - 1) * gap
    x0 = (W - total) / 2
    items = []
    for i, ch in enumerate(text):
        items.append(kit.translate(x0 + i * (cell + gap), 136, [path(DIGITS[ch], stroke=colour, width=11)], scale))
    return items


def page(month, day):
    d = game_date(month, day)
    rest = is_rest_day(d)
    festival = FESTIVALS.get(f"{month:02d}-{day:02d}")
    head = P.RED if rest else P.BLUE
    svg = kit.Svg(W, H)
    svg.add(rect(16, 30, 214, 262, 22, fill=P.BORDER),  # the pages below
            rect(10, 24, 214, 262, 22, fill=P.SURFACE),
            rect(10, 24, 214, 70, 22, fill=head), rect(10, 70, 214, 24, fill=head),
            *[circle(x, 100, 2.5, fill=P.BORDER) for x in range(24, 220, 14)],
            rect(58, 8, 14, 36, 7, fill=P.INK_SOFT), rect(162, 8, 14, 36, 7, fill=P.INK_SOFT),
            circle(65, 48, 7, fill=P.SURFACE, opacity=0.5), circle(169, 48, 7, fill=P.SURFACE, opacity=0.5))
    svg.add(numeral(day, P.RED if rest else P.INK))
    if festival:
        svg.add(circle(117, 62, 25, fill=P.ORANGE_PALE), kit.translate(97, 42, motif(festival), 0.84))
    return svg


def build():
    written = []
    for month in range(1, 13):
        days = 29 if month == 2 else (30 if month in (4, 6, 9, 11) else 31)
        for day in range(1, days + 1):
            written.append(kit.write("CalendarImage", f"{month}_{day}", page(month, day)))
    return written
