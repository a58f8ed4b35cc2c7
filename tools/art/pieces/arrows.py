"""Lane arrows: heads for both sides, sustain trails, receptors, lane masks, the hit burst."""
from artlib.svg import INK, document, group, tag, linear, radial, blur, shade, tint, muted, points

SIZE = 170
# Lane name, colour, rotation of the upward master shape.
LANES = [("left", "#b04dff", -90), ("down", "#19d3ff", 180), ("up", "#2fe05a", 0), ("right", "#ff3b4e", 90)]

# A fat arrow pointing up on the 170 px canvas; the round ink joins soften its corners.
HEAD = [(85, 14), (157, 86), (157, 104), (116, 104), (116, 152), (54, 152), (54, 104), (13, 104), (13, 86)]
# The same outline pulled in, for the inner bevel and the pressed glow.
INNER = [(85, 34), (138, 88), (104, 88), (104, 140), (66, 140), (66, 88), (32, 88)]


def _rotated(lane_turn, *children):
    return group(*children, transform=f"rotate({lane_turn} 85 85)")


def _head(colour, lane_turn, ident):
    light, dark = tint(colour, 0.35), shade(colour, 0.35)
    defs = linear(f"{ident}f", [(0, light), (0.55, colour), (1, dark)], x1=0, y1=0, x2=0.3, y2=1)
    body = _rotated(
        lane_turn,
        tag("polygon", points=points(HEAD), fill=INK, stroke=INK, stroke_width=22, stroke_linejoin="round"),
        tag("polygon", points=points(HEAD), fill=f"url(#{ident}f)", stroke=tint(colour, 0.55),
            stroke_width=5, stroke_linejoin="round"),
        tag("polygon", points=points(INNER), fill="none", stroke=dark, stroke_width=6,
            stroke_linejoin="round", opacity=0.55),
        # a glint on the upper-left slope reads as a glossy plastic key
        tag("path", d="M62,60 L82,40", stroke="#ffffff", stroke_width=9, stroke_linecap="round", opacity=0.8),
    )
    return document(SIZE, SIZE, body, defs=defs)


def _receptor(colour, lane_turn, pressed, ident):
    if pressed:
        glow = tag("polygon", points=points(HEAD), fill=tint(colour, 0.3), stroke=colour, stroke_width=26,
                   stroke_linejoin="round", filter=f"url(#{ident}b)", opacity=0.9)
        defs = blur(f"{ident}b", 7) + radial(f"{ident}f", [(0, "#ffffff"), (0.45, tint(colour, 0.5)), (1, colour)],
                                             cy=0.55, r=0.6)
        body = _rotated(
            lane_turn, glow,
            tag("polygon", points=points(HEAD), fill=f"url(#{ident}f)", stroke="#ffffff", stroke_width=10,
                stroke_linejoin="round"),
            tag("polygon", points=points(INNER), fill="none", stroke="#ffffff", stroke_width=5,
                stroke_linejoin="round", opacity=0.8))
        return document(SIZE, SIZE, body, defs=defs)
    body = _rotated(
        lane_turn,
        tag("polygon", points=points(HEAD), fill="#3a3a4a", fill_opacity=0.45, stroke=INK, stroke_width=20,
            stroke_linejoin="round", stroke_opacity=0.75),
        tag("polygon", points=points(HEAD), fill="none", stroke="#a9a9bb", stroke_width=8, stroke_linejoin="round"),
        tag("polygon", points=points(INNER), fill="none", stroke="#6d6d80", stroke_width=4,
            stroke_linejoin="round"))
    return document(SIZE, SIZE, body)


def _trail(colour, ident):
    # 50 × 100 px and uniform along its height, so the renderer can tile it.
    defs = linear(f"{ident}t", [(0, shade(colour, 0.3)), (0.35, tint(colour, 0.25)), (0.5, tint(colour, 0.55)),
                                (0.65, tint(colour, 0.25)), (1, shade(colour, 0.3))], x1=0, y1=0, x2=1, y2=0)
    body = (tag("rect", x=6, y=0, width=38, height=100, fill=INK)
            + tag("rect", x=11, y=0, width=28, height=100, fill=f"url(#{ident}t)"))
    return document(50, 100, body, defs=defs)


def _lane_mask(colour, ident):
    # A soft column, strongest just above the receptor row and fading upward and at the sides.
    defs = (linear(f"{ident}v", [(0, colour, 0), (0.7, colour, 0.55), (0.88, tint(colour, 0.4), 0.8),
                                 (1, colour, 0)])
            + linear(f"{ident}h", [(0, "#000", 0), (0.5, "#fff", 1), (1, "#000", 0)], x1=0, y1=0, x2=1, y2=0)
            + tag("mask", tag("rect", width=140, height=1000, fill=f"url(#{ident}h)"), id=f"{ident}m"))
    body = tag("rect", width=140, height=1000, fill=f"url(#{ident}v)", mask=f"url(#{ident}m)")
    return document(140, 1000, body, defs=defs)


def _hit_flash():
    rays = []
    for i in range(12):
        length = 120 if i % 2 == 0 else 82
        rays.append(tag("polygon", points=points([(128 - 9, 128), (128, 128 - length), (128 + 9, 128)]),
                        transform=f"rotate({i * 30 + 15} 128 128)"))
    defs = blur("fb", 6) + radial("fg", [(0, "#ffffff"), (0.35, "#fff7a8"), (1, "#ffcf3a", 0)])
    body = (tag("circle", cx=128, cy=128, r=110, fill="url(#fg)")
            + group(*rays, fill="#ffffff", filter="url(#fb)", opacity=0.9)
            + group(*rays, fill="#fffbe0")
            + tag("circle", cx=128, cy=128, r=34, fill="#ffffff"))
    return document(256, 256, body, defs=defs)


def opponent_colour(colour):
    """Opponent heads sit behind the player's: darker and greyer so they never compete."""
    return shade(muted(colour, 0.45), 0.3)


def pictures():
    out = []
    for lane, colour, turn in LANES:
        out.append((f"arrows/player_{lane}", _head(colour, turn, f"p{lane}")))
        out.append((f"arrows/opponent_{lane}", _head(opponent_colour(colour), turn, f"o{lane}")))
        out.append((f"arrows/trail_player_{lane}", _trail(colour, f"tp{lane}")))
        out.append((f"arrows/trail_opponent_{lane}", _trail(opponent_colour(colour), f"to{lane}")))
        out.append((f"arrows/receptor_{lane}", _receptor(colour, turn, False, f"r{lane}")))
        out.append((f"arrows/receptor_{lane}_pressed", _receptor(colour, turn, True, f"rp{lane}")))
        out.append((f"arrows/lane_mask_{lane}", _lane_mask(colour, f"m{lane}")))
    out.append(("arrows/hit_flash", _hit_flash()))
    return out
