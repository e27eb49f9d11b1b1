"""Line icons on a 48 px grid (2.5 px strokes, round caps) for every stat key, the rise and
fall arrows and the default; plus the clock face and its two hands."""

import math

import kit
from kit import circle, line, path, poly, rect
import palette as P

INSET = 0.82  # the drawing sits inside the backing disc
W = 2.5 / INSET  # so strokes come out at 2.5 px on the 48 px grid


def s(d, c):
    return path(d, stroke=c, width=W)


def coin(c):
    return [circle(24, 24, 16, stroke=c, width=W),
            s("M18 15 L24 23 L30 15 M24 23 V34 M19 25 H29 M19 30 H29", c)]


def heart(c):
    return [path(kit.heart(24, 26, 14), stroke=c, width=W),
            s("M13 26 H19 L21 21 L25 31 L28 26 H35", c)]


def bolt(c):
    return [path("M27 6 L13 27 H23 L20 42 L35 20 H25 Z", stroke=c, width=W)]


def bowl(c):
    return [s("M8 24 H40 C40 33 33 39 24 39 C15 39 8 33 8 24 Z", c),
            s("M18 39 V42 H30 V39", c),
            s("M30 8 L20 22 M38 10 L26 22", c),
            s("M14 18 C14 15 17 15 17 12", c)]


def progress(c):
    return [rect(6, 17, 36, 14, 7, stroke=c, width=W),
            path("M11 22 H27 V26 H11 Z", fill=c),
            s("M12 10 L15 13 L20 7", c), s("M30 39 H42 M6 39 H22", c)]


def gem(c):
    return [path("M14 10 H34 L42 20 L24 40 L6 20 Z", stroke=c, width=W),
            s("M6 20 H42 M18 10 L24 20 L30 10 M24 20 V40", c)]


def day_coin(c):
    return [circle(20, 28, 12, stroke=c, width=W), s("M16 24 L20 29 L24 24 M20 29 V35 M16 30 H24", c),
            circle(36, 13, 5, stroke=c, width=W),
            s("M36 3 V5 M36 21 V23 M26 13 H28 M44 13 H46 M29 6 L30.5 7.5 M41.5 18.5 L43 20 M43 6 L41.5 7.5", c)]


def envelope(c):
    return [rect(7, 10, 34, 30, 5, stroke=c, width=W), s("M7 16 L24 27 L41 16", c),
            circle(24, 31, 4.5, stroke=c, width=W)]


def house(c):
    # A roof over a door: the flat the rent pays for.
    return [s("M7 23 L24 9 L41 23 M11 20 V40 H37 V20", c), rect(20, 28, 8, 12, 2, stroke=c, width=W)]


def chart(c):
    return [s("M7 41 H41", c), rect(10, 28, 6, 10, 2, stroke=c, width=W),
            rect(21, 20, 6, 18, 2, stroke=c, width=W), rect(32, 12, 6, 26, 2, stroke=c, width=W),
            s("M9 18 L20 10 L26 13 L37 5 M32 5 H37 V10", c)]


def maze(c):
    return [rect(6, 6, 36, 36, 6, stroke=c, width=W),
            s("M6 18 H18 V30 M30 6 V18 H42 M18 42 V36 M30 30 H36", c),
            circle(12, 36, 2.5, fill=c), path("M33 36 L36 32 L39 36 Z", fill=c)]


def target(c):
    return [circle(22, 26, 16, stroke=c, width=W), circle(22, 26, 9, stroke=c, width=W),
            circle(22, 26, 2.5, fill=c), s("M22 26 L40 8 M34 8 H40 V14", c)]


def gear_path(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 90 / teeth)
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gears(c):
    return [poly(gear_path(19, 21, 13, 10, 8), stroke=c, width=W), circle(19, 21, 4, stroke=c, width=W),
            poly(gear_path(35, 36, 8.5, 6.5, 6), stroke=c, width=W), circle(35, 36, 2, fill=c)]


def swords(c):
    return [s("M10 8 L34 32 M38 8 L14 32", c), s("M29 37 L37 29 M11 29 L19 37", c),
            s("M33 33 L39 39 M15 33 L9 39", c), s("M10 8 L8 6 M38 8 L40 6", c)]


