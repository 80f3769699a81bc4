"""The cup and lid station: cups and lids in matching families, the station's background and
buttons, the instruction card, and the paint popup's tracks, colour circle, tools and shapes.

Cups are 320 x 587 and lids 341 x 164, the sizes at which the drink shows them. Paint shapes
are plain white on transparent: the popup tints them, and their opaque pixels are what a brush,
stamp or eraser paints.
"""

import math

from .candy import candy_circle, candy_rounded_rect, inked, inked_line, round_button_svg, with_shadow
from .characters import hand
from .common import undo_button
from .palette import BLUE, CHERRY, CREAM, GRAPE, ICE, INK, LEMON, LIME, MUTED, ORANGE, OUTLINE, WHITE
from .svg import Svg, circle, ellipse, heart_d, num, path, polygon, pts, rect, rounded_rect_d, sparkle_d, star_d

CUP_W, CUP_H = 320, 587
LID_W, LID_H = 341, 164

# The cup's body, inside the outline: a tapering tumbler under a rim.
BODY_TOP, BODY_BOTTOM = 52, 568
TOP_L, TOP_R = 20, 300
BOT_L, BOT_R = 46, 274


def body_x(y):
    """Left and right edge of the cup's body at height y."""
    t = (y - BODY_TOP) / float(BODY_BOTTOM - BODY_TOP)
    return TOP_L + (BOT_L - TOP_L) * t, TOP_R + (BOT_R - TOP_R) * t


def inside_body(x, y, margin):
    if y < BODY_TOP + margin + 30 or y > BODY_BOTTOM - margin:
        return False
    left, right = body_x(y)
    return left + margin < x < right - margin


def flower_d(cx, cy, r, petals=5):
    """Round petals around a centre, as one closed outline."""
    out = []
    for i in range(petals):
        a0 = math.radians(-90 + i * 360.0 / petals)
        a1 = math.radians(-90 + (i + 1) * 360.0 / petals)
        x0, y0 = cx + r * 0.62 * math.cos(a0), cy + r * 0.62 * math.sin(a0)
        x1, y1 = cx + r * 0.62 * math.cos(a1), cy + r * 0.62 * math.sin(a1)
        if i == 0:
            out.append("M%s,%s" % (num(x0), num(y0)))
        out.append("A%s,%s 0 1 1 %s,%s" % (num(r * 0.4), num(r * 0.4), num(x1), num(y1)))
    return " ".join(out) + " Z"


def fish_d(cx, cy, s):
    """A plump fish facing left with a forked tail."""
    return ("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx - s, cy,
        cx - s * 0.6, cy - s * 0.75, cx + s * 0.25, cy - s * 0.7, cx + s * 0.45, cy - s * 0.12,
        cx + s, cy - s * 0.55, cx + s * 0.85, cy, cx + s, cy + s * 0.55,
        cx + s * 0.45, cy + s * 0.12, cx + s * 0.25, cy + s * 0.7, cx - s * 0.6, cy + s * 0.75, cx - s, cy)))


def moon_d(cx, cy, r):
    """A crescent moon opening to the right."""
    return ("M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 1 %s,%s Z" % tuple(num(v) for v in (
        cx + r * 0.35, cy - r * 0.94, r, r, cx + r * 0.35, cy + r * 0.94, r * 0.78, r * 0.78, cx + r * 0.35, cy - r * 0.94)))


def motif(kind, cx, cy, s, fill):
    """A small shape for cup and lid patterns."""
    if kind == "dots":
        return [circle(cx, cy, s * 0.55, fill=fill)]
    if kind == "stars":
        return [path(star_d(cx, cy, s * 0.8, s * 0.38), fill=fill, stroke=fill, stroke_width=6, stroke_linejoin="round")]
    if kind == "hearts":
        return [path(heart_d(cx, cy, s * 0.6), fill=fill)]
    if kind == "sparkles":
        return [path(sparkle_d(cx, cy, s * 0.8), fill=fill)]
    if kind == "flowers":
        return [path(flower_d(cx, cy, s * 0.8), fill=fill), circle(cx, cy, s * 0.22, fill=LEMON[1])]
    raise ValueError(kind)


