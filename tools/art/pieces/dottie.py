"""Nana Dot, the diner's jukebox queen: silver curls in rollers, cat-eye glasses, a cardigan and pearls."""
from artlib import figure
from artlib.figure import Figure, blob, microphone
from artlib.svg import INK, tag


class Dottie(Figure):
    skin = "#f3c9b0"
    sleeve = "#e0507a"
    trousers = "#5a4a8a"
    shoe = "#f4f1ea"
    hair = "#d8dce8"
    shoulder_half = 42
    portrait_zoom = 0.74

    def hips(self, pose):
        # a full swing skirt with a poodle on it
        skirt = blob("path", "#5ab8d8", d="M-42,-30 L42,-30 Q70,10 78,40 Q0,56 -78,40 Q-70,10 -42,-30 Z")
        poodle = (blob("circle", "#f4f1ea", cx=-18, cy=14, r=9, stroke_width=3)
                  + blob("circle", "#f4f1ea", cx=-4, cy=8, r=6, stroke_width=3)
                  + tag("path", d="M-26,22 l-4,10 M-12,22 l2,10", stroke=INK, stroke_width=3))
        return skirt + poodle

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        cardigan = blob("path", self.sleeve, d=f"M{-s},{-h + 4} Q0,{-h - 10} {s},{-h + 4} L{s - 4},-24 L{-s + 4},-24 Z")
        blouse = blob("path", "#f4f1ea", d=f"M-14,{-h + 2} L14,{-h + 2} L10,-26 L-10,-26 Z", stroke_width=4)
        buttons = "".join(tag("circle", cx=0, cy=y, r=4, fill="#ffd21f", stroke=INK, stroke_width=2)
                          for y in (-h + 34, -h + 58, -h + 82))
        pearls = "".join(tag("circle", cx=x, cy=-h + 8 + abs(x) * -0.15 + 10, r=5, fill="#fffbe6", stroke=INK,
                             stroke_width=2) for x in range(-18, 20, 9))
        return cardigan + blouse + buttons + pearls

    def head(self, pose):
        c, r = (10, -62), 56
        curls = "".join(blob("circle", self.hair, cx=cx, cy=cy, r=rr, stroke_width=5)
                        for cx, cy, rr in ((-40, -96, 30), (-14, -122, 30), (20, -128, 30), (54, -112, 28),
                                           (-50, -62, 24)))
        rollers = "".join(blob("rect", "#ff8ab4", x=x, y=y, width=30, height=16, rx=7, stroke_width=4)
                          for x, y in ((-30, -150), (6, -158), (40, -140)))
        face = blob("circle", self.skin, cx=c[0], cy=c[1], r=r)
        cheeks = "".join(tag("circle", cx=x, cy=-40, r=9, fill="#ff8ab4", opacity=0.55) for x in (6, 54))
        features = self.face(pose, c, r, eye_gap=0.46)
        # cat-eye glasses, swept up at the outer corners
        glasses = "".join(tag("path", d=f"M{x - 15},{-72} Q{x},{-60} {x + 15},{-72} L{x + 20},{-84} Q{x},{-80} "
                                        f"{x - 15},{-76} Z", fill="none", stroke="#b0143a", stroke_width=5)
                          for x in (c[0] + r * 0.14, c[0] + r * 0.6))
        return curls + face + cheeks + features + glasses + rollers

    def held(self, pose, hand, angle):
        return microphone(hand, angle, colour="#c9cbd6", head="#f4f4f4")


def pictures():
    return figure.pictures(Dottie(), "dottie", "Dottie")
