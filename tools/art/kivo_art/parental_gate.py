"""The grown-ups' question: the digit keys and the padlock over the question."""

from .candy import candy_rounded_rect, inked, inked_line
from .palette import INK, LEMON, MUTED, OUTLINE, WHITE
from .svg import Svg, circle, rect, rounded_rect_d


def key():
    """A square candy key; the digit is a text label drawn over it by the game."""
    S = 190
    svg = Svg(S, S)
    candy_rounded_rect(svg, 4, 2, S - 8, S - 14, 48, LEMON, lip=8)
    return svg


def padlock():
    """A friendly padlock: the links out are kept for grown-ups."""
    W, H = 220, 240
    svg = Svg(W, H)
    cx = W / 2
    # The shackle, a thick arch behind the body.
    arch = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s" % (cx - 52, 120, cx - 52, 78, 52, 52, cx + 52, 78, cx + 52, 120)
    for e in inked_line(arch, MUTED[1], 26):
        svg.add(e)
    svg.add(rect(cx - 45, 54, 10, 40, 5, fill=WHITE, opacity=0.6))
    body_d = rounded_rect_d(22, 104, W - 44, 120, 34)
    svg.add(rect(22, 116, W - 44, 120, 34, fill=INK))
    for e in inked(body_d, LEMON[2]):
        svg.add(e)
    svg.add(rect(22 + OUTLINE, 104 + OUTLINE, W - 44 - 2 * OUTLINE, 120 - 2 * OUTLINE - 12, 24,
                 fill=svg.linear([(0, LEMON[0]), (0.5, LEMON[1]), (1, LEMON[1])], 0, 104, 0, 224)))
    # The keyhole.
    svg.add(circle(cx, 152, 16, fill=INK))
    svg.add(rect(cx - 8, 152, 16, 42, 8, fill=INK))
    svg.add(rect(46, 122, 60, 14, 7, fill=WHITE, opacity=0.55))
    return svg


ART = {
    "Textures/ParentalGate/Key.svg": key,
    "Textures/ParentalGate/Padlock.svg": padlock,
}
