#!/usr/bin/env python3
"""Hands one language of the five text tables to a translator and takes it back.

    tools/texts/column.py export KO > ko.tsv      # table, key, English, current text
    tools/texts/column.py import KO ko.tsv        # writes the fourth column back
    tools/texts/column.py missing [LANG...]       # counts empty cells per language

The tables have no quoting: a cell may hold no comma, tab or line feed, so import refuses such
text (write the CJK commas "，" and "、", or rephrase). Files keep their header and end without a
line feed after the last row.
"""
import fcntl
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLES = ["Language", "Language2", "SkinName", "Weapon_Name", "Zombie_Name"]
LANGS = ["EN", "KO", "JP", "CN", "TI", "IN", "RU", "VI", "PO", "GE"]


def path(table):
    return ROOT / "assets" / "tables" / f"{table}.csv"


def read(table):
    text = path(table).read_text(encoding="utf-8")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header = lines[0].split(",")
    if header[: len(LANGS) + 1] != ["key"] + LANGS:
        sys.exit(f"{table}: unexpected header {header}")
    return header, [line.split(",") for line in lines[1:]]


def write(table, header, rows):
    body = "\n".join(",".join(r) for r in [header] + rows)
    tmp = path(table).with_suffix(".csv.tmp")
    tmp.write_text(body, encoding="utf-8")
    tmp.replace(path(table))


def column(lang):
    if lang not in LANGS[1:]:
        sys.exit(f"language must be one of {' '.join(LANGS[1:])}")
    return LANGS.index(lang) + 1


def export(lang):
    c = column(lang)
    out = sys.stdout
    out.write("table\tkey\tEN\t" + lang + "\n")
    for table in TABLES:
        _, rows = read(table)
        for r in rows:
            out.write(f"{table}\t{r[0]}\t{r[1]}\t{r[c]}\n")


def do_import(lang, file):
    c = column(lang)
    wanted = {}
    bad = 0
    for n, line in enumerate(Path(file).read_text(encoding="utf-8").split("\n")[1:], start=2):
        if not line.strip():
            continue
        cells = line.split("\t")
        if len(cells) < 4:
            print(f"{file}:{n}: fewer than four cells", file=sys.stderr)
            bad += 1
            continue
        table, key, text = cells[0], cells[1], "\t".join(cells[3:]).strip()
        if "," in text or "\t" in text:
            print(f"{file}:{n}: {table} {key}: a comma or tab cannot stand in a table cell", file=sys.stderr)
            bad += 1
            continue
        wanted[(table, key)] = text
    if bad:
        sys.exit(f"{bad} lines refused; nothing written")
    changed = 0
    # Several translators may write their columns at once: one at a time, each over fresh files.
    lock = open(ROOT / "assets" / "tables" / ".column.lock", "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    for table in TABLES:
        header, rows = read(table)
        for r in rows:
            text = wanted.get((table, r[0]))
            if text is not None and r[c] != text:
                r[c] = text
                changed += 1
        write(table, header, rows)
    print(f"{lang}: {changed} cells written")


def missing(langs):
    langs = langs or LANGS[1:]
    for lang in langs:
        c = column(lang)
        empty = [(t, r[0]) for t in TABLES for r in read(t)[1] if r[1] and not r[c]]
        print(f"{lang}: {len(empty)} empty" + (f" (first: {empty[0][0]} {empty[0][1]})" if empty else ""))


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "export":
        export(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "import":
        do_import(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 2 and sys.argv[1] == "missing":
        missing(sys.argv[2:])
    else:
        sys.exit(__doc__)
