"""BG_20, jukebox-jive: the diner at closing time, night in the windows, only the jukebox still glowing."""
from artlib.scenery import layer
from pieces import bg_diner, speaker

BACKGROUND = "BG_20"
LAYERS = [layer("bg/diner/late", -200), bg_diner.sign_layer("sign_cyan"), layer("bg/speaker", -100, speaker.POSITION)]
# at closing time the tube is failing: it stutters more often
ANIMATORS = {"Sign sign_cyan": (["bg/diner/sign_cyan_0", "bg/diner/sign_cyan_1", "bg/diner/sign_cyan_0",
                                  "bg/diner/sign_cyan_1", "bg/diner/sign_cyan_0", "bg/diner/sign_cyan_0"], 5)}

LATE = bg_diner.Hour(window_sky=((0, "#060a24"), (1, "#1a1a5a")), lamps=False, dim=0.4, stars=60,
                     vignette=0.6)


def pictures():
    return [("bg/diner/late", bg_diner.draw(LATE)), ("bg/diner/sign_cyan_0", bg_diner.sign("#3ff2ff", True)),
            ("bg/diner/sign_cyan_1", bg_diner.sign("#3ff2ff", False))]
