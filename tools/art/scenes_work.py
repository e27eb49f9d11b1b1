"""Event pictures of the working day, 640×360: the door at nine, the desk at each hour, the pantry
and the small things on colleagues' desks the stories turn on."""

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P
import scenery as S


def _desk_room(svg, wall=P.PAPER, outside=P.BLUE_LIGHT, night=False):
    S.room(svg, wall, P.SAND, 300)
    svg.add(S.window(440, 30, 160, 110, outside, P.INK_SOFT if night else P.SURFACE, night=night), S.desk(40, 270, 560))


def _closeup(svg, cloth=P.WOOD):
    """A desk top seen from close, the wall behind."""
    svg.add(rect(0, 0, 640, 360, fill=P.PAPER), rect(0, 200, 640, 160, fill=cloth), rect(0, 196, 640, 10, fill=P.WOOD_DARK))


# ---- arriving and leaving ---------------------------------------------------------------------------

def clock_in():
    """The time clock at the door beeping, a green tick like a small medal."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 300)
    svg.add(S.window(40, 40, 150, 100, P.ORANGE_PALE), S.clock(560, 70, 30, 8, 58),
            rect(300, 90, 110, 150, 14, fill=P.INK), rect(314, 104, 82, 60, 8, fill=P.GREEN_LIGHT),
            path("M336 134 L350 148 L376 118", stroke=P.GREEN_DARK, width=7), circle(355, 200, 18, fill=P.INK_SOFT),
            S.shake(355, 200, 24, P.GREEN))
    svg.add(S.figure(220, 350, 0.8, face="smile"), line(244, 226, 320, 200, S.ROOKIE["shirt"], 11),
            rect(318, 190, 26, 18, 3, fill=P.SURFACE), S.plant(600, 300, 0.9))
    return svg


def office_evening():
    """Clocking-off time: the block opposite lighting window by window, zips and chairs rolling back."""
    svg = S.canvas()
    S.room(svg, P.ORANGE_PALE, P.SAND, 280)
    svg.add(rect(30, 30, 580, 150, 8, fill=P.SURFACE), rect(40, 40, 560, 130, 4, fill=svg.gradient(kit.linear, [(0, P.LAVENDER), (1, P.ORANGE)])),
            S.skyline(150, P.NIGHT, 3, P.ORANGE_LIGHT), rect(0, 0, 30, 280, fill=P.ORANGE_PALE), rect(610, 0, 30, 280, fill=P.ORANGE_PALE),
            rect(0, 170, 640, 110, fill=P.ORANGE_PALE), rect(0, 0, 640, 30, fill=P.ORANGE_PALE), line(320, 30, 320, 180, P.SURFACE, 6),
            rect(0, 280, 640, 80, fill=P.SAND), line(0, 280, 640, 280, P.BORDER, 4))
    svg.add(S.desk(40, 260, 300), S.monitor(70, 180, 110, 70, P.NIGHT), S.figure(430, 350, 0.75, S.COLLEAGUES[4], "smile", stride=0.6),
            rect(462, 220, 36, 48, 8, fill=P.RED_LIGHT), S.bust(260, 200, 0.7, face="smile", bottom=260), S.figure(570, 350, 0.7, S.COLLEAGUES[2], "smile"))
    return svg


# ---- the desk through the day -----------------------------------------------------------------------

def drowsy_desk():
    """Past three in the afternoon: the light slanting in, the spreadsheet swimming."""
    svg = S.canvas()
    _desk_room(svg, P.ORANGE_PALE, P.ORANGE_LIGHT)
    svg.add(S.sunbeam(440, 600, 140, 300, -260, opacity=0.4), S.bust(190, 170, 1.0, face="sleep", bottom=276),
            S.monitor(300, 110, 210, 130, P.SURFACE, S.sheet_cells), S.mug(540, 236, 1.0, P.BLUE_LIGHT, False), S.dream_bubbles(240, 110, 1.0, P.INK_LIGHT))
    return svg


def desk_nap():
    """The lunch break: half the lights off, heads down on folded arms."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 300)
    svg.add(rect(0, 0, 640, 300, fill=P.INK, opacity=0.25), S.window(440, 30, 160, 110, P.BLUE_LIGHT), S.desk(40, 270, 560))
    svg.add(S.monitor(320, 120, 180, 110, P.NIGHT), rect(130, 236, 170, 40, 20, fill=S.ROOKIE["shirt"]),
            S.head(210, 226, 0.9, S.ROOKIE["skin"], S.ROOKIE["hair"], "short", "sleep"), rect(120, 250, 190, 22, 11, fill=S.ROOKIE["shirt"]),
            S.dream_bubbles(260, 180, 1.0), S.mug(540, 236, 0.9, P.SURFACE, False))
    return svg


def desk_takeout():
    """Dinner ordered to the desk: the box open beside the document, the window going dark."""
    svg = S.canvas()
    _desk_room(svg, P.PAPER, P.LAVENDER)
    svg.add(S.lamp(590, 270, 90, True), S.monitor(300, 110, 200, 126, P.BLUE_PALE, S.doc_lines), S.bust(180, 170, 1.0, face="smile", bottom=276),
            rect(200, 230, 90, 40, 8, fill=P.SURFACE), ellipse(245, 232, 42, 8, fill=P.ORANGE_LIGHT), circle(232, 230, 6, fill=P.GREEN),
            line(270, 200, 290, 236, P.WOOD_DARK, 4), rect(520, 236, 50, 34, 6, fill=P.ORANGE))
    return svg


