"""The flavour fill station: the slush machine, its stream, the slush layers of the drink, the
stock flavours with their thumbnails, the custom flavour control and its snow pictures, the
instruction card and the station's background.

Everything that the game tints with a flavour colour (layers, the machine's window, the stream,
the snow pictures) is drawn in white and light greys: a tint multiplies, so white shows the
flavour's own colour and the greys its shades.
"""

import math
import random

from .candy import candy_circle, candy_rounded_rect, inked, inked_line, with_shadow
from .characters import face
from .palette import (BLUE, CHERRY, CREAM, GRAPE, ICE, INK, LEMON, LIME, MUTED, ORANGE, OUTLINE, SKY_BOTTOM,
                      SKY_TOP, WHITE)
from .svg import Svg, circle, ellipse, num, path, polygon, pts, rect, rounded_rect_d, sparkle_d

# Greys of the tintable pictures, lightest first.
SNOW = ("#FFFFFF", "#EEEEEE", "#DADADA", "#C4C4C4", "#A8A8A8")


# --- Slush layers ---------------------------------------------------------------------------

LAYER_W, LAYER_H = 470, 150


def crest_points(rng, w, top, depth, bumps):
    """Tops of the scoops along a layer's upper edge, left to right."""
    xs = [w * k / bumps for k in range(bumps + 1)]
    return [(x, top + rng.uniform(0, depth)) for x in xs]


def crest_d(points, bottom, lift):
    """A row of round scoops through the given valley points, closed down to the bottom."""
    d = "M0,%s L%s,%s" % (num(bottom), num(points[0][0]), num(points[0][1]))
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        peak = min(y0, y1) - lift
        d += " C%s,%s %s,%s %s,%s" % (num(x0 + (x1 - x0) * 0.1), num(peak), num(x1 - (x1 - x0) * 0.1), num(peak),
                                      num(x1), num(y1))
    return d + " L%s,%s Z" % (num(points[-1][0]), num(bottom))


def snow_layer(seed):
    """One slush layer. Only its top 40 to 60 units show in the cup: the layer below covers the rest,
    so the crest carries the look: a few wide, soft mounds (shifted differently in each picture so
    that neighbouring layers never line up), a faint shade under them, ice sparkles."""
    rng = random.Random(seed * 7 + 3)
    svg = Svg(LAYER_W, LAYER_H)
    bumps = 3 + seed % 2
    step = LAYER_W / bumps
    shift = rng.uniform(0, step)
    points = [(-shift + k * step + rng.uniform(-12, 12), 30 + rng.uniform(0, 8)) for k in range(bumps + 2)]
    body = crest_d(points, LAYER_H, 12)
    fill = svg.linear([(0, SNOW[0]), (0.3, SNOW[1]), (0.6, SNOW[2]), (1, SNOW[3])], 0, 0, 0, LAYER_H)
    # A soft rim under the crest keeps one layer apart from the next without drawing scales.
    svg.add(path(body, fill=SNOW[3], transform="translate(0 -3)"))
    svg.add(path(body, fill=fill))
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        cx = (x0 + x1) / 2 + rng.uniform(-14, 14)
        svg.add(ellipse(cx, min(y0, y1) - 4, (x1 - x0) * 0.16, 4, fill=WHITE, opacity=0.55))
    # Ice crystals in the visible band.
    for _ in range(14):
        svg.add(circle(rng.uniform(10, LAYER_W - 10), rng.uniform(34, 68), rng.uniform(2.5, 4.5), fill=WHITE,
                       opacity=rng.uniform(0.5, 0.9)))
    for _ in range(6):
        svg.add(circle(rng.uniform(10, LAYER_W - 10), rng.uniform(40, 76), rng.uniform(2, 3.5), fill=SNOW[3], opacity=0.6))
    return svg


# --- The machine ----------------------------------------------------------------------------

BODY_W, BODY_H = 820, 760
WINDOW_W, WINDOW_H = 520, 400
STREAM_W, STREAM_H = 110, 375
HANDLE_W, HANDLE_H = 360, 120


def machine_body():
    """The slush machine: a Blue candy cabinet with a round window cut-out (the window is a picture
    of its own, tinted), a Cherry top with a scalloped rim, feet, and the nozzle block under it."""
    svg = Svg(BODY_W, BODY_H)
    x, y, w, h = 30, 90, BODY_W - 60, BODY_H - 200
    # Top cap with its bumps, like a scoop on the machine.
    cap = rounded_rect_d(x + 40, 20, w - 80, 120, 60)
    for e in inked(cap, CHERRY[2]):
        svg.add(e)
    svg.add(rect(x + 52, 32, w - 104, 84, 48, fill=svg.linear([(0, CHERRY[0]), (1, CHERRY[1])], 0, 32, 0, 116)))
    svg.add(rect(x + 110, 44, w - 220, 18, 9, fill=WHITE, opacity=0.5))
    candy_rounded_rect(svg, x, y, w, h, 80, BLUE, lip=12)
    # The window's frame: the window picture sits on it.
    fx, fy = BODY_W / 2 - WINDOW_W / 2 - 24, y + 50
    svg.add(rect(fx, fy, WINDOW_W + 48, WINDOW_H + 48, 70, fill=INK))
    svg.add(rect(fx + 12, fy + 12, WINDOW_W + 24, WINDOW_H + 24, 60, fill=BLUE[2]))
    # Lights under the window.
    ly = fy + WINDOW_H + 48 + 45
    for k, colour in enumerate((LIME, LEMON, CHERRY)):
        cx = BODY_W / 2 - 120 + k * 120
        svg.add(circle(cx, ly, 28, fill=INK))
        svg.add(circle(cx, ly, 18, fill=colour[1]))
        svg.add(circle(cx - 6, ly - 6, 6, fill=WHITE, opacity=0.8))
    # The nozzle block and spout under the cabinet.
    nx = BODY_W / 2
    block = rounded_rect_d(nx - 110, y + h - 10, 220, 80, 30)
    for e in inked(block, MUTED[1]):
        svg.add(e)
    svg.add(rect(nx - 98, y + h + 2, 196, 26, 13, fill=MUTED[0]))
    spout = pts([(nx - 50, y + h + 60), (nx + 50, y + h + 60), (nx + 36, BODY_H - 22), (nx - 36, BODY_H - 22)]) + " Z"
    for e in inked(spout, MUTED[2], round_=14):
        svg.add(e)
    svg.add(rect(nx - 30, y + h + 66, 18, BODY_H - 22 - (y + h + 66) - 8, 9, fill=WHITE, opacity=0.35))
    # The hub the handle turns on: a big bolt on the right side.
    hx, hy = x + w - 10, y + h * 0.72
    svg.add(circle(hx, hy + 8, 52, fill=INK))
    svg.add(circle(hx, hy, 52, fill=INK))
    svg.add(circle(hx, hy, 40, fill=MUTED[2]))
    svg.add(circle(hx, hy - 3, 34, fill=MUTED[1]))
    svg.add(circle(hx - 10, hy - 14, 9, fill=WHITE, opacity=0.7))
    return svg


