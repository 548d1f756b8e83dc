#!/usr/bin/env python3
"""Draws Sorvanta's pictures and sounds from code.

Run from anywhere:  python3 tools/art/make_art.py
Every output is rewritten from scratch; the same Python and zlib produce the
same bytes on every run, so a clean `git diff` after running means nothing
drifted.  Only the standard library is used.
"""

import math
import os
import struct
import wave
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "resources")

# --------------------------------------------------------------------------
# Colours
# --------------------------------------------------------------------------

# The sixteen classic VGA colours, in their customary palette order.
K = (0x00, 0x00, 0x00, 255)   # black
DR = (0x80, 0x00, 0x00, 255)  # dark red
DG = (0x00, 0x80, 0x00, 255)  # dark green
OL = (0x80, 0x80, 0x00, 255)  # olive
NV = (0x00, 0x00, 0x80, 255)  # navy
PU = (0x80, 0x00, 0x80, 255)  # purple
TE = (0x00, 0x80, 0x80, 255)  # teal
SI = (0xC0, 0xC0, 0xC0, 255)  # silver
GR = (0x80, 0x80, 0x80, 255)  # grey
RD = (0xFF, 0x00, 0x00, 255)  # red
GN = (0x00, 0xFF, 0x00, 255)  # green
YE = (0xFF, 0xFF, 0x00, 255)  # yellow
BL = (0x00, 0x00, 0xFF, 255)  # blue
MA = (0xFF, 0x00, 0xFF, 255)  # magenta
CY = (0x00, 0xFF, 0xFF, 255)  # cyan
WH = (0xFF, 0xFF, 0xFF, 255)  # white
VGA16 = [K, DR, DG, OL, NV, PU, TE, SI, GR, RD, GN, YE, BL, MA, CY, WH]

CLEAR = (0, 0, 0, 0)


# --------------------------------------------------------------------------
# PNG writing
# --------------------------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _png(width, height, colour_type, raw_rows, extra_chunks=b""):
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    # Filter type 0 on every row keeps the encoder trivial; zlib does the rest.
    raw = b"".join(b"\x00" + row for row in raw_rows)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + extra_chunks
            + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


def write_png_palette(path, canvas, palette=VGA16):
    """Indexed PNG; every pixel must be one of the palette's opaque colours."""
    index = {c: i for i, c in enumerate(palette)}
    rows = []
    for y in range(canvas.h):
        try:
            rows.append(bytes(index[canvas.get(x, y)] for x in range(canvas.w)))
        except KeyError as err:
            raise ValueError(f"{path}: colour {err} is not in the palette") from None
    plte = _chunk(b"PLTE", b"".join(bytes(c[:3]) for c in palette))
    _write(path, _png(canvas.w, canvas.h, 3, rows, plte))


def write_png_rgba(path, canvas):
    rows = [b"".join(bytes(canvas.get(x, y)) for x in range(canvas.w)) for y in range(canvas.h)]
    _write(path, _png(canvas.w, canvas.h, 6, rows))


def _write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# --------------------------------------------------------------------------
# Pixel canvas and drawing helpers
# --------------------------------------------------------------------------
# Shapes are sets of device (x, y) pixels so they can be filled, outlined, unioned
# and subtracted with ordinary set operations.  Drawings name logical pixels; at a
# scale S of 2 each is 2 x 2 device pixels, and curves, slants and lettering are
# traced at device pixels, so the 2x picture is drawn, not the 1x one doubled.
# At S = 1 every helper gives exactly the pixels it always gave.

S = 1


def set_scale(scale):
    global S
    assert scale in (1, 2), "the lettering is only scaled to 2x"
    S = scale


def L(v):
    """The logical coordinate of device pixel v's centre."""
    return (v + 0.5) / S - 0.5


def cell(v):
    """The logical pixel that device pixel v lies in."""
    return v // S


def cells(points):
    """Logical pixels as the device pixels they cover."""
    return {(x * S + i, y * S + j) for x, y in points for i in range(S) for j in range(S)}


