"""Gallery: the shelf wall where the child's drinks stand, its tiles, buttons and empty shelf."""

from .candy import candy_rounded_rect, inked, inked_line, round_button_svg
from .characters import hand, slush_cup
from .common import undo_button
from .palette import BLUE, CHERRY, CREAM, GRAPE, INK, LEMON, LIME, MUTED, ORANGE, OUTLINE, WHITE
from .svg import Svg, circle, ellipse, num, path, pts, rect, rounded_rect_d, sparkle_d

WOOD = ("#F7C98B", "#E3A25E", "#B9773D")
WALL = ("#FFF6E8", "#FBE3F0")
STRIPE = 96  # the wallpaper's stripe pair repeats every 2 * STRIPE units: a seamless run sideways
FLOOR = 1780


def wallpaper(svg, W, H):
    """Soft candy stripes with little dots, and a wooden floor along the foot."""
    svg.add(rect(0, 0, W, H, fill=WALL[0]))
    for k in range(0, W // STRIPE + 1, 2):
        svg.add(rect(k * STRIPE, 0, STRIPE, FLOOR, fill=WALL[1]))
    for k in range(0, W // STRIPE + 1):
        x = k * STRIPE + STRIPE / 2
        for y in range(120, FLOOR - 60, 240):
            yy = y + (120 if k % 2 else 0)
            svg.add(circle(x, yy, 9, fill=WHITE, opacity=0.8))
    svg.add(rect(0, FLOOR - 22, W, 30, fill=WOOD[2]))
    svg.add(rect(0, FLOOR, W, H - FLOOR, fill=svg.linear([(0, WOOD[1]), (1, WOOD[2])], 0, FLOOR, 0, H)))
    for k in range(0, W // 192 + 1):
        x = k * 192
        svg.add(path("M%s,%s L%s,%s" % tuple(num(v) for v in (x, FLOOR + 8, x, H)), stroke=WOOD[2], stroke_width=6,
                     opacity=0.6))


def background():
    W, H = 1536, 2048
    svg = Svg(W, H)
    wallpaper(svg, W, H)
    for x, y, r in ((170, 330, 28), (1380, 260, 22), (120, 1500, 24), (1420, 1580, 30)):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


def background_side():
    """The same wall beside the game in a wide window: the stripes run on without a seam."""
    W, H = 3648, 2048  # a whole number of stripe pairs
    svg = Svg(W, H)
    wallpaper(svg, W, H)
    for x, y, r in ((600, 420, 24), (1700, 900, 28), (2900, 380, 22), (3300, 1300, 26)):
        svg.add(path(sparkle_d(x, y, r), fill=WHITE, stroke=INK, stroke_width=6, stroke_linejoin="round"))
    return svg


def plank(svg, x, y, w, h):
    svg.add(rect(x, y + 10, w, h, h / 2, fill=INK))
    svg.add(rect(x, y, w, h, h / 2, fill=INK))
    svg.add(rect(x + OUTLINE, y + OUTLINE, w - 2 * OUTLINE, h - 2 * OUTLINE, (h - 2 * OUTLINE) / 2,
                 fill=svg.linear([(0, WOOD[0]), (1, WOOD[1])], 0, y, 0, y + h)))


def tile():
    """One cubby of the shelf: a soft frame, a lit back and a plank the drink stands on."""
    W, H = 420, 540
    svg = Svg(W, H)
    svg.add(rect(6, 14, W - 12, H - 20, 46, fill=INK))
    svg.add(rect(6, 6, W - 12, H - 20, 46, fill=INK))
    svg.add(rect(6 + OUTLINE, 6 + OUTLINE, W - 12 - 2 * OUTLINE, H - 20 - 2 * OUTLINE, 36,
                 fill=svg.radial([(0, WHITE), (1, "#FDEBD3")], W / 2, H * 0.4, W * 0.7)))
    plank(svg, 24, H - 92, W - 48, 52)
    return svg


def ghost_cup(svg, cx, base, s):
    """A dashed outline where a drink will stand."""
    w, h = 150 * s, 220 * s
    d = ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
        cx - w / 2, base - h, cx - w * 0.38, base - 20 * s, cx - w * 0.37, base, cx - w * 0.3, base,
        cx + w * 0.3, base, cx + w * 0.37, base, cx + w * 0.38, base - 20 * s, cx + w / 2, base - h)))
    svg.add(path(d, fill=WHITE, opacity=0.55, stroke=MUTED[2], stroke_width=12, stroke_dasharray="28 20",
                 stroke_linecap="round", stroke_linejoin="round"))
    svg.add(path("M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(num(v) for v in (
        cx - w * 0.55, base - h - 6, w * 0.55, w * 0.45, cx + w * 0.55, base - h - 6)), fill="none",
        stroke=MUTED[2], stroke_width=12, stroke_dasharray="28 20", stroke_linecap="round"))


