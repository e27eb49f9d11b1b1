"""Site badges for the heads-up strip: a small square view of where the player is."""

import kit
from kit import circle, path, poly, rect
import palette as P
import scenery as S

SIZE = 160


def badge(bg_top, bg_bottom):
    svg = kit.Svg(SIZE, SIZE)
    svg.add(rect(0, 0, SIZE, SIZE, 32, fill=svg.gradient(kit.linear, [(0, bg_top), (1, bg_bottom)])))
    return svg


def ground(y, colour):
    """The lower part of the badge from y down, following its rounded corners."""
    return path(f"M0 {y} H160 V{max(y, 128)} C160 146 146 160 128 160 H32 C14 160 0 146 0 128 Z", fill=colour)


def home():
    svg = badge(P.ORANGE_PALE, P.PAPER)
    svg.add(ground(124, P.GREEN_LIGHT), rect(102, 38, 12, 30, 3, fill=P.WOOD_DARK),
            rect(38, 70, 84, 62, 6, fill=P.SURFACE), poly([(28, 76), (80, 32), (132, 76)], fill=P.RED), rect(70, 98, 22, 34, 4, fill=P.WOOD),
            rect(48, 86, 16, 16, 3, fill=P.ORANGE_LIGHT), rect(100, 86, 16, 16, 3, fill=P.ORANGE_LIGHT),
            circle(88, 116, 2, fill=P.INK))
    return svg


def office():
    svg = badge(P.BLUE_PALE, P.SURFACE)
    svg.add(ground(126, P.SAND), rect(40, 30, 80, 112, 6, fill=P.BLUE), rect(46, 22, 68, 12, 4, fill=P.BLUE_DARK))
    for row in range(5):
        for col in range(3):
            svg.add(rect(50 + col * 22, 42 + row * 18, 14, 11, 2, fill=P.BLUE_LIGHT if (row + col) % 3 else P.ORANGE_LIGHT))
    svg.add(rect(70, 128, 20, 14, 2, fill=P.NIGHT), S.tree(136, 140, 0.32), S.tree(22, 140, 0.28))
    return svg


def road():
    svg = badge(P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(S.cloud(50, 36, 0.5), ground(96, P.INK_LIGHT),
            *[rect(12 + i * 40, 124, 24, 6, 3, fill=P.SURFACE) for i in range(4)],
            rect(26, 66, 96, 46, 14, fill=P.ORANGE), rect(34, 74, 22, 16, 4, fill=P.BLUE_PALE),
            rect(62, 74, 22, 16, 4, fill=P.BLUE_PALE), rect(90, 74, 24, 16, 4, fill=P.BLUE_PALE),
            circle(48, 114, 9, fill=P.INK), circle(102, 114, 9, fill=P.INK),
            circle(48, 114, 3.5, fill=P.GREY), circle(102, 114, 3.5, fill=P.GREY))
    return svg


def restaurant():
    svg = badge(P.RED_PALE, P.PAPER)
    stripes = [rect(20 + i * 24, 26, 24, 22, fill=P.RED if i % 2 == 0 else P.SURFACE) for i in range(5)]
    svg.add(rect(24, 46, 112, 88, 6, fill=P.SURFACE), *stripes,
            path("M20 48 Q32 60 44 48 Q56 60 68 48 Q80 60 92 48 Q104 60 116 48 Q128 60 140 48 Z", fill=P.RED),
            S.bowl(76, 100, 0.62, P.BLUE, P.ORANGE_LIGHT), rect(24, 126, 112, 8, 3, fill=P.WOOD))
    return svg


def mall():
    svg = badge(P.LAVENDER, P.BLUE_PALE)
    svg.add(path("M44 58 H116 L124 140 H36 Z", fill=P.ORANGE),
            path("M62 62 V50 C62 30 98 30 98 50 V62", stroke=P.INK, width=6),
            circle(62, 64, 4, fill=P.INK), circle(98, 64, 4, fill=P.INK),
            poly(kit.star_points(80, 100, 16, 7), fill=P.SURFACE),
            path("M104 84 H134 L138 136 H100 Z", fill=P.BLUE), path("M112 86 V78 C112 66 126 66 126 78 V86", stroke=P.NIGHT, width=4))
    return svg


def park():
    svg = badge(P.BLUE_LIGHT, P.GREEN_LIGHT)
    svg.add(S.sun(116, 40, 11), ground(104, P.GREEN),
            S.tree(52, 116, 0.55), rect(84, 104, 56, 7, 3, fill=P.WOOD), rect(84, 92, 56, 6, 3, fill=P.WOOD),
            rect(90, 104, 5, 18, 2, fill=P.WOOD_DARK), rect(130, 104, 5, 18, 2, fill=P.WOOD_DARK))
    return svg


SITES = {"Site_home": home, "Site_office": office, "Site_road": road, "Site_restaurant": restaurant,
         "Site_mall": mall, "Site_park": park}


def build():
    return [kit.write("SiteImage", name, draw()) for name, draw in SITES.items()]
