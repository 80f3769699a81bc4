"""The candy recipe: ink outlines, candy buttons and the lifted icon shadow."""

from .palette import INK, OUTLINE, WHITE
from .svg import Svg, circle, ellipse, num, path, rect


def inked(d, fill, round_=0.0, outline=OUTLINE, **kw):
    """A filled shape with the ink outline outside it.

    Drawn twice, since strokes are centred: ink first, widened by twice the
    outline, then the colour. round_ rounds the shape's corners by that much.
    """
    ink = path(d, fill=INK, stroke=INK, stroke_width=2 * outline + round_, stroke_linejoin="round",
               stroke_linecap="round", **kw)
    top = path(d, fill=fill, stroke=fill if round_ else None, stroke_width=round_ if round_ else None,
               stroke_linejoin="round" if round_ else None, stroke_linecap="round" if round_ else None, **kw)
    return [ink, top]


def inked_line(d, colour, width, outline=OUTLINE, **kw):
    """A thick rounded line with the ink outline round it."""
    return [path(d, fill="none", stroke=INK, stroke_width=width + 2 * outline, stroke_linecap="round",
                 stroke_linejoin="round", **kw),
            path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **kw)]


def candy_circle(svg, cx, cy, r, colour, lip=10):
    """A round candy button: r is the outer radius, outline included.

    Layers: an ink lip under the bottom edge, the ink disc, the dark colour,
    the base colour lifted up inside it (leaving a dark crescent below), then a
    gloss on the upper left.
    """
    light, base, dark = colour
    svg.add(circle(cx, cy + lip, r, fill=INK))
    svg.add(circle(cx, cy, r, fill=INK))
    inner = r - OUTLINE
    svg.add(circle(cx, cy, inner, fill=dark))
    d = inner * 0.09
    svg.add(circle(cx, cy - d, inner - d,
                   fill=svg.radial([(0, light), (0.75, base), (1, base)], cx - inner * 0.3, cy - inner * 0.45, inner * 1.15)))
    svg.add(ellipse(cx - inner * 0.3, cy - inner * 0.6, inner * 0.34, inner * 0.15, fill=WHITE, opacity=0.6,
                    transform="rotate(-28 %s %s)" % (num(cx - inner * 0.3), num(cy - inner * 0.6))))
    svg.add(circle(cx - inner * 0.68, cy - inner * 0.2, inner * 0.06, fill=WHITE, opacity=0.6))


def candy_rounded_rect(svg, x, y, w, h, r, colour, lip=10, band=None, gloss=True):
    """A rounded-rectangle candy shape: box and radius are the outer ones."""
    light, base, dark = colour
    band = band if band is not None else max(10.0, h * 0.06)
    svg.add(rect(x, y + lip, w, h, r, fill=INK))
    svg.add(rect(x, y, w, h, r, fill=INK))
    ix, iy, iw, ih, ir = x + OUTLINE, y + OUTLINE, w - 2 * OUTLINE, h - 2 * OUTLINE, max(1.0, r - OUTLINE)
    svg.add(rect(ix, iy, iw, ih, ir, fill=dark))
    svg.add(rect(ix, iy, iw, ih - band, ir, fill=svg.linear([(0, light), (0.45, base), (1, base)], 0, iy, 0, iy + ih)))
    if gloss:
        gw = iw - 2 * ir * 0.55
        svg.add(rect(ix + ir * 0.55, iy + ih * 0.05, gw, min(ih * 0.1, 36), min(ih * 0.05, 18), fill=WHITE, opacity=0.45))


def icon_shadow(elements, dy=8):
    """The button's icon again, dark and a little lower, to lift the icon."""
    return ['<g transform="translate(0 %s)" opacity="0.25">' % num(dy)] + elements + ["</g>"]


def with_shadow(svg, elements, dy=8):
    for e in icon_shadow(elements, dy):
        svg.add(e)
    for e in elements:
        svg.add(e)


def round_button_svg(size, colour, icon, lip=10):
    """A square file holding one round candy button; icon(cx, cy, r) returns elements."""
    svg = Svg(size, size)
    r = (size - lip - 4) / 2.0
    cx, cy = size / 2.0, r + 2
    candy_circle(svg, cx, cy, r, colour, lip)
    with_shadow(svg, icon(cx, cy, r - OUTLINE))
    return svg
