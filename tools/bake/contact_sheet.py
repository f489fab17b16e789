#!/usr/bin/env python3
"""Draws baked sprites at canvas size (1x) onto one review picture, straight from the atlas, the way
the game will show them: every sprite with its name, and the nine-slices stretched to the sizes
the widget kit uses.

    contact_sheet.py BAKED_ASSETS_DIR OUT.png [--prefix ui_ --prefix star_]
    contact_sheet.py BAKED_ASSETS_DIR OUT_DIR --families SOURCE_ART_DIR

The second form writes one sheet per folder of the art sources (OUT_DIR/<folder>.png), with the
sprites drawn from that folder's SVGs and recipe families.
"""
import argparse
import base64
import json
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import pngio  # noqa: E402


class Atlas:
    def __init__(self, folder: Path) -> None:
        self.folder = folder
        self.entries = json.loads((folder / "atlas.json").read_text())
        self.pages: dict[str, tuple[int, int, bytearray]] = {}

    def _page(self, name: str):
        if name not in self.pages:
            self.pages[name] = pngio.read(self.folder / name)
        return self.pages[name]

    def pixels(self, name: str):
        """The sprite's own page pixels: (w, h, rgba)."""
        e = self.entries[name]
        pw, _ph, page = self._page(e["page"])
        out = bytearray()
        for r in range(e["h"]):
            at = ((e["y"] + r) * pw + e["x"]) * 4
            out += page[at : at + e["w"] * 4]
        return e["w"], e["h"], out

    def image(self, name: str, w: float | None = None, h: float | None = None):
        """The sprite at canvas size, nine-sliced to w x h canvas pixels when it has a border."""
        e = self.entries[name]
        sw, sh, px = self.pixels(name)
        s = e["scale"]
        tw = round((w or sw / s) * s)
        th = round((h or sh / s) * s)
        if (tw, th) != (sw, sh):
            l, b, r, t = (round(v * s) for v in e.get("border", [0, 0, 0, 0]))
            px = _nine_slice(sw, sh, px, tw, th, l, b, r, t)
        return _half(tw, th, px, s)


def _axis_map(src: int, dst: int, lo: int, hi: int) -> list[int]:
    """Which source column (or row) each destination one shows: the ends kept (scaled down together
    when the span is too short for both, as the kit does), the middle stretched."""
    k = min(1.0, dst / (lo + hi)) if lo + hi else 1.0
    d_lo, d_hi = lo * k, hi * k
    out = []
    for i in range(dst):
        c = i + 0.5
        if c < d_lo:
            out.append(int(c / k))
        elif c >= dst - d_hi:
            out.append(src - hi + int((c - (dst - d_hi)) / k))
        else:
            mid_dst, mid_src = dst - d_lo - d_hi, src - lo - hi
            out.append(lo + int((c - d_lo) * mid_src / mid_dst) if mid_src > 0 else lo)
    return [min(max(v, 0), src - 1) for v in out]


def _nine_slice(sw, sh, px, tw, th, l, b, r, t) -> bytearray:
    cols = _axis_map(sw, tw, l, r)
    rows = _axis_map(sh, th, t, b)  # image rows run top down
    out = bytearray()
    for y in rows:
        line = px[y * sw * 4 : (y + 1) * sw * 4]
        for x in cols:
            out += line[x * 4 : x * 4 + 4]
    return out


def _half(w: int, h: int, px: bytearray, scale: int):
    """Box-filters the scale x scale blocks down to canvas pixels, with alpha weighting."""
    ow, oh = w // scale, h // scale
    out = bytearray(ow * oh * 4)
    n = scale * scale
    for y in range(oh):
        for x in range(ow):
            acc = [0, 0, 0, 0]
            for dy in range(scale):
                at = ((y * scale + dy) * w + x * scale) * 4
                for dx in range(scale):
                    p = at + dx * 4
                    a = px[p + 3]
                    acc[0] += px[p] * a
                    acc[1] += px[p + 1] * a
                    acc[2] += px[p + 2] * a
                    acc[3] += a
            o = (y * ow + x) * 4
            if acc[3]:
                out[o] = acc[0] // acc[3]
                out[o + 1] = acc[1] // acc[3]
                out[o + 2] = acc[2] // acc[3]
                out[o + 3] = acc[3] // n
    return ow, oh, out


def _href(img) -> str:
    w, h, px = img
    return "data:image/png;base64," + base64.b64encode(pngio.encode(w, h, bytes(px))).decode()


