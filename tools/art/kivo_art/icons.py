"""Button icons drawn on more than one scene; each returns elements for icon(cx, cy, r)."""

from .candy import inked
from .palette import WHITE
from .svg import pts


def icon_play(cx, cy, r):
    s = r * 0.42
    # Nudged right: a triangle's centre of mass sits left of its box centre.
    x = cx + s * 0.18
    tri = [(x - s * 0.75, cy - s), (x + s * 0.95, cy), (x - s * 0.75, cy + s)]
    return inked(pts(tri) + " Z", WHITE, round_=s * 0.35)