class Canvas:
    def __init__(self, w, h, background, device=False):
        """w x h logical pixels, w*S x h*S device pixels; or w x h device pixels."""
        self.w, self.h = (w, h) if device else (w * S, h * S)
        self.px = [[background] * self.w for _ in range(self.h)]

    def get(self, x, y):
        """Device pixel (x, y)."""
        return self.px[y][x]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def pixel(self, x, y, c):
        """Logical pixel (x, y)."""
        self.fill(cells({(x, y)}), c)

    def fill(self, shape, c):
        for x, y in shape:
            self.put(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        """Filled rectangle, corners inclusive."""
        self.fill(rect_shape(x0, y0, x1, y1), c)

    def frame(self, x0, y0, x1, y1, c):
        """One-pixel rectangle outline, corners inclusive."""
        self.fill(edge(rect_shape(x0, y0, x1, y1)), c)

    def line(self, x0, y0, x1, y1, c):
        self.fill(line_shape(x0, y0, x1, y1), c)

    def bevel(self, x0, y0, x1, y1, light=WH, dark=GR):
        """Raised look: light top-left, dark bottom-right, inside a frame."""
        self.line(x0, y0, x1 - 1, y0, light)
        self.line(x0, y0, x0, y1 - 1, light)
        self.line(x1, y0, x1, y1, dark)
        self.line(x0, y1, x1, y1, dark)

    def glyph(self, x, y, rows, c, mark="#"):
        """Stamp a small bitmap: `mark` characters become colour c."""
        self.fill(glyph_shape(x, y, rows, mark), c)

    def sprite(self, x, y, rows, colours):
        """Stamp a small picture; `colours` maps characters to colours."""
        for j, row in enumerate(scale_rows(rows)):
            for i, ch in enumerate(row):
                if ch in colours:
                    self.put(x * S + i, y * S + j, colours[ch])

    def outline(self, shape, c, diagonal=False):
        """Draw c on the pixels just outside `shape`."""
        self.fill(halo(shape, diagonal), c)


def scale_rows(rows):
    """A character bitmap at S: each cell becomes 2 x 2, its corners taking a
    neighbour's value where two neighbours agree across the corner (the EPX rule),
    so that a staircase becomes a slope instead of a doubled staircase."""
    if S == 1:
        return rows
    w = max(len(r) for r in rows)
    g = [r.ljust(w) for r in rows]
    h = len(g)

    def at(x, y, p):
        return g[y][x] if 0 <= x < w and 0 <= y < h else p

    out = []
    for y in range(h):
        top, bottom = [], []
        for x in range(w):
            p = g[y][x]
            up, down, left, right = at(x, y - 1, p), at(x, y + 1, p), at(x - 1, y, p), at(x + 1, y, p)
            top.append(up if left == up and left != down and up != right else p)
            top.append(right if up == right and up != left and right != down else p)
            bottom.append(left if down == left and down != right and left != up else p)
            bottom.append(down if right == down and right != up and down != left else p)
        out += ["".join(top), "".join(bottom)]
    return out


def rect_shape(x0, y0, x1, y1):
    return {(x, y) for x in range(x0 * S, (x1 + 1) * S) for y in range(y0 * S, (y1 + 1) * S)}


def ellipse_shape(cx, cy, rx, ry=None):
    """Pixels whose centres fall inside the ellipse (centre may be fractional)."""
    ry = rx if ry is None else ry
    pts = set()
    for y in range(math.floor(cy - ry) * S, (math.ceil(cy + ry) + 1) * S):
        for x in range(math.floor(cx - rx) * S, (math.ceil(cx + rx) + 1) * S):
            if ((L(x) - cx) / rx) ** 2 + ((L(y) - cy) / ry) ** 2 <= 1.0:
                pts.add((x, y))
    return pts


def brush(points, radius=0.5):
    """Device pixels within `radius` logical pixels of any of the points: a stroke
    one logical pixel wide through them."""
    pts = set()
    for px, py in points:
        for y in range(math.floor(py - radius) * S, (math.ceil(py + radius) + 1) * S):
            for x in range(math.floor(px - radius) * S, (math.ceil(px + radius) + 1) * S):
                if (L(x) - px) ** 2 + (L(y) - py) ** 2 <= radius * radius:
                    pts.add((x, y))
    return pts


def ellipse_ring(cx, cy, rx, ry=None):
    """A thin one-pixel ellipse outline, traced by angle."""
    ry = rx if ry is None else ry
    if S > 1:
        return brush((cx + rx * math.cos(k * math.pi / 360), cy + ry * math.sin(k * math.pi / 360))
                     for k in range(720))
    return {(round(cx + rx * math.cos(k * math.pi / 180)), round(cy + ry * math.sin(k * math.pi / 180)))
            for k in range(360)}


def line_shape(x0, y0, x1, y1):
    """Bresenham line, both ends included; at 2x a stroke one logical pixel wide."""
    if S > 1:
        n = max(abs(x1 - x0), abs(y1 - y0)) * 4 + 1
        return brush((x0 + (x1 - x0) * k / (n - 1), y0 + (y1 - y0) * k / (n - 1)) if n > 1 else (x0, y0)
                     for k in range(n))
    pts = set()
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x1 >= x0 else -1), (1 if y1 >= y0 else -1)
    err = dx + dy
    while True:
        pts.add((x0, y0))
        if x0 == x1 and y0 == y1:
            return pts
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def bold(rows, mark="#"):
    """A glyph over itself one column to the right: a bold face.  Made before scaling,
    so that at 2x the bold shape is smoothed as one."""
    w = max(len(r) for r in rows) + 1
    return ["".join(mark if (i < len(r) and r[i] == mark) or (0 < i <= len(r) and r[i - 1] == mark) else "."
                    for i in range(w)) for r in rows]


def glyph_shape(x, y, rows, mark="#"):
    return {(x * S + i, y * S + j) for j, row in enumerate(scale_rows(rows)) for i, ch in enumerate(row)
            if ch == mark}


def _reach(diagonal):
    """Device offsets within one logical pixel: a cross, or with diagonals a square."""
    span = range(-S, S + 1)
    return [(dx, dy) for dx in span for dy in span
            if (dx or dy) and (diagonal or abs(dx) + abs(dy) <= S)]


def edge(shape, diagonal=False):
    """The shape's own border pixels (those touching the outside)."""
    nb = _reach(diagonal)
    return {(x, y) for x, y in shape if any((x + dx, y + dy) not in shape for dx, dy in nb)}


def halo(shape, diagonal=False):
    """Pixels outside the shape that touch it."""
    nb = _reach(diagonal)
    return {(x + dx, y + dy) for x, y in shape for dx, dy in nb} - shape


# Small bitmap lettering shared by several pictures.
QUESTION = [
    ".###.",
    "##.##",
    "...##",
    "..##.",
    ".##..",
    ".##..",
    ".....",
    ".##..",
]

# A bolder question mark for the cursors, outlined after stamping.
QUESTION_BIG = [
    ".####.",
    "##..##",
    "....##",
    "...##.",
    "..##..",
    "..##..",
    "......",
    "..##..",
    "..##..",
]

