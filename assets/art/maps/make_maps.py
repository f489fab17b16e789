"""Writes the battle maps, their thumbnails, the obstacles and the wall as SVG files beside it.

Run `python3 make_maps.py` here after changing a map's description below; the SVGs it writes are
what the baker reads. Each map is four layers in map<n>/ (its own atlas page, see recipes.json):
sky 1280x720, far 1280x360 (bottom edge meets the ground), ground 1280x300, props 1280x300.
"""
import json
import math
import random
from pathlib import Path

HERE = Path(__file__).parent
INK = "#14121f"
OL = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
W, SKY_H, FAR_H, GROUND_H = 1280, 720, 360, 300


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{body}</svg>\n'


def rect(x, y, w, h, fill, extra="", rx=0):
    return f'<rect x="{x:.0f}" y="{y:.0f}" width="{w:.0f}" height="{h:.0f}" rx="{rx}" fill="{fill}" {extra}/>'


# -- skies ---------------------------------------------------------------------------------------

def sky(m, rnd, gid):
    a, b, c = m["sky"]
    out = [f'<defs><linearGradient id="{gid}s" x2="0" y2="1"><stop stop-color="{a}"/><stop offset=".6" '
           f'stop-color="{b}"/><stop offset="1" stop-color="{c}"/></linearGradient><radialGradient id="{gid}g">'
           f'<stop stop-color="{m.get("glow", "#fff2b0")}" stop-opacity=".8"/><stop offset="1" '
           f'stop-color="{m.get("glow", "#fff2b0")}" stop-opacity="0"/></radialGradient></defs>',
           rect(0, 0, W, SKY_H, f"url(#{gid}s)")]
    if m.get("stars"):
        for _ in range(60):
            out.append(f'<circle cx="{rnd.uniform(0, W):.0f}" cy="{rnd.uniform(0, 380):.0f}" '
                       f'r="{rnd.choice([1.5, 2, 3])}" fill="#fff" opacity="{rnd.uniform(.3, .9):.2f}"/>')
    body = m.get("body")
    if body:
        bx, by, br, bc = body
        out.append(f'<circle cx="{bx}" cy="{by}" r="{br * 2.6:.0f}" fill="url(#{gid}g)" opacity=".6"/>')
        out.append(f'<circle cx="{bx}" cy="{by}" r="{br}" fill="{bc}"/>')
        if m.get("moon"):
            out.append(f'<circle cx="{bx - br * .3:.0f}" cy="{by + br * .2:.0f}" r="{br * .22:.0f}" fill="#000" opacity=".1"/>'
                       f'<circle cx="{bx + br * .35:.0f}" cy="{by - br * .3:.0f}" r="{br * .14:.0f}" fill="#000" opacity=".1"/>')
    for _ in range(m.get("clouds", 4)):
        x, y, w = rnd.uniform(0, W - 100), rnd.uniform(60, 320), rnd.uniform(140, 280)
        col, op = m.get("cloud", ("#fff", .14))
        out.append(rect(x, y, w, 16, col, f'opacity="{op}"', 8))
        out.append(rect(x + w * .2, y - 14, w * .5, 16, col, f'opacity="{op}"', 8))
    if m.get("ceiling"):  # caves: rock overhead with hanging spikes
        col = m["ceiling"]
        d = "M0 0H1280V70"
        x = 1280
        while x > 0:
            w = rnd.uniform(40, 90)
            d += f"L{x - w / 2:.0f} {70 + rnd.uniform(40, 150):.0f}L{x - w:.0f} {rnd.uniform(60, 90):.0f}"
            x -= w
        out.append(f'<path d="{d}V0z" fill="{col}"/>')
    return "".join(out)


# -- distant silhouettes -------------------------------------------------------------------------

def far_city(rnd, back, front, lit, ruined=False):
    out = []
    for col, lo, hi, win in ((back, 150, 300, False), (front, 60, 220, True)):
        x = -20
        while x < W:
            w, h = rnd.uniform(50, 130), rnd.uniform(lo, hi)
            top = FAR_H - h
            if ruined:
                d = f"M{x:.0f} {FAR_H}V{top:.0f}h{w * .3:.0f}l{w * .15:.0f} {rnd.uniform(10, 40):.0f}l{w * .2:.0f} {-rnd.uniform(0, 30):.0f}L{x + w:.0f} {top + rnd.uniform(0, 50):.0f}V{FAR_H}z"
            else:
                d = f"M{x:.0f} {FAR_H}V{top:.0f}H{x + w:.0f}V{FAR_H}z"
                if rnd.random() < .3:
                    d += f"M{x + w * .4:.0f} {top}v-{rnd.uniform(16, 40):.0f}h4V{top}z"
            out.append(f'<path d="{d}" fill="{col}"/>')
            if win:
                for wy in range(int(top + 20), FAR_H - 20, 26):
                    for wx in range(int(x + 12), int(x + w - 14), 20):
                        on = rnd.random() < .15
                        out.append(rect(wx, wy, 9, 13, lit if on else "#000", 'opacity=".4"', 1))
            x += w + rnd.uniform(-10, 20)
    return out


def far_trees(rnd, back, front, kind="pine"):
    out = []
    for col, n, lo, hi in ((back, 40, 120, 220), (front, 30, 70, 170)):
        for _ in range(n):
            x, h = rnd.uniform(-40, W + 40), rnd.uniform(lo, hi)
            w = h * .45
            if kind == "pine":
                d = (f"M{x:.0f} {FAR_H - h:.0f}l{w * .35:.0f} {h * .35:.0f}h{-w * .12:.0f}l{w * .3:.0f} {h * .35:.0f}"
                     f"h{-w * .1:.0f}l{w * .3:.0f} {h * .3:.0f}H{x - w * .95:.0f}l{w * .3:.0f} {-h * .3:.0f}h{-w * .1:.0f}"
                     f"l{w * .3:.0f} {-h * .35:.0f}h{-w * .12:.0f}z")
                out.append(f'<path d="{d}" fill="{col}"/>')
            elif kind == "round":
                out.append(rect(x - 5, FAR_H - h * .5, 10, h * .5, col))
                out.append(f'<circle cx="{x:.0f}" cy="{FAR_H - h * .6:.0f}" r="{w * .6:.0f}" fill="{col}"/>')
            else:  # dead: trunk and bare branches
                out.append(f'<path d="M{x:.0f} {FAR_H}V{FAR_H - h:.0f}M{x:.0f} {FAR_H - h * .6:.0f}l{w * .5:.0f} {-h * .25:.0f}'
                           f'M{x:.0f} {FAR_H - h * .45:.0f}l{-w * .5:.0f} {-h * .2:.0f}M{x:.0f} {FAR_H - h * .8:.0f}l{w * .3:.0f} {-h * .12:.0f}" '
                           f'fill="none" stroke="{col}" stroke-width="{rnd.uniform(6, 11):.0f}" stroke-linecap="round"/>')
    return out


