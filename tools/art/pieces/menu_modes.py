"""The mode picker's eleven cards, ui/menu/mode_<ID_MODE value>. Each mode gets its own colour
and emblem; the mode's title is written under the card by the game."""
import math
import random

from artlib.svg import INK, document, group, tag, linear, radial, shade, tint
from artlib.widgets import rays

W, H = 640, 400


def _star(cx, cy, outer, inner, count=5, turn=-90):
    pts = []
    for i in range(count * 2):
        a = math.radians(turn + 180 * i / count)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"


# emblems drawn in a 100 × 100 box
EMBLEMS = {
    "star": _star(50, 54, 48, 20),
    "crown": "M8,78 L14,28 L34,50 L50,16 L66,50 L86,28 L92,78 Z M10,84 L90,84 L90,94 L10,94 Z",
    "bolt": "M58,4 L18,58 L46,58 L36,96 L82,38 L54,38 Z",
    "heart": "M50,90 Q6,58 10,32 Q14,8 36,10 Q48,12 50,28 Q52,12 64,10 Q86,8 90,32 Q94,58 50,90 Z",
    "moon": "M66,6 Q26,14 24,52 Q26,88 66,94 Q30,98 12,66 Q-2,30 30,10 Q46,2 66,6 Z",
    "flame": "M50,4 Q74,30 70,50 Q82,42 80,28 Q96,52 88,72 Q78,96 50,96 Q20,96 12,72 Q6,50 24,34 "
             "Q24,50 34,54 Q26,24 50,4 Z",
    "note": "M40,14 L86,6 L86,66 A14,12 0 1,1 74,54 L74,26 L52,30 L52,76 A14,12 0 1,1 40,64 Z",
    "gem": "M24,10 L76,10 L96,38 L50,94 L4,38 Z",
    "wave": "M4,60 Q18,30 32,60 Q46,90 60,60 Q74,30 88,60 L96,60 L96,92 L4,92 Z",
    "leaf": "M12,88 Q8,30 52,12 Q88,0 92,8 Q96,60 52,82 Q30,92 12,88 Z",
    "ghost": "M18,94 L18,44 Q18,8 50,8 Q82,8 82,44 L82,94 L70,82 L58,94 L46,82 L34,94 Z",
    "invader": "M20,30 L30,30 L30,20 L40,20 L40,30 L60,30 L60,20 L70,20 L70,30 L80,30 L80,40 L90,40 L90,70 "
               "L80,70 L80,60 L70,60 L70,80 L60,80 L60,70 L40,70 L40,80 L30,80 L30,60 L20,60 L20,70 L10,70 "
               "L10,40 L20,40 Z",
    "mic": "M36,8 Q50,-2 64,8 L64,44 Q50,56 36,44 Z M46,54 L54,54 L54,80 L72,86 L72,94 L28,94 L28,86 L46,80 Z",
}

# one per ID_MODE value, in order
MODES = [
    # modes 2 and 3 open the pixel story and the encore: an arcade invader and a microphone
    ("#ff3fb4", "star"), ("#ff3b4e", "crown"), ("#ffb21f", "invader"), ("#ff6f8e", "mic"),
    ("#5a4ad8", "moon"), ("#ff8a1e", "flame"), ("#19a8ff", "note"), ("#26d6c9", "gem"),
    ("#2f6fd8", "wave"), ("#2fb85a", "leaf"), ("#8a6ad8", "ghost"),
]


def _card(index, colour, emblem):
    ident = f"m{index}"
    defs = (linear(f"{ident}bg", [(0, tint(colour, 0.2)), (1, shade(colour, 0.55))])
            + radial(f"{ident}glow", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)])
            + linear(f"{ident}em", [(0, "#ffffff"), (1, tint(colour, 0.55))])
            + tag("clipPath", tag("rect", x=14, y=14, width=W - 28, height=H - 28, rx=34), id=f"{ident}clip"))
    rnd = random.Random(index)
    confetti = "".join(tag("rect", x=rnd.randint(20, W - 40), y=rnd.randint(20, H - 40), width=14, height=8, rx=3,
                           fill=rnd.choice(("#ffffff", "#ffd21f", tint(colour, 0.6))), opacity=0.7,
                           transform=f"rotate({rnd.randint(0, 180)} {W / 2} {H / 2})")
                       for _ in range(26))
    emblem_path = EMBLEMS[emblem]
    body = (tag("rect", x=6, y=12, width=W - 12, height=H - 14, rx=40, fill=INK)
            + group(tag("rect", width=W, height=H, fill=f"url(#{ident}bg)"), rays(W / 2, H / 2, 700, spread=0.14,
                                                                                  opacity=0.08),
                    tag("ellipse", cx=W / 2, cy=H / 2, rx=260, ry=180, fill=f"url(#{ident}glow)"), confetti,
                    clip_path=f"url(#{ident}clip)")
            + group(tag("path", d=emblem_path, fill=INK, stroke=INK, stroke_width=16, stroke_linejoin="round",
                        transform="translate(0,5)"),
                    tag("path", d=emblem_path, fill=f"url(#{ident}em)", stroke=INK, stroke_width=6,
                        stroke_linejoin="round"),
                    transform=f"translate({W / 2 - 130},{H / 2 - 130}) scale(2.6)")
            + tag("rect", x=14, y=14, width=W - 28, height=H - 28, rx=34, fill="none", stroke="#ffffff",
                  stroke_width=6))
    return document(W, H, body, defs=defs)


def pictures():
    return [(f"ui/menu/mode_{i}", _card(i, colour, emblem)) for i, (colour, emblem) in enumerate(MODES)]
