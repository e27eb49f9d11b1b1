"""Event pictures out in the city, 640×360: the way to work, places to eat, the park through the
seasons and the shops, each at the hour and in the weather its cards name."""

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P
import scenery as S

OLD = {"skin": P.SKIN[2], "hair": P.HAIR["grey"], "shirt": P.SURFACE, "pants": P.INK_SOFT}


def _street(svg, top, bottom, ground=P.GREY, lit=None):
    S.sky(svg, top, bottom)
    svg.add(S.skyline(230, P.BLUE_LIGHT if lit is None else P.INK, 4, lit), rect(0, 290, 640, 70, fill=ground),
            rect(0, 290, 640, 8, fill=P.INK_LIGHT))


# ---- the way to work -----------------------------------------------------------------------------

def pancake_stall():
    """The pancake stall at the foot of the block: a queue, a griddle, breakfast in a paper bag."""
    svg = S.canvas()
    _street(svg, P.ORANGE_PALE, P.BLUE_PALE)
    svg.add(S.sun(90, 90, 22, P.ORANGE_LIGHT), line(232, 70, 232, 170, P.INK_SOFT, 5), line(448, 70, 448, 170, P.INK_SOFT, 5), rect(210, 56, 260, 24, 8, fill=P.RED),
            S.bust(340, 126, 0.6, S.COLLEAGUES[5], "smile", bottom=200), rect(220, 150, 240, 20, 8, fill=P.RED_LIGHT), rect(230, 170, 220, 120, 10, fill=P.SURFACE),
            rect(230, 250, 220, 40, 8, fill=P.BLUE), ellipse(340, 172, 70, 12, fill=P.INK), ellipse(340, 168, 56, 8, fill=P.ORANGE_LIGHT),
            circle(260, 296, 14, fill=P.INK), circle(420, 296, 14, fill=P.INK))
    for x in (320, 350):
        svg.add(path(f"M{x} 150 C{x - 8} 136 {x + 8} 126 {x} 110", stroke=P.SURFACE, width=4, opacity=0.8))
    for i, x in enumerate((622, 594, 566, 538, 510, 482)):
        svg.add(S.figure(x, 344 - (i % 2) * 6, 0.5, S.COLLEAGUES[i % 6], "flat"))
    svg.add(S.figure(130, 340, 0.65, face="open", stride=0.9))
    return svg


def shared_bike():
    """A shared bike with the saddle set for someone a head taller, on a morning street."""
    svg = S.canvas()
    _street(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(S.sun(540, 70, 20), S.tree(80, 290, 0.8))
    for cx in (230, 410):
        svg.add(circle(cx, 290, 44, stroke=P.INK, width=8), circle(cx, 290, 6, fill=P.INK))
    svg.add(path("M230 290 L300 210 H390 L410 290 M300 210 L330 290 H230", stroke=P.ORANGE, width=10),
            line(300, 210, 292, 150, P.INK, 8), rect(262, 140, 60, 14, 7, fill=P.INK),
            line(390, 210, 400, 180, P.INK, 8), line(384, 178, 420, 178, P.INK, 7), rect(330, 250, 40, 20, 6, fill=P.ORANGE_LIGHT))
    svg.add(S.figure(520, 340, 0.7, face="sad"), S.phone(470, 220, 0.4))
    return svg


def metro_platform():
    """Service suspended: a platform full of people looking the same way down an empty tunnel."""
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.BLUE_PALE), rect(0, 0, 640, 30, fill=P.SURFACE), rect(0, 230, 640, 40, fill=P.NIGHT),
            rect(0, 270, 640, 90, fill=P.GREY), rect(0, 262, 640, 10, fill=P.ORANGE), circle(120, 80, 26, fill=P.INK),
            circle(120, 80, 16, fill=P.RED), rect(300, 50, 220, 50, 8, fill=P.NIGHT), rect(316, 66, 120, 8, 4, fill=P.RED),
            rect(316, 80, 80, 8, 4, fill=P.ORANGE))
    for i, x in enumerate((60, 150, 250, 340, 430, 530, 610)):
        svg.add(S.bust(x, 250 - (i % 2) * 8, 0.75, S.COLLEAGUES[i % 6] if i != 3 else None, "sad" if i == 3 else "flat", bottom=360))
    return svg


def metro_doze():
    """Asleep on your feet in a swaying carriage, one hand on the strap."""
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.BLUE_PALE), rect(0, 0, 640, 40, fill=P.SURFACE), rect(0, 300, 640, 60, fill=P.GREY))
    for x in (40, 460):
        svg.add(S.window(x, 70, 150, 90, P.NIGHT))
    svg.add(line(0, 52, 640, 52, P.INK_LIGHT, 6))
    for x in (250, 330, 400):
        svg.add(line(x, 52, x, 80, P.INK_LIGHT, 4), circle(x, 88, 9, stroke=P.INK_LIGHT, width=4))
    svg.add(kit.rotate(8, 320, 230, [S.figure(320, 380, 0.95, face="sleep")]), line(346, 110, 332, 88, S.ROOKIE["shirt"], 13),
            S.dream_bubbles(380, 130, 1.2, P.BLUE), S.bust(110, 200, 0.85, S.COLLEAGUES[2], "flat"), S.bust(540, 200, 0.85, S.COLLEAGUES[4], "flat"))
    return svg