def slice_d(y0, y1):
    """The cup's body between two heights, as a polygon."""
    l0, r0 = body_x(y0)
    l1, r1 = body_x(y1)
    return pts([(l0, y0), (r0, y0), (r1, y1), (l1, y1)]) + " Z"


def cup_pattern(svg, family):
    colour, kind, accent = family["colour"], family["pattern"], family.get("accent", WHITE)
    if kind in ("dots", "stars", "hearts", "sparkles", "flowers"):
        step = 78
        for row, y in enumerate(range(BODY_TOP + 80, BODY_BOTTOM - 20, step)):
            left, right = body_x(y)
            offset = step / 2.0 if row % 2 else 0
            x = left + 34 + offset
            while x < right - 20:
                if inside_body(x, y, 26):
                    for e in motif(kind, x, y, 30, accent):
                        svg.add(e)
                x += step
    elif kind == "stripes":
        n = 7
        for i in range(0, n, 2):
            u0, u1 = i / float(n), (i + 1) / float(n)
            lt, rt = body_x(BODY_TOP)
            lb, rb = body_x(BODY_BOTTOM)
            quad = [(lt + (rt - lt) * u0, BODY_TOP), (lt + (rt - lt) * u1, BODY_TOP),
                    (lb + (rb - lb) * u1, BODY_BOTTOM), (lb + (rb - lb) * u0, BODY_BOTTOM)]
            svg.add(path(pts(quad) + " Z", fill=accent, opacity=0.75))
    elif kind in ("zigzag", "waves"):
        for band_y in (190, 330, 470):
            top, bottom = [], []
            left, right = body_x(band_y)
            n = 24
            for i in range(n + 1):
                u = i / float(n)
                y = band_y
                l, r = body_x(y)
                x = l + (r - l) * u
                if kind == "zigzag":
                    off = -14 if i % 4 in (1,) else (14 if i % 4 == 3 else 0)
                else:
                    off = 14 * math.sin(u * math.pi * 4)
                top.append((x, y - 22 + off))
                bottom.append((x, y + 22 + off))
            # Ends follow the body's sides, so the band never leaves the cup.
            top[0] = (body_x(top[0][1])[0], top[0][1])
            top[-1] = (body_x(top[-1][1])[1], top[-1][1])
            bottom[0] = (body_x(bottom[0][1])[0], bottom[0][1])
            bottom[-1] = (body_x(bottom[-1][1])[1], bottom[-1][1])
            svg.add(path(pts(top + list(reversed(bottom))) + " Z", fill=accent, opacity=0.85))
    elif kind == "rainbow":
        bands = [CHERRY[1], ORANGE[1], LEMON[1], LIME[1], BLUE[1], GRAPE[1]]
        h = (BODY_BOTTOM - BODY_TOP - 40) / float(len(bands))
        for i, c in enumerate(bands):
            y0 = BODY_TOP + 40 + i * h
            svg.add(path(slice_d(y0, y0 + h * 0.62), fill=c, opacity=0.9))


def cup(family):
    svg = Svg(CUP_W, CUP_H)
    light, base, dark = family["colour"]
    lt, rt = body_x(BODY_TOP)
    lb, rb = body_x(BODY_BOTTOM)
    body = rounded_rect_free([(lt, BODY_TOP), (rt, BODY_TOP), (rb, BODY_BOTTOM), (lb, BODY_BOTTOM)])
    for e in inked(body, base, round_=24):
        svg.add(e)
    svg.add(path(body, fill=svg.linear([(0, light), (0.35, base), (1, dark)], lt, 0, rt, 0), stroke="none"))
    cup_pattern(svg, family)
    # A glossy streak down the left and a soft shade on the right, for a round tumbler.
    svg.add(path(pts([(lt + 30, BODY_TOP + 60), (lt + 58, BODY_TOP + 60), (lb + 52, BODY_BOTTOM - 60),
                      (lb + 30, BODY_BOTTOM - 60)]) + " Z", fill=WHITE, opacity=0.4, stroke=WHITE, stroke_width=14,
                 stroke_linejoin="round", stroke_opacity=0.4))
    svg.add(path(pts([(rt - 40, BODY_TOP + 40), (rt - 4, BODY_TOP + 40), (rb - 4, BODY_BOTTOM - 10),
                      (rb - 30, BODY_BOTTOM - 10)]) + " Z", fill=INK, opacity=0.08))
    # The rim.
    rim = rounded_rect_d(14, 20, CUP_W - 28, 48, 20)
    for e in inked(rim, light):
        svg.add(e)
    svg.add(rect(26, 28, CUP_W - 52, 12, 6, fill=WHITE, opacity=0.6))
    return svg


