"""Cleaning minigame: the stand's back wall, the window glass, the slush splashes (white, so that
they take the flavour's tint), the super sprayer with its tube, water and turbine frames, and the
instruction card."""

import math
import random

from .candy import candy_rounded_rect, inked, inked_line
from .palette import BLUE, CHERRY, CREAM, ICE, INK, LEMON, LIME, MUTED, ORANGE, SAND, SEA, SKY_BOTTOM, SKY_TOP, WHITE
from .svg import Svg, circle, ellipse, num, path, rect, rounded_rect_d, sparkle_d

# Splash tones: tinted by a flavour colour they become its body, shade and gloss.
SPLASH_BODY = "#E6E6E6"
SPLASH_SHADE = "#BDBDBD"
SKIN = ORANGE[0]


def smooth_closed(points):
    """A closed Catmull-Rom curve through the points, as cubic path data."""
    n = len(points)
    d = "M%s,%s " % (num(points[0][0]), num(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C%s,%s %s,%s %s,%s " % tuple(num(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + "Z"


def smooth_open(points):
    """A Catmull-Rom curve through the points, open at both ends."""
    ext = [points[0]] + points + [points[-1]]
    d = "M%s,%s " % (num(points[0][0]), num(points[0][1]))
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C%s,%s %s,%s %s,%s " % tuple(num(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d.strip()


def blob_points(cx, cy, r, lobes, depth, seed, squash=1.0, steps=None):
    rnd = random.Random(seed)
    steps = steps or lobes * 2
    phase = rnd.uniform(0, math.tau)
    out = []
    for i in range(steps):
        a = i / steps * math.tau
        k = r * (1 + (depth if i % 2 == 0 else -depth * 0.6) * rnd.uniform(0.7, 1.1))
        out.append((cx + k * math.cos(a + phase), cy + k * math.sin(a + phase) * squash))
    return out


def merged(shapes, outline=10):
    """Shapes that melt into one: every ink outline first, then every body, so no ink shows
    between them. shapes: (path data, fill) pairs."""
    out = [path(d, fill=INK, stroke=INK, stroke_width=2 * outline, stroke_linejoin="round") for d, _ in shapes]
    out += [path(d, fill=fill) for d, fill in shapes]
    return out


def drip_d(x, top, w, length):
    """A drip running down from a blob: a rounded column with a round drop at its end."""
    r = w / 2
    bottom = top + length
    return ("M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s Z" % tuple(num(v) for v in (
        x - r, top, x - r, bottom, r, r, x + r, bottom, x + r, top)))


def splash(w, h, seed, lobes, depth, drops, drips=(), squash=1.0):
    svg = Svg(w, h)
    rnd = random.Random(seed)
    cx, cy = w / 2, h * 0.42 if drips else h / 2
    r = min(w, h / squash) * 0.3
    body = smooth_closed(blob_points(cx, cy, r, lobes, depth, seed, squash))
    shapes = [(body, SPLASH_BODY)]
    for dx, length, dw in drips:
        shapes.append((drip_d(cx + dx * r, cy, dw, length), SPLASH_BODY))
    for _ in range(drops):
        a = rnd.uniform(0, math.tau)
        k = r * rnd.uniform(1.45, 1.75)
        x, y = cx + k * math.cos(a), cy + k * math.sin(a) * squash
        dr = rnd.uniform(0.09, 0.16) * r
        x = min(max(x, dr + 14), w - dr - 14)
        y = min(max(y, dr + 14), h - dr - 14)
        shapes.append(("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % tuple(num(v) for v in (
            x - dr, y, dr, dr, 2 * dr, dr, dr, -2 * dr)), SPLASH_BODY))
    for e in merged(shapes):
        svg.add(e)
    # A darker band low on the body gives it weight; gloss high on it makes it wet.
    svg.add(ellipse(cx + r * 0.08, cy + r * 0.42 * squash, r * 0.55, r * 0.2 * squash, fill=SPLASH_SHADE, opacity=0.9))
    svg.add(ellipse(cx - r * 0.35, cy - r * 0.4 * squash, r * 0.3, r * 0.16, fill=WHITE,
                    transform="rotate(-30 %s %s)" % (num(cx - r * 0.35), num(cy - r * 0.4 * squash))))
    svg.add(circle(cx + r * 0.05, cy - r * 0.62 * squash, r * 0.07, fill=WHITE))
    return svg


