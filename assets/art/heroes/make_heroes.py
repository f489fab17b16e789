"""Draws the hero rigs (six parts a skin, pivots at the joints) and the portraits into this folder.

Run it after changing a skin: python3 assets/art/heroes/make_heroes.py
"""
import json, os
OUT = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(OUT, "..", "..", "tables")
K = "#14121f"
O = f'stroke="{K}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'

def dark(c, f=0.72):
    c = c.lstrip('#'); r, g, b = (int(c[i:i+2], 16) for i in (0, 2, 4))
    return '#%02x%02x%02x' % (int(r*f), int(g*f), int(b*f))

def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">\n{body}\n</svg>\n'

def limb(d, col, ow, cw):
    return (f'<path d="{d}" fill="none" stroke="{K}" stroke-width="{ow}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{cw}" stroke-linecap="round" stroke-linejoin="round"/>')

# ---- heads: canvas 76x80, face box x10..66 y22..74, neck pivot (38,72)
def eyes(kind, col="#14121f"):
    if kind == "none": return ""
    if kind == "shades":
        return (f'<rect x="40" y="42" width="26" height="10" rx="4" fill="#1d1830" {O}/>'
                '<rect x="46" y="44" width="8" height="3" rx="1.5" fill="#fff" opacity=".45"/>')
    if kind == "glow":
        return (f'<ellipse cx="47" cy="48" rx="5" ry="4" fill="{col}" opacity=".35"/><ellipse cx="60" cy="48" rx="5" ry="4" fill="{col}" opacity=".35"/>'
                f'<ellipse cx="47" cy="48" rx="3" ry="2.5" fill="{col}"/><ellipse cx="60" cy="48" rx="3" ry="2.5" fill="{col}"/>')
    s = (f'<ellipse cx="46" cy="48" rx="3.5" ry="6" fill="{K}"/><ellipse cx="59" cy="48" rx="3.5" ry="6" fill="{K}"/>'
         '<circle cx="47" cy="46" r="1.3" fill="#fff"/><circle cx="60" cy="46" r="1.3" fill="#fff"/>')
    if kind == "stern":
        s += f'<path d="M40 38l11 3M64 38l-8 3" fill="none" {O}/>'
    if kind == "soft":
        s += f'<path d="M41 39q5-3 9 0M55 39q5-3 9 0" fill="none" stroke="{K}" stroke-width="3" stroke-linecap="round"/>'
    return s

def face(skin, ek="stern", mouth="line", ecol=K, shape=None):
    box = shape or f'<rect x="10" y="22" width="56" height="52" rx="22" fill="{skin}" {O}/>'
    s = box
    s += '<path d="M12 48q2 24 26 24-20 2-26-12z" fill="#000" opacity=".22"/>'
    s += eyes(ek, ecol)
    if mouth == "line": s += f'<path d="M50 63h10" fill="none" {O}/>'
    elif mouth == "smile": s += f'<path d="M49 61q6 5 12 0" fill="none" {O}/>'
    elif mouth == "grin": s += f'<path d="M48 60h14q-1 8-7 8t-7-8z" fill="#fff" {O}/>'
    return s

HL = lambda x1=22, y1=30, x2=40, y2=25: f'<path d="M{x1} {y1}q6-6 {x2-x1} {y2-y1}" fill="none" stroke="#fff" stroke-width="5" opacity=".4" stroke-linecap="round"/>'

def helmet(col, trim=None):
    s = f'<path d="M6 46q0-34 33-34t33 34z" fill="{col}" {O}/>'
    s += f'<rect x="3" y="40" width="72" height="10" rx="5" fill="{trim or col}" {O}/>'
    s += '<path d="M10 44q4-20 20-26" fill="none" stroke="#000" stroke-width="0" />'
    s += HL(18, 28, 36, 20)
    return s

def cap(col, visor_right=True, badge=None):
    s = f'<path d="M9 42q0-26 29-26t29 26z" fill="{col}" {O}/>'
    if visor_right: s += f'<path d="M52 40h20q4 0 2 4l-2 2h-24z" fill="{dark(col)}" {O}/>'
    else: s += f'<path d="M24 40h-20q-4 0-2 4l2 2h24z" fill="{dark(col)}" {O}/>'
    if badge: s += f'<circle cx="42" cy="29" r="5" fill="{badge}" {O}/>'
    s += HL(18, 30, 34, 22)
    return s

def hair_top(col, spiky=False):
    if spiky:
        return f'<path d="M8 44q-2-20 10-26l-4-8 12 4 4-10 8 9 8-8 2 10 12-4-4 10q10 8 10 26q-8-10-20-12-12 6-30 2-4 4-8 7z" fill="{col}" {O}/>'
    return f'<path d="M8 46q-4-30 30-30 32 0 30 24-14-6-30-4-14 2-22 14z" fill="{col}" {O}/>' + HL(20, 26, 36, 21)

def beard(col):
    return f'<path d="M30 56q8 6 34 0 2 18-16 18h-6q-14 0-12-18z" fill="{col}" {O}/><path d="M50 63h10" fill="none" stroke="{dark(col,.6)}" stroke-width="3" stroke-linecap="round"/>'

