#!/usr/bin/env python3
"""Draws the menu, popup and shared interface art as plain SVG files.

The files are made for SDL_image's SVG reader, so they use only what it draws
well: path, rect, circle, ellipse, polygon, solid fills and strokes, and linear
or radial gradients given as attributes. No text, filters, clipping, masks, CSS
or outside files. Each file's width and height are its size on the 1536 x 2048
reference canvas, because that is the size at which it is rasterised.

    python3 tools/art/generate_art.py [--out ASSETS_DIR]

The look (palette, outline, the candy recipe) is written down in
assets/STYLE.md; the helpers below are that recipe in code.
"""

import argparse
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

INK = "#3B2A5C"
OUTLINE = 12
WHITE = "#FFFFFF"

# Each candy colour: (light, base, dark).
CHERRY = ("#FF9EBB", "#FF5C8A", "#D63D6C")
LEMON = ("#FFEE99", "#FFD23F", "#E9A820")
LIME = ("#C2F58F", "#7ED957", "#4BAA3A")
BLUE = ("#A8E2FF", "#3FB8FF", "#2382D6")
GRAPE = ("#D2B8FF", "#A173F2", "#7548C9")
ORANGE = ("#FFCB8F", "#FF9A3C", "#E2702A")
ICE = ("#EFFBFF", "#B5E9FB", "#6CC4E8")
CREAM = ("#FFFBF2", "#FFF1D6", "#F2D7A7")
MUTED = ("#EEEAF3", "#C9C1D8", "#9C92B1")

SKY_TOP = "#4FC3FF"
SKY_BOTTOM = "#D4F4FF"
SEA = ("#7FD6F5", "#38B6E8", "#1E92CF")
SAND = ("#FFF0C4", "#FFE19A", "#F2C56B")


# ---------------------------------------------------------------- document