SPLASHES = [
    lambda: splash(340, 340, 11, 7, 0.22, 5),
    lambda: splash(300, 420, 23, 6, 0.16, 3, drips=((-0.45, 170, 40), (0.15, 230, 46), (0.6, 120, 34))),
    lambda: splash(380, 360, 37, 9, 0.34, 6),
    lambda: splash(400, 280, 41, 8, 0.18, 5, squash=0.62),
    lambda: splash(320, 400, 53, 5, 0.2, 4, drips=((-0.2, 200, 52), (0.5, 140, 38))),
]


# ---------------------------------------------------------------- the super sprayer

def gun(cx, cy, s=1.0):
    """The super sprayer's gun, drawn with its centre at (cx, cy): twin nozzles on top, a blue
    body with a round turbine window, an orange handle, a cherry trigger. Units as in the 400 x 640
    hose picture, scaled by s."""
    def X(v):
        return cx + (v - 200) * s

    def Y(v):
        return cy + (v - 320) * s

    def rr(x0, y0, x1, y1, r):
        return rounded_rect_d(X(x0), Y(y0), (x1 - x0) * s, (y1 - y0) * s, r * s)

    out = []
    o = 12 * s
    # Handle and trigger behind the body.
    out += inked(rr(148, 300, 252, 612, 44), ORANGE[1], outline=o)
    out.append(path(rr(160, 330, 192, 600, 16), fill=ORANGE[0], opacity=0.8))
    for k in range(3):
        out.append(rect(X(156), Y(420 + k * 56), 88 * s, 10 * s, 5 * s, fill=ORANGE[2], opacity=0.7))
    out += inked_line("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (X(262), Y(330), X(300), Y(370), X(268), Y(420))),
                      CHERRY[1], 26 * s, outline=o)
    # Tube connector at the bottom.
    out += inked(rr(164, 596, 236, 640 - 12 / s * s, 14), MUTED[1], outline=o)
    # Nozzles: the water leaves at their tips.
    for nx in (160, 240):
        out += inked(rr(nx - 30, 24, nx + 30, 130, 22), LEMON[1], outline=o)
        out.append(rect(X(nx - 30), Y(24), 60 * s, 22 * s, 11 * s, fill=LEMON[2]))
        out.append(rect(X(nx - 20), Y(54), 12 * s, 60 * s, 6 * s, fill=WHITE, opacity=0.6))
    # Body.
    out += inked(rr(56, 110, 344, 340, 70), BLUE[1], outline=o)
    out.append(path(rr(56, 290, 344, 340, 40), fill=BLUE[2]))
    out.append(path(rr(90, 128, 310, 156, 14), fill=WHITE, opacity=0.45))
    # Turbine window (the spiral frames turn inside it).
    out.append(circle(X(200), Y(260), 86 * s, fill=INK))
    out.append(circle(X(200), Y(260), 76 * s, fill=ICE[1]))
    # Two little bolts.
    for bx in (92, 308):
        out.append(circle(X(bx), Y(200), 12 * s, fill=BLUE[0]))
    return out


def hose():
    svg = Svg(400, 640)
    for e in gun(200, 320):
        svg.add(e)
    return svg


def hose_tube():
    w, h = 160, 3400  # as long as the tallest screen, from the hose held at its top
    svg = Svg(w, h)
    x = w / 2
    svg.add(rect(x - 46, -20, 92, h + 40, 46, fill=INK))
    svg.add(rect(x - 34, -20, 68, h + 40, 34, fill=LIME[1]))
    svg.add(rect(x + 8, -20, 22, h + 40, 11, fill=LIME[2]))
    svg.add(rect(x - 24, -20, 12, h + 40, 6, fill=WHITE, opacity=0.45))
    # Ribs every so often, so the tube reads as a hose.
    for y in range(60, h, 150):
        svg.add(rect(x - 34, y, 68, 14, 7, fill=LIME[2], opacity=0.7))
    return svg


