"""The song shop: a cell in its highlighted and plain looks, the current-song mark, the preview
switch, the buy and coin buttons and the not-enough-coins notice. Song names, the balance and the
price are written by the game."""
from artlib.svg import INK, document, group, tag, linear, radial, words, shade, tint
from artlib.widgets import button_face, glyph, badge, round_button
from pieces.menu_common import coin

CELL_W, CELL_H = 1000, 230


def _cell(colour, ident, highlighted):
    """A wide card; the highlighted one is pink with a gold rim. The icon socket is at x 40..170."""
    defs = linear(ident, [(0, tint(colour, 0.25)), (1, shade(colour, 0.4))], x2=1, y2=0)
    rim = "#ffd21f" if highlighted else "#ffffff"
    body = (tag("rect", x=6, y=14, width=CELL_W - 12, height=CELL_H - 18, rx=40, fill=INK)
            + tag("rect", x=10, y=6, width=CELL_W - 20, height=CELL_H - 24, rx=36, fill=f"url(#{ident})",
                  stroke=rim, stroke_width=10 if highlighted else 4)
            + tag("circle", cx=110, cy=CELL_H / 2 - 6, r=66, fill="#000000", opacity=0.3)
            # a faint note, so a socket without an icon still reads as a song
            + group(glyph("note", fill="#ffffff", outline=0), transform=f"translate(76,{CELL_H / 2 - 40}) scale(0.68)",
                    opacity=0.22)
            + tag("rect", x=200, y=CELL_H - 52, width=520, height=10, rx=5, fill="#ffffff", opacity=0.12))
    if highlighted:
        body += tag("rect", x=40, y=18, width=CELL_W - 80, height=14, rx=7, fill="#ffffff", opacity=0.3)
    return document(CELL_W, CELL_H, body, defs=defs)


def _current(size=120):
    """The current song's mark: a gold note on a glowing disc."""
    defs = radial("cur", [(0, "#fff3a6"), (0.7, "#ffb21f"), (1, "#e07a00")], cy=0.4)
    body = (tag("circle", cx=size / 2, cy=size / 2 + 4, r=size / 2 - 4, fill=INK)
            + tag("circle", cx=size / 2, cy=size / 2, r=size / 2 - 9, fill="url(#cur)", stroke="#ffffff", stroke_width=5)
            + group(glyph("note", fill="#ffffff", outline=7),
                    transform=f"translate({size * 0.22},{size * 0.2}) scale({size * 0.0056})"))
    return document(size, size, body, defs=defs)


def _buy(w=400, h=140):
    """BUY on the left; the coin, then a dark well for the price (the game's label) at x 256..376."""
    defs, body = button_face(w, h, "#2fb85a", "buy")
    body += (words("BUY", 92, h / 2 + 14, 46, "#ffffff", outline=INK, outline_width=10)
             + tag("rect", x=180, y=30, width=w - 204, height=h - 66, rx=(h - 66) / 2, fill="#000000", opacity=0.25)
             + coin(172, 22, h - 56))
    return document(w, h, body, defs=defs)


def _coin_advert(w=320, h=120):
    """Watch an advert for 100 coins: the coin, "+100" and the AD badge."""
    defs, body = button_face(w, h, "#b04dff", "cad")
    body += (coin(22, 16, h - 40)
             # clear of the AD badge in the top-right corner
             + words("+100", (w + 40) / 2, h / 2 + 16, 48, "#ffffff", outline=INK, outline_width=10)
             + badge("AD", w - 4))
    return document(w, h, body, defs=defs)


def _notice(w=820, h=220):
    """NOT ENOUGH COINS, on a red card with a coin."""
    defs = linear("ne", [(0, tint("#c8324a", 0.2)), (1, shade("#c8324a", 0.35))])
    body = (tag("rect", x=8, y=16, width=w - 16, height=h - 20, rx=44, fill=INK)
            + tag("rect", x=12, y=8, width=w - 24, height=h - 28, rx=40, fill="url(#ne)", stroke="#ffffff",
                  stroke_width=6)
            + coin(40, 50, 110)
            + words("NOT ENOUGH", 470, 100, 64, "#ffffff", outline=INK, outline_width=12)
            + words("COINS", 470, 166, 56, "#ffd21f", outline=INK, outline_width=12))
    return document(w, h, body, defs=defs)


def pictures():
    return [
        ("ui/shop/cell_on", _cell("#ff3fb4", "con", highlighted=True)),
        ("ui/shop/cell_off", _cell("#5a4ad8", "coff", highlighted=False)),
        ("ui/shop/current", _current()),
        ("ui/shop/preview_play", round_button("play", "#19a8ff", size=130)),
        ("ui/shop/preview_stop", round_button("pause", "#ff3b4e", size=130)),
        ("ui/shop/button_buy", _buy()),
        ("ui/shop/button_coin_ad", _coin_advert()),
        ("ui/shop/not_enough", _notice()),
    ]
