"""Rectangle packing for atlas pages: maximal free rectangles, best short side fit, no rotation
(the renderer draws sprites upright)."""


class Bin:
    def __init__(self, width: int, height: int) -> None:
        self.width, self.height = width, height
        self.free = [(0, 0, width, height)]
        self.used_w = self.used_h = 0

    def insert(self, w: int, h: int):
        """Places a w x h box and returns its (x, y), or None when it does not fit."""
        best = None
        for fx, fy, fw, fh in self.free:
            if w <= fw and h <= fh:
                short, long_ = sorted((fw - w, fh - h))
                score = (short, long_, fy, fx)
                if best is None or score < best[0]:
                    best = (score, fx, fy)
        if best is None:
            return None
        _, x, y = best
        self._split(x, y, w, h)
        self.used_w = max(self.used_w, x + w)
        self.used_h = max(self.used_h, y + h)
        return x, y

    def _split(self, x: int, y: int, w: int, h: int) -> None:
        out = []
        for fx, fy, fw, fh in self.free:
            if x >= fx + fw or x + w <= fx or y >= fy + fh or y + h <= fy:
                out.append((fx, fy, fw, fh))
                continue
            if x > fx:
                out.append((fx, fy, x - fx, fh))
            if x + w < fx + fw:
                out.append((x + w, fy, fx + fw - x - w, fh))
            if y > fy:
                out.append((fx, fy, fw, y - fy))
            if y + h < fy + fh:
                out.append((fx, y + h, fw, fy + fh - y - h))
        # Drop rectangles held inside another; what remains are the maximal ones.
        out = sorted(set(out), key=lambda r: -r[2] * r[3])
        kept = []
        for r in out:
            if not any(_contains(k, r) for k in kept):
                kept.append(r)
        self.free = kept


def _contains(a, b) -> bool:
    return a[0] <= b[0] and a[1] <= b[1] and a[0] + a[2] >= b[0] + b[2] and a[1] + a[3] >= b[1] + b[3]


def pack(boxes, max_size: int):
    """Packs boxes [(key, w, h)] in the given order onto as many max_size pages as needed.

    Each box goes onto the first page with room, so boxes given together stay together. The last
    page is shrunk to the smallest power-of-two size that still holds it. Returns
    (pages [(width, height)], places {key: (page, x, y)}).
    """
    bins: list[Bin] = []
    members: list[list] = []
    places = {}
    for key, w, h in boxes:
        if w > max_size or h > max_size:
            raise ValueError(f"{key}: {w}x{h} is larger than a {max_size}x{max_size} page")
        for i, b in enumerate(bins):
            spot = b.insert(w, h)
            if spot is not None:
                break
        else:
            bins.append(Bin(max_size, max_size))
            members.append([])
            i, spot = len(bins) - 1, bins[-1].insert(w, h)
        members[i].append((key, w, h))
        places[key] = (i, *spot)

    pages = [(b.width, b.height) for b in bins]
    if bins:
        last = len(bins) - 1
        size = _shrink(members[last], max_size)
        if size is not None:
            (sw, sh), spots = size
            pages[last] = (sw, sh)
            for key, spot in spots.items():
                places[key] = (last, *spot)
    return pages, places


def _shrink(boxes, max_size: int):
    """The smallest power-of-two page (by area, then squarer) that holds every box, if below max."""
    sizes = []
    s = 64
    while s <= max_size:
        sizes.append(s)
        s *= 2
    candidates = sorted(((w, h) for w in sizes for h in sizes), key=lambda p: (p[0] * p[1], abs(p[0] - p[1]), p[1]))
    for w, h in candidates:
        if (w, h) == (max_size, max_size):
            return None
        b = Bin(w, h)
        spots = {}
        for key, bw, bh in boxes:
            spot = b.insert(bw, bh)
            if spot is None:
                break
            spots[key] = spot
        else:
            return (w, h), spots
    return None
