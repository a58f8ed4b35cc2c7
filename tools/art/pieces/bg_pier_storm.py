"""BG_16, week three's last song: high tide, a squall over the pier, the rides still lit in the rain."""
from artlib.scenery import layer
from pieces import bg_pier, speaker

BACKGROUND = "BG_16"
LAYERS = [layer("bg/pier/storm", -200), bg_pier.chase_layer(), layer("bg/speaker", -100, speaker.POSITION)]

STORM = bg_pier.Light(sky=((0, "#1a1e2a"), (0.6, "#3a4a5a"), (1, "#6a7a8a")), sea=("#3a5a6a", "#0e1a24"),
                      sun=(0, 0, 0, "#ffffff"), lit=True, stars=0, dim=0.45, waves=26, rain=260, vignette=0.6)


def pictures():
    return [("bg/pier/storm", bg_pier.draw(STORM))]
