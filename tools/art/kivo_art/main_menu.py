"""Main menu: the beach background, the logo and the menu buttons."""

import math

from .candy import inked, inked_line, round_button_svg
from .characters import face, slush_cup
from .icons import icon_play
from .palette import (BLUE, CHERRY, CREAM, GRAPE, INK, LEMON, LIME, MUTED, ORANGE, OUTLINE, SAND, SEA, SKY_BOTTOM,
                      SKY_TOP, WHITE)
from .svg import Svg, circle, ellipse, num, path, pts, rect, ring_d, rounded_rect_d, sparkle_d, star_d


# ---------------------------------------------------------------- icons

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
    """Sky, clouds, sea and sand only: its edges are plain, so a window wider than the game can
    stretch them into the bars beside it. The sun, boat, starfish, beach ball and awning are
    pictures of their own, placed by the scene for each screen shape."""
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, SKY_TOP), (0.72, SKY_BOTTOM), (1, SKY_BOTTOM)], 0, 0, 0, H)))
    # Clouds, kept away from the middle where the play button sits and off the edges.
    for e in cloud(300, 1010, 170) + cloud(1250, 1140, 140) + cloud(700, 330, 100, 0.8) + cloud(1150, 1455, 100, 0.85):
        svg.add(e)
    # Sea with a far shore line, running past both edges.
    horizon = HORIZON
    svg.add(rect(0, horizon, W, H - horizon, fill=svg.linear([(0, SEA[1]), (1, SEA[0])], 0, horizon, 0, horizon + 260)))
    svg.add(rect(-20, horizon - 6, W + 40, 12, fill="#8EDCF7"))
    for k, (wx, wy, ww) in enumerate(((150, 1600, 150), (560, 1640, 190), (1000, 1595, 140), (1240, 1650, 160), (330, 1690, 120), (820, 1700, 130))):
        svg.add(path("M%s,%s q%s,-22 %s,0 q%s,-22 %s,0" % tuple(num(v) for v in (wx, wy, ww / 4, ww / 2, ww / 4, ww / 2)),
                     fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.7))
    # Beach: a wavy shoreline, foam, then sand to the bottom. The waves meet both edges at the
    # same height, so that the stretched edges line up with each other.
    top = 1730
    shore = ["M0,%s" % num(top)]
    for k in range(8):
        x0 = k * W / 8
        shore.append("Q%s,%s %s,%s" % (num(x0 + W / 16), num(top + (-34 if k % 2 else 30)), num(x0 + W / 8), num(top)))
    shore_d = " ".join(shore) + " L%s,%s L0,%s Z" % (num(W), num(H), num(H))
    svg.add(path(shore_d, fill=WHITE, opacity=0.85, transform="translate(0 -16)"))
    svg.add(path(shore_d, fill=svg.linear([(0, SAND[1]), (1, SAND[2])], 0, top, 0, H)))
    for dx, dy, r in ((300, 1990, 7), (700, 1960, 8), (1150, 2010, 9), (880, 1860, 6), (520, 1880, 6)):
        svg.add(circle(dx, dy, r, fill=SAND[2]))
    return svg


HORIZON = 1540