def far_hills(rnd, back, front, mesa=False):
    out = []
    for col, base, amp in ((back, 140, 110), (front, 60, 70)):
        d = f"M0 {FAR_H}"
        x = 0
        while x <= W:
            y = FAR_H - base - rnd.uniform(0, amp)
            if mesa:
                d += f"L{x:.0f} {y + 40:.0f}L{x + 30:.0f} {y:.0f}L{x + 140:.0f} {y:.0f}L{x + 170:.0f} {y + 50:.0f}"
                x += rnd.uniform(150, 260)
            else:
                d += f"Q{x + 80:.0f} {y - 30:.0f} {x + 160:.0f} {y + 10:.0f}"
                x += 160
        out.append(f'<path d="{d}L{W} {FAR_H}z" fill="{col}"/>')
    return out


def far_structures(rnd, back, front, what):
    """Named structures along the horizon: houses, silos, chimneys, cranes, towers, tents..."""
    out = []
    x = rnd.uniform(-20, 40)
    while x < W:
        kind = rnd.choice(what)
        col = front if rnd.random() < .6 else back
        if kind == "house":
            w, h = rnd.uniform(90, 140), rnd.uniform(60, 90)
            out.append(f'<path d="M{x:.0f} {FAR_H}V{FAR_H - h:.0f}l{w / 2:.0f} {-h * .6:.0f}l{w / 2:.0f} {h * .6:.0f}V{FAR_H}z" fill="{col}"/>')
            out.append(rect(x + w * .2, FAR_H - h * .7, 14, 16, "#ffcf70", 'opacity=".35"', 1))
        elif kind == "silo":
            w, h = 50, rnd.uniform(140, 200)
            out.append(f'<path d="M{x:.0f} {FAR_H}V{FAR_H - h:.0f}q{w / 2:.0f} -30 {w} 0V{FAR_H}z" fill="{col}"/>')
        elif kind == "barn":
            w, h = 150, 100
            out.append(f'<path d="M{x:.0f} {FAR_H}V{FAR_H - h:.0f}l40 -40h70l40 40V{FAR_H}z" fill="{col}"/>')
        elif kind == "chimney":
            w, h = rnd.uniform(160, 240), rnd.uniform(80, 130)
            out.append(rect(x, FAR_H - h, w, h, col))
            for i in range(rnd.randint(1, 3)):
                cx = x + 20 + i * 50
                ch = rnd.uniform(120, 220)
                out.append(rect(cx, FAR_H - h - ch, 24, ch, col))
                out.append(f'<circle cx="{cx + 12:.0f}" cy="{FAR_H - h - ch - 30:.0f}" r="{rnd.uniform(20, 34):.0f}" fill="#fff" opacity=".12"/>')
            w += 10
        elif kind == "cooling":
            w, h = 170, rnd.uniform(170, 230)
            out.append(f'<path d="M{x:.0f} {FAR_H}q40 {-h * .5:.0f} 20 {-h:.0f}h{w - 40:.0f}q-20 {h * .5:.0f} 20 {h:.0f}z" fill="{col}"/>')
            out.append(f'<circle cx="{x + w / 2:.0f}" cy="{FAR_H - h - 40:.0f}" r="50" fill="#fff" opacity=".12"/>')
        elif kind == "pylon":
            w, h = 90, rnd.uniform(200, 260)
            out.append(f'<path d="M{x:.0f} {FAR_H}L{x + 40:.0f} {FAR_H - h:.0f}L{x + 80:.0f} {FAR_H}M{x + 10:.0f} {FAR_H - h * .7:.0f}h60M{x + 20:.0f} {FAR_H - h * .9:.0f}h40" fill="none" stroke="{col}" stroke-width="7"/>')
        elif kind == "crane":
            w, h = 200, rnd.uniform(220, 290)
            out.append(f'<path d="M{x + 30:.0f} {FAR_H}V{FAR_H - h:.0f}H{x + 200:.0f}M{x:.0f} {FAR_H - h:.0f}h30M{x + 170:.0f} {FAR_H - h:.0f}v60" fill="none" stroke="{col}" stroke-width="10"/>')
            out.append(rect(x + 150, FAR_H - h + 60, 44, 26, col))
        elif kind == "ship":
            w, h = 300, 70
            out.append(f'<path d="M{x:.0f} {FAR_H - h:.0f}h{w}l-30 {h}H{x + 30:.0f}z" fill="{col}"/>')
            for i in range(4):
                out.append(rect(x + 50 + i * 50, FAR_H - h - 40, 44, 40, ["#b8504b", "#4b7bb8", "#c9a43f", "#4f9a5a"][i], 'opacity=".55"'))
            out.append(rect(x + 240, FAR_H - h - 70, 40, 70, col))
        elif kind == "tent":
            w, h = rnd.uniform(110, 150), rnd.uniform(50, 70)
            out.append(f'<path d="M{x:.0f} {FAR_H}l{w * .15:.0f} {-h:.0f}h{w * .7:.0f}l{w * .15:.0f} {h:.0f}z" fill="{col}"/>')
        elif kind == "watchtower":
            w, h = 70, rnd.uniform(150, 200)
            out.append(f'<path d="M{x + 10:.0f} {FAR_H}L{x + 20:.0f} {FAR_H - h + 40:.0f}M{x + 60:.0f} {FAR_H}L{x + 50:.0f} {FAR_H - h + 40:.0f}" stroke="{col}" stroke-width="8"/>')
            out.append(f'<path d="M{x:.0f} {FAR_H - h + 40:.0f}h{w}v-30l-{w / 2:.0f} -20l-{w / 2:.0f} 20z" fill="{col}"/>')
        elif kind == "trailer":
            w, h = rnd.uniform(130, 170), 55
            out.append(rect(x, FAR_H - h - 10, w, h, col, "", 14))
            out.append(rect(x + 20, FAR_H - h, 30, 16, "#ffcf70", 'opacity=".35"', 2))
        elif kind == "mall":
            w, h = 420, 120
            out.append(rect(x, FAR_H - h, w, h, col))
            out.append(rect(x + 120, FAR_H - h - 50, 180, 50, col))
            out.append(rect(x + 140, FAR_H - h - 38, 140, 24, "#ff5e8a", 'opacity=".5"', 6))
        elif kind == "hospital":
            w, h = 260, 210
            out.append(rect(x, FAR_H - h, w, h, col))
            out.append(f'<path d="M{x + w / 2 - 10:.0f} {FAR_H - h - 60:.0f}h20v20h20v20h-20v20h-20v-20h-20v-20h20z" fill="#e2483d" opacity=".7"/>')
            for wy in range(int(FAR_H - h + 20), FAR_H - 20, 30):
                for wx in range(int(x + 14), int(x + w - 14), 26):
                    out.append(rect(wx, wy, 12, 14, "#000", 'opacity=".35"', 1))
        elif kind == "railcar":
            w, h = 180, 70
            out.append(rect(x, FAR_H - h - 14, w, h, col, "", 4))
            out.append(f'<circle cx="{x + 30:.0f}" cy="{FAR_H - 10:.0f}" r="12" fill="{col}"/><circle cx="{x + w - 30:.0f}" cy="{FAR_H - 10:.0f}" r="12" fill="{col}"/>')
        elif kind == "dome":
            w, h = 200, 110
            out.append(f'<path d="M{x:.0f} {FAR_H}V{FAR_H - 30:.0f}a{w / 2:.0f} {h:.0f} 0 0 1 {w} 0V{FAR_H}z" fill="{col}"/>')
            out.append(rect(x + w / 2 - 40, FAR_H - h + 10, 80, 8, "#7df0ff", 'opacity=".45"', 4))
        elif kind == "church":
            w, h = 150, 110
            out.append(f'<path d="M{x:.0f} {FAR_H}V{FAR_H - h:.0f}h60v-70l25 -40 25 40v70h40V{FAR_H}z" fill="{col}"/>')
            out.append(f'<path d="M{x + 85:.0f} {FAR_H - h - 150:.0f}v30M{x + 75:.0f} {FAR_H - h - 140:.0f}h20" stroke="{col}" stroke-width="6"/>')
        elif kind == "bridge":
            w = 520
            out.append(f'<path d="M{x:.0f} {FAR_H - 90:.0f}h{w}v18H{x:.0f}z" fill="{col}"/>')
            for tx in (x + 110, x + 390):
                out.append(rect(tx, FAR_H - 300, 26, 300, col))
            out.append(f'<path d="M{x:.0f} {FAR_H - 90:.0f}Q{x + 120:.0f} {FAR_H - 300:.0f} {x + 123:.0f} {FAR_H - 300:.0f}Q{x + 260:.0f} {FAR_H - 110:.0f} {x + 403:.0f} {FAR_H - 300:.0f}Q{x + 410:.0f} {FAR_H - 300:.0f} {x + w:.0f} {FAR_H - 90:.0f}" fill="none" stroke="{col}" stroke-width="6"/>')
        elif kind == "pumps":
            w, h = 300, 130
            out.append(f'<path d="M{x:.0f} {FAR_H - h:.0f}h{w}v24H{x:.0f}z" fill="{col}"/>')
            for px in range(int(x + 30), int(x + w - 20), 90):
                out.append(rect(px, FAR_H - h + 24, 14, h - 24, col))
                out.append(rect(px + 40, FAR_H - 50, 26, 50, col, "", 4))
            out.append(rect(x + w - 60, FAR_H - h - 60, 50, 60, "#ffb03a", 'opacity=".5"', 6))
        elif kind == "fence":
            w = rnd.uniform(160, 260)
            out.append(f'<path d="M{x:.0f} {FAR_H - 60:.0f}h{w:.0f}M{x:.0f} {FAR_H - 30:.0f}h{w:.0f}" stroke="{col}" stroke-width="4"/>')
            for fx in range(int(x), int(x + w), 40):
                out.append(rect(fx, FAR_H - 70, 6, 70, col))
        else:  # shack
            w, h = 90, 60
            out.append(f'<path d="M{x:.0f} {FAR_H}V{FAR_H - h:.0f}l{w:.0f} -14V{FAR_H}z" fill="{col}"/>')
        x += w + rnd.uniform(20, 120)
    return out