# Where the handle's hub is in the body picture, from the body's centre, y up (scene units).
HUB_OFFSET = (BODY_W / 2 - 40, -(90 + (BODY_H - 200) * 0.72 - BODY_H / 2))


def machine_window():
    """The flavour window: a tank of slush seen through glass, drawn in whites for the tint."""
    svg = Svg(WINDOW_W, WINDOW_H)
    r = 56
    svg.add(rect(0, 0, WINDOW_W, WINDOW_H, r, fill=SNOW[2]))
    rng = random.Random(7)
    points = crest_points(rng, WINDOW_W, 120, 14, 4)
    body = crest_d(points, WINDOW_H - r, 18)
    svg.add(path(body, fill=SNOW[3], transform="translate(0 -5)"))
    svg.add(path(body, fill=svg.linear([(0, SNOW[0]), (0.5, SNOW[1]), (1, SNOW[2])], 0, 90, 0, WINDOW_H)))
    svg.add(rect(0, WINDOW_H - 2 * r, WINDOW_W, 2 * r, r, fill=SNOW[2]))
    # A second band of slush lower down, so the tank reads as churning.
    low = crest_d(crest_points(rng, WINDOW_W, 250, 12, 3), WINDOW_H - r, 14)
    svg.add(path(low, fill=SNOW[3], transform="translate(0 -4)"))
    svg.add(path(low, fill=svg.linear([(0, SNOW[1]), (1, SNOW[2])], 0, 230, 0, WINDOW_H)))
    svg.add(rect(0, WINDOW_H - 2 * r, WINDOW_W, 2 * r, r, fill=SNOW[2]))
    for _ in range(22):
        svg.add(circle(rng.uniform(30, WINDOW_W - 30), rng.uniform(150, WINDOW_H - 40), rng.uniform(4, 8), fill=WHITE,
                       opacity=rng.uniform(0.6, 1)))
    # The turning paddle inside and the glass's shine.
    svg.add(rect(WINDOW_W / 2 - 10, 40, 20, WINDOW_H - 80, 10, fill=SNOW[3], opacity=0.7))
    svg.add(polygon([(60, 30), (120, 30), (50, WINDOW_H - 40), (20, WINDOW_H - 60)], fill=WHITE, opacity=0.45))
    svg.add(polygon([(140, 30), (165, 30), (85, WINDOW_H - 30), (65, WINDOW_H - 30)], fill=WHITE, opacity=0.3))
    return svg


def machine_handle():
    """The handle, pointing right from its hub at the left end: a chrome bar and a Cherry knob.
    The picture's left circle centre is the pivot (at 60, 60 from the top left)."""
    svg = Svg(HANDLE_W, HANDLE_H)
    cy = HANDLE_H / 2
    bar = pts([(60, cy), (HANDLE_W - 90, cy)])
    for e in inked_line(bar, MUTED[1], 34):
        svg.add(e)
    svg.add(path(pts([(70, cy - 8), (HANDLE_W - 100, cy - 8)]), fill="none", stroke=WHITE, stroke_width=8,
                 stroke_linecap="round", opacity=0.7))
    svg.add(circle(60, cy, 40, fill=INK))
    svg.add(circle(60, cy, 28, fill=MUTED[2]))
    svg.add(circle(60, cy - 3, 22, fill=MUTED[1]))
    svg.add(circle(54, cy - 9, 6, fill=WHITE, opacity=0.8))
    candy_circle(svg, HANDLE_W - 62, cy - 4, 50, CHERRY, lip=6)
    return svg


def stream(seed):
    """One period of the pouring stream, seamless top to bottom: its wobbles and blobs repeat
    exactly every STREAM_H units, so two pictures stacked scroll without a seam."""
    rng = random.Random(seed)
    svg = Svg(STREAM_W, STREAM_H)
    cx = STREAM_W / 2
    steps = 30

    def edge(side, phase):
        out = []
        for k in range(steps + 1):
            t = k / steps
            y = t * STREAM_H
            wobble = 7 * math.sin(2 * math.pi * (2 * t + phase)) + 4 * math.sin(2 * math.pi * (5 * t + phase * 2))
            out.append((cx + side * (38 + wobble), y))
        return out

    left, right = edge(-1, 0.1), edge(1, 0.6)
    d = pts(left + right[::-1]) + " Z"
    svg.add(path(d, fill=SNOW[2]))
    inner = [(x + 8, y) for x, y in left] + [(x - 14, y) for x, y in right[::-1]]
    svg.add(path(pts(inner) + " Z", fill=SNOW[1]))
    svg.add(path(pts([(x + 16, y) for x, y in left]), fill="none", stroke=WHITE, stroke_width=10, opacity=0.85))
    # Lumps and crystals; each one near an end is drawn again one period away so it wraps.
    for _ in range(9):
        x, y, r = rng.uniform(cx - 22, cx + 18), rng.uniform(0, STREAM_H), rng.uniform(6, 12)
        for dy in (-STREAM_H, 0, STREAM_H):
            svg.add(circle(x, y + dy, r, fill=WHITE, opacity=0.9))
            svg.add(circle(x + r * 0.4, y + dy + r * 0.5, r * 0.5, fill=SNOW[2], opacity=0.8))
    return svg


