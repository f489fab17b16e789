"""Tests of the asset bakers: PNG reading, packing, the art and sound bakes, and the shipped kit."""
import io
import json
import os
import random
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import zlib
from contextlib import redirect_stderr, redirect_stdout
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"
sys.path.insert(0, str(BAKE))

import art  # noqa: E402
import bake_assets  # noqa: E402
import pack  # noqa: E402
import pngio  # noqa: E402
import sound  # noqa: E402
from common import BakeError  # noqa: E402


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{body}</svg>'


def write(root: Path, files: dict) -> None:
    for rel, text in files.items():
        p = root / rel
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_text(text if isinstance(text, str) else json.dumps(text))


def pixel(img, x, y):
    w, _h, px = img
    at = (y * w + x) * 4
    return tuple(px[at : at + 4])


class PngTest(unittest.TestCase):
    def test_reads_every_row_filter_that_rsvg_writes(self):
        # Gradients and shapes make the encoder pick all four predictive filters.
        body = ('<defs><linearGradient id="g"><stop stop-color="#f00"/><stop offset="1" stop-color="#00f"/>'
                '</linearGradient><radialGradient id="r"><stop stop-color="#ff0"/><stop offset="1" stop-color="#0a4"'
                ' stop-opacity="0"/></radialGradient></defs><rect width="200" height="100" fill="url(#g)"/>'
                '<circle cx="60" cy="60" r="40" fill="url(#r)"/>'
                '<path d="M100 20 L190 110 L110 115z" fill="#0f0" opacity=".5" stroke="#123" stroke-width="3"/>'
                '<rect x="150" y="10" width="20" height="20" fill="#123456"/>')
        with tempfile.TemporaryDirectory() as tmp:
            src, png = Path(tmp) / "a.svg", Path(tmp) / "a.png"
            src.write_text(svg(200, 120, body))
            subprocess.run(["rsvg-convert", str(src), "-o", str(png)], check=True)
            data = png.read_bytes()
        w, h, px = pngio.decode(data)
        chunks = list(pngio._chunks(data))
        stride = w * {2: 3, 6: 4}[chunks[0][1][9]] + 1  # opaque pictures come as RGB
        raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
        self.assertLessEqual({1, 2, 3, 4}, {raw[r * stride] for r in range(h)})
        self.assertEqual(pixel((w, h, px), 155, 15), (0x12, 0x34, 0x56, 255))
        self.assertEqual(pixel((w, h, px), 1, 110)[3], 0)
        self.assertGreater(pixel((w, h, px), 1, 50)[0], 200)  # the gradient's red end
        # What we write reads back the same.
        self.assertEqual(pngio.decode(pngio.encode(w, h, px)), (w, h, px))

    def test_colour_types_become_rgba(self):
        def png(colour, rows, height=1):
            ihdr = struct.pack(">IIBBBBB", 2, height, 8, colour, 0, 0, 0)
            chunk = lambda k, b: struct.pack(">I", len(b)) + k + b + struct.pack(">I", zlib.crc32(k + b))
            body = chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
            return b"\x89PNG\r\n\x1a\n" + body

        cases = [
            (2, b"\x00" + bytes([1, 2, 3, 4, 5, 6]), [1, 2, 3, 255, 4, 5, 6, 255]),
            (0, b"\x00" + bytes([7, 9]), [7, 7, 7, 255, 9, 9, 9, 255]),
            (4, b"\x00" + bytes([7, 100, 9, 0]), [7, 7, 7, 100, 9, 9, 9, 0]),
            (6, b"\x01" + bytes([10, 20, 30, 40, 1, 1, 1, 1]), [10, 20, 30, 40, 11, 21, 31, 41]),
        ]
        for colour, rows, rgba in cases:
            with self.subTest(colour=colour):
                self.assertEqual(list(pngio.decode(png(colour, rows))[2]), rgba)
        # Worked by hand: Paeth on a tie between up and up-left takes up; then Average.
        grey = png(0, b"\x00" + bytes([20, 10]) + b"\x04" + bytes([5, 7]) + b"\x03" + bytes([1, 2]), height=3)
        self.assertEqual(list(pngio.decode(grey)[2][::4]), [20, 10, 25, 17, 13, 17])
        with self.assertRaises(pngio.PngError):
            pngio.decode(b"GIF89a")


