"""Achievement and ending pictures ("AchiveIamge/"): one medal shape and colour per family of
endings, one motif per ending inside it. Pictures are named by the ending id they show."""

import math

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P
import scenery as S

SIZE = 256
CX, CY = 128, 146


# ---- the medal shapes ------------------------------------------------------------------------------

def ribbon(left, right):
    return [poly([(84, 0), (112, 0), (128, 70), (106, 84)], fill=left), poly([(172, 0), (144, 0), (128, 70), (150, 84)], fill=right)]


def round_medal(rim, face, ribbons=(P.BLUE, P.BLUE_DARK)):
    return ribbon(*ribbons) + [circle(CX, CY, 94, fill=rim), circle(CX, CY, 80, fill=face),
                               path("M62 112 A74 74 0 0 1 150 74", stroke=P.SURFACE, width=6, opacity=0.5)]


def shield(rim, face):
    outer = "M128 40 L214 70 V140 C214 196 176 230 128 248 C80 230 42 196 42 140 V70 Z"
    inner = "M128 56 L200 81 V140 C200 188 168 216 128 232 C88 216 56 188 56 140 V81 Z"
    return [path(outer, fill=rim), path(inner, fill=face)]


def card(rim, face, corner=P.RED):
    return [kit.rotate(-4, CX, CY, [rect(42, 44, 172, 204, 26, fill=rim), rect(54, 56, 148, 180, 18, fill=face),
                                    poly([(54, 100), (54, 76), (74, 56), (98, 56)], fill=corner)])]


