#!/usr/bin/env python3
"""Draws the menu, popup and shared interface art as plain SVG files.

The files are made for SDL_image's SVG reader, so they use only what it draws
well: path, rect, circle, ellipse, polygon, solid fills and strokes, and linear
or radial gradients given as attributes. No text, filters, clipping, masks, CSS
or outside files. Each file's width and height are its size on the 1536 x 2048
reference canvas, because that is the size at which it is rasterised.

    python3 tools/art/generate_art.py [--out ASSETS_DIR]

The look (palette, outline, the candy recipe) is written down in
assets/STYLE.md; the shared modules of kivo_art/ are that recipe in code:

    svg.py         the SVG document, basic shapes and path data
    palette.py     ink, outline width and the candy colours
    candy.py       inked shapes, candy buttons, the icon shadow
    icons.py       button icons drawn on more than one scene
    characters.py  the face and the slush cup seen in several scenes
    png.py         the hand-written PNG files

Each scene or popup has its own module holding its drawings and an ART table
mapping an output path (relative to the assets folder) to a function that
returns an Svg.

Adding a station:

1. Write kivo_art/<station>.py: import what it needs from the shared modules,
   draw, and end with ART = {"Textures/<Station>/Thing.svg": thing, ...}.
   Something another scene needs too moves to a shared module rather than
   being imported from a scene.
2. Add its name to MODULES below, in alphabetical order. That is all; two modules may not claim
   the same output path.
"""

import argparse
import importlib
import os

from kivo_art.png import write_pixel_png

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

# Every module whose ART table is drawn, one a line in alphabetical order; a new station is one
# more line.
MODULES = [
    "app_icon",
    "catalogs",
    "cleaning",
    "chilling",
    "common",
    "cup_lid",
    "decorate",
    "drink_station",
    "flavor_fill",
    "gallery",
    "main_menu",
    "parental_gate",
    "popups",
    "scores",
]


def collect_art():
    art = {}
    for name in MODULES:
        module = importlib.import_module("kivo_art." + name)
        for rel, make in module.ART.items():
            if rel in art:
                raise SystemExit("%s is drawn by more than one module (%s)" % (rel, module.__name__))
            art[rel] = make
    return art


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="assets folder to write into")
    args = parser.parse_args()
    for rel, make in collect_art().items():
        target = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as f:
            f.write(make().text())
        print(rel)
    pixel = os.path.join(args.out, "Textures/Common/Pixel.png")
    os.makedirs(os.path.dirname(pixel), exist_ok=True)
    write_pixel_png(pixel)
    print("Textures/Common/Pixel.png")


if __name__ == "__main__":
    main()