class PackTest(unittest.TestCase):
    def test_boxes_stay_inside_their_page_and_apart(self):
        rng = random.Random(7)
        boxes = [(i, rng.randint(4, 300), rng.randint(4, 300)) for i in range(120)]
        pages, places = pack.pack(boxes, 512)
        self.assertGreater(len(pages), 1)
        sizes = {k: (w, h) for k, w, h in boxes}
        for key, (page, x, y) in places.items():
            w, h = sizes[key]
            pw, ph = pages[page]
            self.assertTrue(0 <= x and 0 <= y and x + w <= pw and y + h <= ph, key)
        keys = list(places)
        for i, a in enumerate(keys):
            pa, ax, ay = places[a]
            for b in keys[i + 1 :]:
                pb, bx, by = places[b]
                if pa == pb:
                    (aw, ah), (bw, bh) = sizes[a], sizes[b]
                    self.assertTrue(ax + aw <= bx or bx + bw <= ax or ay + ah <= by or by + bh <= ay, (a, b))

    def test_last_page_shrinks_and_oversize_is_refused(self):
        pages, _ = pack.pack([("a", 100, 40), ("b", 20, 20)], 2048)
        self.assertEqual(pages, [(128, 64)])
        with self.assertRaises(ValueError):
            pack.pack([("big", 2049, 10)], 2048)


