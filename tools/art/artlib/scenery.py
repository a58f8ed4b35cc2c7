"""Drawing helpers shared by the stage backdrops (1920 × 1080, 100 px per world unit)."""
import random

from artlib.svg import INK, tag, linear, radial, shade, tint

WIDTH, HEIGHT = 1920, 1080
# Canvas row of the back edge of the floor (world y = -3.0); characters' feet meet the
# floor near the front, at world y ≈ -4.7 (canvas row 1010).
FLOOR = 840


def world_y(row):
    return round((HEIGHT / 2 - row) / 100, 2)


def sky(ident, stops):
    return linear(ident, stops), tag("rect", width=WIDTH, height=HEIGHT, fill=f"url(#{ident})")


def skyline(seed, base, count, heights, body, lit, window=0.35, width=(90, 200), x0=-40):
    """A row of blocky buildings with randomly lit windows, bottoms on row base."""
    rnd = random.Random(seed)
    out, x = [], x0
    for _ in range(count):
        w = rnd.randint(*width)
        h = rnd.randint(*heights)
        out.append(tag("rect", x=x, y=base - h, width=w, height=h + 4, fill=body, stroke=INK, stroke_width=4))
        for wy in range(base - h + 18, base - 20, 34):
            for wx in range(x + 14, x + w - 22, 28):
                if rnd.random() < window:
                    out.append(tag("rect", x=wx, y=wy, width=14, height=18, fill=lit))
        x += w + rnd.randint(-10, 16)
        if x > WIDTH + 40:
            break
    return "".join(out)


def stars(seed, count, top, bottom, colour="#ffffff"):
    rnd = random.Random(seed)
    return "".join(tag("circle", cx=rnd.randint(0, WIDTH), cy=rnd.randint(top, bottom),
                       r=rnd.choice((1.5, 2, 2.5, 3.5)), fill=colour, opacity=rnd.choice((0.5, 0.8, 1)))
                   for _ in range(count))


def planks(top, colour, count=9, ident="pl"):
    """A wooden floor from row top to the bottom edge, its boards converging toward the middle."""
    defs = linear(ident, [(0, shade(colour, 0.25)), (1, tint(colour, 0.1))])
    out = [tag("rect", x=0, y=top, width=WIDTH, height=HEIGHT - top, fill=f"url(#{ident})")]
    for i in range(1, count * 2):
        x_far = WIDTH / 2 + (i - count) * 150
        x_near = WIDTH / 2 + (i - count) * 330
        out.append(tag("path", d=f"M{x_far:.0f},{top} L{x_near:.0f},{HEIGHT}", stroke=shade(colour, 0.4),
                       stroke_width=4))
    for row in (top + 52, top + 128):
        out.append(tag("path", d=f"M0,{row} L{WIDTH},{row}", stroke=shade(colour, 0.35), stroke_width=3,
                       opacity=0.6))
    out.append(tag("path", d=f"M0,{top} L{WIDTH},{top}", stroke=INK, stroke_width=8))
    return defs, "".join(out)


def backdrop(body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">'
    return head + (f"<defs>{defs}</defs>" if defs else "") + body + "</svg>"


def layer(picture, order, position=(0, 0), scale=1.0):
    """One entry of a background template."""
    return {"picture": "art/" + picture, "position": list(position), "scale": scale, "order": order}


def vignette(ident, strength=0.55):
    """Darkens the corners so the singers and arrows stand out."""
    return (radial(ident, [(0.55, "#000000", 0), (1, "#000000", strength)], r=0.75),
            tag("rect", width=WIDTH, height=HEIGHT, fill=f"url(#{ident})"))