def far(m, rnd):
    back, front = m["far"]
    out = []
    for layer in m["skyline"]:
        kind, *args = layer
        if kind == "city":
            out += far_city(rnd, back, front, m.get("lit", "#ffcf70"), *args)
        elif kind == "trees":
            out += far_trees(rnd, back, front, *args)
        elif kind == "hills":
            out += far_hills(rnd, back, front, *args)
        elif kind == "sea":  # water up to the horizon, with glints
            col = args[0]
            out.append(rect(0, FAR_H - 46, W, 46, col) + rect(0, FAR_H - 46, W, 5, "#fff", 'opacity=".25"'))
            for _ in range(18):
                out.append(rect(rnd.uniform(0, W), rnd.uniform(FAR_H - 38, FAR_H - 8), rnd.uniform(20, 60), 4, "#fff", 'opacity=".3"', 2))
        elif kind == "pods":  # glowing egg sacs stuck to the rock
            for _ in range(9):
                x, y, r = rnd.uniform(20, W - 20), rnd.uniform(150, FAR_H - 30), rnd.uniform(10, 18)
                out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r * 2.4:.0f}" fill="{args[0]}" opacity=".15"/>'
                           f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{r:.0f}" ry="{r * 1.3:.0f}" fill="{args[0]}" {OL}/>'
                           f'<ellipse cx="{x - r * .3:.0f}" cy="{y - r * .5:.0f}" rx="{r * .3:.0f}" ry="{r * .4:.0f}" fill="#fff" opacity=".4"/>')
        else:
            out += far_structures(rnd, back, front, layer)
    if m.get("fog"):
        out.append(f'<defs><linearGradient id="fg" x2="0" y2="1"><stop stop-color="{m["fog"]}" stop-opacity="0"/>'
                   f'<stop offset="1" stop-color="{m["fog"]}" stop-opacity=".55"/></linearGradient></defs>'
                   + rect(0, 120, W, FAR_H - 120, "url(#fg)"))
    return "".join(out)


# -- ground --------------------------------------------------------------------------------------

