#!/usr/bin/python3
"""Measures the committed board pictures, as a player and an art director
would look at them, and fails when a figure is out of bounds.

Per layout and scale (the 1x pictures and the double-size @2x set):

seam      Each peg frame drawn alone on its background: across the frame's
          outline (a drawn pixel next to one the game leaves out) the step
          from the frame to the background, less the background's own step
          between the same two pixels. The worst cell's excess, in grey
          levels (0..255, mean of R, G, B), must stay at most SEAM_LIMIT.
centre    The peg itself (where the frame differs strongly from the
          background) must start 1 to 4 px right of and below the frame
          corner, as the camera fit puts it, and end inside the frame; on
          layouts 1, 3 and 4 the peg's centre lies near its hit box's centre.
colour    Plain against selected peg, mean colour of the drawn pixels:
          CIE76 colour difference with normal sight and under the Machado
          (2009) simulation of protanopia and deuteranopia, and the
          difference in lightness L*. On layouts 3 and 4 the selected peg
          must reach COLOUR_MIN in all three and LIGHTNESS_MIN in L*; on
          layout 3 the same against the board (the background under the
          selected frames' drawn pixels, what an empty hole shows there).
edge      Boards and props lie fully inside their pictures: the object masks
          rendered with the scenes (tools/art/masks/) have nothing in the
          outer EDGE px.
dimple    Layout 1's empty holes: the inside of each dimple is at least
          DIMPLE_MIN darker (luminance) than the board around it.
scale     The @2x background reduced to half size matches the 1x one; the
          @2x frames cover the 1x frames' drawn pixels, doubled (not on
          layout 4, whose black is the screen's own at both sizes).
hits      Blau2's non-black pixels are the layout-2 hit shapes and must not
          change (a fingerprint of the mask).

Usage: check_pictures.py [PICTURE DIR]    prints the figures, exits 1 on a fault
"""
import hashlib
import json
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import geometry  # noqa: E402
from geometry import BACKGROUND, STRIPS, load_picture, name2x  # noqa: E402

SEAM_LIMIT = 1.0
COLOUR_MIN = 30.0
LIGHTNESS_MIN = 20.0
# Layouts whose selected peg must stand out by COLOUR_MIN and LIGHTNESS_MIN
# from the plain peg, and from the board
SELECTED_VS_PLAIN = {3, 4}
SELECTED_VS_BOARD = {3}
EDGE = 2
DIMPLE_MIN = 0.25
# px between the peg's centre and its hit box's centre (1x); layout 1's boxes
# reach five rows below the ball by design
CENTRE_LIMIT = {1: 4.5, 3: 2.0, 4: 3.0}
SCALE_LIMIT = 3.0       # mean grey-level difference of the reduced @2x background
COVER_MIN = 0.97        # share of the doubled 1x drawn pixels the @2x frame draws
# The layout-2 hit shapes: sha256 of Blau2.bmp's drawn pixels (numpy.packbits
# of the mask, row by row).
BLAU2_MASK_SHA256 = "05fbe73948cfda9859904f6c6a61a8094b44edbf19534c71493842b244f86338"

MASKS = os.path.join(HERE, "masks")
CAMERAS = os.path.join(HERE, "cameras.json")


def strip_file(name, scale):
    return name + ".bmp" if scale == 1 else name2x(name + ".png")


def background_file(layout, scale):
    n = BACKGROUND[layout]
    return n if scale == 1 else name2x(n)


# ---------------------------------------------------------------- colour
def srgb_to_linear(c):
    c = np.asarray(c, float) / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def linear_to_srgb(c):
    c = np.clip(c, 0.0, 1.0)
    return 255.0 * np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)


_XYZ = np.array([[0.4124564, 0.3575761, 0.1804375],
                 [0.2126729, 0.7151522, 0.0721750],
                 [0.0193339, 0.1191920, 0.9503041]])