# --- Flavours -------------------------------------------------------------------------------

# name, colour in the definition file (reads on the slush), and a drawing.
FLAVORS = [
    ("Cherry", "e8234a"),
    ("Strawberry", "ff5c8a"),
    ("Orange", "ff9a3c"),
    ("Lemon", "ffd23f"),
    ("Lime", "7ed957"),
    ("Apple", "b5e550"),
    ("BlueRaspberry", "3fb8ff"),
    ("Blueberry", "4f63d9"),
    ("Grape", "a173f2"),
    ("Watermelon", "ff7a7a"),
    ("Banana", "ffe680"),
    ("Bubblegum", "ff9ee0"),
    ("Cola", "9c5a3c"),
    ("Coconut", "f4efe6"),
]


def leaf(cx, cy, s, turn):
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, cy, cx + s * 0.5, cy - s * 0.55, cx + s, cy, cx + s * 0.5, cy + s * 0.35, cx, cy))
    g = ['<g transform="rotate(%s %s %s)">' % (num(turn), num(cx), num(cy))]
    g += inked(d, LIME[1], outline=8)
    g.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (cx + s * 0.1, cy, cx + s * 0.5, cy - s * 0.12,
                                                                   cx + s * 0.85, cy)),
                  fill="none", stroke=LIME[2], stroke_width=5, stroke_linecap="round"))
    g.append("</g>")
    return g


def gloss(cx, cy, rx, ry, turn=-30):
    return [ellipse(cx, cy, rx, ry, fill=WHITE, opacity=0.6, transform="rotate(%s %s %s)" % (num(turn), num(cx), num(cy)))]


def ball(cx, cy, r, tones, outline=OUTLINE):
    light, base, dark = tones
    out = [circle(cx, cy, r + outline, fill=INK), circle(cx, cy, r, fill=dark), circle(cx - r * 0.06, cy - r * 0.08, r * 0.9, fill=base)]
    out += gloss(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.16)
    return out


def hexc(h):
    return "#" + h


def tones_of(h):
    """Light, base and dark tones of a hex colour, as the palette makes them."""
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))

    def mix(t, to):
        return "#%02X%02X%02X" % tuple(int(round(c + (to - c) * t)) for c in (r, g, b))
    return mix(0.45, 255), "#" + h.upper(), mix(0.22, 0)


def draw_cherry(cx, cy, s):
    out = inked_line("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (cx - s * 0.22, cy + s * 0.05, cx - s * 0.05, cy - s * 0.3,
                                                                   cx + s * 0.08, cy - s * 0.42)),
                     LIME[2], s * 0.05, outline=7)
    out += inked_line("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (cx + s * 0.22, cy + s * 0.1, cx + s * 0.15, cy - s * 0.2,
                                                                   cx + s * 0.08, cy - s * 0.42)),
                      LIME[2], s * 0.05, outline=7)
    out += leaf(cx + s * 0.08, cy - s * 0.42, s * 0.3, -20)
    tones = tones_of("e8234a")
    out += ball(cx - s * 0.22, cy + s * 0.18, s * 0.2, tones)
    out += ball(cx + s * 0.22, cy + s * 0.22, s * 0.2, tones)
    return out


def draw_strawberry(cx, cy, s):
    light, base, dark = tones_of("ff4d6d")
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, cy + s * 0.42, cx - s * 0.5, cy + s * 0.05, cx - s * 0.42, cy - s * 0.32, cx, cy - s * 0.25,
        cx + s * 0.42, cy - s * 0.32, cx + s * 0.5, cy + s * 0.05, cx, cy + s * 0.42))
    out = inked(d, base)
    out += gloss(cx - s * 0.18, cy - s * 0.1, s * 0.1, s * 0.05)
    for k in range(9):
        px = cx + (k % 3 - 1) * s * 0.17 + (s * 0.08 if (k // 3) % 2 else 0)
        py = cy - s * 0.08 + (k // 3) * s * 0.14
        out.append(ellipse(px, py, s * 0.025, s * 0.04, fill=LEMON[0]))
    for turn in (-150, -95, -40, 15):
        out += leaf(cx, cy - s * 0.27, s * 0.22, turn)
    return out


def draw_citrus(cx, cy, s, h):
    light, base, dark = tones_of(h)
    r = s * 0.4
    out = [circle(cx, cy, r + OUTLINE, fill=INK), circle(cx, cy, r, fill=base), circle(cx, cy, r * 0.84, fill=WHITE),
           circle(cx, cy, r * 0.76, fill=light)]
    for k in range(8):
        a0, a1 = math.radians(k * 45 + 4), math.radians(k * 45 + 41)
        rr = r * 0.68
        out.append(path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
            cx, cy, cx + rr * math.cos(a0), cy + rr * math.sin(a0), rr, rr, cx + rr * math.cos(a1), cy + rr * math.sin(a1))),
            fill=base, stroke=base, stroke_width=6, stroke_linejoin="round"))
    out.append(circle(cx, cy, r * 0.1, fill=WHITE))
    out += gloss(cx - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.1)
    return out


