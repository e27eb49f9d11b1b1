"""Event pictures at home, 640×360: the bedroom, bathroom, kitchen and sofa at the hour the card
names, and what the phone shows there in the evening."""

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P
import scenery as S

MOM = {"skin": P.SKIN[1], "hair": P.HAIR["grey"], "shirt": P.RED_LIGHT, "pants": P.INK}
DAD = {"skin": P.SKIN[2], "hair": P.HAIR["salt"], "shirt": P.GREEN_DARK, "pants": P.INK}


def _night_room(svg, floor_y=290):
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, floor_y)


def _bedside(x, floor=296):
    return [rect(x, floor - 60, 110, 60, 8, fill=P.WOOD), rect(x, floor - 60, 110, 10, 5, fill=P.WOOD_DARK)]


# ---- the bedroom ----------------------------------------------------------------------------------

def snooze():
    """Five more minutes: the duvet over the head, the clock already at twenty-five past eight."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.SAND, 290)
    svg.add(S.window(440, 40, 140, 110, P.BLUE_LIGHT), S.sunbeam(440, 580, 150, 290, -150))
    svg.add(S.bed(60, 240, 330, P.BLUE_LIGHT), ellipse(160, 214, 70, 30, fill=P.BLUE_LIGHT),
            ellipse(106, 210, 16, 10, fill=P.HAIR["dark"]), _bedside(430), S.clock(485, 206, 26, 8, 25),
            S.phone(520, 220, 0.4, P.BLUE_PALE))
    return svg


def sleep_in():
    """Waking on a weekend with nowhere to be: sun across the duvet."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.SAND, 290)
    svg.add(S.window(420, 36, 170, 120, P.BLUE_LIGHT), S.sun(530, 80, 16), S.sunbeam(420, 590, 156, 290, -220, opacity=0.5))
    svg.add(S.bed(60, 240, 330, P.ORANGE_LIGHT, S.ROOKIE, "smile"), S.plant(600, 290, 0.8), _bedside(440))
    svg.add(S.mug(480, 204, 0.8, P.BLUE_LIGHT, False))
    return svg


def bed_scroll():
    """Lying in the dark with the phone above the face, its light the only light."""
    svg = S.canvas()
    _night_room(svg)
    svg.add(S.window(440, 40, 140, 100, P.NIGHT_DEEP, P.INK_SOFT, night=True))
    svg.add(S.bed(60, 240, 330, P.BLUE, S.ROOKIE, "open"), circle(130, 170, 80, fill=P.BLUE_LIGHT, opacity=0.18),
            kit.rotate(20, 150, 150, S.phone(128, 110, 0.55, P.BLUE_PALE)), line(170, 210, 160, 168, S.ROOKIE["shirt"], 12),
            circle(158, 166, 8, fill=S.ROOKIE["skin"]), _bedside(430), S.clock(485, 206, 22, 1, 30))
    return svg


def upstairs_noise():
    """Just lying down when the neighbour upstairs starts moving furniture."""
    svg = S.canvas()
    _night_room(svg)
    svg.add(rect(0, 0, 640, 26, fill=P.NIGHT_DEEP), S.lamp(560, 290, 140, True))
    for x in (180, 330, 470):
        svg.add(path(f"M{x - 30} 40 L{x - 14} 56 M{x} 34 V62 M{x + 30} 40 L{x + 14} 56", stroke=P.ORANGE_LIGHT, width=4))
    svg.add(S.bed(60, 250, 330, P.BLUE, S.ROOKIE, "sad"), rect(90, 176, 80, 28, 14, fill=P.SURFACE),
            S.shake(560, 150, 30, P.ORANGE_LIGHT))
    return svg


def night_window():
    """The city from a dark room: every other window still lit."""
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT_DEEP), S.stars(11, 10, 120), S.moon(470, 90, 22), S.skyline(200, P.INK, 6, P.ORANGE_LIGHT))
    svg.add(rect(0, 0, 100, 360, fill=P.NIGHT), rect(540, 0, 100, 360, fill=P.NIGHT), rect(0, 0, 640, 40, fill=P.NIGHT),
            rect(0, 250, 640, 110, fill=P.NIGHT), rect(100, 40, 440, 210, 6, stroke=P.SURFACE, width=10),
            line(320, 40, 320, 250, P.SURFACE, 6), rect(80, 250, 480, 14, 6, fill=P.SURFACE),
            S.bust(250, 236, 0.9, face="flat", bottom=360), S.mug(400, 222, 0.8, P.BLUE_LIGHT))
    return svg


