"""Small helpers for writing SVG text by hand: elements, documents, colours."""

INK = "#1b1030"  # the outline colour every cartoon piece shares


def _attr_name(name):
    return name.rstrip("_").replace("_", "-")


def tag(name, *children, **attrs):
    """An SVG element; keyword arguments become attributes (stroke_width → stroke-width)."""
    text = "".join(f' {_attr_name(k)}="{v}"' for k, v in attrs.items() if v is not None)
    body = "".join(children)
    return f"<{name}{text}>{body}</{name}>" if body else f"<{name}{text}/>"


def group(*children, **attrs):
    return tag("g", *children, **attrs)


def document(width, height, *children, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
    return head + (f"<defs>{defs}</defs>" if defs else "") + "".join(children) + "</svg>"


def inked(shape, fill, width=8, **attrs):
    """A shape filled and outlined in the house ink with round joins."""
    return tag(shape, fill=fill, stroke=INK, stroke_width=width, stroke_linejoin="round",
               stroke_linecap="round", **attrs)


def linear(ident, stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    parts = [tag("stop", offset=s[0], stop_color=s[1], stop_opacity=(s[2] if len(s) > 2 else None))
             for s in stops]
    return tag("linearGradient", *parts, id=ident, x1=x1, y1=y1, x2=x2, y2=y2)


def radial(ident, stops, cx=0.5, cy=0.5, r=0.5):
    parts = [tag("stop", offset=s[0], stop_color=s[1], stop_opacity=(s[2] if len(s) > 2 else None))
             for s in stops]
    return tag("radialGradient", *parts, id=ident, cx=cx, cy=cy, r=r)


def blur(ident, amount):
    return tag("filter", tag("feGaussianBlur", stdDeviation=amount),
               id=ident, x="-50%", y="-50%", width="200%", height="200%")


def words(text, x, y, size, fill, outline=INK, outline_width=None, family="DejaVu Sans",
          anchor="middle", **attrs):
    """Bold display text with a thick outline drawn under the fill."""
    return tag("text", text, x=x, y=y, font_family=family, font_weight="bold", font_size=size,
               text_anchor=anchor, fill=fill, stroke=outline,
               stroke_width=outline_width or round(size * 0.16, 1),
               stroke_linejoin="round", paint_order="stroke", **attrs)


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hexa(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in (r, g, b))


def mix(a, b, t):
    """Colour t of the way from a to b."""
    ra, rb = rgb(a), rgb(b)
    return hexa(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(colour, t):
    """Darker by t (0..1)."""
    return mix(colour, "#000000", t)


def tint(colour, t):
    """Lighter by t (0..1)."""
    return mix(colour, "#ffffff", t)


def muted(colour, t):
    """Desaturated toward its own grey by t."""
    r, g, b = rgb(colour)
    grey = 0.3 * r + 0.59 * g + 0.11 * b
    return hexa(*(c + (grey - c) * t for c in (r, g, b)))


def points(pts):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
