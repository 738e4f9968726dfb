#!/usr/bin/env python3
"""Draws DRAVLEN's pointers and icon as PNG files beside this script.

Run it after changing a shape: python3 draw.py. Each image is drawn at 32 x 32 and 16 x 16 from the same
shapes (polygons and rectangles in a 0..1 square, y downwards), smoothed by sampling each pixel 4 x 4 times.
"""
import os
import struct
import zlib

SAMPLES = 4
BLACK = (0, 0, 0, 255)
LIGHT_GREY = (204, 204, 204, 255)


def write_png(path, size, pixels):
    rows = b"".join(b"\0" + bytes(c for px in pixels[y * size:(y + 1) * size] for c in px) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                chunk(b"IEND", b""))


def inside_polygon(points, x, y):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def render(size, shapes):
    """shapes: (colour, polygon) pairs, later ones on top; a pixel's colour is the coverage-weighted mix."""
    pixels = []
    for py in range(size):
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    colour = None
                    for c, polygon in shapes:
                        if inside_polygon(polygon, x, y):
                            colour = c
                    if colour is not None:
                        a = colour[3] / 255.0
                        acc = [acc[0] + colour[0] * a, acc[1] + colour[1] * a, acc[2] + colour[2] * a, acc[3] + a]
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha == 0:
                pixels.append((0, 0, 0, 0))
            else:
                pixels.append(tuple(round(acc[i] / acc[3]) for i in range(3)) + (round(alpha * 255),))
    return pixels


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def chevron_right(x):
    """One chevron pointing right whose back starts at x: a bent band 0.16 thick."""
    depth, thick, top, bottom = 0.22, 0.16, 0.2, 0.8
    mid = (top + bottom) / 2
    return [(x, top), (x + thick, top), (x + thick + depth, mid), (x + thick, bottom), (x, bottom), (x + depth, mid)]


def double_chevron(direction):
    polygons = [chevron_right(0.16), chevron_right(0.44)]
    turn = {
        "right": lambda p: p,
        "left": lambda p: (1 - p[0], p[1]),
        "up": lambda p: (p[1], 1 - p[0]),
        "down": lambda p: (p[1], p[0]),
    }[direction]
    return [(BLACK, [turn(p) for p in polygon]) for polygon in polygons]


def bar_icon():
    """A screen with a bar of three program buttons along its bottom edge."""
    return [
        ((40, 40, 48, 255), rect(0.03, 0.09, 0.97, 0.91)),
        ((110, 160, 215, 255), rect(0.08, 0.14, 0.92, 0.62)),
        ((170, 170, 176, 255), rect(0.08, 0.62, 0.92, 0.86)),
        ((200, 40, 40, 255), rect(0.13, 0.66, 0.33, 0.82)),
        ((40, 150, 60, 255), rect(0.40, 0.66, 0.60, 0.82)),
        ((230, 180, 30, 255), rect(0.67, 0.66, 0.87, 0.82)),
    ]


IMAGES = {
    "arrow_up": double_chevron("up"),
    "arrow_down": double_chevron("down"),
    "arrow_left": double_chevron("left"),
    "arrow_right": double_chevron("right"),
    "blank": [(LIGHT_GREY, rect(0, 0, 1, 1))],
    "dravlen": bar_icon(),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, shapes in IMAGES.items():
        for size in (32, 16):
            write_png(os.path.join(here, f"{name}{size}.png"), size, render(size, shapes))


if __name__ == "__main__":
    main()