# ---- the bathroom and the kitchen ---------------------------------------------------------------

def wash_up(night=False):
    """Out of bed at once: cold water, the toothbrush already in the mouth."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.BLUE_LIGHT, 300)
    for x in range(0, 640, 40):
        svg.add(line(x, 200, x, 300, P.SURFACE, 2))
    svg.add(line(0, 200, 640, 200, P.SURFACE, 2),
            S.window(480, 40, 100, 80, P.NIGHT_DEEP, P.INK_SOFT, night=True) if night else S.window(480, 40, 100, 80, P.ORANGE_PALE))
    svg.add(rect(200, 30, 220, 170, 20, fill=P.INK_LIGHT), rect(210, 40, 200, 150, 14, fill=P.BLUE_LIGHT),
            S.bust(310, 110, 0.9, face="open" if night else "flat", bottom=190), line(328, 126, 360, 112, P.ORANGE, 6),
            ellipse(332, 126, 10, 6, fill=P.SURFACE))
    if night:
        svg.add(S.sparkle(390, 60, 16), S.phone(120, 200, 0.5, P.BLUE_PALE))
    svg.add(path("M190 230 H430 C430 280 190 280 190 230 Z", fill=P.SURFACE), rect(180, 222, 260, 16, 8, fill=P.SURFACE),
            rect(300, 206, 16, 22, 4, fill=P.GREY), rect(300, 206, 40, 8, 4, fill=P.GREY),
            path("M336 216 V236", stroke=P.BLUE, width=4), rect(440, 200, 24, 34, 6, fill=P.ORANGE_LIGHT))
    return svg


def shower():
    """A hot shower long enough to fog the room."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.BLUE_LIGHT, 300)
    for y in range(40, 300, 44):
        svg.add(line(0, y, 640, y, P.SURFACE, 2))
    svg.add(line(320, 20, 320, 60, P.GREY, 8), rect(280, 56, 80, 16, 8, fill=P.GREY))
    for i in range(7):
        svg.add(line(290 + i * 10, 84, 270 + i * 16, 200, P.BLUE, 3, 0.7))
    svg.add(S.bust(320, 190, 0.9, face="sleep", bottom=300))
    for cx, cy, r in ((150, 120, 50), (500, 100, 60), (120, 250, 40), (540, 240, 50)):
        svg.add(circle(cx, cy, r, fill=P.SURFACE, opacity=0.45))
    svg.add(rect(440, 150, 60, 110, 10, fill=P.ORANGE_LIGHT), line(440, 150, 500, 150, P.WOOD_DARK, 6))
    return svg


def _kitchen(svg, wall, window_outside):
    S.room(svg, wall, P.SAND, 300)
    svg.add(S.window(60, 40, 150, 100, window_outside), rect(0, 200, 640, 100, fill=P.SURFACE),
            rect(0, 190, 640, 16, 6, fill=P.WOOD))


def brush_night():
    """Brushing the teeth at night when the stuck level suddenly comes unstuck."""
    return wash_up(night=True)