H = {}
# 1 Rookie Guard: green army helmet
H[1] = dict(face=face("#ffcf9f", "stern"), front=helmet("#58794a"))
# 2 Scout: brown hair with a red headband and trailing tails
H[2] = dict(back=limb("M14 40q-10 4-12 14", "#e2483d", 10, 4), face=face("#e8a878", "stern"),
            front=hair_top("#5b3a29") + f'<rect x="8" y="33" width="60" height="8" rx="3" fill="#e2483d" {O}/>')
# 3 Mechanic: backwards cap and goggles on the brim
H[3] = dict(face=face("#ffcf9f", "normal", "smile"), front=cap("#ff8a3d", False) +
            f'<rect x="30" y="34" width="34" height="9" rx="4" fill="#59627d" {O}/><circle cx="44" cy="38" r="5" fill="#9fe7f5" {O}/><circle cx="58" cy="38" r="5" fill="#9fe7f5" {O}/>')
# 4 Field Medic: white cap with a red cross
H[4] = dict(face=face("#f5d6c0", "soft", "smile"), front=hair_top("#c88a3a") + f'<path d="M12 36q0-22 26-22t26 22z" fill="#f3ead0" {O}/><rect x="8" y="33" width="60" height="7" rx="3" fill="#f3ead0" {O}/>'
            '<rect x="34" y="20" width="8" height="14" rx="1" fill="#e2483d"/><rect x="31" y="23" width="14" height="8" rx="1" fill="#e2483d"/>')
# 5 Trucker: mesh cap and a thick moustache
H[5] = dict(face=face("#e8a878", "normal", "none"), front=cap("#e2483d") + '<path d="M12 40q2-14 14-20" fill="none" stroke="#fff" stroke-width="6" opacity=".7" stroke-linecap="round"/>' +
            f'<path d="M44 58q8-4 18 0 2 6-4 5l-5-2-5 2q-6 1-4-5z" fill="#5b3a29" {O}/>')
# 6 Farmhand: straw hat
H[6] = dict(face=face("#e8a878", "normal", "smile") + '<circle cx="56" cy="57" r="3" fill="#e2483d" opacity=".35"/>',
            front=f'<path d="M16 36q0-22 22-22t22 22z" fill="#f2c94c" {O}/><rect x="16" y="28" width="44" height="6" fill="#e2483d"/>'
                  f'<path d="M0 40q38-10 76 0-38 8-76 0z" fill="#f2c94c" {O}/>' + HL(22, 26, 36, 20))
# 7 Mail Carrier: blue peaked cap with a badge
H[7] = dict(face=face("#b9794f", "normal", "smile"), front=cap("#3d6bb8", True, "#ffc933"))
# 8 Firefighter: red helmet with a long back brim and a shield
H[8] = dict(face=face("#ffcf9f", "stern"),
            front=f'<path d="M0 48q6-6 10-6h60q6 0 6 6z" fill="#c0392b" {O}/><path d="M10 44q0-32 28-32t28 32z" fill="#e2483d" {O}/>'
                  f'<path d="M30 22h16v12l-8 5-8-5z" fill="#ffc933" {O}/><path d="M38 14v6" fill="none" stroke="#c0392b" stroke-width="0"/>' + HL(16, 32, 26, 20))
# 9 Riot Cop: dark helmet, clear visor
H[9] = dict(face=face("#e8a878", "stern"), front=helmet("#2f3550", "#1d2136") +
            f'<path d="M34 48h34v18q-4 6-12 6h-22z" fill="#9fd3f5" opacity=".45" {O}/><path d="M40 52v12" stroke="#fff" stroke-width="3" opacity=".6"/>'
            '<rect x="28" y="24" width="20" height="6" rx="3" fill="#ffc933"/>')
# 10 Lumberjack: red beanie and a big beard
H[10] = dict(face=face("#ffcf9f", "normal", "none") + beard("#8a4a24"),
             front=f'<path d="M10 42q0-30 28-30t28 30z" fill="#c0392b" {O}/><rect x="8" y="36" width="60" height="10" rx="4" fill="#8a2a1f" {O}/><circle cx="38" cy="11" r="6" fill="#f3ead0" {O}/>')
# 11 Park Ranger: flat-brimmed campaign hat
H[11] = dict(face=face("#b9794f", "stern", "smile"),
             front=f'<path d="M18 34l8-20 12 6 12-6 8 20z" fill="#a9834f" {O}/><rect x="18" y="28" width="40" height="6" fill="#5b3a29"/>'
                   f'<rect x="0" y="33" width="76" height="9" rx="4" fill="#a9834f" {O}/>')
# 12 Biker: black bandana, shades and stubble
H[12] = dict(back=limb("M14 36l-10 8", "#1d1830", 12, 6), face=face("#ffcf9f", "shades", "line") + '<path d="M42 60q10 12 24 0" fill="#000" opacity=".18"/>',
             front=f'<path d="M8 42q0-28 30-28t30 26z" fill="#2c2838" {O}/><circle cx="30" cy="26" r="2" fill="#fff"/><circle cx="44" cy="22" r="2" fill="#fff"/><circle cx="56" cy="28" r="2" fill="#fff"/>')
