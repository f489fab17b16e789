"""The art baker: every SVG under art/ is one sprite named by its file stem, rendered at twice
canvas scale and packed into atlas pages with atlas.json beside them.

recipes.json files (any folder under art/) add to the sprites. Each key is either a sprite name
with its settings, or a family drawn from one template SVG:

    {
      "ui_panel": {"border": [24, 24, 24, 24]},
      "hero_body": {"pivot": [0.5, 0.1]},
      "materials": {
        "template": "material.svg",
        "defaults": {"SHADE": "#000"},
        "border": [8, 8, 8, 8],
        "sprites": {"m_0": {"FILL": "#c33"}, "m_1": {"FILL": "#3c3", "pivot": [0.5, 0]}}
      }
    }

A template writes its placeholders as {{FILL}}; a template is not a sprite itself. Borders are
canvas pixels [left, bottom, right, top]; a pivot is 0..1 of the size with y up.

Two keys set up the folder itself rather than a sprite: "page_group": true packs the folder's
sprites (and its subfolders') onto pages of their own, so a screen that needs them loads only
those pages; "scale": N renders them at N page pixels a canvas pixel instead of 2 (1 for big,
soft backgrounds that would not fit a page at 2).

art/pages.json gathers sprites of any folders onto pages of their own by name, for pictures drawn
together at interleaved depths (the parts of every walker on a lane), where one page means one batch:

    {"rigs": ["zombie*", "hero*_*", "rb*"]}

A sprite takes the first group whose pattern (shell-style) matches its name, before any folder's
page_group.
"""
import fnmatch
import json
import os
import re
import struct
import subprocess
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import pack
import pngio
from common import BakeError, Manifest, digest, first_line, tool_version, write_if_changed

SCALE = 2
PAGE_MAX = 2048
PADDING = 2  # transparent pixels between the extruded edges of neighbours
EXTRUDE = 1  # each sprite's outermost pixels are repeated once outward, so filtering never bleeds
# Any change to the renderer's code re-renders, so a fix never meets stale cached pixels.
CACHE_FORMAT = "art-" + (Path(__file__).parent / "pngio.py").read_text() + Path(__file__).read_text()

_PLACEHOLDER = re.compile(r"\{\{([A-Za-z0-9_]+)\}\}")
_SUBST_KEY = re.compile(r"^[A-Z][A-Z0-9_]*$")
_NAME = re.compile(r"^[A-Za-z0-9_\-.]+$")


@dataclass
class Sprite:
    name: str
    where: str  # the file a developer would fix, for messages
    svg_path: Path | None  # rendered straight from this file when set
    svg_text: bytes | None  # or from this text (a template with its values filled in)
    group: str  # sprites of one top folder are packed together
    scale: float = SCALE  # page pixels per canvas pixel
    own_pages: bool = False  # packed on pages of its group's own
    border: list | None = None
    pivot: list | None = None
    border_where: str = ""
    key: str = ""
    size: tuple[int, int] = (0, 0)


def _rel(path: Path, root: Path) -> str:
    try:
        return str(path.relative_to(root))
    except ValueError:
        return str(path)


def _check_border(value, where: str):
    if not (isinstance(value, list) and len(value) == 4 and all(_is_num(v) and v >= 0 for v in value)):
        raise BakeError(f"{where}: border must be four non-negative numbers [left, bottom, right, top]")
    return [_tidy(v) for v in value]


def _check_pivot(value, where: str):
    if not (isinstance(value, list) and len(value) == 2 and all(_is_num(v) and 0 <= v <= 1 for v in value)):
        raise BakeError(f"{where}: pivot must be two numbers from 0 to 1 [x, y up]")
    return [_tidy(v) for v in value]


def _is_num(v) -> bool:
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def _tidy(v):
    return int(v) if float(v).is_integer() else v


def _fill(template: str, values: dict, where: str) -> str:
    def sub(m):
        if m.group(1) not in values:
            raise BakeError(f"{where}: the template needs a value for {m.group(1)}")
        v = values[m.group(1)]
        return str(_tidy(v)) if _is_num(v) else str(v)

    return _PLACEHOLDER.sub(sub, template)


