"""Draws the raid bosses, eggs and orbs into this folder: python3 make_raid.py

The joints written to each boss here (neck, shoulder, wing root) are the ones the raid figure
code uses to put the parts together; change both together."""
import json, math, os, re
OUT = os.path.dirname(os.path.abspath(__file__))
os.makedirs(OUT, exist_ok=True)
INK = '#14121f'
_id = [0]
def nid():
    _id[0] += 1
    return 'c%d' % _id[0]

def bbox(d):
    nums = [float(v) for v in re.findall(r'-?\d+(?:\.\d+)?', d)]
    xs, ys = nums[0::2], nums[1::2]
    return min(xs), min(ys), max(xs), max(ys)

def shape(d, fill, shade=.22, hl=.3, sw=4, hl_pos=(0.35, 0.22)):
    x0, y0, x1, y1 = bbox(d)
    w, h = x1 - x0, y1 - y0
    c = nid()
    s = f'<defs><clipPath id="{c}"><path d="{d}"/></clipPath></defs>'
    s += f'<path d="{d}" fill="{fill}"/>'
    s += f'<g clip-path="url(#{c})">'
    if shade:
        s += f'<rect x="{x0-4:.1f}" y="{y0+h*0.62:.1f}" width="{w+8:.1f}" height="{h*0.5:.1f}" fill="#000" opacity="{shade}"/>'
    if hl:
        s += f'<ellipse cx="{x0+w*hl_pos[0]:.1f}" cy="{y0+h*hl_pos[1]:.1f}" rx="{w*0.28:.1f}" ry="{h*0.13:.1f}" fill="#fff" opacity="{hl}"/>'
    s += '</g>'
    if sw:
        s += f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"/>'
    return s

def line(d, color=INK, w=3, op=1):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round" opacity="{op}"/>'

def flat(d, fill, op=1):
    return f'<path d="{d}" fill="{fill}" opacity="{op}"/>'

def ell(cx, cy, rx, ry):
    return (f'M{cx-rx} {cy}A{rx} {ry} 0 1 1 {cx+rx} {cy}A{rx} {ry} 0 1 1 {cx-rx} {cy}Z '
            f'M{cx-rx} {cy-ry}M{cx+rx} {cy+ry}')  # trailing moves keep bbox right

def circ(cx, cy, r):
    return ell(cx, cy, r, r)

def eye(cx, cy, r, iris='#ffe14d', pupil=INK):
    return (shape(circ(cx, cy, r), iris, shade=.15, hl=0, sw=3)
            + flat(circ(cx - r * .15, cy + r * .05, r * .45), pupil)
            + flat(circ(cx - r * .4, cy - r * .35, r * .22), '#fff', .9))

def tentacle(x0, y0, x1, y1, bend, w0, w1=4):
    # a tapered curved limb from (x0,y0) to (x1,y1)
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    cx, cy = mx + nx * bend, my + ny * bend
    a = (x0 + nx * w0, y0 + ny * w0); b = (x0 - nx * w0, y0 - ny * w0)
    e = (x1 + nx * w1, y1 + ny * w1); f = (x1 - nx * w1, y1 - ny * w1)
    return (f'M{a[0]:.1f} {a[1]:.1f}Q{cx+nx*w0*.6:.1f} {cy+ny*w0*.6:.1f} {e[0]:.1f} {e[1]:.1f}'
            f'Q{x1+dx/L*w1*1.5:.1f} {y1+dy/L*w1*1.5:.1f} {f[0]:.1f} {f[1]:.1f}'
            f'Q{cx-nx*w0*.6:.1f} {cy-ny*w0*.6:.1f} {b[0]:.1f} {b[1]:.1f}Z')

def poly(*pts):
    return 'M' + 'L'.join(f'{x} {y}' for x, y in pts) + 'Z'

def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{body}</svg>\n'

sprites = {}   # name -> (w, h, inner)
pivots = {}    # name -> [x, y up]
rig = {}       # boss -> anchors

def put(name, w, h, inner, pivot=None):
    sprites[name] = (w, h, inner)
    if pivot is not None:
        pivots[name] = [round(pivot[0] / w, 3), round(1 - pivot[1] / h, 3)]

# ---- each boss: body, head, arm (melee limb), wing (flight part); anchors in body pixels
B = {}

