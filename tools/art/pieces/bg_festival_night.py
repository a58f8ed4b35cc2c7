"""BG_20, supernova: the Starfall Festival's main stage at night, lasers over the field, the crowd jumping.

Only this song plays here, so the crowd bobs at its tempo, read from its score: one frame down and one up
each beat (the art test fails when the committed controller falls behind a tempo change).
"""
import json
import pathlib

from artlib.scenery import layer
from pieces import bg_festival, speaker

BACKGROUND = "BG_20"
BPM = json.loads((pathlib.Path(__file__).resolve().parents[3] / "content" / "scores" / "supernova.json").read_text())["bpm"]
LAYERS = [layer("bg/festival/night", -200), bg_festival.crowd_layer("crowd_jump"),
          layer("bg/speaker", -100, speaker.POSITION)]
ANIMATORS = {"Festival crowd_jump": (["bg/festival/crowd_jump_0", "bg/festival/crowd_jump_1"], round(BPM / 60 * 2, 4))}

NIGHT = bg_festival.Show(sky=((0, "#05051a"), (0.7, "#1a1040"), (1, "#3a1a5a")), sun=(0, 0, 0, "#ffffff"), stars=140,
                         dim=0.35, lasers=True, screen="SUPERNOVA", vignette=0.55)


def pictures():
    return [("bg/festival/night", bg_festival.draw(NIGHT)),
            ("bg/festival/crowd_jump_0", bg_festival.crowd(28, False, 0.3, glow=True)),
            ("bg/festival/crowd_jump_1", bg_festival.crowd(28, True, 0.3, glow=True))]
