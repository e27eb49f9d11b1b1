"""Head-and-shoulders portraits, 1:1. One face construction for the whole cast; each
colleague differs by skin, hair, brows, mouth, clothes and an accessory that their biography
suggests."""

import kit
from kit import circle, ellipse, path, rect, line, poly
import palette as P

SIZE = 256
CX, CY, RX, RY = 128, 118, 50, 58  # the head; every part below is placed against it

BODY = "M26 256 C26 214 66 194 128 194 C190 194 230 214 230 256 Z"
BROAD_BODY = "M10 256 C10 206 60 188 128 188 C196 188 246 206 246 256 Z"


# ---- hair: each style gives the part behind the head and the part over it -------------------

def cap(hairline):
    """The hair over the skull down to a hairline; hairline is the path back from right to left."""
    return f"M74 122 C70 68 98 46 128 46 C158 46 186 68 182 122 {hairline} Z"


def hair_bob(c):
    back = [path("M70 110 C68 60 98 42 128 42 C158 42 188 60 186 110 L188 178 C188 186 180 190 172 188 "
                 "L84 188 C76 190 68 186 68 178 Z", fill=c)]
    front = [path(cap("C178 106 176 100 172 96 C150 102 106 102 84 96 C80 102 76 110 74 122"), fill=c)]
    return back, front


def hair_side_part(c, temple=None):
    front = [path(cap("C178 100 172 90 164 84 C140 90 112 80 102 68 C92 84 80 98 74 122"), fill=c)]
    if temple:
        front += [path("M74 122 C73 110 75 102 78 96 L82 124 Z", fill=temple),
                  path("M182 122 C183 110 181 102 178 96 L174 124 Z", fill=temple)]
    return [], front


def hair_messy(c):
    tufts = "M86 62 L78 44 L100 52 L104 34 L120 48 L132 30 L140 48 L158 36 L160 54 L180 50 L172 68 Z"
    front = [path(tufts, fill=c), path(cap("C180 104 170 92 160 92 L150 80 L140 94 L124 82 L112 96 L98 86 "
                                           "C86 94 78 106 74 122"), fill=c)]
    return [], front


def hair_bald_sides(c):
    left = "M76 132 C73 108 78 92 90 84 C92 96 90 108 88 118 C84 122 80 126 80 134 Z"
    right = "M180 132 C183 108 178 92 166 84 C164 96 166 108 168 118 C172 122 176 126 176 134 Z"
    return [], [path(left, fill=c), path(right, fill=c)]


def hair_long_blunt(c):
    back = [path("M68 112 C66 60 96 42 128 42 C160 42 190 60 188 112 L190 236 C170 244 150 240 146 232 "
                 "L110 232 C106 240 86 244 66 236 Z", fill=c)]
    front = [path("M74 112 C72 64 100 46 128 46 C156 46 184 64 182 112 L182 102 C160 96 96 96 74 102 Z", fill=c)]
    return back, front


def hair_braid(c):
    front = [path(cap("C176 96 150 78 128 76 C106 78 80 96 74 122"), fill=c)]
    braid = [ellipse(178 + i * 3, 150 + i * 19, 12 - i * 0.6, 12, fill=c) for i in range(5)]
    braid += [path(f"M{170 + i * 3} {146 + i * 19} Q{180 + i * 3} {156 + i * 19} {188 + i * 3} {148 + i * 19}",
                   stroke=P.NIGHT_DEEP, width=2, opacity=0.35) for i in range(5)]
    braid.append(rect(182, 232, 14, 8, 4, fill=P.ORANGE))
    return [], front + braid


def hair_buns(c):
    back = [circle(86, 60, 22, fill=c), circle(170, 60, 22, fill=c)]
    front = [path(cap("C178 104 168 96 156 98 C146 88 136 92 128 98 C118 90 106 90 98 98 C88 96 78 104 74 122"),
                  fill=c)]
    return back, front


