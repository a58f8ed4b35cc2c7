"""BG_19, milkshake: a roadside diner in the evening, neon sign, booths, a jukebox, a checkered floor.

Nana Dot's second song plays in the same diner at closing time (bg_diner_late): draw() takes the hour.
"""
import math
from dataclasses import dataclass

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, sky, stars, vignette
from artlib.svg import INK, document, tag, linear, radial, shade, blur, words
from pieces import speaker

BACKGROUND = "BG_19"
# the OPEN sign hangs over the jukebox, clear of the song's clock at the top middle; it flickers
SIGN_CENTRE = (1270, 80)
SIGN_POSITION = ((SIGN_CENTRE[0] - WIDTH / 2) / 100, (HEIGHT / 2 - SIGN_CENTRE[1]) / 100)


def sign_layer(name, order=-190):
    return dict(layer(f"bg/diner/{name}_0", order, SIGN_POSITION), animator=f"Sign {name}")


LAYERS = [layer("bg/diner/evening", -200), sign_layer("sign_pink"), layer("bg/speaker", -100, speaker.POSITION)]
# controller name → its frames and frames per second
ANIMATORS = {"Sign sign_pink": (["bg/diner/sign_pink_0", "bg/diner/sign_pink_1", "bg/diner/sign_pink_0",
                                  "bg/diner/sign_pink_0"], 3)}


@dataclass(frozen=True)
class Hour:
    window_sky: tuple   # gradient stops seen through the big windows
    lamps: bool         # the ceiling lamps are on
    dim: float          # darkening of the room, 0..1
    stars: int
    vignette: float


EVENING = Hour(window_sky=((0, "#3a3a8a"), (0.6, "#ff7a6a"), (1, "#ffc46a")), lamps=True,
               dim=0.0, stars=0, vignette=0.4)


def _booth(x, dim):
    seat = "#d8283a"
    return (tag("rect", x=x, y=FLOOR - 210, width=60, height=210, rx=20, fill=dim(seat), stroke=INK, stroke_width=5)
            + tag("rect", x=x + 200, y=FLOOR - 210, width=60, height=210, rx=20, fill=dim(seat), stroke=INK,
                  stroke_width=5)
            + tag("rect", x=x + 50, y=FLOOR - 120, width=160, height=20, rx=6, fill=dim("#f4f1ea"), stroke=INK,
                  stroke_width=4)
            + tag("rect", x=x + 120, y=FLOOR - 100, width=20, height=100, fill=dim("#b9bcc8"), stroke=INK,
                  stroke_width=4)
            + tag("path", d=f"M{x + 80},{FLOOR - 120} l6,-46 l22,0 l6,46 Z", fill=dim("#ffb0c8"), stroke=INK,
                  stroke_width=4)
            + tag("circle", cx=x + 97, cy=FLOOR - 172, r=10, fill="#e0143a", stroke=INK, stroke_width=3))


def _jukebox(x, hour, dim):
    glow = (tag("ellipse", cx=x + 90, cy=FLOOR - 200, rx=150, ry=190, fill="#ffb21f", opacity=0.35,
                filter="url(#glow)"))
    body = tag("path", d=f"M{x},{FLOOR} L{x},{FLOOR - 240} Q{x},{FLOOR - 340} {x + 90},{FLOOR - 340} "
                         f"Q{x + 180},{FLOOR - 340} {x + 180},{FLOOR - 240} L{x + 180},{FLOOR} Z",
               fill=dim("#b0143a"), stroke=INK, stroke_width=6)
    arch = tag("path", d=f"M{x + 24},{FLOOR - 230} Q{x + 24},{FLOOR - 310} {x + 90},{FLOOR - 310} "
                         f"Q{x + 156},{FLOOR - 310} {x + 156},{FLOOR - 230}", fill="none", stroke="#ffd21f",
               stroke_width=14)
    window = tag("rect", x=x + 40, y=FLOOR - 220, width=100, height=70, rx=10, fill=dim("#fff2b0"), stroke=INK,
                 stroke_width=4)
    grille = "".join(tag("path", d=f"M{x + 30 + i * 24},{FLOOR - 120} L{x + 30 + i * 24},{FLOOR - 30}",
                         stroke=dim("#ffd21f"), stroke_width=8) for i in range(6))
    return glow + body + arch + window + grille


