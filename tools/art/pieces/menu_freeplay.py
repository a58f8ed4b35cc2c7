"""Free play: the song row in its unlocked and locked looks and the row's three buttons.
Song name, best score and the price are written by the game."""
from artlib.svg import INK, document, tag, linear, shade, tint
from artlib.widgets import button, button_face
from pieces.menu_common import coin

ROW_W, ROW_H = 1200, 160


def _row(colour, ident, locked):
    defs = linear(ident, [(0, tint(colour, 0.2)), (1, shade(colour, 0.35))], x2=1, y2=0)
    body = (tag("rect", x=6, y=12, width=ROW_W - 12, height=ROW_H - 16, rx=30, fill=INK)
            + tag("rect", x=10, y=6, width=ROW_W - 20, height=ROW_H - 22, rx=26, fill=f"url(#{ident})",
                  stroke="#ffffff" if not locked else "#8a84a0", stroke_width=4)
            # the socket the song's icon sits in
            + tag("circle", cx=88, cy=ROW_H / 2 - 4, r=62, fill="#000000", opacity=0.3))
    if locked:
        body += "".join(tag("path", d=f"M{x},6 L{x - 60},{ROW_H - 16}", stroke="#ffffff", stroke_width=18,
                            opacity=0.05) for x in range(220, ROW_W, 70))
    else:
        body += tag("rect", x=40, y=14, width=ROW_W - 80, height=12, rx=6, fill="#ffffff", opacity=0.25)
    return document(ROW_W, ROW_H, body, defs=defs)


def _coin_unlock(w=260, h=110):
    """Coin at the left; the game writes the price (its first child's label) in the space right of it."""
    defs, body = button_face(w, h, "#ffb21f", "cu")
    return document(w, h, body + coin(18, 14, h - 34), defs=defs)


def pictures():
    return [
        ("ui/freeplay/row_on", _row("#5a4ad8", "ron", locked=False)),
        ("ui/freeplay/row_off", _row("#4a4458", "roff", locked=True)),
        ("ui/freeplay/button_play", button("PLAY", "#2fb85a", "play", w=240, h=110)),
        ("ui/freeplay/button_coin_unlock", _coin_unlock()),
        ("ui/freeplay/button_ad_play", button("TRY", "#b04dff", "tv", badge_text="AD", w=240, h=110)),
    ]
