"""Drink station: the picnic table by the sea, the how-to-drink hand and the station's buttons."""

import math

from .candy import inked, inked_line, round_button_svg
from .common import icon_restart
from .icons import icon_snowflake, icon_stopwatch
from .palette import (BLUE, CHERRY, CREAM, GRAPE, ICE, INK, LEMON, ORANGE, OUTLINE, SAND, SEA, SKY_BOTTOM, SKY_TOP,
                      WHITE)
from .svg import Svg, circle, ellipse, num, path, pts, rect, rounded_rect_d, sparkle_d


# ---------------------------------------------------------------- background

def soft_cloud(svg, cx, cy, s):
    for dx, dy, r in ((-0.5, 0.12, 0.36), (-0.1, -0.12, 0.48), (0.38, 0.02, 0.4)):
        svg.add(circle(cx + dx * s, cy + dy * s + s * 0.07, r * s, fill="#BFE6FA"))
    for dx, dy, r in ((-0.5, 0.12, 0.36), (-0.1, -0.12, 0.48), (0.38, 0.02, 0.4)):
        svg.add(circle(cx + dx * s, cy + dy * s, r * s, fill=WHITE))
    svg.add(rect(cx - s * 0.85, cy + s * 0.05, s * 1.6, s * 0.42, s * 0.21, fill=WHITE))


def umbrella(svg, cx, top, s):
    """A striped beach umbrella leaning over the side of the table."""
    pole = pts([(cx, top + 40 * s), (cx + 30 * s, top + 900 * s)])
    for e in inked_line(pole, CREAM[2], 22 * s, outline=8):
        svg.add(e)
    w = 420 * s
    segments = 6
    for k in range(segments):
        x0 = cx - w + k * 2 * w / segments
        x1 = x0 + 2 * w / segments
        colour = CHERRY[1] if k % 2 == 0 else WHITE
        d = "M%s,%s L%s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
            cx, top, x1, top + 190 * s, (x0 + x1) / 2, top + 150 * s, x0, top + 190 * s))
        svg.add(path(d, fill=colour, stroke=INK, stroke_width=8, stroke_linejoin="round"))
    svg.add(circle(cx, top - 6 * s, 20 * s, fill=LEMON[1], stroke=INK, stroke_width=8))