DIGITS = {
    "2": [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    "4": ["...#", "..##", ".#.#", "#..#", "####", "...#", "...#"],
}

# Pointer arrow for the toolbar (X outline, . fill).
ARROW_SMALL = [
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X....XXXX",
    "X..X.X",
    "X.X X.X",
    "XX  X.X",
    "X    X.X",
    "     X.X",
    "      X",
]

# Full-size pointer arrow for the cursors; the tip is the top-left pixel.
ARROW_BIG = [
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X......XXXXX",
    "X...X..X",
    "X..X X..X",
    "X.X  X..X",
    "XX    X..X",
    "X     X..X",
    "       X..X",
    "       X..X",
    "        XX",
]

OUTLINE_FILL = {"X": K, ".": WH}


# --------------------------------------------------------------------------
# Toolbar buttons, 20 x 20, VGA colours on the silver button face
# --------------------------------------------------------------------------

def toolbar_canvas():
    return Canvas(20, 20, SI)


def draw_help_contents():
    """A closed book with a question mark on its cover."""
    c = toolbar_canvas()
    # Page block peeking out below and right of the cover.
    c.rect(4, 3, 17, 18, WH)
    c.frame(4, 3, 17, 18, K)
    c.line(5, 17, 16, 17, GR)      # page edges
    c.line(16, 4, 16, 17, GR)
    # Cover with a darker spine.
    c.rect(2, 1, 14, 15, BL)
    c.frame(2, 1, 14, 15, K)
    c.rect(3, 2, 4, 14, NV)
    c.glyph(7, 4, bold(QUESTION), YE)
    return c


def draw_moon_phases():
    """A crescent moon with two small stars."""
    c = toolbar_canvas()
    full = ellipse_shape(9, 10, 7.6)
    moon = full - ellipse_shape(13, 7.5, 6.4)
    c.fill(moon, YE)
    c.fill(edge(full) & moon, OL)     # darker limb gives it roundness
    c.outline(moon, K)
    for sx, sy in ((15, 13), (12, 4)):
        c.fill(cells({(sx, sy), (sx - 1, sy), (sx + 1, sy), (sx, sy - 1), (sx, sy + 1)}), WH)
        c.pixel(sx, sy, YE)
    return c


def draw_events():
    """A sheet with a bulleted list of entries."""
    c = toolbar_canvas()
    c.rect(4, 2, 17, 19, GR)          # drop shadow
    c.rect(3, 1, 16, 18, WH)
    c.frame(3, 1, 16, 18, K)
    bullets = (RD, BL, DG, RD)
    lengths = (14, 12, 14, 11)
    for i in range(4):
        y = 4 + i * 4
        c.rect(5, y, 6, y + 1, bullets[i])
        c.line(8, y, lengths[i], y, K)
        c.line(8, y + 1, lengths[i] - 2, y + 1, GR)
    return c


def draw_on_this_day():
    """A calendar sheet showing today's number."""
    c = toolbar_canvas()
    c.rect(3, 4, 18, 19, GR)          # drop shadow
    c.rect(2, 3, 17, 18, WH)
    c.frame(2, 3, 17, 18, K)
    c.rect(3, 4, 16, 7, RD)
    c.line(3, 7, 16, 7, DR)
    for rx in (6, 13):                # binder rings
        c.rect(rx - 1, 1, rx, 5, SI)
        c.frame(rx - 1, 1, rx, 5, K)
    c.glyph(5, 9, bold(DIGITS["2"]), K)
    c.glyph(11, 9, bold(DIGITS["4"]), K)
    return c


def draw_reports():
    """A floppy disk: saving reports."""
    c = toolbar_canvas()
    body = rect_shape(2, 2, 17, 17) - cells({(17, 2), (16, 2), (17, 3)})   # clipped corner
    c.fill(body, BL)
    c.fill(edge(body, diagonal=True), K)
    # Metal shutter with its window.
    c.rect(6, 3, 14, 7, SI)
    c.line(6, 3, 13, 3, WH)
    c.line(6, 3, 6, 7, WH)
    c.line(7, 8, 14, 8, K)
    c.line(15, 3, 15, 8, K)
    c.rect(11, 4, 12, 6, NV)
    # Paper label with writing.
    c.rect(5, 11, 14, 17, WH)
    c.frame(4, 10, 15, 17, K)
    c.line(6, 12, 13, 12, BL)
    c.line(6, 14, 12, 14, BL)
    c.pixel(2, 3, NV)
    c.pixel(3, 16, NV)
    c.pixel(16, 16, NV)
    return c


def draw_astronomical_data():
    """The sun with rays."""
    c = toolbar_canvas()
    disc = ellipse_shape(9.5, 9.5, 4.6)
    # Straight rays are two pixels wide to match the even-sized disc.
    for a in (1, 2, 3):
        b = 19 - a
        c.fill(cells({(9, a), (10, a), (9, b), (10, b), (a, 9), (a, 10), (b, 9), (b, 10)}), RD)
    # Slanted rays as lines: the same pixels at 1x, a smooth stroke at 2x.
    for x0, y0, x1, y1 in ((2, 2, 4, 4), (17, 2, 15, 4), (2, 17, 4, 15), (17, 17, 15, 15)):
        c.line(x0, y0, x1, y1, RD)
    c.fill(disc, YE)
    c.outline(disc, K)
    c.pixel(8, 7, WH)
    c.pixel(7, 8, WH)
    return c


def globe_shapes(cx, cy, r, parallels=True):
    """Disc plus meridian and parallel lines for a wire globe."""
    disc = ellipse_shape(cx, cy, r)
    grid = ellipse_ring(cx, cy, r * 0.5, r) & disc
    grid |= {(x, y) for (x, y) in disc if abs(L(y) - cy) < 0.6}     # equator
    if parallels:
        for dy in (-r * 0.55, r * 0.55):
            grid |= {(x, y) for (x, y) in disc if cell(y) == round(cy + dy)}
    return disc, grid


def draw_world_time():
    """A globe with meridians and parallels."""
    c = toolbar_canvas()
    disc, grid = globe_shapes(10, 10, 8.2)
    grid |= {(x, y) for (x, y) in disc if cell(x) == 10}                 # prime meridian
    c.fill(disc, BL)
    # A couple of green land masses under the wire grid.
    land = (ellipse_shape(6.5, 7, 3.2, 2.6) | ellipse_shape(7.5, 13.5, 2, 3)
            | ellipse_shape(14.5, 11.5, 2.4, 3.4)) & disc
    c.fill(land, GN)
    c.fill(grid, CY)
    c.fill({(x, y) for (x, y) in edge(disc) if L(x) + L(y) > 22}, NV)   # shade the lower right
    c.outline(disc, K)
    return c


def draw_system_info():
    """A computer monitor on its stand."""
    c = toolbar_canvas()
    c.rect(2, 2, 17, 14, SI)
    c.frame(2, 2, 17, 14, K)
    c.bevel(3, 3, 16, 13)
    c.rect(5, 5, 14, 11, NV)
    c.frame(4, 4, 15, 12, K)
    c.line(6, 6, 11, 6, CY)
    c.line(6, 8, 13, 8, CY)
    c.line(6, 10, 9, 10, CY)
    c.pixel(15, 13, GN)               # power light
    c.rect(8, 15, 11, 16, GR)
    c.line(7, 15, 7, 16, K)
    c.line(12, 15, 12, 16, K)
    c.rect(4, 17, 15, 18, SI)
    c.frame(4, 17, 15, 18, K)
    c.line(5, 17, 14, 17, WH)
    return c


def draw_preferences():
    """Three sliders at different settings."""
    c = toolbar_canvas()
    for x, knob_y, colour in ((4, 10, RD), (10, 4, GN), (16, 12, BL)):
        c.line(x - 1, 2, x - 1, 18, GR)   # groove, lit from the top left
        c.line(x, 2, x, 18, K)
        c.line(x + 1, 2, x + 1, 18, WH)
        c.rect(x - 2, knob_y, x + 2, knob_y + 3, colour)
        c.frame(x - 3, knob_y - 1, x + 3, knob_y + 4, K)
        c.line(x - 2, knob_y, x + 1, knob_y, WH)
        c.line(x - 2, knob_y, x - 2, knob_y + 2, WH)
    return c


def draw_position():
    """A map pin stuck into a small globe."""
    c = toolbar_canvas()
    disc, grid = globe_shapes(9, 12, 6.6, parallels=False)
    c.fill(disc, BL)
    land = (ellipse_shape(6, 10, 2.5, 2) | ellipse_shape(12, 15, 2.4, 2)) & disc
    c.fill(land, GN)
    c.fill(grid, CY)
    c.fill({(x, y) for (x, y) in edge(disc) if L(x) + L(y) > 22}, NV)
    c.outline(disc, K)
    # Pin: needle from the head down to a point on the globe.
    c.line(13, 7, 11, 12, K)
    c.pixel(11, 12, K)
    head = ellipse_shape(14, 4.5, 3.3, 3.3)
    c.fill(head, RD)
    c.fill({(x, y) for (x, y) in edge(head) if L(x) + L(y) >= 19}, DR)
    c.outline(head, K)
    c.pixel(13, 3, WH)
    c.pixel(12, 4, WH)
    return c


def draw_context_help():
    """A pointer arrow with a question mark beside it."""
    c = toolbar_canvas()
    c.sprite(2, 1, ARROW_SMALL, OUTLINE_FILL)
    c.glyph(12, 10, bold(QUESTION), K)
    return c


TOOLBAR = {
    500: draw_help_contents,
    501: draw_moon_phases,
    502: draw_events,
    503: draw_on_this_day,
    504: draw_reports,
    505: draw_astronomical_data,
    506: draw_world_time,
    507: draw_system_info,
    508: draw_preferences,
    509: draw_position,
    510: draw_context_help,
}


# --------------------------------------------------------------------------
# Small bitmaps
# --------------------------------------------------------------------------

def draw_graying():
    """Checkerboard laid over disabled areas."""
    c = Canvas(8, 8, SI)
    # Alternating device pixels: at 2x a finer stipple, not a doubled one.
    for y in range(c.h):
        for x in range(c.w):
            if (x + y) % 2:
                c.put(x, y, WH)
    return c


def draw_clock():
    """Daylight-saving mark: a little clock face reading three o'clock."""
    c = Canvas(16, 16, CLEAR)
    face = ellipse_shape(7.5, 7.5, 7.4)
    c.fill(face, WH)
    c.fill(edge(face), K)
    for x, y in ((7, 2), (8, 2), (13, 7), (13, 8), (7, 13), (8, 13), (2, 7), (2, 8)):
        c.pixel(x, y, GR)
    c.line(7, 3, 7, 8, K)       # minute hand to twelve
    c.line(7, 8, 10, 8, K)      # shorter hour hand to three
    return c


# --------------------------------------------------------------------------
# Program icon: smooth, drawn from shapes with supersampling
# --------------------------------------------------------------------------
# Coordinates are on a 64-unit square; each layer is (inside(x, y), rgba).

def in_round_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return inside


def in_circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def but_not(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def in_ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def in_triangle(a, b, c):
    """Inside the triangle a-b-c (either winding)."""
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def any_of(tests):
    return lambda x, y: any(t(x, y) for t in tests)


def render(layers, size, samples):
    """Paint layers in order at `size` pixels, averaging samples x samples per pixel."""
    c = Canvas(size, size, CLEAR, device=True)
    unit = 64.0 / size
    n = samples * samples
    for py in range(size):
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]            # premultiplied sum
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * unit
                    y = (py + (sy + 0.5) / samples) * unit
                    r = g = b = a = 0.0
                    for inside, (lr, lg, lb, la) in layers:
                        if inside(x, y):
                            f = la / 255.0
                            r = lr * f + r * (1 - f)
                            g = lg * f + g * (1 - f)
                            b = lb * f + b * (1 - f)
                            a = f + a * (1 - f)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            alpha = acc[3] / n
            if alpha <= 0:
                c.put(px, py, CLEAR)
                continue
            c.put(px, py, tuple(min(255, int(round(v / n / alpha))) for v in acc[:3])
                    + (int(round(alpha * 255)),))
    return c


# The icon's geometry, shared by the pixel renderer and the SVG writer.
ICON_OUTLINE = (0x3A, 0x2E, 0x28, 255)
ICON_MOON_A, ICON_MOON_B = (34, 43.5, 14), (41.5, 38, 12.2)
ICON_RINGS = (20, 44)


def icon_layers():
    outline = ICON_OUTLINE
    page = in_round_rect(6, 10, 58, 60, 7)
    page_line = in_round_rect(4.5, 8.5, 59.5, 61.5, 8.5)
    header = both(in_round_rect(6, 10, 58, 60, 7), lambda x, y: y < 25)
    moon_a, moon_b = ICON_MOON_A, ICON_MOON_B
    moon = but_not(in_circle(*moon_a), in_circle(*moon_b))
    moon_line = but_not(in_circle(moon_a[0], moon_a[1], moon_a[2] + 1.6),
                        in_circle(moon_b[0], moon_b[1], moon_b[2] - 1.6))
    layers = [
        (in_round_rect(7.5, 12, 61.5, 63.5, 8), (0, 0, 0, 70)),         # soft shadow
        (page_line, outline),
        (page, (0xFF, 0xFD, 0xF6, 255)),
        (header, (0xD9, 0x3A, 0x30, 255)),
        (both(header, lambda x, y: y >= 22), (0xA8, 0x24, 0x20, 255)),
        (both(page, lambda x, y: 25 <= y < 26.4), outline),
        (moon_line, (0x9A, 0x6A, 0x00, 255)),
        (moon, (0xFF, 0xC8, 0x2A, 255)),
        (but_not(moon, in_circle(moon_a[0] - 1.8, moon_a[1] + 1.8, moon_a[2] - 2.0)),
         (0xF0, 0xA8, 0x10, 255)),                                     # shaded limb
    ]
    for rx in ICON_RINGS:                                              # binder rings
        layers.append((in_round_rect(rx - 3.5, 2, rx + 3.5, 18, 3.5), outline))
        layers.append((in_round_rect(rx - 1.8, 3.7, rx + 1.8, 16.3, 1.8), (0xD8, 0xD8, 0xDC, 255)))
        layers.append((in_round_rect(rx - 1.8, 3.7, rx - 0.2, 16.3, 0.8), (0xFF, 0xFF, 0xFF, 255)))
    return layers


def icon_svg():
    """The icon as SVG on its 64-unit square: the same shapes as icon_layers()."""
    def colour(c):
        return f"#{c[0]:02x}{c[1]:02x}{c[2]:02x}"

    def rrect(x0, y0, x1, y1, r, fill, extra=""):
        return (f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" rx="{r:g}" '
                f'fill="{fill}"{extra}/>')

    (ax, ay, ar), (bx, by, br) = ICON_MOON_A, ICON_MOON_B
    line = colour(ICON_OUTLINE)
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">',
        '<defs>',
        '<clipPath id="page">' + rrect(6, 10, 58, 60, 7, "#000") + '</clipPath>',
        f'<mask id="moon"><rect width="64" height="64" fill="#fff"/>'
        f'<circle cx="{bx:g}" cy="{by:g}" r="{br:g}" fill="#000"/></mask>',
        f'<mask id="moonline"><rect width="64" height="64" fill="#fff"/>'
        f'<circle cx="{bx:g}" cy="{by:g}" r="{br - 1.6:g}" fill="#000"/></mask>',
        f'<mask id="limb"><rect width="64" height="64" fill="#fff"/>'
        f'<circle cx="{ax - 1.8:g}" cy="{ay + 1.8:g}" r="{ar - 2.0:g}" fill="#000"/></mask>',
        '</defs>',
        rrect(7.5, 12, 61.5, 63.5, 8, "#000", ' fill-opacity="0.275"'),
        rrect(4.5, 8.5, 59.5, 61.5, 8.5, line),
        rrect(6, 10, 58, 60, 7, "#fffdf6"),
        '<g clip-path="url(#page)">',
        '<rect x="0" y="0" width="64" height="25" fill="#d93a30"/>',
        '<rect x="0" y="22" width="64" height="3" fill="#a82420"/>',
        f'<rect x="0" y="25" width="64" height="1.4" fill="{line}"/>',
        '</g>',
        f'<circle cx="{ax:g}" cy="{ay:g}" r="{ar + 1.6:g}" fill="#9a6a00" mask="url(#moonline)"/>',
        '<g mask="url(#moon)">',
        f'<circle cx="{ax:g}" cy="{ay:g}" r="{ar:g}" fill="#ffc82a"/>',
        f'<circle cx="{ax:g}" cy="{ay:g}" r="{ar:g}" fill="#f0a810" mask="url(#limb)"/>',
        '</g>',
    ]
    for rx in ICON_RINGS:
        parts.append(rrect(rx - 3.5, 2, rx + 3.5, 18, 3.5, line))
        parts.append(rrect(rx - 1.8, 3.7, rx + 1.8, 16.3, 1.8, "#d8d8dc"))
        parts.append(rrect(rx - 1.8, 3.7, rx - 0.2, 16.3, 0.8, "#ffffff"))
    parts.append('</svg>')
    return ("\n".join(parts) + "\n").encode()


