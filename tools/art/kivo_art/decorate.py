"""The decorate station: its background, straws, logos, stickers and buttons.

Straws are drawn at the size the drink shows them (683 x 1024, the cup's centre
221 px from the left and 842 px from the top, the lid's top at 430); logos and
stickers at their own size, which is the size they are shown at (stickers whose
names begin with neither "NewDecal" nor "DecalBear" appear half as large again).
"""

import math

from .candy import candy_rounded_rect, inked, inked_line, round_button_svg, with_shadow
from .characters import face
from .common import undo_button
from .palette import BLUE, CHERRY, CREAM, GRAPE, ICE, INK, LEMON, LIME, MUTED, ORANGE, WHITE
from .svg import Svg, circle, ellipse, num, path, polygon, pts, rect, rounded_rect_d, sparkle_d, star_d

BROWN = ("#D9A77C", "#B57A4E", "#8C5634")
PINK = ("#FFD1E0", "#FFA6C4", "#F07AA3")


# ---------------------------------------------------------------- background

def background():
    W, H = 1536, 2048
    svg = Svg(W, H)
    # A sticker shop's wall: soft lilac with pale stripes and dots, calm behind the drink.
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, "#E9DDFF"), (0.7, "#F8EEFF"), (1, "#FFF3F8")], 0, 0, 0, H)))
    for k in range(0, 12):
        svg.add(rect(k * 128 + 40, 0, 48, 1560, fill=WHITE, opacity=0.28))
    for k in range(60):
        x = (k * 263) % W
        y = 260 + (k * 157) % 1260
        svg.add(circle(x, y, 9 + (k % 3) * 3, fill=[CHERRY[0], LEMON[0], BLUE[0], LIME[0]][k % 4], opacity=0.5))
    # Bunting along the top.
    flags = 11
    fw = W / flags
    svg.add(path("M0,70 Q%s,140 %s,70" % (num(W / 2), num(W)), fill="none", stroke=INK, stroke_width=8))
    for k in range(flags):
        x0 = k * fw + 8
        x1 = x0 + fw - 16
        t0 = (x0 / W)
        t1 = (x1 / W)
        y0 = 70 + 140 * t0 * (1 - t0)
        y1 = 70 + 140 * t1 * (1 - t1)
        tip = ((x0 + x1) / 2, (y0 + y1) / 2 + 120)
        colour = [CHERRY, LEMON, LIME, BLUE, GRAPE, ORANGE][k % 6]
        for e in inked(pts([(x0, y0), (x1, y1), tip]) + " Z", colour[1], round_=10, outline=8):
            svg.add(e)
        svg.add(path(pts([(x0 + 20, y0 + 12), (tip[0] - 6, tip[1] - 40)]), fill="none", stroke=WHITE, stroke_width=8,
                     stroke_linecap="round", opacity=0.5))
    # Sparkles at the sides.
    for sx, sy, r in ((140, 520, 40), (1400, 600, 48), (230, 1120, 30), (1160, 1470, 30), (90, 840, 22), (1460, 930, 24)):
        svg.add(path(sparkle_d(sx, sy, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    # The counter the drink stands on.
    add_counter(svg, W, H, grains=7, first=60)
    return svg


def add_counter(svg, W, H, grains, first):
    """The orange counter along the bottom, with its wood grain every 230 from `first`."""
    top = 1560
    svg.add(rect(0, top - 10, W, 40, fill=INK, opacity=0.12))
    svg.add(rect(0, top, W, H - top, fill=svg.linear([(0, ORANGE[0]), (0.12, "#FFD9A8"), (1, "#F6B97A")], 0, top, 0, H)))
    svg.add(rect(0, top, W, 34, fill=ORANGE[1]))
    svg.add(rect(0, top + 34, W, 10, fill=ORANGE[2], opacity=0.6))
    for k in range(grains):
        svg.add(rect(k * 230 + first, top + 110 + (k % 2) * 120, 150, 14, 7, fill=ORANGE[1], opacity=0.35))


def background_side():
    """The sticker shop's wall running on beside the game in a wide window: its stripes in step,
    dots and sparkles of its own, more bunting hung from the background's hooks at either end,
    and the counter."""
    W, H = 3584, 2048
    half = W / 2
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, "#E9DDFF"), (0.7, "#F8EEFF"), (1, "#FFF3F8")], 0, 0, 0, H)))
    for k in range(0, int(W / 128)):
        svg.add(rect(k * 128 + 40, 0, 48, 1560, fill=WHITE, opacity=0.28))
    for k in range(130):
        x = (k * 263 + 91) % W
        y = 260 + (k * 157) % 1260
        svg.add(circle(x, y, 9 + (k % 3) * 3, fill=[CHERRY[0], LEMON[0], BLUE[0], LIME[0]][k % 4], opacity=0.5))
    flags = 13
    for start in (0, half):
        fw = half / flags
        svg.add(path("M%s,70 Q%s,140 %s,70" % (num(start), num(start + half / 2), num(start + half)), fill="none",
                     stroke=INK, stroke_width=8))
        for k in range(flags):
            x0 = k * fw + 8
            x1 = x0 + fw - 16
            t0, t1 = x0 / half, x1 / half
            y0 = 70 + 140 * t0 * (1 - t0)
            y1 = 70 + 140 * t1 * (1 - t1)
            tip = (start + (x0 + x1) / 2, (y0 + y1) / 2 + 120)
            colour = [GRAPE, ORANGE, CHERRY, LEMON, LIME, BLUE][k % 6]
            for e in inked(pts([(start + x0, y0), (start + x1, y1), tip]) + " Z", colour[1], round_=10, outline=8):
                svg.add(e)
    for sx, sy, r in ((400, 700, 40), (1300, 1200, 30), (2200, 560, 44), (3100, 1000, 30)):
        svg.add(path(sparkle_d(sx, sy, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    add_counter(svg, W, H, grains=15, first=100)
    return svg


def sticker_sheet(svg, cx, cy, turn, minis, rows=3):
    """A pinned sheet of little stickers: two columns, a pin at the top."""
    w, h = SHEET_W, 120 * rows + 40
    x, y = cx - w / 2, cy - h / 2
    svg.add('<g transform="rotate(%s %s %s)">' % (num(turn), num(cx), num(cy)))
    svg.add(rect(x + 6, y + 12, w, h, 28, fill=INK, opacity=0.12))
    for e in inked(rounded_rect_d(x, y, w, h, 28), CREAM[0], outline=8):
        svg.add(e)
    for k, (colour, kind) in enumerate(minis):
        mx = x + 70 + (k % 2) * 110
        my = y + 80 + (k // 2) * 120
        if kind == "star":
            d = star_d(mx, my + 4, 42, 20)
        elif kind == "heart":
            d = heart_d(mx, my + 6, 88)
        else:
            d = circle_d(mx, my, 36)
        svg.add(path(d, fill=WHITE, stroke=WHITE, stroke_width=22, stroke_linejoin="round"))
        svg.add(path(d, fill=colour[1], stroke=INK, stroke_width=7, stroke_linejoin="round"))
    svg.add(circle(cx, y + 6, 18, fill=CHERRY[1], stroke=INK, stroke_width=7))
    svg.add(circle(cx - 5, y + 1, 6, fill=WHITE, opacity=0.7))
    svg.add("</g>")


SHEET_W = 250


def wall_sheet(turn, minis, rows):
    """A sheet on its own, to stand at a side of the screen whatever its shape."""
    def make():
        W, H = 320, 120 * rows + 140
        svg = Svg(W, H)
        sticker_sheet(svg, W / 2, H / 2, turn, minis, rows)
        return svg
    return make


# ---------------------------------------------------------------- straws

STRAW_W = 683
STRAW_H = 1024
CUP_X = 221     # the cup's centre, from the straw picture's left
STRAW_WIDTH = 58


def straw_lines():
    """Centre lines of the straw shapes, all leaving the lid straight up through its middle."""
    up = "M%s,1010 L%s,330" % (CUP_X, CUP_X)
    return {
        "bent": up + " Q%s,230 %s,170 L560,60" % (CUP_X, CUP_X + 70),
        "tall": up + " L%s,120 Q%s,40 %s,50 L470,80" % (CUP_X, CUP_X, CUP_X + 80),
        "curly": up + " C221,200 420,260 420,160 C420,70 300,70 300,150 C300,230 470,230 520,110 L600,40",
        "zigzag": up + " L%s,290 L320,230 L240,160 L340,100 L300,40" % CUP_X,
        "loop": up + " C221,120 520,120 520,240 C520,340 360,330 380,220 C400,110 540,60 620,60",
    }


def straw_elements(line, colour, stripes=(), gloss=True):
    out = inked_line(line, colour[1], STRAW_WIDTH)
    for stripe_colour, dash, offset in stripes:
        out.append(path(line, fill="none", stroke=stripe_colour, stroke_width=STRAW_WIDTH, stroke_dasharray=dash,
                        stroke_dashoffset=offset))
    # A darker edge on the right and a gloss on the left make it round.
    out.append(path(line, fill="none", stroke=colour[2], stroke_width=10, opacity=0.35,
                    transform="translate(%s 0)" % num(STRAW_WIDTH * 0.32)))
    if gloss:
        out.append(path(line, fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.55,
                        transform="translate(%s 0)" % num(-STRAW_WIDTH * 0.25)))
    return out


STRAWS = {
    # name: (line, colour, stripes)
    "StrawCherry": ("bent", CHERRY, [(WHITE, "30 30", 0)]),
    "StrawLemon": ("tall", LEMON, [(WHITE, "22 22", 0)]),
    "StrawLime": ("bent", LIME, []),
    "StrawBlueCurly": ("curly", BLUE, [(WHITE, "26 26", 0)]),
    "StrawGrapeZigzag": ("zigzag", GRAPE, [(LEMON[1], "20 40", 0)]),
    "StrawRainbowLoop": ("loop", CHERRY, [(LEMON[1], "24 72", 24), (LIME[1], "24 72", 48), (BLUE[1], "24 72", 72)]),
    "StrawOrange": ("tall", ORANGE, [(CREAM[0], "36 18", 0)]),
}


def straw(name):
    line, colour, stripes = STRAWS[name]

    def make():
        svg = Svg(STRAW_W, STRAW_H)
        for e in straw_elements(straw_lines()[line], colour, stripes):
            svg.add(e)
        return svg
    return make


def straw_thumb(name):
    """The part above the lid, on its own, as the list shows it."""
    line, colour, stripes = STRAWS[name]

    def make():
        W, H = 300, 420
        svg = Svg(W, H)
        svg.add('<g transform="translate(%s %s) scale(0.6)">' % (num(W / 2 - 0.6 * 415), num(12)))
        for e in straw_elements(straw_lines()[line], colour, stripes):
            svg.add(e)
        svg.add("</g>")
        return svg
    return make


# ---------------------------------------------------------------- logos

def badge(svg, cx, cy, r, colour):
    """A round sticker-like disc the logos sit on, so they read on any cup."""
    svg.add(circle(cx, cy + 6, r, fill=INK, opacity=0.2))
    svg.add(circle(cx, cy, r, fill=INK))
    svg.add(circle(cx, cy, r - 8, fill=WHITE))
    svg.add(circle(cx, cy, r - 20, fill=svg.radial([(0, colour[0]), (1, colour[1])], cx - r * 0.3, cy - r * 0.4, r * 1.2)))


def logo_star():
    svg = Svg(210, 210)
    badge(svg, 105, 102, 96, BLUE)
    for e in inked(star_d(105, 108, 66, 30), LEMON[1], round_=14, outline=8):
        svg.add(e)
    for e in face(105, 110, 56):
        svg.add(e)
    return svg


def heart_d(cx, cy, s):
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, cy + s * 0.45, cx - s * 0.95, cy - s * 0.1, cx - s * 0.45, cy - s * 0.85, cx, cy - s * 0.35,
        cx + s * 0.45, cy - s * 0.85, cx + s * 0.95, cy - s * 0.1, cx, cy + s * 0.45)))


def logo_heart():
    svg = Svg(210, 210)
    badge(svg, 105, 102, 96, PINK)
    for e in inked(heart_d(105, 112, 130), CHERRY[1], round_=6, outline=8):
        svg.add(e)
    svg.add(ellipse(78, 82, 14, 8, fill=WHITE, opacity=0.6, transform="rotate(-35 78 82)"))
    return svg


def snowflake(cx, cy, r, colour=WHITE, width=16):
    d = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        d.append(pts([(cx, cy), (ex, ey)]))
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
            d.append(pts([(mx, my), (mx + r * 0.3 * math.cos(b), my + r * 0.3 * math.sin(b))]))
    return inked_line(" ".join(d), colour, width, outline=7)


def logo_snowflake():
    svg = Svg(210, 210)
    badge(svg, 105, 102, 96, ICE)
    for e in snowflake(105, 102, 62, WHITE, 14):
        svg.add(e)
    svg.add(circle(105, 102, 14, fill=ICE[2], stroke=INK, stroke_width=6))
    return svg


def flower(cx, cy, r, petal, middle=LEMON):
    out = []
    for k in range(6):
        a = math.radians(k * 60)
        px, py = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        out += inked(circle_d(px, py, r * 0.42), petal[1], outline=7)
    out += inked(circle_d(cx, cy, r * 0.42), middle[1], outline=7)
    out.append(circle(cx - r * 0.12, cy - r * 0.14, r * 0.1, fill=WHITE, opacity=0.7))
    return out


def circle_d(cx, cy, r):
    return "M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z" % tuple(num(v) for v in (
        cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))


def logo_flower():
    svg = Svg(210, 210)
    badge(svg, 105, 102, 96, LIME)
    for e in flower(105, 102, 70, PINK):
        svg.add(e)
    return svg


def logo_crown():
    svg = Svg(210, 210)
    badge(svg, 105, 102, 96, GRAPE)
    crown = pts([(50, 140), (42, 70), (78, 100), (105, 52), (132, 100), (168, 70), (160, 140)]) + " Z"
    for e in inked(crown, LEMON[1], round_=10, outline=8):
        svg.add(e)
    svg.add(rect(54, 122, 102, 14, 7, fill=LEMON[2]))
    for x, c in ((75, CHERRY), (105, BLUE), (135, LIME)):
        svg.add(circle(x, 112, 9, fill=c[1], stroke=INK, stroke_width=5))
    for x, y in ((42, 70), (105, 52), (168, 70)):
        svg.add(circle(x, y, 10, fill=LEMON[0], stroke=INK, stroke_width=5))
    return svg


def logo_moon():
    svg = Svg(210, 210)
    badge(svg, 105, 102, 96, ("#8E86D9", "#5B51B8", "#3F3690"))
    moon = ("M%s,%s A58,58 0 1 0 %s,%s A44,44 0 1 1 %s,%s Z" % tuple(num(v) for v in (120, 46, 138, 148, 120, 46)))
    for e in inked(moon, LEMON[1], round_=6, outline=8):
        svg.add(e)
    for sx, sy, r in ((150, 70, 12), (60, 150, 9), (158, 120, 8)):
        svg.add(path(sparkle_d(sx, sy, r * 1.6), fill=WHITE))
    return svg


def logo_sun():
    svg = Svg(210, 210)
    badge(svg, 105, 102, 96, ORANGE)
    rays = []
    for k in range(10):
        a = math.radians(k * 36)
        rays.append(pts([(105 + 48 * math.cos(a), 102 + 48 * math.sin(a)), (105 + 70 * math.cos(a), 102 + 70 * math.sin(a))]))
    for e in inked_line(" ".join(rays), LEMON[1], 14, outline=6):
        svg.add(e)
    for e in inked(circle_d(105, 102, 44), LEMON[1], outline=8):
        svg.add(e)
    for e in face(105, 104, 60, cheeks="#FF9E7A"):
        svg.add(e)
    return svg


LOGOS = {
    "LogoStar": logo_star,
    "LogoHeart": logo_heart,
    "LogoSnowflake": logo_snowflake,
    "LogoFlower": logo_flower,
    "LogoCrown": logo_crown,
    "LogoMoon": logo_moon,
    "LogoSun": logo_sun,
}


# ---------------------------------------------------------------- stickers

STICKER_MARGIN = 24


def sticker(size, build):
    """A die-cut sticker: the shapes of build(inner size) inked, with a white margin round them.

    build returns (shapes, extras): shapes are (path data, fill) pairs that get the outline and
    the margin, extras plain elements drawn on top.
    """
    def make():
        svg = Svg(size, size)
        main, extras = build(size - 2 * STICKER_MARGIN)
        svg.add('<g transform="translate(%d %d)">' % (STICKER_MARGIN, STICKER_MARGIN))
        for d, fill in main:
            svg.add(path(d, fill=INK, stroke=INK, stroke_width=2 * 8 + 24, stroke_linejoin="round", opacity=0.18,
                         transform="translate(0 4)"))
        for d, fill in main:
            svg.add(path(d, fill=WHITE, stroke=WHITE, stroke_width=2 * 8 + 22, stroke_linejoin="round"))
        for d, fill in main:
            svg.add(path(d, fill=INK, stroke=INK, stroke_width=2 * 8, stroke_linejoin="round"))
        for d, fill in main:
            svg.add(path(d, fill=fill))
        for e in extras:
            svg.add(e)
        svg.add("</g>")
        return svg
    return make


def gloss(x, y, w, h, turn=-30):
    return ellipse(x, y, w, h, fill=WHITE, opacity=0.55, transform="rotate(%s %s %s)" % (num(turn), num(x), num(y)))


def s_star(s):
    c = s / 2
    return [(star_d(c, c + 4, s * 0.4, s * 0.19), LEMON[1])], [gloss(c - s * 0.08, c - s * 0.14, s * 0.08, s * 0.04)]


def s_heart(s):
    c = s / 2
    return [(heart_d(c, c + s * 0.06, s * 0.82), CHERRY[1])], [gloss(c - s * 0.18, c - s * 0.16, s * 0.09, s * 0.05, -40)]


def s_rainbow(s):
    c = s / 2
    out = []
    extras = []
    for k, colour in enumerate((CHERRY, ORANGE, LEMON, LIME, BLUE)):
        r = s * 0.4 - k * s * 0.055
        extras.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(num(v) for v in (c - r, c + s * 0.12, r, r, c + r, c + s * 0.12)),
                           fill="none", stroke=colour[1], stroke_width=s * 0.055))
    arch = "M%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(num(v) for v in (
        c - s * 0.43, c + s * 0.12, s * 0.43, s * 0.43, c + s * 0.43, c + s * 0.12, c + s * 0.16, c + s * 0.12,
        s * 0.16, s * 0.16, c - s * 0.16, c + s * 0.12))
    out.append((arch, WHITE))
    for cx in (c - s * 0.3, c + s * 0.3):
        extras += [circle(cx, c + s * 0.17, s * 0.1, fill=WHITE, stroke=INK, stroke_width=6),
                   circle(cx + s * 0.07, c + s * 0.15, s * 0.08, fill=WHITE)]
    return out, extras