_WHITE = np.array([0.95047, 1.0, 1.08883])
# Machado, Oliveira, Fernandes (2009), severity 1, in linear RGB.
SIMULATION = {
    "protan": np.array([[0.152286, 1.052583, -0.204868],
                        [0.114503, 0.786281, 0.099216],
                        [-0.003882, -0.048116, 1.051998]]),
    "deutan": np.array([[0.367322, 0.860646, -0.227968],
                        [0.280085, 0.672501, 0.047413],
                        [-0.011820, 0.042940, 0.968881]]),
}


def lab(rgb):
    xyz = srgb_to_linear(rgb) @ _XYZ.T / _WHITE
    f = np.where(xyz > 216 / 24389, np.cbrt(xyz), (24389 / 27 * xyz + 16) / 116)
    return np.array([116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])])


def simulate(rgb, kind):
    return linear_to_srgb(srgb_to_linear(rgb) @ SIMULATION[kind].T)


def luminance(img):
    return img.astype(float) @ np.array([0.2126, 0.7152, 0.0722])


# ---------------------------------------------------------------- checks
class Report:
    def __init__(self):
        self.lines = []
        self.faults = []

    def line(self, text):
        self.lines.append(text)
        print(text)

    def require(self, ok, text):
        if not ok:
            self.faults.append(text)
            print("  FAULT: " + text)


def frames(strip, w, h, n):
    return [strip[:, c * w:(c + 1) * w] for c in range(n)]


def seam_excess(frame, bg, x, y):
    """Mean step across the frame's outline over the background's own step."""
    h, w = frame.shape[:2]
    drawn = frame.max(axis=2) > 0
    H, W = bg.shape[:2]
    seam = own = 0.0
    count = 0
    for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0)):
        # pairs (p inside, q neighbour) with p drawn and q left out or outside the frame
        ys, xs = np.nonzero(drawn)
        qy, qx = ys + dy, xs + dx
        inside = (qy >= 0) & (qy < h) & (qx >= 0) & (qx < w)
        out = ~inside.copy()
        out[inside] = ~drawn[qy[inside], qx[inside]]
        by, bx = y + qy[out], x + qx[out]
        on_board = (by >= 0) & (by < H) & (bx >= 0) & (bx < W)
        py, px = ys[out][on_board], xs[out][on_board]
        by, bx = by[on_board], bx[on_board]
        fp = frame[py, px]
        bp = bg[y + py, x + px]
        bq = bg[by, bx]
        seam += np.abs(fp - bq).mean(axis=1).sum()
        own += np.abs(bp - bq).mean(axis=1).sum()
        count += len(py)
    if count == 0:
        return 0.0
    return (seam - own) / count


def enclosed_black(frame):
    """Pure black pixels that the frame's black surround does not reach."""
    black = frame.max(axis=2) == 0
    h, w = black.shape
    m = np.ones((h + 2, w + 2), np.uint8)
    m[1:-1, 1:-1] = black
    img = Image.fromarray(m * 100).copy()
    ImageDraw.floodfill(img, (0, 0), 200)
    return int((np.asarray(img) == 100).sum())


def peg_box(frame, bg_patch, strong=48):
    """Bounding box (x0, y0, x1, y1) of the pixels that differ strongly from the board."""
    d = np.abs(frame - bg_patch).max(axis=2) > strong
    d &= frame.max(axis=2) > 0
    ys, xs = np.nonzero(d)
    if len(xs) == 0:
        return None
    return xs.min(), ys.min(), xs.max(), ys.max()


def hit_box_centre(geo, layout, c):
    """Centre of the cell's hit box relative to its frame corner (1x), or None."""
    # A box of whole pixels lo..hi has its centre at (lo + hi + 1) / 2.
    if layout == 1:
        s = geo["feldgroesse1"][c]
        return (s + 1) / 2.0, (s + 6) / 2.0
    if layout == 3:
        w, h = geo["feldgroesse3"][c]
        return (w + 1) / 2.0, (h + 1) / 2.0
    if layout == 4:
        return 11.5, 9.0
    return None


