"""The cartoon character rig every singer is built on.

A figure is drawn in its facing frame: +x is the way it looks. Limbs are
two-bone noodles solved from a hand or foot target; torso and head are
per-character shapes supplied by a subclass. Figures that face left on stage
are mirrored at the end, and their screen-left and screen-right poses swap so
a "left" pose always points to the left of the screen.
"""
import math
from dataclasses import dataclass, replace

from artlib.svg import INK, document, group, tag, shade

OUTLINE = 7  # ink width around every part, in canvas pixels


@dataclass
class Pose:
    lean: float = 0.0            # torso tilt in degrees, + toward the facing side
    drop: float = 0.0            # hips lowered by this many pixels (bob, crouch)
    shift: float = 0.0           # hips moved along x
    head_tilt: float = 0.0       # + nods the face down toward the facing side
    near_hand: tuple = (40, -95)  # hand targets relative to the near/far shoulder,
    far_hand: tuple = (-10, 60)   # in the torso's own frame
    near_elbow_up: bool = False  # which way the elbow bends
    far_elbow_up: bool = False
    stance: float = 34.0         # half the distance between the feet
    tiptoe: float = 0.0          # heels lifted (for stretching up)
    eyes: str = "open"           # open, happy, closed, wide, x
    mouth: str = "smile"         # smile, open, wide, frown, gasp
    brows: float = 0.0           # + worried, - fierce
    look: tuple = (4, 0)         # pupil offset
    sweat: bool = False
    to_mouth: bool = False       # the held prop points at the mouth instead of along the forearm