def s_cloud(s):
    c = s / 2
    d = (rounded_rect_d(c - s * 0.38, c, s * 0.76, s * 0.24, s * 0.12) + " " + circle_d(c - s * 0.16, c + s * 0.02, s * 0.16)
         + " " + circle_d(c + s * 0.1, c - s * 0.04, s * 0.2))
    return [(d, WHITE)], face(c, c + s * 0.05, s * 0.5)


def s_donut(s):
    c = s / 2
    ring = circle_d(c, c, s * 0.38)
    extras = [path(circle_d(c, c - s * 0.02, s * 0.3), fill=PINK[1]),
              circle(c, c, s * 0.11, fill=WHITE, stroke=INK, stroke_width=8)]
    for k in range(9):
        a = math.radians(k * 40 + 10)
        x, y = c + s * 0.22 * math.cos(a), c - s * 0.02 + s * 0.22 * math.sin(a)
        colour = [LEMON, BLUE, LIME, WHITE][k % 4]
        extras.append(rect(x - s * 0.03, y - s * 0.01, s * 0.06, s * 0.02, s * 0.01, fill=colour[1] if colour != WHITE else WHITE,
                           transform="rotate(%d %s %s)" % (k * 50, num(x), num(y))))
    return [(ring, "#E8B27A")], extras