def num(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (key, num(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.count = 0

    def _id(self):
        self.count += 1
        return "g%d" % self.count

    def linear(self, stops, x1, y1, x2, y2):
        """Gradient in canvas units from (x1, y1) to (x2, y2)."""
        gid = self._id()
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self._id()
        focus = "" if fx is None else ' fx="%s" fy="%s"' % (num(fx), num(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, num(cx), num(cy), num(r), focus, self._stops(stops)))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(offset), colour, num(opacity)))
        return "".join(out)

    def add(self, element):
        self.body.append(element)

    def group(self, elements, **kw):
        self.body.append("<g %s>" % attrs(**kw))
        self.body.extend(elements)
        self.body.append("</g>")

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.width, self.height, self.width, self.height))
        parts = [head]
        if self.defs:
            parts.append("<defs>")
            parts.extend(self.defs)
            parts.append("</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


def circle(cx, cy, r, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, r=0, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r if r else None, ry=r if r else None, **kw)


def path(d, **kw):
    return "<path %s/>" % attrs(d=d, **kw)


def polygon(points, **kw):
    return "<polygon %s/>" % attrs(points=" ".join("%s,%s" % (num(x), num(y)) for x, y in points), **kw)


def pts(points):
    """Path data through points: 'M x,y L x,y ...'."""
    head, *rest = points
    return "M%s,%s " % (num(head[0]), num(head[1])) + " ".join("L%s,%s" % (num(x), num(y)) for x, y in rest)


def rounded_rect_d(x, y, w, h, r):
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z"
            % tuple(num(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                     x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def ring_d(cx, cy, rx, ry):
    return "M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z" % tuple(
        num(v) for v in (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


def star_d(cx, cy, outer, inner, points=5, turn=-90.0):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts(out) + " Z"


def sparkle_d(cx, cy, r):
    """A four-pointed twinkle with curved sides."""
    k = r * 0.22
    return ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
            % tuple(num(v) for v in (cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r,
                                     cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx, cy - r)))


# ---------------------------------------------------------------- the candy recipe

def inked(d, fill, round_=0.0, outline=OUTLINE, **kw):
    """A filled shape with the ink outline outside it.

    Drawn twice, since strokes are centred: ink first, widened by twice the
    outline, then the colour. round_ rounds the shape's corners by that much.
    """
    ink = path(d, fill=INK, stroke=INK, stroke_width=2 * outline + round_, stroke_linejoin="round",
               stroke_linecap="round", **kw)
    top = path(d, fill=fill, stroke=fill if round_ else None, stroke_width=round_ if round_ else None,
               stroke_linejoin="round" if round_ else None, stroke_linecap="round" if round_ else None, **kw)
    return [ink, top]


def inked_line(d, colour, width, outline=OUTLINE, **kw):
    """A thick rounded line with the ink outline round it."""
    return [path(d, fill="none", stroke=INK, stroke_width=width + 2 * outline, stroke_linecap="round",
                 stroke_linejoin="round", **kw),
            path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **kw)]


def candy_circle(svg, cx, cy, r, colour, lip=10):
    """A round candy button: r is the outer radius, outline included.

    Layers: an ink lip under the bottom edge, the ink disc, the dark colour,
    the base colour lifted up inside it (leaving a dark crescent below), then a
    gloss on the upper left.
    """
    light, base, dark = colour
    svg.add(circle(cx, cy + lip, r, fill=INK))
    svg.add(circle(cx, cy, r, fill=INK))
    inner = r - OUTLINE
    svg.add(circle(cx, cy, inner, fill=dark))
    d = inner * 0.09
    svg.add(circle(cx, cy - d, inner - d,
                   fill=svg.radial([(0, light), (0.75, base), (1, base)], cx - inner * 0.3, cy - inner * 0.45, inner * 1.15)))
    svg.add(ellipse(cx - inner * 0.3, cy - inner * 0.6, inner * 0.34, inner * 0.15, fill=WHITE, opacity=0.6,
                    transform="rotate(-28 %s %s)" % (num(cx - inner * 0.3), num(cy - inner * 0.6))))
    svg.add(circle(cx - inner * 0.68, cy - inner * 0.2, inner * 0.06, fill=WHITE, opacity=0.6))


def candy_rounded_rect(svg, x, y, w, h, r, colour, lip=10, band=None, gloss=True):
    """A rounded-rectangle candy shape: box and radius are the outer ones."""
    light, base, dark = colour
    band = band if band is not None else max(10.0, h * 0.06)
    svg.add(rect(x, y + lip, w, h, r, fill=INK))
    svg.add(rect(x, y, w, h, r, fill=INK))
    ix, iy, iw, ih, ir = x + OUTLINE, y + OUTLINE, w - 2 * OUTLINE, h - 2 * OUTLINE, max(1.0, r - OUTLINE)
    svg.add(rect(ix, iy, iw, ih, ir, fill=dark))
    svg.add(rect(ix, iy, iw, ih - band, ir, fill=svg.linear([(0, light), (0.45, base), (1, base)], 0, iy, 0, iy + ih)))
    if gloss:
        gw = iw - 2 * ir * 0.55
        svg.add(rect(ix + ir * 0.55, iy + ih * 0.05, gw, min(ih * 0.1, 36), min(ih * 0.05, 18), fill=WHITE, opacity=0.45))


def icon_shadow(elements, dy=8):
    """The button's icon again, dark and a little lower, to lift the icon."""
    return ['<g transform="translate(0 %s)" opacity="0.25">' % num(dy)] + elements + ["</g>"]


def with_shadow(svg, elements, dy=8):
    for e in icon_shadow(elements, dy):
        svg.add(e)
    for e in elements:
        svg.add(e)


def round_button_svg(size, colour, icon, lip=10):
    """A square file holding one round candy button; icon(cx, cy, r) returns elements."""
    svg = Svg(size, size)
    r = (size - lip - 4) / 2.0
    cx, cy = size / 2.0, r + 2
    candy_circle(svg, cx, cy, r, colour, lip)
    with_shadow(svg, icon(cx, cy, r - OUTLINE))
    return svg


# ---------------------------------------------------------------- icons

def icon_play(cx, cy, r):
    s = r * 0.42
    # Nudged right: a triangle's centre of mass sits left of its box centre.
    x = cx + s * 0.18
    tri = [(x - s * 0.75, cy - s), (x + s * 0.95, cy), (x - s * 0.75, cy + s)]
    return inked(pts(tri) + " Z", WHITE, round_=s * 0.35)


def icon_info(cx, cy, r):
    s = r * 0.5
    dot = circle(cx, cy - s * 0.78, s * 0.24, fill=WHITE)
    out = [circle(cx, cy - s * 0.78, s * 0.24 + OUTLINE, fill=INK)]
    stem = rounded_rect_d(cx - s * 0.2, cy - s * 0.3, s * 0.4, s * 1.25, s * 0.2)
    foot = rounded_rect_d(cx - s * 0.42, cy + s * 0.72, s * 0.84, s * 0.32, s * 0.16)
    cap = rounded_rect_d(cx - s * 0.42, cy - s * 0.3, s * 0.62, s * 0.3, s * 0.15)
    out += [path(stem + " " + foot + " " + cap, fill=INK, stroke=INK, stroke_width=2 * OUTLINE, stroke_linejoin="round")]
    out += [dot, path(stem + " " + foot + " " + cap, fill=WHITE)]
    return out


def icon_grid(cx, cy, r):
    s = r * 0.36
    gap = s * 0.28
    colours = [CHERRY[1], LEMON[1], BLUE[1], WHITE]
    out = []
    k = 0
    for row in (-1, 1):
        for col in (-1, 1):
            x = cx + col * (gap / 2 + s / 2) - s / 2
            y = cy + row * (gap / 2 + s / 2) - s / 2
            out += inked(rounded_rect_d(x, y, s, s, s * 0.3), colours[k])
            k += 1
    return out


def shield_d(cx, cy, s):
    top = cy - s
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
            % tuple(num(v) for v in (
                cx, top,
                cx + s * 0.35, top + s * 0.22, cx + s * 0.62, top + s * 0.25, cx + s * 0.85, top + s * 0.25,
                cx + s * 0.9, top + s * 1.1, cx + s * 0.55, top + s * 1.65, cx, top + s * 1.95,
                cx - s * 0.55, top + s * 1.65, cx - s * 0.9, top + s * 1.1, cx - s * 0.85, top + s * 0.25,
                cx - s * 0.62, top + s * 0.25, cx - s * 0.35, top + s * 0.22, cx, top)))


def icon_shield(cx, cy, r):
    s = r * 0.58
    out = inked(shield_d(cx, cy + s * 0.02, s), WHITE, round_=6)
    # Keyhole: the shield guards something, not a word to read.
    out.append(circle(cx, cy - s * 0.12, s * 0.2, fill=GRAPE[2]))
    out.append(path(pts([(cx - s * 0.12, cy - s * 0.05), (cx + s * 0.12, cy - s * 0.05), (cx + s * 0.17, cy + s * 0.45),
                         (cx - s * 0.17, cy + s * 0.45)]) + " Z", fill=GRAPE[2], stroke=GRAPE[2], stroke_width=6,
                    stroke_linejoin="round"))
    return out


def icon_note(cx, cy, r, crossed=False):
    s = r * 0.5
    out = []
    hx1, hy1 = cx - s * 0.55, cy + s * 0.55
    hx2, hy2 = cx + s * 0.6, cy + s * 0.35
    hr = s * 0.3
    stem1 = (hx1 + hr * 0.75, hy1 - hr * 0.15)
    stem2 = (hx2 + hr * 0.75, hy2 - hr * 0.15)
    beam = pts([(stem1[0], cy - s * 0.8), (stem2[0], cy - s * 1.0)])
    lines = pts([stem1, (stem1[0], cy - s * 0.8)]) + " " + pts([stem2, (stem2[0], cy - s * 1.0)])
    heads = [ellipse(hx1, hy1, hr * 1.1, hr * 0.85, transform="rotate(-20 %s %s)" % (num(hx1), num(hy1))),
             ellipse(hx2, hy2, hr * 1.1, hr * 0.85, transform="rotate(-20 %s %s)" % (num(hx2), num(hy2)))]
    sw = s * 0.2
    # Ink pass.
    out.append(path(lines, fill="none", stroke=INK, stroke_width=sw + 2 * OUTLINE, stroke_linecap="round"))
    out.append(path(beam, fill="none", stroke=INK, stroke_width=sw * 1.6 + 2 * OUTLINE, stroke_linecap="round"))
    for h in heads:
        out.append(h.replace("<ellipse ", '<ellipse fill="%s" stroke="%s" stroke-width="%d" ' % (INK, INK, 2 * OUTLINE)))
    # Colour pass.
    out.append(path(lines, fill="none", stroke=WHITE, stroke_width=sw, stroke_linecap="round"))
    out.append(path(beam, fill="none", stroke=WHITE, stroke_width=sw * 1.6, stroke_linecap="round"))
    for h in heads:
        out.append(h.replace("<ellipse ", '<ellipse fill="%s" ' % WHITE))
    if crossed:
        out += cross_out(cx, cy, r)
    return out


def icon_speaker(cx, cy, r, crossed=False):
    s = r * 0.5
    x0 = cx - s * 1.0 if not crossed else cx - s * 0.6
    body = pts([(x0, cy - s * 0.3), (x0 + s * 0.4, cy - s * 0.3), (x0 + s * 0.95, cy - s * 0.8),
                (x0 + s * 0.95, cy + s * 0.8), (x0 + s * 0.4, cy + s * 0.3), (x0, cy + s * 0.3)]) + " Z"
    out = inked(body, WHITE, round_=14)
    if not crossed:
        wx = x0 + s * 0.95
        ink, colour = [], []
        for rad in (s * 0.62, s * 1.05):
            a = math.radians(42)
            d = "M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(num(v) for v in (
                wx + rad * math.cos(-a), cy + rad * math.sin(-a), rad, rad, wx + rad * math.cos(a), cy + rad * math.sin(a)))
            line = inked_line(d, WHITE, s * 0.17, outline=OUTLINE * 0.75)
            ink.append(line[0])
            colour.append(line[1])
        out += ink + colour
    else:
        out += cross_out(cx, cy, r)
    return out