def ground(m, rnd):
    g = m["ground"]
    base, detail = g["base"], g.get("detail", "#000")
    out = [rect(0, 0, W, GROUND_H, base), rect(0, 0, W, 18, "#fff", 'opacity=".12"'),
           rect(0, 4, W, 4, "#000", 'opacity=".18"'), rect(0, GROUND_H - 110, W, 110, "#000", 'opacity=".25"')]
    kind = g["kind"]
    if kind == "road":
        out.append(rect(0, 30, W, 10, "#fff", 'opacity=".08"'))
        for x in range(40, W, 150):
            out.append(rect(x, 110, 70, 7, g.get("line", "#f1d9a0"), 'opacity=".3"', 3))
    elif kind == "rails":
        for y in (90, 170):
            out.append(rect(0, y, W, 8, "#9aa0b8", 'opacity=".6"'))
        for x in range(0, W, 46):
            out.append(rect(x, 80, 18, 110, "#3a2a22", 'opacity=".5"', 2))
    elif kind == "dock":
        for y in range(24, GROUND_H, 36):
            out.append(rect(0, y, W, 3, "#000", 'opacity=".22"'))
        for x in range(0, W, 160):
            out.append(rect(x + (rnd.random() * 60), 30, 3, 220, "#000", 'opacity=".15"'))
    elif kind == "tiles":
        for x in range(0, W, 80):
            out.append(rect(x, 16, 3, GROUND_H, "#000", 'opacity=".12"'))
        for y in range(60, GROUND_H, 60):
            out.append(rect(0, y, W, 3, "#000", 'opacity=".12"'))
    elif kind == "ice":
        for _ in range(14):
            x, y = rnd.uniform(0, W), rnd.uniform(40, 250)
            out.append(f'<path d="M{x:.0f} {y:.0f}l30 8-12 14 40 10" fill="none" stroke="#fff" stroke-width="3" opacity=".5"/>')
    elif kind == "bridge":
        out.append(rect(0, 16, W, 14, "#fff", 'opacity=".1"'))
        for x in range(40, W, 150):
            out.append(rect(x, 120, 70, 7, "#f1d9a0", 'opacity=".3"', 3))
        for x in range(0, W, 64):
            out.append(rect(x, GROUND_H - 60, 10, 60, "#000", 'opacity=".3"'))
    # scattered speckles and cracks of the surface's own colour
    for _ in range(g.get("speckles", 30)):
        x, y = rnd.uniform(0, W), rnd.uniform(30, GROUND_H - 10)
        s = rnd.uniform(4, 12)
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{s * 1.6:.0f}" ry="{s * .6:.0f}" fill="{detail}" opacity=".22"/>')
    for _ in range(g.get("cracks", 3)):
        x, y = rnd.uniform(200, W), rnd.uniform(60, 260)
        out.append(f'<path d="M{x:.0f} {y:.0f}l30 10-14 10 40 12" fill="none" stroke="#000" stroke-width="3" opacity=".25"/>')
    for _ in range(g.get("tufts", 0)):
        x, y = rnd.uniform(0, W), rnd.uniform(10, GROUND_H - 20)
        out.append(f'<path d="M{x:.0f} {y:.0f}l-6 -14M{x:.0f} {y:.0f}l2 -18M{x:.0f} {y:.0f}l9 -12" fill="none" stroke="{g.get("tuft", "#2e5a2c")}" stroke-width="4" stroke-linecap="round"/>')
    for _ in range(g.get("puddles", 0)):
        x, y = rnd.uniform(0, W), rnd.uniform(60, 260)
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(40, 90):.0f}" ry="{rnd.uniform(8, 16):.0f}" fill="{g.get("puddle", "#7ea4c8")}" opacity=".5"/>')
    if m.get("snow"):
        for _ in range(40):
            out.append(f'<circle cx="{rnd.uniform(0, W):.0f}" cy="{rnd.uniform(10, GROUND_H):.0f}" r="{rnd.uniform(2, 4):.0f}" fill="#fff" opacity=".5"/>')
    return "".join(out)


# -- foreground props ----------------------------------------------------------------------------