def draw_lemon(cx, cy, s):
    light, base, dark = tones_of("ffd23f")
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        cx - s * 0.46, cy, cx, cy - s * 0.62, cx + s * 0.46, cy, cx, cy + s * 0.62, cx - s * 0.46, cy))
    out = inked(d, base, round_=20)
    out.append(ellipse(cx, cy + s * 0.05, s * 0.3, s * 0.16, fill=dark, opacity=0.35))
    out += gloss(cx - s * 0.12, cy - s * 0.12, s * 0.14, s * 0.06)
    out += leaf(cx + s * 0.1, cy - s * 0.28, s * 0.24, -50)
    return out


def draw_apple(cx, cy, s):
    light, base, dark = tones_of("8fd14f")
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, cy - s * 0.22,
        cx - s * 0.2, cy - s * 0.38, cx - s * 0.48, cy - s * 0.28, cx - s * 0.44, cy + s * 0.05,
        cx - s * 0.4, cy + s * 0.34, cx - s * 0.14, cy + s * 0.46, cx, cy + s * 0.36,
        cx + s * 0.14, cy + s * 0.46, cx + s * 0.4, cy + s * 0.34, cx + s * 0.44, cy + s * 0.05,
        cx + s * 0.48, cy - s * 0.28, cx + s * 0.2, cy - s * 0.38, cx, cy - s * 0.22))
    out = inked_line(pts([(cx, cy - s * 0.2), (cx + s * 0.04, cy - s * 0.4)]), "#8A5A3C", s * 0.05, outline=7)
    out += inked(d, base)
    out += gloss(cx - s * 0.24, cy - s * 0.1, s * 0.1, s * 0.05, -60)
    out += leaf(cx + s * 0.05, cy - s * 0.34, s * 0.22, -30)
    return out


def draw_berries(cx, cy, s, h, count=3):
    tones = tones_of(h)
    out = []
    spots = [(-0.2, 0.12), (0.2, 0.14), (0, -0.16)][:count]
    for dx, dy in spots:
        bx, by, r = cx + dx * s, cy + dy * s, s * 0.2
        out += ball(bx, by, r, tones)
        out.append(path(sparkle_d(bx, by - r * 0.05, r * 0.22), fill=INK, opacity=0.5))
    return out


def draw_raspberry(cx, cy, s, h):
    light, base, dark = tones_of(h)
    out = []
    rows = [(-0.3, 3), (-0.1, 4), (0.1, 4), (0.3, 3), (0.45, 2)]
    for ry, n in rows:
        for k in range(n):
            px = cx + (k - (n - 1) / 2) * s * 0.17
            py = cy + ry * s
            out.append(circle(px, py, s * 0.1 + OUTLINE - 2, fill=INK))
    for ry, n in rows:
        for k in range(n):
            px = cx + (k - (n - 1) / 2) * s * 0.17
            py = cy + ry * s
            out.append(circle(px, py, s * 0.1, fill=base))
            out.append(circle(px - s * 0.03, py - s * 0.03, s * 0.03, fill=WHITE, opacity=0.7))
    for turn in (-160, -100, -20):
        out += leaf(cx, cy - s * 0.36, s * 0.2, turn)
    return out


def draw_grape(cx, cy, s):
    tones = tones_of("a173f2")
    out = inked_line(pts([(cx, cy - s * 0.3), (cx + s * 0.05, cy - s * 0.46)]), "#8A5A3C", s * 0.05, outline=7)
    out += leaf(cx + s * 0.04, cy - s * 0.36, s * 0.26, -25)
    for ry, n in ((-0.22, 3), (0.0, 3), (0.2, 2), (0.38, 1)):
        for k in range(n):
            out += ball(cx + (k - (n - 1) / 2) * s * 0.24, cy + ry * s, s * 0.12, tones, outline=9)
    return out


def draw_watermelon(cx, cy, s):
    r = s * 0.48
    top = cy - s * 0.12
    d = "M%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(num(v) for v in (cx - r, top, r, r, cx + r, top))
    out = inked(d, LIME[2], round_=10)
    r2 = r * 0.88
    out.append(path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(num(v) for v in (cx - r2, top, r2, r2, cx + r2, top)), fill=WHITE))
    r3 = r * 0.8
    out.append(path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(num(v) for v in (cx - r3, top, r3, r3, cx + r3, top)), fill="#FF5C6C"))
    for k in range(5):
        a = math.radians(30 + k * 30)
        out.append(ellipse(cx - math.cos(a) * r3 * 0.55, top + math.sin(a) * r3 * 0.5, s * 0.025, s * 0.045, fill=INK))
    return out


def draw_banana(cx, cy, s):
    light, base, dark = tones_of("ffd84a")
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        cx - s * 0.42, cy - s * 0.2, cx - s * 0.3, cy + s * 0.45, cx + s * 0.42, cy + s * 0.05,
        cx - s * 0.1, cy + s * 0.2, cx - s * 0.42, cy - s * 0.2))
    out = inked(d, base, round_=18)
    out.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (cx - s * 0.34, cy - s * 0.06, cx - s * 0.2, cy + s * 0.26,
                                                                   cx + s * 0.2, cy + s * 0.16)),
                    fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round", opacity=0.7))
    out.append(circle(cx - s * 0.43, cy - s * 0.22, s * 0.04, fill="#8A5A3C"))
    return out


def draw_bubblegum(cx, cy, s):
    tones = tones_of("ff7ad1")
    out = ball(cx, cy - s * 0.04, s * 0.36, tones)
    out.append(circle(cx + s * 0.12, cy + s * 0.08, s * 0.06, fill=WHITE, opacity=0.5))
    out += [circle(cx + s * 0.3, cy - s * 0.34, s * 0.07 + 7, fill=INK), circle(cx + s * 0.3, cy - s * 0.34, s * 0.07, fill=tones[0])]
    out += face(cx, cy + s * 0.02, s * 0.45)
    return out