def blue_screen():
    """The computer gone blue without warning, autosave the only hope."""
    svg = S.canvas()
    _desk_room(svg)
    svg.add(S.monitor(150, 40, 340, 210, P.BLUE_DARK), circle(250, 110, 8, fill=P.SURFACE), circle(290, 110, 8, fill=P.SURFACE),
            path("M236 160 Q270 136 304 160", stroke=P.SURFACE, width=6), rect(196, 190, 200, 10, 5, fill=P.BLUE_LIGHT),
            rect(196, 210, 140, 10, 5, fill=P.BLUE_LIGHT), S.bust(560, 180, 0.9, face="open", bottom=276))
    return svg


def whitebox():
    """A level blocked out in grey boxes: only you know where the bridge will be."""
    svg = S.canvas()
    _desk_room(svg)
    svg.add(S.monitor(120, 30, 400, 226, P.BLUE_PALE, lambda x, y, w, h: [
        rect(x, y + h * 0.7, w, h * 0.3, fill=P.GREY), rect(x + 30, y + h * 0.42, 70, 60, 3, fill=P.INK_LIGHT),
        rect(x + 100, y + h * 0.55, 60, 40, 3, fill=P.BORDER), rect(x + w - 120, y + h * 0.3, 90, 100, 3, fill=P.INK_LIGHT),
        path(f"M{x + 170} {y + h * 0.55} H{x + w - 130}", stroke=P.ORANGE, width=4, cap="butt"),
        circle(x + 60, y + h * 0.32, 8, fill=P.RED)]))
    svg.add(S.mug(560, 236, 0.9, P.BLUE_LIGHT))
    return svg


def code_screen():
    """Code with more comment than code, and one comment asking the designer a question."""
    svg = S.canvas()
    _desk_room(svg, P.PAPER, P.BLUE_LIGHT)

    def code(x, y, w, h):
        items = [rect(x, y, w, h, 4, fill=P.NIGHT)]
        for i in range(9):
            indent = (0, 1, 2, 2, 1, 2, 3, 2, 0)[i] * 18
            colour = P.GREEN if i in (1, 3, 4, 6) else (P.ORANGE_LIGHT, P.BLUE_LIGHT)[i % 2]
            items.append(rect(x + 12 + indent, y + 12 + i * 20, (w - 60 - indent) * (0.9 if colour == P.GREEN else 0.5), 8, 4, fill=colour))
        return items + [rect(x + w - 40, y + 80, 26, 26, 13, fill=P.ORANGE)]
    svg.add(S.monitor(120, 40, 360, 210, P.NIGHT, code), S.bust(560, 190, 0.85, S.COLLEAGUES[3], "flat", bottom=276))
    return svg


