"""Judgement words and combo digits that pop over the receptors."""
from artlib.svg import INK, document, group, linear, words, tint, shade

# word, picture name, fill colour, rim colour (the glow around the ink)
JUDGEMENTS = [
    ("SICK!", "sick", "#ff3fd8", "#3ff2ff"),
    ("GOOD", "good", "#4be34b", "#e9ffb0"),
    ("BAD", "bad", "#ff8a1f", "#ffe08a"),
    ("SHIT", "shit", "#9a7a5c", "#c9c2b8"),
]


def _word(text, fill, rim, ident):
    size = 104
    defs = linear(ident, [(0, tint(fill, 0.55)), (0.5, fill), (1, shade(fill, 0.3))])
    at = dict(x=200, y=112, size=size, family="DejaVu Sans")
    body = group(
        words(text, fill=rim, outline=rim, outline_width=34, **at),
        words(text, fill=INK, outline=INK, outline_width=20, **at),
        words(text, fill=f"url(#{ident})", outline=tint(fill, 0.7), outline_width=3, **at),
        transform="rotate(-5 200 75) skewX(-8)")
    return document(400, 150, body, defs=defs)


def _digit(n):
    defs = linear("d", [(0, "#ffffff"), (0.6, "#fff1a8"), (1, "#ffb13b")])
    at = dict(x=45, y=92, size=96, family="DejaVu Sans")
    body = group(
        words(str(n), fill="#ff3fd8", outline="#ff3fd8", outline_width=26, **at),
        words(str(n), fill=INK, outline=INK, outline_width=14, **at),
        words(str(n), fill="url(#d)", outline="#ffffff", outline_width=2, **at))
    return document(90, 110, body, defs=defs)


def pictures():
    out = [(f"judge/{name}", _word(text, fill, rim, f"j{name}")) for text, name, fill, rim in JUDGEMENTS]
    out += [(f"judge/digit_{n}", _digit(n)) for n in range(10)]
    return out