def prop(kind, x, y, s, rnd):
    """One outlined prop standing on (x, y) in the props layer."""
    t = f'transform="translate({x:.0f} {y:.0f}) scale({s:.2f})"'
    if kind == "cone":
        b = (f'<path d="M-16 0l10-44h12l10 44z" fill="#ff8a3d" {OL}/><rect x="-10" y="-28" width="20" height="7" fill="#fff"/>'
             f'<rect x="-24" y="-6" width="48" height="8" rx="3" fill="#ff8a3d" {OL}/>')
    elif kind == "tire":
        b = f'<ellipse cx="0" cy="-14" rx="30" ry="14" fill="#2c2838" {OL}/><ellipse cx="0" cy="-16" rx="12" ry="5" fill="#14121f"/>'
    elif kind == "rock":
        b = (f'<path d="M-40 0l8-26 22-12 26 6 18 24 6 8z" fill="{rnd.choice(["#6b6478", "#7a6a5c"])}" {OL}/>'
             f'<path d="M-18 -30l18-4 14 4" fill="none" stroke="#fff" stroke-width="4" opacity=".3" stroke-linecap="round"/>')
    elif kind == "bush":
        b = (f'<path d="M-44 0q-6-30 16-32 6-22 30-16 22-10 32 14 20 6 10 34z" fill="#3f8f5a" {OL}/>'
             f'<path d="M-20 -30q8-8 18-6" fill="none" stroke="#fff" stroke-width="4" opacity=".3" stroke-linecap="round"/>')
    elif kind == "deadbush":
        b = f'<path d="M0 0l-8-30M0 0l10-36M0 0l-22-18M0 0l24-20M-4 -22l-10-10M6 -26l10-6" fill="none" stroke="#5b3a29" stroke-width="6" stroke-linecap="round"/>'
    elif kind == "grave":
        b = (f'<path d="M-20 0v-44q0-18 20-18t20 18v44z" fill="#8a8fa3" {OL}/>'
             f'<path d="M-8 -40h16M0 -48v18" stroke="#14121f" stroke-width="4" stroke-linecap="round"/>')
    elif kind == "cross":
        b = f'<path d="M-5 0v-56h10v56zM-18 -44h36v10h-36z" fill="#8a6a4a" {OL}/>'
    elif kind == "crate":
        b = (f'<rect x="-26" y="-50" width="52" height="50" rx="4" fill="#b07a45" {OL}/>'
             f'<path d="M-22 -46l44 42M22 -46l-44 42" stroke="#7a4f2a" stroke-width="5"/>')
    elif kind == "barrel":
        b = (f'<rect x="-20" y="-54" width="40" height="54" rx="8" fill="{rnd.choice(["#3f7dbf", "#c9463d", "#5a8a3a"])}" {OL}/>'
             f'<path d="M-20 -36h40M-20 -18h40" stroke="#14121f" stroke-width="3"/>')
    elif kind == "hydrant":
        b = (f'<rect x="-12" y="-44" width="24" height="44" rx="6" fill="#e2483d" {OL}/>'
             f'<rect x="-20" y="-30" width="40" height="10" rx="4" fill="#e2483d" {OL}/><rect x="-16" y="-52" width="32" height="10" rx="5" fill="#c93a30" {OL}/>')
    elif kind == "snowman":
        b = (f'<circle cx="0" cy="-22" r="22" fill="#eef4ff" {OL}/><circle cx="0" cy="-56" r="15" fill="#eef4ff" {OL}/>'
             f'<path d="M0 -56l14 3-14 3z" fill="#ff8a3d"/><circle cx="-5" cy="-60" r="2.5" fill="#14121f"/><circle cx="5" cy="-60" r="2.5" fill="#14121f"/>')
    elif kind == "cactus":
        b = (f'<path d="M-8 0v-70q0-10 8-10t8 10v70zM8 -40h10v-20q0-6 5-6t5 6v26h-20M-8 -30h-10v-16q0-6-5-6t-5 6v22h20" fill="#4f9a5a" {OL}/>')
    elif kind == "sign":
        b = (f'<rect x="-4" y="-70" width="8" height="70" fill="#59627d" {OL}/>'
             f'<path d="M0 -96l24 24-24 24-24-24z" fill="#ffc933" {OL}/><path d="M0 -84v14M0 -62v2" stroke="#14121f" stroke-width="4" stroke-linecap="round"/>')
    elif kind == "reeds":
        b = f'<path d="M-10 0q-4-40 -10-60M0 0v-70M10 0q6-36 14-54" fill="none" stroke="#6a8a3a" stroke-width="5" stroke-linecap="round"/><rect x="-3" y="-86" width="6" height="18" rx="3" fill="#5b3a29"/>'
    elif kind == "tank":  # toxic drum
        b = (f'<rect x="-20" y="-54" width="40" height="54" rx="8" fill="#d8c23a" {OL}/>'
             f'<circle cx="0" cy="-28" r="9" fill="#14121f"/><path d="M-16 -8q16 10 32 0" stroke="#7ddc3f" stroke-width="6" fill="none"/>')
    elif kind == "wire":
        b = (f'<path d="M-50 0v-34M50 0v-34" stroke="#5b3a29" stroke-width="6"/>'
             + "".join(f'<circle cx="{cx}" cy="-22" r="12" fill="none" stroke="#9aa0b8" stroke-width="3"/>' for cx in range(-40, 50, 20)))
    elif kind == "crystal":
        b = (f'<path d="M-14 0l4-40 10-16 8 18 4 38z" fill="#b06adf" {OL}/><path d="M-6 -44l6-8" stroke="#fff" stroke-width="4" opacity=".5" stroke-linecap="round"/>')
    else:  # stump
        b = f'<path d="M-20 0v-30l8 4 6-8 8 6 8-6 10 4v30z" fill="#4a3328" {OL}/>'
    return f'<g {t}><ellipse cx="0" cy="0" rx="{34}" ry="7" fill="#000" opacity=".3"/>{b}</g>'


def props(m, rnd):
    out = []
    kinds = m["props"]
    # Sparse, and kept to the lanes zombies do not walk in: the very bottom and the far right.
    for i in range(m.get("nprops", 5)):
        x = 260 + i * (W - 300) / max(1, m.get("nprops", 5) - 1) + rnd.uniform(-50, 50)
        y = rnd.uniform(GROUND_H - 30, GROUND_H - 4)
        out.append(prop(rnd.choice(kinds), min(W - 40, x), y, rnd.uniform(.9, 1.25), rnd))
    if m.get("snow") or m.get("rain") or m.get("ash") or m.get("spores"):
        for _ in range(50):
            x, y = rnd.uniform(0, W), rnd.uniform(0, GROUND_H)
            if m.get("rain"):
                out.append(f'<path d="M{x:.0f} {y:.0f}l-6 18" stroke="#bcd4ff" stroke-width="2.5" opacity=".45"/>')
            else:
                col = "#fff" if m.get("snow") else ("#ff8a3d" if m.get("ash") else "#b7ff6a")
                out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(2, 4):.1f}" fill="{col}" opacity=".6"/>')
    return "".join(out)


# -- the maps ------------------------------------------------------------------------------------

DUSK = ("#2a1f4e", "#b8506b", "#ffa15e")
NIGHT = ("#0d0f24", "#232a5a", "#4b4e8a")
DAY = ("#4a8fd8", "#8cc4f0", "#e6f2ff")
OVERCAST = ("#3d4254", "#6a7184", "#9aa0ad")
TOXIC = ("#142018", "#2f4a2a", "#7a9a3a")
RED = ("#2a0d14", "#7a2a24", "#e0703a")

