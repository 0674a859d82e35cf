"""Draws the program icon: a round wooden board with the cross of 33 holes,
32 red pegs and the empty centre.

Large sizes (48 px and up) are drawn smoothly on a large canvas and reduced.
The small ones (16, 22, 24, 32 px) are drawn for their size: the pegs sit on
whole pixels, two or three pixels wide, so they stay sharp; at 16 px the
board shows five rows instead of seven.

Writes assets/icons/pernola-N.png for every size, and the window icon and
Windows icon in assets/pictures (pernola.png, 64 px; pernola.ico).

Usage: /usr/bin/python3 tools/icons/make_icons.py
"""
import os

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ICONS = os.path.join(REPO, "assets", "icons")
PICTURES = os.path.join(REPO, "assets", "pictures")

SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]

WOOD_LIGHT = np.array([232, 176, 112], float)
WOOD_DARK = np.array([176, 110, 52], float)
RIM = np.array([112, 60, 24], float)
HOLE = np.array([96, 50, 18], float)
PEG = np.array([212, 32, 30], float)
PEG_DARK = np.array([112, 6, 6], float)
PEG_LIGHT = np.array([255, 196, 188], float)


def cross(rows):
    """The holes of a cross-shaped board of rows x rows, arms a third wide."""
    arm = rows // 3 if rows > 5 else 1
    lo, hi = arm, rows - 1 - arm
    return [(r, c) for r in range(rows) for c in range(rows)
            if lo <= r <= hi or lo <= c <= hi]


def board(n, ss):
    """RGBA float array n*ss square: the board disc with its rim and shadow."""
    m = n * ss
    y, x = (np.mgrid[0:m, 0:m] + 0.5) / m
    img = np.zeros((m, m, 4))
    r = np.hypot(x - 0.5, y - 0.5)
    radius = 0.485 if n <= 32 else 0.47
    # shadow below the disc
    rs = np.hypot(x - 0.5, y - 0.515)
    shadow = np.clip((radius + 0.01 - rs) * m / 2, 0, 1) * 0.45
    img[..., 3] = shadow
    face = np.clip((radius - r) * m, 0, 1)
    t = np.clip(((x - 0.5) + (y - 0.5)) / 1.2 + 0.5, 0, 1)[..., None]
    wood = WOOD_LIGHT * (1 - t) + WOOD_DARK * t
    # faint grain
    wood = wood * (1 + 0.035 * np.sin(y * 90 + np.sin(x * 7) * 3))[..., None]
    rim_width = max(0.045, 1.0 / n)
    rim = np.clip((r - (radius - rim_width)) * m, 0, 1)[..., None]
    colour = wood * (1 - rim) + RIM * rim
    img[..., :3] = colour
    img[..., 3] = face + shadow * (1 - face)
    # shadow pixels are black
    img[..., :3] *= (face / np.maximum(img[..., 3], 1e-6))[..., None]
    return img


def paint(img, mask, colour, alpha=1.0):
    a = (np.clip(mask, 0, 1) * alpha)[..., None]
    img[..., :3] = img[..., :3] * (1 - a) + colour * a
    img[..., 3:] = img[..., 3:] * (1 - a) + a


def ball(img, cx, cy, rad, m):
    """A shaded red ball with its soft shadow, centred at (cx, cy) in pixels."""
    x0, x1 = int(max(cx - 2 * rad, 0)), int(min(cx + 2 * rad + 2, m))
    y0, y1 = int(max(cy - 2 * rad, 0)), int(min(cy + 2 * rad + 2, m))
    sub = img[y0:y1, x0:x1]
    y, x = np.mgrid[y0:y1, x0:x1] + 0.5
    sd = np.hypot(x - cx - 0.25 * rad, y - cy - 0.35 * rad)
    paint(sub, np.clip((rad * 1.05 - sd) / (0.35 * rad), 0, 1), np.zeros(3), 0.35)
    d = np.hypot(x - cx, y - cy)
    inside = np.clip(rad - d + 0.5, 0, 1)
    h = np.hypot(x - (cx - 0.38 * rad), y - (cy - 0.42 * rad)) / (1.55 * rad)
    h = np.clip(h, 0, 1)[..., None]
    colour = np.where(h < 0.35, PEG_LIGHT * (1 - h / 0.35) + PEG * (h / 0.35),
                      PEG * (1 - (h - 0.35) / 0.65) + PEG_DARK * ((h - 0.35) / 0.65))
    a = inside[..., None]
    sub[..., :3] = sub[..., :3] * (1 - a) + colour * a


