"""Bitbot, the arcade stage's opponent: a boxy 8-bit robot with a screen for a face."""
from artlib import pixel_figure
from artlib.pixel_figure import PixelFigure, INK

SCREEN, LED = "#10203a", "#3ff2ff"


class Bitbot(PixelFigure):
    skin, sleeve, trousers, shoe = "#c9d2e0", "#8c96aa", "#8c96aa", "#ff3b4e"
    hand = "#ff3b4e"
    head_radius = 8

    def torso(self, c, pts, pose):
        c.polygon(pts, "#c9d2e0")
        (x0, y0), (x1, _), _, _ = pts
        left = min(x0, x1)
        c.rect(left + 2, y0 + 3, 6, 4, SCREEN)
        c.put(left + 3, y0 + 4, "#ff3b4e"), c.put(left + 5, y0 + 4, "#ffd21f"), c.put(left + 6, y0 + 5, "#2fe05a")
        c.rect(left, y0 + 9, 10, 1, "#8c96aa")

    def head(self, c, x, y, pose):
        x, y = int(x), int(y)
        c.rect(x - 8, y - 7, 17, 14, INK)
        c.rect(x - 7, y - 6, 15, 12, "#c9d2e0")
        c.rect(x - 5, y - 4, 12, 8, SCREEN)
        c.rect(x - 1, y - 11, 1, 4, INK), c.rect(x - 2, y - 12, 3, 2, "#ff3b4e")
        c.rect(x - 9, y - 2, 1, 4, "#ff3b4e")
        self.face(c, x - 1, y, pose, eye_colour=LED, mouth_colour=LED)

    def held(self, c, hand, angle, pose):
        pass  # the singing comes out of a speaker grille on its chest


def pictures():
    return pixel_figure.pictures(Bitbot(), "bitbot", icon="Bitbot")
