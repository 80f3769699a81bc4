"""Button icons drawn on more than one scene; each returns elements for icon(cx, cy, r)."""

import math

from .candy import inked, inked_line
from .palette import INK, OUTLINE, WHITE
from .svg import circle, path, pts, rounded_rect_d


def icon_play(cx, cy, r):
    s = r * 0.42
    # Nudged right: a triangle's centre of mass sits left of its box centre.
    x = cx + s * 0.18
    tri = [(x - s * 0.75, cy - s), (x + s * 0.95, cy), (x - s * 0.75, cy + s)]
    return inked(pts(tri) + " Z", WHITE, round_=s * 0.35)


def snowflake_d(cx, cy, s):
    """Six arms with a pair of twigs each, as strokes."""
    parts = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ex, ey = cx + s * math.cos(a), cy + s * math.sin(a)
        parts.append(pts([(cx, cy), (ex, ey)]))
        bx, by = cx + s * 0.58 * math.cos(a), cy + s * 0.58 * math.sin(a)
        for side in (-1, 1):
            b = a + side * math.radians(42)
            parts.append(pts([(bx, by), (bx + s * 0.32 * math.cos(b), by + s * 0.32 * math.sin(b))]))
    return " ".join(parts)


def icon_snowflake(cx, cy, r, colour=WHITE):
    s = r * 0.62
    d = snowflake_d(cx, cy, s)
    return inked_line(d, colour, s * 0.2)


def icon_stopwatch(cx, cy, r, face_colour=WHITE, hand=None):
    """A round stopwatch with its crown on top and one hand at a quarter to go."""
    s = r * 0.55
    cy = cy + s * 0.12
    out = inked(rounded_rect_d(cx - s * 0.2, cy - s * 1.32, s * 0.4, s * 0.34, s * 0.1), face_colour, round_=4)
    out += inked(pts([(cx - s * 0.08, cy - s * 1.0), (cx + s * 0.08, cy - s * 1.0), (cx + s * 0.08, cy - s * 0.9),
                      (cx - s * 0.08, cy - s * 0.9)]) + " Z", face_colour, round_=4)
    out.append(circle(cx, cy, s + OUTLINE, fill=INK))
    out.append(circle(cx, cy, s, fill=face_colour))
    ink = hand or INK
    out.append(path(pts([(cx, cy), (cx, cy - s * 0.68)]), fill="none", stroke=ink, stroke_width=s * 0.14,
                    stroke_linecap="round"))
    out.append(path(pts([(cx, cy), (cx + s * 0.45, cy + s * 0.18)]), fill="none", stroke=ink, stroke_width=s * 0.14,
                    stroke_linecap="round"))
    out.append(circle(cx, cy, s * 0.12, fill=ink))
    return out
