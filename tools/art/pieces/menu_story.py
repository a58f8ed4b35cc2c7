"""Story selection: a card per story (its stage with its opponent on it), the locked notice
and the unlock-by-advert button. Track names, score and coins are written by the game."""
from artlib import figure
from artlib.svg import INK, document, group, tag, linear, words
from artlib.widgets import button, nested, glyph
from pieces import bg_backyard, bg_rooftop, bg_studio
from pieces.girl import Mirt
from pieces.rocco import Rocco
from pieces.vexa import Vexa

W, H = 1000, 420

# story text name, its stage, its opponent's figure and the pose it strikes on the card
STORIES = [
    ("Tutorial", bg_studio, "bg/studio/back", Mirt(), "idle_0"),
    ("Week_1", bg_backyard, "bg/backyard/back", Rocco(), "right_1"),
    ("Week_2", bg_rooftop, "bg/rooftop/back", Vexa(), "left_1"),
]


def _card(stage, fig, pose):
    defs = (tag("clipPath", tag("rect", x=14, y=14, width=W - 28, height=H - 28, rx=34), id="cardclip")
            + linear("cardfade", [(0.55, "#000000", 0), (1, "#000000", 0.55)]))
    scale = 0.68
    singer = group(fig.body(pose), transform=f"translate({W * 0.62 - fig.width / 2 * scale:.1f},"
                                             f"{H - 8 - (fig.height - 22) * scale:.1f}) scale({scale})")
    body = (tag("rect", x=6, y=12, width=W - 12, height=H - 14, rx=40, fill=INK)
            + group(nested(stage, 14, 14, W - 28, H - 28, fit="xMidYMax slice"),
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
    for name, module, path, fig, pose in STORIES:
        stage = dict(module.pictures())[path]
        cards.append((f"ui/story/card_{name}", _card(stage, fig, figure.poses(fig)[pose])))
    return cards + [("ui/story/locked", _locked()),
                    ("ui/story/button_unlock_ad", button("UNLOCK", "#b04dff", "lock", badge_text="AD"))]