def monitor_wall():
    """A wall of screens with a dozen curves; one of them just turned red."""
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, 300)
    for i in range(6):
        x, y = 40 + (i % 3) * 190, 30 + (i // 3) * 120
        colour = P.RED if i == 4 else P.GREEN
        svg.add(rect(x, y, 180, 110, 8, fill=P.INK), rect(x + 6, y + 6, 168, 98, 4, fill=P.NIGHT_DEEP),
                path(f"M{x + 14} {y + 80} L{x + 50} {y + 60 - i * 3} L{x + 90} {y + 70} L{x + 130} {y + 40 + (i == 4) * 50} L{x + 166} {y + 30 + (i == 4) * 60}",
                     stroke=colour, width=4))
    svg.add(circle(420, 210, 60, fill=P.RED, opacity=0.18), S.bust(180, 280, 0.85, S.COLLEAGUES[2], "open", bottom=360),
            S.bust(320, 284, 0.8, face="open", bottom=360))
    return svg


def cough():
    """A sore throat all day: tissues piling up, the screen doubling."""
    svg = S.canvas()
    _desk_room(svg, P.GREEN_LIGHT, P.INK_LIGHT)
    svg.add(S.monitor(330, 110, 190, 120, P.BLUE_PALE, S.doc_lines), S.bust(190, 170, 1.0, face="sad", bottom=276),
            circle(250, 200, 16, fill=P.SURFACE), rect(60, 236, 60, 34, 6, fill=P.BLUE_LIGHT), path("M80 236 C76 220 100 222 96 236", fill=P.SURFACE))
    for x, y in ((140, 262), (290, 260), (540, 262)):
        svg.add(circle(x, y, 10, fill=P.SURFACE, stroke=P.BORDER, width=2))
    svg.add(S.mug(560, 230, 0.8, P.SURFACE, True), path("M270 180 q10 -8 20 0 M278 166 q10 -8 20 0", stroke=P.INK_LIGHT, width=3))
    return svg


def broken_sheet():
    """The balance sheet broken: a screen of red cells and a designer not turning round."""
    svg = S.canvas()
    _desk_room(svg)

    def cells(x, y, w, h):
        items = S.sheet_cells(x, y, w, h)
        items += [rect(x + w * (i % 5) / 5 + 2, y + h * (i // 5) / 5 + 2, w / 5 - 4, h / 5 - 4, 2, fill=P.RED_LIGHT)
                  for i in range(25) if (i * 7) % 3]
        return items
    svg.add(S.monitor(220, 40, 330, 200, P.SURFACE, cells), S.bust(130, 180, 0.9, S.COLLEAGUES[5], "open", bottom=276))
    return svg


def keyboard():
    """The loudest keyboard in the office, every key a small drum."""
    svg = S.canvas()
    _closeup(svg)
    svg.add(S.monitor(380, 10, 220, 150, P.BLUE_PALE, S.doc_lines), rect(90, 220, 460, 120, 16, fill=P.INK))
    for row in range(3):
        for col in range(11):
            svg.add(rect(108 + col * 39, 234 + row * 34, 32, 26, 5, fill=P.INK_SOFT), rect(108 + col * 39, 234 + row * 34, 32, 6, 3, fill=P.INK_LIGHT))
    svg.add(rect(200, 302, 220, 26, 5, fill=P.INK_SOFT),
            path("M150 206 l-10 -20 M250 200 l0 -24 M390 200 l6 -22", stroke=P.ORANGE, width=4))
    return svg


def earphones():
    """Earphones on the desk, a sound wave on the screen: listening to one sound forty times."""
    svg = S.canvas()
    _desk_room(svg, P.LAVENDER, P.BLUE_LIGHT)
    svg.add(S.monitor(150, 60, 300, 180, P.NIGHT, lambda x, y, w, h: [
        path(" ".join(f"{'M' if i == 0 else 'L'}{x + 10 + i * 14} {y + h / 2 + (((i * 37) % 11) - 5) * (6 if 5 < i < 14 else 2)}" for i in range(20)),
             stroke=P.GREEN, width=4)]))
    svg.add(path("M490 250 C490 200 570 200 570 250", stroke=P.INK, width=9), rect(478, 236, 24, 36, 10, fill=P.INK_SOFT),
            rect(558, 236, 24, 36, 10, fill=P.INK_SOFT), S.mug(100, 236, 0.9, P.SURFACE))
    return svg


def ui_buttons():
    """Two buttons side by side on the screen, rounded by six pixels and by eight."""
    svg = S.canvas()
    _desk_room(svg)
    svg.add(S.monitor(110, 40, 360, 210, P.SURFACE, lambda x, y, w, h: [
        rect(x + 30, y + 60, 130, 56, 8, fill=P.BLUE), rect(x + 186, y + 60, 130, 56, 20, fill=P.BLUE),
        path(f"M{x + 30} {y + 140} H{x + 160} M{x + 186} {y + 140} H{x + 316}", stroke=P.RED_LIGHT, width=3),
        circle(x + 40, y + 70, 12, stroke=P.RED, width=3), circle(x + 198, y + 72, 16, stroke=P.RED, width=3)]))
    svg.add(S.bust(550, 186, 0.85, S.COLLEAGUES[5], "flat", "bun", bottom=276))
    return svg


def icon_desktop():
    """A computer desktop with four hundred icons piled on top of each other."""
    svg = S.canvas()
    _desk_room(svg, P.PAPER, P.ORANGE_LIGHT)

    def icons(x, y, w, h):
        items = [rect(x, y, w, h, 4, fill=P.TEAL)]
        k = 7
        for i in range(70):
            k = (k * 41 + 13) % 997
            items.append(rect(x + 6 + k % int(w - 28), y + 6 + (k * 3) % int(h - 28), 20, 20, 4, fill=(P.ORANGE_LIGHT, P.SURFACE, P.BLUE_LIGHT, P.RED_LIGHT, P.GREEN_LIGHT)[i % 5]))
        return items
    svg.add(S.monitor(110, 40, 360, 210, P.TEAL, icons), S.bust(560, 190, 0.8, face="open", bottom=276))
    return svg


def standing_desk():
    """The neighbour's standing desk, a week in: a person a head higher than the row."""
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 300)
    svg.add(S.window(250, 30, 140, 100), S.desk(40, 250, 220), S.monitor(90, 160, 120, 76, P.BLUE_PALE, S.doc_lines),
            S.bust(200, 200, 0.7, face="smile", bottom=250), rect(380, 160, 220, 14, 6, fill=P.WOOD), rect(410, 174, 14, 126, 4, fill=P.INK_LIGHT),
            rect(556, 174, 14, 126, 4, fill=P.INK_LIGHT), rect(400, 292, 180, 10, 4, fill=P.INK_LIGHT),
            S.monitor(410, 70, 120, 76, P.BLUE_PALE, S.doc_lines), S.figure(560, 300, 0.9, S.COLLEAGUES[2], "smile"))
    return svg


def map_circles():
    """A map of the country on the cubicle wall, seventy towns ringed in red, nine ticked."""
    svg = S.canvas()
    S.room(svg, P.SAND, P.WOOD, 300)
    svg.add(rect(90, 30, 460, 250, 8, fill=P.SURFACE), path("M150 140 C180 70 300 50 380 70 C450 80 520 120 500 180 C480 240 380 260 300 240 "
                                                           "C220 250 130 220 150 140 Z", fill=P.GREEN_LIGHT))
    k = 5
    for i in range(22):
        k = (k * 31 + 17) % 409
        cx, cy = 190 + k % 280, 90 + (k * 7) % 140
        svg.add(circle(cx, cy, 8, stroke=P.RED, width=3))
        if i % 4 == 0:
            svg.add(path(f"M{cx - 5} {cy} L{cx - 1} {cy + 4} L{cx + 6} {cy - 5}", stroke=P.GREEN_DARK, width=3))
    svg.add(rect(60, 280, 520, 20, 6, fill=P.INK_LIGHT))
    return svg


# ---- the pantry ----------------------------------------------------------------------------------

def milk_tea():
    """A group order of milk tea at three: a dozen cups on one desk, straws already in."""
    svg = S.canvas()
    _desk_room(svg, P.ORANGE_PALE, P.BLUE_LIGHT)
    for i in range(6):
        x = 100 + i * 75
        svg.add(path(f"M{x} 170 H{x + 50} L{x + 44} 270 H{x + 6} Z", fill=(P.ORANGE_PALE, P.WOOD, P.SURFACE)[i % 3], opacity=0.95),
                rect(x - 2, 164, 54, 10, 4, fill=P.SURFACE), line(x + 30, 164, x + 38, 130, (P.RED, P.BLUE, P.GREEN)[i % 3], 5))
        for j in range(3):
            svg.add(circle(x + 14 + j * 11, 258 - (j % 2) * 6, 5, fill=P.INK))
    svg.add(S.bust(590, 180, 0.6, S.COLLEAGUES[4], "smile", bottom=270))
    return svg


def microwave_queue():
    """Five people with five lunchboxes waiting on one microwave, as if for a ceremony."""
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.SAND, 300)
    svg.add(rect(40, 170, 180, 130, 8, fill=P.WOOD), rect(60, 90, 150, 84, 10, fill=P.INK_LIGHT), rect(72, 102, 100, 60, 6, fill=P.ORANGE_LIGHT),
            circle(190, 116, 6, fill=P.GREEN), rect(182, 134, 16, 6, 3, fill=P.INK), ellipse(122, 150, 30, 8, fill=P.ORANGE, opacity=0.6))
    for i, x in enumerate((270, 350, 430, 510, 590)):
        who = None if i == 2 else S.COLLEAGUES[i]
        svg.add(S.figure(x, 350, 0.65, who, "flat"), rect(x - 22, 282, 44, 20, 6, fill=(P.BLUE, P.RED_LIGHT, P.GREEN, P.ORANGE, P.LAVENDER)[i]))
    return svg


def rumour():
    """A rumour in the pantry: two heads close together, a third pretending to wash a cup."""
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.SAND, 290)
    svg.add(S.shelf(40, 30, 200, 2, [P.ORANGE, P.RED, P.BLUE_LIGHT, P.GREEN], 6), rect(0, 200, 640, 90, fill=P.WOOD),
            rect(480, 150, 100, 50, 8, fill=P.INK_LIGHT))
    svg.add(S.figure(280, 356, 0.8, S.COLLEAGUES[4], "open"), S.figure(370, 356, 0.8, S.COLLEAGUES[2], "flat"),
            S.bubble(296, 50, 60, 32, P.SURFACE), circle(316, 66, 4, fill=P.INK), circle(326, 66, 4, fill=P.INK), circle(336, 66, 4, fill=P.INK),
            S.figure(540, 356, 0.8, face="open"), S.mug(520, 226, 0.6, P.SURFACE, False))
    return svg


