"""An opera house stage, red curtains, gold boxes, a chandelier (the house advert's backdrop).

The Maestro's stage is the same house on gala night, in gold light with roses on the boards (bg_opera_gala).
"""
import random

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, planks, vignette
from artlib.svg import INK, tag, linear, radial, shade


GOLD, VELVET = "#e9b23a", "#b0142e"


def _boxes():
    out = []
    for row, y in enumerate((180, 380)):
        for i in range(6):
            x = 200 + i * 260
            out.append(tag("path", d=f"M{x},{y} L{x + 220},{y} L{x + 220},{y + 150} Q{x + 110},{y + 190} {x},{y + 150} Z",
                           fill="#3a0a18", stroke=GOLD, stroke_width=8))
            out.append(tag("path", d=f"M{x},{y + 110} Q{x + 110},{y + 150} {x + 220},{y + 110}", fill="none",
                           stroke=GOLD, stroke_width=12))
            for h in range(4):
                out.append(tag("circle", cx=x + 40 + h * 46, cy=y + 90 - (h % 2) * 8, r=18, fill="#1a0610"))
    return "".join(out)


def _chandelier():
    arms = "".join(tag("path", d=f"M960,120 Q{960 + dx},{200} {960 + dx * 1.4:.0f},150", fill="none",
                       stroke=GOLD, stroke_width=8) for dx in (-160, -80, 80, 160))
    lights = "".join(tag("circle", cx=f"{960 + dx * 1.4:.0f}", cy=140, r=16, fill="#fff6c8", stroke=INK,
                         stroke_width=3) for dx in (-160, -80, 80, 160))
    return (tag("path", d="M960,0 L960,120", stroke=GOLD, stroke_width=8) + arms
            + tag("circle", cx=960, cy=130, r=30, fill=GOLD, stroke=INK, stroke_width=5) + lights
            + tag("circle", cx=960, cy=150, r=220, fill="url(#glow)"))


def _curtains():
    defs = linear("velvet", [(0, shade(VELVET, 0.35)), (0.5, VELVET), (1, shade(VELVET, 0.35))], x2=1, y2=0)
    out = []
    for side in (0, 1):
        x0 = 0 if side == 0 else WIDTH - 300
        for i in range(5):
            out.append(tag("rect", x=x0 + i * 60, y=0, width=64, height=HEIGHT, fill="url(#velvet)"))
        tie = 260 if side == 0 else WIDTH - 260
        out.append(tag("path", d=f"M{tie - 40},600 Q{tie},640 {tie + 40},600", fill="none", stroke=GOLD,
                       stroke_width=18))
        out.append(tag("rect", x=x0, y=0, width=300, height=HEIGHT, fill="none", stroke=INK, stroke_width=8))
    valance = "".join(tag("path", d=f"M{x},0 L{x + 160},0 L{x + 160},90 Q{x + 80},150 {x},90 Z",
                          fill="url(#velvet)", stroke=INK, stroke_width=5) for x in range(0, WIDTH, 160))
    fringe = tag("path", d=f"M0,96 L{WIDTH},96", stroke=GOLD, stroke_width=10, stroke_dasharray="8 6")
    return backdrop("".join(out) + valance + fringe, defs)


def draw(hall=("#4a0c1e", "#1c0410"), spot="#fff6d0", roses=0, seed=5):
    """The house behind the curtains: its wall colours, the spotlights' tint, roses thrown on the boards."""
    defs = (linear("hall", [(0, hall[0]), (1, hall[1])]) + radial("glow", [(0, "#fff2b0", 0.5), (1, "#fff2b0", 0)])
            + radial("spot", [(0, spot, 0.45), (1, spot, 0)]))
    floor_defs, floor = planks(FLOOR, "#8a5a30", ident="stage")
    foot = "".join(tag("path", d=f"M{x},{HEIGHT} l20,-30 l20,30 Z", fill=GOLD, stroke=INK, stroke_width=3)
                   for x in range(40, WIDTH, 120))
    spots = "".join(tag("ellipse", cx=x, cy=FLOOR + 120, rx=320, ry=90, fill="url(#spot)") for x in (500, 1420))
    rnd = random.Random(seed)
    flowers = "".join(tag("path", d=f"M{x},{y} l{rnd.randint(-40, 40)},-8", stroke="#2f8a3a", stroke_width=5)
                      + tag("circle", cx=x, cy=y, r=11, fill="#e0143a", stroke=INK, stroke_width=3)
                      for x, y in ((rnd.randint(60, WIDTH - 60), rnd.randint(FLOOR + 30, HEIGHT - 30))
                                   for _ in range(roses)))
    vig_defs, vig = vignette("v", 0.5)
    body = (tag("rect", width=WIDTH, height=HEIGHT, fill="url(#hall)") + _boxes() + _chandelier()
            + floor + spots + flowers + foot + vig)
    return backdrop(body, defs + floor_defs + vig_defs)


def pictures():
    return [("bg/opera/back", draw()), ("bg/opera/curtains", _curtains())]