def brunch():
    """A weekend brunch: an egg with a soft yolk, toast, hot milk."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.WOOD, 250)
    svg.add(S.window(60, 30, 170, 120, P.BLUE_LIGHT), S.sun(180, 70, 14), S.plant(560, 250, 0.8))
    svg.add(path("M40 230 H600 L640 360 H0 Z", fill=P.SURFACE), ellipse(260, 290, 110, 34, fill=P.BLUE_PALE),
            ellipse(230, 286, 54, 22, fill=P.SURFACE), circle(230, 284, 15, fill=P.ORANGE),
            rect(296, 262, 60, 50, 14, fill=P.ORANGE_LIGHT), rect(302, 268, 48, 38, 10, fill=P.ORANGE_PALE),
            rect(430, 230, 46, 70, 8, fill=P.SURFACE, stroke=P.BLUE_LIGHT, width=3), rect(434, 246, 38, 50, 6, fill=P.PAPER),
            path("M446 222 C440 210 452 204 446 192", stroke=P.INK_LIGHT, width=3, opacity=0.6))
    return svg


def cooking(outside=P.ORANGE_LIGHT):
    """Cooking for yourself after work: one pan, one lamp, the window already orange."""
    svg = S.canvas()
    _kitchen(svg, P.GREEN_LIGHT, outside)
    svg.add(rect(360, 30, 180, 60, 10, fill=P.INK_LIGHT), path("M390 90 H510 L490 110 H410 Z", fill=P.INK_SOFT),
            rect(360, 180, 180, 14, 4, fill=P.INK), ellipse(430, 172, 50, 12, fill=P.INK_SOFT), line(480, 172, 540, 160, P.INK, 8),
            circle(414, 168, 8, fill=P.ORANGE), circle(440, 172, 7, fill=P.GREEN), circle(426, 176, 6, fill=P.RED_LIGHT))
    for x in (410, 440):
        svg.add(path(f"M{x} 150 C{x - 8} 138 {x + 8} 128 {x} 116", stroke=P.SURFACE, width=4, opacity=0.8))
    # A grown-up at the stove: the head well above the worktop, the hand on the pan.
    svg.add(S.figure(300, 388, 1.2, face="smile"), line(334, 222, 392, 178, S.ROOKIE["shirt"], 16), circle(396, 175, 11, fill=S.ROOKIE["skin"]),
            S.bowl(150, 170, 0.4, P.BLUE, P.SURFACE, False))
    return svg


def kitchen_noon():
    """Standing in the kitchen at noon on a day off, deciding what lunch is."""
    return cooking(P.BLUE_LIGHT)


def _fridge(svg, shelves):
    svg.add(path("M250 70 L120 360 H520 L390 70 Z", fill=P.ORANGE_PALE, opacity=0.3),
            rect(250, 40, 140, 250, 12, fill=P.SURFACE), rect(262, 52, 116, 226, 6, fill=P.ORANGE_PALE),
            line(262, 130, 378, 130, P.SURFACE, 4), line(262, 200, 378, 200, P.SURFACE, 4),
            path("M390 40 L470 70 V300 L390 290 Z", fill=P.BORDER), rect(440, 150, 8, 50, 4, fill=P.GREY))
    svg.add(shelves)


def fridge_night():
    """The fridge at night: yesterday's leftovers lit like a stage."""
    svg = S.canvas()
    _night_room(svg, 300)
    _fridge(svg, [S.bowl(300, 112, 0.3, P.BLUE, P.ORANGE_LIGHT, False), rect(330, 96, 36, 32, 6, fill=P.GREEN_LIGHT),
                  rect(276, 160, 50, 38, 8, fill=P.RED_LIGHT), rect(270, 236, 16, 40, 5, fill=P.ORANGE), rect(292, 240, 16, 36, 5, fill=P.BLUE_LIGHT)])
    svg.add(S.figure(160, 350, 0.75, face="open"))
    return svg


def fridge_empty():
    """An empty fridge: one egg, one bottle of sauce, and the light."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 300)
    _fridge(svg, [ellipse(300, 120, 10, 12, fill=P.SURFACE, stroke=P.BORDER, width=2), rect(340, 236, 18, 40, 6, fill=P.RED)])
    svg.add(S.figure(520, 350, 0.75, face="sad"))
    return svg


def laundry():
    """A mountain of washing with the favourite hoodie on top, and the machine waiting."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 300)
    svg.add(rect(360, 100, 200, 200, 16, fill=P.SURFACE), rect(360, 100, 200, 36, 14, fill=P.BORDER),
            circle(520, 118, 8, fill=P.BLUE), circle(460, 212, 66, fill=P.INK_LIGHT), circle(460, 212, 52, fill=P.BLUE_LIGHT),
            path("M420 226 Q460 196 500 226", stroke=P.SURFACE, width=5))
    svg.add(path("M90 300 L110 200 H270 L290 300 Z", fill=P.WOOD), ellipse(190, 200, 110, 26, fill=P.WOOD_DARK))
    for cx, cy, rx, c in ((150, 180, 50, P.GREEN), (230, 176, 46, P.RED_LIGHT), (190, 150, 50, P.ORANGE_LIGHT), (190, 120, 44, P.LAVENDER)):
        svg.add(ellipse(cx, cy, rx, 24, fill=c))
    svg.add(rect(150, 84, 80, 40, 16, fill=P.BLUE))
    return svg