def spray(frame):
    """One frame of water from a nozzle (bottom centre) to the burst at the spray point, which is
    60 below the top and 40 towards the other nozzle: both jets land in one burst. The frames
    differ in the wobble of the jet and where the drops fly."""
    w, h = 260, 460
    svg = Svg(w, h)
    rnd = random.Random(100 + frame)
    bx, top = w / 2, 60
    tx = bx + 40

    def at(t):  # the jet's middle line, t from 0 at the nozzle to 1 at the burst
        return bx + (tx - bx) * t, h - (h - top) * t

    wob = [rnd.uniform(-6, 6) for _ in range(4)]
    widths = [(0.0, 30, 0), (0.3, 36, wob[0]), (0.6, 42, wob[1]), (0.88, 50, wob[2])]
    left = [(at(t)[0] - hw + dw, at(t)[1]) for t, hw, dw in widths]
    right = [(at(t)[0] + hw - dw * 0.5, at(t)[1]) for t, hw, dw in reversed(widths)]
    left[0] = (left[0][0], h + 10)
    right[-1] = (right[-1][0], h + 10)
    jet = smooth_open(left + right) + " Z"
    burst = smooth_closed(blob_points(tx, top + 4, 64, 8, 0.3, 200 + frame))
    for d in (jet, burst):
        svg.add(path(d, fill=INK, stroke=INK, stroke_width=20, stroke_linejoin="round"))
    svg.add(path(jet, fill=ICE[1]))
    svg.add(path(burst, fill=ICE[0]))
    # Light running up the jet, and foam where it lands.
    x0, y0 = at(0)
    x1, y1 = at(0.85)
    svg.add(path("M%s,%s L%s,%s" % (num(x0 - 6), num(h + 10), num(x1 - 10 + wob[3] * 0.4), num(y1)), fill="none",
                 stroke=WHITE, stroke_width=22, stroke_linecap="round", opacity=0.85))
    x2, y2 = at(0.2)
    x3, y3 = at(0.6)
    svg.add(path("M%s,%s L%s,%s" % (num(x2 + 20), num(y2), num(x3 + 26), num(y3)), fill="none", stroke=BLUE[0],
                 stroke_width=10, stroke_linecap="round"))
    svg.add(ellipse(tx, top + 6, 44, 28, fill=WHITE))
    svg.add(circle(tx - 20, top - 4, 11, fill=ICE[1]))
    for k in range(4):
        t = rnd.uniform(0.2, 0.75)
        x, y = at(t)
        side = 1 if (k + frame) % 2 else -1
        svg.add(circle(x + side * rnd.uniform(62, 74), y, rnd.uniform(7, 10), fill=ICE[0], stroke=INK, stroke_width=6))
    for k in range(3):
        a = rnd.uniform(-math.pi * 0.9, -math.pi * 0.1)
        svg.add(circle(tx + 80 * math.cos(a), top + 10 + 48 * math.sin(a), rnd.uniform(7, 10), fill=WHITE, stroke=INK,
                       stroke_width=6))
    return svg


def swirl(c_x, c_y, s, turn):
    """The turbine's three arms round a hub, turned by `turn` degrees; s scales the 150 px wheel."""
    out = [circle(c_x, c_y, 70 * s, fill=ICE[0])]
    arms = []
    for k in range(3):
        a0 = math.radians(turn + k * 120)
        a1 = a0 + math.radians(95)
        r0, r1 = 10 * s, 58 * s
        arms.append("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
            c_x + r0 * math.cos(a0), c_y + r0 * math.sin(a0),
            c_x + r1 * 0.9 * math.cos(a0 + 0.5), c_y + r1 * 0.9 * math.sin(a0 + 0.5),
            c_x + r1 * math.cos(a1), c_y + r1 * math.sin(a1))))
    out += [path(d, fill="none", stroke=INK, stroke_width=30 * s, stroke_linecap="round") for d in arms]
    out += [path(d, fill="none", stroke=BLUE[1], stroke_width=16 * s, stroke_linecap="round") for d in arms]
    out += [circle(c_x, c_y, 16 * s, fill=INK), circle(c_x, c_y, 9 * s, fill=LEMON[1]),
            circle(c_x - 28 * s, c_y - 30 * s, 7 * s, fill=WHITE, opacity=0.8)]
    return out


