"""Dialogue portraits: every speaker's bust in each expression, drawn with its stage rig.

Cartoon busts come from the same figures as the stage frames, so a speaker looks
like the singer it introduces; the pixel speakers keep their blocky look and go
under art/pixel/ to be sampled nearest-neighbour.
"""
from artlib import figure
from artlib.raster import Canvas
from pieces.bitbot import Bitbot
from pieces.dottie import Dottie
from pieces.girl import Mirt
from pieces import grumble, vexa
from pieces.grumble import Grumble
from pieces.maestro import Maestro
from pieces.marlo import Marlo
from pieces.nova import Nova
from pieces.pixel_singers import MirtPixel
from pieces.player import Player
from pieces.rocco import Rocco
from pieces.sable import Sable
from pieces.vexa import Vexa
from pieces.yuki import Yuki

# window of a pixel figure's 52 × 62 frame that holds its head and chest, and the blow-up
# that makes it as large as a cartoon bust
PIXEL_WINDOW = (12, 12, 27)
PIXEL_BLOW_UP = 16


def _pixel_bust(fig, pose):
    x0, y0, side = PIXEL_WINDOW
    frame = fig.canvas(pose)
    bust = Canvas(side, side)
    bust.px = [row[x0:x0 + side] for row in frame.px[y0:y0 + side]]
    return bust.png(PIXEL_BLOW_UP)


def _pixel_portraits(fig, name, base=None):
    return [(f"pixel/portraits/{name}_{expression}", _pixel_bust(fig, pose))
            for expression, pose in figure.expressions(base).items()]


def pictures():
    return (figure.portraits(Player(), "Player")
            + figure.portraits(Mirt(), "Girl")
            + figure.portraits(Rocco(), "Rocco")
            + figure.portraits(Vexa(), "Vexa", base=vexa.BASE)
            + figure.portraits(Grumble(), "Grumble", base=grumble.BASE)
            + figure.portraits(Maestro(), "Maestro")
            + figure.portraits(Marlo(), "Marlo")
            + figure.portraits(Dottie(), "Dottie")
            + figure.portraits(Yuki(), "Yuki")
            + figure.portraits(Sable(), "Sable")
            + figure.portraits(Nova(), "Nova")
            + _pixel_portraits(MirtPixel(), "GirlPixel")
            + _pixel_portraits(Bitbot(), "Bitbot"))
