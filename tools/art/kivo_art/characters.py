"""The smiling characters that turn up in several scenes."""

from .candy import inked, inked_line
from .palette import BLUE, CHERRY, INK, MUTED, WHITE
from .svg import circle, ellipse, num, path, polygon, pts, rect, rounded_rect_d


def face(cx, cy, s, cheeks=CHERRY[0]):
    """Eyes with a sparkle, a smile and rosy cheeks; s is the face's width."""
    e = s * 0.1
    out = []
    for side in (-1, 1):
        ex = cx + side * s * 0.24
        out.append(ellipse(ex, cy, e * 0.85, e * 1.1, fill=INK))
        out.append(circle(ex - e * 0.28, cy - e * 0.42, e * 0.32, fill=WHITE))
        out.append(ellipse(cx + side * s * 0.4, cy + e * 1.5, e * 1.0, e * 0.6, fill=cheeks, opacity=0.85))
    out.append(path("M%s,%s Q%s,%s %s,%s" % tuple(num(v) for v in (
        cx - s * 0.13, cy + e * 1.2, cx, cy + e * 2.6, cx + s * 0.13, cy + e * 1.2)),
        fill="none", stroke=INK, stroke_width=max(6, s * 0.045), stroke_linecap="round"))
    return out


def slush_cup(svg, x, cy_top, w, h, layers, tilt=0.0, straw=CHERRY):
    """The game's drink: a clear cup of layered slush under a domed top and a straw.

    x is the cup's centre, cy_top the top of the cup body; layers are colours
    from bottom to top.
    """
    top_w, bottom_w = w, w * 0.74
    y0, y1 = cy_top, cy_top + h
    elems = []
    # Straw behind the dome.
    sx = x + w * 0.16
    straw_d = pts([(sx, y0 - h * 0.05), (sx + w * 0.1, y0 - h * 0.72), (sx + w * 0.32, y0 - h * 0.86)])
    elems += inked_line(straw_d, straw[1], w * 0.13)
    elems.append(path(pts([(sx - w * 0.02, y0 - h * 0.2), (sx + w * 0.07, y0 - h * 0.68)]), fill="none", stroke=WHITE,
                      stroke_width=w * 0.035, stroke_linecap="round", opacity=0.6))
    # Dome of slush: a scoop with bumps.
    dome_r = top_w * 0.46
    dome = ("M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
        x - dome_r, y0, dome_r, dome_r * 0.95, x + dome_r, y0)))
    elems += inked(dome, layers[-1][1], round_=4)
    for bx, by, br in ((-0.55, -0.35, 0.28), (-0.1, -0.72, 0.3), (0.42, -0.45, 0.3)):
        elems.append(circle(x + bx * dome_r, y0 + by * dome_r, br * dome_r, fill=layers[-1][0], opacity=0.7))
    elems.append(circle(x + 0.1 * dome_r, y0 - 0.55 * dome_r, 0.07 * dome_r, fill=WHITE, opacity=0.8))
    # Cup body: a tapered shape with rounded bottom corners.
    rr = w * 0.12

    def side_x(t, sign):
        return x + sign * (top_w / 2 + (bottom_w - top_w) / 2 * t)

    body = ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
        side_x(0, -1), y0, side_x(1 - rr / h, -1), y1 - rr, side_x(1, -1), y1, side_x(1, -1) + rr, y1,
        side_x(1, 1) - rr, y1, side_x(1, 1), y1, side_x(1 - rr / h, 1), y1 - rr, side_x(0, 1), y0)))
    elems += inked(body, layers[0][1])
    n = len(layers)
    for k in range(1, n):
        t0 = 1 - k / n
        elems.append(polygon([(side_x(0, -1), y0), (side_x(0, 1), y0), (side_x(t0, 1), y0 + h * t0),
                              (side_x(t0, -1), y0 + h * t0)], fill=layers[k][1]))
    # Glass shine on the left.
    elems.append(polygon([(side_x(0.12, -1) + w * 0.08, y0 + h * 0.12), (side_x(0.12, -1) + w * 0.17, y0 + h * 0.12),
                          (side_x(0.85, -1) + w * 0.15, y0 + h * 0.85), (side_x(0.85, -1) + w * 0.08, y0 + h * 0.85)],
                         fill=WHITE, opacity=0.45))
    # Rim of the lid over the top edge.
    elems += inked(rounded_rect_d(x - top_w * 0.56, y0 - h * 0.07, top_w * 1.12, h * 0.14, h * 0.07), WHITE)
    elems.append(rect(x - top_w * 0.5, y0 + h * 0.015, top_w, h * 0.03, h * 0.015, fill=MUTED[1], opacity=0.6))
    elems += face(x, y0 + h * 0.45, w * 0.9)
    if tilt:
        svg.add('<g transform="rotate(%s %s %s)">' % (num(tilt), num(x), num(y0 + h / 2)))
    for e in elems:
        svg.add(e)
    if tilt:
        svg.add("</g>")


def hand(cx, cy, s):
    """A pointing hand, the finger up and to the left."""
    skin = ("#FFE1C2", "#FFCB8F", "#E9A56B")
    out = []
    palm = rounded_rect_d(cx - s * 0.42, cy - s * 0.05, s * 0.84, s * 0.78, s * 0.3)
    finger = pts([(cx - s * 0.2, cy + s * 0.05), (cx - s * 0.2, cy - s * 0.78)])
    out += inked_line(finger, skin[1], s * 0.26)
    out += inked(palm, skin[1])
    for k in range(3):
        x = cx - s * 0.02 + k * s * 0.16
        out.append(path(pts([(x, cy + s * 0.05), (x, cy + s * 0.25)]), fill="none", stroke=skin[2], stroke_width=8,
                        stroke_linecap="round"))
    thumb = pts([(cx - s * 0.42, cy + s * 0.35), (cx - s * 0.62, cy + s * 0.15)])
    out += inked_line(thumb, skin[1], s * 0.2)
    out.append(ellipse(cx - s * 0.28, cy - s * 0.62, s * 0.06, s * 0.1, fill=WHITE, opacity=0.6))
    # A blue cuff.
    out += inked(rounded_rect_d(cx - s * 0.46, cy + s * 0.68, s * 0.92, s * 0.3, s * 0.12), BLUE[1])
    return out
