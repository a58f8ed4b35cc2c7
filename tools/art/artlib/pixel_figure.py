"""The pixel-art rig: the cartoon rig's skeleton and poses, drawn a pixel at a time.

Frames are authored at true pixel size and written three times larger, so a
nearest-neighbour sample at the object's ×3 stage scale keeps hard square pixels.
"""
import math

from artlib.figure import ik, poses, win_face, lose_face, Pose
from artlib.raster import Canvas

INK = "#1b1030"
BLOW_UP = 3      # every art pixel becomes a 3 × 3 block in the PNG
POSE_SCALE = 0.09  # cartoon-rig pixels → art pixels, for pose offsets


class PixelFigure:
    # 62 tall with the feet on the bottom row puts the feet on the same stage line as
    # the cartoon figures once the object is scaled by 3
    width, height = 52, 62
    hip = (26, 42)
    shoulder_height, shoulder_half, neck = 11, 4, 12
    arm, leg = (5, 5.5), (8, 8.5)
    head_radius = 7
    skin, sleeve, trousers, shoe = "#f2c29b", "#3a7bff", "#2d2f4a", "#ff4f6d"
    hand = None
    faces_left = False

    # --- parts a character overrides (canvas, head centre, pose) ---------------------
    def torso(self, c, pts, pose):
        c.polygon(pts, self.sleeve)

    def head(self, c, x, y, pose):
        r = self.head_radius
        c.ellipse(x, y, r + 1, r + 1, INK)
        c.ellipse(x, y, r, r, self.skin)
        self.face(c, x, y, pose)

    def held(self, c, hand, angle, pose):
        """A stubby mic along the forearm."""
        dx, dy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        c.line([hand, (hand[0] + dx * 3, hand[1] + dy * 3)], INK, 3)
        c.ellipse(hand[0] + dx * 4, hand[1] + dy * 4, 1.6, 1.6, "#c9cbd6")

    # --- shared face ---------------------------------------------------------------------
    def face(self, c, x, y, pose, eye_colour=INK, mouth_colour="#7a1836"):
        ex, ey = int(x) + 1, int(y) - 1
        for e in (ex, ex + 3):
            if pose.eyes == "happy":
                c.put(e, ey, eye_colour), c.put(e + 1, ey, eye_colour)
            elif pose.eyes in ("closed", "x"):
                c.put(e, ey + 1, eye_colour), c.put(e + 1, ey + 1, eye_colour)
            elif pose.eyes == "wide":
                c.rect(e, ey - 1, 2, 3, "#ffffff"), c.put(e + 1, ey, eye_colour)
            else:
                c.rect(e + (1 if pose.look[0] > 0 else 0), ey - (1 if pose.look[1] < -4 else 0), 1, 2, eye_colour)
        mx, my = ex + 2, int(y) + 3
        if pose.mouth in ("open", "gasp"):
            c.rect(mx, my, 2, 2, mouth_colour)
        elif pose.mouth == "wide":
            c.rect(mx - 1, my, 3, 3, mouth_colour)
        elif pose.mouth == "frown":
            c.rect(mx - 1, my + 1, 3, 1, eye_colour), c.put(mx - 2, my + 2, eye_colour)
            c.put(mx + 2, my + 2, eye_colour)
        else:
            c.rect(mx - 1, my + 1, 3, 1, eye_colour), c.put(mx - 2, my, eye_colour), c.put(mx + 2, my, eye_colour)

    # --- assembly --------------------------------------------------------------------------
    def canvas(self, pose):
        k = POSE_SCALE
        c = Canvas(self.width, self.height)
        hx, hy = self.hip[0] + pose.shift * k, self.hip[1] + pose.drop * k
        lean = math.radians(pose.lean)

        def world(p):
            x, y = p
            return (hx + x * math.cos(lean) - y * math.sin(lean), hy + x * math.sin(lean) + y * math.cos(lean))

        def arm(shoulder, target, elbow_up, near):
            root = world(shoulder)
            tip = world((shoulder[0] + target[0] * k, shoulder[1] + target[1] * k))
            elbow, hand = ik(root, tip, self.arm[0], self.arm[1], -1 if elbow_up else 1)
            angle = math.degrees(math.atan2(hand[1] - elbow[1], hand[0] - elbow[0]))
            c.line([root, elbow, hand], INK, 4)
            c.line([root, elbow, hand], self.sleeve, 2)
            if near:
                self.held(c, hand, angle, pose)
            c.ellipse(hand[0], hand[1], 1.5, 1.5, self.hand or self.skin)

        ground = self.height - 2
        sy = -self.shoulder_height + 2
        arm((-self.shoulder_half + 1, sy), pose.far_hand, pose.far_elbow_up, False)
        for side in (-1, 1):
            foot = (hx + side * pose.stance * k + 1, ground - 3 - pose.tiptoe * k)
            root = (hx + side * 2, hy)
            knee, end = ik(root, foot, self.leg[0], self.leg[1], -1)
            c.line([root, knee, end], INK, 5)
            c.line([root, knee, end], self.trousers, 3)
            c.rect(end[0] - 2, end[1] - 1, 5, 2, self.shoe)
        s, h = self.shoulder_half, self.shoulder_height
        self.torso(c, [world(p) for p in ((-s - 1, -h), (s + 1, -h), (s + 1, 1), (-s - 1, 1))], pose)
        tilt = math.radians(pose.head_tilt)
        neck = world((0, -self.neck))
        self.head(c, neck[0] + math.sin(tilt) * 3, neck[1] - self.head_radius * 0.6 + abs(math.sin(tilt)), pose)
        arm((self.shoulder_half - 1, sy), pose.near_hand, pose.near_elbow_up, True)
        c.outline(INK)
        return c.mirrored() if self.faces_left else c

    def portrait(self, pose):
        """The head alone, 25 art pixels square, written six times larger (150 px)."""
        c = Canvas(25, 25)
        self.head(c, 12, 14, pose)
        c.outline(INK)
        return (c.mirrored() if self.faces_left else c).png(6)


def pictures(fig, folder, misses=1, icon=None, base=None):
    """All frames under art/pixel/characters/<folder>/ (and icons when the figure has its own)."""
    base = base or Pose()
    out = [(f"pixel/characters/{folder}/{name}", fig.canvas(pose).png(BLOW_UP))
           for name, pose in poses(fig, base, misses).items()]
    if icon:
        out += [(f"icons/{icon}", fig.portrait(win_face(base))), (f"icons/{icon}_lose", fig.portrait(lose_face(base)))]
    return out