def pothos():
    """A pothos on the sill, trailing further down the wall every week."""
    svg = S.canvas()
    S.room(svg, P.PAPER, P.WOOD, 300)
    svg.add(S.window(200, 30, 240, 160, P.BLUE_LIGHT), rect(180, 190, 280, 16, 6, fill=P.SURFACE),
            path("M290 190 H350 L342 150 H298 Z", fill=P.RED_LIGHT))
    for i, (x, y) in enumerate(((300, 150), (320, 140), (340, 150))):
        svg.add(path(f"M{x} {y} C{x - 40 + i * 30} {y + 60} {x - 60 + i * 60} {y + 90} {x - 70 + i * 70} {y + 140}",
                     stroke=P.GREEN_DARK, width=4))
        for t in range(4):
            lx, ly = x - 20 + i * 20 + (t % 2) * 16 - 8, y + 30 + t * 30
            svg.add(ellipse(lx, ly, 12, 8, fill=P.GREEN if t % 2 else P.GREEN_DARK))
    svg.add(ellipse(320, 130, 30, 16, fill=P.GREEN), ellipse(300, 120, 16, 10, fill=P.GREEN_DARK),
            S.figure(530, 350, 0.7, face="smile"), path("M470 220 H500 L506 250 H468 Z", fill=P.BLUE), line(470, 226, 450, 212, P.BLUE, 5))
    return svg


def wet_shoes():
    """This morning's soaked shoes by the door, a day later, with a smell of their own."""
    svg = S.canvas()
    S.room(svg, P.SAND, P.WOOD, 290)
    svg.add(S.door(80, 290, 130, 240, P.WOOD_DARK), rect(240, 292, 260, 30, 8, fill=P.GREEN_DARK))
    for x in (270, 380):
        svg.add(path(f"M{x} 290 V258 C{x} 246 {x + 30} 246 {x + 40} 262 L{x + 90} 272 C{x + 104} 276 {x + 104} 290 {x + 90} 290 Z",
                     fill=P.BLUE), rect(x, 286, 96, 8, 4, fill=P.SURFACE))
        svg.add(ellipse(x + 50, 318, 56, 8, fill=P.BLUE_LIGHT, opacity=0.7))
    for x, y in ((300, 230), (330, 210), (410, 226), (440, 206)):
        svg.add(path(f"M{x} {y} C{x - 8} {y - 12} {x + 8} {y - 24} {x} {y - 36}", stroke=P.GREEN, width=4, opacity=0.7))
    svg.add(S.figure(560, 350, 0.7, face="sad"))
    return svg


# ---- the sofa and the desk at home ------------------------------------------------------------------