def draw_cola(cx, cy, s):
    out = []
    glass = pts([(cx - s * 0.3, cy - s * 0.32), (cx + s * 0.3, cy - s * 0.32), (cx + s * 0.22, cy + s * 0.44),
                 (cx - s * 0.22, cy + s * 0.44)]) + " Z"
    out += inked(glass, "#9C5A3C", round_=16)
    out.append(rect(cx - s * 0.28, cy - s * 0.34, s * 0.56, s * 0.12, s * 0.06, fill=WHITE))
    for bx, by, br in ((-0.1, 0.05, 0.04), (0.08, 0.18, 0.03), (0.0, 0.3, 0.035), (0.12, -0.05, 0.025)):
        out.append(circle(cx + bx * s, cy + by * s, br * s, fill=WHITE, opacity=0.7))
    out += inked_line(pts([(cx + s * 0.08, cy - s * 0.3), (cx + s * 0.2, cy - s * 0.5)]), CHERRY[1], s * 0.05, outline=7)
    return out


def draw_coconut(cx, cy, s):
    r = s * 0.42
    out = [circle(cx, cy, r + OUTLINE, fill=INK), circle(cx, cy, r, fill="#8A5A3C")]
    out.append(path("M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (cx - r, cy, r, r, cx + r, cy)), fill="#A8734E"))
    out.append(ellipse(cx, cy, r * 0.86, r * 0.3, fill=WHITE))
    out.append(ellipse(cx, cy, r * 0.86, r * 0.3, fill="none", stroke=INK, stroke_width=6))
    out += gloss(cx - r * 0.4, cy - r * 0.55, r * 0.2, r * 0.08)
    return out


DRAW = {
    "Cherry": draw_cherry,
    "Strawberry": draw_strawberry,
    "Orange": lambda cx, cy, s: draw_citrus(cx, cy, s, "ff9a3c"),
    "Lemon": draw_lemon,
    "Lime": lambda cx, cy, s: draw_citrus(cx, cy, s, "7ed957"),
    "Apple": draw_apple,
    "BlueRaspberry": lambda cx, cy, s: draw_raspberry(cx, cy, s, "3fb8ff"),
    "Blueberry": lambda cx, cy, s: draw_berries(cx, cy, s, "4f63d9"),
    "Grape": draw_grape,
    "Watermelon": draw_watermelon,
    "Banana": draw_banana,
    "Bubblegum": draw_bubblegum,
    "Cola": draw_cola,
    "Coconut": draw_coconut,
}

FULL = 320
THUMB = 220


def flavor_full(name):
    """The flavour on the category button: the fruit on a soft round shadow."""
    svg = Svg(FULL, FULL)
    svg.add(ellipse(FULL / 2, FULL * 0.86, FULL * 0.3, FULL * 0.06, fill=INK, opacity=0.18))
    for e in DRAW[name](FULL / 2, FULL / 2, FULL * 0.82):
        svg.add(e)
    return svg


def flavor_thumb(name, colour):
    """The list entry (the shared tile frames it): the fruit on a disc of its slush colour."""
    svg = Svg(THUMB, THUMB)
    light, base, dark = tones_of(colour)
    svg.add(circle(THUMB / 2, THUMB / 2, THUMB * 0.47, fill=base, opacity=0.45))
    svg.add(circle(THUMB / 2, THUMB / 2, THUMB * 0.4, fill=light, opacity=0.6))
    for e in DRAW[name](THUMB / 2, THUMB / 2, THUMB * 0.78):
        svg.add(e)
    return svg


def rainbow_scoop(cx, cy, s):
    """A striped scoop of every colour: the picture for 'no flavour yet' and for mixing one's own."""
    out = []
    r = s * 0.42
    out.append(circle(cx, cy, r + OUTLINE, fill=INK))
    colours = [CHERRY[1], ORANGE[1], LEMON[1], LIME[1], BLUE[1], GRAPE[1]]
    for k, colour in enumerate(colours):
        a0, a1 = math.radians(k * 60 - 90), math.radians(k * 60 - 30)
        out.append(path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
            cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0), r, r, cx + r * math.cos(a1), cy + r * math.sin(a1))),
            fill=colour, stroke=colour, stroke_width=2))
    out.append(circle(cx, cy, r * 0.42, fill=WHITE))
    out += gloss(cx - r * 0.45, cy - r * 0.5, r * 0.24, r * 0.1)
    return out


def my_flavor_thumb():
    """The custom flavour control: a snow heart in rainbow stripes with a plus badge: make your own."""
    svg = Svg(THUMB, THUMB)
    S = THUMB
    cx = S / 2
    heart = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, S * 0.88, S * 0.02, S * 0.52, S * 0.18, S * 0.1, cx, S * 0.32, S * 0.82, S * 0.1, S * 0.98, S * 0.52, cx, S * 0.88))
    stripes = svg.linear([(0, CHERRY[1]), (0.2, ORANGE[1]), (0.4, LEMON[1]), (0.6, LIME[1]), (0.8, BLUE[1]), (1, GRAPE[1])],
                         S * 0.1, S * 0.15, S * 0.9, S * 0.85)
    for e in inked(heart, stripes, round_=10):
        svg.add(e)
    svg.add(ellipse(S * 0.32, S * 0.36, S * 0.08, S * 0.045, fill=WHITE, opacity=0.7,
                    transform="rotate(-40 %s %s)" % (num(S * 0.32), num(S * 0.36))))
    for e in face(cx, S * 0.55, S * 0.34):
        svg.add(e)
    bx, by, br = S * 0.8, S * 0.2, S * 0.15
    svg.add(circle(bx, by + 5, br + OUTLINE, fill=INK))
    svg.add(circle(bx, by, br + OUTLINE, fill=INK))
    svg.add(circle(bx, by, br, fill=LIME[1]))
    plus = pts([(bx - br * 0.5, by), (bx + br * 0.5, by)]) + " " + pts([(bx, by - br * 0.5), (bx, by + br * 0.5)])
    svg.add(path(plus, fill="none", stroke=WHITE, stroke_width=br * 0.32, stroke_linecap="round"))
    return svg


