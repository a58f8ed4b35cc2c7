"""BG_21, week four's first song: the ski slopes on a bright morning, a lodge deck, a chairlift, pines.

The week's other songs play on the same deck later (bg_slopes_aurora, bg_slopes_blizzard): draw() takes
the weather.
"""
import math
import random
from dataclasses import dataclass

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, planks, sky, stars, vignette
from artlib.svg import INK, tag, linear, radial, shade, blur
from pieces import speaker

BACKGROUND = "BG_21"
LAYERS = [layer("bg/slopes/morning", -200), layer("bg/speaker", -100, speaker.POSITION)]


@dataclass(frozen=True)
class Weather:
    sky: tuple          # gradient stops, top to horizon
    sun: tuple          # centre x, y, radius, colour (radius 0: none)
    aurora: bool        # green and violet ribbons over the peaks
    snow: int           # falling flakes
    stars: int
    dim: float          # darkening of the mountains, lodge and deck, 0..1
    windows_lit: bool
    vignette: float


MORNING = Weather(sky=((0, "#2a7ae8"), (0.6, "#8cc8ff"), (1, "#e4f4ff")), sun=(1500, 170, 110, "#fff6c8"),
                  aurora=False, snow=0, stars=0, dim=0.0, windows_lit=False, vignette=0.3)


def _pine(x, base, h, dim):
    tiers = "".join(tag("polygon", points=f"{x - w},{base - k * h / 4} {x},{base - k * h / 4 - h / 2.2} {x + w},{base - k * h / 4}",
                        fill=dim("#1f5a3a"), stroke=INK, stroke_width=4)
                    for k, w in enumerate((h * 0.36, h * 0.3, h * 0.22)))
    snowcaps = "".join(tag("path", d=f"M{x - w * 0.5},{base - k * h / 4 - h / 4.4} L{x},{base - k * h / 4 - h / 2.2} "
                                     f"L{x + w * 0.5},{base - k * h / 4 - h / 4.4} Z", fill=dim("#f4f8ff"))
                       for k, w in enumerate((h * 0.36, h * 0.3, h * 0.22)))
    return tag("rect", x=x - 8, y=base - 10, width=16, height=30, fill=dim("#5a3a2a"), stroke=INK, stroke_width=3) \
        + tiers + snowcaps


def draw(weather):
    sky_defs, sky_rect = sky("sky", list(weather.sky))
    sx, sy, sr, sc = weather.sun
    defs = (sky_defs + radial("sun", [(0, "#ffffff"), (0.5, sc), (1, sc, 0)]) + blur("glow", 12)
            + linear("snowfield", [(0, "#ffffff"), (1, "#c8d8f0")]))
    dim = lambda colour: shade(colour, weather.dim)  # noqa: E731
    sun = tag("circle", cx=sx, cy=sy, r=sr, fill="url(#sun)") if sr else ""
    aurora = ""
    if weather.aurora:
        aurora = "".join(tag("path", d=f"M-100,{y} C400,{y - 160} 900,{y + 120} 1300,{y - 60} S2000,{y - 120} 2100,{y}",
                             fill="none", stroke=colour, stroke_width=60, opacity=0.45, filter="url(#glow)")
                         for y, colour in ((180, "#2fe05a"), (250, "#3ff2ff"), (140, "#b04dff")))
    peaks = (tag("polygon", points=f"-100,640 380,200 640,460 980,150 1380,520 1640,280 2020,640",
                 fill=dim("#8a9ac8"), stroke=INK, stroke_width=6)
             + tag("polygon", points="380,200 300,290 350,280 410,320 470,260", fill=dim("#ffffff"))
             + tag("polygon", points="980,150 880,260 950,240 1010,290 1080,240", fill=dim("#ffffff"))
             + tag("polygon", points="1640,280 1570,350 1630,340 1680,380 1720,340", fill=dim("#ffffff")))
    field = tag("path", d=f"M0,620 Q480,560 960,600 Q1440,640 {WIDTH},580 L{WIDTH},{FLOOR} L0,{FLOOR} Z",
                fill=dim("#eef4ff"), stroke=INK, stroke_width=5)
    lift = tag("path", d="M100,260 L1820,520", stroke=INK, stroke_width=4) + "".join(
        tag("path", d=f"M{x},{260 + (x - 100) * 0.151:.0f} l0,50", stroke=INK, stroke_width=4)
        + tag("rect", x=x - 30, y=f"{300 + (x - 100) * 0.151:.0f}", width=60, height=22, rx=6,
              fill=dim(("#ff3b4e", "#ffd21f", "#19a8ff")[i % 3]), stroke=INK, stroke_width=3)
        for i, x in enumerate(range(300, 1800, 300)))
    pines = "".join(_pine(x, FLOOR - 40 - (x * 13) % 60, 200 + (x * 7) % 80, dim) for x in range(40, WIDTH, 150)
                    if not 620 < x < 1300)
    lit = "#ffcf6a" if weather.windows_lit else dim("#8ab0d8")
    lodge = (tag("rect", x=700, y=FLOOR - 250, width=520, height=250, fill=dim("#8a5a3a"), stroke=INK, stroke_width=6)
             + tag("polygon", points=f"660,{FLOOR - 240} 960,{FLOOR - 420} 1260,{FLOOR - 240}", fill=dim("#5a3a2a"),
                   stroke=INK, stroke_width=6)
             + tag("path", d=f"M690,{FLOOR - 250} Q960,{FLOOR - 440} 1230,{FLOOR - 250}", fill="none", stroke="#ffffff",
                   stroke_width=14, opacity=1 - weather.dim * 0.5)
             + "".join(tag("rect", x=x, y=FLOOR - 200, width=90, height=90, fill=lit, stroke=INK, stroke_width=5)
                       for x in (740, 1090)))
    deck_defs, deck = planks(FLOOR, shade("#a8744a", weather.dim), ident="deck")
    rnd = random.Random(21)
    snow = "".join(tag("circle", cx=rnd.randint(0, WIDTH), cy=rnd.randint(0, HEIGHT), r=rnd.choice((3, 4, 6)),
                       fill="#ffffff", opacity=0.85) for _ in range(weather.snow))
    vig_defs, vig = vignette("v", weather.vignette)
    body = (sky_rect + stars(21, weather.stars, 0, 400) + aurora + sun + peaks + field + lift + pines + lodge + deck
            + snow + vig)
    return backdrop(body, defs + deck_defs + vig_defs)


def pictures():
    return [("bg/slopes/morning", draw(MORNING))]