def check_layout(rep, pics, geo, layout, scale, figures):
    w0, h0 = geo["frame"][layout]
    w, h = w0 * scale, h0 * scale
    pos = [(x * scale, y * scale) for x, y in geo["feldpos"][layout]]
    n = len(pos)
    bg = load_picture(os.path.join(pics, background_file(layout, scale)))
    rep.require(bg.shape[:2] == (450 * scale, 600 * scale), "layout %d @%dx: background size %s" % (layout, scale, bg.shape[:2]))
    strips = []
    for name in STRIPS[layout]:
        s = load_picture(os.path.join(pics, strip_file(name, scale)))
        rep.require(s.shape[:2] == (h, w * n), "%s @%dx: strip size %s, expected %dx%d" % (name, scale, s.shape[:2][::-1], w * n, h))
        strips.append(frames(s, w, h, n))
    worst_seam, worst_cell = -1e9, 0
    worst_centre = 0.0
    corner = []
    means = []
    board_pixels = []
    for k, fr in enumerate(strips):
        drawn_pixels = []
        for c in range(n):
            x, y = pos[c]
            f = fr[c]
            # Layout 4's strokes glow on the screen's own black and carry no
            # board around them: their outline is the stroke's edge, no seam.
            e = seam_excess(f, bg, x, y) if layout != 4 else -1e9
            if e > worst_seam:
                worst_seam, worst_cell = e, c + 1
            box = peg_box(f, bg[y:y + h, x:x + w])
            rep.require(box is not None, "layout %d @%dx %s cell %d: no peg" % (layout, scale, STRIPS[layout][k], c + 1))
            if box is None:
                continue
            corner.append((box[0] / scale, box[1] / scale, (w - 1 - box[2]) / scale, (h - 1 - box[3]) / scale))
            hb = hit_box_centre(geo, layout, c)
            if hb is not None:
                cx, cy = (box[0] + box[2] + 1) / 2.0 / scale, (box[1] + box[3] + 1) / 2.0 / scale
                worst_centre = max(worst_centre, float(np.hypot(cx - hb[0], cy - hb[1])))
            if layout != 4:
                holes = enclosed_black(f)
                rep.require(holes == 0, "layout %d @%dx %s cell %d: %d pure black pixels inside the picture"
                            % (layout, scale, STRIPS[layout][k], c + 1, holes))
            drawn = f.max(axis=2) > 0
            drawn_pixels.append(f[drawn])
            if k == 1:
                board_pixels.append(bg[y:y + h, x:x + w][drawn])
        means.append(np.concatenate(drawn_pixels).mean(axis=0))
    corner = np.array(corner)
    seam_text = "seam excess worst %.2f (cell %d)" % (worst_seam, worst_cell) if layout != 4 else "no seam (strokes on black)"
    rep.line("layout %d @%dx: %s; peg starts %.1f..%.1f px right, %.1f..%.1f px below "
             "the corner, ends >= %.1f / %.1f px inside; hit-box centre offset <= %s"
             % (layout, scale, seam_text, corner[:, 0].min(), corner[:, 0].max(), corner[:, 1].min(),
                corner[:, 1].max(), corner[:, 2].min(), corner[:, 3].min(),
                "%.1f px" % worst_centre if layout != 2 else "-"))
    rep.require(worst_seam <= SEAM_LIMIT, "layout %d @%dx: seam excess %.2f at cell %d" % (layout, scale, worst_seam, worst_cell))
    rep.require(corner[:, :2].min() >= 1.0 and corner[:, :2].max() <= 4.0,
                "layout %d @%dx: peg does not start 1..4 px from the frame corner" % (layout, scale))
    rep.require(corner[:, 2:].min() >= 0.0, "layout %d @%dx: peg reaches the frame's edge" % (layout, scale))
    rep.require(worst_centre <= CENTRE_LIMIT.get(layout, 0.0),
                "layout %d @%dx: peg %.1f px off its hit box centre" % (layout, scale, worst_centre))
    figures[(layout, scale)] = {"seam": worst_seam, "means": means, "board": np.concatenate(board_pixels).mean(axis=0)}
    return bg, strips