def ik(root, target, upper, lower, bend):
    """Elbow or knee of a two-bone limb reaching from root toward target."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    dist = max(1e-3, min(math.hypot(dx, dy), upper + lower - 0.5))
    base = math.atan2(dy, dx)
    cos_a = (upper * upper + dist * dist - lower * lower) / (2 * upper * dist)
    a = math.acos(max(-1.0, min(1.0, cos_a)))
    angle = base + a * bend
    joint = (root[0] + math.cos(angle) * upper, root[1] + math.sin(angle) * upper)
    end = (root[0] + math.cos(base) * dist, root[1] + math.sin(base) * dist)
    return joint, end


def noodle(pts, colour, width, outline=OUTLINE):
    """A rubber-hose limb: a thick round polyline with an ink rim."""
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return (tag("path", d=d, fill="none", stroke=INK, stroke_width=width + 2 * outline,
                stroke_linecap="round", stroke_linejoin="round")
            + tag("path", d=d, fill="none", stroke=colour, stroke_width=width,
                  stroke_linecap="round", stroke_linejoin="round"))


def blob(shape, fill, stroke_width=OUTLINE, **attrs):
    """A filled part with the ink rim."""
    return tag(shape, fill=fill, stroke=INK, stroke_width=stroke_width, stroke_linejoin="round", **attrs)


class Figure:
    """Base of every cartoon singer; subclasses set the look and override the parts."""

    width, height = 520, 560
    hip = (260, 358)          # hip centre on the canvas when standing
    shoulder_height = 120     # hip to shoulder line
    shoulder_half = 44        # half the shoulder width
    neck = 128                # hip to neck
    arm = (62, 60)            # upper arm, forearm
    leg = (92, 94)            # thigh, shin
    arm_width, leg_width = 24, 28
    skin = "#f2c29b"
    sleeve = "#3a7bff"
    hand = None               # glove colour; skin when None
    trousers = "#2d2f4a"
    leg_stripes = None        # a second colour striping the legs (stockings)
    shoe = "#ff4f6d"
    faces_left = False
    sings_into_prop = True    # idle poses tip the held prop toward the chin (a mic, not a baton)
    portrait_zoom = 1.0       # below 1 for tall hair and hats, so the icon keeps the whole head

    # --- parts a character overrides -------------------------------------------------
    def torso(self, pose):
        """Torso in hip-local coordinates (hip at 0,0, shoulders at y = -shoulder_height)."""
        s, h = self.shoulder_half, self.shoulder_height
        return blob("path", self.sleeve, d=f"M{-s},{-h} Q0,{-h - 12} {s},{-h} L{s - 6},0 L{-s + 6},0 Z")

    def head(self, pose):
        """Head in neck-local coordinates (neck at 0,0, face toward +x)."""
        return blob("circle", self.skin, cx=8, cy=-64, r=62) + self.face(pose, (8, -64), 62)

    def held(self, pose, hand, angle):
        """Whatever the near hand holds, drawn at the hand, rotated along the forearm."""
        return microphone(hand, angle)

    def hips(self, pose):
        """Covers the tops of the legs (a belt line, a skirt)."""
        s = self.shoulder_half - 4
        return blob("path", self.trousers, d=f"M{-s},-14 L{s},-14 L{s + 4},16 L{-s - 4},16 Z")

    def foot(self, pose, at):
        x, y = at
        return blob("path", self.shoe, d=f"M{x - 22},{y + 20} Q{x - 24},{y - 10} {x + 2},{y - 10} "
                                         f"Q{x + 38},{y - 6} {x + 42},{y + 20} Z")

    # --- shared face ---------------------------------------------------------------------
    def face(self, pose, centre, radius, eye_gap=0.42, eye_y=-0.12, mouth_y=0.42):
        cx, cy = centre
        r = radius
        out = []
        ex = [cx + r * 0.14, cx + r * 0.14 + r * eye_gap]
        ey = cy + r * eye_y
        size = r * 0.17
        for x in ex:
            out.append(eye(pose, x, ey, size))
        # brows: + worried (inner end raised), - fierce
        for i, x in enumerate(ex):
            tilt = pose.brows * (1 if i == 0 else -1)
            out.append(tag("path", d=f"M{x - size:.1f},{ey - size * 1.9 - tilt:.1f} "
                                     f"L{x + size:.1f},{ey - size * 1.9 + tilt:.1f}",
                           stroke=INK, stroke_width=max(5, r * 0.09), stroke_linecap="round"))
        out.append(mouth(pose.mouth, cx + r * 0.36, cy + r * mouth_y, r * 0.3))
        if pose.sweat:
            sx, sy = cx - r * 0.35, cy - r * 0.35
            out.append(blob("path", "#8fe3ff", d=f"M{sx},{sy - 18} Q{sx + 12},{sy} {sx},{sy + 6} "
                                                   f"Q{sx - 12},{sy} {sx},{sy - 18} Z", stroke_width=4))
        return "".join(out)

    # --- assembly --------------------------------------------------------------------------
    def body(self, pose):
        """Every part of the figure in canvas coordinates, mirrored when it faces left."""
        hx, hy = self.hip[0] + pose.shift, self.hip[1] + pose.drop
        ground = self.height - 22
        lean = math.radians(pose.lean)

        def world(p):  # torso-local → canvas
            x, y = p
            return (hx + x * math.cos(lean) - y * math.sin(lean), hy + x * math.sin(lean) + y * math.cos(lean))

        legs = []
        for side in (-1, 1):  # far leg first
            foot = (hx + side * pose.stance + 6, ground - 16 - pose.tiptoe)
            hip_joint = (hx + side * 12, hy)
            knee, end = ik(hip_joint, foot, self.leg[0], self.leg[1], -1)
            leg = noodle([hip_joint, knee, end], self.trousers, self.leg_width)
            if self.leg_stripes:
                leg += tag("path", d=f"M{hip_joint[0]:.1f},{hip_joint[1]:.1f} L{knee[0]:.1f},{knee[1]:.1f} "
                                     f"L{end[0]:.1f},{end[1]:.1f}", fill="none", stroke=self.leg_stripes,
                           stroke_width=self.leg_width, stroke_dasharray="9 9")
            legs.append(leg + self.foot(pose, end))

        def arm(shoulder, target, elbow_up, near):
            root = world(shoulder)
            tip = world((shoulder[0] + target[0], shoulder[1] + target[1]))
            bend = -1 if elbow_up else 1
            elbow, hand = ik(root, tip, self.arm[0], self.arm[1], bend)
            if near and pose.to_mouth and self.sings_into_prop:
                mouth_at = world((40, -self.neck + 4))
                angle = math.degrees(math.atan2(mouth_at[1] - hand[1], mouth_at[0] - hand[0]))
            else:
                angle = math.degrees(math.atan2(hand[1] - elbow[1], hand[0] - elbow[0]))
            limb = noodle([root, elbow, hand], self.sleeve, self.arm_width)
            grip = blob("circle", self.hand or self.skin, cx=f"{hand[0]:.1f}", cy=f"{hand[1]:.1f}",
                        r=self.arm_width * 0.62)
            return limb + self.held(pose, hand, angle) + grip if near else limb + grip

        shoulder_y = -self.shoulder_height + 14
        far_arm = arm((-self.shoulder_half + 14, shoulder_y), pose.far_hand, pose.far_elbow_up, False)
        near_arm = arm((self.shoulder_half - 14, shoulder_y), pose.near_hand, pose.near_elbow_up, True)

        body_turn = f"translate({hx:.1f},{hy:.1f}) rotate({pose.lean:.1f})"
        head_turn = f"translate(0,{-self.neck}) rotate({pose.head_tilt:.1f})"
        parts = [
            far_arm,
            legs[0], legs[1],
            group(self.hips(pose), self.torso(pose), group(self.head(pose), transform=head_turn),
                  transform=body_turn),
            near_arm,
        ]
        body = "".join(parts)
        if self.faces_left:
            body = group(body, transform=f"translate({self.width},0) scale(-1,1)")
        return body

    def draw(self, pose):
        return document(self.width, self.height, self.body(pose))

    def bust(self, pose, size):
        """Head and shoulders on a square canvas, facing the way the figure faces on stage.

        The crop follows the neck, so a leaning pose stays framed; tall hair and hats
        (portrait_zoom below 1) get a larger window.
        """
        window = 260 / self.portrait_zoom ** 0.5
        neck_x, neck_y = self.hip[0], self.hip[1] - self.neck
        left, top = neck_x - window / 2, neck_y - window * 0.7
        scale = size / window
        return document(size, size, group(self.body(pose), transform=f"scale({scale:.4f}) "
                                                                     f"translate({-left:.1f},{-top:.1f})"))

    def portrait(self, pose, size=150):
        """The head alone on a square canvas, facing the health bar's centre."""
        scale = size / 150 * self.portrait_zoom
        inner = group(self.head(pose), transform=f"translate({size / 2 - 8 * scale:.1f},{size * 0.98:.1f}) "
                                                  f"scale({scale:.3f})")
        if not self.faces_left:
            return document(size, size, inner)
        return document(size, size, group(inner, transform=f"translate({size},0) scale(-1,1)"))


