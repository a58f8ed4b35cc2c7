"""BG_3, week two: a city rooftop at night, neon signs on the towers behind."""
from artlib.scenery import WIDTH, HEIGHT, FLOOR, backdrop, layer, skyline, stars, sky, vignette
from artlib.svg import INK, tag, linear, blur, words
from pieces import speaker

BACKGROUND = "BG_3"
LAYERS = [layer("bg/rooftop/back", -200), layer("bg/speaker", -100, speaker.POSITION)]


def _neon(text, x, y, size, colour, turn=0):
    return tag("g", words(text, x, y, size, "none", outline=colour, outline_width=14, filter="url(#glow)")
               + words(text, x, y, size, "#ffffff", outline=colour, outline_width=5),
               transform=f"rotate({turn} {x} {y})")


def pictures():
    sky_defs, sky_rect = sky("sky", [(0, "#07071a"), (0.6, "#1c1146"), (1, "#40206a")])
    defs = sky_defs + blur("glow", 8) + linear("roof", [(0, "#3a3550"), (1, "#1e1b2c")])
    far = skyline(3, 720, 16, (220, 460), "#1a1638", "#5b4fa8", window=0.3, width=(100, 180))
    near = skyline(4, FLOOR, 10, (300, 560), "#241d4a", "#ffd96a", window=0.25, width=(160, 260), x0=-80)
    signs = (_neon("NOODLES", 360, 330, 64, "#ff3fb4", -4) + _neon("24H", 1540, 300, 80, "#3ff2ff", 3)
             + _neon("KARAOKE", 1180, 470, 52, "#2fe05a"))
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
    vig_defs, vig = vignette("v", 0.6)
    body = (sky_rect + stars(5, 120, 0, 500) + tag("circle", cx=1700, cy=140, r=60, fill="#fff4d6")
            + far + near + signs + tower + vents + railing + roof + vig)
    return [("bg/rooftop/back", backdrop(body, defs + vig_defs))]
