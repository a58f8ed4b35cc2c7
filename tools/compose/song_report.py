#!/usr/bin/env python3
"""Per-song numbers of the rendered content, as a Markdown table.

    tools/compose/song_report.py build/default            # print the table
    tools/compose/song_report.py build/default --readme content/README.md   # refresh it there

Reads the song table for the order, the charts the composer wrote into the build's data folder and
the rendered Music and Voices tracks, which the game plays together: their sum is what is measured.

Player notes are every arrow of the player's sections. Notes per second are counted while the
player's side sings: over the bars of the player's sections that hold a note. The peak is the most
player notes inside any one second. Loudness (EBU R128 integrated) and true peak are measured by
`singoff_compose loudness`.
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DIFFICULTIES = ("easy", "normal", "hard")
BEGIN = "<!-- song-report:begin -->"
END = "<!-- song-report:end -->"


def sections_of(chart):
    song = chart["song"]
    return song["notes"] if isinstance(song, dict) else chart["notes"]


def chart_numbers(path, bpm):
    sections = sections_of(json.loads(path.read_text()))
    bar_seconds = 4 * 60.0 / bpm
    times = []
    singing = 0.0
    for section in sections:
        if not section["mustHitSection"] or not section["sectionNotes"]:
            continue
        singing += bar_seconds
        times.extend(note[0] / 1000.0 for note in section["sectionNotes"])
    times.sort()
    peak, start = 0, 0
    for end, t in enumerate(times):
        while t - times[start] >= 1.0:
            start += 1
        peak = max(peak, end - start + 1)
    mean = len(times) / singing if singing else 0.0
    return len(times), mean, peak


def loudness(compose, data, name):
    out = subprocess.run(
        [str(compose), "loudness", str(data / "Music" / f"{name}.ogg"), str(data / "Voices" / f"{name}.ogg")],
        check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def table(build):
    data = build / "data"
    compose = build / "tools" / "compose" / "singoff_compose"
    songs = json.loads((ROOT / "content" / "tables" / "songs.json").read_text())["listSong"]
    head = ["song", "bpm", "length"]
    head += [f"{d} notes" for d in DIFFICULTIES]
    head += [f"{d} mean/peak n/s" for d in DIFFICULTIES]
    head += ["LUFS", "true peak dBTP"]
    rows = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for song in songs:
        name, bpm = song["textName"], song["bpm"]
        numbers = [chart_numbers(data / "Data" / f"{name}-{d}.json", bpm) for d in DIFFICULTIES]
        level = loudness(compose, data, name)
        length = song["lengthSeconds"]
        cells = [f"`{name}`", str(bpm), f"{int(length // 60)}:{int(length % 60):02d}"]
        cells += [str(n) for n, _, _ in numbers]
        cells += [f"{mean:.1f} / {peak}" for _, mean, peak in numbers]
        cells += [f"{level['lufs']:.1f}", f"{level['truePeakDb']:.1f}"]
        rows.append("| " + " | ".join(cells) + " |")
    return "\n".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=pathlib.Path, help="the build folder, e.g. build/default")
    parser.add_argument("--readme", type=pathlib.Path, help="rewrite the table between its markers in this file")
    args = parser.parse_args()
    text = table(args.build)
    if not args.readme:
        print(text)
        return 0
    readme = args.readme.read_text()
    block = f"{BEGIN}\n{text}\n{END}"
    pattern = re.compile(re.escape(BEGIN) + ".*?" + re.escape(END), re.S)
    if not pattern.search(readme):
        print(f"{args.readme}: no {BEGIN} … {END} markers", file=sys.stderr)
        return 1
    args.readme.write_text(pattern.sub(lambda _: block, readme))
    return 0


if __name__ == "__main__":
    sys.exit(main())
