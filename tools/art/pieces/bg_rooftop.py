"""BG_3, week two: a city rooftop at night, neon signs on the towers behind.

The week's other songs play on the same roof in other weather and hours (bg_rooftop_dusk, bg_rooftop_storm,
bg_rooftop_dawn): draw() takes the light.
"""
import random
from dataclasses import dataclass

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, skyline, stars, sky, vignette
from artlib.svg import INK, tag, linear, blur, words, mix
from pieces import speaker

BACKGROUND = "BG_3"
LAYERS = [layer("bg/rooftop/back", -200), layer("bg/speaker", -100, speaker.POSITION)]


@dataclass(frozen=True)
class Light:
    """How the roof looks in one weather and hour."""
    sky: tuple           # gradient stops, top to horizon
    orb: tuple           # moon or sun: x, y, radius, colour
    stars: int
    towers: tuple        # far and near building colours
    windows: float       # scales the share of lit windows
    neon: bool           # the signs are switched on
    storm: bool = False  # rain and a lightning bolt
    vignette: float = 0.6


NIGHT = Light(sky=((0, "#07071a"), (0.6, "#1c1146"), (1, "#40206a")), orb=(1700, 140, 60, "#fff4d6"), stars=120,
              towers=("#1a1638", "#241d4a"), windows=1.0, neon=True)


def _neon(text, x, y, size, colour, turn=0, lit=True):
    if not lit:
        return tag("g", words(text, x, y, size, mix(colour, "#5a5a6a", 0.7), outline="#2a2a36", outline_width=5),
                   transform=f"rotate({turn} {x} {y})")
    return tag("g", words(text, x, y, size, "none", outline=colour, outline_width=14, filter="url(#glow)")
               + words(text, x, y, size, "#ffffff", outline=colour, outline_width=5),
               transform=f"rotate({turn} {x} {y})")


def _storm():
    """Slanting rain over everything and one forked bolt between the towers."""
    rnd = random.Random(11)
    rain = "".join(tag("path", d=f"M{x},{y} l-14,46", stroke="#b8c8ff", stroke_width=3, opacity=0.45)
                   for x, y in ((rnd.randint(0, WIDTH + 60), rnd.randint(-40, HEIGHT)) for _ in range(260)))
    bolt = tag("path", d="M980,0 L940,150 L990,160 L930,330 L1000,190 L950,180 L1010,0 Z", fill="#fffbe0",
               stroke="#ffffff", stroke_width=3, filter="url(#glow)")
    return bolt, rain


def draw(light):
    """The roof's backdrop under one light."""
    sky_defs, sky_rect = sky("sky", list(light.sky))
    defs = sky_defs + blur("glow", 8) + linear("roof", [(0, "#3a3550"), (1, "#1e1b2c")])
    far = skyline(3, 720, 16, (220, 460), light.towers[0], "#5b4fa8", window=0.3 * light.windows, width=(100, 180))
    near = skyline(4, FLOOR, 10, (300, 560), light.towers[1], "#ffd96a", window=0.25 * light.windows,
                   width=(160, 260), x0=-80)
    signs = (_neon("NOODLES", 360, 330, 64, "#ff3fb4", -4, light.neon)
             + _neon("24H", 1540, 300, 80, "#3ff2ff", 3, light.neon)
             + _neon("KARAOKE", 1180, 470, 52, "#2fe05a", 0, light.neon))
    tower = (tag("rect", x=1460, y=FLOOR - 330, width=220, height=200, rx=26, fill="#6a4a3a", stroke=INK, stroke_width=6)
             + tag("polygon", points=f"1450,{FLOOR - 330} 1570,{FLOOR - 400} 1690,{FLOOR - 330}", fill="#4a3328",
                   stroke=INK, stroke_width=6)
             + "".join(tag("path", d=f"M{x},{FLOOR - 130} L{x + 20},{FLOOR}", stroke=INK, stroke_width=10)
                       for x in (1480, 1560, 1640)))
    vents = "".join(tag("rect", x=x, y=FLOOR - 90, width=130, height=90, rx=6, fill="#8a8aa0", stroke=INK,
                        stroke_width=5) + tag("circle", cx=x + 65, cy=FLOOR - 45, r=30, fill="#4a4a5c",
                                              stroke=INK, stroke_width=4) for x in (120, 300))
    railing = (tag("path", d=f"M0,{FLOOR - 70} L{WIDTH},{FLOOR - 70}", stroke="#9a9ab8", stroke_width=10)
               + "".join(tag("path", d=f"M{x},{FLOOR - 70} L{x},{FLOOR}", stroke="#9a9ab8", stroke_width=6)
                         for x in range(40, WIDTH, 110)))
    roof = (tag("rect", x=0, y=FLOOR, width=WIDTH, height=HEIGHT - FLOOR, fill="url(#roof)")
            + tag("path", d=f"M0,{FLOOR} L{WIDTH},{FLOOR}", stroke=INK, stroke_width=8)
            + "".join(tag("path", d=f"M{x},{FLOOR} L{x * 1.6 - 576:.0f},{HEIGHT}", stroke="#2a2640", stroke_width=4)
                      for x in range(0, WIDTH + 1, 160)))
    vig_defs, vig = vignette("v", light.vignette)
    ox, oy, radius, colour = light.orb
    bolt, rain = _storm() if light.storm else ("", "")
    body = (sky_rect + stars(5, light.stars, 0, 500) + tag("circle", cx=ox, cy=oy, r=radius, fill=colour) + bolt
            + far + near + signs + tower + vents + railing + roof + rain + vig)
    return backdrop(body, defs + vig_defs)


def pictures():
    return [("bg/rooftop/back", draw(NIGHT))]