# 13 Lifeguard: blond hair, red visor, zinc on the nose
H[13] = dict(face=face("#e8a878", "shades", "smile") + '<rect x="56" y="54" width="8" height="4" rx="2" fill="#fff"/>',
             front=hair_top("#f2d06b", True) + f'<rect x="10" y="32" width="58" height="7" rx="3" fill="#e2483d" {O}/><path d="M54 34h18q3 0 1 4h-19z" fill="#e2483d" {O}/>')
# 14 Night Hunter: dark hood, masked face, red eyes
H[14] = dict(back=f'<path d="M14 40q-14 10-10 30l14-10z" fill="#2c2838" {O}/>',
             face=face("#e8a878", "glow", "none", "#ff3b47") + f'<path d="M12 54h54v6q-4 14-26 14-28 0-28-14z" fill="#2c2838" {O}/>',
             front=f'<path d="M6 54q-2-40 32-42 34 0 32 42h-6q0-16-26-16t-26 16z" fill="#39304f" {O}/>' + HL(16, 30, 32, 20))
# 15 Desert Nomad: sand turban and face wrap
H[15] = dict(face=face("#b9794f", "stern", "none") + f'<path d="M12 56q26 6 54-2v8q-6 12-28 12-26 0-26-12z" fill="#d9b77e" {O}/>',
             front=f'<path d="M6 44q-2-32 32-32t32 30q-16-8-34-6-18 2-30 8z" fill="#e8cf9a" {O}/><path d="M14 30q22-10 48 0M10 38q26-10 56 0" fill="none" stroke="#b89458" stroke-width="3"/>'
                   f'<circle cx="40" cy="24" r="5" fill="#39e0f5" {O}/>')
# 16 Arctic Marine: fur parka hood and snow goggles
H[16] = dict(back=f'<path d="M6 60q-6-46 32-48 38 2 32 48z" fill="#eef3fa" {O}/>',
             face=face("#f5d6c0", "none", "line") + f'<rect x="34" y="38" width="34" height="14" rx="6" fill="#ff8a3d" {O}/><rect x="38" y="41" width="26" height="7" rx="3" fill="#1d1830"/><rect x="41" y="42" width="8" height="2" rx="1" fill="#fff"/>',
             front=f'<path d="M4 56q-2-44 34-44 36 0 34 44h-6q0-32-28-30-28-2-28 30z" fill="#d8e4f2" {O}/>'
                   '<path d="M8 44q2-6 6-2M14 28q3-5 7-1M28 18q4-4 7 0M46 18q4-4 7 0M58 28q4-4 6 2" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round"/>')
# 17 Jungle Commando: boonie hat and face paint
H[17] = dict(face=face("#b9794f", "stern", "line") + '<path d="M40 56l24-4M38 62l12-2" stroke="#3f6b2e" stroke-width="4" stroke-linecap="round"/>',
             front=f'<path d="M14 36q0-22 24-22t24 22z" fill="#5d7a3a" {O}/><path d="M2 40q36-12 72 0l-4 6q-32-8-64 0z" fill="#5d7a3a" {O}/>'
                   '<circle cx="26" cy="26" r="4" fill="#3d5226"/><circle cx="46" cy="22" r="3" fill="#8aa257"/><rect x="14" y="30" width="48" height="5" fill="#3d5226"/>')
# 18 Space Cadet: bubble helmet with an antenna
H[18] = dict(face=face("#ffcf9f", "normal", "smile") + hair_top("#c88a3a"),
             front=f'<path d="M54 8v-6" fill="none" {O}/><circle cx="54" cy="4" r="3" fill="#ff3b47" {O}/>'
                   f'<circle cx="38" cy="46" r="34" fill="#9fd3f5" opacity=".3" {O}/><path d="M16 34q8-18 26-20" fill="none" stroke="#fff" stroke-width="5" opacity=".7" stroke-linecap="round"/>'
                   f'<rect x="10" y="72" width="56" height="8" rx="4" fill="#eef3fa" {O}/>')
# 19 Cyber Ronin: topknot, glowing visor strip
H[19] = dict(back=f'<path d="M12 30q-8 8-4 18" fill="none" stroke="{K}" stroke-width="0"/><circle cx="22" cy="14" r="8" fill="#1d1830" {O}/>',
             face=face("#f5d6c0", "none", "line") + '<rect x="34" y="42" width="36" height="10" rx="3" fill="#39e0f5" opacity=".35"/>' + f'<rect x="36" y="43" width="32" height="8" rx="3" fill="#39e0f5" {O}/><rect x="40" y="45" width="14" height="2" rx="1" fill="#fff"/>',
             front=hair_top("#1d1830") + '<path d="M12 40l52-10" stroke="#ff3bb0" stroke-width="3"/>' + f'<path d="M8 50l-6 10" fill="none" {O}/><rect x="2" y="52" width="10" height="6" rx="2" fill="#ff3bb0" {O}/>')