def crossroads():
    """The gate of the estate on a day off: the bus stop to the left, the tree-lined path to the right."""
    svg = S.canvas()
    S.sky(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(S.cloud(480, 60, 1.0), S.skyline(220, P.SURFACE, 9, P.BLUE_PALE), rect(0, 260, 640, 100, fill=P.SAND),
            path("M300 360 L330 260 H380 L470 360 Z", fill=P.GREY), path("M0 300 H250 L230 360 H0 Z", fill=P.INK_LIGHT))
    svg.add(rect(70, 150, 8, 150, 3, fill=P.INK_SOFT), rect(44, 130, 60, 40, 8, fill=P.BLUE), rect(120, 200, 110, 60, 8, fill=P.BLUE_PALE),
            rect(120, 194, 110, 10, 5, fill=P.BLUE))
    for x, s in ((470, 0.7), (540, 0.85), (610, 1.0)):
        svg.add(S.tree(x, 300 + s * 20, s, P.ORANGE if s < 0.8 else P.GREEN))
    svg.add(S.figure(330, 350, 0.75, face="open"))
    return svg


# ---- eating out -------------------------------------------------------------------------------------

def convenience(night):
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.BORDER, 300)
    svg.add(rect(30, 30, 260, 200, 8, fill=P.NIGHT if night else P.BLUE_LIGHT), line(160, 30, 160, 230, P.SURFACE, 6),
            rect(20, 230, 280, 14, 6, fill=P.INK_LIGHT))
    if night:
        svg.add(S.moon(230, 80, 16, P.NIGHT))
    svg.add(S.shelf(320, 40, 280, 3, [P.RED, P.ORANGE, P.GREEN, P.BLUE_LIGHT, P.ORANGE_LIGHT], 5),
            rect(330, 230, 120, 70, 8, fill=P.INK_LIGHT), rect(340, 220, 100, 20, 6, fill=P.INK_SOFT))
    for i in range(2):
        svg.add(line(370 + i * 30, 226, 376 + i * 30, 196, P.WOOD_DARK, 3), circle(375 + i * 30, 206, 9, fill=P.SURFACE, stroke=P.ORANGE_LIGHT, width=3))
    return svg


def convenience_night():
    """The convenience store at night: rice balls at a discount, two radish skewers left in the pot."""
    svg = convenience(True)
    svg.add(S.bust(130, 170, 0.8, face="flat", bottom=240), S.mug(200, 204, 0.6, P.ORANGE_LIGHT, False))
    return svg


def convenience_day():
    """The convenience store downstairs on a weekend morning, a carton of warm milk on the counter."""
    svg = convenience(False)
    svg.add(S.figure(520, 356, 0.75, face="smile"), rect(200, 200, 30, 40, 5, fill=P.SURFACE, stroke=P.BLUE, width=3),
            rect(200, 200, 30, 12, 5, fill=P.BLUE))
    return svg


