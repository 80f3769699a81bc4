"""Popups: the panel and its dimmer, the close button and the pictures shown inside."""

import math

from .candy import candy_circle, candy_rounded_rect, inked, inked_line, round_button_svg, with_shadow
from .characters import face, slush_cup
from .icons import icon_play
from .palette import BLUE, CHERRY, CREAM, GRAPE, ICE, INK, LEMON, LIME, ORANGE, OUTLINE, WHITE
from .svg import Svg, circle, ellipse, heart_d, num, path, pts, rect, rounded_rect_d, sparkle_d


def icon_cross(cx, cy, r):
    s = r * 0.36
    d = pts([(cx - s, cy - s), (cx + s, cy + s)]) + " " + pts([(cx + s, cy - s), (cx - s, cy + s)])
    return inked_line(d, WHITE, r * 0.26)


def panel(W=1200, H=1400):
    svg = Svg(W, H)
    lip = 14
    r = 90
    x, y, w, h = 0, 0, W, H - lip
    svg.add(rect(x, y + lip, w, h, r, fill=INK))
    svg.add(rect(x, y, w, h, r, fill=INK))
    ix, iy, iw, ih, ir = OUTLINE + 2, OUTLINE + 2, w - 2 * (OUTLINE + 2), h - 2 * (OUTLINE + 2), r - OUTLINE - 2
    svg.add(rect(ix, iy, iw, ih, ir, fill=CREAM[2]))
    svg.add(rect(ix, iy, iw, ih - 26, ir, fill=svg.linear([(0, CREAM[0]), (1, CREAM[1])], 0, iy, 0, iy + ih)))
    # A scalloped cherry header that follows the panel's top corners.
    band = 150
    scallops = 6
    sw = iw / scallops
    d = ["M%s,%s" % (num(ix), num(iy + ir)),
         "A%s,%s 0 0 1 %s,%s" % (num(ir), num(ir), num(ix + ir), num(iy)),
         "L%s,%s" % (num(ix + iw - ir), num(iy)),
         "A%s,%s 0 0 1 %s,%s" % (num(ir), num(ir), num(ix + iw), num(iy + ir)),
         "L%s,%s" % (num(ix + iw), num(iy + band))]
    for k in range(scallops):
        x1 = ix + iw - (k + 1) * sw
        d.append("A%s,%s 0 0 1 %s,%s" % (num(sw / 2), num(sw * 0.32), num(x1), num(iy + band)))
    d.append("Z")
    header = " ".join(d)
    svg.add(path(header, fill=CHERRY[2], transform="translate(0 10)"))
    svg.add(path(header, fill=svg.linear([(0, CHERRY[0]), (0.6, CHERRY[1]), (1, CHERRY[1])], 0, iy, 0, iy + band)))
    svg.add(rect(ix + ir, iy + 22, iw - 2 * ir, 26, 13, fill=WHITE, opacity=0.4))
    # Faint dots in the body, like sprinkles on paper.
    for k in range(6 * int((ih - band - 190) / 170 + 1)):
        px = ix + 90 + (k % 6) * (iw - 180) / 5 + (40 if (k // 6) % 2 else 0)
        py = iy + band + 190 + (k // 6) * 170
        if py < iy + ih - 120 and px < ix + iw - 60:
            svg.add(circle(px, py, 9, fill=CREAM[2], opacity=0.5))
    return svg


def dim():
    svg = Svg(8, 8)
    svg.add(rect(0, 0, 8, 8, fill="#000000"))
    return svg


def close_button():
    return round_button_svg(220, CHERRY, icon_cross, lip=10)


def ice_cube(cx, cy, s, tilt=0.0):
    """The studio's mascot: a smiling ice cube; s is its width."""
    elems = []
    r = s * 0.22
    x0, y0 = cx - s / 2, cy - s / 2
    elems.append(rect(x0, y0 + 14, s, s, r, fill=INK))
    elems += inked(rounded_rect_d(x0, y0, s, s, r), ICE[2])
    elems.append(rect(x0, y0, s, s - s * 0.1, r, fill=ICE[1]))
    # Top face of the cube, lighter, for a little depth.
    elems.append(rect(x0 + s * 0.08, y0 + s * 0.06, s * 0.84, s * 0.3, r * 0.7, fill=ICE[0], opacity=0.9))
    elems.append(rect(x0 + s * 0.12, y0 + s * 0.1, s * 0.3, s * 0.07, s * 0.035, fill=WHITE))
    elems.append(rect(x0 + s * 0.07, y0 + s * 0.42, s * 0.07, s * 0.36, s * 0.035, fill=WHITE, opacity=0.8))
    elems += face(cx, cy + s * 0.12, s * 0.8)
    if tilt:
        return ['<g transform="rotate(%s %s %s)">' % (num(tilt), num(cx), num(cy))] + elems + ["</g>"]
    return elems


def developer_icon():
    S = 420
    svg = Svg(S, S)
    candy_rounded_rect(svg, 4, 2, S - 8, S - 16, 96, GRAPE, lip=10, gloss=False)
    svg.add(circle(S / 2, S / 2 - 10, 150, fill=svg.radial([(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)], S / 2, S / 2 - 10, 150)))
    for e in ice_cube(S / 2, S / 2 - 4, 210, tilt=-8):
        svg.add(e)
    for cx, cy, r in ((78, 92, 26), (338, 112, 20), (340, 318, 24), (84, 316, 16)):
        svg.add(path(sparkle_d(cx, cy, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


def ice_pop(svg, cx, top, w, h, colour, tilt, stripe=None):
    """One ice pop on its stick, with a face."""
    light, base, dark = colour
    elems = []
    stick = rounded_rect_d(cx - w * 0.13, top + h * 0.8, w * 0.26, h * 0.42, w * 0.13)
    elems += inked(stick, "#F4C98A")
    elems.append(rect(cx - w * 0.13 + 8, top + h * 0.86, w * 0.07, h * 0.3, w * 0.035, fill="#FFE4B8"))
    body = rounded_rect_d(cx - w / 2, top, w, h, w / 2)
    elems += inked(body, dark)
    elems.append(rect(cx - w / 2, top, w, h - 20, w / 2, fill=svg.linear([(0, light), (0.5, base), (1, base)], 0, top, 0, top + h)))
    if stripe:
        elems.append(rect(cx - w / 2 + 2, top + h * 0.55, w - 4, h * 0.14, 4, fill=stripe[1]))
    elems.append(rect(cx - w * 0.32, top + h * 0.1, w * 0.12, h * 0.45, w * 0.06, fill=WHITE, opacity=0.55))
    elems += face(cx, top + h * 0.36, w * 0.95)
    svg.add('<g transform="rotate(%s %s %s)">' % (num(tilt), num(cx), num(top + h)))
    for e in elems:
        svg.add(e)
    svg.add("</g>")


def more_games_promo():
    S = 1000
    svg = Svg(S, S)
    lip = 14
    r = 120
    svg.add(rect(0, lip, S, S - lip, r, fill=INK))
    svg.add(rect(0, 0, S, S - lip, r, fill=INK))
    ix, iy, iw, ih = OUTLINE + 2, OUTLINE + 2, S - 2 * (OUTLINE + 2), S - lip - 2 * (OUTLINE + 2)
    bg_top, bg_bottom = "#FFB2D0", "#FFE08A"
    svg.add(rect(ix, iy, iw, ih, r - OUTLINE, fill=svg.linear([(0, bg_top), (1, bg_bottom)], 0, iy, 0, iy + ih)))
    # Sunburst behind the pops.
    cx, cy = S / 2, S * 0.5
    rays = []
    for k in range(16):
        a0 = math.radians(k * 22.5)
        a1 = math.radians(k * 22.5 + 11)
        # Rays stop short of the corners so they stay inside the rounded tile.
        R = 430
        rays.append(pts([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)), (cx + R * math.cos(a1), cy + R * math.sin(a1))]) + " Z")
    svg.add(path(" ".join(rays), fill=WHITE, opacity=0.28))
    svg.add(circle(cx, cy, 250, fill=svg.radial([(0, WHITE, 0.7), (1, WHITE, 0)], cx, cy, 250)))
    # Ground shadow.
    svg.add(ellipse(cx, 905, 360, 34, fill=INK, opacity=0.14))
    ice_pop(svg, 280, 250, 230, 470, BLUE, -14, stripe=LEMON)
    ice_pop(svg, 720, 250, 230, 470, LIME, 14, stripe=(WHITE, WHITE, WHITE))
    ice_pop(svg, 500, 170, 250, 520, CHERRY, 0)
    for x, y, rr in ((150, 160, 40), (860, 170, 34), (880, 640, 26), (120, 650, 30), (500, 90, 22)):
        svg.add(path(sparkle_d(x, y, rr), fill=WHITE, stroke=INK, stroke_width=8, stroke_linejoin="round"))
    # A small play badge: tapping the picture leads to the game.
    bx, by, br = S - 150, S - 160, 82
    candy_circle(svg, bx, by, br, LIME, lip=8)
    with_shadow(svg, icon_play(bx, by, br - OUTLINE), dy=5)
    return svg


TEXT_BAND = (900, 220)


def text_band():
    """A plain rounded band for the information popup's title and version, so that the panel's
    sprinkles never run through the text."""
    W, H = TEXT_BAND
    svg = Svg(W, H)
    r = 60
    svg.add(rect(0, 6, W, H - 6, r, fill=CREAM[2]))
    svg.add(rect(0, 0, W, H - 6, r, fill=WHITE))
    svg.add(rect(4, 4, W - 8, H - 14, r - 4, fill="none", stroke=CREAM[2], stroke_width=4))
    return svg


def info_illustration():
    """For the information popup: two KIVO cups sharing a big heart."""
    W, H = 800, 520
    svg = Svg(W, H)
    svg.add(ellipse(W / 2, H - 40, 330, 34, fill=INK, opacity=0.12))
    slush_cup(svg, 165, 240, 180, 230, [GRAPE, BLUE, LIME], tilt=7, straw=LEMON)
    slush_cup(svg, 635, 240, 180, 230, [LEMON, ORANGE, CHERRY], tilt=-7, straw=BLUE)
    hx, hy, hs = 400, 250, 105
    svg.add(path(heart_d(hx, hy + 12, hs), fill=INK, stroke=INK, stroke_width=2 * OUTLINE, stroke_linejoin="round"))
    for e in inked(heart_d(hx, hy, hs), CHERRY[2]):
        svg.add(e)
    svg.add(path(heart_d(hx, hy - 8, hs * 0.9), fill=svg.linear([(0, CHERRY[0]), (0.6, CHERRY[1]), (1, CHERRY[1])], 0, hy - hs, 0, hy + hs)))
    svg.add(ellipse(hx - hs * 0.45, hy - hs * 0.42, hs * 0.22, hs * 0.12, fill=WHITE, opacity=0.65,
                    transform="rotate(-35 %s %s)" % (num(hx - hs * 0.45), num(hy - hs * 0.42))))
    for cx, cy, r in ((400, 70, 30), (300, 110, 18), (505, 105, 22), (760, 420, 18), (40, 420, 16)):
        svg.add(path(sparkle_d(cx, cy, r), fill=WHITE, stroke=INK, stroke_width=7, stroke_linejoin="round"))
    return svg


ART = {
    "Textures/Popups/Panel.svg": panel,
    "Textures/Popups/PanelTall.svg": lambda: panel(1200, 1640),
    "Textures/Popups/Dim.svg": dim,
    "Textures/Popups/CloseButton.svg": close_button,
    "Textures/Popups/DeveloperIcon.svg": developer_icon,
    "Textures/Popups/MoreGamesPromo.svg": more_games_promo,
    "Textures/Popups/InfoIllustration.svg": info_illustration,
    "Textures/Popups/TextBand.svg": text_band,
}
