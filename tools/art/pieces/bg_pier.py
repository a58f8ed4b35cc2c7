"""BG_14, week three's first song: the seaside pier at sunset, a ferris wheel over the rides.

The week's other songs play on the same pier later on (bg_pier_night, bg_pier_storm): draw() takes
the hour's light.
"""
import math
import random
from dataclasses import dataclass

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, planks, sky, stars, vignette
from artlib.svg import INK, tag, linear, radial, shade, blur, mix
from pieces import speaker

BACKGROUND = "BG_14"
LAYERS = [layer("bg/pier/sunset", -200), layer("bg/speaker", -100, speaker.POSITION)]
BULBS = ("#ffd21f", "#ff5fa8", "#19d3ff", "#2fe05a")


@dataclass(frozen=True)
class Light:
    """How the pier looks at one hour."""
    sky: tuple         # gradient stops, top to horizon
    sea: tuple         # top and bottom colour of the water
    sun: tuple         # centre x, y, radius, colour (radius 0: none)
    lit: bool          # ride bulbs and the disco ball glow
    stars: int
    dim: float         # darkening of the rides and the boards, 0..1
    waves: int         # height of the whitecaps, 0 for a calm sea
    rain: int          # rain streaks
    vignette: float


SUNSET = Light(sky=((0, "#2a2a7a"), (0.5, "#ff6f8e"), (1, "#ffc46a")), sea=("#ff9a6a", "#3a3a8a"),
               sun=(1180, 590, 150, "#fff2a0"), lit=False, stars=0, dim=0.0, waves=0, rain=0, vignette=0.4)


def _wheel(cx, cy, r, light, dim):
    spokes = "".join(tag("path", d=f"M{cx},{cy} L{cx + r * math.cos(a):.0f},{cy + r * math.sin(a):.0f}",
                         stroke=dim("#e8e8f0"), stroke_width=5)
                     for a in (math.tau * i / 16 for i in range(16)))
    rim = tag("circle", cx=cx, cy=cy, r=r, fill="none", stroke=dim("#e8e8f0"), stroke_width=12) \
        + tag("circle", cx=cx, cy=cy, r=r, fill="none", stroke=INK, stroke_width=3)
    legs = tag("path", d=f"M{cx - 160},{FLOOR - 40} L{cx},{cy} L{cx + 160},{FLOOR - 40}", fill="none",
               stroke=dim("#c9c9d6"), stroke_width=16)
    cars, lights = [], []
    for i in range(8):
        a = math.tau * i / 8
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        cars.append(tag("rect", x=f"{x - 22:.0f}", y=f"{y:.0f}", width=44, height=34, rx=8,
                        fill=dim(BULBS[i % 4]), stroke=INK, stroke_width=4))
    for i in range(32):
        a = math.tau * i / 32
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        colour = BULBS[i % 4] if light.lit else mix(BULBS[i % 4], "#8a8a8a", 0.6)
        if light.lit:
            lights.append(tag("circle", cx=f"{x:.0f}", cy=f"{y:.0f}", r=16, fill=colour, opacity=0.5,
                              filter="url(#glow)"))
        lights.append(tag("circle", cx=f"{x:.0f}", cy=f"{y:.0f}", r=6, fill=colour))
    return legs + spokes + rim + "".join(cars) + tag("circle", cx=cx, cy=cy, r=20, fill=dim("#ff3fb4"), stroke=INK,
                                                     stroke_width=4) + "".join(lights)


def _stall(x, w, stripe, dim):
    base = FLOOR - 10
    awning = "".join(tag("path", d=f"M{x + i * w / 6:.0f},{base - 200} l{w / 6:.0f},0 l0,50 "
                                   f"q{-w / 12:.0f},24 {-w / 6:.0f},0 Z",
                         fill=dim(stripe if i % 2 else "#f4f1ea"), stroke=INK, stroke_width=4) for i in range(6))
    booth = tag("rect", x=x + 10, y=base - 150, width=w - 20, height=150, fill=dim("#6a3a5a"), stroke=INK,
                stroke_width=5) + tag("rect", x=x + 30, y=base - 130, width=w - 60, height=60, fill=dim("#ffe9a8"),
                                      stroke=INK, stroke_width=4)
    return booth + awning


def _disco_ball(x, y, light, dim):
    tiles = "".join(tag("rect", x=x - 44 + i * 16, y=y - 44 + j * 16, width=14, height=14,
                        fill=dim(("#c9d2e0", "#ffffff", "#8c96aa")[(i + j) % 3]))
                    for i in range(6) for j in range(6) if (i - 2.5) ** 2 + (j - 2.5) ** 2 < 9.5)
    glints = ""
    if light.lit:
        rnd = random.Random(14)
        glints = "".join(tag("circle", cx=rnd.randint(100, WIDTH - 100), cy=rnd.randint(80, FLOOR - 100),
                             r=rnd.choice((6, 9, 12)), fill=rnd.choice(BULBS), opacity=0.7, filter="url(#glow)")
                         for _ in range(40))
    return (tag("path", d=f"M{x},0 L{x},{y - 46}", stroke=INK, stroke_width=4)
            + tag("circle", cx=x, cy=y, r=48, fill=dim("#5a6a8a"), stroke=INK, stroke_width=5) + tiles + glints)


