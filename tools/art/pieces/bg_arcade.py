"""BG_6, pixel-panic: a pixel-art arcade, rows of glowing cabinets over a checkered floor.

The pixel story's other songs play in the same arcade after hours and at the final boss's alarm
(bg_arcade_late, bg_arcade_alarm): backdrop() takes the wall, the neon and the floor.
"""
import random

from artlib.raster import Canvas
from pieces import speaker

BACKGROUND = "BG_6"
BLOW_UP = 6          # 320 × 180 art pixels fill the 1920 × 1080 backdrop
FLOOR = 140          # art-pixel row of the floor's back edge (world y = -3.0)
LAYERS = [
    {"picture": "art/pixel/bg/arcade", "position": [0, 0], "scale": 1.0, "order": -200},
    {"picture": "art/pixel/bg/speaker", "position": list(speaker.POSITION), "scale": 1.0, "order": -100},
]
INK = "#1b1030"
SCREENS = ["#3ff2ff", "#ff3fb4", "#2fe05a", "#ffd21f", "#b04dff"]


def _cabinet(c, x, y, body, screen):
    c.rect(x, y, 30, 62, INK)
    c.rect(x + 1, y + 1, 28, 60, body)
    c.rect(x + 3, y + 2, 24, 7, screen)                 # marquee
    c.rect(x + 4, y + 12, 22, 18, INK)
    c.rect(x + 5, y + 13, 20, 16, "#10203a")
    for i in range(4):                                  # a game running on the screen
        c.rect(x + 7 + i * 4, y + 16 + (i * 5) % 9, 2, 2, screen)
    c.rect(x + 2, y + 32, 26, 6, "#3a3a4a")
    c.rect(x + 7, y + 33, 1, 3, INK), c.rect(x + 6, y + 32, 3, 2, "#ff3b4e")
    c.rect(x + 17, y + 34, 2, 2, "#ffd21f"), c.rect(x + 21, y + 34, 2, 2, "#3ff2ff")


WALL = ("#140a2a", "#1a0e36", "#211242", "#28164e", "#2e1a58", "#351e62", "#3a2068", "#40246e", "#452872",
        "#4a2c78")


def backdrop(wall=WALL, neon=("#ff3fb4", "#3ff2ff"), floor=("#2a1a4a", "#3a2a6a"), screens=SCREENS, seed=76,
             dark_screens=0):
    """The arcade's 320 × 180 art pixels: wall bands top to bottom, neon strips, cabinets, the checkered floor;
    every dark_screens-th cabinet is switched off."""
    c = Canvas(320, 180)
    for y in range(FLOOR):
        c.rect(0, y, 320, 1, wall[min(y // 14, len(wall) - 1)])
    rnd = random.Random(seed)
    for _ in range(60):
        c.put(rnd.randrange(320), rnd.randrange(60), rnd.choice(("#ffffff", "#8a7aff", "#ff9ad8")))
    for i, colour in enumerate(neon):  # neon strips along the wall
        c.rect(0, 52 + i * 4, 320, 1, colour)
    for i, x in enumerate(range(6, 320, 36)):
        off = dark_screens and i % dark_screens == 0
        _cabinet(c, x, FLOOR - 62, ("#5a2a8a", "#2a4a8a", "#8a2a4a")[i % 3],
                 "#20203a" if off else screens[i % len(screens)])
    for y in range(FLOOR, 180):
        for x in range(320):
            size = 4 + (y - FLOOR) // 8
            c.put(x, y, floor[0] if ((x // size) + ((y - FLOOR) // 5)) % 2 else floor[1])
    c.rect(0, FLOOR, 320, 1, INK)
    return c.png(BLOW_UP)


def _speaker():
    c = Canvas(67, 32)
    c.rect(0, 0, 67, 32, INK)
    c.rect(1, 1, 65, 30, "#3b3b4d")
    c.rect(2, 2, 63, 2, "#5a5a70")
    for cx in (18, 48):
        c.ellipse(cx, 17, 11, 11, INK)
        c.ellipse(cx, 17, 10, 10, "#2a2a36")
        c.ellipse(cx, 17, 7, 7, "#15151d")
        c.ellipse(cx, 17, 3, 3, "#4a4a5c")
    c.rect(31, 24, 5, 2, "#3ff2ff")
    return c.png(BLOW_UP)


def pictures():
    return [("pixel/bg/arcade", backdrop()), ("pixel/bg/speaker", _speaker())]