def draw(hour):
    sky_defs, _ = sky("sky", list(hour.window_sky))
    defs = sky_defs + blur("glow", 10) + linear("wall", [(0, "#7ad8c8"), (1, "#4ab0a0")]) \
        + radial("lamp", [(0, "#fff6c8", 0.6), (1, "#fff6c8", 0)])
    dim = lambda colour: shade(colour, hour.dim)  # noqa: E731
    wall = tag("rect", width=WIDTH, height=FLOOR, fill=dim("#5ac0b0"))
    stripe = tag("rect", x=0, y=FLOOR - 260, width=WIDTH, height=26, fill=dim("#f4f1ea"), stroke=INK, stroke_width=4)
    windows = []
    for x in (120, 700, 1280):
        windows.append(tag("rect", x=x, y=140, width=520, height=380, rx=16, fill="url(#sky)", stroke=INK,
                           stroke_width=8))
        windows.append(tag("path", d=f"M{x + 260},140 L{x + 260},520", stroke=INK, stroke_width=6))
    night = stars(19, hour.stars, 150, 400)
    lamps = "".join(tag("path", d=f"M{x},0 L{x},60", stroke=INK, stroke_width=4)
                    + tag("path", d=f"M{x - 40},100 Q{x},40 {x + 40},100 Z", fill=dim("#ffd21f"), stroke=INK,
                          stroke_width=4)
                    + (tag("ellipse", cx=x, cy=200, rx=180, ry=150, fill="url(#lamp)") if hour.lamps else "")
                    for x in (420, 760))
    booths = _booth(120, dim) + _booth(1480, dim)
    tiles = []
    for row in range(6):
        y0 = FLOOR + row * (HEIGHT - FLOOR) / 6
        size = 60 + row * 20
        for k, x in enumerate(range(-size, WIDTH + size, size)):
            if (k + row) % 2:
                tiles.append(tag("rect", x=x, y=f"{y0:.0f}", width=size, height=f"{(HEIGHT - FLOOR) / 6 + 1:.0f}",
                                 fill=dim("#1a1a2a")))
    floor = (tag("rect", x=0, y=FLOOR, width=WIDTH, height=HEIGHT - FLOOR, fill=dim("#f4f1ea"))
             + "".join(tiles) + tag("path", d=f"M0,{FLOOR} L{WIDTH},{FLOOR}", stroke=INK, stroke_width=8))
    vig_defs, vig = vignette("v", hour.vignette)
    body = (wall + "".join(windows) + night + stripe + lamps + booths
            + _jukebox(1180, hour, dim) + floor + vig)
    return backdrop(body, defs + vig_defs)


def sign(colour, lit):
    """The OPEN sign on its own 560 × 200 picture, its tube lit or dark."""
    w, h = 560, 200
    defs = blur("glow", 10)
    glow = tag("ellipse", cx=w / 2, cy=h / 2, rx=260, ry=70, fill=colour, opacity=0.35, filter="url(#glow)") if lit else ""
    tube = colour if lit else shade(colour, 0.6)
    body = (glow + tag("rect", x=80, y=60, width=400, height=80, rx=40, fill="#2a2a3a", stroke=INK, stroke_width=5)
            + words("OPEN", w / 2, 120, 58, tube, outline=INK, outline_width=6))
    return document(w, h, body, defs=defs)


def pictures():
    return [("bg/diner/evening", draw(EVENING)), ("bg/diner/sign_pink_0", sign("#ff3fb4", True)),
            ("bg/diner/sign_pink_1", sign("#ff3fb4", False))]
