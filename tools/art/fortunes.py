"""Fortune pictures: the same temple table and bamboo stick cup, with the omen of each outcome
above it, so the draw reads at a glance."""

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P
import scenery as S


def base(top, bottom):
    svg = S.canvas()
    S.sky(svg, top, bottom)
    svg.add(rect(0, 286, 640, 74, fill=P.WOOD_DARK), rect(0, 280, 640, 14, 4, fill=P.WOOD))
    # The bamboo stick cup, sticks fanned out, one jumping free.
    for i, tilt in enumerate((-16, -9, -3, 3, 9, 15)):
        svg.add(kit.rotate(tilt, 120, 270, [rect(115, 126 + (i % 2) * 8, 10, 150, 4, fill=P.ORANGE_LIGHT),
                                            rect(115, 146 + (i % 2) * 8, 10, 5, 1, fill=P.RED)]))
    svg.add(kit.rotate(28, 196, 120, [rect(190, 70, 11, 120, 4, fill=P.ORANGE_LIGHT), rect(190, 70, 11, 14, 4, fill=P.RED)]),
            path("M170 92 Q160 100 164 112 M184 80 Q172 84 172 96", stroke=P.INK_LIGHT, width=3, opacity=0.6),
            rect(78, 176, 84, 108, 14, fill=P.WOOD), rect(78, 176, 16, 108, 8, fill=P.ORANGE_LIGHT, opacity=0.35),
            rect(74, 168, 92, 16, 8, fill=P.WOOD_DARK), rect(76, 220, 88, 8, 4, fill=P.WOOD_DARK),
            rect(76, 256, 88, 8, 4, fill=P.WOOD_DARK), rect(104, 232, 32, 20, 4, fill=P.RED))
    return svg


def great_luck():
    svg = base(P.ORANGE_LIGHT, P.ORANGE_PALE)
    svg.add(S.sun(400, 140, 62), S.sparkle(520, 70, 22, P.SURFACE), S.sparkle(290, 70, 14, P.SURFACE),
            S.sparkle(540, 220, 12, P.SURFACE))
    return svg


def ward_off():
    svg = base(P.BLUE_PALE, P.SURFACE)
    svg.add(S.cloud(270, 90, 0.9, P.INK_LIGHT, 0.5), S.cloud(560, 110, 0.8, P.INK_LIGHT, 0.5),
            path("M400 50 L470 76 V148 C470 196 436 226 400 240 C364 226 330 196 330 148 V76 Z", fill=P.BLUE),
            path("M400 72 L450 90 V148 C450 184 426 206 400 218 Z", fill=P.BLUE_DARK, opacity=0.35),
            path("M370 146 L392 168 L434 120", stroke=P.SURFACE, width=12))
    return svg


def small_luck():
    svg = base(P.GREEN_LIGHT, P.PAPER)
    leaves = [kit.rotate(a, 400, 150, [path(kit.heart(400, 108, 34), fill=P.GREEN)]) for a in (0, 90, 180, 270)]
    svg.add(leaves, path("M400 150 C404 200 420 230 450 256", stroke=P.GREEN_DARK, width=8),
            S.sparkle(500, 70, 16), S.sparkle(300, 210, 10))
    return svg


def small_ward():
    svg = base(P.RED_PALE, P.PAPER)
    svg.add(path("M400 40 V70", stroke=P.RED, width=5), circle(400, 76, 9, fill=P.ORANGE),
            path("M360 96 C360 84 440 84 440 96 L452 222 C452 238 348 238 348 222 Z", fill=P.RED),
            rect(366, 96, 68, 14, 7, fill=P.ORANGE), poly(kit.star_points(400, 164, 26, 11), fill=P.ORANGE_LIGHT),
            line(390, 236, 382, 270, P.ORANGE, 5), line(410, 236, 418, 270, P.ORANGE, 5))
    return svg


def normal():
    svg = base(P.SAND, P.PAPER)
    svg.add(ellipse(400, 246, 84, 14, fill=P.SURFACE), S.mug(380, 180, 2.2, P.BLUE_LIGHT),
            path("M330 120 C360 110 440 110 470 120", stroke=P.INK_LIGHT, width=5, opacity=0.5))
    return svg


def small_bad():
    svg = base(P.BLUE_PALE, P.SAND)
    svg.add(S.cloud(410, 110, 1.2, P.INK_LIGHT), S.rain(340, 150, 480, 270, P.BLUE, 24))
    return svg


def big_bad():
    svg = base(P.INK_LIGHT, P.BLUE_LIGHT)
    svg.add(S.cloud(330, 90, 1.1, P.INK), S.cloud(470, 80, 1.3, P.INK), S.rain(260, 130, 600, 276, P.BLUE_PALE, 22),
            path("M420 120 L384 190 H414 L394 258 L456 168 H424 L446 120 Z", fill=P.ORANGE))
    return svg


def default():
    svg = base(P.ORANGE_PALE, P.PAPER)
    svg.add(circle(400, 150, 80, fill=P.SURFACE), circle(400, 150, 64, stroke=P.ORANGE, width=6),
            poly(kit.star_points(400, 150, 36, 15), fill=P.ORANGE))
    return svg


OUTCOMES = {"Fortune_greatLuck": great_luck, "Fortune_wardOff": ward_off, "Fortune_smallLuck": small_luck,
            "Fortune_smallWard": small_ward, "Fortune_normal": normal, "Fortune_smallBad": small_bad,
            "Fortune_bigBad": big_bad, "Fortune_default": default}


def build():
    return [kit.write("FortuneImage", name, draw()) for name, draw in OUTCOMES.items()]
