"""BG_17, byte-fight: the arcade after closing, blue night light, half the cabinets switched off."""
from pieces import bg_arcade

BACKGROUND = "BG_17"
LAYERS = [dict(bg_arcade.LAYERS[0], picture="art/pixel/bg/arcade_late"), bg_arcade.LAYERS[1]]

LATE = ("#060a1e", "#0a1028", "#0e1632", "#121c3c", "#162246", "#1a2850", "#1e2e5a", "#223464", "#263a6e",
        "#2a4078")


def pictures():
    return [("pixel/bg/arcade_late", bg_arcade.backdrop(wall=LATE, neon=("#3ff2ff", "#2a4a8a"),
                                                         floor=("#141a3a", "#1e2a5a"), seed=77, dark_screens=2))]