def calculator(c):
    items = [rect(10, 5, 28, 38, 6, stroke=c, width=W), rect(15, 10, 18, 8, 2, stroke=c, width=W)]
    for row in range(3):
        for col in range(3):
            items.append(circle(17 + col * 7, 25 + row * 6.5, 1.8, fill=c))
    return items


def pen(c):
    return [s("M30 8 L40 18 L18 40 H8 V30 Z", c), s("M26 12 L36 22 M8 40 L14 34", c),
            s("M28 42 H42", c)]


def art_palette(c):
    return [path("M24 6 C12 6 5 15 5 24 C5 34 13 42 22 42 C27 42 27 37 24 34 C22 31 24 28 28 28 "
                 "H34 C39 28 43 25 43 20 C43 12 35 6 24 6 Z", stroke=c, width=W),
            circle(15, 22, 2.8, fill=P.RED), circle(20, 14, 2.8, fill=P.ORANGE),
            circle(29, 13, 2.8, fill=P.GREEN), circle(36, 19, 2.8, fill=P.BLUE), circle(15, 32, 3, fill=c)]


def code(c):
    return [s("M16 14 L6 24 L16 34 M32 14 L42 24 L32 34 M27 10 L21 38", c)]


def bubbles(c):
    return [s("M6 10 C6 7 8 5 11 5 H27 C30 5 32 7 32 10 V20 C32 23 30 25 27 25 H16 L10 30 V25 "
              "C8 25 6 23 6 20 Z", c),
            s("M36 16 H38 C40 16 42 18 42 20 V31 C42 33 40 35 38 35 V40 L32 35 H23 C21 35 19 33 19 31 V30", c),
            s("M13 15 H25", c)]


def org(c):
    return [rect(17, 5, 14, 10, 3, stroke=c, width=W), rect(5, 32, 12, 10, 3, stroke=c, width=W),
            rect(31, 32, 12, 10, 3, stroke=c, width=W), s("M24 15 V23 M11 32 V23 H37 V32", c),
            circle(24, 37, 2.5, fill=c)]


def clover(c):
    leaves = []
    for ang in (0, 90, 180, 270):
        leaves.append(kit.rotate(ang, 24, 22, [path(kit.heart(24, 13, 7), stroke=c, width=W)]))
    return leaves + [s("M24 22 C25 32 29 38 36 43", c)]


def moon(c):
    return [path("M30 6 C20 8 14 17 16 27 C18 37 28 43 38 40 C26 38 20 27 25 16 C27 11 29 8 30 6 Z",
                 stroke=c, width=W),
            path(kit_star(38, 12, 5), fill=c), path(kit_star(9, 18, 3.5), fill=c), circle(10, 36, 1.8, fill=c)]


def kit_star(cx, cy, r):
    pts = kit.star_points(cx, cy, r, r * 0.42, 4, -90)
    return "M" + " L".join(f"{kit.num(x)} {kit.num(y)}" for x, y in pts) + " Z"


def scale(c):
    return [rect(6, 9, 36, 33, 9, stroke=c, width=W), path("M14 21 C16 15 32 15 34 21 Z", stroke=c, width=W),
            s("M24 21 L28 16", c), circle(17, 34, 1.8, fill=c), circle(31, 34, 1.8, fill=c)]


def hourglass(c):
    return [s("M11 5 H37 M11 43 H37", c),
            s("M14 5 C14 16 22 19 22 24 C22 29 14 32 14 43 M34 5 C34 16 26 19 26 24 C26 29 34 32 34 43", c),
            path("M18 40 C18 35 22 33 24 31 C26 33 30 35 30 40 Z", fill=c), s("M24 24 V29", c)]


def people_heart(c):
    return [circle(15, 20, 5.5, stroke=c, width=W), circle(33, 20, 5.5, stroke=c, width=W),
            s("M5 40 C5 32 10 28 15 28 C19 28 21 30 22 32 M43 40 C43 32 38 28 33 28 C29 28 27 30 26 32", c),
            path(kit.heart(24, 9, 4.6), fill=P.RED)]


def clipboard(c):
    return [rect(9, 8, 30, 35, 5, stroke=c, width=W), rect(17, 4, 14, 8, 3, fill=P.SURFACE, stroke=c, width=W),
            path(kit_star5(24, 26, 8), stroke=c, width=W), s("M16 38 H32", c)]