ROAD = {"kind": "road", "base": "#3b3550"}
MAPS = {
    1: dict(name="Quiet Suburb", sky=DAY, body=(980, 180, 60, "#fff6c8"), far=("#7fa0c8", "#5d7aa8"),
            skyline=[("trees", "round"), ("house", "house", "house", "fence")], ground={**ROAD, "base": "#525a6e", "tufts": 16},
            props=["bush", "hydrant", "cone"]),
    2: dict(name="Old Highway", sky=DUSK, body=(860, 250, 74, "#ffeec2"), far=("#77406a", "#43294f"),
            skyline=[("hills",), ("pylon", "sign", "shack")], ground={**ROAD, "line": "#ffe14d"}, props=["cone", "tire", "sign"]),
    3: dict(name="Gas Station", sky=("#1b1d3a", "#6a3f6a", "#e07a4a"), body=(300, 240, 50, "#ffd9a0"), far=("#5a3458", "#3a2340"),
            skyline=[("city",), ("pumps", "shack", "pylon")], ground={**ROAD, "base": "#4a4350", "puddles": 4, "puddle": "#2a2438"},
            props=["barrel", "tire", "cone"]),
    4: dict(name="Cornfields", sky=("#5aa0d8", "#f0d890", "#ffd070"), body=(200, 200, 70, "#fff3b0"), far=("#b08a3a", "#8a6a2a"),
            skyline=[("silo", "barn", "fence", "silo")], ground={"kind": "dirt", "base": "#8a6a3a", "detail": "#5b3a29", "tufts": 40, "tuft": "#c9a43f"},
            props=["deadbush", "rock", "crate"]),
    5: dict(name="Trailer Park", sky=NIGHT, stars=True, moon=True, body=(1020, 160, 50, "#e6e8ff"), glow="#9ab0ff", far=("#2a2f5a", "#1b1e3e"),
            skyline=[("trees", "round"), ("trailer", "trailer", "shack", "fence")], ground={"kind": "dirt", "base": "#3a3a4a", "tufts": 20, "tuft": "#23364a"},
            props=["tire", "barrel", "bush"]),
    6: dict(name="Main Street", sky=DUSK, body=(860, 250, 74, "#ffeec2"), far=("#77406a", "#43294f"),
            skyline=[("city",)], ground=ROAD, props=["hydrant", "cone", "barrel"]),
    7: dict(name="Shopping Mall", sky=("#2a3a6a", "#5a7ab8", "#b8c8e8"), body=None, clouds=7, far=("#5a6a98", "#3a4670"),
            skyline=[("city",), ("mall", "shack")], ground={"kind": "tiles", "base": "#5d6683"}, props=["crate", "cone", "barrel"]),
    8: dict(name="Hospital", sky=OVERCAST, clouds=9, cloud=("#fff", .2), far=("#6a7184", "#4a4f60"),
            skyline=[("city",), ("hospital", "fence")], ground={**ROAD, "base": "#50566a", "puddles": 5, "puddle": "#7e8aa8"}, rain=True,
            props=["sign", "barrel", "crate"]),
    9: dict(name="Train Yard", sky=("#3a2a4a", "#8a4a5a", "#e08a5a"), body=(400, 300, 60, "#ffd9a0"), far=("#5a3a54", "#3a2638"),
            skyline=[("city",), ("railcar", "railcar", "watchtower")], ground={"kind": "rails", "base": "#4a3e44", "detail": "#2a2228"},
            props=["crate", "barrel", "tire"]),
    10: dict(name="Harbor", sky=("#1a2a4a", "#3a6a9a", "#9ac8e8"), body=(1100, 140, 44, "#fff6c8"), far=("#3a5a7a", "#26405a"),
             skyline=[("sea", "#2e5a86"), ("crane", "ship", "crane")], ground={"kind": "dock", "base": "#6a5040", "detail": "#3a2a22"},
             props=["crate", "barrel", "tire"], fog="#9ac8e8"),
    11: dict(name="Factory", sky=("#3a2a2a", "#7a5a4a", "#c8a070"), clouds=6, cloud=("#2a1a1a", .3), far=("#5a4844", "#3a2e2c"),
             skyline=[("chimney", "chimney", "shack")], ground={"kind": "tiles", "base": "#5a5050", "cracks": 6},
             props=["barrel", "crate", "tank"]),
    12: dict(name="Power Plant", sky=("#1a1e3a", "#4a4a7a", "#b0a0c8"), body=(240, 180, 40, "#e6e8ff"), moon=True, far=("#4a4a6a", "#30304a"),
             skyline=[("cooling", "pylon", "cooling", "pylon")], ground={**ROAD, "base": "#484860"}, props=["sign", "tank", "barrel"]),
    13: dict(name="Army Camp", sky=("#4a6a4a", "#9ab08a", "#e0e0b8"), body=(1000, 200, 56, "#fff6c8"), far=("#5a6a48", "#3e4a32"),
             skyline=[("trees", "pine"), ("tent", "watchtower", "tent", "tent")], ground={"kind": "dirt", "base": "#6a6048", "detail": "#3a3222", "tufts": 24, "tuft": "#4a5a32"},
             props=["wire", "crate", "barrel"]),
    14: dict(name="Quarantine Zone", sky=TOXIC, clouds=6, cloud=("#b7ff6a", .08), far=("#3a4a32", "#24301e"),
             skyline=[("city",), ("fence", "watchtower", "fence")], lit="#b7ff6a", ground={"kind": "tiles", "base": "#4a5040", "puddles": 4, "puddle": "#7ddc3f"},
             props=["wire", "tank", "sign"]),
    15: dict(name="Burnt Forest", sky=RED, body=(640, 420, 90, "#ffb070"), glow="#ff7a3a", far=("#3a1a1a", "#1e0e10"),
             skyline=[("trees", "dead")], ground={"kind": "dirt", "base": "#3a2a28", "detail": "#ff7a3a", "speckles": 40}, ash=True,
             props=["stump", "rock", "deadbush"]),
    16: dict(name="Frozen Lake", sky=("#6a8ab8", "#b8d0e8", "#eef4ff"), body=(300, 200, 50, "#fff"), far=("#9ab0d0", "#7a90b8"),
             skyline=[("trees", "pine"), ("sea", "#c8dcf0")], ground={"kind": "ice", "base": "#a8c8e0", "detail": "#fff"}, snow=True,
             props=["snowman", "rock", "stump"]),
    17: dict(name="Canyon", sky=("#d87a3a", "#f0b070", "#ffe0a0"), body=(1000, 160, 70, "#fff3b0"), far=("#a85a3a", "#7a3a2a"),
             skyline=[("hills", True)], ground={"kind": "dirt", "base": "#b07a4a", "detail": "#7a4a2a", "cracks": 6},
             props=["cactus", "rock", "deadbush"]),
    18: dict(name="Toxic Swamp", sky=TOXIC, body=(900, 240, 60, "#d8ff9a"), glow="#b7ff6a", far=("#2a3a2a", "#1a261a"),
             skyline=[("trees", "dead"), ("trees", "round")], ground={"kind": "mud", "base": "#3a4a30", "detail": "#7ddc3f", "puddles": 7, "puddle": "#7ddc3f"},
             spores=True, fog="#7a9a3a", props=["reeds", "tank", "stump"]),
    19: dict(name="Ruined City", sky=OVERCAST, clouds=8, cloud=("#2a2a30", .3), far=("#4a4e5e", "#2e3140"),
             skyline=[("city", True)], ground={**ROAD, "base": "#44404a", "cracks": 9}, ash=True, props=["rock", "barrel", "tire"]),
    20: dict(name="Crater", sky=("#0a0a1a", "#2a1a3a", "#7a3a5a"), stars=True, body=(260, 150, 80, "#ffd0e0"), glow="#ff6a9a", far=("#4a2a3a", "#2e1a26"),
             skyline=[("hills",)], ground={"kind": "dirt", "base": "#4a3440", "detail": "#ff6a9a", "cracks": 8},
             props=["rock", "crystal", "rock"]),
    21: dict(name="Hive Caves", sky=("#140a1e", "#2a1438", "#4a2a5a"), clouds=0, ceiling="#1e1028", far=("#3a1e48", "#26122e"),
             skyline=[("hills", True), ("pods", "#c86adf")], ground={"kind": "mud", "base": "#3a2640", "detail": "#b06adf", "speckles": 50},
             spores=True, props=["crystal", "rock", "crystal"]),
    22: dict(name="Red Wastes", sky=RED, body=(1000, 260, 100, "#ffd0a0"), glow="#ff7a3a", far=("#7a2a24", "#4a1616"),
             skyline=[("hills", True), ("shack", "pylon")], ground={"kind": "dirt", "base": "#7a3a2a", "detail": "#3a1a12", "cracks": 8},
             ash=True, props=["rock", "deadbush", "tire"]),
    23: dict(name="Last Bridge", sky=("#1a1438", "#5a3a7a", "#ff9a6a"), body=(640, 330, 80, "#ffe0b0"), far=("#4a3060", "#2e1e40"),
             skyline=[("city",), ("sea", "#3a2a5a"), ("bridge",)], ground={"kind": "bridge", "base": "#4a4458"}, props=["cone", "barrel", "sign"]),
    24: dict(name="Lab", sky=("#0e1a2a", "#1e3a5a", "#3a7a9a"), stars=True, body=None, far=("#2a4a6a", "#1a2e46"),
             skyline=[("dome", "pylon", "dome", "fence")], lit="#7df0ff", ground={"kind": "tiles", "base": "#3a4a5a"},
             props=["tank", "crate", "sign"]),
    25: dict(name="Graveyard", sky=NIGHT, stars=True, moon=True, body=(900, 180, 70, "#f0f0ff"), glow="#9ab0ff", far=("#2a2a4a", "#1a1a30"),
             skyline=[("trees", "dead"), ("church", "fence", "fence")], ground={"kind": "dirt", "base": "#2e3a3a", "tufts": 30, "tuft": "#1e2e2a"},
             fog="#6a7aa8", props=["grave", "cross", "grave"]),
}


