#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws all of Kavernik's pictures from nothing but this script.

Run it from anywhere (python3 assets/make-assets.py); it rewrites the pictures beside it.
Besides the standard library it needs Pillow (Debian's python3-pil) to write the files.
Every picture is a shader: a function from a point to a colour, with shapes given as
signed distances in pixels (negative inside) so that their edges come out smooth.
"""

import math
import random
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
WINDOW = (254, 255, 153)  # the main window's background, around the banner's rounded corners

# The walking figure of the cave view, as offsets from its anchor; the icon and banner reuse it.
FIGURE = [tuple(int(v) for v in line.split())
          for line in (HERE / "figure-outline.txt").read_text().splitlines()
          if line and not line.startswith("#")]


# ---------------------------------------------------------------- small maths

def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def smoothstep(edge0, edge1, x):
    t = clamp((x - edge0) / (edge1 - edge0))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def shade(colour, k):
    return tuple(v * k for v in colour)


def add(a, b, k=1.0):
    return tuple(p + q * k for p, q in zip(a, b))


# The size of a pixel of the picture being drawn, in the units of its shapes: 1 / 2 for a picture
# drawn at twice its size, so that its edges stay one pixel soft.
PIXEL = 1.0


def cover(distance):
    """How much of a pixel a shape covers whose edge lies `distance` pixels away."""
    return clamp(0.5 - distance / PIXEL)


# ---------------------------------------------------------------- shapes

def box(px, py, x0, y0, x1, y1, radius=0.0):
    dx = abs(px - (x0 + x1) / 2) - (x1 - x0) / 2 + radius
    dy = abs(py - (y0 + y1) / 2) - (y1 - y0) / 2 + radius
    return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius


def bar(px, py, ax, ay, bx, by, half_width):
    """A straight stroke from a to b with square ends."""
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    rx, ry = px - (ax + bx) / 2, py - (ay + by) / 2
    along = abs(rx * ux + ry * uy) - length / 2
    across = abs(ry * ux - rx * uy) - half_width
    return math.hypot(max(along, 0), max(across, 0)) + min(max(along, across), 0)


def circle(px, py, cx, cy, radius):
    return math.hypot(px - cx, py - cy) - radius


def ellipse(px, py, cx, cy, rx, ry):
    """Close enough to a distance for the small, round ellipses drawn here."""
    k = math.hypot((px - cx) / rx, (py - cy) / ry)
    return (k - 1) * min(rx, ry)


def polygon(px, py, points):
    nearest, inside = math.inf, False
    ax, ay = points[-1]
    for bx, by in points:
        ex, ey, wx, wy = bx - ax, by - ay, px - ax, py - ay
        t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey))
        nearest = min(nearest, math.hypot(wx - ex * t, wy - ey * t))
        if (ay > py) != (by > py) and px < ex * (py - ay) / ey + ax:
            inside = not inside
        ax, ay = bx, by
    return -nearest if inside else nearest


def figure_outline(x, y, scale):
    return [(x + dx * scale, y + dy * scale) for dx, dy in FIGURE]


# ---------------------------------------------------------------- noise

class Noise:
    """Smooth value noise from a fixed seed, so every run draws the same rock."""

    def __init__(self, seed):
        rng = random.Random(seed)
        self.values = [rng.random() for _ in range(256)]
        self.order = list(range(256))
        rng.shuffle(self.order)
        self.order += self.order

    def lattice(self, i, j):
        return self.values[self.order[self.order[i & 255] + (j & 255)]]

    def value(self, x, y):
        i, j = math.floor(x), math.floor(y)
        fx, fy = x - i, y - j
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = self.lattice(i, j) + (self.lattice(i + 1, j) - self.lattice(i, j)) * sx
        low = self.lattice(i, j + 1) + (self.lattice(i + 1, j + 1) - self.lattice(i, j + 1)) * sx
        return top + (low - top) * sy

    def fbm(self, x, y, octaves=4):
        total, amplitude, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += amplitude * self.value(x, y)
            norm += amplitude
            x, y, amplitude = x * 2.03, y * 2.03, amplitude * 0.5
        return total / norm


class Boulders:
    """Rock as a heap of rounded stones with cracks between them."""

    def __init__(self, seed, count, width, height, radius):
        rng = random.Random(seed)
        self.radius = radius
        self.stones = [(rng.uniform(0, width), rng.uniform(0, height), rng.uniform(0.75, 1.1))
                       for _ in range(count)]

    def at(self, x, y):
        """The lightness of the stone under a point, brighter towards its upper left, and how far
        the point lies from the crack to the next stone."""
        ranked = sorted((math.hypot(x - sx, (y - sy) * 1.3), sx, sy, tone) for sx, sy, tone in self.stones)
        (near, sx, sy, tone), second = ranked[0], ranked[1][0]
        rounding = (0.36 * ((x - sx) + (y - sy)) + 0.18 * near) / self.radius
        return tone * clamp(1.05 - rounding, 0.55, 1.2), (second - near) / 2


# ---------------------------------------------------------------- files

def paint(width, height, shader):
    """Rows of colours, the shader asked once at every pixel's centre."""
    return [[shader(x + 0.5, y + 0.5) for x in range(width)] for y in range(height)]


def image(rows):
    """RGB or RGBA after the length of the first pixel, each channel rounded into 0 to 255."""
    mode = {3: "RGB", 4: "RGBA"}[len(rows[0][0])]
    picture = Image.new(mode, (len(rows[0]), len(rows)))
    picture.putdata([tuple(int(clamp(round(v), 0, 255)) for v in pixel) for row in rows for pixel in row])
    return picture


def save_png(name, rows):
    """Exact colours, nothing else stored."""
    path = HERE / name
    path.parent.mkdir(exist_ok=True)
    image(rows).save(path, optimize=True)


def save_jpeg(name, rows):
    """Full colour resolution (no chroma subsampling), so the title's edges stay clean."""
    image(rows).save(HERE / name, quality=93, subsampling=0)


# ---------------------------------------------------------------- banner

BANNER_WIDTH, BANNER_HEIGHT = 792, 108
LAMP_WARM = (255, 196, 120)


class Letters:
    """KAVERNIK in block letters, each a union of strokes clipped to its cell."""
    HEIGHT, WIDTH, STROKE, GAP, TOP = 62, 48, 13, 10, 24

    def __init__(self):
        widths = [self.STROKE if ch == "I" else self.WIDTH for ch in "KAVERNIK"]
        x = (BANNER_WIDTH - sum(widths) - self.GAP * 7) / 2
        self.cells = []
        for ch, width in zip("KAVERNIK", widths):
            self.cells.append((ch, x, width))
            x += width + self.GAP
        self.left, self.right = self.cells[0][1], x - self.GAP

    def distance(self, px, py):
        nearest = 99.0
        for ch, left, width in self.cells:
            if left - 9 < px < left + width + 9:
                x, y = px - left, py - self.TOP
                clip = box(x, y, 0, 0, width, self.HEIGHT)
                nearest = min(nearest, max(self.glyph(ch, x, y), clip))
        return nearest

    def glyph(self, ch, x, y):
        h, w, s = self.HEIGHT, self.WIDTH, self.STROKE
        stem, half = box(x, y, 0, 0, s, h, 1), s / 2
        if ch == "K":
            return min(stem, bar(x, y, s * 0.5, h * 0.66, w + 3, -5, half),
                       bar(x, y, s + 3, h * 0.4, w + 3, h + 5, half))
        if ch == "A":
            return min(bar(x, y, half - 1, h + 5, w / 2 - 2, -5, half),
                       bar(x, y, w - half + 1, h + 5, w / 2 + 2, -5, half),
                       box(x, y, 8, h * 0.56, w - 8, h * 0.56 + s * 0.85))
        if ch == "V":
            return min(bar(x, y, half - 1, -5, w / 2 - 2, h + 5, half),
                       bar(x, y, w - half + 1, -5, w / 2 + 2, h + 5, half))
        if ch == "E":
            return min(stem, box(x, y, 0, 0, w, s, 1), box(x, y, 0, (h - s) / 2, w - 6, (h + s) / 2, 1),
                       box(x, y, 0, h - s, w, h, 1))
        if ch == "R":
            bowl = max(box(x, y, 0, 0, w, h * 0.57, 15), -box(x, y, s, s, w - s, h * 0.57 - s, 4))
            return min(stem, bowl, bar(x, y, w * 0.42, h * 0.45, w + 3, h + 5, half))
        if ch == "N":
            return min(stem, box(x, y, w - s, 0, w, h, 1), bar(x, y, half, -3, w - half, h + 3, half + 0.5))
        return stem


class Banner:
    """A cave hall: stalactites, a lantern over a heap of treasure, the title, and a
    walker with a lamp heading for a dark passage."""

    HANGING_LAMP_SIZE, CARRIED_LAMP_SIZE = 1.0, 0.55

    def __init__(self):
        self.rock = Noise(7)
        self.letters = Letters()
        rng = random.Random(11)
        self.hanging_lamp = (112, 34)
        self.walker = (632, 58, 2.1)
        left, top, scale = self.walker
        self.carried_lamp = (left + 18 * scale + 0.5, top + 10 * scale - 2)  # swinging from the front hand
        self.lanterns = [(self.hanging_lamp, self.HANGING_LAMP_SIZE), (self.carried_lamp, self.CARRIED_LAMP_SIZE)]
        self.lights = [(*self.glass(*self.lanterns[0]), 1.5, 75), (*self.glass(*self.lanterns[1]), 1.1, 60),
                       (400, 40, 0.35, 200)]  # a faint fill, so the title's rock is not black
        self.passage = (734, 62, 31)
        self.stalactites = self.make_stalactites(rng)
        self.stalagmites = [(26, 10, 30), (176, 7, 14), (617, 5, 11), (777, 8, 28)]
        self.coins, self.gems = self.make_treasure(rng)

    def make_stalactites(self, rng):
        spikes, x = [], 6.0
        while x < BANNER_WIDTH - 6:
            over_title = self.letters.left - 10 < x < self.letters.right + 10
            over_lamp = abs(x - self.hanging_lamp[0]) < 12
            length = rng.uniform(3, 10) if over_title or over_lamp else rng.uniform(10, 34)
            width = rng.uniform(7, 14) if length > 12 else rng.uniform(5, 8)
            spikes.append((x, width, length))
            x += rng.uniform(9, 26)
        return spikes

    @staticmethod
    def make_treasure(rng):
        coins = []
        for _ in range(70):
            angle, reach = rng.uniform(math.pi, 2 * math.pi), math.sqrt(rng.random())
            coins.append((112 + math.cos(angle) * reach * 48, 103 + math.sin(angle) * reach * 17))
        coins.sort(key=lambda c: c[1])
        gems = [(84, 94, (0, 220, 230)), (131, 91, (230, 40, 220)), (104, 88, (40, 230, 60)),
                (150, 97, (150, 40, 190)), (70, 100, (60, 90, 240))]
        return coins, gems

    # -- light
    @staticmethod
    def glass(lamp, size):
        """Where a lantern's flame burns, from where it hangs."""
        return lamp[0], lamp[1] + 18 * size

    def nearer_lamp(self, x):
        return self.hanging_lamp if x < 400 else self.carried_lamp

    def light(self, x, y):
        total = 0.22
        for lx, ly, strength, reach in self.lights:
            total += strength / (1 + ((x - lx) ** 2 + (y - ly) ** 2) / reach ** 2)
        return total

    def lit(self, colour, x, y, extra=0.0):
        k = self.light(x, y) + extra
        return tuple(c * k * w / 255 for c, w in zip(colour, LAMP_WARM))

    # -- layers, back to front
    def wall(self, x, y):
        height = self.rock.fbm(x / 34, y / 16, 5)
        strata = 0.5 + 0.5 * math.sin(y / 5.5 + 6 * self.rock.fbm(x / 90, y / 50, 2))
        lx, ly = self.nearer_lamp(x)
        dx, dy = lx - x, ly - y
        reach = math.hypot(dx, dy) + 1e-6
        slope = self.rock.fbm((x + dx / reach * 2) / 34, (y + dy / reach * 2) / 16, 5) - height
        base = mix((40, 33, 29), (112, 96, 82), smoothstep(0.3, 0.75, height))
        base = mix(base, shade(base, 0.8), strata * 0.5)
        return self.lit(base, x, y, extra=clamp(slope * 9, -0.3, 0.5))

    def passage_layer(self, colour, x, y):
        cx, cy, r = self.passage
        opening = min(circle(x, y, cx, cy, r), box(x, y, cx - r, cy, cx + r, 130))
        if opening > 12:
            return colour
        rim = self.lit(mix((58, 47, 40), (150, 124, 96), smoothstep(8, 0, opening)), x, y)
        colour = mix(colour, rim, cover(opening - 10) * 0.85)
        depth = smoothstep(0, 22, -opening)
        inside = mix(self.lit((45, 36, 30), x, y), (9, 7, 6), depth)
        inside = add(inside, (90, 55, 25), 0.5 * math.exp(-((x - cx) ** 2 + (y - 84) ** 2) / 40))
        return mix(colour, inside, cover(opening))

    def floor_layer(self, colour, x, y):
        ground = 97 + 6 * self.rock.fbm(x / 28, 3.7, 3)
        d = ground - y
        for sx, half, height in self.stalagmites:
            if abs(x - sx) < half + 1:
                d = min(d, abs(x - sx) - half * ((y - (ground - height)) / height) ** 0.8
                        if y > ground - height else circle(x, y, sx, ground - height, 1))
        if d > 1:
            return colour
        rock = mix((44, 36, 30), (96, 80, 66), self.rock.fbm(x / 9, y / 5, 3))
        rim = smoothstep(-3, 0, d) * 0.8
        return mix(colour, self.lit(add(rock, (70, 50, 30), rim), x, y), cover(d))

    def treasure_layer(self, colour, x, y):
        if not (60 < x < 165 and 80 < y < 108):
            return colour
        heap = ellipse(x, y, 112, 104, 50, 18)
        colour = mix(colour, self.lit((150, 112, 30), x, y), cover(heap))
        for cx, cy in reversed(self.coins):
            d = ellipse(x, y, cx, cy, 4.6, 2.6)
            if d < 1:
                glint = smoothstep(3, 0, math.hypot(x - cx + 1.5, y - cy + 1))
                coin = mix((236, 196, 60), (255, 250, 190), glint)
                coin = mix(coin, (150, 100, 14), smoothstep(-1.2, 0, d))
                colour = mix(colour, self.lit(coin, x, y, 0.3), cover(d))
                break
        for gx, gy, tint in self.gems:
            d = polygon(x, y, [(gx, gy - 5), (gx + 4, gy), (gx, gy + 4), (gx - 4, gy)])
            if d < 1:
                facet = 1.35 if x < gx and y < gy else 1.0 if y < gy else 0.6
                sparkle = smoothstep(1.6, 0, math.hypot(x - gx + 1, y - gy + 2))
                colour = mix(colour, add(shade(tint, facet), (255, 255, 255), sparkle), cover(d))
        return colour

    def title_layer(self, colour, x, y):
        letters = self.letters
        if not (letters.left - 12 < x < letters.right + 12 and 14 < y < 96):
            return colour
        shadow = letters.distance(x - 3, y - 4)
        colour = mix(colour, shade(colour, 0.25), 0.8 * smoothstep(3, -2, shadow))
        d = letters.distance(x, y)
        if d > 3:
            return colour
        bevel = (d - letters.distance(x + 1.5, y + 1.5)) / 2.1
        edge = smoothstep(-4.5, -1.5, d)
        gold = mix((255, 232, 150), (205, 116, 34), smoothstep(letters.TOP, letters.TOP + letters.HEIGHT, y))
        gold = mix(gold, (255, 250, 215) if bevel > 0 else (120, 58, 14), abs(bevel) * edge)
        gold = shade(gold, 0.92 + 0.16 * self.rock.fbm(x / 5, y / 5, 2))
        colour = mix(colour, (38, 20, 8), cover(d - 2.2))
        return mix(colour, gold, cover(d))

    def walker_layer(self, colour, x, y):
        left, top, scale = self.walker
        if not (left < x < left + 22 * scale and top < y < top + 22 * scale):
            return colour
        d = polygon(x, y, figure_outline(left, top, scale))
        body = mix((245, 70, 50), (150, 24, 20), smoothstep(top, top + 20 * scale, y))
        lamp_x, lamp_y = self.glass(*self.lanterns[1])
        body = add(body, (255, 180, 90), 0.35 * smoothstep(14, 6, math.hypot(x - lamp_x, y - lamp_y)))
        colour = mix(colour, (30, 12, 8), cover(d - 1.3))
        return mix(colour, body, cover(d))

    @staticmethod
    def lantern(colour, x, y, lamp, size):
        lx, ly = lamp
        u, v = (x - lx) / size, (y - ly) / size
        if not (-12 < u < 12 and -2 < v < 34):
            return colour
        px = 1 / size
        ring = abs(circle(u, v, 0, 3, 3.2)) - 0.8
        cap = polygon(u, v, [(-4, 6), (4, 6), (8, 10), (-8, 10)])
        glass = box(u, v, -6.5, 10, 6.5, 26, 2)
        base = box(u, v, -8.5, 25, 8.5, 29, 1.5)
        metal = min(ring, cap, base, max(glass, -box(u, v, -5, 11, 5, 25, 1)), box(u, v, -0.6, 10, 0.6, 26))
        flame = ellipse(u, v, 0, 19.5, 2.4, 4.5)
        glow = mix((255, 170, 60), (255, 236, 170), smoothstep(7, 0, math.hypot(u, v - 18)))
        colour = mix(colour, glow, cover(glass / px))
        colour = mix(colour, (255, 255, 235), cover(flame / px))
        metal_colour = mix((40, 30, 24), (150, 110, 70), smoothstep(4, -6, u))
        return mix(colour, metal_colour, cover(metal / px))

    def chain_layer(self, colour, x, y):
        lx, ly = self.hanging_lamp
        if abs(x - lx) > 3 or y > ly:
            return colour
        link = abs(((y - 2) % 5) - 2.5)
        d = max(abs(x - lx) - (1.4 if link > 1 else 0.7), -y + 6)
        return mix(colour, (70, 52, 36), cover(d))

    def ceiling_layer(self, colour, x, y):
        if y > 48:
            return colour
        roof = 9 + 10 * self.rock.fbm(x / 20, 1.3, 4)
        d, across, drop = y - roof, None, 9.0
        for sx, width, length in self.stalactites:
            if abs(x - sx) < width / 2 + 2 and y < roof + length + 5:
                half = width / 2 * clamp((roof + length - y) / (length + 3)) ** 0.85
                spike = abs(x - sx) - half if y < roof + length else circle(x, y, sx, roof + length, 0.6)
                if spike < d:
                    d, across = spike, (x - sx) / max(half, 0.5)
                if length > 20:
                    drop = min(drop, circle(x, y, sx, roof + length + 0.8, 1.2))
        colour = mix(colour, self.lit((150, 170, 180), x, y, 0.6), cover(drop))
        if d > 1:
            return colour
        rock = mix((46, 38, 32), (96, 82, 68), self.rock.fbm(x / 6, y / 14, 3))
        if across is None:
            rock = shade(rock, 0.7 + 0.4 * smoothstep(roof - 8, roof, y))
        else:
            lamp_x = self.nearer_lamp(x)[0]
            facing = clamp(across if lamp_x > x else -across)
            rock = shade(rock, 0.7 + 0.5 * math.sqrt(max(0.0, 1 - across * across)))
            rock = add(rock, (130, 90, 46), 0.8 * facing ** 2)
        return mix(colour, self.lit(rock, x, y), cover(d))

    def glow_layer(self, colour, x, y):
        for lamp, size in self.lanterns:
            lx, ly = self.glass(lamp, size)
            d = math.hypot(x - lx, y - ly) / size
            colour = add(colour, (255, 170, 80), 0.55 * math.exp(-(d / 16) ** 2))
        return colour

    def frame_layer(self, colour, x, y):
        d = box(x, y, 0.5, 0.5, BANNER_WIDTH - 0.5, BANNER_HEIGHT - 0.5, 14)
        vignette = 1 - 0.35 * smoothstep(-60, 0, d)
        colour = shade(colour, vignette)
        colour = mix(colour, (214, 160, 70), cover(-d - 3.2) * 0.9)
        colour = mix(colour, (70, 42, 16), cover(-d - 2.0))
        return mix(WINDOW, colour, cover(d))

    def colour(self, x, y):
        c = self.wall(x, y)
        c = self.passage_layer(c, x, y)
        c = self.floor_layer(c, x, y)
        c = self.treasure_layer(c, x, y)
        c = self.title_layer(c, x, y)
        c = self.walker_layer(c, x, y)
        c = self.chain_layer(c, x, y)
        for lamp, size in self.lanterns:
            c = self.lantern(c, x, y, lamp, size)
        c = self.ceiling_layer(c, x, y)
        c = self.glow_layer(c, x, y)
        return self.frame_layer(c, x, y)


def make_banner():
    global PIXEL
    banner = Banner()
    save_jpeg("banner.jpg", paint(BANNER_WIDTH, BANNER_HEIGHT, banner.colour))
    # Screens scaled by 2 or 3 (or anything between) draw from these, as sharp as the cave beside.
    for ratio in (2, 3):
        PIXEL = 1 / ratio
        rows = paint(BANNER_WIDTH * ratio, BANNER_HEIGHT * ratio, lambda x, y: banner.colour(x / ratio, y / ratio))
        save_jpeg(f"banner@{ratio}x.jpg", rows)
    PIXEL = 1.0


# ---------------------------------------------------------------- arrow buttons

ARROW_POINTING_RIGHT = [(6.5, 12.3), (15, 12.3), (15, 7), (23.8, 15), (15, 23), (15, 17.7), (6.5, 17.7)]
DIRECTIONS = {"right": (1, 0), "down": (0, 1), "left": (-1, 0), "up": (0, -1)}


def arrow_distance(x, y, direction):
    """The arrow drawn pointing right, turned to its direction about the button's centre."""
    ux, uy = direction
    rx, ry = x - 15, y - 15
    return polygon(15 + rx * ux + ry * uy, 15 - rx * uy + ry * ux, ARROW_POINTING_RIGHT)


def arrow_button(direction):
    def colour(x, y):
        d = circle(x, y, 15, 15, 14)
        light = smoothstep(26, 4, math.hypot(x - 10, y - 9))
        face = mix((176, 92, 20), (255, 206, 104), light)
        face = mix(face, (255, 246, 210), 0.55 * cover(ellipse(x, y, 13, 9.5, 8.5, 5) + 1))
        face = mix(face, (96, 50, 12), cover(-d - 1.6))
        arrow = arrow_distance(x, y, direction)
        face = mix(face, (255, 238, 180), 0.7 * cover(arrow_distance(x - 0.8, y - 1, direction)))
        face = mix(face, (72, 34, 8), cover(arrow))
        return (*face, 255 * cover(d))
    return colour


def make_arrows():
    for name, direction in DIRECTIONS.items():
        save_png(f"arrow-{name}.png", paint(30, 30, arrow_button(direction)))


# ---------------------------------------------------------------- cave entrance

ENTRANCE_WIDTH, ENTRANCE_HEIGHT = 53, 36
MOUTH = range(13, 22), range(12, 26)  # columns, rows: where figures in the centre room show
COVER = range(7, 32)  # picture pixels over the centre room, in both directions
MOUTH_DARK = (20, 15, 10)


def in_mouth(x, y):
    return x in MOUTH[0] and y in MOUTH[1]


class Entrance:
    """A heap of boulders with a timbered mouth, as exact pixels, no smoothing: the cave view
    keys both layers on a single colour, so any blended edge would show as a fringe."""

    def __init__(self):
        self.noise = Noise(3)
        self.boulders = Boulders(5, 40, ENTRANCE_WIDTH, ENTRANCE_HEIGHT, radius=6)
        self.rock = [[self.is_rock(x, y) for x in range(ENTRANCE_WIDTH)] for y in range(ENTRANCE_HEIGHT)]

    def is_rock(self, x, y):
        """A crag over the centre room, steep enough to leave the figures in the rooms around it
        in view, with low boulders at its feet."""
        if y > 33:
            return False
        if x in COVER and y in COVER:
            return True  # whatever the noise does, figures in the centre room show only through the mouth
        crag = min(box(x, y, 5.5, 5.5, 28, 40, 5), box(x, y, 20, 5.5, 34.5, 40, 7))
        boulders = min(box(x, y, 32, 28.5, 41.5, 40, 4), box(x, y, 0.5, 29.5, 7, 40, 3))
        return min(crag + 1.2 * self.noise.value(x / 4, y / 4) - 0.3, boulders) < 0

    def ground(self, x, y):
        return not (0 <= x < ENTRANCE_WIDTH and 0 <= y < ENTRANCE_HEIGHT and self.rock[y][x])

    def rock_colour(self, x, y):
        if self.ground(x, y - 1) or self.ground(x - 1, y):
            return (196, 192, 184)
        if self.ground(x, y + 1) or self.ground(x + 1, y):
            return (62, 58, 54)
        light, crack = self.boulders.at(x, y)
        slope = 1.1 - 0.25 * x / ENTRANCE_WIDTH - 0.25 * y / ENTRANCE_HEIGHT
        if crack < 0.45:
            return shade((74, 70, 66), slope)
        return shade((150, 146, 138), light * slope)

    def timber(self, x, y):
        """The frame around the mouth and the trodden path below it, or None."""
        if 10 <= x <= 24 and y in (10, 11):
            return (160, 112, 62) if y == 10 else (112, 74, 40)
        if x in (11, 12, 22, 23) and 12 <= y <= 27:
            return (150, 104, 58) if x in (11, 22) else (98, 64, 34)
        if 13 <= x <= 21 and y >= 26 and abs(x - 17) <= 3 + (y - 26):
            return shade((118, 100, 80), 0.86 + 0.28 * self.noise.value(x * 1.7, y * 1.7))
        return None

    LANTERN = {(24, 13): (84, 70, 56), (24, 14): (255, 222, 110), (24, 15): (236, 146, 44)}

    def mouth(self, x, y):
        side = min(x - 13, 21 - x)
        warmth = smoothstep(18, 25, y) * smoothstep(0, 3, side)
        return add(shade(MOUTH_DARK, 1 + 0.5 * (side == 0)), (26, 16, 6), warmth)

    def lower_pixel(self, x, y):
        if in_mouth(x, y):
            return self.mouth(x, y)
        if self.ground(x, y):
            return (255, 255, 255)
        colour = self.LANTERN.get((x, y)) or self.timber(x, y) or self.rock_colour(x, y)
        colour = add(colour, (255, 170, 70), 0.3 * smoothstep(4.5, 0, math.hypot(x - 24, y - 14)))
        return tuple(int(clamp(round(c), 12, 243)) for c in colour)  # never a key colour

    def layers(self):
        lower = [[self.lower_pixel(x, y) for x in range(ENTRANCE_WIDTH)] for y in range(ENTRANCE_HEIGHT)]
        upper = [[(0, 0, 0) if self.ground(x, y) or in_mouth(x, y) else lower[y][x]
                  for x in range(ENTRANCE_WIDTH)] for y in range(ENTRANCE_HEIGHT)]
        return lower, upper


def make_entrance():
    lower, upper = Entrance().layers()
    save_png("entrance-lower.png", lower)
    save_png("entrance-upper.png", upper)


# ---------------------------------------------------------------- icon

def over(below, colour, alpha):
    """Straight-alpha RGBA `below` with `colour` laid over it at `alpha`."""
    total = alpha + below[3] / 255 * (1 - alpha)
    if total <= 0:
        return (0, 0, 0, 0)
    keep = below[3] / 255 * (1 - alpha)
    return (*((c * alpha + b * keep) / total for c, b in zip(colour, below)), 255 * total)


class Icon:
    """A hill of boulders with a glowing cave mouth and a walker with a lamp, on a clear ground.
    Drawn in a 100-unit square and scaled to each size."""

    LAMP_GLOW = (255, 170, 70)

    def __init__(self, size):
        self.px = 100 / size  # units per pixel
        self.noise = Noise(9)
        self.boulders = Boulders(4, 26, 100, 92, radius=16)

    def hill(self, u, v):
        lumps = 3.0 * (self.noise.fbm(u / 14, v / 14, 3) - 0.5)
        dome = (abs((u - 50) / 47) ** 2.6 + abs((v - 92) / 80) ** 2.6) ** (1 / 2.6) - 1
        return max(dome * 45 + lumps, v - 92)

    @staticmethod
    def mouth(u, v):
        arch = min(circle(u, v, 50, 52, 20), box(u, v, 30, 52, 70, 92))
        teeth = min(polygon(u, v, [(x - 3.5, 28), (x + 3.5, 28), (x, 28 + length)])
                    for x, length in ((41, 14), (49, 18), (58, 12)))
        return max(arch, -teeth)

    def rock(self, u, v, hill, mouth):
        light, crack = self.boulders.at(u, v)
        texture = 0.88 + 0.24 * self.noise.fbm(u / 4, v / 4, 3)
        rock = shade((160, 150, 136), light * texture * (1.12 - 0.0035 * (u + v)))
        rock = mix(rock, (66, 58, 52), cover((crack - 0.7) / self.px))
        rock = add(rock, self.LAMP_GLOW, 0.45 * smoothstep(9, 0, mouth) * smoothstep(30, 80, v))
        return mix(rock, (44, 36, 30), cover(-(hill + 1.0 + self.px) / self.px))

    def cave(self, u, v, mouth):
        inside = mix((120, 78, 36), (18, 12, 9), smoothstep(0, 13, -mouth))
        return add(inside, self.LAMP_GLOW, 0.8 * math.exp(-((u - 56) ** 2 + (v - 80) ** 2) / 180))

    def walker(self, colour, u, v):
        scale, left, top = 2.05, 35, 92 - 20 * 2.05
        hand_x, hand_y = left + 18.5 * scale, top + 10 * scale
        lamp_y = hand_y + 6
        colour = add(colour, self.LAMP_GLOW, 0.9 * math.exp(-((u - hand_x) ** 2 + (v - lamp_y) ** 2) / 60))
        d = polygon(u, v, figure_outline(left, top, scale))
        body = mix((250, 72, 50), (170, 28, 22), smoothstep(top, 92, v))
        colour = mix(colour, (24, 10, 6), cover((d - 1.0 - 0.6 * self.px) / self.px))
        colour = mix(colour, body, cover(d / self.px))
        handle = max(abs(u - hand_x) - 0.5, hand_y - v, v - lamp_y)
        colour = mix(colour, (60, 40, 20), cover(handle / self.px))
        return mix(colour, (255, 240, 170), cover(circle(u, v, hand_x, lamp_y, 2.6) / self.px))

    def colour(self, x, y):
        u, v = x * self.px, y * self.px
        hill, mouth = self.hill(u, v), self.mouth(u, v)
        scene = mix(self.rock(u, v, hill, mouth), (48, 38, 30), cover((mouth - 2.5) / self.px))
        scene = self.walker(mix(scene, self.cave(u, v, mouth), cover(mouth / self.px)), u, v)
        pixel = over((0, 0, 0, 0), (40, 30, 22), 0.4 * cover(ellipse(u, v, 50, 92.5, 47, 4.5) / self.px))
        return over(pixel, scene, cover(hill / self.px))


class SmallIcon:
    """The icon for menus and panels (16 to 32 pixels): the same hill, mouth and walker with its
    lamp as a few bold, flat shapes on a 16-unit grid, since the big icon's boulders and teeth
    would shrink into a blur."""

    LAMP = (10.3, 12.9)

    def __init__(self, size):
        self.px = 16 / size  # units per pixel

    def cover(self, distance):
        return cover(distance / self.px)

    @staticmethod
    def hill(u, v):
        return min(box(u, v, 0.5, 8.5, 15.5, 15.5), circle(u, v, 8, 8.5, 7.5))

    @staticmethod
    def mouth(u, v):
        return min(circle(u, v, 8, 9.6, 3.4), box(u, v, 4.6, 9.6, 11.4, 15.5))

    @staticmethod
    def walker(u, v):
        return min(circle(u, v, 7.3, 9.2, 1.3), bar(u, v, 7.1, 10.5, 7.1, 12.8, 0.95),
                   bar(u, v, 7.1, 12.4, 5.7, 15.4, 0.7), bar(u, v, 7.1, 12.4, 8.5, 15.4, 0.7),
                   bar(u, v, 7.3, 11.0, 9.6, 12.2, 0.55))

    def colour(self, x, y):
        u, v = x * self.px, y * self.px
        hill, mouth = self.hill(u, v), self.mouth(u, v)
        rock = mix((206, 196, 180), (118, 106, 96), smoothstep(4, 24, u + v))
        glow = math.exp(-((u - self.LAMP[0]) ** 2 + (v - self.LAMP[1]) ** 2) / 6)
        cave = add((24, 16, 11), Icon.LAMP_GLOW, 0.75 * glow)
        scene = mix(rock, (44, 34, 28), self.cover(mouth - 0.9))
        scene = mix(scene, cave, self.cover(mouth))
        scene = mix(scene, (230, 40, 28), self.cover(self.walker(u, v)))
        scene = mix(scene, (255, 240, 160), self.cover(circle(u, v, *self.LAMP, 0.95)))
        outline = over((0, 0, 0, 0), (44, 34, 28), self.cover(hill))
        return over(outline, scene, self.cover(hill + 1.0))


def svg_icon():
    """The big icon's hill, mouth and walker as vector shapes, for any size the desktop asks for."""
    def points(outline):
        return " ".join(f"{u:.1f},{v:.1f}" for u, v in outline)

    steps = [math.pi * i / 48 for i in range(49)]
    dome = [(50 + 47 * math.copysign(abs(math.cos(t)) ** (2 / 2.6), math.cos(t)),
             92 - 80 * abs(math.sin(t)) ** (2 / 2.6)) for t in steps]
    teeth = " ".join(f'<polygon points="{points([(x - 3.5, 28), (x + 3.5, 28), (x, 28 + length)])}"/>'
                     for x, length in ((41, 14), (49, 18), (58, 12)))
    scale, left, top = 2.05, 35, 92 - 20 * 2.05
    hand_x, hand_y = left + 18.5 * scale, top + 10 * scale
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 100 100">
  <defs>
    <linearGradient id="rock" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#c4b8a6"/><stop offset="1" stop-color="#6e655b"/>
    </linearGradient>
    <radialGradient id="cave" cx="56" cy="80" r="34" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffa040"/><stop offset="0.45" stop-color="#784e24"/>
      <stop offset="1" stop-color="#120c09"/>
    </radialGradient>
    <linearGradient id="body" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fa4832"/><stop offset="1" stop-color="#aa1c16"/>
    </linearGradient>
    <radialGradient id="glow">
      <stop offset="0" stop-color="#ffaa46" stop-opacity="0.9"/><stop offset="1" stop-color="#ffaa46" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <ellipse cx="50" cy="92.5" rx="47" ry="4.5" fill="#281e16" fill-opacity="0.4"/>
  <polygon points="{points(dome)}" fill="url(#rock)" stroke="#2c241e" stroke-width="2"/>
  <path d="M30,92 V52 A20,20 0 0 1 70,52 V92 Z" fill="url(#cave)" stroke="#30261e" stroke-width="3"/>
  <g fill="url(#rock)" stroke="#30261e" stroke-width="1">{teeth}</g>
  <polygon points="{points(figure_outline(left, top, scale))}" fill="url(#body)" stroke="#180a06" stroke-width="1.5"/>
  <line x1="{hand_x:.1f}" y1="{hand_y:.1f}" x2="{hand_x:.1f}" y2="{hand_y + 6:.1f}" stroke="#3c2814" stroke-width="1"/>
  <circle cx="{hand_x:.1f}" cy="{hand_y + 6:.1f}" r="9" fill="url(#glow)"/>
  <circle cx="{hand_x:.1f}" cy="{hand_y + 6:.1f}" r="2.6" fill="#fff0aa"/>
</svg>
"""


def make_icons():
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        rows = paint(size, size, (SmallIcon(size) if size <= 32 else Icon(size)).colour)
        save_png(f"icons/kavernik-{size}.png", rows)
        if size == 64:
            save_png("kavernik.png", rows)
    (HERE / "icons" / "kavernik.svg").write_text(svg_icon())


if __name__ == "__main__":
    make_entrance()
    make_arrows()
    make_icons()
    make_banner()
