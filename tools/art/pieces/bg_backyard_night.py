"""BG_8, week one's last song: the backyard late at night, under a moon, the party lights blazing."""
from artlib.scenery import layer
from pieces import bg_backyard, speaker

BACKGROUND = "BG_8"
LAYERS = [layer("bg/backyard/night", -200), layer("bg/speaker", -100, speaker.POSITION)]

NIGHT = bg_backyard.Light(sky=((0, "#060a24"), (0.6, "#16204e"), (1, "#33306a")),
                          sun=(1500, 170, 90, "#ffffff", "#f4f0d8", "#c8c8e8"), windows=0.5, bulbs_lit=True,
                          stars=90, dim=0.45, vignette=0.6)


def pictures():
    return [("bg/backyard/night", bg_backyard.draw(NIGHT))]
