"""Chilling game: the frosty background, the start button, the instruction card, the freeze bar
with its fill, the brain-freeze picture and the plates behind the clock and the cup counter."""

import math

from .candy import candy_rounded_rect, inked, inked_line, round_button_svg
from .characters import face, slush_cup
from .icons import icon_play, icon_snowflake, icon_stopwatch, snowflake_d
from .palette import BLUE, CHERRY, CREAM, ICE, INK, LEMON, LIME, OUTLINE, WHITE
from .svg import Svg, circle, ellipse, num, path, pts, rect, rounded_rect_d, sparkle_d

FROST = ("#B5E9FB", "#6CC4E8", "#3E9CC8")


def flake(svg, cx, cy, s, opacity=0.8):
    svg.add(path(snowflake_d(cx, cy, s), fill="none", stroke=WHITE, stroke_width=s * 0.16, stroke_linecap="round",
                 opacity=opacity))


BACKGROUND_W, SIDE_W = 1536, 3600
# The far mountains of the background and of the side picture beside it, as one range: x from
# the background's left edge, the side picture following on from its right edge. A wide window
# shows the side picture on the right as it is and on the left ending at the background's left
# edge, so the range repeats every background plus side, and each picture draws the part of it
# that falls on it, mountains across its edges included.
MOUNTAINS = ((-200, 980, 900, "#CBEFFC"), (700, 900, 1100, "#D9F4FD"), (260, 1060, 900, "#E6F8FE"),
             (1736, 1020, 900, "#CBEFFC"), (2536, 920, 1100, "#D9F4FD"), (3536, 1000, 900, "#E6F8FE"),
             (4136, 940, 1000, "#CBEFFC"))


def far_mountains(svg, offset):
    """The mountains that fall on a picture whose left edge is `offset` along the range."""
    period = BACKGROUND_W + SIDE_W
    for x0, peak, w, colour in MOUNTAINS:
        for k in (-1, 0, 1):
            left = x0 + k * period - offset
            if left > svg.width or left + w < 0:
                continue
            d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(num(v) for v in (
                left, 1500, left + w * 0.3, peak - 120, left + w / 2, peak, left + w * 0.7, peak - 120, left + w, 1500))
            svg.add(path(d, fill=colour))


def background():
    W, H = 1536, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, "#7FD0F7"), (0.55, ICE[0]), (1, ICE[0])], 0, 0, 0, H)))
    far_mountains(svg, 0)
    # Falling snow at the sides, clear of the clock, the bar and the drink.
    for x, y, s in ((110, 300, 40), (1420, 380, 34), (190, 1000, 30), (1380, 1120, 44), (90, 1350, 26),
                    (1460, 720, 24), (300, 620, 22), (1250, 560, 20)):
        flake(svg, x, y, s)
    for x, y, r in ((220, 820, 18), (1440, 1420, 20)):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


def snowfield():
    """The snow the drink stands on, from its feet down past the bottom of the tallest screen,
    with an igloo on the left; the band above the snow's edge is left clear for the igloo."""
    W, H = 2400, 1300
    svg = Svg(W, H)
    top = 220
    d = "M0,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L0,%s Z" % tuple(num(v) for v in (
        top + 30, W * 0.25, top - 40, W * 0.5, top + 10, W * 0.8, top + 60, W, top, W, H, H))
    svg.add(path(d, fill=svg.linear([(0, WHITE), (1, "#DDF3FC")], 0, top, 0, H)))
    svg.add(ellipse(1160, 290, 240, 40, fill=FROST[2], opacity=0.18))
    # An igloo on the left, a little friend in the cold.
    ix, iy, ir = 660, top + 70, 150
    dome = "M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (ix - ir, iy, ir, ir * 0.9, ix + ir, iy))
    for e in inked(dome, WHITE, outline=8):
        svg.add(e)
    for k in range(1, 3):
        y = iy - ir * 0.9 * k / 3
        half = math.sqrt(max(0.0, 1 - (k / 3) ** 2)) * ir
        svg.add(path(pts([(ix - half, y), (ix + half, y)]), fill="none", stroke=ICE[1], stroke_width=6))
    door = "M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (ix - 46, iy, 46, 60, ix + 46, iy))
    svg.add(path(door, fill=FROST[2], stroke=INK, stroke_width=8, stroke_linejoin="round"))
    return svg


