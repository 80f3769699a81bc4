"""High scores: a party background, the trophy board, the trophy and the ten rows."""

import math

from .candy import candy_rounded_rect, inked
from .palette import BLUE, CHERRY, CREAM, GRAPE, INK, LEMON, LIME, MUTED, ORANGE, OUTLINE, SKY_BOTTOM, SKY_TOP, WHITE
from .svg import Svg, circle, ellipse, num, path, pts, rect, rounded_rect_d, sparkle_d, star_d

GOLD = LEMON
SILVER = ("#F4F6FA", "#C8D0DC", "#97A3B6")
BRONZE = ("#FFC9A1", "#E89A62", "#B96B3A")


def add_confetti(svg, x, y, c, i):
    """One piece of confetti; `i` picks its kind (dot, turned strip, star) and the strip's turn."""
    if i % 3 == 0:
        svg.add(circle(x, y, 14, fill=c))
    elif i % 3 == 1:
        svg.add(rect(x - 8, y - 20, 16, 40, 6, fill=c, transform="rotate(%d %s %s)" % (25 * (i % 5) - 50, num(x), num(y))))
    else:
        svg.add(path(star_d(x, y, 20, 9), fill=c, stroke=INK, stroke_width=5, stroke_linejoin="round"))


# The rays' turn, in degrees: no ray's edge meets a picture's edge in the corners, where a sliver
# of a ray would end square at the seam.
RAY_TURN = 1.0


def background():
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, GRAPE[0]), (0.5, SKY_BOTTOM), (1, SKY_TOP)], 0, 0, 0, H)))
    # Soft rays from behind the trophy.
    cx, cy = 768, 160
    rays = []
    for k in range(16):
        a0, a1 = math.radians(RAY_TURN + k * 22.5), math.radians(RAY_TURN + k * 22.5 + 10)
        # Long enough to leave the picture on every side, as they do in the side picture.
        rays.append(pts([(cx, cy), (cx + 6000 * math.cos(a0), cy + 6000 * math.sin(a0)),
                         (cx + 6000 * math.cos(a1), cy + 6000 * math.sin(a1))]) + " Z")
    svg.add(path(" ".join(rays), fill=WHITE, opacity=0.16))
    # Confetti along the sides, where the board does not reach.
    colours = [CHERRY[1], LEMON[1], LIME[1], BLUE[1], ORANGE[1], GRAPE[1]]
    k = 0
    for side in (0, 1):
        for i in range(14):
            x = (30 + (i * 53) % 70) if side == 0 else (W - 30 - (i * 41) % 70)
            y = 120 + i * 135 + (side * 60)
            c = colours[k % len(colours)]
            k += 1
            add_confetti(svg, x, y, c, i)
    for x, y, r in ((200, 160, 34), (1330, 120, 28), (1420, 520, 22), (110, 640, 24)):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=7, stroke_linejoin="round"))
    return svg


def strip_cut(points, x_from, x_to):
    """The part of a convex polygon between two upright lines (no clipping in the SVG reader)."""
    def cut(poly, keep, cross):
        out = []
        for k, p in enumerate(poly):
            q = poly[(k + 1) % len(poly)]
            if keep(p):
                out.append(p)
            if keep(p) != keep(q):
                out.append(cross(p, q))
        return out

    def at(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    poly = cut(points, lambda p: p[0] >= x_from, at(x_from))
    return cut(poly, lambda p: p[0] <= x_to, at(x_to)) if poly else []


def background_side():
    """The party running on beside the board in a wide window: the same sky, the trophy's rays
    going on (the left half as they leave the background's right edge, the right half as they
    come into its left edge) and confetti of its own."""
    W, H = 3600, 2048
    half = W / 2
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, GRAPE[0]), (0.5, SKY_BOTTOM), (1, SKY_TOP)], 0, 0, 0, H)))
    # The background's trophy stands 768 in from each of its edges: 768 left of this picture's
    # left edge for the left half, 768 right of its right edge for the right half.
    rays = []
    for cx, x_from, x_to in ((-768, 0, half), (W + 768, half, W)):
        cy = 160
        for k in range(16):
            a0, a1 = math.radians(RAY_TURN + k * 22.5), math.radians(RAY_TURN + k * 22.5 + 10)
            wedge = [(cx, cy), (cx + 6000 * math.cos(a0), cy + 6000 * math.sin(a0)),
                     (cx + 6000 * math.cos(a1), cy + 6000 * math.sin(a1))]
            piece = strip_cut(wedge, x_from, x_to)
            if len(piece) >= 3:
                rays.append(pts(piece) + " Z")
    svg.add(path(" ".join(rays), fill=WHITE, opacity=0.16))
    colours = [CHERRY[1], LEMON[1], LIME[1], BLUE[1], ORANGE[1], GRAPE[1]]
    for i in range(26):
        x = 80 + i * 135 + (i * 37) % 60
        y = 150 + (i * 397) % 1750
        c = colours[i % len(colours)]
        add_confetti(svg, x, y, c, i)
    for x, y, r in ((600, 300, 30), (2900, 700, 26)):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=7, stroke_linejoin="round"))
    return svg