def ghost(svg, shapes):
    """Where a part will stand, before it is chosen: a faint dashed outline."""
    for d in shapes:
        svg.add(path(d, fill=WHITE, opacity=0.45, stroke=MUTED[2], stroke_width=12, stroke_dasharray="30 22",
                     stroke_linecap="round", stroke_linejoin="round"))


def ghost_cup():
    # Its top tucks under the lid's outline, so the two read as one drink.
    svg = Svg(CUP_W, CUP_H)
    lb, rb = body_x(BODY_BOTTOM)
    ghost(svg, [rounded_rect_free([(16, 44), (CUP_W - 16, 44), (rb, BODY_BOTTOM), (lb, BODY_BOTTOM)])])
    return svg


def ghost_lid():
    svg = Svg(LID_W, LID_H)
    ghost(svg, ["M14,126 L14,136 Q14,146 34,146 L307,146 Q327,146 327,136 L327,126 Q327,106 307,106 "
                "C307,26 34,26 34,106 Q14,106 14,126 Z"])
    return svg


def rounded_rect_free(points):
    """A closed polygon; the inked stroke's round joins round its corners."""
    return pts(points) + " Z"


def dome_y(x):
    """The height of the lid's dome edge at x (the curve "M34,118 C34,26 307,26 307,118")."""
    lo, hi = 0.0, 1.0
    for _ in range(30):
        t = (lo + hi) / 2
        bx = 34 * (1 - t) ** 3 + 3 * 34 * (1 - t) ** 2 * t + 3 * 307 * (1 - t) * t ** 2 + 307 * t ** 3
        lo, hi = (t, hi) if bx < x else (lo, t)
    return 118 * (1 - t) ** 3 + 3 * 26 * (1 - t) ** 2 * t + 3 * 26 * (1 - t) * t ** 2 + 118 * t ** 3