def snowfield_side():
    """Snow running on past the field in a wide window, plain, without the igloo: it leaves the
    field's right edge and comes into its left edge at their heights and slopes, so that the
    snow's line has no corner there."""
    W, H = 2400, 1300
    svg = Svg(W, H)
    d = "M0,220 Q720,130 1080,190 Q1440,250 1620,285 Q1800,320 2400,250 L%s,%s L0,%s Z" % (num(W), num(H), num(H))
    svg.add(path(d, fill=svg.linear([(0, WHITE), (1, "#DDF3FC")], 0, 220, 0, H)))
    return svg


def background_side():
    """The icy sky and far mountains running on beside the game in a wide window."""
    W, H = SIDE_W, 2048
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, fill=svg.linear([(0, "#7FD0F7"), (0.55, ICE[0]), (1, ICE[0])], 0, 0, 0, H)))
    far_mountains(svg, BACKGROUND_W)
    for x, y, s in ((300, 420, 36), (900, 800, 28), (1500, 300, 40), (2100, 700, 30), (2800, 460, 34), (3300, 1100, 26)):
        flake(svg, x, y, s)
    return svg


def start_button():
    return round_button_svg(280, LIME, icon_play, lip=12)


def plate(icon):
    def make():
        W, H = 460, 210
        svg = Svg(W, H)
        candy_rounded_rect(svg, 0, 0, W, H - 12, 70, CREAM, lip=12)
        for e in icon(86, 98, 58):
            svg.add(e)
        return svg
    return make


def small_cup(cx, cy, s):
    """A little full KIVO cup as an icon: s is its height."""
    w = s * 0.62
    top, bottom = cy - s * 0.25, cy + s * 0.5
    cup = pts([(cx - w / 2, top), (cx + w / 2, top), (cx + w * 0.36, bottom), (cx - w * 0.36, bottom)]) + " Z"
    out = inked(cup, CHERRY[1], round_=8, outline=9)
    out.append(path(pts([(cx - w * 0.44, top + s * 0.3), (cx + w * 0.44, top + s * 0.3)]), fill="none",
                    stroke=LEMON[1], stroke_width=s * 0.12))
    dome = "M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (cx - w / 2, top, w / 2, s * 0.3, cx + w / 2, top))
    out += inked(dome, BLUE[1], round_=6, outline=9)
    straw = pts([(cx + w * 0.12, top - s * 0.2), (cx + w * 0.3, top - s * 0.55)])
    out = inked_line(straw, WHITE, s * 0.08, outline=7) + out
    return out


def timer_icon(cx, cy, r):
    return icon_stopwatch(cx, cy, r * 1.5, face_colour=WHITE, hand=BLUE[2])


def counter_icon(cx, cy, r):
    return small_cup(cx, cy + r * 0.1, r * 1.45)


def freeze_bar():
    W, H = 1100, 150
    svg = Svg(W, H)
    # The track: an ink pill with a frosty inside; the fill image sits in it.
    svg.add(rect(10, 24, W - 140, 112, 56, fill=INK))
    svg.add(rect(22, 36, W - 164, 88, 44, fill="#E9F8FE"))
    svg.add(rect(40, 44, W - 200, 16, 8, fill=WHITE, opacity=0.8))
    # A snowflake badge at the end: where the bar leads.
    cx, cy, r = W - 72, 75, 66
    svg.add(circle(cx, cy + 8, r, fill=INK))
    svg.add(circle(cx, cy, r, fill=INK))
    svg.add(circle(cx, cy, r - OUTLINE, fill=FROST[2]))
    svg.add(circle(cx, cy - 5, r - OUTLINE - 5, fill=svg.radial([(0, FROST[0]), (1, FROST[1])], cx - 20, cy - 25, r)))
    for e in icon_snowflake(cx, cy, r * 0.85):
        svg.add(e)
    return svg


