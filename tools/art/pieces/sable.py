"""Sable, week five's drifter of Route 9: a wide desert hat, round shades, a striped poncho and a bandana."""
from artlib import figure
from artlib.figure import Figure, blob, microphone
from artlib.svg import INK, tag, shade


class Sable(Figure):
    skin = "#c98a5e"
    sleeve = "#e0a040"
    trousers = "#4a5a8a"
    shoe = "#7a4a2a"
    hair = "#2a1a14"
    shoulder_half = 46
    portrait_zoom = 0.68

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        # the poncho hangs from the shoulders past the hips
        poncho = blob("path", "#d8542e", d=f"M{-s - 6},{-h + 6} Q0,{-h - 16} {s + 6},{-h + 6} L{s + 18},-2 "
                                          f"L0,14 L{-s - 18},-2 Z")
        stripes = "".join(tag("path", d=f"M{-s - 12 + k * 2},{y} L{s + 12 - k * 2},{y}", stroke=colour, stroke_width=8)
                          for k, (y, colour) in enumerate(((-h + 40, "#ffd21f"), (-h + 58, "#2fb8a8"),
                                                          (-h + 90, "#ffd21f"))))
        fringe = "".join(tag("path", d=f"M{x},{8 - abs(x) * 0.2:.0f} l0,14", stroke=INK, stroke_width=4)
                         for x in range(-s - 8, s + 12, 12))
        bandana = blob("path", "#2fb8a8", d=f"M-30,{-h + 2} Q0,{-h + 24} 34,{-h + 2} L4,{-h + 34} Z", stroke_width=5)
        return poncho + stripes + fringe + bandana

    def head(self, pose):
        c, r = (10, -60), 54
        face = blob("circle", self.skin, cx=c[0], cy=c[1], r=r)
        hair = blob("path", self.hair, d="M-44,-70 Q-50,-20 -30,0 L-40,-60 Z", stroke_width=5)
        features = self.face(pose, c, r, eye_gap=0.46)
        shades = (tag("path", d="M-6,-74 L66,-74", stroke=INK, stroke_width=5)
                  + blob("circle", "#3a2a4a", cx=4, cy=-70, r=14, stroke_width=4)
                  + blob("circle", "#3a2a4a", cx=52, cy=-70, r=14, stroke_width=4)
                  + tag("circle", cx=0, cy=-74, r=4, fill="#ffffff", opacity=0.7)
                  + tag("circle", cx=48, cy=-74, r=4, fill="#ffffff", opacity=0.7))
        brim = blob("ellipse", "#b07a3a", cx=12, cy=-104, rx=108, ry=20)
        crown = blob("path", "#b07a3a", d="M-38,-104 Q-36,-172 14,-176 Q62,-172 64,-104 Z")
        band = tag("path", d="M-37,-118 Q14,-128 63,-118", fill="none", stroke=shade("#d8542e", 0.1), stroke_width=10)
        return hair + face + features + shades + crown + band + brim

    def held(self, pose, hand, angle):
        return microphone(hand, angle, colour="#7a4a2a", head="#e8d8b8")


def pictures():
    return figure.pictures(Sable(), "sable", "Sable")
