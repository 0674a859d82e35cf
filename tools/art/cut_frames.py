"""Cuts the rendered scenes into the board pictures and peg strips.

For one layout, WORKDIR/L<n>/ holds, rendered at twice the board's size,
  bg.png              the scene without pegs
  peg_c<k>_g<g>.png   the pegs of parity group g (0..3) in colour k (1, 2)
  all.png             a peg in every hole (for the thumbnails)
  bg_en.png, all_en.png  the same in English, for a scene with words in it
and mask.png, the board and props alone at the board's size (copied to
tools/art/masks/ for the edge check).
A peg's picture is where its render differs from the background, grown by
GROW pixels so that it carries a little of the board around the peg, and cut
at the cell's frame; everything else in the frame is pure black, which the
game never draws. The margin of a later cell never covers an earlier cell's
peg; where two pegs themselves overlap, the later (nearer) one is in front,
as the game draws them.

Both sets are cut alike: the 1x set from the renders reduced by half (each
1x pixel the mean of its four), the @2x set from the renders themselves,
with frames, positions and margins doubled. The 1x frames of layout 2 keep
the drawn pixels of the committed Blau2.bmp: they are the hit shapes.

With --pegs-only only the strips and backgrounds are cut, from bg.png and
the peg renders; the thumbnails and the edge mask are left as they are.

Usage: python3 cut_frames.py [--pegs-only] WORKDIR OUTDIR LAYOUT...
"""
import os
import sys

import numpy as np
from PIL import Image

import geometry
from geometry import BACKGROUND, STRIPS, load_picture, name2x

THRESHOLD = 3      # a channel differing by more than this is part of the peg
GROW = 2           # board margin around the peg, pixels at 1x
THUMB = {n: "Bild%d.jpg" % n for n in range(1, 5)}
# On layout 4 the pegs are drawn on a black screen: black there is meant to
# be transparent, so it is kept black.
KEEP_BLACK = {4}


