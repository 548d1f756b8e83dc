#!/usr/bin/python3
"""Draws the world time-zone map, resources/bitmaps/world_zones.png and, for screens
of twice the density, world_zones@2x.png.

Run:  /usr/bin/python3 tools/art/world_map.py [path/to/binned_GSHHS_l.nc]

Coastlines: GSHHG (Global Self-consistent Hierarchical High-resolution
Geography) 2.3.7 by Paul Wessel and Walter H. F. Smith, distributed under the
GNU Lesser General Public License, version 3 or later; read from the
low-resolution file of Debian's `gmt-gshhg-low` package.  Chosen because its
shorelines are closed polygons that carry their hierarchy (land, lake, island
in lake, ...), so land can be filled exactly by an even-odd rule rather than
guessed from lines; it is current (2017) and the licence lets the derived
picture ship with Sorvanta.

Needs python3-netcdf4 and python3-numpy (Debian), at development time only:
the PNG is committed and the build never runs this.  The output is
deterministic.  The picture is an equirectangular map, 0.75 degrees a pixel,
in the sixteen VGA colours of make_art.py, with the 24 standard time-zone
bands, their UTC offsets along the top and the equator dotted.
"""

import os
import sys
import struct
import zlib

import netCDF4
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art  # noqa: E402  one palette and one lettering scaler for all art
from make_art import VGA16, K, OL, DG, GR, TE, SI, YE  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "resources", "bitmaps", "world_zones{}.png")
DATA = "/usr/share/gmt-gshhg/binned_GSHHS_l.nc"

DEG = 0.75                 # degrees per pixel, both ways
WIDTH = round(360 / DEG)   # 480
LAT_TOP = 81.0             # polar caps cropped: they hold no one's clock
LAT_BOTTOM = -75.0
MAP_H = round((LAT_TOP - LAT_BOTTOM) / DEG)   # 208
STRIP = 9                  # label strip above the map
HEIGHT = STRIP + MAP_H
SUB = 3                    # samples per pixel each way; majority decides land
MIN_LAKE_KM2 = 12000.0     # smaller lakes would only be specks

SEA, LAND, COAST, ZONE, EQUATOR = TE, OL, DG, GR, YE
STRIP_BG, LABEL, GREENWICH = K, SI, YE

# --------------------------------------------------------------------------
# Coastline data
# --------------------------------------------------------------------------
# The file stores the polygons cut into pieces by a grid of square bins.
# Each piece records its point count and hierarchy level packed in one word,
# and its points as unsigned 16-bit fractions of the bin from its south-west
# corner (the variables' units say so; the layout is otherwise undocumented,
# hence the parity check in land_mask).  Bins run west to east from
# longitude 0, rows from the north.
# Antarctica comes twice, as ice front and as grounding line (level 6); the
# ice front is what a reader of a map expects as the coast, so level 6 is left out.


def load_pieces(path):
    d = netCDF4.Dataset(path)
    d.set_auto_mask(False)
    size = int(d["Bin_size_in_minutes"][0]) / 60.0
    nx = int(d["N_bins_in_360_longitude_range"][0])
    first_seg = d["Id_of_first_segment_in_a_bin"][:]
    n_seg = d["N_segments_in_a_bin"][:]
    info = d["Embedded_npts_levels_exit_entry_for_a_segment"][:].astype(np.int64)
    first_pt = d["Id_of_first_point_in_a_segment"][:]
    poly = d["Id_of_GSHHS_ID"][:]
    area = d["The_km_squared_area_of_polygons"][:]
    parent = d["Id_of_parent_polygons"][:]
    dx = d["Relative_longitude_from_SW_corner_of_bin"][:].astype(np.int64) & 0xFFFF
    dy = d["Relative_latitude_from_SW_corner_of_bin"][:].astype(np.int64) & 0xFFFF
    d.close()

    assert 180.0 % size == 0, "a bin would straddle the 180th meridian"

    level_of = {}
    for s in range(len(info)):
        level_of[int(poly[s])] = int((info[s] >> 6) & 7)

    def wanted(p):
        # A small lake goes, and with it the islands and ponds inside it.
        while p >= 0:
            if level_of.get(p) == 2 and area[p] < MIN_LAKE_KM2:
                return False
            p = int(parent[p])
        return True

    pieces = []
    for b in range(len(first_seg)):
        lon0 = (b % nx) * size
        lat0 = 90.0 - (b // nx + 1) * size
        if lon0 >= 180.0:
            lon0 -= 360.0          # bins never straddle 180, so pieces stay whole
        for s in range(first_seg[b], first_seg[b] + n_seg[b]):
            level = (info[s] >> 6) & 7
            if level == 6 or not wanted(int(poly[s])):
                continue
            n, p = int(info[s] >> 9), int(first_pt[s])
            lon = lon0 + dx[p:p + n] * (size / 65535.0)
            lat = lat0 + dy[p:p + n] * (size / 65535.0)
            pieces.append((lon, lat))
    return pieces


def land_mask(pieces, w, h, lon_w, lat_n, step):
    """True where land, sampled at cell centres.

    Walks each meridian down from the North Pole, which is open sea, and
    flips land/sea at every coastline crossing: nested lakes and islands come
    out right by parity, and pieces cut at bin edges need no joining.
    """
    x1 = np.concatenate([lon[:-1] for lon, _ in pieces])
    x2 = np.concatenate([lon[1:] for lon, _ in pieces])
    y1 = np.concatenate([lat[:-1] for _, lat in pieces])
    y2 = np.concatenate([lat[1:] for _, lat in pieces])
    lats = lat_n - (np.arange(h) + 0.5) * step
    mask = np.zeros((h, w), dtype=bool)
    for i in range(w):
        x = lon_w + (i + 0.5) * step    # never on a bin edge, so no ties
        hit = (x1 < x) != (x2 < x)
        t = (x - x1[hit]) / (x2[hit] - x1[hit])
        ys = np.sort(y1[hit] + t * (y2[hit] - y1[hit]))     # ascending
        above = len(ys) - np.searchsorted(ys, lats, side="right")
        # The South Pole is land: an even count means the pieces were misread.
        assert len(ys) % 2 == 1, f"meridian {x:.3f} crosses the coast {len(ys)} times"
        mask[:, i] = (above & 1).astype(bool)
    return mask


# --------------------------------------------------------------------------
# Pixel font, 3 x 5 with a narrow "1" so that "-12" fits a half band
# --------------------------------------------------------------------------

FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#", "##", ".#", ".#", ".#"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
    "+": ["...", ".#.", "###", ".#.", "..."],
    "-": ["...", "...", "###", "...", "..."],
}


