"""Story selection: a card per story (its stage with its opponent on it), the locked notice
and the unlock-by-advert button. Track names, score and coins are written by the game."""
import base64

from artlib import figure, pixel_figure
from artlib.svg import INK, document, group, tag, linear, words
from artlib.widgets import button, nested, glyph
from pieces import (bg_arcade, bg_backyard, bg_backyard_night, bg_bayou_fog, bg_diner, bg_festival, bg_motel,
                    bg_opera_gala, bg_pier, bg_rooftop, bg_slopes, bg_studio, grumble)
from pieces.bitbot import Bitbot
from pieces.dottie import Dottie
from pieces.girl import Mirt
from pieces.grumble import Grumble
from pieces.maestro import Maestro
from pieces.marlo import Marlo
from pieces.nova import Nova
from pieces.rocco import Rocco
from pieces.sable import Sable
from pieces.vexa import Vexa
from pieces.yuki import Yuki

W, H = 1000, 420

# story text name, its stage, its opponent's figure, the pose it strikes on the card and its base pose
STORIES = [
    ("Tutorial", bg_studio, "bg/studio/back", Mirt(), "idle_0", None),
    ("Week_1", bg_backyard, "bg/backyard/back", Rocco(), "right_1", None),
    ("Week_2", bg_rooftop, "bg/rooftop/back", Vexa(), "left_1", None),
    ("Week_3", bg_pier, "bg/pier/sunset", Marlo(), "up_1", None),
    ("Week_4", bg_slopes, "bg/slopes/morning", Yuki(), "right_1", None),
    ("Week_5", bg_motel, "bg/motel/noon", Sable(), "left_1", None),
    ("Week_6", bg_festival, "bg/festival/sundown", Nova(), "up_1", None),
    ("Bayou_Blues", bg_bayou_fog, "bg/bayou/fog", Grumble(), "right_0", grumble.BASE),
    ("Opera_Gala", bg_opera_gala, "bg/opera/gala", Maestro(), "up_0", None),
    ("Diner_Duel", bg_diner, "bg/diner/evening", Dottie(), "right_1", None),
    ("Encore", bg_backyard_night, "bg/backyard/night", Rocco(), "left_1", None),
]
# the pixel story's card: its arcade and its robot, pixel art kept sharp
PIXEL_STORY = ("Pixel_Quest", "pixel/bg/arcade", Bitbot(), "right_1")


def _png(data, x, y, w, h, fit="xMidYMax slice"):
    uri = "data:image/png;base64," + base64.b64encode(data).decode()
    return tag("image", href=uri, x=x, y=y, width=w, height=h, preserveAspectRatio=fit,
               style="image-rendering:pixelated")


def _pixel_card(stage_png, frame_png):
    # 156 × 186 frames, feet on the bottom row, drawn at twice their size
    singer = _png(frame_png, W * 0.62 - 156, H - 8 - 372, 312, 372, fit="xMidYMax meet")
    return _card(_png(stage_png, 14, 14, W - 28, H - 28), None, None, singer=singer)


def _card(stage, fig, pose, singer=None):
    defs = (tag("clipPath", tag("rect", x=14, y=14, width=W - 28, height=H - 28, rx=34), id="cardclip")
            + linear("cardfade", [(0.55, "#000000", 0), (1, "#000000", 0.55)]))
    scale = 0.68
    if singer is None:
        singer = group(fig.body(pose), transform=f"translate({W * 0.62 - fig.width / 2 * scale:.1f},"
                                                 f"{H - 8 - (fig.height - 22) * scale:.1f}) scale({scale})")
    if not stage.startswith("<image"):
        stage = nested(stage, 14, 14, W - 28, H - 28, fit="xMidYMax slice")
    body = (tag("rect", x=6, y=12, width=W - 12, height=H - 14, rx=40, fill=INK)
            + group(stage,
                    tag("rect", x=14, y=14, width=W - 28, height=H - 28, fill="url(#cardfade)"),
                    singer, clip_path="url(#cardclip)")
            + tag("rect", x=14, y=14, width=W - 28, height=H - 28, rx=34, fill="none", stroke="#ffffff",
                  stroke_width=6))
    return document(W, H, body, defs=defs)


def _locked(w=460, h=120):
    body = (tag("rect", x=4, y=10, width=w - 8, height=h - 12, rx=34, fill=INK)
            + tag("rect", x=8, y=4, width=w - 16, height=h - 16, rx=30, fill="#3a3350", stroke="#9a94b0",
                  stroke_width=4, stroke_dasharray="14 8")
            + group(glyph("lock", fill="#ffd21f"), transform=f"translate(30,{h / 2 - 42}) scale(0.72)")
            + words("LOCKED", w / 2 + 40, h / 2 + 16, 50, "#c9c4dc", outline=INK, outline_width=10))
    return document(w, h, body)


def pictures():
    cards = []
    for name, module, path, fig, pose, base in STORIES:
        stage = dict(module.pictures())[path]
        cards.append((f"ui/story/card_{name}", _card(stage, fig, figure.poses(fig, base)[pose])))
    name, path, fig, pose = PIXEL_STORY
    frame = fig.canvas(pixel_figure.poses(fig)[pose]).png(pixel_figure.BLOW_UP)
    cards.append((f"ui/story/card_{name}", _pixel_card(dict(bg_arcade.pictures())[path], frame)))
    return cards + [("ui/story/locked", _locked()),
                    ("ui/story/button_unlock_ad", button("UNLOCK", "#b04dff", "lock", badge_text="AD"))]