def hair_buzz(c):
    return [], [path("M78 112 C76 68 102 54 128 54 C154 54 180 68 178 112 C170 90 150 80 128 80 "
                     "C106 80 86 90 78 112 Z", fill=c, opacity=0.92)]


def hair_ponytail(c):
    back = [path("M170 70 C204 74 214 120 200 170 C196 150 188 120 166 96 Z", fill=c)]
    front = [path(cap("C180 100 168 86 150 80 C130 86 100 88 86 94 C80 104 76 112 74 122"), fill=c)]
    return back, front


def hair_cap_back(c):
    dye = P.HAIR["dyed"]
    front = [path("M76 118 C76 100 80 92 90 90 L96 100 L104 88 L116 98 L124 86 L134 98 L144 86 L154 98 "
                  "L164 88 L170 98 L176 90 C180 98 180 108 180 118 Z", fill=dye),
             path("M74 100 C74 56 100 40 128 40 C156 40 182 56 182 100 Z", fill=P.BLUE),
             path("M74 100 C100 90 156 90 182 100", stroke=P.BLUE_DARK, width=5),
             circle(128, 42, 5, fill=P.BLUE_DARK)]
    return [path("M72 104 C72 92 80 86 90 86 L90 130 L74 130 Z", fill=c),
            path("M184 104 C184 92 176 86 166 86 L166 130 L182 130 Z", fill=c)], front


def hair_headband(c):
    back = [path("M72 112 C70 62 98 44 128 44 C158 44 186 62 184 112 L184 156 C176 162 172 156 172 148 "
                 "L84 148 C84 156 80 162 72 156 Z", fill=c)]
    front = [path(cap("C176 104 164 98 150 100 C138 92 118 92 106 100 C92 98 80 104 74 122"), fill=c),
             path("M76 92 C90 62 166 62 180 92", stroke=P.ORANGE, width=11)]
    return back, front


def hair_neat(c):
    front = [path(cap("C180 102 176 92 170 88 C148 84 120 86 96 76 C86 88 78 100 74 122"), fill=c),
             path("M96 76 C110 82 140 82 170 88", stroke=P.NIGHT_DEEP, width=2, opacity=0.3)]
    return [], front


def hair_spiky(c):
    spikes = "M78 96 L70 62 L92 72 L94 40 L112 60 L124 30 L136 58 L154 36 L160 64 L184 54 L178 96 Z"
    front = [path(spikes, fill=c), path(cap("C178 100 170 92 160 90 L150 96 L138 88 L126 96 L114 88 L102 96 "
                                             "L90 90 C82 100 76 110 74 122"), fill=c)]
    return [], front


def hair_crew_band(c):
    _, front = hair_buzz(c)
    return [], front + [path("M78 98 C100 86 156 86 178 98", stroke=P.RED, width=12)]


def hair_middle_part(c):
    front = [path(cap("C180 104 172 92 160 86 C146 82 134 72 128 60 C122 72 110 82 96 86 C84 92 76 104 74 122"),
                  fill=c)]
    return [], front


def hair_curly(c):
    curls = [circle(128 + dx, 62 + dy, r, fill=c) for dx, dy, r in
             [(-44, 30, 16), (-38, 8, 18), (-22, -8, 19), (0, -14, 20), (22, -8, 19), (38, 8, 18), (44, 30, 16),
              (-30, 26, 14), (30, 26, 14), (-10, 14, 16), (12, 14, 16)]]
    return [], curls


def hair_beanie(c):
    front = [path("M76 126 C74 114 76 104 80 96 L92 96 L88 126 Z", fill=c),
             path("M180 126 C182 114 180 104 176 96 L164 96 L168 126 Z", fill=c),
             path("M78 88 C78 48 102 32 128 32 C154 32 178 48 178 88 Z", fill=P.GREEN_DARK),
             rect(72, 76, 112, 22, 10, fill=P.GREEN),
             *[line(86 + i * 12, 81, 86 + i * 12, 93, P.GREEN_DARK, 2.5) for i in range(8)]]
    return [], front