def colour_differences(a, b):
    """CIE76 differences of two sRGB colours with normal sight and under each
    simulation, and the lightness difference |dL*|."""
    d = {"normal": float(np.linalg.norm(lab(a) - lab(b)))}
    for kind in SIMULATION:
        d[kind] = float(np.linalg.norm(lab(simulate(a, kind)) - lab(simulate(b, kind))))
    return d, abs(float(lab(b)[0] - lab(a)[0]))


def check_colours(rep, layout, means, board):
    a, b = means
    d, dl = colour_differences(a, b)
    rep.line("layout %d colours: plain %s, selected %s; dE76 %.1f, protan %.1f, deutan %.1f; dL* %.1f"
             % (layout, tuple(int(v) for v in a.round()), tuple(int(v) for v in b.round()),
                d["normal"], d["protan"], d["deutan"], dl))
    checks = []
    if layout in SELECTED_VS_PLAIN:
        checks.append(("plain peg", d, dl))
    if layout in SELECTED_VS_BOARD:
        db, dlb = colour_differences(board, b)
        rep.line("layout %d selected against the board %s: dE76 %.1f, protan %.1f, deutan %.1f; dL* %.1f"
                 % (layout, tuple(int(v) for v in board.round()), db["normal"], db["protan"], db["deutan"], dlb))
        checks.append(("board", db, dlb))
    for against, diffs, lightness in checks:
        for k, v in diffs.items():
            rep.require(v >= COLOUR_MIN, "layout %d: selected against %s, colour difference %s %.1f < %.0f"
                        % (layout, against, k, v, COLOUR_MIN))
        rep.require(lightness >= LIGHTNESS_MIN, "layout %d: selected against %s, lightness difference %.1f < %.0f"
                    % (layout, against, lightness, LIGHTNESS_MIN))


def check_edges(rep):
    for layout in range(1, 5):
        path = os.path.join(MASKS, "layout%d.png" % layout)
        if not os.path.exists(path):
            rep.require(False, "object mask %s missing" % path)
            continue
        m = np.asarray(Image.open(path).convert("L")) > 0
        H, W = m.shape
        ring = m.copy()
        ring[EDGE:H - EDGE, EDGE:W - EDGE] = False
        rep.line("layout %d edges: %d object pixels in the outer %d px (mask %dx%d)" % (layout, int(ring.sum()), EDGE, W, H))
        rep.require(not ring.any(), "layout %d: an object reaches the picture's edge" % layout)


def check_dimples(rep, pics):
    with open(CAMERAS) as f:
        cam = json.load(f)["1"]
    loc, d, r, u = (np.array(cam[k]) for k in ("loc", "d", "r", "u"))
    fl = cam["f"]
    for scale in (1, 2):
        Y = luminance(load_picture(os.path.join(pics, background_file(1, scale))))
        ratios = []
        for row, col in geometry.grid_cells(1):
            hole = np.array([col - 3.0, 0.0, 3.0 - row])

            def mean_in(r0, r1):
                a = np.linspace(0, 2 * np.pi, 240, endpoint=False)
                vals = []
                for rr in np.linspace(r0, r1, 6):
                    p = hole + np.stack([rr * np.cos(a), np.zeros_like(a), rr * np.sin(a)], axis=1)
                    q = p - loc
                    px = (300 + fl * (q @ r) / (q @ d)) * scale
                    py = (225 - fl * (q @ u) / (q @ d)) * scale
                    vals.append(Y[np.floor(py).astype(int), np.floor(px).astype(int)])
                return np.concatenate(vals).mean()

            ratios.append(1.0 - mean_in(0.0, 0.14) / mean_in(0.26, 0.36))
        ratios = np.array(ratios)
        rep.line("layout 1 @%dx dimples: inside darker than the board around by %.0f %% (least) .. %.0f %% (most)"
                 % (scale, 100 * ratios.min(), 100 * ratios.max()))
        rep.require(ratios.min() >= DIMPLE_MIN, "layout 1 @%dx: a dimple only %.0f %% darker" % (scale, 100 * ratios.min()))


