"""A tiny RGBA pixel canvas for pixel art, written out as PNG with the standard library."""
import math
import struct
import zlib

from artlib.svg import rgb


def _colour(c, alpha=255):
    return (*rgb(c), alpha) if isinstance(c, str) else c


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[None] * width for _ in range(height)]

    def put(self, x, y, c):
        x, y = int(math.floor(x)), int(math.floor(y))
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = _colour(c)

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < self.width and 0 <= y < self.height else None

    def rect(self, x, y, w, h, c):
        for j in range(int(round(y)), int(round(y + h))):
            for i in range(int(round(x)), int(round(x + w))):
                self.put(i, j, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for j in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for i in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((i + 0.5 - cx) / rx) ** 2 + ((j + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.put(i, j, c)

    def polygon(self, pts, c):
        """Scanline fill sampled at pixel centres."""
        ys = [p[1] for p in pts]
        for j in range(int(min(ys)), int(max(ys)) + 1):
            yc = j + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for i in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.put(i, j, c)

    def line(self, pts, c, width):
        """A thick polyline stamped as discs, so joints stay round."""
        r = width / 2
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            steps = max(1, int(math.hypot(x1 - x0, y1 - y0) * 2))
            for s in range(steps + 1):
                t = s / steps
                self.ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, c)

    def outline(self, c):
        """Rims the silhouette: every empty pixel touching a filled one becomes c."""
        rim = [(x, y) for y in range(self.height) for x in range(self.width)
               if self.px[y][x] is None and any(self.get(x + dx, y + dy) is not None
                                                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
        for x, y in rim:
            self.put(x, y, c)

    def mirrored(self):
        out = Canvas(self.width, self.height)
        out.px = [row[::-1] for row in self.px]
        return out

    def png(self, scale=1):
        """PNG bytes, each pixel blown up to a scale × scale block."""
        rows = []
        for row in self.px:
            line = b"".join(bytes(p or (0, 0, 0, 0)) * scale for p in row)
            rows.extend([b"\x00" + line] * scale)
        raw = zlib.compress(b"".join(rows), 9)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width * scale, self.height * scale, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")
