"""Pixel-art receptors and lane glows for the pixel-art songs, at the smooth set's sizes."""
from artlib.raster import Canvas
from artlib.svg import INK, rgb, tint
from pieces.arrows import LANES

BLOCK = 5  # 34 art pixels make the 170 px receptor, 28 × 200 the 140 × 1000 glow
GRID = 34
# The up arrow on the 34-pixel grid: its slopes step one pixel a row.
HEAD = [(17, 2), (32, 17), (32, 20), (23, 20), (23, 31), (11, 31), (11, 20), (2, 20), (2, 17)]
INNER = [(17, 6), (28, 17), (28, 18), (21, 18), (21, 29), (13, 29), (13, 18), (6, 18), (6, 17)]


def _turned(c, lane_turn):
    """The canvas turned by a quarter-turn multiple, clockwise for positive degrees."""
    for _ in range((lane_turn // 90) % 4):
        out = Canvas(c.height, c.width)
        out.px = [[c.px[c.height - 1 - x][y] for x in range(c.height)] for y in range(c.width)]
        c = out
    return c


def _receptor(colour, lane_turn, pressed):
    c = Canvas(GRID, GRID)
    if pressed:
        c.polygon(HEAD, "#ffffff")
        c.polygon(INNER, colour)
        c.rect(15, 10, 4, 3, tint(colour, 0.6))
        c.rect(16, 8, 2, 2, "#ffffff")
        c.outline(INK)
        # two see-through rings of the lane colour read as the glow
        c.outline((*rgb(colour), 170))
        c.outline((*rgb(colour), 80))
    else:
        c.polygon(HEAD, "#a9a9bb")
        c.polygon(INNER, (58, 58, 74, 120))
        c.outline(INK)
    return _turned(c, lane_turn).png(BLOCK)


def _lane_glow(colour):
    # Brightest 12 % above the bottom edge, fading upward in bands of eight rows and
    # toward the sides in bands of two columns.
    width, height = 28, 200
    c = Canvas(width, height)
    peak = int(height * 0.88)
    bright = rgb(tint(colour, 0.4))
    for y in range(height):
        if y <= peak:
            band = (y // 8) * 8 / peak
            strength = 0.8 * band ** 1.6
            shade = bright if y > peak - 16 else rgb(colour)
        else:
            strength = 0.8 * (1 - (y - peak) / (height - peak))
            shade = bright
        for x in range(width):
            side = 1 - abs((x // 2) * 2 + 1 - width / 2) / (width / 2)
            alpha = int(255 * strength * min(1.0, side * 1.6))
            if alpha > 0:
                c.put(x, y, (*shade, alpha))
    return c.png(BLOCK)


def pictures():
    out = []
    for lane, colour, turn in LANES:
        out.append((f"pixel/arrows/receptor_{lane}", _receptor(colour, turn, False)))
        out.append((f"pixel/arrows/receptor_{lane}_pressed", _receptor(colour, turn, True)))
        out.append((f"pixel/arrows/lane_mask_{lane}", _lane_glow(colour)))
    return out
