"""BG_13, Opera Gala (paper-planes, curtain-call): the opera house on gala night, gold light, roses thrown onto the stage."""
from artlib.scenery import layer
from pieces import bg_opera, speaker

BACKGROUND = "BG_13"
LAYERS = [layer("bg/opera/gala", -200), layer("bg/opera/curtains", -150),
          layer("bg/speaker", -100, speaker.POSITION)]


def pictures():
    return [("bg/opera/gala", bg_opera.draw(hall=("#6a3a0c", "#2a1404"), spot="#ffd070", roses=34))]