class ArtBakeTest(unittest.TestCase):
    FILES = {
        "assets/art/ui/box.svg": svg(20, 10, '<rect width="20" height="10" fill="#ff0000"/>'
                                             '<rect width="1" height="10" fill="#00ff00"/>'),
        "assets/art/hero/head.svg": svg(15, 12.5, '<circle cx="7.5" cy="6" r="6" fill="#00f"/>'),
        "assets/art/ui/chip.svg": svg(8, 8, '<rect width="8" height="8" fill="{{FILL}}" opacity="{{A}}"/>'),
        "assets/art/ui/recipes.json": {
            "box": {"border": [4, 2, 4, 2]},
            "head": {"pivot": [0.5, 0]},
            "chips": {"template": "chip.svg", "defaults": {"A": 1}, "border": [1, 1, 1, 1],
                      "sprites": {"chip_red": {"FILL": "#f00"}, "chip_half": {"FILL": "#0f0", "A": 0.5,
                                                                               "pivot": [1, 1]}}},
        },
    }

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        write(self.root, self.FILES)
        self.logs = []

    def tearDown(self):
        self.tmp.cleanup()

    def bake(self):
        art.bake(self.root / "assets", self.root / "out", self.root / "cache", jobs=2, log=self.logs.append)
        return json.loads((self.root / "out" / "atlas.json").read_text())

    def test_atlas_entries_and_pixels(self):
        atlas = self.bake()
        self.assertEqual(sorted(atlas), ["box", "chip_half", "chip_red", "head"])  # the template is no sprite
        box = atlas["box"]
        self.assertEqual((box["page"], box["w"], box["h"], box["scale"], box["border"]), ("atlas_0.png", 40, 20, 2,
                                                                                          [4, 2, 4, 2]))
        self.assertNotIn("pivot", box)
        self.assertEqual((atlas["head"]["w"], atlas["head"]["h"], atlas["head"]["pivot"]), (30, 25, [0.5, 0]))
        self.assertNotIn("border", atlas["head"])
        self.assertEqual((atlas["chip_half"]["border"], atlas["chip_half"]["pivot"]), ([1, 1, 1, 1], [1, 1]))

        page = pngio.read(self.root / "out" / "atlas_0.png")
        x, y = box["x"], box["y"]
        self.assertEqual(pixel(page, x, y), (0, 255, 0, 255))  # the green left column
        self.assertEqual(pixel(page, x + 39, y + 19), (255, 0, 0, 255))
        self.assertEqual(pixel(page, atlas["chip_half"]["x"] + 3, atlas["chip_half"]["y"] + 3)[1:], (255, 0, 128))
        # One pixel of extrusion on every side, corners included, then transparent padding.
        for ex, ey, want in [(x - 1, y + 5, (0, 255, 0, 255)), (x + 40, y + 5, (255, 0, 0, 255)),
                             (x + 10, y - 1, (255, 0, 0, 255)), (x + 10, y + 20, (255, 0, 0, 255)),
                             (x - 1, y - 1, (0, 255, 0, 255)), (x + 40, y + 20, (255, 0, 0, 255))]:
            self.assertEqual(pixel(page, ex, ey), want, (ex - x, ey - y))
        rects = [(e["x"] - 1, e["y"] - 1, e["w"] + 2, e["h"] + 2) for e in atlas.values()]
        for i, a in enumerate(rects):
            for b in rects[i + 1 :]:
                apart = (a[0] + a[2] + 2 <= b[0] or b[0] + b[2] + 2 <= a[0] or
                         a[1] + a[3] + 2 <= b[1] or b[1] + b[3] + 2 <= a[1])
                self.assertTrue(apart, (a, b))

    def test_rebakes_only_what_changed(self):
        self.bake()
        first = (self.root / "out" / "atlas_0.png").stat().st_mtime_ns
        self.bake()
        self.assertIn("(0 rendered)", self.logs[-1])
        self.assertIn("(0 written)", self.logs[-1])
        self.assertEqual((self.root / "out" / "atlas_0.png").stat().st_mtime_ns, first)

        write(self.root, {"assets/art/hero/head.svg": svg(15, 12.5, '<circle cx="7" cy="6" r="5" fill="#0ff"/>')})
        self.bake()
        self.assertIn("(1 rendered)", self.logs[-1])
        self.assertEqual(len(list((self.root / "cache").rglob("*.px"))), 4)  # the old head's pixels are gone
        (self.root / "assets/art/hero/head.svg").unlink()
        write(self.root, {"assets/art/ui/recipes.json": {"box": {"border": [4, 2, 4, 2]}}})
        atlas = self.bake()
        self.assertEqual(sorted(atlas), ["box", "chip"])  # no longer a template, so a sprite again

    def test_many_sprites_spill_onto_more_pages(self):
        big = svg(500, 500, '<rect width="500" height="500" fill="#345"/>')  # four to a page
        write(self.root, {f"assets/art/big/b{i}.svg": big for i in range(5)})
        atlas = self.bake()
        pages = {e["page"] for e in atlas.values()}
        self.assertEqual(len(pages), 2)
        self.assertEqual(sorted(p.name for p in (self.root / "out").glob("atlas_*.png")), sorted(pages))
        for i in range(3, 5):
            (self.root / f"assets/art/big/b{i}.svg").unlink()
        self.bake()
        self.assertEqual([p.name for p in (self.root / "out").glob("atlas_*.png")], ["atlas_0.png"])

    def test_page_groups_get_pages_of_their_own_at_their_scale(self):
        # Two small level folders that would share a page with the kit, each marked as its own group;
        # one renders at 1 page pixel a canvas pixel, and a subfolder there keeps the group.
        write(self.root, {
            "assets/art/levels/one/recipes.json": {"page_group": True, "scale": 1},
            "assets/art/levels/one/one_sky.svg": svg(40, 20, '<rect width="40" height="20" fill="#00f"/>'),
            "assets/art/levels/one/deco/one_tree.svg": svg(10, 10, '<rect width="10" height="10" fill="#0f0"/>'),
            "assets/art/levels/two/recipes.json": {"page_group": True},
            "assets/art/levels/two/two_sky.svg": svg(40, 20, '<rect width="40" height="20" fill="#f00"/>'),
            "assets/art/levels/loose.svg": svg(6, 6, '<rect width="6" height="6" fill="#fff"/>'),
        })
        atlas = self.bake()
        page = {n: e["page"] for n, e in atlas.items()}
        shared = page["box"]
        self.assertEqual({page[n] for n in ("head", "chip_red", "loose")}, {shared})
        self.assertEqual(page["one_sky"], page["one_tree"])
        self.assertEqual(len({shared, page["one_sky"], page["two_sky"]}), 3)
        self.assertEqual([atlas["one_sky"][k] for k in ("w", "h", "scale")], [40, 20, 1])
        self.assertEqual([atlas["two_sky"][k] for k in ("w", "h", "scale")], [80, 40, 2])
        img = pngio.decode((self.root / "out" / page["one_sky"]).read_bytes())
        e = atlas["one_sky"]
        self.assertEqual(pixel(img, e["x"] + 20, e["y"] + 10), (0, 0, 255, 255))
        # A rebake with nothing changed reuses every packing and writes no page.
        self.bake()
        self.assertIn("(0 written)", self.logs[-1])

    def test_pages_json_gathers_named_sprites_of_several_folders_onto_pages_of_their_own(self):
        write(self.root, {
            "assets/art/pages.json": {"rigs": ["rig_*", "arm"]},
            "assets/art/a/rig_leg.svg": svg(8, 8, '<rect width="8" height="8" fill="#f00"/>'),
            "assets/art/b/rig_head.svg": svg(8, 8, '<rect width="8" height="8" fill="#0f0"/>'),
            "assets/art/b/arm.svg": svg(8, 8, '<rect width="8" height="8" fill="#00f"/>'),
            "assets/art/b/armour.svg": svg(8, 8, '<rect width="8" height="8" fill="#fff"/>'),
        })
        page = {n: e["page"] for n, e in self.bake().items()}
        self.assertEqual({page["rig_leg"], page["rig_head"], page["arm"]}, {page["rig_leg"]})
        self.assertEqual(page["armour"], page["box"])
        self.assertNotEqual(page["rig_leg"], page["box"])

    def test_mistakes_name_their_file_in_one_line(self):
        ui = "assets/art/ui/recipes.json"
        cases = [
            ({ui: "{ not json"}, ui + ": not valid JSON"),
            ({ui: {"box": {"border": [1, 2, 3]}}}, ui + ": box: border must be four"),
            ({ui: {"box": {"pivot": [0.5, 2]}}}, ui + ": box: pivot must be two numbers"),
            ({ui: {"box": {"size": 3}}}, ui + ": box: unknown setting 'size'"),
            ({ui: {"bx": {"border": [1, 1, 1, 1]}}}, ui + ": bx: no sprite is named 'bx'"),
            ({ui: {"box": {"border": [11, 1, 10, 1]}}}, ui + ": box: border [11, 1, 10, 1] of 'box' does not fit"),
            ({ui: {"f": {"template": "nope.svg", "sprites": {"a": {}}}}}, ui + ": f: template 'nope.svg'"),
            ({ui: {"f": {"template": "chip.svg", "sprites": {"a": {"FILL": "#fff"}}}}},
             ui + ": a: the template needs a value for A"),
            ({ui: {"f": {"template": "chip.svg", "sprites": {"a": {"fill": "#fff"}}}}}, ui + ": a: 'fill' is neither"),
            ({ui: {"f": {"template": "chip.svg", "sprites": {"head": {"FILL": "#fff", "A": 1}}}}},
             "sprite 'head' is also defined by assets/art/hero/head.svg"),
            ({"assets/art/hero/box.svg": svg(4, 4, "")}, "sprite 'box' is also defined by"),
            ({"assets/art/ui/bad.svg": "<svg"}, "assets/art/ui/bad.svg: does not render"),
            ({"assets/art/ui/huge.svg": svg(1100, 10, "")}, "assets/art/ui/huge.svg: too big for an atlas page"),
            ({ui: {"page_group": "yes"}}, ui + ": page_group must be true or false"),
            ({ui: {"scale": 0}}, ui + ": scale must be a number above 0"),
            ({"assets/art/pages.json": {"rigs": "rig_*"}}, "assets/art/pages.json: rigs: must be a list"),
        ]
        for files, message in cases:
            with self.subTest(message=message):
                self.tearDown()
                self.setUp()
                write(self.root, files)
                with self.assertRaises(BakeError) as e:
                    self.bake()
                self.assertIn(message, str(e.exception))
                self.assertNotIn("\n", str(e.exception))

    def test_command_line_fails_with_one_line(self):
        write(self.root, {"assets/art/ui/bad.svg": "<svg"})
        err, out = io.StringIO(), io.StringIO()
        with redirect_stderr(err), redirect_stdout(out):
            code = bake_assets.main(["--source", str(self.root / "assets"), "--out", str(self.root / "out"),
                                     "--only", "art"])
        self.assertEqual(code, 1)
        self.assertEqual(len(err.getvalue().strip().splitlines()), 1)
        self.assertIn("ui/bad.svg: does not render", err.getvalue())