def hexagon(rim, face):
    def hexa(r):
        return [(CX + r * math.cos(math.radians(a)), CY + r * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    return ribbon(P.BLUE_LIGHT, P.BLUE) + [poly(hexa(100), fill=rim), poly(hexa(86), fill=face)]


def heart_medal(rim, face):
    return ribbon(P.RED_LIGHT, P.RED) + [path(kit.heart(CX, CY + 4, 92), fill=rim), path(kit.heart(CX, CY + 4, 78), fill=face)]


def rosette(rim, face):
    return ribbon(P.GREEN, P.GREEN_DARK) + [poly(kit.star_points(CX, CY, 100, 88, 18), fill=rim), circle(CX, CY, 78, fill=face)]


def coin_medal(rim, face):
    return [circle(CX, CY, 96, fill=rim), circle(CX, CY, 84, fill=face)] + [
        circle(CX + 90 * math.cos(math.radians(a)), CY + 90 * math.sin(math.radians(a)), 3, fill=face)
        for a in range(0, 360, 20)]


def background():
    return [rect(0, 0, SIZE, SIZE, 40, fill=P.PAPER)]


def draw(shape, motif):
    svg = kit.Svg(SIZE, SIZE)
    svg.add(background(), shape, motif)
    return svg


# ---- motifs, centred on (CX, CY) ---------------------------------------------------------------------

def cracked_heart():
    return [path(kit.heart(CX, CY, 46), fill=P.HEALTH), path("M128 108 L118 132 L136 148 L122 172", stroke=P.SURFACE, width=6)]


def empty_wallet():
    return [rect(74, 110, 108, 76, 14, fill=P.WOOD_DARK), rect(74, 110, 108, 22, 10, fill=P.WOOD),
            rect(150, 136, 40, 28, 10, fill=P.WOOD), circle(164, 150, 5, fill=P.ORANGE_PALE),
            path("M96 98 C92 86 104 80 100 68 M118 96 C114 84 126 78 122 66", stroke=P.INK_LIGHT, width=4, opacity=0.7)]


def empty_bowl():
    return [ellipse(CX, 140, 56, 12, fill=P.INK_SOFT),
            path("M70 140 H186 C184 176 160 196 128 196 C96 196 72 176 70 140 Z", fill=P.SURFACE),
            line(88, 110, 168, 160, P.WOOD_DARK, 6), line(168, 110, 88, 160, P.WOOD_DARK, 6)]


def flat_battery():
    return [rect(72, 112, 104, 60, 12, stroke=P.INK, width=8), rect(180, 128, 12, 28, 4, fill=P.INK),
            rect(84, 124, 20, 36, 4, fill=P.RED)]


def box_with(mark):
    return [rect(82, 132, 92, 62, 6, fill=P.WOOD), rect(82, 132, 92, 16, 4, fill=P.WOOD_DARK),
            path("M112 132 C102 104 110 92 120 86 C124 100 122 116 128 132 Z", fill=P.GREEN),
            path("M130 132 C136 110 150 104 160 104 C156 118 146 128 134 132 Z", fill=P.GREEN_DARK),
            mark]


def time_mark(kind, count):
    """A small token of how long the run lasted, above the box: days as dots, weeks as bars,
    months as moons, a half or a whole year as a dial."""
    y = 84
    if kind == "day":
        return [circle(CX + 44, y, 10, fill=P.ORANGE)]
    if kind == "week":
        return [rect(CX + 30 + i * 12, y - 14, 7, 28, 3, fill=P.INK_SOFT) for i in range(count)]
    if kind == "month":
        return [kit.translate(CX + 20 + i * 24, y - 12, [circle(10, 12, 11, fill=P.ORANGE), circle(16, 8, 10, fill=P.RED_PALE)])
                for i in range(count)]
    dial = [circle(CX + 50, y, 16, fill=P.SURFACE, stroke=P.INK_SOFT, width=4)]
    if kind == "half":
        dial.append(path(f"M{CX + 50} {y - 12} A12 12 0 0 1 {CX + 50} {y + 12} Z", fill=P.BLUE))
    else:
        dial.append(circle(CX + 50, y, 12, fill=P.BLUE))
        if count > 1:
            dial.append(poly(kit.star_points(CX + 74, y - 16, 9, 4), fill=P.ORANGE))
    return dial


def growth(stage):
    """The plant by the door grows with the days the player lasted before quitting (stage 0 to 12)."""
    trees = 1 + (stage >= 10) + (stage >= 12)
    items = [rect(66, 88, 50, 104, 6, fill=P.WOOD_DARK), poly([(66, 88), (96, 98), (96, 202), (66, 192)], fill=P.WOOD),
             circle(88, 146, 3.5, fill=P.ORANGE), rect(60, 190, 136, 8, 4, fill=P.GREEN_DARK)]
    for t in range(trees):
        x = 150 + t * 24 - (trees - 1) * 12
        h = 20 + min(stage, 10) * 7
        if stage < 3:
            items += [line(x, 190, x, 190 - h, P.GREEN_DARK, 5)]
            for leaf in range(stage + 1):
                side = -1 if leaf % 2 else 1
                ly = 190 - h + leaf * 8
                items.append(ellipse(x + side * 9, ly, 9, 5, fill=P.GREEN))
        else:
            r = 10 + min(stage, 10) * 2.4 - t * 3
            items += [line(x, 190, x, 190 - h, P.WOOD_DARK, 6), circle(x, 190 - h, r, fill=P.GREEN)]
            for f in range(max(0, min(stage - 5, 4))):
                a = math.radians(200 + f * 45)
                items.append(circle(x + r * 0.6 * math.cos(a), 190 - h + r * 0.6 * math.sin(a), 3.5, fill=P.RED))
    return items


def rising_star():
    return [path("M128 78 L168 120 H144 V186 H112 V120 H88 Z", fill=P.ORANGE_LIGHT),
            poly(kit.star_points(CX, 118, 24, 10), fill=P.SURFACE)]


def coin_stars(count):
    items = [circle(CX, CY - 10, 36, fill=P.ORANGE), circle(CX, CY - 10, 28, stroke=P.ORANGE_LIGHT, width=4),
             path(f"M118 {CY - 24} L128 {CY - 12} L138 {CY - 24} M128 {CY - 12} V{CY + 4} M120 {CY - 8} H136",
                  stroke=P.SURFACE, width=5)]
    for i in range(count):
        x = CX - (count - 1) * 14 + i * 28
        items.append(poly(kit.star_points(x, CY + 46, 11, 5), fill=P.ORANGE))
    return items


def coin_stacks(count):
    items = []
    step = 40 if count < 5 else 30
    r = 20 if count < 3 else 15
    for i in range(count):
        x = CX - (count - 1) * step / 2 + i * step
        for j in range(i + 3):
            y = 192 - j * 14
            items += [ellipse(x, y, r, r * 0.4, fill=P.WOOD), rect(x - r, y - 7, 2 * r, 7, fill=P.ORANGE),
                      ellipse(x, y - 7, r, r * 0.4, fill=P.ORANGE_LIGHT)]
    return items


def star_count(count, crown=False):
    spots = {1: [(0, 0)], 2: [(-24, 0), (24, 0)], 3: [(-36, 10), (0, -14), (36, 10)],
             4: [(-24, -22), (24, -22), (-24, 24), (24, 24)], 5: [(0, -30), (-36, -4), (36, -4), (-22, 34), (22, 34)]}
    r = 30 if count == 1 else 20
    items = [poly(kit.star_points(CX + dx, CY + dy, r, r * 0.45), fill=P.ORANGE) for dx, dy in spots[count]]
    if crown:
        items.insert(0, path("M92 92 L104 64 L118 84 L128 58 L138 84 L152 64 L164 92 Z", fill=P.ORANGE_LIGHT))
    return items


def lonely_dog():
    """Single: a small dog, ears down, a heart-shaped tag with nothing written on it."""
    return [ellipse(CX, CY + 6, 46, 42, fill=P.WOOD), ellipse(90, CY - 8, 14, 30, fill=P.WOOD_DARK),
            ellipse(166, CY - 8, 14, 30, fill=P.WOOD_DARK), ellipse(CX, CY + 22, 22, 16, fill=P.ORANGE_PALE),
            circle(112, CY - 2, 5, fill=P.INK), circle(144, CY - 2, 5, fill=P.INK), ellipse(CX, CY + 14, 7, 5, fill=P.INK),
            path(f"M120 {CY + 28} Q128 {CY + 24} 136 {CY + 28}", stroke=P.INK, width=3),
            path("M100 182 Q128 194 156 182", stroke=P.RED, width=5), path(kit.heart(CX, 196, 9), fill=P.ORANGE)]


def malatang_bowl():
    """Two spoons in one bowl of the same spicy soup she always orders."""
    return [ellipse(CX, 140, 58, 14, fill=P.RED), circle(108, 138, 7, fill=P.GREEN), circle(140, 136, 6, fill=P.ORANGE_LIGHT),
            rect(118, 132, 14, 8, 3, fill=P.SURFACE),
            path("M68 140 H188 C186 176 160 198 128 198 C96 198 70 176 68 140 Z", fill=P.SURFACE),
            line(96, 100, 112, 140, P.INK_SOFT, 6), line(164, 100, 146, 140, P.INK_SOFT, 6),
            path(kit.heart(CX, 172, 12), fill=P.RED_LIGHT)]


def shared_manuscript():
    """Her leather notebook, open, a pressed flower between the pages."""
    return [path("M68 110 C90 100 112 104 128 114 C144 104 166 100 188 110 V188 C166 178 144 180 128 190 "
                 "C112 180 90 178 68 188 Z", fill=P.WOOD),
            path("M76 114 C94 106 112 110 126 118 V182 C112 174 94 172 76 180 Z", fill=P.PAPER),
            path("M130 118 C144 110 162 106 180 114 V180 C162 172 144 174 130 182 Z", fill=P.PAPER),
            *[line(86, 130 + i * 12, 118, 132 + i * 12, P.INK_LIGHT, 3) for i in range(4)],
            path("M150 170 V140", stroke=P.GREEN_DARK, width=3),
            *[circle(150 + dx, 136 + dy, 5, fill=P.RED_LIGHT) for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0))],
            circle(150, 136, 3.5, fill=P.ORANGE)]


