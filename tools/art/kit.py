"""The shape kit: tiny SVG builders every family shares, so the pictures keep one style
(flat fills, soft round corners, round line caps) and stay within what nanosvg draws: paths,
basic shapes, gradients, opacity; no text, filters, classes or references to other files."""

import math
import os


def num(v):
    """Short, stable number text: one decimal at most."""
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return f"{r:.1f}"


def _attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)):
            value = num(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


def paint(fill="none", stroke=None, width=None, opacity=None, cap="round"):
    """Fill and stroke attributes; strokes always get round caps and joins."""
    kw = {"fill": fill}
    if stroke:
        kw.update(stroke=stroke, stroke_width=width if width is not None else 2.5,
                  stroke_linecap=cap, stroke_linejoin="round")
    if opacity is not None:
        kw["opacity"] = opacity
    return kw


def rect(x, y, w, h, r=0, **p):
    return f"<rect {_attrs(x=x, y=y, width=w, height=h, rx=r or None, **paint(**p))}/>"


def circle(cx, cy, r, **p):
    return f"<circle {_attrs(cx=cx, cy=cy, r=r, **paint(**p))}/>"


def ellipse(cx, cy, rx, ry, **p):
    return f"<ellipse {_attrs(cx=cx, cy=cy, rx=rx, ry=ry, **paint(**p))}/>"


def line(x1, y1, x2, y2, stroke, width=2.5, opacity=None):
    return f"<line {_attrs(x1=x1, y1=y1, x2=x2, y2=y2, **paint('none', stroke, width, opacity))}/>"


def path(d, **p):
    return f'<path d="{d}" {_attrs(**paint(**p))}/>'


def poly(points, closed=True, **p):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    tag = "polygon" if closed else "polyline"
    return f'<{tag} points="{pts}" {_attrs(**paint(**p))}/>'


def flatten(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from flatten(it)
        else:
            yield it


def group(items, transform=None, opacity=None):
    head = _attrs(transform=transform, opacity=opacity)
    inner = "".join(flatten(items))
    return f"<g {head}>{inner}</g>" if head else f"<g>{inner}</g>"


def translate(x, y, items, scale=None):
    t = f"translate({num(x)} {num(y)})" + (f" scale({scale:.3g})" if scale else "")
    return group(items, transform=t)


def rotate(deg, cx, cy, items):
    return group(items, transform=f"rotate({num(deg)} {num(cx)} {num(cy)})")


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A vertical (by default) gradient in object units; stops are (offset, colour)."""
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">'
            f"{s}</linearGradient>")


def star_points(cx, cy, outer, inner, spikes=5, turn=-90):
    pts = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / spikes)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart(cx, cy, s):
    """A heart path centred on (cx, cy), about 2s wide."""
    return (f"M{num(cx)} {num(cy + s * 0.9)} "
            f"C{num(cx - s * 1.3)} {num(cy + s * 0.1)} {num(cx - s * 1.1)} {num(cy - s * 0.95)} {num(cx)} {num(cy - s * 0.45)} "
            f"C{num(cx + s * 1.1)} {num(cy - s * 0.95)} {num(cx + s * 1.3)} {num(cy + s * 0.1)} {num(cx)} {num(cy + s * 0.9)}Z")


class Svg:
    """One picture: a view box, gradient definitions and drawn items."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.items = []
        self._ids = 0

    def gradient(self, make, *args, **kw):
        """Adds a gradient and returns its fill reference."""
        self._ids += 1
        gid = f"g{self._ids}"
        self.defs.append(make(gid, *args, **kw))
        return f"url(#{gid})"

    def add(self, *items):
        self.items.extend(flatten(items))
        return self

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.items) + "\n</svg>\n"


CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))


def write(folder, name, svg):
    """Writes content/<folder>/<name>.svg and returns its path relative to content/."""
    out_dir = os.path.join(CONTENT, folder)
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg.text())
    return f"{folder}/{name}.svg"