def collect(art: Path, root: Path) -> list[Sprite]:
    """Every sprite the art folder defines, with its recipe settings, sorted by name."""
    sprites: dict[str, Sprite] = {}

    def add(s: Sprite) -> None:
        if not _NAME.match(s.name):
            raise BakeError(f"{s.where}: '{s.name}' is not a usable sprite name (letters, digits, _ - .)")
        if s.name in sprites:
            raise BakeError(f"{s.where}: sprite '{s.name}' is also defined by {sprites[s.name].where}")
        sprites[s.name] = s

    def group_of(path: Path) -> str:
        parts = path.relative_to(art).parts
        return parts[0] if len(parts) > 1 else ""

    folders = {}  # folder -> (page_group, scale) from its recipes.json
    recipes = []
    for path in sorted(art.rglob("recipes.json")):
        where = _rel(path, root)
        try:
            data = json.loads(path.read_text())
        except (ValueError, UnicodeDecodeError) as e:
            raise BakeError(f"{where}: not valid JSON: {e}") from None
        if not isinstance(data, dict):
            raise BakeError(f"{where}: must be an object keyed by sprite or family name")
        grouped = data.pop("page_group", False)
        if not isinstance(grouped, bool):
            raise BakeError(f"{where}: page_group must be true or false")
        scale = data.pop("scale", None)
        if scale is not None and not (_is_num(scale) and 0 < scale <= 4):
            raise BakeError(f"{where}: scale must be a number above 0 and at most 4")
        if grouped or scale is not None:
            folders[path.parent] = (grouped, scale)
        recipes.append((path, where, data))

    def folder_settings(path: Path, s: Sprite) -> Sprite:
        # The nearest folder that says wins, so a page group may hold a folder of another scale.
        grouped, scale = False, None
        for parent in path.parents:
            if parent in folders:
                g, sc = folders[parent]
                if scale is None and sc is not None:
                    scale = sc
                if g and not grouped:
                    grouped = True
                    s.group = "page:" + _rel(parent, art)
            if parent == art:
                break
        s.own_pages = grouped
        if scale is not None:
            s.scale = _tidy(scale)
        return s

    named_groups = []  # (group, pattern) from pages.json, in the order written
    pages_file = art / "pages.json"
    if pages_file.is_file():
        where = _rel(pages_file, root)
        try:
            data = json.loads(pages_file.read_text())
        except (ValueError, UnicodeDecodeError) as e:
            raise BakeError(f"{where}: not valid JSON: {e}") from None
        if not isinstance(data, dict):
            raise BakeError(f"{where}: must be an object of group names and lists of name patterns")
        for group, patterns in data.items():
            if not isinstance(patterns, list) or not all(isinstance(p, str) and p for p in patterns):
                raise BakeError(f"{where}: {group}: must be a list of name patterns")
            named_groups += [(group, p) for p in patterns]

    def named_group(s: Sprite) -> Sprite:
        for group, pattern in named_groups:
            if fnmatch.fnmatchcase(s.name, pattern):
                s.group = "pages:" + group
                s.own_pages = True
                break
        return s

    templates = set()
    for path, where, data in recipes:
        for key, entry in data.items():
            if isinstance(entry, dict) and "template" in entry:
                t = entry["template"]
                if not isinstance(t, str) or not (path.parent / t).is_file():
                    raise BakeError(f"{where}: {key}: template '{t}' is not an SVG file beside it")
                templates.add((path.parent / t).resolve())

    for path in sorted(art.rglob("*.svg")):
        if path.resolve() in templates:
            continue
        add(named_group(folder_settings(path, Sprite(path.stem, _rel(path, root), path, None, group_of(path)))))

    settings = []  # (name, border, pivot, where) applied once every sprite exists
    for path, where, data in recipes:
        for key, entry in data.items():
            here = f"{where}: {key}"
            if not isinstance(entry, dict):
                raise BakeError(f"{here}: must be an object")
            if "template" not in entry:
                unknown = set(entry) - {"border", "pivot"}
                if unknown:
                    raise BakeError(f"{here}: unknown setting '{sorted(unknown)[0]}' (border, pivot, template)")
                settings.append((key, entry.get("border"), entry.get("pivot"), here))
                continue
            unknown = set(entry) - {"template", "sprites", "defaults", "border", "pivot"}
            if unknown:
                raise BakeError(f"{here}: unknown family setting '{sorted(unknown)[0]}'")
            members = entry.get("sprites")
            if not isinstance(members, dict) or not members:
                raise BakeError(f"{here}: a family needs a non-empty 'sprites' object")
            defaults = entry.get("defaults", {})
            if not isinstance(defaults, dict):
                raise BakeError(f"{here}: 'defaults' must be an object")
            tpath = path.parent / entry["template"]
            template = tpath.read_text()
            for name, values in members.items():
                there = f"{where}: {name}"
                if not isinstance(values, dict):
                    raise BakeError(f"{there}: must be an object of template values")
                subst = dict(defaults)
                for k, v in values.items():
                    if k in ("border", "pivot"):
                        continue
                    if not _SUBST_KEY.match(k):
                        raise BakeError(f"{there}: '{k}' is neither a setting nor an upper-case template value")
                    if not (isinstance(v, str) or _is_num(v)):
                        raise BakeError(f"{there}: value of {k} must be a string or a number")
                    subst[k] = v
                text = _fill(template, subst, there)
                add(named_group(folder_settings(path, Sprite(name, there, None, text.encode(), group_of(path)))))
                settings.append((name, values.get("border", entry.get("border")),
                                 values.get("pivot", entry.get("pivot")), there))

    for name, border, pivot, where in settings:
        if name not in sprites:
            raise BakeError(f"{where}: no sprite is named '{name}'")
        s = sprites[name]
        if border is not None:
            if s.border is not None:
                raise BakeError(f"{where}: the border of '{name}' is already given elsewhere")
            s.border = _check_border(border, where)
            s.border_where = where
        if pivot is not None:
            if s.pivot is not None:
                raise BakeError(f"{where}: the pivot of '{name}' is already given elsewhere")
            s.pivot = _check_pivot(pivot, where)
    return [sprites[n] for n in sorted(sprites)]