def noodle_shop():
    """A noodle shop twelve years old: a steaming bowl, a counter, a cook who remembers you."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.WOOD, 260)
    for i in range(4):
        svg.add(rect(60 + i * 130, 30, 110, 70, 6, fill=P.SURFACE), rect(70 + i * 130, 44, 60, 10, 5, fill=P.RED),
                rect(70 + i * 130, 66, 80, 8, 4, fill=P.INK_LIGHT))
    svg.add(S.bust(470, 170, 0.8, S.COLLEAGUES[2], "smile", bottom=250), rect(440, 130, 60, 16, 6, fill=P.SURFACE),
            rect(0, 240, 640, 24, 8, fill=P.WOOD_DARK), S.bowl(250, 288, 1.2, P.SURFACE, P.ORANGE_LIGHT),
            path("M210 286 Q250 300 290 286", stroke=P.ORANGE, width=5), ellipse(230, 284, 12, 6, fill=P.WOOD_DARK),
            circle(270, 284, 6, fill=P.GREEN), S.lantern(590, 150, 0.9))
    return svg


def hotpot():
    """A hotpot for one: the spicy half red, the mild half pale, steam over both."""
    svg = S.canvas()
    S.room(svg, P.RED_PALE, P.WOOD, 230)
    svg.add(S.lantern(90, 80, 1.0, True), S.lantern(550, 80, 1.0, True), path("M40 220 H600 L640 360 H0 Z", fill=P.WOOD_DARK))
    svg.add(ellipse(320, 270, 150, 50, fill=P.INK_SOFT), ellipse(320, 262, 130, 40, fill=P.RED),
            path("M320 222 C300 240 340 282 320 302 C400 300 450 282 450 262 C450 242 400 224 320 222 Z", fill=P.ORANGE_PALE),
            circle(270, 256, 8, fill=P.GREEN), circle(380, 264, 8, fill=P.SURFACE), circle(250, 274, 6, fill=P.ORANGE))
    for x in (260, 320, 390):
        svg.add(path(f"M{x} 220 C{x - 12} 200 {x + 12} 180 {x} 150", stroke=P.SURFACE, width=5, opacity=0.7))
    svg.add(ellipse(520, 320, 50, 14, fill=P.SURFACE), ellipse(520, 316, 36, 8, fill=P.RED_LIGHT),
            line(470, 250, 560, 210, P.WOOD, 5), S.bust(120, 190, 0.8, face="open", bottom=250))
    return svg


def restaurant():
    """Round table, lazy susan, the team after a milestone; one dish left when it reaches you."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.WOOD, 250)
    svg.add(circle(320, 40, 60, fill=P.ORANGE_LIGHT, opacity=0.5), path("M290 50 L300 20 H340 L350 50 Z", fill=P.ORANGE), line(320, 0, 320, 20, P.INK_SOFT, 4))
    for x, who in ((110, 0), (220, 3), (420, 2), (530, 4)):
        svg.add(S.bust(x, 170, 0.75, S.COLLEAGUES[who], "smile", bottom=250))
    svg.add(S.bust(320, 166, 0.7, face="open", bottom=250), ellipse(320, 280, 300, 60, fill=P.SURFACE), ellipse(320, 274, 140, 30, fill=P.BORDER))
    for cx, food in ((250, P.GREEN), (390, P.RED_LIGHT), (320, P.ORANGE)):
        svg.add(ellipse(cx, 270, 40, 12, fill=P.BLUE_PALE), ellipse(cx, 266, 26, 7, fill=food if cx != 390 else P.BLUE_PALE))
    svg.add(S.mug(120, 270, 0.7, P.ORANGE_LIGHT, False), S.mug(500, 272, 0.7, P.ORANGE_LIGHT, False))
    return svg


def wonton_rain():
    """A wonton stall under a big umbrella in the night rain, steam rising into it."""
    svg = S.canvas()
    S.sky(svg, P.NIGHT_DEEP, P.NIGHT)
    svg.add(S.skyline(220, P.INK, 8, P.ORANGE_LIGHT), rect(0, 290, 640, 70, fill=P.INK), S.rain(0, 0, 640, 360, P.BLUE_LIGHT, 40))
    svg.add(S.umbrella(320, 70, 1.9, P.RED), circle(320, 240, 110, fill=P.ORANGE_LIGHT, opacity=0.15),
            rect(220, 220, 200, 70, 10, fill=P.WOOD), ellipse(280, 216, 40, 10, fill=P.GREY),
            path("M280 206 C272 190 288 180 280 164", stroke=P.SURFACE, width=4, opacity=0.7),
            S.bowl(370, 206, 0.5, P.SURFACE, P.ORANGE_PALE), S.bust(170, 210, 0.75, face="smile", bottom=290))
    for x in (100, 470, 560):
        svg.add(ellipse(x, 320, 40, 6, fill=P.BLUE_LIGHT, opacity=0.4))
    return svg


