"""The sound baker: sound/*.abc tunes become looping music, sound/sfx.json recipes become effects,
both written as sound/<name>.wav at 44.1 kHz, 16 bits.

An effect recipe is sox effects run on silence: one string is one sound
("synth 0.05 square 880 fade 0 0.05 0.03 gain -6"), a list plays its steps one after another,
and {"mix": [...], "then": "..."} layers steps and runs the effects in "then" over the result.
Steps nest. A tune is rendered through the General MIDI sound font and cut to its written length;
the notes still ringing at the end are laid over the start, so the file loops without a seam.
"""
import json
import shlex
import shutil
import struct
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from common import BakeError, Manifest, digest, first_line, run, tool_version

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
# Any change to this file re-renders, so a fix here never meets stale cached sound.
CACHE_FORMAT = "sound-" + Path(__file__).read_text()
# Music is normalised to this, below the effects' -3 dB peaks, so that it sits under them.
MUSIC_PEAK_DB = -7


def _sox_out(path: Path, channels: int) -> list[str]:
    return ["-r", str(RATE), "-b", "16", "-c", str(channels), str(path)]


def _check_recipe(recipe, where: str) -> None:
    if isinstance(recipe, str):
        if not recipe.strip():
            raise BakeError(f"{where}: an empty step")
        try:
            shlex.split(recipe)
        except ValueError as e:
            raise BakeError(f"{where}: {e}") from None
    elif isinstance(recipe, list):
        if not recipe:
            raise BakeError(f"{where}: an empty list of steps")
        for i, step in enumerate(recipe):
            _check_recipe(step, f"{where}[{i}]")
    elif isinstance(recipe, dict):
        unknown = set(recipe) - {"mix", "then"}
        if unknown or "mix" not in recipe:
            raise BakeError(f"{where}: an object step needs 'mix' and may have 'then'")
        mix = recipe["mix"]
        if not isinstance(mix, list) or not mix:
            raise BakeError(f"{where}: 'mix' must be a non-empty list of steps")
        for i, step in enumerate(mix):
            _check_recipe(step, f"{where}.mix[{i}]")
        if "then" in recipe and not isinstance(recipe["then"], str):
            raise BakeError(f"{where}: 'then' must be a string of sox effects")
    else:
        raise BakeError(f"{where}: a step is a string of sox effects, a list, or {{\"mix\": [...]}}")


def _render_effect(recipe, where: str, tmp: Path, counter: list) -> Path:
    counter[0] += 1
    out = tmp / f"s{counter[0]}.wav"
    if isinstance(recipe, str):
        cmd = ["sox", "-R", "-n"] + _sox_out(out, 1) + shlex.split(recipe)
        r = run(cmd, f"{where}: '{recipe}'")
    elif isinstance(recipe, list):
        parts = [_render_effect(step, f"{where}[{i}]", tmp, counter) for i, step in enumerate(recipe)]
        if len(parts) == 1:
            return parts[0]
        r = run(["sox", "-R"] + [str(p) for p in parts] + _sox_out(out, 1), where)
    else:
        parts = [_render_effect(step, f"{where}.mix[{i}]", tmp, counter) for i, step in enumerate(recipe["mix"])]
        inputs = []
        for p in parts:
            inputs += ["-v", "1", str(p)]
        mixed = ["sox", "-R", "-m"] if len(parts) > 1 else ["sox", "-R"]
        then = shlex.split(recipe.get("then", ""))
        r = run(mixed + inputs + _sox_out(out, 1) + then, f"{where}: '{recipe.get('then', 'mix')}'")
    if b"clipped" in r.stderr:
        print(f"bake: warning: {where}: clipped ({first_line(r.stderr)})")
    return out


def _midi_length(data: bytes, where: str) -> float:
    """Seconds from the start to the written end of a tune: the end of its longest voice, rounded
    to a beat (the MIDI writer leaves a few ticks after the final note)."""
    if data[:4] != b"MThd":
        raise BakeError(f"{where}: abc2midi wrote no MIDI file")
    _fmt, ntracks, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise BakeError(f"{where}: SMPTE time is not supported")
    pos = 8 + struct.unpack(">I", data[4:8])[0]
    tempos = [(0, 500000)]
    end = 0
    for _ in range(ntracks):
        if data[pos : pos + 4] != b"MTrk":
            break
        length = struct.unpack(">I", data[pos + 4 : pos + 8])[0]
        p, stop, tick, status, has_notes = pos + 8, pos + 8 + length, 0, 0, False
        while p < stop:
            delta = 0
            while True:
                b = data[p]
                p += 1
                delta = (delta << 7) | (b & 0x7F)
                if b < 0x80:
                    break
            tick += delta
            if data[p] & 0x80:
                status = data[p]
                p += 1
            if status == 0xFF:
                kind = data[p]
                n, p = _varlen(data, p + 1)
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(data[p : p + 3], "big")))
                p += n
            elif status in (0xF0, 0xF7):
                n, p = _varlen(data, p)
                p += n
            else:
                p += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            if status < 0xF0:
                has_notes = True
        # The meta track's end is not the music's; a voice's end is, rests included.
        if has_notes:
            end = max(end, tick)
        pos = stop
    end = round(end / division) * division
    tempos.sort(key=lambda t: t[0])  # stable: a tempo at tick 0 replaces the default
    seconds, last_tick, usec = 0.0, 0, 500000
    for t, u in tempos:
        if t >= end:
            break
        seconds += (t - last_tick) * usec / 1e6 / division
        last_tick, usec = t, u
    return seconds + (end - last_tick) * usec / 1e6 / division


def _varlen(data: bytes, p: int):
    n = 0
    while True:
        b = data[p]
        p += 1
        n = (n << 7) | (b & 0x7F)
        if b < 0x80:
            return n, p


