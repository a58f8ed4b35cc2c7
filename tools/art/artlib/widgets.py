"""Interface pieces shared by the gameplay popups and the menus: the logo, buttons, panels, glyphs."""
import math
import re

from artlib.svg import INK, document, group, tag, linear, radial, words, shade, tint, points

# glyphs drawn in a 100 × 100 box
GLYPHS = {
    "home": "M50,14 L90,50 L78,50 L78,86 L58,86 L58,62 L42,62 L42,86 L22,86 L22,50 L10,50 Z",
    "next": "M22,16 L66,50 L22,84 Z M66,16 L84,16 L84,84 L66,84 Z",
    "play": "M28,14 L84,50 L28,86 Z",
    "skip": "M12,18 L50,50 L12,82 Z M50,18 L88,50 L50,82 Z",
    "pause": "M24,16 L44,16 L44,84 L24,84 Z M56,16 L76,16 L76,84 L56,84 Z",
    "back": "M12,50 L50,14 L50,34 L88,34 L88,66 L50,66 L50,86 Z",
    "note": "M40,14 L86,6 L86,66 A14,12 0 1,1 74,54 L74,26 L52,30 L52,76 A14,12 0 1,1 40,64 Z",
    "book": "M8,20 Q30,10 48,22 L48,88 Q30,76 8,86 Z M52,22 Q70,10 92,20 L92,86 Q70,76 52,88 Z",
    "grid": "M10,10 L46,10 L46,46 L10,46 Z M54,10 L90,10 L90,46 L54,46 Z M10,54 L46,54 L46,90 L10,90 Z "
            "M54,54 L90,54 L90,90 L54,90 Z",
    "bag": "M14,34 L86,34 L80,92 L20,92 Z M34,34 Q34,6 50,6 Q66,6 66,34 L58,34 Q58,14 50,14 Q42,14 42,34 Z",
    "mic": "M36,8 Q50,0 64,8 L64,48 Q50,58 36,48 Z M22,40 Q22,70 50,70 Q78,70 78,40 L70,40 Q70,62 50,62 "
           "Q30,62 30,40 Z M46,70 L54,70 L54,84 L70,84 L70,92 L30,92 L30,84 L46,84 Z",
    "speaker": "M10,36 L30,36 L56,12 L56,88 L30,64 L10,64 Z",
    "lock": "M18,44 L82,44 L82,92 L18,92 Z M30,44 L30,30 Q30,8 50,8 Q70,8 70,30 L70,44 L60,44 L60,30 "
            "Q60,18 50,18 Q40,18 40,30 L40,44 Z",
    "tv": "M8,22 L92,22 L92,80 L8,80 Z M30,4 L50,20 L70,4",
    "gear": "M54,6 L63,8 L65,22 L70,25 L84,22 L89,29 L81,41 L82,47 L94,54 L92,63 L78,65 L75,70 L78,84 L71,89 "
            "L59,81 L53,82 L46,94 L37,92 L35,78 L30,75 L16,78 L11,71 L19,59 L18,53 L6,46 L8,37 L22,35 L25,30 "
            "L22,16 L29,11 L41,19 L47,18 Z M50,36 A14,14 0 1,0 50,64 A14,14 0 1,0 50,36 Z",
}


def logo(x, y, size):
    """SINGOFF in bouncing lane-coloured capitals, centred on (x, y)."""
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


def rays(cx, cy, reach, count=24, spread=0.12, opacity=0.05):
    """Thin pale wedges (spread radians wide) fanning out of (cx, cy), behind every title."""
    step = 2 * math.pi / count
    return "".join(tag("polygon", points=points([(cx, cy), (cx + math.cos(a) * reach, cy + math.sin(a) * reach),
                                                 (cx + math.cos(a + spread) * reach, cy + math.sin(a + spread) * reach)]),
                       fill="#ffffff", opacity=opacity) for a in (i * step for i in range(count)))


def glyph(name, fill="#ffffff", outline=5):
    """A glyph of the 100 × 100 set, white with an ink rim."""
    if name == "replay":
        return (tag("path", d="M78,52 A30,30 0 1,1 64,24", fill="none", stroke=fill, stroke_width=14,
                    stroke_linecap="round")
                + tag("polygon", points="52,6 84,22 56,42", fill=fill))
    return tag("path", d=GLYPHS[name], fill=fill, stroke=INK, stroke_width=outline, stroke_linejoin="round",
               fill_rule="evenodd")