def cross_out(cx, cy, r):
    """The 'off' slash: a cherry bar from upper left to lower right."""
    s = r * 0.62
    d = pts([(cx - s, cy - s), (cx + s, cy + s)])
    return inked_line(d, CHERRY[1], r * 0.16)


def icon_cross(cx, cy, r):
    s = r * 0.36
    d = pts([(cx - s, cy - s), (cx + s, cy + s)]) + " " + pts([(cx + s, cy - s), (cx - s, cy + s)])
    return inked_line(d, WHITE, r * 0.26)


def icon_arrow(cx, cy, r, direction=1):
    s = r * 0.5
    k = direction
    shaft = pts([(cx - k * s * 0.75, cy), (cx + k * s * 0.35, cy)])
    head = pts([(cx + k * s * 0.05, cy - s * 0.62), (cx + k * s * 0.72, cy), (cx + k * s * 0.05, cy + s * 0.62)])
    out = [path(shaft, fill="none", stroke=INK, stroke_width=s * 0.42 + 2 * OUTLINE, stroke_linecap="round"),
           path(head, fill="none", stroke=INK, stroke_width=s * 0.42 + 2 * OUTLINE, stroke_linecap="round",
                stroke_linejoin="round"),
           path(shaft, fill="none", stroke=WHITE, stroke_width=s * 0.42, stroke_linecap="round"),
           path(head, fill="none", stroke=WHITE, stroke_width=s * 0.42, stroke_linecap="round", stroke_linejoin="round")]
    return out


def icon_restart(cx, cy, r):
    """A round arrow going clockwise, its head at the top pointing right."""
    rad = r * 0.5
    width = r * 0.19
    start, end = math.radians(15), math.radians(268)
    x1, y1 = cx + rad * math.cos(start), cy + rad * math.sin(start)
    x2, y2 = cx + rad * math.cos(end), cy + rad * math.sin(end)
    arc = "M%s,%s A%s,%s 0 1 1 %s,%s" % tuple(num(v) for v in (x1, y1, rad, rad, x2, y2))
    tx, ty = -math.sin(end), math.cos(end)
    nx, ny = math.cos(end), math.sin(end)
    hs = r * 0.27
    head = pts([(x2 + nx * hs, y2 + ny * hs), (x2 + tx * hs * 1.25, y2 + ty * hs * 1.25), (x2 - nx * hs, y2 - ny * hs)]) + " Z"
    rnd = dict(stroke_linecap="round", stroke_linejoin="round")
    return [path(arc, fill="none", stroke=INK, stroke_width=width + 2 * OUTLINE, **rnd),
            path(head, fill=INK, stroke=INK, stroke_width=8 + 2 * OUTLINE, **rnd),
            path(arc, fill="none", stroke=WHITE, stroke_width=width, **rnd),
            path(head, fill=WHITE, stroke=WHITE, stroke_width=8, **rnd)]


# ---------------------------------------------------------------- characters

def face(cx, cy, s, cheeks=CHERRY[0]):
    """Eyes with a sparkle, a smile and rosy cheeks; s is the face's width."""
    e = s * 0.1
    out = []
    for side in (-1, 1):
        ex = cx + side * s * 0.24
        out.append(ellipse(ex, cy, e * 0.85, e * 1.1, fill=INK))
        out.append(circle(ex - e * 0.28, cy - e * 0.42, e * 0.32, fill=WHITE))
        out.append(ellipse(cx + side * s * 0.4, cy + e * 1.5, e * 1.0, e * 0.6, fill=cheeks, opacity=0.85))
    out.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
        cx - s * 0.13, cy + e * 1.2, cx, cy + e * 2.6, cx + s * 0.13, cy + e * 1.2)),
        fill="none", stroke=INK, stroke_width=max(6, s * 0.045), stroke_linecap="round"))
    return out