# The icon in the desktop's icon theme: pixel sizes and the samples per pixel side.
THEME_ICON_SIZES = {16: 8, 22: 6, 24: 6, 32: 6, 48: 5, 64: 4, 128: 3, 256: 2}


# The larger maria as seen from the northern hemisphere, north up, on the unit disc
# (u to the right, v downwards): centre and half-axes.
MARIA = [
    (-0.56, -0.02, 0.24, 0.42),   # Oceanus Procellarum
    (-0.28, -0.42, 0.27, 0.22),   # Imbrium
    (-0.02, -0.71, 0.34, 0.07),   # Frigoris
    (-0.02, -0.22, 0.12, 0.09),   # Vaporum and Sinus Medii
    (0.18, -0.40, 0.15, 0.14),    # Serenitatis
    (0.34, -0.12, 0.19, 0.16),    # Tranquillitatis
    (0.68, -0.30, 0.12, 0.10),    # Crisium
    (0.58, 0.12, 0.12, 0.15),     # Fecunditatis
    (0.38, 0.32, 0.09, 0.08),     # Nectaris
    (-0.16, 0.38, 0.17, 0.12),    # Nubium
    (-0.46, 0.44, 0.10, 0.08),    # Humorum
]


def maria_shape(cx, cy, r, grow=1.0):
    return any_of([in_ellipse(cx + u * r, cy + v * r, a * r * grow, b * r * grow) for u, v, a, b in MARIA])