def wav_info(path: Path):
    with wave.open(str(path)) as w:
        return w.getframerate(), w.getsampwidth() * 8, w.getnchannels(), w.getnframes()


class SoundBakeTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.logs = []

    def tearDown(self):
        self.tmp.cleanup()

    def bake(self, files):
        write(self.root, files)
        sound.bake(self.root / "assets", self.root / "out", self.root / "cache", log=self.logs.append)
        return self.root / "out" / "sound"

    def test_effect_recipes(self):
        out = self.bake({"assets/sound/sfx.json": {
            "one": "synth 0.1 sine 440 gain -6",
            "seq": ["synth 0.1 square 440 gain -12", "trim 0 0.05", "synth 0.2 sine 660 gain -12"],
            "layer": {"mix": ["synth 0.3 whitenoise gain -18", ["synth 0.1 sine 100", "synth 0.1 sine 200"]],
                      "then": "fade 0 0.3 0.1"},
        }})
        for name, seconds in (("one", 0.1), ("seq", 0.35), ("layer", 0.3)):
            with self.subTest(name=name):
                self.assertEqual(wav_info(out / f"{name}.wav"), (44100, 16, 1, round(seconds * 44100)))
        noise = (out / "layer.wav").read_bytes()
        (self.root / "cache").rename(self.root / "old_cache")
        self.bake({})
        self.assertEqual((out / "layer.wav").read_bytes(), noise)  # noise is the same on every bake
        self.assertIn("(3 rendered)", self.logs[-1])
        self.bake({"assets/sound/sfx.json": {"one": "synth 0.2 sine 440"}})
        self.assertIn("(1 rendered)", self.logs[-1])
        self.assertEqual(sorted(p.name for p in out.iterdir()), ["one.wav"])

    def test_effect_mistakes(self):
        where = "assets/sound/sfx.json"
        cases = [
            ("[1]", f"{where}: must be an object"),
            ({"a": []}, f"{where}: a: an empty list"),
            ({"a": {"mix": [], "then": "gain -1"}}, f"{where}: a: 'mix' must be a non-empty list"),
            ({"a": {"layers": ["synth 1 sine 1"]}}, f"{where}: a: an object step needs 'mix'"),
            ({"a": ["synth 0.1 sine 440", 3]}, f"{where}: a[1]: a step is"),
            ({"a": "synth 0.1 sine 440 wobble 3"}, f"{where}: a: 'synth 0.1 sine 440 wobble 3': sox failed"),
        ]
        for recipe, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(BakeError) as e:
                    self.bake({"assets/sound/sfx.json": recipe})
                self.assertIn(message, str(e.exception))
                self.assertNotIn("\n", str(e.exception))

    def test_tune_is_cut_to_its_written_length(self):
        # One bar at 240 beats a minute, then one at 60: 1 s + 4 s.
        tune = ("X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nV:1\nC E G c |[Q:1/4=60] c G E C |\n"
                "V:2\n%%MIDI program 33\nC,4 | G,4 |\n")
        out = self.bake({"assets/sound/tune.abc": tune})
        rate, bits, channels, frames = wav_info(out / "tune.wav")
        self.assertEqual((rate, bits, channels, frames), (44100, 16, 2, 5 * 44100))
        with wave.open(str(out / "tune.wav")) as w:
            samples = struct.unpack(f"<{frames * 2}h", w.readframes(frames))
        peak = max(abs(s) for s in samples) / 32768
        self.assertAlmostEqual(peak, 10 ** (sound.MUSIC_PEAK_DB / 20), delta=0.02)  # normalised under the effects

    def test_tune_mistakes(self):
        cases = [
            ("X:1\nT:t\nM:4/4\nL:1/4\nK:C\nV:1\nC D E F |\nV:2\nC D |\n", "quarter notes long"),
            ("X:1\nT:a\nK:C\nC4|\nX:2\nT:b\nK:C\nD4|\n", "exactly one tune"),
        ]
        for tune, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(BakeError) as e:
                    self.bake({"assets/sound/bad.abc": tune})
                self.assertTrue(str(e.exception).startswith("assets/sound/bad.abc: "), str(e.exception))
                self.assertIn(message, str(e.exception))


