#!/usr/bin/env python3
"""Draws the country flags of the kit as small SVG files: assets/flags/<code>.svg.

Every flag is drawn here from simple shapes (stripes, crosses, discs, stars, triangles); coats of
arms and detailed emblems are reduced to a plain badge in their main colours. Run it again after
changing a drawing; the output is deterministic.

  scripts/make_flags.py [--out DIR] [--list]

--list prints the codes with "exact" or "simplified" (emblems reduced) and the totals.
"""
import argparse
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Colours used by several flags.
RED = "#d52b1e"
DKRED = "#b22234"
WHITE = "#ffffff"
BLUE = "#0039a6"
NAVY = "#012169"
SKY = "#75aadb"
GREEN = "#009a44"
DKGREEN = "#006233"
YELLOW = "#fcd116"
GOLD = "#ffcc00"
BLACK = "#000000"
ORANGE = "#ff8c00"


def fmt(v):
    v = round(v, 2)
    return str(int(v)) if v == int(v) else ("%.2f" % v).rstrip("0").rstrip(".")


def clip_polygon(points, w, h):
    """Sutherland-Hodgman clipping of a polygon to the box 0..w × 0..h."""
    def clip(pts, inside, cross):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = list(points)
    for inside, cross in (
        (lambda p: p[0] >= 0, at_x(0)),
        (lambda p: p[0] <= w, at_x(w)),
        (lambda p: p[1] >= 0, at_y(0)),
        (lambda p: p[1] <= h, at_y(h)),
    ):
        if not pts:
            break
        pts = clip(pts, inside, cross)
    return pts


