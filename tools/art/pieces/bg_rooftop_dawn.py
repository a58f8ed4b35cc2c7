"""BG_11, week two's last song: dawn breaking over the roof after the long night, the signs switched off."""
from artlib.scenery import layer
from pieces import bg_rooftop, speaker

BACKGROUND = "BG_11"
LAYERS = [layer("bg/rooftop/dawn", -200), layer("bg/speaker", -100, speaker.POSITION)]

DAWN = bg_rooftop.Light(sky=((0, "#4a6ab8"), (0.45, "#e8a0b8"), (0.8, "#ffc890"), (1, "#fff0c0")),
                        orb=(1500, 540, 110, "#fff2b0"), stars=0, towers=("#5a4a78", "#463a62"), windows=0.15,
                        neon=False, vignette=0.35)


def pictures():
    return [("bg/rooftop/dawn", bg_rooftop.draw(DAWN))]
