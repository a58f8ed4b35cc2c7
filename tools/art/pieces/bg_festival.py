"""BG_5, week six's first two songs: the Starfall Festival's main stage at sundown, light towers and a crowd.

Its last song plays on the same stage at night, lasers over the field (bg_festival_night): draw() takes the
show. The crowd is its own layer, drawn in two frames so it can bob.
"""
import random
from dataclasses import dataclass

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, planks, sky, stars, vignette
from artlib.svg import INK, document, tag, radial, shade, blur, words
from pieces import speaker

BACKGROUND = "BG_5"
CROWD_SIZE = (WIDTH, 260)
# the crowd stands on the field just behind the stage's front edge, heads below the screens
CROWD_ROW = FLOOR - 130
CROWD_POSITION = (0, (HEIGHT / 2 - CROWD_ROW) / 100)


def crowd_layer(name, order=-180):
    return dict(layer(f"bg/festival/{name}_0", order, CROWD_POSITION), animator=f"Festival {name}")


LAYERS = [layer("bg/festival/sundown", -200), crowd_layer("crowd_sway"), layer("bg/speaker", -100, speaker.POSITION)]
# two songs of different tempo share this stage, so its crowd sways slowly rather than to either beat
ANIMATORS = {"Festival crowd_sway": (["bg/festival/crowd_sway_0", "bg/festival/crowd_sway_1"], 1.5)}


@dataclass(frozen=True)
class Show:
    sky: tuple          # gradient stops, top to horizon
    sun: tuple          # centre x, y, radius, colour (radius 0: none)
    stars: int
    dim: float          # darkening of the towers, screens and boards, 0..1
    lasers: bool        # beams fanning out over the field
    screen: str         # what the big screens show
    vignette: float


SUNDOWN = Show(sky=((0, "#3a2a7a"), (0.55, "#ff6a7a"), (1, "#ffc46a")), sun=(960, 600, 150, "#ffb04a"), stars=0,
               dim=0.1, lasers=False, screen="SOUNDCHECK", vignette=0.35)


def _tower(x, dim, lit):
    truss = "".join(tag("path", d=f"M{x - 40},{y} L{x + 40},{y + 60} M{x + 40},{y} L{x - 40},{y + 60}",
                        stroke=dim("#8a8a9a"), stroke_width=4) for y in range(120, FLOOR - 60, 60))
    frame = tag("rect", x=x - 40, y=120, width=80, height=FLOOR - 180, fill="none", stroke=INK, stroke_width=6)
    lamps = "".join(tag("circle", cx=x + dx, cy=110, r=16, fill="#fff6c8" if lit else dim("#c8c8d0"), stroke=INK,
                        stroke_width=4) for dx in (-24, 24))
    return truss + frame + lamps


def draw(show):
    sky_defs, sky_rect = sky("sky", list(show.sky))
    sx, sy, sr, sc = show.sun
    defs = sky_defs + radial("sun", [(0, "#ffffff"), (0.5, sc), (1, sc, 0)]) + blur("glow", 16)
    dim = lambda colour: shade(colour, show.dim)  # noqa: E731
    sun = tag("circle", cx=sx, cy=sy, r=sr, fill="url(#sun)") if sr else ""
    hills = tag("path", d=f"M0,640 Q480,560 960,620 Q1440,560 {WIDTH},630 L{WIDTH},{FLOOR} L0,{FLOOR} Z",
                fill=dim("#3a3a6a"), stroke=INK, stroke_width=5)
    lasers = ""
    if show.lasers:
        lasers = "".join(tag("path", d=f"M{x0},{FLOOR - 200} L{x1},0", stroke=colour, stroke_width=10, opacity=0.55,
                             filter="url(#glow)")
                         for x0, x1, colour in ((300, -200, "#3ff2ff"), (300, 700, "#ff3fb4"), (1620, 1200, "#2fe05a"),
                                                (1620, 2200, "#ffd21f"), (960, 400, "#b04dff"),
                                                (960, 1520, "#3ff2ff")))
    screens = "".join(tag("rect", x=x, y=260, width=300, height=180, rx=10, fill=dim("#1a1a2a"), stroke=INK, stroke_width=6)
                      + words(show.screen, x + 150, 366, 34, "#ffd21f" if show.lasers else "#f4f1ea", outline=INK,
                              outline_width=4) for x in (120, 1500))
    # The festival's name hangs over each side screen: the top middle belongs to the receptors and the
    # clock, and a 21:9 screen shows the backdrop's full width but cuts it off above y 130.
    banner = "".join(tag("rect", x=x - 10, y=168, width=320, height=80, rx=14, fill=dim("#b04dff"), stroke=INK,
                         stroke_width=6)
                     + words("STARFALL", x + 150, 226, 50, "#ffd21f", outline=INK, outline_width=5)
                     for x in (120, 1500))
    towers = _tower(80, dim, show.lasers) + _tower(WIDTH - 80, dim, show.lasers)
    deck_defs, deck = planks(FLOOR, shade("#3a3a4a", show.dim), ident="stage")
    lip = "".join(tag("circle", cx=x, cy=FLOOR + 14, r=7, fill="#ffd21f" if show.lasers else "#f4f1ea", opacity=0.9)
                  for x in range(40, WIDTH, 80))
    vig_defs, vig = vignette("v", show.vignette)
    body = (sky_rect + stars(5, show.stars, 0, 420) + sun + hills + lasers + towers + screens + banner + deck + lip
            + vig)
    return backdrop(body, defs + deck_defs + vig_defs)


def crowd(seed, up, dim=0.0, glow=False):
    """A row of fans seen from the stage, heads and raised hands; `up` lifts them on the beat."""
    w, h = CROWD_SIZE
    rnd = random.Random(seed)
    colours = ("#ff3b4e", "#19a8ff", "#ffd21f", "#2fe05a", "#b04dff", "#ff8a1e", "#3ff2ff")
    out = []
    for row, (base, size) in enumerate(((h - 40, 34), (h - 6, 40))):
        for x in range(-20, w + 40, 62 if row == 0 else 74):
            x += rnd.randint(-12, 12)
            lift = (14 if up else 0) * (1 if (x // 70 + row) % 2 else 0.6)
            y = base - lift - rnd.randint(0, 10)
            body = shade(rnd.choice(colours), dim + (0.35 if row == 0 else 0.15))
            out.append(tag("rect", x=x - size * 0.8, y=y, width=size * 1.6, height=h - y + 10, rx=size * 0.5,
                           fill=body, stroke=INK, stroke_width=4))
            out.append(tag("circle", cx=x, cy=y - size * 0.5, r=size * 0.55, fill=shade("#5a3a2a", dim + 0.3),
                           stroke=INK, stroke_width=4))
            if rnd.random() < (0.5 if up else 0.25):
                hand_y = y - size * (2.2 if up else 1.4)
                out.append(tag("path", d=f"M{x + size * 0.6},{y} L{x + size * 0.9},{hand_y}", stroke=INK,
                               stroke_width=12, stroke_linecap="round"))
                if glow:
                    out.append(tag("circle", cx=x + size * 0.9, cy=hand_y - 6, r=7, fill="#fff6a0", stroke=INK,
                                   stroke_width=2))
    return document(w, h, "".join(out))


def pictures():
    return [("bg/festival/sundown", draw(SUNDOWN)), ("bg/festival/crowd_sway_0", crowd(26, False, 0.1)),
            ("bg/festival/crowd_sway_1", crowd(26, True, 0.1))]
