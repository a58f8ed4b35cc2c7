"""The player's own singer: a cheerful kid in a huge hoodie, headphones round the neck."""
from artlib import figure
from artlib.figure import Figure, blob
from artlib.svg import INK, tag, group, shade, tint


class Player(Figure):
    faces_left = True
    portrait_zoom = 0.8
    skin = "#c98a5e"
    sleeve = "#ff8a1e"
    trousers = "#1f6f8b"
    shoe = "#f4f4f4"
    hair = "#3b1d4f"

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        # the hoodie hangs past the hips and balloons out at the sides
        body = blob("path", self.sleeve, d=f"M{-s - 4},{-h + 6} Q0,{-h - 16} {s + 4},{-h + 6} "
                                            f"Q{s + 20},{-50} {s + 10},{8} Q0,{20} {-s - 10},{8} "
                                            f"Q{-s - 20},{-50} {-s - 4},{-h + 6} Z")
        pocket = blob("path", shade(self.sleeve, 0.15), d=f"M{-22},{-40} L{30},{-40} L{36},{-8} L{-28},{-8} Z",
                      stroke_width=5)
        stripe = tag("path", d=f"M{-s + 2},{-h + 40} Q0,{-h + 30} {s - 2},{-h + 40}", fill="none",
                     stroke="#19d3ff", stroke_width=10)
        strings = tag("path", d=f"M6,{-h + 6} L2,{-h + 44} M20,{-h + 6} L24,{-h + 40}", stroke="#fff",
                      stroke_width=4, stroke_linecap="round")
        hood = blob("path", shade(self.sleeve, 0.12), d=f"M{-s + 4},{-h + 4} Q{-s - 14},{-h - 26} {-8},{-h - 12} "
                                                         f"L{-4},{-h + 10} Z")
        return body + stripe + pocket + hood + strings

    def head(self, pose):
        c, r = (10, -66), 64
        # headphones rest on the neck, cups facing out
        phones = (tag("path", d="M-34,-6 Q8,22 50,-6", fill="none", stroke=INK, stroke_width=7) +
                  blob("ellipse", "#19d3ff", cx=-30, cy=-6, rx=12, ry=18) +
                  blob("ellipse", "#19d3ff", cx=46, cy=-4, rx=12, ry=18))
        face = blob("circle", self.skin, cx=c[0], cy=c[1], r=r)
        ear = blob("ellipse", self.skin, cx=-34, cy=-62, rx=13, ry=17)
        freckles = group(*[tag("circle", cx=x, cy=y, r=3.2, fill=shade(self.skin, 0.35))
                           for x, y in ((44, -54), (54, -50), (50, -58), (18, -52), (26, -48))])
        # a mop of curls with a yellow headband pushed up
        curls = "".join(blob("circle", self.hair, cx=x, cy=y, r=rr) for x, y, rr in
                        ((-34, -100, 24), (-14, -122, 24), (12, -128, 24), (38, -118, 22), (-44, -76, 20),
                         (56, -100, 18), (-26, -86, 20)))
        band = tag("path", d="M-44,-98 Q10,-142 66,-96", fill="none", stroke="#ffd21f", stroke_width=14,
                   stroke_linecap="round")
        fringe = blob("path", self.hair, d="M-40,-92 Q-10,-130 40,-118 Q66,-108 64,-86 Q40,-100 16,-92 "
                                           "Q-6,-84 -40,-92 Z")
        return (phones + ear + face + freckles + self.face(pose, c, r) + curls + fringe + band
                + blob("ellipse", tint(self.skin, 0.1), cx=-34, cy=-62, rx=6, ry=9, stroke_width=3))


def pictures():
    return figure.pictures(Player(), "player", "Player", misses=4)