class Flag:
    """A flag being drawn: a width and height in user units and a list of SVG elements."""

    def __init__(self, ratio, h=600):
        self.h = h
        self.w = round(h * ratio)
        self.parts = []
        self.simplified = False

    # Plain shapes ---------------------------------------------------------------------------
    def rect(self, x, y, w, h, c):
        self.parts.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (fmt(x), fmt(y), fmt(w), fmt(h), c))

    def fill(self, c):
        self.rect(0, 0, self.w, self.h, c)

    def poly(self, pts, c, clip=True):
        if clip:
            pts = clip_polygon(pts, self.w, self.h)
        if len(pts) >= 3:
            self.parts.append('<polygon points="%s" fill="%s"/>' % (" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), c))

    def circle(self, cx, cy, r, c):
        self.parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(cx), fmt(cy), fmt(r), c))

    def ring(self, cx, cy, r, width, c):
        self.parts.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (fmt(cx), fmt(cy), fmt(r), c, fmt(width)))

    def ellipse(self, cx, cy, rx, ry, c):
        self.parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), c))

    def line(self, x1, y1, x2, y2, width, c):
        """A straight band of the given width from (x1, y1) to (x2, y2), as a polygon."""
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy)
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        self.poly([(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)], c)

    def star(self, cx, cy, r, c, points=5, inner=None, rot=-90):
        """A regular star; inner is the ratio of the inner radius (that of a pentagram by default)."""
        if inner is None:
            inner = 0.382 if points == 5 else 0.5
        pts = []
        for i in range(points * 2):
            a = math.radians(rot + i * 180 / points)
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.poly(pts, c, clip=False)

    def crescent(self, cx, cy, r, c, bg, dx, r2=None, dy=0):
        """A crescent: a disc of colour c with a disc of the background colour over it, moved by dx."""
        self.circle(cx, cy, r, c)
        self.circle(cx + dx, cy + dy, r2 if r2 is not None else r * 0.8, bg)

    def sun(self, cx, cy, r, c, rays=12, ray=1.6, core=None):
        self.star(cx, cy, r * ray, c, points=rays, inner=1 / ray, rot=-90)
        self.circle(cx, cy, r, core or c)

    # Layouts --------------------------------------------------------------------------------
    def hs(self, colours, weights=None, x=0, y=0, w=None, h=None):
        w = self.w if w is None else w
        h = self.h if h is None else h
        weights = weights or [1] * len(colours)
        total = float(sum(weights))
        top = y
        # Each stripe runs to the far edge under the next one, so no seam shows between them.
        for c, k in zip(colours, weights):
            self.rect(x, top, w, y + h - top, c)
            top += h * k / total

    def vs(self, colours, weights=None, x=0, y=0, w=None, h=None):
        w = self.w if w is None else w
        h = self.h if h is None else h
        weights = weights or [1] * len(colours)
        total = float(sum(weights))
        left = x
        for c, k in zip(colours, weights):
            self.rect(left, y, x + w - left, h, c)
            left += w * k / total

    def cross(self, c, t, cx=None, cy=None):
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        self.rect(cx - t / 2, 0, t, self.h, c)
        self.rect(0, cy - t / 2, self.w, t, c)

    def nordic(self, bg, cross, inner=None, t=None, ti=None):
        """A Scandinavian cross, centred at 3/8 of the width (a square hoist part of the height's size)."""
        self.fill(bg)
        t = t or self.h * 0.25
        cx = self.h / 2 + t / 2 + self.h * 0.125
        if inner:
            self.cross(cross, t, cx=cx)
            self.cross(inner, ti or t / 2, cx=cx)
        else:
            self.cross(cross, t, cx=cx)

    def saltire(self, c, t):
        self.line(0, 0, self.w, self.h, t, c)
        self.line(0, self.h, self.w, 0, t, c)

    def hoist_triangle(self, c, depth=None, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        depth = self.w * 0.4 if depth is None else depth
        self.poly([(0, y0), (depth, (y0 + y1) / 2), (0, y1)], c)

    def badge(self, cx, cy, r, c, inner=None, ring=None):
        """A reduced coat of arms: a shield of colour c with an optional inner field and outline."""
        pts = [(cx - r * 0.8, cy - r), (cx + r * 0.8, cy - r), (cx + r * 0.8, cy + r * 0.15), (cx, cy + r), (cx - r * 0.8, cy + r * 0.15)]
        if ring:
            big = [(cx + (x - cx) * 1.15, cy + (y - cy) * 1.12) for x, y in pts]
            self.poly(big, ring, clip=False)
        self.poly(pts, c, clip=False)
        if inner:
            small = [(cx + (x - cx) * 0.6, cy + (y - cy) * 0.6) for x, y in pts]
            self.poly(small, inner, clip=False)
        self.simplified = True

    def emblem(self, cx, cy, r, c, inner=None):
        """A reduced round emblem (seal, wreath): a disc with an optional inner disc."""
        self.circle(cx, cy, r, c)
        if inner:
            self.circle(cx, cy, r * 0.6, inner)
        self.simplified = True

    def union_jack(self, x=0, y=0, w=None, h=None):
        """The union flag drawn in the box (x, y, w, h), with its counterchanged red saltire."""
        w = self.w if w is None else w
        h = self.h if h is None else h
        sx, sy = w / 60.0, h / 30.0

        def tr(pts):
            return [(x + px * sx, y + py * sy) for px, py in pts]

        def clip_local(pts):
            return clip_polygon(pts, 60, 30)

        self.rect(x, y, w, h, NAVY)
        for (x1, y1, x2, y2) in ((0, 0, 60, 30), (0, 30, 60, 0)):
            dx, dy = x2 - x1, y2 - y1
            n = math.hypot(dx, dy)
            ox, oy = -dy / n * 3, dx / n * 3
            band = [(x1 + ox - dx, y1 + oy - dy), (x2 + ox + dx, y2 + oy + dy), (x2 - ox + dx, y2 - oy + dy), (x1 - ox - dx, y1 - oy - dy)]
            self.poly(tr(clip_local(band)), WHITE, clip=False)
        n1 = (-30 / math.hypot(60, 30), 60 / math.hypot(60, 30))  # below the diagonal from top left
        n2 = (30 / math.hypot(60, 30), 60 / math.hypot(60, 30))  # below the diagonal from bottom left

        def arm(a, b, nx, ny, side):
            ex, ey = (b[0] - a[0]), (b[1] - a[1])
            a2 = (a[0] - ex, a[1] - ey)
            ox, oy = nx * 2 * side, ny * 2 * side
            quad = [a2, b, (b[0] + ox, b[1] + oy), (a2[0] + ox, a2[1] + oy)]
            self.poly(tr(clip_local(quad)), "#c8102e", clip=False)

        arm((0, 0), (30, 15), n1[0], n1[1], 1)  # hoist top: red below
        arm((60, 30), (30, 15), n1[0], n1[1], -1)  # fly bottom: red above
        arm((0, 30), (30, 15), n2[0], n2[1], 1)  # hoist bottom: red below
        arm((60, 0), (30, 15), n2[0], n2[1], -1)  # fly top: red above
        self.rect(x + 25 * sx, y, 10 * sx, h, WHITE)
        self.rect(x, y + 10 * sy, w, 10 * sy, WHITE)
        self.rect(x + 27 * sx, y, 6 * sx, h, "#c8102e")
        self.rect(x, y + 12 * sy, w, 6 * sy, "#c8102e")

    def ensign(self, bg, badge_colour, inner=None):
        """A British ensign: the union flag in the canton and a reduced badge in the fly."""
        self.fill(bg)
        self.union_jack(0, 0, self.w / 2, self.h / 2)
        self.badge(self.w * 0.75, self.h * 0.5, self.h * 0.2, badge_colour, inner, ring=WHITE)

    def svg(self):
        body = "".join(self.parts)
        return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="0 0 %d %d" width="%d" height="%d">%s</svg>\n' % (self.w, self.h, self.w, self.h, body))


FLAGS = {}


def flag(*codes):
    def register(fn):
        for code in codes:
            FLAGS[code] = fn
        return fn
    return register


def hflag(codes, ratio, colours, weights=None):
    for code in codes.split():
        def make(colours=colours, weights=weights, ratio=ratio):
            f = Flag(ratio)
            f.hs(colours, weights)
            return f
        FLAGS[code] = make


def vflag(codes, ratio, colours, weights=None):
    for code in codes.split():
        def make(colours=colours, weights=weights, ratio=ratio):
            f = Flag(ratio)
            f.vs(colours, weights)
            return f
        FLAGS[code] = make


# Plain horizontal and vertical stripes -----------------------------------------------------------
hflag("am", 2, ["#d90012", "#0033a0", "#f2a800"])
hflag("at", 1.5, ["#ed2939", WHITE, "#ed2939"])
hflag("bg", 5 / 3, [WHITE, "#00966e", "#d62612"])
hflag("bo", 1.5, ["#d52b1e", "#f9e300", "#007934"])
hflag("co", 1.5, ["#fcd116", "#003893", "#ce1126"], [2, 1, 1])
hflag("de", 5 / 3, [BLACK, "#dd0000", "#ffce00"])
hflag("ee", 11 / 7, ["#0072ce", BLACK, WHITE])
hflag("ga", 4 / 3, ["#009e60", "#fcd116", "#3a75c4"])
hflag("hu", 2, ["#ce2939", WHITE, "#477050"])
hflag("id", 1.5, ["#ce1126", WHITE])
hflag("lt", 5 / 3, ["#fdb913", "#006a44", "#c1272d"])
hflag("lu", 5 / 3, ["#ed2939", WHITE, "#00a1de"])
hflag("mc", 5 / 4, ["#ce1126", WHITE])
hflag("nl bq", 1.5, ["#ae1c28", WHITE, "#21468b"])
hflag("ru", 1.5, [WHITE, "#0039a6", "#d52b1e"])
hflag("ua", 1.5, ["#0057b7", "#ffd700"])
hflag("ye", 1.5, ["#ce1126", WHITE, BLACK])
hflag("sl", 1.5, ["#1eb53a", WHITE, "#0072c6"])
hflag("pl", 8 / 5, [WHITE, "#dc143c"])
hflag("lv", 2, ["#9e3039", WHITE, "#9e3039"], [2, 1, 2])
hflag("mu", 1.5, ["#ea2839", "#1a206d", "#ffd500", "#00a551"])
hflag("th", 1.5, ["#a51931", WHITE, "#2d2a4a", WHITE, "#a51931"], [1, 1, 2, 1, 1])
hflag("cr", 5 / 3, ["#002b7f", WHITE, "#ce1126", WHITE, "#002b7f"], [1, 1, 2, 1, 1])
hflag("gm", 1.5, ["#ce1126", WHITE, "#0c1c8c", WHITE, "#3a7728"], [6, 1, 4, 1, 6])
hflag("pe", 1.5, ["#d91023", WHITE, "#d91023"])
vflag("it", 1.5, ["#009246", WHITE, "#ce2b37"])
vflag("fr bl mf re gp mq gf yt pm nc wf", 1.5, ["#002654", WHITE, "#ce1126"])
vflag("be", 15 / 13, [BLACK, "#fdda24", "#ef3340"])
vflag("ie", 2, ["#169b62", WHITE, "#ff883e"])
vflag("ci", 1.5, ["#f77f00", WHITE, "#009e60"])
vflag("ml", 1.5, ["#14b53a", "#fcd116", "#ce1126"])
vflag("gn", 1.5, ["#ce1126", "#fcd116", "#009460"])
vflag("ng", 2, ["#008751", WHITE, "#008751"])
vflag("td", 1.5, ["#002664", "#fecb00", "#c60c30"])
vflag("ro", 1.5, ["#002b7f", "#fcd116", "#ce1126"])


# Stripes with a simple figure --------------------------------------------------------------------
@flag("ar")
def _ar():
    f = Flag(1.6)
    f.hs([SKY, WHITE, SKY])
    f.sun(f.w / 2, f.h / 2, f.h * 0.09, "#f6b40e", rays=16, ray=1.7, core="#f6b40e")
    f.circle(f.w / 2, f.h / 2, f.h * 0.07, "#f6b40e")
    f.simplified = True
    return f


@flag("sy")
def _sy():
    f = Flag(1.5)
    f.hs(["#ce1126", WHITE, BLACK])
    for x in (0.33, 0.67):
        f.star(f.w * x, f.h / 2, f.h * 0.12, "#007a3d")
    return f


@flag("eg")
def _eg():
    f = Flag(1.5)
    f.hs(["#ce1126", WHITE, BLACK])
    f.badge(f.w / 2, f.h / 2, f.h * 0.12, "#c09300")
    return f


@flag("iq")
def _iq():
    f = Flag(1.5)
    f.hs(["#ce1126", WHITE, BLACK])
    for i in range(3):
        f.rect(f.w * (0.36 + i * 0.1), f.h * 0.42, f.w * 0.07, f.h * 0.16, "#007a3d")
    f.simplified = True
    return f


@flag("sd")
def _sd():
    f = Flag(2)
    f.hs(["#d21034", WHITE, BLACK])
    f.hoist_triangle("#007229", depth=f.w / 3)
    return f


@flag("ae")
def _ae():
    f = Flag(2)
    f.hs(["#00732f", WHITE, BLACK])
    f.rect(0, 0, f.w / 4, f.h, "#ff0000")
    return f


@flag("kw")
def _kw():
    f = Flag(2)
    f.hs(["#007a3d", WHITE, "#ce1126"])
    f.poly([(0, 0), (f.w / 4, f.h / 3), (f.w / 4, f.h * 2 / 3), (0, f.h)], BLACK)
    return f


@flag("jo")
def _jo():
    f = Flag(2)
    f.hs([BLACK, WHITE, "#007a3d"])
    f.hoist_triangle("#ce1126", depth=f.w / 2)
    f.star(f.w * 0.18, f.h / 2, f.h * 0.08, WHITE, points=7, inner=0.5)
    return f


@flag("ps")
def _ps():
    f = Flag(2)
    f.hs([BLACK, WHITE, "#009736"])
    f.hoist_triangle("#ee2a35", depth=f.w / 3)
    return f


@flag("eh")
def _eh():
    f = Flag(2)
    f.hs([BLACK, WHITE, "#007a3d"])
    f.hoist_triangle("#c4111b", depth=f.w / 3)
    f.crescent(f.w / 2, f.h / 2, f.h * 0.12, "#c4111b", WHITE, f.h * 0.04, f.h * 0.1)
    f.star(f.w * 0.53, f.h / 2, f.h * 0.06, "#c4111b")
    return f


@flag("ir")
def _ir():
    f = Flag(7 / 4)
    f.hs(["#239f40", WHITE, "#da0000"])
    f.emblem(f.w / 2, f.h / 2, f.h * 0.12, "#da0000", WHITE)
    f.circle(f.w / 2, f.h / 2, f.h * 0.04, "#da0000")
    return f


@flag("tj")
def _tj():
    f = Flag(2)
    f.hs(["#cc0000", WHITE, "#006600"], [2, 3, 2])
    f.poly([(f.w * 0.45, f.h * 0.55), (f.w * 0.55, f.h * 0.55), (f.w * 0.53, f.h * 0.45), (f.w / 2, f.h * 0.5), (f.w * 0.47, f.h * 0.45)], "#f8c300")
    for i in range(7):
        a = math.radians(200 + i * 140 / 6)
        f.star(f.w / 2 + math.cos(a) * f.h * 0.16, f.h * 0.52 + math.sin(a) * f.h * 0.16, f.h * 0.025, "#f8c300")
    f.simplified = True
    return f


@flag("hn")
def _hn():
    f = Flag(2)
    f.hs(["#0073cf", WHITE, "#0073cf"])
    for dx, dy in ((0, 0), (-0.1, -0.06), (-0.1, 0.06), (0.1, -0.06), (0.1, 0.06)):
        f.star(f.w * (0.5 + dx), f.h * (0.5 + dy), f.h * 0.045, "#0073cf")
    return f


@flag("ni")
def _ni():
    f = Flag(5 / 3)
    f.hs(["#0067c6", WHITE, "#0067c6"])
    f.poly([(f.w / 2, f.h * 0.4), (f.w * 0.55, f.h * 0.58), (f.w * 0.45, f.h * 0.58)], "#0067c6")
    f.simplified = True
    return f


@flag("sv")
def _sv():
    f = Flag(5 / 3)
    f.hs(["#0f47af", WHITE, "#0f47af"])
    f.emblem(f.w / 2, f.h / 2, f.h * 0.1, "#ffcc00", WHITE)
    return f


@flag("gt")
def _gt():
    f = Flag(8 / 5)
    f.vs(["#4997d0", WHITE, "#4997d0"])
    f.emblem(f.w / 2, f.h / 2, f.h * 0.14, "#6c9d3b", WHITE)
    return f


@flag("ls")
def _ls():
    f = Flag(1.5)
    f.hs(["#00209f", WHITE, "#009543"], [3, 4, 3])
    f.poly([(f.w * 0.42, f.h * 0.6), (f.w * 0.58, f.h * 0.6), (f.w / 2, f.h * 0.38)], BLACK)
    f.simplified = True
    return f


@flag("bw")
def _bw():
    f = Flag(1.5)
    f.hs(["#6da9d2", WHITE, BLACK, WHITE, "#6da9d2"], [9, 1, 4, 1, 9])
    return f


@flag("mm")
def _mm():
    f = Flag(1.5)
    f.hs(["#fecb00", "#34b233", "#ea2839"])
    f.star(f.w / 2, f.h * 0.54, f.h * 0.4, WHITE)
    return f


@flag("ly")
def _ly():
    f = Flag(2)
    f.hs(["#e70013", BLACK, "#239e46"], [1, 2, 1])
    f.crescent(f.w * 0.48, f.h / 2, f.h * 0.14, WHITE, BLACK, f.h * 0.04, f.h * 0.115)
    f.star(f.w * 0.54, f.h / 2, f.h * 0.06, WHITE, rot=0)
    return f


@flag("et")
def _et():
    f = Flag(2)
    f.hs(["#078930", "#fcdd09", "#da121a"])
    f.circle(f.w / 2, f.h / 2, f.h * 0.24, "#0f47af")
    f.star(f.w / 2, f.h / 2, f.h * 0.16, "#fcdd09", inner=0.45)
    f.simplified = True
    return f


@flag("gh")
def _gh():
    f = Flag(1.5)
    f.hs(["#ce1126", "#fcd116", "#006b3f"])
    f.star(f.w / 2, f.h * 0.52, f.h * 0.16, BLACK)
    return f


@flag("cf")
def _cf():
    f = Flag(5 / 3)
    f.hs(["#003082", WHITE, "#289728", "#ffce00"])
    f.rect(f.w * 0.43, 0, f.w * 0.14, f.h, "#d21034")
    f.star(f.w * 0.2, f.h * 0.125, f.h * 0.1, "#ffce00")
    return f


@flag("ge")
def _ge():
    f = Flag(1.5)
    f.fill(WHITE)
    f.cross("#ff0000", f.h * 0.2)
    for cx, cy in ((0.2, 0.2), (0.8, 0.2), (0.2, 0.8), (0.8, 0.8)):
        f.rect(f.w * cx - f.h * 0.09, f.h * cy - f.h * 0.025, f.h * 0.18, f.h * 0.05, "#ff0000")
        f.rect(f.w * cx - f.h * 0.025, f.h * cy - f.h * 0.09, f.h * 0.05, f.h * 0.18, "#ff0000")
    return f


@flag("es")
def _es():
    f = Flag(1.5)
    f.hs(["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1])
    f.badge(f.w * 0.3, f.h / 2, f.h * 0.15, "#aa151b", "#f1bf00")
    return f


@flag("ad")
def _ad():
    f = Flag(10 / 7)
    f.vs(["#10069f", "#fedd00", "#d50032"], [8, 9, 8])
    f.badge(f.w / 2, f.h / 2, f.h * 0.14, "#c7a500", "#d50032")
    return f


@flag("va")
def _va():
    f = Flag(1)
    f.vs(["#ffe000", WHITE])
    f.line(f.w * 0.62, f.h * 0.35, f.w * 0.86, f.h * 0.62, f.h * 0.05, "#ffe000")
    f.line(f.w * 0.86, f.h * 0.35, f.w * 0.62, f.h * 0.62, f.h * 0.05, "#b6b6b6")
    f.simplified = True
    return f


@flag("pt")
def _pt():
    f = Flag(1.5)
    f.vs(["#006600", "#ff0000"], [2, 3])
    f.circle(f.w * 0.4, f.h / 2, f.h * 0.2, "#ffcc00")
    f.badge(f.w * 0.4, f.h / 2, f.h * 0.12, WHITE, "#003399", ring="#ff0000")
    return f


@flag("mx")
def _mx():
    f = Flag(7 / 4)
    f.vs(["#006847", WHITE, "#ce1126"])
    f.emblem(f.w / 2, f.h / 2, f.h * 0.13, "#8c5a2b", "#6b8e23")
    return f


@flag("ca")
def _ca():
    f = Flag(2)
    f.vs(["#ff0000", WHITE, "#ff0000"], [1, 2, 1])
    cx, cy, s = f.w / 2, f.h / 2, f.h / 600.0
    leaf = [(0, -190), (35, -125), (70, -140), (55, -45), (110, -100), (125, -70), (180, -80), (160, -20),
            (185, -5), (95, 65), (110, 105), (10, 90), (10, 190), (-10, 190), (-10, 90), (-110, 105),
            (-95, 65), (-185, -5), (-160, -20), (-180, -80), (-125, -70), (-110, -100), (-55, -45),
            (-70, -140), (-35, -125)]
    f.poly([(cx + x * s, cy + y * s) for x, y in leaf], "#ff0000")
    f.simplified = True
    return f


@flag("mt")
def _mt():
    f = Flag(1.5)
    f.vs([WHITE, "#cf142b"])
    f.rect(f.w * 0.06, f.h * 0.1, f.h * 0.2, f.h * 0.2, "#a0a0a0")
    f.simplified = True
    return f


@flag("cm")
def _cm():
    f = Flag(1.5)
    f.vs(["#007a5e", "#ce1126", "#fcd116"])
    f.star(f.w / 2, f.h / 2, f.h * 0.15, "#fcd116")
    return f


@flag("sn")
def _sn():
    f = Flag(1.5)
    f.vs(["#00853f", "#fdef42", "#e31b23"])
    f.star(f.w / 2, f.h / 2, f.h * 0.15, "#00853f")
    return f


@flag("bj")
def _bj():
    f = Flag(1.5)
    f.fill("#e8112d")
    f.rect(0, 0, f.w, f.h / 2, "#fcd116")
    f.rect(0, 0, f.w * 0.4, f.h, "#008751")
    return f


@flag("mg")
def _mg():
    f = Flag(1.5)
    f.hs(["#fc3d32", "#007e3a"])
    f.rect(0, 0, f.w / 3, f.h, WHITE)
    return f


@flag("mn")
def _mn():
    f = Flag(2)
    f.vs(["#c4272f", "#015197", "#c4272f"])
    cx = f.w / 6
    f.circle(cx, f.h * 0.3, f.h * 0.06, "#f9cf02")
    f.rect(cx - f.h * 0.1, f.h * 0.4, f.h * 0.2, f.h * 0.04, "#f9cf02")
    f.rect(cx - f.h * 0.1, f.h * 0.75, f.h * 0.2, f.h * 0.04, "#f9cf02")
    f.circle(cx, f.h * 0.58, f.h * 0.08, "#f9cf02")
    f.rect(cx - f.h * 0.14, f.h * 0.45, f.h * 0.04, f.h * 0.3, "#f9cf02")
    f.rect(cx + f.h * 0.1, f.h * 0.45, f.h * 0.04, f.h * 0.3, "#f9cf02")
    f.simplified = True
    return f


@flag("md")
def _md():
    f = Flag(2)
    f.vs(["#0046ae", "#ffd200", "#cc092f"])
    f.badge(f.w / 2, f.h / 2, f.h * 0.17, "#b07e3b", "#cc092f")
    return f


@flag("ne")
def _ne():
    f = Flag(7 / 6)
    f.hs(["#e05206", WHITE, "#0db02b"])
    f.circle(f.w / 2, f.h / 2, f.h * 0.13, "#e05206")
    return f


@flag("in")
def _in():
    f = Flag(1.5)
    f.hs(["#ff9933", WHITE, "#138808"])
    cx, cy, r = f.w / 2, f.h / 2, f.h * 0.14
    f.ring(cx, cy, r, f.h * 0.02, "#000080")
    for i in range(24):
        a = math.radians(i * 15)
        f.line(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), f.h * 0.008, "#000080")
    f.circle(cx, cy, f.h * 0.025, "#000080")
    return f


@flag("ke")
def _ke():
    f = Flag(1.5)
    f.hs([BLACK, WHITE, "#bb0000", WHITE, "#006600"], [6, 1, 6, 1, 6])
    f.ellipse(f.w / 2, f.h / 2, f.h * 0.1, f.h * 0.3, "#bb0000")
    f.ellipse(f.w / 2, f.h / 2, f.h * 0.05, f.h * 0.2, BLACK)
    f.simplified = True
    return f


@flag("mw")
def _mw():
    f = Flag(1.5)
    f.hs([BLACK, "#ce1126", "#339e35"])
    f.star(f.w / 2, f.h / 3, f.h * 0.14, "#ce1126", points=31, inner=0.75)
    f.rect(0, f.h / 3, f.w, f.h * 0.03, "#ce1126")
    f.simplified = True
    return f


@flag("ss")
def _ss():
    f = Flag(2)
    f.hs([BLACK, WHITE, "#da121a", WHITE, "#078930"], [6, 1, 6, 1, 6])
    f.hoist_triangle("#0f47af", depth=f.w * 0.34)
    f.star(f.w * 0.11, f.h / 2, f.h * 0.12, "#fcdd09")
    return f


@flag("tz")
def _tz():
    f = Flag(1.5)
    f.fill("#1eb53a")
    f.poly([(f.w, 0), (f.w, f.h), (0, f.h)], "#00a3dd")
    f.line(0, f.h, f.w, 0, f.h * 0.32, "#fcd116")
    f.line(0, f.h, f.w, 0, f.h * 0.22, BLACK)
    return f


@flag("cd")
def _cd():
    f = Flag(4 / 3)
    f.fill("#007fff")
    f.line(0, f.h * 1.05, f.w, -f.h * 0.05, f.h * 0.32, "#f7d618")
    f.line(0, f.h * 1.05, f.w, -f.h * 0.05, f.h * 0.22, "#ce1021")
    f.star(f.w * 0.18, f.h * 0.22, f.h * 0.14, "#f7d618")
    return f


@flag("cg")
def _cg():
    f = Flag(1.5)
    f.fill("#fbde4a")
    f.poly([(0, 0), (f.w * 0.6, 0), (0, f.h)], "#009543")
    f.poly([(f.w, 0), (f.w, f.h), (f.w * 0.4, f.h)], "#dc241f")
    return f


@flag("na")
def _na():
    f = Flag(1.5)
    f.fill("#009543")
    f.poly([(0, 0), (f.w, 0), (0, f.h)], "#003580")
    f.line(0, f.h, f.w, 0, f.h * 0.3, WHITE)
    f.line(0, f.h, f.w, 0, f.h * 0.22, "#d21034")
    f.sun(f.w * 0.17, f.h * 0.24, f.h * 0.07, "#ffce00", rays=12, ray=1.8)
    f.simplified = True
    return f


@flag("sb")
def _sb():
    f = Flag(2)
    f.fill("#215b33")
    f.poly([(0, 0), (f.w, 0), (0, f.h)], "#0051ba")
    f.line(0, f.h, f.w, 0, f.h * 0.08, "#fcd116")
    for x, y in ((0.08, 0.12), (0.24, 0.12), (0.16, 0.25), (0.08, 0.38), (0.24, 0.38)):
        f.star(f.w * x, f.h * y, f.h * 0.06, WHITE)
    return f


@flag("tt")
def _tt():
    f = Flag(5 / 3)
    f.fill("#da1a35")
    f.line(0, 0, f.w, f.h, f.h * 0.36, WHITE)
    f.line(0, 0, f.w, f.h, f.h * 0.26, BLACK)
    return f


@flag("kn")
def _kn():
    f = Flag(1.5)
    f.fill("#ce1126")
    f.poly([(0, 0), (f.w, 0), (0, f.h)], "#009e49")
    f.line(0, f.h, f.w, 0, f.h * 0.34, "#fcd116")
    f.line(0, f.h, f.w, 0, f.h * 0.24, BLACK)
    for x, y in ((0.37, 0.62), (0.63, 0.38)):
        f.star(f.w * x, f.h * y, f.h * 0.08, WHITE)
    return f


@flag("bs")
def _bs():
    f = Flag(2)
    f.hs(["#00778b", "#ffc72c", "#00778b"])
    f.hoist_triangle(BLACK, depth=f.w * 0.42)
    return f


@flag("cu")
def _cu():
    f = Flag(2)
    f.hs(["#002a8f", WHITE] * 2 + ["#002a8f"])
    f.hoist_triangle("#cf142b", depth=f.h * 0.866)
    f.star(f.h * 0.3, f.h / 2, f.h * 0.12, WHITE)
    return f


@flag("pr")
def _pr():
    f = Flag(1.5)
    f.hs(["#ed0000", WHITE] * 2 + ["#ed0000"])
    f.hoist_triangle("#0050f0", depth=f.h * 0.866)
    f.star(f.h * 0.3, f.h / 2, f.h * 0.12, WHITE)
    return f


@flag("cz")
def _cz():
    f = Flag(1.5)
    f.hs([WHITE, "#d7141a"])
    f.hoist_triangle("#11457e", depth=f.w / 2)
    return f


@flag("ph")
def _ph():
    f = Flag(2)
    f.hs(["#0038a8", "#ce1126"])
    f.hoist_triangle(WHITE, depth=f.h * 0.866)
    f.sun(f.h * 0.3, f.h / 2, f.h * 0.06, "#fcd116", rays=8, ray=2)
    for x, y in ((0.08, 0.12), (0.08, 0.88), (0.75, 0.5)):
        f.star(f.h * x, f.h * y, f.h * 0.04, "#fcd116")
    f.simplified = True
    return f


@flag("gy")
def _gy():
    f = Flag(5 / 3)
    f.fill("#009e49")
    f.poly([(0, 0), (f.w, f.h / 2), (0, f.h)], WHITE)
    f.poly([(0, f.h * 0.03), (f.w * 0.95, f.h / 2), (0, f.h * 0.97)], "#fcd116")
    f.poly([(0, 0), (f.w / 2, f.h / 2), (0, f.h)], BLACK)
    f.poly([(0, f.h * 0.04), (f.w * 0.46, f.h / 2), (0, f.h * 0.96)], "#ce1126")
    return f


@flag("er")
def _er():
    f = Flag(2)
    f.fill("#4189dd")
    f.poly([(0, 0), (f.w, 0), (f.w, f.h / 2)], "#43b02a")
    f.poly([(0, f.h), (f.w, f.h), (f.w, f.h / 2)], "#4189dd")
    f.poly([(0, 0), (f.w, f.h / 2), (0, f.h)], "#ea0437")
    f.ring(f.w * 0.22, f.h / 2, f.h * 0.18, f.h * 0.03, "#ffc726")
    f.rect(f.w * 0.215, f.h * 0.38, f.h * 0.03, f.h * 0.26, "#ffc726")
    f.simplified = True
    return f


@flag("mz")
def _mz():
    f = Flag(1.5)
    f.hs(["#007168", WHITE, BLACK, WHITE, "#fce100"], [6, 1, 6, 1, 6])
    f.hoist_triangle("#d21034", depth=f.w * 0.44)
    f.star(f.w * 0.16, f.h / 2, f.h * 0.16, "#fce100")
    f.rect(f.w * 0.11, f.h * 0.5, f.w * 0.1, f.h * 0.04, BLACK)
    f.simplified = True
    return f


@flag("zw")
def _zw():
    f = Flag(2)
    f.hs(["#006400", "#ffd200", "#d40000", BLACK, "#d40000", "#ffd200", "#006400"])
    f.poly([(-f.h * 0.02, -f.h * 0.02), (f.h * 0.6, f.h / 2), (-f.h * 0.02, f.h * 1.02)], BLACK)
    f.hoist_triangle(WHITE, depth=f.h * 0.56)
    f.star(f.h * 0.2, f.h / 2, f.h * 0.12, "#d40000")
    f.rect(f.h * 0.16, f.h * 0.4, f.h * 0.06, f.h * 0.16, "#ffd200")
    f.simplified = True
    return f


@flag("za")
def _za():
    f = Flag(1.5)
    w, h = f.w, f.h
    f.hs(["#e03c31", "#001489"])
    f.poly([(0, 0), (w * 0.31, 0), (w * 0.56, h * 0.4), (w, h * 0.4), (w, h * 0.6), (w * 0.56, h * 0.6), (w * 0.31, h), (0, h)], WHITE)
    f.poly([(0, 0), (w * 0.2, 0), (w * 0.5, h * 0.44), (w, h * 0.44), (w, h * 0.56), (w * 0.5, h * 0.56), (w * 0.2, h), (0, h)], "#007749")
    f.poly([(0, h * 0.16), (w * 0.34, h / 2), (0, h * 0.84)], "#ffb81c")
    f.poly([(0, h * 0.24), (w * 0.28, h / 2), (0, h * 0.76)], BLACK)
    return f


@flag("st")
def _st():
    f = Flag(2)
    f.hs(["#12ad2b", "#ffce00", "#12ad2b"], [2, 3, 2])
    f.hoist_triangle("#d21034", depth=f.w * 0.25)
    for x in (0.45, 0.68):
        f.star(f.w * x, f.h / 2, f.h * 0.12, BLACK)
    return f


@flag("gw")
def _gw():
    f = Flag(2)
    f.hs(["#fcd116", "#009e49"])
    f.rect(0, 0, f.w / 3, f.h, "#ce1126")
    f.star(f.w / 6, f.h / 2, f.h * 0.15, BLACK)
    return f


@flag("bf")
def _bf():
    f = Flag(1.5)
    f.hs(["#ef2b2d", "#009e49"])
    f.star(f.w / 2, f.h / 2, f.h * 0.16, "#fcd116")
    return f


@flag("tg")
def _tg():
    f = Flag(1.618)
    f.hs(["#006a4e", "#ffce00"] * 2 + ["#006a4e"])
    f.rect(0, 0, f.h * 0.6, f.h * 0.6, "#d21034")
    f.star(f.h * 0.3, f.h * 0.3, f.h * 0.2, WHITE)
    return f


@flag("lr")
def _lr():
    f = Flag(19 / 10)
    f.hs(["#bf0a30", WHITE] * 5 + ["#bf0a30"])
    f.rect(0, 0, f.h * 5 / 11, f.h * 5 / 11, "#002868")
    f.star(f.h * 5 / 22, f.h * 5 / 22, f.h * 0.15, WHITE)
    return f


@flag("us", "um")
def _us():
    f = Flag(1.9)
    f.hs(["#b22234", WHITE] * 6 + ["#b22234"])
    cw, ch = f.w * 0.4, f.h * 7 / 13
    f.rect(0, 0, cw, ch, "#3c3b6e")
    for row in range(9):
        for col in range(6 if row % 2 == 0 else 5):
            x = cw / 12 * (2 * col + (1 if row % 2 == 0 else 2))
            y = ch / 10 * (row + 1)
            f.star(x, y, f.h * 0.0308, WHITE)
    return f


@flag("my")
def _my():
    f = Flag(2)
    f.hs(["#cc0001", WHITE] * 7)
    cw, ch = f.w / 2, f.h * 8 / 14
    f.rect(0, 0, cw, ch, "#010066")
    f.crescent(cw * 0.38, ch / 2, ch * 0.38, "#ffcc00", "#010066", ch * 0.1, ch * 0.32)
    f.star(cw * 0.68, ch / 2, ch * 0.3, "#ffcc00", points=14, inner=0.45)
    return f


@flag("uy")
def _uy():
    f = Flag(1.5)
    f.hs([WHITE, "#0038a8"] * 4 + [WHITE])
    f.rect(0, 0, f.h * 5 / 9, f.h * 5 / 9, WHITE)
    f.sun(f.h * 5 / 18, f.h * 5 / 18, f.h * 0.08, "#fcd116", rays=16, ray=1.9)
    f.simplified = True
    return f


@flag("gr")
def _gr():
    f = Flag(1.5)
    f.hs(["#0d5eaf", WHITE] * 4 + ["#0d5eaf"])
    c = f.h * 5 / 9
    f.rect(0, 0, c, c, "#0d5eaf")
    f.rect(c * 0.4, 0, c * 0.2, c, WHITE)
    f.rect(0, c * 0.4, c, c * 0.2, WHITE)
    return f


@flag("cl")
def _cl():
    f = Flag(1.5)
    f.hs([WHITE, "#d52b1e"])
    f.rect(0, 0, f.h / 2, f.h / 2, "#0039a6")
    f.star(f.h / 4, f.h / 4, f.h * 0.12, WHITE)
    return f


@flag("tw")
def _tw():
    f = Flag(1.5)
    f.fill("#fe0000")
    f.rect(0, 0, f.w / 2, f.h / 2, "#000095")
    f.star(f.w / 4, f.h / 4, f.h * 0.19, WHITE, points=12, inner=0.55)
    f.circle(f.w / 4, f.h / 4, f.h * 0.1, "#000095")
    f.circle(f.w / 4, f.h / 4, f.h * 0.085, WHITE)
    return f


@flag("ws")
def _ws():
    f = Flag(2)
    f.fill("#ce1126")
    f.rect(0, 0, f.w / 2, f.h / 2, "#002b7f")
    for x, y, r in ((0.25, 0.1, 0.05), (0.15, 0.25, 0.05), (0.33, 0.22, 0.05), (0.25, 0.4, 0.055), (0.28, 0.3, 0.025)):
        f.star(f.w * x, f.h * y, f.h * r, WHITE)
    return f


@flag("mh")
def _mh():
    f = Flag(19 / 10)
    f.fill("#003893")
    f.poly([(0, f.h), (f.w, 0), (f.w, f.h * 0.1), (0, f.h)], "#dd7500")
    f.poly([(0, f.h), (f.w, f.h * 0.1), (f.w, f.h * 0.2)], WHITE)
    f.star(f.w * 0.2, f.h * 0.27, f.h * 0.17, WHITE, points=24, inner=0.45)
    f.simplified = True
    return f


@flag("fm")
def _fm():
    f = Flag(19 / 10)
    f.fill("#75b2dd")
    for x, y in ((0.5, 0.25), (0.5, 0.75), (0.37, 0.5), (0.63, 0.5)):
        f.star(f.w * x, f.h * y, f.h * 0.1, WHITE)
    return f


@flag("pw")
def _pw():
    f = Flag(8 / 5)
    f.fill("#4aadd6")
    f.circle(f.w * 0.45, f.h / 2, f.h * 0.3, "#ffde00")
    return f


@flag("bd")
def _bd():
    f = Flag(5 / 3)
    f.fill("#006a4e")
    f.circle(f.w * 0.45, f.h / 2, f.h * 0.33, "#f42a41")
    return f


@flag("jp")
def _jp():
    f = Flag(1.5)
    f.fill(WHITE)
    f.circle(f.w / 2, f.h / 2, f.h * 0.3, "#bc002d")
    return f


@flag("kr")
def _kr():
    f = Flag(1.5)
    f.fill(WHITE)
    cx, cy, r = f.w / 2, f.h / 2, f.h / 4
    f.circle(cx, cy, r, "#003478")
    f.parts.append('<path d="M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 0 %s,%s Z" fill="#cd2e3a"/>' % (
        fmt(cx - r * 0.83), fmt(cy - r * 0.55), fmt(r), fmt(r), fmt(cx + r * 0.83), fmt(cy + r * 0.55),
        fmt(r / 2), fmt(r / 2), fmt(cx), fmt(cy), fmt(r / 2), fmt(r / 2), fmt(cx - r * 0.83), fmt(cy - r * 0.55)))
    for sx, sy in ((-1, -1), (1, 1), (1, -1), (-1, 1)):
        bx, by = cx + sx * f.w * 0.3, cy + sy * f.h * 0.3
        for k in range(3):
            f.line(bx - f.h * 0.08, by - f.h * 0.06 + k * f.h * 0.055, bx + f.h * 0.08, by - f.h * 0.06 + k * f.h * 0.055, f.h * 0.035, BLACK)
    f.simplified = True
    return f


@flag("kp")
def _kp():
    f = Flag(2)
    f.hs(["#024fa2", WHITE, "#ed1c27", WHITE, "#024fa2"], [6, 1, 17, 1, 6])
    f.circle(f.w * 0.36, f.h / 2, f.h * 0.2, WHITE)
    f.star(f.w * 0.36, f.h / 2, f.h * 0.19, "#ed1c27")
    return f


@flag("cn")
def _cn():
    f = Flag(1.5)
    f.fill("#ee1c25")
    f.star(f.w * 0.167, f.h * 0.25, f.h * 0.15, "#ffff00")
    for x, y, a in ((0.333, 0.1, 0), (0.4, 0.2, 20), (0.4, 0.35, 0), (0.333, 0.45, 20)):
        f.star(f.w * x, f.h * y, f.h * 0.05, "#ffff00", rot=-90 + a)
    return f


@flag("vn")
def _vn():
    f = Flag(1.5)
    f.fill("#da251d")
    f.star(f.w / 2, f.h / 2, f.h * 0.3, "#ffff00")
    return f


@flag("hk")
def _hk():
    f = Flag(1.5)
    f.fill("#de2910")
    for i in range(5):
        a = math.radians(-90 + i * 72)
        f.ellipse(f.w / 2 + math.cos(a) * f.h * 0.12, f.h / 2 + math.sin(a) * f.h * 0.12, f.h * 0.08, f.h * 0.08, WHITE)
    f.circle(f.w / 2, f.h / 2, f.h * 0.05, "#de2910")
    f.simplified = True
    return f


@flag("mo")
def _mo():
    f = Flag(1.5)
    f.fill("#00785e")
    f.ellipse(f.w / 2, f.h * 0.55, f.h * 0.18, f.h * 0.1, WHITE)
    f.rect(f.w / 2 - f.h * 0.22, f.h * 0.68, f.h * 0.44, f.h * 0.03, WHITE)
    for i in range(5):
        a = math.radians(-150 + i * 30)
        f.star(f.w / 2 + math.cos(a) * f.h * 0.3, f.h * 0.55 + math.sin(a) * f.h * 0.3, f.h * 0.04, "#fbd116")
    f.simplified = True
    return f


@flag("tr")
def _tr():
    f = Flag(1.5)
    f.fill("#e30a17")
    f.crescent(f.w * 0.36, f.h / 2, f.h * 0.25, WHITE, "#e30a17", f.h * 0.0625, f.h * 0.2)
    f.star(f.w * 0.53, f.h / 2, f.h * 0.125, WHITE, rot=180)
    return f


@flag("tn")
def _tn():
    f = Flag(1.5)
    f.fill("#e70013")
    f.circle(f.w / 2, f.h / 2, f.h / 4, WHITE)
    f.crescent(f.w / 2, f.h / 2, f.h * 0.19, "#e70013", WHITE, f.h * 0.05, f.h * 0.15)
    f.star(f.w * 0.52, f.h / 2, f.h * 0.09, "#e70013", rot=180)
    return f


@flag("dz")
def _dz():
    f = Flag(1.5)
    f.vs(["#006233", WHITE])
    f.crescent(f.w / 2, f.h / 2, f.h * 0.25, "#d21034", WHITE, f.h * 0.07, f.h * 0.2)
    f.star(f.w * 0.56, f.h / 2, f.h * 0.1, "#d21034", rot=180)
    return f


@flag("pk")
def _pk():
    f = Flag(1.5)
    f.fill("#01411c")
    f.rect(0, 0, f.w / 4, f.h, WHITE)
    f.crescent(f.w * 0.63, f.h / 2, f.h * 0.3, WHITE, "#01411c", f.h * 0.08, f.h * 0.26, dy=-f.h * 0.07)
    f.star(f.w * 0.72, f.h * 0.36, f.h * 0.1, WHITE, rot=-60)
    return f


@flag("mr")
def _mr():
    f = Flag(1.5)
    f.hs(["#d01c1f", "#00a95c", "#d01c1f"], [1, 8, 1])
    f.crescent(f.w / 2, f.h * 0.48, f.h * 0.28, "#ffd700", "#00a95c", 0, f.h * 0.26, dy=-f.h * 0.08)
    f.star(f.w / 2, f.h * 0.36, f.h * 0.09, "#ffd700")
    return f


@flag("az")
def _az():
    f = Flag(2)
    f.hs(["#0092bc", "#e4002b", "#00af66"])
    f.crescent(f.w * 0.47, f.h / 2, f.h * 0.15, WHITE, "#e4002b", f.h * 0.035, f.h * 0.125)
    f.star(f.w * 0.53, f.h / 2, f.h * 0.06, WHITE, points=8, inner=0.5)
    return f


@flag("tm")
def _tm():
    f = Flag(1.5)
    f.fill("#00843d")
    f.rect(f.w * 0.12, 0, f.w * 0.18, f.h, "#d22630")
    for i in range(5):
        f.circle(f.w * 0.21, f.h * (0.12 + i * 0.19), f.h * 0.05, "#ffd100")
    f.crescent(f.w * 0.46, f.h * 0.24, f.h * 0.12, WHITE, "#00843d", f.h * 0.04, f.h * 0.1)
    for i in range(5):
        f.star(f.w * (0.52 + (i % 3) * 0.04), f.h * (0.14 + (i // 3) * 0.1), f.h * 0.03, WHITE)
    f.simplified = True
    return f


@flag("uz")
def _uz():
    f = Flag(2)
    f.hs(["#0099b5", "#ce1126", WHITE, "#ce1126", "#1eb53a"], [29, 1, 29, 1, 29])
    f.crescent(f.w * 0.12, f.h * 0.16, f.h * 0.1, WHITE, "#0099b5", f.h * 0.03, f.h * 0.085)
    for row, count in ((0, 3), (1, 4), (2, 5)):
        for k in range(count):
            f.star(f.w * (0.36 - k * 0.05), f.h * (0.07 + row * 0.09), f.h * 0.025, WHITE)
    return f


@flag("mv")
def _mv():
    f = Flag(1.5)
    f.fill("#d21034")
    f.rect(f.w / 6, f.h / 4, f.w * 2 / 3, f.h / 2, "#007e3a")
    f.crescent(f.w * 0.52, f.h / 2, f.h * 0.17, WHITE, "#007e3a", f.h * 0.05, f.h * 0.145)
    return f


@flag("km")
def _km():
    f = Flag(5 / 3)
    f.hs(["#ffc61e", WHITE, "#ce1126", "#3a75c4"])
    f.hoist_triangle("#3d8e33", depth=f.w * 0.38)
    f.crescent(f.w * 0.14, f.h / 2, f.h * 0.2, WHITE, "#3d8e33", f.h * 0.06, f.h * 0.17)
    for i in range(4):
        f.star(f.w * 0.2, f.h * (0.36 + i * 0.095), f.h * 0.03, WHITE)
    return f


@flag("sg")
def _sg():
    f = Flag(1.5)
    f.hs(["#ef3340", WHITE])
    f.crescent(f.w * 0.18, f.h / 4, f.h * 0.16, WHITE, "#ef3340", f.h * 0.05, f.h * 0.145)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        f.star(f.w * 0.28 + math.cos(a) * f.h * 0.07, f.h / 4 + math.sin(a) * f.h * 0.07, f.h * 0.03, WHITE)
    return f


@flag("np")
def _np():
    f = Flag(0.82)
    w, h = f.w, f.h
    f.poly([(0, 0), (w, h * 0.47), (w * 0.35, h * 0.47), (w, h), (0, h)], "#003893")
    f.poly([(w * 0.04, h * 0.05), (w * 0.88, h * 0.44), (w * 0.22, h * 0.44), (w * 0.88, h * 0.96), (w * 0.04, h * 0.96)], "#dc143c")
    f.crescent(w * 0.26, h * 0.32, h * 0.07, WHITE, "#dc143c", 0, h * 0.065, dy=-h * 0.03)
    f.sun(w * 0.26, h * 0.75, h * 0.06, WHITE, rays=12, ray=1.6)
    f.simplified = True
    return f


@flag("bt")
def _bt():
    f = Flag(1.5)
    f.fill("#ff6600")
    f.poly([(0, 0), (f.w, 0), (0, f.h)], "#ffcc33")
    f.ellipse(f.w / 2, f.h / 2, f.h * 0.3, f.h * 0.1, WHITE)
    f.simplified = True
    return f


@flag("lk")
def _lk():
    f = Flag(2)
    f.fill("#ffb700")
    f.rect(f.w * 0.03, f.h * 0.05, f.w * 0.12, f.h * 0.9, "#005f56")
    f.rect(f.w * 0.15, f.h * 0.05, f.w * 0.12, f.h * 0.9, "#ff5b00")
    f.rect(f.w * 0.3, f.h * 0.05, f.w * 0.67, f.h * 0.9, "#8d153a")
    f.badge(f.w * 0.63, f.h / 2, f.h * 0.22, "#ffb700")
    return f


@flag("kh")
def _kh():
    f = Flag(25 / 16)
    f.hs(["#032ea1", "#e00025", "#032ea1"], [1, 2, 1])
    w, h = f.w, f.h
    f.rect(w * 0.3, h * 0.56, w * 0.4, h * 0.12, WHITE)
    for x, t in ((0.34, 0.42), (0.42, 0.36), (0.5, 0.3), (0.58, 0.36), (0.66, 0.42)):
        f.poly([(w * (x - 0.03), h * 0.56), (w * x, h * t), (w * (x + 0.03), h * 0.56)], WHITE)
    f.simplified = True
    return f


@flag("la")
def _la():
    f = Flag(1.5)
    f.hs(["#ce1126", "#002868", "#ce1126"], [1, 2, 1])
    f.circle(f.w / 2, f.h / 2, f.h * 0.2, WHITE)
    return f


@flag("il")
def _il():
    f = Flag(11 / 8)
    f.fill(WHITE)
    f.rect(0, f.h * 0.1, f.w, f.h * 0.15, "#0038b8")
    f.rect(0, f.h * 0.75, f.w, f.h * 0.15, "#0038b8")
    cx, cy, r = f.w / 2, f.h / 2, f.h * 0.19
    for rot in (-90, 90):
        pts = [(cx + r * math.cos(math.radians(rot + k * 120)), cy + r * math.sin(math.radians(rot + k * 120))) for k in range(3)]
        f.parts.append('<polygon points="%s" fill="none" stroke="#0038b8" stroke-width="%s"/>' % (" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), fmt(f.h * 0.03)))
    return f


@flag("lb")
def _lb():
    f = Flag(1.5)
    f.hs(["#ed1c24", WHITE, "#ed1c24"], [1, 2, 1])
    f.poly([(f.w / 2, f.h * 0.28), (f.w * 0.62, f.h * 0.66), (f.w * 0.38, f.h * 0.66)], "#00a651")
    f.rect(f.w * 0.49, f.h * 0.64, f.w * 0.02, f.h * 0.08, "#00a651")
    f.simplified = True
    return f


@flag("sa")
def _sa():
    f = Flag(1.5)
    f.fill("#006c35")
    f.rect(f.w * 0.25, f.h * 0.3, f.w * 0.5, f.h * 0.14, WHITE)
    f.rect(f.w * 0.25, f.h * 0.62, f.w * 0.5, f.h * 0.03, WHITE)
    f.simplified = True
    return f


@flag("qa")
def _qa():
    f = Flag(28 / 11)
    f.fill("#8a1538")
    pts = [(0, 0), (f.w * 0.3, 0)]
    for k in range(9):
        y0 = f.h * k / 9
        pts.append((f.w * 0.38, y0 + f.h / 18))
        pts.append((f.w * 0.3, y0 + f.h / 9))
    pts.append((0, f.h))
    f.poly(pts, WHITE)
    return f


@flag("bh")
def _bh():
    f = Flag(5 / 3)
    f.fill("#ce1126")
    pts = [(0, 0), (f.w * 0.25, 0)]
    for k in range(5):
        y0 = f.h * k / 5
        pts.append((f.w * 0.38, y0 + f.h / 10))
        pts.append((f.w * 0.25, y0 + f.h / 5))
    pts.append((0, f.h))
    f.poly(pts, WHITE)
    return f


@flag("om")
def _om():
    f = Flag(2)
    f.hs([WHITE, "#db161b", "#008000"])
    f.rect(0, 0, f.w * 0.25, f.h, "#db161b")
    f.line(f.w * 0.06, f.h * 0.06, f.w * 0.19, f.h * 0.26, f.h * 0.03, WHITE)
    f.line(f.w * 0.19, f.h * 0.06, f.w * 0.06, f.h * 0.26, f.h * 0.03, WHITE)
    f.simplified = True
    return f


@flag("af")
def _af():
    f = Flag(1.5)
    f.vs([BLACK, "#be0000", "#007a36"])
    f.ring(f.w / 2, f.h / 2, f.h * 0.2, f.h * 0.03, WHITE)
    f.emblem(f.w / 2, f.h / 2, f.h * 0.1, WHITE)
    return f


@flag("kz")
def _kz():
    f = Flag(2)
    f.fill("#00afca")
    f.sun(f.w / 2, f.h * 0.42, f.h * 0.13, "#fec50c", rays=32, ray=1.45)
    f.ellipse(f.w / 2, f.h * 0.68, f.h * 0.25, f.h * 0.05, "#fec50c")
    f.rect(f.w * 0.06, f.h * 0.08, f.w * 0.04, f.h * 0.84, "#fec50c")
    f.simplified = True
    return f


@flag("kg")
def _kg():
    f = Flag(5 / 3)
    f.fill("#e8112d")
    f.sun(f.w / 2, f.h / 2, f.h * 0.2, "#ffef00", rays=40, ray=1.5)
    f.ring(f.w / 2, f.h / 2, f.h * 0.12, f.h * 0.03, "#e8112d")
    f.simplified = True
    return f


@flag("by")
def _by():
    f = Flag(2)
    f.hs(["#c8313e", "#4aa657"], [2, 1])
    f.rect(0, 0, f.w * 0.11, f.h, WHITE)
    for k in range(6):
        f.star(f.w * 0.055, f.h * (0.08 + k * 0.17), f.h * 0.06, "#c8313e", points=4, inner=0.4)
    f.simplified = True
    return f


@flag("ch")
def _ch():
    f = Flag(1)
    f.fill("#da291c")
    f.rect(f.w * 6 / 32, f.h * 13 / 32, f.w * 20 / 32, f.h * 6 / 32, WHITE)
    f.rect(f.w * 13 / 32, f.h * 6 / 32, f.w * 6 / 32, f.h * 20 / 32, WHITE)
    return f


@flag("dk")
def _dk():
    f = Flag(37 / 28)
    f.nordic("#c8102e", WHITE, t=f.h / 7)
    return f


@flag("se")
def _se():
    f = Flag(1.6)
    f.nordic("#006aa7", "#fecc00", t=f.h * 0.2)
    return f


@flag("fi")
def _fi():
    f = Flag(18 / 11)
    f.nordic(WHITE, "#002f6c", t=f.h * 3 / 11)
    return f


@flag("no", "sj", "bv")
def _no():
    f = Flag(22 / 16)
    f.nordic("#ba0c2f", WHITE, "#00205b", t=f.h * 4 / 16, ti=f.h * 2 / 16)
    return f


@flag("is")
def _is():
    f = Flag(25 / 18)
    f.nordic("#02529c", WHITE, "#dc1e35", t=f.h * 4 / 18, ti=f.h * 2 / 18)
    return f


@flag("fo")
def _fo():
    f = Flag(22 / 16)
    f.nordic(WHITE, "#0065bd", "#ef303e", t=f.h * 4 / 16, ti=f.h * 2 / 16)
    return f


@flag("ax")
def _ax():
    f = Flag(26 / 17)
    f.nordic("#0064ad", "#ffd300", "#da0e15", t=f.h * 5 / 17, ti=f.h * 3 / 17)
    return f


@flag("gl")
def _gl():
    f = Flag(1.5)
    f.hs([WHITE, "#c8102e"])
    cx, cy, r = f.w * 7 / 18, f.h / 2, f.h / 3
    f.parts.append('<path d="M%s,%s A%s,%s 0 0 1 %s,%s Z" fill="#c8102e"/>' % (fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r), fmt(cy)))
    f.parts.append('<path d="M%s,%s A%s,%s 0 0 0 %s,%s Z" fill="%s"/>' % (fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r), fmt(cy), WHITE))
    return f


@flag("al")
def _al():
    f = Flag(7 / 5)
    f.fill("#e41e20")
    cx, cy, s = f.w / 2, f.h / 2, f.h / 600.0
    eagle = [(0, -170), (30, -110), (150, -170), (120, -60), (160, -40), (60, 20), (40, 140), (0, 100), (-40, 140), (-60, 20), (-160, -40), (-120, -60), (-150, -170), (-30, -110)]
    f.poly([(cx + x * s, cy + y * s) for x, y in eagle], BLACK)
    f.simplified = True
    return f


@flag("mk")
def _mk():
    f = Flag(2)
    f.fill("#d20000")
    cx, cy = f.w / 2, f.h / 2
    for i in range(8):
        a = math.radians(i * 45)
        b1, b2 = a - 0.1, a + 0.1
        f.poly([(cx, cy), (cx + math.cos(b1) * f.w, cy + math.sin(b1) * f.w), (cx + math.cos(b2) * f.w, cy + math.sin(b2) * f.w)], "#ffe600")
    f.circle(cx, cy, f.h * 0.16, "#d20000")
    f.circle(cx, cy, f.h * 0.13, "#ffe600")
    return f


@flag("me")
def _me():
    f = Flag(2)
    f.fill("#d4af37")
    f.rect(f.h * 0.05, f.h * 0.05, f.w - f.h * 0.1, f.h * 0.9, "#c40308")
    f.badge(f.w / 2, f.h / 2, f.h * 0.22, "#d4af37", "#c40308")
    return f


@flag("rs")
def _rs():
    f = Flag(1.5)
    f.hs(["#c6363c", "#0c4076", WHITE])
    f.badge(f.w * 0.36, f.h * 0.47, f.h * 0.22, "#c6363c", WHITE, ring="#edb92e")
    return f


@flag("ba")
def _ba():
    f = Flag(2)
    f.fill("#002395")
    f.poly([(f.w * 0.27, 0), (f.w * 0.77, 0), (f.w * 0.77, f.h)], "#fecb00")
    for k in range(9):
        f.star(f.w * (0.2 + k * 0.06), f.h * (-0.05 + k * 0.12), f.h * 0.05, WHITE)
    return f


@flag("hr")
def _hr():
    f = Flag(2)
    f.hs(["#ff0000", WHITE, "#171796"])
    x0, y0, s = f.w / 2 - f.h * 0.14, f.h * 0.25, f.h * 0.056
    f.rect(x0 - s * 0.2, y0 - s * 0.2, s * 5.4, s * 7, WHITE)
    for row in range(5):
        for col in range(5):
            if (row + col) % 2 == 0:
                f.rect(x0 + col * s, y0 + row * s, s, s, "#ff0000")
    f.simplified = True
    return f


@flag("si")
def _si():
    f = Flag(2)
    f.hs([WHITE, "#0000ff", "#ff0000"])
    f.badge(f.w * 0.27, f.h * 0.36, f.h * 0.16, "#0000ff", WHITE, ring="#ff0000")
    return f


@flag("sk")
def _sk():
    f = Flag(1.5)
    f.hs([WHITE, "#0b4ea2", "#ee1c25"])
    f.badge(f.w * 0.3, f.h / 2, f.h * 0.26, "#ee1c25", WHITE, ring=WHITE)
    return f


@flag("xk")
def _xk():
    f = Flag(1.4)
    f.fill("#244aa5")
    cx, cy, s = f.w / 2, f.h * 0.55, f.h / 600.0
    shape = [(-110, -90), (-30, -130), (60, -110), (120, -40), (100, 60), (40, 120), (-50, 110), (-120, 40)]
    f.poly([(cx + x * s, cy + y * s) for x, y in shape], "#d0a650")
    for k in range(6):
        f.star(f.w * (0.32 + k * 0.072), f.h * 0.22 - math.sin(math.pi * k / 5) * f.h * 0.04, f.h * 0.04, WHITE)
    f.simplified = True
    return f


@flag("cy")
def _cy():
    f = Flag(1.5)
    f.fill(WHITE)
    cx, cy, s = f.w / 2, f.h * 0.45, f.h / 600.0
    island = [(-170, 10), (-120, -40), (-30, -50), (60, -90), (170, -130), (60, -30), (100, 30), (0, 60), (-90, 70)]
    f.poly([(cx + x * s, cy + y * s) for x, y in island], "#d57800")
    f.ellipse(f.w * 0.42, f.h * 0.72, f.h * 0.09, f.h * 0.03, "#4e5b31")
    f.ellipse(f.w * 0.58, f.h * 0.72, f.h * 0.09, f.h * 0.03, "#4e5b31")
    f.simplified = True
    return f


@flag("sm")
def _sm():
    f = Flag(4 / 3)
    f.hs([WHITE, "#5eb6e4"])
    f.badge(f.w / 2, f.h / 2, f.h * 0.18, "#5eb6e4", WHITE, ring="#f1bf31")
    return f


@flag("li")
def _li():
    f = Flag(5 / 3)
    f.hs(["#002b7f", "#ce1126"])
    x, y, h = f.w * 0.2, f.h * 0.25, f.h * 0.12
    f.poly([(x - h, y + h * 0.5), (x - h, y - h * 0.4), (x - h * 0.5, y), (x, y - h * 0.6), (x + h * 0.5, y), (x + h, y - h * 0.4), (x + h, y + h * 0.5)], "#ffd83d")
    f.simplified = True
    return f


@flag("gb", "en")
def _gb():
    f = Flag(2)
    f.union_jack()
    return f


@flag("gb-eng")
def _eng():
    f = Flag(5 / 3)
    f.fill(WHITE)
    f.cross("#ce1124", f.h * 0.2)
    return f


@flag("gb-sct")
def _sct():
    f = Flag(5 / 3)
    f.fill("#005eb8")
    f.saltire(WHITE, f.h * 0.2)
    return f


@flag("gb-wls")
def _wls():
    f = Flag(5 / 3)
    f.hs([WHITE, "#00b140"])
    cx, cy, s = f.w / 2, f.h / 2, f.h / 600.0
    dragon = [(-200, 40), (-150, -60), (-60, -40), (-20, -140), (60, -120), (40, -60), (120, -80), (180, -160), (200, -40),
              (130, 20), (180, 120), (120, 110), (60, 40), (-40, 60), (-80, 150), (-140, 140), (-110, 60)]
    f.poly([(cx + x * s, cy + y * s) for x, y in dragon], "#d30731")
    f.simplified = True
    return f


@flag("gb-nir")
def _nir():
    f = Flag(2)
    f.fill(WHITE)
    f.cross("#cc0000", f.h * 0.2)
    f.star(f.w / 2, f.h / 2, f.h * 0.2, WHITE, points=6, inner=0.58)
    f.circle(f.w / 2, f.h * 0.52, f.h * 0.07, "#cc0000")
    f.simplified = True
    return f


@flag("im")
def _im():
    f = Flag(2)
    f.fill("#cf142b")
    cx, cy = f.w / 2, f.h / 2
    for k in range(3):
        a = math.radians(-90 + k * 120)
        ex, ey = cx + math.cos(a) * f.h * 0.3, cy + math.sin(a) * f.h * 0.3
        f.line(cx, cy, ex, ey, f.h * 0.07, WHITE)
        b = a + math.radians(70)
        f.line(ex, ey, ex + math.cos(b) * f.h * 0.14, ey + math.sin(b) * f.h * 0.14, f.h * 0.06, WHITE)
    f.simplified = True
    return f


@flag("je")
def _je():
    f = Flag(5 / 3)
    f.fill(WHITE)
    f.saltire("#e8112d", f.h * 0.12)
    f.badge(f.w / 2, f.h * 0.26, f.h * 0.1, "#e8112d", "#ffce00")
    return f


@flag("gg")
def _gg():
    f = Flag(1.5)
    f.fill(WHITE)
    f.cross("#e8112d", f.h * 0.25)
    f.cross("#f9dd16", f.h * 0.09)
    return f


@flag("gi")
def _gi():
    f = Flag(2)
    f.hs([WHITE, "#da000c"], [2, 1])
    f.rect(f.w * 0.38, f.h * 0.3, f.w * 0.24, f.h * 0.3, "#da000c")
    for x in (0.36, 0.46, 0.56):
        f.rect(f.w * x, f.h * 0.2, f.w * 0.08, f.h * 0.14, "#da000c")
    f.rect(f.w * 0.49, f.h * 0.62, f.w * 0.02, f.h * 0.16, "#f8d80f")
    f.simplified = True
    return f


def southern_cross(f, stars, colour=WHITE, outline=None):
    for x, y, r, p in stars:
        if outline:
            f.star(f.w * x, f.h * y, f.h * r * 1.3, outline, points=p)
        f.star(f.w * x, f.h * y, f.h * r, colour, points=p)


@flag("au", "hm")
def _au():
    f = Flag(2)
    f.fill(NAVY)
    f.union_jack(0, 0, f.w / 2, f.h / 2)
    f.star(f.w / 4, f.h * 0.75, f.h * 0.15, WHITE, points=7, inner=0.45)
    southern_cross(f, [(0.75, 0.83, 0.07, 7), (0.62, 0.4, 0.07, 7), (0.75, 0.17, 0.07, 7), (0.87, 0.36, 0.07, 7), (0.81, 0.53, 0.04, 5)])
    return f


@flag("nz")
def _nz():
    f = Flag(2)
    f.fill(NAVY)
    f.union_jack(0, 0, f.w / 2, f.h / 2)
    southern_cross(f, [(0.75, 0.83, 0.07, 5), (0.65, 0.45, 0.06, 5), (0.75, 0.2, 0.055, 5), (0.84, 0.4, 0.05, 5)], "#c8102e", WHITE)
    return f


@flag("ck")
def _ck():
    f = Flag(2)
    f.fill(NAVY)
    f.union_jack(0, 0, f.w / 2, f.h / 2)
    for k in range(15):
        a = math.radians(-90 + k * 24)
        f.star(f.w * 0.75 + math.cos(a) * f.h * 0.25, f.h / 2 + math.sin(a) * f.h * 0.25, f.h * 0.04, WHITE)
    return f


@flag("nu")
def _nu():
    f = Flag(2)
    f.fill("#fedd00")
    f.union_jack(0, 0, f.w / 2, f.h / 2)
    f.circle(f.w / 4, f.h / 4, f.h * 0.07, NAVY)
    f.star(f.w / 4, f.h / 4, f.h * 0.06, "#fedd00")
    for x, y in ((0.25, 0.08), (0.25, 0.42), (0.11, 0.25), (0.39, 0.25)):
        f.star(f.w * x, f.h * y, f.h * 0.035, "#fedd00")
    return f


@flag("tv")
def _tv():
    f = Flag(2)
    f.fill("#009fca")
    f.union_jack(0, 0, f.w / 2, f.h / 2)
    for x, y in ((0.58, 0.85), (0.68, 0.75), (0.62, 0.55), (0.75, 0.62), (0.72, 0.4), (0.82, 0.5), (0.88, 0.25), (0.93, 0.1), (0.86, 0.7)):
        f.star(f.w * x, f.h * y, f.h * 0.045, "#fed100")
    return f


@flag("fj")
def _fj():
    f = Flag(2)
    f.fill("#68bfe5")
    f.union_jack(0, 0, f.w / 2, f.h / 2)
    f.badge(f.w * 0.75, f.h * 0.5, f.h * 0.2, WHITE, "#ce1126")
    return f


@flag("ky")
def _ky():
    f = Flag(2)
    f.ensign(NAVY, WHITE, "#c8102e")
    return f


@flag("vg")
def _vg():
    f = Flag(2)
    f.ensign(NAVY, "#00843d", "#ffd100")
    return f


@flag("bm")
def _bm():
    f = Flag(2)
    f.ensign("#c8102e", WHITE, "#00a3e0")
    return f


@flag("ai")
def _ai():
    f = Flag(2)
    f.ensign(NAVY, WHITE, "#f78f1e")
    return f


@flag("ms")
def _ms():
    f = Flag(2)
    f.ensign(NAVY, "#00a3e0", "#6b4c2a")
    return f


@flag("tc")
def _tc():
    f = Flag(2)
    f.ensign(NAVY, "#ffd100", "#ed8b00")
    return f


@flag("fk")
def _fk():
    f = Flag(2)
    f.ensign(NAVY, "#00a3e0", WHITE)
    return f


@flag("sh")
def _sh():
    f = Flag(2)
    f.ensign(NAVY, "#00a3e0", "#ffd100")
    return f


@flag("gs")
def _gs():
    f = Flag(2)
    f.ensign(NAVY, "#00843d", "#ffd100")
    return f


@flag("pn")
def _pn():
    f = Flag(2)
    f.ensign(NAVY, "#00843d", "#00a3e0")
    return f


@flag("io")
def _io():
    f = Flag(2)
    f.fill(WHITE)
    for k in range(6):
        f.rect(0, f.h * (0.08 + k * 0.16), f.w, f.h * 0.06, NAVY)
    f.union_jack(0, 0, f.w / 2, f.h / 2)
    f.rect(f.w * 0.74, f.h * 0.4, f.w * 0.02, f.h * 0.4, "#6b4c2a")
    f.ellipse(f.w * 0.75, f.h * 0.38, f.h * 0.12, f.h * 0.05, "#00843d")
    f.simplified = True
    return f


@flag("cc")
def _cc():
    f = Flag(2)
    f.fill("#008000")
    f.circle(f.w * 0.27, f.h / 2, f.h * 0.2, "#ffe000")
    f.rect(f.w * 0.265, f.h * 0.45, f.w * 0.012, f.h * 0.2, "#802000")
    f.ellipse(f.w * 0.27, f.h * 0.44, f.h * 0.1, f.h * 0.04, "#008000")
    f.crescent(f.w * 0.5, f.h / 2, f.h * 0.13, "#ffe000", "#008000", f.h * 0.04, f.h * 0.11)
    southern_cross(f, [(0.78, 0.25, 0.05, 7), (0.7, 0.48, 0.05, 7), (0.86, 0.42, 0.05, 7), (0.78, 0.78, 0.05, 7), (0.82, 0.58, 0.025, 5)], "#ffe000")
    f.simplified = True
    return f


@flag("cx")
def _cx():
    f = Flag(2)
    f.fill("#1c8a42")
    f.poly([(0, 0), (f.w, 0), (0, f.h)], "#0021ad")
    f.circle(f.w / 2, f.h / 2, f.h * 0.17, "#ffc639")
    f.ellipse(f.w / 2, f.h / 2, f.h * 0.1, f.h * 0.06, "#1c8a42")
    southern_cross(f, [(0.12, 0.18, 0.05, 7), (0.07, 0.4, 0.05, 7), (0.2, 0.35, 0.05, 7), (0.13, 0.62, 0.05, 7), (0.16, 0.47, 0.025, 5)])
    f.poly([(f.w * 0.7, f.h * 0.3), (f.w * 0.9, f.h * 0.15), (f.w * 0.8, f.h * 0.35)], "#ffc639")
    f.simplified = True
    return f


@flag("nf")
def _nf():
    f = Flag(2)
    f.vs(["#007934", WHITE, "#007934"], [7, 9, 7])
    cx = f.w / 2
    for k in range(4):
        y = f.h * (0.18 + k * 0.17)
        wdt = f.h * (0.08 + k * 0.05)
        f.poly([(cx, y - f.h * 0.06), (cx + wdt, y + f.h * 0.14), (cx - wdt, y + f.h * 0.14)], "#007934")
    f.rect(cx - f.h * 0.02, f.h * 0.8, f.h * 0.04, f.h * 0.1, "#007934")
    f.simplified = True
    return f


@flag("tk")
def _tk():
    f = Flag(2)
    f.fill("#00247d")
    f.poly([(f.w * 0.15, f.h * 0.8), (f.w * 0.85, f.h * 0.8), (f.w * 0.8, f.h * 0.88), (f.w * 0.2, f.h * 0.88)], "#fed100")
    southern_cross(f, [(0.2, 0.3, 0.05, 5), (0.13, 0.5, 0.05, 5), (0.26, 0.45, 0.05, 5), (0.2, 0.68, 0.05, 5)])
    f.poly([(f.w * 0.4, f.h * 0.7), (f.w * 0.85, f.h * 0.2), (f.w * 0.6, f.h * 0.72)], "#fed100")
    f.simplified = True
    return f


@flag("aq")
def _aq():
    f = Flag(1.5)
    f.fill("#3a7dce")
    cx, cy, s = f.w / 2, f.h / 2, f.h / 600.0
    land = [(-160, -40), (-90, -110), (0, -130), (60, -100), (130, -120), (170, -30), (150, 60), (80, 120), (-10, 110), (-60, 60), (-130, 70), (-190, 30)]
    f.poly([(cx + x * s, cy + y * s) for x, y in land], WHITE)
    f.simplified = True
    return f


@flag("cw")
def _cw():
    f = Flag(1.5)
    f.fill("#002b7f")
    f.rect(0, f.h * 0.625, f.w, f.h * 0.125, "#f9e814")
    f.star(f.w / 9, f.h / 6, f.h * 0.07, WHITE)
    f.star(f.w * 2 / 9, f.h / 3, f.h * 0.09, WHITE)
    return f


@flag("sx")
def _sx():
    f = Flag(1.5)
    f.hs(["#ed2939", "#002395"])
    f.hoist_triangle(WHITE, depth=f.w * 0.45)
    f.emblem(f.w * 0.15, f.h / 2, f.h * 0.12, "#f7d117", "#3a7dce")
    return f


@flag("aw")
def _aw():
    f = Flag(1.5)
    f.fill("#418fde")
    f.rect(0, f.h * 0.67, f.w, f.h / 18, "#ffd100")
    f.rect(0, f.h * 0.78, f.w, f.h / 18, "#ffd100")
    f.star(f.h / 6, f.h / 6, f.h * 0.15, WHITE, points=4, inner=0.3)
    f.star(f.h / 6, f.h / 6, f.h * 0.12, "#ef3340", points=4, inner=0.3)
    return f


@flag("ag")
def _ag():
    f = Flag(1.5)
    w, h = f.w, f.h
    f.fill("#ce1126")

    def side(y):
        # The left edge of the downward triangle at height y.
        return w / 2 * y / h

    f.poly([(0, 0), (w, 0), (w / 2, h)], BLACK)
    y1, y2 = h * 0.42, h * 0.62
    f.sun(w / 2, y1, h * 0.1, "#fcd116", rays=16, ray=1.7)
    f.poly([(side(y1), y1), (w - side(y1), y1), (w - side(y2), y2), (side(y2), y2)], "#0072c6")
    f.poly([(side(y2), y2), (w - side(y2), y2), (w / 2, h)], WHITE)
    return f


@flag("bb")
def _bb():
    f = Flag(1.5)
    f.vs(["#00267f", "#ffc726", "#00267f"])
    cx = f.w / 2
    f.rect(cx - f.h * 0.02, f.h * 0.3, f.h * 0.04, f.h * 0.45, BLACK)
    for dx in (-0.13, 0.13):
        f.rect(cx + f.h * dx - f.h * 0.02, f.h * 0.3, f.h * 0.04, f.h * 0.18, BLACK)
    f.rect(cx - f.h * 0.15, f.h * 0.46, f.h * 0.3, f.h * 0.04, BLACK)
    f.simplified = True
    return f


@flag("bz")
def _bz():
    f = Flag(5 / 3)
    f.hs(["#ce1126", "#003f87", "#ce1126"], [1, 8, 1])
    f.circle(f.w / 2, f.h / 2, f.h * 0.3, WHITE)
    f.ring(f.w / 2, f.h / 2, f.h * 0.26, f.h * 0.03, "#5aa63c")
    f.badge(f.w / 2, f.h / 2, f.h * 0.12, "#6b4c2a", "#003f87")
    return f


@flag("dm")
def _dm():
    f = Flag(2)
    f.fill("#006b3f")
    for c, dy in (("#fcd116", -0.06), (BLACK, 0), (WHITE, 0.06)):
        f.rect(0, f.h * (0.47 + dy), f.w, f.h * 0.06, c)
        f.rect(f.w * (0.47 + dy / 2), 0, f.w * 0.03, f.h, c)
    f.circle(f.w / 2, f.h / 2, f.h * 0.22, "#d41c30")
    f.ellipse(f.w / 2, f.h / 2, f.h * 0.06, f.h * 0.1, "#9461c9")
    f.simplified = True
    return f


@flag("do")
def _do():
    f = Flag(8 / 5)
    f.fill(WHITE)
    t = f.h * 0.14
    x0, y0 = f.w / 2 - t / 2, f.h / 2 - t / 2
    f.rect(0, 0, x0, y0, "#002d62")
    f.rect(x0 + t, 0, f.w - x0 - t, y0, "#ce1126")
    f.rect(0, y0 + t, x0, f.h - y0 - t, "#ce1126")
    f.rect(x0 + t, y0 + t, f.w - x0 - t, f.h - y0 - t, "#002d62")
    f.badge(f.w / 2, f.h / 2, f.h * 0.09, "#00843d", "#ce1126")
    return f


@flag("gd")
def _gd():
    f = Flag(5 / 3)
    f.fill("#ce1126")
    x0, y0, w, h = f.h * 0.1, f.h * 0.1, f.w - f.h * 0.2, f.h * 0.8
    f.rect(x0, y0, w, h, "#007a5e")
    f.poly([(x0, y0), (x0 + w, y0), (x0 + w / 2, y0 + h / 2)], "#fcd116")
    f.poly([(x0, y0 + h), (x0 + w, y0 + h), (x0 + w / 2, y0 + h / 2)], "#fcd116")
    f.circle(x0 + w / 2, y0 + h / 2, f.h * 0.12, "#ce1126")
    f.star(x0 + w / 2, y0 + h / 2, f.h * 0.09, "#fcd116")
    for k in range(3):
        f.star(f.w * (0.3 + k * 0.2), f.h * 0.05, f.h * 0.04, "#fcd116")
        f.star(f.w * (0.3 + k * 0.2), f.h * 0.95, f.h * 0.04, "#fcd116")
    f.simplified = True
    return f


@flag("ht")
def _ht():
    f = Flag(5 / 3)
    f.hs(["#00209f", "#d21034"])
    f.rect(f.w * 0.35, f.h * 0.3, f.w * 0.3, f.h * 0.4, WHITE)
    f.poly([(f.w / 2, f.h * 0.34), (f.w * 0.54, f.h * 0.6), (f.w * 0.46, f.h * 0.6)], "#016a16")
    f.simplified = True
    return f


@flag("jm")
def _jm():
    f = Flag(2)
    f.poly([(0, 0), (f.w / 2, f.h / 2), (0, f.h)], BLACK)
    f.poly([(f.w, 0), (f.w / 2, f.h / 2), (f.w, f.h)], BLACK)
    f.poly([(0, 0), (f.w, 0), (f.w / 2, f.h / 2)], "#009b3a")
    f.poly([(0, f.h), (f.w, f.h), (f.w / 2, f.h / 2)], "#009b3a")
    f.saltire("#fed100", f.h * 0.13)
    return f


@flag("lc")
def _lc():
    f = Flag(2)
    f.fill("#65cfff")
    f.poly([(f.w / 2, f.h * 0.1), (f.w * 0.67, f.h * 0.9), (f.w * 0.33, f.h * 0.9)], WHITE)
    f.poly([(f.w / 2, f.h * 0.17), (f.w * 0.64, f.h * 0.9), (f.w * 0.36, f.h * 0.9)], BLACK)
    f.poly([(f.w / 2, f.h * 0.5), (f.w * 0.67, f.h * 0.9), (f.w * 0.33, f.h * 0.9)], "#fcd116")
    return f


@flag("vc")
def _vc():
    f = Flag(1.5)
    f.vs(["#002674", "#fcd116", "#009e60"], [1, 2, 1])
    for x, y in ((0.42, 0.38), (0.58, 0.38), (0.5, 0.62)):
        cx, cy, r = f.w * x, f.h * y, f.h * 0.12
        f.poly([(cx, cy - r), (cx + r * 0.6, cy), (cx, cy + r), (cx - r * 0.6, cy)], "#009e60", clip=False)
    return f


@flag("br")
def _br():
    f = Flag(10 / 7)
    f.fill("#009c3b")
    f.poly([(f.w * 0.085, f.h / 2), (f.w / 2, f.h * 0.12), (f.w * 0.915, f.h / 2), (f.w / 2, f.h * 0.88)], "#ffdf00")
    f.circle(f.w / 2, f.h / 2, f.h * 0.25, "#002776")
    f.parts.append('<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
        fmt(f.w / 2 - f.h * 0.25), fmt(f.h * 0.47), fmt(f.w / 2), fmt(f.h * 0.36), fmt(f.w / 2 + f.h * 0.245), fmt(f.h * 0.56), WHITE, fmt(f.h * 0.04)))
    f.simplified = True
    return f


@flag("ec")
def _ec():
    f = Flag(2)
    f.hs(["#ffdd00", "#034ea2", "#ed1c24"], [2, 1, 1])
    f.badge(f.w / 2, f.h / 2, f.h * 0.15, "#6cace4", "#ffdd00", ring="#6b4c2a")
    return f


@flag("py")
def _py():
    f = Flag(5 / 3)
    f.hs(["#d52b1e", WHITE, "#0038a8"])
    f.ring(f.w / 2, f.h / 2, f.h * 0.12, f.h * 0.025, "#3a7728")
    f.star(f.w / 2, f.h / 2, f.h * 0.06, "#fedf00")
    f.simplified = True
    return f


@flag("sr")
def _sr():
    f = Flag(1.5)
    f.hs(["#377e3f", WHITE, "#b40a2d", WHITE, "#377e3f"], [2, 1, 4, 1, 2])
    f.star(f.w / 2, f.h / 2, f.h * 0.2, "#ecc81d")
    return f


@flag("ve")
def _ve():
    f = Flag(1.5)
    f.hs(["#ffcc00", "#00247d", "#cf142b"])
    for k in range(8):
        a = math.radians(180 + 20 + k * 20)
        f.star(f.w / 2 + math.cos(a) * f.h * 0.25, f.h * 0.62 + math.sin(a) * f.h * 0.25, f.h * 0.035, WHITE)
    return f


@flag("pa")
def _pa():
    f = Flag(1.5)
    f.fill(WHITE)
    f.rect(f.w / 2, 0, f.w / 2, f.h / 2, "#da121a")
    f.rect(0, f.h / 2, f.w / 2, f.h / 2, "#072357")
    f.star(f.w / 4, f.h / 4, f.h * 0.1, "#072357")
    f.star(f.w * 0.75, f.h * 0.75, f.h * 0.1, "#da121a")
    return f


@flag("gq")
def _gq():
    f = Flag(1.5)
    f.hs(["#3e9a00", WHITE, "#e32118"])
    f.hoist_triangle("#0073ce", depth=f.w * 0.2)
    f.badge(f.w / 2, f.h / 2, f.h * 0.1, "#a0a0a0", "#3e9a00")
    return f


@flag("ao")
def _ao():
    f = Flag(1.5)
    f.hs(["#cc092f", BLACK])
    f.ring(f.w / 2, f.h / 2, f.h * 0.15, f.h * 0.035, "#ffcb00")
    f.star(f.w * 0.47, f.h * 0.45, f.h * 0.06, "#ffcb00")
    f.line(f.w * 0.43, f.h * 0.62, f.w * 0.58, f.h * 0.38, f.h * 0.035, "#ffcb00")
    f.simplified = True
    return f


@flag("bi")
def _bi():
    f = Flag(5 / 3)
    f.poly([(0, 0), (f.w / 2, f.h / 2), (0, f.h)], "#1eb53a")
    f.poly([(f.w, 0), (f.w / 2, f.h / 2), (f.w, f.h)], "#1eb53a")
    f.poly([(0, 0), (f.w, 0), (f.w / 2, f.h / 2)], "#ce1126")
    f.poly([(0, f.h), (f.w, f.h), (f.w / 2, f.h / 2)], "#ce1126")
    f.saltire(WHITE, f.h * 0.15)
    f.circle(f.w / 2, f.h / 2, f.h * 0.3, WHITE)
    for dx, dy in ((0, -0.1), (-0.09, 0.06), (0.09, 0.06)):
        f.star(f.w / 2 + f.h * dx, f.h / 2 + f.h * dy, f.h * 0.07, "#ce1126", points=6, inner=0.55)
    return f


@flag("rw")
def _rw():
    f = Flag(1.5)
    f.hs(["#00a1de", "#fad201", "#20603d"], [2, 1, 1])
    f.sun(f.w * 0.83, f.h * 0.25, f.h * 0.08, "#e5be01", rays=24, ray=1.7)
    f.ring(f.w * 0.83, f.h * 0.25, f.h * 0.065, f.h * 0.012, "#00a1de")
    f.simplified = True
    return f


@flag("ug")
def _ug():
    f = Flag(1.5)
    f.hs([BLACK, "#fcdc04", "#d90000"] * 2)
    f.circle(f.w / 2, f.h / 2, f.h * 0.2, WHITE)
    f.ellipse(f.w / 2, f.h / 2, f.h * 0.06, f.h * 0.12, "#9ca69c")
    f.simplified = True
    return f


@flag("so")
def _so():
    f = Flag(1.5)
    f.fill("#4189dd")
    f.star(f.w / 2, f.h / 2, f.h * 0.25, WHITE)
    return f


@flag("dj")
def _dj():
    f = Flag(1.5)
    f.hs(["#6ab2e7", "#12ad2b"])
    f.hoist_triangle(WHITE, depth=f.h * 0.866)
    f.star(f.h * 0.28, f.h / 2, f.h * 0.1, "#d7141a")
    return f


@flag("sc")
def _sc():
    f = Flag(2)
    w, h = f.w, f.h
    f.fill("#007a3d")
    f.poly([(0, h), (0, 0), (w / 3, 0)], "#003f87")
    f.poly([(0, h), (w / 3, 0), (w * 2 / 3, 0)], "#fcd856")
    f.poly([(0, h), (w * 2 / 3, 0), (w, 0), (w, h / 3)], "#d62828")
    f.poly([(0, h), (w, h / 3), (w, h * 2 / 3)], WHITE)
    f.poly([(0, h), (w, h * 2 / 3), (w, h)], "#007a3d")
    return f


@flag("cv")
def _cv():
    f = Flag(5 / 3)
    f.fill("#003893")
    f.rect(0, f.h * 0.5, f.w, f.h / 12, WHITE)
    f.rect(0, f.h * 7 / 12, f.w, f.h / 12, "#cf2027")
    f.rect(0, f.h * 8 / 12, f.w, f.h / 12, WHITE)
    for k in range(10):
        a = math.radians(k * 36)
        f.star(f.w * 0.375 + math.cos(a) * f.h * 0.25, f.h * 0.625 + math.sin(a) * f.h * 0.25, f.h * 0.04, "#f7d116")
    return f


@flag("sz")
def _sz():
    f = Flag(1.5)
    f.hs(["#3e5eb9", "#ffd900", "#b10c0c", "#ffd900", "#3e5eb9"], [3, 1, 6, 1, 3])
    f.ellipse(f.w / 2, f.h / 2, f.w * 0.2, f.h * 0.13, WHITE)
    f.parts.append('<path d="M%s,%s A%s,%s 0 0 0 %s,%s Z" fill="%s"/>' % (
        fmt(f.w * 0.3), fmt(f.h / 2), fmt(f.w * 0.2), fmt(f.h * 0.13), fmt(f.w * 0.7), fmt(f.h / 2), BLACK))
    f.rect(f.w * 0.25, f.h * 0.49, f.w * 0.5, f.h * 0.02, "#ffd900")
    f.simplified = True
    return f


@flag("zm")
def _zm():
    f = Flag(1.5)
    f.fill("#198a00")
    x = f.w * 0.7
    for c in ("#de2010", BLACK, "#ef7d00"):
        f.rect(x, f.h * 0.4, f.w / 10, f.h * 0.6, c)
        x += f.w / 10
    f.poly([(f.w * 0.76, f.h * 0.2), (f.w * 0.88, f.h * 0.08), (f.w * 0.85, f.h * 0.25), (f.w * 0.97, f.h * 0.2), (f.w * 0.86, f.h * 0.32)], "#ef7d00")
    f.simplified = True
    return f


@flag("ma")
def _ma():
    f = Flag(1.5)
    f.fill("#c1272d")
    cx, cy, r = f.w / 2, f.h / 2, f.h * 0.22
    pts = [(cx + r * math.cos(math.radians(-90 + k * 144)), cy + r * math.sin(math.radians(-90 + k * 144))) for k in range(5)]
    f.parts.append('<polygon points="%s" fill="none" stroke="#006233" stroke-width="%s" stroke-linejoin="miter"/>' % (
        " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), fmt(f.h * 0.035)))
    return f


@flag("ki")
def _ki():
    f = Flag(2)
    f.fill("#ce1126")
    f.sun(f.w / 2, f.h * 0.55, f.h * 0.12, "#fcd116", rays=17, ray=1.7)
    f.rect(0, f.h * 0.55, f.w, f.h * 0.45, "#003f87")
    for k in range(3):
        f.rect(0, f.h * (0.62 + k * 0.13), f.w, f.h * 0.05, WHITE)
    f.poly([(f.w * 0.35, f.h * 0.25), (f.w * 0.6, f.h * 0.12), (f.w * 0.52, f.h * 0.22), (f.w * 0.66, f.h * 0.24), (f.w * 0.45, f.h * 0.3)], "#fcd116")
    f.simplified = True
    return f


@flag("nr")
def _nr():
    f = Flag(2)
    f.fill("#002b7f")
    f.rect(0, f.h * 11 / 24, f.w, f.h / 12, "#ffc61e")
    f.star(f.w / 4, f.h * 0.72, f.h * 0.12, WHITE, points=12, inner=0.55)
    return f


@flag("to")
def _to():
    f = Flag(2)
    f.fill("#c10000")
    f.rect(0, 0, f.w * 0.42, f.h / 2, WHITE)
    f.rect(f.w * 0.21 - f.h * 0.05, f.h * 0.07, f.h * 0.1, f.h * 0.36, "#c10000")
    f.rect(f.w * 0.21 - f.h * 0.18, f.h / 4 - f.h * 0.05, f.h * 0.36, f.h * 0.1, "#c10000")
    return f


@flag("vu")
def _vu():
    f = Flag(5 / 3)
    f.hs(["#d21034", "#009543"])
    f.poly([(0, 0), (f.w * 0.44, f.h / 2), (0, f.h)], "#fdce12")
    f.rect(f.w * 0.3, f.h * 0.44, f.w * 0.7, f.h * 0.12, "#fdce12")
    f.rect(0, f.h * 0.46, f.w, f.h * 0.08, BLACK)
    f.poly([(0, f.h * 0.06), (f.w * 0.38, f.h / 2), (0, f.h * 0.94)], BLACK)
    f.ring(f.w * 0.14, f.h / 2, f.h * 0.12, f.h * 0.03, "#fdce12")
    f.simplified = True
    return f


@flag("pg")
def _pg():
    f = Flag(4 / 3)
    f.fill("#ce1126")
    f.poly([(0, 0), (f.w, f.h), (0, f.h)], BLACK)
    southern_cross(f, [(0.25, 0.55, 0.05, 5), (0.15, 0.7, 0.05, 5), (0.35, 0.68, 0.05, 5), (0.25, 0.88, 0.05, 5), (0.28, 0.74, 0.025, 5)])
    f.poly([(f.w * 0.55, f.h * 0.35), (f.w * 0.85, f.h * 0.15), (f.w * 0.75, f.h * 0.3), (f.w * 0.9, f.h * 0.4), (f.w * 0.65, f.h * 0.42)], "#fcd116")
    f.simplified = True
    return f


@flag("pf")
def _pf():
    f = Flag(1.5)
    f.hs(["#ce1126", WHITE, "#ce1126"], [1, 2, 1])
    f.circle(f.w / 2, f.h / 2, f.h * 0.17, "#ffce00")
    f.rect(f.w / 2 - f.h * 0.17, f.h / 2, f.h * 0.34, f.h * 0.1, "#083d9c")
    f.simplified = True
    return f


@flag("tf")
def _tf():
    f = Flag(1.5)
    f.fill("#002395")
    f.vs(["#002395", WHITE, "#ed2939"], x=0, y=0, w=f.w * 0.4, h=f.h * 0.4)
    f.star(f.w * 0.7, f.h * 0.55, f.h * 0.12, WHITE, points=5)
    f.simplified = True
    return f


@flag("gu")
def _gu():
    f = Flag(41 / 22)
    f.fill("#c62139")
    f.rect(f.h * 0.05, f.h * 0.05, f.w - f.h * 0.1, f.h * 0.9, "#00297b")
    f.ellipse(f.w / 2, f.h / 2, f.h * 0.2, f.h * 0.3, "#c62139")
    f.ellipse(f.w / 2, f.h / 2, f.h * 0.18, f.h * 0.28, "#6bbde6")
    f.simplified = True
    return f


@flag("mp")
def _mp():
    f = Flag(2)
    f.fill("#0071bc")
    f.ring(f.w / 2, f.h / 2, f.h * 0.3, f.h * 0.06, "#f7a30b")
    f.rect(f.w / 2 - f.h * 0.06, f.h * 0.35, f.h * 0.12, f.h * 0.35, "#a0a0a0")
    f.star(f.w / 2, f.h / 2, f.h * 0.12, WHITE)
    f.simplified = True
    return f


@flag("as")
def _as():
    f = Flag(2)
    f.fill("#00205b")
    f.poly([(f.w, 0), (0, f.h / 2), (f.w, f.h)], "#ba0c2f")
    f.poly([(f.w, f.h * 0.08), (f.w * 0.12, f.h / 2), (f.w, f.h * 0.92)], WHITE)
    f.poly([(f.w * 0.55, f.h * 0.35), (f.w * 0.85, f.h * 0.2), (f.w * 0.8, f.h * 0.45), (f.w * 0.9, f.h * 0.6), (f.w * 0.6, f.h * 0.6)], "#bd8b13")
    f.simplified = True
    return f


@flag("vi")
def _vi():
    f = Flag(1.5)
    f.fill(WHITE)
    f.poly([(f.w * 0.35, f.h * 0.3), (f.w * 0.5, f.h * 0.4), (f.w * 0.65, f.h * 0.3), (f.w * 0.6, f.h * 0.55), (f.w * 0.4, f.h * 0.55)], "#f4c53d")
    f.badge(f.w / 2, f.h * 0.52, f.h * 0.1, "#0f4c81", "#c8102e")
    return f


@flag("tl")
def _tl():
    f = Flag(2)
    f.fill("#dc241f")
    f.hoist_triangle("#ffc726", depth=f.w / 2)
    f.hoist_triangle(BLACK, depth=f.w / 3)
    f.star(f.w * 0.11, f.h / 2, f.h * 0.13, WHITE, rot=-120)
    return f


@flag("bn")
def _bn():
    f = Flag(2)
    f.fill("#f7e017")
    f.poly([(0, f.h * 0.2), (f.w, f.h * 0.7), (f.w, f.h * 0.85), (0, f.h * 0.35)], WHITE)
    f.poly([(0, f.h * 0.35), (f.w, f.h * 0.85), (f.w, f.h), (0, f.h * 0.5)], BLACK)
    f.emblem(f.w / 2, f.h / 2, f.h * 0.18, "#cf1126")
    return f


# The codes the kit has a flag for: the 249 ISO 3166-1 alpha-2 codes, "en" and the United Kingdom's nations.
CODES = """
ad ae af ag ai al am ao aq ar as at au aw ax az ba bb bd be bf bg bh bi bj bl bm bn bo bq br bs bt bv bw by bz
ca cc cd cf cg ch ci ck cl cm cn co cr cu cv cw cx cy cz de dj dk dm do dz ec ee eg eh er es et fi fj fk fm fo fr
ga gb gd ge gf gg gh gi gl gm gn gp gq gr gs gt gu gw gy hk hm hn hr ht hu id ie il im in io iq ir is it je jm jo jp
ke kg kh ki km kn kp kr kw ky kz la lb lc li lk lr ls lt lu lv ly ma mc md me mf mg mh mk ml mm mn mo mp mq mr ms mt
mu mv mw mx my mz na nc ne nf ng ni nl no np nr nu nz om pa pe pf pg ph pk pl pm pn pr ps pt pw py qa re ro rs ru rw
sa sb sc sd se sg sh si sj sk sl sm sn so sr ss st sv sx sy sz tc td tf tg th tj tk tl tm tn to tr tt tv tw tz ua ug
um us uy uz va vc ve vg vi vn vu wf ws ye yt za zm zw
en gb-eng gb-nir gb-sct gb-wls xk
""".split()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(ROOT / "assets" / "flags"))
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    missing = [c for c in CODES if c not in FLAGS]
    extra = [c for c in FLAGS if c not in CODES]
    if missing or extra or len(set(CODES)) != 255:
        raise SystemExit("codes and drawings differ: missing %s, extra %s, %d codes" % (missing, extra, len(set(CODES))))
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    exact = simplified = 0
    for code in CODES:
        f = FLAGS[code]()
        (out / (code + ".svg")).write_text(f.svg(), encoding="utf-8")
        if f.simplified:
            simplified += 1
        else:
            exact += 1
        if args.list:
            print(code, "simplified" if f.simplified else "exact")
    print("%d flags: %d exact, %d simplified" % (len(CODES), exact, simplified))


if __name__ == "__main__":
    main()
