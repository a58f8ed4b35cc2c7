"""Pixel-art doubles of the player's singer (Rasko) and Mirt for the arcade stage."""
from artlib import pixel_figure
from artlib.figure import Pose, lose_face, win_face
from artlib.pixel_figure import PixelFigure


class RaskoPixel(PixelFigure):
    faces_left = True
    skin, sleeve, trousers, shoe = "#c98a5e", "#ff8a1e", "#1f6f8b", "#f4f4f4"

    def torso(self, c, pts, pose):
        c.polygon(pts, self.sleeve)
        (x0, y0), (x1, _), _, _ = pts
        c.rect(min(x0, x1) + 1, y0 + 3, 9, 1, "#19d3ff")

    def head(self, c, x, y, pose):
        super().head(c, x, y, pose)
        # curls over the top, the yellow band across them
        for dx, dy in ((-5, -5), (-2, -7), (2, -7), (5, -5), (-6, -2)):
            c.ellipse(x + dx, y + dy, 2.6, 2.6, "#3b1d4f")
        c.rect(x - 6, y - 6, 12, 1, "#ffd21f")
        c.rect(x - 6, y + 3, 2, 3, "#19d3ff")


class MirtPixel(PixelFigure):
    skin, sleeve, trousers, shoe = "#ffd9bd", "#ffd21f", "#3b2a5c", "#8a3cff"

    def torso(self, c, pts, pose):
        c.polygon(pts, self.sleeve)
        (x0, y0), (x1, _), (x2, y2), (x3, _) = pts
        # pinafore bib and flared skirt
        c.polygon([(x0 + 2, y0 + 4), (x1 - 2, y0 + 4), (x2 + 3, y2 + 3), (x3 - 3, y2 + 3)], "#a24bd8")

    def head(self, c, x, y, pose):
        r = self.head_radius
        c.ellipse(x, y, r + 2, r + 1, "#4fe3b4")
        c.rect(x - r - 2, y, 4, 6, "#4fe3b4")
        c.rect(x + r - 2, y, 4, 6, "#4fe3b4")
        c.ellipse(x + 1, y + 1, r - 1, r, self.skin)
        c.rect(x - r, y - r + 1, 2 * r + 2, 3, "#4fe3b4")
        c.put(x - 4, y - 7, "#ffd21f"), c.put(x - 5, y - 6, "#ffd21f"), c.put(x - 3, y - 6, "#ffd21f")
        self.face(c, x, y, pose)
        c.put(int(x) + 6, int(y) + 2, "#ff8fb0")


def pictures():
    rasko = RaskoPixel()
    # The player's health-bar faces on the pixel-art songs live under pixel/, so they are sampled as pixels.
    icons = [("pixel/icons/Player", rasko.portrait(win_face(Pose()))),
             ("pixel/icons/Player_lose", rasko.portrait(lose_face(Pose())))]
    return (pixel_figure.pictures(rasko, "rasko", misses=4)
            + pixel_figure.pictures(MirtPixel(), "mirt", icon="GirlPixel") + icons)