def food_court():
    """The food court at noon on a weekend: every window with a queue, not one empty seat."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.BORDER, 270)
    for i, c in enumerate((P.RED, P.ORANGE, P.GREEN, P.BLUE)):
        x = 20 + i * 155
        svg.add(rect(x, 30, 140, 30, 6, fill=c), rect(x, 60, 140, 110, 4, fill=P.PAPER), rect(x + 10, 70, 120, 40, 4, fill=c, opacity=0.3),
                rect(x, 160, 140, 20, 4, fill=P.INK_LIGHT))
    for i, x in enumerate((60, 140, 220, 300, 380, 460, 540, 610)):
        svg.add(S.bust(x, 220, 0.6, S.COLLEAGUES[i % 6] if i != 4 else None, "flat" if i != 4 else "open", bottom=300))
    svg.add(rect(330, 270, 110, 14, 6, fill=P.ORANGE_LIGHT), S.bowl(385, 262, 0.3, P.SURFACE, P.ORANGE, False), S.table(40, 310, 560))
    return svg


# ---- the park through the year ------------------------------------------------------------------------

def _park(svg, top, bottom, grass):
    S.sky(svg, top, bottom)
    svg.add(path("M0 230 C160 200 460 210 640 230 V360 H0 Z", fill=grass))


def park_autumn():
    """The park in autumn: the ginkgo half yellow, leaves on the path."""
    svg = S.canvas()
    _park(svg, P.BLUE_LIGHT, P.ORANGE_PALE, P.GREEN_LIGHT)
    svg.add(path("M260 360 C300 300 380 260 460 230 H500 C420 270 360 310 340 360 Z", fill=P.SAND),
            S.tree(110, 270, 1.1, P.ORANGE_LIGHT), S.tree(540, 250, 0.9, P.ORANGE), S.tree(420, 230, 0.5, P.GREEN),
            S.leaves(7, 24, 0, 200, 640, 360, (P.ORANGE, P.ORANGE_LIGHT)), S.leaves(3, 8, 60, 60, 600, 200, (P.ORANGE_LIGHT,)))
    svg.add(S.figure(330, 330, 0.6, face="smile", stride=0.4))
    return svg


def _bench_laptop(svg, screen_items):
    """A park bench, a laptop on it showing her little game."""
    _park(svg, P.BLUE_LIGHT, P.BLUE_PALE, P.GREEN_LIGHT)
    svg.add(S.tree(560, 250, 0.9), rect(140, 250, 360, 14, 5, fill=P.WOOD), rect(140, 222, 360, 12, 5, fill=P.WOOD),
            rect(160, 264, 10, 40, 3, fill=P.WOOD_DARK), rect(470, 264, 10, 40, 3, fill=P.WOOD_DARK),
            S.laptop(240, 250, 170, P.SURFACE, screen_items), S.bust(450, 190, 0.7, S.COLLEAGUES[1], "flat", bottom=250))


def game_autumn():
    """Her graduation game stuck in autumn: on the laptop a tree that never stops dropping leaves."""
    svg = S.canvas()
    _bench_laptop(svg, lambda x, y, w, h: [rect(x, y, w, h, 3, fill=P.ORANGE_PALE), rect(x + w / 2 - 4, y + h * 0.45, 8, h * 0.55, 2, fill=P.WOOD_DARK),
                                           circle(x + w / 2, y + h * 0.38, h * 0.3, fill=P.ORANGE)]
                  + S.leaves(9, 9, x + 4, y + 4, x + w - 4, y + h - 4, (P.ORANGE, P.RED)))
    return svg


def game_winter():
    """The same little game past autumn: a bare branch, a very white sky, and the cicada."""
    svg = S.canvas()
    _bench_laptop(svg, lambda x, y, w, h: [rect(x, y, w, h, 3, fill=P.SURFACE), rect(x + w / 2 - 4, y + h * 0.3, 8, h * 0.7, 2, fill=P.WOOD_DARK),
                                           line(x + w / 2, y + h * 0.5, x + w / 2 + 34, y + h * 0.25, P.WOOD_DARK, 4),
                                           ellipse(x + w / 2 + 2, y + h * 0.62, 5, 8, fill=P.GREEN_DARK)])
    return svg


def dog_park():
    """Somebody's golden retriever drops a frisbee at your feet and waits."""
    svg = S.canvas()
    _park(svg, P.BLUE_LIGHT, P.BLUE_PALE, P.GREEN)
    svg.add(S.cloud(140, 60, 0.9), S.tree(560, 250, 0.9), S.figure(220, 340, 0.75, face="open"))
    svg.add(ellipse(400, 290, 60, 30, fill=P.ORANGE_LIGHT), circle(460, 256, 26, fill=P.ORANGE_LIGHT),
            ellipse(476, 238, 10, 18, fill=P.ORANGE), rect(352, 300, 14, 36, 6, fill=P.ORANGE_LIGHT), rect(430, 300, 14, 36, 6, fill=P.ORANGE_LIGHT),
            path("M340 280 C320 270 318 250 330 240", stroke=P.ORANGE_LIGHT, width=10), circle(470, 254, 3.5, fill=P.INK),
            circle(484, 264, 5, fill=P.INK), ellipse(300, 336, 30, 8, fill=P.RED), S.sparkle(510, 220, 10))
    return svg


def lawn():
    """Lying on the lawn under a very blue sky, not getting up."""
    svg = S.canvas()
    S.sky(svg, P.BLUE, P.BLUE_LIGHT)
    svg.add(S.cloud(160, 70, 1.2), S.cloud(460, 110, 0.9), S.sun(560, 60, 22), rect(0, 250, 640, 110, fill=P.GREEN))
    svg.add(rect(200, 262, 150, 40, 20, fill=P.BLUE), rect(340, 270, 80, 26, 13, fill=P.NIGHT),
            S.head(180, 272, 0.9, S.ROOKIE["skin"], S.ROOKIE["hair"], "short", "sleep"))
    for x in range(20, 640, 46):
        svg.add(path(f"M{x} 330 l6 -16 l6 16", stroke=P.GREEN_DARK, width=3))
    return svg


