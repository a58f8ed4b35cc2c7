"""Gameplay-scene interface: health bar, pause button, loading screen, result popups and their buttons."""
import math

from artlib.svg import INK, document, group, tag, linear, radial, words, shade, tint, points

BAR_W, BAR_H = 800, 40
PROGRESS_W = 880


def _bar_fill(colour, ident, w=BAR_W, h=BAR_H):
    defs = linear(ident, [(0, tint(colour, 0.45)), (0.45, colour), (1, shade(colour, 0.3))])
    body = (tag("rect", width=w, height=h, fill=f"url(#{ident})")
            + tag("rect", x=0, y=6, width=w, height=6, fill="#ffffff", opacity=0.35))
    return document(w, h, body, defs=defs)


def _frame(w, h, border=10):
    """A rounded rim with a see-through window of w × h, for a bar drawn underneath."""
    W, H = w + 2 * border, h + 2 * border
    return document(W, H, tag("rect", x=border / 2, y=border / 2, width=W - border, height=H - border, rx=H / 2 - 4,
                              fill="none", stroke=INK, stroke_width=border)
                    + tag("rect", x=border - 1, y=border - 1, width=w + 2, height=h + 2, rx=h / 2, fill="none",
                          stroke="#ffffff", stroke_width=3, opacity=0.8))


def _logo(x, y, size):
    colours = ["#b04dff", "#19d3ff", "#2fe05a", "#ff3b4e", "#ffd21f", "#ff3fb4", "#19d3ff"]
    # advance widths of the bold face in ems, plus room for the thick outline
    advance = {"S": 0.72, "I": 0.37, "N": 0.84, "G": 0.82, "O": 0.85, "F": 0.68}
    spans = [(advance[ch] + 0.14) * size for ch in "SINGOFF"]
    left = x - sum(spans) / 2
    letters = []
    for i, (ch, c) in enumerate(zip("SINGOFF", colours)):
        lx = left + sum(spans[:i]) + spans[i] / 2
        ly = y + (8 if i % 2 else -8)
        letters.append(group(words(ch, lx, ly, size, INK, outline=INK, outline_width=size * 0.28),
                             words(ch, lx, ly, size, c, outline="#ffffff", outline_width=size * 0.05),
                             transform=f"rotate({(i % 3 - 1) * 5} {lx} {ly})"))
    return "".join(letters)


def _loading_bg():
    defs = (linear("lbg", [(0, "#2a1250"), (1, "#0e0620")])
            + radial("lglow", [(0, "#ff3fb4", 0.45), (1, "#ff3fb4", 0)]))
    rays = "".join(tag("polygon", points=points([(960, 430), (960 + math.cos(a) * 1400, 430 + math.sin(a) * 1400),
                                                 (960 + math.cos(a + 0.12) * 1400, 430 + math.sin(a + 0.12) * 1400)]),
                       fill="#ffffff", opacity=0.05) for a in (i * math.pi / 12 for i in range(24)))
    notes = "".join(group(tag("ellipse", cx=0, cy=0, rx=26, ry=19, fill=c, stroke=INK, stroke_width=6,
                              transform="rotate(-20)")
                          + tag("path", d="M22,-6 L22,-90 L52,-70", fill="none", stroke="#ffffff", stroke_width=8,
                                stroke_linecap="round", stroke_linejoin="round"),
                          transform=f"translate({x},{y}) rotate({r})")
                    for x, y, c, r in ((250, 300, "#19d3ff", -10), (1650, 260, "#2fe05a", 12),
                                       (380, 800, "#ffd21f", 8), (1560, 820, "#b04dff", -14)))
    body = (tag("rect", width=1920, height=1080, fill="url(#lbg)") + rays
            + tag("ellipse", cx=960, cy=430, rx=700, ry=300, fill="url(#lglow)") + notes
            + _logo(960, 500, 220)
            + words("sing it or lose it", 960, 640, 56, "#ffffff", outline=INK, outline_width=12))
    return document(1920, 1080, body, defs=defs)


def _panel(title, colour, ident):
    w, h = 900, 640
    defs = linear(ident, [(0, tint(colour, 0.25)), (1, shade(colour, 0.45))])
    body = (tag("rect", x=12, y=60, width=w - 24, height=h - 72, rx=46, fill=INK)
            + tag("rect", x=24, y=72, width=w - 48, height=h - 96, rx=36, fill=f"url(#{ident})",
                  stroke="#ffffff", stroke_width=6)
            + tag("rect", x=60, y=170, width=w - 120, height=h - 260, rx=24, fill="#000000", opacity=0.25)
            # title ribbon over the top edge
            + tag("path", d=f"M120,20 L{w - 120},20 L{w - 80},70 L{w - 120},120 L120,120 L80,70 Z",
                  fill="#ffd21f", stroke=INK, stroke_width=10, stroke_linejoin="round")
            + words(title, w / 2, 92, 66, "#ffffff", outline=INK, outline_width=14))
    return document(w, h, body, defs=defs)