def printer():
    """The printer swallowing the review document and blinking red."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.SAND, 300)
    svg.add(rect(180, 200, 280, 100, 10, fill=P.INK_LIGHT), rect(200, 110, 240, 100, 14, fill=P.BORDER),
            rect(230, 90, 180, 30, 6, fill=P.SURFACE), rect(230, 190, 180, 14, 4, fill=P.INK_SOFT), circle(410, 150, 10, fill=P.RED),
            S.shake(410, 150, 16, P.RED))
    svg.add(path("M250 204 L270 230 L300 214 L330 244 L360 222 L390 240 L380 270 H260 Z", fill=P.SURFACE, stroke=P.BORDER, width=2),
            S.figure(560, 350, 0.75, face="sad"), S.paper(70, 240, 70, 50, -14))
    return svg


# ---- things on the desk -------------------------------------------------------------------------------

def grid_paper():
    """A level drawn on squared paper in pencil, a finger tracing the way through."""
    svg = S.canvas()
    _closeup(svg)

    def grid(x, y, w, h):
        items = [rect(x, y, w, h, 4, fill=P.SURFACE)]
        items += [line(x + i * 20, y, x + i * 20, y + h, P.BLUE_PALE, 2) for i in range(1, int(w // 20))]
        items += [line(x, y + j * 20, x + w, y + j * 20, P.BLUE_PALE, 2) for j in range(1, int(h // 20))]
        items += [path(f"M{x + 40} {y + 40} H{x + 160} V{x * 0 + y + 120} H{x + 100} V{y + 180} H{x + 260}", stroke=P.INK_SOFT, width=5),
                  rect(x + 180, y + 40, 60, 40, 2, fill=P.INK_SOFT, opacity=0.5), circle(x + 40, y + 40, 8, fill=P.GREEN),
                  poly(kit.star_points(x + 260, y + 180, 12, 5), fill=P.ORANGE)]
        return items
    svg.add(kit.rotate(-5, 320, 200, grid(160, 60, 320, 240)))
    svg.add(kit.rotate(30, 560, 220, [rect(552, 110, 16, 170, 5, fill=P.ORANGE), path("M552 280 L560 302 L568 280 Z", fill=P.SKIN[2])]))
    return svg


def sticky_notes():
    """Sticky notes on the monitor's edge: first, second, third, one of them about to fall."""
    svg = S.canvas()
    _desk_room(svg)
    svg.add(S.monitor(150, 60, 320, 190, P.BLUE_PALE, S.doc_lines))
    for i, (x, y, t, c) in enumerate(((120, 70, -8, P.ORANGE_LIGHT), (120, 140, 6, P.RED_LIGHT), (450, 80, 5, P.GREEN_LIGHT), (460, 170, 24, P.ORANGE_LIGHT))):
        svg.add(kit.rotate(t, x + 30, y + 30, [rect(x, y, 60, 60, 3, fill=c), rect(x + 10, y + 16, 40, 5, 2, fill=P.INK_LIGHT),
                                               rect(x + 10, y + 30, 30, 5, 2, fill=P.INK_LIGHT)]))
    svg.add(path("M500 250 q10 10 0 20", stroke=P.INK_LIGHT, width=3))
    return svg


