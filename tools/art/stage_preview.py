#!/usr/bin/env python3
"""Composes a gameplay screen from baked pictures and the committed templates, to judge sizes together.

  stage_preview.py OUT.png ART_DIR --bg BG_2 --opponent Rocco [--pixel]
Uses the suggested stage spots from content/art/README.md for the player and Mirt.
"""
import argparse
import base64
import json
import pathlib
import struct
import subprocess

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
PX = 50          # preview pixels per world unit (half of the art's 100)
W, H = 17.8, 10  # the camera's view in world units
PLAYER, MIRT = (4.6, -2.1), (0.0, 0.65)


def first(controller, state="idle"):
    """The first frame a controller shows in a state."""
    doc = json.loads((CONTENT / "Animators" / f"{controller}.json").read_text())
    return doc["states"][state]["frames"][0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("art", type=pathlib.Path)
    parser.add_argument("--bg", default="BG_2")
    parser.add_argument("--opponent", default="Rocco")
    parser.add_argument("--pixel", action="store_true", help="the player and Mirt in their pixel-art frames")
    args = parser.parse_args()

    items = []

    def place(picture, at, scale=1.0, order=0):
        data = (args.art / (picture.removeprefix("art/") + ".png")).read_bytes()
        w, h = (v / 100 * scale for v in struct.unpack(">II", data[16:24]))
        x, y = (at[0] - w / 2 + W / 2) * PX, (H / 2 - at[1] - h / 2) * PX
        items.append((order, f'<image x="{x:.1f}" y="{y:.1f}" width="{w * PX:.1f}" height="{h * PX:.1f}" '
                             f'href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'))

    for layer in json.loads((CONTENT / "BG" / f"{args.bg}.json").read_text())["layers"]:
        place(layer["picture"], layer["position"], layer["scale"], layer["order"])
    enemy = json.loads((CONTENT / "Enemy" / f"{args.opponent}.json").read_text())
    place(first(enemy["animator"], "right"), enemy["position"], enemy["scale"], -40)
    if args.pixel:
        place(first("Rasko Pixel", "left"), PLAYER, 3, -30)
        place(first("Mirt Pixel"), MIRT, 3, -50)
    else:
        place(first("Player", "left"), PLAYER, 1, -30)
        place(first("Girl"), MIRT, 1, -50)
    lanes = ["left", "down", "up", "right"]
    for i, lane in enumerate(lanes):
        x = (i - 1.5) * 1.1
        place(f"art/arrows/receptor_{lane}" + ("_pressed" if i == 2 else ""), (x, 3.6), 0.6, -8)
        place(f"art/arrows/player_{lane}", (x, 1.4 - i * 0.9), 0.6, 0)
        place(f"art/arrows/opponent_{lane}", (x, 0.2 + i * 0.5), 0.4, -3)
    place("art/judge/sick", (0, 2.2), 1, 10)
    place("art/judge/digit_2", (-0.2, 1.7), 0.5, 11)
    place("art/judge/digit_1", (0.2, 1.7), 0.5, 11)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * PX:.0f}" height="{H * PX:.0f}">'
           + "".join(s for _, s in sorted(items, key=lambda t: t[0])) + "</svg>")
    subprocess.run(["rsvg-convert", "-o", args.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