def background():
    """Sky, clouds and sea only: the sun and the umbrella are pictures of their own, held to the
    visible edge by the scene, so that no screen shape cuts them."""
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, SKY_TOP), (0.6, SKY_BOTTOM), (1, SKY_BOTTOM)], 0, 0, 0, H)))
    soft_cloud(svg, 1230, 560, 170)
    soft_cloud(svg, 840, 340, 95)
    soft_cloud(svg, 1320, 1050, 110)
    # Sea, far away behind the table.
    horizon = 1240
    svg.add(rect(0, horizon, W, H - horizon, fill=svg.linear([(0, SEA[0]), (1, SEA[1])], 0, horizon, 0, horizon + 420)))
    svg.add(rect(0, horizon - 5, W, 10, fill="#8EDCF7"))
    for wx, wy, ww in ((120, 1300, 140), (1180, 1330, 170), (380, 1400, 120), (1330, 1440, 110)):
        svg.add(path("M%s,%s q%s,-20 %s,0 q%s,-20 %s,0" % tuple(num(v) for v in (wx, wy, ww / 4, ww / 2, ww / 4, ww / 2)),
                     fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round", opacity=0.7))
    for x, y, r in ((1060, 200, 18),):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


SUN_SIZE = 400


def sun():
    """The sun with its soft glow, which fades out before the picture's edge."""
    svg = Svg(SUN_SIZE, SUN_SIZE)
    c = SUN_SIZE / 2
    svg.add(circle(c, c, c, fill=svg.radial([(0, WHITE, 0.75), (0.55, WHITE, 0.25), (1, WHITE, 0)], c, c, c)))
    svg.add(circle(c, c, 110, fill=svg.radial([(0, "#FFF3A0"), (0.7, LEMON[1]), (1, "#FFC22E")], c - 28, c - 36, 140)))
    svg.add(circle(c - 36, c - 40, 22, fill=WHITE, opacity=0.5))
    return svg


UMBRELLA_SIZE = (620, 700)


def umbrella_picture():
    """The beach umbrella by the table, whole: the canopy, the pole and its foot at the bottom."""
    svg = Svg(*UMBRELLA_SIZE)
    umbrella(svg, UMBRELLA_SIZE[0] / 2, 36, 0.72)
    return svg


def gingham(svg, W, H):
    """The cloth's pattern from x = 0, repeating every two cells, so that pieces of any width that
    is a whole number of repeats join without a seam."""
    svg.add(rect(0, 0, W, 40, fill=SAND[1]))
    top = 30
    svg.add(rect(0, top, W, H - top, fill=CREAM[0]))
    cell = 96
    for row in range(0, (H - top) // cell + 2):
        for col in range(0, W // cell + 1):
            if (row + col) % 2 == 0:
                svg.add(rect(col * cell, top + row * cell, cell, cell, fill=CHERRY[0], opacity=0.55))
    for col in range(0, W // cell + 1, 2):
        svg.add(rect(col * cell, top, cell, H - top, fill=CHERRY[0], opacity=0.3))
    svg.add(rect(0, top, W, 18, fill=CHERRY[2], opacity=0.5))
    svg.add(rect(0, top - 4, W, 10, fill=INK, opacity=0.2))


TABLE_SIZE = (2304, 1200)  # twelve repeats of the cloth across


def table():
    """The picnic table the drink stands on: a gingham cloth seen a little from above. It is laid
    from the drink's feet down past the bottom of the tallest screen, so it is wide and deep."""
    W, H = TABLE_SIZE
    svg = Svg(W, H)
    gingham(svg, W, H)
    # A soft shadow where the drink stands: left of centre, as the scene places it.
    svg.add(ellipse(W / 2 - 180, 96, 230, 42, fill=INK, opacity=0.16))
    return svg


def table_side():
    """The cloth running on past the table in a wide window: eight repeats, no shadow."""
    W, H = 1536, TABLE_SIZE[1]
    svg = Svg(W, H)
    gingham(svg, W, H)
    return svg


def background_side():
    """Sky and sea running on beside the station in a wide window, with clouds of their own and
    no sun or umbrella. The left half goes on from the background's right edge, the right half
    leads into its left edge."""
    W, H = 3600, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, SKY_TOP), (0.6, SKY_BOTTOM), (1, SKY_BOTTOM)], 0, 0, 0, H)))
    soft_cloud(svg, 500, 420, 120)
    soft_cloud(svg, 1300, 820, 150)
    soft_cloud(svg, 2300, 600, 140)
    soft_cloud(svg, 3150, 330, 100)
    horizon = 1240
    svg.add(rect(0, horizon, W, H - horizon, fill=svg.linear([(0, SEA[0]), (1, SEA[1])], 0, horizon, 0, horizon + 420)))
    svg.add(rect(0, horizon - 5, W, 10, fill="#8EDCF7"))
    for wx, wy, ww in ((260, 1320, 150), (900, 1410, 120), (1500, 1350, 170), (2200, 1300, 130), (2800, 1420, 150),
                       (3300, 1340, 110)):
        svg.add(path("M%s,%s q%s,-20 %s,0 q%s,-20 %s,0" % tuple(num(v) for v in (wx, wy, ww / 4, ww / 2, ww / 4, ww / 2)),
                     fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round", opacity=0.7))
    for x, y, r in ((820, 260, 20), (2700, 980, 24)):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


# ---------------------------------------------------------------- how to drink

def instruction():
    """A hand pressing down with one finger, with rings where it presses: hold here to drink."""
    S = 440
    svg = Svg(S, S)
    # Press rings round the fingertip, lower left, where the straw is.
    tx, ty = 116, 362
    for k, r in enumerate((40, 60, 76)):
        svg.add(circle(tx, ty, r, fill="none", stroke=WHITE, stroke_width=14 - 3 * k, opacity=0.95 - 0.22 * k))
    # The hand, turned so that the finger points down to the left.
    g = '<g transform="rotate(225 %s %s)">' % (num(250), num(230))
    svg.add(g)
    skin = ("#FFE3CC", "#FFD1B0", "#E9A98A")
    palm = rounded_rect_d(180, 210, 170, 170, 64)
    finger = rounded_rect_d(216, 40, 62, 210, 31)
    knuckles = [rounded_rect_d(280 + 0, 190, 56, 120, 28), rounded_rect_d(318, 214, 50, 110, 25)]
    thumb = rounded_rect_d(130, 250, 120, 56, 28)
    shapes = [knuckles[1], knuckles[0], thumb, palm, finger]
    for d in shapes:
        svg.add(path(d, fill=INK, stroke=INK, stroke_width=2 * OUTLINE, stroke_linejoin="round"))
    for d in shapes:
        svg.add(path(d, fill=skin[1]))
    svg.add(path(rounded_rect_d(228, 60, 18, 90, 9), fill=WHITE, opacity=0.55))
    svg.add(path(rounded_rect_d(228, 52, 38, 40, 16), fill=skin[0], opacity=0.9))
    svg.add(path("M%s,%s Q%s,%s %s,%s" % (200, 340, 260, 368, 330, 330), fill="none", stroke=skin[2],
                 stroke_width=10, stroke_linecap="round", opacity=0.7))
    svg.add("</g>")
    svg.add(circle(tx, ty, 22, fill=LEMON[1], stroke=INK, stroke_width=8))
    return svg


# ---------------------------------------------------------------- buttons

def icon_home_again(cx, cy, r):
    """The round 'again' arrow round a little house: throw this drink away and start at home."""
    out = icon_restart(cx, cy, r * 1.08)
    s = r * 0.2
    house = pts([(cx - s, cy + s * 0.9), (cx - s, cy - s * 0.1), (cx, cy - s * 1.0), (cx + s, cy - s * 0.1),
                 (cx + s, cy + s * 0.9)]) + " Z"
    out += inked(house, WHITE, round_=8, outline=OUTLINE * 0.75)
    return out


def icon_refill(cx, cy, r):
    """A cup filling up again: the cup with a full slush top and an up arrow beside it."""
    s = r * 0.5
    x = cx - s * 0.28
    top, bottom = cy - s * 0.55, cy + s * 0.95
    cup = pts([(x - s * 0.55, top), (x + s * 0.55, top), (x + s * 0.4, bottom), (x - s * 0.4, bottom)]) + " Z"
    out = inked(cup, WHITE, round_=10)
    fill = pts([(x - s * 0.5, top + s * 0.28), (x + s * 0.5, top + s * 0.28), (x + s * 0.38, bottom - s * 0.06),
                (x - s * 0.38, bottom - s * 0.06)]) + " Z"
    out.append(path(fill, fill=CHERRY[1], stroke=CHERRY[1], stroke_width=6, stroke_linejoin="round"))
    out.append(path(pts([(x - s * 0.46, top + s * 0.75), (x + s * 0.45, top + s * 0.75)]), fill="none",
                    stroke=BLUE[1], stroke_width=s * 0.2))
    dome = "M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (x - s * 0.5, top, s * 0.5, s * 0.42, x + s * 0.5, top))
    out += inked(dome, CHERRY[0], round_=6)
    ax = cx + s * 0.78
    arrow = pts([(ax, cy + s * 0.7), (ax, cy - s * 0.75)])
    head = pts([(ax - s * 0.32, cy - s * 0.38), (ax, cy - s * 0.78), (ax + s * 0.32, cy - s * 0.38)])
    out += inked_line(arrow + " " + head, WHITE, s * 0.24)
    return out


def icon_camera(cx, cy, r):
    s = r * 0.5
    body = rounded_rect_d(cx - s * 1.05, cy - s * 0.55, s * 2.1, s * 1.4, s * 0.32)
    bump = rounded_rect_d(cx - s * 0.45, cy - s * 0.85, s * 0.9, s * 0.5, s * 0.16)
    out = inked(bump, WHITE, round_=6) + inked(body, WHITE, round_=6)
    out.append(circle(cx, cy + s * 0.15, s * 0.52 + OUTLINE, fill=INK))
    out.append(circle(cx, cy + s * 0.15, s * 0.52, fill=BLUE[1]))
    out.append(circle(cx, cy + s * 0.15, s * 0.3, fill=BLUE[2]))
    out.append(circle(cx - s * 0.16, cy - s * 0.02, s * 0.12, fill=WHITE, opacity=0.85))
    out.append(circle(cx + s * 0.72, cy - s * 0.3, s * 0.1, fill=LEMON[1]))
    return out


def icon_chilling(cx, cy, r):
    """A stopwatch with a snowflake on it: the race against the brain freeze."""
    out = icon_stopwatch(cx - r * 0.08, cy + r * 0.05, r * 1.15, face_colour=WHITE, hand=BLUE[2])
    out += icon_snowflake(cx + r * 0.42, cy - r * 0.42, r * 0.5, colour=WHITE)
    return out


ART = {
    "Textures/Drink/Background.svg": background,
    "Textures/Drink/Sun.svg": sun,
    "Textures/Drink/Umbrella.svg": umbrella_picture,
    "Textures/Drink/Table.svg": table,
    "Textures/Drink/TableSide.svg": table_side,
    "Textures/Drink/BackgroundSide.svg": background_side,
    "Textures/Drink/Instruction.svg": instruction,
    "Textures/Drink/RestartButton.svg": lambda: round_button_svg(220, ORANGE, icon_home_again),
    "Textures/Drink/RefillButton.svg": lambda: round_button_svg(240, LEMON, icon_refill),
    "Textures/Drink/CameraButton.svg": lambda: round_button_svg(220, GRAPE, icon_camera),
    "Textures/Drink/ChillingButton.svg": lambda: round_button_svg(280, (ICE[1], "#6CC4E8", "#3E9CC8"), icon_chilling, lip=12),
}