def empty_shelf():
    """The shelf with nothing on it yet: three dashed places for drinks to come, and twinkles."""
    W, H = 1240, 760
    svg = Svg(W, H)
    for bx in (150, W - 150):
        for e in inked_line(pts([(bx, 520), (bx, 700)]), WOOD[1], 34):
            svg.add(e)
    for cx in (300, 620, 940):
        ghost_cup(svg, cx, 500, 1.2)
    plank(svg, 40, 500, W - 80, 70)
    for x, y, r in ((140, 140, 40), (1090, 110, 34), (620, 60, 28)):
        svg.add(path(sparkle_d(x, y, r), fill=LEMON[1], stroke=INK, stroke_width=8, stroke_linejoin="round"))
    return svg


def pointing_hand():
    S = 360
    svg = Svg(S, S)
    for e in hand(S * 0.56, S * 0.52, S * 0.45):
        svg.add(e)
    return svg


def stand():
    """The round stand a drink is shown on, big."""
    W, H = 1000, 300
    svg = Svg(W, H)
    svg.add(ellipse(W / 2, H * 0.62, W * 0.47, H * 0.3, fill=INK))
    svg.add(ellipse(W / 2, H * 0.52, W * 0.47, H * 0.3, fill=INK))
    svg.add(ellipse(W / 2, H * 0.52, W * 0.47 - OUTLINE, H * 0.3 - OUTLINE,
                    fill=svg.linear([(0, GRAPE[0]), (1, GRAPE[1])], 0, H * 0.25, 0, H * 0.8)))
    svg.add(ellipse(W / 2, H * 0.44, W * 0.4, H * 0.16, fill=WHITE, opacity=0.35))
    return svg


def icon_shelf(cx, cy, r):
    """Three little drinks on a shelf: my drinks."""
    out = []
    plank_d = rounded_rect_d(cx - r * 0.82, cy + r * 0.32, r * 1.64, r * 0.2, r * 0.1)
    for k, colour in enumerate((CHERRY, LEMON, LIME)):
        x = cx + (k - 1) * r * 0.52
        w, h = r * 0.36, r * 0.5
        body = ("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(num(v) for v in (
            x - w / 2, cy + r * 0.32 - h, x - w * 0.36, cy + r * 0.32, x + w * 0.36, cy + r * 0.32, x + w / 2,
            cy + r * 0.32 - h)))
        out += inked(body, colour[1], outline=8)
        dome = "M%s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(num(v) for v in (
            x - w * 0.55, cy + r * 0.32 - h, w * 0.55, w * 0.5, x + w * 0.55, cy + r * 0.32 - h))
        out += inked(dome, WHITE, outline=8)
    out += inked(plank_d, WOOD[0], outline=8)
    return out


def icon_drink_again(cx, cy, r):
    """The drink with a straw: drink it again."""
    svg = Svg(1, 1)
    slush_cup(svg, cx, cy - r * 0.28, r * 0.8, r * 0.9, [CHERRY, LEMON, LIME])
    return svg.body


def icon_bin(cx, cy, r):
    """A bin with its lid: throw this away."""
    w, h = r * 0.8, r * 0.9
    body = ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(num(v) for v in (
        cx - w / 2, cy - h * 0.3, cx - w * 0.4, cy + h * 0.55, cx - w * 0.38, cy + h * 0.62, cx - w * 0.3,
        cy + h * 0.62, cx + w * 0.3, cy + h * 0.62, cx + w * 0.38, cy + h * 0.62, cx + w * 0.4, cy + h * 0.55,
        cx + w / 2, cy - h * 0.3)))
    out = inked(body, WHITE, outline=8)
    for k in (-1, 0, 1):
        x = cx + k * w * 0.2
        out.append(path(pts([(x, cy - h * 0.12), (x, cy + h * 0.45)]), fill="none", stroke=MUTED[2], stroke_width=9,
                        stroke_linecap="round"))
    out += inked(rounded_rect_d(cx - w * 0.62, cy - h * 0.5, w * 1.24, h * 0.14, h * 0.07), WHITE, outline=8)
    out += inked(rounded_rect_d(cx - w * 0.16, cy - h * 0.64, w * 0.32, h * 0.14, h * 0.06), WHITE, outline=8)
    return out


def drink_again_button():
    return round_button_svg(300, LIME, icon_drink_again, lip=12)


ART = {
    "Textures/Gallery/Background.svg": background,
    "Textures/Gallery/BackgroundSide.svg": background_side,
    "Textures/Gallery/Tile.svg": tile,
    "Textures/Gallery/EmptyShelf.svg": empty_shelf,
    "Textures/Gallery/PointingHand.svg": pointing_hand,
    "Textures/Gallery/Stand.svg": stand,
    "Textures/Gallery/DrinkAgainButton.svg": drink_again_button,
    "Textures/Gallery/DeleteButton.svg": lambda: round_button_svg(170, MUTED, icon_bin),
    "Textures/Gallery/UndoButton.svg": lambda: undo_button(200),
    "Textures/MainMenu/GalleryButton.svg": lambda: round_button_svg(260, GRAPE, icon_shelf, lip=12),
}
