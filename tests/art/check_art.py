#!/usr/bin/env python3
"""The committed characters, stages, countdown and content tables only name pictures the bake really draws."""
import json
import pathlib
import re
import struct
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "art"))

import bake  # noqa: E402
import write_content  # noqa: E402

CONTENT = ROOT / "content"
PICTURES = bake.collect()


def canvas_size(source):
    if isinstance(source, bytes):
        return struct.unpack(">II", source[16:24])
    match = re.search(r'<svg[^>]*\bwidth="([\d.]+)"[^>]*\bheight="([\d.]+)"', source)
    return float(match.group(1)), float(match.group(2))


def picture_paths(value):
    """Every "art/..." string anywhere in a parsed table."""
    if isinstance(value, dict):
        return [p for v in value.values() for p in picture_paths(v)]
    if isinstance(value, list):
        return [p for v in value for p in picture_paths(v)]
    return [value] if isinstance(value, str) and value.startswith("art/") else []


def committed(folder):
    return {path: json.loads(path.read_text()) for path in sorted((CONTENT / folder).glob("*.json"))}


class CommittedContent(unittest.TestCase):
    def test_every_referenced_picture_is_baked(self):
        for path, doc in committed("Animators").items():
            for state, entry in doc["states"].items():
                for frame in entry["frames"]:
                    with self.subTest(controller=path.name, state=state):
                        self.assertTrue(frame.removeprefix("art/") in PICTURES, f"{frame} is never baked")
        for path, doc in committed("BG").items():
            for layer in doc["layers"]:
                with self.subTest(background=path.name):
                    self.assertTrue(layer["picture"].removeprefix("art/") in PICTURES,
                                    f"{layer['picture']} is never baked")

    def test_every_stage_the_background_table_names_has_a_template(self):
        # the loader fetches "BG/BG_<id>" for a song; a variant added to the table without its
        # template would fail only when that song is played
        backgrounds = json.loads((CONTENT / "tables" / "backgrounds.json").read_text())["listBg"]
        templates = {path.stem for path in committed("BG")}
        for entry in backgrounds:
            with self.subTest(song=entry["idMusic"]):
                self.assertIn(f"BG_{entry['idBG']}", templates)
        # and no stage is drawn for nobody
        self.assertEqual({f"BG_{entry['idBG']}" for entry in backgrounds}, templates)

    def test_every_picture_a_table_names_is_baked(self):
        tables = committed("tables")
        self.assertTrue(any(picture_paths(doc) for doc in tables.values()), "no table names a picture")
        for path, doc in tables.items():
            for picture in picture_paths(doc):
                with self.subTest(table=path.name):
                    self.assertTrue(picture.removeprefix("art/") in PICTURES, f"{picture} is never baked")

    def test_the_dialogue_frame_is_baked_for_the_shared_story(self):
        # the popup asks for Conversation/ + the text name of story 21; the build stages
        # art/conversation/ there
        names = json.loads((CONTENT / "tables" / "names.json").read_text())["stories"]
        shared = next(entry["textName"] for entry in names if entry["id"] == 21)
        self.assertTrue(f"conversation/{shared}" in PICTURES, f"conversation/{shared} is never baked")

    def test_transitions_and_templates_point_at_what_exists(self):
        controllers = committed("Animators")
        for path, doc in controllers.items():
            states = doc["states"]
            self.assertIn(doc["entry"], states, path.name)
            for t in doc["transitions"]:
                with self.subTest(controller=path.name, transition=t):
                    self.assertIn(t["to"], states)
                    self.assertTrue(t["from"] == "*" or t["from"] in states)
                    for condition in t.get("when", []):
                        self.assertIn(condition["param"], doc["parameters"])
        for path, doc in committed("Enemy").items():
            with self.subTest(template=path.name):
                self.assertIn(f"{doc['animator']}.json", {p.name for p in controllers})

    def test_frames_of_one_controller_share_a_canvas(self):
        # frames of different sizes would make a singer jump between poses
        for path, doc in committed("Animators").items():
            sizes = {frame: canvas_size(PICTURES[frame.removeprefix("art/")])
                     for entry in doc["states"].values() for frame in entry["frames"]
                     if not frame.endswith("/blank")}
            with self.subTest(controller=path.name):
                self.assertEqual(len(set(sizes.values())), 1, sizes)

    def test_committed_json_is_what_the_writer_produces(self):
        for relative, value in write_content.documents().items():
            with self.subTest(file=relative):
                target = CONTENT / relative
                self.assertTrue(target.exists(), f"content/{relative} is missing; run tools/art/write_content.py")
                self.assertEqual(target.read_text(), write_content.render(value),
                                 f"content/{relative} is stale; run tools/art/write_content.py")


if __name__ == "__main__":
    unittest.main()
