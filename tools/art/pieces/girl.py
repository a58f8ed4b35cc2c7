"""Mirt, the partner on the speaker: mint bob, star clip, purple pinafore, big boots."""
import math

from artlib import figure
from artlib.figure import Figure, blob, microphone
from artlib.svg import tag, shade, points


class Mirt(Figure):
    skin = "#ffd9bd"
    sleeve = "#ffd21f"
    trousers = "#3b2a5c"
    shoe = "#8a3cff"
    dress = "#a24bd8"
    hair = "#4fe3b4"
    leg = (86, 88)
    shoulder_half = 40
    portrait_zoom = 0.86

    def hips(self, pose):
        # the pinafore flares into a skirt that hides the tops of the legs
        return blob("path", self.dress, d="M-40,-40 L40,-40 Q62,0 70,34 Q0,48 -70,34 Q-62,0 -40,-40 Z")

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        shirt = blob("path", self.sleeve, d=f"M{-s},{-h + 4} Q0,{-h - 10} {s},{-h + 4} L{s - 4},-30 L{-s + 4},-30 Z")
        bib = blob("path", self.dress, d=f"M{-s + 8},{-h + 34} L{s - 8},{-h + 34} L{s - 2},-20 L{-s + 2},-20 Z")
        straps = tag("path", d=f"M{-s + 12},{-h + 36} L{-s + 16},{-h + 4} M{s - 12},{-h + 36} L{s - 16},{-h + 4}",
                     stroke=self.dress, stroke_width=9) + \
            "".join(blob("circle", "#ffd21f", cx=x, cy=-h + 40, r=5, stroke_width=3) for x in (-s + 12, s - 12))
        pocket = blob("path", shade(self.dress, 0.15), d="M-14,-64 L18,-64 L16,-42 L-12,-42 Z", stroke_width=4)
        return shirt + bib + straps + pocket

    def head(self, pose):
        c, r = (10, -66), 62
        back_hair = blob("path", self.hair, d="M-58,-80 Q-60,-150 14,-140 Q80,-136 78,-70 L80,-22 Q40,-14 30,-30 "
                                              "L-20,-30 Q-50,-14 -66,-24 Z")
        face = blob("circle", self.skin, cx=c[0], cy=c[1], r=r)
        cheeks = "".join(tag("ellipse", cx=x, cy=-40, rx=9, ry=6, fill="#ff8fb0", opacity=0.7) for x in (28, 62))
        bangs = blob("path", self.hair, d="M-50,-86 Q-40,-136 14,-134 Q72,-132 76,-82 Q60,-96 52,-90 Q40,-104 28,-92 "
                                          "Q14,-106 2,-92 Q-14,-104 -26,-88 Q-38,-100 -50,-86 Z")
        star = []
        for i in range(10):
            a = math.pi * i / 5 - math.pi / 2
            rr = 16 if i % 2 == 0 else 7
            star.append((-30 + math.cos(a) * rr, -112 + math.sin(a) * rr))
        clip = blob("polygon", "#ffd21f", points=points(star), stroke_width=4)
        return back_hair + face + cheeks + self.face(pose, c, r) + bangs + clip

    def held(self, pose, hand, angle):
        return microphone(hand, angle, colour="#ff5fa8", head="#ffe6f2")


def pictures():
    return figure.pictures(Mirt(), "girl", "Girl")