KIT_NINE_SLICES = ["ui_panel", "ui_panel_header", "ui_panel_inner", "ui_tab_on", "ui_tab_off", "ui_row",
                   "ui_cell", "ui_cell_selected", "ui_scroll_thumb", "ui_bar_back"]
KIT_BUTTONS = ["ui_button_green", "ui_button_blue", "ui_button_orange", "ui_button_red", "ui_button_grey"]
KIT_BARS = ["ui_bar_fill_red", "ui_bar_fill_green", "ui_bar_fill_yellow", "ui_bar_fill_blue", "ui_bar_fill_white"]
KIT_PLAIN = ["ui_close", "ui_lock", "ui_dim", "ui_icon_gold", "ui_icon_gem", "ui_icon_ticket", "star_empty",
             "star_full", "star_full_2", "ui_slider_knob", "ui_badge"]
SOUNDS = ["click", "coin", "gem", "hit", "shot_pistol", "explosion", "levelup", "popup", "error"]
TUNES = ["bgm_lobby", "bgm_hunting", "bgm_raid", "bgm_defense", "bgm_event"]


@unittest.skipUnless(os.environ.get("LW_BAKED_ASSETS") and Path(os.environ["LW_BAKED_ASSETS"], "atlas.json").exists(),
                     "the shipped assets are not baked")