def sofa_afternoon():
    """An afternoon on the sofa, the light through the window already slanting."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.WOOD, 290)
    svg.add(S.window(400, 30, 180, 130, P.ORANGE_LIGHT), S.sunbeam(400, 580, 160, 290, -260, opacity=0.45))
    svg.add(S.sofa(90, 280, 260, P.GREEN), S.head(150, 222, 0.85, S.ROOKIE["skin"], S.ROOKIE["hair"], "short", "sleep"),
            path("M170 236 C220 220 300 224 330 240 V262 H170 Z", fill=P.BLUE_LIGHT),
            kit.rotate(-10, 260, 218, [rect(236, 206, 56, 20, 4, fill=P.RED), rect(236, 206, 56, 6, 3, fill=P.SURFACE)]),
            S.plant(600, 290, 0.7), S.mug(440, 246, 0.7, P.SURFACE, False), rect(420, 272, 70, 10, 4, fill=P.WOOD_DARK))
    return svg


def movie_night():
    """Sunk into the sofa in the evening with the film everyone recommended."""
    svg = S.canvas()
    _night_room(svg)
    svg.add(circle(430, 140, 170, fill=P.BLUE_LIGHT, opacity=0.12),
            S.tv(330, 50, 220, 130, P.BLUE_DARK, lambda x, y, w, h: [rect(x, y + h * 0.55, w, h * 0.45, fill=P.NIGHT),
                                                                     circle(x + w * 0.7, y + h * 0.3, 14, fill=P.ORANGE_PALE)]),
            rect(320, 220, 240, 70, 8, fill=P.WOOD_DARK), S.lamp(40, 290, 170, True))
    svg.add(S.sofa(100, 296, 210, P.ORANGE), S.bust(200, 208, 0.8, face="smile", bottom=260),
            rect(150, 246, 110, 30, 12, fill=P.BLUE_LIGHT), S.bowl(258, 232, 0.3, P.RED, P.ORANGE_PALE, False))
    return svg


def online_course():
    """An online course at the desk at home: the video on one side, the notebook on the other."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.WOOD, 300)
    svg.add(S.window(460, 36, 140, 100, P.ORANGE_LIGHT), S.lamp(80, 250, 80, True), S.desk(40, 250, 560, h=50))
    svg.add(S.laptop(210, 250, 220, P.INK_SOFT, lambda x, y, w, h: [
        rect(x + 10, y + 10, w - 20, h - 34, 4, fill=P.BLUE_DARK), poly([(x + w / 2 - 14, y + h / 2 - 30), (x + w / 2 - 14, y + h / 2),
                                                                         (x + w / 2 + 14, y + h / 2 - 15)], fill=P.SURFACE),
        rect(x + 10, y + h - 16, w - 20, 6, 3, fill=P.INK_LIGHT), rect(x + 10, y + h - 16, (w - 20) * 0.35, 6, 3, fill=P.RED)]))
    svg.add(S.paper(460, 224, 90, 26, -6), S.mug(150, 214, 0.8, P.ORANGE_LIGHT))
    return svg


def stretch():
    """A stretching video on the laptop and a mat on the floor; the back clicks in three places."""
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.WOOD, 300)
    svg.add(S.window(60, 40, 150, 110, P.BLUE_LIGHT), rect(120, 310, 330, 20, 8, fill=P.TEAL))
    svg.add(S.figure(290, 316, 0.8, face="open"), line(266, 192, 240, 120, S.ROOKIE["shirt"], 11), line(314, 192, 340, 120, S.ROOKIE["shirt"], 11),
            circle(238, 114, 8, fill=S.ROOKIE["skin"]), circle(342, 114, 8, fill=S.ROOKIE["skin"]))
    svg.add(rect(470, 250, 130, 12, 5, fill=P.WOOD_DARK), rect(520, 262, 14, 40, 4, fill=P.WOOD_DARK),
            S.laptop(480, 250, 110, P.BLUE_PALE, lambda x, y, w, h: [S.figure(x + w / 2, y + h - 6, 0.28, S.COLLEAGUES[4], "smile")]))
    return svg


def home_desk_night():
    """Late at home, the laptop open on something of your own that nobody asked for."""
    svg = S.canvas()
    _night_room(svg, 300)
    svg.add(S.window(470, 36, 130, 100, P.NIGHT_DEEP, P.INK_SOFT, night=True), circle(320, 200, 150, fill=P.BLUE_LIGHT, opacity=0.1),
            S.lamp(110, 250, 90, True), S.desk(40, 250, 560, P.WOOD_DARK, h=50))
    svg.add(S.laptop(220, 250, 200, P.NIGHT, lambda x, y, w, h: [
        rect(x, y + h - 26, w, 26, fill=P.GREEN_DARK), rect(x + 30, y + h - 50, 30, 24, 3, fill=P.ORANGE),
        rect(x + 90, y + h - 70, 40, 14, 3, fill=P.BLUE_LIGHT), circle(x + 150, y + 24, 8, fill=P.ORANGE_PALE),
        S.figure(x + 45, y + h - 50, 0.12, face="smile")]))
    svg.add(S.paper(450, 226, 80, 24, 5), S.mug(170, 216, 0.8, P.BLUE_LIGHT, False))
    return svg


# ---- the phone in the evening -------------------------------------------------------------------------

def _call(svg, who, backdrop):
    """A video call filling the phone: the caller with what is behind them at home."""
    svg.add(S.handset(backdrop + [S.bust(320, 170, 0.95, who, "smile", "bun" if who is MOM else "short", bottom=314),
                                  rect(340, 58, 38, 58, 8, fill=P.INK_LIGHT), S.bust(359, 82, 0.3, face="smile", bottom=116),
                                  circle(290, 290, 12, fill=P.RED), circle(350, 290, 12, fill=P.GREEN)], P.SURFACE))