def eye(pose, x, y, size):
    kind = pose.eyes
    if kind == "happy":
        return tag("path", d=f"M{x - size:.1f},{y + size * 0.3:.1f} Q{x:.1f},{y - size * 1.3:.1f} "
                             f"{x + size:.1f},{y + size * 0.3:.1f}",
                   fill="none", stroke=INK, stroke_width=size * 0.55, stroke_linecap="round")
    if kind == "closed":
        return tag("path", d=f"M{x - size:.1f},{y:.1f} Q{x:.1f},{y + size * 0.9:.1f} {x + size:.1f},{y:.1f}",
                   fill="none", stroke=INK, stroke_width=size * 0.5, stroke_linecap="round")
    if kind == "x":
        s = size * 0.8
        return tag("path", d=f"M{x - s:.1f},{y - s:.1f} L{x + s:.1f},{y + s:.1f} M{x + s:.1f},{y - s:.1f} "
                             f"L{x - s:.1f},{y + s:.1f}", stroke=INK, stroke_width=size * 0.5,
                   stroke_linecap="round")
    wide = kind == "wide"
    w, h = size * (1.2 if wide else 0.9), size * (1.5 if wide else 1.3)
    pupil = size * (0.42 if wide else 0.62)
    lx, ly = pose.look
    return (tag("ellipse", cx=f"{x:.1f}", cy=f"{y:.1f}", rx=f"{w:.1f}", ry=f"{h:.1f}", fill="#ffffff",
                stroke=INK, stroke_width=max(3, size * 0.3))
            + tag("circle", cx=f"{x + lx * size / 12:.1f}", cy=f"{y + ly * size / 12:.1f}", r=f"{pupil:.1f}",
                  fill=INK)
            + tag("circle", cx=f"{x + lx * size / 12 + pupil * 0.35:.1f}", cy=f"{y + ly * size / 12 - pupil * 0.4:.1f}",
                  r=f"{pupil * 0.3:.1f}", fill="#ffffff"))