def check_scales(rep, pics, geo, layout, bg1, strips1, bg2, strips2):
    half = bg2.reshape(450, 2, 600, 2, 3).mean(axis=(1, 3))
    diff = float(np.abs(half - bg1).mean())
    covers = [1.0]
    # On layout 4 black is the screen itself, left out at both sizes.
    for f1s, f2s in zip(strips1, strips2) if layout != 4 else ():
        for f1, f2 in zip(f1s, f2s):
            d1 = np.repeat(np.repeat(f1.max(axis=2) > 0, 2, axis=0), 2, axis=1)
            d2 = f2.max(axis=2) > 0
            covers.append((d1 & d2).sum() / max(1, d1.sum()))
    rep.line("layout %d scales: @2x background halved differs by %.2f grey levels; @2x frames draw %.1f %% (least) "
             "of the doubled 1x frame" % (layout, diff, 100 * min(covers)))
    rep.require(diff <= SCALE_LIMIT, "layout %d: @2x background differs from the 1x one by %.2f" % (layout, diff))
    rep.require(min(covers) >= COVER_MIN, "layout %d: an @2x frame misses part of the 1x frame" % layout)


def blau2_fingerprint(pics):
    m = load_picture(os.path.join(pics, "Blau2.bmp")).max(axis=2) > 0
    return hashlib.sha256(np.packbits(m).tobytes()).hexdigest()


def check_small(rep, pics):
    sizes = {"Bild%d.jpg" % n: (150, 113) for n in range(1, 5)}
    sizes["Bild4-en.jpg"] = (150, 113)
    sizes.update({"Form%d.bmp" % n: (33, 34) for n in range(1, 5)})
    sizes.update({"Ueberschrift.jpg": (293, 25), "Ueberschrift-en.jpg": (293, 25), "Loeschen.bmp": (32, 16)})
    for name, (w, h) in sizes.items():
        big = name2x(name)
        path = os.path.join(pics, big)
        ok = os.path.exists(path)
        rep.require(ok, "%s missing" % big)
        if not ok:
            continue
        im = Image.open(path)
        rep.require(im.size == (2 * w, 2 * h), "%s is %dx%d, expected %dx%d" % (big, *im.size, 2 * w, 2 * h))
        small = load_picture(os.path.join(pics, name)).astype(float)
        half = np.asarray(im.convert("RGB").resize((w, h), Image.BOX)).astype(float)
        rep.require(np.abs(half - small).mean() <= 8.0, "%s does not show what %s shows" % (big, name))


def main():
    pics = sys.argv[1] if len(sys.argv) > 1 else os.path.join(geometry.REPO, "assets", "pictures")
    geo = geometry.load()
    rep = Report()
    figures = {}
    for layout in range(1, 5):
        bg1, s1 = check_layout(rep, pics, geo, layout, 1, figures)
        bg2, s2 = check_layout(rep, pics, geo, layout, 2, figures)
        check_colours(rep, layout, figures[(layout, 1)]["means"], figures[(layout, 1)]["board"])
        check_scales(rep, pics, geo, layout, bg1, s1, bg2, s2)
    check_dimples(rep, pics)
    check_edges(rep)
    check_small(rep, pics)
    fp = blau2_fingerprint(pics)
    rep.line("layout 2 hit shapes (Blau2 non-black pixels): sha256 %s" % fp[:16])
    rep.require(fp == BLAU2_MASK_SHA256, "Blau2's non-black pixels changed: the layout-2 hit shapes differ")
    if rep.faults:
        print("picture checks: %d figures out of bounds" % len(rep.faults))
        return 1
    print("picture checks: all figures within bounds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