def lid(family):
    svg = Svg(LID_W, LID_H)
    light, base, dark = family["colour"]
    # The dome with a little knob, over a band that sits on the cup's rim.
    dome = "M34,118 C34,26 307,26 307,118 Z"
    knob = ellipse(170.5, 40, 34, 20, fill=INK)
    svg.add(ellipse(170.5, 36, 46, 32, fill=INK))
    svg.add(ellipse(170.5, 34, 34, 20, fill=light))
    svg.add(ellipse(160, 28, 12, 6, fill=WHITE, opacity=0.7))
    del knob
    for e in inked(dome, base):
        svg.add(e)
    svg.add(path(dome, fill=svg.linear([(0, light), (0.6, base), (1, base)], 0, 40, 0, 118)))
    kind, accent = family["pattern"], family.get("accent", WHITE)
    if kind in ("dots", "stars", "hearts", "sparkles", "flowers"):
        for x, y in ((104, 80), (170.5, 62), (237, 80)):
            for e in motif(kind, x, y, 26, accent):
                svg.add(e)
    elif kind == "stripes":
        # Upright bands up to the dome's edge, as on the cup.
        for x in (82, 138, 194, 250):
            top = [(x + dx, dome_y(x + dx) + 10) for dx in (0, 9, 18, 27)]
            svg.add(path(pts([(x, 112)] + top + [(x + 27, 112)]) + " Z", fill=accent, opacity=0.75))
    elif kind in ("zigzag", "waves"):
        d = []
        for i in range(13):
            x = 62 + i * 18
            y = 88 + ((-10 if i % 2 else 10) if kind == "zigzag" else 10 * math.sin(i * math.pi / 3))
            d.append((x, y))
        svg.add(path(pts(d), fill="none", stroke=accent, stroke_width=16, stroke_linecap="round",
                     stroke_linejoin="round", opacity=0.9))
    elif kind == "rainbow":
        bands = [CHERRY[1], ORANGE[1], LEMON[1], LIME[1], BLUE[1]]
        for i, c in enumerate(bands):
            r = 100 - i * 14
            svg.add(path("M%s,114 A%s,%s 0 0 1 %s,114" % (num(170.5 - r), num(r), num(r * 0.62), num(170.5 + r)),
                         fill="none", stroke=c, stroke_width=13))
    svg.add(ellipse(120, 62, 40, 12, fill=WHITE, opacity=0.45, transform="rotate(-18 120 62)"))
    band = rounded_rect_d(12, 104, LID_W - 24, 44, 20)
    for e in inked(band, dark):
        svg.add(e)
    svg.add(rect(24, 110, LID_W - 48, 12, 6, fill=WHITE, opacity=0.35))
    return svg


FAMILIES = [
    {"name": "Cherry", "colour": CHERRY, "pattern": "dots"},
    {"name": "Lemon", "colour": LEMON, "pattern": "stripes"},
    {"name": "Lime", "colour": LIME, "pattern": "zigzag"},
    {"name": "Ocean", "colour": BLUE, "pattern": "waves"},
    {"name": "Grape", "colour": GRAPE, "pattern": "stars", "accent": LEMON[1]},
    {"name": "Orange", "colour": ORANGE, "pattern": "hearts", "accent": CHERRY[0]},
    {"name": "Frosty", "colour": ICE, "pattern": "sparkles"},
    {"name": "Rainbow", "colour": CREAM, "pattern": "rainbow"},
]


# --- The station ---------------------------------------------------------------------------

def wallpaper():
    """Striped wallpaper of a sweet shop; it stretches to any screen, so it has only upright stripes."""
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=CREAM[1]))
    for i in range(0, 13):
        svg.add(rect(i * 128, 0, 64, H, fill=CHERRY[0], opacity=0.35))
    return svg


def bunting_string_y(x, W):
    """The string's height at x: it sags between hooks at both edges, where it runs level, so that
    pieces of any width join without a kink."""
    return 40 + 65 * (1 - math.cos(2 * math.pi * x / W)) / 2


def bunting_picture(W, flags, count, first, step):
    H = 260
    svg = Svg(W, H)
    string = [(x, bunting_string_y(x, W)) for x in [W * k / 48 for k in range(49)]]
    svg.add(path(pts(string), fill="none", stroke=INK, stroke_width=10))
    # Every flag hangs inside the picture, so that no edge of the screen cuts one.
    for i in range(count):
        x = first + i * step
        y = bunting_string_y(x, W)
        tri = pts([(x - 44, y), (x + 44, y), (x, y + 96)]) + " Z"
        for e in inked(tri, flags[i % len(flags)][1], round_=10, outline=8):
            svg.add(e)
    return svg


def bunting():
    """Little flags on a string, hung along the top of the screen."""
    return bunting_picture(1536, [CHERRY, LEMON, LIME, BLUE, GRAPE, ORANGE], 13, 60, 118)