def duck_boat():
    """A pedal boat shaped like a duck, the paint coming off, on a calm lake."""
    svg = S.canvas()
    S.sky(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(S.tree(60, 220, 0.8), S.tree(590, 214, 0.7), rect(0, 200, 640, 160, fill=P.TEAL))
    for y in (250, 300, 340):
        svg.add(path(f"M60 {y} q20 -8 40 0 M420 {y - 20} q20 -8 40 0", stroke=P.BLUE_PALE, width=3))
    svg.add(path("M220 280 H420 C430 320 380 330 320 330 C250 330 220 320 220 280 Z", fill=P.ORANGE_LIGHT),
            path("M400 280 C400 220 420 190 450 190 C480 190 490 220 470 240 L430 270 Z", fill=P.ORANGE_LIGHT),
            path("M466 206 L496 214 L466 222 Z", fill=P.ORANGE), circle(456, 206, 4, fill=P.INK),
            circle(260, 300, 6, fill=P.SURFACE, opacity=0.6), circle(350, 310, 8, fill=P.SURFACE, opacity=0.6),
            S.bust(320, 226, 0.7, face="smile", bottom=284))
    return svg


def lake_kiosk():
    """The kiosk by the lake: sausages, corn, cup noodles at twice the price, and a queue."""
    svg = S.canvas()
    S.sky(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(rect(0, 220, 640, 80, fill=P.TEAL), rect(0, 290, 640, 70, fill=P.SAND), S.tree(600, 300, 0.8))
    svg.add(rect(140, 120, 260, 30, 8, fill=P.GREEN_DARK), rect(150, 150, 240, 150, 6, fill=P.SURFACE),
            rect(170, 170, 200, 60, 4, fill=P.NIGHT), rect(150, 240, 240, 60, 6, fill=P.WOOD))
    for i in range(5):
        svg.add(line(190 + i * 36, 226, 194 + i * 36, 190, P.WOOD_DARK, 3), ellipse(194 + i * 36, 200, 7, 13, fill=(P.RED_LIGHT, P.ORANGE_LIGHT)[i % 2]))
    svg.add(S.figure(470, 344, 0.65, face="smile"), S.figure(540, 344, 0.6, S.COLLEAGUES[5], "flat"))
    return svg


# ---- the shops ------------------------------------------------------------------------------------

def cinema():
    """The cinema on the top floor: the screen's glow over rows of seats."""
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT_DEEP), path("M80 30 H560 L540 170 H100 Z", fill=P.BLUE_LIGHT),
            path("M80 30 H560 L540 170 H100 Z", fill=P.SURFACE, opacity=0.3), circle(240, 100, 24, fill=P.ORANGE_LIGHT),
            path("M100 170 C200 120 300 160 400 110 C460 90 520 130 540 170 Z", fill=P.GREEN), path("M0 40 L80 30 L100 170 L0 230 Z", fill=P.NIGHT))
    for row, y in enumerate((230, 280, 330)):
        for x in range(20 + row * 10, 640, 70):
            svg.add(rect(x, y, 56, 50, 14, fill=P.RED))
    svg.add(S.head(330, 226, 0.9, S.ROOKIE["skin"], S.ROOKIE["hair"], "short", "smile"), S.bowl(380, 240, 0.3, P.RED, P.ORANGE_PALE, False))
    return svg


def shop_window():
    """A shop window with one precious thing on a stand, and your reflection in the glass."""
    svg = S.canvas()
    S.room(svg, P.SAND, P.GREY, 300)
    svg.add(rect(80, 30, 480, 260, 8, fill=P.INK), rect(92, 42, 456, 236, 4, fill=P.BLUE_PALE),
            path("M110 42 L180 42 L110 160 Z", fill=P.SURFACE, opacity=0.6), rect(250, 210, 140, 68, 6, fill=P.SURFACE),
            circle(320, 150, 80, fill=P.ORANGE_PALE, opacity=0.8), kit.rotate(-30, 320, 160, [rect(312, 90, 16, 130, 6, fill=P.GREEN_DARK),
                                                                                           path("M312 220 L320 244 L328 220 Z", fill=P.ORANGE)]),
            S.sparkle(400, 100, 12, P.SURFACE), kit.group([S.bust(470, 210, 0.8, face="open", bottom=278)], opacity=0.35))
    return svg


def gift_wrap():
    """A gift for home being wrapped at the counter: Dad's knees, Mum's cough."""
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.SAND, 290)
    svg.add(S.shelf(40, 30, 560, 2, [P.RED, P.ORANGE, P.GREEN_DARK, P.SURFACE], 17), rect(60, 200, 520, 90, 10, fill=P.WOOD),
            rect(60, 190, 520, 16, 6, fill=P.WOOD_DARK))
    svg.add(rect(250, 120, 140, 70, 6, fill=P.RED), rect(310, 120, 20, 70, fill=P.ORANGE), rect(250, 146, 140, 16, fill=P.ORANGE),
            path("M320 120 C290 90 280 120 320 120 C360 90 370 120 320 120 Z", stroke=P.ORANGE, width=6),
            S.bust(470, 130, 0.6, S.COLLEAGUES[4], "smile", bottom=190), S.figure(130, 350, 0.6, face="smile"))
    return svg


