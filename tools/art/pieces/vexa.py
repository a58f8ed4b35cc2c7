"""Vexa, week two's punk witch: crooked patched hat, pink spikes, keytar slung across her jacket."""
from artlib import figure
from artlib.figure import Figure, blob
from artlib.svg import INK, tag, points


class Vexa(Figure):
    skin = "#e8dcf2"
    sleeve = "#1e1b2a"
    trousers = "#15131d"
    leg_stripes = "#37e07a"
    shoe = "#2a2233"
    hair = "#ff3fb4"
    shoulder_half = 40
    portrait_zoom = 0.66

    def hips(self, pose):
        skirt = blob("path", "#2f9c5a", d="M-40,-22 L40,-22 L60,30 L-60,30 Z")
        plaid = tag("path", d="M-30,-22 L-44,30 M0,-22 L0,30 M30,-22 L44,30 M-50,6 L50,6", stroke="#143d26",
                    stroke_width=5)
        return skirt + plaid

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        jacket = blob("path", self.sleeve, d=f"M{-s},{-h + 4} Q0,{-h - 12} {s},{-h + 4} L{s - 2},-14 L{-s + 2},-14 Z")
        top = blob("path", "#ff3fb4", d=f"M-16,{-h + 4} L16,{-h + 4} L12,-16 L-12,-16 Z", stroke_width=5)
        studs = "".join(tag("circle", cx=x, cy=-h + 12, r=4, fill="#d9dbe6", stroke=INK, stroke_width=2)
                        for x in (-s + 6, -s + 18, s - 18, s - 6))
        # the keytar hangs on its strap, neck pointing up toward her near shoulder
        strap = tag("path", d=f"M{-s + 6},{-h + 8} Q0,-30 {s},-30", fill="none", stroke="#ff3fb4", stroke_width=6)
        keytar = (blob("path", "#26d6c9", d="M-62,-34 L30,-62 L46,-74 L104,-104 L112,-90 L52,-58 L44,-26 "
                                            "L-50,0 Q-70,-8 -62,-34 Z")
                  + blob("path", "#f4f4f4", d="M-50,-26 L30,-50 L36,-36 L-44,-12 Z", stroke_width=4)
                  + "".join(tag("path", d=f"M{-44 + i * 12},{-24 - i * 3.6} L{-40 + i * 12},{-13 - i * 3.6}",
                                stroke=INK, stroke_width=3) for i in range(7))
                  + tag("circle", cx=100, cy=-98, r=5, fill="#ff3fb4", stroke=INK, stroke_width=2))
        return jacket + top + studs + strap + keytar

    def head(self, pose):
        c, r = (10, -64), 58
        spikes = blob("polygon", self.hair, points=points(
            [(-52, -60), (-80, -70), (-56, -92), (-86, -118), (-44, -116), (-40, -146), (0, -124), (30, -150),
             (40, -120), (80, -128), (70, -96), (76, -70)]))
        face = blob("circle", self.skin, cx=c[0], cy=c[1], r=r)
        liner = "".join(tag("path", d=f"M{x - 12},-74 L{x + 16},-80", stroke=INK, stroke_width=5,
                            stroke_linecap="round") for x in (20, 46)) if pose.eyes == "open" else ""
        piercing = tag("circle", cx=54, cy=-30, r=4, fill="none", stroke="#d9dbe6", stroke_width=3)
        headset = (tag("path", d="M-30,-66 Q-10,-20 44,-28", fill="none", stroke=INK, stroke_width=4)
                   + blob("circle", "#26d6c9", cx=46, cy=-28, r=6, stroke_width=3)
                   + blob("ellipse", "#26d6c9", cx=-32, cy=-66, rx=10, ry=14, stroke_width=5))
        hat = (blob("path", "#241f33", d="M-76,-100 Q10,-130 96,-104 Q80,-92 10,-98 Q-50,-92 -76,-100 Z")
               + blob("path", "#241f33", d="M-40,-106 Q-20,-170 30,-200 Q64,-214 80,-190 Q44,-190 40,-150 "
                                           "Q38,-120 52,-104 Z")
               + blob("path", "#7a3bff", d="M-30,-112 Q10,-124 50,-110 L48,-100 Q10,-110 -32,-100 Z",
                      stroke_width=4)
               + blob("rect", "#37e07a", x=0, y=-160, width=22, height=18, rx=2, stroke_width=4,
                      transform="rotate(-14 11 -151)")
               + tag("path", d="M58,-150 L80,-140", stroke="#d9dbe6", stroke_width=4, stroke_linecap="round"))
        return (spikes + face + self.face(pose, c, r, eye_gap=0.44) + liner + piercing + headset + hat)

    def held(self, pose, hand, angle):
        return ""  # the keytar is slung; her hands are free to point


# always spoiling for a fight
BASE = figure.Pose(brows=-5)


def pictures():
    return figure.pictures(Vexa(), "vexa", "Vexa", base=BASE)
