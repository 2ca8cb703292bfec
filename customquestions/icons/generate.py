#!/usr/bin/env python3
"""Draws the two graph tool-button pictures of the custom question editor as PNG files.

    generate.py          writes "Include Graph.png" and "Configure Graph.png" beside this script
    generate.py --check  exits non-zero when a committed picture differs from what this script draws

Shapes are sampled 4 x 4 times per pixel, so edges are smooth without any imaging library.
"""

import math
import os
import struct
import sys
import zlib

SIZE = 32
SAMPLES = 4


def png(pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def draw(layers):
    """layers: list of (colour rgba, test(x, y) -> bool), later layers on top."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    fx = x + (sx + 0.5) / SAMPLES
                    fy = y + (sy + 0.5) / SAMPLES
                    colour = None
                    for rgba, inside in layers:
                        if inside(fx, fy):
                            colour = rgba
                    if colour:
                        alpha = colour[3] / 255.0
                        r += colour[0] * alpha
                        g += colour[1] * alpha
                        b += colour[2] * alpha
                        a += alpha
            count = SAMPLES * SAMPLES
            if a > 0:
                row += [round(r / a), round(g / a), round(b / a), round(255 * a / count)]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


AXIS = (96, 96, 96, 255)
GRID = (150, 170, 200, 160)
CURVE = (30, 90, 200, 255)
PLUS = (40, 150, 60, 255)
GEAR = (110, 110, 110, 255)


def graph_layers():
    layers = []
    for k in (6, 11, 21, 26):
        layers.append((GRID, lambda x, y, k=k: abs(x - k) < 0.5 and 3 < y < 29))
        layers.append((GRID, lambda x, y, k=k: abs(y - k) < 0.5 and 3 < x < 29))
    layers.append((AXIS, lambda x, y: abs(x - 16) < 0.8 and 2 < y < 30))
    layers.append((AXIS, lambda x, y: abs(y - 16) < 0.8 and 2 < x < 30))
    # A parabola through the window.
    layers.append((CURVE, lambda x, y: min(segment_distance(x, y, 4 + i, 28 - ((i - 12) / 12.0) ** 2 * 22,
                                                            5 + i, 28 - ((i - 11) / 12.0) ** 2 * 22)
                                           for i in range(0, 24)) < 1.3))
    return layers


def include_graph():
    layers = graph_layers()
    layers.append(((255, 255, 255, 255), lambda x, y: 19 < x < 31 and 19 < y < 31))
    layers.append((PLUS, lambda x, y: (abs(x - 25) < 1.4 and 20 < y < 30) or (abs(y - 25) < 1.4 and 20 < x < 30)))
    return draw(layers)


def configure_graph():
    layers = graph_layers()

    def gear(x, y):
        dx, dy = x - 24, y - 24
        radius = math.hypot(dx, dy)
        angle = math.atan2(dy, dx)
        outer = 7.0 if math.cos(8 * angle) > 0 else 5.5
        return 2.2 < radius < outer

    layers.append(((255, 255, 255, 255), lambda x, y: math.hypot(x - 24, y - 24) < 8))
    layers.append((GEAR, gear))
    return draw(layers)


PICTURES = {"Include Graph.png": include_graph, "Configure Graph.png": configure_graph}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    check = "--check" in sys.argv[1:]
    stale = []
    for name, make in PICTURES.items():
        data = png(make())
        path = os.path.join(here, name)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        print("stale: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