# --------------------------------------------------------------------------
# Moon phase pictures, 19 x 19, for the moon phases window's black ground
# --------------------------------------------------------------------------
# The disc's dark part is a dark grey (the Earth-lit Moon) so that it still reads
# as a disc on black; first quarter is lit on the right, last quarter on the left.

PHASE_DARK = (0x4C, 0x4C, 0x54, 255)
PHASE_DARK_MARE = (0x3E, 0x3E, 0x46, 255)
PHASE_RIM = (0x6A, 0x6A, 0x72, 255)
PHASE_LIT = (0xF4, 0xF2, 0xE8, 255)
PHASE_LIT_MARE = (0xCC, 0xCA, 0xC0, 255)


def phase_layers(lit):
    """lit(x, y): the sunlit part, in the 64-unit square."""
    cx = cy = 32.0
    r = 28.5
    disc = in_circle(cx, cy, r)
    maria = both(disc, maria_shape(cx, cy, r))
    lit_disc = both(disc, lit)
    return [
        (lambda x, y: True, (0, 0, 0, 255)),
        (disc, PHASE_RIM),
        (in_circle(cx, cy, r - 2.6), PHASE_DARK),
        (both(maria, in_circle(cx, cy, r - 2.6)), PHASE_DARK_MARE),
        (lit_disc, PHASE_LIT),
        (both(lit_disc, maria), PHASE_LIT_MARE),
    ]