# 1 Hive Brain: a floating sac on tentacles under a bare brain
def b1():
    sac, ten, brain = '#a2479a', '#6f3a8c', '#f28fb8'
    body = ''
    for (x0, x1, bend) in [(150, 200, -18), (60, 20, 20), (125, 150, 14), (90, 80, -16)]:
        body += shape(tentacle(x0, 120, x1, 196, bend, 16, 5), ten, hl=.2)
    body += shape(ell(115, 88, 88, 66), sac)
    for x, y, r in [(80, 110, 9), (140, 120, 7), (165, 80, 10), (110, 60, 6)]:
        body += shape(circ(x, y, r), '#d77ac9', shade=0, hl=.4, sw=3)
    body += line('M40 100Q110 140 190 98', INK, 3, .45)
    head = shape('M18 80Q6 40 40 24Q60 4 92 14Q128 10 138 44Q152 74 130 96Q110 112 80 106Q40 112 18 80Z', brain)
    head += line('M40 40Q60 52 52 72M70 22Q80 44 100 40M112 60Q96 72 104 92M60 90Q70 78 86 84M118 30Q130 44 126 60', '#b04f7e', 4)
    head += eye(44, 74, 20, '#ffe14d')
    head += shape('M20 100L8 114L30 108Z', brain, shade=0, hl=0, sw=3)
    arm = shape(tentacle(150, 26, 12, 34, -22, 16, 6), ten, hl=.25)
    for x in (40, 70, 100, 128):
        arm += shape(circ(x, 34 + (x - 80) * 0.02, 4.5), '#d77ac9', shade=0, hl=0, sw=2.5)
    arm += shape('M12 30Q2 20 10 12Q16 18 18 28Z', ten, shade=0, hl=0, sw=3)
    # levitation: a psychic ring under the sac
    wing = (f'<ellipse cx="110" cy="40" rx="104" ry="32" fill="#c77dff" opacity=".25"/>'
            + f'<ellipse cx="110" cy="40" rx="104" ry="32" fill="none" stroke="#e6b8ff" stroke-width="8" opacity=".9"/>'
            + f'<ellipse cx="110" cy="40" rx="104" ry="32" fill="none" stroke="{INK}" stroke-width="3" opacity=".6"/>'
            + f'<ellipse cx="110" cy="40" rx="70" ry="20" fill="none" stroke="#fff" stroke-width="4" opacity=".6"/>')
    return dict(color='#a2479a', dark='#3c1d4a', shield='#e6b8ff',
                body=(230, 200, body), neck=(78, 40), shoulder=(70, 104), wroot=(115, 180),
                head=(154, 120, head, (110, 104)), arm=(164, 60, arm, (150, 26)),
                wing=(220, 80, wing, (110, 40)), wing_front=False)

