"""Pieces every menu panel shares: the panel frames, back and paging buttons, start button,
difficulty pictures, lock mark and the plates that score and coin text is written on."""
import pathlib

from artlib.svg import INK, document, group, tag, linear, words, shade, tint
from artlib.widgets import button, round_button, panel_body

COIN_SVG = pathlib.Path(__file__).resolve().parents[3] / "content" / "art" / "ui" / "coin.svg"

# Difficulty, colour: easy green, normal yellow, hard red, as the judgement words grade.
DIFFICULTIES = [("easy", "#2fe05a"), ("normal", "#ffb21f"), ("hard", "#ff3b4e")]


def coin(x, y, size):
    """The shipped coin picture, nested at (x, y) with the given side."""
    inner = COIN_SVG.read_text()
    return inner.replace("<svg ", f'<svg x="{x}" y="{y}" ', 1).replace('width="100" height="100"',
                                                                       f'width="{size}" height="{size}"', 1)


def plate(w, h, with_coin=False):
    """A dark, rimmed pill that the game writes a number on; the coin sits in its left end."""
    body = (tag("rect", x=4, y=8, width=w - 8, height=h - 10, rx=(h - 10) / 2, fill=INK)
            + tag("rect", x=6, y=4, width=w - 12, height=h - 12, rx=(h - 12) / 2, fill="#2a1d4a",
                  stroke="#ffffff", stroke_width=4)
            + tag("rect", x=h * 0.4, y=10, width=w - h * 0.8, height=6, rx=3, fill="#ffffff", opacity=0.18))
    if with_coin:
        body += coin(2, 0, h - 4)
    return document(w, h, body)


def difficulty(name, colour, w=360, h=120):
    """The chooser's picture of one difficulty: its word on a tilted tag."""
    defs = linear("d", [(0, tint(colour, 0.4)), (1, shade(colour, 0.25))])
    body = (tag("path", d=f"M20,18 L{w - 12},8 L{w - 20},{h - 6} L12,{h - 14} Z", fill=INK, stroke=INK,
                stroke_width=12, stroke_linejoin="round")
            + tag("path", d=f"M20,12 L{w - 12},2 L{w - 20},{h - 12} L12,{h - 20} Z", fill="url(#d)",
                  stroke="#ffffff", stroke_width=4, stroke_linejoin="round")
            + tag("path", d=f"M34,22 L{w - 30},14", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
                  opacity=0.35)
            + words(name.upper(), w / 2, h / 2 + 18, 58, "#ffffff", outline=INK, outline_width=12))
    return document(w, h, body, defs=defs)


def lock(size=80):
    """The padlock shown on locked tracks and rows."""
    s = size / 100
    body = group(tag("path", d="M30,46 L30,32 Q30,8 50,8 Q70,8 70,32 L70,46", fill="none", stroke=INK, stroke_width=22,
                     stroke_linecap="round")
                 + tag("path", d="M30,46 L30,32 Q30,8 50,8 Q70,8 70,32 L70,46", fill="none", stroke="#c9cbd6",
                       stroke_width=10, stroke_linecap="round")
                 + tag("rect", x=14, y=42, width=72, height=52, rx=12, fill="#ffd21f", stroke=INK, stroke_width=7)
                 + tag("rect", x=22, y=48, width=56, height=8, rx=4, fill="#ffffff", opacity=0.5)
                 + tag("path", d="M50,62 L50,78", stroke=INK, stroke_width=9, stroke_linecap="round")
                 + tag("circle", cx=50, cy=62, r=7, fill=INK),
                 transform=f"scale({s})")
    return document(size, size, body)


def arrow(direction, size=140):
    """A paging arrow (stories, modes, difficulties), or a list's scroll cue (up, down)."""
    defs = linear("a", [(0, "#ffe066"), (1, "#ff9f1e")])
    shape = {
        "left": "M92,14 L30,70 L92,126 Z",
        "right": "M48,14 L110,70 L48,126 Z",
        "up": "M14,92 L70,30 L126,92 Z",
        "down": "M14,48 L70,110 L126,48 Z",
    }[direction]
    k = size / 140
    body = group(tag("path", d=shape, fill=INK, stroke=INK, stroke_width=26, stroke_linejoin="round",
                     transform="translate(0,6)")
                 + tag("path", d=shape, fill="url(#a)", stroke="#ffffff", stroke_width=7, stroke_linejoin="round"),
                 transform=f"scale({k})")
    return document(size, size, body, defs=defs)


def panel(w, h, colour, ident):
    """An untitled menu panel: the game writes the title on the ribbon."""
    defs, body = panel_body(w, h, colour, ident)
    return document(w, h, body, defs=defs)


def pictures():
    return [
        ("ui/menu/panel", panel(1600, 960, "#5a4ad8", "mp")),
        ("ui/menu/panel_notice", panel(900, 640, "#c8324a", "mn")),
        ("ui/menu/button_back", round_button("back", "#19a8ff")),
        ("ui/menu/arrow_left", arrow("left")),
        ("ui/menu/arrow_right", arrow("right")),
        ("ui/menu/arrow_up", arrow("up")),
        ("ui/menu/arrow_down", arrow("down")),
        ("ui/menu/button_start", button("START", "#2fb85a", "play", w=360, h=140)),
        ("ui/menu/lock", lock()),
        ("ui/menu/score_plate", plate(420, 90)),
        ("ui/menu/coin_plate", plate(320, 90, with_coin=True)),
    ] + [(f"ui/menu/difficulty_{name}", difficulty(name, colour)) for name, colour in DIFFICULTIES]