def choose_flavor():
    """The category button before any flavour: a rainbow scoop that asks to be tapped."""
    svg = Svg(FULL, FULL)
    svg.add(ellipse(FULL / 2, FULL * 0.86, FULL * 0.3, FULL * 0.06, fill=INK, opacity=0.18))
    for e in rainbow_scoop(FULL / 2, FULL / 2, FULL * 0.82):
        svg.add(e)
    svg.add(path(sparkle_d(FULL / 2, FULL / 2, FULL * 0.15), fill=WHITE, stroke=INK, stroke_width=8,
                 stroke_linejoin="round"))
    return svg


def cream_plate(S, lip):
    """A round Cream candy plate: behind the category button's picture, and the sliders' knob."""
    svg = Svg(S, S)
    r = (S - lip - 4) / 2.0
    candy_circle(svg, S / 2, r + 2, r, CREAM, lip=lip)
    return svg


# --- Snow pictures for custom flavours ------------------------------------------------------

def snow_shape(kind):
    """A custom flavour's picture in whites and greys, to be tinted; kinds: scoop, heart, star,
    flake, cloud."""
    S = FULL
    svg = Svg(S, S)
    cx, cy = S / 2, S / 2
    fill = svg.linear([(0, SNOW[0]), (0.6, SNOW[1]), (1, SNOW[3])], 0, 40, 0, S - 40)
    if kind == "scoop":
        # A round scoop with a wavy rim sitting in a cone.
        cone = pts([(S * 0.28, S * 0.58), (S * 0.72, S * 0.58), (S * 0.5, S * 0.95)]) + " Z"
        for e in inked(cone, SNOW[2], round_=24):
            svg.add(e)
        for k in range(3):
            svg.add(path(pts([(S * (0.34 + k * 0.12), S * 0.6), (S * (0.44 + k * 0.06), S * 0.82)]), fill="none",
                         stroke=SNOW[4], stroke_width=6, stroke_linecap="round"))
        r = S * 0.3
        top = "M%s,%s A%s,%s 0 1 1 %s,%s" % tuple(num(v) for v in (cx - r, S * 0.5, r, r * 0.95, cx + r, S * 0.5))
        for k in range(4):
            x0 = cx + r - k * r / 2
            top += " Q%s,%s %s,%s" % tuple(num(v) for v in (x0 - r / 4, S * 0.5 + 26, x0 - r / 2, S * 0.5))
        top += " Z"
        for e in inked(top, fill, round_=10):
            svg.add(e)
    elif kind == "heart":
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
            cx, S * 0.85, S * 0.02, S * 0.5, S * 0.2, S * 0.08, cx, S * 0.3, S * 0.8, S * 0.08, S * 0.98, S * 0.5, cx, S * 0.85))
        for e in inked(d, fill, round_=10):
            svg.add(e)
    elif kind == "star":
        from .svg import star_d
        for e in inked(star_d(cx, cy + 8, S * 0.44, S * 0.22), fill, round_=30):
            svg.add(e)
    elif kind == "flake":
        arms = []
        for k in range(6):
            a = math.radians(k * 60 - 90)
            ex, ey = cx + math.cos(a) * S * 0.38, cy + math.sin(a) * S * 0.38
            arms.append(pts([(cx, cy), (ex, ey)]))
            for side in (-1, 1):
                b = a + side * math.radians(40)
                mx, my = cx + math.cos(a) * S * 0.24, cy + math.sin(a) * S * 0.24
                arms.append(pts([(mx, my), (mx + math.cos(b) * S * 0.1, my + math.sin(b) * S * 0.1)]))
        d = " ".join(arms)
        svg.add(path(d, fill="none", stroke=INK, stroke_width=30 + 2 * OUTLINE, stroke_linecap="round"))
        svg.add(path(d, fill="none", stroke=SNOW[1], stroke_width=30, stroke_linecap="round"))
        svg.add(circle(cx, cy, S * 0.1 + OUTLINE, fill=INK))
        svg.add(circle(cx, cy, S * 0.1, fill=WHITE))
    elif kind == "cloud":
        d = ("M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
            S * 0.16, S * 0.7, S * 0.14, S * 0.14, S * 0.3, S * 0.45, S * 0.2, S * 0.2, S * 0.68, S * 0.38,
            S * 0.16, S * 0.16, S * 0.86, S * 0.6, S * 0.08, S * 0.08, S * 0.84, S * 0.72)))
        for e in inked(d, fill, round_=10):
            svg.add(e)
    # Every snow picture smiles and sparkles.
    if kind != "flake":
        fy = {"scoop": S * 0.38, "heart": S * 0.45, "star": S * 0.55, "cloud": S * 0.55}[kind]
        for e in face(cx, fy, S * 0.36):
            svg.add(e)
    svg.add(path(sparkle_d(S * 0.82, S * 0.18, S * 0.07), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


SNOW_KINDS = ["scoop", "heart", "star", "flake", "cloud"]


# --- Instruction and background -------------------------------------------------------------

def instruction():
    """A hand pulling the machine's handle down, with an arrow: pull me."""
    W, H = 380, 380
    svg = Svg(W, H)
    candy_rounded_rect(svg, 6, 6, W - 12, H - 22, 90, CREAM, lip=10)
    # The handle, turned down from its hub.
    hx, hy = 70, 84
    a = math.radians(30)
    kx, ky = hx + 170 * math.cos(a), hy + 170 * math.sin(a)
    for e in inked_line(pts([(hx, hy), (kx, ky)]), MUTED[1], 24, outline=9):
        svg.add(e)
    svg.add(circle(hx, hy, 32, fill=INK))
    svg.add(circle(hx, hy, 21, fill=MUTED[2]))
    svg.add(circle(hx - 5, hy - 6, 6, fill=WHITE, opacity=0.7))
    svg.add(circle(kx, ky, 40, fill=INK))
    svg.add(circle(kx, ky, 29, fill=CHERRY[1]))
    # A white glove closed round the knob from below: a round fist and a thumb over the top.
    fx, fy = kx + 8, ky + 44
    fist = rounded_rect_d(fx - 62, fy - 40, 124, 104, 46)
    thumb = rounded_rect_d(kx - 58, ky - 34, 64, 34, 17)
    cuff = rounded_rect_d(fx - 46, fy + 56, 92, 44, 16)
    for d in (cuff, fist, thumb):
        svg.add(path(d, fill=INK, stroke=INK, stroke_width=18, stroke_linejoin="round"))
    svg.add(path(cuff, fill=BLUE[1]))
    svg.add(path(fist, fill=WHITE))
    svg.add(path(thumb, fill=WHITE))
    for k in range(3):
        x = fx - 30 + k * 30
        svg.add(path(pts([(x, fy - 30), (x, fy - 2)]), fill="none", stroke=MUTED[2], stroke_width=6, stroke_linecap="round"))
    # The arrow down beside it.
    shaft = pts([(336, 60), (336, 226)])
    for e in inked_line(shaft, LIME[1], 26, outline=9):
        svg.add(e)
    head = pts([(304, 214), (336, 270), (368, 214)]) + " Z"
    for e in inked(head, LIME[1], round_=12, outline=9):
        svg.add(e)
    return svg


def background():
    """Inside the slush stand: a sky-blue wall with soft ice-cube shapes, the striped awning at
    the top and a long cream counter at the bottom, where the cup stands."""
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, SKY_TOP), (1, SKY_BOTTOM)], 0, 0, 0, H)))
    # Soft wallpaper of pale cubes and snowflakes, kept to the sides.
    rng = random.Random(11)
    for k in range(26):
        x = rng.choice([rng.uniform(40, 300), rng.uniform(W - 300, W - 40)])
        y = rng.uniform(260, H - 520)
        s = rng.uniform(50, 90)
        svg.add(rect(x - s / 2, y - s / 2, s, s, s * 0.25, fill=WHITE, opacity=0.18,
                     transform="rotate(%s %s %s)" % (num(rng.uniform(-20, 20)), num(x), num(y))))
    for k in range(10):
        x = rng.choice([rng.uniform(60, 320), rng.uniform(W - 320, W - 60)])
        y = rng.uniform(300, H - 560)
        svg.add(path(sparkle_d(x, y, rng.uniform(18, 30)), fill=WHITE, opacity=0.5))
    # The counter.
    top = H - 430
    svg.add(rect(0, top, W, H - top, fill=svg.linear([(0, CREAM[1]), (1, CREAM[2])], 0, top, 0, H)))
    svg.add(rect(0, top - 40, W, 60, fill=ORANGE[1]))
    svg.add(rect(0, top - 40, W, 18, fill=ORANGE[0]))
    svg.add(rect(0, top + 20, W, 12, fill=ORANGE[2], opacity=0.6))
    for k in range(9):
        svg.add(rect(60 + k * 180, top + 110, 110, 22, 11, fill=CREAM[2], opacity=0.7))
    # Awning along the top, Cherry and Cream stripes with scallops.
    add_awning(svg, W, stripes=12, stripe_width=W / 12)
    return svg