# 2 Iron Maw: an armoured brute on tracks with a jaw of iron
def b2():
    steel, flesh, rust, tread = '#7c8aa0', '#8fb34a', '#c2622d', '#3a3f52'
    body = shape('M30 150h190q10 0 10 10v24q0 10-10 10H30q-14 0-14-14v-16q0-14 14-14Z', tread, hl=.15)
    for x in (48, 92, 136, 180, 212):
        body += shape(circ(x, 172, 12), '#5d6683', shade=0, hl=.2, sw=3)
    body += shape('M50 150L34 70Q40 30 100 22Q170 18 200 60L214 150Z', flesh)
    body += shape('M62 60L150 40L196 70L190 132L70 140Z', steel)
    body += line('M104 50L110 136M150 42L152 136', INK, 3, .5)
    for x, y in [(80, 70), (82, 124), (176, 80), (172, 122), (128, 60), (130, 126)]:
        body += shape(circ(x, y, 4.5), '#c6ccd9', shade=0, hl=0, sw=2)
    body += shape('M70 96h120v14H70Z', rust, shade=0, hl=.3, sw=3)
    head = shape('M14 30Q20 8 60 8H116Q126 8 126 20V66Q126 80 112 80H30Q10 80 14 60Z', steel)
    head += shape('M8 62H118V92Q118 104 104 104H26Q8 104 8 88Z', '#5d6683', hl=.2)
    head += flat('M16 62L24 76L32 62L40 76L48 62L56 76L64 62L72 76L80 62Z', '#f2efe0')
    head += line('M16 62L24 76L32 62L40 76L48 62L56 76L64 62L72 76L80 62', INK, 2.5)
    head += flat('M16 92L24 80L32 92L40 80L48 92L56 80L64 92Z', '#f2efe0')
    head += line('M16 92L24 80L32 92L40 80L48 92L56 80L64 92', INK, 2.5)
    head += shape('M24 30H64L60 42H26Z', '#ff3b47', shade=0, hl=.6, sw=3)
    head += shape('M90 20h20v20h-20Z', rust, shade=0, hl=.3, sw=3)
    arm = shape('M160 20Q172 34 160 48L80 56L78 22Z', steel)
    arm += shape('M84 14h-30v50h30Z', '#5d6683')
    arm += shape('M58 6Q14 2 8 34Q12 70 56 70Q68 60 66 36Q66 14 58 6Z', flesh)
    arm += line('M20 24Q36 30 38 44M16 44Q32 48 36 60', INK, 3, .6)
    arm += shape('M40 4l8 -4l6 10ZM24 6l4-6l8 8Z', '#f2efe0', shade=0, hl=0, sw=2.5)
    # jets on the back, flames pointing down
    wing = shape('M20 0h60v70q0 10-10 10H30q-10 0-10-10Z', steel)
    wing += shape('M28 80h44l-6 14H34Z', '#5d6683', shade=0)
    wing += flat('M34 94Q50 160 66 94Z', '#ffc933') + flat('M42 94Q50 130 58 94Z', '#fff')
    wing += line('M34 94Q50 160 66 94', '#f0892c', 4)
    wing += shape('M28 20h44v10H28Z', rust, shade=0, hl=.3, sw=3)
    return dict(color='#7c8aa0', dark='#2a3040', shield='#9fe0ff',
                body=(240, 200, body), neck=(70, 46), shoulder=(110, 80), wroot=(228, 44),
                head=(134, 110, head, (104, 70)), arm=(174, 76, arm, (150, 34)),
                wing=(100, 150, wing, (50, 20)), wing_front=False)

# 3 Storm Hydra: a four-legged serpent with spare heads and storm wings
def b3():
    scale, belly, horn, bolt = '#2fa89a', '#e8d27a', '#f2efe0', '#7fe7ff'
    body = ''
    body += shape(tentacle(190, 120, 236, 60, 30, 22, 5), scale)  # tail
    for x in (170, 130):
        body += shape(f'M{x-14} 120h28v62q0 12-12 12h-16q-12 0-12-12Z', '#22857a', hl=.15)
    body += shape('M40 110Q40 50 110 50Q200 50 206 110Q210 150 150 156H80Q40 154 40 110Z', scale)
    body += shape('M56 124Q100 160 190 130Q170 152 120 154Q70 156 56 124Z', belly, shade=0, hl=0, sw=3)
    for x in (88, 52):
        body += shape(f'M{x-14} 120h28v62q0 12-12 12h-16q-12 0-12-12Z', scale, hl=.2)
    for x in (70, 100, 130, 160):
        body += shape(f'M{x} 52l10 -18l10 18Z', horn, shade=0, hl=0, sw=3)
    # two spare necks with small heads
    body += shape(tentacle(150, 70, 150, 10, -18, 14, 10), scale, hl=.2)
    body += shape('M132 6Q150 -4 168 8L170 20Q150 28 130 20Z', scale, shade=.15, hl=.2, sw=3)
    body += eye(142, 12, 5, '#ffe14d')
    body += shape(tentacle(110, 70, 96, 24, 14, 12, 9), scale, hl=.2)
    body += shape('M80 22Q96 12 110 24L108 34Q94 38 80 32Z', scale, shade=.15, hl=.2, sw=3)
    body += eye(90, 26, 5, '#ffe14d')
    head = shape('M128 40Q120 16 90 16H48Q18 18 6 44L8 60Q40 60 64 66L120 82Q134 70 128 40Z', scale)
    head += shape('M10 60Q40 62 64 70L110 90Q80 96 50 90Q20 84 10 60Z', belly, shade=.15, hl=0)
    head += shape('M80 18Q96 -4 130 4Q108 8 100 24Z', horn, shade=.15, hl=0, sw=3)
    head += shape('M58 18Q64 0 86 -2Q72 8 72 20Z M58 18L86 -2', horn, shade=0, hl=0, sw=3)
    head += eye(62, 36, 9, '#ffe14d')
    head += flat('M14 60L20 68L26 60L32 68L38 60Z', '#fff') + line('M14 60L20 68L26 60L32 68L38 60', INK, 2)
    head += shape(circ(16, 38, 3), INK, shade=0, hl=0, sw=0)
    arm = shape('M100 10Q116 30 96 52L54 88L40 74L78 24Z', scale)
    arm += shape('M52 70L30 80Q14 92 10 104L26 100L30 110L40 96L50 102L58 88Z', '#22857a', hl=.2)
    arm += shape('M10 104l-6 4l10 0ZM28 108l-4 8l10-4ZM46 100l0 8l8-6Z', horn, shade=0, hl=0, sw=2.5)
    wing = shape('M24 190L40 100Q60 30 150 8Q170 40 196 60Q180 90 190 120Q160 124 150 150Q120 150 100 176Q70 170 24 190Z', '#1f6f88')
    wing += line('M24 190L150 8M24 190L196 60M24 190L190 120M24 190L150 150', INK, 3, .7)
    wing += flat('M120 40L96 84L112 86L88 132L132 74L114 72L134 40Z', bolt, .95)
    wing += line('M120 40L96 84L112 86L88 132L132 74L114 72L134 40Z', INK, 2.5)
    return dict(color='#2fa89a', dark='#133a44', shield='#7fe7ff',
                body=(250, 200, body), neck=(64, 76), shoulder=(76, 112), wroot=(150, 66),
                head=(140, 100, head, (110, 70)), arm=(120, 120, arm, (96, 22)),
                wing=(210, 200, wing, (30, 184)), wing_front=False)