# 20 Iron Sentinel: closed steel helm with a visor slit and a crest
H[20] = dict(face=f'<rect x="10" y="18" width="56" height="56" rx="18" fill="#a9b4d0" {O}/><path d="M12 50q2 22 26 22-20 2-26-10z" fill="#000" opacity=".22"/>'
                  f'<path d="M36 44h30v8h-30z" fill="#1d1830" {O}/><ellipse cx="56" cy="48" rx="5" ry="2" fill="#39e0f5"/>'
                  f'<path d="M52 56v14M58 56v12" stroke="{K}" stroke-width="3" stroke-linecap="round"/><path d="M14 30q8-10 24-12" fill="none" stroke="#fff" stroke-width="5" opacity=".5" stroke-linecap="round"/>'
                  f'<rect x="10" y="60" width="56" height="6" fill="#ffc933" opacity=".9"/>',
             front=f'<path d="M34 20q-2-16 16-18 8 10-2 20z" fill="#3d6bb8" {O}/><path d="M30 20h10v4h-10z" fill="#ffc933" {O}/>')
# 21 Plague Doctor: wide black hat and a beaked mask
H[21] = dict(face=f'<rect x="10" y="22" width="56" height="52" rx="22" fill="#2c2838" {O}/><path d="M12 48q2 24 26 24-20 2-26-12z" fill="#000" opacity=".22"/>'
                  f'<path d="M50 50q14 0 24 18-14 2-28-6z" fill="#e8d8b0" {O}/><circle cx="48" cy="46" r="7" fill="#ffc933" {O}/><circle cx="48" cy="46" r="3" fill="#ff8a3d"/>',
             front=f'<rect x="16" y="6" width="40" height="28" rx="6" fill="#2c2838" {O}/><rect x="16" y="24" width="40" height="6" fill="#8c3b46"/>'
                   f'<rect x="0" y="32" width="76" height="8" rx="4" fill="#2c2838" {O}/>' + HL(22, 14, 34, 11))
# 22 Sun Warden: golden helm with a ray crown
rays = ''.join(f'<path d="M38 20L{38+26*c:.1f} {20-26*s:.1f}" fill="none" stroke="{K}" stroke-width="10" stroke-linecap="round"/><path d="M38 20L{38+26*c:.1f} {20-26*s:.1f}" fill="none" stroke="#ffe14d" stroke-width="4" stroke-linecap="round"/>'
               for c, s in [(-0.87, 0.5), (-0.5, 0.6), (0, 0.7), (0.5, 0.6), (0.87, 0.5)])
H[22] = dict(back='<circle cx="38" cy="40" r="38" fill="#ffe14d" opacity=".25"/>' + rays,
             face=face("#b9794f", "glow", "smile", "#fff3b0"),
             front=f'<path d="M8 44q0-30 30-30t30 30h-6l-4-10h-40l-4 10z" fill="#ffc933" {O}/><circle cx="38" cy="24" r="6" fill="#ff8a3d" {O}/>' + HL(16, 34, 28, 22))
# 23 Void Walker: a hood over a starry dark void
H[23] = dict(back='<circle cx="38" cy="46" r="36" fill="#a65cff" opacity=".22"/>',
             face=f'<rect x="10" y="22" width="56" height="52" rx="22" fill="#1d1830" {O}/>' + eyes("glow", "#c78bff") + '<circle cx="24" cy="60" r="1.5" fill="#fff"/><circle cx="34" cy="66" r="1" fill="#fff"/><circle cx="58" cy="64" r="1.2" fill="#fff"/>',
             front=f'<path d="M4 70q-6-58 34-60 40 2 34 60h-6q2-38-28-38t-28 38z" fill="#54428a" {O}/><path d="M10 60q0-30 28-34" fill="none" stroke="#c78bff" stroke-width="3"/>' + HL(14, 36, 30, 18))
# 24 Pumpkin Knight: carved pumpkin head with a stem
H[24] = dict(face=f'<rect x="6" y="22" width="64" height="52" rx="24" fill="#ff8a3d" {O}/><path d="M26 24q-6 24 0 48M50 24q6 24 0 48" fill="none" stroke="#d9661f" stroke-width="4"/>'
                  '<path d="M8 50q4 22 30 22-26 2-30-12z" fill="#000" opacity=".22"/>'
                  f'<path d="M40 42l6-8 6 8zM54 42l6-8 6 8z" fill="#ffe14d" {O}/><path d="M40 58l4 4 4-4 4 4 4-4 4 4 4-4q-2 8-12 8t-12-8z" fill="#ffe14d" {O}/>',
             front=f'<path d="M36 24q0-10 8-14" fill="none" stroke="{K}" stroke-width="10" stroke-linecap="round"/><path d="M36 24q0-10 8-14" fill="none" stroke="#3f8f5a" stroke-width="4" stroke-linecap="round"/>'
                   f'<path d="M6 36h64l-2 8h-60z" fill="#8f98b3" {O}/>')
# 25 Snow Queen: long pale hair and an ice tiara
H[25] = dict(back=f'<path d="M8 40q-6 30 4 40h28q-30-20-8-46z" fill="#dfeaff" {O}/>',
             face=face("#f5d6c0", "soft", "smile", "#3d6bb8"),
             front=f'<path d="M8 50q-4-34 30-34 32 0 30 24-16-6-30-4-16 4-30 14z" fill="#eef3ff" {O}/>'
                   f'<path d="M16 24l4-14 6 10 6-16 6 14 6-12 6 18z" fill="#9fe7f5" {O}/><circle cx="32" cy="16" r="3" fill="#39a0f5"/>' + '<circle cx="38" cy="14" r="20" fill="#9fe7f5" opacity=".2"/>')