def mouth(kind, x, y, size):
    s = size
    w = max(4, s * 0.22)
    curves = {"smile": ((-1, -0.2), (0, 0.7), (0.8, -0.35)), "frown": ((-0.9, 0.35), (0, -0.45), (0.8, 0.3))}
    if kind in curves:
        (ax, ay), (bx, by), (cx, cy) = curves[kind]
        return tag("path", d=f"M{x + s * ax:.1f},{y + s * ay:.1f} Q{x + s * bx:.1f},{y + s * by:.1f} "
                             f"{x + s * cx:.1f},{y + s * cy:.1f}",
                   fill="none", stroke=INK, stroke_width=w, stroke_linecap="round")
    open_w, open_h = {"gasp": (0.42, 0.5), "open": (0.72, 0.7), "wide": (0.9, 1.05)}[kind]
    rx, ry = s * open_w, s * open_h
    return (tag("ellipse", cx=f"{x:.1f}", cy=f"{y + ry * 0.25:.1f}", rx=f"{rx:.1f}", ry=f"{ry:.1f}",
                fill="#5a1430", stroke=INK, stroke_width=w * 0.8)
            + tag("ellipse", cx=f"{x:.1f}", cy=f"{y + ry * 0.8:.1f}", rx=f"{rx * 0.55:.1f}", ry=f"{ry * 0.3:.1f}",
                  fill="#ff6f8e"))


def microphone(hand, angle, colour="#2b2b38", head="#c9cbd6"):
    """A handheld mic whose grille points along the forearm past the fingers."""
    x, y = hand
    return group(blob("rect", colour, x=-4, y=-9, width=44, height=18, rx=8),
                 blob("circle", head, cx=48, cy=0, r=17),
                 tag("path", d="M40,-10 L56,10 M40,10 L56,-10", stroke=shade(head, 0.35), stroke_width=3),
                 transform=f"translate({x:.1f},{y:.1f}) rotate({angle:.1f})")


# --- the shared pose set ---------------------------------------------------------------------

def _sing_toward(base, d, k):
    """Point the mic hand horizontally; d = +1 toward the facing side, -1 behind."""
    return replace(base, lean=9 * d, shift=6 * d + k * 3 * d, head_tilt=-4 + 3 * d, drop=4 + k * 3,
                   near_hand=(d * 112, -36 - k * 10), far_hand=(-d * 30, 70), near_elbow_up=d < 0,
                   mouth="wide" if k else "open", eyes="open", look=(7 * d, -1), stance=44)