# 4 Crimson Moth: a furred moth with scythe forelegs and huge eyed wings
def b4():
    red, fur, dark, gold = '#c8334a', '#f2c9a0', '#6a1a33', '#ffcc33'
    body = ''
    for (x0, x1) in [(100, 70), (130, 160), (116, 120)]:
        body += shape(tentacle(x0, 110, x1, 198, 10, 6, 4), dark, hl=0, shade=0)
    body += shape('M110 120Q150 108 200 150Q214 190 180 196Q130 196 110 160Z', red)
    body += line('M130 130Q140 160 126 180M156 130Q168 160 156 192M180 146Q190 170 184 190', dark, 4, .6)
    body += shape('M60 70Q64 36 100 36Q140 38 140 80Q140 124 100 128Q62 124 60 70Z', fur)
    for x, y in [(72, 56), (86, 44), (104, 40), (122, 48), (134, 64)]:
        body += shape(f'M{x-8} {y}Q{x} {y-14} {x+8} {y}Z', fur, shade=0, hl=0, sw=3)
    head = shape('M20 56Q20 20 56 18Q92 18 96 56Q96 96 56 98Q20 96 20 56Z', fur)
    head += shape(ell(40, 56, 18, 22), INK, shade=0, hl=0, sw=0)
    head += shape(ell(40, 56, 14, 18), '#ff3b47', shade=.2, hl=.4, sw=0)
    head += flat(circ(34, 48, 5), '#fff', .8)
    head += line('M56 22Q50 4 20 2M64 22Q70 4 96 0', INK, 4)
    for i in range(5):
        head += line(f'M{22+i*6} {3+i*1.5}l-3 -6M{92-i*6} {1+i*1.7}l3 -6', INK, 2.5)
    head += shape('M22 84Q30 100 44 98L36 88Z', dark, shade=0, hl=0, sw=3)
    arm = shape('M146 14L96 28L90 40L146 30Z', dark, hl=.2)
    arm += shape('M96 26Q60 20 30 34L34 46Q62 36 94 42Z', red)
    arm += shape('M34 34Q6 34 4 60Q20 44 40 46Z', '#f2efe0', shade=.15, hl=0, sw=3)
    arm += line('M44 40l-4 8M58 36l-4 8M72 34l-4 8', INK, 2.5)
    wing = shape('M30 200Q10 120 40 60Q80 6 160 10Q236 20 230 80Q224 120 190 130Q220 160 190 196Q150 214 30 200Z', red)
    wing += shape('M44 196Q60 150 110 140Q170 136 196 168Q200 196 170 204Q110 212 44 196Z', '#9a2338', shade=.2, hl=.15, sw=3)
    wing += shape(circ(150, 176, 12), gold, shade=0, hl=.3, sw=3)
    wing += shape(ell(140, 68, 40, 32), gold, shade=.15, hl=0, sw=3)
    wing += shape(ell(140, 68, 22, 17), INK, shade=0, hl=0, sw=0)
    wing += flat(circ(132, 62, 6), '#fff', .85)
    wing += line('M30 200Q90 90 220 60M30 200Q120 140 200 180', INK, 3, .45)
    for x, y in [(70, 60), (90, 40), (200, 40), (214, 70)]:
        wing += shape(circ(x, y, 7), '#ffe8d0', shade=0, hl=0, sw=2.5)
    return dict(color='#c8334a', dark='#3a0f1f', shield='#ffb0c0',
                body=(220, 200, body), neck=(70, 72), shoulder=(84, 100), wroot=(104, 76),
                head=(110, 104, head, (82, 84)), arm=(150, 64, arm, (144, 22)),
                wing=(240, 210, wing, (40, 196)), wing_front=False)