def s_cherries(s):
    c = s / 2
    stems = inked_line("M%s,%s Q%s,%s %s,%s M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
        c - s * 0.18, c + s * 0.1, c - s * 0.05, c - s * 0.2, c + s * 0.08, c - s * 0.33,
        c + s * 0.18, c + s * 0.12, c + s * 0.12, c - s * 0.15, c + s * 0.08, c - s * 0.33)), LIME[2], s * 0.04, outline=6)
    d = circle_d(c - s * 0.18, c + s * 0.18, s * 0.17) + " " + circle_d(c + s * 0.18, c + s * 0.2, s * 0.17)
    leaf = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        c + s * 0.08, c - s * 0.33, c + s * 0.25, c - s * 0.45, c + s * 0.38, c - s * 0.3, c + s * 0.22, c - s * 0.22,
        c + s * 0.08, c - s * 0.33)))
    return [(d, CHERRY[1]), (leaf, LIME[1])], stems + [gloss(c - s * 0.23, c + s * 0.12, s * 0.05, s * 0.03),
                                                       gloss(c + s * 0.13, c + s * 0.14, s * 0.05, s * 0.03)]


def s_sparkle(s):
    c = s / 2
    return [(sparkle_d(c, c, s * 0.42), LEMON[0]), (sparkle_d(c + s * 0.27, c - s * 0.27, s * 0.13), WHITE)], []


