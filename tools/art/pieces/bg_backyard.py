"""BG_2, week one: a suburban backyard at dusk, string lights over the fence."""
import math

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, vignette, sky
from artlib.svg import INK, tag, linear, radial, shade
from pieces import speaker

BACKGROUND = "BG_2"
LAYERS = [layer("bg/backyard/back", -200), layer("bg/speaker", -100, speaker.POSITION)]


def _house(x, base, w, h, wall, roof, seed):
    """A two-storey house seen over the fence: pitched roof, chimney, warm windows."""
    lit = "#ffcf6a" if seed % 3 else "#ffe9a8"
    out = [tag("rect", x=x + w * 0.65, y=base - h - 70, width=26, height=60, fill=shade(roof, 0.2), stroke=INK,
               stroke_width=4),
           tag("rect", x=x, y=base - h, width=w, height=h, fill=wall, stroke=INK, stroke_width=5),
           tag("polygon", points=f"{x - 20},{base - h + 4} {x + w / 2},{base - h - 90} {x + w + 20},{base - h + 4}",
               fill=roof, stroke=INK, stroke_width=5, stroke_linejoin="round")]
    for row in range(2):
        for col in range(3):
            wx, wy = x + 22 + col * (w - 44 - 36) / 2, base - h + 24 + row * 86
            out.append(tag("rect", x=f"{wx:.0f}", y=wy, width=36, height=44, fill=lit if (row + col + seed) % 4 else
                           shade(wall, 0.3), stroke=INK, stroke_width=4))
            out.append(tag("path", d=f"M{wx + 18:.0f},{wy} L{wx + 18:.0f},{wy + 44}", stroke=INK, stroke_width=3))
    return "".join(out)


def pictures():
    sky_defs, sky_rect = sky("sky", [(0, "#3a2a7a"), (0.45, "#d9548a"), (0.8, "#ff9a4a"), (1, "#ffd07a")])
    defs = sky_defs + radial("sun", [(0, "#fff6c8"), (0.5, "#ffd36a"), (1, "#ff9a4a", 0)]) \
        + linear("lawn", [(0, "#3f8a3a"), (1, "#2a5e2a")])
    houses = "".join(_house(x, 700, w, h, wall, roof, i) for i, (x, w, h, wall, roof) in enumerate((
        (-60, 300, 200, "#6a4a8a", "#3a2248"), (330, 280, 230, "#8a4a6a", "#4a2238"),
        (700, 320, 190, "#5a4a8a", "#2f2250"), (1110, 300, 240, "#7a4a7a", "#3a1f40"),
        (1500, 330, 210, "#6a4a8a", "#3a2248"))))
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
