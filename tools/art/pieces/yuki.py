"""Yuki, week four's snowboarder: a towering pom-pom beanie, goggles up, a puffer jacket and a board on her back."""
from artlib import figure
from artlib.figure import Figure, blob, microphone
from artlib.svg import INK, tag, shade


class Yuki(Figure):
    skin = "#f6d2b8"
    sleeve = "#19a8ff"
    trousers = "#ff8a1e"
    shoe = "#3a3a4a"
    hair = "#2a2a3a"
    shoulder_half = 50
    arm_width = 30
    portrait_zoom = 0.66

    def hips(self, pose):
        s = self.shoulder_half - 6
        return blob("path", self.trousers, d=f"M{-s},-16 L{s},-16 L{s + 6},20 L{-s - 6},20 Z")

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        board = blob("rect", "#2fe05a", x=-s - 14, y=-h - 40, width=30, height=h + 50, rx=15, stroke_width=6) \
            + tag("path", d=f"M{-s + 1},{-h - 20} L{-s + 1},-10", stroke="#ffd21f", stroke_width=6)
        puffer = blob("path", self.sleeve, d=f"M{-s},{-h + 4} Q0,{-h - 14} {s},{-h + 4} L{s + 4},-4 L{-s - 4},-4 Z")
        ribs = "".join(tag("path", d=f"M{-s + 2},{y} Q0,{y + 8} {s - 2},{y}", fill="none", stroke=shade(self.sleeve, 0.3),
                           stroke_width=5) for y in (-h + 34, -h + 68, -h + 100))
        zip_ = tag("path", d=f"M6,{-h} L6,-6", stroke="#f4f1ea", stroke_width=5)
        collar = blob("path", "#f4f1ea", d=f"M-26,{-h + 4} Q0,{-h + 20} 30,{-h + 4} L28,{-h - 10} Q0,{-h + 2} -24,{-h - 10} Z",
                      stroke_width=5)
        return board + puffer + ribs + zip_ + collar

    def head(self, pose):
        c, r = (10, -60), 56
        face = blob("circle", self.skin, cx=c[0], cy=c[1], r=r)
        bangs = blob("path", self.hair, d="M-40,-84 Q-20,-60 10,-82 Q40,-62 66,-84 L60,-104 L-36,-104 Z", stroke_width=5)
        beanie = blob("path", "#ff3b4e", d="M-50,-88 Q-54,-190 14,-196 Q80,-190 74,-88 Z")
        cuff = blob("rect", "#f4f1ea", x=-54, y=-106, width=132, height=26, rx=10)
        stripes = "".join(tag("path", d=f"M-40,{y} Q14,{y - 10} 66,{y}", fill="none", stroke="#f4f1ea", stroke_width=8)
                          for y in (-130, -160))
        pom = blob("circle", "#f4f1ea", cx=14, cy=-204, r=24)
        goggles = (blob("rect", "#ffd21f", x=-30, y=-128, width=104, height=30, rx=14, stroke_width=5)
                   + blob("rect", "#7f5cff", x=-20, y=-124, width=38, height=22, rx=9, stroke_width=3)
                   + blob("rect", "#7f5cff", x=28, y=-124, width=38, height=22, rx=9, stroke_width=3))
        cheeks = "".join(tag("circle", cx=x, cy=-36, r=9, fill="#ff8ab4", opacity=0.6) for x in (4, 56))
        return face + cheeks + self.face(pose, c, r, eye_gap=0.46) + bangs + beanie + stripes + cuff + goggles + pom

    def held(self, pose, hand, angle):
        return microphone(hand, angle, colour="#ff3b4e", head="#f4f4f4")


def pictures():
    return figure.pictures(Yuki(), "yuki", "Yuki")
