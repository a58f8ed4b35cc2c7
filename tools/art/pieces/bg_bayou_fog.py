"""BG_12, Bayou Blues (lazy-river, swamp-stomp): the bayou dock at sundown, mist on the water and lanterns strung for a dance."""
from artlib.scenery import layer
from pieces import bg_bayou, speaker

BACKGROUND = "BG_12"
LAYERS = [layer("bg/bayou/fog", -200), layer("bg/speaker", -100, speaker.POSITION)]

SUNDOWN = bg_bayou.Light(sky=((0, "#2a1a3a"), (0.55, "#8a3a4a"), (1, "#e08a4a")), moon=(420, 560, 180, "#ff9a4a"),
                         flies=24, fog=0.35, lanterns=True)


def pictures():
    return [("bg/bayou/fog", bg_bayou.draw(SUNDOWN))]