def add_awning(svg, W, stripes, stripe_width):
    band = 200
    sw = stripe_width
    for k in range(stripes):
        colour = CHERRY[1] if k % 2 == 0 else CREAM[0]
        svg.add(rect(k * sw, 0, sw + 1, band, fill=colour))
        svg.add(path("M%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(num(v) for v in (k * sw, band - 1, sw / 2, sw * 0.36, (k + 1) * sw, band - 1)),
                     fill=colour))
    svg.add(rect(0, band - 30, W, 14, fill=INK, opacity=0.08))


def background_side():
    """The stand running on beside the machine in a wide window: the same wall, counter and
    awning. The left half goes on from the background's right edge and the right half leads
    into its left edge; the awning's stripes keep the background's period throughout."""
    W, H = 3584, 2048
    half = W / 2
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, SKY_TOP), (1, SKY_BOTTOM)], 0, 0, 0, H)))
    rng = random.Random(12)
    for k in range(44):
        x, y, s = rng.uniform(40, W - 40), rng.uniform(260, H - 520), rng.uniform(50, 90)
        svg.add(rect(x - s / 2, y - s / 2, s, s, s * 0.25, fill=WHITE, opacity=0.18,
                     transform="rotate(%s %s %s)" % (num(rng.uniform(-20, 20)), num(x), num(y))))
    for k in range(14):
        svg.add(path(sparkle_d(rng.uniform(60, W - 60), rng.uniform(300, H - 560), rng.uniform(18, 30)), fill=WHITE,
                     opacity=0.5))
    top = H - 430
    svg.add(rect(0, top, W, H - top, fill=svg.linear([(0, CREAM[1]), (1, CREAM[2])], 0, top, 0, H)))
    svg.add(rect(0, top - 40, W, 60, fill=ORANGE[1]))
    svg.add(rect(0, top - 40, W, 18, fill=ORANGE[0]))
    svg.add(rect(0, top + 20, W, 12, fill=ORANGE[2], opacity=0.6))
    # The counter's slots every 180, in step with the background where each half meets it.
    for x_from, x_to, shift in ((0, half, 1536), (half, W, -W)):
        first = (60 - shift) % 180 - 180
        x = first
        while x < x_to:
            if x + 110 > x_from and x >= x_from - 110:
                left, right = max(x, x_from), min(x + 110, x_to)
                if right > left:
                    svg.add(rect(left, top + 110, right - left, 22, 11 if right - left > 22 else 0, fill=CREAM[2], opacity=0.7))
            x += 180
    add_awning(svg, W, stripes=int(W / (1536 / 12)), stripe_width=1536 / 12)
    return svg