def spiral(frame, frames=4):
    """The turbine in the gun's window; three arms, so a third of a turn over the frames repeats."""
    svg = Svg(150, 150)
    for e in swirl(75, 75, 1.0, frame * 120.0 / frames):
        svg.add(e)
    return svg


# ---------------------------------------------------------------- the instruction card

def hand_on_handle(cx, cy, s):
    """A child's hand wrapped round the handle, fingers in front, thumb over the top."""
    out = []
    fingers = []
    for k in range(4):
        fy = cy + (k - 1.5) * 30 * s
        fingers.append(rounded_rect_d(cx - 52 * s, fy - 15 * s, 92 * s, 30 * s, 15 * s))
    palm = rounded_rect_d(cx - 6 * s, cy - 66 * s, 62 * s, 132 * s, 30 * s)
    thumb = rounded_rect_d(cx - 46 * s, cy - 92 * s, 84 * s, 30 * s, 15 * s)
    shapes = [(palm, SKIN), (thumb, SKIN)] + [(d, SKIN) for d in fingers]
    out += merged(shapes, outline=10 * s)
    for k in range(1, 4):
        fy = cy + (k - 2) * 30 * s
        out.append(path("M%s,%s L%s,%s" % tuple(num(v) for v in (cx - 44 * s, fy, cx - 14 * s, fy)), fill="none",
                        stroke=ORANGE[2], stroke_width=5 * s, stroke_linecap="round"))
    # A sleeve, so it is plainly an arm coming in from below.
    out += inked(rounded_rect_d(cx + 4 * s, cy + 56 * s, 74 * s, 70 * s, 24 * s), CHERRY[1], outline=10 * s)
    out.append(rect(cx + 4 * s, cy + 56 * s, 74 * s, 22 * s, 10 * s, fill=CHERRY[0]))
    return out


def arrow_pair(cx, cy, span, s):
    """Two round arrows pointing apart: move it this way or that."""
    out = []
    for side in (-1, 1):
        x0, x1 = cx + side * span * 0.25, cx + side * span * 0.5
        head = "M%s,%s L%s,%s L%s,%s" % tuple(num(v) for v in (
            x1 - side * 26 * s, cy - 26 * s, x1, cy, x1 - side * 26 * s, cy + 26 * s))
        for d in ("M%s,%s L%s,%s" % (num(x0), num(cy), num(x1), num(cy)), head):
            out.append(path(d, fill="none", stroke=INK, stroke_width=20 * s + 16, stroke_linecap="round",
                            stroke_linejoin="round"))
        for d in ("M%s,%s L%s,%s" % (num(x0), num(cy), num(x1), num(cy)), head):
            out.append(path(d, fill="none", stroke=WHITE, stroke_width=20 * s, stroke_linecap="round",
                            stroke_linejoin="round"))
    return out