def text_width(s):
    return sum(len(FONT[c][0]) for c in s) + len(s) - 1


def draw_text(img, x, y, s, c, scale):
    """At logical (x, y); at 2x the letters are smoothed, not doubled."""
    make_art.set_scale(scale)
    for ch in s:
        rows = FONT[ch]
        # Signs are upright strokes, exact when doubled; smoothing would turn "+" into a diamond.
        big = ([("".join(m * scale for m in r)) for r in rows for _ in range(scale)] if ch in "+-"
               else make_art.scale_rows(rows))
        for dy, row in enumerate(big):
            for dx, m in enumerate(row):
                if m == "#":
                    img[y * scale + dy, x * scale + dx] = c
        x += len(rows[0]) + 1
    make_art.set_scale(1)


# --------------------------------------------------------------------------
# Picture
# --------------------------------------------------------------------------

def draw(pieces, scale=1):
    """The map at `scale` device pixels a logical pixel: coastlines are traced at
    device pixels, the coast band, zone lines and equator keep their logical widths."""
    idx = {c: i for i, c in enumerate(VGA16)}
    w, map_h = WIDTH * scale, MAP_H * scale
    img = np.full((HEIGHT * scale, w), idx[STRIP_BG], dtype=np.uint8)

    fine = land_mask(pieces, w * SUB, map_h * SUB, -180.0, LAT_TOP, DEG / scale / SUB)
    votes = fine.reshape(map_h, SUB, w, SUB).sum(axis=(1, 3))
    land = votes * 2 > SUB * SUB
    # Coast: land with sea within a logical pixel on a side.  East and west wrap
    # round the globe.
    pad = np.pad(land, ((scale, scale), (0, 0)), mode="edge")
    sea_near = np.zeros_like(land)
    for dy in range(-scale, scale + 1):
        for dx in range(-scale, scale + 1):
            if (dx or dy) and abs(dx) + abs(dy) <= scale:
                sea_near |= ~np.roll(pad[scale + dy:scale + dy + map_h], dx, 1)
    coast = land & sea_near
    # Islands too small to win a pixel still show as a coast dot.
    lp = np.pad(land, 1)
    near = np.zeros_like(land)
    for dy in range(3):
        for dx in range(3):
            near |= lp[dy:dy + map_h, dx:dx + w]
    speck = (votes > 0) & ~near

    m = np.full((map_h, w), idx[SEA], dtype=np.uint8)
    m[land] = idx[LAND]
    m[coast | speck] = idx[COAST]

    # Equator dotted, every other pixel.
    eq = round((LAT_TOP - 0.0) / DEG)
    dots = (np.arange(w) // scale) % 2 == 0
    m[eq * scale:(eq + 1) * scale, dots] = idx[EQUATOR]

    # Zone boundaries at +-7.5 degrees around each multiple of 15.
    bounds = [round((-172.5 + 15 * k + 180.0) / DEG) for k in range(24)]
    for x in bounds:
        m[:, x * scale:(x + 1) * scale] = idx[ZONE]
    img[STRIP * scale:] = m

    # Offsets centred in their bands; the band on the date line is split
    # between the two edges, -12 on the west and +12 on the east.
    top = (STRIP - 5) // 2
    for k in range(-11, 12):
        s = "0" if k == 0 else f"{k:+d}"
        centre = (k * 15.0 + 180.0) / DEG
        x = round(centre - text_width(s) / 2)
        draw_text(img, x, top, s, idx[GREENWICH if k == 0 else LABEL], scale)
    draw_text(img, 0, top, "-12", idx[LABEL], scale)
    draw_text(img, WIDTH - text_width("+12"), top, "+12", idx[LABEL], scale)
    return img


def write_png(path, img):
    h, w = img.shape
    raw = b"".join(b"\x00" + img[y].tobytes() for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0))
           + chunk(b"PLTE", b"".join(bytes(c[:3]) for c in VGA16))
           + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else DATA
    if not os.path.exists(data):
        sys.exit(f"{data} not found: apt-get install gmt-gshhg-low")
    pieces = load_pieces(data)
    write_png(OUT.format(""), draw(pieces))
    write_png(OUT.format("@2x"), draw(pieces, 2))


if __name__ == "__main__":
    main()
