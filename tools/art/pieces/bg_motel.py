"""BG_24, week five's first two songs: the Mirage Motel on Route 9 at high noon, heat haze over the desert.

Its last song plays in the same lot at night under the stars, the neon lit (bg_motel_night): draw() takes
the hour. The VACANCY sign over the office is its own layer and flickers.
"""
import random
from dataclasses import dataclass

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, sky, stars, vignette
from artlib.svg import INK, document, tag, linear, radial, shade, blur, words
from pieces import speaker

BACKGROUND = "BG_24"
# the sign stands on the motel roof at the right, clear of the song's clock at the top middle
SIGN_CENTRE = (1500, 250)
SIGN_POSITION = ((SIGN_CENTRE[0] - WIDTH / 2) / 100, (HEIGHT / 2 - SIGN_CENTRE[1]) / 100)


def sign_layer(order=-190):
    return dict(layer("bg/motel/sign_0", order, SIGN_POSITION), animator="Motel sign")


LAYERS = [layer("bg/motel/noon", -200), sign_layer(), layer("bg/speaker", -100, speaker.POSITION)]
# controller name → its frames and frames per second; the tube buzzes off now and then
ANIMATORS = {"Motel sign": (["bg/motel/sign_0", "bg/motel/sign_0", "bg/motel/sign_1", "bg/motel/sign_0",
                             "bg/motel/sign_0", "bg/motel/sign_0", "bg/motel/sign_1", "bg/motel/sign_1"], 4)}


@dataclass(frozen=True)
class Hour:
    sky: tuple        # gradient stops, top to horizon
    sun: tuple        # centre x, y, radius, colour (radius 0: none)
    stars: int
    dim: float        # darkening of the mesas, motel and lot, 0..1
    lit: bool         # the rooms' windows and the pool light are on
    haze: bool        # heat shimmer over the road
    vignette: float


NOON = Hour(sky=((0, "#2a8ae8"), (0.65, "#9ad4ff"), (1, "#ffe8b0")), sun=(380, 150, 120, "#fff2a0"), stars=0,
            dim=0.0, lit=False, haze=True, vignette=0.3)


def _cactus(x, base, h, dim):
    arm = h * 0.35
    return (tag("path", d=f"M{x},{base} L{x},{base - h}", stroke=INK, stroke_width=42, stroke_linecap="round")
            + tag("path", d=f"M{x},{base} L{x},{base - h}", stroke=dim("#3a9a4a"), stroke_width=30,
                  stroke_linecap="round")
            + "".join(tag("path", d=f"M{x},{base - h * 0.45} Q{x + s * arm},{base - h * 0.45} {x + s * arm},"
                                    f"{base - h * 0.8}", fill="none", stroke=INK, stroke_width=34, stroke_linecap="round")
                      + tag("path", d=f"M{x},{base - h * 0.45} Q{x + s * arm},{base - h * 0.45} {x + s * arm},"
                                      f"{base - h * 0.8}", fill="none", stroke=dim("#3a9a4a"), stroke_width=22,
                            stroke_linecap="round") for s in (-1, 1)))


