#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's icon, "666" on a framed cream tile, and writes it as PNG files.

Usage: tools/make_icon.py [output folder [web icon folder]]
  (default: data/ and web/icons/ beside this script's parent)
Writes quarvex.png (64 x 64, the window icon) and quarvex-256.png (256 x 256) into the
output folder, and quarvex-192.png and quarvex-512.png, the sizes a web app manifest asks
for, into the web icon folder (the web page takes quarvex-256.png from data/).
Needs nothing beyond the Python standard library.
"""
import math
import os
import struct
import sys
import zlib

CREAM = (255, 255, 208)
MAROON = (128, 0, 0)
RED = (204, 0, 0)
SUPERSAMPLE = 4


def png_bytes(width, height, rows):
    """rows: list of bytearrays of RGBA pixels."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def rounded_box_distance(x, y, half, radius):
    """Signed distance from (x, y) to a square of half-size `half` centred at 0."""
    qx = abs(x) - half + radius
    qy = abs(y) - half + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def six_distance(x, y):
    """Distance from (x, y) to the centre line of a digit 6 in a unit cell (0..1 wide,
    0..1.6 high, y downwards)."""
    # The bowl: a circle in the lower part.
    bowl_cx, bowl_cy, bowl_r = 0.5, 1.15, 0.4
    d_bowl = abs(math.hypot(x - bowl_cx, y - bowl_cy) - bowl_r)
    # The stem: an arc of a larger circle from the bowl's left side up to the top right.
    stem_r = 1.0
    stem_cx, stem_cy = bowl_cx - bowl_r + stem_r, bowl_cy
    angle = math.atan2(y - stem_cy, x - stem_cx)
    start, end = math.pi, math.pi * 1.42  # Leftmost point, then up and to the right.
    a = angle if angle >= 0 else angle + 2 * math.pi
    if start <= a <= end:
        d_stem = abs(math.hypot(x - stem_cx, y - stem_cy) - stem_r)
    else:
        ends = [(stem_cx + stem_r * math.cos(t), stem_cy + stem_r * math.sin(t)) for t in (start, end)]
        d_stem = min(math.hypot(x - ex, y - ey) for ex, ey in ends)
    return min(d_bowl, d_stem)


def draw(size):
    big = size * SUPERSAMPLE
    sums = [[[0.0, 0.0, 0.0, 0.0] for _ in range(size)] for _ in range(size)]
    half = 0.46 * big
    radius = 0.16 * big
    border = 0.05 * big
    digit_w = 0.22 * big
    stroke = 0.085 / 0.22  # Stroke half-width in digit units.
    top = 0.5 * big - 0.8 * digit_w
    lefts = [0.5 * big - 1.5 * digit_w - 0.04 * big + i * (digit_w + 0.04 * big) for i in range(3)]
    for py in range(big):
        y = py + 0.5
        for px in range(big):
            x = px + 0.5
            d = rounded_box_distance(x - big / 2, y - big / 2, half, radius)
            if d > 0:
                continue
            color = MAROON if d > -border else CREAM
            for left in lefts:
                u, v = (x - left) / digit_w, (y - top) / digit_w
                if -0.3 < u < 1.3 and -0.3 < v < 1.9 and six_distance(u, v) < stroke / 2:
                    color = RED
                    break
            cell = sums[py // SUPERSAMPLE][px // SUPERSAMPLE]
            cell[0] += color[0]
            cell[1] += color[1]
            cell[2] += color[2]
            cell[3] += 255
    samples = SUPERSAMPLE * SUPERSAMPLE
    rows = []
    for row in sums:
        out = bytearray()
        for r, g, b, a in row:
            if a == 0:
                out += b"\x00\x00\x00\x00"
            else:
                covered = a / 255
                out += bytes((round(r / covered), round(g / covered), round(b / covered),
                              round(a / samples)))
        rows.append(out)
    return png_bytes(size, size, rows)


def main():
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "data")
    web_folder = sys.argv[2] if len(sys.argv) > 2 else os.path.join(top, "web", "icons")
    for size, name, where in ((64, "quarvex.png", folder), (256, "quarvex-256.png", folder),
                              (192, "quarvex-192.png", web_folder),
                              (512, "quarvex-512.png", web_folder)):
        with open(os.path.join(where, name), "wb") as f:
            f.write(draw(size))


if __name__ == "__main__":
    main()