class ShippedAssetsTest(unittest.TestCase):
    """What the widget kit and the sound player look up by name."""

    def setUp(self):
        self.dir = Path(os.environ["LW_BAKED_ASSETS"])
        self.atlas = json.loads((self.dir / "atlas.json").read_text())

    def test_kit_sprites(self):
        for name in KIT_NINE_SLICES + KIT_BUTTONS + KIT_BARS + KIT_PLAIN:
            with self.subTest(name=name):
                self.assertIn(name, self.atlas)
                e = self.atlas[name]
                h = e["h"] / e["scale"]
                if name in KIT_NINE_SLICES + KIT_BUTTONS + KIT_BARS:
                    self.assertIn("border", e)
                if name in KIT_BUTTONS:
                    self.assertGreaterEqual(h, 44)
                if name == "ui_bar_back":
                    self.assertEqual(h, 24)
                if name in KIT_BARS:  # the fill sits 4 px inside the back
                    self.assertEqual(h, 16)
        dim = self.atlas["ui_dim"]
        page = pngio.read(self.dir / dim["page"])
        self.assertEqual((dim["w"], dim["h"]), (16, 16))
        corners = {pixel(page, dim["x"] + dx, dim["y"] + dy) for dx in (0, 15) for dy in (0, 15)}
        self.assertEqual(corners, {(255, 255, 255, 255)})

    def test_sounds(self):
        for name in SOUNDS + ["bgm_battle"] + TUNES:
            with self.subTest(name=name):
                rate, bits, _channels, frames = wav_info(self.dir / "sound" / f"{name}.wav")
                self.assertEqual((rate, bits), (44100, 16))
                if name.startswith("bgm_"):  # the mode tunes loop for half a minute at least
                    self.assertTrue((30 if name in TUNES else 20) <= frames / rate <= 40, frames / rate)


if __name__ == "__main__":
    unittest.main()