PHASES = {
    "phase_new": lambda x, y: False,
    "phase_first_quarter": lambda x, y: x >= 32,
    "phase_full": lambda x, y: True,
    "phase_last_quarter": lambda x, y: x <= 32,
}


# --------------------------------------------------------------------------
# Eclipse marks, 11 x 11 RGBA, for a day of the month view (white or near-black ground)
# and the moon phases window's black one
# --------------------------------------------------------------------------
# Each has a dark rim inside a light one, so that the disc keeps its edge on every ground.
# The Moon in the Earth's shadow turns copper red, a pale sliver still in sunlight; the
# Sun is a yellow disc with the Moon's dark one before it, a crescent left over.

def eclipse_lunar_layers():
    cx = cy = 32.0
    disc = in_circle(cx, cy, 26.5)
    umbra = in_circle(14.0, 50.0, 40.0)
    return [
        (in_circle(cx, cy, 31.5), (0xE8, 0xE0, 0xD0, 255)),
        (in_circle(cx, cy, 29.0), (0x5A, 0x1E, 0x0E, 255)),
        (disc, (0xF4, 0xEE, 0xD8, 255)),
        (both(disc, umbra), (0xC4, 0x4A, 0x1E, 255)),
        (both(disc, in_circle(16.0, 46.0, 24.0)), (0x9A, 0x2E, 0x14, 255)),
    ]


def eclipse_solar_layers():
    cx = cy = 32.0
    moon = (25.0, 38.0)
    return [
        (in_circle(cx, cy, 31.5), (0xFF, 0xF0, 0xB0, 255)),
        (in_circle(cx, cy, 29.0), (0xB0, 0x58, 0x00, 255)),
        (in_circle(cx, cy, 26.5), (0xFF, 0xB8, 0x20, 255)),
        (in_circle(moon[0], moon[1], 27.5), (0x90, 0x90, 0x98, 255)),
        (in_circle(moon[0], moon[1], 25.0), (0x26, 0x26, 0x2E, 255)),
    ]


ECLIPSE_MARKS = {
    "eclipse_lunar": eclipse_lunar_layers,
    "eclipse_solar": eclipse_solar_layers,
}


# --------------------------------------------------------------------------
# Astronomical Data pictures, 40 x 40 RGBA, for the dialog's light grey ground
# --------------------------------------------------------------------------

