#!/usr/bin/env python3
"""Lays baked pictures out on one sheet for looking at them together.

  sheet.py OUT.png ART_DIR PATTERN...      a grid of the matching pictures
Pictures keep their true size relative to each other (scaled by --scale).
"""
import argparse
import base64
import pathlib
import struct
import subprocess


def png_size(data):
    return struct.unpack(">II", data[16:24])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("art", type=pathlib.Path)
    parser.add_argument("patterns", nargs="+")
    parser.add_argument("--scale", type=float, default=0.5)
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--background", default="#50506a")
    args = parser.parse_args()

    files = [f for p in args.patterns for f in sorted(args.art.glob(p + ".png"))]
    x = y = row = 0
    items = []
    for f in files:
        data = f.read_bytes()
        w, h = (v * args.scale for v in png_size(data))
        if x + w > args.width and x > 0:
            x, y, row = 0, y + row + 24, 0
        items.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="data:image/png;base64,'
                     f'{base64.b64encode(data).decode()}"/>'
                     f'<text x="{x}" y="{y + h + 14}" font-size="12" fill="#fff" font-family="DejaVu Sans">'
                     f'{f.relative_to(args.art).with_suffix("")}</text>')
        x += w + 12
        row = max(row, h)
    height = y + row + 30
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{args.width}" height="{height}">'
           f'<rect width="100%" height="100%" fill="{args.background}"/>{"".join(items)}</svg>')
    subprocess.run(["rsvg-convert", "-o", args.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