def freeze_bar_fill():
    W, H = 960, 86
    svg = Svg(W, H)
    svg.add(rect(0, 0, W, H, 43, fill=svg.linear([(0, ICE[1]), (0.6, FROST[1]), (1, BLUE[2])], 0, 0, W, 0)))
    svg.add(rect(20, 10, W - 40, 18, 9, fill=WHITE, opacity=0.55))
    for k in range(12):
        svg.add(circle(60 + k * 78, 58, 7, fill=WHITE, opacity=0.5))
    return svg


def brain_freeze():
    """A face gone blue with cold: shivering mouth, icicles on the brow, snow all round."""
    S = 560
    svg = Svg(S, S)
    cx, cy, r = 280, 300, 210
    for k in range(10):
        a = math.radians(k * 36 + 10)
        flake(svg, cx + 250 * math.cos(a), cy + 235 * math.sin(a) - 10, 22 + 6 * (k % 3), opacity=1.0)
    svg.add(circle(cx, cy + 12, r, fill=INK))
    svg.add(circle(cx, cy, r + OUTLINE, fill=INK))
    svg.add(circle(cx, cy, r, fill=FROST[1]))
    svg.add(circle(cx, cy - 12, r - 14, fill=svg.radial([(0, "#EAFBFF"), (0.7, ICE[1]), (1, FROST[1])], cx - 60, cy - 90, r * 1.1)))
    # A cap of ice with icicles hanging over the brow.
    cap = "M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (cx - r + 14, cy - 70, r - 14, r * 0.8, cx + r - 14, cy - 70))
    svg.add(path(cap, fill=WHITE, opacity=0.95))
    for k in range(7):
        x = cx - r * 0.75 + k * r * 0.25
        length = 44 + 26 * ((k * 37) % 3)
        svg.add(path(pts([(x - 16, cy - 72), (x + 16, cy - 72), (x, cy - 72 + length)]) + " Z", fill=WHITE,
                     stroke=ICE[2], stroke_width=5, stroke_linejoin="round"))
    # Eyes squeezed shut, blue cheeks and a wobbly, chattering mouth.
    for side in (-1, 1):
        ex = cx + side * 78
        svg.add(path("M%s,%s L%s,%s L%s,%s" % tuple(num(v) for v in (
            ex - side * 30, cy + 6, ex + side * 18, cy + 26, ex - side * 30, cy + 46)), fill="none", stroke=INK,
            stroke_width=14, stroke_linecap="round", stroke_linejoin="round"))
        svg.add(ellipse(cx + side * 132, cy + 78, 32, 18, fill=BLUE[1], opacity=0.6))
    mouth = "M%s,%s" % (num(cx - 80), num(cy + 118))
    for k in range(8):
        mouth += " L%s,%s" % (num(cx - 80 + (k + 1) * 20), num(cy + (104 if k % 2 == 0 else 132)))
    svg.add(path(mouth, fill="none", stroke=INK, stroke_width=12, stroke_linecap="round", stroke_linejoin="round"))
    # Shiver lines beside the head.
    for side in (-1, 1):
        for k in range(3):
            x = cx + side * (r + 28 + k * 0)
            y = cy - 30 + k * 50
            svg.add(path("M%s,%s q%s,%s %s,%s" % tuple(num(v) for v in (x, y, side * 14, 12, 0, 26)), fill="none",
                         stroke=INK, stroke_width=8, stroke_linecap="round"))
    return svg