def kit_star5(cx, cy, r):
    pts = kit.star_points(cx, cy, r, r * 0.45, 5, -90)
    return "M" + " L".join(f"{kit.num(x)} {kit.num(y)}" for x, y in pts) + " Z"


def sparkle(c):
    return [circle(24, 24, 17, stroke=c, width=W), path(kit_star(24, 24, 9), stroke=c, width=W)]


def arrow(c, up):
    d = "M24 38 V11 M14 21 L24 11 L34 21" if up else "M24 10 V37 M14 27 L24 37 L34 27"
    return [s(d, c)]


# Each stat key: (drawing, colour). Aliases draw what the stat they stand for draws.
STATS = {
    "Money": (coin, P.ORANGE),
    "Health": (heart, P.HEALTH),
    "Spirit": (bolt, P.BLUE),
    "Power": (bowl, P.GREEN_DARK),
    "WorkStatus": (progress, P.INK),
    "WorkQuality": (gem, P.INK),
    "DaySalary": (day_coin, P.ORANGE),
    "Performance": (chart, P.INK),
    "Salary": (envelope, P.ORANGE),
    "LevelDesign": (maze, P.INK),
    "Execution": (target, P.INK),
    "SystemDesign": (gears, P.INK),
    "Combat": (swords, P.INK),
    "Numerical": (calculator, P.INK),
    "Writing": (pen, P.INK),
    "Art": (art_palette, P.INK),
    "Programming": (code, P.INK),
    "Communication": (bubbles, P.INK),
    "Management": (org, P.INK),
    "Luck": (clover, P.GREEN_DARK),
    "Sleep": (moon, P.BLUE_DARK),
    "Weight": (scale, P.INK),
    "TimeCost": (hourglass, P.INK),
    "Relate": (people_heart, P.INK),
    "WorkDaySummary": (clipboard, P.INK),
    "Rent": (house, P.ORANGE),
}
ALIASES = {"Mood": "Spirit", "Hunger": "Power", "WorkProgress": "WorkStatus"}


def icon(items):
    # A paper disc behind every line icon keeps ink strokes readable on the dark change panels
    # as well as on white cards.
    inner = kit.group(items, transform=f"translate({kit.num(24 * (1 - INSET))} {kit.num(24 * (1 - INSET))}) scale({INSET})")
    return kit.Svg(48, 48).add(circle(24, 24, 24, fill=P.SURFACE), circle(24, 24, 22.5, fill=P.PAPER), inner)


def clock_face():
    svg = kit.Svg(256, 256)
    svg.add(circle(128, 128, 120, fill=P.SURFACE, stroke=P.INK, width=10))
    svg.add(circle(128, 128, 104, fill=P.PAPER))
    for i in range(12):
        a = math.radians(i * 30)
        long_tick = i % 3 == 0
        r1, r2 = (82, 98) if long_tick else (90, 98)
        svg.add(line(128 + r1 * math.cos(a), 128 + r1 * math.sin(a), 128 + r2 * math.cos(a),
                     128 + r2 * math.sin(a), P.INK if long_tick else P.INK_LIGHT, 8 if long_tick else 5))
    return svg


def clock_hand(length, width, colour):
    # Drawn pointing to 3 o'clock from the centre of a face-sized square; the widget turns it.
    svg = kit.Svg(256, 256)
    svg.add(line(116, 128, 128 + length, 128, colour, width))
    svg.add(circle(128, 128, width * 0.9, fill=P.INK))
    return svg


def build():
    written = []
    for key, (draw, colour) in STATS.items():
        written.append(kit.write("AttriImage", "Attr_" + key, icon(draw(colour))))
    for key, source in ALIASES.items():
        draw, colour = STATS[source]
        written.append(kit.write("AttriImage", "Attr_" + key, icon(draw(colour))))
    written.append(kit.write("AttriImage", "Attr_default", icon(sparkle(P.INK_SOFT))))
    written.append(kit.write("AttriImage", "Icon_Up", icon(arrow(P.GREEN_DARK, True))))
    written.append(kit.write("AttriImage", "Icon_Down", icon(arrow(P.RED, False))))
    written.append(kit.write("AttriImage", "Clock_face", clock_face()))
    written.append(kit.write("AttriImage", "Clock_hour", clock_hand(60, 12, P.INK)))
    written.append(kit.write("AttriImage", "Clock_minute", clock_hand(88, 8, P.BLUE)))
    return written
