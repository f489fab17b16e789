#!/usr/bin/env python3
"""Bakes the shipped assets into the build folder: art into atlases, sound into WAV files, and
tables, settings and the window icon copied as they are. Work is cached by content hash, so a
rebake after a small change redoes only that change. Stops with one line naming the file at fault."""
import argparse
import shutil
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import art  # noqa: E402
import sound  # noqa: E402
from common import BakeError, sync_tree  # noqa: E402


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--source", required=True, help="the assets folder")
    ap.add_argument("--out", required=True, help="where the baked assets go")
    ap.add_argument("--cache", help="where rendered pieces are kept (default: beside --out)")
    ap.add_argument("--only", choices=("art", "sound", "copy"), action="append", help="bake just these parts")
    ap.add_argument("--jobs", type=int, help="parallel renders (default: one per core)")
    args = ap.parse_args(argv)
    src, out = Path(args.source).resolve(), Path(args.out).resolve()
    cache = Path(args.cache).resolve() if args.cache else out.parent / "bake-cache"
    parts = args.only or ["copy", "art", "sound"]
    start = time.monotonic()
    try:
        if not src.is_dir():
            raise BakeError(f"{src}: no such assets folder")
        out.mkdir(parents=True, exist_ok=True)
        if "copy" in parts:
            if (src / "tables").is_dir():
                sync_tree(src / "tables", out / "tables")
            if (src / "settings.json").exists():
                shutil.copyfile(src / "settings.json", out / "settings.json")
            if (src / "icon.png").exists():
                shutil.copyfile(src / "icon.png", out / "icon.png")
        if "art" in parts:
            art.bake(src, out, cache, args.jobs)
        if "sound" in parts:
            sound.bake(src, out, cache, args.jobs)
    except BakeError as e:
        print(f"bake: error: {e}", file=sys.stderr)
        return 1
    print(f"bake: done in {time.monotonic() - start:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