# 5 Star Devourer: a crowned queen with a swollen star-sac and crystal wings
def b5():
    shell, purple, gold, glow = '#3b2a6b', '#7b4fd6', '#ffc933', '#8ff7ff'
    body = ''
    for (x0, x1, b) in [(96, 60, 12), (110, 110, -10), (124, 150, -12)]:
        body += shape(tentacle(x0, 130, x1, 218, b, 7, 4), shell, hl=0)
    body += shape('M110 110Q170 60 216 110Q236 170 200 206Q150 226 120 190Q96 150 110 110Z', purple)
    for x, y, r in [(160, 120, 8), (190, 150, 6), (176, 186, 7), (140, 160, 5), (200, 110, 4)]:
        body += shape(circ(x, y, r), glow, shade=0, hl=.6, sw=2.5)
    body += line('M130 100Q170 150 150 210M170 86Q210 140 200 200', shell, 4, .5)
    body += shape('M58 70Q60 40 96 36Q132 40 132 80L126 136Q96 150 70 136Z', shell)
    body += shape('M66 80H126L122 96H70Z', gold, shade=0, hl=.5, sw=3)
    body += shape(circ(96, 110, 9), glow, shade=0, hl=.6, sw=3)
    head = shape('M30 60Q20 30 60 24H90Q120 30 118 70L104 118Q80 126 58 110L20 92Q10 80 30 60Z', shell)
    head += shape('M36 30L30 2L48 18L62 -2L74 18L92 0L94 28Z', gold, shade=.15, hl=.4, sw=3)
    head += shape(circ(62, 14, 5), '#ff3b47', shade=0, hl=.5, sw=2)
    head += shape('M24 58L54 50L56 62L28 70Z', glow, shade=0, hl=.6, sw=3)
    head += shape('M20 92Q6 100 8 118Q20 104 32 102Z M40 104Q34 118 42 128Q46 114 52 110Z', '#c6ccd9', shade=.15, hl=0, sw=3)
    head += line('M70 80Q80 96 100 92', purple, 3, .9)
    arm = shape('M164 12L110 22L110 36L164 36Z', shell, hl=.2)
    arm += shape('M112 18Q80 10 60 24L64 38Q90 32 112 38Z', purple)
    arm += shape('M64 22L4 30L64 40Z', glow, shade=.15, hl=.5, sw=3)
    arm += shape('M100 16h8v24h-8Z', gold, shade=0, hl=.4, sw=2.5)
    wing = ''
    for pts, op in [([(24, 196), (60, 40), (110, 10), (120, 70), (60, 196)], .9), ([(24, 196), (150, 60), (214, 50), (180, 110), (60, 196)], .8)]:
        wing += shape(poly(*pts), '#b8f4ff', shade=.1, hl=.5)
    wing += line('M24 196L110 10M24 196L214 50', INK, 3, .5)
    for x, y in [(80, 70), (150, 84), (100, 130)]:
        wing += flat(f'M{x} {y-10}L{x+3} {y-3}L{x+10} {y}L{x+3} {y+3}L{x} {y+10}L{x-3} {y+3}L{x-10} {y}L{x-3} {y-3}Z', '#fff', .95)
    return dict(color='#7b4fd6', dark='#1d1438', shield='#ffe07a',
                body=(230, 220, body), neck=(78, 44), shoulder=(86, 84), wroot=(112, 64),
                head=(124, 132, head, (92, 114)), arm=(170, 48, arm, (158, 24)),
                wing=(220, 200, wing, (30, 190)), wing_front=False)

