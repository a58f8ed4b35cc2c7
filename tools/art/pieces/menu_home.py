"""The home screen: its backdrop with the player and Mirt on stage, the logo, the entry buttons
and the sound toggle."""
from artlib import figure
from artlib.svg import INK, document, group, tag, linear, radial, tint, points
from artlib.widgets import logo, rays, button, round_button
from pieces.arrows import HEAD, LANES
from pieces.girl import Mirt
from pieces.player import Player

W, H = 1920, 1080


def _spotlight(x, colour):
    return tag("polygon", points=points([(x - 40, -20), (x + 40, -20), (x + 260, 1000), (x - 260, 1000)]),
               fill=colour, opacity=0.12)


def _lane_arrow(x, y, colour, turn, scale):
    return group(tag("polygon", points=points(HEAD), fill=INK, stroke=INK, stroke_width=22, stroke_linejoin="round"),
                 tag("polygon", points=points(HEAD), fill=colour, stroke=tint(colour, 0.55), stroke_width=5,
                     stroke_linejoin="round"),
                 transform=f"translate({x},{y}) scale({scale}) rotate({turn} 85 85)", opacity=0.55)


def _singer(fig, pose, x, y, scale):
    """A stage figure whose feet land on (x, y)."""
    return group(fig.body(pose), transform=f"translate({x - fig.width / 2 * scale:.1f},{y - (fig.height - 22) * scale:.1f}) "
                                           f"scale({scale})")


def _home_bg():
    defs = (linear("hbg", [(0, "#3a1670"), (0.6, "#1c0b3c"), (1, "#0e0620")])
            + radial("hglow", [(0, "#ff3fb4", 0.5), (1, "#ff3fb4", 0)])
            + linear("hfloor", [(0, "#3b2a5c"), (1, "#160b2c")]))
    floor_top = 860
    arrows = "".join(_lane_arrow(140 + i * 470, 60 + (i % 2) * 60, colour, turn, 0.7)
                     for i, (_, colour, turn) in enumerate(LANES))
    stage_lights = "".join(tag("circle", cx=x, cy=floor_top + 8, r=10, fill=c, stroke=INK, stroke_width=4)
                           for x, c in zip(range(80, W, 160), ["#ffd21f", "#ff3fb4", "#19d3ff"] * 6))
    poses = figure.poses(Mirt())
    body = (tag("rect", width=W, height=H, fill="url(#hbg)") + rays(960, 380, 1500, spread=0.13)
            + tag("ellipse", cx=960, cy=380, rx=760, ry=340, fill="url(#hglow)")
            + _spotlight(380, "#ffd21f") + _spotlight(1540, "#19d3ff") + arrows
            + tag("rect", x=0, y=floor_top, width=W, height=H - floor_top, fill="url(#hfloor)")
            + tag("path", d=f"M0,{floor_top} L{W},{floor_top}", stroke=INK, stroke_width=10) + stage_lights
            # Mirt cheers from the left, the player's singer answers from the right, both facing the logo
            + _singer(Mirt(), poses["up_1"], 300, 1040, 1.25)
            + _singer(Player(), figure.poses(Player(), misses=4)["left_1"], 1620, 1040, 1.25))
    return document(W, H, body, defs=defs)


ENTRIES = [
    ("story", "STORY", "#ff3fb4", "book"),
    ("freeplay", "FREE PLAY", "#19a8ff", "note"),
    ("tutorial", "TUTORIAL", "#2fb85a", "mic"),
    ("modes", "MODES", "#b04dff", "grid"),
    ("shop", "SHOP", "#ffb21f", "bag"),
    ("options", "OPTIONS", "#19c2b0", "gear"),
]


def pictures():
    return ([("ui/home_bg", _home_bg()),
             ("ui/logo", document(900, 360, logo(450, 230, 150))),
             ("ui/menu/button_sound_on", round_button("speaker", "#2fb85a")),
             ("ui/menu/button_sound_off", round_button("speaker", "#7d7890", strike=True))]
            + [(f"ui/menu/button_{name}", button(label, colour, icon, w=460, h=160, label_size=48))
               for name, label, colour, icon in ENTRIES])
