"""Composes test boards from the committed pictures, the way the game draws
them: the background, then for every cell with a peg its frame copied into a
black 46 x 46 scratch image and drawn at Feldpos with black left out, in
ascending cell order.

Usage: python3 preview.py OUTDIR [PICTURE DIR]   writes OUTDIR/board<N>_full.png,
board<N>_play.png (some pegs taken, one selected), a 2x zoom of the latter
and board<N>_play@2x.png, the same board from the double-size pictures.
"""
import os
import random
import sys

import numpy as np
from PIL import Image

import geometry

PICS = os.path.join(geometry.REPO, "assets", "pictures")
FILES = {n: (geometry.BACKGROUND[n],) + tuple(s + ".bmp" for s in geometry.STRIPS[n]) for n in geometry.BACKGROUND}
name2x = geometry.name2x


def compose(layout, brett, scale=1, pics=PICS):
    geo = geometry.load()
    w, h = (v * scale for v in geo["frame"][layout])
    names = [n if scale == 1 else name2x(n) for n in FILES[layout]]
    kopie = np.asarray(Image.open(os.path.join(pics, names[0])).convert("RGB")).copy()
    strips = [None] + [np.asarray(Image.open(os.path.join(pics, n)).convert("RGB")) for n in names[1:]]
    side = 46 * scale
    for c, state in enumerate(brett, start=1):
        if state == 0:
            continue
        stein = np.zeros((side, side, 3), np.uint8)
        stein[:h, :w] = strips[state][:, (c - 1) * w:c * w]
        x, y = (v * scale for v in geo["feldpos"][layout][c - 1])
        opaque = stein.max(axis=2) > 0  # transparent colour: bottom-left pixel, black
        region = kopie[y:y + side, x:x + side]
        o = opaque[:region.shape[0], :region.shape[1]]
        region[o] = stein[:region.shape[0], :region.shape[1]][o]
    return Image.fromarray(kopie)


def main():
    out = sys.argv[1]
    pics = sys.argv[2] if len(sys.argv) > 2 else PICS
    os.makedirs(out, exist_ok=True)
    rnd = random.Random(4)
    for layout in range(1, 5):
        if not os.path.exists(os.path.join(pics, FILES[layout][1])):
            continue
        n = len(geometry.grid_cells(layout))
        compose(layout, [1] * n, 1, pics).save(os.path.join(out, "board%d_full.png" % layout))
        brett = [0 if rnd.random() < 0.35 else 1 for _ in range(n)]
        brett[n // 2] = 2
        img = compose(layout, brett, 1, pics)
        img.save(os.path.join(out, "board%d_play.png" % layout))
        if os.path.exists(os.path.join(pics, name2x(FILES[layout][1]))):
            compose(layout, brett, 2, pics).save(os.path.join(out, "board%d_play@2x.png" % layout))
        img.crop((60, 120, 360, 345)).resize((600, 450), Image.NEAREST).save(
            os.path.join(out, "board%d_zoom.png" % layout))


if __name__ == "__main__":
    main()