for n, f in enumerate([b1, b2, b3, b4, b5], 1):
    d = f()
    bw, bh, body = d['body']
    put(f'raid{n}_body', bw, bh, body, (bw / 2, bh))
    hw, hh, head, hp = d['head']
    put(f'raid{n}_head', hw, hh, head, hp)
    aw, ah, arm, ap = d['arm']
    put(f'raid{n}_arm', aw, ah, arm, ap)
    ww, wh, wing, wp = d['wing']
    put(f'raid{n}_wing', ww, wh, wing, wp)
    # shield: a bubble of hexes in the boss's own colour
    S = 380; c = S / 2; r = c - 8
    sh = f'<circle cx="{c}" cy="{c}" r="{r}" fill="{d["shield"]}" opacity=".22"/>'
    hexes = ''
    for gy in range(-4, 5):
        for gx in range(-4, 5):
            hx = c + gx * 60 + (30 if gy % 2 else 0); hy = c + gy * 52
            if math.hypot(hx - c, hy - c) < r - 30:
                pts = ' '.join(f'{hx+24*math.cos(math.radians(60*k+30)):.1f},{hy+24*math.sin(math.radians(60*k+30)):.1f}' for k in range(6))
                hexes += f'<polygon points="{pts}" fill="none" stroke="{d["shield"]}" stroke-width="3" opacity=".45"/>'
    sh += hexes
    sh += f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{INK}" stroke-width="8" opacity=".5"/>'
    sh += f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{d["shield"]}" stroke-width="5"/>'
    sh += f'<path d="M{c-r*.75:.0f} {c-r*.35:.0f}A{r} {r} 0 0 1 {c-r*.2:.0f} {c-r*.92:.0f}" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".55"/>'
    put(f'raid{n}_shield', S, S, sh, (c, c))
    # the assembled pose at rest, as a group, for the corpse and portrait
    nx, ny = d['neck']; sx, sy = d['shoulder']; rx_, ry_ = d['wroot']
    def at(inner, px, py, ax, ay):
        return f'<g transform="translate({ax-px} {ay-py})">{inner}</g>'
    # corpse: tipped over on its back, limbs limp, a dark pool under it
    CW, CH = 340, 170
    sc = .6
    corpse = f'<ellipse cx="{CW/2}" cy="{CH-18}" rx="{CW/2-6}" ry="20" fill="{d["dark"]}" opacity=".75"/>'
    pose = (at(wing, wp[0], wp[1], rx_, ry_) if n >= 3 else '') + body + at(arm, ap[0], ap[1], sx, sy) + at(head, hp[0], hp[1], nx, ny)
    corpse += (f'<g transform="translate(36 {CH-22-bw/2*sc:.0f}) rotate(90) scale({sc}) translate({-bw/2} {-bh})">'
               f'<g opacity=".9">{pose}</g></g>')
    corpse += line(f'M30 {CH-30}l16 -10M60 {CH-22}l10 -16M{CW-60} {CH-28}l14 -12', '#8a8f9f', 4, .8)
    put(f'raid{n}_corpse', CW, CH, corpse, (CW / 2, CH - 10))
    # portrait: the head in a frame
    P = 96
    sc = min(80 / hw, 80 / hh)
    por = f'<rect x="2" y="2" width="92" height="92" rx="14" fill="{d["dark"]}"/>'
    por += f'<circle cx="48" cy="52" r="38" fill="{d["color"]}" opacity=".45"/>'
    por += f'<g transform="translate({48-hw*sc/2:.1f} {50-hh*sc/2:.1f}) scale({sc:.3f})">{head}</g>'
    por += f'<rect x="2" y="2" width="92" height="92" rx="14" fill="none" stroke="{INK}" stroke-width="4"/>'
    por += f'<rect x="8" y="8" width="80" height="20" rx="8" fill="#fff" opacity=".12"/>'
    put(f'raid{n}_portrait', P, P, por)
    rig[n] = dict(body=[bw, bh], neck=d['neck'], shoulder=d['shoulder'], wroot=d['wroot'])

