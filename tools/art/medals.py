"""Achievement and ending pictures ("AchiveIamge/"): one medal shape and colour per family of
endings, one motif per ending inside it. Pictures are named by the ending id they show."""

import math

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P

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
    """A round medal whose rim is set with small hearts."""
    hearts = [path(kit.heart(CX + 87 * math.cos(math.radians(a)), CY + 87 * math.sin(math.radians(a)), 6), fill=P.SURFACE)
              for a in range(0, 360, 30)]
    return ribbon(P.RED_LIGHT, P.RED) + [circle(CX, CY, 96, fill=rim), *hearts, circle(CX, CY, 80, fill=face)]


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
            path("M70 140 H186 C184 176 160 196 128 196 C96 196 72 176 70 140 Z", fill=P.BLUE),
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


def hotpot_and_stamps():
    """Two bowls of the same spicy soup side by side, and the shop's stamp card, full."""
    items = [kit.rotate(-8, 128, 110, [rect(86, 90, 84, 40, 6, fill=P.SURFACE, stroke=P.RED_LIGHT, width=3)] +
                        [circle(98 + (i % 5) * 15, 102 + (i // 5) * 16, 5, fill=P.RED) for i in range(10)])]
    for x in (94, 162):
        items += [ellipse(x, 156, 30, 8, fill=P.RED), circle(x - 10, 154, 4, fill=P.GREEN), circle(x + 8, 153, 4, fill=P.ORANGE_LIGHT),
                  path(f"M{x - 32} 156 H{x + 32} C{x + 30} 178 {x + 18} 190 {x} 190 C{x - 18} 190 {x - 30} 178 {x - 32} 156 Z",
                       fill=P.SURFACE),
                  path(f"M{x - 6} 146 C{x - 10} 138 {x - 2} 132 {x - 6} 124", stroke=P.INK_LIGHT, width=2.5, opacity=0.6)]
    return items


def dedication_page():
    """Her leather notebook, open at the page she wrote for you."""
    return [path("M68 110 C90 100 112 104 128 114 C144 104 166 100 188 110 V188 C166 178 144 180 128 190 "
                 "C112 180 90 178 68 188 Z", fill=P.WOOD_DARK),
            path("M76 114 C94 106 112 110 126 118 V182 C112 174 94 172 76 180 Z", fill=P.PAPER),
            path("M130 118 C144 110 162 106 180 114 V180 C162 172 144 174 130 182 Z", fill=P.PAPER),
            *[line(86, 132 + i * 12, 116, 134 + i * 12, P.INK_LIGHT, 3) for i in range(4)],
            path("M142 134 C150 128 162 128 168 132", stroke=P.INK_SOFT, width=3),
            path(kit.heart(155, 154, 9), fill=P.RED), rect(124, 186, 8, 22, 2, fill=P.RED)]


def flower_basket():
    """A basket of flowers with a card; the signature is a single beauty mark."""
    flowers = [circle(x, y, 11, fill=c) for x, y, c in
               ((98, 122, P.RED_LIGHT), (122, 110, P.ORANGE_LIGHT), (146, 116, P.LAVENDER), (166, 128, P.RED_LIGHT),
                (112, 132, P.SURFACE), (138, 132, P.ORANGE))]
    return [path("M92 140 C92 108 164 108 164 140", stroke=P.WOOD_DARK, width=5),
            ellipse(110, 136, 10, 5, fill=P.GREEN), ellipse(150, 138, 10, 5, fill=P.GREEN), *flowers,
            path("M80 140 H176 L166 190 H90 Z", fill=P.WOOD), line(86, 156, 170, 156, P.WOOD_DARK, 3),
            line(88, 172, 168, 172, P.WOOD_DARK, 3),
            kit.rotate(10, 170, 170, [rect(150, 156, 44, 30, 4, fill=P.SURFACE),
                                      path("M156 166 Q164 162 172 166 T188 166", stroke=P.INK_LIGHT, width=2),
                                      circle(184, 178, 2.5, fill=P.INK)])]


def candy_jar():
    """A jar of wrapped fruit sweets; the orange one is split in two."""
    sweets = []
    for i, (x, y, c) in enumerate(((104, 172, P.RED), (128, 176, P.GREEN), (152, 170, P.LAVENDER), (114, 154, P.ORANGE_LIGHT),
                                   (142, 152, P.RED_LIGHT), (128, 136, P.GREEN_LIGHT))):
        sweets += [ellipse(x, y, 10, 7, fill=c), poly([(x - 10, y), (x - 17, y - 6), (x - 17, y + 6)], fill=c),
                   poly([(x + 10, y), (x + 17, y - 6), (x + 17, y + 6)], fill=c)]
    return [rect(92, 104, 72, 12, 5, fill=P.WOOD), rect(86, 114, 84, 82, 18, fill=P.BLUE_PALE, opacity=0.85), *sweets,
            rect(96, 122, 8, 60, 4, fill=P.SURFACE, opacity=0.7),
            path("M170 178 A12 12 0 0 0 170 202 Z", fill=P.ORANGE), path("M180 180 A12 12 0 0 1 180 204 Z", fill=P.ORANGE),
            circle(168, 190, 3, fill=P.ORANGE_PALE), circle(182, 192, 3, fill=P.ORANGE_PALE)]


def night_shift_bench():
    """Warm milk and a clinic coat left on a bench, under a night window."""
    return [rect(90, 90, 76, 50, 6, fill=P.NIGHT), line(128, 90, 128, 140, P.SURFACE, 4), line(90, 115, 166, 115, P.SURFACE, 4),
            circle(150, 102, 6, fill=P.ORANGE_PALE),
            rect(76, 170, 104, 10, 4, fill=P.WOOD), rect(84, 180, 8, 20, 3, fill=P.WOOD_DARK), rect(164, 180, 8, 20, 3, fill=P.WOOD_DARK),
            path("M86 170 C86 150 96 144 110 144 L120 170 Z", fill=P.SURFACE), path("M96 170 L104 150", stroke=P.TEAL, width=3),
            rect(136, 140, 26, 30, 3, fill=P.SURFACE), poly([(136, 140), (149, 128), (162, 140)], fill=P.BLUE_LIGHT),
            rect(140, 150, 18, 10, 2, fill=P.BLUE),
            path("M146 124 C142 116 150 112 146 104", stroke=P.INK_LIGHT, width=2.5, opacity=0.6)]


def blind_box_bears():
    """A tired little bear with dark rings round its eyes, holding a smaller one, in an open box."""
    def bear(cx, cy, r, colour, rings):
        items = [circle(cx - r * 0.75, cy - r * 0.8, r * 0.38, fill=colour), circle(cx + r * 0.75, cy - r * 0.8, r * 0.38, fill=colour),
                 circle(cx, cy, r, fill=colour), ellipse(cx, cy + r * 0.35, r * 0.42, r * 0.3, fill=P.ORANGE_PALE),
                 circle(cx, cy + r * 0.25, r * 0.12, fill=P.INK)]
        for ex in (-0.38, 0.38):
            if rings:
                items.append(circle(cx + ex * r, cy - r * 0.12, r * 0.22, fill=P.INK_SOFT))
            items.append(circle(cx + ex * r, cy - r * 0.12, r * 0.1, fill=P.INK))
        return items
    return [path("M80 170 L96 146 H160 L176 170 Z", fill=P.ORANGE_LIGHT),
            *bear(128, 122, 30, P.WOOD, True), rect(100, 146, 56, 30, 14, fill=P.WOOD),
            *bear(128, 158, 13, P.WOOD_DARK, False),
            circle(108, 166, 8, fill=P.WOOD), circle(148, 166, 8, fill=P.WOOD),
            rect(80, 170, 96, 36, 6, fill=P.ORANGE), poly(kit.star_points(128, 188, 11, 5), fill=P.SURFACE)]


def yogurt_bottle_flowers():
    """A washed yogurt bottle with two small flowers picked by the road."""
    return [path("M136 172 C134 140 140 120 150 104", stroke=P.GREEN_DARK, width=3),
            path("M122 172 C122 146 114 128 104 114", stroke=P.GREEN_DARK, width=3),
            *[circle(150 + dx, 100 + dy, 6, fill=P.SURFACE) for dx, dy in ((0, -7), (7, 0), (0, 7), (-7, 0))],
            circle(150, 100, 4, fill=P.ORANGE),
            *[circle(104 + dx, 110 + dy, 5, fill=P.LAVENDER) for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0))],
            circle(104, 110, 3.5, fill=P.ORANGE_LIGHT),
            ellipse(112, 150, 8, 4, fill=P.GREEN), ellipse(144, 146, 8, 4, fill=P.GREEN),
            path("M110 160 H146 V168 C156 176 156 200 150 204 H106 C100 200 100 176 110 168 Z", fill=P.SURFACE, opacity=0.9),
            rect(106, 178, 44, 14, 3, fill=P.BLUE_LIGHT), rect(112, 156, 32, 8, 3, fill=P.BLUE)]


def question_star():
    return [poly(kit.star_points(CX, CY, 44, 20), stroke=P.INK_LIGHT, width=6)]


# ---- the endings ----------------------------------------------------------------------------------

def dead(motif):
    return draw(shield(P.INK_SOFT, P.BLUE_PALE), motif)


def signed_agreement():
    """The layoff agreement, signed, with the pen laid across it and the envelope of the pay-off."""
    return [rect(70, 150, 116, 46, 6, fill=P.WOOD),
            path("M70 152 L128 178 L186 152", stroke=P.WOOD_DARK, width=4, fill="none"),
            rect(86, 78, 84, 96, 6, fill=P.SURFACE, stroke=P.INK_SOFT, width=4),
            line(98, 98, 158, 98, P.INK_SOFT, 4), line(98, 112, 158, 112, P.INK_SOFT, 4),
            line(98, 126, 140, 126, P.INK_SOFT, 4),
            path("M100 154 C108 140 114 160 122 146 C128 138 132 156 142 148", stroke=P.BLUE, width=4, fill="none"),
            path("M150 132 L178 104 L186 112 L158 140 L146 144 Z", fill=P.INK),
            path("M146 144 L150 132 L158 140 Z", fill=P.ORANGE)]


def fired(kind, count):
    return draw(card(P.RED_LIGHT, P.RED_PALE), box_with(time_mark(kind, count)))


def quit_(stage):
    return draw(hexagon(P.BLUE, P.BLUE_PALE), growth(stage))


def love(motif):
    return draw(heart_medal(P.RED_LIGHT, P.RED_PALE), motif)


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
    "Laid_Off": lambda: draw(card(P.BLUE, P.BLUE_PALE), signed_agreement()),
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
    "Love_Malatang": lambda: love(hotpot_and_stamps()),
    "Love_Manuscript": lambda: love(dedication_page()),
    "Love_Cosplay": lambda: love(flower_basket()),
    "Love_CandyJar": lambda: love(candy_jar()),
    "Love_NightShift": lambda: love(night_shift_bench()),
    "Love_BlindBox": lambda: love(blind_box_bears()),
    "Love_Wildflower": lambda: love(yogurt_bottle_flowers()),
    "Achive_default": lambda: draw(round_medal(P.GREY, P.SAND, (P.INK_LIGHT, P.INK_SOFT)), question_star()),
}
for i, days in enumerate(QUIT_DAYS):
    ENDINGS["Quit_" + days] = (lambda stage: lambda: quit_(stage))(i)


def build():
    return [kit.write("AchiveIamge", name, make()) for name, make in ENDINGS.items()]
