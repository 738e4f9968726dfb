#!/usr/bin/env python3
"""Draws the sample programs' icons as PNG files beside this script.

Run it after changing a shape: python3 draw.py. Each icon is drawn at 32 x 32 (the platform makes the
16 x 16 variant from it) from polygons in a 0..1 square, y downwards, later ones on top, smoothed by
sampling each pixel 4 x 4 times. The seamless program's icon is the one beside its program file
("write.png"); the others are embedded in the samples at build time.
"""
import os
import sys

# The drawing itself (polygons sampled 4 x 4 times, PNG writing) is the resources' own.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../../src/resources/images"))
from draw import rect, render, write_png  # noqa: E402

WHITE = (250, 250, 250, 255)
BLACK = (20, 20, 24, 255)
GREY = (120, 120, 128, 255)
OUTLINE = (60, 60, 70, 255)


def framed(x0, y0, x1, y1, fill, edge=OUTLINE, width=0.05):
    return [(edge, rect(x0, y0, x1, y1)), (fill, rect(x0 + width, y0 + width, x1 - width, y1 - width))]


def editor():
    """A page with lines of text and a pencil across it."""
    lines = [(GREY, rect(0.26, y, 0.62, y + 0.06)) for y in (0.22, 0.36, 0.50, 0.64)]
    pencil = [(230, 170, 40, 255), [(0.50, 0.86), (0.86, 0.44), (0.96, 0.54), (0.60, 0.96)]]
    tip = [(60, 40, 30, 255), [(0.50, 0.86), (0.60, 0.96), (0.46, 0.99)]]
    return framed(0.14, 0.06, 0.76, 0.94, WHITE) + lines + [tuple(pencil), tuple(tip)]


def command():
    """A black window with a prompt and a cursor."""
    prompt = [(0.22, 0.40), (0.30, 0.40), (0.46, 0.54), (0.30, 0.68), (0.22, 0.68), (0.38, 0.54)]
    green = (80, 220, 100, 255)
    return (framed(0.04, 0.10, 0.96, 0.90, BLACK, (170, 170, 180, 255)) +
            [((170, 170, 180, 255), rect(0.04, 0.10, 0.96, 0.24)), (green, prompt),
             (green, rect(0.52, 0.62, 0.74, 0.70))])


def write():
    """A letter with a large blue W: the seamless word processor."""
    blue = (40, 80, 200, 255)
    w = [(0.22, 0.30), (0.32, 0.30), (0.40, 0.62), (0.47, 0.40), (0.53, 0.40), (0.60, 0.62), (0.68, 0.30),
         (0.78, 0.30), (0.65, 0.80), (0.56, 0.80), (0.50, 0.58), (0.44, 0.80), (0.35, 0.80)]
    return framed(0.10, 0.06, 0.90, 0.94, (255, 250, 230, 255)) + [(blue, w)]


def message():
    """An envelope: the Golden CommPass message reader."""
    gold = (225, 185, 60, 255)
    dark = (150, 110, 30, 255)
    flap = [(0.08, 0.24), (0.92, 0.24), (0.50, 0.58)]
    return framed(0.04, 0.20, 0.96, 0.84, gold, dark) + [(dark, flap), (gold, [(0.16, 0.27), (0.84, 0.27),
                                                                            (0.50, 0.51)])]


def forums():
    """A list of forums, each a coloured bullet and a line."""
    shapes = framed(0.06, 0.06, 0.94, 0.94, WHITE)
    for i, colour in enumerate([(200, 40, 40, 255), (40, 150, 60, 255), (40, 80, 200, 255)]):
        y = 0.18 + i * 0.24
        shapes += [(colour, rect(0.16, y, 0.34, y + 0.18)), (GREY, rect(0.42, y + 0.05, 0.84, y + 0.13))]
    return shapes


IMAGES = {"editor": editor(), "command": command(), "write": write(), "message": message(), "forums": forums()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, shapes in IMAGES.items():
        write_png(os.path.join(here, f"{name}.png"), 32, render(32, shapes))


if __name__ == "__main__":
    main()