# landing dust, melee slash and a ground shadow, shared by all bosses
dust = ''
for x, y, r in [(40, 56, 26), (90, 46, 34), (150, 42, 38), (210, 48, 32), (258, 58, 22)]:
    dust += shape(circ(x, y, r), '#d8c7a6', shade=.18, hl=.35, sw=4)
dust += flat('M10 82H290', '#000', 0)
put('raid_dust', 300, 90, dust, (150, 84))
slash = (f'<path d="M150 20Q40 30 20 150Q60 70 150 56Z" fill="#fff" opacity=".9"/>'
         f'<path d="M150 20Q40 30 20 150Q60 70 150 56Z" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
         f'<path d="M140 34Q60 46 34 126" fill="none" stroke="#ffe14d" stroke-width="6" stroke-linecap="round"/>')
put('raid_slash', 170, 170, slash, (150, 90))
put('raid_shadow', 240, 40, f'<ellipse cx="120" cy="20" rx="116" ry="16" fill="#000" opacity=".3"/>', (120, 20))

EGG = 'M65 10C108 10 120 88 120 108C120 140 98 156 65 156C32 156 10 140 10 108C10 88 22 10 65 10Z'
GR = {1: dict(e='#e8dcc0', spot='#b8a27a', o='#8fa8c8', cr='#7a8096', inner='#ffe9a8'),
      2: dict(e='#9fd870', spot='#4f8f3a', o='#7ddc3f', cr='#6d7a8c', inner='#d8ff9a'),
      3: dict(e='#5fb4f5', spot='#2f6fc8', o='#39e0f5', cr='#c2622d', inner='#c8f8ff'),
      4: dict(e='#b86bff', spot='#6a3ac8', o='#ff5fd1', cr='#d9a21f', inner='#ffd0f4'),
      5: dict(e='#ffd24a', spot='#e08a1f', o='#fff0a0', cr='#ffc933', inner='#ffffff')}
CRACKS = ['M60 12L66 30L56 40L64 52',
          'M64 52L80 62L92 58L104 70M56 40L40 48L30 44',
          'M80 62L78 84L90 100L84 118M40 48L36 70L22 84']

def cracks(stage, glow):
    s = ''
    for k in range(stage):
        s += line(CRACKS[k], glow, 7, .7) + line(CRACKS[k], INK, 3.5)
    return s

def egg(g, stage):
    c = GR[g]
    s = ''
    if g >= 5:
        for x, y, r in [(12, 40, 9), (118, 60, 7), (8, 120, 6), (122, 128, 8)]:
            s += flat(f'M{x} {y-r}L{x+r*.3} {y-r*.3}L{x+r} {y}L{x+r*.3} {y+r*.3}L{x} {y+r}L{x-r*.3} {y+r*.3}L{x-r} {y}L{x-r*.3} {y-r*.3}Z', '#fff2b0', .95)
    s += f'<ellipse cx="65" cy="156" rx="52" ry="8" fill="#000" opacity=".3"/>'
    s += shape(EGG, c['e'], hl_pos=(0.32, 0.22))
    cl = nid()
    inner = ''
    for x, y, r in [(40, 60, 7), (88, 46, 5), (94, 100, 8), (34, 118, 6), (70, 130, 5)]:
        inner += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c["spot"]}"/>'
    if g >= 3:
        inner += f'<rect x="0" y="94" width="130" height="14" fill="#ffc933"/><rect x="0" y="94" width="130" height="4" fill="#fff" opacity=".45"/>'
        inner += line('M0 94H130M0 108H130', INK, 3)
    if g >= 4:
        inner += f'<rect x="0" y="70" width="130" height="8" fill="#ffc933"/>' + line('M0 70H130M0 78H130', INK, 2.5)
    s += f'<defs><clipPath id="{cl}"><path d="{EGG}"/></clipPath></defs><g clip-path="url(#{cl})">{inner}</g>'
    if g >= 4:
        gem = '#ff3b47' if g == 4 else '#39e0f5'
        s += shape('M65 88L75 101L65 114L55 101Z', gem, shade=.2, hl=.6, sw=3)
    if g >= 5:
        s += shape('M30 104l6 -6l6 6l-6 6Z', '#ff3b47', shade=0, hl=.5, sw=2.5) + shape('M88 104l6 -6l6 6l-6 6Z', '#7ddc3f', shade=0, hl=.5, sw=2.5)
        s += shape('M48 14L54 2L60 12L66 0L72 12L78 2L84 16Q65 8 48 14Z', '#ffc933', shade=0, hl=.4, sw=3)
    s += f'<path d="{EGG}" fill="none" stroke="{INK}" stroke-width="4"/>'
    if stage >= 3:
        s += shape('M56 40L64 52L80 62L70 34Z', c['inner'], shade=0, hl=0, sw=3)
    s += cracks(stage, c['inner'])
    return s