def hair_bob_flower(c):
    back, _ = hair_bob(c)
    front = [path(cap("C176 112 166 98 150 92 C124 88 100 92 86 86 C80 98 76 110 74 122"), fill=c)]
    flower = [circle(166 + dx, 80 + dy, 6, fill=P.SURFACE) for dx, dy in [(0, -8), (8, -2), (5, 7), (-5, 7), (-8, -2)]]
    flower.append(circle(166, 80, 4.5, fill=P.ORANGE))
    return back, front + flower


def hair_man_bun(c):
    back = [circle(128, 40, 16, fill=c)]
    front = [path(cap("C180 104 172 88 160 80 C148 72 140 70 128 70 C116 70 108 72 96 80 C84 88 76 104 74 122"),
                  fill=c),
             path("M100 64 C112 56 144 56 156 64", stroke=P.NIGHT_DEEP, width=2, opacity=0.3),
             rect(118, 50, 20, 6, 3, fill=P.WOOD_DARK)]
    return back, front


# ---- clothes: body plus its details -----------------------------------------------------------

def collar_v(colour):
    return path("M106 196 L128 232 L150 196 Z", fill=colour)


def clothes_cardigan(c, under=P.SURFACE):
    return [path(BODY, fill=c), path("M104 194 L128 256 L152 194 Z", fill=under),
            circle(134, 236, 3.5, fill=P.SURFACE), circle(136, 252, 3.5, fill=P.SURFACE)]


def clothes_blazer(c):
    return [path(BODY, fill=c), path("M106 194 L128 246 L150 194 Z", fill=P.SURFACE),
            path("M104 194 L128 246 L112 256 L96 214 Z", fill=P.NIGHT_DEEP, opacity=0.35),
            path("M152 194 L128 246 L144 256 L160 214 Z", fill=P.NIGHT_DEEP, opacity=0.35)]


def clothes_hoodie(c, strings=P.SURFACE):
    return [path(BODY, fill=c),
            path("M86 204 C92 188 164 188 170 204 C160 220 96 220 86 204 Z", fill=P.NIGHT_DEEP, opacity=0.25),
            line(116, 214, 114, 244, strings, 3), line(140, 214, 142, 244, strings, 3)]


def clothes_flannel(c):
    lines = [line(x, 212, x, 256, P.NIGHT_DEEP, 3, 0.25) for x in (66, 96, 160, 190)]
    lines += [line(50, y, 206, y, P.NIGHT_DEEP, 3, 0.25) for y in (222, 244)]
    return [path(BODY, fill=c), *lines, path("M108 194 L128 218 L148 194 Z", fill=P.SKIN[2]),
            path("M106 194 L128 218 L118 230 Z", fill=P.SURFACE, opacity=0.7),
            path("M150 194 L128 218 L138 230 Z", fill=P.SURFACE, opacity=0.7)]


def clothes_turtleneck(c):
    return [path(BODY, fill=c), rect(100, 170, 56, 34, 14, fill=c),
            line(104, 186, 152, 186, P.INK_SOFT, 2, 0.5)]


def clothes_sweater(c):
    return [path(BODY, fill=c), path("M100 198 C110 210 146 210 156 198", stroke=P.NIGHT_DEEP, width=6, opacity=0.2)]


def clothes_scrubs(c):
    return [path(BODY, fill=c), collar_v(P.SKIN[1]), path("M104 196 L128 234 L152 196", stroke=P.SURFACE, width=4),
            rect(156, 222, 26, 20, 4, fill=P.SURFACE, opacity=0.5)]


def clothes_tee_star(c):
    return [path(BODY, fill=c), path("M106 196 C112 208 144 208 150 196", stroke=P.NIGHT_DEEP, width=5, opacity=0.25),
            poly(kit.star_points(128, 236, 14, 6), fill=P.SURFACE)]


