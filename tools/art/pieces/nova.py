"""Nova, week six's headliner: two star-shaped buns, a sequin jacket, a star on one cheek and platform boots."""
import math

from artlib import figure
from artlib.figure import Figure, blob, microphone
from artlib.svg import INK, tag


def _star(cx, cy, outer, inner, fill, stroke_width=5):
    points = " ".join(f"{cx + (outer if k % 2 == 0 else inner) * math.sin(k * math.pi / 5):.1f},"
                      f"{cy - (outer if k % 2 == 0 else inner) * math.cos(k * math.pi / 5):.1f}" for k in range(10))
    return blob("polygon", fill, points=points, stroke_width=stroke_width)


class Nova(Figure):
    skin = "#f0c8a8"
    sleeve = "#b04dff"
    trousers = "#1e1e3a"
    leg_stripes = "#ff3fb4"
    shoe = "#ffd21f"
    hair = "#ff5ad0"
    shoulder_half = 42
    portrait_zoom = 0.7

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        jacket = blob("path", self.sleeve, d=f"M{-s},{-h + 4} Q0,{-h - 12} {s},{-h + 4} L{s + 2},-20 L{-s - 2},-20 Z")
        top = blob("path", "#1e1e3a", d=f"M-16,{-h + 2} L16,{-h + 2} L12,-22 L-12,-22 Z", stroke_width=4)
        sequins = "".join(tag("circle", cx=x, cy=y, r=3.5, fill="#fff3a0")
                          for x in range(-s + 8, s - 4, 14) for y in range(-h + 20, -24, 18) if abs(x) > 20)
        belt = blob("rect", "#ffd21f", x=-s, y=-30, width=2 * s, height=12, rx=4, stroke_width=4)
        return jacket + top + sequins + belt + _star(0, -h + 44, 14, 6, "#ffd21f", 3)

    def head(self, pose):
        c, r = (10, -62), 54
        buns = _star(-34, -132, 40, 20, self.hair) + _star(58, -132, 40, 20, self.hair)
        face = blob("circle", self.skin, cx=c[0], cy=c[1], r=r)
        fringe = blob("path", self.hair, d="M-42,-80 Q-10,-132 34,-118 Q66,-110 66,-78 Q30,-98 -10,-88 Q-30,-80 -42,-60 Z",
                      stroke_width=5)
        features = self.face(pose, c, r, eye_gap=0.46)
        cheek_star = _star(60, -38, 10, 4, "#ffd21f", 2)
        return buns + face + features + fringe + cheek_star

    def held(self, pose, hand, angle):
        return microphone(hand, angle, colour="#ffd21f", head="#f4f4f4")


def pictures():
    return figure.pictures(Nova(), "nova", "Nova")
