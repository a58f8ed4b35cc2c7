"""Maestro, the opera house's vain conductor: a storm of white hair, curled moustache, tailcoat, baton."""
from artlib import figure
from artlib.figure import Figure, blob
from artlib.svg import INK, tag, group, shade, points


class Maestro(Figure):
    skin = "#f0b9a0"
    sleeve = "#1d1d2b"
    hand = "#f4f4f4"
    trousers = "#4a4a5e"
    shoe = "#101018"
    leg = (96, 98)
    shoulder_height = 128
    neck = 136
    portrait_zoom = 0.6
    sings_into_prop = False

    def hips(self, pose):
        s = self.shoulder_half - 4
        tails = blob("path", self.sleeve, d=f"M{-s},-20 L-10,-20 L-24,70 L{-s - 14},62 Z")
        return tails + blob("path", self.trousers, d=f"M{-s},-16 L{s},-16 L{s + 4},18 L{-s - 4},18 Z")

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        coat = blob("path", self.sleeve, d=f"M{-s - 6},{-h + 4} Q0,{-h - 14} {s + 6},{-h + 4} L{s},-4 L{-s},-4 Z")
        shirt = blob("path", "#f7f5ef", d=f"M-20,{-h + 2} L24,{-h + 2} L12,-30 L-8,-30 Z", stroke_width=5)
        studs = "".join(tag("circle", cx=2 + i, cy=y, r=3, fill=INK) for i, y in ((0, -h + 30), (1, -h + 50), (2, -h + 70)))
        sash = blob("path", "#d61f3c", d="M-42,-32 L44,-32 L42,-8 L-40,-8 Z", stroke_width=5)
        lapels = (blob("path", shade(self.sleeve, 0.3), d=f"M-22,{-h + 2} L-30,-40 L-14,-60 Z", stroke_width=4)
                  + blob("path", shade(self.sleeve, 0.3), d=f"M26,{-h + 2} L32,-40 L16,-60 Z", stroke_width=4))
        medal = blob("circle", "#ffd21f", cx=-28, cy=-h + 36, r=9, stroke_width=4)
        tie = (blob("path", INK, d=f"M2,{-h + 4} L-14,{-h - 6} L-14,{-h + 14} Z", stroke_width=3)
               + blob("path", INK, d=f"M2,{-h + 4} L18,{-h - 6} L18,{-h + 14} Z", stroke_width=3))
        return coat + shirt + studs + sash + lapels + medal + tie

    def head(self, pose):
        c, r = (12, -66), 54
        mane = blob("polygon", "#f2f2f8", points=points(
            [(-30, -20), (-82, -40), (-66, -60), (-106, -84), (-74, -96), (-100, -126), (-56, -126), (-60, -162),
             (-16, -140), (10, -174), (30, -136), (66, -150), (66, -112), (40, -110)]))
        face = blob("path", self.skin, d="M-38,-70 Q-40,-124 14,-122 Q66,-120 66,-70 Q66,-20 24,-10 Q-30,-8 -38,-70 Z")
        nose = blob("path", shade(self.skin, 0.05), d="M58,-78 Q92,-70 70,-50 Q62,-48 56,-54 Z", stroke_width=5)
        stache = blob("path", "#f2f2f8", d="M30,-44 Q50,-54 62,-46 Q74,-54 94,-46 Q108,-38 104,-56 Q112,-36 92,-34 "
                                           "Q74,-32 62,-40 Q48,-30 32,-34 Q18,-36 16,-52 Q18,-38 30,-44 Z",
                      stroke_width=4)
        features = self.face(pose, c, r, eye_gap=0.5, mouth_y=0.78)
        # a monocle on a gold chain for the eye nearest the audience
        monocle = (tag("circle", cx=c[0] + r * 0.64, cy=c[1] - r * 0.12, r=15, fill="#ffffff", fill_opacity=0.25,
                       stroke="#ffd21f", stroke_width=4)
                   + tag("path", d=f"M{c[0] + r * 0.64 - 4},{c[1] + 4} Q30,-10 6,-4", fill="none", stroke="#ffd21f",
                         stroke_width=2.5))
        return mane + face + features + nose + stache + monocle

    def held(self, pose, hand, angle):
        x, y = hand
        return group(tag("path", d="M0,0 L74,0", stroke=INK, stroke_width=10, stroke_linecap="round"),
                     tag("path", d="M0,0 L72,0", stroke="#f7f5ef", stroke_width=5, stroke_linecap="round"),
                     blob("ellipse", "#8a5a2b", cx=4, cy=0, rx=10, ry=7, stroke_width=4),
                     transform=f"translate({x:.1f},{y:.1f}) rotate({angle:.1f})")


def pictures():
    return figure.pictures(Maestro(), "maestro", "Maestro")