def notebook():
    """A brown leather notebook open on the table, the handwriting running to the edge."""
    svg = S.canvas()
    _closeup(svg, P.WOOD)
    svg.add(rect(120, 60, 400, 260, 16, fill=P.WOOD_DARK), rect(134, 70, 180, 240, 6, fill=P.PAPER), rect(326, 70, 180, 240, 6, fill=P.PAPER),
            line(320, 70, 320, 310, P.BORDER, 6))
    for i in range(9):
        svg.add(rect(150, 96 + i * 22, 150 * (0.6 if i == 8 else 0.95), 5, 2, fill=P.INK_LIGHT))
        if i < 5:
            svg.add(rect(342, 96 + i * 22, 150 * (0.5 if i == 4 else 0.9), 5, 2, fill=P.INK_LIGHT))
    svg.add(line(380, 220, 470, 150, P.INK, 8), path("M380 220 L372 232 L386 226 Z", fill=P.ORANGE), rect(520, 150, 40, 180, 4, fill=P.RED))
    return svg


def cactus():
    """A cactus in a cup on the monitor stand, watered a bottle-cap at a time."""
    svg = S.canvas()
    _closeup(svg)
    svg.add(S.monitor(360, 20, 260, 160, P.BLUE_PALE, S.doc_lines), path("M230 200 H330 L318 280 H242 Z", fill=P.RED_LIGHT),
            rect(256, 110, 48, 100, 24, fill=P.GREEN), rect(216, 140, 30, 50, 15, fill=P.GREEN), rect(314, 130, 30, 46, 15, fill=P.GREEN),
            rect(234, 176, 30, 14, 7, fill=P.GREEN), rect(298, 166, 30, 14, 7, fill=P.GREEN), circle(280, 104, 10, fill=P.RED_LIGHT))
    for x, y in ((266, 140), (292, 160), (270, 186), (226, 156), (330, 146)):
        svg.add(line(x, y, x + 6, y - 6, P.GREEN_DARK, 2))
    svg.add(ellipse(140, 270, 24, 8, fill=P.BLUE_LIGHT), rect(124, 250, 32, 22, 4, fill=P.BLUE))
    return svg


def desk_flower():
    """A flower from the roadside in an empty yoghurt jar, changed every morning."""
    svg = S.canvas()
    _closeup(svg, P.SAND)
    svg.add(S.window(380, 20, 200, 140, P.BLUE_LIGHT), path("M260 190 H320 L316 290 H264 Z", fill=P.SURFACE, opacity=0.8),
            rect(262, 240, 56, 50, 6, fill=P.BLUE_PALE, opacity=0.8), path("M290 240 C286 200 300 160 296 120", stroke=P.GREEN_DARK, width=5),
            ellipse(270, 190, 18, 8, fill=P.GREEN), ellipse(312, 170, 18, 8, fill=P.GREEN))
    for k in range(6):
        a = k * 60
        svg.add(kit.rotate(a, 296, 110, [ellipse(296, 88, 11, 20, fill=P.ORANGE_LIGHT)]))
    svg.add(circle(296, 110, 12, fill=P.ORANGE), S.paper(400, 240, 120, 60, 6))
    return svg