def clothes_denim(c):
    return [path(BODY, fill=c), path("M104 194 L128 256 L152 194 Z", fill=P.SURFACE),
            path("M104 194 L96 222 L120 232 Z", fill=P.BLUE_LIGHT), path("M152 194 L160 222 L136 232 Z", fill=P.BLUE_LIGHT),
            rect(64, 232, 26, 16, 4, stroke=P.BLUE_LIGHT, width=2.5)]


def clothes_vest(c):
    return [path(BODY, fill=P.SURFACE), path("M54 210 C70 198 100 194 104 194 L128 250 L152 194 C156 194 186 198 202 210 "
                                             "L214 256 L42 256 Z", fill=c),
            path("M108 194 L118 210 L128 200 L138 210 L148 194 Z", fill=P.BLUE_PALE)]


def clothes_checked(c):
    lines = [line(x, 208, x, 256, P.SURFACE, 3, 0.55) for x in (60, 84, 108, 148, 172, 196)]
    lines += [line(44, y, 212, y, P.SURFACE, 3, 0.55) for y in (218, 238)]
    return [path(BODY, fill=c), *lines, path("M108 194 L128 214 L148 194 Z", fill=P.SURFACE),
            rect(56, 198, 16, 58, 6, fill=P.INK), rect(184, 198, 16, 58, 6, fill=P.INK)]


def clothes_athletic(c):
    return [path(BROAD_BODY, fill=c), path("M104 190 C112 206 144 206 152 190", stroke=P.SURFACE, width=6),
            path("M60 218 C70 230 70 246 64 256 M196 218 C186 230 186 246 192 256", stroke=P.NIGHT_DEEP, width=3,
                 opacity=0.2)]


def clothes_shirt_note(c):
    return [path(BODY, fill=c), path("M106 194 L118 214 L128 202 L138 214 L150 194 Z", fill=P.SURFACE),
            line(128, 204, 128, 256, P.BLUE_DARK, 2, 0.4),
            kit.rotate(-8, 174, 226, [rect(162, 214, 24, 24, 2, fill=P.ORANGE_LIGHT)]),
            kit.rotate(10, 74, 236, [rect(62, 226, 20, 20, 2, fill=P.GREEN_LIGHT)])]


def clothes_cardigan_cactus(c):
    items = clothes_cardigan(c, P.ORANGE_PALE)
    items += [rect(70, 226, 14, 12, 3, fill=P.WOOD), rect(74, 208, 6, 20, 3, fill=P.GREEN_DARK),
              path("M74 216 H70 V212", stroke=P.GREEN_DARK, width=3), path("M80 220 H84 V214", stroke=P.GREEN_DARK, width=3)]
    return items


def clothes_fleece(c):
    return [path(BODY, fill=c), rect(100, 174, 56, 30, 12, fill=c),
            line(128, 180, 128, 256, P.NIGHT_DEEP, 3, 0.35), rect(124, 182, 8, 14, 3, fill=P.GREY)]


def clothes_jacket_scarf(c):
    return [path(BODY, fill=c), path("M96 186 C104 208 152 208 160 186 C170 196 162 210 150 214 L154 246 L136 244 "
                                     "L134 214 C118 216 94 206 96 186 Z", fill=P.RED),
            line(60, 226, 92, 226, P.WOOD_DARK, 3)]


# ---- face ---------------------------------------------------------------------------------------

BROWS = {
    "soft": "M100 106 Q108 101 116 105 M140 105 Q148 101 156 106",
    "flat": "M99 105 H117 M139 105 H157",
    "arched": "M99 108 Q108 98 117 104 M139 104 Q148 98 157 108",
    "thick": "M97 106 Q108 99 119 104 M137 104 Q148 99 159 106",
    "worried": "M100 103 Q108 104 116 108 M140 108 Q148 104 156 103",
    "raised": "M99 104 Q108 97 117 102 M139 104 Q148 101 157 103",
}
MOUTHS = {
    "smile": "M116 150 Q128 160 140 150",
    "shy": "M120 152 Q128 156 136 152",
    "flat": "M118 153 H138",
    "grin": None,  # drawn filled below
    "smirk": "M116 153 Q130 156 140 148",
}


