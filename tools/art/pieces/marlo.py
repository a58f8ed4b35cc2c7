"""Marlo, week three's roller-disco king of the pier: a huge afro, a glitter jumpsuit, skates."""
from artlib import figure
from artlib.figure import Figure, blob, microphone
from artlib.svg import INK, tag, tint


class Marlo(Figure):
    skin = "#8a5a3c"
    sleeve = "#e9b23a"
    trousers = "#e9b23a"
    shoe = "#f4f1ea"
    hair = "#2a1a14"
    shoulder_half = 48
    portrait_zoom = 0.62

    def hips(self, pose):
        s = self.shoulder_half - 6
        belt = blob("path", "#ff3fb4", d=f"M{-s},-16 L{s},-16 L{s + 4},8 L{-s - 4},8 Z")
        buckle = blob("circle", "#f4f1ea", cx=0, cy=-4, r=9, stroke_width=4)
        return belt + buckle

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        suit = blob("path", self.sleeve, d=f"M{-s},{-h + 4} Q0,{-h - 10} {s},{-h + 4} L{s - 6},-12 L{-s + 6},-12 Z")
        # a deep collar open to a star medallion
        v = blob("path", self.skin, d=f"M-18,{-h + 2} L18,{-h + 2} L0,{-h + 52} Z", stroke_width=5)
        collar = (blob("path", "#fff2b0", d=f"M-20,{-h + 2} L-52,{-h - 14} L-30,{-h + 30} Z", stroke_width=5)
                  + blob("path", "#fff2b0", d=f"M20,{-h + 2} L52,{-h - 14} L30,{-h + 30} Z", stroke_width=5))
        medal = blob("circle", "#ffd21f", cx=0, cy=-h + 44, r=9, stroke_width=4)
        glitter = "".join(tag("circle", cx=x, cy=y, r=3.5, fill=tint(self.sleeve, 0.7))
                          for x, y in ((-30, -90), (-12, -60), (24, -84), (32, -40), (-26, -34), (8, -28)))
        return suit + v + collar + medal + glitter

    def head(self, pose):
        c, r = (10, -62), 56
        afro = "".join(blob("circle", self.hair, cx=cx, cy=cy, r=rr, stroke_width=6)
                       for cx, cy, rr in ((-40, -110, 62), (30, -140, 70), (80, -96, 54), (-10, -150, 58),
                                          (-60, -66, 44)))
        pick = (tag("path", d="M-72,-150 L-58,-120", stroke="#ff3fb4", stroke_width=8, stroke_linecap="round")
                + tag("path", d="M-84,-156 L-62,-164", stroke="#ff3fb4", stroke_width=10, stroke_linecap="round"))
        face = blob("circle", self.skin, cx=c[0], cy=c[1], r=r)
        tache = tag("path", d="M28,-36 Q42,-46 56,-36", fill="none", stroke=self.hair, stroke_width=9,
                    stroke_linecap="round")
        phones = (tag("path", d="M-38,-70 Q10,-136 62,-76", fill="none", stroke="#ff3fb4", stroke_width=9)
                  + blob("ellipse", "#3ff2ff", cx=-38, cy=-64, rx=14, ry=20))
        return afro + pick + face + self.face(pose, c, r, eye_gap=0.46) + tache + phones

    def foot(self, pose, at):
        x, y = at
        boot = blob("path", self.shoe, d=f"M{x - 18},{y + 12} L{x - 16},{y - 18} Q{x + 2},{y - 22} {x + 10},{y - 8} "
                                         f"Q{x + 36},{y - 4} {x + 40},{y + 12} Z")
        wheels = "".join(blob("circle", "#ff3fb4", cx=x + dx, cy=y + 22, r=10, stroke_width=4) for dx in (-8, 28))
        return boot + wheels

    def held(self, pose, hand, angle):
        return microphone(hand, angle, colour="#ffd21f", head="#f4f1ea")


def pictures():
    return figure.pictures(Marlo(), "marlo", "Marlo")
