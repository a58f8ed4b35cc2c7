"""BG_1, the tutorial: a practice studio with foam walls, a control-room window and an ON AIR lamp."""
from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, planks, vignette
from artlib.svg import INK, tag, linear, shade, words
from pieces import speaker

BACKGROUND = "BG_1"
LAYERS = [layer("bg/studio/back", -200), layer("bg/speaker", -100, speaker.POSITION)]


def _foam(x0, y0, cols, rows, colour):
    out = []
    for r in range(rows):
        for c in range(cols):
            x, y = x0 + c * 60, y0 + r * 60
            vertical = (r + c) % 2
            for i in range(4):
                if vertical:
                    out.append(tag("rect", x=x + i * 15, y=y, width=13, height=58, rx=5,
                                   fill=shade(colour, 0.08 * (i % 2)), stroke=shade(colour, 0.4), stroke_width=2))
                else:
                    out.append(tag("rect", x=x, y=y + i * 15, width=58, height=13, rx=5,
                                   fill=shade(colour, 0.08 * (i % 2)), stroke=shade(colour, 0.4), stroke_width=2))
    return "".join(out)


def pictures():
    wall = "#2b5d6b"
    floor_defs, floor = planks(FLOOR, "#b07a4a")
    defs = floor_defs + linear("glass", [(0, "#7fd8ff"), (1, "#2a6f9a")])
    vig_defs, vig = vignette("v")
    body = (tag("rect", width=WIDTH, height=HEIGHT, fill=wall)
            + _foam(60, 110, 6, 11, "#3d7d8c") + _foam(WIDTH - 420, 110, 6, 11, "#3d7d8c")
            # the control-room window, a mixing desk glowing behind it
            + tag("rect", x=560, y=170, width=800, height=380, rx=16, fill=INK)
            + tag("rect", x=576, y=186, width=768, height=348, rx=10, fill="url(#glass)")
            + tag("path", d="M600,520 L700,400 L1220,400 L1320,520 Z", fill="#243040", stroke=INK, stroke_width=5)
            + "".join(tag("rect", x=720 + i * 34, y=420 + (i * 37) % 50, width=14, height=30, rx=3,
                          fill=("#2fe05a", "#ffd21f", "#ff3b4e")[i % 3]) for i in range(14))
            + tag("path", d="M620,200 L760,200 L640,420 Z", fill="#ffffff", opacity=0.18)
            # ON AIR lamp, off to the side: the song clock sits at the top centre
            + tag("rect", x=1380, y=60, width=200, height=74, rx=14, fill="#5a0e1a", stroke=INK, stroke_width=6)
            + words("ON AIR", 1480, 112, 46, "#ff4f6d", outline="#2a0008", outline_width=6)
            # acoustic baffles on the floor line and a stool
            + tag("rect", x=0, y=FLOOR - 30, width=WIDTH, height=30, fill=shade(wall, 0.4))
            + floor
            + tag("rect", x=1480, y=FLOOR - 150, width=60, height=150, rx=6, fill="#20232e", stroke=INK,
                  stroke_width=5)
            + tag("circle", cx=1510, cy=FLOOR - 110, r=20, fill="#3a3a4a", stroke=INK, stroke_width=4)
            + tag("circle", cx=1510, cy=FLOOR - 50, r=26, fill="#3a3a4a", stroke=INK, stroke_width=4)
            + vig)
    return [("bg/studio/back", backdrop(body, defs + vig_defs))]
