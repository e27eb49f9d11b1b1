"""Event pictures, 16:9 (640×360): one small scene per family of events, built from the shared
scenery so a day of cards reads as one place."""

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P
import scenery as S
import scenes_home
import scenes_town
import scenes_work


def event_default():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 270)
    svg.add(S.window(420, 46, 150, 120), S.plant(590, 262, 0.9))
    svg.add(S.desk(90, 236, 380), S.monitor(150, 104, 170, 108, P.BLUE_PALE, S.doc_lines),
            S.mug(380, 200), S.paper(320, 214, 50, 26, -8))
    return svg


def events_special():
    svg = S.canvas()
    S.sky(svg, P.NIGHT, P.BLUE_DARK)
    svg.add(S.stars(7, 40, 360), circle(320, 180, 120, fill=P.ORANGE, opacity=0.16),
            circle(320, 180, 84, fill=P.ORANGE, opacity=0.22))
    svg.add(kit.rotate(-6, 320, 190, [rect(240, 96, 160, 200, 20, fill=P.SURFACE),
                                      rect(256, 112, 128, 80, 12, fill=P.ORANGE_PALE),
                                      poly(kit.star_points(320, 152, 30, 13), fill=P.ORANGE),
                                      rect(262, 208, 116, 10, 5, fill=P.BORDER), rect(262, 228, 80, 10, 5, fill=P.BORDER),
                                      rect(262, 256, 116, 24, 12, fill=P.BLUE)]))
    svg.add(S.sparkle(170, 110, 20), S.sparkle(480, 90, 16, P.SURFACE), S.sparkle(460, 270, 24),
            S.sparkle(150, 270, 12, P.SURFACE))
    return svg


# ---- morning and the way in ------------------------------------------------------------------------

def alarm():
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 290)
    svg.add(S.window(420, 40, 160, 120, P.ORANGE_PALE), circle(500, 100, 26, fill=P.ORANGE_LIGHT))
    svg.add(S.bed(60, 236, 320, P.BLUE_LIGHT, S.ROOKIE, "sad"))
    svg.add(rect(430, 236, 120, 60, 8, fill=P.WOOD), rect(430, 236, 120, 10, 5, fill=P.WOOD_DARK))
    svg.add(S.clock(490, 196, 30, 8, 0), circle(468, 164, 8, fill=P.RED), circle(512, 164, 8, fill=P.RED),
            S.shake(490, 196, 40, P.RED))
    return svg


def bedroom():
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.SAND, 290)
    svg.add(S.window(90, 50, 140, 110, P.BLUE_LIGHT), rect(270, 60, 60, 80, 4, fill=P.BLUE),
            poly(kit.star_points(300, 100, 16, 7), fill=P.ORANGE_LIGHT), S.lamp(580, 290, 150, False))
    svg.add(S.bed(300, 250, 260, P.GREEN_LIGHT), S.plant(60, 290, 0.9))
    return svg


def bedroom_night():
    """The night before the first day: the lamp on, the shirt on the chair, three alarms set."""
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, 290)
    svg.add(S.window(90, 50, 140, 110, P.NIGHT_DEEP, P.INK_SOFT, night=True), S.lamp(580, 290, 150, True))
    svg.add(rect(420, 150, 16, 140, 4, fill=P.WOOD_DARK), rect(400, 160, 70, 84, 14, fill=P.BLUE_LIGHT),
            path("M420 160 L435 184 L450 160 Z", fill=P.SURFACE))
    svg.add(S.bed(60, 250, 300, P.BLUE, S.ROOKIE, "open"), S.phone(330, 230, 0.5, P.BLUE_PALE),
            S.clock(300, 200, 16, 8, 0))
    return svg


def commute():
    svg = S.canvas()
    S.sky(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(S.sun(90, 70, 26), S.skyline(220, P.BLUE_LIGHT, 5), S.skyline(260, P.SURFACE, 11, P.BLUE_PALE),
            rect(0, 286, 640, 74, fill=P.SAND), rect(0, 286, 640, 10, fill=P.GREY))
    for i, x in enumerate((150, 470, 560)):
        svg.add(S.figure(x, 330, 0.55, S.COLLEAGUES[i + 2], "flat", stride=0.6))
    svg.add(S.person_shadow(320, 340, 1.0), S.figure(320, 338, 0.8, face="flat", stride=0.8),
            rect(340, 230, 34, 40, 8, fill=P.WOOD_DARK))
    return svg


def subway():
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.BLUE_PALE), rect(0, 0, 640, 40, fill=P.SURFACE),
            rect(0, 300, 640, 60, fill=P.GREY))
    for x in (40, 250, 460):
        svg.add(S.window(x, 70, 150, 90, P.NIGHT))
    svg.add(line(0, 52, 640, 52, P.INK_LIGHT, 6))
    for x in (90, 220, 360, 500, 590):
        svg.add(line(x, 52, x, 80, P.INK_LIGHT, 4), circle(x, 88, 9, stroke=P.INK_LIGHT, width=4))
    crowd = [(70, 0), (170, 2), (440, 4), (540, 5), (620, 1)]
    for x, who in crowd:
        svg.add(S.bust(x, 190, 0.9, S.COLLEAGUES[who], "flat"))
    svg.add(line(300, 40, 300, 300, P.INK_LIGHT, 8), S.bust(320, 196, 1.0, face="sad", arms_up=False),
            S.phone(260, 230, 0.6))
    return svg


def rain():
    """Caught out: no umbrella, the bag held over the head, rain bouncing off the pavement."""
    svg = S.canvas()
    S.sky(svg, P.INK_LIGHT, P.BLUE_LIGHT)
    svg.add(S.skyline(250, P.BLUE_LIGHT, 2, P.BLUE_PALE), rect(0, 300, 640, 60, fill=P.INK_SOFT), S.cloud(150, 50, 1.3, P.INK_SOFT), S.cloud(480, 40, 1.5, P.INK_SOFT),
            S.rain(0, 80, 640, 360, P.BLUE_PALE, 26),
            ellipse(320, 330, 120, 14, fill=P.BLUE_LIGHT, opacity=0.6))
    svg.add(S.figure(320, 330, 0.8, face="sad", stride=0.6),
            rect(282, 162, 76, 26, 8, fill=P.WOOD_DARK), line(290, 188, 296, 212, P.INK, 4), line(350, 188, 344, 212, P.INK, 4))
    for x in (250, 400, 450):
        svg.add(path(f"M{x - 10} 326 Q{x} 314 {x + 10} 326", stroke=P.BLUE_PALE, width=3, fill="none"))
    return svg