def question_star():
    return [poly(kit.star_points(CX, CY, 44, 20), stroke=P.INK_LIGHT, width=6)]


# ---- the endings ----------------------------------------------------------------------------------

def dead(motif):
    return draw(shield(P.INK_SOFT, P.BLUE_PALE), motif)


def fired(kind, count):
    return draw(card(P.RED_LIGHT, P.RED_PALE), box_with(time_mark(kind, count)))


def quit_(stage):
    return draw(hexagon(P.BLUE, P.BLUE_PALE), growth(stage))


def salary(rim, face, stars):
    return draw(round_medal(rim, face, (P.ORANGE, P.RED)), coin_stars(stars))


QUIT_DAYS = ["7", "14", "21", "30", "60", "90", "180", "360", "720", "1200", "2000", "5000", "5000p"]

ENDINGS = {
    "Dead_Health": lambda: dead(cracked_heart()),
    "Dead_Money": lambda: dead(empty_wallet()),
    "Dead_Power": lambda: dead(empty_bowl()),
    "Dead_Spirit": lambda: dead(flat_battery()),
    "Fired_Day1": lambda: fired("day", 1),
    "Fired_Week1": lambda: fired("week", 1),
    "Fired_Week2": lambda: fired("week", 2),
    "Fired_Week3": lambda: fired("week", 3),
    "Fired_Month1": lambda: fired("month", 1),
    "Fired_Month2": lambda: fired("month", 2),
    "Fired_Month3": lambda: fired("month", 3),
    "Fired_HalfYear": lambda: fired("half", 1),
    "Fired_Year": lambda: fired("year", 1),
    "Fired_YearPlus": lambda: fired("year", 2),
    "Promotion": lambda: draw(round_medal(P.ORANGE, P.ORANGE_PALE, (P.RED, P.RED_LIGHT)), rising_star()),
    "Salary_Qualify": lambda: salary(P.WOOD, P.ORANGE_PALE, 1),
    "Salary_Good": lambda: salary(P.GREY, P.SURFACE, 2),
    "Salary_Excellent": lambda: salary(P.ORANGE, P.ORANGE_PALE, 3),
    "Salary_Outstanding": lambda: salary(P.ORANGE, P.RED_PALE, 4),
    "Other_DS110": lambda: draw(coin_medal(P.ORANGE, P.ORANGE_PALE), coin_stacks(1)),
    "Other_DS150": lambda: draw(coin_medal(P.ORANGE, P.ORANGE_PALE), coin_stacks(2)),
    "Other_DS200": lambda: draw(coin_medal(P.ORANGE, P.ORANGE_PALE), coin_stacks(3)),
    "Other_DS500": lambda: draw(coin_medal(P.ORANGE, P.ORANGE_PALE), coin_stacks(4)),
    "Other_DS1000": lambda: draw(coin_medal(P.ORANGE, P.ORANGE_PALE), coin_stacks(5)),
    "Other_OC1": lambda: draw(rosette(P.GREEN, P.SURFACE), star_count(1)),
    "Other_OC5": lambda: draw(rosette(P.GREEN, P.SURFACE), star_count(2)),
    "Other_OC10": lambda: draw(rosette(P.GREEN, P.SURFACE), star_count(3)),
    "Other_OC20": lambda: draw(rosette(P.GREEN, P.SURFACE), star_count(4)),
    "Other_OC50": lambda: draw(rosette(P.GREEN, P.SURFACE), star_count(5)),
    "Other_OC50p": lambda: draw(rosette(P.GREEN, P.SURFACE), star_count(5, True)),
    "LoveDefault": lambda: draw(heart_medal(P.GREY, P.SURFACE), lonely_dog()),
    "Love_Malatang": lambda: draw(heart_medal(P.RED_LIGHT, P.RED_PALE), malatang_bowl()),
    "Love_Manuscript": lambda: draw(heart_medal(P.RED_LIGHT, P.RED_PALE), shared_manuscript()),
    "Achive_default": lambda: draw(round_medal(P.GREY, P.SAND, (P.INK_LIGHT, P.INK_SOFT)), question_star()),
}
for i, days in enumerate(QUIT_DAYS):
    ENDINGS["Quit_" + days] = (lambda stage: lambda: quit_(stage))(i)


def build():
    return [kit.write("AchiveIamge", name, make()) for name, make in ENDINGS.items()]