def _pixels_path(cache: Path, key: str) -> Path:
    return cache / "art" / key[:2] / f"{key}.px"


def _render(job):
    """Renders one SVG into the cache; returns its size in page pixels. Runs in a worker."""
    where, svg_path, svg_text, key, cache, scale = job
    out = _pixels_path(cache, key)
    if out.exists():
        with open(out, "rb") as f:
            return struct.unpack("<II", f.read(8))
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=cache) as tmp:
        src = svg_path
        if src is None:
            src = Path(tmp) / "sprite.svg"
            src.write_bytes(svg_text)
        png = Path(tmp) / "sprite.png"
        r = subprocess.run(["rsvg-convert", "-z", str(scale), str(src), "-o", str(png)], capture_output=True)
        if r.returncode != 0 or not png.exists() or png.stat().st_size == 0:
            why = first_line(r.stderr).replace(f"SVG {src} ", "SVG ").replace(f"SVG {src}: ", "SVG: ")
            raise BakeError(f"{where}: does not render: {why}")
        try:
            w, h, rgba = pngio.read(png)
        except pngio.PngError as e:
            raise BakeError(f"{where}: does not render: {e}") from None
    tmp_out = out.with_name(out.name + f".{os.getpid()}")
    tmp_out.write_bytes(struct.pack("<II", w, h) + zlib.compress(bytes(rgba), 1))
    os.replace(tmp_out, out)
    return w, h


def _load_pixels(cache: Path, key: str):
    data = _pixels_path(cache, key).read_bytes()
    w, h = struct.unpack("<II", data[:8])
    return w, h, zlib.decompress(data[8:])


def _compose(page_w: int, page_h: int, members, cache: Path) -> bytes:
    """members: [(key, x, y)] where x, y is the drawn area's top-left corner."""
    stride = page_w * 4
    page = bytearray(stride * page_h)
    for key, x, y in members:
        w, h, px = _load_pixels(cache, key)
        row = w * 4
        for r in range(h):
            line = px[r * row : (r + 1) * row]
            ext = line[:4] + line + line[-4:]
            at = (y + r) * stride + (x - 1) * 4
            page[at : at + len(ext)] = ext
        # The extruded top and bottom rows copy the first and last rows, corners included.
        top = (y * stride + (x - 1) * 4, (y - 1) * stride + (x - 1) * 4)
        bottom = ((y + h - 1) * stride + (x - 1) * 4, (y + h) * stride + (x - 1) * 4)
        n = (w + 2) * 4
        for src, dst in (top, bottom):
            page[dst : dst + n] = page[src : src + n]
    return pngio.encode(page_w, page_h, bytes(page))


def _pack(boxes, sprites, saved: dict, used: dict):
    """Packs, or reuses a packing of the last bake when no box changed (packing many sprites takes
    a while). `saved` holds the last bake's packings by key; the ones used now go into `used`."""
    key = digest(CACHE_FORMAT, str(PAGE_MAX), json.dumps(boxes))
    if key in saved:
        try:
            data = saved[key]
            used[key] = data
            return [tuple(p) for p in data["pages"]], {k: tuple(v) for k, v in data["places"].items()}
        except (TypeError, KeyError):
            pass
    try:
        pages, places = pack.pack(boxes, PAGE_MAX)
    except ValueError as e:
        name, why = str(e).split(": ", 1)
        where = next(s.where for s in sprites if s.name == name)
        raise BakeError(f"{where}: too big for an atlas page ({why})") from None
    used[key] = {"pages": pages, "places": places}
    return pages, places