ORB = circ(70, 80, 56)
def orb(g, stage):
    c = GR[g]
    s = ''
    if g == 4:
        s += f'<circle cx="70" cy="80" r="70" fill="{c["o"]}" opacity=".25"/>'
    if g >= 5:
        for a in range(0, 360, 45):
            x, y = 70 + 74 * math.cos(math.radians(a)), 80 + 74 * math.sin(math.radians(a))
            s += line(f'M{70+60*math.cos(math.radians(a)):.0f} {80+60*math.sin(math.radians(a)):.0f}L{x:.0f} {y:.0f}', '#fff2b0', 6, .8)
    s += f'<ellipse cx="70" cy="154" rx="50" ry="7" fill="#000" opacity=".3"/>'
    s += shape(ORB, c['o'], shade=.25, hl=.45, hl_pos=(0.36, 0.26))
    s += f'<circle cx="70" cy="80" r="30" fill="#fff" opacity=".18"/>'
    s += line('M44 92Q60 60 92 70Q104 84 86 100', '#fff', 5, .5)
    if g >= 3:
        s += line('M14 80Q70 110 126 80', INK, 8) + line('M14 80Q70 110 126 80', '#ffc933', 4)
    if g >= 4:
        s += shape('M70 90l9 9l-9 9l-9-9Z', '#ff3b47' if g == 4 else '#39e0f5', shade=.2, hl=.6, sw=3)
    # cradle
    s += shape('M30 128Q70 150 110 128L118 150Q70 164 22 150Z', c['cr'], shade=.25, hl=.3)
    s += shape('M22 126l12 10l-4 -22ZM118 126l-12 10l4 -22Z', c['cr'], shade=0, hl=0, sw=3)
    if stage >= 3:
        s += shape('M60 16L70 34L86 40L84 20Z', c['inner'], shade=0, hl=0, sw=3)
    oc = ['M58 26L66 40L60 54', 'M66 40L84 46L96 40M60 54L44 64', 'M84 46L88 66L100 78M44 64L34 84L38 100']
    for k in range(stage):
        s += line(oc[k], c['inner'], 7, .7) + line(oc[k], INK, 3.5)
    return s

for g in range(1, 6):
    for st in range(4):
        put(f'egg{g}_{st}', 130, 166, egg(g, st), (65, 158))
        put(f'orb{g}_{st}', 140, 166, orb(g, st), (70, 156))
put('egg_shell_bit', 34, 26, shape('M4 20Q6 4 20 4Q30 6 30 16L22 12L16 20L10 14Z', '#e8dcc0', shade=.2, hl=.4, sw=3), (17, 13))
put('orb_shard', 26, 34, shape('M13 2L23 14L16 32L4 18Z', '#8ff7ff', shade=.2, hl=.6, sw=3), (13, 17))


for n, (w, h, inner) in sprites.items():
    open(f'{OUT}/{n}.svg', 'w').write(svg(w, h, inner))
json.dump({k: {'pivot': v} for k, v in sorted(pivots.items())}, open(f'{OUT}/recipes.json', 'w'), indent=1)
open(f'{OUT}/recipes.json', 'a').write('\n')
print(len(sprites), 'sprites')