def sun_layers():
    cx = cy = 32.0
    rays, outline = [], []
    for k in range(16):
        a = k * math.pi / 8
        long_ray = k % 2 == 0
        r0, r1, half = 17.0, (29.8 if long_ray else 25.5), (0.20 if long_ray else 0.17)

        def at(rad, da, a=a):
            return (cx + rad * math.cos(a + da), cy + rad * math.sin(a + da))
        rays.append(in_triangle(at(r0, -half), at(r0, half), at(r1, 0)))
        outline.append(in_triangle(at(r0 - 1, -half - 0.06), at(r0 - 1, half + 0.06), at(r1 + 1.6, 0)))
    return [
        (any_of(outline), (0xB8, 0x5A, 0x00, 255)),
        (any_of(rays), (0xFF, 0x9E, 0x10, 255)),
        (in_circle(cx, cy, 19.6), (0xB8, 0x5A, 0x00, 255)),
        (in_circle(cx, cy, 18.2), (0xFF, 0xB4, 0x10, 255)),
        # Light from the upper left: brighter yellow towards it, a soft highlight.
        (in_circle(cx - 1.2, cy - 1.2, 16.4), (0xFF, 0xD0, 0x20, 255)),
        (in_circle(cx - 2.6, cy - 2.6, 13.0), (0xFF, 0xE4, 0x40, 255)),
        (in_circle(cx - 5.5, cy - 5.5, 5.5), (0xFF, 0xF6, 0xB0, 150)),
    ]


def moon_layers():
    cx = cy = 32.0
    r = 28.0
    disc = in_circle(cx, cy, r)
    # (u, v, radius) on the unit disc; Tycho, low in the south, is the bright one.
    craters = [(-0.22, 0.68, 0.055), (0.22, 0.60, 0.045), (-0.60, -0.50, 0.045), (0.50, 0.52, 0.05),
               (-0.34, 0.06, 0.045)]
    layers = [
        (in_circle(cx, cy, r + 1.5), (0x50, 0x50, 0x58, 255)),                 # outline
        (disc, (0xC4, 0xC2, 0xBA, 255)),                                       # shaded limb
        (in_circle(cx - 1.6, cy - 1.6, r - 2.2), (0xD8, 0xD6, 0xCE, 255)),
        (in_circle(cx - 3.2, cy - 3.2, r - 5.5), (0xE8, 0xE6, 0xDE, 255)),
        (in_circle(cx - 5.0, cy - 5.0, r - 11.0), (0xF4, 0xF2, 0xEA, 255)),
        # Maria with soft shores: a faint wider patch under each darker core.
        (both(disc, maria_shape(cx, cy, r, 1.22)), (0xA0, 0xA0, 0xA0, 70)),
        (both(disc, maria_shape(cx, cy, r)), (0x9A, 0x9A, 0x9C, 150)),
    ]
    for u, v, k in craters:
        x0, y0, rr = cx + u * r, cy + v * r, k * r
        layers.append((in_circle(x0 + 0.4, y0 + 0.4, rr), (0xA4, 0xA4, 0xA4, 255)))   # shadowed wall
        layers.append((in_circle(x0 - 0.3, y0 - 0.3, rr * 0.75), (0xF0, 0xEE, 0xE6, 255)))
    layers.append((in_circle(cx - 0.22 * r, cy + 0.68 * r, 0.03 * r), (0xFF, 0xFF, 0xFF, 255)))
    return layers


# --------------------------------------------------------------------------
# Cursors, 32 x 32 RGBA, black outline and white fill
# --------------------------------------------------------------------------

def outlined_glyph(c, x, y, rows):
    """White glyph with a black outline all round (reads on any background)."""
    shape = glyph_shape(x, y, rows)
    c.outline(shape, K, diagonal=True)
    c.fill(shape, WH)


def cursor_canvas():
    return Canvas(32, 32, CLEAR)


def draw_cursor_help():
    c = cursor_canvas()
    c.sprite(0, 0, ARROW_BIG, OUTLINE_FILL)
    outlined_glyph(c, 14, 3, QUESTION_BIG)
    return c, (0, 0)


def finger(x0, top, bottom):
    """A four-pixel-wide finger (two pixels of fill) with a rounded tip."""
    return rect_shape(x0, top, x0 + 3, bottom) - cells({(x0, top), (x0 + 3, top)})


def thumb(x0, y0, x1, y1):
    """A thick stroke from the thumb tip (x0, y0) to where it meets the palm."""
    pts = set()
    steps = 24
    for k in range(steps + 1):
        t = k / steps
        pts |= ellipse_shape(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.6)
    return pts


def draw_hand(c, fingers, palm, thumb_shape, palm_top):
    """Fill a hand white, outline it black and mark where the fingers part."""
    shape = palm | thumb_shape
    for x0, top, bottom in fingers:
        shape |= finger(x0, top, bottom)
    c.fill(shape, WH)
    c.fill(edge(shape), K)
    # Neighbouring fingers share an outline column down to the palm.
    for (xa, ta, _), (xb, tb, _) in zip(fingers, fingers[1:]):
        for y in range(max(ta, tb), palm_top):
            c.pixel(xb, y, K)


def draw_cursor_hand():
    """A hand pointing up with the index finger; the hot spot is its tip."""
    c = cursor_canvas()
    fingers = ((5, 0, 13), (8, 5, 13), (11, 6, 13), (14, 7, 14))
    palm = rect_shape(5, 11, 17, 17) | rect_shape(6, 18, 16, 21)
    draw_hand(c, fingers, palm, thumb(1.5, 10, 6, 15), 12)
    c.line(6, 21, 15, 21, K)
    return c, (6, 0)


PLUS = [
    "  XXX  ",
    "  X.X  ",
    "XXX.XXX",
    "X.....X",
    "XXX.XXX",
    "  X.X  ",
    "  XXX  ",
]


def draw_cursor_arrow_plus():
    c = cursor_canvas()
    c.sprite(0, 0, ARROW_BIG, OUTLINE_FILL)
    c.sprite(13, 14, PLUS, OUTLINE_FILL)
    return c, (0, 0)