def slush_cup(svg, x, cy_top, w, h, layers, tilt=0.0, straw=CHERRY):
    """The game's drink: a clear cup of layered slush under a domed top and a straw.

    x is the cup's centre, cy_top the top of the cup body; layers are colours
    from bottom to top.
    """
    top_w, bottom_w = w, w * 0.74
    y0, y1 = cy_top, cy_top + h
    elems = []
    # Straw behind the dome.
    sx = x + w * 0.16
    straw_d = pts([(sx, y0 - h * 0.05), (sx + w * 0.1, y0 - h * 0.72), (sx + w * 0.32, y0 - h * 0.86)])
    elems += inked_line(straw_d, straw[1], w * 0.13)
    elems.append(path(pts([(sx - w * 0.02, y0 - h * 0.2), (sx + w * 0.07, y0 - h * 0.68)]), fill="none", stroke=WHITE,
                      stroke_width=w * 0.035, stroke_linecap="round", opacity=0.6))
    # Dome of slush: a scoop with bumps.
    dome_r = top_w * 0.46
    dome = ("M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
        x - dome_r, y0, dome_r, dome_r * 0.95, x + dome_r, y0)))
    elems += inked(dome, layers[-1][1], round_=4)
    for bx, by, br in ((-0.55, -0.35, 0.28), (-0.1, -0.72, 0.3), (0.42, -0.45, 0.3)):
        elems.append(circle(x + bx * dome_r, y0 + by * dome_r, br * dome_r, fill=layers[-1][0], opacity=0.7))
    elems.append(circle(x + 0.1 * dome_r, y0 - 0.55 * dome_r, 0.07 * dome_r, fill=WHITE, opacity=0.8))
    # Cup body: a tapered shape with rounded bottom corners.
    rr = w * 0.12

    def side_x(t, sign):
        return x + sign * (top_w / 2 + (bottom_w - top_w) / 2 * t)

    body = ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
        side_x(0, -1), y0, side_x(1 - rr / h, -1), y1 - rr, side_x(1, -1), y1, side_x(1, -1) + rr, y1,
        side_x(1, 1) - rr, y1, side_x(1, 1), y1, side_x(1 - rr / h, 1), y1 - rr, side_x(0, 1), y0)))
    elems += inked(body, layers[0][1])
    n = len(layers)
    for k in range(1, n):
        t0 = 1 - k / n
        elems.append(polygon([(side_x(0, -1), y0), (side_x(0, 1), y0), (side_x(t0, 1), y0 + h * t0),
                              (side_x(t0, -1), y0 + h * t0)], fill=layers[k][1]))
    # Glass shine on the left.
    elems.append(polygon([(side_x(0.12, -1) + w * 0.08, y0 + h * 0.12), (side_x(0.12, -1) + w * 0.17, y0 + h * 0.12),
                          (side_x(0.85, -1) + w * 0.15, y0 + h * 0.85), (side_x(0.85, -1) + w * 0.08, y0 + h * 0.85)],
                         fill=WHITE, opacity=0.45))
    # Rim of the lid over the top edge.
    elems += inked(rounded_rect_d(x - top_w * 0.56, y0 - h * 0.07, top_w * 1.12, h * 0.14, h * 0.07), WHITE)
    elems.append(rect(x - top_w * 0.5, y0 + h * 0.015, top_w, h * 0.03, h * 0.015, fill=MUTED[1], opacity=0.6))
    elems += face(x, y0 + h * 0.45, w * 0.9)
    if tilt:
        svg.add('<g transform="rotate(%s %s %s)">' % (num(tilt), num(x), num(y0 + h / 2)))
    for e in elems:
        svg.add(e)
    if tilt:
        svg.add("</g>")


# ---------------------------------------------------------------- logo

LETTERS = {
    # Skeletons on a 220-unit-high box; drawn as thick round strokes.
    "K": ("M0,0 L0,220 M150,4 L30,112 L150,216", 150,
          "M-14,30 L-14,110 M118,22 L96,42"),
    "I": ("M0,0 L0,220", 0, "M-14,30 L-14,120"),
    "V": ("M0,0 L90,216 L180,0", 180, "M-8,30 L20,100 M168,18 L160,38"),
    "O": (ring_d(100, 110, 100, 110), 200, "M22,70 A86,96 0 0 1 70,22"),
}


LOGO_FIT = (46, 12, 0.88)