def bbq():
    """The barbecue stall behind the office after the playtest: smoke, skewers, the whole team."""
    svg = S.canvas()
    S.sky(svg, P.NIGHT_DEEP, P.NIGHT)
    svg.add(S.skyline(200, P.INK, 5, P.ORANGE_LIGHT), rect(0, 280, 640, 80, fill=P.INK), S.lantern(90, 70, 0.9, True),
            rect(160, 200, 320, 40, 8, fill=P.INK_SOFT), rect(170, 192, 300, 12, 4, fill=P.RED))
    for i in range(7):
        x = 190 + i * 40
        svg.add(line(x, 196, x + 14, 150, P.WOOD, 4), ellipse(x + 8, 170, 8, 14, fill=(P.WOOD_DARK, P.RED_LIGHT)[i % 2]))
    for x in (220, 320, 420):
        svg.add(circle(x, 120, 30, fill=P.INK_LIGHT, opacity=0.35), circle(x + 20, 90, 22, fill=P.INK_LIGHT, opacity=0.25))
    for x, who in ((80, 3), (560, 4)):
        svg.add(S.bust(x, 230, 0.7, S.COLLEAGUES[who], "smile", bottom=320))
    svg.add(S.bust(320, 270, 0.7, face="smile", bottom=330), S.table(120, 320, 400, P.WOOD_DARK),
            S.mug(200, 288, 0.7, P.ORANGE_LIGHT, False), S.mug(430, 288, 0.7, P.ORANGE_LIGHT, False))
    return svg


def chess_park():
    """Two old men at chess in the pavilion, everyone around them a better player."""
    svg = S.canvas()
    _park(svg, P.BLUE_LIGHT, P.BLUE_PALE, P.GREEN)
    svg.add(path("M120 90 L320 30 L520 90 Z", fill=P.RED), rect(140, 90, 360, 16, 4, fill=P.RED_LIGHT),
            rect(150, 106, 14, 190, 4, fill=P.RED), rect(476, 106, 14, 190, 4, fill=P.RED),
            rect(250, 250, 140, 16, 6, fill=P.GREY), rect(300, 266, 40, 40, 4, fill=P.GREY))
    for i in range(6):
        svg.add(circle(270 + i * 20, 246, 7, fill=(P.RED, P.INK)[i % 2], stroke=P.ORANGE_PALE, width=2))
    svg.add(S.bust(220, 200, 0.75, OLD, "smile", bottom=280), S.bust(420, 200, 0.75, {**OLD, "shirt": P.BLUE_LIGHT}, "flat", bottom=280),
            S.figure(70, 340, 0.6, S.COLLEAGUES[2], "open"), S.figure(570, 340, 0.65, face="smile"))
    return svg


def kite_tree():
    """A kite caught in the branches and a small boy looking up at it."""
    svg = S.canvas()
    _park(svg, P.BLUE_LIGHT, P.BLUE_PALE, P.GREEN)
    svg.add(S.tree(300, 300, 1.5), kit.rotate(20, 330, 110, [poly([(330, 70), (360, 110), (330, 160), (300, 110)], fill=P.RED),
                                                             line(330, 70, 330, 160, P.ORANGE_LIGHT, 3), line(300, 110, 360, 110, P.ORANGE_LIGHT, 3)]),
            path("M330 160 C350 200 360 240 420 280", stroke=P.INK_SOFT, width=2), S.figure(430, 340, 0.45, S.COLLEAGUES[5], "sad"),
            S.figure(520, 340, 0.7, face="smile"), poly([(120, 60), (140, 40), (160, 60), (140, 90)], fill=P.BLUE), poly([(520, 80), (536, 64), (552, 80), (536, 104)], fill=P.ORANGE))
    return svg


def joggers():
    """Morning by the lake: a line of runners in matching shirts, an old man in front."""
    svg = S.canvas()
    S.sky(svg, P.ORANGE_PALE, P.BLUE_PALE)
    svg.add(S.sun(520, 90, 24, P.ORANGE_LIGHT), rect(0, 200, 640, 70, fill=P.TEAL), rect(0, 270, 640, 90, fill=P.RED_LIGHT),
            rect(0, 266, 640, 8, fill=P.SURFACE), S.tree(60, 210, 0.7))
    for i, x in enumerate((140, 240, 340, 440)):
        who = dict(OLD if i == 0 else S.COLLEAGUES[i], shirt=P.GREEN_LIGHT)
        svg.add(S.figure(x, 340, 0.6, who, "smile", stride=0.9))
    svg.add(S.figure(570, 340, 0.6, face="open"))
    return svg


