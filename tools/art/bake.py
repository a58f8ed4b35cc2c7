#!/usr/bin/env python3
"""Bakes every game picture into the data folder's art/ tree.

Each module in pieces/ that defines pictures() contributes (path, source)
pairs: path is relative to art/ without the .png suffix, source is SVG text
(rasterised by rsvg-convert) or finished PNG bytes (pixel art). New art
families are added as new modules; nothing here needs editing.
"""
import argparse
import concurrent.futures
import hashlib
import importlib
import json
import os
import pathlib
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

def piece_modules():
    """Every module under pieces/, imported."""
    return [importlib.import_module(f"pieces.{f.stem}")
            for f in sorted((HERE / "pieces").glob("*.py")) if not f.name.startswith("_")]


def collect():
    """Every (path, source) pair of every piece module, paths unique."""
    pictures = {}
    for module in piece_modules():
        if not hasattr(module, "pictures"):
            continue
        for path, source in module.pictures():
            if path in pictures:
                raise SystemExit(f"bake: {path} is produced twice (again by {module.__name__})")
            pictures[path] = source
    return pictures


def digest(source):
    data = source.encode() if isinstance(source, str) else source
    return hashlib.sha1(data).hexdigest()


def write(out, path, source, rsvg):
    target = out / f"{path}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(source, bytes):
        target.write_bytes(source)
        return
    result = subprocess.run([rsvg, "--format=png", "--output", str(target)],
                            input=source.encode(), capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{path}: rsvg-convert failed: {result.stderr.decode().strip()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=pathlib.Path, help="the data folder's art/ directory")
    parser.add_argument("--stamp", type=pathlib.Path, help="file touched after a successful bake")
    parser.add_argument("--cache", type=pathlib.Path,
                        help="remembers what each PNG was baked from, so a re-bake only "
                             "rasterises pictures whose source changed")
    parser.add_argument("--list", action="store_true", help="print the picture paths and bake nothing")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--rsvg", default="rsvg-convert", help="the rsvg-convert program")
    args = parser.parse_args()

    started = time.monotonic()
    pictures = collect()
    if args.list:
        print("\n".join(sorted(pictures)))
        return

    args.out.mkdir(parents=True, exist_ok=True)
    try:
        old = json.loads(args.cache.read_text()) if args.cache else {}
    except (OSError, ValueError):
        old = {}
    digests = {path: digest(source) for path, source in pictures.items()}
    due = [path for path in pictures
           if old.get(path) != digests[path] or not (args.out / f"{path}.png").exists()]

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = {pool.submit(write, args.out, path, pictures[path], args.rsvg): path for path in due}
        for job in concurrent.futures.as_completed(jobs):
            try:
                job.result()
            except Exception as error:  # report every broken picture, not just the first
                failures.append(str(error))
                digests.pop(jobs[job], None)
    if args.cache:
        args.cache.parent.mkdir(parents=True, exist_ok=True)
        args.cache.write_text(json.dumps(digests, indent=0, sort_keys=True))
    if failures:
        raise SystemExit("bake: " + "\n".join(sorted(failures)))

    print(f"bake: {len(due)} of {len(pictures)} pictures baked in {time.monotonic() - started:.1f} s")
    if args.stamp:
        args.stamp.parent.mkdir(parents=True, exist_ok=True)
        args.stamp.touch()


if __name__ == "__main__":
    main()