def hole(img, cx, cy, rad):
    m = img.shape[0]
    y, x = np.mgrid[0:m, 0:m] + 0.5
    paint(img, np.clip(rad - np.hypot(x - cx, y - cy) + 0.5, 0, 1), HOLE)


def smooth(n):
    ss = max(1, 2048 // n)
    m = n * ss
    img = board(n, ss)
    pitch = 0.112 * m
    for r, c in cross(7):
        cx, cy = m / 2 + (c - 3) * pitch, m / 2 + (r - 3) * pitch
        if (r, c) == (3, 3):
            hole(img, cx, cy, 0.032 * m)
        else:
            ball(img, cx, cy, 0.047 * m, m)
    return reduce(img, ss)


def pixel_pegs(n):
    """The small sizes: rows, pitch and peg size in whole pixels."""
    return {16: (5, 3, 2), 22: (7, 3, 2), 24: (7, 3, 2), 32: (7, 4, 3)}[n]


def small(n):
    img = reduce(board(n, 8), 8)
    rows, pitch, size = pixel_pegs(n)
    span = (rows - 1) * pitch + size
    off = (n - span) // 2
    mid = rows // 2
    light = np.array([255, 150, 140], float)
    for r, c in cross(rows):
        x, y = off + c * pitch, off + r * pitch
        if (r, c) == (mid, mid):
            img[y:y + size, x:x + size, :3] = HOLE
            continue
        if size == 2:
            cells = [[light, PEG], [PEG, PEG_DARK]]
        else:
            edge = (PEG + PEG_DARK) / 2
            cells = [[None, light, None], [PEG, PEG, edge], [None, edge, None]]
        for dy, line in enumerate(cells):
            for dx, colour in enumerate(line):
                if colour is None:
                    # the corners of a 3-pixel peg: half peg, half board
                    img[y + dy, x + dx, :3] = img[y + dy, x + dx, :3] * 0.55 + PEG * 0.45
                else:
                    img[y + dy, x + dx, :3] = colour
                img[y + dy, x + dx, 3] = 1.0
    return img


def reduce(img, ss):
    """Averages ss x ss blocks, weighting colour by coverage."""
    if ss == 1:
        return img
    m = img.shape[0] // ss
    a = img[..., 3:]
    rgb = (img[..., :3] * a).reshape(m, ss, m, ss, 3).mean(axis=(1, 3))
    alpha = a.reshape(m, ss, m, ss, 1).mean(axis=(1, 3))
    out = np.zeros((m, m, 4))
    out[..., :3] = rgb / np.maximum(alpha, 1e-6)
    out[..., 3:] = alpha
    return out


def to_image(img):
    return Image.fromarray(np.clip(np.round(img * [1, 1, 1, 255]), 0, 255).astype(np.uint8), "RGBA")


def main():
    os.makedirs(ICONS, exist_ok=True)
    images = {}
    for n in SIZES:
        images[n] = to_image(small(n) if n <= 32 else smooth(n))
        images[n].save(os.path.join(ICONS, "pernola-%d.png" % n), optimize=True)
    images[64].save(os.path.join(PICTURES, "pernola.png"), optimize=True)
    ico = [images[n] for n in (16, 32, 48, 64, 256)]
    ico[-1].save(os.path.join(PICTURES, "pernola.ico"), sizes=[im.size for im in ico], append_images=ico[:-1])
    print("icons written to %s" % ICONS)


if __name__ == "__main__":
    main()