def halve(img):
    """A double-size render reduced by half: each pixel the mean of four."""
    h, w = img.shape[0] // 2, img.shape[1] // 2
    q = img[:2 * h, :2 * w].astype(np.int32).reshape(h, 2, w, 2, 3).sum(axis=(1, 3))
    return ((q + 2) // 4).astype(np.int16)


def dilate(mask, r):
    out = mask.copy()
    h, w = mask.shape
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy > r * r + r:
                continue
            src = mask[max(0, -dy):h - max(0, dy), max(0, -dx):w - max(0, dx)]
            out[max(0, dy):h - max(0, -dy), max(0, dx):w - max(0, -dx)] |= src
    return out


def fill_holes(mask):
    """Adds to mask every pixel not connected to the border through unmasked
    pixels (the socket seen through a ring, a highlight gap)."""
    h, w = mask.shape
    seen = mask.copy()
    stack = [(y, x) for y in range(h) for x in (0, w - 1)] + [(y, x) for x in range(w) for y in (0, h - 1)]
    while stack:
        y, x = stack.pop()
        if seen[y, x]:
            continue
        seen[y, x] = True
        for yy, xx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
            if 0 <= yy < h and 0 <= xx < w and not seen[yy, xx]:
                stack.append((yy, xx))
    return mask | ~seen


def save_jpeg(img, path, quality=92):
    img.save(path, "JPEG", quality=quality, optimize=True, progressive=False, subsampling=0)


def cut(work, out, layout, pegs_only=False):
    d = os.path.join(work, "L%d" % layout)
    bg2 = load_picture(os.path.join(d, "bg.png"))
    # the peg renders cover only the pegs' region; elsewhere they are bg
    x0, y0, x1, y1 = geometry.peg_region(layout, 2)
    renders2 = {}
    for k in (1, 2):
        for g in range(4):
            r = bg2.copy()
            r[y0:y1, x0:x1] = load_picture(os.path.join(d, "peg_c%d_g%d.png" % (k, g)))[y0:y1, x0:x1]
            renders2[(k, g)] = r
    fixed = None
    if layout == 2 and os.path.exists(os.path.join(out, "Blau2.bmp")):
        fixed = load_picture(os.path.join(out, "Blau2.bmp")).max(axis=2) > 0
    drawn = cut_scale(out, layout, 1, halve(bg2), {k: halve(v) for k, v in renders2.items()}, fixed)
    # At double size a frame draws at least what its 1x frame draws, doubled.
    doubled = [np.repeat(np.repeat(m, 2, axis=0), 2, axis=1) for m in drawn]
    cut_scale(out, layout, 2, bg2, renders2, None, doubled)
    if pegs_only:
        return

    save_thumbnails(out, layout, os.path.join(d, "all.png"))
    # The English twins ("Name-en") of a scene with words in it.
    if os.path.exists(os.path.join(d, "bg_en.png")):
        bg2_en = load_picture(os.path.join(d, "bg_en.png"))
        save_background(out, layout, 1, halve(bg2_en), "-en")
        save_background(out, layout, 2, bg2_en, "-en")
        save_thumbnails(out, layout, os.path.join(d, "all_en.png"), "-en")
    masks = os.path.join(geometry.HERE, "masks")
    os.makedirs(masks, exist_ok=True)
    mask = Image.open(os.path.join(d, "mask.png")).convert("L").point(lambda v: 255 if v else 0).convert("1")
    mask.save(os.path.join(masks, "layout%d.png" % layout), optimize=True)


def english(name, suffix):
    """The name of a picture's twin: "Original4.bmp" and "-en" give "Original4-en.bmp"."""
    stem, ext = os.path.splitext(name)
    return stem + suffix + ext


def save_thumbnails(out, layout, render, suffix=""):
    allimg = Image.open(render).convert("RGB")
    name = english(THUMB[layout], suffix)
    save_jpeg(allimg.resize((150, 113), Image.LANCZOS), os.path.join(out, name), 90)
    save_jpeg(allimg.resize((300, 226), Image.LANCZOS), os.path.join(out, name2x(name)), 90)


def save_background(out, layout, scale, bg, suffix=""):
    bgimg = Image.fromarray(bg.astype(np.uint8), "RGB")
    name = english(BACKGROUND[layout], suffix)
    if name.endswith(".bmp"):
        if scale == 1:
            bgimg.save(os.path.join(out, name))
        else:
            bgimg.save(os.path.join(out, name2x(name)), optimize=True)
    else:
        save_jpeg(bgimg, os.path.join(out, name if scale == 1 else name2x(name)))


def cut_scale(out, layout, scale, bg, renders, fixed, cover=None):
    """Cuts the strips and writes the background of one layout at one scale.
    `fixed`, when given, is the drawn-pixel mask of the selected strip that
    the frames must keep; `cover`, per cell, pixels of the frame that must
    be drawn besides the peg's own. Returns each cell's drawn-pixel mask
    (frame-sized)."""
    geo = geometry.load()
    w, h = (v * scale for v in geo["frame"][layout])
    pos = [(x * scale, y * scale) for x, y in geo["feldpos"][layout]]
    grow = GROW * scale
    cells = geometry.grid_cells(layout)
    H, W = bg.shape[:2]

    differs = {g: (np.abs(renders[(1, g)] - bg).max(axis=2) > THRESHOLD) |
                  (np.abs(renders[(2, g)] - bg).max(axis=2) > THRESHOLD) for g in range(4)}
    core = []
    report = []
    for i, (r, c) in enumerate(cells):
        g = (r % 2) * 2 + (c % 2)
        x, y = pos[i]
        m = differs[g]
        # how far the peg's influence reaches outside its frame
        x0, y0, x1, y1 = max(0, x - 10 * scale), max(0, y - 10 * scale), min(W, x + w + 10 * scale), min(H, y + h + 10 * scale)
        win = m[y0:y1, x0:x1].copy()
        win[y - y0:y - y0 + h, x - x0:x - x0 + w] = False
        leak = int(win.sum())
        frame = np.zeros((H, W), bool)
        frame[y:y + h, x:x + w] = True
        core.append(m & frame)
        ys, xs = np.nonzero(core[-1])
        report.append((i + 1, leak, xs.min() - x if len(xs) else -1, ys.min() - y if len(ys) else -1,
                       x + w - 1 - xs.max() if len(xs) else -1, y + h - 1 - ys.max() if len(ys) else -1))

    masks = []
    earlier = np.zeros((H, W), bool)
    for i in range(len(cells)):
        x, y = pos[i]
        frame = np.zeros((H, W), bool)
        frame[y:y + h, x:x + w] = True
        grown = dilate(core[i], grow) & frame
        masks.append(core[i] | (grown & ~earlier))
        earlier |= core[i]

    drawn = []
    for k, name in zip((1, 2), STRIPS[layout]):
        strip = np.zeros((h, w * len(cells), 3), np.uint8)
        for i, (r, c) in enumerate(cells):
            g = (r % 2) * 2 + (c % 2)
            x, y = pos[i]
            src = renders[(k, g)][y:y + h, x:x + w]
            mk = masks[i][y:y + h, x:x + w]
            if fixed is not None:
                mk = fixed[:, i * w:(i + 1) * w]
            else:
                if cover is not None:
                    mk = mk | cover[i]
                if layout not in KEEP_BLACK:
                    mk = fill_holes(mk)
            if k == 1:
                drawn.append(mk)
            fr = np.where(mk[..., None], src, 0).astype(np.uint8)
            if layout not in KEEP_BLACK:
                black = mk & (fr.max(axis=2) == 0)
                fr[black] = 1
            strip[:, i * w:(i + 1) * w] = fr
        if scale == 1:
            Image.fromarray(strip, "RGB").save(os.path.join(out, name + ".bmp"))
        else:
            Image.fromarray(strip, "RGB").save(os.path.join(out, name2x(name + ".png")), optimize=True)

    save_background(out, layout, scale, bg)

    leaks = [r for r in report if r[1] > 0]
    margins = np.array([r[2:] for r in report])
    print("layout %d @%dx: frames %d, peg starts at least %d px / at most %d px inside (left), "
          "%d / %d (top); free at right >= %d, bottom >= %d"
          % (layout, scale, len(cells), margins[:, 0].min(), margins[:, 0].max(),
             margins[:, 1].min(), margins[:, 1].max(), margins[:, 2].min(), margins[:, 3].min()))
    if leaks:
        print("  cells whose render differs outside their frame (pixels): "
              + ", ".join("%d:%d" % (r[0], r[1]) for r in leaks))
    return drawn


def main():
    args = sys.argv[1:]
    pegs_only = "--pegs-only" in args
    if pegs_only:
        args.remove("--pegs-only")
    work, out = args[0], args[1]
    os.makedirs(out, exist_ok=True)
    for a in args[2:]:
        cut(work, out, int(a), pegs_only)


if __name__ == "__main__":
    main()
