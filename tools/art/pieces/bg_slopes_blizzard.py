"""BG_23, week four's last song: a blizzard rolling over the deck, the lodge lights barely through the snow."""
from artlib.scenery import layer
from pieces import bg_slopes, speaker

BACKGROUND = "BG_23"
LAYERS = [layer("bg/slopes/blizzard", -200), layer("bg/speaker", -100, speaker.POSITION)]

BLIZZARD = bg_slopes.Weather(sky=((0, "#6a7a90"), (1, "#c8d2e0")), sun=(0, 0, 0, "#ffffff"), aurora=False, snow=420,
                             stars=0, dim=0.3, windows_lit=True, vignette=0.5)


def pictures():
    return [("bg/slopes/blizzard", bg_slopes.draw(BLIZZARD))]