def rain_office():
    """Rain on the office window: the desk lamp on at noon, the city gone grey."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 270)
    svg.add(S.window(60, 40, 260, 170, P.INK_LIGHT), S.rain(66, 46, 314, 204, P.BLUE_PALE, 20),
            S.window(360, 40, 220, 170, P.INK_LIGHT), S.rain(366, 46, 574, 204, P.BLUE_PALE, 20))
    svg.add(S.bust(470, 200, 0.8, face="flat"), S.desk(120, 236, 400),
            S.monitor(170, 120, 160, 100, P.BLUE_PALE, S.doc_lines), S.mug(380, 204), S.lamp(560, 236, 90, True))
    return svg


def elevator():
    svg = S.canvas()
    S.room(svg, P.SAND, P.GREY, 310)
    svg.add(rect(170, 40, 300, 270, 8, fill=P.INK_LIGHT), rect(186, 80, 132, 230, 4, fill=P.BORDER),
            rect(322, 80, 132, 230, 4, fill=P.BORDER), rect(270, 48, 100, 24, 6, fill=P.NIGHT),
            poly([(300, 66), (310, 54), (320, 66)], fill=P.ORANGE), rect(330, 56, 28, 6, 3, fill=P.ORANGE),
            rect(490, 150, 36, 70, 10, fill=P.INK_LIGHT), circle(508, 172, 9, fill=P.ORANGE), circle(508, 200, 9, fill=P.SURFACE))
    svg.add(S.figure(110, 340, 0.8, face="flat"), S.figure(560, 340, 0.7, S.COLLEAGUES[3], "flat"))
    return svg


def bus():
    svg = S.canvas()
    S.sky(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(S.skyline(230, P.SURFACE, 8), rect(0, 300, 640, 60, fill=P.INK_LIGHT), S.tree(600, 300, 0.7))
    svg.add(rect(90, 130, 420, 150, 30, fill=P.ORANGE), rect(90, 240, 420, 18, fill=P.ORANGE_LIGHT))
    for x in (120, 210, 300, 390):
        svg.add(rect(x, 150, 76, 60, 10, fill=P.BLUE_PALE))
    svg.add(rect(470, 150, 30, 90, 8, fill=P.BLUE_PALE), S.bust(158, 190, 0.55, S.COLLEAGUES[5], "flat"),
            S.bust(340, 192, 0.55, face="smile"), circle(170, 282, 26, fill=P.INK), circle(430, 282, 26, fill=P.INK),
            circle(170, 282, 10, fill=P.GREY), circle(430, 282, 10, fill=P.GREY),
            rect(560, 150, 8, 150, 3, fill=P.INK_SOFT), rect(540, 130, 48, 34, 8, fill=P.BLUE))
    return svg


# ---- the office ----------------------------------------------------------------------------------

def office():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 260)
    svg.add(S.window(40, 40, 180, 110), S.window(420, 40, 180, 110), S.plant(320, 250, 1.0))
    for x, who in ((60, 0), (380, 3)):
        svg.add(S.bust(x + 170, 190, 0.8, S.COLLEAGUES[who], "flat", bottom=256))
        svg.add(S.desk(x, 250, 220), S.monitor(x + 14, 164, 116, 74, P.BLUE_PALE, S.doc_lines))
    return svg


def desk():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 300)
    svg.add(S.window(470, 30, 130, 100), rect(60, 60, 40, 40, 3, fill=P.ORANGE_LIGHT), rect(110, 70, 40, 40, 3, fill=P.GREEN_LIGHT))
    svg.add(S.bust(190, 160, 1.15, face="flat", bottom=276))
    svg.add(S.desk(40, 270, 560), S.monitor(290, 110, 230, 136, P.BLUE_PALE, S.doc_lines),
            rect(130, 254, 150, 18, 6, fill=P.INK_LIGHT), S.mug(550, 236), S.plant(80, 270, 0.7))
    return svg


def standup():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 280)
    svg.add(S.whiteboard(190, 30, 260, 150))
    people = [(90, 0, "flat"), (200, 1, "smile"), (440, 2, "smile"), (550, 3, "flat")]
    for x, who, face in people:
        svg.add(S.figure(x, 350, 0.75, S.COLLEAGUES[who], face))
    svg.add(S.figure(320, 350, 0.75, face="open"))
    return svg


def meeting():
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 270)
    svg.add(rect(200, 30, 240, 140, 8, fill=P.INK), rect(210, 40, 220, 120, 4, fill=P.SURFACE),
            rect(240, 110, 30, 40, 3, fill=P.BLUE), rect(290, 80, 30, 70, 3, fill=P.GREEN), rect(340, 96, 30, 54, 3, fill=P.ORANGE),
            rect(390, 60, 30, 90, 3, fill=P.RED))
    for x, who in ((100, 0), (210, 3), (430, 2), (540, 1)):
        svg.add(S.bust(x, 210, 0.75, S.COLLEAGUES[who], "flat"))
    svg.add(S.bust(320, 214, 0.75, face="flat"))
    svg.add(path("M40 280 H600 L640 360 H0 Z", fill=P.WOOD), rect(40, 272, 560, 14, 7, fill=P.WOOD_DARK),
            S.paper(150, 296, 70, 40, -6), S.paper(400, 300, 70, 40, 8), S.mug(520, 290, 0.8, steam=False))
    return svg


def review():
    svg = S.canvas()
    S.room(svg, P.SAND, P.BORDER, 290)
    svg.add(rect(60, 30, 300, 180, 10, fill=P.SURFACE, stroke=P.INK_LIGHT, width=5))
    svg.add(S.doc_lines(60, 30, 300, 180), rect(250, 130, 90, 60, 6, fill=P.BLUE_PALE),
            path("M262 180 L284 150 L300 166 L330 140", stroke=P.BLUE, width=4))
    svg.add(S.figure(420, 350, 0.8, face="open"), line(400, 252, 372, 218, S.ROOKIE["shirt"], 11),
            circle(370, 214, 7, fill=S.ROOKIE["skin"]), line(366, 210, 322, 168, P.INK, 4))
    # the lead designer at the table, arms folded, spinning a pen: the faster it spins, the riskier the plan
    svg.add(S.bust(560, 222, 0.8, S.COLLEAGUES[3], "flat", bottom=300), rect(528, 268, 64, 16, 8, fill=P.INK_SOFT),
            S.table(490, 304, 140), kit.rotate(-30, 600, 258, [rect(596, 236, 7, 44, 3, fill=P.BLUE)]),
            path("M584 240 A20 20 0 0 1 616 236 M618 276 A20 20 0 0 1 586 280", stroke=P.INK_LIGHT, width=3))
    return svg


def document():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.WOOD, 250)
    for i, (x, y, t) in enumerate(((130, 60, -8), (230, 50, 4), (340, 70, -3))):
        svg.add(S.paper(x, y, 170, 220, t))
    svg.add(kit.rotate(-40, 520, 200, [rect(500, 100, 24, 180, 6, fill=P.BLUE), path("M500 280 L512 306 L524 280 Z", fill=P.INK),
                                       rect(500, 100, 24, 24, 4, fill=P.INK_SOFT)]))
    svg.add(rect(60, 300, 520, 20, 6, fill=P.SURFACE), rect(70, 284, 500, 20, 6, fill=P.SURFACE, opacity=0.9))
    return svg


def spreadsheet():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 300)
    svg.add(S.desk(60, 290, 520))
    svg.add(S.monitor(140, 30, 360, 220, P.SURFACE, S.sheet_cells))
    svg.add(S.mug(520, 254), rect(70, 250, 50, 40, 6, fill=P.GREEN_LIGHT))
    return svg


def bug():
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, 300)
    svg.add(S.desk(60, 290, 520), S.monitor(150, 30, 340, 210, P.RED_PALE))
    svg.add(rect(170, 48, 300, 26, 6, fill=P.RED), circle(186, 61, 6, fill=P.SURFACE))
    # the bug itself: a round beetle with six legs, a little too pleased with itself
    for dy in (-20, 0, 20):
        svg.add(line(280, 150 + dy, 250, 140 + dy * 1.4, P.INK, 5), line(360, 150 + dy, 390, 140 + dy * 1.4, P.INK, 5))
    svg.add(ellipse(320, 156, 46, 56, fill=P.RED), line(320, 104, 320, 212, P.NIGHT_DEEP, 4),
            circle(320, 104, 24, fill=P.INK), circle(311, 100, 5, fill=P.SURFACE), circle(329, 100, 5, fill=P.SURFACE),
            path("M310 84 Q300 66 290 62 M330 84 Q340 66 350 62", stroke=P.INK, width=4),
            circle(302, 150, 8, fill=P.NIGHT_DEEP, opacity=0.4), circle(340, 176, 7, fill=P.NIGHT_DEEP, opacity=0.4))
    svg.add(S.mug(530, 254, 1.0, P.BLUE_LIGHT, False))
    return svg


def playtest():
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 280)
    svg.add(S.tv(200, 40, 240, 140, P.BLUE_DARK, lambda x, y, w, h: [
        rect(x, y + h - 30, w, 30, fill=P.GREEN), circle(x + 70, y + h - 50, 16, fill=P.ORANGE),
        rect(x + 140, y + h - 70, 40, 40, 4, fill=P.RED_LIGHT), S.sparkle(x + 190, y + 30, 10, P.ORANGE_LIGHT)]))
    svg.add(S.sofa(170, 300, 300, P.LAVENDER), S.bust(260, 236, 0.75, S.COLLEAGUES[4], "open"),
            S.controller(300, 300, 0.6), S.bust(400, 236, 0.75, S.COLLEAGUES[5], "smile"))
    svg.add(S.figure(570, 350, 0.7, face="flat"), rect(520, 230, 40, 54, 4, fill=P.SURFACE), line(528, 246, 552, 246, P.INK_LIGHT, 3),
            line(528, 258, 552, 258, P.INK_LIGHT, 3))
    return svg


def crunch():
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, 300)
    svg.add(S.window(430, 30, 160, 110, P.NIGHT_DEEP, P.INK_SOFT, night=True), S.clock(90, 80, 34, 11, 40))
    svg.add(circle(300, 190, 160, fill=P.BLUE_LIGHT, opacity=0.12))
    svg.add(S.bust(190, 170, 1.1, face="sad", bottom=286), path("M174 160 Q180 166 186 160 M194 160 Q200 166 206 160", stroke=P.SKIN_SHADE[P.SKIN[1]], width=3))
    svg.add(S.desk(60, 280, 520), S.monitor(260, 150, 180, 110, P.BLUE_PALE, S.doc_lines))
    for i in range(5):
        svg.add(rect(450 + i * 22, 240 - (i % 2) * 4, 16, 40, 5, fill=(P.RED, P.ORANGE, P.GREEN)[i % 3]))
    svg.add(rect(80, 240, 60, 40, 4, fill=P.SURFACE), rect(86, 226, 60, 40, 4, fill=P.SURFACE))
    return svg


def overtime():
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT_DEEP), S.skyline(200, P.NIGHT, 4, P.ORANGE_LIGHT), S.stars(3, 24, 120),
            circle(540, 60, 24, fill=P.ORANGE_PALE))
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT_DEEP, opacity=0.25), rect(0, 230, 640, 130, fill=P.NIGHT))
    svg.add(circle(250, 200, 110, fill=P.ORANGE_LIGHT, opacity=0.18), S.lamp(150, 250, 100, True))
    svg.add(S.bust(300, 170, 0.9, face="flat", bottom=252), S.desk(120, 246, 400, P.WOOD_DARK), S.monitor(330, 150, 140, 86, P.BLUE_LIGHT))
    return svg


def coffee():
    svg = S.canvas()
    S.room(svg, P.SAND, P.WOOD, 250)
    svg.add(rect(150, 40, 170, 210, 20, fill=P.INK), rect(168, 60, 134, 50, 10, fill=P.INK_SOFT),
            circle(200, 85, 10, fill=P.ORANGE), circle(235, 85, 10, fill=P.GREEN), rect(258, 75, 30, 20, 5, fill=P.BLUE_LIGHT),
            rect(196, 124, 78, 20, 6, fill=P.GREY), line(220, 144, 220, 178, P.WOOD_DARK, 6), line(250, 144, 250, 178, P.WOOD_DARK, 6))
    svg.add(S.mug(222, 190, 1.3, P.SURFACE, True), S.mug(430, 192, 1.6, P.BLUE_LIGHT, True),
            rect(380, 248, 140, 12, 5, fill=P.SURFACE, opacity=0.5))
    return svg


def pantry():
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.SAND, 290)
    svg.add(rect(40, 50, 130, 240, 14, fill=P.SURFACE, stroke=P.BORDER, width=4), line(40, 130, 170, 130, P.BORDER, 4),
            rect(150, 70, 8, 40, 4, fill=P.GREY), rect(150, 150, 8, 60, 4, fill=P.GREY))
    svg.add(S.shelf(220, 30, 220, 2, [P.ORANGE, P.RED, P.BLUE_LIGHT, P.GREEN, P.ORANGE_LIGHT], 4))
    svg.add(rect(220, 200, 380, 90, 10, fill=P.WOOD), rect(470, 140, 110, 64, 10, fill=P.INK_LIGHT),
            rect(480, 150, 70, 44, 6, fill=P.NIGHT), circle(566, 160, 5, fill=P.GREEN), S.mug(300, 166, 1.0, P.SURFACE))
    svg.add(S.figure(380, 356, 0.85, S.COLLEAGUES[4], "smile"))
    return svg


def boss():
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.WOOD_DARK, 280)
    svg.add(S.window(60, 36, 230, 150, P.BLUE_LIGHT), S.shelf(400, 30, 200, 2, [P.RED, P.INK, P.ORANGE, P.BLUE], 9))
    svg.add(S.chair_back(320, 110, P.INK), S.bust(320, 160, 1.05, S.COLLEAGUES[0], "smile"))
    svg.add(rect(100, 250, 440, 110, 12, fill=P.WOOD_DARK), rect(90, 240, 460, 20, 8, fill=P.WOOD),
            S.mug(200, 206, 1.0, P.SURFACE, True), S.paper(380, 222, 60, 24, 6), S.clock(560, 200, 24, 10, 10))
    return svg


def phone():
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.BLUE_PALE), circle(320, 180, 150, fill=P.SURFACE, opacity=0.5))
    svg.add(kit.rotate(-6, 320, 180, [rect(240, 20, 160, 320, 26, fill=P.INK), rect(252, 44, 136, 270, 12, fill=P.SURFACE),
                                      S.bubble(262, 64, 96, 36, P.BORDER), S.bubble(282, 124, 96, 48, P.BLUE_LIGHT, False),
                                      S.bubble(262, 198, 70, 30, P.BORDER), S.bubble(292, 250, 86, 32, P.BLUE_LIGHT, False)]))
    svg.add(circle(430, 60, 22, fill=P.RED), S.shake(320, 180, 100, P.INK_LIGHT))
    return svg


def snow_photo():
    """A voice message at bedtime, and the photo under it: snow on the roofs at home."""
    svg = S.canvas()
    photo = [rect(262, 104, 116, 150, 8, fill=P.INK_LIGHT), rect(262, 200, 116, 54, 8, fill=P.SURFACE)]
    for x, w in ((272, 40), (322, 46)):
        photo += [rect(x, 176, w, 34, 2, fill=P.WOOD), path(f"M{x - 6} 178 L{x + w / 2} 150 L{x + w + 6} 178 Z", fill=P.SURFACE)]
    photo += [circle(262 + (i * 37) % 116, 112 + (i * 23) % 60, 3, fill=P.SURFACE) for i in range(12)]
    S.voice_photo(svg, photo)
    return svg


def interview():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 270)
    svg.add(S.window(250, 30, 140, 110), S.plant(590, 270, 0.9))
    svg.add(S.bust(130, 190, 0.9, S.COLLEAGUES[3], "flat", bottom=276), S.bust(510, 190, 0.9, face="smile", bottom=276))
    svg.add(S.table(60, 276, 520), S.paper(210, 236, 90, 60, -4), S.paper(340, 240, 80, 56, 6), S.mug(470, 238, 0.8, steam=False))
    return svg


def launch():
    svg = S.canvas()
    S.sky(svg, P.BLUE_DARK, P.BLUE)
    svg.add(S.confetti(11, 60, 0, 0, 640, 300), circle(320, 160, 130, fill=P.ORANGE, opacity=0.15))
    svg.add(path("M320 40 C360 70 372 140 360 210 H280 C268 140 280 70 320 40 Z", fill=P.SURFACE),
            circle(320, 120, 22, fill=P.BLUE_LIGHT, stroke=P.INK, width=6),
            path("M280 170 L244 230 H284 Z M360 170 L396 230 H356 Z", fill=P.RED),
            path("M292 212 C300 260 312 280 320 300 C328 280 340 260 348 212 Z", fill=P.ORANGE),
            path("M306 212 C310 240 316 252 320 264 C324 252 330 240 334 212 Z", fill=P.ORANGE_PALE))
    svg.add(rect(0, 300, 640, 60, fill=P.NIGHT), S.cloud(200, 300, 1.3, P.SURFACE, 0.8), S.cloud(440, 304, 1.2, P.SURFACE, 0.8))
    return svg


def award():
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT), path("M250 0 H390 L480 300 H160 Z", fill=P.ORANGE_PALE, opacity=0.25))
    svg.add(rect(200, 280, 240, 80, 8, fill=P.RED), rect(180, 270, 280, 20, 8, fill=P.RED_LIGHT), S.trophy(320, 272, 1.3),
            S.sparkle(210, 100, 18), S.sparkle(440, 80, 14, P.SURFACE), S.sparkle(470, 190, 10), S.confetti(4, 30, 20, 20, 620, 260))
    return svg


def farewell():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 280)
    svg.add(S.window(440, 40, 150, 110, P.ORANGE_PALE), S.desk(40, 250, 300))
    svg.add(S.box(130, 180, 140, 74), S.plant(190, 182, 0.7), S.mug(150, 150, 0.8, P.BLUE_LIGHT, False))
    svg.add(S.figure(430, 350, 0.7, S.COLLEAGUES[1], "smile"), S.figure(540, 350, 0.7, face="sad"),
            line(560, 230, 590, 190, S.ROOKIE["shirt"], 10), circle(592, 186, 8, fill=S.ROOKIE["skin"]))
    return svg


# ---- meals ----------------------------------------------------------------------------------------

def lunch():
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.SAND, 250)
    svg.add(S.window(250, 30, 140, 100), S.bust(130, 180, 0.8, S.COLLEAGUES[4], "smile", bottom=262),
            S.bust(510, 180, 0.8, S.COLLEAGUES[2], "open", bottom=262), S.bust(320, 176, 0.7, face="smile", bottom=262))
    svg.add(S.table(40, 262, 560), rect(130, 232, 100, 30, 8, fill=P.RED), rect(130, 226, 100, 10, 5, fill=P.RED_LIGHT),
            S.bowl(320, 222, 0.7, P.BLUE, P.ORANGE_LIGHT), rect(420, 230, 96, 32, 8, fill=P.GREEN_DARK),
            rect(420, 224, 96, 10, 5, fill=P.GREEN))
    return svg


def canteen():
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 300)
    svg.add(rect(0, 40, 640, 30, fill=P.ORANGE), rect(40, 170, 560, 130, 10, fill=P.GREY),
            rect(40, 160, 560, 20, 6, fill=P.SURFACE))
    for i, food in enumerate((P.GREEN, P.ORANGE, P.RED_LIGHT, P.WOOD, P.ORANGE_LIGHT)):
        x = 80 + i * 104
        svg.add(rect(x, 140, 84, 30, 6, fill=P.INK_LIGHT), ellipse(x + 42, 142, 36, 8, fill=food))
    svg.add(S.bust(320, 96, 0.7, S.COLLEAGUES[5], "smile"), rect(292, 60, 56, 16, 8, fill=P.SURFACE))
    svg.add(rect(180, 240, 280, 30, 8, fill=P.ORANGE_LIGHT), S.bowl(250, 228, 0.4, P.SURFACE, P.GREEN),
            S.bowl(380, 228, 0.4, P.SURFACE, P.ORANGE))
    return svg


def takeout():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 290)
    svg.add(S.door(70, 290, 120, 230, P.WOOD))
    svg.add(rect(300, 150, 150, 130, 20, fill=P.ORANGE), rect(300, 150, 150, 30, 14, fill=P.ORANGE_LIGHT),
            path("M340 150 V120 C340 100 410 100 410 120 V150", stroke=P.INK, width=8),
            poly(kit.star_points(375, 226, 28, 12), fill=P.SURFACE))
    svg.add(rect(480, 230, 100, 60, 8, fill=P.SURFACE), rect(480, 220, 100, 16, 6, fill=P.RED), S.phone(520, 130, 0.7))
    return svg


def dinner():
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.WOOD, 240)
    svg.add(S.window(60, 30, 150, 110, P.NIGHT, night=True), circle(430, 40, 70, fill=P.ORANGE_LIGHT, opacity=0.5),
            line(430, 0, 430, 40, P.INK_SOFT, 4), path("M390 60 L410 30 H450 L470 60 Z", fill=P.ORANGE))
    svg.add(path("M40 230 H600 L640 360 H0 Z", fill=P.SURFACE), S.bowl(200, 250, 0.9, P.BLUE, P.SURFACE),
            ellipse(420, 270, 90, 24, fill=P.BLUE_PALE), ellipse(420, 266, 70, 16, fill=P.GREEN),
            circle(400, 262, 8, fill=P.RED), circle(440, 264, 8, fill=P.ORANGE), S.mug(560, 240, 0.8, P.RED_LIGHT, False))
    return svg


def street_food():
    svg = S.canvas()
    S.sky(svg, P.NIGHT, P.BLUE_DARK)
    svg.add(S.skyline(230, P.NIGHT_DEEP, 6, P.ORANGE_LIGHT), rect(0, 300, 640, 60, fill=P.INK))
    svg.add(S.lantern(170, 90, 1.1, True), S.lantern(470, 90, 1.1, True))
    svg.add(rect(130, 160, 380, 20, 8, fill=P.RED), rect(150, 180, 340, 120, 10, fill=P.WOOD),
            rect(150, 180, 340, 14, fill=P.WOOD_DARK), circle(220, 300, 22, fill=P.INK), circle(420, 300, 22, fill=P.INK))
    for i in range(6):
        svg.add(line(230 + i * 34, 150, 238 + i * 34, 100, P.WOOD_DARK, 4), ellipse(236 + i * 34, 118, 9, 14, fill=P.ORANGE))
    svg.add(S.bust(570, 220, 0.8, face="smile"))
    return svg


# ---- evenings and nights -----------------------------------------------------------------------------

def evening():
    svg = S.canvas()
    S.sky(svg, P.ORANGE, P.RED_LIGHT)
    svg.add(circle(320, 250, 70, fill=P.ORANGE_LIGHT), S.skyline(240, P.LAVENDER, 9), S.skyline(280, P.NIGHT, 13, P.ORANGE_LIGHT),
            rect(0, 320, 640, 40, fill=P.NIGHT_DEEP))
    svg.add(S.figure(460, 340, 0.6, face="smile", stride=0.5))
    return svg


def night():
    svg = S.canvas()
    S.sky(svg, P.NIGHT_DEEP, P.NIGHT)
    svg.add(S.stars(5, 50, 200), circle(510, 80, 36, fill=P.ORANGE_PALE), circle(524, 70, 34, fill=P.NIGHT_DEEP),
            S.skyline(240, P.INK, 7, P.ORANGE_LIGHT), rect(0, 320, 640, 40, fill=P.NIGHT_DEEP))
    return svg


def sleep():
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, 290)
    svg.add(S.window(430, 40, 150, 110, P.NIGHT_DEEP, P.INK_SOFT, night=True))
    svg.add(S.bed(80, 240, 330, P.BLUE, S.ROOKIE, "sleep"), S.dream_bubbles(180, 160, 1.2, P.BLUE_LIGHT))
    return svg


def insomnia():
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, 290)
    svg.add(S.window(80, 40, 130, 100, P.NIGHT_DEEP, P.INK_SOFT, night=True), S.clock(560, 90, 32, 3, 0))
    svg.add(circle(360, 200, 90, fill=P.BLUE_LIGHT, opacity=0.18))
    svg.add(S.bed(220, 240, 330, P.BLUE, S.ROOKIE, "open"), S.phone(340, 170, 0.6, P.BLUE_PALE))
    return svg


def rooftop():
    svg = S.canvas()
    S.sky(svg, P.LAVENDER, P.ORANGE_LIGHT)
    svg.add(S.stars(9, 14, 90, P.SURFACE), circle(120, 70, 20, fill=P.ORANGE_PALE), S.skyline(250, P.BLUE_DARK, 12, P.ORANGE_LIGHT),
            rect(0, 270, 640, 90, fill=P.INK_LIGHT))
    for x in range(20, 640, 60):
        svg.add(line(x, 220, x, 270, P.INK, 5))
    svg.add(line(0, 220, 640, 220, P.INK, 6), S.figure(280, 330, 0.75, face="smile"), S.figure(380, 330, 0.75, S.COLLEAGUES[1], "smile"),
            S.mug(330, 200, 0.6, P.SURFACE, False))
    return svg


# ---- weekends and home -------------------------------------------------------------------------------

def weekend():
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.WOOD, 290)
    svg.add(S.window(380, 30, 200, 130, P.BLUE_LIGHT), S.sun(530, 70, 18), S.plant(600, 290, 0.8))
    svg.add(S.sofa(80, 270, 260, P.GREEN), S.bust(200, 196, 0.9, face="smile"), S.controller(200, 268, 0.7),
            rect(380, 250, 130, 14, 6, fill=P.WOOD_DARK), rect(430, 262, 14, 28, 4, fill=P.WOOD_DARK),
            S.bowl(420, 226, 0.35, P.RED, P.ORANGE_LIGHT, False), S.mug(476, 216, 0.7, P.BLUE_LIGHT))
    return svg


def home():
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.WOOD, 290)
    svg.add(S.tv(360, 60, 220, 130, P.NIGHT), rect(340, 220, 260, 70, 8, fill=P.WOOD_DARK), S.lamp(60, 290, 180))
    svg.add(S.sofa(110, 286, 200, P.ORANGE), rect(140, 214, 44, 36, 10, fill=P.ORANGE_LIGHT), S.plant(320, 290, 0.7))
    return svg


def cleaning():
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.SAND, 280)
    svg.add(S.window(60, 40, 150, 110), rect(420, 190, 110, 100, 12, fill=P.BLUE), rect(410, 184, 130, 16, 8, fill=P.BLUE_DARK),
            path("M430 184 C430 130 520 130 520 184", stroke=P.INK_LIGHT, width=5))
    for cx, cy, r in ((470, 160, 16), (500, 130, 10), (440, 120, 12), (540, 150, 8), (300, 150, 14), (330, 120, 9)):
        svg.add(circle(cx, cy, r, fill=P.SURFACE, stroke=P.BLUE_LIGHT, width=2.5))
    svg.add(S.figure(300, 340, 0.8, face="smile"), line(350, 150, 390, 320, P.WOOD_DARK, 8),
            path("M366 320 H420 L430 346 H356 Z", fill=P.ORANGE))
    return svg


def mall():
    svg = S.canvas()
    S.room(svg, P.SURFACE, P.BORDER, 290)
    for i, (colour, awning) in enumerate(((P.BLUE_PALE, P.BLUE), (P.ORANGE_PALE, P.ORANGE), (P.RED_PALE, P.RED))):
        x = 30 + i * 200
        svg.add(rect(x, 60, 180, 230, 8, fill=colour), rect(x, 50, 180, 30, 8, fill=awning),
                rect(x + 20, 110, 140, 110, 6, fill=P.SURFACE), rect(x + 60, 230, 60, 60, 4, fill=P.INK_LIGHT))
        svg.add(rect(x + 40, 150 + (i % 2) * 10, 30, 60, 6, fill=awning), circle(x + 120, 170, 22, fill=awning, opacity=0.6))
    svg.add(S.figure(200, 350, 0.65, face="smile"), path("M222 260 H252 L256 300 H218 Z", fill=P.ORANGE),
            S.figure(480, 350, 0.65, S.COLLEAGUES[5], "smile"))
    return svg


def toyshop():
    svg = S.canvas()
    S.room(svg, P.LAVENDER, P.SAND, 300)
    svg.add(S.shelf(40, 20, 560, 3, [P.ORANGE, P.BLUE, P.RED_LIGHT, P.GREEN, P.SURFACE], 13))
    for i, colour in enumerate((P.RED, P.BLUE, P.GREEN, P.ORANGE)):
        x = 120 + i * 120
        svg.add(circle(x, 260, 24, fill=colour), circle(x, 226, 18, fill=P.SKIN[0]), circle(x - 6, 224, 2.5, fill=P.INK),
                circle(x + 6, 224, 2.5, fill=P.INK), path(f"M{x - 18} {214} C{x - 18} {196} {x + 18} {196} {x + 18} {214} Z", fill=colour))
    svg.add(rect(0, 290, 640, 70, fill=P.WOOD))
    return svg


def park():
    svg = S.canvas()
    S.sky(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(S.cloud(130, 60, 0.9), S.cloud(470, 40, 1.1), path("M0 230 C160 200 460 210 640 230 V360 H0 Z", fill=P.GREEN),
            path("M260 360 C300 300 380 260 460 230 H500 C420 270 360 310 340 360 Z", fill=P.SAND))
    svg.add(S.tree(110, 260, 1.0), S.tree(560, 250, 0.8), rect(180, 270, 120, 10, 4, fill=P.WOOD), rect(180, 250, 120, 10, 4, fill=P.WOOD),
            rect(190, 280, 8, 24, 3, fill=P.WOOD_DARK), rect(282, 280, 8, 24, 3, fill=P.WOOD_DARK))
    svg.add(S.figure(430, 320, 0.55, face="smile", stride=0.6))
    return svg


def sunset():
    """The sun going down into the lake, and everyone stopping to take the same picture."""
    svg = S.canvas()
    S.sky(svg, P.ORANGE, P.RED_LIGHT)
    svg.add(circle(320, 236, 56, fill=P.ORANGE_LIGHT), rect(0, 236, 640, 124, fill=P.LAVENDER),
            rect(250, 250, 140, 6, 3, fill=P.ORANGE_LIGHT, opacity=0.8), rect(280, 270, 80, 5, 3, fill=P.ORANGE_LIGHT, opacity=0.6),
            S.tree(70, 250, 1.1, P.GREEN_DARK), S.tree(580, 250, 0.9, P.GREEN_DARK), rect(0, 320, 640, 40, fill=P.NIGHT))
    for i, x in enumerate((150, 470)):
        svg.add(S.bust(x, 290, 0.7, S.COLLEAGUES[i + 3], "smile"), S.phone(x + 30, 250, 0.5, P.ORANGE_PALE))
    svg.add(S.bust(320, 300, 0.8, face="smile"))
    return svg


def sketch():
    svg = S.canvas()
    S.room(svg, P.PAPER, P.WOOD, 230)
    svg.add(kit.rotate(-4, 320, 210, [rect(150, 90, 340, 230, 8, fill=P.SURFACE), rect(150, 90, 20, 230, 4, fill=P.RED),
                                      path("M210 250 C230 180 270 150 300 170 C330 190 350 140 380 130 C420 120 440 170 440 250",
                                           stroke=P.INK_SOFT, width=4),
                                      circle(300, 140, 24, stroke=P.INK_SOFT, width=4),
                                      path("M200 280 H440", stroke=P.INK_LIGHT, width=3)]))
    svg.add(kit.rotate(30, 530, 230, [rect(520, 120, 18, 170, 5, fill=P.ORANGE), path("M520 290 L529 312 L538 290 Z", fill=P.SKIN[2])]),
            ellipse(90, 300, 30, 12, fill=P.SURFACE))
    return svg


def gym():
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.INK_LIGHT, 290)
    svg.add(rect(40, 40, 560, 8, fill=P.SURFACE), S.window(60, 60, 160, 100))
    svg.add(path("M360 290 L400 180 H440 L430 200 H410 L380 290 Z", fill=P.INK), rect(360, 276, 230, 20, 8, fill=P.INK),
            line(430, 190, 470, 150, P.INK, 8), rect(460, 140, 40, 16, 6, fill=P.INK_SOFT))
    svg.add(S.figure(500, 286, 0.65, S.COLLEAGUES[2], "open", stride=0.8))
    for x in (120, 220):
        svg.add(rect(x - 40, 274, 80, 10, 4, fill=P.INK_SOFT), rect(x - 48, 256, 14, 46, 5, fill=P.RED), rect(x + 34, 256, 14, 46, 5, fill=P.RED))
    return svg


def clinic():
    svg = S.canvas()
    S.room(svg, P.SURFACE, P.GREEN_LIGHT, 290)
    svg.add(rect(60, 40, 90, 90, 14, fill=P.SURFACE, stroke=P.BORDER, width=4), rect(92, 56, 26, 58, 4, fill=P.RED),
            rect(76, 72, 58, 26, 4, fill=P.RED))
    svg.add(rect(200, 220, 260, 30, 10, fill=P.BLUE_LIGHT), rect(220, 250, 12, 40, 4, fill=P.INK_LIGHT),
            rect(428, 250, 12, 40, 4, fill=P.INK_LIGHT), rect(200, 200, 70, 26, 10, fill=P.SURFACE))
    svg.add(S.figure(540, 350, 0.75, {"skin": P.SKIN[1], "hair": P.HAIR["dark"], "shirt": P.TEAL, "pants": P.TEAL}, "smile", "bun"))
    svg.add(S.bust(320, 170, 0.7, face="flat"))
    return svg


def sick():
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.SAND, 290)
    svg.add(S.window(440, 40, 140, 100, P.INK_LIGHT))
    svg.add(S.bed(60, 240, 330, P.GREEN, S.ROOKIE, "sad"), rect(120, 186, 40, 12, 6, fill=P.BLUE_PALE),
            kit.rotate(-30, 156, 214, [rect(140, 210, 36, 6, 3, fill=P.SURFACE), rect(170, 209, 8, 8, 3, fill=P.RED)]))
    svg.add(rect(430, 236, 130, 60, 8, fill=P.WOOD), S.mug(450, 200, 0.8, P.SURFACE, True),
            rect(500, 206, 40, 30, 6, fill=P.SURFACE), path("M512 206 C508 196 524 190 520 182", stroke=P.SURFACE, width=5),
            circle(470, 254, 6, fill=P.RED), circle(490, 258, 6, fill=P.ORANGE))
    return svg


# ---- money ----------------------------------------------------------------------------------------

def payday():
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.ORANGE_PALE), circle(320, 180, 140, fill=P.ORANGE_LIGHT, opacity=0.6))
    svg.add(rect(210, 110, 220, 150, 14, fill=P.RED), path("M210 124 L320 200 L430 124", stroke=P.RED_PALE, width=6),
            circle(320, 200, 26, fill=P.ORANGE), path("M310 190 L320 202 L330 190 M320 202 V214 M311 204 H329", stroke=P.RED, width=4))
    for i, (cx, cy) in enumerate(((140, 80), (500, 90), (120, 250), (520, 260), (230, 40), (420, 310))):
        svg.add(circle(cx, cy, 18 - i % 3 * 2, fill=P.ORANGE, stroke=P.ORANGE_LIGHT, width=4))
    svg.add(S.sparkle(460, 160, 14, P.SURFACE), S.sparkle(180, 170, 10, P.SURFACE))
    return svg


def bank():
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.BORDER, 300)
    svg.add(rect(60, 40, 520, 30, 8, fill=P.BLUE_DARK), path("M80 40 L320 10 L560 40 Z", fill=P.BLUE))
    for x in (100, 520):
        svg.add(rect(x, 70, 30, 230, 6, fill=P.SURFACE))
    svg.add(rect(240, 100, 160, 200, 16, fill=P.INK_LIGHT), rect(260, 120, 120, 70, 8, fill=P.BLUE_LIGHT),
            rect(270, 200, 100, 40, 6, fill=P.INK_SOFT), rect(290, 252, 60, 10, 5, fill=P.NIGHT),
            rect(300, 140, 40, 30, 4, fill=P.GREEN_LIGHT))
    svg.add(S.figure(180, 350, 0.7, face="flat"))
    return svg


# ---- occasions ------------------------------------------------------------------------------------

def party():
    svg = S.canvas()
    S.room(svg, P.LAVENDER, P.SAND, 280)
    svg.add(path("M0 30 Q80 60 160 30 Q240 60 320 30 Q400 60 480 30 Q560 60 640 30", stroke=P.SURFACE, width=3))
    for i in range(8):
        svg.add(poly([(20 + i * 80, 38), (44 + i * 80, 38), (32 + i * 80, 66)], fill=(P.ORANGE, P.BLUE, P.RED, P.GREEN)[i % 4]))
    svg.add(S.balloon(80, 120, P.RED), S.balloon(130, 100, P.ORANGE), S.balloon(560, 110, P.BLUE))
    svg.add(S.table(200, 260, 240, P.SURFACE), rect(260, 200, 120, 56, 10, fill=P.ORANGE_PALE), rect(260, 200, 120, 14, 7, fill=P.RED_LIGHT),
            rect(280, 170, 6, 30, 2, fill=P.BLUE), rect(316, 170, 6, 30, 2, fill=P.GREEN), rect(352, 170, 6, 30, 2, fill=P.RED),
            ellipse(283, 164, 4, 7, fill=P.ORANGE), ellipse(319, 164, 4, 7, fill=P.ORANGE), ellipse(355, 164, 4, 7, fill=P.ORANGE))
    svg.add(S.figure(140, 352, 0.6, S.COLLEAGUES[4], "open"), S.figure(500, 352, 0.6, face="smile"), S.confetti(8, 26, 180, 80, 460, 160))
    return svg


def cat():
    svg = S.canvas()
    S.sky(svg, P.ORANGE_PALE, P.PAPER)
    svg.add(rect(0, 250, 640, 110, fill=P.SAND), rect(0, 120, 640, 130, fill=P.RED_LIGHT, opacity=0.4))
    for x in range(0, 640, 64):
        svg.add(rect(x + 2, 124, 58, 28, 3, fill=P.RED_PALE), rect(x + 34, 156, 58, 28, 3, fill=P.RED_PALE),
                rect(x + 2, 188, 58, 28, 3, fill=P.RED_PALE))
    # a stray, curled up and unbothered
    svg.add(ellipse(320, 280, 90, 46, fill=P.ORANGE), circle(390, 250, 38, fill=P.ORANGE),
            poly([(362, 226), (370, 196), (388, 216)], fill=P.ORANGE), poly([(394, 214), (414, 198), (418, 232)], fill=P.ORANGE),
            path("M370 252 Q378 258 386 252 M396 252 Q404 258 412 252", stroke=P.INK, width=3.5),
            path("M386 268 L392 272 L398 268", stroke=P.INK, width=3),
            path("M240 290 C200 300 210 250 250 260", stroke=P.ORANGE, width=16),
            path("M300 250 Q310 270 300 290 M330 246 Q340 268 330 292", stroke=P.WOOD, width=5),
            ellipse(320, 326, 100, 10, fill=P.INK, opacity=0.12))
    svg.add(S.sparkle(470, 180, 10))
    return svg


def game_console():
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, 290)
    svg.add(circle(320, 130, 190, fill=P.BLUE, opacity=0.15))
    svg.add(S.tv(180, 30, 280, 170, P.BLUE_DARK, lambda x, y, w, h: [
        rect(x, y + h - 36, w, 36, fill=P.GREEN_DARK), rect(x + 30, y + h - 70, 50, 34, 4, fill=P.ORANGE),
        rect(x + 180, y + h - 90, 50, 54, 4, fill=P.RED_LIGHT), circle(x + 120, y + 40, 14, fill=P.ORANGE_LIGHT),
        S.sparkle(x + 220, y + 30, 10, P.SURFACE)]))
    svg.add(rect(150, 230, 340, 60, 8, fill=P.INK), S.controller(320, 300, 1.6, P.INK_SOFT))
    return svg


def convention():
    svg = S.canvas()
    S.room(svg, P.SURFACE, P.BORDER, 260)
    for i, colour in enumerate((P.BLUE, P.RED, P.GREEN)):
        x = 30 + i * 205
        svg.add(rect(x, 30, 170, 40, 8, fill=colour), rect(x + 10, 70, 150, 150, 6, fill=P.PAPER),
                rect(x + 40, 90, 90, 100, 10, fill=colour, opacity=0.35), poly(kit.star_points(x + 85, 140, 26, 11), fill=colour))
    crowd = [(60, 0), (150, 4), (250, None), (350, 5), (450, 1), (560, 2)]
    for x, who in crowd:
        svg.add(S.bust(x, 270, 0.8, S.COLLEAGUES[who] if who is not None else None, "smile" if who is None else "flat"))
    return svg


def fortune_temple():
    svg = S.canvas()
    S.sky(svg, P.ORANGE_PALE, P.PAPER)
    svg.add(S.tree(70, 300, 0.9), S.tree(590, 300, 0.8), rect(0, 296, 640, 64, fill=P.SAND),
            rect(150, 276, 340, 24, 6, fill=P.GREY), rect(180, 150, 280, 130, fill=P.RED),
            rect(280, 180, 80, 100, 6, fill=P.WOOD_DARK), line(320, 180, 320, 280, P.WOOD, 3),
            rect(204, 180, 50, 50, 4, fill=P.ORANGE_LIGHT), rect(386, 180, 50, 50, 4, fill=P.ORANGE_LIGHT),
            # two tiers of roof with the eaves turned up at the corners
            path("M130 156 Q150 150 160 134 H480 Q490 150 510 156 Q470 164 320 164 Q170 164 130 156 Z", fill=P.INK),
            rect(200, 104, 240, 34, 4, fill=P.RED),
            path("M170 110 Q188 104 196 88 H444 Q452 104 470 110 Q440 118 320 118 Q200 118 170 110 Z", fill=P.INK),
            poly(kit.star_points(320, 80, 10, 4), fill=P.ORANGE))
    svg.add(S.lantern(160, 200, 0.7), S.lantern(480, 200, 0.7))
    svg.add(path("M290 300 H350 L344 336 H296 Z", fill=P.WOOD_DARK), rect(284, 294, 72, 10, 5, fill=P.WOOD),
            line(308, 294, 308, 266, P.ORANGE_LIGHT, 3), line(320, 294, 320, 260, P.ORANGE_LIGHT, 3), line(332, 294, 332, 268, P.ORANGE_LIGHT, 3),
            path("M308 262 C302 250 314 244 308 232 M320 256 C314 244 326 236 320 224", stroke=P.INK_LIGHT, width=2.5, opacity=0.6))
    svg.add(S.figure(540, 350, 0.6, face="smile"))
    return svg


SCENES = {
    "alarm": alarm, "bedroom": bedroom, "bedroom_night": bedroom_night, "rain_office": rain_office, "sunset": sunset,
    "snow_photo": snow_photo, "commute": commute, "subway": subway, "rain": rain, "elevator": elevator,
    "bus": bus, "office": office, "desk": desk, "standup": standup, "meeting": meeting, "review": review,
    "document": document, "spreadsheet": spreadsheet, "bug": bug, "playtest": playtest, "crunch": crunch,
    "overtime": overtime, "coffee": coffee, "pantry": pantry, "boss": boss, "phone": phone, "interview": interview,
    "launch": launch, "award": award, "farewell": farewell, "lunch": lunch, "canteen": canteen,
    "takeout": takeout, "dinner": dinner, "street_food": street_food, "evening": evening, "night": night,
    "sleep": sleep, "insomnia": insomnia, "rooftop": rooftop, "weekend": weekend, "home": home,
    "cleaning": cleaning, "mall": mall, "toyshop": toyshop, "park": park, "sketch": sketch, "gym": gym,
    "clinic": clinic, "sick": sick, "payday": payday, "bank": bank, "party": party, "cat": cat,
    "game_console": game_console, "convention": convention, "fortune_temple": fortune_temple,
    "Event_default": event_default, "Events_Special": events_special,
    **scenes_home.SCENES, **scenes_town.SCENES, **scenes_work.SCENES,
}


def build():
    return [kit.write("EventIamge", name, draw()) for name, draw in SCENES.items()]