def face(skin, brows, mouth, brow_colour, eyes_closed=False):
    shade = P.SKIN_SHADE[skin]
    items = [ellipse(CX - RX, 124, 9, 13, fill=skin), ellipse(CX + RX, 124, 9, 13, fill=skin),
             ellipse(CX, CY, RX, RY, fill=skin),
             ellipse(98, 142, 9, 5.5, fill=P.BLUSH, opacity=0.45), ellipse(158, 142, 9, 5.5, fill=P.BLUSH, opacity=0.45)]
    if eyes_closed:
        items.append(path("M102 124 Q108 129 114 124 M142 124 Q148 129 154 124", stroke=P.INK, width=3))
    else:
        for x in (108, 148):
            items += [ellipse(x, 124, 5.5, 7, fill=P.INK), circle(x + 2, 121, 1.8, fill=P.SURFACE)]
    items.append(path(BROWS[brows], stroke=brow_colour, width=4.5))
    items.append(path("M128 128 Q123 139 130 141", stroke=shade, width=3))
    if mouth == "grin":
        items.append(path("M114 148 Q128 150 142 148 Q138 164 128 164 Q118 164 114 148 Z", fill=P.INK))
        items.append(path("M118 150 H138 Q137 154 128 154 Q119 154 118 150 Z", fill=P.SURFACE))
    else:
        items.append(path(MOUTHS[mouth], stroke=P.INK, width=3.5))
    return items


# ---- accessories --------------------------------------------------------------------------------

def glasses_round(c=P.INK):
    return [circle(108, 124, 14, stroke=c, width=3.5), circle(148, 124, 14, stroke=c, width=3.5),
            path("M122 122 Q128 118 134 122", stroke=c, width=3.5)]


def glasses_square(c=P.INK):
    return [rect(93, 114, 30, 21, 6, stroke=c, width=3.5), rect(133, 114, 30, 21, 6, stroke=c, width=3.5),
            line(123, 121, 133, 121, c, 3.5), line(78, 120, 93, 119, c, 3), line(163, 119, 178, 120, c, 3)]


def eye_bags(skin):
    shade = P.SKIN_SHADE[skin]
    return [path("M101 134 Q108 138 115 134 M141 134 Q148 138 155 134", stroke=shade, width=2.5)]


def pen_behind_ear():
    return [kit.rotate(-30, 180, 100, [rect(176, 70, 8, 50, 3, fill=P.ORANGE), rect(176, 70, 8, 8, 2, fill=P.RED),
                                        path("M176 120 L180 130 L184 120 Z", fill=P.INK)])]


def beard(c):
    return [path("M82 136 C84 170 104 186 128 186 C152 186 172 170 174 136 C166 150 152 158 128 158 "
                 "C104 158 90 150 82 136 Z", fill=c),
            path("M110 146 C118 140 138 140 146 146 C138 150 118 150 110 146 Z", fill=c),
            path("M118 156 Q128 163 138 156", stroke=P.INK, width=3.5)]


def stubble(skin):
    return [path("M88 146 C94 172 112 180 128 180 C144 180 162 172 168 146 C160 160 146 168 128 168 "
                 "C110 168 96 160 88 146 Z", fill=P.INK_SOFT, opacity=0.18)]


def beret():
    return [kit.rotate(-12, 128, 50, [ellipse(128, 54, 58, 20, fill=P.RED), circle(128, 34, 5, fill=P.RED)])]


def earrings(c=P.ORANGE):
    return [circle(CX - RX, 142, 5, fill=c), circle(CX + RX, 142, 5, fill=c)]