def counter():
    """The counter the drink stands on: a lemon edge over an orange front."""
    W, H = 1536, 520
    svg = Svg(W, H)
    top = 20
    svg.add(rect(0, top + 30, W, H, fill=ORANGE[2]))
    svg.add(rect(0, top + 60, W, H, fill=svg.linear([(0, ORANGE[1]), (1, ORANGE[2])], 0, top, 0, H)))
    for i in range(0, 12):
        svg.add(rect(i * 140 + 40, top + 150, 70, H, 30, fill=ORANGE[0], opacity=0.35))
    # The rounded ends lie well outside the picture: its edges meet the side pictures square.
    svg.add(rect(-60, top, W + 120, 70, 30, fill=INK))
    svg.add(rect(-60, top - 6, W + 120, 62, 28, fill=LEMON[1]))
    svg.add(rect(-60, top + 6, W + 120, 16, 8, fill=WHITE, opacity=0.5))
    return svg


def counter_side():
    """The counter running on past the screen in a wide window: the same edge and front, its
    panels at the counter's spacing, so that tiles join the counter and each other."""
    W, H = 1400, 520
    svg = Svg(W, H)
    top = 20
    svg.add(rect(0, top + 30, W, H, fill=ORANGE[2]))
    svg.add(rect(0, top + 60, W, H, fill=svg.linear([(0, ORANGE[1]), (1, ORANGE[2])], 0, top, 0, H)))
    for i in range(0, 10):
        svg.add(rect(i * 140 + 44, top + 150, 70, H, 30, fill=ORANGE[0], opacity=0.35))
    # The rounded ends lie well outside the picture: its edges meet the side pictures square.
    svg.add(rect(-60, top, W + 120, 70, 30, fill=INK))
    svg.add(rect(-60, top - 6, W + 120, 62, 28, fill=LEMON[1]))
    svg.add(rect(-60, top + 6, W + 120, 16, 8, fill=WHITE, opacity=0.5))
    return svg


def bunting_side():
    """More flags beside the screen in a wide window, on a string of its own that meets the
    bunting's at the hooks."""
    return bunting_picture(1440, [GRAPE, ORANGE, CHERRY, LEMON, LIME, BLUE], 12, 60, 120)


def icon_cup(cx, cy, r):
    s = r * 0.62
    body = pts([(cx - s * 0.62, cy - s * 0.7), (cx + s * 0.62, cy - s * 0.7), (cx + s * 0.44, cy + s * 0.95),
                (cx - s * 0.44, cy + s * 0.95)]) + " Z"
    rim = rounded_rect_d(cx - s * 0.75, cy - s * 0.98, s * 1.5, s * 0.34, s * 0.14)
    return inked(body, WHITE, round_=10) + inked(rim, WHITE)


def icon_lid(cx, cy, r):
    s = r * 0.62
    dome = "M%s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx - s * 0.8, cy + s * 0.25, cx - s * 0.8, cy - s * 0.75, cx + s * 0.8, cy - s * 0.75, cx + s * 0.8, cy + s * 0.25))
    band = rounded_rect_d(cx - s * 0.95, cy + s * 0.2, s * 1.9, s * 0.36, s * 0.16)
    return (inked(dome, WHITE) + inked(band, WHITE) +
            [circle(cx, cy - s * 0.62, s * 0.16 + OUTLINE, fill=INK), circle(cx, cy - s * 0.62, s * 0.16, fill=WHITE)])


def icon_brush(cx, cy, r, tip=CHERRY[1]):
    s = r * 0.6
    handle = pts([(cx + s * 0.75, cy - s * 0.75), (cx - s * 0.05, cy + s * 0.05)])
    blob = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx - s * 0.05, cy - s * 0.05, cx - s * 0.35, cy + s * 0.1, cx - s * 0.5, cy + s * 0.5, cx - s * 0.85, cy + s * 0.85,
        cx - s * 0.45, cy + s * 0.75, cx - s * 0.1, cy + s * 0.7, cx + s * 0.12, cy + s * 0.18)))
    return inked_line(handle, ORANGE[0], s * 0.26) + inked(blob, tip, round_=8)


def embed(target, source, tx, ty, scale, prefix):
    """Draws another picture into this one, moved and scaled; its gradients keep their own names."""
    fix = lambda t: t.replace('id="g', 'id="%s' % prefix).replace("url(#g", "url(#%s" % prefix)
    target.defs.extend(fix(d) for d in source.defs)
    target.add('<g transform="translate(%s %s) scale(%s)">' % (num(tx), num(ty), num(scale)))
    for e in source.body:
        target.add(fix(e))
    target.add("</g>")