def bake(source: Path, out: Path, cache: Path, jobs: int | None = None, log=print) -> None:
    root = source.parent
    art = source / "art"
    sprites = collect(art, root) if art.is_dir() else []
    cache.mkdir(parents=True, exist_ok=True)

    version = tool_version(["rsvg-convert", "--version"])
    for s in sprites:
        body = s.svg_text if s.svg_text is not None else s.svg_path.read_bytes()
        s.key = digest(CACHE_FORMAT, version, str(s.scale), body)

    todo = [s for s in sprites if not _pixels_path(cache, s.key).exists()]
    if todo:
        jobs_list = [(s.where, s.svg_path, s.svg_text, s.key, cache, s.scale) for s in todo]
        if len(todo) == 1 or jobs == 1:
            sizes = [_render(j) for j in jobs_list]
        else:
            with ProcessPoolExecutor(max_workers=min(jobs or os.cpu_count() or 4, len(todo))) as ex:
                sizes = list(ex.map(_render, jobs_list))
        for s, size in zip(todo, sizes):
            s.size = size
    for s in sprites:
        if s.size == (0, 0):
            s.size = _render((s.where, s.svg_path, s.svg_text, s.key, cache, s.scale))

    for s in sprites:
        w, h = s.size[0] / s.scale, s.size[1] / s.scale
        if s.border is not None and (s.border[0] + s.border[2] > w or s.border[1] + s.border[3] > h):
            raise BakeError(f"{s.border_where}: border {s.border} of '{s.name}' does not fit its {w:g}x{h:g} size")

    # Packed by folder so that one screen's sprites tend to share a page, big ones first.
    margin = 2 * EXTRUDE + PADDING
    # A page group's sprites go onto pages of their own after the shared ones.
    order = sorted(sprites, key=lambda s: (s.own_pages, s.group, -s.size[1], -s.size[0], s.name))
    batches = {}
    for s in order:
        batches.setdefault(s.group if s.own_pages else "", []).append((s.name, s.size[0] + margin, s.size[1] + margin))
    pages, places = [], {}
    pack_file = cache / "art_pack.json"
    try:
        saved = json.loads(pack_file.read_text()).get("packings", {}) if pack_file.exists() else {}
    except (ValueError, AttributeError):
        saved = {}
    used = {}
    for boxes in batches.values():
        got_pages, got_places = _pack(boxes, sprites, saved, used)
        for name, (page, x, y) in got_places.items():
            places[name] = (page + len(pages), x, y)
        pages += got_pages
    write_if_changed(pack_file, json.dumps({"packings": used}).encode())

    out.mkdir(parents=True, exist_ok=True)
    manifest = Manifest(cache / "art_pages.json")
    atlas = {}
    members = [[] for _ in pages]
    for s in sprites:
        page, bx, by = places[s.name]
        x, y = bx + EXTRUDE, by + EXTRUDE
        members[page].append((s.key, x, y))
        entry = {"page": f"atlas_{page}.png", "x": x, "y": y, "w": s.size[0], "h": s.size[1], "scale": s.scale}
        if s.border is not None:
            entry["border"] = s.border
        if s.pivot is not None:
            entry["pivot"] = s.pivot
        atlas[s.name] = entry

    written = 0
    for i, (pw, ph) in enumerate(pages):
        name = f"atlas_{i}.png"
        key = digest(CACHE_FORMAT, str((pw, ph)), json.dumps(sorted(members[i])))
        if not manifest.fresh(out / name, name, key):
            write_if_changed(out / name, _compose(pw, ph, members[i], cache))
            written += 1
        manifest.record(name, key)
    for name in manifest.stale():
        (out / name).unlink(missing_ok=True)
    for old in out.glob("atlas_*.png"):
        if old.name not in manifest.new:
            old.unlink()
    manifest.save()
    # Pixels no sprite uses any more go, so the cache does not grow with every edit.
    used = {_pixels_path(cache, s.key) for s in sprites}
    for old in (cache / "art").glob("*/*.px"):
        if old not in used:
            old.unlink()
    write_if_changed(out / "atlas.json", (json.dumps(atlas, indent=1, sort_keys=True) + "\n").encode())
    log(f"art: {len(sprites)} sprites ({len(todo)} rendered), {len(pages)} atlas pages ({written} written)")