def _text(x, y, s, size=16, anchor="start", fill="#fff"):
    common = f'x="{x}" y="{y}" font-family="Play" font-weight="bold" font-size="{size}" text-anchor="{anchor}"'
    return (f'<text {common} fill="#14121f" stroke="#14121f" stroke-width="5" stroke-linejoin="round">{s}</text>'
            f'<text {common} fill="{fill}">{s}</text>')


def _natural(name: str):
    """g2 before g10."""
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", name)]


def sheet(atlas: Atlas, prefixes: list[str], only: set[str] | None = None) -> str:
    names = sorted((n for n in atlas.entries if (only is None or n in only) and
                   (not prefixes or any(n.startswith(p) for p in prefixes))), key=_natural)
    parts: list[str] = []
    defs: list[str] = []
    pages: dict[str, str] = {}

    def put(name, x, y, w=None, h=None, k=1.0):
        e = atlas.entries[name]
        if w is None and h is None:
            # At its own size (or k of it) the sprite is a crop of its page, which rsvg scales itself.
            s = e["scale"] / k
            if e["page"] not in pages:
                pages[e["page"]] = f"page{len(pages)}"
                data = base64.b64encode((atlas.folder / e["page"]).read_bytes()).decode()
                defs.append(f'<image id="{pages[e["page"]]}" href="data:image/png;base64,{data}"/>')
            parts.append(f'<svg x="{x}" y="{y}" width="{e["w"] / s}" height="{e["h"] / s}" '
                         f'viewBox="{e["x"]} {e["y"]} {e["w"]} {e["h"]}"><use href="#{pages[e["page"]]}"/></svg>')
            return e["w"] / s, e["h"] / s
        img = atlas.image(name, w, h)
        parts.append(f'<image x="{x}" y="{y}" width="{img[0]}" height="{img[1]}" href="{_href(img)}"/>')
        return img[0], img[1]

    # Every sprite at its own size, named.
    # Full-screen pictures (maps, comic pages) at half size, so a family of them stays one sheet.
    def shrink(n):
        return 0.5 if atlas.entries[n]["w"] // atlas.entries[n]["scale"] > 960 else 1.0

    width = 1280
    x, y, row_h = 16, 16, 0
    for name in names:
        e = atlas.entries[name]
        k = shrink(name)
        w, h = int(e["w"] // e["scale"] * k), int(e["h"] // e["scale"] * k)
        cell_w = max(w, 9 * len(name)) + 16
        if x + cell_w > width - 16:
            x, y, row_h = 16, y + row_h + 30, 0
        put(name, x, y, k=k)
        label = name if k == 1 else f"{name} (half size)"
        parts.append(f'<text x="{x}" y="{y + h + 16}" font-family="Play" font-size="12" fill="#aab1d0">{label}</text>')
        x += cell_w
        row_h = max(row_h, h)
    top = y + row_h + 40

    # The kit at work: a panel with tabs, a header, cells, rows, bars and buttons.
    have = set(names)
    if {"ui_panel", "ui_button_green", "ui_cell", "ui_bar_back"} <= have:
        px0, py0 = 16, top
        put("ui_panel", px0, py0, 760, 440)
        put("ui_panel_header", px0 + 16, py0 + 14, 728, 52)
        parts.append(_text(px0 + 380, py0 + 49, "Weapons", 26, "middle"))
        put("ui_close", px0 + 700, py0 + 14)
        tabs = (("ui_tab_on", "Hero"), ("ui_tab_off", "Friend 1"), ("ui_tab_off", "Friend 2"))
        for i, (tab, label) in enumerate(tabs):
            put(tab, px0 + 20 + i * 158, py0 + 78, 150, 50)
            parts.append(_text(px0 + 95 + i * 158, py0 + 110, label, 20, "middle"))
        put("ui_panel_inner", px0 + 20, py0 + 140, 340, 280)
        for i, (label, value) in enumerate((("Damage", "420"), ("Bullets", "30"), ("Reload", "2.2"))):
            put("ui_row", px0 + 34, py0 + 154 + i * 48, 312, 42)
            parts.append(_text(px0 + 50, py0 + 182 + i * 48, label, 20, fill="#aab1d0"))
            parts.append(_text(px0 + 332, py0 + 182 + i * 48, value, 22, "end"))
        for i, fill in enumerate(("ui_bar_fill_red", "ui_bar_fill_green", "ui_bar_fill_yellow", "ui_bar_fill_blue")):
            by = py0 + 304 + (i // 2) * 34
            bx = px0 + 34 + (i % 2) * 160
            put("ui_bar_back", bx, by, 150, 24)
            put(fill, bx + 4, by + 4, 142 * (0.1 + 0.3 * i), 16)  # as the kit's bar insets its fill
        for i, (button, label) in enumerate((("ui_button_blue", "Equip"), ("ui_button_green", "Upgrade"),
                                              ("ui_button_red", "Sell"))):
            put(button, px0 + 28 + i * 110, py0 + 366, 104, 48)
            parts.append(_text(px0 + 80 + i * 110, py0 + 398, label, 20, "middle"))
        for i in range(8):
            cx, cy = px0 + 376 + (i % 4) * 94, py0 + 140 + (i // 4) * 94
            put("ui_cell_selected" if i == 1 else "ui_cell", cx, cy, 88, 88)
            if i < 6:
                for s in range(3):
                    star = "star_full_2" if i == 5 else ("star_full" if s <= i % 3 else "star_empty")
                    put(star, cx + 6 + s * 26, cy + 52)
            if i == 3:
                put("ui_lock", cx + 24, cy + 18)
            if i == 0:
                put("ui_badge", cx + 70, cy - 6)
        put("ui_button_orange", px0 + 376, py0 + 330, 176, 56)
        parts.append(_text(px0 + 464, py0 + 366, "Draw x10", 22, "middle"))
        put("ui_button_grey", px0 + 562, py0 + 330, 176, 56)
        parts.append(_text(px0 + 650, py0 + 366, "Locked", 22, "middle", "#cfd6e6"))
        put("ui_icon_gold", px0 + 380, py0 + 398)
        parts.append(_text(px0 + 418, py0 + 422, "1,284,900", 22))
        put("ui_icon_gem", px0 + 540, py0 + 398)
        parts.append(_text(px0 + 580, py0 + 422, "640", 22))
        put("ui_icon_ticket", px0 + 640, py0 + 399)
        parts.append(_text(px0 + 684, py0 + 422, "12", 22))
        # Slider and scroll bar beside the panel.
        sx = px0 + 800
        put("ui_bar_back", sx, py0 + 32, 300, 20)  # a slider's track
        put("ui_bar_fill_blue", sx + 3, py0 + 35, 180, 14)
        put("ui_slider_knob", sx + 165, py0 + 24)
        put("ui_dim", sx, py0 + 80, 300, 40)
        parts.append(f'<text x="{sx + 150}" y="{py0 + 107}" font-family="Play" font-size="18" '
                     'text-anchor="middle" fill="#1b1c30">ui_dim</text>')
        put("ui_panel_inner", sx + 320, py0 + 10, 40, 180)
        put("ui_scroll_thumb", sx + 346, py0 + 16, 8, 60)
        put("ui_button_green", sx, py0 + 140, 120, 44)
        parts.append(_text(sx + 60, py0 + 169, "44 tall", 18, "middle"))
        top = py0 + 460

    height = top + 16
    body = "<defs>" + "".join(defs) + "</defs>\n" + "\n".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<rect width="{width}" height="{height}" fill="#4b86a0"/>'
            f'<rect y="0" width="{width}" height="{height}" fill="#17305c" opacity=".6"/>{body}</svg>')


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("baked")
    ap.add_argument("out")
    ap.add_argument("--prefix", action="append", default=[])
    ap.add_argument("--families", metavar="SOURCE_ART_DIR")
    args = ap.parse_args()
    atlas = Atlas(Path(args.baked))
    if not args.families:
        _render(sheet(atlas, args.prefix), Path(args.out))
        return 0
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    jobs = []
    for folder in sorted(p for p in Path(args.families).iterdir() if p.is_dir()):
        names = family_names(folder) & set(atlas.entries)
        if names:
            jobs.append((sheet(atlas, args.prefix, names), out / f"{folder.name}.png"))
    with ThreadPoolExecutor() as pool:  # rsvg does the work, one process a sheet
        list(pool.map(lambda job: _render(*job), jobs))
    return 0


def family_names(folder: Path) -> set[str]:
    """The sprites that a folder of art sources makes: its SVGs, less templates, plus recipe members."""
    names = {p.stem for p in folder.rglob("*.svg")}
    for recipes in folder.rglob("recipes.json"):
        for entry in json.loads(recipes.read_text()).values():
            if isinstance(entry, dict) and "template" in entry:
                names.discard(Path(entry["template"]).stem)
                names |= set(entry.get("sprites", {}))
    return names


def _render(svg: str, out: Path) -> None:
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", f.name, "-o", str(out)], check=True)
    finally:
        Path(f.name).unlink()


if __name__ == "__main__":
    sys.exit(main())
