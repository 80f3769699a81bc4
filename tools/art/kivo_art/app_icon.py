"""The application's icon: the KIVO drink on a sky-blue candy tile.

Drawn at 512 x 512; the desktop icon sizes are rasterised from it by the
build, so it must read at 48 px too: one big shape, a thick outline, no
small details that vanish.
"""

from kivo_art.candy import candy_rounded_rect
from kivo_art.characters import slush_cup
from kivo_art.palette import BLUE, CHERRY, GRAPE, LEMON
from kivo_art.svg import Svg


def app_icon():
    svg = Svg(512, 512)
    candy_rounded_rect(svg, 16, 12, 480, 476, 110, BLUE, lip=12, gloss=False)
    slush_cup(svg, 246, 222, 196, 214, [GRAPE, CHERRY, LEMON], straw=CHERRY)
    return svg


ART = {
    "Textures/Common/AppIcon.svg": app_icon,
}