# 26 Golden Captain: gold-trimmed peaked cap with epaulette plume
H[26] = dict(back='<circle cx="38" cy="40" r="36" fill="#ffe14d" opacity=".2"/>',
             face=face("#e8a878", "stern", "smile") + f'<path d="M44 58q8-5 18 0-9 4-18 0z" fill="#5b3a29" {O}/>',
             front=f'<path d="M6 40q0-14 32-24 34 6 34 24z" fill="#f3ead0" {O}/><rect x="8" y="36" width="62" height="8" rx="3" fill="#2b5a92" {O}/>'
                   f'<path d="M50 42h22q4 0 2 4l-2 2h-22z" fill="#1d1830" {O}/><path d="M38 22l4 6 6-2-3 6 3 4h-20l3-4-3-6 6 2z" fill="#ffc933" {O}/>'
                   '<path d="M10 40h58" stroke="#ffc933" stroke-width="3"/>')
# 27 Dragon Rider: horned dragon helm
H[27] = dict(back='<circle cx="38" cy="42" r="36" fill="#ff5a3b" opacity=".22"/>' + f'<path d="M18 24q-16-6-16-22 10 10 22 12z" fill="#f3ead0" {O}/>',
             face=face("#ffcf9f", "glow", "line", "#ffb03a"),
             front=f'<path d="M6 50q-2-36 32-38 28 0 34 22l4 10h-14l-4-6h-34q-8 4-10 12z" fill="#b83a2f" {O}/>'
                   f'<path d="M48 16q8-16 24-14-10 6-14 18z" fill="#f3ead0" {O}/><path d="M14 26l6 6 4-8 6 6 4-8" fill="none" stroke="#ffc933" stroke-width="3"/>'
                   '<circle cx="26" cy="34" r="3" fill="#ffe14d"/>' + HL(20, 30, 34, 20))

def head_svg(i):
    h = H[i]
    return h.get("back", "") + h["face"] + h.get("front", "")

# ---- body: canvas 60x56, torso x14..54 y6..46, hip pivot (34,42)
# per skin: shirt, pants, boots, hands (skin or glove), extras
S = {
 1: ("#3f8f5a", "#39405e", "#5b3a29", "#ffcf9f", "belt"),
 2: ("#3d6bb8", "#39405e", "#5b3a29", "#e8a878", "straps"),
 3: ("#59627d", "#59627d", "#2c2838", "#ffcf9f", "overall"),
 4: ("#f3ead0", "#8fa3c8", "#eef3fa", "#f5d6c0", "medic"),
 5: ("#e2483d", "#3d6bb8", "#5b3a29", "#e8a878", "plaid"),
 6: ("#f2c94c", "#3d6bb8", "#5b3a29", "#e8a878", "overall"),
 7: ("#8fb8e8", "#2b4a7a", "#2c2838", "#b9794f", "satchel"),
 8: ("#d9a03a", "#d9a03a", "#2c2838", "#2c2838", "fire"),
 9: ("#2f3550", "#1d2136", "#14121f", "#1d2136", "riot"),
 10: ("#c0392b", "#3d6bb8", "#5b3a29", "#ffcf9f", "plaid"),
 11: ("#a9834f", "#5d7a3a", "#5b3a29", "#b9794f", "ranger"),
 12: ("#2c2838", "#39405e", "#14121f", "#2c2838", "jacket"),
 13: ("#e2483d", "#e2483d", "#f2d06b", "#e8a878", "lifeguard"),
 14: ("#2c2838", "#2c2838", "#14121f", "#2c2838", "ninja"),
 15: ("#e8cf9a", "#b89458", "#8a5a3c", "#b9794f", "sash"),
 16: ("#d8e4f2", "#8fa3c8", "#59627d", "#59627d", "parka"),
 17: ("#5d7a3a", "#3d5226", "#2c2838", "#b9794f", "camo"),
 18: ("#eef3fa", "#eef3fa", "#59627d", "#eef3fa", "space"),
 19: ("#1d1830", "#2c2838", "#14121f", "#1d1830", "cyber"),
 20: ("#a9b4d0", "#59627d", "#8f98b3", "#8f98b3", "armour"),
 21: ("#2c2838", "#2c2838", "#14121f", "#5b3a29", "coat"),
 22: ("#ffc933", "#b86b1f", "#ffc933", "#ffc933", "sun"),
 23: ("#54428a", "#1d1830", "#14121f", "#1d1830", "void"),
 24: ("#8f98b3", "#59627d", "#59627d", "#8f98b3", "knight"),
 25: ("#9fd3f5", "#dfeaff", "#eef3ff", "#f5d6c0", "queen"),
 26: ("#2b5a92", "#f3ead0", "#14121f", "#f3ead0", "captain"),
 27: ("#b83a2f", "#5b3a29", "#2c2838", "#5b3a29", "dragon"),
}
STAR = {}
import csv
for row in csv.DictReader(open(os.path.join(TABLES, "Skin.csv"))):
    STAR[int(row["key"])] = int(row["S_STAR"])

CAPE = {22: "#e2483d", 23: "#2c2838", 25: "#3d8fd0", 26: "#c0392b", 27: "#8c3b46", 20: "#3d6bb8", 21: "#1d1830", 19: "#ff3bb0"}