def cup_category():
    """The cup list's toggle picture: a little cup."""
    S = 180
    svg = Svg(S, S)
    k = (S - 8) / float(CUP_H)
    embed(svg, cup(FAMILIES[0]), (S - CUP_W * k) / 2.0, 4, k, "c")
    return svg


def lid_category():
    """The lid list's toggle picture: a lid over the rim of a cup."""
    S = 180
    svg = Svg(S, S)
    k = (S - 8) / float(LID_W)
    embed(svg, lid(FAMILIES[3]), 4, (S - LID_H * k) / 2.0 - 10, k, "l")
    svg.add(rect(30, 112, S - 60, 22, 10, fill=INK))
    svg.add(rect(38, 116, S - 76, 12, 6, fill=ICE[1]))
    return svg


def instruction():
    """A hand pointing up at the cup and lid buttons: pick them first."""
    W, H = 560, 330
    svg = Svg(W, H)
    candy_rounded_rect(svg, 8, 8, W - 16, H - 28, 100, CREAM, lip=12, gloss=True)
    r = 70
    candy_circle(svg, 130, 130, r, CHERRY, lip=6)
    with_shadow(svg, icon_cup(130, 130, r - OUTLINE), dy=4)
    candy_circle(svg, 300, 130, r, BLUE, lip=6)
    with_shadow(svg, icon_lid(300, 130, r - OUTLINE), dy=4)
    # The hand leans towards the two buttons it points at.
    svg.add('<g transform="rotate(-22 440 178)">')
    for e in hand(440, 178, 104):
        svg.add(e)
    svg.add("</g>")
    for x, y in ((215, 235), (385, 255)):
        svg.add(path(sparkle_d(x, y, 22), fill=LEMON[1], stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


# --- The paint popup -----------------------------------------------------------------------

TRACK_W, TRACK_H = 900, 110


def capsule_d(x, y, w, h):
    return rounded_rect_d(x, y, w, h, h / 2.0)


def hue_track():
    svg = Svg(TRACK_W, TRACK_H)
    d = capsule_d(OUTLINE, OUTLINE, TRACK_W - 2 * OUTLINE, TRACK_H - 2 * OUTLINE)
    hues = ["#FF0000", "#FFFF00", "#00FF00", "#00FFFF", "#0000FF", "#FF00FF", "#FF0000"]
    # Stops at the slider's values: the handle's centre runs from one rounded end to the other.
    inner0, inner1 = TRACK_H / 2.0, TRACK_W - TRACK_H / 2.0
    grad = svg.linear([(i / 6.0, c) for i, c in enumerate(hues)], inner0, 0, inner1, 0)
    svg.add(path(d, fill=INK, stroke=INK, stroke_width=2 * OUTLINE))
    svg.add(path(d, fill=grad))
    svg.add(rect(TRACK_H / 2.0, OUTLINE + 10, TRACK_W - TRACK_H, 14, 7, fill=WHITE, opacity=0.35))
    return svg


def track_frame():
    """The outline over the luminosity track, whose colours the popup draws itself."""
    svg = Svg(TRACK_W, TRACK_H)
    d = capsule_d(OUTLINE, OUTLINE, TRACK_W - 2 * OUTLINE, TRACK_H - 2 * OUTLINE)
    svg.add(path(d, fill="none", stroke=INK, stroke_width=2 * OUTLINE))
    svg.add(rect(TRACK_H / 2.0, OUTLINE + 10, TRACK_W - TRACK_H, 14, 7, fill=WHITE, opacity=0.3))
    return svg


def handle():
    S = 130
    svg = Svg(S, S)
    svg.add(circle(S / 2.0, S / 2.0 + 5, S / 2.0 - 6, fill=INK))
    svg.add(circle(S / 2.0, S / 2.0, S / 2.0 - 6, fill=INK))
    svg.add(circle(S / 2.0, S / 2.0, S / 2.0 - 6 - OUTLINE, fill=WHITE))
    svg.add(circle(S / 2.0, S / 2.0, S * 0.16, fill=MUTED[1]))
    return svg


def colour_circle():
    S = 280
    svg = Svg(S, S)
    svg.add(circle(S / 2.0, S / 2.0, S / 2.0 - OUTLINE - 2, fill=WHITE))
    return svg


def colour_circle_ring():
    S = 280
    svg = Svg(S, S)
    svg.add(circle(S / 2.0, S / 2.0, S / 2.0 - OUTLINE / 2.0 - 2, fill="none", stroke=INK, stroke_width=OUTLINE + 2))
    svg.add(ellipse(S * 0.36, S * 0.3, S * 0.14, S * 0.07, fill=WHITE, opacity=0.55, transform="rotate(-30 %s %s)"
                    % (num(S * 0.36), num(S * 0.3))))
    return svg


def tool_badge_rim():
    """The ink rim and gloss of the paint button's tool badge; the scene fills it with the colour."""
    S = 140
    svg = Svg(S, S)
    svg.add(circle(S / 2.0, S / 2.0, S / 2.0 - OUTLINE / 2.0 - 1, fill="none", stroke=INK, stroke_width=OUTLINE))
    svg.add(ellipse(S * 0.3, S * 0.26, S * 0.1, S * 0.05, fill=WHITE, opacity=0.6, transform="rotate(-30 %s %s)"
                    % (num(S * 0.3), num(S * 0.26))))
    return svg


def tool(icon_fn):
    S = 220
    svg = Svg(S, S)
    candy_circle(svg, S / 2.0, S / 2.0 - 6, S / 2.0 - 14, CREAM, lip=8)
    with_shadow(svg, icon_fn(S / 2.0, S / 2.0 - 6, S / 2.0 - 14 - OUTLINE))
    return svg


def icon_stamp(cx, cy, r):
    s = r * 0.62
    knob = circle(cx, cy - s * 0.6, s * 0.3, fill=GRAPE[1])
    stem = rounded_rect_d(cx - s * 0.16, cy - s * 0.4, s * 0.32, s * 0.6, s * 0.1)
    base = rounded_rect_d(cx - s * 0.7, cy + s * 0.15, s * 1.4, s * 0.38, s * 0.14)
    pad = rounded_rect_d(cx - s * 0.6, cy + s * 0.5, s * 1.2, s * 0.2, s * 0.08)
    return (inked(stem, ORANGE[0]) + [circle(cx, cy - s * 0.6, s * 0.3 + OUTLINE, fill=INK), knob] +
            inked(base, GRAPE[1]) + inked(pad, CHERRY[1]) +
            [path(star_d(cx, cy + s * 0.95, s * 0.2, s * 0.09), fill=CHERRY[1], stroke=INK, stroke_width=5)])


def icon_eraser(cx, cy, r):
    s = r * 0.62
    block = pts([(cx - s * 0.9, cy + s * 0.2), (cx + s * 0.1, cy - s * 0.8), (cx + s * 0.9, cy), (cx - s * 0.1, cy + s)]) + " Z"
    sleeve = pts([(cx - s * 0.4, cy - s * 0.3), (cx + s * 0.1, cy - s * 0.8), (cx + s * 0.9, cy), (cx + s * 0.4, cy + s * 0.5)]) + " Z"
    return inked(block, CHERRY[0], round_=14) + inked(sleeve, BLUE[1], round_=14)


def icon_brush_tool(cx, cy, r):
    return icon_brush(cx, cy, r * 1.25)


def shape_slot():
    S = 150
    svg = Svg(S, S)
    svg.add(circle(S / 2.0, S / 2.0, S / 2.0 - 4, fill=WHITE, opacity=0.85))
    svg.add(circle(S / 2.0, S / 2.0, S / 2.0 - 8, fill="none", stroke=CREAM[2], stroke_width=6))
    return svg


def white_shape(size, elements):
    svg = Svg(size, size)
    for e in elements:
        svg.add(e)
    return svg


def round_brush(size):
    return white_shape(size, [circle(size / 2.0, size / 2.0, size / 2.0 - 1, fill=WHITE)])


def eraser_shape(size):
    return white_shape(size, [rect(1, 1, size - 2, size - 2, size * 0.3, fill=WHITE)])


STAMP = 96
STAMPS = {
    "Star": lambda s: [path(star_d(s / 2.0, s / 2.0 + 4, s * 0.48, s * 0.22), fill=WHITE, stroke=WHITE, stroke_width=6,
                            stroke_linejoin="round")],
    "Heart": lambda s: [path(heart_d(s / 2.0, s / 2.0 + 2, s * 0.4), fill=WHITE)],
    "Flower": lambda s: [path(flower_d(s / 2.0, s / 2.0, s * 0.5), fill=WHITE)],
    "Fish": lambda s: [path(fish_d(s / 2.0, s / 2.0, s * 0.46), fill=WHITE)],
    "Moon": lambda s: [path(moon_d(s / 2.0 - 4, s / 2.0, s * 0.44), fill=WHITE)],
    "Paw": lambda s: [ellipse(s * 0.5, s * 0.64, s * 0.24, s * 0.2, fill=WHITE)] +
                     [ellipse(s * x, s * y, s * 0.09, s * 0.12, fill=WHITE)
                      for x, y in ((0.22, 0.36), (0.39, 0.2), (0.61, 0.2), (0.78, 0.36))],
}

BRUSH_SIZES = [24, 44, 72]
ERASER_SIZES = [40, 72, 110]


def art():
    table = {}
    for f in FAMILIES:
        table["Textures/Cups/%sCup.svg" % f["name"]] = (lambda f=f: cup(f))
        table["Textures/Lids/%sLid.svg" % f["name"]] = (lambda f=f: lid(f))
    table.update({
        "Textures/CupLid/Wallpaper.svg": wallpaper,
        "Textures/CupLid/Bunting.svg": bunting,
        "Textures/CupLid/Counter.svg": counter,
        "Textures/CupLid/CounterSide.svg": counter_side,
        "Textures/CupLid/BuntingSide.svg": bunting_side,
        "Textures/CupLid/CupCategory.svg": cup_category,
        "Textures/CupLid/LidCategory.svg": lid_category,
        "Textures/CupLid/Instruction.svg": instruction,
        "Textures/CupLid/GhostCup.svg": ghost_cup,
        "Textures/CupLid/GhostLid.svg": ghost_lid,
        "Textures/CupLid/PaintButton.svg": lambda: round_button_svg(220, GRAPE, icon_brush),
        "Textures/CupLid/UndoButton.svg": lambda: undo_button(220),
        "Textures/CupLid/ToolBadgeRim.svg": tool_badge_rim,
        "Textures/Paint/HueTrack.svg": hue_track,
        "Textures/Paint/TrackFrame.svg": track_frame,
        "Textures/Paint/Handle.svg": handle,
        "Textures/Paint/Circle.svg": colour_circle,
        "Textures/Paint/CircleRing.svg": colour_circle_ring,
        "Textures/Paint/BrushTool.svg": lambda: tool(icon_brush_tool),
        "Textures/Paint/StampTool.svg": lambda: tool(icon_stamp),
        "Textures/Paint/EraserTool.svg": lambda: tool(icon_eraser),
        "Textures/Paint/ShapeSlot.svg": shape_slot,
    })
    for i, size in enumerate(BRUSH_SIZES):
        table["Textures/Paint/Brush%d.svg" % i] = (lambda size=size: round_brush(size))
    for i, size in enumerate(ERASER_SIZES):
        table["Textures/Paint/Eraser%d.svg" % i] = (lambda size=size: eraser_shape(size))
    for name, make in STAMPS.items():
        table["Textures/Paint/Stamp%s.svg" % name] = (lambda make=make: white_shape(STAMP, make(STAMP)))
    return table


ART = art()