def mole():
    return [circle(150, 146, 2.2, fill=P.INK)]


def headphones():
    return [path("M68 124 C62 52 194 52 188 124", stroke=P.INK, width=9),
            rect(60, 108, 22, 36, 10, fill=P.LAVENDER), rect(174, 108, 22, 36, 10, fill=P.LAVENDER)]


def lanyard():
    return [path("M108 196 L120 236 M148 196 L136 236", stroke=P.BLUE, width=4),
            rect(114, 232, 28, 20, 4, fill=P.SURFACE, stroke=P.BLUE, width=3)]


def ear_stud():
    return [circle(CX + RX, 138, 3.5, fill=P.SURFACE)]


def handheld():
    return [rect(154, 222, 48, 26, 8, fill=P.INK), rect(168, 226, 20, 16, 2, fill=P.BLUE_LIGHT),
            circle(161, 235, 3, fill=P.RED), circle(195, 235, 3, fill=P.GREEN)]


def paint_smudge():
    return [ellipse(160, 150, 7, 3.5, fill=P.BLUE, opacity=0.6), ellipse(96, 152, 4, 2.5, fill=P.ORANGE, opacity=0.7)]


def earbud():
    return [circle(CX + RX + 1, 126, 5, fill=P.SURFACE), path("M179 131 C182 160 176 180 170 200",
                                                               stroke=P.SURFACE, width=2.5)]


def sketchbook():
    return [kit.rotate(-10, 60, 232, [rect(34, 212, 52, 40, 4, fill=P.WOOD), rect(38, 216, 44, 32, 2, fill=P.PAPER),
                                       path("M44 238 L54 226 L62 234 L68 228 L76 240", stroke=P.INK_SOFT, width=2.5)])]


# ---- the cast -----------------------------------------------------------------------------------

# id: background, skin, hair colour, hair style, brows, mouth, clothes (style, colour), accessories
CAST = {
    "npc100": (P.ORANGE_PALE, 0, "dark", hair_bob, "worried", "shy", (clothes_cardigan, P.ORANGE_LIGHT), [lanyard]),
    "npc101": (P.BLUE_PALE, 1, "dark", lambda c: hair_side_part(c, P.HAIR["grey"]), "flat", "smile",
               (clothes_blazer, P.NIGHT), []),
    "npc102": (P.SAND, 1, "black", hair_messy, "raised", "flat", (clothes_hoodie, P.INK_LIGHT),
               [lambda: glasses_round(), lambda: eye_bags(P.SKIN[1]), pen_behind_ear]),
    "npc103": (P.ORANGE_PALE, 2, "salt", hair_bald_sides, "thick", "smile", (clothes_flannel, P.RED),
               [lambda: beard(P.HAIR["grey"]), lambda: glasses_square()]),
    "npc104": (P.RED_PALE, 0, "black", hair_long_blunt, "arched", "smirk", (clothes_turtleneck, P.INK),
               [beret, earrings]),
    "npc105": (P.GREEN_LIGHT, 1, "brown", hair_braid, "soft", "smile", (clothes_sweater, P.WOOD),
               [lambda: glasses_round(P.WOOD_DARK)]),
    "npc106": (P.BLUE_PALE, 0, "chestnut", hair_buns, "soft", "grin", (clothes_hoodie, P.LAVENDER), [headphones, mole]),
    "npc107": (P.SAND, 2, "black", hair_buzz, "flat", "flat", (lambda c: clothes_hoodie(c, P.GREEN_LIGHT), P.NIGHT),
               [lambda: stubble(P.SKIN[2])]),
    "npc108": (P.GREEN_LIGHT, 1, "dark", hair_ponytail, "soft", "smile", (clothes_scrubs, P.TEAL), []),
    "npc109": (P.ORANGE_LIGHT, 2, "black", hair_cap_back, "raised", "grin", (clothes_tee_star, P.ORANGE),
               [ear_stud, handheld]),
    "npc110": (P.GREEN_LIGHT, 0, "brown", hair_headband, "soft", "grin", (clothes_denim, P.BLUE), [paint_smudge]),
    "npc111": (P.BLUE_PALE, 1, "black", hair_neat, "worried", "shy", (clothes_vest, P.GREEN_DARK),
               [lambda: glasses_square(P.INK_SOFT)]),
    "npc112": (P.SAND, 1, "brown", hair_spiky, "raised", "smile", (clothes_checked, P.BLUE), []),
    "npc113": (P.RED_PALE, 3, "black", hair_crew_band, "thick", "grin", (clothes_athletic, P.RED), []),
    "npc114": (P.ORANGE_PALE, 0, "dark", hair_middle_part, "flat", "smirk", (clothes_shirt_note, P.BLUE_LIGHT), []),
    "npc115": (P.GREEN_LIGHT, 2, "dark", hair_curly, "soft", "smile", (clothes_cardigan_cactus, P.GREEN),
               [lambda: glasses_round()]),
    "npc116": (P.BLUE_PALE, 3, "black", hair_beanie, "flat", "smirk", (clothes_fleece, P.ORANGE), [earbud]),
    "npc117": (P.RED_PALE, 0, "chestnut", hair_bob_flower, "arched", "smile", (clothes_cardigan, P.RED_LIGHT),
               [lambda: earrings(P.SURFACE)]),
    "npc118": (P.SAND, 2, "brown", hair_man_bun, "soft", "smile", (clothes_jacket_scarf, P.WOOD_DARK),
               [lambda: stubble(P.SKIN[2]), sketchbook]),
}


