"""BG_15, week three's second song: the pier after dark, every ride lit and the disco ball spinning."""
from artlib.scenery import layer
from pieces import bg_pier, speaker

BACKGROUND = "BG_15"
LAYERS = [layer("bg/pier/night", -200), bg_pier.chase_layer(), layer("bg/speaker", -100, speaker.POSITION)]

NIGHT = bg_pier.Light(sky=((0, "#060a24"), (0.7, "#1a1a5a"), (1, "#3a2a7a")), sea=("#1a2a5a", "#070a1e"),
                      sun=(420, 200, 70, "#f3e8b0"), lit=True, stars=90, dim=0.35, waves=0, rain=0, vignette=0.55)

ANIMATORS = bg_pier.CHASE_ANIMATOR


def pictures():
    return [("bg/pier/night", bg_pier.draw(NIGHT))]