def logo():
    svg = Svg(1100, 560)
    stroke = 88
    depth = 16
    word = [("K", CHERRY, -7, 6), ("I", LEMON, 4, -14), ("V", BLUE, -4, 10), ("O", LIME, 6, -8)]
    gap = 96
    x = 60
    top = 250
    placed = []
    for ch, colour, angle, dy in word:
        d, width, gloss = LETTERS[ch]
        placed.append((x, top + dy, ch, colour, angle, d, width, gloss))
        x += width + gap
    # Everything is drawn on a slightly larger board and scaled to fit with a margin.
    svg.add('<g transform="translate(%s %s) scale(%s)">' % (num(LOGO_FIT[0]), num(LOGO_FIT[1]), num(LOGO_FIT[2])))
    # Little twinkles round the word.
    for cx, cy, r in ((70, 170, 34), (395, 130, 24), (700, 150, 30), (1040, 60, 22)):
        svg.add(path(sparkle_d(cx, cy, r), fill=WHITE, stroke=INK, stroke_width=8, stroke_linejoin="round"))
    for lx, ly, ch, colour, angle, d, width, gloss in placed:
        light, base, dark = colour
        cx, cy = width / 2, 110
        fill = svg.linear([(0, light), (0.4, base), (1, base)], 0, -50, 0, 250)
        svg.add('<g transform="translate(%s %s) rotate(%s %s %s)">' % (num(lx), num(ly), num(angle), num(cx), num(cy)))
        rnd = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
        svg.add(path(d, stroke=INK, stroke_width=stroke + 2 * 14, transform="translate(0 %d)" % depth, **rnd))
        svg.add(path(d, stroke=INK, stroke_width=stroke + 2 * 14, **rnd))
        svg.add(path(d, stroke=dark, stroke_width=stroke, **rnd))
        svg.add(path(d, stroke=fill, stroke_width=stroke - 20, transform="translate(0 -10)", **rnd))
        svg.add(path(gloss, stroke=WHITE, stroke_width=20, opacity=0.7, **rnd))
        svg.add("</g>")
    # The mascot: a KIVO cup leaning on the O.
    slush_cup(svg, 960, 250, 190, 240, [BLUE, LEMON, CHERRY], tilt=8)
    svg.add("</g>")
    return svg


# ---------------------------------------------------------------- menu art

def cloud(cx, cy, s, opacity=1.0):
    parts = [(-0.55, 0.1, 0.38), (-0.15, -0.15, 0.5), (0.35, -0.05, 0.42), (0.72, 0.15, 0.3)]
    out = []
    base = rounded_rect_d(cx - s * 0.85, cy + s * 0.02, s * 1.85, s * 0.48, s * 0.24)
    shapes = [path(base)] + [circle(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in parts]
    # Soft blue underside, then the white body lifted.
    for sh in shapes:
        out.append(sh.replace("/>", ' fill="#BFE6FA" opacity="%s" transform="translate(0 %s)"/>' % (num(opacity), num(s * 0.08))))
    for sh in shapes:
        out.append(sh.replace("/>", ' fill="#FFFFFF" opacity="%s"/>' % num(opacity)))
    return out


def sailboat(svg, cx, water, s):
    """A little boat on the horizon, about 160 units wide at s = 1."""
    hull = pts([(cx - 80 * s, water - 30 * s), (cx + 80 * s, water - 30 * s), (cx + 55 * s, water + 8 * s), (cx - 55 * s, water + 8 * s)]) + " Z"
    sail = pts([(cx + 4 * s, water - 175 * s), (cx + 4 * s, water - 45 * s), (cx + 72 * s, water - 45 * s)]) + " Z"
    jib = pts([(cx - 8 * s, water - 150 * s), (cx - 8 * s, water - 45 * s), (cx - 60 * s, water - 45 * s)]) + " Z"
    for e in inked(pts([(cx - 2 * s, water - 190 * s), (cx - 2 * s, water - 30 * s)]), INK, outline=5):
        svg.add(e)
    for d, colour in ((sail, WHITE), (jib, LEMON[1]), (hull, CHERRY[1])):
        for e in inked(d, colour, round_=8, outline=8):
            svg.add(e)
    svg.add(path(pts([(cx - 2 * s, water - 190 * s), (cx + 28 * s, water - 180 * s), (cx - 2 * s, water - 170 * s)]) + " Z",
                 fill=BLUE[1], stroke=INK, stroke_width=5, stroke_linejoin="round"))


def background():
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, SKY_TOP), (0.72, SKY_BOTTOM), (1, SKY_BOTTOM)], 0, 0, 0, H)))
    # Sun with soft rays, upper right, peeking past the logo.
    sx, sy = 1350, 380
    svg.add(circle(sx, sy, 330, fill=svg.radial([(0, WHITE, 0.8), (0.5, WHITE, 0.3), (1, WHITE, 0)], sx, sy, 330)))
    rays = []
    for k in range(12):
        a0 = math.radians(k * 30 + 4)
        a1 = math.radians(k * 30 + 17)
        rays.append(pts([(sx + 150 * math.cos(a0), sy + 150 * math.sin(a0)), (sx + 270 * math.cos(a0), sy + 270 * math.sin(a0)),
                         (sx + 270 * math.cos(a1), sy + 270 * math.sin(a1)), (sx + 150 * math.cos(a1), sy + 150 * math.sin(a1))]) + " Z")
    svg.add(path(" ".join(rays), fill="#FFF2A8", opacity=0.9))
    svg.add(circle(sx, sy, 140, fill=svg.radial([(0, "#FFF3A0"), (0.7, LEMON[1]), (1, "#FFC22E")], sx - 40, sy - 50, 180)))
    svg.add(circle(sx - 50, sy - 55, 30, fill=WHITE, opacity=0.5))
    for e in face(sx, sy + 10, 200, cheeks="#FF9E7A"):
        svg.add(e)
    # Clouds, kept away from the middle where the play button sits.
    for e in cloud(230, 1010, 190) + cloud(1330, 1140, 150) + cloud(700, 330, 100, 0.8) + cloud(1210, 1455, 100, 0.85):
        svg.add(e)
    # Sea with a far shore line.
    horizon = 1540
    svg.add(rect(0, horizon, W, H - horizon, fill=svg.linear([(0, SEA[1]), (1, SEA[0])], 0, horizon, 0, horizon + 260)))
    svg.add(rect(0, horizon - 6, W, 12, 6, fill="#8EDCF7"))
    for k, (wx, wy, ww) in enumerate(((150, 1600, 150), (560, 1640, 190), (1000, 1595, 140), (1320, 1650, 160), (330, 1690, 120), (820, 1700, 130))):
        svg.add(path("M%s,%s q%s,-22 %s,0 q%s,-22 %s,0" % tuple(num(v) for v in (wx, wy, ww / 4, ww / 2, ww / 4, ww / 2)),
                     fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.7))
    sailboat(svg, 250, 1585, 1.0)
    # Beach: a wavy shoreline, foam, then sand to the bottom.
    top = 1730
    shore = ["M0,%s" % num(top)]
    for k in range(8):
        x0 = k * W / 8
        shore.append("Q%s,%s %s,%s" % (num(x0 + W / 16), num(top + (-34 if k % 2 else 30)), num(x0 + W / 8), num(top)))
    shore_d = " ".join(shore) + " L%s,%s L0,%s Z" % (num(W), num(H), num(H))
    svg.add(path(shore_d, fill=WHITE, opacity=0.85, transform="translate(0 -16)"))
    svg.add(path(shore_d, fill=svg.linear([(0, SAND[1]), (1, SAND[2])], 0, top, 0, H)))
    for dx, dy, r in ((120, 1890, 10), (300, 1990, 7), (700, 1960, 8), (1150, 2010, 9), (1400, 1900, 7), (880, 1860, 6), (520, 1880, 6)):
        svg.add(circle(dx, dy, r, fill=SAND[2]))
    # A starfish and a beach ball at the sides, clear of the bottom buttons.
    svg.add(path(star_d(110, 1960, 62, 30), fill=ORANGE[1], stroke=INK, stroke_width=10, stroke_linejoin="round",
                 transform="rotate(-12 110 1960)"))
    for k in range(5):
        a = math.radians(-90 - 12 + k * 72)
        svg.add(circle(110 + 26 * math.cos(a), 1960 + 26 * math.sin(a), 5, fill=ORANGE[0]))
    bx, by, br = 1420, 1930, 80
    svg.add(ellipse(bx, by + br - 4, br * 0.9, 16, fill=INK, opacity=0.15))
    svg.add(circle(bx, by, br + 10, fill=INK))
    svg.add(circle(bx, by, br, fill=WHITE))
    for colour, a0 in ((CHERRY[1], -90), (BLUE[1], 30), (LEMON[1], 150)):
        a1 = a0 + 60
        p0 = (bx + br * math.cos(math.radians(a0)), by + br * math.sin(math.radians(a0)))
        p1 = (bx + br * math.cos(math.radians(a1)), by + br * math.sin(math.radians(a1)))
        svg.add(path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (bx, by, p0[0], p0[1], br, br, p1[0], p1[1])),
                     fill=colour))
    svg.add(circle(bx, by, 16, fill=WHITE, stroke=INK, stroke_width=6))
    svg.add(ellipse(bx - 30, by - 42, 26, 12, fill=WHITE, opacity=0.6, transform="rotate(-30 %s %s)" % (num(bx - 30), num(by - 42))))
    # Shop awning along the top: the menu is the front of a slush stand.
    stripes = 8
    sw = W / stripes
    depth = 150
    scallop = sw / 2
    for k in range(stripes):
        colour = CHERRY if k % 2 == 0 else CREAM
        x0 = k * sw
        d = "M%s,0 L%s,0 L%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
            x0, x0 + sw, x0 + sw, depth, scallop, scallop * 0.8, x0, depth))
        svg.add(path(d, fill=INK, transform="translate(0 %d)" % OUTLINE))
        svg.add(path(d, fill=svg.linear([(0, colour[1]), (0.8, colour[1]), (1, colour[2])], 0, 0, 0, depth + scallop * 0.8),
                     stroke=INK, stroke_width=6))
    svg.add(rect(0, 0, W, 46, fill=CHERRY[2]))
    svg.add(rect(0, 40, W, 10, fill=INK, opacity=0.35))
    return svg


