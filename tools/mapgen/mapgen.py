#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the quiz's political map of Africa and its small pictures.

    /usr/bin/python3 tools/mapgen/mapgen.py           # writes assets/
    /usr/bin/python3 tools/mapgen/mapgen.py --check   # checks the committed assets/
    /usr/bin/python3 tools/mapgen/mapgen.py --tables  # writes only quiz/neighbours.cpp, quiz/shapes.cpp

Everything is drawn pixel by pixel into palette images: no antialiasing, so
the map holds only the colours listed below.
"""

import argparse
import json
import math
import os
import re
import subprocess
import sys

import numpy as np
from PIL import Image
from scipy import ndimage

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
ASSETS = os.environ.get('QUELMAR_ASSETS', os.path.join(ROOT, 'assets'))
TABLE = os.path.join(ROOT, 'quiz', 'countries.cpp')
TOPOJSON = os.path.join(HERE, 'node_modules', 'world-atlas', 'countries-50m.json')
CACHE = os.path.join(HERE, '.cache')

W, H = 597, 548

# Lambert azimuthal equal-area on the unit sphere, centred on the equator at
# 23.407 E, then scaled so that the quiz's fixed dots fall in their countries.
LON0 = 23.407
SX, X0 = 454.079, 381.463
SY, Y0 = 438.391, 282.5
EQUATOR_ROW = 282
TROPIC = 23.4367

# Colours, RGB.
SEA = (0x00, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)
BORDER = (0xFF, 0x00, 0x33)
FOREIGN = (0x00, 0x80, 0x80)
ARROW = (0x00, 0x00, 0xFF)
SAHARA = (0xC0, 0xC0, 0xC0)  # Western Sahara: not a quiz country, a fill no country uses
PURPLE = (0x80, 0x00, 0x80)
PASTELS = [
    (0xD6, 0xEF, 0x69),  # yellow-green
    (0xEF, 0xBE, 0xDE),  # pink
    (0xFF, 0xDF, 0xC6),  # peach
    (0xFF, 0xFF, 0x99),  # light yellow
    (0xAD, 0xDF, 0xE7),  # pale blue
    (0x33, 0xCC, 0xCC),  # turquoise
    (0x80, 0x80, 0xFF),  # lavender
    (0xFF, 0xC7, 0x84),  # light orange
    (0xAE, 0xAE, 0x5E),  # olive
    (0x4A, 0xA5, 0xFF),  # blue
]
# Green 00FF00 is kept off the map: a dot the player found turns that very
# colour and would vanish into a green country.
FILLS = PASTELS + [PURPLE]
MAP_COLOURS = [SEA, BLACK, BORDER, FOREIGN, ARROW, SAHARA] + FILLS

# Quiz number -> Natural Earth names drawn as that country.
COUNTRIES = {
    1: ['Niger'], 2: ['Botswana'], 3: ['Mali'], 4: ['Namibia'],
    5: ['Central African Rep.'], 6: ['Liberia'], 7: ['Nigeria'], 8: ['Gambia'],
    9: ['South Africa'], 10: ["Côte d'Ivoire"], 11: ['Kenya'], 12: ['Chad'],
    13: ['Dem. Rep. Congo'], 14: ['Sudan', 'S. Sudan'], 15: ['Algeria'],
    16: ['Angola'], 17: ['Egypt'], 18: ['Libya'], 19: ['Djibouti'],
    20: ['Tanzania'], 21: ['Burundi'], 22: ['Rwanda'], 23: ['Morocco'],
    24: ['Lesotho'], 25: ['Eq. Guinea'], 26: ['Zimbabwe'], 27: ['Zambia'],
    28: ['Malawi'], 29: ['eSwatini'], 30: ['Madagascar'], 31: ['Mozambique'],
    32: ['Somalia', 'Somaliland'], 33: ['Eritrea'], 34: ['Ethiopia'],
    35: ['Uganda'], 36: ['Mauritania'], 37: ['Cameroon'], 38: ['Tunisia'],
    39: ['Congo'], 40: ['Guinea-Bissau'], 41: ['Guinea'], 42: ['Sierra Leone'],
    43: ['Gabon'], 44: ['Togo'], 45: ['Ghana'], 46: ['Benin'],
    47: ['Burkina Faso'], 48: ['Senegal'],
}
# Today's edition: South Sudan apart from Sudan since 9 July 2011, as its own
# country 54; everything else as above.
SOUTH_SUDAN = 54
COUNTRIES_TODAY = dict(COUNTRIES)
COUNTRIES_TODAY[14] = ['Sudan']
COUNTRIES_TODAY[SOUTH_SUDAN] = ['S. Sudan']
FONTS = {  # the program's stand-ins for the label fonts, by the table's font letter and boldness
    ('V', False): '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf',
    ('V', True): '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf',
    ('S', False): '/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf',
    ('S', True): '/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf',
}
FONT_PIXELS = {'V': 9, 'S': 11}
DOT_CLEARANCE = 2  # pixels between a new dot or label and any other

# Island states whose dots stand on open sea (or off the picture): not drawn.
ISLAND_STATES = {49: "São Tomé and Principe", 50: 'Comoros', 51: 'Seychelles',
                 52: 'Mauritius', 53: 'Cabo Verde'}
SEA_DOTS = (49, 50, 53)
OFF_PICTURE_DOTS = (51, 52)
WESTERN_SAHARA = 60
FOREIGN_LAND = 70
LAKE = 80
SMALL_STATES = (8, 19, 22, 24, 25, 29)  # drawn purple: dark under a white dot
SUPERSAMPLE = 4
NEAR_PIXELS = 20  # countries this close should not share a fill either

# The great lakes, each found by a point inside it (lon, lat).
LAKES = {
    'Victoria': (33.0, -1.0), 'Tanganyika': (29.6, -6.0), 'Malawi': (34.5, -12.0),
    'Chad': (14.0, 13.2), 'Turkana': (36.1, 3.6), 'Volta': (-0.2, 7.5),
    'Kariba': (28.0, -17.0), 'Albert': (30.9, 1.6), 'Kivu': (29.1, -2.0),
    'Mweru': (28.7, -9.0), 'Tana': (37.3, 12.0), 'Nasser': (32.8, 23.3),
    'Nubia': (31.7, 22.3),
}
MIN_LAKE_PIXELS = 4
LAKE_REGION = (-20, 56, -37, 38)  # lon min, lon max, lat min, lat max

# Arrow from the first line of Equatorial Guinea's sea label to its dot.
ARROW_FROM = (231, 250)

MIN_SHOWN_PIXELS = 12  # of a country's fill outside its dot's 9 x 9 circle box

SCALE_BAR = (483, 552, 540)  # x from, x to, y: 70 px for 1000 km


# ---------------------------------------------------------------- geography

def project(lon, lat):
    """Map coordinates (pixel units, pixel i spans [i, i+1)) of lon/lat degrees."""
    lam = np.radians(np.asarray(lon, float) - LON0)
    phi = np.radians(np.asarray(lat, float))
    k = np.sqrt(2.0 / (1.0 + np.cos(phi) * np.cos(lam)))
    return SX * k * np.cos(phi) * np.sin(lam) + X0, Y0 - SY * k * np.sin(phi)


def unproject(x, y):
    X = (np.asarray(x, float) - X0) / SX
    Y = (Y0 - np.asarray(y, float)) / SY
    rho = np.hypot(X, Y)
    c = 2 * np.arcsin(np.clip(rho / 2, 0, 1))
    with np.errstate(invalid='ignore', divide='ignore'):
        lat = np.where(rho > 0, np.arcsin(np.clip(Y * np.sin(c) / rho, -1, 1)), 0.0)
    lon = LON0 + np.degrees(np.arctan2(X * np.sin(c), rho * np.cos(c)))
    return lon, np.degrees(lat)


def load_topology(path=TOPOJSON):
    """Countries as {name: [polygon, ...]}, a polygon a list of (lon, lat) rings."""
    if not os.path.exists(path):
        sys.exit(f'{path} is missing: run "npm install" in {HERE}')
    with open(path, encoding='utf-8') as f:
        topo = json.load(f)
    (kx, ky), (tx, ty) = topo['transform']['scale'], topo['transform']['translate']
    arcs = []
    for arc in topo['arcs']:  # quantized and delta-encoded
        a = np.cumsum(np.asarray(arc, float), axis=0)
        arcs.append(np.column_stack((a[:, 0] * kx + tx, a[:, 1] * ky + ty)))

    def ring(indexes):
        parts = []
        for i in indexes:
            a = arcs[i] if i >= 0 else arcs[~i][::-1]
            parts.append(a if not parts else a[1:])
        return np.concatenate(parts)

    countries = {}
    for g in topo['objects']['countries']['geometries']:
        if g['type'] == 'Polygon':
            polys = [g['arcs']]
        elif g['type'] == 'MultiPolygon':
            polys = g['arcs']
        else:
            continue
        countries[g['properties']['name']] = [[ring(r) for r in p] for p in polys]
    split_western_sahara(countries)
    return countries


WS_NORTH = 27 + 40 / 60  # the territory's northern limit, the parallel 27 deg 40 min


def split_western_sahara(countries):
    """This data set draws Morocco down to the berm inside Western Sahara:
    give the territory back its whole area south of 27 deg 40 min."""
    from shapely.geometry import Polygon, box
    from shapely.ops import unary_union

    def geom(polys):
        return unary_union([Polygon(p[0], p[1:]) for p in polys])

    def rings(g):
        parts = g.geoms if hasattr(g, 'geoms') else [g]
        return [[np.asarray(p.exterior.coords)] + [np.asarray(i.coords) for i in p.interiors]
                for p in parts if p.geom_type == 'Polygon' and p.area > 1e-6]

    morocco = geom(countries['Morocco'])
    south = box(-20, 20, 0, WS_NORTH)
    countries['W. Sahara'] = rings(unary_union([geom(countries['W. Sahara']), morocco.intersection(south)]))
    countries['Morocco'] = rings(morocco.difference(south))


def visible(poly):
    """True for a polygon wholly on the near side of the projection, near the picture."""
    lon, lat = poly[0][:, 0], poly[0][:, 1]
    lam, phi = np.radians(lon - LON0), np.radians(lat)
    if np.min(np.cos(phi) * np.cos(lam)) < 0.2:
        return False
    x, y = project(lon, lat)
    return x.max() >= -20 and x.min() <= W + 20 and y.max() >= -20 and y.min() <= H + 20


def foreign_part(poly):
    """Land of other continents drawn at the top: Europe, the Near East, Arabia.

    Atlantic and Indian Ocean islands of non-African states are left out like
    the island states of the quiz."""
    lon, lat = poly[0][:, 0].mean(), poly[0][:, 1].mean()
    return (lat > 30 and lon > -10) or (lat > 12 and lon > 32)


def fill_polygon(labels, poly, code, n=1):
    """Gives `code` to the cells of an n-times finer grid whose centres lie
    inside the polygon (even-odd rule)."""
    edges = []
    for r in poly:
        x, y = project(r[:, 0], r[:, 1])
        x, y = x * n, y * n
        edges.append(np.column_stack((x, y, np.roll(x, -1), np.roll(y, -1))))
    e = np.concatenate(edges)
    e = e[e[:, 1] != e[:, 3]]
    top, bottom = np.minimum(e[:, 1], e[:, 3]), np.maximum(e[:, 1], e[:, 3])
    rows, cols = labels.shape
    j0 = max(0, int(math.floor(top.min())))
    j1 = min(rows - 1, int(math.ceil(bottom.max())))
    i0 = max(0, int(math.floor(min(e[:, 0].min(), e[:, 2].min()))))
    i1 = min(cols - 1, int(math.ceil(max(e[:, 0].max(), e[:, 2].max()))))
    if j1 < j0 or i1 < i0:
        return
    mask = np.zeros((j1 - j0 + 1, i1 - i0 + 1), bool)
    for j in range(j0, j1 + 1):
        yc = j + 0.5
        sel = (top <= yc) & (bottom > yc)
        if not sel.any():
            continue
        s = e[sel]
        xs = np.sort(s[:, 0] + (yc - s[:, 1]) * (s[:, 2] - s[:, 0]) / (s[:, 3] - s[:, 1]))
        for a, b in zip(xs[0::2], xs[1::2]):
            a0 = max(i0, int(math.ceil(a - 0.5)))
            b0 = min(i1, int(math.ceil(b - 0.5)) - 1)
            if b0 >= a0:
                mask[j - j0, a0 - i0:b0 - i0 + 1] ^= True
    labels[j0:j1 + 1, i0:i1 + 1][mask] = code


def great_lakes():
    """The great lakes on GSHHG's 1 arc-minute grid over LAKE_REGION, from GMT (cached):
    True where a kept lake is, rows from the north."""
    os.makedirs(CACHE, exist_ok=True)
    raw = os.path.join(CACHE, 'lakes-1m.u8')
    lo0, lo1, la0, la1 = LAKE_REGION
    nx, ny = (lo1 - lo0) * 60, (la1 - la0) * 60
    if not os.path.exists(raw):
        grid = os.path.join(CACHE, 'lakes.nc')
        # ocean 0, land 0, lake 1, island in a lake 0, pond 1; pixel registered
        subprocess.run(['gmt', 'grdlandmask', f'-R{lo0}/{lo1}/{la0}/{la1}', '-I1m', '-Dl',
                        '-N0/0/1/0/1', '-r', '-A100', f'-G{grid}'], check=True, cwd=CACHE)
        with open(raw + '.tmp', 'wb') as out:
            subprocess.run(['gmt', 'grd2xyz', grid, '-ZTLc'], stdout=out, check=True, cwd=CACHE)
        os.replace(raw + '.tmp', raw)
    grid = np.fromfile(raw, np.uint8).reshape(ny, nx)
    labels, _ = ndimage.label(grid)
    keep = set()
    for lon, lat in LAKES.values():
        r, c = int((la1 - lat) * 60), int((lon - lo0) * 60)
        if labels[r, c] == 0:  # the seed missed: take the nearest lake cell
            rr, cc = np.nonzero(labels[r - 60:r + 60, c - 60:c + 60])
            k = np.argmin((rr - 60) ** 2 + (cc - 60) ** 2)
            r, c = r - 60 + rr[k], c - 60 + cc[k]
        keep.add(labels[r, c])
    return np.isin(labels, list(keep))


def lake_mask(scale=1):
    """Pixels of the great lakes at `scale` device pixels per map pixel."""
    lo0, lo1, la0, la1 = LAKE_REGION
    nx, ny = (lo1 - lo0) * 60, (la1 - la0) * 60
    great = great_lakes()
    # a map pixel is lake when most of it is: 4 x 4 samples per pixel (2 x 2 per device
    # pixel when the map is drawn finer)
    n = 4 if scale == 1 else 2
    h, w = H * scale, W * scale
    jj, ii = np.mgrid[0:h * n, 0:w * n]
    lon, lat = unproject((ii + 0.5) / (n * scale), (jj + 0.5) / (n * scale))
    r = np.floor((la1 - lat) * 60).astype(int)
    c = np.floor((lon - lo0) * 60).astype(int)
    inside = (r >= 0) & (r < ny) & (c >= 0) & (c < nx)
    fine = np.zeros((h * n, w * n), bool)
    fine[inside] = great[r[inside], c[inside]]
    out = fine.reshape(h, n, w, n).sum(axis=(1, 3)) * 2 >= n * n
    # specks would only show as black dots once the shores are drawn
    labels, count = ndimage.label(out)
    sizes = ndimage.sum(out, labels, range(1, count + 1))
    return np.isin(labels, [i + 1 for i, s in enumerate(sizes) if s >= MIN_LAKE_PIXELS * scale * scale])


def land_labels(countries, scale=1):
    """Label raster: 0 sea, 1..48 quiz countries, Western Sahara, foreign land, lakes.

    Each pixel goes to what covers most of it, sampled 4 x 4 (2 x 2 per device
    pixel at a finer scale); the smallest states weigh double, so that a strip
    as thin as the Gambia stays whole."""
    ss = SUPERSAMPLE if scale == 1 else 2
    h, w = H * scale, W * scale
    fine = np.zeros((h * ss, w * ss), np.int16)
    by_name = {}
    for n, names in COUNTRIES.items():
        for name in names:
            by_name[name] = n
    by_name['W. Sahara'] = WESTERN_SAHARA
    african = set(by_name) | set(ISLAND_STATES.values()) | {
        'Saint Helena', 'Fr. S. Antarctic Lands', 'Br. Indian Ocean Ter.'}
    for name, polys in countries.items():
        for poly in polys:
            if not visible(poly):
                continue
            if name in by_name:
                code = by_name[name]
            elif name not in african and foreign_part(poly):
                code = FOREIGN_LAND
            else:
                continue
            fill_polygon(fine, poly, code, ss * scale)
    best = np.zeros((h, w))
    labels = np.zeros((h, w), np.int16)
    for code in np.unique(fine):
        votes = (fine == code).reshape(h, ss, w, ss).sum(axis=(1, 3)) * (2.0 if code in SMALL_STATES else 1.0)
        better = votes > best
        labels[better], best[better] = code, votes[better]
    labels[lake_mask(scale) & (labels > 0)] = LAKE
    return labels


def today_labels(countries, labels):
    """Today's label raster: the design's, with Sudan's pixels split between
    Sudan and South Sudan by the same majority vote. Every other pixel keeps
    its country, so the two maps differ only inside the design's Sudan."""
    h, w = labels.shape
    scale = h // H
    ss = SUPERSAMPLE if scale == 1 else 2
    votes = {}
    for n in (14, SOUTH_SUDAN):
        fine = np.zeros((h * ss, w * ss), np.int16)
        for name in COUNTRIES_TODAY[n]:
            for poly in countries[name]:
                if visible(poly):
                    fill_polygon(fine, poly, 1, ss * scale)
        votes[n] = fine.reshape(h, ss, w, ss).sum(axis=(1, 3))
    out = labels.copy()
    out[(labels == 14) & (votes[SOUTH_SUDAN] > votes[14])] = SOUTH_SUDAN
    return out