# -- obstacles and the wall ----------------------------------------------------------------------

HI = 'fill="none" stroke="#fff" stroke-width="4" opacity=".3" stroke-linecap="round"'
SH = 'fill="#000" opacity=".22"'


def crate(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="5" fill="#b07a45" {OL}/>'
            f'<rect x="{x + 8}" y="{y + 8}" width="{w - 16}" height="{h - 16}" rx="2" fill="#9a6638" {OL}/>'
            f'<path d="M{x + 10} {y + h - 10}L{x + w - 10} {y + 10}" stroke="#b07a45" stroke-width="9"/>'
            f'<path d="M{x + 10} {y + h - 10}L{x + w - 10} {y + 10}" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{x + 6} {y + 5}h{w - 12}" {HI}/>')


def barrel(x, y, fill):
    return (f'<rect x="{x}" y="{y}" width="44" height="62" rx="9" fill="{fill}" {OL}/>'
            f'<rect x="{x + 28}" y="{y + 4}" width="12" height="54" rx="5" {SH}/>'
            f'<path d="M{x} {y + 20}h44M{x} {y + 42}h44" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{x + 8} {y + 8}v6" {HI}/>')


def sandbag(x, y, w=52):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="24" rx="11" fill="#c9b07a" {OL}/>'
            f'<path d="M{x + 6} {y + 18}q{w / 2 - 6} 6 {w - 12} 0" {SH}/><path d="M{x + 10} {y + 6}h{w * .4:.0f}" {HI}/>')


def obstacles():
    o = {}
    o["obstacle_crate"] = (70, 70, crate(3, 3, 64, 64))
    o["obstacle_crates"] = (140, 130, crate(4, 66, 64, 62) + crate(72, 66, 64, 62) + crate(38, 4, 64, 62))
    o["obstacle_barrels"] = (110, 70, barrel(8, 5, "#3f7dbf") + barrel(58, 5, "#c9463d"))
    o["obstacle_sandbags"] = (150, 80, "".join(sandbag(3 + i * 48 + j * 24, 54 - j * 24, 46)
                                              for j in range(3) for i in range(3 - j)))
    o["obstacle_car"] = (240, 110, (
        f'<path d="M6 84v-26l30-6 30-34h86l36 32 40 8v26z" fill="#8c3b46" {OL}/>'
        f'<path d="M76 50l18-24h26v24zM132 50v-24h18l24 24z" fill="#2c3550" {OL}/>'
        f'<path d="M110 30l6 8-6 6 8 6" stroke="#fff" stroke-width="2.5" fill="none" opacity=".5"/>'
        f'<path d="M10 78h220" stroke="#000" stroke-width="10" opacity=".22"/>'
        f'<path d="M60 24l30 0" {HI}/><path d="M176 56l14 10-8 4z" fill="#14121f"/>'
        f'<circle cx="58" cy="86" r="20" fill="#2c2838" {OL}/><circle cx="58" cy="86" r="8" fill="#59627d"/>'
        f'<circle cx="186" cy="88" r="18" fill="#2c2838" {OL}/><path d="M180 84l12 8" stroke="#59627d" stroke-width="5"/>'
        f'<path d="M150 20l8-12 6 10 8-14" stroke="#ff8a3d" stroke-width="5" fill="none" stroke-linecap="round" opacity=".8"/>'))
    o["obstacle_barricade"] = (150, 100, (
        f'<path d="M20 96l30-86M130 96l-30-86" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
        f'<path d="M20 96l30-86M130 96l-30-86" stroke="#8a5a32" stroke-width="8" stroke-linecap="round"/>'
        f'<rect x="4" y="30" width="142" height="22" rx="4" fill="#ffc933" {OL}/>'
        f'<path d="M22 32l-12 18M52 32l-14 18M82 32l-14 18M112 32l-14 18M142 32l-14 18" stroke="{INK}" stroke-width="8"/>'
        f'<rect x="4" y="30" width="142" height="22" rx="4" fill="none" {OL}/><path d="M10 36h40" {HI}/>'))
    o["obstacle_tires"] = (110, 80, "".join(
        f'<ellipse cx="{cx}" cy="{cy}" rx="26" ry="12" fill="#2c2838" {OL}/><ellipse cx="{cx}" cy="{cy - 2}" rx="10" ry="4" fill="{INK}"/>'
        for cx, cy in ((30, 64), (80, 64), (55, 44), (55, 24))))
    o["obstacle_concrete"] = (150, 70, (
        f'<path d="M4 66l14-22 16-6 4-32h74l4 32 16 6 14 22z" fill="#a8a6b0" {OL}/>'
        f'<path d="M40 10h70" {HI}/><path d="M8 60l130 0" stroke="#000" stroke-width="8" opacity=".22"/>'
        f'<path d="M20 56h110M50 22h12M90 22h12" stroke="#e2483d" stroke-width="6" opacity=".8"/>'))
    return o


