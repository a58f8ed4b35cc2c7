"""BG_4, lazy-river: a moonlit bayou, cypress trees in moss, a plank dock to sing on."""
import random

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, planks, sky, vignette
from artlib.svg import INK, tag, linear, radial, shade, tint
from pieces import speaker

BACKGROUND = "BG_4"
LAYERS = [layer("bg/bayou/back", -200), layer("bg/speaker", -100, speaker.POSITION)]


def _cypress(x, base, height, colour):
    trunk = tag("path", d=f"M{x - 40},{base} Q{x - 10},{base - height * 0.5} {x - 16},{base - height} "
                          f"L{x + 16},{base - height} Q{x + 10},{base - height * 0.5} {x + 40},{base} Z",
                fill=shade(colour, 0.2), stroke=INK, stroke_width=5)
    crown = "".join(tag("ellipse", cx=x + dx, cy=base - height + dy, rx=rx, ry=rx * 0.45, fill=colour,
                        stroke=INK, stroke_width=5)
                    for dx, dy, rx in ((-90, 10, 110), (80, 0, 120), (0, -40, 130)))
    moss = "".join(tag("path", d=f"M{x + dx},{base - height + 30} q6,60 -4,{90 + (dx % 40)}", fill="none",
                       stroke="#8fae6a", stroke_width=7, stroke_linecap="round") for dx in range(-150, 160, 36))
    return trunk + crown + moss


def pictures():
    sky_defs, sky_rect = sky("sky", [(0, "#0e1a2a"), (0.6, "#2a4a4a"), (1, "#6a8a5a")])
    defs = sky_defs + radial("moon", [(0, "#fffbe6"), (0.6, "#f3e8b0"), (1, "#f3e8b0", 0)]) \
        + linear("water", [(0, "#2a4a3a"), (1, "#12241c")])
    rnd = random.Random(7)
    water = tag("rect", x=0, y=620, width=WIDTH, height=HEIGHT - 620, fill="url(#water)") + "".join(
        tag("ellipse", cx=rnd.randint(0, WIDTH), cy=rnd.randint(660, 820), rx=rnd.randint(40, 110), ry=4,
            fill="#9ac0a0", opacity=0.35) for _ in range(30))
    pads = "".join(tag("path", d=f"M{x},{y} a34,12 0 1,0 8,-10 Z", fill="#4f9a3a", stroke=INK, stroke_width=4)
                   for x, y in ((300, 760), (520, 700), (1400, 740), (1660, 690), (900, 780)))
    flies = "".join(tag("circle", cx=rnd.randint(0, WIDTH), cy=rnd.randint(150, 700), r=5, fill="#f6ff8a",
                        opacity=0.9) for _ in range(40))
    dock_defs, dock = planks(FLOOR, "#7a5a3a", ident="dock")
    posts = "".join(tag("rect", x=x, y=FLOOR - 60, width=34, height=90, fill="#5a3f28", stroke=INK, stroke_width=5)
                    for x in (80, 600, 1290, 1800))
    vig_defs, vig = vignette("v", 0.6)
    body = (sky_rect + tag("circle", cx=1500, cy=200, r=150, fill="url(#moon)") + water
            + _cypress(200, 660, 420, "#2e4a2a") + _cypress(1700, 650, 460, "#2a4426")
            + _cypress(980, 630, 300, "#3a5a30") + pads + dock + posts + flies + vig)
    return [("bg/bayou/back", backdrop(body, defs + dock_defs + vig_defs))]
