"""The app icon: a rookie's mug on a blue tile, a sprout growing out of the coffee."""

import kit
from kit import circle, ellipse, path, rect
import palette as P


def icon():
    svg = kit.Svg(1024, 1024)
    svg.add(rect(0, 0, 1024, 1024, 224, fill=svg.gradient(kit.linear, [(0, "#5A9EE3"), (1, P.BLUE_DARK)])),
            circle(512, 560, 330, fill=P.SURFACE, opacity=0.12),
            ellipse(512, 822, 250, 40, fill=P.NIGHT_DEEP, opacity=0.25),
            # the mug
            path("M690 500 C800 500 800 700 690 700", stroke=P.SURFACE, width=54),
            rect(290, 430, 420, 390, 90, fill=P.SURFACE),
            rect(290, 430, 420, 70, 35, fill=P.BORDER),
            ellipse(500, 466, 190, 26, fill=P.WOOD_DARK),
            # the sprout
            path("M500 460 C500 380 504 330 520 280", stroke=P.GREEN_DARK, width=26),
            path("M516 300 C560 200 680 190 720 220 C690 300 600 330 516 300 Z", fill=P.GREEN),
            path("M508 340 C470 260 370 250 330 280 C360 350 440 370 508 340 Z", fill=P.GREEN_LIGHT),
            # a small face on the mug: the rookie, hopeful
            circle(430, 620, 20, fill=P.INK), circle(574, 620, 20, fill=P.INK),
            path("M460 690 Q502 726 544 690", stroke=P.INK, width=20),
            ellipse(392, 680, 28, 16, fill=P.BLUSH, opacity=0.6), ellipse(612, 680, 28, 16, fill=P.BLUSH, opacity=0.6))
    return svg


def build():
    return [kit.write("AppIcon", "rookie-designer", icon())]
