"""Rocco, week one's greaser: towering pompadour, shades, leather jacket with a popped collar."""
from artlib import figure
from artlib.figure import Figure, blob, microphone
from artlib.svg import INK, tag, shade, tint


class Rocco(Figure):
    skin = "#e0a77a"
    sleeve = "#23232e"
    trousers = "#2f5fa8"
    shoe = "#1a1a22"
    hair = "#15131f"
    shoulder_half = 50
    arm_width = 28
    portrait_zoom = 0.68

    def hips(self, pose):
        s = self.shoulder_half - 8
        return (blob("path", self.trousers, d=f"M{-s},-16 L{s},-16 L{s + 4},18 L{-s - 4},18 Z")
                + blob("rect", "#b98a2e", x=-10, y=-14, width=20, height=14, rx=3, stroke_width=4))

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        tee = blob("path", "#f4f1ea", d=f"M-22,{-h + 4} L22,{-h + 4} L20,-8 L-20,-8 Z")
        left = blob("path", self.sleeve, d=f"M{-s},{-h + 6} Q-20,{-h - 8} -12,{-h + 4} L-14,-4 L{-s + 4},-4 Z")
        right = blob("path", self.sleeve, d=f"M{s},{-h + 6} Q20,{-h - 8} 12,{-h + 4} L14,-4 L{s - 4},-4 Z")
        shine = tag("path", d=f"M{s - 12},{-h + 20} Q{s - 6},{-h + 60} {s - 12},-20", fill="none",
                    stroke=tint(self.sleeve, 0.35), stroke_width=5, stroke_linecap="round")
        zip_ = tag("path", d=f"M-14,{-h + 10} L-14,-6", stroke="#b9bcc8", stroke_width=4)
        collar = (blob("path", self.sleeve, d=f"M-26,{-h + 2} L-44,{-h - 26} L-8,{-h - 4} Z")
                  + blob("path", self.sleeve, d=f"M26,{-h + 2} L46,{-h - 26} L8,{-h - 4} Z"))
        return tee + left + right + shine + zip_ + collar

    def head(self, pose):
        c, r = (12, -62), 58
        face = blob("path", self.skin, d="M-44,-86 Q-46,-130 12,-126 Q70,-124 72,-70 Q74,-18 30,-6 "
                                         "Q-10,0 -36,-24 Q-50,-44 -44,-86 Z")
        burns = blob("path", self.hair, d="M-40,-96 L-30,-96 L-32,-52 L-38,-58 Z", stroke_width=4)
        ear = blob("ellipse", self.skin, cx=-32, cy=-64, rx=11, ry=16)
        chin = tag("path", d="M40,-14 Q48,-12 54,-18", fill="none", stroke=shade(self.skin, 0.3), stroke_width=4,
                   stroke_linecap="round")
        features = self.face(pose, c, r, eye_gap=0.44)
        if pose.eyes in ("open", "happy"):
            # he never takes the shades off while the song goes his way
            shades = (blob("path", INK, d="M10,-80 L44,-80 Q44,-58 30,-58 Q14,-58 10,-80 Z")
                      + blob("path", INK, d="M50,-80 L80,-80 Q80,-60 68,-60 Q52,-60 50,-80 Z")
                      + tag("path", d="M-30,-78 L80,-80", stroke=INK, stroke_width=5)
                      + tag("path", d="M18,-76 L26,-66 M56,-76 L62,-68", stroke="#7f9cff", stroke_width=4,
                            stroke_linecap="round"))
            features += shades
        pomp = blob("path", self.hair, d="M-50,-84 Q-70,-150 0,-170 Q80,-190 110,-150 Q92,-150 86,-140 "
                                         "Q100,-128 78,-112 Q60,-124 30,-116 Q-10,-110 -30,-92 Z")
        gleam = tag("path", d="M-20,-140 Q20,-168 80,-160", fill="none", stroke="#6b6f8f", stroke_width=6,
                    stroke_linecap="round")
        return ear + face + burns + chin + features + pomp + gleam

    def held(self, pose, hand, angle):
        return microphone(hand, angle, colour="#b9bcc8", head="#e9ebf2")


def pictures():
    return figure.pictures(Rocco(), "rocco", "Rocco")