def instruction():
    """How to play, without words: hold the straw and count the cups, but mind the brain freeze."""
    W, H = 1200, 880
    svg = Svg(W, H)
    candy_rounded_rect(svg, 0, 0, W, H - 14, 90, CREAM, lip=14)
    # Top half: a finger on the straw of a cup, an arrow, three cups = drink many.
    svg.add(rect(60, 60, W - 120, 360, 60, fill=WHITE, opacity=0.7))
    slush_cup(svg, 230, 190, 150, 190, [CHERRY, LEMON, BLUE])
    fx, fy = 322, 108
    for k, r in enumerate((30, 48)):
        svg.add(circle(fx, fy, r, fill="none", stroke=LEMON[2], stroke_width=8 - 2 * k, opacity=0.9))
    svg.add(circle(fx, fy, 14, fill=LEMON[1], stroke=INK, stroke_width=6))
    for e in inked_line(pts([(450, 240), (600, 240)]) + " " + pts([(560, 200), (604, 240), (560, 280)]), LIME[1], 30):
        svg.add(e)
    for k, x in enumerate((720, 860, 1000)):
        for e in small_cup(x, 250 - (k % 2) * 16, 170):
            svg.add(e)
    # Bottom half: the bar filling to the snowflake, an arrow, the frozen face = wait for the thaw.
    svg.add(rect(60, 460, W - 120, 340, 60, fill=WHITE, opacity=0.7))
    svg.add(rect(110, 580, 420, 90, 45, fill=INK))
    svg.add(rect(122, 592, 396, 66, 33, fill="#E9F8FE"))
    svg.add(rect(122, 592, 300, 66, 33, fill=svg.linear([(0, ICE[1]), (1, BLUE[2])], 122, 0, 422, 0)))
    svg.add(circle(560, 625, 62, fill=INK))
    svg.add(circle(560, 625, 50, fill=FROST[1]))
    for e in icon_snowflake(560, 625, 52):
        svg.add(e)
    for e in inked_line(pts([(660, 625), (790, 625)]) + " " + pts([(750, 585), (794, 625), (750, 665)]), LIME[1], 30):
        svg.add(e)
    fcx, fcy, fr = 960, 630, 120
    svg.add(circle(fcx, fcy, fr + OUTLINE, fill=INK))
    svg.add(circle(fcx, fcy, fr, fill=ICE[1]))
    for side in (-1, 1):
        ex = fcx + side * 42
        svg.add(path("M%s,%s L%s,%s L%s,%s" % tuple(num(v) for v in (
            ex - side * 16, fcy - 14, ex + side * 10, fcy, ex - side * 16, fcy + 14)), fill="none", stroke=INK,
            stroke_width=9, stroke_linecap="round", stroke_linejoin="round"))
    mouth = "M%s,%s" % (num(fcx - 44), num(fcy + 56))
    for k in range(4):
        mouth += " L%s,%s" % (num(fcx - 44 + (k + 1) * 22), num(fcy + (46 if k % 2 == 0 else 66)))
    svg.add(path(mouth, fill="none", stroke=INK, stroke_width=8, stroke_linecap="round", stroke_linejoin="round"))
    for k in range(5):
        x = fcx - 70 + k * 35
        svg.add(path(pts([(x - 10, fcy - 78), (x + 10, fcy - 78), (x, fcy - 50)]) + " Z", fill=WHITE, stroke=ICE[2],
                     stroke_width=4, stroke_linejoin="round"))
    return svg


ART = {
    "Textures/Chilling/SnowfieldSide.svg": snowfield_side,
    "Textures/Chilling/BackgroundSide.svg": background_side,
    "Textures/Chilling/Background.svg": background,
    "Textures/Chilling/Snowfield.svg": snowfield,
    "Textures/Chilling/StartButton.svg": start_button,
    "Textures/Chilling/Instruction.svg": instruction,
    "Textures/Chilling/FreezeBar.svg": freeze_bar,
    "Textures/Chilling/FreezeBarFill.svg": freeze_bar_fill,
    "Textures/Chilling/BrainFreeze.svg": brain_freeze,
    "Textures/Chilling/TimerPlate.svg": plate(timer_icon),
    "Textures/Chilling/CounterPlate.svg": plate(counter_icon),
}