def _evening_wall(svg):
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT), S.lamp(80, 340, 150, True), S.plant(580, 340, 0.9))


def family_call():
    """Mum on video with the camera on the ceiling: half a minute of light bulb, then her face."""
    svg = S.canvas()
    _evening_wall(svg)
    svg.add(S.handset([rect(252, 44, 136, 270, 12, fill=P.PAPER), line(320, 44, 320, 110, P.INK_LIGHT, 3),
                       circle(320, 130, 26, fill=P.ORANGE_PALE), circle(320, 130, 46, fill=P.ORANGE_LIGHT, opacity=0.35),
                       rect(312, 104, 16, 10, 3, fill=P.GREY), S.bust(300, 290, 0.9, MOM, "open", "bun", bottom=314)]))
    return svg


def mom_summer():
    """Mum's bedtime voice message in summer: the photo is red chillies drying in the yard at home."""
    svg = S.canvas()
    photo = [rect(262, 104, 116, 150, 8, fill=P.ORANGE_PALE), S.sun(352, 126, 10), rect(262, 190, 116, 64, 8, fill=P.SAND),
             ellipse(320, 206, 52, 16, fill=P.WOOD)]
    photo += [ellipse(284 + (i * 13) % 72, 200 + (i * 7) % 14, 7, 3.5, fill=P.RED) for i in range(12)]
    S.voice_photo(svg, photo)
    return svg


def mom_autumn():
    """Mum's bedtime voice message as it turns cold: the photo is the persimmon tree full of fruit."""
    svg = S.canvas()
    photo = [rect(262, 104, 116, 150, 8, fill=P.BLUE_LIGHT), path("M270 250 C300 200 320 160 360 120", stroke=P.WOOD_DARK, width=6),
             path("M300 196 C320 190 340 184 370 190 M316 168 C300 150 290 140 270 136", stroke=P.WOOD_DARK, width=4)]
    photo += [circle(x, y, 9, fill=P.ORANGE) for x, y in ((330, 140), (350, 196), (290, 150), (312, 182), (276, 132), (362, 170), (340, 160))]
    S.voice_photo(svg, photo)
    return svg


def mom_spring():
    """Mum's bedtime voice message in spring: the photo is the rapeseed in flower at home."""
    svg = S.canvas()
    photo = [rect(262, 104, 116, 150, 8, fill=P.BLUE_LIGHT), path("M262 170 C300 160 340 166 378 156 V254 H262 Z", fill=P.GREEN),
             path("M262 190 C300 180 340 186 378 178 V254 H262 Z", fill=P.ORANGE_LIGHT)]
    photo += [circle(266 + (i * 19) % 110, 200 + (i * 11) % 50, 4, fill=P.ORANGE) for i in range(14)]
    S.voice_photo(svg, photo)
    return svg


def friend_call():
    """An old roommate on video, another city's night behind her."""
    svg = S.canvas()
    _evening_wall(svg)
    _call(svg, S.COLLEAGUES[4], [rect(252, 44, 136, 270, 12, fill=P.NIGHT_DEEP)] +
          [rect(262 + i * 24, 110 - (i * 17) % 40, 20, 90, 2, fill=P.INK) for i in range(5)] +
          [rect(266 + i * 24, 120 - (i * 17) % 40, 5, 6, 1, fill=P.ORANGE_LIGHT) for i in range(5)])
    return svg


def leak_photo():
    """The old house back home: a water stain on the ceiling, a basin under the drip."""
    svg = S.canvas()
    _evening_wall(svg)
    svg.add(S.handset([rect(252, 44, 136, 270, 12, fill=P.SAND), path("M280 70 C300 60 340 80 350 70 C370 90 340 110 320 104 C300 112 270 96 280 70 Z",
                                                                       fill=P.WOOD, opacity=0.5),
                       path("M318 110 C314 120 322 124 318 130", stroke=P.BLUE, width=4), circle(318, 150, 5, fill=P.BLUE),
                       circle(318, 190, 5, fill=P.BLUE), path("M280 250 H356 L348 290 H288 Z", fill=P.RED),
                       ellipse(318, 250, 38, 8, fill=P.BLUE_LIGHT)]))
    svg.add(circle(430, 60, 22, fill=P.RED))
    return svg