def park_sketch():
    """A girl on the lakeside bench painting the willows on the far bank."""
    svg = S.canvas()
    S.sky(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(rect(0, 180, 640, 80, fill=P.TEAL), rect(0, 260, 640, 100, fill=P.GREEN))
    for x in (80, 200, 520):
        svg.add(rect(x - 5, 120, 10, 60, 3, fill=P.WOOD_DARK), path(f"M{x - 40} 190 C{x - 30} 120 {x + 30} 120 {x + 40} 190", fill=P.GREEN_LIGHT))
    svg.add(rect(160, 290, 240, 12, 5, fill=P.WOOD), rect(160, 264, 240, 10, 5, fill=P.WOOD), rect(176, 302, 8, 30, 3, fill=P.WOOD_DARK),
            rect(376, 302, 8, 30, 3, fill=P.WOOD_DARK), S.bust(250, 224, 0.75, S.COLLEAGUES[1], "flat", "long", bottom=292),
            line(300, 330, 330, 190, P.WOOD_DARK, 5), line(360, 330, 330, 190, P.WOOD_DARK, 5),
            kit.rotate(6, 330, 230, [rect(290, 190, 90, 70, 3, fill=P.SURFACE), rect(296, 220, 78, 18, fill=P.TEAL), path("M300 220 C310 200 330 200 340 220", fill=P.GREEN_LIGHT)]),
            S.figure(520, 350, 0.65, face="smile"))
    return svg


def arcade():
    """The arcade: cabinets ringing, a couple feeding coin after coin into the claw machine."""
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.LAVENDER, 300)
    for i, c in enumerate((P.BLUE, P.RED, P.GREEN)):
        x = 40 + i * 110
        svg.add(rect(x, 80, 90, 220, 12, fill=c), rect(x + 10, 100, 70, 60, 6, fill=P.NIGHT_DEEP), circle(x + 30, 130, 8, fill=P.ORANGE_LIGHT),
                rect(x + 10, 180, 70, 20, 5, fill=P.INK), circle(x + 30, 190, 6, fill=P.RED), S.sparkle(x + 60, 70, 10, P.ORANGE_LIGHT))
    svg.add(rect(400, 60, 180, 240, 12, fill=P.ORANGE), rect(414, 76, 152, 130, 6, fill=P.BLUE_PALE, opacity=0.8),
            line(490, 76, 490, 120, P.INK, 3), path("M476 120 L490 132 L504 120", stroke=P.INK, width=4))
    for i in range(6):
        svg.add(circle(430 + i * 24, 190 - (i % 2) * 12, 12, fill=(P.RED_LIGHT, P.ORANGE_LIGHT, P.GREEN_LIGHT)[i % 3]))
    svg.add(S.figure(440, 356, 0.55, S.COLLEAGUES[4], "open"), S.figure(540, 356, 0.55, S.COLLEAGUES[3], "sad"))
    return svg


def bookstore():
    """A quiet corner of the bookshop: the game-design books on the lowest shelf, a stool to sit on."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.WOOD, 300)
    svg.add(S.shelf(30, 20, 340, 4, [P.RED, P.BLUE, P.GREEN_DARK, P.ORANGE, P.LAVENDER], 21)[:-1], S.lamp(560, 300, 160, True))
    svg.add(rect(430, 250, 70, 12, 5, fill=P.WOOD_DARK), rect(455, 262, 20, 38, 4, fill=P.WOOD_DARK), S.bust(465, 190, 0.75, face="smile", bottom=252),
            kit.rotate(-10, 465, 236, [rect(430, 222, 70, 30, 4, fill=P.BLUE), rect(464, 222, 3, 30, fill=P.SURFACE)]))
    return svg


def capsule_machine():
    """A fortune capsule machine in the atrium: a coin in, a capsule rolling out."""
    svg = S.canvas()
    S.room(svg, P.LAVENDER, P.BORDER, 300)
    svg.add(circle(320, 130, 100, fill=P.BLUE_PALE, stroke=P.INK_LIGHT, width=8), rect(250, 220, 140, 90, 12, fill=P.RED),
            circle(350, 250, 16, fill=P.SURFACE), line(340, 250, 360, 250, P.INK_LIGHT, 5), rect(270, 270, 40, 26, 6, fill=P.NIGHT))
    k = 1
    for i in range(14):
        k = (k * 29 + 3) % 97
        svg.add(circle(250 + k % 140, 110 + (i // 4) * 28 + k % 10, 16, fill=(P.ORANGE, P.GREEN, P.LAVENDER, P.RED_LIGHT)[i % 4]))
    svg.add(path("M230 80 A100 100 0 0 1 300 36", stroke=P.SURFACE, width=8, opacity=0.7), circle(200, 330, 16, fill=P.ORANGE),
            path("M184 330 H216", stroke=P.SURFACE, width=3), S.figure(520, 350, 0.7, face="open"))
    return svg


def phone_shop():
    """The phone shop's new model on its stand, your old one cracked across the screen in your hand."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.BORDER, 290)
    svg.add(rect(170, 220, 300, 70, 10, fill=P.INK_LIGHT), rect(160, 210, 320, 16, 6, fill=P.SURFACE), circle(320, 130, 110, fill=P.BLUE_PALE),
            kit.rotate(-8, 320, 140, S.phone(286, 70, 1.55, P.BLUE_LIGHT)), S.sparkle(420, 70, 14), S.sparkle(210, 110, 10))
    svg.add(S.figure(560, 350, 0.7, face="flat"), kit.rotate(10, 520, 240, [S.phone(500, 220, 0.5, P.BLUE_PALE),
                                                                           path("M506 232 L518 246 L512 256 L526 262", stroke=P.INK, width=2)]))
    return svg