def _render_tune(abc: Path, where: str, tmp: Path) -> Path:
    text = abc.read_text()
    if text.count("\nX:") + text.startswith("X:") != 1:
        raise BakeError(f"{where}: a tune file holds exactly one tune (one X: line)")
    mid = tmp / "tune.mid"
    r = run(["abc2midi", str(abc), "-o", str(mid)], f"{where}: abc2midi")
    log = (r.stdout + r.stderr).decode(errors="replace")
    for line in log.splitlines():
        # Voices or bars of unequal length would put the loop point in the wrong place.
        if line.startswith("Error") or "time units while" in line or "quarter notes long" in line:
            raise BakeError(f"{where}: {line.strip()}")
    if not mid.exists():
        raise BakeError(f"{where}: abc2midi wrote no MIDI file: {first_line(log)}")
    length = _midi_length(mid.read_bytes(), where)
    if length <= 0:
        raise BakeError(f"{where}: the tune has no notes")
    raw = tmp / "raw.wav"
    run(["fluidsynth", "-ni", "-q", "-F", str(raw), "-r", str(RATE), "-O", "float", "-T", "wav", str(SOUND_FONT),
         str(mid)], f"{where}: fluidsynth")
    samples = round(length * RATE)
    head, tail, out = tmp / "head.wav", tmp / "tail.wav", tmp / "tune.wav"
    run(["sox", "-V1", str(raw), str(head), "trim", "0", f"{samples}s", "pad", "0", f"{samples}s", "trim", "0",
         f"{samples}s"], f"{where}: sox")
    run(["sox", "-V1", str(raw), str(tail), "trim", f"{samples}s"], f"{where}: sox")
    # The tail (what rings past the end) goes over the start, so the loop point is seamless.
    inputs = ["-v", "1", str(head)]
    if tail.exists() and tail.stat().st_size > 100:
        inputs = ["-m"] + inputs + ["-v", "1", str(tail)]
    run(["sox", "-V1"] + inputs + _sox_out(out, 2) + ["trim", "0", f"{samples}s", "gain", "-n", str(MUSIC_PEAK_DB)],
        f"{where}: sox")
    return out


def _convert(wav: Path, where: str, tmp: Path) -> Path:
    out = tmp / "converted.wav"
    run(["sox", "-V1", str(wav), "-r", str(RATE), "-b", "16", str(out)], f"{where}: sox")
    return out


def bake(source: Path, out: Path, cache: Path, jobs: int | None = None, log=print) -> None:
    root = source.parent
    sounds = source / "sound"
    out_dir = out / "sound"
    store = cache / "sound"
    store.mkdir(parents=True, exist_ok=True)
    versions = tool_version(["sox", "--version"])

    work = []  # (name, where, key, render function)
    names: dict[str, str] = {}

    def add(name, where, key, fn):
        if name in names:
            raise BakeError(f"{where}: sound '{name}' is also made by {names[name]}")
        names[name] = where
        work.append((name, where, key, fn))

    if sounds.is_dir():
        synth = versions + tool_version(["abc2midi", "-ver"]) + tool_version(["fluidsynth", "--version"])
        font = str(SOUND_FONT.stat().st_size) if SOUND_FONT.exists() else "none"
        for abc in sorted(sounds.glob("*.abc")):
            where = str(abc.relative_to(root))
            key = digest(CACHE_FORMAT, synth, font, abc.read_bytes())
            add(abc.stem, where, key, lambda tmp, abc=abc, where=where: _render_tune(abc, where, tmp))
        recipes = sounds / "sfx.json"
        if recipes.exists():
            where = str(recipes.relative_to(root))
            try:
                table = json.loads(recipes.read_text())
            except ValueError as e:
                raise BakeError(f"{where}: not valid JSON: {e}") from None
            if not isinstance(table, dict):
                raise BakeError(f"{where}: must be an object keyed by sound name")
            for name, recipe in table.items():
                _check_recipe(recipe, f"{where}: {name}")
                key = digest(CACHE_FORMAT, versions, json.dumps(recipe, sort_keys=True))
                add(name, f"{where}: {name}", key,
                    lambda tmp, r=recipe, w=f"{where}: {name}": _render_effect(r, w, tmp, [0]))
        for wav in sorted(sounds.glob("*.wav")):
            where = str(wav.relative_to(root))
            add(wav.stem, where, digest(CACHE_FORMAT, versions, wav.read_bytes()),
                lambda tmp, wav=wav, where=where: _convert(wav, where, tmp))

    def make(item):
        name, where, key, fn = item
        cached = store / f"{key}.wav"
        if cached.exists():
            return False
        with tempfile.TemporaryDirectory(dir=store) as tmp:
            made = fn(Path(tmp))
            shutil.copyfile(made, cached.with_suffix(".part"))
            cached.with_suffix(".part").replace(cached)
        return True

    with ThreadPoolExecutor(max_workers=jobs or 8) as ex:
        rendered = sum(ex.map(make, work))

    out_dir.mkdir(parents=True, exist_ok=True)
    manifest = Manifest(store / "outputs.json")
    for name, _where, key, _fn in work:
        rel = f"{name}.wav"
        if not manifest.fresh(out_dir / rel, rel, key):
            shutil.copyfile(store / f"{key}.wav", out_dir / rel)
        manifest.record(rel, key)
    for rel in manifest.stale():
        (out_dir / rel).unlink(missing_ok=True)
    manifest.save()
    used = {f"{key}.wav" for _name, _where, key, _fn in work}
    for old in store.glob("*.wav"):
        if old.name not in used:
            old.unlink()
    log(f"sound: {len(work)} sounds ({rendered} rendered)")