def instruction():
    w, h = 900, 760
    svg = Svg(w, h)
    candy_rounded_rect(svg, 10, 10, w - 20, h - 40, 90, CREAM)
    # A pink splash at the top, fading where the water hits it.
    sx, sy = w / 2, 170
    body = smooth_closed(blob_points(sx, sy, 78, 7, 0.24, 5))
    for e in merged([(body, CHERRY[1])], outline=10):
        svg.add(e)
    svg.add(ellipse(sx - 24, sy - 26, 22, 12, fill=WHITE, opacity=0.7))
    for k, (dx, dy) in enumerate(((-150, 120), (160, 100), (-120, 260))):
        svg.add(path(sparkle_d(sx + dx, sy + dy - 60, 26 - k * 3), fill=WHITE, stroke=INK, stroke_width=7,
                     stroke_linejoin="round"))
    # The water from the twin nozzles up to the splash.
    s = 0.62
    gx, gy = w / 2, 450
    top = gy + (24 - 320) * s
    for nx in (-25, 25):
        jet = "M%s,%s L%s,%s" % (num(gx + nx), num(top), num(gx + nx * 0.6), num(sy + 40))
        svg.add(path(jet, fill="none", stroke=INK, stroke_width=40, stroke_linecap="round"))
        svg.add(path(jet, fill="none", stroke=ICE[1], stroke_width=26, stroke_linecap="round"))
    svg.add(ellipse(sx, sy + 44, 44, 22, fill=INK))
    svg.add(ellipse(sx, sy + 44, 36, 15, fill=ICE[0]))
    for e in gun(gx, gy, s) + swirl(gx, gy + (260 - 320) * s, s, 20):
        svg.add(e)
    for e in hand_on_handle(gx + 4, gy + (470 - 320) * s, 1.0):
        svg.add(e)
    for e in arrow_pair(gx, gy + 20, 560, 1.0):
        svg.add(e)
    return svg


# ---------------------------------------------------------------- the back wall

def bottle(cx, base, colour, s=1.0):
    light, mid, dark = colour
    out = []
    out += inked(rounded_rect_d(cx - 42 * s, base - 170 * s, 84 * s, 170 * s, 30 * s), mid, outline=8)
    out += inked(rounded_rect_d(cx - 18 * s, base - 222 * s, 36 * s, 60 * s, 12 * s), mid, outline=8)
    out += inked(rounded_rect_d(cx - 24 * s, base - 240 * s, 48 * s, 26 * s, 10 * s), WHITE, outline=8)
    out.append(rect(cx - 42 * s, base - 40 * s, 84 * s, 40 * s, 20 * s, fill=dark))
    out.append(rect(cx - 30 * s, base - 150 * s, 14 * s, 90 * s, 7 * s, fill=light, opacity=0.9))
    out.append(circle(cx + 4 * s, base - 100 * s, 20 * s, fill=WHITE, opacity=0.85))
    return out


def bubble(cx, cy, r):
    return [circle(cx, cy, r, fill=WHITE, opacity=0.35), circle(cx, cy, r, fill="none", stroke=WHITE, stroke_width=6,
                                                                 opacity=0.8),
            ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.16, fill=WHITE, opacity=0.9,
                    transform="rotate(-35 %s %s)" % (num(cx - r * 0.35), num(cy - r * 0.4)))]


def wall():
    """Tiles with soft white joints and a few soap bubbles at the sides: calm, no outlines. It
    covers any screen shape (cropped at the sides on tall screens, where only tiles are lost)."""
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, ICE[0]), (1, "#CFEFFB")], 0, 0, 0, H)))
    for x in range(0, W + 1, 128):
        svg.add(rect(x - 3, 0, 6, H, fill=WHITE, opacity=0.7))
    for y in range(0, H + 1, 128):
        svg.add(rect(0, y - 3, W, 6, fill=WHITE, opacity=0.7))
    for cx, cy, r in ((330, 900, 46), (400, 1080, 30), (310, 1250, 22), (1220, 860, 40), (1150, 1010, 26),
                      (1230, 1180, 34), (600, 420, 24), (930, 330, 30)):
        for e in bubble(cx, cy, r):
            svg.add(e)
    return svg


