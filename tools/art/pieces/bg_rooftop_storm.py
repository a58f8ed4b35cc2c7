"""BG_10, week two's third song: a thunderstorm over the roof, rain and lightning, half the city dark."""
from artlib.scenery import layer
from pieces import bg_rooftop, speaker

BACKGROUND = "BG_10"
LAYERS = [layer("bg/rooftop/storm", -200), layer("bg/speaker", -100, speaker.POSITION)]

STORM = bg_rooftop.Light(sky=((0, "#0c1018"), (0.6, "#23303e"), (1, "#3e4a58")), orb=(1700, 140, 0, "#000000"),
                         stars=0, towers=("#1a2028", "#20262e"), windows=0.5, neon=True, storm=True,
                         vignette=0.7)


def pictures():
    return [("bg/rooftop/storm", bg_rooftop.draw(STORM))]