def badge(text, right):
    """The yellow tag in a button's top corner (AD)."""
    return (tag("rect", x=right - 70, y=0, width=70, height=40, rx=12, fill="#ffd21f", stroke=INK, stroke_width=5)
            + words(text, right - 35, 30, 26, INK, outline="#ffd21f", outline_width=1))


def button_face(w, h, colour, ident):
    """The glossy rounded slab every wide button is built on, without its content."""
    r = min(34, h * 0.3)
    defs = linear(ident, [(0, tint(colour, 0.35)), (0.5, colour), (1, shade(colour, 0.3))])
    body = (tag("rect", x=6, y=12, width=w - 12, height=h - 16, rx=r, fill=INK)
            + tag("rect", x=10, y=6, width=w - 20, height=h - 22, rx=r - 4, fill=f"url(#{ident})", stroke="#ffffff",
                  stroke_width=4)
            + tag("rect", x=30, y=14, width=w - 60, height=min(16, h * 0.14), rx=8, fill="#ffffff", opacity=0.3))
    return defs, body


def button(label, colour, glyph_name, badge_text=None, w=300, h=120, label_size=None):
    """A wide button with its icon at the left and its label baked in."""
    defs, body = button_face(w, h, colour, "b")
    # icon and label scale with the height of the 300 × 120 popup buttons
    k = h / 120
    body += group(glyph(glyph_name), transform=f"translate({24 * k:.1f},{24 * k:.1f}) scale({0.62 * k:.3f})")
    if label:
        size = label_size or (42 if len(label) < 7 else 31) * k
        body += words(label, (w + 70 * k) / 2, h / 2 + 12 * k, size, "#ffffff", outline=INK, outline_width=9 * k)
    if badge_text:
        body += badge(badge_text, w - 4)
    return document(w, h, body, defs=defs)


def round_button(glyph_name, colour, size=120, strike=False):
    """A round button with a glyph in the middle; strike draws the red 'off' bar across it."""
    defs = radial("rb", [(0, tint(colour, 0.4)), (1, shade(colour, 0.25))], cy=0.35)
    body = (tag("circle", cx=size / 2, cy=size / 2 + 4, r=size / 2 - 6, fill=INK)
            + tag("circle", cx=size / 2, cy=size / 2, r=size / 2 - 10, fill="url(#rb)", stroke="#ffffff", stroke_width=5)
            + group(glyph(glyph_name, outline=6),
                    transform=f"translate({size * 0.25},{size * 0.25}) scale({size * 0.005})"))
    if strike:
        body += (tag("path", d=f"M{size * 0.26},{size * 0.26} L{size * 0.74},{size * 0.74}", stroke=INK,
                     stroke_width=size * 0.14, stroke_linecap="round")
                 + tag("path", d=f"M{size * 0.26},{size * 0.26} L{size * 0.74},{size * 0.74}", stroke="#ff3b4e",
                       stroke_width=size * 0.07, stroke_linecap="round"))
    return document(size, size, body, defs=defs)


def panel_body(w, h, colour, ident, title=None, ribbon=True, inset=None):
    """A result-popup style panel: ink rim, gradient body, optional ribbon (with or without a title)
    over the top edge and a darker inset (x, y, w, h) for text the game writes."""
    defs = linear(ident, [(0, tint(colour, 0.25)), (1, shade(colour, 0.45))])
    top = 60 if ribbon else 12
    body = (tag("rect", x=12, y=top, width=w - 24, height=h - top - 12, rx=46, fill=INK)
            + tag("rect", x=24, y=top + 12, width=w - 48, height=h - top - 36, rx=36, fill=f"url(#{ident})",
                  stroke="#ffffff", stroke_width=6))
    if inset:
        x, y, iw, ih = inset
        body += tag("rect", x=x, y=y, width=iw, height=ih, rx=24, fill="#000000", opacity=0.25)
    if ribbon:
        body += tag("path", d=f"M120,20 L{w - 120},20 L{w - 80},70 L{w - 120},120 L120,120 L80,70 Z",
                    fill="#ffd21f", stroke=INK, stroke_width=10, stroke_linejoin="round")
        if title:
            body += words(title, w / 2, 92, 66, "#ffffff", outline=INK, outline_width=14)
    return defs, body


def nested(svg, x, y, w, h, fit="xMidYMid slice"):
    """A whole SVG document placed as a picture inside another (its own viewBox kept)."""
    head_end = svg.index(">")
    head = re.sub(r'\s(width|height)="[^"]*"', "", svg[:head_end])
    return f'{head} x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="{fit}"{svg[head_end:]}'
