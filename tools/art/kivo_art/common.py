"""Shared textures (Textures/Common) and the buttons every scene may use (Textures/UI)."""

import math

from .candy import inked_line, round_button_svg
from .palette import BLUE, INK, LEMON, LIME, MUTED, ORANGE, OUTLINE, WHITE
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


ART = {
    "Textures/Common/Missing.svg": missing,
    "Textures/Common/Round.svg": round_white,
    "Textures/Common/RoundedRect.svg": rounded_rect_white,
    "Textures/UI/ButtonNext.svg": lambda: round_button_svg(220, LIME, lambda cx, cy, r: icon_arrow(cx, cy, r, 1)),
    "Textures/UI/ButtonPrevious.svg": lambda: round_button_svg(220, BLUE, lambda cx, cy, r: icon_arrow(cx, cy, r, -1)),
    "Textures/UI/ButtonRestart.svg": lambda: round_button_svg(220, ORANGE, icon_restart),
    "Textures/UI/ButtonDone.svg": lambda: round_button_svg(170, LIME, icon_tick),
}
