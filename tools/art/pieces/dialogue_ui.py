"""The dialogue scene's interface: the speech panel, its pointers toward either speaker, the dim
laid over the stage, and the Skip and Home buttons.

The speech panel is the frame picture the popup asks for as Conversation/ForAll; it is baked as
art/conversation/ForAll and staged to Conversation/ by the build. The popup mirrors the panel
for the opponent's lines, so its name tab sits on the player's side as drawn.
"""
from artlib.svg import INK, document, group, tag, linear
from artlib.widgets import button, round_button

PANEL_W, PANEL_H = 1640, 320
POINTER_W, POINTER_H = 160, 120


def _speech_panel():
    w, h = PANEL_W, PANEL_H
    defs = linear("sp", [(0, "#3b2a6e"), (1, "#1c1238")])
    top = 36  # room above the box for the tab
    notes = "".join(group(tag("ellipse", cx=0, cy=0, rx=13, ry=10, fill=c, stroke=INK, stroke_width=4,
                              transform="rotate(-20)")
                          + tag("path", d="M11,-3 L11,-40", stroke=INK, stroke_width=5, stroke_linecap="round"),
                          transform=f"translate({x},{top + 20})")
                      for x, c in ((w - 330, "#19d3ff"), (w - 280, "#2fe05a"), (w - 230, "#ff3fb4")))
    body = (tag("rect", x=8, y=top + 10, width=w - 16, height=h - top - 14, rx=44, fill=INK)
            + tag("rect", x=14, y=top + 2, width=w - 28, height=h - top - 18, rx=40, fill="url(#sp)",
                  stroke="#ffffff", stroke_width=6)
            + tag("rect", x=46, y=top + 20, width=w - 420, height=10, rx=5, fill="#ffffff", opacity=0.15)
            # the tab on the speaker's side
            + tag("path", d=f"M{w - 380},{top + 4} L{w - 350},4 L{w - 60},4 L{w - 40},{top + 4} Z", fill="#ffd21f",
                  stroke=INK, stroke_width=8, stroke_linejoin="round")
            + notes
            # a tap-to-go-on chevron in the corner; it points down so it reads the same mirrored
            + tag("path", d=f"M{w - 104},{h - 58} L{w - 80},{h - 36} L{w - 56},{h - 58}", fill="none",
                  stroke="#ffd21f", stroke_width=10, stroke_linecap="round", stroke_linejoin="round"))
    return document(w, h, body, defs=defs)


def _pointer(towards_right):
    """The tail under a portrait, pointing from the panel's top edge up toward the speaker."""
    w, h = POINTER_W, POINTER_H
    shape = f"M20,{h} L{w - 20},{h} L{w - 6},6 Z" if towards_right else f"M20,{h} L{w - 20},{h} L6,6 Z"
    body = (tag("path", d=shape, fill=INK, stroke=INK, stroke_width=20, stroke_linejoin="round")
            + tag("path", d=shape, fill="#3b2a6e", stroke="#ffffff", stroke_width=6, stroke_linejoin="round")
            # hides the rim where the tail joins the panel
            + tag("rect", x=14, y=h - 12, width=w - 28, height=12, fill="#3b2a6e"))
    return document(w, h, body)


def _dim():
    defs = linear("dim", [(0, "#0e0620", 0.15), (0.55, "#0e0620", 0.35), (1, "#0e0620", 0.8)])
    return document(1920, 1080, tag("rect", width=1920, height=1080, fill="url(#dim)"), defs=defs)


def pictures():
    return [
        ("conversation/ForAll", _speech_panel()),
        ("ui/dialogue/pointer_player", _pointer(towards_right=True)),
        ("ui/dialogue/pointer_npc", _pointer(towards_right=False)),
        ("ui/dialogue/dim", _dim()),
        ("ui/dialogue/button_skip", button("SKIP", "#b04dff", "skip", w=250, h=100)),
        ("ui/dialogue/button_home", round_button("home", "#19a8ff", size=110)),
    ]
