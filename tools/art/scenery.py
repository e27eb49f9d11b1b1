"""Pieces of scenery the 16:9 event pictures, the site badges and the fortune pictures share:
rooms, sky, furniture, everyday objects and the small people who stand in them."""

import math

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P

W, H = 640, 360


def canvas(w=W, h=H):
    return kit.Svg(w, h)


# ---- backgrounds -------------------------------------------------------------------------------

def room(svg, wall=P.PAPER, floor=P.SAND, floor_y=262):
    svg.add(rect(0, 0, W, H, fill=wall), rect(0, floor_y, W, H - floor_y, fill=floor),
            line(0, floor_y, W, floor_y, P.BORDER, 4))


def sky(svg, top, bottom, ground=None, ground_y=280):
    svg.add(rect(0, 0, W, H, fill=svg.gradient(kit.linear, [(0, top), (1, bottom)])))
    if ground:
        svg.add(rect(0, ground_y, W, H - ground_y, fill=ground))


def window(x, y, w, h, outside=P.BLUE_LIGHT, frame=P.SURFACE, night=False):
    items = [rect(x - 6, y - 6, w + 12, h + 12, 10, fill=frame), rect(x, y, w, h, 6, fill=outside)]
    if night:
        items += [circle(x + w * 0.72, y + h * 0.3, min(w, h) * 0.12, fill=P.ORANGE_PALE)]
        items += [circle(x + w * f, y + h * g, 2, fill=P.SURFACE) for f, g in [(0.2, 0.2), (0.4, 0.5), (0.3, 0.75)]]
    else:
        items += [ellipse(x + w * 0.3, y + h * 0.35, w * 0.16, h * 0.08, fill=P.SURFACE, opacity=0.8)]
    items += [line(x + w / 2, y, x + w / 2, y + h, frame, 6), line(x, y + h / 2, x + w, y + h / 2, frame, 6)]
    return items


def skyline(y, colour=P.BLUE_LIGHT, seed=3, lit=None):
    """A row of simple buildings whose tops stand at about y."""
    items = []
    x = -10
    k = seed
    while x < W:
        k = (k * 37 + 11) % 97
        w = 50 + k % 40
        h = 40 + (k * 7) % 70
        items.append(rect(x, y - h, w, H - y + h, 4, fill=colour))
        if lit:
            for wy in range(int(y - h + 12), int(y) + 20, 18):
                for wx in range(int(x + 10), int(x + w - 12), 16):
                    if (wx + wy + k) % 3:
                        items.append(rect(wx, wy, 7, 9, 1.5, fill=lit))
        x += w + 6
    return items


def sun(cx, cy, r, colour=P.ORANGE):
    rays = [line(cx + (r + 8) * math.cos(a), cy + (r + 8) * math.sin(a), cx + (r + 20) * math.cos(a),
                 cy + (r + 20) * math.sin(a), colour, 5) for a in [i * math.pi / 4 for i in range(8)]]
    return [circle(cx, cy, r, fill=colour)] + rays


def cloud(cx, cy, s=1.0, colour=P.SURFACE, opacity=None):
    parts = [ellipse(cx, cy + 8 * s, 46 * s, 18 * s, fill=colour), circle(cx - 18 * s, cy, 20 * s, fill=colour),
             circle(cx + 12 * s, cy - 6 * s, 26 * s, fill=colour)]
    return kit.group(parts, opacity=opacity)


def rain(x0, y0, x1, y1, colour=P.BLUE, step=28):
    items = []
    for i, x in enumerate(range(int(x0), int(x1), step)):
        for j, y in enumerate(range(int(y0) + (i * 13) % step, int(y1), step * 2)):
            items.append(line(x, y, x - 6, y + 16, colour, 3, 0.7))
    return items


def tree(x, ground, s=1.0, leaves=P.GREEN):
    return [rect(x - 8 * s, ground - 70 * s, 16 * s, 70 * s, 6 * s, fill=P.WOOD_DARK),
            circle(x, ground - 100 * s, 46 * s, fill=leaves), circle(x - 34 * s, ground - 76 * s, 30 * s, fill=leaves),
            circle(x + 34 * s, ground - 78 * s, 32 * s, fill=leaves),
            circle(x - 12 * s, ground - 116 * s, 16 * s, fill=P.GREEN_LIGHT, opacity=0.5)]