def colour_today(labels, fill):
    """The design's fills, and one for South Sudan by the same rule: none of
    its neighbours', the fewest of the countries within NEAR_PIXELS, the least
    used, in palette order."""
    adj = {m for a, b in neighbours(labels) for m in (a, b) if SOUTH_SUDAN in (a, b)} - {SOUTH_SUDAN}
    near = [m for a, b in neighbours(labels, NEAR_PIXELS) for m in (a, b) if SOUTH_SUDAN in (a, b) and m != SOUTH_SUDAN]
    used = {c: list(fill.values()).count(c) for c in PASTELS}
    taken = {fill.get(m) for m in adj}
    free = [c for c in PASTELS if c not in taken]
    close = [fill.get(m) for m in near]
    out = dict(fill)
    out[SOUTH_SUDAN] = min(free, key=lambda c: (close.count(c), used[c], PASTELS.index(c)))
    for a, b in neighbours(labels):
        assert out[a] != out[b], (a, b)
    return out


def place_new_dot(labels, n, dots, rects, caption_size):
    """The dot of a new country: inside it, as far as it can be from its
    outline, with its 9 x 17 rectangle clear of every other dot and label;
    then its label beside it, clear of every dot and label. Returns
    ((dotLeft, dotTop), (labelLeft, labelTop))."""
    def clear(rect, others, c=DOT_CLEARANCE):
        x, y, w, h = rect
        return all(x + w + c <= ox or ox + ow + c <= x or y + h + c <= oy or oy + oh + c <= y
                   for ox, oy, ow, oh in others)

    dot_rects = [(l, t, 9, 17) for m, (l, t) in dots.items() if m != n]
    label_list = [r for m, r in rects.items() if m != n]
    inside = labels == n
    depth = ndimage.distance_transform_edt(inside)
    w, h = caption_size
    ys, xs = np.nonzero(inside)
    # Deepest first; the first place whose dot and label both fit wins.
    for k in sorted(range(len(xs)), key=lambda k: (-depth[ys[k], xs[k]], ys[k], xs[k])):
        x, y = int(xs[k]), int(ys[k])
        dot = (x - 4, y - 8)
        if not clear((dot[0], dot[1], 9, 17), dot_rects + label_list):
            continue
        # Beside the dot as the table's labels are: centred over or under its circle, or to a side.
        circle = (dot[0], dot[1] + 4, 9, 9)
        tries = [(x - w // 2, dot[1] + 3 - h), (x - w // 2, dot[1] + 14),
                 (dot[0] + 11, y - h // 2), (dot[0] - 2 - w, y - h // 2)]
        for left, top in tries:
            rect = (int(left), int(top), w, h)
            if clear(rect, [circle], 1) and clear(rect, dot_rects + label_list) and 0 <= left and left + w <= W:
                return dot, (int(left), int(top))
    sys.exit(f'no place for the dot and label of country {n}')


# ---------------------------------------------------------------- drawing

def is_land(v):
    return (v > 0) & (v != LAKE)


def outline(labels, area=None):
    """Red borders drawn on the larger country's side, black coasts and lake
    shores drawn on the water's side, so that small countries keep every
    pixel of their fill. `area` may give the sizes that decide the side."""
    if area is None:
        area = {v: np.count_nonzero(labels == v) for v in np.unique(labels)}
    area = dict(area)
    area[FOREIGN_LAND] = 10 ** 9
    rank = np.vectorize(lambda v: area.get(v, 0))(labels)
    red = np.zeros(labels.shape, bool)
    black = np.zeros(labels.shape, bool)
    for a, b, ra, rb, ma, mb in (
            (labels[:, :-1], labels[:, 1:], rank[:, :-1], rank[:, 1:], (slice(None), slice(None, -1)), (slice(None), slice(1, None))),
            (labels[:-1, :], labels[1:, :], rank[:-1, :], rank[1:, :], (slice(None, -1), slice(None)), (slice(1, None), slice(None)))):
        la, lb = is_land(a), is_land(b)
        border = la & lb & (a != b) & ~((a == FOREIGN_LAND) & (b == FOREIGN_LAND))
        red[ma] |= border & (ra >= rb)
        red[mb] |= border & (ra < rb)
        black[ma] |= ~la & lb
        black[mb] |= la & ~lb
    return red, black


def neighbours(labels, reach=2):
    """Pairs of countries whose pixels come within `reach` pixels of each other."""
    pairs = set()
    codes = [v for v in np.unique(labels) if 0 < v < WESTERN_SAHARA + 1]
    st = ndimage.generate_binary_structure(2, 2)
    for v in codes:
        grown = ndimage.binary_dilation(labels == v, st, iterations=reach)
        for u in np.unique(labels[grown]):
            if u != v and 0 < u <= WESTERN_SAHARA:
                pairs.add((min(u, v), max(u, v)))
    return pairs


def colour_countries(labels):
    """A fill per country, no two neighbours alike, purple for the smallest
    states; countries that nearly touch get different fills where possible,
    lest two of them read as one."""
    pairs = neighbours(labels)
    adj, near = {}, {}
    for a, b in pairs:
        adj.setdefault(a, set()).add(b)
        adj.setdefault(b, set()).add(a)
    for a, b in neighbours(labels, NEAR_PIXELS):
        near.setdefault(a, set()).add(b)
        near.setdefault(b, set()).add(a)
    fill = {WESTERN_SAHARA: SAHARA}
    for n in SMALL_STATES:
        fill[n] = PURPLE
    area = {n: np.count_nonzero(labels == n) for n in COUNTRIES}
    used = {c: 0 for c in PASTELS}
    # most constrained first, then largest: a deterministic greedy colouring
    for n in sorted(COUNTRIES, key=lambda n: (-len(adj.get(n, ())), -area[n], n)):
        if n in fill:
            continue
        taken = {fill.get(m) for m in adj.get(n, ())}
        free = [c for c in PASTELS if c not in taken]
        close = [fill.get(m) for m in near.get(n, ())]
        c = min(free, key=lambda c: (close.count(c), used[c], PASTELS.index(c)))
        fill[n] = c
        used[c] += 1
    for a, b in pairs:
        assert fill[a] != fill[b], (a, b)
    return fill


def line_pixels(x0, y0, x1, y1):
    """Bresenham: the pixels of a 1-pixel line, ends included."""
    pts = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        pts.append((x0, y0))
        if x0 == x1 and y0 == y1:
            return pts
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def parallel_pixels(lat, scale=1):
    lon = np.arange(-40.0, 90.0, 0.05 / scale)
    x, y = project(lon, np.full_like(lon, lat))
    pts = set()
    px, py = np.floor(x * scale).astype(int), np.floor(y * scale).astype(int)
    for i in range(len(px) - 1):
        pts.update(line_pixels(px[i], py[i], px[i + 1], py[i + 1]))
    return [(i, j) for i, j in pts if 0 <= i < W * scale and 0 <= j < H * scale]


# A small pixel font for the scale bar: '#' is ink.
GLYPHS = {
    '0': ['.##.', '#..#', '#..#', '#..#', '#..#', '#..#', '.##.'],
    '1': ['.#.', '##.', '.#.', '.#.', '.#.', '.#.', '###'],
    'k': ['#...', '#...', '#..#', '#.#.', '##..', '#.#.', '#..#'],
    'm': ['.....', '.....', '##.#.', '#.#.#', '#.#.#', '#.#.#', '#.#.#'],
    ' ': ['..', '..', '..', '..', '..', '..', '..'],
}


def text_pixels(text, centre_x, bottom):
    width = sum(len(GLYPHS[ch][0]) + 1 for ch in text) - 1
    x = centre_x - width // 2
    pts = []
    for ch in text:
        g = GLYPHS[ch]
        for r, row in enumerate(g):
            for c, v in enumerate(row):
                if v == '#':
                    pts.append((x + c, bottom - len(g) + 1 + r))
        x += len(g[0]) + 1
    return pts


def arrow_pixels(start, tip, head=6, half=3):
    """A 1-pixel shaft and a solid head, rasterised at pixel centres."""
    (x0, y0), (x1, y1) = start, tip
    d = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / d, (y1 - y0) / d
    bx, by = x1 - ux * head, y1 - uy * head
    pts = set(line_pixels(x0, y0, int(round(bx)), int(round(by))))
    tri = [(x1 + 0.5, y1 + 0.5),
           (bx - uy * half + 0.5, by + ux * half + 0.5),
           (bx + uy * half + 0.5, by - ux * half + 0.5)]
    for j in range(int(min(p[1] for p in tri)) - 1, int(max(p[1] for p in tri)) + 2):
        for i in range(int(min(p[0] for p in tri)) - 1, int(max(p[0] for p in tri)) + 2):
            px, py = i + 0.5, j + 0.5
            s = [(tri[k][0] - px) * (tri[(k + 1) % 3][1] - py) - (tri[k][1] - py) * (tri[(k + 1) % 3][0] - px)
                 for k in range(3)]
            if all(v >= 0 for v in s) or all(v <= 0 for v in s):
                pts.add((i, j))
    pts.add((x1, y1))
    return pts


TABLE_ROW = re.compile(r'\{\s*(\d+)\s*,\s*"((?:[^"\\]|\\.)*)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*,'
                       r'\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*([VS])\s*,\s*(true|false)')


def read_rows(path=TABLE):
    """[(number, caption lines, dot (left, top), label (left, top), font, bold)] in
    the order of the program's table: the design's 53 rows, then today's."""
    with open(path, encoding='utf-8') as f:
        src = f.read()
    return [(int(m[1]), m[3].split('\\r'), (int(m[4]), int(m[5])), (int(m[6]), int(m[7])), m[8], m[9] == 'true')
            for m in TABLE_ROW.finditer(src)]


def read_table(path=TABLE, edition='design'):
    """{number: (dotLeft, dotTop)} of an edition, from the program's table."""
    dots = {}
    for n, _, dot, _, _, _ in read_rows(path):
        if n not in dots or edition == 'today':
            dots[n] = dot
    expected = list(range(1, 54)) + ([SOUTH_SUDAN] if edition == 'today' else [])
    if edition == 'design':
        dots.pop(SOUTH_SUDAN, None)
    if sorted(dots) != expected:
        sys.exit(f'{path}: expected rows {expected[0]}..{expected[-1]}, found {sorted(dots)}')
    return dots


def label_rects(path=TABLE, edition='design'):
    """{number: (left, top, width, height)} of the name labels, measured with the
    program's stand-in fonts as it lays them out (lines stacked, width of the widest)."""
    from PIL import ImageFont
    rects = {}
    for n, lines, _, (left, top), font, bold in read_rows(path):
        if n in rects and edition == 'design':
            continue
        f = ImageFont.truetype(FONTS[(font, bold)], FONT_PIXELS[font])
        ascent, descent = f.getmetrics()
        width = max(int(math.ceil(f.getlength(line))) for line in lines)
        rects[n] = (left, top, width, (ascent + descent) * len(lines))
    if edition == 'design':
        rects.pop(SOUTH_SUDAN, None)
    return rects


def dot_centre(dots, n):
    left, top = dots[n]
    return left + 4, top + 8


def line_width(scale):
    """Device pixels of a line drawn 1 pixel wide on the 1x map: finer pictures draw
    their lines thinner than a blown-up 1x line, as a map maker would at that resolution."""
    return max(1, scale - 1)


def thicken(mask, width, allowed, labels=None):
    """Grows a 1-pixel line to `width` pixels into `allowed` pixels; with `labels`,
    only into pixels of the same label as the line pixel it grows from."""
    out = mask.copy()
    for _ in range(width - 1):
        grown = out.copy()
        for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0)):
            src = np.roll(np.roll(out, dy, axis=0), dx, axis=1)
            ok = src & allowed
            if labels is not None:
                ok &= np.roll(np.roll(labels, dy, axis=0), dx, axis=1) == labels
            grown |= ok
        out = grown
    return out


def render_map(labels, fill, dots, area=None):
    palette = MAP_COLOURS
    index = {c: i for i, c in enumerate(palette)}
    h, w = labels.shape
    scale = h // H
    lw = line_width(scale)
    img = np.full((h, w), index[SEA], np.uint8)
    for code in np.unique(labels):
        if code in fill:
            img[labels == code] = index[fill[code]]
    img[labels == FOREIGN_LAND] = index[FOREIGN]
    if area is not None and scale != 1:
        area = {v: a * scale * scale for v, a in area.items()}
    red, black = outline(labels, area)
    if lw > 1:
        land = is_land(labels)
        red = thicken(red, lw, land & ~black, labels)
        black = thicken(black, lw, ~land)
    img[red] = index[BORDER]
    img[black] = index[BLACK]
    open_sea = labels == 0
    top = EQUATOR_ROW * scale + (scale - lw) // 2
    for row in range(top, top + lw):
        img[row, open_sea[row]] = index[BLACK]
    for lat in (TROPIC, -TROPIC):
        tropic = np.zeros((h, w), bool)
        for i, j in parallel_pixels(lat, scale):
            tropic[j, i] = True
        tropic = thicken(tropic, lw, open_sea) & open_sea
        img[tropic] = index[BLACK]
    cx, cy = dot_centre(dots, 25)
    arrow = np.zeros((h, w), bool)
    at = lambda x, y: (x * scale + scale // 2, y * scale + scale // 2)
    for i, j in arrow_pixels(at(*ARROW_FROM), at(cx - 5, cy - 2), 6 * scale, 3 * scale):
        arrow[j, i] = True
    img[thicken(arrow, lw, np.ones((h, w), bool))] = index[ARROW]
    x0, x1, y = SCALE_BAR
    bx0, bx1, by = x0 * scale, x1 * scale + scale - 1, y * scale + (scale - lw) // 2
    img[by:by + lw, bx0:bx1 + 1] = index[BLACK]
    img[by - 2 * scale:by, bx0:bx0 + lw] = index[BLACK]
    img[by - 2 * scale:by, bx1 - lw + 1:bx1 + 1] = index[BLACK]
    for i, j in text_pixels('0', x0, y - 4) + text_pixels('1000 km', x1, y - 4):
        img[j * scale:(j + 1) * scale, i * scale:(i + 1) * scale] = index[BLACK]
    return img, palette


def save_map_png(img, palette, path):
    """A finer map as an indexed PNG with the map's own palette."""
    im = Image.fromarray(img, 'P')
    im.putpalette([v for c in palette for v in c])
    im.save(path, format='PNG', optimize=True)


def save_gif(img, palette, path):
    im = Image.fromarray(img, 'P')
    flat = [v for c in palette for v in c]
    flat += [0] * (768 - len(flat))  # a full 256-entry colour table
    im.putpalette(flat)
    im.info['version'] = b'89a'
    im.save(path, format='GIF', optimize=False, interlace=False)


# ---------------------------------------------------------------- small pictures

def save_palette_png(rgb_rows, path, transparent=None):
    """Writes an image given as rows of RGB tuples as a palette PNG."""
    colours = sorted({c for row in rgb_rows for c in row})
    index = {c: i for i, c in enumerate(colours)}
    im = Image.new('P', (len(rgb_rows[0]), len(rgb_rows)))
    im.putpalette([v for c in colours for v in c])
    im.putdata([index[c] for row in rgb_rows for c in row])
    if transparent is not None:
        im.save(path, transparency=index[transparent], optimize=False)
    else:
        im.save(path, optimize=False)


LOGO_BLUE, LOGO_YELLOW = (0x00, 0x00, 0xFF), (0xFF, 0xFF, 0x00)
# "QM", 21 x 8, placed at columns 6..26, rows 12..19.
LOGO_TEXT = [
    '..######....##......##',
    '.##....##...###....###',
    '##......##..####..####',
    '##......##..##.####.##',
    '##...##.##..##..##..##',
    '##....####..##......##',
    '.##....##...##......##',
    '..#####.##..##......##',
]


def logo_rows():
    rows = [[LOGO_BLUE] * 32 for _ in range(32)]
    for r, line in enumerate(LOGO_TEXT):
        for c, v in enumerate(line[:21]):
            if v == '#':
                rows[12 + r][6 + c] = LOGO_YELLOW
    return rows


# The close button's glyph: an open doorway under an exit sign.
GLYPH_COLOURS = {
    'o': (0x80, 0x80, 0x00),  # olive background, left undrawn
    'n': (0x00, 0x00, 0x80),  # navy frame
    'M': (0xFF, 0x00, 0xFF),  # magenta door leaf
    'p': (0x80, 0x00, 0x80),  # purple door leaf, shaded side
    'c': (0x00, 0xFF, 0xFF),  # light cyan opening
    'w': (0xFF, 0xFF, 0xFF),  # white light through the opening
    'g': (0x80, 0x80, 0x80),  # grey floor
    's': (0xC0, 0xC0, 0xC0),  # light grey floor edge
    'k': (0x00, 0x00, 0x00),  # black sign
    'l': (0x00, 0xFF, 0x00),  # lime bar
}
GLYPH = [
    'oooooookkkkkoooooo',
    'oooooookllllkooooo',
    'oooooookkkkkoooooo',
    'oonnnnnnnnnnnnnooo',
    'oonMpccccccccwnooo',
    'oonMMpcccccccwnooo',
    'oonMMMpccccccwnooo',
    'oonMMMMpcccccwnooo',
    'oonMMMMpcccccwnooo',
    'oonMMMMpccccwwnooo',
    'oonMMkMpccccwwnooo',
    'oonMMMMpcccwwwnooo',
    'oonMMMMpcccwwwnooo',
    'oonMMMMpccwwwwnooo',
    'oonMMMpccwwwwwnooo',
    'oonMMpcwwwwwwwnooo',
    'ogggggggggggggggso',
    'ooooooooooooooooo' + 'o',
]


def glyph_rows():
    return [[GLYPH_COLOURS[ch] for ch in line] for line in GLYPH]


def scaled_rows(rows, scale):
    """Pixel art at `scale` device pixels per pixel: each pixel a square, never blurred."""
    return [[c for c in row for _ in range(scale)] for row in rows for _ in range(scale)]


def icon_rows(labels, fill, size):
    """The map in miniature on a blue ground, sampled from the full label
    raster at the icon's own resolution (a majority vote per pixel)."""
    ground = (0x33, 0x33, 0xFF)
    africa = (labels > 0) & (labels <= WESTERN_SAHARA)
    jj, ii = np.nonzero(africa)
    x0, x1, y0, y1 = ii.min(), ii.max() + 1, jj.min(), jj.max() + 1
    margin = max(1, size // 16)
    scale = (size - 2 * margin) / max(x1 - x0, y1 - y0)
    ox = margin + ((size - 2 * margin) - (x1 - x0) * scale) / 2
    oy = margin + ((size - 2 * margin) - (y1 - y0) * scale) / 2
    code = np.zeros((size, size), np.int16)
    for j in range(size):
        for i in range(size):
            sy0, sy1 = y0 + (j - oy) / scale, y0 + (j + 1 - oy) / scale
            sx0, sx1 = x0 + (i - ox) / scale, x0 + (i + 1 - ox) / scale
            a, b = max(0, int(sy0)), min(H, max(int(sy0) + 1, int(math.ceil(sy1))))
            c, d = max(0, int(sx0)), min(W, max(int(sx0) + 1, int(math.ceil(sx1))))
            if a >= b or c >= d:
                continue
            block = labels[a:b, c:d]
            block = np.where(africa[a:b, c:d], block, 0)
            vals, counts = np.unique(block, return_counts=True)
            code[j, i] = vals[np.argmax(counts)]
    rows = [[ground] * size for _ in range(size)]
    land = code > 0
    edge = np.zeros_like(land)
    if size >= 128:  # smaller, the borders would hide the fills
        edge, _ = outline(code)
    coast = ndimage.binary_dilation(land) & ~land
    for j in range(size):
        for i in range(size):
            if land[j, i]:
                rows[j][i] = BORDER if edge[j, i] else fill[int(code[j, i])]
            elif coast[j, i]:
                rows[j][i] = BLACK
    return rows


# ---------------------------------------------------------------- checking

def component(img, seed):
    """The 4-connected area of one colour that holds the seed pixel."""
    labels, _ = ndimage.label(img == img[seed[1], seed[0]])
    return labels == labels[seed[1], seed[0]]


def check(report=True):
    """Reads both committed maps and returns a list of faults."""
    faults = check_map('map.gif', 'design', report)
    faults += check_map('map-today.gif', 'today', report)
    for scale in (2, 3):
        for one, edition in (('map', 'design'), ('map-today', 'today')):
            name = f'{one}@{scale}x.png'
            faults += check_map(name, edition, report, scale)
            faults += check_agreement(name, one + '.gif', scale)
    # Today's map is the design's but inside the design's Sudan.
    design = np.asarray(Image.open(os.path.join(ASSETS, 'map.gif')).convert('RGB')).astype(np.int32)
    today = np.asarray(Image.open(os.path.join(ASSETS, 'map-today.gif')).convert('RGB')).astype(np.int32)
    if design.shape == today.shape:
        packed = (design[:, :, 0] << 16) | (design[:, :, 1] << 8) | design[:, :, 2]
        sudan = component(packed, dot_centre(read_table(), 14))
        differ = (design != today).any(axis=2)
        if (differ & ~sudan).any():
            ys, xs = np.nonzero(differ & ~sudan)
            faults.append(f'the maps differ outside Sudan, at {len(xs)} pixels, first ({xs[0]}, {ys[0]})')
        if not differ.any():
            faults.append('today\'s map is the design\'s: no South Sudan')
    return faults


def packed_rgb(path):
    rgb = np.asarray(Image.open(path).convert('RGB')).astype(np.int32)
    return (rgb[:, :, 0] << 16) | (rgb[:, :, 1] << 8) | rgb[:, :, 2]


def check_map(name, edition, report=True, scale=1):
    """Checks one committed map, drawn at `scale` device pixels per map pixel;
    returns a list of faults."""
    faults = []
    path = os.path.join(ASSETS, name)
    with open(path, 'rb') as f:
        raw = f.read()
    im = Image.open(path)
    if scale == 1:
        if raw[:6] != b'GIF89a':
            faults.append(f'header {raw[:6]!r}, expected GIF89a')
        flags = raw[10]
        if not flags & 0x80 or (flags & 7) != 7:
            faults.append('no 256-entry global colour table')
        if getattr(im, 'n_frames', 1) != 1:
            faults.append(f'{im.n_frames} frames, expected 1')
    elif im.format != 'PNG' or im.mode != 'P':
        faults.append(f'{im.format} {im.mode}, expected an indexed PNG')
    if im.size != (W * scale, H * scale):
        faults.append(f'size {im.size}, expected {W * scale} x {H * scale}')
    if im.info.get('interlace'):
        faults.append('interlaced')
    if 'transparency' in im.info:
        faults.append('has a transparent colour')
    packed = packed_rgb(path)
    used = {int(v) for v in np.unique(packed)}
    allowed = {(r << 16) | (g << 8) | b for r, g, b in MAP_COLOURS}
    stray = used - allowed
    if stray:
        faults.append('colours outside the palette: ' + ', '.join(f'{v:06X}' for v in sorted(stray)))
    if not 16 <= len(used) <= 32:
        faults.append(f'{len(used)} colours used, expected about 23')
    if faults and any(f.startswith('size') for f in faults):
        return faults
    h, w = H * scale, W * scale
    sea = (SEA[0] << 16) | (SEA[1] << 8) | SEA[2]
    if packed[h // 2, 2] != sea or packed[h - 1, 2] != sea:
        faults.append('the sea at the left edge is not 00FFFF')
    black = (BLACK[0] << 16) | (BLACK[1] << 8) | BLACK[2]
    lw = line_width(scale)
    top = EQUATOR_ROW * scale + (scale - lw) // 2
    if list(packed[top - 1:top + lw + 1, 2]) != [sea] + [black] * lw + [sea]:
        faults.append(f'the equator is not a black line on row {EQUATOR_ROW} (device rows {top}..{top + lw - 1})')
    fills = {(r << 16) | (g << 8) | b for r, g, b in FILLS}
    land = {(r << 16) | (g << 8) | b for r, g, b in FILLS + [SAHARA, FOREIGN]}

    def centre(n):  # the device pixel under the middle of the dot's centre pixel
        x, y = dot_centre(dots, n)
        return x * scale + scale // 2, y * scale + scale // 2

    dots = read_table(edition=edition)
    mainland = [n for n in range(1, 49)] + ([SOUTH_SUDAN] if edition == 'today' else [])
    areas = {}
    for n in mainland:
        x, y = centre(n)
        if int(packed[y, x]) not in fills:
            faults.append(f'dot {n}: centre ({x}, {y}) is {int(packed[y, x]):06X}, not a country fill')
            continue
        areas[n] = component(packed, (x, y))
    margins, shown = {}, {}
    r = 4 * scale + scale // 2  # the dot's 9 x 9 circle box, in device pixels
    for n, area in areas.items():
        x, y = centre(n)
        margins[n] = float(ndimage.distance_transform_edt(area)[y, x]) / scale
        outside = area.copy()
        outside[y - r:y + r + 1, x - r:x + r + 1] = False
        shown[n] = int(np.count_nonzero(outside)) // (scale * scale)
        if shown[n] < MIN_SHOWN_PIXELS:
            faults.append(f'dot {n}: only {shown[n]} pixels of its country show around the dot')
    for n, area in areas.items():
        for m in areas:
            if m > n and area[centre(m)[1], centre(m)[0]]:
                faults.append(f'dots {n} and {m} lie in the same area of one fill')
    for n in SEA_DOTS:
        left, top_ = dots[n]
        box = packed[max(0, top_ * scale):(top_ + 17) * scale, max(0, left * scale):(left + 9) * scale]
        if np.isin(box, list(land)).any():
            faults.append(f'dot {n}: land under its rectangle')
    for n in OFF_PICTURE_DOTS:
        if dots[n][0] < W:
            faults.append(f'dot {n} is expected right of the picture')
    st = ndimage.generate_binary_structure(2, 2)
    reach = 2 * scale
    for n, area in areas.items():
        ys, xs = np.nonzero(area)
        y0, y1 = max(0, ys.min() - reach), min(h, ys.max() + reach + 1)
        x0, x1 = max(0, xs.min() - reach), min(w, xs.max() + reach + 1)
        grown = ndimage.binary_dilation(area[y0:y1, x0:x1], st, iterations=reach)
        for m, other in areas.items():
            if m > n and (grown & other[y0:y1, x0:x1]).any():
                cn, cm = packed[centre(n)[::-1]], packed[centre(m)[::-1]]
                if cn == cm:
                    faults.append(f'neighbours {n} and {m} share the fill {int(cn):06X}')
    if report:
        print(f'{path}: {w} x {h}, {len(used)} colours: ' + ' '.join(f'{v:06X}' for v in sorted(used)))
        print('dot centre to the nearest pixel of another colour (map pixels), tightest first:',
              ', '.join(f'{n}: {d:.1f}' for n, d in sorted(margins.items(), key=lambda kv: kv[1])[:10]))
        print('pixels of the country showing around its dot, fewest first:',
              ', '.join(f'{n}: {d}' for n, d in sorted(shown.items(), key=lambda kv: kv[1])[:10]))
    return faults


def check_agreement(name, one, scale):
    """A finer map must show the 1x map's fill wherever the 1x map is that one fill
    for two pixels around: a shifted or mis-scaled picture would not."""
    faults = []
    a = packed_rgb(os.path.join(ASSETS, one))
    b = packed_rgb(os.path.join(ASSETS, name))
    fills = np.isin(a, [(r << 16) | (g << 8) | c for r, g, c in FILLS])
    same = fills.copy()
    for dy in range(-2, 3):
        for dx in range(-2, 3):
            same &= np.roll(np.roll(a, dy, axis=0), dx, axis=1) == a
    same[:2, :] = same[-2:, :] = same[:, :2] = same[:, -2:] = False
    blocks = b.reshape(H, scale, W, scale)
    agree = (blocks == a[:, None, :, None]).all(axis=(1, 3))
    wrong = same & ~agree
    if np.count_nonzero(wrong) > np.count_nonzero(same) // 1000:
        ys, xs = np.nonzero(wrong)
        faults.append(f'{name} disagrees with {one} at {len(xs)} of {np.count_nonzero(same)} inner pixels, '
                      f'first ({xs[0]}, {ys[0]})')
    return faults


def dot_margins(countries, dots):
    """Signed distance in pixels from each mainland dot's centre pixel (its
    middle) to its country's outline, measured on the projected shapes:
    negative outside."""
    from shapely.geometry import Point, Polygon
    from shapely.ops import unary_union
    out = {}
    for n, names in COUNTRIES.items():
        parts = []
        for name in names:
            for p in countries[name]:
                rings = [np.column_stack(project(r[:, 0], r[:, 1])) for r in p]
                parts.append(Polygon(rings[0], rings[1:]).buffer(0))
        shape = unary_union(parts)
        x, y = dot_centre(dots, n)
        pt = Point(x + 0.5, y + 0.5)
        d = shape.boundary.distance(pt)
        out[n] = d if shape.contains(pt) else -d
    return out


# ---------------------------------------------------------------- tables for the program

NEIGHBOURS_CPP = os.path.join(ROOT, 'quiz', 'neighbours.cpp')
SHAPES_CPP = os.path.join(ROOT, 'quiz', 'shapes.cpp')
SIMPLIFY = 0.25  # map pixels
MIN_RING_AREA = 0.5  # square map pixels: smaller islands would not show on the map
EARTH_KM = 6371.0
# The meridian of Cape Agulhas parts the Atlantic from the Indian Ocean.
AGULHAS = 20.0


def edition_shapes(countries, today):
    """{number: shapely geometry in degrees} of an edition's countries, the island states
    included, each the union of the shapes drawn as it."""
    from shapely.geometry import Polygon
    from shapely.ops import unary_union
    table = dict(COUNTRIES_TODAY if today else COUNTRIES)
    for n, name in ISLAND_STATES.items():
        table[n] = [name]
    out = {}
    for n, names in sorted(table.items()):
        # the island states off the picture are taken whole
        parts = [Polygon(p[0], p[1:]).buffer(0) for name in names for p in countries[name]
                 if n in ISLAND_STATES or visible(p)]
        out[n] = unary_union(parts)
    return out


def land_neighbours(shapes):
    """{number: [numbers]}: the countries that share a stretch of border, not a mere point."""
    out = {n: [] for n in shapes}
    numbers = sorted(shapes)
    for i, a in enumerate(numbers):
        for b in numbers[i + 1:]:
            ga, gb = shapes[a], shapes[b]
            if not ga.envelope.buffer(1e-6).intersects(gb.envelope):
                continue
            shared = ga.boundary.intersection(gb.buffer(1e-7))
            if shared.length > 1e-4:  # degrees: about 10 m
                out[a].append(b)
                out[b].append(a)
    return out


def great_circle_km(lon0, lat0, lon1, lat1):
    """Distances between every point of one set and every point of another."""
    p0, l0 = np.radians(lat0)[:, None], np.radians(lon0)[:, None]
    p1, l1 = np.radians(lat1)[None, :], np.radians(lon1)[None, :]
    h = np.sin((p1 - p0) / 2) ** 2 + np.cos(p0) * np.cos(p1) * np.sin((l1 - l0) / 2) ** 2
    return 2 * EARTH_KM * np.arcsin(np.sqrt(np.clip(h, 0, 1)))


def coast_points(geom):
    parts = geom.geoms if hasattr(geom, 'geoms') else [geom]
    pts = np.concatenate([np.asarray(p.exterior.coords) for p in parts])
    return pts[:, 0], pts[:, 1]


def islands(shapes, neighbours):
    """{number: (ocean, nearest coast's country, km)} of the states without land neighbours:
    the ocean by the meridian of Cape Agulhas, the nearest coast of a country the map draws
    (Madagascar's for Mauritius, not the Comoros' for Madagascar)."""
    out = {}
    for n, g in shapes.items():
        if neighbours[n]:
            continue
        lon, lat = coast_points(g)
        ocean = 'Atlantic' if g.centroid.x < AGULHAS else 'Indian'
        best = None
        for m, h in shapes.items():
            if m == n or m in ISLAND_STATES:
                continue
            mlon, mlat = coast_points(h)
            d = float(great_circle_km(lon, lat, mlon, mlat).min())
            if best is None or d < best[0]:
                best = (d, m)
        out[n] = (ocean, best[1], best[0])
    return out


def lake_shapes():
    """The great lakes as shapes in degrees: their cells of the 1 arc-minute grid joined, those
    the map would drop as specks left out."""
    from shapely.affinity import affine_transform
    from shapely.geometry import box
    from shapely.ops import unary_union
    lo0, lo1, la0, la1 = LAKE_REGION
    great = great_lakes()
    cells = []  # runs of cells in whole arc-minutes, so that neighbouring rows join exactly
    for r in range(great.shape[0]):
        row = np.concatenate(([False], great[r], [False]))
        edges = np.flatnonzero(row[1:] != row[:-1])
        for a, b in zip(edges[0::2], edges[1::2]):
            cells.append(box(int(a), -r - 1, int(b), -r))
    lakes = affine_transform(unary_union(cells), [1 / 60, 0, 0, 1 / 60, lo0, la1])
    parts = lakes.geoms if hasattr(lakes, 'geoms') else [lakes]
    out = []
    for p in parts:
        x, y = project(*np.asarray(p.exterior.coords).T)
        if 0.5 * abs(np.dot(x, np.roll(y, 1)) - np.dot(y, np.roll(x, 1))) >= MIN_LAKE_PIXELS:
            out.append(p)
    return unary_union(out)


def projected_rings(geom):
    """The rings of a country in tenths of a map pixel, simplified, each without its closing
    point; outer rings and holes alike (they fill by the even-odd rule)."""
    from shapely.geometry import Polygon
    from shapely.ops import unary_union
    parts = geom.geoms if hasattr(geom, 'geoms') else [geom]
    polys = []
    for p in parts:
        rings = [np.column_stack(project(*np.asarray(r.coords).T)) for r in [p.exterior, *p.interiors]]
        polys.append(Polygon(rings[0], rings[1:]).buffer(0))
    g = unary_union(polys).simplify(SIMPLIFY, preserve_topology=True)
    out = []
    for p in (g.geoms if hasattr(g, 'geoms') else [g]):
        if p.geom_type != 'Polygon' or p.area < MIN_RING_AREA:
            continue
        for r in [p.exterior, *p.interiors]:
            if Polygon(r).area < MIN_RING_AREA:
                continue
            xy = np.rint(np.asarray(r.coords)[:-1] * 10).astype(int)
            out.append(xy)
    return out


def cpp_rows(values, per_line=16, indent='    '):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append(indent + ', '.join(str(v) for v in values[i:i + per_line]) + ',')
    return '\n'.join(lines)


GENERATED = ('// Written by tools/mapgen/mapgen.py --tables from Natural Earth\'s 1:50m countries\n'
             '// (public domain): run it again rather than editing this file.\n')


def write_neighbours(editions):
    text = ['// SPDX-License-Identifier: GPL-3.0-or-later', GENERATED.rstrip('\n'),
            '#include "neighbours.h"', '', 'namespace quiz {', 'namespace {', '',
            'struct Neighbourhood {', '    int number;', '    int first, count; // in the list', '    Ocean ocean;',
            '    int coast; // the country whose coast is nearest an island state', '};', '']
    for key, (neighbours, isles) in editions.items():
        numbers = sorted(neighbours)
        flat, first = [], {}
        for n in numbers:
            first[n] = (len(flat), len(neighbours[n]))
            flat += sorted(neighbours[n])
        text.append(f'// {"Today" if key == "today" else "1993-2011, Sudan whole"}: each country\'s land neighbours, '
                    'in number order, one after another.')
        text.append(f'constexpr int k_{key}_list[] = {{')
        text.append(cpp_rows(flat))
        text.append('};')
        text.append(f'constexpr Neighbourhood k_{key}[] = {{')
        for n in numbers:
            f, c = first[n]
            if n in isles:
                ocean, coast, km = isles[n]
                text.append(f'    {{{n}, {f}, {c}, Ocean::{ocean}, {coast}}}, // {km:.0f} km from its coast')
            else:
                text.append(f'    {{{n}, {f}, {c}, Ocean::None, 0}},')
        text.append('};')
        text.append('')
    text += ['const Neighbourhood *row(int n, Edition edition)', '{',
             '    const std::span<const Neighbourhood> rows = edition == Edition::Today ? std::span<const Neighbourhood>(k_today)',
             '                                                                         : std::span<const Neighbourhood>(k_design);',
             '    for (const Neighbourhood &r : rows)', '        if (r.number == n)', '            return &r;',
             '    return nullptr;', '}', '', '} // namespace', '',
             'std::span<const int> landNeighbours(int n, Edition edition)', '{',
             '    const Neighbourhood *r = row(n, edition);', '    if (!r)', '        return {};',
             '    const int *list = edition == Edition::Today ? k_today_list : k_design_list;',
             '    return {list + r->first, std::size_t(r->count)};', '}', '',
             'Ocean ocean(int n, Edition edition)', '{', '    const Neighbourhood *r = row(n, edition);',
             '    return r ? r->ocean : Ocean::None;', '}', '',
             'int nearestCoast(int n, Edition edition)', '{', '    const Neighbourhood *r = row(n, edition);',
             '    return r ? r->coast : 0;', '}', '', '} // namespace quiz', '']
    with open(NEIGHBOURS_CPP, 'w', encoding='utf-8') as f:
        f.write('\n'.join(text))


def write_shapes(editions):
    points, rings, spans = [], [], {}
    for key, outlines in editions.items():
        spans[key] = {}
        for n, rs in sorted(outlines.items()):
            spans[key][n] = (len(rings), len(rs))
            for xy in rs:
                rings.append((len(points), len(xy)))
                points += [int(v) for v in xy.reshape(-1)]
    assert all(-32768 <= v < 32768 for v in points)
    text = ['// SPDX-License-Identifier: GPL-3.0-or-later', GENERATED.rstrip('\n'),
            '// The lakes are GSHHG\'s (Wessel and Smith, LGPL), as on the map.',
            f'// Each country\'s land as the map draws it (its visible shapes less the great lakes, in the',
            f'// map\'s projection, simplified to {SIMPLIFY} pixel): {len(rings)} rings, {len(points) // 2} points in all.',
            '#include "shapes.h"', '', 'namespace quiz::shapes {', 'namespace {', '',
            'constexpr std::int16_t kXY[] = {', cpp_rows(points, 20), '};', '',
            'constexpr Ring kRings[] = {']
    text += [f'    {{kXY + {a}, {c}}},' for a, c in rings]
    text += ['};', '', 'struct Span {', '    int number, first, count;', '};', '']
    for key in editions:
        text.append(f'constexpr Span k_{key}[] = {{')
        text += [f'    {{{n}, {f}, {c}}},' for n, (f, c) in sorted(spans[key].items())]
        text.append('};')
    text += ['', '} // namespace', '', 'std::span<const Ring> outline(int n, Edition edition)', '{',
             '    const std::span<const Span> spans = edition == Edition::Today ? std::span<const Span>(k_today)',
             '                                                                 : std::span<const Span>(k_design);',
             '    for (const Span &s : spans)', '        if (s.number == n)',
             '            return {kRings + s.first, std::size_t(s.count)};', '    return {};', '}', '',
             '} // namespace quiz::shapes', '']
    with open(SHAPES_CPP, 'w', encoding='utf-8') as f:
        f.write('\n'.join(text))


def tables(countries):
    """Writes quiz/neighbours.cpp and quiz/shapes.cpp for both editions."""
    near, outlines = {}, {}
    lakes = lake_shapes()
    for key, today in (('design', False), ('today', True)):
        shapes = edition_shapes(countries, today)
        neighbours = land_neighbours(shapes)
        isles = islands(shapes, neighbours)
        near[key] = (neighbours, isles)
        # The island states the map leaves out have no outline on it; the lakes are water on it.
        outlines[key] = {n: ([] if n in ISLAND_STATES else projected_rings(g.difference(lakes)))
                         for n, g in shapes.items()}
        for n in sorted(neighbours):
            print(key, n, neighbours[n], isles.get(n, ''))
    write_neighbours(near)
    write_shapes(outlines)
    print(f'wrote {NEIGHBOURS_CPP} and {SHAPES_CPP}')


# ---------------------------------------------------------------- main

def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--check', action='store_true', help='check the committed map instead of drawing it')
    ap.add_argument('--tables', action='store_true',
                    help='write only the program\'s tables (quiz/neighbours.cpp, quiz/shapes.cpp), not the pictures')
    args = ap.parse_args()
    if args.tables:
        tables(load_topology())
        return 0
    if args.check:
        faults = check()
        for f in faults:
            print('FAULT:', f)
        print('ok' if not faults else f'{len(faults)} fault(s)')
        return 1 if faults else 0

    dots = read_table()
    countries = load_topology()
    labels = land_labels(countries)
    fill = colour_countries(labels)
    img, palette = render_map(labels, fill, dots)
    os.makedirs(os.path.join(ASSETS, 'icons'), exist_ok=True)
    save_gif(img, palette, os.path.join(ASSETS, 'map.gif'))
    save_palette_png(logo_rows(), os.path.join(ASSETS, 'logo.png'))
    save_palette_png(glyph_rows(), os.path.join(ASSETS, 'fermer.png'), transparent=GLYPH_COLOURS['o'])
    for size in (32, 48, 64, 128, 256):
        save_palette_png(icon_rows(labels, fill, size), os.path.join(ASSETS, 'icons', f'quelmar-{size}.png'))

    # Today's edition: South Sudan apart, its dot and label placed here.
    today = today_labels(countries, labels)
    fill_today = colour_today(today, fill)
    design_area = {v: np.count_nonzero(labels == v) for v in np.unique(labels)}
    design_area[SOUTH_SUDAN] = design_area[14]  # borders stay on the side they were drawn
    rects = label_rects()
    from PIL import ImageFont
    f = ImageFont.truetype(FONTS[('V', False)], FONT_PIXELS['V'])
    ascent, descent = f.getmetrics()
    dot54, label54 = place_new_dot(today, SOUTH_SUDAN, dots, rects,
                                   (int(math.ceil(f.getlength('Soudan du Sud'))), ascent + descent))
    print(f'South Sudan: dot at {dot54[0]}, {dot54[1]}; label at {label54[0]}, {label54[1]}'
          ' (the table\'s row 54 in quiz/countries.cpp)')
    img, palette = render_map(today, fill_today, dots, design_area)
    save_gif(img, palette, os.path.join(ASSETS, 'map-today.gif'))
    table54 = [(dot, label) for n, _, dot, label, _, _ in read_rows() if n == SOUTH_SUDAN]
    placed = [] if table54 == [(dot54, label54)] else ['row 54 of quiz/countries.cpp is not the place drawn here']

    # The finer pictures for high-density screens, from the same data and fills.
    for scale in (2, 3):
        fine = land_labels(countries, scale)
        fine_area = {v: np.count_nonzero(fine == v) for v in np.unique(fine)}
        img, palette = render_map(fine, fill, dots)
        save_map_png(img, palette, os.path.join(ASSETS, f'map@{scale}x.png'))
        fine_today = today_labels(countries, fine)
        fine_area[SOUTH_SUDAN] = fine_area[14]
        img, palette = render_map(fine_today, fill_today, dots, {v: a // (scale * scale) for v, a in fine_area.items()})
        save_map_png(img, palette, os.path.join(ASSETS, f'map-today@{scale}x.png'))
        save_palette_png(scaled_rows(logo_rows(), scale), os.path.join(ASSETS, f'logo@{scale}x.png'))
        save_palette_png(scaled_rows(glyph_rows(), scale), os.path.join(ASSETS, f'fermer@{scale}x.png'),
                         transparent=GLYPH_COLOURS['o'])
        print(f'{scale}x pictures drawn')

    margins = dot_margins(countries, dots)
    tight = sorted(margins.items(), key=lambda kv: kv[1])[:10]
    print('dot centre inside its country\'s outline by (px), tightest first:',
          ', '.join(f'{n}: {d:.2f}' for n, d in tight))
    tables(countries)
    faults = placed + check()
    for f in faults:
        print('FAULT:', f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
