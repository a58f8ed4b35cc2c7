"""BG_7, week one's first song: the backyard on a sunny afternoon, the party lights not yet on."""
from artlib.scenery import layer
from pieces import bg_backyard, speaker

BACKGROUND = "BG_7"
LAYERS = [layer("bg/backyard/day", -200), layer("bg/speaker", -100, speaker.POSITION)]

AFTERNOON = bg_backyard.Light(sky=((0, "#3f8fe8"), (0.55, "#8cc8ff"), (1, "#e4f4ff")),
                              sun=(1380, 210, 170, "#ffffff", "#fff2a0", "#ffe070"), windows=0.0,
                              bulbs_lit=False, stars=0, dim=0.0, vignette=0.3)


def pictures():
    return [("bg/backyard/day", bg_backyard.draw(AFTERNOON))]
