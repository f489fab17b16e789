#!/usr/bin/env python3
"""Copies the shipped assets into the build folder. Art and sound baking join here."""
import argparse
import shutil
from pathlib import Path


def main() -> None:
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    src, out = Path(args.source), Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for sub in ("tables",):
        if (src / sub).is_dir():
            shutil.copytree(src / sub, out / sub, dirs_exist_ok=True)
    if (src / "settings.json").exists():
        shutil.copy2(src / "settings.json", out / "settings.json")


if __name__ == "__main__":
    main()