def candy_jar():
    """A glass jar of fruit sweets by the keyboard: one goes in for every bug fixed."""
    svg = S.canvas()
    _closeup(svg)
    svg.add(path("M220 120 H340 V290 C340 300 330 306 320 306 H240 C230 306 220 300 220 290 Z", fill=P.BLUE_PALE, opacity=0.7),
            rect(214, 100, 132, 24, 8, fill=P.INK_LIGHT))
    k = 3
    for i in range(22):
        k = (k * 37 + 5) % 101
        svg.add(circle(234 + k % 92, 296 - (i // 4) * 22 - (k % 3) * 4, 9, fill=(P.RED, P.ORANGE, P.GREEN, P.LAVENDER, P.ORANGE_LIGHT)[i % 5]))
    svg.add(path("M220 130 L240 130 L240 280 L226 290 Z", fill=P.SURFACE, opacity=0.4), rect(380, 250, 230, 60, 10, fill=P.INK),
            S.sparkle(360, 110, 12))
    for i in range(8):
        svg.add(rect(392 + i * 27, 262, 20, 14, 3, fill=P.INK_SOFT), rect(392 + i * 27, 284, 20, 14, 3, fill=P.INK_SOFT))
    return svg


def energy_cans():
    """Energy drinks in a row on a late desk: the fourth can, and who it is for."""
    svg = S.canvas()
    svg.add(rect(0, 0, 640, 360, fill=P.NIGHT), rect(0, 200, 640, 160, fill=P.WOOD_DARK), rect(0, 196, 640, 10, fill=P.WOOD),
            circle(320, 140, 180, fill=P.BLUE_LIGHT, opacity=0.1), S.monitor(380, 20, 240, 150, P.BLUE_PALE, S.doc_lines))
    for i, x in enumerate((100, 170, 240, 320)):
        svg.add(rect(x, 150, 56, 110, 10, fill=(P.GREEN, P.GREEN, P.GREEN, P.ORANGE)[i]), rect(x, 160, 56, 20, fill=P.SURFACE, opacity=0.6),
                ellipse(x + 28, 150, 28, 6, fill=P.GREY))
    svg.add(S.sparkle(360, 130, 12), S.clock(80, 60, 26, 11, 30))
    return svg


# ---- rooms and moments ------------------------------------------------------------------------------

def hr_talk():
    """Meeting room three near clocking-off: a folder, a box of tissues, the blinds half down."""
    svg = S.canvas()
    S.room(svg, P.BLUE_PALE, P.GREY, 290)
    svg.add(S.window(400, 30, 200, 130, P.LAVENDER))
    for y in range(36, 100, 14):
        svg.add(rect(400, y, 200, 8, 2, fill=P.SURFACE, opacity=0.9))
    svg.add(S.bust(480, 200, 0.8, {"skin": P.SKIN[0], "hair": P.HAIR["black"], "shirt": P.INK_SOFT, "pants": P.INK}, "flat", "bun", bottom=270),
            S.bust(160, 200, 0.8, face="sad", bottom=270), S.table(60, 276, 520, P.SURFACE), rect(280, 236, 80, 34, 4, fill=P.BLUE),
            S.paper(380, 246, 60, 26, 4), rect(460, 236, 24, 34, 4, fill=P.BLUE_PALE, stroke=P.BLUE_LIGHT, width=2),
            rect(462, 248, 20, 20, 3, fill=P.BLUE_LIGHT, opacity=0.6), rect(240, 244, 36, 26, 5, fill=P.SURFACE, stroke=P.BORDER, width=2),
            path("M252 244 C248 232 266 230 262 244", fill=P.SURFACE, stroke=P.BORDER, width=2), S.clock(110, 70, 24, 6, 30))
    return svg


def corridor():
    """A corridor with two meeting-room doors that look exactly alike."""
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 300)
    svg.add(path("M0 300 L200 200 H440 L640 300 Z", fill=P.BORDER), S.door(150, 300, 110, 220, P.BLUE_LIGHT), S.door(380, 300, 110, 220, P.BLUE_LIGHT),
            rect(170, 110, 70, 30, 4, fill=P.SURFACE), rect(400, 110, 70, 30, 4, fill=P.SURFACE),
            S.figure(320, 350, 0.7, S.COLLEAGUES[3], "open"), S.plant(590, 300, 0.9), S.plant(50, 300, 0.8))
    return svg


def retro_pc():
    """The company's first game on an old beige computer that starts up like a tractor."""
    svg = S.canvas()
    S.room(svg, P.PAPER, P.SAND, 300)
    svg.add(S.desk(60, 270, 520), rect(200, 200, 240, 70, 6, fill=P.SAND, stroke=P.INK_LIGHT, width=3), rect(220, 220, 60, 8, 3, fill=P.INK_LIGHT),
            rect(220, 60, 200, 150, 14, fill=P.SAND, stroke=P.INK_LIGHT, width=3), rect(240, 76, 160, 110, 10, fill=P.NIGHT),
            rect(270, 150, 100, 20, fill=P.GREEN_DARK), rect(330, 110, 14, 40, 2, fill=P.SURFACE), circle(337, 104, 10, fill=P.ORANGE_LIGHT, opacity=0.8),
            S.shake(320, 236, 70, P.INK_LIGHT), ellipse(500, 266, 40, 6, fill=P.INK_LIGHT), rect(470, 240, 60, 24, 2, fill=P.SURFACE),
            circle(500, 252, 8, fill=P.INK_LIGHT), S.bust(100, 190, 0.8, S.COLLEAGUES[0], "smile", bottom=270))
    return svg


def pantry_mirror():
    """The pantry mirror, a man broader than the door frame trying out his combo in slow motion."""
    svg = S.canvas()
    S.room(svg, P.GREEN_LIGHT, P.SAND, 300)
    svg.add(rect(330, 30, 220, 240, 14, fill=P.INK_LIGHT), rect(342, 42, 196, 216, 8, fill=P.BLUE_PALE),
            path("M360 42 L420 42 L360 140 Z", fill=P.SURFACE, opacity=0.6),
            S.figure(440, 300, 0.95, S.COLLEAGUES[2], "open", stride=0.6), line(404, 150, 360, 110, P.RED, 16))
    svg.add(S.figure(220, 350, 1.1, S.COLLEAGUES[2], "smile", stride=0.6), line(260, 160, 330, 120, P.RED, 18),
            circle(334, 118, 12, fill=P.SKIN[2]), S.figure(80, 350, 0.7, face="open"), path("M340 100 l16 -16 M346 130 l22 -4", stroke=P.ORANGE, width=4))
    return svg


def dawn_office():
    """The night on call over: the sky behind the office windows going pale, the curves flat at last."""
    svg = S.canvas()
    S.room(svg, P.NIGHT, P.NIGHT_DEEP, 300)
    svg.add(rect(40, 30, 560, 160, 8, fill=P.SURFACE), rect(50, 40, 540, 140, 4, fill=svg.gradient(kit.linear, [(0, P.NIGHT), (0.6, P.LAVENDER), (1, P.ORANGE_LIGHT)])),
            S.skyline(170, P.NIGHT, 8), rect(0, 190, 640, 110, fill=P.NIGHT), rect(0, 0, 40, 300, fill=P.NIGHT), rect(600, 0, 40, 300, fill=P.NIGHT),
            rect(0, 0, 640, 30, fill=P.NIGHT), rect(0, 300, 640, 60, fill=P.NIGHT_DEEP), line(320, 30, 320, 190, P.SURFACE, 6))
    svg.add(S.desk(60, 270, 520, P.WOOD_DARK), S.monitor(340, 170, 170, 90, P.NIGHT_DEEP, lambda x, y, w, h: [
        path(f"M{x + 8} {y + h * 0.5} L{x + w * 0.3} {y + h * 0.45} L{x + w * 0.6} {y + h * 0.52} H{x + w - 8}", stroke=P.GREEN, width=4)]),
        S.bust(200, 196, 0.9, S.COLLEAGUES[2], "sleep", bottom=276), S.mug(520, 236, 0.8, P.SURFACE, False))
    return svg


def rooftop_wind():
    """The roof after the meeting: wind in the hair, the city spread out, nobody saying much."""
    svg = S.canvas()
    S.sky(svg, P.BLUE_LIGHT, P.BLUE_PALE)
    svg.add(S.cloud(120, 60, 1.0), S.cloud(460, 50, 0.8), S.skyline(250, P.SURFACE, 12, P.BLUE_PALE), rect(0, 270, 640, 90, fill=P.INK_LIGHT),
            S.wind(60, 110, 220), S.wind(400, 150, 180))
    for x in range(20, 640, 60):
        svg.add(line(x, 220, x, 270, P.INK, 5))
    svg.add(line(0, 220, 640, 220, P.INK, 6), S.figure(260, 330, 0.75, S.COLLEAGUES[4], "flat"),
            S.figure(380, 330, 0.75, face="flat"),
            S.leaves(4, 5, 440, 90, 620, 200, (P.GREEN, P.GREEN_LIGHT)))
    return svg


# ---- the numbers and words of the job -------------------------------------------------------------

def retention_cliff():
    """The retention curve: two days level, then a cliff on the third, and a designer staring at it."""
    svg = S.canvas()
    _desk_room(svg)

    def curve(x, y, w, h):
        pts = [(x + 20, y + 40), (x + 20 + w * 0.22, y + 48), (x + 20 + w * 0.4, y + 56), (x + 20 + w * 0.46, y + h - 40),
               (x + w - 20, y + h - 30)]
        d = "M" + " L".join(f"{px:.0f} {py:.0f}" for px, py in pts)
        return [line(x + 16, y + h - 16, x + w - 12, y + h - 16, P.INK_LIGHT, 3), line(x + 16, y + 16, x + 16, y + h - 16, P.INK_LIGHT, 3),
                path(d, stroke=P.BLUE, width=6), circle(pts[3][0], pts[3][1], 9, fill=P.RED)]
    svg.add(S.monitor(160, 34, 340, 206, P.SURFACE, curve), S.bust(100, 176, 0.85, face="open", bottom=276),
            S.mug(560, 240, 0.8, P.SURFACE, False))
    return svg


def drop_rate():
    """Three per cent or five: a pie with a thin slice on the screen, two designers on either side."""
    svg = S.canvas()
    _desk_room(svg, P.BLUE_PALE)

    def pie(x, y, w, h):
        cx, cy, r = x + w / 2, y + h / 2, min(w, h) / 2 - 16
        return [circle(cx, cy, r, fill=P.BLUE_LIGHT),
                path(f"M{cx} {cy} L{cx + r} {cy} A{r} {r} 0 0 0 {cx + r * 0.95:.1f} {cy - r * 0.31:.1f} Z", fill=P.ORANGE),
                path(f"M{cx} {cy} L{cx + r * 0.95:.1f} {cy - r * 0.31:.1f} A{r} {r} 0 0 0 {cx + r * 0.85:.1f} {cy - r * 0.53:.1f} Z",
                     fill=P.RED_LIGHT)]
    svg.add(S.monitor(220, 40, 220, 180, P.SURFACE, pie), S.bust(130, 176, 0.85, face="flat", bottom=276),
            S.bust(530, 176, 0.85, S.COLLEAGUES[3], "open", bottom=276), S.bubble(60, 70, 70, 44, P.ORANGE_PALE),
            S.bubble(520, 70, 70, 44, P.RED_LIGHT, False))
    svg.add(circle(84, 92, 6, fill=P.INK), circle(104, 92, 6, fill=P.INK), circle(544, 92, 6, fill=P.INK),
            circle(564, 92, 6, fill=P.INK))
    return svg


def server_down():
    """The test server down again: the rack's lights gone red, a cross on the screen."""
    svg = S.canvas()
    S.room(svg, P.INK_SOFT, P.INK_LIGHT, 300)
    svg.add(rect(80, 40, 170, 260, 10, fill=P.INK))
    for row in range(6):
        y = 56 + row * 40
        svg.add(rect(96, y, 138, 30, 5, fill=P.NIGHT), circle(214, y + 15, 6, fill=P.RED if row % 2 == 0 else P.INK_SOFT),
                rect(108, y + 11, 60, 8, 4, fill=P.INK_SOFT))
    svg.add(S.shake(214, 76, 18, P.RED), S.desk(300, 270, 300),
            S.monitor(340, 70, 220, 160, P.NIGHT, lambda x, y, w, h: [
                path(f"M{x + w / 2 - 34} {y + h / 2 - 34} L{x + w / 2 + 34} {y + h / 2 + 34} M{x + w / 2 + 34} {y + h / 2 - 34} "
                     f"L{x + w / 2 - 34} {y + h / 2 + 34}", stroke=P.RED, width=12)]),
            circle(470, 40, 5, fill=P.INK_LIGHT), circle(488, 40, 5, fill=P.INK_LIGHT), circle(506, 40, 5, fill=P.INK_LIGHT))
    return svg


def player_reviews():
    """The store page's new reviews on the phone: full rows of stars, and one with a single star."""
    svg = S.canvas()
    _closeup(svg, P.WOOD)

    def stars_row(y, filled):
        return [kit.rect(266, y, 108, 40, 8, fill=P.PAPER)] + [
            poly(kit.star_points(282 + i * 19, y + 20, 9, 4), fill=P.ORANGE if i < filled else P.BORDER) for i in range(5)]
    rows = []
    for i, filled in enumerate((5, 4, 5, 1)):
        rows += stars_row(62 + i * 60, filled)
    rows += [rect(266, 242, 108, 40, 8, fill=P.RED_LIGHT, opacity=0.35)]
    svg.add(S.handset(rows, P.SURFACE, -4), S.mug(520, 250, 1.0, P.SURFACE, True))
    return svg


def tutorial_funnel():
    """The tutorial's funnel: every step a bar, the second one where a third of the players leave."""
    svg = S.canvas()
    _desk_room(svg)

    def funnel(x, y, w, h):
        items = []
        for i, share in enumerate((1.0, 0.66, 0.6, 0.56)):
            bw = (w - 40) * share
            items.append(rect(x + 20 + (w - 40 - bw) / 2, y + 18 + i * 42, bw, 30, 6, fill=P.RED_LIGHT if i == 1 else P.BLUE))
        items.append(path(f"M{x + w - 40} {y + 78} l30 -14 m-10 -6 l10 6 l-6 10", stroke=P.RED, width=4))
        return items
    svg.add(S.monitor(150, 40, 340, 200, P.SURFACE, funnel), S.bust(560, 180, 0.8, face="sad", bottom=276),
            S.paper(60, 220, 80, 46, -6))
    return svg


def translation():
    """The hero's name come back from translation: a sword on one side of the screen, a tooth on the other."""
    svg = S.canvas()
    _desk_room(svg, P.ORANGE_PALE)

    def sides(x, y, w, h):
        mx, my = x + w / 2, y + h / 2
        return [rect(x + 14, y + 14, w / 2 - 28, h - 28, 8, fill=P.BLUE_PALE), rect(mx + 14, y + 14, w / 2 - 28, h - 28, 8, fill=P.PAPER),
                line(x + w / 4, y + 34, x + w / 4, y + h - 46, P.INK_LIGHT, 10), line(x + w / 4 - 22, y + h - 56, x + w / 4 + 22, y + h - 56, P.WOOD_DARK, 9),
                line(x + w / 4, y + h - 52, x + w / 4, y + h - 30, P.WOOD_DARK, 8),
                path(f"M{mx - 12} {my} h24 m-8 -8 l8 8 l-8 8", stroke=P.INK, width=4),
                path(f"M{x + w * 0.75 - 30} {my - 34} C{x + w * 0.75 - 34} {my - 60} {x + w * 0.75 + 34} {my - 60} {x + w * 0.75 + 30} {my - 34} "
                     f"C{x + w * 0.75 + 28} {my} {x + w * 0.75 + 22} {my + 40} {x + w * 0.75 + 12} {my + 40} C{x + w * 0.75 + 4} {my + 40} "
                     f"{x + w * 0.75 + 4} {my + 10} {x + w * 0.75} {my + 10} C{x + w * 0.75 - 4} {my + 10} {x + w * 0.75 - 4} {my + 40} "
                     f"{x + w * 0.75 - 12} {my + 40} C{x + w * 0.75 - 22} {my + 40} {x + w * 0.75 - 28} {my} {x + w * 0.75 - 30} {my - 34} Z",
                     fill=P.SURFACE, stroke=P.INK_LIGHT, width=3)]
    svg.add(S.monitor(140, 36, 360, 204, P.SURFACE, sides), S.bust(560, 178, 0.8, face="open", bottom=276))
    return svg


SCENES = {
    "clock_in": clock_in, "office_evening": office_evening, "drowsy_desk": drowsy_desk, "desk_nap": desk_nap,
    "desk_takeout": desk_takeout, "blue_screen": blue_screen, "whitebox": whitebox, "code_screen": code_screen,
    "monitor_wall": monitor_wall, "cough": cough, "broken_sheet": broken_sheet, "keyboard": keyboard,
    "earphones": earphones, "ui_buttons": ui_buttons, "icon_desktop": icon_desktop, "standing_desk": standing_desk,
    "map_circles": map_circles, "milk_tea": milk_tea, "microwave_queue": microwave_queue,
    "rumour": rumour, "printer": printer, "grid_paper": grid_paper, "sticky_notes": sticky_notes, "notebook": notebook,
    "cactus": cactus, "desk_flower": desk_flower, "candy_jar": candy_jar, "energy_cans": energy_cans,
    "hr_talk": hr_talk, "corridor": corridor, "retro_pc": retro_pc, "pantry_mirror": pantry_mirror, "dawn_office": dawn_office,
    "rooftop_wind": rooftop_wind, "retention_cliff": retention_cliff, "drop_rate": drop_rate, "server_down": server_down,
    "player_reviews": player_reviews, "tutorial_funnel": tutorial_funnel, "translation": translation,
}
