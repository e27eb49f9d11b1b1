"""Event pictures, 16:9 (640×360): one small scene per family of events, built from the shared
scenery so a day of cards reads as one place."""

import kit
from kit import circle, ellipse, line, path, poly, rect
import palette as P
import scenery as S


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


SCENES = {"Event_default": event_default, "Events_Special": events_special}


def build():
    return [kit.write("EventIamge", name, draw()) for name, draw in SCENES.items()]