# glyphs drawn in a 100 × 100 box
GLYPHS = {
    "home": "M50,14 L90,50 L78,50 L78,86 L58,86 L58,62 L42,62 L42,86 L22,86 L22,50 L10,50 Z",
    "next": "M22,16 L66,50 L22,84 Z M66,16 L84,16 L84,84 L66,84 Z",
    "play": "M28,14 L84,50 L28,86 Z",
    "skip": "M12,18 L50,50 L12,82 Z M50,18 L88,50 L50,82 Z",
    "pause": "M24,16 L44,16 L44,84 L24,84 Z M56,16 L76,16 L76,84 L56,84 Z",
}


def _replay_glyph():
    return (tag("path", d="M78,52 A30,30 0 1,1 64,24", fill="none", stroke="#ffffff", stroke_width=14,
                stroke_linecap="round")
            + tag("polygon", points="52,6 84,22 56,42", fill="#ffffff"))


def _button(label, colour, glyph, badge=None, w=300, h=120):
    defs = linear("b", [(0, tint(colour, 0.35)), (0.5, colour), (1, shade(colour, 0.3))])
    icon = _replay_glyph() if glyph == "replay" else tag("path", d=GLYPHS[glyph], fill="#ffffff",
                                                          stroke=INK, stroke_width=5, stroke_linejoin="round")
    body = (tag("rect", x=6, y=12, width=w - 12, height=h - 16, rx=34, fill=INK)
            + tag("rect", x=10, y=6, width=w - 20, height=h - 22, rx=30, fill="url(#b)", stroke="#ffffff",
                  stroke_width=4)
            + tag("rect", x=30, y=14, width=w - 60, height=16, rx=8, fill="#ffffff", opacity=0.3)
            + group(icon, transform=f"translate(24,{h / 2 - 36}) scale(0.62)")
            + words(label, (w + 70) / 2, h / 2 + 12, 42 if len(label) < 7 else 31, "#ffffff", outline=INK,
                    outline_width=9))
    if badge:
        body += (tag("rect", x=w - 74, y=0, width=70, height=40, rx=12, fill="#ffd21f", stroke=INK, stroke_width=5)
                 + words(badge, w - 39, 30, 26, INK, outline="#ffd21f", outline_width=1))
    return document(w, h, body, defs=defs)


def _round_button(glyph, colour, size=120):
    defs = radial("rb", [(0, tint(colour, 0.4)), (1, shade(colour, 0.25))], cy=0.35)
    body = (tag("circle", cx=size / 2, cy=size / 2 + 4, r=size / 2 - 6, fill=INK)
            + tag("circle", cx=size / 2, cy=size / 2, r=size / 2 - 10, fill="url(#rb)", stroke="#ffffff", stroke_width=5)
            + group(tag("path", d=GLYPHS[glyph], fill="#ffffff", stroke=INK, stroke_width=6, stroke_linejoin="round"),
                    transform=f"translate({size * 0.25},{size * 0.25}) scale({size * 0.005})"))
    return document(size, size, body, defs=defs)


def pictures():
    return [
        ("ui/healthbar_frame", _frame(BAR_W, BAR_H)),
        ("ui/healthbar_fill_player", _bar_fill("#31e07a", "hp")),
        ("ui/healthbar_fill_opponent", _bar_fill("#ff3b4e", "ho")),
        ("ui/button_pause", _round_button("pause", "#b04dff")),
        ("ui/loading_bg", _loading_bg()),
        ("ui/progress_frame", _frame(PROGRESS_W, BAR_H)),
        ("ui/progress_fill", _bar_fill("#ff3fb4", "pf", w=PROGRESS_W)),
        ("ui/popup_win", _panel("YOU WIN!", "#2fb85a", "pw")),
        ("ui/popup_fail", _panel("YOU LOST", "#c8324a", "pl")),
        ("ui/popup_pause", _panel("PAUSED", "#5a4ad8", "pp")),
        ("ui/button_home", _button("HOME", "#19a8ff", "home")),
        ("ui/button_next", _button("NEXT", "#2fb85a", "next")),
        ("ui/button_replay", _button("REPLAY", "#ff8a1e", "replay")),
        ("ui/button_restart", _button("RESTART", "#ff8a1e", "replay")),
        ("ui/button_continue", _button("CONTINUE", "#2fb85a", "play")),
        ("ui/button_skip", _button("SKIP", "#b04dff", "skip", badge="AD")),
        ("ui/button_x5", _button("x5", "#ffb21f", "play", badge="AD")),
    ]