def poses(figure, base=None, misses=1):
    """Every pose a singer needs, keyed by frame name (idle_0, left_1, miss_0 or miss1_0 … miss4_0)."""
    base = base or Pose()
    mirror = -1 if figure.faces_left else 1  # screen direction → facing-frame direction
    out = {}
    for k, drop in enumerate((0, 7, 3)):
        # the mic rests below the chin, its grille tipped toward the mouth
        out[f"idle_{k}"] = replace(base, drop=drop, head_tilt=(k - 1) * 2.5, near_hand=(52, 6 + drop * 0.3),
                                   far_hand=(-8, 62), mouth="smile", look=(5, 0), to_mouth=True)
    for k in range(2):
        out[f"left_{k}"] = _sing_toward(base, -mirror, k)
        out[f"right_{k}"] = _sing_toward(base, mirror, k)
        out[f"up_{k}"] = replace(base, lean=-5, drop=-6 - 4 * k, tiptoe=10 + 4 * k, head_tilt=-16,
                                 near_hand=(66, -106 - 4 * k), far_hand=(-56, -30), far_elbow_up=True,
                                 mouth="wide" if k else "open", look=(3, -9), stance=26)
        out[f"down_{k}"] = replace(base, lean=14, drop=30 + 4 * k, head_tilt=12, near_hand=(72, 84 + 6 * k),
                                   far_hand=(-40, 40), mouth="wide" if k else "open", look=(5, 8), stance=54)
    return _misses(base, out, misses)


# Four ways to flub a note: startled, dazed, wincing, shrieking.
MISSES = [
    dict(eyes="wide", mouth="gasp", brows=6, lean=-10, drop=8, head_tilt=-8, sweat=True),
    dict(eyes="x", mouth="frown", brows=4, lean=8, drop=24, head_tilt=18),
    dict(eyes="closed", mouth="frown", brows=7, lean=4, drop=16, head_tilt=10, sweat=True),
    dict(eyes="wide", mouth="wide", brows=8, lean=-14, drop=2, head_tilt=-12),
]


def _misses(base, out, misses):
    slumped = [replace(base, near_hand=(24, 96), far_hand=(-10, 96), stance=30, **m) for m in MISSES]
    if misses == 1:
        out["miss_0"] = slumped[0]
    else:
        out.update({f"miss{i + 1}_0": pose for i, pose in enumerate(slumped[:misses])})
    return out


def pictures(figure, folder, icon, base=None, misses=1):
    """All frames of a figure under art/characters/<folder>/, plus its two health-bar icons."""
    base = base or Pose()
    out = [(f"characters/{folder}/{name}", figure.draw(pose)) for name, pose in poses(figure, base, misses).items()]
    out.append((f"icons/{icon}", figure.portrait(win_face(base))))
    out.append((f"icons/{icon}_lose", figure.portrait(lose_face(base))))
    return out


# The dialogue expressions, keyed by the portrait suffix; the near hand keeps its prop.
EXPRESSIONS = {
    "normal": dict(near_hand=(52, 6), far_hand=(-8, 62), mouth="smile", look=(6, 0), to_mouth=True),
    "happy": dict(eyes="happy", mouth="open", brows=-2, lean=-4, head_tilt=-6, near_hand=(62, -70),
                  far_hand=(-52, -44), far_elbow_up=True),
    "angry": dict(eyes="open", mouth="frown", brows=-9, lean=10, head_tilt=6, near_hand=(112, -28),
                  far_hand=(-20, 40), look=(9, 0)),
    "sad": dict(eyes="open", mouth="frown", brows=8, lean=6, drop=14, head_tilt=14, near_hand=(24, 96),
                far_hand=(-10, 96), look=(3, 7)),
    "surprised": dict(eyes="wide", mouth="gasp", brows=7, lean=-12, head_tilt=-10, near_hand=(40, -70),
                      far_hand=(-34, -74), far_elbow_up=True, sweat=True, look=(0, -2)),
}


def expressions(base=None):
    """One pose per dialogue expression, on top of a character's base pose."""
    base = base or Pose()
    return {name: replace(base, **changes) for name, changes in EXPRESSIONS.items()}


def portraits(figure, name, base=None, size=432):
    """The dialogue busts art/portraits/<name>_<expression>."""
    return [(f"portraits/{name}_{expression}", figure.bust(pose, size))
            for expression, pose in expressions(base).items()]


def lose_face(base=None):
    return replace(base or Pose(), eyes="wide", mouth="frown", brows=7, sweat=True, look=(2, 4))


def win_face(base=None):
    return replace(base or Pose(), eyes="happy", mouth="open", brows=-2)
