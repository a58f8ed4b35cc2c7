"""The pre-song countdown: 3, 2, 1, GO! and an empty closing frame."""
import math

from artlib.svg import INK, document, group, linear, radial, words, tag, tint, shade, points

STEPS = [("3", "3", "#19d3ff"), ("2", "2", "#ffd21f"), ("1", "1", "#ff3fd8"), ("GO!", "go", "#2fe05a")]
WIDTH, HEIGHT = 620, 340


def _step(text, colour, ident):
    defs = linear(ident, [(0, tint(colour, 0.6)), (0.5, colour), (1, shade(colour, 0.35))])
    burst = []
    if text == "GO!":
        defs += radial(ident + "r", [(0, "#ffffff", 0.9), (1, colour, 0)])
        spikes = []
        for i in range(24):
            r = 160 if i % 2 == 0 else 112
            a = math.pi * 2 * i / 24
            spikes.append((310 + math.cos(a) * r * 1.75, 170 + math.sin(a) * r))
        burst = [tag("polygon", points=points(spikes), fill=f"url(#{ident}r)")]
    size = 250 if len(text) == 1 else 210
    at = dict(x=310, y=170 + size * 0.36, size=size)
    body = group(*burst,
                 words(text, fill=INK, outline=INK, outline_width=size * 0.2, **at),
                 words(text, fill=f"url(#{ident})", outline="#ffffff", outline_width=6, **at),
                 transform="rotate(-4 310 170)")
    return document(WIDTH, HEIGHT, body, defs=defs)


def pictures():
    out = [(f"countdown/{name}", _step(text, colour, f"c{name}")) for text, name, colour in STEPS]
    out.append(("countdown/blank", document(4, 4)))
    return out