# Styles whose top is a hat or bare skin: no shine on the hair.
HATS_AND_BALD = (hair_beanie, hair_cap_back, hair_bald_sides)


def portrait(bg, skin_index, hair_key, hair_style, brows, mouth, clothes, accessories, eyes_closed=False):
    skin = P.SKIN[skin_index]
    hair = P.HAIR[hair_key]
    style, colour = clothes
    back, front = hair_style(hair)
    svg = kit.Svg(SIZE, SIZE)
    svg.add(rect(0, 0, SIZE, SIZE, fill=bg))
    svg.add(circle(128, 150, 112, fill=P.SURFACE, opacity=0.35))
    svg.add(back)
    svg.add(style(colour))
    svg.add(rect(110, 156, 36, 46, 14, fill=P.SKIN_SHADE[skin]))
    redo = style in (clothes_turtleneck, clothes_fleece)
    if redo:  # these collars sit over the neck
        svg.add(style(colour)[1:])
    svg.add(face(skin, brows, mouth, hair if hair_key not in ("grey",) else P.INK_SOFT, eyes_closed))
    svg.add(front)
    if hair_style not in HATS_AND_BALD:
        svg.add(path("M94 74 Q108 58 130 56", stroke=P.SURFACE, width=6, opacity=0.2))
    for extra in accessories:
        svg.add(extra())
    return svg


def default_portrait():
    svg = kit.Svg(SIZE, SIZE)
    svg.add(rect(0, 0, SIZE, SIZE, fill=P.SAND), circle(128, 150, 112, fill=P.SURFACE, opacity=0.35),
            path(BODY, fill=P.GREY), rect(110, 156, 36, 46, 14, fill=P.INK_LIGHT),
            ellipse(CX, CY, RX, RY, fill=P.INK_LIGHT),
            path(cap("C178 104 168 94 156 92 C138 96 118 96 100 92 C88 94 78 104 74 122"), fill=P.INK_SOFT))
    return svg


def build():
    written = [kit.write("NpcImage", "Npc_" + npc, portrait(*look)) for npc, look in CAST.items()]
    written.append(kit.write("NpcImage", "Npc_default", default_portrait()))
    return written