def awning():
    """The stand's striped awning, seen from inside, along the top of the screen."""
    W, H = 1536, 180
    svg = Svg(W, H)
    stripe = 128
    for k in range(W // stripe + 1):
        colour = CHERRY[1] if k % 2 == 0 else CREAM[1]
        x = k * stripe
        svg.add(rect(x, 0, stripe, 110, fill=colour))
        svg.add(circle(x + stripe / 2, 110, stripe / 2, fill=colour))
        svg.add(ellipse(x + stripe / 2, 150, stripe * 0.4, 12, fill=CHERRY[2] if k % 2 == 0 else CREAM[2], opacity=0.6))
    svg.add(rect(0, 0, W, 26, fill=CHERRY[2]))
    return svg


def porthole():
    """A round window with the sea outside."""
    S = 380
    svg = Svg(S, S)
    wx = wy = S / 2
    wr = 150
    svg.add(circle(wx, wy, wr + 26, fill=CREAM[2]))
    svg.add(circle(wx, wy, wr + 14, fill=CREAM[1]))
    svg.add(circle(wx, wy, wr, fill=svg.linear([(0, SKY_TOP), (1, SKY_BOTTOM)], 0, wy - wr, 0, wy + wr)))
    svg.add(path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(num(v) for v in (wx - wr, wy + 30, wr, wr, wx + wr, wy + 30)),
                 fill=SEA[1]))
    svg.add(path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(num(v) for v in (wx - wr * 0.95, wy + 70, wr, wr, wx + wr * 0.95,
                                                                          wy + 70)), fill=SEA[2]))
    svg.add(circle(wx + 60, wy - 60, 38, fill=LEMON[1]))
    svg.add(ellipse(wx - 50, wy - 40, 60, 20, fill=WHITE, opacity=0.9))
    svg.add(path("M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(num(v) for v in (wx - wr * 0.7, wy - wr * 0.2, wr * 0.7, wr * 0.7,
                                                                        wx - wr * 0.1, wy - wr * 0.72)),
                 fill="none", stroke=WHITE, stroke_width=14, stroke_linecap="round", opacity=0.7))
    for a in range(0, 360, 45):
        x = wx + (wr + 20) * math.cos(math.radians(a))
        y = wy + (wr + 20) * math.sin(math.radians(a))
        svg.add(circle(x, y, 7, fill=CREAM[2]))
    return svg


def shelf():
    """A shelf of syrup bottles."""
    W, H = 480, 300
    svg = Svg(W, H)
    base = 250
    svg.add(rect(15, base, 450, 34, 17, fill=SAND[2]))
    svg.add(rect(15, base, 450, 14, 7, fill=SAND[1]))
    for k, colour in enumerate((CHERRY, LEMON, LIME, BLUE)):
        for e in bottle(75 + k * 110, base, colour, 0.78):
            svg.add(e)
    return svg


def counter():
    """The stand's counter, along the bottom of the screen."""
    W, H = 1536, 560
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, CREAM[1]), (1, SAND[1])], 0, 0, 0, H)))
    svg.add(rect(0, 0, W, 70, fill=CREAM[0]))
    svg.add(rect(0, 70, W, 16, fill=CREAM[2]))
    for x in range(96, W, 192):
        svg.add(rect(x, 140, 12, H - 140, 6, fill=SAND[2], opacity=0.35))
    return svg


def dirt_area():
    """The window pane the splashes run down: almost clear, with a few streaks of light."""
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=WHITE, opacity=0.08))
    for x0, width in ((-200, 120), (40, 40), (1000, 90), (1180, 30)):
        svg.add('<polygon points="%s,0 %s,0 %s,%s %s,%s" fill="%s" opacity="0.16"/>' % (
            num(x0 + 700), num(x0 + 700 + width), num(x0 + width), num(H), num(x0), num(H), WHITE))
    return svg


ART = {
    "Textures/Cleaning/Wall.svg": wall,
    "Textures/Cleaning/Awning.svg": awning,
    "Textures/Cleaning/Porthole.svg": porthole,
    "Textures/Cleaning/Shelf.svg": shelf,
    "Textures/Cleaning/Counter.svg": counter,
    "Textures/Cleaning/DirtArea.svg": dirt_area,
    "Textures/Cleaning/SuperSprayerHose.svg": hose,
    "Textures/Cleaning/HoseTube.svg": hose_tube,
    "Textures/Cleaning/Instruction.svg": instruction,
}
ART.update({"Textures/Cleaning/Splash%d.svg" % i: make for i, make in enumerate(SPLASHES)})
ART.update({"Textures/Cleaning/Spray%d.svg" % i: (lambda i=i: spray(i)) for i in range(4)})
ART.update({"Textures/Cleaning/Spiral%d.svg" % i: (lambda i=i: spiral(i)) for i in range(4)})