def wall(stage):
    """The barricade the hero holds: planks on posts over a sandbag base. stage 0 is whole."""
    rnd = random.Random(stage + 11)
    out = []
    # posts
    for x in (18, 104):
        out.append(f'<rect x="{x}" y="{16 + stage * 8}" width="18" height="240" rx="4" fill="#6a4428" {OL}/>')
    planks = [(30 + i * 40) for i in range(6)]
    gone = {0: set(), 1: {3}, 2: {1, 3, 4}}[stage]
    for i, y in enumerate(planks):
        if i in gone:
            # a broken stub on one post
            out.append(f'<path d="M10 {y}h{34 + rnd.uniform(0, 14):.0f}l-8 12l6 10H10z" fill="#a06a3c" {OL}/>')
            continue
        tilt = rnd.uniform(-3, 3) * stage
        col = "#b07a45" if i % 2 else "#a06a3c"
        out.append(f'<g transform="rotate({tilt:.1f} 70 {y + 16})"><rect x="6" y="{y}" width="128" height="32" rx="4" fill="{col}" {OL}/>'
                   f'<path d="M14 {y + 7}h{rnd.uniform(40, 80):.0f}" {HI}/><rect x="8" y="{y + 24}" width="124" height="6" rx="3" {SH}/>'
                   f'<circle cx="27" cy="{y + 16}" r="3" fill="{INK}"/><circle cx="113" cy="{y + 16}" r="3" fill="{INK}"/></g>')
    # metal sheet bolted across the middle
    if stage < 2:
        out.append(f'<rect x="24" y="112" width="92" height="50" rx="3" fill="#8fa3c8" {OL}/>'
                   f'<rect x="24" y="146" width="92" height="14" rx="3" {SH}/><path d="M32 120h40" {HI}/>'
                   + "".join(f'<circle cx="{cx}" cy="{cy}" r="3" fill="{INK}"/>' for cx in (32, 108) for cy in (120, 154)))
    else:
        out.append(f'<path d="M24 120l50-8 8 30-30 20-28-6z" fill="#8fa3c8" {OL}/><path d="M40 124l26-4" {HI}/>')
    # spikes on top
    for x in (14, 48, 82, 114):
        if stage == 2 and x == 48:
            continue
        out.append(f'<path d="M{x} {24 + stage * 6}l6 -22 6 22z" fill="#d8d2c0" {OL}/>')
    # sandbag base
    for y, off in ((232, 2), (255, 8), (276, 2)):
        for i in range(3):
            out.append(sandbag(off + i * 45 - (6 if off > 2 and i == 0 else 0), y - (2 if i == 1 else 0), 44))
    # damage: cracks and splinter holes
    if stage:
        for _ in range(3 * stage):
            x, y = rnd.uniform(24, 110), rnd.uniform(30, 220)
            out.append(f'<path d="M{x:.0f} {y:.0f}l{rnd.uniform(-14, 14):.0f} 10l8 8l-10 10" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
        for _ in range(2 * stage):
            x, y = rnd.uniform(30, 110), rnd.uniform(40, 210)
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(4, 7):.0f}" fill="{INK}"/>')
    if stage == 2:
        out.append('<path d="M100 60q10-20 0-40q20 10 10 40z" fill="#ff8a3d" opacity=".8"/>')
    return "".join(out)


def write(path: Path, text: str) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main() -> None:
    for n, m in MAPS.items():
        layers = {}
        rnd = random.Random(n * 7919)
        layers["sky"] = sky(m, rnd, f"m{n}")
        layers["far"] = far(m, rnd)
        layers["ground"] = ground(m, rnd)
        layers["props"] = props(m, rnd)
        folder = HERE / f"map{n}"
        write(folder / f"map{n}_sky.svg", svg(W, SKY_H, layers["sky"]))
        write(folder / f"map{n}_far.svg", svg(W, FAR_H, layers["far"]))
        write(folder / f"map{n}_ground.svg", svg(W, GROUND_H, layers["ground"]))
        write(folder / f"map{n}_props.svg", svg(W, GROUND_H, layers["props"]))
        write(folder / "recipes.json", json.dumps({"page_group": True, "scale": 1}) + "\n")
        # The stage card: the whole view shrunk, framed like the kit's cells.
        k = 200 / W
        thumb = (f'<defs><clipPath id="c"><rect x="2" y="2" width="196" height="108" rx="10"/></clipPath></defs>'
                 f'<g clip-path="url(#c)"><g transform="scale({k:.5f})">{layers["sky"]}'
                 f'<g transform="translate(0 {SKY_H - GROUND_H - FAR_H})">{layers["far"]}</g>'
                 f'<g transform="translate(0 {SKY_H - GROUND_H})">{layers["ground"]}{layers["props"]}</g></g></g>'
                 f'<rect x="2" y="2" width="196" height="108" rx="10" fill="none" {OL}/>')
        write(HERE / "thumbs" / f"MAP_{n}.svg", svg(200, 112, thumb))
    pivots = {}
    for name, (w, h, body) in obstacles().items():
        write(HERE / "obstacles" / f"{name}.svg", svg(w, h, body))
        pivots[name] = {"pivot": [0.5, 0]}
    for stage, name in enumerate(("wall", "wall_damaged_1", "wall_damaged_2")):
        write(HERE / "wall" / f"{name}.svg", svg(140, 300, wall(stage)))
        pivots[name] = {"pivot": [0.5, 0]}
    write(HERE / "obstacles" / "recipes.json", json.dumps(pivots, indent=1) + "\n")


if __name__ == "__main__":
    main()
