"""BG_4, dust-devil, the week's last song: the Mirage Motel at night, the desert under the stars, every room lit."""
from artlib.scenery import layer
from pieces import bg_motel, speaker

BACKGROUND = "BG_4"
LAYERS = [layer("bg/motel/night", -200), bg_motel.sign_layer(), layer("bg/speaker", -100, speaker.POSITION)]

NIGHT = bg_motel.Hour(sky=((0, "#0a0820"), (0.6, "#2a1a4a"), (1, "#6a2a5a")), sun=(1500, 120, 70, "#f4f0d8"),
                      stars=160, dim=0.45, lit=True, haze=False, vignette=0.6)


def pictures():
    return [("bg/motel/night", bg_motel.draw(NIGHT))]
