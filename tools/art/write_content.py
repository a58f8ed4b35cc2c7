#!/usr/bin/env python3
"""Writes the animation controllers, character and background templates under content/ from the frames the bake draws.

Run after adding or renaming frames; the committed JSON is its output, and the
art tests fail when the two drift apart.
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
CONTENT = HERE.parents[1] / "content"
sys.path.insert(0, str(HERE))

from bake import collect, piece_modules  # noqa: E402

LANES = ["left", "down", "up", "right"]
PARAM = {"left": "isLeft", "down": "isDown", "up": "isUp", "right": "isRight"}
FPS = {"idle": 6, "sing": 10, "miss": 2}  # a one-frame miss at 2 fps holds for half a second

# controller name, folder of its frames, whether isFail picks one of four misses (the player's kind)
SINGERS = [
    ("Player", "characters/player", True),
    ("Girl", "characters/girl", False),
    ("Rocco", "characters/rocco", False),
    ("Vexa", "characters/vexa", False),
    ("Grumble", "characters/grumble", False),
    ("Maestro", "characters/maestro", False),
    ("Marlo", "characters/marlo", False),
    ("Dottie", "characters/dottie", False),
    ("Yuki", "characters/yuki", False),
    ("Sable", "characters/sable", False),
    ("Nova", "characters/nova", False),
    ("Bitbot", "pixel/characters/bitbot", False),
    ("Rasko Pixel", "pixel/characters/rasko", True),
    ("Mirt Pixel", "pixel/characters/mirt", False),
]

# opponent templates: the stage's left side, feet on the floor line 4.68 units below centre
OPPONENTS = [("Rocco", 1.0), ("Vexa", 1.0), ("Grumble", 1.0), ("Maestro", 1.0), ("Marlo", 1.0), ("Dottie", 1.0), ("Yuki", 1.0), ("Sable", 1.0), ("Nova", 1.0),
             ("Bitbot", 3.0)]
OPPONENT_POSITION = [-4.6, -2.1]


def frames_by_state(pictures, folder):
    states = {}
    for path in sorted(pictures):
        match = re.fullmatch(re.escape(folder) + r"/(\w+?)_(\d+)", path)
        if match:
            states.setdefault(match.group(1), []).append((int(match.group(2)), "art/" + path))
    return {state: [p for _, p in sorted(frames)] for state, frames in states.items()}


def singer(frames, player):
    states = {"idle": {"frames": frames["idle"], "fps": FPS["idle"], "loop": True}}
    for lane in LANES:
        states[lane] = {"frames": frames[lane], "fps": FPS["sing"], "loop": True}
    misses = sorted(s for s in frames if s.startswith("miss"))
    transitions = []
    for miss in misses:
        entry = {"frames": frames[miss], "fps": FPS["miss"], "loop": False}
        if player:
            entry["behaviours"] = ["Player_SingingFail_FMS"]
            when = [{"param": "isFail", "equals": int(miss[4:])}]
        else:
            when = [{"param": "isFail", "trigger": True}]
        states[miss] = entry
        transitions.append({"from": "*", "to": miss, "when": when})
    for lane in LANES:
        transitions.append({"from": "*", "to": lane, "when": [{"param": PARAM[lane], "is": True}]})
        transitions.append({"from": lane, "to": "idle", "when": [{"param": PARAM[lane], "is": False}]})
    transitions += [{"from": miss, "to": "idle", "exitTime": 1.0} for miss in misses]
    parameters = {PARAM[lane]: "bool" for lane in LANES}
    parameters["isFail"] = "int" if player else "trigger"
    return {"parameters": parameters, "entry": "idle", "states": states, "transitions": transitions}


def countdown():
    steps = ["3", "2", "1", "go", "blank"]
    calls = ["Event_3", "Event_2", "Event_1", "Event_Go"]
    return {"parameters": {}, "entry": "count",
            "states": {"count": {"frames": [f"art/countdown/{s}" for s in steps], "fps": 4 / 3, "loop": False,
                                 "events": [{"time": 0.75 * i, "call": c} for i, c in enumerate(calls)]}},
            "transitions": []}


def documents():
    """Every file this script owns: content-relative path → JSON value."""
    pictures = collect()
    out = {}
    for name, folder, player in SINGERS:
        out[f"Animators/{name}.json"] = singer(frames_by_state(pictures, folder), player)
    out["Animators/Countdown.json"] = countdown()
    for module in piece_modules():
        if hasattr(module, "BACKGROUND"):
            out[f"BG/{module.BACKGROUND}.json"] = {"layers": module.LAYERS}
        # animated stage layers: one looping state through the layer's frames
        for name, (frames, fps) in getattr(module, "ANIMATORS", {}).items():
            out[f"Animators/{name}.json"] = {"parameters": {}, "entry": "play",
                                             "states": {"play": {"frames": ["art/" + f for f in frames], "fps": fps,
                                                                 "loop": True}},
                                             "transitions": []}
    for name, scale in OPPONENTS:
        out[f"Enemy/{name}.json"] = {"component": name, "animator": name, "position": OPPONENT_POSITION,
                                     "scale": scale}
    return out


def render(value):
    return json.dumps(value, indent=2) + "\n"


def main():
    for path, value in documents().items():
        target = CONTENT / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(render(value))
        print(f"wrote content/{path}")


if __name__ == "__main__":
    main()
