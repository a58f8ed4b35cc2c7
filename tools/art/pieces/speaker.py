"""The big speaker Mirt stands on, shared by every cartoon stage."""
from artlib.figure import blob
from artlib.svg import INK, document, tag, radial, shade, tint

WIDTH, HEIGHT = 400, 190
# Layer position that puts the speaker's top (where Mirt's boots go) at world y = -1.95.
POSITION = (0, -2.9)


def _woofer(cx, cy, r):
    return (blob("circle", "#2a2a36", cx=cx, cy=cy, r=r)
            + tag("circle", cx=cx, cy=cy, r=r * 0.78, fill="url(#cone)", stroke=INK, stroke_width=5)
            + blob("circle", "#4a4a5c", cx=cx, cy=cy, r=r * 0.3, stroke_width=5)
            + tag("circle", cx=cx - r * 0.1, cy=cy - r * 0.12, r=r * 0.1, fill="#8a8aa0"))


def pictures():
    defs = radial("cone", [(0, "#5a5a70"), (1, "#15151d")])
    body = (blob("rect", "#3b3b4d", x=6, y=6, width=WIDTH - 12, height=HEIGHT - 12, rx=18, stroke_width=9)
            + tag("rect", x=18, y=16, width=WIDTH - 36, height=16, rx=6, fill=tint("#3b3b4d", 0.2))
            + _woofer(110, 102, 66) + _woofer(290, 102, 66)
            + blob("circle", "#2a2a36", cx=200, cy=62, r=18) + tag("circle", cx=200, cy=62, r=9, fill="#15151d")
            + blob("rect", "#19d3ff", x=186, y=130, width=28, height=10, rx=4, stroke_width=3)
            + "".join(blob("rect", shade("#3b3b4d", 0.3), x=x, y=HEIGHT - 14, width=40, height=12, rx=3,
                           stroke_width=4) for x in (30, WIDTH - 70)))
    return [("bg/speaker", document(WIDTH, HEIGHT, body, defs=defs))]
