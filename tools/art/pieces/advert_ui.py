"""The house advert's buttons: glossy plates without words, since the game writes their captions
(the close button counts down before it says CLOSE or SKIP)."""
from artlib.svg import document
from artlib.widgets import button_face


def _plate(w, h, colour, ident):
    defs, body = button_face(w, h, colour, ident)
    return document(w, h, body, defs=defs)


def pictures():
    return [
        ("ui/advert/button_close", _plate(220, 80, "#5a4ad8", "ac")),
        ("ui/advert/button_play", _plate(560, 110, "#ff4fa3", "ap")),
    ]