def play_button():
    return round_button_svg(460, LIME, icon_play, lip=14)


# ---------------------------------------------------------------- popups

def panel():
    W, H = 1200, 1400
    svg = Svg(W, H)
    lip = 14
    r = 90
    x, y, w, h = 0, 0, W, H - lip
    svg.add(rect(x, y + lip, w, h, r, fill=INK))
    svg.add(rect(x, y, w, h, r, fill=INK))
    ix, iy, iw, ih, ir = OUTLINE + 2, OUTLINE + 2, w - 2 * (OUTLINE + 2), h - 2 * (OUTLINE + 2), r - OUTLINE - 2
    svg.add(rect(ix, iy, iw, ih, ir, fill=CREAM[2]))
    svg.add(rect(ix, iy, iw, ih - 26, ir, fill=svg.linear([(0, CREAM[0]), (1, CREAM[1])], 0, iy, 0, iy + ih)))
    # A scalloped cherry header that follows the panel's top corners.
    band = 150
    scallops = 6
    sw = iw / scallops
    d = ["M%s,%s" % (num(ix), num(iy + ir)),
         "A%s,%s 0 0 1 %s,%s" % (num(ir), num(ir), num(ix + ir), num(iy)),
         "L%s,%s" % (num(ix + iw - ir), num(iy)),
         "A%s,%s 0 0 1 %s,%s" % (num(ir), num(ir), num(ix + iw), num(iy + ir)),
         "L%s,%s" % (num(ix + iw), num(iy + band))]
    for k in range(scallops):
        x1 = ix + iw - (k + 1) * sw
        d.append("A%s,%s 0 0 1 %s,%s" % (num(sw / 2), num(sw * 0.32), num(x1), num(iy + band)))
    d.append("Z")
    header = " ".join(d)
    svg.add(path(header, fill=CHERRY[2], transform="translate(0 10)"))
    svg.add(path(header, fill=svg.linear([(0, CHERRY[0]), (0.6, CHERRY[1]), (1, CHERRY[1])], 0, iy, 0, iy + band)))
    svg.add(rect(ix + ir, iy + 22, iw - 2 * ir, 26, 13, fill=WHITE, opacity=0.4))
    # Faint dots in the body, like sprinkles on paper.
    for k in range(36):
        px = ix + 90 + (k % 6) * (iw - 180) / 5 + (40 if (k // 6) % 2 else 0)
        py = iy + band + 190 + (k // 6) * 170
        if py < iy + ih - 120 and px < ix + iw - 60:
            svg.add(circle(px, py, 9, fill=CREAM[2], opacity=0.5))
    return svg


def dim():
    svg = Svg(8, 8)
    svg.add(rect(0, 0, 8, 8, fill="#000000"))
    return svg


def close_button():
    return round_button_svg(170, CHERRY, icon_cross, lip=8)


def ice_cube(cx, cy, s, tilt=0.0):
    """The studio's mascot: a smiling ice cube; s is its width."""
    elems = []
    r = s * 0.22
    x0, y0 = cx - s / 2, cy - s / 2
    elems.append(rect(x0, y0 + 14, s, s, r, fill=INK))
    elems += inked(rounded_rect_d(x0, y0, s, s, r), ICE[2])
    elems.append(rect(x0, y0, s, s - s * 0.1, r, fill=ICE[1]))
    # Top face of the cube, lighter, for a little depth.
    elems.append(rect(x0 + s * 0.08, y0 + s * 0.06, s * 0.84, s * 0.3, r * 0.7, fill=ICE[0], opacity=0.9))
    elems.append(rect(x0 + s * 0.12, y0 + s * 0.1, s * 0.3, s * 0.07, s * 0.035, fill=WHITE))
    elems.append(rect(x0 + s * 0.07, y0 + s * 0.42, s * 0.07, s * 0.36, s * 0.035, fill=WHITE, opacity=0.8))
    elems += face(cx, cy + s * 0.12, s * 0.8)
    if tilt:
        return ['<g transform="rotate(%s %s %s)">' % (num(tilt), num(cx), num(cy))] + elems + ["</g>"]
    return elems


def developer_icon():
    S = 420
    svg = Svg(S, S)
    candy_rounded_rect(svg, 4, 2, S - 8, S - 16, 96, GRAPE, lip=10, gloss=False)
    svg.add(circle(S / 2, S / 2 - 10, 150, fill=svg.radial([(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)], S / 2, S / 2 - 10, 150)))
    for e in ice_cube(S / 2, S / 2 - 4, 210, tilt=-8):
        svg.add(e)
    for cx, cy, r in ((78, 92, 26), (338, 112, 20), (340, 318, 24), (84, 316, 16)):
        svg.add(path(sparkle_d(cx, cy, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


def ice_pop(svg, cx, top, w, h, colour, tilt, stripe=None):
    """One ice pop on its stick, with a face."""
    light, base, dark = colour
    elems = []
    stick = rounded_rect_d(cx - w * 0.13, top + h * 0.8, w * 0.26, h * 0.42, w * 0.13)
    elems += inked(stick, "#F4C98A")
    elems.append(rect(cx - w * 0.13 + 8, top + h * 0.86, w * 0.07, h * 0.3, w * 0.035, fill="#FFE4B8"))
    body = rounded_rect_d(cx - w / 2, top, w, h, w / 2)
    elems += inked(body, dark)
    elems.append(rect(cx - w / 2, top, w, h - 20, w / 2, fill=svg.linear([(0, light), (0.5, base), (1, base)], 0, top, 0, top + h)))
    if stripe:
        elems.append(rect(cx - w / 2 + 2, top + h * 0.55, w - 4, h * 0.14, 4, fill=stripe[1]))
    elems.append(rect(cx - w * 0.32, top + h * 0.1, w * 0.12, h * 0.45, w * 0.06, fill=WHITE, opacity=0.55))
    elems += face(cx, top + h * 0.36, w * 0.95)
    svg.add('<g transform="rotate(%s %s %s)">' % (num(tilt), num(cx), num(top + h)))
    for e in elems:
        svg.add(e)
    svg.add("</g>")


def more_games_promo():
    S = 1000
    svg = Svg(S, S)
    lip = 14
    r = 120
    svg.add(rect(0, lip, S, S - lip, r, fill=INK))
    svg.add(rect(0, 0, S, S - lip, r, fill=INK))
    ix, iy, iw, ih = OUTLINE + 2, OUTLINE + 2, S - 2 * (OUTLINE + 2), S - lip - 2 * (OUTLINE + 2)
    bg_top, bg_bottom = "#FFB2D0", "#FFE08A"
    svg.add(rect(ix, iy, iw, ih, r - OUTLINE, fill=svg.linear([(0, bg_top), (1, bg_bottom)], 0, iy, 0, iy + ih)))
    # Sunburst behind the pops.
    cx, cy = S / 2, S * 0.5
    rays = []
    for k in range(16):
        a0 = math.radians(k * 22.5)
        a1 = math.radians(k * 22.5 + 11)
        # Rays stop short of the corners so they stay inside the rounded tile.
        R = 430
        rays.append(pts([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)), (cx + R * math.cos(a1), cy + R * math.sin(a1))]) + " Z")
    svg.add(path(" ".join(rays), fill=WHITE, opacity=0.28))
    svg.add(circle(cx, cy, 250, fill=svg.radial([(0, WHITE, 0.7), (1, WHITE, 0)], cx, cy, 250)))
    # Ground shadow.
    svg.add(ellipse(cx, 905, 360, 34, fill=INK, opacity=0.14))
    ice_pop(svg, 280, 250, 230, 470, BLUE, -14, stripe=LEMON)
    ice_pop(svg, 720, 250, 230, 470, LIME, 14, stripe=(WHITE, WHITE, WHITE))
    ice_pop(svg, 500, 170, 250, 520, CHERRY, 0)
    for x, y, rr in ((150, 160, 40), (860, 170, 34), (880, 640, 26), (120, 650, 30), (500, 90, 22)):
        svg.add(path(sparkle_d(x, y, rr), fill=WHITE, stroke=INK, stroke_width=8, stroke_linejoin="round"))
    # A small play badge: tapping the picture leads to the game.
    bx, by, br = S - 150, S - 160, 82
    candy_circle(svg, bx, by, br, LIME, lip=8)
    with_shadow(svg, icon_play(bx, by, br - OUTLINE), dy=5)
    return svg


def heart_d(cx, cy, s):
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, cy + s * 0.85, cx - s * 1.25, cy + s * 0.05, cx - s * 0.85, cy - s * 1.0, cx, cy - s * 0.45,
        cx + s * 0.85, cy - s * 1.0, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.85)))


def info_illustration():
    """For the information popup: two KIVO cups sharing a big heart."""
    W, H = 800, 520
    svg = Svg(W, H)
    svg.add(ellipse(W / 2, H - 40, 330, 34, fill=INK, opacity=0.12))
    slush_cup(svg, 165, 240, 180, 230, [GRAPE, BLUE, LIME], tilt=7, straw=LEMON)
    slush_cup(svg, 635, 240, 180, 230, [LEMON, ORANGE, CHERRY], tilt=-7, straw=BLUE)
    hx, hy, hs = 400, 250, 105
    svg.add(path(heart_d(hx, hy + 12, hs), fill=INK, stroke=INK, stroke_width=2 * OUTLINE, stroke_linejoin="round"))
    for e in inked(heart_d(hx, hy, hs), CHERRY[2]):
        svg.add(e)
    svg.add(path(heart_d(hx, hy - 8, hs * 0.9), fill=svg.linear([(0, CHERRY[0]), (0.6, CHERRY[1]), (1, CHERRY[1])], 0, hy - hs, 0, hy + hs)))
    svg.add(ellipse(hx - hs * 0.45, hy - hs * 0.42, hs * 0.22, hs * 0.12, fill=WHITE, opacity=0.65,
                    transform="rotate(-35 %s %s)" % (num(hx - hs * 0.45), num(hy - hs * 0.42))))
    for cx, cy, r in ((400, 70, 30), (300, 110, 18), (505, 105, 22), (760, 420, 18), (40, 420, 16)):
        svg.add(path(sparkle_d(cx, cy, r), fill=WHITE, stroke=INK, stroke_width=7, stroke_linejoin="round"))
    return svg


# ---------------------------------------------------------------- common

def missing():
    S = 256
    svg = Svg(S, S)
    svg.add(rect(8, 8, S - 16, S - 16, 48, fill=MUTED[0]))
    svg.add(rect(14, 14, S - 28, S - 28, 42, fill="none", stroke=MUTED[2], stroke_width=10, stroke_dasharray="26 18",
                 stroke_linecap="round"))
    q = "M92,98 C92,60 164,60 164,100 C164,126 128,128 128,156"
    svg.add(path(q, fill="none", stroke=MUTED[2], stroke_width=26, stroke_linecap="round", stroke_linejoin="round"))
    svg.add(circle(128, 194, 16, fill=MUTED[2]))
    return svg


def round_white():
    svg = Svg(128, 128)
    svg.add(circle(64, 64, 64, fill=WHITE))
    return svg


def rounded_rect_white():
    svg = Svg(256, 256)
    svg.add(rect(0, 0, 256, 256, 48, fill=WHITE))
    return svg


def write_pixel_png(path_):
    """A 1 x 1 opaque white PNG, written by hand so no image library is needed."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"\x00\xff\xff\xff\xff", 9)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")
    with open(path_, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------- table

ART = {
    "Textures/MainMenu/Background.svg": background,
    "Textures/MainMenu/Logo.svg": logo,
    "Textures/MainMenu/PlayButton.svg": play_button,
    "Textures/MainMenu/InfoButton.svg": lambda: round_button_svg(200, BLUE, icon_info),
    "Textures/MainMenu/MoreGamesButton.svg": lambda: round_button_svg(200, ORANGE, icon_grid),
    "Textures/MainMenu/PrivacyButton.svg": lambda: round_button_svg(200, GRAPE, icon_shield),
    "Textures/MainMenu/MusicOn.svg": lambda: round_button_svg(180, CHERRY, icon_note),
    "Textures/MainMenu/MusicOff.svg": lambda: round_button_svg(180, MUTED, lambda cx, cy, r: icon_note(cx, cy, r, True)),
    "Textures/MainMenu/SoundOn.svg": lambda: round_button_svg(180, CHERRY, icon_speaker),
    "Textures/MainMenu/SoundOff.svg": lambda: round_button_svg(180, MUTED, lambda cx, cy, r: icon_speaker(cx, cy, r, True)),
    "Textures/Popups/Panel.svg": panel,
    "Textures/Popups/Dim.svg": dim,
    "Textures/Popups/CloseButton.svg": close_button,
    "Textures/Popups/DeveloperIcon.svg": developer_icon,
    "Textures/Popups/MoreGamesPromo.svg": more_games_promo,
    "Textures/Popups/InfoIllustration.svg": info_illustration,
    "Textures/Common/Missing.svg": missing,
    "Textures/Common/Round.svg": round_white,
    "Textures/Common/RoundedRect.svg": rounded_rect_white,
    "Textures/UI/ButtonNext.svg": lambda: round_button_svg(220, LIME, lambda cx, cy, r: icon_arrow(cx, cy, r, 1)),
    "Textures/UI/ButtonPrevious.svg": lambda: round_button_svg(220, BLUE, lambda cx, cy, r: icon_arrow(cx, cy, r, -1)),
    "Textures/UI/ButtonRestart.svg": lambda: round_button_svg(220, ORANGE, icon_restart),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="assets folder to write into")
    args = parser.parse_args()
    for rel, make in ART.items():
        target = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as f:
            f.write(make().text())
        print(rel)
    pixel = os.path.join(args.out, "Textures/Common/Pixel.png")
    os.makedirs(os.path.dirname(pixel), exist_ok=True)
    write_pixel_png(pixel)
    print("Textures/Common/Pixel.png")


if __name__ == "__main__":
    main()
