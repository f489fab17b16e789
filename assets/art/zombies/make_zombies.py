#!/usr/bin/env python3
"""Writes the zombie rig parts, portraits and boss gear as SVGs plus recipes.json.

Run from the repository root: python3 assets/art/zombies/make_zombies.py assets/art/zombies
The rig sizes and pivots here must match the joints in src/scenes/figures/zombie_figure.cpp."""
import json, os, sys

OUT = sys.argv[1]
OL = "#14121f"
os.makedirs(OUT, exist_ok=True)


class Doc:
    def __init__(self, pfx):
        self.pfx, self.n, self.parts = pfx, 0, []

    def cid(self):
        self.n += 1
        return f"{self.pfx}{self.n}"

    def add(self, s):
        self.parts.append(s)

    def shape(self, tag, attrs, fill, bbox, shade=True, hl=True, sw=4):
        """A flat shape with its bottom shade, top highlight and outline."""
        a = " ".join(f'{k}="{v}"' for k, v in attrs.items())
        self.add(f'<{tag} {a} fill="{fill}"/>')
        x0, y0, x1, y1 = bbox
        h = y1 - y0
        if shade or hl:
            c = self.cid()
            self.add(f'<clipPath id="{c}"><{tag} {a}/></clipPath>')
            if shade:
                self.add(f'<rect x="{x0-2}" y="{y0 + h*0.62:.1f}" width="{x1-x0+4}" height="{h*0.4+2:.1f}" '
                         f'fill="#000" opacity=".22" clip-path="url(#{c})"/>')
            if hl:
                self.add(f'<rect x="{x0-2}" y="{y0-2}" width="{x1-x0+4}" height="{max(3, h*0.16)+2:.1f}" '
                         f'fill="#fff" opacity=".3" clip-path="url(#{c})"/>')
        if sw:
            self.add(f'<{tag} {a} fill="none" stroke="{OL}" stroke-width="{sw}" stroke-linejoin="round"/>')

    def rr(self, x, y, w, h, r, fill, **k):
        self.shape("rect", {"x": x, "y": y, "width": w, "height": h, "rx": r}, fill, (x, y, x + w, y + h), **k)

    def el(self, cx, cy, rx, ry, fill, **k):
        self.shape("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, fill, (cx - rx, cy - ry, cx + rx, cy + ry), **k)

    def poly(self, pts, fill, **k):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.shape("polygon", {"points": " ".join(f"{x},{y}" for x, y in pts)}, fill,
                   (min(xs), min(ys), max(xs), max(ys)), **k)

    def flat(self, s):  # plain markup: details drawn without outline
        self.add(s)

    def markup(self):
        return "".join(self.parts)


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{body}</svg>\n'


def dark(c, f=0.72):
    c = c.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


# ---- rigs: canvas size and pivot (canvas px, y down) for every part of a build ----
RIG = {
    "thin":   {"head": (60, 64, 30, 60), "body": (56, 64, 28, 58), "arm": (56, 24, 46, 10), "leg": (28, 56, 14, 6)},
    "fat":    {"head": (60, 64, 30, 60), "body": (84, 72, 42, 66), "arm": (60, 28, 50, 11), "leg": (34, 44, 17, 6)},
    "brute":  {"head": (60, 64, 30, 60), "body": (88, 76, 44, 70), "arm": (72, 32, 62, 12), "leg": (36, 56, 18, 6)},
    "crawl":  {"head": (60, 64, 30, 60), "body": (88, 48, 44, 32), "arm": (56, 24, 46, 10)},
}
RIG["runner"] = RIG["thin"]
RIG["shield"] = RIG["thin"]
RIG["spit"] = RIG["thin"]
RIG["armour"] = RIG["brute"]


def rig_of(b):
    return RIG[b]


# ---- the forty ----
# build, skin, shirt, pants, head gear, mouth, body gear, arm gear, leg gear, eye colour
Z = {
    1:  ("thin", "#8fb573", "#5b7fb8", "#5a5068", [], "slack", ["torn"], [], [], "#f4ef9a"),
    2:  ("thin", "#9bb07a", "#b8905b", "#4a5a7a", ["bald"], "slack", ["torn"], ["bandage"], ["bandage"], "#f4ef9a"),
    3:  ("thin", "#87a96e", "#b85b5b", "#4d4a5e", ["hair"], "open", ["torn"], [], [], "#f4ef9a"),
    4:  ("crawl", "#8fa86c", "#7a8a52", "#5a5068", [], "slack", ["torn"], [], [], "#f4ef9a"),
    5:  ("thin", "#7fa864", "#6a6a7a", "#3d3a4a", [], "teeth", ["torn", "ribs"], [], [], "#ffd94a"),
    6:  ("runner", "#92b878", "#d8503c", "#d8503c", ["headband"], "open", ["stripe"], [], ["sneaker"], "#f4ef9a"),
    7:  ("fat", "#9dbb62", "#c8c07a", "#5a5068", ["bald"], "slack", ["pustules"], [], [], "#ffd94a"),
    8:  ("thin", "#a0a8a0", "#7a4a8a", "#3d3a4a", ["longhair"], "scream", ["torn"], [], [], "#ff6a6a"),
    9:  ("thin", "#8fb573", "#ff8a2a", "#4a5a7a", ["hardhat"], "slack", ["vest"], [], ["boots"], "#f4ef9a"),
    10: ("fat", "#a8b07a", "#e8e2d2", "#4d4a5e", ["bald"], "teeth", ["apron"], ["cleaver"], [], "#ffd94a"),
    11: ("thin", "#8fb573", "#4a6ab0", "#3a4a80", ["mailcap"], "slack", ["mailbag"], [], [], "#f4ef9a"),
    12: ("fat", "#9bb57a", "#f2efe6", "#3d3a4a", ["chefhat"], "open", ["chef"], [], [], "#f4ef9a"),
    13: ("thin", "#b0bca0", "#f0e8ee", "#f0e8ee", ["nursecap", "hair"], "slack", ["nurse"], [], [], "#ff6a6a"),
    14: ("armour", "#7fa06a", "#5c6e3e", "#4e5e34", ["armyhelm"], "slack", ["fatigues", "plates"], [], ["boots"], "#ffd94a"),
    15: ("shield", "#8aa870", "#2e3550", "#2e3550", ["riothelm"], "slack", ["padded"], [], ["boots"], "#ffd94a"),
    16: ("spit", "#8cc05a", "#6a7a4a", "#4d4a5e", ["bald"], "spit", ["torn", "sacks"], [], [], "#c6ff4a"),
    17: ("crawl", "#88c050", "#4e6a3a", "#3d3a4a", [], "spit", ["sacks"], [], [], "#c6ff4a"),
    18: ("brute", "#8a9a6a", "#6a4a3a", "#4a3a30", ["bald", "scar"], "teeth", ["ribs", "strap"], ["bone"], [], "#ff6a6a"),
    19: ("runner", "#9aa878", "#4a4a5e", "#3a3a4a", ["hair"], "teeth", ["torn"], ["claws"], [], "#ffd94a"),
    20: ("thin", "#8a9a74", "#5e5a4a", "#4a463a", ["gasmask"], "none", ["fatigues"], [], ["boots"], "#ff6a6a"),
    21: ("fat", "#8aa870", "#f2d02e", "#f2d02e", ["hazhood"], "none", ["hazmat"], [], ["boots"], "#ff6a6a"),
    22: ("brute", "#7a9a5a", "#7a6a5a", "#4d4a5e", ["bald", "scar"], "teeth", ["torn", "ribs"], ["spikes"], [], "#ff6a6a"),
    23: ("runner", "#8a8a9a", "#2a2a3a", "#2a2a3a", ["hood"], "teeth", ["cloak"], ["claws"], [], "#ff4a4a"),
    24: ("thin", "#4a3a38", "#2a2220", "#2a2220", ["burnt"], "teeth", ["embers"], ["embers"], ["embers"], "#ffb03a"),
    25: ("thin", "#9cc8e0", "#5a7ab0", "#3a4a70", ["ice"], "teeth", ["frost"], ["frost"], [], "#e0ffff"),
    26: ("thin", "#8aa0a8", "#4a4a5a", "#3a3a4a", ["coil"], "teeth", ["coils"], ["sparkarm"], [], "#6ae0ff"),
    27: ("armour", "#7a8a6a", "#6a7080", "#5a6070", ["greathelm"], "none", ["fullplate"], ["gauntlet"], ["greave"], "#ff4a4a"),
    28: ("armour", "#7a9060", "#7a2a2a", "#3a3040", ["hornhelm"], "teeth", ["spikeplate"], ["gauntlet"], ["greave"], "#ff4a4a"),
    29: ("thin", "#c8ccb8", "#5a5a5a", "#3a3a3a", ["bald", "ears"], "teeth", ["ribs"], ["claws"], [], "#ff4a4a"),
    30: ("crawl", "#8a7a8a", "#5a4a5a", "#3d3a4a", ["ears", "snout"], "teeth", ["ribs", "spine"], ["claws"], [], "#ff4a4a"),
    31: ("fat", "#a08aa8", "#6a5070", "#4a3a50", ["stitch"], "teeth", ["stitches", "belly_mouth"], ["hook"], [], "#c6ff4a"),
    32: ("spit", "#8aa09a", "#3a4a5a", "#2a3a4a", ["tentahead"], "teeth", ["tentacles"], ["tentarm"], [], "#c6ff4a"),
    33: ("runner", "#a8a09a", "#5a2a2a", "#3a2a2a", ["bald", "scar"], "teeth", ["ribs", "strap"], ["blades"], [], "#ff4a4a"),
    34: ("brute", "#8a8a7a", "#6a6a60", "#4a4a40", ["rockhelm"], "teeth", ["rock"], ["rockfist"], ["rock"], "#ffb03a"),
    35: ("thin", "#b8c0d8", "#3a3a5a", "#3a3a5a", ["hood"], "scream", ["shroud"], ["claws"], ["shroud"], "#9ae8ff"),
    36: ("fat", "#7a6a8a", "#4a3a50", "#3a2a40", ["horns"], "teeth", ["spikes", "pustules"], ["spikes"], [], "#ff4a4a"),
    37: ("spit", "#7aa050", "#4a5a2a", "#3a4a20", ["plaguecrown"], "spit", ["robe", "sacks"], ["staff"], [], "#c6ff4a"),
    38: ("armour", "#7a8a6a", "#d8a830", "#b08020", ["goldhelm"], "none", ["goldplate"], ["goldgaunt"], ["goldgreave"], "#6ae0ff"),
    39: ("thin", "#5a4a6a", "#2a1a3a", "#2a1a3a", ["horns", "manyeyes"], "scream", ["shroud", "spine"], ["claws"], [], "#ff3aff"),
    40: ("brute", "#8aa070", "#2a2a4a", "#2a2a4a", ["crown"], "teeth", ["suit", "cape"], ["ring"], [], "#ffd94a"),
}

BLOOD = "#8a1a2a"
METAL = "#8a93a8"
GOLD = "#f0c040"
DARKM = "#3a3a4a"


# ---- head: canvas 60x64, skull x 12..48, y 22..58, neck (30, 60); face on the left ----
def head(d, z, key):
    build, skin, shirt, pants, hg, mouth, bg, ag, lg, eye = z
    d.rr(24, 48, 12, 14, 3, skin, hl=False)  # neck
    if "ears" in hg:
        d.poly([(38, 30), (50, 6), (48, 32)], skin)
    if "snout" in hg:
        d.rr(2, 38, 22, 16, 6, skin)
    if "horns" in hg:
        d.poly([(34, 26), (44, 2), (46, 28)], "#e8dcc0")
        d.poly([(18, 26), (14, 4), (28, 24)], "#d8ccb0")
    if "tentahead" in hg:
        for i, (x, y) in enumerate([(44, 6), (54, 14), (34, 2)]):
            d.flat(f'<path d="M36 30 Q{x+6} {y+14} {x} {y}" fill="none" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>')
            d.flat(f'<path d="M36 30 Q{x+6} {y+14} {x} {y}" fill="none" stroke="{dark(skin, .85)}" stroke-width="4" stroke-linecap="round"/>')
    big = build in ("brute", "armour")
    d.rr(12, 22, 36, 36, 13, skin)  # skull
    if "hair" in hg or "longhair" in hg:
        d.poly([(12, 30), (16, 18), (34, 14), (50, 22), (50, 44), (44, 34), (38, 26), (24, 28)], "#4a3a30")
        if "longhair" in hg:
            d.poly([(40, 24), (54, 28), (56, 60), (44, 50)], "#4a3a30")
    d.el(46, 40, 4, 6, dark(skin, .85), hl=False)  # ear
    if "scar" in hg:
        d.flat(f'<path d="M26 24 L34 40 M28 28 L32 26 M30 33 L35 31" stroke="{BLOOD}" stroke-width="2.5" fill="none"/>')
    if "stitch" in hg:
        d.flat(f'<path d="M14 38 H46 M20 34 V42 M28 34 V42 M36 34 V42" stroke="{OL}" stroke-width="2" fill="none"/>')
    if "burnt" in hg:
        d.el(30, 28, 10, 5, "#2a1e1c", shade=False, hl=False, sw=0)
        d.flat('<path d="M16 44 l4 -3 l3 4 M34 50 l4 -4 l3 3" stroke="#ff8a2a" stroke-width="2.5" fill="none"/>')
    # eyes
    if "manyeyes" in hg:
        for (x, y, r) in [(18, 34, 4), (28, 30, 3.5), (24, 42, 3), (34, 38, 3), (38, 28, 2.5)]:
            d.flat(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{eye}" stroke="{OL}" stroke-width="2"/>')
    elif mouth != "none" or "gasmask" in hg:
        if "gasmask" not in hg:
            d.flat(f'<circle cx="20" cy="36" r="5" fill="{eye}" stroke="{OL}" stroke-width="2.5"/><circle cx="18.5" cy="36.5" r="1.8" fill="{OL}"/>')
            d.flat(f'<circle cx="31" cy="35" r="4" fill="{dark(eye, .85)}" stroke="{OL}" stroke-width="2.5"/><circle cx="30" cy="35.5" r="1.5" fill="{OL}"/>')
            d.flat(f'<path d="M14 29 L25 31 M28 30 L36 29" stroke="{OL}" stroke-width="2.5" fill="none" stroke-linecap="round"/>')
    # mouth
    if mouth == "slack":
        d.flat(f'<rect x="13" y="46" width="13" height="6" rx="2" fill="#3a1a24" stroke="{OL}" stroke-width="2"/>')
    elif mouth == "open":
        d.flat(f'<ellipse cx="19" cy="49" rx="6" ry="6" fill="#3a1a24" stroke="{OL}" stroke-width="2"/>')
    elif mouth == "teeth":
        d.flat(f'<rect x="11" y="44" width="19" height="9" rx="2" fill="#3a1a24" stroke="{OL}" stroke-width="2"/>'
               f'<path d="M12 45 l3 4 l3 -4 l3 4 l3 -4 l3 4 l2 -4 M12 52 l3 -3 l3 3 l3 -3 l3 3 l3 -3" fill="#f2ecd8" stroke="#f2ecd8" stroke-width="1"/>')
    elif mouth == "scream":
        d.flat(f'<ellipse cx="20" cy="48" rx="8" ry="9" fill="#2a0a14" stroke="{OL}" stroke-width="2.5"/>'
               '<path d="M14 42 l2 3 l2 -3 l2 3 l2 -3 l2 3" fill="none" stroke="#f2ecd8" stroke-width="1.6"/>')
    elif mouth == "spit":
        d.flat(f'<ellipse cx="18" cy="48" rx="7" ry="5" fill="#3a1a24" stroke="{OL}" stroke-width="2"/>')
        d.flat(f'<path d="M14 50 q-2 6 0 10 q3 -2 2 -10" fill="#a8f040" stroke="{OL}" stroke-width="1.8"/>')
    # head gear
    if "hardhat" in hg:
        d.el(30, 24, 20, 11, "#f2c22e")
        d.rr(6, 24, 48, 6, 3, "#f2c22e", shade=False)
    if "chefhat" in hg:
        d.rr(14, 16, 32, 12, 2, "#f6f4ee", hl=False)
        d.el(20, 10, 9, 8, "#f6f4ee", shade=False)
        d.el(32, 6, 10, 8, "#f6f4ee", shade=False)
        d.el(42, 11, 8, 7, "#f6f4ee", shade=False)
    if "nursecap" in hg:
        d.poly([(16, 22), (22, 10), (42, 10), (46, 22)], "#f6f4ee")
        d.flat('<path d="M31 12 v8 M27 16 h8" stroke="#e0304a" stroke-width="3"/>')
    if "mailcap" in hg:
        d.rr(14, 14, 34, 12, 5, "#3a4a80")
        d.rr(4, 22, 20, 6, 3, "#2a3a60", hl=False)
        d.rr(26, 16, 8, 6, 2, GOLD, shade=False, sw=2)
    if "headband" in hg:
        d.rr(10, 26, 40, 7, 2, "#f6f4ee", shade=False)
        d.flat('<rect x="10" y="28" width="40" height="2.5" fill="#d8503c"/>')
        d.poly([(46, 28), (58, 24), (56, 34)], "#f6f4ee", shade=False)
    if "armyhelm" in hg:
        d.flat(f'<path d="M8 34 Q8 12 30 12 Q52 12 52 34 Z" fill="#5c6e3e" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
        d.flat('<path d="M14 20 Q22 15 32 15" stroke="#fff" stroke-width="3" opacity=".3" fill="none"/>')
        d.flat(f'<path d="M20 44 Q22 56 32 58" stroke="{OL}" stroke-width="2" fill="none"/>')
    if "riothelm" in hg:
        d.flat(f'<path d="M8 40 Q6 12 30 12 Q54 12 52 42 L46 56 L30 58 Z" fill="#2e3550" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
        d.flat(f'<path d="M8 30 L28 28 L30 50 L10 50 Z" fill="#9ad0f0" opacity=".55" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')
        d.flat('<path d="M14 32 L20 32" stroke="#fff" stroke-width="2.5" opacity=".6"/>')
        d.flat(f'<circle cx="20" cy="38" r="3" fill="{eye}"/>')
    if "gasmask" in hg:
        d.flat(f'<circle cx="20" cy="34" r="6" fill="#c02a2a" stroke="{OL}" stroke-width="3"/><circle cx="32" cy="33" r="5" fill="#a02a2a" stroke="{OL}" stroke-width="3"/>')
        d.rr(4, 40, 18, 14, 5, "#5a5a4a")
        d.flat(f'<path d="M8 44 h10 M8 48 h10" stroke="{OL}" stroke-width="2"/>')
        d.flat(f'<path d="M14 26 H46" stroke="{OL}" stroke-width="4"/>')
    if "hazhood" in hg:
        d.flat(f'<path d="M6 44 Q4 10 30 10 Q56 10 54 44 L52 60 H10 Z" fill="#f2d02e" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
        d.flat(f'<rect x="8" y="24" width="30" height="22" rx="6" fill="#2a3a4a" stroke="{OL}" stroke-width="3"/>')
        d.flat('<path d="M12 28 l8 0" stroke="#fff" stroke-width="2.5" opacity=".5"/>')
        d.flat(f'<circle cx="18" cy="36" r="3" fill="{eye}"/><circle cx="28" cy="35" r="2.5" fill="{eye}"/>')
        d.flat('<path d="M40 48 q6 -6 12 0" stroke="#000" stroke-width="3" opacity=".22" fill="none"/>')
    if "hood" in hg:
        d.flat(f'<path d="M8 48 Q4 10 32 8 Q58 10 56 50 L50 62 L40 40 Q30 24 12 34 Z" fill="#2a2a3a" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    if "ice" in hg:
        for (x, h) in [(16, 14), (26, 20), (36, 16), (44, 10)]:
            d.poly([(x - 5, 26), (x, 26 - h), (x + 5, 26)], "#d8f4ff", shade=False)
    if "coil" in hg:
        d.rr(26, 4, 8, 20, 2, METAL)
        d.flat(f'<path d="M22 8 h16 M22 14 h16" stroke="#c87a3a" stroke-width="3"/><path d="M30 4 l-6 -4 M30 4 l6 -4" stroke="#6ae0ff" stroke-width="2"/>')
    if "greathelm" in hg:
        d.rr(8, 14, 44, 46, 10, "#8a93a8")
        d.flat(f'<path d="M8 34 H36" stroke="{OL}" stroke-width="5"/><path d="M12 33 H32" stroke="{eye}" stroke-width="2"/>')
        d.flat(f'<path d="M16 44 v8 M22 44 v8 M28 44 v8" stroke="{OL}" stroke-width="2.5"/>')
        d.poly([(26, 14), (30, 2), (34, 14)], "#b03a3a", shade=False)
    if "hornhelm" in hg:
        d.poly([(40, 20), (58, 4), (54, 26)], "#e8dcc0")
        d.flat(f'<path d="M8 34 Q8 12 30 12 Q52 12 52 34 Z" fill="#4a4a5a" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
        d.rr(20, 24, 6, 20, 2, "#4a4a5a", shade=False, sw=3)
        d.poly([(20, 20), (4, 2), (12, 26)], "#e8dcc0")
    if "rockhelm" in hg:
        d.poly([(8, 30), (14, 14), (30, 8), (48, 14), (54, 32), (44, 26), (30, 24), (18, 28)], "#7a7468")
        d.poly([(34, 40), (50, 38), (50, 56), (38, 56)], "#7a7468")
    if "plaguecrown" in hg:
        d.poly([(12, 24), (12, 6), (20, 16), (30, 2), (40, 16), (48, 6), (48, 24)], "#6a8a3a")
        for x in (16, 30, 44):
            d.flat(f'<circle cx="{x}" cy="20" r="3" fill="#c6ff4a" stroke="{OL}" stroke-width="2"/>')
    if "goldhelm" in hg:
        d.flat(f'<path d="M8 50 V28 Q8 10 30 10 Q52 10 52 28 V54 L44 60 H20 Z" fill="{GOLD}" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
        d.flat(f'<path d="M8 32 H34 L30 38 H8" fill="{OL}"/><path d="M12 34 H28" stroke="{eye}" stroke-width="2.5"/>')
        d.flat('<path d="M14 16 Q24 12 34 13" stroke="#fff" stroke-width="3" opacity=".45" fill="none"/>')
        d.flat(f'<path d="M30 10 V2" stroke="{OL}" stroke-width="6"/><path d="M30 10 V2" stroke="#6ae0ff" stroke-width="2.5"/>')
        d.poly([(40, 14), (56, 0), (52, 22)], GOLD, shade=False)
    if "crown" in hg:
        d.poly([(12, 24), (10, 6), (18, 14), (24, 2), (30, 12), (36, 2), (42, 14), (50, 6), (48, 24)], GOLD, shade=False)
        d.flat(f'<circle cx="30" cy="19" r="3.5" fill="#e0304a" stroke="{OL}" stroke-width="2"/><circle cx="19" cy="20" r="2.5" fill="#3a8ae0" stroke="{OL}" stroke-width="1.8"/><circle cx="41" cy="20" r="2.5" fill="#3a8ae0" stroke="{OL}" stroke-width="1.8"/>')


# ---- body ----
def body(d, z, key):
    build, skin, shirt, pants, hg, mouth, bg, ag, lg, eye = z
    W, H, px, py = RIG[build]["body"]
    if build == "crawl":
        d.rr(56, 18, 30, 22, 8, pants)  # dragged hips
        d.rr(10, 10, 58, 30, 13, shirt if "torn" in bg else skin)
        if "torn" in bg:
            d.flat(f'<path d="M30 40 l4 -6 l4 6 l4 -6 l4 6" fill="{skin}" stroke="{OL}" stroke-width="2"/>')
        if "sacks" in bg:
            d.el(40, 10, 9, 7, "#a8f040")
            d.el(58, 12, 7, 6, "#a8f040")
            d.el(24, 14, 6, 5, "#a8f040")
        if "ribs" in bg:
            d.flat(f'<path d="M28 26 v10 M36 26 v10 M44 26 v10" stroke="{OL}" stroke-width="2.5"/>')
        if "spine" in bg:
            for x in (24, 36, 48, 60):
                d.poly([(x - 5, 12), (x, 0), (x + 5, 12)], "#e8dcc0", shade=False, sw=3)
        return
    if build in ("thin", "runner", "shield", "spit"):
        torso = [(10, 10), (46, 10), (44, 56), (12, 56)]
        waist = (12, 50, 32, 12)
    elif build == "fat":
        torso = None
        waist = (16, 56, 52, 14)
    else:
        torso = [(4, 12), (84, 12), (70, 62), (18, 62)]
        waist = (18, 56, 52, 16)
    d.rr(*waist, 4, pants, hl=False)
    if build == "fat":
        d.el(42, 38, 36, 30, skin if "pustules" in bg or "belly_mouth" in bg else shirt)
        if "pustules" not in bg and "belly_mouth" not in bg:
            d.flat(f'<path d="M8 44 Q20 66 42 68 Q20 60 14 40 Z" fill="{skin}" stroke="{OL}" stroke-width="2"/>')
    else:
        d.poly(torso, shirt)
    cx = W / 2
    top, bot = (10, 56) if build in ("thin", "runner", "shield", "spit") else ((10, 66) if build == "fat" else (12, 62))
    if "torn" in bg:
        d.flat(f'<path d="M{cx-10} {bot-1} l4 -9 l4 7 l5 -10 l4 9 l3 -5 l3 8 Z" fill="{skin}" stroke="{OL}" stroke-width="2"/>')
        d.flat(f'<path d="M{cx+4} {top+10} l6 8 l-3 3" stroke="{BLOOD}" stroke-width="3" fill="none"/>')
    if "ribs" in bg:
        d.flat(f'<rect x="{cx-12}" y="{top+12}" width="20" height="18" rx="4" fill="#3a1a24"/>'
               f'<path d="M{cx-12} {top+16} h20 M{cx-12} {top+22} h20 M{cx-12} {top+28} h20" stroke="#e8dcc0" stroke-width="3"/>')
    if "stripe" in bg:
        d.flat(f'<path d="M{cx+8} {top} V{bot}" stroke="#f6f4ee" stroke-width="4"/><path d="M{cx-16} {top+14} h10" stroke="#f6f4ee" stroke-width="3"/>')
    if "pustules" in bg:
        for (x, y, r) in [(30, 30, 6), (52, 24, 5), (44, 48, 7), (22, 50, 4), (60, 42, 4)]:
            d.flat(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c8e050" stroke="{OL}" stroke-width="2.5"/><circle cx="{x-r/3}" cy="{y-r/3}" r="{r/3}" fill="#fff" opacity=".5"/>')
        d.flat(f'<path d="M10 40 q30 10 64 -2" stroke="{OL}" stroke-width="2" fill="none" opacity=".5"/>')
    if "vest" in bg:
        d.poly([(12, 12), (44, 12), (42, 50), (14, 50)], "#ff8a2a", hl=False)
        d.flat('<path d="M13 24 H43 M14 38 H42" stroke="#f0f0a0" stroke-width="4"/>')
    if "apron" in bg:
        d.poly([(22, 18), (60, 18), (66, 68), (16, 68)], "#f2efe6", hl=False)
        d.flat(f'<path d="M26 30 q6 8 2 16 q8 -4 10 6 M46 40 q4 6 10 4 M30 56 q6 -2 10 6" stroke="{BLOOD}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    if "mailbag" in bg:
        d.flat(f'<path d="M14 10 L44 46" stroke="{OL}" stroke-width="7"/><path d="M14 10 L44 46" stroke="#8a5a3a" stroke-width="3"/>')
        d.rr(30, 36, 24, 22, 4, "#a87848")
        d.flat(f'<path d="M30 44 H54" stroke="{OL}" stroke-width="2.5"/><rect x="38" y="26" width="12" height="10" fill="#f6f4ee" stroke="{OL}" stroke-width="2"/>')
    if "chef" in bg:
        d.flat(f'<path d="M42 10 V62" stroke="{OL}" stroke-width="2.5"/>')
        for y in (22, 34, 46):
            d.flat(f'<circle cx="34" cy="{y}" r="3" fill="#c8c0b0" stroke="{OL}" stroke-width="2"/><circle cx="50" cy="{y}" r="3" fill="#c8c0b0" stroke="{OL}" stroke-width="2"/>')
        d.flat(f'<path d="M20 50 q6 4 10 0" stroke="{BLOOD}" stroke-width="4" fill="none"/>')
    if "nurse" in bg:
        d.poly([(12, 50), (44, 50), (50, 62), (6, 62)], "#f0e8ee", hl=False)
        d.flat('<path d="M30 18 v10 M25 23 h10" stroke="#e0304a" stroke-width="3.5"/>')
        d.flat(f'<path d="M16 44 q4 6 10 2" stroke="{BLOOD}" stroke-width="4" fill="none"/>')
    if "fatigues" in bg:
        for (x, y) in [(18, 22), (34, 34), (22, 44), (38, 18)]:
            d.flat(f'<ellipse cx="{x + (cx - 28)}" cy="{y}" rx="6" ry="4" fill="#3e4a2a"/>')
    if "plates" in bg:
        d.poly([(10, 18), (78, 18), (70, 50), (18, 50)], "#6a7060")
        d.flat(f'<path d="M22 34 H66" stroke="{OL}" stroke-width="2.5"/><circle cx="24" cy="26" r="2" fill="{OL}"/><circle cx="64" cy="26" r="2" fill="{OL}"/>')
    if "padded" in bg:
        d.rr(12, 14, 32, 20, 5, "#3e4668")
        d.rr(14, 34, 28, 14, 4, "#3e4668", hl=False)
    if "sacks" in bg:
        d.el(36, 20, 10, 8, "#a8f040")
        d.el(20, 34, 7, 7, "#a8f040")
        d.flat(f'<circle cx="34" cy="18" r="2" fill="#fff" opacity=".6"/>')
    if "strap" in bg:
        d.flat(f'<path d="M{cx+18} {top} L{cx-16} {bot-6}" stroke="{OL}" stroke-width="9"/><path d="M{cx+18} {top} L{cx-16} {bot-6}" stroke="#6a4a2a" stroke-width="5"/>')
        d.flat(f'<circle cx="{cx}" cy="{(top+bot)/2-3}" r="4" fill="{METAL}" stroke="{OL}" stroke-width="2"/>')
    if "hazmat" in bg:
        d.flat(f'<path d="M42 12 V66" stroke="{OL}" stroke-width="3"/><circle cx="26" cy="34" r="8" fill="#2a2a2a" stroke="{OL}" stroke-width="2"/>'
               '<path d="M26 34 l0 -6 M26 34 l5 4 M26 34 l-5 4" stroke="#f2d02e" stroke-width="3"/>')
        d.flat(f'<path d="M54 46 l8 4 l-3 6" stroke="{BLOOD}" stroke-width="3" fill="none"/>')
    if "cloak" in bg or "shroud" in bg:
        col = "#2a2a3a" if "cloak" in bg else "#3a3a5a"
        d.poly([(8, 8), (48, 8), (54, 62), (46, 56), (40, 64), (32, 56), (24, 64), (16, 56), (4, 62)], col)
        if "shroud" in bg:
            d.flat('<path d="M14 20 q10 20 4 40 M34 16 q6 20 2 44" stroke="#8a8ac8" stroke-width="2" fill="none" opacity=".6"/>')
    if "embers" in bg:
        d.flat('<path d="M16 20 l6 6 l-3 8 l8 6 M36 16 l-4 10 l6 8 M24 46 l6 -4 l6 6" stroke="#ff8a2a" stroke-width="3" fill="none"/>')
        d.flat('<circle cx="22" cy="30" r="2.5" fill="#ffd94a"/><circle cx="38" cy="36" r="2" fill="#ffd94a"/>')
    if "frost" in bg:
        d.poly([(10, 10), (46, 10), (40, 24), (32, 18), (24, 26), (16, 18)], "#d8f4ff", shade=False)
        d.flat('<path d="M20 36 l6 6 M26 36 l-6 6 M34 44 l5 5 M39 44 l-5 5" stroke="#d8f4ff" stroke-width="2.5"/>')
    if "coils" in bg:
        d.rr(16, 18, 24, 26, 4, METAL)
        d.flat(f'<path d="M16 24 h24 M16 30 h24 M16 36 h24" stroke="#c87a3a" stroke-width="3"/>')
        d.flat('<path d="M40 20 l8 -6 l-4 8 l8 -4" stroke="#6ae0ff" stroke-width="2.5" fill="none"/>')
    if "fullplate" in bg:
        d.poly([(6, 12), (82, 12), (70, 64), (18, 64)], "#8a93a8")
        d.flat(f'<path d="M14 30 H74 M18 46 H70 M44 12 V64" stroke="{OL}" stroke-width="2.5"/>')
        for (x, y) in [(14, 20), (74, 20), (22, 56), (66, 56)]:
            d.flat(f'<circle cx="{x}" cy="{y}" r="2.5" fill="{OL}"/>')
    if "spikeplate" in bg:
        d.poly([(6, 14), (82, 14), (70, 62), (18, 62)], "#4a4a5a")
        d.flat(f'<path d="M28 26 L44 40 L60 26" stroke="#7a2a2a" stroke-width="6" fill="none"/>')
        for x in (10, 26, 62, 78):
            d.poly([(x - 6, 14), (x, -0), (x + 6, 14)], "#c8c8d0", shade=False, sw=3)
    if "rock" in bg:
        d.poly([(4, 12), (40, 6), (84, 14), (76, 40), (70, 62), (18, 62), (10, 40)], "#7a7468")
        d.flat(f'<path d="M20 24 l14 10 l-6 14 M54 18 l-6 16 l14 10 M40 40 l4 16" stroke="{OL}" stroke-width="2.5" fill="none"/>')
        d.flat('<path d="M34 34 l10 6 M50 44 l8 -4" stroke="#ffb03a" stroke-width="2.5"/>')
    if "spikes" in bg:
        for (x, y) in [(20, 14), (40, 6), (60, 12)]:
            d.poly([(x - 6, y + 8), (x + 2, y - 8), (x + 6, y + 10)], "#e8dcc0", shade=False, sw=3)
    if "robe" in bg:
        d.poly([(10, 8), (46, 8), (52, 64), (4, 64)], "#4a5a2a")
        d.flat(f'<path d="M28 8 V64" stroke="{OL}" stroke-width="2.5"/><path d="M22 8 L28 20 L34 8" fill="{GOLD}" stroke="{OL}" stroke-width="2"/>')
        d.el(20, 34, 7, 6, "#a8f040")
        d.el(38, 46, 6, 5, "#a8f040")
    if "goldplate" in bg:
        d.poly([(6, 12), (82, 12), (70, 62), (18, 62)], GOLD)
        d.flat(f'<path d="M44 14 V60 M16 32 Q44 42 72 32" stroke="{OL}" stroke-width="2.5" fill="none"/>')
        d.flat(f'<circle cx="44" cy="28" r="6" fill="#6ae0ff" stroke="{OL}" stroke-width="2.5"/>')
    if "suit" in bg:
        d.poly([(30, 12), (44, 40), (58, 12)], "#e8e2d2", shade=False, sw=3)
        d.poly([(40, 14), (44, 40), (48, 14)], "#b0203a", shade=False, sw=2)
        d.flat(f'<path d="M30 12 L40 44 M58 12 L48 44" stroke="{OL}" stroke-width="3"/>')
        d.flat(f'<path d="M20 50 l4 -8 l4 8 M62 52 l3 -6 l3 6" fill="{skin}" stroke="{OL}" stroke-width="2"/>')
    if "cape" in bg:
        d.poly([(58, 10), (86, 12), (88, 72), (76, 64), (66, 72)], "#a0203a")
        d.flat(f'<path d="M58 12 Q72 6 86 14" stroke="#f6f4ee" stroke-width="6" fill="none"/><path d="M62 10 v6 M70 8 v6 M78 9 v6" stroke="{OL}" stroke-width="2"/>')
    if "stitches" in bg:
        d.flat(f'<path d="M14 28 Q42 22 70 30" stroke="{OL}" stroke-width="2.5" fill="none"/>'
               f'<path d="M22 22 v10 M32 21 v10 M42 20 v10 M52 21 v10 M62 24 v10" stroke="{OL}" stroke-width="2"/>')
    if "belly_mouth" in bg:
        d.flat(f'<ellipse cx="36" cy="48" rx="16" ry="9" fill="#2a0a14" stroke="{OL}" stroke-width="3"/>'
               '<path d="M22 44 l3 4 l3 -4 l3 4 l3 -4 l3 4 l3 -4 l3 4 l3 -4 M24 53 l3 -3 l3 3 l3 -3 l3 3 l3 -3 l3 3" fill="none" stroke="#f2ecd8" stroke-width="2"/>')
    if "tentacles" in bg:
        for (x1, y1, x2, y2) in [(44, 14, 56, 2), (44, 30, 56, 44), (40, 44, 54, 62)]:
            d.flat(f'<path d="M{x1-6} {y1} Q{x2+6} {y1} {x2} {y2}" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/>')
            d.flat(f'<path d="M{x1-6} {y1} Q{x2+6} {y1} {x2} {y2}" fill="none" stroke="#7a9a9a" stroke-width="4" stroke-linecap="round"/>')
    if "spine" in bg:
        for y in (14, 28, 42):
            d.poly([(44, y), (54, y + 4), (44, y + 8)], "#e8dcc0", shade=False, sw=3)


# ---- arm: pointing left from the shoulder pivot on the right ----
def arm(d, z, key, far):
    build, skin, shirt, pants, hg, mouth, bg, ag, lg, eye = z
    W, H, px, py = RIG[build]["arm"]
    sk = dark(skin) if far else skin
    sh = dark(shirt) if far else shirt
    t = H - 10  # thickness
    y0 = py - t / 2
    hr = t / 2 + 3
    if "tentarm" in ag:
        d.flat(f'<path d="M{px} {py} Q{W*0.5} {py+10} {hr+2} {py-4}" fill="none" stroke="{OL}" stroke-width="{t+4}" stroke-linecap="round"/>')
        d.flat(f'<path d="M{px} {py} Q{W*0.5} {py+10} {hr+2} {py-4}" fill="none" stroke="{dark(sk,.9)}" stroke-width="{t-4}" stroke-linecap="round"/>')
        d.flat(f'<circle cx="{W*0.4}" cy="{py+4}" r="2" fill="#e8dcc0"/><circle cx="{W*0.6}" cy="{py+5}" r="2" fill="#e8dcc0"/>')
        return
    if "staff" in ag and not far:
        d.rr(4, 0, 6, H, 3, "#6a4a2a", shade=False, sw=3)
        d.flat(f'<circle cx="7" cy="4" r="5" fill="#c6ff4a" stroke="{OL}" stroke-width="2.5"/>')
    if "cleaver" in ag and not far:
        d.rr(2, py - 4, 10, 8, 2, "#6a4a2a", shade=False, sw=3)
        d.poly([(0, py - 20), (14, py - 20), (14, py - 4), (0, py - 4)], "#c8ccd8", shade=False)
        d.flat(f'<path d="M0 {py-18} h14" stroke="{BLOOD}" stroke-width="3"/>')
    if "bone" in ag and not far:
        d.rr(0, py - 3, 18, 6, 3, "#e8dcc0", shade=False, sw=3)
        d.el(4, py - 14, 6, 12, "#e8dcc0", shade=False)
    d.rr(hr + 2, y0, px - hr + t / 2, t, t / 2, sk)  # forearm + upper arm
    slv = {"thin": 20, "runner": 18, "shield": 20, "spit": 20, "crawl": 16, "fat": 22, "brute": 24, "armour": 28}[build]
    bare = any(g in bg for g in ("ribs",)) and "torn" not in bg
    if not bare:
        d.rr(px - slv, y0 - 1, slv + t / 2, t + 2, t / 2, sh)
        if "torn" in bg:
            d.flat(f'<path d="M{px-slv} {y0} l4 5 l-3 4 l4 {t-8}" stroke="{OL}" stroke-width="2" fill="none"/>')
    if "bandage" in ag:
        d.flat(f'<path d="M{px-slv-10} {y0-1} v{t+2} M{px-slv-5} {y0-1} v{t+2}" stroke="#efe8d8" stroke-width="4"/>')
    if "gauntlet" in ag or "goldgaunt" in ag:
        col = GOLD if "goldgaunt" in ag else METAL
        d.rr(hr, y0 - 3, W * 0.45, t + 6, 4, dark(col, .8) if far else col)
        d.poly([(px - 10, y0 - 6), (px + 6, y0 - 6), (px + 8, y0 + t + 4), (px - 12, y0 + t + 4)], dark(col, .8) if far else col)
    if "spikes" in ag:
        for x in (W * 0.35, W * 0.55):
            d.poly([(x - 4, y0), (x, y0 - 10), (x + 4, y0)], "#e8dcc0", shade=False, sw=3)
    if "rockfist" in ag:
        d.poly([(hr, y0 - 4), (W * 0.55, y0 - 6), (W * 0.6, y0 + t + 4), (hr + 4, y0 + t + 6)], "#7a7468")
    if "embers" in ag:
        d.flat(f'<path d="M{W*0.3} {py} l6 -3 l5 4" stroke="#ff8a2a" stroke-width="2.5" fill="none"/>')
    if "frost" in ag:
        d.poly([(W * 0.4, y0 + 2), (W * 0.45, y0 - 10), (W * 0.5, y0 + 2)], "#d8f4ff", shade=False, sw=3)
    if "sparkarm" in ag:
        d.rr(W * 0.3, y0 - 2, 10, t + 4, 2, METAL, shade=False, sw=3)
        d.flat(f'<path d="M6 {py-8} l-4 -4 l6 0 l-4 -6" stroke="#6ae0ff" stroke-width="2.5" fill="none"/>')
    # hand
    if "claws" in ag or "blades" in ag:
        if "blades" in ag:
            d.poly([(hr + 4, py - 3), (0, py - 10), (hr + 4, py + 3)], "#d8dce8", shade=False, sw=3)
            d.poly([(hr + 4, py + 1), (0, py + 8), (hr + 4, py + 6)], "#d8dce8", shade=False, sw=3)
        else:
            d.flat(f'<path d="M{hr} {py-3} l-{hr+2} -5 M{hr} {py+1} l-{hr+2} 1 M{hr} {py+4} l-{hr} 6" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>'
                   f'<path d="M{hr} {py-3} l-{hr+2} -5 M{hr} {py+1} l-{hr+2} 1 M{hr} {py+4} l-{hr} 6" stroke="#f2ecd8" stroke-width="2" stroke-linecap="round"/>')
    hook = "hook" in ag and not far
    if hook:
        d.flat(f'<path d="M{hr+2} {py} h-6 q-6 0 -6 8 q0 6 6 6" stroke="{OL}" stroke-width="7" fill="none"/><path d="M{hr+2} {py} h-6 q-6 0 -6 8 q0 6 6 6" stroke="{METAL}" stroke-width="3" fill="none"/>')
    else:
        gcol = sk
        if "gauntlet" in ag:
            gcol = dark(METAL, .8) if far else METAL
        if "goldgaunt" in ag:
            gcol = dark(GOLD, .8) if far else GOLD
        if "rockfist" in ag:
            gcol = "#7a7468"
        d.el(hr + 1, py, hr, hr - 1, gcol)
        d.flat(f'<path d="M{2} {py-1} h{hr-2} M{3} {py+3} h{hr-3}" stroke="{OL}" stroke-width="2"/>')
    if "ring" in ag and not far:
        d.flat(f'<circle cx="{hr+1}" cy="{py-hr+3}" r="3" fill="{GOLD}" stroke="{OL}" stroke-width="2"/>')
    if "staff" in ag and not far:
        d.rr(4, py - 6, 6, 12, 2, "#6a4a2a", shade=False, sw=2)


# ---- leg: hip pivot on top, foot pointing left ----
def leg(d, z, key, far):
    build, skin, shirt, pants, hg, mouth, bg, ag, lg, eye = z
    W, H, px, py = RIG[build]["leg"]
    p = dark(pants) if far else pants
    t = W - 12
    x0 = px - t / 2
    shoe_h = 12
    d.rr(x0, 2, t, H - shoe_h - 2, t / 3, p)
    if "torn" in bg and key % 2:
        d.flat(f'<path d="M{x0} {H-shoe_h-10} l4 -4 l4 4 l4 -4 l{t-12} 4 V{H-shoe_h} H{x0} Z" fill="{dark(skin) if far else skin}" stroke="{OL}" stroke-width="2"/>')
    if "bandage" in lg:
        d.flat(f'<path d="M{x0} {H*0.45} h{t} M{x0} {H*0.55} h{t}" stroke="#efe8d8" stroke-width="4"/>')
    if "greave" in lg or "goldgreave" in lg or "rock" in lg:
        col = GOLD if "goldgreave" in lg else ("#7a7468" if "rock" in lg else METAL)
        d.rr(x0 - 3, H * 0.35, t + 6, H * 0.5, 4, dark(col, .8) if far else col)
        d.poly([(x0 - 3, H * 0.35), (x0 - 8, H * 0.26), (x0 + 4, H * 0.35)], dark(col, .8) if far else col, shade=False, sw=3)
    if "embers" in lg:
        d.flat(f'<path d="M{x0+2} {H*0.4} l5 4 l-2 6" stroke="#ff8a2a" stroke-width="2.5" fill="none"/>')
    if "shroud" in lg:
        d.poly([(x0 - 4, 2), (x0 + t + 4, 2), (x0 + t + 6, H - 6), (x0 + t / 2, H - 14), (x0 - 6, H - 4)], dark("#3a3a5a") if far else "#3a3a5a")
        return
    sc = "#3a3440"
    if "sneaker" in lg:
        sc = "#f6f4ee"
    if "boots" in lg or "greave" in lg:
        sc = "#2a2a30"
    if "goldgreave" in lg:
        sc = dark(GOLD, .7)
    if far:
        sc = dark(sc, .8)
    if "hazmat" in bg or "chef" in bg or "nurse" in bg or build == "fat" or "torn" not in bg or True:
        d.rr(1, H - shoe_h - 2, px + t / 2 - 1, shoe_h, 5, sc)
    if "sneaker" in lg:
        d.flat(f'<path d="M4 {H-5} H{px+t/2-2}" stroke="#d8503c" stroke-width="2.5"/>')


def shield(d):
    d.rr(4, 4, 40, 80, 8, "#7fa8c8")
    d.flat(f'<rect x="4" y="4" width="40" height="80" rx="8" fill="#c8e8ff" opacity=".35"/>')
    d.flat(f'<path d="M10 16 v20 M16 12 v10" stroke="#fff" stroke-width="3" opacity=".6"/>')
    d.rr(8, 48, 32, 10, 2, "#2e3550", shade=False, sw=3)
    d.flat(f'<path d="M14 53 h20" stroke="#f6f4ee" stroke-width="3"/>')
    d.flat(f'<path d="M30 20 l6 8 l-6 6 M12 66 l8 6" stroke="{OL}" stroke-width="2" fill="none"/>')


def write(name, w, h, fn):
    d = Doc("c")
    fn(d)
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg(w, h, d.markup()))


recipes = {}


def pivot(name, w, h, px, py):
    recipes[name] = {"pivot": [round(px / w, 4), round((h - py) / h, 4)]}


for key, z in Z.items():
    b = z[0]
    r = RIG[b]
    n = f"zombie{key}"
    W, H, px, py = r["head"]
    write(n + "_head", W, H, lambda d: head(d, z, key)); pivot(n + "_head", W, H, px, py)
    W, H, px, py = r["body"]
    write(n + "_body", W, H, lambda d: body(d, z, key)); pivot(n + "_body", W, H, px, py)
    W, H, px, py = r["arm"]
    write(n + "_arm_f", W, H, lambda d: arm(d, z, key, False)); pivot(n + "_arm_f", W, H, px, py)
    write(n + "_arm_b", W, H, lambda d: arm(d, z, key, True)); pivot(n + "_arm_b", W, H, px, py)
    if "leg" in r:
        W, H, px, py = r["leg"]
        write(n + "_leg_f", W, H, lambda d: leg(d, z, key, False)); pivot(n + "_leg_f", W, H, px, py)
        write(n + "_leg_b", W, H, lambda d: leg(d, z, key, True)); pivot(n + "_leg_b", W, H, px, py)
    if b == "shield":
        write(n + "_shield", 48, 88, shield)

    # portrait: shoulders and head, 96x96
    def portrait(d, z=z, key=key, r=r):
        bw, bh, bpx, bpy = r["body"]
        s = 1.5 if b not in ("fat", "brute", "armour") else 1.2
        hd = Doc("h"); head(hd, z, key)
        bd = Doc("b"); body(bd, z, key)
        if b == "crawl":
            d.add(f'<g transform="translate({48 - 18*1.4:.1f} {58}) scale(1.4)">{bd.markup()}</g>')
            d.add(f'<g transform="translate({48 - 30*1.35:.1f} {8}) scale(1.35)">{hd.markup()}</g>')
            return
        neck_y = 10 if b != "fat" else 6
        by = 96 - 4 - 30 * 0 + 0
        d.add(f'<g transform="translate({48 - bw/2*s:.1f} {62 - neck_y*s + 4:.1f}) scale({s})">{bd.markup()}</g>')
        d.add(f'<g transform="translate({48 - 30*1.35:.1f} {62 - 60*1.35 + 10:.1f}) scale(1.35)">{hd.markup()}</g>')
    write(f"z{key}", 96, 96, portrait)


def question(d):
    d.flat(f'<path d="M10 96 Q12 66 34 62 L36 58 Q18 50 20 30 Q22 8 48 8 Q74 8 76 30 Q78 50 60 58 L62 62 Q84 66 86 96 Z" fill="#2a2540" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    d.flat(f'<path d="M38 28 Q38 18 48 18 Q58 18 58 27 Q58 34 50 38 Q48 40 48 46" fill="none" stroke="{OL}" stroke-width="11" stroke-linecap="round"/>'
           f'<path d="M38 28 Q38 18 48 18 Q58 18 58 27 Q58 34 50 38 Q48 40 48 46" fill="none" stroke="#f2ecd8" stroke-width="5" stroke-linecap="round"/>'
           f'<circle cx="48" cy="56" r="5.5" fill="#f2ecd8" stroke="{OL}" stroke-width="3"/>')


write("z_question", 96, 96, question)


def crown(d):
    d.poly([(4, 38), (2, 10), (14, 22), (22, 2), (28, 18), (34, 2), (42, 22), (54, 10), (52, 38)], GOLD)
    d.rr(4, 30, 48, 8, 2, "#c89020", shade=False, sw=3)
    for (x, c) in [(28, "#e0304a"), (14, "#3a8ae0"), (42, "#3a8ae0")]:
        d.flat(f'<circle cx="{x}" cy="26" r="4" fill="{c}" stroke="{OL}" stroke-width="2.5"/>')


write("zombie_boss_crown", 56, 40, crown)
pivot("zombie_boss_crown", 56, 40, 28, 38)


def plates(d):
    d.poly([(4, 20), (24, 4), (60, 4), (84, 20), (76, 40), (12, 40)], "#4a4460")
    d.flat(f'<path d="M12 24 H76" stroke="{OL}" stroke-width="3"/>')
    for x in (14, 32, 56, 74):
        d.poly([(x - 6, 10 if x in (32, 56) else 16), (x, -0 + (0 if x in (32, 56) else 4)), (x + 6, 10 if x in (32, 56) else 16)], "#d8d0e0", shade=False, sw=3)
    for x in (20, 44, 68):
        d.flat(f'<circle cx="{x}" cy="32" r="3" fill="{GOLD}" stroke="{OL}" stroke-width="2"/>')


write("zombie_boss_plates", 88, 44, plates)
pivot("zombie_boss_plates", 88, 44, 44, 28)

with open(os.path.join(OUT, "recipes.json"), "w") as f:
    f.write("{\n" + ",\n".join(f'  "{k}": {json.dumps(v)}' for k, v in recipes.items()) + "\n}\n")
print(len(os.listdir(OUT)), "files")