def stars(seed, count, y_max, colour=P.ORANGE_PALE):
    items = []
    k = seed
    for _ in range(count):
        k = (k * 53 + 17) % 1009
        items.append(circle(k % W, (k * 7) % int(y_max), 1.5 + k % 3 * 0.6, fill=colour))
    return items


# ---- furniture and things ------------------------------------------------------------------------

def desk(x, y, w, colour=P.WOOD, h=None):
    legs = h if h is not None else H - y
    return [rect(x + 14, y + 10, 12, legs, 4, fill=P.WOOD_DARK), rect(x + w - 26, y + 10, 12, legs, 4, fill=P.WOOD_DARK),
            rect(x, y, w, 16, 6, fill=colour)]


def monitor(x, y, w=150, h=96, screen=P.BLUE_PALE, content=None):
    items = [rect(x + w / 2 - 10, y + h, 20, 22, 3, fill=P.INK_LIGHT), rect(x + w / 2 - 36, y + h + 18, 72, 8, 4, fill=P.INK_LIGHT),
             rect(x, y, w, h, 10, fill=P.INK), rect(x + 7, y + 7, w - 14, h - 14, 5, fill=screen)]
    if content:
        items += content(x + 7, y + 7, w - 14, h - 14)
    return items


def doc_lines(x, y, w, h, colour=P.INK_LIGHT):
    items = [rect(x + 10, y + 10, w * 0.45, 8, 4, fill=P.BLUE)]
    for i in range(int((h - 34) // 13)):
        items.append(rect(x + 10, y + 28 + i * 13, (w - 20) * (0.9 if i % 3 else 0.6), 6, 3, fill=colour))
    return items


def sheet_cells(x, y, w, h):
    items = [rect(x, y, w, h, 3, fill=P.SURFACE)]
    for i in range(1, 5):
        items.append(line(x + w * i / 5, y, x + w * i / 5, y + h, P.BORDER, 2))
    for j in range(1, 5):
        items.append(line(x, y + h * j / 5, x + w, y + h * j / 5, P.BORDER, 2))
    items += [rect(x + w * 0.2 + 2, y + h * 0.4 + 2, w * 0.2 - 4, h * 0.2 - 4, 2, fill=P.GREEN_LIGHT),
              rect(x + w * 0.6 + 2, y + h * 0.2 + 2, w * 0.2 - 4, h * 0.2 - 4, 2, fill=P.ORANGE_LIGHT)]
    return items


def mug(x, y, s=1.0, colour=P.SURFACE, steam=True):
    items = [path(f"M{x + 22 * s} {y + 8 * s} C{x + 36 * s} {y + 8 * s} {x + 36 * s} {y + 26 * s} {x + 22 * s} {y + 26 * s}",
                  stroke=colour, width=5 * s),
             rect(x - 4 * s, y, 28 * s, 34 * s, 7 * s, fill=colour)]
    if steam:
        items += [path(f"M{x + 4 * s} {y - 8 * s} C{x} {y - 16 * s} {x + 10 * s} {y - 22 * s} {x + 4 * s} {y - 32 * s}",
                       stroke=P.INK_LIGHT, width=3 * s, opacity=0.6),
                  path(f"M{x + 16 * s} {y - 8 * s} C{x + 12 * s} {y - 16 * s} {x + 22 * s} {y - 22 * s} {x + 16 * s} {y - 32 * s}",
                       stroke=P.INK_LIGHT, width=3 * s, opacity=0.6)]
    return items


def paper(x, y, w, h, tilt=0, colour=P.SURFACE):
    return kit.rotate(tilt, x + w / 2, y + h / 2, [rect(x, y, w, h, 6, fill=colour)] + doc_lines(x, y, w, h))


def phone(x, y, s=1.0, screen=P.BLUE_LIGHT):
    return [rect(x, y, 44 * s, 80 * s, 9 * s, fill=P.INK), rect(x + 4 * s, y + 8 * s, 36 * s, 62 * s, 4 * s, fill=screen)]


def plant(x, y, s=1.0):
    return [path(f"M{x} {y} C{x - 30 * s} {y - 30 * s} {x - 20 * s} {y - 60 * s} {x - 2 * s} {y - 70 * s} "
                 f"C{x + 4 * s} {y - 40 * s} {x + 4 * s} {y - 20 * s} {x} {y} Z", fill=P.GREEN),
            path(f"M{x} {y} C{x + 30 * s} {y - 24 * s} {x + 30 * s} {y - 50 * s} {x + 14 * s} {y - 58 * s} "
                 f"C{x + 6 * s} {y - 34 * s} {x + 2 * s} {y - 20 * s} {x} {y} Z", fill=P.GREEN_DARK),
            path(f"M{x - 18 * s} {y - 4 * s} H{x + 18 * s} L{x + 13 * s} {y + 30 * s} H{x - 13 * s} Z", fill=P.RED_LIGHT)]


def clock(cx, cy, r, hour=9, minute=0):
    ha = math.radians((hour % 12 + minute / 60) * 30 - 90)
    ma = math.radians(minute * 6 - 90)
    return [circle(cx, cy, r, fill=P.SURFACE, stroke=P.INK, width=max(3, r * 0.12)),
            line(cx, cy, cx + r * 0.5 * math.cos(ha), cy + r * 0.5 * math.sin(ha), P.INK, max(3, r * 0.12)),
            line(cx, cy, cx + r * 0.75 * math.cos(ma), cy + r * 0.75 * math.sin(ma), P.RED, max(2.5, r * 0.08))]


def bowl(cx, cy, s=1.0, colour=P.SURFACE, food=P.ORANGE_LIGHT, steam=True):
    items = [ellipse(cx, cy, 46 * s, 12 * s, fill=food),
             path(f"M{cx - 50 * s} {cy} H{cx + 50 * s} C{cx + 48 * s} {cy + 36 * s} {cx + 24 * s} {cy + 48 * s} {cx} {cy + 48 * s} "
                  f"C{cx - 24 * s} {cy + 48 * s} {cx - 48 * s} {cy + 36 * s} {cx - 50 * s} {cy} Z", fill=colour),
             line(cx + 10 * s, cy - 40 * s, cx + 60 * s, cy + 4 * s, P.WOOD_DARK, 4 * s),
             line(cx + 22 * s, cy - 46 * s, cx + 66 * s, cy - 4 * s, P.WOOD_DARK, 4 * s)]
    if steam:
        items += [path(f"M{cx - 20 * s} {cy - 14 * s} C{cx - 28 * s} {cy - 30 * s} {cx - 12 * s} {cy - 38 * s} {cx - 20 * s} {cy - 56 * s}",
                       stroke=P.INK_LIGHT, width=3 * s, opacity=0.5),
                  path(f"M{cx} {cy - 14 * s} C{cx - 8 * s} {cy - 30 * s} {cx + 8 * s} {cy - 38 * s} {cx} {cy - 56 * s}",
                       stroke=P.INK_LIGHT, width=3 * s, opacity=0.5)]
    return items


def sparkle(cx, cy, r, colour=P.ORANGE):
    pts = kit.star_points(cx, cy, r, r * 0.3, 4, -90)
    return poly(pts, fill=colour)


# ---- people ------------------------------------------------------------------------------------

ROOKIE = {"skin": P.SKIN[1], "hair": P.HAIR["dark"], "shirt": P.BLUE, "pants": P.NIGHT}


def head(x, y, s, skin, hair, style="short", face="smile"):
    """A round head centred on (x, y), radius 26·s, with hair and a small face."""
    r = 26 * s
    items = []
    if style == "long":
        items.append(rect(x - r - 3 * s, y - r, 2 * r + 6 * s, r * 2.2, r, fill=hair))
    items += [circle(x, y, r, fill=skin)]
    if style in ("short", "long"):
        items.append(path(f"M{x - r} {y + 2 * s} C{x - r} {y - r * 1.3} {x + r} {y - r * 1.3} {x + r} {y + 2 * s} "
                          f"C{x + r * 0.6} {y - r * 0.5} {x - r * 0.4} {y - r * 0.3} {x - r} {y + 2 * s} Z", fill=hair))
    elif style == "bun":
        items += [circle(x, y - r * 1.05, r * 0.4, fill=hair),
                  path(f"M{x - r} {y} C{x - r} {y - r * 1.3} {x + r} {y - r * 1.3} {x + r} {y} "
                       f"C{x + r * 0.5} {y - r * 0.6} {x - r * 0.5} {y - r * 0.6} {x - r} {y} Z", fill=hair)]
    eye = 3.2 * s
    if face == "sleep":
        items.append(path(f"M{x - 12 * s} {y + 3 * s} q4 {4 * s} {8 * s} 0 M{x + 4 * s} {y + 3 * s} q4 {4 * s} {8 * s} 0",
                          stroke=P.INK, width=2.5 * s))
    else:
        items += [circle(x - 9 * s, y + 3 * s, eye, fill=P.INK), circle(x + 9 * s, y + 3 * s, eye, fill=P.INK)]
    mouths = {"smile": f"M{x - 7 * s} {y + 13 * s} Q{x} {y + 19 * s} {x + 7 * s} {y + 13 * s}",
              "flat": f"M{x - 6 * s} {y + 15 * s} H{x + 6 * s}",
              "sad": f"M{x - 7 * s} {y + 17 * s} Q{x} {y + 11 * s} {x + 7 * s} {y + 17 * s}",
              "open": None, "sleep": f"M{x - 4 * s} {y + 15 * s} H{x + 4 * s}"}
    if face in ("open", "wow"):
        items.append(ellipse(x, y + 15 * s, 5 * s, 6 * s, fill=P.INK))
    else:
        items.append(path(mouths[face], stroke=P.INK, width=2.5 * s))
    items += [ellipse(x - 16 * s, y + 10 * s, 5 * s, 3 * s, fill=P.BLUSH, opacity=0.5),
              ellipse(x + 16 * s, y + 10 * s, 5 * s, 3 * s, fill=P.BLUSH, opacity=0.5)]
    return items


def bust(x, y, s=1.0, who=None, face="smile", style="short", arms_up=False, bottom=None):
    """Head and torso, centred on x, head centre at y; for people behind desks and counters.
    The torso ends at bottom (the top of the desk in front), or after 120·s."""
    who = who or ROOKIE
    end = bottom if bottom is not None else y + 120 * s
    items = [rect(x - 40 * s, y + 30 * s, 80 * s, end - y - 30 * s, min(30 * s, (end - y - 30 * s) / 2), fill=who["shirt"]),
             rect(x - 8 * s, y + 18 * s, 16 * s, 16 * s, 4 * s, fill=P.SKIN_SHADE.get(who["skin"], who["skin"]))]
    if arms_up:
        items += [line(x - 34 * s, y + 50 * s, x - 56 * s, y + 4 * s, who["shirt"], 16 * s),
                  line(x + 34 * s, y + 50 * s, x + 56 * s, y + 4 * s, who["shirt"], 16 * s),
                  circle(x - 58 * s, y, 9 * s, fill=who["skin"]), circle(x + 58 * s, y, 9 * s, fill=who["skin"])]
    items += head(x, y, s, who["skin"], who["hair"], style, face)
    return items


def figure(x, ground, s=1.0, who=None, face="smile", style="short", stride=0.0):
    """A whole standing person, feet on ground, about 190·s tall."""
    who = who or ROOKIE
    hip = ground - 70 * s
    items = [line(x - 10 * s, hip, x - 12 * s - stride * 14 * s, ground - 4 * s, who["pants"], 16 * s),
             line(x + 10 * s, hip, x + 12 * s + stride * 14 * s, ground - 4 * s, who["pants"], 16 * s),
             line(x - 28 * s, hip - 66 * s, x - 34 * s - stride * 10 * s, hip - 12 * s, who["shirt"], 14 * s),
             line(x + 28 * s, hip - 66 * s, x + 34 * s + stride * 10 * s, hip - 12 * s, who["shirt"], 14 * s),
             rect(x - 30 * s, hip - 80 * s, 60 * s, 88 * s, 24 * s, fill=who["shirt"])]
    items += head(x, hip - 104 * s, s, who["skin"], who["hair"], style, face)
    return items


# Colleagues in scenes: shirt colours drawn from their portraits so a crowd reads as the cast.
COLLEAGUES = [
    {"skin": P.SKIN[1], "hair": P.HAIR["dark"], "shirt": P.NIGHT, "pants": P.INK},          # producer
    {"skin": P.SKIN[0], "hair": P.HAIR["black"], "shirt": P.INK, "pants": P.INK},           # art director
    {"skin": P.SKIN[2], "hair": P.HAIR["salt"], "shirt": P.RED, "pants": P.NIGHT},          # tech director
    {"skin": P.SKIN[1], "hair": P.HAIR["black"], "shirt": P.INK_LIGHT, "pants": P.NIGHT},   # lead designer
    {"skin": P.SKIN[0], "hair": P.HAIR["chestnut"], "shirt": P.LAVENDER, "pants": P.NIGHT}, # concept artist
    {"skin": P.SKIN[3], "hair": P.HAIR["black"], "shirt": P.ORANGE, "pants": P.NIGHT},
]


def person_shadow(x, ground, s=1.0):
    return ellipse(x, ground, 40 * s, 8 * s, fill=P.INK, opacity=0.12)


# ---- rooms' furniture ----------------------------------------------------------------------------

def bed(x, y, w=300, blanket=P.BLUE_LIGHT, sleeper=None, face="sleep"):
    """A bed seen from the side, top of the mattress at y; a sleeper's head on the pillow."""
    items = [rect(x, y - 70, 22, 150, 8, fill=P.WOOD_DARK), rect(x, y, w, 44, 10, fill=P.WOOD),
             rect(x + 10, y - 16, w - 10, 26, 10, fill=P.SURFACE), rect(x + 24, y - 40, 84, 30, 14, fill=P.SURFACE)]
    if sleeper:
        items += head(x + 70, y - 38, 0.95, sleeper["skin"], sleeper["hair"], "short", face)
    items.append(path(f"M{x + 96} {y - 22} C{x + 140} {y - 46} {x + w - 20} {y - 40} {x + w} {y - 14} V{y + 14} "
                      f"H{x + 90} Z", fill=blanket))
    return items


def sofa(x, y, w=260, colour=P.BLUE):
    return [rect(x, y - 60, w, 70, 22, fill=colour), rect(x - 16, y - 30, 40, 72, 16, fill=colour),
            rect(x + w - 24, y - 30, 40, 72, 16, fill=colour), rect(x + 18, y - 4, w - 36, 34, 10, fill=P.SURFACE, opacity=0.25),
            rect(x + 10, y + 40, 10, 14, 3, fill=P.WOOD_DARK), rect(x + w - 20, y + 40, 10, 14, 3, fill=P.WOOD_DARK)]


def lamp(x, floor, h=170, glow=True):
    items = []
    if glow:
        items.append(circle(x, floor - h, 70, fill=P.ORANGE_LIGHT, opacity=0.35))
    items += [line(x, floor - h, x, floor, P.INK_SOFT, 5), rect(x - 26, floor - 6, 52, 8, 4, fill=P.INK_SOFT),
              path(f"M{x - 30} {floor - h + 10} L{x - 18} {floor - h - 30} H{x + 18} L{x + 30} {floor - h + 10} Z",
                   fill=P.ORANGE_PALE)]
    return items


def whiteboard(x, y, w, h, notes=True):
    items = [rect(x, y, w, h, 8, fill=P.SURFACE, stroke=P.INK_LIGHT, width=5),
             path(f"M{x + 20} {y + h * 0.7} C{x + w * 0.3} {y + h * 0.2} {x + w * 0.5} {y + h * 0.9} {x + w * 0.8} {y + h * 0.3}",
                  stroke=P.BLUE, width=4)]
    if notes:
        colours = [P.ORANGE_LIGHT, P.GREEN_LIGHT, P.RED_LIGHT, P.BLUE_LIGHT]
        for i in range(6):
            cx = x + 18 + (i % 3) * (w - 50) / 3 + (i // 3) * 14
            cy = y + 14 + (i // 3) * (h * 0.42)
            items.append(kit.rotate((i * 7) % 11 - 5, cx + 14, cy + 14, [rect(cx, cy, 28, 28, 3, fill=colours[i % 4])]))
    return items


def table(x, y, w, colour=P.WOOD, top=14):
    return [rect(x + 20, y, 12, H - y, 4, fill=P.WOOD_DARK), rect(x + w - 32, y, 12, H - y, 4, fill=P.WOOD_DARK),
            rect(x, y - top / 2, w, top, 6, fill=colour)]


def chair_back(x, y, colour=P.INK_SOFT):
    return [rect(x - 30, y, 60, 70, 18, fill=colour), rect(x - 4, y + 66, 8, 30, 3, fill=P.INK_LIGHT)]


def shelf(x, y, w, rows, item_colours, seed=1):
    items = [rect(x, y, w, rows * 60 + 10, 8, fill=P.WOOD_DARK)]
    k = seed
    for r in range(rows):
        base = y + 60 * (r + 1)
        items.append(rect(x + 6, base, w - 12, 8, 3, fill=P.WOOD))
        bx = x + 14
        while bx < x + w - 30:
            k = (k * 31 + 7) % 89
            bw = 18 + k % 16
            bh = 26 + k % 22
            items.append(rect(bx, base - bh, bw, bh, 4, fill=item_colours[k % len(item_colours)]))
            bx += bw + 6
    return items


def door(x, floor, w=110, h=200, colour=P.WOOD):
    return [rect(x - 8, floor - h - 8, w + 16, h + 8, 8, fill=P.SURFACE), rect(x, floor - h, w, h, 6, fill=colour),
            circle(x + w - 18, floor - h / 2, 6, fill=P.ORANGE)]


def tv(x, y, w=200, h=120, screen=P.BLUE_DARK, content=None):
    items = [rect(x, y, w, h, 10, fill=P.INK), rect(x + 8, y + 8, w - 16, h - 16, 6, fill=screen),
             rect(x + w / 2 - 40, y + h + 6, 80, 10, 5, fill=P.INK_SOFT)]
    if content:
        items += content(x + 8, y + 8, w - 16, h - 16)
    return items


def controller(cx, cy, s=1.0, colour=P.INK):
    return [rect(cx - 36 * s, cy - 16 * s, 72 * s, 32 * s, 16 * s, fill=colour),
            circle(cx - 34 * s, cy + 8 * s, 14 * s, fill=colour), circle(cx + 34 * s, cy + 8 * s, 14 * s, fill=colour),
            rect(cx - 26 * s, cy - 3 * s, 16 * s, 6 * s, 2 * s, fill=P.SURFACE), rect(cx - 21 * s, cy - 8 * s, 6 * s, 16 * s, 2 * s, fill=P.SURFACE),
            circle(cx + 20 * s, cy - 2 * s, 4 * s, fill=P.RED), circle(cx + 29 * s, cy + 5 * s, 4 * s, fill=P.GREEN)]


def lantern(cx, cy, s=1.0, glow=False):
    """A red paper lantern hanging from a string, body centred on (cx, cy)."""
    items = [circle(cx, cy, 50 * s, fill=P.ORANGE, opacity=0.15)] if glow else []
    return items + [line(cx, cy - 50 * s, cx, cy - 26 * s, P.INK, 3), ellipse(cx, cy, 24 * s, 28 * s, fill=P.RED),
                    rect(cx - 13 * s, cy - 29 * s, 26 * s, 7 * s, 3, fill=P.ORANGE),
                    rect(cx - 13 * s, cy + 22 * s, 26 * s, 7 * s, 3, fill=P.ORANGE)]


def balloon(cx, cy, colour, r=26):
    return [path(f"M{cx} {cy + r + 4} C{cx - 6} {cy + r + 30} {cx + 8} {cy + r + 50} {cx} {cy + r + 80}", stroke=P.INK_LIGHT, width=2),
            ellipse(cx, cy, r * 0.85, r, fill=colour), poly([(cx - 5, cy + r + 6), (cx + 5, cy + r + 6), (cx, cy + r - 2)], fill=colour),
            ellipse(cx - r * 0.3, cy - r * 0.4, r * 0.15, r * 0.25, fill=P.SURFACE, opacity=0.5)]


def confetti(seed, count, x0, y0, x1, y1):
    colours = [P.ORANGE, P.BLUE, P.RED, P.GREEN, P.LAVENDER]
    items = []
    k = seed
    for i in range(count):
        k = (k * 73 + 29) % 997
        x = x0 + k % int(x1 - x0)
        y = y0 + (k * 3) % int(y1 - y0)
        items.append(kit.rotate(k % 90, x + 4, y + 2, [rect(x, y, 10, 5, 2, fill=colours[i % 5])]))
    return items


def trophy(cx, base, s=1.0):
    return [rect(cx - 40 * s, base - 24 * s, 80 * s, 24 * s, 6 * s, fill=P.WOOD_DARK),
            rect(cx - 10 * s, base - 60 * s, 20 * s, 40 * s, 4 * s, fill=P.ORANGE),
            path(f"M{cx - 46 * s} {base - 150 * s} H{cx + 46 * s} C{cx + 46 * s} {base - 90 * s} {cx + 20 * s} {base - 60 * s} {cx} {base - 60 * s} "
                 f"C{cx - 20 * s} {base - 60 * s} {cx - 46 * s} {base - 90 * s} {cx - 46 * s} {base - 150 * s} Z", fill=P.ORANGE),
            path(f"M{cx - 46 * s} {base - 136 * s} C{cx - 80 * s} {base - 136 * s} {cx - 74 * s} {base - 96 * s} {cx - 36 * s} {base - 92 * s}",
                 stroke=P.ORANGE, width=9 * s),
            path(f"M{cx + 46 * s} {base - 136 * s} C{cx + 80 * s} {base - 136 * s} {cx + 74 * s} {base - 96 * s} {cx + 36 * s} {base - 92 * s}",
                 stroke=P.ORANGE, width=9 * s),
            poly(kit.star_points(cx, base - 112 * s, 18 * s, 8 * s), fill=P.ORANGE_PALE)]


def umbrella(cx, top, s=1.0, colour=P.RED):
    return [path(f"M{cx - 80 * s} {top + 50 * s} C{cx - 80 * s} {top - 10 * s} {cx + 80 * s} {top - 10 * s} {cx + 80 * s} {top + 50 * s} "
                 f"Q{cx + 53 * s} {top + 38 * s} {cx + 27 * s} {top + 50 * s} Q{cx} {top + 38 * s} {cx - 27 * s} {top + 50 * s} "
                 f"Q{cx - 53 * s} {top + 38 * s} {cx - 80 * s} {top + 50 * s} Z", fill=colour),
            line(cx, top + 40 * s, cx, top + 130 * s, P.INK, 4 * s)]


def box(x, y, w, h, colour=P.WOOD):
    return [rect(x, y, w, h, 4, fill=colour), rect(x, y, w, h * 0.22, 3, fill=P.WOOD_DARK, opacity=0.4),
            line(x + w / 2, y, x + w / 2, y + h * 0.22, P.ORANGE_PALE, 4)]


def dream_bubbles(x, y, s=1.0, colour=P.BLUE_LIGHT):
    """Rising rings over a sleeper."""
    return [circle(x + i * 20 * s, y - i * 22 * s, (6 + i * 4) * s, stroke=colour, width=3 * s) for i in range(3)]


def shake(cx, cy, r, colour=P.INK):
    """Ringing marks around something that buzzes."""
    return [path(f"M{cx - r} {cy - r * 0.6} Q{cx - r * 1.3} {cy} {cx - r} {cy + r * 0.6}", stroke=colour, width=4),
            path(f"M{cx + r} {cy - r * 0.6} Q{cx + r * 1.3} {cy} {cx + r} {cy + r * 0.6}", stroke=colour, width=4),
            path(f"M{cx - r * 1.3} {cy - r * 0.9} Q{cx - r * 1.75} {cy} {cx - r * 1.3} {cy + r * 0.9}", stroke=colour, width=4),
            path(f"M{cx + r * 1.3} {cy - r * 0.9} Q{cx + r * 1.75} {cy} {cx + r * 1.3} {cy + r * 0.9}", stroke=colour, width=4)]


def bubble(x, y, w, h, colour=P.SURFACE, tail_left=True):
    tx = x + 24 if tail_left else x + w - 24
    return [rect(x, y, w, h, 16, fill=colour),
            poly([(tx - 8, y + h - 2), (tx + 8, y + h - 2), (tx - 4 if tail_left else tx + 4, y + h + 16)], fill=colour)]


# ---- close-ups and weather -------------------------------------------------------------------------

def handset(screen_items, screen=P.SURFACE, tilt=-6, cx=320):
    """A phone held up to fill the picture; screen_items are drawn in its screen, x 252–388 and
    y 44–314 when cx is 320."""
    dx = cx - 320
    return kit.rotate(tilt, cx, 180, [kit.translate(dx, 0, [rect(240, 20, 160, 320, 26, fill=P.INK),
                                                            rect(252, 44, 136, 270, 12, fill=screen)] + list(screen_items))])


def voice_photo(svg, photo):
    """A voice message at bedtime with a photo under it (photo items drawn in x 262–378, y 104–254),
    the phone held up in a dark room by the lamp."""
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT), circle(320, 180, 150, fill=P.NIGHT_DEEP, opacity=0.6))
    screen = [rect(240, 20, 160, 320, 26, fill=P.INK), rect(252, 44, 136, 270, 12, fill=P.SURFACE), bubble(262, 58, 100, 32, P.BLUE_LIGHT)]
    screen += list(photo) + [bubble(282, 266, 90, 30, P.BORDER, False)]
    svg.add(kit.rotate(-6, 320, 180, screen), circle(430, 60, 22, fill=P.RED), lamp(90, 340, 150, True))


def laptop(x, y, w=200, screen=P.BLUE_PALE, content=None):
    """An open laptop standing on a surface at y."""
    h = w * 0.62
    items = [rect(x, y - h, w, h, 8, fill=P.INK), rect(x + 7, y - h + 7, w - 14, h - 14, 4, fill=screen)]
    if content:
        items += content(x + 7, y - h + 7, w - 14, h - 14)
    return items + [path(f"M{x - 16} {y} H{x + w + 16} L{x + w + 6} {y + 10} H{x - 6} Z", fill=P.INK_LIGHT)]


def leaves(seed, count, x0, y0, x1, y1, colours=(P.ORANGE, P.RED_LIGHT, P.ORANGE_LIGHT)):
    items = []
    k = seed
    for i in range(count):
        k = (k * 61 + 23) % 991
        x, y = x0 + k % int(x1 - x0), y0 + (k * 5) % int(y1 - y0)
        items.append(kit.rotate(k % 180, x, y, [ellipse(x, y, 9, 4.5, fill=colours[i % len(colours)])]))
    return items


def wind(x, y, w, colour=P.SURFACE):
    """Three gust lines curling at their ends."""
    return [path(f"M{x} {y + i * 26} H{x + w - i * 40} C{x + w - i * 40 + 30} {y + i * 26} {x + w - i * 40 + 30} {y + i * 26 - 30} "
                 f"{x + w - i * 40 + 8} {y + i * 26 - 26}", stroke=colour, width=5, opacity=0.8) for i in range(3)]


def moon(cx, cy, r, sky=P.NIGHT_DEEP):
    return [circle(cx, cy, r, fill=P.ORANGE_PALE), circle(cx + r * 0.4, cy - r * 0.3, r * 0.9, fill=sky)]


def sunbeam(x0, x1, sill_y, floor_y, shift, colour=P.ORANGE_PALE, opacity=0.35):
    """Light from a window whose sill runs x0–x1 at sill_y, falling on the floor shifted sideways."""
    return path(f"M{x0} {sill_y} H{x1} L{x1 + shift} {floor_y} H{x0 + shift} Z", fill=colour, opacity=opacity)