def night_chat():
    """The work group still lit up at night: the badge climbing on the pillow."""
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT_DEEP), ellipse(320, 330, 300, 70, fill=P.BLUE, opacity=0.35),
            circle(320, 180, 150, fill=P.BLUE_LIGHT, opacity=0.12))
    svg.add(S.handset([S.bubble(262, 64, 96, 30, P.BORDER), S.bubble(262, 112, 110, 44, P.BORDER),
                       S.bubble(282, 174, 96, 30, P.BLUE_LIGHT, False), S.bubble(262, 222, 80, 30, P.BORDER),
                       S.bubble(262, 268, 104, 30, P.BORDER)], P.BLUE_PALE, tilt=8))
    svg.add(circle(420, 50, 24, fill=P.RED), circle(420, 50, 10, fill=P.SURFACE), S.stars(2, 12, 120), S.moon(90, 60, 20))
    return svg


def rent_bill():
    """Rent day in the evening: the house on the screen, the money leaving in a line."""
    svg = S.canvas()
    _evening_wall(svg)
    svg.add(S.handset([rect(270, 70, 100, 80, 10, fill=P.BLUE_PALE), poly([(280, 110), (320, 80), (360, 110)], fill=P.RED),
                       rect(292, 110, 56, 36, 3, fill=P.SURFACE), rect(312, 122, 16, 24, 3, fill=P.WOOD),
                       rect(262, 170, 116, 16, 8, fill=P.BORDER), rect(262, 196, 80, 16, 8, fill=P.BORDER),
                       rect(262, 250, 116, 34, 17, fill=P.RED)]))
    for i in range(4):
        svg.add(circle(460 + i * 36, 130 + i * 30, 16, fill=P.ORANGE, stroke=P.ORANGE_LIGHT, width=4, opacity=1 - i * 0.2))
    return svg


def shopping_cart():
    """The shopping cart at night, fuller than the wallet."""
    svg = S.canvas()
    _evening_wall(svg)
    tiles = []
    for i, c in enumerate((P.ORANGE_LIGHT, P.BLUE_LIGHT, P.RED_LIGHT, P.GREEN_LIGHT)):
        x, y = 262 + (i % 2) * 62, 60 + (i // 2) * 86
        tiles += [rect(x, y, 54, 74, 8, fill=P.PAPER), rect(x + 8, y + 8, 38, 38, 6, fill=c), rect(x + 8, y + 54, 30, 8, 4, fill=P.RED)]
    cart = [path("M280 246 H296 L306 280 H352 L362 256 H300", stroke=P.INK, width=5), circle(312, 292, 5, fill=P.INK), circle(346, 292, 5, fill=P.INK)]
    svg.add(S.handset(tiles + cart))
    svg.add(circle(430, 60, 22, fill=P.RED))
    return svg


def wedding_invite():
    """A roommate's wedding invitation, red and gold, and a date to keep free."""
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.ORANGE_PALE), circle(320, 180, 150, fill=P.SURFACE, opacity=0.6))
    svg.add(kit.rotate(-8, 320, 190, [rect(200, 90, 240, 180, 10, fill=P.RED), rect(212, 102, 216, 156, 6, stroke=P.ORANGE, width=3),
                                      path(kit.heart(300, 170, 26), fill=P.ORANGE), path(kit.heart(340, 176, 26), fill=P.ORANGE_LIGHT)]))
    svg.add(S.sparkle(170, 90, 16), S.sparkle(480, 280, 14), S.sparkle(470, 90, 10, P.RED_LIGHT))
    return svg


def mountain_photo():
    """A photo from a place with no signal: a ridge, a sea of cloud, a narrow path."""
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.BLUE_PALE), circle(320, 180, 150, fill=P.SURFACE, opacity=0.5))
    svg.add(S.handset([rect(252, 44, 136, 270, 12, fill=P.BLUE_LIGHT), S.sun(350, 90, 12, P.ORANGE_LIGHT),
                       path("M252 220 L300 130 L330 170 L360 120 L388 180 V314 H252 Z", fill=P.INK_SOFT),
                       path("M300 130 L312 152 L290 152 Z M360 120 L372 140 L350 140 Z", fill=P.SURFACE),
                       ellipse(280, 230, 50, 16, fill=P.SURFACE), ellipse(360, 240, 50, 14, fill=P.SURFACE),
                       path("M320 314 C316 280 336 262 326 236", stroke=P.SAND, width=5)]))
    return svg


