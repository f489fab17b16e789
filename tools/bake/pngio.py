"""Just enough PNG for the baker: read 8-bit images as RGBA, write RGBA.

Rows are unfiltered a whole row at a time where the filter allows it (Up, and None), with
byte-wise arithmetic done on big integers; Sub, Average and Paeth fall back to loops.
"""
import struct
import zlib
from array import array

_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # colour type -> samples per pixel


class PngError(ValueError):
    pass


class _Masks:
    """High-bit and low-bits masks for SWAR byte arithmetic on a row of n bytes."""

    def __init__(self, n: int) -> None:
        self.n = n
        self.high = int.from_bytes(b"\x80" * n, "little")
        self.low = int.from_bytes(b"\x7f" * n, "little")

    def add(self, a: bytes, b: bytes) -> bytes:
        x, y = int.from_bytes(a, "little"), int.from_bytes(b, "little")
        s = ((x & self.low) + (y & self.low)) ^ ((x ^ y) & self.high)
        return s.to_bytes(self.n, "little")

    def sub(self, a: bytes, b: bytes) -> bytes:
        x, y = int.from_bytes(a, "little"), int.from_bytes(b, "little")
        d = ((x | self.high) - (y & self.low)) ^ ((x ^ y ^ self.high) & self.high)
        return d.to_bytes(self.n, "little")


def _unfilter_sub(row: bytearray, bpp: int) -> None:
    if bpp == 4 and len(row) % 4 == 0:
        px = array("I")
        px.frombytes(bytes(row))
        prev = 0
        for i in range(len(px)):
            a = px[i]
            prev = ((a & 0x7F7F7F7F) + (prev & 0x7F7F7F7F)) ^ ((a ^ prev) & 0x80808080)
            px[i] = prev
        row[:] = px.tobytes()
        return
    for i in range(bpp, len(row)):
        row[i] = (row[i] + row[i - bpp]) & 0xFF


def _unfilter_avg(row: bytearray, prior: bytes, bpp: int) -> None:
    for i in range(len(row)):
        left = row[i - bpp] if i >= bpp else 0
        row[i] = (row[i] + ((left + prior[i]) >> 1)) & 0xFF


def _unfilter_paeth(row: bytearray, prior: bytes, bpp: int) -> None:
    for i in range(len(row)):
        if i >= bpp:
            a, c = row[i - bpp], prior[i - bpp]
        else:
            a = c = 0
        b = prior[i]
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        if pa <= pb and pa <= pc:
            pred = a
        elif pb <= pc:
            pred = b
        else:
            pred = c
        row[i] = (row[i] + pred) & 0xFF


def _chunks(data: bytes):
    if not data.startswith(_SIGNATURE):
        raise PngError("not a PNG file")
    pos = len(_SIGNATURE)
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        if len(body) != length:
            raise PngError("truncated chunk")
        yield kind, body
        pos += 12 + length


def decode(data: bytes) -> tuple[int, int, bytearray]:
    """Returns (width, height, RGBA rows top to bottom)."""
    header = None
    idat = []
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise PngError("no header")
    w, h, depth, colour, _compression, _filter, interlace = header
    if depth != 8 or colour not in _CHANNELS or interlace != 0:
        raise PngError(f"unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})")
    bpp = _CHANNELS[colour]
    stride = w * bpp
    raw = zlib.decompress(b"".join(idat))
    if len(raw) != (stride + 1) * h:
        raise PngError("image data has the wrong size")
    masks = _Masks(stride)
    prior = bytes(stride)
    rows = bytearray()
    for y in range(h):
        start = y * (stride + 1)
        kind = raw[start]
        line = raw[start + 1 : start + 1 + stride]
        if kind == 0:
            cur = line
        elif kind == 2:
            cur = masks.add(line, prior)
        else:
            buf = bytearray(line)
            if kind == 1:
                _unfilter_sub(buf, bpp)
            elif kind == 3:
                _unfilter_avg(buf, prior, bpp)
            elif kind == 4:
                _unfilter_paeth(buf, prior, bpp)
            else:
                raise PngError(f"unknown filter {kind}")
            cur = bytes(buf)
        rows += cur
        prior = cur
    return w, h, _to_rgba(rows, colour, w * h)


def _to_rgba(data: bytearray, colour: int, count: int) -> bytearray:
    if colour == 6:
        return data
    out = bytearray(count * 4)
    if colour == 2:
        for c in range(3):
            out[c::4] = data[c::3]
        out[3::4] = b"\xff" * count
    elif colour == 0:
        for c in range(3):
            out[c::4] = data
        out[3::4] = b"\xff" * count
    else:  # grey with alpha
        for c in range(3):
            out[c::4] = data[0::2]
        out[3::4] = data[1::2]
    return out


def read(path) -> tuple[int, int, bytearray]:
    with open(path, "rb") as f:
        return decode(f.read())


def encode(w: int, h: int, rgba: bytes, level: int = 6) -> bytes:
    stride = w * 4
    if len(rgba) != stride * h:
        raise PngError("pixel data does not match the size")
    masks = _Masks(stride)
    out = bytearray()
    prior = None
    view = memoryview(rgba)
    for y in range(h):
        line = bytes(view[y * stride : (y + 1) * stride])
        if prior is None:
            out += b"\x00"
            out += line
        else:
            out += b"\x02"
            out += masks.sub(line, prior)
        prior = line

    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (
        _SIGNATURE
        + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(bytes(out), level))
        + chunk(b"IEND", b"")
    )


def write(path, w: int, h: int, rgba: bytes) -> None:
    with open(path, "wb") as f:
        f.write(encode(w, h, rgba))