def background_side():
    """What a window wider than the game shows beside the beach: the same sky, sea and sand
    running on, with clouds of their own and no sun or boat. Its left half goes on from the
    background's right edge, its right half leads into the background's left edge; the shore's
    waves keep the background's period, so the tiles join without a seam."""
    W, H = 3840, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, SKY_TOP), (0.72, SKY_BOTTOM), (1, SKY_BOTTOM)], 0, 0, 0, H)))
    for e in cloud(560, 700, 150) + cloud(1420, 1180, 110, 0.9) + cloud(2500, 520, 130) + cloud(3300, 1050, 160):
        svg.add(e)
    horizon = HORIZON
    svg.add(rect(0, horizon, W, H - horizon, fill=svg.linear([(0, SEA[1]), (1, SEA[0])], 0, horizon, 0, horizon + 260)))
    svg.add(rect(0, horizon - 6, W, 12, fill="#8EDCF7"))
    for wx, wy, ww in ((300, 1610, 160), (900, 1660, 130), (1600, 1620, 180), (2300, 1670, 140), (2900, 1600, 150),
                       (3500, 1650, 170)):
        svg.add(path("M%s,%s q%s,-22 %s,0 q%s,-22 %s,0" % tuple(num(v) for v in (wx, wy, ww / 4, ww / 2, ww / 4, ww / 2)),
                     fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.7))
    top = 1730
    period = 1536 / 8
    shore = ["M0,%s" % num(top)]
    for k in range(int(W / period)):
        x0 = k * period
        shore.append("Q%s,%s %s,%s" % (num(x0 + period / 2), num(top + (-34 if k % 2 else 30)), num(x0 + period), num(top)))
    shore_d = " ".join(shore) + " L%s,%s L0,%s Z" % (num(W), num(H), num(H))
    svg.add(path(shore_d, fill=WHITE, opacity=0.85, transform="translate(0 -16)"))
    svg.add(path(shore_d, fill=svg.linear([(0, SAND[1]), (1, SAND[2])], 0, top, 0, H)))
    for dx, dy, r in ((400, 1950, 8), (1100, 2000, 7), (1800, 1900, 9), (2600, 1980, 7), (3400, 1920, 8)):
        svg.add(circle(dx, dy, r, fill=SAND[2]))
    return svg

def sun():
    """The smiling sun with soft rays; 660 across, the face 280."""
    svg = Svg(660, 660)
    sx, sy = 330, 330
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
    return svg


BOAT_SIZE = (220, 253)
BOAT_WATER = 220  # the hull sits in the water this far down the picture


def boat():
    svg = Svg(*BOAT_SIZE)
    sailboat(svg, BOAT_SIZE[0] / 2, BOAT_WATER, 1.1)
    return svg


def scaled_to(svg, side):
    """The picture drawn larger, as a square of that side: a toy a finger can tap."""
    big = Svg(side, side)
    big.defs = svg.defs
    big.group(svg.body, transform="scale(%s)" % num(side / svg.width))
    return big


def starfish():
    svg = Svg(160, 160)
    c = 80
    svg.add(path(star_d(c, c, 62, 30), fill=ORANGE[1], stroke=INK, stroke_width=10, stroke_linejoin="round",
                 transform="rotate(-12 %s %s)" % (c, c)))
    for k in range(5):
        a = math.radians(-90 - 12 + k * 72)
        svg.add(circle(c + 26 * math.cos(a), c + 26 * math.sin(a), 5, fill=ORANGE[0]))
    return svg


def beach_ball():
    svg = Svg(200, 200)
    bx, by, br = 100, 96, 80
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
    return svg


def awning():
    """The shop awning along the top: the menu is the front of a slush stand."""
    W = 1536
    stripes = 8
    sw = W / stripes
    depth = 150
    scallop = sw / 2
    svg = Svg(W, 240)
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


ART = {
    "Textures/MainMenu/BackgroundSide.svg": background_side,
    "Textures/MainMenu/Background.svg": background,
    "Textures/MainMenu/Logo.svg": logo,
    "Textures/MainMenu/Sun.svg": sun,
    "Textures/MainMenu/Boat.svg": boat,
    "Textures/MainMenu/Starfish.svg": lambda: scaled_to(starfish(), 220),
    "Textures/MainMenu/BeachBall.svg": lambda: scaled_to(beach_ball(), 220),
    "Textures/MainMenu/Awning.svg": awning,
    "Textures/MainMenu/PlayButton.svg": play_button,
    "Textures/MainMenu/InfoButton.svg": lambda: round_button_svg(220, BLUE, icon_info),
    "Textures/MainMenu/MoreGamesButton.svg": lambda: round_button_svg(220, ORANGE, icon_grid),
    "Textures/MainMenu/PrivacyButton.svg": lambda: round_button_svg(220, GRAPE, icon_shield),
    "Textures/MainMenu/MusicOn.svg": lambda: round_button_svg(220, CHERRY, icon_note),
    "Textures/MainMenu/MusicOff.svg": lambda: round_button_svg(220, MUTED, lambda cx, cy, r: icon_note(cx, cy, r, True)),
    "Textures/MainMenu/SoundOn.svg": lambda: round_button_svg(220, CHERRY, icon_speaker),
    "Textures/MainMenu/SoundOff.svg": lambda: round_button_svg(220, MUTED, lambda cx, cy, r: icon_speaker(cx, cy, r, True)),
}