def board():
    W, H = 1300, 1360
    svg = Svg(W, H)
    candy_rounded_rect(svg, 0, 0, W, H - 16, 90, CREAM, lip=16, band=28)
    svg.add(rect(60, 40, W - 120, 30, 15, fill=WHITE, opacity=0.5))
    return svg


def trophy():
    S = 360
    svg = Svg(S, S)
    cx = 180
    light, base, dark = GOLD
    # Handles behind the cup.
    for side in (-1, 1):
        d = "M%s,%s C%s,%s %s,%s %s,%s" % tuple(num(v) for v in (
            cx + side * 70, 90, cx + side * 150, 80, cx + side * 150, 190, cx + side * 60, 200))
        svg.add(path(d, fill="none", stroke=INK, stroke_width=34 + 2 * OUTLINE, stroke_linecap="round"))
        svg.add(path(d, fill="none", stroke=dark, stroke_width=34, stroke_linecap="round"))
    bowl = "M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx - 110, 60, cx + 110, 60, cx + 110, 170, cx + 60, 220, cx, 224, cx - 60, 220, cx - 110, 170, cx - 110, 60))
    for e in inked(bowl, svg.linear([(0, light), (0.5, base), (1, dark)], cx - 110, 0, cx + 110, 0), round_=8):
        svg.add(e)
    svg.add(path(pts([(cx - 70, 84), (cx - 62, 170)]), fill="none", stroke=WHITE, stroke_width=16, stroke_linecap="round",
                 opacity=0.6))
    stem = rounded_rect_d(cx - 26, 222, 52, 52, 12)
    base_d = rounded_rect_d(cx - 90, 270, 180, 56, 20)
    for d, colour in ((stem, dark), (base_d, CHERRY[1])):
        for e in inked(d, colour, round_=4):
            svg.add(e)
    svg.add(rect(cx - 60, 286, 120, 12, 6, fill=WHITE, opacity=0.5))
    svg.add(path(star_d(cx, 140, 46, 20), fill=WHITE, stroke=INK, stroke_width=8, stroke_linejoin="round"))
    for x, y, r in ((40, 60, 26), (322, 48, 20), (330, 250, 16)):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


def row(medal):
    def make():
        W, H = 1160, 100
        svg = Svg(W, H)
        svg.add(rect(6, 10, W - 12, H - 14, 40, fill=INK, opacity=0.18))
        svg.add(rect(6, 4, W - 12, H - 14, 40, fill=WHITE, stroke=INK, stroke_width=6))
        # The place badge on the left: a medal for the first three, a soft dot for the rest.
        cx, cy, r = 80, 45, 40
        light, base, dark = medal
        svg.add(circle(cx, cy + 4, r, fill=INK))
        svg.add(circle(cx, cy, r, fill=INK))
        svg.add(circle(cx, cy, r - 6, fill=dark))
        svg.add(circle(cx, cy - 3, r - 10, fill=svg.radial([(0, light), (1, base)], cx - 12, cy - 16, r)))
        return svg
    return make


ART = {
    "Textures/Scores/BackgroundSide.svg": background_side,
    "Textures/Scores/Background.svg": background,
    "Textures/Scores/Board.svg": board,
    "Textures/Scores/Trophy.svg": trophy,
    "Textures/Scores/RowGold.svg": row(GOLD),
    "Textures/Scores/RowSilver.svg": row(SILVER),
    "Textures/Scores/RowBronze.svg": row(BRONZE),
    "Textures/Scores/Row.svg": row(CREAM),
}
