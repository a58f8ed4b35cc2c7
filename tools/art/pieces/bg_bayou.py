"""A moonlit bayou, cypress trees in moss, a plank dock to sing on (the house advert's backdrop).

Grumble's stage is the same dock in the evening fog (bg_bayou_fog): draw() takes the light.
"""
import random
from dataclasses import dataclass

from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, planks, sky, vignette
from artlib.svg import INK, tag, linear, radial, shade, blur


def _cypress(x, base, height, colour):
    """A bald cypress: flared knobbly trunk, tiers of flat foliage, moss hanging from each tier."""
    top = base - height
    trunk = tag("path", d=f"M{x - 70},{base} Q{x - 20},{base - 40} {x - 18},{base - height * 0.4} "
                          f"L{x - 10},{top} L{x + 10},{top} L{x + 18},{base - height * 0.4} "
                          f"Q{x + 20},{base - 40} {x + 70},{base} Z",
                fill=shade(colour, 0.25), stroke=INK, stroke_width=5)
    branches = "".join(tag("path", d=f"M{x},{top + dy + 40} L{x + dx},{top + dy}", stroke=shade(colour, 0.25),
                           stroke_width=12, stroke_linecap="round") for dx, dy in ((-110, 50), (100, 30), (-40, -60)))
    tiers = ((-120, 50, 90), (110, 30, 100), (-40, -10, 110), (50, -70, 90), (-10, -120, 70))
    crown = "".join(tag("ellipse", cx=x + dx, cy=top + dy, rx=rx, ry=rx * 0.38, fill=colour, stroke=INK,
                        stroke_width=5) for dx, dy, rx in tiers)
    moss = "".join(tag("path", d=f"M{x + dx + k},{top + dy + rx * 0.3:.0f} q5,40 -3,{50 + (k * 7) % 40}", fill="none",
                       stroke="#8fae6a", stroke_width=6, stroke_linecap="round")
                   for dx, dy, rx in tiers[:3] for k in range(-rx + 20, rx - 10, 30))
    return trunk + branches + crown + moss


@dataclass(frozen=True)
class Light:
    sky: tuple          # gradient stops, top to horizon
    moon: tuple         # centre x, y, radius and colour of the moon (or the low sun)
    flies: int          # fireflies
    fog: float          # opacity of the mist banks over the water, 0 for none
    lanterns: bool      # paper lanterns strung along the dock


MOONLIT = Light(sky=((0, "#0e1a2a"), (0.6, "#2a4a4a"), (1, "#6a8a5a")), moon=(1500, 200, 150, "#f3e8b0"),
                flies=40, fog=0.0, lanterns=False)


def _lanterns():
    out = [tag("path", d=f"M0,{FLOOR - 230} Q480,{FLOOR - 150} 960,{FLOOR - 230} Q1440,{FLOOR - 150} {WIDTH},{FLOOR - 230}",
               fill="none", stroke=INK, stroke_width=4)]
    for i in range(1, 16):
        x = i * WIDTH / 16
        t = (x % 960) / 960
        y = FLOOR - 230 + 320 * t * (1 - t) * 1.0
        colour = ("#ff8a1e", "#ff3b4e", "#ffd21f")[i % 3]
        out.append(tag("ellipse", cx=f"{x:.0f}", cy=f"{y + 26:.0f}", rx=40, ry=40, fill=colour, opacity=0.35,
                       filter="url(#lglow)"))
        out.append(tag("ellipse", cx=f"{x:.0f}", cy=f"{y + 26:.0f}", rx=18, ry=24, fill=colour, stroke=INK,
                       stroke_width=4))
    return "".join(out)


def pictures():
    return [("bg/bayou/back", draw(MOONLIT))]


def draw(light):
    sky_defs, sky_rect = sky("sky", list(light.sky))
    mx, my, mr, mc = light.moon
    defs = sky_defs + radial("moon", [(0, "#fffbe6"), (0.6, mc), (1, mc, 0)]) \
        + linear("water", [(0, "#2a4a3a"), (1, "#12241c")]) + blur("lglow", 8)
    rnd = random.Random(7)
    water = tag("rect", x=0, y=620, width=WIDTH, height=HEIGHT - 620, fill="url(#water)") + "".join(
        tag("ellipse", cx=rnd.randint(0, WIDTH), cy=rnd.randint(660, 820), rx=rnd.randint(40, 110), ry=4,
            fill="#9ac0a0", opacity=0.35) for _ in range(30))
    pads = "".join(tag("path", d=f"M{x},{y} a34,12 0 1,0 8,-10 Z", fill="#4f9a3a", stroke=INK, stroke_width=4)
                   for x, y in ((300, 760), (520, 700), (1400, 740), (1660, 690), (900, 780)))
    flies = "".join(tag("circle", cx=rnd.randint(0, WIDTH), cy=rnd.randint(150, 700), r=5, fill="#f6ff8a",
                        opacity=0.9) for _ in range(light.flies))
    fog = "".join(tag("ellipse", cx=x, cy=y, rx=520, ry=60, fill="#d8e6dc", opacity=light.fog)
                  for x, y in ((300, 640), (1100, 600), (1750, 660), (700, 700))) if light.fog else ""
    dock_defs, dock = planks(FLOOR, "#7a5a3a", ident="dock")
    posts = "".join(tag("rect", x=x, y=FLOOR - 60, width=34, height=90, fill="#5a3f28", stroke=INK, stroke_width=5)
                    for x in (80, 600, 1290, 1800))
    vig_defs, vig = vignette("v", 0.6)
    body = (sky_rect + tag("circle", cx=mx, cy=my, r=mr, fill="url(#moon)") + water
            + _cypress(200, 660, 420, "#2e4a2a") + _cypress(1700, 650, 460, "#2a4426")
            + _cypress(980, 630, 300, "#3a5a30") + fog + pads + dock + posts
            + (_lanterns() if light.lanterns else "") + flies + vig)
    return backdrop(body, defs + dock_defs + vig_defs)