# --- The custom flavour popup's controls -----------------------------------------------------

SLIDER_W, SLIDER_H = 900, 90


def slider_track(fill_for):
    svg = Svg(SLIDER_W, SLIDER_H)
    r = SLIDER_H / 2
    svg.add(rect(0, 6, SLIDER_W, SLIDER_H - 6, r, fill=INK))
    svg.add(rect(0, 0, SLIDER_W, SLIDER_H - 6, r, fill=INK))
    svg.add(rect(OUTLINE, OUTLINE, SLIDER_W - 2 * OUTLINE, SLIDER_H - 6 - 2 * OUTLINE, r - OUTLINE, fill=fill_for(svg)))
    return svg


def hue_track():
    """Every hue from red round to red again, as the hue slider runs."""
    def fill(svg):
        stops = [(k / 6.0, c) for k, c in enumerate(["#FF0000", "#FFFF00", "#00FF00", "#00FFFF", "#0000FF", "#FF00FF", "#FF0000"])]
        return svg.linear(stops, OUTLINE, 0, SLIDER_W - OUTLINE, 0)
    svg = slider_track(fill)
    svg.add(rect(OUTLINE + 30, OUTLINE + 6, SLIDER_W - 2 * OUTLINE - 60, 12, 6, fill=WHITE, opacity=0.45))
    return svg


def luminosity_band():
    """The luminosity track's lower layer, plain white: tinted with the pure hue in the game."""
    return slider_track(lambda svg: WHITE)


def luminosity_shade():
    """White fading out to the middle and black fading in after it, over the tinted band."""
    svg = Svg(SLIDER_W, SLIDER_H)
    r = SLIDER_H / 2 - OUTLINE
    fill = svg.linear([(0, WHITE, 1), (0.5, WHITE, 0), (0.5, "#000000", 0), (1, "#000000", 1)], OUTLINE, 0,
                      SLIDER_W - OUTLINE, 0)
    svg.add(rect(OUTLINE, OUTLINE, SLIDER_W - 2 * OUTLINE, SLIDER_H - 6 - 2 * OUTLINE, r, fill=fill))
    svg.add(rect(OUTLINE + 30, OUTLINE + 6, SLIDER_W - 2 * OUTLINE - 60, 12, 6, fill=WHITE, opacity=0.4))
    return svg


def name_field():
    """The name field: a white pill with a pencil at its right end."""
    W, H = 900, 170
    svg = Svg(W, H)
    r = (H - 12) / 2
    svg.add(rect(0, 10, W, H - 10, r, fill=INK))
    svg.add(rect(0, 0, W, H - 10, r, fill=INK))
    svg.add(rect(OUTLINE, OUTLINE, W - 2 * OUTLINE, H - 10 - 2 * OUTLINE, r - OUTLINE, fill=WHITE))
    svg.add(rect(OUTLINE + 40, OUTLINE + 10, W - 2 * OUTLINE - 260, 14, 7, fill=ICE[0]))
    # The pencil, tilted, on a Lemon disc.
    cx, cy = W - 100, (H - 10) / 2
    svg.add(circle(cx, cy, 56, fill=LEMON[1]))
    body = pts([(cx - 34, cy + 34), (cx + 22, cy - 22)])
    for e in inked_line(body, ORANGE[1], 22, outline=8):
        svg.add(e)
    tip = pts([(cx - 40, cy + 40), (cx - 44, cy + 20), (cx - 20, cy + 44)]) + " Z"
    for e in inked(tip, CREAM[1], round_=6, outline=6):
        svg.add(e)
    svg.add(circle(cx + 24, cy - 24, 12, fill=CHERRY[1], stroke=INK, stroke_width=6))
    return svg


def definitions():
    """The definition file's text: the stock flavours in list order with their colours."""
    import json
    return json.dumps([{"name": name, "color": colour} for name, colour in FLAVORS], indent=2) + "\n"


ART = {
    "Textures/FlavorFill/BackgroundSide.svg": background_side,
    "Textures/SnowLayers/Snow0.svg": lambda: snow_layer(0),
    "Textures/SnowLayers/Snow1.svg": lambda: snow_layer(1),
    "Textures/SnowLayers/Snow2.svg": lambda: snow_layer(2),
    "Textures/SnowLayers/Snow3.svg": lambda: snow_layer(3),
    "Textures/FlavorFill/Background.svg": background,
    "Textures/FlavorFill/MachineBody.svg": machine_body,
    "Textures/FlavorFill/MachineWindow.svg": machine_window,
    "Textures/FlavorFill/MachineHandle.svg": machine_handle,
    "Textures/FlavorFill/Stream.svg": lambda: stream(5),
    "Textures/FlavorFill/Instruction.svg": instruction,
    "Textures/FlavorFill/ChooseFlavor.svg": choose_flavor,
    "Textures/FlavorFill/CategoryFrame.svg": lambda: cream_plate(300, 10),
    "Textures/FlavorFill/MyFlavor.svg": my_flavor_thumb,
    "Textures/FlavorFill/HueTrack.svg": hue_track,
    "Textures/FlavorFill/LuminosityBand.svg": luminosity_band,
    "Textures/FlavorFill/LuminosityShade.svg": luminosity_shade,
    "Textures/FlavorFill/SliderKnob.svg": lambda: cream_plate(120, 8),
    "Textures/FlavorFill/NameField.svg": name_field,
}
for _name, _colour in FLAVORS:
    ART["Textures/Flavors/%s.svg" % _name] = (lambda n: lambda: flavor_full(n))(_name)
    ART["Textures/Flavors/%s_thumb.svg" % _name] = (lambda n, c: lambda: flavor_thumb(n, c))(_name, _colour)
for _i, _kind in enumerate(SNOW_KINDS):
    ART["Textures/FlavorFill/Snow%d.svg" % _i] = (lambda k: lambda: snow_shape(k))(_kind)
