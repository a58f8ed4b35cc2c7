"""BG_2, week one: a suburban backyard at dusk, string lights over the fence."""
import math

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, skyline, vignette, sky
from artlib.svg import INK, tag, linear, radial, shade, tint
from pieces import speaker

BACKGROUND = "BG_2"
LAYERS = [layer("bg/backyard/back", -200), layer("bg/speaker", -100, speaker.POSITION)]


def pictures():
    sky_defs, sky_rect = sky("sky", [(0, "#3a2a7a"), (0.45, "#d9548a"), (0.8, "#ff9a4a"), (1, "#ffd07a")])
    defs = sky_defs + radial("sun", [(0, "#fff6c8"), (0.5, "#ffd36a"), (1, "#ff9a4a", 0)]) \
        + linear("lawn", [(0, "#3f8a3a"), (1, "#2a5e2a")])
    houses = skyline(2, 640, 12, (140, 260), "#4a2f5e", "#ffcf6a", window=0.45, width=(180, 280))
    fence = "".join(tag("path", d=f"M{x},{FLOOR + 4} L{x},{FLOOR - 170} L{x + 24},{FLOOR - 196} L{x + 48},{FLOOR - 170} "
                                  f"L{x + 48},{FLOOR + 4} Z", fill="#c88a5a", stroke=INK, stroke_width=4)
                    for x in range(-20, WIDTH + 40, 54))
    rails = "".join(tag("rect", x=0, y=y, width=WIDTH, height=16, fill="#a86a3e", stroke=INK, stroke_width=3)
                    for y in (FLOOR - 140, FLOOR - 60))
    # a string of party bulbs sagging between three poles
    bulbs = []
    for a, b in ((0, 960), (960, WIDTH)):
        for i in range(1, 12):
            t = i / 12
            x = a + (b - a) * t
            y = 250 + math.sin(math.pi * t) * 90
            bulbs.append(tag("circle", cx=f"{x:.0f}", cy=f"{y:.0f}", r=11,
                             fill=("#ffd21f", "#ff5fa8", "#19d3ff", "#2fe05a")[i % 4], stroke=INK, stroke_width=3))
    wire = tag("path", d="M0,250 Q480,430 960,250 Q1440,430 1920,250", fill="none", stroke=INK, stroke_width=4)
    tree = (tag("rect", x=1640, y=FLOOR - 420, width=60, height=420, fill="#5a3a2a", stroke=INK, stroke_width=5)
            + "".join(tag("circle", cx=x, cy=y, r=r, fill="#2f6b3a", stroke=INK, stroke_width=5)
                      for x, y, r in ((1600, 380, 120), (1740, 360, 130), (1670, 270, 120), (1800, 460, 90))))
    lawn = tag("rect", x=0, y=FLOOR, width=WIDTH, height=HEIGHT - FLOOR, fill="url(#lawn)") \
        + tag("path", d=f"M0,{FLOOR} L{WIDTH},{FLOOR}", stroke=INK, stroke_width=8) \
        + "".join(tag("path", d=f"M{x},{FLOOR + 40 + (x * 7) % 160} l8,-22 l8,22", fill="none",
                      stroke="#5fb04a", stroke_width=4) for x in range(20, WIDTH, 70))
    vig_defs, vig = vignette("v", 0.45)
    body = (sky_rect + tag("circle", cx=420, cy=560, r=200, fill="url(#sun)") + houses + tree + fence
            + rails + lawn + wire + "".join(bulbs) + vig)
    return [("bg/backyard/back", backdrop(body, defs + vig_defs))]
