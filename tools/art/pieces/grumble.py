"""Grumble, the bayou's grumpy old crooner: a squat frog in a velvet jacket and straw boater."""
from artlib import figure
from artlib.figure import Figure, blob, eye, mouth
from artlib.svg import INK, tag, group, shade


class Grumble(Figure):
    skin = "#8fa83a"
    sleeve = "#8c2446"
    hand = "#8fa83a"
    trousers = "#8fa83a"
    shoe = "#7c9430"
    hip = (260, 400)
    leg = (66, 70)
    leg_width = 32
    arm = (56, 54)
    arm_width = 28
    shoulder_height = 104
    shoulder_half = 62
    neck = 96
    portrait_zoom = 0.7

    def hips(self, pose):
        return blob("ellipse", "#f3e3a0", cx=0, cy=-14, rx=58, ry=30)

    def torso(self, pose):
        s, h = self.shoulder_half, self.shoulder_height
        belly = blob("path", "#f3e3a0", d=f"M{-s + 10},{-h + 10} Q0,{-h - 6} {s - 10},{-h + 10} "
                                          f"Q{s + 16},-40 {s - 6},0 Q0,18 {-s + 6},0 Q{-s - 16},-40 {-s + 10},{-h + 10} Z")
        left = blob("path", self.sleeve, d=f"M{-s + 6},{-h + 8} Q-20,{-h - 4} -14,{-h + 6} L-30,-8 "
                                           f"Q{-s - 10},-20 {-s - 6},-50 Z")
        right = blob("path", self.sleeve, d=f"M{s - 6},{-h + 8} Q20,{-h - 4} 14,{-h + 6} L30,-8 "
                                            f"Q{s + 10},-20 {s + 6},-50 Z")
        lapels = tag("path", d=f"M-14,{-h + 6} L-26,-40 M14,{-h + 6} L26,-40", stroke=shade(self.sleeve, 0.3),
                     stroke_width=5)
        bow = (blob("path", "#f4f4f4", d=f"M0,{-h + 4} L-24,{-h - 8} L-24,{-h + 16} Z", stroke_width=5)
               + blob("path", "#f4f4f4", d=f"M0,{-h + 4} L24,{-h - 8} L24,{-h + 16} Z", stroke_width=5)
               + blob("circle", "#f4f4f4", cx=0, cy=-h + 4, r=6, stroke_width=4))
        return belly + left + right + lapels + bow

    def head(self, pose):
        # no neck to speak of: a wide dome with the eyes sat on top
        dome = blob("path", self.skin, d="M-70,-20 Q-80,-92 0,-98 Q90,-100 90,-26 Q86,10 10,8 Q-66,8 -70,-20 Z")
        out = [dome]
        for x in (-14, 48):
            out.append(blob("circle", self.skin, cx=x, cy=-96, r=30))
            out.append(eye(pose, x + 4, -96, 16))
            if pose.eyes in ("open", "happy"):
                # heavy lids: he has heard it all before
                out.append(blob("path", shade(self.skin, 0.12), d=f"M{x - 28},-98 Q{x + 2},-136 {x + 30},-98 Z",
                                stroke_width=5))
            out.append(tag("path", d=f"M{x - 18},-128 Q{x + 4},{-138 - pose.brows} {x + 24},-126", fill="none",
                           stroke="#f4f4f4", stroke_width=7, stroke_linecap="round"))
        # swamp spots and a saggy chin pouch
        out.append("".join(tag("ellipse", cx=x, cy=y, rx=rx, ry=rx * 0.7, fill="#5d6e22", opacity=0.8)
                           for x, y, rx in ((-44, -60, 9), (-30, -78, 6), (-52, -36, 6), (64, -82, 5))))
        out.append(tag("path", d="M-20,0 Q20,22 64,0", fill="none", stroke=shade(self.skin, 0.3), stroke_width=5,
                       stroke_linecap="round"))
        if pose.mouth in ("smile", "frown"):
            sag = -10 if pose.mouth == "smile" else 8
            out.append(tag("path", d=f"M-44,-40 Q20,{-30 - sag} 84,-44", fill="none", stroke=INK, stroke_width=7,
                           stroke_linecap="round"))
        else:
            out.append(mouth(pose.mouth, 26, -44, 40))
        out.append(tag("circle", cx=62, cy=-62, r=3, fill=INK) + tag("circle", cx=74, cy=-64, r=3, fill=INK))
        # the boater, tipped back on one eye-bump
        out.append(group(blob("ellipse", "#e9c46a", cx=14, cy=-126, rx=78, ry=14),
                         blob("path", "#e9c46a", d="M-30,-128 L-26,-166 Q16,-176 58,-166 L60,-128 Z"),
                         blob("path", "#3a5bd8", d="M-28,-142 L59,-142 L60,-130 L-30,-130 Z", stroke_width=4),
                         transform="rotate(-8 14 -126)"))
        return "".join(out)

    def foot(self, pose, at):
        x, y = at
        toes = " ".join(f"Q{x + t - 6},{y + 26} {x + t},{y + 14}" for t in (0, 16, 32))
        return blob("path", self.shoe, d=f"M{x - 20},{y + 16} Q{x - 20},{y - 8} {x},{y - 8} "
                                         f"Q{x + 30},{y - 8} {x + 44},{y + 14} {toes} Z")

    def held(self, pose, hand, angle):
        # an old ribbon mic, square-headed
        x, y = hand
        return group(blob("rect", "#3a3a46", x=-2, y=-6, width=30, height=12, rx=4),
                     blob("rect", "#c9cbd6", x=26, y=-20, width=30, height=40, rx=10),
                     tag("path", d="M32,-12 L50,-12 M32,-4 L50,-4 M32,4 L50,4 M32,12 L50,12", stroke="#6a6c7a",
                         stroke_width=3),
                     transform=f"translate({x:.1f},{y:.1f}) rotate({angle:.1f})")


# permanently unimpressed
BASE = figure.Pose(brows=-6)


def pictures():
    return figure.pictures(Grumble(), "grumble", "Grumble", base=BASE)