def draw_cursor_mouse_hand():
    """An open hand, fingers up, for dragging; the hot spot is mid-palm."""
    c = cursor_canvas()
    fingers = ((4, 3, 12), (7, 0, 12), (10, 1, 12), (13, 4, 13))
    palm = rect_shape(4, 10, 16, 17) | rect_shape(5, 18, 15, 21)
    draw_hand(c, fingers, palm, thumb(1, 9, 5, 15), 11)
    return c, (10, 12)


CURSORS = {
    "help": draw_cursor_help,
    "hand": draw_cursor_hand,
    "arrow_plus": draw_cursor_arrow_plus,
    "mouse_hand": draw_cursor_mouse_hand,
}


# --------------------------------------------------------------------------
# Hourly chime
# --------------------------------------------------------------------------

RATE = 22050


def bell(freq, t):
    """One struck bell note at time t after the strike (a few decaying partials)."""
    # (ratio to the struck note, amplitude, decay per second); the low hum
    # rings longest, the bright upper partials die first as in a real bell.
    partials = ((0.5, 0.35, 2.2), (1.0, 1.0, 3.0), (2.0, 0.45, 4.5),
                (3.0, 0.22, 6.5), (4.07, 0.10, 9.0), (5.2, 0.05, 12.0))
    # 5 ms raised-cosine rise: a hard strike would click.
    attack = 1.0 if t >= 0.005 else 0.5 * (1 - math.cos(math.pi * t / 0.005))
    return attack * sum(a * math.exp(-d * t) * math.sin(2 * math.pi * freq * r * t)
                        for r, a, d in partials)


def make_chime():
    length = 1.8
    # Three descending notes, E5 - C5 - G4: a soft, familiar "ding-dong-dong".
    notes = ((0.00, 659.25, 0.8), (0.32, 523.25, 0.8), (0.64, 392.00, 1.0))
    n = int(length * RATE)
    fade = int(0.12 * RATE)
    samples = []
    for i in range(n):
        t = i / RATE
        v = sum(gain * bell(f, t - start) for start, f, gain in notes if t >= start)
        if i >= n - fade:             # gentle tail-off so the file ends in silence
            v *= 0.5 * (1 + math.cos(math.pi * (i - (n - fade)) / fade))
        samples.append(v)
    peak = max(abs(v) for v in samples)
    scale = 32767 * 10 ** (-3 / 20) / peak          # peak at -3 dBFS
    return b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)


def write_wav(path, frames):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# --------------------------------------------------------------------------

def main():
    bitmaps = os.path.join(RES, "bitmaps")
    # The pixel pictures at 1x and, for screens of twice the density, at 2x (name@2x.png).
    hotspots = []
    for scale, suffix in ((1, ""), (2, "@2x")):
        set_scale(scale)
        for number, draw in TOOLBAR.items():
            write_png_palette(os.path.join(bitmaps, f"toolbar_{number}{suffix}.png"), draw())
        write_png_palette(os.path.join(bitmaps, f"graying{suffix}.png"), draw_graying())
        write_png_rgba(os.path.join(bitmaps, f"clock2{suffix}.png"), draw_clock())
        for name, draw in CURSORS.items():
            canvas, (hx, hy) = draw()
            write_png_rgba(os.path.join(RES, "cursors", f"{name}{suffix}.png"), canvas)
            # The hot spot in the image's own pixels: the top-left device pixel of the logical one.
            hotspots.append(f"{name}{suffix} {hx * scale} {hy * scale}\n")
    set_scale(1)
    _write(os.path.join(RES, "cursors", "hotspots.txt"), "".join(hotspots).encode())
    # The smooth pictures at 1x and, for screens of twice the density, at 2x (name@2x.png).
    for name, lit in PHASES.items():
        write_png_rgba(os.path.join(bitmaps, f"{name}.png"), render(phase_layers(lit), 19, 8))
        write_png_rgba(os.path.join(bitmaps, f"{name}@2x.png"), render(phase_layers(lit), 38, 5))
    for name, layers in ECLIPSE_MARKS.items():
        write_png_rgba(os.path.join(bitmaps, f"{name}.png"), render(layers(), 11, 8))
        write_png_rgba(os.path.join(bitmaps, f"{name}@2x.png"), render(layers(), 22, 5))
    for name, layers in (("sun_1444", sun_layers()), ("moon_1555", moon_layers())):
        write_png_rgba(os.path.join(bitmaps, f"{name}.png"), render(layers, 40, 6))
        write_png_rgba(os.path.join(bitmaps, f"{name}@2x.png"), render(layers, 80, 4))

    layers = icon_layers()
    write_png_rgba(os.path.join(RES, "icons", "sorvanta.png"), render(layers, 32, 8))
    write_png_rgba(os.path.join(RES, "icons", "sorvanta-64.png"), render(layers, 64, 5))
    write_png_rgba(os.path.join(RES, "icons", "sorvanta@2x.png"), render(layers, 64, 5))
    write_png_rgba(os.path.join(RES, "icons", "sorvanta-64@2x.png"), render(layers, 128, 3))
    theme = os.path.join(RES, "icons", "hicolor")
    for size, samples in THEME_ICON_SIZES.items():
        write_png_rgba(os.path.join(theme, f"{size}x{size}", "apps", "org.sorvanta.Sorvanta.png"),
                       render(layers, size, samples))
    _write(os.path.join(theme, "scalable", "apps", "org.sorvanta.Sorvanta.svg"), icon_svg())

    write_wav(os.path.join(RES, "sounds", "chime.wav"), make_chime())


if __name__ == "__main__":
    main()