def torso(i):
    shirt, pants, boots, hand, kind = S[i]
    back, front = "", ""
    T = f'<rect x="14" y="6" width="40" height="40" rx="12" fill="{shirt}" {O}/>'
    shade = '<path d="M16 14v24q0 6 8 6h-4q-6 0-6-6z" fill="#000" opacity=".22"/><rect x="16" y="8" width="12" height="36" rx="6" fill="#000" opacity=".22"/>'
    hl = '<rect x="30" y="9" width="18" height="4" rx="2" fill="#fff" opacity=".3"/>'
    belt = f'<rect x="14" y="36" width="40" height="8" rx="2" fill="#5b3a29" {O}/><rect x="38" y="37" width="8" height="6" rx="1" fill="#ffc933"/>'
    if i in CAPE:
        c = CAPE[i]
        back += f'<path d="M22 6q-8 0-14 16l-6 30q16 6 30 0z" fill="{c}" {O}/><path d="M8 24l-4 26q8 3 14 2z" fill="#000" opacity=".22"/>'
        if STAR[i] >= 5: back += '<path d="M6 48q12 4 24 0" fill="none" stroke="#ffc933" stroke-width="3"/>'
    if kind == "belt": front = belt + f'<rect x="36" y="14" width="12" height="12" rx="2" fill="{dark(shirt)}" {O}/>'
    elif kind == "straps": back += f'<rect x="4" y="10" width="16" height="28" rx="5" fill="#a9834f" {O}/>'; front = f'<path d="M22 6l22 36" stroke="#5b3a29" stroke-width="5"/>' + belt
    elif kind == "overall": front = f'<path d="M20 22h28v24h-28z" fill="{pants}" {O}/><path d="M22 22l-2-14M46 22l2-14" stroke="{pants}" stroke-width="5"/><circle cx="24" cy="25" r="2" fill="#ffc933"/><circle cx="44" cy="25" r="2" fill="#ffc933"/><rect x="40" y="30" width="8" height="8" rx="1" fill="{dark(pants)}"/>'
    elif kind == "medic": front = f'<rect x="30" y="14" width="8" height="20" rx="1" fill="#e2483d"/><rect x="24" y="20" width="20" height="8" rx="1" fill="#e2483d"/>' + belt; back += f'<rect x="4" y="10" width="16" height="26" rx="4" fill="#f3ead0" {O}/><rect x="9" y="16" width="6" height="14" fill="#e2483d"/><rect x="5" y="20" width="14" height="6" fill="#e2483d"/>'
    elif kind == "plaid": front = '<path d="M14 18h40M14 30h40M26 6v40M42 6v40" stroke="#14121f" stroke-width="3" opacity=".35"/>' + belt
    elif kind == "satchel": back += f'<rect x="4" y="22" width="20" height="20" rx="4" fill="#a9643a" {O}/>'; front = f'<path d="M20 8l28 24" stroke="#a9643a" stroke-width="5"/><rect x="40" y="12" width="8" height="6" rx="1" fill="#ffc933" {O}/>'
    elif kind == "fire": front = '<path d="M14 24h40M14 34h40" stroke="#ffe14d" stroke-width="4"/><path d="M14 24h40M14 34h40" stroke="#d8d2c0" stroke-width="2"/>'; back += f'<rect x="4" y="8" width="14" height="32" rx="6" fill="#a9b4d0" {O}/>'
    elif kind == "riot": front = f'<rect x="20" y="10" width="30" height="26" rx="6" fill="#1d2136" {O}/><path d="M28 20h14" stroke="#fff" stroke-width="4"/><path d="M28 20h14" stroke="#8fa3c8" stroke-width="0"/>' + belt
    elif kind == "ranger": front = f'<rect x="22" y="14" width="10" height="8" rx="1" fill="{dark(shirt)}" {O}/><path d="M40 14l4 6 4-6z" fill="#ffc933" {O}/>' + belt
    elif kind == "jacket": front = f'<path d="M34 6v40" stroke="#a9b4d0" stroke-width="3"/><path d="M34 6l-8 14 8 4 8-4z" fill="#59627d" {O}/>' + f'<rect x="14" y="38" width="40" height="7" rx="2" fill="#14121f"/><circle cx="44" cy="41" r="3" fill="#a9b4d0"/>'
    elif kind == "lifeguard": front = f'<path d="M30 8q4 14 4 20" fill="none" stroke="#fff" stroke-width="3"/><circle cx="35" cy="30" r="4" fill="#ffc933" {O}/><path d="M20 16h28" stroke="#fff" stroke-width="0"/>' + '<path d="M20 22l6-6 6 6 6-6 6 6" fill="none" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>'
    elif kind == "ninja": front = f'<path d="M20 6l24 40" stroke="#8c3b46" stroke-width="6"/>' + f'<rect x="14" y="36" width="40" height="7" rx="2" fill="#8c3b46" {O}/>'; back += f'<path d="M8 44l22-44" fill="none" stroke="{K}" stroke-width="8" stroke-linecap="round"/><path d="M8 44l22-44" fill="none" stroke="#a9b4d0" stroke-width="3"/><rect x="18" y="12" width="8" height="6" rx="1" fill="#8c3b46" {O}/>'
    elif kind == "sash": front = f'<path d="M18 8l30 34" stroke="#c0392b" stroke-width="7"/><circle cx="32" cy="24" r="3" fill="#ffc933"/>' + f'<rect x="14" y="36" width="40" height="8" rx="2" fill="#8a5a3c" {O}/>'; back += f'<rect x="4" y="14" width="14" height="24" rx="6" fill="#d9b77e" {O}/>'
    elif kind == "parka": front = '<path d="M34 6v40" stroke="#8fa3c8" stroke-width="3"/><rect x="38" y="22" width="10" height="8" rx="1" fill="#b9c8de"/>' + f'<rect x="14" y="36" width="40" height="8" rx="2" fill="#eef3fa" {O}/>'; back += f'<rect x="2" y="8" width="18" height="32" rx="5" fill="#59627d" {O}/><rect x="4" y="14" width="14" height="4" fill="#eef3fa"/>'
    elif kind == "camo": front = '<circle cx="24" cy="16" r="5" fill="#3d5226"/><circle cx="44" cy="28" r="6" fill="#8aa257"/><circle cx="30" cy="34" r="4" fill="#3d5226"/>' + f'<path d="M20 8l28 28M48 8l-28 28" stroke="#5b3a29" stroke-width="4" opacity=".8"/>' + belt; back += f'<rect x="2" y="8" width="18" height="34" rx="5" fill="#3d5226" {O}/>'
    elif kind == "space": front = f'<rect x="24" y="14" width="22" height="14" rx="3" fill="#59627d" {O}/><circle cx="30" cy="21" r="2.5" fill="#ff3b47"/><circle cx="38" cy="21" r="2.5" fill="#39e0f5"/>' + '<rect x="14" y="36" width="40" height="6" fill="#ff8a3d"/>'; back += f'<rect x="2" y="6" width="18" height="36" rx="5" fill="#a9b4d0" {O}/><rect x="6" y="10" width="10" height="4" rx="2" fill="#39e0f5"/>'
    elif kind == "cyber": front = '<path d="M20 14h14l6 8h10M20 30h10l4-6h14" fill="none" stroke="#39e0f5" stroke-width="3"/><circle cx="34" cy="22" r="4" fill="#ff3bb0"/>' + f'<rect x="14" y="36" width="40" height="7" rx="2" fill="#39e0f5" {O}/>'
    elif kind == "armour": front = f'<path d="M16 8h36q2 14-4 24h-28q-6-10-4-24z" fill="#d8deed" {O}/><path d="M34 10v20" stroke="#8f98b3" stroke-width="3"/><path d="M16 10h36" stroke="#ffc933" stroke-width="3"/>' + f'<rect x="14" y="34" width="40" height="9" rx="2" fill="#59627d" {O}/><rect x="30" y="35" width="8" height="7" fill="#ffc933"/>'
    elif kind == "coat": front = f'<path d="M34 6l-6 40M34 6l8 40" stroke="#14121f" stroke-width="3"/><circle cx="38" cy="18" r="2" fill="#ffc933"/><circle cx="39" cy="28" r="2" fill="#ffc933"/>' + f'<rect x="14" y="36" width="40" height="7" rx="2" fill="#5b3a29" {O}/><path d="M40 40l6 12" stroke="#a9834f" stroke-width="4"/>'
    elif kind == "sun": front = f'<path d="M16 8h36q2 14-4 26h-28q-6-12-4-26z" fill="#ffe14d" {O}/><circle cx="34" cy="20" r="7" fill="#ff8a3d" {O}/><circle cx="34" cy="20" r="11" fill="#fff3b0" opacity=".35"/>' + f'<rect x="14" y="36" width="40" height="8" rx="2" fill="#b86b1f" {O}/>'
    elif kind == "void": front = f'<path d="M34 6v40" stroke="#c78bff" stroke-width="3"/><circle cx="34" cy="22" r="7" fill="#1d1830" {O}/><circle cx="34" cy="22" r="3" fill="#c78bff"/><circle cx="34" cy="22" r="10" fill="#c78bff" opacity=".25"/>' + f'<rect x="14" y="36" width="40" height="7" rx="2" fill="#2c2838" {O}/>'
    elif kind == "knight": front = f'<path d="M16 8h36q2 14-4 24h-28q-6-10-4-24z" fill="#a9b4d0" {O}/><path d="M28 12l6 14 6-14" fill="none" stroke="#ff8a3d" stroke-width="4"/>' + f'<rect x="14" y="34" width="40" height="9" rx="2" fill="#5b3a29" {O}/>'
    elif kind == "queen": front = f'<path d="M14 26l20 20 20-20v20h-40z" fill="#eef3ff" {O}/><path d="M30 10l4 8 4-8" fill="none" stroke="#fff" stroke-width="3"/><circle cx="34" cy="22" r="4" fill="#39a0f5" {O}/>'
    elif kind == "captain": front = f'<path d="M26 6v40M42 6v40" stroke="#ffc933" stroke-width="3"/><circle cx="30" cy="16" r="2" fill="#ffc933"/><circle cx="30" cy="26" r="2" fill="#ffc933"/><circle cx="38" cy="16" r="2" fill="#ffc933"/><circle cx="38" cy="26" r="2" fill="#ffc933"/>' + f'<rect x="40" y="2" width="16" height="8" rx="4" fill="#ffc933" {O}/>' + f'<rect x="14" y="36" width="40" height="8" rx="2" fill="#f3ead0" {O}/><rect x="30" y="37" width="8" height="6" fill="#ffc933"/>'
    elif kind == "dragon": front = f'<path d="M20 10l6 6 6-6 6 6 6-6 6 6v18h-36z" fill="#8c3b46" opacity=".7"/><path d="M22 16l6 6 6-6 6 6 6-6" fill="none" stroke="#ffc933" stroke-width="3"/><path d="M24 28l6 6 6-6 6 6 6-6" fill="none" stroke="#ffc933" stroke-width="3"/>' + f'<rect x="14" y="36" width="40" height="8" rx="2" fill="#5b3a29" {O}/>'
    trim = ""
    if STAR[i] >= 4:
        trim = '<rect x="16" y="8" width="36" height="36" rx="10" fill="none" stroke="#ffc933" stroke-width="2.5"/>'
    return back + T + shade + front + trim + hl

