"""BG_9, week two's second song: the roof at dusk, the sky still orange as the signs flicker on."""
from artlib.scenery import layer
from pieces import bg_rooftop, speaker

BACKGROUND = "BG_9"
LAYERS = [layer("bg/rooftop/dusk", -200), layer("bg/speaker", -100, speaker.POSITION)]

DUSK = bg_rooftop.Light(sky=((0, "#2a1a5a"), (0.5, "#c8467a"), (0.85, "#ff8a3a"), (1, "#ffc46a")),
                        orb=(420, 560, 110, "#ffd07a"), stars=10, towers=("#3a2450", "#2c1f48"), windows=0.6,
                        neon=True, vignette=0.45)


def pictures():
    return [("bg/rooftop/dusk", bg_rooftop.draw(DUSK))]
