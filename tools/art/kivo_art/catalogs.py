"""Item lists shared by the build stations: the sliding list panel, the entry tile and the
frame of a category toggle (off and on). Each station draws its own toggle icons."""

from .candy import candy_rounded_rect
from .palette import CREAM, ICE, INK, LEMON, OUTLINE, WHITE
from .svg import Svg, circle, rect, sparkle_d, path

# Shown sizes on the reference canvas; the scene builders use the same numbers.
PANEL_W, PANEL_H = 1400, 860
TILE = 280
TOGGLE = 240


def panel():
    """A cream tray with a soft icy well where the tiles sit and scroll."""
    lip = 14
    W, H = PANEL_W, PANEL_H
    svg = Svg(W, H)
    r = 80
    h = H - lip
    svg.add(rect(0, lip, W, h, r, fill=INK))
    svg.add(rect(0, 0, W, h, r, fill=INK))
    ix, iy, iw, ih, ir = OUTLINE, OUTLINE, W - 2 * OUTLINE, h - 2 * OUTLINE, r - OUTLINE
    svg.add(rect(ix, iy, iw, ih, ir, fill=CREAM[2]))
    svg.add(rect(ix, iy, iw, ih - 22, ir, fill=svg.linear([(0, CREAM[0]), (1, CREAM[1])], 0, iy, 0, iy + ih)))
    # The well: inset by the same margin on every side as the scene's viewport.
    m = 40
    svg.add(rect(m, m, W - 2 * m, h - 2 * m, r - m / 2, fill=ICE[1], opacity=0.55))
    svg.add(rect(m, m, W - 2 * m, 26, 13, fill=ICE[2], opacity=0.35))
    # Two sparkles on the rim make it a happy tray.
    for cx, cy, s in ((W - 70, 70, 26), (64, h - 64, 20)):
        svg.add(path(sparkle_d(cx, cy, s), fill=WHITE, opacity=0.9))
    return svg


def tile():
    """One entry's tile: a puffy white sweet the thumbnail sits on."""
    S = TILE
    svg = Svg(S, S)
    candy_rounded_rect(svg, 4, 2, S - 8, S - 14, 60, (WHITE, "#FFFDF8", CREAM[2]), lip=10, gloss=False)
    svg.add(rect(40, 22, S - 80, 22, 11, fill=WHITE, opacity=0.8))
    return svg


def toggle_frame(colour, glow):
    S = TOGGLE
    svg = Svg(S, S)
    if glow:
        svg.add(circle(S / 2, S / 2 - 4, S / 2 - 2, fill=svg.radial([(0, LEMON[0], 0.9), (1, LEMON[0], 0)],
                                                                   S / 2, S / 2 - 4, S / 2)))
    candy_rounded_rect(svg, 14, 12, S - 28, S - 34, 56, colour, lip=10)
    return svg


ART = {
    "Textures/Catalogs/Panel.svg": panel,
    "Textures/Catalogs/Tile.svg": tile,
    "Textures/Catalogs/ToggleFrame.svg": lambda: toggle_frame(CREAM, False),
    "Textures/Catalogs/ToggleFrameOn.svg": lambda: toggle_frame(LEMON, True),
}
