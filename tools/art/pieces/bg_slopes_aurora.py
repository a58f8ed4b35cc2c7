"""BG_22, week four's second song: the lodge deck at night under the northern lights."""
from artlib.scenery import layer
from pieces import bg_slopes, speaker

BACKGROUND = "BG_22"
LAYERS = [layer("bg/slopes/aurora", -200), layer("bg/speaker", -100, speaker.POSITION)]

AURORA = bg_slopes.Weather(sky=((0, "#050a1e"), (0.7, "#10204a"), (1, "#1e3a5a")), sun=(0, 0, 0, "#ffffff"),
                           aurora=True, snow=0, stars=120, dim=0.4, windows_lit=True, vignette=0.55)


def pictures():
    return [("bg/slopes/aurora", bg_slopes.draw(AURORA))]
