"""Hand-written SVG files under content/art/ bake to the same path under art/."""
import pathlib

SOURCE = pathlib.Path(__file__).resolve().parents[3] / "content" / "art"


def pictures():
    return [(str(f.relative_to(SOURCE).with_suffix("")), f.read_text()) for f in sorted(SOURCE.rglob("*.svg"))]