def draw(hour):
    sky_defs, sky_rect = sky("sky", list(hour.sky))
    sx, sy, sr, sc = hour.sun
    defs = (sky_defs + radial("sun", [(0, "#ffffff"), (0.5, sc), (1, sc, 0)]) + blur("glow", 14)
            + linear("sand", [(0, "#e8b070"), (1, "#c8844a")]))
    dim = lambda colour: shade(colour, hour.dim)  # noqa: E731
    sun = tag("circle", cx=sx, cy=sy, r=sr, fill="url(#sun)") if sr else ""
    mesas = (tag("path", d="M-20,640 L120,470 L420,470 L520,640 Z", fill=dim("#c0603a"), stroke=INK, stroke_width=6)
             + tag("path", d="M1180,640 L1260,400 L1560,400 L1660,520 L1800,520 L1940,640 Z", fill=dim("#b0502e"),
                   stroke=INK, stroke_width=6)
             + tag("path", d="M140,500 L400,500 M1280,440 L1540,440", stroke=dim("#e0885a"), stroke_width=8))
    ground = tag("rect", x=0, y=620, width=WIDTH, height=HEIGHT - 620, fill="url(#sand)")
    road = (tag("path", d=f"M0,700 L{WIDTH},680 L{WIDTH},760 L0,780 Z", fill=dim("#4a4a55"), stroke=INK, stroke_width=5)
            + "".join(tag("rect", x=x, y=f"{736 - x * 0.0104:.0f}", width=70, height=8, fill="#ffd21f")
                      for x in range(40, WIDTH, 160)))
    haze = ""
    if hour.haze:
        haze = "".join(tag("path", d=f"M{x},{y} q40,-10 80,0 t80,0 t80,0", fill="none", stroke="#ffffff",
                           stroke_width=4, opacity=0.35) for x, y in ((120, 668), (700, 660), (1300, 654)))
    lit = "#ffcf6a" if hour.lit else dim("#7ab0d0")
    rooms = "".join(tag("rect", x=x, y=FLOOR - 190, width=80, height=70, fill=lit, stroke=INK, stroke_width=5)
                    + tag("rect", x=x + 96, y=FLOOR - 170, width=54, height=170, fill=dim("#2fb8a8"), stroke=INK,
                          stroke_width=5)
                    + words(str(n), x + 123, FLOOR - 112, 30, "#ffd21f", outline=INK, outline_width=4)
                    for n, x in enumerate(range(1080, 1760, 180), 6))
    motel = (tag("rect", x=1040, y=FLOOR - 260, width=860, height=260, fill=dim("#f0d8b0"), stroke=INK, stroke_width=6)
             + tag("rect", x=1020, y=FLOOR - 290, width=900, height=40, fill=dim("#e05a3a"), stroke=INK, stroke_width=6)
             + rooms)
    pole = tag("rect", x=SIGN_CENTRE[0] - 10, y=SIGN_CENTRE[1] + 90, width=20, height=FLOOR - 290 - SIGN_CENTRE[1] - 90,
               fill=dim("#6a6a7a"), stroke=INK, stroke_width=4)
    cacti = _cactus(160, FLOOR - 10, 220, dim) + _cactus(860, 700, 110, dim) + _cactus(1940, FLOOR, 200, dim)
    lot = (tag("rect", x=0, y=FLOOR, width=WIDTH, height=HEIGHT - FLOOR, fill=dim("#8a8a94"))
           + "".join(tag("path", d=f"M{x},{FLOOR + 20} L{x - 60},{HEIGHT}", stroke="#f4f1ea", stroke_width=8, opacity=0.8)
                     for x in range(200, WIDTH, 260))
           + tag("path", d=f"M0,{FLOOR} L{WIDTH},{FLOOR}", stroke=INK, stroke_width=8))
    rnd = random.Random(24)
    pebbles = "".join(tag("circle", cx=rnd.randint(0, 1000), cy=rnd.randint(640, FLOOR - 10), r=rnd.choice((3, 4, 5)),
                          fill=dim("#a0683a")) for _ in range(40))
    vig_defs, vig = vignette("v", hour.vignette)
    body = (sky_rect + stars(24, hour.stars, 0, 420) + sun + mesas + ground + road + haze + pebbles + motel + pole
            + cacti + lot + vig)
    return backdrop(body, defs + vig_defs)


def sign(lit):
    """The VACANCY sign on its own 520 × 180 picture, its tube lit or dark."""
    w, h = 520, 180
    colour = "#ff3fb4"
    glow = tag("ellipse", cx=w / 2, cy=h / 2, rx=240, ry=70, fill=colour, opacity=0.35, filter="url(#glow)") if lit else ""
    tube = colour if lit else shade(colour, 0.6)
    body = (glow + tag("rect", x=40, y=40, width=440, height=100, rx=20, fill="#2a2a3a", stroke=INK, stroke_width=6)
            + words("VACANCY", w / 2, 110, 60, tube, outline=INK, outline_width=6))
    return document(w, h, body, defs=blur("glow", 10))


def pictures():
    return [("bg/motel/noon", draw(NOON)), ("bg/motel/sign_0", sign(True)), ("bg/motel/sign_1", sign(False))]