def body_svg(i):
    return torso(i)

# ---- legs: canvas 36x36, hip (12,6)
def leg_svg(i, back=False):
    shirt, pants, boots, hand, kind = S[i]
    p, b = (dark(pants), dark(boots, .8)) if back else (pants, boots)
    s = limb("M12 6l2 16", p, 20, 12)
    s += f'<rect x="6" y="22" width="26" height="12" rx="6" fill="{b}" {O}/>'
    s += '<rect x="8" y="29" width="22" height="4" rx="2" fill="#000" opacity=".22"/>'
    if STAR[i] >= 4 and not back: s += '<path d="M10 24h12" stroke="#ffc933" stroke-width="3" stroke-linecap="round"/>'
    return s

# ---- arms: canvas 48x34, shoulder (10,9)
def arm_svg(i, back=False):
    shirt, pants, boots, hand, kind = S[i]
    sleeve = S[i][0]
    if kind in ("overall",): sleeve = S[i][0]
    sl, hd = (dark(sleeve), dark(hand, .85)) if back else (sleeve, hand)
    if back:
        s = limb("M10 9l12 10 14-4", sl, 18, 10)
        s += f'<circle cx="37" cy="15" r="6.5" fill="{hd}" {O}/>'
    else:
        s = limb("M10 9l6 12 16-2", sl, 18, 10)
        s += f'<circle cx="34" cy="19" r="7" fill="{hd}" {O}/>'
        if STAR[i] >= 4: s += '<path d="M22 21h4" stroke="#ffc933" stroke-width="4" stroke-linecap="round"/>'
    return s

