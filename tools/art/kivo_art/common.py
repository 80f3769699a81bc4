"""Shared textures (Textures/Common) and the buttons every scene may use (Textures/UI)."""

import math

from .candy import inked, inked_line, round_button_svg
from .palette import BLUE, INK, LEMON, LIME, MUTED, ORANGE, OUTLINE, SAND, WHITE
from .svg import Svg, circle, num, path, pts, rect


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


def icon_undo(cx, cy, r):
    """Take one step back: a hook arrow over the top, from the right round to the left, its head
    pointing down. Unlike Previous it turns back on itself rather than running off to the left."""
    rad = r * 0.4
    width = r * 0.19
    oy = cy + r * 0.12
    start = math.radians(25)
    x1, y1 = cx + rad * math.cos(start), oy + rad * math.sin(start)
    x2, y2 = cx - rad, oy
    arc = "M%s,%s A%s,%s 0 1 0 %s,%s" % tuple(num(v) for v in (x1, y1, rad, rad, x2, y2))
    hs = r * 0.25
    head = pts([(x2 - hs, y2 - hs * 0.1), (x2, y2 + hs * 1.15), (x2 + hs, y2 - hs * 0.1)]) + " Z"
    rnd = dict(stroke_linecap="round", stroke_linejoin="round")
    return [path(arc, fill="none", stroke=INK, stroke_width=width + 2 * OUTLINE, **rnd),
            path(head, fill=INK, stroke=INK, stroke_width=8 + 2 * OUTLINE, **rnd),
            path(arc, fill="none", stroke=WHITE, stroke_width=width, **rnd),
            path(head, fill=WHITE, stroke=WHITE, stroke_width=8, **rnd)]


def icon_tick(cx, cy, r):
    """Done: a fat tick, its short arm down to the left, its long one up to the right."""
    s = r * 0.55
    tick = pts([(cx - s * 0.8, cy + s * 0.02), (cx - s * 0.22, cy + s * 0.6), (cx + s * 0.85, cy - s * 0.62)])
    return inked_line(tick, WHITE, s * 0.42)


def undo_button(size):
    """Undo is Lemon, a colour no way out uses, so it is never taken for Previous or Restart."""
    return round_button_svg(size, LEMON, icon_undo)


def phone_d(cx, cy, w, h, angle):
    """A phone's outline of w x h round (cx, cy), turned by angle degrees."""
    a = math.radians(angle)
    r = min(w, h) * 0.16

    def at(x, y):
        return (cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a))
    corners = []
    for sx, sy in ((1, -1), (1, 1), (-1, 1), (-1, -1)):
        px, py = sx * (w / 2 - r), sy * (h / 2 - r)
        start = math.atan2(sy, sx) - math.pi / 4
        corners += [at(px + r * math.cos(start + k * math.pi / 8), py + r * math.sin(start + k * math.pi / 8))
                    for k in range(5)]
    return pts(corners) + " Z"


def turn_device():
    """Turn me upright, in pictures: a faded phone lying on its side, a curved arrow, and the same
    phone standing, with the game's sky and a slush cup on its screen."""
    S = 1200
    svg = Svg(S, S)
    svg.add(circle(S / 2, S / 2, 560, fill=WHITE, opacity=0.35))
    # The phone on its side, faded: the way it is held now.
    for e in inked(phone_d(330, 560, 300, 520, 90), MUTED[0], outline=14):
        svg.add(e.replace("/>", ' opacity="0.55"/>'))
    # The arrow from it to the upright one, turning a quarter round.
    arc = "M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(num(v) for v in (300, 330, 330, 330, 690, 260))
    svg.add(path(arc, fill="none", stroke=INK, stroke_width=70, stroke_linecap="round"))
    svg.add(path(arc, fill="none", stroke=LEMON[1], stroke_width=44, stroke_linecap="round"))
    head = pts([(660, 170), (790, 262), (650, 350)]) + " Z"
    for e in inked(head, LEMON[1], round_=18, outline=13):
        svg.add(e)
    # The phone standing up, bright: the way to hold it.
    px, py, pw, ph = 800, 700, 340, 590
    for e in inked(phone_d(px, py, pw, ph, 0), INK, outline=8):
        svg.add(e)
    svg.add(rect(px - pw / 2 + 26, py - ph / 2 + 50, pw - 52, ph - 100, 26, fill="#4FC3FF"))
    svg.add(rect(px - pw / 2 + 26, py + 90, pw - 52, ph / 2 - 140, 0, fill=SAND[1]))
    cup = pts([(px - 60, py - 70), (px + 60, py - 70), (px + 44, py + 110), (px - 44, py + 110)]) + " Z"
    for e in inked(cup, "#FF5C8A", round_=10, outline=8):
        svg.add(e)
    for e in inked_line(pts([(px + 10, py - 70), (px + 40, py - 170), (px + 90, py - 190)]), WHITE, 18):
        svg.add(e)
    svg.add(circle(px, py + ph / 2 - 26, 12, fill=WHITE, opacity=0.8))
    return svg


ART = {
    "Textures/Common/Missing.svg": missing,
    "Textures/Common/Round.svg": round_white,
    "Textures/Common/RoundedRect.svg": rounded_rect_white,
    "Textures/UI/ButtonNext.svg": lambda: round_button_svg(220, LIME, lambda cx, cy, r: icon_arrow(cx, cy, r, 1)),
    "Textures/UI/ButtonPrevious.svg": lambda: round_button_svg(220, BLUE, lambda cx, cy, r: icon_arrow(cx, cy, r, -1)),
    "Textures/UI/ButtonRestart.svg": lambda: round_button_svg(220, ORANGE, icon_restart),
    "Textures/UI/ButtonDone.svg": lambda: round_button_svg(170, LIME, icon_tick),
    "Textures/UI/TurnDevice.svg": turn_device,
}