def draw(light):
    """The pier's backdrop under one hour's light."""
    sky_defs, sky_rect = sky("sky", list(light.sky))
    sx, sy, sr, sc = light.sun
    defs = (sky_defs + radial("sun", [(0, "#ffffff"), (0.4, sc), (1, sc, 0)]) + blur("glow", 8)
            + linear("sea", [(0, light.sea[0]), (1, light.sea[1])]))
    dim = lambda colour: shade(colour, light.dim)  # noqa: E731
    horizon = 600
    sea = tag("rect", x=0, y=horizon, width=WIDTH, height=FLOOR - horizon, fill="url(#sea)")
    rnd = random.Random(3)
    ripples = "".join(tag("path", d=f"M{x},{y} q30,{-6 - light.waves} 60,0 q30,{-6 - light.waves} 60,0",
                          fill="none", stroke="#ffffff", stroke_width=3 + light.waves // 8, opacity=0.45)
                      for x, y in ((rnd.randint(-40, WIDTH), rnd.randint(horizon + 20, FLOOR - 20)) for _ in range(36)))
    sun = tag("circle", cx=sx, cy=sy, r=sr, fill="url(#sun)") if sr else ""
    stalls = "".join(_stall(x, 260, stripe, dim) for x, stripe in ((60, "#ff3b4e"), (380, "#19a8ff"),
                                                                     (1520, "#2fb85a")))
    coaster = tag("path", d=f"M700,{FLOOR - 20} L700,420 Q780,300 860,420 L860,{FLOOR - 20} M640,520 Q780,260 920,520",
                  fill="none", stroke=dim("#ff8a1e"), stroke_width=14)
    boards_defs, boards = planks(FLOOR, shade("#b07a4a", light.dim), ident="pier")
    rail = (tag("rect", x=0, y=FLOOR - 70, width=WIDTH, height=12, fill=dim("#f4f1ea"), stroke=INK, stroke_width=3)
            + "".join(tag("rect", x=x, y=FLOOR - 70, width=12, height=70, fill=dim("#f4f1ea"), stroke=INK,
                          stroke_width=3) for x in range(20, WIDTH, 120)))
    bunting = "".join(tag("path", d=f"M{x},{120 + 40 * math.sin(x / WIDTH * math.pi)} l30,0 l-15,40 Z",
                          fill=dim(BULBS[(x // 60) % 4]), stroke=INK, stroke_width=3) for x in range(0, WIDTH, 60))
    rain = "".join(tag("path", d=f"M{x},{y} l-18,60", stroke="#c9d8ff", stroke_width=3, opacity=0.55)
                   for x, y in ((rnd.randint(0, WIDTH + 100), rnd.randint(-40, HEIGHT)) for _ in range(light.rain)))
    vig_defs, vig = vignette("v", light.vignette)
    body = (sky_rect + stars(14, light.stars, 0, 420) + sun + sea + ripples + coaster
            + _wheel(*WHEEL, light, dim) + stalls + rail + boards + bunting
            + _disco_ball(960, 250, light, dim) + rain + vig)
    return backdrop(body, defs + boards_defs + vig_defs)


WHEEL = (1220, 400, 250)  # centre and radius of the ferris wheel on the backdrop


def wheel_chase(step):
    """Every other bulb of the wheel's rim flaring, over the backdrop: two steps make the lights chase."""
    cx, cy, r = WHEEL
    out = []
    for i in range(step % 2, 32, 2):
        a = math.tau * i / 32
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out.append(tag("circle", cx=f"{x:.0f}", cy=f"{y:.0f}", r=22, fill=BULBS[i % 4], opacity=0.7, filter="url(#glow)"))
        out.append(tag("circle", cx=f"{x:.0f}", cy=f"{y:.0f}", r=8, fill="#ffffff"))
    return backdrop("".join(out), blur("glow", 8))


# the lit pier's wheel chases its lights on a layer of its own
CHASE_ANIMATOR = {"Pier wheel": (["bg/pier/wheel_0", "bg/pier/wheel_1"], 4)}


def chase_layer():
    return dict(layer("bg/pier/wheel_0", -190), animator="Pier wheel")


def pictures():
    return [("bg/pier/sunset", draw(SUNSET)), ("bg/pier/wheel_0", wheel_chase(0)), ("bg/pier/wheel_1", wheel_chase(1))]
