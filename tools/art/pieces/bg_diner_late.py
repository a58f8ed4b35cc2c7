"""BG_20, jukebox-jive: the diner at closing time, night in the windows, only the jukebox still glowing."""
from artlib.scenery import layer
from pieces import bg_diner, speaker

BACKGROUND = "BG_20"
LAYERS = [layer("bg/diner/late", -200), layer("bg/speaker", -100, speaker.POSITION)]

LATE = bg_diner.Hour(window_sky=((0, "#060a24"), (1, "#1a1a5a")), neon="#3ff2ff", lamps=False, dim=0.4, stars=60,
                     vignette=0.6)


def pictures():
    return [("bg/diner/late", bg_diner.draw(LATE))]
