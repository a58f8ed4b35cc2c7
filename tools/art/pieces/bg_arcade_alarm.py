"""BG_18, final-boss: the arcade in the final boss's red alarm light, every screen flashing warnings."""
from pieces import bg_arcade

BACKGROUND = "BG_18"
LAYERS = [dict(bg_arcade.LAYERS[0], picture="art/pixel/bg/arcade_alarm"), bg_arcade.LAYERS[1]]

ALARM = ("#2a0608", "#360a0c", "#420e10", "#4e1214", "#5a1618", "#661a1c", "#721e20", "#7e2224", "#8a2628",
         "#962a2c")


def pictures():
    return [("pixel/bg/arcade_alarm", bg_arcade.backdrop(wall=ALARM, neon=("#ffd21f", "#ff3b4e"),
                                                          floor=("#3a0a0e", "#5a1a1e"),
                                                          screens=["#ff3b4e", "#ffd21f"], seed=78))]