def flat_listing():
    """The agent's listing in the evening: a south-facing flat with a balcony, four stops nearer."""
    svg = S.canvas()
    _evening_wall(svg)
    svg.add(S.handset([rect(262, 60, 116, 120, 6, fill=P.PAPER), rect(262, 60, 116, 120, 6, stroke=P.INK_LIGHT, width=4),
                       line(320, 60, 320, 130, P.INK_LIGHT, 4), line(262, 130, 350, 130, P.INK_LIGHT, 4),
                       rect(270, 68, 40, 24, 3, fill=P.BLUE_PALE), rect(330, 140, 40, 32, 3, fill=P.GREEN_LIGHT),
                       S.sun(366, 80, 8), rect(262, 196, 116, 14, 7, fill=P.BORDER), rect(262, 220, 70, 14, 7, fill=P.BORDER),
                       rect(262, 260, 116, 34, 17, fill=P.BLUE)]))
    return svg


def _day_off_bed(outside, weather, blanket=P.ORANGE_LIGHT, face="smile"):
    """A day-off morning in bed, the window showing the weather."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.SAND, 290)
    svg.add(S.window(420, 36, 170, 120, outside), weather, S.bed(60, 240, 330, blanket, S.ROOKIE, face), _bedside(440),
            S.phone(470, 214, 0.4, P.BLUE_PALE))
    return svg


def bed_rain():
    """A rainy day off: rain on the window, and for once no metro to squeeze onto."""
    return _day_off_bed(P.INK_LIGHT, S.rain(426, 42, 584, 150, P.BLUE_PALE, 18))


def bed_snow():
    """A winter day off: frost along the window's panes, the duvet three times as hard to leave."""
    frost = []
    for px in (423, 508):
        for py in (39, 99):
            pw, ph = 79, 54
            b = py + ph
            frost += [path(f"M{px} {b} V{b - 16} Q{px + pw * 0.25} {b - 30} {px + pw * 0.5} {b - 14} "
                           f"Q{px + pw * 0.75} {b - 2} {px + pw} {b - 20} V{b} Z", fill=P.SURFACE, opacity=0.75),
                      path(f"M{px} {py} H{px + 26} Q{px + 12} {py + 6} {px} {py + 22} Z", fill=P.SURFACE, opacity=0.6)]
    return _day_off_bed(P.BLUE_PALE, frost, P.RED_LIGHT, "sleep")


def bed_grey():
    """An overcast morning, the room as dim as if it were not morning yet."""
    svg = _day_off_bed(P.GREY, [S.cloud(470, 80, 0.7, P.INK_LIGHT), S.cloud(540, 110, 0.6, P.INK_LIGHT)], P.BLUE_LIGHT, "sleep")
    svg.add(rect(0, 0, 640, 360, fill=P.INK, opacity=0.12))
    return svg


SCENES = {
    "snooze": snooze, "sleep_in": sleep_in, "bed_scroll": bed_scroll, "upstairs_noise": upstairs_noise,
    "night_window": night_window, "wash_up": wash_up, "shower": shower, "brunch": brunch, "cooking": cooking,
    "fridge_night": fridge_night, "fridge_empty": fridge_empty, "laundry": laundry, "pothos": pothos,
    "wet_shoes": wet_shoes, "sofa_afternoon": sofa_afternoon, "movie_night": movie_night,
    "online_course": online_course, "brush_night": brush_night, "kitchen_noon": kitchen_noon,
    "friend_call": friend_call, "stretch": stretch, "home_desk_night": home_desk_night,
    "family_call": family_call, "mom_summer": mom_summer, "mom_autumn": mom_autumn, "mom_spring": mom_spring,
    "leak_photo": leak_photo, "night_chat": night_chat, "rent_bill": rent_bill, "shopping_cart": shopping_cart,
    "wedding_invite": wedding_invite, "mountain_photo": mountain_photo, "flat_listing": flat_listing,
    "bed_rain": bed_rain, "bed_snow": bed_snow, "bed_grey": bed_grey,
}