def s_fish(s):
    c = s / 2
    body = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
        c - s * 0.3, c, c, c - s * 0.34, c + s * 0.2, c, c, c + s * 0.34, c - s * 0.3, c)))
    tail = pts([(c + s * 0.14, c), (c + s * 0.42, c - s * 0.2), (c + s * 0.42, c + s * 0.2)]) + " Z"
    return [(tail, ORANGE[2]), (body, ORANGE[1])], [
        circle(c - s * 0.15, c - s * 0.05, s * 0.05, fill=INK), circle(c - s * 0.165, c - s * 0.07, s * 0.017, fill=WHITE),
        path("M%s,%s q%s,%s %s,0" % tuple(num(v) for v in (c - s * 0.26, c + s * 0.07, s * 0.04, s * 0.04, s * 0.08)),
             fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"),
        path(pts([(c, c - s * 0.2), (c, c + s * 0.2)]), fill="none", stroke=ORANGE[0], stroke_width=7, stroke_linecap="round")]


def s_flower(s):
    c = s / 2
    d = " ".join(circle_d(c + s * 0.2 * math.cos(math.radians(k * 72 - 90)), c + s * 0.2 * math.sin(math.radians(k * 72 - 90)),
                          s * 0.16) for k in range(5))
    return [(d, GRAPE[1]), (circle_d(c, c, s * 0.14), LEMON[1])], face(c, c, s * 0.22)


def s_lollipop(s):
    c = s / 2
    stick = inked_line(pts([(c, c + s * 0.05), (c, c + s * 0.44)]), WHITE, s * 0.06, outline=7)
    swirl = path("M%s,%s a%s,%s 0 1 1 %s,%s a%s,%s 0 1 1 %s,%s a%s,%s 0 1 1 %s,%s" % tuple(num(v) for v in (
        c, c - s * 0.1, s * 0.05, s * 0.05, 0, s * 0.1, s * 0.1, s * 0.1, 0, -s * 0.2, s * 0.17, s * 0.17, 0, s * 0.34)),
        fill="none", stroke=WHITE, stroke_width=s * 0.05, stroke_linecap="round")
    return [(circle_d(c, c - s * 0.1, s * 0.3), CHERRY[1])], stick + [swirl]


def s_moon(s):
    c = s / 2
    moon = ("M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 1 %s,%s Z" % tuple(num(v) for v in (
        c + s * 0.08, c - s * 0.38, s * 0.38, s * 0.38, c + s * 0.2, c + s * 0.33, s * 0.3, s * 0.3, c + s * 0.08, c - s * 0.38)))
    return [(moon, LEMON[1])], [ellipse(c - s * 0.12, c + s * 0.1, s * 0.04, s * 0.055, fill=INK),
                                path("M%s,%s q%s,%s %s,0" % tuple(num(v) for v in (c - s * 0.2, c + s * 0.22, s * 0.06, s * 0.05, s * 0.12)),
                                     fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")]


def s_balloon(s):
    c = s / 2
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        c, c + s * 0.2, c - s * 0.36, c + s * 0.05, c - s * 0.28, c - s * 0.42, c, c - s * 0.42,
        c + s * 0.28, c - s * 0.42, c + s * 0.36, c + s * 0.05, c, c + s * 0.2)))
    knot = pts([(c, c + s * 0.18), (c - s * 0.05, c + s * 0.26), (c + s * 0.05, c + s * 0.26)]) + " Z"
    string = path("M%s,%s q%s,%s 0,%s q%s,%s 0,%s" % tuple(num(v) for v in (c, c + s * 0.26, s * 0.06, s * 0.05, s * 0.1,
                                                                           -s * 0.06, s * 0.05, s * 0.1)),
                  fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")
    return [(d, BLUE[1]), (knot, BLUE[2])], [string, gloss(c - s * 0.12, c - s * 0.22, s * 0.07, s * 0.04)]


def s_icecream(s):
    c = s / 2
    cone = pts([(c - s * 0.2, c), (c + s * 0.2, c), (c, c + s * 0.44)]) + " Z"
    scoop = circle_d(c - s * 0.1, c - s * 0.06, s * 0.16) + " " + circle_d(c + s * 0.1, c - s * 0.06, s * 0.16) + " " + \
        circle_d(c, c - s * 0.22, s * 0.17)
    waffle = path(" ".join(pts([(c - s * 0.16 + k * s * 0.1, c), (c - s * 0.04 + k * s * 0.1, c + s * 0.2)]) for k in range(3)),
                  fill="none", stroke=ORANGE[2], stroke_width=5, stroke_linecap="round")
    return [(cone, "#F2C27A"), (scoop, PINK[1])], [waffle, circle(c, c - s * 0.38, s * 0.05, fill=CHERRY[1], stroke=INK,
                                                                  stroke_width=5)] + face(c, c - s * 0.12, s * 0.22)


def bear(colour, muzzle, ears_inner, patches=None):
    def build(s):
        c = s / 2
        head = circle_d(c, c + s * 0.04, s * 0.3)
        ears = circle_d(c - s * 0.24, c - s * 0.2, s * 0.11) + " " + circle_d(c + s * 0.24, c - s * 0.2, s * 0.11)
        extras = [circle(c - s * 0.24, c - s * 0.2, s * 0.055, fill=ears_inner), circle(c + s * 0.24, c - s * 0.2, s * 0.055, fill=ears_inner)]
        if patches:
            extras += [ellipse(c - s * 0.12, c - s * 0.0, s * 0.075, s * 0.09, fill=patches, transform="rotate(20 %s %s)" % (num(c - s * 0.12), num(c))),
                       ellipse(c + s * 0.12, c - s * 0.0, s * 0.075, s * 0.09, fill=patches, transform="rotate(-20 %s %s)" % (num(c + s * 0.12), num(c)))]
        extras.append(ellipse(c, c + s * 0.14, s * 0.13, s * 0.1, fill=muzzle))
        extras.append(ellipse(c, c + s * 0.1, s * 0.045, s * 0.032, fill=INK))
        extras.append(path("M%s,%s q%s,%s %s,0 q%s,%s %s,0" % tuple(num(v) for v in (
            c - s * 0.06, c + s * 0.16, s * 0.03, s * 0.04, s * 0.06, s * 0.03, s * 0.04, s * 0.06)),
            fill="none", stroke=INK, stroke_width=5, stroke_linecap="round"))
        for side in (-1, 1):
            ex = c + side * s * 0.12
            extras.append(ellipse(ex, c - s * 0.0, s * 0.03, s * 0.04, fill=INK))
            extras.append(circle(ex - s * 0.01, c - s * 0.02, s * 0.012, fill=WHITE))
            extras.append(ellipse(c + side * s * 0.2, c + s * 0.12, s * 0.045, s * 0.028, fill=CHERRY[0], opacity=0.85))
        return [(ears, colour), (head, colour)], extras
    return build


def new_cat(s):
    c = s / 2
    head = ("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s A%s,%s 0 1 1 %s,%s Z" % tuple(num(v) for v in (
        c - s * 0.3, c - s * 0.02, c - s * 0.3, c - s * 0.34, c - s * 0.12, c - s * 0.2, c + s * 0.12, c - s * 0.2,
        c + s * 0.3, c - s * 0.34, s * 0.31, s * 0.28, c - s * 0.3, c - s * 0.02)))
    whiskers = path(" ".join(pts([(c + k * s * 0.14, c + s * 0.1), (c + k * s * 0.36, c + s * 0.06 + j * s * 0.06)])
                             for k in (-1, 1) for j in (0, 1)), fill="none", stroke=INK, stroke_width=4, stroke_linecap="round")
    return [(head, ORANGE[1])], [whiskers] + face(c, c + s * 0.02, s * 0.42)


def new_penguin(s):
    c = s / 2
    body = rounded_rect_d(c - s * 0.26, c - s * 0.36, s * 0.52, s * 0.72, s * 0.26)
    belly = path(rounded_rect_d(c - s * 0.17, c - s * 0.16, s * 0.34, s * 0.48, s * 0.17), fill=WHITE)
    beak = path(pts([(c - s * 0.06, c - s * 0.1), (c + s * 0.06, c - s * 0.1), (c, c - s * 0.02)]) + " Z", fill=ORANGE[1],
                stroke=INK, stroke_width=4, stroke_linejoin="round")
    feet = [ellipse(c - s * 0.1, c + s * 0.36, s * 0.08, s * 0.035, fill=ORANGE[1], stroke=INK, stroke_width=4),
            ellipse(c + s * 0.1, c + s * 0.36, s * 0.08, s * 0.035, fill=ORANGE[1], stroke=INK, stroke_width=4)]
    eyes = []
    for side in (-1, 1):
        eyes += [circle(c + side * s * 0.09, c - s * 0.18, s * 0.06, fill=WHITE),
                 ellipse(c + side * s * 0.09, c - s * 0.18, s * 0.025, s * 0.035, fill=INK)]
    return [(body, "#4A4F7A")], [belly] + eyes + [beak] + feet


def new_rainbow_heart(s):
    c = s / 2
    extras = []
    for k, colour in enumerate((CHERRY, ORANGE, LEMON, LIME, BLUE)):
        extras.append(path(heart_d(c, c + s * 0.06, s * 0.82 * (1 - k * 0.16)), fill=colour[1]))
    return [(heart_d(c, c + s * 0.06, s * 0.82), CHERRY[1])], extras + [gloss(c - s * 0.18, c - s * 0.16, s * 0.09, s * 0.05, -40)]


def new_snowman(s):
    c = s / 2
    d = circle_d(c, c + s * 0.16, s * 0.22) + " " + circle_d(c, c - s * 0.17, s * 0.16)
    hat = rect(c - s * 0.12, c - s * 0.45, s * 0.24, s * 0.14, 6, fill=CHERRY[1], stroke=INK, stroke_width=5)
    brim = rect(c - s * 0.18, c - s * 0.33, s * 0.36, s * 0.05, 6, fill=CHERRY[2], stroke=INK, stroke_width=5)
    nose = path(pts([(c, c - s * 0.16), (c + s * 0.12, c - s * 0.13), (c, c - s * 0.11)]) + " Z", fill=ORANGE[1], stroke=INK,
                stroke_width=4, stroke_linejoin="round")
    buttons = [circle(c, c + s * 0.1 + k * s * 0.1, s * 0.025, fill=INK) for k in range(2)]
    eyes = [circle(c + side * s * 0.06, c - s * 0.21, s * 0.022, fill=INK) for side in (-1, 1)]
    return [(d, WHITE)], [hat, brim, nose] + buttons + eyes


# name: (size, build). Plain stickers are drawn at 130 (shown at 195); the new ones and the bears
# are drawn at 190 and shown at that size.
DECALS = {
    "DecalStar": (130, s_star),
    "DecalHeart": (130, s_heart),
    "DecalRainbow": (130, s_rainbow),
    "DecalCloud": (130, s_cloud),
    "DecalDonut": (130, s_donut),
    "DecalCherries": (130, s_cherries),
    "DecalSparkle": (130, s_sparkle),
    "DecalFish": (130, s_fish),
    "DecalFlower": (130, s_flower),
    "DecalLollipop": (130, s_lollipop),
    "DecalMoon": (130, s_moon),
    "DecalBalloon": (130, s_balloon),
    "DecalIceCream": (130, s_icecream),
    "DecalBearBrown": (190, bear(BROWN[1], BROWN[0], BROWN[2])),
    "DecalBearPanda": (190, bear(WHITE, WHITE, INK, patches=INK)),
    "DecalBearPolar": (190, bear("#F4FBFF", WHITE, ICE[1])),
    "NewDecalCat": (190, new_cat),
    "NewDecalPenguin": (190, new_penguin),
    "NewDecalRainbowHeart": (190, new_rainbow_heart),
    "NewDecalSnowman": (190, new_snowman),
}


# ---------------------------------------------------------------- buttons and toggles

ICON = 180  # drawn at the size the category toggles show their pictures


def straw_icon():
    svg = Svg(ICON, ICON)
    line = "M58,164 L58,84 Q58,52 90,40 L150,20"
    for e in inked_line(line, CHERRY[1], 38, outline=10):
        svg.add(e)
    svg.add(path(line, fill="none", stroke=WHITE, stroke_width=38, stroke_dasharray="19 19"))
    svg.add(path("M47,150 L47,88", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round", opacity=0.6))
    for sx, sy, r in ((128, 104, 22), (150, 150, 14)):
        svg.add(path(sparkle_d(sx, sy, r), fill=LEMON[0], stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


def logo_icon():
    svg = Svg(ICON, ICON)
    badge(svg, 90, 86, 80, BLUE)
    for e in inked(star_d(90, 92, 54, 25), LEMON[1], round_=12, outline=8):
        svg.add(e)
    for e in face(90, 94, 46):
        svg.add(e)
    return svg


def decal_icon():
    svg = Svg(ICON, ICON)
    body = pts([(22, 30), (150, 30), (150, 112), (104, 158), (22, 158)]) + " Z"
    curl = pts([(150, 112), (104, 158), (110, 118)]) + " Z"
    for e in inked(body, WHITE, round_=16, outline=10):
        svg.add(e)
    svg.add(path(heart_d(82, 96, 96), fill=CHERRY[1]))
    svg.add(ellipse(64, 74, 9, 5, fill=WHITE, opacity=0.6, transform="rotate(-35 64 74)"))
    for e in inked(curl, MUTED[0], round_=10, outline=8):
        svg.add(e)
    for e in inked(star_d(146, 38, 30, 14), LEMON[1], round_=8, outline=7):
        svg.add(e)
    return svg


def icon_bin(cx, cy, r):
    s = r * 0.5
    can = pts([(cx - s * 0.7, cy - s * 0.45), (cx + s * 0.7, cy - s * 0.45), (cx + s * 0.55, cy + s), (cx - s * 0.55, cy + s)]) + " Z"
    lid = rounded_rect_d(cx - s * 0.9, cy - s * 0.78, s * 1.8, s * 0.26, s * 0.13)
    knob = rounded_rect_d(cx - s * 0.25, cy - s * 1.0, s * 0.5, s * 0.3, s * 0.12)
    out = inked(knob, WHITE) + inked(can, WHITE, round_=12) + inked(lid, WHITE)
    out.append(path(" ".join(pts([(cx + k * s * 0.3, cy - s * 0.2), (cx + k * s * 0.25, cy + s * 0.75)]) for k in (-1, 0, 1)),
                    fill="none", stroke=ORANGE[1], stroke_width=s * 0.14, stroke_linecap="round"))
    return out


ART = {
    "Textures/Decorate/BackgroundSide.svg": background_side,
    "Textures/Decorate/Background.svg": background,
    "Textures/Decorate/SheetLeft.svg": wall_sheet(-7, [(LEMON, "star"), (CHERRY, "heart"), (BLUE, "dot"), (LIME, "heart"),
                                                      (GRAPE, "star"), (ORANGE, "dot")], 3),
    "Textures/Decorate/SheetRight.svg": wall_sheet(6, [(CHERRY, "dot"), (LIME, "star"), (LEMON, "heart"), (BLUE, "star")], 2),
    "Textures/Decorate/UndoButton.svg": lambda: undo_button(220),
    "Textures/Decorate/DeleteButton.svg": lambda: round_button_svg(220, ORANGE, icon_bin),
}
ART["Textures/Decorate/StrawIcon.svg"] = straw_icon
ART["Textures/Decorate/LogoIcon.svg"] = logo_icon
ART["Textures/Decorate/DecalIcon.svg"] = decal_icon
for _name in STRAWS:
    ART["Textures/Straws/%s.svg" % _name] = straw(_name)
    ART["Textures/Straws/%s_thumb.svg" % _name] = straw_thumb(_name)
for _name, _make in LOGOS.items():
    ART["Textures/Logos/%s.svg" % _name] = _make
for _name, (_size, _build) in DECALS.items():
    ART["Textures/Decals/%s.svg" % _name] = sticker(_size, _build)