recipes = {}
for i in range(1, 28):
    parts = {
        "head": (76, 80, head_svg(i), [0.5, 0.1]),
        "body": (60, 56, body_svg(i), [34/60, 14/56]),
        "leg_f": (36, 36, leg_svg(i), [12/36, 30/36]),
        "leg_b": (36, 36, leg_svg(i, True), [12/36, 30/36]),
        "arm_f": (48, 34, arm_svg(i), [10/48, 25/34]),
        "arm_b": (48, 34, arm_svg(i, True), [10/48, 25/34]),
    }
    for p, (w, h, body, piv) in parts.items():
        name = f"hero{i}_{p}"
        open(f"{OUT}/{name}.svg", "w").write(svg(w, h, body))
        recipes[name] = {"pivot": [round(piv[0], 3), round(piv[1], 3)]}
    # portrait: shoulders and head, 96x96, transparent
    tile = ""
    if STAR[i] >= 4:
        tile = '<circle cx="48" cy="46" r="40" fill="#ffe14d" opacity=".18"/>'
    por = (tile + '<g transform="translate(4 58) scale(1.35)">' + torso(i) + '</g>'
           + '<g transform="translate(9 0) scale(1.0)">' + head_svg(i) + '</g>')
    por = f'<defs><clipPath id="c"><rect x="0" y="0" width="96" height="96" rx="16"/></clipPath></defs><g clip-path="url(#c)">{por}</g>'
    open(f"{OUT}/c_{i}.svg", "w").write(svg(96, 96, por))

q = ('<defs><clipPath id="c"><rect x="0" y="0" width="96" height="96" rx="16"/></clipPath></defs><g clip-path="url(#c)">'
     f'<rect x="18" y="70" width="60" height="40" rx="16" fill="#2c2838" {O}/>'
     f'<rect x="22" y="14" width="52" height="56" rx="22" fill="#2c2838" {O}/>'
     f'<path d="M38 34q0-10 10-10t10 10q0 6-6 9-4 2-4 7" fill="none" stroke="{K}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
     '<path d="M38 34q0-10 10-10t10 10q0 6-6 9-4 2-4 7" fill="none" stroke="#ffe14d" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
     f'<circle cx="48" cy="60" r="4.5" fill="#ffe14d" {O}/></g>')
open(f"{OUT}/c_question.svg", "w").write(svg(96, 96, q))
with open(f"{OUT}/recipes.json", "w") as f:
    f.write("{\n" + ",\n".join(f'  "{k}": {json.dumps(v)}' for k, v in recipes.items()) + "\n}\n")
print("heroes:", len(recipes), "parts")