def taxi():
    """A taxi at full tilt, the meter running faster than your heart."""
    svg = S.canvas()
    _street(svg, P.ORANGE_PALE, P.BLUE_PALE)
    svg.add(S.sun(90, 80, 20, P.ORANGE_LIGHT), path("M130 280 V236 C130 220 150 210 170 210 L230 170 H410 L460 210 C490 210 510 222 510 240 V280 Z", fill=P.GREEN),
            path("M246 180 H314 V210 H216 Z", fill=P.BLUE_PALE), path("M326 180 H400 L434 210 H326 Z", fill=P.BLUE_PALE),
            rect(280, 156, 70, 18, 6, fill=P.ORANGE), circle(200, 284, 28, fill=P.INK), circle(440, 284, 28, fill=P.INK),
            circle(200, 284, 10, fill=P.GREY), circle(440, 284, 10, fill=P.GREY), S.bust(280, 178, 0.4, face="open", bottom=210))
    for y in (220, 244, 268):
        svg.add(line(40, y, 110, y, P.INK_LIGHT, 4))
    return svg


def tea_stall_lots():
    """A milk-tea shop new at the metro exit, a pot of bamboo fortune sticks by the counter."""
    svg = S.canvas()
    _street(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(rect(120, 80, 400, 210, 8, fill=P.ORANGE_PALE), rect(110, 64, 420, 36, 10, fill=P.GREEN_DARK),
            rect(140, 120, 200, 100, 6, fill=P.SURFACE), rect(120, 220, 400, 70, 6, fill=P.WOOD))
    for i, c in enumerate((P.WOOD, P.ORANGE_PALE, P.RED_LIGHT)):
        svg.add(path(f"M{160 + i * 60} 150 H{196 + i * 60} L{192 + i * 60} 206 H{164 + i * 60} Z", fill=c), rect(158 + i * 60, 146, 40, 8, 3, fill=P.SURFACE))
    svg.add(path("M392 220 H448 L442 170 H398 Z", fill=P.RED), rect(394, 168, 52, 8, 3, fill=P.ORANGE))
    for i in range(7):
        svg.add(line(402 + i * 6, 170, 398 + i * 7, 120 - (i % 3) * 8, P.WOOD, 4))
    svg.add(line(424, 166, 436, 96, P.ORANGE_LIGHT, 5), S.bust(270, 100, 0.5, S.COLLEAGUES[4], "smile", bottom=120),
            S.figure(580, 340, 0.7, face="open"), rect(20, 140, 60, 150, 6, fill=P.BLUE_DARK), rect(30, 150, 40, 20, 4, fill=P.SURFACE))
    return svg


def stone_steps():
    """The path behind the park: stone steps up through the bamboo to a small temple roof."""
    svg = S.canvas()
    S.sky(svg, P.ORANGE_PALE, P.PAPER)
    svg.add(path("M0 360 L0 200 C200 150 440 120 640 150 V360 Z", fill=P.GREEN_DARK),
            path("M260 60 Q320 40 380 60 L370 66 H270 Z", fill=P.INK), rect(290, 66, 60, 30, 3, fill=P.RED))
    for i in range(9):
        y = 340 - i * 28
        w = 200 - i * 16
        svg.add(rect(320 - w / 2, y, w, 20, 4, fill=P.GREY), rect(320 - w / 2, y, w, 6, 3, fill=P.SURFACE, opacity=0.5))
    for x in (40, 80, 120, 520, 560, 600):
        svg.add(line(x, 360, x + 6, 60, P.GREEN, 8))
        for y in (120, 200, 280):
            svg.add(ellipse(x + 18, y, 18, 5, fill=P.GREEN_LIGHT), ellipse(x - 12, y + 30, 16, 5, fill=P.GREEN_LIGHT))
    svg.add(S.figure(380, 300, 0.5, face="smile", stride=0.5))
    return svg


SCENES = {
    "pancake_stall": pancake_stall, "shared_bike": shared_bike, "metro_platform": metro_platform, "metro_doze": metro_doze,
    "crossroads": crossroads, "convenience_night": convenience_night, "convenience_day": convenience_day,
    "noodle_shop": noodle_shop, "hotpot": hotpot, "restaurant": restaurant, "wonton_rain": wonton_rain,
    "food_court": food_court, "park_autumn": park_autumn, "game_autumn": game_autumn, "game_winter": game_winter, "dog_park": dog_park,
    "lawn": lawn, "duck_boat": duck_boat, "lake_kiosk": lake_kiosk, "cinema": cinema, "shop_window": shop_window,
    "gift_wrap": gift_wrap, "bbq": bbq, "chess_park": chess_park, "kite_tree": kite_tree, "joggers": joggers,
    "park_sketch": park_sketch, "arcade": arcade, "bookstore": bookstore, "capsule_machine": capsule_machine,
    "phone_shop": phone_shop, "taxi": taxi, "tea_stall_lots": tea_stall_lots, "stone_steps": stone_steps,
}
