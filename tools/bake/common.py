"""What the art and sound bakers share: the error they stop with, the content-hash cache, and
running the external tools."""
import hashlib
import json
import os
import shutil
import subprocess
from pathlib import Path


class BakeError(Exception):
    """Stops the bake; its message is the one line the developer sees."""


def digest(*parts) -> str:
    h = hashlib.sha256()
    for p in parts:
        if isinstance(p, str):
            p = p.encode()
        h.update(len(p).to_bytes(8, "little"))
        h.update(p)
    return h.hexdigest()


def run(cmd, what: str, **kw) -> subprocess.CompletedProcess:
    """Runs a tool; a failure becomes a BakeError that starts with `what` and quotes the tool."""
    try:
        r = subprocess.run(cmd, capture_output=True, **kw)
    except FileNotFoundError:
        raise BakeError(f"{what}: {cmd[0]} is not installed") from None
    if r.returncode != 0:
        raise BakeError(f"{what}: {Path(cmd[0]).name} failed: {first_line(r.stderr or r.stdout)}")
    return r


def first_line(text) -> str:
    if isinstance(text, bytes):
        text = text.decode(errors="replace")
    lines = [ln.strip() for ln in text.splitlines() if ln.strip()]
    return lines[0] if lines else "no message"


_versions: dict[str, str] = {}


def tool_version(cmd: list[str]) -> str:
    """A tool's version line, part of every cache key that the tool's output goes into."""
    key = " ".join(cmd)
    if key not in _versions:
        try:
            r = subprocess.run(cmd, capture_output=True)
            _versions[key] = first_line(r.stdout + r.stderr)
        except FileNotFoundError:
            _versions[key] = "missing"
    return _versions[key]


class Manifest:
    """Remembers which cache key each output file was last written from, so unchanged outputs are
    left alone and outputs whose source went away can be removed."""

    def __init__(self, path: Path) -> None:
        self.path = path
        self.old: dict[str, str] = {}
        if path.exists():
            try:
                self.old = json.loads(path.read_text())
            except ValueError:
                self.old = {}
        self.new: dict[str, str] = {}

    def fresh(self, out: Path, rel: str, key: str) -> bool:
        return self.old.get(rel) == key and out.exists()

    def record(self, rel: str, key: str) -> None:
        self.new[rel] = key

    def stale(self) -> list[str]:
        return sorted(set(self.old) - set(self.new))

    def save(self) -> None:
        self.path.parent.mkdir(parents=True, exist_ok=True)
        write_if_changed(self.path, json.dumps(self.new, indent=1, sort_keys=True).encode())


def write_if_changed(path: Path, data: bytes) -> bool:
    if path.exists() and path.read_bytes() == data:
        return False
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_bytes(data)
    os.replace(tmp, path)
    return True


def sync_tree(src: Path, dst: Path) -> None:
    """Makes dst hold exactly src's files, copying only those that differ."""
    dst.mkdir(parents=True, exist_ok=True)
    wanted = set()
    for f in sorted(src.rglob("*")):
        if f.is_file():
            rel = f.relative_to(src)
            wanted.add(rel)
            target = dst / rel
            target.parent.mkdir(parents=True, exist_ok=True)
            if not target.exists() or target.read_bytes() != f.read_bytes():
                shutil.copyfile(f, target)
    for f in sorted(dst.rglob("*"), reverse=True):
        rel = f.relative_to(dst)
        if f.is_file() and rel not in wanted:
            f.unlink()
        elif f.is_dir() and not any(f.iterdir()):
            f.rmdir()
