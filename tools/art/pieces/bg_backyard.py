"""BG_2, week one: a suburban backyard at dusk, string lights over the fence.

The week's other songs play in the same yard at other hours (bg_backyard_day, bg_backyard_night):
draw() takes the hour's light.
"""
import math
from dataclasses import dataclass

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, vignette, sky, stars
from artlib.svg import INK, tag, linear, radial, shade, blur, mix
from pieces import speaker

BACKGROUND = "BG_2"
LAYERS = [layer("bg/backyard/back", -200), layer("bg/speaker", -100, speaker.POSITION)]


@dataclass(frozen=True)
class Light:
    """How the yard looks at one hour."""
    sky: tuple            # gradient stops, top to horizon
    sun: tuple            # centre x, y, radius and its three gradient colours
    windows: float        # share of windows lit, 0..1
    bulbs_lit: bool       # the party lights glow
    stars: int            # how many stars show
    dim: float            # darkening of houses, fence and lawn, 0..1
    vignette: float


DUSK = Light(sky=((0, "#3a2a7a"), (0.45, "#d9548a"), (0.8, "#ff9a4a"), (1, "#ffd07a")),
             sun=(420, 560, 200, "#fff6c8", "#ffd36a", "#ff9a4a"), windows=0.75, bulbs_lit=False, stars=0,
             dim=0.0, vignette=0.45)


def _house(x, base, w, h, wall, roof, seed, windows):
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
            on = (row + col + seed) % 4 >= 4 - windows * 4
            out.append(tag("rect", x=f"{wx:.0f}", y=wy, width=36, height=44, fill=lit if on else shade(wall, 0.3),
                           stroke=INK, stroke_width=4))
            out.append(tag("path", d=f"M{wx + 18:.0f},{wy} L{wx + 18:.0f},{wy + 44}", stroke=INK, stroke_width=3))
    return "".join(out)


def draw(light):
    """The yard's backdrop under one hour's light."""
    sky_defs, sky_rect = sky("sky", list(light.sky))
    sx, sy, sr, c0, c1, c2 = light.sun
    defs = sky_defs + radial("sun", [(0, c0), (0.5, c1), (1, c2, 0)]) \
        + linear("lawn", [(0, shade("#3f8a3a", light.dim)), (1, shade("#2a5e2a", light.dim))]) + blur("glow", 9)
    dim = lambda colour: shade(colour, light.dim)  # noqa: E731
    houses = "".join(_house(x, 700, w, h, dim(wall), dim(roof), i, light.windows)
                     for i, (x, w, h, wall, roof) in enumerate((
                         (-60, 300, 200, "#6a4a8a", "#3a2248"), (330, 280, 230, "#8a4a6a", "#4a2238"),
                         (700, 320, 190, "#5a4a8a", "#2f2250"), (1110, 300, 240, "#7a4a7a", "#3a1f40"),
                         (1500, 330, 210, "#6a4a8a", "#3a2248"))))
    fence = "".join(tag("path", d=f"M{x},{FLOOR + 4} L{x},{FLOOR - 170} L{x + 24},{FLOOR - 196} L{x + 48},{FLOOR - 170} "
                                  f"L{x + 48},{FLOOR + 4} Z", fill=dim("#c88a5a"), stroke=INK, stroke_width=4)
                    for x in range(-20, WIDTH + 40, 54))
    rails = "".join(tag("rect", x=0, y=y, width=WIDTH, height=16, fill=dim("#a86a3e"), stroke=INK, stroke_width=3)
                    for y in (FLOOR - 140, FLOOR - 60))
    # a string of party bulbs sagging between three poles; lit, each wears a soft halo
    bulbs = []
    for a, b in ((0, 960), (960, WIDTH)):
        for i in range(1, 12):
            t = i / 12
            x = a + (b - a) * t
            y = 250 + math.sin(math.pi * t) * 90
            colour = ("#ffd21f", "#ff5fa8", "#19d3ff", "#2fe05a")[i % 4]
            if light.bulbs_lit:
                bulbs.append(tag("circle", cx=f"{x:.0f}", cy=f"{y:.0f}", r=26, fill=colour, opacity=0.55,
                                 filter="url(#glow)"))
            bulbs.append(tag("circle", cx=f"{x:.0f}", cy=f"{y:.0f}", r=11,
                             fill=colour if light.bulbs_lit or not light.dim else mix(colour, "#8a8a8a", 0.6),
                             stroke=INK, stroke_width=3))
    wire = tag("path", d="M0,250 Q480,430 960,250 Q1440,430 1920,250", fill="none", stroke=INK, stroke_width=4)
    tree = (tag("rect", x=1640, y=FLOOR - 420, width=60, height=420, fill=dim("#5a3a2a"), stroke=INK, stroke_width=5)
            + "".join(tag("circle", cx=x, cy=y, r=r, fill=dim("#2f6b3a"), stroke=INK, stroke_width=5)
                      for x, y, r in ((1600, 380, 120), (1740, 360, 130), (1670, 270, 120), (1800, 460, 90))))
    lawn = tag("rect", x=0, y=FLOOR, width=WIDTH, height=HEIGHT - FLOOR, fill="url(#lawn)") \
        + tag("path", d=f"M0,{FLOOR} L{WIDTH},{FLOOR}", stroke=INK, stroke_width=8) \
        + "".join(tag("path", d=f"M{x},{FLOOR + 40 + (x * 7) % 160} l8,-22 l8,22", fill="none",
                      stroke=dim("#5fb04a"), stroke_width=4) for x in range(20, WIDTH, 70))
    vig_defs, vig = vignette("v", light.vignette)
    body = (sky_rect + stars(2, light.stars, 0, 520) + tag("circle", cx=sx, cy=sy, r=sr, fill="url(#sun)") + houses
            + tree + fence + rails + lawn + wire + "".join(bulbs) + vig)
    return backdrop(body, defs + vig_defs)


def pictures():
    return [("bg/backyard/back", draw(DUSK))]
