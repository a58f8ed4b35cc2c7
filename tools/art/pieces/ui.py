"""Gameplay-scene interface: health bar, pause button, loading screen, result popups and their buttons."""
from artlib.svg import INK, document, group, tag, linear, words, radial, shade, tint
from artlib.widgets import logo, rays, panel_body, button, button_face, round_button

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


def _loading_bg():
    defs = (linear("lbg", [(0, "#2a1250"), (1, "#0e0620")])
            + radial("lglow", [(0, "#ff3fb4", 0.45), (1, "#ff3fb4", 0)]))
    notes = "".join(group(tag("ellipse", cx=0, cy=0, rx=26, ry=19, fill=c, stroke=INK, stroke_width=6,
                              transform="rotate(-20)")
                          + tag("path", d="M22,-6 L22,-90 L52,-70", fill="none", stroke="#ffffff", stroke_width=8,
                                stroke_linecap="round", stroke_linejoin="round"),
                          transform=f"translate({x},{y}) rotate({r})")
                    for x, y, c, r in ((250, 300, "#19d3ff", -10), (1650, 260, "#2fe05a", 12),
                                       (380, 800, "#ffd21f", 8), (1560, 820, "#b04dff", -14)))
    body = (tag("rect", width=1920, height=1080, fill="url(#lbg)") + rays(960, 430, 1400)
            + tag("ellipse", cx=960, cy=430, rx=700, ry=300, fill="url(#lglow)") + notes
            + logo(960, 500, 220)
            + words("sing it or lose it", 960, 640, 56, "#ffffff", outline=INK, outline_width=12))
    return document(1920, 1080, body, defs=defs)


def _panel(title, colour, ident):
    w, h = 900, 640
    defs, body = panel_body(w, h, colour, ident, title=title, inset=(60, 170, w - 120, h - 260))
    return document(w, h, body, defs=defs)


def _timing_card(colour, ident):
    """The card beside a result panel, in the panel's colours without its ribbon; the darker inset
    (30..430 × 196..446) holds the histogram with its early and late marks."""
    w, h = 460, 568
    defs, body = panel_body(w, h, colour, ident, ribbon=False, inset=(30, 196, w - 60, 250))
    return document(w, h, body, defs=defs)


def _plate(w, h, colour, ident):
    """A glossy button without words: the game writes its caption."""
    defs, body = button_face(w, h, colour, ident)
    return document(w, h, body, defs=defs)


def pictures():
    return [
        ("ui/healthbar_frame", _frame(BAR_W, BAR_H)),
        ("ui/healthbar_fill_player", _bar_fill("#31e07a", "hp")),
        ("ui/healthbar_fill_opponent", _bar_fill("#ff3b4e", "ho")),
        ("ui/button_pause", round_button("pause", "#b04dff")),
        ("ui/loading_bg", _loading_bg()),
        ("ui/progress_frame", _frame(PROGRESS_W, BAR_H)),
        ("ui/progress_fill", _bar_fill("#ff3fb4", "pf", w=PROGRESS_W)),
        ("ui/popup_win", _panel("YOU WIN!", "#2fb85a", "pw")),
        ("ui/popup_fail", _panel("YOU LOST", "#c8324a", "pl")),
        ("ui/popup_pause", _panel("PAUSED", "#5a4ad8", "pp")),
        ("ui/timing_win", _timing_card("#2fb85a", "tw")),
        ("ui/timing_fail", _timing_card("#c8324a", "tf")),
        # the timing card's offer to move the audio offset, below its histogram
        ("ui/timing_adjust", _plate(380, 64, "#ffb21f", "ta")),
        ("ui/button_home", button("HOME", "#19a8ff", "home")),
        ("ui/button_next", button("NEXT", "#2fb85a", "next")),
        ("ui/button_replay", button("REPLAY", "#ff8a1e", "replay")),
        ("ui/button_restart", button("RESTART", "#ff8a1e", "replay")),
        ("ui/button_continue", button("CONTINUE", "#2fb85a", "play")),
        # the home menu's gear and teal, at the popup buttons' size
        ("ui/button_options", button("OPTIONS", "#19c2b0", "gear")),
        ("ui/button_skip", button("SKIP", "#b04dff", "skip", badge_text="AD")),
        ("ui/button_x5", button("x5", "#ffb21f", "play", badge_text="AD")),
    ]
